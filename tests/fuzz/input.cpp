/*
 * Turns a string of bytes, or a pseudo-random stream in its place, into arguments. Most readers
 * first draw a selector: low values give ordinary results, and higher ones lead to round numbers,
 * extremes or raw bits. A Noise object switches the source until it is destroyed, and then the
 * outer one resumes. The number of bytes that each reader takes is part of the meaning of stored
 * inputs.
 */
#include "tests/fuzz/input.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <numeric>

namespace {

// Selectors from these values on ask for a round number, an extreme one, and raw bits.
constexpr int kRound = 192, kExtreme = 240, kRaw = 252;

constexpr GLint kRoundIntegers[] = {
    -1,  -2,  -7,  -40, 24,  29,  30,   31,   32,   33,   63,   64,   65,   100,  127,  128,  255,
    256, 257, 479, 480, 481, 512, 1023, 1024, 1025, 1026, 1199, 1200, 1201, 1599, 1600, 1601, 3300};

constexpr GLint kExtremeIntegers[] = {
    INT32_MAX, INT32_MIN,  INT32_MAX - 1, INT32_MIN + 1, INT32_MAX - 8, INT32_MAX - 1600,
    1 << 30,   -(1 << 30), 1 << 29,       1 << 24,       1 << 20,       -(1 << 20),
    65536,     65535,      46341,         32768,         32767,         -32768,
    -1600,     4801};

constexpr GLdouble kRoundReals[] = {0,  1,  -1, 0.5, 2,   -2,  3,   4,   8,   10,   -10,  0.01,
                                    16, 30, 45, 90,  100, 128, 180, 255, 360, -100, 1000, 1e-4};

constexpr GLdouble kExtremeReals[] = {
    NAN,     -NAN,     HUGE_VAL, -HUGE_VAL,   FLT_MAX,    -FLT_MAX, FLT_MIN, FLT_TRUE_MIN,
    DBL_MAX, -DBL_MAX, DBL_MIN,  -0.0,        0x1p31,     -0x1p31,  0x1p32,  0x1p63,
    0x1p24,  0x1p20,   -0x1p20,  65536,       1e19,       -1e19,    1e-19,   1e-7,
    1e9,     -1e9,     1e30,     1 + 0x1p-23, 1 - 0x1p-24};

template <class T, std::size_t N>
T entry_of(const T (&table)[N], Input& in) {
  return table[in.below(N)];
}

}  // namespace

Choices range(GLuint first, GLuint last) {
  Choices values(last - first + 1);
  std::iota(values.begin(), values.end(), first);
  return values;
}

Choices operator+(Choices a, const Choices& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

uint8_t Input::byte() {
  // A state of zero means that no noise is active.
  if (uint32_t& state = noise_.state) {
    // Marsaglia's xorshift, which never reaches zero.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return uint8_t(state >> 16);
  }
  if (bytes_.empty()) return 0;
  const uint8_t first = bytes_.front();
  bytes_ = bytes_.subspan(1);
  return first;
}

uint32_t Input::word() {
  uint32_t bits = 0;
  for (int shift = 0; shift < 32; shift += 8) bits |= uint32_t{byte()} << shift;
  return bits;
}

// Reads a second byte only for limits above 256, and the first is the low one. The limit must be
// positive and at most 65536 to reach every value. A byte of 200 with a limit of 9 gives 2.
int Input::below(int limit) {
  const int low = byte();
  return (limit > 256 ? low | byte() << 8 : low) % limit;
}

// The remainder stays below kRound, so a tame stream cannot reach the unusual ranges.
uint8_t Input::selector() { return noise_.tame ? byte() % kRound : byte(); }

bool Input::misbehaves() { return selector() >= kExtreme; }

GLuint Input::one_of(const Choices& valid) {
  const int count = int(valid.size()), choice = selector();
  // Up to 192 choices, the selector itself is the index and no further byte is read. The list must
  // not be empty, or this divides by zero.
  if (choice < kExtreme) return valid[count <= kRound ? choice % count : below(count)];
  if (choice >= kRaw) return word();
  const GLuint neighbour = valid[below(count)];
  return choice % 2 ? neighbour + 1 : neighbour - 1;
}

GLint Input::integer() {
  const int choice = selector();
  // Small numbers are favoured: selectors below 96 give 0 to 4, and the rest give 0 to 19.
  if (choice < kRound) return choice < kRound / 2 ? choice % 5 : choice % 20;
  if (choice < kExtreme) return entry_of(kRoundIntegers, *this);
  return choice < kRaw ? entry_of(kExtremeIntegers, *this) : GLint(word());
}

GLdouble Input::real() {
  const int choice = selector();
  // From -1.25 to 1.75: in and around both the view volume and the range of colours.
  if (choice < kRound) return (choice < 112 ? choice : choice - kRound) / 64.0;
  // The 48 selectors of this range meet each of the 24 entries twice.
  if (choice < kExtreme) return kRoundReals[choice % std::size(kRoundReals)];
  return choice < kRaw ? entry_of(kExtremeReals, *this) : std::bit_cast<GLfloat>(word());
}

// Both draws come from the stream in force, so noise inside tame noise is tame too. Adding 1 and
// multiplying by an odd number keeps the state from being zero, which would mean no noise.
Input::Noise::Noise(Input& in) : in_(in) {
  const bool tame = !in.misbehaves();
  const uint32_t seed = in.below(1 << 16);
  outer_ = in.noise_;
  in.noise_ = {(seed + 1) * 0x9E3779B1, tame};
}

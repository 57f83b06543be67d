/*
 * Borrows memory for the images of pixel calls and fills it with noise. lend_image turns format
 * and type into bits per pixel, adds the pixel-store state to get bytes per row, and from these
 * finds the span from the first byte touched to the last. It borrows that span alone, and hands
 * out a pointer set back by the bytes that the skips pass over. The pixel-store state must be the
 * one in force when the image is used, so fetch it after the last call that may change it.
 */
#include "tests/fuzz/calls/client_memory.h"

#include <cmath>
#include <cstring>

#include "velk/context.h"

// Repeats act as weights: with those in the range, RGBA stands here three times and RGB twice.
const Choices kPixelFormats =
    range(GL_COLOR_INDEX, GL_LUMINANCE_ALPHA) +
    Choices{GL_RGBA, GL_RGBA, GL_RGB, GL_BGR, GL_BGRA, GL_ABGR_EXT, GL_COLOR_INDEX8_EXT};

const Choices kPixelTypes = Choices(12, GL_UNSIGNED_BYTE) + range(GL_BYTE, GL_FLOAT) +
                            range(GL_BYTE, GL_FLOAT) + Choices{GL_BITMAP} +
                            range(GL_UNSIGNED_BYTE_3_3_2, GL_UNSIGNED_INT_10_10_10_2) +
                            range(GL_UNSIGNED_BYTE_2_3_3_REV, GL_UNSIGNED_INT_2_10_10_10_REV);

namespace {

constexpr double kPixelsPerUnitOfWork = 32;
constexpr double kLargestImage = 1 << 19;
constexpr double kLargestSkip = 0x1p40;

// 0 for an unknown format, which bits_per_pixel passes on as a refusal.
int components_of(GLenum format) {
  switch (format) {
    case GL_LUMINANCE_ALPHA: return 2;
    case GL_RGB:
    case GL_BGR: return 3;
    case GL_RGBA:
    case GL_BGRA:
    case GL_ABGR_EXT: return 4;
    default:
      // The comparison yields 1 or 0. RGB, RGBA and their kin lie within or near these ranges, so
      // their cases must come first.
      return (format >= GL_COLOR_INDEX && format <= GL_LUMINANCE) ||
             (format >= GL_COLOR_INDEX1_EXT && format <= GL_COLOR_INDEX16_EXT);
  }
}

// Packed types and bitmaps hold a pixel in a fixed number of bits, whatever the format. Others
// multiply out: GL_RGB in GL_FLOAT is 8 * 4 * 3 = 96.
int bits_per_pixel(GLenum format, GLenum type) {
  if (components_of(format) == 0) return 0;
  switch (type) {
    case GL_BITMAP: return 1;
    case GL_UNSIGNED_BYTE_3_3_2:
    case GL_UNSIGNED_BYTE_2_3_3_REV: return 8;
    case GL_UNSIGNED_SHORT_5_6_5:
    case GL_UNSIGNED_SHORT_5_6_5_REV:
    case GL_UNSIGNED_SHORT_4_4_4_4:
    case GL_UNSIGNED_SHORT_4_4_4_4_REV:
    case GL_UNSIGNED_SHORT_5_5_5_1:
    case GL_UNSIGNED_SHORT_1_5_5_5_REV: return 16;
    case GL_UNSIGNED_INT_8_8_8_8:
    case GL_UNSIGNED_INT_8_8_8_8_REV:
    case GL_UNSIGNED_INT_10_10_10_2:
    case GL_UNSIGNED_INT_2_10_10_10_REV: return 32;
    // Not a pixel type, though bytes_of_type knows its size, so the default must not see it.
    case GL_DOUBLE: return 0;
    default: return 8 * bytes_of_type(type) * components_of(format);
  }
}

template <class T>
void fill_with_numbers(Input& in, GLubyte* memory, std::size_t bytes) {
  // A tail shorter than one value stays as it was: 7 bytes take three shorts. The copy goes
  // through memcpy because memory may have any alignment.
  for (std::size_t offset = 0; offset + sizeof(T) <= bytes; offset += sizeof(T)) {
    const T value = in.number<T>();
    std::memcpy(memory + offset, &value, sizeof value);
  }
}

}  // namespace

int bytes_of_type(GLenum type) {
  switch (type) {
    case GL_BYTE:
    case GL_UNSIGNED_BYTE: return 1;
    case GL_SHORT:
    case GL_UNSIGNED_SHORT: return 2;
    case GL_INT:
    case GL_UNSIGNED_INT:
    case GL_FLOAT: return 4;
    case GL_DOUBLE: return 8;
    default: return 0;
  }
}

void fill_with_noise(Run& run, GLubyte* memory, std::size_t bytes, GLenum type) {
  // Needs a name, so that it lives until the fill has returned.
  const Input::Noise noise(run.in);
  switch (type) {
    case GL_SHORT: return fill_with_numbers<GLshort>(run.in, memory, bytes);
    case GL_INT: return fill_with_numbers<GLint>(run.in, memory, bytes);
    case GL_FLOAT: return fill_with_numbers<GLfloat>(run.in, memory, bytes);
    case GL_DOUBLE: return fill_with_numbers<GLdouble>(run.in, memory, bytes);
    default: return fill_with_numbers<GLubyte>(run.in, memory, bytes);
  }
}

gl_pixelstore_attrib packing() { return CC ? CC->Pack : gl_pixelstore_attrib{}; }
gl_pixelstore_attrib unpacking() { return CC ? CC->Unpack : gl_pixelstore_attrib{}; }

// In doubles, which cannot overflow and are exact for all that is not refused as too large.
GLubyte* lend_image(Run& run, const ClientImage& image, const gl_pixelstore_attrib& store) {
  const bool misbehaves = run.in.misbehaves();
  const int misalignment = run.in.one_in(8);
  if (misbehaves) return nullptr;
  const double bits = bits_per_pixel(image.format, image.type);
  if (bits == 0 || image.width <= 0 || image.height <= 0 || image.depth <= 0) return run.lend(0);

  const double row_pixels = store.RowLength > 0 ? store.RowLength : image.width;
  // Rounded up to whole alignments: 5 pixels of 24 bits are 15 bytes, and 16 at an alignment of 4.
  const double row_bytes = std::ceil(row_pixels * bits / 8 / store.Alignment) * store.Alignment;
  const double rows = double(image.height) * image.depth;
  const double first = store.SkipRows * row_bytes + std::floor(store.SkipPixels * bits / 8);
  // The last row ends at its last pixel, without padding. Two such rows end at 16 + 15 = 31, not
  // 32.
  const double end = (store.SkipRows + rows - 1) * row_bytes +
                     std::ceil((double(store.SkipPixels) + image.width) * bits / 8);
  if (first > kLargestSkip || end - first > kLargestImage ||
      !run.afford(rows * image.width / kPixelsPerUnitOfWork)) {
    return nullptr;
  }

  const auto bytes = std::size_t(end - first);
  GLubyte* pixels = run.lend(misalignment + bytes) + misalignment;
  fill_with_noise(run, pixels, bytes, image.type);
  // What is skipped need not exist, unless the heap lies too low for the pointer to be formed.
  const auto address = reinterpret_cast<uintptr_t>(pixels);
  // The library adds the skips again and so arrives at pixels. The comparison keeps the
  // subtraction from wrapping around.
  return address > first ? reinterpret_cast<GLubyte*>(address - uintptr_t(first)) : nullptr;
}

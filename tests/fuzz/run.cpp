#include "tests/fuzz/run.h"

#include "tests/fuzz/calls/topics.h"
#include "velk/context.h"

namespace {

// Larger requests are refused, which also bounds the work of filling them.
constexpr std::size_t kLargestAllocation = 1 << 20;

// Many calls for a few bytes: a fuzzer that starts from nothing soon has a rich state.
Calls bursts() {
  return {[](Run& run) {
    if (run.in.is_noise()) return;
    const Input::Noise noise(run.in);
    for (int count = 4 + run.in.below(28); count > 0; --count) run.make_call();
  }};
}

// Each as many times as its weight. A new topic goes last, where it disturbs old inputs least.
std::vector<Calls> weighted_topics() {
  const struct {
    int weight;
    Calls calls;
  } rows[] = {
      {6, primitive_calls()}, {7, state_calls()},       {2, vertex_calls()}, {1, matrix_calls()},
      {3, parameter_calls()}, {4, texture_calls()},     {3, pixel_calls()},  {2, array_calls()},
      {1, evaluator_calls()}, {1, list_calls()},        {1, query_calls()},  {1, context_calls()},
      {1, utility_calls()},   {1, tessellator_calls()}, {1, nurbs_calls()},  {3, bursts()},
      {2, fast_path_calls()},
  };
  std::vector<Calls> topics;
  for (const auto& row : rows) topics.insert(topics.end(), row.weight, row.calls);
  return topics;
}

GLubyte* add_block(std::vector<Block>& blocks, std::size_t bytes) {
  return blocks.emplace_back(std::make_unique<GLubyte[]>(bytes)).get();
}

bool compiling() { return CC && CC->CompileFlag; }

}  // namespace

Run::Run(std::span<const uint8_t> bytes) : in(bytes) {
  allocations.fail_larger_than(kLargestAllocation);
  array_length = in.pick({12, 4, 7, 30, 1, 100, VB_BATCH, VB_BATCH + 5, 2 * VB_BATCH + 1});
  choose_lane_count(*this);
  open_window(*this, windows[0]);
}

void Run::play() {
  while (!in.exhausted() && budget_ >= 1) make_call();
  FN(gluDeleteQuadric)(quadric);
  FN(gluDeleteTess)(tessellator);
  FN(gluDeleteNurbsRenderer)(nurbs);
  for (const Window& window : windows) FN(OSVelkDestroyContext)(window.context);
}

void Run::make_call() {
  static const std::vector<Calls> topics = weighted_topics();
  if (!afford(1)) return;
  const std::size_t lent_before = lent_.size();
  const Calls& calls = topics[in.below(int(topics.size()))];
  calls[in.below(int(calls.size()))](*this);
  lent_.resize(lent_before);
}

bool Run::afford(double work) {
  if (work > budget_) return false;
  budget_ -= work;
  if (compiling()) compiled_work_ += work;
  return true;
}

// One compiled call may recurse to the nesting limit; two may double the work at every level.
bool Run::afford_list_calls(int64_t count) {
  if (count <= 0) return true;
  const bool executing = !CC || CC->ExecuteFlag;
  if (executing && compiled_list_calls_ > 1) return false;
  const int depth = compiled_list_calls_ ? MAX_LIST_NESTING : 1;
  if (!afford(double(count) * (executing ? 1 + compiled_work_ * depth : 1))) return false;
  if (compiling()) compiled_list_calls_ += count;
  return true;
}

GLubyte* Run::lend(std::size_t bytes) { return add_block(lent_, bytes); }
GLubyte* Run::keep(std::size_t bytes) { return add_block(kept_, bytes); }

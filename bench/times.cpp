// Times every workload and prints the table of ratios. Takes Google Benchmark's options.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "scenes.h"
#include "workload.h"

namespace {

// A slow yardstick is not run as often as its workload.
constexpr size_t kMostYardstickRuns = 25;

// Work that the action leaves pending when it returns is not counted, because the clock is read
// again at once.
double seconds_of(const Action& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, since sorting reorders it. An even count gives the upper of the two middle values:
// with four times, index 2 is the third smallest. The list must hold at least one.
double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void measure(benchmark::State& state, const Workload& workload) {
  std::vector<double> ours, theirs;
  {
    // Declared before the action and so destroyed after it: whatever the action holds is released
    // while the context is still current.
    const std::shared_ptr<void> frame =
        workload.frame ? workload.frame() : std::make_shared<Frame>();
    const Action run = workload.start();
    while (state.KeepRunning()) {
      // Stays outside the timed call. Without it, depth left by one run could make the depth test
      // reject the pixels of the next.
      glClear(GL_DEPTH_BUFFER_BIT);
      ours.push_back(seconds_of(run));
      state.SetIterationTime(ours.back());
    }
    if (glGetError() != GL_NO_ERROR) state.SkipWithError("the workload made a GL error");
  }
  const Action run = workload.yardstick.start();
  while (theirs.size() < std::min(ours.size(), kMostYardstickRuns)) {
    theirs.push_back(seconds_of(run));
  }

  state.SetLabel(workload.yardstick.name);
  state.counters = {{"ours", median(ours)},
                    {"theirs", median(theirs)},
                    {"limit", workload.limit},
                    {"items", workload.items}};
}

class RatioTable : public benchmark::BenchmarkReporter {
 public:
  bool failed = false;

  bool ReportContext(const Context&) override {
    std::puts("| Workload | ms | ns each | Yardstick | ms | Ratio | At most |");
    std::puts("|---|--:|--:|---|--:|--:|--:|");
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto value = [&](const char* name) { return run.counters.at(name).value; };
      // Sticky across runs, and main returns it as the exit status. A ratio above the limit does
      // not set it.
      failed |= run.error_occurred;
      std::printf("| %s | %.3f | ", run.run_name.function_name.c_str(), value("ours") * 1e3);
      // A median of 2 ms over 1000 items prints as 2000.0; without items the cell stays empty.
      if (value("items") > 0) std::printf("%.1f ", value("ours") * 1e9 / value("items"));
      std::printf("| %s | %.3f | %.3g | ", run.report_label.c_str(), value("theirs") * 1e3,
                  value("ours") / value("theirs"));
      if (value("limit") > 0) std::printf("%g ", value("limit"));
      std::printf("|%s\n", run.error_message.c_str());
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (const auto& workloads : {offscreen_workloads(), glx_workloads()}) {
    for (const Workload& workload : workloads) {
      // Manual time makes the library count the seconds given to SetIterationTime, so the depth
      // clear does not influence the number of iterations.
      benchmark::RegisterBenchmark(workload.name.c_str(), measure, workload)->UseManualTime();
    }
  }
  RatioTable table;
  benchmark::RunSpecifiedBenchmarks(&table);
  return table.failed;
}

// A workload is timed beside its yardstick, in the same process, and reported as their ratio.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Action = std::function<void()>;

struct Yardstick {
  std::string name;
  // Sets up, and returns what is timed.
  std::function<Action()> start;
};

struct Workload {
  std::string name;
  Yardstick yardstick;
  double limit;  // on the ratio; 0 for a workload that is only reported
  // Sets up the current frame, and returns what is timed. Depth is cleared before each run.
  std::function<Action()> start;
  int items = 0;  // primitives per run, where the time for one is of interest
  // Makes a frame current for as long as the result lives. Without it the frame is off-screen.
  std::function<std::shared_ptr<void>()> frame = nullptr;
};

std::vector<Workload> offscreen_workloads();
std::vector<Workload> glx_workloads();

Yardstick memset_yardstick();
Yardstick memcpy_yardstick();
Yardstick pixman_over_yardstick();
Yardstick pixman_nearest_yardstick();
Yardstick pixman_bilinear_yardstick(float repeats = 1);

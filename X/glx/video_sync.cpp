// GLX_SGI_video_sync, simulated. There is no retrace to wait for, so each function only keeps a
// counter of its own.
#include <GL/glx.h>

#include <cstdint>

namespace {

uint32_t vsync_counter;
uint32_t vsync_wait_counter;

}  // namespace

int glXGetVideoSyncSGI(unsigned int* count) {
  if (count) *count = vsync_counter;
  ++vsync_counter;
  return Success;
}

int glXWaitVideoSyncSGI(int divisor, int remainder, unsigned int* count) {
  if (remainder < 0 || remainder >= divisor) return GLX_BAD_VALUE;
  const int64_t now = vsync_wait_counter;
  int64_t next = now - now % divisor + remainder;
  if (next < now) next += divisor;
  // A counter that wraps on the way starts again from 0.
  vsync_wait_counter = next <= UINT32_MAX ? next : remainder;
  if (count) *count = vsync_wait_counter;
  return Success;
}

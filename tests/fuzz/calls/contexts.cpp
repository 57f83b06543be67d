// The off-screen interface, and what lies around the library: lanes, memory and VELK_DEBUG.
#include <cstdlib>

#include "tests/fuzz/calls/topics.h"
#include "velk/limits.h"
#include "velk/wide_loops.h"

namespace {

const Choices kFormats = {GL_RGBA,           GL_COLOR_INDEX,    GL_RGB,          GL_RGBA,
                          OSVELK_ORDER_ARGB, OSVELK_ORDER_BGRA, OSVELK_ORDER_BGR};

struct Size {
  GLsizei width, height;
};

Window& any_window(Run& run) { return run.windows[run.in.below(int(run.windows.size()))]; }

// The two orders not named here take four bytes, as GL_RGBA does.
int bytes_per_pixel(GLenum format) {
  return format == GL_COLOR_INDEX ? 1 : format == GL_RGB || format == OSVELK_ORDER_BGR ? 3 : 4;
}

// Misbehaving sizes are zero, negative or one beyond a limit. The sizes at a limit are thin, which
// keeps their images small.
Size any_size(Input& in) {
  if (in.misbehaves()) {
    return in.pick<Size>({{0, 4}, {4, -1}, {MAX_WIDTH + 1, 1}, {1, MAX_HEIGHT + 1}});
  }
  if (in.one_in(8)) {
    return in.pick<Size>({{MAX_WIDTH, 4}, {2, MAX_HEIGHT}, {MAX_WIDTH - 1, 1}, {300, 9}});
  }
  return in.pick<Size>({{16, 16}, {8, 8}, {21, 13}, {37, 6}, {5, 19}, {1, 1}, {3, 2}, {70, 9}});
}

// The image that was current before is freed, as nothing may draw into it any more.
void bind(Run& run, const Window& window, GLenum type, Size size) {
  const int64_t row_length = window.row_length ? window.row_length : size.width;
  // The last row needs only its width: 21 by 13 with rows of 80 takes 12 * 80 + 21 = 981 pixels. A
  // negative height would give a negative count, hence the 0.
  const int64_t pixels = std::max<int64_t>((size.height - 1) * row_length + size.width, 0);
  Block image = std::make_unique<GLubyte[]>(pixels * bytes_per_pixel(window.format));
  // The old image is let go only once the context has the new one. If the call is refused, the new
  // block dies here and run.image stays as it was.
  if (FN(OSVelkMakeCurrent)(window.context, image.get(), type, size.width, size.height)) {
    run.image = std::move(image);
  }
}

void rebind(Run& run) {
  Window& window = any_window(run);
  // A window without a context is opened instead, but now and then the null context goes through
  // to bind.
  if (!window.context && !run.in.misbehaves()) return open_window(run, window);
  const GLenum type = run.in.one_of({GL_UNSIGNED_BYTE});
  bind(run, window, type, any_size(run.in));
}

void destroy_window(Window& window) {
  FN(OSVelkDestroyContext)(window.context);
  // Clears the context pointer too, so that later steps see the window as closed.
  window = {};
}

// Another row length needs another image.
void set_row_length(Run& run) {
  const GLint length = run.in.pick({0, 16, 23, 80, 1, 7, -1});
  // Read before the change, so that the new image is bound at the old size; zeros remain if the
  // queries store nothing.
  Size size = {};
  FN(OSVelkGetIntegerv)(OSVELK_IMAGE_WIDTH, &size.width);
  FN(OSVelkGetIntegerv)(OSVELK_IMAGE_HEIGHT, &size.height);
  FN(OSVelkPixelStore)(OSVELK_IMAGE_ROW_LENGTH, length);
  for (Window& window : run.windows) {
    // Only the current window has its image replaced, and a negative length is not recorded. A
    // length of 0 is, and makes bind use the width.
    if (length < 0 || !window.context || window.context != FN(OSVelkGetCurrentContext)()) continue;
    window.row_length = length;
    bind(run, window, GL_UNSIGNED_BYTE, size);
  }
}

void set_row_order(Run& run) {
  const GLint name = run.in.misbehaves() ? OSVELK_IMAGE_WIDTH : OSVELK_IMAGE_BOTTOM_UP;
  FN(OSVelkPixelStore)(name, run.in.below(2));
}

void query_image(Run& run) {
  const GLuint name = run.in.one_of(range(OSVELK_IMAGE_ROW_LENGTH, OSVELK_IMAGE_BOTTOM_UP) +
                                    range(OSVELK_IMAGE_WIDTH, OSVELK_IMAGE_TYPE));
  FN(OSVelkGetIntegerv)(GLint(name), run.room_for<GLint>(1));
}

void write_depth_buffer(Run& run) {
  GLint width, height, bytes;
  void* depths;
  // The four results are read only after success, as nothing sets them before.
  if (FN(OSVelkGetDepthBuffer)(any_window(run).context, &width, &height, &bytes, &depths)) {
    std::fill_n(static_cast<GLubyte*>(depths), width * height * bytes, 0x80);
  }
}

void run_out_of_memory(Run& run) {
  const long granted = run.in.one_in(4) ? run.in.below(64) : run.in.below(4);
  // Armed just before the call, so that the failures fall within it.
  run.allocations.fail_after(granted, run.in.pick({1L, 1L, 2L, 5L, AllocationWatch::kAll, 0L}));
  run.make_call();
}

void call_with_debug_messages(Run& run) {
  setenv("VELK_DEBUG", "1", 1);
  run.make_call();
  // The environment belongs to the whole process, so the variable must go before the next step.
  unsetenv("VELK_DEBUG");
}

}  // namespace

void choose_lane_count(Run& run) {
  // The minimum keeps the choice within what the machine offers: 8 becomes 4 where the widest is
  // 4.
  gl_lane_count = std::min(run.in.pick({8, 4, 1}), gl_widest_lanes());
}

void open_window(Run& run, Window& window) {
  const GLenum format = run.in.one_of(kFormats);
  // Created before the old context is destroyed, because the context to share with may be this
  // window's own.
  OSVelkContext context = FN(OSVelkCreateContext)(format, any_window(run).context);
  destroy_window(window);
  // The row length starts again at 0, to match the new context.
  window = {context, format};
  bind(run, window, GL_UNSIGNED_BYTE, any_size(run.in));
}

Calls context_calls() {
  return times(5, rebind) + times(3, run_out_of_memory) +
         Calls{
             [](Run& run) { open_window(run, any_window(run)); },
             [](Run& run) { destroy_window(any_window(run)); },
             set_row_length,
             set_row_order,
             query_image,
             write_depth_buffer,
             choose_lane_count,
             call_with_debug_messages,
             plain(FN(glResizeBuffersVELK)),
             plain(FN(glFlush)),
             plain(FN(glFinish)),
         };
}

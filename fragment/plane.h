// What the depth, stencil, accumulation and alpha planes have in common.
#pragma once

#include "fragment/positions.h"
#include "fragment/scissor.h"
#include "velk/context.h"
#include "velk/fill.h"

// Gives a plane the framebuffer's size, with `channels` values per pixel. False, and a null plane,
// when memory runs out.
template <class T>
bool reallocate_plane(const gl_framebuffer& buffer, owned<T[]>& plane, int channels = 1) {
  plane.reset();  // first, so that the old and the new never need room together
  plane = make_array<T>(buffer.Width, buffer.Height, channels);
  return plane != nullptr;
}

// Calls action(offset, count), both in pixels, for the stretches of a plane that the scissor test
// leaves. Full rows make a single stretch.
inline void for_each_scissored_run(const gl_context* ctx, auto action) {
  const gl_framebuffer& buffer = *ctx->Buffer;
  const pixel_box box = scissored_window(ctx);
  if (box.empty()) return;

  const GLint width = box.width(), height = box.height();
  if (width == buffer.Width) {
    return action(plane_offset(buffer, 0, box.Ymin), std::size_t(width) * height);
  }
  for (GLint y = box.Ymin; y <= box.Ymax; ++y) {
    action(plane_offset(buffer, box.Xmin, y), std::size_t(width));
  }
}

// Sets the pixels of a plane that the scissor test leaves.
template <class T>
void fill_plane(const gl_context* ctx, void* plane, T pixel) {
  for_each_scissored_run(ctx, [=](std::ptrdiff_t offset, std::size_t count) {
    fill_run(static_cast<T*>(plane) + offset, count, pixel);
  });
}

// Reads a row through `convert`. Entries outside the window are left as they were.
template <class T>
void read_plane_row(const gl_framebuffer& buffer, const T* plane, GLuint n, GLint x, GLint y,
                    auto* values, auto convert) {
  const auto [skip, at] = window_clip_span(buffer, n, x, y);
  const T* row = plane + plane_offset(buffer, at.x, at.y);
  std::transform(row, row + at.n, values + skip, convert);
}

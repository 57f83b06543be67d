// XVelkCreateVisual and XVelkDestroyVisual, and what becomes of a display's records when it closes.
#include <bit>
#include <cstdlib>

#include "X/buffer.h"
#include "X/format_choice.h"
#include "X/record_list.h"
#include "core/context.h"

namespace {

// Every visual handed out and not yet destroyed, so that a closing display can find its own and
// XVelkDestroyVisual can recognise a handle.
record_list<xvelk_visual> visuals;

// The next XOpenDisplay is likely to return the same address, so nothing may remember this one.
void forget_display(Display* display) {
  // Buffers go with their display, but visuals stay allocated and listed, because the application
  // still holds their handles and may destroy them later.
  destroy_buffers_on(display);
  visuals.for_each([&](xvelk_visual& visual) {
    if (visual.display != display) return;
    visual.display = nullptr;
    visual.visinfo.visual = nullptr;
  });
}

bool has_buffer(Display* display, Drawable drawable) { return XVelkFindBuffer(display, drawable); }

// A visual without channel fields reports its depth, split three ways.
std::array<GLint, 3> channel_bits(const XVisualInfo& info) {
  if (is_true_color(info.c_class)) {
    return {std::popcount(info.red_mask), std::popcount(info.green_mask),
            std::popcount(info.blue_mask)};
  }
  // Integer division leaves the remainder to green and blue, and the three always add up to the
  // depth: 8 gives 2, 3 and 3.
  const GLint red = info.depth / 3, green = (info.depth - red) / 2;
  return {red, green, info.depth - red - green};
}

}  // namespace

XVelkVisual XVelkCreateVisual(Display* display, XVisualInfo* visinfo, GLboolean rgb,
                              GLboolean alpha, GLboolean double_buffer, GLboolean stereo,
                              GLboolean ximage, GLint depth_bits, GLint stencil_bits,
                              GLint accum_bits, GLint level) {
  if (!display || !visinfo) return nullptr;
  // Makes Xlib wait for the server after each request, so that an error surfaces at the call that
  // caused it.
  if (std::getenv("VELK_XSYNC")) XSynchronize(display, True);

  auto visual = make_record<xvelk_visual>();
  if (!visual || !watch_display(display, {forget_display, has_buffer})) return nullptr;
  visual->display = display;
  visual->visinfo = *visinfo;
  visual->prefer_ximage = ximage;
  visual->level = level;
  choose_gammas(*visual);
  // A false result only skips the report; the visual is still created.
  if (choose_pixel_formats(*visual, rgb)) report_pixel_formats(*visual);

  const auto [red, green, blue] = channel_bits(*visinfo);
  visual->gl_visual = gl_create_visual(rgb, alpha, double_buffer, stereo, depth_bits, stencil_bits,
                                       accum_bits, rgb ? 0 : visinfo->depth, red, green, blue, 0);
  if (!visual->gl_visual) return nullptr;
  // Listed only when complete, so no early return above leaves a dead record in the list.
  visuals.add(visual.get());
  return visual.release();
}

void XVelkDestroyVisual(XVelkVisual visual) {
  // Compares addresses only, so a null handle or one already taken off the list is ignored without
  // being read.
  if (!visuals.remove(visual)) return;
  gl_destroy_visual(visual->gl_visual);
  destroy(visual);
}

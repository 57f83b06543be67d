#include "X/glx/visual_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "X/format_choice.h"

namespace {

constexpr int MAX_DEPTH = 32;
// Deeper visuals have alpha bits. The driver leaves those 0, which a compositor shows as a hole.
constexpr int MAX_OPAQUE_DEPTH = 24;
constexpr int BYTE_DEPTH = 8;
constexpr int MAX_INDEX_DEPTH = 16;

// The depths to try within a class, best first.
class depth_order {
 public:
  // Both ends count. A range that runs the wrong way adds nothing.
  depth_order& up(int from, int to) {
    for (int depth = from; depth <= to; ++depth) depths_[count_++] = depth;
    return *this;
  }
  depth_order& down(int from, int to) {
    for (int depth = from; depth >= to; --depth) depths_[count_++] = depth;
    return *this;
  }

  const int* begin() const { return depths_.data(); }
  const int* end() const { return begin() + count_; }

 private:
  std::array<int, MAX_DEPTH> depths_{};
  int count_ = 0;
};

depth_order rgba_depths(const glx_request& request) {
  const int64_t sum = int64_t{request.red_size} + request.green_size + request.blue_size;
  if (sum == 0) return depth_order().up(1, MAX_DEPTH);
  // Programs ask for a bit or two of each colour to mean "the best there is".
  const int least = sum < BYTE_DEPTH ? 1 : int(std::min<int64_t>(sum, MAX_DEPTH + 1));
  return depth_order()
      .down(MAX_OPAQUE_DEPTH, least)
      .down(MAX_DEPTH, std::max(least, MAX_OPAQUE_DEPTH + 1));
}

depth_order index_depths(const glx_request& request) {
  return depth_order()
      .up(BYTE_DEPTH, MAX_INDEX_DEPTH)
      .up(std::max(request.buffer_size, 1), BYTE_DEPTH - 1);
}

x_owned<XVisualInfo> x_visual_by_class_depth(Display* display, int screen, int depth, int x_class) {
  XVisualInfo wanted{};
  wanted.screen = screen;
  wanted.depth = depth;
  wanted.c_class = x_class;
  long fields = VisualScreenMask | VisualDepthMask | VisualClassMask;
  // Of its equals, only the default visual can share the default colormap.
  const Visual& usual = *DefaultVisual(display, screen);
  if (depth == DefaultDepth(display, screen) && x_class == usual.c_class) {
    wanted.visualid = usual.visualid;
    fields |= VisualIDMask;
  }

  auto info = list_x_visuals(display, fields, wanted);
  if (info && depth > MAX_OPAQUE_DEPTH && is_true_color(x_class) && !channels_fit_tables(*info)) {
    return nullptr;
  }
  return info;
}

// The variable holds a class and a depth, as in "TrueColor 24".
x_owned<XVisualInfo> x_visual_from_env(Display* display, int screen, const char* variable) {
  const char* value = std::getenv(variable);
  if (!value) return nullptr;
  char text[100] = "", name[sizeof text] = "";
  std::string_view(value).copy(text, sizeof text - 1);
  int depth = 0;
  std::sscanf(text, "%99s %d", name, &depth);

  const visual_class* named = find_visual_class(&visual_class::name, std::string_view(name));
  auto info = named ? x_visual_by_class_depth(display, screen, depth, named->x_class) : nullptr;
  if (!info) {
    std::fprintf(stderr, "Velk: GLX unable to find visual class=%s, depth=%d.\n", name, depth);
  }
  return info;
}

bool allows_class(const glx_request& request, const visual_class& candidate) {
  if (request.visual_type != ANY_VALUE) return request.visual_type == candidate.token;
  return request.buffers.rgba || !is_true_color(candidate.x_class);
}

}  // namespace

x_owned<XVisualInfo> pick_x_visual(Display* display, int screen, const glx_request& request) {
  const bool rgba = request.buffers.rgba;
  if (auto info = x_visual_from_env(display, screen, rgba ? "VELK_RGB_VISUAL" : "VELK_CI_VISUAL")) {
    return info;
  }

  // In 8 bits the colour cube looks better than fixed channels, unless those get colour recovery.
  const bool prefer_cube =
      rgba && request.visual_type == ANY_VALUE && !offers_color_recovery(display);
  const depth_order depths = rgba ? rgba_depths(request) : index_depths(request);
  for (const visual_class& candidate : VISUAL_CLASSES) {
    if (!allows_class(request, candidate)) continue;
    for (const int depth : depths) {
      if (prefer_cube && candidate.x_class == TrueColor && depth == BYTE_DEPTH) {
        if (auto info = x_visual_by_class_depth(display, screen, depth, PseudoColor)) return info;
      }
      if (auto info = x_visual_by_class_depth(display, screen, depth, candidate.x_class)) {
        return info;
      }
    }
  }
  return nullptr;
}

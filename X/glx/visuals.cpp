// glXChooseVisual and glXGetConfig.
#include "X/glx/emulation.h"
#include "X/glx/overlays.h"
#include "X/glx/visual_search.h"
#include "X/glx/visual_table.h"

namespace {

// A known attribute need not have a value.
struct config_answer {
  // Empty together with Success means that the attribute is known but has nothing to report for
  // this visual.
  std::optional<int> value;
  int status = Success;
};

config_answer visual_type_of(const xvelk_visual& visual) {
  const visual_class* row = find_visual_class(&visual_class::x_class, visual.visinfo.c_class);
  return row ? config_answer{row->token} : config_answer{};
}

// Normal planes and underlays report no transparency. For overlays the colour mode alone decides
// the type.
config_answer transparent_type_of(const xvelk_visual& visual) {
  if (visual.level <= 0) return {GLX_NONE_EXT};
  return {visual.gl_visual->RGBAMode ? GLX_TRANSPARENT_RGB_EXT : GLX_TRANSPARENT_INDEX_EXT};
}

// Asks the server through the visual's own display, since the value is not kept in the visual.
config_answer transparent_index_of(const xvelk_visual& visual) {
  const int index = overlay_transparent_value(visual.display, visual.visinfo);
  return index != NO_TRANSPARENT_VALUE ? config_answer{index} : config_answer{};
}

config_answer config_of(const xvelk_visual* visual, const XVisualInfo& info, int attribute) {
  // Must come before the null check: a visual that GLX cannot use is a valid answer here, 0 with
  // Success, while the other attributes give GLX_BAD_VISUAL.
  if (attribute == GLX_USE_GL) return {visual != nullptr};
  if (!visual) return {std::nullopt, GLX_BAD_VISUAL};
  const gl_visual& core = *visual->gl_visual;
  switch (attribute) {
    case GLX_BUFFER_SIZE: return {info.depth};
    case GLX_LEVEL: return {visual->level};
    case GLX_RGBA: return {core.RGBAMode};
    case GLX_DOUBLEBUFFER: return {core.DoubleBuffer};
    case GLX_STEREO: return {core.Stereo};
    case GLX_AUX_BUFFERS: return {0};
    case GLX_RED_SIZE: return {core.RedBits};
    case GLX_GREEN_SIZE: return {core.GreenBits};
    case GLX_BLUE_SIZE: return {core.BlueBits};
    case GLX_ALPHA_SIZE: return {core.AlphaBits};
    case GLX_DEPTH_SIZE: return {core.DepthBits};
    case GLX_STENCIL_SIZE: return {core.StencilBits};
    // The four channels share one size, just as the request parser merges them into one.
    case GLX_ACCUM_RED_SIZE:
    case GLX_ACCUM_GREEN_SIZE:
    case GLX_ACCUM_BLUE_SIZE:
    case GLX_ACCUM_ALPHA_SIZE: return {core.AccumBits};
    case GLX_X_VISUAL_TYPE_EXT: return visual_type_of(*visual);
    case GLX_TRANSPARENT_TYPE_EXT: return transparent_type_of(*visual);
    case GLX_TRANSPARENT_INDEX_VALUE_EXT: return transparent_index_of(*visual);
    case GLX_TRANSPARENT_RED_VALUE_EXT:
    case GLX_TRANSPARENT_GREEN_VALUE_EXT:
    case GLX_TRANSPARENT_BLUE_VALUE_EXT:
    case GLX_TRANSPARENT_ALPHA_VALUE_EXT: return {};
    default: return {std::nullopt, GLX_BAD_ATTRIBUTE};
  }
}

}  // namespace

XVisualInfo* Fake_glXChooseVisual(Display* display, int screen, int* attributes) {
  if (!display || !attributes || !has_screen(display, screen)) return nullptr;
  const auto request = parse_attribute_list(attributes);
  if (!request) return nullptr;
  // The level picks the search. The overlay search goes by level, transparency and class and does
  // not look at the colour sizes.
  auto info = request->buffers.level != 0 ? pick_overlay_visual(display, screen, *request)
                                          : pick_x_visual(display, screen, *request);
  // The table remembers the address of this very structure, so the application must be given it
  // and not a copy. On failure the structure is released here.
  if (!info || !find_or_make_glx_visual(display, info.get(), request->buffers)) return nullptr;
  return info.release();
}

int Fake_glXGetConfig(Display* display, XVisualInfo* info, int attribute, int* value) {
  if (!info) return GLX_BAD_VISUAL;
  // Even a query can add to the table, because an X visual that was never chosen gets a default
  // GLX visual at this point. A null display yields no visual.
  const config_answer answer = config_of(glx_visual_of(display, info), *info, attribute);
  if (value && answer.value) *value = *answer.value;
  return answer.status;
}

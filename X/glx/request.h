// What an attribute list of glXChooseVisual asks for.
#pragma once

#include <optional>

inline constexpr int ANY_VALUE = -1;

// What a GLX visual adds to its X visual. The sizes are minimums, in bits.
struct glx_buffers {
  bool rgba = false;
  bool alpha = false;
  bool double_buffer = false;
  int depth_size = 0;
  int stencil_size = 0;
  int accum_size = 0;
  int level = 0;  // above 0 an overlay, below 0 an underlay
};

struct glx_request {
  glx_buffers buffers;
  int buffer_size = 0;
  int red_size = 0, green_size = 0, blue_size = 0;
  int visual_type = ANY_VALUE;
  int transparent_type = ANY_VALUE;
  int transparent_index = ANY_VALUE;
};

// Nothing for a list with GLX_STEREO or an unknown token.
std::optional<glx_request> parse_attribute_list(const int* list);

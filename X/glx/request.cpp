/*
 * Turns a zero-terminated list of GLX tokens into a glx_request in a single pass, starting from
 * the defaults of that struct. A token that carries a value must also consume the next int, or
 * that value would be read as a token. The caller makes sure that the list is not null.
 */
#include "X/glx/request.h"

#include <GL/glx.h>

#include <algorithm>

std::optional<glx_request> parse_attribute_list(const int* list) {
  glx_request request;
  glx_buffers& buffers = request.buffers;
  while (const int token = *list++) {
    switch (token) {
      case GLX_USE_GL: break;
      case GLX_RGBA: buffers.rgba = true; break;
      case GLX_DOUBLEBUFFER: buffers.double_buffer = true; break;
      case GLX_BUFFER_SIZE: request.buffer_size = *list++; break;
      case GLX_LEVEL: buffers.level = *list++; break;
      case GLX_RED_SIZE: request.red_size = *list++; break;
      case GLX_GREEN_SIZE: request.green_size = *list++; break;
      case GLX_BLUE_SIZE: request.blue_size = *list++; break;
      // Only the presence of alpha is kept, so 1 and 8 ask for the same.
      case GLX_ALPHA_SIZE: buffers.alpha = *list++ > 0; break;
      case GLX_DEPTH_SIZE: buffers.depth_size = *list++; break;
      case GLX_STENCIL_SIZE: buffers.stencil_size = *list++; break;
      case GLX_ACCUM_RED_SIZE:
      case GLX_ACCUM_GREEN_SIZE:
      case GLX_ACCUM_BLUE_SIZE:
      // One size serves all four channels, so the largest wins: 8, 8, 8 and 0 give 8.
      case GLX_ACCUM_ALPHA_SIZE: buffers.accum_size = std::max(buffers.accum_size, *list++); break;
      case GLX_X_VISUAL_TYPE_EXT: request.visual_type = *list++; break;
      case GLX_TRANSPARENT_TYPE_EXT: request.transparent_type = *list++; break;
      case GLX_TRANSPARENT_INDEX_VALUE_EXT: request.transparent_index = *list++; break;
      case GLX_AUX_BUFFERS:
      case GLX_TRANSPARENT_RED_VALUE_EXT:
      case GLX_TRANSPARENT_GREEN_VALUE_EXT:
      case GLX_TRANSPARENT_BLUE_VALUE_EXT:
      // Steps over the value, which has no influence on the choice.
      case GLX_TRANSPARENT_ALPHA_VALUE_EXT: ++list; break;
      default: return {};
    }
  }
  if (!buffers.rgba && buffers.level == 0) buffers.accum_size = 0;
  return request;
}

// The 1D, 2D and 3D texture targets. Everywhere else a target is its number of dimensions.
#pragma once

#include "velk/context.h"

constexpr GLenum texture_target(GLuint dimensions) {
  constexpr GLenum targets[] = {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D};
  return targets[dimensions - 1];
}

constexpr GLenum proxy_target(GLuint dimensions) {
  constexpr GLenum targets[] = {GL_PROXY_TEXTURE_1D, GL_PROXY_TEXTURE_2D, GL_PROXY_TEXTURE_3D};
  return targets[dimensions - 1];
}

// 0 for anything but a texture target; a proxy target is none.
constexpr GLuint dimensions_of_target(GLenum target) {
  for (GLuint dimensions = 1; dimensions <= MAX_TEXTURE_DIMENSIONS; ++dimensions) {
    if (target == texture_target(dimensions)) return dimensions;
  }
  return 0;
}

// The object bound on the current unit, or null for anything but a texture target.
inline gl_texture_object* bound_texture(gl_context* ctx, GLenum target) {
  const GLuint dimensions = dimensions_of_target(target);
  return dimensions ? current_texture_unit(ctx).Bound[dimensions - 1] : nullptr;
}

// Null for anything but a proxy target.
inline gl_texture_object* proxy_texture(gl_context* ctx, GLenum target) {
  for (GLuint dimensions = 1; dimensions <= MAX_TEXTURE_DIMENSIONS; ++dimensions) {
    if (target == proxy_target(dimensions)) return ctx->ProxyTexture[dimensions - 1].get();
  }
  return nullptr;
}

constexpr bool is_texture_level(GLint level) { return level >= 0 && level < MAX_TEXTURE_LEVELS; }

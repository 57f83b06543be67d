/*
 * Selects the texture unit or coordinate set that later commands address, and sets and reports a
 * unit's environment. The selectors turn an enumerant into an index through unit_named, bounded by
 * gl_max_texture_coord_sets, and store it in the context only when it is in range. The environment
 * functions act on the unit that is current, so selection has to come first.
 */
#include "image/texture/units.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "image/texture/command_error.h"
#include "image/texture/query_value.h"

namespace {

// The two multitexture extensions count their units from different enumerants.
std::optional<GLuint> unit_named(gl_context* ctx, GLenum name, GLenum first) {
  // Unsigned subtraction wraps, so one comparison refuses names on both sides: 0x835E - 0x835F
  // becomes 0xFFFFFFFF.
  const GLuint unit = name - first;
  if (unit >= GLuint(gl_max_texture_coord_sets(ctx))) return std::nullopt;
  return unit;
}

bool is_environment_mode(GLenum mode) {
  return mode == GL_MODULATE || mode == GL_BLEND || mode == GL_DECAL || mode == GL_REPLACE;
}

template <class T>
void get_environment(gl_context* ctx, const char* command, GLenum target, GLenum pname, T* params) {
  if (target != GL_TEXTURE_ENV) return gl_argument_error(ctx, GL_INVALID_ENUM, command, "target");
  const gl_texture_unit& unit = current_texture_unit(ctx);
  switch (pname) {
    case GL_TEXTURE_ENV_MODE: *params = T(unit.EnvMode); break;
    case GL_TEXTURE_ENV_COLOR: std::ranges::transform(unit.EnvColor, params, query_color<T>); break;
    // The stored index becomes an EXT enumerant again: set 1 is reported as 0x83C7.
    case GL_TEXTURE_ENV_COORD_SET_EXT: *params = T(GL_TEXTURE0_EXT + unit.EnvCoordSet); break;
    default: gl_argument_error(ctx, GL_INVALID_ENUM, command, "pname");
  }
}

}  // namespace

GLint gl_max_texture_coord_sets(gl_context* ctx) {
  const GLint sets = gl_driver_parameter(ctx, DRIVER_PARAM_MAX_TEX_COORD_SETS, MAX_TEX_COORD_SETS);
  // Compiled out under NDEBUG, so a driver has to keep to this range itself.
  assert(sets >= 1 && sets <= MAX_TEX_COORD_SETS);
  return sets;
}

void gl_TexEnvfv(gl_context* ctx, GLenum target, GLenum pname, const GLfloat* params) {
  if (refused_inside_begin_end(ctx, "glTexEnv")) return;
  if (target != GL_TEXTURE_ENV) return gl_error(ctx, GL_INVALID_ENUM, "glTexEnv(target)");

  gl_texture_unit& unit = current_texture_unit(ctx);
  const GLenum value = to_enum(params[0]);
  switch (pname) {
    case GL_TEXTURE_ENV_MODE:
      if (!is_environment_mode(value)) return gl_error(ctx, GL_INVALID_VALUE, "glTexEnv(param)");
      // An unchanged mode costs neither a state update nor a driver call.
      if (value == unit.EnvMode) return;
      unit.EnvMode = value;
      ctx->NewState |= NEW_TEXTURING;  // the choice of triangle depends on the mode
      break;
    case GL_TEXTURE_ENV_COLOR:
      // Reads four floats. A component of 1.5 is stored as 1, while the driver hook below still
      // receives the caller's values.
      std::transform(params, params + 4, unit.EnvColor, clamp01<GLfloat>);
      break;
    case GL_TEXTURE_ENV_COORD_SET_EXT: {
      const auto set = unit_named(ctx, value, GL_TEXTURE0_EXT);
      if (!set) return gl_error(ctx, GL_INVALID_ENUM, "glTexEnv(pname)");
      unit.EnvCoordSet = *set;
      break;
    }
    default: return gl_error(ctx, GL_INVALID_ENUM, "glTexEnv(pname)");
  }
  // The hook is optional, and runs after the context already holds the new value.
  if (ctx->Driver.TexEnv) ctx->Driver.TexEnv(ctx, pname, params);
}

void gl_GetTexEnvfv(gl_context* ctx, GLenum target, GLenum pname, GLfloat* params) {
  get_environment(ctx, "glGetTexEnvfv", target, pname, params);
}

void gl_GetTexEnviv(gl_context* ctx, GLenum target, GLenum pname, GLint* params) {
  get_environment(ctx, "glGetTexEnviv", target, pname, params);
}

void gl_SelectTextureSGIS(gl_context* ctx, GLenum target) {
  const auto unit = unit_named(ctx, target, GL_TEXTURE0_SGIS);
  if (!unit) return gl_error(ctx, GL_INVALID_OPERATION, "glSelectTextureSGIS(target)");
  // This extension's selector moves both indices together; the EXT ones below move them
  // separately.
  ctx->Texture.CurrentUnit = ctx->Texture.CurrentTransformUnit = *unit;
}

void gl_SelectTexture(gl_context* ctx, GLenum target) {
  const auto unit = unit_named(ctx, target, GL_TEXTURE0_EXT);
  if (!unit) return gl_error(ctx, GL_INVALID_OPERATION, "glSelectTexture(target)");
  ctx->Texture.CurrentUnit = *unit;
}

void gl_SelectTextureCoordSet(gl_context* ctx, GLenum target) {
  auto set = unit_named(ctx, target, GL_TEXTURE0_SGIS);
  // The two ranges start 0x67 = 103 apart, so a small index cannot match both.
  if (!set) set = unit_named(ctx, target, GL_TEXTURE0_EXT);
  if (!set) return gl_error(ctx, GL_INVALID_OPERATION, "glSelectTextureCoordSet(target)");
  ctx->TexCoordSet = *set;
}

void gl_SelectTextureTransform(gl_context* ctx, GLenum target) {
  const auto unit = unit_named(ctx, target, GL_TEXTURE0_EXT);
  if (!unit) return gl_error(ctx, GL_INVALID_ENUM, "glSelectTextureTransform(target)");
  ctx->Texture.CurrentTransformUnit = *unit;
}

/*
 * Sets and reads back the parameters of the texture object bound to a target, and reads the
 * properties of its levels. A change passes through set_parameter, whose outcome decides whether
 * the command ends in an error, ends quietly, or goes on to the dirty mark and the driver. The
 * queries share two templates, one for the object and one for a level, which convert stored values
 * to the caller's type. Only the level queries fall back to proxy_texture when bound_texture finds
 * nothing.
 */
#include "image/texture/parameters.h"

#include <algorithm>
#include <initializer_list>

#include "image/texture/command_error.h"
#include "image/texture/formats.h"
#include "image/texture/objects.h"
#include "image/texture/query_value.h"
#include "image/texture/targets.h"
#include "velk/upcalls.h"

namespace {

// Keeps the setters free of error reporting: they return one of these, and gl_TexParameterfv turns
// bad_value into GL_INVALID_VALUE and bad_name into GL_INVALID_ENUM.
enum class outcome { stored, unchanged, bad_value, bad_name };

// The field is written only once the value is found in the list, so a rejected command leaves the
// object as it was.
outcome set_one_of(GLenum& field, GLfloat param, std::initializer_list<GLenum> accepted) {
  const GLenum value = to_enum(param);
  if (std::ranges::find(accepted, value) == accepted.end()) return outcome::bad_value;
  field = value;
  return outcome::stored;
}

// The comparison comes first, so setting a filter to the value it already has costs neither a new
// derivation of the sampler nor a driver call.
outcome set_filter(GLenum& filter, GLfloat param, std::initializer_list<GLenum> accepted) {
  return to_enum(param) == filter ? outcome::unchanged : set_one_of(filter, param, accepted);
}

outcome set_wrap(GLenum& wrap, GLfloat param) {
  return set_one_of(wrap, param, {GL_CLAMP, GL_REPEAT, GL_CLAMP_TO_EDGE_SGIS});
}

outcome set_level(GLint& level, GLfloat param) {
  // Written as a negated comparison so that a NaN is turned away too: param < 0 would be false for
  // it, and it would reach to_int.
  if (!(param >= 0)) return outcome::bad_value;
  level = to_int(param);
  return outcome::stored;
}

// Reads four floats for the border colour and one for the other names it knows. An unknown name
// reads nothing.
outcome set_parameter(gl_texture_object& texture, GLenum pname, const GLfloat* params) {
  switch (pname) {
    case GL_TEXTURE_MIN_FILTER:
      return set_filter(texture.MinFilter, *params,
                        {GL_NEAREST, GL_LINEAR, GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST,
                         GL_NEAREST_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR});
    case GL_TEXTURE_MAG_FILTER:
      return set_filter(texture.MagFilter, *params, {GL_NEAREST, GL_LINEAR});
    case GL_TEXTURE_WRAP_S: return set_wrap(texture.WrapS, *params);
    case GL_TEXTURE_WRAP_T: return set_wrap(texture.WrapT, *params);
    case GL_TEXTURE_WRAP_R: return set_wrap(texture.WrapR, *params);
    case GL_TEXTURE_BASE_LEVEL: return set_level(texture.BaseLevel, *params);
    case GL_TEXTURE_MAX_LEVEL: return set_level(texture.MaxLevel, *params);
    // Both limits take any float, and neither is compared with the other.
    case GL_TEXTURE_MIN_LOD: texture.MinLod = *params; return outcome::stored;
    case GL_TEXTURE_MAX_LOD: texture.MaxLod = *params; return outcome::stored;
    case GL_TEXTURE_BORDER_COLOR:
      // The colour is kept in its converted form, so a later query returns the value of the stored
      // component, not the exact float that was set.
      std::transform(params, params + 4, texture.BorderColor, truncate_color);
      return outcome::stored;
    default: return outcome::bad_name;
  }
}

// On success it writes one value, or four for the border colour. An error leaves params untouched.
template <class T>
void get_parameter(gl_context* ctx, const char* command, GLenum target, GLenum pname, T* params) {
  const gl_texture_object* texture = bound_texture(ctx, target);
  if (!texture) return gl_argument_error(ctx, GL_INVALID_ENUM, command, "target");

  // An enum asked for as a float is simply cast, while a float asked for as an integer goes
  // through to_int.
  const auto answer = [params](auto value) { *params = query_value<T>(value); };
  switch (pname) {
    case GL_TEXTURE_MIN_FILTER: return answer(texture->MinFilter);
    case GL_TEXTURE_MAG_FILTER: return answer(texture->MagFilter);
    case GL_TEXTURE_WRAP_S: return answer(texture->WrapS);
    case GL_TEXTURE_WRAP_T: return answer(texture->WrapT);
    case GL_TEXTURE_WRAP_R: return answer(texture->WrapR);
    case GL_TEXTURE_BASE_LEVEL: return answer(texture->BaseLevel);
    case GL_TEXTURE_MAX_LEVEL: return answer(texture->MaxLevel);
    case GL_TEXTURE_MIN_LOD: return answer(texture->MinLod);
    case GL_TEXTURE_MAX_LOD: return answer(texture->MaxLod);
    case GL_TEXTURE_PRIORITY: return answer(texture->Priority);
    // A constant answer, which consults no state of the object.
    case GL_TEXTURE_RESIDENT: return answer(GL_TRUE);
    case GL_TEXTURE_BORDER_COLOR:
      for (const GLint component : texture->BorderColor) {
        *params++ = query_color<T>(color_byte_to_float(GLubyte(component)));
      }
      return;
    default: return gl_argument_error(ctx, GL_INVALID_ENUM, command, "pname");
  }
}

template <class T>
void get_level_parameter(gl_context* ctx, GLenum target, GLint level, GLenum pname, T* params) {
  constexpr const char* command = "glGetTexLevelParameter[if]v";
  // This check must come before the level indexes Image below. It also precedes the look-up of the
  // target, so a call with both wrong reports GL_INVALID_VALUE.
  if (!is_texture_level(level)) return gl_error(ctx, GL_INVALID_VALUE, command);
  const gl_texture_object* texture = bound_texture(ctx, target);
  if (!texture) texture = proxy_texture(ctx, target);
  if (!texture) return gl_argument_error(ctx, GL_INVALID_ENUM, command, "target");
  const gl_texture_image* image = texture->Image[level].get();
  // A level that holds no image ends the query here, before pname is looked at and with params
  // unwritten.
  if (!image) return;

  const auto answer = [params](GLint value) { *params = T(value); };
  switch (pname) {
    case GL_TEXTURE_WIDTH: return answer(image->Width);
    // Height and depth answer only for textures that have that dimension. Otherwise the break
    // leads to the error after the switch, as for an unknown name: a 2D texture answers width and
    // height but not depth.
    case GL_TEXTURE_HEIGHT:
      if (texture->Dimensions >= 2) return answer(image->Height);
      break;
    case GL_TEXTURE_DEPTH:
      if (texture->Dimensions == 3) return answer(image->Depth);
      break;
    case GL_TEXTURE_COMPONENTS: return answer(image->InternalFormat);
    case GL_TEXTURE_BORDER: return answer(image->Border);
    case GL_TEXTURE_RED_SIZE:
    case GL_TEXTURE_GREEN_SIZE:
    case GL_TEXTURE_BLUE_SIZE:
    case GL_TEXTURE_ALPHA_SIZE:
    case GL_TEXTURE_LUMINANCE_SIZE:
    case GL_TEXTURE_INTENSITY_SIZE:
    case GL_TEXTURE_INDEX_SIZE_EXT: return answer(TEXEL_COMPONENT_BITS);
  }
  gl_argument_error(ctx, GL_INVALID_ENUM, command, "pname");
}

}  // namespace

void gl_TexParameterfv(gl_context* ctx, GLenum target, GLenum pname, const GLfloat* params) {
  gl_texture_object* texture = bound_texture(ctx, target);
  if (!texture) return gl_error(ctx, GL_INVALID_ENUM, "glTexParameter(target)");
  switch (set_parameter(*texture, pname, params)) {
    case outcome::bad_value: return gl_error(ctx, GL_INVALID_VALUE, "glTexParameter(param)");
    case outcome::bad_name: return gl_error(ctx, GL_INVALID_ENUM, "glTexParameter(pname)");
    case outcome::unchanged: return;
    case outcome::stored: break;
  }
  // The mark must precede the gl_update_state call below, so that the update finds the object
  // dirty.
  gl_mark_texture_dirty(ctx, texture);
  // The hook is optional. When it runs, the object already holds the new value, while params still
  // points to the caller's own floats.
  if (ctx->Driver.TexParameter) ctx->Driver.TexParameter(ctx, target, texture, pname, params);
  // The command is accepted inside a primitive, where nothing else would validate before the
  // pending vertices meet a sampler that was chosen for the old parameters.
  if (inside_begin_end(ctx)) gl_update_state(ctx);
}

void gl_GetTexParameterfv(gl_context* ctx, GLenum target, GLenum pname, GLfloat* params) {
  get_parameter(ctx, "glGetTexParameterfv", target, pname, params);
}

// T is deduced as GLint from params, which sends float state such as the LOD limits through
// to_int.
void gl_GetTexParameteriv(gl_context* ctx, GLenum target, GLenum pname, GLint* params) {
  get_parameter(ctx, "glGetTexParameteriv", target, pname, params);
}

void gl_GetTexLevelParameterfv(gl_context* ctx, GLenum target, GLint level, GLenum pname,
                               GLfloat* params) {
  get_level_parameter(ctx, target, level, pname, params);
}

// Level properties are stored as integers, so this differs from the float version by a plain cast
// alone.
void gl_GetTexLevelParameteriv(gl_context* ctx, GLenum target, GLint level, GLenum pname,
                               GLint* params) {
  get_level_parameter(ctx, target, level, pname, params);
}

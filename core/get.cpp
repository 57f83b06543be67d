/*
 * Answers the glGet queries. The four numeric forms share get_values, which asks gl_state_values
 * for the values and writes them in the type of the caller's array. Pointers and strings have
 * switches of their own. An unknown name raises GL_INVALID_ENUM and leaves the caller's array
 * untouched.
 */
#include "core/get.h"

#include <cstdio>

#include "core/state_values.h"

namespace {

constexpr char EXTENSIONS[] =
    "GL_EXT_blend_color GL_EXT_blend_minmax GL_EXT_blend_logic_op GL_EXT_blend_subtract "
    "GL_EXT_paletted_texture GL_EXT_point_parameters GL_EXT_polygon_offset GL_EXT_vertex_array "
    "GL_EXT_texture_object GL_EXT_texture3D GL_VELK_window_pos GL_VELK_resize_buffers "
    "GL_EXT_shared_texture_palette GL_EXT_rescale_normal GL_EXT_abgr GL_SGIS_texture_edge_clamp "
    "GL_SGIS_multitexture GL_EXT_multitexture";

template <class T>
void get_values(gl_context* ctx, GLenum pname, T* params, const char* where) {
  if (refused_inside_begin_end(ctx, where)) return;
  const state_values answer = gl_state_values(ctx, pname);
  // A count of 0 stands for an unknown name, and the loop below then writes nothing.
  if (answer.count == 0) gl_error(ctx, GL_INVALID_ENUM, where);
  for (int i = 0; i < answer.count; ++i) {
    if constexpr (std::is_same_v<T, GLboolean>) {
      // Compared with zero instead of cast, so that a fraction such as 0.25 counts as true.
      params[i] = answer.real[i] != 0;
    } else if constexpr (std::is_same_v<T, GLint>) {
      // Integers come ready made, which leaves the rules for turning a real into an integer to
      // gl_state_values.
      params[i] = answer.integer[i];
    } else {
      params[i] = T(answer.real[i]);
    }
  }
}

// One buffer serves all contexts: the pointer stays valid, and the next query rewrites the text.
const char* renderer_string(const gl_driver_table& driver) {
  if (!driver.RendererString) return "Velk";
  static char text[128];
  // Longer text is cut to fit: "Velk " takes 5 characters and the terminator 1, which leaves 122
  // for the driver's own string.
  std::snprintf(text, sizeof text, "Velk %s", driver.RendererString());
  return text;
}

const char* string_named(gl_context* ctx, GLenum name) {
  const gl_driver_table& driver = ctx->Driver;
  switch (name) {
    case GL_VENDOR: return "Orvane";
    case GL_RENDERER: return renderer_string(driver);
    case GL_VERSION: return "1.2 Velk 3.0";
    // A driver with this hook replaces the whole list and does not add to it.
    case GL_EXTENSIONS: return driver.ExtensionString ? driver.ExtensionString(ctx) : EXTENSIONS;
    default: gl_error(ctx, GL_INVALID_ENUM, "glGetString"); return nullptr;
  }
}

}  // namespace

void gl_GetBooleanv(gl_context* ctx, GLenum pname, GLboolean* params) {
  get_values(ctx, pname, params, "glGetBooleanv");
}

void gl_GetDoublev(gl_context* ctx, GLenum pname, GLdouble* params) {
  get_values(ctx, pname, params, "glGetDoublev");
}

void gl_GetFloatv(gl_context* ctx, GLenum pname, GLfloat* params) {
  get_values(ctx, pname, params, "glGetFloatv");
}

void gl_GetIntegerv(gl_context* ctx, GLenum pname, GLint* params) {
  get_values(ctx, pname, params, "glGetIntegerv");
}

void gl_GetPointerv(gl_context* ctx, GLenum pname, void** params) {
  const gl_array_attrib& array = ctx->Array;
  const void* pointer = nullptr;
  switch (pname) {
    case GL_FEEDBACK_BUFFER_POINTER: pointer = ctx->Feedback.Buffer; break;
    case GL_SELECTION_BUFFER_POINTER: pointer = ctx->Select.Buffer; break;
    case GL_VERTEX_ARRAY_POINTER: pointer = array.Vertex.Pointer; break;
    case GL_NORMAL_ARRAY_POINTER: pointer = array.Normal.Pointer; break;
    case GL_COLOR_ARRAY_POINTER: pointer = array.Color.Pointer; break;
    case GL_INDEX_ARRAY_POINTER: pointer = array.Index.Pointer; break;
    case GL_EDGE_FLAG_ARRAY_POINTER: pointer = array.EdgeFlag.Pointer; break;
    case GL_TEXTURE_COORD_ARRAY_POINTER:
      pointer = array.TexCoord[ctx->Texture.CurrentUnit].Pointer;
      break;
    // Returns before the write at the end, so params keeps its old content after an error.
    default: gl_error(ctx, GL_INVALID_ENUM, "glGetPointerv"); return;
  }
  *params = const_cast<void*>(pointer);
}

const GLubyte* gl_GetString(gl_context* ctx, GLenum name) {
  // Null is the answer here as well as for an unknown name, so callers have to test for it.
  if (refused_inside_begin_end(ctx, "glGetString")) return nullptr;
  return reinterpret_cast<const GLubyte*>(string_named(ctx, name));
}

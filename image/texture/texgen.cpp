/*
 * Sets, reports and applies the rules that generate texture coordinates. Commands find a
 * coordinate's record on the current transform unit; gl_TexGenfv validates and stores a mode or
 * plane there, and the three getters share one template. At drawing time gl_texgen takes a batch
 * of n vertices for one unit and overwrites the enabled components, from object positions, eye
 * positions or reflections. Eye planes are transformed when they are set, so drawing can apply
 * them directly to eye positions.
 */
#include "image/texture/texgen.h"

#include <algorithm>
#include <cmath>

#include "image/texture/command_error.h"
#include "image/texture/query_value.h"
#include "velk/float4.h"
#include "velk/upcalls.h"

namespace {

constexpr const char* BAD_MODE[] = {"Bad S texgen", "Bad T texgen", "Bad R texgen", "Bad Q texgen"};

// Null for anything but GL_S, GL_T, GL_R and GL_Q.
gl_texgen_coord* generation_of(gl_context* ctx, GLenum coord) {
  // The four enumerants are consecutive, 0x2000 to 0x2003, so GL_R gives index 2. This test guards
  // the array index below.
  if (coord < GL_S || coord > GL_Q) return nullptr;
  return &ctx->Texture.Unit[ctx->Texture.CurrentTransformUnit].Gen[coord - GL_S];
}

bool accepts_mode(GLenum coord, GLenum mode) {
  // A reflection has only x and y, so component 2 or 3 would read past reflection::xy. gl_texgen
  // repeats this check before drawing.
  if (mode == GL_SPHERE_MAP) return coord == GL_S || coord == GL_T;
  return mode == GL_OBJECT_LINEAR || mode == GL_EYE_LINEAR;
}

template <class T>
void get_generation(gl_context* ctx, const char* command, GLenum coord, GLenum pname, T* params) {
  if (refused_inside_begin_end(ctx, command)) return;
  const gl_texgen_coord* gen = generation_of(ctx, coord);
  if (!gen) return gl_argument_error(ctx, GL_INVALID_ENUM, command, "coord");

  constexpr auto convert = query_value<T, GLfloat>;
  switch (pname) {
    // A mode fills one element of params and a plane fills four.
    case GL_TEXTURE_GEN_MODE: *params = T(gen->Mode); break;
    case GL_OBJECT_PLANE: std::ranges::transform(gen->ObjectPlane, params, convert); break;
    // Returned as stored, already transformed, not as the application passed it.
    case GL_EYE_PLANE: std::ranges::transform(gen->EyePlane, params, convert); break;
    default: gl_argument_error(ctx, GL_INVALID_ENUM, command, "pname");
  }
}

void generate_linear(GLuint n, const GLfloat (&plane)[4], const GLfloat position[][4],
                     GLfloat texcoord[][4], int component) {
  const auto [a, b, c, d] = plane;
  for (GLuint i = 0; i < n; ++i) {
    const GLfloat* v = position[i];
    // Plane {1, 0, 0, 0.5} at (2, 3, 4, 1) gives 2 + 0.5 = 2.5.
    texcoord[i][component] = a * v[0] + b * v[1] + c * v[2] + d * v[3];
  }
}

// The line of sight mirrored at the normal. It points at (xy / divisor + 0.5) in the sphere map.
struct reflection {
  GLfloat xy[2];
  GLfloat divisor;  // 0 for the one direction that the map cannot show
};

reflection reflect(const GLfloat eye[4], const GLfloat normal[3]) {
  constexpr GLfloat shortest_normalized = 0.0001f;
  const GLfloat length = length3(load_float3(eye));
  // A vertex practically at the eye has no usable direction. Keeping its tiny vector avoids a
  // division by zero.
  const GLfloat scale = length > shortest_normalized ? 1 / length : 1;
  const GLfloat sight[3] = {eye[0] * scale, eye[1] * scale, eye[2] * scale};

  // Mirroring assumes a normal of unit length. Sight (0, 0, -1) and normal (0, 0, 1) give twice =
  // -2, so the reflection is (0, 0, 1) and the divisor is 4.
  const GLfloat twice = 2 * (normal[0] * sight[0] + normal[1] * sight[1] + normal[2] * sight[2]);
  const GLfloat x = sight[0] - twice * normal[0];
  const GLfloat y = sight[1] - twice * normal[1];
  const GLfloat z = sight[2] - twice * normal[2];
  // Zero when the reflection is (0, 0, -1), as when that same sight line meets normal (1, 0, 0).
  return {{x, y}, 2 * std::sqrt(x * x + y * y + (z + 1) * (z + 1))};
}

void generate_sphere(GLuint n, const GLfloat eye[][4], const GLfloat normal[][3],
                     GLfloat texcoord[][4], int component) {
  for (GLuint i = 0; i < n; ++i) {
    const reflection r = reflect(eye[i], normal[i]);
    texcoord[i][component] = r.divisor == 0 ? 0.5f : r.xy[component] / r.divisor + 0.5f;
  }
}

// Environment mapping, the usual case: one reflection and one division serve both s and t.
void generate_sphere_pair(GLuint n, const GLfloat eye[][4], const GLfloat normal[][3],
                          GLfloat texcoord[][4]) {
  for (GLuint i = 0; i < n; ++i) {
    const reflection r = reflect(eye[i], normal[i]);
    // A zero scale puts both coordinates at 0.5, the centre that generate_sphere also chooses.
    const GLfloat scale = r.divisor == 0 ? 0 : 1 / r.divisor;
    texcoord[i][0] = r.xy[0] * scale + 0.5f;
    texcoord[i][1] = r.xy[1] * scale + 0.5f;
  }
}

}  // namespace

void gl_TexGenfv(gl_context* ctx, GLenum coord, GLenum pname, const GLfloat* params) {
  if (refused_inside_begin_end(ctx, "glTexGenfv")) return;
  gl_texgen_coord* gen = generation_of(ctx, coord);
  if (!gen) return gl_error(ctx, GL_INVALID_ENUM, "glTexGenfv(coord)");

  switch (pname) {
    case GL_TEXTURE_GEN_MODE:
      if (!accepts_mode(coord, to_enum(*params))) {
        return gl_error(ctx, GL_INVALID_ENUM, "glTexGenfv(param)");
      }
      gen->Mode = to_enum(*params);
      break;
    case GL_OBJECT_PLANE: copy_array(gen->ObjectPlane, params); break;
    case GL_EYE_PLANE:
      // The inverse may be out of date after a matrix change, so it is brought up to date before
      // use.
      if (ctx->NewModelViewMatrix) gl_analyze_modelview_matrix(ctx);
      gl_transform_vector(gen->EyePlane, params, ctx->ModelViewInv.data());
      break;
    default: return gl_error(ctx, GL_INVALID_ENUM, "glTexGenfv(pname)");
  }
  // Refused calls return earlier, so they leave both the record and this flag alone.
  ctx->NewState |= NEW_TEXTURING;
}

void gl_GetTexGendv(gl_context* ctx, GLenum coord, GLenum pname, GLdouble* params) {
  get_generation(ctx, "glGetTexGendv", coord, pname, params);
}

void gl_GetTexGenfv(gl_context* ctx, GLenum coord, GLenum pname, GLfloat* params) {
  get_generation(ctx, "glGetTexGenfv", coord, pname, params);
}

void gl_GetTexGeniv(gl_context* ctx, GLenum coord, GLenum pname, GLint* params) {
  get_generation(ctx, "glGetTexGeniv", coord, pname, params);
}

void gl_texgen(gl_context* ctx, GLuint n, const GLfloat obj[][4], const GLfloat eye[][4],
               const GLfloat normal[][3], GLfloat texcoord[][4], GLuint unit) {
  const gl_texture_unit& state = ctx->Texture.Unit[unit];
  // An exact comparison: with R or Q enabled too, the loop below must run.
  if (state.TexGenEnabled == (TEXGEN_S | TEXGEN_T) && state.Gen[0].Mode == GL_SPHERE_MAP &&
      state.Gen[1].Mode == GL_SPHERE_MAP) {
    return generate_sphere_pair(n, eye, normal, texcoord);
  }

  for (int component = 0; component < 4; ++component) {
    // Relies on the enable flags being consecutive bits in the order S, T, R, Q.
    if (!(state.TexGenEnabled & (TEXGEN_S << component))) continue;
    const gl_texgen_coord& gen = state.Gen[component];
    if (!accepts_mode(GL_S + component, gen.Mode)) return gl_problem(ctx, BAD_MODE[component]);
    switch (gen.Mode) {
      case GL_OBJECT_LINEAR: generate_linear(n, gen.ObjectPlane, obj, texcoord, component); break;
      case GL_EYE_LINEAR: generate_linear(n, gen.EyePlane, eye, texcoord, component); break;
      case GL_SPHERE_MAP: generate_sphere(n, eye, normal, texcoord, component); break;
    }
  }
}

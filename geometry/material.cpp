/*
 * Sets, queues and returns the material values of both sides. A change is a bitmask of attributes
 * and sides, and for_each_attribute turns its bits into members to write. Outside glBegin and
 * glEnd the change goes straight into ctx->Light.Material; between them it waits in a vertex slot
 * until apply_vertex_material carries it out. finish_material_changes sweeps up what is left and
 * derives the lighting again. A new shininess also empties that side's cache of specular powers.
 */
#include "geometry/material.h"

#include <algorithm>
#include <span>
#include <utility>

#include "geometry/lighting.h"
#include "geometry/polygon.h"

namespace {

constexpr GLfloat MAX_SHININESS = 128;
// Subtracting 1 from a single bit sets the bits below it, so this holds as long as the colour
// attributes sit below front shininess, and shininess and indexes do not.
constexpr GLuint COLOR_BITS = MATERIAL_FRONT_SHININESS - 1;  // ambient to emission, of both sides

// The front bits of a parameter, or 0 for an unknown one.
GLuint front_bits(GLenum pname) {
  switch (pname) {
    case GL_AMBIENT: return MATERIAL_FRONT_AMBIENT;
    case GL_DIFFUSE: return MATERIAL_FRONT_DIFFUSE;
    case GL_AMBIENT_AND_DIFFUSE: return MATERIAL_FRONT_AMBIENT | MATERIAL_FRONT_DIFFUSE;
    case GL_SPECULAR: return MATERIAL_FRONT_SPECULAR;
    case GL_EMISSION: return MATERIAL_FRONT_EMISSION;
    case GL_SHININESS: return MATERIAL_FRONT_SHININESS;
    case GL_COLOR_INDEXES: return MATERIAL_FRONT_INDEXES;
    default: return 0;
  }
}

GLuint gl_material_bitmask(GLenum face, GLenum pname) {
  const GLuint front = front_bits(pname);
  // GL_FRONT_AND_BACK passes both tests and gets both halves. The shift relies on each back bit
  // lying BACK_SIDE places above its front bit.
  return (face != GL_BACK ? front : 0) | (face != GL_FRONT ? front << BACK_SIDE : 0);
}

// Calls `visit` with the member of gl_material_values and the side of each bit.
inline void for_each_attribute(GLuint bitmask, auto visit) {
  const auto both_sides = [&](GLuint front_bit, auto member) {
    if (bitmask & front_bit) visit(member, FRONT_SIDE);
    if (bitmask & (front_bit << BACK_SIDE)) visit(member, BACK_SIDE);
  };
  both_sides(MATERIAL_FRONT_AMBIENT, &gl_material_values::Ambient);
  both_sides(MATERIAL_FRONT_DIFFUSE, &gl_material_values::Diffuse);
  // Relies on the ambient and diffuse bits of both sides being lower than this one.
  if (bitmask < MATERIAL_FRONT_SPECULAR) return;  // the usual GL_COLOR_MATERIAL, at every vertex
  both_sides(MATERIAL_FRONT_SPECULAR, &gl_material_values::Specular);
  both_sides(MATERIAL_FRONT_EMISSION, &gl_material_values::Emission);
  both_sides(MATERIAL_FRONT_SHININESS, &gl_material_values::Shininess);
  both_sides(MATERIAL_FRONT_INDEXES, &gl_material_values::Indexes);
}

void assign(GLfloat& shininess, const GLfloat* params) {
  // A value out of range is clamped without an error: 200 is stored as 128.
  shininess = clamp_to(params[0], 0, MAX_SHININESS);
}

template <size_t N>
void assign(GLfloat (&values)[N], const GLfloat* params) {
  // N comes from the member, so params must hold at least that many floats.
  copy_array(values, params);
}

[[gnu::noinline]] void set_material_now(gl_context* ctx, GLuint bitmask, const GLfloat* params) {
  gl_material* materials = ctx->Light.Material;
  // Compared after the assignment, so that the cache is dropped only for a real change. If
  // shininess is 128 and 200 is given, it is clamped to 128 and the cache stays.
  const GLfloat old_shininess[2] = {materials[0].Shininess, materials[1].Shininess};
  for_each_attribute(bitmask,
                     [&](auto member, GLuint side) { assign(materials[side].*member, params); });
  for (GLuint side : {FRONT_SIDE, BACK_SIDE}) {
    if (materials[side].Shininess != old_shininess[side]) {
      gl_compute_material_shine_table(&materials[side]);
    }
  }
  ctx->NewState |= NEW_LIGHTING;
}

// The three texts that a query reports its errors with.
struct query_texts {
  const char *Command, *Face, *Pname;
};

// What a query returns. Empty when it was refused.
std::span<const GLfloat> queried_values(gl_context* ctx, GLenum face, GLenum pname,
                                        const query_texts& texts) {
  if (refused_inside_begin_end(ctx, texts.Command)) return {};
  if (face != GL_FRONT && face != GL_BACK) {
    gl_error(ctx, GL_INVALID_ENUM, texts.Face);
    return {};
  }
  const gl_material& material = ctx->Light.Material[face == GL_BACK ? BACK_SIDE : FRONT_SIDE];
  switch (pname) {
    case GL_AMBIENT: return material.Ambient;
    case GL_DIFFUSE: return material.Diffuse;
    case GL_SPECULAR: return material.Specular;
    case GL_EMISSION: return material.Emission;
    case GL_SHININESS: return {&material.Shininess, 1};
    case GL_COLOR_INDEXES: return material.Indexes;
    default: gl_error(ctx, GL_INVALID_ENUM, texts.Pname); return {};
  }
}

}  // namespace

void gl_set_material(gl_context* ctx, GLuint bitmask, const GLfloat* params) {
  if (!inside_begin_end(ctx)) return set_material_now(ctx, bitmask, params);
  vertex_buffer& vb = *ctx->VB;
  // Count is the slot that the next vertex will take.
  gl_material_values* waiting = vb.Materials[vb.Count];
  // Bits are added, so several changes before one vertex pile up, and for the same attribute the
  // last value wins.
  vb.MaterialChanges[vb.Count] |= bitmask;
  vb.SameMaterial = false;
  for_each_attribute(bitmask,
                     [&](auto member, GLuint side) { assign(waiting[side].*member, params); });
}

void gl_set_color_material(gl_context* ctx, const GLubyte color[4]) {
  GLfloat components[4];
  store_float4(components, color_as_floats(color));
  // Takes the same route as glMaterial, so a colour given between glBegin and glEnd waits with its
  // vertex.
  gl_set_material(ctx, ctx->Light.ColorMaterialBitmask, components);
}

void apply_vertex_material(gl_context* ctx, GLuint slot) {
  vertex_buffer& vb = *ctx->VB;
  gl_material* materials = ctx->Light.Material;
  // Reading the bits also clears them, so a change is carried out once and a later sweep passes
  // over the slot.
  const GLuint changes = std::exchange(vb.MaterialChanges[slot], 0);
  const gl_material_values* waiting = vb.Materials[slot];
  for_each_attribute(changes, [&](auto member, GLuint side) {
    const auto& value = waiting[side].*member;
    // A plain copy is enough, because assign clamped the value when it was queued.
    std::memcpy(&(materials[side].*member), &value, sizeof value);
  });
  if (changes & MATERIAL_FRONT_SHININESS) gl_compute_material_shine_table(&materials[FRONT_SIDE]);
  if (changes & MATERIAL_BACK_SHININESS) gl_compute_material_shine_table(&materials[BACK_SIDE]);
}

void apply_material_changes(gl_context* ctx, GLuint start, GLuint end) {
  if (ctx->VB->SameMaterial) return;
  for (GLuint slot = start; slot < end; ++slot) {
    if (ctx->VB->MaterialChanges[slot]) apply_vertex_material(ctx, slot);
  }
}

void finish_material_changes(gl_context* ctx) {
  vertex_buffer& vb = *ctx->VB;
  if (vb.SameMaterial) return;
  // The sweep goes one slot past the last vertex, where a change made after it waits. With
  // FirstNew 0 and Count 3 it covers slots 0 to 3.
  apply_material_changes(ctx, vb.FirstNew, vb.Count + 1);
  vb.SameMaterial = true;
  // Derived once, after the last change is in, since apply_vertex_material leaves this undone.
  gl_update_lighting(ctx);
}

void gl_compute_material_shine_table(gl_material* material) {
  // No power of a number from 0 to 1 is negative, so -1 can mark an entry as not yet computed.
  // Entry 0 is known beforehand.
  std::fill(std::begin(material->ShininessTable), std::end(material->ShininessTable), -1.0f);
  material->ShininessTable[0] = 0;
}

void gl_Materialfv(gl_context* ctx, GLenum face, GLenum pname, const GLfloat* params) {
  // Has to come before gl_material_bitmask, which takes any name other than GL_FRONT and GL_BACK
  // to mean both sides.
  if (!is_face_name(face)) return gl_error(ctx, GL_INVALID_ENUM, "glMaterial(face)");
  GLuint bitmask = gl_material_bitmask(face, pname);
  if (!bitmask) return gl_error(ctx, GL_INVALID_ENUM, "glMaterial(pname)");
  // Attributes that follow the current colour ignore this call. If ambient and diffuse are
  // tracked, GL_DIFFUSE changes nothing, while GL_SPECULAR still gets through.
  if (ctx->Light.ColorMaterialEnabled) bitmask &= ~ctx->Light.ColorMaterialBitmask;
  gl_set_material(ctx, bitmask, params);
}

void gl_ColorMaterial(gl_context* ctx, GLenum face, GLenum mode) {
  if (refused_inside_begin_end(ctx, "glColorMaterial")) return;
  if (!is_face_name(face)) return gl_error(ctx, GL_INVALID_ENUM, "glColorMaterial(face)");
  const GLuint bitmask = gl_material_bitmask(face, mode);
  // Refuses shininess and colour indexes, which have bits but are not colours, together with
  // unknown names, which have none.
  if (!(bitmask & COLOR_BITS)) return gl_error(ctx, GL_INVALID_ENUM, "glColorMaterial(mode)");
  ctx->Light.ColorMaterialFace = face;
  ctx->Light.ColorMaterialMode = mode;
  ctx->Light.ColorMaterialBitmask = bitmask;
}

void gl_GetMaterialfv(gl_context* ctx, GLenum face, GLenum pname, GLfloat* params) {
  const auto values = queried_values(
      ctx, face, pname, {"glGetMaterialfv", "glGetMaterialfv(face)", "glGetMaterialfv(pname)"});
  // A refused query gives an empty span, so params is left untouched.
  std::copy(values.begin(), values.end(), params);
}

void gl_GetMaterialiv(gl_context* ctx, GLenum face, GLenum pname, GLint* params) {
  const auto values = queried_values(
      ctx, face, pname, {"glGetMaterialiv", "glGetMaterialiv(face)", "glGetMaterialiv(pname)"});
  const bool color = front_bits(pname) & COLOR_BITS;
  // Values that are not colours are rounded to the nearest integer: a shininess of 12.6 is
  // returned as 13.
  for (GLfloat value : values) *params++ = color ? color_to_int(value) : to_int(std::round(value));
}

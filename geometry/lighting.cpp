/*
 * Stores the settings of the lights and the light model, and derives from them the values that
 * shading reads. A setter writes into ctx->Light and raises a state flag; gl_update_lighting then
 * rebuilds the list of enabled lights, their directions and intensities, the colour products of
 * both sides and the fast path flag. It must keep that order, because the later steps walk the
 * list and the fast path test reads the products. Positions and spot directions go through the
 * modelview matrix when they are set, so later matrix changes do not move a light.
 */
#include "geometry/lighting.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "geometry/matrix_math.h"
#include "velk/upcalls.h"

namespace {

constexpr GLfloat MAX_SPOT_EXPONENT = 128, MAX_SPOT_CUTOFF = 90;

gl_light* find_light(gl_context* ctx, GLenum light) {
  // The subtraction is unsigned, so a name below GL_LIGHT0 wraps to a huge index and the single
  // comparison refuses it as well.
  const GLuint i = light - GL_LIGHT0;
  return i < MAX_LIGHTS ? &ctx->Light.Source[i] : nullptr;
}

// Where the light keeps the parameter. Empty when either is unknown.
std::span<GLfloat> light_parameter(gl_light* light, GLenum pname) {
  if (!light) return {};
  switch (pname) {
    case GL_AMBIENT: return light->Ambient;
    case GL_DIFFUSE: return light->Diffuse;
    case GL_SPECULAR: return light->Specular;
    case GL_POSITION: return light->EyePosition;
    // Limited to the three values that GL defines for a spot direction, so a query writes no
    // fourth float to the caller.
    case GL_SPOT_DIRECTION: return {light->EyeDirection, 3};
    case GL_SPOT_EXPONENT: return {&light->SpotExponent, 1};
    case GL_SPOT_CUTOFF: return {&light->SpotCutoff, 1};
    case GL_CONSTANT_ATTENUATION: return {&light->ConstantAttenuation, 1};
    case GL_LINEAR_ATTENUATION: return {&light->LinearAttenuation, 1};
    case GL_QUADRATIC_ATTENUATION: return {&light->QuadraticAttenuation, 1};
    default: return {};
  }
}

// The tests differ in what they make of NaN, and each is written to keep its answer.
bool out_of_range(GLenum pname, GLfloat value) {
  // NaN passes as an exponent and as a constant or linear attenuation, but is refused as a cutoff
  // or a quadratic attenuation. NO_SPOT is the one cutoff accepted outside 0 to 90.
  switch (pname) {
    case GL_SPOT_EXPONENT: return value < 0 || value > MAX_SPOT_EXPONENT;
    case GL_SPOT_CUTOFF: return !(value >= 0 && value <= MAX_SPOT_CUTOFF) && value != NO_SPOT;
    case GL_CONSTANT_ATTENUATION:
    case GL_LINEAR_ATTENUATION: return value < 0;
    case GL_QUADRATIC_ATTENUATION: return !(value >= 0);
    default: return false;
  }
}

void set_spot_direction(gl_context* ctx, gl_light& light, const GLfloat xyz[3]) {
  // ModelViewInv lags behind the matrix while this flag is up, so it has to be rebuilt before it
  // is used.
  if (ctx->NewModelViewMatrix) gl_analyze_modelview_matrix(ctx);
  const GLfloat direction[4] = {xyz[0], xyz[1], xyz[2], 0};
  gl_transform_vector(light.EyeDirection, direction, ctx->ModelViewInv.data());
}

GLfloat intensity_of(const GLfloat color[4]) {
  // The weights add up to 1, so white has intensity 1 and pure green 0.59.
  return dot3(float4{0.30f, 0.59f, 0.11f, 0}, load_float4(color));
}

bool no_negative_rgb(const GLfloat rgb[3]) { return rgb[0] >= 0 && rgb[1] >= 0 && rgb[2] >= 0; }

void chain_enabled_lights(gl_light_attrib& lighting) {
  // link is the address of the pointer to fill next: first the head, then NextEnabled of the last
  // light found. With lights 0 and 2 on, the list runs head, 0, 2, null; with none on, the head
  // itself becomes null.
  gl_light** link = &lighting.FirstEnabled;
  for (gl_light& light : lighting.Source) {
    if (!light.Enabled) continue;
    *link = &light;
    link = &light.NextEnabled;
  }
  *link = nullptr;
}

void derive_directions(gl_light& light) {
  const float4 toward_light = direction_of(load_float4(light.EyePosition));
  store_float4(light.UnitDirection, toward_light);
  // The half vector lies midway between the light and a viewer on the positive z axis. A light
  // straight behind, at (0, 0, -1), gives a sum of zero, which direction_of returns undivided.
  store_float4(light.HalfVector, direction_of(toward_light + TOWARD_DISTANT_VIEWER));
  store_float4(light.UnitSpotDirection, direction_of(load_float4(light.EyeDirection)));
}

void derive_colors(gl_light_attrib& lighting, GLuint side) {
  const gl_material& material = lighting.Material[side];
  const float4 ambient = load_float4(material.Ambient);
  // The part of the colour that depends on neither normal nor position. Model ambient 0.2,
  // material ambient 0.5, no emission and one light of ambient 0.4 give 0.1 + 0.2 = 0.3.
  float4 base = load_float4(lighting.Model.Ambient) * ambient + load_float4(material.Emission);
  for (gl_light* light = lighting.FirstEnabled; light; light = light->NextEnabled) {
    base += load_float4(light->Ambient) * ambient;
    store_float4(light->DiffuseProduct[side],
                 load_float4(light->Diffuse) * load_float4(material.Diffuse));
    store_float4(light->SpecularProduct[side],
                 load_float4(light->Specular) * load_float4(material.Specular));
  }
  store_float3(lighting.BaseColor[side], base);
  // Alpha comes from the diffuse material alone and is capped at 1. A negative alpha is kept, and
  // then fails the sign test in allows_fast_shading.
  lighting.BaseColor[side][3] = material.Diffuse[3] < 1 ? material.Diffuse[3] : 1;
}

bool allows_fast_shading(const gl_light_attrib& lighting) {
  // The fast path gives one colour per normal, so anything that varies with the vertex position or
  // its current colour rules it out.
  if (lighting.Model.LocalViewer || lighting.ColorMaterialEnabled) return false;
  for (GLuint side : {FRONT_SIDE, BACK_SIDE}) {
    if (!all_four(load_float4(lighting.BaseColor[side]) >= 0)) return false;
    for (const gl_light* light = lighting.FirstEnabled; light; light = light->NextEnabled) {
      // A nonzero w means a light at a finite place, whose direction differs from vertex to
      // vertex. Both sides are tested, even when two-sided lighting is off.
      if (light->EyePosition[3] != 0 || light->SpotCutoff != NO_SPOT ||
          !no_negative_rgb(light->DiffuseProduct[side]) ||
          !no_negative_rgb(light->SpecularProduct[side])) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

void gl_ShadeModel(gl_context* ctx, GLenum mode) {
  if (refused_inside_begin_end(ctx, "glShadeModel")) return;
  if (mode != GL_FLAT && mode != GL_SMOOTH) return gl_error(ctx, GL_INVALID_ENUM, "glShadeModel");
  // Setting the mode it already has leaves NewState alone and so causes no revalidation.
  if (mode == ctx->Light.ShadeModel) return;
  ctx->Light.ShadeModel = mode;
  ctx->NewState |= NEW_RASTEROPS;
}

void gl_Lightfv(gl_context* ctx, GLenum light, GLenum pname, const GLfloat* params) {
  if (refused_inside_begin_end(ctx, "glLight")) return;
  gl_light* source = find_light(ctx, light);
  const std::span<GLfloat> stored = light_parameter(source, pname);
  // An unknown light also ends here, so source is not null below.
  if (stored.empty()) return gl_error(ctx, GL_INVALID_ENUM, "glLight");
  if (out_of_range(pname, params[0])) return gl_error(ctx, GL_INVALID_VALUE, "glLight");

  switch (pname) {
    case GL_POSITION:
      store_float4(source->EyePosition, matrix_columns(ctx->ModelViewMatrix) * load_float4(params));
      break;
    case GL_SPOT_DIRECTION: set_spot_direction(ctx, *source, params); break;
    case GL_SPOT_EXPONENT:
      // Skips refilling the table, which can take a pow for each entry, when the exponent stays
      // the same.
      if (source->SpotExponent == params[0]) break;
      source->SpotExponent = params[0];
      gl_compute_spot_exp_table(source);
      break;
    case GL_SPOT_CUTOFF:
      source->SpotCutoff = params[0];
      source->CosCutoff = GLfloat(std::cos(params[0] * RADIANS_PER_DEGREE));
      break;
    // The length of the span decides how many floats are read: one for an attenuation, the whole
    // array for a colour.
    default: std::copy_n(params, stored.size(), stored.begin());
  }
  ctx->NewState |= NEW_LIGHTING;
}

void gl_GetLightfv(gl_context* ctx, GLenum light, GLenum pname, GLfloat* params) {
  const std::span<GLfloat> stored = light_parameter(find_light(ctx, light), pname);
  if (stored.empty()) return gl_error(ctx, GL_INVALID_ENUM, "glGetLightfv");
  std::copy(stored.begin(), stored.end(), params);
}

void gl_GetLightiv(gl_context* ctx, GLenum light, GLenum pname, GLint* params) {
  const std::span<GLfloat> stored = light_parameter(find_light(ctx, light), pname);
  if (stored.empty()) return gl_error(ctx, GL_INVALID_ENUM, "glGetLightiv");
  const bool color = pname == GL_AMBIENT || pname == GL_DIFFUSE || pname == GL_SPECULAR;
  for (GLfloat value : stored) *params++ = color ? color_to_int(value) : to_int(value);
}

void gl_LightModelfv(gl_context* ctx, GLenum pname, const GLfloat* params) {
  gl_light_model& model = ctx->Light.Model;
  switch (pname) {
    case GL_LIGHT_MODEL_AMBIENT: copy_array(model.Ambient, params); break;
    case GL_LIGHT_MODEL_LOCAL_VIEWER: model.LocalViewer = params[0] != 0; break;
    case GL_LIGHT_MODEL_TWO_SIDE: model.TwoSide = params[0] != 0; break;
    case GL_LIGHT_MODEL_COLOR_CONTROL:
      // The enum arrives as a float, so it is compared as one before it is converted back.
      if (params[0] == GLfloat(GL_SINGLE_COLOR) ||
          params[0] == GLfloat(GL_SEPARATE_SPECULAR_COLOR)) {
        model.ColorControl = to_enum(params[0]);
      } else {
        gl_error(ctx, GL_INVALID_ENUM, "glLightModel(param)");
      }
      break;
    default: gl_error(ctx, GL_INVALID_ENUM, "glLightModel");
  }
  ctx->NewState |= NEW_LIGHTING;
}

void gl_compute_spot_exp_table(gl_light* light) {
  constexpr GLdouble NEGLIGIBLE = 100.0 * FLT_MIN;  // keeps slow denormals out of shading
  constexpr int LAST = SPOT_TABLE_SIZE - 1;
  GLdouble power = 1;
  for (int i = LAST; i >= 0; --i) {
    // Entry i holds (i / LAST) to the power of the exponent. Going down from the top, the powers
    // cannot grow, so once one has been cut to 0 the rest are 0 too and need no pow.
    if (power > 0) power = std::pow(GLdouble(i) / LAST, GLdouble(light->SpotExponent));
    // Entry 0 is forced to 0 because an exponent of 0 would make it 1. The negated test also turns
    // NaN into 0.
    if (i == 0 || !(power >= NEGLIGIBLE)) power = 0;
    GLfloat* row = light->SpotTable[i];
    row[0] = GLfloat(power);
    // The step up to the next entry, which the downward loop has already filled. The last entry
    // has none above it.
    row[1] = i == LAST ? 0 : light->SpotTable[i + 1][0] - row[0];
  }
}

void gl_update_lighting(gl_context* ctx) {
  gl_light_attrib& lighting = ctx->Light;
  // While lighting is off, the derived members keep their old values.
  if (!lighting.Enabled) return;
  chain_enabled_lights(lighting);
  for (gl_light* light = lighting.FirstEnabled; light; light = light->NextEnabled) {
    derive_directions(*light);
    light->DiffuseIntensity = intensity_of(light->Diffuse);
    light->SpecularIntensity = intensity_of(light->Specular);
  }
  derive_colors(lighting, FRONT_SIDE);
  derive_colors(lighting, BACK_SIDE);
  lighting.FastPath = allows_fast_shading(lighting);
}

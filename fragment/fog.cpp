#include "fragment/fog.h"

#include "velk/numbers.h"

namespace {

void map_to_factors(GLuint n, GLfloat values[], auto formula) {
  for (GLuint i = 0; i < n; ++i) values[i] = clamp01(static_cast<GLfloat>(formula(values[i])));
}

// A fragment has only its depth. This undoes the viewport and a perspective projection of the
// usual form, whatever the projection really is.
auto eye_z_from_depth(const gl_context* ctx, const GLushort z[]) {
  const GLfloat offset = ctx->Viewport.Tz, scale = 1.0f / ctx->Viewport.Sz;
  const GLfloat p10 = ctx->ProjectionMatrix[10], p14 = ctx->ProjectionMatrix[14];
  return [=](GLuint i) { return -p14 / ((z[i] - offset) * scale + p10); };
}

}  // namespace

void gl_Fogfv(gl_context* ctx, GLenum pname, const GLfloat* params) {
  gl_fog_attrib& fog = ctx->Fog;
  switch (pname) {
    case GL_FOG_MODE: {
      const GLenum mode = to_enum(params[0]);
      if (mode != GL_LINEAR && mode != GL_EXP && mode != GL_EXP2) {
        return gl_error(ctx, GL_INVALID_ENUM, "glFog");
      }
      fog.Mode = mode;
      break;
    }
    case GL_FOG_DENSITY:
      if (!(params[0] >= 0)) return gl_error(ctx, GL_INVALID_VALUE, "glFog");
      fog.Density = params[0];
      break;
    case GL_FOG_START: fog.Start = params[0]; break;
    case GL_FOG_END: fog.End = params[0]; break;
    case GL_FOG_INDEX: fog.Index = params[0]; break;
    case GL_FOG_COLOR: copy_array(fog.Color, params); break;
    default: gl_error(ctx, GL_INVALID_ENUM, "glFog");
  }
}

bool gl_fog_factors(const gl_fog_attrib& fog, GLuint n, GLfloat values[]) {
  switch (fog.Mode) {
    case GL_LINEAR: {
      const GLfloat end = fog.End, scale = 1.0f / (fog.End - fog.Start);
      map_to_factors(n, values, [=](GLfloat e) { return (end - e) * scale; });
      return true;
    }
    case GL_EXP: {
      const GLdouble rate = -fog.Density;
      map_to_factors(n, values, [=](GLfloat e) { return std::exp(rate * e); });
      return true;
    }
    case GL_EXP2: {
      const GLdouble rate = -(fog.Density * fog.Density);
      map_to_factors(n, values, [=](GLfloat e) { return std::exp(rate * e * e); });
      return true;
    }
    default: return false;
  }
}

// In double precision, so that a surface of the fog's own colour keeps it at every distance.
void gl_fog_blend(const gl_fog_attrib& fog, GLuint n, const GLfloat factor[], GLubyte rgba[][4]) {
  const GLfloat color[3] = {fog.Color[0] * 255.0f, fog.Color[1] * 255.0f, fog.Color[2] * 255.0f};
  for (GLuint i = 0; i < n; ++i) {
    const GLdouble f = factor[i];
    for (int c = 0; c < 3; ++c) {
      rgba[i][c] = clamp_to_byte(f * rgba[i][c] + (1 - f) * color[c]);
    }
  }
}

void gl_fog_blend(const gl_fog_attrib& fog, GLuint n, const GLfloat factor[], GLuint index[]) {
  const GLdouble fog_index = fog.Index;
  for (GLuint i = 0; i < n; ++i) index[i] = to_index(index[i] + (1.0 - factor[i]) * fog_index);
}

void gl_fog_rgba_pixels(gl_context* ctx, GLuint n, const GLushort z[], GLubyte rgba[][4]) {
  gl_apply_fog(ctx, n, eye_z_from_depth(ctx, z), rgba, "Bad fog mode in gl_fog_rgba_pixels");
}

void gl_fog_ci_pixels(gl_context* ctx, GLuint n, const GLushort z[], GLuint index[]) {
  gl_apply_fog(ctx, n, eye_z_from_depth(ctx, z), index, "Bad fog mode in gl_fog_ci_pixels");
}

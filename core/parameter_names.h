// How many values a parameter name of glFog, glLight and their relatives takes.
#pragma once

#include <GL/gl.h>

// The commands that take a parameter name and up to four values.
enum class parameter_family { fog, light, light_model, material, point, tex_env, tex_gen, texture };

struct parameter_shape {
  int count;      // to read from the caller; 1 for a name that the family does not know
  bool is_color;  // integers are normalised, not just converted
};

constexpr parameter_shape shape_of_parameter(parameter_family family, GLenum pname) {
  using enum parameter_family;
  constexpr parameter_shape color{4, true}, four{4, false}, three{3, false};
  constexpr struct {
    parameter_family family;
    GLenum pname;
    parameter_shape shape;
  } vectors[] = {
      {material, GL_AMBIENT, color},
      {material, GL_DIFFUSE, color},
      {material, GL_SPECULAR, color},
      {material, GL_EMISSION, color},
      {material, GL_AMBIENT_AND_DIFFUSE, color},
      {material, GL_COLOR_INDEXES, three},
      {light, GL_AMBIENT, color},
      {light, GL_DIFFUSE, color},
      {light, GL_SPECULAR, color},
      {light, GL_POSITION, four},
      {light, GL_SPOT_DIRECTION, three},
      {light_model, GL_LIGHT_MODEL_AMBIENT, color},
      {fog, GL_FOG_COLOR, color},
      {point, GL_DISTANCE_ATTENUATION_EXT, three},
      {tex_env, GL_TEXTURE_ENV_COLOR, color},
      {tex_gen, GL_OBJECT_PLANE, four},
      {tex_gen, GL_EYE_PLANE, four},
      {texture, GL_TEXTURE_BORDER_COLOR, color},
  };
  for (const auto& row : vectors) {
    if (row.family == family && row.pname == pname) return row.shape;
  }
  return {1, false};
}

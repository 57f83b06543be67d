// The primitives that reach the rasterizers, read back through feedback.
#pragma once

#include <algorithm>

#include "tests/support/scene.h"

struct ReportedVertex {
  GLfloat x, y, z, w;
  Rgba color;
  GLfloat index;
  Floats texcoord;  // s, t and r divided by q, and q
};

// One vertex for a point, two for a line, three for a triangle.
using Reported = std::vector<ReportedVertex>;

inline std::vector<Reported> reported(const std::function<void()>& drawing) {
  const bool rgba = get_int(GL_RGBA_MODE);
  const Floats values = feedback_of(GL_4D_COLOR_TEXTURE, drawing);
  size_t at = 0;
  const auto next = [&] { return values.at(at++); };
  const auto byte = [&] { return GLubyte(next() * 255 + 0.5f); };

  std::vector<Reported> primitives;
  while (at < values.size()) {
    const auto token = GLenum(next());
    Reported& primitive = primitives.emplace_back(token == GL_POLYGON_TOKEN ? size_t(next())
                                                  : token == GL_POINT_TOKEN ? 1
                                                                            : 2);
    for (ReportedVertex& v : primitive) {
      v = {next(), next(), next(), next(), {}, 0, {}};
      if (rgba) {
        v.color = {byte(), byte(), byte(), byte()};
      } else {
        v.index = next();
      }
      v.texcoord = {next(), next(), next(), next()};
    }
  }
  return primitives;
}

inline std::vector<Reported> reported(GLenum mode,
                                      const std::vector<std::array<GLfloat, 3>>& points) {
  return reported([&] { draw(mode, points); });
}

inline ReportedVertex reported_point(GLfloat x = 0, GLfloat y = 0, GLfloat z = 0) {
  return reported(GL_POINTS, {{x, y, z}}).at(0).at(0);
}

// x and y of each vertex of each primitive.
inline std::vector<Floats> positions(const std::vector<Reported>& primitives) {
  std::vector<Floats> all;
  for (const Reported& primitive : primitives) {
    Floats& xy = all.emplace_back();
    for (const ReportedVertex& v : primitive) xy.insert(xy.end(), {v.x, v.y});
  }
  return all;
}

inline auto floats_near(const Floats& expected, GLfloat tolerance = 1e-5f) {
  return testing::Pointwise(testing::FloatNear(tolerance), expected);
}

inline void enable_clip_plane(int number, const std::array<GLdouble, 4>& equation) {
  glClipPlane(GL_CLIP_PLANE0 + number, equation.data());
  glEnable(GL_CLIP_PLANE0 + number);
}

inline void set_light(GLenum pname, const Floats& values, GLenum light = GL_LIGHT0) {
  glLightfv(light, pname, values.data());
}

inline void set_material(GLenum pname, const Floats& values, GLenum face = GL_FRONT_AND_BACK) {
  glMaterialfv(face, pname, values.data());
}

// Light 0 alone, white and along the z axis, on a material without ambient colour.
inline void light_from_the_viewer(const Floats& diffuse) {
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  set_material(GL_AMBIENT, {0, 0, 0, 1});
  set_material(GL_DIFFUSE, diffuse);
}

// Enables a texture of one texel.
inline void use_plain_texture(Rgba texel) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &texel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glEnable(GL_TEXTURE_2D);
}

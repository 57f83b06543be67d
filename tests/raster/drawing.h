// What the rasterizer tests share.
#pragma once

#include <algorithm>

#include "tests/support/scene.h"
#include "velk/context.h"

// A scene whose vertices are given in window coordinates.
struct WindowScene : Scene {
  WindowScene(int width, int height, GLenum format = GL_RGBA) : Scene(width, height, format) {
    use_window_coordinates();
  }

  std::vector<int> row(int y, GLubyte Rgba::*channel = &Rgba::r) const {
    std::vector<int> values;
    for (int x = 0; x < width(); ++x) values.push_back(pixel(x, y).*channel);
    return values;
  }
  std::vector<int> column(int x, GLubyte Rgba::*channel = &Rgba::r) const {
    std::vector<int> values;
    for (int y = 0; y < height(); ++y) values.push_back(pixel(x, y).*channel);
    return values;
  }
  int count(Rgba color) const {
    int found = 0;
    for (int i = 0; i < width() * height(); ++i) found += pixel(i % width(), i / width()) == color;
    return found;
  }
};

// The colour's red is also the vertex's colour index.
struct Vertex {
  GLfloat x, y, z = 0;
  Rgba color = kWhite;
  GLfloat s = 0, t = 0, w = 1;
};

inline void draw_vertices(GLenum mode, const std::vector<Vertex>& vertices) {
  glBegin(mode);
  for (const Vertex& v : vertices) {
    set_color(v.color);
    glIndexi(v.color.r);
    glTexCoord2f(v.s, v.t);
    glVertex4f(v.x * v.w, v.y * v.w, v.z * v.w, v.w);
  }
  glEnd();
}

// Hands a white point, line or triangle straight to the rasterizer. z is in depth units.
inline void draw_unclipped(const std::vector<std::array<GLfloat, 3>>& corners,
                           const std::function<void(vertex_buffer&, GLuint)>& adjust = {}) {
  const GLenum modes[] = {GL_POINTS, GL_LINES, GL_TRIANGLES};
  glBegin(modes[corners.size() - 1]);
  vertex_buffer& vertices = *CC->VB;
  vertices.SameColor = false;
  for (GLuint v = 0; v < corners.size(); ++v) {
    std::copy_n(corners[v].data(), 3, vertices.WinCoord[v]);
    std::fill_n(vertices.Color[v], 4, 255);
    vertices.ClipCode[v] = 0;
    if (adjust) adjust(vertices, v);
  }
  if (corners.size() == 1) CC->Driver.PointsFunc(CC, 0, 0);
  if (corners.size() == 2) CC->Driver.LineFunc(CC, 0, 1, 1);
  if (corners.size() == 3) CC->Driver.TriangleFunc(CC, 0, 1, 2, 2);
  glEnd();
}

inline void set_filter(GLenum filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// Enables a nearest, repeating, replacing texture.
inline void use_texture(const std::vector<Rgba>& texels, GLenum format = GL_RGBA, int height = 1) {
  glTexImage2D(GL_TEXTURE_2D, 0, format, int(texels.size()) / height, height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texels.data());
  set_filter(GL_NEAREST);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_TEXTURE_2D);
}

inline const std::vector<Rgba> kFourTexels = {kRed, kGreen, kBlue, kWhite};

// A way of setting the state, as a row of a table.
struct Setting {
  const char* name;
  std::function<void()> apply;
};

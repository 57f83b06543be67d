// The demo's scene: a knot, a sail and a word on a polished floor at dusk.
#pragma once

#include <GL/gl.h>

struct View {
  int width, height;
  double turn = 0;                  // degrees about the vertical
  double shift_x = 0, shift_y = 0;  // pixels
};

// Its lists and textures belong to the context that is current when it is made, which needs a depth
// and a stencil buffer.
class StillLife {
 public:
  StillLife();
  void draw(const View& view) const;

 private:
  void draw_objects() const;
  void draw_reflection() const;
  void draw_floor() const;
  void draw_shadows() const;

  GLuint floor_texture_, sail_texture_;
  GLuint solids_, sail_;  // display lists
};

// Scenes of random state and random drawing, each wholly given by its number.
#pragma once

#include <vector>

#include "tests/support/scene.h"

// Row after row, as they lie in memory.
struct SceneBuffers {
  int width, height;
  std::vector<GLubyte> color;  // the image's own bytes
  std::vector<int> depth, stencil;
};

// Draws in an off-screen context of its own.
SceneBuffers draw_random_scene(int number);

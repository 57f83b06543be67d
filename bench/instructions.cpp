// Draws the mesh once inside counted(), for callgrind to count, and prints its vertices and
// triangles. The argument is "immediate", "list" or "arrays".
#include <cstdio>
#include <functional>
#include <string_view>

#include "scenes.h"

extern "C" [[gnu::noinline]] void counted(const std::function<void()>& draw) {
  draw();
  asm volatile("");  // keeps this a frame of its own, not a jump
}

int main(int argc, char** argv) {
  const std::string_view path = argc > 1 ? argv[1] : "immediate";
  const Frame frame;
  const Mesh mesh(20000);
  Mesh::use_state();
  glNewList(1, GL_COMPILE);
  mesh.draw_immediate();
  glEndList();

  const std::function<void()> draw = [&] {
    if (path == "list") return glCallList(1);
    if (path == "arrays") return mesh.draw_arrays();
    mesh.draw_immediate();
  };
  // Once beforehand, for validation, symbol binding and the shininess cache.
  draw();
  glClear(GL_DEPTH_BUFFER_BIT);
  counted(draw);
  std::printf("%d %d\n", mesh.vertices(), mesh.triangles());
  return glGetError() != GL_NO_ERROR;
}

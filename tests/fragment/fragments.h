// Feeds fragments straight into the pipeline of the current context, by each of its ways in.
#pragma once

#include "tests/support/scene.h"
#include "velk/context.h"

enum class Route { Span, MonoSpan, Pixels, MonoPixels };
std::ostream& operator<<(std::ostream& out, Route route);

// A row of equal fragments. In colour-index mode the red byte is the index.
struct Fragments {
  GLint x = 0, y = 0;
  GLuint n = 1;
  Rgba color = kWhite;
  GLushort z = 0;
  GLenum primitive = GL_POLYGON;
};

void send(Route route, const Fragments& fragments);

// The fixture of tests that hold for every route.
class EveryRoute : public testing::TestWithParam<Route> {
 protected:
  void send(const Fragments& fragments) { ::send(GetParam(), fragments); }
  bool scattered() const { return GetParam() == Route::Pixels || GetParam() == Route::MonoPixels; }
};

#define FOR_EVERY_ROUTE(Suite)                                                                  \
  using Suite = EveryRoute;                                                                     \
  INSTANTIATE_TEST_SUITE_P(                                                                     \
      , Suite, testing::Values(Route::Span, Route::MonoSpan, Route::Pixels, Route::MonoPixels), \
      testing::PrintToStringParamName())

// Writes every pixel of a four-byte image, past the pipeline.
void paint(Scene& scene, Rgba color);

// The first values of a plane.
template <class T>
std::vector<int> values_of(const owned<T[]>& plane, int count) {
  return {plane.get(), plane.get() + count};
}

inline GLubyte (*as_bytes(std::vector<Rgba>& colors))[4] {
  return reinterpret_cast<GLubyte(*)[4]>(colors.data());
}

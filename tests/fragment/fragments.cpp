/*
 * Carries a row of equal fragments into the pipeline by one of four routes. Two call the span
 * writers, with a colour per fragment or one for the row, and two fill the context's pixel buffer
 * and flush it. send validates the state first, because these entry points are called directly,
 * and then hands the row to the helper for its route.
 */
#include "tests/fragment/fragments.h"

#include "fragment/pixel_buffer.h"
#include "fragment/span.h"
#include "velk/numbers.h"
#include "velk/upcalls.h"

namespace {

void send_span(const Fragments& f, const GLushort z[]) {
  std::vector<Rgba> colors(f.n, f.color);
  std::vector<GLuint> indexes(f.n, f.color.r);
  if (CC->Visual->RGBAMode) {
    gl_write_rgba_span(CC, f.n, f.x, f.y, z, as_bytes(colors), f.primitive);
  } else {
    gl_write_index_span(CC, f.n, f.x, f.y, z, indexes.data(), f.primitive);
  }
}

void send_mono_span(const Fragments& f, const GLushort z[]) {
  const GLubyte color[4] = {f.color.r, f.color.g, f.color.b, f.color.a};
  if (CC->Visual->RGBAMode) {
    CC->Driver.SetMonoColor(CC, color[0], color[1], color[2], color[3]);
    gl_write_monocolor_span(CC, f.n, f.x, f.y, z, color, f.primitive);
  } else {
    CC->Driver.SetMonoIndex(CC, f.color.r);
    gl_write_monoindex_span(CC, f.n, f.x, f.y, z, f.color.r, f.primitive);
  }
}

void send_pixels(const Fragments& f, bool mono) {
  pixel_buffer& pb = *CC->PB;
  const Rgba unused{1, 2, 3, 4};
  for (GLuint i = 0; i < f.n; ++i) {
    // The sum is made in 64 bits and saturated, so x = INT_MAX - 2 with five fragments stays at
    // INT_MAX instead of overflowing.
    pb.X[i] = saturate_to_int(int64_t{f.x} + i);
    pb.Y[i] = f.y;
    pb.Z[i] = f.z;
    // The colour source that the route should ignore gets a recognizable wrong value, so reading
    // it shows up in the picture.
    store(pb.Rgba[i], mono ? unused : f.color);
    pb.Index[i] = pb.Rgba[i][0];
  }
  store(pb.MonoColor, mono ? f.color : unused);
  pb.MonoIndex = pb.MonoColor[0];
  pb.MonoFlag = mono;
  pb.Count = f.n;
  pb.Primitive = f.primitive;
  gl_flush_pb(CC);
  EXPECT_EQ(pb.Count, 0u);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Route route) {
  // The names are indexed by the enumerator's value and must keep the order of Route.
  return out << std::array{"Span", "MonoSpan", "Pixels", "MonoPixels"}[int(route)];
}

void send(Route route, const Fragments& fragments) {
  gl_validate_state(CC);
  const std::vector<GLushort> z(fragments.n, fragments.z);
  switch (route) {
    case Route::Span: return send_span(fragments, z.data());
    case Route::MonoSpan: return send_mono_span(fragments, z.data());
    case Route::Pixels: return send_pixels(fragments, false);
    case Route::MonoPixels: return send_pixels(fragments, true);
  }
}

void paint(Scene& scene, Rgba color) {
  for (size_t i = 0; i < scene.bytes().size(); i += 4) store(&scene.bytes()[i], color);
}

#include "geometry/clipper.h"

#include <algorithm>

#include "geometry/clip_codes.h"
#include "geometry/clip_state.h"
#include "geometry/matrix_math.h"
#include "geometry/viewport.h"

namespace {

// A face of the view volume, in clip coordinates: the points with Sign x coordinate <= w.
struct view_plane {
  static constexpr GLuint SPACE = SPACE_CLIP;
  int Axis;
  GLfloat Sign;

  static auto& coords(vertex_buffer& vb) { return vb.ClipCoord; }
  GLfloat distance(const GLfloat point[4]) const { return point[3] - Sign * point[Axis]; }
  bool contains(const GLfloat point[4]) const { return distance(point) >= 0; }

  GLfloat crossing(const GLfloat in[4], const GLfloat out[4]) const {
    return distance(in) / (distance(in) - distance(out));
  }

  // A corner that lies on the plane is its own crossing, and is not repeated.
  static bool makes_corner(GLfloat t) { return t > 0; }

  // Polygons that share the edge of the viewport must end on it exactly.
  void snap(GLfloat point[4]) const { point[Axis] = Sign * point[3]; }
};

constexpr view_plane VIEW_PLANES[] = {{0, 1}, {0, -1}, {1, 1}, {1, -1}, {2, 1}, {2, -1}};

// A plane of glClipPlane, in eye coordinates.
struct user_plane {
  static constexpr GLuint SPACE = SPACE_EYE;
  float4 Equation;

  static auto& coords(vertex_buffer& vb) { return vb.EyeCoord; }
  GLfloat distance(const GLfloat point[4]) const { return dot4(load_float4(point), Equation); }
  bool contains(const GLfloat point[4]) const { return !outside_user_plane(distance(point)); }

  // The tolerance lets `in` lie just outside, where the true crossing is off the segment.
  GLfloat crossing(const GLfloat in[4], const GLfloat out[4]) const {
    const GLfloat approach = dot4(Equation, load_float4(out) - load_float4(in));
    return approach == 0 ? 0 : clamp01(-distance(in) / approach);
  }

  static bool makes_corner(GLfloat) { return true; }
  void snap(GLfloat[4]) const {}
};

// Always from the inside end, so that two primitives cut a shared edge at the same point.
template <class Plane>
GLuint make_vertex(gl_context* ctx, GLfloat t, GLuint in, GLuint out) {
  auto& coords = Plane::coords(*ctx->VB);
  const GLuint slot = ctx->VB->NextClipSlot++;
  store_float4(coords[slot], lerp(t, load_float4(coords[in]), load_float4(coords[out])));
  if (ctx->ClipMask) ctx->ClipInterpFunc(ctx, Plane::SPACE, slot, t, in, out);
  return slot;
}

template <class Plane>
bool cut_line(gl_context* ctx, const Plane& plane, GLuint* va, GLuint* vb) {
  const auto& coords = Plane::coords(*ctx->VB);
  const bool a_inside = plane.contains(coords[*va]);
  if (a_inside == plane.contains(coords[*vb])) return a_inside;
  const GLuint in = a_inside ? *va : *vb;
  GLuint& out = a_inside ? *vb : *va;
  out = make_vertex<Plane>(ctx, plane.crossing(coords[in], coords[out]), in, out);
  return true;
}

// One pass of Sutherland and Hodgman's algorithm. Returns the new length of the list, or 0.
template <class Plane>
GLuint cut_polygon(gl_context* ctx, const Plane& plane, GLuint n, GLuint list[VB_SIZE]) {
  vertex_buffer& vb = *ctx->VB;
  const auto& coords = Plane::coords(vb);
  const auto inside = [&](GLuint slot) { return plane.contains(coords[slot]); };
  if (std::all_of(list, list + n, inside)) return n;

  GLuint kept[VB_SIZE];  // no slot enters it twice
  GLuint count = 0;
  GLuint previous = list[n - 1];
  bool previous_inside = inside(previous);
  for (GLuint i = 0; i < n; ++i) {
    const GLuint current = list[i];
    const bool current_inside = inside(current);
    if (current_inside != previous_inside) {
      const GLuint in = current_inside ? current : previous;
      const GLuint out = current_inside ? previous : current;
      const GLfloat t = plane.crossing(coords[in], coords[out]);
      if (Plane::makes_corner(t)) {
        if (vb.NextClipSlot == VB_SIZE) return 0;
        const GLuint corner = make_vertex<Plane>(ctx, t, in, out);
        plane.snap(Plane::coords(vb)[corner]);
        vb.EdgeFlag[corner] = vb.EdgeFlag[previous];
        kept[count++] = corner;
      }
    }
    if (current_inside) kept[count++] = current;
    previous = current;
    previous_inside = current_inside;
  }
  if (count < 3) return 0;
  std::copy_n(kept, count, list);
  return count;
}

// Whether `cut` answers true for each enabled user plane. It is not asked again after a false.
bool passes_user_planes(const gl_context* ctx, auto cut) {
  const gl_transform_attrib& transform = ctx->Transform;
  for (int p = 0; p < MAX_CLIP_PLANES; ++p) {
    if (transform.ClipEnabled[p] && !cut(user_plane{load_float4(transform.ClipEquation[p])})) {
      return false;
    }
  }
  return true;
}

bool passes_view_planes(auto cut) {
  return std::all_of(std::begin(VIEW_PLANES), std::end(VIEW_PLANES), cut);
}

bool gl_userclip_line(gl_context* ctx, GLuint* va, GLuint* vb) {
  return passes_user_planes(ctx, [&](user_plane plane) { return cut_line(ctx, plane, va, vb); });
}

bool gl_viewclip_line(gl_context* ctx, GLuint* va, GLuint* vb) {
  return passes_view_planes([&](view_plane plane) { return cut_line(ctx, plane, va, vb); });
}

GLuint gl_userclip_polygon(gl_context* ctx, GLuint n, GLuint list[VB_SIZE]) {
  passes_user_planes(ctx,
                     [&](user_plane plane) { return (n = cut_polygon(ctx, plane, n, list)) > 0; });
  return n;
}

GLuint gl_viewclip_polygon(gl_context* ctx, GLuint n, GLuint list[VB_SIZE]) {
  passes_view_planes([&](view_plane plane) { return (n = cut_polygon(ctx, plane, n, list)) > 0; });
  return n;
}

// The user planes cut in eye space, and leave their vertices without clip coordinates.
void project_new_vertices(gl_context* ctx) {
  vertex_buffer& vb = *ctx->VB;
  const matrix_columns projection(ctx->ProjectionMatrix);
  for (GLuint slot = VB_BATCH; slot < vb.NextClipSlot; ++slot) {
    store_float4(vb.ClipCoord[slot], projection * load_float4(vb.EyeCoord[slot]));
  }
}

// Ends near the largest float overflow on the way.
bool new_vertices_are_finite(const vertex_buffer& vb) {
  return std::all_of(vb.ClipCoord + VB_BATCH, vb.ClipCoord + vb.NextClipSlot,
                     [](const GLfloat* clip) { return is_finite(load_float4(clip)); });
}

void map_clipped_vertices(gl_context* ctx, GLuint start, GLuint end) {
  vertex_buffer& vb = *ctx->VB;
  const window_mapping mapping(ctx->Viewport);
  for (GLuint slot = start; slot < end; ++slot) {
    store_float3(vb.WinCoord[slot], mapping.of_clipped_vertex(load_float4(vb.ClipCoord[slot])));
  }
  if (ctx->Driver.SetupVertices && start < end) ctx->Driver.SetupVertices(ctx, start, end);
}

}  // namespace

bool clip_line(gl_context* ctx, GLuint* va, GLuint* vb) {
  ctx->VB->NextClipSlot = VB_BATCH;
  if (ctx->Transform.AnyClip) {
    if (!gl_userclip_line(ctx, va, vb)) return false;
    project_new_vertices(ctx);
  }
  if (!gl_viewclip_line(ctx, va, vb) || !new_vertices_are_finite(*ctx->VB)) return false;
  map_clipped_vertices(ctx, *va, *va + 1);
  map_clipped_vertices(ctx, *vb, *vb + 1);
  return true;
}

GLuint clip_polygon(gl_context* ctx, GLuint n, GLuint list[VB_SIZE]) {
  ctx->VB->NextClipSlot = VB_BATCH;
  if (ctx->Transform.AnyClip) {
    n = gl_userclip_polygon(ctx, n, list);
    if (n == 0) return 0;
    project_new_vertices(ctx);
  }
  n = gl_viewclip_polygon(ctx, n, list);
  if (n == 0 || !new_vertices_are_finite(*ctx->VB)) return 0;
  map_clipped_vertices(ctx, VB_BATCH, ctx->VB->NextClipSlot);
  return n;
}

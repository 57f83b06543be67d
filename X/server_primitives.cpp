/*
 * Turns vertices of the vertex buffer into Xlib drawing requests on the buffer's draw_target. Each
 * function drops primitives whose vertices do not fit fixed point, converts the rest to X
 * coordinates, and picks a graphics context: mono_gc when all vertices share a colour, otherwise
 * one whose foreground is set just before drawing.
 */
#include "X/server_primitives.h"

#include <cmath>

#include "X/pixel_formats.h"
#include "raster/ramps.h"
#include "velk/numbers.h"

namespace {

// X coordinates have 16 bits. For a vertex that fits fixed point.
XPoint x_point(const xvelk_buffer& buffer, GLfloat x, GLfloat y) {
  // Clamping keeps a far vertex on its own side of the window: 40000 becomes 32767, where a plain
  // conversion to short would wrap to -25536.
  const auto narrow = [](GLint value) { return short(clamp_to(value, INT16_MIN, INT16_MAX)); };
  return {narrow(to_int(x)), narrow(x_row(buffer, to_int(y)))};
}

XPoint pixel_under(const gl_context* ctx, GLuint vertex) {
  const GLfloat* window = ctx->VB->WinCoord[vertex];
  return x_point(x_buffer(ctx), window[0], window[1]);
}

// The server fills from a corner's point rightward and downward, so this is the pixel corner
// nearest to the vertex.
XPoint polygon_corner(const gl_context* ctx, GLuint vertex) {
  // For a height of 100, a vertex at y 10 lies between GL rows 9 and 10. floor(9.5) gives 9, and
  // x_row gives 90, the X row whose top edge is at the vertex.
  const GLfloat* window = ctx->VB->WinCoord[vertex];
  return x_point(x_buffer(ctx), window[0] + 0.5f, std::floor(window[1] - 0.5f));
}

bool are_drawable(const gl_context* ctx, auto... vertices) {
  return fit_fixed_point(window_position(*ctx->VB, vertices)...);
}

unsigned long pixel_of(const gl_context* ctx, GLuint vertex) {
  const vertex_buffer& vertices = *ctx->VB;
  if (vertices.SameColor) return x_context(ctx).mono_pixel;
  if (!ctx->Visual->RGBAMode) return vertices.Index[vertex];
  const GLubyte* c = vertices.Color[vertex];
  return xvelk_color_to_pixel(&x_context(ctx), c[0], c[1], c[2], c[3]);
}

GC with_color_of(const gl_context* ctx, GLuint vertex, GC gc) {
  XSetForeground(x_buffer(ctx).display, gc, pixel_of(ctx, vertex));
  return gc;
}

GC solid_gc(const gl_context* ctx, GLuint vertex) {
  const xvelk_buffer& buffer = x_buffer(ctx);
  return ctx->VB->SameColor ? buffer.mono_gc : with_color_of(ctx, vertex, buffer.pixel_gc);
}

}  // namespace

void pixmap_points(gl_context* ctx, GLuint first, GLuint last) {
  const xvelk_buffer& buffer = x_buffer(ctx);
  XPoint batch[VB_SIZE];
  int count = 0;
  for (GLuint i = first; i <= last; ++i) {
    if (ctx->VB->ClipCode[i] || !are_drawable(ctx, i)) continue;
    const XPoint point = pixel_under(ctx, i);
    // One request has one foreground, so only points of a shared colour can be batched. The others
    // are drawn one by one, each after its own XSetForeground.
    if (ctx->VB->SameColor) {
      batch[count++] = point;
    } else {
      XDrawPoint(buffer.display, buffer.draw_target, solid_gc(ctx, i), point.x, point.y);
    }
  }
  if (count) {
    XDrawPoints(buffer.display, buffer.draw_target, buffer.mono_gc, batch, count, CoordModeOrigin);
  }
}

void setup_line_gc(gl_context* ctx) {
  constexpr GLint THIN = 0;  // one pixel wide, by the server's fastest method
  // Rounds to the nearest width: 2.5 becomes 3, while 1.4 becomes 1 and so takes the THIN path.
  const GLint width = truncate_to<int16_t>(ctx->Line.Width + 0.5f);
  const xvelk_buffer& buffer = x_buffer(ctx);
  // Both contexts need the width, since solid_gc picks between them only when a line is drawn.
  for (GC gc : {buffer.mono_gc, buffer.pixel_gc}) {
    XSetLineAttributes(buffer.display, gc, width > 1 ? width : THIN, LineSolid, CapButt, JoinBevel);
  }
}

void flat_pixmap_line(gl_context* ctx, GLuint va, GLuint vb, GLuint pv) {
  // Must come before pixel_under, whose conversion to integers relies on this check.
  if (!are_drawable(ctx, va, vb)) return;
  const xvelk_buffer& buffer = x_buffer(ctx);
  const XPoint a = pixel_under(ctx, va), b = pixel_under(ctx, vb);
  XDrawLine(buffer.display, buffer.draw_target, solid_gc(ctx, pv), a.x, a.y, b.x, b.y);
}

void flat_pixmap_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  if (!are_drawable(ctx, va, vb, vc)) return;
  const xvelk_buffer& buffer = x_buffer(ctx);
  // Nothing keeps the foreground of stipple_gc equal to mono_pixel, so it is set here even when
  // all vertices share a colour.
  const GC gc =
      ctx->Polygon.StippleFlag ? with_color_of(ctx, pv, buffer.stipple_gc) : solid_gc(ctx, pv);
  XPoint corners[] = {polygon_corner(ctx, va), polygon_corner(ctx, vb), polygon_corner(ctx, vc)};
  XFillPolygon(buffer.display, buffer.draw_target, gc, corners, 3, Convex, CoordModeOrigin);
}

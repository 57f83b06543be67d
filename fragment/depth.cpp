/*
 * Tests fragments against a plane of 16-bit depths, and reads, allocates and clears that plane.
 * gl_set_depth_functions puts the tests for the current state into the driver table: specialised
 * ones for GL_LESS and GL_GREATER with depth writing on, else generic ones that consult the state
 * at each call. Both kinds rest on depth_test, which cuts the positions into runs of the plane,
 * and on test_depths, which compares, clears the mask bytes of failing fragments and, if asked,
 * stores the depths that pass.
 */
#include "fragment/depth.h"

#include "fragment/comparison.h"
#include "fragment/plane.h"
#include "velk/numbers.h"

namespace {

// Returns how many fragments pass.
template <bool Writes>
GLuint test_depths(GLuint n, const GLushort z[], GLushort* __restrict stored,
                   GLubyte* __restrict mask, auto passes) {
  GLushort passed = 0;  // as narrow as the depths, so that it takes no more vector lanes
  for (GLuint i = 0; i < n; ++i) {
    const GLushort incoming = z[i], old = stored[i];
    // A mask byte is 1 or 0, so the result serves as the new mask byte and as the amount to count.
    // Under GL_LESS, 100 against a stored 200 passes and replaces it, while 200 against 200 fails.
    const GLubyte pass = mask[i] & passes(incoming, old);
    // A failing fragment writes the old depth back, which spares the loop a conditional store.
    if constexpr (Writes) stored[i] = pass ? incoming : old;
    mask[i] = pass;
    passed += pass;
  }
  return passed;
}

// Without a depth buffer every fragment passes.
template <bool Writes>
GLuint depth_test(gl_context* ctx, auto at, const GLushort z[], GLubyte mask[], auto passes) {
  GLushort* plane = ctx->Buffer->DepthBuffer.get();
  if (!plane) return at.n;
  GLuint passed = 0;
  for_each_plane_run(
      *ctx->Buffer, at, mask, [&](GLuint first, GLuint count, std::ptrdiff_t offset) {
        // The fragments' own arrays are indexed by first, while offset locates the run in the
        // plane.
        passed += test_depths<Writes>(count, z + first, plane + offset, mask + first, passes);
      });
  return passed;
}

GLuint generic_depth_test(gl_context* ctx, auto at, const GLushort z[], GLubyte mask[],
                          const char* problem) {
  // Nothing could fail and nothing would be stored. With depth writing on, GL_ALWAYS still has to
  // run, because it replaces the stored depths.
  if (ctx->Depth.Func == GL_ALWAYS && !ctx->Depth.Mask) return at.n;
  GLuint passed = 0;
  const bool known = with_comparison(ctx->Depth.Func, [&](auto passes) {
    passed = ctx->Depth.Mask ? depth_test<true>(ctx, at, z, mask, passes)
                             : depth_test<false>(ctx, at, z, mask, passes);
  });
  if (!known) gl_problem(ctx, problem);
  return passed;
}

GLuint gl_depth_test_span_generic(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                                  GLubyte mask[]) {
  return generic_depth_test(ctx, row_positions{n, x, y}, z, mask,
                            "Bad depth func in gl_depth_test_span_generic");
}

void gl_depth_test_pixels_generic(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                                  const GLushort z[], GLubyte mask[]) {
  generic_depth_test(ctx, scattered_positions{n, x, y}, z, mask,
                     "Bad depth func in gl_depth_test_pixels_generic");
}

// Stores depths without looking at Depth.Mask, so it may be installed only while that is set.
template <class Passes>
GLuint writing_span_test(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                         GLubyte mask[]) {
  return depth_test<true>(ctx, row_positions{n, x, y}, z, mask, Passes{});
}

template <class Passes>
void writing_pixels_test(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                         const GLushort z[], GLubyte mask[]) {
  depth_test<true>(ctx, scattered_positions{n, x, y}, z, mask, Passes{});
}

constexpr auto gl_depth_test_span_less = writing_span_test<std::less<>>;
constexpr auto gl_depth_test_span_greater = writing_span_test<std::greater<>>;
constexpr auto gl_depth_test_pixels_less = writing_pixels_test<std::less<>>;
constexpr auto gl_depth_test_pixels_greater = writing_pixels_test<std::greater<>>;

template <class T>
void read_depths(const gl_framebuffer& buffer, GLuint n, GLint x, GLint y, T depth[],
                 auto convert) {
  if (buffer.DepthBuffer) {
    read_plane_row(buffer, buffer.DepthBuffer.get(), n, x, y, depth, convert);
  } else {
    // Without a depth buffer the whole row reads as zeros.
    std::fill_n(depth, n, T{0});
  }
}

void gl_read_depth_span_float(gl_context* ctx, GLuint n, GLint x, GLint y, GLfloat depth[]) {
  read_depths(*ctx->Buffer, n, x, y, depth, [](GLushort z) { return normalized(z); });
}

void gl_read_depth_span_int(gl_context* ctx, GLuint n, GLint x, GLint y, GLushort depth[]) {
  read_depths(*ctx->Buffer, n, x, y, depth, std::identity{});
}

void gl_alloc_depth_buffer(gl_context* ctx) {
  if (reallocate_plane(*ctx->Buffer, ctx->Buffer->DepthBuffer)) return;
  // With no plane to test against, drawing goes on with the depth test switched off.
  ctx->Depth.Test = false;
  gl_error(ctx, GL_OUT_OF_MEMORY, "Couldn't allocate depth buffer");
}

}  // namespace

void gl_ClearDepth(gl_context* ctx, GLdouble depth) {
  if (refused_inside_begin_end(ctx, "glClearDepth")) return;
  // Kept as a fraction from 0 to 1; gl_clear_depth_buffer converts it to a 16-bit depth when it
  // fills the plane.
  ctx->Depth.Clear = static_cast<GLfloat>(clamp01(depth));
}

void gl_DepthFunc(gl_context* ctx, GLenum func) {
  if (refused_inside_begin_end(ctx, "glDepthFunc")) return;
  if (!is_comparison(func)) return gl_error(ctx, GL_INVALID_ENUM, "glDepth.Func");
  ctx->Depth.Func = func;
  // Func and Mask decide which routines gl_set_depth_functions installs, so a change to either is
  // flagged in NewState.
  ctx->NewState |= NEW_RASTEROPS;
}

void gl_DepthMask(gl_context* ctx, GLboolean flag) {
  if (refused_inside_begin_end(ctx, "glDepthMask")) return;
  ctx->Depth.Mask = flag != GL_FALSE;
  ctx->NewState |= NEW_RASTEROPS;
}

// Has to run again after Func or Mask changes: a GL_LESS routine left in place would go on storing
// depths with the mask off.
void gl_set_depth_functions(gl_context* ctx) {
  gl_driver_table& driver = ctx->Driver;
  driver.AllocDepthBuffer = gl_alloc_depth_buffer;
  driver.ReadDepthSpanFloat = gl_read_depth_span_float;
  driver.ReadDepthSpanInt = gl_read_depth_span_int;
  if (ctx->Depth.Mask && ctx->Depth.Func == GL_LESS) {
    driver.DepthTestSpan = gl_depth_test_span_less;
    driver.DepthTestPixels = gl_depth_test_pixels_less;
  } else if (ctx->Depth.Mask && ctx->Depth.Func == GL_GREATER) {
    driver.DepthTestSpan = gl_depth_test_span_greater;
    driver.DepthTestPixels = gl_depth_test_pixels_greater;
  } else {
    driver.DepthTestSpan = gl_depth_test_span_generic;
    driver.DepthTestPixels = gl_depth_test_pixels_generic;
  }
}

void gl_clear_depth_buffer(gl_context* ctx) {
  GLushort* plane = ctx->Buffer->DepthBuffer.get();
  // Depth.Mask holds back clears as well as the writes of the depth test, so a clear with it off
  // leaves the plane as it was.
  if (!ctx->Visual->DepthBits || !plane || !ctx->Depth.Mask) return;
  fill_plane(ctx, plane, unit_to<GLushort>(ctx->Depth.Clear));
}

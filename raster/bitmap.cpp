/*
 * Draws the set bits of a bitmap as fragments at the current raster position and then moves that
 * position. gl_Bitmap takes an unpacked image and serves every render mode, while gl_direct_bitmap
 * reads client memory and serves GL_RENDER alone. Both go through draw_bitmap, which offers the
 * work to the driver first and otherwise fills the pixel buffer. The position moves last, because
 * drawing and feedback read it.
 */
#include "raster/bitmap.h"

#include <cassert>

#include "image/pixels/layout.h"
#include "image/pixels/rectangle.h"
#include "raster/feedback.h"
#include "raster/fragments.h"
#include "raster/ramps.h"
#include "velk/upcalls.h"

namespace {

struct placed_bitmap {
  GLint x, y;  // of the lower left pixel
  GLsizei width, height;
  const gl_pixelstore_attrib* packing;
  const GLubyte* bits;
};

// One fragment serves the whole bitmap, since only x and y differ between its pixels. The texture
// coordinates are divided by q unless q is 0: (2, 4, 0, 2) becomes (1, 2, 0, 1).
fragment raster_fragment(const gl_current_attrib& current) {
  fragment f;
  f.z = raster_depth(current);
  f.color = truncated_color_bytes(current.RasterColor);
  f.index = current.RasterIndex;
  f.coords = load_float4(current.RasterMultiTexCoord[0]);
  if (f.coords[3] != 0) f.coords /= f.coords[3];
  return f;
}

template <paint Paint, bool Textured>
void append_set_bits(gl_context* ctx, const placed_bitmap& bitmap) {
  const fragment f = raster_fragment(ctx->Current);
  begin_painting<Paint>(ctx, f);

  const pixel_box box =
      intersection(box_at(bitmap.x, bitmap.y, bitmap.width, bitmap.height), clip_box(*ctx->Buffer));
  // The leftmost pixel is bit 7, or bit 0 with LsbFirst. Column 10 lies in byte 1, where 10 & 7 is
  // 2: that picks bit 2 ^ 7 = 5, or bit 2 with LsbFirst.
  const GLint flip = bitmap.packing->LsbFirst ? 0 : 7;

  for (GLint y = box.Ymin; y <= box.Ymax; ++y) {
    const GLubyte* row =
        gl_pixel_addr_in_image(bitmap.packing, bitmap.bits, bitmap.width, bitmap.height,
                               GL_COLOR_INDEX, GL_BITMAP, 0, y - bitmap.y, 0);
    if (!row) break;
    for (GLint x = box.Xmin; x <= box.Xmax; ++x) {
      const GLint column = x - bitmap.x;
      if (row[column >> 3] >> ((column & 7) ^ flip) & 1) {
        append_fragment<Paint, Textured>(ctx, x, y, f);
      }
    }
    flush_if_crowded(ctx);
  }
  gl_flush_pb(ctx);
}

void bitmap_to_pixel_buffer(gl_context* ctx, const placed_bitmap& bitmap) {
  if (!bitmap.bits) return;
  // Comes first, so that the choice below and the clip box rest on validated state.
  gl_validate_state(ctx);
  if (!ctx->Visual->RGBAMode) {
    append_set_bits<paint::mono_index, false>(ctx, bitmap);
  } else if (ctx->Texture.Enabled) {
    append_set_bits<paint::mono_color, true>(ctx, bitmap);
  } else {
    append_set_bits<paint::mono_color, false>(ctx, bitmap);
  }
}

void draw_bitmap(gl_context* ctx, GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig,
                 const gl_pixelstore_attrib* packing, const GLubyte* bits) {
  const GLfloat left = ctx->Current.RasterPos[0] - xorig,
                bottom = ctx->Current.RasterPos[1] - yorig;
  // An infinite or NaN position has no pixel to convert to. Only the drawing is skipped; the
  // callers still move the raster position.
  if (!std::isfinite(left) || !std::isfinite(bottom)) return;
  const GLint x = to_int(left), y = to_int(bottom);
  if (ctx->Driver.Bitmap && ctx->Driver.Bitmap(ctx, x, y, width, height, packing, bits)) return;
  bitmap_to_pixel_buffer(ctx, {x, y, width, height, packing, bits});
}

void move_raster_position(gl_context* ctx, GLfloat xmove, GLfloat ymove) {
  ctx->Current.RasterPos[0] += xmove;
  ctx->Current.RasterPos[1] += ymove;
}

}  // namespace

void gl_Bitmap(gl_context* ctx, GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig,
               GLfloat xmove, GLfloat ymove, gl_image* bitmap) {
  if (width < 0 || height < 0) return gl_error(ctx, GL_INVALID_VALUE, "glBitmap");
  if (refused_inside_begin_end(ctx, "glBitmap")) return;
  if (!bitmap) return gl_error(ctx, GL_OUT_OF_MEMORY, "glBitmap");
  // Without a valid raster position the call has no effect: nothing is drawn and the position
  // stays.
  if (!ctx->Current.RasterPosValid) return;
  assert(bitmap->Type == GL_BITMAP);
  assert(bitmap->Format == GL_COLOR_INDEX);

  if (ctx->RenderMode == GL_RENDER) {
    draw_bitmap(ctx, width, height, xorig, yorig, &tight_packing, bitmap->Data.get());
  } else if (ctx->RenderMode == GL_FEEDBACK) {
    bitmap_to_feedback(ctx);
  }
  // Selection mode comes here too, and this is all that it does.
  move_raster_position(ctx, xmove, ymove);
}

// Inside glBegin and glEnd the answer is false so that gl_Bitmap raises the error, and outside
// GL_RENDER so that it handles the mode. An invalid raster position gives true, since there is
// nothing left to do.
bool gl_direct_bitmap(gl_context* ctx, GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig,
                      GLfloat xmove, GLfloat ymove, const GLubyte* bitmap) {
  if (inside_begin_end(ctx)) return false;
  if (!ctx->Current.RasterPosValid) return true;
  if (ctx->RenderMode != GL_RENDER) return false;
  draw_bitmap(ctx, width, height, xorig, yorig, &ctx->Unpack, bitmap);
  move_raster_position(ctx, xmove, ymove);
  return true;
}

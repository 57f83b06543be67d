// The entry points that take an image from client memory. They unpack it first, so that a display
// list records the pixels and not the pointer.
#include "image/texture/images.h"
#include "core/api/call.h"
#include "image/pixels/draw_direct.h"
#include "image/pixels/stipple.h"
#include "image/pixels/unpack.h"
#include "image/texture/color_table.h"
#include "raster/bitmap.h"

namespace {

// Calls a slot whose last argument is the image, then frees that unless a display list took it.
template <auto Slot>
void lend(gl_context* ctx, owned<gl_image> image, auto... arguments) {
  (ctx->API.*Slot)(ctx, arguments..., image.get());
  // A positive count means that something still refers to the image, so release() gives up
  // ownership without freeing it. At a count of 0 the image is freed when this function returns.
  // The slot must raise the count before it returns if it keeps the pointer. A null image reaches
  // the slot as null and needs no freeing.
  if (image && image->RefCount > 0) static_cast<void>(image.release());
}

// While a list is being compiled the direct path is closed, because the caller may change or free
// its memory before the list is run.
bool may_draw_from_client_memory(const gl_context* ctx) {
  return ctx->DirectContext && !ctx->CompileFlag;
}

}  // namespace

void glBitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove,
              GLfloat ymove, const GLubyte* bitmap) {
  gl_context* ctx = current_context();
  if (!ctx) return;
  // The test comes first, so the direct function is not tried during compilation. When it returns
  // false, the call goes on to the general path as if nothing had been tried.
  if (may_draw_from_client_memory(ctx) &&
      gl_direct_bitmap(ctx, width, height, xorig, yorig, xmove, ymove, bitmap)) {
    return;
  }
  // The image stands second here but reaches the slot last, after the sizes, the origin and the
  // move.
  lend<&api::Bitmap>(ctx, gl_unpack_bitmap(ctx, width, height, bitmap), width, height, xorig, yorig,
                     xmove, ymove);
}

void glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels) {
  gl_context* ctx = current_context();
  if (!ctx) return;
  // The direct function reads client memory itself and therefore needs the unpack settings; the
  // general path below has them applied through the context.
  if (may_draw_from_client_memory(ctx) &&
      gl_direct_DrawPixels(ctx, &ctx->Unpack, width, height, format, type, pixels)) {
    return;
  }
  // The slot gets nothing but the image: size, format and type are used up in unpacking, so they
  // must be recoverable from it.
  lend<&api::DrawPixels>(ctx, gl_unpack_image(ctx, width, height, format, type, pixels));
}

void glPolygonStipple(const GLubyte* mask) {
  gl_context* ctx = current_context();
  // The context is looked up first, so a missing one is reported even when the mask is null. A
  // null mask leaves the current stipple as it is.
  if (!ctx || !mask) return;
  // A stipple is 32 by 32 bits, which 32 words hold exactly. The array lives on the stack, so the
  // slot must copy it if it is to last.
  GLuint pattern[32];
  gl_unpack_polygon_stipple(ctx, mask, pattern);
  ctx->API.PolygonStipple(ctx, pattern);
}

// ---- Colour tables ----

void glColorTableEXT(GLenum target, GLenum internal_format, GLsizei width, GLenum format,
                     GLenum type, const void* table) {
  if (gl_context* ctx = current_context()) {
    // Width, format and type serve only the unpacking. The slot learns the target and the internal
    // format and takes the rest from the image.
    lend<&api::ColorTable>(ctx, gl_unpack_color_table(ctx, target, width, format, type, table),
                           target, internal_format);
  }
}

void glColorSubTableEXT(GLenum target, GLsizei start, GLsizei count, GLenum format, GLenum type,
                        const void* entries) {
  if (gl_context* ctx = current_context()) {
    // The count goes into the image as its width, while start goes to the slot, since it says
    // where the entries belong and not how to read them.
    lend<&api::ColorSubTable>(ctx, gl_unpack_color_table(ctx, target, count, format, type, entries),
                              target, start);
  }
}

// ---- Texture levels ----

void glTexImage1D(GLenum target, GLint level, GLint internal_format, GLsizei width, GLint border,
                  GLenum format, GLenum type, const void* pixels) {
  if (gl_context* ctx = current_context()) {
    // The leading 1 is the number of dimensions, and the unused sizes are 1 so that their product
    // is still the number of texels.
    auto image = gl_unpack_teximage(
        ctx, {1, target, level, internal_format, {width, 1, 1}, border, format, type}, pixels);
    // The move hands ownership to lend, which decides whether to free the image. The local is
    // empty afterwards and must not be used again.
    lend<&api::TexImage1D>(ctx, std::move(image), target, level, internal_format, width, border,
                           format, type);
  }
}

void glTexImage2D(GLenum target, GLint level, GLint internal_format, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const void* pixels) {
  if (gl_context* ctx = current_context()) {
    auto image = gl_unpack_teximage(
        ctx, {2, target, level, internal_format, {width, height, 1}, border, format, type}, pixels);
    lend<&api::TexImage2D>(ctx, std::move(image), target, level, internal_format, width, height,
                           border, format, type);
  }
}

void glTexImage3D(GLenum target, GLint level, GLint internal_format, GLsizei width, GLsizei height,
                  GLsizei depth, GLint border, GLenum format, GLenum type, const void* pixels) {
  if (gl_context* ctx = current_context()) {
    auto image = gl_unpack_teximage(
        ctx, {3, target, level, internal_format, {width, height, depth}, border, format, type},
        pixels);
    lend<&api::TexImage3DEXT>(ctx, std::move(image), target, level, internal_format, width, height,
                              depth, border, format, type);
  }
}

void glTexSubImage1D(GLenum target, GLint level, GLint xoffset, GLsizei width, GLenum format,
                     GLenum type, const void* pixels) {
  if (gl_context* ctx = current_context()) {
    // A row is unpacked as an image of height 1, so one and two dimensions share an unpacker.
    lend<&api::TexSubImage1D>(ctx, gl_unpack_texsubimage(ctx, width, 1, format, type, pixels),
                              target, level, xoffset, width, format, type);
  }
}

void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width,
                     GLsizei height, GLenum format, GLenum type, const void* pixels) {
  if (gl_context* ctx = current_context()) {
    // The offsets are not given to the unpacker: they place the texels in the texture and have no
    // bearing on how client memory is read.
    lend<&api::TexSubImage2D>(ctx, gl_unpack_texsubimage(ctx, width, height, format, type, pixels),
                              target, level, xoffset, yoffset, width, height, format, type);
  }
}

void glTexSubImage3D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset,
                     GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type,
                     const void* pixels) {
  if (gl_context* ctx = current_context()) {
    // Volumes have an unpacker of their own, which takes the depth as well. The slot has an EXT
    // suffix, although this is the core name.
    lend<&api::TexSubImage3DEXT>(
        ctx, gl_unpack_texsubimage3D(ctx, width, height, depth, format, type, pixels), target,
        level, xoffset, yoffset, zoffset, width, height, depth, format, type);
  }
}

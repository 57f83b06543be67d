/*
 * Loads the palettes of colour-index textures and answers queries about them. Loading takes two
 * steps: gl_unpack_color_table copies the client's memory into an image, then gl_ColorTable checks
 * that image and stores it as a single row of entries. The palette is either the shared one in the
 * context or that of a bound texture. A proxy passes the same checks, but only its description
 * changes.
 */
#include "image/texture/color_table.h"

#include "image/pixels/layout.h"
#include "image/pixels/unpack.h"
#include "image/texture/convert.h"
#include "image/texture/level.h"
#include "image/texture/targets.h"

namespace {

// Any texture format but a colour index; GL_NONE otherwise.
GLenum palette_base_format(GLenum internal_format) {
  const GLenum base = base_format_of_internal(internal_format);
  return base == GL_COLOR_INDEX ? GL_NONE : base;
}

bool is_palette_size(GLsizei width) {
  return is_power_of_two_size(width) && width <= MAX_COLOR_TABLE_SIZE;
}

argument_fault check_table_pixels(const gl_image& table, GLenum base_format) {
  // ErrorFlag does not tell a bad format from a bad type. The format is therefore tested first,
  // and as the caller has already checked the width, a flag that is still unexplained is blamed on
  // the type.
  if (gl_components_in_format(table.Format) < 0) return {GL_INVALID_ENUM, "format"};
  if (table.ErrorFlag || table.Type == GL_BITMAP) return {GL_INVALID_ENUM, "type"};
  if (!can_store_rows(table, base_format)) return {GL_INVALID_ENUM, "format"};
  return {};
}

// That of a bound texture or the shared one. Null for other targets, the proxies included.
gl_palette* palette_of(gl_context* ctx, GLenum target) {
  if (target == GL_SHARED_TEXTURE_PALETTE_EXT) return &ctx->Texture.Palette;
  gl_texture_object* texture = bound_texture(ctx, target);
  return texture ? &texture->Palette : nullptr;
}

// Keeps the size and both formats in step. The entries are left alone, which is all that a proxy
// needs.
void describe(gl_palette& palette, GLint size, GLenum internal_format) {
  palette.Size = size;
  palette.IntFormat = internal_format;
  palette.Format = palette_base_format(internal_format);
}

}  // namespace

owned<gl_image> gl_unpack_color_table(gl_context* ctx, GLenum target, GLsizei width, GLenum format,
                                      GLenum type, const void* pixels) {
  // The error image keeps the refused width, so gl_ColorTable can find it there and report it.
  if (!is_palette_size(width)) return make_error_image(width, 1, 1, format, type);
  return gl_unpack_image(ctx, width, 1, format, type, palette_of(ctx, target) ? pixels : nullptr);
}

// The samplers read a palette anew for every span, so nothing becomes stale here.
void gl_ColorTable(gl_context* ctx, GLenum target, GLenum internal_format, gl_image* table) {
  if (refused_inside_begin_end(ctx, "glColorTable")) return;
  const GLenum base_format = palette_base_format(internal_format);
  if (base_format == GL_NONE) return gl_error(ctx, GL_INVALID_ENUM, "glColorTable(internalFormat)");
  gl_texture_object* proxy = proxy_texture(ctx, target);
  // The proxy must be looked up first, since palette_of gives null for it and the command would be
  // refused.
  gl_palette* palette = proxy ? &proxy->Palette : palette_of(ctx, target);
  if (!palette) return gl_error(ctx, GL_INVALID_ENUM, "glColorTableEXT(target)");
  if (!table) return gl_error(ctx, GL_OUT_OF_MEMORY, "glColorTableEXT");
  // Also bounds the row that is written to Entries further down, so it has to come before
  // store_row.
  if (!is_palette_size(table->Width)) {
    // A proxy shows the refusal in its state too: its size becomes 0.
    if (proxy) describe(*palette, 0, GL_NONE);
    return gl_error(ctx, GL_INVALID_VALUE, "glColorTableEXT(width)");
  }
  if (refused_for(ctx, "glColorTableEXT", check_table_pixels(*table, base_format))) return;

  if (proxy) return describe(*palette, table->Width, internal_format);
  // A null client pointer gives an image without Data. Returning before describe leaves the old
  // palette whole, instead of giving old entries a new size and format.
  if (!table->Data) return;
  describe(*palette, table->Width, internal_format);
  // Scale, bias and the colour maps are off for palettes. Indices in the table still pass the
  // index-to-colour maps if they have to be converted.
  store_row(ctx, *table, 0, pixel_transfer::off, base_format, palette->Entries);
  if (ctx->Driver.ColorTable) ctx->Driver.ColorTable(ctx, bound_texture(ctx, target));
}

void gl_ColorSubTable(gl_context* ctx, GLenum, GLsizei, gl_image*) {
  gl_problem(ctx, "glColorSubTableEXT not implemented");
}

void gl_GetColorTable(gl_context* ctx, GLenum target, GLenum, GLenum, void*) {
  if (refused_inside_begin_end(ctx, "glGetColorTableEXT")) return;
  if (!palette_of(ctx, target)) return gl_error(ctx, GL_INVALID_ENUM, "glGetColorTableEXT(target)");
  gl_problem(ctx, "glGetColorTableEXT not implemented!");
}

void gl_GetColorTableParameteriv(gl_context* ctx, GLenum target, GLenum pname, GLint* params) {
  if (refused_inside_begin_end(ctx, "glGetColorTableParameter")) return;
  const gl_palette* palette = palette_of(ctx, target);
  if (!palette) return gl_error(ctx, GL_INVALID_ENUM, "glGetColorTableParameter(target)");
  switch (pname) {
    // This is the internal format as the application gave it, not the base format derived from it.
    // After an error `params` is left unwritten.
    case GL_COLOR_TABLE_FORMAT_EXT: *params = GLint(palette->IntFormat); break;
    case GL_COLOR_TABLE_WIDTH_EXT: *params = palette->Size; break;
    case GL_COLOR_TABLE_RED_SIZE_EXT:
    case GL_COLOR_TABLE_GREEN_SIZE_EXT:
    case GL_COLOR_TABLE_BLUE_SIZE_EXT:
    case GL_COLOR_TABLE_ALPHA_SIZE_EXT:
    case GL_COLOR_TABLE_LUMINANCE_SIZE_EXT:
    case GL_COLOR_TABLE_INTENSITY_SIZE_EXT: *params = TEXEL_COMPONENT_BITS; break;
    default: gl_error(ctx, GL_INVALID_ENUM, "glGetColorTableParameter");
  }
}

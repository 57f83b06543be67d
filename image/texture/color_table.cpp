#include "image/texture/color_table.h"

#include <cstring>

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
  return power_of_two_log(width) >= 0 && width <= MAX_COLOR_TABLE_SIZE;
}

argument_fault check_table_pixels(GLenum format, GLenum type) {
  const gl_color_format* color_format = gl_find_color_format(format);
  if (!color_format) return {GL_INVALID_ENUM, "format"};
  const gl_packed_type* packed = gl_find_packed_type(type);
  if (packed ? packed->Fields != color_format->Components : gl_sizeof_type(type) <= 0)
    return {GL_INVALID_ENUM, "type"};
  return {};
}

// That of a bound texture or the shared one. Null for other targets, the proxies included.
gl_palette* palette_of(gl_context* ctx, GLenum target) {
  if (target == GL_SHARED_TEXTURE_PALETTE_EXT) return &ctx->Texture.Palette;
  gl_texture_object* texture = bound_texture(ctx, target);
  return texture ? &texture->Palette : nullptr;
}

void describe(gl_palette& palette, GLint size, GLenum internal_format) {
  palette.Size = size;
  palette.IntFormat = internal_format;
  palette.Format = palette_base_format(internal_format);
}

void store_entries(const gl_context* ctx, const gl_image& table, gl_palette& palette) {
  if (has_bytes_of(table, palette.Format)) {
    std::memcpy(palette.Entries, table.Data.get(), size_t(table.Width) * table.Components);
  } else {
    convert_row(ctx, table, 0, pixel_transfer::off, palette.Format, palette.Entries);
  }
}

}  // namespace

owned<gl_image> gl_unpack_color_table(gl_context* ctx, GLenum target, GLsizei width, GLenum format,
                                      GLenum type, const void* pixels) {
  if (!is_palette_size(width) || check_table_pixels(format, type))
    return make_error_image(width, 1, 1, format, type);
  return gl_unpack_image(ctx, width, 1, format, type, palette_of(ctx, target) ? pixels : nullptr);
}

// The samplers read a palette anew for every span, so nothing becomes stale here.
void gl_ColorTable(gl_context* ctx, GLenum target, GLenum internal_format, gl_image* table) {
  if (refused_inside_begin_end(ctx, "glColorTable")) return;
  if (palette_base_format(internal_format) == GL_NONE)
    return gl_error(ctx, GL_INVALID_ENUM, "glColorTable(internalFormat)");
  gl_texture_object* proxy = proxy_texture(ctx, target);
  gl_palette* palette = proxy ? &proxy->Palette : palette_of(ctx, target);
  if (!palette) return gl_error(ctx, GL_INVALID_ENUM, "glColorTableEXT(target)");
  if (!table) return gl_error(ctx, GL_OUT_OF_MEMORY, "glColorTableEXT");
  if (!is_palette_size(table->Width)) {
    if (proxy) describe(*palette, 0, GL_NONE);
    return gl_error(ctx, GL_INVALID_VALUE, "glColorTableEXT(width)");
  }
  if (refused_for(ctx, "glColorTableEXT", check_table_pixels(table->Format, table->Type))) return;

  if (proxy) return describe(*palette, table->Width, internal_format);
  if (!table->Data) return;
  describe(*palette, table->Width, internal_format);
  store_entries(ctx, *table, *palette);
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

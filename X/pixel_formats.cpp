/*
 * Converts single colours to pixels, for the driver's own drawing colour and for applications that
 * call XVelkDitherColor. Both go through lone_pixel, which turns the context's format number into
 * a format type and encodes one colour at one position.
 */
#include "X/pixel_formats.h"

#include "velk/numbers.h"

namespace {

unsigned long lone_pixel(const xvelk_context& context, xvelk_color color, GLint x, GLint row,
                         const char* bad_format) {
  uint32_t pixel = 0;
  const bool rgba = with_format(context.pixel_format, [&]<class Format>() {
    if constexpr (std::is_same_v<Format, one_bit_format>) {
      // The palette belongs to the buffer, so without one a palette format leaves the pixel at 0.
      pixel = Format(context).undithered_pixel(color);
    } else if (context.xv_buffer || !std::is_base_of_v<palette_format, Format>) {
      pixel = Format(context).pixel(color, x, row);
    }
  });
  // Index mode has no format type to find, so it yields 0 without a complaint.
  if (!rgba && context.pixel_format != PIXFMT_INDEX) gl_problem(nullptr, bad_format);
  return pixel;
}

}  // namespace

unsigned long xvelk_color_to_pixel(const xvelk_context* context, GLubyte r, GLubyte g, GLubyte b,
                                   GLubyte a) {
  // Column 1 of row 0 takes the middle offset of the ordered dither, which rounds to about the
  // nearest level.
  const GLint row = context->pixel_format == PIXFMT_HPCR ? 1 : 0;
  return lone_pixel(*context, {r, g, b, a}, 1, row, "Bad pixel format in xvelk_color_to_pixel");
}

unsigned long XVelkDitherColor(XVelkContext context, GLint x, GLint y, GLfloat red, GLfloat green,
                               GLfloat blue, GLfloat alpha) {
  // No context means no format to encode for, and the answer is 0.
  if (!context) return 0;
  const xvelk_color color = {truncate_color(red), truncate_color(green), truncate_color(blue),
                             truncate_color(alpha)};
  return lone_pixel(*context, color, x, y, "Bad pixel format in XVelkDitherColor");
}

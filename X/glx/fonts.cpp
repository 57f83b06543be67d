// glXUseXFont: the server draws each glyph, and what is read back becomes a glBitmap in a list.
#include <algorithm>
#include <utility>

#include "X/glx/emulation.h"
#include "X/records.h"
#include "image/pixels/layout.h"

namespace {

// XFreeFontInfo without names releases just the structure. XFreeFont would close the font too, and
// that belongs to the application.
struct font_info_freer {
  void operator()(XFontStruct* info) const { XFreeFontInfo(nullptr, info, 1); }
};

// The box runs from lbearing to rbearing and from ascent above the baseline to descent below it.
// With lbearing -1 and rbearing 8 it has 9 columns, so a row takes 2 bytes.
struct glyph : XCharStruct {
  bool in_font;
  char code;

  int columns() const { return rbearing - lbearing; }
  int rows() const { return ascent + descent; }
  bool has_pixels() const { return in_font && columns() > 0 && rows() > 0; }
  int row_bytes() const { return (columns() + 7) / 8; }
  size_t bitmap_bytes() const { return has_pixels() ? size_t(row_bytes()) * rows() : 0; }
};

// A code outside the font borrows max_bounds, but in_font is then false, so only the width counts.
// A font without per_char gives all its glyphs the metrics of max_bounds.
glyph glyph_of(const XFontStruct& font, int64_t code) {
  const bool in_font = code >= font.min_char_or_byte2 && code <= font.max_char_or_byte2;
  const bool own_metrics = in_font && font.per_char;
  return {own_metrics ? font.per_char[code - font.min_char_or_byte2] : font.max_bounds, in_font,
          char(code)};
}

// Glyph by glyph, because the font-wide bounds are only the server's word.
size_t largest_bitmap_bytes(const XFontStruct& font) {
  size_t largest = 0;
  for (int64_t code = font.min_char_or_byte2; code <= font.max_char_or_byte2; ++code) {
    largest = std::max(largest, glyph_of(font, code).bitmap_bytes());
  }
  return largest;
}

// Has the server draw the glyphs of one font.
class glyph_painter {
 public:
  glyph_painter(Display* display, int screen, Font font)
      : display_(display), root_(RootWindow(display, screen)) {
    // X accepts a GC only on drawables of its own depth, so this one is made for the one-bit
    // pixmaps of paint().
    XGCValues values{};
    values.font = font;
    gc_ = make_gc(display, root_, 1, GCFont, values);
  }
  ~glyph_painter() {
    if (gc_) XFreeGC(display_, gc_);
  }
  glyph_painter(const glyph_painter&) = delete;
  glyph_painter& operator=(const glyph_painter&) = delete;

  // One bit deep and a whole number of bytes wide. Null when the server has no room for it.
  owned_image paint(const glyph& shape) const {
    if (!gc_) return nullptr;
    const int width = 8 * shape.row_bytes(), height = shape.rows();
    // A pixmap that the server cannot make is reported as an X error, which by default ends the
    // program.
    const x_error_trap trap(display_);
    const Pixmap pixmap = XCreatePixmap(display_, root_, width, height, 1);
    // A new pixmap has undefined contents, so it is cleared before the glyph is drawn.
    XSetForeground(display_, gc_, 0);
    XFillRectangle(display_, pixmap, gc_, 0, 0, width, height);
    XSetForeground(display_, gc_, 1);
    // This start puts the leftmost column of the box at x 0 and its top row at y 0. With lbearing
    // -1 and ascent 10, the origin is drawn at (1, 10).
    XDrawString(display_, pixmap, gc_, -shape.lbearing, shape.ascent, &shape.code, 1);
    owned_image image(XGetImage(display_, pixmap, 0, 0, width, height, 1, XYPixmap));
    XFreePixmap(display_, pixmap);
    // Errors arrive late. The sync brings in the one from XFreePixmap while the trap is still
    // there to catch it.
    if (!image) XSync(display_, False);  // the freeing has failed too
    return image;
  }

 private:
  Display* display_;
  Window root_;
  GC gc_;
};

// Bottom row first, with the leftmost pixel of each byte in its top bit.
[[nodiscard]] bool render_glyph_bits(const glyph_painter& painter, const glyph& shape,
                                     GLubyte* bitmap) {
  const owned_image image = painter.paint(shape);
  if (!image) return false;
  for (int y = shape.rows() - 1; y >= 0; --y) {
    for (int x = 0; x < shape.columns(); x += 8) {
      GLubyte bits = 0;
      // x + i may pass the last column but not the image, which is whole bytes wide: 9 columns are
      // read as 0 to 15 of 16.
      for (int i = 0; i < 8; ++i) bits = bits << 1 | (XGetPixel(image.get(), x + i, y) != 0);
      *bitmap++ = bits;
    }
  }
  return true;
}

void compile_glyph(const glyph_painter& painter, const glyph& shape, GLubyte* scratch) {
  if (shape.has_pixels() && render_glyph_bits(painter, shape, scratch)) {
    // The origin is counted from the lower left corner of the bitmap. With lbearing -1 and descent
    // 3 it is (1, 2), so the bitmap starts one pixel left of the raster position and two below it.
    glBitmap(shape.columns(), shape.rows(), GLfloat(-shape.lbearing), GLfloat(shape.descent - 1),
             shape.width, 0, scratch);
  } else {
    // Even a glyph that is missing, blank or failed moves the raster position, so that the text
    // after it keeps its place.
    glBitmap(0, 0, 0, 0, shape.width, 0, nullptr);
  }
}

}  // namespace

void Fake_glXUseXFont(Font font, int first, int count, int list_base) {
  const xvelk_context* context = XVelkGetCurrentContext();
  gl_context* ctx = gl_get_current_context();
  if (!context || !ctx || !context->xv_visual->display) return;
  // Each glyph needs a glNewList of its own, which OpenGL allows neither inside another list nor
  // between glBegin and glEnd.
  if (ctx->CompileListHead || inside_begin_end(ctx)) {
    return gl_error(ctx, GL_INVALID_OPERATION, "glXUseXFont");
  }

  const xvelk_visual& visual = *context->xv_visual;
  const std::unique_ptr<XFontStruct, font_info_freer> info(XQueryFont(visual.display, font));
  if (!info) return gl_error(ctx, GL_INVALID_VALUE, "Couldn't get font structure information");
  const auto scratch = make_array<GLubyte>(largest_bitmap_bytes(*info));
  if (!scratch) return gl_error(ctx, GL_OUT_OF_MEMORY, "Couldn't allocate bitmap in glXUseXFont()");

  const glyph_painter painter(visual.display, visual.visinfo.screen, info->fid);
  // The rows in scratch have no padding, so the caller's unpack settings would make glBitmap
  // misread them. They are put back after the loop.
  const gl_pixelstore_attrib callers_unpack = std::exchange(ctx->Unpack, tight_packing);
  // The 64-bit index keeps first + i from overflowing. A count of 0 or less compiles nothing.
  for (int64_t i = 0; i < count; ++i) {
    glNewList(GLuint(list_base + i), GL_COMPILE);
    if (!ctx->CompileListHead) continue;  // refused: the glyph would be drawn at once
    compile_glyph(painter, glyph_of(*info, first + i), scratch.get());
    glEndList();
  }
  ctx->Unpack = callers_unpack;
}

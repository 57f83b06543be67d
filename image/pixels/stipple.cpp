/*
 * Converts the 32 by 32 polygon stipple between a client bitmap, laid out by the pack or unpack
 * state, and one 32-bit word per row. Both directions find a row with row_address and place its
 * bytes with shift_in_row, so they stay each other's inverse.
 */
#include "image/pixels/stipple.h"

#include "image/pixels/layout.h"

namespace {

constexpr GLint SIDE = 32;
constexpr int ROW_BYTES = SIDE / 8;

auto* row_address(const gl_pixelstore_attrib& packing, auto* client, GLint row) {
  return gl_pixel_addr_in_image(&packing, client, SIDE, SIDE, GL_COLOR_INDEX, GL_BITMAP, 0, row, 0);
}

// Where a byte of a client row lies in the row's word: the first one at the top.
constexpr int shift_in_row(int byte) { return 8 * (ROW_BYTES - 1 - byte); }

}  // namespace

void gl_unpack_polygon_stipple(const gl_context* ctx, const GLubyte* client, GLuint pattern[32]) {
  for (GLint row = 0; row < SIDE; ++row) {
    const GLubyte* from = row_address(ctx->Unpack, client, row);
    if (!from) return;
    GLubyte bytes[ROW_BYTES];
    // A copy, because the flip below works in place and client memory is read-only here.
    copy_array(bytes, from);
    if (ctx->Unpack.LsbFirst) gl_flip_bytes(bytes, ROW_BYTES);
    pattern[row] = 0;
    // Shifts make the result independent of the machine's byte order: bytes 80 00 00 01 in
    // hexadecimal give 0x80000001.
    for (int i = 0; i < ROW_BYTES; ++i) pattern[row] |= GLuint{bytes[i]} << shift_in_row(i);
  }
}

void gl_pack_polygon_stipple(const gl_context* ctx, const GLuint pattern[32], GLubyte* client) {
  for (GLint row = 0; row < SIDE; ++row) {
    GLubyte* to = row_address(ctx->Pack, client, row);
    if (!to) return;
    for (int i = 0; i < ROW_BYTES; ++i) to[i] = GLubyte(pattern[row] >> shift_in_row(i));
    if (ctx->Pack.LsbFirst) gl_flip_bytes(to, ROW_BYTES);
  }
}

/*
 * Applies pixel transfer in place to rows of colours, indexes, stencil values and depths, using
 * the state in ctx->Pixel. The gl_transfer functions fix the order: arithmetic comes first, and
 * then the map, if its flag is set, sees the result. Indexes that are to become colours take
 * another way, through gl_shift_and_offset_ci and one of the gl_map_ci_to functions. Index
 * look-ups mask with the map size less one, so they depend on sizes being powers of two.
 */
#include "image/pixels/transfer.h"

#include "velk/numbers.h"

namespace {

using color_map = gl_pixel_map<GLfloat>;

// The transfer state of one of red, green, blue and alpha.
struct channel_state {
  GLfloat scale, bias;
  // References into the context's maps, which are too big to copy for each row.
  const color_map& from_color;
  const color_map& from_index;
};

std::array<channel_state, 4> channel_states(const gl_context* ctx) {
  const gl_pixel_attrib& pixel = ctx->Pixel;
  // The order red, green, blue, alpha must match the planes, the bytes of a pixel and the first
  // subscript of MapItoRGBA8, as the loops use one number for them all.
  return {{{pixel.RedScale, pixel.RedBias, pixel.MapRtoR, pixel.MapItoR},
           {pixel.GreenScale, pixel.GreenBias, pixel.MapGtoG, pixel.MapItoG},
           {pixel.BlueScale, pixel.BlueBias, pixel.MapBtoB, pixel.MapItoB},
           {pixel.AlphaScale, pixel.AlphaBias, pixel.MapAtoA, pixel.MapItoA}}};
}

// In double precision, so that the result is rounded once.
void scale_and_bias(GLdouble scale, GLdouble bias, GLuint n, GLfloat values[]) {
  // The clamp follows the bias: 0.5 with scale 3 and bias -1 gives 0.5, where clamping the product
  // first would give 0.
  for (GLuint i = 0; i < n; ++i) values[i] = GLfloat(clamp01(values[i] * scale + bias));
}

template <class Index>
void shift_and_offset(const gl_pixel_attrib& pixel, GLuint n, Index values[]) {
  if (!shifts_or_offsets_indexes(pixel)) return;
  constexpr GLint INDEX_BITS = 32;
  // Shift counts must stay below the 64 bits of the operand. At 32 either way nothing of the index
  // is left in the low 32 bits, so a larger shift would give the same result. Clamping first also
  // makes the negation below free of overflow.
  const GLint shift = clamp_to(pixel.IndexShift, -INDEX_BITS, INDEX_BITS);
  const GLint left = std::max(shift, 0), right = std::max(-shift, 0);
  // Unsigned, so that a negative offset wraps: 5 with offset -1 gives 4 once the sum is cut to the
  // width of Index.
  const auto offset = GLuint(pixel.IndexOffset);
  // At least one of the two shifts is 0. With a shift of -2 and an offset of 3, 20 becomes 5 and
  // then 8.
  for (GLuint i = 0; i < n; ++i) values[i] = Index((uint64_t{values[i]} << left >> right) + offset);
}

template <class Entry, class Index, class Result>
void look_up(const gl_pixel_map<Entry>& map, GLuint n, const Index index[], Result results[]) {
  // An index beyond the map wraps round: with 4 entries the mask is 3, and index 6 selects entry
  // 2.
  const GLuint mask = map.Size - 1;
  // `index` and `results` may be the same array, since each entry is read before it is written.
  for (GLuint i = 0; i < n; ++i) results[i] = Result(map.Entries[index[i] & mask]);
}

template <class Index>
void look_up_rgba(const gl_context* ctx, GLuint n, const Index index[], GLubyte rgba[][4]) {
  const auto channels = channel_states(ctx);
  GLuint mask[4];
  // The four maps may differ in size, so each channel has its own mask. The sizes are those of the
  // float maps, which the byte copies share.
  for (int c = 0; c < 4; ++c) mask[c] = channels[c].from_index.Size - 1;
  for (GLuint i = 0; i < n; ++i) {
    const GLuint value = index[i];
    for (int c = 0; c < 4; ++c) rgba[i][c] = ctx->Pixel.MapItoRGBA8[c][value & mask[c]];
  }
}

void gl_scale_and_bias_color(const gl_context* ctx, GLuint n, GLfloat red[], GLfloat green[],
                             GLfloat blue[], GLfloat alpha[]) {
  const auto channels = channel_states(ctx);
  GLfloat* const planes[] = {red, green, blue, alpha};
  for (int c = 0; c < 4; ++c) scale_and_bias(channels[c].scale, channels[c].bias, n, planes[c]);
}

void gl_scale_and_bias_rgba(const gl_context* ctx, GLuint n, GLubyte rgba[][4]) {
  const auto channels = channel_states(ctx);
  for (int c = 0; c < 4; ++c) {
    // The bias is meant for colours in [0, 1], hence the factor 255. With scale 2 and bias -0.5,
    // byte 100 becomes 200 - 127.5 = 72.5 before the conversion to a byte.
    const GLdouble scale = channels[c].scale, bias = channels[c].bias * 255.0f;
    for (GLuint i = 0; i < n; ++i) rgba[i][c] = clamp_to_byte(scale * rgba[i][c] + bias);
  }
}

// A component outside [0, 1] selects the nearer end of its map.
void gl_map_color(const gl_context* ctx, GLuint n, GLfloat red[], GLfloat green[], GLfloat blue[],
                  GLfloat alpha[]) {
  const auto channels = channel_states(ctx);
  GLfloat* const planes[] = {red, green, blue, alpha};
  for (int c = 0; c < 4; ++c) {
    const color_map& map = channels[c].from_color;
    const GLdouble last = map.Size - 1;
    // With 5 entries, 0.5 selects entry 2. The clamp is needed because components arrive unclamped
    // when no scale or bias has been applied.
    for (GLuint i = 0; i < n; ++i) planes[c][i] = map.Entries[to_int(clamp01(planes[c][i]) * last)];
  }
}

void gl_map_rgba(const gl_context* ctx, GLuint n, GLubyte rgba[][4]) {
  const auto channels = channel_states(ctx);
  for (int c = 0; c < 4; ++c) {
    const color_map& map = channels[c].from_color;
    const GLuint last = map.Size - 1;
    for (GLuint i = 0; i < n; ++i) {
      // The division rounds down: with 5 entries, byte 128 gives 512 / 255 = 2, and only byte 255
      // reaches the last entry.
      rgba[i][c] = truncate_color(map.Entries[rgba[i][c] * last / 255]);
    }
  }
}

void gl_shift_and_offset_stencil(const gl_context* ctx, GLuint n, GLubyte stencil[]) {
  shift_and_offset(ctx->Pixel, n, stencil);
}

void gl_map_ci(const gl_context* ctx, GLuint n, GLuint index[]) {
  look_up(ctx->Pixel.MapItoI, n, index, index);
}

void gl_map_stencil(const gl_context* ctx, GLuint n, GLubyte stencil[]) {
  look_up(ctx->Pixel.MapStoS, n, stencil, stencil);
}

}  // namespace

void gl_transfer_colors(const gl_context* ctx, GLuint n, gl_color_planes& colors) {
  auto& [red, green, blue, alpha] = colors;
  if (ctx->Pixel.ScaleOrBiasRGBA) gl_scale_and_bias_color(ctx, n, red, green, blue, alpha);
  if (ctx->Pixel.MapColorFlag) gl_map_color(ctx, n, red, green, blue, alpha);
}

void gl_transfer_rgba(const gl_context* ctx, GLuint n, GLubyte rgba[][4]) {
  if (ctx->Pixel.ScaleOrBiasRGBA) gl_scale_and_bias_rgba(ctx, n, rgba);
  if (ctx->Pixel.MapColorFlag) gl_map_rgba(ctx, n, rgba);
}

void gl_transfer_stencil(const gl_context* ctx, GLuint n, GLubyte stencil[]) {
  // The same shift and offset serve stencil values and colour indexes; the sum is cut to 8 bits.
  gl_shift_and_offset_stencil(ctx, n, stencil);
  if (ctx->Pixel.MapStencilFlag) gl_map_stencil(ctx, n, stencil);
}

void gl_transfer_depths(const gl_context* ctx, GLuint n, GLfloat depth[]) {
  const gl_pixel_attrib& pixel = ctx->Pixel;
  // Depths have no map. With nothing to apply they pass through untouched, without a clamp.
  if (transfers_depths(pixel)) scale_and_bias(pixel.DepthScale, pixel.DepthBias, n, depth);
}

void gl_transfer_indexes(const gl_context* ctx, GLuint n, GLuint index[]) {
  gl_shift_and_offset_ci(ctx, n, index);
  if (ctx->Pixel.MapColorFlag) gl_map_ci(ctx, n, index);
}

void gl_shift_and_offset_ci(const gl_context* ctx, GLuint n, GLuint index[]) {
  shift_and_offset(ctx->Pixel, n, index);
}

void gl_map_ci_to_rgba(const gl_context* ctx, GLuint n, const GLuint index[], GLubyte rgba[][4]) {
  look_up_rgba(ctx, n, index, rgba);
}

void gl_map_ci8_to_rgba(const gl_context* ctx, GLuint n, const GLubyte index[], GLubyte rgba[][4]) {
  look_up_rgba(ctx, n, index, rgba);
}

void gl_map_ci_to_color(const gl_context* ctx, GLuint n, const GLuint index[], GLfloat red[],
                        GLfloat green[], GLfloat blue[], GLfloat alpha[]) {
  const auto channels = channel_states(ctx);
  GLfloat* const planes[] = {red, green, blue, alpha};
  // Does not ask MapColorFlag, since an index has no colour without these maps.
  for (int c = 0; c < 4; ++c) look_up(channels[c].from_index, n, index, planes[c]);
}

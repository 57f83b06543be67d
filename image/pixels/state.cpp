/*
 * Sets and queries the pixel store, transfer, zoom and map state of the context. Each entry point
 * first refuses calls between glBegin and glEnd, and checks names and values before it stores
 * anything, so a refused call leaves the state as it was. Two things are derived from other state
 * and must be renewed along with it: the ScaleOrBiasRGBA flag, and the byte copies of the
 * index-to-colour maps. The pixel transfer code relies on both, and on the map sizes enforced
 * here.
 */
#include "image/pixels/state.h"

#include <bit>

#include "velk/numbers.h"

namespace {

// ---- Pixel store ----

void set_count(gl_context* ctx, GLint& field, GLint param) {
  // Zero passes: as a row length it means that rows are as long as the image is wide.
  if (param < 0) return gl_error(ctx, GL_INVALID_VALUE, "glPixelStore(param)");
  field = param;
}

void set_alignment(gl_context* ctx, gl_pixelstore_attrib& packing, GLint param, const char* where) {
  if (param != 1 && param != 2 && param != 4 && param != 8) {
    return gl_error(ctx, GL_INVALID_VALUE, where);
  }
  packing.Alignment = param;
}

// ---- Pixel transfer ----

bool scales_or_biases_colors(const gl_pixel_attrib& pixel) {
  // Exact comparisons, since only a scale of 1 and a bias of 0 leave colours unchanged. A NaN
  // differs from both and so counts as a change. Depth scale and bias are not part of this flag.
  return pixel.RedScale != 1 || pixel.GreenScale != 1 || pixel.BlueScale != 1 ||
         pixel.AlphaScale != 1 || pixel.RedBias != 0 || pixel.GreenBias != 0 ||
         pixel.BlueBias != 0 || pixel.AlphaBias != 0;
}

// ---- Pixel maps ----

// Calls `action` with the map of that name. False, without a call, when there is none.
bool with_pixel_map(gl_pixel_attrib& pixel, GLenum name, auto action) {
  // The maps do not share one entry type, so `action` must accept any of them. set_entry and
  // queried_entry choose their overload by that type.
  switch (name) {
    case GL_PIXEL_MAP_I_TO_I: action(pixel.MapItoI); return true;
    case GL_PIXEL_MAP_S_TO_S: action(pixel.MapStoS); return true;
    case GL_PIXEL_MAP_I_TO_R: action(pixel.MapItoR); return true;
    case GL_PIXEL_MAP_I_TO_G: action(pixel.MapItoG); return true;
    case GL_PIXEL_MAP_I_TO_B: action(pixel.MapItoB); return true;
    case GL_PIXEL_MAP_I_TO_A: action(pixel.MapItoA); return true;
    case GL_PIXEL_MAP_R_TO_R: action(pixel.MapRtoR); return true;
    case GL_PIXEL_MAP_G_TO_G: action(pixel.MapGtoG); return true;
    case GL_PIXEL_MAP_B_TO_B: action(pixel.MapBtoB); return true;
    case GL_PIXEL_MAP_A_TO_A: action(pixel.MapAtoA); return true;
    default: return false;
  }
}

bool maps_indexes_to_colors(GLenum map) {
  // Relies on the four names being consecutive, in the order red, green, blue, alpha.
  return map >= GL_PIXEL_MAP_I_TO_R && map <= GL_PIXEL_MAP_I_TO_A;
}

// A name that is no map is refused later, and only when its size could be that of one.
bool is_valid_map_size(GLenum map, GLsizei size) {
  if (size < 0 || size > MAX_PIXEL_MAP_TABLE) return false;
  // This range also takes in GL_PIXEL_MAP_S_TO_S, so a stencil map needs a power of two as well.
  const bool from_index = map >= GL_PIXEL_MAP_I_TO_I && map <= GL_PIXEL_MAP_I_TO_A;
  const bool from_color = map >= GL_PIXEL_MAP_R_TO_R && map <= GL_PIXEL_MAP_A_TO_A;
  // Look-ups mask an index with size - 1.
  if (from_index) return std::has_single_bit(GLuint(size));
  // A colour map may have any size but 0, as its look-ups scale by size - 1. An index map of size
  // 0 has already failed above, because 0 has no bit set.
  return !from_color || size > 0;
}

// The type of the entry decides: an index may be any integer, a colour is limited to [0, 1].
void set_entry(GLint& index, GLfloat value) { index = to_int(value); }
// Clamping here means that colours looked up later need no clamp before they are packed.
void set_entry(GLfloat& color, GLfloat value) { color = clamp01(value); }

// An index comes back as its plain number, also when floats are asked for: 7 gives 7.0.
template <class T>
T queried_entry(GLint index) {
  return static_cast<T>(index);
}

// A colour lies in [0, 1], so a plain cast to an integer type would leave only 0 and 1. unit_to
// converts it for the type asked for.
template <class T>
T queried_entry(GLfloat color) {
  return unit_to<T>(color);
}

template <class T>
void get_pixel_map(gl_context* ctx, GLenum name, T* values) {
  if (refused_inside_begin_end(ctx, "glGetPixelMapfv")) return;
  // Writes as many values as the map has entries, so the client's array must have room for the
  // current size, at most MAX_PIXEL_MAP_TABLE. An unknown name writes nothing.
  const bool known = with_pixel_map(ctx->Pixel, name, [&](const auto& map) {
    for (GLint i = 0; i < map.Size; ++i) values[i] = queried_entry<T>(map.Entries[i]);
  });
  if (!known) gl_error(ctx, GL_INVALID_ENUM, "glGetPixelMapfv");
}

}  // namespace

void gl_PixelStorei(gl_context* ctx, GLenum pname, GLint param) {
  if (refused_inside_begin_end(ctx, "glPixelStore")) return;
  gl_pixelstore_attrib& pack = ctx->Pack;
  gl_pixelstore_attrib& unpack = ctx->Unpack;
  switch (pname) {
    // For the two flags of each direction, any value but 0 means true; they cannot fail.
    case GL_PACK_SWAP_BYTES: pack.SwapBytes = param != 0; break;
    case GL_PACK_LSB_FIRST: pack.LsbFirst = param != 0; break;
    case GL_PACK_ROW_LENGTH: set_count(ctx, pack.RowLength, param); break;
    case GL_PACK_SKIP_ROWS: set_count(ctx, pack.SkipRows, param); break;
    case GL_PACK_SKIP_PIXELS: set_count(ctx, pack.SkipPixels, param); break;
    case GL_PACK_ALIGNMENT: set_alignment(ctx, pack, param, "glPixelStore(param)"); break;
    case GL_UNPACK_SWAP_BYTES: unpack.SwapBytes = param != 0; break;
    case GL_UNPACK_LSB_FIRST: unpack.LsbFirst = param != 0; break;
    case GL_UNPACK_ROW_LENGTH: set_count(ctx, unpack.RowLength, param); break;
    case GL_UNPACK_SKIP_ROWS: set_count(ctx, unpack.SkipRows, param); break;
    case GL_UNPACK_SKIP_PIXELS: set_count(ctx, unpack.SkipPixels, param); break;
    case GL_UNPACK_ALIGNMENT: set_alignment(ctx, unpack, param, "glPixelStore"); break;
    default: gl_error(ctx, GL_INVALID_ENUM, "glPixelStore");
  }
}

void gl_PixelTransferf(gl_context* ctx, GLenum pname, GLfloat param) {
  if (refused_inside_begin_end(ctx, "glPixelTransfer")) return;
  gl_pixel_attrib& pixel = ctx->Pixel;
  switch (pname) {
    // This flag also switches the index-to-index map, in gl_transfer_indexes. Stencil values have
    // their own flag.
    case GL_MAP_COLOR: pixel.MapColorFlag = param != 0; break;
    case GL_MAP_STENCIL: pixel.MapStencilFlag = param != 0; break;
    // Kept as given, negative for a shift to the right. The limit on its size is applied when
    // indexes are shifted.
    case GL_INDEX_SHIFT: pixel.IndexShift = to_int(param); break;
    case GL_INDEX_OFFSET: pixel.IndexOffset = to_int(param); break;
    case GL_RED_SCALE: pixel.RedScale = param; break;
    case GL_RED_BIAS: pixel.RedBias = param; break;
    case GL_GREEN_SCALE: pixel.GreenScale = param; break;
    case GL_GREEN_BIAS: pixel.GreenBias = param; break;
    case GL_BLUE_SCALE: pixel.BlueScale = param; break;
    case GL_BLUE_BIAS: pixel.BlueBias = param; break;
    case GL_ALPHA_SCALE: pixel.AlphaScale = param; break;
    case GL_ALPHA_BIAS: pixel.AlphaBias = param; break;
    case GL_DEPTH_SCALE: pixel.DepthScale = param; break;
    case GL_DEPTH_BIAS: pixel.DepthBias = param; break;
    default: return gl_error(ctx, GL_INVALID_ENUM, "glPixelTransfer(pname)");
  }
  // Transfer code tests this flag before it looks at the scales and biases, so a RedScale of 2
  // would have no effect if it were stale. An unknown name has returned by now, with nothing
  // changed.
  pixel.ScaleOrBiasRGBA = scales_or_biases_colors(pixel);
}

void gl_PixelZoom(gl_context* ctx, GLfloat xfactor, GLfloat yfactor) {
  if (refused_inside_begin_end(ctx, "glPixelZoom")) return;
  // Zero and negative factors are stored too. As soon as either factor differs from 1, rectangles
  // take the zoomed path.
  ctx->Pixel.ZoomX = xfactor;
  ctx->Pixel.ZoomY = yfactor;
}

void gl_PixelMapfv(gl_context* ctx, GLenum map, GLsizei size, const GLfloat* values) {
  if (refused_inside_begin_end(ctx, "glPixelMapfv")) return;
  // The size is judged before the name, so a negative size gives GL_INVALID_VALUE even for an
  // unknown map. A size of 3 is refused for GL_PIXEL_MAP_I_TO_R but accepted for
  // GL_PIXEL_MAP_R_TO_R.
  if (!is_valid_map_size(map, size)) {
    return gl_error(ctx, GL_INVALID_VALUE, "glPixelMapfv(mapsize)");
  }

  const bool known = with_pixel_map(ctx->Pixel, map, [&](auto& table) {
    // Entries beyond the new size keep their old values; look-ups stay below Size and do not reach
    // them.
    table.Size = size;
    for (GLint i = 0; i < size; ++i) set_entry(table.Entries[i], values[i]);
  });
  if (!known) return gl_error(ctx, GL_INVALID_ENUM, "glPixelMapfv(map)");

  if (maps_indexes_to_colors(map)) {
    // The byte copy spares index-to-RGBA look-ups a conversion for each pixel. It has no size of
    // its own and shares that of the float map, so the two must change together.
    // GL_PIXEL_MAP_I_TO_B, for instance, fills channel 2.
    GLubyte* bytes = ctx->Pixel.MapItoRGBA8[map - GL_PIXEL_MAP_I_TO_R];
    for (GLint i = 0; i < size; ++i) bytes[i] = truncate_color(values[i]);
  }
}

void gl_GetPixelMapfv(gl_context* ctx, GLenum map, GLfloat* values) {
  get_pixel_map(ctx, map, values);
}

void gl_GetPixelMapuiv(gl_context* ctx, GLenum map, GLuint* values) {
  get_pixel_map(ctx, map, values);
}

void gl_GetPixelMapusv(gl_context* ctx, GLenum map, GLushort* values) {
  get_pixel_map(ctx, map, values);
}

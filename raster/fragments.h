// How points, lines and bitmaps fill the pixel buffer. Each leaves fewer than PB_FLUSH_THRESHOLD
// fragments waiting, so the next finds room for MAX_WIDTH more.
#pragma once

#include "fragment/pixel_buffer.h"
#include "velk/box.h"
#include "velk/float4.h"

// Where fragments get their colour. A batch is all mono or not at all.
enum class paint { mono_color, mono_index, color, index };

struct fragment {
  GLushort z = 0;
  color_bytes color{};
  GLuint index = 0;
  float4 coords = float4{};  // s, t and r, already divided by q
};

inline void flush_if_crowded(gl_context* ctx) {
  if (ctx->PB->Count >= PB_FLUSH_THRESHOLD) [[unlikely]] {
    gl_flush_pb(ctx);
  }
}

// Flushes what cannot share a batch with the fragments to come. Only the mono paints read `first`.
template <paint Paint>
void begin_painting(gl_context* ctx, const fragment& first) {
  pixel_buffer& pb = *ctx->PB;
  if constexpr (Paint == paint::mono_color) {
    if (!pb.MonoFlag || std::to_array(pb.MonoColor) != first.color) gl_flush_pb(ctx);
    store_color(pb.MonoColor, first.color);
  } else if constexpr (Paint == paint::mono_index) {
    if (!pb.MonoFlag || pb.MonoIndex != first.index) gl_flush_pb(ctx);
    pb.MonoIndex = first.index;
  } else {
    // Front and back faces may be drawn in different polygon modes within one glBegin.
    if (pb.MonoFlag) gl_flush_pb(ctx);
  }
  pb.MonoFlag = Paint == paint::mono_color || Paint == paint::mono_index;
}

// A fragment with the colour and index of a vertex.
inline fragment painted_like(const vertex_buffer& vertices, GLuint v) {
  return fragment{.color = std::to_array(vertices.Color[v]), .index = vertices.Index[v]};
}

// Stores what the paint needs.
template <paint Paint, bool Textured>
inline void store_fragment(pixel_buffer& pb, size_t at, GLint x, GLint y, const fragment& f) {
  pb.X[at] = x;
  pb.Y[at] = y;
  pb.Z[at] = f.z;
  if constexpr (Paint == paint::color) store_color(pb.Rgba[at], f.color);
  if constexpr (Paint == paint::index) pb.Index[at] = f.index;
  if constexpr (Textured) {
    pb.TexS[at] = f.coords[0];
    pb.TexT[at] = f.coords[1];
    pb.TexR[at] = f.coords[2];
  }
}

// Any number may be appended: a full buffer is flushed.
template <paint Paint, bool Textured>
inline void append_fragment(gl_context* ctx, GLint x, GLint y, const fragment& f) {
  pixel_buffer& pb = *ctx->PB;
  if (pb.Count == PB_SIZE) [[unlikely]] {
    gl_flush_pb(ctx);
  }
  store_fragment<Paint, Textured>(pb, pb.Count++, x, y, f);
}

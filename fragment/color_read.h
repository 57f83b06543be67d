// Reading the colour buffer that was selected last, with its software alpha plane.
#pragma once

#include "fragment/positions.h"
#include "velk/context.h"

// A row above, below or to the right of the window reads as zeros. In any other row, the entries
// outside the window are left as they were.
void gl_read_rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte rgba[][4]);
void gl_read_index_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLuint index[]);

// The colours that fragments are about to be combined with. Every entry gets a value, so that the
// loops which follow need not skip the masked-off ones.
void read_destination(gl_context* ctx, scattered_positions at, GLubyte dest[][4],
                      const GLubyte mask[]);
void read_destination(gl_context* ctx, scattered_positions at, GLuint dest[], const GLubyte mask[]);

inline void read_destination(gl_context* ctx, row_positions at, GLubyte dest[][4], const GLubyte*) {
  gl_read_rgba_span(ctx, at.n, at.x, at.y, dest);
}

inline void read_destination(gl_context* ctx, row_positions at, GLuint dest[], const GLubyte*) {
  gl_read_index_span(ctx, at.n, at.x, at.y, dest);
}

// colors[i] = combine(i, colors[i], destination), with a colour or an index as one 32-bit word.
template <class Positions, class Color>
void combine_with_destination(gl_context* ctx, Positions at, Color colors[], const GLubyte mask[],
                              auto combine) {
  Color dest[Positions::CAPACITY];
  read_destination(ctx, at, dest, mask);
  with_wide_registers(at.n, [=, n = at.n, old = &dest[0]] {
    for (GLuint i = 0; i < n; ++i) {
      store<GLuint>(&colors[i], combine(i, load<GLuint>(&colors[i]), load<GLuint>(&old[i])));
    }
  });
}

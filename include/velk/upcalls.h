// Includes point one way: core, geometry, raster, image, fragment. These are the few calls that go
// back up, under the name of the folder that defines them. Those of errors.h go to the core too.
#pragma once

#include "velk/context.h"

// ---- core ----

// Derives all that the pipeline reads from the state marked in NewState, and chooses the
// rasterizers and vertex writers. Needs a bound framebuffer.
void gl_update_state(gl_context* ctx);

inline void gl_validate_state(gl_context* ctx) {
  if (ctx->NewState) gl_update_state(ctx);
}

// Asks the driver for the size of its drawable and, if that is new, reallocates the planes.
void gl_ResizeBuffersVELK(gl_context* ctx);

// ---- geometry ----

// Appends one float to the feedback buffer.
void gl_feedback_token(gl_context* ctx, GLfloat value);

// Appends as much of a vertex as the feedback type asks for. z and the colour lie in [0, 1].
void gl_feedback_vertex(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z, GLfloat w,
                        const GLfloat color[4], GLfloat index, const GLfloat texcoord[4]);

// Notes a selection hit at a window depth in [0, 1].
void gl_update_hitflag(gl_context* ctx, GLfloat z);

// Brings ModelViewMatrixType and ModelViewInv up to date.
void gl_analyze_modelview_matrix(gl_context* ctx);

// The row vector `in` times the matrix. With ModelViewInv it carries a plane into eye space.
VELK_EXPORT void gl_transform_vector(GLfloat out[4], const GLfloat in[4], const GLfloat m[16]);

// ---- image ----

// Samples the unit's texture and combines it into rgba, for at most PB_SIZE fragments. lambda may
// be null when the texture's two filters are the same.
void gl_texture_pixels(gl_context* ctx, GLuint unit, GLuint n, const GLfloat s[], const GLfloat t[],
                       const GLfloat u[], const GLfloat lambda[], GLubyte rgba[][4]);

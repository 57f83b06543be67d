// The lighting equation, for runs of vertices that share a material.
#pragma once

#include "velk/context.h"

// `side` is FRONT_SIDE or BACK_SIDE. The lights' derived values must be up to date, but only the
// fast form relies on those of the material.
void gl_shade_rgba(gl_context* ctx, GLuint side, GLuint n, const GLfloat eye[][4],
                   const GLfloat normal[][3], GLubyte rgba[][4]);

// Keeps the highlight apart, to be added after texturing.
void gl_shade_rgba_spec(gl_context* ctx, GLuint side, GLuint n, const GLfloat eye[][4],
                        const GLfloat normal[][3], GLubyte rgba[][4], GLubyte specular[][4]);

// Only under Light.FastPath. It rounds differently from gl_shade_rgba.
void gl_shade_rgba_fast(gl_context* ctx, GLuint side, GLuint n, const GLfloat normal[][3],
                        GLubyte rgba[][4]);

void gl_shade_ci(gl_context* ctx, GLuint side, GLuint n, const GLfloat eye[][4],
                 const GLfloat normal[][3], GLuint index[]);

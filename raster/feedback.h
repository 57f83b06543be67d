// What takes the place of the rasterizers in feedback and selection mode.
#pragma once

#include "velk/context.h"

void points_to_feedback(gl_context* ctx, GLuint first, GLuint last);
void line_to_feedback(gl_context* ctx, GLuint va, GLuint vb, GLuint pv);
void feedback_mode_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
void bitmap_to_feedback(gl_context* ctx);

void points_to_selection(gl_context* ctx, GLuint first, GLuint last);
void line_to_selection(gl_context* ctx, GLuint va, GLuint vb, GLuint pv);
void select_mode_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);

// Triangles and thin flat lines stored straight into the back image, for when nothing but the
// GL_LESS depth test stands in their way. They carry no alpha.
#pragma once

#include "X/records.h"

// Null for a pixel format that has none.
gl_triangle_func image_triangle_func(const xvelk_context& context, bool flat, bool depth_test);
gl_line_func image_line_func(const xvelk_context& context, bool depth_test);

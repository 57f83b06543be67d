// The polygon stipple in client memory.
#pragma once

#include "velk/context.h"

// With a null `client`, neither reads or writes anything.
void gl_unpack_polygon_stipple(const gl_context* ctx, const GLubyte* client, GLuint pattern[32]);
void gl_pack_polygon_stipple(const gl_context* ctx, const GLuint pattern[32], GLubyte* client);

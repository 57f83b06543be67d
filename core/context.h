// The life cycle of visuals, contexts and framebuffers: what a driver calls. Constructors return
// null when they refuse their arguments or run out of memory; destructors ignore null.
#pragma once

#include "velk/context.h"

// `software_alpha` has the core keep the alpha planes. Stereo is refused, and so are more than 16
// depth, 8 stencil or 16 accumulation bits.
gl_visual* gl_create_visual(bool rgba_mode, bool software_alpha, bool double_buffer, bool stereo,
                            GLint depth_bits, GLint stencil_bits, GLint accum_bits,
                            GLint index_bits, GLint red_bits, GLint green_bits, GLint blue_bits,
                            GLint alpha_bits);
void gl_destroy_visual(gl_visual* visual);

// The driver must store Driver.UpdateState before it makes the context current. `share` may be
// null.
gl_context* gl_create_context(const gl_visual* visual, gl_context* share, void* driver_ctx,
                              bool direct);
void gl_destroy_context(gl_context* ctx);

// Its planes appear with the first gl_ResizeBuffersVELK.
gl_framebuffer* gl_create_framebuffer(const gl_visual* visual);
void gl_destroy_framebuffer(gl_framebuffer* buffer);

// Either may be null. With both, validates the state and tells the driver the context's draw buffer
// and clear value, so the driver's own record must already lead to its drawable.
void gl_make_current(gl_context* ctx, gl_framebuffer* buffer);

// After binding: a context that has no viewport yet gets that, and its scissor box, from the size
// of the drawable.
void gl_set_first_viewport(gl_context* ctx, GLsizei width, GLsizei height);

/*
 * Creates and destroys contexts and ties them to buffers. A context in the list points at its
 * buffer through xv_buffer, and `current` remembers the one last bound here. Making a pair current
 * checks that they fit, sets up the palette and then binds, so a refusal leaves the earlier
 * binding in place. When a buffer goes away, unbind_buffer walks the list and clears each pointer
 * to it.
 */
#include "X/context.h"

#include "X/buffer.h"
#include "X/hooks.h"
#include "X/palette.h"
#include "X/record_list.h"
#include "core/buffers.h"
#include "core/context.h"
#include "velk/upcalls.h"

namespace {

record_list<xvelk_context> contexts;

// Unlike CC, it stays set when an off-screen context becomes current.
xvelk_context* current;

// The row image stands for the buffer's depth, so a buffer can be bound to a context of another
// visual as long as the depths agree.
bool fits(const xvelk_context& context, const xvelk_buffer& buffer) {
  const xvelk_visual& visual = *context.xv_visual;
  return context.pixel_format != PIXFMT_NONE && visual.display &&
         visual.visinfo.depth == buffer.row_image->depth;
}

void bind(xvelk_context& context, xvelk_buffer& buffer) {
  gl_context* ctx = context.gl_ctx;
  // Both pointers are set before the core is called, so that code reached from there already finds
  // the new pair.
  context.xv_buffer = &buffer;
  current = &context;
  gl_make_current(ctx, buffer.gl_buffer);

  if (buffer.made_current) {
    gl_alloc_missing_planes(ctx);
  } else {
    gl_follow_buffer_size(ctx);
  }
  buffer.made_current = true;

  gl_set_first_viewport(ctx, buffer.width, buffer.height);
  // Values derived for an earlier buffer may not suit this one, so everything is marked as changed
  // before the update.
  ctx->NewState = NEW_ALL;
  gl_update_state(ctx);
  reload_mono_pixel(ctx);
}

}  // namespace

XVelkContext XVelkCreateContext(XVelkVisual visual, XVelkContext share) {
  if (!visual) return nullptr;
  auto context = make_record<xvelk_context>();
  if (!context) return nullptr;
  context->gl_ctx =
      gl_create_context(visual->gl_visual, share ? share->gl_ctx : nullptr, context.get(), true);
  // The record isn't listed yet, and its smart pointer frees it on this return.
  if (!context->gl_ctx) return nullptr;
  context->gl_ctx->Driver.UpdateState = xvelk_update_state;
  context->xv_visual = visual;
  context->pixel_format = visual->dithered_pf;
  contexts.add(context.get());
  return context.release();
}

void XVelkDestroyContext(XVelkContext context) {
  // A context that isn't in the list is left alone, so it is neither read nor freed.
  if (!contexts.remove(context)) return;
  if (current == context) current = nullptr;
  gl_destroy_context(context->gl_ctx);
  destroy(context);
}

GLboolean XVelkMakeCurrent(XVelkContext context, XVelkBuffer buffer) {
  if (!context && !buffer) {
    gl_make_current(nullptr, nullptr);
    current = nullptr;
    return GL_TRUE;
  }
  if (!context || !buffer || !fits(*context, *buffer)) return GL_FALSE;
  // Binding the same pair again costs nothing, but it also skips the look at the buffer's size.
  // The test on CC matters because `current` may name a context that the core has since replaced.
  if (CC == context->gl_ctx && context->xv_buffer == buffer) return GL_TRUE;
  // A buffer that was made for colour-index mode has no colours yet.
  if (!setup_palette(*buffer, *context->xv_visual, find_colormap_sharer(*buffer))) return GL_FALSE;
  bind(*context, *buffer);
  return GL_TRUE;
}

XVelkContext XVelkGetCurrentContext() { return current; }

XVelkBuffer XVelkGetCurrentBuffer() { return current ? current->xv_buffer : nullptr; }

void XVelkFlush(XVelkContext context) {
  if (context && context->xv_visual->display) XSync(context->xv_visual->display, False);
}

const char* XVelkGetString(XVelkContext, int name) {
  return name == XVELK_VERSION ? "2.4" : name == XVELK_EXTENSIONS ? "" : nullptr;
}

GLboolean XVelkSetFXmode(GLint) { return GL_FALSE; }

void unbind_buffer(const xvelk_buffer& buffer) {
  contexts.for_each([&](xvelk_context& context) {
    if (context.xv_buffer != &buffer) return;
    // The core lets go first, while the context still has its buffer.
    if (CC == context.gl_ctx) gl_make_current(nullptr, nullptr);
    if (current == &context) current = nullptr;
    context.xv_buffer = nullptr;
  });
}

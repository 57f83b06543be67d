#include "core/attrib.h"

#include <span>

#include "core/clear.h"
#include "core/enable.h"
#include "core/texture_attrib.h"
#include "fragment/color_buffer.h"
#include "geometry/current.h"

namespace {

// ---- Restoring a group that is more than a plain record ----
// The copy may come from a context with another visual, so nothing is switched on that this one
// lacks. The driver is told only while a framebuffer is bound; otherwise gl_make_current tells it.

GLenum buffer_if_present(const gl_context* ctx, GLenum wanted, GLenum otherwise) {
  return color_buffer_side(wanted) == GL_FRONT || ctx->Visual->DoubleBuffer ? wanted : otherwise;
}

void restore_color(gl_context* ctx, const gl_color_attrib& saved) {
  const GLenum old_buffer = ctx->Color.DrawBuffer;
  ctx->Color = saved;
  ctx->Color.DrawBuffer = buffer_if_present(ctx, saved.DrawBuffer, old_buffer);
  ctx->Color.DitherFlag &= !ctx->NoDither;
  if (!ctx->Buffer) return;
  if (ctx->Color.DrawBuffer != old_buffer) gl_select_color_buffer(ctx, ctx->Color.DrawBuffer);
  gl_send_clear_value(ctx);
}

void restore_depth(gl_context* ctx, const gl_depth_attrib& saved) {
  ctx->Depth = saved;
  ctx->Depth.Test &= ctx->Visual->DepthBits > 0;
}

void restore_stencil(gl_context* ctx, const gl_stencil_attrib& saved) {
  ctx->Stencil = saved;
  ctx->Stencil.Enabled &= ctx->Visual->StencilBits > 0;
}

void restore_pixel(gl_context* ctx, const gl_pixel_attrib& saved) {
  const GLenum old_buffer = ctx->Pixel.ReadBuffer;
  ctx->Pixel = saved;
  ctx->Pixel.ReadBuffer = buffer_if_present(ctx, saved.ReadBuffer, old_buffer);
}

void restore_viewport(gl_context* ctx, const gl_viewport_attrib& saved) {
  ctx->Viewport = saved;
  if (!ctx->Buffer) return;
  if (ctx->Driver.Viewport) ctx->Driver.Viewport(ctx, saved.X, saved.Y, saved.Width, saved.Height);
  if (ctx->Driver.DepthRange) ctx->Driver.DepthRange(ctx, saved.Near, saved.Far);
}

// ---- The groups ----

struct attrib_group {
  GLbitfield Bit;
  size_t Size;  // of its copy, rounded up so that the next copy is aligned
  void (*Save)(gl_context* ctx, void* copy);
  void (*Restore)(gl_context* ctx, const void* copy);
};

template <auto Save, auto Restore>
constexpr attrib_group make_group(GLbitfield bit) {
  using Record = std::remove_cvref_t<decltype(Save(nullptr))>;
  static_assert(std::is_trivially_copyable_v<Record>);
  constexpr size_t unit = alignof(std::max_align_t);
  return {
      bit, (sizeof(Record) + unit - 1) / unit * unit,
      [](gl_context* ctx, void* copy) { new (copy) Record(Save(ctx)); },
      [](gl_context* ctx, const void* copy) { Restore(ctx, *static_cast<const Record*>(copy)); }};
}

template <auto Member>
auto& member_of(gl_context* ctx) {
  return ctx->*Member;
}

template <auto Member>
void assign_member(gl_context* ctx, const std::remove_cvref_t<decltype(ctx->*Member)>& saved) {
  ctx->*Member = saved;
}

// A group that is one member of the context.
template <auto Member, auto Restore = assign_member<Member>>
constexpr attrib_group member_group(GLbitfield bit) {
  return make_group<member_of<Member>, Restore>(bit);
}

// In the order of restoring. The colour group comes late, because a driver may validate the state
// when its draw buffer changes.
constexpr attrib_group SERVER_GROUPS[] = {
    member_group<&gl_context::Viewport, restore_viewport>(GL_VIEWPORT_BIT),
    member_group<&gl_context::Transform>(GL_TRANSFORM_BIT),
    make_group<gl_save_texture_group, gl_restore_texture_group>(GL_TEXTURE_BIT),
    member_group<&gl_context::Stencil, restore_stencil>(GL_STENCIL_BUFFER_BIT),
    member_group<&gl_context::Scissor>(GL_SCISSOR_BIT),
    member_group<&gl_context::PolygonStipple>(GL_POLYGON_STIPPLE_BIT),
    member_group<&gl_context::Polygon>(GL_POLYGON_BIT),
    member_group<&gl_context::Point>(GL_POINT_BIT),
    member_group<&gl_context::Pixel, restore_pixel>(GL_PIXEL_MODE_BIT),
    member_group<&gl_context::List>(GL_LIST_BIT),
    member_group<&gl_context::Line>(GL_LINE_BIT),
    member_group<&gl_context::Light>(GL_LIGHTING_BIT),
    member_group<&gl_context::Hint>(GL_HINT_BIT),
    member_group<&gl_context::Fog>(GL_FOG_BIT),
    member_group<&gl_context::Eval>(GL_EVAL_BIT),
    make_group<gl_save_enables, gl_restore_enables>(GL_ENABLE_BIT),
    member_group<&gl_context::Depth, restore_depth>(GL_DEPTH_BUFFER_BIT),
    member_group<&gl_context::Current>(GL_CURRENT_BIT),
    member_group<&gl_context::Color, restore_color>(GL_COLOR_BUFFER_BIT),
    member_group<&gl_context::Accum>(GL_ACCUM_BUFFER_BIT),
};

constexpr attrib_group CLIENT_GROUPS[] = {
    member_group<&gl_context::Array>(GL_CLIENT_VERTEX_ARRAY_BIT),
    member_group<&gl_context::Unpack>(GL_CLIENT_PIXEL_STORE_BIT),
    member_group<&gl_context::Pack>(GL_CLIENT_PIXEL_STORE_BIT),
};

using group_table = std::span<const attrib_group>;

// Calls visit(group, offset of its copy) for the groups in the mask. Returns their total size.
constexpr size_t for_each_copy(group_table groups, GLbitfield mask, auto visit) {
  size_t offset = 0;
  for (const attrib_group& group : groups) {
    if (!(mask & group.Bit)) continue;
    visit(group, offset);
    offset += group.Size;
  }
  return offset;
}

constexpr size_t size_of_copies(group_table groups, GLbitfield mask) {
  return for_each_copy(groups, mask, [](const attrib_group&, size_t) {});
}

void save_groups(gl_context* ctx, group_table groups, GLbitfield mask, GLubyte* copies) {
  for_each_copy(groups, mask, [&](const attrib_group& group, size_t offset) {
    group.Save(ctx, copies + offset);
  });
}

// Writes what save_groups made into ctx: a popped level, or another context's groups when they
// are copied.
void load_groups(gl_context* ctx, group_table groups, GLbitfield mask, const GLubyte* copies) {
  ctx->NewState = NEW_ALL;  // for a driver that validates on the way
  for_each_copy(groups, mask, [&](const attrib_group& group, size_t offset) {
    group.Restore(ctx, copies + offset);
  });
  ctx->NewState = NEW_ALL;
  // Colour commands do not validate, so they cannot wait to learn about colour material.
  gl_set_color_function(ctx);
}

// ---- The stacks ----

void push(gl_context* ctx, std::span<gl_attrib_node> stack, GLuint& depth, group_table groups,
          GLbitfield mask, const char* where) {
  if (refused_inside_begin_end(ctx, where)) return;
  if (depth == stack.size()) return gl_error(ctx, GL_STACK_OVERFLOW, where);
  owned<GLubyte[]> copies = make_array<GLubyte>(size_of_copies(groups, mask));
  if (!copies) return gl_error(ctx, GL_OUT_OF_MEMORY, where);
  save_groups(ctx, groups, mask, copies.get());
  stack[depth++] = {mask, std::move(copies)};
}

void pop(gl_context* ctx, std::span<gl_attrib_node> stack, GLuint& depth, group_table groups,
         const char* where) {
  if (refused_inside_begin_end(ctx, where)) return;
  if (depth == 0) return gl_error(ctx, GL_STACK_UNDERFLOW, where);
  const gl_attrib_node level = std::move(stack[--depth]);
  load_groups(ctx, groups, level.Mask, level.Copies.get());
}

}  // namespace

void gl_PushAttrib(gl_context* ctx, GLbitfield mask) {
  push(ctx, ctx->AttribStack, ctx->AttribStackDepth, SERVER_GROUPS, mask, "glPushAttrib");
}

void gl_PopAttrib(gl_context* ctx) {
  pop(ctx, ctx->AttribStack, ctx->AttribStackDepth, SERVER_GROUPS, "glPopAttrib");
}

void gl_PushClientAttrib(gl_context* ctx, GLbitfield mask) {
  push(ctx, ctx->ClientAttribStack, ctx->ClientAttribStackDepth, CLIENT_GROUPS, mask,
       "glPushClientAttrib");
}

void gl_PopClientAttrib(gl_context* ctx) {
  pop(ctx, ctx->ClientAttribStack, ctx->ClientAttribStackDepth, CLIENT_GROUPS, "glPopClientAttrib");
}

void gl_copy_context(const gl_context* src, gl_context* dst, GLbitfield mask) {
  // An open primitive would go on with rasterizers chosen for the old state.
  if (refused_inside_begin_end(dst, "glXCopyContext")) return;

  // The enables travel only with the groups that hold them.
  mask &= ~GL_ENABLE_BIT;
  alignas(std::max_align_t) GLubyte copies[size_of_copies(SERVER_GROUPS, GL_ALL_ATTRIB_BITS)];
  save_groups(const_cast<gl_context*>(src), SERVER_GROUPS, mask, copies);  // only reads
  load_groups(dst, SERVER_GROUPS, mask, copies);
}

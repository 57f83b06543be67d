/*
 * Switches between rendering, feedback and selection, and fills the client's buffer in the latter
 * two. A buffer must be set before its mode is entered, and leaving the mode turns the counters
 * into a result and resets them. In feedback, vertices and tokens are appended as floats. In
 * selection, gl_update_hitflag widens a depth range, which the name commands write out as a record
 * before they change the stack. Both modes write through append, which bounds the buffer.
 */
#include "geometry/feedback.h"

#include <limits>
#include <optional>
#include <utility>

#include "velk/numbers.h"
#include "velk/upcalls.h"

namespace {

// The count goes on past the size, which is how an overflow is told afterwards.
template <class T>
void append(T* buffer, GLuint size, GLuint& count, T value) {
  // With a size of 2, a third value is dropped but still leaves the count at 3.
  if (count < size) buffer[count] = value;
  // Stops at the largest value, because a count wrapped to 0 would look like a buffer that had not
  // overflowed.
  if (count < std::numeric_limits<GLuint>::max()) count++;
}

// GL_2D has the valid mask 0, so an unknown type needs the empty optional to be told apart.
std::optional<GLuint> feedback_mask(GLenum type, bool rgba_mode) {
  const GLuint color = rgba_mode ? FB_COLOR : FB_INDEX;
  switch (type) {
    case GL_2D: return 0;
    case GL_3D: return FB_3D;
    case GL_3D_COLOR: return FB_3D | color;
    case GL_3D_COLOR_TEXTURE: return FB_3D | color | FB_TEXTURE;
    case GL_4D_COLOR_TEXTURE: return FB_3D | FB_4D | color | FB_TEXTURE;
    default: return std::nullopt;
  }
}

// Leaves an inverted range, minimum 1 and maximum 0, so that the first depth to arrive, say 0.3,
// becomes both ends.
void forget_hit(gl_selection& select) {
  select.HitFlag = false;
  select.HitMinZ = 1;
  select.HitMaxZ = 0;
}

// Spreads the unit range over 32 bits, so 0.5 becomes 2147483648.
GLuint hit_depth(GLfloat z) { return truncate_to<GLuint>(z * 0x1p32); }

// Writes the pending hit, if there is one, with the names as they stand.
void store_hit_record(gl_selection& select) {
  if (!select.HitFlag) return;
  const auto put = [&](GLuint word) {
    append(select.Buffer, select.BufferSize, select.BufferCount, word);
  };
  // A record is the stack depth, the two hit depths and the names from the bottom up, so two names
  // make five words. One that does not fit is cut short but still counted as a hit.
  put(select.NameStackDepth);
  put(hit_depth(select.HitMinZ));
  put(hit_depth(select.HitMaxZ));
  for (GLuint i = 0; i < select.NameStackDepth; ++i) put(select.NameStack[i]);
  select.Hits++;
  // Without this, the next name command would write the same hit again.
  forget_hit(select);
}

// The commands that change one name are ignored outside selection.
bool name_command_applies(gl_context* ctx, const char* where) {
  // The begin/end test comes first, so that its error is raised in every render mode.
  return !refused_inside_begin_end(ctx, where) && ctx->RenderMode == GL_SELECT;
}

// Each returns what glRenderMode answers: -1 after an overflow.
GLint leave_feedback(gl_feedback& feedback) {
  const GLuint count = std::exchange(feedback.Count, 0);
  // The size came from a non-negative GLsizei, so a count that fits the buffer also fits GLint.
  return count <= feedback.BufferSize ? GLint(count) : -1;
}

GLint leave_selection(gl_selection& select) {
  // Comes first because this last record may itself overflow the buffer, and because it needs the
  // names that are dropped below.
  store_hit_record(select);
  // The overflow test counts words, while the answer counts records.
  const GLint hits = select.BufferCount <= select.BufferSize ? GLint(select.Hits) : -1;
  select.BufferCount = select.Hits = select.NameStackDepth = 0;
  return hits;
}

}  // namespace

GLint gl_RenderMode(gl_context* ctx, GLenum mode) {
  if (refused_inside_begin_end(ctx, "glRenderMode")) return 0;
  if (mode != GL_RENDER && mode != GL_FEEDBACK && mode != GL_SELECT) {
    gl_error(ctx, GL_INVALID_ENUM, "glRenderMode");
    return 0;
  }
  // Tested before any change, so a refused switch keeps the current mode and its counters.
  if ((mode == GL_FEEDBACK && ctx->Feedback.BufferSize == 0) ||
      (mode == GL_SELECT && ctx->Select.BufferSize == 0)) {
    gl_error(ctx, GL_INVALID_OPERATION, "glRenderMode");
    return 0;
  }
  ctx->NewState = NEW_ALL;
  // Acts on the mode being left. Asking for the current mode again also ends its session: feedback
  // to feedback returns the count and starts from zero.
  switch (std::exchange(ctx->RenderMode, mode)) {
    case GL_FEEDBACK: return leave_feedback(ctx->Feedback);
    case GL_SELECT: return leave_selection(ctx->Select);
    default: return 0;
  }
}

// ---- Feedback ----

void gl_FeedbackBuffer(gl_context* ctx, GLsizei size, GLenum type, GLfloat* buffer) {
  if (inside_begin_end(ctx) || ctx->RenderMode == GL_FEEDBACK) {
    return gl_error(ctx, GL_INVALID_OPERATION, "glFeedbackBuffer");
  }
  if (size < 0) return gl_error(ctx, GL_INVALID_VALUE, "glFeedbackBuffer(size<0)");
  if (!buffer) {
    // A size of zero makes gl_RenderMode refuse feedback until a buffer is set.
    ctx->Feedback.BufferSize = 0;
    return gl_error(ctx, GL_INVALID_VALUE, "glFeedbackBuffer(buffer==NULL)");
  }
  const std::optional<GLuint> mask = feedback_mask(type, ctx->Visual->RGBAMode);
  if (!mask) return gl_error(ctx, GL_INVALID_ENUM, "glFeedbackBuffer");
  // Replacing the whole object also resets Count, which is not named here.
  ctx->Feedback = {.Type = type, .Mask = *mask, .Buffer = buffer, .BufferSize = GLuint(size)};
}

void gl_PassThrough(gl_context* ctx, GLfloat token) {
  if (refused_inside_begin_end(ctx, "glPassThrough") || ctx->RenderMode != GL_FEEDBACK) return;
  gl_feedback_token(ctx, GL_PASS_THROUGH_TOKEN);
  gl_feedback_token(ctx, token);
}

void gl_feedback_token(gl_context* ctx, GLfloat value) {
  gl_feedback& feedback = ctx->Feedback;
  append(feedback.Buffer, feedback.BufferSize, feedback.Count, value);
}

void gl_feedback_vertex(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z, GLfloat w,
                        const GLfloat color[4], GLfloat index, const GLfloat texcoord[4]) {
  const GLuint mask = ctx->Feedback.Mask;
  // The fold over the comma operator appends the values in argument order.
  const auto put = [ctx](auto... values) { (gl_feedback_token(ctx, values), ...); };
  // The order is fixed and the mask only leaves values out. GL_3D_COLOR gives 3 + 4 = 7 values in
  // RGBA mode, and 3 + 1 = 4 in index mode.
  put(x, y);
  if (mask & FB_3D) put(z);
  if (mask & FB_4D) put(w);
  if (mask & FB_INDEX) put(index);
  if (mask & FB_COLOR) put(color[0], color[1], color[2], color[3]);
  if (mask & FB_TEXTURE) put(texcoord[0], texcoord[1], texcoord[2], texcoord[3]);
}

// ---- Selection ----

void gl_SelectBuffer(gl_context* ctx, GLsizei size, GLuint* buffer) {
  if (inside_begin_end(ctx) || ctx->RenderMode == GL_SELECT) {
    return gl_error(ctx, GL_INVALID_OPERATION, "glSelectBuffer");
  }
  if (size < 0) return gl_error(ctx, GL_INVALID_VALUE, "glSelectBuffer(size<0)");
  gl_selection& select = ctx->Select;
  select.Buffer = buffer;
  // A null buffer is no error here, but its zero size bars selection mode.
  select.BufferSize = buffer ? GLuint(size) : 0;
  select.BufferCount = 0;
  forget_hit(select);
}

void gl_update_hitflag(gl_context* ctx, GLfloat z) {
  gl_selection& select = ctx->Select;
  // Keeps the depth within the limits that forget_hit starts from.
  z = clamp01(z);
  select.HitFlag = true;
  // Two separate tests, since the first hit may have to set both ends.
  if (z < select.HitMinZ) select.HitMinZ = z;
  if (z > select.HitMaxZ) select.HitMaxZ = z;
}

void gl_InitNames(gl_context* ctx) {
  if (refused_inside_begin_end(ctx, "glInitNames")) return;
  // The record contains the names, so it is written before the stack is emptied.
  if (ctx->RenderMode == GL_SELECT) store_hit_record(ctx->Select);
  ctx->Select.NameStackDepth = 0;
  forget_hit(ctx->Select);
}

void gl_LoadName(gl_context* ctx, GLuint name) {
  if (!name_command_applies(ctx, "glLoadName")) return;
  gl_selection& select = ctx->Select;
  // Fails before the record is written, so a pending hit stays pending.
  if (select.NameStackDepth == 0) return gl_error(ctx, GL_INVALID_OPERATION, "glLoadName");
  // The hit was made under the old name, so it is recorded before that name is replaced.
  store_hit_record(select);
  select.NameStack[select.NameStackDepth - 1] = name;
}

void gl_PushName(gl_context* ctx, GLuint name) {
  if (!name_command_applies(ctx, "glPushName")) return;
  gl_selection& select = ctx->Select;
  // Comes before the overflow test, so a pending hit is recorded even if the push fails.
  store_hit_record(select);
  if (select.NameStackDepth == MAX_NAME_STACK_DEPTH) {
    return gl_error(ctx, GL_STACK_OVERFLOW, "glPushName");
  }
  select.NameStack[select.NameStackDepth++] = name;
}

void gl_PopName(gl_context* ctx) {
  if (!name_command_applies(ctx, "glPopName")) return;
  gl_selection& select = ctx->Select;
  // The record still includes the name about to be popped.
  store_hit_record(select);
  if (select.NameStackDepth == 0) return gl_error(ctx, GL_STACK_UNDERFLOW, "glPopName");
  select.NameStackDepth--;
}

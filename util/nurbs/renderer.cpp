/*
 * Creates and configures the NURBS renderer and reports its errors. A property value arrives as a
 * float and goes through set_property to a checker that stores it only if it is acceptable. A
 * refusal comes back as a code, which gluNurbsProperty turns into one report through
 * call_user_error. The settings kept here are read later, when view_for_sampling and the samplers
 * work out a view and the step counts.
 */
#include "util/nurbs/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>

#include "util/memory.h"
#include "util/numbers.h"

namespace {

// Only the low 32 bits of the truncated value count.
std::optional<GLenum> one_of(std::initializer_list<GLenum> choices, GLfloat value) {
  // The negated test also turns away NaN, and it keeps the conversion below within 64 bits.
  if (!(std::fabs(value) < 0x1p63f)) return std::nullopt;
  const auto name = static_cast<GLenum>(glu::truncate_to<std::int64_t>(value));
  if (std::ranges::find(choices, name) == choices.end()) return std::nullopt;
  return name;
}

template <class Property>
GLenum set_choice(Property& property, std::initializer_list<GLenum> choices, GLfloat value) {
  const auto choice = one_of(choices, value);
  if (!choice) return GLU_INVALID_ENUM;
  property = *choice;
  return GL_NO_ERROR;
}

// The comparison is negated so that NaN is refused along with zero and negative values. A refused
// value leaves the old tolerance in place.
GLenum set_tolerance(GLfloat& tolerance, GLfloat value) {
  if (!(value > 0)) return GLU_INVALID_VALUE;
  tolerance = value;
  return GL_NO_ERROR;
}

GLenum set_step(GLint& step, GLfloat value) {
  // The upper bound keeps the truncation within GLint: 7.9 is stored as 7, while 2^31 is refused.
  if (!(value > 0 && value < 0x1p31f)) return GLU_INVALID_VALUE;
  step = glu::truncate_to<GLint>(value);
  return GL_NO_ERROR;
}

GLenum set_display_mode(GLUnurbsObj& nurbs, GLfloat value) {
  const auto mode = one_of({GLU_FILL, GLU_OUTLINE_POLYGON, GLU_OUTLINE_PATCH}, value);
  if (!mode) return GLU_INVALID_ENUM;
  // The value is checked before the state, so a bad value during a curve gives GLU_INVALID_ENUM
  // and not this error.
  if (nurbs.state == nurbs_state::IN_CURVE) return GLU_NURBS_ERROR26;
  nurbs.display_mode = *mode;
  if (*mode == GLU_OUTLINE_PATCH) {
    std::fputs("NURBS, for the moment, can display only in POLYGON mode\n", stderr);
  }
  return GL_NO_ERROR;
}

GLenum set_property(GLUnurbsObj& nurbs, GLenum property, GLfloat value) {
  switch (property) {
    case GLU_AUTO_LOAD_MATRIX:
      return set_choice(nurbs.auto_load_matrix, {GL_FALSE, GL_TRUE}, value);
    case GLU_CULLING: return set_choice(nurbs.culling, {GL_FALSE, GL_TRUE}, value);
    case GLU_PARAMETRIC_TOLERANCE: return set_tolerance(nurbs.parametric_tolerance, value);
    case GLU_SAMPLING_TOLERANCE: return set_tolerance(nurbs.sampling_tolerance, value);
    case GLU_DISPLAY_MODE: return set_display_mode(nurbs, value);
    case GLU_SAMPLING_METHOD:
      return set_choice(nurbs.sampling_method,
                        {GLU_PATH_LENGTH, GLU_PARAMETRIC_ERROR, GLU_DOMAIN_DISTANCE}, value);
    case GLU_U_STEP: return set_step(nurbs.u_step, value);
    case GLU_V_STEP: return set_step(nurbs.v_step, value);
    default: return GLU_NURBS_ERROR26;
  }
}

}  // namespace

void call_user_error(GLUnurbsObj* nurbs, GLenum code) {
  if (nurbs->deleted) return;
  nurbs->error = code;
  // The code is stored before the callback runs, and the renderer is not touched afterwards, since
  // the callback may have deleted it.
  if (nurbs->error_callback) return nurbs->error_callback(code);
  std::printf("NURBS error %d %s\n", static_cast<int>(code),
              reinterpret_cast<const char*>(gluErrorString(code)));
}

GLenum give_up(GLUnurbsObj* nurbs, GLenum code) {
  call_user_error(nurbs, code);
  return GLU_ERROR;
}

GLUnurbsObj* gluNewNurbsRenderer() {
  auto nurbs = glu::make_record<GLUnurbsObj>();
  // Presets the viewport from the current context, so that the sampling view has one before
  // gluLoadSamplingMatrices is called.
  if (nurbs) glGetIntegerv(GL_VIEWPORT, nurbs->sampling_view.viewport.data());
  return nurbs.release();
}

void gluDeleteNurbsRenderer(GLUnurbsObj* nurbs) { glu::delete_when_idle(nurbs); }

void gluLoadSamplingMatrices(GLUnurbsObj* nurbs, const GLfloat modelMatrix[16],
                             const GLfloat projMatrix[16], const GLint viewport[4]) {
  if (!nurbs) return;
  nurbs_view& view = nurbs->sampling_view;
  // The arrays are copied, so the caller needs them only during the call. The viewport is kept as
  // given; view_for_sampling limits its size on each use.
  std::copy_n(modelMatrix, view.model.size(), view.model.begin());
  std::copy_n(projMatrix, view.proj.size(), view.proj.begin());
  std::copy_n(viewport, view.viewport.size(), view.viewport.begin());
}

void gluNurbsProperty(GLUnurbsObj* nurbs, GLenum property, GLfloat value) {
  if (!nurbs) return;
  // This works because GL_NO_ERROR is zero.
  if (const GLenum error = set_property(*nurbs, property, value)) call_user_error(nurbs, error);
}

void gluGetNurbsProperty(GLUnurbsObj* nurbs, GLenum property, GLfloat* value) {
  if (!nurbs) return;
  switch (property) {
    case GLU_AUTO_LOAD_MATRIX: *value = nurbs->auto_load_matrix; break;
    case GLU_CULLING: *value = nurbs->culling; break;
    case GLU_SAMPLING_TOLERANCE: *value = nurbs->sampling_tolerance; break;
    case GLU_DISPLAY_MODE: *value = static_cast<GLfloat>(nurbs->display_mode); break;
    default: call_user_error(nurbs, GLU_INVALID_ENUM);
  }
}

void gluNurbsCallback(GLUnurbsObj* nurbs, GLenum which, GLUfuncptr function) {
  if (!nurbs) return;
  // A null function brings back the printing in call_user_error.
  nurbs->error_callback = reinterpret_cast<void (*)(GLenum)>(function);
  if (which != GLU_ERROR) call_user_error(nurbs, GLU_INVALID_ENUM);
}

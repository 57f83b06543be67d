// The NURBS renderer's records. A shape is recorded by definition.cpp, cut into Bezier patches by
// patches.h, measured by sampling.h and handed to the evaluators by draw.h.
#pragma once

#include <GL/glu.h>

#include <array>
#include <span>

#include "util/export.h"

// The evaluators know s as u and t as v. A curve has only s.
enum nurbs_direction { ALONG_S, ALONG_T };

// In the order in which the maps are checked, converted and loaded.
enum nurbs_role { GEOMETRY_MAP, COLOR_MAP, NORMAL_MAP, TEXTURE_MAP, NURBS_ROLES };

struct nurbs_axis {
  GLint knot_count = 0;
  const GLfloat* knots = nullptr;
  GLint stride = 0;  // floats from one control point to the next
  GLint order = 0;
};

// The arrays are the application's, and valid only until the definition ends.
struct nurbs_map {
  GLenum type = GLU_INVALID_ENUM;
  int dim = 0;  // floats in a control point
  const GLfloat* ctrl = nullptr;
  std::array<nurbs_axis, 2> axes;

  bool present() const { return type != GLU_INVALID_ENUM; }
};

struct nurbs_shape {
  size_t directions;  // 1 for a curve, 2 for a surface
  std::array<nurbs_map, NURBS_ROLES> maps{};

  std::span<const nurbs_axis> axes_of(const nurbs_map& map) const {
    return {map.axes.data(), directions};
  }
};

// What takes object coordinates to the window.
struct nurbs_view {
  using matrix = std::array<GLdouble, 16>;
  static constexpr matrix IDENTITY = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  matrix model = IDENTITY, proj = IDENTITY;
  std::array<GLint, 4> viewport{};  // x, y, width, height
};

enum class nurbs_state { IN_CURVE, IN_SURFACE, IN_TRIM, SURFACE_DEFINED, TRIM_CLOSED, IDLE };

struct GLUnurbsObj {
  GLenum error = GL_NO_ERROR;  // the last one reported
  void (*error_callback)(GLenum code) = nullptr;

  bool culling = false;
  GLenum display_mode = GLU_FILL;
  bool auto_load_matrix = true;
  nurbs_view sampling_view;  // used while auto_load_matrix is off
  GLenum sampling_method = GLU_PATH_LENGTH;
  GLfloat sampling_tolerance = 50, parametric_tolerance = 0.5f;  // in pixels
  GLint u_step = 100, v_step = 100;                              // per Bezier segment

  nurbs_state state = nurbs_state::IDLE;
  nurbs_shape curve{1}, surface{2};

  // The error callback may delete the renderer while it draws; it then reports no more
  // (glu::running_call).
  GLuint calls_running = 0;
  bool deleted = false;
};

// Without an error callback, prints the error on the standard output. Silent once deleted.
VELKUTIL_EXPORT void call_user_error(GLUnurbsObj* nurbs, GLenum code);

// Reports the code, and gives the GLU_ERROR by which callers know not to report again.
GLenum give_up(GLUnurbsObj* nurbs, GLenum code);

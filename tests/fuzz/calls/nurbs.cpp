// NURBS curves and surfaces.
#include <utility>

#include "tests/fuzz/calls/topics.h"
#include "velk/context.h"

namespace {

// The renderer holds on to its arrays until the end call.
GLfloat* keep_floats(Run& run, int64_t count) {
  // A negative count keeps nothing; unclamped, it would turn into a huge size.
  return reinterpret_cast<GLfloat*>(run.keep(std::max<int64_t>(count, 0) * sizeof(GLfloat)));
}

struct Spline {
  GLint order, knot_count;
  GLfloat* knots;
  // Three less than the knots for order 3, so 8 knots go with 5 points. Zero or negative if there
  // are too few knots.
  int64_t points() const { return int64_t{knot_count} - order; }
};

Spline any_spline(Run& run) {
  Input& in = run.in;
  // Mostly from 2 to 4, and now and then the highest order allowed or one more.
  const GLint order =
      in.one_in(16) ? in.pick({MAX_EVAL_ORDER, MAX_EVAL_ORDER + 1}) : 2 + in.below(3);
  const GLint count = std::min(in.mostly(2 * order + in.below(4)), 80);
  const bool clamped = in.one_in(2), spelled_out = in.one_in(8);
  GLfloat* knots = keep_floats(run, count);
  for (GLint i = 0; i < count; ++i) {
    // Clamping repeats the first and the last knot as often as the order says. For order 3, 8
    // knots and steps of 1 the result is 0 0 0 1 2 3 3 3.
    const bool repeated = i == 0 || (clamped && (i < order || i > count - order));
    const GLfloat step = repeated ? 0 : in.pick<GLfloat>({1, 1, 1, 0.5, 0.25, 0, 9e-7f, 16e-7f});
    // No step is negative, so knots never descend unless spelled out, when the first eight may be
    // any numbers.
    knots[i] = (i > 0 ? knots[i - 1] : 0) + (spelled_out && i < 8 ? in.number<GLfloat>() : step);
  }
  // The order may differ from the one that shaped the knots, and points() goes by the order
  // returned here.
  return {in.mostly(order), count, knots};
}

// Empty for arguments that must be refused, and null when there would be too many.
GLfloat* keep_points(Run& run, int components,
                     std::initializer_list<std::pair<Spline, GLint>> axes) {
  // In doubles, as a wild stride times the number of points could overflow.
  double length = components;
  for (const auto& [spline, stride] : axes) {
    if (spline.order < 1 || spline.points() < 1 || stride < 0) return keep_floats(run, 0);
    length += double(spline.points() - 1) * stride;
  }
  // Eight numbers cost one unit of work. Callers take null as a sign to leave the call out.
  if (length > 1 << 13 || !run.afford(length / 8)) return nullptr;
  GLfloat* points = keep_floats(run, int64_t(length));
  const Input::Noise noise(run.in);
  std::generate_n(points, int(length), [&] { return run.in.number<GLfloat>(); });
  return points;
}

void add_curve(Run& run, GLenum type) {
  const int components = map_components(type);
  const Spline s = any_spline(run);
  const GLint stride = run.in.mostly(components);
  if (GLfloat* points = keep_points(run, components, {{s, stride}})) {
    FN(gluNurbsCurve)(run.nurbs, s.knot_count, s.knots, stride, points, s.order, type);
  }
}

void add_surface(Run& run, GLenum type) {
  const int components = map_components(type);
  const Spline s = any_spline(run), t = any_spline(run);
  const GLint t_stride = run.in.mostly(components);
  // The tight stride of s is a whole row of t: 3 components and 5 points give 15. The clamp guards
  // the product against a wild number of points.
  const GLint s_stride = run.in.mostly(components * GLint(std::clamp<int64_t>(t.points(), 1, 80)));
  if (GLfloat* points = keep_points(run, components, {{s, s_stride}, {t, t_stride}})) {
    FN(gluNurbsSurface)
    (run.nurbs, s.knot_count, s.knots, t.knot_count, t.knots, s_stride, t_stride, points, s.order,
     t.order, type);
  }
}

// A steep view or a fine tolerance rightly asks for millions of points, and only the renderer knows
// how many. So its evaluator commands pass through the budget on their way to the context.
void end_within_budget(Run& run, Entry<void, GLUnurbsObj*> end) {
  if (!CC) return end(run.nurbs);
  // Static, because the table holds plain function pointers and a lambda that captures cannot
  // become one. Both are set anew on each call, for the run and context at hand.
  static Run* payer;
  static gl_api_table real;
  payer = &run;
  real = CC->API;
  CC->API.EvalMesh1 = [](gl_context* ctx, GLenum mode, GLint i1, GLint i2) {
    // Steps from 0 to 8 cost 9. The difference is taken in doubles, since the distance between two
    // integers may not fit in one.
    if (payer->afford(1 + std::abs(double(i2) - i1))) real.EvalMesh1(ctx, mode, i1, i2);
  };
  CC->API.EvalMesh2 = [](gl_context* ctx, GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2) {
    const double points = (1 + std::abs(double(i2) - i1)) * (1 + std::abs(double(j2) - j1));
    // Charged at two a point, the same rate as for glEvalMesh2 in the evaluator steps.
    if (payer->afford(2 * points)) real.EvalMesh2(ctx, mode, i1, i2, j1, j2);
  };
  CC->API.EvalCoord2f = [](gl_context* ctx, GLfloat u, GLfloat v) {
    if (payer->afford(1)) real.EvalCoord2f(ctx, u, v);
  };
  end(run.nurbs);
  // Only the replaced entries are restored, so any other change that the end call made to the
  // table stays.
  CC->API.EvalMesh1 = real.EvalMesh1;
  CC->API.EvalMesh2 = real.EvalMesh2;
  CC->API.EvalCoord2f = real.EvalCoord2f;
}

// The geometry, and up to two attributes.
void add_maps(Run& run, const Choices& types, void (*add)(Run&, GLenum)) {
  // The last type or the one numbered just before it. Without geometry, the attributes would have
  // nothing to show on.
  add(run, types.back() - run.in.below(2));
  for (int maps = run.in.below(3); maps > 0; --maps) add(run, run.in.one_of(types));
}

void add_trimming_line(Run& run) {
  const GLenum type = run.in.one_of({GLU_MAP1_TRIM_2, GLU_MAP1_TRIM_3});
  // Two points with a stride of 3, hence six numbers; the type with two coordinates passes over
  // every third.
  FN(gluPwlCurve)(run.nurbs, 2, keep_floats(run, 6), 3, type);
}

void draw_curve(Run& run) {
  FN(gluBeginCurve)(run.nurbs);
  add_maps(run, kCurveMaps, add_curve);
  end_within_budget(run, FN(gluEndCurve));
}

void draw_surface(Run& run) {
  FN(gluBeginSurface)(run.nurbs);
  add_maps(run, kSurfaceMaps, add_surface);
  // Trimming belongs after the surface's maps and before the end call, which draws with both.
  if (run.in.one_in(8)) {
    FN(gluBeginTrim)(run.nurbs);
    run.in.one_in(2) ? add_trimming_line(run) : add_curve(run, GLU_MAP1_TRIM_2);
    FN(gluEndTrim)(run.nurbs);
  }
  end_within_budget(run, FN(gluEndSurface));
}

const Choices kProperties = range(GLU_AUTO_LOAD_MATRIX, GLU_V_STEP);

void set_property(Run& run) {
  const GLenum property = run.in.one_of(kProperties);
  // For tolerances and steps. The tests below replace these values where a property takes a switch
  // or an enumerant.
  Choices values = {1, 2, 3, 10};
  if (property <= GLU_CULLING) values = {GL_TRUE, GL_FALSE};
  if (property == GLU_DISPLAY_MODE) values = {GLU_OUTLINE_POLYGON, GLU_OUTLINE_PATCH, GLU_FILL};
  if (property == GLU_SAMPLING_METHOD) values = range(GLU_PATH_LENGTH, GLU_DOMAIN_DISTANCE);
  const GLfloat value =
      run.in.one_in(4) ? run.in.number<GLfloat>() : GLfloat(run.in.one_of(values));
  FN(gluNurbsProperty)(run.nurbs, property, value);
}

void draw_with_properties(Run& run) {
  // The same property may come up twice, and the later value then holds.
  for (int n = 0; n < 4; ++n) set_property(run);
  run.in.one_in(3) ? draw_curve(run) : draw_surface(run);
}

void get_property(Run& run) {
  FN(gluGetNurbsProperty)(run.nurbs, run.in.one_of(kProperties), run.room_for<GLfloat>(1));
}

void load_sampling_matrices(Run& run) {
  // Drawn before the noise begins, so only the two matrices are made from noise.
  const GLint* viewport = run.numbers<GLint>(4);
  const Input::Noise noise(run.in);
  const GLfloat* model = run.numbers<GLfloat>(16);
  FN(gluLoadSamplingMatrices)(run.nurbs, model, run.numbers<GLfloat>(16), viewport);
}

void set_callback(Run& run) {
  // Captures nothing, so it converts to a plain function pointer, which the cast needs.
  void (*ignore)(GLenum) = [](GLenum) {};
  FN(gluNurbsCallback)(run.nurbs, run.in.one_of({GLU_ERROR}), reinterpret_cast<GLUfuncptr>(ignore));
}

}  // namespace

Calls nurbs_calls() {
  Calls calls =
      times(2, draw_curve) + times(3, draw_surface) + times(8, draw_with_properties) +
      Calls{
          set_property,
          get_property,
          load_sampling_matrices,
          set_callback,
          add_trimming_line,
          [](Run& run) { add_curve(run, run.in.one_of(kCurveMaps + Choices{GLU_MAP1_TRIM_2})); },
          [](Run& run) { add_surface(run, run.in.one_of(kSurfaceMaps)); },
          [](Run& run) {
            FN(gluBeginCurve)
            (run.nurbs);
          },
          [](Run& run) {
            FN(gluBeginSurface)
            (run.nurbs);
          },
          [](Run& run) {
            FN(gluBeginTrim)
            (run.nurbs);
          },
          [](Run& run) {
            FN(gluEndTrim)
            (run.nurbs);
          },
          through(end_within_budget, FN(gluEndCurve)),
          through(end_within_budget, FN(gluEndSurface)),
          [](Run& run) {
            // The pointer is cleared as the renderer is deleted, so that the next step makes a new
            // one instead of using it again.
            FN(gluDeleteNurbsRenderer)
            (std::exchange(run.nurbs, nullptr));
          },
      };
  for (Call& call : calls) {
    // Every step first makes sure of a renderer. The old step is captured by value: a reference
    // would lead to the wrapper that takes its place, which would call itself for ever.
    call = [call](Run& run) {
      if (!run.nurbs) run.nurbs = FN(gluNewNurbsRenderer)();
      call(run);
    };
  }
  return calls;
}

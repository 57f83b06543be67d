// Evaluator maps, grids and meshes.
#include "tests/fuzz/calls/topics.h"
#include "velk/limits.h"

namespace {

// The stride counts numbers, not bytes, from one control point to the next; the order is the
// number of points.
struct Axis {
  GLdouble from, to;
  GLint stride, order;
};

// Mostly the domain from 0 to 1, the tight stride and an order from 1 to 5, so that most maps are
// accepted.
Axis any_axis(Input& in, GLint tight_stride) {
  const bool unit = !in.one_in(4);
  return {unit ? 0 : in.real(), unit ? 1 : in.real(), in.mostly(tight_stride),
          in.mostly(1 + in.below(5))};
}

GLenum any_map(Input& in, const Choices& maps) {
  // Half the time the last target of the list or the one numbered just before it, as a map of
  // vertices is what makes evaluation draw.
  return in.one_in(2) ? maps.back() - in.below(2) : in.one_of(maps);
}

// Empty for arguments that must be refused, and null when it would be too large.
template <class T>
const T* lend_points(Run& run, int components, Axis u, Axis v) {
  // Counts up to the last number of the last point. With 3 components, u of order 2 and stride 12,
  // and v of order 4 and stride 3, that is 3 + 12 + 9 = 24.
  int64_t length = components;
  for (const Axis& axis : {u, v}) {
    // An unknown target has no components, and a stride of 0 would pass the test before.
    if (axis.order < 1 || axis.order > MAX_EVAL_ORDER || axis.stride < components || !components) {
      return run.room_for<T>(0);
    }
    // In 64 bits, as a stride may be close to the largest integer.
    length += int64_t{axis.order - 1} * axis.stride;
  }
  const Input::Noise noise(run.in);
  return length <= 1 << 13 ? run.numbers<T>(length) : nullptr;
}

template <class T>
void load_curve(Run& run, Entry<void, GLenum, T, T, GLint, GLint, const T*> load) {
  const GLenum map = any_map(run.in, kCurveMaps);
  const int components = map_components(map);
  const Axis u = any_axis(run.in, components);
  // A curve has a second axis of order 1, which adds nothing to the length.
  load(map, T(u.from), T(u.to), u.stride, u.order,
       lend_points<T>(run, components, u, {0, 1, components, 1}));
  FN(glEnable)(map);
}

template <class T>
void load_surface(Run& run,
                  Entry<void, GLenum, T, T, GLint, GLint, T, T, GLint, GLint, const T*> load) {
  const GLenum map = any_map(run.in, kSurfaceMaps);
  const int components = map_components(map);
  // v comes first, because the tight stride of u is a whole row of v. The clamp keeps a wild order
  // from overflowing that product.
  const Axis v = any_axis(run.in, components);
  const Axis u = any_axis(run.in, components * std::clamp(v.order, 1, MAX_EVAL_ORDER));
  load(map, T(u.from), T(u.to), u.stride, u.order, T(v.from), T(v.to), v.stride, v.order,
       lend_points<T>(run, components, u, v));
  FN(glEnable)(map);
}

// A few steps, anywhere in the range of integers.
struct Steps {
  // Added as unsigned, so that a first step near the largest integer wraps around instead of
  // overflowing.
  explicit Steps(Input& in)
      : first(in.mostly(0)), last(in.mostly(GLint(GLuint(first) + in.below(9)))) {}
  // In doubles, which hold the difference of any two integers. Steps in reverse order count as
  // one.
  double count() const { return std::max(double(last) - first + 1, 1.0); }
  // Must stay in this order, since last is initialised from first.
  GLint first, last;
};

void draw_curve(Run& run) {
  const GLenum mode = run.in.one_of({GL_LINE, GL_POINT});
  const Steps u(run.in);
  if (run.afford(u.count())) FN(glEvalMesh1)(mode, u.first, u.last);
}

void draw_surface(Run& run) {
  const GLenum mode = run.in.one_of({GL_FILL, GL_LINE, GL_POINT});
  const Steps u(run.in), v(run.in);
  if (run.afford(2 * u.count() * v.count())) {
    FN(glEvalMesh2)(mode, u.first, u.last, v.first, v.last);
  }
}

template <class T>
void get_map(Run& run, Entry<void, GLenum, GLenum, T*> get) {
  const GLenum map = run.in.one_of(kCurveMaps + kSurfaceMaps);
  const GLenum query = run.in.one_of(range(GL_COEFF, GL_DOMAIN));
  const int axes = map >= GL_MAP2_COLOR_4 ? 2 : 1;
  // A curve writes only the first order, so the second must start at 1. Should the query write
  // nothing, the 0 leaves no coefficients to make room for.
  GLint orders[2] = {0, 1};
  FN(glGetMapiv)(map, GL_ORDER, orders);
  const int coefficients = orders[0] * orders[1] * map_components(map);
  get(map, query,
      run.room_for<T>(query == GL_COEFF   ? coefficients
                      : query == GL_ORDER ? axes
                                          : 2 * axes));
}

}  // namespace

// Targets run in the same sequence for curves and surfaces, so one table serves both.
// GL_MAP1_VERTEX_3 is seven past GL_MAP1_COLOR_4 and gives 3. A target below the base wraps to a
// huge unsigned number and gives 0.
int map_components(GLenum target) {
  constexpr int kComponents[] = {4, 1, 3, 1, 2, 3, 4, 3, 4};
  const GLuint kind = target - (target >= GL_MAP2_COLOR_4 ? GL_MAP2_COLOR_4 : GL_MAP1_COLOR_4);
  return kind < std::size(kComponents) ? kComponents[kind] : 0;
}

Calls evaluator_calls() {
  return times(2, draw_curve) + times(4, draw_surface) +
         Calls{
             through(load_curve<GLfloat>, FN(glMap1f)),
             through(load_curve<GLdouble>, FN(glMap1d)),
             through(load_surface<GLfloat>, FN(glMap2f)),
             through(load_surface<GLdouble>, FN(glMap2d)),
             through(get_map<GLfloat>, FN(glGetMapfv)),
             through(get_map<GLdouble>, FN(glGetMapdv)),
             through(get_map<GLint>, FN(glGetMapiv)),
             plain(FN(glMapGrid1d)),
             plain(FN(glMapGrid1f)),
             plain(FN(glMapGrid2d)),
             plain(FN(glMapGrid2f)),
             plain(FN(glEvalPoint1)),
             plain(FN(glEvalPoint2)),
         };
}

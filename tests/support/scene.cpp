/*
 * Owns an off-screen image with its context, and provides the drawing and checking helpers built
 * on them. Scene reads pixels straight from its own bytes and depths from the context's buffer, so
 * inspecting a result neither disturbs GL state nor needs the context to be current. The other
 * helpers act on whichever context is current, so a scene must exist before they are called.
 */
#include "tests/support/scene.h"

#include <algorithm>
#include <cstdlib>

#include "offscreen/context.h"

namespace {

int bytes_per_pixel(GLenum format) {
  if (format == GL_COLOR_INDEX) return 1;
  return format == GL_RGB || format == OSVELK_ORDER_BGR ? 3 : 4;
}

template <class T>
std::vector<T> get_values(void (*get)(GLenum, T*), GLenum pname) {
  constexpr T kUnwritten = -123456;
  // One more than the 16 values of a matrix. Trailing entries that still hold the marker were not
  // written and are dropped.
  std::vector<T> values(17, kUnwritten);
  get(pname, values.data());
  while (!values.empty() && values.back() == kUnwritten) values.pop_back();
  return values;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Rgba color) {
  return out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

Scene::Scene(int width, int height, GLenum format, const Scene* share)
    : width_(width),
      height_(height),
      format_(format),
      image_(size_t(width) * height * bytes_per_pixel(format)),
      context_(OSVelkCreateContext(format, share ? share->context_ : nullptr)) {
  // Has to precede the clear, which acts on the current context and on the image bound to it.
  make_current();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_ACCUM_BUFFER_BIT);
}

// The context goes first: the image it draws into is a member, and is freed only after this body.
Scene::~Scene() { OSVelkDestroyContext(context_); }

void Scene::make_current() {
  ASSERT_TRUE(OSVelkMakeCurrent(context_, image_.data(), GL_UNSIGNED_BYTE, width_, height_));
}

Rgba Scene::pixel(int x, int y) const {
  const GLubyte* p = &image_.at((size_t(y) * width_ + x) * bytes_per_pixel(format_));
  switch (format_) {
    case OSVELK_ORDER_ARGB: return {p[1], p[2], p[3], p[0]};
    case OSVELK_ORDER_BGRA: return {p[2], p[1], p[0], p[3]};
    case OSVELK_ORDER_BGR: return {p[2], p[1], p[0], 0};
    case GL_RGB: return {p[0], p[1], p[2], 0};
    case GL_COLOR_INDEX: return {p[0], 0, 0, 0};
    default: return {p[0], p[1], p[2], p[3]};
  }
}

int Scene::index(int x, int y) const { return pixel(x, y).r; }
int Scene::depth(int x, int y) const { return context_->gl_buffer->DepthBuffer[y * width_ + x]; }
int Scene::stencil(int x, int y) const {
  return context_->gl_buffer->StencilBuffer[y * width_ + x];
}

Picture Scene::picture(const Legend& legend) const {
  return picture_of(
      width_, height_, [&](int x, int y) { return pixel(x, y); }, legend);
}

Picture picture_of(int width, int height, const std::function<Rgba(int, int)>& pixel,
                   const Legend& legend) {
  Picture rows(height, std::string(width, '?'));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (const auto& [mark, color] : legend) {
        // Pixel rows count from the bottom and picture rows from the top, so y = 0 of 8 rows goes
        // to rows[7].
        if (pixel(x, y) == color) rows[height - 1 - y][x] = mark;
      }
    }
  }
  return rows;
}

void use_window_coordinates() {
  const std::vector<GLint> viewport = get_ints(GL_VIEWPORT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The near and far values of 0 and -1 cancel glOrtho's sign change of z, so z = 0 gives depth 0
  // and z = 1 gives depth 1.
  glOrtho(0, viewport[2], 0, viewport[3], 0, -1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void set_color(Rgba color) { glColor4ub(color.r, color.g, color.b, color.a); }

void draw(GLenum mode, const std::vector<std::array<GLfloat, 3>>& points) {
  glBegin(mode);
  for (const auto& [x, y, z] : points) glVertex3f(x, y, z);
  glEnd();
}

std::vector<GLfloat> feedback_of(GLenum type, const std::function<void()>& drawing) {
  // Static, because the context keeps the pointer.
  static std::vector<GLfloat> buffer(1 << 18);
  // The buffer must be set before feedback mode is entered.
  glFeedbackBuffer(GLsizei(buffer.size()), type, buffer.data());
  glRenderMode(GL_FEEDBACK);
  drawing();
  // Leaving feedback mode returns the number of values written, or a negative number on overflow,
  // which is clamped below to give an empty result.
  const GLint count = glRenderMode(GL_RENDER);
  EXPECT_GE(count, 0) << "the feedback buffer overflowed";
  return {buffer.begin(), buffer.begin() + std::max(count, 0)};
}

std::vector<GLint> get_ints(GLenum pname) { return get_values(glGetIntegerv, pname); }
std::vector<GLfloat> get_floats(GLenum pname) { return get_values(glGetFloatv, pname); }
GLint get_int(GLenum pname) { return get_ints(pname).at(0); }

void expect_refused(const std::vector<BadCall>& calls) {
  // An error left over from earlier would otherwise be credited to the first row.
  EXPECT_GL_ERROR(GL_NO_ERROR) << "before the first bad call";
  for (size_t row = 0; row < calls.size(); ++row) {
    const auto& [error, where, call] = calls[row];
    SCOPED_TRACE("row " + std::to_string(row) + ", " + where);
    EXPECT_THAT(debug_output_of(call), testing::HasSubstr(std::string(" in ") + where + "\n"));
    EXPECT_GL_ERROR(error);
  }
}

void expect_refused_inside_begin_end(const std::vector<BadCall>& calls) {
  std::vector<BadCall> enclosed = calls;
  for (BadCall& row : enclosed) {
    // Captures a copy of the old call, because the assignment replaces `row.call` itself. The
    // error is read only after glEnd, as glGetError is not allowed before it.
    row.call = [call = row.call] {
      glBegin(GL_POINTS);
      call();
      glEnd();
    };
  }
  expect_refused(enclosed);
}

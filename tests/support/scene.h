// The fixture of most tests: a small off-screen image with a current context.
#pragma once

#include <GL/gl.h>
#include <GL/osvelk.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/values.h"

struct Rgba {
  GLubyte r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& out, Rgba color);

inline constexpr Rgba kClear{0, 0, 0, 0}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255},
    kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Top row first, one character per pixel.
using Picture = std::vector<std::string>;
using Legend = std::map<char, Rgba>;

inline const Legend kColors = {
    {'.', kClear}, {'#', kWhite}, {'R', kRed}, {'G', kGreen}, {'B', kBlue}};

// Colours outside the legend show as '?'.
Picture picture_of(int width, int height, const std::function<Rgba(int x, int y)>& pixel,
                   const Legend& legend = kColors);

// Starts current, with every buffer cleared and identity matrices. The image is allocated to the
// byte, so that the sanitizers see any stray access.
class Scene {
 public:
  Scene(int width, int height, GLenum format = GL_RGBA, const Scene* share = nullptr);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  void make_current();
  OSVelkContext context() const { return context_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::vector<GLubyte>& bytes() { return image_; }

  // Straight from the buffers, without a GL call. Three-byte formats give alpha 0.
  Rgba pixel(int x, int y) const;
  int index(int x, int y) const;
  int depth(int x, int y) const;
  int stencil(int x, int y) const;

  Picture picture(const Legend& legend = kColors) const;

 private:
  int width_, height_;
  GLenum format_;
  std::vector<GLubyte> image_;
  OSVelkContext context_;
};

// Makes vertex x and y window coordinates, and z from 0 to 1 the depth. Exact when the viewport's
// sides are powers of two.
void use_window_coordinates();

void set_color(Rgba color);

// glBegin, one glVertex3f per point, glEnd.
void draw(GLenum mode, const std::vector<std::array<GLfloat, 3>>& points);

// What `drawing` leaves in a feedback buffer of the type.
std::vector<GLfloat> feedback_of(GLenum type, const std::function<void()>& drawing);

// As many values as glGet writes for the name.
std::vector<GLint> get_ints(GLenum pname);
std::vector<GLfloat> get_floats(GLenum pname);
GLint get_int(GLenum pname);

// A row of a table of bad calls: the call must record `error` and name `where`.
struct BadCall {
  GLenum error;
  const char* where;
  std::function<void()> call;
};
void expect_refused(const std::vector<BadCall>& calls);

// The same, with each call made between glBegin and glEnd.
void expect_refused_inside_begin_end(const std::vector<BadCall>& calls);

#define EXPECT_GL_ERROR(code) EXPECT_EQ(glGetError(), GLenum(code))

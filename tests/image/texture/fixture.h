// What the texture tests share: loading small levels, and looking at them without drawing.
#pragma once

#include "image/texture/formats.h"
#include "image/texture/targets.h"
#include "tests/support/scene.h"
#include "velk/upcalls.h"

// An address that faults when it is read.
inline const void* const kUnreadable = reinterpret_cast<const void*>(16);

class TextureTest : public testing::Test {
 protected:
  TextureTest() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    use_window_coordinates();
  }
  void TearDown() override { EXPECT_GL_ERROR(GL_NO_ERROR); }

  Scene scene{4, 4};
};

// Loads a 2D level whose bytes are already in the texel format.
inline void load_2d(GLint level, GLenum format, GLsizei width, GLsizei height, const Bytes& texels,
                    GLint border = 0) {
  const bool indices = format == GL_COLOR_INDEX;
  const GLenum given = format == GL_INTENSITY ? GL_LUMINANCE : format;
  glTexImage2D(GL_TEXTURE_2D, level, indices ? GL_COLOR_INDEX8_EXT : format, width, height, border,
               given, GL_UNSIGNED_BYTE, texels.data());
}

// A luminance level of one value.
inline void load_flat(GLint level, GLsizei width, GLsizei height, GLubyte value) {
  load_2d(level, GL_LUMINANCE, width, height, Bytes(width * height, value));
}

// From size x size down to 1 x 1, with the luminances 0, 40, 80 and so on.
inline void load_mipmaps(GLsizei size) {
  for (GLint level = 0; size >> level; ++level) {
    load_flat(level, size >> level, size >> level, 40 * level);
  }
}

inline void set_2d(GLenum pname, GLfloat value) { glTexParameterf(GL_TEXTURE_2D, pname, value); }

inline void set_filters(GLenum min, GLenum mag, GLenum target = GL_TEXTURE_2D) {
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, mag);
}

// The texels as the library holds them.
inline Bytes stored(GLenum target = GL_TEXTURE_2D, GLint level = 0) {
  const gl_texture_image* image = bound_texture(CC, target)->Image[level].get();
  if (!image) return {};
  const int texels = image->Width * image->Height * image->Depth;
  return {image->Data.get(), image->Data.get() + texels * texel_bytes_of_internal(image->Format)};
}

struct Fragment {
  GLfloat s = 0, t = 0, r = 0, lambda = 0;
  Rgba color{1, 2, 3, 4};
};

inline constexpr Rgba kUntextured = Fragment{}.color;

// The fragment's colour after unit 0.
inline Rgba textured(Fragment f = {}) {
  gl_validate_state(CC);
  gl_texture_pixels(CC, 0, 1, &f.s, &f.t, &f.r, &f.lambda,
                    reinterpret_cast<GLubyte(*)[4]>(&f.color));
  return f.color;
}

/* A C program against the installed library: clears, queries and errs in each image format. */
#include <GL/gl.h>
#include <GL/osvelk.h>
#include <stdio.h>
#include <string.h>

/* The size is in bytes for one pixel. The colour rows hold the same clear colour in their own
   channel order, with 0.5 stored as 127 and 0.25 as 63. */
static const struct {
  GLenum format;
  size_t size;
  GLubyte pixel[4];
} cases[] = {
    {GL_RGBA, 4, {255, 127, 0, 63}},           {OSVELK_ORDER_ARGB, 4, {63, 255, 127, 0}},
    {OSVELK_ORDER_BGRA, 4, {0, 127, 255, 63}}, {GL_RGB, 3, {255, 127, 0}},
    {OSVELK_ORDER_BGR, 3, {0, 127, 255}},      {GL_COLOR_INDEX, 1, {42}},
};

static int works(GLenum format, size_t size, const GLubyte* expected) {
  GLubyte image[2 * 4] = {0};
  GLint function = 0;
  int ok;
  OSVelkContext context = OSVelkCreateContext(format, NULL);
  if (!OSVelkMakeCurrent(context, image, GL_UNSIGNED_BYTE, 2, 1)) return 0;

  glClearColor(1, 0.5f, 0, 0.25f);
  /* Setting both clear values lets one body serve the colour formats and the index format. */
  glClearIndex(42);
  glClear(GL_COLOR_BUFFER_BIT);
  glDepthFunc(GL_GREATER);
  glDepthFunc(GL_FOG);
  glGetIntegerv(GL_DEPTH_FUNC, &function);
  /* The second pixel is compared, since it sits at the right place only if the pixel size is
     right. The refused GL_FOG must leave GL_GREATER in force and exactly one error, which the
     first glGetError clears. */
  ok = memcmp(image + size, expected, size) == 0 && function == GL_GREATER &&
       glGetError() == GL_INVALID_ENUM && glGetError() == GL_NO_ERROR;

  OSVelkDestroyContext(context);
  glClear(GL_COLOR_BUFFER_BIT); /* no context is current any more */
  return ok;
}

int main(void) {
  for (size_t i = 0; i < sizeof cases / sizeof *cases; ++i) {
    if (!works(cases[i].format, cases[i].size, cases[i].pixel)) {
      fprintf(stderr, "format 0x%X does not work\n", cases[i].format);
      return 1;
    }
  }
  return 0;
}

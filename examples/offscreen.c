/* Draws a triangle into memory and writes it as a PPM:  ./offscreen > triangle.ppm */
#include <GL/gl.h>
#include <GL/osvelk.h>
#include <stdio.h>

int main(void) {
  static GLubyte image[256][256][3];
  OSVelkContext context = OSVelkCreateContext(GL_RGB, NULL);
  if (!OSVelkMakeCurrent(context, image, GL_UNSIGNED_BYTE, 256, 256)) return 1;
  OSVelkPixelStore(OSVELK_IMAGE_BOTTOM_UP, 0); /* a PPM starts with the top row */

  glClear(GL_COLOR_BUFFER_BIT);
  glBegin(GL_TRIANGLES);
  glColor3f(1, 0, 0), glVertex2f(-0.9f, -0.8f);
  glColor3f(0, 1, 0), glVertex2f(0.9f, -0.8f);
  glColor3f(0, 0, 1), glVertex2f(0, 0.8f);
  glEnd();

  printf("P6 256 256 255\n");
  fwrite(image, sizeof image, 1, stdout);
  OSVelkDestroyContext(context);
  return 0;
}

// What a driver tells the core about its pixels, and the buffers that the core keeps beside them.
#pragma once

#include <GL/gl.h>

#include "velk/memory.h"

// Owned by the driver; outlives the contexts and framebuffers made from it.
struct gl_visual {
  bool RGBAMode;
  bool DoubleBuffer;
  bool Stereo;  // always false
  GLint RedBits, GreenBits, BlueBits, AlphaBits;
  GLint IndexBits;
  GLint AccumBits;                 // 0 or 16
  GLint DepthBits;                 // 0 or 16
  GLint StencilBits;               // 0 or 8
  bool SWFrontAlpha, SWBackAlpha;  // the core keeps the alpha plane, not the driver
};

// One per drawable. Each plane holds Width x Height pixels, row 0 at the bottom. It is null when
// the visual lacks it, before the first resize, and after its allocation failed.
struct gl_framebuffer {
  const gl_visual* Visual;
  GLint Width, Height;
  owned<GLushort[]> DepthBuffer;
  owned<GLubyte[]> StencilBuffer;
  owned<GLshort[]> AccumBuffer;  // R, G, B, A; 1.0 is 32767
  owned<GLubyte[]> FrontAlphaBuffer, BackAlphaBuffer;
  GLubyte* AlphaBuffer;  // the plane of the colour buffer that the driver has selected

  // The window cut to the scissor box, inclusive, as of the last validation. May be empty.
  GLint Xmin, Xmax, Ymin, Ymax;
};

// Where pixel (x, y) lies in a plane.
inline std::ptrdiff_t plane_offset(const gl_framebuffer& buffer, GLint x, GLint y) {
  return std::ptrdiff_t{y} * buffer.Width + x;
}

// Client pixels: how they lie in the application's memory, how they are transferred, and the copy
// that the library keeps of them.
#pragma once

#include <GL/gl.h>

#include "velk/limits.h"
#include "velk/memory.h"

struct gl_pixelstore_attrib {
  GLint Alignment = 4;
  GLint RowLength = 0;
  GLint SkipPixels = 0;
  GLint SkipRows = 0;
  GLint ImageHeight = 0;
  GLint SkipImages = 0;
  bool SwapBytes = false;
  bool LsbFirst = false;
};

template <class T>
struct gl_pixel_map {
  GLint Size = 1;
  T Entries[MAX_PIXEL_MAP_TABLE] = {};
};

// The group of GL_PIXEL_MODE_BIT.
struct gl_pixel_attrib {
  GLenum ReadBuffer = GL_FRONT;  // as the application named it
  GLfloat RedBias = 0, RedScale = 1;
  GLfloat GreenBias = 0, GreenScale = 1;
  GLfloat BlueBias = 0, BlueScale = 1;
  GLfloat AlphaBias = 0, AlphaScale = 1;
  bool ScaleOrBiasRGBA = false;  // one of the eight above is not the identity
  GLfloat DepthBias = 0, DepthScale = 1;
  GLint IndexShift = 0, IndexOffset = 0;
  bool MapColorFlag = false;
  bool MapStencilFlag = false;
  GLfloat ZoomX = 1, ZoomY = 1;

  // The maps from an index have a power of two as their size. Colour entries lie in [0, 1].
  gl_pixel_map<GLint> MapStoS, MapItoI;
  gl_pixel_map<GLfloat> MapItoR, MapItoG, MapItoB, MapItoA;
  gl_pixel_map<GLfloat> MapRtoR, MapGtoG, MapBtoB, MapAtoA;
  GLubyte MapItoRGBA8[4][MAX_PIXEL_MAP_TABLE] = {};  // MapItoR to MapItoA as bytes
};

// An unpacked client image: rows without padding, bottom row first. The entry point that unpacked
// it frees it after the call, unless a display list took it. The commands only borrow it.
struct gl_image {
  GLint Width, Height, Depth;
  GLint Components;       // per pixel; 0 in a bitmap and in the error image
  GLenum Format;          // colours are in R, G, B, A order
  GLenum Type;            // of the elements of Data
  owned<GLubyte[]> Data;  // null when there are no pixels
  bool ErrorFlag;         // made for arguments that the command will refuse
  GLint RefCount;         // 1 when a display list owns the record
};

// The first element of a row; the rows of all slices are numbered through. T matches Type.
template <class T>
const T* image_row(const gl_image& image, std::ptrdiff_t row) {
  const std::ptrdiff_t width = image.Width;
  const std::ptrdiff_t length =
      image.Type == GL_BITMAP ? (width + 7) / 8 : width * image.Components;
  return reinterpret_cast<const T*>(image.Data.get()) + row * length;
}

// Client arrays of exactly the size that the standard lets a call touch. The sizes are worked out
// here, not by the library's functions, so that a fault in those shows.
#pragma once

#include "tests/fuzz/run.h"
#include "velk/image.h"

extern const Choices kPixelFormats, kPixelTypes;

// Of one component of a plain type; 0 for any other type.
int bytes_of_type(GLenum type);

// Fills memory of any alignment with values of the type, from noise.
void fill_with_noise(Run& run, GLubyte* memory, std::size_t bytes, GLenum type);

struct ClientImage {
  GLsizei width, height, depth;
  GLenum format, type;
};

// Those of the current context.
gl_pixelstore_attrib packing();
gl_pixelstore_attrib unpacking();

// Lends only the bytes from the image's first pixel to its last, and none for a bad size, format or
// type. Null when the image is too large to afford, and now and then for no reason.
GLubyte* lend_image(Run& run, const ClientImage& image, const gl_pixelstore_attrib& store);

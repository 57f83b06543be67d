// Resampling a client image to another size and element type.
#pragma once

#include "util/image/layout.h"

namespace glu {

template <class Memory>
struct client_image {
  GLint width, height;
  GLenum type;
  Memory* data;
  pixel_store store;
};

using source_image = client_image<const void>;
using target_image = client_image<void>;

// gluScaleImage, with the layout of each image given instead of taken from the context.
GLint scale_image(GLenum format, const source_image& source, const target_image& target);

}  // namespace glu

/*
 * Decides whether the stored levels of a texture suffice for its minification filter. Level 0 and
 * the base level are required in any case; the mipmap chain is walked only if the filter uses it.
 */
#include "image/texture/completeness.h"

#include <algorithm>

#include "image/texture/targets.h"

namespace {

bool has_size_of_level(const gl_texture_image& image, const gl_texture_image& top, GLint level) {
  // A side never shrinks below 1: under a 16 x 4 top, level 3 must be 2 x 1, as 4 >> 3 gives 0.
  const auto halved = [level](GLint size) { return std::max(size >> level, 1); };
  return image.InnerWidth == halved(top.InnerWidth) &&
         image.InnerHeight == halved(top.InnerHeight) && image.InnerDepth == halved(top.InnerDepth);
}

// The chain is measured against level 0, whatever the base level is.
bool has_mipmap_chain(const gl_texture_object& texture) {
  if (texture.MaxLambda < 0) return false;
  const gl_texture_image& top = *texture.Image[0];
  const GLint last = std::min(texture.MaxLevel, MAX_TEXTURE_LEVELS - 1);
  for (GLint level = texture.BaseLevel; level <= last; ++level) {
    const gl_texture_image* image = texture.Image[level].get();
    // Even a leftover beyond the 1 x 1 level must match.
    if (image && (image->Format != top.Format || image->Border != top.Border)) return false;
    if (level <= texture.MaxLog2 && !(image && has_size_of_level(*image, top, level))) return false;
  }
  return true;
}

}  // namespace

void gl_test_texture_object_completeness(gl_texture_object* texture) {
  texture->Complete = false;
  const gl_texture_image* top = texture->Image[0].get();
  // The base level is checked for range before it serves as an array index.
  if (!top || !is_texture_level(texture->BaseLevel) || !texture->Image[texture->BaseLevel]) return;

  texture->MaxLog2 = std::max(top->MaxLog2, top->DepthLog2);
  // With MaxLevel 1000, MaxLog2 4 and BaseLevel 1 this is 3. It is negative if the base level lies
  // beyond the last usable one.
  texture->MaxLambda = GLfloat(std::min(texture->MaxLevel, texture->MaxLog2) - texture->BaseLevel);
  const bool mipmapped = texture->MinFilter != GL_NEAREST && texture->MinFilter != GL_LINEAR;
  texture->Complete = !mipmapped || has_mipmap_chain(*texture);
}

// Texture levels, objects, units and palettes.
#include "tests/fuzz/calls/client_memory.h"
#include "tests/fuzz/calls/topics.h"

namespace {

const Choices kBaseFormats = {GL_RGBA,
                              GL_RGB,
                              GL_RGBA,
                              GL_RGB,
                              GL_ALPHA,
                              GL_LUMINANCE,
                              GL_INTENSITY,
                              GL_LUMINANCE_ALPHA,
                              GL_COLOR_INDEX8_EXT};
// Copies kBaseFormats while the program starts, so it must stay below it. The base formats come
// twice, 18 of the 62 entries, beside the old component counts 1 to 4 and the sized formats.
const Choices kInternalFormats = kBaseFormats + kBaseFormats + range(1, 4) +
                                 range(GL_ALPHA4, GL_RGBA16) + Choices{GL_R3_G3_B2} +
                                 range(GL_COLOR_INDEX1_EXT, GL_COLOR_INDEX16_EXT);

// The arguments of a glTexImage command.
struct Level {
  int dimensions;
  GLenum target;
  GLint level;
  GLenum internal_format;
  GLint border;
  ClientImage image;
};

// A list of one still goes through one_of, which now and then returns a neighbouring enumerant or
// a raw word. dimensions indexes the table and must be 1 to 3.
GLenum any_target(Input& in, int dimensions) { return in.one_of({kTextures[dimensions - 1]}); }
GLint any_level(Input& in) { return in.mostly(in.pick({0, 0, 0, 1, 2})); }

// A power of two from 1 to 8, or up to 2048 when misbehaving. Only a border of exactly 1 adds its
// two texels: log 3 gives 8, or 10 with the border. In the end mostly() may still replace the
// result.
GLsizei any_side(Input& in, GLint border) {
  const int log = in.misbehaves() ? in.below(12) : in.below(4);
  return in.mostly((1 << log) + 2 * (border == 1));
}

Level any_texture_level(Input& in, int dimensions) {
  const GLenum target = in.one_in(8) ? kProxies[dimensions - 1] : any_target(in, dimensions);
  const GLint border = in.mostly(in.one_in(4));
  const auto side = [&](int axis) { return axis < dimensions ? any_side(in, border) : 1; };
  // A braced list is evaluated from left to right, which keeps the order of these reads fixed.
  // Axes beyond the dimension are 1 and read nothing.
  return {
      dimensions,    target,
      any_level(in), in.one_of(kInternalFormats),
      border,        {side(0), side(1), side(2), in.one_of(kPixelFormats), in.one_of(kPixelTypes)}};
}

// An image that is larger than any level must be refused unread.
const GLubyte* lend_texels(Run& run, const ClientImage& image) {
  // The 2 leaves room for a border at both ends. A block of no bytes still has an address, so the
  // library gets a pointer that is not null, and reading a single texel would be out of bounds.
  const bool too_large = std::max({image.width, image.height, image.depth}) > MAX_TEXTURE_SIZE + 2;
  return too_large ? run.lend(0) : lend_image(run, image, unpacking());
}

void load_level(Run& run, const Level& t) {
  const auto& [width, height, depth, format, type] = t.image;
  const GLubyte* texels = lend_texels(run, t.image);
  // glTexImage3DEXT takes the internal format as a GLenum, the others as a GLint. So the two 3D
  // commands need separate calls, where replace_region can choose an entry first.
  const auto internal = GLint(t.internal_format);
  if (t.dimensions == 1) {
    FN(glTexImage1D)(t.target, t.level, internal, width, t.border, format, type, texels);
  } else if (t.dimensions == 2) {
    FN(glTexImage2D)(t.target, t.level, internal, width, height, t.border, format, type, texels);
  } else if (run.in.one_in(2)) {
    FN(glTexImage3D)
    (t.target, t.level, internal, width, height, depth, t.border, format, type, texels);
  } else {
    FN(glTexImage3DEXT)
    (t.target, t.level, t.internal_format, width, height, depth, t.border, format, type, texels);
  }
}

void load_any_level(Run& run) { load_level(run, any_texture_level(run.in, 1 + run.in.below(3))); }

void load_palette(Run& run, GLenum target) {
  const GLenum internal_format = run.in.one_of(kBaseFormats);
  // A palette is lent as an image of one row, with 1 to 256 entries unless mostly() replaces the
  // power of two.
  const ClientImage table = {run.in.mostly(1 << run.in.below(9)), 1, 1,
                             run.in.one_of(kPixelFormats), run.in.one_of(kPixelTypes)};
  FN(glColorTableEXT)
  (target, internal_format, table.width, table.format, table.type, lend_texels(run, table));
}

void choose_sampling(Input& in, GLenum target) {
  const auto set = [&](GLenum name, GLuint value) {
    FN(glTexParameteri)(target, name, GLint(value));
  };
  // The fast triangles ask for equal filters and for repetition.
  const GLenum magnification = in.one_of({GL_NEAREST, GL_LINEAR});
  set(GL_TEXTURE_MAG_FILTER, magnification);
  set(GL_TEXTURE_MIN_FILTER, in.one_in(3) ? magnification : in.one_of(kFilters));
  // One draw covers all three axes. Separate picks from kWraps, half of which is GL_REPEAT, would
  // agree on repetition only about one time in eight.
  const bool repeating = in.one_in(2);
  for (const GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
    set(name, repeating ? GL_REPEAT : in.one_of(kWraps));
  }
  FN(glTexEnvi)(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLint(in.one_of(kTextureFunctions)));
}

// Chance alone would hardly ever make a complete texture.
void turn_on_a_texture(Run& run) {
  Input& in = run.in;
  const int dimensions = in.pick({2, 2, 2, 1, 3});
  const GLenum target = kTextures[dimensions - 1], internal_format = in.one_of(kBaseFormats);
  const bool paletted = internal_format == GL_COLOR_INDEX8_EXT;
  // GL itself reduces RGBA texels to alpha, luminance or intensity, so only palette indices and
  // RGB need a format of their own.
  const GLenum format = paletted ? GL_COLOR_INDEX : internal_format == GL_RGB ? GL_RGB : GL_RGBA;
  const GLint border = in.one_in(5);
  int logs[3] = {};
  // Sides reach 32 texels in 1D, 16 in 2D and 8 in 3D. Unused axes keep 0, so they do not lengthen
  // the chain of levels below.
  for (int axis = 0; axis < dimensions; ++axis) logs[axis] = in.below(7 - dimensions);
  choose_sampling(in, target);
  FN(glEnable)(target);

  // From here to the end, reads come from a pseudo-random stream, so the chain costs the input
  // three bytes however many levels it has. The choices above still come from the stream that was
  // in force before.
  const Input::Noise noise(in);
  if (paletted) load_palette(run, target);
  // A mipmap filter needs every level down to a longest side of one texel. Logs of 3 and 1 give
  // 8x2, 4x1, 2x1 and 1x1.
  for (GLint level = 0; level <= std::max({logs[0], logs[1], logs[2]}); ++level) {
    const auto side = [&](int axis) {
      // The floor of 0 holds a short axis at one texel while a longer one still shrinks; a
      // negative shift would be undefined. The border is added after halving, so 8, 4, 2, 1 become
      // 10, 6, 4, 3.
      return axis < dimensions ? (1 << std::max(logs[axis] - level, 0)) + 2 * border : 1;
    };
    load_level(run, {dimensions,
                     target,
                     level,
                     internal_format,
                     border,
                     {side(0), side(1), side(2), format, GL_UNSIGNED_BYTE}});
  }
}

// The arguments of a glTexSubImage or glCopyTexSubImage command.
struct Region {
  int dimensions;
  GLenum target;
  GLint level, x, y, z;
  ClientImage image;
};

// Nothing here looks at the level that is loaded, so a region may fit it, cross its edge or miss
// it. An offset of -1 is valid where the texture has a border.
Region any_region(Input& in) {
  const int dimensions = 1 + in.below(3);
  const auto offset = [&] { return in.mostly(in.pick({0, 0, 1, -1, 2})); };
  const auto side = [&](int axis) {
    return axis < dimensions ? in.mostly(in.pick({1, 2, 3, 4, 0})) : 1;
  };
  return {dimensions,
          any_target(in, dimensions),
          any_level(in),
          offset(),
          offset(),
          offset(),
          {side(0), side(1), side(2), in.one_of(kPixelFormats), in.one_of(kPixelTypes)}};
}

void replace_region(Run& run) {
  const auto [dimensions, target, level, x, y, z, image] = any_region(run.in);
  const auto [width, height, depth, format, type] = image;
  const GLubyte* texels = lend_texels(run, image);
  if (dimensions == 1) return FN(glTexSubImage1D)(target, level, x, width, format, type, texels);
  if (dimensions == 2) {
    return FN(glTexSubImage2D)(target, level, x, y, width, height, format, type, texels);
  }
  const auto replace = run.in.one_in(2) ? FN(glTexSubImage3D) : FN(glTexSubImage3DEXT);
  replace(target, level, x, y, z, width, height, depth, format, type, texels);
}

// A copy takes its pixels from the frame buffer, so only the width and height of the image are
// passed. In 3D it fills part of the single slice z, hence no depth.
void copy_region(Run& run) {
  const auto [dimensions, target, level, x, y, z, image] = any_region(run.in);
  const GLint* from = run.numbers<GLint>(2);
  if (dimensions == 1) {
    return FN(glCopyTexSubImage1D)(target, level, x, from[0], from[1], image.width);
  }
  if (dimensions == 2) {
    return FN(glCopyTexSubImage2D)(target, level, x, y, from[0], from[1], image.width,
                                   image.height);
  }
  const auto copy = run.in.one_in(2) ? FN(glCopyTexSubImage3D) : FN(glCopyTexSubImage3DEXT);
  copy(target, level, x, y, z, from[0], from[1], image.width, image.height);
}

void copy_level(Run& run) {
  // The names bind by position: format is Level::internal_format. The dimension stops at 2 because
  // GL has no glCopyTexImage3D.
  const auto [dimensions, target, level, format, border, image] =
      any_texture_level(run.in, 1 + run.in.below(2));
  const GLint* from = run.numbers<GLint>(2);
  if (dimensions == 1) {
    return FN(glCopyTexImage1D)(target, level, format, from[0], from[1], image.width, border);
  }
  FN(glCopyTexImage2D)(target, level, format, from[0], from[1], image.width, image.height, border);
}

void get_level(Run& run) {
  const GLenum target = run.in.one_of(kTextures);
  const GLint level = any_level(run.in);
  // GL leaves the result alone when a query fails, so a bad target or level ends with a width of
  // 0, not an indeterminate number, when the buffer is sized.
  ClientImage image = {0, 1, 1, run.in.one_of(kPixelFormats), run.in.one_of(kPixelTypes)};
  FN(glGetTexLevelParameteriv)(target, level, GL_TEXTURE_WIDTH, &image.width);
  if (target != GL_TEXTURE_1D) {
    FN(glGetTexLevelParameteriv)(target, level, GL_TEXTURE_HEIGHT, &image.height);
  }
  if (target == GL_TEXTURE_3D) {
    FN(glGetTexLevelParameteriv)(target, level, GL_TEXTURE_DEPTH, &image.depth);
  }
  FN(glGetTexImage)(target, level, image.format, image.type, lend_image(run, image, packing()));
}

void replace_palette_entries(Run& run) {
  const GLenum target = run.in.one_of(kPalettes);
  // Start and count are independent, and either may be negative or huge. A report that the command
  // is not implemented is one of the gaps that findings.cpp lets pass.
  const GLsizei start = run.in.integer();
  const ClientImage entries = {run.in.integer(), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE};
  FN(glColorSubTableEXT)
  (target, start, entries.width, entries.format, entries.type, lend_texels(run, entries));
}

void get_palette(Run& run) {
  const GLenum target = run.in.one_of(kPalettes);
  ClientImage table = {0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE};
  FN(glGetColorTableParameterivEXT)(target, GL_COLOR_TABLE_WIDTH_EXT, &table.width);
  FN(glGetColorTableEXT)(target, table.format, table.type, lend_image(run, table, packing()));
}

// For the commands that take a count, that many names, and perhaps as many other values.
template <class Result, class Names, class... Others>
Call with_names(Entry<Result, GLsizei, Names, Others*...> entry) {
  // The returned call outlives this function, so it holds a copy of the entry. Others is empty for
  // generating and deleting, and one type for priorities and residences.
  return [=](Run& run) {
    const GLsizei count = run.in.pick({1, 1, 2, 5, 0, -1, INT32_MIN});
    GLuint* names = run.room_for<GLuint>(count);
    // Does nothing for a count of 0 or less, so a negative count reaches the library with no names
    // written.
    for (GLsizei i = 0; i < count; ++i) names[i] = run.in.one_of(kNames);
    entry(count, names, run.numbers<std::remove_const_t<Others>>(count)...);
  };
}

}  // namespace

// The list has 54 entries, so turn_on_a_texture gets about three calls in ten. Run::make_call
// picks by a number from the input modulo the length, so adding, removing or moving an entry
// changes what stored inputs mean.
Calls texture_calls() {
  return times(16, turn_on_a_texture) + times(6, load_any_level) + times(4, replace_region) +
         times(2, copy_region) + times(2, copy_level) + times(2, get_level) +
         times(2, [](Run& run) { load_palette(run, run.in.one_of(kPalettes)); }) +
         times(2, plain(FN(glBindTexture), {kTextures, kNames})) +
         Calls{
             replace_palette_entries,
             get_palette,
             plain(FN(glBindTextureEXT), {kTextures, kNames}),
             plain(FN(glIsTexture), {kNames}),
             plain(FN(glIsTextureEXT), {kNames}),
             with_names(FN(glGenTextures)),
             with_names(FN(glGenTexturesEXT)),
             with_names(FN(glDeleteTextures)),
             with_names(FN(glDeleteTexturesEXT)),
             with_names(FN(glPrioritizeTextures)),
             with_names(FN(glPrioritizeTexturesEXT)),
             with_names(FN(glAreTexturesResident)),
             with_names(FN(glAreTexturesResidentEXT)),
             plain(FN(glSelectTextureSGIS), {kUnits}),
             plain(FN(glSelectTextureEXT), {kUnits}),
             plain(FN(glSelectTextureCoordSetSGIS), {kUnits}),
             plain(FN(glSelectTextureCoordSetEXT), {kUnits}),
             plain(FN(glSelectTextureTransformEXT), {kUnits}),
         };
}

// Pixel rectangles, bitmaps and the stipple, and how pixels are stored and transferred.
#include "tests/fuzz/calls/client_memory.h"
#include "tests/fuzz/calls/topics.h"

namespace {

// Draws, reads back and copies pixel rectangles, and changes the storage, transfer, zoom and map
// settings that govern them. A rectangle call takes its size, and where it is free its format and
// type, from the input, borrows memory for that description and hands both to GL. The settings
// stay in the context between calls, so an earlier glPixelStore changes how a later image is laid
// out in memory.
const Choices kStoreNames = range(GL_UNPACK_SWAP_BYTES, GL_UNPACK_ALIGNMENT) +
                            range(GL_PACK_SWAP_BYTES, GL_PACK_ALIGNMENT) +
                            range(GL_PACK_SKIP_IMAGES, GL_PACK_IMAGE_HEIGHT) +
                            range(GL_UNPACK_SKIP_IMAGES, GL_UNPACK_IMAGE_HEIGHT);
const Choices kTransferNames = range(GL_MAP_COLOR, GL_DEPTH_BIAS);
const Choices kPixelMaps = range(GL_PIXEL_MAP_I_TO_I, GL_PIXEL_MAP_A_TO_A);

// GL fixes the size of a stipple: 32 rows of 32 bits, 4 bytes a row and 128 in all when tightly
// packed.
constexpr ClientImage kStipple = {32, 32, 1, GL_COLOR_INDEX, GL_BITMAP};

ClientImage any_image(Input& in) {
  // Braces evaluate left to right, so width, height, format and type are taken from the input in
  // that order under any compiler.
  return {in.integer(), in.integer(), 1, in.one_of(kPixelFormats), in.one_of(kPixelTypes)};
}

void draw_pixels(Run& run) {
  const ClientImage image = any_image(run.in);
  FN(glDrawPixels)
  (image.width, image.height, image.format, image.type, lend_image(run, image, unpacking()));
}

void read_pixels(Run& run) {
  const GLint* corner = run.numbers<GLint>(2);
  const ClientImage image = any_image(run.in);
  FN(glReadPixels)
  (corner[0], corner[1], image.width, image.height, image.format, image.type,
   lend_image(run, image, packing()));
}

void draw_bitmap(Run& run) {
  // Format and type are fixed, since glBitmap takes one bit a pixel and has no arguments for them.
  const ClientImage image = {run.in.integer(), run.in.integer(), 1, GL_COLOR_INDEX, GL_BITMAP};
  const GLfloat* v = run.numbers<GLfloat>(4);
  FN(glBitmap)
  (image.width, image.height, v[0], v[1], v[2], v[3], lend_image(run, image, unpacking()));
}

// The direct paths ask for this.
void store_tightly(Run&) {
  // With an alignment of 1, rows have no padding at the end: five RGB pixels of bytes take 15
  // bytes, where the default alignment of 4 makes it 16.
  FN(glPixelStorei)(GL_UNPACK_ALIGNMENT, 1);
  FN(glPixelStorei)(GL_PACK_ALIGNMENT, 1);
}

// A negative vertical zoom draws the rows downward from the raster position, which suits images
// stored top row first.
void flip_rows(Run&) { FN(glPixelZoom)(1, -1); }

template <class T>
void set_map(Run& run, Entry<void, GLenum, GLsizei, const T*> set) {
  const GLenum map = run.in.one_of(kPixelMaps);
  // GL wants a power of two for the maps looked up by an index, so the size is mostly one; a shift
  // of 8 gives 256.
  const GLsizei size = run.in.mostly(1 << run.in.below(9));
  // Begins after the map and size are drawn, so that only the table's entries come from noise. A
  // size over the limit is passed on with an empty array, as GL is to refuse it before reading.
  const Input::Noise noise(run.in);
  set(map, size, run.numbers<T>(size <= MAX_PIXEL_MAP_TABLE ? size : 0));
}

template <class T>
void get_map(Run& run, Entry<void, GLenum, T*> get) {
  const GLenum map = run.in.one_of(kPixelMaps);
  // Stays 0 if the name is no pixel map or the query below fails.
  GLint size = 0;
  if (map >= GL_PIXEL_MAP_I_TO_I && map <= GL_PIXEL_MAP_A_TO_A) {
    // The size names run parallel to the map names: GL_PIXEL_MAP_I_TO_R is 0x0C72, which is 2 past
    // the first, and 0x0CB0 + 2 is GL_PIXEL_MAP_I_TO_R_SIZE. The room thus follows what an earlier
    // set_map left behind.
    FN(glGetIntegerv)(map - GL_PIXEL_MAP_I_TO_I + GL_PIXEL_MAP_I_TO_I_SIZE, &size);
  }
  get(map, run.room_for<T>(size));
}

}  // namespace

Calls pixel_calls() {
  return times(8, draw_pixels) + times(5, read_pixels) + times(2, draw_bitmap) +
         times(3, plain(FN(glCopyPixels), {range(GL_COLOR, GL_STENCIL)})) +
         times(3, plain(FN(glPixelStorei), {kStoreNames})) + times(2, store_tightly) +
         times(2, plain(FN(glPixelTransferf), {kTransferNames})) +
         times(2, plain(FN(glPixelZoom))) +
         Calls{
             flip_rows,
             plain(FN(glPixelStoref), {kStoreNames}),
             plain(FN(glPixelTransferi), {kTransferNames}),
             plain(FN(glRasterPos3f)),
             plain(FN(glWindowPos2iVELK)),
             [](Run& run) {
               FN(glPolygonStipple)
               (lend_image(run, kStipple, unpacking()));
             },
             [](Run& run) {
               FN(glGetPolygonStipple)
               (lend_image(run, kStipple, packing()));
             },
             through(set_map<GLfloat>, FN(glPixelMapfv)),
             through(set_map<GLuint>, FN(glPixelMapuiv)),
             through(set_map<GLushort>, FN(glPixelMapusv)),
             through(get_map<GLfloat>, FN(glGetPixelMapfv)),
             through(get_map<GLuint>, FN(glGetPixelMapuiv)),
             through(get_map<GLushort>, FN(glGetPixelMapusv)),
         };
}

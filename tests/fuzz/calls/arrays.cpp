// Vertex arrays. All arrays of a run have the same number of elements, and draws stay within it.

#include "tests/fuzz/calls/client_memory.h"
#include "tests/fuzz/calls/topics.h"
#include "velk/context.h"

namespace {

// GL_FLOAT is repeated so that it turns up more often than the other types.
const Choices kTypes = range(GL_BYTE, GL_FLOAT) + Choices{GL_DOUBLE} + Choices(6, GL_FLOAT);

// Of GL_V2F and the formats after it.
constexpr int kInterleavedBytes[] = {8, 12, 12, 16, 24, 24, 40, 20, 32, 24, 32, 32, 48, 60};

// A stride of 0 means tightly packed elements. Values such as 4 and 13 can make elements overlap
// or lie unaligned.
GLsizei any_stride(Input& in) { return in.one_in(3) ? in.mostly(in.pick({16, 32, 64, 4, 13})) : 0; }

// Null when it would be too large.
const GLubyte* keep_array(Run& run, int64_t element_bytes, int64_t stride, GLenum type) {
  // A size or type without a valid width, or a negative stride, still gets a pointer, so the call
  // can go on and be judged by the GL.
  if (element_bytes <= 0 || stride < 0) return run.keep(0);
  // The last element needs its own bytes but no full stride: four elements of 12 bytes at stride
  // 16 take 3 * 16 + 12 = 60.
  const int64_t bytes = (run.array_length - 1) * (stride ? stride : element_bytes) + element_bytes;
  if (bytes > 1 << 16) return nullptr;
  const int misalignment = run.in.one_in(8);
  // The block grows by the misalignment, so the shifted array still ends inside it.
  GLubyte* elements = run.keep(misalignment + bytes) + misalignment;
  fill_with_noise(run, elements, bytes, type);
  return elements;
}

void set_array(Run& run) {
  Input& in = run.in;
  // Vertex arrays get a share of their own on top of the general pick, since drawing depends on
  // them.
  const GLenum array = in.one_in(3) ? GL_VERTEX_ARRAY : kArrays[in.below(int(kArrays.size()))];
  const bool ext = in.one_in(2), single = array == GL_INDEX_ARRAY || array == GL_EDGE_FLAG_ARRAY;
  const GLint size = single                     ? 1
                     : array == GL_NORMAL_ARRAY ? 3
                                                : in.mostly(in.pick({3, 4, 3, 2, 1}));
  const GLenum type = array == GL_EDGE_FLAG_ARRAY ? GL_UNSIGNED_BYTE : in.one_of(kTypes);
  const GLsizei stride = any_stride(in), n = run.array_length;
  // The product is made in 64 bits because the size may be an odd value from the input.
  const GLubyte* p = keep_array(run, int64_t{size} * bytes_of_type(type), stride, type);

  FN(glEnableClientState)(array);
  switch (array) {
    case GL_VERTEX_ARRAY:
      // The EXT calls also take the element count, which is the length shared by the arrays of the
      // run.
      return ext ? FN(glVertexPointerEXT)(size, type, stride, n, p)
                 : FN(glVertexPointer)(size, type, stride, p);
    case GL_NORMAL_ARRAY:
      return ext ? FN(glNormalPointerEXT)(type, stride, n, p)
                 : FN(glNormalPointer)(type, stride, p);
    case GL_COLOR_ARRAY:
      return ext ? FN(glColorPointerEXT)(size, type, stride, n, p)
                 : FN(glColorPointer)(size, type, stride, p);
    case GL_INDEX_ARRAY:
      return ext ? FN(glIndexPointerEXT)(type, stride, n, p) : FN(glIndexPointer)(type, stride, p);
    case GL_EDGE_FLAG_ARRAY:
      return ext ? FN(glEdgeFlagPointerEXT)(stride, n, p) : FN(glEdgeFlagPointer)(stride, p);
    default:
      if (in.one_in(3)) {
        return FN(glMultiTexCoordPointerSGIS)(in.one_of(kUnits), size, type, stride, p);
      }
      return ext ? FN(glTexCoordPointerEXT)(size, type, stride, n, p)
                 : FN(glTexCoordPointer)(size, type, stride, p);
  }
}

void set_interleaved_arrays(Run& run) {
  const GLenum format = run.in.one_of(range(GL_V2F, GL_T4F_C4F_N3F_V4F));
  const GLsizei stride = any_stride(run.in);
  const int bytes =
      format - GL_V2F < std::size(kInterleavedBytes) ? kInterleavedBytes[format - GL_V2F] : 0;
  FN(glInterleavedArrays)(format, stride, keep_array(run, bytes, stride, GL_FLOAT));
}

// A negative count costs nothing and can still reach the GL, which has to reject it.
bool may_draw(Run& run, GLsizei count) { return run.afford(std::max(count, 0)); }

// Counting down from the end makes a pick of 0 the last element, the one nearest the array's
// limit.
GLint any_element(Run& run) { return run.array_length - 1 - run.in.below(run.array_length); }

void draw_arrays(Run& run, Entry<void, GLenum, GLint, GLsizei> draw) {
  const GLenum mode = run.in.one_of(kPrimitives);
  const GLint first = run.in.one_in(2) ? any_element(run) : 0;
  // The cap keeps first + count within the arrays: with ten elements and first = 7, at most three
  // are drawn.
  const GLsizei count = std::min(run.in.mostly(INT32_MAX), run.array_length - first);
  if (may_draw(run, count)) draw(mode, first, count);
}

void draw_elements(Run& run) {
  const GLenum mode = run.in.one_of(kPrimitives);
  const GLenum type = run.in.one_of({GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT, GL_UNSIGNED_INT});
  const GLsizei count = run.in.integer();
  const bool ranged = run.in.one_in(2);
  const auto end = GLuint(run.in.mostly(run.array_length - 1));
  const Input::Noise noise(run.in);
  // The limit comes before the index memory is requested, so a huge count from the input ends
  // here.
  if (count > 4 * VB_BATCH || !may_draw(run, count)) return;

  const int bytes = bytes_of_type(type);
  GLubyte* indices = run.room_for<GLubyte>(int64_t{count} * bytes);
  for (GLsizei i = 0; i < count; ++i) {
    const GLint element = any_element(run);
    // Cutting an element number to fewer bits can't raise it: 300 becomes 44, which is still
    // inside the arrays.
    if (bytes == 1) store(indices + i, GLubyte(element));
    if (bytes == 2) store(indices + 2 * i, GLushort(element));
    if (bytes == 4) store(indices + 4 * i, element);
  }
  // The start is 0 except when end is 0; then it is 1, which makes a reversed range for the GL to
  // refuse.
  ranged ? FN(glDrawRangeElements)(mode, end == 0, end, count, type, indices)
         : FN(glDrawElements)(mode, count, type, indices);
}

void draw_element_by_element(Run& run, Entry<void, GLint> draw) {
  const GLenum mode = run.in.one_of(kPrimitives);
  const int count = run.in.integer();
  // One run in four calls the entry outside glBegin and glEnd, so that path is exercised too.
  const bool enclosed = !run.in.one_in(4);
  const Input::Noise noise(run.in);
  if (count > 4 * VB_BATCH || !may_draw(run, count)) return;
  if (enclosed) FN(glBegin)(mode);
  for (int i = 0; i < count; ++i) draw(any_element(run));
  if (enclosed) FN(glEnd)();
}

}  // namespace

Calls array_calls() {
  // Repeated entries act as weights: nine of the twenty set up arrays, so that draws tend to find
  // some in place.
  return times(7, set_array) + times(2, set_interleaved_arrays) + times(3, draw_elements) +
         times(2, through(draw_arrays, FN(glDrawArrays))) +
         Calls{
             through(draw_arrays, FN(glDrawArraysEXT)),
             through(draw_element_by_element, FN(glArrayElement)),
             through(draw_element_by_element, FN(glArrayElementEXT)),
             plain(FN(glEnableClientState), {kArrays}),
             plain(FN(glDisableClientState), {kArrays}),
             plain(FN(glInterleavedTextureCoordSetsEXT)),
         };
}

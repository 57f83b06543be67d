// The glGet forms, and the queries that belong to no other topic.
#include "tests/fuzz/calls/topics.h"

namespace {

// Every stretch of enumerants that holds a name of state, with the gaps left in.
const Choices kStateNames = range(GL_CURRENT_COLOR, GL_SELECTION_BUFFER_SIZE) +
                            range(GL_POLYGON_OFFSET_UNITS, GL_POLYGON_OFFSET_LINE) + kClipPlanes +
                            kLights + range(GL_BLEND_COLOR_EXT, GL_BLEND_EQUATION_EXT) +
                            range(GL_POLYGON_OFFSET_FILL, GL_RESCALE_NORMAL) +
                            range(GL_TEXTURE_BINDING_1D, GL_EDGE_FLAG_ARRAY_POINTER) +
                            range(GL_MAX_ELEMENTS_VERTICES, GL_MAX_ELEMENTS_INDICES) +
                            range(GL_POINT_SIZE_MIN_EXT, GL_DISTANCE_ATTENUATION_EXT) +
                            range(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SHARED_TEXTURE_PALETTE_EXT) +
                            range(GL_SELECTED_TEXTURE_SGIS, GL_MAX_TEXTURES_SGIS) +
                            range(GL_SELECTED_TEXTURE_EXT, GL_TEXTURE_ENV_COORD_SET_EXT) +
                            range(GL_ALIASED_POINT_SIZE_RANGE, GL_ALIASED_LINE_WIDTH_RANGE) +
                            Choices{GL_TEXTURE_ENV_MODE, GL_TEXTURE_ENV_COLOR};

// Names that GL answers with more than one value. GL writes them all without knowing how much room
// there is, so a name of several values that is added to kStateNames needs a row here as well.
const struct {
  int length;
  Choices names;
} kVectors[] = {
    {2,
     {GL_DEPTH_RANGE, GL_LINE_WIDTH_RANGE, GL_POINT_SIZE_RANGE, GL_ALIASED_LINE_WIDTH_RANGE,
      GL_ALIASED_POINT_SIZE_RANGE, GL_MAP1_GRID_DOMAIN, GL_MAP2_GRID_SEGMENTS, GL_POLYGON_MODE,
      GL_MAX_VIEWPORT_DIMS}},
    {3, {GL_CURRENT_NORMAL, GL_DISTANCE_ATTENUATION_EXT}},
    {4,
     {GL_ACCUM_CLEAR_VALUE, GL_BLEND_COLOR_EXT, GL_COLOR_CLEAR_VALUE, GL_COLOR_WRITEMASK,
      GL_CURRENT_COLOR, GL_CURRENT_RASTER_COLOR, GL_CURRENT_RASTER_POSITION,
      GL_CURRENT_RASTER_TEXTURE_COORDS, GL_CURRENT_TEXTURE_COORDS, GL_FOG_COLOR,
      GL_LIGHT_MODEL_AMBIENT, GL_MAP2_GRID_DOMAIN, GL_SCISSOR_BOX, GL_TEXTURE_ENV_COLOR,
      GL_VIEWPORT}},
    {16, {GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX, GL_TEXTURE_MATRIX}},
};

int length_of(GLenum name) {
  for (const auto& row : kVectors) {
    // The count serves as a test for membership. GL_CURRENT_NORMAL gives 3 and GL_VIEWPORT gives
    // 4, while GL_FOG_MODE is in no row and falls through to 1.
    if (std::count(row.names.begin(), row.names.end(), name)) return row.length;
  }
  return 1;
}

// A stretch of names at a time, as there are so many.
template <class T>
void get_state(Run& run, Entry<void, GLenum, T*> get) {
  const GLenum first = run.in.one_of(kStateNames);
  // Asks for 16 names in a row, from first to first + 15, whether or not each exists. Starting at
  // GL_MODELVIEW_MATRIX, 0x0BA6, it ends at 0x0BB5: the first three names are matrices with room
  // for 16 elements each, and the others get room for one. A start near the end of a stretch runs
  // on past it, to names that GL may refuse.
  for (GLenum name = first; name != first + 16; ++name) get(name, run.room_for<T>(length_of(name)));
}

}  // namespace

Calls query_calls() {
  // The six array pointers are consecutive in value, while those of the feedback and selection
  // buffers lie elsewhere and are added by name.
  const Choices pointers = range(GL_VERTEX_ARRAY_POINTER, GL_EDGE_FLAG_ARRAY_POINTER) +
                           Choices{GL_FEEDBACK_BUFFER_POINTER, GL_SELECTION_BUFFER_POINTER};
  // The first range also spans a gap and GL_TEXTURE_BORDER_COLOR, which is no parameter of a
  // level, so the queries are tried with names that GL has to refuse.
  const Choices level_names = range(GL_TEXTURE_WIDTH, GL_TEXTURE_BORDER) +
                              range(GL_TEXTURE_RED_SIZE, GL_TEXTURE_INTENSITY_SIZE) +
                              Choices{GL_TEXTURE_DEPTH, GL_TEXTURE_INDEX_SIZE_EXT};
  // Between its two ends the range takes in the width and the sizes of the other components.
  const Choices palette_names = range(GL_COLOR_TABLE_FORMAT_EXT, GL_COLOR_TABLE_INTENSITY_SIZE_EXT);
  // The state getters go through get_state because their room depends on the name. For the others
  // the length is fixed and stands in the last braces: 4 for the equation of a clip plane, 1 for a
  // pointer or a single parameter. The strings take no array, as GL returns a pointer. The error
  // strings are asked for across the codes of GL, GLU, the tessellator and NURBS.
  return {
      through(get_state<GLboolean>, FN(glGetBooleanv)),
      through(get_state<GLdouble>, FN(glGetDoublev)),
      through(get_state<GLfloat>, FN(glGetFloatv)),
      through(get_state<GLint>, FN(glGetIntegerv)),
      plain(FN(glGetError)),
      plain(FN(glGetString), {range(GL_VENDOR, GL_EXTENSIONS)}),
      plain(FN(glGetClipPlane), {kClipPlanes}, {4}),
      plain(FN(glGetPointerv), {pointers}, {1}),
      plain(FN(glGetPointervEXT), {pointers}, {1}),
      plain(FN(glGetTexLevelParameterfv), {kTextures + kProxies, level_names}, {1}),
      plain(FN(glGetTexLevelParameteriv), {kTextures + kProxies, level_names}, {1}),
      plain(FN(glGetColorTableParameterfvEXT), {kPalettes, palette_names}, {1}),
      plain(FN(glGetColorTableParameterivEXT), {kPalettes, palette_names}, {1}),
      plain(FN(gluGetString), {{GLU_VERSION, GLU_EXTENSIONS}}),
      plain(FN(gluErrorString),
            {range(GL_INVALID_ENUM, GL_OUT_OF_MEMORY) +
             range(GLU_INVALID_ENUM, GLU_INCOMPATIBLE_GL_VERSION) +
             range(GLU_TESS_ERROR1, GLU_TESS_ERROR9) + range(GLU_NURBS_ERROR1, GLU_NURBS_ERROR37)}),
  };
}

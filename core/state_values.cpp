/*
 * Answers state queries by name. gl_state_values searches QUERIES for the name and runs the
 * function of that row on the context; a name without a row is passed on to gl_query_capability.
 * The answer is a counted list in which each value is held twice, as a real and as an integer. The
 * helpers before the table decide how the integer form is made: plain numbers are converted, while
 * colours and normals are scaled. An answer without values means that the name is not known.
 */
#include "core/state_values.h"

#include <cassert>
#include <span>

#include "core/enable.h"
#include "velk/numbers.h"

namespace {

// The names under which the best vertex and index counts of glDrawRangeElements are answered. They
// are not the standard's GL_MAX_ELEMENTS_VERTICES and GL_MAX_ELEMENTS_INDICES.
constexpr GLenum BATCH_VERTICES_NAME = 0xF0E8, BATCH_INDICES_NAME = 0xF0E9;

// ---- The kinds of value ----

void append(state_values& answer, GLdouble real, GLint integer) {
  // Both forms of a value go to the same index, so count may move only once, in the second
  // statement. The arrays must have room for the longest answer, a matrix with its 16 values.
  answer.real[answer.count] = real;
  answer.integer[answer.count++] = integer;
}

// A mask or a name keeps its bits in the integer form; a float is truncated.
void append(state_values& answer, std::integral auto value) { append(answer, value, GLint(value)); }
// The type of the field picks between the two short overloads. The forms need not agree: a float
// of 1.9 answers 1.9 and 1, and a mask of 0xFFFFFFFF answers 4294967295 as a real but -1 as an
// integer.
void append(state_values& answer, std::floating_point auto value) {
  append(answer, value, to_int(value));
}

// Takes any mix of types, and each argument goes to the overload for its own type. The fold over
// the comma runs from left to right, so the values are answered in the order in which a row lists
// them: Near comes before Far in the depth range.
state_values values(auto... each) {
  // Nothing here sets count, so this relies on state_values starting at zero by itself.
  state_values answer;
  (append(answer, each), ...);
  return answer;
}

// For floats that are plain numbers, such as coordinates, matrices and attenuation factors. The
// length comes from the array that is passed, so the size of the field in the context decides how
// many values are answered. Colours and normals belong in scaled instead, or their integer form
// would be cut down to little more than 0 or 1.
state_values all(std::span<const GLfloat> floats) {
  state_values answer;
  for (const GLfloat value : floats) append(answer, value);
  return answer;
}

// Accepts any record with these four members; the table uses it for the viewport and the scissor
// box.
state_values box(const auto& area) { return values(area.X, area.Y, area.Width, area.Height); }

// Colours and normals fill the range of the integer form.
state_values scaled(std::span<const GLfloat> floats) {
  state_values answer;
  // Only the integer form is stretched. The real form keeps the value as stored, so a colour
  // component of 0.5 is still 0.5 there but a very large number as an integer.
  for (const GLfloat value : floats) append(answer, value, color_to_int(value));
  return answer;
}

// The current colour is stored as bytes, unlike the other colours in the table. Turning it into
// floats first lets scaled treat it just like them.
state_values byte_color(const GLubyte (&bytes)[4]) {
  GLfloat color[4];
  for (int i = 0; i < 4; ++i) color[i] = color_byte_to_float(bytes[i]);
  return scaled(color);
}

// The reference is a single byte. Its integer form is computed straight from the byte, not from
// the float, in double precision: INT32_MAX / 255.0 is about 8421504.5, so 0 gives 0 and 128 gives
// about 1077952575. Dividing by 255.0 and not by 255 keeps the fraction, which would otherwise be
// lost before the multiplication.
state_values alpha_reference(GLubyte reference) {
  state_values answer;
  append(answer, color_byte_to_float(reference), to_int(reference * (INT32_MAX / 255.0)));
  return answer;
}

GLint max_texture_units(gl_context* ctx) {
  const GLint maxSets = gl_driver_parameter(ctx, DRIVER_PARAM_MAX_TEX_SETS, MAX_TEX_SETS);
  // The driver has to answer with at least one set and no more than MAX_TEX_SETS. This is checked
  // only where assertions are compiled in; with NDEBUG the number is returned as it came.
  assert(maxSets >= 1 && maxSets <= MAX_TEX_SETS);
  return maxSets;
}

// The unit selected for transforms is separate from CurrentUnit. Rows for current and raster
// texture coordinates, the texture matrix and its stack depth use this one. A new row has to pick
// the right selector, because the two can hold different units at the same time.
GLuint transform_unit(const gl_context* ctx) { return ctx->Texture.CurrentTransformUnit; }

// Client arrays follow CurrentUnit, not the transform unit, so the size, type and stride of the
// texture coordinate array always describe the same array.
const gl_client_array& tex_coord_array(const gl_context* ctx) {
  return ctx->Array.TexCoord[ctx->Texture.CurrentUnit];
}

// The comparison turns each byte into 0 or 1. A stored 255 would otherwise be answered as 255,
// though the caller expects a boolean for each of the four channels.
state_values write_mask(const GLubyte (&mask)[4]) {
  return values(mask[0] != 0, mask[1] != 0, mask[2] != 0, mask[3] != 0);
}

GLenum list_mode(const gl_context* ctx) {
  // ExecuteFlag alone cannot tell the mode, because gl_EndList leaves it true when no list is
  // open. CompileFlag therefore decides first. It is false outside a list, and also while a list
  // that was called during compiling runs, and the answer is 0 in both cases.
  const GLenum open_mode = ctx->ExecuteFlag ? GL_COMPILE_AND_EXECUTE : GL_COMPILE;
  return ctx->CompileFlag ? open_mode : 0;
}

// ---- The names ----

struct query {
  // Matched by value, so two names with the same number count as one. Names from different
  // extensions may still share an answer: the SGIS and EXT names for the selected texture read the
  // same field, and GL_POLYGON_OFFSET_BIAS_EXT reads the same field as GL_POLYGON_OFFSET_UNITS.
  GLenum name;
  // Some rows compute their answer instead of just reading a field. The matrix stack depths add 1,
  // so a stored depth of 0 is answered as 1, while the attribute and name stack depths are
  // answered as stored. The texture bindings read index 0 for 1D, 1 for 2D and 2 for 3D, and need
  // a texture object in each of those places because they follow the pointer to its name.
  state_values (*answer)(gl_context* ctx);
};

// Wraps an expression in a lambda without captures, which converts to the plain function pointer
// of a row and lets the table be constexpr. The expression runs only when its row is chosen, so it
// sees the context as it is at the time of the query. Rows with a fixed answer, such as GL_STEREO,
// never touch ctx, hence the attribute.
#define ANSWER(...) []([[maybe_unused]] gl_context* ctx) -> state_values { return __VA_ARGS__; }

// Every name that the glGet forms accept, but for the capabilities: those are the rows of the
// capability table that are marked QUERIED, and the texture targets and coordinate generations
// of the current unit (core/enable.cpp).
constexpr query QUERIES[] = {
    // Current values
    {GL_CURRENT_COLOR, ANSWER(byte_color(ctx->Current.ByteColor))},
    {GL_CURRENT_INDEX, ANSWER(values(ctx->Current.Index))},
    {GL_CURRENT_NORMAL, ANSWER(scaled(ctx->Current.Normal))},
    {GL_CURRENT_TEXTURE_COORDS, ANSWER(all(ctx->Current.MultiTexCoord[transform_unit(ctx)]))},
    {GL_EDGE_FLAG, ANSWER(values(ctx->Current.EdgeFlag))},
    {GL_CURRENT_RASTER_COLOR, ANSWER(scaled(ctx->Current.RasterColor))},
    {GL_CURRENT_RASTER_INDEX, ANSWER(values(ctx->Current.RasterIndex))},
    {GL_CURRENT_RASTER_TEXTURE_COORDS,
     ANSWER(all(ctx->Current.RasterMultiTexCoord[transform_unit(ctx)]))},
    {GL_CURRENT_RASTER_POSITION, ANSWER(all(ctx->Current.RasterPos))},
    {GL_CURRENT_RASTER_POSITION_VALID, ANSWER(values(ctx->Current.RasterPosValid))},
    {GL_CURRENT_RASTER_DISTANCE, ANSWER(values(ctx->Current.RasterDistance))},

    // Matrices and viewport
    {GL_MATRIX_MODE, ANSWER(values(ctx->Transform.MatrixMode))},
    {GL_MODELVIEW_MATRIX, ANSWER(all(ctx->ModelViewMatrix))},
    {GL_PROJECTION_MATRIX, ANSWER(all(ctx->ProjectionMatrix))},
    {GL_TEXTURE_MATRIX, ANSWER(all(ctx->TextureMatrix[transform_unit(ctx)]))},
    {GL_MODELVIEW_STACK_DEPTH, ANSWER(values(ctx->ModelViewStackDepth + 1))},
    {GL_PROJECTION_STACK_DEPTH, ANSWER(values(ctx->ProjectionStackDepth + 1))},
    {GL_TEXTURE_STACK_DEPTH, ANSWER(values(ctx->TextureStackDepth[transform_unit(ctx)] + 1))},
    {GL_VIEWPORT, ANSWER(box(ctx->Viewport))},
    {GL_DEPTH_RANGE, ANSWER(values(ctx->Viewport.Near, ctx->Viewport.Far))},

    // Lighting and fog
    {GL_SHADE_MODEL, ANSWER(values(ctx->Light.ShadeModel))},
    {GL_LIGHT_MODEL_AMBIENT, ANSWER(scaled(ctx->Light.Model.Ambient))},
    {GL_LIGHT_MODEL_LOCAL_VIEWER, ANSWER(values(ctx->Light.Model.LocalViewer))},
    {GL_LIGHT_MODEL_TWO_SIDE, ANSWER(values(ctx->Light.Model.TwoSide))},
    {GL_LIGHT_MODEL_COLOR_CONTROL, ANSWER(values(ctx->Light.Model.ColorControl))},
    {GL_COLOR_MATERIAL_FACE, ANSWER(values(ctx->Light.ColorMaterialFace))},
    {GL_COLOR_MATERIAL_PARAMETER, ANSWER(values(ctx->Light.ColorMaterialMode))},
    {GL_FOG_COLOR, ANSWER(scaled(ctx->Fog.Color))},
    {GL_FOG_INDEX, ANSWER(values(ctx->Fog.Index))},
    {GL_FOG_DENSITY, ANSWER(values(ctx->Fog.Density))},
    {GL_FOG_START, ANSWER(values(ctx->Fog.Start))},
    {GL_FOG_END, ANSWER(values(ctx->Fog.End))},
    {GL_FOG_MODE, ANSWER(values(ctx->Fog.Mode))},

    // Evaluators
    {GL_MAP1_GRID_DOMAIN, ANSWER(values(ctx->Eval.MapGrid1u1, ctx->Eval.MapGrid1u2))},
    {GL_MAP1_GRID_SEGMENTS, ANSWER(values(ctx->Eval.MapGrid1un))},
    {GL_MAP2_GRID_DOMAIN, ANSWER(values(ctx->Eval.MapGrid2u1, ctx->Eval.MapGrid2u2,
                                        ctx->Eval.MapGrid2v1, ctx->Eval.MapGrid2v2))},
    {GL_MAP2_GRID_SEGMENTS, ANSWER(values(ctx->Eval.MapGrid2un, ctx->Eval.MapGrid2vn))},

    // Feedback and selection
    {GL_RENDER_MODE, ANSWER(values(ctx->RenderMode))},
    {GL_FEEDBACK_BUFFER_SIZE, ANSWER(values(ctx->Feedback.BufferSize))},
    {GL_FEEDBACK_BUFFER_TYPE, ANSWER(values(ctx->Feedback.Type))},
    {GL_SELECTION_BUFFER_SIZE, ANSWER(values(ctx->Select.BufferSize))},
    {GL_NAME_STACK_DEPTH, ANSWER(values(ctx->Select.NameStackDepth))},

    // Points, lines and polygons
    {GL_POINT_SIZE, ANSWER(values(ctx->Point.Size))},
    {GL_POINT_SIZE_MIN_EXT, ANSWER(values(ctx->Point.MinSize))},
    {GL_POINT_SIZE_MAX_EXT, ANSWER(values(ctx->Point.MaxSize))},
    {GL_POINT_FADE_THRESHOLD_SIZE_EXT, ANSWER(values(ctx->Point.Threshold))},
    {GL_DISTANCE_ATTENUATION_EXT, ANSWER(all(ctx->Point.Params))},
    {GL_LINE_WIDTH, ANSWER(values(ctx->Line.Width))},
    {GL_LINE_STIPPLE_PATTERN, ANSWER(values(ctx->Line.StipplePattern))},
    {GL_LINE_STIPPLE_REPEAT, ANSWER(values(ctx->Line.StippleFactor))},
    {GL_POLYGON_MODE, ANSWER(values(ctx->Polygon.FrontMode, ctx->Polygon.BackMode))},
    {GL_CULL_FACE_MODE, ANSWER(values(ctx->Polygon.CullFaceMode))},
    {GL_FRONT_FACE, ANSWER(values(ctx->Polygon.FrontFace))},
    {GL_POLYGON_OFFSET_FACTOR, ANSWER(values(ctx->Polygon.OffsetFactor))},
    {GL_POLYGON_OFFSET_UNITS, ANSWER(values(ctx->Polygon.OffsetUnits))},
    {GL_POLYGON_OFFSET_BIAS_EXT, ANSWER(values(ctx->Polygon.OffsetUnits))},

    // Hints
    {GL_PERSPECTIVE_CORRECTION_HINT, ANSWER(values(ctx->Hint.PerspectiveCorrection))},
    {GL_POINT_SMOOTH_HINT, ANSWER(values(ctx->Hint.PointSmooth))},
    {GL_LINE_SMOOTH_HINT, ANSWER(values(ctx->Hint.LineSmooth))},
    {GL_POLYGON_SMOOTH_HINT, ANSWER(values(ctx->Hint.PolygonSmooth))},
    {GL_FOG_HINT, ANSWER(values(ctx->Hint.Fog))},

    // Textures
    {GL_TEXTURE_ENV_MODE, ANSWER(values(current_texture_unit(ctx).EnvMode))},
    {GL_TEXTURE_ENV_COLOR, ANSWER(scaled(current_texture_unit(ctx).EnvColor))},
    {GL_TEXTURE_BINDING_1D, ANSWER(values(current_texture_unit(ctx).Bound[0]->Name))},
    {GL_TEXTURE_BINDING_2D, ANSWER(values(current_texture_unit(ctx).Bound[1]->Name))},
    {GL_TEXTURE_BINDING_3D, ANSWER(values(current_texture_unit(ctx).Bound[2]->Name))},
    {GL_SELECTED_TEXTURE_SGIS, ANSWER(values(ctx->Texture.CurrentUnit))},
    {GL_SELECTED_TEXTURE_EXT, ANSWER(values(ctx->Texture.CurrentUnit))},
    {GL_SELECTED_TEXTURE_COORD_SET_SGIS, ANSWER(values(ctx->TexCoordSet))},
    {GL_SELECTED_TEXTURE_COORD_SET_EXT, ANSWER(values(ctx->TexCoordSet))},
    {GL_SELECTED_TEXTURE_TRANSFORM_EXT, ANSWER(values(ctx->Texture.CurrentTransformUnit))},

    // Tests
    {GL_SCISSOR_BOX, ANSWER(box(ctx->Scissor))},
    {GL_ALPHA_TEST_FUNC, ANSWER(values(ctx->Color.AlphaFunc))},
    {GL_ALPHA_TEST_REF, ANSWER(alpha_reference(ctx->Color.AlphaRef))},
    {GL_STENCIL_FUNC, ANSWER(values(ctx->Stencil.Function))},
    {GL_STENCIL_REF, ANSWER(values(ctx->Stencil.Ref))},
    {GL_STENCIL_VALUE_MASK, ANSWER(values(ctx->Stencil.ValueMask))},
    {GL_STENCIL_FAIL, ANSWER(values(ctx->Stencil.FailFunc))},
    {GL_STENCIL_PASS_DEPTH_FAIL, ANSWER(values(ctx->Stencil.ZFailFunc))},
    {GL_STENCIL_PASS_DEPTH_PASS, ANSWER(values(ctx->Stencil.ZPassFunc))},
    {GL_DEPTH_FUNC, ANSWER(values(ctx->Depth.Func))},

    // Combining and writing
    {GL_BLEND_SRC, ANSWER(values(ctx->Color.BlendSrc))},
    {GL_BLEND_DST, ANSWER(values(ctx->Color.BlendDst))},
    {GL_BLEND_EQUATION_EXT, ANSWER(values(ctx->Color.BlendEquation))},
    {GL_BLEND_COLOR_EXT, ANSWER(scaled(ctx->Color.BlendColor))},
    {GL_LOGIC_OP_MODE, ANSWER(values(ctx->Color.LogicOp))},
    {GL_DRAW_BUFFER, ANSWER(values(ctx->Color.DrawBuffer))},
    {GL_COLOR_WRITEMASK, ANSWER(write_mask(ctx->Color.ColorMask))},
    {GL_INDEX_WRITEMASK, ANSWER(values(ctx->Color.IndexMask))},
    {GL_DEPTH_WRITEMASK, ANSWER(values(ctx->Depth.Mask))},
    {GL_STENCIL_WRITEMASK, ANSWER(values(ctx->Stencil.WriteMask))},

    // Clearing
    {GL_COLOR_CLEAR_VALUE, ANSWER(scaled(ctx->Color.ClearColor))},
    {GL_INDEX_CLEAR_VALUE, ANSWER(values(ctx->Color.ClearIndex))},
    {GL_DEPTH_CLEAR_VALUE, ANSWER(values(ctx->Depth.Clear))},
    {GL_STENCIL_CLEAR_VALUE, ANSWER(values(ctx->Stencil.Clear))},
    {GL_ACCUM_CLEAR_VALUE, ANSWER(scaled(ctx->Accum.ClearColor))},

    // Pixel transfer
    {GL_READ_BUFFER, ANSWER(values(ctx->Pixel.ReadBuffer))},
    {GL_ZOOM_X, ANSWER(values(ctx->Pixel.ZoomX))},
    {GL_ZOOM_Y, ANSWER(values(ctx->Pixel.ZoomY))},
    {GL_MAP_COLOR, ANSWER(values(ctx->Pixel.MapColorFlag))},
    {GL_MAP_STENCIL, ANSWER(values(ctx->Pixel.MapStencilFlag))},
    {GL_INDEX_SHIFT, ANSWER(values(ctx->Pixel.IndexShift))},
    {GL_INDEX_OFFSET, ANSWER(values(ctx->Pixel.IndexOffset))},
    {GL_RED_SCALE, ANSWER(values(ctx->Pixel.RedScale))},
    {GL_RED_BIAS, ANSWER(values(ctx->Pixel.RedBias))},
    {GL_GREEN_SCALE, ANSWER(values(ctx->Pixel.GreenScale))},
    {GL_GREEN_BIAS, ANSWER(values(ctx->Pixel.GreenBias))},
    {GL_BLUE_SCALE, ANSWER(values(ctx->Pixel.BlueScale))},
    {GL_BLUE_BIAS, ANSWER(values(ctx->Pixel.BlueBias))},
    {GL_ALPHA_SCALE, ANSWER(values(ctx->Pixel.AlphaScale))},
    {GL_ALPHA_BIAS, ANSWER(values(ctx->Pixel.AlphaBias))},
    {GL_DEPTH_SCALE, ANSWER(values(ctx->Pixel.DepthScale))},
    {GL_DEPTH_BIAS, ANSWER(values(ctx->Pixel.DepthBias))},
    {GL_PIXEL_MAP_I_TO_I_SIZE, ANSWER(values(ctx->Pixel.MapItoI.Size))},
    {GL_PIXEL_MAP_S_TO_S_SIZE, ANSWER(values(ctx->Pixel.MapStoS.Size))},
    {GL_PIXEL_MAP_I_TO_R_SIZE, ANSWER(values(ctx->Pixel.MapItoR.Size))},
    {GL_PIXEL_MAP_I_TO_G_SIZE, ANSWER(values(ctx->Pixel.MapItoG.Size))},
    {GL_PIXEL_MAP_I_TO_B_SIZE, ANSWER(values(ctx->Pixel.MapItoB.Size))},
    {GL_PIXEL_MAP_I_TO_A_SIZE, ANSWER(values(ctx->Pixel.MapItoA.Size))},
    {GL_PIXEL_MAP_R_TO_R_SIZE, ANSWER(values(ctx->Pixel.MapRtoR.Size))},
    {GL_PIXEL_MAP_G_TO_G_SIZE, ANSWER(values(ctx->Pixel.MapGtoG.Size))},
    {GL_PIXEL_MAP_B_TO_B_SIZE, ANSWER(values(ctx->Pixel.MapBtoB.Size))},
    {GL_PIXEL_MAP_A_TO_A_SIZE, ANSWER(values(ctx->Pixel.MapAtoA.Size))},

    // Client state
    {GL_PACK_SWAP_BYTES, ANSWER(values(ctx->Pack.SwapBytes))},
    {GL_PACK_LSB_FIRST, ANSWER(values(ctx->Pack.LsbFirst))},
    {GL_PACK_ROW_LENGTH, ANSWER(values(ctx->Pack.RowLength))},
    {GL_PACK_SKIP_ROWS, ANSWER(values(ctx->Pack.SkipRows))},
    {GL_PACK_SKIP_PIXELS, ANSWER(values(ctx->Pack.SkipPixels))},
    {GL_PACK_ALIGNMENT, ANSWER(values(ctx->Pack.Alignment))},
    {GL_PACK_SKIP_IMAGES, ANSWER(values(ctx->Pack.SkipImages))},
    {GL_PACK_IMAGE_HEIGHT, ANSWER(values(ctx->Pack.ImageHeight))},
    {GL_UNPACK_SWAP_BYTES, ANSWER(values(ctx->Unpack.SwapBytes))},
    {GL_UNPACK_LSB_FIRST, ANSWER(values(ctx->Unpack.LsbFirst))},
    {GL_UNPACK_ROW_LENGTH, ANSWER(values(ctx->Unpack.RowLength))},
    {GL_UNPACK_SKIP_ROWS, ANSWER(values(ctx->Unpack.SkipRows))},
    {GL_UNPACK_SKIP_PIXELS, ANSWER(values(ctx->Unpack.SkipPixels))},
    {GL_UNPACK_ALIGNMENT, ANSWER(values(ctx->Unpack.Alignment))},
    {GL_UNPACK_SKIP_IMAGES, ANSWER(values(ctx->Unpack.SkipImages))},
    {GL_UNPACK_IMAGE_HEIGHT, ANSWER(values(ctx->Unpack.ImageHeight))},
    {GL_VERTEX_ARRAY_SIZE, ANSWER(values(ctx->Array.Vertex.Size))},
    {GL_VERTEX_ARRAY_TYPE, ANSWER(values(ctx->Array.Vertex.Type))},
    {GL_VERTEX_ARRAY_STRIDE, ANSWER(values(ctx->Array.Vertex.Stride))},
    {GL_NORMAL_ARRAY_TYPE, ANSWER(values(ctx->Array.Normal.Type))},
    {GL_NORMAL_ARRAY_STRIDE, ANSWER(values(ctx->Array.Normal.Stride))},
    {GL_COLOR_ARRAY_SIZE, ANSWER(values(ctx->Array.Color.Size))},
    {GL_COLOR_ARRAY_TYPE, ANSWER(values(ctx->Array.Color.Type))},
    {GL_COLOR_ARRAY_STRIDE, ANSWER(values(ctx->Array.Color.Stride))},
    {GL_INDEX_ARRAY_TYPE, ANSWER(values(ctx->Array.Index.Type))},
    {GL_INDEX_ARRAY_STRIDE, ANSWER(values(ctx->Array.Index.Stride))},
    {GL_TEXTURE_COORD_ARRAY_SIZE, ANSWER(values(tex_coord_array(ctx).Size))},
    {GL_TEXTURE_COORD_ARRAY_TYPE, ANSWER(values(tex_coord_array(ctx).Type))},
    {GL_TEXTURE_COORD_ARRAY_STRIDE, ANSWER(values(tex_coord_array(ctx).Stride))},
    {GL_EDGE_FLAG_ARRAY_STRIDE, ANSWER(values(ctx->Array.EdgeFlag.Stride))},
    {GL_VERTEX_ARRAY_COUNT_EXT, ANSWER(values(0))},
    {GL_NORMAL_ARRAY_COUNT_EXT, ANSWER(values(0))},
    {GL_COLOR_ARRAY_COUNT_EXT, ANSWER(values(0))},
    {GL_INDEX_ARRAY_COUNT_EXT, ANSWER(values(0))},
    {GL_TEXTURE_COORD_ARRAY_COUNT_EXT, ANSWER(values(0))},
    {GL_EDGE_FLAG_ARRAY_COUNT_EXT, ANSWER(values(0))},

    // Display lists and attribute stacks
    {GL_LIST_MODE, ANSWER(values(list_mode(ctx)))},
    {GL_LIST_INDEX, ANSWER(values(ctx->CompileListName))},
    {GL_LIST_BASE, ANSWER(values(ctx->List.ListBase))},
    {GL_ATTRIB_STACK_DEPTH, ANSWER(values(ctx->AttribStackDepth))},
    {GL_CLIENT_ATTRIB_STACK_DEPTH, ANSWER(values(ctx->ClientAttribStackDepth))},

    // The visual
    {GL_RGBA_MODE, ANSWER(values(ctx->Visual->RGBAMode))},
    {GL_INDEX_MODE, ANSWER(values(!ctx->Visual->RGBAMode))},
    {GL_DOUBLEBUFFER, ANSWER(values(ctx->Visual->DoubleBuffer))},
    {GL_INDEX_BITS, ANSWER(values(ctx->Visual->IndexBits))},
    {GL_RED_BITS, ANSWER(values(ctx->Visual->RedBits))},
    {GL_GREEN_BITS, ANSWER(values(ctx->Visual->GreenBits))},
    {GL_BLUE_BITS, ANSWER(values(ctx->Visual->BlueBits))},
    {GL_ALPHA_BITS, ANSWER(values(ctx->Visual->AlphaBits))},
    {GL_DEPTH_BITS, ANSWER(values(ctx->Visual->DepthBits))},
    {GL_STENCIL_BITS, ANSWER(values(ctx->Visual->StencilBits))},
    {GL_ACCUM_RED_BITS, ANSWER(values(ctx->Visual->AccumBits))},
    {GL_ACCUM_GREEN_BITS, ANSWER(values(ctx->Visual->AccumBits))},
    {GL_ACCUM_BLUE_BITS, ANSWER(values(ctx->Visual->AccumBits))},
    {GL_ACCUM_ALPHA_BITS, ANSWER(values(ctx->Visual->AccumBits))},
    {GL_STEREO, ANSWER(values(0))},
    {GL_AUX_BUFFERS, ANSWER(values(0))},
    {GL_SUBPIXEL_BITS, ANSWER(values(0))},

    // Limits
    {GL_POINT_SIZE_RANGE, ANSWER(values(1.0, GLdouble{MAX_POINT_SIZE}))},
    {GL_LINE_WIDTH_RANGE, ANSWER(values(1.0, GLdouble{MAX_LINE_WIDTH}))},
    {GL_POINT_SIZE_GRANULARITY, ANSWER(values(0.1))},
    {GL_LINE_WIDTH_GRANULARITY, ANSWER(values(1.0))},
    {GL_MAX_VIEWPORT_DIMS, ANSWER(values(MAX_WIDTH, MAX_HEIGHT))},
    {GL_MAX_LIST_NESTING, ANSWER(values(MAX_LIST_NESTING))},
    {GL_MAX_EVAL_ORDER, ANSWER(values(MAX_EVAL_ORDER))},
    {GL_MAX_LIGHTS, ANSWER(values(MAX_LIGHTS))},
    {GL_MAX_CLIP_PLANES, ANSWER(values(MAX_CLIP_PLANES))},
    {GL_MAX_PIXEL_MAP_TABLE, ANSWER(values(MAX_PIXEL_MAP_TABLE))},
    {GL_MAX_ATTRIB_STACK_DEPTH, ANSWER(values(MAX_ATTRIB_STACK_DEPTH))},
    {GL_MAX_CLIENT_ATTRIB_STACK_DEPTH, ANSWER(values(MAX_CLIENT_ATTRIB_STACK_DEPTH))},
    {GL_MAX_MODELVIEW_STACK_DEPTH, ANSWER(values(MAX_MODELVIEW_STACK_DEPTH))},
    {GL_MAX_PROJECTION_STACK_DEPTH, ANSWER(values(MAX_PROJECTION_STACK_DEPTH))},
    {GL_MAX_TEXTURE_STACK_DEPTH, ANSWER(values(MAX_TEXTURE_STACK_DEPTH))},
    {GL_MAX_NAME_STACK_DEPTH, ANSWER(values(MAX_NAME_STACK_DEPTH))},
    {GL_MAX_TEXTURE_SIZE,
     ANSWER(values(gl_driver_parameter(ctx, DRIVER_PARAM_MAX_TEXTURE_SIZE, MAX_TEXTURE_SIZE)))},
    {GL_MAX_TEXTURES_SGIS, ANSWER(values(max_texture_units(ctx)))},
    {GL_MAX_TEXTURES_EXT, ANSWER(values(max_texture_units(ctx)))},
    {GL_MAX_TEXTURE_COORD_SETS_EXT, ANSWER(values(MAX_TEX_COORD_SETS))},
    {BATCH_VERTICES_NAME, ANSWER(values(VB_BATCH))},
    {BATCH_INDICES_NAME, ANSWER(values(VB_BATCH))},
};

#undef ANSWER

// A second row for a name would never be read.
constexpr bool each_name_once() {
  // Compares each row with the rows before it, so every pair is looked at once. The number of
  // comparisons grows with the square of the table, but the assertion below has them made while
  // compiling.
  for (std::size_t i = 0; i < std::size(QUERIES); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (QUERIES[i].name == QUERIES[j].name) return false;
    }
  }
  return true;
}

// A repeated name stops the build, also when two differently spelled names have the same number.
// It says nothing about the capability table: a name present in both would be answered from
// QUERIES, because gl_state_values looks there first.
static_assert(each_name_once());

}  // namespace

// The context is not const, as some rows hand it to gl_driver_parameter. No error is raised here
// for an unknown name; the caller can tell by the empty answer.
state_values gl_state_values(gl_context* ctx, GLenum pname) {
  for (const query& row : QUERIES) {
    // The first match ends the search, and each_name_once makes sure that there is no other.
    if (row.name == pname) return row.answer(ctx);
  }
  // The optional keeps two cases apart: a capability that is switched off, and a name that is no
  // capability at all. The first is answered with one value, 0, and the second with no values. A
  // plain bool would make an unknown name look like a disabled capability.
  const std::optional<bool> enabled = gl_query_capability(ctx, pname);
  // The bool goes through the integral overload, so an enabled capability answers 1 in both forms.
  return enabled ? values(*enabled) : state_values{};
}

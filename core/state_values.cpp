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
  answer.real[answer.count] = real;
  answer.integer[answer.count++] = integer;
}

// A mask or a name keeps its bits in the integer form; a float is truncated.
void append(state_values& answer, std::integral auto value) { append(answer, value, GLint(value)); }
void append(state_values& answer, std::floating_point auto value) {
  append(answer, value, to_int(value));
}

state_values values(auto... each) {
  state_values answer;
  (append(answer, each), ...);
  return answer;
}

state_values all(std::span<const GLfloat> floats) {
  state_values answer;
  for (const GLfloat value : floats) append(answer, value);
  return answer;
}

state_values box(const auto& area) { return values(area.X, area.Y, area.Width, area.Height); }

// Colours and normals fill the range of the integer form.
state_values scaled(std::span<const GLfloat> floats) {
  state_values answer;
  for (const GLfloat value : floats) append(answer, value, color_to_int(value));
  return answer;
}

state_values byte_color(const GLubyte (&bytes)[4]) {
  GLfloat color[4];
  for (int i = 0; i < 4; ++i) color[i] = color_byte_to_float(bytes[i]);
  return scaled(color);
}

state_values alpha_reference(GLubyte reference) {
  state_values answer;
  append(answer, color_byte_to_float(reference), to_int(reference * (INT32_MAX / 255.0)));
  return answer;
}

GLint max_texture_units(gl_context* ctx) {
  const GLint maxSets = gl_driver_parameter(ctx, DRIVER_PARAM_MAX_TEX_SETS, MAX_TEX_SETS);
  assert(maxSets >= 1 && maxSets <= MAX_TEX_SETS);
  return maxSets;
}

// ---- The names ----

state_values geometry_values(gl_context* ctx, GLenum pname) {
  const GLuint transform_unit = ctx->Texture.CurrentTransformUnit;
  const gl_eval_attrib& eval = ctx->Eval;
  switch (pname) {
    // Current values
    case GL_CURRENT_COLOR: return byte_color(ctx->Current.ByteColor);
    case GL_CURRENT_INDEX: return values(ctx->Current.Index);
    case GL_CURRENT_NORMAL: return scaled(ctx->Current.Normal);
    case GL_CURRENT_TEXTURE_COORDS: return all(ctx->Current.MultiTexCoord[transform_unit]);
    case GL_EDGE_FLAG: return values(ctx->Current.EdgeFlag);
    case GL_CURRENT_RASTER_COLOR: return scaled(ctx->Current.RasterColor);
    case GL_CURRENT_RASTER_INDEX: return values(ctx->Current.RasterIndex);
    case GL_CURRENT_RASTER_TEXTURE_COORDS:
      return all(ctx->Current.RasterMultiTexCoord[transform_unit]);
    case GL_CURRENT_RASTER_POSITION: return all(ctx->Current.RasterPos);
    case GL_CURRENT_RASTER_POSITION_VALID: return values(ctx->Current.RasterPosValid);
    case GL_CURRENT_RASTER_DISTANCE: return values(ctx->Current.RasterDistance);

    // Matrices and viewport
    case GL_MATRIX_MODE: return values(ctx->Transform.MatrixMode);
    case GL_MODELVIEW_MATRIX: return all(ctx->ModelViewMatrix);
    case GL_PROJECTION_MATRIX: return all(ctx->ProjectionMatrix);
    case GL_TEXTURE_MATRIX: return all(ctx->TextureMatrix[transform_unit]);
    case GL_MODELVIEW_STACK_DEPTH: return values(ctx->ModelViewStackDepth + 1);
    case GL_PROJECTION_STACK_DEPTH: return values(ctx->ProjectionStackDepth + 1);
    case GL_TEXTURE_STACK_DEPTH: return values(ctx->TextureStackDepth[transform_unit] + 1);
    case GL_VIEWPORT: return box(ctx->Viewport);
    case GL_DEPTH_RANGE: return values(ctx->Viewport.Near, ctx->Viewport.Far);

    // Lighting and fog
    case GL_SHADE_MODEL: return values(ctx->Light.ShadeModel);
    case GL_LIGHT_MODEL_AMBIENT: return scaled(ctx->Light.Model.Ambient);
    case GL_LIGHT_MODEL_LOCAL_VIEWER: return values(ctx->Light.Model.LocalViewer);
    case GL_LIGHT_MODEL_TWO_SIDE: return values(ctx->Light.Model.TwoSide);
    case GL_LIGHT_MODEL_COLOR_CONTROL: return values(ctx->Light.Model.ColorControl);
    case GL_COLOR_MATERIAL_FACE: return values(ctx->Light.ColorMaterialFace);
    case GL_COLOR_MATERIAL_PARAMETER: return values(ctx->Light.ColorMaterialMode);
    case GL_FOG_COLOR: return scaled(ctx->Fog.Color);
    case GL_FOG_INDEX: return values(ctx->Fog.Index);
    case GL_FOG_DENSITY: return values(ctx->Fog.Density);
    case GL_FOG_START: return values(ctx->Fog.Start);
    case GL_FOG_END: return values(ctx->Fog.End);
    case GL_FOG_MODE: return values(ctx->Fog.Mode);

    // Evaluators
    case GL_MAP1_GRID_DOMAIN: return values(eval.MapGrid1u1, eval.MapGrid1u2);
    case GL_MAP1_GRID_SEGMENTS: return values(eval.MapGrid1un);
    case GL_MAP2_GRID_DOMAIN:
      return values(eval.MapGrid2u1, eval.MapGrid2u2, eval.MapGrid2v1, eval.MapGrid2v2);
    case GL_MAP2_GRID_SEGMENTS: return values(eval.MapGrid2un, eval.MapGrid2vn);

    // Feedback and selection
    case GL_RENDER_MODE: return values(ctx->RenderMode);
    case GL_FEEDBACK_BUFFER_SIZE: return values(ctx->Feedback.BufferSize);
    case GL_FEEDBACK_BUFFER_TYPE: return values(ctx->Feedback.Type);
    case GL_SELECTION_BUFFER_SIZE: return values(ctx->Select.BufferSize);
    case GL_NAME_STACK_DEPTH: return values(ctx->Select.NameStackDepth);
    default: return {};
  }
}

state_values raster_values(gl_context* ctx, GLenum pname) {
  const gl_texture_unit& unit = current_texture_unit(ctx);
  switch (pname) {
    // Points, lines and polygons
    case GL_POINT_SIZE: return values(ctx->Point.Size);
    case GL_POINT_SIZE_MIN_EXT: return values(ctx->Point.MinSize);
    case GL_POINT_SIZE_MAX_EXT: return values(ctx->Point.MaxSize);
    case GL_POINT_FADE_THRESHOLD_SIZE_EXT: return values(ctx->Point.Threshold);
    case GL_DISTANCE_ATTENUATION_EXT: return all(ctx->Point.Params);
    case GL_LINE_WIDTH: return values(ctx->Line.Width);
    case GL_LINE_STIPPLE_PATTERN: return values(ctx->Line.StipplePattern);
    case GL_LINE_STIPPLE_REPEAT: return values(ctx->Line.StippleFactor);
    case GL_POLYGON_MODE: return values(ctx->Polygon.FrontMode, ctx->Polygon.BackMode);
    case GL_CULL_FACE_MODE: return values(ctx->Polygon.CullFaceMode);
    case GL_FRONT_FACE: return values(ctx->Polygon.FrontFace);
    case GL_POLYGON_OFFSET_FACTOR: return values(ctx->Polygon.OffsetFactor);
    case GL_POLYGON_OFFSET_UNITS:
    case GL_POLYGON_OFFSET_BIAS_EXT: return values(ctx->Polygon.OffsetUnits);

    // Hints
    case GL_PERSPECTIVE_CORRECTION_HINT: return values(ctx->Hint.PerspectiveCorrection);
    case GL_POINT_SMOOTH_HINT: return values(ctx->Hint.PointSmooth);
    case GL_LINE_SMOOTH_HINT: return values(ctx->Hint.LineSmooth);
    case GL_POLYGON_SMOOTH_HINT: return values(ctx->Hint.PolygonSmooth);
    case GL_FOG_HINT: return values(ctx->Hint.Fog);

    // Textures
    case GL_TEXTURE_ENV_MODE: return values(unit.EnvMode);
    case GL_TEXTURE_ENV_COLOR: return scaled(unit.EnvColor);
    case GL_TEXTURE_BINDING_1D: return values(unit.Bound[0]->Name);
    case GL_TEXTURE_BINDING_2D: return values(unit.Bound[1]->Name);
    case GL_TEXTURE_BINDING_3D: return values(unit.Bound[2]->Name);
    case GL_SELECTED_TEXTURE_SGIS:
    case GL_SELECTED_TEXTURE_EXT: return values(ctx->Texture.CurrentUnit);
    case GL_SELECTED_TEXTURE_COORD_SET_SGIS:
    case GL_SELECTED_TEXTURE_COORD_SET_EXT: return values(ctx->TexCoordSet);
    case GL_SELECTED_TEXTURE_TRANSFORM_EXT: return values(ctx->Texture.CurrentTransformUnit);
    default: return {};
  }
}

state_values fragment_values(gl_context* ctx, GLenum pname) {
  const GLubyte* mask = ctx->Color.ColorMask;
  switch (pname) {
    // Tests
    case GL_SCISSOR_BOX: return box(ctx->Scissor);
    case GL_ALPHA_TEST_FUNC: return values(ctx->Color.AlphaFunc);
    case GL_ALPHA_TEST_REF: return alpha_reference(ctx->Color.AlphaRef);
    case GL_STENCIL_FUNC: return values(ctx->Stencil.Function);
    case GL_STENCIL_REF: return values(ctx->Stencil.Ref);
    case GL_STENCIL_VALUE_MASK: return values(ctx->Stencil.ValueMask);
    case GL_STENCIL_FAIL: return values(ctx->Stencil.FailFunc);
    case GL_STENCIL_PASS_DEPTH_FAIL: return values(ctx->Stencil.ZFailFunc);
    case GL_STENCIL_PASS_DEPTH_PASS: return values(ctx->Stencil.ZPassFunc);
    case GL_DEPTH_FUNC: return values(ctx->Depth.Func);

    // Combining and writing
    case GL_BLEND_SRC: return values(ctx->Color.BlendSrc);
    case GL_BLEND_DST: return values(ctx->Color.BlendDst);
    case GL_BLEND_EQUATION_EXT: return values(ctx->Color.BlendEquation);
    case GL_BLEND_COLOR_EXT: return scaled(ctx->Color.BlendColor);
    case GL_LOGIC_OP_MODE: return values(ctx->Color.LogicOp);
    case GL_DRAW_BUFFER: return values(ctx->Color.DrawBuffer);
    case GL_COLOR_WRITEMASK: return values(mask[0] != 0, mask[1] != 0, mask[2] != 0, mask[3] != 0);
    case GL_INDEX_WRITEMASK: return values(ctx->Color.IndexMask);
    case GL_DEPTH_WRITEMASK: return values(ctx->Depth.Mask);
    case GL_STENCIL_WRITEMASK: return values(ctx->Stencil.WriteMask);

    // Clearing
    case GL_COLOR_CLEAR_VALUE: return scaled(ctx->Color.ClearColor);
    case GL_INDEX_CLEAR_VALUE: return values(ctx->Color.ClearIndex);
    case GL_DEPTH_CLEAR_VALUE: return values(ctx->Depth.Clear);
    case GL_STENCIL_CLEAR_VALUE: return values(ctx->Stencil.Clear);
    case GL_ACCUM_CLEAR_VALUE: return scaled(ctx->Accum.ClearColor);
    default: return {};
  }
}

state_values pixel_values(gl_context* ctx, GLenum pname) {
  switch (pname) {
    case GL_READ_BUFFER: return values(ctx->Pixel.ReadBuffer);
    case GL_ZOOM_X: return values(ctx->Pixel.ZoomX);
    case GL_ZOOM_Y: return values(ctx->Pixel.ZoomY);
    case GL_MAP_COLOR: return values(ctx->Pixel.MapColorFlag);
    case GL_MAP_STENCIL: return values(ctx->Pixel.MapStencilFlag);
    case GL_INDEX_SHIFT: return values(ctx->Pixel.IndexShift);
    case GL_INDEX_OFFSET: return values(ctx->Pixel.IndexOffset);
    case GL_RED_SCALE: return values(ctx->Pixel.RedScale);
    case GL_RED_BIAS: return values(ctx->Pixel.RedBias);
    case GL_GREEN_SCALE: return values(ctx->Pixel.GreenScale);
    case GL_GREEN_BIAS: return values(ctx->Pixel.GreenBias);
    case GL_BLUE_SCALE: return values(ctx->Pixel.BlueScale);
    case GL_BLUE_BIAS: return values(ctx->Pixel.BlueBias);
    case GL_ALPHA_SCALE: return values(ctx->Pixel.AlphaScale);
    case GL_ALPHA_BIAS: return values(ctx->Pixel.AlphaBias);
    case GL_DEPTH_SCALE: return values(ctx->Pixel.DepthScale);
    case GL_DEPTH_BIAS: return values(ctx->Pixel.DepthBias);
    case GL_PIXEL_MAP_I_TO_I_SIZE: return values(ctx->Pixel.MapItoI.Size);
    case GL_PIXEL_MAP_S_TO_S_SIZE: return values(ctx->Pixel.MapStoS.Size);
    case GL_PIXEL_MAP_I_TO_R_SIZE: return values(ctx->Pixel.MapItoR.Size);
    case GL_PIXEL_MAP_I_TO_G_SIZE: return values(ctx->Pixel.MapItoG.Size);
    case GL_PIXEL_MAP_I_TO_B_SIZE: return values(ctx->Pixel.MapItoB.Size);
    case GL_PIXEL_MAP_I_TO_A_SIZE: return values(ctx->Pixel.MapItoA.Size);
    case GL_PIXEL_MAP_R_TO_R_SIZE: return values(ctx->Pixel.MapRtoR.Size);
    case GL_PIXEL_MAP_G_TO_G_SIZE: return values(ctx->Pixel.MapGtoG.Size);
    case GL_PIXEL_MAP_B_TO_B_SIZE: return values(ctx->Pixel.MapBtoB.Size);
    case GL_PIXEL_MAP_A_TO_A_SIZE: return values(ctx->Pixel.MapAtoA.Size);
    default: return {};
  }
}

state_values client_values(gl_context* ctx, GLenum pname) {
  const gl_client_array& tex_coords = ctx->Array.TexCoord[ctx->Texture.CurrentUnit];
  switch (pname) {
    case GL_PACK_SWAP_BYTES: return values(ctx->Pack.SwapBytes);
    case GL_PACK_LSB_FIRST: return values(ctx->Pack.LsbFirst);
    case GL_PACK_ROW_LENGTH: return values(ctx->Pack.RowLength);
    case GL_PACK_SKIP_ROWS: return values(ctx->Pack.SkipRows);
    case GL_PACK_SKIP_PIXELS: return values(ctx->Pack.SkipPixels);
    case GL_PACK_ALIGNMENT: return values(ctx->Pack.Alignment);
    case GL_PACK_SKIP_IMAGES: return values(ctx->Pack.SkipImages);
    case GL_PACK_IMAGE_HEIGHT: return values(ctx->Pack.ImageHeight);
    case GL_UNPACK_SWAP_BYTES: return values(ctx->Unpack.SwapBytes);
    case GL_UNPACK_LSB_FIRST: return values(ctx->Unpack.LsbFirst);
    case GL_UNPACK_ROW_LENGTH: return values(ctx->Unpack.RowLength);
    case GL_UNPACK_SKIP_ROWS: return values(ctx->Unpack.SkipRows);
    case GL_UNPACK_SKIP_PIXELS: return values(ctx->Unpack.SkipPixels);
    case GL_UNPACK_ALIGNMENT: return values(ctx->Unpack.Alignment);
    case GL_UNPACK_SKIP_IMAGES: return values(ctx->Unpack.SkipImages);
    case GL_UNPACK_IMAGE_HEIGHT: return values(ctx->Unpack.ImageHeight);
    case GL_VERTEX_ARRAY_SIZE: return values(ctx->Array.Vertex.Size);
    case GL_VERTEX_ARRAY_TYPE: return values(ctx->Array.Vertex.Type);
    case GL_VERTEX_ARRAY_STRIDE: return values(ctx->Array.Vertex.Stride);
    case GL_NORMAL_ARRAY_TYPE: return values(ctx->Array.Normal.Type);
    case GL_NORMAL_ARRAY_STRIDE: return values(ctx->Array.Normal.Stride);
    case GL_COLOR_ARRAY_SIZE: return values(ctx->Array.Color.Size);
    case GL_COLOR_ARRAY_TYPE: return values(ctx->Array.Color.Type);
    case GL_COLOR_ARRAY_STRIDE: return values(ctx->Array.Color.Stride);
    case GL_INDEX_ARRAY_TYPE: return values(ctx->Array.Index.Type);
    case GL_INDEX_ARRAY_STRIDE: return values(ctx->Array.Index.Stride);
    case GL_TEXTURE_COORD_ARRAY_SIZE: return values(tex_coords.Size);
    case GL_TEXTURE_COORD_ARRAY_TYPE: return values(tex_coords.Type);
    case GL_TEXTURE_COORD_ARRAY_STRIDE: return values(tex_coords.Stride);
    case GL_EDGE_FLAG_ARRAY_STRIDE: return values(ctx->Array.EdgeFlag.Stride);
    case GL_VERTEX_ARRAY_COUNT_EXT:
    case GL_NORMAL_ARRAY_COUNT_EXT:
    case GL_COLOR_ARRAY_COUNT_EXT:
    case GL_INDEX_ARRAY_COUNT_EXT:
    case GL_TEXTURE_COORD_ARRAY_COUNT_EXT:
    case GL_EDGE_FLAG_ARRAY_COUNT_EXT: return values(0);
    default: return {};
  }
}

state_values list_and_stack_values(gl_context* ctx, GLenum pname) {
  const GLenum open_mode = ctx->ExecuteFlag ? GL_COMPILE_AND_EXECUTE : GL_COMPILE;
  switch (pname) {
    case GL_LIST_MODE: return values(ctx->CompileFlag ? open_mode : 0);
    case GL_LIST_INDEX: return values(ctx->CompileListName);
    case GL_LIST_BASE: return values(ctx->List.ListBase);
    case GL_ATTRIB_STACK_DEPTH: return values(ctx->AttribStackDepth);
    case GL_CLIENT_ATTRIB_STACK_DEPTH: return values(ctx->ClientAttribStackDepth);
    default: return {};
  }
}

state_values visual_values(gl_context* ctx, GLenum pname) {
  switch (pname) {
    case GL_RGBA_MODE: return values(ctx->Visual->RGBAMode);
    case GL_INDEX_MODE: return values(!ctx->Visual->RGBAMode);
    case GL_DOUBLEBUFFER: return values(ctx->Visual->DoubleBuffer);
    case GL_INDEX_BITS: return values(ctx->Visual->IndexBits);
    case GL_RED_BITS: return values(ctx->Visual->RedBits);
    case GL_GREEN_BITS: return values(ctx->Visual->GreenBits);
    case GL_BLUE_BITS: return values(ctx->Visual->BlueBits);
    case GL_ALPHA_BITS: return values(ctx->Visual->AlphaBits);
    case GL_DEPTH_BITS: return values(ctx->Visual->DepthBits);
    case GL_STENCIL_BITS: return values(ctx->Visual->StencilBits);
    case GL_ACCUM_RED_BITS:
    case GL_ACCUM_GREEN_BITS:
    case GL_ACCUM_BLUE_BITS:
    case GL_ACCUM_ALPHA_BITS: return values(ctx->Visual->AccumBits);
    case GL_STEREO:
    case GL_AUX_BUFFERS:
    case GL_SUBPIXEL_BITS: return values(0);
    default: return {};
  }
}

state_values limit_values(gl_context* ctx, GLenum pname) {
  switch (pname) {
    case GL_POINT_SIZE_RANGE: return values(1.0, GLdouble{MAX_POINT_SIZE});
    case GL_LINE_WIDTH_RANGE: return values(1.0, GLdouble{MAX_LINE_WIDTH});
    case GL_POINT_SIZE_GRANULARITY: return values(0.1);
    case GL_LINE_WIDTH_GRANULARITY: return values(1.0);
    case GL_MAX_VIEWPORT_DIMS: return values(MAX_WIDTH, MAX_HEIGHT);
    case GL_MAX_LIST_NESTING: return values(MAX_LIST_NESTING);
    case GL_MAX_EVAL_ORDER: return values(MAX_EVAL_ORDER);
    case GL_MAX_LIGHTS: return values(MAX_LIGHTS);
    case GL_MAX_CLIP_PLANES: return values(MAX_CLIP_PLANES);
    case GL_MAX_PIXEL_MAP_TABLE: return values(MAX_PIXEL_MAP_TABLE);
    case GL_MAX_ATTRIB_STACK_DEPTH: return values(MAX_ATTRIB_STACK_DEPTH);
    case GL_MAX_CLIENT_ATTRIB_STACK_DEPTH: return values(MAX_CLIENT_ATTRIB_STACK_DEPTH);
    case GL_MAX_MODELVIEW_STACK_DEPTH: return values(MAX_MODELVIEW_STACK_DEPTH);
    case GL_MAX_PROJECTION_STACK_DEPTH: return values(MAX_PROJECTION_STACK_DEPTH);
    case GL_MAX_TEXTURE_STACK_DEPTH: return values(MAX_TEXTURE_STACK_DEPTH);
    case GL_MAX_NAME_STACK_DEPTH: return values(MAX_NAME_STACK_DEPTH);
    case GL_MAX_TEXTURE_SIZE:
      return values(gl_driver_parameter(ctx, DRIVER_PARAM_MAX_TEXTURE_SIZE, MAX_TEXTURE_SIZE));
    case GL_MAX_TEXTURES_SGIS:
    case GL_MAX_TEXTURES_EXT: return values(max_texture_units(ctx));
    case GL_MAX_TEXTURE_COORD_SETS_EXT: return values(MAX_TEX_COORD_SETS);
    case BATCH_VERTICES_NAME:
    case BATCH_INDICES_NAME: return values(VB_BATCH);
    default: return {};
  }
}

}  // namespace

state_values gl_state_values(gl_context* ctx, GLenum pname) {
  for (const auto look_up : {geometry_values, raster_values, fragment_values, pixel_values,
                             client_values, list_and_stack_values, visual_values, limit_values}) {
    const state_values answer = look_up(ctx, pname);
    if (answer.count > 0) return answer;
  }
  const std::optional<bool> enabled = gl_query_capability(ctx, pname);
  return enabled ? values(*enabled) : state_values{};
}

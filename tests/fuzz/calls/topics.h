// The calls that a run chooses from, one file to a topic, and the enumerants that several share.
#pragma once

#include "tests/fuzz/calls/entry.h"

Calls array_calls();
Calls context_calls();
Calls evaluator_calls();
Calls fast_path_calls();
Calls list_calls();
Calls matrix_calls();
Calls nurbs_calls();
Calls parameter_calls();
Calls pixel_calls();
Calls primitive_calls();
Calls query_calls();
Calls state_calls();
Calls tessellator_calls();
Calls texture_calls();
Calls utility_calls();
Calls vertex_calls();

// The steps with which every run begins.
void choose_lane_count(Run& run);
void open_window(Run& run, Window& window);

// Per control point of a GL_MAP1_ or GL_MAP2_ target; 0 for anything else.
int map_components(GLenum target);

inline const Choices kPrimitives = range(GL_POINTS, GL_POLYGON);
inline const Choices kFaces = {GL_FRONT, GL_BACK, GL_FRONT_AND_BACK};
inline const Choices kLights = range(GL_LIGHT0, GL_LIGHT7);
inline const Choices kClipPlanes = range(GL_CLIP_PLANE0, GL_CLIP_PLANE5);
inline const Choices kCurveMaps = range(GL_MAP1_COLOR_4, GL_MAP1_VERTEX_4);
inline const Choices kSurfaceMaps = range(GL_MAP2_COLOR_4, GL_MAP2_VERTEX_4);
inline const Choices kArrays = range(GL_VERTEX_ARRAY, GL_EDGE_FLAG_ARRAY);
inline const Choices kTextures = {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D};
inline const Choices kProxies = {GL_PROXY_TEXTURE_1D, GL_PROXY_TEXTURE_2D, GL_PROXY_TEXTURE_3D};
inline const Choices kPalettes = kTextures + kProxies + Choices{GL_SHARED_TEXTURE_PALETTE_EXT};
inline const Choices kUnits = {GL_TEXTURE0_SGIS, GL_TEXTURE1_SGIS, GL_TEXTURE0_EXT,
                               GL_TEXTURE1_EXT};
inline const Choices kFilters =
    Choices{GL_NEAREST, GL_LINEAR} + range(GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR);
inline const Choices kWraps = {GL_REPEAT, GL_REPEAT, GL_CLAMP, GL_CLAMP_TO_EDGE};
inline const Choices kTextureFunctions = {GL_MODULATE, GL_DECAL, GL_REPLACE, GL_BLEND};

// Of lists and textures: few, so that calls meet. Two share a hash bucket, and two end the range.
inline const Choices kNames = {1, 2, 3, 1, 2, 0, 4, 1002, 0xFFFFFFFE, 0xFFFFFFFF};

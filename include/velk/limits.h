// The fixed sizes of the renderer. Most of them can be queried by the application.
#pragma once

// The widest span and the largest viewport. An X11 window may be larger.
inline constexpr int MAX_WIDTH = 1600;
inline constexpr int MAX_HEIGHT = 1200;

// In pixels. Antialiased lines and attenuated points may be larger.
inline constexpr float MAX_POINT_SIZE = 10, MAX_LINE_WIDTH = 10;

// Window depth runs from 0 to this value.
inline constexpr int DEPTH_SCALE = 65535;

// Vertices per batch: a multiple of 2, 3 and 4, so that no separate primitive straddles two.
inline constexpr int VB_BATCH = 480;
// The slots above the batch take the vertices that clipping makes.
inline constexpr int VB_SIZE = 504;

// A writer that flushes at the threshold always has room for another MAX_WIDTH fragments.
inline constexpr int PB_SIZE = 4800;
inline constexpr int PB_FLUSH_THRESHOLD = PB_SIZE - MAX_WIDTH;

inline constexpr int MAX_LIGHTS = 8;
inline constexpr int MAX_CLIP_PLANES = 6;
inline constexpr int MAX_EVAL_ORDER = 30;

inline constexpr int MAX_TEX_SETS = 2;  // texture units
inline constexpr int MAX_TEX_COORD_SETS = 2;
inline constexpr int MAX_TEXTURE_DIMENSIONS = 3;
inline constexpr int MAX_TEXTURE_LEVELS = 11;
inline constexpr int MAX_TEXTURE_SIZE = 1 << (MAX_TEXTURE_LEVELS - 1);
inline constexpr int MAX_COLOR_TABLE_SIZE = 256;
inline constexpr int MAX_PIXEL_MAP_TABLE = 256;

// The depths of the matrix stacks count the current matrix.
inline constexpr int MAX_MODELVIEW_STACK_DEPTH = 32;
inline constexpr int MAX_PROJECTION_STACK_DEPTH = 32;
inline constexpr int MAX_TEXTURE_STACK_DEPTH = 10;
inline constexpr int MAX_ATTRIB_STACK_DEPTH = 16;
inline constexpr int MAX_CLIENT_ATTRIB_STACK_DEPTH = 16;
inline constexpr int MAX_NAME_STACK_DEPTH = 64;

inline constexpr int LIST_BLOCK_SIZE = 500;  // nodes
inline constexpr int MAX_LIST_NESTING = 64;
inline constexpr int HASH_TABLE_SIZE = 1001;

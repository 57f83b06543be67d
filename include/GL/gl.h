/* OpenGL 1.2 and the extensions that Velk announces. Link with velkcore. */
#ifndef VELK_GL_H
#define VELK_GL_H

#if defined(__GNUC__)
/* Keeps the entry points visible to programs even if the library is built with hidden visibility
   by default. GCC and Clang both define __GNUC__. */
#define GLAPI extern __attribute__((visibility("default")))
#else
/* Other compilers get a plain declaration, so exporting the symbols is left to the build there. */
#define GLAPI extern
#endif

/* Programs written for several platforms put these before their callbacks. */
#ifndef GLAPIENTRY
#define GLAPIENTRY
#endif
#ifndef APIENTRY
#define APIENTRY
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* An integer, not a C enum, so its size does not depend on a list of enumerators and extensions
   can add values without changing a function's signature. */
typedef unsigned int GLenum;
/* One byte wide: an int such as 256 converts to 0, which reads as GL_FALSE. Pass the result of a
   comparison rather than a masked integer. */
typedef unsigned char GLboolean;
typedef unsigned int GLbitfield;
typedef void GLvoid;
/* Signed is spelled out because plain char is unsigned on some platforms, and colours and normals
   given as bytes need negative values. */
typedef signed char GLbyte;
typedef unsigned char GLubyte;
typedef short GLshort;
typedef unsigned short GLushort;
typedef int GLint;
typedef unsigned int GLuint;
/* Signed, so that a negative size or count can be recognised and refused instead of turning into a
   huge one. */
typedef int GLsizei;
typedef float GLfloat;
/* The same type as GLfloat. The name tells the reader that values are clamped to 0 to 1; the
   compiler checks nothing. */
typedef float GLclampf;
typedef double GLdouble;
typedef double GLclampd;

/* ---- OpenGL 1.0 ---- */

#define GL_VERSION_1_0 1

/* Zero has five names in this section, so its meaning comes from the parameter it is passed to. A
   mode left at 0 by accident is not an error in glBegin: it draws points. */
#define GL_FALSE 0
#define GL_POINTS 0x0000
#define GL_ZERO 0
#define GL_NONE 0
#define GL_NO_ERROR 0
/* One is shared as well, by GL_LINES and GL_ONE. Comparing a value with GL_TRUE says nothing about
   which of the three was meant. */
#define GL_TRUE 1
#define GL_LINES 0x0001
#define GL_ONE 1
#define GL_LINE_LOOP 0x0002
#define GL_LINE_STRIP 0x0003
/* The primitive modes run from 0 to 9 without a gap. The separate kinds drop leftover vertices:
   seven vertices make two triangles here, but five in a strip or a fan. */
#define GL_TRIANGLES 0x0004
#define GL_TRIANGLE_STRIP 0x0005
#define GL_TRIANGLE_FAN 0x0006
#define GL_QUADS 0x0007
#define GL_QUAD_STRIP 0x0008
#define GL_POLYGON 0x0009
#define GL_ACCUM 0x0100
#define GL_LOAD 0x0101
#define GL_RETURN 0x0102
#define GL_MULT 0x0103
#define GL_ADD 0x0104
/* The low three bits spell out the comparison: 1 for less, 2 for equal, 4 for greater. GL_LEQUAL
   is 1 + 2 = 3, GL_NOTEQUAL is 1 + 4 = 5, and GL_ALWAYS has all three bits. The incoming value is
   the left operand. */
#define GL_NEVER 0x0200
#define GL_LESS 0x0201
#define GL_EQUAL 0x0202
#define GL_LEQUAL 0x0203
#define GL_GREATER 0x0204
#define GL_NOTEQUAL 0x0205
#define GL_GEQUAL 0x0206
#define GL_ALWAYS 0x0207
/* From here to 0x0307 a factor is even and its complement is the next odd number. GL_ZERO and
   GL_ONE are factors too, but lie outside this range, so a range check has to name them
   separately. */
#define GL_SRC_COLOR 0x0300
#define GL_ONE_MINUS_SRC_COLOR 0x0301
#define GL_SRC_ALPHA 0x0302
#define GL_ONE_MINUS_SRC_ALPHA 0x0303
#define GL_DST_ALPHA 0x0304
#define GL_ONE_MINUS_DST_ALPHA 0x0305
#define GL_DST_COLOR 0x0306
#define GL_ONE_MINUS_DST_COLOR 0x0307
/* A source factor only. It scales colour by the smaller of source alpha and one minus destination
   alpha: with 0.7 and 0.6 that is 0.4. Alpha itself is scaled by 1. */
#define GL_SRC_ALPHA_SATURATE 0x0308
#define GL_FRONT_LEFT 0x0400
#define GL_FRONT_RIGHT 0x0401
#define GL_BACK_LEFT 0x0402
#define GL_BACK_RIGHT 0x0403
#define GL_FRONT 0x0404
#define GL_BACK 0x0405
#define GL_LEFT 0x0406
#define GL_RIGHT 0x0407
#define GL_FRONT_AND_BACK 0x0408
/* Further auxiliary buffers are GL_AUX0 + i, with i below the value of GL_AUX_BUFFERS, which may
   be 0. */
#define GL_AUX0 0x0409
#define GL_AUX1 0x040A
#define GL_AUX2 0x040B
#define GL_AUX3 0x040C
/* The error codes are consecutive. Except after GL_OUT_OF_MEMORY, which leaves the state
   undefined, a command that raises one of them has no other effect. */
#define GL_INVALID_ENUM 0x0500
#define GL_INVALID_VALUE 0x0501
#define GL_INVALID_OPERATION 0x0502
#define GL_STACK_OVERFLOW 0x0503
#define GL_STACK_UNDERFLOW 0x0504
#define GL_OUT_OF_MEMORY 0x0505
/* The feedback types decide how many floats a vertex takes. In RGBA mode that is 2, 3, 3 + 4 = 7,
   7 + 4 = 11 and finally 12, where w is added. In colour index mode the colour takes one float
   instead of four. */
#define GL_2D 0x0600
#define GL_3D 0x0601
#define GL_3D_COLOR 0x0602
#define GL_3D_COLOR_TEXTURE 0x0603
#define GL_4D_COLOR_TEXTURE 0x0604
/* Tokens are written into the feedback buffer as floats. Values this small are exact in a float,
   so a reader may compare them for equality. A pass-through token is followed by one value, a
   polygon token by its vertex count. */
#define GL_PASS_THROUGH_TOKEN 0x0700
#define GL_POINT_TOKEN 0x0701
#define GL_LINE_TOKEN 0x0702
#define GL_POLYGON_TOKEN 0x0703
#define GL_BITMAP_TOKEN 0x0704
#define GL_DRAW_PIXEL_TOKEN 0x0705
#define GL_COPY_PIXEL_TOKEN 0x0706
#define GL_LINE_RESET_TOKEN 0x0707
#define GL_EXP 0x0800
#define GL_EXP2 0x0801
/* Winding is judged in window coordinates after projection, so a mirroring matrix exchanges front
   and back faces. */
#define GL_CW 0x0900
#define GL_CCW 0x0901
/* Queries for glGetMap. The number of values returned by GL_COEFF depends on the map's order, so
   ask for GL_ORDER before allocating. */
#define GL_COEFF 0x0A00
#define GL_ORDER 0x0A01
#define GL_DOMAIN 0x0A02
/* Names for glGet begin here. How many values a query writes depends on the name: four for this
   one, three for the normal, one for an index. */
#define GL_CURRENT_COLOR 0x0B00
#define GL_CURRENT_INDEX 0x0B01
#define GL_CURRENT_NORMAL 0x0B02
#define GL_CURRENT_TEXTURE_COORDS 0x0B03
#define GL_CURRENT_RASTER_COLOR 0x0B04
#define GL_CURRENT_RASTER_INDEX 0x0B05
#define GL_CURRENT_RASTER_TEXTURE_COORDS 0x0B06
#define GL_CURRENT_RASTER_POSITION 0x0B07
/* False after the raster position was clipped. Bitmaps and pixel rectangles are then discarded
   without an error, which makes this worth querying when they fail to appear. */
#define GL_CURRENT_RASTER_POSITION_VALID 0x0B08
#define GL_CURRENT_RASTER_DISTANCE 0x0B09
#define GL_POINT_SMOOTH 0x0B10
#define GL_POINT_SIZE 0x0B11
/* Range queries write two values, smallest first; the granularity is a single value. */
#define GL_POINT_SIZE_RANGE 0x0B12
#define GL_POINT_SIZE_GRANULARITY 0x0B13
#define GL_LINE_SMOOTH 0x0B20
#define GL_LINE_WIDTH 0x0B21
#define GL_LINE_WIDTH_RANGE 0x0B22
#define GL_LINE_WIDTH_GRANULARITY 0x0B23
#define GL_LINE_STIPPLE 0x0B24
#define GL_LINE_STIPPLE_PATTERN 0x0B25
#define GL_LINE_STIPPLE_REPEAT 0x0B26
#define GL_LIST_MODE 0x0B30
#define GL_MAX_LIST_NESTING 0x0B31
/* Added to the offsets that glCallLists reads. With base 1000, the character 'A' (65) calls list
   1065, the usual way to draw text from lists. */
#define GL_LIST_BASE 0x0B32
#define GL_LIST_INDEX 0x0B33
#define GL_POLYGON_MODE 0x0B40
#define GL_POLYGON_SMOOTH 0x0B41
#define GL_POLYGON_STIPPLE 0x0B42
#define GL_EDGE_FLAG 0x0B43
#define GL_CULL_FACE 0x0B44
#define GL_CULL_FACE_MODE 0x0B45
#define GL_FRONT_FACE 0x0B46
#define GL_LIGHTING 0x0B50
#define GL_LIGHT_MODEL_LOCAL_VIEWER 0x0B51
#define GL_LIGHT_MODEL_TWO_SIDE 0x0B52
#define GL_LIGHT_MODEL_AMBIENT 0x0B53
#define GL_SHADE_MODEL 0x0B54
#define GL_COLOR_MATERIAL_FACE 0x0B55
#define GL_COLOR_MATERIAL_PARAMETER 0x0B56
#define GL_COLOR_MATERIAL 0x0B57
#define GL_FOG 0x0B60
#define GL_FOG_INDEX 0x0B61
#define GL_FOG_DENSITY 0x0B62
#define GL_FOG_START 0x0B63
#define GL_FOG_END 0x0B64
#define GL_FOG_MODE 0x0B65
#define GL_FOG_COLOR 0x0B66
/* Writes two values, near then far. */
#define GL_DEPTH_RANGE 0x0B70
#define GL_DEPTH_TEST 0x0B71
#define GL_DEPTH_WRITEMASK 0x0B72
#define GL_DEPTH_CLEAR_VALUE 0x0B73
#define GL_DEPTH_FUNC 0x0B74
#define GL_ACCUM_CLEAR_VALUE 0x0B80
#define GL_STENCIL_TEST 0x0B90
#define GL_STENCIL_CLEAR_VALUE 0x0B91
#define GL_STENCIL_FUNC 0x0B92
/* The stencil outcome comes first: this action applies when the stencil test fails, the next when
   the depth test fails after it, and the last when both pass or there is no depth test. */
#define GL_STENCIL_VALUE_MASK 0x0B93
#define GL_STENCIL_FAIL 0x0B94
#define GL_STENCIL_PASS_DEPTH_FAIL 0x0B95
#define GL_STENCIL_PASS_DEPTH_PASS 0x0B96
#define GL_STENCIL_REF 0x0B97
#define GL_STENCIL_WRITEMASK 0x0B98
#define GL_MATRIX_MODE 0x0BA0
#define GL_NORMALIZE 0x0BA1
#define GL_VIEWPORT 0x0BA2
/* Matrix stacks count the matrix on top, so their depth starts at 1. The attribute and name stacks
   start at 0. */
#define GL_MODELVIEW_STACK_DEPTH 0x0BA3
#define GL_PROJECTION_STACK_DEPTH 0x0BA4
#define GL_TEXTURE_STACK_DEPTH 0x0BA5
/* Matrix queries write 16 values, column by column; the translation is in elements 12 to 14. */
#define GL_MODELVIEW_MATRIX 0x0BA6
#define GL_PROJECTION_MATRIX 0x0BA7
#define GL_TEXTURE_MATRIX 0x0BA8
#define GL_ATTRIB_STACK_DEPTH 0x0BB0
#define GL_ALPHA_TEST 0x0BC0
#define GL_ALPHA_TEST_FUNC 0x0BC1
#define GL_ALPHA_TEST_REF 0x0BC2
#define GL_DITHER 0x0BD0
#define GL_BLEND_DST 0x0BE0
#define GL_BLEND_SRC 0x0BE1
/* Both a capability for glEnable and a texture environment mode; is_environment_mode in
   image/texture/units.cpp accepts it in the second role. */
#define GL_BLEND 0x0BE2
#define GL_LOGIC_OP_MODE 0x0BF0
/* Shares its value with GL_INDEX_LOGIC_OP, so the older name enables the operation for colour
   indices only. RGBA needs GL_COLOR_LOGIC_OP. */
#define GL_LOGIC_OP 0x0BF1
#define GL_AUX_BUFFERS 0x0C00
#define GL_DRAW_BUFFER 0x0C01
#define GL_READ_BUFFER 0x0C02
/* Writes four values: x, y, width and height. */
#define GL_SCISSOR_BOX 0x0C10
#define GL_SCISSOR_TEST 0x0C11
#define GL_INDEX_CLEAR_VALUE 0x0C20
#define GL_INDEX_WRITEMASK 0x0C21
#define GL_COLOR_CLEAR_VALUE 0x0C22
#define GL_COLOR_WRITEMASK 0x0C23
#define GL_INDEX_MODE 0x0C30
#define GL_RGBA_MODE 0x0C31
#define GL_DOUBLEBUFFER 0x0C32
#define GL_STEREO 0x0C33
#define GL_RENDER_MODE 0x0C40
#define GL_PERSPECTIVE_CORRECTION_HINT 0x0C50
#define GL_POINT_SMOOTH_HINT 0x0C51
#define GL_LINE_SMOOTH_HINT 0x0C52
#define GL_POLYGON_SMOOTH_HINT 0x0C53
#define GL_FOG_HINT 0x0C54
/* Capabilities in the same order as GL_S to GL_Q, so GL_TEXTURE_GEN_S + i enables generation of
   coordinate GL_S + i. */
#define GL_TEXTURE_GEN_S 0x0C60
#define GL_TEXTURE_GEN_T 0x0C61
#define GL_TEXTURE_GEN_R 0x0C62
#define GL_TEXTURE_GEN_Q 0x0C63
/* Each map's size query is its own name plus 0x40: 0x0C70 becomes 0x0CB0. Maps looked up by an
   index need a size that is a power of two; those looked up by a colour component do not. */
#define GL_PIXEL_MAP_I_TO_I 0x0C70
#define GL_PIXEL_MAP_S_TO_S 0x0C71
#define GL_PIXEL_MAP_I_TO_R 0x0C72
#define GL_PIXEL_MAP_I_TO_G 0x0C73
#define GL_PIXEL_MAP_I_TO_B 0x0C74
#define GL_PIXEL_MAP_I_TO_A 0x0C75
#define GL_PIXEL_MAP_R_TO_R 0x0C76
#define GL_PIXEL_MAP_G_TO_G 0x0C77
#define GL_PIXEL_MAP_B_TO_B 0x0C78
#define GL_PIXEL_MAP_A_TO_A 0x0C79
#define GL_PIXEL_MAP_I_TO_I_SIZE 0x0CB0
#define GL_PIXEL_MAP_S_TO_S_SIZE 0x0CB1
#define GL_PIXEL_MAP_I_TO_R_SIZE 0x0CB2
#define GL_PIXEL_MAP_I_TO_G_SIZE 0x0CB3
#define GL_PIXEL_MAP_I_TO_B_SIZE 0x0CB4
#define GL_PIXEL_MAP_I_TO_A_SIZE 0x0CB5
#define GL_PIXEL_MAP_R_TO_R_SIZE 0x0CB6
#define GL_PIXEL_MAP_G_TO_G_SIZE 0x0CB7
#define GL_PIXEL_MAP_B_TO_B_SIZE 0x0CB8
#define GL_PIXEL_MAP_A_TO_A_SIZE 0x0CB9
/* Unpacking is the library reading the program's memory, packing is writing to it. These six names
   and their packing counterparts differ by 0x10. */
#define GL_UNPACK_SWAP_BYTES 0x0CF0
#define GL_UNPACK_LSB_FIRST 0x0CF1
/* Zero means that rows are as long as the image is wide. Another value lets a rectangle be taken
   out of a larger image, together with the two skip counts. */
#define GL_UNPACK_ROW_LENGTH 0x0CF2
#define GL_UNPACK_SKIP_ROWS 0x0CF3
#define GL_UNPACK_SKIP_PIXELS 0x0CF4
/* Rows start at multiples of 1, 2, 4 or 8 bytes, by default 4. Five RGB pixels in bytes take 15
   bytes, so the next row starts at 16. Tightly packed rows need an alignment of 1. */
#define GL_UNPACK_ALIGNMENT 0x0CF5
#define GL_PACK_SWAP_BYTES 0x0D00
#define GL_PACK_LSB_FIRST 0x0D01
#define GL_PACK_ROW_LENGTH 0x0D02
#define GL_PACK_SKIP_ROWS 0x0D03
#define GL_PACK_SKIP_PIXELS 0x0D04
#define GL_PACK_ALIGNMENT 0x0D05
#define GL_MAP_COLOR 0x0D10
#define GL_MAP_STENCIL 0x0D11
#define GL_INDEX_SHIFT 0x0D12
#define GL_INDEX_OFFSET 0x0D13
/* Scale is followed by bias, but the colours are not evenly spaced: the zoom factors sit between
   red and green. Stepping by 2 from red would reach GL_ZOOM_X, not GL_GREEN_SCALE. */
#define GL_RED_SCALE 0x0D14
#define GL_RED_BIAS 0x0D15
#define GL_ZOOM_X 0x0D16
#define GL_ZOOM_Y 0x0D17
#define GL_GREEN_SCALE 0x0D18
#define GL_GREEN_BIAS 0x0D19
#define GL_BLUE_SCALE 0x0D1A
#define GL_BLUE_BIAS 0x0D1B
#define GL_ALPHA_SCALE 0x0D1C
#define GL_ALPHA_BIAS 0x0D1D
#define GL_DEPTH_SCALE 0x0D1E
#define GL_DEPTH_BIAS 0x0D1F
#define GL_MAX_EVAL_ORDER 0x0D30
#define GL_MAX_LIGHTS 0x0D31
#define GL_MAX_CLIP_PLANES 0x0D32
/* One number cannot reflect the format or the mipmaps. Whether a particular image fits is answered
   by the proxy targets. */
#define GL_MAX_TEXTURE_SIZE 0x0D33
#define GL_MAX_PIXEL_MAP_TABLE 0x0D34
#define GL_MAX_ATTRIB_STACK_DEPTH 0x0D35
#define GL_MAX_MODELVIEW_STACK_DEPTH 0x0D36
#define GL_MAX_NAME_STACK_DEPTH 0x0D37
#define GL_MAX_PROJECTION_STACK_DEPTH 0x0D38
#define GL_MAX_TEXTURE_STACK_DEPTH 0x0D39
/* Writes two values, the largest width and the largest height. */
#define GL_MAX_VIEWPORT_DIMS 0x0D3A
#define GL_SUBPIXEL_BITS 0x0D50
#define GL_INDEX_BITS 0x0D51
#define GL_RED_BITS 0x0D52
#define GL_GREEN_BITS 0x0D53
#define GL_BLUE_BITS 0x0D54
#define GL_ALPHA_BITS 0x0D55
#define GL_DEPTH_BITS 0x0D56
#define GL_STENCIL_BITS 0x0D57
#define GL_ACCUM_RED_BITS 0x0D58
#define GL_ACCUM_GREEN_BITS 0x0D59
#define GL_ACCUM_BLUE_BITS 0x0D5A
#define GL_ACCUM_ALPHA_BITS 0x0D5B
#define GL_NAME_STACK_DEPTH 0x0D70
#define GL_AUTO_NORMAL 0x0D80
/* The nine kinds of map come in the same order for curves and surfaces, 0x20 apart: 0x0D90 and
   0x0DB0. Their control points have 4, 1, 3, 1, 2, 3, 4, 3 and 4 components. */
#define GL_MAP1_COLOR_4 0x0D90
#define GL_MAP1_INDEX 0x0D91
#define GL_MAP1_NORMAL 0x0D92
#define GL_MAP1_TEXTURE_COORD_1 0x0D93
#define GL_MAP1_TEXTURE_COORD_2 0x0D94
#define GL_MAP1_TEXTURE_COORD_3 0x0D95
#define GL_MAP1_TEXTURE_COORD_4 0x0D96
#define GL_MAP1_VERTEX_3 0x0D97
#define GL_MAP1_VERTEX_4 0x0D98
#define GL_MAP2_COLOR_4 0x0DB0
#define GL_MAP2_INDEX 0x0DB1
#define GL_MAP2_NORMAL 0x0DB2
#define GL_MAP2_TEXTURE_COORD_1 0x0DB3
#define GL_MAP2_TEXTURE_COORD_2 0x0DB4
#define GL_MAP2_TEXTURE_COORD_3 0x0DB5
#define GL_MAP2_TEXTURE_COORD_4 0x0DB6
#define GL_MAP2_VERTEX_3 0x0DB7
#define GL_MAP2_VERTEX_4 0x0DB8
/* The one-dimensional domain is two values and the two-dimensional one four; the segment counts
   are one and two. */
#define GL_MAP1_GRID_DOMAIN 0x0DD0
#define GL_MAP1_GRID_SEGMENTS 0x0DD1
#define GL_MAP2_GRID_DOMAIN 0x0DD2
#define GL_MAP2_GRID_SEGMENTS 0x0DD3
/* Both an image target and a capability. If several dimensions are enabled on a unit, the highest
   one is used. */
#define GL_TEXTURE_1D 0x0DE0
#define GL_TEXTURE_2D 0x0DE1
#define GL_TEXTURE_WIDTH 0x1000
#define GL_TEXTURE_HEIGHT 0x1001
/* The same value as GL_TEXTURE_INTERNAL_FORMAT. The older name fits the older use, when a bare
   count from 1 to 4 was given as the format. */
#define GL_TEXTURE_COMPONENTS 0x1003
#define GL_TEXTURE_BORDER_COLOR 0x1004
#define GL_TEXTURE_BORDER 0x1005
#define GL_DONT_CARE 0x1100
#define GL_FASTEST 0x1101
#define GL_NICEST 0x1102
#define GL_AMBIENT 0x1200
#define GL_DIFFUSE 0x1201
#define GL_SPECULAR 0x1202
#define GL_POSITION 0x1203
#define GL_SPOT_DIRECTION 0x1204
#define GL_SPOT_EXPONENT 0x1205
/* An angle from 0 to 90 degrees, or exactly 180, which turns the spotlight into a light that
   shines in all directions. */
#define GL_SPOT_CUTOFF 0x1206
#define GL_CONSTANT_ATTENUATION 0x1207
#define GL_LINEAR_ATTENUATION 0x1208
#define GL_QUADRATIC_ATTENUATION 0x1209
#define GL_COMPILE 0x1300
#define GL_COMPILE_AND_EXECUTE 0x1301
/* Types of client data. GL_DOUBLE follows the multi-byte types, at 0x140A, so a plain range check
   from GL_BYTE to GL_DOUBLE would also let those through. */
#define GL_BYTE 0x1400
#define GL_UNSIGNED_BYTE 0x1401
#define GL_SHORT 0x1402
#define GL_UNSIGNED_SHORT 0x1403
#define GL_INT 0x1404
#define GL_UNSIGNED_INT 0x1405
#define GL_FLOAT 0x1406
/* For glCallLists alone. The bytes are combined most significant first, whatever the machine's
   byte order: 1 and 44 make 256 + 44 = 300. */
#define GL_2_BYTES 0x1407
#define GL_3_BYTES 0x1408
#define GL_4_BYTES 0x1409
/* The low four bits are a truth table. Bit 0 is the result where source and destination are both
   1, bit 1 where only the source is, bit 2 where only the destination is, and bit 3 where neither
   is. GL_XOR needs bits 1 and 2, hence 6; GL_COPY needs bits 0 and 1, hence 3. */
#define GL_CLEAR 0x1500
#define GL_AND 0x1501
#define GL_AND_REVERSE 0x1502
#define GL_COPY 0x1503
#define GL_AND_INVERTED 0x1504
#define GL_NOOP 0x1505
#define GL_XOR 0x1506
#define GL_OR 0x1507
#define GL_NOR 0x1508
#define GL_EQUIV 0x1509
#define GL_INVERT 0x150A
#define GL_OR_REVERSE 0x150B
#define GL_COPY_INVERTED 0x150C
#define GL_OR_INVERTED 0x150D
#define GL_NAND 0x150E
#define GL_SET 0x150F
#define GL_EMISSION 0x1600
#define GL_SHININESS 0x1601
#define GL_AMBIENT_AND_DIFFUSE 0x1602
#define GL_COLOR_INDEXES 0x1603
/* Matrix modes. GL_TEXTURE works on the stack of a texture unit, so the choice of unit matters as
   well as the mode. */
#define GL_MODELVIEW 0x1700
#define GL_PROJECTION 0x1701
#define GL_TEXTURE 0x1702
/* Kinds of buffer for glCopyPixels, not pixel formats: the formats for depth and stencil data are
   the separate names below. */
#define GL_COLOR 0x1800
#define GL_DEPTH 0x1801
#define GL_STENCIL 0x1802
/* The format says what a pixel's components are, and the type how they are stored. GL_RGBA with
   GL_UNSIGNED_SHORT therefore takes 4 * 2 = 8 bytes a pixel. */
#define GL_COLOR_INDEX 0x1900
#define GL_STENCIL_INDEX 0x1901
#define GL_DEPTH_COMPONENT 0x1902
#define GL_RED 0x1903
#define GL_GREEN 0x1904
#define GL_BLUE 0x1905
#define GL_ALPHA 0x1906
#define GL_RGB 0x1907
#define GL_RGBA 0x1908
#define GL_LUMINANCE 0x1909
#define GL_LUMINANCE_ALPHA 0x190A
/* One bit a pixel, with rows rounded up to whole bytes before alignment: 10 pixels take 2 bytes.
   As a pixel type it goes with index formats only. */
#define GL_BITMAP 0x1A00
#define GL_POINT 0x1B00
#define GL_LINE 0x1B01
#define GL_FILL 0x1B02
#define GL_RENDER 0x1C00
#define GL_FEEDBACK 0x1C01
#define GL_SELECT 0x1C02
#define GL_FLAT 0x1D00
#define GL_SMOOTH 0x1D01
#define GL_KEEP 0x1E00
/* Used in two places: as a stencil action it stores the reference value, and as a texture
   environment mode it makes the texture's colour replace the fragment's. */
#define GL_REPLACE 0x1E01
/* Counting stops at the ends of the range instead of wrapping: with 8 bits, 255 stays 255 here and
   0 stays 0 under GL_DECR. */
#define GL_INCR 0x1E02
#define GL_DECR 0x1E03
#define GL_VENDOR 0x1F00
#define GL_RENDERER 0x1F01
#define GL_VERSION 0x1F02
#define GL_EXTENSIONS 0x1F03
/* The consecutive values matter: image/texture/texgen.cpp subtracts GL_S to index its records and
   adds a component number to get back. */
#define GL_S 0x2000
#define GL_T 0x2001
#define GL_R 0x2002
#define GL_Q 0x2003
#define GL_MODULATE 0x2100
#define GL_DECAL 0x2101
#define GL_TEXTURE_ENV_MODE 0x2200
#define GL_TEXTURE_ENV_COLOR 0x2201
#define GL_TEXTURE_ENV 0x2300
#define GL_EYE_LINEAR 0x2400
#define GL_OBJECT_LINEAR 0x2401
/* For GL_S and GL_T only, since a sphere map is looked up with two coordinates. */
#define GL_SPHERE_MAP 0x2402
#define GL_TEXTURE_GEN_MODE 0x2500
#define GL_OBJECT_PLANE 0x2501
#define GL_EYE_PLANE 0x2502
/* The two filters without mipmaps. They are also the only ones a magnification filter may take. */
#define GL_NEAREST 0x2600
#define GL_LINEAR 0x2601
/* The first word is the filter inside a level, the last the filter between levels. In the value,
   bit 0 makes the first linear and bit 1 the second, so 0x2702 is nearest inside a level and
   linear between two. */
#define GL_NEAREST_MIPMAP_NEAREST 0x2700
#define GL_LINEAR_MIPMAP_NEAREST 0x2701
#define GL_NEAREST_MIPMAP_LINEAR 0x2702
#define GL_LINEAR_MIPMAP_LINEAR 0x2703
#define GL_TEXTURE_MAG_FILTER 0x2800
/* Its initial value uses mipmaps. A texture with nothing but level 0 then counts as incomplete,
   and drawing goes on as if texturing were off, until this is set to GL_LINEAR or GL_NEAREST. */
#define GL_TEXTURE_MIN_FILTER 0x2801
#define GL_TEXTURE_WRAP_S 0x2802
#define GL_TEXTURE_WRAP_T 0x2803
/* Limits the coordinate to 0 to 1. With a linear filter, half of the sample at the very edge still
   comes from the border, which GL_CLAMP_TO_EDGE avoids. */
#define GL_CLAMP 0x2900
#define GL_REPEAT 0x2901
/* Plane i is GL_CLIP_PLANE0 + i, for i below GL_MAX_CLIP_PLANES. The name is both the argument of
   glClipPlane and the capability to enable. */
#define GL_CLIP_PLANE0 0x3000
#define GL_CLIP_PLANE1 0x3001
#define GL_CLIP_PLANE2 0x3002
#define GL_CLIP_PLANE3 0x3003
#define GL_CLIP_PLANE4 0x3004
#define GL_CLIP_PLANE5 0x3005
/* Light i is GL_LIGHT0 + i. This one starts with white diffuse and specular colours and the others
   with black, so enabling just another light adds nothing until its colours are set. */
#define GL_LIGHT0 0x4000
#define GL_LIGHT1 0x4001
#define GL_LIGHT2 0x4002
#define GL_LIGHT3 0x4003
#define GL_LIGHT4 0x4004
#define GL_LIGHT5 0x4005
#define GL_LIGHT6 0x4006
#define GL_LIGHT7 0x4007
/* Groups for glPushAttrib, one bit each, to be combined with a bitwise or. */
#define GL_CURRENT_BIT 0x00000001
#define GL_POINT_BIT 0x00000002
#define GL_LINE_BIT 0x00000004
#define GL_POLYGON_BIT 0x00000008
#define GL_POLYGON_STIPPLE_BIT 0x00000010
#define GL_PIXEL_MODE_BIT 0x00000020
#define GL_LIGHTING_BIT 0x00000040
#define GL_FOG_BIT 0x00000080
/* The depth, accumulation, stencil and colour buffer bits serve glClear as well. There they name
   the buffers to clear, while glPushAttrib takes them as groups of state. */
#define GL_DEPTH_BUFFER_BIT 0x00000100
#define GL_ACCUM_BUFFER_BIT 0x00000200
#define GL_STENCIL_BUFFER_BIT 0x00000400
#define GL_VIEWPORT_BIT 0x00000800
#define GL_TRANSFORM_BIT 0x00001000
/* Saves the capabilities of many groups at once. A flag such as depth testing is therefore saved
   by this bit as well as by its own group. */
#define GL_ENABLE_BIT 0x00002000
#define GL_COLOR_BUFFER_BIT 0x00004000
#define GL_HINT_BIT 0x00008000
#define GL_EVAL_BIT 0x00010000
#define GL_LIST_BIT 0x00020000
#define GL_TEXTURE_BIT 0x00040000
#define GL_SCISSOR_BIT 0x00080000
/* Has bits set that no group uses, so that groups added later are included. Hence it is not the
   sum of the bits above. */
#define GL_ALL_ATTRIB_BITS 0xFFFFFFFF

GLAPI void glAccum(GLenum op, GLfloat value);
GLAPI void glAlphaFunc(GLenum func, GLfloat ref);
/* Until glEnd, only commands that describe vertices, such as colours, normals, coordinates,
   materials and list calls, are allowed. Others raise GL_INVALID_OPERATION, and glGetError itself
   must wait. */
GLAPI void glBegin(GLenum mode);
/* The move is applied after drawing, so successive characters line up. A bitmap of width and
   height 0 draws nothing and just moves the raster position, which works even for positions
   outside the window. */
GLAPI void glBitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove,
                    GLfloat ymove, const GLubyte* bitmap);
GLAPI void glBlendFunc(GLenum sfactor, GLenum dfactor);
/* Calling a list that does not exist is silently ignored. Lists may call other lists, down to
   GL_MAX_LIST_NESTING. */
GLAPI void glCallList(GLuint list);
GLAPI void glCallLists(GLsizei n, GLenum type, const void* lists);
/* Obeys the scissor box and the write masks, but not the depth or stencil test. With
   glDepthMask(GL_FALSE) in force, the depth buffer keeps its contents. */
GLAPI void glClear(GLbitfield mask);
GLAPI void glClearAccum(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
GLAPI void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
GLAPI void glClearDepth(GLdouble depth);
GLAPI void glClearIndex(GLfloat index);
GLAPI void glClearStencil(GLint s);
/* The plane is transformed by the inverse of the modelview matrix at the time of the call. Later
   matrix changes do not move it, just as with GL_EYE_PLANE. */
GLAPI void glClipPlane(GLenum plane, const GLdouble* equation);
/* In these names the digit counts the components, the letters give their type, and a final v takes
   a pointer to that many values. Signed bytes map to (2c + 1) / 255, so 127 is 1 and -128 is -1,
   but 0 is slightly more than 0. Three components set alpha to 1. */
GLAPI void glColor3b(GLbyte red, GLbyte green, GLbyte blue);
GLAPI void glColor3bv(const GLbyte* v);
GLAPI void glColor3d(GLdouble red, GLdouble green, GLdouble blue);
GLAPI void glColor3dv(const GLdouble* v);
GLAPI void glColor3f(GLfloat red, GLfloat green, GLfloat blue);
GLAPI void glColor3fv(const GLfloat* v);
GLAPI void glColor3i(GLint red, GLint green, GLint blue);
GLAPI void glColor3iv(const GLint* v);
GLAPI void glColor3s(GLshort red, GLshort green, GLshort blue);
GLAPI void glColor3sv(const GLshort* v);
/* Unsigned values are divided by the largest of their type: 51 is 51 / 255 = 0.2, and 255 is
   exactly 1. */
GLAPI void glColor3ub(GLubyte red, GLubyte green, GLubyte blue);
GLAPI void glColor3ubv(const GLubyte* v);
GLAPI void glColor3ui(GLuint red, GLuint green, GLuint blue);
GLAPI void glColor3uiv(const GLuint* v);
GLAPI void glColor3us(GLushort red, GLushort green, GLushort blue);
GLAPI void glColor3usv(const GLushort* v);
GLAPI void glColor4b(GLbyte red, GLbyte green, GLbyte blue, GLbyte alpha);
GLAPI void glColor4bv(const GLbyte* v);
GLAPI void glColor4d(GLdouble red, GLdouble green, GLdouble blue, GLdouble alpha);
GLAPI void glColor4dv(const GLdouble* v);
GLAPI void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
GLAPI void glColor4fv(const GLfloat* v);
GLAPI void glColor4i(GLint red, GLint green, GLint blue, GLint alpha);
GLAPI void glColor4iv(const GLint* v);
GLAPI void glColor4s(GLshort red, GLshort green, GLshort blue, GLshort alpha);
GLAPI void glColor4sv(const GLshort* v);
GLAPI void glColor4ub(GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha);
GLAPI void glColor4ubv(const GLubyte* v);
GLAPI void glColor4ui(GLuint red, GLuint green, GLuint blue, GLuint alpha);
GLAPI void glColor4uiv(const GLuint* v);
GLAPI void glColor4us(GLushort red, GLushort green, GLushort blue, GLushort alpha);
GLAPI void glColor4usv(const GLushort* v);
GLAPI void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha);
/* Choose the material property before enabling GL_COLOR_MATERIAL. Otherwise the property tracked
   so far, at first ambient and diffuse, takes the current colour at once. */
GLAPI void glColorMaterial(GLenum face, GLenum mode);
GLAPI void glCopyPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum type);
GLAPI void glCullFace(GLenum mode);
GLAPI void glDeleteLists(GLuint list, GLsizei range);
GLAPI void glDepthFunc(GLenum func);
GLAPI void glDepthMask(GLboolean flag);
/* Both values are clamped to 0 to 1, but near may exceed far; that reverses the direction of
   depth. */
GLAPI void glDepthRange(GLdouble z_near, GLdouble z_far);
GLAPI void glDisable(GLenum cap);
GLAPI void glDrawBuffer(GLenum mode);
/* Draws at the current raster position, not at window coordinates, and as fragments: texturing,
   fog and the depth test apply if enabled. */
GLAPI void glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type,
                        const void* pixels);
GLAPI void glEdgeFlag(GLboolean flag);
GLAPI void glEdgeFlagv(const GLboolean* flag);
GLAPI void glEnable(GLenum cap);
GLAPI void glEnd(void);
/* The new list replaces an old one of the same name at this point, not at glNewList. Until then
   the old contents can still be called. */
GLAPI void glEndList(void);
/* Produces vertices from the enabled maps. The colours, normals and coordinates it generates are
   used for that vertex and do not replace the current ones. */
GLAPI void glEvalCoord1d(GLdouble u);
GLAPI void glEvalCoord1dv(const GLdouble* v);
GLAPI void glEvalCoord1f(GLfloat u);
GLAPI void glEvalCoord1fv(const GLfloat* v);
GLAPI void glEvalCoord2d(GLdouble u, GLdouble v);
GLAPI void glEvalCoord2dv(const GLdouble* v);
GLAPI void glEvalCoord2f(GLfloat u, GLfloat v);
GLAPI void glEvalCoord2fv(const GLfloat* v);
GLAPI void glEvalMesh1(GLenum mode, GLint i1, GLint i2);
GLAPI void glEvalMesh2(GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2);
GLAPI void glEvalPoint1(GLint i);
GLAPI void glEvalPoint2(GLint i, GLint j);
/* Has to be called before glRenderMode(GL_FEEDBACK), and not while in that mode. The library keeps
   the pointer and writes to it later, so the buffer must outlive the feedback pass. */
GLAPI void glFeedbackBuffer(GLsizei size, GLenum type, GLfloat* buffer);
/* Returns when the earlier commands have taken full effect. glFlush only makes sure that they will
   complete in finite time. */
GLAPI void glFinish(void);
GLAPI void glFlush(void);
GLAPI void glFogf(GLenum pname, GLfloat param);
GLAPI void glFogfv(GLenum pname, const GLfloat* params);
GLAPI void glFogi(GLenum pname, GLint param);
GLAPI void glFogiv(GLenum pname, const GLint* params);
GLAPI void glFrontFace(GLenum mode);
/* Near and far are distances and must both be positive. A near value close to 0 wastes depth
   precision, which depends roughly on the ratio of far to near. The result is multiplied onto the
   current matrix, so load the identity first. */
GLAPI void glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble z_near,
                     GLdouble z_far);
/* Returns the first of a contiguous block of names, or 0 if there is none. Asking for 3 and
   getting 5 means that lists 5, 6 and 7 are reserved. */
GLAPI GLuint glGenLists(GLsizei range);
GLAPI void glGetBooleanv(GLenum pname, GLboolean* params);
GLAPI void glGetClipPlane(GLenum plane, GLdouble* equation);
GLAPI void glGetDoublev(GLenum pname, GLdouble* params);
/* Returns the recorded error and clears it. Call it in a loop until GL_NO_ERROR if several flags
   may be set. */
GLAPI GLenum glGetError(void);
GLAPI void glGetFloatv(GLenum pname, GLfloat* params);
/* Converts the state to integers. Colours and normals are stretched so that 1.0 becomes the
   largest integer, while other floating-point values are rounded. The array must have room for the
   largest answer to pname. */
GLAPI void glGetIntegerv(GLenum pname, GLint* params);
GLAPI void glGetLightfv(GLenum light, GLenum pname, GLfloat* params);
GLAPI void glGetLightiv(GLenum light, GLenum pname, GLint* params);
GLAPI void glGetMapdv(GLenum target, GLenum query, GLdouble* v);
GLAPI void glGetMapfv(GLenum target, GLenum query, GLfloat* v);
GLAPI void glGetMapiv(GLenum target, GLenum query, GLint* v);
GLAPI void glGetMaterialfv(GLenum face, GLenum pname, GLfloat* params);
GLAPI void glGetMaterialiv(GLenum face, GLenum pname, GLint* params);
GLAPI void glGetPixelMapfv(GLenum map, GLfloat* values);
GLAPI void glGetPixelMapuiv(GLenum map, GLuint* values);
GLAPI void glGetPixelMapusv(GLenum map, GLushort* values);
GLAPI void glGetPolygonStipple(GLubyte* mask);
/* The string belongs to the library and must not be changed or freed. The result is null on an
   error, for example without a usable name. Search the extension list for whole words, since one
   name may be the start of another. */
GLAPI const GLubyte* glGetString(GLenum name);
GLAPI void glGetTexEnvfv(GLenum target, GLenum pname, GLfloat* params);
GLAPI void glGetTexEnviv(GLenum target, GLenum pname, GLint* params);
/* An eye plane comes back in eye coordinates, as it was stored, so it may differ from what was
   set. */
GLAPI void glGetTexGendv(GLenum coord, GLenum pname, GLdouble* params);
GLAPI void glGetTexGenfv(GLenum coord, GLenum pname, GLfloat* params);
GLAPI void glGetTexGeniv(GLenum coord, GLenum pname, GLint* params);
/* Takes no size, so the program has to provide enough memory for the level, its border and the
   packing state, padding included. */
GLAPI void glGetTexImage(GLenum target, GLint level, GLenum format, GLenum type, void* pixels);
GLAPI void glGetTexLevelParameterfv(GLenum target, GLint level, GLenum pname, GLfloat* params);
GLAPI void glGetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint* params);
GLAPI void glGetTexParameterfv(GLenum target, GLenum pname, GLfloat* params);
GLAPI void glGetTexParameteriv(GLenum target, GLenum pname, GLint* params);
GLAPI void glHint(GLenum target, GLenum mode);
GLAPI void glIndexMask(GLuint mask);
GLAPI void glIndexd(GLdouble c);
GLAPI void glIndexdv(const GLdouble* c);
GLAPI void glIndexf(GLfloat c);
GLAPI void glIndexfv(const GLfloat* c);
GLAPI void glIndexi(GLint c);
GLAPI void glIndexiv(const GLint* c);
GLAPI void glIndexs(GLshort c);
GLAPI void glIndexsv(const GLshort* c);
GLAPI void glInitNames(void);
GLAPI GLboolean glIsEnabled(GLenum cap);
GLAPI GLboolean glIsList(GLuint list);
GLAPI void glLightModelf(GLenum pname, GLfloat param);
GLAPI void glLightModelfv(GLenum pname, const GLfloat* params);
GLAPI void glLightModeli(GLenum pname, GLint param);
GLAPI void glLightModeliv(GLenum pname, const GLint* params);
GLAPI void glLightf(GLenum light, GLenum pname, GLfloat param);
/* A position or spot direction is transformed by the modelview matrix in force at the call. Set it
   after the viewing transformation to fix the light in the scene, or under the identity to attach
   it to the eye. A position with w = 0 is a direction. */
GLAPI void glLightfv(GLenum light, GLenum pname, const GLfloat* params);
GLAPI void glLighti(GLenum light, GLenum pname, GLint param);
GLAPI void glLightiv(GLenum light, GLenum pname, const GLint* params);
GLAPI void glLineStipple(GLint factor, GLushort pattern);
GLAPI void glLineWidth(GLfloat width);
GLAPI void glListBase(GLuint base);
GLAPI void glLoadIdentity(void);
/* Reads 16 values column by column, the transpose of how a C array of rows is usually written: the
   translation goes into m[12], m[13] and m[14]. */
GLAPI void glLoadMatrixd(const GLdouble* m);
GLAPI void glLoadMatrixf(const GLfloat* m);
GLAPI void glLoadName(GLuint name);
GLAPI void glLogicOp(GLenum opcode);
/* The order is the degree plus one, and strides count values, not bytes. A cubic curve of
   three-component points has order 4 and stride 3, and reads 12 doubles. */
GLAPI void glMap1d(GLenum target, GLdouble u1, GLdouble u2, GLint stride, GLint order,
                   const GLdouble* points);
GLAPI void glMap1f(GLenum target, GLfloat u1, GLfloat u2, GLint stride, GLint order,
                   const GLfloat* points);
GLAPI void glMap2d(GLenum target, GLdouble u1, GLdouble u2, GLint ustride, GLint uorder,
                   GLdouble v1, GLdouble v2, GLint vstride, GLint vorder, const GLdouble* points);
GLAPI void glMap2f(GLenum target, GLfloat u1, GLfloat u2, GLint ustride, GLint uorder, GLfloat v1,
                   GLfloat v2, GLint vstride, GLint vorder, const GLfloat* points);
GLAPI void glMapGrid1d(GLint un, GLdouble u1, GLdouble u2);
GLAPI void glMapGrid1f(GLint un, GLfloat u1, GLfloat u2);
GLAPI void glMapGrid2d(GLint un, GLdouble u1, GLdouble u2, GLint vn, GLdouble v1, GLdouble v2);
GLAPI void glMapGrid2f(GLint un, GLfloat u1, GLfloat u2, GLint vn, GLfloat v1, GLfloat v2);
GLAPI void glMaterialf(GLenum face, GLenum pname, GLfloat param);
GLAPI void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params);
GLAPI void glMateriali(GLenum face, GLenum pname, GLint param);
GLAPI void glMaterialiv(GLenum face, GLenum pname, const GLint* params);
GLAPI void glMatrixMode(GLenum mode);
/* Multiplies from the right, so the transformation given last is applied to the vertices first:
   translate, then rotate, turns the object about its own origin and then moves it. */
GLAPI void glMultMatrixd(const GLdouble* m);
GLAPI void glMultMatrixf(const GLfloat* m);
/* Commands are compiled until glEndList. Data behind pointers is read now, so later changes to the
   program's arrays do not show in the list. Queries and a few other commands are executed at once
   instead of being compiled. */
GLAPI void glNewList(GLuint list, GLenum mode);
/* Normals are transformed by the inverse transpose of the modelview matrix. If that scales, their
   lengths change and lighting with them, unless GL_NORMALIZE or a rescaling is enabled. */
GLAPI void glNormal3b(GLbyte x, GLbyte y, GLbyte z);
GLAPI void glNormal3bv(const GLbyte* v);
GLAPI void glNormal3d(GLdouble x, GLdouble y, GLdouble z);
GLAPI void glNormal3dv(const GLdouble* v);
GLAPI void glNormal3f(GLfloat x, GLfloat y, GLfloat z);
GLAPI void glNormal3fv(const GLfloat* v);
GLAPI void glNormal3i(GLint x, GLint y, GLint z);
GLAPI void glNormal3iv(const GLint* v);
GLAPI void glNormal3s(GLshort x, GLshort y, GLshort z);
GLAPI void glNormal3sv(const GLshort* v);
/* Unlike glFrustum, negative distances are allowed, for planes behind the viewer. Near and far
   must still differ, as must the opposite sides. */
GLAPI void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble z_near,
                   GLdouble z_far);
GLAPI void glPassThrough(GLfloat token);
GLAPI void glPixelMapfv(GLenum map, GLsizei size, const GLfloat* values);
GLAPI void glPixelMapuiv(GLenum map, GLsizei size, const GLuint* values);
GLAPI void glPixelMapusv(GLenum map, GLsizei size, const GLushort* values);
GLAPI void glPixelStoref(GLenum pname, GLfloat param);
GLAPI void glPixelStorei(GLenum pname, GLint param);
GLAPI void glPixelTransferf(GLenum pname, GLfloat param);
GLAPI void glPixelTransferi(GLenum pname, GLint param);
GLAPI void glPixelZoom(GLfloat xfactor, GLfloat yfactor);
GLAPI void glPointSize(GLfloat size);
GLAPI void glPolygonMode(GLenum face, GLenum mode);
GLAPI void glPolygonStipple(const GLubyte* mask);
/* Restores just the groups saved by the matching push; popping an empty stack raises
   GL_STACK_UNDERFLOW. */
GLAPI void glPopAttrib(void);
GLAPI void glPopMatrix(void);
GLAPI void glPopName(void);
GLAPI void glPushAttrib(GLbitfield mask);
GLAPI void glPushMatrix(void);
GLAPI void glPushName(GLuint name);
/* Goes through the modelview and projection matrices like a vertex. If the point is clipped, the
   raster position becomes invalid and later bitmaps do not appear, even where part of them would
   be visible. */
GLAPI void glRasterPos2d(GLdouble x, GLdouble y);
GLAPI void glRasterPos2dv(const GLdouble* v);
GLAPI void glRasterPos2f(GLfloat x, GLfloat y);
GLAPI void glRasterPos2fv(const GLfloat* v);
GLAPI void glRasterPos2i(GLint x, GLint y);
GLAPI void glRasterPos2iv(const GLint* v);
GLAPI void glRasterPos2s(GLshort x, GLshort y);
GLAPI void glRasterPos2sv(const GLshort* v);
GLAPI void glRasterPos3d(GLdouble x, GLdouble y, GLdouble z);
GLAPI void glRasterPos3dv(const GLdouble* v);
GLAPI void glRasterPos3f(GLfloat x, GLfloat y, GLfloat z);
GLAPI void glRasterPos3fv(const GLfloat* v);
GLAPI void glRasterPos3i(GLint x, GLint y, GLint z);
GLAPI void glRasterPos3iv(const GLint* v);
GLAPI void glRasterPos3s(GLshort x, GLshort y, GLshort z);
GLAPI void glRasterPos3sv(const GLshort* v);
GLAPI void glRasterPos4d(GLdouble x, GLdouble y, GLdouble z, GLdouble w);
GLAPI void glRasterPos4dv(const GLdouble* v);
GLAPI void glRasterPos4f(GLfloat x, GLfloat y, GLfloat z, GLfloat w);
GLAPI void glRasterPos4fv(const GLfloat* v);
GLAPI void glRasterPos4i(GLint x, GLint y, GLint z, GLint w);
GLAPI void glRasterPos4iv(const GLint* v);
GLAPI void glRasterPos4s(GLshort x, GLshort y, GLshort z, GLshort w);
GLAPI void glRasterPos4sv(const GLshort* v);
GLAPI void glReadBuffer(GLenum mode);
/* The origin is the lower left corner and the bottom row comes first, whereas many image files
   start at the top. Pixels outside the window are undefined. */
GLAPI void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                        void* pixels);
GLAPI void glRectd(GLdouble x1, GLdouble y1, GLdouble x2, GLdouble y2);
GLAPI void glRectdv(const GLdouble* v1, const GLdouble* v2);
GLAPI void glRectf(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2);
GLAPI void glRectfv(const GLfloat* v1, const GLfloat* v2);
GLAPI void glRecti(GLint x1, GLint y1, GLint x2, GLint y2);
GLAPI void glRectiv(const GLint* v1, const GLint* v2);
GLAPI void glRects(GLshort x1, GLshort y1, GLshort x2, GLshort y2);
GLAPI void glRectsv(const GLshort* v1, const GLshort* v2);
/* Returns a count for the mode being left, not the one entered: hit records for selection, values
   for feedback, 0 for rendering. A negative result means that the buffer was too small. */
GLAPI GLint glRenderMode(GLenum mode);
/* The angle is in degrees, anticlockwise when the axis points at the viewer. The axis need not
   have unit length. */
GLAPI void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z);
GLAPI void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
GLAPI void glScaled(GLdouble x, GLdouble y, GLdouble z);
GLAPI void glScalef(GLfloat x, GLfloat y, GLfloat z);
GLAPI void glScissor(GLint x, GLint y, GLsizei width, GLsizei height);
GLAPI void glSelectBuffer(GLsizei size, GLuint* buffer);
GLAPI void glShadeModel(GLenum mode);
/* The mask is applied to both the reference and the stored value before they are compared. With
   mask 0x0F, a reference of 0x13 equals a stored 0x23. */
GLAPI void glStencilFunc(GLenum func, GLint ref, GLuint mask);
GLAPI void glStencilMask(GLuint mask);
GLAPI void glStencilOp(GLenum fail, GLenum zfail, GLenum zpass);
/* Missing coordinates become t = 0, r = 0 and q = 1, so values from an earlier four-component call
   do not linger. */
GLAPI void glTexCoord1d(GLdouble s);
GLAPI void glTexCoord1dv(const GLdouble* v);
GLAPI void glTexCoord1f(GLfloat s);
GLAPI void glTexCoord1fv(const GLfloat* v);
GLAPI void glTexCoord1i(GLint s);
GLAPI void glTexCoord1iv(const GLint* v);
GLAPI void glTexCoord1s(GLshort s);
GLAPI void glTexCoord1sv(const GLshort* v);
GLAPI void glTexCoord2d(GLdouble s, GLdouble t);
GLAPI void glTexCoord2dv(const GLdouble* v);
GLAPI void glTexCoord2f(GLfloat s, GLfloat t);
GLAPI void glTexCoord2fv(const GLfloat* v);
GLAPI void glTexCoord2i(GLint s, GLint t);
GLAPI void glTexCoord2iv(const GLint* v);
GLAPI void glTexCoord2s(GLshort s, GLshort t);
GLAPI void glTexCoord2sv(const GLshort* v);
GLAPI void glTexCoord3d(GLdouble s, GLdouble t, GLdouble r);
GLAPI void glTexCoord3dv(const GLdouble* v);
GLAPI void glTexCoord3f(GLfloat s, GLfloat t, GLfloat r);
GLAPI void glTexCoord3fv(const GLfloat* v);
GLAPI void glTexCoord3i(GLint s, GLint t, GLint r);
GLAPI void glTexCoord3iv(const GLint* v);
GLAPI void glTexCoord3s(GLshort s, GLshort t, GLshort r);
GLAPI void glTexCoord3sv(const GLshort* v);
GLAPI void glTexCoord4d(GLdouble s, GLdouble t, GLdouble r, GLdouble q);
GLAPI void glTexCoord4dv(const GLdouble* v);
GLAPI void glTexCoord4f(GLfloat s, GLfloat t, GLfloat r, GLfloat q);
GLAPI void glTexCoord4fv(const GLfloat* v);
GLAPI void glTexCoord4i(GLint s, GLint t, GLint r, GLint q);
GLAPI void glTexCoord4iv(const GLint* v);
GLAPI void glTexCoord4s(GLshort s, GLshort t, GLshort r, GLshort q);
GLAPI void glTexCoord4sv(const GLshort* v);
/* The scalar forms suit names with a single value. GL_TEXTURE_ENV_COLOR needs four, so it has to
   go through a vector form. */
GLAPI void glTexEnvf(GLenum target, GLenum pname, GLfloat param);
GLAPI void glTexEnvfv(GLenum target, GLenum pname, const GLfloat* params);
GLAPI void glTexEnvi(GLenum target, GLenum pname, GLint param);
GLAPI void glTexEnviv(GLenum target, GLenum pname, const GLint* params);
GLAPI void glTexGend(GLenum coord, GLenum pname, GLdouble param);
GLAPI void glTexGendv(GLenum coord, GLenum pname, const GLdouble* params);
GLAPI void glTexGenf(GLenum coord, GLenum pname, GLfloat param);
GLAPI void glTexGenfv(GLenum coord, GLenum pname, const GLfloat* params);
GLAPI void glTexGeni(GLenum coord, GLenum pname, GLint param);
GLAPI void glTexGeniv(GLenum coord, GLenum pname, const GLint* params);
/* The width includes the border on both sides: 64 texels with a border of 1 make 66, and the inner
   part must be a power of two. The format is a GLint because plain counts from 1 to 4 are accepted
   too. Null pixels reserve storage with undefined contents. */
GLAPI void glTexImage1D(GLenum target, GLint level, GLint internal_format, GLsizei width,
                        GLint border, GLenum format, GLenum type, const void* pixels);
GLAPI void glTexImage2D(GLenum target, GLint level, GLint internal_format, GLsizei width,
                        GLsizei height, GLint border, GLenum format, GLenum type,
                        const void* pixels);
GLAPI void glTexParameterf(GLenum target, GLenum pname, GLfloat param);
GLAPI void glTexParameterfv(GLenum target, GLenum pname, const GLfloat* params);
GLAPI void glTexParameteri(GLenum target, GLenum pname, GLint param);
GLAPI void glTexParameteriv(GLenum target, GLenum pname, const GLint* params);
GLAPI void glTranslated(GLdouble x, GLdouble y, GLdouble z);
GLAPI void glTranslatef(GLfloat x, GLfloat y, GLfloat z);
/* Emits a vertex with the current colour, normal and texture coordinates, so those have to be set
   before it. Two components mean z = 0 and w = 1. */
GLAPI void glVertex2d(GLdouble x, GLdouble y);
GLAPI void glVertex2dv(const GLdouble* v);
GLAPI void glVertex2f(GLfloat x, GLfloat y);
GLAPI void glVertex2fv(const GLfloat* v);
GLAPI void glVertex2i(GLint x, GLint y);
GLAPI void glVertex2iv(const GLint* v);
GLAPI void glVertex2s(GLshort x, GLshort y);
GLAPI void glVertex2sv(const GLshort* v);
GLAPI void glVertex3d(GLdouble x, GLdouble y, GLdouble z);
GLAPI void glVertex3dv(const GLdouble* v);
GLAPI void glVertex3f(GLfloat x, GLfloat y, GLfloat z);
GLAPI void glVertex3fv(const GLfloat* v);
GLAPI void glVertex3i(GLint x, GLint y, GLint z);
GLAPI void glVertex3iv(const GLint* v);
GLAPI void glVertex3s(GLshort x, GLshort y, GLshort z);
GLAPI void glVertex3sv(const GLshort* v);
GLAPI void glVertex4d(GLdouble x, GLdouble y, GLdouble z, GLdouble w);
GLAPI void glVertex4dv(const GLdouble* v);
GLAPI void glVertex4f(GLfloat x, GLfloat y, GLfloat z, GLfloat w);
GLAPI void glVertex4fv(const GLfloat* v);
GLAPI void glVertex4i(GLint x, GLint y, GLint z, GLint w);
GLAPI void glVertex4iv(const GLint* v);
GLAPI void glVertex4s(GLshort x, GLshort y, GLshort z, GLshort w);
GLAPI void glVertex4sv(const GLshort* v);
/* Maps the clip volume to the window but clips no pixels by itself: glClear still covers the whole
   window unless the scissor test is on. */
GLAPI void glViewport(GLint x, GLint y, GLsizei width, GLsizei height);

/* ---- OpenGL 1.1 ---- */

#define GL_VERSION_1_1 1

#define GL_CLIENT_ATTRIB_STACK_DEPTH 0x0BB1
#define GL_INDEX_LOGIC_OP 0x0BF1
#define GL_COLOR_LOGIC_OP 0x0BF2
#define GL_MAX_CLIENT_ATTRIB_STACK_DEPTH 0x0D3B
#define GL_FEEDBACK_BUFFER_POINTER 0x0DF0
#define GL_FEEDBACK_BUFFER_SIZE 0x0DF1
#define GL_FEEDBACK_BUFFER_TYPE 0x0DF2
#define GL_SELECTION_BUFFER_POINTER 0x0DF3
#define GL_SELECTION_BUFFER_SIZE 0x0DF4
#define GL_TEXTURE_INTERNAL_FORMAT 0x1003
#define GL_DOUBLE 0x140A
#define GL_POLYGON_OFFSET_UNITS 0x2A00
#define GL_POLYGON_OFFSET_POINT 0x2A01
#define GL_POLYGON_OFFSET_LINE 0x2A02
#define GL_R3_G3_B2 0x2A10
/* The interleaved layouts name their parts in memory order. GL_T2F_C4UB_V3F holds two floats, four
   bytes and three floats: 8 + 4 + 12 = 24 bytes a vertex. */
#define GL_V2F 0x2A20
#define GL_V3F 0x2A21
#define GL_C4UB_V2F 0x2A22
#define GL_C4UB_V3F 0x2A23
#define GL_C3F_V3F 0x2A24
#define GL_N3F_V3F 0x2A25
#define GL_C4F_N3F_V3F 0x2A26
#define GL_T2F_V3F 0x2A27
#define GL_T4F_V4F 0x2A28
#define GL_T2F_C4UB_V3F 0x2A29
#define GL_T2F_C3F_V3F 0x2A2A
#define GL_T2F_N3F_V3F 0x2A2B
#define GL_T2F_C4F_N3F_V3F 0x2A2C
#define GL_T4F_C4F_N3F_V4F 0x2A2D
/* Filled polygons use this value, taken from the older extension, while the point and line
   capabilities have unrelated ones. They are not a range to loop over. */
#define GL_POLYGON_OFFSET_FILL 0x8037
#define GL_POLYGON_OFFSET_FACTOR 0x8038
/* Sized formats are requests. The resolution actually chosen is reported by the component size
   queries further down. */
#define GL_ALPHA4 0x803B
#define GL_ALPHA8 0x803C
#define GL_ALPHA12 0x803D
#define GL_ALPHA16 0x803E
#define GL_LUMINANCE4 0x803F
#define GL_LUMINANCE8 0x8040
#define GL_LUMINANCE12 0x8041
#define GL_LUMINANCE16 0x8042
#define GL_LUMINANCE4_ALPHA4 0x8043
#define GL_LUMINANCE6_ALPHA2 0x8044
#define GL_LUMINANCE8_ALPHA8 0x8045
#define GL_LUMINANCE12_ALPHA4 0x8046
#define GL_LUMINANCE12_ALPHA12 0x8047
#define GL_LUMINANCE16_ALPHA16 0x8048
#define GL_INTENSITY 0x8049
#define GL_INTENSITY4 0x804A
#define GL_INTENSITY8 0x804B
#define GL_INTENSITY12 0x804C
#define GL_INTENSITY16 0x804D
#define GL_RGB4 0x804F
#define GL_RGB5 0x8050
#define GL_RGB8 0x8051
#define GL_RGB10 0x8052
#define GL_RGB12 0x8053
#define GL_RGB16 0x8054
#define GL_RGBA2 0x8055
#define GL_RGBA4 0x8056
#define GL_RGB5_A1 0x8057
#define GL_RGBA8 0x8058
#define GL_RGB10_A2 0x8059
#define GL_RGBA12 0x805A
#define GL_RGBA16 0x805B
#define GL_TEXTURE_RED_SIZE 0x805C
#define GL_TEXTURE_GREEN_SIZE 0x805D
#define GL_TEXTURE_BLUE_SIZE 0x805E
#define GL_TEXTURE_ALPHA_SIZE 0x805F
#define GL_TEXTURE_LUMINANCE_SIZE 0x8060
#define GL_TEXTURE_INTENSITY_SIZE 0x8061
/* Proxy targets test whether an image would be accepted without storing one. After a failed test
   the level's width reads back as 0, and no error is raised for the size. */
#define GL_PROXY_TEXTURE_1D 0x8063
#define GL_PROXY_TEXTURE_2D 0x8064
#define GL_TEXTURE_PRIORITY 0x8066
#define GL_TEXTURE_RESIDENT 0x8067
#define GL_TEXTURE_BINDING_1D 0x8068
#define GL_TEXTURE_BINDING_2D 0x8069
#define GL_VERTEX_ARRAY 0x8074
#define GL_NORMAL_ARRAY 0x8075
#define GL_COLOR_ARRAY 0x8076
#define GL_INDEX_ARRAY 0x8077
#define GL_TEXTURE_COORD_ARRAY 0x8078
#define GL_EDGE_FLAG_ARRAY 0x8079
#define GL_VERTEX_ARRAY_SIZE 0x807A
#define GL_VERTEX_ARRAY_TYPE 0x807B
#define GL_VERTEX_ARRAY_STRIDE 0x807C
#define GL_NORMAL_ARRAY_TYPE 0x807E
#define GL_NORMAL_ARRAY_STRIDE 0x807F
#define GL_COLOR_ARRAY_SIZE 0x8081
#define GL_COLOR_ARRAY_TYPE 0x8082
#define GL_COLOR_ARRAY_STRIDE 0x8083
#define GL_INDEX_ARRAY_TYPE 0x8085
#define GL_INDEX_ARRAY_STRIDE 0x8086
#define GL_TEXTURE_COORD_ARRAY_SIZE 0x8088
#define GL_TEXTURE_COORD_ARRAY_TYPE 0x8089
#define GL_TEXTURE_COORD_ARRAY_STRIDE 0x808A
#define GL_EDGE_FLAG_ARRAY_STRIDE 0x808C
#define GL_VERTEX_ARRAY_POINTER 0x808E
#define GL_NORMAL_ARRAY_POINTER 0x808F
#define GL_COLOR_ARRAY_POINTER 0x8090
#define GL_INDEX_ARRAY_POINTER 0x8091
#define GL_TEXTURE_COORD_ARRAY_POINTER 0x8092
#define GL_EDGE_FLAG_ARRAY_POINTER 0x8093
/* These repeat the values of GL_CURRENT_BIT and GL_POINT_BIT. They belong to glPushClientAttrib
   alone; given to glPushAttrib, they would save quite different state. */
#define GL_CLIENT_PIXEL_STORE_BIT 0x00000001
#define GL_CLIENT_VERTEX_ARRAY_BIT 0x00000002
#define GL_CLIENT_ALL_ATTRIB_BITS 0xFFFFFFFF

/* If all the textures are resident the result is GL_TRUE and residences is not written, so do not
   read the array in that case. */
GLAPI GLboolean glAreTexturesResident(GLsizei n, const GLuint* textures, GLboolean* residences);
GLAPI void glArrayElement(GLint i);
/* The first binding fixes the texture's number of dimensions; binding it to another target later
   is an error. Name 0 is the default texture of the target, not the absence of one. */
GLAPI void glBindTexture(GLenum target, GLuint texture);
/* Keeps the pointer and reads the array when drawing, so the memory must stay valid until then.
   The stride is the distance in bytes from one element's start to the next; 0 means tightly
   packed. */
GLAPI void glColorPointer(GLint size, GLenum type, GLsizei stride, const void* pointer);
GLAPI void glCopyTexImage1D(GLenum target, GLint level, GLenum internal_format, GLint x, GLint y,
                            GLsizei width, GLint border);
GLAPI void glCopyTexImage2D(GLenum target, GLint level, GLenum internal_format, GLint x, GLint y,
                            GLsizei width, GLsizei height, GLint border);
GLAPI void glCopyTexSubImage1D(GLenum target, GLint level, GLint xoffset, GLint x, GLint y,
                               GLsizei width);
GLAPI void glCopyTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x,
                               GLint y, GLsizei width, GLsizei height);
/* A deleted texture that is bound gives way to the default one. Zeros and unused names are
   ignored. */
GLAPI void glDeleteTextures(GLsizei n, const GLuint* textures);
GLAPI void glDisableClientState(GLenum array);
GLAPI void glDrawArrays(GLenum mode, GLint first, GLsizei count);
/* The type must be one of the unsigned integers. Bytes reach index 255 and shorts 65535, so a
   larger mesh needs GL_UNSIGNED_INT. */
GLAPI void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
GLAPI void glEdgeFlagPointer(GLsizei stride, const void* pointer);
GLAPI void glEnableClientState(GLenum array);
/* Reserves names without creating textures: glIsTexture remains false for a name until it is first
   bound. */
GLAPI void glGenTextures(GLsizei n, GLuint* textures);
GLAPI void glGetPointerv(GLenum pname, void** params);
GLAPI void glIndexPointer(GLenum type, GLsizei stride, const void* pointer);
GLAPI void glIndexub(GLubyte c);
GLAPI void glIndexubv(const GLubyte* c);
/* Sets the pointers and also enables or disables the client arrays, so arrays that are not part of
   the format are switched off. */
GLAPI void glInterleavedArrays(GLenum format, GLsizei stride, const void* pointer);
GLAPI GLboolean glIsTexture(GLuint texture);
GLAPI void glNormalPointer(GLenum type, GLsizei stride, const void* pointer);
/* Adds factor times the polygon's depth slope, plus units times the smallest depth step that is
   sure to be distinguishable. Positive values push the polygon away from the viewer. */
GLAPI void glPolygonOffset(GLfloat factor, GLfloat units);
GLAPI void glPopClientAttrib(void);
GLAPI void glPrioritizeTextures(GLsizei n, const GLuint* textures, const GLfloat* priorities);
GLAPI void glPushClientAttrib(GLbitfield mask);
GLAPI void glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const void* pointer);
/* Replaces part of an existing level and keeps its size and format, so glTexImage1D must have
   defined it. Offsets count from the inner image: with a border of 1, the lowest is -1. */
GLAPI void glTexSubImage1D(GLenum target, GLint level, GLint xoffset, GLsizei width, GLenum format,
                           GLenum type, const void* pixels);
GLAPI void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width,
                           GLsizei height, GLenum format, GLenum type, const void* pixels);
GLAPI void glVertexPointer(GLint size, GLenum type, GLsizei stride, const void* pointer);

/* ---- OpenGL 1.2 ---- */

#define GL_VERSION_1_2 1

/* New names for old values: the plain queries of OpenGL 1.0 turned out to describe smooth points
   and lines. The aliased ranges have values of their own below. */
#define GL_SMOOTH_POINT_SIZE_RANGE 0x0B12
#define GL_SMOOTH_POINT_SIZE_GRANULARITY 0x0B13
#define GL_SMOOTH_LINE_WIDTH_RANGE 0x0B22
#define GL_SMOOTH_LINE_WIDTH_GRANULARITY 0x0B23
/* A whole pixel in one integer. The first component takes the highest bits, so here red is in bits
   5 to 7 and blue in bits 0 and 1. The names ending in REV put the first component lowest instead. */
#define GL_UNSIGNED_BYTE_3_3_2 0x8032
#define GL_UNSIGNED_SHORT_4_4_4_4 0x8033
#define GL_UNSIGNED_SHORT_5_5_5_1 0x8034
#define GL_UNSIGNED_INT_8_8_8_8 0x8035
#define GL_UNSIGNED_INT_10_10_10_2 0x8036
#define GL_RESCALE_NORMAL 0x803A
#define GL_TEXTURE_BINDING_3D 0x806A
#define GL_PACK_SKIP_IMAGES 0x806B
#define GL_PACK_IMAGE_HEIGHT 0x806C
#define GL_UNPACK_SKIP_IMAGES 0x806D
#define GL_UNPACK_IMAGE_HEIGHT 0x806E
#define GL_TEXTURE_3D 0x806F
#define GL_PROXY_TEXTURE_3D 0x8070
#define GL_TEXTURE_DEPTH 0x8071
#define GL_TEXTURE_WRAP_R 0x8072
#define GL_MAX_3D_TEXTURE_SIZE 0x8073
#define GL_BGR 0x80E0
#define GL_BGRA 0x80E1
/* Recommendations for glDrawRangeElements, not limits: larger calls still work, but may be slower. */
#define GL_MAX_ELEMENTS_VERTICES 0x80E8
#define GL_MAX_ELEMENTS_INDICES 0x80E9
/* The same value as GL_CLAMP_TO_EDGE_SGIS, which image/texture/sampling/wrap.h tests for, so both
   names select the same mode. */
#define GL_CLAMP_TO_EDGE 0x812F
#define GL_TEXTURE_MIN_LOD 0x813A
#define GL_TEXTURE_MAX_LOD 0x813B
#define GL_TEXTURE_BASE_LEVEL 0x813C
#define GL_TEXTURE_MAX_LEVEL 0x813D
#define GL_LIGHT_MODEL_COLOR_CONTROL 0x81F8
#define GL_SINGLE_COLOR 0x81F9
#define GL_SEPARATE_SPECULAR_COLOR 0x81FA
#define GL_UNSIGNED_BYTE_2_3_3_REV 0x8362
/* Five bits red, six green, five blue: pure red is 0xF800, pure green 0x07E0 and pure blue 0x001F.
   It goes with the three-component format GL_RGB. */
#define GL_UNSIGNED_SHORT_5_6_5 0x8363
#define GL_UNSIGNED_SHORT_5_6_5_REV 0x8364
#define GL_UNSIGNED_SHORT_4_4_4_4_REV 0x8365
#define GL_UNSIGNED_SHORT_1_5_5_5_REV 0x8366
#define GL_UNSIGNED_INT_8_8_8_8_REV 0x8367
#define GL_UNSIGNED_INT_2_10_10_10_REV 0x8368
#define GL_ALIASED_POINT_SIZE_RANGE 0x846D
#define GL_ALIASED_LINE_WIDTH_RANGE 0x846E

GLAPI void glCopyTexSubImage3D(GLenum target, GLint level, GLint xoffset, GLint yoffset,
                               GLint zoffset, GLint x, GLint y, GLsizei width, GLsizei height);
/* The program promises that the indices lie between start and end, both included. An index outside
   them is not reported as an error, but the result cannot be relied on. */
GLAPI void glDrawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type,
                               const void* indices);
/* The border counts in all three directions. An inner cube of 32 texels a side with a border of 1
   has to be passed as 34 by 34 by 34. */
GLAPI void glTexImage3D(GLenum target, GLint level, GLint internal_format, GLsizei width,
                        GLsizei height, GLsizei depth, GLint border, GLenum format, GLenum type,
                        const void* pixels);
GLAPI void glTexSubImage3D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset,
                           GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type,
                           const void* pixels);

/* ---- GL_EXT_blend_color ---- */

#define GL_EXT_blend_color 1

/* Further blend factors. They use the colour set by glBlendColorEXT instead of the fragment or the
   framebuffer. */
#define GL_CONSTANT_COLOR_EXT 0x8001
#define GL_ONE_MINUS_CONSTANT_COLOR_EXT 0x8002
#define GL_CONSTANT_ALPHA_EXT 0x8003
#define GL_ONE_MINUS_CONSTANT_ALPHA_EXT 0x8004
#define GL_BLEND_COLOR_EXT 0x8005

GLAPI void glBlendColorEXT(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);

/* ---- GL_EXT_blend_minmax ---- */

#define GL_EXT_blend_minmax 1

#define GL_FUNC_ADD_EXT 0x8006
/* Minimum and maximum compare the unscaled colours: the factors of glBlendFunc have no influence
   on them. */
#define GL_MIN_EXT 0x8007
#define GL_MAX_EXT 0x8008
#define GL_BLEND_EQUATION_EXT 0x8009

GLAPI void glBlendEquationEXT(GLenum mode);

/* ---- GL_EXT_blend_logic_op ---- */

#define GL_EXT_blend_logic_op 1

/* ---- GL_EXT_blend_subtract ---- */

#define GL_EXT_blend_subtract 1

/* Source minus destination; the reversed form is destination minus source. Factors are applied
   first and negative results become 0: 0.2 - 0.5 gives 0 here and 0.3 reversed. */
#define GL_FUNC_SUBTRACT_EXT 0x800A
#define GL_FUNC_REVERSE_SUBTRACT_EXT 0x800B

/* ---- GL_EXT_paletted_texture ---- */

#define GL_EXT_paletted_texture 1

#define GL_COLOR_TABLE_FORMAT_EXT 0x80D8
#define GL_COLOR_TABLE_WIDTH_EXT 0x80D9
#define GL_COLOR_TABLE_RED_SIZE_EXT 0x80DA
#define GL_COLOR_TABLE_GREEN_SIZE_EXT 0x80DB
#define GL_COLOR_TABLE_BLUE_SIZE_EXT 0x80DC
#define GL_COLOR_TABLE_ALPHA_SIZE_EXT 0x80DD
#define GL_COLOR_TABLE_LUMINANCE_SIZE_EXT 0x80DE
#define GL_COLOR_TABLE_INTENSITY_SIZE_EXT 0x80DF
/* The number in the name is the bits of an index, so GL_COLOR_INDEX4_EXT can address 2^4 = 16
   palette entries. */
#define GL_COLOR_INDEX1_EXT 0x80E2
#define GL_COLOR_INDEX2_EXT 0x80E3
#define GL_COLOR_INDEX4_EXT 0x80E4
#define GL_COLOR_INDEX8_EXT 0x80E5
#define GL_COLOR_INDEX12_EXT 0x80E6
#define GL_COLOR_INDEX16_EXT 0x80E7
#define GL_TEXTURE_INDEX_SIZE_EXT 0x80ED

/* Replaces count entries from start on in a palette that glColorTableEXT has already defined; it
   cannot enlarge the palette. */
GLAPI void glColorSubTableEXT(GLenum target, GLsizei start, GLsizei count, GLenum format,
                              GLenum type, const void* entries);
GLAPI void glColorTableEXT(GLenum target, GLenum internal_format, GLsizei width, GLenum format,
                           GLenum type, const void* table);
GLAPI void glGetColorTableEXT(GLenum target, GLenum format, GLenum type, void* table);
GLAPI void glGetColorTableParameterfvEXT(GLenum target, GLenum pname, GLfloat* params);
GLAPI void glGetColorTableParameterivEXT(GLenum target, GLenum pname, GLint* params);

/* ---- GL_EXT_point_parameters ---- */

#define GL_EXT_point_parameters 1

#define GL_POINT_SIZE_MIN_EXT 0x8126
#define GL_POINT_SIZE_MAX_EXT 0x8127
#define GL_POINT_FADE_THRESHOLD_SIZE_EXT 0x8128
/* Three factors a, b and c. The size is divided by the square root of a + b * d + c * d * d, with
   d the distance from the eye: with 0, 0, 1, a size of 8 at distance 4 becomes 8 / 4 = 2. */
#define GL_DISTANCE_ATTENUATION_EXT 0x8129

/* The scalar form suits the sizes and the threshold; the attenuation needs the vector form below. */
GLAPI void glPointParameterfEXT(GLenum pname, GLfloat param);
GLAPI void glPointParameterfvEXT(GLenum pname, const GLfloat* params);

/* ---- GL_EXT_polygon_offset ---- */

#define GL_EXT_polygon_offset 1

/* The value of GL_POLYGON_OFFSET_FILL, so enabling one enables the other. The bias at 0x8039 has
   no counterpart among the core names above. */
#define GL_POLYGON_OFFSET_EXT 0x8037
#define GL_POLYGON_OFFSET_FACTOR_EXT 0x8038
#define GL_POLYGON_OFFSET_BIAS_EXT 0x8039

/* The bias is an offset in the depth range of 0 to 1. glPolygonOffset takes a multiple of the
   smallest depth step instead, so the same number means very different amounts in the two calls. */
GLAPI void glPolygonOffsetEXT(GLfloat factor, GLfloat bias);

/* ---- GL_EXT_vertex_array ---- */

#define GL_EXT_vertex_array 1

#define GL_VERTEX_ARRAY_EXT 0x8074
#define GL_NORMAL_ARRAY_EXT 0x8075
#define GL_COLOR_ARRAY_EXT 0x8076
#define GL_INDEX_ARRAY_EXT 0x8077
#define GL_TEXTURE_COORD_ARRAY_EXT 0x8078
#define GL_EDGE_FLAG_ARRAY_EXT 0x8079
#define GL_VERTEX_ARRAY_SIZE_EXT 0x807A
#define GL_VERTEX_ARRAY_TYPE_EXT 0x807B
#define GL_VERTEX_ARRAY_STRIDE_EXT 0x807C
/* The count queries are the gaps in the core numbering: OpenGL 1.1 kept the other values of this
   extension but dropped the counts. */
#define GL_VERTEX_ARRAY_COUNT_EXT 0x807D
#define GL_NORMAL_ARRAY_TYPE_EXT 0x807E
#define GL_NORMAL_ARRAY_STRIDE_EXT 0x807F
#define GL_NORMAL_ARRAY_COUNT_EXT 0x8080
#define GL_COLOR_ARRAY_SIZE_EXT 0x8081
#define GL_COLOR_ARRAY_TYPE_EXT 0x8082
#define GL_COLOR_ARRAY_STRIDE_EXT 0x8083
#define GL_COLOR_ARRAY_COUNT_EXT 0x8084
#define GL_INDEX_ARRAY_TYPE_EXT 0x8085
#define GL_INDEX_ARRAY_STRIDE_EXT 0x8086
#define GL_INDEX_ARRAY_COUNT_EXT 0x8087
#define GL_TEXTURE_COORD_ARRAY_SIZE_EXT 0x8088
#define GL_TEXTURE_COORD_ARRAY_TYPE_EXT 0x8089
#define GL_TEXTURE_COORD_ARRAY_STRIDE_EXT 0x808A
#define GL_TEXTURE_COORD_ARRAY_COUNT_EXT 0x808B
#define GL_EDGE_FLAG_ARRAY_STRIDE_EXT 0x808C
#define GL_EDGE_FLAG_ARRAY_COUNT_EXT 0x808D
#define GL_VERTEX_ARRAY_POINTER_EXT 0x808E
#define GL_NORMAL_ARRAY_POINTER_EXT 0x808F
#define GL_COLOR_ARRAY_POINTER_EXT 0x8090
#define GL_INDEX_ARRAY_POINTER_EXT 0x8091
#define GL_TEXTURE_COORD_ARRAY_POINTER_EXT 0x8092
#define GL_EDGE_FLAG_ARRAY_POINTER_EXT 0x8093

GLAPI void glArrayElementEXT(GLint i);
/* Differs from glColorPointer by the count before the pointer, so the two cannot be exchanged by
   renaming alone. */
GLAPI void glColorPointerEXT(GLint size, GLenum type, GLsizei stride, GLsizei count,
                             const void* pointer);
GLAPI void glDrawArraysEXT(GLenum mode, GLint first, GLsizei count);
GLAPI void glEdgeFlagPointerEXT(GLsizei stride, GLsizei count, const GLboolean* pointer);
GLAPI void glGetPointervEXT(GLenum pname, void** params);
GLAPI void glIndexPointerEXT(GLenum type, GLsizei stride, GLsizei count, const void* pointer);
GLAPI void glNormalPointerEXT(GLenum type, GLsizei stride, GLsizei count, const void* pointer);
GLAPI void glTexCoordPointerEXT(GLint size, GLenum type, GLsizei stride, GLsizei count,
                                const void* pointer);
GLAPI void glVertexPointerEXT(GLint size, GLenum type, GLsizei stride, GLsizei count,
                              const void* pointer);

/* ---- GL_EXT_texture_object ---- */

#define GL_EXT_texture_object 1

/* The extension's names have the values of the core ones, although the binding queries put their
   words in another order. */
#define GL_TEXTURE_PRIORITY_EXT 0x8066
#define GL_TEXTURE_RESIDENT_EXT 0x8067
#define GL_TEXTURE_1D_BINDING_EXT 0x8068
#define GL_TEXTURE_2D_BINDING_EXT 0x8069
#define GL_TEXTURE_3D_BINDING_EXT 0x806A

GLAPI GLboolean glAreTexturesResidentEXT(GLsizei n, const GLuint* textures, GLboolean* residences);
GLAPI void glBindTextureEXT(GLenum target, GLuint texture);
GLAPI void glDeleteTexturesEXT(GLsizei n, const GLuint* textures);
GLAPI void glGenTexturesEXT(GLsizei n, GLuint* textures);
GLAPI GLboolean glIsTextureEXT(GLuint texture);
GLAPI void glPrioritizeTexturesEXT(GLsizei n, const GLuint* textures, const GLclampf* priorities);

/* ---- GL_EXT_texture3D ---- */

#define GL_EXT_texture3D 1

#define GL_PACK_SKIP_IMAGES_EXT 0x806B
#define GL_PACK_IMAGE_HEIGHT_EXT 0x806C
#define GL_UNPACK_SKIP_IMAGES_EXT 0x806D
#define GL_UNPACK_IMAGE_HEIGHT_EXT 0x806E
#define GL_TEXTURE_3D_EXT 0x806F
#define GL_PROXY_TEXTURE_3D_EXT 0x8070
#define GL_TEXTURE_DEPTH_EXT 0x8071
#define GL_TEXTURE_WRAP_R_EXT 0x8072
#define GL_MAX_3D_TEXTURE_SIZE_EXT 0x8073

GLAPI void glCopyTexSubImage3DEXT(GLenum target, GLint level, GLint xoffset, GLint yoffset,
                                  GLint zoffset, GLint x, GLint y, GLsizei width, GLsizei height);
/* The internal format is a GLenum here and a GLint in glTexImage3D. The two have the same size,
   but a pointer to one function does not have the type of a pointer to the other. */
GLAPI void glTexImage3DEXT(GLenum target, GLint level, GLenum internal_format, GLsizei width,
                           GLsizei height, GLsizei depth, GLint border, GLenum format, GLenum type,
                           const void* pixels);
GLAPI void glTexSubImage3DEXT(GLenum target, GLint level, GLint xoffset, GLint yoffset,
                              GLint zoffset, GLsizei width, GLsizei height, GLsizei depth,
                              GLenum format, GLenum type, const void* pixels);

/* ---- GL_VELK_window_pos ---- */

#define GL_VELK_window_pos 1

GLAPI void glWindowPos2dVELK(GLdouble x, GLdouble y);
GLAPI void glWindowPos2dvVELK(const GLdouble* v);
GLAPI void glWindowPos2fVELK(GLfloat x, GLfloat y);
GLAPI void glWindowPos2fvVELK(const GLfloat* v);
GLAPI void glWindowPos2iVELK(GLint x, GLint y);
GLAPI void glWindowPos2ivVELK(const GLint* v);
GLAPI void glWindowPos2sVELK(GLshort x, GLshort y);
GLAPI void glWindowPos2svVELK(const GLshort* v);
GLAPI void glWindowPos3dVELK(GLdouble x, GLdouble y, GLdouble z);
GLAPI void glWindowPos3dvVELK(const GLdouble* v);
GLAPI void glWindowPos3fVELK(GLfloat x, GLfloat y, GLfloat z);
GLAPI void glWindowPos3fvVELK(const GLfloat* v);
GLAPI void glWindowPos3iVELK(GLint x, GLint y, GLint z);
GLAPI void glWindowPos3ivVELK(const GLint* v);
GLAPI void glWindowPos3sVELK(GLshort x, GLshort y, GLshort z);
GLAPI void glWindowPos3svVELK(const GLshort* v);
GLAPI void glWindowPos4dVELK(GLdouble x, GLdouble y, GLdouble z, GLdouble w);
GLAPI void glWindowPos4dvVELK(const GLdouble* v);
GLAPI void glWindowPos4fVELK(GLfloat x, GLfloat y, GLfloat z, GLfloat w);
GLAPI void glWindowPos4fvVELK(const GLfloat* v);
GLAPI void glWindowPos4iVELK(GLint x, GLint y, GLint z, GLint w);
GLAPI void glWindowPos4ivVELK(const GLint* v);
GLAPI void glWindowPos4sVELK(GLshort x, GLshort y, GLshort z, GLshort w);
GLAPI void glWindowPos4svVELK(const GLshort* v);

/* ---- GL_VELK_resize_buffers ---- */

#define GL_VELK_resize_buffers 1

GLAPI void glResizeBuffersVELK(void);

/* ---- GL_EXT_shared_texture_palette ---- */

#define GL_EXT_shared_texture_palette 1

/* Stands where a texture target would in glColorTableEXT and is also a capability: while enabled,
   one palette serves the paletted textures in place of their own. */
#define GL_SHARED_TEXTURE_PALETTE_EXT 0x81FB

/* ---- GL_EXT_rescale_normal ---- */

#define GL_EXT_rescale_normal 1

/* The same value as GL_RESCALE_NORMAL. Rescaling undoes a uniform scale in the modelview matrix
   and assumes normals of unit length; other cases need GL_NORMALIZE. */
#define GL_RESCALE_NORMAL_EXT 0x803A

/* ---- GL_EXT_abgr ---- */

#define GL_EXT_abgr 1

/* Four components with alpha first in memory. With unsigned bytes on a little-endian machine, that
   is how an integer written as 0xRRGGBBAA is laid out. */
#define GL_ABGR_EXT 0x8000

/* ---- GL_SGIS_texture_edge_clamp ---- */

#define GL_SGIS_texture_edge_clamp 1

#define GL_CLAMP_TO_EDGE_SGIS 0x812F

/* ---- GL_SGIS_multitexture ---- */

#define GL_SGIS_multitexture 1

#define GL_SELECTED_TEXTURE_SGIS 0x835C
#define GL_SELECTED_TEXTURE_COORD_SET_SGIS 0x835D
#define GL_MAX_TEXTURES_SGIS 0x835E
/* The base from which image/texture/units.cpp counts units for this extension. It differs from
   GL_TEXTURE0_EXT, so enumerants of one family must not be passed to the other's unit selector. */
#define GL_TEXTURE0_SGIS 0x835F
#define GL_TEXTURE1_SGIS 0x8360

/* The target names a coordinate set directly, so these calls do not depend on the set that is
   currently selected. */
GLAPI void glMultiTexCoord1dSGIS(GLenum target, GLdouble s);
GLAPI void glMultiTexCoord1dvSGIS(GLenum target, const GLdouble* v);
GLAPI void glMultiTexCoord1fSGIS(GLenum target, GLfloat s);
GLAPI void glMultiTexCoord1fvSGIS(GLenum target, const GLfloat* v);
GLAPI void glMultiTexCoord1iSGIS(GLenum target, GLint s);
GLAPI void glMultiTexCoord1ivSGIS(GLenum target, const GLint* v);
GLAPI void glMultiTexCoord1sSGIS(GLenum target, GLshort s);
GLAPI void glMultiTexCoord1svSGIS(GLenum target, const GLshort* v);
GLAPI void glMultiTexCoord2dSGIS(GLenum target, GLdouble s, GLdouble t);
GLAPI void glMultiTexCoord2dvSGIS(GLenum target, const GLdouble* v);
GLAPI void glMultiTexCoord2fSGIS(GLenum target, GLfloat s, GLfloat t);
GLAPI void glMultiTexCoord2fvSGIS(GLenum target, const GLfloat* v);
GLAPI void glMultiTexCoord2iSGIS(GLenum target, GLint s, GLint t);
GLAPI void glMultiTexCoord2ivSGIS(GLenum target, const GLint* v);
GLAPI void glMultiTexCoord2sSGIS(GLenum target, GLshort s, GLshort t);
GLAPI void glMultiTexCoord2svSGIS(GLenum target, const GLshort* v);
GLAPI void glMultiTexCoord3dSGIS(GLenum target, GLdouble s, GLdouble t, GLdouble r);
GLAPI void glMultiTexCoord3dvSGIS(GLenum target, const GLdouble* v);
GLAPI void glMultiTexCoord3fSGIS(GLenum target, GLfloat s, GLfloat t, GLfloat r);
GLAPI void glMultiTexCoord3fvSGIS(GLenum target, const GLfloat* v);
GLAPI void glMultiTexCoord3iSGIS(GLenum target, GLint s, GLint t, GLint r);
GLAPI void glMultiTexCoord3ivSGIS(GLenum target, const GLint* v);
GLAPI void glMultiTexCoord3sSGIS(GLenum target, GLshort s, GLshort t, GLshort r);
GLAPI void glMultiTexCoord3svSGIS(GLenum target, const GLshort* v);
GLAPI void glMultiTexCoord4dSGIS(GLenum target, GLdouble s, GLdouble t, GLdouble r, GLdouble q);
GLAPI void glMultiTexCoord4dvSGIS(GLenum target, const GLdouble* v);
GLAPI void glMultiTexCoord4fSGIS(GLenum target, GLfloat s, GLfloat t, GLfloat r, GLfloat q);
GLAPI void glMultiTexCoord4fvSGIS(GLenum target, const GLfloat* v);
GLAPI void glMultiTexCoord4iSGIS(GLenum target, GLint s, GLint t, GLint r, GLint q);
GLAPI void glMultiTexCoord4ivSGIS(GLenum target, const GLint* v);
GLAPI void glMultiTexCoord4sSGIS(GLenum target, GLshort s, GLshort t, GLshort r, GLshort q);
GLAPI void glMultiTexCoord4svSGIS(GLenum target, const GLshort* v);
GLAPI void glMultiTexCoordPointerSGIS(GLenum target, GLint size, GLenum type, GLsizei stride,
                                      const void* pointer);
GLAPI void glSelectTextureCoordSetSGIS(GLenum target);
GLAPI void glSelectTextureSGIS(GLenum target);

/* ---- GL_EXT_multitexture ---- */

#define GL_EXT_multitexture 1

#define GL_SELECTED_TEXTURE_EXT 0x83C0
#define GL_SELECTED_TEXTURE_COORD_SET_EXT 0x83C1
#define GL_SELECTED_TEXTURE_TRANSFORM_EXT 0x83C2
#define GL_MAX_TEXTURES_EXT 0x83C3
#define GL_MAX_TEXTURE_COORD_SETS_EXT 0x83C4
#define GL_TEXTURE_ENV_COORD_SET_EXT 0x83C5
/* Unit i is GL_TEXTURE0_EXT + i. Two units have names, but others can be computed, as long as i is
   below the reported maximum. */
#define GL_TEXTURE0_EXT 0x83C6
#define GL_TEXTURE1_EXT 0x83C7

GLAPI void glInterleavedTextureCoordSetsEXT(GLint factor);
GLAPI void glMultiTexCoord1dEXT(GLenum target, GLdouble s);
GLAPI void glMultiTexCoord1dvEXT(GLenum target, const GLdouble* v);
GLAPI void glMultiTexCoord1fEXT(GLenum target, GLfloat s);
GLAPI void glMultiTexCoord1fvEXT(GLenum target, const GLfloat* v);
GLAPI void glMultiTexCoord1iEXT(GLenum target, GLint s);
GLAPI void glMultiTexCoord1ivEXT(GLenum target, const GLint* v);
GLAPI void glMultiTexCoord1sEXT(GLenum target, GLshort s);
GLAPI void glMultiTexCoord1svEXT(GLenum target, const GLshort* v);
GLAPI void glMultiTexCoord2dEXT(GLenum target, GLdouble s, GLdouble t);
GLAPI void glMultiTexCoord2dvEXT(GLenum target, const GLdouble* v);
GLAPI void glMultiTexCoord2fEXT(GLenum target, GLfloat s, GLfloat t);
GLAPI void glMultiTexCoord2fvEXT(GLenum target, const GLfloat* v);
GLAPI void glMultiTexCoord2iEXT(GLenum target, GLint s, GLint t);
GLAPI void glMultiTexCoord2ivEXT(GLenum target, const GLint* v);
GLAPI void glMultiTexCoord2sEXT(GLenum target, GLshort s, GLshort t);
GLAPI void glMultiTexCoord2svEXT(GLenum target, const GLshort* v);
GLAPI void glMultiTexCoord3dEXT(GLenum target, GLdouble s, GLdouble t, GLdouble r);
GLAPI void glMultiTexCoord3dvEXT(GLenum target, const GLdouble* v);
GLAPI void glMultiTexCoord3fEXT(GLenum target, GLfloat s, GLfloat t, GLfloat r);
GLAPI void glMultiTexCoord3fvEXT(GLenum target, const GLfloat* v);
GLAPI void glMultiTexCoord3iEXT(GLenum target, GLint s, GLint t, GLint r);
GLAPI void glMultiTexCoord3ivEXT(GLenum target, const GLint* v);
GLAPI void glMultiTexCoord3sEXT(GLenum target, GLshort s, GLshort t, GLshort r);
GLAPI void glMultiTexCoord3svEXT(GLenum target, const GLshort* v);
GLAPI void glMultiTexCoord4dEXT(GLenum target, GLdouble s, GLdouble t, GLdouble r, GLdouble q);
GLAPI void glMultiTexCoord4dvEXT(GLenum target, const GLdouble* v);
GLAPI void glMultiTexCoord4fEXT(GLenum target, GLfloat s, GLfloat t, GLfloat r, GLfloat q);
GLAPI void glMultiTexCoord4fvEXT(GLenum target, const GLfloat* v);
GLAPI void glMultiTexCoord4iEXT(GLenum target, GLint s, GLint t, GLint r, GLint q);
GLAPI void glMultiTexCoord4ivEXT(GLenum target, const GLint* v);
GLAPI void glMultiTexCoord4sEXT(GLenum target, GLshort s, GLshort t, GLshort r, GLshort q);
GLAPI void glMultiTexCoord4svEXT(GLenum target, const GLshort* v);
GLAPI void glSelectTextureCoordSetEXT(GLenum target);
GLAPI void glSelectTextureEXT(GLenum target);
GLAPI void glSelectTextureTransformEXT(GLenum target);

/* ---- Debugging ---- */

/* Prints a display list of the current context on the standard output. */
GLAPI void velk_print_display_list(GLuint list);

#ifdef __cplusplus
}
#endif

#endif

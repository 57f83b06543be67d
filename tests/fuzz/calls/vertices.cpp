// The typed families: every form of vertex, colour, normal, texture coordinate and raster position.
#include "tests/fuzz/calls/topics.h"

// The scalar and the vector form of one type. What follows the suffix are the choices of a target.
#define FORMS(stem, n, type, suffix, ...) \
  plain(FN(stem##type##suffix), {__VA_ARGS__}), plain(FN(stem##type##v##suffix), {__VA_ARGS__}, {n})

// The suffix travels as the first of the variable arguments. With EXT and kUnits, the stem
// glMultiTexCoord2 and the type f become glMultiTexCoord2fEXT and glMultiTexCoord2fvEXT, the
// latter with vectors of 2.
#define SIGNED_FORMS(stem, n, ...)                                                                \
  FORMS(stem, n, d, __VA_ARGS__), FORMS(stem, n, f, __VA_ARGS__), FORMS(stem, n, i, __VA_ARGS__), \
      FORMS(stem, n, s, __VA_ARGS__)

// Three sizes, four types and two forms make 24 calls for each stem.
#define FORMS_OF_2_TO_4(stem, ...)                                              \
  SIGNED_FORMS(stem##2, 2, __VA_ARGS__), SIGNED_FORMS(stem##3, 3, __VA_ARGS__), \
      SIGNED_FORMS(stem##4, 4, __VA_ARGS__)

#define FORMS_OF_1_TO_4(stem, ...) \
  SIGNED_FORMS(stem##1, 1, __VA_ARGS__), FORMS_OF_2_TO_4(stem, __VA_ARGS__)

// The bare commas pass an empty suffix and an empty list of targets. Eight types make 16 calls.
#define COLOR_FORMS(stem, n)                                                \
  SIGNED_FORMS(stem, n, , ), FORMS(stem, n, b, , ), FORMS(stem, n, ub, , ), \
      FORMS(stem, n, us, , ), FORMS(stem, n, ui, , )

// The number is the length of one vector, not the count of scalar arguments: glRect has 2 because
// its vector form takes two corners. glEdgeFlag has an empty type, which yields glEdgeFlag and
// glEdgeFlagv.
Calls vertex_calls() {
  return {
      FORMS_OF_2_TO_4(glVertex, , ),
      FORMS_OF_2_TO_4(glRasterPos, , ),
      FORMS_OF_2_TO_4(glWindowPos, VELK, ),
      FORMS_OF_1_TO_4(glTexCoord, , ),
      FORMS_OF_1_TO_4(glMultiTexCoord, SGIS, kUnits),
      FORMS_OF_1_TO_4(glMultiTexCoord, EXT, kUnits),
      COLOR_FORMS(glColor3, 3),
      COLOR_FORMS(glColor4, 4),
      SIGNED_FORMS(glNormal3, 3, , ),
      FORMS(glNormal3, 3, b, , ),
      SIGNED_FORMS(glIndex, 1, , ),
      FORMS(glIndex, 1, ub, , ),
      SIGNED_FORMS(glRect, 2, , ),
      FORMS(glEdgeFlag, 1, , , ),
      FORMS(glEvalCoord1, 1, d, , ),
      FORMS(glEvalCoord1, 1, f, , ),
      FORMS(glEvalCoord2, 2, d, , ),
      FORMS(glEvalCoord2, 2, f, , ),
  };
}

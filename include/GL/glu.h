/* GLU 1.1. Link with velkutil and velkcore. */
#ifndef VELK_GLU_H
#define VELK_GLU_H

#include <GL/gl.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif

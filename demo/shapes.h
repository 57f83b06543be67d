// The geometry of the still life. Each function draws about the origin, with y up.
#pragma once

// A tube along the knot that winds twice round a torus and three times through it; 1 in radius.
void draw_torus_knot();

// A billowing NURBS sail, 1 high and 1 along its foot, with texture coordinates.
void draw_sail();

// The word VELK, centred, 1 high, as solid letters from z = 0 back to -thickness.
void draw_lettering(double thickness);

// Orientation of a polygon (vertex arrays, closed implicitly) by its shoelace area.
#pragma once

// Reverses the vertices in place when the orientation differs from the one bit 0 of flags asks
// for (1 counter-clockwise, 0 clockwise); a polygon of zero area is left alone.
// Returns 1 when the order was reversed, else 0.
int Orient_Polygon(int n, double* xs, double* ys, int flags);
int Orient_Polygon_CCW(int n, double* xs, double* ys);
int Orient_Polygon_CW(int n, double* xs, double* ys);

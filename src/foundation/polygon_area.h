// Polygon area, centroid and perimeter, the vertex offset that grows or shrinks an outline,
// and the common region of two polygons (vertex arrays, closed implicitly).
#pragma once

// Each output is written when its pointer is given; zeros for n < 1.
void Calc_Polygon_Area_Centroid(int n, const double* xs, const double* ys, double* cx,
                                double* cy, double* area, double* perimeter);
// Moves every vertex by |distance| outwards (positive) or inwards (negative) along the normal
// of a chord across its corner. 0 when moved (arrays rewritten), 1 when the polygon is
// degenerate (arrays unchanged); 0 without change for more than 50 vertices.
int Offset_Polygon(int n, double* xs, double* ys, double distance);
// The common region of A and B, clockwise, in the caller's arrays (room for maxout points, or
// for a whole input polygon when one lies inside the other) and its point count.
void Combine_Polygons(const double* xa, const double* ya, int na, const double* xb,
                      const double* yb, int nb, double* out_xs, double* out_ys, int* out_count,
                      int maxout);

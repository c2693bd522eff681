// Polygon-level routines of the geometry unit: whether a point lies inside a polygon (by
// counting the crossings of a far ray), how much of one polygon's boundary and area lies in
// another, the part of a polygon left of a directed line, and self-intersections.
#pragma once

// 0 outside, 1 inside, 2 on the boundary; 0 for n < 1.
int Test_Point_In_Polygon_Ray(int n, const double* xs, const double* ys, double px, double py);
// Length of polygon A's boundary that lies inside polygon B.
double Calc_Boundary_Length_Inside(int na, const double* xa, const double* ya, int nb,
                                   const double* xb, const double* yb);
// 1 when the common area of A and B (counted on a raster of at most 200 × 100 cells) is
// positive, with the area and the extent of the counted cells (−2e100 each for none).
int Calc_Overlap_Area_Raster(int na, const double* xa, const double* ya, int nb,
                             const double* xb, const double* yb, double* area, double* width,
                             double* height);
double Calc_Overlap_Area(int na, const double* xa, const double* ya, int nb, const double* xb,
                         const double* yb);
// The part left of the line from its first to its second point, into the caller's result
// arrays (resized); 1 when the line crosses an edge.
int Clip_Polygon_Left_Of_Line(int n, const double* xs, const double* ys, const double* line_xs,
                              const double* line_ys, int* out_count, double** out_xs,
                              double** out_ys);
// Crossings between non-adjacent edges.
int Count_Self_Intersections(int n, const double* xs, const double* ys, int closed);

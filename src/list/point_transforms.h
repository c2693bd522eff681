// Point transforms and small numeric helpers of the picture writers: moving and turning point
// arrays into and out of a local frame, rounding to pixels, snapping sines and
// cosines and extreme indices.
#pragma once

// Rounding to decimals and the qsort comparisons live with the foundation.
#include "foundation/numeric_routines.h"
#include "foundation/sorting_interpolation.h"

// In place: the points in a frame with origin (x0, y0) turned by angle, times factor.
void Transform_Point_Arrays(double* xs, double* ys, int n, double x0, double y0, double angle,
                            double factor);
// The inverse of Transform_Point_Arrays, in place.
void Inverse_Transform_Point_Arrays(double* xs, double* ys, int n, double x0, double y0,
                                    double angle, double factor);
// Transform_Point_Arrays, then each result rounded half away from zero into ixs, iys.
void Transform_Points_To_Pixels(double* xs, double* ys, int n, double x0, double y0,
                                double angle, double factor, int* ixs, int* iys);
// out = (xs, h − ys), put in counter-clockwise order; the result of the orientation.
int Mirror_Polygon_Y(int n, const double* xs, const double* ys, double h, double* out_xs,
                     double* out_ys);
// Direction of P1→P2 in radians, in [−π/2, 3π/2).
double Calc_Line_Angle(double x1, double y1, double x2, double y2);
// Index of the first largest (largest ≠ 0) or first smallest value; 0 for n < 2.
int Find_Extreme_Index(int n, const double* values, int largest);
int Round_To_Pixel(double x);
double Snap_Unit_Value(double x);

// Point transforms and small numeric helpers of the picture writers: moving and turning point
// arrays into and out of a local frame, rounding to pixels, snapping sines and
// cosines and extreme indices.
#pragma once

// Rounding to decimals, the qsort comparisons and the frame helpers live with the foundation.
#include "foundation/numeric_routines.h"
#include "foundation/point_frames.h"
#include "foundation/sorting_interpolation.h"

// Transform_Point_Arrays, then each result rounded half away from zero into ixs, iys.
void Transform_Points_To_Pixels(double* xs, double* ys, int n, double x0, double y0,
                                double angle, double factor, int* ixs, int* iys);
// out = (xs, h − ys), put in counter-clockwise order; the result of the orientation.
int Mirror_Polygon_Y(int n, const double* xs, const double* ys, double h, double* out_xs,
                     double* out_ys);
int Round_To_Pixel(double x);
double Snap_Unit_Value(double x);

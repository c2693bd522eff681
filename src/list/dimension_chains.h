// Dimension chains from collected points: points are gathered one by one in a pointer array,
// then projected onto one dimension line, sorted along it and dimensioned pair by pair. The
// chain writers consume the points: afterwards the array is empty.
#pragma once

#include "foundation/pointer_array.h"

struct Chain_Point_Rec {
  double x;
  double y;
};

// 1 when the point was appended, 0 when it could not be allocated (nothing added).
int Add_Chain_Point(PtrArr_Rec* array, double x, double y);
// Unit text: null or any other text: dimensions in metres; "cm": scaled by unit (nothing when
// |unit| < 0.00001); "mm": drawing units. Both return the largest label displacement.
double Draw_Picture_Dimension_Chain_Angled(PtrArr_Rec* array, const char* unit_text, double x0,
                                           double y0, double angle, double h, double unit,
                                           int position);
// Direction 0 horizontal right to left, 1 vertical top to bottom, 2 horizontal left to right,
// 3 vertical bottom to top, at the given coordinate; any other direction draws nothing and
// keeps the points.
double Draw_Picture_Dimension_Chain_Axis(PtrArr_Rec* array, const char* unit_text, int direction,
                                         double coordinate, double h, double unit, int position);

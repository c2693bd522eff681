// Distribution diagrams: a course of values fitted into a rectangle of the current picture,
// the stations from bottom to top and the values from left to right, the area between the
// zero line and the values filled, a value axis with rounded tick numbers along the top, the
// axis label turned beside it and an optional title below.
#pragma once

// 1 when drawn; 0 for fewer than 2 or more than 100 stations, a position range below 0.1 or
// a rectangle too small. The smallest position lies at y1.
int Draw_Picture_Distribution(double x1, double y1, double x2, double y2, const double* positions,
                              const double* values, int n, const char* axis_label,
                              const char* title, double h);
// The same with n stations spaced evenly from the first to the last position.
int Draw_Picture_Distribution_Even(double x1, double y1, double x2, double y2,
                                   double first_position, double last_position,
                                   const double* values, int n, const char* axis_label,
                                   const char* title, double h);

// Chart frames (a picture with a coordinate cross: axes with filled heads and labels, optional
// ticks with numbers and a dashed grid, inside a frame of paper size and margins) and curve
// pictures (one polyline with the axes through the origin, scaled to a paper size). A switch
// shared by both records whether the last chart frame could be begun.
#pragma once

#include <cstdio>

struct Picture_Chart_Rec {
  double width, height;  // paper, cm
  double margin_y_max, margin_x_max, margin_y_min, margin_x_min;
  double x_min, x_max;
  double y_min, y_max;
  int x_direction;  // 1: x to the right; 3 also aligns the x label to the right
  int y_direction;  // 0: y upwards; 2 also aligns the y label to the bottom
  double x_step, y_step;  // 0 or less: no ticks
  int grid;
  char x_label[100];
  const char* y_label;
};

void Init_Picture_Chart(Picture_Chart_Rec* chart);
// 0 when the chart was begun, 1 when a range is empty or the margins leave no room (nothing
// written, and the chart switch is off).
int Begin_Picture_Chart(FILE* stream, const Picture_Chart_Rec* chart);
void End_Picture_Chart();
// Nothing while the chart switch is off, and nothing without points or without a range.
void Print_Curve_Picture(FILE* stream, int n, const double* xs, const double* ys, int x_normal,
                         int y_down, double width, double height);

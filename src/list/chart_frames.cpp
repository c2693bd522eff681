#include "list/chart_frames.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "list/list_stream.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/point_transforms.h"

namespace {

Picture_State_Rec& S = Picture_State;

int Chart_Switch = 1;
// Ticks of one axis at most; more come only from a step far below the range.
constexpr int Max_Ticks = 1000;

int Tick_Decimals(double step) {
  if (Round_To_Decimals(step, 2) < 0.1) return 2;
  if (Round_To_Decimals(step, 1) < 1) return 1;
  return 0;
}

void Solid() { Set_Picture_Line_Pattern(0); }

void Filled_Head(double x0, double y0, double x1, double y1, double x2, double y2) {
  double xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
  if (S.colour_output) Write_Picture_Filled_Triangle(xs, ys);
}

// The tick values below 0 (while above the minimum) and above 0 (while below the maximum).
template <class Tick>
void For_Ticks(double step, double low, double high, Tick tick) {
  for (int j = 1; j <= Max_Ticks && -j * step > low; ++j) tick(-j * step);
  for (int j = 1; j <= Max_Ticks && j * step < high; ++j) tick(j * step);
}

// The ticks of one axis: the number (placed by the caller), the tick and, with the grid, the
// dashed grid line.
template <class Number, class Tick, class Grid>
void Draw_Axis_Ticks(double step, double low, double high, int grid, Number number, Tick tick,
                     Grid grid_line) {
  if (!(step > 0)) return;
  char format[16];
  std::snprintf(format, sizeof format, "%%.%df", Tick_Decimals(step));
  Print_To_Stream(S.stream, " 13 %lf\n", 0.2);
  For_Ticks(step, low, high, [&](double t) {
    char text[64];
    std::snprintf(text, sizeof text, format, t);
    number(t, text);
    Print_To_Stream(S.stream, " 4 %d\n", 2);
    Solid();
    tick(t);
    if (grid) {
      Print_To_Stream(S.stream, " 4 %d\n", 1);
      Set_Picture_Line_Pattern(2);
      grid_line(t);
    }
  });
}

}  // namespace

void Init_Picture_Chart(Picture_Chart_Rec* c) {
  if (!c) return;
  c->width = c->height = 5.0;
  c->margin_y_max = c->margin_x_max = c->margin_y_min = c->margin_x_min = 0.5;
  c->x_min = 0, c->x_max = 100;
  c->y_min = 0, c->y_max = 100;
  c->x_direction = 1;
  c->y_direction = 0;
  c->x_step = c->y_step = -1.0;
  c->grid = 0;
  std::memset(c->x_label, 0, sizeof c->x_label);
  c->y_label = "";
}

int Begin_Picture_Chart(FILE* stream, const Picture_Chart_Rec* c) {
  Chart_Switch = 0;
  if (!c) return 1;
  const double xr = c->x_max - c->x_min, yr = c->y_max - c->y_min;
  if (!(Round_To_Decimals(xr, 3) > 0) || !(Round_To_Decimals(yr, 3) > 0)) return 1;
  const double sx = (c->width - c->margin_x_min - c->margin_x_max) / xr;
  const double sy = (c->height - c->margin_y_min - c->margin_y_max) / yr;
  if (!(sx > 0) || !(sy > 0) || !std::isfinite(sx) || !std::isfinite(sy)) return 1;
  Chart_Switch = 1;
  double x1, x2, y1, y2;
  if (c->x_direction == 1) {
    x1 = c->x_min - c->margin_x_min / sx;
    x2 = c->x_max + c->margin_x_max / sx;
  } else {
    x1 = c->x_max + c->margin_x_min / sx;
    x2 = c->x_min - c->margin_x_max / sx;
  }
  if (c->y_direction == 0) {
    y1 = c->y_min - c->margin_y_min / sy;
    y2 = c->y_max + c->margin_y_max / sy;
  } else {
    y1 = c->y_max + c->margin_y_min / sy;
    y2 = c->y_min - c->margin_y_max / sy;
  }
  Begin_Picture(stream, x1, y1, x2, y2, sx, sy, 0, nullptr);
  const double ux = 0.1 / sx, uy = 0.1 / sy;
  Print_To_Stream(S.stream, " 13 %lf\n", 0.25);
  Print_To_Stream(S.stream, " 16 %lf\n", 2.0);
  Solid();
  Draw_Picture_Line(c->x_min, 0, c->x_max, 0);
  Filled_Head(c->x_max + 2 * ux, 0, c->x_max, -uy, c->x_max, uy);
  Print_Picture_Text_Rotated_Aligned(c->x_max + 3 * ux, 0, 4, c->x_direction == 3 ? 1 : 3, "%s", c->x_label);
  Draw_Axis_Ticks(
      c->x_step, c->x_min, c->x_max, c->grid,
      [&](double t, const char* number) {
        if (c->y_direction == 0)
          Print_Picture_Text_Rotated_Aligned(t, -2 * uy, t < 0 ? 2 : 0, 4, "%s", number);
        else if (t < 0)
          Print_Picture_Text_Rotated_Aligned(t, 1.5 * uy, 0, 4, "%s", number);
        else
          Print_Picture_Text_Rotated_Aligned(t, -1.5 * uy, 2, 4, "%s", number);
      },
      [&](double t) { Draw_Picture_Line(t, -uy, t, uy); },
      [&](double t) { Draw_Picture_Line(t, c->y_min, t, c->y_max); });
  Print_To_Stream(S.stream, " 4 %d\n", 2);
  Print_To_Stream(S.stream, " 13 %lf\n", 0.25);
  Solid();
  Draw_Picture_Line(0, c->y_min, 0, c->y_max);
  Filled_Head(0, c->y_max + 2 * uy, -ux, c->y_max, ux, c->y_max);
  Print_Picture_Text_Rotated_Aligned(0, c->y_max + 2.5 * uy, c->y_direction == 2 ? 0 : 2, 4, "%s",
                                     c->y_label ? c->y_label : "");
  Draw_Axis_Ticks(
      c->y_step, c->y_min, c->y_max, c->grid,
      [&](double t, const char* number) {
        if (c->x_direction == 1)
          Print_Picture_Text_Rotated_Aligned(-1.5 * ux, t, 4, 1, "%s", number);
        else
          Print_Picture_Text_Rotated_Aligned(1.5 * ux, t, 4, 3, "%s", number);
      },
      [&](double t) { Draw_Picture_Line(-ux, t, ux, t); },
      [&](double t) { Draw_Picture_Line(c->x_min, t, c->x_max, t); });
  return 0;
}

void End_Picture_Chart() {
  if (Chart_Switch) Print_To_Stream(S.stream, " -1\n");
}

void Print_Curve_Picture(FILE* stream, int n, const double* xs, const double* ys, int x_normal,
                         int y_down, double width, double height) {
  if (!Chart_Switch || n < 1 || !xs || !ys) return;
  const double xlo = std::fmin(0.0, xs[Find_Extreme_Index(n, xs, 0)]);
  const double xhi = std::fmax(0.0, xs[Find_Extreme_Index(n, xs, 1)]);
  const double ylo = std::fmin(0.0, ys[Find_Extreme_Index(n, ys, 0)]);
  const double yhi = std::fmax(0.0, ys[Find_Extreme_Index(n, ys, 1)]);
  const double sx = width / (xhi - xlo), sy = height / (yhi - ylo);
  // All points on an axis through the origin: no scale, no picture.
  if (!(xhi > xlo) || !(yhi > ylo) || !std::isfinite(sx) || !std::isfinite(sy) || !(sx > 0) || !(sy > 0))
    return;
  S.stream = stream;
  S.scale_x = sx;
  S.scale_y = sy;
  S.scale_min = std::fmin(sx, sy);
  S.scale_max = std::fmax(sx, sy);
  S.mark_size = 0.3 / S.scale_max;
  S.label_stagger = 0;
  S.text_angle = 0;
  S.rotation = 0;
  S.handedness = 1;
  Print_To_Stream(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  Print_To_Stream(stream, "%d\n", -1);
  const double left = xlo * sx - 1, right = xhi * sx + 1, top = yhi * sy + 1, bottom = ylo * sy - 1;
  Print_To_Stream(stream, "%lf %lf %lf %lf\n", x_normal == 1 ? left : right, x_normal == 1 ? right : left,
                  y_down ? top : bottom, y_down ? bottom : top);
  Draw_Picture_Line(xlo, 0, xhi, 0);
  Draw_Picture_Line(0, ylo, 0, yhi);
  for (int i = 0; i + 1 < n; ++i) Draw_Picture_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
  Print_To_Stream(stream, " -1\n");
}

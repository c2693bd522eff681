#include "list/distribution_diagrams.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "list/list_stream.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"

namespace {

Picture_State_Rec& S = Picture_State;

constexpr int Max_Ticks = 1000;

enum class Signs { None_Below, Both, All_Below };

struct Tick_Scale {
  double step;
  char format[16];
};

// The tick step from half the range, rounded to one significant digit, with its format.
Tick_Scale Make_Ticks(double R) {
  Tick_Scale t{0, "%.0lf"};
  const double r = R / 2;
  if (R > 2e-7 && R < 2) {
    int k = 1;
    while (k < 1000 && r * std::pow(10.0, k - 1) < 0.1) ++k;
    const double p = std::pow(10.0, k);
    t.step = std::trunc(r * p + 0.0001) / p;
    std::snprintf(t.format, sizeof t.format, "%%.%dlf", k);
  } else if (R > 20) {
    int m = 1;
    while (m < 10000 && r / std::pow(10.0, m - 1) > 100) ++m;
    const double p = std::pow(10.0, m);
    t.step = std::trunc(r / p + 0.0001) * p;
  } else {
    t.step = std::trunc(r + 0.0001);
  }
  return t;
}

int Draw(double x1, double y1, double x2, double y2, const double* positions, double first,
         double last, const double* values_in, int n, const char* axis_label, const char* title,
         double h, bool even) {
  if (n < 1 || !values_in || (!even && !positions)) return 0;
  const bool has_title = title && title[0];
  double pmin = first, range = last - first;
  if (!even) {
    pmin = positions[0];
    double pmax = positions[0];
    for (int i = 1; i < n; ++i) {
      pmin = std::fmin(pmin, positions[i]);
      pmax = std::fmax(pmax, positions[i]);
    }
    range = pmax - pmin;
  }
  if (has_title) y1 += 1.3 * h;
  const double W = (x2 + 0.04) - (x1 + h);
  if (!(range >= 0.1) || !(W >= 0.1) || !(y2 - y1 >= 0.1) || n < 2 || n > 100) return 0;
  Begin_Picture_Group();
  std::vector<double> v(values_in, values_in + n), place(n);
  for (int i = 0; i < n; ++i)
    place[i] = even ? y1 + i * (y2 - y1) / (n - 1) : y1 + (positions[i] - pmin) * (y2 - y1) / range;
  double vmin = v[0], vmax = v[0];
  for (double x : v) {
    vmin = std::fmin(vmin, x);
    vmax = std::fmax(vmax, x);
  }
  double R = vmax - vmin;
  Signs signs = vmin >= 0 ? Signs::None_Below : vmax <= 0 ? Signs::All_Below : Signs::Both;
  if (std::fabs(R) < 1e-5) {
    // Equal values: a block from 0 to the value.
    const double value = vmax;
    v[0] = v[n - 1] = 0;
    if (value > 0) {
      vmin = 0;
      signs = Signs::None_Below;
    } else if (value < 0) {
      vmax = 0;
      signs = Signs::All_Below;
    } else {
      vmin = vmax = 0;
    }
    R = vmax - vmin;
  }
  const bool scaled = R >= 1e-5;
  const double s = scaled ? W / R : 1, axis_length = scaled ? W : R;
  Set_Picture_Colour(11);
  const double u0 = x1 + h - 0.04;
  const double zero = u0 - vmin * s;
  Print_To_Stream(S.stream, " 6 %lf\n", 0.015);
  const double closing = signs == Signs::Both ? zero : signs == Signs::None_Below ? u0 : x2;
  std::vector<double> px(n + 2), py(n + 2);
  px[0] = closing, py[0] = place[0];
  for (int i = 0; i < n; ++i) px[i + 1] = u0 + (v[i] - vmin) * s, py[i + 1] = place[i];
  px[n + 1] = closing, py[n + 1] = place[n - 1];
  double umin = px[0], umax = px[0], vbottom = py[0], vtop = py[0];
  for (int i = 1; i < n + 2; ++i) {
    umin = std::fmin(umin, px[i]);
    umax = std::fmax(umax, px[i]);
    vbottom = std::fmin(vbottom, py[i]);
    vtop = std::fmax(vtop, py[i]);
  }
  if (R > 1e-5) {
    if (S.colour_output) Write_Picture_Filled_Polygon(n + 2, px.data(), py.data());
    Draw_Picture_Polyline(n + 2, px.data(), py.data());
  }
  Print_To_Stream(S.stream, " 6 %lf\n", 0.04);
  const double line_bottom = even ? y1 : vbottom, line_top = even ? y2 : vtop;
  const double base_u = signs == Signs::None_Below ? (even ? u0 : umin) : signs == Signs::Both ? zero : (even ? x2 : umax);
  Draw_Picture_Line(base_u, line_bottom, base_u, line_top);
  const double axis_y = even ? y2 : vtop, axis_u = even ? u0 : umin;
  Draw_Picture_Line(axis_u, axis_y, axis_u + axis_length, axis_y);
  Print_To_Stream(S.stream, " 6 %lf\n", 0.01);
  const Tick_Scale ticks = Make_Ticks(R);
  S.text_angle = 0;
  Print_To_Stream(S.stream, " 8 %d\n", 6);
  Print_To_Stream(S.stream, " 13 %lf\n", 0.8 * h);
  if (R > 1e-5 && ticks.step > 0) {
    const double step = ticks.step, slack = 1e-9 * step;
    auto tick = [&](double u, double value) {
      Draw_Picture_Line(u, axis_y - 0.06, u, axis_y + 0.06);
      char number[64];
      std::snprintf(number, sizeof number, ticks.format, value);
      Print_Picture_Text_Rotated(u, axis_y + 0.08 + 0.4 * h, number);
    };
    if (signs == Signs::None_Below) {
      if (vmax >= step)
        for (int j = 1; j <= Max_Ticks && j * step <= vmax + slack; ++j)
          if (j * step > vmin) tick(axis_u + (j * step - vmin) * s, j * step);
    } else if (signs == Signs::All_Below) {
      const double from = (even ? x2 : umax) - vmax * s;
      for (int j = 1; j <= Max_Ticks && -j * step >= vmin - slack; ++j) tick(from - j * step * s, -j * step);
    } else {
      Print_Picture_Text_Rotated(zero, axis_y + 0.08 + 0.4 * h, "0");
      for (int j = 1; j <= Max_Ticks && -j * step >= vmin - slack; ++j) tick(zero - j * step * s, -j * step);
      for (int j = 1; j <= Max_Ticks && j * step <= vmax + slack; ++j) tick(zero + j * step * s, j * step);
    }
  }
  Print_To_Stream(S.stream, " 7 %d\n", 7);
  Print_To_Stream(S.stream, " 20  0\n");
  Print_To_Stream(S.stream, " 23 %d %d\n", 1, 0);
  const char* label = axis_label ? axis_label : "";
  if (even) {
    const double lx = signs == Signs::None_Below ? x1 + h - 0.08 - 0.8 * h
                      : signs == Signs::All_Below ? x2 + 0.04 + 0.8 * h
                                                  : x1 + h - 0.08 - vmin * s - 0.8 * h;
    Print_Picture_Text_Vertical(lx, (y1 + y2) / 2, label);
  } else {
    Print_To_Stream(S.stream, " 13 %lf\n", h);
    S.text_angle = S.handedness * M_PI / 2;
    const double lx = signs == Signs::None_Below ? umin - 0.04 - 0.8 * h
                      : signs == Signs::All_Below ? umax + 0.04 + 0.8 * h
                                                  : zero - 0.04 - 0.8 * h;
    Print_Picture_Text_Rotated(lx, (vbottom + vtop) / 2, label);
    S.text_angle = 0;
  }
  if (has_title) {
    if (even)
      Print_Picture_Text_Centred((u0 + x2) / 2, y1 - 0.95 * h, title);
    else
      Print_Picture_Text_Rotated((umin + umax) / 2, vbottom - 0.95 * h, title);
  }
  End_Picture_Group();
  return 1;
}

}  // namespace

int Draw_Picture_Distribution(double x1, double y1, double x2, double y2, const double* positions,
                              const double* values, int n, const char* axis_label,
                              const char* title, double h) {
  return Draw(x1, y1, x2, y2, positions, 0, 0, values, n, axis_label, title, h, false);
}

int Draw_Picture_Distribution_Even(double x1, double y1, double x2, double y2,
                                   double first_position, double last_position,
                                   const double* values, int n, const char* axis_label,
                                   const char* title, double h) {
  return Draw(x1, y1, x2, y2, nullptr, first_position, last_position, values, n, axis_label, title,
              h, true);
}

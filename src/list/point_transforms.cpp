#include "list/point_transforms.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/polygon_orientation.h"

void Transform_Point_Arrays(double* xs, double* ys, int n, double x0, double y0, double angle,
                            double factor) {
  if (n <= 0 || !xs || !ys) return;
  const double c = std::cos(angle), s = std::sin(angle);
  for (int i = 0; i < n; ++i) {
    const double dx = xs[i] - x0, dy = ys[i] - y0;
    xs[i] = factor * (dx * c + dy * s);
    ys[i] = factor * (dy * c - dx * s);
  }
}

void Inverse_Transform_Point_Arrays(double* xs, double* ys, int n, double x0, double y0,
                                    double angle, double factor) {
  if (n <= 0 || !xs || !ys) return;
  const double c = std::cos(angle), s = std::sin(angle);
  for (int i = 0; i < n; ++i) {
    const double u = xs[i], v = ys[i];
    xs[i] = x0 + (u * c - v * s) / factor;
    ys[i] = y0 + (u * s + v * c) / factor;
  }
}

namespace {

// Truncation to int that stays inside the int range (a huge or undefined value would
// otherwise be undefined behaviour).
int Clamp_To_Int(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace

void Transform_Points_To_Pixels(double* xs, double* ys, int n, double x0, double y0,
                                double angle, double factor, int* ixs, int* iys) {
  if (n <= 0 || !xs || !ys) return;
  Transform_Point_Arrays(xs, ys, n, x0, y0, angle, factor);
  for (int i = 0; i < n; ++i) {
    if (ixs) ixs[i] = Clamp_To_Int(xs[i] < 0 ? xs[i] - 0.5 : xs[i] + 0.5);
    if (iys) iys[i] = Clamp_To_Int(ys[i] < 0 ? ys[i] - 0.5 : ys[i] + 0.5);
  }
}

int Mirror_Polygon_Y(int n, const double* xs, const double* ys, double h, double* out_xs,
                     double* out_ys) {
  if (n <= 0 || !xs || !ys || !out_xs || !out_ys) return 0;
  for (int i = 0; i < n; ++i) {
    out_xs[i] = xs[i];
    out_ys[i] = h - ys[i];
  }
  return Orient_Polygon(n, out_xs, out_ys, 1);
}

double Calc_Line_Angle(double x1, double y1, double x2, double y2) {
  if (std::fabs(x2 - x1) < 0.00001) return y2 > y1 ? M_PI / 2 : 3 * M_PI / 2;
  double a = std::atan((y2 - y1) / (x2 - x1));
  if (x2 < x1) a += M_PI;
  return a;
}

int Find_Extreme_Index(int n, const double* values, int largest) {
  if (n < 2 || !values) return 0;
  int k = 0;
  for (int i = 1; i < n; ++i) {
    if (largest ? values[i] > values[k] : values[i] < values[k]) k = i;
  }
  return k;
}

int Round_To_Pixel(double x) {
  const double sign = x >= 0 ? 1.0 : -1.0;
  return Clamp_To_Int(sign * std::trunc(std::fabs(x) + 0.5555555555555556));
}

double Snap_Unit_Value(double x) {
  if (std::fabs(x) < 0.001) return 0;
  if (std::fabs(x - 1) < 0.001) return 1;
  if (std::fabs(x + 1) < 0.001) return -1;
  return x;
}

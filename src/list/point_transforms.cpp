#include "list/point_transforms.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/polygon_orientation.h"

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

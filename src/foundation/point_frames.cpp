#include "foundation/point_frames.h"

#include <cmath>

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

double Calc_Line_Angle(double x1, double y1, double x2, double y2) {
  if (std::fabs(x2 - x1) < 0.00001) return y2 > y1 ? M_PI / 2 : 3 * M_PI / 2;
  double a = std::atan((y2 - y1) / (x2 - x1));
  if (x2 < x1) a += M_PI;
  return a;
}

int Find_Extreme_Index(int n, const double* values, int largest) {
  if (n < 2 || !values) return 0;
  // The best value is kept at hand: the point-in-polygon test calls this for every point.
  int k = 0;
  double best = values[0];
  if (largest) {
    for (int i = 1; i < n; ++i)
      if (values[i] > best) best = values[i], k = i;
  } else {
    for (int i = 1; i < n; ++i)
      if (values[i] < best) best = values[i], k = i;
  }
  return k;
}

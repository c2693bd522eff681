#include "foundation/numeric_routines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int Interpolate_On_Segment(double x1, double y1, double x2, double y2, double x, double* y) {
  double v;
  if (std::fabs(x2 - x1) >= 1e-6) {
    v = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
  } else if (std::fabs(x - x1) < 1e-6) {
    v = (y1 + y2) / 2;
  } else if (std::fabs(y2 - y1) < 1e-6) {
    v = y1 + (x - x1);  // the segment is a single point
  } else {
    if (y) *y = 0;  // a vertical segment and x beside it
    return 0;
  }
  if (y) *y = v;
  return (x - x1) * (x2 - x) >= -0.0001 * std::fabs(v) ? 1 : 0;
}

int Interpolate_On_Segment_2(double x1, double y1, double x2, double y2, double x, double* y) {
  return Interpolate_On_Segment(x1, y1, x2, y2, x, y);
}

int Interpolate_Between_Segments(double s1, double xa1, double xa2, double ya1, double ya2,
                                 double s2, double xb1, double xb2, double yb1, double yb2,
                                 double s, double* y, double* x, int mode) {
  double* in = mode == 1 ? x : y;
  double* out = mode == 1 ? y : x;
  if (!in) return 0;
  double va = 0, vb = 0;
  int fa, fb;
  if (mode == 1) {
    fa = Interpolate_On_Segment(xa1, ya1, xa2, ya2, *in, &va);
    fb = Interpolate_On_Segment(xb1, yb1, xb2, yb2, *in, &vb);
  } else {
    fa = Interpolate_On_Segment(ya1, xa1, ya2, xa2, *in, &va);
    fb = Interpolate_On_Segment(yb1, xb1, yb2, xb2, *in, &vb);
  }
  if (fa != 1 || fb != 1) return 0;
  double v = 0;
  const int f = Interpolate_On_Segment(s1, va, s2, vb, s, &v);
  if (out) *out = v;
  return f;
}

double Calc_Sign_Tol(double v) {
  if (v < -1e-6) return -1.0;
  if (v > 1e-6) return 1.0;
  return 0.0;
}

double Round_To_Raster(double v, double raster) {
  const double r = raster == 0 ? 1.0 : raster;
  const double sign = v < 0 ? -1.0 : 1.0;
  return sign * std::trunc(std::fabs(v) / r + 0.5555555555555556) * r;
}

double Calc_Square(double v) { return v * v; }

double Calc_Cube(double v) { return v * v * v; }

double Calc_Distance(double x1, double y1, double x2, double y2) {
  const double s = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
  return s > 0 ? std::sqrt(s) : 0.0;
}

void Swap_Two_Doubles(double* a, double* b) {
  if (!a || !b) return;
  const double t = *a;
  *a = *b;
  *b = t;
}

double Calc_Drawing_Scale(double w, double h, double avail_w, double avail_h, int exact) {
  const double pw = avail_w > 0.999 ? 100 * w / avail_w : 0;
  const double ph = avail_h > 0.999 ? 100 * h / avail_h : 0;
  double n = std::trunc(std::fmax(pw, ph) + 0.999);
  // Nothing to fit (no usable space or an empty drawing) keeps the drawing at full size.
  if (!(n >= 1)) n = 1;
  if (exact != 0) return 100 / n;
  static const double series[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
  double step = 0;
  for (double s : series) {
    if (n <= s) {
      step = s;
      break;
    }
  }
  if (step == 0) step = std::ceil(n / 5) * 5;
  return 100 / step;
}

int Solve_Quadratic(double p, double q, double* x1, double* x2) {
  if (x2) *x2 = 0;
  const double d = p * p / 4 - q;
  if (d >= 0) {
    const double r = std::sqrt(d);
    if (x1) *x1 = -p / 2 + r;
    if (x2) *x2 = -p / 2 - r;
    return 0;
  }
  if (x1) *x1 = 0;
  return 1;
}

double Integrate_Simpson(double a, double b, int n, const double* samples) {
  if (!(b != a) || n < 1 || !samples) return 0;  // n = 0: no samples, nothing to integrate
  if (n == 1) return samples[0];
  if (n == 2) return (samples[0] + samples[1]) / 2;
  int m = n - 1;
  if (m % 2 != 0) --m;
  const double h = (b - a) / m;
  double sum = samples[0] + samples[m];
  for (int k = 1; k < m; ++k) sum += (k % 2 == 1 ? 4.0 : 2.0) * samples[k];
  return h / 3 * sum;
}

double Round_To_Decimals(double x, int n) {
  static const double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,
                                  1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13};
  if (n <= 13) {
    const double p = n >= 0 ? powers[n] : std::pow(10.0, n);
    return std::floor(x * p + 0.5) / p;
  }
  // Many decimals: round through the fixed-point text form.
  static char buffer[200];
  const int written = std::snprintf(buffer, sizeof buffer, "%.*f", n, x + std::pow(10.0, -(n + 6)));
  if (written < 0 || written >= static_cast<int>(sizeof buffer)) return x;
  return std::atof(buffer);
}

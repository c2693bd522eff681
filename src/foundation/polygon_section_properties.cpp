#include "foundation/polygon_section_properties.h"

#include <cmath>
#include <limits>

namespace {

template <class Term>
double Sum_Edges(int n, const double* xs, const double* ys, Term term) {
  if (n < 1 || !xs || !ys) return 0;
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 < n ? i + 1 : 0;
    const double c = xs[i] * ys[j] - xs[j] * ys[i];
    s += term(xs[i], ys[i], xs[j], ys[j], c);
  }
  return s;
}

double Signed_Area(int n, const double* xs, const double* ys) {
  return Sum_Edges(n, xs, ys, [](double, double, double, double, double c) { return c; }) / 2;
}

}  // namespace

int Calc_Polygon_Centroid(int n, const double* xs, const double* ys, double* x, double* y) {
  if (n < 1 || !xs || !ys) {
    if (x) *x = std::numeric_limits<double>::quiet_NaN();
    if (y) *y = std::numeric_limits<double>::quiet_NaN();
    return 0;
  }
  const double a = Signed_Area(n, xs, ys);
  if (x) *x = Calc_Polygon_Integral_X(n, xs, ys) / a;
  if (y) *y = Calc_Polygon_Integral_Y(n, xs, ys) / a;
  return 0;
}

Point_Pair Calc_Polygon_Centroid_Pair(Point_Pair* out, int n, const double* xs, const double* ys) {
  Point_Pair p;
  Calc_Polygon_Centroid(n, xs, ys, &p.x, &p.y);
  if (out) *out = p;
  return p;
}

double Calc_Polygon_Area(int n, const double* xs, const double* ys) {
  return std::fabs(Signed_Area(n, xs, ys));
}

double Calc_Polygon_Perimeter(int n, const double* xs, const double* ys) {
  return Sum_Edges(n, xs, ys, [](double x0, double y0, double x1, double y1, double) {
    return std::hypot(x1 - x0, y1 - y0);
  });
}

double Calc_Polygon_Integral_X(int n, const double* xs, const double* ys) {
  return Sum_Edges(n, xs, ys, [](double x0, double, double x1, double, double c) {
           return c * (x0 + x1);
         }) / 6;
}

double Calc_Polygon_Integral_Y(int n, const double* xs, const double* ys) {
  return Sum_Edges(n, xs, ys, [](double, double y0, double, double y1, double c) {
           return c * (y0 + y1);
         }) / 6;
}

double Calc_Polygon_Integral_XX(int n, const double* xs, const double* ys) {
  return Sum_Edges(n, xs, ys, [](double x0, double, double x1, double, double c) {
           return c * (x0 * x0 + x0 * x1 + x1 * x1);
         }) / 12;
}

double Calc_Polygon_Integral_YY(int n, const double* xs, const double* ys) {
  return Sum_Edges(n, xs, ys, [](double, double y0, double, double y1, double c) {
           return c * (y0 * y0 + y0 * y1 + y1 * y1);
         }) / 12;
}

double Calc_Polygon_Integral_XY(int n, const double* xs, const double* ys) {
  return Sum_Edges(n, xs, ys, [](double x0, double y0, double x1, double y1, double c) {
           return c * (2 * (x0 * y0 + x1 * y1) + x0 * y1 + x1 * y0);
         }) / 24;
}

int Calc_Polygon_Equivalent_Rectangle(int n, double* xs, double* ys, double* width,
                                      double* height, double* angle) {
  const double a = Calc_Polygon_Area(n, xs, ys);
  if (n < 1 || !xs || !ys || !(a > 0)) {
    // Without an area there is no centroid and no rectangle: leave the polygon as it is.
    if (width) *width = 0;
    if (height) *height = 0;
    if (angle) *angle = 0;
    return 0;
  }
  double cx, cy;
  Calc_Polygon_Centroid(n, xs, ys, &cx, &cy);
  for (int i = 0; i < n; ++i) {
    xs[i] -= cx;
    ys[i] -= cy;
  }
  const double ixx = Calc_Polygon_Integral_YY(n, xs, ys);
  const double iyy = Calc_Polygon_Integral_XX(n, xs, ys);
  const double ixy = Calc_Polygon_Integral_XY(n, xs, ys);
  // Equal moments about both axes (a square, a circle) leave 2·Ixy/(Ixx − Iyy) undefined;
  // atan2 gives the limit of the arc tangent there: 0 without a product moment, ±π/4 with one.
  const double d = ixx - iyy;
  const double phi = d != 0 ? 0.5 * std::atan(2 * ixy / d) : 0.5 * std::atan2(2 * ixy, 0.0);
  const double c2 = std::cos(2 * phi), s2 = std::sin(2 * phi);
  const double i1 = 0.5 * (ixx + iyy) + 0.5 * d * c2 + ixy * s2;
  const double i2 = 0.5 * (ixx + iyy) - 0.5 * d * c2 - ixy * s2;
  double h = 0, b = 0;
  if (i2 != 0 && i1 / i2 >= 0) {
    h = std::sqrt(a * std::sqrt(i1 / i2));
    b = h > 0 ? a / h : 0;
  }
  if (angle) *angle = phi;
  if (height) *height = h;
  if (width) *width = b;
  return 0;
}

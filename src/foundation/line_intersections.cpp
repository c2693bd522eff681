#include "foundation/line_intersections.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "foundation/angles_line_frames.h"
#include "foundation/numeric_routines.h"

namespace {

constexpr double Vertical_Slope = 1e100;

void Put(double* x, double* y, double vx, double vy) {
  if (x) *x = vx;
  if (y) *y = vy;
}

bool Leq_Rounded(double a, double b, int decimals) { return Round_To_Decimals(a - b, decimals) <= 0; }

// Far point of a ray: far enough beyond every coordinate given.
double Ray_Length(std::initializer_list<double> values) {
  double m = 1000;
  for (double v : values) m = std::max(m, v);
  return 1000 * m;
}

}  // namespace

Slope_Line Make_Slope_Line(double x1, double y1, double x2, double y2) {
  const double run = x1 - x2;
  if (run > -1e-5 && run < 1e-5) return {Vertical_Slope, y1 - x1 * Vertical_Slope, true};
  const double m = (y2 - y1) / (x2 - x1);
  return {m, y1 - x1 * m, false};
}

int Slope_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double* x, double* y) {
  const Slope_Line a = Make_Slope_Line(x1, y1, x2, y2);
  const Slope_Line b = Make_Slope_Line(x3, y3, x4, y4);
  if (a.vertical && b.vertical) return 1;
  if (b.vertical) {
    Put(x, y, x3, a.m * x3 + a.b);
    return 0;
  }
  if (std::fabs(a.m - b.m) < 1e-5) return 1;
  if (a.vertical) {
    Put(x, y, x1, b.m * x1 + b.b);
    return 0;
  }
  const double px = (b.b - a.b) / (a.m - b.m);
  Put(x, y, px, a.m * px + a.b);
  return 0;
}

bool Between_Rounded(double v, double e1, double e2, int decimals) {
  return (Leq_Rounded(e1, v, decimals) && Leq_Rounded(v, e2, decimals)) ||
         (Leq_Rounded(e2, v, decimals) && Leq_Rounded(v, e1, decimals));
}

bool Equal_Rounded(double a, double b, int decimals) {
  return Round_To_Decimals(std::fabs(a - b), decimals) == 0;
}

int Intersect_Lines_Slope(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double* x, double* y) {
  if (Slope_Intersection(x1, y1, x2, y2, x3, y3, x4, y4, x, y) != 0) {
    Put(x, y, 0, 0);
    return 1;
  }
  return 0;
}

int Intersect_Segments_Rounded(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double* x, double* y) {
  double px = 0, py = 0;
  if (Slope_Intersection(x1, y1, x2, y2, x3, y3, x4, y4, &px, &py) != 0) {
    Put(x, y, 0, 0);
    return 0;
  }
  Put(x, y, px, py);
  return Between_Rounded(px, x1, x2, 5) && Between_Rounded(py, y1, y2, 5) &&
                 Between_Rounded(px, x3, x4, 5) && Between_Rounded(py, y3, y4, 5)
             ? 1
             : 0;
}

int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double* x, double* y) {
  const double r = Ray_Length({x1, y1, x2, y2, x3, y3, x4, y4});
  double fx = 0, fy = 0;
  Calc_Point_Along_Line(x1, y1, x2, y2, r, 0, &fx, &fy);
  return Intersect_Segments_Rounded(x1, y1, fx, fy, x3, y3, x4, y4, x, y);
}

int Intersect_Line_Segment(double* x, double* y, const double* line_xs, const double* line_ys,
                           const double* seg_xs, const double* seg_ys) {
  double px = 0, py = 0;
  if (Slope_Intersection(line_xs[0], line_ys[0], line_xs[1], line_ys[1], seg_xs[0], seg_ys[0],
                         seg_xs[1], seg_ys[1], &px, &py) != 0) {
    Put(x, y, 0, 0);
    const double d = Calc_Point_Line_Distance(seg_xs[0], seg_ys[0], line_xs[0], line_ys[0],
                                              line_xs[1], line_ys[1]);
    return Round_To_Decimals(d, 8) == 0 ? 2 : 0;
  }
  Put(x, y, px, py);
  return Between_Rounded(px, seg_xs[0], seg_xs[1], 8) && Between_Rounded(py, seg_ys[0], seg_ys[1], 8)
             ? 1
             : 0;
}

int Intersect_Circle_Line(double cx, double cy, double r, const double* line_xs,
                          const double* line_ys, double* out_xs, double* out_ys) {
  const Line_Frame f = Make_Line_Frame(line_xs[0], line_ys[0], line_xs[1], line_ys[1]);
  const double uc = cx * f.co + cy * f.si;
  const double v0 = line_ys[0] * f.co - line_xs[0] * f.si;
  const double h = (cy * f.co - cx * f.si) - v0;
  const double gap = std::fabs(h) - r;
  if (Round_To_Decimals(gap, 5) > 0) return 0;
  auto back = [&](double u, int slot) {
    out_xs[slot] = u * f.co - v0 * f.si;
    out_ys[slot] = u * f.si + v0 * f.co;
  };
  if (Round_To_Decimals(std::fabs(gap), 5) == 0) {
    back(uc, 0);
    back(uc, 1);
    return 1;
  }
  const double w = std::sqrt(std::max(0.0, r * r - h * h));
  back(uc - w, 0);
  back(uc + w, 1);
  return 2;
}

int Intersect_Circle_Segment(double cx, double cy, double r, const double* seg_xs,
                             const double* seg_ys, int with_ends, double* out_xs, double* out_ys) {
  out_xs[0] = out_ys[0] = out_xs[1] = out_ys[1] = 0;
  double px[2] = {0, 0}, py[2] = {0, 0};
  if (Intersect_Circle_Line(cx, cy, r, seg_xs, seg_ys, px, py) < 2) return 0;
  auto differs = [](double ax, double ay, double bx, double by) {
    return !Equal_Rounded(ax, bx, 5) || !Equal_Rounded(ay, by, 5);
  };
  // One condition for both points: neither crossing may fall on the end it runs towards.
  const bool off_ends = differs(px[0], py[0], seg_xs[0], seg_ys[0]) &&
                        differs(px[1], py[1], seg_xs[1], seg_ys[1]);
  int count = 0;
  for (int i = 0; i < 2; ++i) {
    if (!Between_Rounded(px[i], seg_xs[0], seg_xs[1], 5) ||
        !Between_Rounded(py[i], seg_ys[0], seg_ys[1], 5))
      continue;
    if (with_ends == 0 && !off_ends) continue;
    out_xs[count] = px[i];
    out_ys[count] = py[i];
    ++count;
  }
  return count;
}

int Intersect_Circle_Segment_Incl(double cx, double cy, double r, const double* seg_xs,
                                  const double* seg_ys, double* out_xs, double* out_ys) {
  return Intersect_Circle_Segment(cx, cy, r, seg_xs, seg_ys, 1, out_xs, out_ys);
}

int Intersect_Circle_Ray(double cx, double cy, double r, const double* xs, const double* ys,
                         double* out_xs, double* out_ys) {
  const double length = Ray_Length({xs[0], ys[0], xs[1], ys[1]});
  double sx[2] = {xs[0], 0}, sy[2] = {ys[0], 0};
  Calc_Point_Along_Line(xs[0], ys[0], xs[1], ys[1], length, 0, &sx[1], &sy[1]);
  return Intersect_Circle_Segment(cx, cy, r, sx, sy, 1, out_xs, out_ys);
}

int Calc_Circle_Overlap(double r1, double r2, double d, double* area, double* depth,
                        double* chord) {
  double a = 0, t = 0, c = 0;
  auto out = [&](int result) {
    if (area) *area = a;
    if (depth) *depth = t;
    if (chord) *chord = c;
    return result;
  };
  if (!(r1 > 0) || !(r2 > 0) || !(r1 + r2 - d >= 0)) return out(0);
  t = r1 + r2 - d;
  // One circle lies inside the other, also when it is off the centre (the lens formula
  // has no real chord there).
  if (d <= std::fabs(r1 - r2)) {
    const double r = std::min(r1, r2);
    a = M_PI * r * r;
    t = c = 2 * r;
    return out(1);
  }
  const double s = (r1 + r2 + d) / 2;
  c = (4 / d) * std::sqrt(std::max(0.0, s * (s - r1) * (s - r2) * (s - d)));
  const double th1 = 2 * std::asin(std::min(1.0, c / (2 * r1)));
  const double th2 = 2 * std::asin(std::min(1.0, c / (2 * r2)));
  double a1 = r1 * r1 / 2 * (th1 - std::sin(th1));
  double a2 = r2 * r2 / 2 * (th2 - std::sin(th2));
  const double reach = std::sqrt(d * d + c * c / 4);
  if (r2 < r1 && reach < r1) {
    const double q = std::sin(th1 / 4);
    t = 2 * r1 * q * q + r2;
    a2 = M_PI * r2 * r2 - a2;
  } else if (r1 < r2 && reach < r2) {
    const double q = std::sin(th2 / 4);
    t = 2 * r2 * q * q + r1;
    a1 = M_PI * r1 * r1 - a1;
  }
  a = a1 + a2;
  return out(1);
}

double Calc_Circle_Overlap_Area(double r1, double r2, double d) {
  double area = 0;
  Calc_Circle_Overlap(r1, r2, d, &area, nullptr, nullptr);
  return area;
}

int Overlap_Parallel_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double* x_start, double* y_start,
                              double* x_end, double* y_end) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x3 > x4) std::swap(x3, x4);
  if (y3 > y4) std::swap(y3, y4);
  const double m1 = std::fabs(x2 - x1) < 1e-5 ? Vertical_Slope : (y2 - y1) / (x2 - x1);
  const double m2 = std::fabs(x4 - x3) < 1e-5 ? Vertical_Slope : (y4 - y3) / (x4 - x3);
  if (!(std::fabs(m1 - m2) < 1e-5)) return 0;
  double xs;
  if (x1 >= x3 && x1 <= x4)
    xs = x1;
  else if (x1 < x3 && x2 >= x3)
    xs = x3;
  else
    return 0;
  Put(x_start, x_end, xs, std::min(x2, x4));
  if (std::fabs(m1) < 1e-5) {
    if (y3 != y1) return 0;
    Put(y_start, y_end, y1, y1);
    return 1;
  }
  const double ys = std::max(y1, y3), ye = std::min(y2, y4);
  if (ys > ye) return 0;
  Put(y_start, y_end, ys, ye);
  return 1;
}

int Classify_Point_Circle(double px, double py, double r, double cx, double cy) {
  const double e = std::hypot(px - cx, py - cy) - r;
  if (Round_To_Decimals(std::fabs(e), 5) == 0) return 2;
  return Round_To_Decimals(e, 5) < 0 ? 1 : 0;
}

#include "foundation/angles_line_frames.h"

#include <cmath>

#include "foundation/numeric_routines.h"

Line_Frame Make_Line_Frame(double x1, double y1, double x2, double y2) {
  Line_Frame f;
  if (std::fabs(x2 - x1) >= 1e-5) {
    f.theta = std::atan((y2 - y1) / (x2 - x1));
    if (x2 < x1) f.theta += M_PI;
    f.co = std::cos(f.theta);
    f.si = std::sin(f.theta);
  } else if (y2 > y1) {
    f.theta = M_PI / 2;
    f.si = 1;
    f.co = 6.123233995736766e-17;
  } else {
    f.theta = 3 * M_PI / 2;
    f.si = -1;
    f.co = -1.8369701987210297e-16;
  }
  return f;
}

namespace {

double Frame_U(const Line_Frame& f, double x, double y) { return x * f.co + y * f.si; }
double Frame_V(const Line_Frame& f, double x, double y) { return y * f.co - x * f.si; }
void Frame_Back(const Line_Frame& f, double u, double v, double* x, double* y) {
  if (x) *x = u * f.co - v * f.si;
  if (y) *y = u * f.si + v * f.co;
}

// Adds whole turns until the value, rounded to the given decimals, is not negative. A value
// many turns below zero first jumps by a multiple of the turn, so the loop stays short.
double Add_Turns_Until_Not_Negative(double a, double turn, int decimals) {
  if (a < -16 * turn) a += std::floor(-a / turn) * turn;
  for (int guard = 0; guard < 64 && Round_To_Decimals(a, decimals) < 0; ++guard) a += turn;
  return a;
}

}  // namespace

double Calc_Direction_Angle(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (dx > -1e-5 && dx < 1e-5) return dy > 0 ? M_PI / 2 : 3 * M_PI / 2;
  if (dy > -1e-5 && dy < 1e-5) return dx > 0 ? 0.0 : M_PI;
  double a = std::atan2(dy, dx);
  if (a < 0) a += 2 * M_PI;
  return a;
}

double Calc_Vector_Angle(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4) {
  const double ux = x2 - x1, uy = y2 - y1, vx = x4 - x3, vy = y4 - y3;
  const double norm = std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
  if (!(norm > 0)) return 0;  // a zero-length direction has no angle
  double k = (ux * vx + uy * vy) / norm;
  if (k > 1) k = 1;
  if (k < -1) k = -1;
  return std::atan2(std::sqrt(1 - k * k), k);
}

double Calc_Mid_Angle_Deg(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b)) return 0;
  a = Add_Turns_Until_Not_Negative(a, 360, 3);
  b = Add_Turns_Until_Not_Negative(b, 360, 3);
  if (a < b) {
    const double t = a;
    a = b;
    b = t;
  }
  double mid = (a + b) / 2;
  if (Round_To_Decimals(a - b - 180, 3) > 0) mid -= 180;
  return Add_Turns_Until_Not_Negative(mid, 360, 3);
}

double Calc_Mid_Angle_Rad(double a, double b) {
  // The degree routine works with 360 and 180: radians go in as degrees and come back.
  return Calc_Mid_Angle_Deg(a * 180 / M_PI, b * 180 / M_PI) * M_PI / 180;
}

double Normalize_Angle_Rad(double a) {
  if (!std::isfinite(a)) return a;
  return Add_Turns_Until_Not_Negative(a, 2 * M_PI, 4);
}

void Calc_Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_end,
                           double* x, double* y) {
  const Line_Frame f = Make_Line_Frame(x1, y1, x2, y2);
  const double v = Frame_V(f, x1, y1);
  const double u = from_end == 0 ? Frame_U(f, x1, y1) : Frame_U(f, x2, y2);
  Frame_Back(f, u + d, v, x, y);
}

int Calc_Line_Extension_Point(double x1, double y1, double x2, double y2, double d, double* x,
                              double* y) {
  Calc_Point_Along_Line(x1, y1, x2, y2, d, d > 0 ? 0 : 1, x, y);
  return std::hypot(x2 - x1, y2 - y1) < std::fabs(d) ? 1 : 0;
}

int Test_Point_On_Line(double x1, double y1, double x2, double y2, double x, double y,
                       int decimals) {
  double value;
  if (x2 != x1)
    value = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
  else if (y2 != y1)
    value = x >= 0 ? 1e100 : -1e100;
  else
    value = y2;
  return Round_To_Decimals(std::fabs(value - y), decimals) == 0 ? 1 : 0;
}

void Shift_Segment_Parallel(double* x1, double* y1, double* x2, double* y2, double d) {
  if (!x1 || !y1 || !x2 || !y2) return;
  const Line_Frame f = Make_Line_Frame(*x1, *y1, *x2, *y2);
  const double u1 = Frame_U(f, *x1, *y1), v1 = Frame_V(f, *x1, *y1) + d;
  const double u2 = Frame_U(f, *x2, *y2), v2 = Frame_V(f, *x2, *y2) + d;
  Frame_Back(f, u1, v1, x1, y1);
  Frame_Back(f, u2, v2, x2, y2);
}

double Calc_Extent_In_Direction(int n, const double* xs, const double* ys, double angle) {
  if (n < 1 || !xs || !ys) return 2e100;
  const double c = std::cos(angle), s = std::sin(angle);
  double lo = 0, hi = 0;
  for (int i = 0; i < n; ++i) {
    const double p = xs[i] * c + ys[i] * s;
    if (i == 0 || p < lo) lo = p;
    if (i == 0 || p > hi) hi = p;
  }
  return hi - lo;
}

void Project_Points_Onto_Line(int n, double* xs, double* ys, double x1, double y1, double x2,
                              double y2) {
  if (n < 1 || !xs || !ys) return;
  const Line_Frame f = Make_Line_Frame(x1, y1, x2, y2);
  const double v = Frame_V(f, x1, y1);
  for (int i = 0; i < n; ++i) Frame_Back(f, Frame_U(f, xs[i], ys[i]), v, &xs[i], &ys[i]);
}

double Calc_Point_Line_Distance(double px, double py, double x1, double y1, double x2,
                                double y2) {
  const Line_Frame f = Make_Line_Frame(x1, y1, x2, y2);
  return std::fabs(f.si * (x2 - px) + (py - y2) * f.co);
}

double Reflect_Value(double a, double b) { return 2 * b - a; }

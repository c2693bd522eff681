#include "foundation/plane_geometry.h"

#include <cmath>

namespace {

int Point_In_Polygon(int n, const double* xs, const double* ys, double x, double y, double tol,
                     int boundary) {
  if (n < 1 || !xs || !ys) return 0;
  int s = -1;
  double xp = xs[n - 1], yp = ys[n - 1];
  for (int i = 0; i < n; ++i) {
    const double xi = xs[i], yi = ys[i];
    bool counts = true;
    if (std::fabs(y - yp) < tol) {
      if (std::fabs(y - yi) < tol && std::fabs(yp - yi) < tol) {
        // The edge runs along the point's height.
        if ((xp < x + tol && x < xi + tol) || (xi < x + tol && x < xp + tol)) return boundary;
        counts = false;
      } else if (std::fabs(x - xp) < tol) {
        return boundary;  // on the previous vertex
      }
    }
    if (counts) {
      double xl = xp, yl = yp, xh = xi, yh = yi;
      if (!(yp <= yi)) { xl = xi; yl = yi; xh = xp; yh = yp; }
      if (yl + tol <= y && y <= yh + tol) {
        const double d = (xl - x) * (yh - y) - (yl - y) * (xh - x);
        if (d > 1e-6) {
          // passes on the larger-x side
        } else if (d >= -1e-6) {
          return boundary;
        } else {
          s = -s;
        }
      }
    }
    xp = xi;
    yp = yi;
  }
  return s == 1 ? 1 : 0;
}

}  // namespace

int Test_Point_In_Polygon(int n, const double* xs, const double* ys, double x, double y) {
  return Point_In_Polygon(n, xs, ys, x, y, 0.01, 1);
}

int Test_Point_In_Polygon_Tol(int n, const double* xs, const double* ys, double x, double y,
                              double tol) {
  return Point_In_Polygon(n, xs, ys, x, y, tol, tol > -1e-6 ? 1 : 0);
}

int Test_Collinear(double x1, double y1, double x2, double y2, double x3, double y3, double tol) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) >= tol) {
    if (std::fabs(dy) >= tol)
      return std::fabs((x3 - x1) / dx - (y3 - y1) / dy) < 0.01 * tol ? 1 : 0;
    return (std::fabs(y3 - y1) < tol && tol > 0) ? 1 : 0;
  }
  return (std::fabs(x3 - x1) < tol && std::fabs(dy) >= tol && tol > 0) ? 1 : 0;
}

int Test_Point_Inside_Segment(double x1, double y1, double x2, double y2, double px, double py,
                              double tol) {
  const double dp = std::hypot(px - x1, py - y1);
  if (dp <= tol || dp >= std::hypot(x2 - x1, y2 - y1) - tol) return 0;
  const double dx = x2 - x1, dy = y2 - y1, u = px - x1, v = py - y1;
  double tx, ty, mismatch = 0;
  if (std::fabs(dx) < tol) {
    if (!(std::fabs(u) < tol && std::fabs(dy) >= tol)) return 0;
    tx = ty = v / dy;
  } else {
    tx = u / dx;
    if (std::fabs(dy) < tol) {
      if (!(std::fabs(v) < tol)) return 0;
      ty = tx;
    } else {
      ty = v / dy;
      mismatch = std::fabs(tx - ty);
    }
  }
  return (mismatch < 0.01 * tol && std::fmin(tx, ty) > -1e-6 && std::fmax(tx, ty) < 1.000001)
             ? 1
             : 0;
}

namespace {

double Line_Det(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4) {
  return (y2 - y1) * (x3 - x4) + (x2 - x1) * (y4 - y3);
}

void Line_Point(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4, double det, double* x, double* y) {
  const double a = y1 * x2 - x1 * y2;
  const double b = x3 * y4 - y3 * x4;
  *x = ((x4 - x3) * a + b * (x2 - x1)) / det;
  *y = ((y1 - y2) * (-b) + (y3 - y4) * (-a)) / det;
}

bool Param_Inside(double t) { return t >= -1e-6 && t <= 1.000001; }

}  // namespace

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* x, double* y) {
  double dummy_x, dummy_y;
  if (!x) x = &dummy_x;
  if (!y) y = &dummy_y;
  *y = 0;
  const double det = Line_Det(x1, y1, x2, y2, x3, y3, x4, y4);
  if (std::fabs(det) < 1e-6) {
    *x = 0;
    return 1;
  }
  Line_Point(x1, y1, x2, y2, x3, y3, x4, y4, det, x, y);
  return 0;
}

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double* x, double* y) {
  double dummy_x, dummy_y;
  if (!x) x = &dummy_x;
  if (!y) y = &dummy_y;
  const double det = Line_Det(x1, y1, x2, y2, x3, y3, x4, y4);
  if (std::fabs(det) < 1e-6) {
    *x = 0;
    *y = 0;
    return 1;
  }
  double px, py;
  Line_Point(x1, y1, x2, y2, x3, y3, x4, y4, det, &px, &py);
  *x = 0;
  *y = 0;
  const double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
  int result = 0;
  if (std::fabs(dx1) < 1e-6) {
    if (std::fabs(dx2) < 1e-6) {
      *x = px;
      *y = py;
      return 1;
    }
    const double t2 = (x1 - x3) / dx2;
    if (std::fabs(dy1) > 1e-6) {
      const double t1 = (dy2 * t2 + y3 - y1) / dy1;
      if (!Param_Inside(t1) || !Param_Inside(t2)) return -1;
    } else {
      if (!Param_Inside(t2)) return -1;
      if (std::fabs((y1 - y3) / dy2 - t2) > 1e-6) result = 1;
    }
  } else if (std::fabs(dx2) >= 1e-6) {
    const double t2 = (dy1 * (x3 - x1) - (y3 - y1) * dx1) / det;
    const double t1 = (dx2 * t2 + x3 - x1) / dx1;
    if (!Param_Inside(t1) || !Param_Inside(t2)) return -1;
  } else {
    const double t1 = (x3 - x1) / dx1;
    if (std::fabs(dy2) > 1e-6) {
      const double t2 = (y1 - y3 + dy1 * t1) / dy2;
      if (!Param_Inside(t1) || !Param_Inside(t2)) return -1;
    } else {
      if (!Param_Inside(t1)) return -1;
      if (std::fabs((y3 - y1) / dy1 - t1) > 1e-6) result = 1;
    }
  }
  *x = px;
  *y = py;
  return result;
}

int Test_Segments_Intersect(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4) {
  if (!(std::fmin(x3, x4) + 1e-6 <= std::fmax(x1, x2) &&
        std::fmin(x1, x2) <= std::fmax(x3, x4) - 1e-6))
    return 0;
  if (!(std::fmin(y3, y4) + 1e-6 <= std::fmax(y1, y2) &&
        std::fmin(y1, y2) <= std::fmax(y3, y4) - 1e-6))
    return 0;
  const double det = (x3 - x4) * (y2 - y1) - (x2 - x1) * (y3 - y4);
  if (std::fabs(det) < 1e-6) return 0;
  const double q1 = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
  const double q2 = (y1 - y3) * (x2 - x1) - (y2 - y1) * (x1 - x3);
  if (det > 0) return (q1 >= 1e-6 && q1 <= det && q2 >= 1e-6 && q2 <= det) ? 1 : 0;
  return (q1 >= det && q1 <= -1e-6 && q2 >= det && q2 <= -1e-6) ? 1 : 0;
}

double Calc_Point_Segment_Distance(double x1, double y1, double x2, double y2, double px,
                                   double py) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double l2 = dx * dx + dy * dy;
  if (l2 != 0) {
    const double l = std::sqrt(l2);
    const double t = ((px - x1) * dx + (py - y1) * dy) / l2;
    const double fx = t * dx, fy = t * dy;
    const double f2 = fx * fx + fy * fy;
    bool ok = f2 > 1.0000000000000002e-6 && std::sqrt(f2) < l - 0.001;
    double tx = 0, ty = 0;
    if (ok) {
      if (std::fabs(dx) >= 0.001) {
        tx = fx / dx;
        if (std::fabs(dy) < 0.001) {
          ok = std::fabs(fy) < 0.001;
          ty = tx;
        } else {
          ty = fy / dy;
          ok = std::fabs(tx - ty) < 1e-5;
        }
      } else {
        ok = std::fabs(fx) < 0.001 && std::fabs(dy) >= 0.001;
        tx = ty = fy / dy;
      }
    }
    if (ok && std::fmin(tx, ty) > -1e-6 && std::fmax(tx, ty) < 1.000001)
      return std::fabs(dy * (px - x1) - dx * (py - y1)) / l;
  }
  return std::fmin(std::hypot(px - x1, py - y1), std::hypot(px - x2, py - y2));
}

int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2,
                      int which, double* x, double* y) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (x) *x = dx / 2;
  if (y) *y = dy / 2;
  const double d2 = dx * dx + dy * dy;
  if (d2 < 9.999999999999998e-13) return 1;
  const double d = std::sqrt(d2);
  const double a = (d2 + r1 * r1 - r2 * r2) / (2 * d);
  const double h2 = r1 * r1 - a * a;
  if (h2 < 0) return 1;
  const double bx = x1 + a * dx / d, by = y1 + a * dy / d;
  double rx = bx, ry = by;
  if (!(h2 <= 0 || h2 < 9.999999999999998e-13)) {
    const double h = std::sqrt(h2);
    if (which == 0) {
      rx = bx + h * dy / d;
      ry = by - h * dx / d;
    } else {
      rx = bx - h * dy / d;
      ry = by + h * dx / d;
    }
  }
  if (x) *x = rx;
  if (y) *y = ry;
  return 0;
}

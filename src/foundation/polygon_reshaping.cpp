#include "foundation/polygon_reshaping.h"

#include <cmath>
#include <vector>

#include "foundation/angles_line_frames.h"
#include "foundation/line_intersections.h"
#include "foundation/numeric_routines.h"
#include "foundation/polygon_inclusion.h"
#include "foundation/polygon_section_properties.h"

namespace {

// The centroid; a polygon without area (no centroid) takes the mean of its vertices.
void Centroid(int n, const double* xs, const double* ys, double* gx, double* gy) {
  Calc_Polygon_Centroid(n, xs, ys, gx, gy);
  if (std::isfinite(*gx) && std::isfinite(*gy)) return;
  double sx = 0, sy = 0;
  for (int i = 0; i < n; ++i) {
    sx += xs[i];
    sy += ys[i];
  }
  *gx = sx / n;
  *gy = sy / n;
}

struct Point {
  double x, y;
};

// The shift of the edge A→B: d times its left normal; a zero-length edge moves by (d, 0).
Point Edge_Shift(Point a, Point b, double d) {
  if (std::fabs(d) < 1e-5) return {0, 0};
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  if (len == 0) return {d, 0};
  return {d * -(b.y - a.y) / len, d * (b.x - a.x) / len};
}

// The meeting point of the lines P1P2 and P3P4, or the fallback when they are parallel.
Point Meet_Or(Point p1, Point p2, Point p3, Point p4, Point fallback) {
  Point m{};
  if (Slope_Intersection(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, &m.x, &m.y) != 0) return fallback;
  return m;
}

Point Mid(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

}  // namespace

int Make_Equal_Area_Polygon(double r, double cx, double cy, int n, double* xs, double* ys) {
  if (n < 3 || !xs || !ys) return 0;
  const double phi = 2 * M_PI / n;
  const double big_r = r * std::sqrt(phi / std::sin(phi));
  for (int i = 0; i < n; ++i) {
    xs[i] = cx + big_r * std::cos(i * phi);
    ys[i] = cy + big_r * std::sin(i * phi);
  }
  return 0;
}

void Make_Rectangle_Polygon(double w, double h, double cx, double cy, double* xs, double* ys) {
  if (!xs || !ys) return;
  const double xl = cx - w / 2, xr = cx + w / 2, yb = cy - h / 2, yt = cy + h / 2;
  xs[0] = xl, ys[0] = yb;
  xs[1] = xr, ys[1] = yb;
  xs[2] = xr, ys[2] = yt;
  xs[3] = xl, ys[3] = yt;
}

void Calc_Bounding_Box(int n, const double* xs, const double* ys, double* xmin, double* ymin,
                       double* xmax, double* ymax) {
  double a = 1e100, b = 1e100, c = -1e100, d = -1e100;
  for (int i = 0; xs && ys && i < n; ++i) {
    a = std::fmin(a, xs[i]);
    b = std::fmin(b, ys[i]);
    c = std::fmax(c, xs[i]);
    d = std::fmax(d, ys[i]);
  }
  if (xmin) *xmin = a;
  if (ymin) *ymin = b;
  if (xmax) *xmax = c;
  if (ymax) *ymax = d;
}

int Scale_Polygon_About_Centroid(int n, double* xs, double* ys, double factor) {
  if (n <= 0 || !xs || !ys) return 0;
  double gx, gy;
  Centroid(n, xs, ys, &gx, &gy);
  for (int i = 0; i < n; ++i) {
    xs[i] = gx + factor * (xs[i] - gx);
    ys[i] = gy + factor * (ys[i] - gy);
  }
  return 0;
}

int Expand_Polygon_About_Centroid(int n, double* xs, double* ys, double dx, double dy) {
  if (n <= 0 || !xs || !ys) return 0;
  double gx, gy;
  Centroid(n, xs, ys, &gx, &gy);
  auto widen = [](double& q, double g, double w) {
    if (Round_To_Decimals(q - g, 4) < 0) q -= w;
    if (Round_To_Decimals(q - g, 4) > 0) q += w;
  };
  for (int i = 0; i < n; ++i) {
    widen(xs[i], gx, dx);
    widen(ys[i], gy, dy);
  }
  return 0;
}

int Offset_Polygon_Outward(int n, double* xs, double* ys, double d) {
  if (n <= 0 || !xs || !ys) return 0;
  double gx, gy;
  Centroid(n, xs, ys, &gx, &gy);
  std::vector<double> rx(static_cast<std::size_t>(n)), ry(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    rx[i] = xs[i] - gx;
    ry[i] = ys[i] - gy;
  }
  for (int i = 0; i < n; ++i) {
    const int p = i == 0 ? n - 1 : i - 1, q = i + 1 < n ? i + 1 : 0;
    const double a1 = Make_Line_Frame(rx[p], ry[p], rx[i], ry[i]).theta;
    const double a2 = Make_Line_Frame(rx[q], ry[q], rx[i], ry[i]).theta;
    const double phi = (a1 + a2) / 2;
    double cx = rx[i] + d * std::sin(phi), cy = ry[i] + d * std::cos(phi);
    if (Test_Point_In_Polygon_Ray(n, rx.data(), ry.data(), cx, cy) != 0) {
      cx = rx[i] - d * std::sin(phi);
      cy = ry[i] - d * std::cos(phi);
    }
    xs[i] = cx + gx;
    ys[i] = cy + gy;
  }
  return 0;
}

void Offset_Polyline(double* xs, double* ys, int n, double d) {
  const int m = n < 0 ? -n : n;
  if (m < 2 || m > 99 || !xs || !ys) return;
  std::vector<Point> in(static_cast<std::size_t>(m)), out(static_cast<std::size_t>(m));
  for (int i = 0; i < m; ++i) in[i] = {xs[i], ys[i]};
  auto shifted = [&](Point a, Point b, Point* sa, Point* sb) {
    const Point s = Edge_Shift(a, b, d);
    *sa = {a.x + s.x, a.y + s.y};
    *sb = {b.x + s.x, b.y + s.y};
  };
  Point sa, sb;
  shifted(in[0], in[1], &sa, &sb);
  out[0] = sa;
  out[1] = sb;
  Point prev_end = sb;
  for (int i = 1; i + 1 < m; ++i) {
    Point a, b;
    shifted(in[i], in[i + 1], &a, &b);
    out[i] = Meet_Or(out[i - 1], prev_end, a, b, Mid(prev_end, a));
    out[i + 1] = b;
    prev_end = b;
  }
  if (n > 0 && m > 2) {
    Point ca, cb;
    shifted(in[m - 1], in[0], &ca, &cb);
    out[0] = Meet_Or(ca, cb, out[0], out[1], Mid(out[0], cb));
    out[m - 1] = Meet_Or(out[m - 2], out[m - 1], ca, cb, Mid(out[m - 1], ca));
  }
  for (int i = 0; i < m; ++i) {
    xs[i] = out[i].x;
    ys[i] = out[i].y;
  }
}

int Drop_Right_Turn_Vertices(int n, double* xs, double* ys) {
  if (n < 1 || !xs || !ys) return 0;
  const std::vector<double> ix(xs, xs + n), iy(ys, ys + n);
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const int p = i == 0 ? n - 1 : i - 1, q = i + 1 < n ? i + 1 : 0;
    const double t = (ix[i] - ix[p]) * (iy[q] - iy[i]) - (iy[i] - iy[p]) * (ix[q] - ix[i]);
    if (t < 0) continue;
    xs[kept] = ix[i];
    ys[kept] = iy[i];
    ++kept;
  }
  return kept;
}

int Drop_Repeated_Points(int n, double* xs, double* ys) {
  if (n < 1 || !xs || !ys) return 0;
  const std::vector<double> ix(xs, xs + n), iy(ys, ys + n);
  std::vector<int> keep;
  for (int j = 0; j < n; ++j) {
    const int k = j + 1 < n ? j + 1 : 0;
    if (!Equal_Rounded(ix[j], ix[k], 5) || !Equal_Rounded(iy[j], iy[k], 5)) keep.push_back(j);
  }
  for (std::size_t i = 0; i < keep.size(); ++i) {
    xs[i] = ix[keep[i]];
    ys[i] = iy[keep[i]];
  }
  return static_cast<int>(keep.size());
}

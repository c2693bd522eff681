#include "foundation/polyline_intersections.h"

#include <cstring>
#include <vector>

#include "foundation/line_intersections.h"
#include "foundation/tools_allocation.h"

namespace {

constexpr int Caller_Circle_Points = 11;
constexpr int Caller_Points = 10;

struct Points {
  std::vector<double> x, y;
  int count() const { return static_cast<int>(x.size()); }
  void add(double px, double py) {
    x.push_back(px);
    y.push_back(py);
  }
};

int Edge_Count(int n, int closed) {
  if (n < 1) return 0;
  if (closed != 0) return n;
  return n >= 2 ? n - 1 : 0;
}

// The caller's arrays resized to the points found, or released for none.
int Hand_Over(const Points& p, double** out_xs, double** out_ys) {
  const int n = p.count();
  if (n == 0) {
    Free_And_Clear(out_xs);
    Free_And_Clear(out_ys);
    return 0;
  }
  const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(double);
  *out_xs = static_cast<double*>(Realloc_Or_Exit(*out_xs, bytes, 0));
  *out_ys = static_cast<double*>(Realloc_Or_Exit(*out_ys, bytes, 0));
  std::memcpy(*out_xs, p.x.data(), bytes);
  std::memcpy(*out_ys, p.y.data(), bytes);
  return n;
}

void Edge(const double* xs, const double* ys, int n, int i, double* ex, double* ey) {
  const int j = i + 1 < n ? i + 1 : 0;
  ex[0] = xs[i];
  ex[1] = xs[j];
  ey[0] = ys[i];
  ey[1] = ys[j];
}

// Circle crossings edge by edge; stops after an edge once more than limit − 2 are gathered.
Points Circle_Points(int n, const double* xs, const double* ys, double cx, double cy, double r,
                     int limit) {
  Points p;
  if (n < 2 || !xs || !ys) return p;
  for (int i = 0; i + 1 < n; ++i) {
    double ex[2], ey[2], px[2], py[2];
    Edge(xs, ys, n, i, ex, ey);
    const int k = Intersect_Circle_Segment_Incl(cx, cy, r, ex, ey, px, py);
    for (int j = 0; j < k; ++j) p.add(px[j], py[j]);
    if (limit > 0 && p.count() > limit - 2) break;
  }
  return p;
}

Points Line_Points(int n, const double* xs, const double* ys, int closed, const double* lx,
                   const double* ly, int decimals, int limit) {
  Points p;
  if (!xs || !ys || !lx || !ly) return p;
  const int edges = Edge_Count(n, closed);
  for (int i = 0; i < edges; ++i) {
    double ex[2], ey[2], px = 0, py = 0;
    Edge(xs, ys, n, i, ex, ey);
    if (Intersect_Line_Segment(&px, &py, lx, ly, ex, ey) != 1) continue;
    const int c = p.count();
    if (c > 0 && Equal_Rounded(px, p.x[c - 1], decimals) && Equal_Rounded(py, p.y[c - 1], decimals))
      continue;
    p.add(px, py);
    if (limit > 0 && p.count() >= limit) break;
  }
  return p;
}

Points Segment_Points(int n, const double* xs, const double* ys, int closed, double x1,
                      double y1, double x2, double y2, int limit) {
  Points p;
  if (!xs || !ys) return p;
  const int edges = Edge_Count(n, closed);
  for (int i = 0; i < edges; ++i) {
    double ex[2], ey[2], px = 0, py = 0;
    Edge(xs, ys, n, i, ex, ey);
    if (Intersect_Segments_Rounded(ex[0], ey[0], ex[1], ey[1], x1, y1, x2, y2, &px, &py) != 1)
      continue;
    p.add(px, py);
    if (limit > 0 && p.count() >= limit) break;
  }
  return p;
}

int Copy_Out(const Points& p, double* out_xs, double* out_ys) {
  if (!out_xs || !out_ys) return 0;
  for (int i = 0; i < p.count(); ++i) {
    out_xs[i] = p.x[i];
    out_ys[i] = p.y[i];
  }
  return p.count();
}

}  // namespace

int Intersect_Circle_Polyline_Alloc(int n, const double* xs, const double* ys, int, double cx,
                                    double cy, double r, double** out_xs, double** out_ys) {
  if (!out_xs || !out_ys) return 0;
  return Hand_Over(Circle_Points(n, xs, ys, cx, cy, r, 0), out_xs, out_ys);
}

int Intersect_Circle_Polyline(int n, const double* xs, const double* ys, int, double cx,
                              double cy, double r, double* out_xs, double* out_ys) {
  return Copy_Out(Circle_Points(n, xs, ys, cx, cy, r, Caller_Circle_Points), out_xs, out_ys);
}

int Intersect_Line_Polyline_Alloc(int n, const double* xs, const double* ys, int closed,
                                  const double* line_xs, const double* line_ys, double** out_xs,
                                  double** out_ys) {
  if (!out_xs || !out_ys) return 0;
  return Hand_Over(Line_Points(n, xs, ys, closed, line_xs, line_ys, 6, 0), out_xs, out_ys);
}

int Intersect_Line_Polyline(int n, const double* xs, const double* ys, int closed,
                            const double* line_xs, const double* line_ys, double* out_xs,
                            double* out_ys) {
  return Copy_Out(Line_Points(n, xs, ys, closed, line_xs, line_ys, 5, Caller_Points), out_xs,
                  out_ys);
}

int Intersect_Segment_Polyline_Alloc(int n, const double* xs, const double* ys, int closed,
                                     double x1, double y1, double x2, double y2, double** out_xs,
                                     double** out_ys) {
  if (!out_xs || !out_ys) return 0;
  Points p = Segment_Points(n, xs, ys, closed, x1, y1, x2, y2, 0);
  // A crossing at vertex 0 is found by the first and by the closing edge.
  const int c = p.count();
  if (closed != 0 && c >= 2 && p.x[c - 1] == p.x[0] && p.y[c - 1] == p.y[0]) {
    p.x.pop_back();
    p.y.pop_back();
  }
  return Hand_Over(p, out_xs, out_ys);
}

int Intersect_Segment_Polyline(int n, const double* xs, const double* ys, int closed, double x1,
                               double y1, double x2, double y2, double* out_xs, double* out_ys) {
  return Copy_Out(Segment_Points(n, xs, ys, closed, x1, y1, x2, y2, Caller_Points), out_xs,
                  out_ys);
}

int Intersect_Polylines_Alloc(int na, const double* xa, const double* ya, int closed_a, int nb,
                              const double* xb, const double* yb, int closed_b, double** out_xs,
                              double** out_ys) {
  if (!out_xs || !out_ys) return 0;
  Points all;
  const int edges = xa && ya ? Edge_Count(na, closed_a) : 0;
  double* tx = nullptr;
  double* ty = nullptr;
  for (int i = 0; i < edges; ++i) {
    double ex[2], ey[2];
    Edge(xa, ya, na, i, ex, ey);
    const int k = Intersect_Segment_Polyline_Alloc(nb, xb, yb, closed_b, ex[0], ey[0], ex[1], ey[1],
                                                   &tx, &ty);
    for (int j = 0; j < k; ++j) {
      // The shared vertex of two consecutive edges of A is found by both.
      const int c = all.count();
      if (j == 0 && c > 0 && tx[0] == all.x[c - 1] && ty[0] == all.y[c - 1]) continue;
      all.add(tx[j], ty[j]);
    }
  }
  Free_And_Clear(&tx);
  Free_And_Clear(&ty);
  return Hand_Over(all, out_xs, out_ys);
}

/*
 * Decides whether points lie in a polygon and builds boundary-length and area measures on that
 * test, alongside clipping by a line and counting self-crossings. Test_Point_In_Polygon_Ray picks
 * a far target, lets Count_Crossings count the edges the ray meets, and turns the ray whenever it
 * runs through a vertex. Its three-valued result is mostly used as zero or non-zero, so boundary
 * points count as inside in the length and raster routines. The raster routine calls it for every
 * cell, which makes its early rejection of edges matter.
 */
#include "foundation/polygon_inclusion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/angles_line_frames.h"
#include "foundation/line_intersections.h"
#include "foundation/numeric_routines.h"
#include "foundation/point_frames.h"
#include "foundation/tools_allocation.h"

namespace {

bool Between_Exact(double v, double a, double b) { return (a <= v && v <= b) || (b <= v && v <= a); }

// The result exceeds m and is at least 1: 10 gives 20, and -3 gives 1. Being positive, it can
// later be doubled to turn the ray.
double Far_Coordinate(int n, const double* values) {
  const double m = values[Find_Extreme_Index(n, values, 1)];
  return m > 0.5 ? 2 * m : 1;
}

enum class Pass { Done, Vertex_Hit };

// One count of crossings of the ray from P towards F. A ray through a vertex other than P
// asks for another direction.
Pass Count_Crossings(int n, const double* xs, const double* ys, double px, double py, double fx,
                     double fy, double extent, int* result) {
  int count = 0;
  const bool vertical_ray = std::fabs(px - fx) < 1e-5;
  // A vertical ray has no slope, so m and b go unused in its crossing formulas, and it gets its
  // own branch below.
  const double m = vertical_ray ? 0 : (fy - py) / (fx - px);
  const double b = py - px * m;
  // Side of each vertex relative to the ray's line (carried from one edge to the next), with a
  // margin far above the rounding of the coordinates.
  const double tol = 1e-9 * (extent * (1 + std::fabs(m)) + std::fabs(b) + 1);
  const double side_first = vertical_ray ? 0 : ys[0] - (m * xs[0] + b);
  double side_next = side_first;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 < n ? i + 1 : 0;
    const double x1 = xs[i], y1 = ys[i], x2 = xs[j], y2 = ys[j];
    const bool vertical_edge = std::fabs(x1 - x2) < 1e-5;
    if (!vertical_ray) {
      // An edge whose two ends lie clearly on one side of the ray's line meets it nowhere on
      // the edge, so none of the steps below would count it or stop at it.
      const double s1 = side_next;
      side_next = j == 0 ? side_first : ys[j] - (m * xs[j] + b);
      if ((s1 > tol && side_next > tol) || (s1 < -tol && side_next < -tol)) continue;
      double X, Y;
      if (!vertical_edge) {
        const double e = (y2 - y1) / (x2 - x1);
        // Almost equal slopes would make the division by e - m unstable, so such an edge is passed
        // over and its neighbours decide.
        if (std::fabs(e - m) < 1e-5) continue;
        X = (b - y1 + e * x1) / (e - m);
        Y = y1 - e * x1 + e * X;
      } else {
        X = x1;
        Y = m * x1 + b;
      }
      const bool at_first = vertical_edge ? Y == y1 : (X == x1 && Y == y1);
      const bool at_second = vertical_edge ? (x1 == x2 && Y == y2) : (X == x2 && Y == y2);
      // A vertex belongs to two edges, so a ray through it could be counted twice or not at all
      // and spoil the parity. Unless P is that vertex, the count is abandoned. The comparison is
      // exact, so near misses still count normally.
      if (at_first || at_second) {
        const double vx = at_first ? x1 : x2, vy = at_first ? y1 : y2;
        if (px == vx && py == vy) {
          *result = 2;
          return Pass::Done;
        }
        return Pass::Vertex_Hit;
      }
      if (!vertical_edge && !Between_Exact(X, x1, x2)) continue;
      if (!Between_Exact(Y, y1, y2)) continue;
      if (Calc_Point_Line_Distance(px, py, x1, y1, x2, y2) < 1e-5) {
        *result = 2;
        return Pass::Done;
      }
      // The crossing was computed on the ray's whole line; this keeps only the half from P towards
      // the upper right, where the far target lies.
      if (px <= X && Y >= py) ++count;
    } else {
      if (vertical_edge) continue;
      const double e = (y2 - y1) / (x2 - x1);
      const double Y = y1 + e * (px - x1);
      if ((x1 == px && Y == y1) || (x2 == px && Y == y2)) {
        if (py == Y) {
          *result = 2;
          return Pass::Done;
        }
        return Pass::Vertex_Hit;
      }
      if (!Between_Exact(px, x1, x2) || !Between_Exact(Y, y1, y2)) continue;
      if (Calc_Point_Line_Distance(px, py, x1, y1, x2, y2) < 1e-5) {
        *result = 2;
        return Pass::Done;
      }
      if (Y >= py) ++count;
    }
  }
  *result = count % 2 == 1 ? 1 : 0;
  return Pass::Done;
}

// Reallocates what *block already holds, so callers must pass an initialised pointer, not a stray
// one.
void Resize(double** block, int n) {
  if (n <= 0) {
    Free_And_Clear(block);
    return;
  }
  *block = static_cast<double*>(Realloc_Or_Exit(*block, static_cast<std::size_t>(n) * sizeof(double), 0));
}

}  // namespace

// For the square from (0,0) to (10,10) and P (5,5), the target (20,20) sends the ray through a
// corner. Doubling fy to 40 makes it leave through the top edge near x = 7.14, the single
// crossing, so the result is 1.
int Test_Point_In_Polygon_Ray(int n, const double* xs, const double* ys, double px, double py) {
  if (n < 1 || !xs || !ys) return 0;
  double fx = Far_Coordinate(n, xs);
  double fy = Far_Coordinate(n, ys);
  double extent = std::fabs(px) + std::fabs(py);
  for (int i = 0; i < n; ++i) extent = std::fmax(extent, std::fabs(xs[i]) + std::fabs(ys[i]));
  // Every direction that runs through a vertex is left after one pass; there are at most n
  // such directions, so n + 1 passes always end with a clean count.
  for (int pass = 0; pass <= n + 1; ++pass) {
    int result = 0;
    if (Count_Crossings(n, xs, ys, px, py, fx, fy, extent, &result) == Pass::Done) return result;
    // The slope must change on each retry. Raising fy does nothing to a vertical ray, so that one
    // is tilted sideways first; fx is moved otherwise only when fy can no longer be doubled.
    if (std::fabs(px - fx) < 1e-5)
      fx = px + 0.01 * std::max(1.0, std::fabs(fy - py));  // tilt the vertical ray
    else if (std::isfinite(2 * fy))
      fy *= 2;
    else
      fx += std::max(1.0, std::fabs(fx - px));
  }
  // A ray that could not be moved off the vertices: the point counts as on the boundary.
  return 2;
}

double Calc_Boundary_Length_Inside(int na, const double* xa, const double* ya, int nb,
                                   const double* xb, const double* yb) {
  if (na < 1 || nb < 1 || !xa || !ya || !xb || !yb) return 0;
  std::vector<double> cx, cy;
  cx.reserve(static_cast<std::size_t>(nb));
  cy.reserve(static_cast<std::size_t>(nb));
  double sum = 0;
  // Each edge runs from p to u, so the state of u is carried over as the next in_prev, and each
  // vertex is tested once apart from the last, which also seeds the loop.
  int in_prev = Test_Point_In_Polygon_Ray(nb, xb, yb, xa[na - 1], ya[na - 1]);
  for (int u = 0; u < na; ++u) {
    const int p = u == 0 ? na - 1 : u - 1;
    const int in_cur = Test_Point_In_Polygon_Ray(nb, xb, yb, xa[u], ya[u]);
    cx.clear();
    cy.clear();
    for (int i = 0; i < nb; ++i) {
      const int j = i + 1 < nb ? i + 1 : 0;
      double x = 0, y = 0;
      if (Intersect_Segments_Rounded(xa[p], ya[p], xa[u], ya[u], xb[i], yb[i], xb[j], yb[j], &x,
                                     &y) == 1) {
        cx.push_back(x);
        cy.push_back(y);
      }
    }
    int k = static_cast<int>(cx.size());
    if (k == 0) {
      // With no crossing the edge lies wholly on one side, so it counts in full or not at all.
      if (in_prev != 0 && in_cur != 0) sum += std::hypot(xa[u] - xa[p], ya[u] - ya[p]);
    } else {
      // A crossing at B's vertex 0 can be reported by both its first and its last edge. The copy
      // is dropped because the pairing below depends on the number of crossings.
      if (k >= 2 && cx[k - 1] == cx[0] && cy[k - 1] == cy[0]) --k;
      auto piece = [&](int j) { return std::hypot(cx[j] - cx[j - 1], cy[j] - cy[j - 1]); };
      // Inside and outside stretches alternate at the crossings. An edge from inside at (0,0) to
      // outside at (10,0), crossing at x = 4, adds 4; one outside at both ends with crossings at x
      // = 2 and 6 also adds 4.
      if (in_prev != 0) {
        sum += std::hypot(cx[0] - xa[p], cy[0] - ya[p]);
        for (int j = 2; j < k; j += 2) sum += piece(j);
      } else {
        for (int j = 1; j < k; j += 2) sum += piece(j);
      }
      if (in_cur != 0) sum += std::hypot(xa[u] - cx[k - 1], ya[u] - cy[k - 1]);
    }
    in_prev = in_cur;
  }
  return sum;
}

int Calc_Overlap_Area_Raster(int na, const double* xa, const double* ya, int nb,
                             const double* xb, const double* yb, double* area, double* width,
                             double* height) {
  double a = 0, w_out = -2e100, h_out = -2e100;
  // Captures the results by reference, so every return writes their current values: an early one
  // gives area 0 and -2e100 for both extents.
  auto out = [&](int result) {
    if (area) *area = a;
    if (width) *width = w_out;
    if (height) *height = h_out;
    return result;
  };
  if (na < 1 || nb < 1 || !xa || !ya || !xb || !yb) return out(0);
  double xmin = 1e100, ymin = 1e100, xmax = -1e100, ymax = -1e100;
  auto widen = [&](int n, const double* xs, const double* ys) {
    for (int i = 0; i < n; ++i) {
      xmin = std::min(xmin, xs[i]);
      xmax = std::max(xmax, xs[i]);
      ymin = std::min(ymin, ys[i]);
      ymax = std::max(ymax, ys[i]);
    }
  };
  widen(na, xa, ya);
  widen(nb, xb, yb);
  const double W = xmax - xmin, H = ymax - ymin;
  if (!std::isfinite(W) || !std::isfinite(H)) return out(0);
  int rows, cols;
  // The shorter side gets 100 cells and the longer one proportionally more, so cells are square up
  // to a ratio of 2. A 30 by 20 box gets 150 columns of width 0.2. Taking the minimum before the
  // cast keeps extreme ratios within int.
  if (W > H) {
    rows = 100;
    cols = H > 0 ? static_cast<int>(std::min(200.0, 100 * W / H)) : 200;
  } else {
    rows = W > 0 ? static_cast<int>(std::min(200.0, 100 * H / W)) : (H > 0 ? 200 : 0);
    cols = 100;
  }
  if (rows < 1 || cols < 1) return out(0);
  const double cw = W / cols, ch = H / rows;
  double hx0 = 1e100, hx1 = -1e100, hy0 = 1e100, hy1 = -1e100;
  bool any = false;
  for (int r = 0; r < rows; ++r) {
    const double y = ymin + (r + 0.5) * ch;
    for (int c = 0; c < cols; ++c) {
      const double x = xmin + (c + 0.5) * cw;
      if (Test_Point_In_Polygon_Ray(na, xa, ya, x, y) == 0) continue;
      if (Test_Point_In_Polygon_Ray(nb, xb, yb, x, y) == 0) continue;
      // A cell counts in full when its centre is in both polygons, so thin overlaps between
      // centres add nothing.
      a += cw * ch;
      any = true;
      hx0 = std::min(hx0, x);
      hx1 = std::max(hx1, x);
      hy0 = std::min(hy0, y);
      hy1 = std::max(hy1, y);
    }
  }
  if (any) {
    // The extent runs between cell centres, so a single counted cell gives width 0.
    w_out = hx1 - hx0;
    h_out = hy1 - hy0;
  }
  return out(a > 0 ? 1 : 0);
}

double Calc_Overlap_Area(int na, const double* xa, const double* ya, int nb, const double* xb,
                         const double* yb) {
  double area = 0;
  return Calc_Overlap_Area_Raster(na, xa, ya, nb, xb, yb, &area, nullptr, nullptr) == 1 ? area : 0;
}

int Clip_Polygon_Left_Of_Line(int n, const double* xs, const double* ys, const double* line_xs,
                              const double* line_ys, int* out_count, double** out_xs,
                              double** out_ys) {
  if (out_count) *out_count = 0;
  if (!out_xs || !out_ys) return 0;
  if (n < 1 || !xs || !ys || !line_xs || !line_ys) {
    Resize(out_xs, 0);
    Resize(out_ys, 0);
    return 0;
  }
  // Each edge adds at most its start vertex and one crossing, hence room for 2 * n points.
  Resize(out_xs, 2 * n);
  Resize(out_ys, 2 * n);
  const Line_Frame f = Make_Line_Frame(line_xs[0], line_ys[0], line_xs[1], line_ys[1]);
  int count = 0, result = 0;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 < n ? i + 1 : 0;
    // Positive means left of the line: for a line along +x, co is 1 and si is 0, leaving the
    // height above it. Rounding to 4 decimals keeps a vertex practically on the line from being
    // added here.
    const double side = (ys[i] - line_ys[0]) * f.co + (line_xs[0] - xs[i]) * f.si;
    if (Round_To_Decimals(side, 4) > 0) {
      (*out_xs)[count] = xs[i];
      (*out_ys)[count] = ys[i];
      ++count;
    }
    const double ex[2] = {xs[i], xs[j]}, ey[2] = {ys[i], ys[j]};
    double x = 0, y = 0;
    if (Intersect_Line_Segment(&x, &y, line_xs, line_ys, ex, ey) == 1) {
      (*out_xs)[count] = x;
      (*out_ys)[count] = y;
      ++count;
      // The result reports a crossing, not whether anything is left. A polygon wholly on the left
      // is copied entirely but returns 0, so *out_count is needed to tell it from one wholly on
      // the right.
      result = 1;
    }
  }
  if (out_count) *out_count = count;
  return result;
}

int Count_Self_Intersections(int n, const double* xs, const double* ys, int closed) {
  if (!xs || !ys) return 0;
  // Each pair of edges is visited once with k < i. The closing edge from n - 1 to 0 takes part
  // only as edge i, and only when closed is set.
  const int last_k = closed != 0 ? n - 2 : n - 3;
  const int last_i = closed != 0 ? n - 1 : n - 2;
  int count = 0;
  for (int k = 0; k <= last_k; ++k) {
    const double kx1 = xs[k], ky1 = ys[k], kx2 = xs[k + 1], ky2 = ys[k + 1];
    for (int i = k + 1; i <= last_i; ++i) {
      const int i2 = i + 1 < n ? i + 1 : 0;
      double x = 0, y = 0;
      if (Slope_Intersection(kx1, ky1, kx2, ky2, xs[i], ys[i], xs[i2], ys[i2], &x, &y) != 0) continue;
      // The point comes from the edges' slopes, so it must still be shown to lie within both
      // edges, here to 5 decimals.
      if (!Between_Rounded(x, kx1, kx2, 5) || !Between_Rounded(y, ky1, ky2, 5)) continue;
      if (!Between_Rounded(x, xs[i], xs[i2], 5) || !Between_Rounded(y, ys[i], ys[i2], 5)) continue;
      const bool at_start = Equal_Rounded(x, kx1, 5) && Equal_Rounded(y, ky1, 5);
      const bool at_end = Equal_Rounded(x, kx2, 5) && Equal_Rounded(y, ky2, 5);
      // Neighbouring edges meet at an end of edge k, which is no crossing. The closed bow tie
      // (0,0), (2,2), (2,0), (0,2) therefore counts only the crossing at (1,1).
      if (at_start || at_end) continue;
      ++count;
    }
  }
  return count;
}

/*
 * Measures polygons, offsets their vertices and finds the region two of them share, all on
 * separate x and y arrays whose last vertex joins the first. The sign of the shoelace area gives
 * the running direction: positive is counter-clockwise with y upwards. Area measurement and
 * intersection work on clockwise heap copies, while the offset works on fixed stack arrays and
 * keeps the input order. Combine_Polygons walks along one outline while it is inside the other and
 * changes outlines at each crossing, which depends on both copies running the same way.
 */
#include "foundation/polygon_area.h"

#include <cmath>
#include <cstddef>

#include "foundation/memory.h"
#include "foundation/plane_geometry.h"

namespace {

const char* const Source = "material/ctools";

// Shoelace sum over the edges from the previous vertex p to i. The square (0,0), (1,0), (1,1),
// (0,1) sums to 2 and gives +1; the reverse order gives -1.
double Signed_Area(int n, const double* xs, const double* ys) {
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const int p = i == 0 ? n - 1 : i - 1;
    s += xs[p] * ys[i] - ys[p] * xs[i];
  }
  return s / 2;
}

double* Alloc_Doubles(std::size_t count) {
  return static_cast<double*>(Alloc_Zeroed_Memory(Source, __LINE__, "null", count, sizeof(double)));
}

int* Alloc_Ints(std::size_t count) {
  return static_cast<int*>(Alloc_Zeroed_Memory(Source, __LINE__, "null", count, sizeof(int)));
}

void Release(void* block) { Free_Memory(Source, __LINE__, "null", block); }

// Copies a polygon, reversed when it runs counter-clockwise, so that the copy runs clockwise.
void Copy_Clockwise(int n, const double* xs, const double* ys, double* cx, double* cy) {
  const double a = Signed_Area(n, xs, ys);
  // An area this close to zero gives no dependable direction, so such a polygon is copied in its
  // given order.
  const bool reverse = std::fabs(a) > 1e-6 && a > 0;
  for (int i = 0; i < n; ++i) {
    const int j = reverse ? n - 1 - i : i;
    cx[i] = xs[j];
    cy[i] = ys[j];
  }
}

double Sign_Of(double v) { return v > 0 ? 1.0 : -1.0; }

}  // namespace

void Calc_Polygon_Area_Centroid(int n, const double* xs, const double* ys, double* cx,
                                double* cy, double* area, double* perimeter) {
  double* wx = nullptr;
  double* wy = nullptr;
  if (n >= 1 && xs && ys) {
    // The extra element repeats vertex 0, so the edge loop can read k + 1 without wrapping.
    wx = Alloc_Doubles(static_cast<std::size_t>(n) + 1);
    wy = Alloc_Doubles(static_cast<std::size_t>(n) + 1);
  }
  if (!wx || !wy) {
    Release(wx);
    Release(wy);
    if (cx) *cx = 0;
    if (cy) *cy = 0;
    if (area) *area = 0;
    if (perimeter) *perimeter = 0;
    return;
  }
  Copy_Clockwise(n, xs, ys, wx, wy);
  wx[n] = wx[0];
  wy[n] = wy[0];
  double s = 0, sx = 0, sy = 0, length = 0;
  for (int k = 0; k < n; ++k) {
    const double t = wx[k] * wy[k + 1] - wx[k + 1] * wy[k];
    s += t;
    sx += (wx[k] + wx[k + 1]) * t;
    sy += (wy[k] + wy[k + 1]) * t;
    length += std::hypot(wx[k + 1] - wx[k], wy[k + 1] - wy[k]);
  }
  const double half = s / 2;
  if (area) *area = std::fabs(half);
  // The centroid divides by the area, so a nearly flat outline reports (0, 0), while its area and
  // perimeter are still written.
  if (std::fabs(half) <= 1e-6) {
    if (cx) *cx = 0;
    if (cy) *cy = 0;
  } else {
    // half keeps its sign here because sx carries the same one and they cancel. A clockwise unit
    // square has sx = -3 and half = -1, giving 0.5.
    if (cx) *cx = sx / (6 * half);
    if (cy) *cy = sy / (6 * half);
  }
  if (perimeter) *perimeter = length;
  Release(wx);
  Release(wy);
}

int Offset_Polygon(int n, double* xs, double* ys, double distance) {
  constexpr int Max_Vertices = 50;
  if (n > Max_Vertices) return 0;
  if (n < 1 || !xs || !ys) return 1;
  double wx[Max_Vertices], wy[Max_Vertices];
  for (int i = 0; i < n; ++i) {
    wx[i] = xs[i];
    wy[i] = ys[i];
  }
  const double a = Signed_Area(n, xs, ys);
  if (std::fabs(a) <= 1e-6) return 1;
  // This factor turns the chord's normal outwards for either running direction, so a positive
  // distance grows the outline.
  const double s = a > 0 ? -1.0 : 1.0;
  int k = 0;
  while (k < n && !(std::fabs(xs[k] - xs[n - 1]) > 1e-6 || std::fabs(ys[k] - ys[n - 1]) > 1e-6))
    ++k;
  if (k >= n) return 1;
  double prev_x = xs[n - 1], prev_y = ys[n - 1];
  double cur_x = xs[k], cur_y = ys[k];
  int run[Max_Vertices];
  int run_count = 0;
  for (int i = k; i < n; ++i) {
    const int nx = i == n - 1 ? 0 : i + 1;
    const double next_x = xs[nx], next_y = ys[nx];
    // Repeated vertices have no edge between them to take a direction from. They wait in run and
    // later receive the position computed for the last of the group, so they stay coincident.
    if (i < n - 1 && std::fabs(next_x - cur_x) < 1e-6 && std::fabs(next_y - cur_y) < 1e-6) {
      run[run_count++] = i;
      continue;
    }
    double hx = next_x - prev_x, hy = next_y - prev_y;
    double mx, my;
    if (std::fabs(hx) < 1e-6) {
      if (std::fabs(hy) < 1e-6) return 1;
      mx = -Sign_Of(hy) * s * distance;
      my = 0;
    } else if (std::fabs(hy) < 1e-6) {
      mx = 0;
      my = Sign_Of(hx) * s * distance;
    } else {
      const double ax = next_x - cur_x, ay = next_y - cur_y;
      const double bx = prev_x - cur_x, by = prev_y - cur_y;
      const double la2 = ax * ax + ay * ay, lb2 = bx * bx + by * by;
      // The longer edge is scaled to the length of the shorter one, so the chord leans equally on
      // both edges and its normal follows the corner's bisector.
      if (la2 > lb2) {
        const double f = std::sqrt(lb2) / std::sqrt(la2);
        hx = f * ax - bx;
        hy = f * ay - by;
        if (std::fabs(hx) < 1e-6) return 1;
      } else if (la2 < lb2) {
        const double f = std::sqrt(la2) / std::sqrt(lb2);
        hx = ax - f * bx;
        hy = ay - f * by;
        if (std::fabs(hx) < 1e-6) return 1;
      }
      const double lh = std::hypot(hx, hy);
      // The vertex itself moves by distance, so the edges move less. At corner (0,2) of the
      // clockwise square (0,0), (0,2), (2,2), (2,0), the chord is (2,2) and distance 1 moves the
      // vertex to about (-0.71, 2.71).
      mx = s * distance * (-hy) / lh;
      my = s * distance * hx / lh;
    }
    wx[i] = cur_x + mx;
    wy[i] = cur_y + my;
    for (int r = 0; r < run_count; ++r) {
      wx[run[r]] = wx[i];
      wy[run[r]] = wy[i];
    }
    run_count = 0;
    prev_x = cur_x;
    prev_y = cur_y;
    cur_x = next_x;
    cur_y = next_y;
  }
  // Results are written back only once every corner has succeeded, and the loop above needs the
  // original coordinates of neighbouring vertices.
  for (int i = 0; i < n; ++i) {
    xs[i] = wx[i];
    ys[i] = wy[i];
  }
  return 0;
}

void Combine_Polygons(const double* xa, const double* ya, int na, const double* xb,
                      const double* yb, int nb, double* out_xs, double* out_ys, int* out_count,
                      int maxout) {
  // Neither this return nor the one after a failed allocation writes *out_count, so a caller that
  // must notice them sets it beforehand.
  if (!xa || !ya || !xb || !yb || !out_xs || !out_ys || !out_count) return;
  if (na < 0) na = 0;
  if (nb < 0) nb = 0;
  // The walk stores up to maxout points and the copies need na or nb, so one size covering both
  // serves every buffer.
  std::size_t size = static_cast<std::size_t>(na) + static_cast<std::size_t>(nb);
  if (maxout > 0 && static_cast<std::size_t>(maxout) > size) size = static_cast<std::size_t>(maxout);
  if (size == 0) size = 1;
  double* ax = Alloc_Doubles(size);
  double* ay = Alloc_Doubles(size);
  double* bx = Alloc_Doubles(size);
  double* by = Alloc_Doubles(size);
  double* rx = Alloc_Doubles(size);
  double* ry = Alloc_Doubles(size);
  int* in_a = Alloc_Ints(size);
  int* in_b = Alloc_Ints(size);
  auto release_all = [&] {
    Release(ax), Release(ay), Release(bx), Release(by);
    Release(rx), Release(ry), Release(in_a), Release(in_b);
  };
  if (!ax || !ay || !bx || !by || !rx || !ry || !in_a || !in_b) {
    release_all();
    return;
  }
  // The outputs are zeroed before the inputs are copied, so they must not share memory with the
  // input arrays.
  for (int i = 0; i < maxout; ++i) {
    out_xs[i] = 0;
    out_ys[i] = 0;
  }
  *out_count = 0;
  Copy_Clockwise(na, xa, ya, ax, ay);
  Copy_Clockwise(nb, xb, yb, bx, by);
  int count_a = 0, count_b = 0;
  for (int i = 0; i < na; ++i) count_a += in_a[i] = Test_Point_In_Polygon(nb, bx, by, ax[i], ay[i]);
  for (int j = 0; j < nb; ++j) count_b += in_b[j] = Test_Point_In_Polygon(na, ax, ay, bx[j], by[j]);

  const auto copy_whole = [&](int n, const double* px, const double* py) {
    for (int i = 0; i < n; ++i) {
      out_xs[i] = px[i];
      out_ys[i] = py[i];
    }
    *out_count = n;
  };
  // The choice rests on contained vertices alone; when neither polygon has one, the count stays 0.
  if (na < 1 || nb < 1 || (count_a == 0 && count_b == 0)) {
    release_all();
    return;
  }
  bool walk_a;
  if (count_a > 0 && count_b == 0) {
    if (count_a == na) {
      copy_whole(na, ax, ay);
      release_all();
      return;
    }
    walk_a = true;
  } else if (count_a == 0) {
    if (count_b == nb) {
      copy_whole(nb, bx, by);
      release_all();
      return;
    }
    walk_a = false;
  } else {
    walk_a = true;
  }
  if (maxout < 1) {
    release_all();
    return;
  }

  // The walk begins at a vertex inside the other polygon, which is certain to be on the common
  // outline. walk_a was chosen so that such a vertex exists, which also ends these searches.
  int start = 0;
  if (walk_a) {
    while (!in_a[start]) ++start;
  } else {
    while (!in_b[start]) ++start;
  }
  int m = 0;
  rx[m] = walk_a ? ax[start] : bx[start];
  ry[m] = walk_a ? ay[start] : by[start];
  ++m;
  // ia and ib are the current vertices of the walk, while ra and rb are the edges where the search
  // for the next crossing in the other polygon begins.
  int ra = walk_a ? start : 0;
  int rb = walk_a ? 0 : start;
  int ia = ra, ib = rb;
  while (m < maxout) {
    bool advanced = false;
    if (walk_a) {
      const int next = ia + 1 < na ? ia + 1 : 0;
      if (in_a[next]) {
        rx[m] = ax[next];
        ry[m] = ay[next];
        ++m;
        ia = next;
        advanced = true;
      } else {
        for (int t = 0; t < nb; ++t) {
          const int j = (rb + t) % nb;
          const int j1 = j + 1 < nb ? j + 1 : 0;
          double px, py;
          if (Intersect_Segments(bx[j], by[j], bx[j1], by[j1], ax[ia], ay[ia], ax[next], ay[next],
                                 &px, &py) == 0) {
            rx[m] = px;
            ry[m] = py;
            ++m;
            // The next search in A starts after the edge just left, so that edge is tried last and
            // the crossing just stored is not found again at once. The walk resumes at the start
            // of B's crossed edge j, making j + 1 its next vertex.
            ra = next;
            ib = rb = j;
            walk_a = false;
            advanced = true;
            break;
          }
        }
      }
    } else {
      const int next = ib + 1 < nb ? ib + 1 : 0;
      if (in_b[next]) {
        rx[m] = bx[next];
        ry[m] = by[next];
        ++m;
        ib = next;
        advanced = true;
      } else {
        for (int t = 0; t < na; ++t) {
          const int i = (ra + t) % na;
          const int i1 = i + 1 < na ? i + 1 : 0;
          double px, py;
          if (Intersect_Segments(ax[i], ay[i], ax[i1], ay[i1], bx[ib], by[ib], bx[next], by[next],
                                 &px, &py) == 0) {
            rx[m] = px;
            ry[m] = py;
            ++m;
            rb = next;
            ia = ra = i;
            walk_a = true;
            advanced = true;
            break;
          }
        }
      }
    }
    // No crossing where one must be (a vertex inside only within the boundary band): the
    // walk cannot go on and keeps the points gathered so far.
    if (!advanced) break;
  }
  int count = 0;
  for (int k = 0; k < m; ++k) {
    bool repeat = false;
    // The walk does not stop at its starting point but runs on round the outline, so the first
    // repeated point marks the end of one circuit. P0, P1, P2, P0 yields three points. Any two
    // points within 0.01 on both axes count as repeated.
    for (int e = 0; e < k && !repeat; ++e)
      repeat = std::fabs(rx[k] - rx[e]) < 0.01 && std::fabs(ry[k] - ry[e]) < 0.01;
    if (repeat) break;
    out_xs[count] = rx[k];
    out_ys[count] = ry[k];
    ++count;
  }
  *out_count = count;
  release_all();
}

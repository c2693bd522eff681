/*
 * Reverses a polygon's vertex arrays in place when its signed area disagrees with bit 0 of flags,
 * and returns 1 if it did.
 */
#include "foundation/polygon_orientation.h"

#include <algorithm>

int Orient_Polygon(int n, double* xs, double* ys, int flags) {
  if (n <= 0 || !xs || !ys) return 0;
  double a = 0;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 < n ? i + 1 : 0;
    a += xs[i] * ys[j] - ys[i] * xs[j];
  }
  a /= 2;
  const bool ccw_wanted = (flags & 1) != 0;
  // Zero area matches neither case, so the order stays.
  if ((a < 0 && ccw_wanted) || (a > 0 && !ccw_wanted)) {
    std::reverse(xs, xs + n);
    std::reverse(ys, ys + n);
    return 1;
  }
  return 0;
}

int Orient_Polygon_CCW(int n, double* xs, double* ys) { return Orient_Polygon(n, xs, ys, 1); }

int Orient_Polygon_CW(int n, double* xs, double* ys) { return Orient_Polygon(n, xs, ys, 0); }

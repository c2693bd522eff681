// Times the geometry unit on large inputs and prints each time against its budget:
// 100 000 point-in-polygon ray tests in a 1000-gon (budget 1 s) and the raster overlap area of
// two 100-gons (budget 20 ms). A ratio below 1 is within the budget.
// Usage: jxec3-bench-geometry [repeats]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "foundation/polygon_inclusion.h"
#include "foundation/polygon_reshaping.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds_Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void Report(const char* what, double seconds, double budget) {
  std::printf("%-44s %10.4f s   budget %7.3f s   ratio %.3f\n", what, seconds, budget, seconds / budget);
}

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::vector<double> xs(1000), ys(1000);
  // A star-shaped 1000-gon: radii alternate, so that many edges face every ray.
  for (int i = 0; i < 1000; ++i) {
    const double a = 2 * M_PI * i / 1000, r = i % 2 ? 80 : 100;
    xs[i] = 150 + r * std::cos(a);
    ys[i] = 150 + r * std::sin(a);
  }
  double best = 1e9;
  long inside = 0;
  for (int k = 0; k < repeats; ++k) {
    inside = 0;
    const auto start = Clock::now();
    for (int i = 0; i < 100000; ++i) {
      const double px = 40 + (i % 317) * 0.7, py = 40 + (i / 317) * 0.7 + 0.013 * (i % 7);
      inside += Test_Point_In_Polygon_Ray(1000, xs.data(), ys.data(), px, py) != 0;
    }
    best = std::min(best, Seconds_Since(start));
  }
  Report("100000 ray tests in a 1000-gon", best, 1.0);
  std::printf("  (%ld points inside)\n", inside);

  std::vector<double> ax(100), ay(100), bx(100), by(100);
  Make_Equal_Area_Polygon(10, 0, 0, 100, ax.data(), ay.data());
  Make_Equal_Area_Polygon(10, 8, 3, 100, bx.data(), by.data());
  best = 1e9;
  double area = 0;
  for (int k = 0; k < repeats; ++k) {
    const auto start = Clock::now();
    area = Calc_Overlap_Area(100, ax.data(), ay.data(), 100, bx.data(), by.data());
    best = std::min(best, Seconds_Since(start));
  }
  Report("raster overlap of two 100-gons", best, 0.020);
  // The lens of two circles of radius 10 at distance √73 = 8.544: 2r²·acos(d/2r) − (d/2)·√(4r² − d²).
  const double d = std::sqrt(73.0);
  const double lens = 2 * 100 * std::acos(d / 20) - d / 2 * std::sqrt(400 - d * d);
  std::printf("  (area %.2f, lens of the circles %.2f)\n", area, lens);
  return 0;
}

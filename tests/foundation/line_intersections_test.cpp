// Lines, segments, rays and circles of the geometry unit; every expected value is worked by
// hand from the slope form y = m·x + b, the circle equation and the lens formula.
#include "foundation/line_intersections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SlopeIntersections, LinesSegmentsAndRaysByTable) {
  struct Case {
    const char* what;
    int kind;  // 0 lines, 1 rounded segments, 2 ray against segment
    double p[8];
    int result;
    double x, y;
  };
  const Case cases[] = {
      // m1 = 0.5, b1 = 0; m2 = −1, b2 = 3: X = 3 / 1.5 = 2, Y = 1.
      {"crossing lines", 0, {0, 0, 4, 2, 0, 3, 3, 0}, 0, 2, 1},
      {"first vertical", 0, {0, 0, 0, 5, -1, 1, 1, 1}, 0, 0, 1},
      {"two verticals", 0, {0, 0, 0, 5, 1, 0, 1, 5}, 1, 0, 0},
      {"slopes 1 and 1.000005 are parallel", 0, {0, 0, 1, 1, 0, 1, 1, 2.000005}, 1, 0, 0},
      {"meeting point beyond the first segment", 1, {0, 0, 1, 0, 2, -1, 2, 1}, 0, 2, 0},
      // 0.000004 rounds to 0 at five decimals.
      {"touching to five decimals", 1, {0, 0, 2, 0, 1, 0.000004, 1, 2}, 1, 1, 0},
      {"ray ahead", 2, {0, 0, 1, 0, 50, -1, 50, 1}, 1, 50, 0},
      {"segment behind the ray", 2, {0, 0, 1, 0, -5, -1, -5, 1}, 0, -5, 0},
  };
  for (const Case& c : cases) {
    double x = 99, y = 99;
    const double* p = c.p;
    const int r = c.kind == 0   ? Intersect_Lines_Slope(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &x, &y)
                  : c.kind == 1 ? Intersect_Segments_Rounded(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &x, &y)
                                : Intersect_Ray_Segment(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &x, &y);
    EXPECT_EQ(r, c.result) << c.what;
    EXPECT_NEAR(x, c.x, 1e-9) << c.what;
    EXPECT_NEAR(y, c.y, 1e-9) << c.what;
  }
}

TEST(SlopeIntersections, UnboundedLineAgainstSegment) {
  const double lx[2] = {0, 1}, ly[2] = {0, 0};
  struct Case {
    double sx[2], sy[2];
    int result;
    double x, y;
  };
  const Case cases[] = {
      {{5, 5}, {-1, 1}, 1, 5, 0},
      {{5, 6}, {1, 1}, 0, 0, 0},   // parallel, off the line
      {{5, 6}, {0, 0}, 2, 0, 0},   // parallel, on the line
      {{5, 5}, {1, 2}, 0, 5, 0},   // the point is written, the segment misses
  };
  for (const Case& c : cases) {
    double x = 99, y = 99;
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, c.sx, c.sy), c.result) << c.sx[0] << " " << c.sy[0];
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
  }
}

TEST(CircleCrossings, LineSegmentAndRay) {
  double ox[2], oy[2];
  const double lx[2] = {-2, 2}, ly[2] = {0, 0};
  ASSERT_EQ(Intersect_Circle_Line(0, 0, 1, lx, ly, ox, oy), 2);
  EXPECT_NEAR(ox[0], -1, 1e-12);
  EXPECT_NEAR(ox[1], 1, 1e-12);
  const double rx[2] = {2, -2};
  ASSERT_EQ(Intersect_Circle_Line(0, 0, 1, rx, ly, ox, oy), 2);
  EXPECT_NEAR(ox[0], 1, 1e-12);  // in the direction of the line
  const double ty[2] = {1, 1};
  ASSERT_EQ(Intersect_Circle_Line(0, 0, 1, lx, ty, ox, oy), 1);
  EXPECT_NEAR(ox[0], 0, 1e-12);
  EXPECT_NEAR(oy[1], 1, 1e-12);
  const double far_y[2] = {3, 3};
  EXPECT_EQ(Intersect_Circle_Line(0, 0, 1, lx, far_y, ox, oy), 0);

  const double sx[2] = {0, 2}, sy[2] = {0, 0};
  ASSERT_EQ(Intersect_Circle_Segment(0, 0, 1, sx, sy, 0, ox, oy), 1);
  EXPECT_NEAR(ox[0], 1, 1e-12);
  const double dx[2] = {-1, 1};
  EXPECT_EQ(Intersect_Circle_Segment(0, 0, 1, dx, sy, 0, ox, oy), 0);  // crossings on both ends
  EXPECT_EQ(Intersect_Circle_Segment_Incl(0, 0, 1, dx, sy, ox, oy), 2);
  // The ray from the centre towards +x meets the circle once, at (1, 0).
  const double ray_x[2] = {0, 0.5}, ray_y[2] = {0, 0};
  ASSERT_EQ(Intersect_Circle_Ray(0, 0, 1, ray_x, ray_y, ox, oy), 1);
  EXPECT_NEAR(ox[0], 1, 1e-9);
}

// Lens of two circles: A = r1²·acos((d² + r1² − r2²)/(2·d·r1)) + r2²·acos((d² + r2² − r1²)/(2·d·r2))
// − ½·√((−d + r1 + r2)(d + r1 − r2)(d − r1 + r2)(d + r1 + r2)).
double Lens(double r1, double r2, double d) {
  return r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
         r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) -
         0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
}

TEST(CircleOverlap, LensContainmentAndApart) {
  struct Case {
    const char* what;
    double r1, r2, d;
    int result;
    double area, depth, chord;
  };
  const Case cases[] = {
      // s = 2.5, Heron √(2.5·0.5·1.5·0.5) = 0.968246, chord = 2·0.968246 = √3.75.
      {"lens 2, 1, 2", 2, 1, 2, 1, 1.403066, 1, std::sqrt(3.75)},
      {"equal circles at d = 1", 1, 1, 1, 1, 2 * M_PI / 3 - std::sqrt(3) / 2, 1, std::sqrt(3)},
      {"concentric-near inner circle", 1, 3, 0.5, 1, M_PI, 2, 2},
      // Inner circle off the outer centre by more than its radius: still wholly inside.
      {"off-centre inner circle", 1, 3, 1.5, 1, M_PI, 2, 2},
      {"inner touching from inside", 3, 1, 2, 1, M_PI, 2, 2},
      {"apart", 1, 1, 3, 0, 0, 0, 0},
      {"no radius", 0, 1, 0.5, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    double area = -1, depth = -1, chord = -1;
    EXPECT_EQ(Calc_Circle_Overlap(c.r1, c.r2, c.d, &area, &depth, &chord), c.result) << c.what;
    EXPECT_NEAR(area, c.area, 1e-6) << c.what;
    EXPECT_NEAR(depth, c.depth, 1e-9) << c.what;
    EXPECT_NEAR(chord, c.chord, 1e-6) << c.what;
    EXPECT_DOUBLE_EQ(Calc_Circle_Overlap_Area(c.r1, c.r2, c.d), area) << c.what;
  }
  EXPECT_NEAR(Calc_Circle_Overlap_Area(2, 1, 2), Lens(2, 1, 2), 1e-9);
  EXPECT_NEAR(Calc_Circle_Overlap_Area(1, 1, 1), Lens(1, 1, 1), 1e-9);
}

TEST(ParallelSegmentsAndCirclePosition, CommonRangesAndClasses) {
  double xs = 0, ys = 0, xe = 0, ye = 0;
  EXPECT_EQ(Overlap_Parallel_Segments(0, 0, 4, 0, 2, 0, 6, 0, &xs, &ys, &xe, &ye), 1);
  EXPECT_EQ(xs, 2);
  EXPECT_EQ(xe, 4);
  EXPECT_EQ(Overlap_Parallel_Segments(0, 0, 4, 0, 2, 1, 6, 1, &xs, &ys, &xe, &ye), 0);
  EXPECT_EQ(Overlap_Parallel_Segments(0, 0, 2, 2, 1, 1, 3, 3, &xs, &ys, &xe, &ye), 1);
  EXPECT_EQ(xs, 1);
  EXPECT_EQ(ys, 1);
  EXPECT_EQ(xe, 2);
  EXPECT_EQ(ye, 2);
  EXPECT_EQ(Overlap_Parallel_Segments(0, 0, 1, 0, 0, 0, 0, 1, &xs, &ys, &xe, &ye), 0);

  EXPECT_EQ(Classify_Point_Circle(1.000001, 0, 1, 0, 0), 2);
  EXPECT_EQ(Classify_Point_Circle(0.5, 0, 1, 0, 0), 1);
  EXPECT_EQ(Classify_Point_Circle(2, 0, 1, 0, 0), 0);
}

}  // namespace

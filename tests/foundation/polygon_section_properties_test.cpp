// Polygon section properties and orientation. The moments of the unit square are the
// integrals ∫x dA = 1/2, ∫x² dA = 1/3, ∫xy dA = 1/4 worked out directly.
#include "foundation/polygon_orientation.h"
#include "foundation/polygon_section_properties.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SectionProperties, UnitSquareInBothOrientations) {
  const double xs[] = {0, 1, 1, 0}, ys[] = {0, 0, 1, 1};
  const double cw_x[] = {0, 0, 1, 1}, cw_y[] = {0, 1, 1, 0};
  double cx = 0, cy = 0;
  Calc_Polygon_Centroid(4, xs, ys, &cx, &cy);
  EXPECT_DOUBLE_EQ(cx, 0.5);
  EXPECT_DOUBLE_EQ(cy, 0.5);
  EXPECT_DOUBLE_EQ(Calc_Polygon_Area(4, xs, ys), 1);
  EXPECT_DOUBLE_EQ(Calc_Polygon_Perimeter(4, xs, ys), 4);
  EXPECT_DOUBLE_EQ(Calc_Polygon_Integral_X(4, xs, ys), 0.5);
  EXPECT_DOUBLE_EQ(Calc_Polygon_Integral_Y(4, xs, ys), 0.5);
  EXPECT_DOUBLE_EQ(Calc_Polygon_Integral_XX(4, xs, ys), 1.0 / 3);
  EXPECT_DOUBLE_EQ(Calc_Polygon_Integral_YY(4, xs, ys), 1.0 / 3);
  EXPECT_DOUBLE_EQ(Calc_Polygon_Integral_XY(4, xs, ys), 0.25);

  const Point_Pair p = Calc_Polygon_Centroid_Pair(nullptr, 4, cw_x, cw_y);
  EXPECT_DOUBLE_EQ(p.x, 0.5);
  EXPECT_DOUBLE_EQ(p.y, 0.5);
  EXPECT_DOUBLE_EQ(Calc_Polygon_Area(4, cw_x, cw_y), 1);
  EXPECT_DOUBLE_EQ(Calc_Polygon_Integral_X(4, cw_x, cw_y), -0.5);
  EXPECT_DOUBLE_EQ(Calc_Polygon_Integral_XX(4, cw_x, cw_y), -1.0 / 3);
  EXPECT_DOUBLE_EQ(Calc_Polygon_Integral_XY(4, cw_x, cw_y), -0.25);
}

TEST(SectionProperties, EquivalentRectangle) {
  // A 2 × 4 rectangle keeps its sides: Ixx = 2·4³/12 > Iyy = 4·2³/12, angle 0.
  double xs[] = {1, 3, 3, 1}, ys[] = {1, 1, 5, 5};
  double b = 0, h = 0, a = 9;
  EXPECT_EQ(Calc_Polygon_Equivalent_Rectangle(4, xs, ys, &b, &h, &a), 0);
  EXPECT_NEAR(b, 2, 1e-12);
  EXPECT_NEAR(h, 4, 1e-12);
  EXPECT_NEAR(a, 0, 1e-12);
  EXPECT_NEAR(xs[0], -1, 1e-12);  // moved to the centroid (2, 3)
  EXPECT_NEAR(ys[0], -2, 1e-12);

  // A square has Ixx = Iyy and Ixy = 0: the principal angle is 0, not undefined.
  double sx[] = {0, 2, 2, 0}, sy[] = {0, 0, 2, 2};
  EXPECT_EQ(Calc_Polygon_Equivalent_Rectangle(4, sx, sy, &b, &h, &a), 0);
  EXPECT_EQ(a, 0);
  EXPECT_NEAR(b, 2, 1e-12);
  EXPECT_NEAR(h, 2, 1e-12);

  // The square turned by 45° (a diamond) also has equal moments about both axes.
  double dx[] = {1, 0, -1, 0}, dy[] = {0, 1, 0, -1};
  EXPECT_EQ(Calc_Polygon_Equivalent_Rectangle(4, dx, dy, &b, &h, &a), 0);
  EXPECT_FALSE(std::isnan(a));
  EXPECT_NEAR(b * h, 2, 1e-12);
  EXPECT_NEAR(b, std::sqrt(2.0), 1e-12);

  // No area: zeros, and the points are not moved.
  double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};
  EXPECT_EQ(Calc_Polygon_Equivalent_Rectangle(3, lx, ly, &b, &h, &a), 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(lx[2], 2);
}

TEST(SectionProperties, EmptyPolygonCentroidIsNaN) {
  double cx = 0, cy = 0;
  EXPECT_EQ(Calc_Polygon_Centroid(0, nullptr, nullptr, &cx, &cy), 0);
  EXPECT_TRUE(std::isnan(cx));
  EXPECT_TRUE(std::isnan(cy));
  EXPECT_EQ(Calc_Polygon_Area(0, nullptr, nullptr), 0);
}

TEST(Orientation, ReversesOnlyWhenAsked) {
  double xs[] = {0, 1, 1, 0}, ys[] = {0, 0, 1, 1};
  EXPECT_EQ(Orient_Polygon(4, xs, ys, 1), 0);
  EXPECT_EQ(xs[1], 1);
  EXPECT_EQ(Orient_Polygon_CW(4, xs, ys), 1);
  const double ex[] = {0, 1, 1, 0}, ey[] = {1, 1, 0, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(xs[i], ex[i]);
    EXPECT_EQ(ys[i], ey[i]);
  }
  EXPECT_EQ(Orient_Polygon_CCW(4, xs, ys), 1);
  EXPECT_EQ(ys[0], 0);
  double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};  // collinear: never reversed
  EXPECT_EQ(Orient_Polygon(3, lx, ly, 0), 0);
  EXPECT_EQ(Orient_Polygon(3, lx, ly, 1), 0);
  EXPECT_EQ(lx[0], 0);
}

}  // namespace

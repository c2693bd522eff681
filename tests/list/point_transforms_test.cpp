// Point transforms and rounding helpers of the picture writers.
#include "list/point_transforms.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "list/picture_records.h"

namespace {

TEST(PointTransforms, TurnIntoAFrameAndBack) {
  double xs[] = {1, 3}, ys[] = {0, 2};
  Transform_Point_Arrays(xs, ys, 1, 0, 0, M_PI / 2, 1);
  EXPECT_NEAR(xs[0], 0, 1e-15);
  EXPECT_NEAR(ys[0], -1, 1e-15);
  Inverse_Transform_Point_Arrays(xs, ys, 1, 0, 0, M_PI / 2, 1);
  EXPECT_NEAR(xs[0], 1, 1e-15);
  EXPECT_NEAR(ys[0], 0, 1e-15);
  // (3, 2) in a frame at (1, 1) without turn, factor 2: (4, 2).
  Transform_Point_Arrays(xs + 1, ys + 1, 1, 1, 1, 0, 2);
  EXPECT_DOUBLE_EQ(xs[1], 4);
  EXPECT_DOUBLE_EQ(ys[1], 2);
  Inverse_Transform_Point_Arrays(xs + 1, ys + 1, 1, 1, 1, 0, 2);
  EXPECT_DOUBLE_EQ(xs[1], 3);
  EXPECT_DOUBLE_EQ(ys[1], 2);
}

// A picture's points are turned by the sine and cosine of its rotation worked out once; each
// point comes out bit for bit as turned alone, also when the rotation changes between points
// and where only the sign of a zero tells +0 from -0 (the list writes "-0.000000").
TEST(PointTransforms, PictureRotationTurnsEachPointAsTurnedAlone) {
  const double angles[] = {0.0, -0.0, 0.0, 0.3, 0.3, -1.2, -0.0, 2 * M_PI, 0.0};
  const double points[][2] = {{-0.0, 1.0}, {1.0, -0.0}, {2.5, -3.75}, {-0.0, -0.0}};
  for (const double angle : angles)
    for (const auto& point : points) {
      Picture_State.rotation = angle;
      double x = point[0], y = point[1], ex = point[0], ey = point[1];
      Rotate_Picture_Point(&x, &y);
      Transform_Point_Arrays(&ex, &ey, 1, 0, 0, angle, 1);
      EXPECT_EQ(std::signbit(x), std::signbit(ex)) << angle;
      EXPECT_EQ(x, ex) << angle;
      EXPECT_EQ(std::signbit(y), std::signbit(ey)) << angle;
      EXPECT_EQ(y, ey) << angle;
    }
  Picture_State.rotation = 0;
}

TEST(PointTransforms, PixelsRoundHalfAwayFromZero) {
  double xs[] = {-2.5, 2.5, 1e300}, ys[] = {2.4999, -2.4999, -1e300};
  int ix[3], iy[3];
  Transform_Points_To_Pixels(xs, ys, 3, 0, 0, 0, 1, ix, iy);
  EXPECT_EQ(ix[0], -3);
  EXPECT_EQ(ix[1], 3);
  EXPECT_EQ(iy[0], 2);
  EXPECT_EQ(iy[1], -2);
  EXPECT_EQ(ix[2], INT_MAX);  // out of range: clamped, not undefined
  EXPECT_EQ(iy[2], INT_MIN);
}

TEST(PointTransforms, MirrorGivesCounterClockwiseCopy) {
  const double xs[] = {0, 1, 1, 0}, ys[] = {0, 0, 1, 1};
  double ox[4], oy[4];
  // Mirrored about y = 10/2 the order becomes clockwise, so it is reversed.
  EXPECT_EQ(Mirror_Polygon_Y(4, xs, ys, 10, ox, oy), 1);
  const double ex[] = {0, 1, 1, 0}, ey[] = {9, 9, 10, 10};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ox[i], ex[i]);
    EXPECT_EQ(oy[i], ey[i]);
  }
}

TEST(PointTransforms, LineAngle) {
  EXPECT_NEAR(Calc_Line_Angle(0, 0, -1, -1), 5 * M_PI / 4, 1e-12);
  EXPECT_NEAR(Calc_Line_Angle(0, 0, 0, -2), 3 * M_PI / 2, 1e-12);
  EXPECT_NEAR(Calc_Line_Angle(0, 0, 1, -1), -M_PI / 4, 1e-12);
  EXPECT_NEAR(Calc_Line_Angle(0, 0, 0, 2), M_PI / 2, 1e-12);
}

TEST(PointTransforms, ExtremeIndexFirstWins) {
  const double v[] = {2, 5, 5, 1, 1};
  EXPECT_EQ(Find_Extreme_Index(3, v, 1), 1);
  EXPECT_EQ(Find_Extreme_Index(5, v, 0), 3);
  EXPECT_EQ(Find_Extreme_Index(1, v, 1), 0);
}

TEST(PointTransforms, Rounding) {
  struct Case { double x; int n; double expected; };
  const Case cases[] = {
      // Ties go up, also below zero. The double nearest 2.345 is 2.34500000000000019…, above
      // the tie, so it goes up; the one nearest 1.005 is 1.00499999999999989…, below it.
      {1.25, 1, 1.3}, {-2.5, 0, -2}, {2.345, 2, 2.35}, {1.005, 2, 1.0},
      {1234.5678, 2, 1234.57}, {0.123456789012345678, 15, 0.123456789012346},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Round_To_Decimals(c.x, c.n), c.expected) << c.x;
  EXPECT_EQ(Round_To_Decimals(1e300, 20), 1e300);  // too long for the text route: unchanged

  EXPECT_EQ(Round_To_Pixel(0.4444), 0);
  EXPECT_EQ(Round_To_Pixel(0.4445), 1);
  EXPECT_EQ(Round_To_Pixel(0.45), 1);
  EXPECT_EQ(Round_To_Pixel(0), 0);
  EXPECT_EQ(Round_To_Pixel(-1.5), -2);

  EXPECT_EQ(Snap_Unit_Value(0.0009), 0);
  EXPECT_EQ(Snap_Unit_Value(0.9995), 1);
  EXPECT_EQ(Snap_Unit_Value(-1.0004), -1);
  EXPECT_EQ(Snap_Unit_Value(0.5), 0.5);
}

TEST(PointTransforms, QsortComparisons) {
  double v[] = {2, 7, 1};
  std::qsort(v, 3, sizeof(double), Compare_Values_Descending);
  EXPECT_EQ(v[0], 7);
  EXPECT_EQ(v[2], 1);
  std::qsort(v, 3, sizeof(double), Compare_Values_Ascending);
  EXPECT_EQ(v[0], 1);
  double pairs[] = {0, 5, 1, 9, 2, 3};  // (x, y) records sorted by y
  std::qsort(pairs, 3, 2 * sizeof(double), Compare_Second_Descending);
  EXPECT_EQ(pairs[0], 1);
  EXPECT_EQ(pairs[4], 2);
  std::qsort(pairs, 3, 2 * sizeof(double), Compare_Second_Ascending);
  EXPECT_EQ(pairs[0], 2);
}

}  // namespace

// Drawing scale, interpolation and numeric routines; expected values worked by hand.
#include "foundation/numeric_routines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(InterpolateOnSegment, InsideBeyondAndDegenerateSegments) {
  struct Case { double x1, y1, x2, y2, x, y; int flag; };
  const Case cases[] = {
      {0, 0, 10, 100, 5, 50, 1},
      {0, 0, 10, 100, 12, 120, 0},
      {0, 0, 10, 100, 10.00001, 100.0001, 1},  // inside the slack 0.0001·|y|
      {10, 100, 0, 0, 5, 50, 1},               // either order of the ends
      {3, 1, 3, 5, 3, 3, 1},                   // vertical, x on it: the mean
      {3, 1, 3, 5, 4, 0, 0},                   // vertical, x beside it
      {3, 1, 3, 1, 3.5, 1.5, 0},               // a single point, x beside it
  };
  for (const auto& c : cases) {
    double y = -7;
    EXPECT_EQ(Interpolate_On_Segment(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.flag) << c.x;
    EXPECT_NEAR(y, c.y, 1e-9) << c.x;
    double y2 = -7;
    EXPECT_EQ(Interpolate_On_Segment_2(c.x1, c.y1, c.x2, c.y2, c.x, &y2), c.flag);
    EXPECT_EQ(y, y2);
  }
}

TEST(InterpolateBetweenSegments, BothDirectionsAndFailure) {
  // Curve at s = 0: y = x on [0, 10]; at s = 10: y = 2x on [0, 10].
  double x = 4, y = 0;
  EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 0, 20, 5, &y, &x, 1), 1);
  EXPECT_DOUBLE_EQ(y, 6);  // halfway between 4 and 8
  // Mode 2: at y = 6 the curves give x = 6 and x = 3; halfway 4.5.
  y = 6;
  x = -1;
  EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 0, 20, 5, &y, &x, 2), 1);
  EXPECT_DOUBLE_EQ(x, 4.5);
  // Out of range on a segment: 0 and nothing written.
  x = 40;
  y = -3;
  EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 0, 20, 5, &y, &x, 1), 0);
  EXPECT_EQ(y, -3);
}

TEST(NumericRoutines, RoundToRaster) {
  struct Case { double v, raster, expected; };
  const Case cases[] = {{1.44, 1, 1}, {1.45, 1, 2}, {-1.45, 1, -2}, {8, 5, 10},
                        {7, 5, 5},    {2.3, 0, 2},  {0, 5, 0},      {-7, 5, -5}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(Round_To_Raster(c.v, c.raster), c.expected) << c.v << " " << c.raster;
}

TEST(NumericRoutines, DrawingScaleFromTheFixedSeries) {
  struct Case { double w, h, W, H; int exact; double expected; };
  const Case cases[] = {
      {250, 100, 100, 100, 0, 0.4},          // N = 250 is a multiple of 5
      {37, 0, 100, 100, 0, 2.5},             // N = 37 becomes 40
      {5.5, 0, 100, 100, 0, 10},             // N = 6 becomes 10
      {5.5, 0, 100, 100, 1, 100.0 / 6},      // exact
      {31, 0, 100, 100, 0, 100.0 / 35},      // above 30: next multiple of 5
      {12, 0, 100, 100, 0, 100.0 / 15},
      {0.5, 0.5, 100, 100, 0, 100},          // N = 1
      {500, 37, 0.5, 100, 0, 2.5},           // an available width of 0.999 or less is left out
      {100, 100, 0.5, 0.5, 1, 100},          // nothing usable: full size, no division by zero
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Calc_Drawing_Scale(c.w, c.h, c.W, c.H, c.exact), c.expected, 1e-12) << c.w;
}

TEST(NumericRoutines, QuadraticRoots) {
  double x1 = 9, x2 = 9;
  EXPECT_EQ(Solve_Quadratic(-3, 2, &x1, &x2), 0);
  EXPECT_DOUBLE_EQ(x1, 2);
  EXPECT_DOUBLE_EQ(x2, 1);
  EXPECT_EQ(Solve_Quadratic(0, 1, &x1, &x2), 1);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(x2, 0);
  EXPECT_EQ(Solve_Quadratic(-2, 1, &x1, &x2), 0);  // double root 1
  EXPECT_DOUBLE_EQ(x1, 1);
  EXPECT_DOUBLE_EQ(x2, 1);
}

TEST(NumericRoutines, Simpson) {
  const double parabola[] = {0, 0.25, 1, 2.25, 4};  // x² at steps of 0.5 on [0, 2]
  EXPECT_DOUBLE_EQ(Integrate_Simpson(0, 2, 5, parabola), 8.0 / 3);
  const double squares[] = {0, 1, 4, 9};  // an even count: the last sample is not used, h = 1
  EXPECT_DOUBLE_EQ(Integrate_Simpson(0, 2, 4, squares), 8.0 / 3);
  EXPECT_DOUBLE_EQ(Integrate_Simpson(5, 9, 1, squares + 2), 4);
  EXPECT_DOUBLE_EQ(Integrate_Simpson(5, 9, 2, squares + 2), 6.5);
  EXPECT_EQ(Integrate_Simpson(1, 1, 5, parabola), 0);
  EXPECT_EQ(Integrate_Simpson(0, 2, 0, parabola), 0);
  EXPECT_EQ(Integrate_Simpson(0, 2, -3, parabola), 0);
}

TEST(NumericRoutines, SignPowersDistanceSwap) {
  EXPECT_EQ(Calc_Sign_Tol(5e-7), 0);
  EXPECT_EQ(Calc_Sign_Tol(-2e-6), -1);
  EXPECT_EQ(Calc_Sign_Tol(3), 1);
  EXPECT_EQ(Calc_Square(-3), 9);
  EXPECT_EQ(Calc_Cube(-3), -27);
  EXPECT_DOUBLE_EQ(Calc_Distance(1, 1, 4, 5), 5);
  EXPECT_EQ(Calc_Distance(2, 2, 2, 2), 0);
  double a = 1, b = 2;
  Swap_Two_Doubles(&a, &b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

}  // namespace

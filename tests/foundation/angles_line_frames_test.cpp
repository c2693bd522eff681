// Direction angles and line frames; expected values from plane trigonometry.
#include "foundation/angles_line_frames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Angles, DirectionAngle) {
  struct Case { double x2, y2, expected; };
  // Angles run counterclockwise from the x axis, from 0 up to 2π. The third point lies a millionth
  // short of π but must give π itself, and two equal points give 3π/2.
  const Case cases[] = {{1, 1, M_PI / 4},  {0, -1, 3 * M_PI / 2}, {-1, 0.000001, M_PI},
                        {0, 0, 3 * M_PI / 2}, {1, -1, 7 * M_PI / 4}, {0, 3, M_PI / 2},
                        {2, 0, 0}};
  for (const auto& c : cases)
    EXPECT_NEAR(Calc_Direction_Angle(0, 0, c.x2, c.y2), c.expected, 1e-12) << c.x2 << "," << c.y2;
}

TEST(Angles, VectorAngleAndMidAngles) {
  // Only the directions count, not where the segments lie: (1, 0) against (0, 4) is a right angle.
  EXPECT_NEAR(Calc_Vector_Angle(0, 0, 1, 0, 5, 5, 5, 9), M_PI / 2, 1e-12);
  EXPECT_NEAR(Calc_Vector_Angle(0, 0, 1, 0, 3, 3, 1, 3), M_PI, 1e-12);
  // For parallel vectors a cosine rounded to just above 1 would make acos return NaN.
  EXPECT_NEAR(Calc_Vector_Angle(0, 0, 2, 2, 0, 0, 5, 5), 0, 1e-7);  // not NaN
  struct Case { double a, b, mid; };
  // −1e12° lies 80° past a whole turn.
  const Case cases[] = {{30, 90, 60}, {10, 350, 0}, {-30, 30, 0}, {0, 180, 90}, {-1e12, 90, 85}};
  for (const auto& c : cases) EXPECT_NEAR(Calc_Mid_Angle_Deg(c.a, c.b), c.mid, 1e-3) << c.a;
  EXPECT_NEAR(Calc_Mid_Angle_Rad(M_PI / 6, M_PI / 2), M_PI / 3, 1e-12);
}

TEST(Angles, NormalizeAngle) {
  // Only negative angles are raised by whole turns; 7 stays although it exceeds 2π.
  EXPECT_NEAR(Normalize_Angle_Rad(-0.1), 2 * M_PI - 0.1, 1e-12);
  EXPECT_EQ(Normalize_Angle_Rad(-0.00001), -0.00001);  // rounds to 0 at 4 decimals
  EXPECT_EQ(Normalize_Angle_Rad(7), 7);
  // At this size adding 2π changes nothing, so a loop that adds single turns would never end.
  const double far = Normalize_Angle_Rad(-1e300);  // ends, and not below zero
  EXPECT_GE(far, 0);
}

TEST(LineFrame, PointsAlongAndBeyondALine) {
  double x = 0, y = 0;
  // The line has length 5. The flag picks the end to measure from: 10 from the start gives (6, 8),
  // 10 beyond the end gives (9, 12).
  Calc_Point_Along_Line(0, 0, 3, 4, 10, 0, &x, &y);
  EXPECT_NEAR(x, 6, 1e-12);
  EXPECT_NEAR(y, 8, 1e-12);
  Calc_Point_Along_Line(0, 0, 3, 4, 10, 1, &x, &y);
  EXPECT_NEAR(x, 9, 1e-12);
  EXPECT_NEAR(y, 12, 1e-12);
  // −1 lands 4 from the start, one short of the end; 6 lands 6 from the start, one past it.
  EXPECT_EQ(Calc_Line_Extension_Point(0, 0, 3, 4, -1, &x, &y), 0);
  EXPECT_NEAR(x, 2.4, 1e-12);
  EXPECT_NEAR(y, 3.2, 1e-12);
  EXPECT_EQ(Calc_Line_Extension_Point(0, 0, 3, 4, 6, &x, &y), 1);
  EXPECT_NEAR(x, 3.6, 1e-12);
  EXPECT_NEAR(y, 4.8, 1e-12);
}

TEST(LineFrame, ShiftProjectDistanceExtent) {
  double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
  // A positive distance shifts to the left of the segment's direction: up for one running right,
  // towards negative x for one running up.
  Shift_Segment_Parallel(&x1, &y1, &x2, &y2, 2);
  EXPECT_NEAR(x1, 0, 1e-12);
  EXPECT_NEAR(y1, 2, 1e-12);
  EXPECT_NEAR(x2, 10, 1e-12);
  EXPECT_NEAR(y2, 2, 1e-12);
  x1 = 0, y1 = 0, x2 = 0, y2 = 10;
  Shift_Segment_Parallel(&x1, &y1, &x2, &y2, 2);
  EXPECT_NEAR(x1, -2, 1e-12);
  EXPECT_NEAR(y1, 0, 1e-12);
  EXPECT_NEAR(x2, -2, 1e-12);
  EXPECT_NEAR(y2, 10, 1e-12);

  double xs[] = {0, 3, 3}, ys[] = {0, 0, 4};
  EXPECT_NEAR(Calc_Extent_In_Direction(3, xs, ys, 0), 3, 1e-12);
  EXPECT_NEAR(Calc_Extent_In_Direction(3, xs, ys, M_PI / 2), 4, 1e-12);
  // Without points the extent is a huge number, not 0, so callers must check the count first.
  EXPECT_EQ(Calc_Extent_In_Direction(0, xs, ys, 0), 2e100);

  // Feet on the diagonal y = x: (3, 0) -> (1.5, 1.5), (3, 4) -> (3.5, 3.5).
  Project_Points_Onto_Line(3, xs, ys, 0, 0, 1, 1);
  // The feet have replaced the points in both arrays.
  EXPECT_NEAR(xs[1], 1.5, 1e-12);
  EXPECT_NEAR(ys[1], 1.5, 1e-12);
  EXPECT_NEAR(xs[2], 3.5, 1e-12);
  EXPECT_NEAR(ys[2], 3.5, 1e-12);

  EXPECT_NEAR(Calc_Point_Line_Distance(0, 5, -1, 0, 1, 0), 5, 1e-12);
  EXPECT_NEAR(Calc_Point_Line_Distance(3, 0, 0, 0, 1, 1), 3 / std::sqrt(2.0), 1e-12);
  EXPECT_EQ(Reflect_Value(1, 4), 7);
}

TEST(LineFrame, PointOnLine) {
  // The line has y = 2 at x = 4; with 3 as the last argument a deviation of 0.0004 passes and 0.01
  // does not.
  EXPECT_EQ(Test_Point_On_Line(0, 0, 2, 1, 4, 2.0004, 3), 1);
  EXPECT_EQ(Test_Point_On_Line(0, 0, 2, 1, 4, 2.01, 3), 0);
  EXPECT_EQ(Test_Point_On_Line(1, 0, 1, 5, 1, 3, 3), 0);  // a vertical line never matches
  EXPECT_EQ(Test_Point_On_Line(1, 2, 1, 2, 7, 2, 3), 1);  // a single point compares y
}

}  // namespace

// Point, segment and circle tests; worked values are plane geometry done by hand.
#include "foundation/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double Sq_X[] = {0, 1, 1, 0};
const double Sq_Y[] = {0, 0, 1, 1};
const double Sq_Cw_X[] = {0, 0, 1, 1};
const double Sq_Cw_Y[] = {0, 1, 1, 0};

TEST(PointInPolygon, UnitSquareInsideBoundaryAndBesideInBothOrientations) {
  struct Case { double x, y; int expected; };
  const Case cases[] = {
      {0.5, 0.5, 1},    // inside
      {1.5, 0.5, 0},    // outside
      {0.5, 0.005, 1},  // within 0.01 of the horizontal edge y = 0
      {1.005, 0.5, 0},  // beside a vertical edge only the cross-product band counts
      {0, 0, 1},        // a vertex
      {0.5, 1.0, 1},    // on the top edge
      {-0.5, 0.5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Test_Point_In_Polygon(4, Sq_X, Sq_Y, c.x, c.y), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(Test_Point_In_Polygon(4, Sq_Cw_X, Sq_Cw_Y, c.x, c.y), c.expected)
        << "clockwise " << c.x << "," << c.y;
  }
}

TEST(PointInPolygon, ToleranceVariantAndEmptyPolygon) {
  EXPECT_EQ(Test_Point_In_Polygon_Tol(4, Sq_X, Sq_Y, 0, 0.5, 0), 1);
  EXPECT_EQ(Test_Point_In_Polygon_Tol(4, Sq_X, Sq_Y, 0, 0.5, -0.5), 0);
  EXPECT_EQ(Test_Point_In_Polygon(0, Sq_X, Sq_Y, 0.5, 0.5), 0);
  EXPECT_EQ(Test_Point_In_Polygon(0, nullptr, nullptr, 0.5, 0.5), 0);
}

TEST(PointInPolygon, RayThroughAVertexCountsOnce) {
  // A diamond: the ray from (0.5, 0) towards smaller x runs through the vertex (−1, 0).
  const double xs[] = {-1, 0, 1, 0};
  const double ys[] = {0, -1, 0, 1};
  EXPECT_EQ(Test_Point_In_Polygon(4, xs, ys, 0.5, 0), 1);
  EXPECT_EQ(Test_Point_In_Polygon(4, xs, ys, 2, 0), 0);
}

TEST(LinesAndSegments, Collinearity) {
  EXPECT_EQ(Test_Collinear(0, 0, 2, 2, 5, 5, 0.01), 1);
  EXPECT_EQ(Test_Collinear(0, 0, 2, 2, 5, 5.1, 0.01), 0);
  EXPECT_EQ(Test_Collinear(0, 0, 2, 0, 7, 0.001, 0.01), 1);  // horizontal line
  EXPECT_EQ(Test_Collinear(0, 0, 0, 2, 0.001, -3, 0.01), 1);  // vertical line
  EXPECT_EQ(Test_Collinear(1, 1, 1, 1, 1, 1, 0.01), 0);       // coincident P1 and P2
}

TEST(LinesAndSegments, PointInsideSegmentExcludesTheEnds) {
  EXPECT_EQ(Test_Point_Inside_Segment(0, 0, 10, 0, 5, 0, 0.01), 1);
  EXPECT_EQ(Test_Point_Inside_Segment(0, 0, 10, 0, 0.005, 0, 0.01), 0);
  EXPECT_EQ(Test_Point_Inside_Segment(0, 0, 10, 0, 9.995, 0, 0.01), 0);
  EXPECT_EQ(Test_Point_Inside_Segment(0, 0, 10, 10, 4, 4, 0.01), 1);
  EXPECT_EQ(Test_Point_Inside_Segment(0, 0, 10, 10, 4, 5, 0.01), 0);
  EXPECT_EQ(Test_Point_Inside_Segment(0, 0, 0, 10, 0, 3, 0.01), 1);
}

TEST(LinesAndSegments, IntersectLines) {
  double x = 9, y = 9;
  EXPECT_EQ(Intersect_Lines(0, 0, 2, 2, 0, 2, 2, 0, &x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 1);
  EXPECT_EQ(Intersect_Lines(0, 0, 1, 0, 0, 1, 1, 1, &x, &y), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST(LinesAndSegments, IntersectSegments) {
  double x = 9, y = 9;
  EXPECT_EQ(Intersect_Segments(0, 0, 1, 0, 2, -1, 2, 1, &x, &y), -1);  // meet at (2, 0)
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(Intersect_Segments(0, 0, 2, 0, 1, -1, 1, 1, &x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 0);
  // The crossing lies at the parameter 1.0000005 of the first segment: still inside;
  // at 1.000002 it is outside.
  EXPECT_EQ(Intersect_Segments(0, 0, 2, 0, 2.000001, -1, 2.000001, 1, &x, &y), 0);
  EXPECT_NEAR(x, 2.000001, 1e-12);
  EXPECT_EQ(Intersect_Segments(0, 0, 2, 0, 2.000004, -1, 2.000004, 1, &x, &y), -1);
  EXPECT_EQ(Intersect_Segments(0, 0, 1, 1, 2, 2, 3, 3, &x, &y), 1);  // parallel
}

TEST(LinesAndSegments, SegmentsCrossIncludesEndsButNotStarts) {
  EXPECT_EQ(Test_Segments_Intersect(0, 0, 2, 2, 0, 4, 4, 0), 1);
  EXPECT_EQ(Test_Segments_Intersect(2, 2, 4, 4, 0, 4, 4, 0), 0);
  EXPECT_EQ(Test_Segments_Intersect(0, 0, 1, 0, 1, -1, 1, 1), 0);
  EXPECT_EQ(Test_Segments_Intersect(0, 0, 2, 2, 0, 2, 2, 0), 1);
}

TEST(LinesAndSegments, PointSegmentDistance) {
  EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance(0, 0, 1, 0, 0.5, 1), 1);
  EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance(0, 0, 1, 0, 2, 0), 1);
  EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance(0, 0, 1, 0, 0.0005, 1),
                   std::sqrt(0.0005 * 0.0005 + 1));
  EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance(3, 4, 3, 4, 0, 0), 5);  // a point segment
}

TEST(Circles, Intersections) {
  struct Case {
    double x1, y1, r1, x2, y2, r2;
    int which, result;
    double x, y;
  };
  const double s3 = std::sqrt(3.0);
  const Case cases[] = {
      {0, 0, 2, 2, 0, 2, 0, 0, 1, -s3},  // right of the direction 1 -> 2
      {0, 0, 2, 2, 0, 2, 1, 0, 1, s3},   // left
      {0, 0, 1, 2, 0, 1, 0, 0, 1, 0},    // touching
      {0, 0, 1, 2, 0, 1, 1, 0, 1, 0},
      {0, 0, 1, 10, 0, 1, 0, 1, 5, 0},   // apart: half the centre offset stays
      {0, 0, 1, 0, 0, 2, 0, 1, 0, 0},    // concentric
      {0, 0, 5, 1, 0, 1, 0, 1, 0.5, 0},  // one inside the other
  };
  for (const auto& c : cases) {
    double x = 99, y = 99;
    EXPECT_EQ(Intersect_Circles(c.x1, c.y1, c.r1, c.x2, c.y2, c.r2, c.which, &x, &y), c.result);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
  EXPECT_EQ(Intersect_Circles(0, 0, 2, 2, 0, 2, 0, nullptr, nullptr), 0);
}

}  // namespace

// Polyline crossing sets, point in polygon by a far ray, boundary and area overlap, clipping,
// self-intersections and the polygon builders; expected points worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/polygon_inclusion.h"
#include "foundation/polygon_reshaping.h"
#include "foundation/polyline_intersections.h"
#include "foundation/tools_allocation.h"

namespace {

const double Square4_X[] = {0, 4, 4, 0};
const double Square4_Y[] = {0, 0, 4, 4};
const double Square2_X[] = {0, 2, 2, 0};
const double Square2_Y[] = {0, 0, 2, 2};

struct Alloc_Result {
  double* x = nullptr;
  double* y = nullptr;
  ~Alloc_Result() {
    Free_And_Clear(&x);
    Free_And_Clear(&y);
  }
};

TEST(PolylineCrossings, CircleLineAndSegmentInBothForms) {
  const double px[] = {-2, 2, 2}, py[] = {0, 0, 3};
  Alloc_Result a;
  ASSERT_EQ(Intersect_Circle_Polyline_Alloc(3, px, py, 0, 0, 0, 1, &a.x, &a.y), 2);
  EXPECT_NEAR(a.x[0], -1, 1e-12);
  EXPECT_NEAR(a.x[1], 1, 1e-12);
  double cx[11], cy[11];
  EXPECT_EQ(Intersect_Circle_Polyline(3, px, py, 0, 0, 0, 1, cx, cy), 2);
  EXPECT_EQ(Intersect_Circle_Polyline_Alloc(1, px, py, 0, 0, 0, 1, &a.x, &a.y), 0);
  EXPECT_EQ(a.x, nullptr);
  EXPECT_EQ(a.y, nullptr);

  // The line y = x meets the square (2,0)-(4,2) only in its corner (2, 2), found by two edges.
  const double sqx[] = {2, 4, 4, 2}, sqy[] = {0, 0, 2, 2};
  const double lx[2] = {0, 1}, ly[2] = {0, 1};
  Alloc_Result l;
  ASSERT_EQ(Intersect_Line_Polyline_Alloc(4, sqx, sqy, 1, lx, ly, &l.x, &l.y), 1);
  EXPECT_NEAR(l.x[0], 2, 1e-12);
  EXPECT_EQ(Intersect_Line_Polyline(4, sqx, sqy, 1, lx, ly, cx, cy), 1);

  Alloc_Result s;
  ASSERT_EQ(Intersect_Segment_Polyline_Alloc(4, Square2_X, Square2_Y, 1, -1, 1, 5, 1, &s.x, &s.y), 2);
  EXPECT_NEAR(s.x[0], 2, 1e-12);
  EXPECT_NEAR(s.x[1], 0, 1e-12);
  // Through vertex (0, 0): once in the allocating form, twice in the caller-array form.
  EXPECT_EQ(Intersect_Segment_Polyline_Alloc(4, Square2_X, Square2_Y, 1, -1, -1, 1, 1, &s.x, &s.y), 1);
  EXPECT_EQ(Intersect_Segment_Polyline(4, Square2_X, Square2_Y, 1, -1, -1, 1, 1, cx, cy), 2);
}

TEST(PolylineCrossings, CallerArraysAreNeverWrittenPastTheirSize) {
  // A zigzag that the horizontal y = 0.5 crosses once per edge: 14 edges, 14 crossings.
  std::vector<double> zx, zy;
  for (int i = 0; i < 15; ++i) {
    zx.push_back(i);
    zy.push_back(i % 2);
  }
  const int n = static_cast<int>(zx.size());
  constexpr double Guard = 1234.5;
  double ox[12], oy[12];
  for (double& v : ox) v = Guard;
  for (double& v : oy) v = Guard;
  EXPECT_EQ(Intersect_Segment_Polyline(n, zx.data(), zy.data(), 0, -1, 0.5, 20, 0.5, ox, oy), 10);
  EXPECT_EQ(ox[10], Guard);
  const double lx[2] = {0, 1}, ly[2] = {0.5, 0.5};
  EXPECT_EQ(Intersect_Line_Polyline(n, zx.data(), zy.data(), 0, lx, ly, ox, oy), 10);
  EXPECT_EQ(ox[10], Guard);
  // From the centre of the unit circle out (one crossing), then back and forth across it (two
  // crossings an edge): after six edges 11 points, the most the caller's arrays hold.
  const double wx[] = {0, 2, -2, 2, -2, 2, -2, 2, -2, 2};
  const double wy[] = {0, 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
  EXPECT_EQ(Intersect_Circle_Polyline(10, wx, wy, 0, 0, 0, 1, ox, oy), 11);
  EXPECT_EQ(ox[11], Guard);
  Alloc_Result c;
  EXPECT_EQ(Intersect_Circle_Polyline_Alloc(10, wx, wy, 0, 0, 0, 1, &c.x, &c.y), 17);
  Alloc_Result a;
  EXPECT_EQ(Intersect_Segment_Polyline_Alloc(n, zx.data(), zy.data(), 0, -1, 0.5, 20, 0.5, &a.x, &a.y), 14);
  Alloc_Result b;
  const double segx[] = {-1, 20}, segy[] = {0.5, 0.5};
  EXPECT_EQ(Intersect_Polylines_Alloc(2, segx, segy, 0, n, zx.data(), zy.data(), 0, &b.x, &b.y), 14);
}

TEST(PointInPolygonRay, SquareCases) {
  struct Case {
    double x, y;
    int code;
  };
  // Far point (8, 8); (2, 2) first runs through the corner (4, 4) and is counted with (8, 16).
  const Case cases[] = {{2, 1, 1}, {5, 1, 0}, {4, 2, 2}, {0, 0, 2}, {2, 2, 1}, {-1, 2, 0}, {2, 4, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(Test_Point_In_Polygon_Ray(4, Square4_X, Square4_Y, c.x, c.y), c.code) << c.x << "," << c.y;
  EXPECT_EQ(Test_Point_In_Polygon_Ray(0, Square4_X, Square4_Y, 1, 1), 0);
}

// Even-odd rule with a horizontal ray to the right, for points that lie on no edge.
int Even_Odd(int n, const double* xs, const double* ys, double px, double py) {
  int inside = 0;
  for (int i = 0, j = n - 1; i < n; j = i++)
    if ((ys[i] > py) != (ys[j] > py) && px < xs[j] + (py - ys[j]) * (xs[i] - xs[j]) / (ys[i] - ys[j]))
      inside ^= 1;
  return inside;
}

TEST(PointInPolygonRay, AgreesWithTheEvenOddRuleOnAStar) {
  // A star of 200 vertices about (150, 150), radii 100 and 80 in turn.
  std::vector<double> xs(200), ys(200);
  for (int i = 0; i < 200; ++i) {
    const double a = 2 * M_PI * i / 200, r = i % 2 ? 80 : 100;
    xs[i] = 150 + r * std::cos(a);
    ys[i] = 150 + r * std::sin(a);
  }
  int mismatches = 0, inside = 0;
  for (int k = 0; k < 4000; ++k) {
    const double px = 40 + (k % 63) * 3.51 + 0.0137 * (k % 11), py = 40 + (k / 63) * 3.47 + 0.0071 * (k % 13);
    const int code = Test_Point_In_Polygon_Ray(200, xs.data(), ys.data(), px, py);
    inside += code != 0;
    mismatches += (code != 0) != (Even_Odd(200, xs.data(), ys.data(), px, py) != 0);
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(inside, 1000);
}

TEST(PointInPolygonRay, VerticalRayThroughAVertexEnds) {
  // Far point (8, 8); the point (8, 1) lies below it, so the ray is vertical and runs through
  // the vertex (8, 4) of this polygon: the count must end and find the point outside.
  const double xs[] = {0, 4, 8, 4}, ys[] = {0, 0, 4, 4};
  EXPECT_EQ(Test_Point_In_Polygon_Ray(4, xs, ys, 8, 1), 0);
  // A point inside the same parallelogram, with the vertical ray through (8, 4) from (8, 3.9)?
  // (8, 3.9) lies outside (right of the edge (4,0)-(8,4) at y 3.9 the edge is at x 7.9).
  EXPECT_EQ(Test_Point_In_Polygon_Ray(4, xs, ys, 8, 3.9), 0);
  EXPECT_EQ(Test_Point_In_Polygon_Ray(4, xs, ys, 8, 4), 2);  // the vertex itself
}

TEST(PolygonOverlap, BoundaryLengthAndRasterArea) {
  const double bx[] = {2, 6, 6, 2}, by[] = {-1, -1, 5, 5};
  // Bottom 2…4 (2), the right edge (4) and top 2…4 (2).
  EXPECT_NEAR(Calc_Boundary_Length_Inside(4, Square4_X, Square4_Y, 4, bx, by), 8, 1e-12);
  const double big_x[] = {-1, 3, 3, -1}, big_y[] = {-1, -1, 3, 3};
  EXPECT_NEAR(Calc_Boundary_Length_Inside(4, Square2_X, Square2_Y, 4, big_x, big_y), 8, 1e-12);
  const double sx[] = {1, 3, 3, 1}, sy[] = {1, 1, 3, 3};
  EXPECT_NEAR(Calc_Boundary_Length_Inside(4, sx, sy, 4, Square2_X, Square2_Y), 2, 1e-12);

  const double ux[] = {0, 1, 1, 0}, uy[] = {0, 0, 1, 1};
  const double vx[] = {0.5, 1.5, 1.5, 0.5};
  double area = 0, w = 0, h = 0;
  ASSERT_EQ(Calc_Overlap_Area_Raster(4, ux, uy, 4, vx, uy, &area, &w, &h), 1);
  EXPECT_NEAR(area, 0.5, 0.011);  // 150 × 100 cells of 0.01 × 0.01
  const double far_x[] = {5, 6, 6, 5};
  EXPECT_EQ(Calc_Overlap_Area(4, ux, uy, 4, far_x, uy), 0);
  const double dot[] = {1, 1, 1};
  EXPECT_EQ(Calc_Overlap_Area_Raster(3, dot, dot, 3, dot, dot, &area, &w, &h), 0);
  EXPECT_EQ(area, 0);
  EXPECT_EQ(w, -2e100);
}

TEST(PolygonClipping, LeftOfADirectedLine) {
  Alloc_Result r;
  int count = 0;
  const double tx[] = {0, 4, 0}, ty[] = {0, 0, 4};
  const double lx[2] = {0, 4}, ly[2] = {1, 1};
  ASSERT_EQ(Clip_Polygon_Left_Of_Line(3, tx, ty, lx, ly, &count, &r.x, &r.y), 1);
  ASSERT_EQ(count, 3);
  const double ex[] = {3, 0, 0}, ey[] = {1, 4, 1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(r.x[i], ex[i], 1e-12);
    EXPECT_NEAR(r.y[i], ey[i], 1e-12);
  }
  const double vx[2] = {1, 1}, vy[2] = {-5, 5};
  ASSERT_EQ(Clip_Polygon_Left_Of_Line(4, Square2_X, Square2_Y, vx, vy, &count, &r.x, &r.y), 1);
  ASSERT_EQ(count, 4);
  const double kx[] = {0, 1, 1, 0}, ky[] = {0, 0, 2, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(r.x[i], kx[i], 1e-12);
    EXPECT_NEAR(r.y[i], ky[i], 1e-12);
  }
  const double wx[2] = {5, 5};
  EXPECT_EQ(Clip_Polygon_Left_Of_Line(4, Square2_X, Square2_Y, wx, vy, &count, &r.x, &r.y), 0);
  EXPECT_EQ(count, 4);
}

TEST(SelfIntersections, SquareBowTieAndPentagram) {
  EXPECT_EQ(Count_Self_Intersections(4, Square2_X, Square2_Y, 1), 0);
  const double bx[] = {0, 2, 2, 0}, by[] = {0, 2, 0, 2};
  EXPECT_EQ(Count_Self_Intersections(4, bx, by, 1), 1);
  EXPECT_EQ(Count_Self_Intersections(4, bx, by, 0), 1);
  // The pentagram: every second vertex of a regular pentagon; each edge crosses the two
  // edges that do not touch it, 5 crossings in all.
  double px[5], py[5];
  for (int i = 0; i < 5; ++i) {
    const double a = M_PI / 2 + 2 * M_PI * (2 * i % 5) / 5;
    px[i] = std::cos(a);
    py[i] = std::sin(a);
  }
  EXPECT_EQ(Count_Self_Intersections(5, px, py, 1), 5);
  EXPECT_EQ(Count_Self_Intersections(2, px, py, 1), 0);
}

TEST(PolygonBuilders, EqualAreaRectangleAndBoundingBox) {
  double xs[6], ys[6];
  Make_Equal_Area_Polygon(1, 0, 0, 6, xs, ys);
  // R = √((π/3)/sin 60°) = √(1.047198/0.866025) = 1.099636; area 3·R²·sin 60° = π.
  EXPECT_NEAR(xs[0], 1.099636, 1e-6);
  EXPECT_NEAR(ys[0], 0, 1e-12);
  double area = 0;
  for (int i = 0; i < 6; ++i) area += xs[i] * ys[(i + 1) % 6] - ys[i] * xs[(i + 1) % 6];
  EXPECT_NEAR(area / 2, M_PI, 1e-12);
  double q[2] = {7, 7};
  Make_Equal_Area_Polygon(1, 0, 0, 2, q, q);  // no polygon of two vertices
  EXPECT_EQ(q[0], 7);

  Make_Rectangle_Polygon(4, 2, 0, 0, xs, ys);
  const double rx[] = {-2, 2, 2, -2}, ry[] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(xs[i], rx[i]);
    EXPECT_EQ(ys[i], ry[i]);
  }
  double a, b, c, d;
  Calc_Bounding_Box(0, xs, ys, &a, &b, &c, &d);
  EXPECT_EQ(a, 1e100);
  EXPECT_EQ(d, -1e100);
  Calc_Bounding_Box(4, xs, ys, &a, &b, &c, &d);
  EXPECT_EQ(a, -2);
  EXPECT_EQ(d, 1);
}

TEST(PolygonReshaping, ScaleExpandAndOffsets) {
  double xs[4] = {0, 2, 2, 0}, ys[4] = {0, 0, 2, 2};
  Scale_Polygon_About_Centroid(4, xs, ys, 2);
  EXPECT_EQ(xs[0], -1);
  EXPECT_EQ(ys[2], 3);

  double ex[4] = {0, 2, 2, 0}, ey[4] = {0, 0, 2, 2};
  Expand_Polygon_About_Centroid(4, ex, ey, 1, 0.5);
  EXPECT_EQ(ex[0], -1);
  EXPECT_EQ(ey[0], -0.5);
  EXPECT_EQ(ex[2], 3);
  EXPECT_EQ(ey[2], 2.5);
  double tx[3] = {0, 2, 1}, ty[3] = {0, 0, 3};  // centroid (1, 1): the apex keeps its x
  Expand_Polygon_About_Centroid(3, tx, ty, 0.25, 0.5);
  EXPECT_EQ(tx[2], 1);
  EXPECT_EQ(ty[2], 3.5);

  double ox[4] = {0, 2, 2, 0}, oy[4] = {0, 0, 2, 2};
  Offset_Polygon_Outward(4, ox, oy, 0.5);
  const double s = 0.5 / std::sqrt(2.0);
  EXPECT_NEAR(ox[0], -s, 1e-12);
  EXPECT_NEAR(oy[0], -s, 1e-12);
  EXPECT_NEAR(ox[2], 2 + s, 1e-12);
  EXPECT_NEAR(oy[2], 2 + s, 1e-12);

  // Open polyline, d 2: the edges move to their left, the corner to (8, 2).
  double px[3] = {0, 10, 10}, py[3] = {0, 0, 10};
  Offset_Polyline(px, py, -3, 2);
  const double wx[] = {0, 8, 8}, wy[] = {2, 2, 10};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(px[i], wx[i], 1e-9);
    EXPECT_NEAR(py[i], wy[i], 1e-9);
  }
  // Closed counter-clockwise triangle, d 1: every vertex moves inwards.
  double cx[3] = {0, 10, 10}, cy[3] = {0, 0, 10};
  Offset_Polyline(cx, cy, 3, 1);
  EXPECT_NEAR(cx[1], 9, 1e-9);
  EXPECT_NEAR(cy[1], 1, 1e-9);
  EXPECT_NEAR(cx[0], 1 + std::sqrt(2.0), 1e-9);  // on y = 1 and on y = x − √2
  EXPECT_NEAR(cy[0], 1, 1e-9);
  double nx[3] = {0, 10, 10}, ny[3] = {0, 0, 10};
  Offset_Polyline(nx, ny, 100, 1);
  Offset_Polyline(nx, ny, 1, 1);
  EXPECT_EQ(nx[1], 10);
  EXPECT_EQ(ny[1], 0);
}

TEST(PolygonFilters, RightTurnsAndRepeatedPoints) {
  double xs[5] = {0, 4, 4, 2, 0}, ys[5] = {0, 0, 4, 2, 4};
  ASSERT_EQ(Drop_Right_Turn_Vertices(5, xs, ys), 4);
  EXPECT_EQ(xs[3], 0);
  EXPECT_EQ(ys[3], 4);
  double cw_x[4] = {0, 0, 1, 1}, cw_y[4] = {0, 1, 1, 0};
  EXPECT_EQ(Drop_Right_Turn_Vertices(4, cw_x, cw_y), 0);

  double rx[5] = {0, 0, 1, 1, 0}, ry[5] = {0, 0, 0, 1, 0};
  ASSERT_EQ(Drop_Repeated_Points(5, rx, ry), 3);
  EXPECT_EQ(rx[0], 0);
  EXPECT_EQ(rx[1], 1);
  EXPECT_EQ(ry[2], 1);
  EXPECT_EQ(Drop_Repeated_Points(0, rx, ry), 0);
}

}  // namespace

namespace {

bool All_Finite(int n, const double* xs, const double* ys) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return false;
  return true;
}

TEST(GeometryBadInput, DegeneratePolygonsGiveFiniteResultsOrNothing) {
  // Three points on one line (no area, no centroid) and a polygon of one repeated point.
  double lx[3] = {0, 1, 2}, ly[3] = {0, 1, 2};
  Scale_Polygon_About_Centroid(3, lx, ly, 2);
  EXPECT_TRUE(All_Finite(3, lx, ly));
  Expand_Polygon_About_Centroid(3, lx, ly, 1, 1);
  EXPECT_TRUE(All_Finite(3, lx, ly));
  Offset_Polygon_Outward(3, lx, ly, 0.5);
  EXPECT_TRUE(All_Finite(3, lx, ly));
  double px[4] = {5, 5, 5, 5}, py[4] = {5, 5, 5, 5};
  EXPECT_EQ(Test_Point_In_Polygon_Ray(4, px, py, 1, 1), 0);
  EXPECT_EQ(Test_Point_In_Polygon_Ray(4, px, py, 5, 5), 2);
  Offset_Polyline(px, py, 4, 1);  // zero-length edges move by (d, 0)
  EXPECT_TRUE(All_Finite(4, px, py));
  EXPECT_EQ(Count_Self_Intersections(0, px, py, 1), 0);
  EXPECT_EQ(Count_Self_Intersections(-3, px, py, 0), 0);
  EXPECT_EQ(Drop_Right_Turn_Vertices(-1, px, py), 0);
  EXPECT_EQ(Calc_Boundary_Length_Inside(0, px, py, 4, px, py), 0);
  EXPECT_TRUE(std::isfinite(Calc_Boundary_Length_Inside(4, Square4_X, Square4_Y, 4, px, py)));

  Alloc_Result r;
  int count = 7;
  EXPECT_EQ(Clip_Polygon_Left_Of_Line(0, px, py, Square4_X, Square4_Y, &count, &r.x, &r.y), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(Intersect_Polylines_Alloc(-2, px, py, 1, 4, Square4_X, Square4_Y, 1, &r.x, &r.y), 0);
  EXPECT_EQ(r.x, nullptr);
  EXPECT_EQ(Intersect_Line_Polyline_Alloc(0, px, py, 1, Square4_X, Square4_Y, &r.x, &r.y), 0);
  double area = -1, w = 0, h = 0;
  EXPECT_EQ(Calc_Overlap_Area_Raster(0, px, py, 4, Square4_X, Square4_Y, &area, &w, &h), 0);
  EXPECT_EQ(area, 0);
  double xs[1] = {3}, ys[1] = {4};
  Make_Equal_Area_Polygon(1, 0, 0, 0, xs, ys);
  Make_Equal_Area_Polygon(1, 0, 0, -4, xs, ys);
  EXPECT_EQ(xs[0], 3);
}

}  // namespace

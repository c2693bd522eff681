// Polygon area, centroid, perimeter, vertex offset and the common region of two polygons;
// expected values worked by hand on squares.
#include "foundation/polygon_area.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PolygonArea, SquareInBothOrientationsAndDegenerateCases) {
  const double xs[] = {0, 2, 2, 0}, ys[] = {0, 0, 2, 2};
  const double cw_x[] = {0, 0, 2, 2}, cw_y[] = {0, 2, 2, 0};
  // The loop runs over the x arrays only, and the address of the chosen one selects the matching y
  // array. Both vertex orders must give the same positive area.
  for (const auto* p : {&xs, &cw_x}) {
    const double* px = *p;
    const double* py = px == xs ? ys : cw_y;
    double cx = 0, cy = 0, a = 0, l = 0;
    Calc_Polygon_Area_Centroid(4, px, py, &cx, &cy, &a, &l);
    EXPECT_DOUBLE_EQ(a, 4);
    EXPECT_DOUBLE_EQ(cx, 1);
    EXPECT_DOUBLE_EQ(cy, 1);
    EXPECT_DOUBLE_EQ(l, 8);
  }
  // A triangle (0,0), (3,0), (0,3): area 4.5, centroid (1, 1), perimeter 6 + 3√2.
  const double tx[] = {0, 3, 0}, ty[] = {0, 0, 3};
  double cx, cy, a, l;
  Calc_Polygon_Area_Centroid(3, tx, ty, &cx, &cy, &a, &l);
  EXPECT_DOUBLE_EQ(a, 4.5);
  EXPECT_DOUBLE_EQ(cx, 1);
  EXPECT_DOUBLE_EQ(cy, 1);
  EXPECT_DOUBLE_EQ(l, 6 + 3 * std::sqrt(2.0));

  // Points on one line enclose no area, so a centroid formula would divide by zero; zeros are
  // expected instead. The null last argument shows that the perimeter is optional.
  const double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};
  Calc_Polygon_Area_Centroid(3, lx, ly, &cx, &cy, &a, nullptr);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(cy, 0);
  // The sevens make sure that the zeros checked below were written by the call for an empty
  // polygon and are not left over.
  cx = cy = a = l = 7;
  Calc_Polygon_Area_Centroid(0, lx, ly, &cx, &cy, &a, &l);
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(cy, 0);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(l, 0);
}

TEST(OffsetPolygon, CornersMoveAlongTheirBisectors) {
  double xs[] = {0, 1, 1, 0}, ys[] = {0, 0, 1, 1};
  EXPECT_EQ(Offset_Polygon(4, xs, ys, 0.1), 0);
  // The distance is measured along the bisector of the corner, not across the edges: a move of 0.1
  // on a 45° diagonal changes each coordinate by 0.1 / √2 ≈ 0.0707.
  const double m = 0.1 / std::sqrt(2.0);
  EXPECT_NEAR(xs[1], 1 + m, 1e-12);
  EXPECT_NEAR(ys[1], -m, 1e-12);
  EXPECT_NEAR(xs[0], -m, 1e-12);
  EXPECT_NEAR(ys[3], 1 + m, 1e-12);

  double sx[] = {0, 1, 1, 0}, sy[] = {0, 0, 1, 1};  // shrink, clockwise input alike
  double cw_x[] = {0, 0, 1, 1}, cw_y[] = {0, 1, 1, 0};
  EXPECT_EQ(Offset_Polygon(4, sx, sy, -0.1), 0);
  // The sign of the distance decides between outwards and inwards, not the vertex order. Vertex 3
  // of the clockwise square is the corner (1, 0), the same as vertex 1 of the other one.
  EXPECT_EQ(Offset_Polygon(4, cw_x, cw_y, -0.1), 0);
  EXPECT_NEAR(sx[1], 1 - m, 1e-12);
  EXPECT_NEAR(sy[1], m, 1e-12);
  EXPECT_NEAR(cw_x[3], 1 - m, 1e-12);
  EXPECT_NEAR(cw_y[3], m, 1e-12);
}

TEST(OffsetPolygon, DuplicatesDegenerateAndTooMany) {
  // The corner (1, 0) appears twice, and the zero-length edge between the copies has no direction.
  // Both copies must land on the same point, moved as a single corner would be.
  double xs[] = {0, 1, 1, 1, 0}, ys[] = {0, 0, 0, 1, 1};
  EXPECT_EQ(Offset_Polygon(5, xs, ys, 0.1), 0);
  EXPECT_EQ(xs[1], xs[2]);
  EXPECT_EQ(ys[1], ys[2]);
  EXPECT_NEAR(xs[1], 1 + 0.1 / std::sqrt(2.0), 1e-12);

  double lx[] = {0, 1, 2, 3}, ly[] = {0, 0, 0, 0};
  // With all points on one line the result is 1 and the coordinates stay as they were.
  EXPECT_EQ(Offset_Polygon(4, lx, ly, 0.1), 1);
  EXPECT_EQ(lx[1], 1);
  EXPECT_EQ(ly[1], 0);

  double bx[51], by[51];
  for (int i = 0; i < 51; ++i) {
    bx[i] = std::cos(i * 2 * M_PI / 51);
    by[i] = std::sin(i * 2 * M_PI / 51);
  }
  const double first_x = bx[0];
  // With 51 vertices the result is 0 as for a successful offset, yet the points do not move, so a
  // caller cannot tell the two apart by the result.
  EXPECT_EQ(Offset_Polygon(51, bx, by, 0.1), 0);
  EXPECT_EQ(bx[0], first_x);
}

// Output of one Combine call. The count starts at -1 so that an empty result, 0, differs from a
// count that was never written.
struct Region {
  double xs[40]{};
  double ys[40]{};
  int count = -1;
};

// Returns the output by value to keep each check short; maxout must stay within the 40 places of
// Region.
Region Combine(const double* xa, const double* ya, int na, const double* xb, const double* yb,
               int nb, int maxout) {
  Region r;
  Combine_Polygons(xa, ya, na, xb, yb, nb, r.xs, r.ys, &r.count, maxout);
  return r;
}

TEST(CombinePolygons, OverlappingSquares) {
  const double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};
  const double bx[] = {1, 3, 3, 1}, by[] = {1, 1, 3, 3};
  Region r = Combine(ax, ay, 4, bx, by, 4, 20);
  ASSERT_EQ(r.count, 4);
  // Clockwise from the first vertex of A's clockwise copy that lies in B.
  const double ex[] = {2, 2, 1, 1}, ey[] = {2, 1, 1, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(r.xs[i], ex[i], 1e-12) << i;
    EXPECT_NEAR(r.ys[i], ey[i], 1e-12) << i;
  }
  // A limit of 1 cuts the output after its first vertex, and the count reports what was stored,
  // not the full four.
  r = Combine(ax, ay, 4, bx, by, 4, 1);
  EXPECT_EQ(r.count, 1);
  EXPECT_EQ(r.xs[0], 2);
  EXPECT_EQ(r.ys[0], 2);
}

TEST(CombinePolygons, InsideDisjointAndCrossingBars) {
  const double ax[] = {0, 4, 4, 0}, ay[] = {0, 0, 4, 4};
  const double ix[] = {1, 2, 2, 1}, iy[] = {1, 1, 2, 2};
  Region r = Combine(ax, ay, 4, ix, iy, 4, 20);
  ASSERT_EQ(r.count, 4);
  const double ex[] = {1, 2, 2, 1}, ey[] = {2, 2, 1, 1};  // the inner square, clockwise
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(r.xs[i], ex[i]);
    EXPECT_EQ(r.ys[i], ey[i]);
  }
  r = Combine(ix, iy, 4, ax, ay, 4, 20);  // the same with the roles exchanged
  EXPECT_EQ(r.count, 4);

  const double dx[] = {10, 11, 11, 10}, dy[] = {0, 0, 1, 1};
  // These squares are apart in x, 0 to 4 against 10 to 11.
  EXPECT_EQ(Combine(ax, ay, 4, dx, dy, 4, 20).count, 0);

  const double hx[] = {0, 6, 6, 0}, hy[] = {2, 2, 3, 3};  // plus sign: no vertex inside
  const double vx[] = {2, 3, 3, 2}, vy[] = {0, 0, 6, 6};
  // The bars do share the square from (2, 2) to (3, 3), but neither has a vertex inside the other,
  // and the count is 0. A zero therefore does not prove that two polygons are apart.
  EXPECT_EQ(Combine(hx, hy, 4, vx, vy, 4, 20).count, 0);
  EXPECT_EQ(Combine(hx, hy, 0, vx, vy, 4, 20).count, 0);
}

}  // namespace

// How far a line reaches into a label box, worked by hand on the unit square: the depth is the
// least overlap along the square's sides and the line's normal, and the test whether it lies
// above a depth tells the same as the depth itself.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "list/picture_text_metrics.h"

namespace {

using Points = std::vector<Picture_Point_Rec>;

const Points Square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

struct Case {
  Points line;
  double depth;  // by hand
};

// A vertical line through x = 0.5: 0.5 to the nearer side (along y it overlaps by 1). A diagonal
// line from (2, 0) to (3, 1): apart by 1 along x (by 1/sqrt(2) - sqrt(2) across the line). A
// level line at y = 0.25 across the square: 0.25 to the nearer side.
const Case Cases[] = {
    {{{0.5, -1}, {0.5, 2}}, 0.5},
    {{{2, 0}, {3, 1}}, -1.0},
    {{{-1, 0.25}, {2, 0.25}}, 0.25},
};

TEST(Picture_Box_Depth, ReachesAsWorkedByHandAndTellsWhetherAboveAlike) {
  for (const Case& c : Cases) {
    EXPECT_NEAR(Picture_Box_Depth(c.line, Square), c.depth, 1e-12);
    for (double below : {c.depth - 0.1, c.depth - 1e-9})
      EXPECT_TRUE(Picture_Box_Depth_Above(c.line.data(), 2, Square.data(), 4, below)) << below;
    for (double above : {c.depth + 1e-9, c.depth + 0.1})
      EXPECT_FALSE(Picture_Box_Depth_Above(c.line.data(), 2, Square.data(), 4, above)) << above;
    EXPECT_FALSE(Picture_Box_Depth_Above(Square.data(), 4, c.line.data(), 2, c.depth + 1e-9));
  }
}

}  // namespace

namespace {

// A regular octagon of radius 1 about (5, 5) with a level top edge (a bolt's outline), the unit
// square wound the other way, and an L whose notch lies inside its hull.
Points Octagon() {
  Points out;
  for (int k = 0; k < 8; ++k) out.push_back({5 + std::cos((k + 0.5) * M_PI / 4), 5 + std::sin((k + 0.5) * M_PI / 4)});
  return out;
}
const Points Square_Turned = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
const Points Ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

struct Crossing {
  Points line;
  const Points* set;
  double depth;  // by hand; NAN where only the agreement is asked
};

// Lines through a set, near its edges inside and out, along an edge, through a corner, ending
// just inside, a point inside, and far out where the numbers leave paper sizes. Where a line runs
// through the set, the test whether the depth lies at or below 0 may be told without the axes; it
// must tell what the depth itself tells.
TEST(Picture_Box_Depth, TellsOfALineThroughASetWhatItsDepthTells) {
  const Points oct = Octagon();
  const double inside = std::cos(M_PI / 8);  // the octagon's inner radius
  const Crossing cases[] = {
      {{{0.5, -1}, {0.5, 2}}, &Square, 0.5},
      {{{0.5, -1}, {0.5, 2}}, &Square_Turned, 0.5},
      {{{-1, 1 - 2e-6}, {2, 1 - 2e-6}}, &Square, 2e-6},
      {{{-1, 1 - 1e-10}, {2, 1 - 1e-10}}, &Square, 1e-10},
      {{{-1, 1}, {2, 1}}, &Square, 0},
      {{{-1, 1 + 1e-7}, {2, 1 + 1e-7}}, &Square, -1e-7},
      {{{-1, 1.02}, {2, 1.02}}, &Square, -0.02},
      {{{-1, -1}, {2, 2}}, &Square, NAN},
      {{{-1, 0.5}, {2e-6, 0.5}}, &Square, 2e-6},
      {{{-1, 0.5}, {-1e-7, 0.5}}, &Square, -1e-7},
      {{{0.3, 0.3}, {0.3, 0.3}}, &Square, NAN},
      {{{1.5, 1.5}, {1.5, 3}}, &Ell, NAN},
      {{{0.5, 1.5}, {1.5, 0.5}}, &Ell, NAN},
      {{{3, 5}, {7, 5}}, &oct, NAN},
      {{{3, 5 + inside - 2e-6}, {7, 5 + inside - 2e-6}}, &oct, 2e-6},
      {{{3, 5 + inside + 0.02}, {7, 5 + inside + 0.02}}, &oct, -0.02},
      {{{5, 5}, {5, 9}}, &oct, NAN},
      {{{-1e5, 0.5}, {1e5, 0.5}}, &Square, 0.5},
  };
  for (const Crossing& c : cases) {
    const Points& set = *c.set;
    const double depth = Picture_Box_Depth(c.line, set);
    if (!std::isnan(c.depth)) {
      EXPECT_NEAR(depth, c.depth, 1e-9) << c.line[0].x << " " << c.line[0].y;
    }
    for (double test : {0.0, -1e-12, -1e-8, -0.01, -0.03, -1.0, 0.1}) {
      EXPECT_EQ(Picture_Box_Depth_Above(c.line.data(), 2, set.data(), set.size(), test), depth > test)
          << c.line[0].x << " " << c.line[0].y << " " << test;
      EXPECT_EQ(Picture_Box_Depth_Above(set.data(), set.size(), c.line.data(), 2, test), depth > test)
          << c.line[0].x << " " << c.line[0].y << " " << test;
    }
  }
}

}  // namespace

namespace {

// Lines in the unit square, the margin 0.04: a vertical line runs 0.05 inside the left side but
// not 0.03; a level one from outside ends 0.1 or 0.03 past the left side; a point inside; a line
// beside the square. Where a line runs inside, it reaches into the square with each corner moved
// 0.04 - 1e-6 towards the centre (each side then moves in by that over sqrt(2)).
TEST(Picture_Line_Runs_Inside, TellsALineInsideByTheMarginAndItReachesIntoTheSetWithCornersMovedLess) {
  struct Inside {
    Points line;
    bool inside;  // by hand
  };
  const Inside cases[] = {
      {{{0.5, -1}, {0.5, 2}}, true},      {{{0.05, -1}, {0.05, 2}}, true},   {{{0.03, -1}, {0.03, 2}}, false},
      {{{-1, 0.5}, {0.1, 0.5}}, true},    {{{-1, 0.5}, {0.03, 0.5}}, false}, {{{0.5, 0.5}, {0.5, 0.5}}, true},
      {{{1.5, -1}, {1.5, 2}}, false},     {{{-1, 0.05}, {2, 0.05}}, true},
  };
  constexpr double Margin = 0.04;
  const double in = (Margin - 1e-6) / std::sqrt(2.0);
  const Points moved = {{in, in}, {1 - in, in}, {1 - in, 1 - in}, {in, 1 - in}};
  for (const Inside& c : cases) {
    EXPECT_EQ(Picture_Line_Runs_Inside(c.line.data(), Square.data(), 4, Margin), c.inside) << c.line[0].x;
    EXPECT_EQ(Picture_Line_Runs_Inside(c.line.data(), Square_Turned.data(), 4, Margin), c.inside) << c.line[0].x;
    if (c.inside) {
      EXPECT_GT(Picture_Box_Depth(c.line, moved), 0.0) << c.line[0].x;
    }
  }
  // A margin below 1e-6 proves nothing.
  EXPECT_FALSE(Picture_Line_Runs_Inside(cases[0].line.data(), Square.data(), 4, 1e-7));
}

}  // namespace

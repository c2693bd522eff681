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

// Nodes and lines of the parametrised shapes: positions from the dimensions, one thickness per
// line, and every node's use count equal to the lines that end at it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "profiles/line_section_fixture.h"
#include "profiles/shape_sections.h"

namespace {

void Expect_Use_Counts(const Line_Section_Rec* s, const char* what) {
  std::vector<int> ends(s->node_count, 0);
  for (int i = 0; i < s->line_count; ++i) {
    ++ends[s->lines[i]->node_a];
    ++ends[s->lines[i]->node_b];
    EXPECT_EQ(s->lines[i]->t_a, s->lines[i]->t_b) << what;
  }
  for (int i = 0; i < s->node_count; ++i) EXPECT_EQ(s->nodes[i]->use_count, ends[i]) << what << " node " << i;
}

}  // namespace

TEST(Shape_Sections, CountsOfEveryShape) {
  struct Case {
    const char* what;
    Line_Section_Rec* s;
    int nodes, lines;
  };
  const Case cases[] = {
      {"flat", New_Flat_Section(100, 10), 2, 1},
      {"angle", New_Angle_Section(100, 80, 8, 10), 3, 2},
      {"tee", New_Tee_Section(100, 100, 11, 6), 4, 3},
      {"channel", New_Channel_Section(200, 75, 11.5, 8.5), 4, 3},
      {"Z", New_Z_Section(200, 150, 10, 8), 4, 3},
      {"unequal I", New_Unequal_I_Section(300, 150, 200, 12, 16, 8), 6, 5},
      {"rectangular hollow", New_Rect_Hollow_Section(200, 100, 10, 8), 4, 4},
      {"circle", New_Oval_Hollow_Section(100, 100, 5), 2, 2},
      {"ellipse", New_Oval_Hollow_Section(100, 100.001, 5), 4, 4},
      {"flush box", New_Box_Overhang_Section(300, 200, 12, 10, 5), 4, 4},
      {"overhanging box", New_Box_Overhang_Section(300, 200, 12, 10, 5.001), 8, 8},
      {"box girder", New_Box_Girder_Section(300, 200, 12, 10, 8, 0, 0), 4, 4},
      {"box girder, overhang, raised plate", New_Box_Girder_Section(300, 200, 12, 10, 8, 20, 30), 8, 8},
      {"trough without bottom plates", New_Trough_Section(300, 200, 12, 10, 8, 0, 0, 0), 4, 3},
      {"trough, overhang, both parts", New_Trough_Section(300, 200, 12, 10, 8, 20, 40, 60), 10, 9},
  };
  for (const Case& c : cases) {
    Freed_Section f(c.s);
    ASSERT_NE(c.s, nullptr) << c.what;
    EXPECT_EQ(c.s->node_count, c.nodes) << c.what;
    EXPECT_EQ(c.s->line_count, c.lines) << c.what;
    Expect_Use_Counts(c.s, c.what);
  }
}

TEST(Shape_Sections, Positions) {
  // Unequal I (300, 150, 200, 12, 16, 8): web at y 100, top flange 25 … 175 at z 6, bottom
  // flange 0 … 200 at z 292.
  Freed_Section i(New_Unequal_I_Section(300, 150, 200, 12, 16, 8));
  const double expected[6][2] = {{175, 6}, {100, 6}, {25, 6}, {200, 292}, {100, 292}, {0, 292}};
  for (int k = 0; k < 6; ++k) {
    EXPECT_DOUBLE_EQ(i.s->nodes[k]->y, expected[k][0]) << k;
    EXPECT_DOUBLE_EQ(i.s->nodes[k]->z, expected[k][1]) << k;
  }
  EXPECT_EQ(i.s->lines[2]->node_a, 1);
  EXPECT_EQ(i.s->lines[2]->node_b, 4);
  EXPECT_DOUBLE_EQ(i.s->lines[2]->t_a, 8);
  // Circle d 100, t 5: the two halves with sagitta −(100 − 5)/2.
  Freed_Section c(New_Oval_Hollow_Section(100, 100, 5));
  EXPECT_DOUBLE_EQ(c.s->nodes[0]->y, 97.5);
  EXPECT_DOUBLE_EQ(c.s->lines[1]->sagitta, -47.5);
  // Trough with overhang e 20, p 40, l 60: webs at 180 and 20, outer ends 180 + 40 and 20 − 40,
  // inner ends 180 + 40 − 60 and 20 − 40 + 60.
  Freed_Section t(New_Trough_Section(300, 200, 12, 10, 8, 20, 40, 60));
  const double bottom[6] = {220, 180, 160, 40, 20, -20};
  for (int k = 0; k < 6; ++k) {
    EXPECT_DOUBLE_EQ(t.s->nodes[4 + k]->y, bottom[k]) << k;
    EXPECT_DOUBLE_EQ(t.s->nodes[4 + k]->z, 295);
  }
  EXPECT_EQ(New_Flat_Section(std::nan(""), 10), nullptr);
}

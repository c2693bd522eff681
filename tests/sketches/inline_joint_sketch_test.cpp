#include "sketches/inline_joint_sketch.h"

#include <gtest/gtest.h>

#include <string>

#include "elements/element_test_support.h"
#include "foundation/code_page.h"

namespace {

using element_test::List_Capture;

// 200 × 100 mm with label and high-y margins 0.6 cm: L = 1.6, T = 1.0 cm; fitted
// N = ⌊max(100·200/14.4, 100·100/4) + 0.999⌋ = 2500, k = 0.04 cm/mm, 25 mm per cm.
TEST(Inline_Joint_Sketch, Fitted_And_Fixed_Scales) {
  List_Capture list;
  EXPECT_DOUBLE_EQ(Begin_Inline_Joint_Sketch(200.0, 0.0, 100.0, 0.6, 0.6, 0.0, 0.0, 0.0, 0.0, list), 25.0);
  EXPECT_DOUBLE_EQ(Inline_Sketch_Width_CM, 9.6);
  EXPECT_DOUBLE_EQ(Inline_Sketch_Height_CM, 5.0);
  End_Inline_Joint_Sketch(list);
  std::string raw = list.Raw();
  EXPECT_NE(raw.find("#SHOWGRAFIC"), std::string::npos);
  EXPECT_NE(raw.find(" -1\n"), std::string::npos);
  EXPECT_NE(list.Text().find("In der Skizze sind nur die wesentlichen Abmessungen maßstäblich"_cp), std::string::npos)
      << list.Text();
  // 1:20 fits (0.005·200 + 1.6 ≤ 16, 0.005·100 + 1 ≤ 5): 200 mm per cm and the scale label.
  List_Capture fixed;
  EXPECT_DOUBLE_EQ(Begin_Inline_Joint_Sketch(200.0, 0.0, 100.0, 0.6, 0.6, 0.0, 0.0, 0.0, 20.0, fixed), 200.0);
  End_Inline_Joint_Sketch(fixed);
  EXPECT_NE(fixed.Raw().find("M 1:20.0"), std::string::npos);
  // An empty drawing opens nothing.
  List_Capture empty;
  EXPECT_DOUBLE_EQ(Begin_Inline_Joint_Sketch(0.0, 0.0, 100.0, 0.6, 0.6, 0.0, 0.0, 0.0, 7.0, empty), 7.0);
  EXPECT_EQ(empty.Raw().find("#SHOWGRAFIC"), std::string::npos);
}

// 300 × 250 mm, label and high-y margins 0.6 cm: L = 1.6, T = 1.0 cm, N = ⌊max(100·300/14.4,
// 100·250/4) + 0.999⌋ = 6250, k = 0.016 cm/mm, 62.5 mm per cm; the frame on paper runs from
// −0.2 to 6.2 cm across and from 4.8 to −0.2 cm; the note stands at 6.4 + 0.5 = 6.9 cm.
TEST(Inline_Joint_Sketch, Preamble_And_End_Records) {
  List_Capture list;
  ASSERT_DOUBLE_EQ(Begin_Inline_Joint_Sketch(300.0, 0.0, 250.0, 0.6, 0.6, 0.0, 0.0, 0.0, 0.0, list), 62.5);
  EXPECT_TRUE(Inline_Joint_Sketch_Is_Open());
  // The picture's records are held until it ends, so that its labels can move clear of its
  // lines: only the opening lines and the extents are written yet.
  const std::string begin = list.Raw();
  EXPECT_EQ(begin, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.200000 6.200000 4.800000 -0.200000\n");
  End_Inline_Joint_Sketch(list);
  EXPECT_FALSE(Inline_Joint_Sketch_Is_Open());
  const std::string end = list.Raw().substr(begin.size());
  const std::string head =
      " 30\n 52\n 8 6\n 7 9\n 4 1\n 38 0   0\n50 0 0 0\n 31\n 53\n -1\n#SETYPOS 1 -0.5\n#STOREYPOS 1\n"
      "#SETYPOS 1 -5\n#SETMARGINS 1 6.9 0\n";
  EXPECT_EQ(end.substr(0, head.size()), head);
  const std::string tail = "#RESTOREYPOS 1\n#SETMARGINS 1 -8 0\n";
  ASSERT_GE(end.size(), tail.size());
  EXPECT_EQ(end.substr(end.size() - tail.size()), tail);
  EXPECT_NE(end.find("angegeben. Die Geometrie des Anschlusses ist nur angedeutet."), std::string::npos) << end;
}

// An empty drawing opens no picture: the end that follows writes nothing, so no stray picture
// end record and no note reach the list.
TEST(Inline_Joint_Sketch, End_Without_Open_Picture_Writes_Nothing) {
  List_Capture list;
  for (const double h : {0.0, 0.0005}) {
    EXPECT_DOUBLE_EQ(Begin_Inline_Joint_Sketch(0.0, 300.0, h, 0.6, 0.6, 0.0, 0.0, 0.0, 4.0, list), 4.0);
    EXPECT_FALSE(Inline_Joint_Sketch_Is_Open());
    End_Inline_Joint_Sketch(list);
  }
  EXPECT_EQ(list.Raw(), "");
}

// What a picture's records take beyond its frame (−0.2 … 6.2 across, y from 4.8 at the high
// side down the paper to −0.2): a line to y = −1 reaches 0.8 beyond the low side, one at
// x = 6.5 0.3 beyond the right; "M20" centred on its baseline at (−0.3, 4.9) in text style 9
// (em = 17/132/0.6 = 0.214646 cm) is (1767 + 2 · 1303)/2048 em = 2.135254 em = 0.458325 cm wide
// in DejaVu Sans and its font box reaches (1.164 − 0.928) em below its baseline: 0.3 + 0.229162
// − 0.2 = 0.329162 beyond the left, 0.1 + 0.050657 beyond the high side. The text height of the
// group before it ends with the group.
TEST(Inline_Joint_Sketch, Overhang_Of_Lines_And_Texts) {
  const std::string picture =
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.200000 6.200000 4.800000 -0.200000\n 7 9\n 30\n 13 1.000000\n 31\n"
      " 1  1.000000 -1.000000 1.000000 -0.400000\n 1  6.500000 1.000000 6.500000 2.000000\n"
      " 9 -0.300000 4.900000 -0.300000 4.900000 202 \xAEM20\xAF\n -1\n";
  const Sketch_Overhang o = Picture_Overhang(picture);
  EXPECT_NEAR(o.low, 0.8, 1e-6);
  EXPECT_NEAR(o.right, 0.3, 1e-6);
  EXPECT_NEAR(o.left, 0.329162, 1e-6);
  EXPECT_NEAR(o.high, 0.150657, 1e-6);
  // Records inside the frame, and those after the picture's end, reach beyond nothing.
  const Sketch_Overhang inside = Picture_Overhang(
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.200000 6.200000 4.800000 -0.200000\n"
      " 1  0.000000 0.000000 6.000000 4.600000\n -1\n 1  9.0 9.0 9.0 9.0\n");
  EXPECT_EQ(inside.low + inside.right + inside.left + inside.high, 0.0);
}

}  // namespace

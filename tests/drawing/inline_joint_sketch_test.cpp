#include "drawing/inline_joint_sketch.h"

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
  EXPECT_DOUBLE_EQ(Begin_Inline_Joint_Sketch(200.0, 0.0, 100.0, 0.6, 0.6, 0.0, 0.0, 0.0, list), 25.0);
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
  EXPECT_DOUBLE_EQ(Begin_Inline_Joint_Sketch(200.0, 0.0, 100.0, 0.6, 0.6, 0.0, 0.0, 20.0, fixed), 200.0);
  End_Inline_Joint_Sketch(fixed);
  EXPECT_NE(fixed.Raw().find("M 1:20.0"), std::string::npos);
  // An empty drawing opens nothing.
  List_Capture empty;
  EXPECT_DOUBLE_EQ(Begin_Inline_Joint_Sketch(0.0, 0.0, 100.0, 0.6, 0.6, 0.0, 0.0, 7.0, empty), 7.0);
  EXPECT_EQ(empty.Raw().find("#SHOWGRAFIC"), std::string::npos);
}

}  // namespace

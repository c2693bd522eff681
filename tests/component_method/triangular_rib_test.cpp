// The triangular rib against values worked out by hand (S235, γM0 1.0, γM2 1.25, β_w 0.8).
#include "component_method/triangular_rib.h"

#include <gtest/gtest.h>

#include <string>

#include "elements/element_test_support.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"

namespace {

using element_test::List_Capture;

class Triangular_Rib : public ::testing::Test {
 protected:
  void SetUp() override {
    element_test::Use_Annex(0);
    Init_Plate_Rec(&rib_);
    rib_.material.grade = 0;
    Check_Material_Rec(&rib_.material, 10.0, nullptr, 0, "");
    rib_.t = 10.0;
    rib_.b = 150.0;
    rib_.l = 150.0;
  }
  Plate_Rec rib_{};
};

TEST_F(Triangular_Rib, Edge_Pairs_And_Weld_Limit_By_Hand) {
  // b_R = l_R 150, c_R 20, t_R 10: u = 65 + 20 = 85, v = (2/3)·130 + 20 = 106.67;
  // F_1 = 235·10·130/√(1 + 3·(u/v)²) = 179.24, H_1 = 142.83, S_1 = 229.19 kN;
  // H_2 = 235·10·130/√(1 + 3·(v/u)²) = 127.69, F_2 = 160.24, S_2 = 204.89 kN → ΔF = F_2.
  struct Case { double a; double dF; };
  // a 3: f_vw,d = 360/√3/(0.8·1.25) = 207.85, S_w = 2·207.85·3·130 = 162.12 kN < S_2:
  // ΔF = 160.24·162.12/204.89 = 126.79 kN; a 4: S_w = 216.16 kN > S_2, no cut. The rib's
  // verification confirms both: its welds take √(F² + H²)/(2·130) per weld (U 0.948 and
  // 1.000), its plate at the beam √(3F² + H²) ≤ 130·10·235 (U 1.000 and 0.791). A 2 mm weld
  // is taken as typed: S_w = 2·207.85·2·130 = 108.08 kN, ΔF = 160.24·108.08/204.89 = 84.52 kN
  // (two thirds of the 3 mm value: S_w ∝ a).
  const Case cases[] = {{4.0, 160.24}, {3.0, 126.79}, {2.0, 84.52}};
  for (const Case& c : cases)
    EXPECT_NEAR(Calc_Triangular_Rib_Resistance(&rib_, nullptr, 0, 20.0, c.a, 1.0, 1.25) * 0.001, c.dF, 0.01) << c.a;
  List_Capture list;
  Calc_Triangular_Rib_Resistance(&rib_, list, 2, 20.0, 3.0, 1.0, 1.25);
  EXPECT_NE(list.Text().find("= 229.19 kN"), std::string::npos) << list.Text();
  EXPECT_NE(list.Text().find("= 204.89 kN"), std::string::npos);
  EXPECT_NE(list.Text().find("= 162.12 kN"), std::string::npos);
  EXPECT_NE(list.Text().find("= F = 126.79 kN"), std::string::npos);
  // The 2 mm weld's check flags it below the 3 mm minimum, as a beam weld's does.
  List_Capture thin;
  Calc_Triangular_Rib_Resistance(&rib_, thin, 2, 20.0, 2.0, 1.0, 1.25);
  EXPECT_NE(thin.Text().find("= 108.08 kN"), std::string::npos) << thin.Text();
  EXPECT_NE(thin.Text().find("Nahtdicke a = 2.0 mm < a╬\\min╬r = 3 mm  "_cp + std::string(Get_EC3_Condition_Mark())),
            std::string::npos)
      << thin.Text();
  EC3_1_8_Note_Pending = 0;
}

TEST_F(Triangular_Rib, Unwelded_And_Roomless_Ribs_Count_Nothing) {
  List_Capture list;
  EXPECT_EQ(Calc_Triangular_Rib_Resistance(&rib_, list, 1, 20.0, 0.0, 1.0, 1.25), 0.0);
  EXPECT_NE(list.Text().find("Dreieckrippe unwirksam"), std::string::npos);
  // No room: b_R = l_R = c_R prints nothing.
  rib_.b = rib_.l = 20.0;
  List_Capture quiet;
  EXPECT_EQ(Calc_Triangular_Rib_Resistance(&rib_, quiet, 2, 20.0, 0.0, 1.0, 1.25), 0.0);
  EXPECT_TRUE(quiet.Text().empty()) << quiet.Text();
}

}  // namespace

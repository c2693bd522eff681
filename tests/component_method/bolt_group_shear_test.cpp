// The shear resistance of the bolts of an end-plate joint as a group (EN 1993-1-8 3.7): the sum
// of the bearing resistances only where every bolt's shear resistance reaches its own bearing
// resistance, otherwise the number of bolts times the smallest resistance of any bolt.
#include "component_method/joint_shear_resistance.h"

#include <gtest/gtest.h>

#include "component_fixtures.h"
#include "component_method/basic_component_dispatcher.h"
#include "elements/element_test_support.h"
#include "elements/fastener_record.h"

namespace {

using component_fixture::Joint_Fixture;
using element_test::List_Capture;

// Two shear rows of two M20 (d_0 = 22) in the 13 mm S235 column flange (weaker than the 20 mm
// plate; f_u = 360, γM2 = 1.25), e_2 = 50 on a 280 mm plate: k_1 = 2.5 for every bolt.
//  - upper row: p_1 = 30 to the row below, α_b = 30/66 − 1/4 = 0.2045:
//    F_b = 2.5·0.2045·360·20·13/1.25 = 38.29 kN a bolt;
//  - lower row: e_1 = 30, α_b = 30/66 = 0.4545: 85.09 kN a bolt.
// Shank in the shear plane. 4.6: F_v = 0.6·400·314.16/1.25 = 60.32 kN lies between them, so
// the group carries 4·38.29 = 153.16 kN (row by row it would be 2·38.29 + 2·60.32 = 197.22 kN).
// 10.9: F_v = 0.6·1000·314.16/1.25 = 150.80 kN reaches every bearing value, so the bearing
// resistances add: 2·38.29 + 2·85.09 = 246.76 kN.
TEST(Bolt_Group_Shear, Bearing_Adds_Only_Where_Shear_Reaches_It_In_Every_Bolt) {
  const struct {
    int strength_class;
    double upper_row, lower_row, V_j_Rd;  // kN
  } cases[] = {
      {Bolt_Class_4_6, 76.58, 76.58, 153.16},
      {Bolt_Class_10_9, 76.58, 170.18, 246.76},
  };
  for (const auto& c : cases) {
    Joint_Fixture f;
    Joint_Side_Rec& s = f.Bearing_Plies();
    s.bolts.strength_class = c.strength_class;
    s.bolts.hv_set = c.strength_class == Bolt_Class_10_9 ? 1 : 0;
    ASSERT_EQ(Check_Fastener_Rec(&s.bolts, nullptr, 0), 0);
    Joint_Side_Result_Rec& b = f.Block();
    b.model_rows = 2;  // rows 3 and 4 of four carry the shear
    b.row_pitches[1] = 100.0;
    b.row_pitches[2] = 30.0;
    b.row_pitches[3] = 0.0;
    SCOPED_TRACE(c.strength_class);
    List_Capture list;
    ASSERT_EQ(Calc_Basic_Component(11, f.joint.get(), 0, f.results.get(), list, 2, 0), 0) << list.Text();
    ASSERT_EQ(Calc_Basic_Component(12, f.joint.get(), 0, f.results.get(), list, 2, 0), 0) << list.Text();
    Calc_Joint_Shear_Step(f.joint.get(), 0, &b, list, 2, 0, 0);
    EXPECT_NEAR(b.assembly.F_vr_Rd_plain[2], c.upper_row * 1e3, 10.0);
    EXPECT_NEAR(b.assembly.F_vr_Rd_plain[3], c.lower_row * 1e3, 10.0);
    EXPECT_NEAR(b.shear_resistance, c.V_j_Rd * 1e3, 10.0) << list.Text();
    // The list says why the rows fall below their bearing: 4·min F_Rd = 4·38.29 kN.
    EXPECT_EQ(list.Text().find("4\xCE/.\xCErmin F\xCE\\Rd\xCEr = 4\xCE/.\xCEr38.29 kN") != std::string::npos,
              c.strength_class == Bolt_Class_4_6)
        << list.Text();
  }
}

}  // namespace

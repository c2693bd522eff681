#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "batch_run.h"
#include "example_joints.h"
#include "list_capture.h"
#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "joint/project_file.h"
#include "verification/joint_verification.h"
#include "verified_example.h"

namespace {

// The stiffened example (IPE 300 welded to an HE 300 B with stiffener pairs at both beam
// flanges) verified as a whole; the values by hand in examples/stiffened/HAND_CALCULATION.md:
// U_m = 105/147.67 and 90.77/147.67 (the beam flange in compression governs the joint, the
// column web in tension of the welded side is computed without the bolt rows' flange widths),
// the welds 0.702 and 0.690, the compression stiffener's flange welds (the force across each
// fillet weld on its throat at 45°) 0.590 and 0.591, the shear panel 0.937.
TEST(StiffenedJoint, LocalChecksOfTheWholeVerification) {
  Batch_Run run;
  Joint_Rec joint{};
  ASSERT_EQ(Build_Example_Joint("stiffened", &joint, 0, 0), 0);
  Run_Joint_Verification(&joint, nullptr);
  ASSERT_NE(joint.page_results, nullptr);
  const struct {
    double u_m, u_sb, u_ss, u_sw;
  } hand[2] = {{105.0 / 147.67, 0.702, 0.590, 0.937}, {90.77 / 147.67, 0.690, 0.591, 0.937}};
  for (int k = 0; k < 2; ++k) {
    const Joint_Side_Page_Rec& s = joint.page_results[k].side[0];
    EXPECT_NEAR(s.u_m, hand[k].u_m, 0.002) << k;
    EXPECT_NEAR(s.u_sb, hand[k].u_sb, 0.001) << k;
    EXPECT_NEAR(s.u_ss, hand[k].u_ss, 0.001) << k;
    EXPECT_NEAR(s.u_sw, hand[k].u_sw, 0.001) << k;
    EXPECT_NEAR(joint.page_results[k].utilisation, 0.937, 0.001) << k;
  }
  EXPECT_EQ(joint.not_all_verified, 0);
  Free_Joint_Record(&joint);
}

// The family's frame corner (application 154): the web-buckling check of the column by the
// effective cross-section; by hand in examples/stiffened/HAND_CALCULATION.md (position P2):
// η1 = 100/2017.37 + 120.54/348.84 = 0.395 and 120/2017.37 + 90.99/348.84 = 0.320 (η3 0.100);
// the tension plate's fillet welds govern, the force across each weld on its throat at 45°:
// σ⊥ = τ⊥ = 686.00/(√2·4) = 121.27, √(4·121.27²) = 242.54/360 = 0.674, and 437.53 kN/m:
// 77.34 → 154.69/360 = 0.430.
TEST(StiffenedJoint, FrameCornerVerifiesTheColumnWebForBuckling) {
  Batch_Run run;
  setenv("JX_APPLICATION_NUMBER", "154", 1);
  Joint_Rec joint{};
  ASSERT_EQ(Build_Example_Joint("stiffened_corner", &joint, 0, 0), 0);
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
  ASSERT_NE(joint.page_results, nullptr);
  const double u_sc[2] = {0.395, 0.320}, u[2] = {0.674, 0.430};
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(joint.page_results[k].side[0].u_sc, u_sc[k], 0.001) << k;
    EXPECT_NEAR(joint.page_results[k].utilisation, u[k], 0.001) << k;
  }
  EXPECT_EQ(joint.not_all_verified, 0);
  EXPECT_NE(list.find("Traglasten bezogen auf den reduzierten Querschnitt"), std::string::npos);
  Free_Joint_Record(&joint);
}

// The buckling check belongs to frame corners: a beam-to-column joint that asks for it is run
// without it (the settings page does not offer it there), and its other checks stay.
TEST(StiffenedJoint, BeamToColumnJointRunsWithoutTheBucklingCheck) {
  Batch_Run run;
  Joint_Rec joint{};
  ASSERT_EQ(Build_Example_Joint("stiffened", &joint, 0, 0), 0);
  joint.plate_buckling = 1;
  joint.buckling_method = 1;
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
  ASSERT_NE(joint.page_results, nullptr);
  EXPECT_EQ(list.find("Beulnachweis"), std::string::npos);
  EXPECT_EQ(joint.page_results[0].side[0].u_sc, 0.0);
  EXPECT_NEAR(joint.page_results[0].utilisation, 0.937, 0.001);
  EXPECT_EQ(joint.plate_buckling, 0);
  Free_Joint_Record(&joint);
}

// examples/stiffened P1 on an HE 320 B (S235: b 300, t_w 11.5, t_f 20.5, r 27) with the loads
// × 1.2 and the shear-panel check off. Without stiffeners the column flange under the beam's
// compression flange limits the joint: b_eff,b,fc = t_wc + 2r + 7·t_fc = 11.5 + 54 + 143.5 =
// 209 mm > b_b = 150 mm (k = 20.5/10.7 > 1 → 1), F = 150·10.7·235 = 377.2 kN (EN 1993-1-8
// 6.2.6.4.3(1), 4.10(2)), M_j,Rd = 377.2·(300 − 10.7) = 109.12 kNm; LK 1 M_d = 144 − 120·0.160 =
// 124.80 kNm: U = 1.144. Stiffeners of 2.5 mm (tension 300·2.5·235 = 176.3 kN) and 6.5 mm
// (458.2 kN, class 4 in compression) leave that limit as it is: the joint's flange force stays
// 377.2 kN, which the column carries without them, so they carry nothing and the joint is the
// unstiffened one (the 6.5 mm tension stiffener checked with the moment's force, 196.27 kN per
// stiffener against 103.75·6.5·235 = 158.48 kN, gave 1.238). 12 mm stiffeners are effective at
// both flanges; the beam flange governs, M_c,Rd = 628.4·10³·235 = 147.67 kNm: U = 0.845, and
// the stiffeners are verified with their forces. No stiffener makes the joint weaker than none.
TEST(StiffenedJoint, StiffenersNeverMakeTheJointWeaker) {
  const struct {
    double t_st;  // 0: no stiffeners
    double max_u;
    bool loaded;  // the stiffener check takes the forces
  } cases[] = {{0.0, 1.144, false}, {2.5, 1.144, false}, {6.5, 1.144, false}, {12.0, 0.845, true}};
  for (const auto& c : cases) {
    Verified v("stiffened", [&](Joint_Rec& j) {
      ASSERT_EQ(Set_Library_Profile(&j.geometry.column, Profile_Class_H, "HE320B"), 0);
      j.geometry.column_stiffeners = c.t_st > 0.0 ? 1 : 0;
      j.geometry.column_stiffener.t = c.t_st;
      j.elastic_shear_panel_check = 0;
      for (int k = 0; k < j.load_set.count; ++k)
        for (double& x : j.load_set.node_cases[k].b) x *= 1.2;
    });
    ASSERT_TRUE(v.read);
    ASSERT_NE(v.joint.page_results, nullptr);
    EXPECT_NEAR(v.joint.max_utilisation, c.max_u, 0.0006) << c.t_st;
    EXPECT_NEAR(v.joint.page_results[0].side[0].u_m, c.max_u, 0.0006) << c.t_st;
    EXPECT_EQ(v.joint.page_results[0].side[0].u_ss > 0.001, c.loaded) << c.t_st;
  }
}

// examples/stiffened P2 (application 154) with 6 mm stiffeners, which do not count at the
// beam's flange in compression: the column flange there must carry the flange alone, and
// cannot (EN 1993-1-8 4.10(3)). Column I 500 × 300 × 9 × 7 with profile welds a = 4
// (s = √2·4 = 5.66 mm), IPE 400 S235 (t_fb 13.5, b_b 180): k = (9/13.5)·(235/235) = 0.667,
// b_eff,b,fc = t_wc + 2s + 7k·t_fc = 7 + 11.31 + 42.00 = 60.31 mm < (f_y,b/f_u,b)·b_b =
// (235/360)·180 = 117.5 mm. The resistance of 0 that follows is an error of the calculation,
// which the list explains with these values, not by the load.
TEST(StiffenedJoint, FlangeThatMustBeStiffenedSaysWhy) {
  Batch_Run run;
  setenv("JX_APPLICATION_NUMBER", "154", 1);
  Joint_Rec joint{};
  Init_New_Joint_Record(&joint);
  FILE* f = std::fopen(JX_SOURCE_DIR "/examples/stiffened/P2_01.INP", "rb");
  ASSERT_NE(f, nullptr);
  const int read = Read_Joint_File(f, &joint);
  std::fclose(f);
  ASSERT_EQ(read, 0);
  joint.geometry.column_stiffener.t = 6.0;
  const std::string list = Captured_List([&](FILE* out) { Run_Joint_Verification(&joint, out); });
  setenv("JX_APPLICATION_NUMBER", "153", 1);
  const size_t cause = list.find(Utf8_To_Cp850("Stützenflansch am Trägerflansch mit Druck ohne wirksame Quersteifen (EC 3-1-8, 4.10):"));
  ASSERT_NE(cause, std::string::npos) << list;
  const size_t values = list.find(Utf8_To_Cp850("b╬\\eff╬r = 60.31 mm ╬H<╬r (f╬\\y,p╬r/f╬\\u,p╬r)"), cause);
  ASSERT_NE(values, std::string::npos) << list.substr(cause, 600);
  EXPECT_NE(list.find(" = 117.5 mm", values), std::string::npos) << list.substr(cause, 600);
  EXPECT_NE(list.find("Der Anschluss ist auszusteifen (Stegsteifen)", values), std::string::npos);
  EXPECT_LT(cause, list.find("Fehler bei Berechnung der Biegetragf\x84higkeit"));
  EXPECT_EQ(list.find("Versagen"), std::string::npos);
  Free_Joint_Record(&joint);
}

}  // namespace

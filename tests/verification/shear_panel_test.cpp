#include <gtest/gtest.h>

#include <string>

#include "component_method/joint_lever_arm.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "verification/shear_panel.h"
#include "list_capture.h"
#include "welded_joint_fixture.h"

namespace {

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

// One-sided welded IPE 300 on an HE 300 B (h 300, t_w 11, t_f 19, S235) with stiffener pairs
// t 12 at d_st = 350, M_d 120 kNm, V_d 100 kN, the column cuts unloaded:
// M_4 = −(M_d + V_d·t_fc/2) = −(120e6 + 100e3·9.5) = −120.95 kNm, l_r = d_st = 350,
// F_b4 = M_4/l_r = −345.57 kN, F_t4 = +345.57 kN; N_b = F_b4, N_t = F_t4, N_l = N_r = 0;
// T_b = N_b, T_t = −N_t, T_r = V_d; h_b = h_t = 300 − 2·19 = 262, h_r = 350 − (12 + 12)/2 = 338;
// τ_b = 345.57e3/(262·11) = 119.9, τ_Rd = 235/√3 = 135.7 → U = 0.884.
struct Panel_Joint : Welded_Joint {
  Panel_Joint() : Welded_Joint(7.0, 4.0, 12.0) {
    joint.elastic_shear_panel_check = 1;
    joint.geometry.d_st_c = 350.0;
    Forces(0.0, 120.0, 100.0);
  }
};

TEST(ShearPanel, OneSidedWeldedJointWithStiffenerPairs) {
  Panel_Joint w;
  w.joint.stiffener_check = 1;  // the edge members are verified with the stiffeners
  Shear_Panel_Values_Rec v{};
  int failed = -1;
  const std::string list = Captured_List([&](FILE* f) {
    failed = Verify_Elastic_Shear_Panel(&w.joint, 0, &w.result, f, 2, &v);
  });
  EXPECT_EQ(failed, 0) << list;
  EXPECT_NEAR(v.F_b4 * 1e-3, -345.57, 0.005);
  EXPECT_NEAR(v.h_b, 262.0, 1e-5);  // the profile table holds floats
  EXPECT_NEAR(v.h_r, 338.0, 1e-5);
  EXPECT_NEAR(v.T_r * 1e-3, 100.0, 1e-6);
  EXPECT_NEAR(w.Block().u_sw, 345.57e3 / (262.0 * 11.0) / (235.0 / std::sqrt(3.0)), 2e-5);
  EXPECT_TRUE(Has(list, std::string("max Í╬\\Ed╬r = 119.9 N/mm²  <  Í╬\\Rd╬r = 135.7 N/mm²  ê  U = 0.884  <  1  "_cp) +
                            Get_Ok_Mark()))
      << list;
  EXPECT_TRUE(Has(list, "╬HStützensteg als ideales Schubfeld\n"_cp)) << list;
  EXPECT_FALSE(Has(list, "Nachweis der Randsteifen")) << list;
  EXPECT_DOUBLE_EQ(w.result.utilisation, w.Block().u_sw);
  EXPECT_EQ(Lever_Arm_Approximation_Flag, 0);
}

// Without the separate stiffener check the edge members are verified too. Bottom and top
// members are stiffener pairs of t 12 and width t_w,c + 2·b = 11 + 2·144.5 = 300 (b the flange
// outstand (300 − 11)/2): σ = 345.57e3/(12·300) = 96.0 N/mm² against 235 → U = 95.99/235 = 0.408.
TEST(ShearPanel, EdgeMembersAreStiffenerPairs) {
  Panel_Joint w;
  w.joint.stiffener_check = 0;
  Shear_Panel_Values_Rec v{};
  const std::string list = Captured_List([&](FILE* f) { Verify_Elastic_Shear_Panel(&w.joint, 0, &w.result, f, 1, &v); });
  EXPECT_NEAR(v.sigma_Ed, 345.57e3 / 3600.0, 0.01);
  EXPECT_TRUE(Has(list, "max ╠╬\\Ed╬r = 96.0 N/mm²  <  ╠╬\\Rd╬r = 235.0 N/mm²  ê  U = 0.408"_cp)) << list;
  EXPECT_NEAR(w.Block().u_sw, 0.884, 0.0005);  // the web governs
}

// No panel: no stiffeners is no verification (failure, u_sw untouched by a number); diagonal
// stiffeners carry the shear (no check, no failure); a stiffener distance of 0 leaves no
// panel length, which is no verification and marks the side −1.
TEST(ShearPanel, PanelsThatCannotBeVerified) {
  {
    Welded_Joint w;
    w.joint.elastic_shear_panel_check = 1;
    w.Forces(0.0, 120.0, 100.0);
    const std::string list = Captured_List([&](FILE* f) { EXPECT_EQ(Verify_Elastic_Shear_Panel(&w.joint, 0, &w.result, f, 1), 1); });
    EXPECT_TRUE(Has(list, "keine Steifen zur Begrenzung des Schubfelds vorhanden"_cp)) << list;
    EXPECT_TRUE(Has(list, "kein Nachweis möglich"_cp)) << list;
    EXPECT_EQ(Lever_Arm_Approximation_Flag, 0);
  }
  {
    Panel_Joint w;
    w.joint.geometry.column_stiffeners = 2;
    const std::string list = Captured_List([&](FILE* f) { EXPECT_EQ(Verify_Elastic_Shear_Panel(&w.joint, 0, &w.result, f, 1), 0); });
    EXPECT_TRUE(Has(list, "Schubfeldnachweis nicht erforderlich"_cp)) << list;
    EXPECT_EQ(w.Block().u_sw, 0.0);
  }
  {
    // A column steel without strength leaves the panel no resistance: never a pass.
    Panel_Joint w;
    w.joint.geometry.column.material.f_y = 0.0;
    EXPECT_EQ(Verify_Elastic_Shear_Panel(&w.joint, 0, &w.result, nullptr, 1), 1);
    EXPECT_EQ(w.Block().u_sw, -1.0);
    EXPECT_EQ(w.result.utilisation, -1.0);
  }
  {
    Panel_Joint w;
    w.joint.geometry.d_st_c = 0.0;
    w.Block().utilisation = 0.7;
    const std::string list = Captured_List([&](FILE* f) { EXPECT_EQ(Verify_Elastic_Shear_Panel(&w.joint, 0, &w.result, f, 2), 1); });
    EXPECT_TRUE(Has(list, "kein Nachweis möglich"_cp)) << list;
    EXPECT_EQ(w.Block().u_sw, -1.0);
    EXPECT_EQ(w.Block().utilisation, -1.0);
    EXPECT_EQ(w.result.utilisation, -1.0);
    EXPECT_EQ(Lever_Arm_Approximation_Flag, 0);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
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

// The same joint bolted by an end plate (taken in its plastic state: z between the beam
// flanges' centres, 300 − 10.7 = 289.3 = l_r = l_l), the column below a frame corner's, in
// equilibrium with the beam. The panel's edge lies at the column flange's middle plane, so the
// flange forces hold M_e = M_d + V_d·t_fc/2 = 120e6 + 100e3·9.5 = 120.95 kNm:
// F_t4 = −F_b4 = M_e/z = 418.08 kN. The column's cut at the panel's bottom edge takes
// N_c = V_d = 100 kN, M_c = M_e + V_d·h_f/2 = 120.95e6 + 100e3·140.5 = 135.00 kNm, V_c = 0
// (h_f = 300 − 19 = 281 = l_t = l_b). Then T_t = −N_t = −M_e/z, T_b = −V_3 + N_b = −M_e/z,
// T_r = V_d + M_3/l_b + N_3/2 = −M_e/h_f = T_l: one flow q = M_e/(h_f·z) = 1487.8 N/mm.
// h_b = 262, h_r = h_l = 289.3 − 12/2 = 283.3; τ_b = 418.08e3/(262·11) = 145.07 N/mm²
// (τ_r = 430.43e3/(283.3·11) = 138.12) against 135.68 → U = 1.069. The flange forces at the
// column's face (M_d/z = 414.79 kN) gave 143.93 and U = 1.061.
TEST(ShearPanel, OneSidedEndPlateSideCarriesOneShearFlow) {
  Panel_Joint w;
  w.joint.stiffener_check = 1;
  w.joint.geometry.sides[0].connection_kind = Connection_End_Plate;
  w.joint.geometry.sides[0].end_plate.t = 20.0;
  w.Block().load_state = 1;
  w.Block().column_forces[0] = 100e3;
  w.Block().column_forces[1] = 120.95e6 + 100e3 * 140.5;
  Shear_Panel_Values_Rec v{};
  const std::string list = Captured_List([&](FILE* f) { Verify_Elastic_Shear_Panel(&w.joint, 0, &w.result, f, 2, &v); });
  const double z = 300.0 - 10.7, M_e = 120.95e6, q = M_e / (281.0 * z);
  EXPECT_NEAR(v.l_r, z, 1e-4) << list;
  EXPECT_NEAR(v.l_t, 281.0, 1e-4);
  EXPECT_NEAR(v.F_t4, M_e / z, 0.5) << list;
  const double T[4] = {v.T_t / v.l_t, v.T_b / v.l_b, v.T_l / v.l_l, v.T_r / v.l_r};
  for (double t : T) EXPECT_NEAR(std::fabs(t), q, 1e-3) << list;
  EXPECT_NEAR(w.Block().u_sw, M_e / z / (262.0 * 11.0) / (235.0 / std::sqrt(3.0)), 1e-4) << list;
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

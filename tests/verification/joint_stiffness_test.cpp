// The initial rotational stiffness of whole joints run by the verification driver: beams of
// unequal depth on a two-sided welded joint, a welded joint whose stiffened tension zone takes
// the unstiffened column's resistance, and the flange-cleat example. Values worked out by hand
// from EN 1993-1-8 Table 6.11 with Table 6.10 and 6.3.1 (S_j,ini = E·z²/Σ(1/k_i)).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "batch_run.h"
#include "example_input.h"
#include "example_joints.h"
#include "foundation/code_page.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "list_capture.h"
#include "profiles/steel_profile.h"
#include "verification/joint_verification.h"

namespace {

struct Verified {
  bool ok = false;
  std::string list;
  double s_j_ini[2] = {0.0, 0.0};  // the first load combination, right and left side
};

Verified Verify_Example(const char* example, const std::function<void(Joint_Rec&)>& edit) {
  Batch_Run batch;
  German_Annex annex;
  Verified out;
  Joint_Rec joint{};
  if (!Read_Example(example, &joint)) return out;
  joint.rotational_stiffness = 1;
  joint.print_options.intermediate_results = 1;
  joint.print_options.results_level = 2;
  joint.print_options.sketches = 0;
  edit(joint);
  out.list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
  if (joint.page_results) {
    out.ok = true;
    for (int s = 0; s < 2; ++s) out.s_j_ini[s] = joint.page_results[0].side[s].s_j_ini;
  }
  Free_Joint_Record(&joint);
  return out;
}

// The part of the list from the n-th (from 0) heading "Steifigkeitskoeffizienten" to the
// initial stiffness after it.
std::string Stiffness_Block(const std::string& list, int n) {
  std::size_t at = 0;
  for (int i = 0; i <= n; ++i) {
    at = list.find("Steifigkeitskoeffizienten\xCEr\n", i == 0 ? 0 : at + 1);
    if (at == std::string::npos) return "";
  }
  const std::size_t end = list.find("Anfangsrotationssteifigkeit", at);
  return list.substr(at, end == std::string::npos ? std::string::npos : end - at + 120);
}

// One combination with the beams' moments at the node (statics signs) and no shear, so the
// face moments are the node moments.
void One_Combination(Joint_Rec& j, double M_right, double M_left) {
  Free_Load_Set(&j.load_set);
  Alloc_Load_Set(&j.load_set, 1, Load_Mode_Node);
  Load_Case_Rec& c = j.load_set.node_cases[0];
  std::snprintf(c.name, sizeof c.name, "%s", "LK 1");
  c.b[1] = M_right * 1e6;
  c.b2[1] = M_left * 1e6;
}

void Uniform_Grade(Joint_Rec& j, int grade_row) {
  j.uniform_steel_grade = 1;
  j.material.grade = grade_row;
  Check_Material_Rec(&j.material, 0.0, nullptr, 0, "");
  Update_Steel_Grade_Thickness(&j);
  Check_Joint_Data(&j.geometry, 0, nullptr, 0, 0);
}

constexpr int Grade_S275 = 1;
constexpr int Grade_S420_M = 10;

// HE 280 B S420 M (b 280, t_w 10.5, t_f 18, r 24): A = 2·280·18 + 244·10.5 + (4 − π)·24² =
// 13 136.5 mm², A_vc = A − 2b·t_f + (t_w + 2r)·t_f = 4109.5 mm², d_c = 280 − 36 − 48 = 196 mm.
// Welded IPE 500 right (t_f 16, z_1 = 484 mm) and IPE 400 left (t_f 13.5, z_2 = 386.5 mm),
// flange welds a = 15 (enough for the unstiffened column flange, whose welds take b_p·t_p·f_y):
// the depths differ by 100 > 0.1·280 mm, so component 1 leaves the panel to the shear panel
// check, but the panel still deforms. M = −200 kNm right and +200·386.5/484 = 159.71 kNm left:
// β = |1 − (M_2/M_1)·z_1/z_2| = 2 on both sides.
// Right: k1 = 0.38·4109.5/(2·484) = 1.6132 mm; k2 = k3 = 0.7·b_eff·t_wc/d_c with b_eff = 16 +
// 2√2·15 + 5·(18 + 24) = 268.43 mm: 10.066 mm; Σ = 0.61988 + 2·0.09934 = 0.81857 mm⁻¹,
// S_j,ini = 210000·484²/0.81857 = 60 097 kNm/rad (without 1/k1: 247 592).
// Left: k1 = 0.38·4109.5/(2·386.5) = 2.0202 mm; b_eff = 13.5 + 42.43 + 210 = 265.93 mm, k2 = k3 =
// 9.9722 mm; Σ = 0.49501 + 0.20056 = 0.69557 mm⁻¹, S_j,ini = 210000·386.5²/0.69557 = 45 100.
TEST(Joint_Stiffness, Beams_Of_Unequal_Depth_Keep_The_Web_Panel) {
  const Verified run = Verify_Example("stiffened", [](Joint_Rec& j) {
    Joint_Geometry_Rec& g = j.geometry;
    g.column_stiffeners = 0;
    g.side = Joint_Side_Both;
    g.sides[1] = g.sides[0];
    ASSERT_EQ(Set_Library_Profile(&g.column, Profile_Class_H, "HE280B"), 0);
    ASSERT_EQ(Set_Library_Profile(&g.sides[0].beam.profile, Profile_Class_I, "IPE500"), 0);
    ASSERT_EQ(Set_Library_Profile(&g.sides[1].beam.profile, Profile_Class_I, "IPE400"), 0);
    for (Joint_Side_Rec& s : g.sides) s.welds[0].a = s.welds[2].a = 15.0;
    j.stiffener_check = 0;
    One_Combination(j, -200.0, 200.0 * 386.5 / 484.0);
    Uniform_Grade(j, Grade_S420_M);
  });
  ASSERT_TRUE(run.ok);
  EXPECT_NE(run.list.find("(Trägerhöhen unterschiedlich)"_cp), std::string::npos);
  EXPECT_NEAR(run.s_j_ini[0] * 1e-6, 60097.0, 0.0005 * 60097.0);
  EXPECT_NEAR(run.s_j_ini[1] * 1e-6, 45100.0, 0.0005 * 45100.0);
  const std::string right = Stiffness_Block(run.list, 0);
  EXPECT_NE(right.find("/(╗╬/.╬rz) = 1.61 mm"_cp), std::string::npos) << right;
  EXPECT_NE(right.find("A╬\\vc╬r = 41.09 cm²,  ╗ = 2.0,  z = 484.0 mm"_cp), std::string::npos) << right;
  EXPECT_NE(right.find("= 1/k╬\\1╬r + 1/k╬\\2╬r + 1/k╬\\3╬r = 0.819"_cp), std::string::npos) << right;
  const std::string left = Stiffness_Block(run.list, 1);
  EXPECT_NE(left.find("/(╗╬/.╬rz) = 2.02 mm"_cp), std::string::npos) << left;
}

// HE 500 M S275 (b 306, t_w 21, t_f 40, r 27): A = 2·306·40 + 444·21 + (4 − π)·27² = 34 429.8
// mm², A_vc = A − 2b·t_f + (t_w + 2r)·t_f = 12 949.8 mm², d_c = 524 − 80 − 54 = 390 mm. Welded
// HE 320 A S275 (h 310, b 300, t_f 15.5; flange welds a = 10, √2·a·l·f_u/(β_w·γM2) = 1717 kN
// above the flange's 1278.8 kN): z = 310 − 15.5 = 294.5 mm; 15 mm stiffener pairs at both beam
// flanges. In tension the unstiffened column gives the larger resistance: its flange b_eff,b,fc
// = 21 + 2·27 + 7·40 = 355 > b_b = 300 mm, F_fc,Rd = 300·15.5·275 = 1278.8 kN, more than the
// stiffeners' (2·142.5 + 21)·15·275 = 1262.3 kN; but the stiffened web is rigid all the same
// (Table 6.11: k3 = ∞ for a stiffened welded connection), as is the web in compression (k2 =
// ∞). One-sided, β = 1: k1 = 0.38·12 949.8/294.5 = 16.709 mm, Σ = 1/k1 = 0.059847 mm⁻¹,
// S_j,ini = 210000·294.5²·16.709 = 304 334 kNm/rad (with the unstiffened web's k3 =
// 0.7·378.8·21/390 = 14.277 mm, b_eff = 15.5 + 2√2·10 + 5·(40 + 27), it would be 140 223).
TEST(Joint_Stiffness, Stiffened_Tension_Zone_Is_Rigid_Whatever_Governs_Its_Resistance) {
  const Verified run = Verify_Example("stiffened", [](Joint_Rec& j) {
    Joint_Geometry_Rec& g = j.geometry;
    ASSERT_EQ(Set_Library_Profile(&g.column, Profile_Class_H, "HE500M"), 0);
    ASSERT_EQ(Set_Library_Profile(&g.sides[0].beam.profile, Profile_Class_H, "HE320A"), 0);
    g.column_stiffener.t = 15.0;
    g.sides[0].welds[0].a = g.sides[0].welds[2].a = 10.0;
    j.stiffener_check = 0;
    Uniform_Grade(j, Grade_S275);
  });
  ASSERT_TRUE(run.ok);
  EXPECT_NE(run.list.find("Quersteifen: F╬\\t,Rd╬r = 1262.3 kN < 1278.7 kN ohne Quersteifen"_cp), std::string::npos);
  const std::string block = Stiffness_Block(run.list, 0);
  EXPECT_NE(block.find("k╬\\2╬r = ∞  (ausgesteift)"_cp), std::string::npos) << block;
  EXPECT_NE(block.find("k╬\\3╬r = ∞  (ausgesteift)"_cp), std::string::npos) << block;
  EXPECT_NEAR(run.s_j_ini[0] * 1e-6, 304334.0, 0.0005 * 304334.0);
}

}  // namespace

// The initial rotational stiffness of whole joints run by the verification driver: beams of
// unequal depth on a two-sided welded joint, a welded joint whose stiffened tension zone takes
// the unstiffened column's resistance, and the flange-cleat example. Values worked out by hand
// from EN 1993-1-8 Table 6.11 with Table 6.10 and 6.3.1 (S_j,ini = E·z²/Σ(1/k_i)).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "example_joints.h"
#include "foundation/code_page.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "profiles/steel_profile.h"
#include "verification/joint_verification.h"
#include "verified_example.h"

namespace {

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
  const Verified_Stiffness run = Verify_Stiffness("stiffened", [](Joint_Rec& j) {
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
  const Verified_Stiffness run = Verify_Stiffness("stiffened", [](Joint_Rec& j) {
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

// The flange-cleat example (examples/flange_cleat/HAND_CALCULATION.md): HE 300 B S235 (A_vc =
// 4742.8 mm², d_c = 208, t_w 11, t_f 19), IPE 300 (t_f 10.7), a top and a bottom cleat of
// b_a = 170, gap 8, one row of 2 M20 10.9 in the column leg e_1 from its edge, two rows in the
// beam leg at e_t = 40 from the toe and p_t = 50. Both cleats count (Table 6.10): Σ = 1/k1 +
// 1/k2 + 1/k3 + 1/k4 + 1/k6 + 1/k10 + 2/k11 + 2/k12,a + 2/k12,b.
// - The column's coefficients: k3 = 0.7·175.30·11/208 = 6.4895, k4 = 0.9·175.30·19³/27.9³ =
//   49.828 (the row alone, 2πm with m = 55 − 5.5 − 0.8·27 = 27.9), both cleats alike.
// - k11 = 16·2·20²·1000/(210000·16) = 3.8095 (both beam-leg rows in shear).
// - L 120 × 12 (r_a 13), e_1 = 60: z = 300 + 120 + 6 − 60 = 366.0; k1 = 0.38·4742.8/366 =
//   4.9242; k2 = 0.7·(2·12 + 0.6·13 + 5·(19 + 27))·11/208 = 0.7·261.8·11/208 = 9.6916; k6 =
//   0.45·170·12³/54³ = 0.8395 (m = 120 − 12 + 6 − 60 = 54); k10 = 1.6·245/(31 + 2·4 +
//   (12.5 + 16)/2) = 1.6·245/53.25 = 7.3615; k12,a = 24·2·1.0·1.125·20·360/210000 = 1.8514
//   (e_b = 40, p_b = 50: k_b = 1.0; k_t = 1.5·12/16); k12,b = 24·2·0.775·1.003·20·360/210000 =
//   1.2794 (e_b = 120 − 40 − 50 − 8 = 22: k_b = 0.25·22/20 + 0.5 = 0.775; k_t = 1.5·10.7/16).
//   Σ = 0.20308 + 0.10318 + 0.15409 + 0.02007 + 1.19118 + 0.13584 + 2·(0.26250 + 0.54012 +
//   0.78161) = 4.9759 mm⁻¹: S_j,ini = 210000·366²/4.9759 = 5653.4 kNm/rad (1956.2 with one
//   beam-leg row and the column leg's bearing values for all four k12).
// - L 150 × 15 (r_a 16), e_1 = 70: z = 300 + 150 + 7.5 − 70 = 387.5; k1 = 4.6510; k2 =
//   0.7·(30 + 9.6 + 230)·11/208 = 9.9804; k6 = 0.45·170·15³/72.5³ = 0.6775; k10 = 1.6·245/56.25
//   = 6.9689; k12,a = 24·2·1.0·1.406·7200/210000 = 2.3143; k12,b (e_b = 150 − 90 − 8 = 52: k_b =
//   min(1.15, 1.0) = 1.0) = 24·2·1.0·1.003·7200/210000 = 1.6509. Σ = 4.7095 mm⁻¹: S_j,ini =
//   210000·387.5²/4.7095 = 6695.5 kNm/rad.
TEST(Joint_Stiffness, Flange_Cleats_Count_Both_Beam_Leg_Rows_And_Both_Plies) {
  const struct {
    const char* angle;
    double e_1, s_j_ini;
    const char *k_12a, *k_12b;
  } cases[] = {{"L120X12", 60.0, 5653.4, "= 1.85 mm", "= 1.28 mm"}, {"L150X15", 70.0, 6695.5, "= 2.31 mm", "= 1.65 mm"}};
  for (const auto& c : cases) {
    const Verified_Stiffness run = Verify_Stiffness("flange_cleat", [&](Joint_Rec& j) {
      for (Joint_Side_Rec& s : j.geometry.sides) {
        ASSERT_EQ(Set_Library_Profile(&s.flange_cleat, Profile_Class_Angle, c.angle), 0);
        s.e_o = c.e_1;
      }
      Update_Steel_Grade_Thickness(&j);
      Check_Joint_Data(&j.geometry, 0, nullptr, 0, 0);
    });
    ASSERT_TRUE(run.ok) << c.angle;
    EXPECT_NEAR(run.s_j_ini[0] * 1e-6, c.s_j_ini, 0.0005 * c.s_j_ini) << c.angle;
    const std::string block = Stiffness_Block(run.list, 0);
    EXPECT_NE(block.find("= 3.81 mm,  n╬\\b╬r = 2\n"_cp), std::string::npos) << c.angle << block;
    const std::size_t a = block.find("k╬\\12,a╬r = "_cp), b = block.find("k╬\\12,b╬r = "_cp);
    ASSERT_NE(a, std::string::npos) << block;
    ASSERT_NE(b, std::string::npos) << block;
    EXPECT_NE(block.substr(a, 140).find(c.k_12a), std::string::npos) << block.substr(a, 140);
    EXPECT_NE(block.substr(b, 140).find(c.k_12b), std::string::npos) << block.substr(b, 140);
    EXPECT_NE(block.find("+ 2/k╬\\11╬r + 2/k╬\\12,a╬r + 2/k╬\\12,b╬r = "_cp), std::string::npos) << block;
  }
}

}  // namespace

// EN 1993-1-8 6.3.1 gives S_j = S_j,ini/μ only up to M_j,Ed = M_j,Rd. examples/two_sided (its
// hand calculation: M_j,Rd = 183.6 kNm on either side, no reduction for β up to 1) with its
// first combination's right moment raised from 160 to 230 kNm at the node: at the face M_j,Ed =
// 230 − 140·0.15 = 209.0 kNm > 183.6 kNm (β_1 = |1 − 90/230| = 0.61: ω = 0.954, F_c,wc,Rd =
// 656 kN and V_wp,Rd/β = 951 kN both above ΣF_tr = 525.5 kN, M_j,Rd stays 183.6): no S_j, no φ.
// The right side's minimum comes from the combinations that have one: LK 2 (103.5 kNm) and LK 3
// (51.0 kNm) lie below 2/3·183.6 = 122.4 kNm, μ = 1 and S_j = S_j,ini; the smaller is LK 3's,
// whose moment difference keeps the web panel's 1/k1 in Σ (LK 2 has equal moments).
TEST(Joint_Stiffness, A_Side_Past_Its_Moment_Resistance_Has_No_Stiffness) {
  Verified v("two_sided", [](Joint_Rec& j) {
    j.rotational_stiffness = 1;
    j.print_options.intermediate_results = 1;
    j.print_options.results_level = 2;
    j.print_options.sketches = 0;
    Load_Case_Rec* c = Get_Load_Mode_Cases(&j.load_set, j.load_set.mode);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(j.load_set.count, 3);
    c[0].b[1] *= 230.0 / 160.0;
  });
  if (std::getenv("JX_DUMP_LIST") != nullptr) std::fwrite(v.list.data(), 1, v.list.size(), stdout);
  ASSERT_NE(v.joint.page_results, nullptr);
  const Joint_Side_Page_Rec& over = v.joint.page_results[0].side[0];
  EXPECT_NEAR(over.m_j_rd * 1e-6, 183.6, 0.1);
  EXPECT_GT(over.s_j_ini, 0.0);
  EXPECT_EQ(over.s_j, 0.0);
  EXPECT_EQ(over.phi_j, 0.0);
  EXPECT_NE(v.list.find("|M╬\\j,Ed╬r| = 209.00 kNm > M╬\\j,Rd╬r = 183.6"_cp), std::string::npos);
  EXPECT_NE(v.list.find("Rotationssteifigkeit und Verdrehung nicht ermittelbar"), std::string::npos);
  const Joint_Side_Page_Rec& third = v.joint.page_results[2].side[0];
  EXPECT_NEAR(third.s_j, third.s_j_ini, 1e-6 * third.s_j_ini);
  EXPECT_LT(third.s_j, v.joint.page_results[1].side[0].s_j);
  EXPECT_NEAR(v.joint.side_s_j[0], third.s_j, 1e-6 * third.s_j);
}

// The longitudinal stress of the column web in compression (EN 1993-1-8 6.2.6.2(2)) through the
// whole verification: σ_com,Ed is the largest compressive stress at the web's root radius,
// whichever root the column moment compresses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "annex/nad_params.h"
#include "batch_run.h"
#include "elements/element_test_support.h"
#include "example_joints.h"
#include "foundation/code_page.h"
#include "elements/material_record.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "list_capture.h"
#include "verification/joint_verification.h"

namespace {

// IPE 330 column and IPE 270 beams welded to it (flange welds a 5.5, web welds 4), S275, no
// stiffeners, γM0 = 1.00, γM1 = 1.10; one combination: the beam moments M and M2 (kNm,
// statics signs) and the column below N_c, M_c (kN, kNm).
struct Column_Web_Joint {
  Batch_Run run;
  // The German annex (γM1 1.10), whatever an earlier test has read.
  struct Annex {
    NAD_EC3_Params_Rec saved = *Get_NAD_EC3_Params();
    Annex() { element_test::Use_Annex(1); }
    ~Annex() { *Get_NAD_EC3_Params() = saved; }
  } annex;
  Joint_Rec joint{};
  std::string list;

  Column_Web_Joint(bool two_sided, double M, double M2, double N_c, double M_c) {
    Reset_Joint_Record(&joint);
    joint.partial_factors.genormt = 0;
    joint.partial_factors.gamma_M0 = 1.0;
    joint.partial_factors.gamma_M1 = 1.1;
    joint.partial_factors.gamma_M2 = 1.25;
    joint.uniform_steel_grade = 1;
    Init_Material_Rec(&joint.material);
    joint.material.grade = 1;  // S275
    Check_Material_Rec(&joint.material, 0.0, nullptr, 0, "");
    joint.weld_verification = 0;
    joint.stiffener_check = 0;
    joint.print_options.intermediate_results = 1;
    joint.print_options.results_level = 2;
    joint.print_options.sketches = 0;
    Joint_Geometry_Rec& g = joint.geometry;
    g.kind = Joint_Kind_Beam_To_Column;
    g.side = two_sided ? Joint_Side_Both : Joint_Side_Right;
    Set_Library_Profile(&g.column, Profile_Class_I, "IPE330");
    for (Joint_Side_Rec& s : g.sides) {
      Set_Library_Profile(&s.beam.profile, Profile_Class_I, "IPE270");
      s.connection_kind = Connection_Welded;
      s.welds[0].a = s.welds[2].a = 5.5;
      s.welds[1].a = 4.0;
      // Both sides' webs take the same ω: β = 1 (5.3(8), a value of the user).
      if (two_sided) s.beta_user = 1.0;
    }
    Free_Load_Set(&joint.load_set);
    Alloc_Load_Set(&joint.load_set, 1, Load_Mode_Node);
    Load_Case_Rec& lc = joint.load_set.node_cases[0];
    lc.b[1] = M * 1e6;
    lc.b2[1] = M2 * 1e6;
    lc.c1[0] = N_c * 1e3;
    lc.c1[1] = M_c * 1e6;
    Update_Steel_Grade_Thickness(&joint);
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
    if (std::getenv("JX_DUMP_LIST")) std::fwrite(list.data(), 1, list.size(), stdout);
  }
  ~Column_Web_Joint() { Free_Joint_Record(&joint); }
  Column_Web_Joint(const Column_Web_Joint&) = delete;
  Column_Web_Joint& operator=(const Column_Web_Joint&) = delete;
  double M_j_Rd(int side) const { return joint.page_results ? joint.page_results[0].side[side].m_j_rd * 1e-6 : 0.0; }
};

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

// By hand (IPE 330: A = 62.61 cm², I_y = 11 767 cm⁴, d_w = 271 mm, W_w,c = I_y/(d_w/2) =
// 868.4 cm³; N_c = 1014.5 kN in compression, |M_c| = 84.6 kNm): σ_com,Ed = 1014.5·10³/6261 +
// 84.6·10⁶/868.4·10³ = 162.04 + 97.42 = 259.47 N/mm² > 0.7·275 = 192.5, k_wc = 1.7 − 259.47/275 =
// 0.756. b_eff,c,wc = 10.2 + 2√2·5.5 + 5·(11.5 + 18) = 173.26 mm, λ̄_p = 0.932·√(173.26·271·275/
// (210 000·7.5²)) = 0.974, ρ = (0.974 − 0.2)/0.974² = 0.816, β = 1: ω = 1/√(1 + 1.3·(173.26·7.5/
// 3081)²) = 0.901; F_c,wc,Rd = 0.901·0.756·0.816·173.26·7.5·275/1.10 = 180.64 kN (γM0: 243.62 kN),
// below the web in tension (322.0 kN), the column flange and the beam flange; M_j,Rd = 180.64·
// (270 − 10.2) = 46.93 kNm. The stress next to the beam's flange alone, 162.04 − 97.42 = 64.6,
// would give k_wc = 1, 238.8 kN and 62.0 kNm.
constexpr double Hand_M_j_Rd = 180.64 * 0.2598;

// One side: the column moment compresses the root away from the beam (M_c = −84.6 kNm in the
// side's frame) or the one next to it; both take the larger stress.
TEST(Column_Web_Stress, One_Sided_Joint_Takes_The_Root_The_Moment_Compresses) {
  for (const double M_c : {84.6, -84.6}) {
    const Column_Web_Joint j(false, -30.0, 0.0, -1014.5, M_c);
    ASSERT_NE(j.joint.page_results, nullptr);
    EXPECT_NEAR(j.M_j_Rd(0), Hand_M_j_Rd, 0.05) << M_c;
    EXPECT_EQ(Occurrences(j.list, "╬\\com,Ed╬r = N╬\\c╬r/A╬\\c╬r + |M╬\\c╬r|/W╬\\w,c╬r = 162.04 + 97.42 = 259.47 N/mm²"_cp), 1)
        << M_c;
    EXPECT_EQ(Occurrences(j.list, "Abminderungsbeiwert k╬\\w╬r = 0.756"_cp), 2) << M_c;  // both flanges' runs
    EXPECT_EQ(Occurrences(j.list, " = 180.64 kN (maßgebend)"_cp), 2) << M_c;
  }
}

// Two sides with β = 1 each: the column moment compresses the far root of one side and the near
// root of the other (its sign turns with the side's frame); both sides take 259.47 N/mm².
TEST(Column_Web_Stress, Two_Sided_Joint_Takes_The_Same_Stress_On_Both_Sides) {
  const Column_Web_Joint j(true, -30.0, -30.0, -1014.5, 84.6);
  ASSERT_NE(j.joint.page_results, nullptr);
  for (int side = 0; side < 2; ++side) EXPECT_NEAR(j.M_j_Rd(side), Hand_M_j_Rd, 0.05) << side;
  EXPECT_EQ(Occurrences(j.list, " + |M╬\\c╬r|/W╬\\w,c╬r = 162.04 + 97.42 = 259.47 N/mm²"_cp), 2);
  EXPECT_EQ(Occurrences(j.list, "M╬\\c╬r = -84.6 kNm"_cp), 1);
  EXPECT_EQ(Occurrences(j.list, "M╬\\c╬r = 84.6 kNm"_cp), 1);
}

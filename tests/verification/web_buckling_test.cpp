// Web buckling of a web panel and of a joint side, against values worked out by hand from
// EN 1993-1-5 (S355: f_y 355, E 210000, ν 0.3; γM0 = γM1 = 1.0; η = 1.2).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex/nad_params.h"
#include "component_method/joint_lever_arm.h"
#include "foundation/code_page.h"
#include "joint/joint_record.h"
#include "profiles/profile_validation.h"
#include "verification/list_capture.h"
#include "results/result_records.h"
#include "verification/web_buckling.h"

namespace {

constexpr int S235 = 0, S355 = 2;

// A welded double-T section, by default S355 without profile welds (the straight web is the whole web).
// With a, the profile welds (fillets of throat a) between web and flanges.
Steel_Profile_Rec Welded_I(double h, double b, double t_f, double t_w, double a = 0.0, int grade = S355) {
  Steel_Profile_Rec p;
  Reset_Steel_Profile(&p);
  p.source = Profile_Source_Parametrised;
  p.profile_class = Profile_Class_I;
  p.rolled = 0;
  p.h = h;
  p.b_fo = p.b_fu = b;
  p.t_fo = p.t_fu = t_f;
  p.t_w = t_w;
  p.a_o = p.a_u = a;
  Init_Material_Rec(&p.material);
  p.material.grade = grade;
  Validate_Steel_Profile(&p, nullptr, 0, "");
  return p;
}

class Web_Buckling : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* p = Get_NAD_EC3_Params();
    eta_ = p->ec3_8.eta;
    p->ec3_8.eta = 1.2;
  }
  void TearDown() override { Get_NAD_EC3_Params()->ec3_8.eta = eta_; }
  double eta_ = 0.0;
};

// Welded I 630/200/15/6 S355, a 1200, M_Ed 700 kNm, V_Ed 400 kN, N_Ed 0:
// web d 600, ψ = −1 → k_σ 23.9, σ_E = 189800·(6/600)² = 18.98, σ_cr 453.9, λ_p = √(355/453.9)
// = 0.8843 > 0.874 → ρ = (0.8843 − 0.11)/0.8843² = 0.9902; b_c,eff 297.06, ineffective zone
// 2.94 mm at 118.8 mm from the compressed web end; I_eff 674.83·10⁶, W_eff 2140.1 cm³ →
// M_Rd 759.8 kNm, η1 = 700/759.8 = 0.921. Flanges c/t = 97/15 stay effective.
// Shear: a/h_w 2, k_τ 6.34, λ_w 1.3054, χ_w 0.68315 → V_bw,Rd 504.08 kN, V_bf 0 (M_Ed > M_f,Rd
// 654.98): η3 = 0.794. Interaction: M_pl,Rd = (2·3000·307.5 + 6·600²/4)·355 = 846.675 kNm,
// η1 = 0.827 ≥ η1,lim = 654.98/846.675 = 0.774; 0.827 + 0.226·(2·0.794 − 1)² = 0.905.
TEST_F(Web_Buckling, EffectiveSectionOfAWeldedGirder) {
  Steel_Profile_Rec p = Welded_I(630, 200, 15, 6);
  double u = 0.0;
  int rc = 0;
  const std::string list = Captured_List([&](FILE* f) {
    rc = Check_Web_Buckling_Effective_Section(&p, 0, 1, 0.0, 1200, 0.0, 700e6, 400e3, 1.0, 1.0, 1, &u, f, 2, 0);
  });
  EXPECT_EQ(rc, 0) << list;
  EXPECT_NEAR(u, 0.921, 0.921 * 0.005) << list;
  EXPECT_NE(list.find("Traglasten bezogen auf den reduzierten Querschnitt"), std::string::npos) << list;
  EXPECT_NE(list.find("= 759.7"), std::string::npos) << list;  // M_Rd, within the last digit
  EXPECT_NE(list.find("= 0.794"), std::string::npos) << list;  // η3
  EXPECT_NE(list.find("= 0.905"), std::string::npos) << list;  // interaction
  EXPECT_EQ(list.find("\xC3"), std::string::npos) << list;      // code page 850 throughout
  // Without a list the same utilisation; the profile is given back unchanged.
  double quiet = 0.0;
  Check_Web_Buckling_Effective_Section(&p, 0, 1, 0.0, 1200, 0.0, 700e6, 400e3, 1.0, 1.0, 1, &quiet, nullptr, 0, 0);
  EXPECT_DOUBLE_EQ(quiet, u);
}

// Welded I 500/300/9/7 S235 with 4 mm profile welds (s = 5.66), N_Ed 100 kN, M_Ed 120 kNm (the
// lower flange in compression), a 369.75 (examples/stiffened, position P2, LK 1): gross A 8774,
// I_y 39081.76 cm⁴ → σ_u 86.78, σ_o −63.98. Lower flange c = 146.5 − 5.66 = 140.84, c/t 15.65,
// k_σ 0.578/1.34, λ_p 0.838 → ρ 0.925, b_eff 130.32, flange 278.95 wide: A' 85.85 cm²,
// z_s' 244.58 (5.42 above the gross centroid), I' 37914.52 cm⁴. N at the gross centroid adds
// N·5.42 = 0.542 kNm about z_s': web ends −61.45/88.19, ψ −0.697, λ_p 0.575 ≤ 0.851 → ρ 1,
// no ineffective web zone. W_eff 1484.41 cm³: N_Rd 2017.37 kN, M_Rd 348.84 kNm,
// η1 = 100/2017.37 + (120 + 0.542)/348.84 = 0.3951 (without e_N 0.3936, ψ −0.695).
TEST_F(Web_Buckling, AxialForceActsWithTheShiftOfTheEffectiveCentroid) {
  Steel_Profile_Rec p = Welded_I(500, 300, 9, 7, 4, S235);
  double u = 0.0;
  int rc = 0;
  const std::string list = Captured_List([&](FILE* f) {
    rc = Check_Web_Buckling_Effective_Section(&p, 0, 1, 0.0, 369.75, 100e3, 120e6, 0.0, 1.0, 1.1, 0, &u, f, 2, 0);
  });
  EXPECT_EQ(rc, 0) << list;
  EXPECT_NEAR(u, 0.3951, 0.0004) << list;
  EXPECT_NE(list.find("= -0.697"), std::string::npos) << list;  // ψ of the web
  EXPECT_NE(list.find("= 0.925"), std::string::npos) << list;   // ρ of the lower flange
  EXPECT_NE(list.find("= 348.84 kNm"), std::string::npos) << list;
  // Mirrored (upper flange compressed, M negative): the same utilisation.
  double mirrored = 0.0;
  Check_Web_Buckling_Effective_Section(&p, 0, 1, 0.0, 369.75, 100e3, -120e6, 0.0, 1.0, 1.1, 0, &mirrored, nullptr, 0,
                                       0);
  EXPECT_NEAR(mirrored, u, 1e-9);
}

// The effective section drawn beside its values: the values first, then the picture at the
// stored position with the margin of the picture column, and the list going on below both;
// the result is that of the check without the picture. The girder above has an ineffective web
// zone (its rectangle and the two dimensions of the effective web parts), the section of P2 none.
TEST_F(Web_Buckling, EffectiveSectionPictureBesideItsValues) {
  struct Case {
    Steel_Profile_Rec p;
    double a, N, M, V;
  };
  Case cases[] = {{Welded_I(630, 200, 15, 6), 1200, 0.0, 700e6, 400e3},
                  {Welded_I(500, 300, 9, 7, 4, S235), 369.75, 100e3, 120e6, 0.0}};
  for (Case& c : cases) {
    double plain = 0.0, drawn = 0.0;
    Check_Web_Buckling_Effective_Section(&c.p, 0, 1, 0.0, c.a, c.N, c.M, c.V, 1.0, 1.1, 1, &plain, nullptr, 1, 0);
    const std::string list = Captured_List([&](FILE* f) {
      Check_Web_Buckling_Effective_Section(&c.p, 0, 1, 0.0, c.a, c.N, c.M, c.V, 1.0, 1.1, 1, &drawn, f, 1, 1);
    });
    EXPECT_DOUBLE_EQ(drawn, plain);
    const size_t values = list.find("Traglasten bezogen auf den reduzierten Querschnitt");
    const size_t stored = list.find("#STOREYPOS 1");
    const size_t picture = list.find("#SHOWGRAFIC");
    ASSERT_NE(values, std::string::npos) << list;
    ASSERT_NE(picture, std::string::npos) << list;
    EXPECT_LT(stored, values);
    EXPECT_LT(values, list.find("#RESTOREYPOS 1"));
    EXPECT_LT(list.find("#RESTOREYPOS 1"), picture);
    EXPECT_LT(list.find("#SETMARGINS 1 9"), picture);
    EXPECT_GT(list.find("#SETMARGINS 1 0 0", picture), picture);
    EXPECT_EQ(list.find("#SHOWGRAFIC", picture + 1), std::string::npos) << list;
    // M_Rd under N_Rd: each on a line of its own beside the picture.
    EXPECT_EQ(list.find(",  ╬tM╬\\Rd"_cp), std::string::npos) << list;
  }
}

// Web plates raise the web for the check only; section values come back as they were.
TEST_F(Web_Buckling, WebPlatesAreTakenBackAfterTheCheck) {
  Steel_Profile_Rec p = Welded_I(630, 200, 15, 6);
  const Steel_Profile_Rec before = p;
  double u_plain = 0.0, u_plates = 0.0;
  Check_Web_Buckling_Effective_Section(&p, 0, 1, 0.0, 1200, 0.0, 700e6, 400e3, 1.0, 1.0, 1, &u_plain, nullptr, 0, 0);
  Check_Web_Buckling_Effective_Section(&p, 2, 1, 6.0, 1200, 0.0, 700e6, 400e3, 1.0, 1.0, 1, &u_plates, nullptr, 0, 0);
  EXPECT_LT(u_plates, u_plain);
  EXPECT_DOUBLE_EQ(p.t_w, before.t_w);
  EXPECT_DOUBLE_EQ(p.A, before.A);
  EXPECT_DOUBLE_EQ(p.I_y, before.I_y);
  double u_rs = 0.0;
  Check_Web_Buckling_Reduced_Stress(&p, 1, 1, 6.0, 1200, 0.0, 700e6, 400e3, 1.0, 1.0, 1, &u_rs, nullptr, 0);
  EXPECT_DOUBLE_EQ(p.t_w, before.t_w);
  EXPECT_DOUBLE_EQ(p.A, before.A);
}

// Cases that must never pass: an axial force beyond N_pl,Rd = 9600·355 = 3408 kN leaves no
// plastic moment for the M-V interaction (f_N,pl < 0), a panel of no length, a section of no
// area. Tension alone: nothing to buckle.
TEST_F(Web_Buckling, NonVerifiablePanelsAndTension) {
  Steel_Profile_Rec p = Welded_I(630, 200, 15, 6);
  double u = 0.0;
  int rc = 0;
  std::string list = Captured_List([&](FILE* f) {
    rc = Check_Web_Buckling_Effective_Section(&p, 0, 1, 0.0, 1200, 4000e3, 700e6, 400e3, 1.0, 1.0, 1, &u, f, 1, 0);
  });
  EXPECT_EQ(rc, 1) << list;
  EXPECT_EQ(u, -1.0) << list;
  EXPECT_NE(list.find("kein Nachweis m"), std::string::npos) << list;

  list = Captured_List([&](FILE* f) {
    rc = Check_Web_Buckling_Reduced_Stress(&p, 0, 1, 0.0, 0.0, 0.0, 700e6, 400e3, 1.0, 1.0, 1, &u, f, 1);
  });
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(u, -1.0) << list;

  Steel_Profile_Rec empty = p;
  empty.A = empty.I_y = 0.0;
  EXPECT_EQ(Check_Web_Buckling_Effective_Section(&empty, 0, 1, 0.0, 1200, 0.0, 700e6, 0.0, 1.0, 1.0, 1, &u, nullptr, 0,
                                                 0),
            1);
  EXPECT_EQ(u, -1.0);

  for (int method = 0; method < 2; ++method) {
    list = Captured_List([&](FILE* f) {
      rc = method ? Check_Web_Buckling_Effective_Section(&p, 0, 1, 0.0, 1200, -500e3, 0.0, 0.0, 1.0, 1.0, 1, &u, f, 1, 0)
                  : Check_Web_Buckling_Reduced_Stress(&p, 0, 1, 0.0, 1200, -500e3, 0.0, 0.0, 1.0, 1.0, 1, &u, f, 1);
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(u, 0.0);
    EXPECT_NE(list.find("keine Beulgefahr"), std::string::npos) << list;
  }
}

// A beam-to-column joint whose column is the girder above, stiffened, welded beam.
struct Side_Fixture {
  Joint_Rec joint{};
  Load_Case_Result_Rec result{};
  Side_Fixture() {
    joint.partial_factors.gamma_M0 = joint.partial_factors.gamma_M1 = 1.0;
    joint.buckling_method = 1;
    joint.plate_buckling = 1;
    Joint_Geometry_Rec& g = joint.geometry;
    g.kind = Joint_Kind_Beam_To_Column;
    g.column = Welded_I(630, 200, 15, 6);
    g.column_stiffeners = 1;
    Init_Plate_Rec(&g.column_stiffener);
    g.column_stiffener.t = 20;
    g.a_st_f_c = g.a_st_w_c = 5;
    g.d_st_c = 1220;  // a = 1220 − (20 + 20)/2 = 1200
    g.sides[0].connection_kind = Connection_Welded;
    Beam_Member_Rec& m = result.side[0].beam_member;
    m.profile = Welded_I(630, 200, 15, 6);
    g.sides[0].beam = m;
  }
};

// HEB 300 column (h 300, t_f 19), stiffeners 12 at d_st 350, welded beam: the stiffener bounds
// the panel at both ends, a = 350 − (12 + 12)/2 = 338. Beam slope 15°, stiffeners horizontal:
// a0 = 350 + tan 15°·19/2 − (12/cos 15° + 12)/2 = 340.33, a1 = a0 − tan 15°·262 = 270.13; above
// 10° the larger.
TEST(Web_Buckling_Panel, ColumnPanelLength) {
  Joint_Geometry_Rec g{};
  g.kind = Joint_Kind_Beam_To_Column;
  g.column.h = 300;
  g.column.t_fo = g.column.t_fu = 19;
  g.column_stiffeners = 1;
  Init_Plate_Rec(&g.column_stiffener);
  g.column_stiffener.t = 12;
  g.d_st_c = 350;
  g.sides[0].connection_kind = Connection_Welded;
  EXPECT_NEAR(Calc_Column_Web_Panel_Length(&g, 0, nullptr), 338.0, 0.01);
  g.sides[0].beam.beam_inclined = 1;
  g.sides[0].beam.theta_b = 15;
  EXPECT_NEAR(Calc_Column_Web_Panel_Length(&g, 0, nullptr), 340.33, 0.01);
  g.sides[0].beam.theta_b = 10.0;  // exactly 10°: the smaller length
  EXPECT_LT(Calc_Column_Web_Panel_Length(&g, 0, nullptr), 338.0);
}

// Column panel M 700 kNm, V 400 kN (only the shear hint fires: the class-3 web suits the
// elastic method): η3 = 400/504.08 = 0.794. The haunched beam's panel (a 1200, M 300 kNm,
// V 100 kN): V_bf = 46.99·(1 − (300/654.98)²) = 37.13 → V_b,Rd 541.21, U 0.185. u_sc keeps the
// column's 0.794, not the later beam panel's; the side and the combination at least as much.
TEST_F(Web_Buckling, SideKeepsTheLargestPanel) {
  Side_Fixture f;
  f.joint.check_haunch_beam_connection = 1;
  Beam_Member_Rec& m = f.result.side[0].beam_member;
  m.beam_haunched = 1;
  m.theta_v = 5;
  m.L_v = 1200;
  m.beam_stiffeners = 1;
  m.stiffener_full_height = 1;
  f.result.side[0].column_forces[1] = 700e6;
  f.result.side[0].column_forces[2] = 400e3;
  f.result.side[0].connection_forces[1] = 300e6;
  f.result.side[0].connection_forces[2] = 100e3;
  int rc = 0;
  const std::string list =
      Captured_List([&](FILE* l) { rc = Verify_Web_Buckling(&f.joint, 0, &f.result, l, 1); });
  EXPECT_EQ(rc, 0) << list;
  EXPECT_NEAR(f.result.side[0].u_sc, 0.794, 0.794 * 0.005) << list;
  EXPECT_GE(f.result.side[0].utilisation, f.result.side[0].u_sc);
  EXPECT_GE(f.result.utilisation, f.result.side[0].u_sc);
  EXPECT_NE(list.find("= 0.185"), std::string::npos) << list;
  EXPECT_EQ(Lever_Arm_Approximation_Flag, 0);
}

// Without transverse stiffeners the column panel has no boundary: failure, never a pass.
TEST_F(Web_Buckling, ColumnWithoutStiffenersIsNotVerifiable) {
  Side_Fixture f;
  f.joint.geometry.column_stiffeners = 0;
  f.result.side[0].column_forces[1] = 700e6;
  int rc = 0;
  const std::string list =
      Captured_List([&](FILE* l) { rc = Verify_Web_Buckling(&f.joint, 0, &f.result, l, 1); });
  EXPECT_EQ(rc, 1);
  EXPECT_NE(list.find("kein Nachweis m"), std::string::npos) << list;
  EXPECT_EQ(Lever_Arm_Approximation_Flag, 0);
  // A beam splice without a haunch check has no panel: no heading at all.
  f.joint.geometry.kind = Joint_Kind_Beam_Splice;
  EXPECT_EQ(Captured_List([&](FILE* l) { rc = Verify_Web_Buckling(&f.joint, 0, &f.result, l, 1); }), "");
  EXPECT_EQ(rc, 0);
}

}  // namespace

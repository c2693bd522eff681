#include "component_method/beta_web_stresses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "component_method/joint_lever_arm.h"
#include "elements/element_test_support.h"
#include "foundation/code_page.h"
#include "profiles/profile_validation.h"

namespace {

using element_test::List_Capture;

Steel_Profile_Rec Welded_I(double h, double t_f) {
  Steel_Profile_Rec p;
  p.profile_class = Profile_Class_I;
  p.h = h;
  p.b_fo = p.b_fu = 200.0;
  p.t_w = 8.0;
  p.t_fo = p.t_fu = t_f;
  p.z_s = h / 2.0;
  return p;
}

struct Beta_Fixture {
  std::unique_ptr<Joint_Geometry_Rec> g = std::make_unique<Joint_Geometry_Rec>();
  std::unique_ptr<Load_Case_Result_Rec> results = std::make_unique<Load_Case_Result_Rec>();
  Beta_Fixture() {
    std::memset(static_cast<void*>(g.get()), 0, sizeof(Joint_Geometry_Rec));
    std::memset(static_cast<void*>(results.get()), 0, sizeof(Load_Case_Result_Rec));
    g->kind = Joint_Kind_Beam_To_Column;
    g->side = Joint_Side_Both;
    // welded lever arms z = h − t_f: 480 and 400
    results->side[0].beam_member.profile = Welded_I(492.0, 12.0);
    results->side[1].beam_member.profile = Welded_I(412.0, 12.0);
  }
  Joint_Side_Result_Rec& Block() { return results->side[0]; }
  // β of side 0 with both lever arms taken from the two models first, as the verification does.
  double Beta(FILE* list = nullptr) {
    Set_Beta_Lever_Arms(g.get(), results.get());
    Calc_Beta_And_Web_Stresses(g.get(), 0, 1, results.get(), 0, 1.0, list, 1);
    return Block().transfer.beta;
  }
};

// β after EN 1993-1-8 5.3(9) and Table 5.4 (moments in N·mm).
TEST(Beta_Web_Stresses, Transformation_Parameter) {
  struct Case {
    const char* what;
    double M_j1, M_j2, M_d;
    bool equal_z;
    double beta;
  };
  const Case cases[] = {
      {"opposite moments", 100e6, -100e6, 0.0, true, 2.0},   // |1 − (−1)| = 2
      {"equal moments", 100e6, 100e6, 0.0, true, 0.0},       // |1 − 1| = 0
      {"z ratio 1.2", 100e6, 100e6, 0.0, false, 0.2},        // |1 − 1·480/400|
      {"one moment", 50e6, 0.05, 0.0, true, 1.0},
      {"table 5.4 one-sided", 0.0, 0.0, 10e6, true, 1.0},
      {"no moment", 0.0, 0.0, 0.0, true, 0.0},
  };
  for (const Case& c : cases) {
    Beta_Fixture f;
    if (c.equal_z) f.results->side[1].beam_member.profile = Welded_I(492.0, 12.0);
    f.Block().node_moments[0] = c.M_j1;
    f.Block().node_moments[1] = c.M_j2;
    f.Block().connection_forces[1] = c.M_d;
    EXPECT_NEAR(f.Beta(), c.beta, 1e-9) << c.what;
  }
}

TEST(Beta_Web_Stresses, Printed_Beta_Lines) {
  Beta_Fixture f;
  f.g->sides[0].beta_user = 0.5;
  List_Capture list;
  EXPECT_DOUBLE_EQ(f.Beta(list), 0.5);
  EXPECT_NE(list.Text().find(" = 0.50 (Vorgabewert)"), std::string::npos) << list.Text();
  Beta_Fixture z;
  z.Block().node_moments[0] = z.Block().node_moments[1] = 100e6;
  List_Capture list_z;
  z.Beta(list_z);
  const std::string text = list_z.Text();
  EXPECT_NE(text.find("z╬\\1╬r/z╬\\2╬r|"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("z╬\\1╬r = 480.0 mm,  z╬\\2╬r = 400.0 mm"_cp), std::string::npos) << text;
  Beta_Fixture one;
  one.Block().node_moments[0] = 50e6;
  one.Block().node_moments[1] = 0.05;
  List_Capture list_one;
  one.Beta(list_one);
  EXPECT_NE(list_one.Text().find("M╬\\j1╬r = 50.00 kNm (M╬\\j2╬r = 0)"_cp), std::string::npos) << list_one.Text();
}

// Opposite moments on two HE 200 B beams (t_f 15) with extended end plates (h_p,o 75, e_o 40,
// p 100, flush below): side 1 hogging, its two rows in tension, z_2 = h_1 − p/2 with
// h_1 = 200 + 75 − 40 − 7.5 = 227.5, so z_2 = 177.5; side 0 sagging, its model turned: the row
// at h = 200 + 0 − 135 − 7.5 = 57.5 is in tension, the other lies 42.5 beyond the compression
// flange and carries none, so z_1 = 57.5 (the lever arm its M_j,Rd takes).
// β_1 = |1 − (81.71/−62.92)·57.5/177.5| = 1 + 1.29863·0.32394 = 1.4207 (EN 1993-1-8 5.3(9)).
TEST(Beta_Web_Stresses, Sagging_Side_Takes_The_Lever_Arm_Of_Its_Own_Tension_Rows) {
  Beta_Fixture f;
  for (int s = 0; s < 2; ++s) {
    f.g->sides[s].connection_kind = Connection_End_Plate;
    Joint_Side_Result_Rec& b = f.results->side[s];
    b.beam_member.profile = Welded_I(200.0, 15.0);
    b.row_pitches[0] = 100.0;
    b.tension_rows = b.positioned_rows = 2;
  }
  Joint_Side_Result_Rec& sagging = f.results->side[0];
  sagging.plate_overhang_top = 0.0;
  sagging.plate_overhang_bottom = 75.0;
  sagging.first_row_distance = 135.0;
  sagging.row_positions[0] = 57.5;
  sagging.row_positions[1] = -42.5;
  Joint_Side_Result_Rec& hogging = f.results->side[1];
  hogging.plate_overhang_top = 75.0;
  hogging.first_row_distance = 40.0;
  hogging.row_positions[0] = 227.5;
  hogging.row_positions[1] = 127.5;
  sagging.node_moments[0] = -62.92e6;
  sagging.node_moments[1] = 81.71e6;
  EXPECT_NEAR(f.Beta(), 1.4207, 5e-5);
  EXPECT_NEAR(sagging.beta_lever_arms[0], 57.5, 1e-9);
  EXPECT_NEAR(sagging.beta_lever_arms[1], 177.5, 1e-9);
}

// The haunched section in the connection plane as a welded I 576.4 × 160 × 7.5 × 11.5 without
// fillets, S355 (ε = 0.81362): c = 553.4, c/t = 73.79; A = 7830.5 mm², I_y = 399.55·10⁶ mm⁴.
// N_d = −90.5 kN (tension) with M_d = 150 kNm. Plastic: the tension takes 90 500/355 = 254.9 mm²
// more, the axis lies (7830.5 + 254.9)/2 − 1840 = 2202.7 mm² of web, 293.69 mm, below the
// upper flange: α = (564.9 − 305.19)/553.4 = 0.4693, 41.5ε/α = 71.95 < 73.79: class 3 (EN 1993-1-1
// Table 5.2). Elastic: 90 500/7830.5 = 11.56 against 150·10⁶·276.7/399.55·10⁶ = 103.88 N/mm²,
// α = 0.5 − 11.56/207.76 = 0.4444, 41.5ε/α = 75.98 ≥ 73.79 would give class 2.
TEST(Beta_Web_Stresses, Web_Class_1_And_2_Follow_The_Plastic_Distribution) {
  Beta_Fixture f;
  Steel_Profile_Rec& p = f.Block().beam_member.conn_profile;
  p.source = Profile_Source_Parametrised;
  p.profile_class = Profile_Class_I;
  p.h = 576.4;
  p.b_fo = p.b_fu = 160.0;
  p.t_w = 7.5;
  p.t_fo = p.t_fu = 11.5;
  p.material.f_y = 355.0;
  p.material.E = 210000.0;
  Validate_Steel_Profile(&p, nullptr, 0, "");
  p.material.f_y = 355.0;
  f.Block().connection_forces[0] = -90.5e3;
  f.Block().connection_forces[1] = 150e6;
  List_Capture list;
  Calc_Beta_And_Web_Stresses(f.g.get(), 0, 20, f.results.get(), 0, 1.0, list, 2);
  EXPECT_EQ(f.Block().transfer.section_class, 3) << list.Text();
  EXPECT_NE(list.Text().find(" = 0.469: Q-Klasse 3"), std::string::npos) << list.Text();
}

// A 12 mm stiffener line at the compression flange of side 0 (h 400, t_f 13.5: r_c = 393.25),
// none at the tension flange: it counts for component 2 only, not for 4 and 3 after it.
TEST(Beta_Web_Stresses, Stiffener_Flag_Per_Component_Flange) {
  Beta_Fixture f;
  f.g->side = Joint_Side_Right;
  f.Block().beam_member.profile = Welded_I(400.0, 13.5);
  f.g->column_stiffeners = 1;
  f.g->stiffener_full_height = 1;
  f.g->column_stiffener.t = 12.0;
  f.g->a_st_f_c = 5.0;
  f.g->a_st_w_c = 4.0;
  f.g->u_st_c = 200.0;
  f.g->d_st_c = 193.25;
  struct Step { int n; int mirrored; int flag; };
  const Step steps[] = {{2, 0, 1}, {4, 0, 0}, {3, 0, 0}, {2, 1, 0}, {4, 1, 1}, {1, 0, 0}};
  for (const Step& s : steps) {
    f.Block().mirrored_forces = s.mirrored;
    Calc_Beta_And_Web_Stresses(f.g.get(), 0, s.n, f.results.get(), 0, 1.0, nullptr, 0);
    EXPECT_EQ(f.Block().transfer.column_stiffeners_effective, s.flag) << s.n << " " << s.mirrored;
  }
  f.g->column_stiffener.t = 2.0;  // a plate in 0.001 … 2.499 is no stiffener
  Calc_Beta_And_Web_Stresses(f.g.get(), 0, 2, f.results.get(), 0, 1.0, nullptr, 0);
  EXPECT_EQ(f.Block().transfer.column_stiffeners_effective, 0);
  // Nor is a plate without welds to the flanges (a web weld alone passes no flange force).
  f.g->column_stiffener.t = 12.0;
  f.g->a_st_f_c = 0.0;
  Calc_Beta_And_Web_Stresses(f.g.get(), 0, 2, f.results.get(), 0, 1.0, nullptr, 0);
  EXPECT_EQ(f.Block().transfer.column_stiffeners_effective, 0);
}

TEST(Beta_Web_Stresses, Web_Stresses_Class_And_Shear) {
  Beta_Fixture f;
  Steel_Profile_Rec& c = f.g->column;
  c.A = 9726.44;
  c.I_y = 1.36723e8;
  c.d_w = 196.0;
  f.Block().column_forces[0] = 500e3;
  f.Block().column_forces[1] = 50e6;
  Calc_Beta_And_Web_Stresses(f.g.get(), 0, 2, f.results.get(), 0, 1.0, nullptr, 0);
  // σ = 500000/9726.44 + 50e6/(1.36723e8/98) = 51.41 + 35.84
  EXPECT_NEAR(f.Block().transfer.sigma_com_Ed_c, 87.25, 0.01);
  // The moment the other way compresses the other root just as much.
  f.Block().column_forces[1] = -50e6;
  Calc_Beta_And_Web_Stresses(f.g.get(), 0, 2, f.results.get(), 0, 1.0, nullptr, 0);
  EXPECT_NEAR(f.Block().transfer.sigma_com_Ed_c, 87.25, 0.01);
  f.Block().column_forces[0] = -500e3;
  f.Block().column_forces[1] = 0.0;
  List_Capture list;
  Calc_Beta_And_Web_Stresses(f.g.get(), 0, 2, f.results.get(), 0, 1.0, list, 2);
  EXPECT_EQ(f.Block().transfer.sigma_com_Ed_c, 0.0);
  EXPECT_EQ(list.Text().find("Längsdruckspannung"_cp), std::string::npos);

  // No forces: class 1; V_Ed = |N_d·sin θ − V_d·cos θ| = 100·cos 10° = 98.48 kN.
  f.Block().connection_forces[2] = 100e3;
  f.Block().beam_member.mean_slope = 10.0;
  Calc_Beta_And_Web_Stresses(f.g.get(), 0, 7, f.results.get(), 0, 1.0, nullptr, 0);
  EXPECT_EQ(f.Block().transfer.section_class, 1);
  EXPECT_NEAR(f.Block().transfer.V_Ed_MV, 98480.8, 0.1);
}

// The shear at right angles to the beam from the forces in the connection plane, on the side's
// own slope θ = 7.5° whatever angle the design forces hold (the opposite beam's, −7.5° for a
// one-sided joint): a beam shear of 100 kN enters the face as N_d = −100·sin 7.5° = −13.05 kN
// and V_d = 100·cos 7.5° = 99.14 kN; |N_d·sin θ − V_d·cos θ| = |−1.70 − 98.30| = 100.0 kN
// (the opposite angle would give |1.70 − 98.30| = 96.6 kN).
TEST(Beta_Web_Stresses, Shear_For_The_Interaction_On_The_Own_Slope) {
  Beta_Fixture f;
  const double t = 7.5 * 0.017453292519943295;
  f.Block().beam_member.mean_slope = 7.5;
  f.Block().beam_angle = -7.5;
  f.Block().connection_forces[0] = -100e3 * std::sin(t);
  f.Block().connection_forces[2] = 100e3 * std::cos(t);
  Calc_Beta_And_Web_Stresses(f.g.get(), 0, 7, f.results.get(), 0, 1.0, nullptr, 0);
  EXPECT_NEAR(f.Block().transfer.V_Ed_MV, 100e3, 0.01);
}

// The beam web under a haunch: welded I 400 × 200 × 8 × 12, throats a_o = 4 (upper), a_u = 6
// (lower), A = 2·200·12 + 376·8 = 7808 mm², centroid at mid-depth, I_y = 2·(200·12³/12 +
// 2400·194²) + 8·376³/12 = 2.16149e8 mm⁴; N_v,d = 200 kN: N/A = 25.61. M_v,d = +100 kNm compresses
// the lower root, z = 200 − 12 − 6√2 = 179.51: 100e6·179.51/2.16149e8 = 83.05; −100 kNm the
// upper root, z = 200 − 12 − 4√2 = 182.34: 84.36 N/mm².
TEST(Beta_Web_Stresses, Beam_Web_Stress_At_The_Compressed_Root) {
  Beta_Fixture f;
  Steel_Profile_Rec& p = f.Block().beam_member.profile;
  p = Welded_I(400.0, 12.0);
  p.a_o = 4.0;
  p.a_u = 6.0;
  p.A = 7808.0;
  p.I_y = 2.0 * (200.0 * 1728.0 / 12.0 + 2400.0 * 194.0 * 194.0) + 8.0 * 376.0 * 376.0 * 376.0 / 12.0;
  f.Block().connection_forces_2[0] = 200e3;
  for (const auto& [M, sigma] : {std::pair{100e6, 25.615 + 83.052}, std::pair{-100e6, 25.615 + 84.360}}) {
    f.Block().connection_forces_2[1] = M;
    Calc_Beta_And_Web_Stresses(f.g.get(), 0, 20, f.results.get(), 0, 1.0, nullptr, 0);
    EXPECT_NEAR(f.Block().transfer.sigma_com_Ed_b, sigma, 0.01) << M;
  }
}

}  // namespace

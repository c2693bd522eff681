// The partial internal forces method. Expected values are worked out by hand from the plate
// model: each plate's shear stress τ = V/A (plus its St Venant share), ρ = √(1 − (√3·τ/f_y,d)²),
// the flanges' normal-force range ±ρ·f_y,d·A, the web's plastic moment (h_s/4)·(N_pl² − N²)/N_pl
// under its own normal force, and the limit moment of the plates at their lever arms.
#include "section_test_support.h"
#include "section_analysis/partial_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "section_model/dwqb_model.h"
#include "section_model/section_builder.h"

namespace {

// IPE 300 as three plates (cm): flanges 15 × 1.07 at z = ∓14.465, web 28.93 × 0.71.
TSV_Section_Rec IPE300_Plates() {
  TSV_Section_Rec s;
  s.kind = TSV_KIND_THREE_PLATES;
  s.plate[TSV_TOP_Z] = -14.465;
  s.plate[TSV_BOTTOM_Z] = 14.465;
  s.plate[TSV_B_TOP] = s.plate[TSV_B_BOTTOM] = 15.0;
  s.plate[TSV_T_TOP] = s.plate[TSV_T_BOTTOM] = 1.07;
  s.plate[TSV_H_WEB] = 28.93;
  s.plate[TSV_T_WEB] = 0.71;
  return s;
}

TEST(Partial_Forces, IPE300_Under_N_M_V_By_Hand) {
  // S355, γ_M0 = 1.0: f_y,d = 35.5 kN/cm². N = −400 kN, M_y = 15000 kNcm, V_z = 200 kN.
  const TSV_Section_Rec s = IPE300_Plates();
  const double F[8] = {-400, 0, 200, 0, 15000, 0, 0, 0};
  const double mat[2] = {35.5, 35.5};
  TSV_Result_Rec r;
  int increase = -1;
  ASSERT_EQ(Calc_TSV_Partial_Forces(F, mat, &s, &r, &increase), 1);
  EXPECT_EQ(increase, 1);
  EXPECT_EQ(r.flags & 0x100001F, 0x100001F);
  EXPECT_EQ(r.flags & (TSV_TOP_FLANGE | TSV_BOTTOM_FLANGE | TSV_WEB), TSV_TOP_FLANGE | TSV_BOTTOM_FLANGE | TSV_WEB);
  // Web: τ = 200/20.5403 = 9.737, U = √3·9.737/35.5 = 0.4751, ρ = 0.87995.
  EXPECT_NEAR(r.U_tau_s, 0.4751, 1e-4);
  EXPECT_NEAR(r.rho_s, 0.87995, 1e-5);
  EXPECT_NEAR(r.U_tau_o, 0.0, 1e-12);
  EXPECT_NEAR(r.U_MS, 0.0, 1e-12);
  // Flanges ±35.5·16.05 = ±569.78, web ±0.87995·35.5·20.5403 = ±641.64, section ±1781.19.
  EXPECT_NEAR(r.N_lim[1], 569.78, 0.01);
  EXPECT_NEAR(r.N_lim[5], 641.64, 0.01);
  EXPECT_NEAR(r.N_lim[6], -1781.19, 0.02);
  EXPECT_NEAR(r.N_lim[7], 1781.19, 0.02);
  EXPECT_NEAR(r.U_N, 400.0 / 1781.19, 1e-4);
  // Flanges at opposite ends, web takes N: 569.78·28.93 + (28.93/4)·(641.64² − 400²)/641.64.
  EXPECT_NEAR(r.My_lim[3], 19320.8, 0.2);
  EXPECT_NEAR(r.My_lim[2], -19320.8, 0.2);
  EXPECT_NEAR(r.U_My, 0.7764, 1e-4);
  EXPECT_NEAR(r.U, 0.7764, 1e-4);
}

TEST(Partial_Forces, Load_Increase_Gives_The_Plastic_Utilisation) {
  // All forces × λ: the web loses strength with V as M grows; the load factor at U = 1 is
  // λ = 1.2016 (solved by hand with the formulas above), so U_pl = 1/λ ≥ 0.8323, accepted in
  // the band where the utilisation lies in [0.995, 1].
  const TSV_Section_Rec s = IPE300_Plates();
  const double F[8] = {-400, 0, 200, 0, 15000, 0, 0, 0};
  const double mat[2] = {35.5, 35.5};
  TSV_Result_Rec r;
  Calc_TSV_With_Load_Increase(F, mat, &s, &r);
  EXPECT_TRUE(r.flags & TSV_DONE);
  EXPECT_GE(r.U, 0.8323);
  EXPECT_LE(r.U, 0.8350);
  EXPECT_NEAR(r.U_My, 0.7764, 1e-4);  // the record keeps the forces as given
  // A direct utilisation of about 0.5 leads to λ ≈ 2; the result keeps max(U, U_pl).
  const double half[8] = {0, 0, 0, 0, 0.5 * 21757.39, 0, 0, 0};  // M_pl of the plates: 21757.39 kNcm
  Calc_TSV_With_Load_Increase(half, mat, &s, &r);
  EXPECT_GE(r.U, 0.5);
  EXPECT_LE(r.U, 0.5 / 0.995 + 1e-9);
}

TEST(Partial_Forces, HE280A_Web_Cannot_Take_All_Of_N) {
  // HE 280 A, S235 (f_y,d 23.5): flanges 28 × 1.3 at ∓12.85, web 25.7 × 0.8. N = −500 kN,
  // M_y = 20000 kNcm, V_z = 150 kN. Web: τ = 7.2957, U = 0.53773, ρ = 0.84312, N_pl,s = 407.36;
  // flanges ±855.40. The web carries −407.36, the top flange −855.40, the bottom flange the
  // remaining 762.76: M_lim = 12.85·(855.40 + 762.76) = 20793.4 kNcm, U_My = 0.96184.
  TSV_Section_Rec s;
  s.kind = TSV_KIND_THREE_PLATES;
  s.plate[TSV_TOP_Z] = -12.85;
  s.plate[TSV_BOTTOM_Z] = 12.85;
  s.plate[TSV_B_TOP] = s.plate[TSV_B_BOTTOM] = 28.0;
  s.plate[TSV_T_TOP] = s.plate[TSV_T_BOTTOM] = 1.3;
  s.plate[TSV_H_WEB] = 25.7;
  s.plate[TSV_T_WEB] = 0.8;
  const double F[8] = {-500, 0, 150, 0, 20000, 0, 0, 0};
  const double mat[2] = {23.5, 23.5};
  TSV_Result_Rec r;
  Calc_TSV_Partial_Forces(F, mat, &s, &r, nullptr);
  EXPECT_NEAR(r.rho_s, 0.84312, 1e-5);
  EXPECT_NEAR(r.U_N, 0.236054, 1e-5);
  EXPECT_NEAR(r.My_lim[3], 20793.4, 0.1);
  EXPECT_NEAR(r.U_My, 0.961845, 1e-5);
  // Shear beyond the web's resistance stops the method after the shear stage.
  const double V[8] = {-500, 0, 300, 0, 20000, 0, 0, 0};  // U_τ = √3·(300/20.56)/23.5 = 1.0754
  Calc_TSV_Partial_Forces(V, mat, &s, &r, nullptr);
  EXPECT_NEAR(r.U_tau, 1.0754, 1e-4);
  EXPECT_EQ(r.flags & 0xF, 0);
  EXPECT_TRUE(r.flags & TSV_STARTED);
  EXPECT_EQ(r.U_N, -1.0);
  EXPECT_NE(std::strstr(Get_TSV_Failure_Text(&r, TSV_KIND_THREE_PLATES), "Schubspannungen"), nullptr);
  // The load increase still finds the factor at which the section just resists: with all
  // forces × λ the y-moment reaches its limit (web at −N_pl,s(λ), top flange at −855.4) at
  // λ = 0.89534 (solved by hand from the formulas above), so U_pl = 1.11689 … 1.11689/0.995
  // becomes the utilisation of the run.
  Calc_TSV_With_Load_Increase(V, mat, &s, &r);
  EXPECT_TRUE(r.flags & TSV_DONE);
  EXPECT_GE(r.U, 1.11689 - 1e-5);
  EXPECT_LE(r.U, 1.11689 / 0.995 + 1e-5);
}

TEST(Partial_Forces, T_Section_Top_Flange_Takes_The_Minor_Axis_Forces) {
  TSV_Section_Rec s;
  s.kind = TSV_KIND_TWO_PLATES;
  s.plate[TSV_TOP_Z] = -9.5;
  s.plate[TSV_B_TOP] = 20.0;
  s.plate[TSV_T_TOP] = 1.0;
  s.plate[TSV_WEB_Z] = 0.5;
  s.plate[TSV_H_WEB] = 19.0;
  s.plate[TSV_T_WEB] = 1.0;
  const double F[8] = {0, 30, 0, 0, 0, 500, 0, 0};
  const double mat[2] = {23.5, 23.5};
  TSV_Result_Rec r;
  Calc_TSV_Partial_Forces(F, mat, &s, &r, nullptr);
  EXPECT_EQ(r.V_o, 30.0);
  EXPECT_EQ(r.MSa_o, 500.0);
  EXPECT_EQ(r.U_tau_u, -1.0);
  EXPECT_EQ(r.U_MS_u, -1.0);
  // Flange: τ = 30/20 = 1.5, U_τ = √3·1.5/23.5 = 0.11056; M_pl = ρ·23.5·20·20/4 = 2350·ρ.
  const double rho = std::sqrt(1.0 - std::pow(std::sqrt(3.0) * 1.5 / 23.5, 2.0));
  EXPECT_NEAR(r.U_MS_o, 500.0 / (2350.0 * rho), 1e-9);
  // M_y alone: the web (N_pl = 23.5·19 = 446.5) cannot balance the whole flange (470), so the
  // web yields in tension at its lever 0.5 and the flange carries −446.5 at its lever −9.5:
  // M_lim = 446.5·(0.5 + 9.5) = 4465 kNcm (the exact plastic moment with the neutral axis in
  // the flange is 4476.6; the plates neglect the flange's bending about its own axis).
  const double My[8] = {0, 0, 0, 0, 3000, 0, 0, 0};
  Calc_TSV_Partial_Forces(My, mat, &s, &r, nullptr);
  EXPECT_NEAR(r.My_lim[3], 4465.0, 1e-6);
}

TEST(Partial_Forces, Tube_And_Flat_Bar_By_Their_Closed_Forms) {
  // Tube D = 20 cm, t = 1 cm, f_y,d 23.5: A' = 10² − 9² = 19, W' = 10³ − 9³ = 271;
  // N_pl = π·19·23.5 = 1402.72, M_pl = (4/3)·271·23.5 = 8491.33. N = −500, M_y = 5000:
  // U_N = 0.35645, m = 0.58884, U = (2/π)·asin(m) + U_N = 0.75728.
  TSV_Section_Rec tube;
  tube.kind = TSV_KIND_TUBE;
  tube.plate[TSV_H_WEB] = 20.0;
  tube.plate[TSV_T_WEB] = 1.0;
  const double F[8] = {-500, 0, 0, 0, 5000, 0, 0, 0};
  const double mat[2] = {23.5, 23.5};
  TSV_Result_Rec r;
  int increase = -1;
  Calc_TSV_Partial_Forces(F, mat, &tube, &r, &increase);
  EXPECT_EQ(r.flags, 0x1C0001F);
  EXPECT_EQ(increase, 1);
  EXPECT_NEAR(r.U_N, 0.356450, 1e-6);
  EXPECT_NEAR(r.U_My, 0.757277, 1e-6);
  EXPECT_NEAR(r.U, 0.757277, 1e-6);
  EXPECT_NEAR(r.My_lim[3], 7194.73, 0.01);  // M_pl·cos(π/2·U_N)
  // Flat bar 20 × 2 cm: N = 200, M_y = 1000, M_z = 50, V_z = 100. N_pl = 940, U_N = 0.21277;
  // m_1 = 2·1000/(20·940) = 0.10638, U_1 = m_1 + √(m_1² + U_N²) = 0.34426; m_2 = 2·50/(2·940),
  // U_12 = m_2 + √(m_2² + U_1²) = 0.40154; U_τ = √3·(100/40)/23.5 = 0.18426;
  // U = √(U_τ² + U_12²) = 0.44180.
  TSV_Section_Rec flat;
  flat.kind = TSV_KIND_FLAT_BAR;
  flat.plate[TSV_H_WEB] = 20.0;
  flat.plate[TSV_T_WEB] = 2.0;
  const double G[8] = {200, 0, 100, 0, 1000, 50, 0, 0};
  Calc_TSV_With_Load_Increase(G, mat, &flat, &r);
  EXPECT_EQ(r.flags, 0x148001F);
  EXPECT_NEAR(r.U_My, 0.344263, 1e-6);
  EXPECT_NEAR(r.U_MS, 0.401539, 1e-6);
  EXPECT_NEAR(r.U, 0.441798, 1e-6);  // no load increase for flat bars
  // The flat bar never stops early, also with U_τ above 1.
  const double H[8] = {0, 0, 700, 0, 0, 0, 0, 0};  // U_τ = √3·17.5/23.5 = 1.289826
  Calc_TSV_Partial_Forces(H, mat, &flat, &r, &increase);
  EXPECT_EQ(increase, 0);
  EXPECT_EQ(r.flags, 0x148001F);
  EXPECT_NEAR(r.U, 1.289826, 1e-6);
}

TEST(Partial_Forces, Missing_Records_Leave_The_Default) {
  TSV_Result_Rec r;
  const double F[8] = {};
  EXPECT_EQ(Calc_TSV_Partial_Forces(F, nullptr, nullptr, &r, nullptr), 1);
  EXPECT_EQ(r.flags, 0);
  EXPECT_EQ(r.U_tau, -1.0);
  EXPECT_EQ(Calc_TSV_Partial_Forces(F, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_NE(std::strstr(Get_TSV_Failure_Text(&r, 3), "nicht nachgewiesen"), nullptr);
}

class Section_Input : public Section_Data_Test {};

TEST_F(Section_Input, IPE300_Prepared_With_Its_Shape_Factor) {
  Section_Input_Rec in;
  in.descriptor_kind = 7;  // S355
  in.library_row = 311;
  Section_Name_Rec n = Name("IPE300");
  Section_Check_Options_Rec o;
  ASSERT_EQ(Calc_TSV_For_Section_Input(1, &in, &o, &n, 0), 3);
  EXPECT_EQ(Get_TSV_Mode(&o), 3 | 16 | MODE_PREPARED);
  EXPECT_FLOAT_EQ(o.v[OPT_METHOD_BLOCK + TSV_TOP_Z], -14.465f);
  EXPECT_FLOAT_EQ(o.v[OPT_METHOD_BLOCK + TSV_H_WEB], 28.93f);
  // Plate-model M_pl = 35.5·(16.05·28.93 + 20.5403·28.93/4) = 21757.4 kNcm over 35.5·557.1:
  // 1.1001, found through the load increase within its band.
  EXPECT_GE(o.v[OPT_ALPHA_PL_Y], 1.094f);
  EXPECT_LE(o.v[OPT_ALPHA_PL_Y], 1.101f);
  EXPECT_GT(o.v[OPT_ALPHA_PL_Z], 1.25f);
  // Not covered: an imported section, and an unknown profile.
  Section_Input_Rec imp;
  imp.section_type = SECTION_TYPE_IMPORTED;
  EXPECT_EQ(Calc_TSV_For_Section_Input(1, &imp, &o, &n, 0), 2);
  EXPECT_EQ(Get_TSV_Mode(&o), 0);
  Section_Name_Rec unknown = Name("NOSUCH999");
  EXPECT_EQ(Calc_TSV_For_Section_Input(1, &in, &o, &unknown, 0), 2);
}

TEST(Applicability, Built_Types_And_Library_Shapes) {
  struct Case { int type, row; const char* name; char mark; int variant, expected; };
  const Case cases[] = {{1, 0, "", ' ', 0, 1},       {2, 0, "", ' ', 0, 1},      {2, 0, "", ' ', 1, 0},
                        {4, 0, "", ' ', 0, 0},       {4, 0, "", ' ', 1, 1},      {13, 0, "", ' ', 0, 1},
                        {99, 0, "", ' ', 0, 0},      {0, 1, "IPE300", ' ', 0, 1}, {0, 1, "UPE200", '-', 0, 0},
                        {0, 1, "UPE200", ' ', 0, 1}, {0, 1, "L100X10", ' ', 1, 0}};
  for (const Case& c : cases) {
    Section_Input_Rec in;
    in.section_type = c.type;
    in.library_row = c.row;
    Section_Name_Rec n = Name(c.name, c.mark);
    EXPECT_EQ(Check_TSV_Applicable(&in, 1, &n, c.variant), c.expected) << c.type << " " << c.name;
  }
}

}  // namespace

namespace {

TEST(Partial_Forces, Forces_That_Are_Not_Numbers_Give_No_Result) {
  const TSV_Section_Rec s = IPE300_Plates();
  const double F[8] = {std::nan(""), 0, 200, 0, 15000, 0, 0, 0};
  const double G[8] = {0, 0, std::numeric_limits<double>::infinity(), 0, 0, 0, 0, 0};
  const double mat[2] = {35.5, 35.5};
  TSV_Result_Rec r;
  Calc_TSV_With_Load_Increase(F, mat, &s, &r);
  EXPECT_FALSE(r.flags & TSV_DONE);
  Calc_TSV_With_Load_Increase(G, mat, &s, &r);
  EXPECT_FALSE(r.flags & TSV_SHEAR);
  EXPECT_FALSE(r.flags & TSV_DONE);
}

}  // namespace

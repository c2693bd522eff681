// Axial compression on the roads of the joint check: the M-N-V interaction (switched on by the
// 5 % rule of the frame variants or chosen), the plain component method, one- and two-sided
// joints and a frame corner. Every side in compression is verified, by the interaction with the
// flange zones alone where no row carries tension, and no state passes with U = 0.
//
// examples/position (HE 280 A column and beam S235, end plate 280 × 20 with h_p,u 20 below and
// h_p,o 80 above the beam, German annex γM1 1.10), column web in compression (6.2.6.2) at each
// flange, ω = 1 (β = 0 without a moment), d_wc 196, t_wc 8, t_fc 13, r 24, beam t_f 13:
//   welds 4 mm: lower s_p = 20 + min(20 − √2·4, 20) = 34.34, b_eff = 13 + 2√2·4 + 5·37 + 34.34 =
//     243.66, λ_p = 0.932·√(243.66·196·235/(210000·8²)) = 0.852, ρ = 0.898,
//     F = 0.898·243.66·8·235/1.1 = 374.1 kN; upper s_p = 40, b_eff 249.31, λ_p 0.861, ρ 0.891,
//     379.8 kN (beam flange in compression 1016.8 kN does not govern).
//   welds 12/8/12: lower s_p = 20 + 3.03, b_eff 254.97, λ_p 0.871, ρ 0.884, 385.4 kN; upper
//     b_eff 271.94, λ_p 0.900, ρ 0.864, 401.7 kN.
// With M = 0 the two zones carry equal forces about the centroid (the beam is symmetric):
// N_Rd = 2·min(zone) = 748.3 kN (U = 900/748.3 = 1.203) and 770.7 kN (U = 900/770.7 = 1.168).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "verification/joint_resistance_checks.h"
#include "verification/joint_verification.h"
#include "verified_example.h"

namespace {

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

// One combination of the beam's N, M, V (and the second beam's, for two-sided joints).
void One_Combination(Joint_Rec* j, double N, double M, double V, bool both_beams = false) {
  const int mode = j->load_set.mode;
  Free_Load_Set(&j->load_set);
  Alloc_Load_Set(&j->load_set, 1, mode);
  Load_Case_Rec* c = Get_Load_Mode_Cases(&j->load_set, mode);
  std::snprintf(c->name, sizeof c->name, "%s", "LK 1");
  c->b[0] = N;
  c->b[1] = M;
  c->b[2] = V;
  if (both_beams) {
    c->b2[0] = N;
    c->b2[1] = M;
    c->b2[2] = V;
  }
}

// The interaction's lists in detail.
template <typename Edit>
auto In_Detail(Edit edit) {
  return [edit](Joint_Rec& j) {
    edit(j);
    j.print_options.results_level = 2;
  };
}

const char* const Not_Satisfied = "Tragf\x84higkeit nicht gew\x84hrleistet !!";

// N = −900 kN alone lies above 5 % of N_pl,Rd (114.3 kN): the frame variant takes the
// interaction, and both flanges are in compression with no row in tension.
TEST(Compression_Interaction, Both_Flanges_In_Compression_One_Sided) {
  const struct {
    double a_flange, a_web, U, zone;
  } cases[] = {{4.0, 4.0, 900.0 / 748.3, 374.1}, {12.0, 8.0, 900.0 / 770.7, 385.4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a_flange);
    Verified v("position", In_Detail([&](Joint_Rec& j) {
      One_Combination(&j, -900e3, 0.0, 0.0);
      j.geometry.sides[0].welds[0].a = j.geometry.sides[0].welds[2].a = c.a_flange;
      j.geometry.sides[0].welds[1].a = c.a_web;
    }));
    ASSERT_TRUE(v.read);
    EXPECT_NEAR(v.U_m(), c.U, 0.001);
    char zone[64];
    std::snprintf(zone, sizeof zone, "unten: \xCEtF\xCE\\c,Rd\xCEr = %.1lf kN", c.zone);
    EXPECT_TRUE(Has(v.list, zone)) << zone;
    const std::string tail = End_Page(v.list);
    char max_line[32];
    std::snprintf(max_line, sizeof max_line, "max U = %.3lf", c.U);
    EXPECT_TRUE(Has(tail, max_line)) << tail;
    EXPECT_TRUE(Has(tail, "(Ausnutzung aus MNV-Interaktion)")) << tail;
    EXPECT_TRUE(Has(tail, Not_Satisfied)) << tail;
    EXPECT_FALSE(Has(tail, "Nachweis erbracht")) << tail;
  }
}

// Below 5 % of N_pl,Rd, N = −100 kN: without the interaction the component method checks
// N/N_j,c,Rd = 100/(374.1 + 379.8) = 0.1326; with the interaction chosen the flange zones carry
// equal forces, 100/(2·374.1) = 0.1337. Neither is 0.
TEST(Compression_Interaction, Interaction_On_And_Off_Below_The_Five_Percent) {
  Verified off("position", In_Detail([](Joint_Rec& j) { One_Combination(&j, -100e3, 0.0, 0.0); }));
  ASSERT_TRUE(off.read);
  EXPECT_NEAR(off.U_m(), 100.0 / 753.9, 0.0005);
  EXPECT_TRUE(Has(off.list, "N\xCE\\j,c,Rd\xCEr = \xB2" "F\xCE\\c,Rd\xCEr\xCE/*\xCEr = 753.9 kN")) << off.list;
  Verified on("position", In_Detail([](Joint_Rec& j) {
    One_Combination(&j, -100e3, 0.0, 0.0);
    j.geometry.use_mnv_interaction = 1;
  }));
  ASSERT_TRUE(on.read);
  EXPECT_NEAR(on.U_m(), 100.0 / 748.3, 0.0005);
  EXPECT_TRUE(Has(on.list, "U\xCE\\MNV\xCEr = 0.134")) << on.list;
}

// N = −300 kN with the example's hogging moment of 40 kNm (upper flange in tension): the lower
// zone is at its limit with ω = 0.819 (β = 1), 306.5 kN (HAND_CALCULATION.md), row 1 at its
// column-flange value 207.1 kN, rows 2 and 3 without tension (they would only shift force to
// the upper zone, 43.5 mm lower). With the rows at z = 175, 85, −85 mm and the zones at ±128.5 mm
// about the centroid, for the load factor λ: F_c,upper = 207.1 − 306.5 + 300λ and
// 0.175·207.1 − 0.1285·(300λ − 99.4) + 0.1285·306.5 = 40λ, so λ = 88.40/78.55 = 1.1254 and
// U = 0.889, with F_c,upper = 238.2 kN.
TEST(Compression_Interaction, Axial_Force_With_A_Moment) {
  Verified v("position", In_Detail([](Joint_Rec& j) { One_Combination(&j, -300e3, -40e6, 0.0); }));
  ASSERT_TRUE(v.read);
  EXPECT_NEAR(v.U_m(), 0.889, 0.001);
  EXPECT_TRUE(Has(v.list, "oben: \xCEtF\xCE\\c,Rd\xCEr = 238.2 kN")) << v.list;
}

// examples/two_sided (HE 300 B, IPE 360 on end plates 220 × 20, welds 7) with N = −900 kN on
// both beams: each side's lower zone takes the column web, b_eff = 12.7 + 2√2·7 + 5·46 + 30.10 =
// 292.6, λ_p 0.699 (ρ = 1), ω = 1: 292.6·11·235/1.1 = 687.6 kN; the upper zone the beam flange,
// 1019.1·235/347.3 = 689.6 kN (its web 302.5·11·235/1.1 = 710.9 kN). U = 900/(2·687.6) = 0.654
// per side.
TEST(Compression_Interaction, Both_Sides_Of_A_Two_Sided_Joint) {
  Verified v("two_sided", In_Detail([](Joint_Rec& j) { One_Combination(&j, -900e3, 0.0, 0.0, true); }));
  ASSERT_TRUE(v.read);
  for (int s = 0; s < 2; ++s) EXPECT_NEAR(v.U_m(s), 900.0 / 1375.2, 0.001) << s;
  EXPECT_TRUE(Has(End_Page(v.list), "max U = 0.654")) << End_Page(v.list);
}

// The frame corner of examples/tension_plate (application 154, IPE 300 S235 on an end plate):
// with N = −900 kN alone both zones take the beam flange in compression, W_pl·f_y/(h − t_f) =
// 628.4·235/289.3 = 510.4 kN (the column web with the stiffeners gives more), U = 900/1020.9 =
// 0.882.
TEST(Compression_Interaction, Frame_Corner) {
  Verified v("tension_plate", In_Detail([](Joint_Rec& j) { One_Combination(&j, -900e3, 0.0, 0.0); }), "154");
  ASSERT_TRUE(v.read);
  EXPECT_TRUE(Has(v.list, "U\xCE\\MNV\xCEr = 0.882")) << v.list;
  EXPECT_TRUE(Has(End_Page(v.list), "max U = 0.882")) << End_Page(v.list);
}

// The check of an end-plate side with the interaction on and N_d = 900 kN in compression: the
// interaction's U stands where it was formed (1.203 above); where the interaction failed and
// the side was assembled without it, the side is checked on those resistances, 900/753.9 =
// 1.194 with N_j,c,Rd = 374.1 + 379.8 kN, and with none at all the resistance is missing: the
// check fails, it never reads U_MNV = 0.
TEST(Compression_Interaction, A_Failed_Interaction_Is_Checked_Without_It) {
  const struct {
    double u_m, n_j_c_rd, U;
    const char* line;
  } cases[] = {{1.203, 0.0, 1.203, "U\xCE\\MNV\xCEr = 1.203"},
               {0.0, 753.9e3, 900.0 / 753.9, "N\xCE\\Ed\xCEr/N\xCE\\j,c,Rd\xCEr = 1.194"},
               {0.0, 0.0, -1.0, "Tragf\x84higkeit nicht vorhanden"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Joint_Check_Input_Rec in{};
    in.kind = Joint_Kind_Beam_To_Column;
    in.connection_kind = Connection_End_Plate;
    in.component_method = 1;
    in.mnv_option = 1;
    in.gamma_M0 = 1.0;
    in.A = 9726.0;
    in.f_y = 235.0;
    in.z_bu = 128.5;
    Joint_Side_Result_Rec b{};
    b.load_state = 1;
    b.connection_forces[0] = 900e3;
    b.u_m = c.u_m;
    b.n_j_c_rd = c.n_j_c_rd;
    uint32_t bits = 0;
    const std::string list = Captured_List([&](FILE* f) { bits = Check_Joint_Side_Resistance(&in, &b, nullptr, f, 1); });
    EXPECT_NEAR(b.u_m, c.U, 1e-9);
    EXPECT_TRUE(Has(list, c.line)) << list;
    EXPECT_FALSE(Has(list, "U\xCE\\MNV\xCEr = 0.000")) << list;
    EXPECT_EQ(bits, c.U < 0.0 ? Joint_Check_Failed_Bit : 0u);
  }
}

}  // namespace

// Column stiffeners count only where their own checks let them: the web in compression is rigid
// in the rotational stiffness exactly where the stiffeners count in its resistance (a welded
// side's web in tension wherever a stiffener that counts stands at the tension flange), and a
// stiffener that does not count is no edge for the bolt rows beside it in the column flange. Whole joints from the bundled examples, values
// worked out by hand from EN 1993-1-8 (Table 6.11, 6.3.1, 6.2.6.2, 6.2.6.4 with Table 6.4 and
// Table 6.2) and EN 1993-1-5 (9.1, 9.2.1(8)).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "batch_run.h"
#include "elements/fastener_record.h"
#include "example_input.h"
#include "example_joints.h"
#include "foundation/code_page.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "verification/joint_verification.h"
#include "verified_example.h"

namespace {

// The welded stiffened example (IPE 300 on HE 300 B, examples/stiffened/P1_01.INP) with
// stiffeners t_st thick, one-sided or with the same beam on the left, whose moment at the node
// is the right one's with the other sign, and the switch "Stegsteifen in Höhe aller Flansche".
void Stiffened_Welded(Joint_Rec& j, double t_st, bool two_sided) {
  j.geometry.column_stiffener.t = t_st;
  // A stiffener too thin for its own force fails its check, and the run then ends without the
  // stiffness; the check is not what this test is about.
  if (t_st < 3.0) j.stiffener_check = 0;
  if (!two_sided) return;
  j.geometry.side = Joint_Side_Both;
  j.geometry.sides[1] = j.geometry.sides[0];
  j.geometry.stiffeners_at_all_flanges = 1;
  Load_Set_Rec& l = j.load_set;
  for (int i = 0; l.node_cases && i < l.count; ++i) {
    Load_Case_Rec& c = l.node_cases[i];
    c.b2[0] = c.b[0];
    c.b2[1] = -c.b[1];
    c.b2[2] = -c.b[2];
  }
  Check_Joint_Data(&j.geometry, 0, nullptr, 0, 0);
}

// By hand, HE 300 B (A = 2·300·19 + 262·11 + (4 − π)·27² = 14 907.8 mm², A_vc = A − 2b·t_f +
// (t_w + 2r)·t_f = 4742.8 mm², d_c = 300 − 2·19 − 2·27 = 208 mm), IPE 300 welded (z = h − t_f =
// 289.3 mm, a_f 7): k_1 = 0.38·A_vc/(β·z) = 6.2300 mm (β 1), 3.1150 mm (β = |1 − (−120)/120| = 2);
// k_2 = k_3 = 0.7·b_eff·t_wc/d_c = 0.7·260.5·11/208 = 9.6435 mm (b_eff = 10.7 + 2√2·7 + 5·(19 + 27)
// = 260.50 mm, compression and tension alike); S_j,ini = E·z²/Σ(1/k_i) (μ is not in S_j,ini).
// Which stiffeners count (b_st = (300 − 11)/2 = 144.5, ε = 1):
// - 12 mm: c/t = 12.04 ≤ 14ε, I_st and I_T/I_p suffice, F_st = 769.1 kN > 504.1 kN of the web
//   (the example's hand calculation): k_2 = ∞; in tension they carry 846.0 > 377.2 kN: k_3 = ∞.
//   S = 210000·289.3²·6.2300 = 109 493 kNm/rad (one-sided), ·3.1150 = 54 746 (two-sided).
// - 8 mm: c/t = 18.06 > 14ε, "Quersteifen nicht wirksam": k_2 finite, whatever the switch; in
//   tension they carry (2·144.5 + 11)·8·235 = 564.0 > 377.2 kN: k_3 = ∞. One-sided Σ = 1/6.2300 +
//   1/9.6435 = 0.26421: 66 522 kNm/rad; two-sided Σ = 1/3.1150 + 1/9.6435 = 0.42473: 41 381.
// - 2.5 mm: not effective in compression; in tension they carry 176.3 kN < 377.2 kN of the
//   unstiffened column, which governs the resistance, but they stand at the tension flange and
//   the web there is stiffened (Table 6.11, stiffened welded connection): k_3 = ∞, Σ = 1/6.2300 +
//   1/9.6435 = 0.26421: 66 522 kNm/rad (not 47 772 with the unstiffened web's k_3).
TEST(Stiffener_Counts, Web_Is_Rigid_Exactly_Where_Its_Stiffeners_Count) {
  const struct {
    double t_st;
    bool two_sided;
    double s_j_ini;  // kNm/rad
    const char* k_2;
    const char* k_3;
  } cases[] = {
      {12.0, false, 109493.0, "k╬\\2╬r = ∞  (ausgesteift)"_cp, "k╬\\3╬r = ∞  (ausgesteift)"_cp},
      {8.0, false, 66522.0, "b╬\\eff,c,wc╬r = 260.5 mm"_cp, "k╬\\3╬r = ∞  (ausgesteift)"_cp},
      {2.5, false, 66522.0, "b╬\\eff,c,wc╬r = 260.5 mm"_cp, "k╬\\3╬r = ∞  (ausgesteift)"_cp},
      {12.0, true, 54746.0, "k╬\\2╬r = ∞  (ausgesteift)"_cp, "k╬\\3╬r = ∞  (ausgesteift)"_cp},
      {8.0, true, 41381.0, "b╬\\eff,c,wc╬r = 260.5 mm"_cp, "k╬\\3╬r = ∞  (ausgesteift)"_cp},
  };
  for (const auto& c : cases) {
    const Verified_Stiffness run = Verify_Stiffness("stiffened", [&](Joint_Rec& j) { Stiffened_Welded(j, c.t_st, c.two_sided); });
    ASSERT_TRUE(run.ok) << c.t_st;
    for (int s = 0; s < (c.two_sided ? 2 : 1); ++s)
      EXPECT_NEAR(run.s_j_ini[s] * 1e-6, c.s_j_ini, 0.0005 * c.s_j_ini) << c.t_st << " " << c.two_sided << " side " << s;
    const std::size_t k_2 = run.list.find("Steifigkeitskoeffizient der Grundkomponente 2:\n");
    ASSERT_NE(k_2, std::string::npos) << c.t_st;
    const std::size_t k_3 = run.list.find("Steifigkeitskoeffizient der Grundkomponente 3:\n", k_2);
    ASSERT_NE(k_3, std::string::npos) << c.t_st;
    EXPECT_NE(run.list.substr(k_2, k_3 - k_2).find(c.k_2), std::string::npos) << c.t_st << " " << c.two_sided;
    EXPECT_NE(run.list.substr(k_3, 200).find(c.k_3), std::string::npos) << c.t_st << " " << c.two_sided;
  }
}

// The bolted example (HE 280 A column, extended end plate, examples/position) with transverse
// stiffeners at both beam flanges, welded 5 mm to the flanges and 4 mm to the web, t_st thick.
void Position_With_Stiffeners(Joint_Rec& j, double t_st) {
  j.geometry.column_stiffeners = 1;
  j.geometry.column_stiffener.t = t_st;
  j.geometry.a_st_f_c = 5.0;
  j.geometry.a_st_w_c = 4.0;
  Check_Joint_Data(&j.geometry, 0, nullptr, 0, 0);
}

// The line of the list that holds part, from `from` on ("" when none).
std::string Line_With(const std::string& text, const std::string& part, std::size_t from = 0) {
  const std::size_t at = text.find(part, from);
  if (at == std::string::npos) return "";
  const std::size_t begin = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
  return text.substr(begin, text.find('\n', at) - begin);
}

// HE 280 A S235 (b 280, t_w 8, t_f 13, r 24, d_c 196): b_st = (280 − 8)/2 = 136 mm. 8 mm
// stiffeners: c/t = 17 > 14ε, not effective in compression, so k_2 = 0.7·b_eff,c·t_wc/d_c =
// 0.7·243.66·8/196 = 6.96 mm (b_eff,c of examples/position/HAND_CALCULATION.md). 15 mm:
// c/t = 9.07 ≤ 14ε, I_st = (2·136 + 8)³·15/12 = 2744 cm⁴ far above 1.5·(244·8)³/a², I_T/I_p =
// 4·15²/(15² + 136²) = 0.048 ≥ 5.3·235/210000 = 0.0059: effective, "Tragfähigkeit mit
// Quersteifen", k_2 = ∞.
//
// Row 3 (43.5 mm above the compression flange's centre) lies beside the compression stiffener.
// Where that stiffener does not count it is a row of the unstiffened flange, an end row of the
// tension zone with the column running on (Table 6.4): m = 66.8, e = 50, n = 50; alone
// l_eff,nc = 4m + 1.25e = 329.7 mm (l_eff,cp = 2πm = 419.7): M_pl,1 = 0.25·329.7·13²·235 =
// 3.2735 kNm, mode 1 (Table 6.2 method 2, e_w = 9.25) (8n − 2e_w)·M_pl/(2mn − e_w(m + n)) =
// 223.0 kN, mode 2 (2·3.2735·10⁶ + 50·352.8·10³)/116.8 = 207.08 kN: F_t,fc,Rd,3 = 207.08 kN (not
// the 218.1 kN of a row beside a stiffener). In the stiffness its smallest length is that of
// the end row of rows 2–3 between the stiffeners, 2m + 0.625e + 0.5p = 133.6 + 31.25 + 85 =
// 249.85 mm, with no α: k_4 = 0.9·249.85·13³/66.8³ = 1.66 mm.
TEST(Stiffener_Counts, End_Plate_Rows_And_Web_Beside_Stiffeners_That_Do_Not_Count) {
  const Verified_Stiffness thin = Verify_Stiffness("position", [](Joint_Rec& j) { Position_With_Stiffeners(j, 8.0); });
  ASSERT_TRUE(thin.ok);
  EXPECT_NE(thin.list.find(std::string("/d╬\\c╬r = 6.96 mm,  b╬\\eff,c,wc╬r = 243.7 mm"_cp)), std::string::npos);
  const std::size_t flange = thin.list.find(std::string("Gk 4: Stützenflansch mit Biegung"_cp));
  ASSERT_NE(flange, std::string::npos);
  // The row's pattern: the stiffener beside it is named and left out.
  const std::size_t row_3 = thin.list.find("Reihe 3\n", flange);
  ASSERT_NE(row_3, std::string::npos);
  const std::string pattern = Line_With(thin.list, "Steife nicht wirksam", row_3);
  EXPECT_NE(pattern.find("Abstand der Schraubenachse von der Steife m\xCE\\2\xCEr = 33.8 mm"), std::string::npos) << pattern;
  EXPECT_NE(pattern.find("m\xCE\\2\xCEr = 0"), std::string::npos) << pattern;
  EXPECT_NE(thin.list.find("F\xCE\\t,fc,Rd,3\xCEr = 207.08 kN,  l\xCE\\eff,3\xCEr = 329.7 mm", flange), std::string::npos);
  const std::string k_4 = Line_With(thin.list, std::string("l╬\\eff╬r = 249.8 mm,  m = 66.8 mm"_cp));
  EXPECT_NE(k_4.find(std::string("k╬\\4╬r = 0.9"_cp)), std::string::npos) << k_4;
  EXPECT_NE(k_4.find("= 1.66 mm"), std::string::npos) << k_4;
  EXPECT_EQ(k_4.find("(1-"), std::string::npos) << k_4;  // no α of a row beside a stiffener

  // Effective stiffeners keep row 3 beside the compression stiffener, and the web is rigid.
  const Verified_Stiffness thick = Verify_Stiffness("position", [](Joint_Rec& j) { Position_With_Stiffeners(j, 15.0); });
  ASSERT_TRUE(thick.ok);
  EXPECT_NE(thick.list.find(std::string("k╬\\2╬r = ∞  (ausgesteift)"_cp)), std::string::npos);
  EXPECT_EQ(thick.list.find(std::string("Steife nicht wirksam"_cp)), std::string::npos);
  const std::string row = Line_With(thick.list, "F\xCE\\t,fc,Rd,3\xCEr = ");
  ASSERT_FALSE(row.empty());
  EXPECT_EQ(row.find("207.08 kN"), std::string::npos) << row;
}

// The same column with 8 mm stiffeners under a deeper beam on a flush end plate, where the
// web in compression leaves the row beside the compression stiffener its own resistance:
// IPE 550 S235 (h 550, t_f 17.2), end plate 280 × 20 (h_p,o 10, h_p,u 20, e_2 50), 2 rows of
// 2 M16 8.8 at e_o 175 and p 335, welds a 4. Lever arms to the compression flange's centre:
// h_1 = 560 − 8.6 − 175 = 376.4, h_2 = 41.4 mm. Column flange (Table 6.4, the column running
// on): m = 90 − 4 − 0.8·24 = 66.8, e = n = 50, F_t,Rd = 0.9·800·157/1.25 = 90.43 kN. Row 1 is
// 146.7 mm > 2m = 133.6 mm below the tension stiffener's zone, row 2 31.7 mm above the
// compression stiffener's, which does not count (c/t = 17 > 14ε): both rows alone l_eff =
// 4m + 1.25e = 329.7 mm (2πm = 419.7), M_pl = 0.25·329.7·13²·235 = 3.2735 kNm, mode 1 (Table
// 6.2 method 2, e_w = 30/4 = 7.5) 385·M_pl/(2mn − e_w(m + n)) = 217.14 kN, mode 2
// (2M_pl + n·2F_t,Rd)/(m + n) = 133.48 kN. Rows 1–2 as a group: Σl_eff,nc = 2·(2m + 0.625e +
// 0.5p) = 664.7 mm (Σl_cp 1089.7), M_pl = 6.5996 kNm, mode 2 267.86 kN (mode 1 437.8), which
// leaves row 2 its 133.48 kN. The web in compression: b_eff,c = 17.2 + 2√2·4 + 5·(13 + 24) +
// 20 + (20 − √2·4) = 247.86 mm, λ_p = 0.859, ρ = 0.893, ω = 0.8145, F_c,wc,Rd = ω·ρ·b_eff,c·
// t_wc·f_y/γM1 = 308.2 kN > ΣF = 267.0 kN: it does not cut row 2. The end plate (m_p = 90 −
// 5.55 − 0.8·√2·4 = 79.9, l_eff ≥ 4.45·m_p, mode 2 ≥ 198 kN), the bolts (180.9 kN) and the webs do
// not govern. M_j,Rd = 133.48·(0.3764 + 0.0414) = 55.77 kNm (with row 2 taken beside the
// stiffener it was 146.3 kN and 56.3 kNm).
TEST(Stiffener_Counts, Row_Beside_A_Stiffener_That_Does_Not_Count_Keeps_Its_Unstiffened_Resistance) {
  const Verified_Stiffness run = Verify_Stiffness("position", [&](Joint_Rec& j) {
    Joint_Side_Rec& s = j.geometry.sides[0];
    ASSERT_EQ(Set_Library_Profile(&s.beam.profile, Profile_Class_I, "IPE550"), 0);
    s.h_po = 10.0;
    s.e_o = 175.0;
    s.n_bolt_rows = 2;
    s.pitch[0] = 335.0;
    j.bolts.size = Bolt_Size_M16;
    j.bolts.strength_class = Bolt_Class_8_8;
    Check_Fastener_Rec(&j.bolts, nullptr, 0);
    j.weld_verification = 0;
    j.stiffener_check = 0;
    Update_Steel_Grade_Thickness(&j);
    Position_With_Stiffeners(j, 8.0);
  });
  ASSERT_TRUE(run.ok);
  const std::size_t flange = run.list.find(std::string("Gk 4: Stützenflansch mit Biegung"_cp));
  ASSERT_NE(flange, std::string::npos);
  EXPECT_NE(run.list.find("F\xCE\\t,fc,Rd,2\xCEr = 133.48 kN,  l\xCE\\eff,2\xCEr = 329.7 mm", flange), std::string::npos);
  EXPECT_NE(run.list.find("F\xCE\\t,fc,Rd,1-2\xCEr = 267.86 kN", flange), std::string::npos);
  EXPECT_NE(Line_With(run.list, "Steife nicht wirksam", flange).find("m\xCE\\2\xCEr = 31.7 mm"), std::string::npos);
  const std::string rows = Line_With(run.list, "Reihe 2: \xCEtF\xCE\\tr,Rd\xCEr = ");
  EXPECT_NE(rows.find("= 133.5 kN"), std::string::npos) << rows;
  EXPECT_NEAR(run.m_j_rd * 1e-6, 55.77, 0.01);
}

}  // namespace

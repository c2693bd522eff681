// End plates with four bolts per row (the three methods of the end-plate component): the
// extension row and the row below the tension flange, rows without a free end, the research-
// report method's mode 1 and groups whose rows hold different numbers of bolts. The plate is
// that of a beam splice: IPE 400 S235 (h 400, b 180, t_f 13.5, t_w 8.6), end plate 250 × 20
// S235 reaching h_pü = 80 above the beam, e_2 = w_3 = 35, w_2 = 55 (w_1 = 70), M20 10.9
// (F_t,Rd = 0.9·1000·245/1.25 = 176.4 kN, d_p 37), a_f 7, a_w 5, row 1 at e_1 = 40, row 2 90
// below it; γM0 1.0, γM2 1.25. Every value is worked out by hand from the formulas of the
// methods and of EN 1993-1-8 Table 6.2 (python3 as a calculator).
//   m of a row of four (and of an inner pair) = 0.5·(250 − 8.6) − 0.8·√2·5 − 90 = 25.043,
//   m_2 of row 2 = 130 − (80 + 6.75) − (6.75 + 0.8·√2·7) = 28.580, α(λ1 0.218, λ2 0.248) = 8.
#include "components/end_plate_bending.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "components/tstub_text.h"
#include "elements/material_record.h"
#include "golden_lists.h"

namespace {

Gk5_Rec Splice_Plate(int method, int n_rows) {
  Gk5_Rec r;
  Gk5_Init_Standard(&r);
  r.genormt = 0;
  r.gamma_M0 = 1.0;
  r.gamma_M2 = 1.25;
  r.gamma_M7 = 1.1;
  r.beam_source = 0;
  r.h_b = 400;
  r.t_wb = 8.6;
  r.b_b = 180;
  r.t_fb = r.t_fb2 = 13.5;
  r.a_f = r.a_f2 = 7;
  r.a_w = 5;
  Set_Material_Standard(&r.beam_material);
  r.end_plate.b = 250;
  r.end_plate.l = 500;
  r.b_fc = 250;
  r.h_pu = 80;
  r.e_1 = 40;
  r.e_2 = 35;
  r.w_2 = 55;
  r.n_sr = 4;
  r.method = method;
  r.weld_simplified = 0;  // directional method: f_1w,d = 360/(0.8·1.25) = 360 N/mm²
  r.n_rows = r.n_rows_group = n_rows;
  r.p[0] = 90;
  for (int i = 0; i < 20; ++i) r.n_bolts[i] = 4;
  return r;
}

// Method 1 (dissertation), both rows of four.
// Extension: m_x = 80 − 40 − 0.8·√2·7 = 32.08; l_cp = min(311.6, 280.8, 280.8, 0.5π·m_x + w_2 +
// w_3 + e_x = 180.4, 180.4, 235.8) = 180.4, l_nc = min(233.3, 179.2, 179.2, min(0.5·b_p,
// 0.5·180 + 0.8·√2·7 = 97.92)) = 97.92 mm; the tension flange 180 × 13.5 is the T-stub's
// stiffener (A_F = 2430 mm², 571.1 kN); mode 1 (alternative) 422 kN, mode 2 455.4 kN; the flange
// welds √2·360·7·97.92 = 348.97 kN govern.
// Row 2 next to the flange: l_cp = min(2(π·m + w_2), π·m + 2(w_2 + w_3)) = 258.68, the closed
// form l_nc = 221.59 mm; ψ_F = 0.5663, ψ_S = 0.4337 (l_1 = l_2 = m_2, l_3 = m + w_2, l_4 = m);
// mode 1 1266 kN, mode 2 F + S = 572.88 kN; the beam's flange and web carry (A_F + A_S)·f_y =
// (2430 + 221.59·0.4337·8.6)·235 = 765.3 kN (without the flange 194.24 kN); the web welds
// √2·360·5·221.59 = 564.08 kN govern.
TEST(EndPlateFourBolts, DissertationExtensionAndRowBelowTheFlange) {
  Gk5_Rec r = Splice_Plate(1, 2);
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  std::FILE* list = std::tmpfile();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Gk5_Compute(&r, list, 2), 0);
  EXPECT_NEAR(r.l_eff[0], 97.92, 0.01);
  EXPECT_NEAR(r.F_t_ep_Rd[0] * 0.001, 348.97, 0.02);
  EXPECT_NEAR(r.l_eff[1], 221.59, 0.01);
  EXPECT_NEAR(r.F_t_ep_Rd[1] * 0.001, 564.08, 0.02);
  const std::string text = Stream_Text(list);
  EXPECT_NE(text.find(Tstub_Text("max F_{T,Rd} = (A·f_{y,st}) / γ_{M0} = 571.05 kN")), std::string::npos) << text;
  EXPECT_NE(text.find(Tstub_Text("max F_{T,Rd} = (A·f_{y,st}) / γ_{M0} = 765.29 kN")), std::string::npos) << text;
  EXPECT_EQ(text.find("Fehler in den Abmessungen"), std::string::npos);
  std::fclose(list);
}

// A row of four without a free end beyond it (the plate's last row, above the compression
// flange at 420 mm, no groups): e_1 = 0 is no end distance, so the handbook's outer row alone
// has l_cp = min(4π·m, 2π·m + 2w_2) = 267.35 and l_nc = 4m + 1.25(w_2 + w_3) = 212.67 mm (the
// candidate 2m + 0.625(w_2 + w_3) + e_1 drops out; taken with e_1 = 0 it gave 106.34).
// n_1 = 55, n = min(55 + 35, 1.25m) = 31.30, n_2 = 35, M_pl = 0.25·212.67·20²·235 = 4.999 kNm:
// mode 1 4M_pl/m = 798.3, mode 2 (2M_pl + 90·0.25·705.6·(3.6 − 1.6·55/90))/(m + 90) = 448.75 kN
// (mode 3 0.9·705.6 = 635.0); welds left out.
TEST(EndPlateFourBolts, RowWithoutAFreeEndHasNoEndDistance) {
  Gk5_Rec r = Splice_Plate(2, 3);
  r.n_rows_group = 2;
  r.p[1] = 290;
  r.welds_ignored = 1;
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk5_Compute(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.l_eff_min[2], 212.67, 0.01);
  EXPECT_NEAR(r.F_t_ep_Rd[2] * 0.001, 448.75, 0.02);
}

// The research-report method, row 2 next to the flange: l_cp = 4π·m = 314.70, l_nc = α·m =
// 200.35 mm; mode 1 by the standard method 4·M_pl/m = 4·0.25·200.35·400·235/25.043 = 752.0 kN;
// n_1 = 55, n = 31.30, n_2 = 35: mode 2 min(F_2,p = 399.59, F_2,np = (2M_pl + 0.5·705.6·55)/
// (m + 55) = 360.06 kN), mode 3 635.0 kN; welds left out.
TEST(EndPlateFourBolts, ResearchReportRowNextToTheFlangeIsDetermined) {
  Gk5_Rec r = Splice_Plate(0, 2);
  r.welds_ignored = 1;
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk5_Compute(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.l_eff_min[1], 200.35, 0.01);
  EXPECT_NEAR(r.F_t_ep_Rd[1] * 0.001, 360.06, 0.02);
}

// Handbook method, one group of rows 2 and 3 (pitch 80) of which one holds two bolts (the
// inner pair, e = 90) and the other four: the group's T-stub counts its own six bolts,
// ΣF_t,Rd = 6·176.4 = 1058.4 kN, never the last row's count for every row.
//  - pair over four: row 2 (pair, next to the flange) l_cp = π·m + p = 158.68, l_nc = 0.5p +
//    α·m − (2m + 0.625e) = 134.01; row 3 (four, the group's end row without a free end) l_cp =
//    2π·m + 2w_2 + 2p = 427.35, l_nc = 2m + 0.625(w_2 + w_3) + 0.5p = 146.34; Σl_eff = 280.35 mm,
//    M_pl = 6.588 kNm; mode 1 1052.3, mode 2 (2M_pl + 90·0.25·1058.4·2.6222)/115.04 = 657.33 kN
//    (with eight bolts 838.27), mode 3 952.6 kN;
//  - four over pair: row 2 l_cp = min(2π·m + 2w_2 + 2p, π·m + 2(w_2 + w_3) + p) = 338.68, l_nc =
//    α·m + p = 280.35; row 3 (pair) π·m + p = 158.68, 2m + 0.625e + 0.5p = 146.34; Σl_eff =
//    426.68 mm, M_pl = 10.027 kNm; two-bolt T-stub of preloaded bolts (prying), n = min(90,
//    1.25m) = 31.30, e_w = 37/4: mode 1 (8n − 2e_w)·M_pl/(2mn − e_w(m + n)) = 2221.8, mode 2
//    (2M_pl + n·1058.4)/(m + n) = 943.90 kN (with four bolts 747.90, mode 3 705.6 governing).
TEST(EndPlateFourBolts, GroupCountsTheBoltsOfItsOwnRows) {
  struct Case {
    int pair_row;
    double F;
  };
  for (const Case c : {Case{1, 657.33}, Case{2, 943.90}}) {
    Gk5_Rec r = Splice_Plate(2, 3);
    r.p[1] = 80;
    r.welds_ignored = 1;
    r.n_bolts[c.pair_row] = 2;
    r.bolt_pair[c.pair_row] = 1;
    ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Gk5_Compute(&r, list, 1), 0) << c.pair_row;
    EXPECT_NEAR(r.F_t_ep_Rd_group * 0.001, c.F, 0.02) << c.pair_row;
    EXPECT_NE(Stream_Text(list).find("= 1058.40 kN"), std::string::npos) << Stream_Text(list);
    std::fclose(list);
  }
}

}  // namespace

namespace {

// Seeded random plates, the extension row and rows 2 and 3 between the flanges: a row of four
// bolts carries at most what four bolts carry in mode 3 (4·176.4 kN) and at least what its
// inner pair carries as a row of a two-bolt plate (Tables 6.6 and 6.2, the standard method as
// for the rows of four); a group of rows at most what its own bolts carry. Between the flanges
// the research-report method is left out of the lower bound: its mode 2 without prying at the
// outer bolts levers the inner bolts with n_1 = w_2 where the pair alone has n = min(e_min,
// 1.25m), and falls a little below the pair where w_2 < 1.25m. Welds left out.
TEST(EndPlateFourBolts, RowsOfFourBetweenTheirPairAndTheirBolts) {
  std::mt19937 random(20261218);
  auto pick = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
  constexpr double F_t = 176.4e3;
  const double thicknesses[4] = {12, 15, 20, 25};
  for (int k = 0; k < 300; ++k) {
    const int method = k % 3;
    Gk5_Rec r = Splice_Plate(method, 3);
    r.welds_ignored = 1;
    r.end_plate.t = thicknesses[(k / 3) % 4];
    r.e_2 = pick(30, 45);
    r.w_2 = pick(40, 65);
    // m of the inner bolts from 22 to 45 mm: b_p = 2(e_2 + w_2 + m) + t_w + 2·0.8·√2·a_w.
    r.end_plate.b = r.b_fc = 2.0 * (r.e_2 + r.w_2 + pick(22, 45)) + 8.6 + 11.31;
    r.p[0] = pick(80, 110);
    r.p[1] = method == 2 ? pick(60, 140) : 220;
    // Handbook groups also of a row of four with a pair below it.
    const bool pair_below = method == 2 && k % 2 == 1;
    if (pair_below) {
      r.n_bolts[2] = 2;
      r.bolt_pair[2] = 1;
    }
    Gk5_Rec pair = r;
    pair.n_sr = 2;
    pair.e_2 = r.e_2 + r.w_2;
    pair.alternative_method = 0;
    const std::string what = "method " + std::to_string(method) + ", t " + std::to_string(r.end_plate.t) + ", b_p " +
                             std::to_string(r.end_plate.b) + ", e_2 " + std::to_string(r.e_2) + ", w_2 " + std::to_string(r.w_2) +
                             ", p " + std::to_string(r.p[0]) + "/" + std::to_string(r.p[1]);
    ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0) << what;
    ASSERT_EQ(Gk5_Check(&pair, nullptr, 0, 0), 0) << what;
    ASSERT_EQ(Gk5_Compute(&r, nullptr, 0), 0) << what;
    ASSERT_EQ(Gk5_Compute(&pair, nullptr, 0), 0) << what;
    for (int i : {0, 1, 2}) {
      if (r.n_bolts[i] == 4 && (method != 0 || i == 0)) {
        EXPECT_GE(r.F_t_ep_Rd[i], pair.F_t_ep_Rd[i] - 1.0) << what << ", row " << i + 1;
      }
      EXPECT_LE(r.F_t_ep_Rd[i], 4 * F_t + 1.0) << what << ", row " << i + 1;
    }
    if (method == 2) {
      EXPECT_GT(r.F_t_ep_Rd_group, 0.0) << what;
      EXPECT_LE(r.F_t_ep_Rd_group, (pair_below ? 6 : 8) * F_t + 1.0) << what;
    }
  }
}

}  // namespace

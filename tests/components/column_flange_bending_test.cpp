#include "components/column_flange_bending.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "components/tstub_alpha.h"
#include "components/tstub_text.h"
#include "elements/element_test_support.h"
#include "golden_lists.h"

namespace {

using element_test::List_Capture;

constexpr int S235 = 0, S355 = 2;

// A record of the given connection kind with the factors of the tests' hand values.
Gk4_Rec With_Factors(int connection_kind) {
  Gk4_Rec r;
  Gk4_Init(&r);
  r.genormt = 0;
  r.gamma_M0 = 1.0;
  r.gamma_M2 = 1.25;
  r.gamma_M7 = 1.1;
  r.connection_kind = connection_kind;
  return r;
}

Gk4_Rec Welded(double t_fc, double t_wc, double s_c, double t_fb, double b_fb, double a) {
  Gk4_Rec r = With_Factors(0);
  r.column_flange.t = t_fc;
  r.column_flange.b = 300;
  r.column_flange.material.grade = S235;
  r.t_wc = t_wc;
  r.s_c = s_c;
  r.beam_flange.t = t_fb;
  r.beam_flange.b = b_fb;
  r.beam_flange.material.grade = S235;
  r.a = a;
  return r;
}

TEST(Column_Flange_Bending, Welded_Flange_Of_6_2_6_4_3) {
  // t_fc 17, t_wc 10, s_c 21, beam flange 14 × 200, S235 (f_y 235, f_u 360), a 8:
  //   k = (17/14)·1 > 1 → 1; b_eff = 10 + 2·21 + 7·17 = 171.0 mm ≥ (235/360)·200 = 130.6
  //   weld: F_Ed = 200·14·235 = 658.0 kN, f_1w,d = 360/(0.8·1.25) = 360, F_Rd = √2·360·8·200
  //   = 814.6 kN, U = 0.808; F_t,fc,Rd = 171·14·235 = 562.59 kN
  Gk4_Rec r = Welded(17, 10, 21, 14, 200, 8);
  ASSERT_EQ(Gk4_Check(&r, nullptr, 0, 0), 0);
  List_Capture list;
  EXPECT_EQ(Gk4_Compute(&r, list, 2), 0) << list.Text();
  EXPECT_NEAR(r.b_eff_b_fc, 171.0, 1e-9);
  EXPECT_NEAR(r.F_t_fc_Rd * 0.001, 562.59, 0.005);
  EXPECT_NE(list.Text().find("= 0.808"), std::string::npos) << list.Text();
  // t_fc 10, t_wc 6.5, s_c 18, flange 12 × 180: k = 10/12, b_eff = 6.5 + 36 + 7·(10/12)·10
  //   = 100.83 < (235/360)·180 = 117.5: the method does not apply.
  Gk4_Rec s = Welded(10, 6.5, 18, 12, 180, 0);
  ASSERT_EQ(Gk4_Check(&s, nullptr, 0, 0), 0);
  List_Capture fail;
  EXPECT_EQ(Gk4_Compute(&s, fail, 1), 1);
  EXPECT_EQ(s.b_eff_b_fc, 0.0);
  EXPECT_NE(fail.Text().find("b" + Tstub_Text("_{eff} = 100.83 mm")), std::string::npos) << fail.Text();
  EXPECT_NE(fail.Text().find("Der Anschluss ist auszusteifen (Stegsteifen)"), std::string::npos) << fail.Text();
}

TEST(Column_Flange_Bending, Row_Distance_To_Stiffener) {
  // Rows at 0, 80, 160; stiffener zones of half-height 10 at 120 and 300.
  const double x[3] = {0, 80, 160};
  const double s[3] = {120, 300, 0};
  const double h[3] = {10, 10, 0};
  EXPECT_DOUBLE_EQ(Calc_Row_Distance_To_Stiffener(1, 3, x, h, 2, s), 30.0);  // 120 − 80 − 10
  EXPECT_DOUBLE_EQ(Calc_Row_Distance_To_Stiffener(2, 3, x, h, 2, s), 30.0);  // min(160 − 130, 300 − 160 − 10)
  EXPECT_DOUBLE_EQ(Calc_Row_Distance_To_Stiffener(0, 3, x, h, 2, s), 0.0);   // row 1 lies between
  const double below[1] = {400};
  EXPECT_DOUBLE_EQ(Calc_Row_Distance_To_Stiffener(0, 1, below, h, 2, s), 0.0);  // beyond the last stiffener
}

// Column flange b 200, t 15 S355, t_wc 10, s_c 6.25 (w_s = 5), e_2s 55: m = 0.5·190 − 5 − 55 = 35;
// M20 8.8, end plate 15 thick and as wide as the flange; 3 rows at pitches 80, standard method.
Gk4_Rec Bolted_Three_Rows() {
  Gk4_Rec r = With_Factors(1);
  r.column_flange.t = 15;
  r.column_flange.b = 200;
  r.column_flange.material.grade = S355;
  r.t_wc = 10;
  r.s_c = 6.25;
  r.e_2s = 55;
  r.t_ep = 15;
  r.n_rows = 3;
  r.n_rows_group = 3;
  r.n_b = 2;
  r.p[0] = r.p[1] = 80;
  for (int i = 0; i < 3; ++i) r.row_bolts[i] = 2;
  r.bolts.size = 6;
  r.bolts.strength_class = 5;
  r.alternative_method = 0;
  return r;
}

// A pair of stiffeners 10 thick (S355, no welds), 300 apart, the upper 40 below the first row.
void With_Stiffener_Pair(Gk4_Rec* r) {
  r->stiffeners = 1;
  r->n_stiff = 1;
  r->d_st = 300;
  r->e_st = 40;
  r->stiffener.t = 10;
  r->stiffener.material.grade = S355;
}

TEST(Column_Flange_Bending, Rows_Alone_And_Manual_Group) {
  // Each row alone: l_eff = min(2πm 219.91, 4m + 1.25e 208.75) = 208.75 mm, F = 262.67 kN (the
  // T-stub of Table 6.2 worked by hand in the T-stub tests).
  // Group of the 3 rows: end rows cp πm+p 189.96, nc 2m+0.625e+0.5p 144.375; inner row cp 2p 160,
  // nc p 80 → Σnc = 368.75, Σcp = 539.91; M_pl = 0.25·368.75·15²·355 = 7.363477 kNm,
  // n = 43.75, ΣF_t,Rd = 6·141.12 = 846.72 kN, F_2 = (2·M_pl + n·ΣF_t,Rd)/(m+n) = 657.41 kN.
  Gk4_Rec r = Bolted_Three_Rows();
  ASSERT_EQ(Gk4_Check(&r, nullptr, 0, 0), 0);
  List_Capture list;
  EXPECT_EQ(Gk4_Compute(&r, list, 2), 0) << list.Text();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(r.F_t_fc_Rd_row[i] * 0.001, 262.67, 0.005) << i;
    // The stiffness length: the smaller of the row alone and its share in the group (Table 6.11).
    EXPECT_NEAR(r.l_eff_min_row[i], i == 1 ? 80.0 : 144.375, 1e-6) << i;
    EXPECT_NEAR(r.m_row[i], 35.0, 1e-9) << i;
  }
  EXPECT_NEAR(r.F_t_fc_Rd_group * 0.001, 657.41, 0.005);
  EXPECT_NEAR(r.l_eff_group, 368.75, 1e-6);
  EXPECT_EQ(r.n_rows_gov_group, 3);
  EXPECT_NE(list.Text().find(Tstub_Text("F_{t,fc,Rd,2} = 262.67 kN")), std::string::npos) << list.Text();
  EXPECT_NE(list.Text().find("Tragfähigkeiten und effektive Längen eines Stützenflanschs mit Biegung (je Schraubenreihe)"_cp),
            std::string::npos);
  EXPECT_NE(list.Text().find(Tstub_Text("effektive Länge:  Σl_{eff} = 368.8 mm,  3 Reihen")), std::string::npos)
      << list.Text();
}

TEST(Column_Flange_Bending, Automatic_Groups_Reporting) {
  // Every group of adjacent rows: rows 1–2 and 2–3 (two end rows at p 80), Σnc = 2·144.375 =
  // 288.75, M_pl = 5.765977 kNm, ΣF_t,Rd = 564.48 kN → F_2 = 460.04 kN (230.02 kN per row);
  // rows 1–3: 657.41 kN (219.14 per row), the governing group.
  Gk4_Rec r = Bolted_Three_Rows();
  r.auto_groups = 1;
  r.all_groups = 0;
  ASSERT_EQ(Gk4_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk4_Compute(&r, nullptr, 0), 0);
  const int first[] = {0, 1, 0}, last[] = {1, 2, 2};
  const double F[] = {460.04, 460.04, 657.41};
  for (int g = 0; g < 3; ++g) {
    EXPECT_EQ(r.group_first_row[g], first[g]) << g;
    EXPECT_EQ(r.group_last_row[g], last[g]) << g;
    EXPECT_NEAR(r.F_t_fc_Rd_groups[g] * 0.001, F[g], 0.005) << g;
  }
  EXPECT_NEAR(r.F_t_fc_Rd_group * 0.001, 657.41, 0.005);
  EXPECT_EQ(r.n_rows_gov_group, 3);
  EXPECT_EQ(r.first_row_gov_group, 0);
  // All groups with reduced rows: rows 1–2 take 525.33 − 460.04 = 65.30 kN off row 2; rows 2–3
  // then hold 197.37 + 262.67 = 460.04 kN, their own resistance; rows 1–3 take 722.70 − 657.41
  // = 65.30 kN off row 3.
  Gk4_Rec a = Bolted_Three_Rows();
  a.auto_groups = 1;
  a.all_groups = 1;
  ASSERT_EQ(Gk4_Check(&a, nullptr, 0, 0), 0);
  List_Capture list;
  EXPECT_EQ(Gk4_Compute(&a, list, 1), 0);
  EXPECT_NEAR(a.F_t_fc_Rd_row[0] * 0.001, 262.67, 0.005);
  EXPECT_NEAR(a.F_t_fc_Rd_row[1] * 0.001, 197.37, 0.01);
  EXPECT_NEAR(a.F_t_fc_Rd_row[2] * 0.001, 197.37, 0.01);
  EXPECT_EQ(a.F_t_fc_Rd_group, 0.0);
  EXPECT_NE(list.Text().find("einschl. Schraubengruppen"), std::string::npos);
}

TEST(Column_Flange_Bending, Irregular_Pitch_Is_Noted_And_The_Group_Evaluated) {
  // Pitches 80 and 130: |80 − 130| > 40.001 gets its note at the middle row, named from that
  // row (p_2-1 to the row above, p_2-3 to the row below), and the group of the three rows is
  // evaluated all the same: end rows nc 2m + 0.625e + 0.5p = 144.375 and 169.375, inner row
  // p = 105, Σnc = 418.75 (< Σcp 639.91), M_pl = 0.25·418.75·15²·355 = 8.362 kNm,
  // F_2 = (2·8.362 + 0.04375·846.72)/0.07875 = 682.77 kN (mode 1 955.7, mode 3 846.72).
  Gk4_Rec r = Bolted_Three_Rows();
  r.p[1] = 130;
  ASSERT_EQ(Gk4_Check(&r, nullptr, 0, 0), 0);
  List_Capture list;
  EXPECT_EQ(Gk4_Compute(&r, list, 1), 0);
  EXPECT_NE(list.Text().find(Tstub_Text("(p_{2-1} = 80.0 mm, p_{2-3} = 130.0 mm)  ⇒ Gruppe geschlossen\n")), std::string::npos)
      << list.Text();
  EXPECT_NEAR(r.F_t_fc_Rd_group * 0.001, 682.77, 0.005);
  EXPECT_NEAR(r.l_eff_group, 418.75, 0.01);
  EXPECT_EQ(r.n_rows_gov_group, 3);
}

TEST(Column_Flange_Bending, Automatic_Groups_Every_Run_Of_Adjacent_Rows) {
  // Five rows at pitches 80, 130, 80, 80, all groups listed: every run of two or more adjacent
  // rows, by its last row and from the shortest up, whatever the pitches (formulas as in the
  // tests above; end row nc 2m + 0.625e + 0.5p, inner row the mean pitch, n = 43.75 mm).
  Gk4_Rec r = Bolted_Three_Rows();
  r.n_rows = r.n_rows_group = 5;
  r.p[1] = 130;
  r.p[2] = r.p[3] = 80;
  for (int i = 0; i < 5; ++i) r.row_bolts[i] = 2;
  r.auto_groups = 1;
  r.all_groups = 2;
  ASSERT_EQ(Gk4_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk4_Compute(&r, nullptr, 0), 0);
  struct Group {
    int first, last;
    double nc, F;
  };
  const Group groups[] = {
      {0, 1, 288.75, 460.04},   // 144.375 + 144.375
      {1, 2, 338.75, 485.39},   // two end rows at p 130: 2·169.375
      {0, 2, 418.75, 682.77},   // 144.375 + 105 + 169.375
      {2, 3, 288.75, 460.04},   //
      {1, 3, 418.75, 682.77},   // 169.375 + 105 + 144.375
      {0, 3, 498.75, 880.14},   // 144.375 + 105 + 105 + 144.375
      {3, 4, 288.75, 460.04},   //
      {2, 4, 368.75, 657.41},   // 144.375 + 80 + 144.375
      {1, 4, 498.75, 880.14},   // 169.375 + 105 + 80 + 144.375
      {0, 4, 578.75, 1077.51},  // 144.375 + 105 + 105 + 80 + 144.375
  };
  for (int g = 0; g < 10; ++g) {
    EXPECT_EQ(r.group_first_row[g], groups[g].first) << g;
    EXPECT_EQ(r.group_last_row[g], groups[g].last) << g;
    EXPECT_NEAR(r.l_eff_groups[g], groups[g].nc, 0.01) << g;
    EXPECT_NEAR(r.F_t_fc_Rd_groups[g] * 0.001, groups[g].F, 0.005) << g;
  }
  EXPECT_EQ(r.group_first_row[10], -1);
}

// Seven rows at p 80 have 21 groups of adjacent rows, more than rows: each keeps its place, the
// last the group of all seven (rows 1–7): end rows nc 144.375, five inner rows p → Σnc = 688.75
// (< Σcp = 2·189.96 + 5·160 = 1179.91), M_pl = 0.25·688.75·15²·355 = 13.753 kNm, mode 1
// 4·M_pl/m = 1571.83 kN, mode 2 (2·13.753 + 0.04375·14·141.12)/0.07875 = 1446.89 kN, mode 3
// 14·141.12 = 1975.68 kN.
TEST(Column_Flange_Bending, Every_Group_Of_Seven_Rows_Has_Its_Place) {
  Gk4_Rec r = Bolted_Three_Rows();
  r.n_rows = r.n_rows_group = 7;
  for (int i = 0; i < 6; ++i) r.p[i] = 80;
  for (int i = 0; i < 7; ++i) r.row_bolts[i] = 2;
  r.auto_groups = 1;
  r.all_groups = 2;
  ASSERT_EQ(Gk4_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk4_Compute(&r, nullptr, 0), 0);
  EXPECT_EQ(r.group_first_row[20], 0);
  EXPECT_EQ(r.group_last_row[20], 6);
  EXPECT_NEAR(r.l_eff_groups[20], 688.75, 0.01);
  EXPECT_NEAR(r.F_t_fc_Rd_groups[20] * 0.001, 1446.89, 0.005);
  EXPECT_EQ(r.group_first_row[21], -1);
  // Listed as it is, the rows keep their own resistances (262.67 kN each).
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(r.F_t_fc_Rd_row[i] * 0.001, 262.67, 0.005) << i;
}

// Three rows of 2 M20 8.8 on a rolled S355 column flange (t_f, b_fc, t_wc, r), the outer bolts
// e_2s from its edges, at pitches p_1 and p_2, automatic groups reported by mode.
Gk4_Rec Three_Rows_On(double t_f, double b_fc, double t_wc, double r_c, double e_2s, double p_1, double p_2, int mode) {
  Gk4_Rec r = With_Factors(1);
  r.column_flange.t = t_f;
  r.column_flange.b = b_fc;
  r.column_flange.material.grade = S355;
  r.t_wc = t_wc;
  r.s_c = r_c;
  r.e_2s = e_2s;
  r.t_ep = 30;
  r.n_rows = r.n_rows_group = 3;
  r.n_b = 2;
  r.p[0] = p_1;
  r.p[1] = p_2;
  for (int i = 0; i < 3; ++i) r.row_bolts[i] = 2;
  r.bolts.size = 6;
  r.bolts.strength_class = 5;
  r.auto_groups = 1;
  r.all_groups = mode;
  return r;
}

// HE 240 B S355 (t_f 17, t_w 10, r 21) under an end plate 230 wide (e_2 30) with 2 M20 8.8 a
// row at pitches 92.2 and 150, the column running on: m = (170 − 10)/2 − 0.8·21 = 63.2, e = 35,
// n = e_min = 30 (the plate's edge), F_t,Rd = 141.12 kN; mode 2 governs every T-stub.
// Row alone: nc 4m + 1.25e = 296.55, M_pl = 0.25·296.55·17²·355 = 7.606 kNm, F_2 = 254.07 kN.
// Rows 1–2: Σnc = 2·194.375 = 388.75, 9.971 kNm → 395.67 kN; rows 2–3: 2·223.275 = 446.55 →
// 427.48 kN; rows 1–3 (their pitches differ by more than half the smaller one): 194.375 +
// 121.1 + 223.275 = 538.75, 13.818 kNm → (2·13.818 + 0.03·846.72)/0.0932 = 569.08 kN.
// Rows reduced to the groups: row 2 395.67 − 254.07 = 141.60, row 3 569.08 − 395.67 = 173.41.
TEST(Column_Flange_Bending, Closed_Group_Governs_The_Last_Row) {
  Gk4_Rec r = Three_Rows_On(17, 240, 10, 21, 35, 92.2, 150, 1);
  r.b_ep = 230;
  ASSERT_EQ(Gk4_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk4_Compute(&r, nullptr, 0), 0);
  const double groups[] = {395.67, 427.48, 569.08};
  for (int g = 0; g < 3; ++g) EXPECT_NEAR(r.F_t_fc_Rd_groups[g] * 0.001, groups[g], 0.01) << g;
  const double rows[] = {254.07, 141.60, 173.41};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.F_t_fc_Rd_row[i] * 0.001, rows[i], 0.01) << i;
}

// The stiffness length of a row is its smallest length alone or in any group (EN 1993-1-8
// Table 6.11). HE 320 B (t_f 20.5, t_w 11.5, r 27) under a gauge of 150, rows at 93.5 and 160:
// m = (150 − 11.5)/2 − 0.8·27 = 47.65, e = 75; alone nc 4m + 1.25e = 284.35; row 1 end row of
// rows 1–2 2m + 0.625e + 0.5·93.5 = 188.93; row 2 inner row of rows 1–3 0.5·(93.5 + 160) =
// 126.75; row 3 end row of rows 2–3 or 1–3 2m + 0.625e + 0.5·160 = 222.18. In every reporting
// mode of the groups.
TEST(Column_Flange_Bending, Stiffness_Lengths_Of_Every_Group) {
  for (int mode : {0, 1, 2}) {
    Gk4_Rec r = Three_Rows_On(20.5, 300, 11.5, 27, 75, 93.5, 160, mode);
    ASSERT_EQ(Gk4_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk4_Compute(&r, nullptr, 0), 0);
    const double l[] = {188.93, 126.75, 222.18};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.l_eff_min_row[i], l[i], 0.01) << mode << " row " << i + 1;
  }
}

TEST(Column_Flange_Bending, Check_Refuses_And_Normalises) {
  Gk4_Rec r = Bolted_Three_Rows();
  r.n_b = 3;
  r.p[0] = 30;  // below d_p 37
  List_Capture list;
  EXPECT_NE(Gk4_Check(&r, list, 0, 0), 0);
  EXPECT_EQ(r.n_b, 2);
  EXPECT_NE(list.Text().find("= 30.0 mm < d"), std::string::npos) << list.Text();
  Gk4_Rec many = Bolted_Three_Rows();
  many.n_rows = 21;
  EXPECT_NE(Gk4_Check(&many, nullptr, 0, 0), 0);
  // One stiffener stands for a pair at d_st.
  Gk4_Rec s = Bolted_Three_Rows();
  s.stiffeners = 1;
  s.n_stiff = 1;
  s.d_st = 400;
  s.e_st = 200;
  s.stiffener.t = 12;
  s.stiffener.material.grade = S355;
  Gk4_Check(&s, nullptr, 0, 0);
  EXPECT_EQ(s.n_stiff, 2);
  EXPECT_DOUBLE_EQ(s.p_st[0], 400.0);
}

TEST(Column_Flange_Bending, File_Round_Trip_And_Versions) {
  Gk4_Rec r = Bolted_Three_Rows();
  r.auto_groups = 1;
  r.all_groups = 1;
  r.a_st = 5;
  r.a_st_1 = 7;
  r.stiffeners = 1;
  r.n_stiff = 3;
  r.p_st[0] = 150;
  r.p_st[1] = 160;
  Check_Plate_Rec(&r.column_flange, nullptr, 0, Plate_Mask_Thickness | Plate_Mask_Material, "");
  FILE* f = std::tmpfile();
  ASSERT_EQ(Gk4_Write(f, &r), 0);
  std::rewind(f);
  Gk4_Rec back;
  Gk4_Init(&back);
  back.use_f_u = 1;
  ASSERT_EQ(Gk4_Read(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(back.all_groups, 1);  // kept for a current file
  EXPECT_DOUBLE_EQ(back.a_st_1, 7);
  EXPECT_EQ(back.n_rows, 3);
  EXPECT_EQ(back.n_stiff, 3);
  EXPECT_DOUBLE_EQ(back.p[1], 80);
  EXPECT_DOUBLE_EQ(back.p_st[1], 160);
  EXPECT_EQ(back.use_f_u, 0);
  EXPECT_EQ(Compare_Plate_Rec(&back.column_flange, &r.column_flange), 1);
  // A version-16 file: all_groups 1 becomes 2 and a_st_1 follows a_st.
  f = std::tmpfile();
  ASSERT_EQ(Gk4_Write(f, &r), 0);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  std::string v16 = " 16" + text.substr(3);
  v16 = v16.substr(0, v16.rfind(' '));  // without a_st_1
  FILE* g = std::tmpfile();
  std::fputs(v16.c_str(), g);
  std::rewind(g);
  Gk4_Rec old;
  Gk4_Init(&old);
  ASSERT_EQ(Gk4_Read(g, &old), 0);
  std::fclose(g);
  EXPECT_EQ(old.all_groups, 2);
  EXPECT_DOUBLE_EQ(old.a_st_1, 5);
  // Newer, short and hostile files.
  const std::string bad[] = {" 18" + text.substr(3), text.substr(0, text.size() / 2), " 17\n 1 25 0 0\n"};
  for (const std::string& b : bad) {
    FILE* h = std::tmpfile();
    std::fputs(b.c_str(), h);
    std::rewind(h);
    Gk4_Rec x = r;
    EXPECT_EQ(Gk4_Read(h, &x), 1);
    EXPECT_EQ(x.n_rows, 3);
    std::fclose(h);
  }
}

TEST(Column_Flange_Bending, Operations_Entry_And_Copy) {
  const Basic_Component_Operations* before = Set_Basic_Component_Operations(4, &Gk4_Operations);
  const Basic_Component_Operations* ops = Get_Basic_Component_Operations(4);
  ASSERT_EQ(ops, &Gk4_Operations);
  Set_Basic_Component_Operations(4, before);
  Gk4_Rec r = Bolted_Three_Rows();
  r.n_rows = 7;
  r.n_rows_group = 3;
  for (int i = 0; i < 6; ++i) r.p[i] = 80 + i;
  Gk4_Rec c;
  ops->copy(&r, &c);
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(c.p[i], 80 + i);
  EXPECT_EQ(c.n_rows, 7);
  // The standard example takes its column from the profile library of the DATA folder.
  setenv("DATA", JX_DATA_DIR, 1);
  Gk4_Rec std_rec;
  EXPECT_EQ(Gk4_Init_Standard(&std_rec), 0);
  EXPECT_NEAR(std_rec.column_flange.b, 280.0, 0.01);  // HE 280 A: b 280, t_f 13
  EXPECT_EQ(std_rec.n_rows, 2);
  EXPECT_GT(std_rec.column_flange.b, 0.0);
}

}  // namespace

namespace {

// Benchmark, not run in CI: Gk4_Compute with 8 rows and automatic groups, no list (target
// ≤ 50 µs per call).
TEST(Column_Flange_Bending, DISABLED_Benchmark_Eight_Rows_Automatic_Groups) {
  Gk4_Rec r = Bolted_Three_Rows();
  r.n_rows = r.n_rows_group = 8;
  for (int i = 0; i < 7; ++i) r.p[i] = 80;
  for (int i = 0; i < 8; ++i) r.row_bolts[i] = 2;
  r.auto_groups = 1;
  ASSERT_EQ(Gk4_Check(&r, nullptr, 0, 0), 0);
  const int runs = 2000;
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < runs; ++k) Gk4_Compute(&r, nullptr, 0);
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / runs;
  std::printf("Gk4_Compute, 8 rows, automatic groups: %.1f us per call\n", us);
  EXPECT_GT(r.F_t_fc_Rd_group, 0.0);
}

TEST(Column_Flange_Bending, Input_Printout_Of_The_Bolted_Case) {
  Gk4_Rec r = Bolted_Three_Rows();
  r.auto_groups = 1;
  List_Capture list;
  Gk4_Print_Input(&r, list, 1);
  const std::string text = list.Text();
  EXPECT_NE(text.find("Insgesamt 3 Schraubenreihen, davon maximal 3 Schraubenreihen für die Gruppenbildung"_cp), std::string::npos)
      << text;
  EXPECT_NE(text.find("Schraubengruppen automatisch bilden, Berücks. der maßgebenden Gruppe"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("Die Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem Standard-Verfahren."_cp), std::string::npos);
  EXPECT_NE(text.find("  (benutzerdefiniert)"), std::string::npos);
}

}  // namespace

namespace {

TEST(Column_Flange_Bending, Stiffener_Pair_Neighbours_And_Dropped_Rows) {
  // Rows at 0, 80, 160, 400; a stiffener pair 10 thick at 40 and 340 (zones ±5, no welds).
  // Rows from 340 − 5 − d_p/2 = 316.5 on are dropped: n = 3.
  //   row 1: 40 − 0 − 5 = 35 ≤ 2m → next to the stiffener (m_2 35), an end row without e_1 → inner
  //   row 2: 80 − 45 = 35 below the upper zone → next to it (m_2 35)
  //   row 3: 160 − 45 = 115 > 80 (row 2 lies between), 340 − 160 − 5 = 175 > 2m + 0.001 → m_2 0,
  //          the outer row of Table 6.4: 208.75 mm, 262.67 kN as worked out by hand above
  // The rows 2 … 3 between the stiffeners form the group: row 2 (si) nc = 0.5p + α·m − (2m + 0.625e),
  // row 3 (a) nc = 2m + 0.625e + 0.5p = 144.375 → Σnc = 80 + α·m, Σcp = 2·(πm + p) = 379.91.
  Gk4_Rec r = Bolted_Three_Rows();
  r.n_rows = 4;
  r.p[2] = 240;
  r.row_bolts[3] = 2;
  With_Stiffener_Pair(&r);
  List_Capture check;
  ASSERT_EQ(Gk4_Check(&r, check, 0, 0), 0) << check.Text();
  List_Capture list;
  EXPECT_EQ(Gk4_Compute(&r, list, 1), 0) << list.Text();
  EXPECT_NE(list.Text().find("wirksame Anzahl Schraubenreihen n = 3"), std::string::npos) << list.Text();
  EXPECT_DOUBLE_EQ(r.m_2_row[0], 35.0);
  EXPECT_DOUBLE_EQ(r.m_2_row[1], 35.0);
  EXPECT_DOUBLE_EQ(r.m_2_row[2], 0.0);
  EXPECT_NEAR(r.F_t_fc_Rd_row[2] * 0.001, 262.67, 0.005);
  EXPECT_EQ(r.F_t_fc_Rd_row[3], 0.0);
  EXPECT_EQ(r.l_eff_min_row[3], 0.0);
  EXPECT_EQ(r.n_rows_above_stiffener, 1);
  EXPECT_EQ(r.group_first_row[0], 1);
  EXPECT_EQ(r.group_last_row[0], 2);
  const double alpha = Calc_Tstub_Alpha_Factor(nullptr, 0, 35, 55, 35);  // the curve tested with the T-stub
  EXPECT_NEAR(r.l_eff_group, std::min(80.0 + alpha * 35.0, 379.91), 0.01);
}

}  // namespace

namespace {

// The pair above whose upper stiffener does not count (it holds no yield line): rows 1 and 2,
// 35 mm from its zone, are rows of the unstiffened flange, each alone l_eff = min(2πm 219.91,
// 4m + 1.25e 208.75) = 208.75 mm, 262.67 kN (as in Rows_Alone_And_Manual_Group), and the rows
// 2–3 between the stiffeners are both end rows of their group (Table 6.4): nc = 2m + 0.625e +
// 0.5p = 70 + 34.375 + 40 = 144.375 each, Σnc = 288.75 < Σcp = 2·(πm + p) = 379.91 mm. The
// derivation names the stiffener that would have been the rows' edge.
TEST(Column_Flange_Bending, Stiffener_That_Does_Not_Count_Is_No_Edge) {
  Gk4_Rec r = Bolted_Three_Rows();
  r.n_rows = 4;
  r.p[2] = 240;
  r.row_bolts[3] = 2;
  With_Stiffener_Pair(&r);
  r.stiffeners_no_edge = 1;  // the upper stiffener
  ASSERT_EQ(Gk4_Check(&r, nullptr, 0, 0), 0);
  List_Capture list;
  EXPECT_EQ(Gk4_Compute(&r, list, 1), 0) << list.Text();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.m_2_row[i], 0.0) << i;
    EXPECT_NEAR(r.F_t_fc_Rd_row[i] * 0.001, 262.67, 0.005) << i;
  }
  EXPECT_EQ(r.group_first_row[0], 1);
  EXPECT_EQ(r.group_last_row[0], 2);
  EXPECT_NEAR(r.l_eff_group, 288.75, 0.01);
  const std::string line = Tstub_Text("Abstand der Schraubenachse von der Steife m_{2} = 35.0 mm: Steife nicht wirksam ⇒ m_{2} = 0");
  const std::size_t first = list.Text().find(line);
  ASSERT_NE(first, std::string::npos) << list.Text();
  EXPECT_NE(list.Text().find(line, first + 1), std::string::npos);  // rows 1 and 2
  // A copy carries the mark; with the stiffener counting the rows keep it as their edge.
  Gk4_Rec counting;
  Gk4_Copy(&r, &counting);
  EXPECT_EQ(counting.stiffeners_no_edge, 1);
  counting.stiffeners_no_edge = 0;
  EXPECT_EQ(Gk4_Compute(&counting, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(counting.m_2_row[0], 35.0);
  EXPECT_DOUBLE_EQ(counting.m_2_row[1], 35.0);
}

TEST(Column_Flange_Bending, Row_With_Three_Bolts_Is_Ignored) {
  // Four bolts per row (w_2 40 ≥ d_p), rows of 2, 3 and 2 bolts: the middle row is ignored, its
  // resistance stays 0 and the smallest row resistance gives "Widerstand = 0".
  Gk4_Rec r = Bolted_Three_Rows();
  r.n_b = 4;
  r.w_2 = 40;
  r.n_rows_group = 1;
  r.row_bolts[1] = 3;
  ASSERT_EQ(Gk4_Check(&r, nullptr, 0, 0), 0);
  List_Capture list;
  EXPECT_EQ(Gk4_Compute(&r, list, 1), 1);
  EXPECT_NE(list.Text().find("3 Schrauben je Reihe: Schraubenreihe 2 wird ignoriert"), std::string::npos) << list.Text();
  EXPECT_NE(list.Text().find("Widerstand = 0"), std::string::npos);
  EXPECT_EQ(r.F_t_fc_Rd_row[1], 0.0);
  EXPECT_NEAR(r.F_t_fc_Rd_row[0] * 0.001, 262.67, 0.005);  // the outer pair: e = e_2s, m = 35
}

// The ignored middle row of a group only spaces the other two: rows 1 and 3 (outer pairs,
// e = 55, m = 35) are the group's end rows, Σnc = 2·(2m + 0.625e + 0.5p) = 288.75 < Σcp 379.91,
// and the bolts of two rows count: F_2 = (2·5.765977 kNm + 43.75·4·141.12 kN)/78.75 = 460.04 kN
// (mode 1 4·M_pl/m = 658.97, mode 3 564.48), not the 616.8 kN of three rows of bolts.
TEST(Column_Flange_Bending, Ignored_Row_In_A_Group_Adds_No_Bolts) {
  Gk4_Rec r = Bolted_Three_Rows();
  r.n_b = 4;
  r.w_2 = 40;
  r.row_bolts[1] = 3;
  ASSERT_EQ(Gk4_Check(&r, nullptr, 0, 0), 0);
  Gk4_Compute(&r, nullptr, 0);  // 1: the ignored row's own resistance is 0
  EXPECT_NEAR(r.l_eff_group, 288.75, 1e-6);
  EXPECT_NEAR(r.F_t_fc_Rd_group * 0.001, 460.04, 0.005);
}

TEST(Column_Flange_Bending, Welded_Flange_Without_Weld_Check) {
  // a ≤ 0.1 mm: no weld check, the same F_t,fc,Rd = 171·14·235 = 562.59 kN.
  Gk4_Rec r = Welded(17, 10, 21, 14, 200, 0.1);
  ASSERT_EQ(Gk4_Check(&r, nullptr, 0, 0), 0);
  List_Capture list;
  EXPECT_EQ(Gk4_Compute(&r, list, 2), 0);
  EXPECT_EQ(list.Text().find("Nachweis der Schweißnähte"_cp), std::string::npos);
  EXPECT_NEAR(r.F_t_fc_Rd * 0.001, 562.59, 0.005);
}

}  // namespace

namespace {

// The whole list of the bolted case at every detail, for the row groups in each of their forms.
// The values in these lists are those worked out by hand in the tests above (rows alone 262.67 kN,
// rows 1–2 460.04 kN, rows 1–3 657.41 kN, the reductions of 65.30 kN); the files hold the
// texts and the layout.
Gk4_Rec Golden_Case(const std::string& name) {
  Gk4_Rec r = Bolted_Three_Rows();
  if (name != "gk4_manual") r.auto_groups = 1;
  if (name == "gk4_reduced") r.all_groups = 1;
  if (name == "gk4_listed") r.all_groups = 2;
  if (name == "gk4_restart") {  // closed at row 2 by the two pitches beside it, a new run from row 3
    r.n_rows = r.n_rows_group = 5;
    r.p[1] = 130;
    r.p[2] = r.p[3] = 80;
  }
  if (name == "gk4_pitch_limit") {  // closed at row 4: p = 121 > 1.5·80
    r.n_rows = r.n_rows_group = 4;
    r.p[1] = 100;
    r.p[2] = 121;
    r.all_groups = 2;
  }
  if (name == "gk4_stiffeners") {  // row 1 above the upper stiffener, rows 2–4 between the pair
    r.n_rows = r.n_rows_group = 4;
    r.p[2] = 80;
    With_Stiffener_Pair(&r);
  }
  if (name == "gk4_ignored_row") {  // four bolts per row, the middle row of three bolts
    r.auto_groups = 0;
    r.n_b = 4;
    r.w_2 = 40;
    r.row_bolts[1] = 3;
  }
  for (int i = 0; i < r.n_rows; ++i)
    if (name != "gk4_ignored_row" || i != 1) r.row_bolts[i] = 2;
  return r;
}

TEST(Column_Flange_Bending, Golden_Lists_Of_The_Row_Groups) {
  const char* const names[] = {"gk4_manual",  "gk4_governing",   "gk4_reduced",    "gk4_listed",
                               "gk4_restart", "gk4_pitch_limit", "gk4_stiffeners", "gk4_ignored_row"};
  for (const char* name : names) {
    for (int detail = 0; detail <= 2; ++detail) {
      const std::string id = std::string(name) + "_" + std::to_string(detail);
      Gk4_Rec r = Golden_Case(name);
      List_Capture check;
      ASSERT_EQ(Gk4_Check(&r, check, 0, 0), 0) << id << check.Text();
      Gk4_Rec silent = r;
      component_test::Start_Golden_List();
      List_Capture list;
      const int result = Gk4_Compute(&r, list, detail);
      component_test::Expect_Golden(id, list.Raw());
      // The same run without a list gives the same result and the same numbers.
      EXPECT_EQ(Gk4_Compute(&silent, nullptr, detail), result) << id;
      EXPECT_EQ(silent.F_t_fc_Rd_group, r.F_t_fc_Rd_group) << id;
      for (int i = 0; i < r.n_rows; ++i) EXPECT_EQ(silent.F_t_fc_Rd_row[i], r.F_t_fc_Rd_row[i]) << id << " row " << i + 1;
    }
  }
}

// Backing plates count in mode 1 only where they are backing plates (EN 1993-1-8 6.2.4.3).
// The three rows of Bolted_Three_Rows on a 10 mm S235 flange (m 35, e 55, n = min(55, 1.25m)
// = 43.75, each row l_eff = 208.75, the group of three Σl_eff = 368.75; M20 8.8 ΣF_t,Rd =
// 2·141.12 = 282.24 kN a row), backing plates 10 mm:
//   row alone: M_pl = 0.25·208.75·10²·235 = 1.226406 kNm, mode 1 4·M_pl/m = 140.16 kN, with the
//   plates M_bp = M_pl: (4 + 2)·M_pl/m = 210.24 kN; mode 2 (2·M_pl + n·282.24)/(m + n) = 187.95 kN.
//   group: M_pl = 0.25·368.75·10²·235 = 2.166406 kNm, mode 1 247.59 kN, with the plates
//   6·M_pl/m = 371.38 kN; mode 2 (2·M_pl + n·846.72)/(m + n) = 525.42 kN.
// To count the plates reach (200 − 10)/2 − 6.25 − 3 = 85.75 mm across the flange and 80 + 80 +
// d_w 37 = 197 mm along the column.
TEST(Column_Flange_Bending, Backing_Plates_Count_Only_Where_They_Reach) {
  struct Row {
    double b, l, row, group;
    bool noted;
  } rows[] = {
      {90.0, 250.0, 187.95, 371.38, false},
      {80.0, 250.0, 140.16, 247.59, true},  // short of the root radius
      {90.0, 150.0, 140.16, 247.59, true},  // not beyond the outer rows
  };
  for (const Row& c : rows) {
    Gk4_Rec r = Bolted_Three_Rows();
    r.column_flange.t = 10;
    r.column_flange.material.grade = S235;
    r.backing_plates = 1;
    r.backing_plate.t = 10;
    r.backing_plate.b = c.b;
    r.backing_plate.l = c.l;
    r.backing_plate.material.grade = S235;
    ASSERT_EQ(Gk4_Check(&r, nullptr, 0, 0), 0);
    List_Capture list;
    EXPECT_EQ(Gk4_Compute(&r, list, 1), 0) << list.Text();
    SCOPED_TRACE(c.b * 1000 + c.l);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.F_t_fc_Rd_row[i] * 0.001, c.row, 0.005) << i;
    EXPECT_NEAR(r.F_t_fc_Rd_group * 0.001, c.group, 0.005);
    EXPECT_EQ(list.Text().find("Flanschverstärkung wird nicht angesetzt"_cp) != std::string::npos, c.noted) << list.Text();
    EXPECT_EQ(r.backing_plates_left_out, c.noted ? 1 : 0);
    if (c.noted) {
      EXPECT_NEAR(r.b_bp_needed, 85.75, 1e-9);
      EXPECT_NEAR(r.l_bp_needed, 197.0, 1e-9);
    }
  }
}

}  // namespace

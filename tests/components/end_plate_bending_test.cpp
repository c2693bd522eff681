// End plate in bending (EN 1993-1-8 6.2.6.5): the extension row and the rows between the
// flanges as equivalent T-stubs (Table 6.6, α of Figure 6.11, F_T,Rd of Table 6.2), a group
// of rows, the record file and the input printout. The expected values are worked out by
// hand beside each case: HE 280 A beam (h 270, t_w 8, t_f 13), end plate 280 × 20 S235,
// M20 10.9 (A_s 245, washer 37 so e_w = 9.25, F_t,Rd = 0.9·1000·245/1.25 = 176.4 kN),
// γM0 1.0, γM2 1.25, alternative method for mode 1.
#include "components/end_plate_bending.h"
#include "fixtures/temp_folder.h"

#include <gtest/gtest.h>

#include "components/component_support.h"
#include "elements/material_record.h"
#include "golden_lists.h"
#include "list/list_stream.h"

#include <cstdio>
#include <string>

namespace {

Gk5_Rec Standard() {
  Gk5_Rec r;
  Gk5_Init_Standard(&r);
  r.genormt = 0;
  r.gamma_M0 = 1.0;
  r.gamma_M2 = 1.25;
  r.gamma_M7 = 1.1;
  // The beam's values given directly (the profile library is not part of the tests).
  r.beam_source = 0;
  r.h_b = 270;
  r.t_wb = 8;
  r.b_b = 280;
  r.t_fb = r.t_fb2 = 13;
  r.a_f2 = 7;
  Set_Material_Standard(&r.beam_material);
  return r;
}

TEST(EndPlateBending, ExtensionRowAndRowBelowTheFlange) {
  Gk5_Rec r = Standard();
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  std::FILE* list = std::tmpfile();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Gk5_Compute(&r, list, 2), 0);
  // Extension: m_x = h_pü − e_1 − 0.8·√2·a_f = 80 − 40 − 7.92 = 32.08;
  // l_eff,cp = min(2π·m_x, π·m_x + w, π·m_x + 2e) = 201.57 (w = 280 − 2·70 = 140),
  // l_eff,nc = min(4m_x + 1.25e_x, e + 2m_x + 0.625e_x, 0.5b_p, 0.5w + 2m_x + 0.625e_x) = 140;
  // n = e_x = 40: mode 1 (8n − 2e_w)·M_pl/(2mn − e_w(m+n)) = 522.2, mode 2
  // (2·M_pl + n·2·F_t,Rd)/(m+n) = (6.58e6 + 40·352800)/72.08 = 287.07, mode 3 352.8.
  EXPECT_NEAR(r.m[0], 32.08, 0.01);
  EXPECT_NEAR(r.l_eff_min[0], 140.0, 0.01);
  EXPECT_NEAR(r.F_t_ep_Rd[0] * 0.001, 287.07, 0.05);
  // Row 2: m = (280 − 8)/2 − 0.8·√2·4 − 70 = 61.47, m_2 = 135 − (86.5 + 6.5 + 7.92) = 34.08,
  // α(λ1 = 0.468, λ2 = 0.259) = 6.953: l_eff,cp = 2π·m = 386.26, l_eff,nc = α·m = 427.43;
  // n = e = 70: mode 2 (2·0.25·427.43·20²·235 + 70·352800)/131.47 = 340.64 governs
  // (mode 1 665.2, mode 3 352.8).
  EXPECT_NEAR(r.m[1], 61.47, 0.01);
  EXPECT_NEAR(r.m_2[1], 34.08, 0.01);
  EXPECT_NEAR(r.l_eff_min[1], 386.26, 0.05);
  EXPECT_NEAR(r.F_t_ep_Rd[1] * 0.001, 340.64, 0.1);
  const std::string text = Stream_Text(list);
  EXPECT_NE(text.find("(\x9A" "berstand)"), std::string::npos);  // Ü in code page 850
  std::fclose(list);
}

TEST(EndPlateBending, GroupOfTwoRowsBetweenTheFlanges) {
  Gk5_Rec r = Standard();
  r.n_rows = r.n_rows_group = 4;  // rows at 40 (extension), 135, 215, 295
  r.auto_groups = 1;
  r.group_mode = 2;
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk5_Compute(&r, nullptr, 0), 0);
  // Rows 2–3 as a group, p = 80: row 2 (first row below the flange) cp = π·m + p = 273.13,
  // nc = 0.5p + α·m − (2m + 0.625e) = 300.73; row 3 (end row of the group, m_2 = 0 since the
  // zones lie further away than the pitch) cp = π·m + p = 273.13, nc = 2m + 0.625e + 0.5p = 206.70;
  // Σl_eff,1 = min(546.26, 507.43) = 507.43, Σl_eff,2 = 507.43; n = 70:
  // mode 1 873.7, mode 2 (2·0.25·507.43·400·235 + 70·4·176400)/131.47 = 557.08, mode 3 705.6.
  EXPECT_EQ(r.g_first[0], 1);
  EXPECT_EQ(r.g_last[0], 2);
  EXPECT_NEAR(r.l_eff_g[0], 507.43, 0.1);
  EXPECT_NEAR(r.F_g[0] * 0.001, 557.08, 0.2);
  // Rows 3–4: both end rows of the group (2m + 0.625e + 0.5p = 206.70, cp πm + p); row 4 lies
  // 34.08 above the compression flange, which gives no α (Table 6.6): Σl_eff,nc = 413.40 <
  // Σl_eff,cp = 546.26, mode 2 (2·0.25·413.40·400·235 + 70·705600)/131.47 = 523.46 kN (mode 1 711.8).
  EXPECT_EQ(r.g_first[1], 2);
  EXPECT_EQ(r.g_last[1], 3);
  EXPECT_NEAR(r.l_eff_g[1], 413.40, 0.1);
  EXPECT_NEAR(r.F_g[1] * 0.001, 523.46, 0.2);
  EXPECT_EQ(r.g_first[2], 1);
  EXPECT_EQ(r.g_last[2], 3);
}

// All groups with the single rows reduced: the excess of the rows over the group is taken from
// the last row upwards. Rows 150/120/120 (sum 390): a group of 300 leaves 150/120/30, a group
// of 100 leaves 100/0/0; a group above the sum changes nothing.
TEST(EndPlateBending, RowsReducedToTheirGroup) {
  struct Case {
    double F_group;
    double expected[3];
  };
  const Case cases[] = {{300, {150, 120, 30}}, {100, {100, 0, 0}}, {400, {150, 120, 120}}};
  for (const Case& c : cases) {
    double F[20] = {0, 150, 120, 120};
    Reduce_Rows_To_Group(F, 1, 3, c.F_group);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(F[i + 1], c.expected[i]) << c.F_group << " row " << i + 2;
    EXPECT_EQ(F[0], 0.0);
  }
}

// Without an extension (flush plate, h_pü = −t_fb/2) row 1 is the first row between the
// flanges: m_2 = e_1 − (t_fb/2 + 0.8·√2·a_f) = 60 − 14.42 = 45.58 and the row heading has no
// "weitere"; with the extension it has.
TEST(EndPlateBending, FlushPlateHasNoExtension) {
  Gk5_Rec r = Standard();
  r.h_pu = -6.5;
  r.e_1 = 60;
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  std::FILE* list = std::tmpfile();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Gk5_Compute(&r, list, 0), 0);
  EXPECT_NEAR(r.m_2[0], 45.58, 0.01);
  EXPECT_NEAR(r.m[0], 61.47, 0.01);
  EXPECT_GT(r.F_t_ep_Rd[0], 1000.0);
  std::string text = Stream_Text(list);
  EXPECT_NE(text.find("(je Schraubenreihe)"), std::string::npos);
  EXPECT_EQ(text.find("berstand)"), std::string::npos);
  std::fclose(list);

  r = Standard();
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  list = std::tmpfile();
  EXPECT_EQ(Gk5_Compute(&r, list, 0), 0);
  text = Stream_Text(list);
  EXPECT_NE(text.find("(je weitere Schraubenreihe)"), std::string::npos);
  std::fclose(list);
}

// In a four-bolt connection a row of three bolts is ignored and counts with 0 (result 1).
TEST(EndPlateBending, RowOfThreeBoltsIsIgnored) {
  Gk5_Rec r = Standard();
  r.n_sr = 4;
  r.e_2 = 40;
  r.w_2 = 60;
  for (int i = 0; i < 20; ++i) r.n_bolts[i] = 4;
  r.n_bolts[1] = 3;
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  std::FILE* list = std::tmpfile();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Gk5_Compute(&r, list, 1), 1);
  EXPECT_EQ(r.F_t_ep_Rd[1], 0.0);
  EXPECT_NE(Stream_Text(list).find("3 Schrauben je Reihe: Schraubenreihe 2 wird ignoriert"), std::string::npos);
  std::fclose(list);
}

TEST(EndPlateBending, RowsBelowTheBeamDoNotCount) {
  Gk5_Rec r = Standard();
  r.n_rows = r.n_rows_group = 3;
  r.p[1] = 300;  // row 3 at 435 > h_pü + h_b = 350
  r.end_plate.l = 480;
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk5_Compute(&r, nullptr, 0), 0);
  EXPECT_GT(r.F_t_ep_Rd[1], 1000.0);
  EXPECT_EQ(r.F_t_ep_Rd[2], 0.0);
  EXPECT_EQ(r.l_eff_min[2], 0.0);  // never computed
}

TEST(EndPlateBending, CheckRefusesBadRecords) {
  Gk5_Rec r = Standard();
  r.n_rows = 21;
  EXPECT_EQ(Gk5_Check(&r, nullptr, 0, 0), 1);
  r = Standard();
  r.p[0] = 10;  // below the washer space d_p
  EXPECT_EQ(Gk5_Check(&r, nullptr, 0, 0), 1);
  r = Standard();
  r.e_2 = 0;
  EXPECT_EQ(Gk5_Check(&r, nullptr, 0, 0), 1);
}

// An end plate 360 mm wide with its bolts e_2 = 50 mm from its edge (washer d_p 37) asks for a
// column flange of b_ep − 2·(e_2 − 0.5·d_p) = 360 − 2·(50 − 18.5) = 297.0 mm; the HE 280 A's
// 280 mm is refused, and the short cause, with its value and limit, is kept for the side's
// verification to name (once, however often the check runs).
TEST(EndPlateBending, A_Refusal_Keeps_Its_Short_Cause) {
  Gk5_Rec r = Standard();
  Clear_Component_Refusals();  // the standard record's own set-up checks it half-filled
  r.end_plate.b = 360;
  r.e_2 = 50;
  r.b_fc = 280;
  EXPECT_EQ(Gk5_Check(&r, nullptr, 0, 0), 1);
  EXPECT_EQ(Gk5_Check(&r, nullptr, 0, 0), 1);
  ASSERT_EQ(Count_Component_Refusals(), 1);
  EXPECT_EQ(std::string(Get_Component_Refusal(0)), "St\x81tzenflansch: Blechbreite bfc = 280.0 mm < 297.0 mm");
  Clear_Component_Refusals();
  EXPECT_EQ(Count_Component_Refusals(), 0);
}

TEST(EndPlateBending, FileRoundTripVersionsAndMigration) {
  Gk5_Rec r = Standard();
  r.n_rows = 4;
  r.n_rows_group = 3;
  r.p[2] = 77;
  r.auto_groups = 1;
  r.group_mode = 1;
  r.lstub_option = 0;
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Gk5_Write(f, &r), 0);
  const std::string text = Stream_Text(f);
  EXPECT_EQ(text.rfind(" 16\n", 0), 0u);
  std::rewind(f);
  Gk5_Rec back;
  Gk5_Init(&back);
  ASSERT_EQ(Gk5_Read(f, &back), 0);
  EXPECT_EQ(back.n_rows, 4);
  EXPECT_EQ(back.n_rows_group, 3);
  EXPECT_DOUBLE_EQ(back.p[0], 95);
  EXPECT_DOUBLE_EQ(back.p[2], 77);
  EXPECT_EQ(back.group_mode, 1);  // the current version keeps 1
  EXPECT_EQ(back.lstub_option, 0);
  EXPECT_DOUBLE_EQ(back.h_pu, 80);
  EXPECT_DOUBLE_EQ(back.end_plate.t, 20);
  std::fclose(f);

  // A version-14 file: group_mode 1 meant all groups then; t_fb2 and a_f2 follow t_fb, a_f.
  std::string v14 = text;
  v14.replace(0, 4, " 14\n");
  const size_t tail = v14.rfind("\n ", v14.size() - 2);
  ASSERT_NE(tail, std::string::npos);
  v14 = v14.substr(0, tail + 1) + " 1\n";
  f = std::tmpfile();
  std::fputs(v14.c_str(), f);
  std::rewind(f);
  Gk5_Init(&back);
  ASSERT_EQ(Gk5_Read(f, &back), 0);
  EXPECT_EQ(back.group_mode, 2);
  EXPECT_DOUBLE_EQ(back.t_fb2, back.t_fb);
  EXPECT_DOUBLE_EQ(back.a_f2, back.a_f);
  std::fclose(f);

  // Refused: a newer version, a short file, a row count beyond 20.
  const char* bad[] = {" 17\n 2\n", " 16\n 2\n 13 8", " 16\n 21\n"};
  for (const char* b : bad) {
    f = std::tmpfile();
    std::fputs(b, f);
    std::rewind(f);
    Gk5_Rec keep = Standard();
    EXPECT_EQ(Gk5_Read(f, &keep), 1) << b;
    EXPECT_DOUBLE_EQ(keep.e_1, 40) << b;
    std::fclose(f);
  }
}

TEST(EndPlateBending, InputPrintoutMainLines) {
  Gk5_Rec r = Standard();
  std::FILE* list = std::tmpfile();
  ASSERT_NE(list, nullptr);
  Gk5_Print_Input(&r, list, 1);
  const std::string text = Stream_Text(list);
  EXPECT_NE(text.find("Insgesamt 2 Schraubenreihen"), std::string::npos);
  EXPECT_NE(text.find("alternativen Verfahren"), std::string::npos);
  EXPECT_NE(text.find("(benutzerdefiniert)"), std::string::npos);
  std::fclose(list);
  EXPECT_EQ(Gk5_Operations.compute != nullptr && Gk5_Operations.read != nullptr, true);
}

// The bundled example's plate: rows at 40 (extension), 130 and 300, e = 50, welds a = 4.
// m = (280 − 8)/2 − 0.8·√2·4 − 50 = 81.47; m_2 = 50 − 13 − 4.53 = 32.47 below the tension
// flange. λ1 = m/(m+e) = 0.620, λ2 = m_2/(m+e) = 0.247 give α = 5.91 on Figure 6.11 (the chart
// reads about 6.0 there), α·m = 481.5 mm. Row 2 alone: l_eff,nc = α·m = 481.5 < 2π·m = 511.9;
// mode 2 (2·0.25·481.5·400·235 + 50·352800)/131.47 = 306.3 kN governs (mode 1 622.8, mode 3 352.8).
// Row 3 lies 343.5 − 300 − (6.5 + 4.53) = 32.47 above the compression flange: Table 6.6 gives
// α to the first row below the tension flange only, so row 3 is the plate's end row (e_1 = ∞):
// l_eff,nc = 4m + 1.25e = 388.4 < 2π·m, mode 2 (2·0.25·388.4·400·235 + 50·352800)/131.47 =
// 273.0 kN. Group 2–3, p = 170: row 2 0.5p + α·m − (2m + 0.625e) = 372.3, row 3 as end row
// 2m + 0.625e + 0.5p = 279.2, Σl_eff,nc = 651.5 < Σl_eff,cp = 2(π·m + p) = 851.9; mode 2
// (2·0.25·651.5·400·235 + 50·705600)/131.47 = 501.2 kN (mode 1 842.7, mode 3 705.6).
TEST(EndPlateBending, ExampleRowBesideTheCompressionFlangeIsAnEndRow) {
  Gk5_Rec r = Standard();
  r.n_rows = r.n_rows_group = 3;
  r.a_f = r.a_w = r.a_f2 = 4;
  r.e_2 = 50;
  r.p[0] = 90;
  r.p[1] = 170;
  r.end_plate.l = 370;
  r.t_fc = 13;
  r.auto_groups = 1;
  r.group_mode = 2;
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk5_Compute(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.m[1], 81.47, 0.01);
  EXPECT_NEAR(r.m[2], 81.47, 0.01);
  EXPECT_NEAR(r.m_2[1], 32.47, 0.01);
  EXPECT_EQ(r.m_2[2], 0.0);
  EXPECT_NEAR(r.F_t_ep_Rd[1] * 0.001, 306.3, 0.3);
  EXPECT_NEAR(r.F_t_ep_Rd[2] * 0.001, 273.0, 0.3);
  EXPECT_NEAR(r.l_eff[2], 388.4, 0.2);
  // Stiffness lengths: each row's smallest length alone or in the group.
  EXPECT_NEAR(r.l_eff_min[1], 372.3, 0.5);
  EXPECT_NEAR(r.l_eff_min[2], 279.2, 0.2);
  EXPECT_EQ(r.g_first[0], 1);
  EXPECT_EQ(r.g_last[0], 2);
  EXPECT_NEAR(r.l_eff_g[0], 651.5, 0.5);
  EXPECT_NEAR(r.F_g[0] * 0.001, 501.2, 0.3);
}

// A flush plate 15 × 250 S355 (h_pü = 0) on an IPE 300 (t_w 7.1, t_f 10.7), e_2 35, welds a_f 6,
// a_w 4, M20 10.9, rows 40.7 below the beam's top and then at pitches 95 and 110; a column
// flange 300 × 21.5. m = (250 − 7.1)/2 − 0.8·√2·4 − 35 = 81.92, e = n = 35, F_t,Rd = 176.4 kN,
// M_pl = 0.25·l·15²·355. Row 1, the first below the tension flange: m_2 = 40.7 − (10.7 +
// 0.8·√2·6) = 23.21, λ1 = 0.7007, λ2 = 0.1985, α = 5.717, α·m = 468.4 < 2π·m = 514.7: mode 2
// (2·M_pl + 35·352800)/116.92 = 265.6 kN. Row 3 lies (300 − 10.7 − 6.79) − 245.7 = 36.81 above
// the compression flange: no α, an end row alone 4m + 1.25e = 371.4 (the α of that row would
// give 422.3) → 232.5 kN, as row 2, an inner row (371.4). Groups, each row's own length:
// rows 1–2: 0.5·95 + α·m − (2m + 0.625e) = 330.2 and 2m + 0.625e + 0.5·95 = 233.2, Σ 563.4 →
// 403.6 kN; rows 2–3: 2·(2m + 0.625e + 0.5·110) = 2·240.7 = 481.4 → 375.7 kN; rows 1–3:
// 330.2 + 102.5 + 240.7 = 673.4 (Σcp 924.7) → (2·M_pl + 35·1058400)/116.92 = 546.8 kN
// (mode 1 755.7, mode 3 1058.4).
TEST(EndPlateBending, FlushPlateRowAboveTheCompressionFlangeTakesNoAlpha) {
  Gk5_Rec r = Standard();
  r.n_rows = r.n_rows_group = 3;
  r.h_b = 300;
  r.t_wb = 7.1;
  r.b_b = 150;
  r.t_fb = r.t_fb2 = 10.7;
  r.a_f = r.a_f2 = 6;
  r.a_w = 4;
  r.h_pu = 0;
  r.e_1 = 40.7;
  r.e_2 = 35;
  r.p[0] = 95;
  r.p[1] = 110;
  r.end_plate.t = 15;
  r.end_plate.b = 250;
  r.end_plate.l = 300;
  r.end_plate.material.grade = 2;  // S355
  r.b_fc = 300;
  r.t_fc = 21.5;
  r.auto_groups = 1;
  r.group_mode = 2;
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  std::FILE* list = std::tmpfile();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Gk5_Compute(&r, list, 1), 0);
  const double m_2[3] = {23.21, 0.0, 0.0};
  const double F[3] = {265.6, 232.5, 232.5};
  const double l_eff[3] = {468.4, 371.4, 371.4};
  const double l_eff_min[3] = {330.2, 102.5, 240.7};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(r.m[i], 81.92, 0.01) << i + 1;
    EXPECT_NEAR(r.m_2[i], m_2[i], 0.01) << i + 1;
    EXPECT_NEAR(r.F_t_ep_Rd[i] * 0.001, F[i], 0.2) << i + 1;
    EXPECT_NEAR(r.l_eff[i], l_eff[i], 0.3) << i + 1;
    EXPECT_NEAR(r.l_eff_min[i], l_eff_min[i], 0.3) << i + 1;
  }
  const struct {
    int first, last;
    double l, F;
  } groups[3] = {{0, 1, 563.4, 403.6}, {1, 2, 481.4, 375.7}, {0, 2, 673.4, 546.8}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(r.g_first[k], groups[k].first) << k;
    EXPECT_EQ(r.g_last[k], groups[k].last) << k;
    EXPECT_NEAR(r.l_eff_g[k], groups[k].l, 0.3) << k;
    EXPECT_NEAR(r.F_g[k] * 0.001, groups[k].F, 0.2) << k;
  }
  // The list says why row 3 takes no α.
  const std::string text = Stream_Text(list);
  EXPECT_NE(text.find("Abstand der Schraubenachse vom Tr\x84gerdruckflansch m\xCE\\2\xCEr = 36.8 mm: Reihe neben dem Druckflansch"),
            std::string::npos)
      << text;
  std::fclose(list);
}

// An intermediate stiffener between rows 3 and 4 (t_st 10, a_st 4, 168.5 below the tension
// flange's centre, at 255 from the plate's edge; half-height 5 + 0.8·√2·4 = 9.53). Rows at 40,
// 135, 215, 295, m = 61.47, e = 70. m_2: row 2 to the tension flange 135 − (86.5 + 6.5 + 7.92) =
// 34.08; row 3 to the stiffener 255 − 215 − 9.53 = 30.47; row 4 to the stiffener 295 − 264.53 =
// 30.47 (the compression flange, 34.08 away, gives no α). Figure 6.11 (closed form): α(λ1 0.468,
// λ2 0.259) = 6.951, α(λ2 0.232) = 7.241. Rows alone, mode 2 with l_eff,nc = α·m against
// l_eff,cp = 2π·m = 386.26 in mode 1: row 2 (2·0.25·427.33·400·235 + 70·352800)/131.47 =
// 340.60 kN, rows 3 and 4 (α·m = 445.16) 346.98 kN. Only rows 2–3 lie above the stiffener:
// one group, p = 80, both rows beside a stiffener: Σnc = 2·0.5p + (α_2 + α_3)·m − 2(2m + 0.625e)
// = 619.09, Σcp = 2(π·m + p) = 546.26; mode 2 (2·0.25·619.09·400·235 + 70·705600)/131.47 =
// 596.99 kN (mode 1 940.6, mode 3 705.6, welds 2·207.8·4·546.26 = 908.3).
// With the stiffener between rows 2 and 3 (at 175) a single row lies above it: no group, and
// the governing group of group_mode 0 is empty.
TEST(EndPlateBending, IntermediateStiffenerBetweenRows) {
  Gk5_Rec r = Standard();
  r.n_rows = r.n_rows_group = 4;
  r.stiffener = 1;
  r.t_st = 10;
  r.a_st = 4;
  r.p_st = 168.5;
  r.auto_groups = 1;
  r.group_mode = 2;
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk5_Compute(&r, nullptr, 0), 0);
  const double m_2[3] = {34.08, 30.47, 30.47};
  const double F[3] = {340.60, 346.98, 346.98};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(r.m_2[i + 1], m_2[i], 0.01) << i + 2;
    EXPECT_NEAR(r.F_t_ep_Rd[i + 1] * 0.001, F[i], 0.2) << i + 2;
  }
  EXPECT_EQ(r.g_first[0], 1);
  EXPECT_EQ(r.g_last[0], 2);
  EXPECT_NEAR(r.l_eff_g[0], 546.26, 0.1);
  EXPECT_NEAR(r.F_g[0] * 0.001, 596.99, 0.3);
  EXPECT_EQ(r.g_first[1], -1);  // row 4 lies below the stiffener

  r = Standard();
  r.n_rows = r.n_rows_group = 4;
  r.stiffener = 1;
  r.t_st = 10;
  r.a_st = 4;
  r.p_st = 88.5;
  r.auto_groups = 1;
  r.group_mode = 0;
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk5_Compute(&r, nullptr, 0), 0);
  // Rows 2 and 3 both 175 − 135 − 9.53 = 30.47 from the stiffener.
  EXPECT_NEAR(r.m_2[1], 30.47, 0.01);
  EXPECT_NEAR(r.m_2[2], 30.47, 0.01);
  EXPECT_EQ(r.g_first[0], -1);
  EXPECT_EQ(r.n_rows_gov, 0);
  EXPECT_EQ(r.F_t_ep_Rd_group, 0.0);
}

// group_mode 0: of the automatic groups the one with the smallest resistance per row counts.
// Rows at 135, 215, 295 between the flanges (p 80), m = 61.47, e = 70, α = 6.951 for row 2,
// 34.08 below the tension flange (row 4, as far above the compression flange, takes no α):
// first row below the flange 0.5p + α·m − (2m + 0.625e) = 300.64, end row 2m + 0.625e + 0.5p =
// 206.70, inner row p. Group 2–3: Σnc 507.33 → mode 2 557.04 kN, 278.5 per row; group 3–4:
// Σnc 413.40 → 523.46 kN, 261.7 per row; group 2–4: Σnc = 300.64 + 80 + 206.70 = 587.33
// (< Σcp 706.26) → (2·0.25·587.33·400·235 + 70·1058400)/131.47 = 773.48 kN, 257.8 per row:
// it governs.
TEST(EndPlateBending, GoverningGroupHasTheSmallestResistancePerRow) {
  Gk5_Rec r = Standard();
  r.n_rows = r.n_rows_group = 4;
  r.auto_groups = 1;
  r.group_mode = 0;
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk5_Compute(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.F_g[0] * 0.001, 557.04, 0.2);
  EXPECT_EQ(r.n_rows_gov, 3);
  EXPECT_NEAR(r.F_t_ep_Rd_group * 0.001, 773.48, 0.3);
  EXPECT_NEAR(r.l_eff_group, 587.33, 0.2);
  // The single rows are left as they are in this mode.
  EXPECT_NEAR(r.F_t_ep_Rd[1] * 0.001, 340.60, 0.2);
}

// The extension row needs a corresponding row below the flange: with row 2 at 240,
// d_x = 80 − 40 = 40 and d_i = 240 − (80 + 13) = 147, Δ = 107 > 40. As an L-stub the
// T-stub's 287.07 kN (mode 2, see the first test) is halved to 143.54 kN; without the
// L-stub option the T-stub stands and the list flags the missing row.
TEST(EndPlateBending, ExtensionWithoutCorrespondingRow) {
  struct Case {
    int lstub;
    double F;
  };
  for (const Case c : {Case{1, 143.54}, Case{0, 287.07}}) {
    Gk5_Rec r = Standard();
    r.p[0] = 200;
    r.lstub_option = c.lstub;
    ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    Gk5_Compute(&r, list, 0);
    EXPECT_NEAR(r.F_t_ep_Rd[0] * 0.001, c.F, 0.05) << c.lstub;
    const bool flagged = Stream_Text(list).find("korrespondierende Schraubenreihe nicht vorhanden (107.00 > 40.00)") != std::string::npos;
    EXPECT_EQ(flagged, c.lstub == 0);
    std::fclose(list);
  }
}

// Four bolts per row, handbook method, welds left out: e_2 = w_3 = 40, w_2 = 60 (w_1 = 80).
// Row 2 with four bolts, m from the inner bolt: (280 − 8)/2 − 4.53 − 100 = 31.47, m_2 = 34.08;
// α(λ1 0.239, λ2 0.259) = 8; l_cp = min(4π·m, 2(π·m + w_2), π·m + 2(w_2 + w_3)) = 298.88,
// l_nc = min(α·m, 4m + 1.25(w_2 + w_3)) = min(251.80, 250.90) = 250.90.
// n = min(w_2 + e_min, 1.25m) = 39.34, n_1 = 60, n_2 = min(40, 1.25m + n_1) = 40, e_w = 35.03/4:
// mode 1 (8n − 2e_w)·M_pl/(2mn − e_w(m+n)) = 944.0, mode 2 (2·M_pl + 100·0.25·705600·(3.6 −
// 1.6·0.6))/(m + 100) = 443.90 kN governs (mode 3 0.9·705.6 = 635.0).
// Row 3 with two bolts: the outer pair (e = 40, m = 91.47) or the inner pair (e = 100,
// m = 31.47); both lie 343.5 − 215 − 14.42 = 114.08 above the compression flange (≤ 2·91.47
// with m of the outer bolt), but the compression flange gives no α: row 3 is the plate's end
// row, outer l_nc = 4m + 1.25e = 415.88 < l_cp = 2π·m = 574.75, mode 2 (2·0.25·415.88·400·235 +
// 40·352800)/131.47 = 256.01 kN (mode 1 482.9); inner l_cp = 2π·m = 197.76 < l_nc = 250.90,
// mode 3 352.8 kN governs (mode 2 362.5).
TEST(EndPlateBending, FourBoltRowsAndTwoBoltPairs) {
  struct Case {
    int pair;
    double m, l_eff_min, F;
  };
  for (const Case c : {Case{0, 91.47, 415.88, 256.01}, Case{1, 31.47, 197.76, 352.80}}) {
    Gk5_Rec r = Standard();
    r.n_sr = 4;
    r.method = 2;
    r.e_2 = 40;
    r.w_2 = 60;
    r.welds_ignored = 1;
    r.n_rows = 3;
    r.n_rows_group = 2;  // no groups: only one row between the flanges takes part
    for (int i = 0; i < 20; ++i) r.n_bolts[i] = 4;
    r.n_bolts[2] = 2;
    r.bolt_pair[2] = c.pair;
    ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
    Gk5_Compute(&r, nullptr, 0);
    EXPECT_NEAR(r.m[1], 31.47, 0.01);
    EXPECT_NEAR(r.l_eff_min[1], 250.90, 0.05);
    EXPECT_NEAR(r.F_t_ep_Rd[1] * 0.001, 443.90, 0.2);
    EXPECT_NEAR(r.m[2], c.m, 0.01) << c.pair;
    EXPECT_EQ(r.m_2[2], 0.0) << c.pair;
    EXPECT_NEAR(r.l_eff_min[2], c.l_eff_min, 0.3) << c.pair;
    EXPECT_NEAR(r.F_t_ep_Rd[2] * 0.001, c.F, 0.2) << c.pair;
  }
}

// group_mode 1 through Compute: each group takes its excess off its rows from the last row
// up, and later groups see the reduced rows. Rows alone (see above): row 2 340.60 kN; row 3,
// an inner row away from both flanges, l_nc = 4m + 1.25e = 333.40 < 2π·m, mode 2
// (2·0.25·333.40·400·235 + 70·352800)/131.47 = 307.02 kN; row 4, the end row above the
// compression flange, the same 307.02 kN. Group 2–3 557.04 kN: row 3 loses 340.60 + 307.02 −
// 557.04 = 90.58 → 216.44; group 3–4 523.46 kN = 216.44 + 307.02: nothing; group 2–4
// 773.48 kN: row 4 loses 340.60 + 216.44 + 307.02 − 773.48 = 90.58 → 216.44.
TEST(EndPlateBending, AllGroupsReduceTheRowsInTurn) {
  Gk5_Rec r = Standard();
  r.n_rows = r.n_rows_group = 4;
  r.auto_groups = 1;
  r.group_mode = 1;
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  std::FILE* list = std::tmpfile();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Gk5_Compute(&r, list, 0), 0);
  const double F[3] = {340.60, 216.44, 216.44};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.F_t_ep_Rd[i + 1] * 0.001, F[i], 0.3) << i + 2;
  EXPECT_EQ(r.n_rows_gov, 0);
  const std::string text = Stream_Text(list);
  EXPECT_NE(text.find("(je Schraubengruppe)"), std::string::npos);
  EXPECT_NE(text.find("einschl. Schraubengruppen, je Schraubenreihe"), std::string::npos);
  std::fclose(list);
}

// A flange further than 2m from the row does not stiffen it: e = e_2 = 100 gives m = 136 −
// 4.53 − 100 = 31.47 and 2m = 62.9; row 2 at 180 lies 180 − (86.5 + 6.5 + 7.92) = 79.08 below
// the tension flange and 149.1 above the compression flange, so m_2 = 0 and the row is a plain
// end row: l_cp = 2π·m = 197.76 < l_nc = 4m + 1.25e = 250.90.
TEST(EndPlateBending, FlangeBeyondTwiceMDoesNotStiffenTheRow) {
  Gk5_Rec r = Standard();
  r.e_2 = 100;
  r.p[0] = 140;
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  std::FILE* list = std::tmpfile();
  ASSERT_NE(list, nullptr);
  Gk5_Compute(&r, list, 2);
  EXPECT_EQ(r.m_2[1], 0.0);
  EXPECT_NEAR(r.m[1], 31.47, 0.01);
  EXPECT_NEAR(r.l_eff_min[1], 197.76, 0.05);
  EXPECT_NE(Stream_Text(list).find("= 62.9 mm"), std::string::npos);
  std::fclose(list);
}

// Four bolts per row with the dissertation method: Check switches automatic groups off
// with its note, and a four-bolt row away from the flanges counts with its inner pair (its
// bolt count becomes 2). Row 3 at 215 lies 114.08 from both flanges, more than the next row:
// m_2 = 0. Inner pair: e = 40 + 60 = 100, m = 31.47, an inner row alone: l_cp = 2π·m = 197.76,
// l_nc = 4m + 1.25e = 250.90; n = min(100, 1.25m) = 39.34, e_w = 37/4: mode 1 755.8, mode 2
// (2·0.25·250.90·400·235 + 39.34·352800)/70.82 = 362.5, mode 3 352.8 kN; the web welds
// 2·207.8·4·197.76 = 328.83 kN govern.
TEST(EndPlateBending, FourBoltRowAwayFromTheFlangesCountsWithItsInnerPair) {
  Gk5_Rec r = Standard();
  r.n_sr = 4;
  r.method = 1;
  r.e_2 = 40;
  r.w_2 = 60;
  r.n_rows = r.n_rows_group = 4;
  r.auto_groups = 1;
  for (int i = 0; i < 20; ++i) r.n_bolts[i] = 4;
  std::FILE* list = std::tmpfile();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(Gk5_Check(&r, list, 0, 0), 0);
  EXPECT_EQ(r.auto_groups, 0);
  EXPECT_NE(Stream_Text(list).find("Schraubengruppen werden bei Anschl\x81ssen mit 4 Schrauben je Reihe nicht untersucht."),
            std::string::npos);
  std::fclose(list);
  Gk5_Compute(&r, nullptr, 0);
  EXPECT_EQ(r.n_bolts[2], 2);
  EXPECT_EQ(r.m_2[2], 0.0);
  EXPECT_NEAR(r.m[2], 31.47, 0.01);
  EXPECT_NEAR(r.l_eff_min[2], 197.76, 0.05);
  EXPECT_NEAR(r.F_t_ep_Rd[2] * 0.001, 328.83, 0.1);
  EXPECT_EQ(r.g_first[0], -1);
}

// The list is written in code page 850: no text of the component may reach it as UTF-8
// (the umlauts' UTF-8 lead byte 0xC3 followed by one of their second bytes).
TEST(EndPlateBending, ListTextIsCodePage850AtEveryDetail) {
  auto has_utf8_umlaut = [](const std::string& t) {
    for (size_t i = 0; i + 1 < t.size(); ++i)
      if (static_cast<unsigned char>(t[i]) == 0xC3) {
        const unsigned char c = static_cast<unsigned char>(t[i + 1]);
        if (c == 0xA4 || c == 0xB6 || c == 0xBC || c == 0x84 || c == 0x96 || c == 0x9C || c == 0x9F) return true;
      }
    return false;
  };
  for (int variant = 0; variant < 6; ++variant) {
    for (int detail = 0; detail <= 2; ++detail) {
      Gk5_Rec r = Standard();
      r.n_rows = r.n_rows_group = 4;
      r.auto_groups = 1;
      r.group_mode = variant % 3;
      if (variant == 3 || variant == 5) {  // four bolts per row: Check's note, pairs, method names
        r.n_sr = 4;
        r.method = variant == 3 ? 1 : 2;
        r.e_2 = 40;
        r.w_2 = 60;
        for (int i = 0; i < 20; ++i) r.n_bolts[i] = 4;
      }
      if (variant == 4) {  // no corresponding row, flagged; a beam deeper than the plate
        r.lstub_option = 0;
        r.n_rows = r.n_rows_group = 2;
        r.p[0] = 200;
      }
      std::FILE* list = std::tmpfile();
      ASSERT_NE(list, nullptr);
      Gk5_Check(&r, list, detail, 0);
      Gk5_Compute(&r, list, detail);
      if (variant == 4) r.end_plate.l = 300;
      Gk5_Print_Input(&r, list, detail);
      const std::string text = Stream_Text(list);
      EXPECT_FALSE(has_utf8_umlaut(text)) << "variant " << variant << " detail " << detail;
      EXPECT_FALSE(text.empty());
      std::fclose(list);
    }
  }
}

// A row without bolts inside a group only spaces the others: rows 2–4 as one group with row
// 3 empty sum the lengths of rows 2 and 4 (p = 80: row 2 below the tension flange 300.64, row 4
// the end row 206.70, Σnc = 507.33 < Σcp = 2·273.13 = 546.26) and count the bolts of two rows:
// mode 2 (2·0.25·507.33·400·235 + 70·2·2·176400)/131.47 = 557.04 kN (mode 1 873.6, mode 3
// 705.6), where three rows of bolts would give 744.9 kN.
TEST(EndPlateBending, RowWithoutBoltsInAGroupAddsNoBolts) {
  Gk5_Rec r = Standard();
  r.n_rows = r.n_rows_group = 4;
  r.n_bolts[2] = 0;
  ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0);
  Gk5_Compute(&r, nullptr, 0);  // 1: the empty row's own resistance is 0
  EXPECT_EQ(r.g_first[0], 1);
  EXPECT_EQ(r.g_last[0], 3);
  EXPECT_NEAR(r.l_eff_g[0], 507.33, 0.2);  // α of Figure 6.11 is found to 0.1 %
  EXPECT_NEAR(r.F_g[0] * 0.001, 557.04, 0.3);
}

}  // namespace


namespace {

// The whole list at every detail, for the row groups in each of their forms. The values in
// these lists are those worked out by hand above (rows 2–3 557.04 kN, rows 3–4 523.46 kN, rows
// 2–4 773.48 kN, the reduced rows 216.44 and 216.44 kN, the group above the stiffener 596.99 kN,
// the group with an empty row 557.04 kN); the files hold the texts and the layout.
Gk5_Rec Golden_Case(const std::string& name) {
  Gk5_Rec r = Standard();
  r.n_rows = r.n_rows_group = 4;
  if (name != "gk5_manual" && name != "gk5_empty_row") r.auto_groups = 1;
  if (name == "gk5_reduced") r.group_mode = 1;
  if (name == "gk5_listed") r.group_mode = 2;
  if (name == "gk5_closing") {
    // A beam 600 deep: rows at 135, 215, 295, 425, 555 between the flanges, pitches 80, 80, 130,
    // 130: rows 2–5 closed at row 4 by the pitches 80 and 130, rows 5–6 by p = 130 > 1.5·80.
    r.h_b = 600;
    r.end_plate.l = 700;
    r.n_rows = r.n_rows_group = 6;
    r.p[3] = r.p[4] = 130;
    r.group_mode = 2;
  }
  if (name == "gk5_stiffener") {
    r.stiffener = 1;
    r.t_st = 10;
    r.a_st = 4;
    r.p_st = 168.5;
    r.group_mode = 2;
  }
  if (name == "gk5_empty_row") r.n_bolts[2] = 0;
  return r;
}

TEST(EndPlateBending, GoldenListsOfTheRowGroups) {
  const char* const names[] = {"gk5_manual", "gk5_governing", "gk5_reduced", "gk5_listed", "gk5_closing", "gk5_stiffener", "gk5_empty_row"};
  for (const char* name : names) {
    for (int detail = 0; detail <= 2; ++detail) {
      const std::string id = std::string(name) + "_" + std::to_string(detail);
      Gk5_Rec r = Golden_Case(name);
      ASSERT_EQ(Gk5_Check(&r, nullptr, 0, 0), 0) << id;
      Gk5_Rec silent = r;
      component_test::Start_Golden_List();
      std::FILE* list = std::tmpfile();
      ASSERT_NE(list, nullptr);
      const int result = Gk5_Compute(&r, list, detail);
      End_List_Paragraph(list);
      component_test::Expect_Golden(id, Stream_Text(list));
      std::fclose(list);
      // The same run without a list gives the same result and the same numbers.
      EXPECT_EQ(Gk5_Compute(&silent, nullptr, detail), result) << id;
      EXPECT_EQ(silent.F_t_ep_Rd_group, r.F_t_ep_Rd_group) << id;
      for (int i = 0; i < r.n_rows; ++i) EXPECT_EQ(silent.F_t_ep_Rd[i], r.F_t_ep_Rd[i]) << id << " row " << i + 1;
    }
  }
}

}  // namespace

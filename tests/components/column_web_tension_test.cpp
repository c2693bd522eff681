// Column web in transverse tension (EN 1993-1-8 6.2.6.3): b_eff,t,wc of 6.2.6.3(3) with the
// column end, ω of Table 6.3, web plates of 6.2.6.3(8), stiffeners carrying the tension and the
// record file. Expected values are worked out by hand beside each case (γM0 1.0).
#include "components/column_web_tension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "elements/steel_grades.h"
#include "foundation/code_page.h"

namespace {

void Steel(Material_Rec* m, int grade, double f_y, double f_u) {
  Init_Material_Rec(m);
  m->grade = grade;
  m->user_values = 1;
  m->f_y_40 = f_y;
  m->f_u_40 = f_u;
  m->f_y = f_y;
  m->f_u = f_u;
}

// Welded beam flange t_fb 14, a_b 6 on a column t_fc 17, s_c 21, t_wc 10, A_vc 3323, S235.
Gk3_Rec Welded() {
  Gk3_Rec r;
  Gk3_Init(&r);
  r.genormt = 0;
  r.gamma_M0 = 1.0;
  r.connection_kind = 0;
  r.t_fb = 14;
  r.a_b = 6;
  r.t_fc = 17;
  r.s_c = 21;
  r.t_wc = 10;
  r.d_c = 200;
  r.A_vc = 3323;
  r.beta = 1.0;
  Steel(&r.material, 0, 235, 360);
  return r;
}

TEST(ColumnWebTension, WeldedFlangeWithOmegaAndColumnEnd) {
  // b = 14 + 2√2·6 + 5·(17 + 21) = 220.97; ω = 1/√(1 + 1.3·(220.97·10/3323)²) = 0.7969;
  // F = 0.7969·220.97·10·235 = 413.79 kN
  Gk3_Rec r = Welded();
  ASSERT_EQ(Gk3_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk3_Compute(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.b_eff_t_wc, 220.97, 0.005);
  EXPECT_NEAR(r.F_t_wc_Rd * 1e-3, 413.79, 0.01);
  // Column end at 20 (√2·6 = 8.49 ≤ 20 < 8.49 + 2.5·17): 14 + 16.97 + 5·(8.5 + 10.5) = 125.97,
  // ω = 1/√(1 + 1.3·0.37909²) = 0.91792 → 271.73 kN
  r.dist_column_end = 20;
  Gk3_Compute(&r, nullptr, 0);
  EXPECT_NEAR(r.b_eff_t_wc, 125.97, 0.005);
  EXPECT_NEAR(r.F_t_wc_Rd * 1e-3, 271.73, 0.01);
  // β 0.5: ω = 1 → 220.97·10·235 = 519.28 kN
  r.dist_column_end = 0;
  r.beta = 0.5;
  Gk3_Compute(&r, nullptr, 0);
  EXPECT_NEAR(r.F_t_wc_Rd * 1e-3, 519.28, 0.01);
  // β 2.0005 keeps ω on (ω2 = 1/√(1 + 5.2·0.66497²) = 0.5453 → 283.2 kN); β 2.001 switches it off.
  r.beta = 2.0005;
  Gk3_Compute(&r, nullptr, 0);
  EXPECT_LT(r.F_t_wc_Rd * 1e-3, 300.0);
  r.beta = 2.001;
  std::FILE* list = std::tmpfile();
  Gk3_Compute(&r, list, 1);
  std::fclose(list);
  EXPECT_NEAR(r.F_t_wc_Rd * 1e-3, 519.28, 0.01);
}

TEST(ColumnWebTension, WeldedWidthNearTheColumnEnd) {
  const double t_fb = 14, a_b = 6, t_fc = 17, s_c = 21;
  const double c_w = std::sqrt(2.0) * a_b;  // 8.485
  struct Case {
    double e, b;
  } cases[] = {
      {0.0, 14 + 2 * std::sqrt(2.0) * 6 + 5 * 38},                   // no end: full
      {c_w - 0.01, 14 + 2 * std::sqrt(2.0) * 3 + 5 * (8.5 + 10.5)},  // a_b, t_fc, s_c half
      {c_w + 2.5 * t_fc, 14 + 2 * std::sqrt(2.0) * 6 + 5 * (17 + 10.5)},  // only s_c half
      {c_w + 2.5 * (t_fc + s_c), 14 + 2 * std::sqrt(2.0) * 6 + 5 * 38},   // far enough: full
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Calc_Gk3_Welded_Effective_Width(t_fb, a_b, t_fc, s_c, c.e, nullptr), c.b, 1e-9) << c.e;
}

TEST(ColumnWebTension, WebPlatesByWeldAndGrade) {
  // Plate 10 × 150, A_v = 3323 + 150·10 = 4823.
  struct Case {
    int grade, n_s;
    double a_s, t_w_eff;
  } cases[] = {
      {2, 1, 8.0, 14.0},   // S355, fillet 8 ≥ 10/√2: 10 + 0.4·10
      {7, 1, 8.0, 13.0},   // S460 N/NL: 10 + 0.3·10
      {26, 1, 8.0, 10.0},  // a stainless grade: no increase
      {2, 1, 6.0, 10.0},   // 6 < 7.07: not effective
      {2, 1, 10.0, 15.0},  // butt weld: 10 + 0.5·1·10
      {2, 2, 10.0, 20.0},  // two plates, butt weld: 10 + 0.5·2·10
  };
  for (const auto& c : cases) {
    Gk3_Rec r = Welded();
    r.n_s = c.n_s;
    r.a_s = c.a_s;
    r.web_plate.t = 10;
    r.web_plate.b = 150;
    Steel(&r.web_plate.material, c.grade, 355, 490);
    Gk3_Compute(&r, nullptr, 0);
    const double A_v = 3323.0 + (c.n_s > 0 ? 1500.0 : 0.0);
    const double q = 220.97056 * c.t_w_eff / A_v;
    const double omega = 1.0 / std::sqrt(1.0 + 1.3 * q * q);
    EXPECT_NEAR(r.F_t_wc_Rd, omega * 220.97056 * c.t_w_eff * 235.0, 1.0) << c.grade << " " << c.a_s << " " << c.n_s;
  }
  // The S355 fillet case by hand: ω = 1/√(1 + 1.3·(220.97·14/4823)²) = 0.80718 → 586.81 kN.
  Gk3_Rec r = Welded();
  r.n_s = 1;
  r.a_s = 8;
  r.web_plate.t = 10;
  r.web_plate.b = 150;
  Steel(&r.web_plate.material, 2, 355, 490);
  Gk3_Compute(&r, nullptr, 0);
  EXPECT_NEAR(r.F_t_wc_Rd * 1e-3, 586.81, 0.02);
}

TEST(ColumnWebTension, StiffenersCarryTheTension) {
  // (2·b_st + t_wc)·t_st·f_y,st = (2·90 + 10)·12·355 = 809.4 kN; b_eff stays 0.
  Gk3_Rec r = Welded();
  r.stiffeners = 1;
  r.stiffener.t = 12;
  r.stiffener.b = 90;
  Steel(&r.stiffener.material, 2, 355, 490);
  r.n_s = 1;  // not considered
  EXPECT_EQ(Gk3_Compute(&r, nullptr, 2), 0);
  EXPECT_NEAR(r.F_t_wc_Rd * 1e-3, 809.4, 1e-6);
  EXPECT_DOUBLE_EQ(r.b_eff_t_wc, 0.0);
  // The list shows the area with the numbers it is made of: (2·90 + 10)·12 = 2280 mm².
  std::FILE* list = std::tmpfile();
  ASSERT_EQ(Gk3_Compute(&r, list, 1), 0);
  std::rewind(list);
  std::string text;
  for (int c; (c = std::fgetc(list)) != EOF;) text += static_cast<char>(c);
  std::fclose(list);
  EXPECT_NE(Cp850_To_Utf8(text).find("t╬\\st╬r = (2╬/.╬r90.0+10.0)╬/.╬r12.0 = 22.80 cm²"), std::string::npos)
      << Cp850_To_Utf8(text);
}

TEST(ColumnWebTension, BoltedTakesTheWidthOfComponent4) {
  Gk3_Rec r = Welded();
  r.connection_kind = 1;
  r.b_eff_t = 150;
  r.beta = 0.5;
  EXPECT_EQ(Gk3_Compute(&r, nullptr, 2), 0);
  EXPECT_DOUBLE_EQ(r.b_eff_t_wc, 150.0);
  EXPECT_NEAR(r.F_t_wc_Rd * 1e-3, 150 * 10 * 235e-3, 1e-9);  // 352.5
  r.b_eff_t = 0.0;
  EXPECT_NE(Gk3_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk3_Compute(&r, nullptr, 0), 1);
}

TEST(ColumnWebTension, FileRoundTripOlderAndNewer) {
  Gk3_Rec r;
  ASSERT_EQ(Gk3_Init_Standard(&r), 0);
  r.n_s = 1;
  r.a_s = 7;
  r.web_plate.t = 8;
  r.web_plate.b = 120;
  r.stiffeners = 1;
  r.stiffener.t = 10;
  r.dist_column_end = 50;
  std::FILE* f = std::tmpfile();
  ASSERT_EQ(Gk3_Write(f, &r), 0);
  std::rewind(f);
  Gk3_Rec back;
  Gk3_Init(&back);
  ASSERT_EQ(Gk3_Read(f, &back), 0);
  EXPECT_NEAR(back.t_wc, r.t_wc, 1e-5);  // six decimals in the file
  EXPECT_DOUBLE_EQ(back.b_eff_t, 100.0);
  EXPECT_EQ(back.connection_kind, 1);
  EXPECT_EQ(back.n_s, 1);
  EXPECT_DOUBLE_EQ(back.a_s, 7.0);
  EXPECT_DOUBLE_EQ(back.web_plate.b, 120.0);
  EXPECT_EQ(back.stiffeners, 1);
  EXPECT_DOUBLE_EQ(back.stiffener.t, 10.0);
  EXPECT_EQ(back.column_source, 1);
  EXPECT_DOUBLE_EQ(back.dist_column_end, 0.0);  // not stored
  std::fclose(f);

  // Version 0: nothing more, success.
  f = std::tmpfile();
  std::fprintf(f, " 0\n");
  std::rewind(f);
  EXPECT_EQ(Gk3_Read(f, &back), 0);
  std::fclose(f);
  // Newer and short files are refused and leave the record.
  f = std::tmpfile();
  std::fprintf(f, " 5\n 200 10 3323 1.0");
  std::rewind(f);
  Gk3_Rec keep = Welded();
  EXPECT_EQ(Gk3_Read(f, &keep), 1);
  EXPECT_DOUBLE_EQ(keep.d_c, 200.0);
  std::fclose(f);

  Gk3_Rec copy;
  Gk3_Copy(&r, &copy);
  EXPECT_DOUBLE_EQ(copy.dist_column_end, 0.0);
  EXPECT_DOUBLE_EQ(copy.web_plate.t, 8.0);
  std::FILE* list = std::tmpfile();
  EXPECT_EQ(Gk3_Print_Input(&r, list, 2), 0);
  std::fclose(list);
}

TEST(ColumnWebTension, StandardRecordComputesFromTheProfile) {
  // HE 280 A: t_w 8, r 24, A_vz from the profile; bolted, b_eff,t 100, β 1.
  Gk3_Rec r;
  ASSERT_EQ(Gk3_Init_Standard(&r), 0);
  ASSERT_EQ(Gk3_Check(&r, nullptr, 0, 0), 0);
  EXPECT_NEAR(r.t_wc, 8.0, 1e-5);
  EXPECT_NEAR(r.s_c, 24.0, 1e-5);
  EXPECT_EQ(Gk3_Operations.compute(&r, nullptr, 0), 0);
  const double q = 100.0 * r.t_wc / r.A_vc;
  EXPECT_NEAR(r.F_t_wc_Rd, 1.0 / std::sqrt(1.0 + 1.3 * q * q) * 100 * r.t_wc * r.material.f_y / r.gamma_M0, 0.1);
}

}  // namespace

#include "components/tstub_compression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "annex/nad_ec2_params.h"
#include "concrete/concrete_partial_factors.h"
#include "elements/element_test_support.h"

namespace {

using element_test::List_Capture;

// Base plate 300 × 300 × 25 S235, column plate t_s 20, b_s 200, c_1 60, f_ck 25, β_j 2/3,
// A_c1/A_c0 4, γM0 1.0.
Tstub_Compression_Rec Base_Plate(Partial_Factor_Rec* factors) {
  Tstub_Compression_Rec r;
  Init_Tstub_Compression(&r);
  Init_Partial_Factor_Rec(factors);
  factors->gamma_M0 = 1.0;
  r.partial_factors = factors;
  r.plate.t = 25;
  r.plate.b = 300;
  r.plate.l = 300;
  r.plate.material.grade = 0;
  r.t_s = 20;
  r.b_s = 200;
  r.c_1 = 60;
  r.f_ck = 25;
  r.A_c1_A_c0 = 4;
  return r;
}

TEST(Tstub_Compression, Base_Plate_Of_6_2_5_By_Hand) {
  // α_cc 1.0 (recommended): f_cd = 25/1.5 = 16.667, f_jd = 2/3·16.667·√4 = 22.222,
  //   c_max = 25·√(235/(3·22.222)) = 46.94; c_1, c_2 = 300 − 20 − 60 = 220 and c_3 = 50 all → 46.94;
  //   l_eff = 200 + 2·46.94 = 293.88, b_eff = 2·46.94 + 20 = 113.88, F_C,Rd = 743.67 kN.
  // α_cc 0.85 (German annex): f_jd = 18.889, c_max = 50.91, c_3 = 50 stays, l_eff = 300,
  //   b_eff = 121.82, F_C,Rd = 690.32 kN.
  struct Case { int annex; double c_max, F; };
  for (const Case& c : {Case{0, 46.94, 743.67}, Case{1, 50.91, 690.32}}) {
    element_test::Use_Annex(c.annex);
    Partial_Factor_Rec pf;
    Tstub_Compression_Rec r = Base_Plate(&pf);
    List_Capture list;
    EXPECT_EQ(Calc_Tstub_Compression_Resistance(&r, list, 2), 0) << list.Text();
    EXPECT_NEAR(r.c_max, c.c_max, 0.005) << c.annex;
    EXPECT_NEAR(r.F_C_Rd * 0.001, c.F, 0.005) << c.annex;
  }
  element_test::Use_Annex(1);
}

// A column plate flush with the base plate's edge (c_1 = 0) spreads to one side only
// (EN 1993-1-8 6.2.5), worked by hand with α_cc 1.0: c_max = 25·√(235/(3·22.222)) = 46.937,
// c_2 = 300 − 20 − 0 = 280 → 46.937, c_3 = 50 → 46.937; l_eff = 200 + 2·46.937 = 293.875,
// b_eff = 0 + 20 + 46.937 = 66.937; F_C,Rd = 22.222·66.937·293.875 = 437.14 kN.
TEST(Tstub_Compression, Column_Plate_Flush_With_The_Edge) {
  element_test::Use_Annex(0);
  Partial_Factor_Rec pf;
  Tstub_Compression_Rec r = Base_Plate(&pf);
  r.c_1 = 0;
  List_Capture list;
  EXPECT_EQ(Calc_Tstub_Compression_Resistance(&r, list, 2), 0) << list.Text();
  EXPECT_NEAR(r.b_eff, 66.937, 0.001);
  EXPECT_NEAR(r.l_eff, 293.875, 0.001);
  EXPECT_NEAR(r.F_C_Rd * 0.001, 437.14, 0.005);
  // A column plate beyond the edge, or beyond the plate's far end, is still a geometry error.
  for (double c_1 : {-5.0, 290.0}) {
    Tstub_Compression_Rec bad = Base_Plate(&pf);
    bad.c_1 = c_1;
    EXPECT_EQ(Calc_Tstub_Compression_Resistance(&bad, nullptr, 0), 1) << c_1;
    EXPECT_EQ(bad.U_max, -1.0) << c_1;
  }
  element_test::Use_Annex(1);
}

TEST(Tstub_Compression, Invalid_Inputs) {
  struct Case { const char* what; double f_ck, beta_j, ratio; };
  const Case cases[] = {{"f_ck 4.9", 4.9, 2.0 / 3.0, 4}, {"beta_j 0", 25, 0, 4}, {"ratio -1", 25, 2.0 / 3.0, -1}};
  for (const Case& c : cases) {
    Partial_Factor_Rec pf;
    Tstub_Compression_Rec r = Base_Plate(&pf);
    r.f_ck = c.f_ck;
    r.beta_j = c.beta_j;
    r.A_c1_A_c0 = c.ratio;
    EXPECT_EQ(Calc_Tstub_Compression_Resistance(&r, nullptr, 0), 1) << c.what;
    EXPECT_EQ(r.U_max, -1.0) << c.what;
    EXPECT_EQ(r.F_C_Rd, 0.0) << c.what;
  }
  // A_c1/A_c0 16 uses the root 3 (not 4): f_jd = 2/3·16.667·3 = 33.333.
  Partial_Factor_Rec pf;
  Tstub_Compression_Rec r = Base_Plate(&pf);
  r.A_c1_A_c0 = 16;
  element_test::Use_Annex(0);
  Calc_Tstub_Compression_Resistance(&r, nullptr, 0);
  EXPECT_NEAR(r.c_max, 25.0 * std::sqrt(235.0 / 100.0), 0.001);
  element_test::Use_Annex(1);
  EXPECT_NEAR(Get_NAD_EC2_Params()->alpha_cc, 0.85, 1e-12);
  double g_c = 0, g_s = 0;
  Get_Concrete_Partial_Factors(Concrete_Norm_EC2, 25, Design_Situation_Persistent, &g_c, &g_s, Get_NAD_EC2_Params());
  EXPECT_DOUBLE_EQ(g_c, 1.5);
}

TEST(Tstub_Compression, File_Round_Trip_And_Version_0) {
  Partial_Factor_Rec pf;
  Tstub_Compression_Rec r = Base_Plate(&pf);
  r.F_C_Ed = 400000;
  Check_Plate_Rec(&r.plate, nullptr, 0, Plate_Mask_Thickness | Plate_Mask_Material, "");
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_Tstub_Compression(f, &r), 0);
  std::rewind(f);
  Tstub_Compression_Rec back;
  Init_Tstub_Compression(&back);
  ASSERT_EQ(Read_Tstub_Compression(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(Compare_Plate_Rec(&back.plate, &r.plate), 1);
  EXPECT_DOUBLE_EQ(back.b_s, 200);
  EXPECT_DOUBLE_EQ(back.F_C_Ed, 400000);
  EXPECT_NEAR(back.beta_j, r.beta_j, 1e-6);  // " %lf" keeps six decimals
  // Version 0: b_s is the plate width and the plate length t_s + c_1 + c_2.
  FILE* g = std::tmpfile();
  std::fprintf(g, " 0\n");
  ASSERT_EQ(Write_Plate_Rec(g, &r.plate), 0);
  std::fprintf(g, " 0.6667 4 25 0 60 50 20\n");
  std::rewind(g);
  Tstub_Compression_Rec old;
  Init_Tstub_Compression(&old);
  ASSERT_EQ(Read_Tstub_Compression(g, &old), 0);
  std::fclose(g);
  EXPECT_DOUBLE_EQ(old.b_s, 300);
  EXPECT_DOUBLE_EQ(old.plate.l, 130);
  // A newer version is refused and leaves the record.
  FILE* h = std::tmpfile();
  std::fprintf(h, " 2\n");
  std::rewind(h);
  Tstub_Compression_Rec keep = back;
  EXPECT_EQ(Read_Tstub_Compression(h, &keep), 1);
  std::fclose(h);
  EXPECT_DOUBLE_EQ(keep.b_s, 200);
}

}  // namespace

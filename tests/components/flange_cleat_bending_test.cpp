// Flange cleat in bending (EN 1993-1-8 6.2.6.6): m of Figure 6.13, Σl_eff = 0.5·b_a, the
// T-stub of Table 6.2 and the bending of leg 1 at its root; record file. Expected values are
// worked out by hand beside each case (γM0 1.0, γM2 1.25).
#include "components/flange_cleat_bending.h"
#include "fixtures/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Legs 10 mm, l_1a 100, r_a 12, b_a 200, g_a 3, e_1 45, S235, M20 8.8.
Gk6_Rec Cleat() {
  Gk6_Rec r;
  Gk6_Init(&r);
  r.genormt = 0;
  r.gamma_M0 = 1.0;
  r.gamma_M2 = 1.25;
  r.gamma_M7 = 1.1;
  r.t_1a = r.t_2a = 10;
  r.l_1a = 100;
  r.r_a = 12;
  r.b_a = 200;
  r.g_a = 3;
  r.e_1 = 45;
  Set_Material_Standard(&r.material);  // S235
  Set_Fastener_Standard(&r.bolts);
  r.bolts.size = 6;            // M20
  r.bolts.strength_class = 5;  // 8.8
  EXPECT_EQ(Gk6_Check(&r, nullptr, 0, 0), 0);
  return r;
}

TEST(FlangeCleatBending, DistanceMByTheGap) {
  // g_a ≤ 0.4·t_1a (4): m = 100 − 10 − 0.8·12 − 45 = 35.4; at 4.0 exactly the same formula;
  // g_a 5: m = 100 − 10 + 5 − 45 = 50.0
  EXPECT_NEAR(Calc_Gk6_Distance_m(100, 10, 10, 12, 3, 45), 35.4, 1e-9);
  EXPECT_NEAR(Calc_Gk6_Distance_m(100, 10, 10, 12, 4, 45), 35.4, 1e-9);
  EXPECT_NEAR(Calc_Gk6_Distance_m(100, 10, 10, 12, 5, 45), 50.0, 1e-9);
}

TEST(FlangeCleatBending, TstubResistanceAndLegCheck) {
  // M_pl = 0.25·100·10²·235 = 587500 Nmm, n = min(45, 1.25·35.4) = 44.25, e_w = 37/4 = 9.25.
  // Alternative method, mode 1: (8n − 2e_w)·M_pl/(2mn − e_w(m + n)) = 335.5·587500/2396.14 = 82.26 kN.
  Gk6_Rec r = Cleat();
  EXPECT_EQ(Gk6_Compute(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.F_a_Rd * 1e-3, 82.26, 0.01);
  EXPECT_NEAR(r.l_eff, 100.0, 1e-9);
  // Standard method, mode 1: 4·M_pl/m = 4·587500/35.4 = 66.38 kN.
  r.alternative_method = 0;
  Gk6_Compute(&r, nullptr, 0);
  EXPECT_NEAR(r.F_a_Rd * 1e-3, 66.38, 0.01);
  // Leg at its root: a = 100 − 12 − 10 − 45 = 33, W_pl = 100·10²/4 = 2.50 cm³,
  // F = 2·2500·235/33 = 35.61 kN governs.
  r.leg_check = 1;
  std::FILE* list = std::tmpfile();
  EXPECT_EQ(Gk6_Compute(&r, list, 2), 0);
  EXPECT_NEAR(r.F_a_Rd * 1e-3, 35.61, 0.01);
  EXPECT_NE(Stream_Text(list).find("(ma\xE1gebend)"), std::string::npos);  // ß in code page 850
  std::fclose(list);
}

TEST(FlangeCleatBending, NegativeDistanceIsNotDeterminable) {
  Gk6_Rec r = Cleat();
  r.e_1 = 80;  // m = 100 − 10 − 9.6 − 80 < 0
  std::FILE* list = std::tmpfile();
  EXPECT_EQ(Gk6_Compute(&r, list, 1), 1);
  EXPECT_DOUBLE_EQ(r.F_a_Rd, 0.0);
  EXPECT_NE(Stream_Text(list).find("nicht ermittelbar"), std::string::npos);
  std::fclose(list);
  Gk6_Rec z = Cleat();
  z.b_a = 0.0;
  EXPECT_NE(Gk6_Check(&z, nullptr, 0, 0), 0);
}

TEST(FlangeCleatBending, FileRoundTripVersionsAndStandard) {
  Gk6_Rec r;
  ASSERT_EQ(Gk6_Init_Standard(&r), 0);
  EXPECT_DOUBLE_EQ(r.b_a, 260.0);
  r.leg_check = 1;
  r.t_2 = 15;
  r.gamma_M7 = 1.05;
  r.alternative_method = 0;
  std::FILE* f = std::tmpfile();
  ASSERT_EQ(Gk6_Write(f, &r), 0);
  std::rewind(f);
  Gk6_Rec back;
  Gk6_Init(&back);
  ASSERT_EQ(Gk6_Read(f, &back), 0);
  EXPECT_DOUBLE_EQ(back.b_a, 260.0);
  EXPECT_DOUBLE_EQ(back.e_1, 40.0);
  EXPECT_DOUBLE_EQ(back.t_2, 15.0);
  EXPECT_DOUBLE_EQ(back.gamma_M7, 1.05);
  EXPECT_EQ(back.leg_check, 1);
  EXPECT_EQ(back.profile_source, 1);
  EXPECT_EQ(back.alternative_method, 1);  // set after every read
  std::fclose(f);

  f = std::tmpfile();
  std::fprintf(f, " 7\n");
  std::rewind(f);
  EXPECT_EQ(Gk6_Read(f, &back), 1);
  std::fclose(f);
  f = std::tmpfile();
  std::fprintf(f, " 6\n 12 200 10");
  std::rewind(f);
  Gk6_Rec keep = Cleat();
  EXPECT_EQ(Gk6_Read(f, &keep), 1);
  EXPECT_DOUBLE_EQ(keep.b_a, 200.0);
  std::fclose(f);

  // b_a 260: both effective lengths 130 mm.
  Gk6_Rec wide = Cleat();
  wide.b_a = 260;
  EXPECT_EQ(Gk6_Operations.compute(&wide, nullptr, 0), 0);
  EXPECT_NEAR(wide.l_eff, 130.0, 1e-9);
  Gk6_Rec c;
  Gk6_Copy(&r, &c);
  EXPECT_DOUBLE_EQ(c.F_a_Rd, 0.0);
  EXPECT_EQ(c.leg_check, 1);
  EXPECT_DOUBLE_EQ(c.b_a, 260.0);
  std::FILE* list = std::tmpfile();
  EXPECT_EQ(Gk6_Print_Input(&r, list, 2), 0);
  std::fclose(list);
}

}  // namespace

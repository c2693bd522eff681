// Beam web in tension, F_t,wb,Rd = b_eff,t,wb·t_wb·f_y/γM0 (EN 1993-1-8 6.2.6.8(1)), the
// f_u/γM2 form, the web weld (f_vw,d = f_u/(√3·β_w·γM2), EN 1993-1-8 4.5.3.3) and the record
// file. Expected values are worked out by hand beside each case.
#include "components/beam_web_tension.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

Gk8_Rec Web(double b_eff, double t, double f_y, double f_u, double beta_w) {
  Gk8_Rec r;
  Gk8_Init(&r);
  r.genormt = 0;
  r.gamma_M0 = 1.0;
  r.gamma_M2 = 1.25;
  r.t_wb = t;
  r.b_eff_t_wb = b_eff;
  r.material.user_values = 1;
  r.material.f_y_40 = f_y;
  r.material.f_u_40 = f_u;
  r.material.beta_w = beta_w;
  r.welds_ignored = 1;
  EXPECT_EQ(Gk8_Check(&r, nullptr, 0, 0), 0);
  return r;
}

TEST(BeamWebTension, ResistanceWithYieldAndUltimateStrength) {
  Gk8_Rec r = Web(180, 8, 355, 490, 0.9);
  EXPECT_EQ(Gk8_Compute(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.F_t_wb_Rd * 1e-3, 511.2, 1e-9);  // 180·8·355/1.0
  r.ultimate = 1;
  EXPECT_EQ(Gk8_Compute(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.F_t_wb_Rd * 1e-3, 564.48, 1e-9);  // 180·8·490/1.25
  Gk8_Rec s = Web(150, 10, 355, 490, 0.9);
  Gk8_Compute(&s, nullptr, 2);
  EXPECT_NEAR(s.F_t_wb_Rd * 1e-3, 532.5, 1e-9);  // 150·10·355
}

TEST(BeamWebTension, WebWeldCountsAboveATenthOfAMillimetre) {
  // S235, β_w 0.8: f_vw,d = 360/(√3·0.8·1.25) = 207.85 N/mm²
  struct Case {
    double a_w, F_kN;
  } cases[] = {
      {0.10, 150 * 10 * 235 * 1e-3},      // weld does not count: 352.5
      {0.11, 2 * 207.846 * 0.11 * 150e-3},  // 2·f_vw,d·a·b = 6.859 kN governs
      {5.00, 2 * 207.846 * 5.0 * 150e-3},   // 311.77 < 352.5 governs
      {6.00, 150 * 10 * 235 * 1e-3},      // 374.1 > 352.5: plate governs
  };
  std::FILE* list = std::tmpfile();
  for (const auto& c : cases) {
    Gk8_Rec r = Web(150, 10, 235, 360, 0.8);
    r.welds_ignored = 0;
    r.weld_method = 1;
    r.a_w = c.a_w;
    Gk8_Compute(&r, list, 2);
    EXPECT_NEAR(r.F_t_wb_Rd * 1e-3, c.F_kN, 2e-3) << c.a_w;
  }
  std::fclose(list);
}

TEST(BeamWebTension, CheckRefusesMissingWidthOrThickness) {
  Gk8_Rec r = Web(150, 10, 235, 360, 0.8);
  r.b_eff_t_wb = 0.0;
  EXPECT_NE(Gk8_Check(&r, nullptr, 0, 0), 0);
  r.b_eff_t_wb = 150;
  r.t_wb = 0.005;
  EXPECT_NE(Gk8_Check(&r, nullptr, 0, 0), 0);
  // A zero resistance reports failure.
  Gk8_Rec z = Web(150, 10, 235, 360, 0.8);
  z.gamma_M0 = 0.0;
  EXPECT_EQ(Gk8_Compute(&z, nullptr, 0), 1);
}

TEST(BeamWebTension, FileRoundTripAndVersions) {
  Gk8_Rec r = Web(150, 10, 235, 360, 0.8);
  r.genormt = 1;
  r.welds_ignored = 0;
  r.a_w = 4.0;
  r.gamma_M2 = 1.3;
  r.ultimate = 1;
  std::FILE* f = std::tmpfile();
  ASSERT_EQ(Gk8_Write(f, &r), 0);
  std::rewind(f);
  Gk8_Rec back;
  Gk8_Init(&back);
  ASSERT_EQ(Gk8_Read(f, &back), 0);
  EXPECT_DOUBLE_EQ(back.t_wb, 10.0);
  EXPECT_DOUBLE_EQ(back.b_eff_t_wb, 150.0);
  EXPECT_DOUBLE_EQ(back.gamma_M0, 1.0);
  EXPECT_DOUBLE_EQ(back.gamma_M2, 1.3);
  EXPECT_DOUBLE_EQ(back.a_w, 4.0);
  EXPECT_EQ(back.genormt, 1);
  EXPECT_EQ(back.welds_ignored, 0);
  EXPECT_EQ(back.ultimate, 0);      // not stored
  EXPECT_EQ(back.weld_method, 1);   // simplified method after a read
  EXPECT_DOUBLE_EQ(back.material.f_y_40, 235.0);
  std::fclose(f);

  // Version 1: the three values and the material only; the rest keeps its value.
  f = std::tmpfile();
  std::fprintf(f, " 1\n 12.0 200.0 1.1\n");
  Write_Material_Rec(f, &r.material);
  std::rewind(f);
  Gk8_Rec old;
  Gk8_Init(&old);
  ASSERT_EQ(Gk8_Read(f, &old), 0);
  EXPECT_DOUBLE_EQ(old.t_wb, 12.0);
  EXPECT_DOUBLE_EQ(old.gamma_M0, 1.1);
  EXPECT_EQ(old.genormt, 1);
  std::fclose(f);

  // Short file and a newer version: refused, record unchanged.
  f = std::tmpfile();
  std::fprintf(f, " 3\n 12.0 200.0");
  std::rewind(f);
  Gk8_Rec keep = Web(150, 10, 235, 360, 0.8);
  EXPECT_EQ(Gk8_Read(f, &keep), 1);
  EXPECT_DOUBLE_EQ(keep.t_wb, 10.0);
  std::fclose(f);
}

TEST(BeamWebTension, StandardRecordAndCopy) {
  Gk8_Rec r;
  ASSERT_EQ(Gk8_Init_Standard(&r), 0);
  EXPECT_DOUBLE_EQ(r.t_wb, 8.0);
  EXPECT_DOUBLE_EQ(r.b_eff_t_wb, 100.0);
  EXPECT_GT(r.gamma_M0, 0.0);
  r.F_t_wb_Rd = 5.0;
  Gk8_Rec c;
  Gk8_Copy(&r, &c);
  EXPECT_DOUBLE_EQ(c.t_wb, 8.0);
  EXPECT_DOUBLE_EQ(c.F_t_wb_Rd, 0.0);
  EXPECT_EQ(Gk8_Operations.compute(&r, nullptr, 0), 0);
  std::FILE* list = std::tmpfile();
  EXPECT_EQ(Gk8_Print_Input(&r, list, 2), 0);
  std::fclose(list);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "annex/nad_ec2_params.h"
#include "concrete/concrete_param_defaults.h"

// Units of these records: kN/m², strains as numbers.

// DIN 1045-1 Table 9 with E_cm = α_i·9500·(f_ck + 8)^(1/3) MN/m², α_i = 0.8 + f_cm/440 (the
// program's rule, ≤ 1 from C80/95 on): C30/37 0.886364·9.5e6·3.361975 = 2.83094e7 kN/m²
// (Table 9: 28300 MN/m²), C50/60 (0.8 + 58/440)·9.5e6·58^(1/3) = 3.42661e7 (Table 9: 34300),
// C80/95 1.0·9.5e6·88^(1/3) = 4.22556e7 (Table 9: 42300).
TEST(ConcreteParamDefaults, ClassesAndModuli) {
  Concrete_Param_Rec r{};
  Init_Concrete_Param_Rec(&r, 4, 0, 0);
  EXPECT_STREQ(r.name, "C30/37");
  EXPECT_EQ(r.f_ck, 30000.0);
  EXPECT_EQ(r.alpha, 0.85);
  EXPECT_EQ(r.rho, 2200.0);
  EXPECT_EQ(r.e_automatic, 1);
  EXPECT_EQ(r.eps_c1, -0.0023);
  EXPECT_EQ(r.eps_c2u, -0.0035);
  EXPECT_NEAR(r.E_cm, 2.83094e7, 50);
  EXPECT_NEAR(Get_Concrete_Param_Ecm(50000), 3.42661e7, 50);
  EXPECT_NEAR(Get_Concrete_Param_Ecm(80000), 4.22556e7, 50);
  EXPECT_NEAR(Get_Concrete_Param_Ec0(30000), 9.5e6 * 3.361975, 5);

  Init_Concrete_Param_Rec(&r, 10, 0, 0);  // C60/75: DIN 1045-1 Table 9, n 1.9, ε_c2u -2.7 ‰
  EXPECT_STREQ(r.name, "C60/75");
  EXPECT_EQ(r.n, 1.9);
  EXPECT_EQ(r.eps_c2u, -0.0027);

  // LC12/13 at ρ 1600 (DIN 1045-1 9.1.7 / EN 1992-1-1 11.3): α 0.8; ε_lc1 = -1.2·f_lcm/E_c0 with
  // f_cm 20: -1.2·20/(9500·20^(1/3)) = -0.00093070; E_cm·(1600/2200)² with α_i 0.845455:
  // 0.845455·9.5e6·2.714418·0.528926 = 1.15315e7.
  Init_Concrete_Param_Rec(&r, 0, 1, 1600);
  EXPECT_STREQ(r.name, "LC12/13");
  EXPECT_EQ(r.alpha, 0.8);
  EXPECT_EQ(r.lightweight, 1);
  EXPECT_EQ(r.rho, 1600.0);
  EXPECT_NEAR(r.eps_c1, -0.00093070, 1e-8);
  EXPECT_EQ(r.eps_c1u, r.eps_c1);
  EXPECT_NEAR(r.E_cm, 1.15315e7, 50);
  // No lightweight name beyond LC60/66; a grade beyond the table changes only the weight.
  Init_Concrete_Param_Rec(&r, 12, 1, 1800);
  EXPECT_STREQ(r.name, "");
  EXPECT_EQ(r.f_ck, 80000.0);
  Init_Concrete_Param_Rec(&r, 15, 0, 1800);
  EXPECT_EQ(r.rho, 2200.0);
  EXPECT_EQ(r.lightweight, 0);
  EXPECT_EQ(r.f_ck, 80000.0);
}

TEST(ConcreteParamDefaults, OldGradesAndInterpolation) {
  // B25: f_ck = 0.78125·25000 = 19531.25; ε_c1 between C16/20 and C20/25:
  // -0.0019 - 0.0002·3531.25/4000 = -0.00207656.
  Concrete_Param_Rec r{};
  Init_Concrete_Param_Old_Grade(&r, 1);
  EXPECT_STREQ(r.name, "B25 (nicht mehr genormt!)");
  EXPECT_EQ(r.f_ck, 19531.25);
  EXPECT_NEAR(r.eps_c1, -0.00207656, 1e-8);
  EXPECT_EQ(r.eps_c1u, -0.0035);
  EXPECT_EQ(r.E_cm, 30000000.0);

  const struct { double f_ck, eps_c1, eps_c1u; } cases[] = {
      {14000, -0.00185, -0.0035},  {12000, -0.0018, -0.0035}, {5000, -0.0018, -0.0035},
      {57500, -0.002675, -0.00335}, {100000, -0.003, -0.003},  {150000, -0.003, -0.003},
      {NAN, -0.0018, -0.0035},
  };
  for (const auto& c : cases) {
    double e1 = 0, e1u = 0;
    Interpolate_Nonlinear_Strains(&e1, &e1u, c.f_ck);
    EXPECT_NEAR(e1, c.eps_c1, 1e-12) << c.f_ck;
    EXPECT_NEAR(e1u, c.eps_c1u, 1e-12) << c.f_ck;
  }

  Rebar_Param_Rec s{};
  Init_Rebar_Param_Rec(&s, 1);
  EXPECT_STREQ(s.name, "BSt 500 (B)");
  EXPECT_EQ(s.f_yk, 500000.0);
  EXPECT_EQ(s.f_tk, 525000.0);
  EXPECT_EQ(s.eps_su, 0.025);
  EXPECT_EQ(s.E_s, 200000000.0);
  Init_Rebar_Param_Rec_B500(&s, 0);
  EXPECT_STREQ(s.name, "B500A");
  Init_Rebar_Param_Rec(&s, 2);  // no such index: unchanged
  EXPECT_STREQ(s.name, "B500A");
  Init_Rebar_Param_Old_Grade(&s, 1);
  EXPECT_STREQ(s.name, "BSt 420 S (nicht mehr genormt!)");
  EXPECT_EQ(s.f_tk, 420000.0);
  EXPECT_EQ(s.eps_su, 0.005);
  EXPECT_EQ(s.E_s, 210000000.0);

  // DIN 1045 (7.88) records; a free definition is refused and filled with B25 / BSt 500 S.
  DIN1045_Concrete_Rec c{};
  Init_DIN1045_Concrete_Rec(&c, 9);
  EXPECT_STREQ(c.name, "B55");
  EXPECT_EQ(c.tau_02, 3000.0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Init_DIN1045_Concrete_Free(&c), 1);
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_EQ(said, "Freie Betondef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit B25.");
  EXPECT_STREQ(c.name, "B25");
  EXPECT_EQ(c.bond_2, 900.0);
  DIN1045_Rebar_Rec b{};
  Init_DIN1045_Rebar_Rec(&b, 0);
  EXPECT_STREQ(b.name, "BSt 220/340");
  EXPECT_EQ(b.coefficient, 1.01);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Init_DIN1045_Rebar_Free(&b), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_STREQ(b.name, "BSt 500 S");
  EXPECT_EQ(b.E_s, 210000000.0);
}

TEST(ConcreteParamDefaults, CopyKeepsNamesBounded) {
  Concrete_Param_Rec a{};
  Init_Concrete_Param_Rec(&a, 4, 0, 0);
  std::memset(a.name, 'x', sizeof a.name);  // no terminating zero
  Concrete_Param_Rec b{};
  Copy_Concrete_Param_Rec(&b, &a);
  EXPECT_EQ(std::strlen(b.name), 49u);
  EXPECT_EQ(b.E_cm, a.E_cm);
  EXPECT_EQ(b.f_ck, 30000.0);
}

TEST(ConcreteParamDefaults, SheetFormulas) {
  // f_ctm = 0.3·f_ck^(2/3) rounded to 0.1 (C30/37: 2.9, C50/60: 0.3·50^(2/3) = 4.07 → 4.1,
  // DIN 1045-1 Table 9), 2.12·ln(1 + f_cm/10) from C55/67 on (C60/75: 2.12·ln 7.8 = 4.35 → 4.4);
  // lightweight ×η_1 (ρ 1600: 0.836364); f_ctk;0.05 = 0.7 f_ctm.
  const struct { double f_ck, rho, f_ctm; } cases[] = {
      {30000, 2200, 2900}, {50000, 2200, 4100}, {60000, 2200, 4400}, {30000, 1600, 2900 * 0.836364}, {0, 2200, 0},
      {-5000, 2200, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Get_Concrete_Param_Fctm(c.f_ck, c.rho), c.f_ctm, 0.01) << c.f_ck;
    EXPECT_NEAR(Get_Concrete_Param_Fctk(c.f_ck, c.rho), 0.7 * c.f_ctm, 0.01) << c.f_ck;
  }
  // γ_c of DIN 1045-1 5.3.3: 1.5/(1.1 - f_ck/500) from C55/67 on.
  EXPECT_NEAR(Get_Concrete_Param_Gamma_C(80000, 0), 1.59574, 1e-5);
  EXPECT_NEAR(Get_Concrete_Param_Gamma_C(60000, 0), 1.530612, 1e-6);
  EXPECT_EQ(Get_Concrete_Param_Gamma_C(40000, 0), 1.5);
  EXPECT_NEAR(Get_Concrete_Param_Gamma_C(60000, 1), 1.3 / 0.98, 1e-12);
  EXPECT_EQ(Get_Concrete_Param_Gamma_C(30000, 4), 1.0);
  EXPECT_EQ(Get_Concrete_Param_Gamma_C(550000, 0), 1.5);  // no division by zero
  EXPECT_EQ(Get_Rebar_Param_Gamma_S(1), 1.0);
  EXPECT_EQ(Get_Rebar_Param_Gamma_S(0), 1.15);
  // β_cc(t) = exp(s(1 - (28/t)^½)), EN 1992-1-1 3.1.2: t = 7 days, class N (s 0.25) 0.7788,
  // class S (s 0.38) 0.6839; 28 days 1.
  EXPECT_NEAR(Get_Cement_Strength_Gain(7, 2), 0.778801, 1e-6);
  EXPECT_NEAR(Get_Cement_Strength_Gain(7, 1), 0.683861, 1e-6);
  EXPECT_NEAR(Get_Cement_Strength_Gain(28, 3), 1.0, 1e-12);
  EXPECT_EQ(Get_Cement_Strength_Gain(0.5, 2), 1.0);
  EXPECT_EQ(Get_Lightweight_Factor(2200), 1.0);
  EXPECT_EQ(Calc_Safe_Quotient(2, 3, 4), -1.5);
  EXPECT_EQ(Calc_Safe_Quotient(2, 3, 0.000001), 0.0);
}

TEST(ConcreteParamDefaults, AnnexCache) {
  NAD_EC2_Params_Rec* active = Get_NAD_EC2_Params();
  ASSERT_NE(active, nullptr);
  const NAD_EC2_Params_Rec kept = *active;
  // Marked values, so that a read of the wrong situation shows.
  active->code = 3;
  active->gamma_c[NAD_EC2_Situation_Persistent] = 1.5;
  active->gamma_c[NAD_EC2_Situation_Fatigue] = 1.4;
  active->gamma_c[NAD_EC2_Situation_Seismic] = 1.35;
  active->gamma_c[NAD_EC2_Situation_Accidental] = 1.3;
  active->gamma_s[NAD_EC2_Situation_Accidental] = 1.0;
  active->gamma_c_sls = 1.1;
  active->alpha_cc = 0.85;
  active->alpha_lct = 0.8;
  EXPECT_EQ(Get_NAD_Concrete_Kind(), 3);
  const NAD_Concrete_Factors_Rec* f = Get_NAD_Concrete_Factors();
  EXPECT_EQ(f->gamma_c[0], 1.5);
  EXPECT_EQ(f->gamma_c[1], 1.3);
  EXPECT_EQ(f->gamma_c[2], 1.35);
  EXPECT_EQ(f->gamma_c[3], 1.4);
  EXPECT_EQ(f->gamma_c[4], 1.3);
  EXPECT_EQ(Get_NAD_Gamma_C(3), 1.4);
  EXPECT_EQ(Get_NAD_Concrete_Factor(1), 1.0);
  EXPECT_EQ(Get_NAD_Concrete_Factor(5), 1.1);
  EXPECT_EQ(Get_NAD_Concrete_Factor(7), 0.85);
  EXPECT_EQ(Get_NAD_Concrete_Factor(8), 0.8);
  EXPECT_EQ(Get_NAD_Concrete_Factor(9), 0.0);
  // f_cd = α_cc f_ck/γ_c (EN 1992-1-1 3.1.6): 0.85·30/1.5 = 17.0, accidental 0.85·30/1.3.
  EXPECT_NEAR(Get_NAD_Design_Strength(30, 0), 17.0, 1e-12);
  EXPECT_NEAR(Get_NAD_Design_Strength(30, 1), 0.85 * 30 / 1.3, 1e-12);
  EXPECT_NEAR(Get_NAD_Design_Strength(30, 17), 17.0, 1e-12);
  *active = kept;
  Load_NAD_Concrete_Factors();
}

// Plate buckling of EN 1993-1-5: k_σ (Tables 4.1/4.2), σ_E, ρ (4.4(2)), k_τ (A.3), χ_w
// (Table 5.1), the shear-lag factors (Table 3.1), the effective width (4.4, 4.5.4), the
// shear buckling resistance (5.2–5.4) and the reduced stress method (section 10). Every
// expected value is worked out by hand from those formulas (E 210000, ν 0.3, η 1.2); the
// working is given beside each case.
#include "components/plate_buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "annex/nad_params.h"
#include "components/reduced_stress.h"
#include "components/shear_buckling.h"

namespace {

Plate_Rec Panel(double b, double t, double a, double f_y) {
  Plate_Rec p;
  Init_Plate_Rec(&p);
  Init_Material_Rec(&p.material);
  p.material.E = 210000.0;
  p.material.nu = 0.3;
  p.material.f_y = f_y;
  p.b = b;
  p.t = t;
  p.l = a;
  return p;
}

// Holds η and the shear-lag method of the annex at known values for one test.
class Annex_Values : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* p = Get_NAD_EC3_Params();
    eta_ = p->ec3_8.eta;
    note_ = p->ec3_8.shear_lag_note;
    p->ec3_8.eta = 1.2;
    p->ec3_8.shear_lag_note = 3;
  }
  void TearDown() override {
    auto* p = Get_NAD_EC3_Params();
    p->ec3_8.eta = eta_;
    p->ec3_8.shear_lag_note = note_;
  }
  double eta_ = 0.0;
  int note_ = 0;
};

struct K_Case {
  int two_sided, b_larger;
  double psi, k;
};

TEST(PlateBuckling, BucklingCoefficientsOfTables41And42) {
  const K_Case cases[] = {
      {1, 0, 1.0, 4.0},     // 8.2/2.05
      {1, 0, 0.5, 5.290},   // 8.2/1.55
      {1, 0, -0.5, 13.40},  // 7.81 + 3.145 + 2.445
      {1, 0, -1.0, 23.92},  // 5.98·4
      {1, 0, -4.0, 23.92},  // beyond −3
      {0, 1, 0.0, 0.57},    // 0.57 − 0.28·0
      {0, 0, 0.0, 1.7},     // 1.7 − 5·0 + 17.1·0
      {0, 1, 1.0, 0.43},    // 0.57 − 0.14
      {0, 0, 1.0, 0.4299},  // 0.578/1.34
      {0, 1, -2.0, 1.27},   // 0.57 + 0.42 + 0.28
      {0, 0, -2.0, 23.8},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Calc_Plate_Buckling_Coefficient(c.two_sided, c.b_larger, c.psi), c.k, 5e-3)
        << c.two_sided << " " << c.b_larger << " " << c.psi;
}

TEST(PlateBuckling, CriticalStressAndRatioFromEdgeStresses) {
  Plate_Rec p = Panel(300, 10, 600, 235);
  // σ_E = 0.8224670·210000·100/(0.91·90000) = 210.89
  EXPECT_NEAR(Calc_Plate_Reference_Stress(&p), 210.89, 0.01);
  double psi = 0.0;
  // outstand, σ_a 50 > σ_b 0: ψ = 0, row σ_b ≤ σ_a → k 1.7 → 358.5
  EXPECT_NEAR(Calc_Plate_Buckling_Stress(&p, 0, &psi, 50.0, 0.0, nullptr, 0), 1.7 * 210.89, 0.05);
  EXPECT_DOUBLE_EQ(psi, 0.0);
  // internal, σ_a −50, σ_b 100: ψ = −0.5, k 13.40
  EXPECT_NEAR(Calc_Plate_Buckling_Stress(&p, 1, &psi, -50.0, 100.0, nullptr, 0), 13.40 * 210.89, 0.5);
  EXPECT_DOUBLE_EQ(psi, -0.5);
  Plate_Rec empty = Panel(0, 10, 600, 235);
  EXPECT_EQ(Calc_Plate_Buckling_Stress(&empty, 1, &psi, 100.0, 100.0, nullptr, 0), 0.0);
  EXPECT_EQ(Calc_Plate_Reference_Stress(&empty), 0.0);
}

TEST(PlateBuckling, ReductionFactorRho) {
  // internal: limit 0.5 + √(0.085 − 0.055) = 0.6732 at ψ 1
  EXPECT_DOUBLE_EQ(Calc_Plate_Buckling_Reduction_Rho(1, nullptr, 0, 0.673, 1.0), 1.0);
  EXPECT_NEAR(Calc_Plate_Buckling_Reduction_Rho(1, nullptr, 0, 1.0, 1.0), 0.78, 1e-9);     // (1 − 0.22)/1
  EXPECT_NEAR(Calc_Plate_Buckling_Reduction_Rho(1, nullptr, 0, 1.2, 1.0), 0.6806, 1e-4);   // 0.98/1.44
  EXPECT_NEAR(Calc_Plate_Buckling_Reduction_Rho(0, nullptr, 0, 1.0, 1.0), 0.812, 1e-9);    // (1 − 0.188)/1
  EXPECT_DOUBLE_EQ(Calc_Plate_Buckling_Reduction_Rho(0, nullptr, 0, 0.748, 1.0), 1.0);
  EXPECT_DOUBLE_EQ(Calc_Plate_Buckling_Reduction_Rho(1, nullptr, 0, 0.0, 1.0), 1.0);
}

TEST_F(Annex_Values, ShearBucklingStressAndChi) {
  Plate_Rec p = Panel(600, 10, 900, 355);  // a/h_w 1.5: k_τ = 5.34 + 4/2.25 = 7.118
  const double sigma_E = Calc_Plate_Reference_Stress(&p);
  EXPECT_NEAR(Calc_Shear_Buckling_Stress(&p, nullptr, 0) / sigma_E, 7.118, 1e-3);
  p.l = 480;  // 0.8: 4 + 5.34/0.64 = 12.344
  EXPECT_NEAR(Calc_Shear_Buckling_Stress(&p, nullptr, 0) / sigma_E, 12.344, 1e-3);
  p.l = 600;  // 1.0: 9.34
  EXPECT_NEAR(Calc_Shear_Buckling_Stress(&p, nullptr, 0) / sigma_E, 9.34, 1e-9);
  p.l = 1200;  // 2.0: 6.34
  EXPECT_NEAR(Calc_Shear_Buckling_Stress(&p, nullptr, 0) / sigma_E, 6.34, 1e-9);

  EXPECT_DOUBLE_EQ(Calc_Shear_Buckling_Reduction_Chi_w(1, nullptr, 0, 0.5), 1.2);           // below 0.83/1.2
  EXPECT_NEAR(Calc_Shear_Buckling_Reduction_Chi_w(1, nullptr, 0, 0.9), 0.9222, 1e-4);       // 0.83/0.9
  EXPECT_NEAR(Calc_Shear_Buckling_Reduction_Chi_w(1, nullptr, 0, 1.2), 0.7211, 1e-4);       // 1.37/1.9
  EXPECT_NEAR(Calc_Shear_Buckling_Reduction_Chi_w(1, nullptr, 0, 1.5), 0.6227, 1e-4);       // 1.37/2.2
  EXPECT_NEAR(Calc_Shear_Buckling_Reduction_Chi_w(0, nullptr, 0, 1.5), 0.5533, 1e-4);       // 0.83/1.5

  // Nothing to verify, or no critical stress: 0, never a division by zero.
  EXPECT_EQ(Calc_Shear_Buckling_Factor(&p, 1, nullptr, 0.0, 0), 0.0);
  Plate_Rec flat = Panel(600, 0, 1200, 355);
  EXPECT_EQ(Calc_Shear_Buckling_Factor(&flat, 1, nullptr, 1.0, 0), 0.0);
}

TEST(PlateBuckling, ShearLagFactors) {
  double kappa = 0.0;
  // κ 0.3: β1 = 1/(1 + 6.4·0.09), β2 = 1/(1 + 6·(0.3 − 1/750) + 1.6·0.09), β0 = (0.55 + 0.025/0.3)·β1
  EXPECT_NEAR(Calc_Shear_Lag_Factor(Shear_Lag_Sagging, &kappa, 0.0, 300, 10, 1000), 0.6345, 1e-4);
  EXPECT_NEAR(kappa, 0.3, 1e-12);
  EXPECT_NEAR(Calc_Shear_Lag_Factor(Shear_Lag_Hogging, nullptr, 0.0, 300, 10, 1000), 0.3406, 1e-4);
  EXPECT_NEAR(Calc_Shear_Lag_Factor(Shear_Lag_End_Support, nullptr, 0.0, 300, 10, 1000), 0.4019, 1e-4);
  EXPECT_DOUBLE_EQ(Calc_Shear_Lag_Factor(Shear_Lag_Sagging, nullptr, 0.0, 10, 10, 1000), 1.0);  // κ 0.01
  // κ 0.7: 1/(1 + 6.4·0.49) = 0.2418, β2 1/(1 + 6·(0.7 − 1/1750) + 0.784) = 0.1672
  EXPECT_NEAR(Calc_Shear_Lag_Factor(Shear_Lag_Sagging, nullptr, 0.0, 700, 10, 1000), 0.2418, 1e-4);
  EXPECT_NEAR(Calc_Shear_Lag_Factor(Shear_Lag_Hogging, nullptr, 0.0, 700, 10, 1000), 0.1672, 1e-4);
  // κ 1.0: 1/5.9, 1/8.6
  EXPECT_NEAR(Calc_Shear_Lag_Factor(Shear_Lag_Sagging, nullptr, 0.0, 1000, 10, 1000), 0.1695, 1e-4);
  EXPECT_NEAR(Calc_Shear_Lag_Factor(Shear_Lag_Hogging, nullptr, 0.0, 1000, 10, 1000), 0.1163, 1e-4);
  EXPECT_EQ(Calc_Shear_Lag_Factor(Shear_Lag_Sagging, nullptr, 0.0, 300, 10, 0.0), 0.0);
  EXPECT_EQ(Calc_Shear_Lag_Factor(7, nullptr, 0.0, 300, 10, 1000), 0.0);
}

TEST_F(Annex_Values, EffectiveWidthOfPanels) {
  Plate_Rec p = Panel(600, 10, 1200, 355);
  double b_e1 = 0.0, b_t = -1.0;
  // Uniform 100: σ_E 52.722, σ_cr 210.89, λ_p √(355/210.89) = 1.2974, ρ (1.2974 − 0.22)/1.6833 = 0.6400
  EXPECT_NEAR(Calc_Plate_Effective_Width(&p, 0, 0.0, 1, 100, 100, 0, 100, &b_e1, &b_t, nullptr, 0), 384.0, 0.1);
  EXPECT_NEAR(b_e1, 192.0, 0.05);
  EXPECT_DOUBLE_EQ(b_t, 0.0);
  // σ_1 200, σ_2 −100: ψ −0.5, k 13.40, λ_p 0.7088 < 0.8354 → ρ 1; b_c 600/1.5, b_t 600·0.5/1.5,
  // b_e1 = min(200, max(160, 800/5.5))
  EXPECT_NEAR(Calc_Plate_Effective_Width(&p, 0, 0.0, 1, 200, -100, 0, 200, &b_e1, &b_t, nullptr, 0), 400.0, 1e-6);
  EXPECT_NEAR(b_t, 200.0, 1e-6);
  EXPECT_NEAR(b_e1, 160.0, 1e-6);
  // Tension plate: the whole width, b_e1 = b, b_t,eff out 0.
  EXPECT_DOUBLE_EQ(Calc_Plate_Effective_Width(&p, 0, 0.0, 1, -50, -20, 0, 0, &b_e1, &b_t, nullptr, 0), 600.0);
  EXPECT_DOUBLE_EQ(b_e1, 600.0);
  EXPECT_DOUBLE_EQ(b_t, 0.0);
  // No compressive design stress: nothing is reduced.
  EXPECT_DOUBLE_EQ(Calc_Plate_Effective_Width(&p, 0, 0.0, 1, 100, 100, 0, 0.0, &b_e1, nullptr, nullptr, 0), 600.0);
  // Shear lag, method 3, sagging: κ = 600/3000 = 0.2, β = 1/(1 + 0.256) = 0.79618,
  // β_ult = max(β, β^0.2) = 0.95546 → 384.0·0.95546
  EXPECT_NEAR(Calc_Plate_Effective_Width(&p, 1, 3000, 1, 100, 100, 0, 100, nullptr, nullptr, nullptr, 0),
              384.0 * 0.95546, 0.1);
}

TEST_F(Annex_Values, ColumnLikeBlend) {
  // An unstiffened plate strip buckles like a column of thickness t over its length a (EN 1993-1-5 4.5.3(3), (5)):
  // σ_cr,c = π²·E·t²/(12·(1 − ν²)·a²), λ̄_c = √(f_y/σ_cr,c), χ_c with α = 0.21.
  // Panel 600 × 10, a 300, S355: σ_cr,c = 0.8224670·210000·100/(0.91·90000) = 210.89 = σ_cr,p (k_σ 4, σ_E 52.722)
  // → r = 1, ρ_c = χ_c; λ̄_c = √(355/210.89) = 1.29744, Φ = 0.5·(1 + 0.21·1.09744 + 1.68334) = 1.45689,
  // χ_c = 1/(1.45689 + √(2.12253 − 1.68334)) = 0.47178 → 0.47178·600 = 283.07.
  Plate_Rec p = Panel(600, 10, 300, 355);
  EXPECT_NEAR(Calc_Plate_Effective_Width(&p, 0, 0.0, 1, 100, 100, 1, 100, nullptr, nullptr, nullptr, 0), 283.07, 0.1);
  // Long panel a 1200: σ_cr,c = 210.89/16 = 13.18, r = 16 > 2 → ρ stays plate-like 0.6400.
  p.l = 1200;
  EXPECT_NEAR(Calc_Plate_Effective_Width(&p, 0, 0.0, 1, 100, 100, 1, 100, nullptr, nullptr, nullptr, 0), 384.0, 0.1);
  // a 400: σ_cr,c = 210.89·(300/400)² = 118.625, λ̄_c = 1.72992, Φ = 0.5·(1 + 0.21·1.52992 + 2.99263) = 2.15696,
  // χ_c = 1/(2.15696 + √(4.65248 − 2.99263)) = 0.29025; r = 1.77778, ξ 0.77778, ξ(2 − ξ) = 0.95062;
  // ρ_c = (0.64006 − 0.29025)·0.95062 + 0.29025 = 0.62278 → 373.67
  p.l = 400;
  EXPECT_NEAR(Calc_Plate_Effective_Width(&p, 0, 0.0, 1, 100, 100, 1, 100, nullptr, nullptr, nullptr, 0), 373.67, 0.1);
}

TEST_F(Annex_Values, ShearBucklingResistance) {
  // Web 600 × 6, a 1200, flanges 200 × 15, S355, rigid post, γM1 1.0:
  // σ_E 18.980, τ_cr 6.34·18.980 = 120.33, λ_w 0.76·√(355/120.33) = 1.3054, χ_w 1.37/2.0054 = 0.68315,
  // V_pl,w = 600·6·355/√3 = 737854, V_bw,Rd = 504.08 kN; c = 1200·(0.25 + 1.6·200·225·355/(6·360000·355)) = 340,
  // V_bf,Rd = 200·225·355/340 = 46.99 kN; limit 1.2·737.85 = 885.4 → V_b,Rd 551.06.
  Plate_Rec web = Panel(600, 6, 1200, 355);
  Plate_Rec flange = Panel(200, 15, 0, 355);
  double V_bw = 0.0;
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, 0, 0, 1.0, 1.0, &V_bw, nullptr, 0) * 1e-3,
              551.06, 0.02);
  EXPECT_NEAR(V_bw * 1e-3, 504.08, 0.02);
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, 0, 0, 1.0, 1.1, nullptr, nullptr, 0) * 1e-3,
              500.96, 0.02);
  // M_Ed beyond M_f,Rd = 200·15·355·615 = 654.98 kNm: only the web.
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, 0, 700e6, 1.0, 1.0, nullptr, nullptr, 0) * 1e-3,
              504.08, 0.02);
  // N_Ed above the flanges' axial resistance 2·1065 kN: M_f,Rd = 0, only the web.
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, 3e6, 0, 1.0, 1.0, nullptr, nullptr, 0) * 1e-3,
              504.08, 0.02);
  // Stocky web 600 × 20, a 1200: χ_w = η → V_b,Rd = 1.2·600·20·355/√3 = 2951.4 kN (the limit).
  Plate_Rec stocky = Panel(600, 20, 1200, 355);
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&stocky, &flange, &flange, 1, 0, 0, 1.0, 1.0, nullptr, nullptr, 0) * 1e-3,
              2951.4, 0.1);
  Plate_Rec none = Panel(0, 6, 1200, 355);
  EXPECT_EQ(Calc_Shear_Buckling_Resistance(&none, &flange, &flange, 1, 0, 0, 1.0, 1.0, nullptr, nullptr, 0), 0.0);
}

TEST_F(Annex_Values, ReducedStressMethod) {
  // Panel 600 × 8, h_w 600, a 1200, S355, σ 100/100, τ 60, γM1 1.0:
  // α_ult = 1/√((100/355)² + 3(60/355)²) = 2.4615; σ_E 33.742, σ_cr 134.97, α_cr,x 1.3497,
  // τ_cr 6.34·33.742 = 213.92, α_cr,τ 3.5653; D = 0.37045 + √(0.13723 + 0.07867) → α_cr 1.1975;
  // λ 1.4337, ρ 0.5905, χ_w 1.37/2.1337 = 0.6421; u = (100/209.6)² + 3(60/227.9)² = 0.435.
  Plate_Rec p = Panel(600, 8, 1200, 355);
  EXPECT_NEAR(Calc_Reduced_Stress_Method(&p, 600, 1, 100, 100, 60, 1.0, nullptr, 0), 0.435, 1e-3);
  // γM1 1.1: (1.1·0.4771)² ·... = 0.2754 + 0.2516 = 0.527
  EXPECT_NEAR(Calc_Reduced_Stress_Method(&p, 600, 1, 100, 100, 60, 1.1, nullptr, 0), 0.527, 1e-3);
  // σ only: α_cr = α_cr,x, λ = √((355/100)/1.3497) = 1.6218, ρ = (1.6218 − 0.22)/2.6303 = 0.53295,
  // u = 100/(0.53295·355) = 0.5286
  EXPECT_NEAR(Calc_Reduced_Stress_Method(&p, 600, 1, 100, 100, 0, 1.0, nullptr, 0), 0.5286, 1e-3);
  // τ only, 60: α_ult = 355/(√3·60) = 3.4160, α_cr 3.5653, λ 0.97884, χ_w 0.83/0.97884 = 0.84794,
  // u = √3·60/(0.84794·355) = 0.3452 (equal to the plain shear check).
  EXPECT_NEAR(Calc_Reduced_Stress_Method(&p, 600, 1, 0, 0, 60, 1.0, nullptr, 0), 0.3452, 1e-3);
  // All in tension: nothing to verify.
  EXPECT_EQ(Calc_Reduced_Stress_Method(&p, 600, 1, -100, -50, 0, 1.0, nullptr, 0), 0.0);
  // The panel keeps h_w as its width.
  Plate_Rec q = Panel(300, 8, 1200, 355);
  Calc_Reduced_Stress_Method(&q, 600, 1, 100, 100, 60, 1.0, nullptr, 0);
  EXPECT_DOUBLE_EQ(q.b, 600.0);
}

TEST_F(Annex_Values, DerivationsPrintWithoutFault) {
  // The printed derivation at every detail level runs through the same values.
  std::FILE* list = std::tmpfile();
  ASSERT_NE(list, nullptr);
  for (int detail = 0; detail <= 2; ++detail) {
    Plate_Rec p = Panel(600, 8, 400, 355);
    EXPECT_NEAR(Calc_Plate_Effective_Width(&p, 1, 3000, 1, 200, -100, 1, 200, nullptr, nullptr, list, detail),
                Calc_Plate_Effective_Width(&p, 1, 3000, 1, 200, -100, 1, 200, nullptr, nullptr, nullptr, 0), 1e-9);
    Plate_Rec web = Panel(600, 6, 1200, 355);
    Plate_Rec f1 = Panel(200, 15, 0, 355), f2 = Panel(250, 15, 0, 355);
    EXPECT_GT(Calc_Shear_Buckling_Resistance(&web, &f1, &f2, 1, 1e5, 1e8, 1.0, 1.0, nullptr, list, detail), 0.0);
    Plate_Rec r = Panel(600, 8, 1200, 355);
    EXPECT_NEAR(Calc_Reduced_Stress_Method(&r, 600, 1, 100, 100, 60, 1.0, list, detail), 0.435, 1e-3);
  }
  EXPECT_GT(std::ftell(list), 0L);
  std::fclose(list);
}

// Missing widths, thicknesses, lengths, strengths or E (and slenderness 0) give finite results,
// never a division by zero or NaN, also while the derivation is printed.
TEST(PlateBuckling, MissingDimensionsGiveFiniteResults) {
  const double dims[][4] = {{0, 10, 1200, 355}, {600, 0, 1200, 355}, {600, 10, 0, 355}, {600, 10, 1200, 0}, {0, 0, 0, 0}};
  for (int E0 = 0; E0 < 2; ++E0)
  for (const auto& d : dims) {
    Plate_Rec p = Panel(d[0], d[1], d[2], d[3]);
    if (E0) p.material.E = 0;
    Plate_Rec f = Panel(200, 15, 1200, 355);
    double psi = 0, be1 = 0, bt = 0, vbw = 0;
    std::FILE* list = std::tmpfile();
    double v[] = {
      Calc_Plate_Reference_Stress(&p),
      Calc_Plate_Buckling_Stress(&p, 1, &psi, 100, 50, list, 2),
      Calc_Shear_Buckling_Stress(&p, list, 2),
      Calc_Shear_Buckling_Factor(&p, 1, list, 100, 2),
      Calc_Plate_Effective_Width(&p, 0, 0.0, 1, 100, 100, 0, 100, &be1, &bt, list, 2),
      Calc_Plate_Effective_Width(&p, 1, 3000, 1, 100, 100, 1, 100, &be1, &bt, list, 2),
      Calc_Plate_Effective_Width(&p, 0, 0.0, 0, 100, 50, 1, 100, &be1, &bt, list, 2),
      Calc_Shear_Buckling_Resistance(&p, &f, &f, 1, 1e5, 1e7, 1.0, 1.0, &vbw, list, 2),
      Calc_Shear_Buckling_Resistance(&f, &p, &p, 0, 1e5, 1e7, 1.0, 1.0, &vbw, list, 2),
      Calc_Reduced_Stress_Method(&p, d[0], 1, 100, 100, 60, 1.0, list, 2),
      Calc_Reduced_Stress_Method(&p, 600, 0, 100, 0, 60, 1.0, list, 2),
      Calc_Plate_Buckling_Reduction_Rho(1, list, 2, 0.0, 1.0),
      Calc_Plate_Buckling_Reduction_Rho(0, list, 2, 0.0, -1.0),
      Calc_Shear_Buckling_Reduction_Chi_w(0, list, 2, 0.0),
      psi, be1, bt, vbw};
    int k = 0;
    for (double x : v) { EXPECT_TRUE(std::isfinite(x)) << k << " " << d[0] << " " << d[1] << " " << d[2] << " " << d[3] << " E0 " << E0; ++k; }
    std::fclose(list);
  }
}

}  // namespace

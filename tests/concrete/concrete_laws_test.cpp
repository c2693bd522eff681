#include <gtest/gtest.h>

#include <cmath>

#include "concrete/concrete_grades.h"
#include "concrete/concrete_laws.h"
#include "concrete/concrete_material_set.h"

namespace {

// A set of one concrete and one or two steels that frees itself. The annex record holds the
// defaults the set is allocated with (α_cc 0.85, α_lcc 0.75 as in DIN EN 1992-1-1/NA).
struct Set_Fixture {
  Concrete_Material_Set_Rec set{};
  Set_Fixture(int standard, int concrete, int steel, int n_steel = 1) {
    EXPECT_EQ(Alloc_Concrete_Set(&set, 1, n_steel), 0);
    set.active = standard != Concrete_Standard_DIN1045_1988;
    set.onorm = standard == Concrete_Standard_ONORM;
    set.ec2_annex = standard == Concrete_Standard_EC2;
    set.gamma_c = 1.5;
    set.gamma_s = 1.15;
    c().grade = concrete;
    c().rho = 2200;
    for (int i = 0; i < n_steel; ++i) set.steels[i].grade = steel;
  }
  ~Set_Fixture() { Free_Concrete_Set_Arrays(&set); }
  Concrete_Grade_Rec& c() { return set.concretes[0]; }
  Rebar_Grade_Rec& s(int i = 0) { return set.steels[i]; }
};

constexpr int EC2 = Concrete_Standard_EC2;
constexpr int DIN = Concrete_Standard_DIN1045_1;

}  // namespace

// EN 1992-1-1 Table 3.1 and 3.2 from their formulas:
//   f_cm = f_ck + 8; f_ctm = 0.30 f_ck^(2/3) (≤ C50/60), 2.12 ln(1 + f_cm/10) above;
//   E_cm = 22 (f_cm/10)^0.3 GPa; ε_c1 = 0.7 f_cm^0.31 < 2.8; ε_cu1 = 2.8 + 27((98 - f_cm)/100)^4
//   above C50/60, else 3.5; ε_c2 = 2.0 + 0.085 (f_ck - 50)^0.53, ε_cu2 = 2.6 + 35((90 - f_ck)/100)^4
//   and n = 1.4 + 23.4((90 - f_ck)/100)^4 above C50/60, else 2.0, 3.5 and 2.
TEST(ConcreteLaws, EurocodeTableValues) {
  struct Case {
    double f_ck;
    double f_cm, f_ctm, E_cm, eps_c1, eps_cu1, eps_c2, eps_cu2, n;
  };
  const Case cases[] = {
      // C30/37: 0.3·30^(2/3) = 2.89647, 22000·3.8^0.3 = 32836.57, 0.7·38^0.31 = 2.16188.
      {30, 38, 2.89647, 32836.57, -2.16188, -3.5, -2.0, -3.5, 2.0},
      // C55/67: 2.12 ln 7.3 = 4.21429; 0.7·63^0.31 = 2.52868; 22000·6.3^0.3 = 38214.21; 2.8 + 27·0.35^4 = 3.20517;
      // 2.0 + 0.085·5^0.53 = 2.19947; 2.6 + 35·0.35^4 = 3.12522; 1.4 + 23.4·0.35^4 = 1.75115.
      {55, 63, 4.21429, 38214.21, -2.52868, -3.20517, -2.19947, -3.12522, 1.75115},
      // C90/105: 2.12 ln 10.8 = 5.04464; 22000·9.8^0.3 = 43630.53; ε_c1 at its cap 2.8;
      // 0.085·40^0.53 = 0.601 > 0.6: ε_c2 at its cap 2.6, ε_cu2 = 2.6, n = 1.4.
      {90, 98, 5.04464, 43630.53, -2.8, -2.8, -2.6, -2.6, 1.4},
  };
  for (const Case& k : cases) {
    EXPECT_NEAR(Get_Concrete_Mean_Strength(EC2, k.f_ck, 2200), k.f_cm, 1e-9) << k.f_ck;
    EXPECT_NEAR(Get_Concrete_Tensile_Strength(EC2, 30, k.f_ck, 2200, 0), k.f_ctm, 1e-5) << k.f_ck;
    EXPECT_NEAR(Get_Concrete_Mean_Modulus(EC2, 30, k.f_ck, 2200, nullptr), k.E_cm, 0.05) << k.f_ck;
    double u = 0;
    EXPECT_NEAR(Get_Nonlinear_Law_Strains(EC2, 30, k.f_ck, 2200, &u), k.eps_c1, 1e-5) << k.f_ck;
    EXPECT_NEAR(u, k.eps_cu1, 1e-5) << k.f_ck;
    EXPECT_NEAR(Get_Parabola_Strains(EC2, 30, k.f_ck, 2200, &u), k.eps_c2, 1e-5) << k.f_ck;
    EXPECT_NEAR(u, k.eps_cu2, 1e-5) << k.f_ck;
    EXPECT_NEAR(Get_Parabola_Exponent(EC2, 30, k.f_ck), k.n, 1e-5) << k.f_ck;
  }
  // The tangent modulus E_c0 = 1.05 E_cm of EN 1992-1-1 3.1.5, directly and through the pointer.
  double tangent = 0;
  Get_Concrete_Mean_Modulus(-1, 9, 30, 2200, &tangent);
  EXPECT_NEAR(tangent, 1.05 * 32836.57, 0.05);
  EXPECT_NEAR(Get_Concrete_Tangent_Modulus(EC2, 9, 30, 2200), 1.05 * 32836.57, 0.05);
  // k = 1.05 E_cm |ε_c1| / f_cm (EN 1992-1-1 (3.14)): 1.05·32836.57·0.00216188/38 = 1.96153.
  EXPECT_NEAR(Get_Nonlinear_Law_K(EC2, 38, 32836.57, -2.16188), 1.96153, 1e-4);
  // Bilinear law (EN 1992-1-1 Table 3.1): ε_c3 = 1.75 ‰, ε_cu3 = 3.5 ‰ up to C50/60; above,
  // 1.75 + 0.55 (f_ck - 50)/40: 2.0 ‰ for C70/85. The ultimate strain above C50/60 is taken as
  // 2.6 ‰ instead of the table's 2.6 + 35((90 - f_ck)/100)^4 (3.1 ‰ for C55/67): the smaller
  // ultimate strain lies on the safe side.
  double u3 = 0;
  EXPECT_NEAR(Get_Bilinear_Strains(EC2, 30, 30, 2200, &u3), -1.75, 1e-12);
  EXPECT_NEAR(u3, -3.5, 1e-12);
  EXPECT_NEAR(Get_Bilinear_Strains(EC2, 30, 70, 2200, &u3), -2.025, 1e-12);
  EXPECT_NEAR(u3, -2.6, 1e-12);
}

// DIN 1045-1 Table 9: the table strains of the classes, and E_cm = α_i·E_c0 with
// E_c0 = 9500 f_cm^(1/3), α_i = 0.8 + 0.2·f_cm/88 = 0.8 + f_cm/440 ≤ 1:
// C30/37 0.88636·9500·38^(1/3) = 28309.4 (Table 9: 28300).
TEST(ConcreteLaws, DIN1045TableValues) {
  EXPECT_NEAR(Get_Concrete_Mean_Modulus(DIN, 9, 30, 2200, nullptr), 28309.4, 0.1);
  double tangent = 0;
  Get_Concrete_Mean_Modulus(DIN, 9, 30, 2200, &tangent);
  EXPECT_NEAR(tangent, 9500 * 3.361975, 0.1);
  EXPECT_NEAR(Get_Concrete_Tensile_Strength(DIN, 9, 30, 2200, 0), 2.89647, 1e-5);
  struct Case { int grade; double f_ck, eps_c2, eps_c2u, n, eps_c1, eps_c1u; };
  const Case cases[] = {
      {9, 30, -2.0, -3.5, 2.0, -2.3, -3.5},   // C30/37
      {15, 60, -2.06, -2.7, 1.9, -2.7, -3.3},  // C60/75
      {30, 60, -2.06, -2.7, 1.9, -2.7, -3.3},  // a free 60 takes the C60/75 row
      {30, 58, -2.06, -2.7, 1.9, -2.7, -3.3},  // … and so does the next stronger row
      {30, 150, -2.0, -3.5, 2.0, -2.0, -3.5},  // beyond the table: the fallback
  };
  for (const Case& k : cases) {
    double u = 0;
    EXPECT_NEAR(Get_Parabola_Strains(DIN, k.grade, k.f_ck, 2200, &u), k.eps_c2, 1e-12) << k.f_ck;
    EXPECT_NEAR(u, k.eps_c2u, 1e-12) << k.f_ck;
    EXPECT_NEAR(Get_Parabola_Exponent(DIN, k.grade, k.f_ck), k.n, 1e-12) << k.f_ck;
    EXPECT_NEAR(Get_Nonlinear_Law_Strains(DIN, k.grade, k.f_ck, 2200, &u), k.eps_c1, 1e-12) << k.f_ck;
    EXPECT_NEAR(u, k.eps_c1u, 1e-12) << k.f_ck;
  }
  // DIN 1045 (7.88): f_cm = β_WN + 5, parabola 2 / 3.5 ‰, f_ctm 0.25·β_WN^(2/3) of the grade.
  EXPECT_NEAR(Get_Concrete_Mean_Strength(0, 25, 2200), 30, 1e-12);
  EXPECT_NEAR(Get_Concrete_Tensile_Strength(0, 1, 99, 2200, 0), 0.25 * 8.549880, 1e-6);
  EXPECT_EQ(Get_Concrete_Tensile_Strength(0, 9, 30, 2200, 1.7), 1.7);
}

// Lightweight concrete, EN 1992-1-1 11.3: η_1 = 0.4 + 0.6 ρ/2200, η_E = (ρ/2200)²,
// f_lctm = η_1 f_ctm, E_lcm = η_E E_cm, ε_lcu2 = 3.5 η_1 ‰; f_lcm of Table 11.3.1.
TEST(ConcreteLaws, LightweightConcrete) {
  // ρ 1600: η_1 = 0.836364, η_E = 0.528926.
  EXPECT_NEAR(Get_Lightweight_Strength_Factor(1600), 0.836364, 1e-6);
  EXPECT_NEAR(Get_Lightweight_Modulus_Factor(1600), 0.528926, 1e-6);
  EXPECT_EQ(Get_Lightweight_Strength_Factor(2200), 1.0);
  double u = 0;
  EXPECT_NEAR(Get_Parabola_Strains(EC2, 9, 30, 1600, &u), -2.0, 1e-12);
  EXPECT_NEAR(u, -2.927273, 1e-6);
  EXPECT_NEAR(Get_Concrete_Mean_Modulus(EC2, 9, 30, 1600, nullptr), 17368.10, 0.05);
  EXPECT_NEAR(Get_Concrete_Tensile_Strength(EC2, 9, 30, 1600, 0), 2.42250, 1e-5);
  // Table 11.3.1: f_lcm = 17 (LC12/13), 22 (LC16/18), f_lck + 8 from LC20/22 on.
  const struct { double f_ck, f_cm; } means[] = {{12, 17}, {16, 22}, {20, 28}, {30, 38}, {8, 8}};
  for (const auto& m : means) EXPECT_NEAR(Get_Concrete_Mean_Strength(EC2, m.f_ck, 1600), m.f_cm, 1e-12) << m.f_ck;
  // ε_lc1 = -f_lcm/E_lcm: LC16/18 at ρ 1600, E = 22000·2.4^0.3·0.528926 = 15124.5.
  const double E = 22000 * std::pow(2.4, 0.3) * 0.528926;
  EXPECT_NEAR(Get_Nonlinear_Law_Strains(EC2, 6, 16, 1600, &u), -1000 * 22 / E, 1e-3);
  EXPECT_NEAR(u, -1000 * 22 / E, 1e-3);
}

// C30/37 with B500B under EN 1992-1-1 (γ_c 1.5, γ_s 1.15, α_cc 0.85):
//   f_cd = 0.85·30/1.5 = 17.0; f_yd = 500/1.15 = 434.78; f_tk = 1.05·500 = 525, f_td = 456.52;
//   ε_s,lim = f_yd/E_s = 2.17391 ‰; x/d = 3.5/(3.5 + 2.17391) = 0.616858.
TEST(ConcreteLaws, ComputesSetUnderEurocode) {
  Set_Fixture f(EC2, 9, Rebar_B500B);
  EXPECT_EQ(Compute_Concrete_Set(&f.set, 0), 0);
  EXPECT_STREQ(f.c().name, " C30/37");
  EXPECT_NEAR(f.c().alpha_cc, 0.85, 1e-12);
  EXPECT_NEAR(f.c().f_cd, 17.0, 1e-9);
  EXPECT_NEAR(f.c().f_cm, 38, 1e-12);
  EXPECT_NEAR(f.c().f_ctm, 2.89647, 1e-5);
  EXPECT_NEAR(f.c().f_ctk_005, 0.7 * 2.89647, 1e-5);
  EXPECT_NEAR(f.c().E_cm, 32836.57, 0.05);
  EXPECT_NEAR(f.c().eps_c2, -2.0, 1e-12);
  EXPECT_NEAR(f.c().eps_c2u, -3.5, 1e-12);
  EXPECT_NEAR(f.c().n, 2.0, 1e-12);
  EXPECT_STREQ(f.s().name, " B500B    ");
  EXPECT_NEAR(f.s().f_yd, 434.7826, 1e-4);
  EXPECT_NEAR(f.s().f_tk, 525.0, 1e-9);
  EXPECT_NEAR(f.s().f_td, 456.5217, 1e-4);
  EXPECT_NEAR(f.s().eps_uk, 25.0, 1e-12);
  EXPECT_NEAR(f.s().E_s, 200000, 1e-9);
  EXPECT_NEAR(f.s().eps_s_lim, 2.173913, 1e-6);
  EXPECT_NEAR(f.set.xi, 0.616858, 1e-6);

  // LC30/33 at ρ 1600: η_1 0.836364, ε_c2u = -3.5·η_1 = -2.92727, E_cm = 32836.57·0.528926,
  // f_lcd = α_lcc f_lck/γ_c = 0.75·30/1.5 = 15.0 (α_lcc of DIN EN 1992-1-1/NA).
  Set_Fixture l(EC2, 9, Rebar_B500B);
  l.c().lightweight = 1;
  l.c().rho = 1600;
  Compute_Concrete_Set(&l.set, 0);
  EXPECT_EQ(l.c().lightweight, 1);
  EXPECT_NEAR(l.c().eta_1, 0.836364, 1e-6);
  EXPECT_NEAR(l.c().eps_c2u, -2.927273, 1e-6);
  EXPECT_NEAR(l.c().E_cm, 17368.10, 0.05);
  EXPECT_NEAR(l.c().f_cd, 15.0, 1e-9);
  // x/d = 2.92727/(2.92727 + 2.17391) = 0.573842.
  EXPECT_NEAR(l.set.xi, 0.573842, 1e-6);

  // LC16/18: f_lcm = 22 (EN 1992-1-1 Table 11.3.1), not the margin 6 alone.
  Set_Fixture m(EC2, 6, Rebar_B500B);
  m.c().lightweight = 1;
  m.c().rho = 1600;
  Compute_Concrete_Set(&m.set, 0);
  EXPECT_NEAR(m.c().f_cm, 22.0, 1e-12);
}

TEST(ConcreteLaws, ComputesSetUnderDIN1045) {
  // DIN 1045-1 C30/37, B500B: E_cm = α_i·E_c0 = 28309.4; f_tk taken as 1.05·f_yk = 525, ε_uk 25 ‰.
  Set_Fixture f(DIN, 9, Rebar_B500B);
  EXPECT_EQ(Compute_Concrete_Set(&f.set, 0), 0);
  EXPECT_NEAR(f.c().E_cm, 28309.4, 0.1);
  EXPECT_NEAR(f.c().f_cd, 17.0, 1e-9);
  EXPECT_NEAR(f.s().f_tk, 525.0, 1e-9);
  EXPECT_NEAR(f.s().eps_uk, 25.0, 1e-12);

  // x/d given as 0.45: ε_s = (1/0.45 - 1)·3.5 = 4.27778 ‰, x/d kept.
  f.set.xi = 0.45;
  EXPECT_EQ(Compute_Concrete_Set(&f.set, 0), 0);
  EXPECT_NEAR(f.s().eps_s_lim, 4.277778, 1e-6);
  EXPECT_NEAR(f.set.xi, 0.45, 1e-12);
  // x/d 0.1 would need 31.5 ‰: cut to ε_uk 25 ‰ and reported; x/d = 3.5/28.5 = 0.122807.
  f.set.xi = 0.1;
  EXPECT_EQ(Compute_Concrete_Set(&f.set, 0), 1);
  EXPECT_NEAR(f.s().eps_s_lim, 25.0, 1e-12);
  EXPECT_NEAR(f.set.xi, 0.122807, 1e-6);

  // Old grade B25 under DIN 1045-1: f_ck 20, E_b 30000, f_cm 28; under DIN 1045 (7.88) β_WN 25,
  // β_R 17.5, f_cm 30, the steel BSt 500 with ε_s 3 ‰ and x/d 0.
  Set_Fixture o(DIN, 1, 2);
  Compute_Concrete_Set(&o.set, 0);
  EXPECT_NEAR(o.c().f_ck, 20, 1e-12);
  EXPECT_NEAR(o.c().E_cm, 30000, 1e-12);
  EXPECT_NEAR(o.c().f_cm, 28, 1e-12);
  EXPECT_NEAR(o.s().f_yd, 500 / 1.15, 1e-9);
  Set_Fixture g(Concrete_Standard_DIN1045_1988, 1, 2);
  Compute_Concrete_Set(&g.set, 0);
  EXPECT_NEAR(g.c().f_ck, 25, 1e-12);
  EXPECT_NEAR(g.c().f_cd, 17.5, 1e-12);
  EXPECT_NEAR(g.c().f_cm, 30, 1e-12);
  EXPECT_NEAR(g.s().f_yd, 500, 1e-12);  // no partial factors
  EXPECT_NEAR(g.s().eps_s_lim, 3.0, 1e-12);
  EXPECT_EQ(g.set.xi, 0.0);

  // γ_R = 1.3 in place of γ_c 1.5 and γ_s 1.15: f_ck 30·1.3/1.5 = 26, f_cd = 0.85·26/1.3 = 17,
  // f_y = 500·1.3/1.15 = 565.22, f_yd = f_y/1.3 = 434.78.
  Set_Fixture r(DIN, 9, Rebar_B500B);
  r.set.gamma_r_switch = 1;
  Compute_Concrete_Set(&r.set, 0);
  EXPECT_NEAR(r.set.gamma_c, 1.3, 1e-12);
  EXPECT_NEAR(r.set.gamma_s, 1.3, 1e-12);
  EXPECT_NEAR(r.c().f_ck, 26, 1e-9);
  EXPECT_NEAR(r.c().f_cd, 17, 1e-9);
  EXPECT_NEAR(r.s().f_y, 565.2174, 1e-4);
  EXPECT_NEAR(r.s().f_yd, 434.7826, 1e-4);
}

TEST(ConcreteLaws, FreeDefinitionsAndMissingEntries) {
  // A free concrete keeps what was entered and derives what is missing; a free steel without
  // modulus or tensile strength takes 200000 and f_y.
  Set_Fixture f(EC2, Concrete_Free_Grade, Rebar_Free_Grade);
  Define_Free_Material(&f.set, 0, 0, 30, 25.5, -2.2, -3.4, 1.8, 0, 3.1);
  Define_Free_Material(&f.set, 1, 0, 450, 0, 0, 0, 0, 0, 0);
  f.c().rho = 2200;
  Compute_Concrete_Set(&f.set, 0);
  EXPECT_STREQ(f.c().name, " frei");
  EXPECT_NEAR(f.c().eps_c2, -2.2, 1e-12);
  EXPECT_NEAR(f.c().n, 1.8, 1e-12);
  EXPECT_NEAR(f.c().f_ctm, 3.1, 1e-12);
  EXPECT_NEAR(f.c().E_cm, 32836.57, 0.05);
  EXPECT_NEAR(f.c().f_cd, 17.0, 1e-9);
  EXPECT_STREQ(f.s().name, " frei");
  EXPECT_EQ(f.s().E_s, 200000.0);
  EXPECT_EQ(f.s().f_tk, 450.0);
  EXPECT_NEAR(f.s().f_yd, 391.3043, 1e-4);

  // A set without a concrete keeps its x/d and the strain limit that x/d would give.
  Concrete_Material_Set_Rec s{};
  ASSERT_EQ(Alloc_Concrete_Set(&s, 0, 1), 0);
  s.active = 1;
  s.gamma_c = 1.5;
  s.gamma_s = 1.15;
  s.xi = 0.4;
  s.steels[0].grade = Rebar_B500B;
  s.steels[0].eps_s_lim = 7.5;
  EXPECT_EQ(Compute_Concrete_Set(&s, 0), 0);
  EXPECT_EQ(s.xi, 0.4);
  EXPECT_EQ(s.steels[0].eps_s_lim, 7.5);
  Free_Concrete_Set_Arrays(&s);
  EXPECT_EQ(Compute_Concrete_Set(nullptr, 0), 0);
}

TEST(ConcreteLaws, AnalysisValuesAndRestore) {
  Set_Fixture f(EC2, 9, Rebar_B500B);
  Compute_Concrete_Set(&f.set, 0);
  EXPECT_EQ(Restore_Design_Values(&f.set), 0);  // nothing kept yet

  // Nonlinear law with γ' = 1: f_c = f_cm = 38, ε_c1 = -2.16188 (EN 1992-1-1 Table 3.1),
  // k = 1.05·32836.57·0.00216188/38 = 1.96153; B500B with k 1.08 and ε_uk 50 ‰.
  f.set.law_kind = Analysis_Law_Nonlinear;
  ASSERT_EQ(Apply_Analysis_Values(&f.set, 1.0, 1.0, 0), 1);
  EXPECT_NEAR(f.c().f_cd, 38, 1e-12);
  EXPECT_NEAR(f.c().eps_c2, -2.16188, 1e-5);
  EXPECT_NEAR(f.c().n, 1.96153, 1e-4);
  EXPECT_EQ(f.c().law_flag, 1);
  EXPECT_EQ(f.c().grade, Concrete_Free_Grade);
  EXPECT_NEAR(f.s().f_tk, 540, 1e-9);
  EXPECT_NEAR(f.s().eps_uk, 50, 1e-12);
  EXPECT_NEAR(f.s().f_yd, 500, 1e-12);
  EXPECT_NEAR(f.s().eps_s_lim, 2.5, 1e-12);

  // A second switch before the restore: the design values still come back.
  f.set.law_kind = Analysis_Law_Parabola_Rectangle;
  ASSERT_EQ(Apply_Analysis_Values(&f.set, 1.2, 1.0, 0), 1);
  ASSERT_EQ(Restore_Design_Values(&f.set), 1);
  EXPECT_EQ(f.c().grade, 9);
  EXPECT_NEAR(f.c().f_cd, 17.0, 1e-9);
  EXPECT_NEAR(f.c().E_cm, 32836.57, 0.05);
  EXPECT_NEAR(f.c().eps_c2, -2.0, 1e-12);
  EXPECT_NEAR(f.c().n, 2.0, 1e-12);
  EXPECT_EQ(f.c().law_flag, 0);
  EXPECT_NEAR(f.set.gamma_c, 1.5, 1e-12);
  EXPECT_NEAR(f.s().f_tk, 525, 1e-9);
  EXPECT_NEAR(f.s().eps_uk, 25, 1e-12);
  EXPECT_NEAR(f.set.xi, 0.616858, 1e-6);
  EXPECT_EQ(Restore_Design_Values(&f.set), 0);

  // Serviceability with creep: factors 1.0 (the annex's serviceability values), α_cc 1.0,
  // f_cd = 30; φ = 2 triples the strains and divides E_cm by 3.
  f.c().phi = 2.0;
  f.c().eps_cs = -0.4;
  ASSERT_EQ(Apply_Analysis_Values(&f.set, 1.5, 1.15, 1), 1);
  EXPECT_NEAR(f.c().f_cd, 30, 1e-12);
  EXPECT_NEAR(f.c().eps_c2, -6.0, 1e-12);
  EXPECT_NEAR(f.c().E_cm, 32836.57 / 3, 0.05);
  EXPECT_NEAR(f.c().eps_shrink, 0.4, 1e-12);
  EXPECT_NEAR(f.set.gamma_c, 1.0, 1e-12);
  // Another set cannot be switched while this one's design values are kept.
  Set_Fixture other(EC2, 9, Rebar_B500B);
  EXPECT_EQ(Apply_Analysis_Values(&other.set, 1.0, 1.0, 0), 0);
  EXPECT_EQ(Restore_Design_Values(&other.set), 0);
  ASSERT_EQ(Restore_Design_Values(&f.set), 1);
  EXPECT_NEAR(f.c().alpha_cc, 0.85, 1e-12);
  EXPECT_NEAR(f.c().f_cd, 17.0, 1e-9);

  // A free definition gets its design strength back as well.
  Set_Fixture fr(EC2, Concrete_Free_Grade, Rebar_B500B);
  Define_Free_Material(&fr.set, 0, 0, 30, 25.5, -2.0, -3.5, 2, 0, 0);
  Compute_Concrete_Set(&fr.set, 0);
  ASSERT_NEAR(fr.c().f_cd, 17.0, 1e-9);
  ASSERT_EQ(Apply_Analysis_Values(&fr.set, 1.0, 1.0, 0), 1);
  EXPECT_NEAR(fr.c().f_cd, 25.5, 1e-9);
  ASSERT_EQ(Restore_Design_Values(&fr.set), 1);
  EXPECT_NEAR(fr.c().f_cd, 17.0, 1e-9);

  // The factors-only law stores the factors and nothing else.
  f.set.law_kind = Analysis_Law_Factors_Only;
  ASSERT_EQ(Apply_Analysis_Values(&f.set, 1.1, 1.05, 0), 1);
  EXPECT_NEAR(f.set.gamma_c, 1.1, 1e-12);
  EXPECT_NEAR(f.c().f_cd, 17.0, 1e-9);
  ASSERT_EQ(Restore_Design_Values(&f.set), 1);
  EXPECT_NEAR(f.set.gamma_c, 1.5, 1e-12);
}

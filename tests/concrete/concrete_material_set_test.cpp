#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "annex/nad_norms.h"
#include "concrete/concrete_grades.h"
#include "concrete/concrete_material_set.h"
#include "foundation/code_page.h"

namespace {

// A set of the given counts that frees itself.
struct Set_Fixture {
  Concrete_Material_Set_Rec set{};
  Set_Fixture(int n_concrete, int n_steel) { EXPECT_EQ(Alloc_Concrete_Set(&set, n_concrete, n_steel), 0); }
  ~Set_Fixture() { Free_Concrete_Set_Arrays(&set); }
  Concrete_Grade_Rec& c(int i = 0) { return set.concretes[i]; }
  Rebar_Grade_Rec& s(int i = 0) { return set.steels[i]; }
};

}  // namespace

TEST(ConcreteGrades, SearchesByStrength) {
  // Old grades by cube strength: exact B-grades, else the next grade up, B55 beyond.
  const struct { double strength; int grade; } old_cases[] = {
      {15, 0}, {14, 0}, {15.2, 1}, {25, 1}, {45.05, 3}, {45.2, 4}, {55, 4}, {80, 4}};
  for (const auto& c : old_cases) EXPECT_EQ(Find_Old_Concrete_Grade(c.strength), c.grade) << c.strength;

  // Free definitions by f_ck: an exact table strength first, else the next stronger row;
  // 45 is C45/55 (row 7), not Ö-B60, which repeats it; beyond C100/115 no row (24).
  const struct { double f_ck; int row; } row_cases[] = {
      {27.8, 19}, {30, 4}, {31, 5}, {45, 7}, {11.3, 15}, {10, 0}, {100, 14}, {200, 24}};
  for (const auto& c : row_cases) EXPECT_EQ(Find_Concrete_Grade_Row(c.f_ck), c.row) << c.f_ck;

  // Old grade B25: f_ck 20 under the current standards, β_WN 25 under DIN 1045 (7.88).
  EXPECT_EQ(Get_Concrete_Grade_Strength(1, 1), 20.0);
  EXPECT_EQ(Get_Concrete_Grade_Strength(0, 1), 25.0);
  EXPECT_EQ(Get_Concrete_Grade_Strength(0, 9), 0.0);
  EXPECT_EQ(Get_Concrete_Grade_Strength(1, 24), 27.8);
  EXPECT_EQ(Get_Concrete_Grade_Strength(1, 30), 0.0);
}

TEST(ConcreteGrades, NamesAndSteelValues) {
  const struct { int grade; const char* name; } concrete_names[] = {
      {0, " B15"}, {9, " C30/37"}, {24, " Ö-C30/37"_cp}, {30, "frei"}, {31, ""}, {-1, ""}};
  for (const auto& c : concrete_names) EXPECT_STREQ(Get_Concrete_Grade_Name(c.grade), c.name) << c.grade;
  EXPECT_STREQ(Get_Lightweight_Concrete_Name(9), " LC30/33");
  EXPECT_STREQ(Get_Lightweight_Concrete_Name(17), " LC80/88");
  EXPECT_STREQ(Get_Lightweight_Concrete_Name(18), "");

  EXPECT_STREQ(Get_Rebar_Grade_Name(13, 1), "Biegebemessung");
  EXPECT_STREQ(Get_Rebar_Grade_Name(13, 0), "frei");
  EXPECT_STREQ(Get_Rebar_Grade_Name(4, 0), " B500B    ");
  EXPECT_STREQ(Get_Rebar_Grade_Name(6, 0), " Gitterträger"_cp);
  EXPECT_STREQ(Get_Rebar_Grade_Name(14, 0), "");

  // B500B: k = 1.08, ε_uk 50 ‰ (DIN 488 / EN 1992-1-1 Annex C class B); old grades ε 5 ‰.
  double eps = -1;
  EXPECT_NEAR(Get_Rebar_Tensile_Strength(4, 500, &eps), 540.0, 1e-9);
  EXPECT_EQ(eps, 50.0);
  EXPECT_NEAR(Get_Rebar_Tensile_Strength(1, 420, &eps), 420.0, 1e-9);
  EXPECT_EQ(eps, 5.0);
  eps = -1;
  EXPECT_NEAR(Get_Rebar_Tensile_Strength(13, 300, &eps), 300.0, 1e-9);
  EXPECT_EQ(eps, -1.0);  // a free steel stores nothing
  EXPECT_EQ(Get_Rebar_Yield_Strength(2), 500.0);
  EXPECT_EQ(Get_Rebar_Yield_Strength(13), 0.0);
  EXPECT_EQ(Get_Rebar_Modulus(1), 210000.0);
  EXPECT_EQ(Get_Rebar_Modulus(5), 60000.0);
  EXPECT_EQ(Get_Rebar_Modulus(13), 0.0);
  EXPECT_EQ(Is_Rebar_High_Ductility(10), 1.0);
  EXPECT_EQ(Is_Rebar_High_Ductility(9), 0.0);
  EXPECT_EQ(Is_Rebar_High_Ductility(2), 0.0);
}

TEST(ConcreteGrades, SmallDesignFunctions) {
  // ÖNORM grades carry their τ_d; other grades 0.09·f_ck^(1/3): 0.09·3.107233 = 0.279651.
  EXPECT_EQ(Get_Design_Shear_Stress(25, 99), 0.28);
  EXPECT_NEAR(Get_Design_Shear_Stress(9, 30), 0.279651, 1e-6);
  // Unit weight: 24 kN/m³ of plain concrete, +1 for reinforcement, or 0.01·ρ when given.
  EXPECT_EQ(Get_Concrete_Unit_Weight(0, 0, 0), 25.0);
  EXPECT_EQ(Get_Concrete_Unit_Weight(1, 1, 2400), 24.0);
  // 40000·(1 - e^-1) = 40000·0.6321206 = 25284.82 at x = 2.7.
  EXPECT_NEAR(Get_Modulus_From_Density(2.7), 25284.82, 0.01);
  EXPECT_EQ(Get_Concrete_Case_Factor(1, 1), 2.5);
  EXPECT_EQ(Get_Concrete_Case_Factor(1, 0), 3.0);
}

TEST(ConcreteMaterialSet, LifecycleAndCopy) {
  Set_Fixture a(2, 3);
  EXPECT_EQ(a.set.n_concrete, 2);
  EXPECT_EQ(a.set.n_steel, 3);
  ASSERT_NE(a.set.ec2, nullptr);
  EXPECT_EQ(a.c(1).f_ck, 0.0);
  EXPECT_STREQ(a.s(2).name, "");

  a.set.active = 1;
  a.set.ec2_annex = 1;
  a.set.gamma_c = 1.5;
  a.set.xi = 0.45;
  a.set.spare_2 = 7;
  a.c(1).grade = 9;
  a.c(1).reserved_3[5] = 4.5;
  std::snprintf(a.c(1).name, sizeof a.c(1).name, "%s", " C30/37");
  a.s(2).grade = 4;
  a.s(2).f_td = 456.5;
  a.set.ec2->alpha_cc = 0.85;

  Set_Fixture b(1, 1);
  ASSERT_EQ(Copy_Concrete_Set(&a.set, &b.set), 0);
  EXPECT_EQ(b.set.n_concrete, 2);
  EXPECT_EQ(b.set.n_steel, 3);
  EXPECT_EQ(b.set.active, 1);
  EXPECT_EQ(b.set.ec2_annex, 1);
  EXPECT_EQ(b.set.gamma_c, 1.5);
  EXPECT_EQ(b.set.xi, 0.45);
  EXPECT_EQ(b.set.spare_2, 7);
  EXPECT_EQ(b.c(1).grade, 9);
  EXPECT_EQ(b.c(1).reserved_3[5], 4.5);
  EXPECT_STREQ(b.c(1).name, " C30/37");
  EXPECT_EQ(b.s(2).f_td, 456.5);
  EXPECT_EQ(b.set.ec2->alpha_cc, 0.85);
  // The copy owns its arrays.
  EXPECT_NE(b.set.concretes, a.set.concretes);
  b.c(1).grade = 5;
  EXPECT_EQ(a.c(1).grade, 9);

  // A copy onto itself keeps everything.
  EXPECT_EQ(Copy_Concrete_Set(&a.set, &a.set), 0);
  EXPECT_EQ(a.c(1).grade, 9);

  Clear_Concrete_Set_Values(&a.set);
  EXPECT_EQ(a.set.active, 0);
  EXPECT_EQ(a.set.xi, 0.0);
  EXPECT_EQ(a.c(1).grade, 0);
  EXPECT_STREQ(a.c(1).name, "");
  EXPECT_EQ(a.set.n_steel, 3);

  Free_Concrete_Set_Arrays(&a.set);
  EXPECT_EQ(a.set.concretes, nullptr);
  EXPECT_EQ(a.set.ec2, nullptr);
  Free_Concrete_Set_Arrays(nullptr);
}

TEST(ConcreteMaterialSet, BadCountsAreRefused) {
  Concrete_Material_Set_Rec set{};
  EXPECT_EQ(Alloc_Concrete_Set(nullptr, 1, 1), 1);
  EXPECT_EQ(Alloc_Concrete_Set(&set, -2, 1), 1);
  EXPECT_EQ(set.n_concrete, 0);
  EXPECT_EQ(set.concretes, nullptr);
  EXPECT_EQ(set.n_steel, 1);
  // A set whose counts claim entries that are not there is read as empty.
  set.n_concrete = 5;
  EXPECT_EQ(Normalise_Concrete_Set(&set), 0);
  EXPECT_EQ(Limit_Relative_Depth(&set, 0.2), 0.2);
  set.n_concrete = 0;
  Free_Concrete_Set_Arrays(&set);
}

TEST(ConcreteMaterialSet, NormalisesConcreteEntries) {
  struct Case {
    const char* what;
    int active, onorm, ec2_annex, ec2_variant, normal_weight_only;
    int grade, lightweight;
    double rho;
    int grade_after, lightweight_after;
    double rho_after, alpha_cc_after;
  };
  // The recommended annex values: α_cc 1.0, α_lcc 0.85, the variant's α 0.85 (EN 1992-2).
  const Case cases[] = {
      {"free beyond range, DIN 1045-1: C20/25", 1, 0, 0, 0, 0, 31, 1, 1500, 7, 0, 2200, 0.85},
      {"free beyond range, ÖNORM: Ö-B25", 1, 1, 0, 0, 0, 31, 0, 2200, 22, 0, 2200, 1.0},
      {"free beyond range, DIN 1045 (7.88): B25", 0, 0, 0, 0, 0, 31, 0, 2200, 1, 0, 2200, 1.0},
      {"ÖNORM high-strength class: Ö-B60", 1, 1, 0, 0, 0, 15, 0, 2200, 29, 0, 2200, 1.0},
      {"unflagged 1800: lightweight", 1, 0, 0, 0, 0, 9, 0, 1800, 9, 1, 1800, 0.85},
      {"flagged 2100: lightweight, 2000", 1, 0, 0, 0, 0, 9, 1, 2100, 9, 1, 2000, 0.85},
      {"700: lightweight, 800", 1, 0, 0, 0, 0, 9, 0, 700, 9, 1, 800, 0.85},
      {"unflagged 2100: normal weight", 1, 0, 0, 0, 0, 9, 0, 2100, 9, 0, 2200, 0.85},
      {"2500: normal weight", 1, 0, 0, 0, 0, 9, 1, 2500, 9, 0, 2200, 0.85},
      {"normal weight only", 1, 0, 0, 0, 1, 9, 1, 1600, 9, 0, 2200, 0.85},
      {"EN 1992 variant: normal weight, its α", 1, 0, 0, 1, 0, 9, 1, 1600, 9, 0, 2200, 0.85},
      {"EN 1992 annex: α_cc", 1, 0, 1, 0, 0, 9, 0, 2200, 9, 0, 2200, 1.0},
      {"EN 1992 annex, lightweight: α_lcc", 1, 0, 1, 0, 0, 9, 1, 1600, 9, 1, 1600, 0.85},
      {"negative index: B15", 1, 0, 0, 0, 0, -3, 0, 2200, 0, 0, 2200, 0.85},
  };
  for (const Case& k : cases) {
    Set_Fixture f(1, 0);
    Init_NAD_EC2_Defaults(f.set.ec2);
    f.set.active = k.active;
    f.set.onorm = k.onorm;
    f.set.ec2_annex = k.ec2_annex;
    f.set.ec2_variant = k.ec2_variant;
    f.set.normal_weight_only = k.normal_weight_only;
    f.c().grade = k.grade;
    f.c().lightweight = k.lightweight;
    f.c().rho = k.rho;
    Normalise_Concrete_Set(&f.set);
    EXPECT_EQ(f.c().grade, k.grade_after) << k.what;
    EXPECT_EQ(f.c().lightweight, k.lightweight_after) << k.what;
    EXPECT_EQ(f.c().rho, k.rho_after) << k.what;
    EXPECT_NEAR(f.c().alpha_cc, k.alpha_cc_after, 1e-12) << k.what;
    EXPECT_EQ(f.c().n, 1.0) << k.what;  // raised to 1
  }
}

TEST(ConcreteMaterialSet, NormalisesSwitchesFactorsAndSteels) {
  {
    // DIN 1045 (7.88): the other switches off, no partial factors; steels at most BSt 500.
    Set_Fixture f(1, 1);
    f.set.active = -1;
    f.set.onorm = f.set.ec2_annex = f.set.normal_weight_only = 1;
    f.set.gamma_c = 1.5;
    f.s().grade = 5;
    Normalise_Concrete_Set(&f.set);
    EXPECT_EQ(f.set.active, 0);
    EXPECT_EQ(f.set.onorm + f.set.ec2_annex + f.set.normal_weight_only, 0);
    EXPECT_EQ(f.set.gamma_c, 1.0);
    EXPECT_EQ(f.set.gamma_s, 1.0);
    EXPECT_EQ(f.s().grade, 2);
  }
  {
    // Missing factors of an EN 1992 set come from the annex's serviceability values.
    Set_Fixture f(0, 2);
    Init_NAD_EC2_Defaults(f.set.ec2);
    f.set.ec2->gamma_c_sls = 1.1;
    f.set.ec2->gamma_s_sls = 1.05;
    f.set.active = 3;
    f.set.ec2_annex = 1;
    f.s(0).grade = 14;
    f.s(1).grade = 6;
    Normalise_Concrete_Set(&f.set);
    EXPECT_EQ(f.set.active, 1);
    EXPECT_EQ(f.set.gamma_c, 1.1);
    EXPECT_EQ(f.set.gamma_s, 1.05);
    EXPECT_EQ(f.s(0).grade, 3);  // B500A
    EXPECT_EQ(f.s(1).grade, 6);
    // An annex without those factors leaves no zero divisor.
    f.set.gamma_c = f.set.gamma_s = 0;
    f.set.ec2->gamma_c_sls = f.set.ec2->gamma_s_sls = 0;
    Normalise_Concrete_Set(&f.set);
    EXPECT_EQ(f.set.gamma_c, 1.0);
    EXPECT_EQ(f.set.gamma_s, 1.0);
  }
  {
    // ÖNORM: lattice girders become Ö-BSt 550, indexes beyond the free one Ö-BSt 600.
    Set_Fixture f(0, 2);
    f.set.active = f.set.onorm = 1;
    f.s(0).grade = 6;
    f.s(1).grade = 20;
    Normalise_Concrete_Set(&f.set);
    EXPECT_EQ(f.s(0).grade, 11);
    EXPECT_EQ(f.s(1).grade, 12);
  }
  {
    // ComBAR GFK forces γ_s = 2.0 once (approval Z-1.6-238); afterwards the entered factor
    // stands.
    Set_Fixture f(0, 1);
    f.set.active = 1;
    f.set.gamma_c = 1.5;
    f.set.gamma_s = 1.15;
    f.s().grade = Rebar_ComBAR;
    Normalise_Concrete_Set(&f.set);
    EXPECT_EQ(f.set.factor_state, 2);
    EXPECT_EQ(f.set.gamma_s, 2.0);
    f.set.gamma_s = 1.15;
    Normalise_Concrete_Set(&f.set);
    EXPECT_EQ(f.set.gamma_s, 1.15);
  }
  {
    // A normal-weight-only set clears the concrete the EC 2 printouts read.
    Set_EC2_Print_Material(1);
    Set_Fixture f(0, 0);
    f.set.active = 1;
    f.set.normal_weight_only = 1;
    Normalise_Concrete_Set(&f.set);
    EXPECT_EQ(Get_EC2_Print_Material(), 0);
  }
}

TEST(ConcreteMaterialSet, FreeDefinitionAndDepthLimit) {
  Set_Fixture f(1, 2);
  f.set.active = 1;
  // α_cc·f_ck = 25.5 for f_ck 30 gives α_cc 0.85.
  Define_Free_Material(&f.set, 0, 7, 30, 25.5, -2, -3.5, 2, 33000, 2.9);
  EXPECT_NEAR(f.c().alpha_cc, 0.85, 1e-12);
  EXPECT_EQ(f.c().E_cm, 33000.0);
  EXPECT_EQ(f.c().f_cd, 0.0);
  // Without a strength no factor can be formed: the normalisation's default takes its place.
  Define_Free_Material(&f.set, 0, 0, 0, 25.5, -2, -3.5, 2, 33000, 2.9);
  EXPECT_EQ(f.c().alpha_cc, 0.0);
  Normalise_Concrete_Set(&f.set);
  EXPECT_EQ(f.c().alpha_cc, 0.85);

  Define_Free_Material(&f.set, 1, 1, 450, 500, 99, 30, 195000, 99, 99);
  EXPECT_EQ(f.s(1).f_yk, 450.0);
  EXPECT_EQ(f.s(1).f_y, 450.0);
  EXPECT_EQ(f.s(1).f_tk, 500.0);
  EXPECT_EQ(f.s(1).eps_uk, 30.0);
  EXPECT_EQ(f.s(1).E_s, 195000.0);
  Define_Free_Material(&f.set, 1, 2, 450, 500, 0, 30, 195000, 0, 0);   // no entry 2: nothing
  Define_Free_Material(&f.set, 1, -1, 450, 500, 0, 30, 195000, 0, 0);
  EXPECT_EQ(f.s(0).f_yk, 0.0);

  // x/d limits: 0.45 (normal weight) and 0.35 (lightweight) below f_ck 54.9, 0.35 above;
  // the second EN 1992 variant 0.3 / 0.23.
  struct Case { int variant, lightweight; double f_ck, xi, limit; };
  const Case cases[] = {
      {0, 0, 30, 0, 0.45},  {0, 0, 30, 0.2, 0.2},  {0, 0, 30, 0.6, 0.45}, {0, 1, 30, 0, 0.35},
      {0, 0, 60, 0.4, 0.35}, {1, 0, 30, 0.5, 0.3}, {1, 1, 30, 0, 0.23},  {1, 0, 60, 0.25, 0.23},
      {0, 0, 30, NAN, 0.45},
  };
  for (const Case& k : cases) {
    f.set.ec2_variant = k.variant;
    f.c().lightweight = k.lightweight;
    f.c().f_ck = k.f_ck;
    EXPECT_EQ(Limit_Relative_Depth(&f.set, k.xi), k.limit) << k.f_ck << " " << k.xi;
  }
  f.set.active = 0;
  EXPECT_EQ(Limit_Relative_Depth(&f.set, 0.7), 0.7);
}

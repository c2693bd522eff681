// Plastic limits of the outline solved as a general section, against the rigid-plastic moduli
// of the outline by direct integration and against closed forms (cm).
#include <gtest/gtest.h>

#include <cmath>

#include "general_section/law_evaluation.h"
#include "section_model/dwqb_model.h"
#include "section_model/outline_general_section.h"
#include "section_model/plastic_limit_state.h"
#include "section_model/plastic_limits.h"
#include "plastic_oracle.h"
#include "section_shapes.h"

namespace {

// S235 at any thickness: E 210000, f_y 235 N/mm².
int S235_Source(int grade, double, double* E, double* f_y) {
  if (grade != 5) return 0;
  *E = 210000.0;
  *f_y = 235.0;
  return 1;
}

struct Plastic_Limits : ::testing::Test {
  void SetUp() override {
    DWQB_Outline_Mode_Switch = 1;
    Set_DWQB_Grade_Source(S235_Source);
    Reset_DWQB_Default_Law();
  }
  void TearDown() override {
    DWQB_Outline_Mode_Switch = 0;
    Reset_DWQB_Section();
  }
};

double W(const DWQB_Plastic_Limits_Rec& L, int block) { return L.block[block][DWQB_Plastic_Modulus_Value]; }

}  // namespace

TEST_F(Plastic_Limits, PlateIntegratesTheLawOverTheDepth) {
  // Plate 20 × 2 (depth 2 in z): rigid-plastic b·h²/4 = 20·4/4 = 20 about y, 2·400/4 = 200
  // about z. The law f_yd = 235/1.1, ε_u 150 ‰, E_h = f_yd/150 (in the law's kN/m² per ‰,
  // that is 1/1000 of f_yd over ε_u) reaches f at ε_u; over a linear strain distribution
  // M/f = W_rp·(1 − E_h·ε_u/(3f) − (ε_y/ε_u)²/3) with ε_y = f_yd/E ≈ 1.017 ‰:
  // 200·(1 − 0.001/3 − 1.5e-5) = 199.930 and 19.993 (tolerance of the solver 1e-6).
  Enter_Plate(20, 2);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  DWQB_Plastic_Limits_Rec L;
  ASSERT_EQ(Calc_DWQB_Plastic_Limits(&L), 1);
  for (int b : {0, 4}) EXPECT_NEAR(W(L, b), 19.993, 0.002) << b;
  for (int b : {1, 5}) EXPECT_NEAR(W(L, b), 199.930, 0.02) << b;
  // α = 0: the principal directions repeat the axis directions.
  for (int b : {2, 3, 6, 7}) EXPECT_NEAR(W(L, b), W(L, b - 2), 1e-6 * W(L, b - 2)) << b;
  EXPECT_DOUBLE_EQ(L.block[1][2], M_PI / 2);
  // The plastic neutral axis of the doubly symmetric plate runs through the centroid.
  EXPECT_NEAR(L.block[0][5], 0.0, 1e-6);
}

TEST_F(Plastic_Limits, RolledIWithinATenthOfAPercentBelowTheOutline) {
  // IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm): the published W_pl,y 628.4 cm³ and
  // W_pl,z 125.2 cm³; the general section with the hardening law lies at most 0.1 % below the
  // rigid-plastic integral of the same outline.
  Enter_I(15.0, 30.0 - 1.07, 1.07, 0.71, 1.5);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const double Wy = plastic_oracle::Rigid_Plastic_Modulus(0), Wz = plastic_oracle::Rigid_Plastic_Modulus(1);
  EXPECT_NEAR(Wy, 628.4, 0.6);
  EXPECT_NEAR(Wz, 125.2, 0.3);
  DWQB_Plastic_Limits_Rec L;
  ASSERT_EQ(Calc_DWQB_Plastic_Limits(&L), 1);
  for (int b : {0, 4}) {
    EXPECT_LE(W(L, b), Wy * 1.00001) << b;
    EXPECT_GE(W(L, b), Wy * 0.999) << b;
  }
  for (int b : {1, 5}) {
    EXPECT_LE(W(L, b), Wz * 1.00001) << b;
    EXPECT_GE(W(L, b), Wz * 0.999) << b;
  }
}

TEST_F(Plastic_Limits, NoLimitsOutsideOutlineModeOrWithoutASection) {
  DWQB_Plastic_Limits_Rec L;
  Enter_Plate(20, 2);
  DWQB_Outline_Mode_Switch = 0;
  Calc_DWQB_Section();
  EXPECT_EQ(Calc_DWQB_Plastic_Limits(&L), 0);
  for (int b = 0; b < 8; ++b) EXPECT_EQ(W(L, b), -1.0) << b;
  DWQB_Outline_Mode_Switch = 1;
  // No lines: the build fails once and is remembered.
  Reset_DWQB_Section();
  EXPECT_EQ(Calc_DWQB_Plastic_Limits(&L), 0);
  EXPECT_EQ(W(L, 0), -1.0);
  EXPECT_EQ(Calc_DWQB_Plastic_Limits(nullptr), 0);
}

TEST_F(Plastic_Limits, SettingsOfTheGeneralSectionAreRestored) {
  Enter_Plate(20, 2);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const int mode = Get_Xmasque_Mode_Flags();
  const double factors[4] = {1, 2, 3, 4};
  Set_Xmasque_Law_Factors(factors);
  DWQB_Plastic_Limits_Rec L;
  ASSERT_EQ(Calc_DWQB_Plastic_Limits(&L), 1);
  EXPECT_EQ(Get_Xmasque_Mode_Flags(), mode);
  double now[4];
  ASSERT_NE(Get_Xmasque_Law_Factors(now), nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(now[i], factors[i]);
  Set_Xmasque_Law_Factors(nullptr);
  Xmasque_Section_Rec* S = Get_DWQB_General_Section(0);
  ASSERT_NE(S, nullptr);
  EXPECT_EQ(S->frame.y0, 0.0);
  EXPECT_EQ(S->frame.angle, 0.0);
}

TEST_F(Plastic_Limits, OutlineBecomesOneGroupAndPolygonPerLine) {
  // Square-ended plate: six outline pieces of one chord each and the closing edge.
  Enter_Plate(20, 2);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  ASSERT_EQ(Build_DWQB_General_Section(nullptr), 1);
  Xmasque_Section_Rec* S = Get_DWQB_General_Section(0);
  ASSERT_NE(S, nullptr);
  EXPECT_EQ(Count_Xmasque_Groups(S), 1);
  EXPECT_EQ(Count_Xmasque_Laws(S), 1);
  EXPECT_EQ(Count_Xmasque_Edges(S), 7);
  EXPECT_EQ(Count_Xmasque_Nodes(S), 7);
  EXPECT_EQ(Find_Xmasque_Group(S, 1)->law->params.epsu, 150.0);
  // Two lines: node numbers run on into the second polygon.
  Enter_Channel(10, 20, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  ASSERT_EQ(Build_DWQB_General_Section(nullptr), 1);
  S = Get_DWQB_General_Section(0);
  EXPECT_EQ(Count_Xmasque_Groups(S), 3);
  EXPECT_EQ(Get_Xmasque_Node(S, Count_Xmasque_Nodes(S) - 1)->header.number, Count_Xmasque_Nodes(S));
}

TEST_F(Plastic_Limits, BothSignsReachThePlasticModulusOfAChannelAndATee) {
  // Exact rigid-plastic moduli by hand, equal-area axis and first moments of the parts (cm):
  // UPN 200 with parallel flanges (b 7.5, t_w 0.85, t_f 1.15, root radius 1.15, toe radius 0.6),
  // bending about z, the web at y = 6.65 … 7.5: A = 17.25 + 15.045 + 2·(1 − π/4)(1.15² − 0.6²)
  // = 32.708, the axis at y = 6.6823; the flange strips give 1.15·(c² + (7.5 − c)²) = 52.120,
  // the web 17.7·((c − 6.65)² + (7.5 − c)²)/2 = 5.927, the root spandrels (centroid
  // (10 − 3π)/(12 − 3π)·r from their corner) +0.164 and the rounded toes −1.012: 57.199 cm³.
  // Welded T, flange 25 × 2, web 20 × 1 below it, bending about y: A = 70, the axis 1.4 below
  // the top in the flange: 25·1.4·0.7 + 25·0.6·0.3 + 20·10.6 = 241.0 cm³. The law of the limits
  // keeps the solved moduli a little below: its hardening by 0.03 %, its elastic core about the
  // axis (ε_y = 1.02 ‰; with the far fibre at ε_u = 150 ‰ the T's flange top reaches only
  // 1.4/20.6 of it, so the core in the 25 cm flange is 2.8 mm deep) by 0.07 % more.
  struct Case { const char* name; void (*enter)(); int block; double W; };
  const Case cases[] = {
      {"UPN 200", [] { Enter_Rolled_Channel(20, 7.5, 0.85, 1.15, 1.15, 0.6); }, 1, 57.199},
      {"welded T", [] {
         Reset_DWQB_Section();
         Add_DWQB_Node(1, -12.5, 0);
         Add_DWQB_Node(2, 0, 0);
         Add_DWQB_Node(3, 12.5, 0);
         Add_DWQB_Node(4, 0, -21);
         Add_DWQB_Plain_Line(1, 1, 2, 2);
         Add_DWQB_Plain_Line(2, 2, 3, 2);
         Add_DWQB_Plain_Line(3, 2, 4, 1);
       }, 0, 241.0},
  };
  for (const Case& c : cases) {
    c.enter();
    ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK) << c.name;
    DWQB_Plastic_Limits_Rec L;
    ASSERT_EQ(Calc_DWQB_Plastic_Limits(&L), 1) << c.name;
    const double positive = W(L, c.block), negative = W(L, c.block + 4);
    EXPECT_NEAR(positive, negative, 0.001 * c.W) << c.name;
    for (double w : {positive, negative}) {
      EXPECT_LE(w, c.W * 1.00001) << c.name;
      EXPECT_GE(w, c.W * 0.9985) << c.name;
    }
  }
  // The limit state of the check under M_z alone (the channel's warping among the unknowns),
  // S235 without hardening: M_pl,z = 23.5·57.199 kNcm for either sign.
  Enter_Rolled_Channel(20, 7.5, 0.85, 1.15, 1.15, 0.6);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  constexpr PLO_Law_Rec S235{0.0, 23.5, 21000.0, 150.0, 0.0, 0.0, 1.0};
  for (double M : {100.0, -100.0}) {
    const double F[8] = {0, 0, 0, 0, 0, M, 0, 0};
    PLO_Result_Rec r;
    PLO_Group_Results* groups = nullptr;
    ASSERT_EQ(Calc_DWQB_PLO_Limit_State(F, &S235, nullptr, &r, &groups), 1) << M;
    const double W_z = r.f_sigma * std::fabs(M) / 23.5;
    EXPECT_LE(W_z, 57.199 * 1.00001) << M;
    EXPECT_GE(W_z, 57.199 * 0.999) << M;
    Free_PLO_Group_Results(&groups);
  }
}

// The moment about one axis alone (N = 0, no moment about the other axis), exact rigid-plastic
// values of the outlines with their root and toe radii (arcs in 100 chords), worked apart from
// the program: for each direction of the neutral axis the line halving the area (N = 0) by
// bisection, then the direction at which the stress blocks ±f_y give no moment about the other
// axis, again by bisection (cm³):
//   L 120×12 (r 13, r₂ 6.5 mm; A 27.541, I_y = I_z = 367.67, I_yz 216.05 cm⁴, α 45°): about a
//   leg 65.109, the neutral axis at 22.0° to that leg; about the principal axes 109.080 and
//   55.859 (symmetric, the neutral axis along and across the axis of symmetry). The state
//   with the neutral axis parallel to a leg carries 77.725 about it, but 70.903 about the
//   other leg as well: no capacity of the moment alone.
//   L 200×100×12 (r 15, r₂ 7.5 mm, long leg along y; α −14.7°): about y 53.665 (parallel to
//   the long leg 57.823 with 103.108 about z), about z 155.302 (195.677 with 52.189 about y),
//   about the principal axes 54.115 and 201.823.
// The law of the limits (hardening, elastic core) keeps the solved moduli up to 0.1 % below.
TEST_F(Plastic_Limits, AnglesCarryTheMomentAboutOneAxisAloneForBothSigns) {
  struct Case {
    const char* name;
    double a_y, a_z, t, r, r2;
    double W[4];  // blocks 0 … 3
    double parallel_y;
  };
  const Case cases[] = {
      {"L 120x12", 12, 12, 1.2, 1.3, 0.65, {65.109, 65.109, 109.080, 55.859}, 77.725},
      {"L 200x100x12", 20, 10, 1.2, 1.5, 0.75, {53.665, 155.302, 54.115, 201.823}, 57.823},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter_Rolled_Angle(c.a_y, c.a_z, c.t, c.r, c.r2, 0, 0);
    ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
    DWQB_Plastic_Limits_Rec L;
    ASSERT_EQ(Calc_DWQB_Plastic_Limits(&L), 1);
    for (int b = 0; b < 4; ++b) {
      SCOPED_TRACE(b);
      EXPECT_NEAR(W(L, b), W(L, b + 4), 1e-4 * c.W[b]);
      EXPECT_LE(W(L, b), c.W[b] * 1.00001);
      EXPECT_GE(W(L, b), c.W[b] * 0.999);
    }
    EXPECT_LT(W(L, 0), 0.95 * c.parallel_y);
  }
}

// Where a section lies changes none of its plastic values: the limits of the default law and
// the limit state of the check under one moment (S235 without hardening) for either sign, at
// several placements, against exact rigid-plastic values (cm³, moved by (dy, dz) cm):
//   UPN 200 with parallel flanges about z: 57.199 (worked above), moved along its web;
//   IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm): W_pl,y = t_w h²/4 + (b − t_w)(h − t_f)t_f
//   + (4 − π)/2·r²(h − 2t_f) + (3π − 10)/3·r³ = 159.75 + 442.35 + 26.91 − 0.65 = 628.36,
//   W_pl,z = t_f b²/2 + (h − 2t_f)t_w²/4 + 4(1 − π/4)r²(t_w/2 + (10 − 3π)/(12 − 3π)·r)
//   = 120.38 + 3.51 + 1.33 = 125.22;
//   L 120×12 about its principal axes: 109.080 and 55.859 (worked above).
// The warping of the channel is among the unknowns of the check; taken with the constant
// that the placement gives it, it held the channel at 53.14 cm³ 1 m along its web.
TEST_F(Plastic_Limits, NeitherLimitDependsOnWhereTheSectionLies) {
  struct Case {
    const char* name;
    void (*enter)(double dy, double dz);
    double dy, dz;
    double W_y, W_z;  // about y and z of the check's axes (the principal axes); 0 not checked
    int block_y, block_z;
  };
  auto upn = [](double dy, double dz) { Enter_Rolled_Channel(20, 7.5, 0.85, 1.15, 1.15, 0.6, dy, dz); };
  auto ipe = [](double dy, double dz) { Enter_Rolled_I(30, 15, 0.71, 1.07, 1.5, dy, dz); };
  auto angle = [](double dy, double dz) { Enter_Rolled_Angle(12, 12, 1.2, 1.3, 0.65, dy, dz); };
  const Case cases[] = {
      {"UPN 200 at the origin", upn, 0, 0, 0, 57.199, 0, 1},
      {"UPN 200 10 cm along its web", upn, 0, 10, 0, 57.199, 0, 1},
      {"UPN 200 50 cm along its web", upn, 0, 50, 0, 57.199, 0, 1},
      {"UPN 200 1 m along its web", upn, 0, 100, 0, 57.199, 0, 1},
      {"UPN 200 1 m aside", upn, -100, 30, 0, 57.199, 0, 1},
      {"IPE 300 at the origin", ipe, 0, 0, 628.36, 125.22, 0, 1},
      {"IPE 300 moved", ipe, -60, 80, 628.36, 125.22, 0, 1},
      {"L 120x12 at the origin", angle, 0, 0, 109.080, 55.859, 2, 3},
      {"L 120x12 moved", angle, 30, -40, 109.080, 55.859, 2, 3},
  };
  constexpr PLO_Law_Rec S235{0.0, 23.5, 21000.0, 150.0, 0.0, 0.0, 1.0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.enter(c.dy, c.dz);
    ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
    DWQB_Plastic_Limits_Rec L;
    ASSERT_EQ(Calc_DWQB_Plastic_Limits(&L), 1);
    const struct {
      double exact;
      int block, force;
    } axes[] = {{c.W_y, c.block_y, 4}, {c.W_z, c.block_z, 5}};
    for (const auto& a : axes) {
      if (a.exact == 0.0) continue;
      SCOPED_TRACE(a.force == 4 ? "M_y" : "M_z");
      for (int b : {a.block, a.block + 4}) {
        EXPECT_LE(W(L, b), a.exact * 1.00001) << b;
        EXPECT_GE(W(L, b), a.exact * 0.999) << b;
      }
      for (double M : {100.0, -100.0}) {
        double F[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        F[a.force] = M;
        PLO_Result_Rec r;
        PLO_Group_Results* groups = nullptr;
        ASSERT_EQ(Calc_DWQB_PLO_Limit_State(F, &S235, nullptr, &r, &groups), 1) << M;
        const double w = r.f_sigma * std::fabs(M) / 23.5;
        EXPECT_LE(w, a.exact * 1.00001) << M;
        EXPECT_GE(w, a.exact * 0.999) << M;
        Free_PLO_Group_Results(&groups);
      }
    }
  }
}

// The steps of the warping walk in outline mode: cut-off static moments along the chains of a
// part, the part's shear flows for unit shear forces, and ω made continuous over a part.
// Strip values: centre lines of thickness t, as the shear flows use them (cm).
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/numeric_routines.h"
#include "section_model/dwqb_model.h"
#include "section_model/result_tree.h"
#include "section_shapes.h"

namespace {

struct Shear_Flow_Walk : ::testing::Test {
  void SetUp() override {
    DWQB_Outline_Mode_Switch = 1;
    DWQB_Exact_Strip_Switch = 0;
  }
  void TearDown() override { DWQB_Outline_Mode_Switch = 0; }
};

DWQB_Group_Rec* First_Part() {
  if (!DWQB_Model.root || DWQB_Model.root->n_children < 1) return nullptr;
  return static_cast<DWQB_Group_Rec*>(DWQB_Model.root->children[0]);
}

DWQB_Line_Result_Rec* Result(int line) {
  DWQB_Line_Rec* l = Find_DWQB_Line(line);
  return l ? l->result : nullptr;
}

double Q(int line, int which, double s) {
  DWQB_Line_Result_Rec* r = Result(line);
  return r ? Eval_DWQB_Profile(which == 0 ? &r->p_y : &r->p_z, s) : NAN;
}

}  // namespace

// I b = 20, h = 30, t_f = 2, t_w = 1, centroid at the origin, α = 0. Walking the chains of the
// part again gives the cut-off moments of the lines in their own direction: flange line 1 runs
// from the tip (−10, 15) to the web: S_2 = ∫z dA = 2·15·(y + 10) reaches 300 at the web and 150
// half-way; S_1 = ∫y dA = 2·∫₋₁₀^y y dy is −75 half-way (y = −5) and −100 at the web. The web
// (from the top) starts with both flange halves, 600, and reaches 600 + ∫₀¹⁵ z dz = 712.5 at
// mid-height. Δω of line 1 is y_a z_e − z_a y_e = −10·15 − 15·0 = −150.
TEST_F(Shear_Flow_Walk, StaticMomentsOfAnIAlongItsChains) {
  Enter_I(20, 30, 2, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  DWQB_Group_Rec* part = First_Part();
  ASSERT_NE(part, nullptr);
  DWQB_Warping_Walk_Work W{};
  DWQB_Walk_Rec walk{};
  walk.group_start = Begin_DWQB_Part_Warping;
  walk.shear_entry = Calc_DWQB_Line_Static_Moments;
  walk.group_data = walk.entry_data = &W;
  ASSERT_EQ(Walk_DWQB_Group(part, &walk), 1);
  EXPECT_NEAR(W.part_ys, 0.0, 1e-12);
  EXPECT_NEAR(W.part_zs, 0.0, 1e-12);
  EXPECT_NEAR(W.part_alpha, 0.0, 1e-12);
  // Strip moments: 2·(20·2)·15² + 1·30³/12.
  EXPECT_NEAR(W.part_Iy, 18000.0 + 2250.0, 1e-8);

  const struct { int line, which; double s, S; } cases[] = {
      {1, 1, -1.0, 0.0}, {1, 1, 0.0, 150.0}, {1, 1, 1.0, 300.0},
      {1, 0, 0.0, -75.0}, {1, 0, 1.0, -100.0},
      {5, 1, -1.0, 600.0}, {5, 1, 0.0, 712.5}, {5, 1, 1.0, 600.0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Q(c.line, c.which, c.s), c.S, 1e-9) << "line " << c.line << " s " << c.s;
  EXPECT_NEAR(Result(1)->d_omega, -150.0, 1e-12);
  EXPECT_EQ(Result(1)->omega_a, 0.0);

  // Missing pieces are passed over without effect.
  EXPECT_EQ(Calc_DWQB_Line_Static_Moments(nullptr, &W), 1);
  DWQB_Shear_Entry lone{DWQB_ENTRY_FROM_START, nullptr};
  EXPECT_EQ(Calc_DWQB_Line_Static_Moments(&lone, &W), 1);
  EXPECT_EQ(Calc_DWQB_Line_Static_Moments(&part->entries[0], nullptr), 1);
  EXPECT_EQ(Begin_DWQB_Part_Warping(nullptr, &W), 1);
  EXPECT_EQ(Calc_DWQB_Part_Shear_Flow_Entry(nullptr, &W), 1);
  Calc_DWQB_Part_Shear_Flow(part, nullptr);
}

// Shear flows per unit shear force, q = V·S/I with the strip moments: the peak in the web at
// the centroid and the flow at the web–flange junction; the flows carry the unit forces
// (ΣF_y(V_y) = ΣF_z(V_z) = 1, cross terms 0).
//  - I as above: I_y = 20250, web peak 712.5/20250, flange at the web 300/20250.
//  - Channel b = 10, h = 20, t = 1: I_y = 2·10·10² + 20³/12 = 2666.67, web peak
//    (100 + 50)/I_y, flange at the web 100/I_y.
//  - Square tube 10 × 10, t = 1: I_y = 2·10·25 + 2·1000/12 = 666.67; by symmetry each side wall
//    carries half of S = 10·5 + 2·12.5 = 75 at mid-height, 37.5/I_y; only the closed-cell
//    circulation gives this (the cut-open tube alone does not).
TEST_F(Shear_Flow_Walk, ShearFlowPeaksAndCarriedForces) {
  struct Case { const char* name; void (*enter)(); int web; double peak; int flange; double s_f, q_f; };
  const Case cases[] = {
      {"I", [] { Enter_I(20, 30, 2, 1); }, 5, 712.5 / 20250.0, 1, 1.0, 300.0 / 20250.0},
      {"channel", [] { Enter_Channel(10, 20, 1); }, 2, 150.0 / (2000.0 + 8000.0 / 12), 1, 1.0,
       100.0 / (2000.0 + 8000.0 / 12)},
      {"tube", [] { Enter_Tube(10, 10, 1); }, 2, 37.5 / (500.0 + 2000.0 / 12), 3, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.enter();
    ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
    EXPECT_NEAR(std::fabs(Q(c.web, 1, 0.0)), c.peak, 1e-9);
    EXPECT_NEAR(std::fabs(Q(c.flange, 1, c.s_f)), c.q_f, 1e-9);
    const DWQB_Value_Block& v = DWQB_Model.root->val;
    EXPECT_NEAR(std::fabs(v.F[0]), 1.0, 1e-9);
    EXPECT_NEAR(std::fabs(v.F[3]), 1.0, 1e-9);
    EXPECT_NEAR(v.F[1], 0.0, 1e-9);
    EXPECT_NEAR(v.F[2], 0.0, 1e-9);
  }
}

// ω about the origin spread over the channel b = 10, h = 20 from node 1 (10, 10) with ω = 0:
// each line adds twice its swept area y_a z_e − z_a y_e: line 1 (10,10)→(0,10) +100, the web
// (0,10)→(0,−10) 0, line 3 (0,−10)→(10,−10) +100. Lines moved away are brought back.
TEST_F(Shear_Flow_Walk, OmegaIsMadeContinuousOverAPart) {
  Enter_Channel(10, 20, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  DWQB_Group_Rec* part = First_Part();
  ASSERT_NE(part, nullptr);
  Result(2)->omega_a += 7.0;
  Result(3)->omega_e -= 3.0;
  EXPECT_EQ(_Calc_Part_Warping(part, 0), 3);
  const struct { int line; double wa, we; } cases[] = {{1, 0, 100}, {2, 100, 100}, {3, 100, 200}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Result(c.line)->omega_a, c.wa, 1e-12) << c.line;
    EXPECT_NEAR(Result(c.line)->omega_e, c.we, 1e-12) << c.line;
  }
  EXPECT_EQ(_Calc_Part_Warping(nullptr, 0), 0);
  DWQB_Line_Result_Rec* line = Result(1);
  EXPECT_EQ(_Calc_Part_Warping(reinterpret_cast<DWQB_Group_Rec*>(line), 0), 0);  // not a group
}

namespace {

// ω of every line of the part meets the other lines' ω at each shared node.
void Expect_Omega_Single_Valued_At_Nodes() {
  for (const DWQB_Line_Rec* a = DWQB_Model.line_head; a; a = a->next)
    for (const DWQB_Line_Rec* b = DWQB_Model.line_head; b; b = b->next) {
      const double wa[2] = {a->result->omega_a, a->result->omega_e};
      const double wb[2] = {b->result->omega_a, b->result->omega_e};
      const DWQB_Node_Rec* na[2] = {a->start, a->end};
      const DWQB_Node_Rec* nb[2] = {b->start, b->end};
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
          if (na[i] == nb[j]) {
            EXPECT_NEAR(wa[i], wb[j], 1e-9) << a->number << " " << b->number;
          }
    }
}

const DWQB_Shear_Entry* Cut_Entry(const DWQB_Group_Rec* part) {
  for (int i = 0; i < part->n_entries; ++i)
    if (part->entries[i].flags & DWQB_ENTRY_CHAIN_MULTI) return &part->entries[i];
  return nullptr;
}

}  // namespace

// Closed cells: the line that cuts a cell open is aligned at one node only and keeps its own ω
// (0 at its start), so the cell closes through its chain. Rectangular tube 20 × 10 about its
// centre, counter-clockwise: each line sweeps 2A = 100; ψ = 2·200/∮ds/t = 400/60, so a side of
// 20 changes ω by 100 − 20·400/60 = −100/3 and a side of 10 by +100/3. The two-cell box closes
// both cells the same way.
TEST_F(Shear_Flow_Walk, OmegaClosesAroundCellsThroughTheCutLine) {
  Enter_Tube(20, 10, 1);
  testing::internal::CaptureStdout();
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  DWQB_Group_Rec* part = First_Part();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(_Calc_Part_Warping(part, 0), 4);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  const double step[4] = {-100.0 / 3, 100.0 / 3, -100.0 / 3, 100.0 / 3};
  for (int k = 0; k < 4; ++k)
    EXPECT_NEAR(Result(k + 1)->omega_e - Result(k + 1)->omega_a, step[k], 1e-9) << k + 1;
  Expect_Omega_Single_Valued_At_Nodes();
  const DWQB_Shear_Entry* cut = Cut_Entry(part);
  ASSERT_NE(cut, nullptr);
  EXPECT_NEAR(cut->line->result->omega_a, 0.0, 1e-12);

  Enter_Two_Cell_Box(10, 1);
  testing::internal::CaptureStdout();
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  part = First_Part();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(_Calc_Part_Warping(part, 0), 7);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  Expect_Omega_Single_Valued_At_Nodes();
}

// A chain line whose two nodes are already known is not forced onto either: the part reports
// it and the line keeps its own ω. Treating the tube's cut line as a chain line hands its
// value on to both of its nodes, so the last line of the cell is met from both sides.
TEST_F(Shear_Flow_Walk, ChainLineKnownAtBothEndsIsReported) {
  Enter_Tube(20, 10, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  DWQB_Group_Rec* part = First_Part();
  ASSERT_NE(part, nullptr);
  auto* cut = const_cast<DWQB_Shear_Entry*>(Cut_Entry(part));
  ASSERT_NE(cut, nullptr);
  cut->flags &= ~DWQB_ENTRY_CHAIN_MULTI;
  testing::internal::CaptureStdout();
  _Calc_Part_Warping(part, 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "_Calc_Part_Warping: mlines(=3) != nlines(=4)\n");
  const DWQB_Line_Rec* left = part->entries[part->n_entries - 1].line;
  EXPECT_NEAR(left->result->omega_a, 0.0, 1e-12);
  EXPECT_NEAR(std::fabs(left->result->omega_e), 100.0 / 3, 1e-9);
}

namespace {

// ∫ f(s) ds/2 over [−1, 1] by the 5-point rule (exact for the polynomial profiles of a
// straight line).
template <class F>
double Gauss_Half(F f) {
  double sum = 0.0;
  for (int k = 0; k < Gauss_Point_Count; ++k) sum += Gauss_Weights[k] / 2.0 * f(Gauss_Points[k]);
  return sum;
}

double Qw(int line, double s) {
  DWQB_Line_Result_Rec* r = Result(line);
  return r ? Eval_DWQB_Profile(&r->p_w, s) : NAN;
}

}  // namespace

// Channel b = 10, h = 20, t = 1, shear centre e = 3.75 behind the web, I_ω = 29166.67 (see the
// outline-mode tests). ω about M with zero mean: e·z on the web, 37.5 − 10·y on the top flange
// (y from the web), so ±37.5 at the corners and ∓62.5 at the tips. The sectorial static moment
// from the tip: ∫ω t dy = −125 at the corner, −195.3125 where ω = 0 (y = 3.75, s = 0.25 on
// line 1 which runs tip → web) and 62.5 at mid-web; q_ω = −S_ω/I_ω per unit T_ω.
// The warping shear flow has no resultant force and its moment is the unit torque.
TEST_F(Shear_Flow_Walk, WarpingShearFlowOfAChannel) {
  Enter_Channel(10, 20, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const double Iw = 29166.0 + 2.0 / 3;
  EXPECT_NEAR(DWQB_Model.shear_centre.v[4], Iw, 1e-5);
  EXPECT_NEAR(DWQB_Model.shear_centre.v[2], -62.5, 1e-9);
  EXPECT_NEAR(DWQB_Model.shear_centre.v[3], 62.5, 1e-9);
  EXPECT_NEAR(DWQB_Model.root->val.omega_min, -62.5, 1e-9);
  EXPECT_NEAR(DWQB_Model.root->val.omega_max, 62.5, 1e-9);

  const struct { int line; double s, q; } cases[] = {
      {1, -1.0, 0.0}, {1, 0.25, 195.3125 / Iw}, {1, 1.0, 125.0 / Iw}, {2, 0.0, 62.5 / Iw},
      {3, 1.0, 0.0},
  };
  for (const auto& c : cases) EXPECT_NEAR(std::fabs(Qw(c.line, c.s)), c.q, 1e-9) << c.line << " " << c.s;
  // The flow passes the corners unchanged and turns sign between the corner and mid-web.
  EXPECT_NEAR(Qw(1, 1.0), Qw(2, -1.0), 1e-12);
  EXPECT_NEAR(Qw(2, 1.0), Qw(3, -1.0), 1e-12);
  EXPECT_LT(Qw(1, 1.0) * Qw(2, 0.0), 0.0);

  double Fy = 0.0, Fz = 0.0, T = 0.0;
  for (int line = 1; line <= 3; ++line) {
    const DWQB_Line_Rec* l = Find_DWQB_Line(line);
    Fy += Gauss_Half([&](double s) { double o[5]; Eval_DWQB_Warping_Shear_Point(l, 5, s, o); return o[2]; });
    Fz += Gauss_Half([&](double s) { double o[5]; Eval_DWQB_Warping_Shear_Point(l, 5, s, o); return o[3]; });
    T += Gauss_Half([&](double s) { double o[5]; Eval_DWQB_Warping_Shear_Point(l, 5, s, o); return o[1]; });
  }
  EXPECT_NEAR(Fy, 0.0, 1e-12);
  EXPECT_NEAR(Fz, 0.0, 1e-12);
  EXPECT_NEAR(std::fabs(T), 1.0, 1e-9);
  // Per line about the origin on the web: the web has no lever arm; a flange at z = ±10 takes
  // −z∫q_ω dy with ∫S_ω du = −62.5·10²/2 + 5·10³/3 = −1458.33 from its tip, so 14583.3/I_ω = ½.
  const double Mw[3] = {0.5, 0.0, 0.5};
  double sum = 0.0;
  for (int line = 1; line <= 3; ++line) {
    EXPECT_NEAR(std::fabs(Result(line)->M_w), Mw[line - 1], 1e-9) << line;
    sum += Result(line)->M_w;
  }
  EXPECT_NEAR(sum, T, 1e-12);
  EXPECT_NEAR(DWQB_Model.root->val.Fw[0], 0.0, 1e-12);
  EXPECT_NEAR(DWQB_Model.root->val.Fw[1], 0.0, 1e-12);
  // Output 0 of the point is q·L/t: at the corner 125/I_ω · 10 / 1.
  double o[5] = {};
  ASSERT_EQ(Eval_DWQB_Warping_Shear_Point(Find_DWQB_Line(1), 1, 1.0, o), 1);
  EXPECT_NEAR(std::fabs(o[0]), 1250.0 / Iw, 1e-9);
}

// Doubly symmetric I b = 20, h = 30: ω about the centroid reaches ±b·h/4 = ±150 at the tips.
TEST_F(Shear_Flow_Walk, OmegaRangeOfAnI) {
  Enter_I(20, 30, 2, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(DWQB_Model.shear_centre.v[2], -150.0, 1e-9);
  EXPECT_NEAR(DWQB_Model.shear_centre.v[3], 150.0, 1e-9);
}

// Modes the point does not know, and missing lines, write nothing.
TEST_F(Shear_Flow_Walk, WarpingShearPointModes) {
  Enter_Channel(10, 20, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const DWQB_Line_Rec* l = Find_DWQB_Line(1);
  const struct { int mode, result, written; } cases[] = {
      {0, 0, 0}, {1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 1, 4}, {5, 1, 5}, {6, 0, 0}, {-1, 0, 0}};
  for (const auto& c : cases) {
    double o[5] = {99, 99, 99, 99, 99};
    EXPECT_EQ(Eval_DWQB_Warping_Shear_Point(l, c.mode, 0.5, o), c.result) << c.mode;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(o[k] == 99.0, k >= c.written) << c.mode << " " << k;
  }
  double o[5] = {99, 99, 99, 99, 99};
  EXPECT_EQ(Eval_DWQB_Warping_Shear_Point(nullptr, 5, 0.0, o), 0);
  EXPECT_EQ(o[0], 99.0);
  EXPECT_EQ(Calc_DWQB_Line_Sectorial_Moments(nullptr, nullptr), 1);
  EXPECT_EQ(Calc_DWQB_Part_Warping_Shear_Flow(nullptr, nullptr), 1);
}

// Sectorial integrals of the channel b = 10, h = 20, t = 1 (straight lines of constant
// thickness): with ω linear between the line's end values, ∫ω dA = tL(ω_a + ω_e)/2,
// ∫ω² dA = tL(ω_a² + ω_a ω_e + ω_e²)/3 and ∫ω y dA = tL[2(ω_a y_a + ω_e y_e) + ω_a y_e + ω_e y_a]/6
// (Simpson's rule is exact for these). Over the part ω has zero mean.
TEST_F(Shear_Flow_Walk, SectorialIntegralsOfStraightLines) {
  Enter_Channel(10, 20, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  double sum_w = 0.0;
  for (int line = 1; line <= 3; ++line) {
    SCOPED_TRACE(line);
    const DWQB_Line_Rec* l = Find_DWQB_Line(line);
    const DWQB_Line_Result_Rec* r = l->result;
    const double wa = r->omega_a, we = r->omega_e, L = l->length;
    const double ya = l->geo.y_a, ye = l->geo.y_e, za = l->geo.z_a, ze = l->geo.z_e;
    EXPECT_NEAR(r->val.sect[0], L * (wa + we) / 2, 1e-9);
    EXPECT_NEAR(r->val.sect[1], L * (2 * (wa * ya + we * ye) + wa * ye + we * ya) / 6, 1e-8);
    EXPECT_NEAR(r->val.sect[2], L * (2 * (wa * za + we * ze) + wa * ze + we * za) / 6, 1e-8);
    EXPECT_NEAR(r->val.sect[3], L * (wa * wa + wa * we + we * we) / 3, 1e-7);
    sum_w += r->val.sect[0];
  }
  EXPECT_NEAR(sum_w, 0.0, 1e-9);
  EXPECT_NEAR(DWQB_Model.root->val.sect[0], 0.0, 1e-9);
}

// A plate from (−5, 2) to (5, 2): Δω = y_a z_e − z_a y_e = −20 over the line. With the
// thickness t_a → t_e, after the shift to zero mean ∫ω dA = L(ω̄ t̄ + Δω Δt/12) = 0 gives
// ω̄ = −Δω Δt/(12 t̄), and then ∫ω² dA = L(ω̄² t̄ + Δω(Δω t̄ + 2 Δt ω̄)/12) and, with ȳ = 0 and
// Δy = 10, ∫ω y² dA = L(Δy² Δω Δt/80 + Δy² ω̄ t̄/12). A taper of 1 → 3 is integrated by the
// Gauss rule, 1 → 1.00005 by the closed forms; both must give these values.
TEST_F(Shear_Flow_Walk, SectorialIntegralsOfTaperedPlates) {
  const double tapers[][2] = {{1.0, 3.0}, {1.0, 1.00005}, {2.0, 2.0}};
  for (const auto& tp : tapers) {
    SCOPED_TRACE(tp[1]);
    Reset_DWQB_Section();
    Add_DWQB_Node(1, -5, 2);
    Add_DWQB_Node(2, 5, 2);
    DWQB_Line_Param_Rec p{tp[0], tp[1], 0, 0, 0, 0, 0, 0, 0};
    Add_DWQB_Line(1, 0, 1, 2, &p);
    Calc_DWQB_Section();
    ASSERT_NE(Result(1), nullptr);
    const double L = 10, dw = -20, tm = (tp[0] + tp[1]) / 2, dt = tp[1] - tp[0], dy = 10;
    const double wm = -dw * dt / (12 * tm);
    const DWQB_Line_Result_Rec* r = Result(1);
    EXPECT_NEAR((r->omega_a + r->omega_e) / 2, wm, 1e-9);
    EXPECT_NEAR(r->omega_e - r->omega_a, dw, 1e-9);
    EXPECT_NEAR(r->val.sect[0], 0.0, 1e-9);
    EXPECT_NEAR(r->val.sect[3], L * (wm * wm * tm + dw * (dw * tm + 2 * dt * wm) / 12), 1e-8);
    EXPECT_NEAR(r->val.sect[4], L * (dy * dy * dw * dt / 80 + dy * dy * wm * tm / 12), 1e-8);
  }
}

// The normalisation of a group moves ω by its mean c = ∫ω dA / A and corrects the sums:
// A = 2, ∫ω = 8 → c = 4; ∫(ω − c)² = 50 − 2·4·8 + 16·2 = 18, ∫(ω − c)x = ∫ωx − 4∫x for the
// five first sums x; the parent loses the same amounts.
TEST_F(Shear_Flow_Walk, GroupWarpingNormalisation) {
  DWQB_Value_Block g{}, parent{};
  const double strip[6] = {2, 4, 6, 10, 12, 20};
  const double sect[7] = {8, 3, 5, 50, 7, 9, 11};
  for (int i = 0; i < 6; ++i) g.strip[i] = strip[i];
  for (int i = 0; i < 7; ++i) g.sect[i] = parent.sect[i] = sect[i];
  DWQB_Sectorial_Norm_Rec acc{};
  acc.parent = &parent;
  EXPECT_EQ(Normalise_DWQB_Group_Warping(&g, &acc), &parent);
  const double expect[7] = {0, 3 - 16, 5 - 24, 18, 7 - 40, 9 - 48, 11 - 80};
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR(g.sect[i], expect[i], 1e-12) << i;
    EXPECT_NEAR(parent.sect[i], expect[i], 1e-12) << i;
  }
  EXPECT_EQ(acc.shift.v, 4.0);
  EXPECT_EQ(acc.A, 2.0);
  // An empty group is not moved; missing arguments change nothing.
  DWQB_Value_Block empty{};
  empty.sect[0] = 5;
  DWQB_Sectorial_Norm_Rec acc2{};
  Normalise_DWQB_Group_Warping(&empty, &acc2);
  EXPECT_EQ(acc2.shift.v, 0.0);
  EXPECT_EQ(empty.sect[0], 5.0);
  EXPECT_EQ(Normalise_DWQB_Group_Warping(nullptr, &acc), &parent);
  EXPECT_EQ(Normalise_DWQB_Group_Warping(&g, nullptr), nullptr);
  EXPECT_EQ(Normalise_DWQB_Group_Warping_Checked(nullptr, &acc), 1);
}

// The warping walk leaves the root with the shear-deformation terms: a plate of length 10,
// t = 1, along y under V_y carries q = S/I with S = (25 − y²)/2 and I = 1000/12, so
// K_yy = A·∫q²/t dy = 10·3333.33/(4·I²) = 6/5, the shear factor of a rectangle. A second walk
// over the same section gives the same root values; without a tree it does nothing.
TEST_F(Shear_Flow_Walk, WarpingWalkGivesTheRootItsTerms) {
  Enter_Plate(10, 1);
  Calc_DWQB_Section();
  ASSERT_NE(DWQB_Model.root, nullptr);
  EXPECT_NEAR(DWQB_Model.root->val.K[0], 1.2, 1e-9);
  Enter_Two_Cell_Box(10, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const DWQB_Value_Block before = DWQB_Model.root->val;
  EXPECT_EQ(Calc_DWQB_Warping_Walk(), 1);
  const DWQB_Value_Block& after = DWQB_Model.root->val;
  EXPECT_EQ(after.n_cells, 2);
  EXPECT_NEAR(after.torsion[1], before.torsion[1], 1e-9);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(after.K[k], before.K[k], 1e-12) << k;
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(after.sect[k], before.sect[k], 1e-9) << k;
  DWQB_Group_Rec* root = DWQB_Model.root;
  DWQB_Model.root = nullptr;
  EXPECT_EQ(Calc_DWQB_Warping_Walk(), 1);
  EXPECT_EQ(Calc_DWQB_Warping_Shear_Flow(), 1);
  EXPECT_EQ(Calc_DWQB_Sectorial_Integrals(), 1);
  DWQB_Model.root = root;
}

// The outline of a plate 20 × 10 centred at the origin is the rectangle ±10 × ±5: in axes
// turned by 90° the principal coordinates are η = z, ζ = −y; the plain coordinates turned by
// 45° reach ±(10 + 5)/√2 (the corners).
TEST_F(Shear_Flow_Walk, OutlineExtremesOfARectangle) {
  Enter_Plate(20, 10);
  Calc_DWQB_Section();
  ASSERT_NE(DWQB_Model.root, nullptr);
  const double r = 15.0 / std::sqrt(2.0);
  const struct { double c, s; int turn; double c2, s2; double ext[8]; } cases[] = {
      {1, 0, 0, 1, 0, {-10, 10, -5, 5, -10, 10, -5, 5}},
      {0, 1, 0, 1, 0, {-5, 5, -10, 10, -10, 10, -5, 5}},
      {1, 0, 1, std::sqrt(0.5), std::sqrt(0.5), {-10, 10, -5, 5, -r, r, -r, r}},
  };
  for (const auto& c : cases) {
    DWQB_Outline_Scan_Rec k{};
    k.first = 1;
    k.c = c.c;
    k.s = c.s;
    k.turn = c.turn;
    k.c2 = c.c2;
    k.s2 = c.s2;
    Scan_DWQB_Outline_Extremes(DWQB_Model.root, &k);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(k.ext[i], c.ext[i], 1e-9) << i;
  }
  DWQB_Outline_Scan_Rec k{};
  k.first = 1;
  Scan_DWQB_Outline_Extremes(nullptr, &k);
  Scan_DWQB_Outline_Extremes(DWQB_Model.root, nullptr);
  EXPECT_EQ(k.first, 1);
}

// ω/I_ω about the shear centre of the channel ranges over ±62.5/I_ω; the closing call widens
// all ranges but the first to include 0 and leaves 0 ranges when nothing was recorded.
TEST_F(Shear_Flow_Walk, TrackedExtremes) {
  Enter_Channel(10, 20, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const double Iw = 29166.0 + 2.0 / 3;
  double mn[5], mx[5];
  DWQB_Extremes_Track_Rec k{};
  k.n = 11;
  k.flag = 1;
  k.minima = mn;
  k.maxima = mx;
  DWQB_Walk_Rec walk{};
  walk.child_line = Track_DWQB_Warping_Extremes;
  walk.child_data = &k;
  ASSERT_EQ(Walk_DWQB_Parts(&walk), 1);
  Track_DWQB_Warping_Extremes(nullptr, 0, &k);
  EXPECT_NEAR(mn[0], -62.5 / Iw, 1e-12);
  EXPECT_NEAR(mx[0], 62.5 / Iw, 1e-12);

  double a[5] = {1, 2, 3, 4, 5}, b[5] = {6, 7, 8, 9, 10};
  DWQB_Extremes_Track_Rec done{};
  done.minima = a;
  done.maxima = b;
  done.recorded = 1;
  Track_DWQB_Shear_Extremes(nullptr, 0, &done);
  const double a_expect[5] = {1, 0, 0, 0, 0};
  for (int j = 0; j < 5; ++j) EXPECT_EQ(a[j], a_expect[j]) << j;
  EXPECT_EQ(b[4], 10.0);
  DWQB_Extremes_Track_Rec none{};
  none.minima = a;
  none.maxima = b;
  Track_DWQB_Shear_Extremes(nullptr, 0, &none);
  for (int j = 0; j < 5; ++j) EXPECT_EQ(a[j] + b[j], 0.0) << j;
  EXPECT_EQ(Track_DWQB_Shear_Extremes(nullptr, 0, nullptr), 1);
}

// The integrand of the sectorial static moment integrated with halved Gauss weights: for a
// straight line of constant t, ω_P is linear, so the integral up to the middle (scale ½) is
// t·(L/2)·(ω_P(−1) + ω_P(0))/2 and the whole line gives t·L·(ω_P(−1) + ω_P(1))/2; about the
// origin the latter is the line's ∫ω dA.
TEST_F(Shear_Flow_Walk, OmegaIntegrand) {
  Enter_Channel(10, 20, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const DWQB_Line_Rec* l = Find_DWQB_Line(1);
  auto omega_p = [&](int pole, double s) {
    double o[5];
    Calc_DWQB_Line_Warping_Factors(l, o, pole, s, 0.0, 0.0, 0);
    return o[0];
  };
  for (int pole = 0; pole <= 1; ++pole) {
    SCOPED_TRACE(pole);
    DWQB_Omega_Frame half{l, pole, 0.5, 0.0, 0.0}, whole{l, pole, 1.0, 0.0, 0.0};
    const double F_half = Gauss_Half([&](double s) { double v; Calc_DWQB_Omega_Integrand(&half, s, &v); return v; });
    const double F_whole = Gauss_Half([&](double s) { double v; Calc_DWQB_Omega_Integrand(&whole, s, &v); return v; });
    EXPECT_NEAR(F_half, 5.0 * (omega_p(pole, -1) + omega_p(pole, 0)) / 2, 1e-9);
    EXPECT_NEAR(F_whole, 10.0 * (omega_p(pole, -1) + omega_p(pole, 1)) / 2, 1e-9);
    if (pole == 0) {
      EXPECT_NEAR(F_whole, l->result->val.sect[0], 1e-9);
    }
  }
  double v = 7;
  Calc_DWQB_Omega_Integrand(nullptr, 0.0, &v);
  EXPECT_EQ(v, 0.0);
  Calc_DWQB_Omega_Integrand(nullptr, 0.0, nullptr);
}

// Second moments of a line about the pole: the plate from (−5, 0) to (5, 0), t = 1, about
// (0, 2): Σ(y − 0)² = 2·125/3, Σ(z − 2)² = 10·4, Σ(y)(z − 2) = −2·∫y dy = 0; about (5, 2):
// Σ(y − 5)² = ∫₋₁₀⁰ u² du = 1000/3, Σ(y − 5)(z − 2) = −2·∫₋₁₀⁰ u du = 100.
TEST_F(Shear_Flow_Walk, LineSecondMomentsAboutThePole) {
  Enter_Plate(10, 1);
  Calc_DWQB_Section();
  ASSERT_NE(Result(1), nullptr);
  const struct { double yP, zP, Iyy, Iyz, Izz; } cases[] = {
      {0, 2, 250.0 / 3, 0.0, 40.0}, {5, 2, 1000.0 / 3, 100.0, 40.0}};
  for (const auto& c : cases) {
    DWQB_Warping_Walk_Work W{};
    W.part_ys = c.yP;
    W.part_zs = c.zP;
    EXPECT_EQ(Visit_DWQB_Line_Warping(Result(1), DWQB_KIND_LINE, &W), 1);
    EXPECT_NEAR(W.line_A, 10.0, 1e-12);
    EXPECT_NEAR(W.line_Iyy_P, c.Iyy, 1e-9);
    EXPECT_NEAR(W.line_Iyz_P, c.Iyz, 1e-9);
    EXPECT_NEAR(W.line_Izz_P, c.Izz, 1e-9);
  }
  // A plate from (0, 0) to (6, 8), L = 10, t = 1: its strip has the centroid (3, 4), the
  // principal angle −atan(3/4) (the axis across the line, within ±45°), I_1 = t L³/12 = 83.33
  // and I_2 = 0; its outline, the rectangle 10 × 1, the same angle with I_2 = L t³/12.
  Reset_DWQB_Section();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 6, 8);
  Add_DWQB_Plain_Line(1, 1, 2, 1);
  Calc_DWQB_Section();
  ASSERT_NE(Result(1), nullptr);
  {
    DWQB_Warping_Walk_Work W{};
    EXPECT_EQ(Visit_DWQB_Line_Warping(Result(1), DWQB_KIND_LINE, &W), 1);
    const double aux[5] = {3.0, 4.0, -std::atan(0.75), 1000.0 / 12, 0.0};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(W.line_aux[k], aux[k], 1e-9) << k;
    const struct { int pos; double v; } props[] = {
        {0, 10.0}, {1, 3.0}, {2, 4.0}, {11, -std::atan(0.75)}, {12, 1000.0 / 12}, {13, 10.0 / 12}};
    for (const auto& c : props) EXPECT_NEAR(W.line_props.v[c.pos], c.v, 1e-9) << c.pos;
  }
  DWQB_Warping_Walk_Work W{};
  EXPECT_EQ(Visit_DWQB_Line_Warping(nullptr, DWQB_KIND_LINE, &W), 1);
  EXPECT_EQ(Visit_DWQB_Line_Warping(Result(1), DWQB_KIND_LINE, nullptr), 1);
  EXPECT_EQ(W.line_A, 0.0);
}

// A quarter-circle arc of radius 10 about the origin, t = 1: ω about the origin grows with
// the angle, R² dθ, so after the shift to zero mean ∫ω² dA = t R ∫(R²(θ − θ̄))² dθ =
// t R⁵ Θ³/12 with Θ = π/2, and ∫ω dA = 0. The arc goes through the Gauss rule.
TEST_F(Shear_Flow_Walk, SectorialIntegralsOfAnArc) {
  const double R = 10, f = R * (1 - std::sqrt(0.5));
  for (double rise : {f, -f}) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, R, 0);
    Add_DWQB_Node(2, 0, R);
    DWQB_Line_Param_Rec p{1, 1, rise, 0, 0, 0, 0, 0, 0};
    Add_DWQB_Line(1, 0, 1, 2, &p);
    const DWQB_Line_Rec* l = Find_DWQB_Line(1);
    if (std::hypot(l->geo.y_c, l->geo.z_c) > 1e-9) continue;  // the arc bulging the other way
    Calc_DWQB_Section();
    ASSERT_NE(l->result, nullptr);
    const double Th = M_PI / 2;
    EXPECT_NEAR(l->result->val.sect[0], 0.0, 1e-8);
    EXPECT_NEAR(l->result->val.sect[3], std::pow(R, 5) * Th * Th * Th / 12, 1e-6);
    return;
  }
  ADD_FAILURE() << "no arc about the origin";
}

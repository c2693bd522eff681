// Convex hull of the strain limits and the ultimate strain lines (strains in ‰, lengths in m).
#include "general_section/strain_hull.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "section_fixtures.h"

namespace {

using fixtures::Section;

Xmasque_Polar_Strain_Plane Line(Xmasque_Section_Rec* s, double position, double angle = 0.0) {
  const Xmasque_Limit_Request r{angle, position};
  Xmasque_Polar_Strain_Plane out{-1, -1, -1, -1};
  EXPECT_EQ(Get_Xmasque_Limit_Strain_Line(s, &r, &out), 1);
  return out;
}

// "C30/37" over y 0 … 0.3, z 0 … 0.5 seen in the frame turned by π/2 (y' = z): the pivot point
// of εcu −3.5 and εc2 −2 lies 3/7 of the depth from the smallest y', at 3/7·0.5.
TEST(StrainHull, ConcreteRectangleHasItsPivotPoint) {
  Section s;
  fixtures::Add_Rectangle(s, fixtures::Add_Preset(s, "C30/37"), 0, 0, 0.3, 0.5);
  Set_Xmasque_Reference_Frame(s, 0, 0, M_PI / 2, 0);
  ASSERT_EQ(Prepare_Xmasque_Section(s, nullptr), 1);
  ASSERT_EQ(Convex_Hull(s), 1);
  const Xmasque_Hull_Rec* h = s.s->hull;
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(h->count1, 3);  // the two ends at −3.5 and the pivot at −2 above them
  EXPECT_NEAR(h->chain1[1].y, 3.0 / 7.0 * 0.5, 1e-12);
  EXPECT_NEAR(h->chain1[1].y, 0.214286, 1e-6);
  EXPECT_EQ(h->chain1[1].v, -2.0);
  EXPECT_EQ(h->chain1[1].node, nullptr);
  EXPECT_EQ(h->chain1[0].v, -3.5);
  EXPECT_EQ(h->count2, 0);
  EXPECT_EQ(h->max1, 1);
  EXPECT_EQ(h->diagonal_slope, 0.0);  // no chain 2: no diagonal
  EXPECT_NE(s.s->flags & Xmasque_Hull_Valid, 0);
  // Every position rests on the pivot with the slope 0: uniform −2; above 16 there is nothing.
  for (double p : {0.0, -3.0, 8.0, 16.0}) {
    const Xmasque_Polar_Strain_Plane l = Line(s, p);
    EXPECT_EQ(l.e0, -2.0) << p;
    EXPECT_EQ(l.kappa, 0.0) << p;
  }
  EXPECT_EQ(Line(s, 20).e0, 0.0);
  // With εc2 = εcu there is no pivot point.
  Section flat;
  Xmasque_Law_Params p = Find_Xmasque_Preset_Law("C30/37")->params;
  p.epsD = p.epsu;
  fixtures::Add_Rectangle(flat, fixtures::Add_Law(flat, 1, p), 0, 0, 0.3, 0.5);
  Prepare_Xmasque_Section(flat, nullptr);
  ASSERT_EQ(Convex_Hull(flat), 1);
  EXPECT_EQ(flat.s->hull->count1, 2);
}

// The same rectangle with a "BSt 500 SA" bar at y' = 0.45: chain 2 is the bar at +25, the
// diagonal runs from (0, −3.5) to (0.45, 25) with the slope 28.5/0.45.
TEST(StrainHull, ConcreteWithABarGivesTheFamilyOfLines) {
  Section s;
  fixtures::Add_Rectangle(s, fixtures::Add_Preset(s, "C30/37"), 0, 0, 0.3, 0.5);
  fixtures::Add_Bar(s, fixtures::Add_Preset(s, "BSt 500 SA"), 0.15, 0.45, 0.001);
  Set_Xmasque_Reference_Frame(s, 0, 0, M_PI / 2, 0);
  const double diag = 28.5 / 0.45, yp = 3.0 / 7.0 * 0.5;
  struct Case {
    double position, kappa;
    double y_touch, e_touch;  // the vertex the line rests on
  };
  const Case cases[] = {
      {0, 0, yp, -2},                            // uniform at the greatest lower limit
      {1, 0.0625 * diag, yp, -2},                // still on the pivot (slope below 1.5/yp = 7 … −5.25)
      {8, 0.5 * diag, 0, -3.5},                  // on the top fibre
      {16, diag, 0, -3.5},                       // along the diagonal
      {24.5, diag * (1 - 8.5 / 17), 0.45, 25},   // on the bar
      {33, 0, 0.45, 25},                         // uniform at the smallest upper limit
      {40, 0, 0.45, 25},
  };
  for (const Case& c : cases) {
    const Xmasque_Polar_Strain_Plane l = Line(s, c.position);
    EXPECT_NEAR(l.kappa, c.kappa, 1e-9) << c.position;
    EXPECT_NEAR(l.e0 + l.kappa * c.y_touch, c.e_touch, 1e-9) << c.position;
    EXPECT_EQ(l.angle, 0.0);
  }
  EXPECT_EQ(Line(s, 0).e0, -2.0);
  EXPECT_EQ(Line(s, 33).e0, 25.0);
  const Xmasque_Hull_Rec* h = s.s->hull;
  EXPECT_NEAR(h->diagonal_slope, diag, 1e-9);
  EXPECT_EQ(h->diagonal1, 0);
  EXPECT_EQ(h->diagonal2, 0);
}

TEST(StrainHull, SteelBarsAndATurnedRequest) {
  Section s;
  Xmasque_Law_Rec* steel = fixtures::Add_Preset(s, "BSt 500 S");
  fixtures::Add_Bar(s, steel, 0, 0, 1);
  fixtures::Add_Bar(s, steel, 0, 1, 1);
  // Both bars at y' = 0: one point per chain, the diagonal has no length and the slope 1.
  EXPECT_EQ(Line(s, 0).e0, -5.0);
  EXPECT_EQ(Line(s, 33).e0, 5.0);
  EXPECT_EQ(s.s->hull->diagonal_slope, 1.0);
  // Turned by π/2 the bars lie at y' 0 and 1: from −5 to +5 along the diagonal.
  const Xmasque_Polar_Strain_Plane d = Line(s, 16, M_PI / 2);
  EXPECT_EQ(d.angle, M_PI / 2);
  EXPECT_NEAR(d.kappa, 10.0, 1e-12);
  EXPECT_NEAR(d.e0, -5.0, 1e-12);
  EXPECT_EQ(s.s->frame.angle, 0.0);  // the frame is the caller's again
  EXPECT_EQ(s.s->hull->angle, M_PI / 2);
  // Back at angle 0 the hull is rebuilt.
  Line(s, 16);
  EXPECT_EQ(s.s->hull->angle, 0.0);
  EXPECT_EQ(s.s->hull->diagonal_slope, 1.0);
}

TEST(StrainHull, ChainsKeepOnePointPerYAndOnlyCornerVertices) {
  Section s;
  Xmasque_Law_Rec* steel = fixtures::Add_Preset(s, "BSt 500 S");  // limits ±5
  Xmasque_Law_Params p = steel->params;
  p.epsu = 3;
  Xmasque_Law_Rec* short_steel = fixtures::Add_Law(s, 2, p);  // limits ±3
  for (double y : {0.0, 0.25, 0.5, 1.0}) fixtures::Add_Bar(s, steel, y, 0, 1);
  fixtures::Add_Bar(s, short_steel, 0.5, 0, 1);
  Prepare_Xmasque_Section(s, nullptr);
  ASSERT_EQ(Convex_Hull(s), 1);
  const Xmasque_Hull_Rec* h = s.s->hull;
  // At y 0.5 only −3 (chain 1) and +3 (chain 2) count; y 0.25 lies on a straight piece of
  // neither hull's corners and is dropped.
  ASSERT_EQ(h->count1, 3);
  ASSERT_EQ(h->count2, 3);
  EXPECT_EQ(h->chain1[1].y, 0.5);
  EXPECT_EQ(h->chain1[1].v, -3.0);
  EXPECT_EQ(h->chain2[1].v, 3.0);
  EXPECT_EQ(h->max1, 1);
  EXPECT_EQ(h->max2, 1);
  // Points on one straight line keep only the two ends.
  Section line;
  Xmasque_Law_Rec* l = fixtures::Add_Preset(line, "BSt 500 S");
  for (double y : {0.0, 0.25, 0.6, 1.0}) fixtures::Add_Bar(line, l, y, 0, 1);
  Prepare_Xmasque_Section(line, nullptr);
  ASSERT_EQ(Convex_Hull(line), 1);
  EXPECT_EQ(line.s->hull->count1, 2);
  EXPECT_EQ(line.s->hull->count2, 2);
}

TEST(StrainHull, SharedEdgesCannotOverflowTheChains) {
  Section s;
  Xmasque_Law_Rec* law = fixtures::Add_Preset(s, "BSt 500 S");
  Xmasque_Node_Rec* n[3] = {New_Xmasque_Node(0, 0, 0), New_Xmasque_Node(0, 1, 0), New_Xmasque_Node(0, 0, 1)};
  Xmasque_Edge_Rec* e[3];
  for (int i = 0; i < 3; ++i) Add_Xmasque_Node(s, n[i]);
  for (int i = 0; i < 3; ++i) {
    e[i] = New_Xmasque_Edge(0, n[i], n[(i + 1) % 3], 0);
    Add_Xmasque_Edge(s, e[i]);
  }
  // Three groups over the same three edges: 9 points against 1 + 6 references.
  for (int k = 0; k < 3; ++k) {
    Xmasque_Group_Rec* g = New_Xmasque_Group(0, law);
    for (Xmasque_Edge_Rec* edge : e) Add_Xmasque_Group_Element(g, edge);
    Add_Xmasque_Group(s, g);
  }
  Prepare_Xmasque_Section(s, nullptr);
  EXPECT_EQ(Convex_Hull(s), 0);
  EXPECT_EQ(s.s->flags & Xmasque_Hull_Valid, 0);
  // A request still answers, without a line.
  const Xmasque_Limit_Request r{0, 0};
  Xmasque_Polar_Strain_Plane out{7, 7, 7, 7};
  EXPECT_EQ(Get_Xmasque_Limit_Strain_Line(s, &r, &out), 1);
  EXPECT_EQ(out.e0, 7);
  EXPECT_EQ(Get_Xmasque_Limit_Strain_Line(s, nullptr, &out), 0);
  EXPECT_EQ(Convex_Hull(nullptr), 0);
}

TEST(StrainHull, CompressionAboveTensionIsReported) {
  Section s;
  // With the laws' own planes counted: concrete prestrained by −5 ‰ has its lower limit at
  // +1.5, above the upper limit +1 of a steel of epsu 1.
  Xmasque_Law_Params c = Find_Xmasque_Preset_Law("C30/37")->params;
  c.epsV = -5;
  Xmasque_Law_Params st = Find_Xmasque_Preset_Law("BSt 500 S")->params;
  st.epsu = 1;
  fixtures::Add_Bar(s, fixtures::Add_Law(s, 1, c), 0, 0, 1);
  fixtures::Add_Bar(s, fixtures::Add_Law(s, 2, st), 1, 0, 1);
  s.s->flags |= Xmasque_Law_Planes_In_Limits;
  Prepare_Xmasque_Section(s, nullptr);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Convex_Hull(s), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Convex_Hull: Druck > Zug !!!\n");
}

}  // namespace

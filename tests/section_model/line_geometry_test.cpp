#include "section_model/dwqb_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

DWQB_Line_Geometry_Rec Geometry(double ya, double za, double ye, double ze, double f, double ta = 1,
                                double te = 1) {
  DWQB_Line_Geometry_Rec g;
  Calc_DWQB_Line_Geometry(ya, za, ye, ze, f, ta, te, 0.001, &g);
  return g;
}

}  // namespace

TEST(LineGeometry, RiseBelowTheToleranceIsStraight) {
  struct Case { double f; int straight; };
  for (Case c : {Case{0.0009, 1}, Case{-0.0009, 1}, Case{0.0011, 0}, Case{-0.0011, 0}}) {
    const DWQB_Line_Geometry_Rec g = Geometry(0, 0, 1, 0, c.f);
    EXPECT_EQ(g.n_seg == 0, c.straight == 1) << c.f;
    EXPECT_EQ(g.radius == 0.0, c.straight == 1) << c.f;
  }
}

TEST(LineGeometry, SemicircleAndQuarterCircle) {
  // Semicircle on a chord of 4: φ = π/2, R = 2, centre at the chord's midpoint, length 2π.
  const DWQB_Line_Geometry_Rec g = Geometry(-2, 1, 2, 1, 2);
  EXPECT_NEAR(g.phi, M_PI / 2, 1e-12);
  EXPECT_NEAR(g.radius, 2.0, 1e-12);
  EXPECT_NEAR(g.y_c, 0.0, 1e-12);
  EXPECT_NEAR(g.z_c, 1.0, 1e-12);
  EXPECT_NEAR(g.length, 2 * M_PI, 1e-12);
  // The middle of the arc lies at the rise above the chord (left of the chord direction).
  double y, z;
  Eval_DWQB_Geometry_Centre_Point(&g, 0.0, &y, &z);
  EXPECT_NEAR(y, 0.0, 1e-12);
  EXPECT_NEAR(z, 3.0, 1e-12);
  Eval_DWQB_Geometry_Centre_Point(&g, 1.0, &y, &z);
  EXPECT_NEAR(y, 2.0, 1e-12);
  EXPECT_NEAR(z, 1.0, 1e-12);
  // Quarter circle: φ = π/4, k = (π/8)/√0.006 = 5.07, so 10 segments.
  const double R = 3.0, lam = 2 * R * std::sin(M_PI / 4), f = R * (1 - std::cos(M_PI / 4));
  const DWQB_Line_Geometry_Rec q = Geometry(0, 0, lam, 0, f);
  EXPECT_NEAR(q.phi, M_PI / 4, 1e-12);
  EXPECT_EQ(q.n_seg, 10);
  EXPECT_NEAR(q.length, R * M_PI / 2, 1e-12);
}

TEST(LineGeometry, ProjectionInvertsEvaluation) {
  // Straight tapered line and arc lines of both signs: the face points project back.
  const DWQB_Line_Geometry_Rec gs[] = {Geometry(1, 2, 7, -3, 0, 1.0, 2.0), Geometry(0, 0, 4, 4, 1.3, 0.5, 1.5),
                                       Geometry(0, 0, 4, 4, -1.3, 0.8, 0.8)};
  for (const DWQB_Line_Geometry_Rec& g : gs) {
    for (double s : {-1.0, -0.3, 0.0, 0.7, 1.0}) {
      for (double r : {-1.0, 0.0, 1.0}) {
        double y, z, s2, r2;
        Eval_DWQB_Geometry_Point(s, r, &g, &y, &z);
        Project_DWQB_Geometry_Point(y, z, &g, &s2, &r2);
        EXPECT_NEAR(s2, s, 1e-12);
        EXPECT_NEAR(r2, r, 1e-12);
      }
    }
  }
  // Degenerate geometry: the parameters are 0, nothing divides by 0.
  const DWQB_Line_Geometry_Rec d = Geometry(1, 1, 1, 1, 0, 0, 0);
  double s = 5, r = 5;
  Project_DWQB_Geometry_Point(3, 4, &d, &s, &r);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(r, 0.0);
}

TEST(LineGeometry, TangentIsTheDerivativeOfThePoint) {
  const DWQB_Line_Geometry_Rec gs[] = {Geometry(1, 2, 7, -3, 0, 1.0, 2.0), Geometry(0, 0, 4, 4, 1.3, 0.5, 1.5)};
  for (const DWQB_Line_Geometry_Rec& g : gs) {
    for (double r : {-1.0, 0.5}) {
      const double s = 0.2, h = 1e-6;
      double y1, z1, y2, z2, dy, dz;
      Eval_DWQB_Geometry_Point(s - h, r, &g, &y1, &z1);
      Eval_DWQB_Geometry_Point(s + h, r, &g, &y2, &z2);
      Eval_DWQB_Geometry_Tangent(s, r, &g, &dy, &dz);
      EXPECT_NEAR(dy, (y2 - y1) / (2 * h), 1e-6);
      EXPECT_NEAR(dz, (z2 - z1) / (2 * h), 1e-6);
    }
  }
}

TEST(LineGeometry, SixPointProfileReproducesItsValues) {
  const double d[4] = {0.3, -0.7, 1.1, 0.25};
  const double um = 2.0, up = -4.0;
  EXPECT_NEAR(Eval_DWQB_Six_Point_Profile(d, um, up, -1.0), um, 1e-12);
  EXPECT_NEAR(Eval_DWQB_Six_Point_Profile(d, um, up, 1.0), up, 1e-12);
  const double at[4] = {-0.6, -0.2, 0.2, 0.6};
  for (int k = 0; k < 4; ++k) {
    const double straight = ((1 - at[k]) * um + (1 + at[k]) * up) / 2;
    EXPECT_NEAR(Eval_DWQB_Six_Point_Profile(d, um, up, at[k]), straight + d[k], 1e-12) << k;
  }
}

TEST(LineGeometry, IntersectionOfTwoFaces) {
  // Face r = +1 (z = 0.5) of a horizontal plate and face r = −1 of a vertical one (y = 3 + 0.25).
  const DWQB_Line_Geometry_Rec a = Geometry(0, 0, 10, 0, 0, 1, 1);
  const DWQB_Line_Geometry_Rec b = Geometry(3, -5, 3, 5, 0, 0.5, 0.5);
  DWQB_Solver_Context = {&a, 1.0, &b, -1.0, 1e-10, 0, 0};
  double s1 = 0, s2 = 0;
  ASSERT_EQ(Solve_DWQB_Curve_Intersection(&s1, &s2), 1);
  double y, z;
  Eval_DWQB_Geometry_Point(s1, 1.0, &a, &y, &z);
  // The vertical line runs along +z: its right face (r = −1) lies at y = 3 + 0.25.
  EXPECT_NEAR(y, 3.25, 1e-5);
  EXPECT_NEAR(z, 0.5, 1e-5);
  // Parallel faces never meet.
  const DWQB_Line_Geometry_Rec c = Geometry(0, 2, 10, 2, 0, 1, 1);
  DWQB_Solver_Context = {&a, 1.0, &c, -1.0, 1e-10, 0, 0};
  s1 = s2 = 0;
  EXPECT_EQ(Solve_DWQB_Curve_Intersection(&s1, &s2), 0);
  EXPECT_TRUE(std::isfinite(s1));
}

#include "profiles/profile_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Steel_Profile_Rec Profile(int profile_class, int rolled) {
  Steel_Profile_Rec p;
  p.source = Profile_Source_Library;
  p.profile_class = profile_class;
  p.rolled = rolled;
  p.h = 300, p.t_w = 7.1, p.b_fo = p.b_fu = 150, p.t_fo = p.t_fu = 10.7;
  p.r = 15, p.r_2 = 4, p.a_o = 5, p.a_u = 4;
  return p;
}

}  // namespace

TEST(Profile_Geometry, RectangleTorsionConstantFollowsTheCoefficientTable) {
  // I_T = α L s³ with α of the side ratio, W_T = β L s².
  const struct {
    double a, b, alpha, beta;
  } cases[] = {
      {20, 10, 0.229, 0.246},   // n = 2
      {10, 30, 0.263, 0.267},   // n = 3, sides in either order
      {15, 10, 0.196, 0.231},   // n = 1.5
      {10, 10, 0.14, 0.208},    // square
      {25, 10, (0.229 + 0.263) / 2, (0.246 + 0.267) / 2},  // n = 2.5 halfway between 2 and 3
      {100, 10, 0.313, 0.313},  // n = 10
      {200, 10, 0.333, 0.333},  // n above 10
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    const double L = std::fmax(c.a, c.b), s = std::fmin(c.a, c.b);
    double W_T = -1;
    EXPECT_NEAR(Calc_Rectangle_Torsion_Constant(c.a, c.b, &W_T), c.alpha * L * s * s * s, 1e-9 * L * s * s * s);
    EXPECT_NEAR(W_T, c.beta * L * s * s, 1e-9 * L * s * s);
  }
  EXPECT_DOUBLE_EQ(Calc_Rectangle_Torsion_Constant(20, 10, nullptr), 4580.0);
  double W_T = -1;
  EXPECT_EQ(Calc_Rectangle_Torsion_Constant(0.0005, 10, &W_T), 0.0);
  EXPECT_EQ(W_T, 0.0);
}

TEST(Profile_Geometry, TrapezoidSectionValues) {
  // Height 6, top 2, bottom 4: A = 18, centroid 6 − 6·8/18 = 3.333 below the top,
  // I = 216·(4 + 32 + 16)/(36·6) = 52, I_vertical = 6·6·20/48 = 15.
  double A, I, z, Iv;
  Calc_Trapezoid_Section_Values(&A, &I, &z, 6, 2, 4, &Iv);
  EXPECT_DOUBLE_EQ(A, 18);
  EXPECT_NEAR(I, 52, 1e-12);
  EXPECT_NEAR(z, 6 - 6.0 * 8 / 18, 1e-12);
  EXPECT_DOUBLE_EQ(Iv, 15);
  // Equal widths: the rectangle; its vertical moment a·b³/12.
  Calc_Trapezoid_Section_Values(&A, &I, &z, 6, 3, 3, &Iv);
  EXPECT_DOUBLE_EQ(A, 18);
  EXPECT_DOUBLE_EQ(I, 3 * 216 / 12.0);
  EXPECT_DOUBLE_EQ(z, 3);
  EXPECT_DOUBLE_EQ(Iv, 6 * 27 / 12.0);
  // A bottom narrower than the top, or no height or top: everything 0.
  for (const double* args : {(const double[]){6, 4, 2}, (const double[]){0, 4, 6}, (const double[]){6, 0, 6}}) {
    A = I = z = Iv = 7;
    Calc_Trapezoid_Section_Values(&A, &I, &z, args[0], args[1], args[2], &Iv);
    EXPECT_EQ(A + I + z + Iv, 0.0);
  }
  Calc_Trapezoid_Section_Values(nullptr, nullptr, nullptr, 6, 2, 4, nullptr);
  EXPECT_DOUBLE_EQ(Calc_Trapezoid_Area(6, 2, 4), 18);
  EXPECT_DOUBLE_EQ(Calc_Trapezoid_Area(6, 4, 2), 24);
}

TEST(Profile_Geometry, WebInclinationOfBoxAndTrapezoid) {
  Steel_Profile_Rec t = Profile(Profile_Class_Trapezoid, 0);
  t.b_fo = 100, t.b_fu = 200, t.h = 100;
  EXPECT_NEAR(Get_Profile_Web_Inclination(&t), std::atan(0.5), 1e-12);
  t.b_fo = 200, t.b_fu = 100;
  EXPECT_NEAR(Get_Profile_Web_Inclination(&t), -std::atan(0.5), 1e-12);
  Steel_Profile_Rec box = t;
  box.profile_class = Profile_Class_Box;
  box.b_fo = 100, box.b_fu = 200, box.h = 120, box.t_fo = 10, box.t_fu = 10;
  EXPECT_NEAR(Get_Profile_Web_Inclination(&box), std::atan(0.5), 1e-12);  // over the clear height 100
  box.b_fu = 100.0005;
  EXPECT_EQ(Get_Profile_Web_Inclination(&box), 0.0);
  Steel_Profile_Rec i = Profile(Profile_Class_I, 1);
  i.b_fu = 300;
  EXPECT_EQ(Get_Profile_Web_Inclination(&i), 0.0);
  EXPECT_EQ(Get_Profile_Web_Inclination(nullptr), 0.0);
}

TEST(Profile_Geometry, FilletSizesByKindAndClass) {
  const double leg_o = std::sqrt(2.0) * 5, leg_u = std::sqrt(2.0) * 4;
  const struct {
    int profile_class, rolled;
    double f_o, f_u, f_t;
  } cases[] = {
      {Profile_Class_I, 1, 15, 15, 4},          {Profile_Class_H, 0, leg_o, leg_u, 0},
      {Profile_Class_Flat_Bar, 1, 0, 0, 0},     {Profile_Class_Tube, 1, 0, 0, 0},
      {Profile_Class_Round_Bar, 0, 0, 0, 0},    {Profile_Class_Angle, 1, 15, 0, 4},
      {Profile_Class_U, 0, 0, 0, 0},            {Profile_Class_C, 1, 15, 0, 4},
      {Profile_Class_Rectangular_Hollow, 1, 15, 15, 4}, {Profile_Class_Rectangular_Hollow, 0, 0, 0, 0},
      {Profile_Class_T, 1, 15, 0, 4},           {Profile_Class_Half_I, 0, leg_o, 0, 0},
      {Profile_Class_Box, 1, 0, 0, 4},          {Profile_Class_Trapezoid, 0, 0, 0, 0},
      {Profile_Class_Z, 0, leg_o, leg_u, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile_class * 10 + c.rolled);
    const Steel_Profile_Rec p = Profile(c.profile_class, c.rolled);
    double f_o = -1, f_u = -1, f_t = -1;
    Get_Profile_Fillet_Sizes(&p, &f_o, &f_u, &f_t);
    EXPECT_DOUBLE_EQ(f_o, c.f_o);
    EXPECT_DOUBLE_EQ(f_u, c.f_u);
    EXPECT_DOUBLE_EQ(f_t, c.f_t);
  }
  // A welded double-T whose top flange is narrower than t_w + 2·√2·a_o has no top weld leg;
  // a full-penetration weld has none either.
  Steel_Profile_Rec w = Profile(Profile_Class_I, 0);
  w.b_fo = w.t_w + 2 * leg_o - 0.01;
  double f_o, f_u;
  Get_Profile_Fillet_Sizes(&w, &f_o, &f_u, nullptr);
  EXPECT_EQ(f_o, 0.0);
  EXPECT_DOUBLE_EQ(f_u, leg_u);
  w.butt_weld_u = 2;
  Get_Profile_Fillet_Sizes(&w, nullptr, &f_u, nullptr);
  EXPECT_EQ(f_u, 0.0);
  Steel_Profile_Rec imported = Profile(Profile_Class_I, 1);
  imported.source = Profile_Source_Imported;
  Get_Profile_Fillet_Sizes(&imported, &f_o, &f_u, nullptr);
  EXPECT_EQ(f_o + f_u, 0.0);
}

TEST(Profile_Geometry, LargestAndSmallestPlateThickness) {
  const struct {
    int profile_class;
    double h, t_w, t_fo, t_fu, largest, smallest;
  } cases[] = {
      {Profile_Class_Default, 100, 10, 20, 30, 0, 0},
      {Profile_Class_Flat_Bar, 100, 10, 20, 30, 10, 10},
      {Profile_Class_Flat_Bar, 8, 10, 20, 30, 8, 8},
      {Profile_Class_Round_Bar, 40, 10, 20, 30, 40, 40},
      {Profile_Class_Tube, 88.9, 5, 20, 30, 5, 5},
      {Profile_Class_H, 300, 11, 19, 25, 25, 11},
      {Profile_Class_Box, 300, 11, 19, 8, 19, 8},
      {Profile_Class_Angle, 150, 10, 12, 30, 12, 10},
      {Profile_Class_T, 100, 11, 9, 30, 11, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile_class);
    Steel_Profile_Rec p = Profile(c.profile_class, 1);
    p.h = c.h, p.t_w = c.t_w, p.t_fo = c.t_fo, p.t_fu = c.t_fu;
    EXPECT_DOUBLE_EQ(Get_Profile_Max_Plate_Thickness(&p), c.largest);
    EXPECT_DOUBLE_EQ(Get_Profile_Min_Plate_Thickness(&p), c.smallest);
  }
  Steel_Profile_Rec imported = Profile(Profile_Class_H, 1);
  imported.source = Profile_Source_Imported;
  EXPECT_EQ(Get_Profile_Max_Plate_Thickness(&imported), 0.0);
  EXPECT_EQ(Get_Profile_Max_Plate_Thickness(nullptr), 0.0);
}

#include "profiles/profile_classification.h"

#include <gtest/gtest.h>

namespace {

Steel_Profile_Rec Ipe_300() {
  Steel_Profile_Rec p;
  p.source = Profile_Source_Library;
  p.profile_class = Profile_Class_I;
  p.rolled = 1;
  p.h = 300.0;
  p.t_w = 7.1;
  p.b_fo = p.b_fu = 150.0;
  p.t_fo = p.t_fu = 10.7;
  p.r = 15.0;
  p.A = 5381.2;
  p.I_y = 8.356e7;
  p.z_s = 150.0;
  return p;
}

Steel_Profile_Rec Welded_Girder() {
  Steel_Profile_Rec p;
  p.profile_class = Profile_Class_I;
  p.h = 1000.0;
  p.t_w = 8.0;
  p.b_fo = p.b_fu = 300.0;
  p.t_fo = p.t_fu = 20.0;
  p.a_o = p.a_u = 5.0;
  return p;
}

// Hand values (EN 1993-1-1 Table 5.2). IPE 300: web c/t = 248.6/7.1 = 35.01, flange
// c/t = (150 − 7.1 − 30)/2 / 10.7 = 5.28. Plastic axis of the plate model (A = 5188.06 mm²).
TEST(Profile_Classification, Double_T_Under_N_And_M) {
  struct Case {
    const char* what;
    Steel_Profile_Rec profile;
    double f_y, N, M;
    int section_class, web_class, flange_class;
    double alpha;
  };
  const Case cases[] = {
      // pure bending: 35.01 ≤ 72ε
      {"IPE 300 S235 M", Ipe_300(), 235.0, 0.0, 100e6, 1, 1, 1, 0.5},
      // pure compression: 33ε < 35.01 ≤ 38ε
      {"IPE 300 S235 N", Ipe_300(), 235.0, 1000e3, 0.0, 2, 2, 1, 1.0},
      // α = (274.3 − 90.49)/248.6 = 0.739: 396ε/(13α − 1) = 37.41 ≥ 35.01
      {"IPE 300 S355 N 300 M 100", Ipe_300(), 355.0, 300e3, 100e6, 1, 1, 1, 0.739},
      // α = 0.979: 456ε/(13α − 1) = 31.6 < 35.01; ψ = −37.26/260.26 = −0.143: 42ε/(0.67 + 0.33ψ) = 54.9
      {"IPE 300 S355 N 600 M 100", Ipe_300(), 355.0, 600e3, 100e6, 3, 3, 1, 0.979},
      // web c/t = (1000 − 40 − 2·√2·5)/8 = 118.2 > 124ε = 100.9; flange 138.93/20 = 6.95 ≤ 9ε
      {"welded 1000 S355 M", Welded_Girder(), 355.0, 0.0, 1000e6, 4, 4, 1, 0.5},
  };
  for (const Case& c : cases) {
    int parts[3] = {};
    int flange = 0;
    double alpha = 0;
    EXPECT_EQ(Classify_Double_T_Section(&c.profile, c.f_y, c.N, c.M, parts, &flange, &alpha), c.section_class) << c.what;
    EXPECT_EQ(parts[Section_Part_Web], c.web_class) << c.what;
    EXPECT_EQ(flange, c.flange_class) << c.what;
    EXPECT_NEAR(alpha, c.alpha, 0.001) << c.what;
  }
}

TEST(Profile_Classification, Tension_Flange_And_Missing_Values) {
  Steel_Profile_Rec slender = Ipe_300();
  slender.b_fo = 400.0;  // a slender upper flange in tension does not count
  int parts[3] = {};
  // The plastic axis lies in the wide flange, the whole web is compressed: 33ε < 35.01 ≤ 38ε.
  EXPECT_EQ(Classify_Double_T_Section(&slender, 235.0, 0.0, 100e6, parts, nullptr, nullptr), 2);
  EXPECT_EQ(parts[Section_Part_Upper_Flange], 1);
  // Compressed: c/t = (400 − 7.1 − 30)/2 / 10.7 = 16.96 > 14ε.
  EXPECT_EQ(Classify_Double_T_Section(&slender, 235.0, 0.0, -100e6, parts, nullptr, nullptr), 4);
  Steel_Profile_Rec channel = Ipe_300();
  channel.profile_class = Profile_Class_U;
  EXPECT_EQ(Classify_Double_T_Section(&channel, 235.0, 0.0, 100e6, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Classify_Double_T_Section(&slender, 0.0, 0.0, 100e6, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Classify_Double_T_Section(nullptr, 235.0, 0.0, 100e6, nullptr, nullptr, nullptr), 0);
}

}  // namespace

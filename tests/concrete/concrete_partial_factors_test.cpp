#include <gtest/gtest.h>

#include "concrete/concrete_partial_factors.h"

namespace {

// The record of an annex as the annex readers fill it: recommended values of EN 1992-1-1
// Table 2.1N, with the German accidental γ_c 1.3 of DIN EN 1992-1-1/NA Table 2.1DE when asked.
NAD_EC2_Params_Rec Annex(bool german) {
  NAD_EC2_Params_Rec r{};
  for (int i = 0; i < 4; ++i) {
    r.gamma_c[i] = 1.5;
    r.gamma_s[i] = 1.15;
  }
  r.gamma_c[NAD_EC2_Situation_Accidental] = german ? 1.3 : 1.2;
  r.gamma_s[NAD_EC2_Situation_Accidental] = 1.0;
  // Fatigue and seismic are marked so that a read of the wrong index shows.
  r.gamma_c[NAD_EC2_Situation_Fatigue] = 9.0;
  r.gamma_c[NAD_EC2_Situation_Seismic] = 8.0;
  r.gamma_c_sls = 1.0;
  r.gamma_s_sls = 1.0;
  r.alpha_cc = 1.0;
  return r;
}

}  // namespace

TEST(ConcretePartialFactors, ByStandardStrengthAndSituation) {
  const NAD_EC2_Params_Rec rec = Annex(false), de = Annex(true);
  struct Case {
    const char* what;
    int norm;
    double f_ck;
    int situation;
    const NAD_EC2_Params_Rec* ec2;
    double in_c, in_s;  // values on entry
    double gamma_c, gamma_s;
  };
  // DIN 1045-1: b = 1 below 50, else 1.1 - f_ck/500 (f_ck 60: 0.98, 100: 0.9); γ_c = 1.5/b in
  // the persistent, 1.3/b in the accidental situation; beyond b = 0 (f_ck 549.5) both 1.0.
  const Case cases[] = {
      {"DIN 1045-1, f_ck 50", 1, 50, 0, nullptr, 0, 0, 1.5, 1.15},
      {"DIN 1045-1, f_ck 60: 1.5/0.98", 1, 60, 0, nullptr, 0, 0, 1.5 / 0.98, 1.15},
      {"DIN 1045-1, f_ck 100: 1.5/0.9", 1, 100, 0, nullptr, 0, 0, 1.5 / 0.9, 1.15},
      {"DIN 1045-1 accidental, f_ck 60: 1.3/0.98", 1, 60, 1, nullptr, 0, 0, 1.3 / 0.98, 1.0},
      {"DIN 1045-1 divide, f_ck 60: 1.5/0.98, γ_s kept", 1, 60, 2, nullptr, 1.5, 7.0, 1.5 / 0.98, 7.0},
      {"DIN 1045-1 serviceability", 1, 60, 5, nullptr, 0, 0, 1.0, 1.0},
      {"DIN 1045-1, f_ck 600", 1, 600, 0, nullptr, 0, 0, 1.0, 1.0},
      {"EN 1992 persistent from the record", 4, 30, 0, &rec, 0, 0, 1.5, 1.15},
      {"EN 1992 accidental is index 3", 4, 30, 1, &rec, 0, 0, 1.2, 1.0},
      {"EN 1992 German accidental", 21, 30, 1, &de, 0, 0, 1.3, 1.0},
      {"EN 1992 serviceability", 4, 30, 3, &rec, 0, 0, 1.0, 1.0},
      {"EN 1992 without record, persistent", 4, 30, 0, nullptr, 0, 0, 1.5, 1.15},
      {"EN 1992 without record, accidental", 4, 30, 1, nullptr, 0, 0, 1.2, 1.0},
      {"EN 1992 divide leaves both", 4, 60, 2, nullptr, 1.7, 1.1, 1.7, 1.1},
      {"EN 1992 high strength takes no factor b", 4, 90, 0, &rec, 0, 0, 1.5, 1.15},
      {"DIN 1045 (7.88), divide", 0, 60, 2, &rec, 1.5, 1.15, 1.0, 1.0},
      {"DIN 1045 (7.88), persistent", 0, 30, 0, nullptr, 0, 0, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    double g_c = c.in_c, g_s = c.in_s;
    Get_Concrete_Partial_Factors(c.norm, c.f_ck, c.situation, &g_c, &g_s, c.ec2);
    EXPECT_NEAR(g_c, c.gamma_c, 1e-12) << c.what;
    EXPECT_NEAR(g_s, c.gamma_s, 1e-12) << c.what;
  }
  double only_c = 0;
  Get_Concrete_Partial_Factors(1, 60, 0, &only_c, nullptr, nullptr);  // one output is enough
  EXPECT_NEAR(only_c, 1.530612, 1e-6);
}

TEST(ConcretePartialFactors, PlainConcrete) {
  struct Case {
    int situation;
    double f_ck, gamma, expected;
  };
  // DIN 1045-1 for plain concrete: 1.8/b persistent, 1.55/b accidental, 1.2·γ when dividing.
  const Case cases[] = {
      {0, 30, 0, 1.8}, {0, 60, 0, 1.8 / 0.98}, {1, 100, 0, 1.55 / 0.9},
      {2, 30, 1.5, 1.8}, {4, 30, 1.5, 1.0},    {0, 600, 1.4, 1.4},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Get_Plain_Concrete_Gamma_C(c.situation, c.f_ck, c.gamma), c.expected, 1e-12)
        << c.situation << " " << c.f_ck;
}

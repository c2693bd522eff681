#include "splice/bolt_group_shear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct Group_Case {
  const char* what;
  int n;
  double y[4], z[4];
  bool weighted;
  double V_y, V_z, M, z_ref;
  double T_max;  // hand value, N
};

// Forces by hand: every bolt V/n, plus M'·r/I_p at distance r from the centroid.
TEST(BoltGroupShear, LargestBoltForce) {
  const Group_Case cases[] = {
      // One bolt: the force alone.
      {"one bolt", 1, {0}, {0}, false, 10e3, 0, 0, 0, 10e3},
      // (±50, ±50): I_p = 4·(50² + 50²) = 20 000 mm², T = 10⁷·70.71/20 000 = 35.36 kN.
      {"pure moment", 4, {50, -50, 50, -50}, {50, 50, -50, -50}, false, 0, 0, 10e6, 0, 35355.3},
      // M about a point 100 mm below the centroid: M' = 10 − 0.1·20 = 8 kNm; the corner with
      // both parts in one sense: T_y = 5 + 8·10⁶·50/20 000 = 25 kN, T_z = 8·10⁶·50/20 000 = 20 kN.
      {"moved moment", 4, {50, -50, 50, -50}, {50, 50, -50, -50}, false, 20e3, 0, 10e6, 100, std::hypot(25e3, 20e3)},
      // Equal weights change nothing: V/Σw and the weighted polar moment cancel.
      {"weights 0.5", 4, {50, -50, 50, -50}, {50, 50, -50, -50}, true, 0, 0, 10e6, 0, 35355.3},
  };
  for (const Group_Case& c : cases) {
    const double w[4] = {0.5, 0.5, 0.5, 0.5};
    double rest = 1;
    const double T = Calc_Bolt_Group_Eccentric_Shear(c.n, c.y, c.z, c.weighted ? w : nullptr, c.V_y, c.V_z, c.M, 0,
                                                     c.z_ref, -1, 0, nullptr, nullptr, &rest, nullptr, 0);
    EXPECT_NEAR(T, c.T_max, 1.0) << c.what;
    EXPECT_EQ(rest, 0.0) << c.what;
  }
  // All loads below 0.001: nothing, without output.
  const double y = 0, z = 0;
  FILE* f = std::tmpfile();
  EXPECT_EQ(Calc_Bolt_Group_Eccentric_Shear(1, &y, &z, nullptr, 0.0005, 0, 0, 0, 0, -1, 0, nullptr, nullptr, nullptr, f, 2), 0.0);
  EXPECT_EQ(std::ftell(f), 0);
  std::fclose(f);
}

// A moment on one bolt (or on bolts in one point) cannot be carried: it is reported as the
// rest moment, which the callers treat as a failure.
TEST(BoltGroupShear, MomentThatOneBoltCannotCarry) {
  const double y = 0, z = 0;
  double rest = 0;
  const double T = Calc_Bolt_Group_Eccentric_Shear(1, &y, &z, nullptr, 10e3, 0, 2e6, 0, 0, -1, 0, nullptr, nullptr,
                                                   &rest, nullptr, 0);
  EXPECT_NEAR(T, 10e3, 1e-6);
  EXPECT_NEAR(rest, 2e6, 1e-6);
  // Eccentric force with M = 0: the moment about the bolt is still not carried.
  Calc_Bolt_Group_Eccentric_Shear(1, &y, &z, nullptr, 10e3, 0, 0, 0, 50, -1, 0, nullptr, nullptr, &rest, nullptr, 0);
  EXPECT_NEAR(std::fabs(rest), 10e3 * 50, 1e-6);
}

// The web pattern of the right beam: 3 × 3 bolts at p1 60, p2 65, e2 30, w1 100 give
// y = −50, −110, −170 and z = 30, 95, 160 (bolt 4 at (−110, 30)); under N_w 100 kN, V_w 80 kN and
// M_w 5 kNm about the web's middle (z_ref 95): V_y = 100, V_z = −80 kN, M = −5 kNm;
// M' = −5 + 0.110·(−80) = −13.80 kNm; I_p' = 3·2·60² + 3·2·65² = 46 950 mm² = 469.50 cm²;
// bolt 3 at (60, 65) from the centroid: T_y = 11.11 + 65·13.8·10⁶/46 950 = 30.22 kN,
// T_z = −8.89 − 60·13.8·10⁶/46 950 = −26.52 kN, T = 40.21 kN.
TEST(BoltGroupShear, WebPatternOfTheRightBeam) {
  double y[9], z[9];
  int n = 0;
  for (int j = 0; j < 3; ++j)
    for (int k = 0; k < 3; ++k) {
      y[n] = -(50 + 60 * j);
      z[n] = 30 + 65 * k;
      ++n;
    }
  EXPECT_EQ(y[3], -110);
  EXPECT_EQ(z[3], 30);
  double T_y = 0, T_z = 0;
  FILE* f = std::tmpfile();
  const double T = Calc_Bolt_Group_Eccentric_Shear(9, y, z, nullptr, 100e3, -80e3, -5e6, 0, 95, 2, 0, &T_y, &T_z,
                                                   nullptr, f, 2);
  EXPECT_NEAR(T, 40206, 5);
  EXPECT_NEAR(T_y, 30216, 5);
  EXPECT_NEAR(T_z, -26525, 5);
  std::string out;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
  std::fclose(f);
  EXPECT_NE(out.find("= 469.50 cm"), std::string::npos) << out;
  EXPECT_NE(out.find("= -13.80 kNm"), std::string::npos) << out;
  EXPECT_NE(out.find("= 40.21 kN"), std::string::npos) << out;
}

}  // namespace

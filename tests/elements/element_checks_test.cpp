#include "elements/element_checks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ElementChecks, UtilisationAndVerdict) {
  struct Case { double E_d, R_d; int result; double U; };
  const Case cases[] = {
      {50000, 100000, Check_Fulfilled, 0.5},
      {-50000, 100000, Check_Fulfilled, 0.5},    // the sign of the force does not matter
      {100050, 100000, Check_Fulfilled, 1.0},    // within 1.001 counts as fulfilled
      {100200, 100000, Check_Failed, 1.002},
      {1000, 0.0, Check_Failed, 999.999},        // a force without a resistance fails
      {1000, 0.0005, Check_Failed, 999.999},
      {1000, -5.0, Check_Failed, 999.999},
      {1000, NAN, Check_Failed, 999.999},
      {0.0, 0.0, Check_Not_Performed, 0.0},
      {0.0, 100000, Check_Fulfilled, 0.0},
  };
  for (const Case& c : cases) {
    double U = -1;
    EXPECT_EQ(Calc_Check_Utilisation(c.E_d, c.R_d, &U), c.result) << c.E_d << " " << c.R_d;
    EXPECT_NEAR(U, c.U, 1e-12) << c.E_d << " " << c.R_d;
  }
  EXPECT_EQ(Calc_Check_Utilisation(1, 0, nullptr), Check_Failed);
}

}  // namespace

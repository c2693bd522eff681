#include "elements/element_checks.h"
#include "foundation/utilisation_verdicts.h"

#include <cmath>

int Calc_Check_Utilisation(double E_d, double R_d, double* U) {
  const double force = std::fabs(E_d);
  double u = 0.0;
  int result = Check_Fulfilled;
  if (!(R_d >= 0.001)) {
    // No resistance: a force that must be carried fails the check, never passes it.
    if (force > 0.001) {
      u = 999.999;
      result = Check_Failed;
    } else {
      result = Check_Not_Performed;
    }
  } else {
    u = force / R_d;
    u = Tolerated_Utilisation(u);
    if (u > 1.0) result = Check_Failed;
  }
  if (U) *U = u;
  return result;
}

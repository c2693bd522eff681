// Utilisations of the local checks (web buckling, tension and intermediate plates): a ratio
// just above 1 (within the tolerance every check shares) counts as exactly 1; a resistance of
// 0.001 or less against a force means the check cannot be made (−1), never a pass.
#pragma once

#include <cmath>

#include "foundation/utilisation_verdicts.h"

inline double Clip_Utilisation(double u) { return Tolerated_Utilisation(u); }

// E/R, clipped; −1 when R ≤ 0.001 while E exceeds 0.001; 0 when neither acts.
inline double Local_Check_Ratio(double E, double R) {
  E = std::fabs(E);
  if (R <= 0.001) return E > 0.001 ? -1.0 : 0.0;
  return Clip_Utilisation(E / R);
}

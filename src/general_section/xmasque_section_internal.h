// Shared by the files of the general section's element store.
#pragma once

#include <cmath>

#include "general_section/xmasque_section.h"

namespace xmasque {

// Every number of a law's parameter block is finite.
inline bool Finite_Params(const Xmasque_Law_Params* p) {
  const double* v = &p->betaD;
  for (int i = 0; i < 14; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

}  // namespace xmasque

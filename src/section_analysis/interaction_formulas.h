// Interaction formulas of the plastic cross-section resistance under N, V and M (DIN 18800
// Teil 1 El. 757, EN 1993-1-1 6.2.1(6)) for five section kinds: doubly symmetric I-profiles,
// singly and doubly symmetric idealised sections bent about y, doubly symmetric sections bent
// about z, and circular rings. Units kN and m.
#pragma once

#include "section_analysis/section_check_records.h"

// Values of a kind (see the printout titles), then σ_R,d (kN/m²) and W_el (cm³).
struct Interaction_Values {
  double v[6];
};

inline constexpr int INTERACTION_APPLIED = 0;
inline constexpr int INTERACTION_NORMAL_FORCE = 1;
inline constexpr int INTERACTION_SHEAR = 2;
inline constexpr int INTERACTION_COMPRESSION = 3;
inline constexpr int INTERACTION_MOMENT = 4;
inline constexpr int INTERACTION_UNKNOWN_KIND = -1;

// N (kN, tension positive), M (kNm), V (kN). Out: M_gr (signed like M), the fail flag (1 when
// |M| > M_gr or U ≥ 1, and for a limit moment that is not positive), U, the ratio pair of a
// failure (may be null).
int Calc_Interaction_Limit_Moment(const Check_Code_Rec* code, double N, double M, double V, const Interaction_Values* values,
                                  int kind, double* M_gr, int* fail, double* U, double* pair);
double Copy_Sign(double a, double b);
// The printed title of a kind ("" for other kinds).
const char* Get_Interaction_Title(int kind);

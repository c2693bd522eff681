// Geometry and effective lengths of the equivalent T-stub in tension (EN 1993-1-8 6.2.4,
// Tables 6.4, 6.5 and 6.6): the distance m, the edge distance e_min, the lengths of one bolt
// row for circular (cp) and non-circular (nc) patterns, the sums of a group of rows and the
// spacing checks against the washer diameter.
#pragma once

#include <cstdint>
#include <cstdio>

#include "components/tstub_record.h"

// One bolt row. Suffixes of the lengths: i inner row, si inner row next to a stiffener or the
// tension flange, a outer (end) row, sa outer row next to it (end plate: the extension row).
// A length that stays 0 means that the pattern does not apply.
struct Tstub_Row_Rec {
  std::int32_t alone = 0;
  std::int32_t next_to = 0;
  std::int32_t inner = 0;
  std::int32_t stiffened_extension = 0;
  double m = 0, e = 0, e_1 = 0, m_2 = 0, p = 0, m_x = 0, b_p = 0, w_x = 0, w_2 = 0, b_st = 0, a_st = 0;
  double alpha = 0;
  double l_eff_nc_i = 0, l_eff_cp_i = 0, l_eff_nc_si = 0, l_eff_cp_si = 0;
  double l_eff_nc_a = 0, l_eff_cp_a = 0, l_eff_nc_sa = 0, l_eff_cp_sa = 0;
};

// m = 0.5·(b_f − t_w) − (w_s + e), or m_given (≥ 0.001), or m_1 for the extension.
double Calc_Tstub_Distance_m(int part, double b_f, double t_w, double w_s, double e, double m_1, double m_given,
                             FILE* list, int detail);
// e_min = e, less half the width difference when the clamped plate b_2 is narrower than b_1;
// e_1 for the extension.
double Calc_Tstub_Edge_Distance_emin(int part, double b_1, double b_2, double e, double e_1, FILE* list, int detail);

void Calc_Tstub_Row_Lengths_Column_Flange(Tstub_Row_Rec* row, FILE* list, int detail);
void Calc_Tstub_Row_Lengths_End_Plate(Tstub_Row_Rec* row, FILE* list, int detail);
// End plates with four bolts per row after the method of the record (Tstub_Method_Kind).
void Calc_Tstub_Row_Lengths_Four_Bolts(Tstub_Row_Rec* row, int method, FILE* list, int detail);

// 1 when the T-stub is invalid, 0 when valid; normalises the bolts per row and the row flags
// of the part. d_p is the washer diameter of the bolts.
int Check_Tstub_Spacing(Tstub_Tension_Rec* rec, int part, double d_p, FILE* list, int popup);

// Writes Σl_eff,1 and Σl_eff,2 into l_eff_1 and l_eff_2 (−1 when the spacing fails); nothing
// with given lengths. separate: a single row returns cp and nc unmixed and prints nothing.
void Calc_Tstub_Effective_Lengths(Tstub_Tension_Rec* rec, int part, double d_p, FILE* list, int detail, int separate);

// The printed lines the stiffness coefficients share: one coefficient k_i with its formula and
// the values it was formed from, and the error line of a coefficient that cannot be formed.
#pragma once

#include <cstdio>

#include "elements/material_record.h"

namespace Stiffness_Lines {

inline constexpr double Eps = 0.001;
inline constexpr double Default_E = 210000.0;
// The nominal diameter of an M16 bolt, the reference of k11 and k12 (EN 1993-1-8 Table 6.11).
inline constexpr double d_M16 = 16.0;

bool Finite(double k);
double Modulus(const Material_Rec& m);
// The heading at detail ≥ 2, then k_<name> = formula = value and the tail; a rigid coefficient
// prints k_<name> = ∞ with its remark. number names the component in the heading.
void K_Line(FILE* list, int detail, int number, const char* name, const char* formula, double value,
            const char* tail = "");
void K_Line(FILE* list, int detail, int number, const char* formula, double value, const char* tail = "");
// The error line of coefficient k_<number>, led by the value that prevented it; -1.
double Error(FILE* list, int number, const char* what);
// k12 of one ply, 24·n_b·k_b·k_t·d·f_u/E, with k_b = min(0.25·e_b/d + 0.5, 0.25·p_b/d + 0.375,
// 1.25) (p_b = 0: one row, the pitch term left out) and k_t = min(1.5·t_j/d_M16, 2.5), which it
// leaves in *k_b and *k_t.
double Bearing_Coefficient(double n_b, double e_b, double p_b, double t_j, double d, double f_u, double E, double* k_b,
                           double* k_t);
// The formula part of the k12 line.
const char* Bearing_Formula();

}  // namespace Stiffness_Lines

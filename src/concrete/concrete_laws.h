// Stress-strain laws and design values of the concretes and reinforcing steels of a material
// set. Each law is a function of the standard code (concrete/concrete_grades.h; a negative
// code counts as EN 1992-1-1), the grade index, f_ck and the density, so that table grades and
// free definitions follow the same rules.
//
// Units: stresses and moduli in N/mm², densities in kg/m³, strains in ‰ (compression
// negative). A concrete below ρ 2001 is lightweight for these laws.
#pragma once

#include "concrete/concrete_material_set.h"

// η_1 = 0.4 + 0.6·ρ/2200 for lightweight concrete, else 1.
double Get_Lightweight_Strength_Factor(double rho);
// η_E = (ρ/2200)² for lightweight concrete, else 1.
double Get_Lightweight_Modulus_Factor(double rho);

double Get_Concrete_Mean_Strength(int standard, double f_ck, double rho);
// f_ctm with η_1; `given` is the answer for grades the old standard has no value for.
double Get_Concrete_Tensile_Strength(int standard, int grade, double f_ck, double rho, double given);
double Get_Bond_Strength_Base(int standard, int grade, double f_ck, double rho, double given);
double Get_Parabola_Exponent(int standard, int grade, double f_ck);
// ε_c2; ε_c2u through the pointer (may be null). The same shape for the bilinear (ε_c3,
// ε_c3u) and the nonlinear law (ε_c1, ε_c1u).
double Get_Parabola_Strains(int standard, int grade, double f_ck, double rho, double* eps_c2u);
double Get_Bilinear_Strains(int standard, int grade, double f_ck, double rho, double* eps_c3u);
double Get_Nonlinear_Law_Strains(int standard, int grade, double f_ck, double rho, double* eps_c1u);
// E_cm; the tangent modulus through the pointer when given.
double Get_Concrete_Mean_Modulus(int standard, int grade, double f_ck, double rho, double* tangent);
double Get_Concrete_Tangent_Modulus(int standard, int grade, double f_ck, double rho);
// E_cm/E_c0.
double Get_Modulus_Ratio(int standard, double f_cm);
// The factor k of the nonlinear law, at least the standard's lower bound.
double Get_Nonlinear_Law_K(int standard, double f_c, double E, double eps_c1);

// Normalises the set and derives every entry's design values, the steel strain limits and
// x/d. With load_annex an EN 1992 set takes the active national annex's record first. 0, or
// 1 when a steel strain limit had to be cut back to ε_uk.
int Compute_Concrete_Set(Concrete_Material_Set_Rec* set, int load_annex);
// Switches the set to the values of its analysis law (law_kind) with the factors given,
// keeping the design values for Restore_Design_Values. Only the first switch keeps them: a
// second one before the restore works on the switched values but keeps the design values.
// 1 done, 0 when the keeping arrays cannot be had, another set's design values are kept
// (nothing changed) or the set is null.
int Apply_Analysis_Values(Concrete_Material_Set_Rec* set, double gamma_c, double gamma_s, int serviceability);
// Puts the kept design values back and computes the set again: 1, or 0 when nothing was kept
// for this set.
int Restore_Design_Values(Concrete_Material_Set_Rec* set);

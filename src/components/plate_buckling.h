// Plate buckling of EN 1993-1-5 for the webs and plates of a joint: the critical stresses for
// direct stress (Tables 4.1/4.2) and for shear (A.3, no longitudinal stiffeners), the
// reduction factors ρ (4.4(2)) and χ_w (Table 5.1), the shear-lag factor (Table 3.1) and the
// effective width of a panel with the blend between plate-like and column-like behaviour
// (4.5.4). A panel is a Plate_Rec: thickness t, width b (the loaded edge; the web depth h_w
// for shear), length l (the panel length a) and its material (current f_y, E, ν). Stresses
// in N/mm², compression positive. With a list and detail ≥ 1 each routine prints its
// derivation; without a list it is silent. Zero widths, thicknesses or E give 0, never a
// division by zero.
#pragma once

#include <cstdio>

#include "elements/plate_record.h"

// σ_E = π²·E·t²/(12·(1 − ν²)·b²) of the panel; 0 when b, t or E is missing.
double Calc_Plate_Reference_Stress(const Plate_Rec* panel);

// k_σ for the edge-stress ratio ψ: two_sided 1 Table 4.1; 0 an outstand of Table 4.2, whose
// two rows differ by which edge stress is the larger (b_larger 1: σ_b > σ_a).
double Calc_Plate_Buckling_Coefficient(int two_sided, int b_larger, double psi);

// σ_cr,p = k_σ·σ_E; ψ = the smaller over the larger of σ_a, σ_b into *psi (when given).
double Calc_Plate_Buckling_Stress(const Plate_Rec* panel, int two_sided, double* psi, double sigma_a,
                                  double sigma_b, FILE* list, int detail);

// ρ of EN 1993-1-5 4.4(2) for an internal element (internal 1) or an outstand.
double Calc_Plate_Buckling_Reduction_Rho(int internal, FILE* list, int detail, double lambda_p, double psi);

// τ_cr = k_τ·σ_E with a/h_w = panel l / panel b.
double Calc_Shear_Buckling_Stress(const Plate_Rec* panel, FILE* list, int detail);

// η of the national annex (1.0 when the annex holds none).
double Get_Shear_Buckling_Eta();

// χ_w of EN 1993-1-5 Table 5.1 for λ_w with a rigid or a non-rigid end post.
double Calc_Shear_Buckling_Reduction_Chi_w(int rigid_end_post, FILE* list, int detail, double lambda_w);

// χ_w from λ_w = 0.76·√(f_yw/τ_cr); 0 when value < 0.001 (nothing to verify) or τ_cr is 0.
double Calc_Shear_Buckling_Factor(const Plate_Rec* panel, int rigid_end_post, FILE* list, double value,
                                  int detail);

// Shear-lag case of Table 3.1.
inline constexpr int Shear_Lag_End_Support = 0;
inline constexpr int Shear_Lag_Sagging = 1;
inline constexpr int Shear_Lag_Hogging = 2;

// β of EN 1993-1-5 Table 3.1 for κ = α0·b0/L_e (α0 below 0.001 counts as 1); κ into *kappa
// when given; 0 when t, L_e or b0 is missing or the case is unknown.
double Calc_Shear_Lag_Factor(int lag_case, double* kappa, double alpha_0, double b_0, double t, double L_e);

// b_c,eff of the panel under the edge stresses σ_1, σ_2 (b for a tension plate), times β_ult
// when L_e > 0.001; b_e1 (b_c,eff for an outstand, b for a tension plate) and b_t,eff into the
// out arguments when given. sigma_com_ed is the largest compressive stress of the panel:
// below 0.001 nothing is reduced.
double Calc_Plate_Effective_Width(const Plate_Rec* panel, int lag_case, double L_e, int two_sided, double sigma_1,
                                  double sigma_2, int column_like, double sigma_com_ed, double* b_e1,
                                  double* b_t_eff, FILE* list, int detail);

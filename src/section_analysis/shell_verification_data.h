// Verification data of a structural element (kind: standard and element) in a small record
// with its buffer of doubles and option ints, the check code it stands for, and the elastic
// stresses and utilisations of shell elements (membrane forces, plate moments, transverse
// shear) against the design stresses of a steel grade. Stresses MN/m².
#pragma once

#include "section_analysis/section_check_records.h"

struct Nchw_Data_Rec {
  int kind = 0;                     // 211 … 214 steel (EN 1993), 261, 262, 264 aluminium
  int n = 0;                        // doubles
  double* data = nullptr;           // owned: n doubles, c option ints, e descriptor ints
  int c = 0;
  int* options = nullptr;
  int* descriptor_ints = nullptr;
  const int* descriptor = nullptr;  // not owned; its third word is e
  int spare = 0;
};

// The descriptor of a kind, from the caller.
using Nchw_Descriptor_Function = const int* (*)(int kind);

// A host record holds the pointer to its verification data.
struct Nchw_Host_Rec {
  Nchw_Data_Rec* data = nullptr;
};

Nchw_Data_Rec* New_Nchw_Data_Rec(int kind, int n, int c, Nchw_Descriptor_Function descriptor);
void Free_Nchw_Data_Rec(Nchw_Data_Rec* record);
Nchw_Data_Rec* Get_Host_Nchw_Data(const Nchw_Host_Rec* host);
const int* Get_Host_Nchw_Data_Descriptor(const Nchw_Host_Rec* host);
int Get_Host_Nchw_Data_Kind(const Nchw_Host_Rec* host);
Check_Code_Rec Get_Nchw_Data_Check_Code(const Nchw_Data_Rec* record);
Check_Code_Rec Get_Host_Nchw_Data_Check_Code(const Nchw_Host_Rec* host);
Check_Code_Rec Get_Nchw_Data_Check_Code_Ex(const Nchw_Data_Rec* record);
Check_Code_Rec Get_Host_Nchw_Data_Check_Code_Ex(const Nchw_Host_Rec* host);

// Stress record of a shell point (26 values): σ_x, σ_y, τ_xy at the top face (0–2) and the
// bottom face (3–5); principal σ_1, σ_2 and direction (degrees) top (6–8) and bottom (9–11);
// transverse shear τ_xz, τ_yz (12, 13); equivalent stresses top, bottom, mid-plane (14–16);
// the largest equivalent stress and its point (17, 18: 0 top, 1 bottom, 2 mid-plane); largest
// σ (19, 20), smallest σ (21, 22), largest τ (23, 24), and the larger of max|σ| and max|τ| (25).
inline constexpr int Shell_Stress_Count = 26;

// Forces: n_x, n_y, n_xy, q_x, q_y (kN/m), m_x, m_y, m_xy (kNm/m); t in cm.
int Calc_Shell_Face_Stresses(const double* forces, double t, double* out);

struct Nchw_Check_Rec {
  double thickness = 0;  // cm
  int selection = 0;
  int grade = 0;
  double gamma_M = 1.0;
};
int Calc_Nchw_Data_Stresses(const Nchw_Check_Rec* check, const double* forces, double* out);
// design: σ_Rd, τ_Rd; extremes: the stress record. Out: U_c, U_t, U_τ, U_v, U, max(U_c, U_t),
// the governing point.
int Calc_Nchw_Data_Utilisations(int selection, const double* design, const double* extremes, double* out);
int Check_Nchw_Data(const Nchw_Check_Rec* check, const double* forces, double* stresses, double* out);

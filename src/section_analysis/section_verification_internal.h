// Shared by the files of the cross-section check: the work record of one check, the list's
// symbols and the material values of a grade.
#pragma once

#include <cstdio>

#include "section_analysis/section_verification.h"

namespace section_check {

inline constexpr const char* Prefix = "   ";
// Symbols of the list font.
inline constexpr const char* Sym_Sigma = "\xCC";
inline constexpr const char* Sym_Tau = "\xD6";
inline constexpr const char* Sym_Gamma = "\xC0";
inline constexpr const char* Sym_Lambda = "\xC5";
inline constexpr const char* Sym_Beta = "\xBB";
inline constexpr const char* Sym_Alpha = "\xBA";
inline constexpr const char* Sym_Chi = "\xDA";
inline constexpr const char* Sym_Axis_In = "\xC1";
inline constexpr const char* Sym_Axis_Out = "\xD3";
inline constexpr const char* Sym_Class = "\xBE";
inline constexpr const char* Sym_Le = "\xF3";
inline constexpr const char* Sym_Res = "\x88";

double Material_Strength(int standard, int grade_word, double t_mm);
double Material_Moduli(int standard, int grade_word, double* G);

// One section check's forces and what its pieces share: the standard, the selection of checks
// (narrowed as methods fail or do not apply), the material and the status words built up.
struct Section_Check_Work {
  const Check_Code_Rec* code;
  int standard;
  bool alu;
  const Check_Symbol_Set* sym;
  double N, V_y, V_z, T_t, M_y, M_z, T_w, B;  // kN, kNm, kNm²
  const Section_Input_Rec* input;
  const Section_Name_Rec* name;
  const Section_Check_Options_Rec* options;
  std::FILE* list;
  Section_Check_Result_Rec* result;
  int option_word, spatial, grade, shape, axis_mode;
  bool turned, library, fire;
  double k_y, k_E, gM0;
  int sel, status, class_demand;
  double U, ct_max;
  double f_y, f_yd, E, G, fire_factor;
};

// Flexural buckling in and out of the plane; a section in tension needs none.
void Verify_Flexural_Buckling(Section_Check_Work* w, double gamma_M1, int built, double* U_b_out);

}  // namespace section_check

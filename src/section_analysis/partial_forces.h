// The partial internal forces method: the plastic resistance of sections of at most three
// plates (top flange, web, bottom flange), of tubes, round bars and flat bars. The internal
// forces are split into the plates' partial forces, each plate's yield strength is reduced for
// its shear, and N and M_y are compared with the limits of the reduced plates; a load-increase
// search gives the plastic utilisation U_pl = 1/λ. Units: cm, kN, kNcm, kN/cm².
#pragma once

#include <cstdio>

#include "section_analysis/section_check_records.h"

// Method kinds (bits 0–3 of the mode word).
inline constexpr int TSV_KIND_TUBE = 1;
inline constexpr int TSV_KIND_TWO_PLATES = 2;
inline constexpr int TSV_KIND_THREE_PLATES = 3;
inline constexpr int TSV_KIND_ROUND_BAR = 14;
inline constexpr int TSV_KIND_FLAT_BAR = 15;

// Plate block (cm): reference y, z; top flange centre y, z; web centre y, z; bottom flange
// centre y, z; b_o, t_o; h_s, t_s; b_u, t_u. Tubes: the web pair holds D and t; flat bars the
// two side lengths.
enum TSV_Plate_Index {
  TSV_REF_Y, TSV_REF_Z, TSV_TOP_Y, TSV_TOP_Z, TSV_WEB_Y, TSV_WEB_Z, TSV_BOTTOM_Y, TSV_BOTTOM_Z,
  TSV_B_TOP, TSV_T_TOP, TSV_H_WEB, TSV_T_WEB, TSV_B_BOTTOM, TSV_T_BOTTOM
};

struct TSV_Section_Rec {
  int option = 0;
  int kind = 0;
  double alpha = 0;           // principal-axis angle (rad)
  double y_s = 0, z_s = 0;    // centroid
  double y_M = 0, z_M = 0;    // shear centre
  double plate[TSV_Plate_Count] = {};
};

// Material pair: f_y, f_y,d (kN/cm²). Forces: N (kN), V_y, V_z (kN), T_t (kNcm), M_y, M_z
// (kNcm), T_ω (kNcm), B (kNcm²) about the centroid and the section's axes.
int Calc_TSV_Partial_Forces(const double* forces, const double* material, const TSV_Section_Rec* section,
                            TSV_Result_Rec* result, int* load_increase);
int Calc_TSV_With_Load_Increase(const double* forces, const double* material, const TSV_Section_Rec* section,
                                TSV_Result_Rec* result);
// The section record from the options record (mode word, plate block) and the current built
// section (principal angle, centroid, shear centre), then the run with the load increase.
int Calc_TSV_For_Check_Options(const double* forces, const double* material, const Section_Input_Rec* input,
                               const Section_Check_Options_Rec* options, const Section_Name_Rec* name,
                               TSV_Result_Rec* result);
// Prepares the options record for the method: 3 when it applies and the plastic shape factors
// are set, 2 otherwise.
int Calc_TSV_For_Section_Input(int option_word, const Section_Input_Rec* input, Section_Check_Options_Rec* options,
                               const Section_Name_Rec* name, int flags);
int Calc_TSV_For_Section_Input_Plain(int option_word, const Section_Input_Rec* input,
                                     Section_Check_Options_Rec* options, const Section_Name_Rec* name);
int Check_TSV_Applicable(const Section_Input_Rec* input, int spatial, const Section_Name_Rec* name, int variant);
int Check_TSV_Section_Kind(const Section_Input_Rec* input, int spatial, const Section_Name_Rec* name);
// The reason line of a failed run (the flags tell the stage reached), or null when it is done.
const char* Get_TSV_Failure_Text(const TSV_Result_Rec* result, int kind);
int Print_TSV_Result(std::FILE* stream, int word, const char* prefix, const TSV_Result_Rec* result);

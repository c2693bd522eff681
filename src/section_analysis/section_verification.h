// The section resistance verification of one steel or aluminium cross-section for eight
// internal forces (DIN 18800 Teil 1, EN 1993-1-1, EN 1999-1-1): elastic stresses, the plastic
// method the selection asks for, the elastic checks with El. 747, 749 and 750, the c/t check and
// flexural buckling. Forces N (kN, tension positive), V_y, V_z (kN), T_t (kNm), M_y, M_z (kNm),
// T_ω (kNm), B (kNm²); stresses MN/m².
#pragma once

#include <cstdio>

#include "section_analysis/section_check_records.h"

// imported, build_list: the two words passed on unchanged to the section build (the imported
// sections file and the builder's list), null for none.
int Verify_Section(const Check_Code_Rec* code, double N, double V_y, double V_z, double T_t, double M_y, double M_z,
                   double T_w, double B, const Section_Input_Rec* input, const Section_Name_Rec* name,
                   const Section_Check_Options_Rec* options, double gamma_M0, double* sigma_o, double* sigma_u,
                   double* tau_max, double* sigma_v_max, double* design_stress, double* M_gr, double* ct_internal,
                   double* ct_outstand, double* U, double gamma_M1, double* U_buckling, int option_word, int spatial,
                   std::FILE* imported, std::FILE* build_list, Section_Check_Result_Rec* result);

int Check_Cross_Section(const Check_Code_Rec* code, double N, double V_y, double V_z, double T_t, double M_y, double M_z,
                        double B, const Section_Input_Rec* input, const Section_Name_Rec* name,
                        const Section_Check_Options_Rec* options, double gamma_M, double* sigma_o, double* sigma_u,
                        double* tau_max, double* sigma_v_max, double* design_stress, double* M_gr, double* ct_internal,
                        double* ct_outstand, double* U, int option_word, int spatial, std::FILE* imported,
                        std::FILE* build_list);

int Check_Cross_Section_Warping(const Check_Code_Rec* code, double N, double V_y, double V_z, double T_t, double M_y,
                                double M_z, double T_w, double B, const Section_Input_Rec* input,
                                const Section_Name_Rec* name, const Section_Check_Options_Rec* options, double gamma_M,
                                double* sigma_o, double* sigma_u, double* tau_max, double* sigma_v_max,
                                double* design_stress, double* M_gr, double* ct_internal, double* ct_outstand, double* U,
                                int option_word, int spatial, std::FILE* imported, std::FILE* build_list);

int Check_Cross_Section_For_Joint(const Check_Code_Rec* code, double N, double V_y, double V_z, double T_t, double M_y,
                                  double M_z, double T_w, double B, const Section_Input_Rec* input,
                                  const Section_Name_Rec* name, const Section_Check_Options_Rec* options,
                                  double gamma_M, double* sigma_o, double* sigma_u, double* tau_max,
                                  double* sigma_v_max, double* design_stress, double* M_gr, double* ct_internal,
                                  double* ct_outstand, double* U, int option_word, int spatial, std::FILE* imported,
                                  std::FILE* build_list, Section_Check_Result_Rec* result);

// EN 1993-1-1 Table 6.2: axis 0 y-y, 1 z-z; curve a0 = 0, a = 1, b = 2, c = 3, d = 4, none −1.
int Select_Buckling_Curve(int axis, int grade, int type, double h_b, double t_f, int rolled);
double Get_Buckling_Imperfection(int curve);
const char* Get_Buckling_Curve_Name(int curve);

// Corner stresses (MN/m²) of sections whose input kind is 2, 5 or 8; 1 when computed.
int Calc_Section_Corner_Stresses(double N, double M_y, double M_z, const Section_Input_Rec* input,
                                 const Section_Name_Rec* name, const Section_Check_Options_Rec* options, double* s1,
                                 double* s2, double* s3, double* s4, int spatial, std::FILE* imported,
                                 std::FILE* build_list);

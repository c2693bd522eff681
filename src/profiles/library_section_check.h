// The cross-section check of the current section of the section library (the section that
// the member check has built from a profile) for eight internal forces: elastic stresses at
// the extreme points, or the partial-internal-forces method under a plastic method; the c/t
// utilisations of the library, the eight results of the member check and the printout.
#pragma once

#include <cstdio>

#include "section_model/section_descriptors.h"

// Ten ints: the verification method, two check switches, six further ints and the value of
// the section library's second option word.
struct Profile_Check_Options_Rec {
  int method = 0;
  int switch_1 = 0;
  int switch_2 = 0;
  int further[6] = {1, 0, 0, 0, 0, 1};
  int option_word_2 = 1;
};

// The result word (Section_Check_Result_Bits of the member check) for forces in kN, kNm, kNm²;
// each result pointer may be null.
int Check_Section_By_Library(const Section_Descriptor_Rec* section, const Profile_Check_Options_Rec* options,
                             int verify, double gamma_M0, int tube, double N, double M_y, double M_z, double V_y,
                             double V_z, double T_t, double T_w, double B, double* U, double* U_sigma, double* U_ct,
                             double* sigma_max, double* sigma_min, double* tau, double* sigma_v, double* M_pl,
                             FILE* list, int detail);

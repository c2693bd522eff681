// Cross-section class of a double-T member under N and M_y (EN 1993-1-1 Table 5.2): the web
// as an internal part in bending and compression, the compression flange as an outstand in
// compression. N is positive in compression, M_y positive with the upper flange in tension;
// N, N·mm, mm, N/mm².
#pragma once

#include <cstdio>

#include "profiles/steel_profile.h"

// Parts of a double-T section in the part-class array: upper flange, web, lower flange.
inline constexpr int Section_Part_Upper_Flange = 0;
inline constexpr int Section_Part_Web = 1;
inline constexpr int Section_Part_Lower_Flange = 2;

// The class 1–4 of a double-T section of yield strength f_y; 0 when the section is no
// double-T or its dimensions or f_y are missing. Parts in tension count as class 1; with
// part_classes (3 entries) the class of each part, with compression_flange_class the class of
// the flange in compression (of the worse one when both are), with alpha the compressed share
// of the web depth in the plastic distribution.
int Classify_Double_T_Section(const Steel_Profile_Rec* profile, double f_y, double N, double M_y,
                              int* part_classes, int* compression_flange_class, double* alpha);

// The class of the whole section (below 1 when no class results) for N, M_y with the yield
// strength of the profile's material; the part classes as above, out the compressed share α
// of the web. At detail ≥ 2 with a list it prints the class with the label suffix
// (" des Trägers"). M_z, γM0 and the further arguments do not enter a double-T class.
int Classify_Profile_Section(const Steel_Profile_Rec* profile, double N, double M_y, double M_z, double gamma_M0,
                             int mode_a, int mode_b, int* part_classes, int* compression_flange_class, double* out,
                             int flag, const void* extra, FILE* list, int detail, const char* label_suffix);

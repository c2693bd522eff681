// Cross-section classification of a steel or aluminium profile by the c/t of its plates
// (EN 1993-1-1 Table 5.2, EN 1999-1-1 Table 6.2) under N, M_y, M_z, with the elastic stress
// distribution over the plates; and the class of a double-T section with the plastic α of
// the web. N is positive in compression, M_y positive with the upper flange in tension;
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

// Linear-elastic stress distribution over the plates of the profile for N, M_y, M_z
// (compression positive; M_y positive puts the top in tension), as one α code and the largest
// compressive stress per plate group: 1 top flange (flanges, leg 2), 2 bottom flange, 3 web
// or single plate. Groups 1 and 2 may be null. With a list the note on the elastic α when a
// plate is not uniformly compressed. Always 0.
int Calc_Profile_Plate_Stresses(const Steel_Profile_Rec* profile, double* alpha_1, double* alpha_2, double N,
                                double M_y, double M_z, double* alpha_3, double* sigma_1, double* sigma_2,
                                double* sigma_3, FILE* list);

// The class of the cross-section (highest plate class; 0 when nothing is compressed, for an
// imported section and a trapezoid; −1 for the class Default or an unknown class) with the
// class of each plate group (0 for a group the class lacks) and, with ref_class > 0, the
// largest c/t utilisation against that class's limits. no_raise switches the raised class-3
// limit off; no_E makes ε independent of E (√(235/f_y)); the profile itself is not changed.
// With a list the block "Querschnittsklasse" with the suffix.
int Classify_Profile_Section(const Steel_Profile_Rec* profile, double N, double M_y, double M_z, double gamma_M0,
                             int no_raise, int no_E, int* class_1, int* class_2, int* class_3, int ref_class,
                             double* utilisation, FILE* list, int detail, const char* suffix);

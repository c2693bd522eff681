// The section builder: turns a section input (library profile, parametrised standard shape,
// values-only section or imported section) into the one current thin-walled section, centred,
// placed and calculated with its stress points and classification parts; a build whose input
// equals the last one is skipped. Lengths in cm.
#pragma once

#include <cstdio>

#include "section_model/section_stresses.h"

// The section checks read the same record: the descriptor kind is the steel grade or aluminium
// alloy id of the section, the reserved word the section kind of their interaction formulas.
struct Section_Input_Rec {
  int descriptor_kind = 0;  // carried from the descriptor (the grade id), not read here
  int library_row = 0;      // ≥ 1 library profile (65536: profile database)
  int section_type = 0;     // < 0 values only, 0 by name, 1–14 parametrised, 99 imported
  int reserved = 0;         // the checks' section kind; 0 from the descriptor conversion
};

// Character 0: '-' turns the section by 90°; 1–3 blanks; 4–39 the profile or shape name or the
// key of an imported section ("#Q" and six digits), blank or zero filled.
struct Section_Name_Rec {
  char text[40];
};

struct Section_Dimensions_Rec {
  float v[36];
};

// The section checks keep the dimension block inside their options record of single-precision
// values, from this element on: a values-only section's A, I, W_2, W_1 are elements 20 to 23.
inline constexpr int Section_Options_Dimensions_Offset = 20;
inline constexpr int Section_Dimensions_Count = 36;

// Bits of Section_Value_Source_Mask: which section values come from outside the line model.
inline constexpr int SECTION_SOURCE_TABLE_AREA = 0x2;        // library: area, centroid, axes
inline constexpr int SECTION_SOURCE_TABLE_IT = 0x4;          // library: I_T
inline constexpr int SECTION_SOURCE_TABLE_IW = 0x8;          // library: I_ω
inline constexpr int SECTION_SOURCE_TABLE_WPL = 0x10;        // library: plastic moduli
inline constexpr int SECTION_SOURCE_CLOSED_AREA = 0x2000;    // parametrised: closed forms
inline constexpr int SECTION_SOURCE_CLOSED_IT = 0x4000;
inline constexpr int SECTION_SOURCE_CLOSED_IW = 0x8000;
inline constexpr int SECTION_SOURCE_CLOSED_WPL = 0x10000;
inline constexpr int SECTION_SOURCE_DEFAULT = 30;
inline constexpr int SECTION_SOURCE_PROFILE_CHECKS = 0x1E01E;
extern int Section_Value_Source_Mask;

// Builder results beside 0 and the calculation's status.
inline constexpr int SECTION_BUILD_NONE = 1;
inline constexpr int SECTION_BUILD_IMPORT_FAILED = 99;

// placement: dy, dz (cm), θ (radians), or null. imported: the imported-sections file (type 99);
// list: receives "Profil nicht bekannt." and the reader's messages, may be null.
int Build_DWQB_From_Input(const double* placement, const Section_Input_Rec* input, const Section_Name_Rec* name,
                          const Section_Dimensions_Rec* dims, int force_mode, std::FILE* imported, std::FILE* list);
// The same with the dimension block as values (36, or as many as the section type reads: at
// most 8), for callers whose block lies inside a larger record.
int Build_DWQB_From_Values(const double* placement, const Section_Input_Rec* input, const Section_Name_Rec* name,
                           const float* dims, int force_mode, std::FILE* imported, std::FILE* list);
int Build_DWQB_Section(const Section_Input_Rec* input, const Section_Name_Rec* name, const Section_Dimensions_Rec* dims,
                       int force_mode, std::FILE* imported, std::FILE* list);
// Copies the dimensions of a parametrised type into the key values and names the section
// (name: 36 characters); returns the number of values copied.
int Make_Parametric_Section_Key(int type, float* values, const float* dims, char* name);
// Shape of a key name by its first letters (1–13 as the standard shapes), 0 for none.
int Get_Section_Name_Shape(const char* name, int* uses_root_radius);

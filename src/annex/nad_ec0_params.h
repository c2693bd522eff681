// The EN 1990 part of a national-annex parameter set: partial factors for actions and
// combination factors for buildings and bridges (road, foot and railway bridges).
#pragma once

#include <cstdio>

struct NAD_Factor_Pair {
  double sup;
  double inf;
};

struct NAD_Building_Psi {
  double psi0, psi1, psi2;
  double psi2E;  // psi2 of the seismic situation
};

struct NAD_Bridge_Psi {
  double psi0, psi1, psi2;  // a negative psi1 of a railway row marks the factor a
};

inline constexpr int NAD_Building_Actions = 7;
inline constexpr int NAD_Building_Psi_Rows = 12;
inline constexpr int NAD_Bridge_Actions = 15;
inline constexpr int NAD_Road_Bridge_Rows = 14;
inline constexpr int NAD_Footbridge_Rows = 7;
inline constexpr int NAD_Railway_Bridge_Rows = 31;
inline constexpr int NAD_EC0_Version = 5;

struct NAD_EC0_Params_Rec {
  int version;  // as read; 0 in the defaults; 5 is written
  NAD_Factor_Pair building_persistent[NAD_Building_Actions];
  NAD_Factor_Pair building_accidental[NAD_Building_Actions];
  NAD_Factor_Pair building_seismic[NAD_Building_Actions];
  NAD_Factor_Pair building_sls_fatigue[NAD_Building_Actions];
  NAD_Building_Psi building_psi[NAD_Building_Psi_Rows];
  NAD_Factor_Pair bridge_persistent[NAD_Bridge_Actions];
  NAD_Factor_Pair bridge_accidental[NAD_Bridge_Actions];
  NAD_Factor_Pair bridge_seismic[NAD_Bridge_Actions];
  NAD_Factor_Pair bridge_sls_fatigue[NAD_Bridge_Actions];
  NAD_Bridge_Psi road_bridge_psi[NAD_Road_Bridge_Rows];
  NAD_Bridge_Psi footbridge_psi[NAD_Footbridge_Rows];
  NAD_Bridge_Psi railway_bridge_psi[NAD_Railway_Bridge_Rows];
  double railway_alpha[3];  // factor a with 1, 2, 3 and more tracks loaded
};

void Init_NAD_EC0_Params(NAD_EC0_Params_Rec* rec);
void Write_NAD_EC0_Params(FILE* file, const NAD_EC0_Params_Rec* rec);
// new_format 1: the "#EC0" body of an annex file; 0: an old definition-file block. 0 read,
// 1 failed: a number that is not finite, a newer version, or a section cut short of what its
// version carries (the values before the gap stay read).
int Read_NAD_EC0_Params(FILE* file, NAD_EC0_Params_Rec* rec, int new_format);
// Unlike the element records, the annex comparisons answer 1 when the records differ: here
// when any factor differs by more than 0.0001 or only one record is given; 0 when equal.
[[nodiscard]] int Compare_NAD_EC0_Params(const NAD_EC0_Params_Rec* a, const NAD_EC0_Params_Rec* b);
// Copies all factors; the version of dst stays.
void Copy_NAD_EC0_Params(NAD_EC0_Params_Rec* dst, const NAD_EC0_Params_Rec* src);

// Labels of the rows, as the printout shows them (code page 850).
const char* NAD_EC0_Building_Action_Label(int i);
const char* NAD_EC0_Building_Psi_Label(int i);
const char* NAD_EC0_Building_Psi_Category(int i);  // "" for rows without a category
const char* NAD_EC0_Bridge_Action_Label(int i);
const char* NAD_EC0_Road_Bridge_Label(int i);
const char* NAD_EC0_Footbridge_Label(int i);
const char* NAD_EC0_Railway_Bridge_Label(int i);

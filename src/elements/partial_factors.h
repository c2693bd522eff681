// The partial safety factors γM with which the resistances of a joint are divided: either
// "genormt" (refreshed from the active national annex) or typed in by the user.
#pragma once

#include <cstdio>

struct Partial_Factor_Rec {
  int genormt;          // 1 = the factors follow the national annex, 0 = user values
  double gamma_M0;      // cross-sections
  double gamma_M1;      // members, instability
  double gamma_M2;      // bolts, welds, plates in bearing
  double gamma_M3;      // slip resistance, category C
  double gamma_M4;      // bearing of injection bolts
  double gamma_M5;      // hollow-section lattice joints
  double gamma_M6_ser;  // pins at serviceability
  double gamma_M7;      // preload of high-strength bolts
  double gamma_M3_ser;  // slip resistance at serviceability, category B
  double gamma_M_ser;   // serviceability in general
  double gamma_M_fi;    // fire
  int source;           // 0 = the EC 3 annex set, 2 = the EC 9 set, other = none (memory only)
};

// Version of the partial-factor block in the project file.
inline constexpr int Partial_Factor_Rec_Version = 2;

int Init_Partial_Factor_Rec(Partial_Factor_Rec* rec);
// Fills nine factors γM0 … γM3,ser (record order) from the annex set of the source; returns
// the set used or null.
const void* Get_NA_Partial_Factors(int source, double* out);
void Update_Partial_Factor_Rec_From_NA(Partial_Factor_Rec* rec);
double Get_NA_Gamma_M_Ser();
double Get_NA_Gamma_M_Fi();
void Copy_Partial_Factor_Rec(const Partial_Factor_Rec* src, Partial_Factor_Rec* dst);
int Compare_Partial_Factor_Rec(const Partial_Factor_Rec* a, const Partial_Factor_Rec* b);
int Write_Partial_Factor_Rec(FILE* file, const Partial_Factor_Rec* rec);
int Read_Partial_Factor_Rec(FILE* file, Partial_Factor_Rec* rec);
void Print_Partial_Factor_Rec(const Partial_Factor_Rec* rec, FILE* list, int mask);

// A partial factor that can divide: above zero.
int Is_Valid_Partial_Factor(double gamma);
// A factor of 0 or less is refused: a list line ending in the not-ok mark and, with the flag,
// a message box; answers 1 then, 0 for a usable factor. The list name carries list markup
// ("└╬\\M2╬r"), the box name none ("gM2").
int Check_Partial_Factor(double gamma, const char* list_name, const char* box_name, FILE* list,
                         int popup);
// Every factor of a set, reported as above; 1 when any is 0 or less. The owner of the set
// (joint data check, single-component checks) calls it before the set is divided by.
int Check_Partial_Factor_Rec(const Partial_Factor_Rec* rec, FILE* list, int popup);
// 1 when the active EC 3 annex set exists and is not the recommended one (German rules apply).
int Is_NA_DE_Active();

// The partial safety factors γM with which the resistances of a joint are divided: either
// "genormt" (refreshed from the active national annex) or typed in by the user.
#pragma once

#include "foundation/record_fields.h"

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

// The nine factors of an annex set in their order (Get_NA_Partial_Factors fills an array of
// nine doubles in it) and their members of the record.
enum NA_Factor_Index {
  NA_Gamma_M0, NA_Gamma_M1, NA_Gamma_M2, NA_Gamma_M3, NA_Gamma_M4,
  NA_Gamma_M5, NA_Gamma_M6_Ser, NA_Gamma_M7, NA_Gamma_M3_Ser, NA_Factor_Count
};
inline constexpr double Partial_Factor_Rec::*NA_Factor_Members[NA_Factor_Count] = {
    &Partial_Factor_Rec::gamma_M0,     &Partial_Factor_Rec::gamma_M1, &Partial_Factor_Rec::gamma_M2,
    &Partial_Factor_Rec::gamma_M3,     &Partial_Factor_Rec::gamma_M4, &Partial_Factor_Rec::gamma_M5,
    &Partial_Factor_Rec::gamma_M6_ser, &Partial_Factor_Rec::gamma_M7, &Partial_Factor_Rec::gamma_M3_ser,
};

// The stored fields of the block in file order: genormt on its own line, then the eleven
// factors on one line. source lives in memory only.
inline constexpr Record_Field<Partial_Factor_Rec> Partial_Factor_Rec_Fields[] = {
    Field(&Partial_Factor_Rec::genormt, 0, true),
    Field(&Partial_Factor_Rec::gamma_M0),     Field(&Partial_Factor_Rec::gamma_M1),
    Field(&Partial_Factor_Rec::gamma_M2),     Field(&Partial_Factor_Rec::gamma_M3),
    Field(&Partial_Factor_Rec::gamma_M4),     Field(&Partial_Factor_Rec::gamma_M5),
    Field(&Partial_Factor_Rec::gamma_M6_ser), Field(&Partial_Factor_Rec::gamma_M7),
    Field(&Partial_Factor_Rec::gamma_M3_ser), Field(&Partial_Factor_Rec::gamma_M_ser, 1),
    Field(&Partial_Factor_Rec::gamma_M_fi, 2, true),
};

// Mask bits of Print_Partial_Factor_Rec: the components whose factors a printout names, and
// the factors each bit selects.
inline constexpr int Factor_Mask_Bolts = 0x01;            // γM2
inline constexpr int Factor_Mask_Welds = 0x02;            // γM2
inline constexpr int Factor_Mask_Cross_Sections = 0x04;   // γM0
inline constexpr int Factor_Mask_Stability = 0x08;        // γM1
inline constexpr int Factor_Mask_Rivets = 0x10;           // γM0, γM2
inline constexpr int Factor_Mask_Injection_Bolts = 0x20;  // γM2, γM4
inline constexpr int Factor_Mask_Pins = 0x40;             // γM0, γM2, γM6,ser
inline constexpr int Factor_Mask_Slip_Category_B = 0x80;  // γM3,ser
inline constexpr int Factor_Mask_Slip_Category_C = 0x100; // γM0, γM3
inline constexpr int Factor_Mask_Preload = 0x200;         // γM7
inline constexpr int Factor_Mask_Serviceability = 0x400;  // γM,ser
inline constexpr int Factor_Mask_Fire = 0x800;            // γM,fi
inline constexpr int Factor_Mask_Hollow_Sections = 0x1000;  // γM5

// Init: all zero, 0. Copy: the destination cleared, then the whole source (source field
// included). Compare: 1 when equal (genormt and the eleven factors within 0.01; source is not
// compared), 0 when different or for a null argument. Write: 0, or 1 for a null pointer or a
// failed write. Read: 0, or 1 when a value is missing or the block is newer; the record is then
// left as it was, and a field an older block lacks keeps its value.
int Init_Partial_Factor_Rec(Partial_Factor_Rec* rec);
// Fills nine factors γM0 … γM3,ser (NA_Factor_Index order) from the annex set of the source;
// returns the set used or null.
const void* Get_NA_Partial_Factors(int source, double* out);
void Update_Partial_Factor_Rec_From_NA(Partial_Factor_Rec* rec);
double Get_NA_Gamma_M_Ser();
double Get_NA_Gamma_M_Fi();
void Copy_Partial_Factor_Rec(const Partial_Factor_Rec* src, Partial_Factor_Rec* dst);
[[nodiscard]] int Compare_Partial_Factor_Rec(const Partial_Factor_Rec* a, const Partial_Factor_Rec* b);
[[nodiscard]] int Write_Partial_Factor_Rec(FILE* file, const Partial_Factor_Rec* rec);
[[nodiscard]] int Read_Partial_Factor_Rec(FILE* file, Partial_Factor_Rec* rec);
// mask: Factor_Mask_* bits; 0 prints every factor but γM5.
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

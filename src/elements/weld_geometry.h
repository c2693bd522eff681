// One weld: kind, throat, lengths, opening angle, hole or slot size; its effective length,
// the two design strengths of the simplified and the directional method, and the detailing
// rules of its throat, plates and shape.
#pragma once

#include "elements/plate_record.h"

#include <cstdio>

// Weld_Kind
inline constexpr int Weld_Fillet = 0;  // "Kehlnaht"
inline constexpr int Weld_Slot = 1;    // "Schlitznaht"
inline constexpr int Weld_Butt = 2;    // "Stumpfnaht"
inline constexpr int Weld_Plug = 3;    // "Lochschweißung"

inline constexpr int Weld_Geometry_Rec_Version = 2;

struct Weld_Geometry_Rec {
  int kind;
  double a;      // throat thickness; plug weld: thickness of the plug
  double e;      // penetration depth of a fillet weld, 0 = none
  double l_w;    // weld length
  double theta;  // opening angle between the parts; below 0.1: parts in line
  double d;      // slot width, hole diameter
  double l;      // slot length, hole length
  int full_penetration;  // butt weld welded through
  int full_length;       // fillet weld over the full length, no end craters deducted
};

Weld_Geometry_Rec* Init_Weld_Geometry_Rec(Weld_Geometry_Rec* rec);
void Set_Weld_Geometry_Standard(Weld_Geometry_Rec* rec);
Weld_Geometry_Rec* Copy_Weld_Geometry_Rec(const Weld_Geometry_Rec* src, Weld_Geometry_Rec* dst);
int Compare_Weld_Geometry_Rec(const Weld_Geometry_Rec* x, const Weld_Geometry_Rec* y);
int Write_Weld_Geometry_Rec(FILE* stream, const Weld_Geometry_Rec* rec);
int Read_Weld_Geometry_Rec(FILE* stream, Weld_Geometry_Rec* rec);

double Calc_Weld_Effective_Length(const Weld_Geometry_Rec* rec, FILE* list);
// The governing tensile strength and β_w of the two plates a weld joins.
void Get_Weld_Governing_Strength(const Plate_Rec* plate1, const Plate_Rec* plate2, double* f_u, double* beta_w);
double Calc_Weld_Shear_Strength(const Plate_Rec* plate1, const Plate_Rec* plate2, double gamma_M2, FILE* list,
                                int detail);
double Calc_Weld_Strength_Directional(const Plate_Rec* plate1, const Plate_Rec* plate2, double gamma_M2, FILE* list,
                                      int detail);

int Check_Weld_Detailing(Weld_Geometry_Rec* weld, double t1, double t2, int mode, int hollow, FILE* list, int popup,
                         const char* label, int verbose);
int Check_Weld_Min_Length(int kind, int full_penetration, double a, double l_eff, FILE* list, const char* label,
                          int verbose);

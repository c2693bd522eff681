// One weld: kind, throat, lengths, opening angle, hole or slot size; its effective length,
// the two design strengths of the simplified and the directional method, and the detailing
// rules of its throat, plates and shape.
#pragma once

#include "elements/plate_record.h"
#include "foundation/record_fields.h"

#include <cstdio>

// Weld_Kind
inline constexpr int Weld_Fillet = 0;  // "Kehlnaht"
inline constexpr int Weld_Slot = 1;    // "Schlitznaht"
inline constexpr int Weld_Butt = 2;    // "Stumpfnaht"
inline constexpr int Weld_Plug = 3;    // "Lochschweißung"

inline constexpr int Weld_Geometry_Rec_Version = 2;

// A weld exists from a throat above this size on: the data check and every weld check take the
// same limit, so that no weld passes the one as present and the other as missing.
inline constexpr double Weld_Throat_Limit = 0.1;
inline bool Weld_Throat_Counts(double a) { return a > Weld_Throat_Limit; }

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

// The stored fields of the weld block in file order, with the spare int that the block keeps
// after full_penetration; write, read and compare walk this list.
inline constexpr Record_Field<Weld_Geometry_Rec> Weld_Geometry_Rec_Fields[] = {
    Field(&Weld_Geometry_Rec::kind),        Field(&Weld_Geometry_Rec::a),
    Field(&Weld_Geometry_Rec::d),           Field(&Weld_Geometry_Rec::l),
    Field(&Weld_Geometry_Rec::full_penetration), Spare_Int_Field<Weld_Geometry_Rec>(),
    Field(&Weld_Geometry_Rec::theta),       Field(&Weld_Geometry_Rec::l_w, 1),
    Field(&Weld_Geometry_Rec::full_length, 1), Field(&Weld_Geometry_Rec::e, 2, true),
};

// Init: zeroed, θ 90°; the record (null for null). Copy: the destination reset, then the whole
// source; the destination. Compare: 1 when equal (the ints equal, the lengths and the angle
// within 0.01), 0 when different or for a null argument. Write: 0, or 1 for a null pointer or
// a failed write. Read: 0, or 1 when a value is missing or the block is newer (the values
// before the gap are then already stored); a field an older block lacks becomes 0.
Weld_Geometry_Rec* Init_Weld_Geometry_Rec(Weld_Geometry_Rec* rec);
void Set_Weld_Geometry_Standard(Weld_Geometry_Rec* rec);
Weld_Geometry_Rec* Copy_Weld_Geometry_Rec(const Weld_Geometry_Rec* src, Weld_Geometry_Rec* dst);
[[nodiscard]] int Compare_Weld_Geometry_Rec(const Weld_Geometry_Rec* x, const Weld_Geometry_Rec* y);
[[nodiscard]] int Write_Weld_Geometry_Rec(FILE* stream, const Weld_Geometry_Rec* rec);
[[nodiscard]] int Read_Weld_Geometry_Rec(FILE* stream, Weld_Geometry_Rec* rec);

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

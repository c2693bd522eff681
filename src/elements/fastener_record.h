// The fastener of a bolted connection: bolt, rivet, injection bolt or pin, with its size and
// strength class from the built-in bolt tables or with the user's values, its hole, preload,
// washers, countersink and blind-hole options and, for rivets and pins, its material.
#pragma once

#include "elements/material_record.h"
#include "foundation/record_fields.h"

#include <cstdio>

// Fastener_Kind
inline constexpr int Fastener_Bolt = 0;
inline constexpr int Fastener_Rivet = 1;
inline constexpr int Fastener_Injection_Bolt = 2;
inline constexpr int Fastener_Pin = 3;

// Hole_Kind
inline constexpr int Hole_Normal = 0;
inline constexpr int Hole_Oversize = 1;
inline constexpr int Hole_Short_Slot_Perpendicular = 2;
inline constexpr int Hole_Short_Slot_Parallel = 3;
inline constexpr int Hole_Long_Slot_Perpendicular = 4;
inline constexpr int Hole_Long_Slot_Parallel = 5;

// Rows of the bolt size table.
inline constexpr int Bolt_Size_M5 = 0;
inline constexpr int Bolt_Size_M6 = 1;
inline constexpr int Bolt_Size_M8 = 2;
inline constexpr int Bolt_Size_M10 = 3;
inline constexpr int Bolt_Size_M12 = 4;   // the first size with an HV set
inline constexpr int Bolt_Size_M16 = 5;
inline constexpr int Bolt_Size_M20 = 6;
inline constexpr int Bolt_Size_M22 = 7;
inline constexpr int Bolt_Size_M24 = 8;
inline constexpr int Bolt_Size_M27 = 9;
inline constexpr int Bolt_Size_M30 = 10;
inline constexpr int Bolt_Size_M36 = 11;
inline constexpr int Bolt_Size_Count = 12;

// Rows of the bolt class table: the classes of EN 1993-1-8 Table 3.1, then the stainless
// steel classes 50, 70 and 80 of EN ISO 3506-1.
inline constexpr int Bolt_Class_4_6 = 0;
inline constexpr int Bolt_Class_4_8 = 1;
inline constexpr int Bolt_Class_5_6 = 2;
inline constexpr int Bolt_Class_5_8 = 3;
inline constexpr int Bolt_Class_6_8 = 4;
inline constexpr int Bolt_Class_8_8 = 5;
inline constexpr int Bolt_Class_10_9 = 6;
inline constexpr int Bolt_Class_Stainless_50 = 7;
inline constexpr int Bolt_Class_Stainless_70 = 8;
inline constexpr int Bolt_Class_Stainless_80 = 9;
inline constexpr int Bolt_Class_Count = 10;

// Mask bits of Print_Fastener_Rec; a mask of 0 also prints the kind label first.
inline constexpr int Fastener_Print_No_Width_Preload = 0x08;  // leave out the width across flats and preload
inline constexpr int Fastener_Print_Strengths_Only = 0x20;    // end after the strengths (and the closing lines)
inline constexpr int Fastener_Print_Elongation = 0x40;        // the elongation line of a bolt
inline constexpr int Fastener_Rec_Version = 6;

struct Fastener_Rec {
  int kind;
  int size;
  int strength_class;
  int hole_kind;
  double extra_clearance;  // oversize: Δd_groß; slotted: slot length beyond d + Δd
  int hv_set;
  int fit_bolt;
  int slip_resistant;
  int countersunk;
  int blind_hole;
  double t_ks;              // countersink depth of the head
  double t_ms;              // countersink depth of the nut side
  double countersink_d;
  double delta_e;           // blind-hole dimension Δe
  int material_index;       // rivet or pin material 0/1; 2 = the embedded material
  int replaceable;          // pins
  Material_Rec material;
  double d0;                // hole of a rivet or pin
  double pin_d;
  double f_b_resin;
  double F_pC_user;         // N; 0 = the full standard preload
  int user_strengths;
  double f_yb;
  double f_ub;
  double elongation;        // %
  int user_dimensions;
  double d;
  double delta_d;
  double A;
  double A_s;
  double s;                 // width across flats
  double e;                 // width across corners
  double t_p;               // washer thickness
  double d_p;               // washer diameter
  double t_k;               // head height
  double t_m;               // nut height
  int washers;              // 1 one side, 2 both sides
  int effective_class;
  int effective_size;
  int preloaded;
};

// The stored fields of the fastener block in file order (the material block follows them);
// write, read and compare walk this list. The derived fields (effective class and size,
// preloaded) are not stored: Check_Fastener_Rec sets them.
inline constexpr Record_Field<Fastener_Rec> Fastener_Rec_Fields[] = {
    Field(&Fastener_Rec::kind), Field(&Fastener_Rec::strength_class), Field(&Fastener_Rec::slip_resistant),
    Field(&Fastener_Rec::hole_kind), Field(&Fastener_Rec::t_ks), Field(&Fastener_Rec::hv_set),
    Field(&Fastener_Rec::fit_bolt), Field(&Fastener_Rec::size), Field(&Fastener_Rec::user_strengths),
    Field(&Fastener_Rec::user_dimensions), Field(&Fastener_Rec::f_yb), Field(&Fastener_Rec::f_ub),
    Field(&Fastener_Rec::d), Field(&Fastener_Rec::delta_d), Field(&Fastener_Rec::d0), Field(&Fastener_Rec::A),
    Field(&Fastener_Rec::A_s), Field(&Fastener_Rec::s), Field(&Fastener_Rec::e), Field(&Fastener_Rec::t_p),
    Field(&Fastener_Rec::d_p), Field(&Fastener_Rec::t_k), Field(&Fastener_Rec::t_m),
    Field(&Fastener_Rec::f_b_resin), Field(&Fastener_Rec::extra_clearance), Field(&Fastener_Rec::pin_d),
    Field(&Fastener_Rec::replaceable), Field(&Fastener_Rec::material_index),
    Field(&Fastener_Rec::countersunk, 2), Field(&Fastener_Rec::t_ms, 2), Field(&Fastener_Rec::countersink_d, 2),
    Field(&Fastener_Rec::elongation, 3), Field(&Fastener_Rec::F_pC_user, 4), Field(&Fastener_Rec::washers, 5),
    Field(&Fastener_Rec::blind_hole, 6), Field(&Fastener_Rec::delta_e, 6, true),
};

struct Bolt_Size_Row {
  double d, delta_d, A_s_cm2;
  double s, e, t_p, d_p, t_k, t_m;              // normal series
  double hv_s, hv_e, hv_t_p, hv_d_p, hv_t_k, hv_t_m;  // HV series (from M12)
};
struct Bolt_Class_Row {
  double label, f_yb, f_ub, elongation;
};
extern const Bolt_Size_Row Bolt_Size_Table[Bolt_Size_Count];
extern const Bolt_Class_Row Bolt_Class_Table[Bolt_Class_Count];
extern const double Slip_Factor_Table[4];
extern const double Slip_Hole_Factor_Table[6];

// The record family. Init: a zeroed fastener with the default material, 0. Standard: the
// standard bolt (M20, 10.9, HV set) with its derived values; the result of Check_Fastener_Rec.
// Copy: the whole record, derived fields included. Compare: 1 when equal (every stored field of
// Fastener_Rec_Fields, doubles within 0.01, and the materials), 0 when different or for a null
// argument. Write: the version line, the stored fields and the material block; 0, or 1 for a
// null pointer or a failed write. Read: 0, or 1 when a value is missing or the block is newer;
// the record is then left as it was.
int Init_Fastener_Rec(Fastener_Rec* rec);
int Set_Fastener_Standard(Fastener_Rec* rec);
void Copy_Fastener_Rec(const Fastener_Rec* src, Fastener_Rec* dst);
[[nodiscard]] int Compare_Fastener_Rec(const Fastener_Rec* a, const Fastener_Rec* b);
[[nodiscard]] int Write_Fastener_Rec(FILE* file, const Fastener_Rec* rec);
[[nodiscard]] int Read_Fastener_Rec(FILE* file, Fastener_Rec* rec);

const char* Get_Bolt_Class_Label(int strength_class);
const char* Get_Bolt_Size_Label(int size);
const char* Get_Rivet_Steel_Name(int index);
const char* Get_Pin_Material_Name(int index);
double Get_Bolt_Diameter(int size, double user_d, int fit_bolt);

// Table accessors; an index outside the table answers the user value.
double Get_Bolt_Class_Fyb(int strength_class, double user);
double Get_Bolt_Class_Fub(int strength_class, double user);
double Get_Rivet_Steel_Fyr(int index, double user);
double Get_Rivet_Steel_Fur(int index, double user);
double Get_Pin_Material_Fyp(int index, double user);
double Get_Pin_Material_Fup(int index, double user);
double Get_Bolt_Class_Elongation(int strength_class, double d, double length, double user);
double Get_Bolt_Size_Delta_D(int size, int fit_bolt, double user);
double Get_Bolt_Size_Area(int size, int fit_bolt, double user);
double Get_Bolt_Size_Stress_Area(int size, double user);
double Get_Bolt_Size_S(int size, int hv_set, double user);
double Get_Bolt_Size_E(int size, int hv_set, double user);
double Get_Bolt_Size_Tp(int size, int hv_set, double user);
double Get_Bolt_Size_Dp(int size, int hv_set, double user);
double Get_Bolt_Size_Tk(int size, int hv_set, double user);
double Get_Bolt_Size_Tm(int size, int hv_set, double user);

int Is_Stainless_Bolt_Class(int strength_class);

// ---- check, preload, distances, tension, printout ---------------------------------------------
int Check_Fastener_Rec(Fastener_Rec* rec, FILE* list, int popup);

double Calc_Bolt_Preload(double f_ub, double A_s, double gamma_M7, FILE* list, int detail);
double Calc_Bolt_Regular_Preload(double f_yb, double A_s, FILE* list, int detail);
double Calc_Bolt_Loosening_Preload(double f_yb, double A_s, FILE* list, int detail);

double Get_Fastener_Hole_Diameter(const Fastener_Rec* rec);
double Calc_Min_End_Distance(const Fastener_Rec* rec);
double Calc_Min_Edge_Distance(const Fastener_Rec* rec);
double Calc_Min_Spacing_P1(const Fastener_Rec* rec);
double Calc_Min_Spacing_P2(const Fastener_Rec* rec);
double Calc_Min_Distance_Normal_Hole(const Fastener_Rec* rec);
int Check_Bolt_Spacing(const Fastener_Rec* rec, double t, double e, double p, int direction, int weathering,
                       const char* label, FILE* list, int popup, int show, int maximum);

double Calc_Fastener_Tension_Resistance(const Fastener_Rec* rec, int fracture, double gamma_M2, double gamma_M7,
                                        FILE* list, int detail);
double Calc_Bolt_Elongation_Length(const Fastener_Rec* rec, double t_ges, FILE* list, int detail);

// shear_plane: negative none, 0 the shank, other the thread in the shear plane; mask:
// Fastener_Print_* bits.
void Print_Fastener_Rec(const Fastener_Rec* rec, int shear_plane, int mask, FILE* list, int detail);

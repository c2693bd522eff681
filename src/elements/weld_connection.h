// One welded connection of two plates (EN 1993-1-8 4.5): the weld, the number and side of the
// welds, the plates, an optional filler plate, the method, the design loads in one of three
// forms, the print switches, the partial factors in use and the results; its record family,
// the input check, the design strengths, the forces on the throat, the verification by the
// simplified and the directional method, and the printouts.
//
// Units as stored: lengths mm, forces N, moments N·m, forces per length N/m, stresses N/mm².
#pragma once

#include "elements/partial_factors.h"
#include "elements/plate_record.h"
#include "elements/weld_geometry.h"

#include <cstdio>

// Weld_Load_Kind: the form in which the design loads are given.
inline constexpr int Weld_Load_Forces = 0;         // internal forces in plate 2
inline constexpr int Weld_Load_Weld_Forces = 1;    // forces per length in the weld
inline constexpr int Weld_Load_Weld_Stresses = 2;  // stresses in the weld

// Option bits.
inline constexpr int Weld_Opt_No_Detailing = 0x04;  // no detailing rules, no minimum length
inline constexpr int Weld_Opt_Directional = 0x08;   // directional method (4.5.3.2); else simplified (4.5.3.3)
inline constexpr int Weld_Opt_No_Check = 0x10;      // only the summary is written
inline constexpr int Weld_Opt_Eccentricity = 0x20;  // a one-sided weld takes the moment of its eccentricity

// Result bits of state.
inline constexpr int Weld_State_Not_Verified = 0x1;  // input error or not verified
inline constexpr int Weld_State_Failed = 0x2;        // a check failed

inline constexpr int Weld_Connection_Rec_Version = 6;

struct Weld_Connection_Rec {
  Weld_Geometry_Rec geometry;
  int sides;  // 0 welds on both sides of plate 2; 1 one weld on the left, 2 on the right
  Plate_Rec plate_1;  // holds the slot or hole of slot and plug welds
  Plate_Rec plate_2;  // "Anschlussblech 2", in which the internal forces act
  int filler_plate;
  double t_p;
  int options;
  int load_kind;
  double N_Ed;    // N
  double M_p_Ed;  // N·m, about an axis parallel to the weld axis
  double M_s_Ed;  // N·m, about an axis perpendicular to the weld axis
  double V_p_Ed;  // N, parallel to the weld axis
  double V_s_Ed;  // N, perpendicular to the weld axis
  double F_sigma_s;  // N/m, perpendicular to the throat plane
  double F_tau_s;    // N/m, in the throat plane, perpendicular to the weld axis
  double F_tau_p;    // N/m, parallel to the weld axis
  double sigma_s;    // σ⊥, N/mm²
  double tau_s;      // τ⊥
  double tau_p;      // τ∥
  double F_w_Ed;     // resultant force per length, N/m
  double sigma_w_Ed; // resultant stress, N/mm²
  int print_material;
  int verify;  // 0: only the design strengths are computed and printed
  int print_summary;
  int skip_input_check;
  Partial_Factor_Rec* partial_factors;  // not owned; refreshed from the annex when genormt
  double l_eff;  // set by the input check
  int state;     // Weld_State_* bits
  double sigma_1_w_Ed;
  double sigma_2_w_Ed;
  double f1w_d;
  double f2w_d;
  double F_w_Ed_res;  // N/m
  double F_w_Rd;      // N/m
  double f_vw_d;
  double A_w;    // mm², plug weld
  double U_max;  // −1 after an input error, 1000 when the stresses cannot be computed
  // Not stored: 1 when the weld joins the plates of a lap joint, so that a fillet weld longer
  // than 150·a along the force carries less (long-joint factor β_Lw,1 of EN 1993-1-8 4.11).
  int lap_joint;
  double beta_Lw;  // result: the long-joint factor applied to the weld's resistance (1 = none)
};

void Init_Weld_Connection_Rec(Weld_Connection_Rec* rec);

// Long welds (EN 1993-1-8 4.11). β_Lw,1 = 1.2 − 0.2·L_j/(150·a) ≤ 1.0 of a lap joint's fillet
// weld over the length L_j along the force (never below 0); 1 when L_j ≤ 150·a.
double Calc_Long_Lap_Weld_Factor(double L_j, double a);
// β_Lw,2 = 1.1 − L_w/17 (L_w in m), between 0.6 and 1.0, of a fillet weld of a transverse
// stiffener longer than 1.7 m; 1 for L_w ≤ 1700 mm.
double Calc_Long_Stiffener_Weld_Factor(double L_w);
// Loads, geometry, plates, sides, options and the filler plate; neither switches, factors,
// l_eff nor results (the destination keeps them cleared).
void Copy_Weld_Connection_Rec(const Weld_Connection_Rec* src, Weld_Connection_Rec* dst);
// 0, or 1 for a null argument or a failed write.
[[nodiscard]] int Write_Weld_Connection_Rec(FILE* stream, const Weld_Connection_Rec* rec);
// 0, or 1 for a null argument, a refused version or a short read (the fields read before the
// gap are kept). Older blocks are upgraded, with their notices outside "-refresh" runs.
[[nodiscard]] int Read_Weld_Connection_Rec(FILE* stream, Weld_Connection_Rec* rec);

// 1 when the input does not allow a verification. Changes the record: sides of slot and plug
// welds, the penetration depth, the plug hole length, the opening angle and l_eff.
int Check_Weld_Connection_Input(Weld_Connection_Rec* rec, FILE* list, int popup, int verbose);
// f_vw,d of the connection into f_vw_d (also returned); its line when a list is given.
double Calc_Weld_Conn_Shear_Strength(Weld_Connection_Rec* rec, FILE* list);
// F_w,Rd = f_vw,d·a per length (N/m); 1 when F_w,Rd < −0.001.
int Calc_Weld_Conn_Resistance(Weld_Connection_Rec* rec, FILE* list, int detail);
// The results cleared, then F_w,Rd of a fillet or butt weld; slot and plug welds compute nothing.
int Calc_Weld_Conn_Resistance_Per_Length(Weld_Connection_Rec* rec, FILE* list, int detail);

// The forces per length on the throat from the internal forces of plate 2; 1 when l_eff is 0.
int Calc_Weld_Throat_Forces(Weld_Connection_Rec* rec, FILE* list, int detail);
// The resultant force per length F_w_Ed_res from whichever load form the record holds; 1 when
// it cannot be formed.
int Calc_Weld_Resultant_Force(Weld_Connection_Rec* rec, FILE* list, int detail);

// 1 when the input is invalid or the weld could not be verified (U_max = −1), else 0; the
// verdict is U_max ≤ 1 with bit Weld_State_Failed clear. index: the text behind the U.
int Verify_Weld_Connection(Weld_Connection_Rec* rec, FILE* list, int detail, int popup, const char* index);
int Verify_Weld_Throat(Weld_Connection_Rec* rec, FILE* list, int detail, const char* index);
int Verify_Butt_Weld(Weld_Connection_Rec* rec, FILE* list, int detail, const char* index);

// sides: 0 both sides, > 0 one side (1 the first, 2 the other), < 0 no side text.
// mode: 0 and 2 full with side text, 3 full without side text, other short.
void Print_Weld_Description(const Weld_Geometry_Rec* weld, int sides, int no_penetration, FILE* list, int mode);
// mode 1: only fillet welds; 2 and 3: only fillet and butt welds; other: every weld.
void Print_Weld_Type_Description(const Weld_Geometry_Rec* weld, int sides, int no_penetration, FILE* list, int mode);
void Print_Weld_Connection_Input(const Weld_Connection_Rec* rec, FILE* list, int detail);

// One bolted, riveted, pinned or injection-bolt lap joint (EN 1993-1-8 section 3): the
// fastener, the two plates (eye bars of a pin), packing plate, categories, distances, design
// forces of one fastener, the choice of checks, the partial factors in use and the results.
#pragma once

#include "elements/fastener_record.h"
#include "elements/partial_factors.h"
#include "elements/plate_record.h"

#include <cstdio>

// Shear categories (EN 1993-1-8 3.4.1) and tension categories (3.4.2); printed as the
// letter 64 + value.
inline constexpr int Shear_Category_None = 0;
inline constexpr int Shear_Category_A = 1;
inline constexpr int Shear_Category_B = 2;
inline constexpr int Shear_Category_C = 3;
inline constexpr int Tension_Category_None = 0;
inline constexpr int Tension_Category_D = 4;
inline constexpr int Tension_Category_E = 5;

// Option bits.
inline constexpr int Lap_Thread_In_Shear_Plane = 0x8;
inline constexpr int Lap_Single_Lap_One_Row = 0x10;      // bearing limited to 1.5·f_u·d·t
inline constexpr int Lap_Centric_Block = 0x40;           // symmetric group under centric load
inline constexpr int Lap_Plate_2_Unchecked = 0x800;      // "ohne Nachweis"
inline constexpr int Lap_Pin_No_Shear = 0x1000;
inline constexpr int Lap_Pin_No_Bearing = 0x2000;
inline constexpr int Lap_Pin_Moment_Given = 0x4000;
inline constexpr int Lap_Pin_Is_Bolt = 0x8000;           // a bolt through a separation layer
inline constexpr int Lap_Plate_1_Unchecked = 0x10000;

// Result flag bits.
inline constexpr int Lap_Failed = 0x1;
inline constexpr int Lap_Failed_Shear = 0x2;
inline constexpr int Lap_Failed_Tension = 0x4;
inline constexpr int Lap_Failed_Pin_Bending = 0x80;
inline constexpr int Lap_Failed_Bearing = 0x100;
inline constexpr int Lap_Failed_Geometry = 0x200;
inline constexpr int Lap_Failed_Punching = 0x400;

inline constexpr int Bolted_Connection_Rec_Version = 5;

struct Bolted_Connection_Rec {
  Fastener_Rec fastener;
  Plate_Rec plate_1;  // eye bar 1 of a pin
  Plate_Rec plate_2;  // eye bar 2; in double shear each of the two outer plates
  int filler_plate;
  double t_p;
  int shear_category;
  int tension_category;
  int options;
  double e1;
  double e1_2;
  double e2;
  double p1;
  double p2;
  int distances_unchecked;
  double A_net;         // category C: along the critical line through the holes
  int shear_planes;     // also the number of friction surfaces
  int slip_class;       // 0–3 = A–D
  double delta_t;       // gap between the eye bars
  int eye_bar_geometry; // 0 none, 1 "Möglichkeit A", 2 "Möglichkeit B"
  int check_punching;
  int check_shear;
  int check_bearing;
  int check_slip;
  int check_net_section;
  int check_tension;
  int block_tearing;
  double A_nt;
  double A_nv;
  int angle;            // plate 1 is an angle connected by one leg
  int bolts_per_row;
  double A_net_L;
  double L_j;
  double slot_bearing_share;  // per cent; memory only
  double F_v_Ed;        // pin joints: F_Ed
  double F_v_Ed_ser;
  double sum_F_v_Ed;
  double F_t_Ed;
  double F_t_Ed_ser;
  double V_eff_Ed;
  double N_Ed;
  double M_Ed;          // pin bending, N·m
  double M_Ed_ser;
  int print_material;
  int forces_given;
  int checks_wanted;
  const Partial_Factor_Rec* factors;  // not owned
  int fracture;
  int result_flags;
  // Results, in the record's order.
  double F_v_Rd;
  double F_b_Rd_1;
  double F_b_Rd_ser_1;
  double F_b_Rd_2;
  double F_b_Rd_ser_2;
  double F_t_Rd;
  double B_p_Rd;
  double U_shear_tension;
  double F_p_C;
  double F_s_Rd;
  double F_s_Rd_ser;
  double N_net_Rd;
  double V_eff_Rd;
  double N_u_Rd;
  double F_b_Rd_resin;
  double M_Rd;          // N·m
  double M_Rd_ser;      // N·m
  double U_shear_bending;
  double sigma_h_Ed_1;
  double f_h_Rd_1;
  double sigma_h_Ed_2;
  double f_h_Rd_2;
  double U_max;         // −1 = not determinable
};

int Init_Bolted_Connection_Rec(Bolted_Connection_Rec* rec);
// 0 when the input can be verified, 1 when not; may correct the record.
int Check_Bolted_Connection_Input(Bolted_Connection_Rec* rec, FILE* list, int popup);
void Copy_Bolted_Connection_Rec(const Bolted_Connection_Rec* src, Bolted_Connection_Rec* dst);
int Write_Bolted_Connection_Rec(FILE* file, const Bolted_Connection_Rec* rec);
// show_notices: announce the halving of t2 when an old block is read (not in "-refresh").
int Read_Bolted_Connection_Rec(FILE* file, Bolted_Connection_Rec* rec, int show_notices);

// The effect of linking a record to the partial factors and print flags of its owner (the
// stand-alone lap-joint check): factors, print-material and forces-given flags, checks
// wanted 1, fracture 0.
void Link_Bolted_Connection_To_Owner(Bolted_Connection_Rec* rec, const Partial_Factor_Rec* factors,
                                     int print_material, int forces_given);

// The letter of a category: 'A' … 'E', ' ' for none.
char Get_Lap_Category_Letter(int category);
// "Schraube", "Niet", "Injektionsschraube", "Bolzen".
const char* Get_Fastener_Kind_Name(int kind);

// The partial factor of the record's set that a resistance divides by; 0 when the record has
// no set or the factor is 0 or less (the resistance is then not determinable).
double Get_Lap_Partial_Factor(const Bolted_Connection_Rec* rec, double Partial_Factor_Rec::*factor);

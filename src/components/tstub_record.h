// The equivalent T-stub in tension of EN 1993-1-8 6.2.4: flange plate, backing plate,
// tension stiffener, bolts, the geometry of one bolt row or a group of rows, the method
// options, the design forces per row and the results. Lengths mm, forces N.
#pragma once

#include <cstdint>
#include <cstdio>

#include "elements/fastener_record.h"
#include "elements/partial_factors.h"
#include "elements/plate_record.h"

// Which plate the T-stub stands for.
enum Tstub_Part_Kind : std::int32_t {
  Tstub_Column_Flange = 0,
  Tstub_End_Plate = 1,      // between the beam flanges
  Tstub_Extension = 2,      // the end-plate extension
};

// Methods for end plates with four bolts per row.
enum Tstub_Method_Kind : std::int32_t {
  Tstub_Method_Research_Report = 0,
  Tstub_Method_Dissertation = 1,
  Tstub_Method_Handbook = 2,
};

inline constexpr int Tstub_Max_Rows = 20;
inline constexpr int Tstub_Tension_Version = 8;
inline constexpr int Tstub_Tension_Block_Version = 5;

struct Tstub_Tension_Rec {
  // geometry
  std::int32_t n_sr = 0;
  std::int32_t n_b = 1;
  std::int32_t rows_individually = 0;
  std::int32_t inner_row = 0;
  std::int32_t next_to_stiffener = 0;
  std::int32_t extension_stiffened = 0;
  double e = 0, p = 0, m = 0, m_2 = 0, e_1 = 0, m_1 = 0, w_x = 0, b_p = 0, w = 0, b_st = 0, a_st = 0;
  // Four bolts, dissertation method: the beam flange (or stiffener) beside a row between the
  // flanges, whose area caps the row with the web's share (the extension takes its stiffener).
  double A_flange = 0;
  // A group of rows: the bolts its rows count together (0: n_b rows of n_sr bolts).
  std::int32_t n_bolts_group = 0;
  std::int32_t method = Tstub_Method_Handbook;
  std::int32_t l_eff_given = 0;
  std::int32_t spacing_check = 1;
  double l_eff_1 = 0, l_eff_2 = 0;
  // plates and bolts
  Plate_Rec flange{};
  Plate_Rec stiffener{};
  std::int32_t backing_plate = 0;
  double t_bp = 0;
  Fastener_Rec bolts{};
  std::int32_t part = Tstub_Column_Flange;
  std::int32_t procedure = 0;  // 0 standard, 1 alternative method
  double t_2 = 0, t_w = 0;
  std::int32_t ih2_type = 0;
  std::int32_t no_weld_check = 0;
  std::int32_t l_stub = 0;
  std::int32_t one_bolt_extension = 0;
  double F_t_Ed[Tstub_Max_Rows] = {};
  std::int32_t doc_selection = 0;
  std::int32_t load_given = 0;
  std::int32_t print_verdict = 0;
  const Partial_Factor_Rec* partial_factors = nullptr;  // borrowed from the owner
  double e_min = 0, m_used = 0;
  std::int32_t fracture_values = 0;
  std::int32_t weld_simplified = 1;
  // results
  std::int32_t status = 0;
  double F_T_Rd = 0, l_eff_1_used = 0, psi_F = 0, reserved = 0, U_max = 0;
};

void Init_Tstub_Tension(Tstub_Tension_Rec* rec);
// Resets the fields from n_sr through l_eff_2 to their defaults; plates, bolts, loads and
// results stay.
void Clear_Tstub_Tension_Geometry(Tstub_Tension_Rec* rec);
// Nonzero when the T-stub is invalid; normalises the record on the way. With
// standalone_prefix the messages carry the prefix of the stand-alone T-stub check.
int Check_Tstub_Tension(Tstub_Tension_Rec* rec, FILE* list, int popup, int standalone_prefix);
void Copy_Tstub_Tension(const Tstub_Tension_Rec* src, Tstub_Tension_Rec* dst);
// 0, or 1 for a null argument or a failed write.
int Write_Tstub_Tension(FILE* file, const Tstub_Tension_Rec* rec);
// 0, or 1 for a newer or short file (the record is then partly read).
int Read_Tstub_Tension(FILE* file, Tstub_Tension_Rec* rec);
// 1 when the L-stub option applies: l_stub with given lengths or on the extension.
int Is_Tstub_L_Stub(const Tstub_Tension_Rec* rec);
void Print_Tstub_Tension_Input(const Tstub_Tension_Rec* rec, FILE* list, int detail);

// The sources of the methods for four bolts per row, as the list names them.
const char* Get_Tstub_Method_Source(int method);
// Their full references for the list's standards, one or two lines.
void Print_Tstub_Method_Literature(FILE* list, int method);

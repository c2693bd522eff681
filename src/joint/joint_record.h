// The joint of the position, as far as the program entry, the project file and the list
// build use it today: joint kind, the settings switches the shell reads, the load set, the
// print options, the per-load-combination results and the result summary. The geometry,
// element and load blocks join it with the joint record proper.
#pragma once

#include <cstdint>
#include <cstdio>

#include "elements/plate_record.h"
#include "list/print_options.h"
#include "profiles/steel_profile.h"

// 1 while the joint record is read from the variant exchange file, 0 for the input file; the
// record reader hands it to the version check.
extern int Variant_Import_Flag;

struct Load_Case_Rec {
  char name[48] = "";
  double beam_right[3] = {};   // N, M, V
  double beam_left[3] = {};
  double column_below[3] = {};
  double column_above[3] = {};
};

struct Load_Set_Rec {
  int32_t count = 0;
  int32_t input_mode = 0;
  Load_Case_Rec* cases[3] = {nullptr, nullptr, nullptr};  // array 0: modes 0 and 4, 1: mode 1, 2: mode 2
  int32_t including_upper = 0;  // "einschl." (cantilever or upper column)
  int32_t unhaunched = 0;
};

// The results of a verification (one record per load combination) are the driver's.
struct Load_Case_Result_Rec;

// One beam of a connection side.
struct Beam_Member_Rec {
  Steel_Profile_Rec beam;
  double alpha_b;  // slope of the beam against the horizontal
  double alpha_v;  // slope of the haunch flange against the horizontal
  double L_v;      // haunch length
  double t_w_v, b_f_v, t_f_v, a_v, r_v;
  int32_t haunch_rolled;
  int32_t haunch_both_sides;
  int32_t web_plates;
  Plate_Rec web_plate;
  double a_s;
  int32_t stiffeners;
  Plate_Rec stiffener_plate;
  Plate_Rec beam_plate;
  double c_st, a_st_f, a_st_w;
  int32_t end_plate_splice;
  Plate_Rec splice_end_plate;
  double splice_e_2, splice_e_o, splice_p;
  double splice_a_1, splice_a_2, splice_a_3;
  int32_t stiffener_full_height;
  int32_t inclined;
  int32_t haunched;
  double mean_slope;
  Steel_Profile_Rec haunched_section;  // the cross-section at the joint face
  double d_st;
};

struct Joint_Geometry_Rec {
  int32_t kind = 0;      // 0 beam-to-column joint, 1 beam splice, 2 frame corner, 3 T-joint
  int32_t side = 0;      // 0 right, 1 left, 2 both
  int32_t sub_kind = 0;
};

struct Joint_Rec {
  int32_t further_settings = 0;          // "weitere Einstellungen"
  int32_t separate_graphics_window = 0;  // "Bildschirmgrafik im separaten Fenster anzeigen"
  Joint_Geometry_Rec geometry;
  Load_Set_Rec load_set;
  Print_Options_Rec Print_Options;
  Load_Case_Result_Rec* results = nullptr;
  // Result summary of the last verification.
  double max_utilisation = 0.0;
  double side_s_j[2] = {};
  double side_s_j_ini[2] = {};
  double side_phi_j[2] = {};
  int32_t governing_load_case = -1;
  int32_t not_all_verified = 0;
  int32_t checks_active = 0;
  int32_t nonempty_load_cases = 0;
};

extern Joint_Rec Joint_Master;

// Defaults of a new joint for the running application number.
void Init_New_Joint_Record(Joint_Rec* joint);
// Defaults after a read failure or a refused import (frees what the record holds).
void Reset_Joint_Record(Joint_Rec* joint);
// Frees what the record holds (load-case arrays, results, preface).
void Free_Joint_Record(Joint_Rec* joint);
// 0 read; 2 the file begins with a negative number (a new position: defaults); 1 failure.
int Read_Joint_File(FILE* file, Joint_Rec* joint);
// 0, or 1 on a write error.
int Write_Joint_File(FILE* file, const Joint_Rec* joint);
// 1 when any of the twelve values exceeds 0.001 in magnitude.
int Is_Load_Case_Nonzero(const Load_Case_Rec* load_case);

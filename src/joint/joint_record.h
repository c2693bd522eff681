// The one joint of a position: partial factors, the uniform steel grade and bolt set, the
// option switches of the settings page, the whole geometry (column, both connection sides,
// head and tension plate, splice-plate sets), the load combinations, the print options and
// the results of the last verification. Units: mm, degrees, N.
//
// Fields follow the order in which the joint is described and stored; values of 0 for a
// plate dimension or length mean "not entered, derived from the profiles".
#pragma once

#include <cstdint>
#include <cstdio>

#include "elements/fastener_record.h"
#include "elements/material_record.h"
#include "elements/partial_factors.h"
#include "elements/plate_record.h"
#include "elements/weld_geometry.h"
#include "joint/load_set.h"
#include "joint/splice_plate_set.h"
#include "list/print_options.h"
#include "profiles/steel_profile.h"

// 1 while the joint record is read from the variant exchange file, 0 for the input file; the
// record reader hands it to the version check.
extern int Variant_Import_Flag;

inline constexpr int Max_Bolt_Rows = 20;
// Groups of two or more adjacent bolt rows: every one of them has its place.
inline constexpr int Max_Row_Groups = Max_Bolt_Rows * (Max_Bolt_Rows - 1) / 2;

// Joint kinds and sides.
inline constexpr int Joint_Kind_Beam_To_Column = 0;  // "Träger-Stützenanschluss"
inline constexpr int Joint_Kind_Beam_Splice = 1;     // "Trägerstoß"
inline constexpr int Joint_Kind_Frame_Corner = 2;    // "Rahmenecke"
inline constexpr int Joint_Kind_T_Joint = 3;         // "T-Anschluss"
inline constexpr int Joint_Side_Right = 0;
inline constexpr int Joint_Side_Left = 1;
inline constexpr int Joint_Side_Both = 2;

// Connection kinds of a side.
inline constexpr int Connection_Welded = 0;
inline constexpr int Connection_End_Plate = 1;
inline constexpr int Connection_Flange_Cleats = 2;
inline constexpr int Connection_Splice_Plates = 3;

// A beam of a connection side, with its haunch, web plates, stiffeners and an end-plate
// splice in the beam.
struct Beam_Member_Rec {
  Steel_Profile_Rec profile;
  double theta_b;  // α_b, slope of the beam against the horizontal
  double theta_v;  // α_v, slope of the haunch flange
  double L_v;      // haunch length (welded frame corner with a beam splice: its position L_p)
  double t_w_v, b_f_v, t_f_v, a_v, r_v;  // haunch web, flange width and thickness, weld, radius
  int32_t haunch_rolled;      // cut from a rolled section (r_v) rather than welded (a_v)
  int32_t haunch_both_sides;  // "Voute beidseitig am Träger angeschlossen"
  int32_t n_beam_web_plates;  // 0, 1 or 2
  Plate_Rec beam_web_plate;
  double a_beam_web_plate;
  int32_t beam_stiffeners;  // "Trägerrippe"
  Plate_Rec beam_stiffener;
  Plate_Rec beam_plate_v40;  // the plate stored from data version 40
  double c_st_b, a_st_f_b, a_st_w_b;
  int32_t end_plate_splice;  // "Stirnblech im Träger"
  Plate_Rec splice_end_plate;
  double e_2_s, e_o_s, p_s;   // its bolts: edge distance, first row from the top, pitch
  double a_1_s, a_2_s, a_3_s;  // its welds: flange top, web, flange bottom
  // Derived by the normalisation.
  int32_t stiffener_full_height;
  int32_t beam_inclined;  // abs(α_b) > 0.1°
  int32_t beam_haunched;  // abs(α_v − α_b) > 0.1°
  double mean_slope;
  Steel_Profile_Rec conn_profile;  // the section at the joint face
  double d_st_b;                   // distance of the beam stiffeners; not stored
};

// One connection side (0 right, 1 left).
struct Joint_Side_Rec {
  Beam_Member_Rec beam;
  int32_t connection_kind;
  Weld_Geometry_Rec welds[3];  // beam flange top, beam web, beam flange bottom
  double contact_share;        // 0 … 1 of the compression transferred by contact
  Fastener_Rec bolts;
  int32_t thread_in_shear_plane;
  int32_t friction_class;  // 0–3 = "A"–"D"
  int32_t backing_plate;   // "Futterblech (Flanschverstärkung)"
  Plate_Rec filler_plate;
  Plate_Rec end_plate;
  double h_po, h_pu;  // end-plate overhangs above and below the beam
  int32_t n_separation_layers;  // thermal separation layer: 0 none, 1 approved until 2016, 2 until 2029
  Plate_Rec separation_layer;
  double gamma_e;  // layer safety factor
  double F_p_C;    // preload per bolt, N
  int32_t preload_bolt_forces;  // 0 = "Schraubenkräfte aus Biegetragfähigkeit"
  double e_e;                   // layer edge distance
  Steel_Profile_Rec flange_cleat;
  double b_a, g_a;  // cleat length, gap between column flange and beam
  int32_t triangular_rib;
  Plate_Rec rib_plate;
  double a_R, c_R;
  int32_t full_penetration;  // welded: 1 full-penetration butt welds
  int32_t bolts_per_row;     // 2 or 4
  int32_t n_bolt_rows;       // 1 … 20
  int32_t n_zo, n_zu, n_qo, n_qu;
  double e_2, w_2;
  double e_1_prime;  // first row (or beam top) from the free column end; 0 = column continues
  double e_o;        // first row from the upper edge of the end plate
  double pitch[Max_Bolt_Rows];  // p between row i and row i+1
  int32_t n_t;                  // cleats: rows at the beam flange
  double e_t, p_t;
  int32_t row_bolts[Max_Bolt_Rows];  // four bolts per row: bolts in each row (4 or 2)
  int32_t row_flags[Max_Bolt_Rows];  // two-bolt row: 0 outer pair, 1 inner pair, 2 none
  int32_t n_intermediate_stiffeners;
  double d_st_z, l_st_z, t_st_z;
  double beta_user;  // transformation parameter β; 0 = computed
  int32_t stiffener_orientation;
  // Derived; not stored.
  double end_plate_angle;  // 90° minus the end plate's inclination
  int32_t intermediate_stiffener_flag;
  double e_u;
  double w;
};

// The geometry part of the joint, from the joint kind on.
struct Joint_Geometry_Rec {
  int32_t kind;
  int32_t side;
  double top_edge_offset;  // Δv, "Versatz OK Träger rechts - links"
  int32_t sub_kind;        // frame corner or T-joint variant 1 … 3
  Steel_Profile_Rec column;
  int32_t n_web_plates;
  Plate_Rec web_plate;
  double a_web_plate;
  int32_t column_stiffeners;  // 0 none, 1 transverse, 2 transverse and diagonal
  int32_t stiffeners_at_all_flanges;
  Plate_Rec column_stiffener;
  Plate_Rec diagonal_stiffener;
  double a_st_f_c, a_st_w_c;
  double c_st_c;
  // Derived stiffener values; not stored.
  int32_t stiffener_full_height;
  int32_t diagonal_stiffeners;
  int32_t stiffener_layout_flag;  // orientation flag of the data check
  double d_st_c, d_sto_c, d_stu_c, alpha_d, u_st_c;
  Joint_Side_Rec sides[2];
  Plate_Rec intermediate_plate;  // "Zwischenblech"
  double h_zw_o, h_zw_u;
  Plate_Rec head_plate;  // also the tension plate ("Zugblech") of a welded frame corner
  double a_k_f, a_k_w;
  double t_k;
  int32_t head_plate_present;  // "statisch wirksam"
  int32_t tension_plate;       // "Zuglasche"
  int32_t tension_plate_rows;
  double b_z, l_z, e_z2, e_z1;
  double p_z[Max_Bolt_Rows];
  Fastener_Rec tension_plate_bolts;
  int32_t tension_plate_thread_in_shear_plane;
  Splice_Plate_Set_Rec splice_sets[3];  // top flange, web, bottom flange
  double splice_gap;           // Δs
  double splice_offset;        // vertical offset of the two beams' system lines
  double splice_web_position;  // vertical position of the web splice plates
  // Joint switches.
  int32_t rows_individually;
  int32_t elastic_bolt_forces;
  int32_t auto_bolt_groups;
  int32_t beams_centred;
  int32_t web_splice_position_mode;  // 0 at Δz_Lw, 1 centred on the system line, 2 on the web
  int32_t contact_in_compression;
  int32_t check_bolt_spacings;  // 0 off, 1 errors, 2 only reported
  int32_t check_welds;
  int32_t four_bolt_method;
  int32_t limit_bolt_resistance;
  int32_t cleat_leg_bending;
  int32_t dimension_check;
  int32_t t_stub_welds;
  int32_t t_stub_alternative;
  int32_t corresponding_row_check;
  int32_t auto_group_method;  // all groups referred to row 1
  int32_t simplified_shear;
  int32_t use_mnv_interaction;
  int32_t no_block_tearing;
  int32_t plate_shear_resistances;  // flange or end-plate shear check
  int32_t uniform_steel_grade_applied;  // not stored
  int32_t uniform_bolts_applied;        // not stored
};

struct Load_Case_Result_Rec;
struct Load_Case_Page_Rec;

struct Joint_Rec {
  int32_t further_settings;  // "weitere Einstellungen"
  Partial_Factor_Rec partial_factors;
  int32_t uniform_steel_grade;
  Material_Rec material;
  int32_t uniform_bolts;
  Fastener_Rec bolts;          // the joint's default bolt set
  int32_t component_flags;     // bit N−1 = basic component N
  // Option switches of the settings page.
  int32_t run_checks;
  int32_t plastic_method;       // 1 elastic-plastic, 0 elastic-elastic
  int32_t load_distribution;    // splice plates: 0 profile stiffnesses, 1 plate stiffnesses
  int32_t cut_section_resistance;
  int32_t use_component_method;
  int32_t weld_verification;
  int32_t include_shear;
  int32_t use_partial_forces_method;
  int32_t rotational_stiffness;
  int32_t check_haunch_beam_connection;  // additional checks
  int32_t stiffener_check;               // web stiffeners
  int32_t plate_buckling;
  int32_t buckling_method;  // 0 reduced stresses, 1 effective areas
  int32_t elastic_shear_panel_check;
  int32_t web_panel_check;
  int32_t include_column;
  int32_t weld_method;  // 0 directional, 1 simplified
  int32_t neglect_deflection_forces;
  int32_t component_scope;  // 0 complete, 1 selected components, 2 none
  int32_t equilibrium;
  int32_t equilibrium_check;
  int32_t separate_graphics_window;
  Joint_Geometry_Rec geometry;
  Load_Set_Rec load_set;
  Print_Options_Rec print_options;
  Load_Case_Result_Rec* results = nullptr;     // one per load combination; the working model's
  Load_Case_Page_Rec* page_results = nullptr;  // the master's: what the results page reads of each
  // Result summary of the last verification (the driver's).
  double max_utilisation;
  double side_s_j[2];
  double side_s_j_ini[2];
  double side_phi_j[2];
  int32_t governing_load_case;  // −1 = none
  int32_t not_all_verified;
  int32_t checks_active;
  int32_t nonempty_load_cases;
};

extern Joint_Rec Joint_Master;

// The record's heap blocks (load-case arrays, preface, results) released; values kept.
void Free_Joint_Record(Joint_Rec* joint);

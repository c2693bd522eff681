// The results of one verification run: one record per load combination, with one block per
// connection side. A side block holds the side's design forces, its calculation model, the
// cut cross-section values, the results of the basic components (one named block each), the
// joint resistances, every utilisation and the rotational stiffness. Forces in N, moments in
// N·mm, lengths in mm, angles in degrees, stiffness in N·mm/rad, rotations in radians.
//
// Utilisations: 0 (up to 0.001) = not checked or not applicable, -1.0 = not computable.
// Merging into a side's or a combination's utilisation (Merge_Utilisation): a value below
// -0.001 always replaces the current one, a larger value only while the current one is not
// below -0.001, so that a "not computed" mark is never overwritten by a number.
#pragma once

#include <cstdint>

#include "elements/weld_geometry.h"
#include "joint/joint_record.h"
#include "results/splice_results.h"

// The blocks of the basic components, written by the component method from the component
// records and read by the assembly and the local checks. Each block opens with the values the
// verification reads; the values of the component's own derivation follow them.
struct Gk1_Result_Rec {  // column web panel in shear
  double V_wp_Rd;
  // Set when component 1 was chosen but the beams' unequal depths leave the panel's resistance
  // to the shear panel check: the panel still deforms in shear (its stiffness counts).
  int32_t resistance_elsewhere;
  // The panel without the frame of the transverse stiffeners (V_wp,Rd without V_wp,add,Rd).
  double V_wp_Rd_unstiffened;
};
struct Gk2_Result_Rec {  // column web in compression
  double F_c_wc_Rd;        // at the lower (compression) flange
  double F_c_wc_Rd_upper;  // at the upper flange
  double b_eff_c_wc;
  // A welded side whose column stiffeners count: set when the stiffeners at the lower
  // (compression) flange carry nothing, because the column web and flange without them give
  // the value (ineffective stiffeners, or effective ones that give less).
  int32_t unstiffened_governs;
  // Set when the column stiffeners at the compression flange count in F_c_wc_Rd: they are
  // effective and, on a welded side, carry (the web in compression is then rigid).
  int32_t stiffeners_count;
  // A welded side with stiffeners at the lower flange: its zone without them (column web and
  // flange), 0 otherwise.
  double F_c_Rd_unstiffened;
};
struct Gk3_Result_Rec {  // column web in tension
  double F_t_wc_Rd_group;
  double F_t_wc_Rd_row[Max_Bolt_Rows];
  double F_t_wc_Rd_groups[Max_Row_Groups];  // per automatic group
  double b_eff_t_wc_welded;
  // A welded side whose column stiffeners count: set when the column web and flange without
  // the stiffeners give the tension zone's value, with the stiffeners' own value (0 without a
  // stiffener at the tension flange).
  int32_t unstiffened_governs;
  double F_t_Rd_stiffened;
  // A welded side: set when a column stiffener that counts stands at the tension flange (the
  // web in tension is then rigid, whichever value governs its resistance).
  int32_t stiffeners_count;
  // A welded side with a stiffener at the tension flange: its zone without it (column web and
  // flange), 0 otherwise.
  double F_t_Rd_unstiffened;
};
struct Gk4_Result_Rec {  // column flange in bending
  double F_t_fc_Rd_group;
  int32_t row_in_group_cf[Max_Bolt_Rows];  // group flags of components 3 and 4
  double F_t_fc_Rd_row[Max_Bolt_Rows];
  double l_eff_group_cf;
  double l_eff_row_cf[Max_Bolt_Rows];  // the widths component 3 takes
  double l_eff_cf[Max_Bolt_Rows];      // the smaller effective length of a row alone
  double alpha_cf[Max_Bolt_Rows];
  double m2_cf[Max_Bolt_Rows];
  double m_cf[Max_Bolt_Rows];
  double l_eff_groups_cf[Max_Row_Groups];  // per automatic group
  double F_t_fc_Rd_groups[Max_Row_Groups];
  int32_t group_first_row_cf[Max_Row_Groups];
  int32_t group_last_row_cf[Max_Row_Groups];
  // A welded side: the column flange in bending under the lower and the upper beam flange in
  // compression, where no effective stiffener holds it there (bit 1 lower, bit 2 upper of
  // compression_flanges; a value of 0 with its bit set is a flange that cannot do without
  // stiffeners). The compression zone of that flange takes the smaller of it and the web.
  double F_c_fc_Rd;
  double F_c_fc_Rd_upper;
  int32_t compression_flanges;
  // Backing plates left out of mode 1: the width and length they must reach.
  int32_t backing_plates_left_out;
  double b_bp_needed, l_bp_needed;
};
struct Gk5_Result_Rec {  // end plate in bending
  double F_t_ep_Rd_group;
  int32_t row_in_group_ep[Max_Bolt_Rows];  // group flags of components 5 and 8
  double F_t_ep_Rd_row[Max_Bolt_Rows];
  double F_t_ep_Rd_row_wb[Max_Bolt_Rows];  // the per-row values the rule of component 8 uses
  double l_eff_group_ep;
  double l_eff_row_ep[Max_Bolt_Rows];  // the widths component 8 takes
  double l_eff_ep[Max_Bolt_Rows];      // the smaller effective length of a row alone
  double alpha_ep[Max_Bolt_Rows];
  double m2_ep[Max_Bolt_Rows];
  double m_ep[Max_Bolt_Rows];
  double l_eff_groups_ep[Max_Row_Groups];  // per automatic group
  double F_t_ep_Rd_groups[Max_Row_Groups];
  int32_t group_first_row_ep[Max_Row_Groups];
  int32_t group_last_row_ep[Max_Row_Groups];
};
struct Gk6_Result_Rec {  // flange cleat in bending
  double F_t_cl_Rd;
};
// The shear force that left a section no resistance and the V_pl,Rd it exceeded (0 when the
// shear did not fail the component).
struct Shear_Failure_Rec {
  double V_Ed, V_pl_Rd;
};
struct Gk7_Result_Rec {  // beam flange and web in compression
  double F_c_fb_Rd;        // lower flange
  double F_c_fb_Rd_upper;  // upper flange
  double V_pl_Rd_beam;
  Shear_Failure_Rec shear_failure;
};
struct Gk8_Result_Rec {  // beam web in tension
  double F_t_wb_Rd_group;
  double F_t_wb_Rd_row[Max_Bolt_Rows];
  double F_t_wb_Rd_groups[Max_Row_Groups];  // per automatic group
};
struct Gk9_Result_Rec {  // plate in tension or compression
  double F_t_pl_Rd;
  double F_c_pl_Rd;
};
struct Gk10_Result_Rec {  // bolts in tension: ΣF_t,Rd of the bolts of one row
  double F_t_Rd_row_bolts;
};
struct Gk11_Result_Rec {  // bolts in shear: F_v,Rd of one row
  double F_v_Rd_row_bolts;
};
struct Gk12_Result_Rec {  // bolts in bearing
  double F_b_Rd_cleat_column;  // ΣF_b,Rd of the cleat leg at the column flange
  double F_b_Rd_cleat_beam;    // ΣF_b,Rd of the flange-cleat bolts at the beam flange
  double F_b_Rd_cleat_beam_row[Max_Bolt_Rows];  // per row there, from the cleat's toe: the weaker ply
  double F_b_Rd_row[Max_Bolt_Rows];
  // The weakest and the strongest bolt of each shear row (flange cleats: slot 0 the row in the
  // column flange, then the beam-flange rows from the cleat's toe), for the group of the joint.
  double F_b_Rd_bolt_min[Max_Bolt_Rows];
  double F_b_Rd_bolt_max[Max_Bolt_Rows];
};
struct Gk15_Result_Rec {  // thermal separation layer
  double F_c_e_Rd;
  double u_tt;  // utilisation of the separation layer
  double u_ts;  // utilisation of the bolts through it
  double A_eff_layer;
};
struct Gk19_Result_Rec {  // welds
  double F_w_Rd_web;
  double F_w_Rd_tension_flange;
  double F_w_Rd_compression_flange;
};
struct Gk20_Result_Rec {  // haunched beam
  double F_c_v_Rd;        // lower flange
  double F_c_v_Rd_upper;  // upper flange
  Shear_Failure_Rec shear_failure;
};

// What the component method brings up to date before each basic component of a side (the
// transformation parameter β and the web stresses, cleared by the side driver first), and
// the bolts that components 4 and 5 report acting in each row.
struct Component_Transfer_Rec {
  double beta;
  double sigma_com_Ed_c;  // column web
  double V_Ed_MV;         // shear for the moment-shear interaction
  double sigma_com_Ed_b;  // beam web at the haunch end
  int32_t section_class;
  int32_t column_stiffeners_effective;
  int32_t haunch_beam_stiffened;
  int32_t row_bolts[Max_Bolt_Rows];
  int32_t n_rows_override;  // ≥ 1 replaces the tension-row count of the lever arm
};

// The working values of the joint assembly: the row tensions before the compression limits,
// the flange resistances and the components that may govern.
struct Joint_Assembly_Rec {
  double F_tr_Rd_tension[Max_Bolt_Rows];  // F_tr,Rd before EN 1993-1-8 6.2.7.2(7)
  double F_c_Rd_flange[2];                // lower, upper flange in compression
  double F_t_Rd_flange;                   // welded: tension flange before the reductions
  double F_Rd_flange;                     // welded: after them
  double F_vr_Rd_plain[Max_Bolt_Rows];    // row shear before the tension interaction
  double z;                               // lever arm of the bending step
  uint32_t governing_bits;                // component bits that gave or lowered a row
  int32_t row_tension_found;              // some row carries tension
};

struct Joint_Side_Result_Rec {
  // 1. Design forces (calculation-model sign rule: N positive in compression, M positive with
  // the upper flange in tension); magnitudes up to 0.001 are stored as 0.
  double connection_forces[3];    // N_d, M_d, V_d of the side's beam at the connection
  double column_forces[3];        // N_c, M_c, V_c at the cut of the column below the node
  double column_forces_2[3];      // N_c2, M_c2, V_c2 at the cut of the column above the node
  double beam_forces_2[3];        // N_d2, M_d2, V_d2 of the beam of the other side
  double cut_moment;              // M'_d at the cut between end plate (or cleat) and beam
  double connection_forces_2[3];  // N_v,d, M_v,d, V_v,d at the haunch end or the beam splice
  double node_moments[2];         // moments of the beam and of the second beam at the node
  double beam_angle;              // sign reversed in a mirrored model
  double other_beam_h, other_beam_t_fo, other_beam_t_fu, other_beam_face_depth;
  double flange_force_t, flange_force_c;               // N_b,t and N_b,c
  double flange_shear_t, flange_shear_c, web_shear;    // V_b,t, V_b,c, V_b,w
  int32_t mirrored_forces;  // the side is computed on the mirrored model (negative moment)
  int32_t load_state;       // 0 bending, 1 compression with bending, 2 tension

  // 2. Side calculation model.
  Beam_Member_Rec beam_member;
  double plate_overhang_top, plate_overhang_bottom;
  double first_row_distance, last_row_distance;
  double row_pitches[Max_Bolt_Rows];
  double e1_model;
  double intermediate_plate_overhang_top, intermediate_plate_overhang_bottom;
  int32_t bolts_per_row[Max_Bolt_Rows];
  int32_t bolts_per_tension_row[Max_Bolt_Rows];
  int32_t row_flags[Max_Bolt_Rows];
  int32_t bolts_per_row_setting;  // the side's bolts per row as given (2 or 4): with 4 a row of 2 is a pair of four
  Weld_Geometry_Rec model_welds[3];  // upper flange, web, lower flange
  int32_t triangular_rib;
  int32_t tension_rows;     // n_B
  int32_t model_rows;       // the last model_rows rows carry shear
  int32_t positioned_rows;  // n_T
  double row_positions[Max_Bolt_Rows];  // from the centre of the compression flange
  double row_pitch_list[Max_Bolt_Rows];
  double beta_lever_arms[2];  // z_1 of this side and z_2 of the opposite side for β, from both models

  // 3. Cut cross-sections.
  double u_sigma_beam, u_ct_beam, cut_beam_value;
  double u_sigma_column, u_ct_column, cut_column_value;
  double u_sigma_haunch, u_ct_haunch, cut_haunch_value;

  // 4. Basic components.
  Gk1_Result_Rec gk1;
  Gk2_Result_Rec gk2;
  Gk3_Result_Rec gk3;
  Gk4_Result_Rec gk4;
  Gk5_Result_Rec gk5;
  Gk6_Result_Rec gk6;
  Gk7_Result_Rec gk7;
  Gk8_Result_Rec gk8;
  Gk9_Result_Rec gk9;
  Gk10_Result_Rec gk10;
  Gk11_Result_Rec gk11;
  Gk12_Result_Rec gk12;
  Gk15_Result_Rec gk15;
  Gk19_Result_Rec gk19;
  Gk20_Result_Rec gk20;
  Component_Transfer_Rec transfer;

  // 5. Joint resistances, utilisations and stiffness.
  double f_tr_rd[Max_Bolt_Rows];
  double m_j_rd;
  double n_j_t_rd;
  double u_m;
  double f_vr_rd[Max_Bolt_Rows];
  double shear_resistance;  // V_j,Rd
  double v_j_b_rd;
  double u_v;
  double u_v2;
  double n_j_c_rd;
  double v_wp_rd, v_pl_rd, v_ep_rd, v_cf_rd;
  double u_wp, u_pl, u_ep, u_cf;
  double u_sb;  // connection welds
  double u_ss;  // stiffeners and ribs
  double u_gk;  // basic components with partial internal forces
  double u_sc;  // web buckling
  double u_sw;  // elastic shear panel
  double u_z;   // tension plate
  double utilisation;
  double utilisation_second_model;
  double mnv_h_c, mnv_h_t, mnv_f_c_rd, mnv_f_t_rd;
  double s_j;
  double s_j_ini;
  double phi_j;
  uint32_t failed_flags;  // bits 0-19: component bit+1 computed; bit 21: tension rows limited; bit 22: panel unverified
  Splice_Plate_Results_Rec splice_plate_results;
  double u_splice_plates;  // splice-plate joints: the side's utilisation
  double u_intermediate_plate;
  double f_v_rd[Max_Bolt_Rows];
  int32_t bolted_rows;
  Joint_Assembly_Rec assembly;
};

inline constexpr uint32_t Tension_Zone_Limit_Bit = 1u << 21;
// The side's column web panel is verified by nothing: component 1 leaves it to the shear panel
// check (beams of unequal depth) and that check is off.
inline constexpr uint32_t Web_Panel_Unverified_Bit = 1u << 22;
// A stiffener of the side that carries a force has its welds (or itself) verified by nothing.
inline constexpr uint32_t Stiffener_Unverified_Bit = 1u << 23;

struct Load_Case_Result_Rec {
  Joint_Side_Result_Rec side[2];  // 0 right, 1 left
  double utilisation;             // -1.0 = not computed
  uint32_t failed_flags;          // union of the sides' flags (and of a second model's)
};

// What the result tables and the results page read of one combination: the master and the
// working models keep this much per combination, the working model one full record besides.
struct Layer_Page_Rec {  // the separation layer's two utilisations
  double u_tt, u_ts;
};
struct Joint_Side_Page_Rec {
  double u_sigma_beam, u_ct_beam, cut_beam_value;
  double u_sigma_column, u_ct_column, cut_column_value;
  double u_sigma_haunch, u_ct_haunch, cut_haunch_value;
  Layer_Page_Rec gk15;
  int32_t beam_haunched;
  int32_t mnv_interaction;  // u_m is the M-N-V interaction's, not bending's
  double m_j_rd;
  double n_j_t_rd;
  double u_m;
  double shear_resistance;  // the smallest V_j,Rd of the joint that was determined
  double u_v;
  double u_v2;
  double n_j_c_rd;
  double v_pl_rd;
  double u_wp, u_pl, u_ep, u_cf;
  double u_sb, u_ss, u_gk, u_sc, u_sw, u_z;
  double utilisation;
  double utilisation_second_model;
  double s_j;
  double s_j_ini;
  double phi_j;
  uint32_t failed_flags;
  Splice_Plate_Results_Rec splice_plate_results;
  double u_splice_plates;
  double u_intermediate_plate;
};

struct Load_Case_Page_Rec {
  Joint_Side_Page_Rec side[2];  // 0 right, 1 left
  double utilisation;           // -1.0 = not computed
};

// The merge rule of utilisations (see the head of this file).
void Merge_Utilisation(double* current, double value);

// The working model's results: one full record, of the combination being verified (reused
// from one combination to the next, so that a run of thousands of combinations holds one), and
// count zeroed page records, what the result tables and the results page read of each
// combination. Frees both arrays first, raises the load-combination count to 1 when it is
// below 1 (the out-of-memory stop on failure) and resets the summary.
void Alloc_Load_Case_Results(Joint_Rec* joint);

// The full record cleared for the next combination.
void Clear_Load_Case_Result(Joint_Rec* joint);

// What the result tables and the results page read of one combination's full record.
void Copy_Result_To_Page(const Load_Case_Result_Rec* from, Load_Case_Page_Rec* to);

// The master's page records: count zeroed records (count raised to 1 as above, the
// out-of-memory stop on failure), the summary reset.
void Alloc_Load_Case_Page_Results(Joint_Rec* joint);

// A full copy of the joint for a verification run: target re-initialised as a new joint, the
// input copied, a fresh zeroed result array and a reset summary. Target's old heap memory is
// freed first; source and target must differ.
void Copy_Joint_To_Work_Model(const Joint_Rec* source, Joint_Rec* target);

// The working model's page records into the master's (per load combination).
void Copy_Results_To_Master(const Joint_Rec* work, Joint_Rec* master);

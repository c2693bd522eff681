// The records of the basic joint components of EN 1993-1-8 Table 6.1, one per component
// number N (1–12, 15, 19, 20), each in the same shape: the annex flag, the partial factors
// the component uses, its inputs, its results last. Lengths mm, areas mm², stresses N/mm²,
// forces N, moments N·mm, angles degrees. The records own no heap memory; the caller owns
// them (the dispatcher keeps one as a local of one call).
#pragma once

#include <cstdint>

#include "elements/fastener_record.h"
#include "elements/material_record.h"
#include "elements/plate_record.h"
#include "elements/weld_geometry.h"
#include "profiles/steel_profile.h"

// Bolt rows and stiffeners of one record: at most 20.
inline constexpr int Gk_Max_Rows = 20;
// Groups of two or more adjacent rows of one record: every one of them has its place.
inline constexpr int Gk_Max_Groups = Gk_Max_Rows * (Gk_Max_Rows - 1) / 2;

// Column web panel in shear.
struct Gk1_Rec {
  std::int32_t genormt = 1;
  double gamma_M0 = 0, gamma_M2 = 0;
  double d_c = 0, t_wc = 0, t_fc = 0, b_fc = 0, A_vc = 0;
  Material_Rec material{};
  std::int32_t stiffeners = 0;
  Plate_Rec stiffener{};
  double d_st = 0;
  std::int32_t n_s = 0;
  Plate_Rec web_plate{};
  double a_s = 0, b_eff_t = 0, b_eff_c = 0;
  std::int32_t column_source = 0;
  Steel_Profile_Rec column_profile{};
  std::int32_t skip_plate_weld_check = 1;
  double s_c = 0;
  double V_wp_Rd = 0;
};

// Column web in transverse compression.
struct Gk2_Rec {
  std::int32_t genormt = 1;
  double gamma_M0 = 0, gamma_M1 = 0;
  double d_wc = 0, t_wc = 0, A_vc = 0, beta = 0;
  Material_Rec material{};
  double sigma_com_Ed = 0;
  std::int32_t connection_kind = 0;  // 0 welded, 1 end plate, 2 angle
  double t_fb = 0, a_b = 0, t_fc = 0, s_c = 0, s_p = 0;
  std::int32_t stiffeners = 0;
  Plate_Rec stiffener{};
  double d_st = 0, c_st = 0;
  std::int32_t n_s = 0;
  Plate_Rec web_plate{};
  double a_s = 0, b_eff_t = 0;
  std::int32_t column_source = 0;
  Steel_Profile_Rec column_profile{};
  double b_eff_c_wc = 0;
  double F_c_wc_Rd = 0;
  // Results beside F_c_wc_Rd, neither written nor copied: full-depth stiffeners as a
  // compression member where they are effective (0 where they are not, or there are none),
  // and whether the stiffeners are effective at all (full-depth or partial-depth ones).
  double F_c_st_Rd = 0;
  std::int32_t stiffeners_effective = 0;
  // The end plate's thickness for the sketch alone: filled by the dispatcher, not in the file.
  double t_p = 0;
};

// Column web in transverse tension.
struct Gk3_Rec {
  std::int32_t genormt = 1;
  double gamma_M0 = 0;
  double d_c = 0, t_wc = 0, A_vc = 0, beta = 0;
  Material_Rec material{};
  std::int32_t connection_kind = 0;  // 0 welded, other bolted
  double t_fb = 0, a_b = 0, t_fc = 0, s_c = 0;
  double dist_column_end = 0;  // filled per call; neither written nor copied
  double b_eff_t = 0;
  std::int32_t stiffeners = 0;
  Plate_Rec stiffener{};
  std::int32_t n_s = 0;
  Plate_Rec web_plate{};
  double a_s = 0, b_eff_c = 0;
  std::int32_t column_source = 0;
  Steel_Profile_Rec column_profile{};
  double b_eff_t_wc = 0;
  double F_t_wc_Rd = 0;
};

// Column flange in bending.
struct Gk4_Rec {
  std::int32_t genormt = 1;
  double gamma_M0 = 0, gamma_M2 = 0, gamma_M7 = 0;
  double t_wc = 0;
  Plate_Rec column_flange{};
  double s_c = 0;
  std::int32_t column_source = 0;
  Steel_Profile_Rec column_profile{};
  std::int32_t connection_kind = 0;
  std::int32_t n_rows = 0, n_rows_group = 0;
  Fastener_Rec bolts{};
  std::int32_t backing_plates = 0;
  Plate_Rec backing_plate{};
  double e_1s = 0;
  double p[Gk_Max_Rows] = {};
  double e_2s = 0;
  std::int32_t stiffeners = 0, n_stiff = 0;
  Plate_Rec stiffener{};
  double d_st = 0, e_st = 0, a_st_1 = 0, a_st = 0;
  double p_st[Gk_Max_Rows] = {};
  double t_st_z = 0;
  std::int32_t skip_last_row_stiffener = 0;
  double b_ep = 0, t_ep = 0;
  std::int32_t alternative_method = 0, auto_groups = 0, all_groups = 0, n_b = 0;
  double w_2 = 0;
  std::int32_t method_4 = 0;
  std::int32_t row_bolts[Gk_Max_Rows] = {};
  std::int32_t row_pair[Gk_Max_Rows] = {};
  double aux_length = 0;
  Plate_Rec beam_flange{};
  double a = 0;
  // results
  std::int32_t n_rows_above_stiffener = 0, n_rows_gov_group = 0;
  std::int32_t first_row_gov_group = 0;  // result: the first row of the group in F_t_fc_Rd_group
  double F_t_fc_Rd_row[Gk_Max_Rows] = {};
  double l_eff_row[Gk_Max_Rows] = {};
  double F_t_fc_Rd_above_stiffener = 0, l_eff_above_stiffener = 0;
  double F_t_fc_Rd_group = 0, l_eff_group = 0;
  double F_t_fc_Rd = 0, b_eff_b_fc = 0;
  // Backing plates switched on that do not reach (left out of mode 1), with what they must reach.
  std::int32_t backing_plates_left_out = 0;
  double b_bp_needed = 0, l_bp_needed = 0;
  double l_eff_min_row[Gk_Max_Rows] = {};
  double l_eff_2_row[Gk_Max_Rows] = {};
  double m_2_row[Gk_Max_Rows] = {};
  double m_row[Gk_Max_Rows] = {};
  double l_eff_groups[Gk_Max_Groups] = {};
  double F_t_fc_Rd_groups[Gk_Max_Groups] = {};
  std::int32_t group_first_row[Gk_Max_Groups] = {};
  std::int32_t group_last_row[Gk_Max_Groups] = {};
  std::int32_t use_f_u = 0;
  std::int32_t row_only = -1;
  std::int32_t stiffener_welds = 0;
  // Bit j set: stiffener j holds no yield line of the flange (it does not count where its
  // force comes from), so the rows beside it are rows of an unstiffened flange. Filled by the
  // dispatcher, not in the file.
  std::int32_t stiffeners_no_edge = 0;
};

// End plate in bending.
struct Gk5_Rec {
  std::int32_t genormt = 1;
  double gamma_M0 = 0, gamma_M2 = 0, gamma_M7 = 0;
  Plate_Rec end_plate{};
  std::int32_t n_rows = 0, n_rows_group = 0;
  Fastener_Rec bolts{};
  double e_1 = 0;
  double p[Gk_Max_Rows] = {};
  double e_2 = 0, h_b = 0, t_fb = 0, t_fb2 = 0, t_wb = 0, a_f = 0, a_w = 0, a_f2 = 0, h_pu = 0;
  double b_fc = 0, t_fc = 0;
  std::int32_t last_row_at_edge = 0, n_sr = 0;
  double w_2 = 0, b_b = 0;
  Material_Rec beam_material{};
  std::int32_t method = 2;
  std::int32_t beam_source = 0;
  Steel_Profile_Rec beam_profile{};
  std::int32_t welds_ignored = 0, lstub_option = 1, alternative_method = 1;
  std::int32_t stiffener = 0;
  double t_st = 0, p_st = 0, a_st = 0;
  std::int32_t auto_groups = 0, group_mode = 0;
  std::int32_t n_bolts[Gk_Max_Rows] = {};
  std::int32_t bolt_pair[Gk_Max_Rows] = {};
  // results
  std::int32_t n_rows_gov = 0;
  std::int32_t first_row_gov = 0;  // the first row of the group in F_t_ep_Rd_group
  double F_t_ep_Rd[Gk_Max_Rows] = {};
  double l_eff[Gk_Max_Rows] = {};
  double F_t_ep_Rd_group = 0, l_eff_group = 0;
  double l_eff_min[Gk_Max_Rows] = {};
  double psi_F[Gk_Max_Rows] = {};
  double m_2[Gk_Max_Rows] = {};
  double m[Gk_Max_Rows] = {};
  double l_eff_g[Gk_Max_Groups] = {};
  double F_g[Gk_Max_Groups] = {};
  std::int32_t g_first[Gk_Max_Groups] = {};
  std::int32_t g_last[Gk_Max_Groups] = {};
  std::int32_t fracture_values = 0, weld_simplified = 1, extension_stiffened = 0;
  std::int32_t only_index = -1, spacing_check = 1;
};

// Flange cleat in bending.
struct Gk6_Rec {
  std::int32_t genormt = 1;
  double gamma_M0 = 0, gamma_M2 = 0, gamma_M7 = 0;
  double t_1a = 0, l_1a = 0, t_2a = 0, r_a = 0, b_a = 0, g_a = 0, e_1 = 0;
  Material_Rec material{};
  Fastener_Rec bolts{};
  double t_2 = 0;
  std::int32_t profile_source = 0;
  Steel_Profile_Rec profile{};
  std::int32_t leg_check = 0, alternative_method = 1;
  double F_a_Rd = 0, l_eff = 0;
};

// Beam flange and web in compression.
struct Gk7_Rec {
  std::int32_t genormt = 1;
  double gamma_M0 = 0;
  std::int32_t section_class = 0;
  double V_Ed = 0, A_v = 0, h = 0, t_f = 0, W = 0;
  Material_Rec material{};
  std::int32_t profile_source = 0;
  Steel_Profile_Rec profile{};
  std::int32_t welds = 0;
  double a_f = 0, gamma_M2 = 0, l_eff_w = 0;
  double F_c_fb_Rd = 0, V_pl_Rd = 0;
};

// Beam web in tension.
struct Gk8_Rec {
  std::int32_t genormt = 1;
  double gamma_M0 = 0, gamma_M2 = 0;
  double t_wb = 0, b_eff_t_wb = 0;
  Material_Rec material{};
  std::int32_t ultimate = 0, welds_ignored = 0, weld_method = 0;
  double a_w = 0;
  std::int32_t reserved = 0;
  double F_t_wb_Rd = 0;
};

// Plate in tension, compression and shear.
struct Gk9_Rec {
  std::int32_t genormt = 1;
  double gamma_M0 = 0, gamma_M2 = 0;
  double t = 0, b = 0, l = 0;
  Material_Rec material{};
  std::int32_t with_tension = 0, with_compression = 0, with_shear = 0;
  double b_net = 0;
  std::int32_t section_class = 0;
  double b_eff = 0;
  double N_t_Rd = 0, N_c_Rd = 0, V_Rd = 0;
};

// Bolts in tension.
struct Gk10_Rec {
  std::int32_t genormt = 1;
  double gamma_M2 = 0, gamma_M7 = 0;
  Fastener_Rec fastener{};
  std::int32_t n_s = 0;
  Plate_Rec plate{};
  std::int32_t fracture = 0, with_tension = 0, with_punching = 0;  // set per call, not stored
  double F_tp_Rd = 0;
};

// Bolts in shear.
struct Gk11_Rec {
  std::int32_t genormt = 1;
  double gamma_M2 = 0, gamma_M3 = 0;
  std::int32_t shear_plane_options = 0;  // bit value 4: thread in the shear plane
  Fastener_Rec fastener{};
  std::int32_t m = 0;
  double t_p = 0;
  std::int32_t n_s = 0, slip_class = 0, with_tension = 0;
  double L_j = 0;
  double F_v_Rd = 0, F_t_Rd = 0;
};

// Plate in bearing.
struct Gk12_Rec {
  std::int32_t genormt = 1;
  double gamma_M2 = 0;
  Fastener_Rec fastener{};
  double t_p = 0;
  Plate_Rec plate{};
  std::int32_t n_s1 = 0, n_s2 = 0;
  double e1 = 0, e2 = 0, p1 = 0, p2 = 0;
  std::int32_t single_lap_rule = 0, m = 0;
  std::int32_t plate_index = 0;     // set per call, not stored
  double slot_bearing_share = 0;    // set per call, not stored
  // The joint's number of the pattern's first row (the one at e1) and the step to the next, so
  // that a ply whose end row lies at the other end of the bolts names each row as every ply
  // does; 0 and 0: the rows counted 1, 2, … Set per call, not stored.
  std::int32_t first_row_number = 0, row_number_step = 0;
  double F_b_Rd = 0;
  double F_b_Rd_min = 0, F_b_Rd_max = 0;  // the weakest and the strongest bolt of the pattern
};

// End plate with thermal separation layer: the approval comes first, `genormt` later.
struct Gk15_Rec {
  std::int32_t approval = 0;
  double gamma_Me = 0;
  Plate_Rec layer{};
  double h_b = 0, t_fb = 0, z_sb = 0, z_se = 0;
  std::int32_t n_s = 0, n_sr = 0, uniform_bolt_forces = 0;
  double F_r[Gk_Max_Rows] = {};
  double z_r[Gk_Max_Rows] = {};
  Fastener_Rec fastener{};
  double F_p_C = 0, N_k = 0, M_k = 0;
  std::int32_t genormt = 1;
  double gamma_M0 = 0, gamma_M2 = 0;
  double t_p = 0, a_p = 0, V_Ed = 0, u_e = 0;
  std::int32_t analysis_only = 0;
  double A_eff = 0, sigma_m_zul = 0, F_c_e_Rd = 0, eta_e = 0, U_bolts = 0;
};

// Weld.
struct Gk19_Rec {
  std::int32_t genormt = 1;
  double gamma_M2 = 0;
  Weld_Geometry_Rec weld{};
  Plate_Rec plate_1{};
  Plate_Rec plate_2{};
  std::int32_t with_filler = 0;
  double t_p = 0;
  std::int32_t one_sided = 0, check_only = 0, directional = 0;
  double F_w_Rd = 0, f1w_d = 0, f2w_d = 0;
};

// Haunched beam in compression.
struct Gk20_Rec {
  std::int32_t genormt = 1;
  double gamma_M0 = 0, gamma_M1 = 0;
  std::int32_t check_haunch_beam = 0, check_haunch_column = 0;
  double t_wv = 0, b_fv = 0, b_fb = 0, t_wb = 0, t_fb = 0, h_b = 0, t_fv = 0, L_v = 0;
  double alpha_v = 0, a_v = 0;
  Material_Rec material{};
  std::int32_t check_haunch_rules = 1;
  std::int32_t beam_source = 0;
  Steel_Profile_Rec beam_profile{};
  std::int32_t section_class = 0;
  double V_Ed_v = 0, sigma_com_Ed = 0, s_b = 0, d_b = 0;
  std::int32_t stiffeners = 0;
  Plate_Rec stiffener{};
  double c_st = 0;
  double F_c_f_Rd_v = 0, F_c_w_Rd_v = 0, F_c_v_Rd = 0;
  double V_pl_Rd_v = 0;  // the section's V_pl,Rd where V_Ed_v left it nothing (else 0)
};

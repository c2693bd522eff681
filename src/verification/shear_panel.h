// The web panel that a joint's forces load in shear, verified as an elastic ideal shear panel:
// a web field bounded by four edge members that carry only axial force (transverse
// stiffeners or a head plate at top and bottom, the column flanges left and right), loaded by
// the forces of the members meeting at the node. The column web panel of beam-to-column
// joints, frame corners and T-joints, and the beam web panel at a welded haunch. Writes the
// side's u_sw and raises the side's and the combination's maxima. N, N·mm, mm, N/mm².
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// The values of the last panel verified, for the tests and the printout.
struct Shear_Panel_Values_Rec {
  double l_b, l_t, l_l, l_r;      // node-panel edge lengths
  double F_b4, F_t4;              // node forces of the side's beam
  double N_b, N_t, N_l, N_r;      // edge-member forces
  double T_b, T_t, T_l, T_r;      // shear forces along the edges
  double h_b, h_t, h_l, h_r;      // web lengths between the edge members
  double tau_Ed, tau_Rd;          // largest shear stress and its resistance
  double sigma_Ed, sigma_Rd;      // largest edge-member stress and its resistance
  double t_w_eff;
};

// side 0 or 1; detail 0 results, 1 short, 2 and more full. 1 when no verification is possible
// ("kein Nachweis möglich"), the web-plate weld failed or u_sw is −1, else 0; utilisations
// above 1 are no failure (the caller reads u_sw). values (may be null) receives the column
// panel's values.
int Verify_Elastic_Shear_Panel(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, FILE* list, int detail,
                               Shear_Panel_Values_Rec* values = nullptr);

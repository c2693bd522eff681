// The joint check of the component method for one connection side and one load combination:
// the design values at the connection, bending and axial resistance (the N-M interaction of
// EN 1993-1-8 6.2.5.1(2), or the result of the M-N-V interaction), bolt shear and bearing with
// the shear resistance reduced for tension (EN 1993-1-8 Table 3.4 note), and the shear checks
// of column web panel, beam web, end plate and column flange. Utilisations are written into
// the side block and merged into the side's and the combination's maximum.
#pragma once

#include <cstdint>
#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// The failure bit of a joint check that could not be computed.
inline constexpr uint32_t Joint_Check_Failed_Bit = 0x1;

// What the joint check needs of the working joint (lengths mm, forces N, α in degrees).
struct Joint_Check_Input_Rec {
  int32_t kind;             // joint kind 0 … 3
  int32_t connection_kind;  // 0 welded, 1 end plate, 2 flange cleats, 3 splice plates
  int32_t component_method, include_shear, simplified_shear, mnv_option, component_scope;
  int32_t tension_state_flag, compression_state_flag;
  int32_t n_rows;  // bolt rows of the side
  double gamma_M0;
  double A, f_y;  // connection section
  double alpha;   // connection-plane angle
  double t_p;     // end-plate thickness
  double z_bu;    // beam axis to the compression point, before the end-plate correction
  double V_c_w_Ed;  // column web shear, signed (computed only when V_wp,Rd > 0.01)
  // For the printed derivation of the column web shear (may be null).
  const Joint_Geometry_Rec* geometry;
  int32_t side;
  const Load_Case_Result_Rec* result;
  const char* label;  // member word of headings, "Träger" when null
};

// Steps on the side block b; combination is the combination's utilisation. Returns the
// failure bits (Joint_Check_Failed_Bit or 0).
uint32_t Check_Joint_Side_Resistance(const Joint_Check_Input_Rec* in, Joint_Side_Result_Rec* b, double* combination,
                                     FILE* list, int level);

// The input from the working joint and the side block, then the check.
uint32_t Verify_Joint_Resistance(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, const char* label, FILE* list,
                                 int level);

// The results of a basic component's record copied into the side's result block after each
// computation, per row and per group; the assembly, the stiffness, the interaction and the
// local checks read only the block. Rows are the tension bolt rows of the side from the top
// (slot 0 = row 1); a row array is written for the first n slots only, the others keep what
// they held.
#pragma once

#include "components/component_records.h"
#include "results/result_records.h"

// Bits 0–19 of the side's failed_flags: component N computed for the side.
unsigned Get_Component_Bits(const Joint_Side_Result_Rec* block);
int Is_Component_Computed(const Joint_Side_Result_Rec* block, int n);
void Set_Component_Computed(Joint_Side_Result_Rec* block, int n);

void Transfer_Gk1_Results(const Gk1_Rec* rec, Joint_Side_Result_Rec* block);
// upper: the run for the upper flange.
void Transfer_Gk2_Results(const Gk2_Rec* rec, Joint_Side_Result_Rec* block, int upper);
// Bolted rows and groups (row, group from 0; group −1 = the single user group, written to
// slot 0 and to the group value); a welded or cleat connection writes the group value.
void Transfer_Gk3_Row(const Gk3_Rec* rec, Joint_Side_Result_Rec* block, int row);
void Transfer_Gk3_Group(const Gk3_Rec* rec, Joint_Side_Result_Rec* block, int group);
void Transfer_Gk3_Welded(const Gk3_Rec* rec, Joint_Side_Result_Rec* block);
// n rows of a bolted connection; first_slot moves the record's first entries (the run for the
// row in the lower end-plate projection writes its row 1 into slot n − 1).
void Transfer_Gk4_Results(const Gk4_Rec* rec, Joint_Side_Result_Rec* block, int n);
void Transfer_Gk4_Projection_Row(const Gk4_Rec* rec, Joint_Side_Result_Rec* block, int slot);
void Transfer_Gk4_Welded(const Gk4_Rec* rec, Joint_Side_Result_Rec* block);
// A welded side's column flange in bending under the lower (upper 0) or upper beam flange in
// compression: 1 with its value where it limits that flange's compression zone, else 0.
int Get_Compression_Flange_Bending(const Joint_Side_Result_Rec* block, int upper, double* value);
void Set_Compression_Flange_Bending(Joint_Side_Result_Rec* block, int upper, int counts, double value);
void Transfer_Gk5_Results(const Gk5_Rec* rec, Joint_Side_Result_Rec* block, int n);
void Transfer_Gk5_Projection_Row(const Gk5_Rec* rec, Joint_Side_Result_Rec* block, int slot);
void Transfer_Gk6_Results(const Gk6_Rec* rec, Joint_Side_Result_Rec* block);
// rib: the triangular rib's additional resistance of the run (already limited).
void Transfer_Gk7_Results(const Gk7_Rec* rec, Joint_Side_Result_Rec* block, int upper, double rib);
void Transfer_Gk8_Row(const Gk8_Rec* rec, Joint_Side_Result_Rec* block, int row);
void Transfer_Gk8_Group(const Gk8_Rec* rec, Joint_Side_Result_Rec* block, int group);
void Transfer_Gk10_Results(const Gk10_Rec* rec, Joint_Side_Result_Rec* block);
void Transfer_Gk11_Results(const Gk11_Rec* rec, Joint_Side_Result_Rec* block);
// The bearing of one row of bolts: their sum, and the weakest and the strongest bolt.
struct Gk12_Row_Bearing {
  double sum = 0.0, min = 0.0, max = 0.0;
};
// Flange cleats: the bolts at the column flange, and each row at the beam flange (from the
// cleat's toe) with their sum.
void Transfer_Gk12_Cleat(Joint_Side_Result_Rec* block, const Gk12_Row_Bearing& column_leg,
                         const Gk12_Row_Bearing* beam_rows, int n_rows);
// End plate: the bearing value of one shear row, block tearing included.
void Transfer_Gk12_Row(Joint_Side_Result_Rec* block, int row, const Gk12_Row_Bearing& F_b_Rd);
// The layer's resistance only after a successful computation (the bit then too); the
// utilisations always. Returns 1 when the bit may be set.
int Transfer_Gk15_Results(const Gk15_Rec* rec, Joint_Side_Result_Rec* block, int compute_result);
// tension_flange: the pass of the tension-flange weld, else the compression flange.
void Transfer_Gk19_Results(const Gk19_Rec* rec, Joint_Side_Result_Rec* block, int tension_flange);
void Transfer_Gk20_Results(Joint_Side_Result_Rec* block, int upper, double F_c_v_Rd);

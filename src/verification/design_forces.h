// The design forces ("Bemessungsgrößen") of one connection side for one load combination:
// the forces at the cuts stored in the side result (mirrored for a negative moment), the
// moment at the end-plate or cleat cut, the flange forces and shear parts ("Teilschnittgrößen"),
// the load state, the bolt rows that may carry tension, and the 5 % N_pl,Rd limit of
// EN 1993-1-8 6.2.7.1 that switches the joint to partial internal forces or to the M-N-V
// interaction.
#pragma once

#include <cstdio>

#include "verification/cut_forces.h"
#include "results/result_records.h"

// What the design forces need of the working joint for one side (angles in radians, lengths
// mm, forces N). The switches are read and, by the 5 % rule, changed.
struct Design_Force_Input_Rec {
  int32_t kind;                // joint kind 0 … 3
  int32_t sub_kind;
  int32_t two_sided;
  int32_t connection_kind;     // 0 welded, 1 end plate, 2 flange cleats, 3 splice plates
  int32_t variant_frame;
  int32_t mode_field;          // 1 in the splice-plate applications
  int32_t both_row_options;    // tension rows per combination and from the elastic tension zone
  int32_t print;               // a list is given and "Bemessungsgrößen" is on
  int32_t component_method;    // in/out
  int32_t partial_forces;      // in/out
  int32_t mnv;                 // in/out
  int32_t inclined, haunched;
  double alpha, alpha_b, alpha_v;
  double gamma_M0;
  // The connection section: depth, flange thicknesses, area, centroid from the top, I, f_y.
  double h, t_fo, t_fu, A, z_s, I, f_y;
  // Inner lever arm of the section with the end-plate overhangs as offsets (else 0): z and the
  // centroid's distances to the centres of the upper and lower flange.
  double z, z_bo, z_bu;
  double t_p;            // end-plate thickness
  double plate_length;   // end-plate length
  double g_a;            // cleat gap
  double row_centroid;   // tension-row force centroid from the compression centre (end plate)
  const Joint_Geometry_Rec* geometry;  // when given, the centroid is taken from the side's model
  int32_t side_index;
  int32_t bolts_per_row_setting;  // 2 or 4
  int32_t all_rows_four;          // every bolt row of the side holds 4 bolts
  int32_t effective_bolts_per_row;  // out (end plates)
};

// Steps from the mirroring to the end; the side result holds the cut forces already. Returns
// 1 when no bolt row lies in the elastic tension zone, else 0.
int Calc_Side_Design_Forces(Design_Force_Input_Rec* in, Cut_Forces_Rec* cut, Joint_Side_Result_Rec* r, FILE* list,
                            int level);

// Stores the cut forces in the side result (magnitudes below 0.001 as 0).
void Store_Cut_Forces(const Cut_Forces_Rec* cut, Joint_Side_Result_Rec* r);

// The design forces of side (0 right, 1 left) of load combination k of the working joint into
// the combination's side result; the 5 % switches and the effective bolts per row of an end
// plate are written into the working joint. Returns 1 when no bolt row lies in the elastic
// tension zone, else 0.
int Calc_Joint_Design_Forces(Joint_Rec* joint, Load_Case_Result_Rec* result, int k, int side, FILE* list, int level,
                             int sketches, int intermediate, int sub_kind);

// The yield strength of a connection section: its own steel for the thicker flange, else the
// joint's steel.
double Calc_Section_Yield_Strength(const Joint_Rec* joint, const Steel_Profile_Rec* section);

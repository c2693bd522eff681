// The true outline of the current outline-mode section as a general cross-section: one law,
// one group and one closed polygon of chords per line, each group carrying the line's warping
// ordinate about the shear centre as its prestrain plane; and the plastic limit of that
// section for bending in one direction, with both signs.
#pragma once

#include "general_section/xmasque_section.h"
#include "section_model/dwqb_model.h"

// The source of steel grades, registered by the materials layer at start-up: E and f_y
// (N/mm²) of a grade for a thickness in mm; 1 when the grade exists.
using DWQB_Grade_Source = int (*)(int grade, double t_mm, double* E, double* f_y);
void Set_DWQB_Grade_Source(DWQB_Grade_Source source);
DWQB_Grade_Source Get_DWQB_Grade_Source();

// The conversion context handed to every line of the walk.
struct DWQB_Outline_Conversion_Rec {
  Xmasque_Section_Rec* section;
  Xmasque_Group_Rec* group;
  Xmasque_Node_Rec* first_node;
  Xmasque_Node_Rec* last_node;
  const Xmasque_Law_Params* law_params;
  int section_count;
  int law_count, node_count, edge_count;
  double y_M, z_M;
  // Σ∫ω_M² dA (target), Σ∫p² dA (achieved), Σ∫p dA, Σ∫p·y dA, Σ∫p·z dA.
  double a, b, n0, m1, m2;
  // Mean of ω_M over the centre-line strips of the lines that are fitted: taken off before
  // the fit, so that the fitted warping is the same wherever the section lies.
  double omega_mean;
};

// Shear-entry step of the walk: the entry's line as law, group, polygon and prestrain plane.
// 1 to go on, 0 to stop (a failed law, group or closing edge).
int Add_DWQB_Line_To_General_Section(DWQB_Shear_Entry* entry, void* context);
// Root start: a new general section numbered after the context's counter.
int Begin_DWQB_General_Section(DWQB_Group_Rec* root, void* context);
// Root end: the groups' prestrain planes made free of resultants over the outline and scaled
// to the warping ordinate's square sum. Always 1.
int Normalise_DWQB_Group_Prestrain(DWQB_Group_Rec* root, void* context);

// Builds the attached general section of the current section: slot 0 with the default steel
// law (law null), slot 1 with the given law. 1 built, 0 failed (the slot's failure flag set).
int Build_DWQB_General_Section(const Xmasque_Law_Params* law);
// The attached general section of a slot (null when none), and whether its build failed.
Xmasque_Section_Rec* Get_DWQB_General_Section(int slot);
int Has_DWQB_General_Section_Failed(int slot);
// The default steel law of the process (all zero when grade 5 is not known); built on the
// first call.
const Xmasque_Law_Params* Get_DWQB_Default_Law();
// Forgets the default law so that the next build reads the grade source again.
void Reset_DWQB_Default_Law();

// One plastic-limit block: y_ref, z_ref, θ, W_pl (cm³, −1 when not found), a point of the
// plastic neutral axis, its angle relative to θ, two resultant values and two plane values.
struct DWQB_Plastic_Limit_Rec {
  double v[11];
};

int Calc_DWQB_Plastic_Limit_Pair(Xmasque_Section_Rec* section, DWQB_Plastic_Limit_Rec* positive,
                                 DWQB_Plastic_Limit_Rec* negative, double f, double y_ref, double z_ref, double theta);
void Calc_DWQB_Direction_Plastic_Limit(Xmasque_Section_Rec* section, DWQB_Plastic_Limit_Rec* block,
                                       const Xmasque_Options* options, double f, double y_ref, double z_ref,
                                       double theta, const double* saved_law_factors, int negative);

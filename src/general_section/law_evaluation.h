// Evaluation of stress-strain laws: the normalised shapes and their slopes, one segment and a
// whole segment table at a strain, and the four process-wide law settings (branch factors,
// law factors, law-plane factor, mode word) that callers save, change and restore.
#pragma once

#include "general_section/xmasque_section.h"

struct Xmasque_Branch_Factors {
  double threshold;  // strain that divides the two sets
  double compression_strain, compression_stress, compression_tangent;
  double tension_strain, tension_stress, tension_tangent;
  int flags;  // bit 0 compression set on, bit 1 tension set on
  int spare;
};

// Mode word bit: the groups' prestrain planes take part in the integration.
inline constexpr int Xmasque_Mode_Prestrain = 0x10000;

double Xmasque_Law_Shape(int kind, double eta, double n);
double Xmasque_Law_Shape_Slope(int kind, double eta, double n);

int Calc_Xmasque_Segment_Stress(const Xmasque_Law_Segment* segment, double factor, double strain, double* stress,
                                double* tangent);
// The segment that holds the strain (first with strain ≤ e1 after the branch strain factor),
// null when none does.
const Xmasque_Law_Segment* Find_Xmasque_Law_Segment(const Xmasque_Law_Segment* table, int count, double strain);
int Calc_Xmasque_Law_Table_Stress(const Xmasque_Law_Rec* table, double factor, double strain, double* stress,
                                  double* tangent);
int Calc_Xmasque_Law_Stress(const Xmasque_Law_Rec* law, double strain, double* stress);

int Get_Xmasque_Branch_Factors(Xmasque_Branch_Factors* out);
int Set_Xmasque_Branch_Factors(const Xmasque_Branch_Factors* block);
int Get_Xmasque_Branch_Stress_Factors(double strain, double* stress_factor, double* tangent_factor);
// The strain after its branch's strain factor, with the branch's stress and tangent factors.
double Scale_Xmasque_Branch_Strain(double strain, double* stress_factor, double* tangent_factor);
int Are_Xmasque_Branch_Factors_Active();

int Set_Xmasque_Law_Factors(const double* block);
double* Get_Xmasque_Law_Factors(double* out);
int Apply_Xmasque_Law_Factors(double* block);
int Multiply_Xmasque_Resultants(double* a, const double* b);

double Get_Xmasque_Law_Plane_Factor();
void Set_Xmasque_Law_Plane_Factor(double factor);

int Get_Xmasque_Mode_Flags();
int Set_Xmasque_Mode_Flags(int word);

int Is_Xmasque_Prestrain_Active(const Xmasque_Strain_Plane* plane);
double Calc_Xmasque_Prestrain_At(const Xmasque_Strain_Plane* plane, double y, double z);
int Has_Xmasque_Active_Prestrain(const Xmasque_Section_Rec* section);

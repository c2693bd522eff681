// Section properties by the integrators of the stress resultants, driven by built-in unit
// laws: area, centroid, second moments, principal axes and the integral of the prestrain
// planes; the resultants of the tension and compression zones; the mean of the laws' own planes.
#pragma once

#include "general_section/xmasque_section.h"

// Ten values (slots 1 … 10 at [0] … [9]): A, y_c, z_c, ∫z², ∫y², ∫yz (about the frame origin),
// I_1, I_2, φ, ∫e_p²; every group weighted by its option value.
struct Xmasque_Section_Properties {
  double v[10];
};

// Group filter: bit 0 compression-only laws, bit 1 two-sided laws of groups with option flags,
// bit 2 two-sided laws of groups without, bit 16 laws of other types.
inline constexpr int Xmasque_Filter_Compression = 0x1;
inline constexpr int Xmasque_Filter_Two_Sided_Flagged = 0x2;
inline constexpr int Xmasque_Filter_Two_Sided_Plain = 0x4;
inline constexpr int Xmasque_Filter_Other = 0x10000;
inline constexpr int Xmasque_Filter_All = 0x10007;

int Is_Xmasque_Group_Taken(const Xmasque_Group_Rec* group, int filter);
// level 1: A and centroid; 2: also the second moments and principal axes; 3 and more: also
// ∫e_p²; ≤ 0 everything.
int Calc_Xmasque_Section_Properties(Xmasque_Section_Rec* section, int filter, int level,
                                    Xmasque_Section_Properties* out);
int Integrate_Xmasque_Group_Properties(Xmasque_Section_Rec* section, const Xmasque_Group_Rec* group, int level,
                                       Xmasque_Section_Properties* out);
// out[0..2]: N, y and z of the tension zone; out[3..5] the same of the compression zone.
int Calc_Xmasque_Zone_Resultants(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane,
                                 double factor, double out[6]);
int Calc_Xmasque_Mean_Law_Plane(Xmasque_Section_Rec* section, int filter, Xmasque_Polar_Strain_Plane* out);

// Closed-form section values of basic shapes (cm units): the Saint-Venant torsion of a solid
// rectangle, the value vector of solid bars and small plate assemblies, and the area, principal
// values and torsion constant of the parametrised standard shapes.
#pragma once

inline constexpr int Basic_Shape_Value_Count = 17;

// Returns W_T; *I_T (may be null) receives I_T. 0 and 0 when a side is not above 0.
double Calc_Rectangle_Torsion(double* I_T, double b, double t);

// Kinds: 1 rectangle (width a_0, height a_1), 2 T-shape, 3 three stacked plates, 4 circle or
// ring (outer a_0, inner a_1), 99 a values record in m units; any other kind copies area and
// two moduli. Writes the first n values of u: A, W_T, W_y+, W_y−, W_z+, W_z−, A_vz, A_vy, I_y,
// I_z, I_T, y_s, z_s, y_min, y_max, z_min, z_max (0 beyond the 17th). Always 0.
int Calc_Basic_Shape_Values(int kind, const float* a, double* u, int n);

// Result flags of Calc_Parametric_Profile_Values.
inline constexpr int Parametric_Values_Section = 2;
inline constexpr int Parametric_Values_Torsion = 4;

struct Parametric_Profile_Values_Rec {
  int flags;
  double w[17];  // w[1] … w[16]: width, height, A, y_s, z_s, I_T, α, I_1, I_2, W_1+, W_1−,
                 // W_2+, W_2−, W_pl,y, W_pl,z, I_ω (w[0] unused)
};

// Section types of the builder: 1 I, 2 T, 3 channel, 4 hollow rectangle, 5 angle, 6 Z,
// 7 circular tube, 13 Q22. 1 when done, 0 for any other type (record zero).
int Calc_Parametric_Profile_Values(int type, const float* values, int request, Parametric_Profile_Values_Rec* out);

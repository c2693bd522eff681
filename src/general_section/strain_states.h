// Strain extremes of a plane over the concrete-like (type 1) and steel-like (type 2) groups,
// the family of ultimate strain states (angle θ, state 0 … 33), the utilisation of the strain
// limits by a plane, and the plane through two given fibre strains.
#pragma once

#include "general_section/xmasque_section.h"

// v: the coordinate along the gradient in the frame turned by θ. With only one class the
// other takes its values; with neither, all but the angle are 0.
struct Xmasque_Strain_Extremes {
  double angle;
  double c_min, c_max;  // type 1 groups
  double s_min, s_max;  // type 2 groups
  double v_c_min, v_c_max, v_s_min, v_s_max;
};

int Get_Xmasque_Node_Bounds(const Xmasque_Section_Rec* section, double out[4], int transformed);
int Get_Xmasque_Group_Extent(const Xmasque_Group_Rec* group, double* v_min, double* v_max);
int Calc_Xmasque_Strain_Extremes(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane,
                                 Xmasque_Strain_Extremes* out);
// request: angle θ and state t (clamped to 0 … 33).
int Calc_Xmasque_Limit_Strain_Plane(Xmasque_Section_Rec* section, const Xmasque_Limit_Request* request,
                                    Xmasque_Polar_Strain_Plane* out);
int Calc_Xmasque_Limit_Strain_Extremes(Xmasque_Section_Rec* section, const Xmasque_Limit_Request* request,
                                       Xmasque_Strain_Extremes* out);
int Calc_Xmasque_Limit_Strain_Resultants(Xmasque_Section_Rec* section, const Xmasque_Limit_Request* request,
                                         double factor, Xmasque_Resultants* out);
// out[1] = ∂t/∂e0, out[2] = ∂t/∂κ at constant θ; out[0] = out[3] = 0.
int Calc_Xmasque_Limit_Strain_Derivatives(Xmasque_Section_Rec* section, const Xmasque_Limit_Request* request,
                                          double h, double out[4]);
// out[0] the most negative, out[1] and out[2] the greatest positive strain ratio.
int Calc_Xmasque_Strain_Utilisation(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane,
                                    double out[3]);
// in = (θ, e_A, e_B): e_A at the lower fibre (steel-like with flags 0x2, else concrete-like),
// e_B at the upper fibre (concrete-like with flags 0x10, else steel-like). 0 when the two
// fibres coincide.
int Solve_Xmasque_Strain_Plane_For_Extremes(Xmasque_Section_Rec* section, const double in[3], int flags,
                                            Xmasque_Polar_Strain_Plane* out);

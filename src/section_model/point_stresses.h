// Stresses at points of the current thin-walled section: stress factors per unit internal
// force and the stresses for a set of internal forces (cm, kN).
#pragma once

struct Point_Stress_Factors_Rec {
  int flags;            // 1 no normal factors, 2 no shear factors, 4 no warping factors
  int line_number;
  double y, z;          // the stress point
  double xi, eta;       // along (not clamped) and across (clamped) the line
  int n_ref;            // point of N, M_y, M_z: 0 origin, 1 centroid, 2 shear centre
  int axis_mode;        // 1: the axis angle is measured from the principal axes
  int t_ref;            // point of V_y, V_z, T, B, T_ω (same codes)
  double n_y, n_z;      // as passed, relative to its reference
  double angle;
  double t_y, t_z;
  double n_y_model, n_z_model;
  double t_y_model, t_z_model;
  double t, inv_t;
  double omega;
  double f_N, f_My, f_Mz;
  double f_Vy, f_Vz;
  double f_T;
  double f_B;
  double f_Tw;
};

constexpr int POINT_NO_NORMAL = 1;
constexpr int POINT_NO_SHEAR = 2;
constexpr int POINT_NO_WARPING = 4;

// Internal forces N, M_y, M_z, V_y, V_z, T, B, T_ω → σ, τ, σ_v.
int Calc_DWQB_Point_Stress_Factors(int line_number, double y, double z, int flags, int n_ref,
                                   double n_y, double n_z, int axis_mode, double angle, int t_ref,
                                   double t_y, double t_z, Point_Stress_Factors_Rec* rec);
int Calc_DWQB_Point_Stresses(const Point_Stress_Factors_Rec* rec, const double* forces, double* result);

// Extremes over the whole section (outline points, or n points per line; n < 2 means 11).
int Calc_DWQB_Normal_Stress_Factor_Extremes(int ref, double ref_y, double ref_z, int axis_mode,
                                            double angle, double* minima, double* maxima);
int Calc_DWQB_Shear_Flow_Extremes(int axis_mode, double angle, int n, double* minima, double* maxima);
int Calc_DWQB_Shear_Stress_Extremes(int axis_mode, double angle, int n, double* minima, double* maxima);
int Eval_DWQB_Warping_Point(const struct DWQB_Line_Rec* line, double s, int ref, double ref_y,
                            double ref_z, double* out);
int Eval_DWQB_Warping_Stress_Point(const struct DWQB_Line_Rec* line, double s, double* out);
int Calc_DWQB_Warping_Extremes(int ref, double ref_y, double ref_z, int n, double* minima, double* maxima);
int Calc_DWQB_Warping_Stress_Extremes(int n, double* minima, double* maxima);

// Stress points and classification parts of the built section, and the section stresses for
// eight internal forces (kN, kNcm, kNcm²; stresses kN/cm²).
#pragma once

constexpr int SECTION_MAX_LINES = 100;
constexpr int SECTION_POINTS_PER_LINE = 33;
constexpr int SECTION_STATIONS_PER_LINE = 11;
constexpr int SECTION_MAX_POINTS = SECTION_MAX_LINES * SECTION_POINTS_PER_LINE;
constexpr int SECTION_MAX_STATIONS = SECTION_MAX_LINES * SECTION_STATIONS_PER_LINE;

struct Section_Stress_Point_Rec {
  double y, z, omega, t;
  double f_N, f_My, f_Mz, f_B;     // per N, per moment about the first/second principal axis, per B
  double f_Vy, f_Vz, f_T, f_Tw;    // per shear force along the principal axes, per T, per T_ω
  double sigma, tau, sigma_v;      // results of the last evaluation
};

struct Section_Stress_Point_Table_Rec {
  int n_points;
  int values_only;
  double alpha, y_s, z_s, y_M, z_M;
  double cos_a, sin_a;
  int n_lines, n_stations;
  Section_Stress_Point_Rec point[SECTION_MAX_POINTS];
  double station_q[SECTION_MAX_STATIONS][3];   // −q_1, −q_2, −q_ω: flows per unit force
  double line_qT[SECTION_MAX_LINES], line_omega_a[SECTION_MAX_LINES], line_omega_e[SECTION_MAX_LINES];
  // Extremes of the last evaluation: smallest and largest σ, τ, σ_v with their points, and
  // the governing magnitudes with their points.
  double min[3], max[3];
  int i_min[3], i_max[3];
  double gov[3];
  int i_gov[3];
};

struct Section_Part_Rec {
  int kind;          // 0 free at the start, 1 free at the end, 2 internal, −1 not classified, −2 none
  double c_t;
  int start_point, end_point;
  double share_l, share_m;
};

struct Section_Part_Table_Rec {
  int n_parts;
  Section_Part_Rec part[SECTION_MAX_LINES];
};

extern Section_Stress_Point_Table_Rec Section_Stress_Point_Table;
extern Section_Part_Table_Rec Section_Part_Table;
extern int Section_Force_Mode;   // axis treatment of the forces; 0 = no valid section built

void Clear_Section_Stress_Points();
int Make_DWQB_Stress_Points();
int Fill_DWQB_Classification_Parts();

// Forces in the order N, V_y, V_z, T, M_y, M_z, T_ω, B.
int Calc_Section_Stresses_For_Forces(double N, double Vy, double Vz, double T, double My, double Mz,
                                     double Tw, double B);
int Calc_Section_Stresses_Without_Warping_Torque(double N, double Vy, double Vz, double T, double My,
                                                 double Mz, double B);
int Get_Section_Part_End_Stresses(int index, double* c_t, double* sigma_a, double* sigma_e);
int Transform_Section_Forces(double* forces, double theta, int mode);
int Move_Section_Forces_To_Axes(double y0, double z0, double omega0, double theta, double ys, double zs,
                                double yM, double zM, double* forces);
int Move_Section_Forces_From_Axes(double y0, double z0, double omega0, double theta, double ys,
                                  double zs, double yM, double zM, double* forces);

// Limit-state solves of a general section: the process-wide solver context handed to the hybrid
// solver, the equilibrium plane for given forces, the search over angle and strain state, the
// direct solve in a force direction and the limit-state iteration over all three.
// Every solve loads the context at its start and clears its section and target before it
// returns; the solves are not re-entrant except in the order they nest themselves.
#pragma once

#include "general_section/xmasque_section.h"

struct Xmasque_Solver_Control {
  double tolerance;  // default 0.0001
  int iterations;    // default 100
};

struct Limit_State_Solver_Context {
  Xmasque_Section_Rec* section;
  const double* target;  // 4 doubles, moved and weighted as the solve prescribes
  double factor;         // integration factor of every resultant integration
  double tolerance2;     // early-stop bound of the residual functions
  double yr, zr;         // reference point of the moments
  double w[4];           // equation weights of N, My', Mz', R3
  double angle_weight[2];
  double moment_norm;
  int basis_valid;
  double d[4], e1[4], e2[4], e3[4];
  double target_utilisation;
  double safety_factor;
  double range[4];  // lower and upper factor, their logarithms
  int counting, residual_count, tangent_count;
};

// The one context of the process (its defaults set at start).
Limit_State_Solver_Context* Get_Limit_State_Solver_Context();

void Reset_Limit_State_Counters();
void Get_Limit_State_Counters(int* residuals, int* tangents);
int Set_Limit_State_Counting(int on);
// Needs the context's section.
void Set_Limit_State_Weights(const double target[4]);
void Build_Direction_Basis(const double* target);
// pair = (θ, t); r: N, My, Mz overwritten with the unit vector of the moved resultant.
void Project_Limit_State_Resultant(const double pair[2], double* r, double out[2]);
// The step of the (t, θ) search shortened in place.
void Limit_Limit_Plane_Step(const double x[2], double step[2]);

// The unknowns (−e0, κ·cos θ, κ·sin θ[, x3]) and back (θ in [0, 2π) when wrap, else (−π, π]).
void Strain_Plane_To_Unknowns(const Xmasque_Polar_Strain_Plane* plane, int n, double* x);
void Strain_Plane_From_Unknowns(const double* x, int n, int wrap, Xmasque_Polar_Strain_Plane* plane);
// The largest strain ratio of a plane; *ok 0 when it cannot be computed.
double Calc_Largest_Strain_Ratio(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane& plane, int* ok);
// e0, κ and x3 times f, θ kept.
Xmasque_Polar_Strain_Plane Scale_Strain_Plane(const Xmasque_Polar_Strain_Plane& plane, double f);
// (1 − w)·a + w·b in the Cartesian components (e0, κ·cos θ, κ·sin θ, x3); θ 0 without gradient.
Xmasque_Polar_Strain_Plane Blend_Strain_Planes(const Xmasque_Polar_Strain_Plane& a, const Xmasque_Polar_Strain_Plane& b,
                                               double w);

struct Xmasque_Plane_Solve_Rec {
  Xmasque_Polar_Strain_Plane plane;
  double residual_norm;
  int iterations;
  int status;  // driver result + 1; 0 converged by the residual test
};

int Solve_Strain_Plane_For_Forces(Xmasque_Section_Rec* section, const double forces[4],
                                  const Xmasque_Solver_Control* control, double factor, Xmasque_Plane_Solve_Rec* record,
                                  int flags);
void Estimate_Elastic_Strain_Plane(const double forces[4], Xmasque_Polar_Strain_Plane* plane);
void Equilibrium_Residual_3(void* user, int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode);
void Equilibrium_Residual_4(void* user, int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode);

struct Xmasque_Plane_Search_Rec {
  double theta, t;
  Xmasque_Resultants resultants;
  double residual_norm;
  int iterations;
  double lambda;
  int status;
};

int Search_Limit_Plane_Parameters(Xmasque_Section_Rec* section, const double target[4],
                                  const Xmasque_Solver_Control* control, double factor, double yr, double zr,
                                  Xmasque_Plane_Search_Rec* record, int flags);
void Estimate_Limit_Plane_Parameters(Xmasque_Section_Rec* section, const double target[4], double out[2],
                                     double factor, double yr, double zr);
void Limit_Plane_Search_Residual(void* user, int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode);
// The angle formulation of the same search (no solve uses it).
void Limit_Plane_Search_Angle_Residual(void* user, int n, double* x, double* fvec, double* fjac, int ldfjac,
                                       int* mode);
int Calc_Direction_Angle_Errors(const double resultant[4], double out[2]);

struct Xmasque_Limit_State_Rec {
  Xmasque_Polar_Strain_Plane plane;
  Xmasque_Resultants resultants;
  double residual_norm;
  int iterations;
  double lambda;
  double utilisation;
  int status;
};

int Solve_Limit_State_Direct(Xmasque_Section_Rec* section, const double target[4],
                             const Xmasque_Solver_Control* control, double factor, double yr, double zr,
                             Xmasque_Limit_State_Rec* result, int flags, double utilisation);
void Direct_Limit_State_Residual_3(void* user, int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode);
void Direct_Limit_State_Residual_4(void* user, int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode);

// Flags of the iteration: bit 0 start from the result's plane, bit 1 the direct solve only,
// bit 2 no plane search.
int Solve_Xmasque_Limit_State(Xmasque_Section_Rec* section, const double F[4], double factor,
                              const Xmasque_Solver_Control* control, Xmasque_Limit_State_Rec* result, int flags,
                              double utilisation);
int Solve_Xmasque_Limit_State_Scaled(Xmasque_Section_Rec* section, const double F[4], double factor,
                                     const Xmasque_Solver_Control* control, Xmasque_Limit_State_Rec* result,
                                     int flags);
int Calc_Limit_State_Reference_Values(Xmasque_Section_Rec* section, const double F[4], double factor,
                                      double reference[4], double* yr, double* zr);
int Solve_Xmasque_Limit_Plane(Xmasque_Section_Rec* section, const double F[4], double factor,
                              const Xmasque_Solver_Control* control, Xmasque_Plane_Search_Rec* record, int flags);

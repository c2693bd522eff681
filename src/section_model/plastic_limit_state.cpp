#include "section_model/plastic_limit_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "foundation/code_page.h"
#include "general_section/law_evaluation.h"
#include "general_section/resultant_integration.h"
#include "general_section/strain_planes.h"
#include "list/list_stream.h"
#include "section_model/dwqb_model.h"

namespace {

long Trial_Count = 0;

constexpr double Zero_Factor = 1000000.0;

const double* Law_Values(const PLO_Law_Rec* law) { return &law->f_y; }

double Target_Utilisation(const PLO_Law_Rec* law) {
  // A target of 0 would ask the solves for the unstrained state.
  return law->w_s > 0.0 && std::isfinite(law->w_s) ? law->w_s : 1.0;
}

// One evaluated load factor: the trial's result and its flags.
struct Point {
  double x = 0.0;
  Xmasque_Limit_State_Rec R{};
  int flags = 0;
  double F() const { return R.lambda; }
  double g() const { return x - R.lambda; }
};

// The check's state between its steps; every road out restores what Begin saved.
struct Check {
  const double* forces;
  const PLO_Law_Rec* law;
  double F[8];
  int warping = 0;
  int solver_mode = 0;
  TSG_Group_Shear_Array* shear = nullptr;
  Xmasque_Solver_Control control{0.0001, 100};

  int Trial(double x, Point* p, const Xmasque_Polar_Strain_Plane* start) {
    p->x = x;
    p->R = Xmasque_Limit_State_Rec{};
    int mode = solver_mode;
    if (start) {
      p->R.plane = *start;
      mode |= 1;
    }
    return Calc_DWQB_PLO_Trial(F, law, &control, x, warping, shear, Target_Utilisation(law), &p->R, mode, &p->flags);
  }
};

void Turn(double* a, double* b, double alpha) {
  const double c = std::cos(alpha), s = std::sin(alpha);
  const double u = *a, v = *b;
  *a = u * c - v * s;
  *b = v * c + u * s;
}

}  // namespace

long Get_DWQB_PLO_Trial_Count() { return Trial_Count; }

PLO_Options_Rec Default_DWQB_PLO_Options() {
  PLO_Options_Rec O{};
  O.alpha = DWQB_Value(SV_ALPHA);
  O.y0 = DWQB_Value(SV_YS);
  O.z0 = DWQB_Value(SV_ZS);
  O.y_M = DWQB_Value(SV_YM);
  O.z_M = DWQB_Value(SV_ZM);
  O.tolerance = 0.001;
  O.length = 100.0;
  return O;
}

Xmasque_Section_Rec* Get_DWQB_PLO_TSG_Querschnitt(const PLO_Law_Rec* law, const TSG_Group_Shear_Array* shear,
                                                  double f) {
  if (!law) return nullptr;
  Xmasque_Section_Rec* S = Get_DWQB_PLO_General_Section(Law_Values(law));
  if (!S) return nullptr;
  if (shear)
    for (int i = 0; i < shear->count; ++i) {
      const TSG_Group_Shear_Rec& g = shear->items[i];
      Xmasque_Law_Rec* L = Find_Xmasque_Law(S, g.number);
      if (!L) {
        std::fprintf(stderr, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n", g.number);
        continue;
      }
      double l = f * g.eta;
      if (!(l >= 0.0)) l = 0.0;
      if (l > 0.9999995) l = 0.9999995;
      Xmasque_Law_Params P{};
      if (!Make_DWQB_PLO_Law_Params(Law_Values(law), std::sqrt(1.0 - l * l), &P)) return S;
      if (!Set_Xmasque_Law_Params(S, L, &P)) return S;
    }
  Apply_DWQB_PLO_Option_Value(S, law->w_o);
  return S;
}

int Calc_DWQB_PLO_Trial(const double* forces, const PLO_Law_Rec* law, const Xmasque_Solver_Control* control, double f,
                        int warping, const TSG_Group_Shear_Array* shear, double w_s, Xmasque_Limit_State_Rec* trial,
                        int mode, int* flags) {
  Xmasque_Section_Rec* S = Get_DWQB_PLO_TSG_Querschnitt(law, shear, f);
  ++Trial_Count;
  if (flags) *flags = 0;
  if (!S || !forces || !trial) return 0;
  const double T[4] = {forces[0], forces[4] * 0.01, forces[5] * 0.01, warping ? forces[7] * 0.0001 : 0.0};
  if (T[0] * T[0] + T[1] * T[1] + T[2] * T[2] + T[3] * T[3] < 1e-12) {
    *trial = Xmasque_Limit_State_Rec{};
    trial->resultants = {T[0], T[1], T[2], T[3]};
    trial->lambda = Zero_Factor;
    trial->utilisation = 1.0;
    if (flags) *flags = PLO_Solver_Ran | PLO_No_Normal_Stresses | PLO_Solved;
    return 1;
  }
  if (!Solve_Xmasque_Limit_State(S, T, 1.0, control, trial, mode, w_s) || !std::isfinite(trial->lambda)) return 0;
  if (flags) *flags = PLO_Solver_Ran | PLO_Solved;
  return 1;
}

PLO_Group_Result_Rec* Find_PLO_Group_Result(PLO_Group_Results* groups, int number) {
  if (!groups) return nullptr;
  for (int i = 0; i < groups->count; ++i)
    if (groups->items[i].line_number == number) return &groups->items[i];
  return nullptr;
}

void Free_PLO_Group_Results(PLO_Group_Results** groups) {
  if (!groups || !*groups) return;
  std::free((*groups)->items);
  std::free(*groups);
  *groups = nullptr;
}

namespace {

// The shear factor f of the limit state and the trial it was found with.
struct Shear_Factor_Rec {
  Point best;
  double f = 0.0;
  int check_flags = 0;
  bool interaction = false, no_shear = false, accepted = false;
};

// The factor where no iteration is asked for, or where the section carries no normal or no
// shear stresses. 0 when a trial fails.
int Try_Direct_Shear_Factor(Check* C, const PLO_Options_Rec* O, double eta, double s, double big,
                            Shear_Factor_Rec* k) {
  Point P;
  if (O->flags & PLO_No_Shear_Iteration) {
    if (eta >= s) {
      double x = 1.0 / eta;
      if (x > 1.0) x = 1.0 + (std::sqrt(x) - 1.0) / 2.0;
      if (C->Trial(x, &P, nullptr) && P.F() >= 1.0) {
        k->f = (P.flags & PLO_No_Normal_Stresses) ? 1.0 / eta : x;
        k->best = P;
        k->interaction = k->accepted = true;
      }
    } else if (C->Trial(0.0, &P, nullptr)) {
      k->f = big;
      k->best = P;
      k->no_shear = k->interaction = k->accepted = true;
      k->check_flags |= PLO_No_Shear_Stresses;
    }
  }
  if (k->accepted) return 1;
  Point P0;
  if (!C->Trial(0.0, &P0, nullptr)) return 0;
  k->best = P0;
  const double F0 = P0.F();
  if ((P0.flags & PLO_No_Normal_Stresses) || F0 > big) {
    if (eta >= s) {
      k->f = 1.0 / eta;
      k->check_flags |= PLO_No_Normal_Stresses;
    } else {
      k->check_flags |= PLO_No_Normal_Stresses | PLO_No_Shear_Stresses;
      k->f = big;
      k->no_shear = true;
    }
    k->accepted = true;
  } else if (eta < s) {
    k->check_flags |= PLO_No_Shear_Stresses;
    k->f = big;
    k->no_shear = true;
    k->accepted = true;
  }
  return 1;
}

// Brent's method (zeroin) on [lo, hi]. 1 when the bisection is to go on from the bracket
// left, else 0.
int Refine_By_Brent(Check* C, Point* lo, Point* hi, double s, double tol, Shear_Factor_Rec* k) {
  Point P;
  double a = lo->x, fa = lo->g(), b = hi->x, fb = hi->g(), c = a, fc = fa, d = b - a, e = d;
  for (int it = 0; it < 30; ++it) {
    if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tol1 = 2e-12 * std::fabs(b) + 0.5 * s;
    const double xm = 0.5 * (c - b);
    if (std::fabs(xm) <= tol1 || std::fabs(fb) <= tol) {
      if (std::fabs(lo->x - b) <= s) {
        k->f = lo->x;
        k->best = *lo;
        k->accepted = true;
        return 0;
      }
      if (std::fabs(hi->x - b) <= s) {
        k->f = hi->x;
        k->best = *hi;
        k->accepted = true;
        return 0;
      }
      break;
    }
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      double p, q, r;
      const double sr = fb / fa;
      if (a == c) {
        p = 2.0 * xm * sr;
        q = 1.0 - sr;
      } else {
        q = fa / fc;
        r = fb / fc;
        p = sr * (2.0 * xm * q * (q - r) - (b - a) * (r - 1.0));
        q = (q - 1.0) * (r - 1.0) * (sr - 1.0);
      }
      if (p > 0.0) q = -q;
      p = std::fabs(p);
      if (2.0 * p < std::min(3.0 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = xm;
        e = d;
      }
    } else {
      d = xm;
      e = d;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tol1 ? d : (xm > 0.0 ? tol1 : -tol1);
    const double w = hi->x - lo->x > 0.0 ? (b - lo->x) / (hi->x - lo->x) : 0.5;
    const Xmasque_Polar_Strain_Plane start = Blend_Strain_Planes(lo->R.plane, hi->R.plane, w);
    if (!C->Trial(b, &P, &start) && !C->Trial(b, &P, nullptr)) break;
    fb = P.g();
    if (b > lo->x && b < hi->x) {
      if (fb <= 0.0) k->best = *lo = P;
      else *hi = P;
    }
  }
  return 1;
}

// Bisection on [lo, hi]; without a factor within the tolerance the lower bound. 0 when a trial
// fails.
int Refine_By_Bisection(Check* C, Point* lo, Point* hi, double tol, Shear_Factor_Rec* k) {
  Point P;
  for (int it = 0; it < 100 && hi->x - lo->x > tol; ++it) {
    const double xm = 0.5 * (lo->x + hi->x);
    if (!C->Trial(xm, &P, nullptr)) return 0;
    const double g = P.g();
    if (std::fabs(g) <= tol) {
      k->f = xm;
      k->best = P;
      k->accepted = true;
      break;
    }
    if (g > 0.0) *hi = P;
    else k->best = *lo = P;
  }
  if (!k->accepted) {
    k->f = lo->x;
    k->best = *lo;
  }
  return 1;
}

// Bracketing of the fixed point f = F(f), g(x) = x − F(x), then Brent's method or bisection
// on the bracket. 0 when a trial fails.
int Iterate_Shear_Factor(Check* C, double eta, double s, double tol, Shear_Factor_Rec* k) {
  Point P;
  Point lo = k->best, hi;
  lo.x = 0.0;
  bool have_hi = false;
  double x = std::min(k->best.F(), 0.9 / eta);
  if (x > 1.0) tol *= x;
  double next = x;
  for (int it = 0; it < 30 && !k->accepted && !have_hi; ++it) {
    x = next;
    if (!C->Trial(x, &P, nullptr)) return 0;
    const double g = P.g();
    if (std::fabs(g) <= tol) {
      k->f = x;
      k->best = P;
      k->accepted = true;
    } else if (g < 0.0) {
      k->best = lo = P;
      const double d = 1.0 / eta - x;
      if (d <= tol) {
        k->f = x;
        k->accepted = true;
      }
      next = x + 0.9 * d;
    } else {
      hi = P;
      have_hi = true;
    }
  }
  if (k->accepted) return 1;
  bool bisect = false;
  if (!have_hi) {
    lo.x = x;
    hi.x = next;
    hi.R = Xmasque_Limit_State_Rec{};
    bisect = true;
  } else if (lo.g() > 0.0) {
    bisect = true;
  }
  if (!bisect) bisect = Refine_By_Brent(C, &lo, &hi, s, tol, k) != 0;
  if (!k->accepted && bisect) return Refine_By_Bisection(C, &lo, &hi, tol, k);
  return 1;
}

// The result of the accepted factor: utilisation, strain plane, neutral axis and the limit
// forces. 0 when the final section cannot be made.
int Store_PLO_Result(Check* C, const PLO_Options_Rec* O, const Shear_Factor_Rec* k, bool left_out,
                     const Xmasque_Options* W, int mode, PLO_Result_Rec* result) {
  const double* forces = C->forces;
  const Point& best = k->best;
  const double f = k->f;
  // The final section carries the laws reduced for the accepted factor.
  const double shear_factor = k->no_shear ? 0.0 : f;
  Xmasque_Section_Rec* final_section = Get_DWQB_PLO_TSG_Querschnitt(C->law, C->shear, shear_factor);
  if (!final_section) return 0;
  *result = PLO_Result_Rec{};
  PLO_Result_Rec& r = *result;
  r.flags = best.flags | k->check_flags | PLO_Computed | (left_out ? PLO_Warping_Left_Out : 0);
  r.f_tau = f;
  r.f_sigma = best.F();
  r.f_min = std::min(r.f_tau, r.f_sigma);
  r.U = r.f_min > 0.0 ? 1.0 / r.f_min : Zero_Factor;
  if (k->interaction) {
    const double ft = r.f_tau, fs = r.f_sigma;
    if (ft <= 0.0 && fs <= 0.0) {
      r.U = Zero_Factor;
    } else if (ft <= 0.0) {
      r.U = std::max(1.0 / fs, Zero_Factor);
    } else if (fs <= 0.0) {
      r.U = std::max(1.0 / ft, Zero_Factor);
    } else {
      const double a = 1.0 / ft;
      double b = 1.0 / fs;
      if (a < 1.0 && b < 1.0) b = std::sqrt(a * a + (1.0 - a * a) * b * b);
      r.U = std::max(a, b);
    }
    r.flags |= PLO_Interaction;
  }
  if (!(r.flags & PLO_No_Normal_Stresses)) {
    const Xmasque_Polar_Strain_Plane& pl = best.R.plane;
    r.plane[0] = pl.angle;
    r.plane[1] = pl.e0;
    r.plane[2] = pl.kappa;
    r.plane[3] = pl.x3;
    double axis[3];
    Strain_Plane_To_Neutral_Axis(final_section, &pl, axis);
    r.axis[0] = axis[0];
    r.axis[1] = 100.0 * axis[1];
    r.axis[2] = 100.0 * axis[2];
    Xmasque_Resultants R = best.R.resultants;
    if (left_out) {
      Xmasque_Options I = *W;
      I.flags |= Xmasque_Option_Prestrain_Variable;
      Set_Xmasque_Options(final_section, &I);
      Set_Xmasque_Law_Factors(nullptr);
      Set_Xmasque_Mode_Flags(mode | Xmasque_Mode_Prestrain);
      Calc_Xmasque_Resultants(final_section, &pl, 1.0, &R);
      Set_Xmasque_Options(final_section, W);
      Set_Xmasque_Mode_Flags(mode);
      const double ff[4] = {1, 1, 1, 0};
      Set_Xmasque_Law_Factors(ff);
    }
    double My = 100.0 * R.My - O->z0 * R.N, Mz = 100.0 * R.Mz + O->y0 * R.N;
    if (O->alpha != 0.0) Turn(&My, &Mz, -O->alpha);
    r.forces[0] = R.N;
    r.forces[4] = My;
    r.forces[5] = Mz;
    r.forces[7] = R.R3 * 10000.0;
  }
  if (shear_factor != 0.0) {
    for (int i : {1, 2, 3, 6}) r.forces[i] = r.f_tau * forces[i];
  }
  return 1;
}

// The groups' shear results handed to the caller, in the earlier array when there is one
// (taken over from *earlier). Null when there is no memory for them.
PLO_Group_Results* Hand_PLO_Group_Results(const TSG_Group_Tree* tree, const TSG_Group_Shear_Array* shear,
                                          PLO_Group_Results** earlier) {
  const int n = tree->count;
  PLO_Group_Results* G = *earlier;
  *earlier = nullptr;
  if (!G) G = static_cast<PLO_Group_Results*>(std::calloc(1, sizeof(PLO_Group_Results)));
  if (G && G->capacity < n) {
    void* grown = std::realloc(G->items, static_cast<std::size_t>(n) * sizeof(PLO_Group_Result_Rec));
    if (grown) {
      G->items = static_cast<PLO_Group_Result_Rec*>(grown);
      G->capacity = n;
    } else {
      Free_PLO_Group_Results(&G);
    }
  }
  if (!G) return nullptr;
  G->count = n;
  for (int i = 0; i < n; ++i) {
    PLO_Group_Result_Rec& g = G->items[i];
    g.line_number = tree->items[i].number;
    g.line_kind = tree->items[i].kind;
    g.shear = shear->items[i];
    g.A = tree->items[i].A;
  }
  return G;
}

}  // namespace

int Calc_DWQB_PLO_Limit_State(const double* forces, const PLO_Law_Rec* law, const PLO_Options_Rec* options,
                              PLO_Result_Rec* result, PLO_Group_Results** groups) {
  PLO_Group_Results* earlier = groups ? *groups : nullptr;
  if (groups) *groups = nullptr;
  auto fail_early = [&] {
    Free_PLO_Group_Results(&earlier);
    return 0;
  };
  if (!result) return fail_early();
  *result = PLO_Result_Rec{};
  result->U = -1.0;
  if (!forces || !law) return fail_early();
  // Forces that are not numbers have no limit state: the check fails rather than answer for
  // other forces.
  for (int i = 0; i < 8; ++i)
    if (!std::isfinite(forces[i])) return fail_early();
  Xmasque_Section_Rec* S = Get_DWQB_PLO_General_Section(Law_Values(law));
  if (!S) return fail_early();
  const int saved_mode = Get_Xmasque_Mode_Flags();

  Check C;
  C.forces = forces;
  C.law = law;
  for (int i = 0; i < 8; ++i) C.F[i] = forces[i];
  TSG_Group_Tree* tree = nullptr;
  if (!Build_TSG_Group_Tree(&tree, 0)) {
    Free_TSG_Group_Tree(tree);
    return fail_early();
  }
  Sort_TSG_Group_Tree(tree);
  Xmasque_Options saved_options{};
  Get_Xmasque_Options(S, &saved_options);
  result->flags |= PLO_Computed;
  const PLO_Options_Rec O = options ? *options : Default_DWQB_PLO_Options();

  // Warping equilibrium: left out on request or when warping hardly stiffens the section.
  const double IT = DWQB_Value(SV_IT), Iw = DWQB_Value(SV_IW), L = O.length;
  const bool left_out =
      (O.flags & PLO_Ignore_Warping) || (!(O.flags & PLO_Always_Warping) && 4.1666666666666667e-7 * IT * L * L >= Iw);
  double saved_factors[4];
  const double* active_factors = Get_Xmasque_Law_Factors(saved_factors);
  Xmasque_Options W = saved_options;
  int mode = saved_mode;
  if (left_out) {
    W.flags &= ~Xmasque_Option_Prestrain_Variable;
    mode &= ~Xmasque_Mode_Prestrain;
    const double f[4] = {1, 1, 1, 0};
    Set_Xmasque_Law_Factors(f);
    C.warping = 0;
  } else {
    W.flags |= Xmasque_Option_Prestrain_Variable;
    mode |= Xmasque_Mode_Prestrain;
    C.warping = 1;
  }
  // The solver takes the warping component from the mode word and the options.
  C.solver_mode = 0;
  Set_Xmasque_Mode_Flags(mode);
  Set_Xmasque_Options(S, &W);

  int ok = 0;
  PLO_Group_Results* handed = nullptr;
  [&] {
    double* F = C.F;
    if (O.alpha != 0.0) {
      Turn(&F[1], &F[2], O.alpha);
      Turn(&F[4], &F[5], O.alpha);
    }
    F[4] += F[0] * O.z0;
    F[5] -= F[0] * O.y0;
    if (!Calc_TSG_Group_Shear_Array(F, tree, law->f_y, &C.shear, 0, 0)) return;
    const double eta = C.shear->eta_max;
    double tol = std::max(O.tolerance, 1e-6);
    if (!std::isfinite(tol)) tol = 0.001;
    const double s = 0.01 * tol;
    const double big = 100.0 / tol;

    Shear_Factor_Rec k;
    if (!Try_Direct_Shear_Factor(&C, &O, eta, s, big, &k)) return;
    if (!k.accepted && !Iterate_Shear_Factor(&C, eta, s, tol, &k)) return;
    if (!Store_PLO_Result(&C, &O, &k, left_out, &W, mode, result)) return;
    ok = 1;
    if (groups) {
      handed = Hand_PLO_Group_Results(tree, C.shear, &earlier);
      if (!handed) ok = 0;
    }
  }();

  Set_Xmasque_Mode_Flags(saved_mode);
  Set_Xmasque_Options(S, &saved_options);
  if (left_out) Set_Xmasque_Law_Factors(active_factors);
  Free_TSG_Group_Tree(tree);
  Free_TSG_Group_Shear_Array(C.shear);
  Free_PLO_Group_Results(&earlier);
  if (groups) *groups = handed;
  return ok;
}

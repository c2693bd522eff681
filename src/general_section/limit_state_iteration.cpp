// The limit-state iteration: the load factor at which a general section under λ·F reaches its
// ultimate strains, by the direct solve, the plane search and the bracketing of load factors.
#include <algorithm>
#include <cmath>

#include "general_section/law_evaluation.h"
#include "general_section/limit_state_solves.h"
#include "general_section/resultant_integration.h"
#include "general_section/strain_states.h"

namespace {

double Norm4(const double* a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2] + a[3] * a[3]); }

// One solved load factor with its strain ratio and plane. Negative values mark an empty bracket,
// so a load factor of zero still counts as an existing one.
struct Bracket {
  double lambda = -1.0, u = -1.0;
  Xmasque_Polar_Strain_Plane plane{};
  double residual_norm = 0.0;
  int iterations = 0;
  bool exists() const { return lambda >= 0.0 && u >= 0.0; }
};

}  // namespace

// Gives the magnitude against which each force component is judged small, and the point about
// which moments are taken. Each magnitude is the larger of the demand and a probed resistance; a
// failed probe leaves the demand alone.
int Calc_Limit_State_Reference_Values(Xmasque_Section_Rec* section, const double F[4], double factor,
                                      double reference[4], double* yr_out, double* zr_out) {
  if (!section || !F || !reference) return 0;
  double yr = 0.0, zr = 0.0;
  reference[0] = std::fabs(F[0]);
  reference[1] = reference[2] = 0.0;
  reference[3] = std::fabs(F[3]);
  Xmasque_Resultants R{};
  // The end of the strain-state range is chosen by the sign of N: 33 for a positive force,
  // otherwise 0.
  Xmasque_Limit_Request q{0.0, F[0] > 0.0 ? 33.0 : 0.0};
  if (Calc_Xmasque_Limit_Strain_Resultants(section, &q, factor, &R)) {
    // Places the reference point where the moments of this state vanish. N = 100, My = 20, Mz =
    // −50 give zr = 0.2 and yr = 0.5, so both 20 − 20 and −50 + 50 are zero. With almost no N the
    // quotients would blow up, and the point stays at the origin.
    if (std::fabs(R.N) > 0.000001 * std::sqrt(R.My * R.My + R.Mz * R.Mz)) {
      yr = -R.Mz / R.N;
      zr = R.My / R.N;
    }
    reference[0] = std::max(reference[0], std::fabs(R.N));
    reference[3] = std::max(reference[3], std::fabs(R.R3));
  }
  if (Has_Xmasque_Active_Prestrain(section)) {
    Xmasque_Polar_Strain_Plane P{0.0, 0.0, 0.0, F[3] < 0.0 ? 10.0 : -10.0};
    int ok;
    const double u = Calc_Largest_Strain_Ratio(section, P, &ok);
    // Brings the pure x3 plane to a strain ratio of 1 before its R3 is taken as resistance.
    if (ok && u > 0.0) P.x3 /= u;
    Xmasque_Resultants r{};
    if (Calc_Xmasque_Resultants(section, &P, factor, &r)) reference[3] = std::max(reference[3], std::fabs(r.R3));
  }
  const double My = F[1] - zr * F[0], Mz = F[2] + yr * F[0];
  reference[1] = std::fabs(My);
  reference[2] = std::fabs(Mz);
  // Bending probe at strain state 12, turned by the sign of the moved My; the next probe does the
  // same for Mz.
  q = {My < 0.0 ? -M_PI / 2.0 : M_PI / 2.0, 12.0};
  if (Calc_Xmasque_Limit_Strain_Resultants(section, &q, factor, &R))
    reference[1] = std::max(reference[1], std::fabs(R.My - zr * R.N));
  q = {Mz >= 0.0 ? M_PI : 0.0, 12.0};
  if (Calc_Xmasque_Limit_Strain_Resultants(section, &q, factor, &R))
    reference[2] = std::max(reference[2], std::fabs(R.Mz + yr * R.N));
  if (yr_out) *yr_out = yr;
  if (zr_out) *zr_out = zr;
  return 1;
}

namespace {

// The force scale that brings a tiny target to a thousandth of the reference magnitudes.
double Force_Scale(const double F[4], const double reference[4]) {
  const double f = Norm4(F), r = Norm4(reference);
  if (f >= 0.001 * r) return 1.0;
  // Handled apart because the quotient below would divide by zero.
  if (f == 0.0) return 1000000.0;
  // With a reference norm of 1000 and a target norm of 0.01 the scale is 1 / 0.01 = 100, which
  // lifts the target to norm 1.
  return std::min(0.001 * r / f, 1000000.0);
}

}  // namespace

namespace {

// The limit state by the direct solve, the plane search and the bracketing of load factors.
int Solve_Limit_State_Roads(Xmasque_Section_Rec* section, const double F[4], double factor,
                            const Xmasque_Solver_Control* control, Xmasque_Limit_State_Rec* result, int flags,
                            double ut) {
  // Runs the three methods from the quickest to the most patient: direct solve, plane search, then
  // bracketing. All work on the scaled target Fs, so every load factor is multiplied by s on the
  // way out.
  result->lambda = -1.0;
  double reference[4], yr = 0.0, zr = 0.0;
  Calc_Limit_State_Reference_Values(section, F, factor, reference, &yr, &zr);
  const double s = Force_Scale(F, reference);
  const double Fs[4] = {s * F[0], s * F[1], s * F[2], s * F[3]};
  const int direct_ok = Solve_Limit_State_Direct(section, Fs, control, factor, yr, zr, result, flags, ut);
  const double lambda_A = result->lambda;
  // The direct equations also hold for a resultant opposite to the target, which shows as a
  // negative factor and is not accepted here.
  if (direct_ok && lambda_A >= 0.0) {
    result->lambda = s * lambda_A;
    return 1;
  }
  int total = result->iterations;
  double lambda0 = 1.0, bound = 0.1;
  // A near miss is still useful: bracketing starts at half its load factor, and its residual
  // becomes the mark a failed plane search must beat to replace that start.
  if (!direct_ok && lambda_A > 0.0 && result->residual_norm < 0.1) {
    lambda0 = lambda_A / 2.0;
    bound = result->residual_norm;
  }
  if (flags & 2) {
    result->lambda = s * lambda_A;
    return direct_ok;
  }
  if (!(flags & 4)) {
    Xmasque_Plane_Search_Rec search{};
    // Bit 0 is removed because the search record is empty and holds no start; the search makes its
    // own estimate.
    const int found = Search_Limit_Plane_Parameters(section, Fs, control, factor, yr, zr, &search, flags & ~1);
    total += search.iterations;
    if (found && search.lambda >= 0.0) {
      const Xmasque_Limit_Request q{search.theta, search.t};
      Xmasque_Polar_Strain_Plane P{};
      Calc_Xmasque_Limit_Strain_Plane(section, &q, &P);
      int ok;
      const double u = Calc_Largest_Strain_Ratio(section, P, &ok);
      // The plane is accepted only when its recomputed strain ratio is within 0.001 of 1: 0.9995
      // passes, 0.998 does not.
      if (ok && std::fabs(u - 1.0) <= 0.001) {
        result->plane = P;
        result->resultants = search.resultants;
        result->residual_norm = search.residual_norm;
        result->iterations = total;
        result->lambda = s * search.lambda;
        result->utilisation = u;
        result->status = search.status;
        return 1;
      }
    } else if (!found && search.lambda > 0.0 && search.residual_norm < bound) {
      lambda0 = search.lambda / 2.0;
    }
  }
  Bracket lo, hi;
  // Once near is set it stays set, so every later solved pass tries the direct solve again from
  // its newer plane.
  bool near = false, have_start = false;
  double lambda = lambda0;
  for (int pass = 0; pass < 100; ++pass) {
    Xmasque_Plane_Solve_Rec solve{};
    int start = 0;
    if (have_start) {
      if (lo.exists() && hi.exists()) {
        // Position between the brackets: factors 1 and 3 with lambda 1.5 give w = 0.25, a start
        // plane three quarters lo and one quarter hi.
        const double w = (lambda - lo.lambda) / (hi.lambda - lo.lambda);
        solve.plane = Blend_Strain_Planes(lo.plane, hi.plane, w);
        start = 1;
      } else if (lo.exists() && lo.lambda > 0.0) {
        // With one bracket the plane is scaled in proportion to the load; the test for a positive
        // factor keeps the division defined.
        solve.plane = Scale_Strain_Plane(lo.plane, lambda / lo.lambda);
        start = 1;
      } else if (hi.exists() && hi.lambda > 0.0) {
        solve.plane = Scale_Strain_Plane(hi.plane, lambda / hi.lambda);
        start = 1;
      } else {
        // No bracket could be stored because the strain ratio was not available, so the solver
        // must find its own start.
        have_start = false;
      }
    }
    const double LF[4] = {lambda * Fs[0], lambda * Fs[1], lambda * Fs[2], lambda * Fs[3]};
    const int solved = Solve_Strain_Plane_For_Forces(section, LF, control, factor, &solve, start);
    total += solve.iterations;
    if (!solved) {
      // An unsolvable load is treated as too high. The factor falls back three quarters of the way
      // to lo, from 2 to 1.25 when lo is at 1, or to a quarter without lo.
      lambda = lo.exists() ? 0.25 * lambda + 0.75 * lo.lambda : 0.25 * lambda;
      continue;
    }
    int ok;
    const double u = Calc_Largest_Strain_Ratio(section, solve.plane, &ok);
    if (ok) {
      // True for ratios up to four times ut, so the direct solve is retried well before the
      // brackets close.
      if (std::fabs(ut - u) <= 3.0 * ut) near = true;
      // lo keeps the state at or below the wanted utilisation and hi the one above it; the final
      // fallback relies on lo never exceeding ut.
      Bracket& b = u <= ut ? lo : hi;
      b.lambda = lambda;
      b.u = u;
      b.plane = solve.plane;
      b.residual_norm = solve.residual_norm;
      b.iterations = solve.iterations;
    }
    have_start = true;
    if (near) {
      result->plane = solve.plane;
      // The result doubles as working record: its plane is the start, and a failed attempt
      // overwrites it. The code after the loop therefore refills it from lo.
      const int again = Solve_Limit_State_Direct(section, Fs, control, factor, yr, zr, result, flags | 1, ut);
      if (again && result->lambda >= 0.0) {
        result->lambda *= s;
        result->iterations += total;
        return 1;
      }
      total += result->iterations;
    }
    if (!hi.exists()) {
      if (!lo.exists()) {
        lambda = 2.0 * lambda;
      } else {
        // Assumes strain grows in proportion to load: factor 2 at ratio 0.5 with ut = 1 suggests
        // 4. If that brings no increase, the factor grows by a quarter so that the search moves
        // on.
        const double next = lo.lambda * ut / lo.u;
        lambda = next > lambda ? next : 1.25 * lambda;
      }
    } else if (!lo.exists()) {
      const double next = hi.lambda * ut / hi.u;
      lambda = next < lambda ? next : 0.75 * lambda;
    } else {
      // Stops when the load factors lie within one percent of each other or lo is within one
      // percent of the wanted utilisation.
      if (hi.lambda - lo.lambda < 0.01 * lo.lambda || ut - lo.u < 0.01 * ut) break;
      // Linear interpolation on the ratio: (1, 0.5) and (2, 1.5) with ut = 1 give a factor of 1.5.
      lambda = lo.lambda + (ut - lo.u) / (hi.u - lo.u) * (hi.lambda - lo.lambda);
    }
  }
  // The lower state is in equilibrium and does not exceed ut, so it serves as the answer. Its own
  // ratio is stored as utilisation, which shows how close to ut it came.
  if (lo.exists()) {
    result->plane = lo.plane;
    result->resultants = {};
    Calc_Xmasque_Resultants(section, &lo.plane, factor, &result->resultants);
    result->residual_norm = lo.residual_norm;
    result->utilisation = lo.u;
    result->status = 0;
    result->iterations = total;
    const Xmasque_Resultants& R = result->resultants;
    const double FF = Fs[0] * Fs[0] + Fs[1] * Fs[1] + Fs[2] * Fs[2] + Fs[3] * Fs[3];
    const double FR = Fs[0] * R.N + Fs[1] * R.My + Fs[2] * R.Mz + Fs[3] * R.R3;
    // Taken from the integrated resultants by projection rather than from lo.lambda; a zero target
    // gives 0.
    result->lambda = FF > 0.0 ? s * FR / FF : 0.0;
    return 1;
  }
  result->lambda *= s;
  result->iterations = total;
  return 0;
}

// Whether the resultants of a state point in the direction of the target, all four components
// (moments taken about the reference point of the target) within the tolerance.
bool Points_Along_Target(Xmasque_Section_Rec* section, const double F[4], double factor, double tolerance,
                         const Xmasque_Limit_State_Rec& state) {
  double reference[4], yr = 0.0, zr = 0.0;
  Calc_Limit_State_Reference_Values(section, F, factor, reference, &yr, &zr);
  Xmasque_Resultants R{};
  if (!Calc_Xmasque_Resultants(section, &state.plane, factor, &R)) return false;
  const double v[4] = {R.N, R.My - zr * R.N, R.Mz + yr * R.N, R.R3};
  const double t[4] = {F[0], F[1] - zr * F[0], F[2] + yr * F[0], F[3]};
  const double nv = Norm4(v), nt = Norm4(t);
  // Written as negated comparisons so that a NaN norm is rejected along with a zero one.
  if (!(nv > 0.0) || !(nt > 0.0)) return false;
  double d = 0.0;
  // Distance between two unit vectors: 0 for the same direction, 2 for opposite ones, and close to
  // the angle in radians when small.
  for (int i = 0; i < 4; ++i) d += (v[i] / nv - t[i] / nt) * (v[i] / nv - t[i] / nt);
  return std::sqrt(d) <= tolerance;
}

}  // namespace

int Solve_Xmasque_Limit_State(Xmasque_Section_Rec* section, const double F[4], double factor,
                              const Xmasque_Solver_Control* control, Xmasque_Limit_State_Rec* result, int flags,
                              double ut) {
  if (!section || !F || !result) return 0;
  const bool warping = Has_Xmasque_Active_Prestrain(section) != 0;
  // The first solve overwrites the result, so the second one needs this copy to begin from the
  // caller's plane when bit 0 is set.
  const Xmasque_Limit_State_Rec start = *result;
  int found = Solve_Limit_State_Roads(section, F, factor, control, result, flags, ut);
  if (!warping || (flags & 2)) return found;
  // With the warping strains among the unknowns the equations also hold on states whose plane
  // and warping strains cancel over whole walls: partly elastic, such a state carries less than
  // the fully plastic one in the same direction (a channel under M_z alone settled on a neutral
  // axis 10° askew). Every state found is in equilibrium within the strain limits, a lower bound
  // of the limit, so the larger load factor wins: that of the plane strains alone when their
  // state keeps the warping component of the target too, else of the warping solve started
  // from it.
  Xmasque_Limit_State_Rec plain = start;
  const int mode = Get_Xmasque_Mode_Flags();
  // The prestrain bit is off for this one solve only. The old flags must be back before the checks
  // below, which judge the plane with prestrain active.
  Set_Xmasque_Mode_Flags(mode & ~Xmasque_Mode_Prestrain);
  const int plain_found = Solve_Limit_State_Roads(section, F, factor, control, &plain, flags, ut);
  Set_Xmasque_Mode_Flags(mode);
  // The finite test is needed because a NaN factor would pass the comparison with zero.
  if (!plain_found || !std::isfinite(plain.lambda) || plain.lambda < 0.0) return found;
  plain.plane.x3 = 0.0;
  const double tolerance = control ? control->tolerance : 0.0001;
  Xmasque_Limit_State_Rec candidate = plain;
  // The floor of 1e-9 keeps the check passable when the caller gives a tolerance of zero.
  bool valid = Points_Along_Target(section, F, factor, std::max(tolerance, 1e-9), plain);
  if (valid) {
    candidate.resultants = {};
    Calc_Xmasque_Resultants(section, &plain.plane, factor, &candidate.resultants);
  } else {
    candidate.plane = plain.plane;
    // The plain state misses the target direction, so it only serves as start, through bit 0, for
    // a solve with the warping unknown.
    valid = Solve_Limit_State_Roads(section, F, factor, control, &candidate, flags | 1, ut) &&
            std::isfinite(candidate.lambda) && candidate.lambda >= 0.0;
  }
  if (!valid) return found;
  // A candidate replaces an earlier success only with a strictly larger factor; on a tie the first
  // result stays.
  if (!found || candidate.lambda > result->lambda) {
    candidate.iterations += result->iterations + plain.iterations;
    *result = candidate;
    found = 1;
  }
  return found;
}

int Solve_Xmasque_Limit_State_Scaled(Xmasque_Section_Rec* section, const double F[4], double factor,
                                     const Xmasque_Solver_Control* control, Xmasque_Limit_State_Rec* result,
                                     int flags) {
  // Utilisation 1 asks for the state whose largest strain ratio just reaches its limit.
  return Solve_Xmasque_Limit_State(section, F, factor, control, result, flags, 1.0);
}

// Runs the plane search alone, without direct solve or bracketing. With bit 0 set, the angle and
// strain state in the record are the start.
int Solve_Xmasque_Limit_Plane(Xmasque_Section_Rec* section, const double F[4], double factor,
                              const Xmasque_Solver_Control* control, Xmasque_Plane_Search_Rec* record, int flags) {
  if (!section || !F || !record) return 0;
  double reference[4], yr = 0.0, zr = 0.0;
  Calc_Limit_State_Reference_Values(section, F, factor, reference, &yr, &zr);
  const double s = Force_Scale(F, reference);
  const double Fs[4] = {s * F[0], s * F[1], s * F[2], s * F[3]};
  record->status = 1;
  const int found = Search_Limit_Plane_Parameters(section, Fs, control, factor, yr, zr, record, flags);
  // The search saw the scaled target, so its factor is converted back to the caller's forces, also
  // when the search failed.
  record->lambda *= s;
  return found;
}

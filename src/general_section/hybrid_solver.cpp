#include "general_section/hybrid_solver.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>
#include <vector>

#define __cminpack_double__
#include <cminpack.h>

namespace {

// Index of element (i, j), i <= j, of an upper triangle packed row by row.
int Packed_Index(int n, int i, int j) { return i * n - i * (i - 1) / 2 + (j - i); }

struct Hybrid_Work {
  std::vector<double> diag, qtf, r, step, trial, scaled, fnew, wa1, wa2, wa3;
  std::vector<int> ipvt;
  bool Alloc(int n) {
    try {
      for (auto* v : {&diag, &qtf, &step, &trial, &scaled, &fnew, &wa1, &wa2, &wa3}) v->assign(n, 0.0);
      r.assign(static_cast<size_t>(n) * (n + 1) / 2, 0.0);
      ipvt.assign(n, 0);
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }
};

}  // namespace

int Solve_Hybrid_System(Hybrid_Residual_Fn fcn, void* user, int n, double* x, double* fvec,
                        double* fjac, int ldfjac, double tol, int max_evaluations, int* iterations) {
  if (iterations) *iterations = 0;
  if (!fcn || !x || !fvec || !fjac || n < 1 || ldfjac < n || !(tol >= 0.0)) return 0;
  const int maxfev = max_evaluations < 1 ? 200 : max_evaluations;
  const double factor = 100.0;
  const double epsmch = DBL_EPSILON;
  Hybrid_Work w;
  if (!w.Alloc(n)) return 0;
  const int lr = n * (n + 1) / 2;
  auto J = [&](int i, int j) -> double& { return fjac[i + static_cast<size_t>(ldfjac) * j]; };

  int steps = 0;
  int info = 0;
  int mode = 1;
  fcn(user, n, x, fvec, fjac, ldfjac, &mode);
  int nfev = 1;
  if (mode < 0) {
    if (iterations) *iterations = steps;
    return mode;
  }
  double fnorm = enorm(n, fvec);
  double delta = 0.0, xnorm = 0.0;
  bool first = true;
  int ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;

  for (;;) {
    // A fresh Jacobian and its QR factorisation.
    bool jeval = true;
    mode = 2;
    fcn(user, n, x, fvec, fjac, ldfjac, &mode);
    if (mode < 0) { info = mode; break; }
    qrfac(n, n, fjac, ldfjac, 0, w.ipvt.data(), 1, w.wa1.data(), w.wa2.data(), w.wa3.data());
    if (first) {
      // Scale by the column norms of the first Jacobian; the trust radius starts at factor
      // times the scaled start point.
      for (int j = 0; j < n; ++j) w.diag[j] = w.wa2[j] != 0.0 ? w.wa2[j] : 1.0;
      for (int j = 0; j < n; ++j) w.scaled[j] = w.diag[j] * x[j];
      xnorm = enorm(n, w.scaled.data());
      delta = factor * xnorm;
      if (delta == 0.0) delta = factor;
    }
    // qtf = Q^T f, using the Householder vectors below the diagonal.
    for (int i = 0; i < n; ++i) w.qtf[i] = fvec[i];
    for (int j = 0; j < n; ++j) {
      if (J(j, j) != 0.0) {
        double sum = 0.0;
        for (int i = j; i < n; ++i) sum += J(i, j) * w.qtf[i];
        const double t = -sum / J(j, j);
        for (int i = j; i < n; ++i) w.qtf[i] += J(i, j) * t;
      }
    }
    // R, packed by rows: the strict upper part from fjac, the diagonal from qrfac's rdiag.
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < j; ++i) w.r[Packed_Index(n, i, j)] = J(i, j);
      w.r[Packed_Index(n, j, j)] = w.wa1[j];
    }
    qform(n, n, fjac, ldfjac, w.wa1.data());
    for (int j = 0; j < n; ++j) w.diag[j] = std::max(w.diag[j], w.wa2[j]);

    bool restart = false;
    while (!restart) {
      // Dogleg step within the trust region.
      dogleg(n, w.r.data(), lr, w.diag.data(), w.qtf.data(), delta, w.step.data(), w.wa1.data(),
             w.wa2.data());
      for (int j = 0; j < n; ++j) w.step[j] = -w.step[j];  // dogleg gives the negated step
      ++steps;
      // The caller may shorten the proposed step.
      mode = 3;
      fcn(user, n, x, w.step.data(), fjac, ldfjac, &mode);
      if (mode < 0) { info = mode; break; }
      for (int j = 0; j < n; ++j) {
        w.trial[j] = x[j] + w.step[j];
        w.scaled[j] = w.diag[j] * w.step[j];
      }
      const double pnorm = enorm(n, w.scaled.data());
      if (pnorm == 0.0) {
        // A step cut to nothing: no further progress is possible from here.
        info = fnorm == 0.0 ? 1 : 3;
        break;
      }
      if (first) delta = std::min(delta, pnorm);

      mode = 1;
      fcn(user, n, w.trial.data(), w.fnew.data(), fjac, ldfjac, &mode);
      ++nfev;
      if (mode < 0) {
        // Stopped at the trial point: hand it back with its residuals.
        for (int j = 0; j < n; ++j) { x[j] = w.trial[j]; fvec[j] = w.fnew[j]; }
        info = mode;
        break;
      }
      const double fnorm1 = enorm(n, w.fnew.data());
      double actred = -1.0;
      if (fnorm1 < fnorm) actred = 1.0 - (fnorm1 / fnorm) * (fnorm1 / fnorm);
      // Predicted reduction from the linear model: |Q^T f + R p|.
      for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = i; j < n; ++j) sum += w.r[Packed_Index(n, i, j)] * w.step[j];
        w.wa3[i] = w.qtf[i] + sum;
      }
      const double lin = enorm(n, w.wa3.data());
      double prered = 0.0;
      if (lin < fnorm) prered = 1.0 - (lin / fnorm) * (lin / fnorm);
      const double ratio = prered > 0.0 ? actred / prered : 0.0;

      // Trust-region radius.
      if (ratio < 0.1) {
        ncsuc = 0;
        ++ncfail;
        delta *= 0.5;
      } else {
        ncfail = 0;
        ++ncsuc;
        if (ratio >= 0.5 || ncsuc > 1) delta = std::max(delta, pnorm / 0.5);
        if (std::fabs(ratio - 1.0) <= 0.1) delta = pnorm / 0.5;
      }
      if (ratio >= 1e-4) {
        for (int j = 0; j < n; ++j) {
          x[j] = w.trial[j];
          w.scaled[j] = w.diag[j] * x[j];
          fvec[j] = w.fnew[j];
        }
        xnorm = enorm(n, w.scaled.data());
        fnorm = fnorm1;
      }
      first = false;
      ++nslow1;
      if (actred >= 0.001) nslow1 = 0;
      if (jeval) ++nslow2;
      if (actred >= 0.1) nslow2 = 0;

      if (delta <= tol * xnorm || fnorm == 0.0) info = 1;
      if (info != 0) break;
      if (nfev >= maxfev) info = 2;
      if (0.1 * std::max(0.1 * delta, pnorm) <= epsmch * xnorm) info = 3;
      if (nslow2 == 5) info = 4;
      if (nslow1 == 10) info = 5;
      if (info != 0) break;
      if (ncfail == 2) { restart = true; break; }

      // Broyden rank-one update of R and of the orthogonal factor.
      for (int j = 0; j < n; ++j) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i) sum += J(i, j) * w.fnew[i];
        // (Q^T f_new - (Q^T f + R p)) / |D p| and D (D p) / |D p|.
        w.wa2[j] = (sum - w.wa3[j]) / pnorm;
        w.wa1[j] = w.diag[j] * ((w.diag[j] * w.step[j]) / pnorm);
        if (ratio >= 1e-4) w.qtf[j] = sum;
      }
      int sing = 0;
      r1updt(n, n, w.r.data(), lr, w.wa1.data(), w.wa2.data(), w.wa3.data(), &sing);
      r1mpyq(n, n, fjac, ldfjac, w.wa2.data(), w.wa3.data());
      r1mpyq(1, n, w.qtf.data(), 1, w.wa2.data(), w.wa3.data());
      jeval = false;
    }
    if (info != 0) break;
  }
  if (iterations) *iterations = steps;
  return info;
}

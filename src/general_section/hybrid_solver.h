// Powell's hybrid method for small systems of nonlinear equations with a caller-supplied
// Jacobian: the outer trust-region iteration, built on the factorisation, dogleg and rank-one
// update routines of the MINPACK library.
#pragma once

// Residual function of the hybrid solver. Called with
//   mode 1: the residuals at x into fvec (fjac untouched);
//   mode 2: the Jacobian at x into fjac, element (row i, column j) at i + ldfjac*j (fvec untouched);
//   mode 3: x is the current point and fvec holds the proposed step (after each dogleg step,
//           before the trial point is formed); the function may shorten the step in place.
// Setting *mode to a negative value ends the solve at once with that value as the result.
using Hybrid_Residual_Fn = void (*)(void* user, int n, double* x, double* fvec, double* fjac,
                                    int ldfjac, int* mode);

// Solves F(x) = 0 for n unknowns from the start value in x.
//   tol:            relative tolerance on the step (convergence when the trust radius falls
//                   below tol times the scaled norm of x);
//   max_evaluations: limit of residual evaluations (mode 1); 200 when below 1;
//   iterations:     out (may be null): the number of trial steps taken.
// Result (the info code of the hybrid method):
//   negative: the residual function asked for a stop (its mode value); when that happened at a
//             trial point, x and fvec hold the trial point and its residuals;
//   0 improper input (n < 1, ldfjac < n, tol < 0, null vectors or function);
//   1 converged (relative step below tol, or residual exactly 0);
//   2 evaluation limit reached; 3 tol too small for further progress;
//   4 no progress over five Jacobian evaluations; 5 no progress over ten iterations.
// Otherwise x holds the last accepted point and fvec its residuals.
int Solve_Hybrid_System(Hybrid_Residual_Fn fcn, void* user, int n, double* x, double* fvec,
                        double* fjac, int ldfjac, double tol, int max_evaluations, int* iterations);

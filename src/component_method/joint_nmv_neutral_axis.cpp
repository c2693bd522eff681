#include "component_method/joint_nmv.h"

#include <cmath>

#include "component_method/joint_nmv_internal.h"

using namespace joint_nmv;

int Get_Axis_Side_Sign(double z, double a, int dir) {
  const double d = (z - a) * (dir >= 0 ? 1.0 : -1.0);
  return d > 0.0 ? 1 : d < 0.0 ? -1 : 0;
}

void Calc_Elastic_Axis_Sums(const Joint_NMV_Input_Rec* in, double a, int dir, double* s1, double* s2, double* s3) {
  double a1 = 0.0, a2 = 0.0, a3 = 0.0;
  if (in) {
    auto add = [&](double z, double K) {
      a1 += (z - a) * K;
      a2 += (z - a) * (z - a) * K;
      a3 += (z - a) * z * K;
    };
    for (int i = 0; i < Count(in->n_t); ++i)
      if (Tension_Usable(in->t[i]) && Get_Axis_Side_Sign(in->t[i].z, a, dir) > 0) add(in->t[i].z, in->t[i].K);
    for (int j = 0; j < Count(in->n_c); ++j)
      if (Compression_Usable(in->c[j]) && Get_Axis_Side_Sign(in->c[j].z, a, dir) < 0) add(in->c[j].z, in->c[j].K);
  }
  if (s1) *s1 = a1;
  if (s2) *s2 = a2;
  if (s3) *s3 = a3;
}

namespace {

// One candidate c of the elastic neutral axis: the axis a it leads to, its direction and the
// elements that lie on the other side of a than of c. False when no element takes part.
bool Eval_Neutral_Axis_Candidate(const Joint_NMV_Input_Rec* in, double c, double N, double M, double* a, int* g,
                                 int* wrong) {
  const int dir = M - c * N >= 0.0 ? 1 : -1;
  double S1 = 0.0, S0 = 0.0;
  int used = 0;
  auto add = [&](double z, double K) {
    S1 += (M - N * z) * z * K;
    S0 += (M - N * z) * K;
    ++used;
  };
  for (int i = 0; i < Count(in->n_t); ++i)
    if (Tension_Usable(in->t[i]) && Get_Axis_Side_Sign(in->t[i].z, c, dir) > 0) add(in->t[i].z, in->t[i].K);
  for (int j = 0; j < Count(in->n_c); ++j)
    if (Compression_Usable(in->c[j]) && Get_Axis_Side_Sign(in->c[j].z, c, dir) < 0) add(in->c[j].z, in->c[j].K);
  if (used == 0) return false;
  double axis;
  if (std::fabs(S1) * 1e-10 >= std::fabs(S0))
    axis = S0 < 0.0 ? -1e10 : 1e10;
  else
    axis = S1 / S0;
  int n_wrong = 0;
  auto side = [](double z, double p) { return z > p ? 1 : z < p ? -1 : 0; };
  for (int i = 0; i < Count(in->n_t); ++i)
    if (Tension_Usable(in->t[i]) && side(in->t[i].z, axis) != side(in->t[i].z, c)) ++n_wrong;
  for (int j = 0; j < Count(in->n_c); ++j)
    if (Compression_Usable(in->c[j]) && side(in->c[j].z, axis) != side(in->c[j].z, c)) ++n_wrong;
  *a = axis;
  *g = dir;
  *wrong = n_wrong;
  return true;
}

}  // namespace

int jointNMV_Neutral_Axis_Elastic(const Joint_NMV_Input_Rec* in, double x, double* z_na, int* dir, int* status) {
  if (!in) return 0;
  const double N = in->N0 + 1e-6 * in->dN, M = in->M0 + 1e-6 * in->dM;
  int best_wrong = Count(in->n_t) + Count(in->n_c) + 1, best_dir = 1, same = 0;
  double best = 0.0;
  bool any = false;
  auto consider = [&](double c) {
    double a;
    int g, wrong;
    if (!Eval_Neutral_Axis_Candidate(in, c, N, M, &a, &g, &wrong)) return;  // no element on its sides
    if (wrong < best_wrong) {
      best_wrong = wrong, best = a, best_dir = g;
      any = true;
    } else if (wrong == best_wrong && std::fabs(a - best) > 1e-6) {
      ++same;
      if (g != best_dir || (a - best) * g > 0.0) best = a, best_dir = g;
    }
  };
  for (int i = 0; i < Count(in->n_t); ++i)
    if (Tension_Usable(in->t[i])) consider(in->t[i].z - x), consider(in->t[i].z + x);
  for (int j = 0; j < Count(in->n_c); ++j)
    if (Compression_Usable(in->c[j])) consider(in->c[j].z - x), consider(in->c[j].z + x);
  if (!any) return 0;
  const int st = (best_wrong > 0 ? 1 : 0) | (same > 0 ? 2 : 0);
  if (z_na) *z_na = best;
  if (dir) *dir = best_dir;
  if (status) *status = st;
  if (st != 0)
    std::printf(
        "jointNMV_Neutral_Axis_Elastic: M0 = %.4f, N0 = %.4f, dM = %.4f, dN = %.4f, h = %.4f, dir = %d, wrong = %d, "
        "same = %d\n",
        in->M0, in->N0, in->dM, in->dN, best, best_dir, best_wrong, same);
  return 1;
}

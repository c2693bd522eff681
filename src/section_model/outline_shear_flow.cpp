// Outline mode of the section calculation: the shear flows of the parts from their cut-off
// first moments, made compatible around the closed cells, and the cells' torsion flows.
#include <algorithm>
#include <cmath>
#include <new>

#include "foundation/numeric_routines.h"
#include "section_model/dwqb_model.h"
#include "section_model/outline_calculation_internal.h"
#include "section_model/result_tree.h"

using namespace outline;

namespace {

double Profile_Integral_Over_T(const DWQB_Line_Rec* l, const DWQB_Profile6& p) {
  const double h = Half_Length(l);
  return Integrate(l, -1.0, 1.0, [&](double s) { return Eval_DWQB_Profile(&p, s) * Inv_T(l, s) * h; });
}

void Shift_Profile(DWQB_Profile6* p, double c) { p->v[0] += c; p->v[1] += c; }

double Profile_Dot_Over_T(const DWQB_Line_Rec* l, const DWQB_Profile6& a, const DWQB_Profile6& b) {
  const double h = Half_Length(l);
  return Integrate(l, -1.0, 1.0, [&](double s) { return Eval_DWQB_Profile(&a, s) * Eval_DWQB_Profile(&b, s) * Inv_T(l, s) * h; });
}

// ∫ q dy (along_y) or ∫ q dz along a line.
double Profile_Force(const DWQB_Line_Rec* l, const DWQB_Profile6& q, bool along_y) {
  return Integrate(l, -1.0, 1.0, [&](double s) {
    double dy, dz;
    Eval_DWQB_Geometry_Tangent(s, 0.0, &l->geo, &dy, &dz);
    return Eval_DWQB_Profile(&q, s) * (along_y ? dy : dz);
  });
}

// Circulating torsion flows of the closed cells of a part: the line's share ψ, its closed-cell
// torsion value and the part's closed-cell torsion term.
void Part_Cell_Torsion(DWQB_Group_Rec* part, int n_cells_part, Cell_System* cs) {
  std::vector<double> psi(n_cells_part > 0 ? n_cells_part : 0, 0.0);
  if (n_cells_part > 0) {
    double* rhs = cs->rhs.data();
    for (int i = 0; i < cs->n; ++i) rhs[i] = 0.0;
    for (int i = 0; i < part->n_children; ++i) {
      auto* r = static_cast<DWQB_Line_Result_Rec*>(part->children[i]);
      if (r->left_cell >= 0) rhs[r->left_cell] += r->d_omega;
      if (r->right_cell >= 0) rhs[r->right_cell] -= r->d_omega;
    }
    std::vector<double> two_omega(rhs, rhs + cs->n);
    std::vector<double> Mc(cs->M);
    Solve_Cell_System_1(Mc.data(), rhs, cs->n);
    double closed = 0.0;
    for (int i = 0; i < cs->n; ++i) { psi[i] = rhs[i]; closed += two_omega[i] * rhs[i]; }
    part->val.torsion[1] = closed;
  }
  for (int i = 0; i < part->n_children; ++i) {
    auto* r = static_cast<DWQB_Line_Result_Rec*>(part->children[i]);
    r->psi = 0.0;
    if (r->left_cell >= 0) r->psi += psi[r->left_cell];
    if (r->right_cell >= 0) r->psi -= psi[r->right_cell];
    r->M_c = r->psi * r->d_omega;
    r->val.torsion[1] = r->M_c;
    // The flow per unit twist; the walk over the whole section scales the first to unit torque.
    r->acc_t[0] = r->acc_t[1] = r->psi;
  }
}

}  // namespace

namespace outline {

void Cell_Matrix(DWQB_Group_Rec* part, Cell_System* cs) {
  std::fill(cs->M.begin(), cs->M.end(), 0.0);
  for (int i = 0; i < part->n_children; ++i) {
    auto* r = static_cast<DWQB_Line_Result_Rec*>(part->children[i]);
    const int c[2] = {r->left_cell, r->right_cell};
    const int s[2] = {1, -1};
    for (int a = 0; a < 2; ++a)
      for (int b = 0; b < 2; ++b)
        if (c[a] >= 0 && c[b] >= 0) cs->M[c[a] * cs->n + c[b]] += s[a] * s[b] * r->int_t;
  }
}

// Makes the flows of the profile compatible around every cell of the part.
void Correct_Circulation(DWQB_Group_Rec* part, Cell_System* cs, DWQB_Profile6 DWQB_Line_Result_Rec::*prof) {
  if (cs->n <= 0) return;
  double* rhs = cs->rhs.data();
  for (int i = 0; i < cs->n; ++i) rhs[i] = 0.0;
  for (int i = 0; i < part->n_children; ++i) {
    auto* r = static_cast<DWQB_Line_Result_Rec*>(part->children[i]);
    const double v = Profile_Integral_Over_T(r->line, r->*prof);
    if (r->left_cell >= 0) rhs[r->left_cell] += v;
    if (r->right_cell >= 0) rhs[r->right_cell] -= v;
  }
  std::vector<double> Mc(cs->M);
  Solve_Cell_System_1(Mc.data(), rhs, cs->n);
  for (int i = 0; i < part->n_children; ++i) {
    auto* r = static_cast<DWQB_Line_Result_Rec*>(part->children[i]);
    double c = 0.0;
    if (r->left_cell >= 0) c += rhs[r->left_cell];
    if (r->right_cell >= 0) c -= rhs[r->right_cell];
    Shift_Profile(&(r->*prof), -c);
  }
}

}  // namespace outline

double Eval_DWQB_Profile(const DWQB_Profile6* p, double s) {
  if (!p) return 0.0;
  return Eval_DWQB_Six_Point_Profile(&p->v[2], p->v[0], p->v[1], s);
}

int Calc_DWQB_Line_Static_Moments(DWQB_Shear_Entry* entry, void* work) {
  if (!entry || !entry->line || !work || !entry->line->result) return 1;
  const auto* W = static_cast<const DWQB_Warping_Walk_Work*>(work);
  DWQB_Line_Result_Rec* r = entry->line->result;
  r->omega_a = r->omega_e = 0.0;
  r->p_y = r->p_z = r->p_sw = r->p_w = DWQB_Profile6{};
  r->int_qy_t = r->int_qz_t = r->int_qw_t = 0.0;
  r->d_omega = Swept(entry->line, 1.0);
  const double ys = W->part_ys, zs = W->part_zs;
  const double ca = std::cos(W->part_alpha), sa = std::sin(W->part_alpha);
  Carry_Cut_Off_Moment(*entry, &r->p_y, &DWQB_Node_Rec::S1,
                       [&](const DWQB_Line_Rec*, double, double y, double z) { return (y - ys) * ca + (z - zs) * sa; });
  Carry_Cut_Off_Moment(*entry, &r->p_z, &DWQB_Node_Rec::S2,
                       [&](const DWQB_Line_Rec*, double, double y, double z) { return (z - zs) * ca - (y - ys) * sa; });
  return 1;
}

void Calc_DWQB_Part_Shear_Flow(DWQB_Group_Rec* part, void* work) {
  if (!part || !work || part->n_entries <= 0) return;
  auto* W = static_cast<DWQB_Warping_Walk_Work*>(work);
  const int nc = part->val.n_cells;
  Cell_System cs;
  if (nc > 0 && !cs.Init(nc)) return;
  if (nc > 0) Cell_Matrix(part, &cs);
  // Unit shear forces V_y, V_z referred to the whole section's centroidal axes, carried by
  // the part's static moments about its own principal axes.
  double Iy = W->Iy, Iz = W->Iz, Iyz = W->Iyz, D = 0.0;
  Regularise_DWQB_Principal_Moments(&Iy, &Iz, &Iyz, &D);
  const double pIy = W->part_Iy, pIz = W->part_Iz, pIyz = W->part_Iyz;
  const double I1 = W->part_I1, I2 = W->part_I2;
  const double ca = std::cos(W->part_alpha), sa = std::sin(W->part_alpha);
  const double a1 = (Iy * pIz - Iyz * pIyz) * D, a2 = (Iz * pIyz - Iyz * pIz) * D;
  const double b1 = (Iy * pIyz - Iyz * pIy) * D, b2 = (Iz * pIy - Iyz * pIyz) * D;
  const double tol = (std::fabs(I1) + std::fabs(I2)) * 1e-7;
  const double k1 = std::fabs(I2) > tol ? -(a1 * ca + b1 * sa) / I2 : 0.0;
  const double k2 = std::fabs(I2) > tol ? -(a2 * ca + b2 * sa) / I2 : 0.0;
  const double k3 = std::fabs(I1) > tol ? -(b1 * ca - a1 * sa) / I1 : 0.0;
  const double k4 = std::fabs(I1) > tol ? -(b2 * ca - a2 * sa) / I1 : 0.0;
  for (int i = 0; i < part->n_children; ++i) {
    auto* r = static_cast<DWQB_Line_Result_Rec*>(part->children[i]);
    for (int k = 0; k < 6; ++k) {
      const double s1 = r->p_y.v[k], s2 = r->p_z.v[k];
      r->p_y.v[k] = k1 * s1 + k3 * s2;
      r->p_z.v[k] = k2 * s1 + k4 * s2;
    }
  }
  if (nc > 0) {
    Correct_Circulation(part, &cs, &DWQB_Line_Result_Rec::p_y);
    Correct_Circulation(part, &cs, &DWQB_Line_Result_Rec::p_z);
  }
  Part_Cell_Torsion(part, nc, &cs);
  _Calc_Part_Warping(part, 0);
  // Final pass: flows over the thickness, force components and energy terms of every line.
  for (int i = 0; i < part->n_children; ++i) {
    auto* r = static_cast<DWQB_Line_Result_Rec*>(part->children[i]);
    const DWQB_Line_Rec* l = r->line;
    r->int_qy_t = Profile_Integral_Over_T(l, r->p_y);
    r->int_qz_t = Profile_Integral_Over_T(l, r->p_z);
    r->val.F[0] = Profile_Force(l, r->p_y, true);
    r->val.F[1] = Profile_Force(l, r->p_z, true);
    r->val.F[2] = Profile_Force(l, r->p_y, false);
    r->val.F[3] = Profile_Force(l, r->p_z, false);
    const double eyy = Profile_Dot_Over_T(l, r->p_y, r->p_y);
    const double ezz = Profile_Dot_Over_T(l, r->p_z, r->p_z);
    const double eyz = Profile_Dot_Over_T(l, r->p_y, r->p_z);
    const double A = l->area;
    r->val.K[0] = A * eyy;
    r->val.K[1] = A * ezz;
    r->val.K[2] = A * eyz;
    for (int k = 0; k < 4; ++k) W->sums[k] += r->val.F[k];
    W->sums[4] += r->M_c;
    W->sums[5] += eyy;
    W->sums[6] += ezz;
    W->sums[7] += eyz;
  }
  W->IT_closed += part->val.torsion[1];
  W->n_cells += nc;
}

int Calc_DWQB_Part_Shear_Flow_Entry(DWQB_Group_Rec* part, void* work) {
  if (part && work) Calc_DWQB_Part_Shear_Flow(part, work);
  return 1;
}

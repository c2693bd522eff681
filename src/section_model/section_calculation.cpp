#include <cmath>
#include <cstring>
#include <new>

#include "section_model/dwqb_model.h"
#include "section_model/section_cells_internal.h"

// Outline mode lives in its own file.
int Run_DWQB_Outline_Calculation();

namespace {

constexpr int NP = DWQB_PROFILE_N;
using Profile = double (DWQB_Line_Rec::*)[DWQB_PROFILE_N];

// Simpson's rule over the 11 positions of a line: ∫ q ds with the step length/10.
double Simpson(const double* q, double length) {
  double s = q[0] + q[NP - 1];
  for (int k = 1; k < NP - 1; ++k) s += (k % 2 ? 4.0 : 2.0) * q[k];
  return length / 30.0 * s;
}

double Simpson_Square(const double* q, double length) {
  double sq[NP];
  for (int k = 0; k < NP; ++k) sq[k] = q[k] * q[k];
  return Simpson(sq, length);
}

// Positions of the presets that the options keep.
void Keep_Presets_Only() {
  DWQB_Model_Rec& m = DWQB_Model;
  DWQB_Section_Values_Rec v{};
  const int o = m.work_options;
  auto keep = [&](int pos) { v.v[pos - 1] = m.given.v[pos - 1]; };
  if (o & DWQB_OPT_GIVEN_AREA) { keep(SV_A); keep(SV_YS); keep(SV_ZS); keep(SV_ALPHA); keep(SV_I1); keep(SV_I2);
    for (int p = SV_W1_MAX; p <= SV_W2_MIN; ++p) keep(p); }
  if (o & DWQB_OPT_GIVEN_IT) keep(SV_IT);
  if (o & DWQB_OPT_GIVEN_IW) keep(SV_IW);
  if (o & DWQB_OPT_GIVEN_WPL) { keep(SV_WPLY); keep(SV_WPLZ); }
  if (o & DWQB_OPT_GIVEN_SHEAR_CENTRE) { keep(SV_YM); keep(SV_ZM); for (int p = SV_RW; p <= SV_IW_S; ++p) keep(p); }
  m.values = v;
}

// Walks every line once in tree order from the free ends and fills an 11-position profile of
// the cut-off first moment of the quantity u (given at the line ends by the accessor).
template <class Ends>
void Open_Section_Walk(Profile prof, Ends ends) {
  DWQB_Model_Rec& m = DWQB_Model;
  for (DWQB_Node_Rec* n = m.node_head; n; n = n->next) { n->work_count = n->line_count; n->S1 = 0.0; }
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) l->walk_mark = 0;
  const int N = Count_DWQB_Nodes();
  for (int i = 0; i < N && i < static_cast<int>(m.bfs.size()); ++i) m.bfs[i].countdown = m.bfs[i].n_parents;
  auto walk = [&](DWQB_Line_Rec* l, DWQB_Node_Rec* from, double start) {
    const bool forward = l->start == from;
    DWQB_Node_Rec* to = forward ? l->end : l->start;
    double uf, ut;
    ends(l, forward, &uf, &ut);
    double S[NP];
    for (int k = 0; k < NP; ++k) {
      const double xi = 0.1 * k;
      S[k] = start + l->area * xi * (uf + (ut - uf) * xi / 2.0);
    }
    double* out = (l->*prof);
    for (int k = 0; k < NP; ++k) out[k] = forward ? S[k] : -S[NP - 1 - k];
    to->S1 += S[NP - 1];
    l->walk_mark = forward ? 1 : -1;
    --from->work_count;
    --to->work_count;
  };
  for (;;) {
    DWQB_Line_Rec* cut = nullptr;
    DWQB_Node_Rec* n = Next_DWQB_Free_End(&cut);
    if (n && !cut) {
      // A node with one open line end: its accumulated moment flows on into that line.
      DWQB_Line_Rec* l = nullptr;
      for (DWQB_Line_Rec* k = m.line_head; k; k = k->next)
        if (!k->walk_mark && (k->start == n || k->end == n)) { l = k; break; }
      if (l) walk(l, n, n->S1);
      else n->work_count = 0;
      continue;
    }
    if (n) {
      // A line that closes a cell is cut open: it starts from 0.
      if (!cut->walk_mark) walk(cut, n, 0.0);
      continue;
    }
    DWQB_Line_Rec* l = nullptr;
    for (DWQB_Line_Rec* k = m.line_head; k; k = k->next)
      if (!k->walk_mark) { l = k; break; }
    if (!l) break;
    walk(l, l->start, 0.0);
  }
}

// Subtracts the circulatory flows of the cells from a profile.
void Subtract_Circulation(Profile prof, const double* x) {
  for (DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
    double c = 0.0;
    for (const DWQB_Line_Cell_Ref& r : DWQB_Line_Cells[l->work_int]) c += r.sign * x[r.cell];
    double* q = (l->*prof);
    for (int k = 0; k < NP; ++k) q[k] -= c;
  }
}

// Flexibility matrix of the cells: Σ s_i s_j L/t over the lines of both cells.
bool Build_Cell_Matrix(int c, int extra) {
  DWQB_Model_Rec& m = DWQB_Model;
  try {
    const size_t need = static_cast<size_t>(c) * (c + extra);
    if (m.cell_matrix.size() < need) m.cell_matrix.resize(need);
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::fill(m.cell_matrix.begin(), m.cell_matrix.begin() + static_cast<long>(c) * (c + extra), 0.0);
  double* M = m.cell_matrix.data();
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    if (l->t_m == 0.0) continue;
    const double f = l->length / l->t_m;
    for (const DWQB_Line_Cell_Ref& a : DWQB_Line_Cells[l->work_int])
      for (const DWQB_Line_Cell_Ref& b : DWQB_Line_Cells[l->work_int]) M[a.cell * c + b.cell] += a.sign * b.sign * f;
  }
  return true;
}

// Right-hand side ∮ q ds/t of every cell.
void Cell_Rhs(Profile prof, int c, double* rhs) {
  for (int i = 0; i < c; ++i) rhs[i] = 0.0;
  for (DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
    if (l->t_m == 0.0) continue;
    const double v = Simpson((l->*prof), l->length) / l->t_m;
    for (const DWQB_Line_Cell_Ref& r : DWQB_Line_Cells[l->work_int]) rhs[r.cell] += r.sign * v;
  }
}

int Line_Model_Calculation() {
  DWQB_Model_Rec& m = DWQB_Model;
  // 1. Connectivity.
  for (DWQB_Node_Rec* n = m.node_head; n; n = n->next) n->work_count = 0;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) l->walk_mark = 0;
  m.node_head->work_count = 1;
  for (bool changed = true; changed;) {
    changed = false;
    for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
      if (l->walk_mark || !(l->start->work_count || l->end->work_count)) continue;
      l->walk_mark = 1;
      l->start->work_count = l->end->work_count = 1;
      changed = true;
    }
  }
  for (DWQB_Node_Rec* n = m.node_head; n; n = n->next)
    if (!n->work_count) return DWQB_STATUS_NOT_CONNECTED;

  // 2. Closed cells.
  Find_DWQB_Cell_Cycles();
  if (m.n_cells == -3) { Return_DWQB_Cell_Items(); return DWQB_STATUS_LIMITS; }
  if (m.n_cells < 0) { Return_DWQB_Cell_Items(); return DWQB_STATUS_NOT_CONNECTED; }
  const int c = m.n_cells;
  Build_DWQB_Line_Cells();

  // 3./4. Area, centroid, extent.
  double A = 0, Sy = 0, Sz = 0, tmax = 0;
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  bool first = true;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    l->area = l->length * l->t_m;
    A += l->area;
    Sy += l->area * (l->start->y + l->end->y) / 2.0;
    Sz += l->area * (l->start->z + l->end->z) / 2.0;
    tmax = std::fmax(tmax, l->t_m);
    double wy = l->t_m / 2.0, wz = l->t_m / 2.0;
    if (l->length > 0.0) {
      wy = std::fabs(l->end->z - l->start->z) / l->length * l->t_m / 2.0;
      wz = std::fabs(l->end->y - l->start->y) / l->length * l->t_m / 2.0;
    }
    for (const DWQB_Node_Rec* n : {l->start, l->end}) {
      if (first) { ymin = n->y - wy; ymax = n->y + wy; zmin = n->z - wz; zmax = n->z + wz; first = false; }
      ymin = std::fmin(ymin, n->y - wy); ymax = std::fmax(ymax, n->y + wy);
      zmin = std::fmin(zmin, n->z - wz); zmax = std::fmax(zmax, n->z + wz);
    }
  }
  double ys = A != 0.0 ? Sy / A : 0.0, zs = A != 0.0 ? Sz / A : 0.0;
  m.A_line = A;
  m.ys_line = ys;
  m.zs_line = zs;
  if (m.work_options & DWQB_OPT_GIVEN_AREA) {
    DWQB_Value(SV_SY) = DWQB_Value(SV_A) * DWQB_Value(SV_YS);
    DWQB_Value(SV_SZ) = DWQB_Value(SV_A) * DWQB_Value(SV_ZS);
  } else {
    if (std::fabs(ys) < 1e-10) { ys = 0.0; Sy = 0.0; }
    if (std::fabs(zs) < 1e-10) { zs = 0.0; Sz = 0.0; }
    DWQB_Value(SV_A) = A;
    DWQB_Value(SV_SY) = Sy;
    DWQB_Value(SV_SZ) = Sz;
    DWQB_Value(SV_YS) = ys;
    DWQB_Value(SV_ZS) = zs;
  }
  DWQB_Value(SV_YMIN) = ymin;
  DWQB_Value(SV_YMAX) = ymax;
  DWQB_Value(SV_ZMIN) = zmin;
  DWQB_Value(SV_ZMAX) = zmax;
  DWQB_Value(SV_TMAXT) = tmax;

  // 5. Moments of inertia and principal axes (about the centroid of the lines).
  Calc_DWQB_Inertia();

  // 6. Coordinates about the centroid.
  for (DWQB_Node_Rec* n = m.node_head; n; n = n->next) {
    n->work[0] = n->y - m.ys_line;
    n->work[1] = n->z - m.zs_line;
    n->S1 = n->S2 = n->Sw = 0.0;
  }

  // 7./8. Open-section first moments and unit shear flows.
  Open_Section_Walk(&DWQB_Line_Rec::S1, [](const DWQB_Line_Rec* l, bool fw, double* a, double* b) {
    *a = (fw ? l->start : l->end)->work[1];
    *b = (fw ? l->end : l->start)->work[1];
  });
  Open_Section_Walk(&DWQB_Line_Rec::S2, [](const DWQB_Line_Rec* l, bool fw, double* a, double* b) {
    *a = (fw ? l->start : l->end)->work[0];
    *b = (fw ? l->end : l->start)->work[0];
  });
  double Iy = m.thin_Iy, Iz = m.thin_Iz, Iyz = m.thin_Iyz, D = 0.0;
  Regularise_DWQB_Principal_Moments(&Iy, &Iz, &Iyz, &D);
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    for (int k = 0; k < NP; ++k) {
      l->qz[k] = D * (Iz * l->S1[k] - Iyz * l->S2[k]);
      l->qy[k] = D * (Iy * l->S2[k] - Iyz * l->S1[k]);
    }
  }

  // 9.–11. Torsion, closed cells.
  double IT = 0.0;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) IT += l->t_m * l->t_m * l->t_m * l->length / 3.0;
  m.cell_psi.assign(c > 0 ? c : 0, 0.0);
  if (c >= 1 && Build_Cell_Matrix(c, 4)) {
    double* M = m.cell_matrix.data();
    double* r1 = M + c * c;
    double* r2 = r1 + c;
    double* r3 = r2 + c;
    Cell_Rhs(&DWQB_Line_Rec::qz, c, r1);
    Cell_Rhs(&DWQB_Line_Rec::qy, c, r2);
    for (int i = 0; i < c; ++i) r3[i] = 0.0;
    for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
      const double w = l->start->y * l->end->z - l->end->y * l->start->z;
      for (const DWQB_Line_Cell_Ref& r : DWQB_Line_Cells[l->work_int]) r3[r.cell] += r.sign * w;
    }
    std::vector<double> two_omega(r3, r3 + c);
    Solve_Cell_System(M, r1, r2, r3, c, 3);
    Subtract_Circulation(&DWQB_Line_Rec::qz, r1);
    Subtract_Circulation(&DWQB_Line_Rec::qy, r2);
    for (int i = 0; i < c; ++i) {
      m.cell_psi[i] = r3[i];
      IT += two_omega[i] * r3[i];
    }
  }
  if (!((m.work_options & DWQB_OPT_GIVEN_IT) && m.given.v[SV_IT - 1] > 0.0)) DWQB_Value(SV_IT) = IT;
  const double IT_calc = IT;

  // 12. Shear deformation values and shear-flow extremes.
  double ky = 0, kz = 0;
  double qmin = 0, qmax = 0, tmin_ = 0, tmax_ = 0;
  first = true;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    if (l->t_m != 0.0) {
      ky += Simpson_Square(l->qy, l->length) / l->t_m;
      kz += Simpson_Square(l->qz, l->length) / l->t_m;
    }
    for (const double* q : {l->qy, l->qz}) {
      for (int k = 0; k < NP; ++k) {
        const double tq = l->t_m != 0.0 ? q[k] / l->t_m : 0.0;
        if (first) { qmin = qmax = q[k]; tmin_ = tmax_ = tq; first = false; }
        qmin = std::fmin(qmin, q[k]); qmax = std::fmax(qmax, q[k]);
        tmin_ = std::fmin(tmin_, tq); tmax_ = std::fmax(tmax_, tq);
      }
    }
  }
  DWQB_Value(SV_KY) = A != 0.0 ? A * ky : 0.0;
  DWQB_Value(SV_KZ) = A != 0.0 ? A * kz : 0.0;
  DWQB_Value(SV_QMIN) = qmin;
  DWQB_Value(SV_QMAX) = qmax;
  DWQB_Value(SV_TMIN) = tmin_;
  DWQB_Value(SV_TAUMAX) = tmax_;

  // 13. Shear centre.
  double yM = m.ys_line, zM = m.zs_line;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    if (l->length <= 0.0) continue;
    const double r = ((l->end->y - l->start->y) * (m.zs_line - l->start->z) -
                      (l->end->z - l->start->z) * (m.ys_line - l->start->y)) / l->length;
    yM -= r * Simpson(l->qz, l->length);
    zM += r * Simpson(l->qy, l->length);
  }
  if (std::fabs(yM) < 1e-10) yM = 0.0;
  if (std::fabs(zM) < 1e-10) zM = 0.0;
  DWQB_Value(SV_YM) = yM;  // a given shear centre counts in outline mode only
  DWQB_Value(SV_ZM) = zM;

  // 14. Sectorial coordinates and the warping constant.
  Calc_DWQB_Warping();
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    double s = 0.0;
    for (const DWQB_Line_Cell_Ref& r : DWQB_Line_Cells[l->work_int])
      s += r.sign * (r.cell < static_cast<int>(m.cell_psi.size()) ? m.cell_psi[r.cell] : 0.0);
    l->q_T = IT_calc != 0.0 ? s / IT_calc : 0.0;
  }

  // 15. Sectorial first moments and the warping shear flow.
  Open_Section_Walk(&DWQB_Line_Rec::Sw, [](const DWQB_Line_Rec* l, bool fw, double* a, double* b) {
    *a = fw ? l->omega_a : l->omega_e;
    *b = fw ? l->omega_e : l->omega_a;
  });
  const double Iw = m.Iw_work;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next)
    for (int k = 0; k < NP; ++k) l->qw[k] = Iw != 0.0 ? l->Sw[k] / Iw : 0.0;
  if (c >= 1 && Build_Cell_Matrix(c, 1)) {
    double* M = m.cell_matrix.data();
    double* r = M + c * c;
    Cell_Rhs(&DWQB_Line_Rec::qw, c, r);
    Solve_Cell_System_1(M, r, c);
    Subtract_Circulation(&DWQB_Line_Rec::qw, r);
  }

  // 16. Cell items back to their free list.
  Return_DWQB_Cell_Items();
  m.n_cells = c;

  // 17. Plastic moduli.
  if (!((m.work_options & DWQB_OPT_GIVEN_WPL) && m.given.v[SV_WPLY - 1] != 0.0 && m.given.v[SV_WPLZ - 1] != 0.0))
    Calc_DWQB_Plastic_Moduli(m.A_line, m.ys_line, m.zs_line);

  // 18. Plate chains.
  Calc_DWQB_Plate_Chains(0, 0);
  return DWQB_STATUS_OK;
}

}  // namespace

// Nothing of an earlier calculation may be read as a result of a failed one.
static void Invalidate_Results() {
  DWQB_Model_Rec& m = DWQB_Model;
  Keep_Presets_Only();
  m.root = nullptr;
  m.shear_root = nullptr;
  m.props_valid = false;
  m.shear_centre_valid = false;
  m.summary_valid = false;
  m.results_valid = false;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) l->result = nullptr;
}

int Run_DWQB_Calculation() {
  DWQB_Model_Rec& m = DWQB_Model;
  m.work_options = m.options;
  m.exact_strips = DWQB_Exact_Strip_Switch ? 1 : (m.options & DWQB_OPT_EXACT_STRIPS ? 1 : 0);
  std::memcpy(m.given.v, m.values.v, sizeof m.given.v);
  if (m.status == DWQB_STATUS_PRINCIPAL) return m.status;  // the values of that calculation stand
  m.results_valid = false;
  if (m.status != 0) {
    Invalidate_Results();
    return m.status;
  }
  int status = DWQB_STATUS_OK;
  if (!m.node_head || !m.line_head) status = DWQB_STATUS_NO_INPUT;
  // Values that are not numbers would run through every sum: refuse them.
  // Lengths beyond 10⁸ cm are no cross-section either.
  auto usable = [](double x) { return std::isfinite(x) && std::fabs(x) <= 1e8; };
  for (DWQB_Node_Rec* n = m.node_head; n && status == 0; n = n->next)
    if (!usable(n->y) || !usable(n->z)) status = DWQB_STATUS_NOT_FINITE;
  for (DWQB_Line_Rec* l = m.line_head; l && status == 0; l = l->next) {
    const double v[] = {l->t_a, l->t_e, l->geo.rise, l->cut_a, l->cut_e, l->r_start_plus,
                        l->r_start_minus, l->r_end_plus, l->r_end_minus};
    for (double x : v)
      if (!usable(x)) status = DWQB_STATUS_NOT_FINITE;
  }
  for (DWQB_Line_Rec* l = m.line_head; l && status == 0; l = l->next) {
    const double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
    l->length = std::sqrt(dy * dy + dz * dz);
    if (dy * dy + dz * dz == 0.0) status = DWQB_STATUS_ZERO_LENGTH;
    else if (!(l->t_m > 0.0)) status = DWQB_STATUS_THICKNESS;
  }
  if (status == 0) {
    const bool outline = DWQB_Outline_Mode_Switch || (m.options & DWQB_OPT_OUTLINE);
    status = outline ? Run_DWQB_Outline_Calculation() : Line_Model_Calculation();
    // A principal moment below the limit is reported by the inertia step; the other values stay.
    if (status == 0 && m.status == DWQB_STATUS_PRINCIPAL) status = DWQB_STATUS_PRINCIPAL;
    // Coordinates so large that their powers overflow leave no usable values either.
    for (double v : m.values.v)
      if (!std::isfinite(v)) status = DWQB_STATUS_NOT_FINITE;
  }
  if (status != DWQB_STATUS_OK && status != DWQB_STATUS_PRINCIPAL) {
    Invalidate_Results();
  } else {
    m.results_valid = true;
  }
  m.status = status;
  return status;
}

int Calc_DWQB_Section() {
  const int status = Run_DWQB_Calculation();
  Invalidate_Section_Build_Cache();
  return status;
}

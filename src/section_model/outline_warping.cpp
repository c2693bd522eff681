// Outline mode of the section calculation: ω continuous over a part, its sectorial integrals
// and normalisation, the shear centre and the warping shear flows.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <new>

#include "foundation/numeric_routines.h"
#include "section_model/dwqb_model.h"
#include "section_model/outline_calculation_internal.h"
#include "section_model/result_tree.h"

using namespace outline;


// ω about the origin continuous over a part. Every line holds its own ω from its start
// (0 there, Δω − ψ∫ds/t at its end) and is moved by a constant to meet the value already known
// at a node. The entries go in chain order: a chain line meets the known value at one node and
// hands its other end on; a line that cuts a cell open is aligned only at the node its chain
// goes on from and hands nothing on, so the cell closes through the chain. A chain line found
// with both nodes known is left as it is: the message reports it.
int _Calc_Part_Warping(DWQB_Group_Rec* part, int /*flags*/) {
  if (!part || part->kind != DWQB_KIND_GROUP) return 0;
  const int n = part->entries ? part->n_entries : 0;
  constexpr int KNOWN = 0x2000;
  auto own_end = [](const DWQB_Line_Result_Rec* r) { return r->d_omega - r->psi * r->int_t; };
  // Lines that cannot be joined keep their own ω.
  for (int i = 0; i < n; ++i) {
    DWQB_Line_Rec* l = part->entries[i].line;
    if (!l || !l->result) continue;
    l->start->mark &= ~KNOWN;
    l->end->mark &= ~KNOWN;
    l->start->omega = l->end->omega = 0.0;
    l->result->omega_a = 0.0;
    l->result->omega_e = own_end(l->result);
  }
  for (int i = 0; i < n; ++i) part->entries[i].flags &= ~DWQB_ENTRY_DONE;
  auto cut = [](const DWQB_Shear_Entry& e) { return (e.flags & DWQB_ENTRY_CHAIN_MULTI) != 0; };
  // The node a cut line is aligned at: its start when walked from the end, else its end.
  auto cut_at_start = [](const DWQB_Shear_Entry& e) {
    return (e.flags & DWQB_ENTRY_FROM_END) != 0 || e.line->start->number == e.line->end->number;
  };
  auto set = [](DWQB_Node_Rec* node, double w) { node->omega = w; node->mark |= KNOWN; };
  for (int i = 0; i < n; ++i) {
    const DWQB_Shear_Entry& e = part->entries[i];
    if (!e.line || !e.line->result) continue;
    if (cut(e) && !cut_at_start(e)) set(e.line->end, own_end(e.line->result));
    else set(e.line->start, 0.0);
    break;
  }
  int fixed = 0;
  for (bool progress = true; progress;) {
    progress = false;
    for (int i = 0; i < n; ++i) {
      DWQB_Shear_Entry& e = part->entries[i];
      DWQB_Line_Rec* l = e.line;
      if ((e.flags & DWQB_ENTRY_DONE) || !l || !l->result) continue;
      DWQB_Line_Result_Rec* r = l->result;
      const double dw = own_end(r);
      const bool a = (l->start->mark & KNOWN) != 0, b = (l->end->mark & KNOWN) != 0;
      bool from_start;
      if (cut(e)) {
        from_start = cut_at_start(e);
        if (!(from_start ? a : b)) continue;
      } else {
        if (a == b) continue;
        from_start = a;
      }
      if (from_start) {
        r->omega_a = l->start->omega;
        r->omega_e = r->omega_a + dw;
        if (!cut(e)) set(l->end, r->omega_e);
      } else {
        r->omega_e = l->end->omega;
        r->omega_a = r->omega_e - dw;
        if (!cut(e)) set(l->start, r->omega_a);
      }
      e.flags |= DWQB_ENTRY_DONE;
      ++fixed;
      progress = true;
    }
  }
  if (fixed != part->n_children)
    return std::printf("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", fixed, part->n_children);
  return n;
}

namespace {

// A function that is linear along a straight line: mean + difference·u, u from −½ to ½.
struct Linear { double mean, diff; };

// ∫ Π f_i dx over a straight line of length L, exactly: the product is a polynomial in u of
// degree ≤ 4, whose mean over u ∈ [−½, ½] keeps the even terms with 1, 1/12 and 1/80.
double Linear_Product_Integral(std::initializer_list<Linear> f, double L) {
  double c[6] = {1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  int deg = 0;
  for (const Linear& x : f) {
    if (deg >= 5) break;
    for (int k = deg + 1; k >= 1; --k) c[k] = c[k] * x.mean + c[k - 1] * x.diff;
    c[0] *= x.mean;
    ++deg;
  }
  return L * (c[0] + c[2] / 12.0 + c[4] / 80.0);
}

// Straight line of (nearly) constant thickness: ω is linear between its end values and the
// seven sectorial integrals have closed forms.
bool Line_Sectorial_Closed_Forms(DWQB_Line_Result_Rec* r) {
  const DWQB_Line_Rec* l = r->line;
  if (l->geo.n_seg != 0 || std::fabs(l->t_e - l->t_a) > 1e-4 * std::fabs(l->t_a + l->t_e)) return false;
  const DWQB_Line_Geometry_Rec& g = l->geo;
  const double wa = Omega_O(l, -1.0), we = Omega_O(l, 1.0);
  const Linear w{(wa + we) / 2.0, we - wa}, t{(l->t_a + l->t_e) / 2.0, l->t_e - l->t_a};
  const Linear y{(g.y_a + g.y_e) / 2.0, g.y_e - g.y_a}, z{(g.z_a + g.z_e) / 2.0, g.z_e - g.z_a};
  const double L = g.length;
  double* v = r->val.sect;
  v[0] = Linear_Product_Integral({w, t}, L);
  v[1] = Linear_Product_Integral({w, y, t}, L);
  v[2] = Linear_Product_Integral({w, z, t}, L);
  v[3] = Linear_Product_Integral({w, w, t}, L);
  v[4] = Linear_Product_Integral({w, y, y, t}, L);
  v[5] = Linear_Product_Integral({w, y, z, t}, L);
  v[6] = Linear_Product_Integral({w, z, z, t}, L);
  return true;
}

void Line_Sectorial_Integrals(DWQB_Line_Result_Rec* r) {
  if (Line_Sectorial_Closed_Forms(r)) return;
  DWQB_Line_Rec* l = r->line;
  const double h = Half_Length(l);
  double s7[7] = {};
  const int n = Sub_Intervals(l);
  const double w = 2.0 / n;
  for (int j = 0; j < n; ++j) {
    for (int k = 0; k < 5; ++k) {
      const double s = -1.0 + j * w + (GX[k] + 1.0) * w / 2.0;
      double y, z;
      Eval_DWQB_Geometry_Centre_Point(&l->geo, s, &y, &z);
      const double dA = GW[k] * w / 2.0 * h * Thickness(l, s);
      const double om = Omega_O(l, s);
      const double f[7] = {om, om * y, om * z, om * om, om * y * y, om * y * z, om * z * z};
      for (int i = 0; i < 7; ++i) s7[i] += f[i] * dA;
    }
  }
  for (int i = 0; i < 7; ++i) r->val.sect[i] = s7[i];
}

}  // namespace

int Begin_DWQB_Part_Warping(DWQB_Group_Rec* part, void* work) {
  if (!part || !work) return 1;
  auto* W = static_cast<DWQB_Warping_Walk_Work*>(work);
  const Part_Work P = Strip_Properties(part->val);
  W->part_A = P.A;
  W->part_ys = P.ys;
  W->part_zs = P.zs;
  W->part_Iy = P.Iy;
  W->part_Iz = P.Iz;
  W->part_Iyz = P.Iyz;
  W->part_alpha = P.alpha;
  W->part_I1 = P.I1;
  W->part_I2 = P.I2;
  part->pole_y = P.ys;
  part->pole_z = P.zs;
  part->alpha = P.alpha;
  for (DWQB_Node_Rec* n = DWQB_Model.node_head; n; n = n->next) {
    n->mark = 0;
    n->omega = 0.0;
    n->S1 = n->S2 = n->Sw = 0.0;
    n->work[0] = n->work[1] = n->work[2] = 0.0;
    n->work_count = n->line_count;
  }
  return 1;
}

int Visit_DWQB_Line_Warping(void* child, int kind, void* work) {
  if (!child || !work || kind == DWQB_KIND_GROUP) return 1;
  auto* W = static_cast<DWQB_Warping_Walk_Work*>(work);
  const DWQB_Value_Block& v = static_cast<const DWQB_Line_Result_Rec*>(child)->val;
  Calc_DWQB_Section_Props(nullptr, &v, &W->line_props);
  const Part_Work strip = Strip_Properties(v);
  const double aux[5] = {strip.ys, strip.zs, strip.alpha, strip.I1, strip.I2};
  for (int k = 0; k < 5; ++k) W->line_aux[k] = aux[k];
  const double yP = W->part_ys, zP = W->part_zs;
  const double A = v.strip[0], Sy = v.strip[1], Sz = v.strip[2];
  W->line_A = A;
  W->line_Sy = Sy;
  W->line_Sz = Sz;
  W->line_Iyy_P = A * yP * yP + v.strip[3] - 2.0 * yP * Sy;
  W->line_Iyz_P = A * yP * zP + v.strip[4] - (yP * Sz + zP * Sy);
  W->line_Izz_P = A * zP * zP + v.strip[5] - 2.0 * zP * Sz;
  return 1;
}

namespace {

// The sums of ω − s over a group of area A_g, first moments x (strip order) and ∫ω dA = w.
void Shift_Sectorial_Sums(double* sect, double s, double A_g, const double* x, double w) {
  sect[3] += s * (s * A_g - 2.0 * w);
  sect[0] -= s * A_g;
  sect[1] -= s * x[1];
  sect[2] -= s * x[2];
  sect[4] -= s * x[3];
  sect[5] -= s * x[4];
  sect[6] -= s * x[5];
}

}  // namespace

DWQB_Value_Block* Normalise_DWQB_Group_Warping(DWQB_Value_Block* g, DWQB_Sectorial_Norm_Rec* acc) {
  if (!g || !acc) return acc ? acc->parent : nullptr;
  const double A = g->strip[0];
  double c = A != 0.0 ? g->sect[0] / A : 0.0;
  if (acc->mode == 1 && A != 0.0)
    c += acc->pole[0] * (g->strip[1] / A - acc->centre[0]) + acc->pole[1] * (g->strip[2] / A - acc->centre[1]);
  const double w = g->sect[0];
  // The parent loses what the group's lines lose: the group's own area and first sums.
  if (acc->parent) Shift_Sectorial_Sums(acc->parent->sect, c, A, g->strip, w);
  if (acc->mode == 1) Shift_Sectorial_Sums(acc->sect, c, A, g->strip, w);
  Shift_Sectorial_Sums(g->sect, c, A, g->strip, w);
  acc->shift.x = 0.0;
  acc->shift.v = c;
  acc->shift.y_r = 0.0;
  acc->shift.z_r = 0.0;
  if (acc->mode == 1) return acc->parent;
  acc->A += A;
  acc->Sy += g->strip[1];
  acc->Sz += g->strip[2];
  for (int k = 0; k < 7; ++k) acc->sect[k] += g->sect[k];
  if (A > 0.0) {
    const Part_Work P = Strip_Properties(*g);
    acc->Iy += P.Iy;
    acc->Iz += P.Iz;
    acc->Iyz += P.Iyz;
  }
  ++acc->n_groups;
  return acc->parent;
}

int Normalise_DWQB_Group_Warping_Checked(DWQB_Group_Rec* group, void* acc) {
  if (!group || !acc) return 1;
  Sum_DWQB_Group_Warping(group);
  Normalise_DWQB_Group_Warping(&group->val, static_cast<DWQB_Sectorial_Norm_Rec*>(acc));
  return 1;
}

int Calc_DWQB_Parts_Shear_Centre(const DWQB_Sectorial_Norm_Rec* acc, double* y_M, double* z_M) {
  if (!acc || !(acc->A > 0.0)) return 0;
  const double ys = acc->Sy / acc->A, zs = acc->Sz / acc->A;
  // With w = (z_M, −y_M): ∫ω_M y = ∫ωy + I_z w₀ + I_yz w₁ and ∫ω_M z = ∫ωz + I_yz w₀ + I_y w₁,
  // B·w = −r with B symmetric; solved along its principal directions.
  const double r[2] = {acc->sect[1], acc->sect[2]};
  const double a = acc->Iz, b = acc->Iyz, d = acc->Iy;
  const double phi = 0.5 * std::atan2(2.0 * b, a - d);
  const double e[2][2] = {{std::cos(phi), std::sin(phi)}, {-std::sin(phi), std::cos(phi)}};
  double lambda[2];
  for (int k = 0; k < 2; ++k)
    lambda[k] = a * e[k][0] * e[k][0] + 2.0 * b * e[k][0] * e[k][1] + d * e[k][1] * e[k][1];
  const double big = std::fmax(std::fabs(lambda[0]), std::fabs(lambda[1]));
  const double w_centroid[2] = {zs, -ys};
  double w[2] = {0.0, 0.0};
  for (int k = 0; k < 2; ++k) {
    const double along = std::fabs(lambda[k]) > 1e-6 * big && big > 0.0
                             ? -(e[k][0] * r[0] + e[k][1] * r[1]) / lambda[k]
                             : e[k][0] * w_centroid[0] + e[k][1] * w_centroid[1];
    w[0] += along * e[k][0];
    w[1] += along * e[k][1];
  }
  if (z_M) *z_M = w[0];
  if (y_M) *y_M = -w[1];
  return 1;
}

int Calc_DWQB_Sectorial_Integrals() {
  DWQB_Model_Rec& m = M();
  DWQB_Group_Rec* sroot = m.shear_root;
  if (!sroot || !m.root) return 1;
  for (int i = 0; i < sroot->n_children; ++i) {
    auto* r = static_cast<DWQB_Line_Result_Rec*>(sroot->children[i]);
    if ((r->kind != DWQB_KIND_LINE && r->kind != DWQB_KIND_LINE_ALONE) || r->count != 1 || !r->line) continue;
    Line_Sectorial_Integrals(r);
  }
  // Each part's ω moved to zero mean: the group step finds the shift, the entries take it.
  DWQB_Sectorial_Norm_Rec acc{};
  DWQB_Walk_Rec walk{};
  walk.group_start = Normalise_DWQB_Group_Warping_Checked;
  walk.shear_entry = Shift_DWQB_Line_Warping;
  walk.group_data = &acc;
  walk.entry_data = &acc.shift;
  Walk_DWQB_Parts(&walk);
  // Parts that warp each by its own constant: the shear centre of their sums, then every part
  // moved once more so that ω about it has zero mean over the part.
  double y_M = 0.0, z_M = 0.0;
  if (acc.n_groups > 1 && Calc_DWQB_Parts_Shear_Centre(&acc, &y_M, &z_M)) {
    acc.mode = 1;
    acc.pole[0] = z_M;
    acc.pole[1] = -y_M;
    acc.centre[0] = acc.Sy / acc.A;
    acc.centre[1] = acc.Sz / acc.A;
    Walk_DWQB_Parts(&walk);
  }
  Sum_DWQB_Group_Warping(m.root);
  Calc_DWQB_Shear_Centre(&m.root->val, &m.shear_centre);
  return 1;
}

int Eval_DWQB_Warping_Shear_Point(const DWQB_Line_Rec* line, int mode, double s, double* out) {
  if (!line || !out || !line->result || mode < 1 || mode > 5) return 0;
  const DWQB_Line_Result_Rec* r = line->result;
  const double q = Eval_DWQB_Profile(&r->p_w, s);
  const double L = line->geo.length;
  out[0] = q * L * Inv_T(line, s);
  if (mode == 1) return 1;
  out[1] = 0.0;
  if (mode == 2) return 1;
  double y, z, dy, dz;
  Eval_DWQB_Geometry_Centre_Point(&line->geo, s, &y, &z);
  // The tangent per unit s spans half the line: doubled, it is scaled to the line length.
  Eval_DWQB_Geometry_Tangent(s, 0.0, &line->geo, &dy, &dz);
  dy *= 2.0;
  dz *= 2.0;
  out[1] = ((y - r->y_r) * dz - (z - r->z_r) * dy) * q;
  out[2] = dy * q;
  if (mode == 3) return 1;
  out[3] = dz * q;
  if (mode == 4) return 1;
  out[4] = q * q * L * Inv_T(line, s);
  return 1;
}

int Calc_DWQB_Line_Sectorial_Moments(DWQB_Shear_Entry* entry, void* work) {
  if (!entry || !entry->line || !work || !entry->line->result) return 1;
  auto* W = static_cast<DWQB_Warping_Shear_Work*>(work);
  DWQB_Line_Rec* l = entry->line;
  const double yM = W->y_M, zM = W->z_M, shift = W->shift;
  auto omega = [&](const DWQB_Line_Rec* x, double s, double y, double z) {
    return Omega_O(x, s) - yM * z + zM * y + shift;
  };
  Carry_Cut_Off_Moment(*entry, &l->result->p_sw, &DWQB_Node_Rec::Sw, omega);
  for (int k = -11; k <= 11; k += 2) {
    const double s = k / 11.0;
    double y, z;
    Eval_DWQB_Geometry_Centre_Point(&l->geo, s, &y, &z);
    const double w = omega(l, s, y, z);
    if (!W->n_part) W->part_min = W->part_max = w;
    W->part_min = std::fmin(W->part_min, w);
    W->part_max = std::fmax(W->part_max, w);
    ++W->n_part;
  }
  return 1;
}

int Calc_DWQB_Part_Warping_Shear_Flow(DWQB_Group_Rec* part, void* work) {
  if (!part || !work) return 1;
  auto* W = static_cast<DWQB_Warping_Shear_Work*>(work);
  const bool has_omega = W->n_part > 0;
  const double part_min = W->part_min, part_max = W->part_max;
  W->n_part = 0;
  if (part->n_entries <= 0) return 1;
  const double k = W->I_w != 0.0 ? -1.0 / W->I_w : 0.0;
  for (int i = 0; i < part->n_children; ++i) {
    auto* r = static_cast<DWQB_Line_Result_Rec*>(part->children[i]);
    for (int j = 0; j < 6; ++j) r->p_w.v[j] = k * r->p_sw.v[j];
  }
  const int nc = part->val.n_cells;
  Cell_System cs;
  if (nc > 0 && cs.Init(nc)) {
    Cell_Matrix(part, &cs);
    Correct_Circulation(part, &cs, &DWQB_Line_Result_Rec::p_w);
  }
  for (int i = 0; i < part->n_children; ++i) {
    auto* r = static_cast<DWQB_Line_Result_Rec*>(part->children[i]);
    const DWQB_Line_Rec* l = r->line;
    double f[5] = {};
    const int n = Sub_Intervals(l);
    const double w = 2.0 / n;
    for (int j = 0; j < n; ++j) {
      for (int g = 0; g < 5; ++g) {
        double out[5];
        const double s = -1.0 + j * w + (GX[g] + 1.0) * w / 2.0;
        Eval_DWQB_Warping_Shear_Point(l, 5, s, out);
        for (int c = 0; c < 5; ++c) f[c] += GW[g] / 2.0 * w / 2.0 * out[c];
      }
    }
    r->int_qw_t = f[0];
    r->M_w = f[1];
    r->val.Fw[0] = f[2];
    r->val.Fw[1] = f[3];
    r->val.K_w = (r->val.torsion[0] + r->val.torsion[1]) * f[4];
    W->Fw[0] += f[2];
    W->Fw[1] += f[3];
    W->int_qw2_t += f[4];
  }
  if (has_omega) {
    part->val.omega_min = part_min;
    part->val.omega_max = part_max;
    if (!W->n_section) W->section_min = part_min, W->section_max = part_max;
    W->section_min = std::fmin(W->section_min, part_min);
    W->section_max = std::fmax(W->section_max, part_max);
    ++W->n_section;
  }
  return 1;
}

int Calc_DWQB_Warping_Walk() {
  DWQB_Model_Rec& m = M();
  DWQB_Group_Rec* root = m.root;
  if (!root || root->kind != DWQB_KIND_GROUP) return 1;
  const Part_Work S = Strip_Properties(root->val);
  DWQB_Warping_Walk_Work W{};
  W.A = S.A;
  W.ys = S.ys;
  W.zs = S.zs;
  W.Iy = S.Iy;
  W.Iz = S.Iz;
  W.Iyz = S.Iyz;
  // Per part: static moments along its chains, then its shear flows, cells and continuous ω.
  DWQB_Walk_Rec walk{};
  walk.group_start = Begin_DWQB_Part_Warping;
  walk.child_line = Visit_DWQB_Line_Warping;
  walk.shear_entry = Calc_DWQB_Line_Static_Moments;
  walk.group_end = Calc_DWQB_Part_Shear_Flow_Entry;
  walk.group_data = walk.child_data = walk.entry_data = &W;
  for (int p = 0; p < root->n_children; ++p) Walk_DWQB_Group(static_cast<DWQB_Group_Rec*>(root->children[p]), &walk);
  Calc_DWQB_Sectorial_Integrals();
  // The root's sums with the closed-cell torsion, the cells and the shear-deformation terms.
  for (int p = 0; p < root->n_children; ++p) Sum_Group(static_cast<DWQB_Group_Rec*>(root->children[p]));
  Sum_Group(root);
  root->val.torsion[1] = W.IT_closed;
  root->val.n_cells = W.n_cells;
  for (int k = 0; k < 3; ++k) root->val.K[k] = S.A * W.sums[5 + k];
  // c = I_T of the section (open and closed-cell terms): the circulating flows per unit twist
  // become those per unit torque, q = ψ·Gθ' with T = G·I_T·θ'. Without torsional stiffness the
  // factor is c itself (0), so no flow is left.
  const double c = root->val.torsion[0] + root->val.torsion[1];
  double factor = c != 0.0 ? 1.0 / c : c;
  DWQB_Walk_Rec scale{};
  scale.shear_entry = Scale_DWQB_Line_Torsion_Flow;
  scale.entry_data = &factor;
  Walk_DWQB_Parts(&scale);
  return 1;
}

int Calc_DWQB_Warping_Shear_Flow() {
  DWQB_Model_Rec& m = M();
  DWQB_Group_Rec* root = m.root;
  DWQB_Warping_Shear_Work W{};
  if (!root || root->kind != DWQB_KIND_GROUP || !Calc_DWQB_Root_Shear_Centre(root, &m.shear_centre))
    return 1;
  const Part_Work S = Strip_Properties(root->val);
  const double IT = root->val.torsion[0] + root->val.torsion[1];
  W.y_M = m.shear_centre.v[0];
  W.z_M = m.shear_centre.v[1];
  W.I_w = m.shear_centre.v[4];
  // ω about the shear centre of zero mean over the section.
  W.shift = W.y_M * S.zs - W.z_M * S.ys;
  for (DWQB_Node_Rec* n = m.node_head; n; n = n->next) n->Sw = 0.0;
  for (int p = 0; p < root->n_children; ++p) {
    auto* part = static_cast<DWQB_Group_Rec*>(root->children[p]);
    if (part->kind != DWQB_KIND_GROUP) continue;
    for (int i = 0; i < part->n_children; ++i) static_cast<DWQB_Line_Result_Rec*>(part->children[i])->omega_shift = W.shift;
  }
  DWQB_Walk_Rec walk{};
  walk.shear_entry = Calc_DWQB_Line_Sectorial_Moments;
  walk.group_end = Calc_DWQB_Part_Warping_Shear_Flow;
  walk.group_data = walk.entry_data = &W;
  for (int p = 0; p < root->n_children; ++p)
    if (!Walk_DWQB_Group(static_cast<DWQB_Group_Rec*>(root->children[p]), &walk)) break;
  // The root's sums; the closed-cell torsion and the cell count of the parts are kept.
  const double closed = root->val.torsion[1];
  const int cells = root->val.n_cells;
  double K[3];
  std::memcpy(K, root->val.K, sizeof K);
  for (int p = 0; p < root->n_children; ++p) Sum_Group(static_cast<DWQB_Group_Rec*>(root->children[p]));
  Sum_Group(root);
  root->val.torsion[1] = closed;
  root->val.n_cells = cells;
  std::memcpy(root->val.K, K, sizeof K);
  root->val.omega_min = W.section_min;
  root->val.omega_max = W.section_max;
  root->val.Fw[0] = W.Fw[0];
  root->val.Fw[1] = W.Fw[1];
  root->val.K_w = IT * W.int_qw2_t;
  // The record once more from the completed root: with the ω range of the walk, and r_ω from
  // the root's sums.
  Calc_DWQB_Root_Shear_Centre(root, &m.shear_centre);
  return 1;
}

double Calc_DWQB_Line_Omega(const DWQB_Line_Rec* line, double s) { return line ? Omega_O(line, s) : 0.0; }

void Calc_DWQB_Shear_Centre(const DWQB_Value_Block* V, DWQB_Shear_Centre_Rec* R) {
  if (!R) return;
  std::memset(R, 0, sizeof *R);
  if (!V) return;
  const double A = V->strip[0];
  if (A == 0.0) return;
  const double Sy = V->strip[1], Sz = V->strip[2], Syy = V->strip[3], Syz = V->strip[4], Szz = V->strip[5];
  const double ys = Sy / A, zs = Sz / A;
  const double Iy = Szz - zs * Sz, Iz = Syy - ys * Sy, Iyz = Syz - ys * Sz;
  const double Rr = std::sqrt((Iy - Iz) * (Iy - Iz) + 4 * Iyz * Iyz);
  const double I1 = (Iy + Iz + Rr) / 2, I2 = (Iy + Iz - Rr) / 2;
  const double w = V->sect[0], wy = V->sect[1], wz = V->sect[2], ww = V->sect[3];
  const double wbar = w / A;
  const double K = wz - zs * w, Mm = ys * w - wy;
  double yM = ys, zM = zs, U = 0.0, P = 0.0, L = 0.0;
  if (!(std::fabs(I2) < 1e-6 * std::fabs(I1) || std::fabs(I2) > 1e6 * std::fabs(I1))) {
    const double prod = I1 * I2;
    const double d = prod > 0.0 ? 1.0 / prod : prod;
    yM = d * (Iz * K + Iyz * Mm);
    zM = d * (Iy * Mm + Iyz * K);
    P = wz + Syz * zs - (wbar * Sz + ys * Szz) - zs * w;
    L = Syy * zs + wy - (wbar * Sy + ys * Syz) - ys * w;
    U = (yM - ys) * P + L * (zs - zM);
  }
  double Iw = ww - A * wbar * wbar - K * yM - Mm * zM;
  double Iw_s, rw = 0.0;
  if (Iw < 1e-6 * A * (V->torsion[0] + V->torsion[1])) {
    Iw = 0.0;
    Iw_s = U;
  } else {
    Iw_s = U + Iw;
    // r_ω = ∫ω_M (y² + z²) dA / I_ω with ω_M of zero mean about M: the shear-centre conditions
    // make the integral the same about the origin and about the centroid.
    const double Syyy = V->strip[6], Syzz = V->strip[8], Szzz = V->strip[9], Syyz = V->strip[7];
    if (Iw > 0.0)
      rw = (V->sect[4] + V->sect[6] - yM * (Syyz + Szzz) - (wbar + ys * zM - zs * yM) * (Syy + Szz) +
            zM * (Syyy + Syzz)) / Iw;
  }
  R->v[0] = yM;
  R->v[1] = zM;
  R->v[2] = V->omega_min;
  R->v[3] = V->omega_max;
  R->v[4] = Iw;
  R->v[5] = Iw_s;
  R->v[6] = P;
  R->v[7] = L;
  R->v[8] = rw;
}

// Outline mode of the section calculation: the run over the outlines, the value blocks of the
// lines with fillets integrated exactly, the result tree of parts and lines summed, and the
// chains of the shear groups. The shear flows and the warping follow in their own files.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "foundation/numeric_routines.h"
#include "section_model/dwqb_model.h"
#include "section_model/outline_calculation_internal.h"
#include "section_model/result_tree.h"

namespace outline {

// Twice the area swept from the origin along the centre line from the start to s.
double Swept(const DWQB_Line_Rec* l, double s) {
  const DWQB_Line_Geometry_Rec& g = l->geo;
  if (g.n_seg == 0) return (s + 1.0) / 2.0 * (g.y_a * g.z_e - g.y_e * g.z_a);
  double y, z;
  Eval_DWQB_Geometry_Centre_Point(&g, s, &y, &z);
  return (g.y_a - y) * g.z_c + (z - g.z_a) * g.y_c - g.radius * g.radius * g.phi * (s + 1.0);
}

// ∫ ds/t from the start to s.
double Flex(const DWQB_Line_Rec* l, double s) {
  if (s <= -1.0) return 0.0;
  return Integrate(l, -1.0, s, [l](double x) { return Half_Length(l) * Inv_T(l, x); });
}

// ω about the origin at s: continuous over the part, with the closed-cell correction.
double Omega_O(const DWQB_Line_Rec* l, double s) {
  const DWQB_Line_Result_Rec* r = l->result;
  if (!r) return 0.0;
  double w = r->omega_a + Swept(l, s);
  if (r->psi != 0.0) w -= r->psi * Flex(l, s);
  return w;
}

}  // namespace outline

using namespace outline;

namespace {

// ---------------------------------------------------------------------------------------------
// Value blocks of the lines

int Poly_Edge(double y1, double z1, double y2, double z2, double, double, void* u) {
  auto* ctx = static_cast<std::pair<DWQB_Polygon_Moments_Rec*, int*>*>(u);
  Add_Edge_To_Polygon_Moments(ctx->first, ctx->second, y1, z1, y2, z2);
  return 1;
}

int Chord_Length(double y1, double z1, double y2, double z2, double, double, void* u) {
  *static_cast<double*>(u) += std::hypot(y2 - y1, z2 - z1);
  return 1;
}

void Line_Values(DWQB_Line_Result_Rec* r) {
  DWQB_Line_Rec* l = r->line;
  DWQB_Value_Block& v = r->val;
  std::memset(&v, 0, sizeof v);
  DWQB_Polygon_Moments_Rec pm{};
  int first = 0;
  std::pair<DWQB_Polygon_Moments_Rec*, int*> ctx{&pm, &first};
  const bool linked_a = l->start_next || l->start_prev, linked_e = l->end_next || l->end_prev;
  for (int k = 0; k < 10; ++k) {
    const DWQB_Outline_Piece_Rec* p = &l->piece[k];
    if (!DWQB_Piece_In_Use(p)) continue;
    Walk_DWQB_Outline_Piece(p, DWQB_Piece_Steps(p), Poly_Edge, &ctx);
    if (r->kind != DWQB_KIND_LINE) continue;
    if ((k == 0 || k == 9) && linked_a) continue;
    if ((k == 4 || k == 5) && linked_e) continue;
    double len = 0.0;
    Walk_DWQB_Outline_Piece(p, DWQB_Piece_Steps(p), Chord_Length, &len);
    const bool right = k <= 3 || k == 9;
    const DWQB_Line_Rec* face = right ? l->right_face : l->left_face;
    const int flags = right ? l->right_flags : l->left_flags;
    if (face && (flags & DWQB_SIDE_CELL)) v.totals[0] += len;
    else v.totals[1] += len;
  }
  for (int i = 0; i < 10; ++i) v.poly[i] = pm.v[i];
  v.ext[0] = pm.v[10];
  v.ext[1] = pm.v[11];
  v.ext[2] = pm.v[12];
  v.ext[3] = pm.v[13];
  v.ext[4] = std::fmin(l->t_a, l->t_e);
  v.ext[5] = std::fmax(l->t_a, l->t_e);
  v.n_ext = first;
  // Strip sums of the centre line with the thickness as weight.
  const double h = Half_Length(l);
  double sums[10] = {};
  const int n = Sub_Intervals(l);
  const double w = 2.0 / n;
  for (int j = 0; j < n; ++j) {
    for (int k = 0; k < 5; ++k) {
      const double s = -1.0 + j * w + (GX[k] + 1.0) * w / 2.0;
      double y, z;
      Eval_DWQB_Geometry_Centre_Point(&l->geo, s, &y, &z);
      const double dA = GW[k] * w / 2.0 * h * Thickness(l, s);
      const double f[10] = {1, y, z, y * y, y * z, z * z, y * y * y, y * y * z, y * z * z, z * z * z};
      for (int i = 0; i < 10; ++i) sums[i] += f[i] * dA;
    }
  }
  for (int i = 0; i < 10; ++i) v.strip[i] = sums[i];
  const double tm = (l->t_a + l->t_e) / 2.0, dt = l->t_e - l->t_a;
  v.totals[2] = tm * (dt * dt / 4.0 + tm * tm) * l->geo.length / 3.0;
  Calc_DWQB_Line_Torsion_With_Fillets(l, &v.torsion[0]);
  r->open_torsion = v.torsion[0];
}

void Add_Block(DWQB_Value_Block* g, const DWQB_Value_Block* h, bool shape) {
  if (shape) {
    for (int i = 0; i < 10; ++i) g->poly[i] += h->poly[i];
    if (h->n_ext) {
      if (!g->n_ext) {
        for (int i = 0; i < 6; ++i) g->ext[i] = h->ext[i];
        g->n_ext = 1;
      } else {
        g->ext[0] = std::fmin(g->ext[0], h->ext[0]);
        g->ext[1] = std::fmax(g->ext[1], h->ext[1]);
        g->ext[2] = std::fmin(g->ext[2], h->ext[2]);
        g->ext[3] = std::fmax(g->ext[3], h->ext[3]);
        g->ext[4] = std::fmin(g->ext[4], h->ext[4]);
        g->ext[5] = std::fmax(g->ext[5], h->ext[5]);
      }
    }
  }
  for (int i = 0; i < 10; ++i) g->strip[i] += h->strip[i];
  g->torsion[0] += h->torsion[0];
  g->torsion[1] += h->torsion[1];
  for (int i = 0; i < 3; ++i) g->totals[i] += h->totals[i];
  for (int i = 0; i < 7; ++i) g->sect[i] += h->sect[i];
  for (int i = 0; i < 4; ++i) g->F[i] += h->F[i];
  for (int i = 0; i < 2; ++i) g->Fw[i] += h->Fw[i];
  g->n_cells += h->n_cells;
}



// ---------------------------------------------------------------------------------------------
// Shear groups: every line of a part once, in chains from free ends; cells are cut open.

void Arrange_Entries(DWQB_Group_Rec* part) {
  const int n = part->n_children;
  for (int i = 0; i < n; ++i) {
    auto* r = static_cast<DWQB_Line_Result_Rec*>(part->children[i]);
    r->line->walk_mark = 0;
    r->line->start->work_count = r->line->start->line_count;
    r->line->end->work_count = r->line->end->line_count;
  }
  int placed = 0;
  auto place = [&](DWQB_Line_Rec* l, bool from_start, int extra) {
    DWQB_Shear_Entry& e = part->entries[placed++];
    e.line = l;
    e.flags = (from_start ? DWQB_ENTRY_FROM_START : DWQB_ENTRY_FROM_END) | extra;
    l->walk_mark = 1;
    l->result->entry = &e;
    --l->start->work_count;
    --l->end->work_count;
  };
  while (placed < n) {
    bool found = false;
    // A node with exactly one open line end: continue (or start) a chain there.
    for (int i = 0; i < n && !found; ++i) {
      DWQB_Line_Rec* l = static_cast<DWQB_Line_Result_Rec*>(part->children[i])->line;
      if (l->walk_mark) continue;
      if (l->start->work_count == 1) { place(l, true, l->start->line_count == 1 ? DWQB_ENTRY_CHAIN_FREE : 0); found = true; }
      else if (l->end->work_count == 1) { place(l, false, l->end->line_count == 1 ? DWQB_ENTRY_CHAIN_FREE : 0); found = true; }
    }
    if (found) continue;
    // Only closed cells are left: cut the first open line of a cell; it starts from 0.
    DWQB_Line_Rec* cut = nullptr;
    for (int i = 0; i < n; ++i) {
      DWQB_Line_Rec* l = static_cast<DWQB_Line_Result_Rec*>(part->children[i])->line;
      if (l->walk_mark) continue;
      if (!cut) cut = l;
      if (l->result->left_cell >= 0 || l->result->right_cell >= 0) { cut = l; break; }
    }
    if (!cut) break;
    place(cut, cut->start->work_count <= cut->end->work_count, DWQB_ENTRY_CHAIN_MULTI);
  }
  part->n_entries = placed;
  if (placed > 0) part->entries[placed - 1].flags |= DWQB_ENTRY_LAST;
}

}  // namespace

namespace outline {

Part_Work Strip_Properties(const DWQB_Value_Block& v) {
  Part_Work w{};
  w.A = v.strip[0];
  if (w.A > 0.0) {
    w.ys = v.strip[1] / w.A;
    w.zs = v.strip[2] / w.A;
  }
  w.Iy = v.strip[5] - w.A * w.zs * w.zs;
  w.Iz = v.strip[3] - w.A * w.ys * w.ys;
  w.Iyz = v.strip[4] - w.A * w.ys * w.zs;
  Principal_Axes(w.Iy, w.Iz, w.Iyz, &w.alpha, &w.I1, &w.I2);
  return w;
}

void Sum_Group(DWQB_Group_Rec* g) {
  const int cells = g->val.n_cells;  // a part keeps the number of its cells
  bool has_groups = false;
  std::memset(&g->val, 0, sizeof g->val);
  for (int i = 0; i < g->n_children; ++i) {
    const int kind = *static_cast<int*>(g->children[i]);
    if (kind == DWQB_KIND_GROUP) {
      auto* c = static_cast<DWQB_Group_Rec*>(g->children[i]);
      Sum_Group(c);
      Add_Block(&g->val, &c->val, true);
      has_groups = true;
    } else {
      auto* c = static_cast<DWQB_Line_Result_Rec*>(g->children[i]);
      Add_Block(&g->val, &c->val, c->kind != DWQB_KIND_LINE_ALONE);
    }
  }
  if (!has_groups) g->val.n_cells = cells;
}

}  // namespace outline

int Run_DWQB_Outline_Calculation() {
  DWQB_Model_Rec& m = M();
  Release_DWQB_General_Sections();
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  m.root = m.shear_root = nullptr;
  std::memset(&m.props, 0, sizeof m.props);
  std::memset(&m.shear_centre, 0, sizeof m.shear_centre);
  std::memset(m.aux, 0, sizeof m.aux);
  m.props_valid = m.shear_centre_valid = m.summary_valid = false;
  for (DWQB_Node_Rec* n = m.node_head; n; n = n->next) {
    n->mark = 0;
    n->S1 = n->S2 = n->Sw = n->omega = 0.0;
    n->work_count = n->line_count;
  }
  int L = 0, P = 0;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    ++L;
    if (l->part_head == l) ++P;
    l->result = nullptr;
  }
  bool tree = true;
  try {
    if (m.groups.size() < static_cast<size_t>(P + 2)) m.groups.resize(P + 2);
    if (m.line_results.size() < static_cast<size_t>(L)) m.line_results.resize(L);
    if (m.child_refs.size() < static_cast<size_t>(P + 2 * L)) m.child_refs.resize(P + 2 * L);
    if (m.entries.size() < static_cast<size_t>(L)) m.entries.resize(L);
  } catch (const std::bad_alloc&) {
    tree = false;
  }
  if (tree) {
    std::memset(m.groups.data(), 0, sizeof(DWQB_Group_Rec) * (P + 2));
    std::memset(m.line_results.data(), 0, sizeof(DWQB_Line_Result_Rec) * L);
    DWQB_Group_Rec* root = &m.groups[0];
    DWQB_Group_Rec* sroot = &m.groups[1];
    root->kind = sroot->kind = DWQB_KIND_GROUP;
    root->children = m.child_refs.data();
    sroot->children = m.child_refs.data() + P;
    void** part_children = m.child_refs.data() + P + L;
    int gi = 2, li = 0;
    for (DWQB_Line_Rec* h = m.line_head; h; h = h->next) {
      if (h->part_head != h) continue;
      DWQB_Group_Rec* g = &m.groups[gi++];
      g->kind = DWQB_KIND_GROUP;
      g->children = part_children + li;
      g->entries = m.entries.data() + li;
      root->children[root->n_children++] = g;
      for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
        if (l->part_head != h) continue;
        DWQB_Line_Result_Rec* r = &m.line_results[li++];
        r->kind = l->kind == 1 ? DWQB_KIND_LINE_ALONE : DWQB_KIND_LINE;
        r->count = 1;
        r->line = l;
        r->part = g;
        r->left_cell = r->right_cell = -1;
        l->result = r;
        g->children[g->n_children++] = r;
        sroot->children[sroot->n_children++] = r;
      }
    }
    m.root = root;
    m.shear_root = sroot;
    // Closed cells: the cell faces of the winged-edge structure, numbered per part.
    for (int p = 0; p < root->n_children; ++p) {
      auto* part = static_cast<DWQB_Group_Rec*>(root->children[p]);
      std::vector<std::pair<DWQB_Line_Rec*, int>> faces;
      auto index = [&](DWQB_Line_Rec* face, int flags) {
        const std::pair<DWQB_Line_Rec*, int> key{face, flags & 0x30};
        for (size_t i = 0; i < faces.size(); ++i)
          if (faces[i] == key) return static_cast<int>(i);
        faces.push_back(key);
        return static_cast<int>(faces.size()) - 1;
      };
      for (int i = 0; i < part->n_children; ++i) {
        auto* r = static_cast<DWQB_Line_Result_Rec*>(part->children[i]);
        DWQB_Line_Rec* l = r->line;
        if (l->left_face && (l->left_flags & DWQB_SIDE_CELL)) r->left_cell = index(l->left_face, l->left_flags);
        if (l->right_face && (l->right_flags & DWQB_SIDE_CELL)) r->right_cell = index(l->right_face, l->right_flags);
      }
      part->val.n_cells = static_cast<int>(faces.size());
      Arrange_Entries(part);
    }
    // Values of every line.
    for (int i = 0; i < sroot->n_children; ++i) {
      auto* r = static_cast<DWQB_Line_Result_Rec*>(sroot->children[i]);
      Line_Values(r);
      r->int_t = Flex(r->line, 1.0);
    }
    for (int p = 0; p < root->n_children; ++p) Sum_Group(static_cast<DWQB_Group_Rec*>(root->children[p]));
    Sum_Group(root);
    const Part_Work S = Strip_Properties(root->val);
    // Shear flows, warping and torsion of every part, the sectorial integrals of the lines.
    Calc_DWQB_Warping_Walk();
    // Shear centre, warping constant and the warping shear flow per unit warping torque.
    Calc_DWQB_Warping_Shear_Flow();
    const double yM = m.shear_centre.v[0], zM = m.shear_centre.v[1];
    const double shift = yM * S.zs - zM * S.ys;
    // The lines keep ω about the shear centre at their ends and their torsional flow.
    for (int i = 0; i < sroot->n_children; ++i) {
      auto* r = static_cast<DWQB_Line_Result_Rec*>(sroot->children[i]);
      DWQB_Line_Rec* l = r->line;
      l->omega_a = Omega_O(l, -1.0) - yM * l->geo.z_a + zM * l->geo.y_a + shift;
      l->omega_e = Omega_O(l, 1.0) - yM * l->geo.z_e + zM * l->geo.y_e + shift;
      l->q_T = r->acc_t[0];
    }
    // Whole-section property record from the true outline.
    Calc_DWQB_Section_Props(root, &root->val, &m.props);
    m.props_valid = true;
    m.shear_centre_valid = true;
  }
  Fill_DWQB_Values_From_General_Section();
  // A principal moment that vanishes makes the section unusable for bending stresses.
  if (m.root && (std::fabs(DWQB_Value(SV_I1)) < 0.0001 || std::fabs(DWQB_Value(SV_I2)) < 0.0001))
    m.status = DWQB_STATUS_PRINCIPAL;
  const int chains = Calc_DWQB_Plate_Chains(1, 0);
  if (chains == 2 && m.root && m.root->n_children == 1) Calc_DWQB_Plate_Chains(1, 1);
  return DWQB_STATUS_OK;
}

void Sum_DWQB_Group_Values(DWQB_Group_Rec* g) {
  if (g && g->kind == DWQB_KIND_GROUP) Sum_Group(g);
}

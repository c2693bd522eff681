#include "section_model/result_tree.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

int Walk_DWQB_Group(DWQB_Group_Rec* g, DWQB_Walk_Rec* w) {
  if (!g || !w || g->kind != DWQB_KIND_GROUP) return 0;
  if (w->group_start && !w->group_start(g, w->group_data)) return 0;
  if (w->child_line)
    for (int i = 0; i < g->n_children; ++i)
      if (!w->child_line(g->children[i], *static_cast<int*>(g->children[i]), w->child_data)) return 0;
  if (w->shear_entry)
    for (int i = 0; i < g->n_entries; ++i)
      if (!w->shear_entry(&g->entries[i], w->entry_data)) return 0;
  return w->group_end ? w->group_end(g, w->group_data) : 1;
}

int Walk_DWQB_Parts(DWQB_Walk_Rec* w) {
  DWQB_Group_Rec* root = DWQB_Model.root;
  if (!w || !root) return 0;
  if (w->root_start && !w->root_start(root, w->root_data)) return 0;
  if (w->group_start || w->child_line || w->shear_entry || w->group_end) {
    for (int i = 0; i < root->n_children; ++i) {
      auto* c = static_cast<DWQB_Group_Rec*>(root->children[i]);
      if (c->kind == DWQB_KIND_GROUP && !Walk_DWQB_Group(c, w)) return 0;
    }
  }
  return w->root_end ? w->root_end(root, w->root_data) : 1;
}

void Sum_DWQB_Group_Warping(DWQB_Group_Rec* g) {
  if (!g || g->kind != DWQB_KIND_GROUP) return;
  for (double& v : g->val.sect) v = 0.0;
  for (int i = 0; i < g->n_children; ++i) {
    const int kind = *static_cast<int*>(g->children[i]);
    const DWQB_Value_Block* cv;
    if (kind == DWQB_KIND_GROUP) {
      auto* c = static_cast<DWQB_Group_Rec*>(g->children[i]);
      Sum_DWQB_Group_Warping(c);
      cv = &c->val;
    } else {
      // A group holds groups and line results only.
      assert(kind == DWQB_KIND_LINE || kind == DWQB_KIND_LINE_ALONE);
      cv = &static_cast<DWQB_Line_Result_Rec*>(g->children[i])->val;
    }
    for (int k = 0; k < 7; ++k) g->val.sect[k] += cv->sect[k];
  }
}

int Calc_DWQB_Root_Shear_Centre(DWQB_Group_Rec* root, DWQB_Shear_Centre_Rec* R) {
  if (!root || !R) return 0;
  Calc_DWQB_Shear_Centre(&root->val, R);
  const double A = root->val.strip[0];
  if (std::fabs(R->v[4]) < 1e-6 * std::fabs(A * A * A)) R->v[4] = 0.0;
  for (DWQB_Node_Rec* n = DWQB_Model.node_head; n; n = n->next) {
    n->mark = 0;
    n->omega = 0.0;
    n->work_count = n->line_count;
    n->work[0] = n->work[1] = n->work[2] = 0.0;
  }
  return 1;
}

int Calc_DWQB_Group_Shear_Centre(DWQB_Group_Rec* g, void* data) {
  if (!g || !data) return 1;
  Calc_DWQB_Shear_Centre(&g->val, static_cast<DWQB_Shear_Centre_Rec*>(data));
  return 1;
}

int Shift_DWQB_Line_Warping(DWQB_Shear_Entry* e, void* shift) {
  if (!e || !e->line || !e->line->result || !shift) return 1;
  const auto* s = static_cast<const DWQB_Warping_Shift_Rec*>(shift);
  DWQB_Line_Result_Rec* r = e->line->result;
  DWQB_Value_Block& v = r->val;
  const double c = s->v, A = v.strip[0];
  r->omega_a -= c;
  r->omega_e -= c;
  r->y_r = s->y_r;
  r->z_r = s->z_r;
  v.sect[3] += c * (c * A - 2.0 * v.sect[0]);
  v.sect[0] -= c * A;
  v.sect[1] -= c * v.strip[1];
  v.sect[2] -= c * v.strip[2];
  v.sect[4] -= c * v.strip[3];
  v.sect[5] -= c * v.strip[4];
  v.sect[6] -= c * v.strip[5];
  return 1;
}

int Scale_DWQB_Line_Torsion_Flow(DWQB_Shear_Entry* e, void* factor) {
  if (e && e->line && e->line->result && factor) e->line->result->acc_t[0] *= *static_cast<double*>(factor);
  return 1;
}

int Count_DWQB_Entries(DWQB_Shear_Entry* e, void* counter) {
  if (e && e->line && counter) ++*static_cast<int*>(counter);
  return 1;
}

int Find_DWQB_Entry_Code(DWQB_Shear_Entry* e, void* search) {
  if (!e || !search) return 1;
  auto* s = static_cast<DWQB_Entry_Search_Rec*>(search);
  if (s->running == s->target) {
    int code = s->running + 1000 * ((e->flags >> 17) & 3) + 1;
    if (e->flags & 0x10000) code += 10000;
    if (e->flags & 0x2) code = -code;
    s->code = code;
    s->sign = (e->flags & 0x2) ? -1 : 1;
    return 0;
  }
  ++s->running;
  return 1;
}

int Compare_DWQB_Ints(const void* a, const void* b) {
  const int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
  return (x > y) - (x < y);
}

int Get_DWQB_Line_Entry_Code(int number, int* direction) {
  static int cached_number = 0;
  static const DWQB_Line_Rec* cached_line = nullptr;
  if (direction) *direction = 0;
  const DWQB_Line_Rec* line = nullptr;
  if (cached_line && cached_number == number) {
    // The cache holds only while that line is still in the model.
    for (const DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next)
      if (l == cached_line && l->number == number) line = l;
  }
  if (!line) {
    for (const DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next)
      if (l->number == number) { line = l; break; }
    cached_number = number;
    cached_line = line;
  }
  if (!line) return 0;
  int position = 0;
  const DWQB_Group_Rec* root = DWQB_Model.root;
  for (int p = 0; root && p < root->n_children; ++p) {
    const auto* g = static_cast<const DWQB_Group_Rec*>(root->children[p]);
    for (int i = 0; i < g->n_entries; ++i) {
      const DWQB_Shear_Entry& e = g->entries[i];
      ++position;
      if (e.line != line) continue;
      int code = position + 1000 * ((e.flags >> 17) & 3);
      if (e.flags & 0x10000) code += 10000;
      if (e.flags & 0x2) code = -code;
      if (direction) *direction = (e.flags & 0x2) ? -1 : 1;
      return code;
    }
  }
  if (direction) *direction = 1;
  return position;
}

// ---------------------------------------------------------------------------------------------
// Cells of outline mode

int Visit_DWQB_Cell(void** children, int count, DWQB_Line_Rec* first, int flags, DWQB_Cell_Visitor* v) {
  if (!v) return 0;
  if (v->cell_start && !v->cell_start(first, flags, v->data)) return 0;
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < count; ++i) {
      if (*static_cast<int*>(children[i]) == DWQB_KIND_GROUP) continue;
      DWQB_Line_Rec* l = static_cast<DWQB_Line_Result_Rec*>(children[i])->line;
      if (!l) continue;
      const DWQB_Line_Rec* face = side == 0 ? l->left_face : l->right_face;
      const int f = side == 0 ? l->left_flags : l->right_flags;
      if (face != first || !(f & DWQB_SIDE_CELL) || (f & 0x30) != (flags & 0x30)) continue;
      if (v->line && !v->line(l, first, f, v->data)) return 0;
    }
  }
  return v->cell_end ? v->cell_end(v->data) : 1;
}

int Visit_DWQB_Cells(DWQB_Group_Rec* g, DWQB_Cell_Visitor* v) {
  if (!g || !v || g->kind != DWQB_KIND_GROUP) return 0;
  for (int i = 0; i < g->n_children; ++i) {
    const int kind = *static_cast<int*>(g->children[i]);
    if (kind == DWQB_KIND_GROUP) continue;
    assert(kind == DWQB_KIND_LINE || kind == DWQB_KIND_LINE_ALONE);
    DWQB_Line_Rec* l = static_cast<DWQB_Line_Result_Rec*>(g->children[i])->line;
    if (!l) continue;
    const bool left = l->left_face == l && (l->left_flags & DWQB_SIDE_CELL);
    if (left && !Visit_DWQB_Cell(g->children, g->n_children, l, l->left_flags, v)) return 0;
    const bool right = l->right_face == l && (l->right_flags & DWQB_SIDE_CELL);
    if (right && !(left && (l->left_flags & 0x30) == (l->right_flags & 0x30)) &&
        !Visit_DWQB_Cell(g->children, g->n_children, l, l->right_flags, v))
      return 0;
  }
  return 1;
}

int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line_Rec* first, int flags) {
  DWQB_Model_Rec& m = DWQB_Model;
  const int n1 = m.n_cell_buf + 1;
  if (n1 > m.cell_capacity) {
    const int cap = m.n_cell_buf + 11;
    try {
      m.cell_buffer.resize(static_cast<size_t>(cap) * (cap + 4));
      m.cell_first.resize(cap);
      m.cell_flags.resize(cap);
    } catch (const std::bad_alloc&) {
      std::printf("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n1);
      return 0;
    }
    m.cell_capacity = cap;
  }
  m.cell_first[n1 - 1] = first;
  m.cell_flags[n1 - 1] = flags;
  m.n_cell_buf = n1;
  return 1;
}

double* DWQB_Cell_Matrix() { return DWQB_Model.cell_buffer.empty() ? nullptr : DWQB_Model.cell_buffer.data(); }

double* DWQB_Cell_Rhs(int k) {
  DWQB_Model_Rec& m = DWQB_Model;
  if (m.cell_buffer.empty() || k < 0 || k > 2) return nullptr;
  const int n = m.n_cell_buf;
  return m.cell_buffer.data() + n * n + k * n;
}

void Clear_DWQB_Cell_System() {
  DWQB_Model_Rec& m = DWQB_Model;
  const size_t k = static_cast<size_t>(m.n_cell_buf) * (m.n_cell_buf + 3);
  for (size_t i = 0; i < k && i < m.cell_buffer.size(); ++i) m.cell_buffer[i] = 0.0;
}

namespace {

int Cell_Index(const DWQB_Line_Rec* face, int flags) {
  const DWQB_Model_Rec& m = DWQB_Model;
  for (int i = 0; i < m.n_cell_buf; ++i)
    if (m.cell_first[i] == face && (m.cell_flags[i] & 0x30) == (flags & 0x30)) return i;
  return -1;
}

void Faces(const DWQB_Line_Rec* l, int* ir, int* il) {
  *ir = (l->right_face && (l->right_flags & DWQB_SIDE_CELL)) ? Cell_Index(l->right_face, l->right_flags) : -1;
  *il = (l->left_face && (l->left_flags & DWQB_SIDE_CELL)) ? Cell_Index(l->left_face, l->left_flags) : -1;
}

// Calls visit(i, s) for the right, then the left face of the line where it bounds a cell: i
// the cell's index, s +1 where the face's flags carry the orientation bit 0x2, else −1.
template <class Visit>
void For_Each_Cell_Face(const DWQB_Line_Rec* l, int ir, int il, Visit visit) {
  for (int side = 0; side < 2; ++side) {
    const int i = side == 0 ? ir : il;
    if (i < 0) continue;
    const int flags = side == 0 ? l->right_flags : l->left_flags;
    visit(i, (flags & 0x2) ? 1.0 : -1.0);
  }
}

void Add_Matrix(const DWQB_Line_Rec* l, int ir, int il, double f) {
  double* M = DWQB_Cell_Matrix();
  const int n = DWQB_Model.n_cell_buf;
  if (ir >= 0) M[ir * n + ir] += f;
  if (il >= 0) M[il * n + il] += f;
  if (ir >= 0 && il >= 0) {
    const double sg = ((l->right_flags ^ l->left_flags) & 0x2) ? -1.0 : 1.0;
    M[ir * n + il] += sg * f;
    M[il * n + ir] += sg * f;
  }
}

}  // namespace

int Add_Line_To_Cell_System(DWQB_Line_Rec* l) {
  if (!l || !l->result || !DWQB_Cell_Matrix()) return 1;
  DWQB_Line_Result_Rec* r = l->result;
  int ir, il;
  Faces(l, &ir, &il);
  For_Each_Cell_Face(l, ir, il, [&](int i, double s) {
    DWQB_Cell_Rhs(0)[i] += s * r->int_qy_t;
    DWQB_Cell_Rhs(1)[i] += s * r->int_qz_t;
    DWQB_Cell_Rhs(2)[i] += s * (r->omega_a - r->omega_e);
  });
  Add_Matrix(l, ir, il, r->int_t);
  return 1;
}

int Apply_Cell_Solution_To_Line(DWQB_Line_Rec* l) {
  if (!l || !l->result || !DWQB_Cell_Matrix()) return 1;
  DWQB_Line_Result_Rec* r = l->result;
  int ir, il;
  Faces(l, &ir, &il);
  // The cell's flows come back with the opposite sign of their share.
  For_Each_Cell_Face(l, ir, il, [&](int i, double share) {
    const double s = -share;
    for (int k = 0; k < 2; ++k) {
      r->acc_y[k] += s * DWQB_Cell_Rhs(0)[i];
      r->acc_z[k] += s * DWQB_Cell_Rhs(1)[i];
      r->acc_t[k] += s * DWQB_Cell_Rhs(2)[i];
    }
    r->omega_e -= s * DWQB_Cell_Rhs(2)[i] * r->int_t;
  });
  return 1;
}

int Add_Line_To_Cell_System_1(DWQB_Line_Rec* l) {
  if (!l || !l->result || !DWQB_Cell_Matrix()) return 1;
  int ir, il;
  Faces(l, &ir, &il);
  For_Each_Cell_Face(l, ir, il, [&](int i, double s) { DWQB_Cell_Rhs(0)[i] += s * l->result->rhs1; });
  Add_Matrix(l, ir, il, l->result->int_t);
  return 1;
}

int Apply_Cell_Solution_To_Line_1(DWQB_Line_Rec* l) {
  if (!l || !l->result || !DWQB_Cell_Matrix()) return 1;
  int ir, il;
  Faces(l, &ir, &il);
  For_Each_Cell_Face(l, ir, il, [&](int i, double share) {
    l->result->acc_1[0] -= share * DWQB_Cell_Rhs(0)[i];
    l->result->acc_1[1] -= share * DWQB_Cell_Rhs(0)[i];
  });
  return 1;
}

int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1, double s2,
                                    DWQB_Shear_Constants_Acc* acc) {
  if (!acc) return 1;
  acc->A += Triangle_Moment_Zn(0, y1, z1, y2, z2);
  acc->Sy += Triangle_Moment_YZn(0, y1, z1, y2, z2);
  acc->Sz += Triangle_Moment_Zn(1, y1, z1, y2, z2);
  if (acc->started) {
    const double jump = std::fabs(y1 - acc->y_last) + std::fabs(z1 - acc->z_last);
    if (jump > 1e-6)
      std::printf("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n    vor (%.2f: %.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
                  acc->line ? acc->line->number : 0, acc->position, jump, s1, y1, z1, s2, y2, z2);
  }
  acc->y_last = y2;
  acc->z_last = z2;
  acc->started = 1;
  return 1;
}

void Eval_DWQB_Line_Integrands(const DWQB_Line_Rec* line, int mode, double s, double* out) {
  if (!line || !out || mode <= 0 || mode > 11) return;
  double q[5];
  Calc_DWQB_Line_Shear_Factors(line, q, 0, s, 0.0, 0);
  const double L = line->geo.length, rt = q[4];
  double v[11] = {q[0] * L * rt, q[1] * L * rt, L * rt, 0, 0, 0, 0, 0, 0, 0, 0};
  if (mode >= 4) {
    double dy, dz;
    Eval_DWQB_Geometry_Tangent(s, 0.0, &line->geo, &dy, &dz);
    dy *= 2.0;  // tangent of the length L over the parameter range 2
    dz *= 2.0;
    v[3] = dy * q[0];
    v[4] = dy * q[1];
    v[5] = dz * q[0];
    v[6] = dz * q[1];
    if (mode >= 8) {
      double y, z;
      Eval_DWQB_Geometry_Centre_Point(&line->geo, s, &y, &z);
      v[7] = (y * dz - z * dy) * q[2];
    }
    v[8] = q[0] * q[0] * L * rt;
    v[9] = q[1] * q[1] * L * rt;
    v[10] = q[0] * q[1] * L * rt;
  }
  for (int i = 0; i < mode; ++i) out[i] = v[i];
}

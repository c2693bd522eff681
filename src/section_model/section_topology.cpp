#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "section_model/dwqb_model.h"

namespace {

// The node whose lines are being sorted by their outgoing angle.
const DWQB_Node_Rec* Sort_Node = nullptr;

double Reduce_Angle(double a) {
  a = std::fmod(a, 2.0 * M_PI);
  if (a < 0.0) a += 2.0 * M_PI;
  return a;
}

double Outgoing_Angle(const DWQB_Line_Rec* l, const DWQB_Node_Rec* n) {
  if (l->start == n) return Reduce_Angle(l->geo.gamma + l->geo.phi);
  return Reduce_Angle(l->geo.gamma + M_PI - l->geo.phi);
}

bool Compare_Outgoing(const DWQB_Line_Rec* a, const DWQB_Line_Rec* b) {
  return Outgoing_Angle(a, Sort_Node) < Outgoing_Angle(b, Sort_Node);
}

// Signed area contribution (origin triangles) of a line walked from start to end.
double Line_Area(const DWQB_Line_Rec* l) {
  const DWQB_Line_Geometry_Rec& g = l->geo;
  auto tri = [](double y1, double z1, double y2, double z2) { return (y1 * z2 - z1 * y2) / 2.0; };
  if (g.n_seg <= 0) return tri(g.y_a, g.z_a, g.y_e, g.z_e);
  double a = 0.0, yp = g.y_a, zp = g.z_a;
  for (int k = 1; k < g.n_seg; ++k) {
    const double th = (2.0 * k / g.n_seg - 1.0) * g.phi;
    const double y = g.y_c + g.cos_g * g.radius * std::sin(th) - g.sin_g * g.radius * std::cos(th);
    const double z = g.z_c + g.cos_g * g.radius * std::cos(th) + g.sin_g * g.radius * std::sin(th);
    a += tri(yp, zp, y, z);
    yp = y;
    zp = z;
  }
  return a + tri(yp, zp, g.y_e, g.z_e);
}

}  // namespace

void _Winged_Edge_Outline(DWQB_Line_Rec* S, int F0) {
  if (!S) return;
  DWQB_Line_Rec* cur = S;
  int flags = F0;
  int k = 0;
  double area = 0.0;
  const int upper = F0 & ~0xF;
  // Each side of a line is walked at most once per face: the walk ends within 2·lines steps.
  const long limit = 2L * Count_DWQB_Lines() + 2;
  for (long step = 0; step <= limit; ++step) {
    DWQB_Node_Rec* reached;
    if (flags & DWQB_SIDE_LEFT_WALK) {
      if (cur->left_face) break;
      cur->left_flags = flags;
      cur->left_face = S;
      if (cur->right_face == S && (cur->right_flags & 0x30) == (flags & 0x30)) --k; else ++k;
      reached = cur->end;
      area += Line_Area(cur);
    } else if (flags & DWQB_SIDE_RIGHT_WALK) {
      if (cur->right_face) break;
      cur->right_flags = flags;
      cur->right_face = S;
      if (cur->left_face == S && (cur->left_flags & 0x30) == (flags & 0x30)) --k; else ++k;
      reached = cur->start;
      area -= Line_Area(cur);
    } else {
      break;
    }
    // The next side: the previous line around the node reached.
    const bool left = (flags & DWQB_SIDE_LEFT_WALK) != 0;
    DWQB_Line_Rec* nb;
    if (left) nb = (flags & DWQB_SIDE_DIR_RIGHT) ? cur->end_next : cur->end_prev;
    else nb = (flags & DWQB_SIDE_DIR_LEFT) ? cur->start_next : cur->start_prev;
    DWQB_Line_Rec* next_line;
    int next_flags;
    if (!nb) {
      next_line = cur;
      next_flags = left ? (DWQB_SIDE_DIR_RIGHT | DWQB_SIDE_RIGHT_WALK) : (DWQB_SIDE_DIR_LEFT | DWQB_SIDE_LEFT_WALK);
    } else if (nb->end == reached) {
      next_line = nb;
      next_flags = DWQB_SIDE_DIR_RIGHT | DWQB_SIDE_RIGHT_WALK;
    } else if (nb->start == reached) {
      next_line = nb;
      next_flags = DWQB_SIDE_DIR_LEFT | DWQB_SIDE_LEFT_WALK;
    } else {
      std::printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", cur->number, flags);
      break;
    }
    next_flags |= upper;
    cur = next_line;
    flags = next_flags;
    if (cur == S && flags == F0) {
      // Closed: a face walked on both sides of every line, or of negative area, is outer.
      int* word = (F0 & DWQB_SIDE_LEFT_WALK) ? &S->left_flags : &S->right_flags;
      *word |= (k == 0 || area < 0.0) ? DWQB_SIDE_OUTER : DWQB_SIDE_CELL;
      return;
    }
  }
  std::printf("Fehler in _Winged_Edge_Outline: line %d\n", S->number);
}

int _Winged_Edge_Structure() {
  DWQB_Model_Rec& m = DWQB_Model;
  int n_lines = 0, n_nodes = 0, n_parts = 0, n_cells = 0;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    l->start_next = l->start_prev = l->end_prev = l->end_next = nullptr;
    l->left_face = l->right_face = nullptr;
    l->left_flags = l->right_flags = 0;
    l->part_head = nullptr;
    ++n_lines;
  }
  std::vector<DWQB_Line_Rec*> at;
  at.reserve(DWQB_MAX_NODE_LINKS);
  for (DWQB_Node_Rec* n = m.node_head; n; n = n->next) {
    ++n_nodes;
    if (n->line_count <= 1) continue;
    at.clear();
    for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
      if (!l->has_geometry || (l->start != n && l->end != n)) continue;
      if (static_cast<int>(at.size()) >= DWQB_MAX_NODE_LINKS) break;
      at.push_back(l);
    }
    if (at.size() < 2) continue;
    Sort_Node = n;
    std::stable_sort(at.begin(), at.end(), Compare_Outgoing);
    Sort_Node = nullptr;
    const int c = static_cast<int>(at.size());
    for (int j = 0; j < c; ++j) {
      DWQB_Line_Rec* l = at[j];
      DWQB_Line_Rec* nx = at[(j + 1) % c];
      DWQB_Line_Rec* pv = at[(j + c - 1) % c];
      if (l->start == n) { l->start_next = nx; l->start_prev = pv; }
      else if (l->end == n) { l->end_next = nx; l->end_prev = pv; }
      else std::printf("Fehler in _Winged_Edge_Structure: node %d, line %d\n", n->number, l->number);
    }
  }
  // Parts: connected components of the line graph.
  for (DWQB_Line_Rec* h = m.line_head; h; h = h->next) {
    if (h->part_head) continue;
    h->part_head = h;
    ++n_parts;
    for (bool added = true; added;) {
      added = false;
      for (DWQB_Line_Rec* l = h->next; l; l = l->next) {
        if (l->part_head) continue;
        for (DWQB_Line_Rec* k = h; k; k = k->next) {
          if (k->part_head != h) continue;
          if (l->start == k->start || l->start == k->end || l->end == k->start || l->end == k->end) {
            l->part_head = h;
            added = true;
            break;
          }
        }
      }
    }
  }
  // Faces.
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    if (!l->has_geometry) continue;
    if (!l->left_face) {
      _Winged_Edge_Outline(l, DWQB_SIDE_FIRST_LEFT | DWQB_SIDE_DIR_LEFT | DWQB_SIDE_LEFT_WALK);
      if (l->left_face == l && (l->left_flags & DWQB_SIDE_CELL)) ++n_cells;
    }
    if (!l->right_face) {
      _Winged_Edge_Outline(l, DWQB_SIDE_FIRST_RIGHT | DWQB_SIDE_DIR_RIGHT | DWQB_SIDE_RIGHT_WALK);
      if (l->right_face == l && (l->right_flags & DWQB_SIDE_CELL)) ++n_cells;
    }
  }
  // Face kinds onto every side of the face.
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    for (int side = 0; side < 2; ++side) {
      DWQB_Line_Rec* f = side == 0 ? l->left_face : l->right_face;
      int* word = side == 0 ? &l->left_flags : &l->right_flags;
      if (!f) {
        std::printf(side == 0 ? "_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n"
                              : "_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n",
                    l->number);
        continue;
      }
      const int src = (*word & DWQB_SIDE_FIRST_LEFT) ? f->left_flags : f->right_flags;
      *word |= src & (DWQB_SIDE_CELL | DWQB_SIDE_OUTER);
    }
  }
  const int diff = n_nodes + n_cells - n_lines - n_parts;
  if (diff != 0) {
    std::printf("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d != 0\n",
                n_nodes, n_cells, n_lines, n_parts, diff);
    return diff < 0 ? diff : -diff - 1000000;
  }
  m.n_cells = n_cells;
  return n_parts;
}

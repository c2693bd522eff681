/*
 * Finds the strain lines at which a section just reaches the strain limits of its material laws,
 * for a given direction. Each node becomes a point (y, limit strain): a permissible line stays
 * above the lower limits, whose upper hull is chain 1, and below the upper limits, whose lower
 * hull is chain 2. Convex_Hull builds both chains, their slopes and the diagonal that touches
 * both, and stores them in a record owned by the section. Update_Xmasque_Hull reuses that record
 * while its flag and angle still fit. Get_Xmasque_Limit_Strain_Line turns the frame, updates the
 * hull and picks a touching line by slope.
 */
#include "general_section/strain_hull.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/memory.h"

// The state of one hull build: the record, the limits of the group in hand and the working
// values of the pivot point.
struct Xmasque_Hull_Work {
  Xmasque_Hull_Rec* hull;
  Xmasque_Group_Rec* group;
  double lower, upper;
  bool two_sided;
  double e0, ky, kz;  // prestrain of the group
  int group_start;
  // Range of y over the points of one-sided laws alone; the pivot point is placed within it.
  double ymin, ymax;
  bool overflow;
};

namespace {

// The record and its four arrays share one block. Each slope array has one entry more than its
// chain, because n vertices need n − 1 segment slopes and an open value at both ends.
std::size_t Hull_Bytes(int capacity) {
  return sizeof(Xmasque_Hull_Rec) + 2 * static_cast<std::size_t>(capacity) * sizeof(Xmasque_Hull_Point) +
         2 * (static_cast<std::size_t>(capacity) + 1) * sizeof(double);
}

// The pointers lead into the record's own block, so they must be set again whenever the block may
// have moved.
void Place_Arrays(Xmasque_Hull_Rec* h, int capacity) {
  auto* base = reinterpret_cast<unsigned char*>(h) + sizeof(Xmasque_Hull_Rec);
  h->chain1 = reinterpret_cast<Xmasque_Hull_Point*>(base);
  h->chain2 = h->chain1 + capacity;
  h->slope1 = reinterpret_cast<double*>(h->chain2 + capacity);
  h->slope2 = h->slope1 + capacity + 1;
  h->capacity = capacity;
}

int Compare_For_Sort(const Xmasque_Hull_Point& a, const Xmasque_Hull_Point& b) {
  return Compare_Hull_Points(&a, &b) < 0;
}

// (b − a) × (c − a) in the (y, v) plane: positive for a counter-clockwise turn.
double Cross(const Xmasque_Hull_Point& a, const Xmasque_Hull_Point& b, const Xmasque_Hull_Point& c) {
  return (b.y - a.y) * (c.v - a.v) - (b.v - a.v) * (c.y - a.y);
}

// Sorts the chain, keeps one point per y (the greatest value for the upper hull, the smallest
// for the lower) and reduces it to its convex hull from the leftmost to the rightmost point.
int Reduce_Chain(Xmasque_Hull_Point* p, int n, bool upper) {
  if (n <= 1) return n;
  std::sort(p, p + n, Compare_For_Sort);
  int m = 0;
  for (int i = 0; i < n; ++i) {
    // Equal y would give a vertical segment without a slope, so one point per y must remain before
    // the hull is formed.
    if (m > 0 && p[m - 1].y == p[i].y) {
      if (upper) p[m - 1] = p[i];  // sorted ascending: the later one has the greater value
      continue;
    }
    p[m++] = p[i];
  }
  if (m <= 1) return m;
  const Xmasque_Hull_Point first = p[0], last = p[m - 1];
  const double side = upper ? 1.0 : -1.0;
  int kept = 1;  // p[0] stays
  for (int i = 1; i < m; ++i) {
    const bool is_last = i == m - 1;
    if (!is_last && side * Cross(first, last, p[i]) <= 0.0) continue;  // not strictly beyond the chord
    while (kept >= 2 && side * Cross(p[kept - 2], p[kept - 1], p[i]) >= 0.0) --kept;
    // Writing in place is possible because kept never exceeds i, so points still to be read are
    // not overwritten.
    p[kept++] = p[i];
  }
  return kept;
}

bool Group_Limits(Xmasque_Hull_Work& w, const Xmasque_Section_Rec* section, Xmasque_Group_Rec* g, double* greatest_lower,
                  double* greatest_strength, bool* pivot) {
  const Xmasque_Law_Rec* law = g->law;
  w.group = g;
  w.e0 = w.ky = w.kz = 0.0;
  if (section->flags & Xmasque_Law_Planes_In_Limits) {
    // The curvature direction of the law's own plane is taken relative to the hull's angle,
    // because y and z of the points are in the turned frame.
    const double a = law->own_plane.angle - w.hull->angle;
    w.e0 = law->own_plane.e0;
    w.ky = law->own_plane.kappa * std::cos(a);
    w.kz = law->own_plane.kappa * std::sin(a);
  }
  const double eu = std::fabs(law->params.epsu);
  w.lower = -eu;
  if (Is_Xmasque_Compression_Law(law)) {
    w.upper = Xmasque_Open_Strain;
    w.two_sided = false;
    *greatest_lower = std::max(*greatest_lower, -eu);
    if (-eu < law->params.epsD) {
      *pivot = true;
      *greatest_strength = std::max(*greatest_strength, law->params.epsD);
    }
  } else {
    w.upper = eu;
    w.two_sided = true;
  }
  // Marks where this group's points begin, so that Add_Hull_Node_Point looks for repeats in this
  // group only. Another group may need the same node with other limits.
  w.group_start = w.hull->count1;
  return true;
}

// The two-ended search for the vertex that a line of slope κ touches on a chain: slopes fall
// along chain 1 and rise along chain 2. −1 when the range closes without one.
int Touching_Vertex(const double* slope, int a, int b, double kappa, bool falling) {
  if (a > b) std::swap(a, b);
  while (a <= b) {
    if (a == b) return a;
    if (falling) {
      // slope[i] belongs to the segment left of vertex i and slope[i + 1] to the one right of it.
      // With slopes open, 2, −1, −open and κ = 0, neither end of 0 to 2 fits, and the search
      // closes on vertex 1, between 2 and −1.
      if (slope[b] >= kappa) return b;
      if (kappa >= slope[a + 1]) return a;
    } else {
      if (slope[a + 1] >= kappa) return a;
      if (kappa >= slope[b]) return b;
    }
    ++a;
    --b;
  }
  return -1;
}

}  // namespace

int Compare_Hull_Points(const Xmasque_Hull_Point* a, const Xmasque_Hull_Point* b) {
  if (a->y != b->y) return a->y < b->y ? -1 : 1;
  if (a->v != b->v) return a->v < b->v ? -1 : 1;
  return 0;
}

// Stores the limits less the prestrain at the point, so one section line can be compared with all
// groups. A lower limit of −0.0035 with a prestrain of 0.001 gives −0.0045. When either chain is
// full, nothing is added and 0 is returned.
int Add_Hull_Point(Xmasque_Hull_Work* w, double y, double z, Xmasque_Node_Rec* node) {
  Xmasque_Hull_Rec* h = w->hull;
  const double p = w->e0 + w->ky * y + w->kz * z;
  // A real test of the capacity: nodes shared by groups can add more points than their counts.
  if (h->count1 >= h->capacity || (w->two_sided && h->count2 >= h->capacity)) {
    w->overflow = true;
    return 0;
  }
  h->chain1[h->count1++] = {y, w->lower - p, node, w->group};
  if (w->two_sided) {
    h->chain2[h->count2++] = {y, w->upper - p, node, w->group};
  } else {
    w->ymin = std::min(w->ymin, y);
    w->ymax = std::max(w->ymax, y);
  }
  return 1;
}

// Neighbouring edges share nodes, so a node already entered for this group counts as success. The
// coordinates yt and zt must already belong to the current frame.
int Add_Hull_Node_Point(Xmasque_Hull_Work* w, Xmasque_Node_Rec* node) {
  if (!node) return 0;
  for (int i = w->group_start; i < w->hull->count1; ++i)
    if (w->hull->chain1[i].node == node) return 1;
  return Add_Hull_Point(w, node->yt, node->zt, node);
}

// The limits in w must already be those of this group. Members are read as edges, so it suits area
// groups only.
int Add_Hull_Area_Group_Points(Xmasque_Hull_Work* w, const Xmasque_Group_Rec* group) {
  if (!w || !group || !group->members) return 0;
  for (int i = 0; i < group->members->count; ++i) {
    const auto* e = static_cast<const Xmasque_Edge_Rec*>(group->members->items[i]);
    if (!e || !Add_Hull_Node_Point(w, e->start) || !Add_Hull_Node_Point(w, e->end)) return 0;
  }
  return 1;
}

int Convex_Hull(Xmasque_Section_Rec* section) {
  if (!section) return 0;
  // 1. Capacity from the node reference counts, one more for the pivot point.
  long long capacity = 1;
  for (int i = 0; i < Get_PtrArr_Count(section->nodes); ++i) {
    const auto* n = static_cast<const Xmasque_Node_Rec*>(section->nodes->items[i]);
    if (n && n->header.references > 0) capacity += n->header.references;
  }
  if (capacity > (1 << 24)) return 0;
  const int cap = static_cast<int>(capacity);
  // 2. The record, grown when too small.
  Xmasque_Hull_Rec* h = section->hull;
  if (!h || h->capacity < cap) {
    // The old arrays need not survive, since the chains are refilled from the start. If the block
    // cannot grow, the old record is released and the section's pointer cleared.
    void* block = Realloc_Memory(__FILE__, __LINE__, "null", h, Hull_Bytes(cap));
    if (!block) {
      Free_Memory(__FILE__, __LINE__, "null", h);
      section->hull = nullptr;
      return 0;
    }
    h = static_cast<Xmasque_Hull_Rec*>(block);
    section->hull = h;
    Place_Arrays(h, cap);
  } else {
    Place_Arrays(h, h->capacity);
  }
  h->angle = section->frame.angle;
  h->count1 = h->count2 = 0;
  h->max1 = h->diagonal1 = h->diagonal2 = h->max2 = -1;
  h->start_curvature = h->diagonal_slope = h->end_curvature = 0.0;
  // The flag is cleared before the points are gathered and set again as the last step, so an early
  // return leaves the hull marked as not valid.
  section->flags &= ~Xmasque_Hull_Valid;

  // 3./4. The points of every group.
  Xmasque_Hull_Work w{h, nullptr, 0, 0, false, 0, 0, 0, 0, Xmasque_Open_Strain, -Xmasque_Open_Strain, false};
  double greatest_lower = -Xmasque_Open_Strain, greatest_strength = -Xmasque_Open_Strain;
  bool pivot = false;
  for (int gi = 0; gi < Get_PtrArr_Count(section->groups); ++gi) {
    auto* g = static_cast<Xmasque_Group_Rec*>(section->groups->items[gi]);
    if (!g || !g->law) continue;
    Group_Limits(w, section, g, &greatest_lower, &greatest_strength, &pivot);
    const int members = Get_PtrArr_Count(g->members);
    for (int i = 0; i < members && g->kind != Xmasque_Circle_Group; ++i) {
      void* m = g->members->items[i];
      int ok = 0;
      if (g->kind == Xmasque_Area_Group) {
        const auto* e = static_cast<const Xmasque_Edge_Rec*>(m);
        ok = e && Add_Hull_Node_Point(&w, e->start) && Add_Hull_Node_Point(&w, e->end);
      } else if (g->kind == Xmasque_Line_Group) {
        const Xmasque_Edge_Rec* e = Get_Xmasque_Item_Edge(static_cast<const Xmasque_Group_Item*>(m));
        ok = e && Add_Hull_Node_Point(&w, e->start) && Add_Hull_Node_Point(&w, e->end);
      } else if (g->kind == Xmasque_Point_Group) {
        ok = Add_Hull_Node_Point(&w, Get_Xmasque_Item_Node(static_cast<const Xmasque_Group_Item*>(m)));
      } else {
        ok = 1;
      }
      if (!ok) return 0;
    }
  }
  // 5. The pivot point of the compression-only laws.
  const double ecu = greatest_lower, ec2 = greatest_strength;
  // ecu < 0 also keeps the division below from dividing by zero, and ymin <= ymax holds only once
  // a one-sided law has added a point.
  if (pivot && w.ymin <= w.ymax && ecu < ec2 && ecu < 0.0) {
    // The pivot lies on the line that runs from ecu at ymin to zero at ymax, where that line has
    // the strain ec2. For ecu = −0.0035 and ec2 = −0.002, t is 0.0015 / 0.0035 = 0.43, and −0.0035
    // · 0.57 = −0.002.
    const double t = (ecu - ec2) / ecu;
    w.group = nullptr;
    w.e0 = w.ky = w.kz = 0.0;
    w.lower = ec2;
    w.two_sided = false;
    const double ymin = w.ymin, ymax = w.ymax;
    if (!Add_Hull_Point(&w, (1.0 - t) * ymin + t * ymax, 0.0, nullptr)) return 0;
  }
  // 7./8. The two chains.
  h->count1 = Reduce_Chain(h->chain1, h->count1, true);
  h->count2 = Reduce_Chain(h->chain2, h->count2, false);
  // 9. Slopes of chain 1, falling; its greatest value.
  const int na = h->count1, nb = h->count2;
  if (na > 0) {
    // The open values at both ends let the first and last vertex accept a line of any steeper
    // slope. Points (0, 0), (1, 2), (2, 1) give open, 2, −1, −open, and max1 is 1.
    h->slope1[0] = Xmasque_Open_Strain;
    for (int k = 1; k < na; ++k) {
      const double dy = h->chain1[k].y - h->chain1[k - 1].y;
      h->slope1[k] = dy > 0.0 ? (h->chain1[k].v - h->chain1[k - 1].v) / dy : h->slope1[k - 1];
    }
    h->slope1[na] = -Xmasque_Open_Strain;
    h->max1 = 0;
    for (int k = 1; k < na; ++k)
      if (h->chain1[k].v > h->chain1[h->max1].v) h->max1 = k;
  }
  // 10. Slopes of chain 2, rising; its extreme is the smallest upper limit, where a line
  // without gradient touches it.
  if (nb > 0) {
    h->slope2[nb] = Xmasque_Open_Strain;
    for (int k = nb - 2; k >= 0; --k) {
      const double dy = h->chain2[k + 1].y - h->chain2[k].y;
      h->slope2[k + 1] = dy > 0.0 ? (h->chain2[k + 1].v - h->chain2[k].v) / dy : h->slope2[k + 2];
    }
    h->slope2[0] = -Xmasque_Open_Strain;
    h->max2 = nb - 1;
    for (int k = nb - 2; k >= 0; --k)
      if (h->chain2[k].v < h->chain2[h->max2].v) h->max2 = k;
  }
  // 12. The diagonal.
  if (na > 0 && nb > 0) {
    const Xmasque_Hull_Point* A = h->chain1;
    const Xmasque_Hull_Point* B = h->chain2;
    if (A[h->max1].v > B[h->max2].v) std::fputs("Convex_Hull: Druck > Zug !!!\n", stdout);
    int ia = 0, ib = nb - 1;
    bool found = false;
    while (ia <= h->max1 && ib >= h->max2) {
      // Positive when the next vertex of chain 1 lies above the line from A[ia] to B[ib]. For
      // A[ia] = (0, −4), the next vertex (1, −2) and B[ib] = (4, 0), da is −4 + 8 = 4, and ia
      // moves on. At max1 it is zero, so ia stops there.
      const double da = ia < h->max1 ? (A[ia + 1].y - A[ia].y) * (A[ia].v - B[ib].v) +
                                           (A[ia + 1].v - A[ia].v) * (B[ib].y - A[ia].y)
                                     : 0.0;
      if (ib <= h->max2) {
        if (da > 0.0) ++ia;
        found = true;
        break;
      }
      // Negative when the next vertex to the left on chain 2 lies below the line from A[ia] to
      // B[ib]; the line would cross that limit, so ib moves on.
      const double db =
          (B[ib - 1].y - A[ia].y) * (A[ia].v - B[ib].v) + (B[ib - 1].v - A[ia].v) * (B[ib].y - A[ia].y);
      if (da > 0.0) ++ia;
      if (db >= 0.0) {
        found = true;
        break;
      }
      --ib;
    }
    if (!found) {
      std::fputs("Convex_Hull: Keine Diagonale gefunden !!!\n", stdout);
      ia = std::min(ia, h->max1);
      ib = std::max(ib, h->max2);
    }
    h->diagonal1 = ia;
    h->diagonal2 = ib;
    const double dy = B[ib].y - A[ia].y;
    h->diagonal_slope = dy != 0.0 ? (B[ib].v - A[ia].v) / dy : 1.0;
  }
  section->flags |= Xmasque_Hull_Valid;
  return 1;
}

// Apart from the flag and the record, only the angle is compared here. Code that changes nodes,
// groups or laws must therefore see that Xmasque_Hull_Valid is cleared. The exact comparison works
// because the hull's angle is a plain copy of the frame's.
int Update_Xmasque_Hull(Xmasque_Section_Rec* section) {
  if (!section) return 0;
  if ((section->flags & Xmasque_Hull_Valid) && section->hull && section->hull->angle == section->frame.angle) return 1;
  return Convex_Hull(section);
}

// The position runs from 0 to 33 and is clamped to that range. Up to 16 the line rolls along chain
// 1, above that along chain 2, and at 16 it has the slope of the diagonal.
int Get_Xmasque_Limit_Strain_Line(Xmasque_Section_Rec* section, const Xmasque_Limit_Request* request,
                                  Xmasque_Polar_Strain_Plane* out) {
  if (!section || !request || !out) return 0;
  if (!std::isfinite(request->angle) || !std::isfinite(request->position)) return 0;
  const Xmasque_Reference_Frame saved = section->frame;
  const double da = request->angle;
  if (da != 0.0) section->frame.angle += da;
  // The node coordinates must follow the turned frame before the hull is updated from them.
  Prepare_Xmasque_Section(section, nullptr);
  Update_Xmasque_Hull(section);
  const Xmasque_Hull_Rec* h = section->hull;
  if (!h || !(section->flags & Xmasque_Hull_Valid)) {
    section->frame = saved;
    return 1;
  }
  double p = request->position;
  double kappa, e0 = 0.0;
  if (p <= 16.0) {
    if (p < 0.0) p = 0.0;
    // The factor 0.0625 is 1/16. Position 8 with a start curvature of 0 and a diagonal slope of
    // 0.002 gives κ = 0.001.
    kappa = h->start_curvature + p * 0.0625 * (h->diagonal_slope - h->start_curvature);
    if (h->count1 > 0) {
      const int k = Touching_Vertex(h->slope1, std::max(h->diagonal1, 0), h->max1, kappa, true);
      // The line passes through the touched vertex, so its value at y = 0 follows from that point.
      // With v = −0.0035, y = 0.2 and κ = 0.001, e0 is −0.0037.
      if (k >= 0) e0 = h->chain1[k].v - kappa * h->chain1[k].y;
    }
  } else {
    if (p > 33.0) p = 33.0;
    // The second part spans 17 units: position 24.5 lies halfway between the diagonal slope and
    // the end curvature.
    kappa = h->diagonal_slope + (p - 16.0) * (1.0 / 17.0) * (h->end_curvature - h->diagonal_slope);
    if (h->count2 > 0) {
      // Without a diagonal the search range starts at the last vertex of chain 2.
      const int start = h->diagonal2 >= 0 ? h->diagonal2 : h->count2 - 1;
      const int k = Touching_Vertex(h->slope2, start, h->max2, kappa, false);
      if (k >= 0) e0 = h->chain2[k].v - kappa * h->chain2[k].y;
    }
  }
  *out = {da, e0, kappa, 0.0};
  // The plane in out carries da, the angle relative to this restored frame. The hull keeps the
  // turned angle, so the next update at another angle rebuilds it.
  if (da != 0.0) section->frame = saved;
  return 1;
}

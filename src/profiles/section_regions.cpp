#include "profiles/section_regions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "section_model/dwqb_model.h"

namespace {

struct Region_Set_Rec {
  int raw_count = 0;
  Region_Vertex_Rec** raw = nullptr;
  int contour_count = 0;
  Region_Contour_Rec* contours = nullptr;
  int region_count = 0;
  Region_Rec* regions = nullptr;
  double total_area = 0.0;
  double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
  int input_index = 0;
  int input_mode = 0;
};

Region_Set_Rec Set;

Region_Vertex_Rec* New_Vertex(double y, double z, double s) {
  return new (std::nothrow) Region_Vertex_Rec{y, z, s, nullptr, nullptr};
}

Region_Vertex_Rec* Last_Of(Region_Vertex_Rec* head) {
  if (!head) return nullptr;
  while (head->next) head = head->next;
  return head;
}

void Append(Region_Vertex_Rec** head, Region_Vertex_Rec* v) {
  if (!v) return;
  v->next = nullptr;
  Region_Vertex_Rec* last = Last_Of(*head);
  v->prev = last;
  if (last) last->next = v;
  else *head = v;
}

Region_Vertex_Rec* Append(Region_Vertex_Rec** head, double y, double z, double s) {
  Region_Vertex_Rec* v = New_Vertex(y, z, s);
  Append(head, v);
  return v;
}

void Free_List(Region_Vertex_Rec* head) {
  while (head) {
    Region_Vertex_Rec* next = head->next;
    delete head;
    head = next;
  }
}

int Entries_Of(const Region_Vertex_Rec* head) {
  int n = 0;
  for (; head; head = head->next) ++n;
  return n;
}

void Remove(Region_Vertex_Rec** head, Region_Vertex_Rec* v) {
  if (v->prev) v->prev->next = v->next;
  else *head = v->next;
  if (v->next) v->next->prev = v->prev;
  delete v;
}

double Distance2(double y1, double z1, double y2, double z2) {
  return (y1 - y2) * (y1 - y2) + (z1 - z2) * (z1 - z2);
}

void Free_Raw() {
  if (Set.raw) {
    for (int i = 0; i < Set.raw_count; ++i) Free_List(Set.raw[i]);
    delete[] Set.raw;
  }
  Set.raw = nullptr;
  Set.raw_count = 0;
}

// Signed area of a closed ring: the polygon plus the circular segments of its arcs.
double Ring_Area(const Region_Vertex_Rec* head) {
  double area = 0.0;
  for (const Region_Vertex_Rec* v = head; v && v->next; v = v->next) {
    const Region_Vertex_Rec* w = v->next;
    area += 0.5 * (v->y * w->z - v->z * w->y);
    if (v->s != 0.0) area += Calc_Circular_Segment_Area(v->y, v->z, w->y, w->z, v->s);
  }
  return area;
}

void Bounds_Of_Contours() {
  bool first = true;
  for (int c = 0; c < Set.contour_count; ++c)
    for (const Region_Vertex_Rec* v = Set.contours[c].vertices; v; v = v->next) {
      if (first) {
        Set.y_min = Set.y_max = v->y;
        Set.z_min = Set.z_max = v->z;
        first = false;
      }
      Set.y_min = std::min(Set.y_min, v->y);
      Set.y_max = std::max(Set.y_max, v->y);
      Set.z_min = std::min(Set.z_min, v->z);
      Set.z_max = std::max(Set.z_max, v->z);
    }
}

// Regions from the contours of positive area; each hole goes to the smallest region whose outer
// contour holds its first vertex, so that no contour sits in two hole chains.
void Assign_Regions() {
  int n = 0;
  for (int c = 0; c < Set.contour_count; ++c)
    if (Set.contours[c].area > 0.0) ++n;
  Set.regions = n ? new (std::nothrow) Region_Rec[n] : nullptr;
  if (!Set.regions) n = 0;
  Set.region_count = 0;
  Set.total_area = 0.0;
  for (int c = 0; c < Set.contour_count && Set.region_count < n; ++c) {
    Region_Contour_Rec* outer = &Set.contours[c];
    if (!(outer->area > 0.0)) continue;
    Set.regions[Set.region_count++] = Region_Rec{0, outer->area, outer};
    Set.total_area += outer->area;
  }
  for (int c = 0; c < Set.contour_count; ++c) {
    Region_Contour_Rec* hole = &Set.contours[c];
    if (!(hole->area < 0.0) || !hole->vertices) continue;
    Region_Rec* owner = nullptr;
    for (int r = 0; r < Set.region_count; ++r) {
      Region_Rec* region = &Set.regions[r];
      if (!Test_Point_In_Contour(region->outer->vertices, hole->vertices->y, hole->vertices->z)) continue;
      if (!owner || region->outer->area < owner->outer->area) owner = region;
    }
    if (!owner) continue;
    Region_Contour_Rec* last = owner->outer;
    while (last->next_hole) last = last->next_hole;
    last->next_hole = hole;
    hole->next_hole = nullptr;
    ++owner->inner_count;
    owner->area += hole->area;
    Set.total_area += hole->area;
  }
}

Region_Contour_Rec* Contour_Of(int region, int contour) {
  if (region < 0 || region >= Set.region_count || contour < 0) return nullptr;
  Region_Contour_Rec* c = Set.regions[region].outer;
  for (int k = 0; c && k < contour; ++k) c = c->next_hole;
  return c;
}

// Direction in which line j leaves node N: towards its other node, or along its arc's tangent.
struct Node_Entry {
  int line;
  double angle;
};

double Leaving_Angle(const Line_Section_Rec* s, int j, int N) {
  const Line_Section_Line_Rec* l = s->lines[j];
  const bool from_start = l->node_a == N;
  const Line_Section_Node_Rec* a = s->nodes[from_start ? l->node_a : l->node_b];
  const Line_Section_Node_Rec* b = s->nodes[from_start ? l->node_b : l->node_a];
  double dy = b->y - a->y, dz = b->z - a->z;
  const double L = std::hypot(dy, dz);
  if (L > 0.0 && l->sagitta != 0.0) {
    dy /= L;
    dz /= L;
    // The side of the line's first face (side 1), from the model's own outline.
    double n_y = -dz, n_z = dy;
    const DWQB_Outline_Piece_Rec* pieces = Find_DWQB_Line_Results(j);
    if (pieces) {
      double y1, z1, y2, z2;
      Eval_DWQB_Line_Point(0.0, &pieces[2], &y1, &z1);
      Eval_DWQB_Line_Point(0.0, &pieces[7], &y2, &z2);
      if ((y1 - y2) * n_y + (z1 - z2) * n_z < 0.0) n_y = -n_y, n_z = -n_z;
    }
    // The chord runs from b back to a along the line when leaving from the end node: the
    // bulge side stays side 1 of the line.
    const double half = 2.0 * std::atan(2.0 * std::fabs(l->sagitta) / L);
    const double sign = l->sagitta > 0.0 ? 1.0 : -1.0;
    const double c = std::cos(half), sn = std::sin(half) * sign;
    return std::atan2(c * dz + sn * n_z, c * dy + sn * n_y);
  }
  return std::atan2(dz, dy);
}

}  // namespace

double Calc_Circular_Segment_Area(double y_1, double z_1, double y_2, double z_2, double s) {
  const double d2 = Distance2(y_1, z_1, y_2, z_2);
  if (d2 < 1e-8) return 0.0;
  const double d = std::sqrt(d2), a = std::fabs(s);
  const double sign = s >= 0.0 ? -1.0 : 1.0;
  if (std::fabs(d - 2.0 * a) / d < 0.0001) return sign * 1.570796327 * s * s;
  const double R = (s * s + d2 / 4.0) / (2.0 * a);
  const double h = std::sqrt(std::max(R * R - d2 / 4.0, 0.0));
  const double alpha = std::asin(std::min(d / (2.0 * R), 1.0));
  const double area = d > 2.0 * a ? R * R * alpha - h * d / 2.0 : 3.141592654 * R * R - R * R * alpha + h * d / 2.0;
  return sign * area;
}

int Test_Point_In_Contour(const Region_Vertex_Rec* vertices, double y, double z) {
  if (!vertices) return 0;
  auto I = [](double v) { return static_cast<long long>(v * 1000.0); };
  const long long py = I(y), pz = I(z);
  for (const Region_Vertex_Rec* v = vertices; v; v = v->next)
    if (std::llabs(I(v->y) - py) <= 1 && std::llabs(I(v->z) - pz) <= 1) return 0;
  const double h = static_cast<double>(pz) + 0.5;
  int crossings = 0;
  for (const Region_Vertex_Rec* v = vertices; v; v = v->next) {
    const Region_Vertex_Rec* w = v->next ? v->next : vertices;
    const double y1 = static_cast<double>(I(v->y)), z1 = static_cast<double>(I(v->z));
    const double y2 = static_cast<double>(I(w->y)), z2 = static_cast<double>(I(w->z));
    if ((z1 < h) == (z2 < h)) continue;
    const double cross = y1 + (h - z1) * (y2 - y1) / (z2 - z1);
    if (cross < static_cast<double>(py)) ++crossings;
  }
  return crossings % 2;
}

void Free_Regions() {
  Free_Raw();
  if (Set.contours) {
    for (int c = 0; c < Set.contour_count; ++c) Free_List(Set.contours[c].vertices);
    delete[] Set.contours;
  }
  delete[] Set.regions;
  Set.contours = nullptr;
  Set.regions = nullptr;
  Set.contour_count = Set.region_count = 0;
  Set.total_area = 0.0;
  Set.y_min = Set.y_max = Set.z_min = Set.z_max = 0.0;
  Set.input_index = 0;
}

int Trace_Line_Section_Outline_Chains(Line_Section_Rec* s, int mode) {
  Free_Regions();
  if (!s || s->line_count <= 0) return 0;
  Calc_Line_Section_Properties(s);
  DWQB_Section_Summary_Rec summary;
  if (!Fill_DWQB_General_Section_Record(&summary)) return 0;
  const double y_c = summary.y_s, z_c = summary.z_s;
  Set.raw = new (std::nothrow) Region_Vertex_Rec*[2 * s->line_count]();
  if (!Set.raw) return 0;
  Set.raw_count = 2 * s->line_count;
  for (int i = 0; i < s->line_count; ++i) {
    const DWQB_Outline_Piece_Rec* pieces = Find_DWQB_Line_Results(i);
    if (!pieces) continue;
    for (int c = 1; c < 10; ++c) {
      if (c == 5) continue;
      const uint32_t f = pieces[c].flags;
      if (!(f & 0x10000000u) || (f & 0x80000000u)) continue;
      const int n = (f & 0x20000000u) ? pieces[c].subdivision & 0x3fffffff : 0;
      int m = 1;
      double step = 0.0;
      if (n > 1) {
        if (c == 2 || c == 7) {
          if (mode == 1) m = 2 * n, step = 2.0 / (2 * n);
          else if (mode == 2) m = 6, step = 1.0 / 3.0;
          else m = n, step = 2.0 / n;
        } else if (mode == 0 || mode == 2) {
          m = 2, step = 1.0;
        } else {
          m = n, step = 2.0 / n;
        }
      }
      Region_Vertex_Rec** slot = &Set.raw[2 * i + (c < 5 ? 0 : 1)];
      for (int j = 0; j < m; ++j) {
        double y, z;
        Eval_DWQB_Line_Point(-1.0 + j * step, &pieces[c], &y, &z);
        Append(slot, y - y_c, z - z_c, mode == 2 && (j % 2) == 1 ? 1.0 : 0.0);
      }
    }
  }
  return Set.raw_count;
}

int Build_Outline_Regions(Line_Section_Rec* s, int mode) {
  if (!s || !Set.raw) return 0;
  std::vector<Region_Vertex_Rec*> rings;
  for (int first = 0; first < Set.raw_count; ++first) {
    if (!Set.raw[first]) continue;
    Region_Vertex_Rec* ring = Set.raw[first];
    Set.raw[first] = nullptr;
    int K = first;
    // Each chain is taken once: the walk ends after as many steps as there are chains.
    for (int steps = 0; steps <= Set.raw_count; ++steps) {
      const Line_Section_Line_Rec* L = s->lines[K / 2];
      const int N = K % 2 == 0 ? L->node_b : L->node_a;
      std::vector<Node_Entry> entries;
      for (int j = 0; j < s->line_count; ++j)
        if (s->lines[j]->node_a == N || s->lines[j]->node_b == N) entries.push_back({j, Leaving_Angle(s, j, N)});
      std::sort(entries.begin(), entries.end(), [](const Node_Entry& a, const Node_Entry& b) { return a.angle < b.angle; });
      int at = -1;
      for (std::size_t e = 0; e < entries.size(); ++e)
        if (entries[e].line == K / 2) at = static_cast<int>(e);
      if (at < 0) break;
      const int M = entries[(at + 1) % entries.size()].line;
      const int next = s->lines[M]->node_a == N ? 2 * M : 2 * M + 1;
      if (next == first) {
        Region_Vertex_Rec* last = Last_Of(ring);
        if (Distance2(last->y, last->z, ring->y, ring->z) >= 1e-6) Append(&ring, ring->y, ring->z, 0.0);
        break;
      }
      K = next;
      Region_Vertex_Rec* chain = Set.raw[next];
      if (!chain) continue;
      Set.raw[next] = nullptr;
      Region_Vertex_Rec* last = Last_Of(ring);
      if (Distance2(last->y, last->z, chain->y, chain->z) < 1e-6) {
        Region_Vertex_Rec* rest = chain->next;
        delete chain;
        chain = rest;
        if (chain) chain->prev = nullptr;
      }
      if (chain) {
        last->next = chain;
        chain->prev = last;
      }
    }
    rings.push_back(ring);
  }
  for (Region_Vertex_Rec*& ring : rings)
    for (Region_Vertex_Rec* v = ring ? ring->next : nullptr; v;) {
      Region_Vertex_Rec* next = v->next;
      if (Distance2(v->y, v->z, v->prev->y, v->prev->z) < 1e-10) Remove(&ring, v);
      v = next;
    }
  Set.contours = rings.empty() ? nullptr : new (std::nothrow) Region_Contour_Rec[rings.size()];
  if (!Set.contours) {
    for (Region_Vertex_Rec* ring : rings) Free_List(ring);
    Free_Raw();
    return 0;
  }
  Set.contour_count = static_cast<int>(rings.size());
  for (int c = 0; c < Set.contour_count; ++c) Set.contours[c] = Region_Contour_Rec{0, 0.0, rings[c], nullptr};
  Bounds_Of_Contours();
  if (mode == 2)
    for (int c = 0; c < Set.contour_count; ++c) {
      Region_Vertex_Rec*& ring = Set.contours[c].vertices;
      for (Region_Vertex_Rec* v = ring; v;) {
        Region_Vertex_Rec* next = v->next;
        if (v->s > 0.0 && v->prev && v->next) {
          Region_Vertex_Rec *P = v->prev, *Q = v->next;
          const double dy = Q->y - P->y, dz = Q->z - P->z, d = std::hypot(dy, dz);
          P->s = d > 0.0 ? (dy * (v->z - P->z) - dz * (v->y - P->y)) / d : 0.0;
          Remove(&ring, v);
        }
        v = next;
      }
    }
  for (int c = 0; c < Set.contour_count; ++c) {
    Region_Contour_Rec& k = Set.contours[c];
    const int entries = Entries_Of(k.vertices);
    k.vertex_count = std::max(entries - 1, 0);
    k.area = entries > 1 ? Ring_Area(k.vertices) : 0.0;
  }
  Assign_Regions();
  Free_Raw();
  return Set.region_count;
}

int Build_Section_Regions(Line_Section_Rec* s, int mode) {
  if (!s) {
    Free_Regions();
    return 0;
  }
  if (!Trace_Line_Section_Outline_Chains(s, mode)) return 0;
  return Build_Outline_Regions(s, mode);
}

void Build_Circle_Region(double d, int mode) {
  Free_Regions();
  const double r = d / 2.0;
  const int n = mode == 1 ? 60 : mode == 2 ? 2 : 24;
  Region_Vertex_Rec* ring = nullptr;
  const double s = mode == 2 ? -r : 0.0;
  for (int k = 0; k < n; ++k) {
    const double a = k * (6.283185307 / n);
    Append(&ring, r * std::cos(a), r * std::sin(a), s);
  }
  Append(&ring, r, 0.0, s);
  Set.contours = new (std::nothrow) Region_Contour_Rec[1];
  Set.regions = new (std::nothrow) Region_Rec[1];
  if (!Set.contours || !Set.regions) {
    Free_List(ring);
    delete[] Set.contours;
    delete[] Set.regions;
    Set.contours = nullptr;
    Set.regions = nullptr;
    return;
  }
  const double area = d * d * 0.785398;
  Set.contours[0] = Region_Contour_Rec{n, area, ring, nullptr};
  Set.regions[0] = Region_Rec{0, area, &Set.contours[0]};
  Set.contour_count = Set.region_count = 1;
  Set.total_area = area;
  Set.y_min = Set.z_min = -r;
  Set.y_max = Set.z_max = r;
}

int Begin_Region_Input(int n, int mode) {
  Free_Regions();
  if (n <= 0) return 0;
  Set.raw = new (std::nothrow) Region_Vertex_Rec*[n]();
  Set.contours = new (std::nothrow) Region_Contour_Rec[n];
  if (!Set.raw || !Set.contours) {
    delete[] Set.raw;
    delete[] Set.contours;
    Set.raw = nullptr;
    Set.contours = nullptr;
    return 0;
  }
  for (int c = 0; c < n; ++c) Set.contours[c] = Region_Contour_Rec{0, 0.0, nullptr, nullptr};
  Set.raw_count = Set.contour_count = n;
  Set.input_index = 0;
  Set.input_mode = mode;
  return 1;
}

int Next_Region_Contour() {
  Set.input_index = std::abs(Set.input_index) + 1;
  return Set.input_index;
}

Region_Vertex_Rec* Add_Region_Vertex(double y, double z, double s) {
  if (!Set.raw || Set.input_index < 1 || Set.input_index > Set.raw_count) return nullptr;
  return Append(&Set.raw[Set.input_index - 1], y, z, s);
}

namespace {

// The arc from P to its successor as chords, the new points slightly outside the arc so that
// the polygon keeps the arc's area.
void Replace_Arc(Region_Vertex_Rec* P, int mode) {
  Region_Vertex_Rec* Q = P->next;
  const double s = P->s;
  const double dy = Q->y - P->y, dz = Q->z - P->z, L = std::hypot(dy, dz);
  P->s = 0.0;
  if (!(L > 0.0) || s == 0.0) return;
  const double R = (L * L + 4.0 * s * s) / (8.0 * s);
  const double n_y = -dz / L, n_z = dy / L;  // left of the chord
  const double c_y = (P->y + Q->y) / 2.0 + (s - R) * n_y, c_z = (P->z + Q->z) / 2.0 + (s - R) * n_z;
  const double theta = 4.0 * std::atan(2.0 * std::fabs(s) / L);
  int N = static_cast<int>(theta * 57.295779516178975 / (mode == 0 ? 15.0 : 6.0) + 1.0);
  if (N < 1) N = 1;
  const double phi = theta / (N + 1);
  const double k_r = 1.0 + (phi / std::sin(phi) - 1.0) / 2.0;
  const double turn = s > 0.0 ? -1.0 : 1.0;  // a left bulge runs clockwise round its centre
  const double a_0 = std::atan2(P->z - c_z, P->y - c_y), r = std::fabs(R) * k_r;
  Region_Vertex_Rec* at = P;
  for (int k = 1; k <= N; ++k) {
    const double a = a_0 + turn * k * phi;
    Region_Vertex_Rec* v = New_Vertex(c_y + r * std::cos(a), c_z + r * std::sin(a), 0.0);
    if (!v) return;
    v->prev = at;
    v->next = at->next;
    at->next->prev = v;
    at->next = v;
    at = v;
  }
}

}  // namespace

void Close_Region_Contour(int orientation) {
  const int i = Set.input_index;
  if (!Set.raw || i < 1 || i > Set.raw_count) return;
  Region_Contour_Rec& k = Set.contours[i - 1];
  Free_List(k.vertices);
  k.vertices = Set.raw[i - 1];
  Set.raw[i - 1] = nullptr;
  Set.input_index = -i;
  if (!k.vertices) return;
  Append(&k.vertices, k.vertices->y, k.vertices->z, k.vertices->s);
  double area = Ring_Area(k.vertices);
  if ((orientation >= 1 && area < 0.0) || (orientation < 0 && area > 0.0)) {
    std::vector<Region_Vertex_Rec*> v;
    for (Region_Vertex_Rec* p = k.vertices; p; p = p->next) v.push_back(p);
    const std::size_t n = v.size();
    std::vector<double> s(n);
    for (std::size_t j = 0; j < n; ++j) s[j] = v[j]->s;
    for (std::size_t j = 0; j < n; ++j) {
      Region_Vertex_Rec* p = v[n - 1 - j];
      p->prev = j > 0 ? v[n - j] : nullptr;
      p->next = j + 1 < n ? v[n - 2 - j] : nullptr;
      // The segment that now starts at v[m] is the old one from v[m − 1].
      const std::size_t m = n - 1 - j;
      p->s = m > 0 ? -s[m - 1] : -s[n - 2];
    }
    k.vertices = v[n - 1];
    area = -area;
  }
  if (Set.input_mode < 2)
    for (Region_Vertex_Rec* p = k.vertices; p && p->next;) {
      Region_Vertex_Rec* next = p->next;
      if (p->s != 0.0) Replace_Arc(p, Set.input_mode);
      p = next;
    }
  k.vertex_count = Entries_Of(k.vertices) - 1;
  k.area = Ring_Area(k.vertices);
}

int Finish_Region_Input() {
  Bounds_Of_Contours();
  Assign_Regions();
  Free_Raw();
  return Set.region_count;
}

int Get_Region_Count() { return Set.region_count; }

double Get_Region_Total_Area() { return Set.total_area; }

int Get_Region_Bounds(double* y_min, double* y_max, double* z_min, double* z_max) {
  if (Set.region_count <= 0) return 0;
  if (y_min) *y_min = Set.y_min;
  if (y_max) *y_max = Set.y_max;
  if (z_min) *z_min = Set.z_min;
  if (z_max) *z_max = Set.z_max;
  return 1;
}

int Get_Region_Hole_Count(int region) {
  return region >= 0 && region < Set.region_count ? Set.regions[region].inner_count : 0;
}

double Get_Region_Area(int region) { return region >= 0 && region < Set.region_count ? Set.regions[region].area : 0.0; }

int Get_Region_Contour_Size(int region, int contour) {
  const Region_Contour_Rec* c = Contour_Of(region, contour);
  return c ? c->vertex_count : 0;
}

double Get_Region_Contour_Area(int region, int contour) {
  const Region_Contour_Rec* c = Contour_Of(region, contour);
  return c ? c->area : 0.0;
}

int Get_Region_Vertex(int region, int contour, int vertex, double* y, double* z, double* s) {
  const Region_Contour_Rec* c = Contour_Of(region, contour);
  if (!c || vertex < 0 || vertex >= c->vertex_count) return 0;
  const Region_Vertex_Rec* v = c->vertices;
  for (int k = 0; v && k < vertex; ++k) v = v->next;
  if (!v) return 0;
  if (y) *y = v->y;
  if (z) *z = v->z;
  if (s) *s = v->s;
  return 1;
}

void Get_Region_Contour_Start(int region, int contour, double* y, double* z, double* s) {
  const Region_Contour_Rec* c = Contour_Of(region, contour);
  if (!c || !c->vertices || !c->vertices->next) return;
  if (y) *y = c->vertices->y;
  if (z) *z = c->vertices->z;
  if (s) *s = c->vertices->s;
}

void Print_Raw_Contours() {
  std::printf("---------------------------------------------------------\n");
  for (int i = 0; i < Set.raw_count; ++i) {
    if (!Set.raw[i]) continue;
    std::printf("TMP POLY %d:\n", i);
    int k = 0;
    for (const Region_Vertex_Rec* v = Set.raw[i]; v; v = v->next, ++k)
      std::printf("    (%2d) -> %7.3f %7.3f s=%f\n", k, v->y, v->z, v->s);
  }
}

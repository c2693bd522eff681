#include "profiles/line_section.h"

#include <algorithm>
#include <new>

#include "section_model/dwqb_model.h"

namespace {

struct Picture_Settings {
  int line_weight = 2;
  int colour_index = 0;
  int fill[3] = {79, 133, 162};
  int outline[3] = {0, 0, 0};
} Picture;

constexpr double Degree = 0.017453292519943295;

}  // namespace

Line_Section_Rec* New_Line_Section(int node_count, int line_count) {
  Line_Section_Rec* s = new (std::nothrow) Line_Section_Rec{};
  if (!s) return nullptr;
  s->node_count = node_count;
  s->line_count = line_count;
  const int n = node_count > 0 ? node_count : 0, m = line_count > 0 ? line_count : 0;
  Line_Section_Node_Rec* nodes = n ? new (std::nothrow) Line_Section_Node_Rec[n]() : nullptr;
  Line_Section_Line_Rec* lines = m ? new (std::nothrow) Line_Section_Line_Rec[m]() : nullptr;
  s->nodes = n ? new (std::nothrow) Line_Section_Node_Rec*[n] : nullptr;
  s->lines = m ? new (std::nothrow) Line_Section_Line_Rec*[m] : nullptr;
  if ((n && (!nodes || !s->nodes)) || (m && (!lines || !s->lines))) {
    delete[] nodes;
    delete[] lines;
    delete[] s->nodes;
    delete[] s->lines;
    delete s;
    return nullptr;
  }
  for (int i = 0; i < n; ++i) s->nodes[i] = nodes + i;
  for (int i = 0; i < m; ++i) s->lines[i] = lines + i;
  if (!n) s->node_count = 0;
  if (!m) s->line_count = 0;
  return s;
}

int Set_Line_Section_Node(Line_Section_Rec* s, int index, double y, double z) {
  if (!s || index < 0 || index >= s->node_count) return 0;
  s->nodes[index]->y = y;
  s->nodes[index]->z = z;
  return 1;
}

int Set_Line_Section_Line(Line_Section_Rec* s, int index, int a, int b, double sagitta, double t_a, double t_b,
                          double angle_a, double angle_b, double fa1, double fb1, double fa2, double fb2) {
  if (!s || index < 0 || index >= s->line_count || a < 0 || b < 0 || std::max(a, b) >= s->node_count) return 0;
  Line_Section_Line_Rec* l = s->lines[index];
  l->node_a = a;
  l->node_b = b;
  l->sagitta = sagitta;
  l->t_a = t_a;
  l->t_b = t_b;
  l->angle_a = angle_a;
  l->angle_b = angle_b;
  l->fillet_a1 = fa1;
  l->fillet_b1 = fb1;
  l->fillet_a2 = fa2;
  l->fillet_b2 = fb2;
  ++s->nodes[a]->use_count;
  ++s->nodes[b]->use_count;
  return 1;
}

void Calc_Line_Section_Properties(Line_Section_Rec* s) {
  if (!s) return;
  // A reset, not only a clear: presets and options of the previous section would else stand in
  // for this one's values. The outline is what this section is calculated for.
  Reset_DWQB_Section();
  DWQB_Model.options |= DWQB_OPT_OUTLINE;
  for (int i = 0; i < s->node_count; ++i)
    if (s->nodes[i]->use_count != 0) Add_DWQB_Node(i, s->nodes[i]->y, s->nodes[i]->z);
  for (int i = 0; i < s->line_count; ++i) {
    const Line_Section_Line_Rec* l = s->lines[i];
    const DWQB_Line_Param_Rec p{l->t_a, l->t_b, l->sagitta, l->angle_a * Degree, l->angle_b * Degree,
                                l->fillet_a1, l->fillet_a2, l->fillet_b1, l->fillet_b2};
    Add_DWQB_Line(i, 0, l->node_a, l->node_b, &p);
  }
  Calc_DWQB_Section();
  bool first = true;
  for (int i = 0; i < s->line_count; ++i) {
    Line_Section_Line_Rec* l = s->lines[i];
    delete[] l->outline_y;
    delete[] l->outline_z;
    l->outline_y = l->outline_z = nullptr;
    l->point_count = 0;
    const DWQB_Outline_Piece_Rec* pieces = Find_DWQB_Line_Results(i);
    if (!pieces) continue;
    int counts[10] = {};
    int total = 0;
    for (int c = 0; c < 10; ++c) {
      const uint32_t f = pieces[c].flags;
      if (!(f & 0x10000000u) || (f & 0x80000000u)) continue;
      int m = 1;
      if (f & 0x20000000u) {
        const int n = pieces[c].subdivision & 0x3fffffff;
        m = n > 1 ? ((c == 2 || c == 7) ? 2 * n : n) : 1;
      }
      counts[c] = m;
      total += m;
    }
    if (total == 0) continue;
    l->outline_y = new (std::nothrow) double[total];
    l->outline_z = new (std::nothrow) double[total];
    if (!l->outline_y || !l->outline_z) {
      delete[] l->outline_y;
      delete[] l->outline_z;
      l->outline_y = l->outline_z = nullptr;
      continue;
    }
    int k = 0;
    for (int c = 0; c < 10; ++c) {
      for (int j = 0; j < counts[c]; ++j) {
        double y, z;
        Eval_DWQB_Line_Point(-1.0 + 2.0 * j / counts[c], &pieces[c], &y, &z);
        l->outline_y[k] = y;
        l->outline_z[k] = z;
        if (first) {
          s->y_min = s->y_max = y;
          s->z_min = s->z_max = z;
          first = false;
        }
        s->y_min = std::min(s->y_min, y);
        s->y_max = std::max(s->y_max, y);
        s->z_min = std::min(s->z_min, z);
        s->z_max = std::max(s->z_max, z);
        ++k;
      }
    }
    l->point_count = total;
  }
}

bool Is_Line_Section_Joint_Edge(const Line_Section_Rec* s, const Line_Section_Line_Rec* l, double ya, double za, double yb,
                                double zb) {
  for (int node : {l->node_a, l->node_b}) {
    if (node < 0 || node >= s->node_count) continue;
    const Line_Section_Node_Rec* n = s->nodes[node];
    if (n->use_count <= 1) continue;
    if ((ya == n->y && za == n->z) || (yb == n->y && zb == n->z)) return true;
  }
  return false;
}

int Free_Line_Section(Line_Section_Rec* s) {
  if (!s) return 0;
  for (int i = 0; i < s->line_count; ++i) {
    delete[] s->lines[i]->outline_y;
    delete[] s->lines[i]->outline_z;
  }
  if (s->nodes) delete[] s->nodes[0];
  if (s->lines) delete[] s->lines[0];
  delete[] s->nodes;
  delete[] s->lines;
  delete s;
  return 0;
}

void Set_Section_Picture_Colours(int fill_r, int fill_g, int fill_b, int outline_r, int outline_g, int outline_b,
                                 int line_weight, int colour_index) {
  Picture.fill[0] = fill_r;
  Picture.fill[1] = fill_g;
  Picture.fill[2] = fill_b;
  Picture.outline[0] = outline_r;
  Picture.outline[1] = outline_g;
  Picture.outline[2] = outline_b;
  Picture.line_weight = line_weight;
  Picture.colour_index = colour_index;
}

void Write_Line_Section_Picture(std::FILE* f, Line_Section_Rec* s, double x_1, double y_1, double x_2, double y_2) {
  if (!f || !s) return;
  Calc_Line_Section_Properties(s);
  const double width = s->y_max - s->y_min, height = s->z_max - s->z_min;
  if (!(width > 0.0) || !(height > 0.0)) return;
  const double k = std::min((x_2 - x_1) / width, (y_2 - y_1) / height);
  auto X = [&](double y) { return x_1 + k * (s->y_max - y); };
  auto Y = [&](double z) { return y_1 + k * (s->z_max - z); };
  std::fprintf(f, "  4 %d\n", Picture.line_weight);
  std::fprintf(f, " 20 %d\n", Picture.colour_index);
  for (int i = 0; i < s->line_count; ++i) {
    const Line_Section_Line_Rec* l = s->lines[i];
    const int n = l->point_count;
    if (n < 2) continue;
    std::fprintf(f, " 61\n");
    std::fprintf(f, " 50 %d %d %d\n", Picture.fill[0], Picture.fill[1], Picture.fill[2]);
    std::fprintf(f, " 59\n");
    std::fprintf(f, " 20 33\n");
    std::fprintf(f, " 60\n");
    std::fprintf(f, " 18 %d\n", n);
    for (int j = 0; j < n; ++j) std::fprintf(f, " %f %f\n", X(l->outline_y[j]), Y(l->outline_z[j]));
    std::fprintf(f, " 61\n");
    std::fprintf(f, " 50 %d %d %d\n", Picture.outline[0], Picture.outline[1], Picture.outline[2]);
    std::fprintf(f, " 60\n");
    for (int j = 0; j < n; ++j) {
      const int m = (j + 1) % n;
      if (Is_Line_Section_Joint_Edge(s, l, l->outline_y[j], l->outline_z[j], l->outline_y[m], l->outline_z[m])) continue;
      std::fprintf(f, "1 %f %f", X(l->outline_y[j]), Y(l->outline_z[j]));
      std::fprintf(f, " %f %f\n", X(l->outline_y[m]), Y(l->outline_z[m]));
    }
  }
}

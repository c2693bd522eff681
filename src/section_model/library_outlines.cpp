#include "section_model/library_outlines.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include "section_model/dwqb_model.h"
#include "section_model/imported_sections.h"

namespace {

Library_Outline_Source Outline_Source = nullptr;

constexpr std::array<Outline_Template_Rec, 6> Templates = {{
    {'D', 6, 5, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
    {'L', 3, 2, {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {1, 1}}},
    {'R', 4, 4, {{2, 2}, {3, 3}, {0, 0}, {1, 1}}, {{3, 1}, {2, 1}, {0, 0}, {1, 0}}},
    {'T', 4, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {1, 0}, {2, 1}}},
    {'U', 4, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {1, 0}, {2, 0}}},
    {'Z', 4, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {1, 0}, {2, 1}}},
}};

constexpr double Degree = 0.017453292519943295;

}  // namespace

void Set_Library_Outline_Source(Library_Outline_Source source) { Outline_Source = source; }
Library_Outline_Source Get_Library_Outline_Source() { return Outline_Source; }

const Outline_Template_Rec* Find_Outline_Template(int family) {
  for (const Outline_Template_Rec& t : Templates)
    if (t.family == family) return &t;
  return nullptr;
}

int Enter_Library_Outline(const Library_Outline_Rec* outline, double height, double width) {
  if (!outline) return 0;
  const Outline_Template_Rec* t = Find_Outline_Template(outline->family);
  if (!t) return 0;
  const int n = static_cast<int>(outline->node_y.size());
  if (n != t->n_nodes || static_cast<int>(outline->node_z.size()) != n ||
      static_cast<int>(outline->edges.size()) != t->n_lines)
    return 0;
  // Every edge must name outline nodes of the template.
  for (const Library_Outline_Edge_Rec& e : outline->edges)
    if (e.start < 0 || e.start >= n || e.end < 0 || e.end >= n) return 0;
  DWQB_Compact_Section_Rec& c = DWQB_Model.compact;
  for (int i = 0; i < n; ++i) {
    const int p = t->node_map[i][0];
    const double y = outline->node_y[p] - width, z = outline->node_z[p] - height;
    Add_DWQB_Node(i + 1, y, z);
    c.node_number[i] = i + 1;
    c.node_y[i] = static_cast<float>(y);
    c.node_z[i] = static_cast<float>(z);
  }
  for (int j = 0; j < t->n_lines; ++j) {
    const Library_Outline_Edge_Rec& e = outline->edges[t->line_map[j][0]];
    const bool reversed = t->line_map[j][1] != 0;
    int a = t->node_map[e.start][1] + 1, b = t->node_map[e.end][1] + 1;
    DWQB_Line_Param_Rec p{};
    if (!reversed) {
      p = {e.t_1, e.t_2, e.rise, e.angle_1 * Degree, e.angle_2 * Degree, e.o[0], e.o[2], e.o[1], e.o[3]};
    } else {
      std::swap(a, b);
      p = {e.t_2, e.t_1, -e.rise, e.angle_2 * Degree, e.angle_1 * Degree, e.o[3], e.o[1], e.o[2], e.o[0]};
    }
    Add_DWQB_Line(j + 1, 0, a, b, &p);
    c.line_number[j] = j + 1;
    c.line_start[j] = a - 1;
    c.line_end[j] = b - 1;
    c.line_t[j] = static_cast<float>((e.t_1 + e.t_2) / 2.0);
  }
  c.n_nodes = n;
  c.n_lines = t->n_lines;
  return 1;
}

namespace {

// One line of at most size − 1 characters (the rest skipped); false at the end of the file.
bool Read_Line(std::FILE* f, char* buf, int size) {
  buf[0] = '\0';
  int c = std::fgetc(f);
  if (c == EOF) return false;
  int n = 0;
  while (c != EOF && c != '\n') {
    if (n < size - 1) buf[n++] = static_cast<char>(c);
    c = std::fgetc(f);
  }
  if (n > 0 && buf[n - 1] == '\r') --n;
  buf[n] = '\0';
  return true;
}

bool Read_Count(std::FILE* f, int* n) {
  char line[100];
  return Read_Line(f, line, sizeof line) && std::sscanf(line, " %d", n) == 1;
}

int Find_Node_Index(const DWQB_Compact_Section_Rec& c, int number) {
  for (int i = 0; i < c.n_nodes; ++i)
    if (c.node_number[i] == number) return i;
  return -1;
}

}  // namespace

int Read_Imported_Section_Geometry(std::FILE* file, std::FILE* list, int* kinds, DWQB_Line_Param_Rec* params,
                                   int* option_bits) {
  DWQB_Model_Rec& m = DWQB_Model;
  DWQB_Compact_Section_Rec& c = m.compact;
  std::snprintf(m.name, sizeof m.name, " ?????");
  c.n_nodes = 0;
  c.n_lines = 0;
  m.ident[0] = 1;
  m.ident[1] = m.ident[2] = -1;
  if (option_bits) *option_bits = 0;
  if (!file || !kinds || !params) return 1;
  char line[200];
  // 2. Section kind and extended flag.
  if (!Read_Line(file, line, 100)) return 1;
  int kind = 0, flag = 0;
  const int fields = std::sscanf(line, " %i %i", &kind, &flag);
  if (fields < 1) return 1;
  const bool extended_flag = fields == 2 && flag > 0;
  m.ident[0] = kind;
  m.ident[1] = m.ident[2] = 0;
  const bool extended = extended_flag && Is_Extended_Modeller_Available() == 1;
  // 3. Name between apostrophes.
  if (!Read_Line(file, line, 100)) return 1;
  if (const char* a = std::strchr(line, '\'')) {
    const char* e = std::strchr(a + 1, '\'');
    const int n = e ? static_cast<int>(e - a - 1) : static_cast<int>(std::strlen(a + 1));
    std::snprintf(m.name, sizeof m.name, "%.*s", n > 27 ? 27 : n, a + 1);
  }
  // 4./5. Nodes.
  int n;
  if (!Read_Count(file, &n)) return 1;
  if (n > DWQB_COMPACT_MAX) {
    if (list) std::fprintf(list, " %s\n", "Es sind zuviele Knoten im JX-VANT-Profil vorhanden.");
    return 1;
  }
  for (int i = 0; i < n; ++i) {
    int number;
    float y, z;
    if (!Read_Line(file, line, 100) || std::sscanf(line, " %d%f%f", &number, &y, &z) != 3) return 1;
    c.node_number[i] = number;
    c.node_y[i] = y;
    c.node_z[i] = z;
    c.n_nodes = i + 1;
  }
  // 6./7. Lines.
  int lines;
  if (!Read_Count(file, &lines)) return 1;
  if (lines > DWQB_COMPACT_MAX) {
    if (list) std::fprintf(list, " %s\n", "Es sind zuviele Kanten im JX-VANT-Profil vorhanden.");
    return 1;
  }
  for (int j = 0; j < lines; ++j) {
    int number, a, b;
    float t;
    if (!Read_Line(file, line, 100) || std::sscanf(line, " %d%d%d%f", &number, &a, &b, &t) != 4) return 1;
    const int ia = Find_Node_Index(c, a), ib = Find_Node_Index(c, b);
    if (ia < 0 || ib < 0) return 1;
    kinds[j] = 0;
    params[j] = DWQB_Line_Param_Rec{t, t, 0, 0, 0, 0, 0, 0, 0};
    c.line_number[j] = number;
    c.line_start[j] = ia;
    c.line_end[j] = ib;
    c.line_t[j] = t;
    c.n_lines = j + 1;
  }
  if (lines < 0) lines = 0;
  if (!extended) return 0;
  // 9. Extended line records.
  int k;
  if (!Read_Count(file, &k)) return 1;
  if (k > lines) k = lines;
  for (int i = 0; i < k; ++i) {
    int kd, u1, u2, u3;
    double v[9];
    if (!Read_Line(file, line, sizeof line) ||
        std::sscanf(line, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &kd, &u1, &u2, &u3, &v[0], &v[1], &v[2], &v[3],
                    &v[4], &v[5], &v[6], &v[7], &v[8]) != 13)
      return 1;
    kinds[i] = kd;
    // File order: t_a, t_e, rise, four radii, two end-cut rotations.
    params[i] = DWQB_Line_Param_Rec{v[0], v[1], v[2], v[7], v[8], v[3], v[4], v[5], v[6]};
  }
  // 10. Presets.
  if (!Read_Line(file, line, sizeof line)) return 1;
  int F = 0;
  double w[8] = {};
  const int got = std::sscanf(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &F, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5],
                              &w[6], &w[7]);
  if (got < 1) return 1;
  if (F != 0) {
    if ((F & 4) && got >= 2) {
      m.options |= DWQB_OPT_GIVEN_IT;
      DWQB_Value(SV_IT) = w[0];
    }
    if ((F & 8) && got >= 3) {
      m.options |= DWQB_OPT_GIVEN_IW;
      DWQB_Value(SV_IW) = w[1];
    }
    if ((F & 32) && got == 9) {
      m.options |= DWQB_OPT_GIVEN_SHEAR_CENTRE;
      DWQB_Value(SV_IW_S) = w[2];
      DWQB_Value(SV_YM) = w[3];
      DWQB_Value(SV_ZM) = w[4];
      DWQB_Value(SV_RW) = w[5];
      DWQB_Value(SV_AWZ) = w[6];
      DWQB_Value(SV_AWY) = w[7];
    }
  }
  return 0;
}

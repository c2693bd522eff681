#include "verification/load_table_printout.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/code_page.h"
#include "foundation/string_helpers.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_defaults.h"
#include "list/list_file.h"
#include "list/list_stream.h"
#include "list/picture_text_metrics.h"
#include "platform/list_library.h"
#include "results/result_records.h"

namespace {

constexpr double Radians_Per_Degree = 0.017453292519943295;
constexpr unsigned char Markup_Escape = 0xCE;

// U of combination index, −1 when there is none.
double Utilisation(const Joint_Rec* joint, int index) {
  if (joint->page_results == nullptr || index < 0 || index >= joint->load_set.count) return -1.0;
  return joint->page_results[index].utilisation;
}

// A combination's name as list text: typed or imported, it must not start markup (the escape
// byte becomes '?') nor break the line structure (control bytes become blanks); then trimmed.
std::string Name_Text(const Load_Case_Rec& c) {
  char name[sizeof c.name + 1];
  std::memcpy(name, c.name, sizeof c.name);
  name[sizeof c.name] = '\0';
  for (char* p = name; *p != '\0'; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte == Markup_Escape) *p = '?';
    else if (byte < 0x20 || byte == 0x7F) *p = ' ';
  }
  Trim_Blanks(name);
  return name;
}

bool Two_Beams(const Joint_Geometry_Rec& g) {
  return (g.kind == Joint_Kind_Beam_To_Column && g.side == Joint_Side_Both) || g.kind == Joint_Kind_T_Joint;
}

bool Two_Sided_Column_Joint(const Joint_Geometry_Rec& g) {
  return g.kind == Joint_Kind_Beam_To_Column && g.side == Joint_Side_Both;
}

// The symbol of value q (0 N, 1 M, 2 V) of a member (0 b, 1 b2, 2 c1, 3 c2) in a mode.
std::string Symbol(int mode, int member, int q, const char* suffix) {
  std::string s(1, "NMV"[q]);
  s += "╬\\"_cp;
  if (mode == Load_Mode_Node) s += "j,";
  static const char* const names[] = {"b", "b2", "c1", "c2"};
  if (mode == Load_Mode_Plane_EC3 && member <= 1)
    s += member == 0 ? std::string("d") + suffix : std::string("d2");
  else
    s += member == 0 ? std::string("b") + suffix : std::string(names[member]);
  if (mode != Load_Mode_Plane_EC3) s += ",Ed";
  s += "╬r"_cp;
  return s;
}

// A column header: ten characters as printed, the markup bytes not counted.
std::string Header(int mode, int member, int q, const char* suffix) {
  const std::string symbol = Symbol(mode, member, q, suffix);
  const int lead = mode == Load_Mode_Node ? 2 : mode == Load_Mode_Plane_EC3 ? 6 : 4;
  const int shown = static_cast<int>(symbol.size()) - 4;  // "╬\\" and "╬r" are two bytes each
  const int trail = 10 - lead - shown;
  return std::string(lead, ' ') + symbol + std::string(trail > 0 ? trail : 0, ' ');
}

// The line form's text: written to the list, or, without a list, only gathered line by line
// (to be measured against the sketch beside it).
class Line_Form_Out {
 public:
  explicit Line_Form_Out(FILE* list) : list_(list) {}
  // Paragraph text.
  void Text(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    char text[1000];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // As the list's own writer: a text of 1000 characters or more is not written.
    if (n < 0 || n >= static_cast<int>(sizeof text)) return;
    if (list_) Print_List_Text(list_, "%s", text);
    else Gather(text);
  }
  // Straight to the list file (a combination's name), the paragraph going on after it.
  void Direct(const std::string& text) {
    if (list_) Print_To_Stream(list_, "%s", text.c_str());
    else Gather(text);
  }
  void Line_Start(int state) {
    if (list_) OLI_Set_Line_Start_State(list_, state);
  }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  void Gather(const std::string& text) {
    if (lines_.empty()) lines_.emplace_back();
    for (char c : text) {
      if (c == '\n') lines_.emplace_back();
      else lines_.back() += c;
    }
  }
  FILE* list_;
  std::vector<std::string> lines_;
};

void Print_Value(Line_Form_Out& out, int mode, int member, int q, const char* suffix, double stored) {
  const double shown = q == 1 ? stored * 1e-6 : stored * 0.001;
  const char* unit = q == 1 ? " = %.2lf kNm  " : mode == Load_Mode_Plane_EC3 && member == 1 ? " = %.2lf kN   " : " = %.2lf kN  ";
  const std::string format = Symbol(mode, member, q, suffix) + unit;
  out.Text(format.c_str(), shown);
}

bool Member_Given(const double* v) {
  return std::fabs(v[0]) > 0.001 || std::fabs(v[1]) > 0.001 || std::fabs(v[2]) > 0.001;
}

// Column forces below the node of a frame corner from the beam forces at the system axes'
// intersection (equilibrium of the node; side 0 right, 1 left).
void Calc_Frame_Corner_Column_Forces(const Joint_Rec& joint, const Load_Case_Rec& c, double out[3]) {
  const Joint_Geometry_Rec& g = joint.geometry;
  const int side = g.side == Joint_Side_Left ? 1 : 0;
  const Beam_Member_Rec& beam = g.sides[side].beam;
  const double alpha = (joint.load_set.unhaunched_axis == 1 ? beam.theta_b : beam.mean_slope) * Radians_Per_Degree;
  const double dn = c.b[0] - c.b2[0], dm = c.b[1] - c.b2[1], dv = c.b[2] - c.b2[2];
  const double sn = std::sin(alpha), cs = std::cos(alpha);
  if (side == 0) {
    out[0] = sn * dn - cs * dv;
    out[1] = dm;
    out[2] = cs * dn + sn * dv;
  } else {
    out[0] = sn * dn + cs * dv;
    out[1] = -dm;
    out[2] = -cs * dn + sn * dv;
  }
}

struct Sketch {
  const char* name;
  double width;
  double margin;
};

Sketch Choose_Sketch(const Joint_Geometry_Rec& g, int mode) {
  const bool wide = g.kind == Joint_Kind_T_Joint || (g.kind == Joint_Kind_Frame_Corner && g.sub_kind != 3) ||
                    Two_Sided_Column_Joint(g);
  Sketch s{"", wide ? 4.0 : 3.0, wide ? 13.0 : 14.0};
  if (mode == Load_Mode_None) return s;
  const bool statics = mode == Load_Mode_Node || mode == Load_Mode_Face_Statics;
  static const char* const names[][2] = {
      {"kos_lasten1_0", "kos_lasten1_1"},   {"kos_lasten1a_0", "kos_lasten1a_1"}, {"kos_lasten1b_0", "kos_lasten1b_1"},
      {"kos_lasten_0", "kos_lasten_1"},     {"kos_lasten2_0", "kos_lasten2_1"},   {"kos_lasten2a_0", "kos_lasten2a_1"},
      {"kos_lasten3_0", "kos_lasten3_1"},   {"kos_lasten3a_0", "kos_lasten3a_1"}};
  int row = -1;
  switch (g.kind) {
    case Joint_Kind_Beam_To_Column: row = g.side == Joint_Side_Right ? 0 : g.side == Joint_Side_Left ? 1 : 2; break;
    case Joint_Kind_Beam_Splice: row = 3; break;
    case Joint_Kind_T_Joint: row = 4; break;
    case Joint_Kind_Frame_Corner:
      if (g.side == Joint_Side_Both) break;
      row = (g.sub_kind == 3 ? 6 : 4) + (g.side == Joint_Side_Left ? 1 : 0);
      break;
    default: break;
  }
  if (row >= 0) s.name = names[row][statics ? 1 : 0];
  return s;
}

bool Any_Haunch_Axis(const Joint_Rec& joint) {
  return Haunch_Axis_Angle(joint, 0) != 0.0 || Haunch_Axis_Angle(joint, 1) != 0.0;
}

// The beam's forces on the haunch's axis, turned onto the beam's own axis, on a line of their
// own under the member's line.
void Print_Turned_Member(Line_Form_Out& out, const Joint_Rec& joint, int member, const char* suffix,
                         const double* v) {
  const double angle = Haunch_Axis_Angle(joint, member);
  if (angle == 0.0 || std::fabs(v[0]) + std::fabs(v[2]) <= 0.002) return;
  double N = 0.0, V = 0.0;
  Turn_Onto_Beam_Axis(v, angle, &N, &V);
  const int mode = joint.load_set.mode;
  const std::string format = " ╬t"_cp + Symbol(mode, member, 0, suffix) + " = %.2lf kN  " + Symbol(mode, member, 2, suffix) +
                             " = %.2lf kN  "
                             "(auf die ungevoutete Trägerachse gedreht, ║ = %.2lf°)\n"_cp;
  out.Text(format.c_str(), N * 0.001, V * 0.001, angle);
}

void Print_Heading(Line_Form_Out& out, const Joint_Rec& joint) {
  const Load_Set_Rec& set = joint.load_set;
  switch (set.mode) {
    case Load_Mode_Face_EC3:
    case Load_Mode_Face_Statics:
      out.Text("%s╬HSchnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n"_cp, Line_Prefix);
      break;
    case Load_Mode_Node:
      out.Text("%s╬HSchnittgrößen im Schnittpunkt der Systemachsen"_cp, Line_Prefix);
      if (set.unhaunched_axis == 1) out.Text("%s", " bezogen auf die ungevoutete Trägerachse"_cp);
      else if (Any_Haunch_Axis(joint)) out.Text("%s", " (Träger: bezogen auf die Voutenachse)"_cp);
      out.Text("\n");
      break;
    case Load_Mode_Plane_EC3:
      out.Text("%s╬HSchnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene\n"_cp,
                      Line_Prefix);
      break;
    default: break;
  }
}

void Print_Line_Form(const Joint_Rec& joint, Line_Form_Out& out, int results_level) {
  const Load_Set_Rec& set = joint.load_set;
  const Joint_Geometry_Rec& g = joint.geometry;
  if (set.mode == Load_Mode_None) return;
  const Load_Case_Rec* cases = Get_Load_Mode_Cases(&set, set.mode);
  if (cases == nullptr) return;
  const char* suffix = Two_Beams(g) ? "1" : "";
  const bool computed_column = set.mode == Load_Mode_Node && g.kind == Joint_Kind_Frame_Corner && g.sub_kind != 3;
  for (int i = 0; i < set.count; ++i) {
    const Load_Case_Rec& c = cases[i];
    out.Text("%sLk %d", Line_Prefix, i + 1);
    const std::string name = Name_Text(c);
    if (results_level != 3 && !name.empty()) {
      out.Direct(std::string(": ╬t"_cp) + Get_Grey_Text(name.c_str()) + "\n");
      out.Direct(Line_Prefix);
      // The paragraph writer goes on from where the direct writes left the line.
      out.Line_Start(Line_Prefix[0] == '\0' ? 1 : 0);
    } else {
      out.Text(":");
    }
    if (!Is_Load_Case_Nonzero(&set, i)) {
      out.Text("\n");
      continue;
    }
    for (int member = 0; member < 4; ++member) {
      const double* v = Load_Case_Member(&c, member);
      if (member == 2 && computed_column && !Member_Given(v)) {
        double f[3];
        Calc_Frame_Corner_Column_Forces(joint, c, f);
        if (!(std::fabs(f[0]) > 0.001 || std::fabs(f[1]) > 0.001 || std::fabs(f[2]) > 0.001)) continue;
        out.Text(" ╬t"_cp);
        for (int q = 0; q < 3; ++q)
          if (std::fabs(f[q]) > 0.001) Print_Value(out, set.mode, 2, q, suffix, f[q]);
        out.Text("(berechnet)\n");
        continue;
      }
      if (!Member_Given(v)) continue;
      out.Text(" ╬t"_cp);
      for (int q = 0; q < 3; ++q)
        if (std::fabs(v[q]) > 0.001) Print_Value(out, set.mode, member, q, suffix, v[q]);
      const bool turned = member < 2 && Haunch_Axis_Angle(joint, member) != 0.0;
      switch (member) {
        case 0: {
          const bool right_tag = set.mode == Load_Mode_Plane_EC3 ? Two_Sided_Column_Joint(g) : Two_Beams(g);
          if (right_tag) {
            out.Text("(rechts)");
          } else if (set.mode == Load_Mode_Node) {
            const double u = Utilisation(&joint, i);
            if (joint.page_results != nullptr && u > 0.001) out.Text("U = %.3lf", u);
          }
          out.Text("\n");
          break;
        }
        case 1: out.Text("%s\n", Two_Beams(g) ? "(links)" : "(Kragarm)"); break;
        case 2: out.Text("(unten)\n"); break;
        default: out.Text("(oben)\n"); break;
      }
      if (turned) Print_Turned_Member(out, joint, member, suffix, v);
    }
  }
}

void Print_Table_Form(const Joint_Rec& joint, FILE* list) {
  const Load_Set_Rec& set = joint.load_set;
  const Joint_Geometry_Rec& g = joint.geometry;
  const Load_Case_Rec* cases = Get_Load_Mode_Cases(&set, set.mode);
  const char* suffix = Two_Beams(g) ? "1" : "";
  bool present[4][3] = {};
  if (cases != nullptr && set.mode != Load_Mode_None)
    for (int i = 0; i < set.count; ++i)
      for (int m = 0; m < 4; ++m)
        for (int q = 0; q < 3; ++q) {
          const double v = Load_Case_Member(&cases[i], m)[q] * (q == 1 ? 1e-6 : 0.001);
          if (std::fabs(v) > 0.001) present[m][q] = true;
        }
  bool with_u = false;
  if (joint.page_results != nullptr)
    for (int i = 0; i < set.count; ++i)
      if (Utilisation(&joint, i) > 0.001) with_u = true;
  int n[4] = {};
  for (int m = 0; m < 4; ++m)
    for (int q = 0; q < 3; ++q) n[m] += present[m][q] ? 1 : 0;
  const int columns = n[0] + n[1] + n[2] + n[3];

  End_List_Paragraph(list);
  OLI_setFlags(list, 640);
  OLI_setBookmark(list, 14, nullptr);
  Print_To_Stream(list, "#SHOWTABLE\n0 0 %d\n", n[0] > 0 ? 1 : 0);
  if (n[0] > 0) {
    std::string title = " ";
    const char* sep = "";
    for (int m = 0; m < 4; ++m)
      for (int q = 0; q < 3; ++q)
        if (present[m][q]) {
          title += sep + Symbol(set.mode, m, q, suffix);
          sep = ",";
        }
    title += ": Schnittgrößen nach der "_cp;
    const bool statics = set.mode == Load_Mode_Node || set.mode == Load_Mode_Face_Statics;
    title += statics ? "Vorzeichenregel der Statik" : "Vorzeichenregel des EC 3-1-8";
    Print_To_Stream(list, "%s\n", title.c_str());
  }
  Print_To_Stream(list, "1 1 -1 -1 6");
  if (columns + (with_u ? 1 : 0) >= 10 || set.count >= 21) Print_To_Stream(list, " 0 0 0 0 0 0 0 %d", 2);
  Print_To_Stream(list, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf\n", 10.0 * n[0] + 4.5, 10.0 * (n[0] + n[1]) + 4.5,
                  10.0 * (n[0] + n[1] + n[2]) + 4.5, 10.0 * columns + 4.5);
  std::string row = " Lk  ";
  for (int m = 0; m < 4; ++m)
    for (int q = 0; q < 3; ++q)
      if (present[m][q]) row += Header(set.mode, m, q, suffix);
  if (with_u) row += "     U    ";
  Print_To_Stream(list, "%s\n", row.c_str());
  row = " --  ";
  for (int m = 0; m < 4; ++m)
    for (int q = 0; q < 3; ++q)
      if (present[m][q]) row += q == 1 ? "     kNm  " : "     kN   ";
  if (with_u) row += "          ";
  Print_To_Stream(list, "%s\n", row.c_str());
  for (int i = 0; i < set.count; ++i) {
    Print_To_Stream(list, " %-4d", i + 1);
    for (int m = 0; m < 4; ++m)
      for (int q = 0; q < 3; ++q) {
        if (!present[m][q]) continue;
        const double v = Load_Case_Member(&cases[i], m)[q] * (q == 1 ? 1e-6 : 0.001);
        if (std::fabs(v) > 0.001)
          Print_To_Stream(list, "%9.2lf ", v);
        else
          Print_To_Stream(list, "     ---  ");
      }
    if (with_u) {
      const double u = Utilisation(&joint, i);
      if (u > 0.001)
        Print_To_Stream(list, "%9.3lf ", u);
      else
        Print_To_Stream(list, "     ---  ");
    }
    if (cases != nullptr) {
      const std::string name = Name_Text(cases[i]);
      if (!name.empty()) Print_To_Stream(list, "  %s", name.c_str());
    }
    Print_To_Stream(list, "\n");
  }
  Print_To_Stream(list, "#END_OF_TEXT\n");
  OLI_setYPositionCM(list, 1, -0.5);
  OLI_setFlags(list, 896);
  Print_List_Text(list, " \n");
  Add_List_Paragraph_Space(-0.3);
}

// Whether the heading and the line form's lines that stand beside the load sketch (2.5 cm
// high, from the margin on) end, their trailing blanks aside, at least 0.1 cm before it in the
// viewer's font. The table form keeps its columns to the left of it.
bool Fits_Beside_Sketch(const Joint_Rec& joint, int results_level, double margin) {
  if (joint.load_set.count > 4) return true;
  Line_Form_Out gathered(nullptr);
  Print_Heading(gathered, joint);
  Print_Line_Form(joint, gathered, results_level);
  const double line = 1.28 * Picture_Text_Style_Height(4);
  const auto& lines = gathered.Lines();
  for (std::size_t k = 0; k < lines.size() && double(k) * line < 2.5; ++k)
    if (List_Line_Width(std::string_view(lines[k]).substr(0, lines[k].find_last_not_of(' ') + 1), 4, 5.0) >
        margin - 0.1)
      return false;
  return true;
}

}  // namespace

double Haunch_Axis_Angle(const Joint_Rec& joint, int member) {
  const Load_Set_Rec& set = joint.load_set;
  const Joint_Geometry_Rec& g = joint.geometry;
  if (set.mode != Load_Mode_Node || set.unhaunched_axis == 1 || member < 0 || member > 1) return 0.0;
  int side = -1;
  if (g.kind == Joint_Kind_Beam_To_Column) {
    if (Is_Joint_Side_In_Use(&g, member)) side = member;
  } else if (g.kind == Joint_Kind_Frame_Corner || g.kind == Joint_Kind_T_Joint) {
    if (member == 0) side = g.side == Joint_Side_Left ? 1 : 0;
  }
  if (side < 0) return 0.0;
  const Beam_Member_Rec& b = g.sides[side].beam;
  // The haunch's axis halves the angle between the beam's flange and the haunch's flange.
  // A haunch angle below the slope makes no haunch: the verification ignores it.
  const bool haunched = b.theta_v - b.theta_b > 0.1 && !b.haunch_both_sides && b.L_v > 0.1;
  return haunched ? (b.theta_v - b.theta_b) / 2.0 : 0.0;
}

void Turn_Onto_Beam_Axis(const double* forces, double angle_degrees, double* N, double* V) {
  const double a = angle_degrees * Radians_Per_Degree;
  *N = std::cos(a) * forces[0] + std::sin(a) * forces[2];
  *V = -std::sin(a) * forces[0] + std::cos(a) * forces[2];
}

int Print_Load_Table(const Joint_Rec* joint, FILE* list, int results_level) {
  if (joint == nullptr || list == nullptr || joint->load_set.count < 1) return 0;
  const Load_Set_Rec& set = joint->load_set;
  const Joint_Geometry_Rec& g = joint->geometry;
  if (set.count == 1 && !Is_Load_Case_Nonzero(&set, 0)) return 0;
  if (joint->print_options.sketches && !(set.count >= 5 && Two_Sided_Column_Joint(g))) {
    const Sketch sketch = Choose_Sketch(g, set.mode);
    // The heading and the lines start at the sketch's height, at its left, where every line
    // beside it keeps clear of it; otherwise below it.
    const bool beside = Fits_Beside_Sketch(*joint, results_level, sketch.margin);
    End_List_Paragraph(list);
    if (beside) OLI_storeYPosition(list, 1);
    OLI_setMarginsCM(list, 1, static_cast<float>(sketch.margin), 0.0f);
    Print_Picture_Include(list, sketch.name, sketch.width, 2.5);
    if (beside) OLI_restoreYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
  }
  Line_Form_Out out(list);
  Print_Heading(out, *joint);
  if (set.count <= 4) {
    Set_List_Tab_Interval(2, 5.0);
    Print_Line_Form(*joint, out, results_level);
  } else {
    Print_Table_Form(*joint, list);
  }
  return 0;
}

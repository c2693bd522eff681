#include "joint/joint_data_check_state.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <string>

#include "elements/plate_record.h"
#include "elements/steel_grades.h"
#include "elements/weld_geometry.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "joint/bolt_rows_at_stiffeners.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/joint_derived_geometry.h"
#include "joint/joint_geometry.h"
#include "joint/joint_normalisation.h"
#include "joint/library_profile_check.h"
#include "joint/reported_bolt_distances.h"
#include "joint/splice_plate_checks.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/kwq_identity.h"
#include "platform/message_box.h"
#include "profiles/profile_geometry.h"
#include "profiles/profile_validation.h"

namespace joint_data_check_internal {

namespace {

// A bolt distance below its minimum that is only reported: the end page names it again.
void Report_Shortfall(const Data_Check_State* st, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Report_Shortfall(const Data_Check_State* st, const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (st->g->side == Joint_Side_Both)
    Add_Reported_Bolt_Distance("%s: %s", st->bolt_side == 0 ? "rechts" : "links", text);
  else
    Add_Reported_Bolt_Distance("%s", text);
}

// Lateral distances of the bolt axes to the beam flange edges and to the column flange and web
// (two bolts per row at the beam flange). Reported findings only; the column-flange one is an
// error unless the switch asks for reporting only. 1 when the side had a finding.
int Check_Lateral_Bolt_Distances(Data_Check_State* st, int side) {
  Joint_Geometry_Rec* g = st->g;
  const Joint_Side_Rec& s = g->sides[side];
  const double B = s.connection_kind == Connection_End_Plate ? s.end_plate.b : s.b_a;
  int finding = 0;
  if (s.bolts_per_row == 2) {
    double widths[3] = {s.beam.profile.b_fo, s.beam.profile.b_fu, s.beam.beam_haunched ? s.beam.b_f_v : 0.0};
    double delta = 0.0;
    bool any = false;
    for (double b : widths) {
      if (b <= 0.01) continue;
      const double d = (b + 2.0 * s.e_2 - B) / 2.0;
      if (std::fabs(d) > 0.001 && (!any || d < delta)) delta = d, any = true;
    }
    if (any && delta < -0.001) {
      if (st->list != nullptr) {
        Print_List_Text(st->list,
                        "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt úe╬\\2╬r = "
                        "%.1lf mm < 0.\n"_cp,
                        Line_Prefix, delta);
        Print_Warning_Line(st->list, "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp);
      }
      Method_Validity_Warning_Pending = 1;
      finding |= 3;  // bit 1: the distances to the welds are then left out
    }
  }
  // No column flange entered (an empty column profile): nothing to measure against.
  if (g->kind == Joint_Kind_Beam_Splice || g->column.b_fu <= 0.01) return finding;
  const double e2c = (g->column.b_fu + 2.0 * s.e_2 - B) / 2.0;
  if (e2c < 0.001) {
    finding |= 1;
    if (g->check_bolt_spacings == 2) {
      if (st->list != nullptr)
        Print_List_Text(st->list,
                        "%sSeitl. Schraubenabstände zum Stützenflansch nicht ausführbar (e'╬\\2╬r = %.1lf mm ¾ 0) %s\n"_cp,
                        Line_Prefix, e2c, Get_Failure_Mark());
      Report_Shortfall(st, "Seitl. Schraubenabstände zum Stützenflansch nicht ausführbar: e'╬\\2╬r = %.1lf mm ¾ 0"_cp, e2c);
    } else {
      if (st->list != nullptr)
        Print_List_Text(st->list,
                        "%sSeitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = %.1lf mm ¾ 0) %s\n"_cp,
                        Line_Prefix, e2c, Get_Failure_Mark());
      if (st->popups) PrintMessage("Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = %.1lf mm ¾ 0) !"_cp, e2c);
      st->error = 1;
      finding |= 4;  // bit 2: an error of the column flange
    }
  }
  double f_o = 0.0, f_u = 0.0, f_t = 0.0;
  Get_Profile_Fillet_Sizes(&g->column, &f_o, &f_u, &f_t);
  double r = std::max(f_o, f_u);
  if (g->n_web_plates > 0) r = std::max(r, g->web_plate.t);
  const double e_wc = ((B - 2.0 * s.e_2) - (s.bolts.d_p + g->column.t_w)) / 2.0 - r;
  if (e_wc < -0.001) {
    finding |= 1;
    Report_Shortfall(st, "Schraubenabstände zum Stützensteg: úe╬\\wc╬r = %.1lf mm ¾ 0"_cp, e_wc);
    if (st->list != nullptr)
      Print_List_Text(st->list, "%sSchraubenabstände zum Stützensteg überprüfen (úe╬\\wc╬r = %.1lf mm ¾ 0) %s\n"_cp,
                      Line_Prefix, e_wc, Get_Failure_Mark());
  }
  return finding;
}

// Clear distances from the washers to the fillet legs of the flange and web welds of an end
// plate, row by row from the plate's top edge; reported only. 1 when one is short.
int Check_Bolt_Weld_Clearances(Data_Check_State* st, int side) {
  const Joint_Side_Rec& s = st->g->sides[side];
  if (s.connection_kind != Connection_End_Plate) return 0;
  const Steel_Profile_Rec& p = s.beam.profile;
  const double r_w = s.bolts.d_p / 2.0, h_p = s.end_plate.l, root2 = std::sqrt(2.0);
  const bool top = s.welds[0].kind != 2, web = s.welds[1].kind != 2, bottom = s.welds[2].kind != 2;
  double fl_o = 0.0, fl_u = 0.0, w = 0.0;
  double y = s.e_o;
  for (int i = 0; i < std::min(s.n_bolt_rows, Max_Bolt_Rows); ++i) {
    if (i > 0) y += s.pitch[i - 1];
    const double y_b = h_p - y;
    if (top) {
      const double c = y >= s.h_po ? y - (s.h_po + p.t_fo + s.welds[0].a * root2 + r_w)
                                   : (s.h_po - s.welds[0].a * root2 - r_w) - y;
      fl_o = std::min(fl_o, c);
    }
    if (bottom) {
      const double c = y_b >= s.h_pu ? y_b - (s.h_pu + p.t_fu + s.welds[2].a * root2 + r_w)
                                     : y - (h_p - s.h_pu) - (s.welds[2].a * root2 + r_w);
      fl_u = std::min(fl_u, c);
    }
    if (web && s.h_po < y && y_b > s.h_pu) {
      double c = (s.end_plate.b - p.t_w) / 2.0 - s.e_2 - (r_w + s.welds[1].a * root2);
      if (s.bolts_per_row == 4) c -= s.w_2;
      w = std::min(w, c);
    }
  }
  if (fl_o >= -0.001 && fl_u >= -0.001 && w >= -0.001) return 0;
  if (st->popups) PrintMessage("%s", "Schraubenabstände zu den Schweißnähten überprüfen !"_cp);
  std::string values;
  const char* sep = "";
  char part[96];
  const struct {
    double value;
    const char* format;
  } parts[] = {{fl_o, "%súe╬\\fl,o╬r = %.1lf mm ¾ 0"_cp}, {fl_u, "%súe╬\\fl,u╬r = %.1lf mm ¾ 0"_cp},
               {w, "%súe╬\\w╬r = %.1lf mm ¾ 0"_cp}};
  for (const auto& x : parts) {
    if (x.value >= -0.001) continue;
    std::snprintf(part, sizeof part, x.format, sep, x.value);
    values += part;
    sep = ", ";
  }
  Report_Shortfall(st, "Schraubenabstände zu den Schweißnähten: %s"_cp, values.c_str());
  if (st->list != nullptr) {
    Print_List_Text(st->list, "%sSchraubenabstände zu den Schweißnähten überprüfen (%s) %s\n"_cp, Line_Prefix,
                    values.c_str(), Get_Failure_Mark());
    Add_List_Paragraph_Space(0.3);
  }
  return 1;
}

// The equivalent T-stub next to a flange: a row in the overhang and the next row inside the
// beam should lie about as far from the flange. Reported with the validity warning only.
int Check_T_Stub_Row_Distances(Data_Check_State* st, int side) {
  const Joint_Geometry_Rec* g = st->g;
  const Joint_Side_Rec& s = g->sides[side];
  if (s.connection_kind != Connection_End_Plate) return 0;
  const int n = std::min(s.n_bolt_rows, Max_Bolt_Rows);
  const Steel_Profile_Rec& p = s.beam.profile;
  int finding = 0;
  auto report = [&](const char* which, double d, double m) {
    finding = 1;
    Method_Validity_Warning_Pending = 1;
    if (st->list == nullptr) return;
    Print_List_Text(st->list, "%sT-Stummel-Modell: Abstand der %s Schraubenreihe zum Flansch %.1lf mm %s %.1lf mm.\n"_cp,
                    Line_Prefix, which, d, d > m ? ">>" : "<<", m);
    if (g->corresponding_row_check)
      Print_List_Text(st->list, "%s ê  Berechnung als L-Stummel %s\n"_cp, Line_Prefix, Get_Warning_Mark());
    else
      Print_Warning_Line(st->list, "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp);
  };
  if (s.h_po > s.e_o + 0.01) {
    const double m = s.h_po - s.e_o;
    const double d = n >= 2 ? s.e_o + s.pitch[0] - (s.h_po + p.t_fo) : s.end_plate.l;
    if (std::fabs(d - m) > m) report("zweiten", d, m);
  }
  if (s.h_pu > s.e_u + 0.01) {
    const double m = s.h_pu - s.e_u;
    const double t_f = s.beam.beam_haunched ? s.beam.t_f_v : p.t_fu;
    const double d = n >= 2 ? s.e_u + s.pitch[n - 2] - (s.h_pu + t_f) : s.end_plate.l;
    if (std::fabs(d - m) > m) report("vorletzten", d, m);
  }
  return finding;
}

// The edge and hole distances of EN 1993-1-8 Table 3.3 on one pair of plies, and their summary.
struct Spacing_Run {
  Data_Check_State* st;
  const Fastener_Rec* bolts;
  double t_min;
  int weathering;
  int found = 0;
  const char* ply = "";  // the heading of the plies checked, which names a distance only reported

  bool Report_Only() const { return st->g->check_bolt_spacings == 2; }
  void Heading(const char* plies) {
    ply = plies;
    if (!Report_Only() && st->list != nullptr) Print_List_Text(st->list, "%s╬_%s\n"_cp, Line_Prefix, plies);
  }
  int Call(const char* label, double e, double p, int direction, double t = -1.0) {
    const int result = Check_Bolt_Spacing(bolts, t < 0.0 ? t_min : t, e, p, direction, weathering, label, st->list, 0,
                                          Report_Only() ? 0 : 1, st->detail >= 1 ? 1 : 0);
    found |= result;
    if (Report_Only() && (result & 1)) Report(label, e, p, direction);
    return result;
  }
  // The distances of one call below their minimum (as the spacing rule takes them: the edge
  // distance's and the spacing's of the direction), each named with its plies.
  void Report(const char* label, double e, double p, int direction) const {
    const double d_0 = Get_Fastener_Hole_Diameter(bolts);
    const int index = direction >= 1 ? 1 : 2;
    const double e_min = Calc_Min_End_Distance(bolts);
    const double p_min = direction >= 1 ? Calc_Min_Spacing_P1(bolts) : Calc_Min_Spacing_P2(bolts);
    if (!(d_0 > 0.0)) return;
    if (std::fabs(e) > 0.01 && e < e_min - 0.001)
      Report_Shortfall(st, "%s, %s e╬\\%d╬r = %.1lf mm < %.1lf%sd╬\\0╬r = %.1lf mm"_cp, ply, label, index, e,
                       e_min / d_0, Mult_Dot_Markup, e_min);
    if (std::fabs(p) > 0.01 && p < p_min - 0.001)
      Report_Shortfall(st, "%s, %s p╬\\%d╬r = %.1lf mm < %.1lf%sd╬\\0╬r = %.1lf mm"_cp, ply, label, index, p,
                       p_min / d_0, Mult_Dot_Markup, p_min);
  }
  // 1 when the summary counts as a finding.
  int Summary(const char* line, const char* box) {
    FILE* list = st->list;
    if (Report_Only()) {
      if (!(found & 1)) return 0;
      if (list != nullptr)
        Print_List_Text(list, "%s%sNach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von Schrauben "
                              "einzuhalten !!%s\n"_cp,
                        Line_Prefix, Get_Red_Colour_Tag(), Get_Colour_Reset_Tag());
      return 1;
    }
    if ((found & 2) && list != nullptr) {
      Print_List_Text(list, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "_cp, Line_Prefix);
      Print_List_Text(list, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    }
    if (found & 1) {
      if (list != nullptr) {
        Print_List_Text(list, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n"_cp, Line_Prefix,
                        Get_Failure_Mark());
        Print_List_Text(list, line, Line_Prefix, Get_Failure_Mark());
      }
      if (st->popups) PrintMessage("%s", box);
      st->error = 1;
    }
    return found ? 1 : 0;
  }
};

bool Weathering(const Material_Rec& a, const Material_Rec& b) {
  return Is_Weathering_Steel_Grade(a.grade) || Is_Weathering_Steel_Grade(b.grade);
}

// End plate: the spacing of the rows on the plate and from the column edge.
int Check_End_Plate_Spacing(Data_Check_State* st, int side, bool column_flange_error) {
  const Joint_Geometry_Rec* g = st->g;
  const Joint_Side_Rec& s = g->sides[side];
  const bool splice = g->kind == Joint_Kind_Beam_Splice;
  const Plate_Rec& p = s.end_plate;
  const double t_fc = splice ? p.t : g->column.t_fu, b_fc = g->column.b_fu;
  Spacing_Run run{st, &s.bolts, std::min(p.t, t_fc), Weathering(p.material, splice ? p.material : g->column.material)};
  if (column_flange_error && !run.Report_Only() && st->list != nullptr) Add_List_Paragraph_Space(0.3);
  run.Heading("Schraubenabstände am Stirnblech"_cp);
  const bool four = s.bolts_per_row == 4;
  const double w_2 = four ? s.w_2 : 0.0;
  run.Call("horizontal:", s.e_2, w_2, 0);
  run.Call("horizontal:", 0.0, p.b - 2.0 * (s.e_2 + w_2), 0);
  run.Call("oben-unten:", s.e_o, 0.0, 1);
  run.Call("oben-unten:", s.e_1_prime, 0.0, 1);
  for (int i = 0; i + 1 < std::min(s.n_bolt_rows, Max_Bolt_Rows); ++i) run.Call("oben-unten:", 0.0, s.pitch[i], 1);
  run.Call("oben-unten:", s.e_u, 0.0, 1);
  const double e_c = (2.0 * s.e_2 - p.b + b_fc) / 2.0;
  if (!splice && e_c > 0.001) {
    run.Heading("Schraubenabstand vom Stützenrand"_cp);
    run.Call("horizontal:", e_c, 0.0, 0);
  }
  return run.Summary("%sSchraubenabstände am Stirnblech überprüfen %s\n"_cp, "Schraubenabstände am Stirnblech überprüfen !"_cp);
}

// End plate: the flanges and stiffeners that cross the plate keep clear of each other, and no
// bolt row lies at one of them.
int Check_Plates_Across_End_Plate(Data_Check_State* st, int side) {
  const Joint_Geometry_Rec* g = st->g;
  const Joint_Side_Rec& s = g->sides[side];
  const int n = std::min(s.n_bolt_rows, Max_Bolt_Rows);
  if (n < 1) return 0;
  const bool below_top = s.e_o > s.h_po + 0.001 || (n >= 2 && s.e_o + s.pitch[0] > s.h_po + 0.001);
  const bool in_bottom = s.e_u <= s.h_pu + 0.001 && (n < 2 || s.e_u + s.pitch[n - 2] <= s.h_pu + 0.001);
  if (!below_top || in_bottom) return 0;
  const Beam_Member_Rec& b = s.beam;
  const Steel_Profile_Rec& pr = b.profile;
  const double a_b = b.beam_inclined ? b.theta_b : 0.0;
  double gamma = 90.0;
  if (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 3) {
    const double kk = b.beam_inclined ? std::cos(b.theta_b * Degree) : 1.0;
    const double ss = b.beam_inclined ? std::tan(b.theta_b * Degree) : 0.0;
    const double phi = std::atan2(g->column.h / (std::fabs(kk) < 1e-6 ? 1e-6 : kk) - ss * pr.h, pr.h);
    gamma = 90.0 - (a_b + phi / Degree);
  }
  const double angle = (90.0 - (gamma + a_b)) * Degree;
  double k = std::fabs(angle) <= 0.001 ? 1.0 : std::cos(angle);
  if (std::fabs(k) < 1e-6) k = 1e-6;  // a plate parallel to the end plate: kept finite
  const double h_v = Calc_Haunch_Height(b.L_v, b.theta_b, b.theta_v);
  const double h_b = pr.h, t_fo = pr.t_fo, t_fu = pr.t_fu, t_fv = b.t_f_v;
  double t[4] = {}, d[4] = {};
  int m = 0;
  if (!b.beam_haunched) {
    t[0] = t_fo / k, t[1] = t_fu / k, d[0] = (h_b - (t_fo + t_fu) / 2.0) / k, m = 2;
  } else if (!b.haunch_both_sides && !pr.rolled) {
    t[0] = t_fo / k, t[1] = t_fv, d[0] = (h_b - (t_fo + t_fu) / 2.0) / k + t_fu / 2.0 + h_v - t_fv / 2.0, m = 2;
  } else if (!b.haunch_both_sides) {
    t[0] = t_fo / k, t[1] = t_fu, t[2] = t_fv, m = 3;
    d[0] = (h_b - (t_fo + t_fu) / 2.0) / k, d[1] = (t_fu - t_fv) / 2.0 + h_v;
  } else if (!pr.rolled) {
    t[0] = t[1] = t_fv, d[0] = h_b - t_fv + 2.0 * h_v, m = 2;
  } else {
    t[0] = t_fv, t[1] = t_fo / k, t[2] = t_fu, t[3] = t_fv, m = 4;
    d[0] = (t_fo - t_fv) / 2.0 + h_v, d[1] = h_b - (t_fo + t_fu) / 2.0, d[2] = (t_fu - t_fv) / 2.0 + h_v;
  }
  for (double& x : d)
    if (x < 0.001) x = 0.0;
  int result = 0;
  for (int i = 0; i + 1 < m; ++i) {
    if (d[i] >= t[i] + 0.001) continue;
    if (st->list != nullptr)
      Print_List_Text(st->list, "%sAbstand zwischen den Steifen (Flansche) p╬\\st,%d-%d╬r = %.1lf mm ¾ t╬\\st╬r = %.1lf mm\n"_cp,
                      Line_Prefix, i + 1, i + 2, d[i], t[i]);
    if (st->popups) PrintMessage("Abstand zwischen den Steifen (Flansche) pst,%d-%d = %.1lf mm ¾ %.1lf mm"_cp, i + 1, i + 2, d[i], t[i]);
    result = 1;
  }
  int rows = n;
  const double x_1 = t_fo / (2.0 * k) + s.h_po - s.e_o;
  const double work[4] = {};
  if (Check_Bolt_Rows_At_Stiffener(&rows, s.pitch, x_1, m, d, x_1, t, work, s.bolts.d_p, st->list, st->popups))
    result = 1;
  if (result) st->error = 1;
  return result;
}

// Frame corner: the bolts of the tension plate ("Zuglasche") at the beam flange.
int Check_Tension_Plate_Spacing(Data_Check_State* st, int side) {
  const Joint_Geometry_Rec* g = st->g;
  const Joint_Side_Rec& s = g->sides[side];
  const double t_z = g->t_k;
  Spacing_Run run{st, &g->tension_plate_bolts, std::min(t_z, s.beam.profile.t_fo),
                  Weathering(g->column.material, s.beam.profile.material)};
  run.Heading("Schraubenabstände an der Zuglasche"_cp);
  run.Call("seitlich:", g->e_z2, 0.0, 0);
  run.Call("seitlich:", 0.0, g->b_z - 2.0 * g->e_z2, 0, t_z);
  run.Call("längs:"_cp, g->e_z1, 0.0, 1);
  for (int i = 0; i + 1 < std::min(g->tension_plate_rows, Max_Bolt_Rows); ++i) run.Call("längs:"_cp, 0.0, g->p_z[i], 1);
  return run.Summary("%sSchraubenabstände am Stirnblech überprüfen %s\n"_cp, "Schraubenabstände am Stirnblech überprüfen !"_cp);
}

// Flange cleats: room for nut and washer at the flange edges and the cleat, then the spacing
// on both legs.
int Check_Cleat_Spacing(Data_Check_State* st, int side) {
  const Joint_Geometry_Rec* g = st->g;
  const Joint_Side_Rec& s = g->sides[side];
  const Fastener_Rec& f = s.bolts;
  const Steel_Profile_Rec& a = s.flange_cleat;
  const Steel_Profile_Rec& beam = s.beam.profile;
  const bool report_only = g->check_bolt_spacings == 2;
  const double r_n = std::max((f.s + f.e) / 2.0, f.d_p) / 2.0;
  int finding = 0;
  auto room = [&](bool short_of_room, const char* part, const char* not_feasible, const char* check, const char* box) {
    if (!short_of_room) return;
    finding = 1;
    if (st->list != nullptr) Print_List_Text(st->list, report_only ? not_feasible : check, Line_Prefix, Get_Failure_Mark());
    if (report_only) {
      Report_Shortfall(st, "%s: Abstände nicht ausführbar"_cp, part);
      return;
    }
    if (st->popups) PrintMessage("%s", box);
    st->error = 1;
  };
  room(r_n > (2.0 * s.e_2 - s.b_a + g->column.b_fu) / 2.0, "Stützenflansch"_cp,
       "%sStützenflansch: Abstände nicht ausführbar %s\n"_cp, "%sStützenflansch: Abstände überprüfen %s\n"_cp,
       "Stützenflansch: Abstände überprüfen !"_cp);
  room(r_n > (2.0 * s.e_2 - s.b_a + beam.b_fo) / 2.0, "Trägerflansch"_cp,
       "%sTrägerflansch: Abstände nicht ausführbar %s\n"_cp, "%sTrägerflansch: Abstände überprüfen %s\n"_cp,
       "Trägerflansch: Abstände überprüfen !"_cp);
  room(r_n > s.e_2 || r_n > s.e_o, "Flanschwinkel", "%sFlanschwinkel: Abstände nicht ausführbar %s\n"_cp,
       "%sFlanschwinkel: Abstände überprüfen %s\n"_cp, "Flanschwinkel: Abstände überprüfen !\n"_cp);
  if (s.n_t < 1) return finding;
  Spacing_Run run{st, &f, std::min(a.t_fo, beam.t_fo), Weathering(a.material, beam.material)};
  const double w_2 = s.bolts_per_row == 4 ? s.w_2 : 0.0;
  run.Heading("Schraubenabstände am Winkelschenkel 2 (Stütze)"_cp);
  run.Call("horizontal:", s.e_2, w_2, 0);
  run.Call("horizontal:", 0.0, s.b_a - 2.0 * (s.e_2 + w_2), 0);
  run.Call("oben-unten:", s.e_o, 0.0, 1);
  if (s.e_1_prime > 0.001) run.Call("oben-unten:", s.e_1_prime, 0.0, 1);
  run.Call("oben-unten:", 0.0, 2.0 * (a.b_fo - s.e_o) + beam.h, 1);
  run.Heading("Schraubenabstände am Winkelschenkel 1 (Trägerflansch)"_cp);
  run.Call("in Kraftrichtung:", s.e_t, 0.0, 1);
  // One row in the beam leg has no pitch to check.
  if (s.n_t >= 2) run.Call("in Kraftrichtung:", 0.0, s.p_t, 1);
  // The flanges the bolts pass through keep the minimum distances too, each to its own edges
  // (and the beam flange to the beam's end, towards which the tension cleat pulls the bolts).
  const Cleat_Ply_Distances column = Get_Cleat_Ply_Distances(&s, &beam, &g->column, Cleat_Column_Flange);
  const Cleat_Ply_Distances flange = Get_Cleat_Ply_Distances(&s, &beam, &g->column, Cleat_Beam_Flange);
  run.Heading("Schraubenabstände am Stützenflansch"_cp);
  const int column_found = run.Call("horizontal:", column.e2, 0.0, 0, g->column.t_fu);
  run.Heading("Schraubenabstände am Trägerflansch"_cp);
  int flange_found = run.Call("horizontal:", flange.e2, 0.0, 0, beam.t_fo);
  flange_found |= run.Call("in Kraftrichtung:", flange.e1, 0.0, 1, beam.t_fo);
  // Report only: the distance lines are not shown, so a flange below the minimum is named.
  if (run.Report_Only() && st->list != nullptr) {
    const double e_min = 1.2 * Get_Fastener_Hole_Diameter(&f);
    if (column_found & 1)
      Print_List_Text(st->list, "%sStützenflansch: e╬\\2╬r = %.1lf mm < 1.2%sd╬\\0╬r = %.1lf mm %s\n"_cp, Line_Prefix,
                      column.e2, Mult_Dot_Markup, e_min, Get_Warning_Mark());
    if (flange_found & 1)
      Print_List_Text(st->list,
                      "%sTrägerflansch: e╬\\2╬r = %.1lf mm (zum Flanschrand), e╬\\1╬r = %.1lf mm (zum Trägerende), "
                      "min. 1.2%sd╬\\0╬r = %.1lf mm %s\n"_cp,
                      Line_Prefix, flange.e2, flange.e1, Mult_Dot_Markup, e_min, Get_Warning_Mark());
  }
  finding |= run.Summary("%sSchraubenabstände an den Winkelschenkeln überprüfen %s\n"_cp,
                         "Schraubenabstände an den Winkelschenkeln überprüfen !"_cp);
  return finding;
}

}  // namespace

// The bolts of the splice-plate sets; the lower flange set only when it differs from the
// upper one.
int Check_Splice_Plate_Bolt_Block(Data_Check_State* st) {
  Joint_Geometry_Rec* g = st->g;
  Splice_Plate_Set_Rec* sets = g->splice_sets;
  const Steel_Profile_Rec* left = &g->sides[0].beam.profile;
  const Steel_Profile_Rec* right = &g->sides[1].beam.profile;
  const bool equal_flanges = Compare_Splice_Plate_Sets(&sets[Splice_Set_Top_Flange], &sets[Splice_Set_Bottom_Flange]);
  int result = 0;
  for (int i = 0; i < 3; ++i) {
    if (i == Splice_Set_Bottom_Flange && equal_flanges) continue;
    if (Check_Splice_Bolt_Distances(&sets[i], left, right, i, st->list, st->popups, st->detail)) result = 1;
  }
  return result;
}

// The bolt block of one side, in order: lateral distances, the T-stub next to the flanges and
// the clear distances to the welds, then the spacing on the end plate with the plates across
// it, the tension plate, or the cleat.
void Check_Side_Bolt_Distances(Data_Check_State* st, int side) {
  st->bolt_side = side;
  const Joint_Geometry_Rec* g = st->g;
  const int kind = g->sides[side].connection_kind;
  const int lateral = Check_Lateral_Bolt_Distances(st, side);
  int finding = lateral & 1;
  finding |= Check_T_Stub_Row_Distances(st, side);
  // A bolt axis beyond the beam flange edge makes the weld distances meaningless.
  if (!(lateral & 2)) finding |= Check_Bolt_Weld_Clearances(st, side);
  if (kind == Connection_End_Plate) {
    finding |= Check_End_Plate_Spacing(st, side, (lateral & 4) != 0);
    finding |= Check_Plates_Across_End_Plate(st, side);
    if (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 1 && g->tension_plate)
      finding |= Check_Tension_Plate_Spacing(st, side);
  } else if (kind == Connection_Flange_Cleats) {
    finding |= Check_Cleat_Spacing(st, side);
  }
  if (!finding && st->headings && g->side == Joint_Side_Both)
    Print_List_Text(st->list, "%s%s\n", Line_Prefix, Get_Ok_Mark());
}

}  // namespace joint_data_check_internal

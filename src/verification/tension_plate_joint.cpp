#include "verification/tension_plate_joint.h"

#include <algorithm>
#include <cmath>

#include "components/bolts_shear_component.h"
#include "components/component_table.h"
#include "components/plate_bearing_component.h"
#include "components/plate_component.h"
#include "elements/fastener_record.h"
#include "elements/plate_record.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "components/component_sketches.h"
#include "verification/local_check_ratio.h"

namespace {

const char* Mark(double u) { return Get_Utilisation_Mark(u); }

struct Context {
  const Joint_Rec* joint;
  FILE* list;
  int level;
  bool steps;    // "Zwischenergebnisse": component derivations
  int info;      // "zusätzliche Informationen"
  bool sketches;  // "Erläuterungsskizzen": each component's sketch before its derivation
  bool failed = false;
  double u = 0.0;
  FILE* Check_List() const { return steps ? list : nullptr; }
  FILE* Compute_List() const { return steps && level >= 1 ? list : nullptr; }
  int Detail() const { return level > 1 ? 1 : 0; }
  // The component's sketch in the running text, framed as the component method frames it.
  void Sketch(int n, const void* rec) const {
    if (sketches && steps && list != nullptr && level >= 1)
      Draw_Component_Sketch(Get_Basic_Component_Operations(n), rec, Dispatcher_Sketch_Frame(n, 0), list);
  }
  void Take(double v) {
    if (v < -0.001) failed = true;
    else u = std::max(u, v);
  }
};

void Heading(const Context& c, const char* text) {
  if (c.list == nullptr) return;
  End_List_Paragraph(c.list);
  if (c.level >= 2) Add_List_Paragraph_Space(0.3);
  Print_List_Heading(c.list, List_Heading_Level, "%s", text);
  if (c.level >= 2) Add_List_Paragraph_Space(0.3);
}

void Sub_Heading(const Context& c, const char* gk, const char* text) {
  if (c.list == nullptr || c.level < 1) return;
  End_List_Paragraph(c.list);
  Print_List_Heading(c.list, List_Heading_Level, "%s%s", c.steps ? gk : "", text);
}

// "F_Ed<label> = E kN  ≤  <R text> = R kN  →  U = u  ≤  1  ok".
void Result_Line(const Context& c, const char* label, double E, const char* R_text, double R, double u) {
  if (c.list == nullptr) return;
  if (u < -0.001) {
    Print_Failure_Line(c.list, "╬HTragfähigkeit = 0  ê  kein Nachweis möglich"_cp);
    return;
  }
  Print_List_Text(c.list, "%sF╬\\Ed╬r%s = %.2lf kN  %s  %s = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp, Line_Prefix, label,
                  E * 1e-3, Get_Check_Relation(E, R), R_text, R * 1e-3, u, Get_Utilisation_Relation(u), Mark(u));
}

double Sum(const double* p, int n) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += p[i];
  return s;
}

// Bolts in shear, 1 shear plane, n bolts; the long-joint length L_j.
Gk11_Rec Bolts(const Joint_Rec& j, const Fastener_Rec& f, int options, int n, double L_j) {
  Gk11_Rec r;
  Gk11_Init(&r);
  r.genormt = 0;
  r.gamma_M2 = j.partial_factors.gamma_M2;
  r.gamma_M3 = j.partial_factors.gamma_M3;
  Copy_Fastener_Rec(&f, &r.fastener);
  r.shear_plane_options = options;
  r.m = 1;
  r.n_s = n;
  r.L_j = L_j;
  return r;
}

// Shear of the bolts: F_v,Ed = E/n against F_v,Rd.
void Shear_Check(Context& c, Gk11_Rec* r, double E, int n, const char* share) {
  Sub_Heading(c, "Gk 11: ", "Schrauben mit Abscherbeanspruchung");
  if (Gk11_Check(r, c.Check_List(), c.info, 0) != 0) {
    Print_Data_Check_Error_Line(c.list, "");
    c.failed = true;
    return;
  }
  c.Sketch(11, r);
  if (c.list != nullptr && c.level == 1 && c.steps) Print_List_Text(c.list, "%sAbschertragfähigkeit je Reihe "_cp, Line_Prefix);
  if (Gk11_Compute(r, c.Compute_List(), c.Detail()) != 0) c.failed = true;
  const double F = n > 0 ? std::fabs(E) / n : 0.0;
  const double u = Local_Check_Ratio(F, r->F_v_Rd);
  char label[40];
  std::snprintf(label, sizeof label, share, n);
  Result_Line(c, label, F, "F╬\\v,Rd╬r"_cp, r->F_v_Rd, u);
  c.Take(u);
}

// The ply of one bearing check: plate thickness, edge distance across, material.
struct Ply {
  double t, e2;
  const Material_Rec* material;
};

// Bearing row by row (e1, p1 per row), the smallest row against F_Ed = E/n.
void Bearing_Check(Context& c, const Fastener_Rec& f, const Ply& ply, double p2, int n, const double* e1,
                   const double* p1, double E, const char* share) {
  Sub_Heading(c, "Gk 12: ", "Blech mit Lochleibungsbeanspruchung");
  double min_F_b = 0.0;
  bool any = false;
  for (int i = 0; i < n; ++i) {
    Gk12_Rec r;
    Gk12_Init(&r);
    r.genormt = 0;
    r.gamma_M2 = c.joint->partial_factors.gamma_M2;
    Copy_Fastener_Rec(&f, &r.fastener);
    Copy_Material_Rec(ply.material, &r.plate.material);
    r.plate.t = ply.t;
    r.n_s1 = 1;
    r.n_s2 = 2;
    r.e1 = e1[i];
    r.p1 = p1[i];
    r.e2 = ply.e2;
    r.p2 = p2;
    r.single_lap_rule = 1;
    r.m = 1;
    if (Gk12_Check(&r, c.Check_List(), c.info, 0) != 0) {
      Print_Data_Check_Error_Line(c.list, "");
      c.failed = true;
      continue;
    }
    c.Sketch(12, &r);
    if (c.list != nullptr && c.level == 1 && c.steps)
      Print_List_Text(c.list, "%sLochleibungstragfähigkeit Reihe %d "_cp, Line_Prefix, i + 1);
    if (Gk12_Compute(&r, c.Compute_List(), c.Detail()) != 0) c.failed = true;
    if (!any || r.F_b_Rd < min_F_b) min_F_b = r.F_b_Rd;
    any = true;
  }
  if (c.list != nullptr && c.level >= 1 && c.steps)
    Print_List_Text(c.list, "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,Rd╬r = %.2lf kN\n"_cp, Line_Prefix,
                    min_F_b * 1e-3);
  const double F = n > 0 ? std::fabs(E) / n : 0.0;
  const double u = any ? Local_Check_Ratio(F, min_F_b) : -1.0;
  char label[40];
  std::snprintf(label, sizeof label, share, n);
  Result_Line(c, label, F, "min F╬\\b,Rd╬r"_cp, min_F_b, u);
  c.Take(u);
}

}  // namespace

void Copy_Tension_Plate_To_Welded_Plate(Joint_Geometry_Rec* g, int side) {
  if (g == nullptr) return;
  const Joint_Side_Rec& js = g->sides[side == 1 ? 1 : 0];
  g->head_plate.t = g->t_k;
  g->head_plate.b = g->b_z;
  g->head_plate.l = g->l_z;
  Copy_Material_Rec_For_Thickness(&js.beam.profile.material, &g->head_plate.material, g->t_k);
}

void Verify_Tension_Plate_Joint(const Joint_Rec* joint, int side, Load_Case_Result_Rec* result, FILE* list, int level) {
  if (joint == nullptr || result == nullptr) return;
  const int s = side == 1 ? 1 : 0;
  Joint_Side_Result_Rec* b = &result->side[s];
  const Joint_Geometry_Rec& g = joint->geometry;
  const Joint_Side_Rec& js = g.sides[s];
  Context c{joint, list, level, joint->print_options.intermediate_results != 0, joint->print_options.additional_info,
            joint->print_options.sketches != 0};
  b->u_z = 0.0;
  const double N_bt = b->flange_force_t, V_bw = b->web_shear;
  const Steel_Profile_Rec& beam = b->beam_member.profile;
  const Material_Rec& steel = beam.material;
  const double t_z = g.t_k, b_z = g.b_z, l_z = g.l_z, e_z1 = g.e_z1, e_z2 = g.e_z2;
  const int n = std::clamp(g.tension_plate_rows, 0, Max_Bolt_Rows);
  Fastener_Rec bolts;
  Copy_Fastener_Rec(&g.tension_plate_bolts, &bolts);
  Check_Fastener_Rec(&bolts, nullptr, 0);
  const int options = g.tension_plate_thread_in_shear_plane ? Gk11_Thread_In_Shear_Plane : 0;
  const double d0 = bolts.d + bolts.delta_d;
  const double* p = g.p_z;

  // The plate in tension, net section.
  Heading(c, "Zuglasche");
  ++List_Heading_Level;
  Sub_Heading(c, "Gk 9: ", "Blech mit Zug (Netto)");
  {
    Gk9_Rec r;
    Gk9_Init(&r);
    r.genormt = 0;
    r.gamma_M0 = joint->partial_factors.gamma_M0;
    r.gamma_M2 = joint->partial_factors.gamma_M2;
    r.t = t_z;
    r.b = b_z;
    r.l = l_z;
    Copy_Material_Rec(&steel, &r.material);
    r.with_tension = 1;
    r.b_net = b_z - 2.0 * d0;
    if (Gk9_Check(&r, c.Check_List(), c.info, 0) != 0 || r.b_net <= 0.1) {
      Print_Data_Check_Error_Line(list, "");
      c.failed = true;
    } else {
      c.Sketch(9, &r);
      if (list != nullptr && level >= 2 && c.steps)
        Print_List_Text(list, "%sNettoquerschnitt b╬\\net╬r = b - 2%sd╬\\0╬r = %.1lf mm, t╬\\net╬r = %.1lf mm  mit  d╬\\0╬r = d+úd = %.1lf mm\n"_cp,
                        Line_Prefix, Mult_Dot_Markup, r.b_net, t_z, d0);
      if (Gk9_Compute(&r, c.Compute_List(), c.Detail()) != 0) c.failed = true;
      const double u = Local_Check_Ratio(N_bt, r.N_t_Rd);
      if (list != nullptr) {
        const double stop = 9.0;
        Set_List_Tab_Stops(2, nullptr, &stop, 1);
        if (u < -0.001) {
          Print_Failure_Line(list, "╬HTragfähigkeit = 0  ê  kein Nachweis möglich"_cp);
        } else {
          if (level >= 1) Print_List_Text(list, "%sNachweis: ╬t"_cp, Line_Prefix);
          Print_List_Text(list, "F╬\\Ed╬r = N╬\\b,t╬r = %.2lf kN  %s  F╬\\t,Rd╬r = N╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
                          std::fabs(N_bt) * 1e-3, Get_Check_Relation(std::fabs(N_bt), r.N_t_Rd), r.N_t_Rd * 1e-3, u,
                          Get_Utilisation_Relation(u), Mark(u));
        }
        Reset_List_Tab_Stops();
      }
      c.Take(u);
    }
  }
  --List_Heading_Level;

  // The bolts in the beam flange.
  Heading(c, "Schrauben am Trägerflansch"_cp);
  ++List_Heading_Level;
  {
    Gk11_Rec r = Bolts(*joint, bolts, options, 2, Sum(p, std::max(0, n - 1)));
    Shear_Check(c, &r, N_bt, n, " = N╬\\b,t╬r/%d"_cp);
    // The thinner ply bears: the plate, or the beam flange with its edge distance.
    Ply ply{t_z, e_z2, &steel};
    if (steel.f_y * beam.t_fo <= steel.f_y * t_z) ply = Ply{beam.t_fo, e_z2 + (beam.b_fo - b_z) / 2.0, &steel};
    double e1[Max_Bolt_Rows] = {}, p1[Max_Bolt_Rows] = {};
    for (int i = 0; i < n; ++i) {
      if (i == 0) {
        e1[i] = e_z1;
        p1[i] = n > 1 ? p[0] : 0.0;
      } else if (i == n - 1) {
        e1[i] = std::max(0.0, l_z - e_z1 - Sum(p, n - 1));
        p1[i] = p[n - 2];
      } else {
        p1[i] = std::min(p[i - 1], p[i]);
      }
    }
    Bearing_Check(c, bolts, ply, b_z - 2.0 * e_z2, n, e1, p1, N_bt, " = N╬\\b,t╬r/%d"_cp);
  }
  --List_Heading_Level;

  // The end-plate bolts under the web shear.
  Heading(c, "Schrauben am Stirnblech");
  ++List_Heading_Level;
  {
    const int rows = std::clamp(js.n_bolt_rows, 0, Max_Bolt_Rows);
    Fastener_Rec side_bolts;
    Copy_Fastener_Rec(&js.bolts, &side_bolts);
    Check_Fastener_Rec(&side_bolts, nullptr, 0);
    // These bolts are the side's set, with the side's own thread switch.
    const int side_options = js.thread_in_shear_plane ? Gk11_Thread_In_Shear_Plane : 0;
    Gk11_Rec r = Bolts(*joint, side_bolts, side_options, js.bolts_per_row, Sum(js.pitch, std::max(0, rows - 1)));
    Shear_Check(c, &r, V_bw, rows, " = V╬\\b,w╬r/%d"_cp);
    const Plate_Rec& ep = js.end_plate;
    const Steel_Profile_Rec& col = g.column;
    const double b_p = ep.b > 0.1 ? ep.b : beam.b_fo;
    Ply ply{ep.t, js.e_2, &ep.material};
    if (col.material.f_y * col.t_fo <= ep.material.f_y * ep.t)
      ply = Ply{col.t_fo, js.e_2 + (col.b_fo - b_p) / 2.0, &col.material};
    double e1[Max_Bolt_Rows] = {}, p1[Max_Bolt_Rows] = {};
    for (int i = 0; i < rows; ++i) {
      if (i == 0) p1[i] = rows > 1 ? js.pitch[0] : 0.0;
      else if (i == rows - 1) p1[i] = js.pitch[rows - 2];
      else p1[i] = std::min(js.pitch[i - 1], js.pitch[i]);
    }
    Bearing_Check(c, side_bolts, ply, b_p - 2.0 * js.e_2, rows, e1, p1, V_bw, " = V╬\\b,w╬r/%d"_cp);
  }
  --List_Heading_Level;

  b->u_z = c.failed ? -1.0 : c.u;
  Merge_Utilisation(&result->utilisation, b->u_z);
  if (list != nullptr) {
    Heading(c, "Nachweisergebnis");
    if (level >= 1) Add_List_Paragraph_Space(0.3);
    if (b->u_z > -0.1) {
      Print_List_Text(list, "%sMaximale Ausnutzung: max U = %.3lf", Line_Prefix, b->u_z);
      Print_List_Text(list, "  %s  1  %s\n", Relation_Symbol_Le(b->u_z, 1.0), Mark(b->u_z));
    } else {
      Print_Calculation_Error_Line(list, "");
    }
    Add_List_Paragraph_Space(0.3);
  }
}

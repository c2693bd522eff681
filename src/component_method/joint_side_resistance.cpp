#include "component_method/joint_side_resistance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "component_method/basic_component_dispatcher.h"
#include "component_method/beta_web_stresses.h"
#include "component_method/bolt_row_tension.h"
#include "component_method/component_result_transfer.h"
#include "component_method/component_state.h"
#include "component_method/joint_lever_arm.h"
#include "components/backing_plate_reach.h"
#include "components/component_support.h"
#include "components/component_table.h"
#include "elements/weld_geometry.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "joint/refused_inputs.h"
#include "joint/reported_bolt_distances.h"
#include "joint/web_plate_rules.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/list_library.h"
#include "platform/message_box.h"

namespace {

// A bolt distance the data check only reported, as window text (without list markup).
std::string Reported_Cause(int index) {
  char cause[320];
  std::snprintf(cause, sizeof cause, "%s", Get_Reported_Bolt_Distance(index));
  Strip_List_Markup(cause, 1, 0);
  return cause;
}

// The short causes of the failed components' refusals, "; " between them.
std::string Joined(const std::vector<std::string>& causes) {
  std::string out;
  for (const std::string& c : causes) out += (out.empty() ? "" : "; ") + c;
  return out;
}

// The results page names a component that could not be computed with what it refused or,
// without a refusal, the first distance below its minimum that may be why.
void Note_Component_Failure(const std::string& text, const std::vector<std::string>& causes) {
  if (!causes.empty())
    Add_Refused_Input("Fehler bei Berechnung %s: %s", text.c_str(), Joined(causes).c_str());
  else if (Count_Reported_Bolt_Distances() > 0)
    Add_Refused_Input("Fehler bei Berechnung %s: %s", text.c_str(), Reported_Cause(0).c_str());
  else
    Add_Refused_Input("Fehler bei Berechnung %s", text.c_str());
}

using namespace Gk_Markup;

struct Side_View {
  Joint_Rec* joint;
  const Joint_Side_Rec* side_rec;
  Joint_Side_Result_Rec* block;
  bool h20;  // haunch on the compression side
  bool w19;  // the weld component applies
  bool bolted;
  bool splice;
};

Side_View View(Joint_Rec* joint, int side, Load_Case_Result_Rec* results) {
  Side_View v{joint, &joint->geometry.sides[side], &results->side[side], false, false, false, false};
  const Beam_Member_Rec& m = v.block->beam_member;
  v.h20 = m.beam_haunched && (!v.block->mirrored_forces || m.haunch_both_sides);
  v.w19 = (m.beam_haunched || m.beam_inclined) && joint->weld_method == 1 && !joint->neglect_deflection_forces;
  v.bolted = v.side_rec->connection_kind > 0;
  v.splice = joint->geometry.kind == Joint_Kind_Beam_Splice;
  return v;
}

bool Selected(const Joint_Rec* joint, int n) { return (joint->component_flags & Basic_Component_Bit(n)) != 0; }

// Component 4 of a welded side: the column flange in bending under a beam flange, for an
// unstiffened column, and for a beam-to-column joint's stiffened column too, whose stiffeners
// hold a flange only where they carry more than the column without them (the tension and
// compression zones take the flange's value there).
bool Welded_Column_Flange(const Side_View& v) {
  return !Column_Stiffeners_Count(&v.joint->geometry) || v.joint->geometry.kind == Joint_Kind_Beam_To_Column;
}

// Components of the connection: listed in the complete mode, selectable in the selected mode
// (with the conditions in brackets of their table).
std::vector<int> Listed(const Side_View& v) {
  const Joint_Rec* j = v.joint;
  std::vector<int> out;
  auto add = [&](int n, bool cond) {
    if (cond) out.push_back(n);
  };
  switch (v.side_rec->connection_kind) {
    case Connection_Welded:
      if (v.splice) {
        add(19, v.w19);
      } else {
        add(1, j->web_panel_check);
        add(2, true);
        add(3, true);
        add(4, Welded_Column_Flange(v));
        add(v.h20 ? 20 : 7, true);
        add(19, v.w19);
      }
      break;
    case Connection_End_Plate:
      if (!v.splice) {
        add(1, j->web_panel_check);
        add(2, true);
        add(3, true);
        add(4, true);
      }
      add(5, true);
      add(7, !v.h20);
      add(8, true);
      add(10, true);
      add(11, j->include_shear);
      add(12, j->include_shear);
      add(15, v.side_rec->n_separation_layers > 0);
      add(19, v.w19);
      add(20, v.h20);
      break;
    case Connection_Flange_Cleats:
      add(1, j->web_panel_check);
      for (int n : {2, 3, 4, 6}) add(n, true);
      add(7, !v.h20);  // the beam flange in compression at the other cleat
      add(10, true);
      add(11, j->include_shear);
      add(12, j->include_shear);
      break;
    default:
      break;
  }
  return out;
}

std::vector<int> Selectable(const Side_View& v) {
  std::vector<int> out;
  auto add = [&](int n, bool cond) {
    if (cond) out.push_back(n);
  };
  switch (v.side_rec->connection_kind) {
    case Connection_Welded:
      if (!v.splice) {
        for (int n : {1, 2, 3}) add(n, true);
        add(4, Welded_Column_Flange(v));
      }
      add(7, !v.h20);
      add(9, true);
      add(19, v.w19);
      add(20, v.h20);
      break;
    case Connection_End_Plate:
      if (!v.splice) {
        for (int n : {1, 2, 3}) add(n, true);
        add(4, Welded_Column_Flange(v));
      }
      add(5, true);
      add(7, !v.h20);
      for (int n : {8, 10, 11, 12, 15}) add(n, true);
      add(19, v.w19);
      add(20, v.h20);
      break;
    case Connection_Flange_Cleats:
      for (int n : {1, 2, 3, 4, 6}) add(n, true);
      add(7, !v.h20);
      for (int n : {10, 11, 12}) add(n, true);
      break;
    default:
      break;
  }
  return out;
}

// The connection filter of the choice: the components computed for the connection.
bool Computed_For_Connection(const Side_View& v, int n) {
  auto in = [n](std::initializer_list<int> set) {
    for (int m : set)
      if (m == n) return true;
    return false;
  };
  switch (v.side_rec->connection_kind) {
    case Connection_Welded:
      return v.splice ? n == 19 : in({1, 2, 3, 4, 7, 19, 20});
    case Connection_End_Plate:
      return v.splice ? in({5, 7, 8, 10, 11, 12, 15, 19, 20}) : in({1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 19, 20});
    case Connection_Flange_Cleats:
      return in({1, 2, 3, 4, 6, 7, 10, 11, 12});
    default:
      return true;
  }
}

const char* Connection_Title(const Side_View& v) {
  switch (v.side_rec->connection_kind) {
    case Connection_Welded: return v.splice ? "Geschweißter Trägerstoß:"_cp : "Geschweißter Trägeranschluss:"_cp;
    case Connection_End_Plate: return v.splice ? "Trägerstoß mit Stirnblech:"_cp : "Stirnblechanschluss:";
    case Connection_Flange_Cleats: return "Anschluss mit Flanschwinkeln:";
    default: return nullptr;
  }
}

void Print_Numbers(FILE* list, const std::vector<int>& numbers) {
  for (size_t i = 0; i < numbers.size(); ++i) Print_List_Text(list, "%s %d", i ? "," : "", numbers[i]);
}

void Close_Block(FILE* list) {
  if (!list) return;
  End_List_Paragraph(list);
  OLI_setBookmark(list, 17, nullptr);
}

// The side's shear resistances of the method with partial internal forces.
int Calc_Partial_Forces_Shear(const Side_View& v, FILE* list, int level, int intermediate_results) {
  Joint_Rec* j = v.joint;
  Joint_Side_Result_Rec* b = v.block;
  const bool with_panel = Is_Component_Computed(b, 1) && b->gk1.V_wp_Rd > 0.001;
  const int kind = v.side_rec->connection_kind;
  const bool plates = j->include_shear && j->geometry.plate_shear_resistances &&
                      (kind == Connection_Welded || kind == Connection_End_Plate);
  if (!with_panel && !plates) {
    if (list) Add_List_Paragraph_Space(0.3);
    return 0;
  }
  if (list) {
    End_List_Paragraph(list);
    Print_List_Heading(list, List_Heading_Level, "%s", "Schubtragfähigkeit"_cp);
    if (level >= 1) Add_List_Paragraph_Space(0.3);
  }
  const bool lines = list && level >= 1;
  const Steel_Profile_Rec* beam = Get_Model_Beam_Profile(b);
  const double d_w = beam->d_w;
  const double gamma_M0 = j->partial_factors.gamma_M0, gamma_M2 = j->partial_factors.gamma_M2;
  const char* dot = Mult_Dot_Markup;
  if (plates && kind == Connection_End_Plate) {
    const Plate_Rec& ep = v.side_rec->end_plate;
    const double tau = Calc_Shear_Strength(ep.material.f_y, gamma_M0);
    const double V_plate = tau * ep.t * d_w;
    double V_ep = V_plate;
    if (lines) {
      Print_List_Text(list, "%s%sSchubtragfähigkeit des Stirnblechs%s\n"_cp, Line_Prefix, Emphasis, Reset);
      Print_List_Text(list, "%sBlech:  V%sep,Rd%s", Line_Prefix, Sub, Reset);
      if (level == 1) Print_List_Text(list, " = %.2lf kN", V_plate * 0.001);
      else
        Print_List_Text(list, " = %s%sRd%s%st%sl%seff%s = %.2lf kN,  t = %.1lf mm,  l%seff%s = d%sw%s = %.1lf mm", Gk_Symbol::Tau,
                        Sub, Reset, dot, dot, Sub, Reset, V_plate * 0.001, ep.t, Sub, Reset, Sub, Reset, d_w);
      Print_List_Text(list, "\n");
    }
    const double a = v.side_rec->welds[1].a;
    if (a > 0.1) {
      Plate_Rec web;
      Init_Plate_Rec(&web);
      Copy_Material_Rec(&beam->material, &web.material);
      web.t = beam->t_w;
      FILE* weld_list = lines ? list : nullptr;
      const bool simplified = j->weld_method == 1;
      const double f = simplified ? Calc_Weld_Shear_Strength(&ep, &web, gamma_M2, weld_list, level)
                                  : Calc_Weld_Strength_Directional(&ep, &web, gamma_M2, weld_list, level);
      const double F_w = simplified ? 2.0 * a * d_w * f : 2.0 * a * d_w * f / std::sqrt(3.0);
      V_ep = std::min(V_plate, F_w);
      if (lines) {
        Print_List_Text(list, "%sSchweißnähte:  F%sw,Rd%s"_cp, Line_Prefix, Sub, Reset);
        if (level >= 2)
          Print_List_Text(list, " = 2%sa%sl%seff%s%sf%s%s%s", dot, dot, Sub, Reset, dot, simplified ? "" : "", Sub,
                          simplified ? "vw,d╬r"_cp : "1w,d╬r/3╬/1/2╬r"_cp);
        Print_List_Text(list, " = %.2lf kN", F_w * 0.001);
        if (F_w < V_plate - 0.01) {
          if (level >= 2) Print_List_Text(list, ",  a = %.1lf mm,  l%seff%s = d%sw%s = %.1lf mm", a, Sub, Reset, Sub, Reset, d_w);
          Print_List_Text(list, "\n%sSchubtragfähigkeit des Stirnblechs  V%sep,Rd%s = F%sw,Rd%s = %.2lf kN\n"_cp, Line_Prefix,
                          Sub, Reset, Sub, Reset, V_ep * 0.001);
        } else {
          Print_List_Text(list, "  (%s %.2lf kN, nicht maßgebend)\n"_cp, Gk_Symbol::Greater_Equal, V_plate * 0.001);
        }
      }
    } else if (lines) {
      Print_List_Text(list, "%sSchubtragfähigkeit des Stirnblechs  V%sep,Rd%s = %.2lf kN\n"_cp, Line_Prefix, Sub, Reset,
                      V_ep * 0.001);
    }
    b->v_ep_rd = V_ep;
  } else if (plates && kind == Connection_Welded) {
    const Steel_Profile_Rec& col = j->geometry.column;
    const double tau = Calc_Shear_Strength(col.material.f_y, gamma_M0);
    const double V_cf = tau * col.t_fu * d_w;
    if (lines) {
      Print_List_Text(list, "%s%sSchubtragfähigkeit des Stützenflanschs%s\n"_cp, Line_Prefix, Emphasis, Reset);
      Print_List_Text(list, "%sV%scf,Rd%s", Line_Prefix, Sub, Reset);
      if (level == 1) Print_List_Text(list, " = %.2lf kN", V_cf * 0.001);
      else
        Print_List_Text(list, " = %s%sRd%s%st%sfu%s%sl%seff%s = %.2lf kN,  %s%sRd%s = %.1lf N/mm²,  t%sfu%s = %.1lf mm,  l%seff%s = d%sw%s = %.1lf mm"_cp,
                        Gk_Symbol::Tau, Sub, Reset, dot, Sub, Reset, dot, Sub, Reset, V_cf * 0.001, Gk_Symbol::Tau, Sub, Reset,
                        tau, Sub, Reset, col.t_fu, Sub, Reset, Sub, Reset, d_w);
      Print_List_Text(list, "\n");
    }
    b->v_cf_rd = V_cf;
  }
  if (with_panel) {
    b->v_wp_rd = b->gk1.V_wp_Rd;
    if (list) {
      Print_List_Text(list, "%s", Line_Prefix);
      if (level >= 1) {
        Print_List_Text(list, "%sSchubtragfähigkeit des Stützenstegs%s"_cp, Emphasis, Reset);
        if (j->component_scope == 0 && intermediate_results) {
          Print_List_Text(list, "\n");
          Set_List_Font_Style(3);
          Print_List_Text(list, "%smaßgebende Grundkomponente: 1\n"_cp, Line_Prefix);
          Set_List_Font_Style(4);
          Print_List_Text(list, "%s", Line_Prefix);
        }
      } else {
        Print_List_Text(list, "%s", "Schubtragfähigkeit des Stützenstegs"_cp);
      }
      Print_List_Text(list, "  V%swp,Rd%s = %.1lf kN\n", Sub, Reset, b->gk1.V_wp_Rd * 0.001);
    }
  }
  if (list) Add_List_Paragraph_Space(0.3);
  return 0;
}

// The utilisation of a component whose resistance its own load takes away: the web's
// longitudinal compressive stress at or beyond 1.7·f_y leaves k_wc = 0 (EN 1993-1-8
// 6.2.6.2(2)), component 2 in the column web, component 20 in the beam web under the haunch;
// a shear force at or beyond V_pl,Rd leaves the section of component 7 or 20 no yield
// strength (EN 1993-1-1 6.2.8, ρ ≥ 1). U = σ_com,Ed/(1.7·f_y) or V_Ed/V_pl,Rd, at least the
// first failing ratio: the section takes nothing, so the joint's utilisation is no smaller.
// 0 when the component did not fail by its load.
struct Load_Failure {
  double sigma = 0.0, f_y = 0.0, U = 0.0;
  Shear_Failure_Rec shear{};  // set where the shear governs
};
Load_Failure Failure_By_Load(const Joint_Rec* joint, const Joint_Side_Result_Rec* b, int n) {
  Load_Failure f;
  if (n == 2) {
    f.sigma = b->transfer.sigma_com_Ed_c;
    f.f_y = joint->geometry.column.material.f_y;
  } else if (n == 20 && joint->check_haunch_beam_connection) {
    f.sigma = b->transfer.sigma_com_Ed_b;
    f.f_y = b->beam_member.profile.material.f_y;
  }
  if (f.f_y > 0.0 && f.sigma >= 1.7 * f.f_y) f.U = std::max(f.sigma / (1.7 * f.f_y), Utilisation_Tolerance);
  const Shear_Failure_Rec* shear = n == 7 ? &b->gk7.shear_failure : n == 20 ? &b->gk20.shear_failure : nullptr;
  if (shear && shear->V_pl_Rd > 0.0) {
    const double U = std::max(shear->V_Ed / shear->V_pl_Rd, Utilisation_Tolerance);
    if (U > f.U) {
      f.U = U;
      f.shear = *shear;
    }
  }
  return f;
}

void Print_Failure_By_Load(FILE* list, int n, const Load_Failure& f) {
  if (!list) return;
  Print_List_Text(list, "%s%sVersagen der Grundkomponente %d durch die Belastung:%s  ", Line_Prefix, Emphasis, n, Reset);
  if (f.shear.V_pl_Rd > 0.0)
    Print_List_Text(list, "V%sEd%s = %.1lf kN  >  V%spl,Rd%s = %.1lf kN  (f%sy%s* = 0)", Sub, Reset, f.shear.V_Ed * 0.001, Sub,
                    Reset, f.shear.V_pl_Rd * 0.001, Sub, Reset);
  else
    Print_List_Text(list, "%s%scom,Ed%s = %.1lf N/mm²  >  1.7%sf%sy%s = %.1lf N/mm²  (k%swc%s = 0)"_cp, Gk_Symbol::Sigma, Sub,
                    Reset, f.sigma, Mult_Dot_Markup, Sub, Reset, 1.7 * f.f_y, Sub, Reset);
  Print_List_Text(list, "  %s  U = %.3lf  >  1  %s\n", Gk_Symbol::Arrow, f.U, Get_Not_Ok_Mark());
}

// Chosen components that were not computed. The web panel that beams of unequal depth leave
// to the shear panel check says so instead, in the list itself when the component's own lines
// went nowhere (no derivations). A compression flange that gives the side nothing says why.
void Report_Uncomputed_Components(Joint_Rec* joint, int side, Load_Case_Result_Rec* results, const std::vector<int>& chosen,
                                  FILE* list, bool derivations) {
  const Joint_Side_Result_Rec* block = &results->side[side == 1 ? 1 : 0];
  bool any = false;
  for (int n : chosen) {
    if (Is_Component_Computed(block, n)) continue;
    if (n == 1 && block->gk1.resistance_elsewhere) {
      if (derivations) continue;
      Print_Web_Panel_Elsewhere_Lines(list, joint->elastic_shear_panel_check);
    } else {
      Print_List_Text(list, "%sGrundkomponente %d wurde nicht berechnet %s\n", Line_Prefix, n, Get_Failure_Mark());
    }
    any = true;
  }
  if (any) Add_List_Paragraph_Space(0.3);
  Print_Unstiffened_Compression_Flange_Causes(joint, side, results, list);
}

// The separation layer overloaded: its pad or its bolts beyond 1 (their utilisations, which
// the side's maxima take); 0 when it failed otherwise.
double Layer_Failure_By_Load(const Joint_Side_Result_Rec* b) {
  const double U = std::max(b->gk15.u_tt, b->gk15.u_ts);
  return U > 1.0 ? U : 0.0;
}

// The components that failed: one that failed by its load says so with its utilisation, which
// the side's bending check takes (the joint is not satisfied) or, for the separation layer, its
// own checks carry; any other is a calculation error of the side.
// causes: the short texts of the refusals that made the failed components fail.
void Report_Failed_Components(Joint_Rec* joint, Joint_Side_Result_Rec* block, const std::vector<int>& failed,
                              const std::vector<std::string>& causes, FILE* list, int intermediate_results, int interactive) {
  std::string errors;
  bool cut = false;
  for (int n : failed) {
    if (n == 15 && Layer_Failure_By_Load(block) > 0.0) {
      if (list)
        Print_List_Text(list,
                        "%s%sVersagen der Grundkomponente 15 durch die Belastung:%s  U%stt%s = %.3lf,  U%sts%s = %.3lf  %s  "
                        "U = %.3lf  >  1  %s\n"_cp,
                        Line_Prefix, Emphasis, Reset, Sub, Reset, block->gk15.u_tt, Sub, Reset, block->gk15.u_ts,
                        Gk_Symbol::Arrow, Layer_Failure_By_Load(block), Get_Not_Ok_Mark());
      continue;
    }
    const Load_Failure f = Failure_By_Load(joint, block, n);
    if (f.U > 0.0) {
      block->u_m = std::max(block->u_m, f.U);
      Print_Failure_By_Load(list, n, f);
      continue;
    }
    if (errors.size() < 50) {
      if (!errors.empty()) errors += ",";
      errors += " " + std::to_string(n);
    } else if (!cut) {
      errors += " ...";
      cut = true;
    }
  }
  if (errors.empty()) {
    if (list) Add_List_Paragraph_Space(0.3);
    return;
  }
  const std::string text = "der Grundkomponente(n)" + errors;
  Note_Component_Failure(text, causes);
  if (list) {
    Print_Calculation_Error_Line(list, text.c_str());
    Add_List_Paragraph_Space(0.3);
  }
  if (interactive) {
    Init_Message();
    Fill_Message(("Fehler bei Berechnung " + text + (causes.empty() ? "." : ": " + Joined(causes))).c_str());
    // The bolt distances below their minimum that the data check only reported are what a
    // component cannot be computed with (a washer reaching into the column's root radius):
    // the box names them, not only the list's end.
    const int reported = Count_Reported_Bolt_Distances();
    if (reported > 0) Fill_Message("Unter dem Mindestmaß, mögliche Ursache:"_cp);
    for (int i = 0; i < reported; ++i) Fill_Message(Reported_Cause(i).c_str());
    if (!intermediate_results) {
      Fill_Message("*****");
      Fill_Message("Nähere Informationen erhalten Sie bei Aktivierung"_cp);
      Fill_Message("des Schalters 'Zwischenergebnisse'");
      Fill_Message("im Modus 'standard' oder 'ausführlich'"_cp);
      Fill_Message("in den Druckeinstellungen.");
    }
    Draw_Message();
  }
}

}  // namespace

int Print_Joint_Component_List(Joint_Rec* joint, int side, Load_Case_Result_Rec* results, FILE* list,
                               int results_level) {
  if (!joint || !results) return 0;
  side = side == 1 ? 1 : 0;
  const Side_View v = View(joint, side, results);
  const int kind = v.side_rec->connection_kind;
  const bool known = kind == Connection_Welded || kind == Connection_End_Plate || kind == Connection_Flange_Cleats;
  const std::vector<int> selectable = Selectable(v);
  std::vector<int> selected;
  for (int n : selectable)
    if (Selected(joint, n)) selected.push_back(n);
  if (joint->component_scope == 1 && known) {
    bool any = false;
    for (int n : selected)
      // An end-plate joint's separation layer alone is no selection.
      if (!(n == 15 && kind == Connection_End_Plate && !v.splice)) any = true;
    if (!any) {
      if (list) {
        Print_List_Text(list, "%s%sZur gewählten Verbindung ist keine Grundkomponente ausgewählt.%s\n"_cp, Line_Prefix,
                        Emphasis, Reset);
        Print_List_Text(list, "%s%sDie Berechnung kann nicht durchgeführt werden %s%s\n"_cp, Line_Prefix, Emphasis,
                        Get_Warning_Mark(), Reset);
        Add_List_Paragraph_Space(0.3);
      }
      return 1;
    }
  }
  if (list && results_level >= 2 && known) {
    Print_List_Text(list, "%s%s%s%s  ", Line_Prefix, Emphasis, Connection_Title(v), Reset);
    if (joint->component_scope == 1) {
      Print_List_Text(list, "%sgewählte Grundkomponente(n): "_cp, Tab);
      std::vector<int> sorted = selected;
      std::sort(sorted.begin(), sorted.end());
      for (size_t i = 0; i < sorted.size(); ++i) Print_List_Text(list, "%s%d", i ? ", " : "", sorted[i]);
    } else {
      Print_List_Text(list, "%sGrundkomponenten:", Tab);
      Print_Numbers(list, Listed(v));
    }
    Print_List_Text(list, "\n");
    Add_List_Paragraph_Space(0.3);
  }
  return 0;
}

namespace {

// Without the components' derivations the list still says why backing plates that do not
// reach are left out of the column flange's resistance.
void Note_Backing_Plates_Left_Out(const Joint_Rec* joint, int side, const Joint_Side_Result_Rec* block, FILE* list) {
  if (!list || !Is_Component_Computed(block, 4) || !block->gk4.backing_plates_left_out) return;
  const Plate_Rec& plate = joint->geometry.sides[side].filler_plate;
  Print_Backing_Plates_Left_Out(list, plate.b, plate.l, block->gk4.b_bp_needed, block->gk4.l_bp_needed);
}

}  // namespace

int Calc_Joint_Side_Resistance(Joint_Rec* joint, int side, Load_Case_Result_Rec* results, FILE* list,
                               int results_level, int sketches, int intermediate_results, int interactive) {
  if (!joint || !results) return 0;
  side = side == 1 ? 1 : 0;
  Joint_Side_Result_Rec* block = &results->side[side];
  // 1. The transfer values afresh; the chosen-component flags belong to this side's run.
  Clear_Beta_Transfer_Values(block);
  Any_Basic_Component_Chosen = 0;
  Tension_Components_Chosen = 0;
  // 2.
  if (joint->component_scope == 2) return 0;
  Side_View v = View(joint, side, results);
  const int kind = v.side_rec->connection_kind;
  // 3. The component stream.
  FILE* cs = intermediate_results ? list : nullptr;
  if (cs) {
    End_List_Paragraph(cs);
    OLI_reserveSpaceCM(cs, 4.0);
    Print_List_Heading_Flagged(cs, List_Heading_Level, 16, "%s", "Grundkomponenten");
    Add_List_Paragraph_Space(0.3);
    End_List_Paragraph(cs);
    if (kind == Connection_Welded) Set_List_Tab_Interval(2, v.splice ? 20.0 : 24.0);
    else if (kind == Connection_End_Plate) Set_List_Tab_Interval(2, v.splice ? 20.0 : 16.0);
    else if (kind == Connection_Flange_Cleats) Set_List_Tab_Interval(2, 24.0);
  }
  // 4. The run bits of components 7, 19 and 20 of this side; the user's selection is back in
  // the working model when the side is done, so that no side inherits another's haunch.
  struct Selection_Restore {
    Joint_Rec* joint;
    int32_t word;
    ~Selection_Restore() { joint->component_flags = word; }
  } restore{joint, joint->component_flags};
  const Beam_Member_Rec& m = block->beam_member;
  const unsigned bit7 = Basic_Component_Bit(7), bit19 = Basic_Component_Bit(19), bit20 = Basic_Component_Bit(20);
  unsigned flags = static_cast<unsigned>(joint->component_flags);
  if (m.beam_haunched) {
    flags |= bit19;
    if (joint->component_scope == 1) {
      if (v.h20) flags = (flags | bit20) & ~bit7;
      else flags = (flags | bit7) & ~bit20;
    }
  } else if (m.beam_inclined) {
    flags |= bit19;
  } else {
    flags &= ~bit19;
  }
  joint->component_flags = static_cast<int32_t>(flags);
  // 5.
  if (int refused = Print_Joint_Component_List(joint, side, results, list, results_level)) {
    if (cs) Close_Block(list);
    return refused;
  }
  // 6. The choice.
  const bool use = joint->use_component_method || joint->use_partial_forces_method || joint->rotational_stiffness;
  std::vector<int> chosen;
  for (int n : Basic_Component_Order) {
    if (n == 9) continue;
    const bool wanted = joint->component_scope == 1 ? Selected(joint, n) : (n != 1 || joint->web_panel_check);
    if (!wanted || !use) continue;
    bool own = true;
    switch (n) {
      case 4: own = v.bolted || Welded_Column_Flange(v); break;
      case 7: own = !v.h20; break;
      case 11: case 12: own = joint->include_shear && v.bolted; break;
      case 15: own = v.side_rec->n_separation_layers != 0; break;
      case 19: own = v.w19; break;
      case 20: own = v.h20; break;
      default: break;
    }
    if (!own || !Computed_For_Connection(v, n)) continue;
    Any_Basic_Component_Chosen = 1;
    Tension_Components_Chosen = 1;
    if (block->load_state == 1 && v.bolted) {
      Tension_Components_Chosen = 0;
      const bool tension = n == 3 || n == 4 || n == 5 || n == 6 || n == 8 || n == 10;
      if (tension && block->tension_rows == 0) continue;
    }
    chosen.push_back(n);
  }
  // 7. Axial force.
  const int state = block->load_state;
  bool heading_raised = false;
  if (state >= 1 && cs && results_level >= 1 &&
      ((state == 2 && !Any_Basic_Component_Chosen) || (state == 1 && !Tension_Components_Chosen))) {
    Print_List_Text(cs, "%sNormalkraftanschluss (%s):", Line_Prefix, state == 1 ? "Druck" : "Zug");
    if (!chosen.empty()) {
      Print_Numbers(cs, chosen);
      Print_List_Text(cs, "\n");
      Add_List_Paragraph_Space(0.3);
      ++List_Heading_Level;
      heading_raised = true;
    } else {
      Print_List_Text(cs, " --\n");
      Add_List_Paragraph_Space(0.3);
      if (results_level != 1) {
        Print_List_Text(cs, "%sEs werden keine Grundkomponenten berechnet %s\n", Line_Prefix, Get_Warning_Mark());
        Add_List_Paragraph_Space(0.3);
      }
      Close_Block(list);
      return 0;
    }
  }
  // 8.
  if (chosen.empty()) {
    if (!cs) return 0;
    if (results_level > 1) {
      Print_List_Text(cs, "%sEs werden keine Grundkomponenten berechnet %s\n", Line_Prefix, Get_Warning_Mark());
      Add_List_Paragraph_Space(0.3);
    }
    Close_Block(list);
    return 0;
  }
  // 9. The runs.
  if (cs && !heading_raised) ++List_Heading_Level;
  if (cs) heading_raised = true;
  std::vector<int> failed;
  std::vector<std::string> causes;
  for (int n : chosen) {
    // Only the refusals of a component that failed name a cause, none of an earlier run.
    Clear_Component_Refusals();
    if (Calc_Basic_Component(n, joint, side, results, cs, results_level, sketches) == 0) continue;
    failed.push_back(n);
    for (int i = 0; i < Count_Component_Refusals(); ++i)
      if (std::find(causes.begin(), causes.end(), Get_Component_Refusal(i)) == causes.end())
        causes.push_back(Get_Component_Refusal(i));
  }
  Clear_Component_Refusals();
  if (heading_raised) {
    --List_Heading_Level;
    if (results_level == 0) Add_List_Paragraph_Space(0.3);
  }
  if (!cs) Note_Backing_Plates_Left_Out(joint, side, block, list);
  // Without the column web in compression, the column flange under a welded compression flange
  // still limits its zone.
  if (std::find(chosen.begin(), chosen.end(), 2) == chosen.end()) Form_Welded_Compression_Flanges(joint, side, results);
  // 10.
  if (!failed.empty()) {
    // A layer overloaded shows its checks as the side's verification shows them when it holds.
    if (!cs && list && std::find(failed.begin(), failed.end(), 15) != failed.end() && Layer_Failure_By_Load(block) > 0.0)
      Calc_Basic_Component(15, joint, side, results, list, results_level == 0 ? 1 : results_level,
                           results_level != 0 ? sketches : 0);
    Report_Failed_Components(joint, block, failed, causes, list, intermediate_results, interactive);
    if (cs) Close_Block(list);
    return 1;
  }
  // 11.
  if (list) Report_Uncomputed_Components(joint, side, results, chosen, list, cs != nullptr);
  if (cs) Close_Block(list);
  // 12. The joint resistance.
  if (joint->use_component_method) {
    if (list) {
      End_List_Paragraph(list);
      OLI_reserveSpaceCM(list, 3.0);
      Print_List_Heading_Flagged(list, List_Heading_Level, 16, "%s", "Anschlusstragfähigkeit"_cp);
      Add_List_Paragraph_Space(0.3);
      if (results_level >= 1 && block->transfer.beta > 0.1) {
        Print_List_Text(list, "%sÜbertragungsparameter:  %s%sj%s = %.2lf\n"_cp, Line_Prefix, Gk_Symbol::Beta, Sub, Reset,
                        block->transfer.beta);
        Add_List_Paragraph_Space(0.3);
      }
    }
    const Joint_Geometry_Rec* g = &joint->geometry;
    if (g->kind != Joint_Kind_Beam_Splice && g->n_web_plates >= 1) {
      if (Check_Supplementary_Web_Plate(&g->web_plate, g->a_web_plate, g->column.t_w, g->column.d_w, &g->column.material,
                                        block->gk2.b_eff_c_wc, block->gk4.l_eff_group_cf > 0.001 ? block->gk4.l_eff_group_cf
                                                                                                  : block->gk3.b_eff_t_wc_welded,
                                        0.0, 1, list, 0, 0)) {
        if (list) {
          Print_List_Text(list, "%s%sFehler in den Abmessungen des Stegblechs%s %s\n", Line_Prefix, Emphasis, Reset,
                          Get_Failure_Mark());
          Add_List_Paragraph_Space(0.3);
        }
        Close_Block(list);
        return 1;
      }
    }
    if (list) ++List_Heading_Level;
    const int assembled = Assemble_Joint_Side_Resistance(joint, side, block, list, results_level);
    if (list) --List_Heading_Level;
    if (assembled != 0) {
      if (list) {
        Print_Calculation_Error_Line(list, "der Biegetragfähigkeit"_cp);
        Add_List_Paragraph_Space(0.3);
      }
      Close_Block(list);
      return 1;
    }
    Close_Block(list);
    return 0;
  }
  // 13.
  if (!joint->use_partial_forces_method) return 0;
  return Calc_Partial_Forces_Shear(v, list, results_level, intermediate_results);
}

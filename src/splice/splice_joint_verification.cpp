#include "splice/splice_joint_verification.h"

#include <cmath>
#include <string>

#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_record.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/list_library.h"
#include "profiles/steel_profile.h"
#include "splice/splice_flange_plates.h"
#include "splice/splice_load_split.h"
#include "results/splice_results.h"
#include "splice/splice_section_stresses.h"
#include "splice/splice_web_plates.h"
#include "results/cut_section_checks.h"
#include "results/result_records.h"

namespace {

struct Side_Run {
  int index;           // 1 right beam, 0 left beam
  int forces_block;    // the block its design forces come from
  const char* name;    // "rechts", "links"
  bool failed = false;
  std::string governing;
};

void Open_Numbered_Heading(FILE* list, const char* text) {
  End_List_Paragraph(list);
  OLI_reserveSpaceCM(list, 3.0);
  Print_List_Heading(list, List_Heading_Level, "%s", text);
  Add_List_Paragraph_Space(0.3);
}

// The largest of a group's members; a value not determined ends the group.
double Group_Maximum(const double* members, const char* const* names, int n, const char* prefix, std::string* name) {
  double u = 0.0;
  name->clear();
  for (int i = 0; i < n; ++i) {
    const double m = members[i];
    if (m > u || m < -0.1) {
      u = m;
      *name = std::string(prefix) + Utf8_To_Cp850(names[i]);
    }
    if (m < -0.1) break;
  }
  return u;
}

// The side's utilisation from its three groups, and the name of the check that gave it.
double Side_Utilisation(Splice_Plate_Results_Rec* r, bool flat, std::string* governing) {
  static const char* const Flange_Names[5] = {"Außenlasche", "Innenlaschen", "Schrauben (Abscheren)",
                                              "Schrauben (Lochleibung)", "Spannungen"};
  static const char* const Web_Names[4] = {"Laschen", "Schrauben (Abscheren)", "Schrauben (Lochleibung)", "Spannungen"};
  std::string names[3];
  for (int g : {Splice_Group_Top, Splice_Group_Bottom}) {
    Splice_Group_Result_Rec& gr = r->groups[g];
    const double m[5] = {gr.u_plates, gr.u_inner_plates, gr.u_bolts_shear, gr.u_bearing, gr.u_stress};
    gr.u_group = Group_Maximum(m, Flange_Names, 5, g == Splice_Group_Top ? "Obergurt - " : "Untergurt - ", &names[g]);
  }
  Splice_Group_Result_Rec& web = r->groups[Splice_Group_Web];
  const double m[4] = {web.u_plates, web.u_bolts_shear, web.u_bearing, web.u_stress};
  web.u_group = Group_Maximum(m, Web_Names, 4, flat ? "" : "Steg - ", &names[Splice_Group_Web]);
  double u = 0.0;
  governing->clear();
  const double top = r->groups[Splice_Group_Top].u_group;
  if (top > 0 || top < -0.1) {
    u = top;
    *governing = names[Splice_Group_Top];
  }
  for (int g : {Splice_Group_Bottom, Splice_Group_Web}) {
    const double v = r->groups[g].u_group;
    if (u > -0.1 && (v > u || v < -0.1)) {
      u = v;
      *governing = names[g];
    }
  }
  return u;
}

void Print_Distribution_Items(FILE* list, double N, double M, double V) {
  const char* sep = "";
  if (std::fabs(N * 0.001) > 0.001) {
    Print_List_Text(list, "%sN╬\\w╬r = %.2lf kN"_cp, sep, N * 0.001);
    sep = ", ";
  }
  if (std::fabs(M * 1e-6) > 0.001) {
    Print_List_Text(list, "%sM╬\\y,w╬r = %.2lf kNm"_cp, sep, M * 1e-6);
    sep = ", ";
  }
  if (std::fabs(V * 0.001) > 0.001) Print_List_Text(list, "%sV╬\\z,w╬r = %.2lf kN"_cp, sep, V * 0.001);
  Print_List_Text(list, "\n");
}

// One beam side: 0 when verified, 1 when it failed (its side U is then −1).
int Verify_Side(Joint_Rec* w, Load_Case_Result_Rec* result, Side_Run& run, FILE* list, int popup, bool one_side) {
  const Joint_Geometry_Rec& g = w->geometry;
  const Print_Options_Rec& po = w->print_options;
  const int L = po.results_level;
  const int s = run.index;
  Joint_Side_Result_Rec& block = result->side[s];
  Splice_Plate_Results_Rec& r = block.splice_plate_results;
  r = Splice_Plate_Results_Rec{};
  const double* forces = result->side[run.forces_block].connection_forces;
  double N = -forces[0], M = -forces[1];
  const double V = forces[2];
  if (std::fabs(N) < 10.0) N = 0.0;
  if (std::fabs(M) < 10000.0) M = 0.0;
  const Steel_Profile_Rec& beam = g.sides[s].beam.profile;
  const bool flat_left = g.sides[0].beam.profile.profile_class == Profile_Class_Flat_Bar;
  const bool flat = beam.profile_class == Profile_Class_Flat_Bar;
  const int sketches = L >= 1 && po.sketches;
  const Splice_Plate_Set_Rec& top_set = g.splice_sets[Splice_Set_Top_Flange];
  const Splice_Plate_Set_Rec& web_set = g.splice_sets[Splice_Set_Web];
  const Splice_Plate_Set_Rec& bottom_set = g.splice_sets[Splice_Set_Bottom_Flange];

  // 6. The beam at the joint.
  const bool shown = L >= 1 && list != nullptr && po.intermediate_results;
  if (shown) {
    Open_Numbered_Heading(list, "Elastische Spannungen am Nettoquerschnitt");
    Print_List_Text(list, "%sN╬\\Ed╬r = %.2lf kN"_cp, Line_Prefix, N * 0.001);
    if (std::fabs(M) > 0.001) Print_List_Text(list, ",  M╬\\y,Ed╬r = %.2lf kNm"_cp, M * 1e-6);
    Print_List_Text(list, "\n");
  }
  Section_Stress_Triple stresses{};
  // A beam without the method's stress points (an imported section of another class passes the
  // data check) cannot be verified this way at all, whatever the forces.
  if (!Splice_Section_Has_Stress_Points(&beam)) {
    r.method_not_applicable = 1;
    if (list != nullptr)
      Print_List_Text(list, "%sQuerschnittsspannungen nicht ermittelbar %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    return 1;
  }
  if (Calc_Splice_Section_Stresses(&g, s, &stresses, N, M, 0, L >= 1 ? list : nullptr, L, po.intermediate_results) != 0) {
    if (list != nullptr)
      Print_List_Text(list, "%sQuerschnittsspannungen nicht ermittelbar %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    return 1;
  }
  if (shown) Add_List_Paragraph_Space(0.3);
  const bool top_contact = g.contact_in_compression && stresses.sigma[1] < -0.001;
  const bool bottom_contact = g.contact_in_compression && stresses.sigma[2] < -0.001;
  const bool top_verified = top_set.has_plates || top_contact;
  const bool bottom_verified = bottom_set.has_plates || bottom_contact;

  // 7. The load split.
  double e_w = (beam.h - beam.t_fo - beam.t_fu) / 2 + beam.t_fo - beam.z_s;
  if (s == 1) e_w += g.splice_offset;
  Splice_Group_Result_Rec& top_group = r.groups[Splice_Group_Top];
  Splice_Group_Result_Rec& web_group = r.groups[Splice_Group_Web];
  Splice_Group_Result_Rec& bottom_group = r.groups[Splice_Group_Bottom];
  const bool printed = L >= 1 && list != nullptr;
  if (flat) {
    web_group.N = N;
    web_group.M = M + N * g.splice_web_position;
    web_group.V = V;
    if (std::fabs(g.splice_web_position) > 0.001 && printed) {
      if (L != 1) Print_List_Text(list, "%s╬HSchnittgrößenverteilung\n"_cp, Line_Prefix);
      Print_List_Text(list, "%sTräger: "_cp, Line_Prefix);
      Print_Distribution_Items(list, web_group.N, web_group.M, web_group.V);
      if (L != 1) Add_List_Paragraph_Space(0.3);
    }
  } else {
    const char* kind = w->load_distribution ? "Laschen" : "Profil";
    if (printed) {
      char heading[80];
      std::snprintf(heading, sizeof heading, "Lastaufteilung (%s) am Bruttoquerschnitt", kind);
      Open_Numbered_Heading(list, heading);
    }
    Splice_Part_Forces f{};
    FILE* split_list = L >= 1 ? list : nullptr;
    const int split =
        w->load_distribution
            ? Split_Forces_By_Plates(&beam, &top_set, &web_set, &bottom_set, top_contact, bottom_contact, N, M, V, &f,
                                     split_list, L, sketches)
            : Split_Forces_By_Profile(&beam, top_verified, web_set.has_plates, bottom_verified, N, M, V, &f, split_list,
                                      L, sketches);
    if (split != 0) {
      if (list != nullptr)
        Print_List_Text(list, "%sFehler: Lastaufteilung nicht ermittelbar %s\n"_cp, Line_Prefix, Get_Failure_Mark());
      return 1;
    }
    top_group.N = f.N_fo;
    web_group.N = f.N_w;
    web_group.M = f.M_w;
    web_group.V = f.V_w;
    bottom_group.N = f.N_fu;
    if (printed) {
      const double stop = L == 1 ? 8.0 : 10.0;
      Set_List_Tab_Stops(2, nullptr, &stop, 1);
      Add_List_Paragraph_Space(0.3);
      if (L >= 2) {
        Print_List_Text(list, "%s╬HSchnittgrößenverteilung:\n"_cp, Line_Prefix);
        Set_List_Left_Indent(Get_List_Left_Indent() + 0.3);
      }
      if (top_verified) {
        Print_List_Text(list, "%sObergurt: ╬t"_cp, Line_Prefix);
        if (std::fabs(f.N_fo * 0.001) > 0.001) Print_List_Text(list, "N╬\\fo╬r = %.2lf kN"_cp, f.N_fo * 0.001);
        Print_List_Text(list, "\n");
      }
      if (web_set.has_plates) {
        Print_List_Text(list, flat_left ? "%sTräger: ╬t"_cp : "%sSteg: ╬t"_cp, Line_Prefix);
        Print_Distribution_Items(list, f.N_w, f.M_w, f.V_w);
      }
      if (bottom_verified) {
        Print_List_Text(list, "%sUntergurt: ╬t"_cp, Line_Prefix);
        if (std::fabs(f.N_fu * 0.001) > 0.001) Print_List_Text(list, "N╬\\fu╬r = %.2lf kN"_cp, f.N_fu * 0.001);
        Print_List_Text(list, "\n");
      }
      if (L >= 2) Set_List_Left_Indent(Get_List_Left_Indent() - 0.3);
    }
  }

  // 8. and 9. The flanges and the web.
  const Partial_Factor_Rec& pf = w->partial_factors;
  for (int flange : {Splice_Flange_Top, Splice_Flange_Bottom}) {
    if (!(flange == Splice_Flange_Top ? top_verified : bottom_verified)) continue;
    if (Verify_Splice_Flange_Plates(&g, &stresses, result, pf.gamma_M0, pf.gamma_M2, pf.gamma_M3, s, flange, list, L,
                                    sketches, po.additional_info, po.intermediate_results) != 0)
      return 1;
  }
  if (web_set.has_plates &&
      (std::fabs(web_group.N) >= 0.001 || std::fabs(web_group.M) >= 0.001 || std::fabs(web_group.V) >= 0.001)) {
    if (Verify_Splice_Web_Plates(w, s, e_w, &stresses, result, list, popup) != 0) return 1;
  }

  // 10. The cut cross-sections at the beam end.
  if (w->nonempty_load_cases > 0 && w->cut_section_resistance) {
    double M_cut = forces[1] + forces[2] * g.splice_gap / 2;
    if (std::fabs(M_cut) < 0.001) M_cut = 0.0;
    block.cut_moment = M_cut;
    if (s != run.forces_block) {
      block.connection_forces[0] = forces[0];
      block.connection_forces[2] = forces[2];
    }
    block.beam_member = g.sides[s].beam;
    block.beam_member.conn_profile.h = 0.0;
    if (L == 0 && list != nullptr) Add_List_Paragraph_Space(0.3);
    const int cut = Verify_Cut_Cross_Sections(w, s, result, list, L);
    r.u_cut_sigma = block.u_sigma_beam;
    r.u_cut_ct = block.u_ct_beam;
    block.u_sigma_beam = block.u_ct_beam = 0.0;
    block.cut_moment = 0.0;
    if (cut != 0) return 1;
  }

  // 11. The side's utilisation.
  const double U = Side_Utilisation(&r, flat_left, &run.governing);
  block.u_splice_plates = U;
  if (U < -0.1) return 1;
  Merge_Utilisation(&result->utilisation, U);
  if (result->utilisation > -0.1) {
    Merge_Utilisation(&result->utilisation, r.u_cut_sigma);
    if (r.u_cut_sigma > -0.1) Merge_Utilisation(&result->utilisation, r.u_cut_ct);
  }

  // 12. The verdict.
  if (list != nullptr) {
    double shown_U = U;
    std::string name = run.governing;
    bool error = U < -0.1 || r.u_cut_sigma < -0.1;
    if (!error) {
      if (r.u_cut_sigma > shown_U) {
        shown_U = r.u_cut_sigma;
        name = "Querschnitt - Spannungen";
      }
      if (r.u_cut_ct > shown_U || r.u_cut_ct < -0.1) {
        shown_U = r.u_cut_ct;
        name = "Querschnitt - c/t-Wert";
      }
      error = shown_U < -0.1;
    }
    if (L >= 1) Open_Numbered_Heading(list, "Nachweisergebnis");
    if (!error) {
      Print_List_Text(list, "%s", Line_Prefix);
      if (L == 0) Print_List_Text(list, "╬_╬H"_cp);
      Print_List_Text(list, "Maximale Ausnutzung╬r:  max U╬\\%s╬r = %.3lf"_cp, one_side ? "" : run.name, shown_U);
      Print_List_Text(list, "  %s  1  %s\n", Get_Utilisation_Relation(shown_U), Get_Utilisation_Mark(shown_U));
      if (L >= 1 && !name.empty()) Print_List_Text(list, "%s╬S%s\n"_cp, Line_Prefix, Get_Warning_Text(name.c_str()));
    } else {
      Print_Calculation_Error_Line(list, "");
    }
  }
  return 0;
}

double Moment_Times_Shear(const Joint_Side_Result_Rec& b) { return b.connection_forces[1] * b.connection_forces[2]; }

}  // namespace

bool Is_One_Sided_Splice(const Joint_Rec* w) {
  const Joint_Geometry_Rec& g = w->geometry;
  if (std::fabs(g.splice_offset) > 0.001) return false;
  if (!Compare_Steel_Profiles(&g.sides[0].beam.profile, &g.sides[1].beam.profile)) return false;
  for (const Splice_Plate_Set_Rec& set : g.splice_sets)
    if (!Compare_Splice_Plate_Layouts(&set.bolts_left, &set.bolts_right)) return false;
  return true;
}

int Verify_Splice_Plate_Joint(Joint_Rec* w, int k, Load_Case_Result_Rec* result, FILE* list, int popup) {
  if (w == nullptr || result == nullptr) return 1;
  const Joint_Geometry_Rec& g = w->geometry;
  const int L = w->print_options.results_level;
  const bool flat_left = g.sides[0].beam.profile.profile_class == Profile_Class_Flat_Bar;
  if (!flat_left && list != nullptr)
    Print_List_Text(list, "%sLastaufteilung auf die Laschen über die %ssteifigkeiten\n"_cp, Line_Prefix,
                    w->load_distribution ? "Laschen" : "Profil");
  bool one_side = false;
  if (std::fabs(g.splice_offset) > 0.001) {
    if (L >= 1 && list != nullptr) {
      const double N = -result->side[0].connection_forces[0];
      Print_List_Text(list, "%sDas Versatzmoment beträgt úM╬\\y,Ed╬r = N╬\\Ed╬r%súz╬\\s╬r = %.2lf kNm  mit úz╬\\s╬r = %.1lf mm.\n"_cp,
                      Line_Prefix, Mult_Dot_Markup, N * g.splice_offset * 1e-6, g.splice_offset);
      Print_List_Text(list, "%sDie Laschen werden für"_cp, Line_Prefix);
      Print_List_Text(list, flat_left ? " die Schnittgrößen in den Trägern"_cp : " die Teilschnittgrößen im Flansch/Steg der Träger"_cp);
      Print_List_Text(list, " links und rechts bemessen %s\n", Get_Warning_Mark());
    }
  } else if (Is_One_Sided_Splice(w)) {
    one_side = true;
    if (L >= 1 && list != nullptr) Print_List_Text(list, "%sEs wird nur eine Trägerseite betrachtet.\n"_cp, Line_Prefix);
  }
  if (!g.splice_sets[0].has_plates && !g.splice_sets[1].has_plates && !g.splice_sets[2].has_plates) {
    if (list != nullptr)
      Print_List_Text(list, "%skeine Laschen vorhanden  ê  kein Nachweis %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    return 1;
  }
  Side_Run sides[2] = {{1, 0, "rechts", false, {}}, {0, 1, "links", false, {}}};
  bool treat[2] = {true, true};
  if (one_side) {
    // The side whose crack-line moment grows with the shear; when the two blocks disagree
    // both sides are verified.
    const bool right = Moment_Times_Shear(result->side[0]) <= 0;
    const bool left = Moment_Times_Shear(result->side[1]) >= 0;
    treat[0] = right || !left;
    treat[1] = !right;
    one_side = treat[0] != treat[1];
  }
  const int level0 = List_Heading_Level;
  bool any_failed = false;
  for (int i = 0; i < 2; ++i) {
    if (!treat[i]) continue;
    Side_Run& run = sides[i];
    if (list != nullptr) {
      if (!one_side) {
        End_List_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0);
        Print_List_Heading_Flagged(list, List_Heading_Level, 16, "%sTräger %s"_cp, Line_Prefix, run.name);
        ++List_Heading_Level;
        Add_List_Paragraph_Space(0.3);
      } else if (L >= 1) {
        Add_List_Paragraph_Space(0.3);
        Print_List_Text(list, "%s╬_Träger %s\n"_cp, Line_Prefix, run.name);
      }
    }
    run.failed = Verify_Side(w, result, run, list, popup, one_side) != 0;
    if (run.failed) {
      any_failed = true;
      result->side[run.index].u_splice_plates = -1.0;
      result->utilisation = -1.0;
      run.governing.clear();
      if (list != nullptr) {
        if (L >= 1) {
          End_List_Paragraph(list);
          OLI_reserveSpaceCM(list, 3.0);
          Print_List_Heading(list, List_Heading_Level, "%s", "Nachweisergebnis");
          Add_List_Paragraph_Space(0.3);
        }
        Print_Calculation_Error_Line(list, "");
      }
    }
    if (list != nullptr && !one_side) {
      End_List_Paragraph(list);
      OLI_setBookmark(list, 17, nullptr);
      --List_Heading_Level;
    }
  }
  List_Heading_Level = level0;
  if (!one_side && !any_failed && list != nullptr && k >= 0 && L >= 1) {
    double total = 0.0;
    bool stop = false;
    for (int b = 0; b < 2 && !stop; ++b) {
      const Joint_Side_Result_Rec& r = result->side[b];
      for (double u : {r.u_splice_plates, r.splice_plate_results.u_cut_sigma, r.splice_plate_results.u_cut_ct}) {
        if (u < -0.1) {
          total = u;
          stop = true;
          break;
        }
        total = std::fmax(total, u);
      }
    }
    End_List_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0);
    Print_List_Heading(list, List_Heading_Level, "%s", "Nachweisergebnis gesamt");
    Add_List_Paragraph_Space(0.3);
    if (total > 0.001) {
      Print_List_Text(list, "%sMaximale Ausnutzung:  max U╬\\Lf%d╬r = %.3lf"_cp, Line_Prefix, k + 1, total);
      Print_List_Text(list, "  %s  1  %s\n", Get_Utilisation_Relation(total), Get_Utilisation_Mark(total));
    } else if (total < -0.1) {
      Print_Calculation_Error_Line(list, "");
    }
  }
  return any_failed ? 1 : 0;
}

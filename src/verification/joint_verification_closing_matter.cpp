// The list after the load combinations: the utilisation tables, the final verdict with the
// governing combination and the stiffness of each side, the annex parameters, the standards and
// literature, and the detail pass of one combination.
#include <vector>

#include "verification/joint_verification.h"
#include "verification/joint_verification_steps.h"
#include "annex/nad_ec3_print.h"
#include "annex/nad_norms.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "results/result_records.h"
#include "splice/splice_utilisation_table.h"
#include "verification/result_tables.h"

namespace Joint_Verification_Steps {

namespace {

void Print_Joint_Literature(FILE* list, const Joint_Rec& j) {
  const Joint_Geometry_Rec& g = j.geometry;
  bool four_bolts = false, layer = false, end_plate = false;
  for (int s = 0; s < 2; ++s) {
    if (!Has_Side(g, s) || g.sides[s].connection_kind != Connection_End_Plate) continue;
    end_plate = true;
    if (g.sides[s].bolts_per_row == 4) four_bolts = true;
    if (g.sides[s].n_separation_layers > 0) layer = true;
  }
  if (four_bolts) {
    switch (g.four_bolt_method) {
      case 0:
        Print_List_Text(list,
                        "%sSchlussbericht: Entwicklung eines Bemessungsmodells für geschraubte, momententragfähige "
                        "Kopfplattenverbindungen\n"_cp,
                        Line_Prefix);
        Print_List_Text(list,
                        "%s  mit 4 Schrauben in einer Schraubenreihe auf Grundlage der prEN 1993-1-8:2003, "
                        "Forschungsprojekt, AIF-Nr. 15059\n"_cp,
                        Line_Prefix);
        break;
      case 1:
        Print_List_Text(list,
                        "%sDissertation: Tragverhalten von geschraubten momententragfähigen Stirnblechverbindungen mit 4 "
                        "Schrauben in jeder Schraubenreihe\n"_cp,
                        Line_Prefix);
        break;
      default:
        Print_List_Text(list, "%sStahlbau-Praxis nach Eurocode 3, Band 3\n"_cp, Line_Prefix);
        break;
    }
    Add_List_Paragraph_Space(0.3);
  }
  if (g.kind == Joint_Kind_Beam_Splice && end_plate && layer) {
    Print_List_Text(list, "%sProduktinformation Kerncompactlager, Calenberg Ingenieure GmbH\n", Line_Prefix);
    Print_List_Text(list, "%swww.calenberg-ingenieure.de\n", Line_Prefix);
  }
  if (g.kind == Joint_Kind_Beam_Splice && end_plate && g.use_mnv_interaction)
    Print_List_Text(list, "%sDesign of Joints in Steel and Composite Structures (ECCS, 2016)\n", Line_Prefix);
}

// Step 21: governing load combination, maximum utilisation and stiffness per side.
void Final_Scan(Joint_Rec* w) {
  w->max_utilisation = 0.0;
  w->governing_load_case = -1;
  // A joint not verified in every combination still shows the largest utilisation of the
  // checks that were made: its failed checks are carried by that flag, not by the maximum.
  const bool skip_failures = w->not_all_verified != 0;
  for (int k = 0; k < w->load_set.count; ++k) {
    bool stop = false;
    for (int s = 0; s < 2 && !stop; ++s) {
      const Joint_Side_Page_Rec& r = w->page_results[k].side[s];
      const double made = skip_failures ? Largest_Check_Utilisation(*w, k, s) : 0.0;
      for (double u :
           {r.utilisation, r.utilisation_second_model, r.u_intermediate_plate, r.u_splice_plates, r.u_z, made}) {
        if (u < -0.001) {
          if (skip_failures) continue;
          w->max_utilisation = u;
          w->governing_load_case = k + 1;
          stop = true;
          break;
        }
        if (u > w->max_utilisation) {
          w->max_utilisation = u;
          w->governing_load_case = k + 1;
        }
      }
    }
  }
  for (int s = 0; s < 2; ++s) {
    // A combination whose S_j could not be determined (past M_j,Rd, without a moment resistance
    // or a moment) is no minimum; with none determined, the first with S_j,ini says so.
    int best = -1, undetermined = -1;
    for (int k = 0; k < w->load_set.count; ++k) {
      const Joint_Side_Page_Rec& r = w->page_results[k].side[s];
      if (r.s_j < -0.001) {
        best = k;
        break;
      }
      if (r.s_j <= 0.001) {
        if (undetermined < 0 && r.s_j_ini > 0.001) undetermined = k;
        continue;
      }
      if (best < 0 || r.s_j < w->page_results[best].side[s].s_j) best = k;
    }
    if (best < 0) best = undetermined;
    if (best >= 0) {
      const Joint_Side_Page_Rec& r = w->page_results[best].side[s];
      w->side_s_j[s] = r.s_j;
      w->side_s_j_ini[s] = r.s_j_ini;
      w->side_phi_j[s] = r.phi_j;
    }
  }
}

void Print_Rules(FILE* list, const Joint_Rec& j) {
  Open_Block(list, 0, "Vorschriften");
  std::vector<unsigned> groups = {11, 12, 13};
  if (j.geometry.kind == Joint_Kind_Frame_Corner && j.geometry.sub_kind != 3) groups.push_back(24);
  for (unsigned code : groups) {
    const char* lines[10] = {};
    const int n = Print_Standards_Literature(code, lines);
    for (int i = 0; i < n; ++i) Print_List_Text(list, "%s%s\n", Line_Prefix, lines[i]);
    if (n > 0) Add_List_Paragraph_Space(0.3);
  }
  Print_Joint_Literature(list, j);
  Close_Block(list);
}

}  // namespace

// The utilisation tables of the tabular level (splice-plate joints have their own).
void Print_Utilisation_Tables(Run_State& st) {
  const Joint_Rec* joint = st.master;
  const Joint_Geometry_Rec& mg = joint->geometry;
  const bool splice_plates = mg.kind == Joint_Kind_Beam_Splice && mg.sides[0].connection_kind == Connection_Splice_Plates;
  if (st.list == nullptr || joint->print_options.results_level != 3) return;
  Open_Block(st.list, 0, "Ergebnistabelle");
  if (splice_plates) {
    Print_Splice_Utilisation_Table(&Joint_Work_Model, st.list);
    Close_Block(st.list);
    return;
  }
  Print_Side_Utilisation_Table(&Joint_Work_Model, st.list, First_Model_Heading(*joint, st.model_case));
  if (st.model_case != 0)
    Print_Side_Utilisation_Table(&Joint_Work_Model_Mirror, st.list, Second_Model_Heading(*joint, st.model_case));
  Close_Block(st.list);
}

// The final verdict: governing combination, the joint result table, the failing combinations.
void Print_Final_Verdict(Run_State& st) {
  FILE* list = st.list;
  Joint_Rec* w = &Joint_Work_Model;
  if (w->nonempty_load_cases == 0) {
    w->governing_load_case = 1;
    return;
  }
  Open_Block(list, 0, "Endergebnis");
  Final_Scan(w);
  st.verdict_withheld = Joint_Verdict_Withheld(*w);
  // One verdict: a joint not verified for want of a check names the combinations concerned.
  Print_Joint_Result_Table(w, list, w->print_options.results_level, w->not_all_verified ? st.failing.c_str() : nullptr,
                           st.model_case != 0 ? &Joint_Work_Model_Mirror : nullptr,
                           Second_Model_Heading(*st.master, st.model_case));
  if (w->not_all_verified && st.first_failed >= 0) w->governing_load_case = st.first_failed + 1;
  if (list != nullptr) Add_List_Paragraph_Space(0.3);
  Close_Block(list);
}

// The annex parameters, standards and literature, and the detail pass of one combination.
void Print_Closing_Matter(Run_State& st) {
  FILE* list = st.list;
  const Joint_Rec* joint = st.master;
  Joint_Rec* w = &Joint_Work_Model;
  const Joint_Geometry_Rec& mg = joint->geometry;
  if (w->print_options.annex_parameters) {
    Open_Block(list, 0, "Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
    Print_NAD_EC3_1_Params(list);
    if (mg.kind == Joint_Kind_Frame_Corner && mg.sub_kind != 3) Print_NAD_EC3_1_5_Params(list);
    Close_Block(list);
  }
  if (w->print_options.rules) Print_Rules(list, *w);
  const int master_level = joint->print_options.results_level;
  const int detail = joint->print_options.detail_load_case;
  int index = -1;
  if ((master_level == 3 && detail > 0) || master_level == 4)
    index = joint->governing_load_case > 0 ? joint->governing_load_case - 1 : -1;
  else if ((master_level == 3 || master_level == 5) && detail < 0)
    index = -detail - 1;
  if (index >= 0 && index < w->load_set.count && !st.data_error) {
    w->print_options.results_level = master_level == 5 ? 2 : 1;
    Start_Load_Case(st, index);
    Run_Load_Case(st, index, true, detail);
  }
}

}  // namespace Joint_Verification_Steps

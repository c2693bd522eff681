#include "splice/splice_utilisation_table.h"

#include <cmath>

#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_record.h"
#include "list/list_file.h"
#include "list/list_stream.h"
#include "platform/list_library.h"
#include "splice/splice_joint_verification.h"
#include "results/result_records.h"

namespace {

// The three values of one beam in one combination: U_l, U_σ, U_c/t.
struct Beam_Values {
  double v[3];
};

Beam_Values Values(const Joint_Side_Page_Rec& b) {
  return {{b.u_splice_plates, b.splice_plate_results.u_cut_sigma, b.splice_plate_results.u_cut_ct}};
}

bool Computed(const Joint_Side_Page_Rec& b) {
  const Beam_Values v = Values(b);
  for (double u : v.v)
    if (std::fabs(u) > 0.001) return true;
  for (const Splice_Group_Result_Rec& g : b.splice_plate_results.groups)
    if (std::fabs(g.u_group) > 0.001) return true;
  return false;
}

}  // namespace

void Print_Splice_Utilisation_Table(const Joint_Rec* joint, FILE* list) {
  if (joint == nullptr || list == nullptr) return;
  const bool one_side = Is_One_Sided_Splice(joint);
  // The per-combination values are the page records of the run.
  const int n = joint->page_results != nullptr ? joint->load_set.count : 0;
  // The beams shown, left first: block 0 the left, block 1 the right beam. A one-sided joint
  // shows the beam each combination was computed on (the right one unless only the left was).
  auto values = [&](int k, int shown) {
    const Load_Case_Page_Rec& r = joint->page_results[k];
    if (!one_side) return Values(r.side[shown]);
    const int b = !Computed(r.side[1]) && Computed(r.side[0]) ? 0 : 1;
    return Values(r.side[b]);
  };
  const int shown_count = one_side ? 1 : 2;
  bool present[2][3] = {};
  double U_max = 0.0;
  for (int k = 0; k < n; ++k)
    for (int s = 0; s < shown_count; ++s) {
      const Beam_Values v = values(k, s);
      for (int c = 0; c < 3; ++c) present[s][c] = present[s][c] || v.v[c] > 0.001;
      for (int c = 0; c < 2; ++c) {
        if (U_max < -0.1) break;
        if (v.v[c] < -0.1) U_max = -1.0;
        else U_max = std::fmax(U_max, v.v[c]);
      }
    }
  if (joint->not_all_verified) U_max = -1.0;
  int columns[2] = {0, 0};
  for (int s = 0; s < shown_count; ++s)
    for (int c = 0; c < 3; ++c) columns[s] += present[s][c];
  const int all = columns[0] + columns[1];
  const double W_left = 8.0 * columns[0] + 4.5, W_all = 8.0 * all + 4.5;
  Print_List_Text(list, "%s╬HAusnutzungen"_cp, Line_Prefix);
  // A single column repeats U: it is left out with its legend entry.
  if (all == 1)
    for (auto& side : present)
      for (bool& p : side) p = false;
  if (!one_side) {
    if (columns[0] < 2)
      Print_List_Text(list, "\n%s           links       rechts", Line_Prefix);
    else
      Print_List_Text(list, "\n%s                     Träger links                        Träger rechts"_cp, Line_Prefix);
  }
  Print_List_Text(list, "\n");
  End_List_Paragraph(list);
  OLI_setFlags(list, 640);
  Print_To_Stream(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", 4);
  if (n > 20) Print_To_Stream(list, " 0 0 0 0 0 0 0 %d", 2);
  Print_To_Stream(list, "\n4.4 4.6 %.1lf %.1lf\n", W_left, W_all);
  static const char* const Heads[3] = {"   U╬\\l╬r   ", "   U╬\\╠╬r   ", "   U╬\\c/t╬r "};
  Print_To_Stream(list, " Lk  ");
  for (int s = 0; s < shown_count; ++s)
    for (int c = 0; c < 3; ++c)
      if (present[s][c]) Print_To_Stream(list, "%s", Utf8_To_Cp850(Heads[c]).c_str());
  Print_To_Stream(list, "   U    \n");
  Print_To_Stream(list, " --  ");
  for (int s = 0; s < shown_count; ++s)
    for (int c = 0; c < 3; ++c)
      if (present[s][c]) Print_To_Stream(list, "   ---  ");
  Print_To_Stream(list, "  ---   \n");
  for (int k = 0; k < n; ++k) {
    const Load_Case_Page_Rec& r = joint->page_results[k];
    if (r.side[0].splice_plate_results.method_not_applicable || r.side[1].splice_plate_results.method_not_applicable) {
      Print_To_Stream(list, " %s", Get_Red_Colour_Tag());
      Print_To_Stream(list, "%-4d", k + 1);
      Print_To_Stream(list, "  Verfahren nicht anwendbar");
      Print_To_Stream(list, "%s\n", Get_Colour_Reset_Tag());
      continue;
    }
    const double U = r.utilisation;
    Print_To_Stream(list, " %-4d", k + 1);
    for (int s = 0; s < shown_count; ++s) {
      const Beam_Values v = values(k, s);
      for (int c = 0; c < 3; ++c)
        if (present[s][c]) Print_Utilisation_Cell(list, U, v.v[c]);
    }
    if (U <= 0.001) {
      Print_To_Stream(list, "  ---   ");
    } else {
      const bool maximum = std::fabs(U - U_max) < 0.0001;
      if (Tolerated_Utilisation(U) > 1.0) Print_To_Stream(list, "%s", Get_Red_Colour_Tag());
      else if (maximum) Print_To_Stream(list, "%s", Get_Blue_Colour_Tag());
      Print_To_Stream(list, "%7.3lf", U);
      Print_To_Stream(list, "%s", maximum ? "╬H*╬r"_cp : Tolerated_Utilisation(U) > 1.0 ? "╬H!╬r"_cp : " ");
      Print_To_Stream(list, "%s", Get_Colour_Reset_Tag());
    }
    Print_To_Stream(list, "\n");
  }
  Print_To_Stream(list, "#END_OF_TEXT\n");
  OLI_setYPositionCM(list, 1, -0.5);
  OLI_setFlags(list, 896);
  Set_List_Font_Style(3);
  Print_List_Text(list, "%s", Line_Prefix);
  bool legend[3] = {};
  for (int s = 0; s < 2; ++s)
    for (int c = 0; c < 3; ++c) legend[c] = legend[c] || present[s][c];
  int item = 0;
  if (legend[0]) Print_List_Item_Separated(list, item++, 3, "U╬\\l╬r: Ausnutzung der Laschen"_cp);
  if (legend[1]) Print_List_Item_Separated(list, item++, 3, "U╬\\╠╬r: Spannungsausnutzung der Träger"_cp);
  if (legend[2]) Print_List_Item_Separated(list, item++, 3, "U╬\\c/t╬r: c/t-Ausnutzung der Träger"_cp);
  Print_List_Item_Separated(list, item++, 3, "U: Ausnutzung der Verbindung");
  Print_List_Text(list, ", ╬H*╬r) maximale Ausnutzung"_cp);
  Print_List_Text(list, "\n");
  Set_List_Font_Style(4);
  Add_List_Paragraph_Space(0.3);
}

#include "verification/result_tables.h"

#include <cmath>

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_data_check.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/kwq_identity.h"
#include "verification/result_records.h"

namespace {

constexpr double Degrees = 57.29577951308232;

void Check_Tail(FILE* list, double u) {
  Print_List_Text(list, "  %s  1  %s", Relation_Symbol_Le(static_cast<float>(u), 1.0),
                  u <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
}

}  // namespace

void Print_Joint_Result_Table(const Joint_Rec* model, FILE* list, int level) {
  if (list == nullptr || model == nullptr) return;
  const bool stiffness = model->component_scope < 2 && model->rotational_stiffness;
  Set_List_Tab_Interval(2, stiffness ? 28.0 : 12.0);
  const char* emphasis = level > 0 ? "╬H"_cp : "";
  const int count = model->load_set.count;
  if (model->checks_active) {
    if ((CurOb_Application_Number() & 0xFFFF) == 161 && model->results != nullptr) {
      double u_e = 0.0;
      int governing = 0;
      for (int k = 0; k < count; ++k) {
        const Joint_Side_Result_Rec& r = model->results[k].side[0];
        for (double u : {r.gk15.u_tt, r.gk15.u_ts})
          if (u > u_e) {
            u_e = u;
            governing = k + 1;
          }
      }
      if (u_e > 0.001) {
        Print_List_Text(list, "%s%sThermische Trennschicht", Line_Prefix, emphasis);
        if (count > 1) Print_List_Text(list, " [Lk %d]", governing);
        Print_List_Text(list, ":╬r ╬tmax U╬\\e╬r = %.3lf"_cp, u_e);
        Check_Tail(list, u_e);
        Print_List_Text(list, "\n");
      }
    }
    const double U = model->max_utilisation;
    if (U <= 0.001) {
      if (U < -0.1) Print_Calculation_Error_Line(list, "der maximalen Ausnutzung");
    } else {
      Print_List_Text(list, "%s%sMaximale Ausnutzung", Line_Prefix, emphasis);
      if (count > 1 && model->governing_load_case > 0) Print_List_Text(list, " [Lk %d]", model->governing_load_case);
      Print_List_Text(list, ":╬r ╬tmax U = %.3lf"_cp, U);
      Check_Tail(list, U);
      Print_List_Text(list, "\n");
    }
  }
  if (stiffness) {
    const bool two_sided = model->geometry.side == Joint_Side_Both;
    for (int s = 0; s < 2; ++s) {
      const double S_j = model->side_s_j[s];
      const char* suffix = two_sided ? (s == 0 ? " (rechts)" : " (links)") : "";
      if (S_j > 1e19) {
        Print_List_Text(list, "%s%sRotationssteifigkeit%s:╬r ╬tS╬\\j╬r = ý\n"_cp, Line_Prefix, emphasis, suffix);
      } else if (S_j > 0.001) {
        Print_List_Text(list, "%s%sMinimale Rotationssteifigkeit%s", Line_Prefix, emphasis, suffix);
        Print_List_Text(list, ":╬r ╬tmin S╬\\j╬r = %.1lf MNm/rad"_cp, S_j * 1e-9);
        if (model->side_s_j_ini[s] > 0.001)
          Print_List_Text(list, ",  S╬\\j,ini╬r = %.1lf MNm/rad"_cp, model->side_s_j_ini[s] * 1e-9);
        if (model->side_phi_j[s] > 1e-8) Print_List_Text(list, ",  ┌╬\\j╬r = %.3lf°"_cp, model->side_phi_j[s] * Degrees);
        Print_List_Text(list, "\n");
      } else if (S_j < -0.1) {
        Print_Calculation_Error_Line(list, "der minimalen Rotationssteifigkeit");
      }
    }
  }
  // The verdict.
  const double U = model->max_utilisation;
  if (U < -0.001 || U > 1.0 || model->not_all_verified) {
    Add_List_Paragraph_Space(0.3);
    const double t = model->print_options.tolerance;
    if (!model->not_all_verified && U > 1.0 && U < 1.0 + t / 100.0)
      Print_List_Text(list, "%s╬B%s╬r  (%.0lf%% Toleranz)\n"_cp, Line_Prefix, Get_Verified_Text(), t);
    else
      Print_List_Text(list, "%s╬B%s\n"_cp, Line_Prefix, Get_Not_Verified_Text());
  } else if (level > 0) {
    Add_List_Paragraph_Space(0.3);
    Print_List_Text(list, "%s╬B%s\n"_cp, Line_Prefix, Get_Verified_Text());
  }
  Print_EC3_1_8_Condition_Note(list);
  if (Method_Validity_Warning_Pending) {
    Print_Warning_Line(list, "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp);
    Method_Validity_Warning_Pending = 0;
  }
}

#include "profiles/class_ct_check.h"

#include <cmath>

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "profiles/plate_classification.h"
#include "profiles/profile_section.h"
#include "section_analysis/part_classification.h"

namespace {

double Zero_Below(double v, double bound) { return std::fabs(v) < bound ? 0.0 : v; }

void Utilisation_Item(FILE* list, double u) {
  Print_List_Text(list, "Ausnutzung U╬\\c/t╬r"_cp);
  Print_List_Text(list, " = %.3lf", u);
  Print_List_Text(list, "  %s  1  %s╬r"_cp, Relation_Symbol_Le(u, 1.0), u <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
}

}  // namespace

int Section_Class_From_Utilisations(double U_1, double U_2, double U_3) {
  constexpr double L = 1.001;
  if (U_1 < L) return 1;
  if (U_2 < L) return 2;
  if (U_3 < L) return 3;
  // Beyond the class-3 limits the section is slender.
  return 4;
}

int Check_Profile_Section_By_Class(const Steel_Profile_Rec* profile, double gamma, int no_raise, int fire, double k_fi,
                                   int method, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                                   double T_w, double B, double* U, FILE* list, int detail) {
  if (U) *U = 0.0;
  if (!profile) return 1;
  Section_Class_Input_DIN18800 input;
  input.rule_set = CLASS_RULES_EN1993;
  input.flags = (no_raise ? 0 : CLASS_FLAG_STRESS_EPSILON) | (fire ? CLASS_FLAG_EPSILON_FACTOR : 0);
  input.fy = profile->material.f_y;
  input.gamma = gamma;
  const double k = fire ? (k_fi < 0.001 ? 0.85 : k_fi) : 1.0;
  input.factor = k;

  N = Zero_Below(N, 0.01);
  V_y = Zero_Below(V_y, 0.01);
  V_z = Zero_Below(V_z, 0.01);
  M_y = Zero_Below(M_y, 0.0001);
  M_z = Zero_Below(M_z, 0.0001);
  T_t = Zero_Below(T_t, 0.0001);
  T_w = Zero_Below(T_w, 0.0001);
  B = Zero_Below(B, 0.000001);
  bool any = false;
  for (double f : {N, M_y, M_z, V_y, V_z, T_t, T_w, B}) any = any || std::fabs(f) >= 0.001;
  if (!any) {
    if (list && detail >= 1)
      Print_List_Text(list, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n"_cp, Line_Prefix, Get_Warning_Mark());
    return 0;
  }
  if (Calc_Profile_Section_Stresses(profile, N, M_y, M_z, V_y, V_z, T_t, T_w, B, nullptr, nullptr, nullptr, nullptr))
    return 1;
  if (Section_Part_Table.n_parts <= 0) return 1;
  Section_Class_Result_DIN18800 result;
  if (!Classify_Section_Parts_DIN18800(&input, &result)) return 1;

  const int ref = method >= 1 ? 1 : 2;  // index of the class-2 or class-3 entry
  const double* v = result.v;
  const double U_out = v[0 + ref], U_int = v[3 + ref], U_gov = v[6 + ref];
  if (U_gov <= 0.001) return 0;
  if (U) *U = U_gov;
  if (!list) return 0;
  if (detail < 1) {
    Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, "U╬\\c/t╬r = %.3lf"_cp, U_gov);
    Print_List_Text(list, "  %s  1  %s╬r"_cp, Relation_Symbol_Le(U_gov, 1.0),
                    U_gov <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    Print_List_Text(list, "\n");
    return 0;
  }
  const double stop = 10.0;
  const int unit = 1;
  Set_List_Tab_Stops(1, &unit, &stop, 1);
  const bool tube = profile->profile_class == Profile_Class_Tube;
  if (detail == 1) {
    Print_List_Text(list, "%sc/t-Nachweis: ", Line_Prefix);
  } else {
    Print_List_Text(list, "%sQuerschnitt in Klasse %d", Line_Prefix, Section_Class_From_Utilisations(v[6], v[7], v[8]));
    Print_List_Text(list, ",  Materialbeiwert ");
    const double f_y = profile->material.f_y;
    const double eps = Calc_Plate_Epsilon(f_y, fire ? profile->material.E : 0.0);
    Print_List_Text(list, "¥ = (235/%.0lf)╬/0.5╬r = %.3lf"_cp, f_y, eps);
    if (fire && std::fabs(k - 1.0) > 0.01)
      Print_List_Text(list, ",  Brandfall: %.2lf%s¥ = %.3lf"_cp, k, Mult_Dot_Markup, k * eps);
    Print_List_Text(list, "\n");
    Print_List_Text(list, "%sc/t-Nachweis: ", Line_Prefix);
    if (U_out > 0.001) {
      Print_List_Text(list, "╬t"_cp);
      if (!tube) Print_List_Text(list, "einseitig gestützt: "_cp);
      Utilisation_Item(list, U_out);
      Print_List_Text(list, "\n");
    }
    if (U_int > 0.001) {
      Print_List_Text(list, "╬t"_cp);
      if (!tube) Print_List_Text(list, "beidseitig gestützt: "_cp);
      Utilisation_Item(list, U_int);
      Print_List_Text(list, "\n");
    }
  }
  Print_List_Text(list, "╬t"_cp);
  if (U_out > 0.001 && U_int > 0.001 && detail >= 2 && !tube) Print_List_Text(list, "gesamt: ");
  Utilisation_Item(list, U_gov);
  if (detail >= 2) Print_List_Text(list, "  (bzgl. Querschnittsklasse %d)", method >= 1 ? 2 : 3);
  Print_List_Text(list, "\n");
  Reset_List_Tab_Stops();
  return 0;
}

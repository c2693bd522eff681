#include "profiles/buckling_hints.h"

#include "annex/nad_params.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "profiles/plate_classification.h"
#include "profiles/profile_classification.h"

namespace {

enum class Class_Check { Profile, Web, Plastic_Requirement };

int Check_Class(Class_Check what, const Steel_Profile_Rec* profile, int plastic, double N, double M_y, double M_z,
                double gamma_M0, int no_raise, int no_E, FILE* list, int detail) {
  if (plastic < 0 || !profile) return 0;
  if (what != Class_Check::Web && profile->source == Profile_Source_Imported) return 0;
  const int allowed = plastic > 0 ? 2 : 3;
  if (list && detail > 1) {
    Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, "Nachweisverfahren '%s' ê zul. Q-Klasse %d"_cp,
                    plastic > 0 ? "Elastisch-Plastisch" : "Elastisch-Elastisch", allowed);
    Print_List_Text(list, "\n");
  }
  int web = -1;
  int cls;
  if (what == Class_Check::Plastic_Requirement)
    cls = Classify_Profile_Section(profile, N, M_y, M_z, gamma_M0, no_raise, no_E, nullptr, nullptr, nullptr, 0,
                                   nullptr, nullptr, 0, nullptr);
  else
    cls = Classify_Profile_Section(profile, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, &web, 0, nullptr, nullptr,
                                   0, nullptr);
  if (what == Class_Check::Web) cls = web;
  const int result = cls > allowed ? 1 : 0;
  if (!list) return result;
  const char* format = what == Class_Check::Profile ? "%sPlattenbeulen: Q-Klasse des Profils %d"
                       : what == Class_Check::Web   ? "%sPlattenbeulen: Q-Klasse des Stegblechs %d"
                                                    : "%sQ-Klasse des Profils %d";
  Print_List_Text(list, format, Line_Prefix, cls);
  if (result) {
    Print_List_Text(list, " %s╬H>╬r%s "_cp, Get_Red_Colour_Tag(), Get_Colour_Reset_Tag());
    Print_List_Text(list, "%d", allowed);
    Print_List_Text(list, "  ê  genauer Nachweis erforderlich %s"_cp, Get_Failure_Mark());
  } else {
    Print_List_Text(list, " ¾ "_cp);
    Print_List_Text(list, "%d", allowed);
    Print_List_Text(list, "  %s", Get_Ok_Mark());
  }
  Print_List_Text(list, "\n");
  return result;
}

}  // namespace

int Check_Profile_Plate_Buckling(const Steel_Profile_Rec* profile, int plastic, double N, double M_y, double M_z,
                                 double gamma_M0, FILE* list, int detail) {
  return Check_Class(Class_Check::Profile, profile, plastic, N, M_y, M_z, gamma_M0, 1, 0, list, detail);
}

int Check_Web_Plate_Buckling(const Steel_Profile_Rec* profile, int plastic, double N, double M_y, double M_z,
                             double gamma_M0, FILE* list, int detail) {
  return Check_Class(Class_Check::Web, profile, plastic, N, M_y, M_z, gamma_M0, 1, 0, list, detail);
}

int Check_Plastic_Class_Requirement(const Steel_Profile_Rec* profile, int plastic, double N, double M_y, double M_z,
                                    double gamma_M0, int no_raise, int no_E, FILE* list, int detail) {
  return Check_Class(Class_Check::Plastic_Requirement, profile, plastic, N, M_y, M_z, gamma_M0, no_raise, no_E, list,
                     detail);
}

double Get_Profile_CT_Utilisation(const Steel_Profile_Rec* profile, int plastic, double N, double M_y, double M_z,
                                  double gamma_M0, int no_raise, int no_E, FILE* list, int detail) {
  if (plastic < 0 || !profile || profile->source == Profile_Source_Imported) return 0.0;
  double u = 0.0;
  Classify_Profile_Section(profile, N, M_y, M_z, gamma_M0, no_raise, no_E, nullptr, nullptr, nullptr,
                           plastic > 0 ? 2 : 3, &u, list, detail, nullptr);
  return u;
}

int Check_Web_Shear_Buckling(double h_p, double t_p, double f_y, double E, FILE* list, int detail) {
  const NAD_EC3_Params_Rec* nad = Get_NAD_EC3_Params();
  double eta = nad ? nad->ec3_8.eta : 1.0;
  // A set without η would divide by zero: count it as η = 1, as without a set.
  if (eta <= 0.0) eta = 1.0;
  const double limit = 72.0 * Calc_Plate_Epsilon(f_y, E) / eta;
  const double ratio = t_p > 0.0 ? h_p / t_p : 0.0;
  const int result = ratio > limit + 0.001 ? 1 : 0;
  if (!list) return result;
  Print_List_Text(list, "%sSchubbeulen: ", Line_Prefix);
  Print_List_Text(list, "h╬\\p╬r/t╬\\p╬r = %.2lf"_cp, ratio);
  if (result) {
    Print_List_Text(list, " %s╬H>╬r%s "_cp, Get_Red_Colour_Tag(), Get_Colour_Reset_Tag());
  } else {
    Print_List_Text(list, " ¾ "_cp);
  }
  Print_List_Text(list, "72%s¥/┴ = %.2lf"_cp, Mult_Dot_Markup, limit);
  if (detail > 1) Print_List_Text(list, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm"_cp, h_p, t_p);
  if (result)
    Print_List_Text(list, "  ê  genauer Nachweis erforderlich %s"_cp, Get_Failure_Mark());
  else
    Print_List_Text(list, "  %s", Get_Ok_Mark());
  Print_List_Text(list, "\n");
  return result;
}

int Is_Flange_Outstand_Too_Small(const Steel_Profile_Rec* p) {
  if (!p || p->source != Profile_Source_Parametrised) return 0;
  if (!Is_Double_T_Profile_Class(p->profile_class)) return 0;
  // Both fillets of a flange together: 2r rolled, twice the weld leg a·√2 welded, none at a
  // full-penetration weld.
  constexpr double Two_Sqrt2 = 2.8284271247461903;
  double w_o, w_u;
  if (p->rolled) {
    w_o = w_u = 2.0 * p->r;
  } else {
    w_o = p->butt_weld_o ? 0.0 : Two_Sqrt2 * p->a_o;
    w_u = p->butt_weld_u ? 0.0 : Two_Sqrt2 * p->a_u;
  }
  return (3.0 * p->t_w + w_o > p->b_fo || 3.0 * p->t_w + w_u > p->b_fu) ? 1 : 0;
}

#include "components/component_calculations.h"

#include <algorithm>
#include <cmath>

#include "components/component_table.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "profiles/plate_classification.h"

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

double Calc_Rect_Elastic_Modulus(double b, double t) { return b * t * t / 6.0; }
double Calc_Rect_Plastic_Modulus(double b, double t) { return b * t * t / 4.0; }

double Calc_Epsilon(double f_y, double E, FILE* list) {
  if (f_y < 0.001) return 0.0;
  if (E < 0.001) E = 210000.0;
  const double eps = Calc_Plate_Epsilon(f_y, E);
  if (list) {
    const bool e_term = std::fabs(E - 210000.0) > 1.0;
    Print_List_Text(list, "%s", Sym::Epsilon);
    if (235.0 / f_y > 0.1) {
      Print_List_Text(list, " = (235/%.0lf", f_y);
      if (e_term) Print_List_Text(list, "%s%.0lf/210000", Mult_Dot_Markup, E);
      Print_List_Text(list, ")%s0.5%s", Sup, Reset);
    } else if (e_term) {
      Print_List_Text(list, " = (%.0lf/210000)%s0.5%s", E, Sup, Reset);
    }
    Print_List_Text(list, " = %.3lf", eps);
  }
  return eps;
}

double Calc_Shear_Interaction_Factor_Omega(double b_eff, double t_w, double A_v, double beta, FILE* list,
                                           int detail) {
  const double ratio = A_v > 0.0 ? b_eff * t_w / A_v : 0.0;
  const double q = ratio * ratio;
  const double w1 = 1.0 / std::sqrt(1.0 + 1.3 * q);
  const double w2 = 1.0 / std::sqrt(1.0 + 5.2 * q);
  // Ranges of β: 0 below zero, 1 up to 0.5, 2 up to 1, 3 at 1, 4 up to 2, 5 at 2, 6 above.
  int range;
  double omega;
  if (beta < -0.001) { range = 0; omega = -1.0; }
  else if (beta < 0.501) { range = 1; omega = 1.0; }
  else if (beta < 0.999) { range = 2; omega = w1 + 2.0 * (1.0 - beta) * (1.0 - w1); }
  else if (beta < 1.001) { range = 3; omega = w1; }
  else if (beta < 1.999) { range = 4; omega = w1 + (beta - 1.0) * (w2 - w1); }
  else if (beta < 2.001) { range = 5; omega = w2; }
  else { range = 6; omega = -1.0; }
  if (!list || detail < 1) return omega;

  const char* b = Sym::Beta;
  const char* w = Sym::Omega;
  const char* dot = Mult_Dot_Markup;
  Print_List_Text(list, "%sAbminderungsbeiwert für die Interaktion mit Schubbeanspruchung"_cp, Line_Prefix);
  switch (range) {
    case 0: Print_List_Text(list, " %s < 0 %s", b, Get_Not_Ok_Mark()); break;
    case 1: if (detail >= 2) Print_List_Text(list, " : 0 %s %s %s 0.5 %s", Sym::Less_Equal, b, Sym::Less_Equal, Sym::Arrow); break;
    case 2: Print_List_Text(list, " 0.5 < %s < 1 %s", b, Sym::Arrow); break;
    case 3: Print_List_Text(list, " %s = 1 %s", b, Sym::Arrow); break;
    case 4: Print_List_Text(list, " 1 < %s < 2 %s", b, Sym::Arrow); break;
    case 5: Print_List_Text(list, " %s = 2 %s", b, Sym::Arrow); break;
    default: break;
  }
  if (range >= 1 && range <= 5) {
    if (detail == 1) {
      Print_List_Text(list, " %s = %.3lf", w, omega);
    } else {
      switch (range) {
        case 1: Print_List_Text(list, " %s = 1", w); break;
        case 2: Print_List_Text(list, " %s = %s%s1%s + 2%s(1-%s)%s(1-%s%s1%s)", w, w, Sub, Reset, dot, b, dot, w, Sub, Reset); break;
        case 3: Print_List_Text(list, " %s = %s%s1%s", w, w, Sub, Reset); break;
        case 4: Print_List_Text(list, " %s = %s%s1%s + (%s-1)%s(%s%s2%s-%s%s1%s)", w, w, Sub, Reset, b, dot, w, Sub, Reset, w, Sub, Reset); break;
        case 5: Print_List_Text(list, " %s = %s%s2%s", w, w, Sub, Reset); break;
      }
      Print_List_Text(list, " = %.3lf\n", omega);
      const char* frac = "b%seff%s%st%sw%s/A%sv%s";
      char frac_text[64];
      snprintf(frac_text, sizeof frac_text, frac, Sub, Reset, dot, Sub, Reset, Sub, Reset);
      if (range == 2 || range == 3 || range == 4)
        Print_List_Text(list, "%smit %s%s1%s = 1 / [1 + 1.3%s(%s)%s2%s]%s1/2%s = %.3lf", Line_Prefix, w, Sub, Reset, dot,
                        frac_text, Sup, Reset, Sup, Reset, w1);
      if (range == 4) Print_List_Text(list, ",  ");
      if (range == 5) Print_List_Text(list, "%smit ", Line_Prefix);
      if (range == 4 || range == 5)
        Print_List_Text(list, "%s%s2%s = 1 / [1 + 5.2%s(%s)%s2%s]%s1/2%s = %.3lf", w, Sub, Reset, dot, frac_text, Sup,
                        Reset, Sup, Reset, w2);
    }
  }
  Print_List_Text(list, "\n");
  return omega;
}

double Calc_Web_Buckling_Reduction_Rho(double b_eff_c, double d_w, double E, double t_w, double f_y, FILE* list,
                                       int detail) {
  const double denom = E * t_w * t_w;
  const double lambda = denom > 0.0 ? 0.932 * std::sqrt(b_eff_c * d_w * f_y / denom) : 0.0;
  const double rho = lambda <= 0.721 ? 1.0 : (lambda - 0.2) / (lambda * lambda);
  if (list && detail >= 1) {
    const char* l = Sym::Lambda;
    const char* dot = Mult_Dot_Markup;
    Print_List_Text(list,
                    "%sPlattenschlankheitsgrad %s%sp%s = 0.932%s[(b%seff,c%s%sd%sw%s%sf%sy%s) / (E%st%sw%s%s2%s)]%s1/2%s = %.3lf",
                    Line_Prefix, l, Sub, Reset, dot, Sub, Reset, dot, Sub, Reset, dot, Sub, Reset, dot, Sub, Reset,
                    Sup, Reset, Sup, Reset, lambda);
    if (detail >= 2) Print_List_Text(list, ",  E = %.0lf N/mm²"_cp, E);
    Print_List_Text(list, "\n%sAbminderungsbeiwert für Stegbeulen "_cp, Line_Prefix);
    if (rho >= 1.0)
      Print_List_Text(list, "%s = 1\n", Sym::Rho);
    else
      Print_List_Text(list, "%s = (%s%sp%s-0.2) / %s%sp%s%s2%s = %.3lf\n", Sym::Rho, l, Sub, Reset, l, Sub, Reset, Sup,
                      Reset, rho);
  }
  return rho;
}

int Check_Stiffener_Min_Length(int is_stiffener, const Plate_Rec* plate, double r, double t, double F_Rd,
                               double f_y, double gamma_M0, const char* index, FILE* list, int detail) {
  if (gamma_M0 < 0.001 || t < 0.001 || f_y < 0.001) return 1;
  const char* suffix = is_stiffener ? "st" : "R";
  if (!index) index = "";
  const double tau = Calc_Shear_Strength(f_y, gamma_M0);
  const double l_min = r + 0.5 * F_Rd / (t * tau);
  const double l = plate ? plate->l : 0.0;
  const int result = l_min > l + 0.001 ? 1 : 0;
  if (list) {
    Print_List_Text(list, "%sl%s%s,min%s", Line_Prefix, Sub, suffix, Reset);
    if (detail >= 1) {
      Print_List_Text(list, " = 0.5%sF%sRd%s / (t%s%s%s%s%s%sRd%s)", Mult_Dot_Markup, Sub, Reset, Sub, index, Reset,
                      Mult_Dot_Markup, Gk_Symbol::Tau, Sub, Reset);
      if (r > 0.1) Print_List_Text(list, " + r%s%s%s", Sub, suffix, Reset);
    }
    Print_List_Text(list, " = %.1lf mm  %s  %.1lf mm = l%s%s%s  %s\n", l_min, Relation_Symbol_Ge(l_min, l), l, Sub, suffix,
                    Reset, result ? Get_Not_Ok_Mark() : Get_Ok_Mark());
    if (detail >= 1) {
      Print_List_Text(list, "%smit %s%sRd%s = f%sy%s%s/(3%s1/2%s%s%s%sM0%s) = %.1lf N/mm²"_cp, Line_Prefix, Gk_Symbol::Tau,
                      Sub, Reset, Sub, index, Reset, Sup, Reset, Mult_Dot_Markup, Gk_Symbol::Gamma, Sub, Reset, tau);
      if (detail == 1) {
        Print_List_Text(list, ",  F%sRd%s = %.1lf kN", Sub, Reset, F_Rd * 0.001);
      } else {
        Print_List_Text(list, ",  t%s%s%s = %.1lf mm", Sub, index, Reset, t);
        if (r > 0.1) Print_List_Text(list, ",  r%s%s%s = %.1lf mm", Sub, suffix, Reset, r);
      }
      Print_List_Text(list, "\n");
    }
  }
  return result;
}

namespace {

constexpr int Max_Positions = 20;

}  // namespace

void Calc_Cumulative_Row_Positions(int n, double* out, double x_1, const double* pitches) {
  if (n <= 0 || !out) return;
  n = std::min(n, Max_Positions);
  out[0] = x_1;
  for (int i = 1; i < n; ++i) out[i] = out[i - 1] + (pitches ? pitches[i - 1] : 0.0);
}

void Print_Tstub_Length_Not_Determinable(FILE* list) {
  if (list)
    Print_List_Text(list, "%s%swirksame Länge des äquivalenten T-Stummels nicht ermittelbar !%s\n"_cp, Line_Prefix,
                    Get_Red_Colour_Tag(), Get_Colour_Reset_Tag());
}

void Print_Tstub_Resistance_Not_Determinable(FILE* list) {
  if (list)
    Print_List_Text(list, "%s%sTragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !%s\n"_cp, Line_Prefix,
                    Get_Red_Colour_Tag(), Get_Colour_Reset_Tag());
}

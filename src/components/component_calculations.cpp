#include "components/component_calculations.h"

#include <algorithm>
#include <cmath>

#include "components/component_table.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "platform/message_box.h"

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

double Calc_Rect_Elastic_Modulus(double b, double t) { return b * t * t / 6.0; }
double Calc_Rect_Plastic_Modulus(double b, double t) { return b * t * t / 4.0; }

double Calc_Epsilon(double f_y, double E, FILE* list) {
  if (f_y < 0.001) return 0.0;
  if (E < 0.001) E = 210000.0;
  const double eps = std::sqrt(235.0 / f_y * E / 210000.0);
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

double Calc_Column_Web_Shear_Area(double A_v, int n_plates, double b_s, double t_s, double t_wc, FILE* list,
                                  int detail) {
  const bool print = list && detail >= 1;
  if (n_plates <= 0) {
    if (list && detail >= 2) Print_List_Text(list, "%sSchubfläche A%sv%s = %.2lf cm²\n"_cp, Line_Prefix, Sub, Reset, A_v * 0.01);
    return A_v;
  }
  const double t = t_s < 0.1 ? t_wc : std::min(t_s, t_wc);
  const double result = A_v + b_s * t;
  if (print && detail >= 2) {
    Print_List_Text(list, "%sAnordnung von zusätzlichen Stegblechen%s:\n"_cp, Line_Prefix,
                    n_plates != 1 ? " (nur ein Stegblech zulässig)"_cp : "");
    const double indent = Get_List_Left_Indent();
    Set_List_Left_Indent(indent + 0.3);
    if (t_s > t_wc + 0.1)
      Print_List_Text(list, "%sStegblechdicke t%ss%s > t%swc%s %s t%ss%s = t%swc%s = %.1lf mm\n", Line_Prefix, Sub, Reset,
                      Sub, Reset, Gk_Symbol::Arrow, Sub, Reset, Sub, Reset, t_wc);
    Print_List_Text(list, "%sSchubfläche ohne Verstärkung A%sv%s' = %.2lf cm²\n"_cp, Line_Prefix, Sub, Reset, A_v * 0.01);
    Print_List_Text(list, "%sErhöhung der Schubfläche um %sA%sv%s = b%ss%s%st%ss%s = %.2lf cm²,  b%ss%s = %.1lf mm,  t%ss%s = %.1lf mm\n"_cp,
                    Line_Prefix, Gk_Symbol::Delta, Sub, Reset, Sub, Reset, Mult_Dot_Markup, Sub, Reset,
                    b_s * t * 0.01, Sub, Reset, b_s, Sub, Reset, t);
    Print_List_Text(list, "%sSchubfläche mit Verstärkung A%sv%s = A%sv%s'+%sA%sv%s = %.2lf cm²\n"_cp, Line_Prefix, Sub,
                    Reset, Sub, Reset, Gk_Symbol::Delta, Sub, Reset, result * 0.01);
    Set_List_Left_Indent(indent);
  } else if (print) {
    Print_List_Text(list, "%sSchubfläche mit Verstärkung A%sv%s = %.2lf cm²\n"_cp, Line_Prefix, Sub, Reset, result * 0.01);
  }
  return result;
}

namespace {

// One rule line of the web-plate check: the text, with marks the ok or not-ok mark.
void Web_Plate_Line(FILE* list, int marks, bool violated, const char* text) {
  if (!list) return;
  Print_List_Text(list, "%s%s", Line_Prefix, text);
  if (marks) Print_List_Text(list, "  %s", violated ? Get_Not_Ok_Mark() : Get_Ok_Mark());
  Print_List_Text(list, "\n");
}

}  // namespace

int Check_Supplementary_Web_Plate(const Plate_Rec* plate, double a_s, double t_wc, double d_c,
                                  const Material_Rec* column_material, double b_eff_c, double b_eff_t,
                                  double l_s_min, int marks, FILE* list, int popup, int verbose) {
  if (!plate) return 0;
  const bool box = marks && popup;
  char text[300];
  int violated = 0;
  const double col_fy = column_material ? column_material->f_y : 0.0;
  const double col_fu = column_material ? column_material->f_u : 0.0;
  const double eps = Calc_Epsilon(col_fy, 210000.0, nullptr);
  double t_s = plate->t;
  const double b_s = plate->b;
  const double l_s = plate->l;

  // 1. Thickness (marks the line, does not count).
  if (t_s <= 0.1) {
    t_s = t_wc;
    if (verbose) {
      snprintf(text, sizeof text, "Stegblechdicke t%ss%s = Stegdicke t%swc%s = %.1lf mm", Sub, Reset, Sub, Reset, t_wc);
      Web_Plate_Line(list, marks, false, text);
    }
  } else {
    const bool thin = t_s < t_wc - 0.05;
    if (thin || verbose) {
      snprintf(text, sizeof text, "Stegblechdicke t%ss%s = %.1lf mm %s Stegdicke t%swc%s = %.1lf mm", Sub, Reset, t_s,
               Relation_Symbol_Le(t_s, t_wc), Sub, Reset, t_wc);
      Web_Plate_Line(list, marks, thin, text);
    }
  }
  // 2. Width against slenderness.
  if (b_s > 0.1) {
    const float b_max = 40.0f * static_cast<float>(eps) * static_cast<float>(t_s);
    const bool bad = static_cast<float>(b_s) > b_max + 0.05f;
    if (bad || verbose) {
      snprintf(text, sizeof text, "Stegblechbreite b%ss%s = %.1lf mm %s 40%s%s%st%ss%s = %.2lf mm,  %s = %.2lf", Sub,
               Reset, b_s, Relation_Symbol_Ge(b_s, b_max), Mult_Dot_Markup, Gk_Symbol::Epsilon, Mult_Dot_Markup, Sub,
               Reset, static_cast<double>(b_max), Gk_Symbol::Epsilon, eps);
      Web_Plate_Line(list, marks, bad, text);
    }
    if (bad) {
      violated = 1;
      if (box) PrintMessage("Stegblechbreite > %.2lf mm (40*%s*Stegblechdicke)!", static_cast<double>(b_max), Gk_Symbol::Epsilon);
    }
  }
  // 3. Width against the web depth (a width not given is derived later and not tested).
  if (b_s > 0.1) {
    if (a_s > 0.001 || verbose) {
      const double a = a_s > 0.001 ? a_s : 0.0;
      const double limit = d_c - 2.0 * std::sqrt(2.0) * a;
      const bool bad = b_s < limit - 0.05;
      if (bad || verbose) {
        snprintf(text, sizeof text, "Stegblechbreite b%ss%s = %.1lf mm %s d%sc%s-2%sa%ss%s%s2%s1/2%s = %.1lf mm", Sub,
                 Reset, b_s, Relation_Symbol_Le(b_s, limit), Sub, Reset, Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup,
                 Sup, Reset, limit);
        Web_Plate_Line(list, marks, bad, text);
      }
      if (bad) {
        violated = 1;
        if (box) PrintMessage("%s", "Stegblechbreite < Steghöhe (ohne Ausrundung) - 2 * Länge des Schweißnahtschenkels am Steg!"_cp);
      }
    } else if (b_s < d_c - 0.05) {
      snprintf(text, sizeof text, "Stegblechbreite b%ss%s = %.1lf mm %s Stützensteghöhe zwischen den Ausrundungen d%sc%s = %.1lf mm"_cp,
               Sub, Reset, b_s, Relation_Symbol_Le(b_s, d_c), Sub, Reset, d_c);
      Web_Plate_Line(list, marks, true, text);
      violated = 1;
      if (box) PrintMessage("%s", "Stegblechbreite < Stützensteghöhe zwischen den Ausrundungen!"_cp);
    }
  }
  // 4. Length against the effective widths.
  if (b_eff_c > 0.1 && b_eff_t > 0.1 && l_s > 0.001) {
    const double need = b_eff_c + b_eff_t;
    const bool bad = l_s < need - 0.05;
    if (bad || verbose) {
      snprintf(text, sizeof text, "Stegblechlänge l%ss%s = %.1lf mm %s b%seff,c%s+b%seff,t%s = %.2lf mm"_cp, Sub, Reset, l_s,
               Relation_Symbol_Le(l_s, need), Sub, Reset, Sub, Reset, need);
      Web_Plate_Line(list, marks, bad, text);
    }
    if (bad) {
      violated = 1;
      if (box) PrintMessage("%s", "Stegblechlänge < wirksame Breiten des St³ützenstegs für Querdruck und Querzug!"_cp);
    }
  }
  // 5. Length against the minimum length.
  if (l_s_min > 0.1 && l_s > 0.1) {
    const bool bad = l_s < l_s_min - 0.05;
    if (bad || verbose) {
      snprintf(text, sizeof text, "Stegblechlänge l%ss%s = %.1lf mm %s min l%ss%s = %.2lf mm%s"_cp, Sub, Reset, l_s,
               Relation_Symbol_Le(l_s, l_s_min), Sub, Reset, l_s_min,
               (bad && marks) ? ", Stegblech wird nicht berücksichtigt."_cp : "");
      Web_Plate_Line(list, marks, bad, text);
    }
    if (bad) {
      violated = 1;
      if (box) PrintMessage("%s", "Stegblechlänge < Trägerhöhe!"_cp);
    }
  }
  // 6. Strength.
  if (plate->material.f_y < col_fy - 0.1 || plate->material.f_u < col_fu - 0.1) {
    Web_Plate_Line(list, marks, true, "Die Stahlfestigkeit des Stegblechs ist geringer als die Stahlfestigkeit des Stützenprofils"_cp);
    violated = 1;
    if (box) PrintMessage("%s", "Die Stahlfestigkeit des Stegblechs ist geringer als die Stahlfestigkeit des Stützenprofils!"_cp);
  }
  if (marks) return violated;
  if (violated && list) Print_List_Text(list, "%sAbmessungen des Stegblechs überprüfen %s\n"_cp, Line_Prefix, Get_Failure_Mark());
  return 0;
}

namespace {

constexpr int Max_Positions = 20;

// Row and stiffener positions and the stiffener zones' half heights (at least one entry each).
struct Row_Stiffener_Layout {
  int n_rows = 0, n_stiff = 0;
  double r[Max_Positions] = {};
  double s[Max_Positions] = {};
  double u[Max_Positions] = {};
};

void Layout_Rows_And_Stiffeners(Row_Stiffener_Layout* lay, int n_rows, const double* row_pitches, double x_1,
                                int n_stiff, const double* stiff_pitches, double x_s1, const double* t_st,
                                const double* w_st, double s_b) {
  lay->n_rows = std::clamp(n_rows, 0, Max_Positions);
  lay->n_stiff = std::clamp(n_stiff, 0, Max_Positions);
  const double top = std::max(x_1, 0.0);
  for (int i = 0; i < lay->n_rows; ++i)
    lay->r[i] = i == 0 ? top : lay->r[i - 1] + (row_pitches ? row_pitches[i - 1] : 0.0);
  const int zones = std::max(lay->n_stiff, 1);
  for (int j = 0; j < zones; ++j) {
    if (lay->n_stiff == 0)
      lay->s[j] = 0.0;
    else
      lay->s[j] = j == 0 ? x_s1 + top : lay->s[j - 1] + (stiff_pitches ? stiff_pitches[j - 1] : 0.0);
    lay->u[j] = (t_st ? t_st[j] / 2.0 : 0.0) + (w_st ? w_st[j] : 0.0) + s_b / 2.0;
  }
}

}  // namespace

int Check_Bolt_Rows_At_Stiffener(int* n_rows, const double* row_pitches, double x_1, int n_stiff,
                                 const double* stiff_pitches, double x_s1, const double* t_st, const double* w_st,
                                 double s_b, FILE* list, int popup) {
  if (!n_rows || *n_rows <= 0) return 0;
  Row_Stiffener_Layout lay;
  Layout_Rows_And_Stiffeners(&lay, *n_rows, row_pitches, x_1, n_stiff, stiff_pitches, x_s1, t_st, w_st, s_b);
  int result = 0;
  const double r1 = lay.r[0], s1 = lay.s[0], u1 = lay.u[0];
  if (r1 >= s1 - u1 && r1 <= s1 + u1) {
    if (list)
      Print_List_Text(list, "%sDie erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)  %s\n"_cp,
                      Line_Prefix, Get_Not_Ok_Mark());
    if (popup) PrintMessage("%s", "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs) !"_cp);
    result = 1;
  } else if (r1 < s1 - u1 && lay.n_rows >= 2 && lay.r[1] < s1 - u1) {
    if (list)
      Print_List_Text(list, "%sEs befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)  %s\n",
                      Line_Prefix, Get_Not_Ok_Mark());
    if (popup) PrintMessage("%s", "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs) !");
    result = 1;
  }
  for (int i = 0; i < lay.n_rows; ++i) {
    for (int j = 0; j < lay.n_stiff; ++j) {
      if (lay.r[i] > lay.s[j] - lay.u[j] + 0.001 && lay.r[i] < lay.s[j] + lay.u[j] - 0.001) {
        if (list)
          Print_List_Text(list, "%sSchraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs)  %s\n"_cp,
                          Line_Prefix, i + 1, Get_Not_Ok_Mark());
        if (popup) PrintMessage("Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs) !"_cp, i + 1);
        result = 1;
        break;
      }
    }
  }
  return result;
}

void Find_First_Bolt_Row_Below_Stiffener(int* n_rows, const double* row_pitches, double x_1, int n_stiff,
                                         const double* stiff_pitches, double x_s1, const double* t_st,
                                         const double* w_st, double s_b) {
  if (!n_rows || *n_rows < 2 || n_stiff < 1) return;
  Row_Stiffener_Layout lay;
  Layout_Rows_And_Stiffeners(&lay, *n_rows, row_pitches, x_1, n_stiff, stiff_pitches, x_s1, t_st, w_st, s_b);
  const int last = lay.n_stiff - 1;
  const double bound = lay.s[last] - (w_st ? w_st[last] : 0.0) - s_b / 2.0 - (t_st ? t_st[last] / 2.0 : 0.0) + 0.001;
  int index = lay.n_rows;
  for (int i = 0; i < lay.n_rows; ++i)
    if (lay.r[i] > bound) { index = i; break; }
  *n_rows = index;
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

int Check_Value_In_Open_Range_0_2_5(double x) { return (x > 0.001 && x < 2.5 - 0.001) ? 1 : 0; }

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

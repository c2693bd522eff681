#include "joint/web_plate_rules.h"

#include <algorithm>
#include <cmath>

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "list/list_symbols.h"
#include "platform/message_box.h"
#include "profiles/plate_classification.h"

using namespace Gk_Markup;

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
  const double eps = Calc_Plate_Epsilon(col_fy, 210000.0);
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

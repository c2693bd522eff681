#include "profiles/plate_classification.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

namespace {

// 21·√0.43: the class-3 limit of an outstand at the lower bound of kσ.
constexpr double Outstand_Limit_3_Min_K = 13.770620901034201;

struct Plate_Limits {
  double L1 = 0, L2 = 0, L3 = 0;
  double eta = 1.0;
  char description[80] = {};
};

void Steel_Limits(int kind, double alpha, double psi, bool tip_tension, Plate_Limits* l) {
  if (kind == Plate_Support_Round_Hollow) {
    l->L1 = 50, l->L2 = 70, l->L3 = 90;
    std::snprintf(l->description, sizeof l->description, "%s", "Biegung/Druck");
  } else if (kind == Plate_Support_Angle_1 || kind == Plate_Support_Angle_2) {
    l->L3 = kind == Plate_Support_Angle_1 ? 15.0 : 11.5;
  } else if (kind == Plate_Support_Outstand) {
    if (alpha > 0.99) {
      l->L1 = 9, l->L2 = 10, l->L3 = 14;
      std::snprintf(l->description, sizeof l->description, "%s", "Druck");
      return;
    }
    double k;
    if (tip_tension) {
      l->L1 = 9.0 / (alpha * std::sqrt(alpha));
      l->L2 = 10.0 / (alpha * std::sqrt(alpha));
      k = 1.70 - 5.0 * psi + 17.1 * psi * psi;
    } else {
      l->L1 = 9.0 / alpha;
      l->L2 = 10.0 / alpha;
      k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
    }
    if (k < 0.43) {
      k = 0.43;
      l->L3 = Outstand_Limit_3_Min_K;
    } else {
      l->L3 = 21.0 * std::sqrt(k);
    }
    std::snprintf(l->description, sizeof l->description, "Druck+Biegung (Ê = %.2lf, k╬\\╠╬r = %.2lf)"_cp, psi, k);
  } else {
    if (alpha > 0.99) {
      l->L1 = 33, l->L2 = 38, l->L3 = 42;
      std::snprintf(l->description, sizeof l->description, "%s", "Druck");
      return;
    }
    if (std::fabs(alpha - 0.5) < 0.01) {
      l->L1 = 72, l->L2 = 83, l->L3 = 124;
      std::snprintf(l->description, sizeof l->description, "%s", "Biegung");
      return;
    }
    if (alpha > 0.5) {
      l->L1 = 396.0 / (13.0 * alpha - 1.0);
      l->L2 = 456.0 / (13.0 * alpha - 1.0);
    } else {
      l->L1 = 36.0 / alpha;
      l->L2 = 41.5 / alpha;
    }
    // EN 1993-1-1 Table 5.2: 42/(0.67 + 0.33ψ) above ψ = −1 (126/(ψ + 2) lies up to 2 % above it).
    l->L3 = psi > -1.0 ? 42.0 / (0.67 + 0.33 * psi) : 62.0 * (1.0 - psi) * std::sqrt(-psi);
    std::snprintf(l->description, sizeof l->description, "Druck+Biegung (Ê = %.2lf)"_cp, psi);
  }
}

// EN 1999-1-1 Table 6.2: internal parts and outstands by buckling class and welds; η of 6.1.4.3.
void Aluminium_Limits(int kind, bool class_B, bool unwelded, double alpha, double psi, bool tip_tension,
                      Plate_Limits* l) {
  static constexpr double table[2][2][2][3] = {
      // class A: without welds, with welds; each internal, outstand
      {{{11, 16, 22}, {3, 4.5, 6}}, {{9, 13, 18}, {2.5, 4, 5}}},
      // class B
      {{{13, 16.5, 18}, {3.5, 4.5, 5}}, {{10, 13.5, 15}, {3, 3.5, 4}}},
  };
  const double* v = table[class_B ? 1 : 0][unwelded ? 0 : 1][kind == Plate_Support_Outstand ? 1 : 0];
  l->L1 = v[0], l->L2 = v[1], l->L3 = v[2];
  if (alpha > 0.99) {
    l->eta = 1.0;
    std::snprintf(l->description, sizeof l->description, "%s", "Druck");
    return;
  }
  if (kind == Plate_Support_Internal && std::fabs(alpha - 0.5) < 0.01) {
    l->eta = 0.4;
    std::snprintf(l->description, sizeof l->description, "%s", "Biegung");
    return;
  }
  if (kind == Plate_Support_Internal || tip_tension)
    l->eta = psi > -1.001 ? 0.70 + 0.30 * psi : 0.80 / (1.0 - psi);
  else
    l->eta = 1.0;
  std::snprintf(l->description, sizeof l->description, "Druck+Biegung (Ê = %.2lf, ┴ = %.2lf)"_cp, psi, l->eta);
}

void Print_Utilisation_Line(FILE* list, double u, double r, double eps, bool round, bool with_max) {
  if (u <= 0.001) return;
  Print_List_Text(list, "\n%s  ", Line_Prefix);
  Print_List_Text(list, "Ausnutzung ");
  Print_List_Text(list, "U╬\\c/t╬r"_cp);
  Print_List_Text(list, " = (c/t) / (max c/t)");
  Print_List_Text(list, " = %.3lf", u);
  if (!with_max) return;
  if (round)
    Print_List_Text(list, ",  max c/t = %.2lf%s¥²"_cp, r / u, Mult_Dot_Markup);
  else
    Print_List_Text(list, ",  max c/t = %.2lf%s¥"_cp, r / u, Mult_Dot_Markup);
  Print_List_Text(list, " = %.2lf", (round ? eps * eps : eps) * r / u);
}

}  // namespace

double Calc_Plate_Epsilon(double f_y, double E) {
  if (f_y < 0.001) return 0.0;
  if (E < 0.001) E = 210000.0;
  return std::sqrt(235.0 / f_y * E / 210000.0);
}

int Classify_Plate_Element(const Material_Rec* material, int kind, int unwelded, double ct, double alpha,
                           double sigma_com, double gamma_M0, int ref_class, double* utilisation, FILE* list,
                           int detail, const char* name) {
  if (utilisation) *utilisation = 0.0;
  if (!material) return 0;
  const bool aluminium = material->kind == Material_Aluminium;
  const double f_y = material->f_y;
  double eps;
  if (aluminium) {
    if (f_y < 0.001) return 0;
    eps = std::sqrt(250.0 / f_y);
  } else {
    eps = Calc_Plate_Epsilon(f_y, material->E);
    if (eps <= 0.0) return 0;
  }
  const bool round = kind == Plate_Support_Round_Hollow;
  double r = round ? ct / (eps * eps) : ct / eps;
  if (r < 0.001) return 0;

  // A round section's α is negative only when it is nowhere compressed: no class then.
  if (round && alpha < 0.0) return 0;
  bool tip_tension = false;
  if (kind >= Plate_Support_Outstand && alpha < 0.0) {
    alpha = -alpha;
    tip_tension = true;
  }
  if (alpha < 0.01) return 0;
  double psi;
  if (alpha >= Alpha_Uniform_Compression) {
    alpha = 1.0;
    psi = 1.0;
  } else {
    psi = std::max(1.0 - 1.0 / alpha, -3.0);
  }

  Plate_Limits l;
  if (aluminium && (kind == Plate_Support_Internal || kind == Plate_Support_Outstand))
    Aluminium_Limits(kind, material->buckling_class_B != 0, unwelded != 0, alpha, psi, tip_tension, &l);
  else
    Steel_Limits(kind, alpha, psi, tip_tension, &l);

  // EN 1993-1-1 5.5.2(9): the class-3 limit grows under a compressive stress below f_y/γM0.
  char raised[200] = {};
  if (!aluminium && gamma_M0 * sigma_com > 0.0) {
    double F = f_y / (gamma_M0 * sigma_com);
    if (!round) F = std::sqrt(F);
    if (F > 1.0) {
      const double old_L3 = l.L3;
      l.L3 *= F;
      if (list)
        std::snprintf(raised, sizeof raised, "╠╬\\com,Ed╬r = %.2lf N/mm²:  max c/t = %.2f%s%.2lf%s¥%s = %.2lf%s¥%s = %.2lf"_cp,
                      sigma_com, F, Mult_Dot_Markup, old_L3, Mult_Dot_Markup, round ? "²"_cp : "", l.L3,
                      Mult_Dot_Markup, round ? "²"_cp : "", (round ? eps * eps : eps) * l.L3);
    }
  }
  if (aluminium) r *= l.eta;

  int cls;
  if (r > l.L3)
    cls = 4;
  else if (r > l.L2)
    cls = 3;
  else if (r > l.L1)
    cls = 2;
  else
    cls = 1;
  const double limit = cls == 1 ? l.L1 : cls == 2 ? l.L2 : l.L3;

  double u = 0.0;
  if (ref_class > 0) {
    const int i = std::min(ref_class, 3);
    const double L_i = i == 1 ? l.L1 : i == 2 ? l.L2 : l.L3;
    if (L_i > 0.001) {
      u = r / L_i;
      u = Tolerated_Utilisation(u);
    }
    if (utilisation) *utilisation = u;
  }

  if (!list || detail < 1) return cls;
  Print_List_Text(list, "%s", Line_Prefix);
  const bool named = name && *name;
  bool short_form = false;
  if (!named) {
    Print_List_Text(list, "Q-Klasse %d", cls);
    short_form = detail == 1;
  } else {
    Print_List_Text(list, "%s", name);
    if (aluminium) Print_List_Text(list, " (%sgeschweißt)"_cp, unwelded ? "un" : "");
    if (detail == 1) {
      Print_List_Text(list, ": ");
      Print_List_Text(list, "Q-Klasse %d", cls);
      short_form = true;
    } else {
      Print_List_Text(list, "\n%s  ", Line_Prefix);
      Print_List_Text(list, "Q-Klasse %d", cls);
    }
  }
  if (short_form) {
    if (u > 0.001) {
      Print_List_Text(list, ",  ");
      Print_List_Text(list, "Ausnutzung ");
      Print_List_Text(list, "U╬\\c/t╬r"_cp);
      Print_List_Text(list, " = %.3lf", u);
    }
    return cls;
  }

  Print_List_Text(list, " für"_cp);
  if (kind == Plate_Support_Angle_1) {
    Print_List_Text(list, " c/t = %.2lf", ct);
    Print_List_Text(list, " (knickstabähnl. Verhalten)"_cp);
  } else if (round) {
    Print_List_Text(list, " c/t = %.2lf", ct);
    Print_List_Text(list, " (runder Hohlquerschnitt)");
    Print_List_Text(list, " %s %.2lf%s¥"_cp, Relation_Symbol_Le(r, limit), limit, Mult_Dot_Markup);
    Print_List_Text(list, "²"_cp);
    Print_List_Text(list, " = %.2lf", eps * eps * limit);
  } else {
    Print_List_Text(list, " ");
    if (alpha > 0.99) Print_List_Text(list, "║ = %.3lf,  "_cp, alpha);
    const double eta = aluminium ? l.eta : 1.0;
    if (aluminium && std::fabs(eta - 1.0) > 0.01) Print_List_Text(list, "%.2lf%s", eta, Mult_Dot_Markup);
    Print_List_Text(list, "c/t = %.2lf", eta * ct);
    if (kind == Plate_Support_Internal || kind == Plate_Support_Outstand) {
      Print_List_Text(list, " (%s gestützt"_cp, kind == Plate_Support_Internal ? "beidseitig" : "einseitig");
      if (std::strlen(l.description) > 5) Print_List_Text(list, ", %s", l.description);
      Print_List_Text(list, ")");
    }
  }
  if (!round) {
    Print_List_Text(list, " %s %.2lf%s¥"_cp, Relation_Symbol_Le(r, limit), limit, Mult_Dot_Markup);
    Print_List_Text(list, " = %.2lf", eps * limit);
  }
  if (ref_class <= 2) {
    Print_Utilisation_Line(list, u, r, eps, round, true);
  } else {
    if (raised[0]) Print_List_Text(list, "\n%s  %s", Line_Prefix, raised);
    Print_Utilisation_Line(list, u, r, eps, round, raised[0] == 0);
  }
  return cls;
}

int Classify_Plate_Under_Force(int kind, double b, double t, const Material_Rec* material, double N,
                               double gamma_M0, FILE* list, int detail) {
  if (b < 0.001 || t < 0.001) return 0;
  return Classify_Plate_Element(material, kind, 1, b / t, 1.0, N / (b * t), gamma_M0, 0, nullptr, list, detail,
                                nullptr);
}

int Classify_Stiffeners(double b, double t, const Material_Rec* material, double N, double gamma_M0, FILE* list,
                        int detail) {
  const bool skipped = b < 0.001 || t < 0.001;
  int cls = 0;
  if (list && detail >= 1) {
    Print_List_Text(list, "%sVoraussetzung: Steifen nicht beulgefährdet:"_cp, Line_Prefix);
    if (detail == 1)
      Print_List_Text(list, "  ");
    else
      Print_List_Text(list, "\n%s", Line_Prefix);
    if (!skipped)
      cls = Classify_Plate_Element(material, Plate_Support_Outstand, 1, b / t, 1.0, N / (b * t), gamma_M0, 0,
                                   nullptr, list, detail, nullptr);
  } else if (!skipped) {
    cls = Classify_Plate_Element(material, Plate_Support_Outstand, 1, b / t, 1.0, N / (b * t), gamma_M0, 0, nullptr,
                                 nullptr, 0, nullptr);
    if (list) Print_List_Text(list, "%sQ-Klasse der Steifen %d", Line_Prefix, cls);
  } else if (list) {
    Print_List_Text(list, "%sQ-Klasse der Steifen %d", Line_Prefix, 0);
  }
  const int result = cls > 3 ? 1 : 0;
  if (!list) return result;
  if (result) {
    Print_List_Text(list, " %s╬H>╬r%s "_cp, Get_Red_Colour_Tag(), Get_Colour_Reset_Tag());
    Print_List_Text(list, "%d", 3);
    Print_List_Text(list, "  %s", Get_Not_Ok_Mark());
  } else if (detail >= 1) {
    Print_List_Text(list, " ¾ %d"_cp, 3);
    Print_List_Text(list, "  %s", Get_Ok_Mark());
  } else {
    Print_List_Text(list, "  %s", Get_Ok_Mark());
  }
  Print_List_Text(list, "\n");
  return result;
}

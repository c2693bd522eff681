// The forces on the weld throat (EN 1993-1-8 4.5.3.2): the internal forces of plate 2 turned
// into forces per length perpendicular to the throat plane and in it, with the split between
// two welds and the moment of a one-sided weld's eccentricity; and the resultant force per
// length of the simplified method from whichever load form the record holds.
#include "elements/element_services.h"
#include "elements/weld_connection.h"
#include "foundation/code_page.h"

#include <cmath>
#include <string>

namespace {

constexpr double Deg = 0.017453292519943295;  // π/180

const char* Resultant_Heading() {
  return "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n"_cp;
}

// Joins the terms of a printed sum.
struct Terms {
  std::string text;
  void Add(const std::string& term, const char* separator = " + ") {
    if (!text.empty()) text += separator;
    text += term;
  }
};

std::string Format(const char* format, const char* a = "", const char* b = "") {
  char buffer[200];
  snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

// The forces per length of the weld line and how they came about.
struct Line_Forces {
  bool through = false;    // a full-penetration butt weld
  bool eccentric = false;  // a one-sided weld with the moment of its eccentricity
  double f_N = 0.0, f_Vp = 0.0, f_Vs = 0.0;
  double dM = 0.0;  // the eccentricity's moment; 0: none
  bool moment_dropped = false;  // no tension in the root: the eccentricity's moment left out
  double phi = 0.0;  // the angle of the throat plane, degrees
};

// Two welds share the forces: each weld's half, as far as there is one.
void Print_Forces_Per_Weld(const Weld_Connection_Rec& r, FILE* list) {
  Print_List_Text(list, "%sje Naht: ", Line_Prefix);
  const char* sep = "";
  int count = 0;
  if (std::fabs(r.N_Ed) > 0.01) {
    Print_List_Text(list, "%sN╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN"_cp, sep, r.N_Ed * 0.0005);
    sep = ", ";
    ++count;
  }
  if (std::fabs(r.M_s_Ed) > 0.01) {
    Print_List_Text(list, "%sM╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm"_cp, sep, Index_Letter_S, Index_Letter_S,
                    r.M_s_Ed * 0.0005);
    sep = ", ";
    ++count;
  }
  if (std::fabs(r.V_p_Ed) > 0.01) {
    Print_List_Text(list, "%sV╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN"_cp, sep, Index_Letter_P, Index_Letter_P,
                    r.V_p_Ed * 0.0005);
    sep = ", ";
    ++count;
  }
  if (std::fabs(r.V_s_Ed) > 0.01) {
    if (count >= 2 && std::fabs(r.N_Ed) > 0.01 && std::fabs(r.M_s_Ed) > 0.01)
      Print_List_Text(list, ",\n%s", Line_Prefix);
    else
      Print_List_Text(list, "%s", sep);
    Print_List_Text(list, "V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN"_cp, Index_Letter_S, Index_Letter_S,
                    r.V_s_Ed * 0.0005);
  }
  Print_List_Text(list, "\n");
}

// A weld on both sides taken as one side: said so, with each weld's half of the forces.
void Print_One_Side_Taken(const Weld_Connection_Rec& r, FILE* list, int detail) {
  Print_List_Text(list, "%szweiseitige Naht, nur eine Seite wird betrachtet %s\n"_cp, Line_Prefix, Get_Warning_Mark());
  if (detail >= 2 && (std::fabs(r.N_Ed) > 0.01 || std::fabs(r.M_p_Ed) > 0.01)) {
    Print_List_Text(list, "%sje Naht: ", Line_Prefix);
    const char* sep = "";
    if (std::fabs(r.N_Ed) > 0.01) {
      Print_List_Text(list, "N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN"_cp, r.N_Ed * 0.0005);
      sep = ",  ";
    }
    if (std::fabs(r.M_p_Ed) > 0.01)
      Print_List_Text(list, "%sM╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm"_cp, sep, Index_Letter_P, Index_Letter_P,
                      r.M_p_Ed * 0.0005);
    Print_List_Text(list, "\n");
  }
}

// The internal forces of plate 2 as forces per length of the weld line: through the whole
// plate for a full-penetration butt weld, else in the root of one of two welds, of one side of
// a weld on both sides, or of a one-sided weld with its eccentricity.
Line_Forces Calc_Line_Forces(const Weld_Connection_Rec& r, FILE* list, int detail) {
  const Weld_Geometry_Rec& w = r.geometry;
  const double l = r.l_eff, t2 = r.plate_2.t, a = w.a;
  Line_Forces f;
  f.through = w.kind == Weld_Butt && w.full_penetration == 1;
  f.eccentric = (r.options & Weld_Opt_Eccentricity) != 0;
  const bool shear_only = w.kind == Weld_Slot || w.kind == Weld_Plug;
  // A plate thickness of 0 gives no moment arm: its moment term is then left out.
  const double per_t2 = t2 > 0.001 ? 1.0 / t2 : 0.0;
  if (f.through) {
    f.phi = w.theta;
    f.f_N = (std::fabs(r.N_Ed + 6000.0 * r.M_p_Ed * per_t2) + 6000.0 * std::fabs(r.M_s_Ed) / l) / l;
    f.f_Vp = std::fabs(r.V_p_Ed) / l;
    f.f_Vs = std::fabs(r.V_s_Ed) / l;
    return f;
  }
  f.phi = w.theta / 2.0;
  double F_N = 0.0, M = 0.0, V_p = 0.0, V_s = 0.0;
  if (r.sides < 1) {
    F_N = std::fabs(r.M_p_Ed) * 1000.0 * per_t2 + std::fabs(r.N_Ed) / 2.0;
    M = std::fabs(r.M_s_Ed) * 500.0;
    V_p = std::fabs(r.V_p_Ed) / 2.0;
    V_s = std::fabs(r.V_s_Ed) / 2.0;
    const bool any = std::fabs(r.N_Ed) > 0.01 || std::fabs(r.M_s_Ed) > 0.01 || std::fabs(r.V_p_Ed) > 0.01 ||
                     std::fabs(r.V_s_Ed) > 0.01;
    if (list && detail >= 2 && any) Print_Forces_Per_Weld(r, list);
  } else if (!f.eccentric) {
    if (list) Print_One_Side_Taken(r, list, detail);
    const double m = r.M_p_Ed * 1000.0 * per_t2;
    F_N = std::fabs(r.sides == 1 ? r.N_Ed / 2.0 + m : r.N_Ed / 2.0 - m);
    M = std::fabs(r.M_s_Ed) * 500.0;
    V_p = std::fabs(r.V_p_Ed);
    V_s = std::fabs(r.V_s_Ed);
  } else {
    const double n = r.N_Ed * t2 / 2.0;
    double dM = r.sides == 1 ? n - r.M_p_Ed * 1000.0 : n + r.M_p_Ed * 1000.0;
    if (dM <= 0.001) {
      f.moment_dropped = dM != 0.0 || std::fabs(r.N_Ed) > 0.001 || std::fabs(r.M_p_Ed) > 0.001;
      dM = 0.0;
    }
    f.dM = dM;
    // A throat of 0 carries no moment: the weld then counts the axial force alone.
    F_N = std::fabs(dM > 0.0 && a > 0.001 ? r.N_Ed + dM / a : r.N_Ed);
    M = std::fabs(r.M_s_Ed) * 1000.0;
    V_p = std::fabs(r.V_p_Ed);
    V_s = std::fabs(r.V_s_Ed);
  }
  f.f_Vp = V_p / l;
  f.f_Vs = V_s / l;
  f.f_N = shear_only ? 0.0 : (6.0 * M / l + F_N) / l;
  return f;
}

// The terms of the axial force per length as the weld takes them.
std::string Axial_Force_Terms(const Weld_Connection_Rec& r, const Line_Forces& f) {
  const char* S = Index_Letter_S;
  const char* P = Index_Letter_P;
  Terms terms;
  const bool n = std::fabs(r.N_Ed) > 0.001;
  const bool mp = std::fabs(r.M_p_Ed) > 0.001;
  const bool ms = std::fabs(r.M_s_Ed) > 0.001;
  if (f.through) {
    if (n) terms.Add("N╬\\Ed╬r"_cp);
    if (mp) terms.Add(Format("M╬\\%s,Ed╬r%s6/t╬\\2╬r"_cp, P, Mult_Dot_Markup));
    if (ms) terms.Add(Format("M╬\\%s,Ed╬r%s6/l╬\\eff╬r"_cp, S, Mult_Dot_Markup));
  } else if (r.sides < 1) {
    if (n) terms.Add("N╬\\Ed╬r"_cp);
    if (mp) terms.Add(Format("M╬\\%s,Ed╬r/t╬\\2╬r"_cp, P));
    if (ms) terms.Add(Format("M╬\\%s,Ed╬r%s6/l╬\\eff╬r"_cp, S, Mult_Dot_Markup));
  } else if (f.dM <= 0.001) {
    std::string first;
    if (n) first = f.eccentric ? "N╬\\Ed╬r"_cp : "N╬\\Ed╬r/2"_cp;
    if (mp) {
      const std::string m = Format("M╬\\%s,Ed╬r/t╬\\2╬r"_cp, P);
      if (!f.eccentric) {
        const char* sign = r.sides == 1 ? "+" : "-";
        first += first.empty() ? m : std::string(" ") + sign + " " + m;
      }
    }
    if (!first.empty()) terms.Add(first);
    if (ms) terms.Add(Format("M╬\\%s,Ed╬r%s6/l╬\\eff╬r"_cp, S, Mult_Dot_Markup));
  } else {
    std::string first = "N╬\\Ed╬r"_cp;
    first += " + " + Format("úM╬\\%s,Ed╬r/a"_cp, P);
    terms.Add(first);
    if (ms) terms.Add(Format("M╬\\%s,Ed╬r%s6/l╬\\eff╬r"_cp, S, Mult_Dot_Markup));
  }
  return terms.text;
}

// The forces per length of the weld line, headed (in detail) by the eccentricity's moment.
void Print_Line_Forces(const Weld_Connection_Rec& r, const Line_Forces& f, FILE* list, int detail) {
  const char* S = Index_Letter_S;
  const char* P = Index_Letter_P;
  if (detail >= 2) {
    Print_List_Text(list, "%sBemessungswerte der %smaximalen Kräfte:\n"_cp, Line_Prefix,
                    f.through ? "" : "im Wurzelpunkt wirkenden ");
    if (f.dM > 0.001)
      Print_List_Text(list, "%sMoment aus Lastexzentrizität úM╬\\%s,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 %s M╬\\%s,Ed╬r = %.2lf kNm\n"_cp,
                      Line_Prefix, P, Mult_Dot_Markup, r.sides == 1 ? "-" : "+", P, f.dM * 1e-6);
    if (f.moment_dropped)
      Print_List_Text(list,
                      "%sMoment aus Lastexzentrizität braucht nicht berücksichtigt zu werden (kein Zug in der Nahtwurzel)\n"_cp,
                      Line_Prefix);
  }
  if (f.f_N > 0.001) {
    Print_List_Text(list, "%sF╬\\N,Ed╬r = "_cp, Line_Prefix);
    const bool moments = std::fabs(r.M_p_Ed) > 0.001 || std::fabs(r.M_s_Ed) > 0.001;
    if (moments)
      Print_List_Text(list, "(%s) / l╬\\eff╬r = %.2lf kN/m\n"_cp, Axial_Force_Terms(r, f).c_str(), f.f_N);
    else
      Print_List_Text(list, "N╬\\Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp, f.f_N);
  }
  if (f.f_Vp > 0.001)
    Print_List_Text(list, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp, Line_Prefix, P, P, f.f_Vp);
  if (f.f_Vs > 0.001)
    Print_List_Text(list, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp, Line_Prefix, S, S, f.f_Vs);
}

// The forces on the throat: in detail each with its formula, else those there are on one line.
void Print_Throat_Forces(const Weld_Connection_Rec& r, const Line_Forces& f, FILE* list, int detail) {
  const char* S = Index_Letter_S;
  const char* P = Index_Letter_P;
  if (detail >= 2) {
    Print_List_Text(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = %.2lf°):\n"_cp,
                    Line_Prefix, r.geometry.theta < 0.1 ? 90.0 : f.phi);
    if (std::fabs(r.F_sigma_s) >= 0.001) {
      Print_List_Text(list, "%sF╬\\Ed╬r(╠╬\\%s╬r) = F╬\\N,Ed╬r%ssin(║)"_cp, Line_Prefix, S, Mult_Dot_Markup);
      if (f.f_Vs > 0.001) Print_List_Text(list, " + F╬\\V%s,Ed╬r%scos(║)"_cp, S, Mult_Dot_Markup);
      Print_List_Text(list, " = %.2lf kN/m\n", r.F_sigma_s * 0.001);
    } else {
      Print_List_Text(list, "%sF╬\\Ed╬r(╠╬\\%s╬r) = 0\n"_cp, Line_Prefix, S);
    }
    if (std::fabs(r.F_tau_s) >= 0.001) {
      Print_List_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\N,Ed╬r%scos(║)"_cp, Line_Prefix, S, Mult_Dot_Markup);
      if (f.f_Vs > 0.001) Print_List_Text(list, " - F╬\\V%s,Ed╬r%ssin(║)"_cp, S, Mult_Dot_Markup);
      Print_List_Text(list, " = %.2lf kN/m\n", r.F_tau_s * 0.001);
    } else {
      Print_List_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n"_cp, Line_Prefix, S);
    }
    if (std::fabs(r.F_tau_p) >= 0.001)
      Print_List_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n"_cp, Line_Prefix, P, P, r.F_tau_p * 0.001);
    else
      Print_List_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n"_cp, Line_Prefix, P);
  } else if (detail == 1) {
    const bool fs = std::fabs(r.F_sigma_s) > 0.001, ts = std::fabs(r.F_tau_s) > 0.001,
               tp = std::fabs(r.F_tau_p) > 0.001;
    if (fs || ts || tp) {
      Print_List_Text(list, "%sKräfte auf der wirksamen Nahtfläche: "_cp, Line_Prefix);
      const char* sep = "";
      if (fs) {
        Print_List_Text(list, "F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/m"_cp, S, r.F_sigma_s * 0.001);
        sep = ", ";
      }
      if (ts) {
        Print_List_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m"_cp, sep, S, r.F_tau_s * 0.001);
        sep = ", ";
      }
      if (tp) Print_List_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m"_cp, sep, P, r.F_tau_p * 0.001);
      Print_List_Text(list, "\n");
    }
  }
}

}  // namespace

int Calc_Weld_Throat_Forces(Weld_Connection_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  const Weld_Geometry_Rec& w = rec->geometry;
  if (rec->l_eff < 0.001) {
    if (list) {
      if (detail >= 2)
        Print_List_Text(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n"_cp, Line_Prefix);
      Print_List_Text(list, "%swirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    }
    rec->F_sigma_s = rec->F_tau_s = rec->F_tau_p = 0.0;
    return 1;
  }
  const Line_Forces f = Calc_Line_Forces(*rec, list, detail);
  // The forces per length turned into the throat plane.
  double c = 0.0, s = 0.0;
  if (w.theta < 0.1) {
    c = 6.123233995736766e-17;
    s = 1.0;
  } else {
    c = std::cos(f.phi * Deg);
    s = std::sin(f.phi * Deg);
  }
  rec->F_sigma_s = (f.f_Vs * c + f.f_N * s) * 1000.0;
  rec->F_tau_s = (f.f_N * c - f.f_Vs * s) * 1000.0;
  rec->F_tau_p = f.f_Vp * 1000.0;
  if (!list) return 0;
  Print_Line_Forces(*rec, f, list, detail);
  Print_Throat_Forces(*rec, f, list, detail);
  return 0;
}

int Calc_Weld_Resultant_Force(Weld_Connection_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  const Weld_Geometry_Rec& w = rec->geometry;
  const double a = w.a;
  const bool show = list && detail >= 1;
  if (rec->load_kind == Weld_Load_Weld_Forces) {
    if (a < 0.001 && rec->F_w_Ed > 0.001) {
      if (list) {
        if (detail >= 2) Print_List_Text(list, Resultant_Heading(), Line_Prefix);
        Print_List_Text(list, "%swirksame Nahtdicke = 0  ê  Kraft nicht wirksam %s\n"_cp, Line_Prefix, Get_Failure_Mark());
      }
      rec->F_w_Ed_res = 0.0;
      return 1;
    }
    rec->F_w_Ed_res = rec->F_w_Ed;
    if (show && w.l_w > 0.1)
      Print_List_Text(list, "%s%sF╬\\w,Ed╬r = %.2lf kN/m\n"_cp, Line_Prefix,
                      detail == 1 ? "Nahtkraft "
                                  : "Bemessungswert der auf die wirksame Nahtfläche einwirkenden Kraft "_cp,
                      rec->F_w_Ed_res * 0.001);
    // No throat and no force: no stress (rather than 0/0).
    rec->sigma_w_Ed = a >= 0.001 ? rec->F_w_Ed_res * 0.001 / a : 0.0;
    return 0;
  }
  if (rec->load_kind == Weld_Load_Weld_Stresses) {
    if (a < 0.001 && rec->sigma_w_Ed > 0.001) {
      if (list) {
        if (detail >= 2) Print_List_Text(list, Resultant_Heading(), Line_Prefix);
        Print_List_Text(list, "%swirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar %s\n"_cp, Line_Prefix,
                        Get_Failure_Mark());
      }
      rec->F_w_Ed_res = 0.0;
      return 1;
    }
    rec->F_w_Ed_res = rec->sigma_w_Ed * a * 1000.0;
    if (show) {
      if (detail == 1) {
        Print_List_Text(list, "%sresultierende Nahtkraft ", Line_Prefix);
      } else {
        Print_List_Text(list, Resultant_Heading(), Line_Prefix);
        Print_List_Text(list, "%s", Line_Prefix);
      }
      Print_List_Text(list, "F╬\\w,Ed╬r = ╠╬\\w,Ed╬r%sa"_cp, Mult_Dot_Markup);
      Print_List_Text(list, " = %.2lf kN/m\n", rec->F_w_Ed_res * 0.001);
    }
    rec->F_w_Ed = rec->F_w_Ed_res;
    return 0;
  }
  // Internal forces of plate 2.
  if (int failed = Calc_Weld_Throat_Forces(rec, list, detail)) {
    rec->F_w_Ed_res = 0.0;
    return failed;
  }
  const bool shear_only = w.kind == Weld_Slot || w.kind == Weld_Plug;
  const double F = shear_only ? std::sqrt(rec->F_tau_s * rec->F_tau_s + rec->F_tau_p * rec->F_tau_p) * 0.001
                              : std::sqrt(rec->F_sigma_s * rec->F_sigma_s + rec->F_tau_s * rec->F_tau_s +
                                          rec->F_tau_p * rec->F_tau_p) * 0.001;
  if (show) {
    if (detail >= 2) {
      Print_List_Text(list, Resultant_Heading(), Line_Prefix);
      Print_List_Text(list, "%s", Line_Prefix);
    } else {
      Print_List_Text(list, "%sresultierende Nahtkraft: ", Line_Prefix);
    }
    if (shear_only)
      Print_List_Text(list, "F╬\\w,Ed╬r = (F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r"_cp, Index_Letter_S,
                      Index_Letter_P);
    else
      Print_List_Text(list, "F╬\\w,Ed╬r = (F╬\\Ed╬r(╠╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r"_cp,
                      Index_Letter_S, Index_Letter_S, Index_Letter_P);
    Print_List_Text(list, " = %.2lf kN/m\n", F);
  }
  if (a < 0.001 && F > 0.001) {
    if (list) {
      if (detail >= 2) Print_List_Text(list, Resultant_Heading(), Line_Prefix);
      Print_List_Text(list, "%swirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    }
    rec->F_w_Ed_res = 0.0;
    return 1;
  }
  rec->sigma_w_Ed = a >= 0.001 ? F / a : 0.0;
  rec->F_w_Ed_res = rec->F_w_Ed = F * 1000.0;
  return 0;
}

// Slip at the serviceability limit state, the serviceability checks of pins
// (EN 1993-1-8 Table 3.10), angles connected by one leg (3.10.3), block tearing from net
// areas (3.10.2) and the thread engagement of blind holes.
#include "elements/fastener_shear_bearing.h"

#include "elements/element_services.h"
#include "foundation/code_page.h"
#include "foundation/numeric_routines.h"

#include <algorithm>
#include <cmath>

namespace {

const char* Colon(int detail) { return detail >= 2 ? ": " : ""; }

double Slip_Hole_Factor(int hole_kind) {
  static const int row[6] = {0, 1, 2, 4, 3, 5};  // hole kind → row of EN 1993-1-8 Table 3.6
  return hole_kind >= 0 && hole_kind < 6 ? Slip_Hole_Factor_Table[row[hole_kind]] : 1.0;
}

double Min_Yield(const Bolted_Connection_Rec* rec, int plate) {
  const Plate_Rec& p = plate == 2 ? rec->plate_2 : rec->plate_1;
  return std::min(p.material.f_y, rec->fastener.material.f_y);
}

}  // namespace

int Calc_Slip_Resistance_SLS(Bolted_Connection_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  const Fastener_Rec& f = rec->fastener;
  if (f.kind == Fastener_Rivet) return 0;
  rec->F_s_Rd_ser = 0.0;
  if (!f.slip_resistant) {
    Print_Failure_Line(list, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
    return 1;
  }
  const double gamma = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M3_ser);
  if (gamma <= 0.0) return 1;
  const double k_s = Slip_Hole_Factor(f.hole_kind);
  const int n = rec->shear_planes;
  const double mu = Slip_Factor_Table[std::clamp(rec->slip_class, 0, 3)];
  const double F_pC = Calc_Bolt_Preload(f.f_ub, f.A_s, 0.0, nullptr, 0);
  rec->F_p_C = F_pC;
  const bool with_tension = f.kind == Fastener_Bolt && rec->forces_given && rec->F_t_Ed_ser > 0.001 &&
                            rec->tension_category != Tension_Category_None;
  const double F = k_s * n * mu * (with_tension ? F_pC - 0.8 * rec->F_t_Ed_ser : F_pC) / gamma;
  rec->F_s_Rd_ser = F;
  if (list) {
    const char* dot = Mult_Dot_Markup;
    if (detail >= 2) {
      static const char* const labels[6] = {"Normales Lochspiel",
                                            "Übergroßes Loch"_cp,
                                            "Kurzes Langloch, Längsachse quer zur Kraftrichtung"_cp,
                                            "Kurzes Langloch, Längsachse parallel zur Kraftrichtung"_cp,
                                            "Großes Langloch, Längsachse quer zur Kraftrichtung"_cp,
                                            "Großes Langloch, Längsachse parallel zur Kraftrichtung"_cp};
      Print_List_Text(list, "%sBemessungswert des Gleitwiderstands im GZG:\n", Line_Prefix);
      Print_List_Text(list, "%s%s", Line_Prefix, labels[std::clamp(f.hole_kind, 0, 5)]);
      Print_List_Text(list, "  ê  Beiwert k╬\\s╬r = %.2lf\n"_cp, k_s);
      Print_List_Text(list, "%sAnzahl Reibflächen n = %d\n"_cp, Line_Prefix, n);
    }
    if (detail >= 1) Print_List_Text(list, "%sVorspannkraft ", Line_Prefix);
    Calc_Bolt_Preload(f.f_ub, f.A_s, 0.0, list, detail);
    if (detail >= 1) {
      Print_List_Text(list, "\n");
      if (with_tension) {
        Print_List_Text(list, "%sGleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.)%s\n"_cp, Line_Prefix,
                        Colon(detail));
        Print_List_Text(list,
                        "%s  F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed,ser╬r)) / └╬\\M3,ser╬r = %.2lf kN"_cp,
                        Line_Prefix, dot, dot, dot, dot, F * 0.001);
      } else {
        Print_List_Text(list,
                        "%sGleitwiderstand im GZG%s F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / └╬\\M3,ser╬r = %.2lf kN"_cp,
                        Line_Prefix, Colon(detail), dot, dot, dot, F * 0.001);
      }
      if (detail == 1) Print_List_Text(list, ",  k╬\\s╬r = %.2lf,  n = %d"_cp, k_s, n);
      Print_List_Text(list, "\n");
    }
  }
  return F < -0.001 ? 1 : 0;
}

int Calc_Pin_Bearing_Resistance_SLS(Bolted_Connection_Rec* rec, FILE* list, int detail, int plate) {
  if (!rec) return 1;
  double& result = plate == 2 ? rec->F_b_Rd_ser_2 : rec->F_b_Rd_ser_1;
  result = 0.0;
  const double gamma = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M6_ser);
  if (gamma <= 0.0) return 1;
  const double t = plate == 2 ? rec->plate_2.t : rec->plate_1.t;
  const double f_y_min = Min_Yield(rec, plate);
  result = 0.6 * rec->fastener.pin_d * t * f_y_min / gamma;
  if (list && detail >= 1) {
    const char* dot = Mult_Dot_Markup;
    Print_List_Text(list,
                    "%sLochleibungstragfähigkeit im GZG%s F╬\\b,Rd,ser╬r = (0.6%sf╬\\y,min╬r%sd%st) / └╬\\M6,ser╬r = %.2lf kN"_cp,
                    Line_Prefix, Colon(detail), dot, dot, dot, result * 0.001);
    if (detail >= 2) Print_List_Text(list, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm"_cp, f_y_min, t);
    Print_List_Text(list, "\n");
  }
  return result < -0.001 ? 1 : 0;
}

int Calc_Pin_Contact_Stress(Bolted_Connection_Rec* rec, FILE* list, int detail, int plate) {
  if (!rec) return 1;
  const Fastener_Rec& f = rec->fastener;
  if (f.kind != Fastener_Pin) return 0;
  double& sigma = plate == 2 ? rec->sigma_h_Ed_2 : rec->sigma_h_Ed_1;
  const Plate_Rec& p = plate == 2 ? rec->plate_2 : rec->plate_1;
  const bool halved = plate == 2 && rec->shear_planes == 2;
  const double F = halved ? rec->F_v_Ed_ser / 2.0 : rec->F_v_Ed_ser;
  const double d = f.pin_d;
  const double d2t = d * d * p.t;
  const double radicand = d2t > 0.001 ? p.material.E * F * (f.d0 - d) / d2t : 0.0;
  if (!(d2t > 0.001) || !(radicand > -0.001)) {
    sigma = -1.0;
    return 1;
  }
  sigma = radicand < 0.001 ? 0.0 : 0.591 * std::sqrt(radicand);
  if (list && detail >= 1) {
    const char* dot = Mult_Dot_Markup;
    Print_List_Text(list,
                    "%sLochleibungsspannung%s ╠╬\\h,Ed╬r = 0.591%s(E%sF╬\\b,Ed,ser╬r%s(d╬\\0╬r-d)/(d²%st))╬/1/2╬r = %.1lf N/mm²"_cp,
                    Line_Prefix, Colon(detail), dot, dot, dot, dot, sigma);
    if (detail >= 2 && halved) Print_List_Text(list, ", F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2"_cp);
    Print_List_Text(list, "\n");
  }
  return 0;
}

int Calc_Pin_Bearing_Stress_Limit(Bolted_Connection_Rec* rec, FILE* list, int detail, int plate) {
  if (!rec) return 1;
  if (rec->fastener.kind != Fastener_Pin) return 0;
  double& limit = plate == 2 ? rec->f_h_Rd_2 : rec->f_h_Rd_1;
  limit = 0.0;
  const double gamma = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M6_ser);
  if (gamma <= 0.0) return 1;
  const double f_y_min = Min_Yield(rec, plate);
  limit = 2.5 * f_y_min / gamma;
  if (list && detail >= 1) {
    Print_List_Text(list, "%szul. Lochleibungsspannung%s f╬\\h,Rd╬r = (2.5%sf╬\\y╬r) / └╬\\M6,ser╬r = %.2lf N/mm²"_cp,
                    Line_Prefix, Colon(detail), Mult_Dot_Markup, limit);
    if (detail >= 2) Print_List_Text(list, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y_min);
    Print_List_Text(list, "\n");
  }
  return limit < -0.001 ? 1 : 0;
}

int Calc_Angle_One_Leg_Resistance(Bolted_Connection_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  const Fastener_Rec& f = rec->fastener;
  if (f.kind == Fastener_Rivet) return 0;
  rec->N_u_Rd = 0.0;
  const double gamma_M2 = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M2);
  if (gamma_M2 <= 0.0) return 1;
  const double t = rec->plate_1.t;
  const double f_u = rec->plate_1.material.f_u;
  const double d0 = Get_Fastener_Hole_Diameter(&f);
  const int n = rec->bolts_per_row;
  const bool one = n <= 1 || rec->p1 < 0.001;
  double beta = 0.0;
  double N;
  if (one) {
    N = 2.0 * (rec->e2 - 0.5 * d0) * t * f_u / gamma_M2;
  } else {
    // EN 1993-1-8 Table 3.8: β2 from 0.4 to 0.7, β3 from 0.5 to 0.7 over p1 = 2.5·d0 … 5·d0.
    const double low = n == 2 ? 0.4 : 0.5;
    if (rec->p1 < 2.5 * d0 + 0.001)
      beta = low;
    else if (rec->p1 > 5.0 * d0 - 0.001)
      beta = 0.7;
    else
      Interpolate_On_Segment(2.5 * d0, low, 5.0 * d0, 0.7, rec->p1, &beta);
    N = beta * rec->A_net_L * f_u / gamma_M2;
  }
  rec->N_u_Rd = N;
  if (list) {
    const char* dot = Mult_Dot_Markup;
    const char* index = n == 2 ? "2" : "3";
    if (detail >= 2) {
      Print_List_Text(list, "%sTragfähigkeit eines einseitg mit einer Schraubenreihe angeschlossenen Winkels:\n"_cp,
                      Line_Prefix);
      Print_List_Text(list, "%sAnschluss mit %d Schraube(n):\n", Line_Prefix, n);
      if (!one)
        Print_List_Text(list, "%sAbminderungsbeiwert ╗╬\\%s╬r = %.2lf für p╬\\1╬r = %.1lf mm\n"_cp, Line_Prefix, index, beta,
                        rec->p1);
    }
    if (detail >= 1) {
      if (one)
        Print_List_Text(list, "%sTragfähigkeit N╬\\u,Rd╬r = 2%s(e╬\\2╬r-0.5%sd╬\\0╬r)%st%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                        Line_Prefix, dot, dot, dot, dot, N * 0.001);
      else
        Print_List_Text(list, "%sTragfähigkeit N╬\\u,Rd╬r = (╗╬\\%s╬r%sA╬\\net,L╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                        Line_Prefix, index, dot, dot, N * 0.001);
      if (detail >= 2) Print_List_Text(list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, f_u);
      Print_List_Text(list, "\n");
    }
  }
  return N < -0.001 ? 1 : 0;
}

double Calc_Block_Tearing_From_Areas(int centric, FILE* list, int detail, double t, double l_nt, double l_nv,
                                     double f_y, double f_u, double gamma_M0, double gamma_M2) {
  // A factor that cannot divide leaves no resistance rather than an infinite one.
  if (!(gamma_M0 > 0.0) || !(gamma_M2 > 0.0)) return 0.0;
  const double A_nt = t * l_nt;
  const double A_nv = t * l_nv;
  const double tension = (centric ? 1.0 : 0.5) * f_u * A_nt / gamma_M2;
  const double V = tension + f_y * A_nv / (std::sqrt(3.0) * gamma_M0);
  if (list && detail >= 1) {
    const char* dot = Mult_Dot_Markup;
    if (detail >= 2)
      Print_List_Text(list,
                      centric ? "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung:\n"
                              : "%sSchraubengruppe unter exzentrischer Belastung:\n",
                      Line_Prefix);
    if (centric)
      Print_List_Text(list,
                      "%sSchubwiderstand V╬\\eff,Rd╬r = (A╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = %.2lf kN"_cp,
                      Line_Prefix, dot, dot, V * 0.001);
    else
      Print_List_Text(list,
                      "%sSchubwiderstand V╬\\eff,Rd╬r = (0.5%sA╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = %.2lf kN"_cp,
                      Line_Prefix, dot, dot, dot, V * 0.001);
    if (detail >= 2) Print_List_Text(list, ",  f╬\\u╬r = %.1lf N/mm²,  f╬\\y╬r = %.1lf N/mm²"_cp, f_u, f_y);
    Print_List_Text(list, "\n");
  }
  return V;
}

int Check_Blind_Hole_Engagement_Depth(double f_u, double f_ub, double delta_e, FILE* list, int detail) {
  // The rule of the thread engagement holds only for a tapped part no stronger than the bolt.
  if (f_ub + 0.001 <= f_u || !(f_u > 0.0)) {
    if (list) Print_List_Text(list, "%sf╬\\u╬r > f╬\\ub╬r: Ð nicht ermittelbar %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    return 1;
  }
  double required = (0.3 + 0.0008 * f_ub) * 600.0 / f_u;
  bool insufficient = delta_e < required;
  if (insufficient && required < delta_e + 0.01) {
    insufficient = false;
    required = delta_e;
  }
  if (list) {
    Print_List_Text(list, "%sÐ"_cp, Line_Prefix);
    if (detail >= 1)
      Print_List_Text(list, " = 600/f╬\\u╬r%s(0.3+0.4%sf╬\\ub╬r/500)"_cp, Mult_Dot_Markup, Mult_Dot_Markup);
    Print_List_Text(list, " = %.2lf mm", required);
    if (delta_e > 0.01)
      Print_List_Text(list, "  %s  úe = %.1lf mm  %s"_cp, Relation_Symbol_Le(required, delta_e), delta_e,
                      insufficient ? Get_Not_Ok_Mark() : Get_Ok_Mark());
    if (detail >= 2) Print_List_Text(list, "╬r, f╬\\u╬r = %.1lf N/mm², f╬\\ub╬r = %.1lf N/mm²"_cp, f_u, f_ub);
    Print_List_Text(list, "\n");
  }
  return insufficient ? 1 : 0;
}

// Preload, end and edge distances with spacing, tension resistance and elongation length of a
// fastener, each with its formula line in the list on request.
#include "elements/element_services.h"
#include "elements/fastener_record.h"
#include "foundation/code_page.h"

#include <cmath>
#include <cstring>

// ---- preload --------------------------------------------------------------------------------------

double Calc_Bolt_Preload(double f_ub, double A_s, double gamma_M7, FILE* list, int detail) {
  // A gamma_M7 of 0.001 or less means "do not divide" and yields the characteristic preload;
  // Calc_Slip_Resistance passes 0.0 for exactly that. With f_ub = 800, A_s = 245 and gamma_M7 =
  // 1.1 the result is 0.7*800*245/1.1 = 124727 N, undivided 137200 N.
  const bool divided = gamma_M7 > 0.001;
  const double result = divided ? 0.7 * f_ub * A_s / gamma_M7 : 0.7 * f_ub * A_s;
  if (list) {
    // The "d" in the index and the divisor printed below hang on the same flag as the calculation,
    // so the formula line matches the value.
    Print_List_Text(list, "F╬\\p,C%s╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r"_cp, divided ? "d" : "", Mult_Dot_Markup,
                    Mult_Dot_Markup);
    if (divided) Print_List_Text(list, " / └╬\\M7╬r"_cp);
    // Forces are computed in N; the factor 0.001 turns them into kN for the list only, the return
    // value stays in N.
    Print_List_Text(list, " = %.1lf kN", result * 0.001);
    if (detail > 1) Print_List_Text(list, ",  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, f_ub, A_s);
  }
  return result;
}

double Calc_Bolt_Regular_Preload(double f_yb, double A_s, FILE* list, int detail) {
  // Built on the yield strength f_yb instead of f_ub and without a partial factor: 0.7*640*245 =
  // 109760 N.
  const double F = 0.7 * f_yb * A_s;
  if (list) {
    Print_List_Text(list, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r"_cp, Mult_Dot_Markup, Mult_Dot_Markup);
    Print_List_Text(list, " = %.1lf kN", F * 0.001);
    if (detail > 1) Print_List_Text(list, ",  f╬\\yb╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, f_yb, A_s);
  }
  return F;
}

double Calc_Bolt_Loosening_Preload(double f_yb, double A_s, FILE* list, int detail) {
  const double F_star = 0.7 * f_yb * A_s;
  // Half of the regular preload, so 109760 N gives 54880 N. The 0.7 product is repeated here, so a
  // change to it must also be made in Calc_Bolt_Regular_Preload.
  const double F = 0.5 * F_star;
  if (list) {
    Print_List_Text(list, "0.5%sF╬\\p,C╬r*"_cp, Mult_Dot_Markup);
    Print_List_Text(list, " = %.1lf kN", F * 0.001);
    if (detail > 0) {
      Print_List_Text(list, "\n%s  ", Line_Prefix);
      Print_List_Text(list, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r"_cp, Mult_Dot_Markup, Mult_Dot_Markup);
      Print_List_Text(list, " = %.1lf kN", F_star * 0.001);
    }
  }
  return F;
}

// ---- end and edge distances, spacing ---------------------------------------------------------------

double Get_Fastener_Hole_Diameter(const Fastener_Rec* rec) {
  // The 0.0 for a null record lets the spacing minima below call this without a check of their
  // own.
  if (!rec) return 0.0;
  if (rec->kind == Fastener_Rivet) return rec->d0;
  // extra_clearance replaces delta_d for an oversize hole, it is not added to it: d = 20 with
  // delta_d = 2 gives 22 mm, with extra_clearance = 4 it gives 24 mm.
  return rec->d + (rec->hole_kind == Hole_Oversize ? rec->extra_clearance : rec->delta_d);
}

// Relies on the enumerator order: normal and oversize holes come before the slot kinds. A new hole
// kind must be placed accordingly.
static bool Is_Slotted(const Fastener_Rec* rec) { return rec->hole_kind >= Hole_Short_Slot_Perpendicular; }

// Slots need 1.5 times the hole diameter, round holes 1.2 times: for 22 mm that is 33.0 mm against
// 26.4 mm.
double Calc_Min_End_Distance(const Fastener_Rec* rec) {
  return rec ? (Is_Slotted(rec) ? 1.5 : 1.2) * Get_Fastener_Hole_Diameter(rec) : 0.0;
}
double Calc_Min_Edge_Distance(const Fastener_Rec* rec) { return Calc_Min_End_Distance(rec); }
double Calc_Min_Spacing_P1(const Fastener_Rec* rec) { return 2.2 * Get_Fastener_Hole_Diameter(rec); }
double Calc_Min_Spacing_P2(const Fastener_Rec* rec) { return 2.4 * Get_Fastener_Hole_Diameter(rec); }
// Keeps the factor 1.2 even for a slotted hole, unlike Calc_Min_End_Distance.
double Calc_Min_Distance_Normal_Hole(const Fastener_Rec* rec) { return 1.2 * Get_Fastener_Hole_Diameter(rec); }

namespace {

// Bundles the settings shared by the checks of e and p, so that Run needs just the distance and
// its type. The pointers are borrowed, and Run reads rec unchecked, so rec must not be null.
struct Distance_Check {
  const Fastener_Rec* rec;
  double t;
  int weathering;
  const char* label;
  FILE* list;
  int popup, show, maximum;
  const char* index;  // printed index: "1", "2", or "" with an empty label
  bool along_force;   // p1 (in the direction of the force) rather than p2

  // One distance: answers 1 for a violated minimum plus 2 for an exceeded maximum.
  int Run(double x, bool edge) const {
    const double d0 = Get_Fastener_Hole_Diameter(rec);
    // Same factors as in the Calc_Min functions above; they must be changed together, otherwise
    // the check and the proposed minima disagree.
    const double factor = edge ? (Is_Slotted(rec) ? 1.5 : 1.2) : (along_force ? 2.2 : 2.4);
    const double minimum = factor * d0;
    // The 0.001 mm margin keeps a distance exactly at the limit from failing through rounding.
    const bool below = x < minimum - 0.001;
    int result = below ? 1 : 0;
    // Edge distances of slotted holes have no maximum here; spacings are checked for every hole
    // kind.
    const bool check_max = maximum && (!edge || rec->hole_kind <= Hole_Oversize);
    double max_value = 0.0;
    // The switch points are where both terms meet, 8*15.625 = 125, 14*12.5 = 175 and 14*14.2857 =
    // 200. For t = 20 the edge limit is 120 mm, or 160 mm with weathering; the spacing limit is
    // 200 mm, or 175 mm with weathering.
    if (check_max) {
      if (edge)
        max_value = weathering ? (t > 15.625 ? 8.0 * t : 125.0) : 4.0 * t + 40.0;
      else if (weathering)
        max_value = t < 12.5 ? 14.0 * t : 175.0;
      else
        max_value = t < 14.2857 ? 14.0 * t : 200.0;
      if (x > max_value + 0.001) result |= 2;
    }
    // The popup does not depend on the list and reports a violated minimum, not an exceeded
    // maximum.
    if (below && popup)
      PrintMessage(edge ? "%se%s < %.1lf*d0 = %.1lf mm" : "%sp%s < %.1lf*d0 = %.1lf mm", "Schraubenabstand ", index,
                   factor, minimum);
    // A violated minimum is listed even without show; an exceeded maximum alone is then found just
    // in the return value.
    if (!list || !(below || show)) return result;
    char start[160];
    // Three cases: a text label is printed with a tab, an empty label leaves the line prefix
    // alone, and a null label selects the default caption for edge or hole distance.
    if (label && label[0])
      std::snprintf(start, sizeof start, "%s%s ╬t"_cp, Line_Prefix, label);
    else if (label)
      std::snprintf(start, sizeof start, "%s", Line_Prefix);
    else
      std::snprintf(start, sizeof start, edge ? "%sRandabstand: ╬t"_cp : "%sLochabstand: ╬t"_cp, Line_Prefix);
    Print_List_Text(list, edge ? "%se╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp
                               : "%sp╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp,
                    start, index, x, Get_Relation_Symbol_Min(x, minimum), factor, Mult_Dot_Markup, minimum);
    bool max_printed = false;
    if (check_max && show) {
      const char* format;
      if (edge)
        format = weathering ? "%s╬te╬\\%s╬r = %.1lf mm %s max(8%st, 125 mm) = %.1lf mm"_cp
                            : "%s╬te╬\\%s╬r = %.1lf mm %s 4%st + 40 mm = %.1lf mm"_cp;
      else
        format = weathering ? "%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 175 mm) = %.1lf mm"_cp
                            : "%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 200 mm) = %.1lf mm"_cp;
      Print_List_Text(list, format, ",  ", index, x, Relation_Symbol_Le(x, max_value), Mult_Dot_Markup, max_value);
      max_printed = true;
    }
    // The failure mark takes precedence, so a line gets one mark at most even when both result
    // bits are set.
    if (below)
      Print_List_Text(list, "  %s\n", Get_Failure_Mark());
    else if (max_printed && (result & 2))
      Print_List_Text(list, "  %s\n", Get_Warning_Mark());
    else
      Print_List_Text(list, "\n");
    return result;
  }
};

}  // namespace

int Check_Bolt_Spacing(const Fastener_Rec* rec, double t, double e, double p, int direction, int weathering,
                       const char* label, FILE* list, int popup, int show, int maximum) {
  if (!rec) return 0;
  // Distances within 0.01 mm of zero count as not given. The absolute value lets a negative entry
  // through to the check, where it fails the minimum.
  const bool has_e = std::fabs(e) > 0.01;
  const bool has_p = std::fabs(p) > 0.01;
  if (!has_e && !has_p) return 0;
  if (list) Set_List_Tab_Interval(2, 3.0);
  // With an empty label the distance is printed without its index.
  const char* index = label && !label[0] ? "" : direction >= 1 ? "1" : "2";
  // Positional initialisation: the order must follow the field order of Distance_Check, in which
  // several neighbouring fields are ints and could be swapped unnoticed.
  const Distance_Check check{rec, t, weathering, label, list, popup, show, maximum, index, direction >= 1};
  int result = 0;
  // The bits of both distances are merged, so 3 may mean that e is too small and p too large.
  if (has_e) result |= check.Run(e, true);
  if (has_p) result |= check.Run(p, false);
  return result;
}

// ---- tension resistance and elongation length ------------------------------------------------------

double Calc_Fastener_Tension_Resistance(const Fastener_Rec* rec, int fracture, double gamma_M2, double gamma_M7,
                                        FILE* list, int detail) {
  if (!rec || gamma_M2 < 0.001) return 0.0;
  const bool rivet = rec->kind == Fastener_Rivet;
  double F = 0.0;
  double k2 = 0.0;
  const double A_0 = 0.7853981633974483 * rec->d0 * rec->d0;
  if (rivet) {
    F = 0.6 * rec->material.f_u * A_0 / gamma_M2;
  } else {
    // Fracture outranks the countersunk reduction. With k2 = 0.9, f_ub = 800, A_s = 245 and
    // gamma_M2 = 1.25 the resistance is 141120 N.
    k2 = fracture ? 1.0 : rec->countersunk ? 0.63 : 0.9;
    F = k2 * rec->f_ub * rec->A_s / gamma_M2;
  }
  // Preloaded bolts of slip-resistant connections: at most the design preload.
  bool limited = false;
  const bool user_preload = rec->F_pC_user > 0.01;
  if (rec->kind == Fastener_Bolt && rec->preloaded && rec->slip_resistant && gamma_M7 > 0.01) {
    // The null list makes this call silent; the formula is printed further down once it is known
    // that the limit governs. Continuing the example, 137200/1.1 = 124727 N is below 141120 N and
    // replaces it.
    const double F_lim = user_preload ? rec->F_pC_user / gamma_M7 : Calc_Bolt_Preload(rec->f_ub, rec->A_s, gamma_M7, nullptr, 0);
    if (F_lim > 0.001 && F_lim < F - 0.001) {
      F = F_lim;
      limited = true;
    }
  }
  if (!list) return F;
  if (limited) {
    Print_List_Text(list, "F╬\\t,Rd╬r = "_cp);
    if (user_preload) {
      const bool shown_divided = gamma_M7 > 0.1;
      Print_List_Text(list, "F╬\\p,C%s╬r = %.1lf"_cp, shown_divided ? "d" : "", rec->F_pC_user * 0.001);
      if (shown_divided) Print_List_Text(list, " / └╬\\M7╬r"_cp);
      Print_List_Text(list, " = %.1lf kN", F * 0.001);
    } else {
      Calc_Bolt_Preload(rec->f_ub, rec->A_s, gamma_M7, list, detail);
    }
    return F;
  }
  // A gamma_M2 of 1.0 is taken as a request for the characteristic value: the index becomes Rk and
  // the divisor disappears from the formulas.
  const bool characteristic = std::fabs(gamma_M2 - 1.0) < 0.001;
  Print_List_Text(list, characteristic ? "F╬\\t,Rk╬r = "_cp : "F╬\\t,Rd╬r = "_cp);
  if (detail == 0) {
    Print_List_Text(list, "%.2lf kN", F * 0.001);
    return F;
  }
  const char* dot = Mult_Dot_Markup;
  if (rivet) {
    Print_List_Text(list, characteristic ? "0.6%sf╬\\ur╬r%sA╬\\0╬r = %.2lf kN"_cp
                                         : "(0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                    dot, dot, F * 0.001);
    if (detail != 1)
      Print_List_Text(list, ",  f╬\\ur╬r = %.1lf N/mm²,  A╬\\0╬r = %.1lf mm²"_cp, rec->material.f_u, A_0);
  } else if (fracture) {
    Print_List_Text(list, characteristic ? "f╬\\ub╬r%sA╬\\s╬r = %.2lf kN"_cp : "(f╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                    dot, F * 0.001);
    if (detail != 1) Print_List_Text(list, " (Bruchversagen),  f╬\\ub╬r = %.1lf N/mm²"_cp, rec->f_ub);
  } else {
    Print_List_Text(list, characteristic ? "k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r = %.2lf kN"_cp
                                         : "(k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                    dot, dot, F * 0.001);
    Print_List_Text(list, ",  k╬\\2╬r = %.2lf"_cp, k2);
    if (detail != 1) {
      if (rec->countersunk) Print_List_Text(list, " (Senkschraube)");
      Print_List_Text(list, ",  f╬\\ub╬r = %.1lf N/mm²"_cp, rec->f_ub);
    }
  }
  return F;
}

double Calc_Bolt_Elongation_Length(const Fastener_Rec* rec, double t_ges, FILE* list, int detail) {
  if (!rec) return 0.0;
  const double t_p = Get_Bolt_Size_Tp(rec->size, rec->hv_set, rec->t_p);
  // Any washer count other than 2 is treated as one washer.
  const bool two_washers = rec->washers == 2;
  if (rec->countersunk) {
    double L = t_ges;
    // A countersink depth near zero marks that end as not sunk, so it adds its half head or nut.
    // With t_ges = 40, t_ks = 5, t_ms = 0, t_p = 3 and t_m = 16 only the nut end counts: 40 + 3 +
    // 8 = 51 mm.
    const bool head = rec->t_ks < 0.001;
    const bool nut = rec->t_ms < 0.001;
    if (head) L += rec->t_k / 2.0 + (two_washers ? t_p : 0.0);
    if (nut) L += t_p + rec->t_m / 2.0;
    if (list && detail >= 1) {
      if (detail != 1) Print_List_Text(list, "%sDehnlänge einer Senkschraube "_cp, Line_Prefix);
      Print_List_Text(list, "L╬\\b╬r = t╬\\ges╬r"_cp);
      if (head) {
        Print_List_Text(list, " + t╬\\k╬r/2"_cp);
        if (two_washers) Print_List_Text(list, " + t╬\\p╬r"_cp);
      }
      if (nut) Print_List_Text(list, " + t╬\\p╬r + t╬\\m╬r/2"_cp);
      Print_List_Text(list, " = %.1lf mm", L);
      Print_List_Text(list, ",  t╬\\ges╬r = %.1lf mm"_cp, t_ges);
      if (detail != 1) Print_List_Text(list, "\n");
    }
    return L;
  }
  const double n = two_washers ? 2.0 : 1.0;
  // Half of the head and half of the nut take part in the elongation: 40 + 2*3 + (13+16)/2 = 60.5
  // mm with two washers.
  const double L = t_ges + n * t_p + (rec->t_k + rec->t_m) / 2.0;
  if (list && detail >= 1) {
    char factor[32];
    std::snprintf(factor, sizeof factor, "%s", two_washers ? "2" : "");
    // The size argument of strncat excludes the terminator, hence the extra minus 1.
    if (two_washers) std::strncat(factor, Mult_Dot_Markup, sizeof factor - std::strlen(factor) - 1);
    if (detail >= 2) Print_List_Text(list, "%sDehnlänge einer Schraube "_cp, Line_Prefix);
    Print_List_Text(list, "L╬\\b╬r = t╬\\ges╬r + %st╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = %.1lf mm"_cp, factor, L);
    Print_List_Text(list, ",  t╬\\ges╬r = %.1lf mm"_cp, t_ges);
    if (detail >= 2) Print_List_Text(list, "\n");
  }
  return L;
}

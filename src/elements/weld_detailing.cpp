// Detailing rules of a weld before it is verified: plate thickness, minimum and maximum
// fillet throats (with the German annex's rules), throat limits of partial-penetration butt
// welds, slot and plug shapes, and the minimum effective length.
#include "elements/element_services.h"
#include "elements/partial_factors.h"
#include "elements/weld_geometry.h"
#include "foundation/code_page.h"

#include <cmath>

namespace {

struct Weld_Lines {
  FILE* list;
  int popup;
  const char* label;

  template <typename... Args>
  void Line(const char* mark, const char* format, Args... args) const {
    if (!list) return;
    Print_List_Text(list, format, Line_Prefix, label, args...);
    Print_List_Text(list, "  %s\n", mark);
  }
};

}  // namespace

int Check_Weld_Detailing(Weld_Geometry_Rec* weld, double t1, double t2, int mode, int hollow, FILE* list, int popup,
                         const char* label, int verbose) {
  if (!weld) return 0;
  if (!label) label = "";
  const Weld_Lines out{list, popup, label};
  if (weld->kind == Weld_Butt && weld->full_penetration == 1) return 0;
  int result = 0;

  // Opening angle.
  if (weld->kind == Weld_Slot || weld->kind == Weld_Plug) weld->theta = 90.0;
  if (weld->kind == Weld_Fillet && weld->theta < 0.1) weld->theta = 90.0;

  // Plate thickness.
  if (!hollow) {
    const double t[2] = {t1, t2};
    for (int i = 0; i < 2; ++i) {
      if (t[i] <= 2.499) continue;
      const char* format = i == 0 ? "%s%sBlechdicke t╬\\1╬r = %.1lf mm %s 4 mm"_cp : "%s%sBlechdicke t╬\\2╬r = %.1lf mm %s 4 mm"_cp;
      if (t[i] < 3.999) {
        out.Line(Get_Not_Ok_Mark(), format, t[i], Relation_Symbol_Le(t[i], 4.0));
        if (popup) PrintMessage(i == 0 ? "Blechdicke t1 = %.1lf mm < 4 mm" : "Blechdicke t2 = %.1lf mm < 4 mm", t[i]);
        result = 1;
      } else if (verbose) {
        out.Line(Get_Ok_Mark(), format, t[i], Relation_Symbol_Le(t[i], 4.0));
      }
    }
  } else {
    const bool thin1 = t1 > 2.499 && t1 < 3.999;
    const bool thin2 = t2 > 2.499 && t2 < 3.999;
    if (verbose && (thin1 || thin2)) {
      if (t1 > 2.499)
        out.Line(Get_Ok_Mark(), "%s%sHohlprofil: Blechdicke t╬\\1╬r = %.1lf mm %s 2.5 mm"_cp, t1, Relation_Symbol_Le(t1, 2.5));
      if (t2 > 2.499)
        out.Line(Get_Ok_Mark(), "%s%sHohlprofil: Blechdicke t╬\\2╬r = %.1lf mm %s 2.5 mm"_cp, t2, Relation_Symbol_Le(t2, 2.5));
    }
    mode = 1;
  }

  if (weld->kind == Weld_Fillet) {
    const double a = weld->a;
    if (a < 0.1) return result;
    const double t_max = t1 > t2 ? t1 : t2;
    double t_min = t1 < t2 ? t1 : t2;
    if (t_min < 2.499) t_min = t1 >= 2.499 ? t1 : t2;
    const bool de = Is_NA_DE_Active() != 0;
    bool five_mm_failed = false;
    if (de && t_max > 29.999) {
      five_mm_failed = a < 4.999;
      if (five_mm_failed || verbose)
        out.Line(five_mm_failed ? Get_Failure_Mark() : Get_Ok_Mark(),
                 "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm"_cp, a,
                 Relation_Symbol_Le(a, 5.0), 5.0);
      if (five_mm_failed && popup)
        PrintMessage("%sNA-DE: Blechdicke tmax ‗ 30 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm"_cp, label, a,
                     Relation_Symbol_Le(a, 5.0), 5.0);
    } else if (de && t_max > 2.999) {
      const double a_min = std::sqrt(t_max) - 0.5;
      const bool failed = a < a_min - 0.001;
      if (failed || verbose)
        out.Line(failed ? Get_EC3_Condition_Mark() : Get_Ok_Mark(),
                 "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm"_cp,
                 a, Relation_Symbol_Le(a, a_min), a_min);
      if (failed) {
        Note_EC3_1_8_Condition("%sNA-DE: Nahtdicke a = %.1lf mm, mindestens a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm"_cp,
                               label, a, a_min);
        if (popup)
          PrintMessage("%sNA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm"_cp, label, a,
                       Relation_Symbol_Le(a, a_min), a_min);
      }
    }
    if (de && t_min > 0.001 && !hollow) {
      const double a_max = 0.7 * t_min;
      if (a > a_max + 0.1 || verbose) {
        if (list) {
          Print_List_Text(list, "%s%sNahtdicke a = %.1lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.1lf mm"_cp, Line_Prefix,
                          label, a, Relation_Symbol_Le(a, a_max), Mult_Dot_Markup, a_max);
          Print_List_Text(list, " (Schweisstechnik, s. DIN 18800)");
          Print_List_Text(list, "  %s\n", a > a_max + 0.001 ? Get_Warning_Mark() : Get_Ok_Mark());
        }
      }
    }
    if (!five_mm_failed) {
      const bool failed = a < 2.999;
      if (failed || verbose)
        out.Line(failed ? Get_EC3_Condition_Mark() : Get_Ok_Mark(), "%s%sNahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm"_cp,
                 a, Relation_Symbol_Ge(a, 3.0), 3.0);
      if (failed) {
        Note_EC3_1_8_Condition("%sNahtdicke a = %.1lf mm, mindestens 3 mm", label, a);
        if (popup) PrintMessage("%sNahtdicke a = %.1lf mm %s amin = %.0lf mm", label, a, Relation_Symbol_Ge(a, 3.0), 3.0);
      }
    }
  }

  if (weld->kind == Weld_Butt && weld->full_penetration == 0) {
    const double a = weld->a;
    if (a < 0.1) {
      if (list) Print_List_Text(list, "%s%sNahtdicke a = 0  ê  kein Check\n"_cp, Line_Prefix, label);
    } else {
      // The wall met at an angle counts with its thickness across the weld; parts in line
      // (or an angle without a sine) count with the thickness itself.
      const double angle = (mode == 2 ? 90.0 - weld->theta : weld->theta) * 0.017453292519943295;
      const double sine = std::sin(angle);
      const bool in_line_angle = weld->theta < 0.1 || std::fabs(sine) < 1e-9;
      const double t2_eff = in_line_angle ? std::fabs(t2) : std::fabs(t2 / sine);
      const double t = t1 > t2_eff ? t1 : t2_eff;
      if (t > 2.499) {
        auto reduction = [mode](double thickness) {
          if (mode == 0) return thickness <= 15.0 ? 3.0 : 0.2 * thickness;
          return 0.2 * thickness;
        };
        double t_reduced = t;
        double dt = 0.0;
        if (weld->theta < 0.1 && t1 > 2.499 && t1 - reduction(t1) < t_reduced) {
          dt = reduction(t1);
          t_reduced = t1 - dt;
        }
        if (t2_eff > 2.499 && t2_eff - reduction(t2_eff) < t_reduced) {
          dt = reduction(t2_eff);
          t_reduced = t2_eff - dt;
        }
        const double limit = mode == 0 ? t_reduced / 2.0 : t_reduced;
        const bool failed = a > limit + 0.001;
        if (failed || verbose)
          out.Line(failed ? Get_Not_Ok_Mark() : Get_Ok_Mark(),
                   mode == 0
                       ? "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-út)/2 = %.1lf mm, t = %.1lf mm, út = %.1lf mm"_cp
                       : "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-út = %.1lf mm, t = %.1lf mm, út = %.1lf mm"_cp,
                   a, Relation_Symbol_Ge(a, limit), limit, t_reduced + dt, dt);
        if (failed) {
          if (popup)
            PrintMessage(mode == 0
                             ? "nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ (t-út)/2 = %.1lf mm, t = %.1lf mm, út = %.1lf mm\n"_cp
                             : "nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ t-út = %.1lf mm, t = %.1lf mm, út = %.1lf mm\n"_cp,
                         a, limit, t_reduced + dt, dt);
          result = 1;
        }
      }
    }
  }

  if (weld->kind == Weld_Slot && weld->l < weld->d + 0.001) {
    result = 1;
    if (list) Print_List_Text(list, "%s%sLochlänge l = %.1lf mm ¾ Schlitzdurchmesser d\n"_cp, Line_Prefix, label, weld->l);
  }

  if (weld->kind == Weld_Plug) {
    if (weld->l < weld->d) {
      if (list)
        Print_List_Text(list, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  ê  l = d\n"_cp, Line_Prefix, label, weld->l);
      weld->l = weld->d;
    } else if (verbose && list) {
      Print_List_Text(list, "%s%sLochlänge l = %.1lf mm ‗ Lochdurchmesser d  %s\n"_cp, Line_Prefix, label, weld->l,
                      Get_Ok_Mark());
    }
  }
  return result;
}

int Check_Weld_Min_Length(int kind, int full_penetration, double a, double l_eff, FILE* list, const char* label,
                          int verbose) {
  // No length given. A negative effective length (a fillet weld shorter than its two end
  // craters) is a length that is too short, not a missing one.
  if (l_eff < 0.001 && l_eff > -0.001) return 0;
  if (!(kind == Weld_Fillet || (kind == Weld_Butt && full_penetration == 0))) return 0;
  const bool short_30 = l_eff < 30.0;
  const bool short_6a = l_eff < 6.0 * a;
  if (!list) return short_30 || short_6a ? 1 : 0;
  if (!label) label = "";
  if (verbose || short_30) {
    Print_List_Text(list, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm"_cp, Line_Prefix, label, l_eff,
                    Relation_Symbol_Le(l_eff, 30.0));
    if (short_30)
      Print_List_Text(list, "  ê  statisch nicht wirksam %s"_cp, Get_Warning_Mark());
    else
      Print_List_Text(list, "  %s", Get_Ok_Mark());
    Print_List_Text(list, "\n");
  }
  if (short_6a || verbose) {
    Print_List_Text(list, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm"_cp, Line_Prefix, label, l_eff,
                    Relation_Symbol_Le(l_eff, 6.0 * a), Mult_Dot_Markup, 6.0 * a);
    if (short_6a)
      Print_List_Text(list, "  ê  statisch nicht wirksam %s"_cp, Get_Warning_Mark());
    else
      Print_List_Text(list, "  %s", Get_Ok_Mark());
    Print_List_Text(list, "\n");
  }
  return short_30 || short_6a ? 1 : 0;
}

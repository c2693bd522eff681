// Makes a fastener consistent and complete: allowed option combinations, dimensions, areas
// and strengths from the bolt tables (or the user's), preload, and the admissibility of
// classes, sizes and materials, with the German annex's rules where that annex is active.
#include "elements/element_services.h"
#include "elements/fastener_record.h"
#include "elements/partial_factors.h"
#include "elements/steel_grades.h"
#include "foundation/code_page.h"

#include <cassert>
#include <cmath>

namespace {

// One failed rule: the list line ends in the failure mark.
struct Reporter {
  FILE* list;
  int popup;
  int result = 0;

  template <typename... Args>
  void Fail(const char* box_format, const char* list_format, Args... args) {
    result = 1;
    if (popup) PrintMessage(box_format, args...);
    if (list) Print_List_Text(list, list_format, Line_Prefix, args..., Get_Failure_Mark());
  }
};

int Check_Rivet_Or_Pin(Fastener_Rec* rec, Reporter& report) {
  const bool rivet = rec->kind == Fastener_Rivet;
  rec->hole_kind = Hole_Normal;
  rec->fit_bolt = 0;
  rec->countersunk = 0;
  const bool de = Is_NA_DE_Active() != 0;
  bool notice = false;
  Material_Rec& m = rec->material;
  if (rec->material_index == 2) {
    if (Check_Material_Rec(&m, rivet ? rec->d0 : rec->pin_d, report.list, report.popup, "")) report.result = 1;
    if (!m.user_values) {
      const bool s235 = Is_Grade_S235_Family(m.rule_grade) != 0;
      if (rivet && s235) m.f_u = 400.0;
      const bool admitted = rivet ? s235 : s235 || Is_Grade_S355_Family(m.rule_grade);
      if (de && !admitted) {
        const char* name = Get_Steel_Grade_List_Name(0, m.rule_grade);
        report.Fail(rivet ? "NA-DE: Stahlgüte %s nicht zugelassen"_cp : "NA-DE: Stahlgüte %s nicht zugelassen\n"_cp,
                    "%sNA-DE: Stahlgüte %s nicht zugelassen %s\n"_cp, name);
      }
    }
  } else if (rec->material_index == 0 || rec->material_index == 1) {
    if (!de && report.list) {
      Print_List_Text(report.list,
                      rivet ? "%sNietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"_cp
                            : "%sBolzenwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"_cp,
                      Line_Prefix);
      notice = true;
    }
    if (rivet) {
      m.f_y = Get_Rivet_Steel_Fyr(rec->material_index, m.f_y);
      m.f_u = Get_Rivet_Steel_Fur(rec->material_index, m.f_u);
    } else {
      m.f_y = Get_Pin_Material_Fyp(rec->material_index, m.f_y);
      m.f_u = Get_Pin_Material_Fup(rec->material_index, m.f_u);
    }
  } else {
    // A material index from nowhere would leave the strengths of whatever the record held.
    report.Fail(rivet ? "Nietwerkstoff Nr. %d nicht vorhanden" : "Bolzenwerkstoff Nr. %d nicht vorhanden",
                rivet ? "%sNietwerkstoff Nr. %d nicht vorhanden %s\n" : "%sBolzenwerkstoff Nr. %d nicht vorhanden %s\n",
                rec->material_index);
  }
  if (rivet) {
    if (rec->d0 < 0.001) report.Fail("Nietlochdurchmesser = %.1lf mm", "%sNietlochdurchmesser = %.1lf mm %s\n", rec->d0);
  } else {
    if (rec->pin_d < 0.001) report.Fail("Bolzendurchmesser = %.1lf mm", "%sBolzendurchmesser = %.1lf mm %s\n", rec->pin_d);
    if (rec->pin_d > rec->d0) rec->d0 = rec->pin_d;
  }
  if (notice) Add_List_Paragraph_Space(0.3);
  return report.result;
}

// The standard class nearest to a user f_ub (ties go to the lower class).
int Nearest_Class(int stored, double f_ub) {
  static const int carbon[] = {Bolt_Class_4_6, Bolt_Class_5_6, Bolt_Class_6_8, Bolt_Class_8_8, Bolt_Class_10_9};
  static const int stainless[] = {Bolt_Class_Stainless_50, Bolt_Class_Stainless_70, Bolt_Class_Stainless_80};
  const int* classes = stored > Bolt_Class_10_9 ? stainless : carbon;
  const int n = stored > Bolt_Class_10_9 ? 3 : 5;
  int best = classes[0];
  for (int i = 1; i < n; ++i)
    if (std::fabs(Bolt_Class_Table[classes[i]].f_ub - f_ub) < std::fabs(Bolt_Class_Table[best].f_ub - f_ub))
      best = classes[i];
  return best;
}

int Nearest_Size(double d) {
  int best = 0;
  for (int i = 1; i < Bolt_Size_Count; ++i)
    if (std::fabs(Bolt_Size_Table[i].d - d) < std::fabs(Bolt_Size_Table[best].d - d)) best = i;
  return best;
}

}  // namespace

int Check_Fastener_Rec(Fastener_Rec* rec, FILE* list, int popup) {
  if (!rec) return 0;
  Reporter report{list, popup};
  if (rec->kind < 0 || rec->kind > 3) {
    // A kind outside the four would pass every later check unseen.
    report.Fail("Verbindungsmittelart %d nicht vorhanden", "%sVerbindungsmittelart %d nicht vorhanden %s\n", rec->kind);
    return 1;
  }
  if (rec->kind == Fastener_Rivet || rec->kind == Fastener_Pin) return Check_Rivet_Or_Pin(rec, report);

  const bool injection = rec->kind == Fastener_Injection_Bolt;
  const bool de = Is_NA_DE_Active() != 0;

  // 1. Option combinations.
  if (injection) {
    rec->hv_set = 1;
    rec->blind_hole = 0;
    rec->fit_bolt = 0;
    rec->countersunk = 0;
    if (rec->hole_kind > Hole_Oversize) rec->hole_kind = Hole_Oversize;
  }
  if (rec->user_dimensions) rec->fit_bolt = 0;
  if (!rec->slip_resistant) {
    if (rec->hole_kind == Hole_Long_Slot_Perpendicular) rec->hole_kind = Hole_Short_Slot_Perpendicular;
    if (rec->hole_kind == Hole_Long_Slot_Parallel) rec->hole_kind = Hole_Short_Slot_Parallel;
  }
  if (rec->countersunk || rec->blind_hole || rec->fit_bolt) rec->hole_kind = Hole_Normal;
  if (rec->hole_kind < 0 || rec->hole_kind > Hole_Long_Slot_Parallel) {
    report.Fail("Lochart %d nicht vorhanden", "%sLochart %d nicht vorhanden %s\n", rec->hole_kind);
    rec->hole_kind = Hole_Normal;
  }

  // 2. Size.
  if (!rec->user_dimensions && rec->size < 0) {
    report.Fail("Schraubengröße Nr. %d nicht vorhanden"_cp, "%sSchraubengröße Nr. %d nicht vorhanden %s\n"_cp, rec->size);
    return 1;
  }
  const bool table_size = rec->size >= 0 && rec->size < Bolt_Size_Count;
  // The size as it was given (the table's diameter, or the user's); only a message needs it.
  const double given_d = table_size ? Bolt_Size_Table[rec->size].d : rec->d;
  const auto size_label = [given_d](char (&text)[32]) -> const char* {
    std::snprintf(text, sizeof text, "M%.0lf", given_d);
    return text;
  };
  if (injection && !rec->user_dimensions && rec->size < Bolt_Size_M12) {
    char label[32];
    report.Fail("Schraubengröße %s nicht zugelassen\n"_cp, "%sSchraubengröße %s nicht zugelassen %s\n"_cp,
                size_label(label));
  }

  // 3. Dimensions from the size table.
  if (!rec->user_dimensions && table_size) {
    assert(rec->size >= 0 && rec->size < Bolt_Size_Count);
    const Bolt_Size_Row& row = Bolt_Size_Table[rec->size];
    rec->d = row.d;
    if (rec->fit_bolt) {
      rec->d += 1.0;
      rec->delta_d = 0.0;
    } else {
      rec->delta_d = row.delta_d;
    }
    rec->A = 0.7853981633974483 * rec->d * rec->d;
    rec->A_s = row.A_s_cm2 * 100.0;
    rec->s = Get_Bolt_Size_S(rec->size, rec->hv_set, rec->s);
    rec->e = Get_Bolt_Size_E(rec->size, rec->hv_set, rec->e);
    rec->t_p = Get_Bolt_Size_Tp(rec->size, rec->hv_set, rec->t_p);
    rec->d_p = Get_Bolt_Size_Dp(rec->size, rec->hv_set, rec->d_p);
    rec->t_k = Get_Bolt_Size_Tk(rec->size, rec->hv_set, rec->t_k);
    rec->t_m = Get_Bolt_Size_Tm(rec->size, rec->hv_set, rec->t_m);
    rec->washers = 1;
  }
  if (rec->user_dimensions) {
    // Without a shank or a stress area every resistance of the bolt would be 0.
    if (!(rec->d >= 1.0))
      report.Fail("Schaftdurchmesser d = %.1lf mm < 1 mm", "%sSchaftdurchmesser d = %.1lf mm < 1 mm %s\n", rec->d);
    if (!(rec->A_s >= 1.0))
      report.Fail("Spannungsquerschnittsfläche As = %.1lf mm² < 1 mm²"_cp,
                  "%sSpannungsquerschnittsfläche A╬\\s╬r = %.1lf mm² < 1 mm² %s\n"_cp, rec->A_s);
  }

  // 4. Countersunk bolts with standard dimensions take the countersink depths.
  if (rec->countersunk && !rec->user_dimensions) {
    if (rec->t_ks > 0.001) rec->t_k = rec->t_ks;
    if (rec->t_ms > 0.001) rec->t_m = rec->t_ms;
  }

  // 5. Holes.
  if (!rec->user_dimensions && rec->hole_kind > Hole_Normal) rec->washers = 2;
  if (rec->hole_kind == Hole_Oversize && rec->extra_clearance < rec->delta_d) rec->extra_clearance = rec->delta_d;
  if (rec->hole_kind >= Hole_Short_Slot_Perpendicular && rec->extra_clearance < 0.0) rec->extra_clearance = 0.0;
  if (rec->countersunk && rec->d + rec->delta_d > rec->countersink_d) rec->countersink_d = (rec->s + rec->e) / 2.0;

  // 6. User strengths.
  if (rec->user_strengths) {
    if (rec->f_yb > rec->f_ub) {
      if (rec->f_yb - rec->f_ub < 0.1)
        rec->f_yb = rec->f_ub;
      else
        report.Fail("Streckgrenze > Zugfestigkeit", "%sStreckgrenze > Zugfestigkeit %s\n");
    }
    if (!(rec->f_yb >= 1.0) || !(rec->f_ub >= 1.0))
      report.Fail("Festigkeit der Schraube fyb = %.1lf N/mm², fub = %.1lf N/mm² < 1 N/mm²"_cp,
                  "%sFestigkeit der Schraube f╬\\yb╬r = %.1lf N/mm², f╬\\ub╬r = %.1lf N/mm² < 1 N/mm² %s\n"_cp, rec->f_yb,
                  rec->f_ub);
  } else {
    // 7. Standard strengths.
    const char* class_label = Get_Bolt_Class_Label(rec->strength_class);
    if (rec->strength_class < 0 || rec->strength_class >= Bolt_Class_Count) {
      report.Fail("Schraubenklasse Nr. %d nicht vorhanden", "%sSchraubenklasse Nr. %d nicht vorhanden %s\n",
                  rec->strength_class);
    } else if (injection && rec->strength_class != Bolt_Class_8_8 && rec->strength_class != Bolt_Class_10_9) {
      report.Fail("Schraubenklasse %s nicht zugelassen", "%sSchraubenklasse %s nicht zugelassen %s\n", class_label);
    } else if (!injection && de &&
               (rec->strength_class == Bolt_Class_4_8 || rec->strength_class == Bolt_Class_5_8 ||
                rec->strength_class == Bolt_Class_6_8)) {
      report.Fail("NA-DE: Schraubenklasse %s nicht zugelassen", "%sNA-DE: Schraubenklasse %s nicht zugelassen %s\n",
                  class_label);
    }
    if (Is_Stainless_Bolt_Class(rec->strength_class)) rec->countersunk = 0;
    if (rec->strength_class >= 0 && rec->strength_class < Bolt_Class_Count) {
      rec->f_yb = Bolt_Class_Table[rec->strength_class].f_yb;
      rec->f_ub = Bolt_Class_Table[rec->strength_class].f_ub;
      if (rec->strength_class <= Bolt_Class_10_9) rec->elongation = Bolt_Class_Table[rec->strength_class].elongation;
    }
    // 8. Sizes of the stainless classes.
    if (Is_Stainless_Bolt_Class(rec->strength_class)) {
      const double limit = rec->strength_class == Bolt_Class_Stainless_50   ? 39.1
                           : rec->strength_class == Bolt_Class_Stainless_70 ? 24.1
                                                                            : 20.1;
      const double d = rec->user_dimensions || !table_size ? rec->d : Bolt_Size_Table[rec->size].d;
      if (d > limit) {
        char size_text[32];
        if (rec->user_dimensions)
          std::snprintf(size_text, sizeof size_text, "d = %.1lf mm", rec->d);
        else
          size_label(size_text);
        report.Fail("Edelstahl FK %s: Schraubengröße %s nicht zugelassen"_cp,
                    "%sEdelstahl FK %s: Schraubengröße %s nicht zugelassen %s\n"_cp, Get_Bolt_Class_Label(rec->strength_class),
                    static_cast<const char*>(size_text));
      }
    }
  }

  // 9. Preload.
  const bool high_strength = rec->user_strengths ? rec->f_ub > 700.1
                                                 : rec->strength_class == Bolt_Class_8_8 ||
                                                       rec->strength_class == Bolt_Class_10_9 ||
                                                       rec->strength_class == Bolt_Class_Stainless_80;
  rec->preloaded = rec->hv_set && high_strength ? 1 : 0;
  if (rec->countersunk && rec->preloaded) {
    if (popup) PrintMessage("Senkschraube: Vorspannung der Schraube nicht möglich"_cp);
    if (list) Print_List_Text(list, "%sSenkschraube: Vorspannung der Schraube nicht möglich\n"_cp, Line_Prefix);
    rec->hv_set = 0;
    rec->preloaded = 0;
  }
  if (rec->preloaded && rec->blind_hole && list)
    Print_List_Text(list, "%sSacklochverbindung: Schraube mit planmäßiger Vorspannung: spezieller Nachweis erforderlich %s\n"_cp,
                    Line_Prefix, Get_Warning_Mark());
  if (rec->preloaded && !rec->user_dimensions) rec->washers = 2;
  if (!rec->preloaded) rec->slip_resistant = 0;

  // 10. and 11. Effective class and size.
  if (rec->user_strengths) rec->strength_class = Nearest_Class(rec->strength_class, rec->f_ub);
  rec->effective_class = rec->strength_class;
  if (rec->user_dimensions) rec->size = Nearest_Size(rec->d);
  rec->effective_size = rec->size;
  return report.result;
}

// The input check of a bolted connection: corrections by fastener kind, the rules of bolts
// and categories (EN 1993-1-8 Table 3.2), the element checks, the partial factors the
// resistances divide by, and the end and edge distances of EN 1993-1-8 Table 3.3.
#include "elements/bolted_connection_record.h"

#include "elements/element_services.h"
#include "elements/steel_grades.h"
#include "foundation/code_page.h"

#include <algorithm>
#include <cmath>

namespace {

struct Input_Report {
  FILE* list;
  int popup;
  bool error = false;
  bool note = false;

  // An error: the list line ends in the failure mark.
  void Error(const char* list_format, const char* box_text) {
    error = true;
    if (list) Print_List_Text(list, list_format, Line_Prefix, Get_Failure_Mark());
    if (popup && box_text) PrintMessage("%s", box_text);
  }
  void Note(const char* list_format) {
    note = true;
    if (list) Print_List_Text(list, list_format, Line_Prefix, Get_Warning_Mark());
  }
  void Closing_Line() const {
    if (list)
      Print_List_Text(list, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
                      Line_Prefix, Get_Failure_Mark());
  }
};

bool Is_Weathering(const Plate_Rec& p) {
  return p.material.kind != Material_Aluminium && Is_Weathering_Steel_Grade(p.material.rule_grade);
}

int Class_Index(const Fastener_Rec& f) { return f.user_strengths ? f.effective_class : f.strength_class; }

void Bolt_Rules(Bolted_Connection_Rec* rec, const Fastener_Rec& f, Input_Report& report) {
  if (f.fit_bolt && (rec->options & Lap_Thread_In_Shear_Plane))
    report.Error("%sBei Passschrauben liegt der Schaft in der Scherfuge %s\n", "Bei Passschrauben liegt der Schaft in der Scherfuge !");
  if (f.slip_resistant && rec->shear_category == Shear_Category_A)
    report.Note("%sgleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich %s\n");
  if (rec->tension_category == Tension_Category_D &&
      (f.preloaded || rec->shear_category == Shear_Category_B || rec->shear_category == Shear_Category_C))
    report.Note("%svorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich %s\n");
  if (f.countersunk) {
    const double t1 = rec->plate_1.t, t2 = rec->plate_2.t;
    if (f.t_ks > 0.001 && t1 > 0.001 && t1 < f.t_ks + 1.0)
      report.Error("%sSenkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm %s\n"_cp, "Senkschraube: tk,s > t1 - 1 mm !!");
    if (f.t_ms > 0.001 && t2 > 0.001 && t2 < f.t_ms + 1.0)
      report.Error("%sSenkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm %s\n"_cp, "Senkschraube: tm,s > t2 - 1 mm !!");
  }
  if (f.blind_hole) {
    const double t2 = rec->plate_2.t;
    if (f.delta_e > 0.001 && t2 > 0.001 && t2 < f.delta_e + 1.0)
      report.Error("%sSacklochverbindung: úe > t╬\\2╬r - 1 mm %s\n"_cp, "Sacklochverbindung: úe > t2 - 1 mm !!"_cp);
    rec->shear_planes = 1;
  }
}

void Category_Rules(Bolted_Connection_Rec* rec, const Fastener_Rec& f, Input_Report& report) {
  const int c = Class_Index(f);
  const bool table_class = c >= 0 && c < Bolt_Class_Count;
  const bool high_strength = c >= 5 && c <= 9;
  switch (rec->shear_category) {
    case Shear_Category_A:
      if (!table_class)
        report.Error("%sKategorie A: Fehler Festigkeitsklasse %s\n", "Kategorie A: Fehler Festigkeitsklasse !!");
      break;
    case Shear_Category_B:
    case Shear_Category_C:
      if (!high_strength)
        report.Error("%sKategorie B/C: Fehler Festigkeitsklasse %s\n", "Kategorie B/C: Fehler Festigkeitsklasse !!");
      if (!f.preloaded || !f.slip_resistant)
        report.Error("%sKategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt %s\n",
                     "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!");
      break;
    default:
      break;
  }
  if (rec->tension_category == Tension_Category_D && !table_class)
    report.Error("%sKategorie D: Fehler Festigkeitsklasse %s\n", "Kategorie D: Fehler Festigkeitsklasse !!");
  if (rec->tension_category == Tension_Category_E) {
    if (!high_strength)
      report.Error("%sKategorie E: Fehler Festigkeitsklasse %s\n", "Kategorie E: Fehler Festigkeitsklasse !!");
    if (!f.preloaded)
      report.Error("%sKategorie E: Fehler - Schraube nicht vorgespannt %s\n", "Kategorie E: Fehler - Schraube nicht vorgespannt !!");
  }
  if (rec->shear_category == Shear_Category_B || rec->shear_category == Shear_Category_C)
    rec->slip_class = std::clamp(rec->slip_class, 0, 3);
}

// The factors that the resistances of this joint divide by must be above 0.
bool Partial_Factors_Usable(const Bolted_Connection_Rec* rec, Input_Report& report) {
  const Partial_Factor_Rec* pf = rec->factors;
  if (!pf) {
    report.Error("%sTeilsicherheitsbeiwerte fehlen %s\n", "Teilsicherheitsbeiwerte fehlen !!");
    return false;
  }
  const Fastener_Rec& f = rec->fastener;
  int bad = 0;
  bad |= Check_Partial_Factor(pf->gamma_M0, "└╬\\M0╬r"_cp, "gM0", report.list, report.popup);
  bad |= Check_Partial_Factor(pf->gamma_M2, "└╬\\M2╬r"_cp, "gM2", report.list, report.popup);
  if (f.kind != Fastener_Pin && f.kind != Fastener_Rivet) {
    if (rec->shear_category == Shear_Category_C)
      bad |= Check_Partial_Factor(pf->gamma_M3, "└╬\\M3╬r"_cp, "gM3", report.list, report.popup);
    if (rec->shear_category == Shear_Category_B)
      bad |= Check_Partial_Factor(pf->gamma_M3_ser, "└╬\\M3,ser╬r"_cp, "gM3,ser", report.list, report.popup);
  }
  if (f.kind == Fastener_Injection_Bolt && rec->check_bearing)
    bad |= Check_Partial_Factor(pf->gamma_M4, "└╬\\M4╬r"_cp, "gM4", report.list, report.popup);
  if (f.kind == Fastener_Pin && f.replaceable)
    bad |= Check_Partial_Factor(pf->gamma_M6_ser, "└╬\\M6,ser╬r"_cp, "gM6,ser", report.list, report.popup);
  if (bad) report.error = true;
  return !bad;
}

// One distance of EN 1993-1-8 Table 3.3: 1 for a violated minimum plus 2 for an exceeded
// maximum. The minima are those of the fastener's spacing rules.
struct Distance_Line {
  double value;
  bool edge;          // e1, e1,2, e2 rather than p1, p2
  const char* name;   // box name "e1", "e2", "p1", "p2"
  const char* min_format;
  double minimum, factor;
  bool has_max;
  const char* max_format;
  double maximum;
};

int Run_Distance(const Distance_Line& line, Input_Report& report) {
  const bool below = line.value < line.minimum - 0.001;
  const bool above = line.has_max && line.value > line.maximum + 0.001;
  if (below && report.popup)
    PrintMessage("%s%s < %.1lf d0 = %.1lf mm", "Schraubenabstand ", line.name, line.factor, line.minimum);
  FILE* list = report.list;
  if (list) {
    Print_List_Text(list, line.edge ? "%sRandabstand: " : "%sLochabstand: ", Line_Prefix);
    if (line.edge)
      Print_List_Text(list, line.min_format, "", line.value, Get_Relation_Symbol_Min(line.value, line.minimum),
                      line.factor, Mult_Dot_Markup, line.minimum);
    else
      Print_List_Text(list, line.min_format, "", line.value, Get_Relation_Symbol_Min(line.value, line.minimum),
                      Mult_Dot_Markup, line.minimum);
    if (line.has_max)
      Print_List_Text(list, line.max_format, ",  ", line.value, Relation_Symbol_Le(line.value, line.maximum),
                      Mult_Dot_Markup, line.maximum);
    if (below)
      Print_List_Text(list, "  %s\n", Get_Failure_Mark());
    else if (above)
      Print_List_Text(list, "  %s\n", Get_Warning_Mark());
    else
      Print_List_Text(list, "\n");
  }
  return (below ? 1 : 0) | (above ? 2 : 0);
}

// Answers 1 when a minimum distance is violated.
int Check_Distances(const Bolted_Connection_Rec* rec, Input_Report& report) {
  const Fastener_Rec& f = rec->fastener;
  const double t1 = rec->plate_1.t, t2 = rec->plate_2.t;
  const double t_min = std::min(t1, t2);
  const bool weathering = Is_Weathering(rec->plate_1) || Is_Weathering(rec->plate_2);
  const bool round_hole = f.hole_kind <= Hole_Oversize;
  const double d0 = Get_Fastener_Hole_Diameter(&f);
  const double end_factor = d0 > 0.0 ? Calc_Min_End_Distance(&f) / d0 : 1.2;
  const double edge_max = weathering ? std::max(8.0 * t_min, 125.0) : 4.0 * t_min + 40.0;
  const double pitch_max = weathering ? std::min(14.0 * t_min, 175.0) : std::min(14.0 * t_min, 200.0);
  if (report.list) Set_List_Tab_Interval(2, 3.0);

  int result = 0;
  // Where both plates' end distances are printed, each names its plate (e1,1 and e1,2), as the
  // input printout does.
  const bool two_ends = rec->e1_2 > 0.001 && (std::fabs(rec->e1_2 - rec->e1) > 0.1 || std::fabs(t1 - t2) > 0.1);
  auto end_line = [&](double e, double t, bool second) {
    Distance_Line line{e, true, "e1", "%s╬te╬\\1╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp,
                       Calc_Min_End_Distance(&f), end_factor, round_hole, nullptr, 0.0};
    line.maximum = weathering ? std::max(8.0 * t, 125.0) : 4.0 * t + 40.0;
    if (second) {
      line.name = "e1,2";
      line.min_format = "%s╬te╬\\1,2╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp;
      line.max_format = weathering ? "%s╬te╬\\1,2╬r = %.1lf mm %s max(8%st╬\\2╬r, 125 mm) = %.1lf mm"_cp
                                   : "%s╬te╬\\1,2╬r = %.1lf mm %s 4%st╬\\2╬r + 40 mm = %.1lf mm"_cp;
    } else if (two_ends) {
      line.name = "e1,1";
      line.min_format = "%s╬te╬\\1,1╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp;
      line.max_format = weathering ? "%s╬te╬\\1,1╬r = %.1lf mm %s max(8%st╬\\1╬r, 125 mm) = %.1lf mm"_cp
                                   : "%s╬te╬\\1,1╬r = %.1lf mm %s 4%st╬\\1╬r + 40 mm = %.1lf mm"_cp;
    } else {
      line.max_format = weathering ? "%s╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\1╬r, 125 mm) = %.1lf mm"_cp
                                   : "%s╬te╬\\1╬r = %.1lf mm %s 4%st╬\\1╬r + 40 mm = %.1lf mm"_cp;
    }
    result |= Run_Distance(line, report);
  };
  auto pitch_line = [&](double p, bool along) {
    Distance_Line line{p,
                       false,
                       along ? "p1" : "p2",
                       along ? "%s╬tp╬\\1╬r = %.1lf mm %s 2.2%sd╬\\0╬r = %.1lf mm"_cp
                             : "%s╬tp╬\\2╬r = %.1lf mm %s 2.4%sd╬\\0╬r = %.1lf mm"_cp,
                       along ? Calc_Min_Spacing_P1(&f) : Calc_Min_Spacing_P2(&f),
                       along ? 2.2 : 2.4,
                       true,
                       nullptr,
                       pitch_max};
    if (along)
      line.max_format = weathering ? "%s╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, 175 mm) = %.1lf mm"_cp
                                   : "%s╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, 200 mm) = %.1lf mm"_cp;
    else
      line.max_format = weathering ? "%s╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, 175 mm) = %.1lf mm"_cp
                                   : "%s╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, 200 mm) = %.1lf mm"_cp;
    result |= Run_Distance(line, report);
  };

  if (rec->e1 > 0.001) end_line(rec->e1, t1, false);
  if (two_ends) end_line(rec->e1_2, t2, true);
  if (rec->p1 > 0.001) pitch_line(rec->p1, true);
  if (rec->e2 > 0.001) {
    Distance_Line line{rec->e2, true, "e2", "%s╬te╬\\2╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp,
                       Calc_Min_Edge_Distance(&f), end_factor, round_hole,
                       weathering ? "%s╬te╬\\2╬r = %.1lf mm %s max(8%st╬\\min╬r, 125 mm) = %.1lf mm"_cp
                                  : "%s╬te╬\\2╬r = %.1lf mm %s 4%st╬\\min╬r + 40 mm = %.1lf mm"_cp,
                       edge_max};
    result |= Run_Distance(line, report);
  }
  if (rec->p2 > 0.001) pitch_line(rec->p2, false);

  if (report.list && (result & 2))
    Print_List_Text(report.list,
                    "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion sowie zur Verhinderung lokalen Beulens eingehalten werden.\n"_cp,
                    Line_Prefix);
  if (result & 1) {
    if (report.list)
      Print_List_Text(report.list, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n"_cp, Line_Prefix,
                      Get_Failure_Mark());
    report.Closing_Line();
    return 1;
  }
  if (report.list) Add_List_Paragraph_Space(0.3);
  return 0;
}

}  // namespace

int Check_Bolted_Connection_Input(Bolted_Connection_Rec* rec, FILE* list, int popup) {
  if (!rec) return 0;
  Input_Report report{list, popup};
  Fastener_Rec& f = rec->fastener;
  // The rules below read the derived flags of the fastener (preloaded, effective class); a
  // silent derivation on a copy leaves the fastener's own check its messages.
  Fastener_Rec derived = f;
  Check_Fastener_Rec(&derived, nullptr, 0);

  if (rec->bolts_per_row < 1) rec->bolts_per_row = 1;
  switch (f.kind) {
    case Fastener_Rivet:
      if (rec->shear_category == Shear_Category_B || rec->shear_category == Shear_Category_C)
        rec->shear_category = Shear_Category_A;
      if (rec->tension_category == Tension_Category_E) rec->tension_category = Tension_Category_D;
      if (rec->shear_planes == 1 && rec->p1 < 0.001 && rec->p2 < 0.001)
        report.Error("%sEinschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden %s\n"_cp,
                     "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!"_cp);
      break;
    case Fastener_Pin:
      rec->shear_planes = 2;
      break;
    case Fastener_Injection_Bolt:
      rec->options &= ~Lap_Thread_In_Shear_Plane;
      Category_Rules(rec, derived, report);
      break;
    default:
      Bolt_Rules(rec, derived, report);
      Category_Rules(rec, derived, report);
      break;
  }

  // Element checks, all of them.
  if (Check_Fastener_Rec(&f, list, popup)) report.error = true;
  if (Check_Plate_Rec(&rec->plate_1, list, popup, 0x41, "Blech 1: ")) report.error = true;
  if (Check_Plate_Rec(&rec->plate_2, list, popup, 0x41, "Blech 2: ")) report.error = true;
  Partial_Factors_Usable(rec, report);

  if (rec->plate_1.t < 1.0 || rec->plate_2.t < 1.0) {
    report.error = true;
    if (popup) PrintMessage("Fehler in den Blechdicken");
    if (list) Print_List_Text(list, "%sFehler in den Blechdicken\n", Line_Prefix);
  }

  if (f.kind == Fastener_Pin || rec->shear_category < Shear_Category_A || rec->shear_category > Shear_Category_C) {
    if (report.error) {
      report.Closing_Line();
      return 1;
    }
    if (list && report.note) Add_List_Paragraph_Space(0.3);
    return 0;
  }
  if (!(rec->e1 > 0.001 || rec->e1_2 > 0.001 || rec->p1 > 0.001 || rec->e2 > 0.001 || rec->p2 > 0.001))
    report.Error("%sFehler bei den Schraubenabständen %s\n"_cp, "Fehler bei den Schraubenabständen !!"_cp);
  if (report.error) {
    report.Closing_Line();
    return 1;
  }
  if (rec->distances_unchecked) return 0;
  return Check_Distances(rec, report);
}

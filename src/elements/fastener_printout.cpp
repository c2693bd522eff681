// The description of a fastener in the list: kind, strength class or strengths, size and
// options, preload, hole, dimensions and, for rivets and pins, material and hole diameter.
#include "elements/element_services.h"
#include "elements/fastener_record.h"
#include "foundation/code_page.h"

namespace {

struct Indent {
  double saved;
  Indent() : saved(Get_List_Left_Indent()) { Set_List_Left_Indent(saved + 0.3); }
  ~Indent() { Set_List_Left_Indent(saved); }
};

void Print_Rivet_Or_Pin(const Fastener_Rec* rec, FILE* list, int detail) {
  const bool rivet = rec->kind == Fastener_Rivet;
  if (detail) Print_List_Text(list, "\n");
  if (rec->material_index == 2) {
    Print_Material_Rec(&rec->material, list, 0, detail, rivet ? "r" : "p");
  } else {
    Print_List_Text(list, rivet ? "%sNietwerkstoff: %s\n" : "%sBolzenwerkstoff: %s\n", Line_Prefix,
                    rivet ? Get_Rivet_Steel_Name(rec->material_index) : Get_Pin_Material_Name(rec->material_index));
    if (detail) {
      Print_List_Text(list, "%sRechenparameter:\n", Line_Prefix);
      Indent indent;
      Print_List_Text(list, rivet ? "%schar. Streckgrenze f╬\\yr╬r = %.1lf N/mm²\n"_cp
                                  : "%schar. Streckgrenze f╬\\yp╬r = %.1lf N/mm²\n"_cp,
                      Line_Prefix, rec->material.f_y);
      Print_List_Text(list, rivet ? "%schar. Zugfestigkeit f╬\\ur╬r = %.1lf N/mm²\n"_cp
                                  : "%schar. Zugfestigkeit f╬\\up╬r = %.1lf N/mm²\n"_cp,
                      Line_Prefix, rec->material.f_u);
    }
  }
  if (rivet) {
    Print_List_Text(list, "%sDurchmesser des Nietlochs d╬\\0╬r = %.1lf mm\n"_cp, Line_Prefix, rec->d0);
  } else {
    Print_List_Text(list, "%sDurchmesser des Bolzens d = %.1lf mm\n", Line_Prefix, rec->pin_d);
    Print_List_Text(list, "%sDurchmesser des Bolzenlochs d╬\\0╬r = %.1lf mm\n"_cp, Line_Prefix, rec->d0);
  }
}

void Print_Tail(const Fastener_Rec* rec, int shear_plane, FILE* list) {
  if (rec->kind == Fastener_Injection_Bolt)
    Print_List_Text(list, "%sFestigkeit des Injektionsharzes f╬\\b,resin╬r = %.1lf N/mm²\n"_cp, Line_Prefix,
                    rec->f_b_resin);
  if (shear_plane >= 0)
    Print_List_Text(list, "%s%s in der Scherfuge\n", Line_Prefix, shear_plane == 0 ? "Schaft" : "Gewinde");
}

}  // namespace

void Print_Fastener_Rec(const Fastener_Rec* rec, int shear_plane, int mask, FILE* list, int detail) {
  if (!rec || !list || rec->kind < 0 || rec->kind > 3) return;
  static const char* const kind_labels[4] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen%s"};
  Print_List_Text(list, "%s", Line_Prefix);
  if (mask == 0) {
    Print_List_Text(list, kind_labels[rec->kind], rec->replaceable ? ", austauschbar" : "");
    Print_List_Text(list, ": ");
  }
  if (rec->kind == Fastener_Rivet || rec->kind == Fastener_Pin) {
    Print_Rivet_Or_Pin(rec, list, detail);
    return;
  }

  // Strengths.
  const bool stainless = !rec->user_strengths && Is_Stainless_Bolt_Class(rec->strength_class);
  if (!rec->user_strengths) {
    Print_List_Text(list, "Festigkeitsklasse %s", Get_Bolt_Class_Label(rec->strength_class));
    if (stainless) Print_List_Text(list, " (Edelstahl)");
  }
  if (!detail && !rec->user_strengths) {
    if (mask & Fastener_Print_Strengths_Only) {
      // The class line is ended here, so that the closing lines stand on lines of their own.
      Print_List_Text(list, "\n");
      Print_Tail(rec, shear_plane, list);
      return;
    }
    Print_List_Text(list, ", ");
  } else {
    Print_List_Text(list, "\n");
    Print_List_Text(list, rec->user_strengths ? "%sFestigkeiten:\n" : "%sRechenparameter:\n", Line_Prefix);
    {
      Indent indent;
      Print_List_Text(list, "%schar. Streckgrenze f╬\\yb╬r = %.1lf N/mm²\n"_cp, Line_Prefix, rec->f_yb);
      Print_List_Text(list, "%schar. Zugfestigkeit f╬\\ub╬r = %.1lf N/mm²\n"_cp, Line_Prefix, rec->f_ub);
      if (rec->kind == Fastener_Bolt && (mask & Fastener_Print_Elongation)) {
        if (stainless)
          Print_List_Text(list, "%sEdelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n"_cp, Line_Prefix);
        else
          Print_List_Text(list, "%sBruchdehnung ¥╬\\ub╬r = %.1lf N/mm²\n"_cp, Line_Prefix, rec->elongation);
      }
    }
    if (mask & Fastener_Print_Strengths_Only) {
      Print_Tail(rec, shear_plane, list);
      return;
    }
    Print_List_Text(list, "%s", Line_Prefix);
  }

  // Size and options.
  if (rec->user_dimensions)
    Print_List_Text(list, "Schraubengröße nicht normiert"_cp);
  else
    Print_List_Text(list, "Schraubengröße %s"_cp, Get_Bolt_Size_Label(rec->size));
  if (rec->fit_bolt) Print_List_Text(list, ", Passschraube");
  if (rec->blind_hole) {
    Print_List_Text(list, ", Sacklochverbindung");
    if (rec->delta_e > 0.001) Print_List_Text(list, " (úe = %.1lf mm)"_cp, rec->delta_e);
  }
  if (rec->countersunk) {
    Print_List_Text(list, "\n%sSenkschraube (", Line_Prefix);
    if (rec->t_ks > 0.001) Print_List_Text(list, "t╬\\k,s╬r = %.1lf mm"_cp, rec->t_ks);
    if (rec->t_ks > 0.001 && rec->t_ms > 0.001) Print_List_Text(list, ", ");
    if (rec->t_ms > 0.001) Print_List_Text(list, "t╬\\m,s╬r = %.1lf mm"_cp, rec->t_ms);
    Print_List_Text(list, ")");
  }

  // Width across flats and preload.
  if (!(mask & Fastener_Print_No_Width_Preload)) {
    if (rec->hv_set || (rec->blind_hole && !rec->countersunk))
      Print_List_Text(list, "\n%s", Line_Prefix);
    else
      Print_List_Text(list, ", ");
    const bool not_stainless = rec->user_strengths || !Is_Stainless_Bolt_Class(rec->strength_class);
    if (!rec->hv_set) {
      Print_List_Text(list, "normale Schlüsselweite"_cp);
    } else {
      Print_List_Text(list, "große Schlüsselweite"_cp);
      const bool hv_bolt = rec->user_strengths ? rec->f_ub > 700.1
                                               : rec->strength_class == Bolt_Class_8_8 ||
                                                     rec->strength_class == Bolt_Class_10_9;
      if (hv_bolt) Print_List_Text(list, " (HV-Schraube)");
    }
    if (rec->slip_resistant && rec->F_pC_user > 0.1) {
      const double admissible = Calc_Bolt_Preload(rec->f_ub, rec->A_s, 0.0, nullptr, 0);
      Print_List_Text(list, ", gleitfeste Verbindung (kontrolliert vorgespannt)");
      Print_List_Text(list, "\n%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN  %s  zul "_cp, Line_Prefix,
                      rec->F_pC_user * 0.001, Relation_Symbol_Le(rec->F_pC_user, admissible + 0.1));
      Calc_Bolt_Preload(rec->f_ub, rec->A_s, 0.0, list, detail);
      Print_List_Text(list, "  %s", admissible + 0.1 > rec->F_pC_user ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    } else if (rec->slip_resistant) {
      Print_List_Text(list, ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
      Print_List_Text(list, "\n%sVorspannkraft ", Line_Prefix);
      Calc_Bolt_Preload(rec->f_ub, rec->A_s, 0.0, list, detail);
    } else if (rec->preloaded) {
      Print_List_Text(list, ", vorgespannt");
      if (not_stainless) {
        Print_List_Text(list, " (zur Info: Regelvorspannkraft ");
        Calc_Bolt_Regular_Preload(rec->f_yb, rec->A_s, list, detail);
        Print_List_Text(list, ")");
      }
    } else if (not_stainless) {
      Print_List_Text(list, " (zur Info: Vorspannkraft gegen Lockern ");
      Calc_Bolt_Loosening_Preload(rec->f_yb, rec->A_s, list, detail);
      Print_List_Text(list, ")");
    }
  }
  Print_List_Text(list, "\n");

  // Hole.
  if (rec->hole_kind == Hole_Normal) {
    if (detail || rec->user_dimensions) {
      Print_List_Text(list, "%snormales Lochspiel", Line_Prefix);
      if (rec->user_dimensions) {
        const double nominal = rec->fit_bolt ? 0.0 : Get_Bolt_Size_Delta_D(rec->size, 0, rec->delta_d);
        if (rec->delta_d > nominal + 0.001)
          Print_List_Text(list, " (Nennlochspiel úd = %.1lf mm > %.1lf mm %s)"_cp, rec->delta_d, nominal,
                          Get_Warning_Mark());
      }
      Print_List_Text(list, "\n");
    }
  } else {
    const char* text = "";
    const int k = rec->hole_kind;
    if (rec->slip_resistant) {
      switch (k) {
        case 1: text = "übergroßes Loch"_cp; break;
        case 2: text = "kurzes Langloch senkrecht zur Kraftrichtung"; break;
        case 3: text = "kurzes Langloch parallel zur Kraftrichtung"; break;
        case 4: text = "großes Langloch senkrecht zur Kraftrichtung"_cp; break;
        case 5: text = "großes Langloch parallel zur Kraftrichtung"_cp; break;
        default: break;
      }
    } else {
      switch (k) {
        case 1: text = "übergroßes Loch"_cp; break;
        case 2: text = "Langloch horizontal"; break;
        case 3: text = "Langloch vertikal"; break;
        default: break;
      }
    }
    Print_List_Text(list, "%s%s", Line_Prefix, text);
    if (k == Hole_Oversize && rec->extra_clearance > rec->delta_d + 0.01)
      Print_List_Text(list, " (Lochspiel úd╬\\groß╬r = %.1lf mm)"_cp, rec->extra_clearance);
    if (k >= Hole_Short_Slot_Perpendicular)
      Print_List_Text(list, " (Lochlänge d╬\\L╬r = %.1lf mm)"_cp, rec->d + rec->delta_d + rec->extra_clearance);
    Print_List_Text(list, "\n");
  }

  // Dimensions.
  if (detail || rec->user_dimensions) {
    Print_List_Text(list, rec->user_dimensions ? "%sAbmessungen:\n" : "%sRechenparameter:\n", Line_Prefix);
    Indent indent;
    const double clearance = rec->hole_kind == Hole_Oversize ? rec->extra_clearance : rec->delta_d;
    Print_List_Text(list, "%sSchaftdurchmesser d = %.1lf mm,", Line_Prefix, rec->d);
    Print_List_Text(list, "  Nennlochspiel úd = %.1lf mm  ê  Lochdurchmesser d╬\\0╬r = %.1lf mm\n"_cp, clearance,
                    rec->d + clearance);
    Print_List_Text(list, "%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n"_cp, Line_Prefix, rec->A * 0.01);
    Print_List_Text(list, "%sSpannungsquerschnittsfläche A╬\\s╬r = %.3lf cm²\n"_cp, Line_Prefix, rec->A_s * 0.01);
    Print_List_Text(list, "%sDurchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = %.2lf mm\n"_cp, Line_Prefix,
                    rec->s);
    Print_List_Text(list, "%sDurchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = %.2lf mm\n"_cp, Line_Prefix, rec->e);
    Print_List_Text(list, "%sSchraubenkopfhöhe t╬\\k╬r = %.1lf mm\n"_cp, Line_Prefix, rec->t_k);
    Print_List_Text(list, "%sHöhe der Mutter t╬\\m╬r = %.1lf mm\n"_cp, Line_Prefix, rec->t_m);
    Print_List_Text(list, "%sDurchmesser der Unterlegscheibe d╬\\p╬r = %.1lf mm\n"_cp, Line_Prefix, rec->d_p);
    Print_List_Text(list, "%sBlechdicke der Unterlegscheibe t╬\\p╬r = %.1lf mm\n"_cp, Line_Prefix, rec->t_p);
    Print_List_Text(list, "%sUnterlegscheibe %sseitig\n", Line_Prefix, rec->washers == 2 ? "beid" : "ein");
  }
  Print_Tail(rec, shear_plane, list);
}

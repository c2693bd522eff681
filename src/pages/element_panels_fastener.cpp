// The fastener panel and the unit conversions of a fastener around editing.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "elements/partial_factors.h"
#include "foundation/code_page.h"
#include "pages/element_panels.h"
#include "pages/element_panels_support.h"
#include "sheetkit/shell_widgets.h"

using namespace panel_parts;

namespace {

// Per fastener shown: whether it holds page units, and the whole length of its slotted hole.
struct Fastener_Page_Rec {
  const Fastener_Rec* fastener;
  int page_units;
  double hole_length;
};
Fastener_Page_Rec Fastener_Pages[32];
int Fastener_Page_Next = 0;

Fastener_Page_Rec* Find_Fastener_Page(const Fastener_Rec* fastener, bool create) {
  for (Fastener_Page_Rec& p : Fastener_Pages)
    if (p.fastener == fastener) return &p;
  if (!create) return nullptr;
  // A free place, else one in record units, else the oldest.
  Fastener_Page_Rec* place = nullptr;
  for (Fastener_Page_Rec& p : Fastener_Pages)
    if (p.fastener == nullptr) {
      place = &p;
      break;
    }
  if (place == nullptr)
    for (Fastener_Page_Rec& p : Fastener_Pages)
      if (!p.page_units) {
        place = &p;
        break;
      }
  if (place == nullptr) {
    place = &Fastener_Pages[Fastener_Page_Next];
    Fastener_Page_Next = (Fastener_Page_Next + 1) % static_cast<int>(std::size(Fastener_Pages));
  }
  *place = {fastener, 0, 0.0};
  return place;
}

bool Is_Slotted(const Fastener_Rec* f) { return f->hole_kind > Hole_Oversize; }

// d + Δd of the bolt as the page shows it: the table's for a table size, else the user's.
double Hole_Base(const Fastener_Rec* f) {
  if (!f->user_dimensions && f->size >= 0 && f->size < Bolt_Size_Count)
    return Bolt_Size_Table[f->size].d + Bolt_Size_Table[f->size].delta_d;
  return f->d + f->delta_d;
}

bool Carbon_Class(int c) { return c >= 0 && c <= Bolt_Class_10_9; }
bool High_Strength_Class(int c) { return c == Bolt_Class_8_8 || c == Bolt_Class_10_9; }

}  // namespace

int Fastener_In_Page_Units(const Fastener_Rec* fastener) {
  const Fastener_Page_Rec* p = Find_Fastener_Page(fastener, false);
  return p != nullptr && p->page_units ? 1 : 0;
}

double* Remembered_Hole_Length(const Fastener_Rec* fastener) {
  static double none = 0;
  Fastener_Page_Rec* p = fastener != nullptr ? Find_Fastener_Page(fastener, true) : nullptr;
  return p != nullptr ? &p->hole_length : &none;
}

void Forget_Fastener_Page_Units() {
  for (Fastener_Page_Rec& p : Fastener_Pages) p = {};
  Fastener_Page_Next = 0;
}

void Fastener_Record_To_Panel(Fastener_Rec* f) {
  if (f == nullptr) return;
  Fastener_Page_Rec* p = Find_Fastener_Page(f, true);
  if (p->page_units) return;
  if (f->user_dimensions && f->effective_size >= 0 && f->effective_size < Bolt_Size_Count) f->size = f->effective_size;
  if (f->user_strengths && f->effective_class >= 0 && f->effective_class < Bolt_Class_Count)
    f->strength_class = f->effective_class;
  f->A *= 0.01;
  f->A_s *= 0.01;
  f->F_pC_user *= 0.001;
  if (Is_Slotted(f)) p->hole_length = f->extra_clearance + Hole_Base(f);
  p->page_units = 1;
}

namespace {

void Page_Units_To_Record(Fastener_Rec* f, const Fastener_Page_Rec& p) {
  f->A *= 100.0;
  f->A_s *= 100.0;
  f->F_pC_user *= 1000.0;
  if (Is_Slotted(f)) f->extra_clearance = p.hole_length - Hole_Base(f);
}

}  // namespace

int Fastener_Panel_To_Record(Fastener_Rec* f) {
  if (f == nullptr) return 0;
  Fastener_Page_Rec* p = Find_Fastener_Page(f, false);
  if (p != nullptr && p->page_units) {
    Page_Units_To_Record(f, *p);
    p->page_units = 0;
  }
  return Check_Fastener_Rec(f, nullptr, 0);
}

int Fastener_Page_Copy_To_Record(const Fastener_Rec* shown, Fastener_Rec* copy) {
  if (copy == nullptr) return 0;
  const Fastener_Page_Rec* p = shown != nullptr ? Find_Fastener_Page(shown, false) : nullptr;
  if (p != nullptr && p->page_units) Page_Units_To_Record(copy, *p);
  return Check_Fastener_Rec(copy, nullptr, 0);
}

namespace {

// One fastener panel while it is built: where it stands, what the caller offers on it, its colours.
struct Fastener_Panel {
  Fastener_Rec& f;
  int area, x;
  int* y;
  int line_step, group_step, enabled, mask, preload_options;
  Panel_Colours c;
  int* slot;  // the panel's enable slot
  int L;      // the labels' colour

  int Shade(int colour) const { return enabled ? colour : UI_Grey192; }
  // A sub-row: label at x + 20, symbol at x + 205, field at x + 240, unit at x + 305.
  void Sub_Row(const char* label, const char* symbol, const char* index, double* value, const char* format,
               View_Check_Callback check, const char* unit) const {
    Text(area, x + 20, *y, label, L);
    Symbol(area, x + 205, *y, symbol, index, x + 205 + 7 * static_cast<int>(std::strlen(symbol)), L);
    Number(area, x + 240, *y, value, format, slot, check);
    Text(area, x + 305, *y, unit, c.Unit());
    *y += line_step;
  }
};

// The kind of fastener: a bolt where the caller allows bolts only, else the user's choice.
void Fastener_Kind_Row(Fastener_Panel& p) {
  Fastener_Rec& f = p.f;
  if (p.mask & 3) {
    f.kind = Fastener_Bolt;
    return;
  }
  static const char* const Kinds[4] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen"};
  Text(p.area, p.x, *p.y, "Verbindungsmittel", p.L, UI_Font_Heading);
  Choice(p.area, p.x + 135, *p.y, 4, 14, &f.kind, p.slot, [](int i) { return Kinds[i]; },
         [&p](int) { return p.Shade(UI_Black); }, "---");
  *p.y += p.line_step;
}

// A rivet: its steel (a table's or a material of its own) and its hole.
void Rivet_Rows(Fastener_Panel& p) {
  Fastener_Rec& f = p.f;
  const int area = p.area, x = p.x, L = p.L;
  int* const y = p.y;
  static const char* const Steel = "Stahlsorte";
  Text(area, x, *y, "Nietwerkstoff", L);
  Choice(area, x + 135, *y, 3, 7, &f.material_index, p.slot,
         [](int i) { return i < 2 ? Get_Rivet_Steel_Name(i) : Steel; }, [&p](int) { return p.Shade(UI_Black); },
         "---");
  if (f.material_index < 2) Text(area, x + 225, *y, "s. NA-DE", L);
  *y += p.line_step;
  if (f.material_index == 2)
    Add_Material_Panel(&f.material, area, x, y, p.line_step, p.group_step, 0, p.enabled, UI_Black, 0);
  Text(area, x, *y, "Nietlochdurchmesser", L);
  Symbol(area, x + 180, *y, "d", "0", x + 187, L);
  Number(area, x + 215, *y, &f.d0, "%6.1f", p.slot, Clamp_Non_Negative);
  Text(area, x + 280, *y, "mm", p.c.Unit());
  *y += p.line_step;
}

// A pin: its material, its diameter and hole, and whether it can be replaced.
void Pin_Rows(Fastener_Panel& p) {
  Fastener_Rec& f = p.f;
  const int area = p.area, x = p.x, L = p.L;
  int* const y = p.y;
  static const char* const Steel = "Stahlsorte";
  Text(area, x, *y, "Bolzenwerkstoff", L);
  Choice(area, x + 180, *y, 3, 22, &f.material_index, p.slot,
         [](int i) { return i < 2 ? Get_Pin_Material_Name(i) : Steel; }, [&p](int) { return p.Shade(UI_Black); },
         "---");
  if (f.material_index < 2) Text(area, x + 340, *y, "s. NA-DE", L);
  *y += p.line_step;
  if (f.material_index == 2)
    Add_Material_Panel(&f.material, area, x, y, p.line_step, p.group_step, 0, p.enabled, UI_Black, 0);
  p.Sub_Row("Bolzendurchmesser", "d", nullptr, &f.pin_d, "%6.1f", Clamp_Non_Negative, "mm");
  p.Sub_Row("Bolzenlochdurchmesser", "d", "0", &f.d0, "%6.1f", Clamp_Non_Negative, "mm");
  Check_Box(area, x + 20, *y, "Bolzen austauschbar", L, &f.replaceable, p.slot);
  *y += p.line_step;
}

// A bolt's size from the table, or (Vorgabe) every dimension of its own.
void Bolt_Size_Rows(Fastener_Panel& p) {
  Fastener_Rec& f = p.f;
  if (p.mask & Fastener_Panel_No_Size) return;
  const int area = p.area, x = p.x, L = p.L;
  int* const y = p.y;
  Text(area, x, *y, "Schraubengröße"_cp, L);
  Choice(area, x + 135, *y, Bolt_Size_Count, 3, &f.size, Slot(p.enabled && !f.user_dimensions),
         [](int i) { return Get_Bolt_Size_Label(i); },
         [&p](int i) { return p.Shade(i == Bolt_Size_M22 ? UI_Grey130 : UI_Black); }, "---");
  Check_Box(area, x + 225, *y, "Vorgabe", L, &f.user_dimensions, p.slot);
  *y += p.line_step;
  if (!f.user_dimensions) return;
  p.Sub_Row("Schaftdurchmesser", "d", nullptr, &f.d, "%6.1f", Clamp_Non_Negative, "mm");
  p.Sub_Row("Nennlochspiel", "úd"_cp, nullptr, &f.delta_d, "%6.1f", Clamp_Non_Negative, "mm");
  p.Sub_Row("Bruttofläche (Schaft)"_cp, "A", nullptr, &f.A, "%6.3f", Clamp_Non_Negative, "cm²"_cp);
  p.Sub_Row("Spannungsfläche"_cp, "A", "s", &f.A_s, "%6.3f", Clamp_Non_Negative, "cm²"_cp);
  p.Sub_Row("Schraubenkopf-Schlüsselweite"_cp, "d", "s", &f.s, "%6.2f", Clamp_Non_Negative, "mm");
  p.Sub_Row("Schraubenkopf-Eckenmaß"_cp, "d", "e", &f.e, "%6.2f", Clamp_Non_Negative, "mm");
  p.Sub_Row("Schraubenkopfhöhe"_cp, "t", "k", &f.t_k, "%6.1f", Clamp_Non_Negative, "mm");
  p.Sub_Row("Höhe der Mutter"_cp, "t", "m", &f.t_m, "%6.1f", Clamp_Non_Negative, "mm");
  p.Sub_Row("Unterlegscheibe-Durchmesser", "d", "p", &f.d_p, "%6.1f", Clamp_Non_Negative, "mm");
  p.Sub_Row("Unterlegscheibe-Blechdicke", "t", "p", &f.t_p, "%6.1f", Clamp_Non_Negative, "mm");
  Text(area, x + 20, *y, "Unterlegscheibe", L);
  Radio(area, x + 190, *y, "einseitig", L, 1, &f.washers, p.slot);
  Radio(area, x + 270, *y, "beidseitig", L, 2, &f.washers, p.slot);
  *y += p.line_step;
}

// The strength class (or, Vorgabe, the bolt's own strengths) and an injection bolt's resin.
void Strength_Rows(Fastener_Panel& p, bool injection) {
  Fastener_Rec& f = p.f;
  const int area = p.area, x = p.x, L = p.L, mask = p.mask;
  int* const y = p.y;
  // High-strength bolts only: values below the 8.8 class are raised to it.
  if (mask & Fastener_Panel_High_Strength_Only) {
    if (f.user_strengths) {
      if (f.f_yb < 540.1) f.f_yb = 640;
      if (f.f_ub < 700.1) f.f_ub = 800;
    } else if (f.strength_class <= Bolt_Class_6_8) {
      f.strength_class = Bolt_Class_8_8;
    } else if (f.strength_class > Bolt_Class_10_9) {
      f.strength_class = Bolt_Class_10_9;
    }
  }
  const bool german = Is_NA_DE_Active() != 0;
  const auto class_colour = [&](int i) {
    if ((mask & Fastener_Panel_High_Strength_Only) || injection)
      return p.Shade(High_Strength_Class(i) ? UI_Black : UI_Grey130);
    if (!Carbon_Class(i)) return p.Shade(UI_Brown);
    const bool withdrawn = i == Bolt_Class_4_8 || i == Bolt_Class_5_8 || i == Bolt_Class_6_8;
    return p.Shade(german && withdrawn ? UI_Grey130 : UI_Black);
  };
  Text(area, x, *y, "Festigkeitsklasse", L);
  Choice(area, x + 135, *y, (mask & Fastener_Panel_Carbon_Classes) ? Bolt_Class_10_9 + 1 : Bolt_Class_Count, 3,
         &f.strength_class, Slot(p.enabled && !f.user_strengths), [](int i) { return Get_Bolt_Class_Label(i); },
         class_colour, Get_Bolt_Class_Label(f.strength_class));
  Check_Box(area, x + 225, *y, "Vorgabe", L, &f.user_strengths, p.slot);
  if (Is_Stainless_Bolt_Class(f.strength_class)) Index(area, x + 295, *y, "Edelstahl", p.Shade(UI_Brown));
  *y += p.line_step;
  if (f.user_strengths) {
    const auto strength = [&](const char* label, const char* index, double* value) {
      Text(area, x + 20, *y, label, L);
      Symbol(area, x + 145, *y, "f", index, x + 151, L);
      Number(area, x + 180, *y, value, "%6.1f", p.slot, Make_Absolute);
      Text(area, x + 245, *y, "N/mm²"_cp, p.c.Unit());
      *y += p.line_step;
    };
    strength("char. Streckgrenze", "yb", &f.f_yb);
    strength("char. Zugfestigkeit", "ub", &f.f_ub);
    if (f.kind == Fastener_Bolt && (mask & Fastener_Panel_Elongation)) {
      Text(area, x + 20, *y, "Bruchdehnung", L);
      Symbol(area, x + 145, *y, "¥"_cp, "ub", x + 153, L);
      Number(area, x + 180, *y, &f.elongation, "%6.1f", p.slot, Clamp_Non_Negative);
      Text(area, x + 245, *y, "%", p.c.Unit());
      *y += p.line_step;
    }
  }
  if (injection) {
    Text(area, x + 20, *y, "Festigkeit des Injektionsharzes", L);
    Symbol(area, x + 225, *y, "f", "b,resin", x + 231, L);
    Number(area, x + 260, *y, &f.f_b_resin, "%6.1f", p.slot, Make_Absolute);
    Text(area, x + 325, *y, "N/mm²"_cp, p.c.Unit());
    *y += p.line_step;
  }
}

// Why the bolt counts as a high-strength (HV) bolt.
void Hv_Note(const Fastener_Panel& p) {
  const Fastener_Rec& f = p.f;
  if (f.user_strengths) {
    Text(p.area, p.x + 20, *p.y, "f     > 700 N/mm²: HV-Schraube"_cp, p.c.Note());
    Index(p.area, p.x + 26, *p.y, "ub", p.c.Note());
  } else if (f.strength_class == Bolt_Class_Stainless_80) {
    Text(p.area, p.x + 20, *p.y, "Edelstahl A80: HV-Schraube", p.c.Note());
  } else {
    Text(p.area, p.x + 20, *p.y, "FK 8.8 oder 10.9: HV-Schraube", p.c.Note());
  }
}

// Without preload choices a bolt of a high-strength class is an HV set, neither slip-resistant
// nor a fit bolt.
void Preload_Without_Options(Fastener_Panel& p, bool hv_bolt) {
  Fastener_Rec& f = p.f;
  if (p.mask & Fastener_Panel_No_HV) {
    f.hv_set = 0;
    f.slip_resistant = 0;
    return;
  }
  f.hv_set = hv_bolt ? 1 : 0;
  if (hv_bolt) {
    *p.y += p.group_step - p.line_step;
    Hv_Note(p);
    *p.y += p.line_step;
  }
  f.slip_resistant = 0;
  f.fit_bolt = 0;
}

// The bolt's head (normal or large across flats, hence preloaded or not), a fit bolt, and a
// slip-resistant joint with its preload.
void Preload_Options(Fastener_Panel& p, bool strong) {
  Fastener_Rec& f = p.f;
  const int area = p.area, x = p.x, L = p.L, mask = p.mask;
  int* const y = p.y;
  const bool stainless_table = Is_Stainless_Bolt_Class(f.strength_class) && !f.user_strengths;
  const bool fit_offered = !(mask & Fastener_Panel_No_Fit_Bolt) && !stainless_table && !f.user_dimensions;
  if (f.size < Bolt_Size_M12 || (mask & Fastener_Panel_No_HV)) {
    f.hv_set = 0;
  } else {
    if (mask & Fastener_Panel_High_Strength_Only) {
      f.hv_set = 1;
    } else {
      Radio(area, x + 20, *y, "normale Schlüsselweite"_cp, L, 0, &f.hv_set, p.slot);
      Radio(area, x + 200, *y, "große Schlüsselweite"_cp, L, 1, &f.hv_set, p.slot);
      *y += p.line_step;
    }
    if (f.hv_set && strong) {
      Hv_Note(p);
      if (f.hole_kind == Hole_Normal && !f.countersunk) {
        const bool planned = (mask & Fastener_Panel_No_Slip) || !f.slip_resistant;
        Index(area, x + 225, *y, planned ? "planmäßig vorgespannt"_cp : "kontrolliert voll vorgespannt", p.c.Note());
      }
    } else {
      Index(area, x + 20, *y, f.hv_set ? "vorgespannt" : "nicht vorgespannt", p.c.Note());
    }
    *y += p.line_step;
  }
  if (fit_offered) {
    Check_Box(area, x + 20, *y, "Passschraube", L, &f.fit_bolt, p.slot);
    *y += p.line_step;
  }
  if (f.hv_set && strong && !(mask & Fastener_Panel_No_Slip) && f.size >= Bolt_Size_M12 &&
      !(mask & Fastener_Panel_No_HV)) {
    Check_Box(area, x + 20, *y, "gleitfeste Verbindung", L, &f.slip_resistant, p.slot);
    *y += p.line_step;
    if (f.slip_resistant) {
      p.Sub_Row("Vorspannkraft je Schraube", "F", "p,C", &f.F_pC_user, "%6.1f", Clamp_Non_Negative, "kN");
      Index(area, x + 205, *y - 6, "= 0: volle Vorspannung", p.c.Note());
      *y += 12;
    }
  } else {
    f.slip_resistant = 0;
  }
}

// Preload and slip resistance of high-strength bolts of a table size.
void Preload_Rows(Fastener_Panel& p, bool injection) {
  const Fastener_Rec& f = p.f;
  if (f.size < 0 || f.size >= Bolt_Size_Count) return;
  const bool strong = f.user_strengths ? f.f_ub > 700.1 : High_Strength_Class(f.strength_class);
  const bool hv_bolt = strong || (!f.user_strengths && f.strength_class == Bolt_Class_Stainless_80);
  if (!p.preload_options) Preload_Without_Options(p, hv_bolt);
  else if (!injection) Preload_Options(p, strong);
}

// The hole: normal, oversize or slotted (the slots' names by the bolt's kind of joint), with
// the oversize clearance or the slot's length.
void Hole_Kind_Rows(Fastener_Panel& p) {
  Fastener_Rec& f = p.f;
  const int area = p.area, x = p.x, L = p.L;
  int* const y = p.y;
  if (f.countersunk || f.fit_bolt || ((p.mask & 3) && !(p.mask & Fastener_Panel_Hole_Kinds))) {
    f.hole_kind = Hole_Normal;
    return;
  }
  Radio(area, x + 20, *y, "normales Lochspiel", L, Hole_Normal, &f.hole_kind, p.slot);
  Radio(area, x + 225, *y, "übergroßes Loch"_cp, L, Hole_Oversize, &f.hole_kind, p.slot);
  if (f.kind == Fastener_Bolt) {
    *y += p.group_step;
    if (f.slip_resistant) {
      Radio(area, x + 20, *y, "kurzes Langloch ç Kraftrichtg."_cp, L, Hole_Short_Slot_Perpendicular, &f.hole_kind, p.slot);
      Radio(area, x + 225, *y, "kurzes Langloch å Kraftrichtg."_cp, L, Hole_Short_Slot_Parallel, &f.hole_kind, p.slot);
      *y += p.group_step;
      Radio(area, x + 20, *y, "großes Langloch ç Kraftrichtg."_cp, L, Hole_Long_Slot_Perpendicular, &f.hole_kind, p.slot);
      Radio(area, x + 225, *y, "großes Langloch å Kraftrichtg."_cp, L, Hole_Long_Slot_Parallel, &f.hole_kind, p.slot);
    } else {
      Radio(area, x + 20, *y, "Langloch horizontal", L, Hole_Short_Slot_Perpendicular, &f.hole_kind, p.slot);
      Radio(area, x + 225, *y, "Langloch vertikal", L, Hole_Short_Slot_Parallel, &f.hole_kind, p.slot);
    }
  }
  *y += p.line_step;
  if (f.hole_kind == Hole_Oversize) {
    Text(area, x + 20, *y, "großes Lochspiel"_cp, L);
    Symbol(area, x + 145, *y, "úd"_cp, "groß"_cp, x + 159, L);
    Number(area, x + 180, *y, &f.extra_clearance, "%6.1f", p.slot, Clamp_Non_Negative);
    Text(area, x + 245, *y, "mm", p.c.Unit());
    *y += p.line_step + 5;
  } else if (Is_Slotted(&f)) {
    double* length = Remembered_Hole_Length(&f);
    // A slot chosen just now starts at the hole it replaces.
    if (*length < Hole_Base(&f)) *length = Hole_Base(&f) + std::max(0.0, f.extra_clearance);
    Text(area, x + 20, *y, "Lochlänge"_cp, L);
    Symbol(area, x + 145, *y, "d", "lang", x + 152, L);
    Number(area, x + 180, *y, length, "%6.1f", p.slot, Clamp_Non_Negative);
    Text(area, x + 245, *y, "mm", p.c.Unit());
    *y += p.line_step + 5;
  }
}

// Countersinking and blind holes of carbon-steel bolts.
void Countersink_Rows(Fastener_Panel& p) {
  Fastener_Rec& f = p.f;
  const int area = p.area, x = p.x, L = p.L, mask = p.mask;
  int* const y = p.y;
  if (f.kind != Fastener_Bolt || !Carbon_Class(f.strength_class) || (mask & Fastener_Panel_No_Countersink)) return;
  Check_Box(area, x + 20, *y, "Senkschraube", L, &f.countersunk, p.slot);
  if (f.countersunk) {
    Symbol(area, x + 115, *y, "t", "k,s", x + 122, L);
    Number(area, x + 140, *y, &f.t_ks, "%5.1f", p.slot, Clamp_Non_Negative);
    Text(area, x + 190, *y, "mm", p.c.Unit());
    Index(area, x + 115, *y + 10, "Senkung des Kopfes", p.Shade(UI_Brown));
    if (!(mask & Fastener_Panel_No_Nut_Countersink) && !f.blind_hole) {
      Symbol(area, x + 225, *y, "t", "m,s", x + 232, L);
      Number(area, x + 260, *y, &f.t_ms, "%5.1f", p.slot, Clamp_Non_Negative);
      Text(area, x + 310, *y, "mm", p.c.Unit());
      Index(area, x + 225, *y + 10, "Senkung der Mutter", p.Shade(UI_Brown));
    } else {
      f.t_ms = 0;
    }
    *y += 12;
  }
  *y += p.line_step;
  if (mask & Fastener_Panel_No_Nut_Countersink) return;
  Check_Box(area, x + 20, *y, "Sacklochverbindung", L, &f.blind_hole, p.slot);
  if (f.blind_hole) {
    Symbol(area, x + 145, *y, "úe"_cp, nullptr, 0, L);
    Number(area, x + 180, *y, &f.delta_e, "%5.1f", p.slot, Clamp_Non_Negative);
    Text(area, x + 230, *y, "mm", p.c.Unit());
    Index(area, x + 145, *y + 10, "Einschraubtiefe", p.Shade(UI_Brown));
    *y += 12;
  }
  *y += p.line_step;
}

}  // namespace

int Add_Fastener_Panel(Fastener_Rec* fastener, int area, int x, int* y, int line_step, int group_step, int,
                       int enabled, int mask, int preload_options) {
  if (y == nullptr) return 0;
  if (fastener == nullptr) return *y;
  Fastener_Rec& f = *fastener;
  const int y_in = *y;
  const Panel_Colours c{enabled, UI_Black};
  Fastener_Panel p{f, area, x, y, line_step, group_step, enabled, mask, preload_options, c, Slot(enabled), c.Label()};
  if (mask & Fastener_Panel_No_Countersink) f.countersunk = f.blind_hole = 0;
  if (mask & Fastener_Panel_No_Nut_Countersink) f.blind_hole = 0, f.t_ms = 0;
  Fastener_Kind_Row(p);
  if (f.kind == Fastener_Rivet) {
    Rivet_Rows(p);
  } else if (f.kind == Fastener_Pin) {
    Pin_Rows(p);
  } else {
    // Bolts and injection bolts.
    const bool injection = f.kind == Fastener_Injection_Bolt;
    Bolt_Size_Rows(p);
    Strength_Rows(p, injection);
    Preload_Rows(p, injection);
    Hole_Kind_Rows(p);
    Countersink_Rows(p);
  }
  *Slot(enabled) = enabled ? 1 : 0;
  *y = std::max(*y, y_in);
  return *y;
}

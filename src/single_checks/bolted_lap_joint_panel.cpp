#include "single_checks/bolted_lap_joint_panel.h"

#include <algorithm>
#include <cmath>

#include "foundation/code_page.h"
#include "list/point_transforms.h"
#include "pages/element_panels.h"
#include "pages/element_panels_support.h"
#include "platform/window_drawing.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"
#include "single_checks/single_panel_common.h"
#include "single_checks/single_sketches.h"
#include "sketches/screen_primitives.h"

Bolted_Panel_Flags_Rec Bolted_Panel_Flags = {0, 0, 0, 0, 0, 0, 1, 0.0};

namespace {

// The option bits the panel shows; every other bit (the pin checks' 0x1000 … 0x8000 among
// them) belongs to other editors and stays as it is.
constexpr int Shown_Options = Lap_Thread_In_Shear_Plane | Lap_Single_Lap_One_Row | Lap_Centric_Block |
                              Lap_Plate_2_Unchecked | Lap_Plate_1_Unchecked;

// The seven design forces, in the record's order.
double Bolted_Connection_Rec::*const Forces[] = {
    &Bolted_Connection_Rec::F_v_Ed,     &Bolted_Connection_Rec::F_v_Ed_ser, &Bolted_Connection_Rec::sum_F_v_Ed,
    &Bolted_Connection_Rec::F_t_Ed,     &Bolted_Connection_Rec::F_t_Ed_ser, &Bolted_Connection_Rec::V_eff_Ed,
    &Bolted_Connection_Rec::N_Ed,
};

// Everything but the fastener back into record units, the options from the flags.
void Values_To_Record(const Bolted_Panel_Flags_Rec& f, Bolted_Connection_Rec* rec) {
  if (rec->tension_category > 0) rec->tension_category += 3;
  for (double Bolted_Connection_Rec::*force : Forces) rec->*force *= 1000.0;
  rec->A_net *= 100.0;
  const bool pin = rec->fastener.kind == Fastener_Pin;
  int options = rec->options & ~Shown_Options;
  if (f.thread_in_shear_plane) options |= Lap_Thread_In_Shear_Plane;
  if (f.single_lap_one_row) options |= Lap_Single_Lap_One_Row;
  if (f.centric_block) options |= Lap_Centric_Block;
  if (f.plate_2_unchecked) options |= Lap_Plate_2_Unchecked;
  if (pin && f.plate_1_unchecked) options |= Lap_Plate_1_Unchecked;
  rec->options = options;
  rec->bolts_per_row = static_cast<int>(f.carried + 0.1);
  rec->eye_bar_geometry = f.eye_bar_check ? f.eye_bar_option : 0;
}

constexpr int Grey = Panel_Grey;

struct Layout {
  int area, x, line_step, radio_step, right, editable;
  int Text_Colour(bool active) const { return active && editable ? Panel_Black : Grey; }
  int Unit_Colour() const { return editable ? Panel_Unit_Grey : Grey; }
  int* Slot(bool active) const { return Next_View_Item_Cell(active && editable ? 1 : 0); }
  void Text(int dx, int y, const char* text, int colour, int font = -1) const {
    Add_View_Text(area, x + dx, y, text, font < 0 ? UI_Font_Text : font, colour, 0);
  }
  void Heading(int dx, int y, const char* text) const { Text(dx, y, text, Text_Colour(true), UI_Font_Heading); }
  void Symbol(int dx, int y, const char* symbol, const char* index, int index_dx, int colour) const {
    Text(dx, y, symbol, colour);
    if (index != nullptr && index[0] != '\0') Text(index_dx, y + 2, index, colour, UI_Font_Note);
  }
  void Field(int dx, int y, double* value, const char* format, int colour, int* slot, View_Check_Callback check) const {
    Add_View_Float_Field(area, x + dx, y, value, format, UI_Font_Text, colour, slot);
    if (check != nullptr) Set_View_Item_Check_Callback(area, check);
  }
  void Grey_Line(int dx0, int y0, int x1_abs, int y1) const { Add_View_Line(area, x + dx0, y0, x1_abs, y1, Grey); }
  // A row of the left column: label, symbol with subscript, field and unit.
  void Row(int y, int label_dx, const char* label, const char* symbol, const char* index, double* value,
           const char* format, const char* unit, bool active, int active_colour, View_Check_Callback check,
           int symbol_dx = 250, int index_dx = 258, int field_dx = 310, int unit_dx = 375) const {
    const int colour = active && editable ? active_colour : Grey;
    int* slot = Slot(active);
    Text(label_dx, y, label, colour);
    Symbol(symbol_dx, y, symbol, index, index_dx, colour);
    Field(field_dx, y, value, format, colour, slot, check);
    Text(unit_dx, y, unit, Unit_Colour());
  }
};

// Choice tables, rebuilt on every call.
const char* Shear_Category_Text(int i) {
  static const char* const t[] = {"--", " A", " B", " C"};
  return t[i];
}
const char* Tension_Category_Text(int i) {
  static const char* const t[] = {"--", " D", " E"};
  return t[i];
}
const char* Slip_Class_Text(int i) {
  static const char* const t[] = {"A", "B", "C", "D"};
  return t[i];
}
int None_Red(int i) { return i == 0 ? Panel_Red : Panel_Black; }
int All_Black(int) { return Panel_Black; }

void Choice(const Layout& L, int dx, int y, int count, int* value, bool active, const char* (*text)(int),
            int (*colour)(int)) {
  panel_parts::Choice(L.area, L.x + dx, y, count, 4, value, L.Slot(active), text, colour, nullptr);
}

// Right column: the plates (eye bars of a pin) and the filler.
int Plates_Column(const Layout& L, Bolted_Connection_Rec* r, int y, int label_width) {
  const bool pin = r->fastener.kind == Fastener_Pin;
  const int mask = 0x44 | (r->print_material ? 0 : 0x01);
  const int black = L.Text_Colour(true);
  L.Heading(492, y, "Anschlussbleche");
  y += L.line_step;
  const int plate_dx = pin ? 582 : 552;
  int* slot = L.Slot(true);
  L.Text(492, y, pin ? "Augenstab 1:" : "Blech 1:", black);
  if (pin) Add_View_Check_Box(L.area, L.x + 824, y, "ohne Nachweis", UI_Font_Text, black, &Bolted_Panel_Flags.plate_1_unchecked, slot);
  Add_Plate_Panel(&r->plate_1, L.area, L.x + plate_dx, &y, L.line_step, L.radio_step, 0, L.editable, black, mask, "1");
  y += 5;
  L.Text(492, y, pin ? "Augenstab 2:" : "Blech 2:", black);
  Add_View_Check_Box(L.area, L.x + 824, y, "ohne Nachweis", UI_Font_Text, black, &Bolted_Panel_Flags.plate_2_unchecked, slot);
  Add_Plate_Panel(&r->plate_2, L.area, L.x + plate_dx, &y, L.line_step, L.radio_step, 0, L.editable, black, mask, "2");
  if (pin) return y;
  y += 5;
  Add_View_Check_Box(L.area, L.x + 512, y, "Futterblech", UI_Font_Text, black, &r->filler_plate, slot);
  if (r->filler_plate) {
    L.Text(587, y, "mit", black);
    L.Symbol(492 + label_width + 30, y, "t", "p", 492 + label_width + 36, black);
    L.Field(492 + label_width + 60, y, &r->t_p, "%6.1f", black, slot, Clamp_Non_Negative);
    L.Text(492 + label_width + 125, y, "mm", L.Unit_Colour());
  }
  return y + L.line_step;
}

int Pin_Parameters(const Layout& L, Bolted_Connection_Rec* r, int y) {
  const int black = Panel_Black;
  L.Row(y, 0, "Lochspiel zw. den Anschlussblechen", "út"_cp, "", &r->delta_t, "%6.1f", "mm", true, black,
        Clamp_Non_Negative);
  y += L.line_step;
  if (Bolted_Panel_Flags.eye_bar_check) {
    L.Text(0, y, "Abstand der Bolzenachse", L.Text_Colour(true));
    L.Row(y, 155, "vom Zugrand", "e", "1", &r->e1, "%6.1f", "mm", true, black, Clamp_Non_Negative);
    y += L.line_step;
    L.Row(y, 155, "zum seitl. Rand", "e", "2", &r->e2, "%6.1f", "mm", true, black, Clamp_Non_Negative);
    y += L.line_step;
    r->e1_2 = r->e1;
  }
  if (r->forces_given) {
    L.Heading(0, y, "Belastung je Bolzen");
    y += L.line_step;
    L.Row(y, 0, "Zugkraft im GZT", "F", "Ed", &r->F_v_Ed, "%6.1f", "kN", true, black, Make_Absolute);
    y += L.line_step;
    L.Row(y, 0, "Zugkraft im GZG", "F", "Ed,ser", &r->F_v_Ed_ser, "%6.1f", "kN", r->fastener.replaceable != 0, black,
          Make_Absolute);
    y += L.line_step;
  }
  return y;
}

int Fastener_Parameters(const Layout& L, Bolted_Connection_Rec* r, int y) {
  const Fastener_Rec& f = r->fastener;
  const bool category = r->shear_category > 0;
  const int black = Panel_Black;
  int* planes = L.Slot(true);
  Add_View_Radio_Button(L.area, L.x + 20, y, "einschnittiger Anschluss", UI_Font_Text, L.Text_Colour(true), 1,
                        &r->shear_planes, planes);
  y += L.radio_step;
  const bool blind = f.kind == Fastener_Bolt && f.blind_hole;
  Add_View_Radio_Button(L.area, L.x + 20, y, "zweischnittiger Anschluss", UI_Font_Text, L.Text_Colour(!blind), 2,
                        &r->shear_planes, L.Slot(!blind));
  y += L.line_step;
  L.Text(0, y, "Kategorie der Scherverbindungen", L.Text_Colour(true));
  Choice(L, 310, y, 4, &r->shear_category, true, Shear_Category_Text, None_Red);
  y += L.line_step;
  r->check_shear = r->check_bearing = r->check_slip = r->check_net_section = 1;
  if (f.kind == Fastener_Bolt) {
    int* slot = L.Slot(category);
    const int colour = L.Text_Colour(category);
    Add_View_Radio_Button(L.area, L.x + 40, y, "Gewinde liegt in der Scherfuge", UI_Font_Text, colour, 1,
                          &Bolted_Panel_Flags.thread_in_shear_plane, slot);
    y += L.radio_step;
    Add_View_Radio_Button(L.area, L.x + 40, y, "Schaft liegt in der Scherfuge", UI_Font_Text, colour, 0,
                          &Bolted_Panel_Flags.thread_in_shear_plane, slot);
    y += L.line_step;
  }
  L.Text(20, y, "In Kraftrichtung:", L.Text_Colour(category));
  y += L.line_step;
  struct Distance {
    const char* label;
    const char* symbol;
    const char* index;
    double* value;
  };
  const Distance along[] = {{"Randabstand (Blech 1)", "e", "1,1", &r->e1},
                            {"Randabstand (Blech 2)", "e", "1,2", &r->e1_2},
                            {"Lochabstand", "p", "1", &r->p1}};
  const Distance across[] = {{"Randabstand", "e", "2", &r->e2}, {"Lochabstand", "p", "2", &r->p2}};
  for (const Distance& d : along) {
    L.Row(y, 40, d.label, d.symbol, d.index, d.value, "%6.1f", "mm", category, Panel_Brown, Clamp_Non_Negative);
    y += L.line_step;
  }
  L.Text(20, y, "Quer zur Kraftrichtung:", L.Text_Colour(category));
  y += L.line_step;
  for (const Distance& d : across) {
    L.Row(y, 40, d.label, d.symbol, d.index, d.value, "%6.1f", "mm", category, Panel_Brown, Clamp_Non_Negative);
    y += L.line_step;
  }
  const bool one_row = category && r->shear_planes == 1 && r->p1 < 0.001;
  Add_View_Check_Box(L.area, L.x + 40, y, "einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung",
                     UI_Font_Text, L.Text_Colour(one_row), &Bolted_Panel_Flags.single_lap_one_row, L.Slot(one_row));
  y += L.line_step;
  if (f.kind != Fastener_Rivet) {
    const bool slip = r->shear_category == Shear_Category_B || r->shear_category == Shear_Category_C;
    L.Text(20, y, "Gleitflächenklasse"_cp, L.Text_Colour(slip));
    Choice(L, 310, y, 4, &r->slip_class, slip, Slip_Class_Text, All_Black);
    y += L.line_step;
    const bool net = r->shear_category == Shear_Category_C;
    // The long label, shrunk to the note font, ends 4 px before the symbol.
    L.Row(y, 20, "Nettoquerschnitt im kritischen Schnitt", "A", "net", &r->A_net, "%8.3f", "cm²"_cp, net, black,
          Clamp_Non_Negative, 252, 260, 294, 375);
    y += L.line_step;
  }
  Add_View_Check_Box(L.area, L.x + 40, y, "Loch-/Randabstände nicht überprüfen"_cp, UI_Font_Text, Panel_Black,
                     &r->distances_unchecked, L.Slot(category));
  y += L.line_step;
  if (r->forces_given) {
    // The forces' symbols stand 5 px left of the column above, so that "v,Ed,ser" ends before
    // the field's box; the subscript of "Σ F" follows the F's cell.
    L.Heading(0, y, f.kind == Fastener_Rivet ? "Belastung je Niet" : "Belastung je Schraube");
    y += L.line_step;
    L.Row(y, 0, "Abscherkraft im GZT", "F", "v,Ed", &r->F_v_Ed, "%6.1f", "kN", category, black, Make_Absolute, 245,
          253);
    y += L.line_step;
    L.Row(y, 0, "Abscherkraft im GZG", "F", "v,Ed,ser", &r->F_v_Ed_ser, "%6.1f", "kN",
          r->shear_category == Shear_Category_B, black, Make_Absolute, 245, 253);
    y += L.line_step;
    L.Row(y, 0, "Summe aller Abscherkräfte"_cp, "▓ F"_cp, "v,Ed", &r->sum_F_v_Ed, "%6.1f", "kN",
          r->shear_category == Shear_Category_C, black, Make_Absolute, 245, 266);
    y += L.line_step;
  }
  return y;
}

int Tension_Block(const Layout& L, Bolted_Connection_Rec* r, int y) {
  const Fastener_Rec& f = r->fastener;
  if (f.kind == Fastener_Bolt || f.kind == Fastener_Rivet) {
    L.Text(492, y, "Kategorie der Zugverbindungen", L.Text_Colour(true));
    Choice(L, 802, y, 3, &r->tension_category, true, Tension_Category_Text, None_Red);
    y += L.line_step;
    r->check_tension = r->check_punching = 1;
    if (r->forces_given) {
      const bool tension = r->tension_category > 0;
      L.Heading(492, y, f.kind == Fastener_Rivet ? "Belastung je Niet" : "Belastung je Schraube");
      y += L.line_step;
      // As on the left: the symbols 5 px left of the column, so that "t,Ed,ser" ends before the
      // field's box.
      L.Row(y, 492, "Zugkraft", "F", "t,Ed", &r->F_t_Ed, "%6.1f", "kN", tension, Panel_Black, Make_Absolute, 737,
            745, 802, 867);
      y += L.line_step;
      L.Row(y, 492, "Zugkraft im GZG", "F", "t,Ed,ser", &r->F_t_Ed_ser, "%6.1f", "kN",
            tension && r->shear_category == Shear_Category_B, Panel_Black, Make_Absolute, 737, 745, 802, 867);
      y += L.line_step;
    }
    if (f.kind == Fastener_Bolt) r->block_tearing = 0, r->angle = 0;
  } else if (f.kind == Fastener_Pin) {
    int* slot = L.Slot(true);
    Add_View_Check_Box(L.area, L.x + 512, y, "Geometrische Anforderungen an die Augenstäbe"_cp, UI_Font_Text,
                       L.Text_Colour(true), &Bolted_Panel_Flags.eye_bar_check, slot);
    y += L.line_step;
    if (Bolted_Panel_Flags.eye_bar_check) {
      Add_View_Radio_Button(L.area, L.x + 532, y, "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"_cp,
                            UI_Font_Text, L.Text_Colour(true), 1, &Bolted_Panel_Flags.eye_bar_option, slot);
      y += L.radio_step;
      Add_View_Radio_Button(L.area, L.x + 532, y, "Möglichkeit B: Geometrie ist vorgegeben"_cp, UI_Font_Text,
                            L.Text_Colour(true), 2, &Bolted_Panel_Flags.eye_bar_option, slot);
      y += L.line_step;
    }
  } else {
    return y;  // injection bolts: no block and no closing line
  }
  L.Grey_Line(492, y, L.right - 10, y);
  return y + L.line_step;
}

}  // namespace

void Bolted_Connection_Record_To_Panel(Bolted_Connection_Rec* rec) {
  if (rec == nullptr) return;
  if (rec->tension_category > 0) rec->tension_category -= 3;
  for (double Bolted_Connection_Rec::*force : Forces) rec->*force *= 0.001;
  rec->A_net *= 0.01;
  Bolted_Panel_Flags_Rec& f = Bolted_Panel_Flags;
  f.thread_in_shear_plane = (rec->options & Lap_Thread_In_Shear_Plane) ? 1 : 0;
  f.single_lap_one_row = (rec->options & Lap_Single_Lap_One_Row) ? 1 : 0;
  f.centric_block = (rec->options & Lap_Centric_Block) ? 1 : 0;
  f.plate_2_unchecked = (rec->options & Lap_Plate_2_Unchecked) ? 1 : 0;
  f.plate_1_unchecked = rec->fastener.kind == Fastener_Pin && (rec->options & Lap_Plate_1_Unchecked) ? 1 : 0;
  f.eye_bar_check = rec->eye_bar_geometry > 0 ? 1 : 0;
  f.eye_bar_option = rec->eye_bar_geometry > 0 ? rec->eye_bar_geometry : 1;
  f.carried = rec->bolts_per_row;
  Fastener_Record_To_Panel(&rec->fastener);
}

void Bolted_Connection_Panel_To_Record(Bolted_Connection_Rec* rec) {
  if (rec == nullptr) return;
  Values_To_Record(Bolted_Panel_Flags, rec);
  Fastener_Panel_To_Record(&rec->fastener);
}

int Add_Bolted_Connection_Panel(Bolted_Connection_Rec* rec, int area, int x, int* y, int line_step, int radio_step,
                                int right, int editable) {
  if (y == nullptr) return 0;
  if (rec == nullptr) return *y;
  const Layout L{area, x, line_step, radio_step, right, editable ? 1 : 0};
  const int label_width = Set_Panel_Label_Width(0);
  const int y0 = *y;
  int y_left = y0;
  Add_Fastener_Panel(&rec->fastener, area, x, &y_left, line_step, radio_step, right, L.editable, 0, 1);
  const int y_right = Plates_Column(L, rec, y0, label_width);
  int row = std::max(y_left, y_right);
  L.Grey_Line(472, y0 - line_step, x + 472, row - line_step);
  L.Grey_Line(0, row, right - 10, row);
  row += line_step;
  const int y_P = row;
  L.Heading(0, row, "Nachweisparameter");
  row += line_step;
  y_left = rec->fastener.kind == Fastener_Pin ? Pin_Parameters(L, rec, row) : Fastener_Parameters(L, rec, row);
  int y_r = Tension_Block(L, rec, y_P + line_step);
  if (L.editable && rec->forces_given) {
    L.Heading(492, y_r, "maximale Ausnutzung");
    Add_Panel_Utilisation_Row(area, x + 742, x + 752, x + 802, y_r, rec->U_max, UI_Font_Text);
    y_r += line_step;
    if (rec->result_flags & Lap_Failed_Geometry) {
      L.Text(742, y_r, "Geometrie !!", Panel_Red);
      y_r += line_step;
    }
    L.Grey_Line(492, y_r, right - 10, y_r);
    y_r += line_step;
  }
  Add_View_Draw_Area(area, x + 492, y_r, right - 10, y_r + 200, rec, Draw_Bolted_Lap_Joint_Sketch);
  int end = std::max(y_r + Panel_Sketch_Height + line_step, y_left);
  L.Grey_Line(472, y_P, x + 472, end - line_step);
  Next_View_Item_Cell(L.editable);
  *y = end;
  return end;
}

namespace {

// The side view in screen pixels of a record in record units.
struct Lap_Sketch {
  const Bolted_Connection_Rec& r;
  double s;
  int Px(double mm) const { return Round_To_Pixel(mm * s); }
};

void Plate(int x0, int y0, int x1, int y1, int fill, bool open_left, bool open_right) {
  pxFgc(fill);
  pxRect(x0, y0, x1, y1);
  pxFgc(Panel_Black);
  pxTkLn(x0, y0, x1, y0, 1);
  pxTkLn(x0, y1, x1, y1, 1);
  if (!open_left) pxTkLn(x0, y0, x0, y1, 1);
  if (!open_right) pxTkLn(x1, y0, x1, y1, 1);
}

void Axis(int x, int y0, int y1) {
  pxFgc(Panel_Black);
  pxSLn(3);
  pxTkLn(x, y0, x, y1, 1);
  pxSLn(0);
}

}  // namespace

void Draw_Bolted_Lap_Joint_Sketch(int x0, int y0, int x1, int y1, void* data) {
  Panel_Sketch_Height = 0;
  auto* shown = static_cast<Bolted_Connection_Rec*>(data);
  if (shown == nullptr) return;
  // The drawing works on a copy in record units: the shown record keeps its panel units and
  // whatever the check would correct.
  Bolted_Connection_Rec r = *shown;
  Values_To_Record(Bolted_Panel_Flags, &r);
  Fastener_Page_Copy_To_Record(&shown->fastener, &r.fastener);
  if (Check_Bolted_Connection_Input(&r, nullptr, 0) != 0) {
    Draw_Panel_Sketch_Error_Note(x0, y0);
    return;
  }
  const Fastener_Rec& f = r.fastener;
  const bool pin = f.kind == Fastener_Pin, rivet = f.kind == Fastener_Rivet;
  const bool two_planes = r.shear_planes == 2;
  const double t1 = r.plate_1.t, t2 = r.plate_2.t, tp = r.filler_plate ? r.t_p : 0.0, d = f.d;
  double e11 = r.e1 < 0.001 ? 2 * d : r.e1, e12 = r.e1_2 < 0.001 ? 2 * d : r.e1_2;
  double p1 = r.p1 < 0.001 ? e11 + e12 : r.p1;
  double W, H;
  if (pin) {
    if (r.eye_bar_geometry == 0) e11 = 1.5 * f.d0;
    e12 = e11;
    H = 2 * (t2 + r.delta_t + 0.65 * f.pin_d) + t1;
    W = 2 * (1.5 * e11 + 3 * r.delta_t + t1);
  } else {
    const double t1_group = two_planes ? t1 + t2 + tp : t1;
    if (rivet) {
      H = t1_group + tp + t2 + 1.4 * f.d0;
    } else {
      H = t1_group + tp + t2 + f.t_k + 0.5 * f.t_k;
      if (f.washers == 2) H += f.t_p;
      if (!f.blind_hole) H += f.t_p + f.t_m + 0.15 * d;
    }
    W = 1.5 * (e11 + e12) + p1;
  }
  const double s = Fit_Panel_Sketch(x0, y0, &x1, &y1, W, H, 10, 10, 10, 10, 20);
  if (s <= 0) return;
  pxFgc(GetKWQColor(-21));
  pxRect(x0, y0, x1, y1);
  const Lap_Sketch k{r, s};
  const int left = x0 + 10, right_edge = left + k.Px(W);
  const int fill_1 = (pin && (r.options & Lap_Plate_1_Unchecked)) ? Sketch_Unchecked_Fill : Sketch_Plate_Fill;
  const int fill_2 = (r.options & Lap_Plate_2_Unchecked) ? Sketch_Unchecked_Fill : Sketch_Plate_Fill;
  const int T1 = k.Px(t1), T2 = k.Px(t2), TP = k.Px(tp);
  if (pin) {
    const int X = left + k.Px(W / 2), DT = k.Px(r.delta_t), half = k.Px(f.d0) / 2;
    const int y_mid = y0 + 10 + k.Px(t2 + r.delta_t + 0.65 * f.pin_d) + T1 / 2;
    const int top_1 = y_mid - T1 / 2, bottom_1 = top_1 + T1;
    Plate(left, top_1, X + k.Px(e11), bottom_1, fill_1, true, false);
    for (const int top : {top_1 - DT - T2, bottom_1 + DT}) Plate(X - k.Px(e12), top, right_edge, top + T2, fill_2, false, true);
    Draw_Fastener_Sketch(X, y_mid, s, &f, T1, T2, 0, DT);
    Axis(X, top_1 - DT - T2 - 5, bottom_1 + DT + T2 + 5);
    Draw_Screen_Dimension(right_edge - 8, top_1 - DT - T2, right_edge - 8, top_1 - DT, "t2", 1);
    Draw_Screen_Dimension(left + 8, top_1, left + 8, bottom_1, "t1", 1);
    if (DT > 0) Draw_Screen_Dimension(X + half + 8, bottom_1, X + half + 8, bottom_1 + DT, "út"_cp, 1);
    if (r.eye_bar_geometry > 0) Draw_Screen_Dimension(X, y_mid, X + k.Px(e11), y_mid, "e1", 0);
    Draw_Screen_Dimension(X - half, top_1 + 3, X + half, top_1 + 3, "d0", 0);
    return;
  }
  // Stack from the top: [plate 2 and filler in double shear], plate 1, filler, plate 2.
  const int x_a = left + k.Px(1.5 * e12), x_b = x_a + k.Px(p1);
  const bool two = r.p1 > 0.1;
  const int last = two ? x_b : x_a;
  const double above_mm = rivet ? 0.7 * f.d0 : 1.5 * f.t_k + (f.washers == 2 ? f.t_p : 0.0);
  int top = y0 + 10 + k.Px(above_mm);
  const int x_1_end = last + k.Px(e11), x_2_start = x_a - k.Px(e12);
  if (two_planes) {
    Plate(x_2_start, top, right_edge, top + T2, fill_2, false, true);
    Draw_Screen_Dimension(right_edge - 8, top, right_edge - 8, top + T2, "t2", 1);
    top += T2;
    if (TP > 0) Plate(x_2_start, top, right_edge, top + TP, Sketch_Filler_Fill, false, true);
    top += TP;
  }
  const int face = top + T1;
  Plate(left, top, x_1_end, face, fill_1, true, false);
  if (TP > 0) {
    Plate(left, face, x_1_end, face + TP, Sketch_Filler_Fill, true, false);
    Draw_Screen_Dimension(left + 8, face, left + 8, face + TP, "tp", 1);
  }
  const int y_2 = face + TP;
  Plate(x_2_start, y_2, right_edge, y_2 + T2, fill_2, false, true);
  if (f.kind == Fastener_Injection_Bolt) {
    // The resin in the clearance beside the shank.
    const int hd = k.Px(d) / 2, hh = k.Px(d + f.delta_d) / 2;
    for (const int x : {x_a, x_b}) {
      if (x == x_b && !two) break;
      for (const int side : {-1, 1}) {
        const int xs[4] = {x + side * hd, x + side * hh, x + side * hh, x + side * hd};
        const int ys[4] = {top - (two_planes ? T2 + TP : 0), top - (two_planes ? T2 + TP : 0), y_2 + T2, y_2 + T2};
        Draw_Sketch_Polygon(4, xs, ys, Sketch_Resin_Fill, 1);
      }
    }
  }
  const int t_a = face - (two_planes ? top - T2 - TP : top);
  for (const int x : {x_a, x_b}) {
    if (x == x_b && !two) break;
    Draw_Fastener_Sketch(x, face, s, &f, t_a, T2, TP, 0);
    Axis(x, face - t_a - 5, y_2 + T2 + 5);
  }
  Draw_Screen_Dimension(left + 8, top, left + 8, face, "t1", 1);
  Draw_Screen_Dimension(right_edge - 8, y_2, right_edge - 8, y_2 + T2, "t2", 1);
  if (f.kind == Fastener_Bolt && f.blind_hole && f.delta_e > 0)
    Draw_Screen_Dimension(x_a + k.Px(d) / 2 + 6, y_2, x_a + k.Px(d) / 2 + 6, y_2 + k.Px(f.delta_e), "úe"_cp, 1);
  Draw_Screen_Dimension(last, top + T1 / 2, x_1_end, top + T1 / 2, "e1", 0);
  Draw_Screen_Dimension(x_2_start, y_2 + T2 / 2, x_a, y_2 + T2 / 2, "e2", 0);
  if (two) Draw_Screen_Dimension(x_a, y_2 + T2 / 2, x_b, y_2 + T2 / 2, "p1", 0);
  pxFgc(Panel_Black);
}

#include "pages/connection_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "list/picture_colours.h"
#include "pages/connection_page_layout.h"
#include "pages/connection_page_parts.h"
#include "pages/input_pages.h"
#include "pages/joint_sketch_area.h"
#include "pages/element_panels.h"
#include "platform/kwq_identity.h"
#include "platform/window_drawing.h"
#include "profiles/profile_selection.h"
#include "sheetkit/number_edit_notes.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

// ---- the rows of the item column ----

void Connection_Page_Build::Number(const char* label, const char* symbol, const char* index, double* value,
                                   const char* format, const char* unit, bool active, View_Check_Callback check,
                                   const char* note, int note_colour) {
  r.Number(x, x + xs, x + xv, x + xu, y, label, symbol, index, value, format, unit, active, check);
  if (note == nullptr) {
    y += line;
    return;
  }
  const int colour = note_colour >= 0 ? note_colour : Page_Rows::Colour(Editable() && active);
  // Behind the unit while it fits into the column; else on a line of its own below, so that
  // it runs neither into the sketch nor into the second column.
  Pop_RFont(UI_Font_Note);
  int left = 0, right = 0;
  pxQTxX(note, static_cast<int>(std::strlen(note)), &left, &right);
  Push_RFont();
  const bool beside = xu + 25 + right <= column_width;
  if (beside) r.Text(x + xu + 25, y, note, colour, UI_Font_Note);
  y += line;
  if (!beside) Note(note, colour);
}

void Connection_Page_Build::Length(const char* label, const char* symbol, const char* index, double* value,
                                   bool active, const char* note) {
  Number(label, symbol, index, value, "%6.1f", "mm", active, Clamp_Non_Negative, note);
}

void Connection_Page_Build::Shown(const char* label, const char* symbol, const char* index, double* value,
                                  const char* format, const char* unit, int colour) {
  r.Shown(x, x + xs, x + xv, x + xu, y, label, symbol, index, value, format, unit, colour);
  y += line;
}

void Connection_Page_Build::Note(const char* text, int colour, int indent) {
  // A hint line stands close under the line before it.
  y += 14 - line;
  r.Text(x + 20 + indent, y, text, colour, UI_Font_Note);
  y += line;
}

void Connection_Page_Build::Option(const char* label, int* value, bool active) {
  r.Bar(x - 4, y - 14, x + column_width - 10, y + 5, UI_Pale_Pink);
  r.Check(x, y, label, value, active);
  y += line;
}

void Connection_Page_Build::Second_Column() {
  if (!separate_window || in_second_column) return;
  in_second_column = true;
  first_column_bottom = y;
  x += 440;
  y = top;
}

void Connection_Page_Build::Further_Hint() {
  const char* hint = Page_Further_Settings_Hint();
  if (!further && hint != nullptr) Note(hint, Joint_Page_State.hint_colour);
}

namespace connection_page_internal {

namespace {

int Application() { return CurOb_Application_Number() & 0xFFFF; }

}  // namespace

// The bolt set's panel (the element editor of the fastener), always editable.
void Fastener_Rows(Build& b, Fastener_Rec* fastener, int mask) {
  Add_Fastener_Panel(fastener, b.r.area, b.x, &b.y, b.line, b.line, 0, 1, mask, b.further);
}

namespace {

// One weld of the connection under its heading: welded connections offer fillet and butt
// welds, end plates are fillet-welded.
void Weld_Rows(Build& b, Weld_Geometry_Rec* weld, const char* heading, bool active) {
  b.r.Text(b.x, b.y, heading, UI_Black, UI_Font_Heading);
  b.y += b.line;
  const int variant = b.s->connection_kind == Connection_Welded ? 3 : 1;
  Add_Weld_Panel(weld, b.r.area, b.x, &b.y, b.line, b.sub, 0, b.Editable() && active ? 1 : 0, variant);
}

}  // namespace

// A plate of the item column: labels at the column's edge, symbols and fields in its columns.
void Plate(Build& b, Plate_Rec* plate, int mask, const char* index, bool active) {
  Plate_Rows(b.r, b.x, b.x + b.xv - 30, &b.y, b.line, plate, mask, index, active);
}

namespace {

// An end plate without thickness is none: its bolts would stand in the air. Such a value is
// refused, and the thickness the page showed stays.
struct Shown_End_Plate {
  double* field = nullptr;
  double shown = 0.0;
};
Shown_End_Plate End_Plate_Shown[2];

void* Refuse_End_Plate_Without_Thickness(void* number) {
  auto* d = static_cast<double*>(number);
  if (d == nullptr || *d > 0) return number;
  for (const Shown_End_Plate& e : End_Plate_Shown)
    if (e.field == d) Refuse_Number_Edit(d, e.shown, "Die Blechdicke muss größer als 0 mm sein."_cp);
  return number;
}

void Head(Build& b) {
  Joint_Geometry_Rec* g = b.g;
  const bool both = g->side == Joint_Side_Both;
  const bool named = b.full && (g->kind == Joint_Kind_Beam_To_Column || g->kind == Joint_Kind_T_Joint);
  const char* heading = named ? (b.k == 0 ? "Anschluss rechts" : "Anschluss links") : "Anschlussparameter";
  b.r.Head(b.x, b.y, heading);
  if (both) {
    Joint_Page_State_Rec& s = Joint_Page_State;
    const int bx = b.x + 170;
    b.r.Bar(bx - 4, b.y - 15, bx + 100, b.y + 6, UI_Pale_Yellow);
    if (b.k == 0) Add_Action_Button(b.r.area, bx, b.y, &s.copy_from_left_pressed, "wie links", 0);
    else Add_Action_Button(b.r.area, bx, b.y, &s.copy_from_right_pressed, "wie rechts", 0);
  }
  if (b.full)
    Add_View_Text(b.r.area, b.x + b.column_width - 15, b.y, "[Längen in mm]"_cp, UI_Font_Note, UI_Grey130, 1);
  b.y += b.line;
  if (both) {
    b.r.Bar(b.x - 4, b.y - 14, b.x + b.column_width - 10, b.y + 5, UI_Pale_Pink);
    b.Number("Versatz OK Träger rechts - links"_cp, "úv"_cp, "", &g->top_edge_offset, "%6.1f", "mm", true, nullptr);
  }
  b.Section_Gap();
}

void Variant(Build& b) {
  Joint_Geometry_Rec* g = b.g;
  const int kind = b.s->connection_kind;
  if (kind != Connection_Welded && kind != Connection_End_Plate) return;
  if (g->kind != Joint_Kind_Frame_Corner && g->kind != Joint_Kind_T_Joint) return;
  auto bar = [&] { b.r.Bar(b.x - 4, b.y - 14, b.x + b.column_width - 10, b.y + 5, UI_Pale_Pink); };
  bar();
  b.r.Radio(b.x, b.y, "Variante 1: vertikale Träger-Stütze-Verbindung"_cp, 1, &g->sub_kind, true);
  b.y += b.sub;
  bar();
  b.r.Radio(b.x, b.y, "Variante 2: horizontale Träger-Stütze-Verbindung"_cp, 2, &g->sub_kind, true);
  b.y += b.sub;
  if (g->sub_kind == 2) {
    bar();
    b.r.Text(b.x + 20, b.y, b.k == 0 ? "Im Folgenden bezieht sich 'o'ben auf links und 'u'nten auf rechts"
                                      : "Im Folgenden bezieht sich 'o'ben auf rechts und 'u'nten auf links",
             UI_Blue, UI_Font_Note);
    b.y += b.sub;
  }
  if (g->kind == Joint_Kind_Frame_Corner) {
    bar();
    b.r.Radio(b.x, b.y, "Variante 3: diagonale Träger-Stütze-Verbindung"_cp, 3, &g->sub_kind, true);
    b.y += b.sub;
  }
  b.Section_Gap();
}

void Slope(Build& b) {
  Joint_Page_State_Rec& s = Joint_Page_State;
  Joint_Geometry_Rec* g = b.g;
  const int k = b.k;
  const bool kind_ok = b.s->connection_kind == Connection_Welded || b.s->connection_kind == Connection_End_Plate;
  const bool corner = g->kind == Joint_Kind_Frame_Corner;
  b.r.Check(b.x, b.y, "Trägerneigung"_cp, &s.slope_on[k], kind_ok);
  if (s.slope_on[k]) {
    b.r.Symbol(b.x + b.xs, b.y, "║"_cp, "b", b.Editable() && kind_ok);
    Add_View_Float_Field(b.r.area, b.x + b.xv, b.y, &s.beam_slope[k], "%6.2f", UI_Font_Text,
                         Page_Rows::Colour(b.Editable() && kind_ok), b.r.Slot(kind_ok));
    if (corner) Set_View_Item_Check_Callback(b.r.area, Clamp_Beam_Slope);
    b.r.Text(b.x + b.xu, b.y, "°"_cp, UI_Grey160);
    b.y += b.line;
    if (corner && g->sub_kind == 2) b.Note("-45° ¾ ║b ¾ 60°"_cp, UI_Blue);
    if (corner && g->sub_kind == 3) b.Note("0° ¾ ║b ¾ 60°"_cp, UI_Blue);
    if (corner && g->sub_kind == 2 && b.s->connection_kind == Connection_End_Plate) {
      b.r.Check(b.x + 20, b.y, "Träger vertikal abgeschnitten"_cp, &s.beam_cut_vertical, true);
      b.r.Text(b.x + 250, b.y, "nur grafisch relevant", UI_Brown, UI_Font_Note);
      b.y += b.line;
      if (!s.beam_cut_vertical) {
        b.r.Radio(b.x + 20, b.y, "Stegsteifen parallel zum Stützen-/Trägerflansch"_cp, 0, &s.stiffener_orientation, true);
        b.y += b.sub;
        b.r.Radio(b.x + 20, b.y, "Stegsteifen senkrecht zum Träger-/Stützenflansch"_cp, 2, &s.stiffener_orientation,
                  true);
        b.y += b.line;
      }
    }
  } else {
    b.y += b.line;
  }
}

void Haunch(Build& b) {
  Joint_Page_State_Rec& s = Joint_Page_State;
  Joint_Geometry_Rec* g = b.g;
  Beam_Member_Rec& beam = b.s->beam;
  const int k = b.k;
  const int kind = b.s->connection_kind;
  if (g->kind == Joint_Kind_Frame_Corner &&
      !(g->sub_kind == 1 || (g->sub_kind == 2 && kind == Connection_End_Plate))) {
    s.haunch_on[k] = 0;
    return;
  }
  b.r.Check_Always(b.x, b.y, "Voute", &s.haunch_on[k]);
  if (s.haunch_on[k] && b.full && g->kind == Joint_Kind_Beam_To_Column && !s.slope_on[k])
    b.r.Check(b.x + 100, b.y, "beidseitig", &s.haunch_both_sides[k], true);
  b.y += b.line;
  if (!s.haunch_on[k]) {
    b.Section_Gap();
    return;
  }
  const bool active = kind == Connection_Welded || kind == Connection_End_Plate;
  b.Number("Länge der Voute"_cp, "L", "v", &s.haunch_length[k], "%6.1f", "mm", active, On_Haunch_Length_Edited,
           "->  Änderung der Voutenhöhe"_cp, UI_Blue);
  b.Number("Höhe der Voute am Anschnitt"_cp, "h", "v", &s.haunch_height[k], "%6.1f", "mm", active,
           On_Haunch_Height_Edited, "->  Änderung des Neigungswinkels"_cp, UI_Blue);
  b.r.Text(b.x + 104, b.y, s.slope_on[k] ? "(║  ‗ ║  )"_cp : "der Voute", Page_Rows::Colour(b.Editable() && active));
  if (s.slope_on[k]) {
    b.r.Text(b.x + 118, b.y + 2, "v", Page_Rows::Colour(b.Editable() && active), UI_Font_Note);
    b.r.Text(b.x + 139, b.y + 2, "b", Page_Rows::Colour(b.Editable() && active), UI_Font_Note);
  }
  b.Number("Neigungswinkel", "║"_cp, "v", &s.haunch_angle[k], "%6.2f", "°"_cp, active, On_Haunch_Angle_Edited,
           "->  Änderung der Voutenhöhe"_cp, UI_Blue);
  if (beam.profile.rolled) {
    b.Length("Stegblechdicke"_cp, "t", "w,v", &beam.t_w_v, active);
    b.Length("Flanschbreite", "b", "f,v", &beam.b_f_v, active);
    b.Length("Flanschdicke", "t", "f,v", &beam.t_f_v, active);
    b.r.Radio(b.x, b.y, "gewalztes Voutenprofil", 1, &beam.haunch_rolled, active);
    b.y += b.line;
    if (beam.haunch_rolled == 1) b.Length("Ausrundungsradius", "r", "v", &beam.r_v, active);
    b.r.Radio(b.x, b.y, "geschweißtes Voutenprofil"_cp, 0, &beam.haunch_rolled, active);
    b.y += b.line;
    if (beam.haunch_rolled == 0) b.Length("Schweißnahtdicke"_cp, "a", "v", &beam.a_v, active);
  }
  b.Section_Gap();
}

}  // namespace

// The two heading lines above the spacings of neighbouring rows.
void Spacing_Heading(Build& b, const char* from) {
  b.r.Text(b.x, b.y, from, UI_Black);
  b.y += b.sub;
  b.r.Text(b.x, b.y, "der Schraubenreihen voneinander", UI_Black);
  b.y += b.line;
}

namespace {

void Head_Plate(Build& b) {
  Joint_Page_State_Rec& s = Joint_Page_State;
  Joint_Geometry_Rec* g = b.g;
  if (b.s->connection_kind != Connection_End_Plate) return;
  const bool corner = g->kind == Joint_Kind_Frame_Corner;
  const bool t_joint = g->kind == Joint_Kind_T_Joint;
  if (!((corner && (g->sub_kind == 1 || g->sub_kind == 2)) || (t_joint && g->sub_kind == 1))) return;
  if (t_joint) b.r.Bar(b.x - 4, b.y - 14, b.x + b.column_width - 10, b.y + 5, UI_Pale_Pink);
  b.r.Check(b.x, b.y, "Kopfplatte", &s.head_plate_on, true);
  if (!s.head_plate_on) {
    b.y += b.line;
    b.Section_Gap();
    return;
  }
  const bool variant_1 = corner && g->sub_kind == 1;
  const bool as_tension = variant_1 && g->tension_plate;
  const bool z_index = Query_Feature_Switch() && as_tension;
  b.r.Symbol(b.x + b.xs, b.y, "t", z_index ? "z" : "k", b.Editable());
  Add_View_Float_Field(b.r.area, b.x + b.xv, b.y, &g->head_plate.t, "%6.1f", UI_Font_Text, UI_Black, b.r.Slot(true));
  Set_View_Item_Check_Callback(b.r.area, Clamp_Non_Negative);
  b.r.Text(b.x + b.xu, b.y, "mm", UI_Grey160);
  if (variant_1) b.r.Check(b.x + 120, b.y, "als Zuglasche", &g->tension_plate, true);
  b.y += b.line;
  const bool thick = !variant_1 || g->head_plate.t > 0.1;
  if (as_tension) {
    b.Shown("Breite wie Trägerflanschbreite"_cp, "b", "z", &g->b_z, "%6.1f", "mm", UI_Grey130);
    b.Length("Länge"_cp, "l", "z", &g->l_z, thick);
    if (!b.uniform_bolts) {
      b.r.Text(b.x, b.y, "Schrauben", UI_Black, UI_Font_Heading);
      b.y += b.line;
      Fastener_Rows(b, &g->tension_plate_bolts, 6);
      b.r.Radio(b.x, b.y, "Gewinde ........", 1, &g->tension_plate_thread_in_shear_plane, thick);
      b.r.Radio(b.x + 150, b.y, "Schaft liegt in der Scherfuge", 0, &g->tension_plate_thread_in_shear_plane, thick);
      b.y += b.line;
    }
    b.Number("Anzahl der Schraubenreihen", "n", "z", &s.tension_plate_rows, "%6.0f", nullptr, thick,
             Clamp_Whole_Bolt_Row_Count);
    b.Length("Schraubenabstand", "e", "z,2", &g->e_z2, thick, "zum seitl. Rand der Zuglasche");
    b.Length("Schraubenabstand (Endreihe)", "e", "z,1", &g->e_z1, thick);
    const int n = Page_Count(s.tension_plate_rows, Max_Bolt_Rows);
    if (n > 1) {
      Spacing_Heading(b, b.k == 0 ? "Abstand von rechts" : "Abstand von links");
      for (int i = 1; i < n; ++i) {
        char index[32];
        std::snprintf(index, sizeof index, "z,%d-%d", i, i + 1);
        b.Length(nullptr, "p", index, &g->p_z[i - 1], thick);
      }
    }
  } else {
    if (t_joint) b.r.Bar(b.x - 4, b.y - 14, b.x + b.column_width - 10, b.y + 5, UI_Pale_Pink);
    b.r.Check(b.x, b.y, "statisch wirksam (keine Zugsteifen)", &g->head_plate_present, thick);
    b.y += b.line;
  }
  if (as_tension || g->head_plate_present) {
    if (as_tension && !b.uniform_bolts) {
      b.r.Text(b.x, b.y, "Schweißnähte"_cp, UI_Black, UI_Font_Heading);
      b.y += b.line;
    }
    b.Length("Schweißnahtdicke"_cp, "a", as_tension ? "z,f" : "k,f", &g->a_k_f, thick, "am Flansch");
    b.Length("Schweißnahtdicke"_cp, "a", as_tension ? "z,w" : "k,w", &g->a_k_w, thick, "am Steg");
  }
  b.Section_Gap();
}

}  // namespace

void Bolt_Check_Options(Build& b, bool with_tstub) {
  Joint_Page_State_Rec& s = Joint_Page_State;
  Joint_Geometry_Rec* g = b.g;
  b.Option("Schraubenabstände überprüfen"_cp, &s.check_bolt_distances, true);
  if (!b.further) {
    s.check_tstub_lateral = s.check_bolt_distances;
    return;
  }
  if (s.check_bolt_distances) b.Option("T-Stummel: seitl. Abstände kontrollieren"_cp, &s.check_tstub_lateral, true);
  else s.check_tstub_lateral = 0;
  if (!with_tstub) return;
  b.Option("Schraubentragfähigkeit beschränken"_cp, &g->limit_bolt_resistance, true);
  if (g->limit_bolt_resistance) b.r.Text(b.x + 280, b.y - b.line, "nicht EC 3-konform !", UI_Red, UI_Font_Note);
  b.Option("T-Stummel: Schweißnähte berücksichtigen"_cp, &g->t_stub_welds, true);
  b.Option("T-Stummel: alternatives Verfahren", &g->t_stub_alternative, true);
}

namespace {

void Welded(Build& b) {
  Joint_Page_State_Rec& s = Joint_Page_State;
  Joint_Geometry_Rec* g = b.g;
  Joint_Side_Rec* side = b.s;
  Beam_Member_Rec& beam = side->beam;
  const int k = b.k;
  if (b.page_type == 2 || b.page_type == 3) return;
  b.r.Radio(b.x, b.y, "geschweißter Anschluss"_cp, Connection_Welded, &side->connection_kind, true, UI_Font_Heading);
  b.y += b.line;
  if (side->connection_kind != Connection_Welded) return;
  const bool corner = g->kind == Joint_Kind_Frame_Corner;
  if (g->kind == Joint_Kind_Beam_To_Column && b.further && b.full) {
    const bool editable = !(k == 1 && g->side == Joint_Side_Both);
    b.Length("Abstand der Trägeroberkante"_cp, "e'", "1", &side->e_1_prime, editable, "zum freien Rand der Stütze"_cp);
    b.Note("(e'  = 0: kein freier Stützenrand)"_cp, UI_Blue);
  }
  if (g->kind == Joint_Kind_Beam_Splice) {
    b.r.Radio(b.x + 20, b.y, "voll durchgeschweißte Stumpfnaht"_cp, 1, &s.flange_weld_kind[k], true);
    b.y += b.sub;
    b.r.Radio(b.x + 20, b.y, "nicht durchgeschweißte Stumpfnaht"_cp, 0, &s.flange_weld_kind[k], true);
    b.y += b.sub;
    if (s.flange_weld_kind[k] == 0) {
      b.r.Check(b.x + 40, b.y, "an den Flanschen einseitig (HY-Naht)", &s.flange_weld_hy[k], true);
      b.y += b.sub;
    }
    b.r.Radio(b.x + 20, b.y, "Zwischenblech mit Kehlnähten"_cp, 2, &s.flange_weld_kind[k], true);
    b.y += b.line;
    if (s.flange_weld_kind[k] == 2) Add_Intermediate_Plate_Rows(b, true);
  }
  if (corner && g->sub_kind == 3) {
    b.r.Text(b.x + 20, b.y, "Zwischenblech mit Kehlnähten"_cp, UI_Black);
    b.y += b.line;
    s.flange_weld_kind[k] = 2;
    Add_Intermediate_Plate_Rows(b, true);
  }
  if (corner && (g->sub_kind == 1 || g->sub_kind == 2)) {
    const bool variant_2 = g->sub_kind == 2;
    b.r.Text(b.x, b.y, "Zugblech:", UI_Black);
    b.y += b.line;
    if (b.further) {
      Plate(b, &g->head_plate, 0x60 | (b.uniform_steel ? 0 : 1), "z");
      if (b.Editable()) {
        b.Note(variant_2 ? "t   = 0:  Flanschdicke der Stütze"_cp : "t   = 0:  Flanschdicke des Trägers"_cp, UI_Blue);
        b.Note(variant_2 ? "b   = 0:  Flanschbreite der Stütze"_cp : "b   = 0:  Flanschbreite des Trägers"_cp, UI_Blue);
      }
    } else {
      b.Further_Hint();
      g->head_plate.t = g->head_plate.b = 0;
    }
    b.Length("Schweißnähte"_cp, "a", "z,f", &g->a_k_f, true,
             variant_2 ? "zwischen Zugblech und Träger"_cp : "zwischen Zugblech und Stütze"_cp);
    b.Length(nullptr, "a", "z,w", &g->a_k_w, true);
  }
  if (corner && g->sub_kind == 1) {
    b.r.Check(b.x, b.y, "Stirnblechstoß"_cp, &s.end_plate_splice_on[k], true);
    b.y += b.line;
    if (s.end_plate_splice_on[k]) {
      b.Number("bei", "L", "p", &s.haunch_length[k], "%6.1f", "mm", !s.haunch_on[k], On_Haunch_Length_Edited);
      Plate(b, &beam.splice_end_plate, 0x40 | (b.uniform_steel ? 0 : 1), "p");
      b.Length("Schraubenabstand", "e", "2", &beam.e_2_s, true, "zum seitl. Rand des Stirnblechs");
      b.Length("Schraubenabstand (Endreihe)", "e", "o", &beam.e_o_s, true, "zum oberen Rand des Stirnblechs (Trägers)"_cp);
      b.Length("Abstand", "p", "1-2", &beam.p_s, true, "der Schraubenreihen voneinander");
      Bolt_Check_Options(b, true);
      if (!b.further) {
        g->limit_bolt_resistance = 0;
        g->t_stub_welds = 1;
        g->t_stub_alternative = 1;
      }
      b.Length("Schweißnaht Flansch oben"_cp, "a", "1", &beam.a_1_s, true);
      b.Length("Schweißnaht Steg"_cp, "a", "2", &beam.a_2_s, true);
      b.Length("Schweißnaht Flansch unten"_cp, "a", "3", &beam.a_3_s, true);
    }
  }
  b.Section_Gap();
}

void End_Plate(Build& b) {
  Joint_Page_State_Rec& s = Joint_Page_State;
  Joint_Geometry_Rec* g = b.g;
  Joint_Side_Rec* side = b.s;
  const int k = b.k;
  if (b.page_type == 2) {
    b.r.Head(b.x, b.y, "Stirnblech");
    b.y += b.line;
    side->connection_kind = Connection_End_Plate;
  } else if (b.page_type != 3) {
    b.r.Radio(b.x, b.y, "geschraubter Stirnblechanschluss", Connection_End_Plate, &side->connection_kind, true,
              UI_Font_Heading);
    b.y += b.line;
    if (side->connection_kind != Connection_End_Plate) return;
    b.r.Text(b.x + 20, b.y, "Stirnblech", UI_Black, UI_Font_Heading);
    b.y += b.line;
  } else {
    return;
  }
  End_Plate_Shown[b.k == 1 ? 1 : 0] = {&side->end_plate.t, side->end_plate.t};
  Plate_Rows(b.r, b.x, b.x + b.xv - 30, &b.y, b.line, &side->end_plate, 0x60 | (b.uniform_steel ? 0 : 1), "p", true,
             Refuse_End_Plate_Without_Thickness);
  const bool top_fixed = g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 1 && g->tension_plate &&
                         s.head_plate_on && Query_Feature_Switch();
  b.Number("Überstandshöhe oben"_cp, "h", "p,o", &side->h_po, "%6.1f", "mm", !top_fixed, nullptr);
  b.Number("Überstandshöhe unten"_cp, "h", "p,u", &side->h_pu, "%6.1f", "mm", true, nullptr);
  b.Shown("Länge des Stirnblechs"_cp, "l", "p", &s.end_plate_length[k], "%6.1f", "mm", UI_Blue);
  if (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 3)
    b.Shown("Neigungswinkel des Stirnblechs", "║"_cp, "p", &s.end_plate_inclination[k], "%6.2f", "°"_cp, UI_Black);
  if (g->kind == Joint_Kind_Beam_Splice) {
    if (b.page_type == 2) {
      b.r.Text(b.x, b.y, "thermische Trennschicht", UI_Black, UI_Font_Heading);
      s.layer_on[k] = 1;
    } else {
      b.r.Check(b.x, b.y, "thermische Trennschicht", &s.layer_on[k], true, UI_Font_Heading);
    }
    b.y += b.line;
    if (s.layer_on[k]) {
      if (Application() == 161) {
        b.Note("nach Art des Kerncompactlagers der Calenberg Ingenieure GmbH", UI_Blue);
        b.r.Radio(b.x + 20, b.y, "Zulassung bis 2016", 0, &s.layer_second_approval[k], true);
        b.r.Text(b.x + 200, b.y, "zurückgezogen"_cp, UI_Red, UI_Font_Note);
        b.y += b.sub;
        b.r.Radio(b.x + 20, b.y, "Zulassung bis 2029", 1, &s.layer_second_approval[k], true);
        b.y += b.line;
      }
      b.r.Text(b.x, b.y, "Schichtdicke", Page_Rows::Colour(b.Editable()));
      b.r.Symbol(b.x + b.xs, b.y, "t", "e", b.Editable());
      Add_View_Choice_List(b.r.area, b.x + b.xv, b.y, s.layer_thickness_texts, UI_Font_Text, 4, 4,
                           &s.layer_thickness_index[k], b.r.Slot(true));
      b.r.Text(b.x + b.xu, b.y, "mm", UI_Grey160);
      b.y += b.line;
      b.Length("allseitiger Randabstand", "ü"_cp, "e", &side->e_e, true);
      b.Shown("Schichtlänge"_cp, "l", "e", &side->separation_layer.l, "%6.1f", "mm", UI_Blue);
      b.Shown("Schichtbreite", "b", "e", &side->separation_layer.b, "%6.1f", "mm", UI_Blue);
      // The layer's safety factor is the verification's; the page resets it at each build.
      side->gamma_e = 1.0;
      if (side->bolts.preloaded && !side->bolts.slip_resistant) {
        b.Number("Vorspannkraft je Schraube", "F", "p,C", &side->F_p_C, "%6.1f", "kN",
                 side->connection_kind == Connection_End_Plate && side->preload_bolt_forces == 1, Clamp_Non_Negative);
      }
      side->preload_bolt_forces = 1;
    }
  }
  b.Section_Gap();
}

void Cleats(Build& b) {
  Joint_Geometry_Rec* g = b.g;
  Joint_Side_Rec* side = b.s;
  if (b.frame || b.page_type != 0) return;
  b.r.Radio(b.x, b.y, "geschraubter Flanschwinkelanschluss", Connection_Flange_Cleats, &side->connection_kind,
            g->kind == Joint_Kind_Beam_To_Column, UI_Font_Heading);
  b.y += b.line;
  if (side->connection_kind != Connection_Flange_Cleats) return;
  b.r.Text(b.x + 20, b.y, "Flanschwinkel", UI_Black, UI_Font_Heading);
  b.y += b.line;
  b.Further_Hint();
  static constexpr int Angles[] = {3, -1};
  Edit_Profile_Selection(&side->flange_cleat, b.r.area, b.x, &b.y, b.line, b.sub, 0, b.Editable() ? 1 : 0, Angles,
                         b.uniform_steel ? 0 : 5, 5 + b.k, 0, 28, 0, "Flanschwinkel");
  b.Length("Länge der Flanschwinkel"_cp, "b", "a", &side->b_a, true);
  b.Length("Spalt", "g", "a", &side->g_a, true, "zw. Stützenflansch und Träger"_cp);
  b.Section_Gap();
}

const char* Weld_Heading(const Build& b, int i) {
  const Joint_Geometry_Rec* g = b.g;
  const bool column_side = (g->kind == Joint_Kind_Frame_Corner || g->kind == Joint_Kind_T_Joint) && g->sub_kind == 2;
  if (!column_side) {
    static const char* const Beam[3] = {"Trägerflansch oben"_cp, "Trägersteg"_cp, "Trägerflansch unten"_cp};
    return Beam[i];
  }
  static const char* const Right[3] = {"Stützenflansch links"_cp, "Stützensteg"_cp, "Stützenflansch rechts"_cp};
  static const char* const Left[3] = {"Stützenflansch rechts"_cp, "Stützensteg"_cp, "Stützenflansch links"_cp};
  return (b.k == 0 ? Right : Left)[i];
}

void Welds(Build& b) {
  Joint_Page_State_Rec& s = Joint_Page_State;
  Joint_Geometry_Rec* g = b.g;
  Joint_Side_Rec* side = b.s;
  const int kind = side->connection_kind;
  const bool welded = kind == Connection_Welded &&
                      !(g->kind == Joint_Kind_Beam_Splice && s.flange_weld_kind[b.k] == 1);
  if (!welded && kind != Connection_End_Plate) return;
  b.r.Text(b.x, b.y, "Schweißnähte"_cp, UI_Black, UI_Font_Heading);
  b.y += b.line;
  for (int i = 0; i < 3; ++i) Weld_Rows(b, &side->welds[i], Weld_Heading(b, i), true);
  if (b.page_type != 2) {
    Add_View_Float_Field(b.r.area, b.x, b.y, &s.contact_percent[b.k], "%3.0f", UI_Font_Text, UI_Black, b.r.Slot(true));
    Set_View_Item_Check_Callback(b.r.area, Clamp_Contact_Percent);
    b.r.Text(b.x + 35, b.y, "% der Druckspannung über Kontakt abtragen"_cp, UI_Black);
    b.y += b.sub;
    b.r.Text(b.x + 35, b.y, "gilt auch für Schweißnähte an Drucksteifen"_cp, UI_Brown, UI_Font_Note);
    b.y += b.line;
    b.Option("Schweißnähte überprüfen"_cp, &g->check_welds, true);
  }
  if (kind == Connection_Welded) {
    if (b.further && b.full) b.Option("Schubnachweis des Stützenflanschs"_cp, &g->plate_shear_resistances, true);
    else if (!b.further) g->plate_shear_resistances = 0;
  }
  b.Section_Gap();
}

void Web_Panel(Build& b) {
  if (b.g->kind != Joint_Kind_Beam_To_Column || !b.full) return;
  b.r.Text(b.x, b.y, "Stützenstegfeld"_cp, UI_Black, UI_Font_Heading);
  b.y += b.line;
  b.Number("Übertragungsparameter"_cp, "╗"_cp, "j", &b.s->beta_user, "%6.2f", nullptr, true, Clamp_Non_Negative);
  b.Note("(╗  = 0: automatisch)"_cp, UI_Blue);
  b.r.Text(b.x + 32, b.y - b.line + 2, "j", UI_Blue, UI_Font_Note);
}

bool Is_I(const Steel_Profile_Rec& p) { return Is_Double_T_Profile_Class(p.profile_class); }

void Sketch(Build& b, int page_right) {
  Joint_Page_State_Rec& s = Joint_Page_State;
  if (b.separate_window) return;
  const int x0 = b.x + b.column_width, x1 = page_right - 10;
  if (x1 - x0 < 20) return;
  // At the page's top, in the content: the sketch scrolls with the items it shows, by the bar,
  // the wheel and the keys alike, and is never left half out of view between two passes.
  const int y0 = b.top;
  s.sketch_side = s.page_side;
  s.sketch_on_settings_page = 0;
  Add_View_Draw_Area(b.r.area, x0, y0, x1, y0 + (x1 - x0), b.g, Draw_Joint_Sketch_Callback);
  if (b.full || b.page_type == 2) return;
  const Joint_Side_Rec* side = b.s;
  bool shapes = Is_I(side->beam.profile) && (b.page_type != 3 || Is_I(b.g->sides[1 - b.k].beam.profile));
  if (side->connection_kind == Connection_Flange_Cleats) shapes = shapes && side->flange_cleat.profile_class == 3;
  if (!shapes) return;
  int ny = y0 + s.sketch_extent;
  if (s.four_bolts[b.k]) {
    Add_Tstub_Four_Bolt_Note(b.r.area, x0 + 20, &ny, b.line, UI_Black);
  } else if (side->connection_kind == Connection_End_Plate && !b.g->auto_bolt_groups) {
    static const char* const Lines[9] = {
        "Es können beliebig viele Schraubenreihen angegeben werden. Dabei ist festzulegen,"_cp,
        "wie viele Reihen"_cp,
        "-  bei positiven Biegemomenten für Zug oben sowie"_cp,
        "-  bei negativen Biegemomenten für Zug unten"_cp,
        "zur Verfügung stehen. Sind mehr als eine Schraubenreihe"_cp,
        "-  unterhalb des Trägerzuggurts (bei Zug oben) bzw."_cp,
        "-  oberhalb des Trägerzuggurts (bei Zug unten)"_cp,
        "als Zugreihen bezeichnet, werden diese sowohl einzeln als auch als eine"_cp,
        "Schraubengruppe betrachtet."_cp,
    };
    for (int i = 0; i < 9; ++i) {
      const bool bullet = Lines[i][0] == '-';
      b.r.Text(x0 + 20 + (bullet ? 105 : 0), ny, Lines[i], UI_Black);
      ny += 18;
    }
  }
}

}  // namespace

}  // namespace connection_page_internal

using namespace connection_page_internal;

void* Clamp_Bolt_Row_Count(void* number) { return Clamp_Number(number, 1, Max_Bolt_Rows); }
void* Clamp_Whole_Bolt_Row_Count(void* number) { return Clamp_Count(number, 1, Max_Bolt_Rows); }

void* Clamp_Row_Count(void* number) { return Clamp_Count(number, 0, Max_Bolt_Rows); }

int Add_Connection_Page(Joint_Geometry_Rec* g, int side, int area, int x, int* y, int line, int sub, int width,
                        int editable, int frame, int page_type, int further, int separate_window) {
  if (y == nullptr) return 0;
  if (g == nullptr || side < 0 || side > 1) return *y;
  Joint_Page_State_Rec& s = Joint_Page_State;
  Build_Page_Choice_Texts();
  s.page_side = side;
  s.hint_colour = UI_Grey130;
  const int application = Application();
  const bool full = application == 153 || application == 154;
  // The units of this page are drawn in the environment's own colour.
  const int saved_unit_colour = UI_Grey160;
  if (full) UI_Grey160 = GetKWQColor(-21);

  Build b;
  b.r = Page_Rows{area, editable};
  b.g = g;
  b.s = &g->sides[side];
  b.k = side;
  b.line = line;
  b.sub = sub;
  b.page_type = page_type;
  b.frame = frame;
  b.further = further;
  b.separate_window = separate_window;
  b.uniform_steel = g->uniform_steel_grade_applied;
  b.uniform_bolts = g->uniform_bolts_applied;
  b.full = full;
  // The check boxes and radio buttons stand left of their labels: the column starts 20 px in,
  // so that they lie inside the page; beside the sketch it still ends at x + 450.
  b.x = x + 20;
  b.column_width = separate_window ? 400 : 430;
  if (page_type == 3) b.xs = 200, b.xv = 230, b.xu = 295;
  b.top = *y;
  b.y = *y;
  // A splice-plate connection met on another page type is shown as one: the splice section.
  if (page_type == 3) b.s->connection_kind = Connection_Splice_Plates;

  if (page_type != 3) Head(b);
  Variant(b);
  if (b.s->connection_kind != Connection_Splice_Plates) {
    Slope(b);
    Haunch(b);
    Head_Plate(b);
  }
  Welded(b);
  End_Plate(b);
  Cleats(b);
  if (b.s->connection_kind == Connection_Splice_Plates) Add_Splice_Plate_Section(b);
  Welds(b);
  if (separate_window && b.s->connection_kind == Connection_Welded) b.Second_Column();
  Bolts(b);
  Bolt_Rows(b);
  Options(b);
  Web_Panel(b);
  Sketch(b, x + width);

  const int bottom = std::max(b.y, b.first_column_bottom);
  const int rule_x = x + (separate_window ? 400 : 450) - 5;
  if (!full) Add_View_Line(area, rule_x, b.top, rule_x, bottom, UI_Grey130);
  Add_View_Line(area, x + width - 20, bottom, x + width - 10, bottom, UI_Grey224);
  Next_View_Item_Cell(editable ? 1 : 0);
  UI_Grey160 = saved_unit_colour;
  *y = bottom;
  return *y;
}

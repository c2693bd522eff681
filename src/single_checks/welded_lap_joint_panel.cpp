#include "single_checks/welded_lap_joint_panel.h"

#include <algorithm>
#include <cmath>

#include "foundation/code_page.h"
#include "list/picture_colours.h"
#include "list/point_transforms.h"
#include "pages/element_panels.h"
#include "platform/window_drawing.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"
#include "single_checks/single_panel_common.h"
#include "single_checks/single_sketches.h"
#include "sketches/screen_primitives.h"

int Weld_Directional_Method_Flag = 1;
int Weld_Eccentricity_Switch = 0;

namespace {

constexpr double Pi = 3.14159265358979323846, Deg = Pi / 180;

// Options the panel leaves as they are: no detailing rules, summary only.
constexpr int Kept_Options = Weld_Opt_No_Detailing | Weld_Opt_No_Check;

double Weld_Connection_Rec::*const Internal_Forces[] = {
    &Weld_Connection_Rec::N_Ed, &Weld_Connection_Rec::M_p_Ed, &Weld_Connection_Rec::M_s_Ed,
    &Weld_Connection_Rec::V_p_Ed, &Weld_Connection_Rec::V_s_Ed};
double Weld_Connection_Rec::*const Root_Forces[] = {&Weld_Connection_Rec::F_sigma_s, &Weld_Connection_Rec::F_tau_s,
                                                    &Weld_Connection_Rec::F_tau_p, &Weld_Connection_Rec::F_w_Ed};

bool Fillet_Or_Butt(const Weld_Geometry_Rec& g) { return g.kind == Weld_Fillet || g.kind == Weld_Butt; }

// The length the root forces are taken over in the panel, 0 when they stay per metre.
double Panel_Weld_Length(const Weld_Connection_Rec& r) {
  if (!(r.geometry.l_w > 0.001) || !Fillet_Or_Butt(r.geometry)) return 0;
  const double l = Calc_Weld_Effective_Length(&r.geometry, nullptr);
  return l < 0.001 ? r.geometry.l_w : l;
}

void Values_To_Record(Weld_Connection_Rec* r) {
  for (double Weld_Connection_Rec::*f : Internal_Forces) r->*f *= 1000.0;
  const double l = Panel_Weld_Length(*r);
  for (double Weld_Connection_Rec::*f : Root_Forces) r->*f = l > 0 ? r->*f * 1e6 / l : r->*f * 1000.0;
  // The reader forces the eccentricity bit on; the panel keeps it so.
  r->options = (r->options & Kept_Options) | (Weld_Directional_Method_Flag ? Weld_Opt_Directional : 0) |
               (Weld_Eccentricity_Switch ? Weld_Opt_Eccentricity : 0) | Weld_Opt_Eccentricity;
}

struct Layout {
  int area, x, line_step, small_step, right_x, editable;
  int Text_Colour(bool active) const { return active && editable ? Panel_Black : Panel_Grey; }
  int Unit_Colour() const { return editable ? Panel_Unit_Grey : Panel_Grey; }
  int* Group(bool active = true) const { return Next_View_Item_Cell(active && editable ? 1 : 0); }
  void Text(int dx, int y, const char* text, int colour, int font = -1) const {
    if (text == nullptr || text[0] == '\0') return;
    Add_View_Text(area, x + dx, y, text, font < 0 ? UI_Font_Text : font, colour, 0);
  }
  void Small(int dx, int y, const char* text, int colour) const { Text(dx, y + 2, text, colour, UI_Font_Note); }
  void Bold(int dx, int y, const char* text, int colour) const { Text(dx, y, text, colour, UI_Font_Heading); }
  void Field(int dx, int y, double* value, const char* format, int colour, int* slot, View_Check_Callback check) const {
    Add_View_Float_Field(area, x + dx, y, value, format, UI_Font_Text, colour, slot);
    if (check != nullptr) Set_View_Item_Check_Callback(area, check);
  }
  void Radio(int dx, int y, const char* label, int option, int* value, int* slot, int colour) const {
    Add_View_Radio_Button(area, x + dx, y, label, UI_Font_Text, colour, option, value, slot);
  }
  void Grey_Line(int x0, int y0, int x1, int y1) const { Add_View_Line(area, x0, y0, x1, y1, Panel_Grey); }
};

// A symbol stands at x + 280 unless its row gives another place; its subscript ends before the
// field's box (7 px left of the field at x + 320) in the window's cells.
struct Load_Row {
  const char* label;
  const char* symbol;
  const char* index;
  int index_dx;
  double Weld_Connection_Rec::*value;
  const char* unit;
  const char* note;
  int symbol_dx = 280;
};

// One load row: label, symbol with its subscript, field and unit; with a note, the note on a
// small line below (the row returned is that line).
int Load_Row_Items(const Layout& L, Weld_Connection_Rec* r, int y, const Load_Row& row, const char* unit, int colour,
                   int* slot, View_Check_Callback check = nullptr) {
  L.Text(20, y, row.label, colour);
  L.Text(row.symbol_dx, y, row.symbol, colour);
  L.Small(row.index_dx, y, row.index, colour);
  L.Field(320, y, &(r->*row.value), "%8.2f", colour, slot, check);
  L.Text(401, y, unit, L.Unit_Colour());
  if (row.note == nullptr) return y;
  y += 12;
  L.Small(20, y, row.note, colour);
  return y;
}

int Internal_Force_Rows(const Layout& L, Weld_Connection_Rec* r, int y, int colour, int* slot) {
  if (Fillet_Or_Butt(r->geometry) && r->geometry.l_w < 0.1) {
    y += L.line_step;
    // The subscript in the blanks after the "l" (cell 17 of the text's 7 px cells).
    L.Text(20, y, "Schweißnahtlänge l  = 0  ê  kein Nachweis !!"_cp, Panel_Red);
    L.Small(20 + 18 * 7, y, "w", Panel_Red);
  }
  static const Load_Row rows[] = {
      {"Normalkraft", "N", "Ed", 287, &Weld_Connection_Rec::N_Ed, "kN", nullptr},
      {"Biegemoment senkrecht zur Nahtachse", "M", "ç,Ed"_cp, 287, &Weld_Connection_Rec::M_s_Ed, "kNm", nullptr},
      {"Querkraft parallel zur Nahtachse", "V", "å,Ed"_cp, 287, &Weld_Connection_Rec::V_p_Ed, "kN", nullptr},
      {"Biegemoment parallel zur Nahtachse", "M", "å,Ed"_cp, 287, &Weld_Connection_Rec::M_p_Ed, "kNm", nullptr},
      {"Querkraft senkrecht zur Nahtachse", "V", "ç,Ed"_cp, 287, &Weld_Connection_Rec::V_s_Ed, "kN", nullptr},
  };
  for (const Load_Row& row : rows) y = Load_Row_Items(L, r, y + L.line_step, row, row.unit, colour, slot);
  return y + L.line_step;
}

}  // namespace

namespace {

int Root_Force_Rows(const Layout& L, Weld_Connection_Rec* r, int y, int colour, int* slot) {
  const Weld_Geometry_Rec& g = r->geometry;
  const bool directional = Weld_Directional_Method_Flag != 0;
  L.Radio(20, y, directional ? "Bemessungskräfte in der Nahtwurzel"_cp : "Bemessungskraft in der Nahtwurzel"_cp,
          Weld_Load_Weld_Forces, &r->load_kind, slot, colour);
  if (r->sides == 0) L.Small(directional ? 240 : 230, y, "(je Naht)", colour);
  if (r->load_kind != Weld_Load_Weld_Forces) return y + L.small_step;
  const bool whole = g.l_w > 0.1 && Fillet_Or_Butt(g);
  const char* unit = whole ? "kN" : "kN/m";
  if (directional && g.kind != Weld_Plug) {
    static const Load_Row rows[] = {
        // "F(σ )" takes five cells up to the field's box; its subscript fills the blank.
        {"Kraft senkrecht zur Nahtachse", "F(╠ )"_cp, "ç"_cp, 297, &Weld_Connection_Rec::F_sigma_s, nullptr,
         "senkrecht zur Nahtfläche"_cp, 276},
        {"Kraft senkrecht zur Nahtachse", "F(Í )"_cp, "ç"_cp, 297, &Weld_Connection_Rec::F_tau_s, nullptr,
         "in der Nahtfläche"_cp, 276},
        {"Kraft parallel zur Nahtachse", "F(Í )"_cp, "å"_cp, 297, &Weld_Connection_Rec::F_tau_p, nullptr,
         "in der Nahtfläche"_cp, 276},
    };
    for (const Load_Row& row : rows) y = Load_Row_Items(L, r, y + L.line_step, row, unit, colour, slot);
    return y + L.line_step;
  }
  static const Load_Row resultant = {"", "F", "w,Ed", 287, &Weld_Connection_Rec::F_w_Ed, nullptr, nullptr};
  Load_Row_Items(L, r, y, resultant, unit, colour, slot, Make_Absolute);
  if (!whole) {
    y += 12;
    L.Small(20, y,
            r->sides == 0 ? "bezogen auf die gesamte wirksame Nahtlänge"_cp : "bezogen auf die wirksame Nahtlänge"_cp,
            colour);
  }
  return y + L.line_step;
}

int Stress_Rows(const Layout& L, Weld_Connection_Rec* r, int y, int colour, int* slot) {
  const Weld_Geometry_Rec& g = r->geometry;
  L.Radio(20, y, "Bemessungsspannungen in der Nahtebene", Weld_Load_Weld_Stresses, &r->load_kind, slot, colour);
  if (r->load_kind != Weld_Load_Weld_Stresses) return y + L.line_step;
  if (g.kind != Weld_Slot && g.l_w > 0.1) {
    y += 12;
    const int blue = L.editable ? Panel_Blue : colour;
    L.Small(20, y, "l    nicht relevant", blue);
    L.Small(26, y + 2, "w", blue);  // in the blanks after the "l" (6 px cells)
    y -= 5;
  }
  static const Load_Row rows[] = {
      {"Spannung senkrecht zur Nahtachse", "╠"_cp, "ç,Ed"_cp, 287, &Weld_Connection_Rec::sigma_s, nullptr,
       "senkrecht zur Nahtfläche"_cp},
      {"Spannung senkrecht zur Nahtachse", "Í"_cp, "ç,Ed"_cp, 287, &Weld_Connection_Rec::tau_s, nullptr,
       "in der Nahtfläche"_cp},
      {"Spannung parallel zur Nahtachse", "Í"_cp, "å,Ed"_cp, 287, &Weld_Connection_Rec::tau_p, nullptr,
       "in der Nahtfläche"_cp},
  };
  bool first = true;
  for (const Load_Row& row : rows) {
    y = Load_Row_Items(L, r, y + (first ? L.line_step : L.line_step - 5), row, "N/mm²"_cp, colour, slot);
    first = false;
  }
  return y + L.line_step - 5;
}

}  // namespace

int Weld_Connection_Record_To_Panel(Weld_Connection_Rec* rec) {
  if (rec == nullptr) return Weld_Directional_Method_Flag;
  for (double Weld_Connection_Rec::*f : Internal_Forces) rec->*f *= 0.001;
  const double l = Panel_Weld_Length(*rec);
  for (double Weld_Connection_Rec::*f : Root_Forces) rec->*f = l > 0 ? l * (rec->*f * 1e-6) : rec->*f * 0.001;
  Weld_Eccentricity_Switch = 1;
  Weld_Directional_Method_Flag = (rec->options & Weld_Opt_Directional) ? 1 : 0;
  return Weld_Directional_Method_Flag;
}

int Weld_Connection_Panel_To_Record(Weld_Connection_Rec* rec) {
  if (rec == nullptr) return 1;
  Values_To_Record(rec);
  return Check_Weld_Record_Quiet(&rec->geometry);
}

int Add_Weld_Connection_Panel(Weld_Connection_Rec* rec, int area, int x, int* y, int line_step, int small_step,
                              int right_x, int editable) {
  if (y == nullptr) return 0;
  if (rec == nullptr) return *y;
  const Layout L{area, x, line_step, small_step, right_x, editable ? 1 : 0};
  const Weld_Geometry_Rec& g = rec->geometry;
  const int label_width = Set_Panel_Label_Width(0);
  const int bits = rec->print_material ? 0x42 : 0x43;
  const int y0 = *y;
  const int black = L.Text_Colour(true);
  int* plates = L.Group();
  int y_left = y0;
  Add_Weld_Panel(&rec->geometry, area, x, &y_left, line_step, small_step, right_x, L.editable, 0);
  if (Fillet_Or_Butt(g)) {
    int* slot = L.Group();
    L.Radio(20, y_left, "einseitige Schweißnaht links"_cp, 1, &rec->sides, slot, black);
    L.Radio(220, y_left, "einseitige Schweißnaht rechts"_cp, 2, &rec->sides, slot, black);
    y_left += small_step;
    L.Radio(20, y_left, "beidseitige Schweißnaht"_cp, 0, &rec->sides, slot, black);
    y_left += line_step;
  }
  int y_right = y0;
  L.Bold(492, y_right, "Anschlussbleche", black);
  y_right += line_step;
  L.Text(492, y_right, "Blech 1:", black);
  Add_Plate_Panel(&rec->plate_1, area, x + 552, &y_right, line_step, small_step, 0, L.editable, Panel_Black, bits, "1");
  if (Fillet_Or_Butt(g)) {
    y_right += 5;
    L.Text(492, y_right, "Blech 2:", black);
    Add_Plate_Panel(&rec->plate_2, area, x + 552, &y_right, line_step, small_step, 0, L.editable, Panel_Black, bits,
                    "2");
    y_right += 5;
    if (g.kind == Weld_Fillet) {
      Add_View_Check_Box(area, x + 512, y_right, "Futterblech", UI_Font_Text, black, &rec->filler_plate, plates);
      if (rec->filler_plate) {
        int* filler = L.Group();
        L.Text(492 + label_width - 15, y_right, "mit", black);
        L.Text(492 + label_width + 30, y_right, "t", black);
        L.Small(492 + label_width + 36, y_right, "p", black);
        L.Field(492 + label_width + 60, y_right, &rec->t_p, "%6.1f", black, filler, Clamp_Non_Negative);
        L.Text(492 + label_width + 125, y_right, "mm", L.Unit_Colour());
      }
      // The filler row keeps its own line: the rule below must not cross it.
      y_right += line_step;
    }
  }
  int row = std::max(y_left, y_right);
  L.Grey_Line(x + 472, y0 - line_step, x + 472, row - line_step);
  L.Grey_Line(x, row, right_x - 10, row);
  row += line_step;
  const int S = row;
  int* params = L.Group();
  L.Bold(0, row, "Nachweisparameter", black);
  row += line_step;
  const bool loads = rec->verify != 0;
  bool with_loads_rows = loads;
  if (g.kind == Weld_Plug) {
    if (!loads) {
      L.Text(0, row, "keine Parameter erforderlich", black);
      row += line_step;
    }
  } else {
    L.Radio(20, row, "Richtungsbezogenes Verfahren", 1, &Weld_Directional_Method_Flag, params, black);
    row += small_step;
    L.Radio(20, row, "Vereinfachtes Verfahren", 0, &Weld_Directional_Method_Flag, params, black);
    row += line_step;
  }
  if (with_loads_rows) {
    // The load groups count as editable only with loads, which holds here.
    int* load_slot = L.Group();
    const int colour = L.Text_Colour(true);
    row += 5;
    if (g.kind == Weld_Plug) {
      L.Text(0, row, "Bemessungsschnittgrößen im Anschlussblech 2"_cp, colour);
      rec->load_kind = Weld_Load_Forces;
    } else {
      if (!Weld_Directional_Method_Flag && rec->load_kind == Weld_Load_Weld_Stresses)
        rec->load_kind = Weld_Load_Weld_Forces;  // the simplified method takes no stresses
      L.Radio(20, row, "Bemessungsschnittgrößen im Anschlussblech 2"_cp, Weld_Load_Forces, &rec->load_kind, load_slot,
              colour);
    }
    if (rec->load_kind == Weld_Load_Forces) {
      row = Internal_Force_Rows(L, rec, row, colour, load_slot);
    } else {
      row += small_step;
    }
    if (g.kind != Weld_Plug) {
      row = Root_Force_Rows(L, rec, row, colour, L.Group());
      if (Weld_Directional_Method_Flag) row = Stress_Rows(L, rec, row, colour, L.Group());
    }
    if (L.editable) {
      L.Grey_Line(x, row, x + 462, row);
      row += line_step;
      L.Bold(0, row, "maximale Ausnutzung", black);
      Add_Panel_Utilisation_Row(area, x + 280, x + 290, x + 330, row, rec->U_max, UI_Font_Heading);
      row += line_step;
      if (rec->state != 0) {
        L.Bold(280, row, "Fehler bei der Berechnung", Panel_Red);
        row += line_step;
      }
    }
  }
  L.Group();
  Add_View_Draw_Area(area, x + 492, S, right_x - 10, S + 200, rec, Draw_Welded_Lap_Joint_Sketch);
  int y_s = S + Panel_Sketch_Height;
  if (Fillet_Or_Butt(g) && rec->load_kind == Weld_Load_Forces) {
    // The picture of the load directions stands under the sketch, clear of its frame, and
    // inside the column: at most 10 px from the area's right edge.
    constexpr int Load_Picture_Width = 290, Load_Picture_Height = 150;
    const int left = std::min(x + 647, right_x - 10 - Load_Picture_Width);
    const int top = y_s + 5;
    Add_View_Rectangle(area, left, top, left + Load_Picture_Width, top + Load_Picture_Height, Panel_White);
    Add_View_Draw_Area(area, left, top, left + Load_Picture_Width, top + Load_Picture_Height, rec,
                       Draw_Weld_Load_Picture);
    y_s = top + Load_Picture_Height;
  }
  const int end = std::max(row, y_s + line_step);
  L.Grey_Line(x + 472, S, x + 472, end - line_step);
  L.Group();
  *y = end;
  return end;
}

namespace {

// The plan of a slot or plug weld centred in the frame, in whole pixels.
void Draw_Hole_Plan(int x0, int y0, int x1, int y1, const Weld_Geometry_Rec& g, double s) {
  const int Cx = (x0 + x1) / 2, Cy = (y0 + y1) / 2;
  const int D = Round_To_Pixel(g.d * s), Lp = Round_To_Pixel(g.l * s), A = Round_To_Pixel(g.a * s);
  const int D2 = D / 2, D4 = D / 4, G = (Lp - D) / 2;
  const auto outline = [](int xa, int ya, int xb, int yb, int dashed_side) {
    // Edges: 0 left, 1 top, 2 right, 3 bottom; the dashed one is where the plate runs on.
    const int xs[5] = {xa, xa, xb, xb, xa}, ys[5] = {yb, ya, ya, yb, yb};
    pxFgc(Panel_Black);
    for (int i = 0; i < 4; ++i) {
      pxSLn(i == dashed_side ? 3 : 0);
      pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], 1);
    }
    pxSLn(0);
  };
  // Plate 2 runs on to the left, plate 1 to the right.
  pxFgc(Sketch_Plate_Fill);
  pxRect(Cx - G - 3 * D2, Cy - D2 - 2 * D4, Cx + G + 2 * D2, Cy + D2 + 2 * D4);
  outline(Cx - G - 3 * D2, Cy - D2 - 2 * D4, Cx + G + 2 * D2, Cy + D2 + 2 * D4, 0);
  pxFgc(Sketch_Plate_1_Fill);
  pxRect(Cx - G - 2 * D2, Cy - D2 - D4, Cx + G + 3 * D2, Cy + D2 + D4);
  outline(Cx - G - 2 * D2, Cy - D2 - D4, Cx + G + 3 * D2, Cy + D2 + D4, 2);
  const auto hole = [&](int inset, int fill, bool edges) {
    const int r = D2 - inset;
    if (r <= 0) return;
    pxFgc(fill);
    pxRect(Cx - G, Cy - r, Cx + G, Cy + r);
    Draw_Screen_Arc(Cx + G, Cy, r, 90, 180, fill, -1, -1);
    Draw_Screen_Arc(Cx - G, Cy, r, 270, 180, fill, -1, -1);
    if (edges) {
      pxFgc(Panel_Black);
      pxTkLn(Cx - G, Cy - r, Cx + G, Cy - r, 1);
      pxTkLn(Cx - G, Cy + r, Cx + G, Cy + r, 1);
      Draw_Screen_Arc(Cx + G, Cy, r, 90, 180, -1, Panel_Black, 1);
      Draw_Screen_Arc(Cx - G, Cy, r, 270, 180, -1, Panel_Black, 1);
    }
  };
  hole(0, Sketch_Fastener_Fill, true);
  const int S = static_cast<int>(std::sqrt(2.0) * A);
  if (g.kind == Weld_Slot) hole(S, Sketch_Plate_Fill, true);
  Draw_Screen_Dimension(Cx, Cy - D2, Cx, Cy + D2, "", 1);
  pxText(Cx + 2, Cy - D4, "d", 1);
  Draw_Screen_Dimension(Cx - G - D2, Cy, Cx + G + D2, Cy, "", 0);
  pxText(Cx + (Lp - D) / 4, Cy - 2, "l", 1);
  if (g.kind == Weld_Slot) Draw_Screen_Dimension(Cx + 15, Cy - D2, Cx + 15, Cy - D2 + S, "a", 1);
  pxText(Cx + G + (3 * D) / 4, Cy + 3, "Blech 1", 7);
}

}  // namespace

namespace {

constexpr int Sketch_Weld_Face = 0xB4D7B4;  // the light green of the welds in the sketch

// A straight force arrow from (xa, ya) with its head at (xb, yb), horizontal or vertical.
void Load_Arrow(int xa, int ya, int xb, int yb) {
  pxTkLn(xa, ya, xb, yb, 2);
  // The head's angle: its direction on the screen is (−cos a, sin a).
  const double angle = xb > xa ? Pi : xb < xa ? 0.0 : yb > ya ? Pi / 2 : -Pi / 2;
  Draw_Screen_Arrow_Head(xb, yb, 0, angle);
}

// A moment: an arc of radius r about (cx, cy) from the grid angle start over sweep degrees
// (angle 0 left of the centre, 90 below it) with its head at the end.
void Load_Moment(int cx, int cy, int r, double start, double sweep) {
  Draw_Screen_Arc(cx, cy, r, start, sweep, -1, Panel_Red, 2);
  const double end = (start + sweep) * Deg;
  const int ex = cx - Round_To_Pixel(r * std::cos(end)), ey = cy + Round_To_Pixel(r * std::sin(end));
  // The tangent at the end, turning on: d/dψ of (−cos ψ, sin ψ) is (sin ψ, cos ψ).
  Draw_Screen_Arrow_Head(ex, ey, 0, std::atan2(std::cos(end), -std::sin(end)));
}

// A plate filled in its colour with a black outline.
void Plate(int xa, int ya, int xb, int yb, int fill) {
  Fill_Screen_Quad(xa, ya, xb, yb, fill);
  pxFgc(Panel_Black);
  pxLine(xa, ya, xb, ya);
  pxLine(xb, ya, xb, yb);
  pxLine(xb, yb, xa, yb);
  pxLine(xa, yb, xa, ya);
}

}  // namespace

void Draw_Weld_Load_Picture(int x0, int y0, int x1, int, void*) {
  // The plate 2 welded onto plate 1 in two views, with the design forces of the panel in their
  // directions: on the left the section across the weld (N, V⊥ and M∥ about the weld axis), on
  // the right the view onto plate 2 along the weld (N, V∥ along the weld axis and M⊥ in the
  // plate's plane). The labels stand on white, clear of every line.
  pxFgc(Panel_White);
  pxRect(x0, y0, x1, y0 + 150);
  Draw_Screen_Label((x0 + x1) / 2 - 11 * 8, y0 + 12, "Schweißnaht unter Last"_cp, 0, Panel_Black, 2);
  // The section: plate 1, plate 2 standing on it, the two fillet welds at its foot.
  const int xs = x0 + 70, foot = y0 + 112;
  Plate(x0 + 15, foot, x0 + 125, foot + 14, Sketch_Plate_1_Fill);
  Plate(xs - 6, y0 + 62, xs + 6, foot, Sketch_Plate_Fill);
  Draw_Weld_Triangle_Sketch(xs + 6, foot, 10, 10, 0, 0, 0, 0, 0, 1, 1, 0, 0);
  Draw_Weld_Triangle_Sketch(xs - 6, foot, 10, 10, 0, 0, 0, 1, 0, 1, 1, 0, 0);
  // The view along the weld: plate 2 over the weld's length, the weld's face along its foot.
  const int xa = x0 + 165, xb = x0 + 265;
  Plate(x0 + 150, foot, x0 + 280, foot + 14, Sketch_Plate_1_Fill);
  Plate(xa, y0 + 62, xb, foot, Sketch_Plate_Fill);
  Fill_Screen_Quad(xa, foot - 6, xb, foot, Sketch_Weld_Face);
  pxFgc(Panel_Black);
  pxLine(xa, foot - 6, xb, foot - 6);
  // The forces, red; "ç" and "å" are the window font's ⊥ and ∥.
  pxFgc(Panel_Red);
  Load_Arrow(xs, y0 + 60, xs, y0 + 32);
  Load_Arrow(xs + 8, y0 + 72, xs + 40, y0 + 72);
  Load_Moment(xs, y0 + 70, 26, 281.25, 135);
  Load_Arrow(xa + 15, y0 + 60, xa + 15, y0 + 32);
  Load_Arrow(xa + 35, y0 + 50, xa + 75, y0 + 50);
  Load_Moment((xa + xb) / 2, y0 + 86, 16, 90, 270);
  Draw_Screen_Label(xs + 6, y0 + 36, "N", 0, Panel_Black, 0);
  Draw_Screen_Label(xs + 46, y0 + 72, "Vç"_cp, 0, Panel_Black, 0);
  Draw_Screen_Label(xs - 50, y0 + 70, "Må"_cp, 0, Panel_Black, 0);
  Draw_Screen_Label(xa + 21, y0 + 36, "N", 0, Panel_Black, 0);
  Draw_Screen_Label(xa + 81, y0 + 50, "Vå"_cp, 0, Panel_Black, 0);
  Draw_Screen_Label((xa + xb) / 2 - 7, y0 + 86, "Mç"_cp, 0, Panel_Black, 0);
  pxFgc(Panel_Black);
}

void Draw_Welded_Lap_Joint_Sketch(int x0, int y0, int x1, int y1, void* data) {
  Panel_Sketch_Height = 0;
  auto* shown = static_cast<Weld_Connection_Rec*>(data);
  if (shown == nullptr) return;
  // A copy in record units: the check may normalise it, the shown record stays as it is.
  Weld_Connection_Rec r = *shown;
  Values_To_Record(&r);
  Check_Weld_Record_Quiet(&r.geometry);
  Check_Weld_Connection_Input(&r, nullptr, 0, 0);
  if (Check_Weld_Connection_Input(&r, nullptr, 0, 0) != 0) {
    Draw_Panel_Sketch_Error_Note(x0, y0);
    return;
  }
  const Weld_Geometry_Rec& g = r.geometry;
  const double t1 = r.plate_1.t, t2 = r.plate_2.t;
  const double tp = g.kind == Weld_Fillet && r.filler_plate ? r.t_p : 0.0;
  double W, H;
  if (g.kind == Weld_Slot || g.kind == Weld_Plug) {
    W = 3 * g.d + g.l;
    H = 2 * g.d;
    const double s = Fit_Panel_Sketch(x0, y0, &x1, &y1, W, H, 10, 10, 10, 10, 20);
    if (s <= 0) return;
    pxFgc(GetKWQColor(-21));
    pxRect(x0, y0, x1, y1);
    Draw_Hole_Plan(x0, y0, x1, y1, g, s);
    pxFgc(Panel_Black);
    return;
  }
  const bool in_line = g.kind == Weld_Butt && g.theta < 0.001;
  double theta = r.sides == 2 ? 180 - g.theta : g.theta;  // the opening on the weld's side
  double a = g.a, z, v, h, e_x = 0, first = t1, second = t2;
  int n1 = 1, n2 = 2;
  if (in_line) {
    const double T = std::max(t1, t2), t_m = std::min(t1, t2);
    if (g.full_penetration) a = t_m;
    z = a, v = 0, h = 1.5 * T;
    W = 3 * T, H = T;
    first = T, second = t_m;
    if (t1 < t2) n1 = 2, n2 = 1;
    theta = 0;
  } else {
    const double c = std::cos(theta * Deg / 2), inv = c == 0 ? 0 : 1 / c;
    z = g.kind == Weld_Fillet ? a * inv : a;
    if (g.kind == Weld_Butt && g.full_penetration) a = t2, z = t2;
    v = a * std::cos((90 - theta) * Deg) * inv;
    h = std::max(1.5 * t1, 1.2 * z);
    if (tp - 0.001 > v) e_x = 2 * a, h += e_x;
    W = 2 * h + t2;
    H = h + t1 + tp;
  }
  const double s = Fit_Panel_Sketch(x0, y0, &x1, &y1, W, H, 10, 10, 10, 10, 20);
  if (s <= 0) return;
  pxFgc(GetKWQColor(-21));
  pxRect(x0, y0, x1, y1);
  const auto px = [s](double mm) { return Round_To_Pixel(mm * s); };
  const int cx = (x0 + x1) / 2, cy = static_cast<int>(y1 - 10 - first * s);
  Draw_Weld_Angle_Sketch(cx, cy, px(a), px(z), px(e_x), px(h), px(tp), px(first), px(second), n1, n2,
                         (180 - theta) * Deg, 1, in_line ? 1 : 0, 1);
  Draw_Weld_Throat_Sketch(cx, cy, px(a), px(g.e), px(second), px(tp), px(v), g.kind, g.full_penetration, r.sides,
                          theta * Deg, 1, 1);
  pxFgc(Panel_Black);
}

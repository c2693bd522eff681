#include "pages/column_beam_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/code_page.h"
#include "list/picture_colours.h"
#include "pages/connection_page_rows.h"
#include "pages/input_pages.h"
#include "pages/element_panels.h"
#include "platform/kwq_identity.h"
#include "profiles/profile_selection.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"
#include "sketches/screen_section_plot.h"

namespace {

constexpr int I_Type_Classes[] = {4, 5, 7, 10, 13, -1};
constexpr int Any_Class[] = {0, -1};

int Application() { return CurOb_Application_Number() & 0xFFFF; }
bool Full_Program() {
  const int a = Application();
  return a == 153 || a == 154;
}

// The middle column of a member part: headings, check boxes, symbols, numbers, units, hints.
struct Middle {
  Page_Rows r;
  int x;     // the page's x
  int line;  // line step
  int sub;   // small step
  int Items() const { return x + 340; }
  // A hint line stands close under the line before it.
  void Hint(int* y, const char* text, int colour) const {
    *y += 14 - line;
    r.Text(x + 360, *y, text, colour, UI_Font_Note);
    *y += line;
  }
  void Further_Hint(int* y, int further) const {
    const char* hint = Page_Further_Settings_Hint();
    if (!further && hint != nullptr) Hint(y, hint, Joint_Page_State.hint_colour);
  }
  void Number(int* y, const char* label, const char* symbol, const char* index, double* value, bool active,
              const char* note = nullptr) const {
    r.Number(x + 340, x + 485, x + 515, x + 580, *y, label, symbol, index, value, "%6.1f", "mm", active,
             Clamp_Non_Negative);
    const int extra = note != nullptr ? Note(*y, note, active) : 0;
    *y += line + extra;
  }
  // A row's note after its unit, ending before the column's divider (x + 680): moved left up
  // to the unit when it is too long, else under the row as a hint; returns the added height.
  int Note(int y, const char* note, bool active) const {
    r.Text(x + 603, y, note, Page_Rows::Colour(r.editable && active), UI_Font_Note);
    View_Item_Rec* it = View_Area(r.area)->first_item;
    while (it != nullptr && it->next != nullptr) it = it->next;
    if (it == nullptr) return 0;
    const int right = x + 674, width = View_Item_Text_Width(it, note);
    if (it->x0 + width <= right) return 0;
    if (right - width >= x + 600) {
      it->x0 = right - width;
      return 0;
    }
    it->x0 = x + 360, it->y0 = y + 14;
    return 14;
  }
  void Plate(int* y, Plate_Rec* plate, int mask, const char* index, bool active) const {
    Plate_Rows(r, x + 340, x + 485, y, line, plate, mask, index, active);
  }
  // A stiffener's rows: its thickness is raised to 2.5 mm in the field, so that what is shown is
  // what is saved.
  void Stiffener(int* y, Plate_Rec* plate, int mask) const {
    Plate_Rows(r, x + 340, x + 485, y, line, plate, mask, "st", true, Clamp_Stiffener_Thickness);
  }
  // "c = 0: 1.5x Rundungsradius / Nahtschenkel" of a cut-out.
  void Cut_Out_Hint(int* y, bool rolled, const char* index, const char* where) const {
    char text[120];
    std::snprintf(text, sizeof text, "c    = 0:  %.1lfx%s    %s", 1.5, rolled ? "Rundungsradius" : "Nahtschenkel", where);
    Hint(y, text, UI_Blue);
    r.Text(x + 367, *y - line + 2, index, UI_Blue, UI_Font_Note);
  }
};

// The a_s hint of a web plate: with the dimension check on and no plate thickness the throat
// becomes the plate thickness.
const char* Web_Plate_Weld_Hint(int dimension_check, double t) {
  return dimension_check && t < 0.1 ? "as = 0: kein Nachweis, sonst as = ts (durchgeschweißt)"_cp
                                    : "as = 0: kein Nachweis, as ‗ ts: durchgeschweißt"_cp;
}

// Height and width extent of a beam's section by class; false when the class gives none.
bool Beam_Extent(const Steel_Profile_Rec& p, double* h, double* w) {
  switch (p.profile_class) {
    case Profile_Class_Default: case Profile_Class_Z: return false;
    case Profile_Class_Flat_Bar: *h = p.h, *w = p.t_w; return true;
    case Profile_Class_Round_Bar: case Profile_Class_Tube: *h = p.h, *w = p.h; return true;
    case Profile_Class_Angle: case Profile_Class_Rectangular_Hollow: *h = p.b_fo, *w = p.h; return true;
    case Profile_Class_C: case Profile_Class_T: case Profile_Class_U: case Profile_Class_Half_I:
      *h = p.h, *w = p.b_fo;
      return true;
    case Profile_Class_Box:
      *h = p.h, *w = std::max(p.b_fo + 2 * p.b_uo, p.b_fu + 2 * p.b_uu);
      return true;
    case Profile_Class_Trapezoid: *h = p.h, *w = p.b_fu; return true;
    default: *h = p.h, *w = std::max(p.b_fo, p.b_fu); return true;
  }
}

double Section_Scale(const Joint_Geometry_Rec* g, int width, int height, bool both_beams, double previous) {
  double m = 1e6, u_h = -1e6, u_w = -1e6;
  if (Is_Double_T_Profile_Class(g->column.profile_class)) {
    m = 0, u_h = g->column.h, u_w = std::max(g->column.b_fo, g->column.b_fu);
  }
  for (int k = 0; k < 2; ++k) {
    const bool present = both_beams || (k == 0 ? g->side != Joint_Side_Left : g->side != Joint_Side_Right);
    const Steel_Profile_Rec& p = g->sides[k].beam.profile;
    double h = 0, w = 0;
    if (!present || p.profile_class > 17 || !Beam_Extent(p, &h, &w)) continue;
    m = std::min(m, 0.0), u_h = std::max(u_h, h), u_w = std::max(u_w, w);
  }
  // Also a NaN extent from a damaged record leaves the scale as it was.
  if (!(u_w - m >= 1) || !(u_h - m >= 1)) return previous;
  return std::min(height / (u_h - m), width / (u_w - m));
}

int Px(double v) { return static_cast<int>(std::lround(v)); }

// A member's section on screen at the common scale from (x, y), or fitted into the area up to
// (x1, y1) when there is no scale.
void Draw_Member_Section(int x, int y, bool scaled, int x1, int y1, Steel_Profile_Rec* profile, int web_plates,
                         Plate_Rec* web_plate, double weld, int stiffeners, Plate_Rec* stiffener, double cope) {
  Section_Screen_Rec d;
  Init_Section_Screen_Rec(&d);
  d.x1 = x;
  d.y1 = y;
  d.x2 = scaled ? 0 : x1;
  d.y2 = scaled ? 0 : y1;
  d.scale = Joint_Page_State.section_scale;
  d.fill_colour = Nearest_RGB_Color(213, 213, 255);
  d.line_colour = UI_Black;
  d.profile = profile;
  d.web_plate_count = web_plates;
  d.web_plate = web_plate;
  d.web_plate_weld = weld;
  d.stiffener_count = stiffeners;
  d.stiffener = stiffener;
  d.stiffener_cope = cope;
  Draw_Cross_Section_Screen(&d, 1);
}

// The thickness a stiffener takes when its switch is ticked: that of the flange it carries on,
// at least the 2.5 mm below which a stiffener is ignored.
double Stiffener_Thickness_For(const Steel_Profile_Rec& flange) {
  const double t = std::max(flange.t_fo, flange.t_fu);
  return std::isfinite(t) ? std::max(t, 2.5) : 2.5;
}

// A switch ticked since the page was last built fills the empty fields of its stiffener with
// values a stiffener can have (the welds 4 mm, as a new joint's), so that none shows 0.0 mm;
// what the user typed before stays.
void Preset_Ticked_Stiffener(int on, int* shown, Plate_Rec* plate, double t, double* a_f, double* a_w) {
  if (on && !*shown) {
    if (!(plate->t >= 0.1)) plate->t = t;
    for (double* a : {a_f, a_w})
      if (a != nullptr && !(*a >= 0.1)) *a = 4.0;
  }
  *shown = on;
}

// The column's stiffeners carry on the flanges of the beams that meet it.
double Column_Stiffener_Thickness(const Joint_Geometry_Rec* g) {
  double t = 2.5;
  for (int k = 0; k < 2; ++k) {
    const bool present = k == 0 ? g->side != Joint_Side_Left : g->side != Joint_Side_Right;
    if (present) t = std::max(t, Stiffener_Thickness_For(g->sides[k].beam.profile));
  }
  return t;
}

int Middle_Column_Stiffeners(Joint_Geometry_Rec* g, const Middle& c, int y, int frame, int further, int uniform) {
  Joint_Page_State_Rec& s = Joint_Page_State;
  const Page_Rows& r = c.r;
  const int mat = uniform ? 0 : 1;
  r.Check(c.Items(), y, "Verstärkung des Stützenprofils durch Stegsteifen"_cp, &s.column_stiffeners_on, true,
          UI_Font_Heading);
  y += c.line;
  Preset_Ticked_Stiffener(s.column_stiffeners_on, &s.column_stiffeners_shown, &g->column_stiffener,
                          Column_Stiffener_Thickness(g), &g->a_st_f_c, &g->a_st_w_c);
  if (s.column_stiffeners_on) {
    if (frame) c.Hint(&y, "nur bei Variante 1", UI_Blue);
    c.Further_Hint(&y, further);
    const bool one_side_beam_to_column = g->kind != Joint_Kind_Frame_Corner && g->side != Joint_Side_Both;
    if (further && one_side_beam_to_column) {
      c.Stiffener(&y, &g->column_stiffener, 0x70 | mat);
      c.Hint(&y, "b    = 0:  Flanschrand - Steg", UI_Blue);
      c.Hint(&y, "l    = 0:  Flansch - Flansch", UI_Blue);
    } else if (further) {
      c.Stiffener(&y, &g->column_stiffener, 0x60 | mat);
      c.Hint(&y, "b    = 0:  Flanschrand - Steg", UI_Blue);
      g->column_stiffener.l = 0;
    } else {
      c.Stiffener(&y, &g->column_stiffener, 0x40 | mat);
      g->column_stiffener.b = g->column_stiffener.l = 0;
      g->c_st_c = 0;
    }
    if (further) {
      c.Number(&y, "Aussparung", "c", "st", &g->c_st_c, true);
      c.Cut_Out_Hint(&y, g->column.rolled != 0, "st", "an den Steifen");
    }
    c.Number(&y, "Schweißnahtdicke"_cp, "a", "st,f", &g->a_st_f_c, true, "am Stützenflansch"_cp);
    c.Number(&y, "Schweißnahtdicke"_cp, "a", "st,w", &g->a_st_w_c, true, "am Stützensteg"_cp);
  }
  // Diagonal stiffeners only for a frame corner of the frame variant without web plates.
  if (!s.column_stiffeners_on || s.column_web_plates_on || !(g->kind == Joint_Kind_Frame_Corner && frame)) {
    s.column_diagonal_on = 0;
  } else {
    r.Check(c.Items(), y, "Diagonalsteifen", &s.column_diagonal_on, true);
    y += c.line;
    Preset_Ticked_Stiffener(s.column_diagonal_on, &s.column_diagonal_shown, &g->diagonal_stiffener,
                            Column_Stiffener_Thickness(g), nullptr, nullptr);
    if (s.column_diagonal_on) {
      c.Hint(&y, "nur bei Variante 1", UI_Blue);
      c.Plate(&y, &g->diagonal_stiffener, 0x40, "dg", true);
      c.Hint(&y, "b, c, a  , a    s. Quersteifen", UI_Blue);
    }
  }
  if (Full_Program() && g->side == Joint_Side_Both) {
    r.Check(c.Items(), y, "Stegsteifen in Höhe aller Flansche"_cp, &g->stiffeners_at_all_flanges, true);
    y += c.line;
  }
  return y;
}

// The drawing column of a member part: heading and the area of the callback.
int Drawing_Column(const Page_Rows& r, int x, int top, int line, int width, const char* heading, void* data,
                   View_Draw_Callback draw) {
  r.Head(x + 700, top, heading);
  const int side = std::max(width - 740, 0);
  Add_View_Draw_Area(r.area, x + 700, top + line, x + 700 + side, top + line + side, data, draw);
  return top + line + side;
}

}  // namespace

void Update_Section_Scale(const Joint_Geometry_Rec* geometry, int width, int height) {
  if (geometry == nullptr) return;
  Joint_Page_State.section_scale =
      Section_Scale(geometry, width, height, false, Joint_Page_State.section_scale);
}

void Draw_Column_Section_Callback(int x0, int y0, int x1, int y1, void* data) {
  auto* g = static_cast<Joint_Geometry_Rec*>(data);
  if (g == nullptr) return;
  const bool scaled = Joint_Page_State.section_scale > 0.001;
  Draw_Member_Section(scaled ? (x0 + x1) / 2 : x0, y0, scaled, x1, y1, &g->column, g->n_web_plates, &g->web_plate,
                      g->a_web_plate, g->column_stiffeners, &g->column_stiffener, g->c_st_c);
}

void Draw_Beam_Section_Callback(int x0, int y0, int x1, int y1, void* data) {
  auto* side = static_cast<Joint_Side_Rec*>(data);
  if (side == nullptr) return;
  const double s = Joint_Page_State.section_scale;
  Beam_Member_Rec& b = side->beam;
  const Steel_Profile_Rec& p = b.profile;
  const bool scaled = s > 0.0001;
  int x = x0, y = y0;
  if (scaled) {
    // Flat bars, angles and channels are drawn from a corner or edge: centre them.
    x = (x0 + x1) / 2;
    switch (p.profile_class) {
      case Profile_Class_Flat_Bar: x -= Px(0.5 * s * p.t_w); break;
      case Profile_Class_Angle: x -= Px(0.5 * s * p.h), y += Px(s * p.b_fo); break;
      case Profile_Class_C: case Profile_Class_U: x -= Px(0.5 * s * p.b_fo), y += Px(0.5 * s * p.h); break;
      default: break;
    }
  }
  Draw_Member_Section(x, y, scaled, x1, y1, &b.profile, b.n_beam_web_plates, &b.beam_web_plate, b.a_beam_web_plate,
                      b.beam_stiffeners, &b.beam_stiffener, b.c_st_b);
}

void Add_Beam_Section_Area(Joint_Geometry_Rec* geometry, int side, int area, int x0, int y0, int x1, int y1) {
  if (geometry == nullptr || side < 0 || side > 1) return;
  const int w = x1 - x0, h = y1 - y0;
  Joint_Page_State.section_scale = Section_Scale(geometry, w, h, true, Joint_Page_State.section_scale);
  Add_View_Draw_Area(area, x0, y0, x1, y1, &geometry->sides[side], Draw_Beam_Section_Callback);
}

int Add_Column_Page(Joint_Geometry_Rec* g, int area, int x, int* y, int line, int sub, int width, int editable,
                    int frame, int, int further) {
  if (y == nullptr) return 0;
  if (g == nullptr) return *y;
  Joint_Page_State_Rec& s = Joint_Page_State;
  Update_Section_Scale(g, width - 760, width - 760);
  s.hint_colour = UI_Grey130;
  const Page_Rows r{area, editable};
  const Middle c{r, x, line, sub};
  const int uniform = g->uniform_steel_grade_applied;
  int bottom = *y;
  if (g->kind != Joint_Kind_Beam_Splice) {
    const int top = *y;
    int yl = top;
    r.Head(x, yl, "Stütze"_cp);
    yl += line;
    if (!further && g->column.source == Profile_Source_Parametrised && Page_Further_Settings_Hint() != nullptr) {
      r.Text(x, yl + 12 - line, Page_Further_Settings_Hint(), s.hint_colour, UI_Font_Note);
      yl += line;
    }
    Edit_Profile_Selection(&g->column, area, x, &yl, line, sub, 0, editable, I_Type_Classes, uniform ? 0 : 7, 2, 0,
                           26, 0, "Stütze"_cp);

    int ym = top;
    r.Head(x + 320, ym, "Stütze"_cp);
    ym += line;
    r.Check(c.Items(), ym, "Verstärkung des Stützenprofils durch Stegbleche"_cp, &s.column_web_plates_on, true,
            UI_Font_Heading);
    ym += line;
    if (s.column_web_plates_on) {
      if (frame) c.Hint(&ym, "nur bei Variante 1", UI_Blue);
      c.Further_Hint(&ym, further);
      r.Radio(x + 360, ym, "ein Stegblech", 1, &s.column_web_plates_count, true);
      r.Radio(x + 490, ym, "zwei Stegbleche", 2, &s.column_web_plates_count, true);
      ym += line;
      const int length = s.column_stiffeners_on ? 0 : 0x10;
      int mask = 0x40;
      if (!further) mask |= (!uniform && !frame) ? 1 : 0;
      else if (!frame) mask |= length | (uniform ? 0 : 1);
      else mask |= length;
      c.Plate(&ym, &g->web_plate, mask, "s", true);
      if (editable) {
        c.Hint(&ym, "t   = 0:  Stegdicke", UI_Blue);
        if (further && !s.column_stiffeners_on) c.Hint(&ym, "l   = 0:  Trägerhöhe"_cp, UI_Blue);
      }
      if (!further) g->web_plate.b = g->web_plate.l = 0;
      c.Number(&ym, "Schweißnahtdicke"_cp, "a", "s", &g->a_web_plate, true);
      c.Hint(&ym, Web_Plate_Weld_Hint(g->dimension_check, g->web_plate.t), UI_Blue);
      r.Check(c.Items(), ym, "Kontrolle der Abmessungen", &g->dimension_check, true);
      ym += line;
    }
    ym = Middle_Column_Stiffeners(g, c, ym, frame, further, uniform);
    int yd = top;
    if (editable) yd = Drawing_Column(r, x, top, line, width, "Stütze"_cp, g, Draw_Column_Section_Callback);
    bottom = std::max({yl, ym, yd});
    r.Separator(x + 300, top - line + 6, x + 300, bottom);
    r.Separator(x + 680, top - line + 6, x + 680, bottom);
    *y = bottom;
  }
  const bool full = Full_Program();
  const bool left_only = g->side == Joint_Side_Left;
  const bool t_joint_1 = g->kind == Joint_Kind_T_Joint && g->sub_kind == 1;
  if (!(full && (g->kind == Joint_Kind_Beam_To_Column || g->kind == Joint_Kind_Frame_Corner) && left_only) &&
      !(full && t_joint_1 && left_only)) {
    r.Separator(x, *y + 6, x + width, *y + 6);
    *y += line + 6;
    Add_Beam_Page_Part(g, 0, area, x, y, line, sub, width, editable, frame, 0, further, 1);
  }
  if (full && (g->kind == Joint_Kind_Beam_To_Column || g->kind == Joint_Kind_Frame_Corner || t_joint_1) &&
      g->side != Joint_Side_Right) {
    r.Separator(x, *y + 6, x + width, *y + 6);
    *y += line + 6;
    Add_Beam_Page_Part(g, 1, area, x, y, line, sub, width, editable, frame, 0, further, 3);
  }
  return *y;
}

int Add_Beam_Page_Part(Joint_Geometry_Rec* g, int k, int area, int x, int* y, int line, int sub, int width,
                       int editable, int frame, int reserved, int further, int member) {
  if (y == nullptr) return 0;
  if (g == nullptr || k < 0 || k > 1 || reserved == 2) return *y;
  Joint_Page_State_Rec& s = Joint_Page_State;
  Joint_Side_Rec& side = g->sides[k];
  Beam_Member_Rec& b = side.beam;
  const Page_Rows r{area, editable};
  const Middle c{r, x, line, sub};
  const int uniform = g->uniform_steel_grade_applied;
  const int mat = uniform ? 0 : 1;
  const bool full = Full_Program();
  const bool beam_to_column = g->kind == Joint_Kind_Beam_To_Column;
  const bool t_joint_1 = g->kind == Joint_Kind_T_Joint && g->sub_kind == 1;
  const char* side_name = k == 0 ? "Träger rechts"_cp : "Träger links"_cp;
  const int top = *y;

  int yl = top;
  r.Head(x, yl, full && (beam_to_column || t_joint_1) ? side_name : "Träger"_cp);
  yl += line;
  if (!further && b.profile.source == Profile_Source_Parametrised && Page_Further_Settings_Hint() != nullptr) {
    r.Text(x, yl + 12 - line, Page_Further_Settings_Hint(), s.hint_colour, UI_Font_Note);
    yl += line;
  }
  Edit_Profile_Selection(&b.profile, area, x, &yl, line, sub, 0, editable, further ? Any_Class : I_Type_Classes,
                         uniform ? 0 : 7, member == 3 ? 3 : 1, 0, 26, 0, "Träger"_cp);

  int ym = top;
  r.Head(x + 320, ym, full && beam_to_column ? side_name : "Träger / Anschluss"_cp);
  ym += line;
  if (!frame) {
    s.beam_web_plates_on[k] = 0;
    r.Check(c.Items(), ym, "Verstärkung des Trägerprofils durch Stegsteifen"_cp, &s.beam_stiffeners_on[k], true,
            UI_Font_Heading);
    ym += line;
    if (s.beam_stiffeners_on[k]) c.Hint(&ym, "nur bei Vouten", UI_Blue);
  } else {
    r.Check(c.Items(), ym, "Verstärkung des Trägerprofils durch Stegbleche"_cp, &s.beam_web_plates_on[k], true,
            UI_Font_Heading);
    ym += line;
    if (s.beam_web_plates_on[k]) {
      c.Hint(&ym, "nur bei Variante 2 / T-Anschluss", UI_Blue);
      c.Further_Hint(&ym, further);
      r.Radio(x + 360, ym, "ein Stegblech", 1, &s.beam_web_plates_count[k], true);
      r.Radio(x + 490, ym, "zwei Stegbleche", 2, &s.beam_web_plates_count[k], true);
      ym += line;
      const bool corner = g->kind == Joint_Kind_Frame_Corner;
      int mask = 0x40;
      if (!further) mask |= corner ? 0 : mat;
      else if (corner) mask |= (s.beam_web_plates_on[k] && s.beam_stiffeners_on[k]) ? 0 : 0x10;
      else mask |= 0x30 | mat;
      c.Plate(&ym, &b.beam_web_plate, mask, "s", true);
      c.Hint(&ym, "t   = 0:  Stegdicke", UI_Blue);
      if (further && (mask & 0x20)) c.Hint(&ym, "b   = 0:  Steghöhe"_cp, UI_Blue);
      if (further && (mask & 0x10)) c.Hint(&ym, "l   = 0:  Stützenhöhe"_cp, UI_Blue);
      if (!further) b.beam_web_plate.b = b.beam_web_plate.l = 0;
      c.Number(&ym, "Schweißnahtdicke"_cp, "a", "s", &b.a_beam_web_plate, true);
      c.Hint(&ym, Web_Plate_Weld_Hint(g->dimension_check, b.beam_web_plate.t), UI_Blue);
      if (full && (beam_to_column || t_joint_1)) {
        r.Bar(c.Items() - 4, ym - 14, x + 676, ym + 5, UI_Pale_Pink);
        r.Check(c.Items(), ym, "Kontrolle der Abmessungen", &g->dimension_check, true);
        ym += line;
      }
    }
    r.Check(c.Items(), ym, "Verstärkung des Trägerprofils durch Stegsteifen"_cp, &s.beam_stiffeners_on[k], true,
            UI_Font_Heading);
    ym += line;
    if (s.beam_stiffeners_on[k])
      c.Hint(&ym, "nur bei Variante 1 (gevoutet) ohne Stirnblechstoß  /  Variante 2 / T-Anschluss"_cp, UI_Blue);
  }
  Preset_Ticked_Stiffener(s.beam_stiffeners_on[k], &s.beam_stiffeners_shown[k], &b.beam_stiffener,
                          Stiffener_Thickness_For(b.profile), &b.a_st_f_b, &b.a_st_w_b);
  if (s.beam_stiffeners_on[k]) {
    c.Further_Hint(&ym, further);
    if (further) {
      c.Stiffener(&ym, &b.beam_stiffener, 0x70 | mat);
      c.Hint(&ym, "b    = 0:  Flanschrand - Steg", UI_Blue);
      c.Hint(&ym, "l    = 0:  Flansch - Flansch", UI_Blue);
      c.Number(&ym, "Aussparung", "c", "st", &b.c_st_b, true);
      c.Cut_Out_Hint(&ym, g->column.rolled != 0, "st", "an den Steifen");
    } else {
      c.Stiffener(&ym, &b.beam_stiffener, 0x40 | mat);
      b.beam_stiffener.b = b.beam_stiffener.l = 0;
      b.c_st_b = 0;
    }
    c.Number(&ym, "Schweißnahtdicke"_cp, "a", "st,f", &b.a_st_f_b, true, "am Trägerflansch"_cp);
    c.Number(&ym, "Schweißnahtdicke"_cp, "a", "st,w", &b.a_st_w_b, true, "am Trägersteg"_cp);
    s.beam_stiffener_second[k] = 0;
  }

  // Ribs.
  bool ribs_offered = true;
  if (!frame && g->kind == Joint_Kind_Beam_Splice) {
    side.triangular_rib = 0;
    ribs_offered = false;
  }
  if (ribs_offered) {
    const bool plural = !frame || g->kind == Joint_Kind_T_Joint;
    r.Check(c.Items(), ym,
            plural ? "Verstärkung der Verbindung durch Dreieckrippen"_cp
                   : "Verstärkung der Verbindung durch eine Dreieckrippe"_cp,
            &side.triangular_rib, true, UI_Font_Heading);
    ym += line;
    if (side.triangular_rib) {
      c.Hint(&ym,
             frame && g->kind != Joint_Kind_T_Joint ? "nur bei Variante 1, nicht geneigt oder gevoutet"
                                                    : "nicht bei geneigten oder gevouteten Anschlüssen"_cp,
             UI_Blue);
      c.Further_Hint(&ym, further);
      c.Plate(&ym, &side.rib_plate, 0x70 | mat, "R", true);
      c.Hint(&ym, "b    = 0:  wie Länge"_cp, UI_Blue);
      if (further) {
        c.Number(&ym, "Aussparung", "c", "R", &side.c_R, true);
        c.Cut_Out_Hint(&ym, false, "R", "an den Rippen");
      } else {
        side.c_R = 0;
      }
      c.Number(&ym, "Schweißnahtdicke"_cp, "a", "R", &side.a_R, true);
    }
  }

  // Intermediate stiffeners between the column's stiffeners of a one-sided connection.
  if ((beam_to_column || g->kind == Joint_Kind_Frame_Corner) && g->column_stiffeners > 0 &&
      g->side != Joint_Side_Both) {
    r.Check(c.Items(), ym, "Verstärkung der Verbindung durch Zwischensteifen"_cp, &side.n_intermediate_stiffeners, true,
            UI_Font_Heading);
    ym += line;
    if (side.n_intermediate_stiffeners) {
      c.Hint(&ym, frame ? "nur bei Variante 1" : "nur beim Träger-Stützenanschluss"_cp, UI_Blue);
      c.Further_Hint(&ym, further);
      c.Number(&ym, "Abstand", "d", "st,z", &side.d_st_z, true, "von den oberen Stützensteifen"_cp);
      if (further) {
        c.Number(&ym, "Blechdicke", "t", "st,z", &side.t_st_z, true);
        c.Hint(&ym, "t       = 0:  wie Stützensteifen"_cp, UI_Blue);
      } else {
        side.t_st_z = 0;
      }
      c.Number(&ym, "Blechlänge"_cp, "l", "st,z", &side.l_st_z, true);
      c.Hint(&ym, "l       = 0:  wie Stützensteifen"_cp, UI_Blue);
      c.Hint(&ym, "b, c, a  , a    s. Stützensteifen"_cp, UI_Blue);
    }
  } else {
    side.n_intermediate_stiffeners = 0;
  }

  int yd = top;
  if (editable)
    yd = Drawing_Column(r, x, top, line, width, full && beam_to_column ? side_name : "Träger"_cp, &side,
                        Draw_Beam_Section_Callback);
  const int bottom = std::max({yl, ym, yd});
  r.Separator(x + 300, top - line + 6, x + 300, bottom);
  r.Separator(x + 680, top - line + 6, x + 680, bottom);
  *y = bottom;
  return *y;
}

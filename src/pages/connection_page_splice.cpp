// The splice-plate section of the connection page and its panels for one plate set and one
// bolt pattern (the beam of side 0 is the left beam, that of side 1 the right one), and the
// intermediate plate of a welded splice or mitred corner.
#include <algorithm>
#include <cstring>

#include "foundation/code_page.h"
#include "list/picture_colours.h"
#include "pages/connection_page.h"
#include "pages/connection_page_layout.h"
#include "pages/input_pages.h"
#include "pages/element_panels.h"
#include "platform/window_drawing.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"

namespace {

// A splice plate's bolt count as the record counts it (2.6 bolts are 2, 2.95 are 3), so that the
// field shows the count that is saved.
void* Clamp_Splice_Bolt_Count(void* number) { return Clamp_Count(number, 0, Page_Other_Count_Limit); }

// Flange splices are offered when both beams are double-T sections. If one of them is not, the
// section shrinks to the middle plate set without headings.
bool Both_I_Type(const Joint_Geometry_Rec* g) {
  return Is_Double_T_Profile_Class(g->sides[0].beam.profile.profile_class) &&
         Is_Double_T_Profile_Class(g->sides[1].beam.profile.profile_class);
}

void Orange_Heading(const Page_Rows& r, int x, int y, int width, const char* text) {
  r.Bar(x - 4, y - 15, x + width - 10, y + 6, UI_Apricot);
  r.Head(x, y, text);
}

// A value of the set that the data check derives: shown, never edited.
void Derived(const Page_Rows& r, int xs, int xn, int xu, int y, const char* label, int xl, const char* symbol,
             const char* index, double* value) {
  // The label's x follows the label in this parameter list, unlike in Page_Rows::Shown, so take
  // care when adding calls.
  r.Shown(xl, xs, xn, xu, y, label, symbol, index, value, "%6.1f", "mm", UI_Grey130);
}

// A text ends 2 px before the frame of the field after it, and the frame begins 7 px before
// the field's value: what reaches further is cut.
constexpr int Field_Frame_Margin = 9;

// An overhang of the intermediate plate: its two-part index ("zw,o", "zw,u") is wider than the
// room between the symbol column and the field's frame, so the symbol stands as far left as
// the whole index needs.
void Overhang_Row(Connection_Page_Build& b, const char* label, const char* index, double* value, bool active) {
  int left = 0, symbol_width = 0, index_width = 0;
  Pop_RFont(UI_Font_Text);
  pxQTxX("h", 1, &left, &symbol_width);
  Push_RFont();
  Pop_RFont(UI_Font_Note);
  pxQTxX(index, static_cast<int>(std::strlen(index)), &left, &index_width);
  Push_RFont();
  // The index must end 9 px before the value. With xs = 225, xv = 260, a symbol of 8 px and an
  // index of 25 px the symbol starts at 218 instead of 225. Page_Rows::Number runs its own
  // placement afterwards, which can move it further left but not back to the right.
  const int symbol_x = std::min(b.x + b.xs, b.x + b.xv - Field_Frame_Margin - index_width - symbol_width);
  b.r.Number(b.x, symbol_x, b.x + b.xv, b.x + b.xu, b.y, label, "h", index, value, "%6.1f", "mm", active,
             Clamp_Non_Negative);
  b.y += b.line;
}

}  // namespace

void Add_Intermediate_Plate_Rows(Connection_Page_Build& b, bool active) {
  Joint_Geometry_Rec* g = b.g;
  // Mask 0x40 asks for the thickness row alone. Plate_Rows moves b.y through the pointer and each
  // overhang row moves it by one line, so the three rows follow each other.
  Plate_Rows(b.r, b.x, b.x + b.xv - 30, &b.y, b.line, &g->intermediate_plate, 0x40, "zw", active);
  Overhang_Row(b, "Überstandshöhe oben"_cp, "zw,o", &g->h_zw_o, active);
  Overhang_Row(b, "Überstandshöhe unten"_cp, "zw,u", &g->h_zw_u, active);
}

// Adds the gap, contact and position settings and then the panels of the plate sets: 0 for the top
// flange, 1 for the web, 2 for the bottom flange. With one window the order is top, web, bottom.
// With the separate graphics window top and bottom fill the first column and the web goes to the
// second.
void Add_Splice_Plate_Section(Connection_Page_Build& b) {
  Joint_Page_State_Rec& s = Joint_Page_State;
  Joint_Geometry_Rec* g = b.g;
  const Page_Rows& r = b.r;
  b.Length("Spalt zwischen den Trägern"_cp, "s", "", &g->splice_gap, true);
  // Contact in compression cannot be chosen while this side's beam is a flat bar.
  r.Check(b.x, b.y, "Druckkraftübertragung über Kontakt"_cp, &g->contact_in_compression,
          b.s->beam.profile.profile_class != Profile_Class_Flat_Bar);
  b.y += b.line;
  r.Check(b.x, b.y, "Träger mittig bzgl. der Systemlinie"_cp, &g->beams_centred, true);
  b.y += b.line;
  // The offset of the top edges matters just when the beams are not centred on the system line. It
  // has no check callback, since it may be negative.
  if (!g->beams_centred)
    b.Number("Versatz OK Träger links - rechts"_cp, "úz"_cp, "", &s.beam_offset_top, "%6.1f", "mm", true, nullptr);
  b.Section_Gap();
  const bool i_type = Both_I_Type(g);
  const int w = b.column_width;
  auto set_panel = [&](int index) {
    Add_Splice_Set_Panel(&g->splice_sets[index], index, r.area, b.x, &b.y, b.line, b.sub, w, b.Editable() ? 1 : 0,
                         b.uniform_steel, b.uniform_bolts, b.further);
  };
  // Kept as a lambda because the bottom set is added at one of two places, before the column break
  // or after the web. Both places skip it when the bottom is to equal the top.
  auto bottom_set = [&] {
    Orange_Heading(r, b.x, b.y, w, "Gurtlaschen unten");
    b.y += b.line;
    set_panel(2);
  };
  if (i_type) {
    Orange_Heading(r, b.x, b.y, w, "Gurtlaschen oben");
    r.Check_Always(b.x + 150, b.y, "= unten", &s.splice_bottom_as_top);
    b.y += b.line;
    set_panel(0);
  }
  if (b.separate_window) {
    if (i_type && !s.splice_bottom_as_top) bottom_set();
    b.Second_Column();
  }
  if (i_type) {
    Orange_Heading(r, b.x, b.y, w, "Steglaschen");
    b.y += b.line;
  }
  // The position of the web plates is asked for once set 1 has plates. The three buttons share one
  // mode, and the offset field can be edited in mode 0, where the distance is given directly;
  // modes 1 and 2 centre the plates.
  if (g->splice_sets[1].has_plates) {
    r.Radio_Always(b.x, b.y, "Laschen mittig bzgl. der Systemlinie", 1, &g->web_splice_position_mode);
    b.y += b.sub;
    r.Radio_Always(b.x, b.y, i_type ? "Laschen mittig bzgl. des Stegs" : "Laschen mittig bzgl. des Trägers"_cp, 2,
                   &g->web_splice_position_mode);
    b.y += b.sub;
    r.Radio_Always(b.x, b.y, "Laschenabstand", 0, &g->web_splice_position_mode);
    b.y += b.line;
    b.Number("OK Träger links"_cp, "úz"_cp, "lw", &s.web_plate_offset, "%6.1f", "mm",
             g->web_splice_position_mode == 0, nullptr);
  }
  set_panel(1);
  if (!b.separate_window && i_type && !s.splice_bottom_as_top) bottom_set();
}

int Add_Splice_Set_Panel(Splice_Plate_Set_Rec* set, int index, int area, int x, int* y, int line, int sub, int width,
                         int active, int uniform_steel, int uniform_bolts, int further) {
  // A null y gives 0; a null set or an index outside 0 to 2 gives back *y unchanged. Otherwise *y
  // ends below the panel and is also returned.
  if (y == nullptr) return 0;
  if (set == nullptr || index < 0 || index > 2) return *y;
  Joint_Page_State_Rec& s = Joint_Page_State;
  const Page_Rows r{area, active};
  Next_View_Item_Cell(active ? 1 : 0);
  Set_Panel_Label_Width(0);
  const bool web = index == 1;
  Add_View_Check_Box(area, x, *y, web ? "Laschen beidseitig" : "Außenlasche"_cp, UI_Font_Text,
                     active ? UI_Green : UI_Grey130, &set->has_plates, r.Slot(true));
  *y += line;
  // The has_plates box above opens the rest of the panel. Without plates the set takes up one
  // line, and its stored plates and bolts stay as they were.
  if (set->has_plates) {
    const int first_line = *y;
    Set_Panel_Label_Width(1);
    Add_Plate_Panel(&set->outer_plate, area, x, y, line, line, 0, active, UI_Black, 0x70 | (uniform_steel ? 0 : 1),
                    web ? "lw" : "la");
    // Noted before the outer filler row is added, so that the inner filler's thickness can stand
    // beside it on the same line.
    const int filler_y = *y;
    if (s.splice_filler_outer[index] > 0.1) {
      Derived(r, x + 50, x + 80, x + 145, *y, "Futter", x, "t", web ? "flw" : "fla", &s.splice_filler_outer[index]);
      *y += line;
    }
    if (web) {
      r.Check(x, *y, "Laschenkanten ggf. profilfolgend abgefast", &set->edges_chamfered, true);
      *y += line;
    } else {
      // The inner plate forms a second column that starts one line higher, level with the outer
      // plate's check box: with that box at y = 100 and a line of 22, first_line is 122 and
      // inner_y goes back to 100.
      int inner_y = first_line - line;
      r.Check(x + 220, inner_y, "Innenlasche", &set->has_inner_plates, true);
      inner_y += line;
      if (set->has_inner_plates) {
        Set_Panel_Label_Width(2);
        Add_Plate_Panel(&set->inner_plate, area, x + 200, &inner_y, line, line, 0, active, UI_Black, 0x60, "li");
        if (s.splice_filler_inner[index] > 0.1)
          Derived(r, x + 200, x + 230, x + 295, filler_y, nullptr, x + 200, "t", "fli", &s.splice_filler_inner[index]);
      }
      // Chamfered edges are an option of the web plates, so the flag is cleared for flange sets.
      // The larger y then puts the bolts below whichever of the two columns is longer.
      set->edges_chamfered = 0;
      *y = std::max(*y, inner_y);
    }
    Set_Panel_Label_Width(0);
    for (int k = 0; k < 2; ++k) {
      // When the right side is to equal the left, its pattern is not shown. Nothing is copied
      // here; the right pattern keeps its stored values.
      if (k == 1 && s.splice_right_as_left[index]) break;
      Add_View_Text(area, x, *y, k == 0 ? "Schrauben links" : "Schrauben  rechts", UI_Font_Heading, UI_Green, 0);
      if (k == 0)
        Add_View_Check_Box(area, x + 150, *y, "= rechts",
                           s.splice_right_as_left[index] ? UI_Font_Heading : UI_Font_Text, UI_Black,
                           &s.splice_right_as_left[index], Next_View_Item_Cell(1));
      *y += line;
      Add_Splice_Pattern_Panel(set, index, k, area, x, y, line, sub, width, active, uniform_bolts, further);
    }
    // The schematic pictures of the plates on a white ground.
    const int py = *y;
    // The first picture sets the height, since it is taller (109 or 114 px) than the inner plate's
    // 83 px. A flange set with py = 300 has its bottom at 414 and the next item at 429.
    int bottom = py;
    if (web) {
      r.Bar(x, py, x + 167, py + 109, UI_White);
      Add_View_Bitmap(area, "lasche3.bmp", x, py, x + 167, py + 109, -1);
      bottom = py + 109;
    } else {
      r.Bar(x, py, x + 160, py + 114, UI_White);
      Add_View_Bitmap(area, "lasche1.bmp", x, py, x + 160, py + 114, -1);
      bottom = py + 114;
    }
    if (set->has_inner_plates || web) {
      if (set->has_inner_plates) {
        r.Bar(x + 175, py, x + 335, py + 83, UI_White);
        Add_View_Bitmap(area, "lasche2.bmp", x + 175, py, x + 335, py + 83, -1);
      }
    }
    *y = bottom + 15;
  }
  Next_View_Item_Cell(active ? 1 : 0);
  return *y;
}

int Add_Splice_Pattern_Panel(Splice_Plate_Set_Rec* set, int index, int k, int area, int x, int* y, int line, int sub,
                             int, int active, int uniform_bolts, int further) {
  if (y == nullptr) return 0;
  if (set == nullptr || index < 0 || index > 2 || k < 0 || k > 1) return *y;
  Joint_Page_State_Rec& s = Joint_Page_State;
  Splice_Bolt_Pattern_Rec& p = k == 0 ? set->bolts_left : set->bolts_right;
  // The bolt counts are edited as doubles in the page state, by set index and side, whereas the
  // distances below are written straight into the set's pattern.
  double* n_r1 = k == 0 ? &s.splice_n_r1_left[index] : &s.splice_n_r1_right[index];
  double* n_r2 = k == 0 ? &s.splice_n_r2_left[index] : &s.splice_n_r2_right[index];
  // The pattern's own fields are editable when the page is active and the set has plates. The flag
  // goes into r, so the rows below can pass true and still end up inactive.
  const bool on = active && set->has_plates;
  const Page_Rows r{area, on ? 1 : 0};
  const bool web = index == 1;
  // Two field columns share each line, both measured from xn. With x = 20 the first has symbol,
  // value and unit at 100, 130 and 195, the second at 240, 270 and 335.
  const int xn = x + 110, xs = xn - 30, xu = xn + 65;
  const int xs2 = xn + 110, xn2 = xn + 140, xu2 = xn2 + 65;
  r.Radio(x, *y, "Gewinde ........", 1, &p.thread_in_shear_plane, true);
  r.Radio(x + 110, *y, "Schaft liegt in der Scherfuge", 0, &p.thread_in_shear_plane, true);
  *y += line;
  if (!uniform_bolts) {
    Add_Fastener_Panel(&p.fastener, area, x, y, line, line, 0, 1, 6, further);
    Add_View_Line(area, x, *y - line / 2, x + 330, *y - line / 2, UI_Green);
  }
  r.Number(x, xs, xn, xu, *y, "Anzahl", "n", "r1", n_r1, "%6.0f", nullptr, true, Clamp_Splice_Bolt_Count);
  r.Number(x, xs2, xn2, xu2, *y, nullptr, "n", "r2", n_r2, "%6.0f", nullptr, true, Clamp_Splice_Bolt_Count);
  *y += sub;
  if (web) {
    r.Text(x, *y, "Schraubenreihen", UI_Black, UI_Font_Note);
    r.Text(xn, *y, "horizontal", UI_Green, UI_Font_Note);
    r.Text(xn2, *y, "vertikal", UI_Green, UI_Font_Note);
  } else {
    r.Text(x, *y, "Schraubenreihen je Träger und Flanschseite"_cp, UI_Black, UI_Font_Note);
  }
  *y += line;
  r.Number(x, xs, xn, xu, *y, "Randabstand", "e", "1", &p.e1, "%6.1f", "mm", true, Clamp_Non_Negative);
  r.Number(x, xs2, xn2, xu2, *y, nullptr, "e", "2", &p.e2, "%6.1f", "mm", true, Clamp_Non_Negative);
  *y += line;
  r.Text(x, *y, "Zwischen-", Page_Rows::Colour(on));
  // A spacing needs at least two rows in its direction, so with a count of 1 or 0 the field is
  // left out and its value kept. The line is used up either way, so the rows below do not jump
  // when a count changes.
  if (*n_r1 > 1) r.Number(x, xs, xn, xu, *y, nullptr, "p", "1", &p.p1, "%6.1f", "mm", true, Clamp_Non_Negative);
  if (*n_r2 > 1) r.Number(x, xs2, xn2, xu2, *y, nullptr, "p", "2", &p.p2, "%6.1f", "mm", true, Clamp_Non_Negative);
  *y += line;
  Derived(r, xs, xn, xu, *y, "Mitte", x, "w", "1", &set->w1);
  // The second middle distance w2 belongs to the flange sets. The second edge distance e22 below
  // is shown for the web, or for a flange set that has inner plates.
  if (!web && set->has_plates) Derived(r, xs2, xn2, xu2, *y, nullptr, x, "w", "2", &set->w2);
  *y += line;
  Derived(r, xs, xn, xu, *y, "Trägerrand"_cp, x, "e", "11", &p.e11);
  if (web || set->has_inner_plates) Derived(r, xs2, xn2, xu2, *y, nullptr, x, "e", "22", &p.e22);
  *y += line;
  if (web) {
    // Left and right have separate press flags, so a press can be assigned to the bolt pattern
    // whose button was used. The flange sets have no such button.
    Add_Action_Button(area, x + 20, *y, &s.splice_even_pressed[k], "Schrauben gleichmäßig"_cp, 0);
    *y += line;
  }
  return *y;
}

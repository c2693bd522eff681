// The bolt block of the connection page's item column: the bolts, the rows with their
// spacings and the pictures of their arrangement, and the check options.
#include "pages/connection_page_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "list/picture_colours.h"
#include "pages/connection_page_layout.h"
#include "pages/input_pages.h"
#include "pages/joint_sketch_area.h"
#include "pages/element_panels.h"
#include "platform/kwq_identity.h"
#include "platform/window_drawing.h"
#include "profiles/profile_selection.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

namespace connection_page_internal {

namespace {

// The picture of a row's bolt arrangement (four bolts per row), or the unit.
void Row_Arrangement(Build& b, int row, bool pictures) {
  // The bounds test keeps row inside the side's row_arrangement array; a row outside it falls back
  // to the unit text. The picture takes the unit's place at the same x, which is why the callers
  // pass a null unit to the number row and leave this spot to Row_Arrangement.
  if (pictures && row >= 0 && row < Max_Bolt_Rows) {
    Add_View_Picture_Choice(b.r.area, b.x + b.xu, b.y - 11, "NSRI_list.bmp", 35, 13, 3, 0,
                            &Joint_Page_State.row_arrangement[b.k][row], b.r.Slot(true));
  } else {
    b.r.Text(b.x + b.xu, b.y, "mm", UI_Grey160);
  }
}

}  // namespace

// Adds the bolt section for end plates and flange cleats; for other connection kinds it returns
// with b.y unmoved. The section is rebuilt on each pass from the current values, so a switch
// changed in one pass shows or hides its dependent rows in the next.
void Bolts(Build& b) {
  Joint_Page_State_Rec& s = Joint_Page_State;
  Joint_Geometry_Rec* g = b.g;
  Joint_Side_Rec* side = b.s;
  const int kind = side->connection_kind;
  if (kind != Connection_End_Plate && kind != Connection_Flange_Cleats) return;
  // The second column starts at one of two places, depending on the haunch. With a haunch the
  // first column is already longer, so the bolts open the second one; without it they still fit in
  // the first and the break comes after them, at the end of this function. Both tests use the same
  // flag, so one pass takes one of the two.
  if (b.separate_window && s.haunch_on[b.k]) b.Second_Column();
  b.r.Text(b.x, b.y, "Schrauben", UI_Black, UI_Font_Heading);
  b.y += b.line;
  if (b.further) {
    // With uniform bolts the fastener is not edited here. A slip-resistant set then gets just the
    // word "gleitfest," as lead-in to the friction class row below; otherwise the fastener's own
    // rows come first.
    if (b.uniform_bolts) {
      if (side->bolts.slip_resistant) {
        b.r.Text(b.x + 20, b.y, "gleitfest,", UI_Black);
        b.y += b.line;
      }
    } else {
      Fastener_Rows(b, &side->bolts, 2);
    }
    if (side->bolts.slip_resistant) {
      b.r.Text(b.x, b.y, "Gleitflächenklasse"_cp, UI_Black);
      Add_View_Choice_List(b.r.area, b.x + b.xv, b.y, s.slip_class_texts, UI_Font_Text, 2, 4, &side->friction_class,
                           Next_View_Item_Cell(1));
      b.y += b.line;
    }
  } else {
    b.Further_Hint();
    if (!b.uniform_bolts) Fastener_Rows(b, &side->bolts, 2);
    // The friction class list is hidden without the further settings, so a slip-resistant set goes
    // back to class 0 on each pass. A class picked earlier is lost once the switch is off.
    if (side->bolts.slip_resistant) side->friction_class = 0;
  }
  // Both radio buttons write the same variable, 1 for the thread and 0 for the shank in the shear
  // plane, so choosing one clears the other.
  b.r.Radio(b.x, b.y, "Gewinde liegt in der Scherfuge", 1, &s.thread_in_shear_plane[b.k], true);
  b.y += b.sub;
  b.r.Radio(b.x, b.y, "Schaft liegt in der Scherfuge", 0, &s.thread_in_shear_plane[b.k], true);
  b.y += b.line;
  // Beam splices and frame corners of sub-kind 3 have no backing plate rows. The stored flag is
  // left as it is, so code reading it must test the joint kind as well.
  const bool corner_3 = g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 3;
  if (g->kind != Joint_Kind_Beam_Splice && !corner_3) {
    b.r.Check(b.x, b.y, "Futterblech (Flanschverstärkung)"_cp, &side->backing_plate, true);
    b.y += b.line;
    if (side->backing_plate) {
      if (g->kind == Joint_Kind_Frame_Corner && b.frame) b.Note("nur bei Variante 1  /  Variante 2", UI_Blue);
      b.Further_Hint();
      // The mask picks the plate's rows: 0x70 is thickness, width and length, 0x40 the thickness
      // alone, and bit 1 adds the material when the steel is not uniform. With further settings
      // and individual steel it is 0x71; without further settings and with uniform steel it is
      // 0x40.
      Plate(b, &side->filler_plate, (b.further ? 0x70 : 0x40) | (b.uniform_steel ? 0 : 1), "bp");
    }
  }
  if (b.separate_window && !s.haunch_on[b.k]) b.Second_Column();
  b.Section_Gap();
}

// Adds the row count, the edge distances, the spacings and the bolt group settings. The counts are
// edited as doubles in the page state, while the distances go straight to the side record. An end
// plate and a flange cleat share the edge distances and then take separate branches.
void Bolt_Rows(Build& b) {
  Joint_Page_State_Rec& s = Joint_Page_State;
  Joint_Geometry_Rec* g = b.g;
  Joint_Side_Rec* side = b.s;
  const int k = b.k;
  const int kind = side->connection_kind;
  if (kind != Connection_End_Plate && kind != Connection_Flange_Cleats) return;
  const bool end_plate = kind == Connection_End_Plate;
  b.r.Text(b.x, b.y, "Schraubenreihen", UI_Black, UI_Font_Heading);
  b.y += b.line;
  b.Further_Hint();
  if (end_plate) {
    b.Number("Anzahl der Schraubenreihen", "n", "", &s.rows[k], "%6.0f", nullptr, true, Clamp_Whole_Bolt_Row_Count);
    if (g->kind == Joint_Kind_Beam_Splice) {
      b.r.Text(b.x, b.y, b.full ? "Anzahl Schrauben je Reihe (maximal)" : "Anzahl Schrauben je Reihe", UI_Black);
      Add_View_Choice_List(b.r.area, b.x + b.xv, b.y, s.bolts_per_row_texts, UI_Font_Text, 2, 2, &s.four_bolts[k],
                           b.r.Slot(true));
      b.y += b.line;
      // The bolt pitch w2 and the calculation method have a meaning just for four bolts in a row,
      // so they appear once that choice is set.
      if (s.four_bolts[k]) {
        b.r.Text(b.x, b.y, "Berechnungsmethode für Gk 5"_cp, UI_Black);
        Add_View_Choice_List(b.r.area, b.x + b.xs, b.y, s.gk5_method_texts, UI_Font_Text, 12, 3,
                             &g->four_bolt_method, b.r.Slot(true));
        b.y += b.line;
        b.Length("Schraubenabstand", "w", "2", &side->w_2, true, "zwischen Außen- und Innenschraube"_cp);
      }
    } else {
      // Four bolts per row can be chosen for the end plate of a beam splice. In the other cases
      // the flag is cleared on each pass, so that a choice made before the joint or connection
      // kind changed cannot switch on the arrangement pictures below.
      s.four_bolts[k] = 0;
    }
  } else {
    s.four_bolts[k] = 0;
  }
  const bool pictures = b.full && end_plate && s.four_bolts[k];
  b.Number("Schraubenabstand", "e", "2", &side->e_2, "%6.1f", "mm", true, Clamp_Non_Negative,
           end_plate ? "zum seitl. Rand des Stirnblechs" : "zum seitl. Rand des Winkelprofils", UI_Black);
  // Page_Rows::Number does not move y. The arrangement picture and its heading can therefore still
  // be placed on this row before y advances to the small note under the label.
  b.r.Number(b.x, b.x + b.xs, b.x + b.xv, b.x + b.xu, b.y, "Schraubenabstand (Endreihe)", "e", "o", &side->e_o,
             "%6.1f", nullptr, true, Clamp_Non_Negative);
  if (pictures) b.r.Text(b.x + b.xu, b.y - 14, "Anordnung", UI_Blue, UI_Font_Note);
  Row_Arrangement(b, 0, pictures);
  b.y += b.sub;
  b.r.Text(b.x + 20, b.y, end_plate ? "zum oberen Rand des Stirnblechs" : "zum freien Rand des Winkelschenkels 2",
           UI_Black, UI_Font_Note);
  b.y += b.line;
  if (g->kind == Joint_Kind_Beam_To_Column && b.further) {
    // On a joint with both sides connected, the distance to the column's free edge is entered on
    // side 0; on side 1 the field is inactive.
    const bool editable = !(k == 1 && g->side == Joint_Side_Both);
    b.Length("Schraubenabstand (Endreihe)", "e'", "1", &side->e_1_prime, editable, "zum freien Rand der Stütze"_cp);
    b.Note("(e'  = 0: kein freier Stützenrand)"_cp, UI_Blue);
  }
  if (end_plate) {
    const int n = Page_Count(s.rows[k], Max_Bolt_Rows);
    if (n > 1) {
      Spacing_Heading(b, "Abstand von oben");
      // No more spacings than the side holds rows.
      for (int i = 1; i < n; ++i) {
        // n rows have n - 1 spacings, and the one between rows i and i + 1 is stored in pitch[i -
        // 1]. With n = 4 the loop adds p 1-2, 2-3 and 3-4 from pitch[0] to pitch[2]. Row i's
        // picture stands beside the spacing above it; the end row's picture was added with e_o.
        char index[32];
        std::snprintf(index, sizeof index, "%d-%d", i, i + 1);
        b.r.Number(b.x, b.x + b.xs, b.x + b.xv, b.x + b.xu, b.y, nullptr, "p", index, &side->pitch[i - 1], "%6.1f",
                   nullptr, true, Clamp_Non_Negative);
        Row_Arrangement(b, i, pictures);
        b.y += b.line;
      }
      if (n == 2) b.y += 8;
    }
    // Bolt groups.
    if (b.further) {
      b.Option("alle Schraubenreihen einzeln betrachten", &g->rows_individually, true);
      // Elastic bolt forces need rows that are looked at individually, and the settings-only page
      // does not offer them. In both cases the option is cleared, so that no hidden value stays
      // switched on.
      if (g->rows_individually && b.page_type != 2) {
        b.Option("Zug-Schrauben aus elast. Spannungsverteilung", &g->elastic_bolt_forces, true);
        b.r.Text(b.x + 20, b.y - 4, "nur bei der Komponentenmethode nach EC 3", UI_Blue, UI_Font_Note);
        b.y += b.sub - 6;
      } else {
        g->elastic_bolt_forces = 0;
      }
      b.Option("Schraubengruppen automatisch bilden", &g->auto_bolt_groups, true);
      if (b.full && g->auto_bolt_groups) {
        b.r.Text(b.x + 20, b.y, "Berücksichtigung"_cp, UI_Black);
        b.r.Radio(b.x + 160, b.y, "der maßgeb."_cp, 0, &g->auto_group_method, true);
        b.r.Radio(b.x + 270, b.y, "aller", 2, &g->auto_group_method, true);
        b.r.Text(b.x + 310, b.y, "Gruppe(n)", UI_Black);
        b.y += b.line;
      }
      auto count = [&](const char* label, const char* index, double* value, const char* note) {
        b.Number(label, "n", index, value, "%6.0f", nullptr, true, Clamp_Row_Count, note, UI_Blue);
      };
      // Three cases: rows not taken individually need four counts, tension and shear for top and
      // bottom; individual rows with manual groups need two; automatic groups need none. The
      // tension counts are stored in the same variables in the first two cases, so a number typed
      // as tension rows reappears as the rows of a group.
      if (!g->rows_individually) {
        count("Schraubenreihen für Zug oben"_cp, "zo", &s.rows_tension_top[k], "gezählt vom Zugrand"_cp);
        count("Schraubenreihen f. Abscheren", "qo", &s.rows_shear_top[k], "gezählt vom Druckrand"_cp);
        count("Schraubenreihen für Zug unten"_cp, "zu", &s.rows_tension_bottom[k], "gezählt vom Zugrand"_cp);
        count("Schraubenreihen f. Abscheren", "qu", &s.rows_shear_bottom[k], "gezählt vom Druckrand"_cp);
      } else if (!g->auto_bolt_groups) {
        count("Schraubenreihen einer Gruppe oben", "zo", &s.rows_tension_top[k], "gezählt vom Zugrand"_cp);
        count("Schraubenreihen einer Gruppe unten", "zu", &s.rows_tension_bottom[k], "gezählt vom Zugrand"_cp);
      }
    } else {
      // Without further settings the group options are set to fixed values on each pass. They
      // belong to the joint and not to one side, so building the page for either side changes them
      // for both.
      g->rows_individually = 1;
      g->elastic_bolt_forces = 0;
      g->auto_bolt_groups = 1;
      g->auto_group_method = b.full ? 1 : 0;
    }
  } else {
    b.Number("Anzahl der Schraubenreihen", "n", "t", &s.cleat_rows[k], "%6.0f", nullptr, true, Clamp_Row_Count,
             "Winkelschenkel 1 am Trägerflansch"_cp);
    // The count is a double, so the limits lie a little above the whole numbers. With 0 rows
    // neither distance is shown, with 1 row the end distance e_t, and with 2 or more also the
    // spacing p_t.
    if (s.cleat_rows[k] > 0.1)
      b.Length("Schraubenabstand (Endreihe)", "e", "t", &side->e_t, true, "zum freien Rand des Winkelschenkels 1");
    if (s.cleat_rows[k] > 1.1)
      b.Length("Schraubenabstand", "p", "t", &side->p_t, true, "Winkelschenkel 1 am Trägerflansch"_cp);
  }
  b.Section_Gap();
}

void Options(Build& b) {
  Joint_Geometry_Rec* g = b.g;
  const int kind = b.s->connection_kind;
  if ((kind != Connection_End_Plate && kind != Connection_Flange_Cleats) || b.page_type == 2) return;
  const bool end_plate = kind == Connection_End_Plate;
  Bolt_Check_Options(b, end_plate);
  if (b.further) {
    if (end_plate) {
      // The bar is added before the two text lines it lies behind. It runs from 14 px above the
      // first baseline to 5 px below the second: with y = 100 and sub = 18 from 86 to 123.
      b.r.Bar(b.x - 4, b.y - 14, b.x + b.column_width - 10, b.y + 5 + b.sub, UI_Pale_Pink);
      b.r.Check(b.x, b.y, "T-Stummel: wenn Schraubenreihe im Überstand,"_cp, &g->corresponding_row_check, true);
      if (!g->corresponding_row_check) b.r.Text(b.x + 330, b.y, "!!", UI_Red);
      b.y += b.sub;
      b.r.Text(b.x + 20, b.y, "auf korrespondierende Reihe prüfen"_cp, Page_Rows::Colour(b.Editable()));
      b.y += b.line;
      if (b.full) {
        b.Option("Blockversagen nicht untersuchen", &g->no_block_tearing, true);
        b.Option("Schubnachweis des Stirnblechs", &g->plate_shear_resistances, true);
      }
    } else {
      b.Option("Biegung des Winkelschenkels berücksichtigen"_cp, &g->cleat_leg_bending, true);
    }
  } else if (end_plate) {
    // These values are written after Bolt_Check_Options, so they hold at the end of the pass
    // whatever was set before. Cleats keep their one option in both modes and need no such reset.
    g->t_stub_welds = 1;
    g->corresponding_row_check = 1;
    g->t_stub_alternative = 1;
    g->plate_shear_resistances = 0;
    g->no_block_tearing = 0;
  } else {
    b.Option("Biegung des Winkelschenkels berücksichtigen"_cp, &g->cleat_leg_bending, true);
  }
  b.Section_Gap();
}
}  // namespace connection_page_internal

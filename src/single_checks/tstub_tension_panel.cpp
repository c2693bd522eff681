#include "single_checks/tstub_tension_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sheetkit/wrapped_view_text.h"
#include "foundation/code_page.h"
#include "list/picture_colours.h"
#include "list/point_transforms.h"
#include "pages/connection_page.h"
#include "pages/element_panels.h"
#include "platform/window_drawing.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "single_checks/single_panel_common.h"
#include "single_checks/single_sketches.h"
#include "single_checks/tstub_compression_panel.h"
#include "single_checks/tstub_panel_items.h"
#include "sketches/screen_primitives.h"

double Tstub_Row_Count_Field = 1;
int Tstub_Bolts_Per_Row_Choice = 0;
View_Choice_Entry Tstub_Bolts_Per_Row_Names[2];
View_Choice_Entry Tstub_Method_Names[3];
View_Choice_Entry Tstub_Procedure_Names[2];

namespace {

// The row count that the panel and its sketch take from the field: whole rows, 1 … 20.
int Shown_Row_Count() {
  const double n = std::trunc(Tstub_Row_Count_Field + 0.1);
  if (!(n >= 1)) return 1;  // also a value that is not a number
  return n > Tstub_Max_Rows ? Tstub_Max_Rows : static_cast<int>(n);
}

// The rows of the panel into the record: every slot's force in N, the row count, the bolts
// per row.
void Panel_Rows_To_Record(Tstub_Tension_Rec* rec) {
  for (double& F : rec->F_t_Ed) F = Kilonewton_To_Newton(F);
  rec->n_b = Shown_Row_Count();
  rec->n_sr = Tstub_Bolts_Per_Row_Choice == 1 ? 4 : 2;
}

void Fill_Choice_Tables() {
  Tstub_Bolts_Per_Row_Names[0] = {UI_Black, "2"};
  Tstub_Bolts_Per_Row_Names[1] = {UI_Red, "4"};
  Tstub_Method_Names[0] = {UI_Black, "AIF-Bericht"};
  Tstub_Method_Names[1] = {UI_Black, "Dissert."};
  Tstub_Method_Names[2] = {UI_Black, "Handbuch"};
  Tstub_Procedure_Names[0] = {UI_Black, "1"};
  Tstub_Procedure_Names[1] = {UI_Black, "2"};
}

// A length row of the check parameters with the small notes beneath, 12 px apart; *y moves
// to the last line.
void Length(const Tstub_Panel_Items& p, int* y, const char* label, const char* symbol, const char* index,
            int index_dx, double* value, const char* note, const char* second_note = nullptr) {
  p.Row(*y, label, symbol, index, index_dx, value, "%6.1f", Clamp_Non_Negative, "mm");
  for (const char* n : {note, second_note}) {
    if (n == nullptr) continue;
    *y += 12;
    p.Small(0, *y - 12 + Tstub_Panel_Items::Note_Below_Row, n);
  }
}

// One tension T-stub panel while it is built: the record, the items with their current group,
// and what the panel's layout depends on.
struct Tension_Panel {
  Tstub_Tension_Rec& rec;
  Tstub_Panel_Items p;
  int area, x, line_step, small_step, right_x, editable;
  bool four;   // four bolts per row
  int part;    // the plate checked, as it stood when the panel was built
  bool given;  // effective lengths given (known from the parameter column on)
  int rows;    // rows as the panel shows them
};

// Right column of the first section: the flange plate, a backing plate or the tension
// stiffener. Returns where the column ends.
int Plate_Column(Tension_Panel& b, int y0) {
  Tstub_Tension_Rec* const rec = &b.rec;
  Tstub_Panel_Items& p = b.p;
  const int part = b.part, area = b.area, x = b.x, line_step = b.line_step, small_step = b.small_step;
  int yr = y0;
  p.Bold(492, yr, "T-Stummelflansch");
  p.Text(602, yr, part != Tstub_Column_Flange ? "(Stirnblech)" : "(Stützenflansch)"_cp);
  yr += line_step;
  const int material = rec->doc_selection ? 0 : 0x01;
  const bool flange_length = part == Tstub_Extension || (b.four && rec->method == Tstub_Method_Dissertation);
  Add_Plate_Panel(&rec->flange, area, x + 492, &yr, line_step, small_step, 0, b.editable, UI_Black,
                  0x40 | (flange_length ? 0x10 : 0) | material, "f");
  if (!b.four && part == Tstub_Column_Flange) {
    yr += 5;
    p.Check_Box(512, yr, "Verstärkung"_cp, &rec->backing_plate);
    if (rec->backing_plate) {
      p.Group();
      p.Text(587, yr, "mit");
      p.Text(632, yr, "t");
      p.Subscript(632, "t", 638, yr, "p");
      p.Field(662, yr, &rec->t_bp, "%6.1f", Clamp_Non_Negative);
      p.Text(727, yr, "mm");
    }
    // The thickness stands on the box's line; the next item goes below both.
    yr += line_step;
  }
  if (b.four) {
    yr += 5;
    p.Bold(492, yr, "Zugsteife");
    if (part != Tstub_Column_Flange) {
      p.Text(552, yr, "(Trägerzugflansch)"_cp);
      yr += line_step;
      Add_Plate_Panel(&rec->stiffener, area, x + 492, &yr, line_step, small_step, 0, b.editable, UI_Black,
                      0x40 | 0x10 | material, "st");
      rec->b_st = rec->stiffener.l;
    } else {
      yr += line_step;
      Add_Plate_Panel(&rec->stiffener, area, x + 492, &yr, line_step, small_step, 0, b.editable, UI_Black, 0x40,
                      "st");
      rec->stiffener.l = rec->b_st = rec->flange.l;
    }
  }
  return yr;
}

// The effective lengths given for modes 1 and 2.
void Given_Length_Rows(Tension_Panel& b, int& yy) {
  Tstub_Panel_Items& p = b.p;
  p.Group();
  p.Text(20, yy, "für Modus 1"_cp);
  p.Text(160, yy, "▓ l"_cp);
  p.Subscript(160, "▓ l"_cp, 178, yy, "eff,1");
  p.Field(220, yy, &b.rec.l_eff_1, "%6.1f", Clamp_Non_Negative);
  p.Text(285, yy, "mm");
  yy += b.line_step;
  p.Text(20, yy, "für Modus 2"_cp);
  p.Text(160, yy, "▓ l"_cp);
  p.Subscript(160, "▓ l"_cp, 178, yy, "eff,2");
  p.Field(220, yy, &b.rec.l_eff_2, "%6.1f", Clamp_Non_Negative);
  p.Text(285, yy, "mm");
  yy += b.line_step + 12;
}

// The row count of a plate between the flanges or a column flange, then the single row's place
// (inner or outer) or, for a group, whether the rows count one by one as well.
void Row_Count_Rows(Tension_Panel& b, int& yy) {
  Tstub_Tension_Rec* const rec = &b.rec;
  Tstub_Panel_Items& p = b.p;
  p.Text(0, yy, "Anzahl der Schraubenreihen");
  p.Text(190, yy, "n");
  p.Subscript(190, "n", 198, yy, "b");
  p.Field(220, yy, &Tstub_Row_Count_Field, "%6.0f", Clamp_Bolt_Row_Count);
  p.Text(285, yy, Tstub_Row_Count_Field < 1.1 ? "= 1: Schraubenreihe einzeln" : "> 1: Schraubengruppe");
  b.rows = Shown_Row_Count();
  yy += 12;
  p.Small(0, yy, "2 Schrauben je Reihe");
  if (b.rows == 1) {
    yy += b.small_step;
    p.Radio(40, yy, "innere Schraubenreihe", 1, &rec->inner_row);
    yy += b.small_step;
    p.Radio(40, yy, "äußere Schraubenreihe"_cp, 0, &rec->inner_row);
  } else {
    yy += 12;
    static const char* const Single_Row = "l     für: Schraubenreihe einzeln betrachtet"_cp;
    p.Check_Box(210, yy + 10, Single_Row, &rec->rows_individually, UI_Black);
    p.Subscript(210, Single_Row, 214, yy + 10, "eff");
  }
}

// Without given lengths: the plate checked (column flange, end plate between the flanges or its
// extension) with what places its rows, then the row count.
void Part_Rows(Tension_Panel& b, int& yy) {
  Tstub_Tension_Rec* const rec = &b.rec;
  Tstub_Panel_Items& p = b.p;
  const int part = b.part, line_step = b.line_step, small_step = b.small_step;
  p.Group();
  const bool ih2 = b.four && rec->inner_row && rec->next_to_stiffener;
  const auto ih2_box = [&] {
    if (!ih2) return;
    yy += small_step;
    p.Check_Box(40, yy, "IH2-Anschluss (ohne Überstand)"_cp, &rec->ih2_type, UI_Black);
  };
  p.Radio(20, yy, "Tragfähigkeit des Stützenflanschs"_cp, Tstub_Column_Flange, &rec->part);
  if (part == Tstub_Column_Flange) {
    yy += small_step;
    p.Check_Box(40, yy, "eine Schraubenreihe neben einer Steife", &rec->next_to_stiffener);
    ih2_box();
  }
  yy += line_step;
  p.Radio(20, yy, "Tragfähigkeit des Stirnblechs - zwischen den Trägerflanschen"_cp, Tstub_End_Plate, &rec->part);
  if (part == Tstub_End_Plate) {
    static const char* const Next_To_Flange = "eine (innere) Schraubenreihe neben dem Trägerzugflansch"_cp;
    if (Tstub_Row_Count_Field < 1.1) {
      if (rec->inner_row) {
        yy += small_step;
        p.Check_Box(40, yy, Next_To_Flange, &rec->next_to_stiffener, UI_Black);
      }
    } else {
      yy += 12;
      p.Small(20, yy, Next_To_Flange);
    }
    ih2_box();
  }
  yy += line_step;
  p.Radio(20, yy, "Tragfähigkeit des Stirnblechs - überstehender Teil"_cp, Tstub_Extension, &rec->part);
  if (part == Tstub_Extension) {
    yy += 12;
    p.Small(20, yy, "nur eine (äußere) Schraubenreihe neben dem Trägerzugflansch"_cp);
    yy += line_step;
  } else {
    yy += line_step;
    Row_Count_Rows(b, yy);
    yy += 12 + line_step;
  }
}

// The bolts per row; for four, the method and the outer bolt's distance; then e.
void Bolts_Per_Row_Rows(Tension_Panel& b, int& yy) {
  Tstub_Tension_Rec* const rec = &b.rec;
  Tstub_Panel_Items& p = b.p;
  const int part = b.part, line_step = b.line_step;
  p.Group();
  p.Text(0, yy, "Anzahl Schrauben je Reihe");
  Add_View_Choice_List(b.area, b.x + 242, yy, Tstub_Bolts_Per_Row_Names, UI_Font_Text, 1, 2,
                       &Tstub_Bolts_Per_Row_Choice, p.slot);
  yy += line_step;
  if (b.four) {
    p.Text(0, yy, "Berechnungsmethode");
    Add_View_Choice_List(b.area, b.x + 178, yy, Tstub_Method_Names, UI_Font_Text, 9, 3, &rec->method, p.slot);
    yy += line_step;
    if (part == Tstub_Column_Flange) rec->stiffener.l = rec->flange.l;
    rec->b_st = rec->stiffener.l;
    Length(p, &yy, "Abstand", "w", nullptr, 0, &rec->w, "der äußeren von der inneren Schraube"_cp);
    yy += line_step;
  }
  Length(p, &yy, "Schraubenabstand", "e", nullptr, 0, &rec->e,
         b.given ? "zum Flanschrand"
                 : part != Tstub_Column_Flange ? "zum seitl. Rand des Stirnblechs" : "zum Flanschrand der Stütze"_cp);
  yy += line_step;
}

// Where the left column goes on after the distances: the end-row distances, the web, the procedure.
enum class Tension_Next { End_Rows, Web, Procedure, L_Stub, Done };

// The distances to the web and the stiffener or flange (m, m2). Returns where the column goes on.
Tension_Next Web_Distance_Rows(Tension_Panel& b, int& yy) {
  Tstub_Tension_Rec* const rec = &b.rec;
  const int part = b.part;
  if (!b.given && part == Tstub_Extension) return Tension_Next::End_Rows;
  const char* note = b.given                    ? "zum Steganschnitt"
                     : part == Tstub_Column_Flange ? "zum Steg der Stütze"_cp
                     : part == Tstub_End_Plate     ? "zum Steg des Trägers"_cp
                                                   : "zum Trägerzugflansch"_cp;
  Length(b.p, &yy, "Schraubenabstand", "m", nullptr, 0, &rec->m, note);
  yy += b.line_step;
  if (!b.four && b.given) return Tension_Next::Procedure;
  if (b.four || rec->next_to_stiffener) {
    Length(b.p, &yy, "Schraubenabstand", "m", "2", 200, &rec->m_2,
           part == Tstub_Column_Flange ? "zur nächsten Stegsteife"_cp : "zum Flansch des Trägers"_cp);
    yy += b.line_step;
    if (b.given) return Tension_Next::Web;
  }
  return Tension_Next::End_Rows;
}

// The end row's distances (e1, m1) and the pitch of a group; none for a single row of an end
// plate between the flanges.
Tension_Next End_Row_Rows(Tension_Panel& b, int& yy) {
  Tstub_Tension_Rec* const rec = &b.rec;
  const int part = b.part, line_step = b.line_step;
  if (b.rows == 1 && part == Tstub_End_Plate) {
    rec->e_1 = rec->m_1 = 0;
    return b.four ? Tension_Next::Web : Tension_Next::Procedure;
  }
  Length(b.p, &yy, "Schraubenabstand (Endreihe)", "e", "1", 200, &rec->e_1,
         part != Tstub_Column_Flange ? "zum freien Ende des Anschlussblechs" : "zum freien Ende des Stützenflanschs"_cp,
         part == Tstub_Column_Flange ? "e1 = 0: kein freies Ende vorhanden" : nullptr);
  yy += line_step;
  if (part == Tstub_Extension) {
    Length(b.p, &yy, "Schraubenabstand", "m", "1", 200, &rec->m_1, "zum Flansch des Trägers"_cp);
    yy += line_step;
  } else {
    rec->m_1 = 0;
  }
  if (b.rows >= 2) {
    Length(b.p, &yy, "Schraubenabstand", "p", nullptr, 0, &rec->p, "zwischen den Reihen");
    yy += line_step;
  }
  return Tension_Next::Web;
}

// From where the distances left off: the stub's web (four bolts), the procedure, the L-stub and
// the single bolt of an extension.
void Web_And_Procedure_Rows(Tension_Panel& b, int& yy, Tension_Next next) {
  Tstub_Tension_Rec* const rec = &b.rec;
  Tstub_Panel_Items& p = b.p;
  const int part = b.part, line_step = b.line_step;
  if (next == Tension_Next::Web) {
    if (b.four) {
      if (part == Tstub_Extension)
        Length(p, &yy, "Schweißnahtdicke"_cp, "a", "st", 198, &rec->a_st, "am Trägerzugflansch"_cp);
      else
        Length(p, &yy, "Dicke", "t", "w", 196, &rec->t_w, "des T-Stummelstegs");
      yy += line_step;
      next = rec->method == Tstub_Method_Dissertation ? Tension_Next::Procedure
             : b.given                                ? Tension_Next::L_Stub
                                                      : Tension_Next::Done;
    } else {
      next = Tension_Next::Procedure;
    }
  }
  if (next == Tension_Next::Procedure) {
    p.Text(0, yy, "Verfahren");
    Add_View_Choice_List(b.area, b.x + 220, yy, Tstub_Procedure_Names, UI_Font_Text, 2, 2, &rec->procedure, p.slot);
    p.Text(285, yy, rec->procedure == 1 ? "= 2: alternativ" : "= 1: standard");
    yy += line_step;
    next = Tension_Next::L_Stub;
  }
  if (next == Tension_Next::L_Stub && (part == Tstub_Extension || b.given)) {
    p.Check_Box(20, yy, "Berechnung als L-Stummel (reduzierter T-Stummel)", &rec->l_stub);
    yy += line_step;
    if (part == Tstub_Extension && !b.four && rec->load_given) {
      p.Check_Box(20, yy, "Nachweis für nur eine Schraube im Überstand"_cp, &rec->one_bolt_extension);
      yy += line_step;
    }
  }
}

// Left column of the second section: the check parameters. Returns where the column ends.
int Parameter_Column(Tension_Panel& b, int yy) {
  Tstub_Panel_Items& p = b.p;
  p.Group();
  p.Bold(0, yy, "Nachweisparameter");
  yy += b.line_step;
  p.Check_Box(20, yy, "Vorgabe der wirksamen Längen"_cp, &b.rec.l_eff_given);
  yy += b.line_step;
  b.given = b.rec.l_eff_given != 0;
  if (b.given) Given_Length_Rows(b, yy);
  else Part_Rows(b, yy);
  Bolts_Per_Row_Rows(b, yy);
  Tension_Next next = Web_Distance_Rows(b, yy);
  if (next == Tension_Next::End_Rows) next = End_Row_Rows(b, yy);
  Web_And_Procedure_Rows(b, yy, next);
  return yy;
}

// Right column of the second section: the row forces, the utilisation, the sketch, notes.
// Returns where the column ends.
int Load_Column(Tension_Panel& b, int yy) {
  Tstub_Tension_Rec* const rec = &b.rec;
  Tstub_Panel_Items& p = b.p;
  const int area = b.area, x = b.x, line_step = b.line_step, right_x = b.right_x;
  if (rec->load_given) {
    p.Group();
    p.Bold(492, yy, "Belastung");
    yy += line_step;
    for (int i = 0; i < b.rows && i < Tstub_Max_Rows; ++i) {
      p.Force_Row(yy, "Bemessungswert der Zugkraft", "t,Ed", 742, &rec->F_t_Ed[i]);
      if (b.rows > 1) {
        char label[24];
        std::snprintf(label, sizeof label, "in Reihe %d", i + 1);
        p.Text(669, yy, label);
      }
      yy += 12;
      p.Small(492, yy, "je Schraube");
      yy += line_step;
    }
    if (b.editable) {
      p.Utilisation(yy, yy - line_step + 5, 742, rec->U_max);
      yy += line_step;
    }
    p.Rule(492, yy, right_x - 10 - x, yy, UI_Grey130);
    yy += line_step;
  }
  p.Group();
  Add_View_Draw_Area(area, x + 492, yy, right_x - 10, yy + 200, rec, Draw_Tstub_Tension_Sketch);
  yy += Panel_Sketch_Height + line_step;
  if (rec->U_max > 0.01) {
    static const char* const Notes[5] = {
        "Das Modell des äquivalenten T-Stummels mit Zugbeanspruchung dient zur Bemessung"_cp,
        "- eines Stützenflanschs mit Biegebeanspruchung"_cp, "- eines Stirnblechs mit Biegebeanspruchung",
        "- eines Flanschwinkels mit Biegebeanspruchung", "- einer Fußplatte mit Biegebeanspruchung aus Zug"_cp};
    // Each note wraps at the column's right edge (one cell short of it: the wrapper does not
    // measure a line's last character); the list under the first one stands 2 px apart.
    int ny = yy;
    for (int i = 0; i < 5; ++i) {
      Add_Wrapped_View_Text(area, x + 492, right_x - 16 - (x + 492), &ny, Notes[i], UI_Font_Note, UI_Blue, 12);
      if (i == 0) ny += 2;
    }
    yy = ny - 12 + line_step;
  }
  if (b.four) Add_Tstub_Four_Bolt_Note(area, x + 492, &yy, line_step, UI_Blue, right_x - 16 - (x + 492));
  return yy;
}

}  // namespace

int Add_Tstub_Tension_Panel(Tstub_Tension_Rec* rec, int area, int x, int* y, int line_step, int small_step,
                            int right_x, int editable) {
  if (y == nullptr) return 0;
  if (rec == nullptr) return *y;
  Fill_Choice_Tables();
  const Tstub_Panel_Items items{area, x, editable, 190, 220, 285};
  Tension_Panel b{*rec, items, area, x, line_step, small_step, right_x, editable, Tstub_Bolts_Per_Row_Choice == 1,
                  rec->part, false, 1};
  Tstub_Panel_Items& p = b.p;
  const int y0 = *y;
  p.Group();

  // Left column: the bolts; right column: the plates.
  int y_left = y0;
  Add_Fastener_Panel(&rec->bolts, area, x, &y_left, line_step, small_step, 0, editable, 0x86, 1);
  const int yr = Plate_Column(b, y0);

  int yy = std::max({y0, y_left, yr});
  p.Rule(472, y0 - line_step, 472, yy - line_step, UI_Grey130);
  p.Rule(0, yy, right_x - 10 - x, yy, UI_Grey130);
  yy += line_step;
  const int S = yy;
  const int y_left2 = Parameter_Column(b, S);
  yy = std::max(y_left2, Load_Column(b, S));
  p.Rule(472, S, 472, yy - line_step, UI_Grey130);
  p.Group();
  *y = yy;
  return yy;
}

void Draw_Screen_Plate_Beside_Hole(int x, int y, int gap, int t, int left, int right, int colour) {
  if (t <= 0) return;
  const int saved = pxQFgc();
  const int inner_left = static_cast<int>(std::trunc(x - gap / 2.0));
  const int inner_right = static_cast<int>(std::trunc(x + gap / 2.0));
  const auto plate = [&](int xa, int xb) {
    const int xs[4] = {xa, xb, xb, xa}, ys[4] = {y, y, y + t, y + t};
    Draw_Sketch_Polygon(4, xs, ys, colour, 1);
  };
  plate(x - left, inner_left);
  plate(inner_right, x + right);
  pxFgc(saved);
}

namespace {

// A quadrilateral from xa to xb between ya and yb, filled, and outlined in black when asked.
void Screen_Box(int xa, int xb, int ya, int yb, int colour, bool outline) {
  const int xs[4] = {xa, xb, xb, xa}, ys[4] = {ya, ya, yb, yb};
  if (outline) return Draw_Sketch_Polygon(4, xs, ys, colour, 1);
  pxFgc(colour);
  pxFill(4, xs, ys);
}

}  // namespace

void Draw_Tstub_Tension_Sketch(int x0, int y0, int x1, int y1, void* data) {
  Panel_Sketch_Height = 0;
  const auto* shown = static_cast<const Tstub_Tension_Rec*>(data);
  if (shown == nullptr) return;
  // The copy in record units with the row count and the bolts per row of the panel.
  Tstub_Tension_Rec r = *shown;
  Panel_Rows_To_Record(&r);
  Fastener_Page_Copy_To_Record(&shown->bolts, &r.bolts);
  Check_Tstub_Tension(&r, nullptr, 0, 0);
  const Fastener_Rec& f = r.bolts;
  double e = r.e, m = r.m, w = r.w, t_p = r.backing_plate ? r.t_bp : 0.0;
  const double t_f = r.flange.t, d = f.d, t_u = f.t_p, k = f.t_k;
  const double delta = f.hole_kind == Hole_Oversize ? f.extra_clearance : f.delta_d;
  if (Check_Tstub_Tension(&r, nullptr, 0, 0)) {
    Draw_Panel_Sketch_Error_Note(x0, y0);
    return;
  }

  const double g = std::min(t_f / 3, m / 6);
  const bool four = r.n_sr == 4;
  double b_w = 2 * (t_f - g);
  if (!four) {
    w = 0;
    if (r.part != Tstub_Column_Flange) t_p = 0;
    if (r.part == Tstub_Extension) e = r.e_1, m = r.m_1;
  } else if (r.part != Tstub_Extension) {
    if (r.t_w > 0.1) b_w = r.t_w;
    if (r.part == Tstub_End_Plate) t_p = 0;
  } else {
    if (r.stiffener.t > 0.1) b_w = r.stiffener.t;
    e = r.e_1, m = r.m_1, t_p = 0, w = 0;
  }
  const double W = 2 * (e + m + 0.8 * g + w) + b_w;
  const double H = 2 * (t_u + k + t_p) + t_f;
  const double s = Fit_Panel_Sketch(x0, y0, &x1, &y1, W, H, 15, 10, 10, 15, 25);
  if (!(s > 0)) return;

  const int E = Round_To_Pixel(e * s), M = Round_To_Pixel(m * s), W_d = Round_To_Pixel(w * s);
  const int T_f = Round_To_Pixel(t_f * s), T_p = Round_To_Pixel(t_p * s), W_t = Round_To_Pixel(W * s);
  const int G = Round_To_Pixel(g * s), B_w = Round_To_Pixel(b_w * s);
  const int h = Round_To_Pixel((2 * delta + d) / 2 * s);
  const int Q = y0 + 10 + Round_To_Pixel(H * s);
  const int X0 = x0 + 15, half = W_t / 2, xc = X0 + half, xR = X0 + 2 * half;
  const int A = half - E - W_d, B = A - M, G8 = 4 * G / 5, G5 = G / 5;
  const int top = Q - T_f;

  pxFgc(GetKWQColor(-21));
  pxRect(x0, y0, x1, y1);

  // The flange, cut by the bolt holes.
  Screen_Box(X0, X0 + E - h, top, Q, UI_Lavender, true);
  Screen_Box(xR - E + h, xR, top, Q, UI_Lavender, true);
  if (W_d > 0) {
    Screen_Box(X0 + E + h, X0 + E + W_d - h, top, Q, UI_Lavender, true);
    Screen_Box(xR - E - W_d + h, xR - E - h, top, Q, UI_Lavender, true);
  }
  Screen_Box(xc - A + h, xc + A - h, top, Q, UI_Lavender, true);

  // The web: welded to an end plate, or rolled with its root radii.
  const int y_top = top - 2 * T_p - Round_To_Pixel(2 * t_u * s) - Round_To_Pixel(2 * k * s);
  const int xWL = xc - B + G8, xWR = xc + B - G8;
  const bool welded = r.part != Tstub_Column_Flange;
  if (welded) {
    Draw_Screen_Fillet_Weld(xWL, top, G, 1, UI_Lavender);
    Draw_Screen_Fillet_Weld(xWR, top, G, 0, UI_Lavender);
    Screen_Box(xWL, xWR, y_top, top, UI_Pale_Lavender, false);
  } else {
    Screen_Box(xWL, xWR, y_top, top, UI_Lavender, false);
    Draw_Screen_Arc_Shape(xWL, top, G, 1, UI_Lavender, 1);
    Draw_Screen_Arc_Shape(xWR, top, G, 0, UI_Lavender, 1);
  }
  pxFgc(UI_Black);
  pxTkLn(xc - A + h, Q, xc + A - h, Q, 1);
  pxTkLn(xc - A + h, Q, xc - A + h, top, 1);
  pxTkLn(xc + A - h, Q, xc + A - h, top, 1);
  pxTkLn(xc - A + h, top, xc - B - G5, top, 1);
  pxTkLn(xc + A - h, top, xc + B + G5, top, 1);
  pxTkLn(xWL, top - G, xWL, y_top, 1);
  pxTkLn(xWR, top - G, xWR, y_top, 1);
  if (welded) {
    pxTkLn(xc - B - G5, top, xc + B + G5, top, 1);
    pxTkLn(xWL, top, xWL, top - G, 1);
    pxTkLn(xWR, top, xWR, top - G, 1);
  }

  // The bolts through flange and backing plate, and the backing plates beside the holes.
  const int axes[4] = {X0 + E, xR - E, X0 + E + W_d, xR - E - W_d};
  for (int i = 0; i < (W_d > 0 ? 4 : 2); ++i) Draw_Fastener_Sketch(axes[i], Q - T_p, s, &f, T_f, 0, T_p, 0);
  if (T_p > 0) {
    const int y_b = top - T_p, gap = 2 * h;
    if (W_d > 0) {
      Draw_Screen_Plate_Beside_Hole(X0 + E, y_b, gap, T_p, E, W_d / 2, UI_Peach);
      Draw_Screen_Plate_Beside_Hole(X0 + E + W_d, y_b, gap, T_p, W_d / 2, M - G8, UI_Peach);
      Draw_Screen_Plate_Beside_Hole(xR - E, y_b, gap, T_p, W_d / 2, E, UI_Peach);
      Draw_Screen_Plate_Beside_Hole(xR - E - W_d, y_b, gap, T_p, M - G8, W_d / 2, UI_Peach);
    } else {
      Draw_Screen_Plate_Beside_Hole(X0 + E, y_b, gap, T_p, E, M - G8, UI_Peach);
      Draw_Screen_Plate_Beside_Hole(xR - E, y_b, gap, T_p, M - G8, E, UI_Peach);
    }
  }

  // Guide lines and dimensions.
  pxFgc(UI_Black);
  pxSLn(3);
  pxTkLn(X0, y1, X0, y0 + 20, 1);
  pxTkLn(X0 + E, Q + 5, X0 + E, y0 + 20, 1);
  if (W_d > 0) pxTkLn(X0 + E + W_d, Q + 5, X0 + E + W_d, y0 + 20, 1);
  pxTkLn(X0 + E + W_d + M, top - 5, X0 + E + W_d + M, y0 + 20, 1);
  pxSLn(0);
  const int yd = y0 + 20;
  if (r.part != Tstub_Extension) {
    Draw_Screen_Dimension(X0, yd, X0 + E, yd, "e", 0);
    if (W_d > 0) Draw_Screen_Dimension(X0 + E, yd, X0 + E + W_d, yd, "w", 0);
    Draw_Screen_Dimension(X0 + E + W_d, yd, X0 + E + W_d + M, yd, "m", 0);
    if (four) Draw_Screen_Dimension(xc - B_w / 2, yd, xc + B_w / 2, yd, "tw", 0);
  } else {
    Draw_Screen_Dimension(X0, yd, X0 + E, yd, "e1", 0);
    Draw_Screen_Dimension(X0 + E, yd, X0 + E + M, yd, "m1", 0);
    Draw_Screen_Dimension(xc - B_w / 2, yd, xc + B_w / 2, yd, "tst", 0);
  }
  Draw_Screen_Dimension(x0 + 25, Q, x0 + 25, top, "tf", 1);
  if (T_p > 0) Draw_Screen_Dimension(x0 + 25, top, x0 + 25, top - T_p, "tp", 1);
}

void Tstub_Tension_Record_To_Panel(Tstub_Tension_Rec* rec) {
  if (rec == nullptr) return;
  for (double& F : rec->F_t_Ed) F = Newton_To_Kilonewton(F);
  Fastener_Record_To_Panel(&rec->bolts);
  Tstub_Bolts_Per_Row_Choice = rec->n_sr == 4 ? 1 : 0;
  Tstub_Row_Count_Field = std::clamp(rec->n_b, 1, Tstub_Max_Rows);
}

void Tstub_Tension_Panel_To_Record(Tstub_Tension_Rec* rec) {
  if (rec == nullptr) return;
  Panel_Rows_To_Record(rec);
  Fastener_Panel_To_Record(&rec->bolts);
}

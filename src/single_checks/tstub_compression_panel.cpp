#include "single_checks/tstub_compression_panel.h"

#include <algorithm>
#include <cmath>

#include "sheetkit/wrapped_view_text.h"
#include "foundation/code_page.h"
#include "list/point_transforms.h"
#include "pages/element_panels.h"
#include "platform/window_drawing.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "single_checks/single_panel_common.h"
#include "single_checks/tstub_panel_items.h"
#include "sketches/screen_primitives.h"

namespace {

// The variant: a base plate below a column plate when no spread is given on the right.
bool Is_Base_Plate(const Tstub_Compression_Rec* rec) { return !(rec->c_2 >= 0.1); }

}  // namespace

void* Clamp_Joint_Coefficient(void* value) {
  auto* d = static_cast<double*>(value);
  if (d != nullptr && !(*d >= 0.01)) *d = 2.0 / 3.0;
  return value;
}

int Add_Tstub_Compression_Panel(Tstub_Compression_Rec* rec, int area, int x, int* y, int line_step, int small_step,
                                int right_x, int editable) {
  if (y == nullptr) return 0;
  if (rec == nullptr) return *y;
  Tstub_Panel_Items p{area, x, editable, 220, 280, 345};
  const bool base = Is_Base_Plate(rec);
  const int y0 = *y;
  p.Group();
  Add_View_Draw_Area(area, x + 10, y0, x + 462, y0 + 160, rec, Draw_Tstub_Compression_Sketch);
  const int y_sketch = y0 + Panel_Sketch_Height + line_step;

  // Right column: the plate.
  p.Bold(492, y0, base ? "Fußplatte"_cp : "T-Stummelflansch");
  int yr = y0 + line_step;
  Add_Plate_Panel(&rec->plate, area, x + 492, &yr, line_step, small_step, 0, editable, UI_Black,
                  0x40 | 0x20 | (base ? 0x10 : 0) | (rec->doc_selection ? 0 : 0x01), base ? "p" : "f");

  int yy = std::max({yr + 5, y_sketch, y0});
  p.Rule(472, y0 - line_step, 472, yy - line_step, UI_Grey130);
  p.Rule(0, yy, right_x - 10 - x, yy, UI_Grey130);
  yy += line_step;
  const int S = yy;

  // Left column: the check parameters.
  p.Bold(0, yy, "Nachweisparameter");
  yy += line_step;
  p.Row(yy, "Anschlussbeiwert", "╗"_cp, "j", 228, &rec->beta_j, "%6.4f", Clamp_Joint_Coefficient, "");
  yy += line_step;
  // The ratio's six character cells stand 3 px left of the symbol column, so that its second
  // subscript still fits before the field.
  static const char* const Ratio = "A   /A";
  p.Text(0, yy, "Lastausbreitungsfaktor");
  p.Text(217, yy, Ratio);
  p.Subscript(217, Ratio, 230, yy, "c1");
  p.Subscript(217, Ratio, 258, yy, "c0");
  p.Field(280, yy, &rec->A_c1_A_c0, "%6.2f", Clamp_At_Least_One);
  yy += line_step;
  p.Row(yy, "Beton-/Mörteldruckfestigkeit"_cp, "f", "ck", 226, &rec->f_ck, "%6.1f", Clamp_Non_Negative, "N/mm²"_cp);
  yy += line_step;
  p.Row(yy, "zusätzliches Ausbreitungsmaß"_cp, "c", "1", 228, &rec->c_1, "%6.1f", Clamp_Non_Negative, "mm");
  yy += line_step;
  p.Row(yy, "", "c", "2", 228, &rec->c_2, "%6.1f", Clamp_Non_Negative, "mm");
  p.Small(220, yy + Tstub_Panel_Items::Note_Below_Row, "= 0: wird berechnet");
  yy += 14;
  yy += line_step;
  p.Row(yy, "Dicke des Stützenblechs"_cp, "t", "s", 226, &rec->t_s, "%6.1f", Clamp_Non_Negative, "mm");
  yy += 14;
  p.Small(0, yy, "= Stegdicke des T-Stummels");
  yy += line_step;
  if (base) {
    p.Row(yy, "Breite des Stützenblechs"_cp, "b", "s", 226, &rec->b_s, "%6.1f", Clamp_Non_Negative, "mm");
    yy += line_step;
  }
  const int y_left = yy;

  // Right column: the load with the utilisation, then the notes after a run.
  yy = S;
  if (rec->load_given) {
    p.Group();
    p.Bold(492, yy, "Belastung");
    yy += line_step;
    p.Force_Row(yy, "Bemessungswert der Druckkraft", "C,Ed", 692, &rec->F_C_Ed);
    yy += line_step;
    if (editable) {
      yy += 12;
      p.Utilisation(yy, yy - line_step + 5, 692, rec->U_max);
      yy += line_step;
    }
    yy += 5;
    p.Rule(492, yy, right_x - 10 - x, yy, UI_Grey130);
    yy += line_step;
  }
  p.Group();
  if (rec->U_max > 0.01) {
    // Each note wraps at the column's right edge (one cell short of it: the wrapper does not
    // measure a line's last character); the list under the first one stands 2 px apart.
    static const char* const Notes[3] = {
        "Das Modell des äquivalenten T-Stummels mit Druckbeanspruchung dient zur Bemessung"_cp,
        "- einer Fußplatte mit Biegung aufgrund der Lagerpressung"_cp,
        "- von Beton und/oder Mörtelfüllung unter der Lagerpressung"_cp};
    int ny = yy;
    for (int i = 0; i < 3; ++i) {
      Add_Wrapped_View_Text(area, x + 492, right_x - 16 - (x + 492), &ny, Notes[i], UI_Font_Note, UI_Blue, 12);
      if (i == 0) ny += 2;
    }
    yy = ny - 12 + line_step;
  }

  yy = std::max(y_left, yy);
  p.Rule(472, S, 472, yy - line_step, UI_Grey130);
  p.Group();
  *y = yy;
  return yy;
}

void Draw_Tstub_Compression_Sketch(int x0, int y0, int x1, int y1, void* data) {
  Panel_Sketch_Height = 0;
  const auto* shown = static_cast<const Tstub_Compression_Rec*>(data);
  if (shown == nullptr) return;
  Tstub_Compression_Rec r = *shown;
  Tstub_Compression_Panel_To_Record(&r);
  Check_Tstub_Compression(&r, nullptr, 0, 0);
  if (Check_Tstub_Compression(&r, nullptr, 0, 0)) {
    Draw_Panel_Sketch_Error_Note(x0, y0);
    return;
  }
  const bool base = Is_Base_Plate(&r);
  const double t = r.plate.t;
  const double L = base ? r.plate.l : r.c_1 + r.c_2 + r.t_s;
  const double c_2 = base ? r.plate.l - (r.c_1 + r.t_s) : r.c_2;
  const double H = t + 1.2 * t;
  const double s = Fit_Panel_Sketch(x0, y0, &x1, &y1, L, H, 10, 10, 10, 10, 20);
  if (!(s > 0)) return;

  const int T = Round_To_Pixel(t * s), C1 = Round_To_Pixel(r.c_1 * s), Lp = Round_To_Pixel(L * s);
  const int C2 = Round_To_Pixel(c_2 * s), S = Round_To_Pixel(1.2 * t * s), A = Round_To_Pixel(0.25 * t * s);
  const int x_l = x0 + 10, x_c = x_l + Lp / 2, x_r = x_c + Lp / 2;
  const int y_t = y0 + 10, y_p = y_t + S, y_b = y_p + T;
  const auto whole = [](double v) { return static_cast<int>(std::trunc(v)); };
  const int plate_l = whole(x_c - 0.5 * Lp), plate_r = whole(x_c + 0.5 * Lp);
  const int x_sl = whole(x_c - 0.5 * Lp + C1), x_sr = whole(x_c + 0.5 * Lp - C2);

  pxFgc(GetKWQColor(-21));
  pxRect(x0, y0, x1, y1);

  // The concrete or grout bed below the plate.
  const int bed_x[4] = {x0, x0, x1, x1}, bed_y[4] = {y1, y_b, y_b, y1};
  pxFgc(UI_Grey224);
  pxFill(4, bed_x, bed_y);
  pxFgc(UI_Black);
  pxTkLn(x1, y_b, x0, y_b, 1);

  Draw_Screen_Fillet_Weld(x_sl, y_p, A, 1, UI_Grey224);
  Draw_Screen_Fillet_Weld(x_sr, y_p, A, 0, UI_Grey224);

  // The column plate (stub) with its two faces, and the plate outlined all round.
  const int stub_x[4] = {x_sl, x_sr, x_sr, x_sl}, stub_y[4] = {y_t, y_t, y_p, y_p};
  pxFgc(UI_Pale_Lavender);
  pxFill(4, stub_x, stub_y);
  pxFgc(UI_Black);
  pxTkLn(x_sl, y_t, x_sl, y_p, 1);
  pxTkLn(x_sr, y_t, x_sr, y_p, 1);
  const int plate_x[4] = {plate_l, plate_r, plate_r, plate_l}, plate_y[4] = {y_p, y_p, y_b, y_b};
  Draw_Sketch_Polygon(4, plate_x, plate_y, UI_Lavender, 1);

  pxFgc(UI_Black);
  pxSLn(3);
  pxTkLn(x_l, y_p - 5, x_l, y0 + 20, 1);
  pxTkLn(x_r, y_p - 5, x_r, y0 + 20, 1);
  pxSLn(0);
  if (base) {
    Draw_Screen_Dimension(x0 + 20, y_p, x0 + 20, y_b, "tp", 1);
    Draw_Screen_Dimension(x_l, y0 + 25, x_l + C1, y0 + 25, "c1", 0);
    Draw_Screen_Dimension(x_l + C1, y0 + 25, x_r - C2, y0 + 25, "ts", 0);
    Draw_Screen_Dimension(x_l, y0 + 13, x_r, y0 + 13, "lp", 0);
  } else {
    Draw_Screen_Dimension(x0 + 20, y_p, x0 + 20, y_b, "tf", 1);
    Draw_Screen_Dimension(x_l, y0 + 20, x_l + C1, y0 + 20, "c1", 0);
    Draw_Screen_Dimension(x_r - C2, y0 + 20, x_r, y0 + 20, "c2", 0);
    Draw_Screen_Dimension(x_l + C1, y0 + 20, x_r - C2, y0 + 20, "ts", 0);
  }
}

void Tstub_Compression_Record_To_Panel(Tstub_Compression_Rec* rec) {
  if (rec != nullptr) rec->F_C_Ed = Newton_To_Kilonewton(rec->F_C_Ed);
}

void Tstub_Compression_Panel_To_Record(Tstub_Compression_Rec* rec) {
  if (rec != nullptr) rec->F_C_Ed = Kilonewton_To_Newton(rec->F_C_Ed);
}

void Draw_Screen_Fillet_Weld(int x, int y, int size, int left, int colour) {
  const int saved = pxQFgc();
  const int xs[3] = {x, x, left ? x - size : x + size};
  const int ys[3] = {y, y - size, y};
  pxFgc(colour);
  pxFill(3, xs, ys);
  pxTkLn(xs[0], ys[0], xs[1], ys[1], 1);
  pxTkLn(xs[0], ys[0], xs[2], ys[2], 1);
  pxFgc(UI_Black);
  pxTkLn(xs[1], ys[1], xs[2], ys[2], 1);
  pxFgc(saved);
}

double Newton_To_Kilonewton(double newton) { return newton * 0.001; }

double Kilonewton_To_Newton(double kilonewton) {
  const double newton = kilonewton * 1000.0;
  if (!(std::fabs(newton) < 1e9)) return newton;
  return std::nearbyint(newton * 1e6) / 1e6;
}

// The plan of one splice-plate set: the outer plate from the front with the bolts of both beam
// halves and the beam ends, a flange set's two inner plates beside it, and the chains of the
// bolt positions (e1, p1, e2, p2, the middle pitches and the distances to the beam end).
#include <algorithm>
#include <cmath>

#include "drawing/joint_detail_pictures.h"
#include "drawing/joint_drawing_details.h"
#include "drawing/joint_drawing_steps.h"
#include "foundation/code_page.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "sketches/picture_bolts.h"

namespace {

// Bolt counts of a pattern, kept to what a plate can hold.
int Count(int n) { return std::clamp(n, 0, 100); }

// The chain across the force direction from the plate edge y0: e2, the pitches, and for the web
// e22, for a flange the middle pitch and the second group.
void Across_Chain(double x, double y0, const Splice_Bolt_Pattern_Rec& p, double w2, bool web) {
  const int n_q = Count(p.n_r2);
  Detail_Chain c(1, x, y0);
  c.Add(p.e2, -2).Repeat(n_q - 1, p.p2, 0);
  if (web)
    c.Add(p.e22, 2);
  else
    c.Add(w2, 0).Repeat(n_q - 1, p.p2, 0).Add(p.e2, 2);
}

void Bolt(const Fastener_Rec& f, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  Plot_Bolt_Front_View(x, y, f.d / 2.0, f.e / 2.0, f.d_p / 2.0, Drawing_Colours.bolt_rgb, Drawing_Colours.bolt_colour,
                       Plot_Colour_Black, 1);
}

// The bolts of one half: columns from x_end inward (direction +1 from the left end, −1 from the
// right), rows from the edge y0 in direction dy; mirrored about the plate's width b for a flange
// (the group on the web's other side).
void Half_Bolts(const Splice_Bolt_Pattern_Rec& p, double x_end, double direction, double y0, double dy, double b,
                bool mirror) {
  for (int k = 0; k < Count(p.n_r1); ++k) {
    const double x = x_end + direction * (p.e1 + k * p.p1);
    for (int j = 0; j < Count(p.n_r2); ++j) {
      const double off = p.e2 + j * p.p2;
      Bolt(p.fastener, x, y0 + dy * off);
      if (mirror) Bolt(p.fastener, x, y0 + b - off);
    }
  }
}

// A plate of the set with the beam ends over its width when the beams stand apart.
void Set_Plate(double x1, double x2, double y1, double y2, double E_x, double gap, int fill_colour, int fill_code) {
  Draw_Detail_Plate(x1, y1, x2, y2, fill_colour, fill_code);
  if (!(gap > 0.001)) return;
  Picture_Dash(2, "0.1 0.1");
  for (double x : {E_x / 2.0 - gap / 2.0, E_x / 2.0 + gap / 2.0}) Draw_Picture_Coloured_Line(x, y1, x, y2, Plot_Colour_Grey, 1);
  Picture_Dash(0, " ");
}

}  // namespace

void Print_Splice_Plate_View(int fill_colour, int fill_code, const Splice_Plate_Set_Rec* set, double u, double E_x,
                             double E_y, double gap, int selector, FILE* list, int options) {
  if (set == nullptr) return;
  const Splice_Bolt_Pattern_Rec &left = set->bolts_left, &right = set->bolts_right;
  const bool equal = Compare_Splice_Plate_Layouts(&left, &right) != 0;
  if (list == nullptr || !(u >= 0.001) || !std::isfinite(u) || !std::isfinite(E_x) || !std::isfinite(E_y)) return;
  if (!set->has_plates && !set->has_inner_plates) return;
  if (selector < 0 || selector > 2) selector = 0;
  const bool web = selector == 1;
  const bool inner = (options & Splice_View_Inner_Plates) && set->has_plates && set->has_inner_plates && !web;
  if (!std::isfinite(gap)) gap = 0.0;
  Init_Plot_Colour_Table();
  Fill_Joint_Drawing_Colours();
  const double f = 1.0 / u;
  Begin_Detail_Picture(list, -u, E_y + u + (inner ? 0.4 * u : 0.0), E_x + u, -u, f);

  static const char* const Names[3] = {"Obergurt", "Steg", "Untergurt"};
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  Set_Picture_Colour_By_Index(Plot_Colour_Blue);
  Print_Picture_Text(E_x / 2.0, -u, 0, 4, "%s", Names[selector]);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);

  const double l = set->outer_plate.l, b = set->outer_plate.b, xm = E_x / 2.0;
  const double x_l = xm - l / 2.0, x_r = xm + l / 2.0;
  Detail_Chain(0, -0.4 * u, x_r, -1.0).Add(l, 2);
  if (equal)
    Detail_Chain(1, x_l - 0.4 * u, 0.0).Add(b, 2);
  else
    Across_Chain(x_l - 0.4 * u, 0.0, left, set->w2, web);
  Detail_Chain along(0, b + 0.6 * u, x_l);
  along.Add(left.e1, 2).Repeat(Count(left.n_r1) - 1, left.p1, 0);
  if (gap > 0.1)
    along.Add(left.e11, -2);
  else
    along.Add(set->w1, 0).Repeat(Count(right.n_r1) - 1, right.p1, 0).Add(right.e1, -2);
  Across_Chain(x_r + 0.8 * u, 0.0, right, set->w2, web);

  if (set->has_plates) {
    Set_Plate(x_l, x_r, 0.0, b, E_x, gap, fill_colour, fill_code);
    Half_Bolts(left, x_l, 1.0, 0.0, 1.0, b, !web);
    Half_Bolts(right, x_r, -1.0, 0.0, 1.0, b, !web);
  }
  if (inner) {
    const double l_i = set->inner_plate.l, b_i = set->inner_plate.b;
    const double y1 = b + u, y2 = b + u + b;
    Set_Plate(xm - l_i / 2.0, xm + l_i / 2.0, y1, y1 + b_i, E_x, gap, fill_colour, fill_code);
    Half_Bolts(left, x_l, 1.0, y1, 1.0, 0.0, false);
    Half_Bolts(right, x_r, -1.0, y1, 1.0, 0.0, false);
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    Detail_Chain(1, xm + l_i / 2.0 + 0.8 * u, y1)
        .Add(right.e2, -2)
        .Repeat(Count(right.n_r2) - 1, right.p2, 0)
        .Add(right.e22, 2);
    Detail_Chain(1, xm - l_i / 2.0 - 0.4 * u, y1 + b_i).Add(b - 2.0 * b_i, 2);
    if (equal)
      Detail_Chain(1, xm - l_i / 2.0 - 0.4 * u, y1).Add(b_i, -2);
    else
      Detail_Chain(1, xm - l_i / 2.0 - 0.4 * u, y1)
          .Add(left.e2, -2)
          .Repeat(Count(left.n_r2) - 1, left.p2, 0)
          .Add(left.e22, 0);
    Set_Plate(xm - l_i / 2.0, xm + l_i / 2.0, y2 - b_i, y2, E_x, gap, fill_colour, fill_code);
    Half_Bolts(left, x_l, 1.0, y2, -1.0, 0.0, false);
    Half_Bolts(right, x_r, -1.0, y2, -1.0, 0.0, false);
  }
  End_Detail_Picture();
}

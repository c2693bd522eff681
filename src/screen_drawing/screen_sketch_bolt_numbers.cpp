// The numbers of the bolt rows beside the end plate, so that the user finds each row of the
// connection page in the sketch, and the tension plate's bolts with their chain along the plate.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "list/point_transforms.h"
#include "platform/window_drawing.h"
#include "screen_drawing/screen_sketch_annotation.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sheetkit/ui_palette.h"
#include "sketches/screen_primitives.h"

namespace {

using Sym = Sketch_Symbol;

// Rows and bolts past the ninth, and tension-plate bolts past the eighth, carry no number.
constexpr int Numbered_Rows = 9, Numbered_Tension_Bolts = 8;

int Len(const char* text) { return static_cast<int>(std::strlen(text)); }

// A number in green through the placement rules of the window library, the colour restored.
void Green_Number(int x, int y, const char* text, bool first, bool boxed) {
  const int saved = pxQFgc();
  pxFgc(UI_Green);
  if (boxed && !first) pxBTxt(x, y, x, y, text, Len(text), 10);
  else pxRTxt(x, y, text, Len(text), boxed ? 34 : 18);
  pxFgc(saved);
}

void Row_Numbers(const Sketch_Draw_Rec* c) {
  const Joint_Side_Rec& s = c->g->sides[c->side];
  const int d = c->d, n = std::min(c->n_rows_placed, Numbered_Rows);
  const double t_w = s.bolts.t_p, k = s.bolts.t_k;
  Sketch_Label_Text label;
  if (c->corner_3) {
    // Along the turned bolts, beyond washer and head.
    const double phi = Sketch_Mitre_Angle(c->g, c->side), c_f = std::cos(phi), s_f = std::sin(phi);
    for (int i = 0; i < n; ++i) {
      const int x = c->row_x[i] + d * (c->R(t_w * s_f) + c->R(k * s_f) + 20 * c->R(s_f));
      const int y = c->row_y[i] - c->R(t_w * c_f) + c->R(k * c_f) - 20 * c->R(c_f);
      Green_Number(x, y, Format_Sketch_Number(label, i + 1), i == 0, false);
    }
    return;
  }
  if (c->corner_2 || c->t_joint_2) {
    const double c_b = c->kappa, s_b = c->sigma;
    for (int i = 0; i < n; ++i) {
      const int x = c->row_x[i] + d * (c->R(t_w * s_b) + c->R(k * s_b) + 10 * c->R(s_b));
      const int y = c->row_y[i] + c->R(t_w * c_b) + c->R(k * c_b) + 10 * c->R(c_b);
      Green_Number(x, y, Format_Sketch_Number(label, i + 1), i == 0, true);
    }
    return;
  }
  // Twice the head height beyond the plate's outer face, on the beam's side.
  const int x = c->x_f + d * (Sketch_Half_Gap(c) + c->R(s.end_plate.t) + 2 * c->R(k));
  for (int i = 0; i < n; ++i)
    Draw_Screen_Label(x, c->row_y[i], Format_Sketch_Number(label, i + 1), d > 0 ? 0 : 1, UI_Green, 0);
}

// The tension plate's bolts numbered above their heads and dimensioned from the plate's end
// along a line under the beam's top flange, beyond the nuts.
void Tension_Plate_Chain(const Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  const int n = std::clamp(c->n_tension_placed, 0, Max_Bolt_Rows), d = c->d;
  if (n < 1) return;
  const Fastener_Rec& f = g->tension_plate_bolts.d > 0.1 ? g->tension_plate_bolts : s.bolts;
  const Sketch_Bolt_Pixels b = Sketch_Bolt_Sizes(c, f);
  const double c_a = std::cos(c->tension_alpha), s_a = std::sin(c->tension_alpha);
  // Washer and two nut heights in millimetres, scaled once with the plate and the flange.
  const double T = f.t_p + 2 * f.t_m;
  const double t_z = g->head_plate.t, t_fo = s.beam.profile.t_fo;
  const int o_x = d * (Round_To_Pixel(20 * s_a) + c->R(s_a * (t_z + t_fo + T)));
  const int o_y = Round_To_Pixel(20 * c_a) + c->R(c_a * (T + t_z + t_fo));
  const int u = d * Round_To_Pixel(10 * s_a), v = Round_To_Pixel(10 * c_a);
  Begin_Sketch_Chain();
  Sketch_Label_Text label;
  int px = c->tension_end_x + o_x, py = c->tension_end_y + o_y;
  for (int j = 1; j <= n; ++j) {
    const int bx = c->tension_x[j - 1], by = c->tension_y[j - 1];
    if (j <= Numbered_Tension_Bolts)
      Draw_Screen_Label(bx, by - b.ws2 - b.k - 5, Format_Sketch_Number(label, j), 0, UI_Brown, 0);
    const int qx = bx + o_x, qy = by + o_y;
    pxFgc(UI_Black);
    pxTkLn(px - u, py - v, px + u, py + v, 1);
    pxTkLn(qx - u, qy - v, qx + u, qy + v, 1);
    Draw_Screen_Dimension(px, py, qx, qy, j == 1 ? Sketch_Label(Sym::ez1) : Format_Sketch_Pitch(label, Sym::pz, j - 1), 0);
    px = qx, py = qy;
  }
}

}  // namespace

void Draw_Sketch_Bolt_Numbers(Sketch_Draw_Rec* c) {
  Row_Numbers(c);
  if ((c->corner_1 || c->t_joint_1) && c->g->tension_plate && c->g->tension_plate_rows >= 1) Tension_Plate_Chain(c);
}

// The dimension chains of the front view: across the end plate or the flange cleats, the
// tension plate's edge distances and, for the mitred corner whose elevation shows its plate
// turned, the plate's vertical chain.

#include <algorithm>
#include <cmath>

#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_annotation.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sketches/screen_primitives.h"

namespace {

using Sym = Sketch_Symbol;

// Divisors smaller than this leave out the element that divides by them.
constexpr double Smallest_Divisor = 1e-9;

const Joint_Side_Rec& Side(const Sketch_Draw_Rec* c) { return c->g->sides[c->side]; }
double Value(const Sketch_Draw_Rec* c, Sym id) { return Sketch_Symbol_Value(id, c->g, c->side); }

// A horizontal dimension whose extension lines run from y_a to y_b.
void Across(int y, int y_a, int y_b, int x_a, int x_b, const char* label) {
  Sketch_Upright(x_a, y_a, y_b);
  Sketch_Upright(x_b, y_a, y_b);
  Sketch_Horizontal_Dimension(y, x_a, x_b, label, false);
}

void End_Plate_Chain(const Sketch_Draw_Rec* c, int x_c) {
  const Joint_Side_Rec& s = Side(c);
  const int y1 = c->y1;
  const int x_l = x_c - c->R(Value(c, Sym::bp) / 2), x_r = x_c + c->R(Value(c, Sym::bp) / 2);
  const int e2 = c->R(Value(c, Sym::e2)), w2 = c->R(Value(c, Sym::w2));
  const bool four = s.bolts_per_row == 4;
  // The chain of the bolt lines stands at fixed distances above the picture's bottom.
  Across(y1 - 35, y1 - 45, y1 - 25, x_l, x_l + e2, Sketch_Label(Sym::e2));
  if (four) Across(y1 - 35, y1 - 45, y1 - 25, x_l + e2, x_l + e2 + w2, Sketch_Label(Sym::w2));
  Across(y1 - 35, y1 - 45, y1 - 25, x_r, x_r - e2, Sketch_Label(Sym::e2));
  if (four) Across(y1 - 35, y1 - 45, y1 - 25, x_r - e2, x_r - e2 - w2, Sketch_Label(Sym::w2));
  Across(y1 - 15, y1 - 25, y1 - 5, x_l, x_l + c->R(Value(c, Sym::bp)), Sketch_Label(Sym::bp));
}

// The mitred corner's plate seen cut along the joint line: its depths measured along the cut.
void Mitre_Plate_Chain(const Sketch_Draw_Rec* c, int x_c, int y_v) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  const double psi = Sketch_Mitre_Angle(g, c->side) + c->theta;
  const double sin_psi = std::sin(psi), tan_psi = std::tan(psi);
  const double b_max = std::max({g->column.b_fo, s.end_plate.b, face->b_fo, face->b_fu});
  const int x_w = x_c - c->R(b_max / 2);
  // A cut along the beam (no angle) has no depth: the chain would divide by zero.
  if (!(std::fabs(tan_psi) >= Smallest_Divisor)) return;
  const double cut = s.end_plate.t / tan_psi;
  const double h_po = Value(c, Sym::hpo) + cut, h_pu = Value(c, Sym::hpu) - cut;
  const int top = y_v - c->R(h_po);
  Sketch_Vertical_Dimension(x_w - 30, top, y_v, Sketch_Label(Sym::hpo));
  if (std::fabs(sin_psi) >= Smallest_Divisor) {
    // The beam's own depth along the cut (the view's section may already be the cut one).
    const int bottom = y_v + c->R(s.beam.profile.h / sin_psi);
    Sketch_Vertical_Dimension(x_w - 30, bottom, bottom + c->R(h_pu), Sketch_Label(Sym::hpu));
  }
  int y = top;
  Sketch_Vertical_Dimension(x_w - 60, y, y + c->R(Value(c, Sym::eo)), Sketch_Label(Sym::eo));
  y += c->R(s.e_o);
  Sketch_Label_Text label;
  for (int i = 1; i < std::clamp(s.n_bolt_rows, 1, Max_Bolt_Rows); ++i) {
    const int next = y + c->R(s.pitch[i - 1]);
    Sketch_Vertical_Dimension(x_w - 60, y, next, Format_Sketch_Pitch(label, Sym::pitch, i));
    y = next;
  }
}

void Cleat_Chain(const Sketch_Draw_Rec* c, int x_c, int y_v) {
  const Joint_Side_Rec& s = Side(c);
  const int y_c = y_v + c->R(Sketch_Face_Profile(&s)->h) + c->R(s.flange_cleat.b_fo);
  const int b_a = c->R(Value(c, Sym::ba)), e2 = c->R(Value(c, Sym::e2));
  const int x_l = x_c - c->R(Value(c, Sym::ba) / 2), x_r = x_c + c->R(Value(c, Sym::ba) / 2) - e2;
  Across(y_c + 20, y_c + 10, y_c + 30, x_l, x_l + e2, Sketch_Label(Sym::e2));
  Across(y_c + 20, y_c + 10, y_c + 30, x_r, x_r + e2, Sketch_Label(Sym::e2));
  Across(y_c + 40, y_c + 30, y_c + 50, x_l, x_l + b_a, Sketch_Label(Sym::ba));
}

// The tension plate's two bolts seen end-on above the beam: their edge distances over the heads.
void Tension_Plate_Edges(const Sketch_Draw_Rec* c, int x_c, int y_v) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  if (!(std::fabs(c->kappa) >= Smallest_Divisor)) return;
  const Fastener_Rec& f = g->tension_plate_bolts.d > 0.1 ? g->tension_plate_bolts : s.bolts;
  const Sketch_Bolt_Pixels b = Sketch_Bolt_Sizes(c, f);
  const int half = c->R(g->b_z / 2), e = c->R(Value(c, Sym::ez2));
  const int x_R = x_c + half - e, x_L = x_c - half + e;
  const int y_h = y_v - c->R(g->head_plate.t / c->kappa) - b.ws2 - b.k;
  for (const int x : {x_c + half, x_R, x_L, x_c - half}) Sketch_Upright(x, y_h - 20, y_h);
  Sketch_Horizontal_Dimension(y_h - 10, x_c + half, x_R, Sketch_Label(Sym::ez2), false);
  Sketch_Horizontal_Dimension(y_h - 10, x_L, x_c - half, Sketch_Label(Sym::ez2), false);
}

}  // namespace

void Draw_Sketch_Front_View_Chains(const Sketch_Draw_Rec* c, int x_c, int y_v, int y_v_column) {
  const Joint_Side_Rec& s = Side(c);
  Begin_Sketch_Chain();
  if (s.connection_kind == Connection_End_Plate) {
    if (c->corner_1 && c->g->tension_plate) Tension_Plate_Edges(c, x_c, y_v_column);
    End_Plate_Chain(c, x_c);
    if (c->corner_3) Mitre_Plate_Chain(c, x_c, y_v);
  } else if (s.connection_kind == Connection_Flange_Cleats) {
    Cleat_Chain(c, x_c, y_v);
  }
}

void Draw_Sketch_Front_Chains(Sketch_Draw_Rec* c) { Draw_Sketch_Front_View_Chains(c, c->x_v, c->y_v, c->y_v_column); }

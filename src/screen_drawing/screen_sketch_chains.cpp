// The dimension chains of the elevation: each side labels its connection with the symbols of
// the connection page, so that the user sees which field sets which length.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "joint/joint_geometry.h"
#include "platform/window_drawing.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_annotation.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sketches/screen_primitives.h"

namespace {

using Sym = Sketch_Symbol;

const Joint_Side_Rec& Side(const Sketch_Draw_Rec* c) { return c->g->sides[c->side]; }
double Value(const Sketch_Draw_Rec* c, Sym id) { return Sketch_Symbol_Value(id, c->g, c->side); }
int Rows(int n) { return std::clamp(n, 1, Max_Bolt_Rows); }

// A haunch that carries its labels: real, with a length and an angle apart from the slope and
// from the horizontal (degrees as stored).
bool Labelled_Haunch(const Joint_Side_Rec& s) {
  return Sketch_Real_Haunch(&s) && s.beam.L_v > 0.1 && std::fabs(s.beam.theta_v - s.beam.theta_b) > 0.1 &&
         std::fabs(s.beam.theta_v) > 0.1;
}

// The x of the side's vertical chains: in the gap before the side's front view on a connection
// page, inside the drawing's end on the settings page; 70 px from it on either side, so that
// the left side's labels, written left of their lines, have the room the right side's have.
int Reference_X(const Sketch_Draw_Rec* c) {
  const bool views = Sketch_Page_Flag != 1;
  if (c->side == 0) return c->x0 + 10 + c->R(Sketch_Fit.W - (views ? Sketch_Fit.F0 : 0)) - 70;
  return c->x0 + 10 + c->R(views ? Sketch_Fit.F1 : 0) + 70;
}

// "eo", the pitches and, when asked, "eu" down a vertical chain from y; returns the last row's y.
// more_below: the chain goes on under the last row.
int Row_Chain(const Sketch_Draw_Rec* c, int x, int y, bool more_below = false) {
  const Joint_Side_Rec& s = Side(c);
  const int rows = Rows(s.n_bolt_rows);
  Sketch_Vertical_Dimension(x, y, y + c->R(Value(c, Sym::eo)), Sketch_Label(Sym::eo), c->d, rows > 1 || more_below);
  y += c->R(s.e_o);
  Sketch_Label_Text label;
  for (int i = 1; i < rows; ++i) {
    const int next = y + c->R(s.pitch[i - 1]);
    Sketch_Vertical_Dimension(x, y, next, Format_Sketch_Pitch(label, Sym::pitch, i), c->d, i + 1 < rows || more_below);
    y = next;
  }
  return y;
}

// The beam's slope: a mark under the top flange when it rises, at the top edge when it falls.
void Slope_Mark(const Sketch_Draw_Rec* c, int x_b) {
  const Joint_Side_Rec& s = Side(c);
  if (!s.beam.beam_inclined || !(std::fabs(s.beam.theta_b) > 0.1)) return;
  const bool rising = s.beam.theta_b > 0.1;
  const int y = c->y_t_beam + (rising ? c->R(Sketch_Face_Profile(&s)->t_fo) : 0);
  Sketch_Angle_Mark(c->d, x_b, y, Sketch_Label(Sym::alpha_b), !rising);
}

// Vertical end plate: projections, rows, thickness, haunch and separation layer; returns where
// the slope mark starts.
int Vertical_End_Plate(const Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  const int d = c->d, y_t = c->y_t_beam, gap = Sketch_Half_Gap(c);
  const double h = Sketch_Face_Profile(&s)->h, m = s.bolts.t_m;
  int x = Reference_X(c);
  if (c->app == 181)
    x = d > 0 ? c->x_f - c->R(g->column.t_fu) - 2 * c->R(m) - 50 : c->x_f + c->R(g->column.t_fo) + 2 * c->R(m) + 40;
  const int top = y_t - c->R(Value(c, Sym::hpo)), bottom = y_t + c->R(h) + c->R(Value(c, Sym::hpu));
  // The rows' column follows: its ticks reach toward this column's labels, which keep clear.
  {
    const int x2 = x + 30 * d;
    int y = top + c->R(s.e_o);
    Add_Sketch_Label_Line(x2 - 10, top, x2 + 10, top);
    Add_Sketch_Label_Line(x2 - 10, y, x2 + 10, y);
    for (int i = 1; i < Rows(s.n_bolt_rows); ++i) {
      y += c->R(s.pitch[i - 1]);
      Add_Sketch_Label_Line(x2 - 10, y, x2 + 10, y);
    }
    Add_Sketch_Label_Line(x2 - 10, bottom, x2 + 10, bottom);
  }
  // A bolted tension plate covers the plate's top.
  if (!g->tension_plate) Sketch_Vertical_Dimension(x, top, y_t, Sketch_Label(Sym::hpo), d);
  Sketch_Vertical_Dimension(x, y_t + c->R(h), bottom, Sketch_Label(Sym::hpu), d);
  const int last = Row_Chain(c, x + 30 * d, top, true);
  Sketch_Vertical_Dimension(x + 30 * d, last, bottom, Sketch_Label(Sym::eu), d);
  // Under the plate: its thickness, then the haunch along the beam.
  const int y_u = bottom;
  const int x_a = c->x_f + d * gap, x_b = x_a + d * c->R(Value(c, Sym::tp));
  Sketch_Upright(x_a, y_u + 10, y_u + 30);
  Sketch_Upright(x_b, y_u + 10, y_u + 30);
  Sketch_Horizontal_Dimension(y_u + 20, x_a, x_b, "", false);
  Sketch_Free_Text(d > 0 ? x_a - 20 : x_a + 10, y_u + 18, Sketch_Label(Sym::tp));
  const bool haunch = Labelled_Haunch(s);
  if (haunch || c->app == 181) {
    const int x_e = x_b + d * c->R(s.beam.L_v);
    Sketch_Upright(x_b, y_u + 10, y_u + 30);
    Sketch_Upright(x_e, y_u + 10, y_u + 30);
    Sketch_Horizontal_Dimension(y_u + 20, x_b, x_e, Sketch_Label(haunch ? Sym::Lv : Sym::Lk), false);
    if (haunch) Sketch_Angle_Mark(d, x_b, y_t + c->R(h), Sketch_Label(Sym::alpha_v));
  }
  const Plate_Rec& layer = s.separation_layer;
  if (Sketch_Separation_Layer(c, s) && layer.t > 0.1) {
    // The layer's length beside it, away from the beam: beyond the bolts' heads on the far
    // side of the layer and of the other plate, its label outside the chain.
    const int x_L = c->x_f + gap, x_R = x_L - d * c->R(Value(c, Sym::te));
    const int x_l = x_R - d * (c->R(s.end_plate.t) + c->R(s.bolts.t_p) + c->R(s.bolts.t_k) + 20);
    const int y_l = y_t - c->R(s.h_po) + c->R(s.e_e);
    Sketch_Vertical_Dimension(x_l, y_l, y_l + c->R(Value(c, Sym::le)), Sketch_Label(Sym::le), -d);
    // The layer's thickness between the plates, from the plate's face, a line under t_p's.
    Sketch_Upright(x_L, y_u + 30, y_u + 50);
    Sketch_Upright(x_R, y_u + 30, y_u + 50);
    Sketch_Horizontal_Dimension(y_u + 40, x_L, x_R, "", false);
    Sketch_Free_Text(d > 0 ? x_R - 20 : x_R + 10, y_u + 38, Sketch_Label(Sym::te));
    return c->x_f + gap;
  }
  return x_b;
}

// A point of a chain along the inclined plate; a vertical tick across it.
struct Chain_Point {
  int x, y;
};
void Upright_Tick(Chain_Point p) { Sketch_Upright(p.x, p.y - 10, p.y + 10); }
void Chain_Step(Chain_Point a, Chain_Point b, const char* label, int mode) {
  Draw_Screen_Dimension(a.x, a.y, b.x, b.y, label, mode);
}

// Horizontal end plate of a beam over the column: the chain runs along the beam near the
// picture's bottom; returns where the slope mark starts.
int Horizontal_End_Plate(const Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  const int d = c->d, y1 = c->y1, gap = Sketch_Half_Gap(c);
  const double cb = c->kappa, sb = c->sigma, h_c = g->column.h;
  const double h_po = Value(c, Sym::hpo), h_pu = Value(c, Sym::hpu);
  const int mode = s.beam.beam_inclined ? 2 : 0;
  const Chain_Point p0{c->x_f - d * c->R(h_c * cb) - d * c->R(cb * h_po), y1 - 15};
  const Chain_Point p1{p0.x + d * c->R(cb * h_po), y1 - 15 - c->R(h_po * sb)};
  Sketch_Upright(p0.x, y1 - 25, y1 - 5);
  Upright_Tick(p1);
  Chain_Step(p0, p1, Sketch_Label(Sym::hpo), mode);
  Chain_Point p2{p0.x + d * (c->R(h_c * cb) + c->R(cb * h_po)),
                 y1 - 15 - (c->R(h_c * sb) + c->R(h_po * sb))};
  if (Sketch_Real_Haunch(&s)) p2.x += d * c->R(s.beam.L_v), p2.y -= c->R(s.beam.L_v * c->tau);
  const Chain_Point p3{p2.x + d * c->R(h_pu * cb), p2.y - c->R(h_pu * sb)};
  Upright_Tick(p2);
  Upright_Tick(p3);
  Chain_Step(p2, p3, Sketch_Label(Sym::hpu), mode);
  Chain_Point q{p0.x, y1 - 35};
  Sketch_Upright(q.x, y1 - 45, y1 - 25);
  Chain_Point next{q.x + d * c->R(cb * s.e_o), y1 - 35 - c->R(s.e_o * sb)};
  Upright_Tick(next);
  Chain_Step(q, next, Sketch_Label(Sym::eo), mode);
  Sketch_Label_Text label;
  for (int i = 1; i < Rows(s.n_bolt_rows); ++i) {
    q = next;
    next = {q.x + d * c->R(cb * s.pitch[i - 1]), q.y - c->R(sb * s.pitch[i - 1])};
    Upright_Tick(q);
    Upright_Tick(next);
    Chain_Step(q, next, Format_Sketch_Pitch(label, Sym::pitch, i), mode);
  }
  if (!c->corner_2 || !Labelled_Haunch(s)) return c->x_f + d * gap;
  // The frame corner's haunch under the plate: its length, angle and height at the face.
  const double theta_b = s.beam.theta_b, theta_v = s.beam.theta_v;
  const double h_v = Calc_Haunch_Height(s.beam.L_v, theta_b, theta_v);
  const int y_h = c->y_t_beam + c->R(Sketch_Face_Profile(&s)->h) + c->R(Sketch_Divide(s.end_plate.t, cb)) + c->R(h_v);
  const int x_a = c->x_f + d * gap, x_e = x_a + d * c->R(s.beam.L_v);
  Sketch_Upright(x_a, y_h + 10, y_h + 30);
  Sketch_Upright(x_e, y_h + 10, y_h + 30);
  Sketch_Horizontal_Dimension(y_h + 20, x_a, x_e, Sketch_Label(Sym::Lv), false);
  Sketch_Angle_Mark(d, x_a, y_h, Sketch_Label(Sym::alpha_v));
  const int x_h = c->x_f + d * c->R(s.beam.L_v) + 20 * d;
  Sketch_Tick(x_h, y_h);
  Sketch_Tick(x_h, y_h - c->R(h_v));
  Draw_Screen_Dimension(x_h, y_h, x_h, y_h - c->R(h_v), Sketch_Label(Sym::hv), 1);
  return x_h;
}

void Flange_Cleats(const Sketch_Draw_Rec* c) {
  const Joint_Side_Rec& s = Side(c);
  const Steel_Profile_Rec& a = s.flange_cleat;
  const int d = c->d, y_t = c->y_t_beam;
  const double h_a = a.h, t_a1 = a.t_w, b_a2 = a.b_fo, t_a2 = a.t_fo;
  int x = c->x_f + d * (c->R(t_a2) + 40 + c->R(s.bolts.t_k));
  const int leg_top = y_t - c->R(b_a2);
  if (s.e_1_prime > 0.1) {
    const int y_a = leg_top + c->R(s.e_o) - c->R(s.e_1_prime);
    Sketch_Vertical_Dimension(x, y_a, y_a + c->R(Value(c, Sym::e1_prime)), Sketch_Label(Sym::e1_prime));
    // The next chain stands 30 px to the right on either side, as the page's sketch always drew it.
    x += 30;
  }
  Sketch_Vertical_Dimension(x, leg_top, leg_top + c->R(Value(c, Sym::eo)), Sketch_Label(Sym::eo));
  const int y_g = y_t + c->R(Sketch_Face_Profile(&s)->h) + c->R(b_a2);
  const int x_g = c->x_f + d * c->R(Value(c, Sym::ga));
  Sketch_Upright(c->x_f, y_g + 10, y_g + 30);
  Sketch_Upright(x_g, y_g + 10, y_g + 30);
  Sketch_Horizontal_Dimension(y_g + 20, c->x_f, x_g, "", false);
  Sketch_Free_Text(c->x_f + d * (c->R(s.g_a) + 5), y_g + 18, Sketch_Label(Sym::ga));
  if (s.n_t >= 1) {
    int x_t = c->x_f + d * (c->R(h_a) - c->R(s.e_t));
    // Only the pitch next to the leg's free end.
    if (s.n_t >= 2) {
      x_t -= d * c->R(s.p_t);
      Sketch_Horizontal_Dimension(y_g, x_t, x_t + d * c->R(Value(c, Sym::pt)), Sketch_Label(Sym::pt));
      x_t += d * c->R(s.p_t);
    }
    Sketch_Horizontal_Dimension(y_g, x_t, x_t + d * c->R(Value(c, Sym::et)), Sketch_Label(Sym::et));
  }
  char name[11];
  const int x2 = c->x_f + d * c->R(t_a2), y2 = leg_top;
  pxTkLn(x2, y2, x2 + 10 * d, y2 - 15, 1);
  std::snprintf(name, sizeof name, "%s", Sketch_Label(Sym::leg_2));
  pxText(x2 + 10 * d, y2 - 17, name, 10);
  const int x1 = c->x_f + d * c->R(h_a), y1 = y_t - c->R(t_a1);
  pxTkLn(x1, y1, x1 + 10 * d, y1 - 15, 1);
  std::snprintf(name, sizeof name, "%s", Sketch_Label(Sym::leg_1));
  pxText(x1 - 40, y1 - 17, name, 10);
}

}  // namespace

void Draw_Sketch_Elevation_Chains(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  const int d = c->d, y_t = c->y_t_beam, gap = Sketch_Half_Gap(c);
  Begin_Sketch_Chain();
  // The beam's edges, the inner faces of its flanges and its system line run across the
  // vertical chains: their labels stand clear of them.
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  const int t_o = c->R(face->t_fo), t_u = c->R(face->t_fu), z = c->R(face->z_s);
  Add_Sketch_Label_Line(c->px[0], c->py[0], c->px[3], c->py[3]);
  Add_Sketch_Label_Line(c->px[0], c->py[0] + t_o, c->px[3], c->py[3] + t_o);
  Add_Sketch_Label_Line(c->px[0], c->py[0] + z, c->px[3], c->py[3] + z);
  Add_Sketch_Label_Line(c->px[1], c->py[1] - t_u, c->px[2], c->py[2] - t_u);
  Add_Sketch_Label_Line(c->px[1], c->py[1], c->px[2], c->py[2]);
  switch (s.connection_kind) {
    case Connection_End_Plate: {
      if (c->kind == Joint_Kind_Beam_To_Column && s.e_1_prime > 0.1) {
        // Behind the column flange, beyond the nuts, down to the first row.
        const double t_f = c->side == 0 ? g->column.t_fu : g->column.t_fo;
        const int x_e = c->x_f - d * (c->R(t_f) + 2 * c->R(s.bolts.t_m) + 30);
        const int y_a = y_t - c->R(s.e_1_prime) + c->R(s.e_o) - c->R(s.h_po);
        Sketch_Vertical_Dimension(x_e, y_a, y_a + c->R(Value(c, Sym::e1_prime)), Sketch_Label(Sym::e1_prime));
      }
      const double dv = Value(c, Sym::delta_v);
      if (c->has_column && c->side_field == 2 && Sketch_Side == 2 && c->side == 0 && std::fabs(dv) > 0.1) {
        const int x = c->x_f - c->R(0.4 * g->column.h);
        Sketch_Vertical_Dimension(x, y_t, y_t + c->R(dv), Sketch_Label(Sym::delta_v));
      }
      // The mitred corner's plate is dimensioned in its front view.
      int x_b = c->x_f + d * gap;
      if (c->corner_2 || c->t_joint_2) x_b = Horizontal_End_Plate(c);
      else if (!c->corner_3) x_b = Vertical_End_Plate(c);
      Slope_Mark(c, x_b);
      break;
    }
    case Connection_Flange_Cleats:
      Flange_Cleats(c);
      break;
    case Connection_Welded:
      if (Sketch_Real_Haunch(&s) && s.beam.L_v > 0.1 && std::fabs(s.beam.theta_v - s.beam.theta_b) > 0.1) {
        const int y_w = y_t + c->R(Sketch_Face_Profile(&s)->h), x_e = c->x_f + d * c->R(Value(c, Sym::Lv));
        Sketch_Upright(c->x_f, y_w + 20, y_w + 40);
        Sketch_Upright(x_e, y_w + 20, y_w + 40);
        Sketch_Horizontal_Dimension(y_w + 30, c->x_f, x_e, Sketch_Label(Sym::Lv), false);
        Sketch_Angle_Mark(d, c->x_f, y_w, Sketch_Label(Sym::alpha_v));
      }
      Slope_Mark(c, c->x_f + d * gap);
      break;
    default:  // splice plates: no chain in the elevation
      break;
  }
}

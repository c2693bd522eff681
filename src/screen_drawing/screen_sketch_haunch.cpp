#include <algorithm>
#include <cmath>

#include "joint/joint_geometry.h"
#include "platform/window_drawing.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sheetkit/ui_palette.h"
#include "sketches/screen_twins.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Root_2 = 1.414213562373095;

void Fill(int n, const int* xs, const int* ys, int colour) {
  pxFgc(colour);
  pxFill(n, xs, ys);
}

void Line(int x1, int y1, int x2, int y2, int colour) {
  pxFgc(colour);
  pxTkLn(x1, y1, x2, y2, 1);
}

// One haunch of the continuous beam over the column: a wedge under the beam from the column
// flange's face along the beam.
void Column_Haunch(const Sketch_Draw_Rec* c, const Sketch_Plate_Haunch_Rec& w) {
  const Beam_Member_Rec& b = c->g->sides[0].beam;
  const double th_v = b.theta_v * Pi / 180;
  const int dir = w.dir;
  Fill(3, w.x, w.y, c->pale_blue);
  if (b.t_f_v > 0.001) {
    const int bx[4] = {w.x[1], w.x[2], w.x[2] - dir * c->R(Sketch_Divide(b.t_f_v, std::sin(th_v))), w.x[1]};
    const int by[4] = {w.y[1], w.y[2], w.y[2], w.y[1] - c->R(Sketch_Divide(b.t_f_v, std::cos(th_v)))};
    Fill(4, bx, by, c->light_blue);
    Line(bx[2], by[2], bx[3], by[3], UI_Black);
  }
  Line(w.x[1], w.y[1], w.x[2], w.y[2], UI_Black);
  Line(w.x[0], w.y[0], w.x[1], w.y[1], UI_Black);
}

// Where the side's haunch starts at the face: the beam's bottom there, or the lower face of the
// horizontal end plate under it, or the top of the haunch over the beam.
void Haunch_Root(const Sketch_Draw_Rec* c, int* x, int* y) {
  const Joint_Side_Rec& s = c->g->sides[c->side];
  const Beam_Member_Rec& b = s.beam;
  const int d = c->d, kind = s.connection_kind;
  const double t_sep = Sketch_Separation_Layer(c, s) ? s.separation_layer.t : 0.0;
  *x = c->x_f + d * c->R(t_sep / 2);
  if (kind == Connection_End_Plate && !c->corner_2) *x += d * c->R(s.end_plate.t);
  if (kind == Connection_Flange_Cleats) *x += d * c->R(s.g_a);
  *y = c->y_t + c->R(Calc_Beam_Vertical_Depth(&b));
  if (c->corner_2 && kind == Connection_End_Plate) *y += c->R(Sketch_Divide(s.end_plate.t, c->kappa));
  else if (b.haunch_both_sides) *y += c->R(Calc_Haunch_Height(b.L_v, b.theta_b, b.theta_v));
}

}  // namespace

int Sketch_Plate_Haunches(const Sketch_Draw_Rec* c, Sketch_Plate_Haunch_Rec haunches[2]) {
  const Joint_Side_Rec& s = c->g->sides[c->side];
  const Beam_Member_Rec& b = s.beam;
  const double h_v = Calc_Haunch_Height(b.L_v, b.theta_b, b.theta_v);
  if (c->t_joint_2) {
    // Both haunches belong to the one beam running over the column, drawn from the right face.
    if (c->side != 0 || !b.beam_haunched || std::fabs(std::cos(b.theta_v * Pi / 180)) < 1e-9) return 0;
    const int y = c->y_t + c->R(Sketch_Face_Profile(&s)->h);
    const bool plate = s.connection_kind == Connection_End_Plate;
    const int roots[2][2] = {{c->x_f, y + (plate && s.h_pu > 0.1 ? c->R(s.end_plate.t) : 0)},
                             {c->x_f - c->R(c->g->column.h), y + (plate && s.h_po > 0.1 ? c->R(s.end_plate.t) : 0)}};
    for (int i = 0; i < 2; ++i) {
      Sketch_Plate_Haunch_Rec& w = haunches[i];
      w.dir = i == 0 ? 1 : -1;
      w.x[0] = w.x[1] = roots[i][0], w.y[0] = w.y[2] = roots[i][1];
      w.y[1] = w.y[0] + c->R(h_v), w.x[2] = w.x[0] + w.dir * c->R(b.L_v);
    }
    return 2;
  }
  if (!c->corner_2 || s.connection_kind != Connection_End_Plate || !Sketch_Real_Haunch(&s)) return 0;
  Sketch_Plate_Haunch_Rec& w = haunches[0];
  w.dir = c->d;
  Haunch_Root(c, &w.x[0], &w.y[0]);
  w.x[1] = w.x[0], w.y[1] = w.y[0] + c->R(h_v);
  w.x[2] = w.x[0] + w.dir * c->R(b.L_v), w.y[2] = w.y[0] - c->R(b.L_v * c->tau);
  return 1;
}

void Draw_Sketch_Haunch(Sketch_Draw_Rec* c) {
  const Joint_Side_Rec& s = c->g->sides[c->side];
  const Beam_Member_Rec& b = s.beam;
  const double h_v = Calc_Haunch_Height(b.L_v, b.theta_b, b.theta_v);
  if (c->t_joint_2) {
    Sketch_Plate_Haunch_Rec w[2];
    const int n = Sketch_Plate_Haunches(c, w);
    for (int i = 0; i < n; ++i) Column_Haunch(c, w[i]);
    return;
  }
  if (!Sketch_Real_Haunch(&s)) return;
  const int d = c->d;
  const double delta = (b.theta_v - b.theta_b * (b.beam_inclined ? 1 : 0)) * Pi / 180;
  const double th_v = b.theta_v * Pi / 180, k_v = std::cos(th_v);
  const double t_fv = b.t_f_v;
  int x0 = 0, y0 = 0;
  Haunch_Root(c, &x0, &y0);
  const int hx[3] = {x0, x0, x0 + d * c->R(b.L_v)};
  const int hy[3] = {y0, y0 + c->R(h_v), y0 - c->R(b.L_v * c->tau)};
  // The flange's end: cut along the beam's bottom line on a rolled beam, on the perpendicular
  // to the beam's axis on a welded one, where the gusset closes the corner.
  const bool rolled = b.profile.rolled != 0;
  const double along = rolled ? Sketch_Divide(t_fv, std::sin(delta)) : Sketch_Divide(t_fv, std::cos(delta));
  const int end_dx = rolled ? c->R(along * c->kappa) : c->R(along * c->sigma);
  const int end_dy = rolled ? c->R(along * c->sigma) : -c->R(along * c->kappa);
  const auto haunch = [&](const int* xs, const int* ys, int flange_sign) {
    Fill(3, xs, ys, c->pale_blue);
    if (t_fv > 0.001) {
      const int bx[4] = {xs[1], xs[2], xs[2] - d * end_dx, xs[1]};
      const int by[4] = {ys[1], ys[2], ys[2] + flange_sign * end_dy,
                         ys[1] - flange_sign * c->R(Sketch_Divide(t_fv, k_v))};
      Fill(4, bx, by, c->light_blue);
      Line(bx[2], by[2], bx[3], by[3], UI_Black);
    }
    Line(xs[1], ys[1], xs[2], ys[2], UI_Black);
    Line(xs[0], ys[0], xs[1], ys[1], UI_Black);
  };
  haunch(hx, hy, 1);
  if (!b.haunch_both_sides) return;
  // Over the beam, the same haunch mirrored about the horizontal through the face.
  const int g0 = c->y_t + c->R(h_v);
  const int gx[3] = {x0, x0, hx[2]}, gy[3] = {g0, g0 - c->R(h_v), g0 + c->R(b.L_v * c->tau)};
  haunch(gx, gy, -1);
}

void Draw_Sketch_Haunch_Gusset(const Sketch_Draw_Rec* c) {
  const Joint_Side_Rec& s = c->g->sides[c->side];
  const Beam_Member_Rec& b = s.beam;
  if (!Sketch_Real_Haunch(&s) || b.profile.rolled || (c->side == 0 && c->corner_2)) return;
  const double delta = (b.theta_v - (b.beam_inclined ? b.theta_b : 0.0)) * Pi / 180;
  const double sin_d = std::sin(delta);
  if (std::fabs(std::cos(delta)) < 1e-9 || std::fabs(sin_d) < 1e-9) return;
  const int d = c->d;
  const double along = b.t_f_v / sin_d;
  const int qx[3] = {c->px[1] + d * c->R(b.L_v), qx[0], qx[0] - d * c->R(along * c->kappa)};
  const int y = c->py[1] - c->R(b.L_v * c->tau);
  const int qy[3] = {y, y - c->R(Sketch_Divide(b.t_f_v, std::cos(b.theta_v * Pi / 180))), y + c->R(along * c->sigma)};
  Fill(3, qx, qy, c->light_blue);
  Line(qx[1], qy[1], qx[2], qy[2], UI_Black);
  if (c->app == 181) Line(qx[1], qy[1], qx[0], qy[0], UI_Black);
}

void Draw_Sketch_Ribs(Sketch_Draw_Rec* c) {
  const Joint_Side_Rec& s = c->g->sides[c->side];
  const double b = s.rib_plate.b >= 0.1 ? s.rib_plate.b : s.rib_plate.l, l = s.rib_plate.l;
  const double t_p = s.connection_kind == Connection_End_Plate ? s.end_plate.t : 0.0;
  // The cut-out, or 1.5·√2 times the flange weld's throat on the rib's side of the beam.
  const auto cut = [&](double a) { return s.c_R >= 0.1 ? s.c_R : 2.12132034356 * a; };
  // A rib from its corner (x, y) along the face (up: above the beam) and the flange (dir).
  const auto rib = [&](int x, int y, int dir, bool up, double w) {
    const int v = up ? -1 : 1;
    const int xs[4] = {x, x, x + dir * c->R(b), x + dir * c->R(w)};
    const int ys[4] = {y + v * c->R(w), y + v * c->R(l), y, y};
    Draw_Polygon_Screen(4, xs, ys, c->light_grey, 1, UI_Black);
  };
  const int d = c->d;
  const bool plate = s.connection_kind == Connection_End_Plate;
  if (c->t_joint_2) {
    if (c->side != 0) return;
    const int y = c->y_t + c->R(Sketch_Face_Profile(&s)->h);
    rib(c->x_f, y + (plate && s.h_pu > 0.1 ? c->R(t_p) : 0), 1, false, cut(s.welds[2].a));
    rib(c->x_f - c->R(c->g->column.h), y + (plate && s.h_po > 0.1 ? c->R(t_p) : 0), -1, false, cut(s.welds[2].a));
    return;
  }
  if (c->kind == Joint_Kind_Beam_To_Column)
    rib(c->px[0] - (plate && s.h_po < 0.1 ? d * c->R(t_p) : 0), c->py[0], d, true, cut(s.welds[0].a));
  rib(c->px[1] - (plate && s.h_pu < 0.1 ? d * c->R(t_p) : 0), c->py[1], d, false, cut(s.welds[2].a));
}

void Draw_Sketch_Head_Plate(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  int present = 0;
  double cut = 0, a_k = 0, a_w = 0;
  Plate_Rec plate{};
  Get_Frame_Corner_Head_Plate(g, c->side, 0, &present, &cut, &a_k, &a_w, &plate);
  const double t_k = present > 0 ? plate.t : 0.0;
  if (!(t_k > 0.1)) return;
  bool welds = true;
  if (s.connection_kind == Connection_End_Plate && g->head_plate.t > 0.1) {
    // The block's own plate stands at the beam end instead.
    if (g->head_plate_present || g->tension_plate) return;
    welds = false;
  }
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  const int d = c->d;
  const double tau = c->tau, h_c = g->column.h;
  int kx[4], ky[4];
  kx[0] = c->x_f - d * (c->R(h_c) - c->R(t_k));
  ky[0] = c->y_t + c->R(face->t_fo) + c->R(h_c * tau) - c->R(t_k * tau);
  kx[1] = kx[0] - d * c->R(t_k), ky[1] = ky[0];
  kx[3] = kx[0], ky[3] = ky[0] + c->R(face->h - face->t_fo) + c->R(t_k * tau);
  kx[2] = kx[1], ky[2] = ky[3];
  Draw_Polygon_Screen(4, kx, ky, c->light_blue, 1, UI_Black);
  if (!welds || !(a_k > 0.1)) return;
  Draw_Sketch_Weld(c, kx[0], ky[0], a_k * Root_2, Pi / 2, Pi / 2);
  Draw_Sketch_Weld(c, kx[0], ky[0], Sketch_Weld_Leg(a_k, c->theta + Pi / 2), 3 * Pi / 2, c->theta + Pi / 2);
}

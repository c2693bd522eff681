#include <cmath>
#include <cstdlib>

#include "joint/joint_geometry.h"
#include "list/point_transforms.h"
#include "platform/window_drawing.h"
#include "profiles/profile_geometry.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sheetkit/ui_palette.h"
#include "sketches/screen_twins.h"

namespace {

constexpr double Root_2 = 1.4142135623730951;

// The weld border's width: √2 times a throat that lies between 0.001 mm and the plate's
// thickness less 0.001 mm, else none.
double Border(double a_w, double t) { return a_w >= 0.001 && a_w <= t - 0.001 ? a_w * Root_2 : 0.0; }

void Plate(const int* xs, const int* ys, int fill) {
  pxFgc(fill);
  pxFill(4, xs, ys);
  pxFgc(UI_Black);
  for (int i = 0; i < 4; ++i) pxTkLn(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 1);
}

void Border_Fill(const int* xs, const int* ys, int colour) {
  pxFgc(colour);
  pxFill(4, xs, ys);
}

}  // namespace

void Draw_Sketch_Column_Web_Panel_Plate(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  int present = 0;
  Plate_Rec p{};
  Get_Column_Web_Panel_Plate(g, c->side, 0, &present, &p, 0);
  if (present <= 0) return;
  const int d = c->d;
  const double A = Border(g->a_web_plate, p.t), h_c = g->column.h, t_fo = g->column.t_fo, t_fu = g->column.t_fu;
  const double t_face = c->side == 0 ? t_fu : t_fo;
  if (!c->corner_1 && !c->t_joint_1) {
    // Centred on the clear web and between the first two stiffener levels.
    const double y_1 = g->u_st_c - (c->side == 1 && c->side_field == 2 ? g->top_edge_offset : 0.0);
    const int x_c = c->x_f - d * (c->R(t_face) + c->R((h_c - t_fo - t_fu) / 2));
    const int y_c = c->y_t + c->R(y_1 / 2) + c->R((y_1 + g->d_st_c) / 2);
    if (A > 0.1)
      Draw_Rectangle_Screen(x_c + d * (c->R(p.b / 2) + c->R(A)), y_c + c->R(p.l / 2) + c->R(A),
                            x_c - d * (c->R(p.b / 2) + c->R(A)), y_c - c->R(p.l / 2) - c->R(A), c->grey, -1, UI_Black);
    Draw_Rectangle_Screen(x_c + d * c->R(p.b / 2), y_c + c->R(p.l / 2), x_c - d * c->R(p.b / 2), y_c - c->R(p.l / 2),
                          c->blue_grey, 1, UI_Black);
    return;
  }
  // Hanging from the sloped column top, its sides upright and its bottom level.
  const double phi = Sketch_Column_Top_Slope(c), tau = std::tan(phi), kappa = std::cos(phi);
  const double terms[5] = {t_face, h_c / 2, -t_fo / 2, -t_fu / 2, -p.b / 2};
  int E = 0, E_tau = 0;
  for (const double v : terms) E += c->R(v), E_tau += c->R(v * tau);
  double a_k = 0;
  bool welds = true;
  const double t_k = Sketch_Column_Head_Plate_Thickness(c, &a_k, &welds);
  int drop = 0;
  if (c->t_joint_1) {
    drop = c->R(Sketch_Divide(t_k, kappa));
  } else if (!g->tension_plate) {
    const double t_fo_face = Sketch_Face_Profile(&s)->t_fo;
    if (g->head_plate_present) {
      const double h_o = s.connection_kind == Connection_End_Plate ? s.h_po : 0.0;
      drop = c->R(Sketch_Divide(g->head_plate.t, kappa) - h_o);
    } else {
      drop = c->R(t_fo_face / 2) + c->R(Sketch_Divide(t_k, 2 * kappa));
      if (!(s.connection_kind == Connection_End_Plate && s.e_o <= s.h_po))
        drop += c->R((Sketch_Divide(t_k, kappa) - t_fo_face) / 2);
    }
  }
  int xs[4], ys[4];
  xs[0] = c->x_f - d * E, ys[0] = c->y_t + E_tau + drop;
  xs[1] = xs[0] - d * c->R(p.b), ys[1] = ys[0] + c->R(p.b * tau);
  xs[2] = xs[1], ys[2] = (ys[0] + ys[1]) / 2 + c->R(p.l);
  xs[3] = xs[0], ys[3] = ys[2];
  if (A > 0.1) {
    const int down = c->R(Sketch_Divide(A, kappa)), a = c->R(A), a_tau = c->R(A * tau);
    for (int& y : ys) y += down;
    const int bx[4] = {xs[0] + d * a, xs[1] - d * a, xs[2] - d * a, xs[3] + d * a};
    const int by[4] = {ys[0] - down - a_tau, ys[1] - down + a_tau, ys[2] + a, ys[3] + a};
    Border_Fill(bx, by, c->grey);
  }
  Plate(xs, ys, c->blue_grey);
}

void Draw_Sketch_Beam_Web_Panel_Plate(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  const Beam_Member_Rec& beam = s.beam;
  int present = 0;
  Plate_Rec p{};
  Get_Column_Web_Panel_Plate(g, c->side, 0, &present, &p, 1);
  if (present <= 0 || beam.n_beam_web_plates == 0) return;
  const int d = c->d;
  const double kappa = c->kappa, sigma = c->sigma, tau = c->tau, sc = c->s;
  const double A = Border(beam.a_beam_web_plate, p.t);
  double b = p.b;
  if (A > 0 && !beam.profile.rolled) b -= 2 * A;
  double f_o = 0, f_u = 0, f_t = 0;
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  Get_Profile_Fillet_Sizes(face, &f_o, &f_u, &f_t);
  const double m = beam.profile.d_w / 2 + f_u + beam.profile.t_fu;
  const double h_c = g->column.h, t_fo_c = g->column.t_fo, t_fu_c = g->column.t_fu;
  const double l = p.l;
  if (c->t_joint_2) {
    // Over the column, turned with the beam, between the two flanges' centre lines.
    const double D = (h_c + t_fu_c - (t_fo_c + t_fu_c) / 2) * sc / 2;
    const double depth = beam.beam_haunched ? beam.profile.h : face->h;
    const int zx = c->x_f - Round_To_Pixel(D) - c->R(m * sigma);
    const int zy = c->y_t + c->R(depth) + Round_To_Pixel(D * tau) - c->R(m * kappa);
    const int sb = c->R(sigma * b / 2), kb = c->R(kappa * b / 2), kl = c->R(kappa * l / 2), sl = c->R(sigma * l / 2);
    int xs[4] = {zx - sb + kl, zx + sb + kl, zx + sb - kl, zx - sb - kl};
    int ys[4] = {zy - kb - sl, zy + kb - sl, zy + kb + sl, zy - kb + sl};
    if (A > 0.1) {
      const int pp = c->R(A * kappa), q = c->R(A * sigma);
      const int bx[4] = {xs[0] + pp - q, xs[1] + q + pp, xs[2] + q - pp, xs[3] - pp - q};
      const int by[4] = {ys[0] - pp - q, ys[1] + pp - q, ys[2] + q + pp, ys[3] + q - pp};
      Border_Fill(bx, by, c->grey);
    }
    Plate(xs, ys, c->blue_grey);
    return;
  }
  // Frame corner: between the column flanges, its edges parallel to the beam.
  const bool stiffened = beam.beam_stiffeners != 0;
  const bool real_haunch = Sketch_Real_Haunch(&s);
  const bool plate = s.connection_kind == Connection_End_Plate;
  const double t_st = beam.beam_stiffener.t;
  const double t_1 = stiffened ? t_st : t_fu_c, t_2 = stiffened ? t_st : t_fo_c;
  const double t_k = Sketch_Head_Plate_Thickness(g, c->side);
  const double t_o = t_k > 0.1 ? t_k : t_2;
  double D_p = Calc_Clear_Stiffener_Distance(g, 0, 1, c->side);
  if (real_haunch) D_p *= kappa, b = Sketch_Divide(b, kappa);
  const double w = c->side == 0 ? t_o + t_fo_c : t_1 + t_fu_c;
  const double X = (h_c - w / 2 - (D_p - (t_o + t_1) / 2) / 2) * sc;
  int zx = c->x_f - d * Round_To_Pixel(X);
  int zy = c->y_t + Round_To_Pixel(X * tau) + c->R(face->h) - c->R(Sketch_Divide(m, kappa));
  if (plate && s.stiffener_orientation == 2) zx -= d * c->R(kappa * m * tau), zy += c->R(sigma * m * tau);
  const int a = c->R(A), a_k = c->R(Sketch_Divide(A, kappa));
  int qx[4], qy[4];
  qx[0] = zx + d * (c->R(l / 2) + a);
  qy[0] = zy - c->R(tau * l / 2) - c->R(A * tau) - c->R(b / 2) - a_k;
  qx[1] = qx[0] - d * (a + c->R(l) + a);
  if (!stiffened) {
    // Kept to the column and the connection plate.
    const double h_o = plate ? s.h_po : s.connection_kind == Connection_Welded ? g->h_zw_o : 0.0;
    const int x_lim = c->x_f - d * (c->R(h_c) + c->R(h_o) - c->R(t_k));
    if ((c->side == 0 && qx[1] < x_lim) || (c->side == 1 && qx[1] > x_lim)) {
      const int delta = std::abs(x_lim - qx[1]);
      qx[1] = x_lim;
      qx[0] += d * delta;
      qy[0] -= static_cast<int>(std::lround(delta * tau));
    }
  }
  qy[1] = qy[0] + d * Round_To_Pixel((qx[0] - qx[1]) * tau);
  const int across = a_k + c->R(b) + a_k;
  qx[2] = qx[1], qy[2] = qy[1] + across;
  qx[3] = qx[0], qy[3] = qy[0] + across;
  // Ends turned perpendicular to the beam where its cut or the haunch asks for it.
  const bool orientation_2 = plate && s.stiffener_orientation == 2;
  const bool both_turned = real_haunch ? !(plate && s.stiffener_orientation != 2) : orientation_2;
  const bool near_turned = real_haunch && plate && s.stiffener_orientation != 2;
  const double f = sc * (b / 2 + A) * sigma;
  const int fk = Round_To_Pixel(kappa * f), fs = Round_To_Pixel(sigma * f);
  if (both_turned || near_turned) {
    qx[0] -= d * fk, qy[0] += fs;
    qx[3] += d * fk, qy[3] -= fs;
  }
  if (both_turned) {
    qx[1] -= d * fk, qy[1] += fs;
    qx[2] += d * fk, qy[2] -= fs;
  }
  if (near_turned) {
    const double g_ = sc * (b / 2 + A + (stiffened ? t_st : 0.0)) * sigma;
    const int gk = Round_To_Pixel(kappa * g_), gs = Round_To_Pixel(sigma * g_);
    qx[0] -= d * gk, qy[0] += gs;
    qx[3] -= d * gk, qy[3] += gs;
  }
  int xs[4] = {qx[0], qx[1], qx[2], qx[3]}, ys[4] = {qy[0], qy[1], qy[2], qy[3]};
  if (A > 0.1) {
    Border_Fill(qx, qy, c->grey);
    const int at = c->R(A * tau);
    const auto straight = [&](int i, int sx, int sy) { xs[i] = qx[i] + d * sx * a, ys[i] = qy[i] + sy; };
    const int pp = c->R(A * kappa), q = c->R(A * sigma);
    if (both_turned || near_turned) {
      xs[0] = qx[0] - d * (pp - q), ys[0] = qy[0] + pp + q;
      xs[3] = qx[3] - d * (pp + q), ys[3] = qy[3] + q - pp;
    } else {
      straight(0, -1, a_k + at);
      straight(3, -1, -a_k + at);
    }
    if (both_turned) {
      xs[1] = qx[1] + d * (pp + q), ys[1] = qy[1] + pp - q;
      xs[2] = qx[2] + d * (pp - q), ys[2] = qy[2] - pp - q;
    } else {
      straight(1, 1, a_k - at);
      straight(2, 1, -a_k - at);
    }
  }
  Plate(xs, ys, c->blue_grey);
}

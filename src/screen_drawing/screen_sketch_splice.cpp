// The splice plates of a beam splice on screen: in the elevation the packings with each beam and,
// once, the web plate with its bolts end-on, the flange plates, the contact piece and the flange
// plates' bolts from the side; in the front view the section through the plates with the beam
// and the bolts of the plates' right end; below the picture the flange plates in plan.
#include <algorithm>
#include <cmath>

#include "joint/splice_plate_set.h"
#include "list/point_transforms.h"
#include "platform/window_drawing.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sheetkit/ui_palette.h"
#include "sketches/screen_primitives.h"
#include "sketches/screen_twins.h"

namespace {

// No pattern holds more bolts along or across than this; larger counts are typing in progress.
constexpr int Max_Pattern_Bolts = 100;

int Count(int n) { return std::clamp(n, 0, Max_Pattern_Bolts); }

// One set's values as the drawing reads them: zeros for an absent set and for absent inner
// plates.
struct Set_Values {
  double t = 0, b = 0, l = 0, t_i = 0, b_i = 0, p = 0, p_i = 0;
  const Splice_Plate_Set_Rec* set = nullptr;
};

Set_Values Values(const Splice_Plate_Set_Rec& set) {
  Set_Values v;
  v.set = &set;
  if (!set.has_plates) return v;
  v.t = set.outer_plate.t, v.b = set.outer_plate.b, v.l = set.outer_plate.l, v.p = set.filler_outer;
  if (set.has_inner_plates) v.t_i = set.inner_plate.t, v.b_i = set.inner_plate.b, v.p_i = set.filler_inner;
  return v;
}

void Plate(const Sketch_Draw_Rec* c, int x0, int y0, int x1, int y1) {
  Draw_Rectangle_Screen(x0, y0, x1, y1, c->blue_grey, 1, UI_Black);
}
void Packing(const Sketch_Draw_Rec* c, int x0, int y0, int x1, int y1) {
  Draw_Rectangle_Screen(x0, y0, x1, y1, c->light_grey, 1, c->grey);
}
void Side_Bolt(const Sketch_Draw_Rec* c, const Sketch_Bolt_Pixels& b, int x1, int y1, int x2, int y2, int direction) {
  Draw_Bolt_Side_View_Screen(x1, y1, x2, y2, b.r_b, b.r_e, b.k, b.m, b.ws2, b.ws1, b.r_w, direction, c->pale_green, 1,
                             UI_Black);
}

// The joint values of the splice: the gap, the second beam's top offset and the web plate's
// offset, and both beams' sections.
struct Splice_Values {
  Set_Values T, W, L;
  double g_s, delta, delta_w;
  const Steel_Profile_Rec *b0, *b1;
};

Splice_Values Splice(const Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  Splice_Values v;
  v.T = Values(g->splice_sets[Splice_Set_Top_Flange]);
  v.W = Values(g->splice_sets[Splice_Set_Web]);
  v.L = Values(g->splice_sets[Splice_Set_Bottom_Flange]);
  v.g_s = g->splice_gap;
  v.delta = Sketch_Splice_Top_Offset(g);
  v.b0 = &g->sides[0].beam.profile, v.b1 = &g->sides[1].beam.profile;
  v.delta_w = g->splice_web_position + v.b1->z_s - g->splice_offset;
  return v;
}

// The second beam's top below the top plate's top, px.
int Top_Below_Plate(const Sketch_Draw_Rec* c, const Splice_Values& v, double threshold) {
  return v.T.t > threshold ? c->R(v.T.t) + c->R(std::max(v.T.p, 0.0)) : c->R(v.delta);
}

}  // namespace

void Draw_Sketch_Splice_Packings(Sketch_Draw_Rec* c) {
  const Splice_Values v = Splice(c);
  const int d = c->d;
  // Each packing belongs to the beam of its sign and ends with its plate.
  const auto mine = [&](double p) { return d > 0 ? p > 0.001 : p < -0.001; };
  const auto end = [&](int x, double l) { return x + d * (c->R(l / 2) - c->R(v.g_s / 2)); };
  const int x0 = c->px[0], y0 = c->py[0], x1 = c->px[1], y1 = c->py[1];
  if (v.T.t > 0.001 && mine(v.T.p)) Packing(c, x0, y0 - c->R(std::fabs(v.T.p)), end(x0, v.T.l), y0);
  if (v.T.t_i > 0.001 && mine(v.T.p_i)) {
    const int y = y0 + c->R(v.b1->t_fo);
    Packing(c, x0, y, end(x0, v.T.l), y + c->R(std::fabs(v.T.p_i)));
  }
  if (v.L.t > 0.001 && mine(v.L.p)) Packing(c, x1, y1, end(x1, v.L.l), y1 + c->R(std::fabs(v.L.p)));
  if (v.L.t_i > 0.001 && mine(v.L.p_i)) {
    const int y = y1 - c->R(v.b1->t_fu);
    Packing(c, x1, y - c->R(std::fabs(v.L.p_i)), end(x1, v.L.l), y);
  }
}

void Draw_Sketch_Splice_Plates(Sketch_Draw_Rec* c) {
  if (c->side != 0) return;
  const Splice_Values v = Splice(c);
  const Set_Values &T = v.T, &W = v.W, &L = v.L;
  const int x_f = c->x_f, y_t = c->y_t;
  const double h_0 = v.b0->h, h_1 = v.b1->h;
  if (W.t > 0.001) {
    const int y_W = y_t + c->R(v.delta_w) + Top_Below_Plate(c, v, 0.001);
    const int top = y_W - c->R(W.b / 2);
    Plate(c, x_f - c->R(W.l / 2), top, x_f + c->R(W.l / 2), y_W + c->R(W.b / 2));
    // The right end's bolts first, then the left end's, each column from the plate's end inward.
    for (const int end : {1, -1}) {
      const Splice_Bolt_Pattern_Rec& p = end > 0 ? W.set->bolts_right : W.set->bolts_left;
      const Sketch_Bolt_Pixels b = Sketch_Bolt_Sizes(c, p.fastener);
      int x = x_f + end * (c->R(W.l / 2) - c->R(p.e1));
      for (int i = 0, n = Count(p.n_r1); i < n; ++i, x -= end * c->R(p.p1)) {
        int y = top + c->R(p.e2);
        for (int j = 0, m = Count(p.n_r2); j < m; ++j, y += c->R(p.p2))
          Draw_Bolt_Front_View_Screen(x, y, b.r_b, b.r_e, b.r_w, c->pale_green, UI_Black);
      }
    }
  }
  if (T.t > 0.001) {
    Plate(c, x_f - c->R(T.l / 2), y_t, x_f + c->R(T.l / 2), y_t + c->R(T.t));
    if (T.t_i > 0.001) {
      const int y = y_t + c->R(T.t) + c->R(std::max(T.p, 0.0)) + c->R(v.b1->t_fo) + c->R(std::max(T.p_i, 0.0));
      Plate(c, x_f - c->R(T.l / 2), y, x_f + c->R(T.l / 2), y + c->R(T.t_i));
    }
  }
  // The contact piece in the gap at a flange without a plate.
  if (c->g->contact_in_compression && v.g_s > 0.1) {
    const int x0 = x_f - c->R(v.g_s / 2), x1 = x_f + c->R(v.g_s / 2);
    if (L.t <= 0.001) {
      const double bottom_0 = h_0 + std::max(-T.p, 0.0), bottom_1 = h_1 + std::max(T.p, 0.0);
      const int y = y_t + c->R(T.t);
      Plate(c, x0, y + c->R(std::min(bottom_0 - v.b0->t_fu, bottom_1 - v.b1->t_fu)), x1,
            y + c->R(std::max(bottom_0, bottom_1)));
    }
    if (T.t <= 0.001) Plate(c, x0, y_t, x1, y_t + c->R(std::max(v.delta + v.b1->t_fo, v.b0->t_fo)));
  }
  // The bottom plates take the top plate as counting from 0.1 mm, where the other steps take
  // 0.001 mm: a top plate between the two leaves them at the beams' offset.
  const int y_L = y_t + c->R(h_1) + Top_Below_Plate(c, v, 0.1);
  if (L.t > 0.001) {
    const int y = y_L + c->R(std::max(L.p, 0.0));
    Plate(c, x_f - c->R(L.l / 2), y, x_f + c->R(L.l / 2), y + c->R(L.t));
    if (L.t_i > 0.001) {
      const int y_i = y_L - c->R(v.b1->t_fu) - c->R(std::max(L.p_i, 0.0));
      Plate(c, x_f - c->R(L.l / 2), y_i - c->R(L.t_i), x_f + c->R(L.l / 2), y_i);
    }
  }
  // The flange plates' bolts from the side: one per column, the bolts across lie behind it.
  const auto columns = [&](const Set_Values& s, int y_2a, int y_2b, int y_1a, int y_1b) {
    for (const int end : {1, -1}) {
      const Splice_Bolt_Pattern_Rec& p = end > 0 ? s.set->bolts_right : s.set->bolts_left;
      const Sketch_Bolt_Pixels b = Sketch_Bolt_Sizes(c, p.fastener);
      int x = x_f + end * (c->R(s.l / 2) - c->R(p.e1));
      for (int i = 0, n = Count(p.n_r1); i < n; ++i, x -= end * c->R(p.p1))
        Side_Bolt(c, b, x, end > 0 ? y_2a : y_1a, x, end > 0 ? y_2b : y_1b, 1);
    }
  };
  if (T.t > 0.001) {
    const int y_end_2 = y_t + c->R(T.t) + c->R(std::max(T.p, 0.0)) + c->R(v.b1->t_fo) + c->R(std::max(T.p_i, 0.0)) +
                        c->R(T.t_i);
    const int y_end_1 = y_t + c->R(T.t) - c->R(std::min(T.p, 0.0)) + c->R(v.b0->t_fo) - c->R(std::min(T.p_i, 0.0)) +
                        c->R(T.t_i);
    columns(T, y_t, y_end_2, y_t, y_end_1);
  }
  if (L.t > 0.001) {
    const int y_end = y_L + c->R(std::max(L.p, 0.0)) + c->R(L.t);
    const int y_2 = y_L - c->R(v.b1->t_fu) - c->R(std::max(L.p_i, 0.0)) - c->R(L.t_i);
    const int y_1 = y_L + c->R(std::max(L.p, 0.0)) + c->R(std::min(L.p, 0.0)) - c->R(v.b0->t_fu) +
                    c->R(std::min(L.p_i, 0.0)) - c->R(L.t_i);
    columns(L, y_2, y_end, y_1, y_end);
  }
}

void Draw_Sketch_Front_Splice_Plates(Sketch_Draw_Rec* c) {
  const Splice_Values v = Splice(c);
  const Set_Values &T = v.T, &W = v.W, &L = v.L;
  const int x_v = c->x_v, y_v = c->y_v;
  const int a = Top_Below_Plate(c, v, 0.001);
  const int y_L = y_v + c->R(T.t) + c->R(std::max(T.p, v.delta)) + c->R(v.b1->h);
  // Only the right beam's packings (positive) show in this view.
  if (T.t > 0.001) {
    const int y_1 = y_v + c->R(T.t), xl = x_v - c->R(T.b / 2), xr = x_v + c->R(T.b / 2);
    if (T.p > 0.001) Packing(c, xl, y_1, xr, y_1 + c->R(T.p));
    Plate(c, xl, y_1, xr, y_1 - c->R(T.t));
    if (T.t_i > 0.001) {
      int y_2 = y_v + c->R(T.t) + c->R(std::max(T.p, 0.0)) + c->R(v.b1->t_fo);
      if (T.p_i > 0.001) {
        Packing(c, xl, y_2, xl + c->R(T.b_i), y_2 + c->R(T.p_i));
        Packing(c, xr, y_2, xr - c->R(T.b_i), y_2 + c->R(T.p_i));
        y_2 += c->R(T.p_i);
      }
      Plate(c, xl, y_2, xl + c->R(T.b_i), y_2 + c->R(T.t_i));
      Plate(c, xr, y_2, xr - c->R(T.b_i), y_2 + c->R(T.t_i));
    }
  }
  if (L.t > 0.001) {
    const int xl = x_v - c->R(L.b / 2), xr = x_v + c->R(L.b / 2);
    int y_3 = y_L;
    if (L.p > 0.001) {
      Packing(c, xl, y_3, xr, y_3 + c->R(L.p));
      y_3 += c->R(L.p);
    }
    Plate(c, xl, y_3, xr, y_3 + c->R(L.t));
    if (L.t_i > 0.001) {
      int y_4 = y_L - c->R(v.b1->t_fu);
      if (L.p_i > 0.001) {
        Packing(c, xl, y_4 - c->R(L.p_i), xl + c->R(L.b_i), y_4);
        Packing(c, xr - c->R(L.b_i), y_4 - c->R(L.p_i), xr, y_4);
        y_4 -= c->R(L.p_i);
      }
      Plate(c, xl, y_4 - c->R(L.t_i), xl + c->R(L.b_i), y_4);
      Plate(c, xr - c->R(L.b_i), y_4 - c->R(L.t_i), xr, y_4);
    }
  }
  const int y_W = y_v + c->R(v.delta_w) + a;
  if (W.t > 0.001) {
    int x_l = x_v - c->R(v.b1->t_w / 2), x_r = x_v + c->R(v.b1->t_w / 2);
    const int y0 = y_W - c->R(W.b / 2), y1 = y_W + c->R(W.b / 2);
    if (W.p > 0.001) {
      Packing(c, x_l - c->R(W.p), y0, x_l, y1);
      Packing(c, x_r, y0, x_r + c->R(W.p), y1);
      x_l -= c->R(W.p), x_r += c->R(W.p);
    }
    Plate(c, x_l - c->R(W.t), y0, x_l, y1);
    Plate(c, x_r, y0, x_r + c->R(W.t), y1);
  }
  Draw_Sketch_Front_Beam_Section(c, x_v, y_v);
  // The bolts of the plates' right end, pairs from the edges inward.
  const auto pairs = [&](const Set_Values& s, int y_s, int y_e) {
    const Splice_Bolt_Pattern_Rec& p = s.set->bolts_right;
    const Sketch_Bolt_Pixels b = Sketch_Bolt_Sizes(c, p.fastener);
    int x_r = x_v + c->R(s.b / 2) - c->R(p.e2), x_l = x_v - c->R(s.b / 2) + c->R(p.e2);
    for (int j = 0, m = Count(p.n_r2); j < m; ++j, x_r -= c->R(p.p2), x_l += c->R(p.p2)) {
      Side_Bolt(c, b, x_r, y_s, x_r, y_e, 1);
      Side_Bolt(c, b, x_l, y_s, x_l, y_e, 1);
    }
  };
  if (T.t > 0.001 || T.t_i > 0.001)
    pairs(T, y_v,
          y_v + c->R(T.t) + c->R(std::max(T.p, 0.0)) + c->R(v.b1->t_fo) + c->R(std::max(T.p_i, 0.0)) + c->R(T.t_i));
  if (L.t > 0.001 || L.t_i > 0.001)
    pairs(L, y_L - c->R(v.b1->t_fu) - c->R(std::max(L.p_i, 0.0)) - c->R(L.t_i),
          y_L + c->R(std::max(L.p, 0.0)) + c->R(L.t));
  if (W.t > 0.001) {
    const Splice_Bolt_Pattern_Rec& p = W.set->bolts_right;
    const Sketch_Bolt_Pixels b = Sketch_Bolt_Sizes(c, p.fastener);
    const int reach = c->R(v.b1->t_w / 2) + c->R(std::max(W.p, 0.0)) + c->R(W.t);
    int y = y_v - c->R(W.b / 2) + c->R(p.e2) + c->R(v.delta_w) + a;
    for (int j = 0, m = Count(p.n_r2); j < m; ++j, y += c->R(p.p2)) Side_Bolt(c, b, x_v + reach, y, x_v - reach, y, 2);
  }
}

void Draw_Splice_Plate_Plan_Screen(int x_centre, int* y, const Splice_Plate_Set_Rec* set, double scale, double gap) {
  if (y == nullptr || set == nullptr || scale < 0.001 || !set->has_plates) return;
  const auto R = [scale](double mm) { return Round_To_Pixel(scale * mm); };
  const double b = set->outer_plate.b, l = set->outer_plate.l;
  const int y_c = *y + R(b * 0.5);
  const int x_l = x_centre - R(l * 0.5), x_r = x_centre + R(l * 0.5), y_t = y_c - R(b * 0.5), y_b = y_c + R(b * 0.5);
  const int xs[4] = {x_l, x_r, x_r, x_l}, ys[4] = {y_t, y_t, y_b, y_b};
  Draw_Polygon_Screen(4, xs, ys, UI_Blue_Grey, -1, -1);
  for (int i = 0; i < 4; ++i) Draw_Thick_Line_Screen(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], UI_Black, 2);
  if (set->has_inner_plates) {
    const int b_i = R(set->inner_plate.b);
    Draw_Thick_Line_Screen(x_l, y_t + b_i, x_r, y_t + b_i, UI_Grey130, 2);
    Draw_Thick_Line_Screen(x_r, y_b - b_i, x_l, y_b - b_i, UI_Grey130, 2);
  }
  // The beam ends: one dashed line in the middle, two across a gap.
  pxSLn(4);
  Draw_Thick_Line_Screen(x_centre - R(gap * 0.5), y_t, x_centre - R(gap * 0.5), y_b, UI_Grey130, 1);
  if (gap > 0.1) Draw_Thick_Line_Screen(x_centre + R(gap * 0.5), y_t, x_centre + R(gap * 0.5), y_b, UI_Grey130, 1);
  pxSLn(0);
  // The left beam's bolts from the plate's left end, the right beam's mirrored from its right.
  for (const int end : {-1, 1}) {
    const Splice_Bolt_Pattern_Rec& p = end < 0 ? set->bolts_left : set->bolts_right;
    const int r_d = R(p.fastener.d * 0.5), r_e = R(p.fastener.e * 0.5), r_p = R(p.fastener.d_p * 0.5);
    int x = end < 0 ? x_l + R(p.e1) : x_r - R(p.e1);
    for (int i = 0, n = Count(p.n_r1); i < n; ++i, x -= end * R(p.p1)) {
      int y_1 = y_t + R(p.e2), y_2 = y_b - R(p.e2);
      for (int j = 0, m = Count(p.n_r2); j < m; ++j, y_1 += R(p.p2), y_2 -= R(p.p2)) {
        Draw_Bolt_Front_View_Screen(x, y_1, r_d, r_e, r_p, UI_Pale_Green, UI_Black);
        Draw_Bolt_Front_View_Screen(x, y_2, r_d, r_e, r_p, UI_Pale_Green, UI_Black);
      }
    }
  }
  *y = y_c + R(b * 0.5);
}

void Draw_Sketch_Splice_Plan_Views(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Splice_Plate_Set_Rec& top = g->splice_sets[Splice_Set_Top_Flange];
  const Splice_Plate_Set_Rec& bottom = g->splice_sets[Splice_Set_Bottom_Flange];
  // The views lie below the area: the caller's viewport lets them through.
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(vx0, vy0, vx1, std::max(vy1, c->view_y1));
  const bool equal = top.has_plates && bottom.has_plates && Compare_Splice_Plate_Sets(&top, &bottom) != 0;
  int y = c->y1 + 10;
  if (top.has_plates) {
    Draw_Screen_Label(c->x0 + 10, c->y1 + 20, "Obergurtlasche", 0, UI_Black, 1);
    if (equal) Draw_Screen_Label(c->x0 + 90, c->y1 + 20, "= Untergurtlasche", 0, UI_Black, 1);
    y = c->y1 + 30;
    Draw_Splice_Plate_Plan_Screen(c->x_f, &y, &top, c->s, g->splice_gap);
    y += 10;
  }
  if (bottom.has_plates && !equal) {
    Draw_Screen_Label(c->x0 + 10, y + 10, "Untergurtlasche", 0, UI_Black, 1);
    y += 20;
    Draw_Splice_Plate_Plan_Screen(c->x_f, &y, &bottom, c->s, g->splice_gap);
    y += 10;
  }
  if (top.has_plates || bottom.has_plates) c->y_used = std::max(c->y_used, y);
  pxView(vx0, vy0, vx1, vy1);
}

#include <algorithm>
#include <cmath>

#include "joint/joint_geometry.h"
#include "platform/window_drawing.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sheetkit/ui_palette.h"
#include "sketches/screen_section_plot.h"
#include "sketches/screen_twins.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// The profiles the sections are drawn from: copies, so that the sketch never writes the record.
Steel_Profile_Rec Section_Profiles[3];

void Section(const Sketch_Draw_Rec* c, Steel_Profile_Rec* profile, int x, int y, int fill, int mirror_y, int mirror_x,
             Section_Screen_Rec* extra = nullptr) {
  Section_Screen_Rec d;
  if (extra != nullptr) d = *extra;
  else Init_Section_Screen_Rec(&d);
  d.x1 = d.x2 = x, d.y1 = d.y2 = y;
  d.scale = c->s;
  d.fill_colour = fill;
  d.line_thickness = 1;
  d.line_colour = UI_Black;
  d.mirror_y = mirror_y, d.mirror_x = mirror_x;
  d.profile = profile;
  Draw_Cross_Section_Screen(&d, 0);
}

}  // namespace

void Draw_Sketch_Cleats(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  if (c->corner_3 && g->intermediate_plate.t > 0.1) return;
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  Steel_Profile_Rec& angle = Section_Profiles[0];
  Copy_Steel_Profile(&s.flange_cleat, &angle);
  const double a_h = angle.h, a_tw = angle.t_w, a_b = angle.b_fo, a_tf = angle.t_fo;
  const int d = c->d, y_t = c->y_t_beam, y_b = y_t + c->R(face->h), mirror_x = c->side == 1 ? 1 : 0;
  const double t_c = c->has_column ? (c->side == 0 ? g->column.t_fu : g->column.t_fo) : 0.0;
  const double t_f = Sketch_Backing_Thickness(c), l_f = s.filler_plate.l;
  const Sketch_Bolt_Pixels b = Sketch_Bolt_Sizes(c, s.bolts);
  const int x_b = c->x_f - d * c->R(t_c), x_c = x_b - d * c->R(t_f), x_a = c->x_f + d * c->R(a_tf);
  const auto column_bolt = [&](int y) {
    if (t_f > 0.1) Draw_Rectangle_Screen(x_b, y - c->R(l_f / 2), x_c, y + c->R(l_f / 2), c->light_grey, 1, c->grey);
    if (d > 0)
      Draw_Bolt_Side_View_Screen(x_a, y, x_c, y, b.r_b, b.r_e, b.k, b.m, b.ws2, b.ws1, b.r_w, 0, c->pale_green, 1, UI_Black);
    else
      Draw_Bolt_Side_View_Screen(x_c, y, x_a, y, b.r_b, b.r_e, b.k, b.m, b.ws2, b.ws1, b.r_w, 2, c->pale_green, 1, UI_Black);
  };
  // The rows through the leg on the flange, counted as the record holds them while typed.
  const int rows = std::clamp(s.n_t, 0, Max_Bolt_Rows);
  const auto flange_bolts = [&](int y1, int y2, bool exchanged) {
    for (int i = 0; i < rows; ++i) {
      const int x = c->x_f + d * (c->R(a_h) - c->R(s.e_t) - i * c->R(s.p_t));
      Draw_Bolt_Side_View_Screen(x, y1, x, y2, b.r_b, b.r_e, exchanged ? b.m : b.k, exchanged ? b.k : b.m, b.ws2,
                                 b.ws1, b.r_w, 1, c->pale_green, 1, UI_Black);
    }
  };
  Section(c, &angle, c->x_f, y_t, c->blue_grey, 0, mirror_x);
  column_bolt(y_t - c->R(a_b) + c->R(s.e_o));
  flange_bolts(y_t - c->R(a_tw), y_t + c->R(face->t_fo), false);
  Section(c, &angle, c->x_f, y_b, c->blue_grey, 1, mirror_x);
  column_bolt(y_b + c->R(a_b) - c->R(s.e_o));
  flange_bolts(y_b - c->R(face->t_fu), y_b + c->R(a_tw), true);
}

void Draw_Sketch_Front_Beam_Section(const Sketch_Draw_Rec* c, int x_c, int y_v) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  const Beam_Member_Rec& b = s.beam;
  Steel_Profile_Rec& beam = Section_Profiles[1];
  Steel_Profile_Rec& haunch = Section_Profiles[2];
  if (c->kind == Joint_Kind_Beam_Splice) {
    // Both beams of a splice are drawn with the second beam's section.
    Copy_Steel_Profile(&g->sides[1].beam.profile, &beam);
    const Splice_Plate_Set_Rec& top = g->splice_sets[0];
    const int x = x_c - (beam.profile_class == Profile_Class_Flat_Bar ? c->R(beam.t_w / 2) : 0);
    // Only splice plates set the beams down under the top plate or shift the second beam, as
    // in the elevation; a welded or end-plate splice keeps its beam at the view's top, where
    // its welds and plates are drawn, whatever splice-plate set the record holds besides.
    int y = y_v;
    if (Sketch_Splice_Plate_Joint(c)) {
      y += c->R(Sketch_Splice_Top_Offset(g));
      if (top.has_plates && top.outer_plate.t > 0.001)
        y = y_v + c->R(top.outer_plate.t) + c->R(std::max(top.filler_outer, 0.0));
    }
    Section(c, &beam, x, y, c->light_blue, 0, 0);
    return;
  }
  const bool haunch_counts = !c->t_joint_2 && (!c->corner_2 || s.connection_kind == Connection_End_Plate);
  if (b.beam_haunched && b.profile.rolled && haunch_counts) {
    // A rolled beam with its haunch cut from a section: the beam, then the haunch's T under it
    // (and over it on both flanges).
    Copy_Steel_Profile(&b.profile, &beam);
    if (b.beam_inclined) {
      const double k = std::cos(c->theta);
      beam.h = Sketch_Divide(beam.h, k), beam.t_fo = Sketch_Divide(beam.t_fo, k), beam.t_fu = Sketch_Divide(beam.t_fu, k);
    }
    const double h_v = Calc_Haunch_Height(b.L_v, b.theta_b, b.theta_v);
    Section(c, &beam, x_c, y_v + (b.haunch_both_sides ? c->R(h_v) : 0), c->light_blue, 0, 0);
    Reset_Steel_Profile(&haunch);
    haunch.source = 0;
    haunch.profile_class = Profile_Class_T;
    haunch.h = h_v, haunch.t_w = b.t_w_v, haunch.b_fo = b.b_f_v;
    haunch.t_fo = Sketch_Divide(b.t_f_v, std::cos(b.theta_v * Pi / 180));
    haunch.rolled = b.haunch_rolled, haunch.r = b.r_v, haunch.a_o = b.a_v;
    Section(c, &haunch, x_c, y_v + c->R(Sketch_Face_Profile(&s)->h), c->light_blue, 1, 0);
    if (b.haunch_both_sides) Section(c, &haunch, x_c, y_v, c->light_blue, 0, 0);
    return;
  }
  if (c->corner_2 || c->t_joint_2) {
    // The beam over the column with its own web parts.
    Copy_Steel_Profile(c->t_joint_2 && b.beam_haunched ? &b.profile : Sketch_Face_Profile(&s), &beam);
    Section_Screen_Rec d;
    Init_Section_Screen_Rec(&d);
    static Plate_Rec stiffener, web_plate;
    stiffener = b.beam_stiffener, web_plate = b.beam_web_plate;
    d.stiffener_count = b.beam_stiffeners;
    d.stiffener = &stiffener;
    d.stiffener_cope = b.c_st_b;
    if (!b.beam_stiffeners || (b.beam_inclined && b.theta_b < 0)) {
      d.web_plate_count = b.n_beam_web_plates;
      d.web_plate = &web_plate;
      if (b.a_beam_web_plate > 0.001 && b.a_beam_web_plate < web_plate.t - 0.001) d.web_plate_weld = b.a_beam_web_plate;
    }
    Section(c, &beam, x_c, y_v, c->light_blue, 0, 0, &d);
    return;
  }
  Copy_Steel_Profile(Sketch_Face_Profile(&s), &beam);
  Section(c, &beam, x_c, y_v, c->light_blue, 0, 0);
}

void Draw_Sketch_Front_Cleats(const Sketch_Draw_Rec* c, int x_v, int y_v) {
  const Joint_Side_Rec& s = c->g->sides[c->side];
  const Steel_Profile_Rec& a = s.flange_cleat;
  const int x_l = x_v - c->R(s.b_a / 2), x_r = x_v + c->R(s.b_a / 2), y_b = y_v + c->R(s.beam.profile.h);
  const int ends[4][2] = {{y_v, y_v - c->R(a.b_fo)},
                          {y_v, y_v - c->R(a.t_w)},
                          {y_b, y_b + c->R(a.b_fo)},
                          {y_b, y_b + c->R(a.t_w)}};
  for (const auto& e : ends) {
    const int xs[4] = {x_l, x_l, x_r, x_r}, ys[4] = {e[0], e[1], e[1], e[0]};
    pxFgc(c->blue_grey);
    pxFill(4, xs, ys);
    pxFgc(UI_Black);
    for (int i = 0; i < 4; ++i) pxTkLn(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 1);
  }
}

void Draw_Sketch_Front_Cleat_Bolts(const Sketch_Draw_Rec* c, int x_v, int y_v) {
  const Joint_Side_Rec& s = c->g->sides[c->side];
  const Steel_Profile_Rec& a = s.flange_cleat;
  const Steel_Profile_Rec& beam = s.beam.profile;
  const Sketch_Bolt_Pixels b = Sketch_Bolt_Sizes(c, s.bolts);
  const int u = c->R((s.b_a - 2 * s.e_2) / 2), y_b = y_v + c->R(beam.h);
  pxFgc(c->pale_green);
  for (const int x : {x_v - u, x_v + u}) {
    Draw_Bolt_Front_View_Screen(x, y_v - c->R(a.b_fo) + c->R(s.e_o), b.r_b, b.r_e, b.r_w, c->pale_green, UI_Black);
    if (s.n_t >= 1)
      Draw_Bolt_Side_View_Screen(x, y_v - c->R(a.t_w), x, y_v + c->R(beam.t_fo), b.r_b, b.r_e, b.k, b.m, b.ws2, b.ws1,
                                 b.r_w, 1, c->pale_green, 1, UI_Black);
    Draw_Bolt_Front_View_Screen(x, y_b + c->R(a.b_fo) - c->R(s.e_o), b.r_b, b.r_e, b.r_w, c->pale_green, UI_Black);
    if (s.n_t >= 1)
      Draw_Bolt_Side_View_Screen(x, y_b - c->R(beam.t_fu), x, y_b + c->R(a.t_w), b.r_b, b.r_e, b.m, b.k, b.ws2, b.ws1,
                                 b.r_w, 1, c->pale_green, 1, UI_Black);
  }
}

void Draw_Sketch_Override_Section(Sketch_Draw_Rec* c) {
  Steel_Profile_Rec* p = Sketch_Override_Profile[c->side];
  if (p == nullptr) return;
  const Joint_Side_Rec& s = c->g->sides[c->side];
  const double dist = Sketch_Override_Value[c->side], h_o = p->h;
  const int d = c->d;
  int x = c->x_f + d * c->R(dist) - d * c->R(h_o * c->sigma);
  if (s.connection_kind == Connection_End_Plate) x += d * c->R(s.end_plate.t);
  const int y = c->y_t - c->R(dist * c->tau) - c->R(h_o * c->kappa);
  Section_Screen_Rec r;
  Init_Section_Screen_Rec(&r);
  r.x1 = r.x2 = x, r.y1 = r.y2 = y;
  r.scale = c->s;
  r.fill_colour = c->pale_blue;
  r.line_thickness = 1;
  r.line_colour = UI_Black;
  r.profile = p;
  r.angle = d * c->theta * 180 / Pi;
  Draw_Cross_Section_Screen(&r, 1);
}

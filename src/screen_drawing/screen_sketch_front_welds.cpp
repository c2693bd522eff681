// The fillet welds of the front view, seen end-on as thin strips: the outer welds above the top
// and below the bottom flange, the inner ones under the top and over the bottom flange on both
// sides of the web, and the two web welds.
#include <algorithm>
#include <cmath>

#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sketches/screen_twins.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Root_2 = 1.4142135623730951;

}  // namespace

void Draw_Sketch_Front_Welds(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  // A haunched beam's strips would follow the haunch flange; they are not drawn.
  if (c->corner_2 || c->t_joint_2 || s.beam.beam_haunched) return;
  const bool plate = s.connection_kind == Connection_End_Plate;
  if (!plate && s.connection_kind != Connection_Welded) return;
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  const int x_v = c->x_v, y_v = c->y_v;
  const double h = face->h, t_fo = face->t_fo, t_fu = face->t_fu;
  const bool zw = !plate && (c->kind == Joint_Kind_Beam_Splice || c->corner_3) && g->intermediate_plate.t > 0.1;
  // The flanges' strip widths: the narrower of flange and what the weld meets.
  double w_o = face->b_fo, w_u = face->b_fu;
  if (plate) w_o = std::min(w_o, s.end_plate.b), w_u = std::min(w_u, s.end_plate.b);
  else if (zw) w_o = std::min(w_o, g->intermediate_plate.b), w_u = std::min(w_u, g->intermediate_plate.b);
  else if (c->has_column) w_o = std::min(w_o, g->column.b_fu), w_u = std::min(w_u, g->column.b_fu);
  const Weld_Geometry_Rec& top = s.welds[0];
  const Weld_Geometry_Rec& web = s.welds[1];
  const Weld_Geometry_Rec& bottom = s.welds[2];
  const int wo = top.l_w >= 0.001 ? c->R(top.l_w) : c->R(w_o);
  const int wu = bottom.l_w >= 0.001 ? c->R(bottom.l_w) : c->R(w_u);
  const double f_o = face->rolled ? face->r : Root_2 * face->a_o;
  const double f_u = face->rolled ? face->r : Root_2 * face->a_u;
  const int half_web = c->R(face->t_w / 2);
  const auto strip = [&](int x0, int y0, int x1, int y1) {
    Draw_Rectangle_Screen(x0, y0, x1, y1, c->blue_grey, 1, c->grey);
  };
  // The inner strips beside the web's fillets, each only where it has room.
  const auto inner = [&](int half, double f, int y0, int y1) {
    const int web_edge = half_web + c->R(f);
    if (x_v - half / 2 < x_v - web_edge) strip(x_v - half / 2, y0, x_v - web_edge, y1);
    if (x_v + web_edge < x_v + half / 2) strip(x_v + web_edge, y0, x_v + half / 2, y1);
  };
  const double up = Pi / 2 - c->theta, down = c->theta + Pi / 2;
  if (top.a > 0.1) {
    const int l_o = c->R(Sketch_Weld_Leg(top.a, up)), l_i = c->R(Sketch_Weld_Leg(top.a, down));
    bool outer;
    if (plate) outer = c->R(s.h_po) >= l_o;
    else if (zw) outer = c->R(g->h_zw_o) >= l_o;
    else outer = !c->corner_1 && !c->t_joint_1 && (!(s.e_1_prime > 0.1) || c->corner_3 || l_o <= c->R(s.e_1_prime));
    if (outer) strip(x_v - wo / 2, y_v - l_o, x_v + wo / 2, y_v);
    const int y_i = y_v + c->R(t_fo) + l_i;
    if (!plate || s.h_po > -t_fo) inner(wo, f_o, y_i - l_i, y_i);
  }
  if (bottom.a > 0.1) {
    const int l_o = c->R(Sketch_Weld_Leg(bottom.a, down)), l_i = c->R(Sketch_Weld_Leg(bottom.a, up));
    const int y_b = y_v + c->R(h);
    if (zw && c->R(g->h_zw_u) < l_o) strip(x_v - wu / 2, y_b - l_o, x_v + wu / 2, y_b);
    else if (!plate || l_o <= c->R(s.h_pu)) strip(x_v - wu / 2, y_b, x_v + wu / 2, y_b + l_o);
    const int y_j = y_v + c->R(h) - c->R(t_fu);
    if (!plate || s.h_pu > -t_fu) inner(wu, f_u, y_j - l_i, y_j);
  }
  if (!(web.a > 0.1)) return;
  const int w_w = c->R(Root_2 * web.a);
  double D = h, t_u = t_fu, f_b = f_u;
  // A plate that ends above the beam's bottom ends the web welds with it.
  const double l_p = Sketch_End_Plate_Length(s);
  if (plate && l_p - s.h_po + 0.1 < h) D = l_p - s.h_po, t_u = 0, f_b = 0;
  const int H = web.l_w >= 0.001 ? c->R(web.l_w) : c->R(D - t_u - t_fo - f_o - f_b);
  const int y_c = y_v + c->R(t_fo) + c->R((D - t_fo - t_u + f_o - f_b) / 2);
  strip(x_v - half_web - w_w, y_c - H / 2, x_v - half_web, y_c + H / 2);
  strip(x_v + half_web, y_c - H / 2, x_v + half_web + w_w, y_c + H / 2);
}

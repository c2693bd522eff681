#include "drawing/joint_drawing_details.h"

#include <algorithm>
#include <cmath>

#include "drawing/joint_detail_pictures.h"
#include "drawing/joint_drawing_steps.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "list/list_stream.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "profiles/profile_validation.h"
#include "sketches/cross_section_plot.h"
#include "sketches/picture_bolts.h"
#include "sketches/picture_plates.h"

namespace {

// The cleat's dimensions and what it is bolted through, read once.
struct Cleat {
  const Joint_Side_Rec* s = nullptr;
  double h_a = 0, t_1 = 0, b_l = 0, t_2 = 0;  // leg on the beam flange, leg up the column face
  double t_bf = 0, t_cf = 0, t_fi = 0;        // beam flange, column flange, backing plate
  double b_a = 0, g_a = 0, e_1 = 0, e_2 = 0, m = 0, k = 0;
  int rows = 0;
  double washer_head = 0;
};

bool Read_Cleat(const Joint_Geometry_Rec& g, int side, bool lower, Cleat* c) {
  const Joint_Side_Rec& s = g.sides[side];
  const Steel_Profile_Rec& a = s.flange_cleat;
  c->s = &s;
  c->h_a = a.h, c->t_1 = a.t_w, c->b_l = a.b_fo, c->t_2 = a.t_fo;
  const Steel_Profile_Rec* beam = Get_Side_Connection_Profile(&s);
  c->t_bf = lower ? beam->t_fu : beam->t_fo;
  c->t_cf = side == 0 ? g.column.t_fu : g.column.t_fo;
  c->t_fi = s.backing_plate && s.filler_plate.t > 0.1 ? s.filler_plate.t : 0.0;
  c->b_a = s.b_a, c->g_a = s.g_a, c->e_1 = s.e_o, c->e_2 = s.e_2;
  c->m = s.bolts.t_m, c->k = s.bolts.t_k;
  c->rows = s.n_t < 0 ? 0 : std::min(s.n_t, Max_Bolt_Rows);
  c->washer_head = s.bolts.washers == 2 ? s.bolts.t_p : 0.0;
  const double v[] = {c->h_a, c->t_1, c->b_l, c->t_2, c->t_bf, c->t_cf, c->b_a, c->g_a, c->e_1, c->e_2, c->m, c->k};
  if (!std::all_of(std::begin(v), std::end(v), [](double x) { return std::isfinite(x); })) return false;
  return c->h_a > 0.001 && c->b_l > 0.001 && c->t_1 > 0.001 && c->t_2 > 0.001;
}

// A bolt through the cleat's leg and the beam flange at x, the head on the leg's outer face. The
// side view takes its two points from the upper end down: above the upper flange the head is
// the upper end, below the lower flange (ys = −1) the nut inside the beam is.
void Draw_Beam_Flange_Bolt(const Cleat& c, double x, double y0, double ys) {
  const Fastener_Rec& f = c.s->bolts;
  const double head = y0 - ys * c.t_1, nut = y0 + ys * c.t_bf;
  Plot_Bolt_Side_View(x, std::fmin(head, nut), x, std::fmax(head, nut), f.d / 2.0, f.e / 2.0, f.t_k, f.t_m,
                      c.washer_head, f.t_p, f.d_p / 2.0, ys > 0 ? 1 : 3, Drawing_Colours.bolt_rgb,
                      Drawing_Colours.bolt_colour, 1);
}

// View 1 with the heel at (x0, y0) on the column's face: the angle, the backing plate on the
// flange's far face, the bolt through the column leg and those through the beam's flange.
void Draw_Cleat_In_Plane(const Cleat& c, double x0, double y0, double xs, double ys, int fill_colour, int fill_code,
                         int side) {
  const Fastener_Rec& f = c.s->bolts;
  const double px[6] = {x0, x0 + xs * c.h_a, x0 + xs * c.h_a, x0 + xs * c.t_2, x0 + xs * c.t_2, x0};
  const double py[6] = {y0, y0, y0 - ys * c.t_1, y0 - ys * c.t_1, y0 - ys * c.b_l, y0 - ys * c.b_l};
  if (!std::isfinite(x0) || !std::isfinite(y0)) return;
  Plot_Polygon(6, px, py, fill_colour, fill_code, 1, Plot_Colour_Black);
  const double y_bolt = y0 - ys * (c.b_l - c.e_1);
  if (c.t_fi > 0.0) {
    // The backing plate on the column flange's inner face, centred on the column's bolt row.
    const double l = c.s->filler_plate.l > 0.1 ? c.s->filler_plate.l : 2.0 * std::max(c.e_1, f.d_p);
    Plot_Rectangle(x0 - xs * c.t_cf, y_bolt - l / 2.0, x0 - xs * (c.t_cf + c.t_fi), y_bolt + l / 2.0, Plot_Colour_Grey,
                   Drawing_Colours.bolt_colour, 1, Plot_Colour_Black);
  }
  Plot_Bolt_Side_View(x0 + xs * c.t_2, y_bolt, x0 - xs * (c.t_cf + c.t_fi), y_bolt, f.d / 2.0, f.e / 2.0, f.t_k, f.t_m,
                      c.washer_head, f.t_p, f.d_p / 2.0, side == 0 ? 0 : 2, Drawing_Colours.bolt_rgb,
                      Drawing_Colours.bolt_colour, 1);
  for (int i = 0; i < c.rows; ++i) {
    const double x = x0 + xs * (c.h_a - c.s->e_t - i * c.s->p_t);
    if (!std::isfinite(x)) break;
    Draw_Beam_Flange_Bolt(c, x, y0, ys);
  }
}

// View 2 centred at x_c with the beam flange's face (the heel's height) at y0: the column leg
// face-on, the beam-flange leg edge-on, the two column bolts from the front and, with rows on
// the beam flange, the two beam bolts from the side.
void Draw_Cleat_In_Section(const Cleat& c, double x_c, double y0, double ys, int fill_colour, int fill_code) {
  if (!std::isfinite(x_c) || !std::isfinite(y0) || !(c.b_a > 0.001)) return;
  const Fastener_Rec& f = c.s->bolts;
  const double x1 = x_c - c.b_a / 2.0, x2 = x_c + c.b_a / 2.0;
  Draw_Detail_Plate(x1, y0 - ys * c.b_l, x2, y0, fill_colour, fill_code);
  Draw_Detail_Plate(x1, y0 - ys * c.t_1, x2, y0, fill_colour, fill_code);
  const double half = (c.b_a - 2.0 * c.e_2) / 2.0, y_bolt = y0 - ys * (c.b_l - c.e_1);
  for (double x : {x_c - half, x_c + half}) {
    Plot_Bolt_Front_View(x, y_bolt, f.d / 2.0, f.e / 2.0, f.d_p / 2.0, Drawing_Colours.bolt_rgb,
                         Drawing_Colours.bolt_colour, Plot_Colour_Black, 1);
    if (c.rows > 0) Draw_Beam_Flange_Bolt(c, x, y0, ys);
  }
}

void Number(double x, double y, int vertical, int horizontal, int n) {
  if (std::isfinite(x) && std::isfinite(y)) Print_Picture_Text(x, y, vertical, horizontal, "%d", n);
}

// View 1 as a picture of its own: the column flange, the beam flange, the cleat, the chains and
// the row numbers. Returns the centimetres across it takes, 0 when drawn none.
double Cleat_Plane_Picture(const Joint_Geometry_Rec& g, const Cleat& c, int side, double u_given, FILE* list,
                           int fill_colour, int fill_code) {
  const double W = std::max(c.t_fi + c.t_cf + 2.0 * c.m + c.h_a, c.b_a);
  const double H = c.t_bf + c.t_fi + c.b_l + 2.0 * c.m;
  double f = 0.0, u = 0.0;
  if (!Detail_Scale(W, H, u_given, 6.0, 9.0, &f, &u)) return 0.0;
  Write_Detail_Heading(list, f * H + 3.0,
                       Detail_Section_Title(g.kind == Joint_Kind_Frame_Corner, g.side == Joint_Side_Both, side));
  Begin_Detail_Picture(list, -0.4 * u, H + 1.6 * u, W + 1.6 * u, -0.4 * u, f);
  const double xs = side == 0 ? 1.0 : -1.0;
  const double x_h = side == 0 ? 2.0 * c.m + c.t_fi + c.t_cf : W - (2.0 * c.m + c.t_fi + c.t_cf), y_h = c.b_l;
  const double edge = side == 0 ? W : 0.0;
  const double x_b = x_h + xs * c.g_a;
  Plot_Rectangle(x_b, y_h, edge, y_h + c.t_bf, Drawing_Colours.web_rgb, Drawing_Colours.web_colour, 1, -1);
  Draw_Picture_Coloured_Line(x_b, y_h, edge, y_h, Plot_Colour_Black, 2);
  Draw_Picture_Coloured_Line(x_b, y_h, x_b, y_h + c.t_bf, Plot_Colour_Black, 2);
  Draw_Picture_Coloured_Line(x_b, y_h + c.t_bf, edge, y_h + c.t_bf, Plot_Colour_Black, 2);
  const double x_cf = x_h - xs * c.t_cf;
  Plot_Rectangle(x_cf, 0.0, x_h, H, Drawing_Colours.web_rgb, Drawing_Colours.web_colour, 1, -1);
  Draw_Picture_Coloured_Line(x_cf, 0.0, x_cf, H, Plot_Colour_Black, 2);
  Draw_Picture_Coloured_Line(x_h, 0.0, x_h, H, Plot_Colour_Black, 2);
  double level = H + 0.6 * u;
  const double leg_end = x_h + xs * c.h_a;
  if (c.rows > 0) {
    Detail_Chain(0, level, leg_end, -xs)
        .Add(c.s->e_t, -2)
        .Repeat(c.rows - 1, c.s->p_t, 0)
        .Add(c.h_a - c.s->e_t - (c.rows - 1) * c.s->p_t, 2);
    level += 0.6 * u;
  }
  Detail_Chain(0, level, leg_end, -xs).Add(c.h_a - c.g_a, 0).Add(c.g_a, 2);
  Detail_Chain(1, W + 0.6 * u, y_h - c.b_l).Add(c.e_1, -2).Add(c.b_l - c.e_1, -2);
  Detail_Chain(1, W + 1.2 * u, y_h - c.b_l).Add(c.b_l, -2);
  Draw_Cleat_In_Plane(c, x_h, y_h, xs, 1.0, fill_colour, fill_code, side);
  Picture_Text_Size(9);
  Set_Picture_Colour_By_Index(Plot_Colour_Brown);
  Number(x_h + xs * (2.0 * c.k + c.t_2), y_h - (c.b_l - c.e_1), 4, side == 0 ? 1 : 3, 1);
  for (int i = 0; i < c.rows; ++i)
    Number(x_h + xs * (c.h_a - c.s->e_t - i * c.s->p_t), y_h - (2.0 * c.k + c.t_2), 0, 4, c.rows + 1 - i);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  End_Detail_Picture();
  return f * W + 2.0;
}

// View 2 as a picture of its own beside view 1 (at left_cm), or opening the row.
bool Cleat_Section_Picture(const Joint_Geometry_Rec& g, const Cleat& c, int side, double u_given, FILE* list,
                           double left_cm, int fill_colour, int fill_code) {
  const double W = c.b_a, H = 2.0 * c.m + c.b_l + c.t_bf + c.t_fi;
  double f = 0.0, u = 0.0;
  if (!Detail_Scale(W, H, u_given, 7.2, 9.0, &f, &u)) return false;
  if (left_cm > 0.0)
    Return_To_Detail_Row(list, left_cm);
  else
    Write_Detail_Heading(list, f * H + 3.0,
                         Detail_Section_Title(g.kind == Joint_Kind_Frame_Corner, g.side == Joint_Side_Both, side));
  Begin_Detail_Picture(list, -0.4 * u, H + 1.6 * u, W + 0.4 * u, -0.4 * u, f);
  const double x_c = W / 2.0, y_h = c.b_l;
  // The beam as a T cut below its flange, the cut hidden by white lines.
  const Steel_Profile_Rec* beam = Get_Side_Connection_Profile(c.s);
  Steel_Profile_Rec t{};
  t.profile_class = Profile_Class_T;
  t.h = 2.0 * c.m + c.t_fi + c.t_bf;
  t.t_w = beam->t_w;
  t.b_fo = t.b_fu = beam->b_fo;
  t.t_fo = t.t_fu = beam->t_fo;
  t.r = beam->r;
  t.rolled = beam->rolled;
  t.a_o = t.a_u = beam->a_o;
  Validate_Steel_Profile(&t, nullptr, 0, "");
  Draw_Detail_Section(t, x_c, y_h, u);
  Draw_Picture_Coloured_Line(x_c - t.t_w, y_h + t.h, x_c + t.t_w, y_h + t.h, Plot_Colour_White, 2);
  if (c.b_a + 0.001 < beam->b_fo)
    for (double x : {x_c - beam->b_fo / 2.0, x_c + beam->b_fo / 2.0})
      Draw_Picture_Coloured_Line(x, y_h, x, y_h + beam->t_fo, Plot_Colour_White, 2);
  Detail_Chain(0, H + 0.6 * u, 0.0).Add(c.e_2, 2).Add(c.b_a - 2.0 * c.e_2, 0).Add(c.e_2, -2);
  const double wide = std::max(c.b_a, beam->b_fo), narrow = std::min(c.b_a, beam->b_fo);
  if (wide - narrow <= 0.001)
    Detail_Chain(0, H + 1.2 * u, 0.0).Add(c.b_a, 0);
  else
    Detail_Chain(0, H + 1.2 * u, x_c - wide / 2.0).Add((wide - narrow) / 2.0, 2).Add(narrow, 0).Add((wide - narrow) / 2.0, -2);
  Draw_Cleat_In_Section(c, x_c, y_h, 1.0, fill_colour, fill_code);
  Picture_Text_Size(9);
  Set_Picture_Colour_By_Index(Plot_Colour_Brown);
  // The row's number beside the plate's edge on the white paper, as an end plate's rows.
  Number(x_c - c.b_a / 2.0 - 0.15 * u, c.e_1, 4, 4, 1);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  End_Detail_Picture();
  return true;
}

}  // namespace

double Print_Flange_Cleat_Detail(int fill_colour, int fill_code, const Joint_Geometry_Rec* g, double x0, double y0,
                                 double u, int side, FILE* list, int mode) {
  if (g == nullptr || side < 0 || side > 1) return 0.0;
  if (g->sides[side].connection_kind != Connection_Flange_Cleats) return 0.0;
  Init_Plot_Colour_Table();
  Fill_Joint_Drawing_Colours();
  const bool lower = (mode & Cleat_Lower) != 0;
  Cleat c;
  if (!Read_Cleat(*g, side, lower, &c)) return 0.0;
  const double xs = side == 0 ? 1.0 : -1.0, ys = lower ? -1.0 : 1.0;
  if (list == nullptr) {
    if (!(u >= 0.001) || !std::isfinite(u)) return 0.0;
    if (mode & Cleat_View_Elevation) Draw_Cleat_In_Plane(c, x0, y0, xs, ys, fill_colour, fill_code, side);
    if (mode & Cleat_View_Section) Draw_Cleat_In_Section(c, x0, y0, ys, fill_colour, fill_code);
    return 0.0;
  }
  double width = 0.0;
  bool drawn = false;
  if (mode & Cleat_View_Elevation) width = Cleat_Plane_Picture(*g, c, side, u, list, fill_colour, fill_code);
  if (mode & Cleat_View_Section) drawn = Cleat_Section_Picture(*g, c, side, u, list, width, fill_colour, fill_code);
  if (width > 0.0 || drawn) End_Detail_Row(list);
  return width;
}

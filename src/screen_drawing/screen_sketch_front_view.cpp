// The front view of a side on a connection page: the joint cut at the connection face and seen
// along the beam, placed beside the elevation; the column flange strip behind it, head and
// tension plates, the beam over the column, the beam's section, the ribs, and the connection
// parts (end plate with its bolts end-on, separation layer, weld strip, horizontal end plate,
// tension-plate bolts).
#include <algorithm>
#include <cmath>

#include "joint/joint_geometry.h"
#include "platform/window_drawing.h"
#include "profiles/profile_validation.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sheetkit/ui_palette.h"
#include "sketches/screen_twins.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Root_2 = 1.4142135623730951;

const Joint_Side_Rec& Side(const Sketch_Draw_Rec* c) { return c->g->sides[c->side]; }
int Kind(const Sketch_Draw_Rec* c) { return Side(c).connection_kind; }
bool Bolted(const Sketch_Draw_Rec* c) {
  return Kind(c) == Connection_End_Plate || Kind(c) == Connection_Flange_Cleats;
}
// The frame corner and T-joint of the first kind with an end plate on an inclined beam: the
// view's beam top lies the plate's rise above the column's reference.
bool Raised_View(const Sketch_Draw_Rec* c) {
  return (c->corner_1 || c->t_joint_1) && Kind(c) == Connection_End_Plate && Side(c).beam.beam_inclined;
}
// The tension plate of the vertical frame corner and of the T-joint of the first kind, whose
// both sides have end plates.
bool Tension_Plate_Drawn(const Sketch_Draw_Rec* c) {
  if (Kind(c) != Connection_End_Plate || !(c->g->head_plate.t > 0.1)) return false;
  if (c->t_joint_1)
    return c->g->sides[0].connection_kind == Connection_End_Plate && c->g->sides[1].connection_kind == Connection_End_Plate;
  return c->corner_1;
}

void Box(int x0, int y0, int x1, int y1, int fill, int line) { Draw_Rectangle_Screen(x0, y0, x1, y1, fill, 1, line); }

// The width of the side's front view, mm, as the fitting measured it.
double View_Width(int side) { return side == 0 ? Sketch_Fit.F0 : Sketch_Fit.F1; }

}  // namespace

double Sketch_Front_Block_Thickness(const Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  if (Kind(c) != Connection_End_Plate || !(g->head_plate.t > 0.1)) return 0.0;
  if (c->corner_1 || c->corner_2) return g->head_plate.t;
  if (c->t_joint_1 && g->sides[0].connection_kind == Connection_End_Plate &&
      g->sides[1].connection_kind == Connection_End_Plate)
    return g->head_plate.t;
  return 0.0;
}

Sketch_Front_View_Guard::Sketch_Front_View_Guard(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  Joint_Side_Rec& s = c->g->sides[c->side];
  const double F = View_Width(c->side);
  if (c->side == 0)
    c->x_v = c->x0 + 10 + c->R(Sketch_Fit.W - F) + c->R(F / 2);
  else
    c->x_v = c->x0 + 10 + c->R(F) - c->R(F / 2);
  c->y_v_column = c->y_t;
  c->y_v = c->y_t - (Raised_View(c) ? c->R(c->tau * s.end_plate.t) : 0);
  if (!c->corner_3) return;
  // The mitred corner: the view shows the beam where the joint line cuts it.
  const double angle = Sketch_Mitre_Angle(g, c->side) + c->theta;
  const double t = Sketch_Mitre_Plate_Thickness(g, c->side);
  double h_o = 0;
  if (s.connection_kind == Connection_End_Plate) h_o = s.h_po;
  else if (s.connection_kind == Connection_Welded && g->intermediate_plate.t > 0.1) h_o = g->h_zw_o;
  const double tan_a = std::tan(angle);
  if (std::fabs(tan_a) >= 1e-9) h_o += t / tan_a;
  c->y_v = c->y_v_column = c->y0 + 10 + c->R(h_o);
  const double cos_a = std::cos(Pi / 2 - angle);
  // A cut along the beam has no depth to show: the record's section stays.
  if (std::fabs(cos_a) < 1e-9) return;
  slot_ = &s.beam.conn_profile;
  Copy_Steel_Profile(slot_, &saved_);
  Steel_Profile_Rec cut;
  Copy_Steel_Profile(&s.beam.profile, &cut);
  cut.source = Profile_Source_Parametrised;
  cut.h /= cos_a, cut.t_fo /= cos_a, cut.t_fu /= cos_a;
  Copy_Steel_Profile(&cut, slot_);
  Validate_Steel_Profile(slot_, nullptr, 0, "");
}

Sketch_Front_View_Guard::~Sketch_Front_View_Guard() {
  if (slot_ == nullptr) return;
  Copy_Steel_Profile(&saved_, slot_);
  Validate_Steel_Profile(slot_, nullptr, 0, "");
}

void Draw_Sketch_Front_Column_Strip(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  const int x_v = c->x_v, y_v = c->y_v_column;
  const double t_z = Sketch_Front_Block_Thickness(c), t_fu_c = g->column.t_fu;
  if (c->has_column && !c->corner_3) {
    const bool welded = Kind(c) == Connection_Welded, bolted = Bolted(c);
    // The plate or cleat leg that reaches above the beam.
    double q = 0;
    if (Kind(c) == Connection_End_Plate && s.h_po > 0.1) q = s.h_po;
    if (Kind(c) == Connection_Flange_Cleats) q = s.flange_cleat.b_fo;
    int top, bottom = c->y1 - 10;
    if (c->corner_2 || c->t_joint_2) {
      top = y_v + c->R(face->h) + (Kind(c) == Connection_End_Plate ? c->R(Sketch_Divide(s.end_plate.t, c->kappa)) : 0);
      bottom = top + c->R(Sketch_Side_Extents[c->side].below);
    } else if (c->corner_1 && welded) {
      const double p_o = g->intermediate_plate.t > 0.1 && g->h_zw_o > 0.1 ? g->h_zw_o : 0.0;
      const double t_k = Sketch_Head_Plate_Thickness(g, c->side);
      top = y_v - c->R(p_o - (t_k > 0.1 ? Sketch_Divide(t_k, c->kappa) : 0.0));
    } else if (c->t_joint_1 && welded) {
      top = y_v;
    } else if (c->corner_1 && bolted) {
      top = y_v;
      if (t_z > 0 && !g->tension_plate) top += c->R(t_fu_c * c->tau) + c->R(Sketch_Divide(t_z, c->kappa));
      top -= c->R(q);
    } else if (c->t_joint_1 && bolted) {
      top = y_v - (s.e_1_prime > 0.001 ? c->R(q) : 0);
    } else if (s.e_1_prime <= 0.001) {
      top = c->y0 + 10;
    } else {
      top = y_v - c->R(s.e_1_prime) + (bolted ? c->R(s.e_o) - c->R(q) : 0);
    }
    const int half = c->R(g->column.b_fu / 2);
    const int xs[4] = {x_v - half, x_v + half, x_v + half, x_v - half}, ys[4] = {top, top, bottom, bottom};
    pxFgc(c->pale_blue);
    pxFill(4, xs, ys);
    pxFgc(UI_Black);
    pxTkLn(x_v - half, top, x_v - half, bottom, 1);
    pxTkLn(x_v + half, top, x_v + half, bottom, 1);
    if (c->corner_2 || c->t_joint_2 || ((c->corner_1 || c->t_joint_1) && welded) || s.e_1_prime > 0.1)
      pxTkLn(x_v - half, top, x_v + half, top, 1);
  }
  if (!Tension_Plate_Drawn(c)) return;
  // The tension plate over the column's flange width: level with the end plate's top corner,
  // or over the plate's top when it is bolted to the beam.
  const double cos_t = std::cos(c->theta);
  const int y_top = y_v - c->R(s.h_po);
  const int Y0 = g->tension_plate ? y_top - c->R(s.end_plate.t * c->tau)
                                  : y_top + c->R(t_fu_c * c->tau / 2) + c->R(Sketch_Divide(t_z, cos_t));
  const int Y1 = Y0 - c->R(Sketch_Divide(t_z, cos_t));
  const int half = c->R(g->column.b_fo / 2);
  Box(c->x_v - half, std::min(Y0, Y1), c->x_v + half, std::max(Y0, Y1), c->light_blue, UI_Black);
}

void Draw_Sketch_Front_Connection(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  const int x_v = c->x_v, y_v = c->y_v;
  if (Kind(c) == Connection_Flange_Cleats) {
    Draw_Sketch_Front_Cleats(c, x_v, y_v);
    return;
  }
  if (c->corner_2 || c->t_joint_2) {
    // The weld strip under the beam, on the plate or the column head.
    const double a_u = s.welds[2].a;
    if (s.beam.beam_haunched || !(a_u > 0.001)) return;
    const bool plate = Kind(c) == Connection_End_Plate;
    const double b_f = plate ? s.end_plate.b : face->b_fu;
    const int w = s.welds[2].l_w >= 0.001 ? c->R(s.welds[2].l_w) : c->R(std::min(g->column.b_fu, b_f));
    int y_w = y_v + c->R(face->h);
    if (plate) y_w += c->R(Sketch_Divide(s.end_plate.t, std::cos(s.beam.mean_slope * Pi / 180)));
    const int leg = c->R(Sketch_Weld_Leg(a_u, c->theta + Pi / 2));
    Box(x_v - w / 2, y_w, x_v + w / 2, y_w + leg, c->blue_grey, c->grey);
    return;
  }
  if (Kind(c) != Connection_End_Plate) return;
  const double b_p = s.end_plate.b;
  const double l_p = Sketch_End_Plate_Length(s);
  const int x_l = x_v - c->R(b_p / 2), y_p = y_v - c->R(s.h_po);
  Box(x_l, y_p, x_l + c->R(b_p), y_p + c->R(l_p), c->blue_grey, UI_Black);
  // The bolts end-on; a layout of two bolts per row has one bolt at e2 from each edge.
  const bool four = s.bolts_per_row == 4;
  const Sketch_Bolt_Pixels b = Sketch_Bolt_Sizes(c, s.bolts);
  const int u = c->R((b_p - 2 * s.e_2 - (four ? 2 * s.w_2 : 0.0)) / 2), w2 = c->R(s.w_2);
  const int n = std::clamp(s.n_bolt_rows, 0, Max_Bolt_Rows);
  for (int dir : {-1, 1}) {
    int y = y_p + c->R(s.e_o);
    for (int i = 0; i < n; ++i) {
      if (i > 0) y += c->R(s.pitch[i - 1]);
      const int inner = x_v + dir * u, outer = inner + dir * w2;
      const bool both = four && s.row_bolts[i] == 4, inner_only = !four || s.row_flags[i] != 0;
      if (both || inner_only) Draw_Bolt_Front_View_Screen(inner, y, b.r_b, b.r_e, b.r_w, c->pale_green, UI_Black);
      if (both || !inner_only) Draw_Bolt_Front_View_Screen(outer, y, b.r_b, b.r_e, b.r_w, c->pale_green, UI_Black);
    }
  }
  if (s.n_separation_layers < 1 || !(s.separation_layer.t > 0.1)) return;
  // The layer's outline, dashed, e_e below the plate's top and centred across the beam.
  const int xe = x_v - c->R(s.separation_layer.b / 2), ye = y_p + c->R(s.e_e);
  const int xe1 = xe + c->R(s.separation_layer.b), ye1 = ye + c->R(s.separation_layer.l);
  const int saved = pxQFgc();
  pxFgc(c->grey);
  pxSLn(4);
  pxTkLn(xe, ye, xe1, ye, 1);
  pxTkLn(xe1, ye, xe1, ye1, 1);
  pxTkLn(xe1, ye1, xe, ye1, 1);
  pxTkLn(xe, ye1, xe, ye, 1);
  pxSLn(0);
  pxFgc(saved);
}

void Draw_Sketch_Front_Members(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  const Beam_Member_Rec& beam = s.beam;
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  const int x_v = c->x_v, y_v = c->y_v;
  const bool welded = Kind(c) == Connection_Welded, plate = Kind(c) == Connection_End_Plate;
  const double h = face->h, h_c = g->column.h;
  // The head plate and its width; dropped where the joint's block plate takes its place.
  int present = 0;
  double cut = 0, a_f = 0, a_w = 0, a_k = 0;
  bool welds = true;
  Plate_Rec head{};
  Get_Frame_Corner_Head_Plate(g, c->side, 0, &present, &cut, &a_f, &a_w, &head);
  const double t_k = Sketch_Column_Head_Plate_Thickness(c, &a_k, &welds);
  const int half_k = c->R(head.b / 2);
  if (welded && (c->corner_1 || c->t_joint_1) && t_k > 0.1)
    Box(x_v - half_k, y_v, x_v + half_k, y_v + c->R(Sketch_Divide(t_k, c->kappa)), c->light_blue, UI_Black);
  if (welded && c->corner_2 && t_k > 0.1)
    Box(x_v - half_k, y_v + c->R(h_c * c->tau) - c->R(t_k * c->tau) + c->R(face->t_fo), x_v + half_k, y_v + c->R(h),
        c->light_grey, UI_Black);
  if (c->corner_2 || c->t_joint_2) {
    // The beam over the column: its haunch below it and the web between its flanges.
    if (beam.beam_haunched && (c->t_joint_2 || !plate)) {
      const double psi = beam.beam_inclined ? beam.mean_slope * Pi / 180 : 0.0;
      const int top = y_v + c->R(h) + (plate ? c->R(Sketch_Divide(s.end_plate.t, std::cos(psi))) : 0);
      const int half = c->R(beam.b_f_v / 2);
      Box(x_v - half, top, x_v + half, top + c->R(Calc_Haunch_Height(beam.L_v, beam.theta_b, beam.theta_v)),
          c->light_blue, c->grey);
    }
    const int half = c->R(face->b_fo / 2), y_w = y_v + c->R(face->t_fo);
    const int y_b = c->t_joint_2 ? y_v + c->R(h) - c->R(face->t_fu)
                                 : y_v + c->R(h_c * c->tau) + c->R(face->t_fo) + c->R(h) -
                                       c->R(c->kappa * c->kappa * h) + c->R(c->sigma * s.h_po);
    if (c->corner_2 && Bolted(c) && Sketch_Front_Block_Thickness(c) > 0)
      Box(x_v - half, y_b, x_v + half, y_v + c->R(h) - c->R(face->t_fu / 2), c->light_grey, UI_Black);
    // Only an inclined beam has this web part; a stale slope with the flag off draws none.
    if (beam.beam_inclined && beam.theta_b > 0.1) Box(x_v - half, y_w, x_v + half, y_b, c->pale_blue, UI_Black);
  }
  // A splice-plate splice draws its section with the plates, under their bolts.
  if (!(c->kind == Joint_Kind_Beam_Splice && g->sides[0].connection_kind == Connection_Splice_Plates))
    Draw_Sketch_Front_Beam_Section(c, x_v, y_v);
  // Ribs, edge-on on the axis, where the elevation draws them.
  if (!s.triangular_rib || Kind(c) == Connection_Flange_Cleats || beam.beam_haunched || beam.beam_inclined ||
      c->corner_2 || c->corner_3)
    return;
  const int g_px = c->R(s.a_R * Root_2), l_r = c->R(s.rib_plate.l);
  const int x_l = x_v - c->R(s.rib_plate.t / 2), x_r = x_v + c->R(s.rib_plate.t / 2);
  const auto cut_out = [&](double a) { return c->R(s.c_R < 0.1 ? 2.12132034356 * a : s.c_R); };
  if (c->kind == Joint_Kind_Beam_To_Column) {
    const int w = cut_out(s.welds[0].a);
    Draw_Root_Radius_Screen(x_l, y_v, g_px, 1, c->grey, 1, UI_Black);
    Draw_Root_Radius_Screen(x_r, y_v, g_px, 0, c->grey, 1, UI_Black);
    Box(x_l - g_px, y_v - l_r, x_l, y_v - w, c->blue_grey, c->grey);
    Box(x_r, y_v - l_r, x_r + g_px, y_v - w, c->blue_grey, c->grey);
    Box(x_l, y_v - l_r, x_r, y_v, c->light_grey, UI_Black);
  }
  int y_r = y_v + c->R(h);
  const double projection = c->side == 0 ? s.h_pu : s.h_po;
  if (c->t_joint_2 && plate && projection > 0.1) y_r += c->R(s.end_plate.t);
  const int w = cut_out(s.welds[2].a);
  Draw_Root_Radius_Screen(x_l, y_r, g_px, 2, c->grey, 1, UI_Black);
  Draw_Root_Radius_Screen(x_r, y_r, g_px, 3, c->grey, 1, UI_Black);
  Box(x_l - g_px, y_r + w, x_l, y_r + l_r, c->blue_grey, c->grey);
  Box(x_r, y_r + w, x_r + g_px, y_r + l_r, c->blue_grey, c->grey);
  Box(x_l, y_r, x_r, y_r + l_r, c->light_grey, UI_Black);
}

void Draw_Sketch_Front_Horizontal_Plate(Sketch_Draw_Rec* c) {
  if (!(c->corner_2 || c->t_joint_2) || Kind(c) != Connection_End_Plate) return;
  const Joint_Side_Rec& s = Side(c);
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  const int x_v = c->x_v, y_v = c->y_v;
  const double b_p = s.end_plate.b;
  const int x_l = x_v - c->R(b_p / 2), y_u = y_v + c->R(face->h);
  const int y_b = y_u + c->R(Sketch_Divide(s.end_plate.t, std::cos(c->theta)));
  Box(x_l, y_u, x_l + c->R(b_p), y_b, c->blue_grey, UI_Black);
  // The rows lie behind each other: one bolt each side of the centre line.
  const Sketch_Bolt_Pixels b = Sketch_Bolt_Sizes(c, s.bolts);
  const double t_f = Sketch_Backing_Thickness(c);
  const int u = c->R((b_p - 2 * s.e_2) / 2), y_i = y_v + c->R(face->h) - c->R(face->t_fu);
  for (const int x : {x_v - u, x_v + u}) {
    int upper = y_i;
    if (t_f > 0.1) {
      const int half = c->R(s.filler_plate.b / 2);
      Box(x - half, y_i - c->R(t_f), x + half, y_i, c->light_grey, c->grey);
      upper = y_i - c->R(t_f);
    }
    Draw_Bolt_Side_View_Screen(x, upper, x, y_b, b.r_b, b.r_e, b.k, b.m, b.ws2, b.ws1, b.r_w, 3, c->pale_green, 1,
                               UI_Black);
  }
}

void Draw_Sketch_Front_Last_Bolts(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  if (Kind(c) == Connection_Flange_Cleats) {
    Draw_Sketch_Front_Cleat_Bolts(c, c->x_v, c->y_v);
    return;
  }
  if (!c->corner_1 || !Tension_Plate_Drawn(c) || !g->tension_plate) return;
  // The bolted tension plate's bolts, seen from the side through plate and flange; the joint's
  // own tension-plate bolts where they are given, as in the elevation.
  const Sketch_Bolt_Pixels b = Sketch_Bolt_Sizes(c, g->tension_plate_bolts.d > 0.1 ? g->tension_plate_bolts : s.bolts);
  const int u = c->R(g->b_z / 2) - c->R(g->e_z2);
  const int y1 = c->y_v - c->R(g->head_plate.t), y2 = c->y_v + c->R(Sketch_Face_Profile(&s)->t_fo);
  for (const int x : {c->x_v + u, c->x_v - u})
    Draw_Bolt_Side_View_Screen(x, y1, x, y2, b.r_b, b.r_e, b.k, b.m, b.ws2, b.ws1, b.r_w, 1, c->pale_green, 1,
                               UI_Black);
}

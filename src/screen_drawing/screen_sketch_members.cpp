#include <algorithm>
#include <cmath>

#include "joint/joint_geometry.h"
#include "list/point_transforms.h"
#include "platform/window_drawing.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sheetkit/ui_palette.h"
#include "sketches/screen_twins.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// The polygon points of the stage at hand, as the sketch keeps them.
int Quad_X[4], Quad_Y[4];

void Fill_Quad(int colour) {
  pxFgc(colour);
  pxFill(4, Quad_X, Quad_Y);
}

void Line(int x1, int y1, int x2, int y2, int colour) {
  pxFgc(colour);
  pxTkLn(x1, y1, x2, y2, 1);
}

// The column's projection above the beam at a frame corner of the first kind, mm.
double Column_Projection(const Sketch_Draw_Rec* c, const Joint_Side_Rec& s) {
  double e = 0;
  const int kind = s.connection_kind;
  const double t_k = Sketch_Head_Plate_Thickness(c->g, c->side);
  if (kind == Connection_Welded && t_k > 0.1) e -= Sketch_Divide(t_k, c->kappa);
  if ((kind == Connection_Welded || kind == Connection_End_Plate) && s.h_po > 0.1) e += s.h_po;
  if (kind == Connection_Flange_Cleats) e += s.flange_cleat.b_fo;
  return e;
}

// The diagonal stiffener of a frame corner from the near flange at the lowest stiffener to
// the far flange at the top one: the plate turned from upright by π/2 − α_d (mirrored on the
// left side), welded at both ends to the flange and the stiffener it meets.
void Draw_Diagonal_Stiffener(const Sketch_Draw_Rec* c, int x_a, int x_b, int y_s) {
  const Joint_Geometry_Rec* g = c->g;
  const int d = c->d;
  const double alpha = g->alpha_d * Pi / 180, turn = Pi / 2 - alpha;
  const double clear = g->column.h - g->column.t_fo - g->column.t_fu;
  const int cx = (x_a + x_b) / 2;
  const int cy = (2 * y_s - c->R(g->d_st_c) + c->R(clear * c->tau)) / 2;
  const int width = c->R(g->diagonal_stiffener.t), height = c->R(g->diagonal_stiffener.l);
  Draw_Rotated_Rectangle_Screen(cx, cy, width, height, d * turn, c->light_grey, 1, UI_Black);
  if (!(g->a_st_f_c > 0.1)) return;
  // The right side's corners: 1 and 2 at the far (upper) end, 0 and 3 at the near one.
  const int w = width / 2, h = height / 2;
  int xs[4] = {cx + w, cx + w, cx - w, cx - w}, ys[4] = {cy + h, cy - h, cy - h, cy + h};
  Rotate_Four_Pixel_Points_About(xs, ys, cx, cy, turn);
  for (int& x : xs) x = cx + d * (x - cx);
  const double a = g->a_st_f_c;
  const double acute = Sketch_Weld_Leg(a, alpha), steep = Sketch_Weld_Leg(a, Pi / 2 - alpha);
  Draw_Sketch_Weld(c, xs[1], ys[1], acute, -alpha, alpha);              // against the top stiffener
  Draw_Sketch_Weld(c, xs[2], ys[2], steep, -Pi / 2, Pi / 2 - alpha);    // against the far flange
  Draw_Sketch_Weld(c, xs[0], ys[0], steep, Pi / 2, Pi / 2 - alpha);     // against the near flange
  Draw_Sketch_Weld(c, xs[3], ys[3], acute, Pi - alpha, alpha);          // against the bottom stiffener
}

// The plate of the head-plate and tension-plate block at the end of a beam over the column
// top, inset by half the flanges and t_z thick towards the column: upright when the beam is cut
// vertically, else perpendicular to the beam's axis.
void Draw_Beam_End_Block_Plate(const Sketch_Draw_Rec* c) {
  const Joint_Side_Rec& s = c->g->sides[c->side];
  const Steel_Profile_Rec& p = s.beam.profile;
  const double t_z = c->g->head_plate.t, kappa = c->kappa, sigma = c->sigma;
  const int d = c->d;
  int qx[4], qy[4];
  if (s.stiffener_orientation == 1) {
    qx[0] = c->px[0], qy[0] = c->py[0] + c->R(p.t_fo / 2);
    qx[1] = qx[0] - d * c->R(t_z), qy[1] = qy[0];
    qx[3] = c->px[1], qy[3] = c->py[1] - c->R(p.t_fu / 2);
    qx[2] = qx[3] - d * c->R(t_z), qy[2] = qy[3];
  } else {
    qx[0] = c->px[0] + d * c->R(p.t_fo / 2 * sigma), qy[0] = c->py[0] + c->R(p.t_fo / 2 * kappa);
    qx[1] = qx[0] - d * c->R(t_z * kappa), qy[1] = qy[0] + c->R(t_z * sigma);
    qx[3] = c->px[1] - d * c->R(p.t_fu / 2 * sigma), qy[3] = c->py[1] - c->R(p.t_fu / 2 * kappa);
    qx[2] = qx[3] - d * c->R(t_z * kappa), qy[2] = qy[3] + c->R(t_z * sigma);
  }
  pxFgc(c->light_grey);
  pxFill(4, qx, qy);
  for (int i = 0; i < 3; ++i) Line(qx[i], qy[i], qx[i + 1], qy[i + 1], UI_Black);
  Line(qx[0], qy[0], qx[3], qy[3], UI_Black);
}

// Where a flange of thickness t ends on the mitred plate face: from the beam's top corner (or
// bottom corner) t across the beam and on along it until the face, in pixels per mm along the
// beam at that face.
void Mitre_Band_Corner(const Sketch_Draw_Rec* c, double t, bool top, int* x, int* y) {
  const double phi = Sketch_Mitre_Angle(c->g, c->side);
  const double k = Sketch_Divide(c->s * std::cos(phi), std::cos(Pi / 2 - phi - c->theta));
  const int sign = top ? 1 : -1;
  *x = c->px[top ? 0 : 1] + sign * c->d * Round_To_Pixel(t * k);
  *y = c->py[top ? 0 : 1] + sign * (c->R(t) - Round_To_Pixel(t * k * c->tau));
}

}  // namespace

void Sketch_Mitre_Band_Corners(const Sketch_Draw_Rec* c, int* top_x, int* top_y, int* bottom_x, int* bottom_y) {
  const Steel_Profile_Rec& p = c->g->sides[c->side].beam.profile;
  Mitre_Band_Corner(c, p.t_fo, true, top_x, top_y);
  Mitre_Band_Corner(c, p.t_fu, false, bottom_x, bottom_y);
}

int Sketch_Column_Top(const Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  const int kind = s.connection_kind;
  const bool bolted = kind != Connection_Welded;
  int top;
  if (c->corner_2 || c->corner_3 || c->t_joint_2) {
    top = c->y_t + c->R(face->h);
    if (kind == Connection_End_Plate && (c->corner_2 || c->t_joint_2)) top += c->R(Sketch_Divide(s.end_plate.t, c->kappa));
    // The mitred column ends under its own plate, along the joint line.
    if (c->corner_3)
      top += c->R(Sketch_Divide(Sketch_Mitre_Plate_Thickness(g, c->side), std::cos(Sketch_Mitre_Angle(g, c->side))));
  } else if (c->corner_1) {
    top = c->y_t;
    if (bolted && g->head_plate.t > 0.1 && !g->tension_plate) top += c->R(Sketch_Divide(g->head_plate.t, c->kappa));
    top -= c->R(Column_Projection(c, s));
  } else if (s.e_1_prime <= 0.001) {
    top = c->y_t - c->R(Sketch_Side_Extents[c->side].above);
  } else {
    top = c->y_t - c->R(s.e_1_prime);
    if (bolted) top += c->R(s.e_o) - c->R(Column_Projection(c, s));
  }
  return top;
}

void Draw_Sketch_Column(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  const int d = c->d;
  const double h_c = g->column.h;
  const int top = Sketch_Column_Top(c);
  const int far_x = c->x_f - d * c->R(h_c);
  int far_top = top;
  if ((c->corner_1 || c->corner_2 || c->t_joint_2) && s.beam.beam_inclined) far_top = top + c->R(h_c * c->tau);
  else if (c->t_joint_1) far_top = top + c->R(h_c * std::tan(Sketch_Column_Top_Slope(c)));
  if (c->corner_3) far_top = top - c->R(h_c * std::tan(Sketch_Mitre_Angle(g, c->side)));
  const int bottom = c->y1 - 10;
  Quad_X[0] = c->x_f, Quad_Y[0] = top;
  Quad_X[1] = c->x_f, Quad_Y[1] = bottom;
  Quad_X[2] = far_x, Quad_Y[2] = bottom;
  Quad_X[3] = far_x, Quad_Y[3] = far_top;
  Fill_Quad(c->pale_blue);
  pxFgc(c->light_blue);
  // The flange at the right side's face is the column's bottom flange t_fu, at the left one's t_fo.
  const int t_face = c->R(c->side == 0 ? g->column.t_fu : g->column.t_fo);
  const int t_far = c->R(c->side == 0 ? g->column.t_fo : g->column.t_fu);
  if (far_top == top) {
    pxRect(c->x_f, top, c->x_f - d * t_face, bottom);
    pxRect(far_x, bottom, far_x + d * t_far, far_top);
  } else {
    // Each flange's top point moves along the sloped top by the flange thickness.
    const double slope = Sketch_Divide(far_top - top, far_x - c->x_f);
    const int face_x[4] = {c->x_f, c->x_f, c->x_f - d * t_face, c->x_f - d * t_face};
    const int face_y[4] = {top, bottom, bottom, top + static_cast<int>(std::lround(-d * t_face * slope))};
    pxFill(4, face_x, face_y);
    const int far_xs[4] = {far_x, far_x, far_x + d * t_far, far_x + d * t_far};
    const int far_ys[4] = {far_top, bottom, bottom, far_top + static_cast<int>(std::lround(d * t_far * slope))};
    pxFill(4, far_xs, far_ys);
  }
  Line(far_x, bottom, far_x, far_top, UI_Black);
  Line(c->x_f, top, c->x_f, bottom, UI_Black);
  if (c->kind == Joint_Kind_Frame_Corner || c->kind == Joint_Kind_T_Joint || s.e_1_prime > 0.1)
    Line(c->x_f, top, far_x, far_top, UI_Black);
}

void Draw_Sketch_Column_Stiffeners(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  if (c->corner_2 || c->corner_3 || c->t_joint_2) return;
  const int d = c->d;
  const double h_c = g->column.h;
  const int x_a = c->x_f - d * c->R(c->side == 0 ? g->column.t_fu : g->column.t_fo);
  const double full = h_c - g->column.t_fo - g->column.t_fu;
  const double a_c = g->a_st_f_c;
  const bool own_intermediate = s.n_intermediate_stiffeners >= 1;
  // On the settings page the right side's pass has drawn the stiffeners of a two-sided joint.
  const bool shared_drawn = c->side == 1 && c->side_field == 2 && Sketch_Side == 2;
  struct Level {
    int y;
    double length, thickness;
    bool intermediate;
  };
  Level levels[5];
  int n = 0;
  // The levels are measured from the right beam's top; the left beam's top lies the offset lower.
  const double y_1 = g->u_st_c - (c->side == 1 && c->side_field == 2 ? g->top_edge_offset : 0.0);
  const int y_s = c->y_t + c->R(y_1);
  const double l_st = g->column_stiffener.l >= 0.1 ? g->column_stiffener.l : full;
  const double t_st = g->column_stiffener.t;
  if (!shared_drawn) levels[n++] = {y_s, l_st, t_st, false};
  if (own_intermediate) {
    const double l = s.l_st_z > 0.1 ? s.l_st_z : l_st, t = s.t_st_z > 0.1 ? s.t_st_z : t_st;
    levels[n++] = {y_s + c->R(s.d_st_z), l, t, true};
  }
  const int second = c->R(g->d_st_c);
  if (!shared_drawn && second >= 1) levels[n++] = {y_s + second, l_st, t_st, false};
  for (const double v : {g->d_sto_c, g->d_stu_c})
    if (!shared_drawn && c->R(v) > 0) levels[n++] = {y_s + c->R(v), l_st, t_st, false};
  int last_y = y_s;
  for (int i = 0; i < n; ++i) {
    const Level& v = levels[i];
    if (!v.intermediate) last_y = std::max(last_y, v.y);
    const int x_b = x_a - d * c->R(v.length), half = c->R(v.thickness / 2);
    Draw_Rectangle_Screen(x_a, v.y - half, x_b, v.y + half, c->light_grey, 1, UI_Black);
    if (!(a_c > 0.0707106781)) continue;
    const int leg = c->R(a_c * std::sqrt(2.0));
    // Quadrants of the corner welds, right side; the left side takes the mirrored ones.
    const int lower_a = c->side == 0 ? 2 : 3, upper_a = c->side == 0 ? 1 : 0;
    const int lower_b = c->side == 0 ? 3 : 2, upper_b = c->side == 0 ? 0 : 1;
    Draw_Root_Radius_Screen(x_a, v.y + half, leg, lower_a, c->grey, 1, UI_Black);
    const bool tight = i == 0 && !shared_drawn &&
                       ((s.connection_kind == Connection_Welded && s.e_1_prime > 0.1 &&
                         a_c * std::sqrt(2.0) > s.e_1_prime + 0.001) ||
                        (s.connection_kind == Connection_End_Plate && s.h_po + 0.001 < a_c * std::sqrt(2.0)));
    if (tight) Draw_Root_Radius_Screen(x_a, v.y - half, c->R(a_c), lower_a, c->grey, 1, UI_Black);
    else Draw_Root_Radius_Screen(x_a, v.y - half, leg, upper_a, c->grey, 1, UI_Black);
    if (g->stiffeners_at_all_flanges && !(v.intermediate && s.l_st_z > 0.1)) {
      Draw_Root_Radius_Screen(x_b, v.y + half, leg, lower_b, c->grey, 1, UI_Black);
      Draw_Root_Radius_Screen(x_b, v.y - half, leg, upper_b, c->grey, 1, UI_Black);
    }
  }
  if (c->corner_1 && g->diagonal_stiffeners && !shared_drawn) Draw_Diagonal_Stiffener(c, x_a, x_a - d * c->R(l_st), last_y);
}

void Draw_Sketch_Beam_Outline(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  const Beam_Member_Rec& b = s.beam;
  const int d = c->d, kind = s.connection_kind;
  const double kappa = c->kappa, sigma = c->sigma, tau = c->tau;
  const bool splice = c->kind == Joint_Kind_Beam_Splice;
  // A splice draws its second half's section once the page has worked it out; until then
  // both halves are the first's.
  const bool second = splice && g->sides[1].beam.profile.h > 0.1;
  const Steel_Profile_Rec& profile = second ? g->sides[1].beam.profile : b.profile;
  const double h = profile.h;
  const double t_sep = Sketch_Separation_Layer(c, s) ? s.separation_layer.t : 0.0;
  int x_e = c->x_f + d * c->R(t_sep / 2);
  if (!c->corner_2 && !c->corner_3 && !c->t_joint_2) {
    if (kind == Connection_End_Plate) x_e += d * c->R(s.end_plate.t);
    else if (kind == Connection_Flange_Cleats) x_e += d * c->R(s.g_a);
    else if (kind == Connection_Splice_Plates) x_e += d * c->R(g->splice_gap / 2);
  }
  const bool real_haunch = Sketch_Real_Haunch(&s);
  const double h_v = real_haunch ? Calc_Haunch_Height(b.L_v, b.theta_b, b.theta_v) : 0.0;
  int* px = c->px;
  int* py = c->py;
  px[0] = x_e, py[0] = c->y_t_beam;
  if (splice && g->sides[0].connection_kind == Connection_Splice_Plates) {
    if (g->splice_sets[0].has_plates && g->splice_sets[0].outer_plate.t > 0.001) {
      py[0] += c->R(g->splice_sets[0].outer_plate.t);
      if (g->splice_sets[0].filler_outer > 0.001) py[0] += c->R(g->splice_sets[0].filler_outer);
    } else if (c->side == 1) {
      // Without a top plate the second beam keeps its own level against the first one.
      py[0] += c->R(Sketch_Splice_Top_Offset(g));
    }
  }
  if (real_haunch && b.haunch_both_sides) py[0] += c->R(h_v);
  px[1] = x_e, py[1] = py[0] + (splice ? c->R(h) : c->R(Calc_Beam_Vertical_Depth(&b)));
  const bool inner_splice = c->corner_1 && kind == Connection_Welded && b.end_plate_splice;
  if (!real_haunch && !inner_splice && c->app != 181) {
    px[2] = px[1] + d * c->R(c->L_draw), py[2] = py[1] - c->R(c->L_draw * tau);
    px[3] = px[2], py[3] = py[0] - c->R(c->L_draw * tau);
  } else {
    const double L = c->app == 181 ? b.L_v : h / 2 + b.L_v;
    px[2] = px[1] + d * c->R(L), py[2] = py[1] - c->R(L * tau);
    px[3] = px[2] + d * c->R(h * sigma), py[3] = py[2] - c->R(h * kappa);
  }
  if (c->corner_3) {
    // The beam end lies on the joint line, behind the plate on the beam's side of it.
    const double phi = Sketch_Mitre_Angle(g, c->side);
    const double t = Sketch_Divide(Sketch_Mitre_Plate_Thickness(g, c->side), std::cos(Pi / 2 - phi - c->theta));
    const double h_c = g->column.h;
    px[0] -= d * (c->R(h_c) - c->R(t * kappa)), py[0] += c->R(h_c * tau) - c->R(t * sigma);
    px[1] += d * c->R(t * kappa), py[1] -= c->R(t * sigma);
  }
  if (c->corner_2 || c->t_joint_2) {
    const double h_c = g->column.h;
    if (c->t_joint_2) {
      px[1] -= c->R(h_c) + c->R(c->L_draw);
      py[1] += c->R(h_c * tau) + c->R(c->L_draw * tau);
      px[0] = px[1], py[0] = py[1] - c->R(Sketch_Divide(h, kappa));
    } else {
      const double t_k = Sketch_Head_Plate_Thickness(c->g, c->side);
      const double p = kind == Connection_End_Plate ? s.h_po : kind == Connection_Welded ? g->h_zw_o : 0.0;
      if ((kind == Connection_Welded && t_k > 0.1) || (kind == Connection_End_Plate && s.stiffener_orientation == 1)) {
        px[0] -= d * c->R(h_c), py[0] += c->R(h_c * tau);
        px[1] = px[0], py[1] += c->R(h_c * tau);
        if (kind == Connection_Welded) {
          px[0] += d * c->R(t_k), py[0] -= c->R(t_k * tau), px[1] += d * c->R(t_k), py[1] -= c->R(t_k * tau);
        } else {
          px[0] -= d * c->R(p * kappa), py[0] += c->R(p * kappa * tau);
          px[1] -= d * c->R(p * kappa), py[1] += c->R(p * kappa * tau);
        }
      } else {
        const double t_p = s.end_plate.t;
        px[1] -= d * (c->R(h_c) + c->R(t_p * sigma)), py[1] += c->R(h_c * tau) + c->R(t_p * sigma * tau);
        px[1] -= d * c->R(p * kappa), py[1] += c->R(p * kappa * tau);
        px[1] -= d * c->R(t_p * sigma), py[1] += c->R(t_p * sigma * tau);
        px[0] = px[1] - d * c->R(h * sigma), py[0] = py[1] - c->R(h * kappa);
      }
    }
  }
  pxFgc(c->pale_blue);
  pxFill(4, px, py);
  pxFgc(UI_Black);
  if (c->corner_2 && kind == Connection_End_Plate && g->head_plate.t > 0.1) Draw_Beam_End_Block_Plate(c);
}

void Draw_Sketch_Beam_Bands_And_Lines(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  const Beam_Member_Rec& b = s.beam;
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  const Steel_Profile_Rec& profile = b.profile;
  const int d = c->d, kind = s.connection_kind;
  const double kappa = c->kappa, sigma = c->sigma, tau = c->tau;
  const int* px = c->px;
  const int* py = c->py;
  const bool real_haunch = Sketch_Real_Haunch(&s);
  const bool inner_splice = c->corner_1 && kind == Connection_Welded && b.end_plate_splice;
  const bool vertical_end = !real_haunch && !inner_splice && c->app != 181;
  const bool plate_switch = kind == Connection_End_Plate && s.stiffener_orientation == 1;
  const double t_k = Sketch_Head_Plate_Thickness(c->g, c->side);
  int bx[4], by[4];
  const double t_fo = profile.t_fo, t_fu = profile.t_fu;
  if (t_fo > 0.001) {
    bx[0] = px[0], by[0] = py[0];
    const bool perpendicular = c->corner_2 && (kind == Connection_Welded ? t_k <= 0.1 : !plate_switch);
    if (perpendicular) bx[1] = px[0] + d * c->R(t_fo * sigma), by[1] = py[0] + c->R(t_fo * kappa);
    else if (c->corner_3) Mitre_Band_Corner(c, t_fo, true, &bx[1], &by[1]);
    else bx[1] = px[0], by[1] = py[0] + c->R(Sketch_Divide(t_fo, kappa));
    bx[3] = px[3], by[3] = py[3];
    if (vertical_end) bx[2] = px[3], by[2] = py[3] + c->R(face->t_fo);
    else bx[2] = px[3] + d * c->R(t_fo * sigma), by[2] = py[3] + c->R(t_fo * kappa);
    pxFgc(c->light_blue);
    pxFill(4, bx, by);
    Line(bx[1], by[1], bx[2], by[2], UI_Black);
    if (!c->t_joint_2) Line(bx[0], by[0], bx[1], by[1], UI_Black);
    if (c->app == 181) Line(bx[2], by[2], bx[3], by[3], UI_Black);
  }
  // Where the bottom band starts: at the haunch end of a welded haunch.
  const bool haunch_grey = real_haunch && !profile.rolled && !(c->side == 0 && c->corner_2);
  int b0x = px[1], b0y = py[1];
  if (haunch_grey) b0x = px[1] + d * c->R(b.L_v), b0y = py[1] - c->R(b.L_v * tau);
  if (t_fu > 0.001) {
    bx[0] = b0x, by[0] = b0y, bx[1] = px[2], by[1] = py[2];
    if (vertical_end) {
      bx[2] = px[2], by[2] = py[2] - c->R(Sketch_Divide(t_fu, kappa));
      if (c->t_joint_2 || (c->corner_2 && plate_switch)) bx[3] = b0x, by[3] = b0y - c->R(Sketch_Divide(t_fu, kappa));
      else if (c->corner_2) bx[3] = b0x - d * c->R(t_fu * sigma), by[3] = b0y - c->R(t_fu * kappa);
      else if (c->corner_3) Mitre_Band_Corner(c, t_fu, false, &bx[3], &by[3]);
      else bx[3] = b0x, by[3] = b0y - c->R(face->t_fu);
    } else {
      bx[2] = px[2] - d * c->R(t_fu * sigma), by[2] = py[2] - c->R(t_fu * kappa);
      if (c->corner_2) bx[3] = b0x - d * c->R(t_fu * sigma), by[3] = b0y - c->R(t_fu * kappa);
      else bx[3] = b0x, by[3] = b0y - c->R(Sketch_Divide(t_fu, kappa));
    }
    pxFgc(c->light_blue);
    pxFill(4, bx, by);
    Line(bx[2], by[2], bx[3], by[3], UI_Black);
    Line(bx[0], by[0], bx[3], by[3], UI_Black);
    if (c->app == 181) Line(bx[1], by[1], bx[2], by[2], UI_Black);
  }
  Draw_Sketch_Haunch_Gusset(c);
  // The bottom line: grey under a welded haunch, black beyond it.
  if (haunch_grey) {
    Line(px[2], py[2], px[1], py[1], UI_Grey180);
    Line(px[2], py[2], b0x, b0y, UI_Black);
  } else {
    Line(px[2], py[2], px[1], py[1], UI_Black);
  }
  Line(px[0], py[0], px[3], py[3], UI_Black);
  if (c->app == 181) Line(px[2], py[2], px[3], py[3], UI_Black);
  const bool separation = Sketch_Separation_Layer(c, s);
  if ((!c->has_column || c->corner_3) &&
      (separation || c->kind == Joint_Kind_Beam_Splice || (kind == Connection_Splice_Plates && g->splice_gap > 0.001)))
    Line(px[0], py[0], px[1], py[1], UI_Black);
}

double Sketch_Column_Head_Plate_Thickness(const Sketch_Draw_Rec* c, double* a_k, bool* welds) {
  const Joint_Geometry_Rec* g = c->g;
  int present = 0;
  double cut = 0, a_w = 0;
  Plate_Rec plate{};
  *a_k = 0, *welds = true;
  Get_Frame_Corner_Head_Plate(g, c->side, 0, &present, &cut, a_k, &a_w, &plate);
  if (present <= 0) return 0.0;
  // The joint's head-plate and tension-plate block on an end plate takes the head plate's place
  // when either of its flags is set, and leaves it without welds otherwise.
  if (g->sides[c->side].connection_kind == Connection_End_Plate && g->head_plate.t > 0.1) {
    *welds = false;
    if (g->head_plate_present || g->tension_plate) return 0.0;
  }
  return plate.t;
}

double Sketch_Column_Top_Slope(const Sketch_Draw_Rec* c) {
  if (c->t_joint_1) return c->d * Calc_T_Joint_System_Line_Angle(c->g, 0);
  return c->theta;
}

void Draw_Sketch_Column_Top_Plates(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  const int d = c->d, kind = s.connection_kind;
  const double phi = Sketch_Column_Top_Slope(c), c_c = std::cos(phi), s_c = std::sin(phi), t_c = std::tan(phi);
  const double h_c = g->column.h, w = h_c - g->column.t_fo - g->column.t_fu;
  const double t_f = c->side == 0 ? g->column.t_fu : g->column.t_fo, t_far = c->side == 0 ? g->column.t_fo : g->column.t_fu;
  double a_k = 0;
  bool head_welds = true;
  const double t_k = Sketch_Column_Head_Plate_Thickness(c, &a_k, &head_welds);
  const bool block = kind == Connection_End_Plate && g->head_plate.t > 0.1;
  int px[4], py[4];
  if (kind == Connection_Welded && t_k > 0.1) {
    if (c->t_joint_1) {
      px[0] = c->x_f - d * c->R(t_f), py[0] = c->y_t + c->R(t_f * t_c) + c->R(t_k / c_c);
      px[1] = px[0] - d * c->R(w), py[1] = py[0] + c->R(w * t_c);
      px[2] = px[1], py[2] = py[1] - c->R(t_k / c_c);
      px[3] = px[0], py[3] = py[0] - c->R(t_k / c_c);
    } else {
      const double run = h_c - g->column.t_fo;
      px[0] = c->x_f, py[0] = c->y_t + c->R(Sketch_Divide(t_k, c->kappa));
      px[1] = px[0] - d * c->R(run), py[1] = py[0] + c->R(run * c->tau);
      px[2] = px[1] - d * c->R(t_k * c->sigma), py[2] = py[1] - c->R(t_k * c->kappa);
      px[3] = px[0], py[3] = py[0] - c->R(Sketch_Divide(t_k, c->kappa));
    }
    Draw_Polygon_Screen(4, px, py, c->t_joint_1 ? c->light_grey : c->light_blue, 1, UI_Black);
    if (a_k > 0.1) {
      Draw_Sketch_Weld(c, px[1], py[1], Sketch_Weld_Leg(a_k, phi + Pi / 2), 3 * Pi / 2, phi + Pi / 2);
      Draw_Sketch_Weld(c, px[1], py[1], a_k * std::sqrt(2.0), phi + Pi / 2, Pi / 2);
    }
    return;
  }
  if (kind != Connection_End_Plate) return;
  if (t_k > 0.1) {
    const double t = Sketch_Divide(t_k, c_c), t_fo_face = Sketch_Face_Profile(&s)->t_fo;
    int drop = c->R(t);
    if (c->corner_1) {
      drop = Round_To_Pixel(c->s / 2 * t_fo_face) + Round_To_Pixel(c->s / 2 * t);
      if (s.h_po < s.e_o) drop += Round_To_Pixel(c->s / 2 * (t - t_fo_face));
    }
    px[0] = c->x_f - d * c->R(t_f), py[0] = c->y_t + c->R(t_f * t_c) + drop;
    px[1] = px[0] - d * c->R(w), py[1] = py[0] + c->R(w * t_c);
    px[2] = px[1], py[2] = py[1] - c->R(t);
    px[3] = px[0], py[3] = py[0] - c->R(t);
    Draw_Polygon_Screen(4, px, py, c->light_grey, 1, UI_Black);
    const double a = g->a_st_f_c;
    if (head_welds) {
      const bool flush = !c->corner_1 || (s.h_po - 0.001 <= s.e_o && (a <= 0.1 || s.h_po - 0.001 <= 2 * a));
      if (!flush) {
        const double beta = phi + Pi / 2, beta_2 = Pi / 2 - phi;
        Draw_Sketch_Weld(c, px[3], py[3], Sketch_Weld_Leg(a, beta), Pi / 2, beta);
        Draw_Sketch_Weld(c, px[1], py[1], Sketch_Weld_Leg(a, beta), 3 * Pi / 2, beta);
        Draw_Sketch_Weld(c, px[2], py[2], Sketch_Weld_Leg(a, beta_2), phi, beta_2);
        Draw_Sketch_Weld(c, px[0], py[0], Sketch_Weld_Leg(a, beta_2), phi + Pi, beta_2);
      } else {
        Draw_Sketch_Weld(c, px[3], py[3], t, phi + Pi, Pi / 2 - phi);
        Draw_Sketch_Weld(c, px[2], py[2], t, 3 * Pi / 2, phi + Pi / 2);
      }
    }
  }
  if (!block) return;
  // The block's plate on the column top: from flange to flange, or as the tension plate from the
  // far flange's mid-plane over the beam by its length.
  const double t_z = g->head_plate.t;
  const double a = g->tension_plate ? h_c - t_far / 2 - c_c * g->l_z : t_f / 2;
  const double L = g->tension_plate ? c_c * g->l_z : w + (g->column.t_fo + g->column.t_fu) / 2;
  const int top = Sketch_Column_Top(c);
  px[0] = c->x_f - d * c->R(a), py[0] = top + c->R(a * t_c);
  px[1] = px[0] - d * c->R(L), py[1] = py[0] + c->R(L * t_c);
  px[2] = px[1], py[2] = py[1] - c->R(t_z / c_c);
  if (g->tension_plate) px[3] = px[0] - d * c->R(t_z * s_c), py[3] = py[0] - c->R(t_z * c_c);
  else px[3] = px[0], py[3] = py[0] - c->R(t_z / c_c);
  Draw_Polygon_Screen(4, px, py, c->light_blue, 1, UI_Black);
  if (!(a_k > 0.1)) return;
  const double beta = phi + Pi / 2, beta_2 = Pi / 2 - phi;
  Draw_Sketch_Weld(c, px[1], py[1], Sketch_Weld_Leg(a_k, beta), Pi / 2, beta);
  Draw_Sketch_Weld(c, px[1] + d * c->R(t_far / 2 * c_c), py[1] - c->R(t_far / 2 * s_c), Sketch_Weld_Leg(a_k, beta),
                   3 * Pi / 2, beta);
  if (!g->tension_plate) {
    Draw_Sketch_Weld(c, px[0], py[0], Sketch_Weld_Leg(a_k, beta_2), phi, beta_2);
    Draw_Sketch_Weld(c, px[0] - d * c->R(t_f / 2 * c_c), py[0] + c->R(t_f / 2 * s_c), Sketch_Weld_Leg(a_k, beta_2),
                     phi + Pi, beta_2);
  } else {
    Draw_Sketch_Weld(c, c->x_f - d * c->R(t_f), c->y_t + c->R(t_f * t_c), Sketch_Weld_Leg(a_k, beta_2), phi - Pi,
                     beta_2);
  }
}

#include <cmath>

#include "foundation/plane_geometry.h"
#include "joint/joint_geometry.h"
#include "list/point_transforms.h"
#include "platform/window_drawing.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sheetkit/ui_palette.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

void System_Line(int x1, int y1, int x2, int y2) {
  pxSLn(5);
  pxFgc(UI_Black);
  pxTkLn(x1, y1, x2, y2, 2);
  pxSLn(0);
}

void Dot(int x, int y, int colour) {
  static const unsigned char disc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
  static const KWQ_Mask_Rec mark = {5, 5, 1, disc};
  pxFgc(colour);
  pxMask(x - 2, y - 2, x + 2, y + 2, &mark, 1);
}

// What the lines and points of a side share.
struct Axes {
  double z_c = 0, z_prime = 0;  // column centroid from its left face; the face's distance to the column axis
  double z_b = 0;               // the beam axis below the beam's top at the face
  double psi = 0, tan_psi = 0;  // the member's slope at the face
  double h_v = 0;
  bool real_haunch = false, corner_haunch = false;
  int x_a = 0;                  // the column's system line
  int cx = 0, cy = 0;           // the corner point X of a haunched beam over the column
  bool has_corner_point = false;
};

const Joint_Side_Rec& Side(const Sketch_Draw_Rec* c) { return c->g->sides[c->side]; }

// Outer splice-plate thickness and its packing of the top flange set, when there is a plate.
double Top_Splice_Plate(const Joint_Geometry_Rec* g, double* packing) {
  const Splice_Plate_Set_Rec& top = g->splice_sets[0];
  *packing = top.filler_outer;
  return top.has_plates ? top.outer_plate.t : 0.0;
}

Axes Side_Axes(const Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  Axes a;
  const double h_c = c->has_column ? g->column.h : 0.0;
  a.z_c = c->has_column ? g->column.z_s : 0.0;
  a.z_prime = c->side == 0 ? h_c - a.z_c : a.z_c;
  a.z_b = Calc_Beam_End_Depth(&s, c->corner_2 ? 1 : 0);
  a.psi = s.beam.mean_slope * Pi / 180;
  a.tan_psi = std::tan(a.psi);
  a.real_haunch = Sketch_Real_Haunch(&s);
  a.h_v = a.real_haunch ? Calc_Haunch_Height(s.beam.L_v, s.beam.theta_b, s.beam.theta_v) : 0.0;
  a.corner_haunch = c->corner_2 && a.real_haunch;
  a.x_a = c->side == 0 ? c->x_f - c->R(h_c - a.z_c) : c->x_f + c->R(a.z_c);
  if (a.corner_haunch) {
    // The corner's bisector from the column line meets the beam's system line.
    const double t_p = s.connection_kind == Connection_End_Plate ? s.end_plate.t : 0.0;
    const int y_c = c->y_t + c->R(Calc_Haunched_Beam_End_Position(&s, t_p));
    double beta = (Pi / 2 - s.beam.theta_v * Pi / 180) / 2;
    if (c->side == 1) beta = Pi - beta;
    const int px = a.x_a, py = c->y_t + c->R(a.z_b) + c->R((h_c - a.z_c) * c->tau);
    double x = 0, y = 0;
    if (Intersect_Lines(a.x_a, y_c, a.x_a + c->R(100 * std::tan(beta)), y_c - c->R(100.0), px, py,
                        px + c->d * c->R(100.0), py - c->R(100 * c->tau), &x, &y) == 0) {
      a.cx = Round_To_Pixel(x), a.cy = Round_To_Pixel(y);
      a.has_corner_point = true;
    }
  }
  return a;
}

// The beam's point at the face before the shifts of the system points.
void Beam_Point(const Sketch_Draw_Rec* c, const Axes& a, int* x, int* y) {
  const Joint_Side_Rec& s = Side(c);
  *x = c->x_f, *y = c->y_t_beam + c->R(a.z_b);
  if (a.real_haunch && s.beam.haunch_both_sides) *y += c->R(a.h_v);
  if (s.connection_kind == Connection_Splice_Plates) {
    double packing = 0;
    const double t_a = Top_Splice_Plate(c->g, &packing);
    if (t_a > 0.001) *y += c->R(t_a);
    if (packing < -0.001) *y -= c->R(packing);
    *y += c->R(c->g->splice_offset);
  }
}

}  // namespace

void Draw_Sketch_System_Lines(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  const Beam_Member_Rec& b = s.beam;
  const Axes a = Side_Axes(c);
  const int d = c->d, kind = s.connection_kind;
  const double h_c = c->has_column ? g->column.h : 0.0, h = b.profile.h, z = b.profile.z_s;
  const double t_p = kind == Connection_End_Plate ? s.end_plate.t : 0.0;
  // The column's line: once on the settings page of a two-sided joint.
  bool column_line = c->has_column && !c->corner_3;
  if (column_line && c->side_field == 2 && Sketch_Side == 2)
    column_line = (Calc_Beam_Top_Edge_Offset(g) > -0.001) == (c->side == 0);
  if (column_line) {
    int y_top = c->y0 + 10;
    if (c->kind == Joint_Kind_Beam_To_Column) {
      if (s.e_1_prime > 0.1) {
        y_top = c->y_t - c->R(s.e_1_prime);
        if (kind != Connection_Welded) {
          const double q = kind == Connection_End_Plate ? (s.h_po > 0.1 ? s.h_po : 0.0)
                           : kind == Connection_Flange_Cleats ? s.flange_cleat.b_fo
                                                              : 0.0;
          y_top += c->R(s.e_o) - c->R(q);
        }
      }
    } else if (a.corner_haunch) {
      y_top = c->y_t + c->R(Calc_Haunched_Beam_End_Position(&s, t_p));
      if (a.has_corner_point) System_Line(a.x_a, y_top, a.cx, a.cy);
    } else {
      y_top = c->y_t + c->R(a.z_b) + c->R(a.z_prime * a.tan_psi);
      if ((c->corner_1 || c->t_joint_1) && kind == Connection_End_Plate) y_top += c->R(t_p * a.tan_psi);
    }
    System_Line(a.x_a, y_top, a.x_a, c->y1 - 10);
  }
  // The beam's line from the face across the connection part to the far end.
  if (!Sketch_Beam_Shown(c)) return;
  const double t_sep = Sketch_Separation_Layer(c, s) ? s.separation_layer.t : 0.0;
  int sx = c->x_f + d * c->R(t_sep / 2), sy = c->y_t_beam + c->R(a.z_b);
  // A welded or end-plate splice keeps the splice-plate records of an earlier choice: only
  // splice plates lift the line by their thickness.
  double packing = 0;
  const double t_a = kind == Connection_Splice_Plates ? Top_Splice_Plate(g, &packing) : 0.0;
  if (c->kind == Joint_Kind_Beam_Splice && c->side == 0) {
    const double z_1 = g->sides[1].beam.profile.z_s;
    sy = c->y_t_beam + c->R(z_1) + (t_a > 0.001 ? c->R(t_a) + c->R(std::max(packing, 0.0))
                                                  : c->R(Sketch_Splice_Top_Offset(g)));
  } else if (c->side == 1 && kind == Connection_Splice_Plates && t_a > 0.001) {
    sy += c->R(t_a) - c->R(std::min(packing, 0.0));
  }
  int ex = sx, ey = sy;
  if (!c->corner_2 && !c->corner_3 && !c->t_joint_2) {
    if (kind == Connection_End_Plate) {
      sy += c->R(t_p * a.tan_psi);
      ex = sx + d * c->R(t_p), ey = sy - c->R(t_p * a.tan_psi);
    } else if (kind == Connection_Flange_Cleats) {
      ex = sx + d * c->R(s.g_a);
    } else if (kind == Connection_Splice_Plates) {
      ex = sx + d * c->R(g->splice_gap / 2);
    }
  }
  const bool perpendicular_end = (c->corner_1 && kind == Connection_Welded && b.end_plate_splice) || c->app == 181;
  int fx, fy;
  if (a.real_haunch && b.haunch_both_sides) {
    sy += c->R(a.h_v), ey += c->R(a.h_v);
    fx = ex + d * c->R(h / 2 + b.L_v), fy = ey;
  } else if (!a.real_haunch && !perpendicular_end) {
    fx = ex + d * c->R(c->L_draw), fy = ey - c->R(c->L_draw * a.tan_psi);
  } else {
    // Kinked at the haunch's end: the haunched part's axis, then the beam's own.
    const double th_b = c->theta, th_v = b.theta_v * Pi / 180, sg = c->sigma, tau = c->tau;
    const double k = b.L_v - Sketch_Divide(std::sin((th_b + th_v) / 2) * (h - z), std::cos((th_v - th_b) / 2));
    const double along = b.L_v - (h - z) * sg;
    int kx, ky;
    if (a.corner_haunch && a.has_corner_point) {
      fx = a.cx, fy = a.cy;
      kx = sx + d * (c->R(b.L_v) + c->R(h / 2) - c->R((h - z) * sg));
      ky = sy + c->R((h - z) * tau * sg) - c->R(b.L_v * tau) - c->R(h / 2 * tau);
    } else {
      fx = ex + d * c->R(k), fy = ey - c->R(k * a.tan_psi);
      kx = fx + d * (c->R(along) + c->R(h / 2) - c->R(k));
      ky = fy + c->R(k * tau) - c->R(along * tau) - c->R(h / 2 * tau);
    }
    if (a.real_haunch) {
      int rx = ex, ry = ey + c->R(Sketch_Divide(z, c->kappa)) - c->R(a.z_b);
      if (a.corner_haunch && kind == Connection_End_Plate) {
        rx -= d * (c->R(h_c) + c->R(s.h_po * c->kappa) + c->R((t_p + h - z) * sg));
        ry += c->R(h_c * tau) + c->R(s.h_po * sg) + c->R((t_p + h - z) * sg * tau);
      }
      pxFgc(UI_Grey180);
      pxTkLn(fx, fy, rx, ry, 1);
    }
    if (std::abs(kx - fx) + std::abs(ky - fy) > 0) System_Line(kx, ky, fx, fy);
    if (a.corner_haunch) return;
  }
  int gx = sx, gy = sy;
  if (c->t_joint_2) {
    gx = sx - c->R(h_c) - c->R(c->L_draw), gy = sy + c->R(h_c * a.tan_psi) + c->R(c->L_draw * a.tan_psi);
  } else if (c->has_column) {
    gx = sx - d * c->R(a.z_prime), gy = sy + c->R(a.z_prime * a.tan_psi);
  }
  System_Line(gx, gy, fx, fy);
  if (!c->corner_3) return;
  // The mitred corner: both members' outlines continued through the joint line.
  const double phi = Sketch_Mitre_Angle(g, c->side), h_face = Sketch_Face_Profile(&s)->h;
  const int far_x = c->x_f - d * c->R(h_c), end_x = c->x_f + d * c->R(c->L_draw);
  const int h_vert = c->R(Calc_Beam_Vertical_Depth(&b));
  pxSLn(2);
  pxFgc(UI_Black);
  pxTkLn(c->x_f, c->y_t + c->R(h_face), c->x_f, c->y1 - 10, 1);
  pxTkLn(far_x, c->y1 - 10, far_x, c->y_t + c->R(h_face) - c->R(h_c * std::tan(phi)), 1);
  pxTkLn(far_x, c->y_t + c->R(h_c * c->tau), end_x, c->y_t - c->R(c->L_draw * c->tau), 1);
  pxTkLn(c->x_f, c->y_t + h_vert, end_x, c->y_t + h_vert - c->R(c->L_draw * c->tau), 1);
  pxSLn(0);
}

void Draw_Sketch_System_Points(Sketch_Draw_Rec* c) {
  if (!Sketch_Beam_Shown(c)) return;
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  const Axes a = Side_Axes(c);
  const int d = c->d, kind = s.connection_kind;
  const double h_c = c->has_column ? g->column.h : 0.0, h = s.beam.profile.h, z = s.beam.profile.z_s;
  const double t_p = kind == Connection_End_Plate ? s.end_plate.t : 0.0;
  int bx, by;
  Beam_Point(c, a, &bx, &by);
  const int beam_x = bx, beam_y = by;
  if (c->corner_3 || c->kind == Joint_Kind_Beam_Splice) {
    Dot(bx, by, UI_Blue);
  } else if (a.corner_haunch) {
    if (a.has_corner_point) Dot(a.cx, a.cy, UI_Blue);
  } else if (c->corner_2 || c->t_joint_2) {
    // Over the column flange under the beam.
    const double t_under = c->side == 0 ? g->column.t_fu : g->column.t_fo;
    bx -= d * c->R(t_under / 2), by += c->R(t_under / 2 * c->tau);
    if (c->t_joint_2) {
      const double lever = (h - z) * c->sigma;
      bx -= c->R(lever), by += c->R(lever * c->tau);
      Dot(bx, by, UI_Blue);
      Dot(c->x_f - c->R(h_c) + c->R(g->column.t_fo / 2) - c->R(lever),
          by + c->R(h_c * c->tau) - c->R(g->column.t_fo / 2 * c->tau) + c->R(lever * c->tau), UI_Blue);
    } else {
      Dot(bx, by, UI_Blue);
    }
  } else {
    if (kind == Connection_End_Plate) by += c->R(t_p * a.tan_psi);
    else if (kind == Connection_Flange_Cleats) by += c->R(s.g_a * a.tan_psi);
    Dot(bx, by, UI_Blue);
  }
  // The column's points at the stiffener levels.
  if (c->kind == Joint_Kind_Beam_To_Column || c->t_joint_1) {
    const int x = c->side == 0 ? c->x_f - c->R(h_c) + c->R(a.z_c) : c->x_f + c->R(a.z_c);
    double v = c->side == 1 && c->side_field == 2 ? g->top_edge_offset : 0.0;
    // Between the two beams of a T-joint the end plates' drops along their slopes come off.
    if (v != 0 && c->t_joint_1)
      for (int k = 0; k < 2; ++k)
        if (g->sides[k].connection_kind == Connection_End_Plate)
          v -= g->sides[k].end_plate.t * std::tan((k == 0 ? 1 : -1) * Sketch_Side_Slope(&g->sides[k]));
    const double y_1 = g->u_st_c - v;
    Dot(x, c->y_t + c->R(y_1 + g->d_st_c), UI_Blue);
    if (c->kind == Joint_Kind_Beam_To_Column) Dot(x, c->y_t + c->R(y_1), UI_Blue);
  }
  // The joint's system point on the column's line.
  int jx = beam_x, jy = beam_y;
  if (kind == Connection_End_Plate && !c->corner_2 && !c->corner_3 && !c->t_joint_2) jy += c->R(t_p * a.tan_psi);
  if (c->side == 0) {
    jx -= c->R(h_c - a.z_c), jy += c->R((h_c - a.z_c) * a.tan_psi);
  } else if (c->has_column && !c->corner_3) {
    jx += c->R(a.z_c), jy += c->R(a.z_c * a.tan_psi);
  }
  if (a.corner_haunch) jy = beam_y + c->R(Calc_Haunched_Beam_End_Position(&s, t_p)) - c->R(a.z_b);
  Dot(jx, jy, UI_Red);
}

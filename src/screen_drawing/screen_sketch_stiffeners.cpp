#include <cmath>

#include "joint/joint_geometry.h"
#include "platform/window_drawing.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sheetkit/ui_palette.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// One web stiffener S0 … S3 (S0–S1 on the flange, not outlined; S2–S3 only with a given
// length), welded at its corners by the openings given (right side; 0 leaves a corner out).
struct Strip {
  int x[4], y[4];
};

void Draw_Strip(const Sketch_Draw_Rec* c, const Strip& s, bool length_given, double a, const double* starts,
                const double* openings) {
  pxFgc(c->light_grey);
  pxFill(4, s.x, s.y);
  pxFgc(UI_Black);
  pxTkLn(s.x[1], s.y[1], s.x[2], s.y[2], 1);
  pxTkLn(s.x[0], s.y[0], s.x[3], s.y[3], 1);
  if (length_given) pxTkLn(s.x[2], s.y[2], s.x[3], s.y[3], 1);
  if (!(a > 0.001)) return;
  for (int i = 0; i < 4; ++i)
    if (openings[i] > 0) Draw_Sketch_Weld(c, s.x[i], s.y[i], Sketch_Weld_Leg(a, openings[i]), starts[i], openings[i]);
}

// A stiffener perpendicular to the beam, centred on the base point on the bottom flange's
// outer face, welded at all four right corners.
void Perpendicular_Stiffener(const Sketch_Draw_Rec* c, int base_x, int base_y, double l, bool given) {
  const Beam_Member_Rec& b = c->g->sides[c->side].beam;
  const double t = b.beam_stiffener.t, t_fu = b.profile.t_fu, k = c->kappa, sg = c->sigma, th = c->theta;
  const int d = c->d;
  Strip s;
  s.x[0] = base_x - d * c->R(t_fu * sg) - d * c->R(t / 2 * k), s.y[0] = base_y - c->R(t_fu * k) + c->R(t / 2 * sg);
  s.x[1] = s.x[0] + d * c->R(t * k), s.y[1] = s.y[0] - c->R(t * sg);
  s.x[2] = s.x[1] - d * c->R(l * sg), s.y[2] = s.y[1] - c->R(l * k);
  s.x[3] = s.x[0] - d * c->R(l * sg), s.y[3] = s.y[0] - c->R(l * k);
  const double starts[4] = {th + 5 * Pi / 2, th, th + 3 * Pi / 2, th + Pi};
  const double right[4] = {Pi / 2, Pi / 2, Pi / 2, Pi / 2};
  Draw_Strip(c, s, given, b.a_st_f_b, starts, right);
}

// An upright stiffener over a column flange from its foot S0 on the bottom flange's inner face,
// its ends following the flanges' slope, welded in the oblique corners.
void Upright_Stiffener(const Sketch_Draw_Rec* c, int x, int y, double l, bool given) {
  const Beam_Member_Rec& b = c->g->sides[c->side].beam;
  const double t = b.beam_stiffener.t, th = c->theta;
  Strip s;
  s.x[0] = x, s.y[0] = y;
  s.x[1] = x + c->d * c->R(t), s.y[1] = y - c->R(t * c->tau);
  s.x[2] = s.x[1], s.y[2] = s.y[1] - c->R(l);
  s.x[3] = x, s.y[3] = y - c->R(l);
  const double starts[4] = {Pi / 2, th, 3 * Pi / 2, Pi + th};
  const double open[4] = {Pi / 2 + th, Pi / 2 - th, Pi / 2 + th, Pi / 2 - th};
  Draw_Strip(c, s, given, b.a_st_f_b, starts, open);
}

}  // namespace

void Draw_Sketch_Beam_Web_Stiffeners(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& side = g->sides[c->side];
  const Beam_Member_Rec& b = side.beam;
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&side);
  const double t = b.beam_stiffener.t, a = b.a_st_f_b, k = c->kappa, sg = c->sigma, tau = c->tau, th = c->theta;
  const bool given = b.beam_stiffener.l > 0.1;
  double l = b.beam_stiffener.l;
  if (!given) l = c->corner_2 ? face->h - face->t_fo - face->t_fu : b.profile.h - b.profile.t_fo - b.profile.t_fu;
  const int d = c->d;
  const double h_c = g->column.h, t_fo_c = g->column.t_fo, t_fu_c = g->column.t_fu;
  const bool plate = side.connection_kind == Connection_End_Plate;
  const double t_p = plate ? side.end_plate.t : 0.0;
  if (c->t_joint_2) {
    if (c->side != 0) return;
    const int y = c->y_t + c->R(face->h);
    int left_x = c->x_f - c->R(h_c) + c->R(t_fo_c / 2), right_x = c->x_f - c->R(t_fu_c / 2);
    if (b.beam_haunched) {
      // At the haunches' ends beside the column.
      const double th_v = b.theta_v * Pi / 180;
      const int flange = c->R(Sketch_Divide(b.t_f_v / 2, std::sin(th_v)));
      const int plate_run = c->R(Sketch_Divide(t_p, std::tan(th_v)));
      left_x = c->x_f - c->R(h_c) + flange - c->R(b.L_v) - plate_run;
      right_x = c->x_f + c->R(b.L_v) - flange + plate_run;
    }
    Perpendicular_Stiffener(c, left_x, y + c->R(h_c * tau) - c->R(t_fo_c / 2 * tau), l, given);
    Perpendicular_Stiffener(c, right_x, y + c->R(t_fu_c / 2 * tau), l, given);
    return;
  }
  if (c->corner_2) {
    const bool perpendicular = plate && side.stiffener_orientation == 2;
    const double t_k = Sketch_Head_Plate_Thickness(g, c->side);
    const int y_face = c->y_t + c->R(face->h);
    // Over the outer column flange, unless a welded beam's head plate closes the end there.
    if (!(side.connection_kind == Connection_Welded && t_k > 0.1)) {
      if (perpendicular) {
        Perpendicular_Stiffener(c, c->x_f - d * (c->R(h_c) - c->R(t_fo_c / 2)),
                                y_face + c->R(h_c * tau) - c->R(t_fo_c / 2 * tau), l, given);
      } else {
        Upright_Stiffener(c, c->x_f + d * (c->R(t_fo_c / 2) - c->R(h_c) - c->R(t / 2)),
                          c->y_t + c->R(h_c * tau) + c->R(t / 2 * tau) + c->R(face->t_fo) + c->R(l) -
                              c->R(t_fo_c / 2 * tau),
                          l, given);
      }
    }
    // Over the inner column flange, or at its distance along a haunched beam.
    if (Sketch_Real_Haunch(&side)) {
      const int bx = c->x_f + d * (c->R(t_fo_c / 2) - c->R(h_c) + c->R(b.d_st_b * k));
      const int by = c->y_t + c->R(h_c * tau) + c->R(face->t_fo) + c->R(l) - c->R(t_fo_c / 2 * tau) - c->R(b.d_st_b * sg);
      Strip s;
      s.x[0] = bx - d * c->R(t / 2 * k), s.y[0] = by + c->R(t / 2 * sg);
      s.x[1] = s.x[0] + d * c->R(t * k), s.y[1] = s.y[0] - c->R(t * sg);
      s.x[2] = s.x[1] - d * c->R(l * k * sg), s.y[2] = s.y[1] - c->R(l * k * k);
      s.x[3] = s.x[0] - d * c->R(l * k * sg), s.y[3] = s.y[0] - c->R(l * k * k);
      const double starts[4] = {th + Pi / 2, th, th + 3 * Pi / 2, th + Pi};
      const double right[4] = {Pi / 2, Pi / 2, Pi / 2, Pi / 2};
      Draw_Strip(c, s, given, a, starts, right);
    } else if (perpendicular) {
      Perpendicular_Stiffener(c, c->x_f - d * c->R(t_fu_c / 2), y_face + c->R(t_fu_c / 2 * tau), l, given);
    } else {
      Upright_Stiffener(c, c->x_f - d * (c->R(t_fu_c / 2) + c->R(t / 2)),
                        y_face + c->R(t_fu_c / 2 * tau) - c->R(face->t_fu), l, given);
    }
    return;
  }
  // At the haunch's end, on the bottom flange's inner face.
  if (!Sketch_Real_Haunch(&side) || (c->corner_1 && b.end_plate_splice) || c->app == 181) return;
  Strip s;
  s.x[0] = c->px[1] + d * c->R(b.L_v) - d * c->R(b.profile.t_fu * sg);
  s.y[0] = c->py[1] - c->R(b.L_v * tau) - c->R(b.profile.t_fu * k);
  s.x[1] = s.x[0] + d * c->R(t * k), s.y[1] = s.y[0] - c->R(t * sg);
  s.x[3] = s.x[0] - d * c->R(l * sg), s.y[3] = s.y[0] - c->R(l * k);
  s.x[2] = s.x[3] + d * c->R(t * k), s.y[2] = s.y[3] - c->R(t * sg);
  const bool far = b.stiffener_full_height != 0;
  const double starts[4] = {th + Pi / 2, th, th + 3 * Pi / 2, th + Pi};
  const double open[4] = {Pi / 2, Pi / 2, far ? Pi / 2 : 0.0, far ? Pi / 2 : 0.0};
  Draw_Strip(c, s, given, a, starts, open);
}

// The sketches of the bolted plate components 5 and 6: the end plate and the flange cleat in
// bending, each in a side view with the column flange, the beam and the bolt rows.
#include <algorithm>
#include <cmath>

#include "list/dimension_lines.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "profiles/profile_validation.h"
#include "components/component_sketches.h"
#include "sketches/cross_section_plot.h"
#include "components/gk_sketch_parts.h"
#include "sketches/picture_bolts.h"
#include "sketches/picture_plates.h"

using namespace sketch;

// ---- component 5 ----

namespace {

// View 2: the column flange and the end plate from the front with the bolts of each row and the
// beam's section.
void Gk5_Front_View(const Gk5_Rec* r, FILE* list, double scale, double x0, double y0, double dx, double dy,
                    double H) {
  const double b_fc = r->b_fc, b_p = r->end_plate.b, M = std::max(b_fc, b_p), xc = x0 - M / 2;
  const Fastener_Rec& f = r->bolts;
  Plot_Rectangle(xc - b_fc / 2, y0, xc + b_fc / 2, y0 + H, Light_Blue, List_Colour_43, 1, Black);
  Styled_Rectangle(xc - b_p / 2, y0 + f.e, xc + b_p / 2, y0 + f.e + r->end_plate.l, 5, 1, Black);
  static Steel_Profile_Rec beam;
  Reset_Steel_Profile(&beam);
  beam.profile_class = r->last_row_at_edge ? Profile_Class_T : Profile_Class_I;
  beam.h = r->h_b, beam.t_w = r->t_wb;
  beam.b_fo = beam.b_fu = r->b_b > 0.1 ? r->b_b : b_p;
  beam.t_fo = r->t_fb, beam.t_fu = r->t_fb2;
  Validate_Steel_Profile(&beam, nullptr, 0, "");
  Plot_Sketch_Section(&beam, list, scale, xc, y0 + f.e + r->h_pu, Sketch_Fill_Styles[7].plot_colour, 1);
  const int n = std::clamp(r->n_rows, 0, Gk_Max_Rows);
  double y = y0 + f.e + r->e_1;
  const double e2 = r->e_2, w2 = r->w_2;
  for (int i = 0; i < n; ++i) {
    if (r->n_bolts[i] >= 1) {
      const bool four = r->n_sr == 4 && r->n_bolts[i] >= 4, inner = r->n_sr == 4 && !four && r->bolt_pair[i] == 1;
      for (const double s : {-1.0, 1.0}) {
        const double outer = b_p / 2 - e2;
        if (!inner) Front_Bolt(f, xc + s * outer, y);
        if (four || inner) Front_Bolt(f, xc + s * (outer - w2), y);
      }
    }
    if (i + 1 < n) y += r->p[i];
  }
  Set_Picture_Colour_By_Index(Black);
  const double yd = y0 - dy;
  Dimension(xc + b_p / 2, yd, xc + b_p / 2 - e2, yd, 2);
  if (r->n_sr == 4) Dimension(xc + b_p / 2 - e2, yd, xc + b_p / 2 - e2 - w2, yd, 2);
  Dimension(xc - beam.b_fo / 2, y0 + H + dy, xc + beam.b_fo / 2, y0 + H + dy, 2);
  Dimension(xc - b_p / 2, y0 + H + 2 * dy, xc + b_p / 2, y0 + H + 2 * dy, 2);
  Dimension(xc - b_fc / 2, y0 + H + 3 * dy, xc + b_fc / 2, y0 + H + 3 * dy, 2);
  (void)dx;
}

// One flange weld at the end plate's face: the root radius of the weld's leg and, when given,
// its symbol.
void Flange_Weld(double x, double y, double a, int quadrant) { Plot_Root_Radius(x, y, Sqrt2 * a, quadrant, Grey, 1, Black); }

}  // namespace

int Gk5_Draw_Sketch(const Gk5_Rec* r, FILE* list, double scale, double x0, double y0, double dim_x, double dim_y,
                    int view) {
  if (!r || !Start_Sketch(view)) return 0;
  const double dx = dim_x * scale, dy = dim_y * scale;
  const Fastener_Rec& f = r->bolts;
  const double b_fc = r->b_fc, t_p = r->end_plate.t, l_p = r->end_plate.l, M = std::max(b_fc, r->end_plate.b);
  const double H = std::max(r->h_b + r->h_pu, l_p) + 2 * f.e;
  if (view == 2) {
    Gk5_Front_View(r, list, scale, x0, y0, dx, dy, H);
    return 1;
  }
  const double t_c = r->t_fc > 0.1 ? r->t_fc : 0.05 * M, t_drawn = r->t_fc > 0.1 ? r->t_fc : 0.05 * b_fc;
  const double half = (1.7 * M + t_c + t_p) / 2, xL = x0 - half;
  const double xF = xL + t_c + 0.9 * b_fc, xB = xF - t_drawn, xP = xF + t_p, xE = xP + 0.8 * b_fc;
  const double yT = y0 + H, yE = y0 + f.e, y_fo = yE + r->h_pu, y_fc = y_fo + r->t_fb / 2;
  const double t_fb = r->t_fb, t_fb2 = r->t_fb2, h_b = r->h_b, top = y_fo + h_b;
  const bool second_flange = !r->last_row_at_edge;
  const int n = std::clamp(r->n_rows, 0, Gk_Max_Rows);
  double y_row[Gk_Max_Rows] = {};
  for (int i = 0; i < n; ++i) y_row[i] = i == 0 ? yE + r->e_1 : y_row[i - 1] + r->p[i - 1];
  // 1. Column flange and the column behind it.
  Plot_Rectangle(xF, y0, xB, yT, Blue, List_Colour_34, -1, -1);
  Line(xF, y0, xF, yT);
  Plot_Rectangle(xB, y0, xL, yT, Light_Blue, List_Colour_43, -1, -1);
  Line(xB, y0, xB, yT);
  // 2. The beam.
  Styled_Rectangle(xP, y_fo, xE, y_fo + t_fb, 7);
  Line(xP, y_fo, xE, y_fo);
  const double web_top = second_flange ? top - t_fb2 : top;
  Plot_Rectangle(xP, y_fo + t_fb, xE, web_top, Light_Blue, List_Colour_43, -1, -1);
  Line(xP, y_fo + t_fb, xE, y_fo + t_fb);
  if (second_flange) {
    Styled_Rectangle(xP, top - t_fb2, xE, top, 7);
    Line(xP, top - t_fb2, xE, top - t_fb2);
  }
  Line(xP, top, xE, top);
  Line(xP, y_fo, xP, top);
  // 3. The intermediate stiffener.
  if (r->stiffener) {
    const double ys = y_fc + r->p_st;
    Styled_Rectangle(xP, ys - r->t_st / 2, xE, ys + r->t_st / 2, 7);
    Line(xP, ys - r->t_st / 2, xE, ys - r->t_st / 2);
    Line(xP, ys + r->t_st / 2, xE, ys + r->t_st / 2);
  }
  // 4. – 5. The end plate and the thicknesses.
  Styled_Rectangle(xF, yE, xP, yE + l_p, 5, 1, Black);
  Set_Picture_Colour_By_Index(Black);
  const double yD = yT + dy;
  Dimension(xP, yD, xF, yD, -2);
  if (r->t_fc > 0.1) Dimension(xF, yD, xB, yD, 2);
  // 6. The bolt rows; a row without bolts still counts its pitch.
  for (int i = 0; i < n; ++i) {
    if (r->n_bolts[i] < 1) continue;
    Bolt_Along_X(f, xP, xB, y_row[i]);
    Bolt_Label(f, xB - (2 * f.t_m + f.t_p), y_row[i], 4, 1);
  }
  // 7. The chain of the rows.
  Set_Picture_Colour_By_Index(Black);
  const double xR = x0 + half + dx;
  if (n > 0 && r->e_1 > 0.1) Dimension(xR, y_row[0] - r->e_1, xR, y_row[0], -2);
  // A pitch too short for its label has it on the chain's outer side: inside lies the beam.
  for (int i = 0; i + 1 < n; ++i) Dimension_Aside(xR, y_row[i], xR, y_row[i + 1]);
  if (r->stiffener) Dimension(xR + dx, y_fc, xR + dx, y_fc + r->p_st, 0);
  // 8. The welds at the end plate's face.
  const double h_pu = r->h_pu, a_f = r->a_f, q = a_f / Sqrt2;
  if (2 * a_f < h_pu) {
    Flange_Weld(xP, y_fo, a_f, 0);
    Plot_Fillet_Weld_Double(xP + q, y_fo - q, a_f, 0, scale, -1, 1, Black);
  } else if (h_pu <= -0.1) {
    Flange_Weld(xP, y_fo - h_pu, a_f, 1);
    Plot_Fillet_Weld_Double(xP - q, y_fo - h_pu - q, a_f, 0, scale, -1, 1, Black);
  } else {
    Flange_Weld(xP, y_fo, a_f, 3);
    Plot_Fillet_Weld_Single(xP + q, y_fo, a_f, 0, scale, -1, 1, Black);
  }
  Flange_Weld(xP, y_fo + t_fb, a_f, 3);
  if (second_flange) {
    const double y_co = y_fc - t_fb / 2 + h_b, y_ci = y_co - t_fb2, y_PT = yE + l_p, a2 = r->a_f2, q2 = a2 / Sqrt2;
    Flange_Weld(xP, y_ci, a2, 0);
    if (y_co < y_PT - 2 * a2) {
      Flange_Weld(xP, y_co, a2, 3);
      Plot_Fillet_Weld_Double(xP + q2, y_ci + q2, a2, 3, scale, -1, 1, Black);
    } else if (y_co - y_PT >= 0.1) {
      Flange_Weld(xP, y_PT, a2, 2);
      Plot_Fillet_Weld_Double(xP + q2, y_ci + q2, a2, 3, scale, -1, 1, Black);
    } else {
      Flange_Weld(xP, y_co, a2, 0);
      Plot_Fillet_Weld_Single(xP + q2, y_ci, a2, 3, scale, -1, 1, Black);
    }
  }
  if (r->stiffener) {
    const double ys = y_fc + r->p_st - r->t_st / 2, qs = r->a_st / Sqrt2;
    Flange_Weld(xP, ys, r->a_st, 0);
    Flange_Weld(xP, ys + r->t_st, r->a_st, 3);
    Plot_Fillet_Weld_Double(xP + qs, ys - qs, r->a_st, 0, scale, -1, 1, Black);
  }
  double y_w = y_fc + (h_b - t_fb) / 2 - (r->stiffener ? r->p_st / 2 : 0.0);
  if (n >= 2) {
    y_w = y_row[n - 2] + f.d_p;
    const double stiffener_face = y_fc + r->p_st + r->t_st / 2;
    if (r->stiffener && y_row[n - 2] < stiffener_face) y_w = (stiffener_face + y_fc + h_b - t_fb2) / 2;
  }
  Plot_Fillet_Weld_Double(xP, y_w, r->a_w, 3, scale, -1, 1, Black);
  // 9. The end-plate forces, both pointing at the joint.
  Force_Pen();
  const double L = std::max(0.4 * b_fc, 0.6 * scale), yA = n > 1 ? y_row[0] + r->p[0] / 2 : n > 0 ? y_row[0] : yE + r->e_1;
  const double tip_l = xF - 0.1 * b_fc - L, tip_r = xP + 0.1 * b_fc + L;
  // The labels stand where no other label is: the left one beyond its arrow's head, between the
  // bolt labels of the rows above and below; the right one under the middle of its arrow, short
  // of the chain of the rows beyond the head.
  Draw_Picture_Axis_Arrow(tip_l, yA, -L, "");
  Draw_Picture_Axis_Arrow(tip_r, yA, L, "");
  Force_Label(tip_l - 0.1 * scale, yA, 4, 1, "Fep");
  Force_Label(tip_r - L / 2, yA + 0.05 * scale, 2, 4, "Fep");
  Set_Picture_Colour_By_Index(Black);
  return 1;
}

// ---- component 6 ----

namespace {

// The cleat angle: the library's, else a rolled angle of the record's legs.
Steel_Profile_Rec* Gk6_Angle(const Gk6_Rec* r, double L2) {
  static Steel_Profile_Rec library;
  if (r->profile_source) {
    library = r->profile;
    return &library;
  }
  return Rolled_Angle(L2, r->t_2a, r->l_1a, r->t_1a, r->r_a);
}

// View 2: the column flange from the front with the cleat, its two bolts and the beam above.
void Gk6_Front_View(const Gk6_Rec* r, FILE* list, double scale, double x0, double y0, double dx, double dy) {
  const double b_a = r->b_a, T = r->t_2 > 0.1 ? r->t_2 : 0.05 * b_a, xc = x0 - b_a / 2;
  const Fastener_Rec& f = r->bolts;
  const double yL = y0 + f.e + r->l_1a;
  Plot_Rectangle(xc - b_a / 2, y0, xc + b_a / 2, yL + b_a / 2, Light_Blue, List_Colour_43, -1, -1);
  Line(xc - b_a / 2, y0, xc - b_a / 2, yL + b_a / 2);
  Line(xc + b_a / 2, y0, xc + b_a / 2, yL + b_a / 2);
  static Steel_Profile_Rec beam;
  Reset_Steel_Profile(&beam);
  beam.profile_class = Profile_Class_T;
  beam.rolled = 1;
  beam.h = b_a / 2, beam.b_fo = b_a, beam.t_fo = T, beam.t_w = 0.8 * T, beam.r = 0.1 * b_a;
  Validate_Steel_Profile(&beam, nullptr, 0, "");
  Plot_Sketch_Section(&beam, list, scale, xc, yL, Sketch_Fill_Styles[7].plot_colour, 1);
  Line(xc - b_a / 2, yL + T / 2, xc + b_a / 2, yL + T / 2, White);
  Styled_Rectangle(xc - b_a / 2, yL - r->l_1a, xc + b_a / 2, yL, 5, 1, Black);
  for (const double s : {-1.0, 1.0}) Front_Bolt(f, xc + s * b_a / 4, y0 + f.e + r->e_1);
  Set_Picture_Colour_By_Index(Black);
  Dimension(x0 + dx, yL - r->l_1a, x0 + dx, yL, -2);
  Dimension(xc + b_a / 2, y0 - dy, xc - b_a / 2, y0 - dy, 2);
}

}  // namespace

int Gk6_Draw_Sketch(const Gk6_Rec* r, FILE* list, double scale, double x0, double y0, double dim_x, double dim_y,
                    int view) {
  if (!r || !Start_Sketch(view)) return 0;
  const double dx = dim_x * scale, dy = dim_y * scale;
  if (view == 2) {
    Gk6_Front_View(r, list, scale, x0, y0, dx, dy);
    return 1;
  }
  const Fastener_Rec& f = r->bolts;
  const double b_a = r->b_a, g_a = r->g_a, T = r->t_2 > 0.1 ? r->t_2 : 0.05 * b_a, H = f.e + g_a;
  const double L2 = std::max(1.5 * r->l_1a, H), W = T + 0.3 * b_a + H + L2, xL = x0 - W / 2;
  const double xF = xL + 0.3 * b_a + T, xB = xF - T, yT = y0 + f.e + r->l_1a + b_a / 2;
  const double y_b1 = y0 + f.e + r->e_1, yL = y0 + f.e + r->l_1a;
  // 1. The column.
  Plot_Rectangle(xF, y0, xB, yT, Blue, List_Colour_34, -1, -1);
  Line(xF, y0, xF, yT);
  Plot_Rectangle(xB, y0, xL, yT, Light_Blue, List_Colour_43, -1, -1);
  Line(xB, y0, xB, yT);
  Dashed();
  Line(xB - 0.1 * b_a, y0, xB - 0.1 * b_a, yT, Blue);
  Solid();
  // 2. The beam resting on the cleat.
  const double xb = xF + g_a;
  Styled_Rectangle(xb, yL, xb + f.e + L2, yL + T, 7);
  Line(xb, yL, xb + f.e + L2, yL);
  Plot_Rectangle(xb, yL + T, xb + f.e + L2, yL + b_a / 2, Light_Blue, List_Colour_43, -1, -1);
  Line(xb, yL + T, xb + f.e + L2, yL + T);
  Line(xb, yL, xb, yL + b_a / 2);
  Set_Picture_Colour_By_Index(Black);
  Dimension(xb, yT + dy, xF, yT + dy, -2);
  // 4. – 5. The angle and its root radius.
  Steel_Profile_Rec* angle = Gk6_Angle(r, L2);
  Plot_Sketch_Section(angle, list, scale, xF, yL, Sketch_Fill_Styles[5].plot_colour, 0);
  // The radius from its arc's centre: the text clear of the arc and of both legs.
  if (angle->rolled)
    Plot_Radius_Label(xF + r->t_1a + r->r_a, yL - r->t_2a - r->r_a, r->r_a, 0, scale,
                      Sketch_Fill_Styles[3].plot_colour, -1, Black);
  // 6. The leg thicknesses.
  Set_Picture_Colour_By_Index(Black);
  const double xR = x0 + W / 2 + dx;
  Dimension(xR, yL - r->t_2a, xR, yL, 2);
  Dimension(xF + r->t_1a, y0 - dy, xF, y0 - dy, -2);
  // 7. – 8. The bolt of leg 1.
  Bolt_Along_X(f, xF + r->t_1a, xB, y_b1);
  Bolt_Label(f, xF + r->t_1a + f.t_p + f.t_k + 0.25 * scale, y_b1, 4, 3);
  Set_Picture_Colour_By_Index(Black);
  if (r->e_1 > 0.1) Dimension(xR, y_b1 - r->e_1, xR, y_b1, -2);
  // 9. The cleat forces.
  Force_Pen();
  const double L = std::max(0.1 * b_a, 0.6 * scale);
  // The labels beyond the arrows' heads: at their tails stand the bolt's head and the leg.
  const double x_a = xB - (f.t_p + f.t_k + 0.1 * b_a + L), x_b = xF + L2 + L / 2;
  Draw_Picture_Axis_Arrow(x_a, y_b1, -L, "");
  Draw_Picture_Axis_Arrow(x_b, yL - r->t_2a / 2, L, "");
  Force_Label(x_a - 0.1 * scale, y_b1, 4, 1, "Fa");
  Force_Label(x_b + 0.1 * scale, yL - r->t_2a / 2, 4, 3, "Fa");
  Set_Picture_Colour_By_Index(Black);
  return 1;
}

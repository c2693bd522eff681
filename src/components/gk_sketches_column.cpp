// The sketches of the column components 2, 3 and 4: the column web in transverse compression
// and in tension and the column flange in bending, each in elevation with the beam that loads
// it.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "list/dimension_lines.h"
#include "list/list_symbols.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "profiles/profile_validation.h"
#include "components/component_sketches.h"
#include "sketches/cross_section_plot.h"
#include "components/gk_sketch_parts.h"
#include "sketches/picture_bolts.h"
#include "sketches/picture_plates.h"

using namespace sketch;

namespace {

// The three dimensions along the top of a column web sketch: flange, root radius, web. The
// root radius's label, too long for its ticks, stands on the line beside them, towards the web
// (the flange's label takes the other side).
void Column_Top_Dimensions(double xR, double t_fc, double s_c, double d, double y) {
  Set_Picture_Colour_By_Index(Black);
  Dimension(xR, y, xR - t_fc, y, -2);
  Dimension(xR - t_fc, y, xR - t_fc - s_c, y, 2);
  Dimension(xR - t_fc - s_c, y, xR - t_fc - s_c - d, y, 2);
}

// The stiffeners' drawn length: the given one when it is shorter than the web, else the web
// between the flanges.
double Stiffener_Length(double l_st, double full) { return l_st > 0.1 && l_st < full - 0.1 ? l_st : full; }

// The column of the web sketches in compression and tension: its elevation over the height H,
// the dimensions along its top and the web plate, S high about yC, dimensioned below.
void Column_Web_Elevation(double xR, double t_fc, double s_c, double d, double y0, double H, double dy, int n_s,
                          const Plate_Rec& plate, double a_s, double yC, double S, double scale) {
  Column_Elevation(xR, t_fc, s_c, d, y0, y0 + H);
  Column_Top_Dimensions(xR, t_fc, s_c, d, y0 + H + dy);
  if (n_s <= 0) return;
  const double b_s = plate.b, xP = xR - (s_c + t_fc + (d + b_s) / 2);
  Web_Plate(xP, b_s, yC, S, plate.t, a_s, scale);
  Set_Picture_Colour_By_Index(Black);
  Dimension(xP + b_s, y0 - dy, xP, y0 - dy, 2);
}

// The two stiffeners about y1 and y2 from the flange's inner face xi; their drawn length.
double Stiffener_Pair(double xi, double l_st, double full, double y1, double y2, double t) {
  const double L_st = Stiffener_Length(l_st, full);
  Stiffener_Band(xi, xi - L_st, y1, t);
  Stiffener_Band(xi, xi - L_st, y2, t);
  Set_Picture_Colour_By_Index(Black);
  return L_st;
}

}  // namespace

// ---- component 2 ----

int Gk2_Draw_Sketch(const Gk2_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view) {
  if (!r || !Start_Sketch(view)) return 0;
  const double dx = dim_x * scale, dy = dim_y * scale;
  const double d_wc = r->d_wc, t_fc = r->t_fc, s_c = r->s_c, t_fb = r->t_fb, a_fb = r->a_b;
  const bool stiffened = r->stiffeners && r->stiffener.b > 0.1;
  const double h_c = d_wc + 2 * (t_fc + s_c);
  if (view == 1) {
    const double b = stiffened ? r->t_wc + 5 + 2 * r->stiffener.b : d_wc;
    Column_Section_View({r->column_source ? &r->column_profile : nullptr, h_c, r->t_wc, t_fc, s_c, b, r->n_s,
                         r->web_plate, r->a_s, stiffened ? 1 : 0, r->stiffener, r->c_st},
                        list, scale, x_origin, y_origin, dx, dy);
    return 1;
  }
  const int kind = r->connection_kind;
  const bool cleat = kind == 2;
  double Hh = 0, W2 = 0;
  Gk2_Sketch_Extents(r, nullptr, &W2, &Hh);
  const double m = cleat ? 0.0 : Sqrt2 * a_fb, hb = kind == 0 ? 0.0 : kind == 1 ? 1.2 * t_fc : t_fb / 2;
  const double Hb = cleat ? 1.4 * d_wc + t_fb : stiffened ? Hh - r->d_st : 0.6 * d_wc;
  const double yM = y_origin + Hb / 2, yF = y_origin + Hh - Hb / 2;
  const double xR = x_origin - W2 + h_c, yC = y_origin + Hh / 2, xi = xR - t_fc;
  const double S = stiffened ? r->d_st - 2 * r->stiffener.t : cleat ? h_c + Hb / 2 : h_c + 0.3 * d_wc;
  Column_Web_Elevation(xR, t_fc, s_c, d_wc, y_origin, Hh, dy, r->n_s, r->web_plate, r->a_s, yC, S, scale);
  if (stiffened) {
    const double t_st = r->stiffener.t, l_st = r->stiffener.l;
    const double y_top = cleat ? yF + t_fb : yF, y_low = cleat ? yM - t_fb : yM;
    const double L_st = Stiffener_Pair(xi, l_st, 2 * s_c + d_wc, y_top, y_low, t_st);
    if (l_st > 0.1 && l_st < d_wc + s_c - 0.1) Dimension(xi, y_origin - dy, xi - L_st, y_origin - dy, 2);
    const double xt = xR - 0.75 * h_c;
    Dimension(xt, y_top - t_st / 2, xt, y_top + t_st / 2, -2);
    Dimension(x_origin + 2 * dx, y_low, x_origin + 2 * dx, y_low + r->d_st, 2);
  }
  Beam_Stub(xR + hb, x_origin, yF, yM, t_fb);
  const double face_lo = yF - t_fb / 2, face_hi = yF + t_fb / 2;
  if (!cleat) {
    if (a_fb > 0.1) {
      Plot_Root_Radius(xR + hb, face_lo, m, 0, Grey, 1, Black);
      Plot_Fillet_Weld_Single(xR + hb + m / 2, yF - (t_fb / 2 + m / 2), a_fb, 0, scale, -1, 1, Black);
      Plot_Root_Radius(xR + hb, face_hi, m, 3, Grey, 1, Black);
      Plot_Fillet_Weld_Single(xR + hb + m / 2, yF + (t_fb / 2 + m / 2), a_fb, 3, scale, -1, 1, Black);
    }
    Set_Picture_Colour_By_Index(Black);
    Dimension(x_origin + dx, face_lo, x_origin + dx, face_hi, 2);
    if (kind == 1) {
      // The end plate with the lines along which the flange force spreads through it: half the
      // spread s_p of the list on either side of the weld toes.
      const double h_p = r->s_p / 2;
      Styled_Rectangle(xR, yM - t_fb / 2 - 2 * a_fb, xR + hb, face_hi + m + h_p, 5, 1, Black);
      Dashed();
      Draw_Picture_Coloured_Line(xR + hb, face_hi + m, xR, face_hi + m + h_p, Black, 2);
      Draw_Picture_Coloured_Line(xR + hb, face_lo - m, xR, face_lo - m - h_p, Black, 2);
      Solid();
      Set_Picture_Colour_By_Index(Black);
      // Named as the list derives it, with its value: b_eff,c prints s_p among its terms.
      char label[48];
      std::snprintf(label, sizeof label, "s%sp%s/2 = %.0f", Gk_Markup::Sub, Gk_Markup::Reset, h_p);
      Dimension_Symbol(x_origin + dx, face_lo - m - h_p, x_origin + dx, face_lo - m, label, -1);
    }
  } else {
    // The two cleats as rolled angles, legs 0.6·d_wc, thickness t_fb, root radius a_fb.
    Steel_Profile_Rec* angle = Rolled_Angle(0.6 * d_wc, t_fb, 0.6 * d_wc, t_fb, a_fb);
    for (int lower = 0; lower < 2; ++lower) {
      Plot_Sketch_Section(angle, list, scale, xR, lower ? yM - t_fb / 2 : face_hi, Sketch_Fill_Styles[5].plot_colour,
                          lower ? 0 : 1);
      if (!lower) {
        Plot_Fillet_Weld_Single(xR + t_fb + a_fb / 4, yF + 1.5 * t_fb + a_fb / 4, a_fb, 3, scale, -1, 1, Black);
        Set_Picture_Colour_By_Index(Black);
        Dimension(x_origin + dx, face_hi, x_origin + dx, yF + 1.5 * t_fb, 2);
      }
    }
  }
  Force_Pen();
  const double L = std::max(0.6 * scale, 0.2 * d_wc), ya = cleat ? yF + t_fb : yF;
  Draw_Picture_Axis_Arrow(cleat ? xR + t_fb + a_fb : xR + hb + m, ya, -L, "Fc");
  Draw_Picture_Axis_Arrow(xi - s_c, ya, L, "Fc");
  Set_Picture_Colour_By_Index(Black);
  return 1;
}

// ---- component 3 ----

int Gk3_Draw_Sketch(const Gk3_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view) {
  if (!r || !Start_Sketch(view)) return 0;
  const double dx = dim_x * scale, dy = dim_y * scale;
  const double d_c = r->d_c, t_fc = r->t_fc, s_c = r->s_c, t_fb = r->t_fb, a_b = r->a_b;
  const double h_c = d_c + 2 * (t_fc + s_c);
  const bool stiff = r->stiffeners != 0;
  if (view == 1) {
    const double b = stiff ? r->t_wc + 5 + 2 * r->stiffener.b : 1.3 * d_c;
    Column_Section_View({r->column_source ? &r->column_profile : nullptr, h_c, r->t_wc, t_fc, s_c, b, r->n_s,
                         r->web_plate, r->a_s, r->stiffeners, r->stiffener, 0},
                        list, scale, x_origin, y_origin, dx, dy);
    return 1;
  }
  const bool bolted = r->connection_kind != 0;
  double Hh = 0, W2 = 0;
  Gk3_Sketch_Extents(r, nullptr, &W2, &Hh);
  const double hb = bolted ? 1.2 * t_fc : 0.0, Hb = bolted ? r->b_eff_t : 0.6 * d_c;
  const double yM = y_origin + Hb / 2, yU = y_origin + Hh - Hb / 2;
  const double xR = x_origin - W2 + h_c, yC = y_origin + Hh / 2, xi = xR - t_fc, m = Sqrt2 * a_b;
  const double S = stiff ? h_c - 2 * (a_b + r->stiffener.t) - t_fb : h_c + Hb / 2;
  Column_Web_Elevation(xR, t_fc, s_c, d_c, y_origin, Hh, dy, r->n_s, r->web_plate, r->a_s, yC, S, scale);
  if (stiff) {
    const double t_st = r->stiffener.t, l_st = r->stiffener.l;
    const double L_st = Stiffener_Pair(xi, l_st, 2 * s_c + d_c, yM, yU, t_st);
    if (l_st > 0.1 && l_st < d_c + s_c - 0.1) Dimension(xi, y_origin - dy, xi - L_st, y_origin - dy, 2);
    Dimension(xR - h_c / 2, yM - t_st / 2, xR - h_c / 2, yM + t_st / 2, -2);
  }
  Beam_Stub(xR + hb, x_origin, yM, yU, t_fb);
  Plot_Root_Radius(xR + hb, yM - t_fb / 2, m, 0, Grey, 1, Black);
  Plot_Root_Radius(xR + hb, yM + t_fb / 2, m, 3, Grey, 1, Black);
  Plot_Fillet_Weld_Double(xR + hb + m / 2, yM + t_fb / 2 + m / 2, a_b, 3, scale, -1, 1, Black);
  Set_Picture_Colour_By_Index(Black);
  Dimension(x_origin + dx, yM - t_fb / 2, x_origin + dx, yM + t_fb / 2, -2);
  if (bolted) {
    Dimension(x_origin + 2 * dx, yM - r->b_eff_t / 2, x_origin + 2 * dx, yM + r->b_eff_t / 2, -2);
    Styled_Rectangle(xR, yM - t_fb / 2 - 2 * a_b, xR + hb, yU + t_fb / 2 + 2 * a_b, 5, 1, Black);
  }
  Force_Pen();
  const double L = std::max(0.6 * scale, 0.2 * d_c);
  const double xA = xi - s_c - L, xB = xR + hb + t_fb + L;
  Labelled_Arrow_Pair(xA, xB, yM, L, scale, "Ft");
  return 1;
}

// ---- component 4 ----

namespace {

// The rows a four-bolt layout draws: those with four bolts, or two not in the arrangement
// without bolts.
bool Gk4_Row_Drawn(const Gk4_Rec* r, int i) {
  const int bolts = r->row_bolts[i];
  if (bolts < 1) return false;
  if (r->n_b == 2) return true;
  return r->n_b == 4 && (bolts == 4 || (bolts == 2 && r->row_pair[i] != 2));
}

// View 2: the column flange from the front with its web, the end plate's outline, the bolts of
// each drawn row and, for a welded connection, the beam's flange.
void Gk4_Front_View(const Gk4_Rec* r, double scale, double x0, double y0, double dx, double dy, double H) {
  const double b_fc = r->column_flange.b, t_wc = r->t_wc, s_c = r->s_c;
  const double W = r->connection_kind == 0 ? b_fc : std::max(b_fc, r->b_ep), xc = x0 - W / 2;
  Plot_Rectangle(xc - b_fc / 2, y0, xc + b_fc / 2, y0 + H, Blue, List_Colour_34, 1, Black);
  Plot_Rectangle(xc - t_wc / 2, y0, xc + t_wc / 2, y0 + H, Light_Blue, List_Colour_43, 1, Black);
  Dashed();
  Line(xc - t_wc / 2 - s_c, y0, xc - t_wc / 2 - s_c, y0 + H, Blue);
  Line(xc + t_wc / 2 + s_c, y0, xc + t_wc / 2 + s_c, y0 + H, Blue);
  Solid();
  Set_Picture_Colour_By_Index(Black);
  if (r->connection_kind == 0) {
    const double tf = r->beam_flange.t, bf = r->beam_flange.b, yb = y0 + 2 * r->column_flange.t;
    Styled_Rectangle(xc - bf / 2, yb - tf / 2, xc + bf / 2, yb + tf / 2, 7, 1, Black);
  } else {
    Plot_Rectangle(xc - r->b_ep / 2, y0, xc + r->b_ep / 2, y0 + H, -1, -1, 1, Grey);
    const Fastener_Rec& f = r->bolts;
    const double e_2s = r->e_2s > 0.1 ? r->e_2s : f.e;
    double y = y0 + (r->e_1s > 0.001 ? r->e_1s : 2 * f.e);
    const int n = std::clamp(r->n_rows, 0, Gk_Max_Rows);
    for (int i = 0; i < n; ++i) {
      if (Gk4_Row_Drawn(r, i))
        for (const double s : {-1.0, 1.0}) Front_Bolt(f, xc + s * (b_fc / 2 - e_2s), y);
      if (i + 1 < n) y += r->p[i];
    }
    Set_Picture_Colour_By_Index(Black);
    Dimension(xc + b_fc / 2, y0 - dy, xc + b_fc / 2 - e_2s, y0 - dy, 2);
  }
  Dimension(xc - t_wc / 2, y0 + H + dy, xc + t_wc / 2, y0 + H + dy, -2);
  Dimension(xc + t_wc / 2, y0 + H + dy, xc + t_wc / 2 + s_c, y0 + H + dy, 2);
  Dimension(xc - b_fc / 2, y0 + H + 2 * dy, xc + b_fc / 2, y0 + H + 2 * dy, 2);
  (void)dx;
  (void)scale;
}

}  // namespace

int Gk4_Draw_Sketch(const Gk4_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view) {
  if (!r || !Start_Sketch(view)) return 0;
  (void)list;
  const double dx = dim_x * scale, dy = dim_y * scale;
  double w1 = 0, Hh = 0;
  Gk4_Sketch_Extents(r, &w1, nullptr, &Hh);
  if (view == 2) {
    Gk4_Front_View(r, scale, x_origin, y_origin, dx, dy, Hh);
    return 1;
  }
  const int kind = r->connection_kind;
  const bool welded = kind == 0, cleat = kind == 2, bolted = !welded, stiff = r->stiffeners != 0;
  const double t_fc = r->column_flange.t, s_c = r->s_c, t_fb = r->beam_flange.t, b_fb = r->beam_flange.b;
  const Fastener_Rec& f = r->bolts;
  const double eb = f.e, z_top = r->aux_length;  // the dispatcher's offset of the tension flange
  const double tp = r->t_ep > 0.1 ? r->t_ep : 2 * t_fc;
  const double A = bolted ? std::max(8 * s_c, 5 * tp) : std::max(8 * s_c, 0.0);
  const double h_p = kind == 1 ? tp : 0.0;
  const double xL = x_origin - w1 / 2, xF = xL + A + s_c + t_fc, xE = x_origin + w1 / 2, xi = xF - t_fc;
  const double E1 = welded ? 2 * t_fc : r->e_1s > 0.001 ? r->e_1s : 2 * eb + (z_top < 0 ? -z_top : 0.0);
  const bool rows_moved = stiff && r->e_1s > 0.001 && r->e_1s + r->e_st < -0.001;
  const double y1 = rows_moved ? y_origin - 2 * (r->e_1s + r->e_st) : y_origin;
  const int n = welded ? 0 : std::clamp(r->n_rows, 0, Gk_Max_Rows);
  double y_row[Gk_Max_Rows] = {}, sum_p = 0;
  for (int i = 0; i < n; ++i) {
    y_row[i] = y1 + E1 + sum_p;
    if (i + 1 < n) sum_p += r->p[i];
  }
  const double Z0 = welded ? 0.0 : cleat && !stiff ? 2 * eb + t_fb / 2 : z_top;
  const double yB = welded ? y_origin + 2 * t_fc : y1 + E1 + Z0;
  const double D = welded ? b_fb : stiff ? t_fb + r->d_st : std::max(b_fb, eb + t_fb - Z0 + sum_p);
  const double yT = yB - t_fb / 2 + D;
  // 1. The column from its free end.
  Plot_Rectangle(xi, y_origin, xF, y_origin + Hh, Blue, List_Colour_34, -1, -1);
  Line(xF, y_origin, xF, y_origin + Hh);
  Plot_Rectangle(xL, y_origin, xi, y_origin + Hh, Light_Blue, List_Colour_43, -1, -1);
  Line(xi, y_origin, xi, y_origin + Hh);
  if (bolted && r->e_1s > 0.1) Line(xF, y_origin, xL, y_origin);
  Dashed();
  Line(xi - s_c, y_origin, xi - s_c, y_origin + Hh, Blue);
  Solid();
  // 2. Thicknesses along the top.
  if (bolted) {
    Set_Picture_Colour_By_Index(Black);
    const double y = y_origin + Hh + dy;
    if (h_p > 0.1) {
      Dimension(xF, y, xi, y, 0);
      Dimension(xi, y, xi - s_c, y, 2);
      Dimension(xF + h_p, y, xF, y, -2);
    } else {
      Dimension(xF, y, xi, y, -2);
      Dimension(xi, y, xi - s_c, y, 2);
    }
  }
  // 3. The beam.
  const double xB = xF + h_p;
  Beam_Stub(xB, xE, yB, yT - t_fb / 2, t_fb);
  if (welded) {
    if (r->a > 0.1) {
      Plot_Root_Radius(xF, yB - t_fb / 2, Sqrt2 * r->a, 0, Grey, 1, Black);
      Plot_Root_Radius(xF, yB + t_fb / 2, Sqrt2 * r->a, 3, Grey, 1, Black);
    }
    Set_Picture_Colour_By_Index(Black);
    Dimension(xE + dx, yB - t_fb / 2, xE + dx, yB + t_fb / 2, -2);
  } else {
    // 5. End plate or cleat.
    if (kind == 1) {
      const double J = std::max(2 * eb + sum_p, Z0 + D + eb + t_fb / 2), yE = y1 + E1 + std::min(Z0 - t_fb / 2, -eb);
      Styled_Rectangle(xF, yE, xF + h_p, yE + J, 5, 1, Black);
    } else {
      const double leg = Z0 + (E1 - t_fb) / 2;
      Plot_Sketch_Section(Rolled_Angle(leg, 0.7 * t_fc, leg, 0.7 * t_fc, 1.4 * t_fc), list, scale, xF, yB - t_fb / 2,
                          Sketch_Fill_Styles[5].plot_colour, 0);
    }
    // 6. The bolt rows; a row left out still counts its pitch.
    const double t_bp = r->backing_plates ? r->backing_plate.t : 0.0;
    for (int i = 0; i < n; ++i) {
      if (!Gk4_Row_Drawn(r, i)) continue;
      if (r->backing_plates) Styled_Rectangle(xi - t_bp, y_row[i] - eb, xi, y_row[i] + eb, 3, 1, Black);
      Bolt_Along_X(f, xF + h_p, xi - t_bp, y_row[i]);
      Bolt_Label(f, xF + h_p + Head_Washer(f) + f.t_k + 0.25 * scale, y_row[i], 4, 3);
    }
    // 7. Edge distance and pitches.
    Set_Picture_Colour_By_Index(Black);
    if (r->e_1s > 0.1 && n > 0) Dimension(xE + dx, y1 + E1 - r->e_1s, xE + dx, y1 + E1, 0);
    for (int i = 0; i + 1 < n; ++i) Dimension(xE + dx, y_row[i], xE + dx, y_row[i + 1], 0);
    if (r->backing_plates) Dimension(xi, y_origin - dy, xi - t_bp, y_origin - dy, -2);
  }
  // 8. The column's web stiffeners.
  if (!welded && stiff && r->n_stiff >= 1) {
    const int count = std::min<int>(r->n_stiff, Gk_Max_Rows);
    double yc = y1 + E1 + r->e_st;
    const double a_st = r->a_st_1, g = Sqrt2 * a_st;
    for (int j = 0; j < count; ++j) {
      if (j > 0) yc += r->p_st[j - 1];
      const bool end = j == 0 || j == count - 1;
      const double t = end || r->t_st_z <= 0.1 ? r->stiffener.t : r->t_st_z, yl = yc - t / 2, yu = yc + t / 2;
      Styled_Rectangle(xi, yl, xL, yu, 6);
      Line(xi, yl, xi, yu);
      Line(xi, yl, xL, yl, Grey);
      Line(xi, yu, xL, yu, Grey);
      Plot_Root_Radius(xi, yl, g, yl <= y_origin + 2 * a_st ? 2 : 1, Grey, 1, Black);
      if (yu < y_origin + Hh - 2 * a_st) {
        Plot_Root_Radius(xi, yu, g, 2, Grey, 1, Black);
        Plot_Fillet_Weld_Double(xi - a_st / Sqrt2, yu + a_st / Sqrt2, a_st, 2, scale, -1, 1, Black);
      } else {
        Plot_Root_Radius(xi, yu, g, 1, Grey, 1, Black);
      }
    }
  }
  // 9. The forces on the flange.
  Force_Pen();
  const double L = std::max(A / 2, 0.6 * scale);
  const double yR = y1 + E1 + (bolted && n > 1 ? r->p[0] / 2 : 0.0);
  const double xA = xi - s_c - L, xC = xF + s_c + L;
  Labelled_Arrow_Pair(xA, xC, yR, L, scale, "Ffc");
  return 1;
}

#include "components/gk_sketch_parts.h"

#include <cmath>
#include <cstring>

#include "foundation/code_page.h"
#include "foundation/point_frames.h"
#include "list/dimension_lines.h"
#include "list/list_stream.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/picture_text_metrics.h"
#include "list/plot_file.h"
#include "profiles/profile_validation.h"
#include "components/component_sketches.h"
#include "sketches/cross_section_plot.h"
#include "sketches/picture_bolts.h"
#include "sketches/picture_plates.h"

namespace sketch {

bool Start_Sketch(int view) {
  if (view != 1 && view != 2) return false;
  Init_Plot_Colour_Table();
  Init_Sketch_Fill_Styles();
  return true;
}

void Line(double x1, double y1, double x2, double y2, int colour) {
  Draw_Picture_Coloured_Line(x1, y1, x2, y2, colour, 1);
}

void Dimension(double x1, double y1, double x2, double y2, int position) {
  Draw_Picture_Dimension(x1, y1, x2, y2, 0.1, position);
}

void Dimension_Aside(double x1, double y1, double x2, double y2, bool from_start) {
  Draw_Picture_Dimension_Aside(x1, y1, x2, y2, 0.1, from_start);
}

void Dimension_Symbol(double x1, double y1, double x2, double y2, const char* label, int position) {
  constexpr double h = 0.1, size = 2.1 * h;
  const double scale = Picture_State.scale_max > 0 ? Picture_State.scale_max : 1.0;
  // The label's width as the viewer shows it: the subscript's markup bytes take no room.
  const double w = Picture_Text_Width_Em(Picture_Text_Shown(label)) * size / scale;
  const double length = std::hypot(x2 - x1, y2 - y1);
  if (w <= length || !(length > 0.001)) {
    Draw_Picture_Dimension_Core(x1, y1, x2, y2, h, label, " ", 0, 0);
    return;
  }
  // Too long for its ticks: the line and ticks alone, the label read along the line beyond the
  // start (position < 0) or the end, its near end the tick's arm past that tick, where a reader
  // takes it for this dimension's.
  Begin_Picture_Group();
  Draw_Picture_Dimension_Core(x1, y1, x2, y2, h, "", " ", 0, 0);
  const double a = Calc_Line_Angle(x1, y1, x2, y2), ca = std::cos(a), sa = std::sin(a);
  double label_angle = (a + (Picture_State.y_reversed ? M_PI : 0)) * Picture_State.handedness;
  for (int guard = 0; guard < 8 && label_angle >= 2 * M_PI; ++guard) label_angle -= 2 * M_PI;
  Picture_State.text_angle = label_angle;
  Set_Plot_Font(2);
  Print_To_Stream(Picture_State.stream, " 13 %lf\n", size);
  Print_To_Stream(Picture_State.stream, " 8 %d\n", 6);
  const double sign = position < 0 ? -1.0 : 1.0, along = 0.5 * w + h / scale;
  const double bx = (sign < 0 ? x1 : x2) + sign * ca * along, by = (sign < 0 ? y1 : y2) + sign * sa * along;
  // Beside the line as the core sets a label between its ticks.
  const double t = 2 * h * 0.8 / (Picture_State.scale_y != 0 ? Picture_State.scale_y : scale);
  Print_Picture_Text_Rotated(bx - sa * t, by + ca * t, label);
  End_Picture_Group();
}

void Dashed() { Print_To_Stream(Picture_State.stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0); }
void Solid() { Print_To_Stream(Picture_State.stream, " 38 %d %s %d\n", 0, " ", 0); }

void Force_Pen(int colour) {
  Set_Picture_Colour_By_Index(colour);
  Print_To_Stream(Picture_State.stream, " 4 %d\n", 3);
}

void Force_Label(double x, double y, int vertical, int horizontal, const char* label) {
  Begin_Picture_Group();
  Set_Picture_Colour(55);
  Print_To_Stream(Picture_State.stream, " 13 %lf\n", 0.22);
  Print_To_Stream(Picture_State.stream, " 8 %d\n", 6);
  Print_Picture_Text_Rotated_Aligned(x, y, vertical, horizontal, "%s", label ? label : "");
  End_Picture_Group();
}

void Labelled_Arrow_Pair(double x_left, double x_right, double y, double L, double scale, const char* label) {
  Draw_Picture_Axis_Arrow(x_left, y, -L, "");
  Draw_Picture_Axis_Arrow(x_left - 0.2 * scale, y, 0, label);
  Draw_Picture_Axis_Arrow(x_right, y, L, "");
  Draw_Picture_Axis_Arrow(x_right + 0.2 * scale, y, 0, label);
  Set_Picture_Colour_By_Index(Black);
}

void Styled_Rectangle(double x1, double y1, double x2, double y2, int style, int line_weight, int line_colour) {
  const Sketch_Fill_Style& s = Sketch_Fill_Styles[style];
  Plot_Rectangle(x1, y1, x2, y2, s.plot_colour, s.fill_code, line_weight, line_colour);
}

void Column_Elevation(double xR, double t_fc, double r, double d, double yB, double yT) {
  const double xi = xR - t_fc, xL = xi - 2 * r - d;
  Plot_Rectangle(xi, yB, xR, yT, Blue, List_Colour_34, -1, -1);
  Line(xR, yB, xR, yT);
  Plot_Rectangle(xL, yB, xi, yT, Light_Blue, List_Colour_43, -1, -1);
  Line(xi, yB, xi, yT);
  Styled_Rectangle(xL - t_fc, yB, xL, yT, 7);
  Line(xL, yB, xL, yT);
  Line(xL - t_fc, yB, xL - t_fc, yT);
  Dashed();
  Line(xL + r, yB, xL + r, yT, Blue);
  Line(xi - r, yB, xi - r, yT, Blue);
  Solid();
}

void Web_Plate(double xP, double b_s, double yC, double S, double t_s, double a_s, double scale) {
  if (a_s <= t_s - 0.001) {
    const double g = Sqrt2 * a_s;
    Plot_Rectangle(xP - g, yC - S / 2 - g, xP + b_s + g, yC + S / 2 + g, Grey, 64, -1, -1);
    Plot_Fillet_Weld_Single(xP + b_s / 2, yC + S / 2, a_s, 0, scale, -1, 1, Black);
  }
  Styled_Rectangle(xP, yC - S / 2, xP + b_s, yC + S / 2, 6, 1, Grey);
}

void Stiffener_Band(double x1, double x2, double yc, double t) {
  Styled_Rectangle(x1, yc - t / 2, x2, yc + t / 2, 6, 1, Grey);
  Line(x1, yc - t / 2, x1, yc + t / 2);
  Line(x2, yc - t / 2, x2, yc + t / 2);
}

void Beam_Stub(double x1, double x2, double y_a, double y_b, double t) {
  const double s = y_b >= y_a ? 1.0 : -1.0, h = t / 2;
  Styled_Rectangle(x1, y_a - h, x2, y_a + h, 7);
  Line(x1, y_a - s * h, x2, y_a - s * h);
  Plot_Rectangle(x1, y_a + s * h, x2, y_b - s * h, Light_Blue, List_Colour_43, -1, -1);
  Line(x1, y_a + s * h, x2, y_a + s * h);
  Styled_Rectangle(x1, y_b - h, x2, y_b + h, 7);
  Line(x1, y_b - h, x2, y_b - h);
  Line(x1, y_b + h, x2, y_b + h);
  Line(x1, y_a - s * h, x1, y_b + s * h);
}

void Column_Section_View(const Column_Section& c, FILE* list, double scale, double x0, double y0, double dx,
                         double dy) {
  static Steel_Profile_Rec built;
  static Plate_Rec web_plate, stiffener;
  web_plate = c.web_plate;
  stiffener = c.stiffener;
  if (c.profile) {
    built = *c.profile;
  } else {
    Reset_Steel_Profile(&built);
    built.profile_class = Profile_Class_I;
    built.rolled = 1;
    built.h = c.h, built.t_w = c.t_w, built.b_fo = built.b_fu = c.b, built.t_fo = built.t_fu = c.t_f, built.r = c.r;
    Validate_Steel_Profile(&built, nullptr, 0, "");
  }
  Section_Plot_Rec* d = Init_Section_Plot_Rec(Sketch_Section_Plot);
  d->x0 = x0, d->y0 = y0, d->scale = scale;
  d->fill_colour = Blue, d->line_weight = 1, d->outline_colour = Black;
  d->profile = &built;
  d->web_plate_count = c.web_plates, d->web_plate = &web_plate, d->web_plate_weld = c.a_s, d->web_plate_weld_kind = 0;
  d->stiffener_count = c.stiffeners, d->stiffener = &stiffener, d->stiffener_cope = c.cope, d->stiffener_at_top = 1;
  Plot_Cross_Section(d, list, 0, 0, 0);
  Set_Picture_Colour_By_Index(Black);
  Print_Picture_Text(x0, y0 - 0.2 * dy, 2, 4, "%s", "Stützenprofil"_cp);
  const double b = built.b_fo, h = built.h, tw = built.t_w, tf = built.t_fo;
  Dimension(x0 + b / 2, y0 + h + dy, x0 - b / 2, y0 + h + dy, 2);
  Dimension(x0 - tw / 2, y0 + h / 2, x0 + tw / 2, y0 + h / 2, -2);
  Dimension(x0 + b / 2 + dx, y0, x0 + b / 2 + dx, y0 + tf, -2);
  if (c.web_plates > 0 && web_plate.t >= 0.1)
    Dimension(x0 + tw / 2, y0 + h / 4, x0 + tw / 2 + web_plate.t, y0 + h / 4, 2);
  if (c.stiffeners && stiffener.b >= 0.1)
    Dimension(x0 + tw / 2, y0 + tf + dy, x0 + tw / 2 + stiffener.b, y0 + tf + dy, 2);
}

Steel_Profile_Rec* Rolled_Angle(double h, double t_h, double b, double t_b, double r) {
  static Steel_Profile_Rec angle;
  Reset_Steel_Profile(&angle);
  angle.profile_class = Profile_Class_Angle;
  angle.rolled = 1;
  angle.h = h, angle.t_w = t_h, angle.b_fo = b, angle.t_fo = t_b, angle.r = r;
  Validate_Steel_Profile(&angle, nullptr, 0, "");
  return &angle;
}

void Plot_Sketch_Section(Steel_Profile_Rec* profile, FILE* list, double scale, double x0, double y0, int fill_colour,
                         int mirror_y) {
  Section_Plot_Rec* d = Init_Section_Plot_Rec(Sketch_Section_Plot);
  d->x0 = x0, d->y0 = y0, d->scale = scale;
  d->fill_colour = fill_colour, d->line_weight = 1, d->outline_colour = Black, d->mirror_y = mirror_y;
  d->profile = profile;
  Plot_Cross_Section(d, list, 0, 0, 0);
}

void Front_Bolt(const Fastener_Rec& f, double x, double y) {
  const double hex = f.countersunk && f.t_ks > 0.001 ? f.s / 2 : f.e / 2;
  Plot_Bolt_Front_View(x, y, f.d / 2, hex, f.d_p / 2, Sketch_Fill_Styles[4].plot_colour, Sketch_Fill_Styles[4].fill_code,
                       Black, 1);
}

double Head_Washer(const Fastener_Rec& f) { return f.hv_set ? f.t_p : 0.0; }

void Bolt_Along_X(const Fastener_Rec& f, double x_head, double x_nut, double y) {
  const Sketch_Fill_Style& s = Sketch_Fill_Styles[4];
  Plot_Bolt_Side_View(x_head, y, x_nut, y, f.d / 2, f.e / 2, f.t_k, f.t_m, Head_Washer(f), f.t_p, f.d_p / 2, 0,
                      s.plot_colour, s.fill_code, 1);
}

void Bolt_Label(const Fastener_Rec& f, double x, double y, int vertical, int horizontal) {
  if (f.user_dimensions) return;
  Set_Picture_Colour_By_Index(Black);
  Print_Picture_Text(x, y, vertical, horizontal, "%s", Get_Bolt_Size_Label(f.size));
}

}  // namespace sketch

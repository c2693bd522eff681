#include "drawing/joint_drawing_details.h"

#include <algorithm>
#include <cmath>

#include "drawing/joint_drawing_steps.h"
#include "joint/joint_geometry.h"
#include "list/picture_colours.h"
#include "sketches/picture_bolts.h"
#include "sketches/picture_plates.h"

double Print_Flange_Cleat_Detail(int fill_colour, int fill_code, const Joint_Geometry_Rec* g, double x0, double y0,
                                 double u, int side, FILE* list, int mode) {
  if (g == nullptr || side < 0 || side > 1) return 0.0;
  const Joint_Side_Rec& s = g->sides[side];
  if (s.connection_kind != Connection_Flange_Cleats) return 0.0;
  Init_Plot_Colour_Table();
  Fill_Joint_Drawing_Colours();
  // The pictures of their own are drawn with the detail views below the elevation.
  if (list != nullptr || !(u >= 0.001) || !(mode & Cleat_View_Elevation)) return 0.0;
  const Steel_Profile_Rec& a = s.flange_cleat;
  const double h_a = a.h, t_1 = a.t_w, b_l = a.b_fo, t_2 = a.t_fo;
  if (!(h_a > 0.001) || !(b_l > 0.001) || !(t_1 > 0.001) || !(t_2 > 0.001)) return 0.0;
  const double xs = side == 0 ? 1.0 : -1.0, ys = (mode & Cleat_Lower) ? -1.0 : 1.0;
  const Steel_Profile_Rec* beam = Get_Side_Connection_Profile(&s);
  const double t_bf = (mode & Cleat_Lower) ? beam->t_fu : beam->t_fo;
  const double t_cf = side == 0 ? g->column.t_fu : g->column.t_fo;
  const double t_fi = s.backing_plate && s.filler_plate.t > 0.1 ? s.filler_plate.t : 0.0;
  // The angle: its leg on the beam's flange from the heel, its leg up the column's face.
  const double px[6] = {x0, x0 + xs * h_a, x0 + xs * h_a, x0 + xs * t_2, x0 + xs * t_2, x0};
  const double py[6] = {y0, y0, y0 - ys * t_1, y0 - ys * t_1, y0 - ys * b_l, y0 - ys * b_l};
  if (!std::all_of(px, px + 6, [](double v) { return std::isfinite(v); }) || !std::isfinite(y0)) return 0.0;
  Plot_Polygon(6, px, py, fill_colour, fill_code, 1, Plot_Colour_Black);
  const Fastener_Rec& f = s.bolts;
  const double washer_head = f.washers == 2 ? f.t_p : 0.0;
  const double y_bolt = y0 - ys * (b_l - s.e_o);
  if (!std::isfinite(y_bolt)) return 0.0;
  if (t_fi > 0.0) {
    // The backing plate on the column flange's inner face, centred on the column's bolt row.
    const double l = s.filler_plate.l > 0.1 ? s.filler_plate.l : 2.0 * std::max(s.e_o, f.d_p);
    Plot_Rectangle(x0 - xs * t_cf, y_bolt - l / 2.0, x0 - xs * (t_cf + t_fi), y_bolt + l / 2.0, Plot_Colour_Grey,
                   Drawing_Colours.bolt_colour, 1, Plot_Colour_Black);
  }
  Plot_Bolt_Side_View(x0 + xs * t_2, y_bolt, x0 - xs * (t_cf + t_fi), y_bolt, f.d / 2.0, f.e / 2.0, f.t_k, f.t_m,
                      washer_head, f.t_p, f.d_p / 2.0, side == 0 ? 0 : 2, Drawing_Colours.bolt_rgb,
                      Drawing_Colours.bolt_colour, 1);
  const int rows = s.n_t < 0 ? 0 : std::min(s.n_t, Max_Bolt_Rows);
  for (int i = 0; i < rows; ++i) {
    const double x = x0 + xs * (h_a - s.e_t - i * s.p_t);
    if (!std::isfinite(x)) break;
    Plot_Bolt_Side_View(x, y0 - ys * t_1, x, y0 + ys * t_bf, f.d / 2.0, f.e / 2.0, f.t_k, f.t_m, washer_head, f.t_p,
                        f.d_p / 2.0, ys > 0 ? 1 : 3, Drawing_Colours.bolt_rgb, Drawing_Colours.bolt_colour, 1);
  }
  return 0.0;
}

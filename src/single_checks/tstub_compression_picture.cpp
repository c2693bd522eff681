#include <algorithm>

#include "list/picture_primitives.h"
#include "single_checks/single_component_pictures.h"
#include "single_checks/single_picture_frame.h"

namespace {
constexpr int Plate_Code = 59, Concrete_Code = 26;
constexpr int Grey = 2, Light_Blue = 5, Blue = 6;
}  // namespace

void Draw_Tstub_Compression_Picture(Tstub_Compression_Rec* rec, FILE* list, double scale) {
  if (!rec || !list || Check_Tstub_Compression(rec, nullptr, 0, 0)) return;
  const double t = rec->plate.t;
  const bool base_plate = rec->c_2 < 0.1;
  const double L = base_plate ? rec->plate.l : rec->c_1 + rec->c_2 + rec->t_s;
  const double c_2 = base_plate ? rec->plate.l - (rec->c_1 + rec->t_s) : rec->c_2;
  const double H = t + 1.2 * t;
  Single_Picture_Scale_Rec s;
  if (!Choose_Single_Picture_Scale(scale, L, H, 14.0, 20.6, &s)) return;
  const double m = s.q;
  Begin_Single_Picture(list, s, -m, H + 0.4 * m, L + m, -m);
  if (s.label) Print_Single_Picture_Scale(-m, -m, scale);

  const double W = base_plate ? rec->plate.l : rec->b_eff;
  const double x_pl = L / 2 - W / 2, x_pr = L / 2 + W / 2;
  const double x_sl = x_pl + rec->c_1, x_sr = x_pr - c_2;
  const double y_s = 1.2 * t;
  Single_Picture_Weight(2);
  // The concrete bed beyond the plate's underside, 0.4·t deep but inside the frame.
  const double depth = std::min(0.4 * t, 0.35 * m);
  Single_Picture_Fill(Concrete_Code, Grey);
  double cx[4] = {-0.6 * m, L + 0.6 * m, L + 0.6 * m, -0.6 * m}, cy[4] = {H, H, H + depth, H + depth};
  Draw_Picture_Filled_Polygon(4, cx, cy);
  Single_Picture_Black();
  Draw_Picture_Line(L + 0.6 * m, H, -0.6 * m, H);
  // The stub and its two welds.
  Single_Picture_Fill(Plate_Code, Light_Blue);
  double sx[4] = {x_sl, x_sl, x_sr, x_sr}, sy[4] = {y_s, 0, 0, y_s};
  Draw_Picture_Filled_Polygon(4, sx, sy);
  Single_Picture_Black();
  Draw_Picture_Line(x_sl, 0, x_sl, y_s);
  Draw_Picture_Line(x_sr, 0, x_sr, y_s);
  const double wl_x[3] = {x_sl, x_sl - 0.25 * t, x_sl}, wr_x[3] = {x_sr, x_sr + 0.25 * t, x_sr};
  const double w_y[3] = {0.95 * t, y_s, y_s};
  Single_Picture_Filled_Outlined(3, wl_x, w_y, Plate_Code, Blue);
  Single_Picture_Filled_Outlined(3, wr_x, w_y, Plate_Code, Blue);
  // The plate.
  const double px[4] = {x_pl, x_pl, x_pr, x_pr}, py[4] = {H, y_s, y_s, H};
  Single_Picture_Filled_Outlined(4, px, py, Plate_Code, Blue);
  // Dimensions.
  Single_Picture_Dimension(-0.6 * m, y_s, -0.6 * m, H, 2);
  Single_Picture_Dimension(x_sl, 0, x_pl, 0, 2);
  Single_Picture_Dimension(x_pr, 0, x_sr, 0, 2);
  Single_Picture_Dimension(x_sr, 0, x_sl, 0, 2);
  Single_Picture_Dimension(x_pr, -0.6 * m, x_pl, -0.6 * m, 2);
  Single_Picture_Weight(1);
  End_Single_Picture(list);
}

// The end plate of a bolted end-plate splice in the beam of a welded frame corner, seen from the
// front: the plate with its two rows of two bolts, the beam's section and its welds, and the
// chains of the bolt positions.
#include <algorithm>
#include <cmath>

#include "drawing/joint_detail_pictures.h"
#include "drawing/joint_drawing_details.h"
#include "drawing/joint_drawing_steps.h"
#include "foundation/code_page.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "sketches/picture_bolts.h"

namespace {

constexpr double Third_Of_Page = 16.0 / 3.0 - 2.0;
constexpr double Detail_Height = 22.0 / 2.0 - 2.0;

// Plate, section, welds and bolts with the beam's top edge centred at (x_c, 0).
void Draw_Splice_Plate_Face(const Joint_Side_Rec& s, double x_c, double u, int fill_colour, int fill_code) {
  const Beam_Member_Rec& b = s.beam;
  const Steel_Profile_Rec& p = b.profile;
  const double b_p = b.splice_end_plate.b, l_p = b.splice_end_plate.l, x_l = x_c - b_p / 2.0;
  Draw_Detail_Plate(x_l, 0.0, x_l + b_p, l_p, fill_colour, fill_code);
  Draw_Detail_Section(p, x_c, 0.0, u);
  // The weld over the top flange only where the column's free end leaves no room for it.
  const double theta = b.beam_inclined ? b.theta_b : 0.0;
  const double c = std::cos((90.0 - theta) / 2.0 * M_PI / 180.0);
  const double a_1 = c > 1e-9 ? b.a_1_s / c : 0.0;
  const bool top_outer = s.e_1_prime > 0.1 && s.e_1_prime < a_1 - 0.001;
  Draw_Member_Weld_Bands(p, x_c, 0.0, b.a_1_s, b.a_2_s, b.a_3_s, top_outer, u, {x_l, -0.4 * u});
  const Fastener_Rec& f = s.bolts;
  const double r_washer = f.washers == 2 ? f.d_p / 2.0 : 0.0;
  for (double x : {x_l + b.e_2_s, x_l + b_p - b.e_2_s})
    for (double y : {b.e_o_s, b.e_o_s + b.p_s})
      if (std::isfinite(x) && std::isfinite(y))
        Plot_Bolt_Front_View(x, y, f.d / 2.0, f.e / 2.0, r_washer, Drawing_Colours.bolt_rgb, Drawing_Colours.bolt_colour,
                             Plot_Colour_Black, 1);
}

}  // namespace

double Print_End_Plate_Splice_Detail(int fill_colour, int fill_code, const Joint_Geometry_Rec* g, double left,
                                     double u, int side, const void* /*replacement*/, FILE* list) {
  if (g == nullptr || side < 0 || side > 1) return 0.0;
  const Joint_Side_Rec& s = g->sides[side];
  if (g->kind != Joint_Kind_Frame_Corner || g->sub_kind != 1 || s.connection_kind != Connection_Welded ||
      !s.beam.end_plate_splice)
    return 0.0;
  Init_Plot_Colour_Table();
  Fill_Joint_Drawing_Colours();
  if (list == nullptr) {
    if (u >= 0.001 && std::isfinite(u) && std::isfinite(left)) Draw_Splice_Plate_Face(s, left, u, fill_colour, fill_code);
    return 0.0;
  }
  const Steel_Profile_Rec& p = s.beam.profile;
  const double W = std::max(g->column.b_fo, p.b_fu), H = p.h + g->column.b_fo / 4.0;
  double f = 0.0, k = 0.0;
  if (!Detail_Scale(W, H, u, Third_Of_Page, Detail_Height, &f, &k)) return 0.0;
  Return_To_Detail_Row(list, std::isfinite(left) && left > 0.0 ? left : 0.0);
  Begin_Detail_Picture(list, -0.4 * k, H + 1.6 * k, W + 1.6 * k, -0.4 * k, f);
  const Beam_Member_Rec& b = s.beam;
  const double b_p = b.splice_end_plate.b, l_p = b.splice_end_plate.l, x_c = W / 2.0, x_l = x_c - b_p / 2.0;
  Detail_Chain(0, l_p + 0.6 * k, x_l).Add(b.e_2_s, 2).Add(b_p - 2.0 * b.e_2_s, 0).Add(b.e_2_s, -2);
  Detail_Chain(0, l_p + 1.2 * k, x_l).Add(b_p, 0);
  Detail_Chain(1, W + 0.6 * k, 0.0).Add(b.e_o_s, -2).Add(b.p_s, 0).Add(l_p - b.e_o_s - b.p_s, 2);
  Detail_Chain(1, W + 1.2 * k, 0.0).Add(l_p, -2);
  Draw_Splice_Plate_Face(s, x_c, k, fill_colour, fill_code);
  Picture_Text_Size(9);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  Print_Picture_Text(x_c, -0.2 * k, 4, 4, "%s", "Stirnblechstoß"_cp);
  End_Detail_Picture();
  End_Detail_Row(list);
  return f * W + 2.4;
}

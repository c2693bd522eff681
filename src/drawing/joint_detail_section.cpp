// The section through one connection side: the beam cut at the connection face with the column
// flange behind it and the welds around it, or, under a horizontal connection plane, the column
// cut at the beam's flange with the side's web stiffeners.
#include <algorithm>
#include <cmath>

#include "drawing/joint_detail_pictures.h"
#include "drawing/joint_drawing_details.h"
#include "drawing/joint_drawing_steps.h"
#include "foundation/code_page.h"
#include "joint/joint_geometry.h"
#include "list/picture_colours.h"
#include "sketches/picture_plates.h"

namespace {

constexpr double Third_Of_Page = 16.0 / 3.0 - 2.0;
constexpr double Detail_Height = 22.0 / 2.0 - 2.0;

struct Cut {
  Steel_Profile_Rec m{};  // the cut member, taken vertically for an inclined beam
  double b_o = 0.0;       // the connected flange's width behind it (0: none)
  bool column_cut = false;
};

Cut Cut_Of(const Joint_Geometry_Rec& g, const Joint_Side_Rec& s) {
  Cut c;
  const bool horizontal = (g.kind == Joint_Kind_Frame_Corner || g.kind == Joint_Kind_T_Joint) && g.sub_kind == 2;
  if (horizontal) {
    c.m = g.column;
    c.b_o = s.beam.profile.b_fo;
    c.column_cut = true;
  } else {
    c.m = *Get_Side_Connection_Profile(&s);
    c.b_o = g.kind == Joint_Kind_Beam_Splice ? 0.0 : g.column.b_fo;
  }
  // The beam's face section is already the vertical one; the column is cut along the beam.
  if (c.column_cut) c.m = Profile_In_Vertical_Cut(c.m, s.beam);
  if (!std::isfinite(c.b_o) || c.b_o < 0.0) c.b_o = 0.0;
  return c;
}

// The side's web stiffeners in the cut, between the column's flanges on both sides of its web.
void Draw_Cut_Stiffeners(const Joint_Geometry_Rec& g, int side, const Steel_Profile_Rec& m, double x_c, double y_t,
                         int fill_colour, int fill_code) {
  int present = 0;
  double c = 0, a_f = 0, a_w = 0;
  Plate_Rec p{};
  Get_Side_Web_Stiffener_Plate(&g, side, 0, &present, &c, &a_f, &a_w, &p);
  if (!present) return;
  const double y1 = y_t + m.t_fo, y2 = y_t + m.h - m.t_fu, w = m.t_w / 2.0;
  const double b = p.b > 0.1 ? std::min(p.b, m.b_fo / 2.0 - w) : m.b_fo / 2.0 - w;
  if (!(b > 0.001)) return;
  Draw_Detail_Plate(x_c - w - b, y1, x_c - w, y2, fill_colour, fill_code);
  Draw_Detail_Plate(x_c + w, y1, x_c + w + b, y2, fill_colour, fill_code);
}

// The head plate continuing the cut column's outer flange in the beam: as thick as it stands
// there, seen beyond the flange where it is wider; false when there is none.
bool Cut_Head_Plate(const Joint_Geometry_Rec& g, int side, Plate_Rec* p) {
  int present = 0;
  Get_Frame_Corner_Head_Plate(&g, side, 0, &present, nullptr, nullptr, nullptr, p);
  return present && std::isfinite(p->t) && std::isfinite(p->b) && p->t > 0.1 && p->b > 0.001;
}

void Draw_Cut_Head_Plate(const Joint_Geometry_Rec& g, int side, const Steel_Profile_Rec& m, double x_c, double y_t,
                         int fill_colour, int fill_code) {
  Plate_Rec p{};
  if (!Cut_Head_Plate(g, side, &p)) return;
  // The outer flange is the upper one for the right side's beam, the lower for the left one's.
  const double y = side == 0 ? y_t : y_t + m.h - p.t;
  Draw_Detail_Plate(x_c - p.b / 2.0, y, x_c + p.b / 2.0, y + p.t, fill_colour, fill_code);
}

}  // namespace

double Print_Connection_Section_Detail(int fill_colour, int fill_code, const Joint_Geometry_Rec* g, double u,
                                       int side, const void* /*replacement*/, FILE* list) {
  if (g == nullptr || side < 0 || side > 1) return 0.0;
  const Joint_Side_Rec& s = g->sides[side];
  const Cut c = Cut_Of(*g, s);
  const Steel_Profile_Rec& m = c.m;
  Init_Plot_Colour_Table();
  Fill_Joint_Drawing_Colours();
  const bool fc1 = g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 1;
  if (list == nullptr) {
    if (u >= 0.001 && std::isfinite(u)) Draw_Detail_Section(m, 0.0, 0.0, u);
    return 0.0;
  }
  const double b_m = std::max(m.b_fo, m.b_fu);
  double top = 0.0, bottom = 0.0;
  if (!c.column_cut) {
    top = s.e_1_prime > 0.001 ? s.e_1_prime : (fc1 ? 0.0 : c.b_o / 4.0);
    bottom = c.b_o / 4.0;
  } else if (g->kind == Joint_Kind_Frame_Corner) {
    bottom = c.b_o / 4.0;
  } else {
    top = bottom = c.b_o / 10.0;
  }
  // The haunch's T-part beside the cut column stands in the picture: beyond the flange by its
  // depth (the T-joint across the head adds it to both spaces, the frame corner keeps its
  // quarter where that holds the part).
  const Haunch_Offsets haunch = c.column_cut ? Haunch_Offsets_At_Column(*g, s, side) : Haunch_Offsets{};
  if (g->kind == Joint_Kind_T_Joint) {
    top += haunch.top;
    bottom += haunch.bottom;
  } else {
    top = std::max(top, haunch.top);
    bottom = std::max(bottom, haunch.bottom);
  }
  // A head plate wider than the cut column stands inside the picture as well.
  Plate_Rec head{};
  const double b_h = c.column_cut && Cut_Head_Plate(*g, side, &head) ? head.b : 0.0;
  const double W = std::max({b_m, c.b_o, b_h}), H = top + m.h + bottom;
  double f = 0.0, k = 0.0;
  if (!(m.h > 0.001) || !Detail_Scale(W, H, u, Third_Of_Page, Detail_Height, &f, &k)) return 0.0;
  const char* title = nullptr;
  if (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 2)
    title = " ╬S(Schnitt B-B)"_cp;
  else
    title = Detail_Section_Title(g->kind == Joint_Kind_Frame_Corner, g->side == Joint_Side_Both, side);
  // A second width chain takes a further line below the section, which the list after the row
  // keeps clear of.
  const double second_chain = c.b_o > 0.001 ? 0.6 : 0.0;
  // The member's web thickness is dimensioned at its lower edge, its label above its line: the
  // line keeps below the weld band under the lower flange, so that the label stands on the
  // paper and not on the band; the width chains move down where the space below the member
  // does not hold it, so that the width's label, above its line in the middle, stands a chain's
  // spacing below the web's ticks and not under them.
  const bool weld_bands = !c.column_cut && (s.connection_kind == Connection_Welded ||
                                            s.connection_kind == Connection_End_Plate);
  const double band = weld_bands && std::isfinite(s.welds[2].a) && s.welds[2].a > 0.1 ? std::sqrt(2.0) * s.welds[2].a : 0.0;
  const double y_w = band > 0.0 ? top + m.h + band + 0.45 * k : top + m.h + 0.3 * k;
  const double extra = std::max(0.0, y_w - H);
  Write_Detail_Heading(list, f * (H + extra) + 3.0 + second_chain, title);
  Begin_Detail_Picture(list, -0.4 * k, H + extra + (1.6 + second_chain) * k, W + 1.6 * k, -0.4 * k, f);
  const double x_c = W / 2.0, y_1 = H + extra + 0.6 * k;
  if (c.b_o <= 0.001) {
    Detail_Chain(0, y_1, x_c - b_m / 2.0).Add(b_m, 0);
  } else {
    // The narrower width stands between the two projections of the wider one; the wider one
    // follows whole on the next line.
    const double wide = std::max(b_m, c.b_o), narrow = c.b_o <= b_m - 0.001 ? c.b_o : b_m;
    if (std::fabs(b_m - c.b_o) <= 0.1) {
      // Two equal widths say which flange each is: the cut member's and the one behind it.
      const char* beam = "b╬\\fb╬r"_cp;
      const char* column = "b╬\\fc╬r"_cp;
      Detail_Chain(0, y_1, x_c - b_m / 2.0).Add_Named(b_m, 0, c.column_cut ? column : beam);
      Detail_Chain(0, y_1 + 0.6 * k, x_c - c.b_o / 2.0).Add_Named(c.b_o, 0, c.column_cut ? beam : column);
    } else {
      Detail_Chain(0, y_1, x_c - wide / 2.0).Add((wide - narrow) / 2.0, 2).Add(narrow, 0).Add((wide - narrow) / 2.0, -2);
      Detail_Chain(0, y_1 + 0.6 * k, x_c - wide / 2.0).Add(wide, 0);
    }
  }
  Detail_Chain(1, W + 0.6 * k, top).Add(m.t_fo, -2).Add(m.h - m.t_fo - m.t_fu, 0).Add(m.t_fu, 2);
  Detail_Chain(1, W + 1.2 * k, top).Add(m.h, 0);
  if (c.b_o > 0.001) {
    // The connected flange behind the cut.
    const double y_from = fc1 && !c.column_cut ? top : 0.0, y_to = top + m.h + bottom;
    const double x1 = x_c - c.b_o / 2.0, x2 = x_c + c.b_o / 2.0;
    Plot_Rectangle(x1, y_from, x2, y_to, fill_colour, fill_colour == 0 ? 0 : fill_code, 1, -1);
    Draw_Picture_Coloured_Line(x1, y_from, x1, y_to, Plot_Colour_Black, 2);
    Draw_Picture_Coloured_Line(x2, y_from, x2, y_to, Plot_Colour_Black, 2);
    const bool welded_corner = s.connection_kind == Connection_Welded &&
                               (g->kind == Joint_Kind_Frame_Corner || g->kind == Joint_Kind_T_Joint) &&
                               (g->sub_kind == 1 || g->sub_kind == 2);
    if (s.e_1_prime > 0.1 || welded_corner) Draw_Picture_Coloured_Line(x1, y_from, x2, y_from, Plot_Colour_Black, 2);
  }
  if (c.column_cut) {
    Draw_Cut_Head_Plate(*g, side, m, x_c, top, fill_colour, fill_code);
    Draw_Detail_Section(m, x_c, top, k);
    Draw_Haunch_At_Column(s.beam, m, haunch, x_c, top, k);
    Draw_Cut_Stiffeners(*g, side, m, x_c, top, Drawing_Colours.section_rgb, Drawing_Colours.section_colour);
  } else {
    Draw_Face_Section(s.beam, m, x_c, top, k, g->kind != Joint_Kind_Beam_Splice);
    // Only a welded beam end or an end plate has welds at the cut; splice plates are bolted.
    if (s.connection_kind == Connection_Welded || s.connection_kind == Connection_End_Plate)
      Draw_Member_Weld_Bands(m, x_c, top, s.welds[0].a, s.welds[1].a, s.welds[2].a, true, k,
                             {c.b_o > 0.001 ? x_c - c.b_o / 2.0 : HUGE_VAL, -0.4 * k});
  }
  // The member's web thickness at its lower edge: the one width of the cut no chain gives.
  Detail_Chain(0, y_w, x_c - m.t_w / 2.0).Add(m.t_w, -2);
  End_Detail_Picture();
  End_Detail_Row(list);
  return f * W + 2.0;
}

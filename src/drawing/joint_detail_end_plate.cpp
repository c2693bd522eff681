// The end plate of a bolted side seen from the front, with its rows numbered for tension at the
// top (blue, from the upper edge) and at the bottom (red, from the lower edge), the member
// behind it, and the views of the beam side, the haunch and the column side.
#include <algorithm>
#include <cmath>

#include "drawing/joint_detail_pictures.h"
#include "drawing/joint_drawing_details.h"
#include "drawing/joint_drawing_steps.h"
#include "foundation/code_page.h"
#include "joint/joint_geometry.h"
#include "list/list_stream.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/plot_file.h"
#include "sketches/picture_bolts.h"
#include "sketches/picture_plates.h"

namespace {

constexpr double Third_Of_Page = 16.0 / 3.0 - 2.0;  // cm across for one picture of a row of three
constexpr double Detail_Height = 11.0 - 2.0;

bool Horizontal_Plane(const Joint_Geometry_Rec& g) {
  return (g.kind == Joint_Kind_Frame_Corner || g.kind == Joint_Kind_T_Joint) && g.sub_kind == 2;
}

// The member seen behind the plate: the beam, or the column under a horizontal plane, its depth
// and flanges taken vertically for an inclined beam.
Steel_Profile_Rec Member_Behind_Plate(const Joint_Geometry_Rec& g, const Joint_Side_Rec& s, bool face_section) {
  if (!Horizontal_Plane(g)) return face_section ? *Get_Side_Connection_Profile(&s) : s.beam.profile;
  return Profile_In_Vertical_Cut(g.column, s.beam);
}

// Where the plate and the member stand: the plate from y_e over l_p, the member's top edge at
// y_t = y_e + the upper overhang; the view's extents W × H.
struct Plate_Frame {
  double b_p = 0, l_p = 0, W = 0, H = 0, x_c = 0, y_e = 0, y_t = 0, h_po = 0, h_pu = 0;
};

// The plate of the views: the side's end plate, or the joint's head plate on a welded side.
struct Plate_Choice {
  double b = 0, l = 0, h_po = 0, h_pu = 0;
};

Plate_Choice Plate_Of(const Joint_Geometry_Rec& g, const Joint_Side_Rec& s) {
  Plate_Choice c;
  if (s.connection_kind == Connection_End_Plate) {
    c.b = s.end_plate.b;
    c.l = s.end_plate.l;
    c.h_po = std::isfinite(s.h_po) ? s.h_po : 0.0;
    c.h_pu = std::isfinite(s.h_pu) ? s.h_pu : 0.0;
  } else {
    c.b = g.head_plate.b;
    c.l = g.head_plate.l;
  }
  if (!std::isfinite(c.b)) c.b = 0.0;
  if (!std::isfinite(c.l)) c.l = 0.0;
  return c;
}

Plate_Frame Frame_Of(const Plate_Choice& c, const Steel_Profile_Rec& m) {
  Plate_Frame f;
  f.b_p = c.b;
  f.l_p = c.l;
  f.h_po = c.h_po;
  f.h_pu = c.h_pu;
  f.W = std::max({m.b_fo, m.b_fu, f.b_p});
  f.y_e = std::max(0.0, -f.h_po);
  f.y_t = f.y_e + f.h_po;
  f.H = std::max({f.h_po + f.h_pu + m.h, f.l_p, f.y_t + m.h});
  f.x_c = f.W / 2.0;
  return f;
}

int Row_Count(const Joint_Side_Rec& s) { return std::clamp(s.n_bolt_rows, 0, Max_Bolt_Rows); }

// The rows' heights below the plate edge: the first at e_o, each further one a pitch lower.
int Row_Heights(const Joint_Side_Rec& s, double y_e, double* y) {
  const int n = Row_Count(s);
  double at = y_e + s.e_o;
  for (int r = 0; r < n; ++r) {
    if (r > 0) at += s.pitch[r - 1];
    y[r] = at;
  }
  return n;
}

void Draw_Row_Bolts(const Joint_Side_Rec& s, double x_c, double b_p, const double* y, int n) {
  const Fastener_Rec& f = s.bolts;
  const bool four = s.bolts_per_row == 4;
  const double w_2 = four ? s.w_2 : 0.0;
  const double inner = b_p / 2.0 - s.e_2 - w_2, outer = inner + w_2;
  const double r_washer = f.washers == 2 ? f.d_p / 2.0 : 0.0;
  for (double sign : {-1.0, 1.0}) {
    for (int r = 0; r < n; ++r) {
      // A row without bolts keeps its place in the pitches.
      if (s.row_bolts[r] < 1 || s.row_flags[r] == 2 || !std::isfinite(y[r])) continue;
      const bool both = s.row_bolts[r] == 4;
      const bool at_inner = both || s.row_flags[r] != 0;
      const bool at_outer = both || s.row_flags[r] == 0;
      if (at_inner)
        Plot_Bolt_Front_View(x_c + sign * inner, y[r], f.d / 2.0, f.e / 2.0, r_washer, Drawing_Colours.bolt_rgb,
                             Drawing_Colours.bolt_colour, Plot_Colour_Black, 1);
      if (at_outer && (!at_inner || w_2 > 0.001))
        Plot_Bolt_Front_View(x_c + sign * outer, y[r], f.d / 2.0, f.e / 2.0, r_washer, Drawing_Colours.bolt_rgb,
                             Drawing_Colours.bolt_colour, Plot_Colour_Black, 1);
    }
  }
}

// The separation layer behind the plate, dashed in grey.
void Draw_Layer_Outline(const Joint_Side_Rec& s, double x_c, double y_e, double b_p, double l_p) {
  if (s.n_separation_layers < 1 || !(s.separation_layer.t > 0.1)) return;
  const double d_s = s.e_e > 0.001 ? s.e_e : 10.0;
  const double b = s.separation_layer.b > 0.1 ? s.separation_layer.b : b_p - 2.0 * d_s;
  const double l = s.separation_layer.l > 0.1 ? s.separation_layer.l : l_p - 2.0 * d_s;
  if (!(b > 0.001) || !(l > 0.001)) return;
  Picture_Dash(2, "0.1 0.1");
  const double x1 = x_c - b / 2.0, x2 = x_c + b / 2.0, y1 = y_e + d_s, y2 = y1 + l;
  Draw_Picture_Coloured_Line(x1, y1, x2, y1, Plot_Colour_Grey, 2);
  Draw_Picture_Coloured_Line(x2, y1, x2, y2, Plot_Colour_Grey, 2);
  Draw_Picture_Coloured_Line(x2, y2, x1, y2, Plot_Colour_Grey, 2);
  Draw_Picture_Coloured_Line(x1, y2, x1, y1, Plot_Colour_Grey, 2);
  Picture_Dash(0, " ");
}

// The flange width against the plate width, from the wider one's edge.
void Width_Chain(double level, double x_c, double b_f, double b_p) {
  if (b_f + 0.1 < b_p) {
    Detail_Chain(0, level, x_c - b_p / 2.0).Add((b_p - b_f) / 2.0, 2).Add(b_f, 0).Add((b_p - b_f) / 2.0, -2);
  } else if (std::fabs(b_f - b_p) <= 0.1) {
    Detail_Chain(0, level, x_c - b_f / 2.0).Add(b_f, 0);
  } else {
    Detail_Chain(0, level, x_c - b_f / 2.0).Add((b_f - b_p) / 2.0, 2).Add(b_p, 0).Add((b_f - b_p) / 2.0, -2);
  }
}

// The overhangs and the depth beside the view (with a further piece below the depth, such as
// the haunch's under the column, when given).
void Depth_Chain(double level, const Plate_Frame& f, double h, double below = 0.0) {
  Detail_Chain c(1, level, f.y_t);
  if (f.h_po > 0.1) Detail_Chain(1, level, f.y_e).Add(f.h_po, -2);
  c.Add(h, 0);
  if (below > 0.001) c.Add(below, 0);
  if (f.h_pu > 0.1) c.Add(f.h_pu, 2);
}

struct Detail_Run {
  int fill_colour, fill_code;
  FILE* list;
  double u_given;
  double width = 0.0;  // cm taken by the pictures so far
  double margin = 0.0;
  bool headed = false;
  const char* title = nullptr;
};

// A picture of the row: heading for the first one (when none stands before it), otherwise back
// to the row at the width used so far. False when the view has no extent.
bool Open_View(Detail_Run& run, double W, double H, double* u) {
  double f = 0.0;
  if (!Detail_Scale(W, H, run.u_given, Third_Of_Page, Detail_Height, &f, u)) return false;
  if (!run.headed) {
    Write_Detail_Heading(run.list, f * H + 3.0, run.title);
    run.headed = true;
  } else {
    Return_To_Detail_Row(run.list, run.margin + run.width);
  }
  const double k = *u;
  Begin_Detail_Picture(run.list, -0.4 * k, H + 1.6 * k, W + 1.6 * k, -0.4 * k, f);
  run.width += f * W + 2.4;
  return true;
}

// The plot file's layer and pen, when the caller draws into it as well.
void Plot_Layer_Pen(int plot, int layer, int pen) {
  if (!plot || !Plot_File_Open()) return;
  Set_Plot_Layer(layer);
  Set_Plot_Pen(pen);
}

// The triangular ribs at the plate's projections seen edge-on: as wide as the rib is thick,
// centred on the plate, as high as the rib (at most the projection); above the member only
// where a beam meets a column (elsewhere the rib stands under the beam alone).
void Draw_Projection_Ribs(const Joint_Geometry_Rec& g, const Joint_Side_Rec& s, const Plate_Frame& f, double h) {
  if (!s.triangular_rib) return;
  const Plate_Rec& r = s.rib_plate;
  const double t = r.t, height = r.b > 0.1 ? r.b : r.l;
  if (!std::isfinite(t) || !std::isfinite(height) || !(t > 0.001) || !(height > 0.001)) return;
  auto rib = [&](double y1, double y2) {
    Plot_Rectangle(f.x_c - t / 2.0, y1, f.x_c + t / 2.0, y2, Drawing_Colours.plate_rgb, Drawing_Colours.plate_colour, 2,
                   Plot_Colour_Black);
  };
  if (g.kind == Joint_Kind_Beam_To_Column && f.h_po > 0.1) rib(f.y_t - std::min(height, f.h_po), f.y_t);
  if (f.h_pu > 0.1) rib(f.y_t + h, f.y_t + h + std::min(height, f.h_pu));
}

void Front_View(Detail_Run& run, const Joint_Geometry_Rec& g, const Joint_Side_Rec& s, int side, int plot) {
  const Steel_Profile_Rec m = Member_Behind_Plate(g, s, false);
  Plate_Frame f = Frame_Of(Plate_Of(g, s), m);
  // A haunched beam on the column head: its T-part stands against the column's section.
  const Haunch_Offsets haunch = Horizontal_Plane(g) ? Haunch_Offsets_At_Column(g, s, side) : Haunch_Offsets{};
  if (haunch.top > 0.0 && f.y_t < haunch.top) {
    const double lift = haunch.top - f.y_t;
    f.y_t += lift, f.y_e += lift, f.H += lift;
  }
  f.H = std::max(f.H, f.y_t + m.h + haunch.bottom);
  double u = 0.0;
  if (!Open_View(run, f.W, f.H, &u)) return;
  double y[Max_Bolt_Rows];
  const int n = Row_Heights(s, f.y_e, y);
  const bool four = s.bolts_per_row == 4;
  const double x_l = f.x_c - f.b_p / 2.0;
  Detail_Chain across(0, f.H + 0.6 * u, x_l);
  across.Add(s.e_2, 2);
  if (four) across.Add(s.w_2, 0);
  across.Add(f.b_p - 2.0 * s.e_2 - (four ? 2.0 * s.w_2 : 0.0), 0);
  if (four) across.Add(s.w_2, 0);
  across.Add(s.e_2, -2);
  Detail_Chain(0, f.H + 1.2 * u, x_l).Add(f.b_p, 0);
  if (n > 0) {
    Detail_Chain down(1, f.W + 0.6 * u, f.y_e);
    down.Add(y[0] - f.y_e, -2);
    for (int r = 1; r < n; ++r) down.Add(y[r] - y[r - 1], 0);
    down.Add(f.y_e + f.l_p - y[n - 1], 2);
  }
  Detail_Chain(1, f.W + 1.2 * u, f.y_e).Add(f.l_p, -2);
  Plot_Layer_Pen(plot, 0, 2);
  Draw_Detail_Plate(x_l, f.y_e, x_l + f.b_p, f.y_e + f.l_p, run.fill_colour, run.fill_code);
  Draw_Layer_Outline(s, f.x_c, f.y_e, f.b_p, f.l_p);
  Draw_Detail_Section(m, f.x_c, f.y_t, u);
  if (haunch.h_v > 0.0)
    Draw_Haunch_At_Column(s.beam, m, haunch, f.x_c, f.y_t, u);
  else
    Draw_Projection_Ribs(g, s, f, m.h);
  Plot_Layer_Pen(plot, 2, 0);
  Draw_Row_Bolts(s, f.x_c, f.b_p, y, n);
  // Tension at the top counts the rows from the upper edge (blue), at the bottom from the lower
  // edge (red).
  Plot_Layer_Pen(plot, 4, 1);
  Picture_Text_Size(9);
  const double x_left = x_l - 0.15 * u, x_right = x_l + f.b_p + 0.15 * u;
  Set_Picture_Colour_By_Index(Plot_Colour_Blue);
  for (int r = 0; r < n; ++r)
    if (std::isfinite(y[r])) Print_Picture_Text(x_left, y[r], 4, 4, "%d", r + 1);
  Set_Picture_Colour_By_Index(Plot_Colour_Red);
  for (int r = 0; r < n; ++r)
    if (std::isfinite(y[r])) Print_Picture_Text(x_right, y[r], 4, 4, "%d", n - r);
  // The two words in the size of the numbers, beside the view on the white paper: above its
  // upper left corner, and below its lower right one starting right of the plate's edge, where
  // the width chains' extension lines below the plate and the depth chains beside it end.
  Set_Picture_Colour_By_Index(Plot_Colour_Blue);
  Print_Picture_Text(x_left, -0.1 * u, 0, 3, "%s", "oben Zug");
  Set_Picture_Colour_By_Index(Plot_Colour_Red);
  Print_Picture_Text(x_right, f.H + 0.1 * u, 2, 3, "%s", "unten Zug");
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  if (Horizontal_Plane(g)) {
    Plot_Layer_Pen(plot, 3, 6);
    const double r = 0.05 * u, yc = f.y_t + m.h / 2.0;
    Set_Picture_Colour(64);
    Plot_Filled_Circle(f.x_c, yc, r, 24, Plot_Colour_Black, 64, 1, Plot_Colour_Black);
  }
  Plot_Layer_Pen(plot, 0, 2);
  End_Detail_Picture();
}

// The beam side (face section with the welds) and the haunch: the plate, the member, the welds
// and the width and depth chains.
void Member_View(Detail_Run& run, const Joint_Geometry_Rec& g, const Joint_Side_Rec& s, bool haunch) {
  const Steel_Profile_Rec m = Member_Behind_Plate(g, s, true);
  Plate_Frame f = Frame_Of(Plate_Of(g, s), m);
  double u = 0.0;
  if (!Open_View(run, f.W, f.H, &u)) return;
  if (g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 3) {
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    Print_Picture_Text(f.W / 2.0, -0.4 * u, 0, 4, "%s", "Träger"_cp);
  }
  const bool unequal = std::fabs(m.b_fo - m.b_fu) > 0.1;
  double level = f.H + 0.6 * u;
  if (unequal) {
    if (haunch)
      Detail_Chain(0, level, f.x_c - m.b_fo / 2.0).Add(m.b_fo, 0);
    else
      Width_Chain(level, f.x_c, m.b_fo, f.b_p);
    level += 0.6 * u;
  }
  if (haunch)
    Detail_Chain(0, level, f.x_c - m.b_fu / 2.0).Add(m.b_fu, 0);
  else
    Width_Chain(level, f.x_c, m.b_fu, f.b_p);
  double x = f.W + 0.6 * u;
  if (haunch) {
    Detail_Chain(1, x, f.y_t).Add(m.t_fo, -2).Add(m.h - m.t_fo - m.t_fu, 0).Add(m.t_fu, 2);
    x += 0.6 * u;
  } else if (s.beam.beam_haunched && s.beam.haunch_rolled) {
    const double v = Calc_Beam_Vertical_Depth(&s.beam);
    Detail_Chain(1, x, f.y_e).Add(f.y_t + v - f.y_e, -2).Add(m.h - v, 2);
    x += 0.6 * u;
  }
  Depth_Chain(x, f, m.h);
  const double x_l = f.x_c - f.b_p / 2.0;
  Draw_Detail_Plate(x_l, f.y_e, x_l + f.b_p, f.y_e + f.l_p, run.fill_colour, run.fill_code);
  // A haunched beam shows its own section with the haunch's T-part under it, the haunch view
  // as cut through the haunch.
  if (haunch || s.beam.beam_haunched)
    Draw_Face_Section(s.beam, m, f.x_c, f.y_t, u, g.kind != Joint_Kind_Beam_Splice);
  else
    Draw_Detail_Section(m, f.x_c, f.y_t, u);
  Draw_Member_Weld_Bands(m, f.x_c, f.y_t, s.welds[0].a, s.welds[1].a, s.welds[2].a, true, u,
                         {x_l, -0.4 * u});
  End_Detail_Picture();
}

// The column side: the column's section with the plate.
void Column_View(Detail_Run& run, const Joint_Geometry_Rec& g, const Joint_Side_Rec& s) {
  const Steel_Profile_Rec m = Profile_In_Vertical_Cut(g.column, s.beam);
  Plate_Frame f = Frame_Of(Plate_Of(g, s), m);
  double u = 0.0;
  if (!Open_View(run, f.W, f.H, &u)) return;
  if (g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 3) {
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    Print_Picture_Text(f.W / 2.0, -0.4 * u, 0, 4, "%s", "Stütze"_cp);
  }
  double level = f.H + 0.6 * u;
  if (m.b_fu < f.b_p)
    Detail_Chain(0, level, f.x_c - f.b_p / 2.0).Add((f.b_p - m.b_fu) / 2.0, 2).Add(m.b_fu, 0).Add((f.b_p - m.b_fu) / 2.0, -2);
  else
    Detail_Chain(0, level, f.x_c - m.b_fu / 2.0).Add(m.b_fu, 0);
  if (std::fabs(f.b_p - m.b_fu) > 0.1 || std::fabs(f.b_p - m.b_fo) > 0.1) {
    level += 0.6 * u;
    if (std::fabs(m.b_fo - m.b_fu) <= 0.1)
      Detail_Chain(0, level, f.x_c - f.b_p / 2.0).Add(f.b_p, 0);
    else
      Width_Chain(level, f.x_c, m.b_fo, f.b_p);
  }
  // Beside the column the haunch adds its depth as it stands along the column.
  double h_haunch = 0.0;
  const double c_b = std::cos(s.beam.theta_b * M_PI / 180.0);
  if (s.beam.beam_haunched && c_b > 1e-9) {
    const double h_v = Calc_Haunch_Height(s.beam.L_v, s.beam.beam_inclined ? s.beam.theta_b : 0.0, s.beam.theta_v);
    if (std::isfinite(h_v) && h_v > 0.001) h_haunch = h_v / (s.beam.beam_inclined ? c_b : 1.0);
  }
  Depth_Chain(f.W + 0.6 * u, f, m.h, h_haunch);
  Detail_Chain(1, f.W + 1.2 * u, f.y_e).Add(f.l_p, 0);
  const double x_l = f.x_c - f.b_p / 2.0;
  Draw_Detail_Section(m, f.x_c, f.y_t, u);
  Draw_Detail_Plate(x_l, f.y_e, x_l + f.b_p, f.y_e + f.l_p, run.fill_colour, run.fill_code);
  End_Detail_Picture();
}

// Into the open picture: the plate, the layer, the member and the bolts, the member's top edge
// at (x0, y0).
void Inline_Front_View(int fill_colour, int fill_code, const Joint_Geometry_Rec& g, const Joint_Side_Rec& s,
                       double x0, double y0, double u, int plot) {
  if (!std::isfinite(x0) || !std::isfinite(y0)) return;
  const Steel_Profile_Rec m = Member_Behind_Plate(g, s, false);
  const Plate_Choice c = Plate_Of(g, s);
  const double b_p = c.b, l_p = c.l;
  const double y_e = y0 - c.h_po;
  if (plot) {
    Set_Plot_Layer(0);
    Set_Plot_Pen(2);
  }
  if (b_p > 0.001 && l_p > 0.001) Draw_Detail_Plate(x0 - b_p / 2.0, y_e, x0 + b_p / 2.0, y_e + l_p, fill_colour, fill_code);
  Draw_Layer_Outline(s, x0, y_e, b_p, l_p);
  Draw_Detail_Section(m, x0, y0, u);
  double y[Max_Bolt_Rows];
  const int n = Row_Heights(s, y_e, y);
  if (plot) {
    Set_Plot_Layer(1);
    Set_Plot_Pen(1);
  }
  Draw_Row_Bolts(s, x0, b_p, y, n);
  if (plot) {
    Set_Plot_Layer(0);
    Set_Plot_Pen(2);
  }
}

}  // namespace

double Print_End_Plate_Details(int fill_colour, int fill_code, const Joint_Geometry_Rec* g, double x0, double y0,
                               double u, int side, const void* /*replacement*/, FILE* list, int mode, int plot) {
  if (g == nullptr || side < 0 || side > 1) return 0.0;
  const Joint_Side_Rec& s = g->sides[side];
  Init_Plot_Colour_Table();
  Fill_Joint_Drawing_Colours();
  const bool bolted = s.connection_kind == Connection_End_Plate;
  // A welded splice or mitred corner shows the joint's head plate in the member views.
  const bool head_plate = s.connection_kind == Connection_Welded && g->head_plate.t > 0.1 &&
                          (g->kind == Joint_Kind_Beam_Splice || (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 3));
  if (!bolted && !head_plate) return 0.0;
  if (list == nullptr) {
    if (u >= 0.001 && std::isfinite(u) && (mode & End_Plate_View_Front) && bolted)
      Inline_Front_View(fill_colour, fill_code, *g, s, x0, y0, u, plot);
    return 0.0;
  }
  Detail_Run run{fill_colour, fill_code, list, u};
  // A row opened by an earlier detail picture goes on to the right of it.
  run.margin = x0 > 0.001 && std::isfinite(x0) ? x0 : 0.0;
  run.headed = run.margin > 0.001;
  if (Horizontal_Plane(*g))
    run.title = " ╬S(Schnitt B-B)"_cp;
  else
    run.title = Detail_Section_Title(g->kind == Joint_Kind_Frame_Corner, g->side == Joint_Side_Both, side);
  if ((mode & End_Plate_View_Front) && bolted) Front_View(run, *g, s, side, plot);
  if (mode & End_Plate_View_Beam) Member_View(run, *g, s, false);
  const Beam_Member_Rec& b = s.beam;
  if ((mode & End_Plate_View_Haunch) && b.beam_haunched && b.haunch_rolled) Member_View(run, *g, s, true);
  if (mode & End_Plate_View_Column) Column_View(run, *g, s);
  if (run.width > 0.0) End_Detail_Row(list);
  return run.width;
}

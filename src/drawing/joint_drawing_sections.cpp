// The section views beside the elevation: for each drawn side the view onto its connection as
// cut by the section line ("Schnitt A-A", "Schnitt B-B"): the column behind the cut, the
// separation layer, the end plate with its bolts, the cleats, the welds and the beam's section;
// a splice-plate joint shows the beam with its plate packages (one section per beam when the
// halves differ, "Träger links", "Träger rechts"). Then the chains below and beside each view
// and the numbers of the bolt rows, the numbers by which the verification names the rows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "drawing/joint_detail_pictures.h"
#include "drawing/joint_drawing_details.h"
#include "drawing/joint_drawing_steps.h"
#include "elements/fastener_record.h"
#include "foundation/code_page.h"
#include "joint/joint_geometry.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "profiles/profile_validation.h"
#include "profiles/steel_profile.h"
#include "sketches/cross_section_plot.h"
#include "sketches/picture_bolts.h"
#include "sketches/picture_plates.h"

namespace {

constexpr double Sqrt2 = 1.4142135623730951;

double Finite(double v) { return std::isfinite(v) ? v : 0.0; }
double Pos(double v) { return v > 0.0 ? v : 0.0; }
// Bolt counts of a splice pattern, kept to what a drawing can hold.
int Count(int n) { return n < 0 ? 0 : n > 100 ? 100 : n; }

bool End_Plate(const Joint_Side_Rec& side) { return side.connection_kind == Connection_End_Plate; }
bool Cleats(const Joint_Side_Rec& side) { return side.connection_kind == Connection_Flange_Cleats; }
double Flange_Width(const Steel_Profile_Rec& p) { return Finite(std::fmax(p.b_fo, p.b_fu)); }

// The view of one side: its axis, its width, the flange width behind it and its reference
// level (the beam's top edge at the face, or the top of a splice stack).
struct Section_View {
  double x_v = 0, w_v = 0, B = 0, y_v = 0;
  const Steel_Profile_Rec* beam = nullptr;  // the beam's own profile
  const Steel_Profile_Rec* face = nullptr;  // the section at the face (the member's second profile)
};

Section_View View_Of(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Geometry_Rec& g = *d.g;
  const Joint_Side_Rec& side = *s.side;
  Section_View v;
  v.beam = &s.beam->profile;
  v.face = Get_Side_Connection_Profile(s.side);
  v.w_v = std::fmax(Flange_Width(*v.beam), Flange_Width(*v.face));
  if (d.geo.k.splice_plates) {
    const Splice_Plate_Set_Rec& web = g.splice_sets[Splice_Set_Web];
    const double package = web.has_plates ? 2.0 * (Finite(web.outer_plate.t) + Pos(Finite(web.filler_outer))) : 0.0;
    v.w_v = std::fmax(std::fmax(v.w_v, package + Finite(g.sides[1].beam.profile.t_w)),
                      Flange_Width(g.sides[1].beam.profile));
    for (const Splice_Plate_Set_Rec& set : g.splice_sets)
      if (set.has_plates) v.w_v = std::fmax(v.w_v, Finite(set.outer_plate.b));
  } else if (End_Plate(side)) {
    v.w_v = std::fmax(v.w_v, Finite(side.end_plate.b));
  } else if (Cleats(side)) {
    v.w_v = std::fmax(v.w_v, Finite(side.b_a));
  } else if (s.t_s > 0.1) {
    v.w_v = std::fmax(v.w_v, Finite(side.separation_layer.b));
  }
  v.B = d.geo.k.has_column ? Flange_Width(g.column) : Flange_Width(*v.beam);
  if (d.geo.k.splice_plates) {
    // The first section stands right beyond the reach and the gap, a second one beside it.
    v.x_v = s.x_f + s.sigma * (s.reach + d.geo.view_gap + v.w_v / 2.0);
    v.y_v = s.y_o;
    return v;
  }
  // The view stands in the middle of the room kept beyond the side's reach and the gap.
  const double room = std::fmax(s.room, std::fmax(v.w_v, v.B));
  v.x_v = s.x_f + s.sigma * (s.reach + d.geo.view_gap + room / 2.0);
  v.y_v = Beam_Top_At_Face(d, s);
  if (d.geo.k.fc3 && s.gamma > 0.0) {
    // The mitre's cut lies lower by what stands on it.
    const double t = s.t_s > 0.1 ? s.t_s / 2.0 : s.t_p;
    const double tn = std::tan(s.theta_b + s.gamma);
    if (std::fabs(tn) > 1e-9) v.y_v += Finite(t / tn);
  }
  return v;
}

// A profile's section into the open picture, its origin at the top middle (a flat bar's at
// its left face); the blue of flanges seen in section, black outline of weight 2.
void Plot_Profile(Steel_Profile_Rec* profile, double x, double y, double u, int mirror_y = 0) {
  if (!std::isfinite(x) || !std::isfinite(y) || !(profile->h > 0.001)) return;
  Section_Plot_Rec plot;
  Init_Section_Plot_Rec(&plot);
  plot.x0 = profile->profile_class == Profile_Class_Flat_Bar ? x - profile->t_w / 2.0 : x;
  plot.y0 = y;
  plot.scale = u;
  plot.fill_colour = Drawing_Colours.flange_rgb;
  plot.line_weight = 2;
  plot.outline_colour = Plot_Colour_Black;
  plot.mirror_y = mirror_y;
  plot.profile = profile;
  Plot_Cross_Section(&plot, nullptr, 0, 0, 0);
}

// A profile whose dimensions are all numbers (the end plate's front view draws it behind the
// plate).
bool Finite_Profile(const Steel_Profile_Rec& p) {
  for (const double v : {p.h, p.t_w, p.b_fo, p.t_fo, p.b_fu, p.t_fu, p.r, p.a_o, p.a_u})
    if (!std::isfinite(v)) return false;
  return true;
}

bool Finite_Corners(double x1, double y1, double x2, double y2) {
  return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

void Section_Plate(double x1, double y1, double x2, double y2) {
  if (!Finite_Corners(x1, y1, x2, y2)) return;
  Plot_Rectangle(x1, y1, x2, y2, Drawing_Colours.section_rgb, Drawing_Colours.section_colour, 1, Plot_Colour_Black);
}

void Filler(double x1, double y1, double x2, double y2) {
  if (!Finite_Corners(x1, y1, x2, y2)) return;
  Plot_Rectangle(x1, y1, x2, y2, Drawing_Colours.plate_rgb, Drawing_Colours.plate_colour, 1, Plot_Colour_Grey);
}

void Weld_Band(double x1, double y1, double x2, double y2) {
  if (!Finite_Corners(x1, y1, x2, y2) || std::fabs(x2 - x1) < 0.001 || std::fabs(y2 - y1) < 0.001) return;
  Plot_Rectangle(x1, y1, x2, y2, Drawing_Colours.radius_rgb, Drawing_Colours.bolt_colour, 1, Plot_Colour_Grey);
}

// A rectangle of the view into the work arrays: centred on x, from top down by height.
void Work_Rectangle(double x, double width, double top, double height) {
  Drawing_X[0] = x - width / 2.0, Drawing_Y[0] = top;
  Drawing_X[1] = x + width / 2.0, Drawing_Y[1] = top;
  Drawing_X[2] = x + width / 2.0, Drawing_Y[2] = top + height;
  Drawing_X[3] = x - width / 2.0, Drawing_Y[3] = top + height;
}

// The column seen from the beam behind the cut, from its top (the drawing's top when it runs
// on) down to T: its flange face, the fillet lines, the outline and its web's hidden faces; on
// the column head (frame corner) the face flange's band under the plate.
void Draw_Column_Behind(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, const Section_View& v) {
  const Joint_Geometry_Rec& g = *d.g;
  const double T = d.geo.T, B = v.B, xl = v.x_v - B / 2.0, xr = v.x_v + B / 2.0;
  if (!(B > 0.001)) return;
  const double top = Column_Ends_At_Connection(d.geo.k) ? Column_Top_At(d, s.x_f - s.sigma * d.geo.h_c / 2.0) : 0.0;
  if (!std::isfinite(top) || top >= T) return;
  Select_Plot(d, 0, 2);
  Work_Rectangle(v.x_v, B, top, T - top);
  Fill_Work_Polygon(0, 4, Drawing_Colours.web_rgb, Drawing_Colours.web_colour);
  const double t_w = Finite(g.column.t_w);
  const double r = Finite(g.column.rolled ? g.column.r : Sqrt2 * std::fmax(g.column.a_o, g.column.a_u));
  Select_Plot_Line_Type(d, 6, 3);
  for (const double sg : {-1.0, 1.0}) {
    const double x = v.x_v + sg * (t_w / 2.0 + r);
    Draw_Picture_Coloured_Line(x, top, x, T, Drawing_Colours.web_rgb, 1);
  }
  Select_Plot_Line_Type(d, 2, 0);
  Draw_Picture_Coloured_Line(xl, T, xl, top, Plot_Colour_Black, 2);
  Draw_Picture_Coloured_Line(xl, top, xr, top, Plot_Colour_Black, 2);
  Draw_Picture_Coloured_Line(xr, top, xr, T, Plot_Colour_Black, 2);
  Picture_Dash(2, "0.1 0.1");
  Select_Plot_Line_Type(d, 6, 3);
  for (const double sg : {-1.0, 1.0})
    Draw_Picture_Coloured_Line(v.x_v + sg * t_w / 2.0, top, v.x_v + sg * t_w / 2.0, T, Plot_Colour_Blue, 1);
  Picture_Dash(0, " ");
  Select_Plot_Line_Type(d, 2, 0);
  if (d.geo.k.fc2) {
    // On the column head the beam's plate bears on the column's end: the flange at the
    // connection face, the one nearest the view, shows there as a band of its thickness across
    // the flange width, right under the plate.
    const double t_f = Finite(s.i == 0 ? g.column.t_fu : g.column.t_fo);
    if (t_f > 0.001)
      Plot_Rectangle(xl, top, xr, std::fmin(top + t_f, T), Drawing_Colours.flange_rgb, Drawing_Colours.flange_colour, 2,
                     Plot_Colour_Black);
  }
}

// The levels of the end plate's bolt rows from its top edge: the first at e_o, each further one
// a pitch lower; a pitch below 0.001 mm ends the rows.
std::vector<double> Row_Levels(const Joint_Side_Rec& side, double plate_top) {
  std::vector<double> rows;
  const int n = side.n_bolt_rows < 0 ? 0 : std::min(side.n_bolt_rows, Max_Bolt_Rows);
  double y = plate_top + Finite(side.e_o);
  for (int r = 0; r < n; ++r) {
    if (r > 0) {
      if (!(side.pitch[r - 1] >= 0.001) || !std::isfinite(side.pitch[r - 1])) break;
      y += side.pitch[r - 1];
    }
    rows.push_back(y);
  }
  return rows;
}

double Plate_Top(const Section_View& v, const Joint_Drawing_Side_Rec& s) { return v.y_v - s.h_p; }

// The cleats' rows through the column flange, numbered on each cleat from its leg's end as the
// verification counts a cleat's rows (the cleat in tension is the upper or the lower one by the
// moment): the upper cleat's leg rises from the beam's top edge y_top, the lower one's hangs
// from its lower edge y_bottom; the first row e_o from the end, each further one a pitch on,
// while it stays on the leg. Pairs of level and number.
std::vector<std::pair<double, int>> Cleat_Rows(const Joint_Side_Rec& side, double y_top, double y_bottom) {
  std::vector<std::pair<double, int>> rows;
  const double leg = Finite(side.flange_cleat.b_fo);
  if (!(leg > 0.001)) return rows;
  const int n = std::clamp(side.n_bolt_rows, 0, Max_Bolt_Rows);
  for (const double sg : {1.0, -1.0}) {
    const double end = sg > 0 ? y_top - leg : y_bottom + leg;
    double at = Finite(side.e_o);
    for (int r = 0; r < n; ++r) {
      if (r > 0) {
        if (!(side.pitch[r - 1] >= 0.001) || !std::isfinite(side.pitch[r - 1])) break;
        at += side.pitch[r - 1];
      }
      if (!(at < leg)) break;
      rows.push_back({end + sg * at, r + 1});
    }
  }
  return rows;
}

// The end plate cut across at the beam's depth, under a beam lying on the column head: the
// plate as wide as it is, as thick as it stands along the cut (t_p / cos θ_b), the bolts up
// through it and the beam's lower flange at the gauge, each with its plate washer when the side
// has one.
void Draw_End_Plate_In_Section(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, const Section_View& v) {
  const Joint_Side_Rec& side = *s.side;
  const double b = Finite(side.end_plate.b);
  if (!(b > 0.001) || !(s.t_p > 0.001) || !(s.c > 1e-9)) return;
  const double top = v.y_v + s.V, t = s.t_p / s.c;
  Select_Plot(d, 0, 2);
  Work_Rectangle(v.x_v, b, top, t);
  Fill_Work_Polygon(0, 4, Drawing_Colours.section_rgb, Drawing_Colours.section_colour);
  Outline_Work_Polygon(0, 4, 2);
  const Fastener_Rec& f = side.bolts;
  const double t_u = s.t_u > 0.1 ? s.t_u : 0.0;
  const double washer = side.filler_plate.b > 0.1 ? side.filler_plate.b : f.d_p;
  const double head_washer = f.washers == 2 ? f.t_p : 0.0;
  const double gauge = b / 2.0 - side.e_2;
  Select_Plot(d, 1, 1);
  for (const double sg : {-1.0, 1.0}) {
    const double x = v.x_v + sg * gauge;
    if (!std::isfinite(x)) continue;
    const double y_in = top - s.t_fu - t_u;
    if (t_u > 0.0)
      Plot_Rectangle(x - washer / 2.0, y_in, x + washer / 2.0, y_in + t_u, Plot_Colour_Grey, Drawing_Colours.bolt_colour,
                     1, Plot_Colour_Black);
    Plot_Bolt_Side_View(x, top + t, x, y_in, f.d / 2.0, f.e / 2.0, f.t_k, f.t_m, head_washer, f.t_p, f.d_p / 2.0, 3,
                        Drawing_Colours.bolt_rgb, Drawing_Colours.bolt_colour, 1);
  }
  Select_Plot(d, 0, 2);
}

// The column's plates seen in the view: its transverse stiffeners at the beam's flanges on both
// sides of its web, and the head plate on its top (where no tension strap takes its place).
void Draw_Column_Plates(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, const Section_View& v) {
  const Joint_Geometry_Rec& g = *d.g;
  const double t_w = Finite(g.column.t_w) / 2.0;
  auto plate = [](double x1, double y1, double x2, double y2) {
    if (!Finite_Corners(x1, y1, x2, y2) || std::fabs(x2 - x1) < 0.001 || std::fabs(y2 - y1) < 0.001) return;
    Plot_Rectangle(x1, y1, x2, y2, Drawing_Colours.plate_rgb, Drawing_Colours.plate_colour, 2, Plot_Colour_Black);
  };
  Select_Plot(d, 0, 2);
  double top = 0, bottom = 0, t = 0, t_top = 0;
  if (s.stiffener_present && Column_Stiffener_Levels(d, s, &top, &bottom, &t, &t_top)) {
    const double b = Finite(s.stiffener.b) > 0.1 ? s.stiffener.b : v.B / 2.0 - t_w;
    for (const auto& [y, t_y] : {std::pair{top, t_top}, std::pair{bottom, t}})
      for (const double sg : {-1.0, 1.0}) plate(v.x_v + sg * t_w, y - t_y / 2.0, v.x_v + sg * (t_w + b), y + t_y / 2.0);
  }
  if ((d.geo.k.fc1 || d.geo.k.tj1) && s.t_h > 0.1 && !Tension_Strap(d, s) && s.c > 1e-9) {
    const double column_top = Column_Top_At(d, s.x_f - s.sigma * d.geo.h_c / 2.0);
    const double b = Finite(s.head_plate.b) > 0.1 ? s.head_plate.b : v.B;
    plate(v.x_v - b / 2.0, column_top - s.t_h / s.c, v.x_v + b / 2.0, column_top);
  }
}

// The tension strap of a bolted frame corner cut across on the beam's upper flange, its bolts
// at the two gauge lines, the strap's half width and the gauge dimensioned above it.
void Draw_Strap_In_Section(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, const Section_View& v) {
  const Joint_Geometry_Rec& g = *d.g;
  const double b = Finite(g.b_z), e = Finite(g.e_z2), t = s.t_h, u = d.u;
  if (!(b > 0.001)) return;
  const double top = v.y_v - t, gauge = b - 2.0 * e;
  Select_Plot(d, 0, 2);
  Work_Rectangle(v.x_v, b, top, t);
  Fill_Work_Polygon(0, 4, Drawing_Colours.plate_rgb, Drawing_Colours.plate_colour);
  Outline_Work_Polygon(0, 4, 2);
  const Fastener_Rec& f = g.tension_plate_bolts;
  const double head_washer = f.washers == 2 ? f.t_p : 0.0;
  Select_Plot(d, 1, 1);
  if (gauge > 0.001)
    for (const double sg : {-1.0, 1.0})
      Plot_Bolt_Side_View(v.x_v + sg * gauge / 2.0, top, v.x_v + sg * gauge / 2.0, v.y_v + s.t_fo, f.d / 2.0, f.e / 2.0,
                          f.t_k, f.t_m, head_washer, f.t_p, f.d_p / 2.0, 1, Drawing_Colours.bolt_rgb,
                          Drawing_Colours.bolt_colour, 1);
  Select_Plot(d, 2, 0);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  const double y = top - f.t_k - head_washer - 0.6 * u;
  Draw_Finite_Dimension(v.x_v - b / 2.0, y, v.x_v, y, -2);
  if (gauge > 0.001) Draw_Finite_Dimension(v.x_v - gauge / 2.0, y - 0.6 * u, v.x_v + gauge / 2.0, y - 0.6 * u, 2);
  Select_Plot(d, 0, 2);
}

// The profile drawn as the beam's section in the view: the beam cut along the mitre, a rolled
// haunched beam's profile as deep as it stands at a column face, the section at the face for a
// welded haunch, else the beam's own; the haunch's T-part of a rolled haunch in *t_part.
struct View_Profiles {
  Steel_Profile_Rec beam{};
  Steel_Profile_Rec t_part{};
  bool has_t_part = false;
  double y_top = 0;   // where the beam's section starts
  double y_part = 0;  // the T-part's lower edge
};

void Divide_Depth(Steel_Profile_Rec* p, double c) {
  p->source = Profile_Source_Parametrised;
  p->h /= c;
  p->t_fo /= c;
  p->t_fu /= c;
  Validate_Steel_Profile(p, nullptr, 0, "");
}

View_Profiles Profiles_Of(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, const Section_View& v) {
  View_Profiles out;
  const Beam_Member_Rec& b = *s.beam;
  Copy_Steel_Profile(v.beam, &out.beam);
  out.y_top = v.y_v;
  if (d.geo.k.fc3) {
    const double c = std::cos(M_PI / 2.0 - s.theta_b - s.gamma);
    if (c > 1e-9 && std::isfinite(c)) Divide_Depth(&out.beam, c);
    return out;
  }
  if (!s.haunched) return out;
  if (!out.beam.rolled) {
    Copy_Steel_Profile(v.face, &out.beam);
    return out;
  }
  Haunch_Cut_Rec cut;
  if (!Cut_Rolled_Haunch(b, v.y_v, Finite(v.face->h), d.geo.k.has_column, &cut)) return out;
  out.beam = cut.beam;
  out.y_top = cut.y_beam;
  out.t_part = cut.t_part;
  out.has_t_part = cut.has_t_part;
  out.y_part = cut.y_bottom;
  return out;
}

// The welds of the beam at the connection seen in section: bands along the flanges' faces and
// beside the web, their legs a·√2; the web-to-flange transitions as root radii.
void Draw_Section_Welds(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, const Section_View& v,
                        const Steel_Profile_Rec& p, double y_t) {
  const Joint_Side_Rec& side = *s.side;
  if (side.connection_kind != Connection_Welded && !End_Plate(side)) return;
  const double x = v.x_v, h = p.h, tw = p.t_w / 2.0, y_b = y_t + h;
  if (!Finite_Corners(x, y_t, h, tw) || !Finite_Corners(p.b_fo, p.b_fu, p.t_fo, p.t_fu)) return;
  const double r_o = p.rolled ? Finite(p.r) : Sqrt2 * Finite(p.a_o), r_u = p.rolled ? Finite(p.r) : Sqrt2 * Finite(p.a_u);
  const double l_o = Sqrt2 * Finite(side.welds[0].a), l_w = Sqrt2 * Finite(side.welds[1].a);
  const double l_u = Sqrt2 * Finite(side.welds[2].a);
  Select_Plot(d, 1, 1);
  if (l_o > 0.001) {
    Weld_Band(x - p.b_fo / 2.0, y_t - l_o, x + p.b_fo / 2.0, y_t);
    for (const double sg : {-1.0, 1.0})
      Weld_Band(x + sg * p.b_fo / 2.0, y_t + p.t_fo, x + sg * (tw + r_o), y_t + p.t_fo + l_o);
  }
  if (l_u > 0.001) {
    Weld_Band(x - p.b_fu / 2.0, y_b, x + p.b_fu / 2.0, y_b + l_u);
    for (const double sg : {-1.0, 1.0})
      Weld_Band(x + sg * p.b_fu / 2.0, y_b - p.t_fu - l_u, x + sg * (tw + r_u), y_b - p.t_fu);
  }
  if (l_w > 0.001)
    for (const double sg : {-1.0, 1.0})
      Weld_Band(x + sg * tw, y_t + p.t_fo + r_o, x + sg * (tw + l_w), y_b - p.t_fu - r_u);
  // Quadrants for y up: under the upper flange 3 (right of the web) and 2, above the lower 0 and 1.
  Plot_Root_Radius(x + tw, y_t + p.t_fo, r_o, 3, Drawing_Colours.radius_rgb, 1, Plot_Colour_Black);
  Plot_Root_Radius(x - tw, y_t + p.t_fo, r_o, 2, Drawing_Colours.radius_rgb, 1, Plot_Colour_Black);
  Plot_Root_Radius(x + tw, y_b - p.t_fu, r_u, 0, Drawing_Colours.radius_rgb, 1, Plot_Colour_Black);
  Plot_Root_Radius(x - tw, y_b - p.t_fu, r_u, 1, Drawing_Colours.radius_rgb, 1, Plot_Colour_Black);
  Select_Plot(d, 0, 2);
}

// The chains of the view: across below the drawing, along the depth to its right; and the bolt
// rows' numbers beside the end plate.
void Draw_View_Chains(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, const Section_View& v,
                      const View_Profiles& vp) {
  const Joint_Geometry_Rec& g = *d.g;
  const Joint_Side_Rec& side = *s.side;
  const double u = d.u, T = d.geo.T, x = v.x_v, B = v.B;
  const double y1 = T + 0.6 * u, y2 = y1 + 0.6 * u;
  Select_Plot(d, 2, 0);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  const double b_p = Finite(side.end_plate.b), b_a = Finite(side.b_a);
  const double across = End_Plate(side) ? b_p : Cleats(side) ? b_a : 0.0;
  if (across > 0.001 && across < B - 0.001) {
    Draw_Finite_Dimension(x - B / 2.0, y1, x - across / 2.0, y1, 2);
    Draw_Finite_Dimension(x - across / 2.0, y1, x + across / 2.0, y1, 0);
    Draw_Finite_Dimension(x + across / 2.0, y1, x + B / 2.0, y1, -2);
  } else {
    const double t_w = d.geo.k.has_column ? Finite(g.column.t_w) : Finite(v.beam->t_w);
    if (t_w > 0.001) Draw_Finite_Dimension(x - t_w / 2.0, y1, x + t_w / 2.0, y1, -2);
  }
  if (!d.geo.k.fc3 && B > 0.001) Draw_Finite_Dimension(x - B / 2.0, y2, x + B / 2.0, y2, -2);

  double xc = x + std::fmax(std::fmax(Flange_Width(*v.beam), Flange_Width(*v.face)), B) / 2.0 + 0.6 * u;
  const double y = v.y_v;
  // A haunched rolled beam has its depth in the cut and the haunch's beside the view: the
  // beam's depth once more on the next line would only repeat the first.
  const bool depth_chained = s.haunched && v.beam->rolled;
  if (depth_chained) {
    const double V = Finite(Calc_Beam_Vertical_Depth(s.beam));
    Draw_Finite_Dimension(xc, y, xc, y + V, 2);
    if (s.h_v > 0.001) Draw_Finite_Dimension(xc, y + V, xc, y + V + s.h_v, 2);
    xc += 0.6 * u;
  }
  const Steel_Profile_Rec& p = vp.beam;
  if (End_Plate(side) && !s.haunched) {
    // From one edge of the plate to the other every change of part or row is one dimension, on
    // two lines: the beam's flanges first, the rows beyond them, so that the short flange
    // pieces never stand next to the rows' labels.
    const double top = Plate_Top(v, s);
    Draw_Vertical_Chain(xc, {top, top + s.l_p, vp.y_top, vp.y_top + p.t_fo, vp.y_top + p.h - p.t_fu, vp.y_top + p.h});
    std::vector<double> ys = Row_Levels(side, top);
    ys.push_back(top);
    ys.push_back(top + s.l_p);
    Draw_Vertical_Chain(xc + 0.6 * u, ys);
  } else if (Cleats(side)) {
    const double t_1 = Finite(side.flange_cleat.t_w);
    if (t_1 > 0.001) {
      Draw_Finite_Dimension(xc, y - t_1, xc, y, -2);
      Draw_Finite_Dimension(xc, y + s.V, xc, y + s.V + t_1, 2);
    }
  } else if (p.h > 0.001 && !depth_chained) {
    Draw_Finite_Dimension(xc, vp.y_top, xc, vp.y_top + p.h, -2);
  }
  // The rows' numbers, those of the verification, beside the end plate's left edge (or the
  // cleats').
  if (End_Plate(side)) {
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    const std::vector<double> rows = Row_Levels(side, Plate_Top(v, s));
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (side.row_flags[r] != 0) Print_Picture_Text(x - (b_p / 2.0 + 0.2 * u), rows[r], 4, 4, "%d", int(r) + 1);
  } else if (Cleats(side)) {
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    for (const auto& [level, number] : Cleat_Rows(side, y, y + s.V))
      Print_Picture_Text(x - (b_a / 2.0 + 0.2 * u), level, 4, 4, "%d", number);
    // The rows through the beam flange, seen end on one behind the other, by the numbers the
    // cleat detail gives them (2 next to the column on to the toe), level with each cleat's leg
    // on the flange, beside the wider of leg and flange.
    const int n_t = std::clamp(side.n_t, 0, Max_Bolt_Rows - 1);
    const double t_1 = Finite(side.flange_cleat.t_w);
    if (n_t >= 1) {
      char rows[32];
      if (n_t == 1)
        std::snprintf(rows, sizeof rows, "2");
      else if (n_t == 2)
        std::snprintf(rows, sizeof rows, "2, 3");
      else
        std::snprintf(rows, sizeof rows, "2-%d", n_t + 1);
      const double left = x - (std::fmax(b_a, Flange_Width(*v.beam)) / 2.0 + 0.1 * u);
      Print_Picture_Text(left, y - t_1 / 2.0, 4, 1, "%s", rows);
      Print_Picture_Text(left, y + s.V + t_1 / 2.0, 4, 1, "%s", rows);
    }
  }
  Select_Plot(d, 0, 2);
}

// One section of a splice-plate joint: the beam of one half (left: the first side record)
// with the plate packages, fillers, bolts and their dimensions, the stack from y_v downwards.
void Draw_Splice_Section(const Joint_Drawing_Rec& d, double x_s, double y_v, bool right, bool flange_width_above) {
  const Joint_Geometry_Rec& g = *d.g;
  const double u = d.u, T = d.geo.T;
  const Splice_Plate_Set_Rec &top = g.splice_sets[0], &web = g.splice_sets[1], &bottom = g.splice_sets[2];
  Steel_Profile_Rec p{};
  Copy_Steel_Profile(&g.sides[right ? 1 : 0].beam.profile, &p);
  const Steel_Profile_Rec& p2 = g.sides[1].beam.profile;
  auto outer = [](const Splice_Plate_Set_Rec& set) { return set.has_plates ? Finite(set.outer_plate.t) : 0.0; };
  auto inner = [](const Splice_Plate_Set_Rec& set) {
    return set.has_plates && set.has_inner_plates ? Finite(set.inner_plate.t) : 0.0;
  };
  // Each half shows the fillers on its own side of the splice: the left beam those below
  // −0.1 mm, the right beam those above 0.001 mm.
  auto filler = [right](double f) { return right ? (f > 0.001 ? f : 0.0) : (f < -0.1 ? -f : 0.0); };
  const double t_o1 = outer(top), t_o2 = outer(web), t_o3 = outer(bottom), t_i1 = inner(top), t_i3 = inner(bottom);
  const double fa1 = t_o1 > 0.001 ? filler(Finite(top.filler_outer)) : 0.0;
  const double fb1 = t_o1 > 0.001 ? filler(Finite(top.filler_inner)) : 0.0;
  const double fa3 = t_o3 > 0.001 ? filler(Finite(bottom.filler_outer)) : 0.0;
  const double fb3 = t_o3 > 0.001 ? filler(Finite(bottom.filler_inner)) : 0.0;
  const double fa2 = t_o2 > 0.001 ? filler(Finite(web.filler_outer)) : 0.0;
  const double b1 = Finite(top.outer_plate.b), b3 = Finite(bottom.outer_plate.b), b2 = Finite(web.outer_plate.b);
  const double bi1 = Finite(top.inner_plate.b), bi3 = Finite(bottom.inner_plate.b);
  const double tw = p.t_w / 2.0;
  Select_Plot(d, 0, 2);
  double y = y_v;
  if (t_o1 > 0.001) {
    Section_Plate(x_s - b1 / 2.0, y, x_s + b1 / 2.0, y + t_o1);
    y += t_o1;
    if (fa1 > 0.001) Filler(x_s - b1 / 2.0, y, x_s + b1 / 2.0, y + fa1);
    y += fa1;
  }
  const double y_t = y, y_h = y_t + p.h;
  const double y_i1 = y_t + p.t_fo;
  if (t_i1 > 0.001)
    for (const double sg : {-1.0, 1.0}) {
      const double xe = x_s + sg * b1 / 2.0, xi = xe - sg * bi1;
      if (fb1 > 0.001) Filler(xe, y_i1, xi, y_i1 + fb1);
      Section_Plate(xe, y_i1 + fb1, xi, y_i1 + fb1 + t_i1);
    }
  Plot_Profile(&p, x_s, y_t, u);
  if (t_o3 > 0.001) {
    if (fa3 > 0.001) Filler(x_s - b3 / 2.0, y_h, x_s + b3 / 2.0, y_h + fa3);
    Section_Plate(x_s - b3 / 2.0, y_h + fa3, x_s + b3 / 2.0, y_h + fa3 + t_o3);
  }
  const double y_i3 = y_h - p.t_fu;
  if (t_i3 > 0.001)
    for (const double sg : {-1.0, 1.0}) {
      const double xe = x_s + sg * b3 / 2.0, xi = xe - sg * bi3;
      if (fb3 > 0.001) Filler(xe, y_i3 - fb3, xi, y_i3);
      Section_Plate(xe, y_i3 - fb3 - t_i3, xi, y_i3 - fb3);
    }
  // The web plates stand where the elevation has them, at the right beam's level.
  const double dz = g.splice_offset, dz_T = dz + g.sides[0].beam.profile.z_s - p2.z_s;
  const double y_r = t_o1 > 0.001 ? y_v + t_o1 + Pos(Finite(top.filler_outer)) : y_v + dz_T;
  const double y_w = y_r + p2.z_s - dz + g.splice_web_position;
  if (t_o2 > 0.001)
    for (const double sg : {-1.0, 1.0}) {
      const double xf = x_s + sg * tw;
      if (fa2 > 0.001) Filler(xf, y_w - b2 / 2.0, xf + sg * fa2, y_w + b2 / 2.0);
      Section_Plate(xf + sg * fa2, y_w - b2 / 2.0, xf + sg * (fa2 + t_o2), y_w + b2 / 2.0);
    }

  // Bolts of each set, with their size once per set.
  Select_Plot(d, 1, 1);
  Picture_Text_Size(10);
  auto side_bolt = [](const Fastener_Rec& f, double x1, double y1, double x2, double y2, int direction) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    const double head_washer = f.washers == 2 ? f.t_p : 0.0;
    Plot_Bolt_Side_View(x1, y1, x2, y2, f.d / 2.0, f.e / 2.0, f.t_k, f.t_m, head_washer, f.t_p, f.d_p / 2.0, direction,
                        Drawing_Colours.bolt_rgb, Drawing_Colours.bolt_colour, 1);
  };
  auto pattern = [right](const Splice_Plate_Set_Rec& set) -> const Splice_Bolt_Pattern_Rec& {
    return right ? set.bolts_right : set.bolts_left;
  };
  auto flange_bolts = [&](const Splice_Bolt_Pattern_Rec& pat, double b, double y1, double y2) {
    for (int j = 0; j < Count(pat.n_r2); ++j) {
      side_bolt(pat.fastener, x_s + b / 2.0 - pat.e2 - j * pat.p2, y1, x_s + b / 2.0 - pat.e2 - j * pat.p2, y2, 1);
      side_bolt(pat.fastener, x_s - b / 2.0 + pat.e2 + j * pat.p2, y1, x_s - b / 2.0 + pat.e2 + j * pat.p2, y2, 1);
    }
  };
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  if (t_o1 > 0.001) {
    const Splice_Bolt_Pattern_Rec& pat = pattern(top);
    const Fastener_Rec& f = pat.fastener;
    flange_bolts(pat, b1, y_v, y_i1 + fb1 + t_i1);
    const double washer = f.washers == 2 ? f.t_p : 0.0;
    // Left of the stack at the level of the heads, clear of the heads and of the flange width's
    // witness line; above the left bolt's head where the other beam's section stands on the left.
    if (right && !d.geo.k.symmetric_splice)
      Print_Picture_Text(x_s - b1 / 2.0 + pat.e2, y_v - f.t_k - washer - 0.05 * u, 0, 4, "%s",
                         Get_Bolt_Size_Label(f.size));
    else
      Print_Picture_Text(x_s - std::fmax(b1, p.b_fo) / 2.0 - 0.15 * u, y_v - (f.t_k + washer) / 2.0, 4, 1, "%s",
                         Get_Bolt_Size_Label(f.size));
  }
  if (t_o3 > 0.001) {
    const Splice_Bolt_Pattern_Rec& pat = pattern(bottom);
    const Fastener_Rec& f = pat.fastener;
    const double lower = y_h + fa3 + t_o3;
    flange_bolts(pat, b3, t_i3 > 0.001 ? y_i3 - fb3 - t_i3 : y_i3, lower);
    // Below the left bolt's nut.
    Print_Picture_Text(x_s - b3 / 2.0 + pat.e2, lower + f.t_p + f.t_m + 0.05 * u, 2, 4, "%s",
                       Get_Bolt_Size_Label(f.size));
  }
  if (t_o2 > 0.001) {
    const Splice_Bolt_Pattern_Rec& pat = pattern(web);
    const Fastener_Rec& f = pat.fastener;
    const double half = tw + fa2 + t_o2;
    for (int j = 0; j < Count(pat.n_r2); ++j) {
      const double yb = y_w - b2 / 2.0 + pat.e2 + j * pat.p2;
      side_bolt(f, x_s - half, yb, x_s + half, yb, 0);
    }
    const double washer = f.washers == 2 ? f.t_p : 0.0;
    Print_Picture_Text(x_s - half - f.t_k - washer - 0.2 * u, y_w - b2 / 2.0 + pat.e2, 4, 1, "%s",
                       Get_Bolt_Size_Label(f.size));
  }
  Picture_Text_Size(9);

  // The plate packages beside the section, the flange widths above and below it.
  Select_Plot(d, 2, 0);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  const double xd = x_s + std::fmax(p.b_fo, p.b_fu) / 2.0 + 0.72 * u;
  if (t_o1 > 0.001) {
    Draw_Finite_Dimension(xd, y_v, xd, y_v + t_o1, -2);
    if (fa1 > 0.1) Draw_Finite_Dimension(xd, y_v + t_o1, xd, y_t, 0);
    if (fb1 > 0.1) Draw_Finite_Dimension(xd, y_i1, xd, y_i1 + fb1, 0);
    if (t_i1 > 0.001) Draw_Finite_Dimension(xd, y_i1 + fb1, xd, y_i1 + fb1 + t_i1, 2);
  }
  if (t_o3 > 0.001) {
    Draw_Finite_Dimension(xd, y_h + fa3, xd, y_h + fa3 + t_o3, 2);
    if (fa3 > 0.1) Draw_Finite_Dimension(xd, y_h, xd, y_h + fa3, 0);
    if (fb3 > 0.1) Draw_Finite_Dimension(xd, y_i3 - fb3, xd, y_i3, 0);
    if (t_i3 > 0.001) Draw_Finite_Dimension(xd, y_i3 - fb3 - t_i3, xd, y_i3 - fb3, -2);
  }
  const double y1 = T + 0.6 * u, y2 = y1 + 0.6 * u;
  if (flange_width_above) Draw_Finite_Dimension(x_s - p.b_fo / 2.0, y_v - 0.3 * u, x_s + p.b_fo / 2.0, y_v - 0.3 * u, -2);
  Draw_Finite_Dimension(x_s - p.b_fu / 2.0, t_o2 > 0.001 ? y2 : y1, x_s + p.b_fu / 2.0, t_o2 > 0.001 ? y2 : y1, -2);
  if (t_o2 > 0.001) {
    if (fa2 > 0.1) Draw_Finite_Dimension(x_s + tw, y1, x_s + tw + fa2, y1, 2);
    Draw_Finite_Dimension(x_s + tw + fa2, y1, x_s + tw + fa2 + t_o2, y1, -2);
  }
  Select_Plot(d, 0, 2);
}

void Draw_Splice_Sections(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Section_View v = View_Of(d, s);
  const double u = d.u;
  if (d.geo.k.symmetric_splice) {
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    Print_Picture_Text(v.x_v, -0.4 * u, 0, 4, "%s", "Schnitt A-A");
    Draw_Splice_Section(d, v.x_v, v.y_v, true, true);
    return;
  }
  // Unequal halves: the left beam first, the right one beside it.
  const double x_r = v.x_v + s.sigma * (v.w_v + 0.6 * u);
  Set_Picture_Colour_By_Index(Plot_Colour_Blue);
  Print_Picture_Text(v.x_v, -0.6 * u, 2, 4, "%s", "Träger links"_cp);
  Print_Picture_Text(x_r, -0.6 * u, 2, 4, "%s", "Träger rechts"_cp);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  Draw_Splice_Section(d, v.x_v, v.y_v, false, false);
  Draw_Splice_Section(d, x_r, v.y_v, true, true);
}

}  // namespace

void Draw_Section_View(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  // The elevation's weld symbols, now that all its bolts are drawn.
  Draw_Pending_Weld_Symbols(d);
  const Joint_Geometry_Rec& g = *d.g;
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  // One view for each side of the joint's own layout that the selection draws.
  if (!s.drawn || s.side == nullptr) return;
  if ((g.side == Joint_Side_Right && s.i == 1) || (g.side == Joint_Side_Left && s.i == 0)) return;
  if (k.splice_plates) {
    if (s.i == 0) Draw_Splice_Sections(d, s);
    return;
  }
  const Joint_Side_Rec& side = *s.side;
  const Section_View v = View_Of(d, s);
  const double u = d.u;
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  const bool second = s.i == 1 && g.side == Joint_Side_Both;
  Print_Picture_Text(v.x_v, -0.4 * u, 0, 4, "%s", second ? "Schnitt B-B" : "Schnitt A-A");
  if (k.has_column && !k.fc3) Draw_Column_Behind(d, s, v);
  if (side.connection_kind == Connection_Welded && s.t_s > 0.1) {
    // The separation layer cut across: its width and height beside it.
    const double b = Finite(side.separation_layer.b) > 0.001 ? side.separation_layer.b : v.w_v;
    const double d_s = side.e_e > 0.001 ? side.e_e : 10.0;
    double l = Finite(side.separation_layer.l);
    if (l < 0.1) l = s.V;
    const double top = v.y_v + (l < s.V ? d_s : 0.0);
    Select_Plot(d, 0, 2);
    Section_Plate(v.x_v - b / 2.0, top, v.x_v + b / 2.0, top + l);
    Select_Plot(d, 2, 0);
    Draw_Finite_Dimension(v.x_v - b / 2.0, top - 0.3 * u, v.x_v + b / 2.0, top - 0.3 * u, 0);
    Draw_Finite_Dimension(v.x_v - b / 2.0 - 0.3 * u, top, v.x_v - b / 2.0 - 0.3 * u, top + l, 0);
    Select_Plot(d, 0, 2);
  }
  if (k.has_column && !k.fc3) Draw_Column_Plates(d, s, v);
  if (End_Plate(side)) {
    // Under a beam lying on the column head the plate is cut across; a plate standing at the
    // face is seen from the front with its bolts, over beam and haunch alike.
    if (k.horizontal())
      Draw_End_Plate_In_Section(d, s, v);
    else if (Finite_Profile(*v.face) && Finite_Profile(*v.beam))
      Print_End_Plate_Details(Drawing_Colours.section_rgb, Drawing_Colours.section_colour, d.g, v.x_v, v.y_v, u, s.i,
                              nullptr, nullptr, End_Plate_View_Front, d.plot_open ? 1 : 0);
  }
  if (Cleats(side)) {
    Print_Flange_Cleat_Detail(Drawing_Colours.section_rgb, Drawing_Colours.section_colour, d.g, v.x_v, v.y_v, u, s.i,
                              nullptr, Cleat_View_Section);
    Print_Flange_Cleat_Detail(Drawing_Colours.section_rgb, Drawing_Colours.section_colour, d.g, v.x_v, v.y_v + s.V,
                              u, s.i, nullptr, Cleat_View_Section | Cleat_Lower);
  }
  if (Tension_Strap(d, s)) Draw_Strap_In_Section(d, s, v);
  View_Profiles vp = Profiles_Of(d, s, v);
  Draw_Section_Welds(d, s, v, vp.beam, vp.y_top);
  Select_Plot(d, 0, 2);
  Plot_Profile(&vp.beam, v.x_v, vp.y_top, u);
  if (vp.has_t_part) Plot_Profile(&vp.t_part, v.x_v, vp.y_part, u, 1);
  Draw_View_Chains(d, s, v, vp);
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/code_page.h"
#include "foundation/string_helpers.h"
#include "joint/joint_geometry.h"
#include "joint/joint_normalisation.h"
#include "list/point_transforms.h"
#include "platform/kwq_identity.h"
#include "platform/window_drawing.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sheetkit/ui_palette.h"

int Sketch_Page_Flag = 0;
int Sketch_Side = -1;
int Sketch_Colours_Ready = 0;
char Sketch_Failure_Text[61] = {};
char Sketch_Failure_Names[84] = {};
double Sketch_Override_Value[2] = {};
double Sketch_Override_Length[2] = {};
Steel_Profile_Rec* Sketch_Override_Profile[2] = {};
Steel_Profile_Rec Sketch_Override_Profiles[2];

namespace {

constexpr double Pi = 3.14159265358979323846;

// The profile that a side shows at the joint: the cleat angle with flange cleats, else the beam.
Steel_Profile_Rec* Side_Member(Joint_Geometry_Rec* g, int side) {
  Joint_Side_Rec& s = g->sides[side];
  return s.connection_kind == Connection_Flange_Cleats ? &s.flange_cleat : &s.beam.profile;
}

// Appends a rejected library profile's name (its 40-byte field, which need not end in a zero).
void Note_Rejected(const Steel_Profile_Rec* p) {
  if (p->source != Profile_Source_Library) return;
  const std::size_t n = strnlen(p->name, sizeof p->name);
  const std::size_t used = std::strlen(Sketch_Failure_Names);
  std::snprintf(Sketch_Failure_Names + used, sizeof Sketch_Failure_Names - used, "%s%.*s", used ? ", " : "",
                static_cast<int>(n), p->name);
  Trim_Blanks(Sketch_Failure_Names);
}

// 0 when every tested profile may be drawn, else 1; the names of rejected library profiles
// are collected for the failure text.
int Check_Sketch_Profiles(Joint_Geometry_Rec* g, bool has_column) {
  int groups[4], n = 0;
  groups[n++] = 4;
  if (g->sides[0].connection_kind == Connection_Flange_Cleats || g->sides[1].connection_kind == Connection_Flange_Cleats)
    groups[n++] = 3;
  if (g->sides[0].connection_kind == Connection_Splice_Plates) groups[n++] = 1;
  groups[n] = -1;
  Sketch_Failure_Names[0] = '\0';
  int failed = 0;
  const auto test = [&](Steel_Profile_Rec* p) {
    // A user section has no class to test.
    if (p->source == Profile_Source_Imported) return false;
    if (Check_Profile_Type_Allowed(p, groups, nullptr, 0, "") == 0) return false;
    Note_Rejected(p);
    failed = 1;
    return true;
  };
  if (has_column) test(&g->column);
  else if (g->side == 0 || g->side == 2) test(Side_Member(g, 0));
  if (g->side == 1 || g->side == 2) test(Side_Member(g, 1));
  return failed;
}

void Draw_Failure_Text(int x0, int y0, int x1, int y1) {
  Pop_RFont(4097);
  pxFgc(Nearest_RGB_Color(255, 0, 0));
  std::snprintf(Sketch_Failure_Text, sizeof Sketch_Failure_Text, "%s",
                "Der Anschluss kann mit diesem Profil nicht ausgeführt werden"_cp);
  pxBTxt(x0, y0, x1, y1, Sketch_Failure_Text, static_cast<int>(std::strlen(Sketch_Failure_Text)), 192);
  const int n = static_cast<int>(std::strlen(Sketch_Failure_Names));
  if (n > 0) pxBTxt(x0, y0 + 40, x1, y1, Sketch_Failure_Names, n, 192);
  Push_RFont();
}

}  // namespace

int Sketch_Draw_Rec::R(double mm) const { return Round_To_Pixel(s * mm); }

const Steel_Profile_Rec* Sketch_Face_Profile(const Joint_Side_Rec* side) { return Get_Side_Connection_Profile(side); }

double Sketch_Side_Slope(const Joint_Side_Rec* side) {
  return side->beam.beam_inclined ? side->beam.theta_b * Pi / 180 : 0.0;
}

bool Sketch_Real_Haunch(const Joint_Side_Rec* side) {
  const double theta_v = side->beam.theta_v * Pi / 180;
  // An upright haunch flange (cos θ_v 0) has no finite depth: it is left out.
  return side->beam.beam_haunched && std::sin(theta_v - Sketch_Side_Slope(side)) != 0 &&
         std::fabs(std::cos(theta_v)) >= 1e-9;
}

double Sketch_Head_Plate_Thickness(const Joint_Geometry_Rec* geometry, int side) {
  int present = 0;
  double cut = 0, a_f = 0, a_w = 0;
  Plate_Rec plate{};
  Get_Frame_Corner_Head_Plate(geometry, side, 0, &present, &cut, &a_f, &a_w, &plate);
  return present > 0 ? plate.t : 0.0;
}

bool Sketch_Separation_Layer(const Sketch_Draw_Rec* c, const Joint_Side_Rec& side) {
  return c->kind == Joint_Kind_Beam_Splice && side.connection_kind == Connection_End_Plate &&
         side.n_separation_layers >= 1;
}

double Sketch_Divide(double a, double b) { return std::fabs(b) < 1e-9 ? 0.0 : a / b; }

double Sketch_Mitre_Angle(const Joint_Geometry_Rec* geometry, int side) {
  const Joint_Side_Rec& s = geometry->sides[side == 1 ? 1 : 0];
  const double theta = Sketch_Side_Slope(&s), h_c = geometry->column.h;
  if (!(h_c > 0.1)) return Pi / 4 - theta / 2;
  return std::atan2(Calc_Beam_Vertical_Depth(&s.beam) - h_c * std::tan(theta), h_c);
}

double Sketch_Mitre_Plate_Thickness(const Joint_Geometry_Rec* geometry, int side) {
  const Joint_Side_Rec& s = geometry->sides[side == 1 ? 1 : 0];
  if (s.connection_kind == Connection_End_Plate) return s.end_plate.t;
  if (s.connection_kind == Connection_Welded && geometry->intermediate_plate.t > 0.1)
    return geometry->intermediate_plate.t / 2;
  return 0.0;
}

double Sketch_Splice_Top_Offset(const Joint_Geometry_Rec* geometry) {
  return geometry->sides[0].beam.profile.z_s - geometry->sides[1].beam.profile.z_s + geometry->splice_offset;
}

int Init_Screen_Sketch_Context(int page_flag, int side) {
  if (!Sketch_Colours_Ready) {
    Init_UI_Colours();
    Sketch_Colours_Ready = 1;
  }
  Sketch_Page_Flag = page_flag;
  Sketch_Side = side;
  return side;
}

void Set_Sketch_Side_Override(int side, double value, int use_profile, const Steel_Profile_Rec* profile,
                              double length) {
  if (side != 0 && side != 1) return;
  Sketch_Override_Value[side] = value;
  if (use_profile && profile != nullptr) {
    Copy_Steel_Profile(profile, &Sketch_Override_Profiles[side]);
    Sketch_Override_Profile[side] = &Sketch_Override_Profiles[side];
    Sketch_Override_Length[side] = 0;
  } else {
    Sketch_Override_Profile[side] = nullptr;
    Sketch_Override_Length[side] = length;
  }
}

int Draw_Joint_Sketch_On_Screen(int x0, int y0, int x1, int y1, double scale, Joint_Geometry_Rec* geometry) {
  // An area without room inside its margins would draw the sketch inverted.
  if (geometry == nullptr || x1 - x0 <= 20 || y1 - y0 <= 20) return 0;
  Sketch_Draw_Rec c{};
  c.g = geometry;
  c.x0 = x0, c.y0 = y0, c.x1 = x1, c.y1 = y1;
  c.kind = geometry->kind, c.sub_kind = geometry->sub_kind, c.side_field = geometry->side;
  if (c.side_field < 0 || c.side_field > 2) c.side_field = 0;
  c.has_column = c.kind != Joint_Kind_Beam_Splice;
  c.corner_1 = c.kind == Joint_Kind_Frame_Corner && c.sub_kind == 1;
  c.corner_2 = c.kind == Joint_Kind_Frame_Corner && c.sub_kind == 2;
  c.corner_3 = c.kind == Joint_Kind_Frame_Corner && c.sub_kind == 3;
  c.t_joint_1 = c.kind == Joint_Kind_T_Joint && c.sub_kind == 1;
  c.t_joint_2 = c.kind == Joint_Kind_T_Joint && c.sub_kind == 2;
  if (Check_Sketch_Profiles(geometry, c.has_column)) {
    Draw_Failure_Text(x0, y0, x1, y1);
    return 0;
  }
  c.app = CurOb_Application_Number();
  if (!Fit_Joint_Sketch(&c, scale)) return 0;
  c.pale_blue = UI_Pale_Lavender, c.light_blue = UI_Lavender, c.light_grey = UI_Grey224;
  c.blue_grey = UI_Blue_Grey, c.pale_green = UI_Pale_Green, c.grey = UI_Grey130;
  const int saved = pxQFgc();
  // Members drawn longer than the fitting measured them (a haunch's perpendicular cut) stay
  // inside the area instead of covering the page beside it.
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  c.view_y1 = vy1;
  c.y_used = c.y1;
  pxView(std::max(c.x0, vx0), std::max(c.y0, vy0), std::min(c.x1, vx1), std::min(c.y1, vy1));
  const auto finish = [&](int height) {
    pxView(vx0, vy0, vx1, vy1);
    pxFgc(saved);
    return height;
  };
  pxFgc(GetKWQColor(-21));
  pxRect(c.x0, c.y0, c.x1, c.y1);
  // The splice plates lie over both beam ends: the second beam comes first, then the first
  // beam's pass with the plates.
  const bool splice = Sketch_Splice_Plate_Joint(&c);
  if (splice) {
    Set_Sketch_Side_Values(&c, 1);
    Run_Splice_Second_Beam_Stages(&c);
  }
  // The connection page of a two-sided joint draws its own side last, so that the other side's
  // column and parts never cover its bolts, its labels and its system point.
  const bool right_last = c.side_field == 2 && Sketch_Side == 0 && !splice;
  for (int pass = 0; pass < 2; ++pass) {
    const int side = right_last ? 1 - pass : pass;
    if (side == 1 && (c.side_field == 0 || splice)) continue;
    if (side == 0 && c.side_field == 1 && !splice) continue;
    Set_Sketch_Side_Values(&c, side);
    Run_Elevation_Stages(&c);
  }
  if (Sketch_Page_Flag == 1) return finish(c.y1 - c.y0);
  // The plan views of splice plates lie below the area; the page's next items follow them.
  for (int side = 0; side < 2; ++side) {
    if (side == 1 && c.side_field == 0) break;
    if (c.side_field == 1 && side == 0) continue;
    if (c.side_field == 2 && Sketch_Side != side && Sketch_Side != 2) continue;
    Set_Sketch_Side_Values(&c, side);
    Run_Front_View_Stages(&c);
  }
  return finish(std::max(c.y1, c.y_used) - c.y0);
}

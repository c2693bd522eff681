#include "drawing/joint_detail_pictures.h"
#include "list/picture_label_places.h"

#include <cmath>

#include "sketches/inline_joint_sketch.h"
#include "foundation/code_page.h"
#include "foundation/numeric_routines.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "list/dimension_lines.h"
#include "list/list_stream.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "platform/list_library.h"
#include "profiles/profile_validation.h"
#include "sketches/cross_section_plot.h"
#include "sketches/picture_plates.h"

bool Detail_Scale(double W, double H, double u_given, double avail_w, double avail_h, double* f, double* u) {
  if (!std::isfinite(W) || !std::isfinite(H) || !(W >= 1.0) || !(H >= 1.0)) return false;
  double factor = 0.0;
  if (u_given >= 0.001 && std::isfinite(u_given))
    factor = 1.0 / u_given;
  else
    factor = Calc_Drawing_Scale(W, H, avail_w, avail_h, 1);
  if (!(factor > 0.0) || !std::isfinite(factor)) return false;
  *f = factor;
  *u = 1.0 / factor;
  return std::isfinite(*u);
}

void Begin_Detail_Picture(FILE* list, double x1, double y1, double x2, double y2, double f) {
  Begin_Picture(list, x1, y1, x2, y2, f, f, 0.0, nullptr);
  Hold_Picture_Records(x1 * f, y1 * f, x2 * f, y2 * f);
  Set_Picture_Extended_Records(1);
  Begin_Picture_Group();
  Write_Sketch_Picture_Preamble();
}

void End_Detail_Picture() {
  End_Picture_Group();
  Release_Picture_Records();
  Print_To_Stream(Picture_State.stream, " -1\n");
}

void Write_Detail_Heading(FILE* list, double reserve_cm, const char* section_title) {
  OLI_reserveSpaceCM(list, reserve_cm);
  Print_List_Text(list, "%sDetails", Line_Prefix);
  if (section_title != nullptr) Print_List_Text(list, "%s", section_title);
  Print_List_Text(list, "\n");
  End_List_Paragraph(list);
  OLI_storeYPosition(list, 1);
}

void Return_To_Detail_Row(FILE* list, double left_cm) {
  OLI_restoreYPosition(list, 1);
  OLI_setMarginsCM(list, 1, left_cm, 0.0);
}

void End_Detail_Row(FILE* list) {
  OLI_setMarginsCM(list, 1, 0.0, 0.0);
  OLI_setYPositionCM(list, 4, 0.0);
  OLI_setYPositionCM(list, 1, -0.5);
}

void Draw_Detail_Plate(double x1, double y1, double x2, double y2, int fill_colour, int fill_code) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  if (!(std::fabs(x2 - x1) > 0.001) || !(std::fabs(y2 - y1) > 0.001)) return;
  const bool none = fill_colour == 0;
  Plot_Rectangle(x1, y1, x2, y2, fill_colour, none ? 0 : fill_code, 2, none ? Plot_Colour_Grey : Plot_Colour_Black);
}

const char* Detail_Section_Title(bool frame_corner_variant, bool two_sided, int side) {
  if (!frame_corner_variant) return nullptr;
  return two_sided && side == 1 ? " ╬S(Schnitt B - B)"_cp : " ╬S(Schnitt A - A)"_cp;
}

Detail_Chain& Detail_Chain::Add(double length, int position) {
  if (!std::isfinite(length)) return *this;
  const double from = at_;
  at_ += direction_ * length;
  if (!(length > 0.001) || !std::isfinite(level_) || !std::isfinite(from)) return *this;
  // Lines across run from right to left and lines down from top to bottom, so that the labels
  // stand above and beside them, inside the picture; position 2 then puts a label that does not
  // fit to the left (above), −2 to the right (below).
  if (axis_ == 0)
    Draw_Picture_Dimension(std::fmax(from, at_), level_, std::fmin(from, at_), level_, 0.1, position);
  else
    Draw_Picture_Dimension(level_, std::fmin(from, at_), level_, std::fmax(from, at_), 0.1, position);
  return *this;
}

Detail_Chain& Detail_Chain::Add_Named(double length, int position, const char* symbol) {
  if (!std::isfinite(length)) return *this;
  const double from = at_;
  at_ += direction_ * length;
  if (!(length > 0.001) || !std::isfinite(level_) || !std::isfinite(from)) return *this;
  if (axis_ == 0)
    Draw_Picture_Dimension_Named(std::fmax(from, at_), level_, std::fmin(from, at_), level_, 0.1, symbol, position);
  else
    Draw_Picture_Dimension_Named(level_, std::fmin(from, at_), level_, std::fmax(from, at_), 0.1, symbol, position);
  return *this;
}

Detail_Chain& Detail_Chain::Repeat(int n, double length, int position) {
  for (int i = 0; i < n; ++i) Add(length, position);
  return *this;
}

namespace {
constexpr double Sqrt2 = 1.4142135623730951;

void Weld_Band(double x1, double y1, double x2, double y2) {
  if (!(std::fabs(x2 - x1) > 0.001) || !(std::fabs(y2 - y1) > 0.001)) return;
  Plot_Rectangle(x1, y1, x2, y2, Plot_Colour_Grey, List_Colour_59, 1, Plot_Colour_Black);
}

void Weld_Symbol(double x, double y, double a, int orientation, double u) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  Plot_Fillet_Weld_Single(x, y, a, orientation, u, Plot_Colour_Black, 1, Plot_Colour_Black);
}

// How far a flag's label reaches below its knee, with the room kept from the next flag under it
// (u); its triangle stands 2·d = 0.2·u above the knee.
constexpr double Label_Drop = 0.35, Flag_Pitch = 0.2 + Label_Drop;

struct Knee {
  double x, y;
};

// The flag of a flange weld, from its seam at (x, y) to its knee, the shelf to the left.
void Flange_Weld_Flag(double x, double y, const Knee& k, double a, double u) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(k.x) || !std::isfinite(k.y)) return;
  Plot_Weld_Symbol_At_Knee(Weld_Symbol_Single, x, y, k.x, k.y, -1, a, u, Plot_Colour_Black, 1, Plot_Colour_Black);
}
}  // namespace

// Each weld is marked once, at its left end: the right side of every detail carries the depth
// chains, the space above and below it the width chains and the heading.
//
// A flange weld's flag stands on the paper left of the member: its knee d = 0.1·u beside the seam
// and d beyond what lies behind the member, label, shelf and triangle clear of it. It rises by d
// or falls by 3·d, as the symbol's own orientations draw it, and at least as far as its leader
// runs across, so that a leader reaching past a wider plate leans no flatter than 45°. The two
// flags at a flange stand apart: at the top flange the outer one rises, as far as the paper
// above holds it, and the inner one falls; where the paper above does not hold the outer one,
// both fall, the inner one under the outer one, and the outer one a step further out, clear of
// the inner one's leader. Under the bottom flange the chains' labels take the paper, so both
// flags there rise, the inner one above the outer one.
void Draw_Member_Weld_Bands(const Steel_Profile_Rec& p, double x_c, double y_t, double a_top, double a_web,
                            double a_bottom, bool top_outer, double u, const Weld_Flag_Paper& paper) {
  if (!std::isfinite(x_c) || !std::isfinite(y_t) || !(p.h > 0.001)) return;
  const double w = p.t_w / 2.0, y_b = y_t + p.h, d = 0.1 * u;
  const double trans_o = p.rolled ? p.r : Sqrt2 * p.a_o, trans_u = p.rolled ? p.r : Sqrt2 * p.a_u;
  const double leg_w = a_web > 0.001 ? Sqrt2 * a_web : 0.0;
  if (a_top > 0.1) {
    const double leg = Sqrt2 * a_top, half = p.b_fo / 2.0, x = x_c - half;
    const double k_x = std::fmin(x, paper.x_left) - d, run = x - k_x;
    double below = -HUGE_VAL;  // the lowest knee of a flag above the inner one
    if (top_outer) {
      Weld_Band(x_c - half, y_t - leg, x_c + half, y_t);
      const double y = y_t - leg, room = y - 2.0 * d - paper.y_top;
      Knee k{k_x, y - std::fmin(run, room)};
      if (!(room >= std::fmax(d, run / 2.0))) {
        k = {k_x - d, y + std::fmax(3.0 * d, run)};
        below = k.y;
      }
      Flange_Weld_Flag(x, y, k, a_top, u);
    }
    const double from = w + trans_o + leg_w, y = y_t + p.t_fo + leg;
    if (half > from + 0.001) {
      Weld_Band(x_c - half, y - leg, x_c - from, y);
      Weld_Band(x_c + from, y - leg, x_c + half, y);
      Flange_Weld_Flag(x, y, {k_x, std::fmax(y + std::fmax(3.0 * d, run), below + Flag_Pitch * u)}, a_top, u);
    }
  }
  if (a_bottom > 0.1) {
    const double leg = Sqrt2 * a_bottom, half = p.b_fu / 2.0, x = x_c - half;
    const double k_x = std::fmin(x, paper.x_left) - d, rise = std::fmax(d, x - k_x);
    Weld_Band(x_c - half, y_b, x_c + half, y_b + leg);
    const Knee outer{k_x, y_b + leg - rise};
    Flange_Weld_Flag(x, y_b + leg, outer, a_bottom, u);
    const double from = w + trans_u + leg_w, y = y_b - p.t_fu - leg;
    if (half > from + 0.001) {
      Weld_Band(x_c - half, y, x_c - from, y + leg);
      Weld_Band(x_c + from, y, x_c + half, y + leg);
      Flange_Weld_Flag(x, y, {k_x, std::fmin(y - rise, outer.y - Flag_Pitch * u)}, a_bottom, u);
    }
  }
  if (a_web > 0.001) {
    const double y1 = y_t + p.t_fo + trans_o, y2 = y_b - p.t_fu - trans_u;
    if (y2 > y1 + 0.001) {
      Weld_Band(x_c - w - leg_w, y1, x_c - w, y2);
      Weld_Band(x_c + w, y1, x_c + w + leg_w, y2);
      Weld_Symbol(x_c - w - leg_w, (y1 + y2) / 2.0, a_web, 1, u);
    }
  }
}

Steel_Profile_Rec Profile_In_Vertical_Cut(const Steel_Profile_Rec& p, const Beam_Member_Rec& beam) {
  Steel_Profile_Rec cut = p;
  const double c = std::cos(beam.theta_b * M_PI / 180.0);
  if (beam.beam_inclined && c > 1e-9) {
    cut.h /= c;
    cut.t_fo /= c;
    cut.t_fu /= c;
  }
  return cut;
}

bool Build_Haunch_T_Part(const Beam_Member_Rec& b, double h_v, const Steel_Profile_Rec& beam, Steel_Profile_Rec* out) {
  auto given = [](double v) { return std::isfinite(v) && v > 0.001; };
  if (!given(h_v) || Set_Default_Profile_T100(out) != 0 || out->profile_class != Profile_Class_T) return false;
  out->source = Profile_Source_Parametrised;
  out->h = h_v;
  out->t_w = given(b.t_w_v) ? b.t_w_v : beam.t_w;
  out->b_fo = out->b_fu = given(b.b_f_v) ? b.b_f_v : beam.b_fu;
  out->t_fo = out->t_fu = given(b.t_f_v) ? b.t_f_v : 0.0;
  out->r = given(b.r_v) ? b.r_v : 0.0;
  out->a_o = out->a_u = given(b.a_v) ? b.a_v : 0.0;
  out->rolled = b.haunch_rolled;
  out->name[0] = '\0';
  return out->t_fo > 0.001 && given(out->t_w) && given(out->b_fo) && Validate_Steel_Profile(out, nullptr, 0, "") == 0;
}

bool Cut_Rolled_Haunch(const Beam_Member_Rec& b, double y_top, double face_depth, bool vertical_cut,
                       Haunch_Cut_Rec* out) {
  if (!b.beam_haunched || !b.profile.rolled) return false;
  out->beam = vertical_cut ? Profile_In_Vertical_Cut(b.profile, b) : b.profile;
  const double h_v = Calc_Haunch_Height(b.L_v, b.beam_inclined ? b.theta_b : 0.0, b.theta_v);
  out->y_beam = y_top + (b.haunch_both_sides && std::isfinite(h_v) ? h_v : 0.0);
  out->has_t_part = Build_Haunch_T_Part(b, h_v, out->beam, &out->t_part);
  out->y_bottom = y_top + (std::isfinite(face_depth) ? face_depth : 0.0);
  if (out->has_t_part && !(out->y_bottom > out->y_beam + out->beam.h)) out->y_bottom = out->y_beam + out->beam.h + h_v;
  return true;
}

Haunch_Offsets Haunch_Offsets_At_Column(const Joint_Geometry_Rec& g, const Joint_Side_Rec& s, int side) {
  Haunch_Offsets o;
  const Beam_Member_Rec& b = s.beam;
  if (!b.beam_haunched) return o;
  const double h_v = Calc_Haunch_Height(b.L_v, b.beam_inclined ? b.theta_b : 0.0, b.theta_v);
  if (!std::isfinite(h_v) || !(h_v > 0.001)) return o;
  o.h_v = h_v;
  // The column's lower flange faces the right side's beam, its upper flange the left one's.
  const bool across = g.kind == Joint_Kind_T_Joint;
  if (across || side == 0) o.bottom = h_v;
  if (across || side == 1) o.top = h_v;
  return o;
}

void Draw_Haunch_At_Column(const Beam_Member_Rec& b, const Steel_Profile_Rec& column, const Haunch_Offsets& o,
                           double x_c, double y_t, double u) {
  Steel_Profile_Rec t{};
  if (!Build_Haunch_T_Part(b, o.h_v, b.profile, &t)) return;
  if (o.bottom > 0.0) Draw_Detail_Section(t, x_c, y_t + column.h + o.h_v, u, 1);
  if (o.top > 0.0) Draw_Detail_Section(t, x_c, y_t - o.h_v, u, 0);
}

void Draw_Face_Section(const Beam_Member_Rec& b, const Steel_Profile_Rec& m, double x_c, double y_t, double u,
                       bool vertical_cut) {
  Haunch_Cut_Rec cut;
  if (!Cut_Rolled_Haunch(b, y_t, m.h, vertical_cut, &cut)) return Draw_Detail_Section(m, x_c, y_t, u);
  Draw_Detail_Section(cut.beam, x_c, cut.y_beam, u);
  if (cut.has_t_part) Draw_Detail_Section(cut.t_part, x_c, cut.y_bottom, u, 1);
}

void Draw_Detail_Section(const Steel_Profile_Rec& p, double x_c, double y_t, double u, int mirror_y) {
  if (!std::isfinite(x_c) || !std::isfinite(y_t) || !(u >= 0.001)) return;
  Steel_Profile_Rec copy = p;
  Section_Plot_Rec plot;
  Init_Section_Plot_Rec(&plot);
  plot.x0 = x_c;
  plot.y0 = y_t;
  plot.scale = u;
  plot.fill_colour = Plot_Colour_Light_Blue;
  plot.line_weight = 2;
  plot.outline_colour = Plot_Colour_Black;
  plot.mirror_y = mirror_y;
  plot.profile = &copy;
  Plot_Cross_Section(&plot, nullptr, 0, 0, 0);
}

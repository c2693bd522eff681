// The calculation cross-section: the member's profile with its weld lines, end points and weld
// numbers laid over it in a picture of the same scale, and the list of welds beside or below it.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "list/kept_pictures.h"
#include "list/list_stream.h"
#include "list/picture_arcs.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "platform/list_library.h"
#include "foundation/numeric_routines.h"
#include "sketches/cross_section_plot.h"
#include "sketches/picture_plates.h"
#include "sketches/section_outlines.h"
#include "weld_groups/weld_line_work.h"

namespace {

// The last pictures drawn, for the combinations that follow.
Kept_Pictures Kept_Section_Pictures(4);

// Horizontal 3 left, 4 centre, 1 right; vertical 0 bottom, 4 middle, 2 top.
constexpr int Left = 3, Centre = 4, Right = 1, Bottom = 0, Middle = 4, Top = 2;

void Drawing_Extents(const Steel_Profile_Rec& p, double* W, double* H, double* x0) {
  const int c = p.profile_class;
  *W = *H = *x0 = 0.0;
  if (Is_Double_T_Profile_Class(c)) {
    *W = std::max(p.b_fo, p.b_fu), *H = p.h, *x0 = *W / 2.0;
  } else if (c == Profile_Class_Flat_Bar) {
    *W = p.t_w, *H = p.h, *x0 = p.t_w / 2.0;
  } else if (c == Profile_Class_Round_Bar || c == Profile_Class_Tube) {
    *W = *H = p.h, *x0 = p.h / 2.0;
  } else if (c == Profile_Class_Angle) {
    *W = p.h, *H = p.b_fo, *x0 = -p.z_s;
  } else if (c == Profile_Class_C || c == Profile_Class_U) {
    *W = p.b_fo, *H = p.h, *x0 = -p.y_s;
  } else if (c == Profile_Class_Rectangular_Hollow || c == Profile_Class_T || c == Profile_Class_Z ||
             c == Profile_Class_Half_I) {
    *W = p.b_fo, *H = p.h, *x0 = p.b_fo / 2.0;
  }
}

enum class Number_Place { None, Horizontal, Vertical };
struct Number_Rule {
  Number_Place place;
  int vertical;    // alignment of a horizontal placement
  int horizontal;  // alignment of a vertical placement
};

Number_Rule Weld_Number_Rule(int c, int slot) {
  const bool framed = c == Profile_Class_Flat_Bar || c == Profile_Class_Rectangular_Hollow;
  if (framed) {
    switch (slot) {
      case 0: return {Number_Place::Horizontal, Top, Centre};
      case 3: return {Number_Place::Horizontal, Bottom, Centre};
      case 1: return {Number_Place::Vertical, Middle, Right};
      case 2: return {Number_Place::Vertical, Middle, Left};
      default: return {Number_Place::None, 0, 0};
    }
  }
  if (c == Profile_Class_Angle) {
    switch (slot) {
      case 0: return {Number_Place::Vertical, Middle, Right};
      case 1: case 9: return {Number_Place::Vertical, Middle, Left};
      case 6: case 8: return {Number_Place::Horizontal, Top, Centre};
      case 2: return {Number_Place::Horizontal, Bottom, Centre};
      default: return {Number_Place::None, 0, 0};
    }
  }
  const bool open = Is_Double_T_Profile_Class(c) || c == Profile_Class_C || c == Profile_Class_T ||
                    c == Profile_Class_U || c == Profile_Class_Z || c == Profile_Class_Half_I;
  if (!open) return {Number_Place::None, 0, 0};
  const bool t_like = c == Profile_Class_T || c == Profile_Class_Half_I;
  const bool channel = c == Profile_Class_C || c == Profile_Class_U || c == Profile_Class_Z;
  switch (slot) {
    case 0: case 4: case 7: case 12: return {Number_Place::Horizontal, Top, Centre};
    case 1: case 3: case 5: case 13: return {Number_Place::Horizontal, Bottom, Centre};
    case 6: case 10: case 11: return {Number_Place::Vertical, Middle, Left};
    case 9:
      if (t_like) return {Number_Place::Horizontal, Bottom, Centre};
      return {Number_Place::Vertical, Middle, channel ? Left : Right};
    case 2: case 8: return {Number_Place::Vertical, Middle, channel && slot == 8 ? Left : Right};
    default: return {Number_Place::None, 0, 0};
  }
}

}  // namespace

void Draw_Weld_Line_Section(const Weld_Line_Section_Rec* rec, const Weld_Line_Work_Rec* work) {
  const Weld_Line_Work_Rec& w = *work;
  FILE* list = w.list;
  if (!list) return;
  const Steel_Profile_Rec& p = rec->profile;
  const int c = p.profile_class;
  Init_Plot_Colour_Table();
  End_List_Paragraph(list);
  OLI_storeYPosition(list, 1);

  // The profile and its weld lines share one picture, so that the lines lie on the faces
  // they belong to whatever the list view does with pictures that would overlap.
  double frame_w = 0, frame_h = 0;
  Section_Frame_Size(&p, &frame_w, &frame_h);
  const double paper = frame_w >= 1 && frame_h >= 1
                           ? Calc_Drawing_Scale(frame_w, frame_h, 16.0 - 0.8, Section_Picture_Height - 0.8, 1)
                           : 0.0;
  if (!(paper > 0.0)) return;
  const double s = 1.0 / paper;  // mm of the section per cm of paper
  if (!(s > 0.001)) return;
  double W = 0, H = 0, x0 = 0;
  Drawing_Extents(p, &W, &H, &x0);
  const int colour = rec->weld_kind == 0 ? 6 : 13;
  const bool ring = w.ring;
  // The picture depends on the section's geometry alone: every combination draws the same.
  std::string key;
  key.reserve(sizeof p + sizeof w.slot_a + sizeof w.pt_y + sizeof w.pt_z + sizeof(Picture_State_Rec) + 64);
  const auto add = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  add(p), add(frame_w), add(frame_h), add(paper), add(rec->weld_kind), add(rec->weld_no), add(w.ring);
  add(w.slot_a), add(w.pt_y), add(w.pt_z);
  Kept_Section_Pictures.Write(list, std::move(key), [&](FILE* to) {
    Begin_Picture(to, -0.4 * s, frame_h + 0.4 * s, frame_w + 0.4 * s, -0.4 * s, paper, paper, 0.0, nullptr);
    Set_Picture_Extended_Records(1);
    Steel_Profile_Rec profile = p;
    Section_Plot_Rec plot;
    Init_Section_Plot_Rec(&plot);
    plot.profile = &profile;
    plot.fill_colour = 5;
    plot.outline_colour = 0;
    plot.line_weight = 1;
    plot.angle = 0.0;
    plot.scale = s;
    Section_Reference_Offset(&p, 0, 0, &plot.x0, &plot.y0);
    Plot_Cross_Section(&plot, to, 0, 1, 0);
    Begin_Picture_Group();
    Set_Picture_Colour(64);
    Print_To_Stream(Picture_State.stream, " 7 %d\n", 10);

    const auto frame = [&](int slot, int pt, double* y, double* z) {
      if (c == Profile_Class_Angle) {
        *y = w.pt_z[slot][pt] - (p.h + p.z_s);
        *z = p.b_fo + p.y_s + w.pt_y[slot][pt];
      } else {
        *y = w.pt_y[slot][pt];
        *z = w.pt_z[slot][pt];
      }
    };
    const auto marker = [&](double x, double y) {
      Set_Picture_Colour_By_Index(colour);
      Draw_Picture_Filled_Circle(x, y, 0.1 * s);
      Draw_Picture_Arc(x, y, 0.1 * s, 0.0, 360.0);
    };
    for (int i = 0; i < Weld_Line_Slot_Count; ++i) {
      if (!Weld_Line_Point_Exists(work, i, 0) && !Weld_Line_Point_Exists(work, i, 1)) continue;
      const Number_Rule rule = ring ? Number_Rule{Number_Place::None, 0, 0} : Weld_Number_Rule(c, i);
      double y0 = 0, z0 = 0, y1 = 0, z1 = 0;
      frame(i, 0, &y0, &z0);
      frame(i, 1, &y1, &z1);
      if (rule.place != Number_Place::None && rec->weld_no[i] > 0) {
        Set_Picture_Colour_By_Index(4);
        if (rule.place == Number_Place::Horizontal)
          Print_Picture_Text(x0 - (y0 + y1) / 2.0, z0, rule.vertical, Centre, "%d", static_cast<int>(rec->weld_no[i]));
        else
          Print_Picture_Text(x0 - y0, (z0 + z1) / 2.0, Middle, rule.horizontal, "%d", static_cast<int>(rec->weld_no[i]));
      }
      // Point labels: on the ring by the side of the centroid, elsewhere away from the web axis
      // and, on a flange face, on the far side from the flange (the outer and the inner seam of a
      // flange end at the same tip; the flange is thinner than a label is high).
      const int label_vertical =
          !ring && rule.place == Number_Place::Horizontal ? (rule.vertical == Bottom ? Top : Bottom) : Top;
      const int weight = std::clamp(static_cast<int>(s * w.slot_a[i]), 2, 5);
      double prev_x = 0, prev_z = 0;
      for (int pt = 0; pt < Weld_Line_Point_Count; ++pt) {
        if (!Weld_Line_Point_Exists(work, i, pt)) continue;
        double y, z;
        frame(i, pt, &y, &z);
        const double x = x0 - y;
        marker(x, z);
        const double side = ring ? p.y_s - y : -y;
        const int h = side > 0.001 ? Left : side < -0.001 ? Right : Centre;
        const double dx = h == Left ? 0.05 * s : h == Right ? -0.05 * s : 0.0;
        Print_Picture_Text(x + dx, z, label_vertical, h, "%d", pt);
        if (!ring && pt % 2 == 1 && Weld_Line_Point_Exists(work, i, pt - 1))
          Draw_Picture_Coloured_Line(prev_x, prev_z, x, z, colour, weight);
        prev_x = x;
        prev_z = z;
      }
      if (ring) Draw_Picture_Circle_Symbol(x0, p.h / 2.0, p.h / 2.0, -1, -1, 2, colour);
    }
    End_Picture_Group();
    Print_To_Stream(Picture_State.stream, " -1\n");
  });

  // The weld list beside the picture when it leaves room, below it otherwise.
  const double x = W / s + 1.2;
  const bool beside = x < 13.0;
  if (beside) {
    const double stops[] = {x, x + 1.5, x + 4.0};
    Set_List_Tab_Stops(1, nullptr, stops, 3);
    OLI_restoreYPosition(list, 1);
  } else {
    const double stops[] = {0.4, 1.9, 4.4};
    Set_List_Tab_Stops(1, nullptr, stops, 3);
    OLI_setYPositionCM(list, 1, -0.7);
  }
  OLI_setYPositionCM(list, 1, rec->all_round && Is_Double_T_Profile_Class(c) ? 0.2 : 0.5);
  Print_Weld_Line_List(rec, work, true);
  End_List_Paragraph(list);
  if (beside) {
    // Below the picture: its lowest point labels stand under the bottom flange.
    OLI_setYPositionCM(list, 4, 0.0);
    OLI_setYPositionCM(list, 1, 0.2);
  } else {
    OLI_setYPositionCM(list, 1, 0.2);
  }
}

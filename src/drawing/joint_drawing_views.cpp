#include "drawing/joint_drawing_views.h"

#include <cmath>

#include "drawing/joint_drawing_details.h"
#include "foundation/numeric_routines.h"
#include "platform/list_library.h"

namespace {

bool Set_Exists(const Splice_Plate_Set_Rec& set) { return set.has_plates != 0; }

// The width of the list's text column.
constexpr double Text_Width_Cm = 17.0;

// The plans of the splice-plate sets on one line: top flange, bottom flange, web, each at the
// pitch P to the right of the one before, starting right of the widest detail view.
void Splice_Plate_Plans(const Joint_Drawing_Rec& d, double scale, double W, FILE* list) {
  const Joint_Geometry_Rec& g = *d.g;
  OLI_setYPositionCM(list, 4, 0.0);
  double E_x = 0.0, E_y = 0.0;
  for (int i = 0; i < 3; ++i) {
    const Splice_Plate_Set_Rec& set = g.splice_sets[i];
    if (!Set_Exists(set)) continue;
    E_x = std::fmax(E_x, set.outer_plate.l);
    const bool doubled = i != 1 && set.has_inner_plates;
    E_y = std::fmax(E_y, doubled ? 2.0 * set.outer_plate.b : set.outer_plate.b);
  }
  if (!std::isfinite(E_x) || !std::isfinite(E_y)) return;
  double f = scale > 0.1 ? 1.0 / d.u : Calc_Drawing_Scale(E_x, E_y, 16.0 / 3.0 - 2.0, 22.0 / 2.0 - 3.0, 1);
  if (!(f > 0.0) || !std::isfinite(f)) return;
  // The views stand side by side within the list's text width: beside the detail views before
  // them when there is room, else from the left edge, drawn smaller where even that is too narrow.
  int views = 0;
  for (int i = 0; i < 3; ++i)
    if (Set_Exists(g.splice_sets[i]) && !(i == 1 && d.geo.k.flat_bar_web_splice)) ++views;
  if (views > 0 && W + views * (f * E_x + 2.0) > Text_Width_Cm) {
    W = 0.0;
    if (views * (f * E_x + 2.0) > Text_Width_Cm && E_x > 0.001) f = (Text_Width_Cm / views - 2.0) / E_x;
  }
  if (!(f > 0.0) || !std::isfinite(f)) return;
  // Beside the detail views the row starts at their top; a row of its own below them.
  if (W > 0.0) OLI_setYPositionCM(list, 1, -0.5);
  const double u_s = 1.0 / f, P = f * E_x + 2.0;
  OLI_storeYPosition(list, 1);
  OLI_setMarginsCM(list, 1, W, 0.0);
  const int order[3] = {0, 2, 1};
  double margin = W;
  bool first = true;
  for (int i : order) {
    const Splice_Plate_Set_Rec& set = g.splice_sets[i];
    if (!Set_Exists(set)) continue;
    if (i == 1 && d.geo.k.flat_bar_web_splice) continue;
    if (!first) {
      OLI_restoreYPosition(list, 1);
      OLI_setMarginsCM(list, 1, margin, 0.0);
    }
    Print_Splice_Plate_View(Drawing_Colours.section_rgb, Drawing_Colours.section_colour, &set, u_s, E_x, E_y,
                            g.splice_gap, i, list, i == 1 ? 2 : 6);
    margin += P;
    first = false;
  }
  OLI_setMarginsCM(list, 1, 0.0, 0.0);
  OLI_setYPositionCM(list, 4, 0.0);
  OLI_setYPositionCM(list, 1, -0.5);
}

}  // namespace

void Print_Joint_Detail_Views(const Joint_Drawing_Rec& d, double scale, FILE* list) {
  const Joint_Geometry_Rec& g = *d.g;
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  if (d.selection == 2) return;
  const double u_d = scale > 0.1 ? d.u : 0.0;
  for (int i = 0; i < 2; ++i) {
    const bool own_side = g.side == i || (g.side == Joint_Side_Both && d.selection == i);
    if (!own_side) continue;
    const Joint_Side_Rec& side = g.sides[i];
    const bool second_beam = k.fc2 || k.tj2;
    const bool replaced_haunch = k.fc3;
    const double cleats = Print_Flange_Cleat_Detail(Drawing_Colours.section_rgb, Drawing_Colours.section_colour, &g,
                                                    0.0, 0.0, u_d, i, list, Cleat_View_Elevation | Cleat_View_Section);
    const double section = Print_Connection_Section_Detail(Drawing_Colours.web_rgb, Drawing_Colours.web_colour, &g,
                                                           u_d, i, nullptr, list);
    double W = std::fmax(std::fmax(cleats, section), 0.0);
    int mode = d.detail >= 2 ? 14 : 6;
    if (second_beam)
      mode = 18;
    else if (replaced_haunch)
      mode = 22;
    // The end-plate views stand beside the pictures before them, so the row's width adds up.
    const double plates = Print_End_Plate_Details(Drawing_Colours.section_rgb, Drawing_Colours.section_colour, &g,
                                                  W, 0.0, u_d, i, nullptr, list, mode, 0);
    W += std::fmax(plates, 0.0);
    const bool end_plate_splice = k.fc1 && side.connection_kind == Connection_Welded && side.beam.end_plate_splice;
    if (end_plate_splice)
      Print_End_Plate_Splice_Detail(Drawing_Colours.section_rgb, Drawing_Colours.section_colour, &g, W, u_d, i,
                                    nullptr, list);
    if (list != nullptr && side.connection_kind == Connection_Splice_Plates) Splice_Plate_Plans(d, scale, W, list);
  }
}

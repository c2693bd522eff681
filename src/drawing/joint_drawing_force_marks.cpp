// The marks of the points where the design internal forces are given: blue at the connection
// face (load input modes 0, 2, 4) with the column's cut ends, red where the beam's axis meets
// the column's (mode 1); none for the other modes.
#include <cmath>

#include "drawing/joint_drawing_steps.h"
#include "foundation/program_globals.h"
#include "joint/joint_geometry.h"
#include "list/picture_arcs.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/plot_file.h"

namespace {

void Mark(double x, double y, double u) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  Draw_Picture_Filled_Circle(x, y, 0.1 * u);
  Draw_Picture_Arc(x, y, 0.1 * u, 0.0, 360.0);
}

}  // namespace

void Draw_Force_Marks(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const int mode = d.load_mode;
  const bool at_face = mode == 0 || mode == 2 || mode == 4;
  if (!at_face && mode != 1) return;
  const Joint_Geometry_Rec& g = *d.g;
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  const Joint_Side_Rec& side = *s.side;
  // A splice has one connection: marked once, in the right beam's pass.
  if (!k.has_column && s.i == 1) return;
  const double u = d.u, sg = s.sigma, h_c = d.geo.h_c;
  Select_Plot(d, 3, 6);
  Set_Picture_Colour(64);
  // The beam's axis at the face.
  const double z = s.beam->profile.z_s > 0.001 ? s.beam->profile.z_s : s.h / 2.0;
  double px = s.x_f, py = s.y_o + (s.c > 1e-9 ? z / s.c : z);
  if (s.beam->haunch_both_sides && s.haunched && !k.tj2) py += s.h_v;
  if (k.splice_plates) {
    // Below the top flange set's outer plate (and a filler on the left half), then the offset
    // between the beams' axes.
    const Splice_Plate_Set_Rec& top = g.splice_sets[0];
    const double t_o1 = top.has_plates ? top.outer_plate.t : 0.0;
    py = s.y_o + z;
    if (t_o1 > 0.001) py += t_o1 + (top.filler_outer < -0.001 ? -top.filler_outer : 0.0);
    py += g.splice_offset;
  }
  // How far the beam's axis rises per unit along x away from the face.
  const double slope = s.tan_b;
  auto along = [&](double dx) { return py - dx * slope; };  // dx measured away from the face
  const double z_c = g.column.z_s > 0.001 ? g.column.z_s : h_c / 2.0;
  const double axis_x = s.i == 0 ? s.x_f - (h_c - z_c) : s.x_f + z_c;
  const double t_face = side.connection_kind == Connection_End_Plate  ? s.t_p
                        : side.connection_kind == Connection_Flange_Cleats ? side.g_a
                                                                           : 0.0;
  if (at_face) {
    Set_Picture_Colour_By_Index(Plot_Colour_Blue);
    if (k.fc3 || !k.has_column) {
      Mark(px, py, u);
    } else if (k.fc2 && s.haunched) {
      Mark(px, s.y_o + Calc_Beam_End_Depth(s.side, 0), u);
    } else if (k.fc2 || k.tj2) {
      const double t = (s.i == 0 ? g.column.t_fu : g.column.t_fo) / 2.0;
      double mx = px - sg * t, my = along(-t);
      if (k.tj2) {
        mx += -sg * (s.h - z) * s.s;
        Mark(mx, my, u);
        Mark(mx - sg * h_c, along(-t - h_c), u);
      } else {
        Mark(mx, my, u);
      }
    } else {
      Mark(px, along(t_face), u);
    }
    // The column's cut ends of the drawn stub, the upper one for the variants of the wider scope.
    if (k.has_column && Column_Pass(d, s) && (k.kind == Joint_Kind_Beam_To_Column || k.kind == Joint_Kind_T_Joint)) {
      Mark(axis_x, d.geo.T, u);
      if (k.kind == Joint_Kind_Beam_To_Column && Variant_UA_UB_Flag) Mark(axis_x, Column_Top_At(d, axis_x), u);
    }
  } else if (k.has_column) {
    Set_Picture_Colour_By_Index(Plot_Colour_Red);
    if (k.fc2 && s.haunched) {
      Mark(axis_x, s.y_o + Calc_Haunched_Beam_End_Position(s.side, h_c - z_c), u);
    } else {
      Mark(axis_x, along(-std::fabs(axis_x - px)), u);
    }
  }
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  Select_Plot(d, 0, 2);
}

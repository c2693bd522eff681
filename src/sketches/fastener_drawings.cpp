/*
 * Draws side views of fasteners and sections of welded plate joints as records in the current
 * picture. Fasteners enter through one dispatcher that picks the bolt, rivet or pin routine by
 * kind, while a welded joint takes two calls, one for the plates and one for the seams. Both weld
 * calls derive the joint angles and the filler's widening from the same helpers, so seams and
 * plates meet only if they get the same weld record, side code and thicknesses. Shapes are filled
 * first and outlined in black afterwards, because a later fill would cover the lines. Line weight,
 * colour and the bold switch are shared state that lasts beyond a single call.
 */
#include "sketches/fastener_drawings.h"

#include <algorithm>
#include <cmath>

#include "list/dimension_lines.h"
#include "list/list_stream.h"
#include "list/picture_arcs.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"

// Nonzero gives bolts line weight 2 and their size label; zero gives weight 1 and no label.
// Rivets, pins and welds do not read it.
int Fastener_Drawing_Bold = 1;

namespace {

constexpr double Deg = 0.017453292519943295, Pi = 3.14159265358979323846;
constexpr int Black = 0, Red = 4, Light_Blue = 5, Blue = 6, Green = 10, Olive = 14;
constexpr int Steel_Code = 34, Second_Steel_Code = 43, Washer_Code = 26, Plate_Code = 59;

void Weight(int w) { Print_To_Stream(Picture_State.stream, " 4 %d\n", w); }

// Two colour settings go together: the first argument is a picture colour code, the second an
// index. Swapping them compiles without complaint, as both are int.
void Colours(int picture_colour, int plot_colour) {
  Set_Picture_Colour(picture_colour);
  Set_Picture_Colour_By_Index(plot_colour);
}

// A closed polygon filled in the colours, outlined black.
void Filled_Outlined(int n, double* xs, double* ys, int picture_colour, int plot_colour) {
  // The fill must come before the outline. Black stays set on return, so lines that a caller adds
  // straight afterwards are black too.
  Colours(picture_colour, plot_colour);
  Draw_Picture_Filled_Polygon(n, xs, ys);
  Set_Picture_Colour_By_Index(Black);
  Draw_Picture_Polyline(n, xs, ys);
}

void Filled_Rectangle(double x1, double y1, double x2, double y2, int picture_colour, int plot_colour) {
  double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  Filled_Outlined(4, xs, ys, picture_colour, plot_colour);
}

// A head or nut sunk into its plate: width a at ya, width b at yb.
void Trapezoid(double x, double ya, double a, double yb, double b) {
  double xs[4] = {x - a / 2, x + a / 2, x + b / 2, x - b / 2}, ys[4] = {ya, ya, yb, yb};
  Filled_Outlined(4, xs, ys, Steel_Code, Green);
}

void Dimension(double x1, double y1, double x2, double y2, int position) {
  Draw_Picture_Dimension(x1, y1, x2, y2, 0.1, position);
}

// A divisor that gives a finite, meaningful quotient: the angle's element is left out otherwise.
bool Usable(double divisor) { return std::fabs(divisor) >= 1e-6; }

// Plate 1 lies from y - t1 to y, the layer t3 from y to y + t3, and plate 2 beyond it. The head
// sits on the side of smaller y, the nut on the other. The shank length L is summed first, since
// the outline, thread and label positions all follow from it.
int Bolt_Side_View(double scale, double x, double y, const Fastener_Rec& f, double t1, double t2, double t3,
                   int thread_in_plate_1) {
  const bool countersunk_head = f.countersunk && f.t_ks > 0.001, countersunk_nut = f.countersunk && f.t_ms > 0.001;
  // The washer under the head takes up length only when washers is 2. A sunk head or nut sets its
  // washer thickness to zero, which also keeps the washer rectangle from being drawn further down.
  double w_n = f.t_p, w_h = f.washers == 2 ? f.t_p : 0.0;
  if (countersunk_head) w_h = 0;
  if (countersunk_nut) w_n = 0;
  const double d = f.d;
  double L = t1 + t3 + w_h, k = 0;
  if (f.blind_hole) {
    if (t2 > 0.001) L += f.delta_e, w_n = 0;
  } else if (t2 > 0.001) {
    L += w_n + t2;
    if (!countersunk_nut) {
      // The shank runs half a head height past the nut and ends in a bevel k, so d = 20 gives k =
      // 3. With a sunk nut, a blind hole or no second plate, k stays 0: the end is flat and the
      // thread lines are skipped.
      k = 0.15 * d;
      L += 0.5 * f.t_k + f.t_m;
    }
  }
  const int weight = Fastener_Drawing_Bold ? 2 : 1;
  Weight(weight);
  // y0 is the underside of the head including its washer, y1 the end of the full shank, y2 the end
  // of the bevel.
  const double y0 = y - t1 - w_h, y1 = y0 + L, y2 = y1 + k;
  double xs[6] = {x - d / 2, x - d / 2, x - d / 2 + k, x + d / 2 - k, x + d / 2, x + d / 2};
  double ys[6] = {y0, y1, y2, y2, y1, y0};
  Colours(Steel_Code, Green);
  Draw_Picture_Filled_Polygon(6, xs, ys);
  Set_Picture_Colour_By_Index(Black);
  if (t2 <= 0.001) {
    // Nothing clamps the far end: the shank stays open there.
    Draw_Picture_Line(x - d / 2, y0, x - d / 2, y1);
    Draw_Picture_Line(x + d / 2, y0, x + d / 2, y1);
  } else {
    Draw_Picture_Polyline(6, xs, ys);
  }
  if (k > 0.001) {
    Weight(1);
    Set_Picture_Colour_By_Index(Black);
    // Start of the thread: the far face of plate 2 for an injection bolt, otherwise the middle of
    // plate 1 or of plate 2, depending on thread_in_plate_1.
    const double y_t = f.kind == Fastener_Injection_Bolt ? y + t3 + t2 : thread_in_plate_1 ? y - t1 / 2 : y + t3 + t2 / 2;
    Draw_Picture_Line(x - d / 2, y_t, x + d / 2, y_t);
    Draw_Picture_Line(x - d / 2, y1, x + d / 2, y1);
    Draw_Picture_Line(x - d / 2 + k, y_t, x - d / 2 + k, y2);
    Draw_Picture_Line(x + d / 2 - k, y_t, x + d / 2 - k, y2);
    // Short slanting lines join the inner thread lines to the shank's edges over the length k.
    Draw_Picture_Line(x - (d / 2 - k), y_t, x - d / 2, y_t - k);
    Draw_Picture_Line(x + (d / 2 - k), y_t, x + d / 2, y_t - k);
    Weight(weight);
  }
  if (w_n > 0.001 && t2 > 0.001) Filled_Rectangle(x - f.d_p / 2, y + t3 + t2, x + f.d_p / 2, y + t3 + t2 + w_n, Washer_Code, Red);
  if (w_h > 0.001) Filled_Rectangle(x - f.d_p / 2, y0, x + f.d_p / 2, y - t1, Washer_Code, Red);
  if (t2 > 0.001 && (!f.blind_hole || f.delta_e < 0.001)) {
    const double top = y + t3 + t2;
    // A sunk nut ends flush with the far face of plate 2 and narrows inwards to the shank
    // diameter. A hexagon nut stands on the washer instead, and its three height shares 0.7, 0.15
    // and 0.15 add up to t_m.
    if (countersunk_nut) Trapezoid(x, top - f.t_ms, d, top, f.countersink_d);
    else Draw_Hexagon_Side_View(Green, Steel_Code, x, top + w_n + f.t_m, 0.7 * f.t_m, 0.15 * f.t_m, 0.15 * f.t_m, f.e);
  }
  // The hexagon head ends at y0 and extends t_k towards smaller y; its bevel is only on the outer
  // side, hence the zero for the other one.
  if (countersunk_head) Trapezoid(x, y - t1, f.countersink_d, y - t1 + f.t_ks, d);
  else Draw_Hexagon_Side_View(Green, Steel_Code, x, y0, 0.8 * f.t_k, 0.2 * f.t_k, 0, f.e);
  // The label reads the size table only for its own sizes.
  if (!f.user_dimensions && Fastener_Drawing_Bold && f.size >= 0 && f.size < Bolt_Size_Count) {
    Print_To_Stream(Picture_State.stream, " 7 %d\n", 7);
    // Beyond the head, on its axis: the label stands on its baseline clear of the head's edges.
    Print_Picture_Text(x, y0 - (0.1 * scale + f.t_k), 0, 4, "M%-3.0f", Bolt_Size_Table[f.size].d);
    Print_To_Stream(Picture_State.stream, " 7 %d\n", 9);
  }
  Weight(1);
  return 1;
}

// The shank fills the hole diameter d0 and runs from outer face to outer face, with a round head
// centred on each face.
int Rivet_Side_View(double x, double y, const Fastener_Rec& f, double t1, double t2, double t3) {
  Weight(2);
  // A head stands out by h on each side of the shank: d0 = 20 gives h = 4 and a head 28 across.
  const double r = f.d0 / 2, h = 0.2 * f.d0, yb = y - t1, yt = y + t2 + t3;
  Colours(Steel_Code, Green);
  Draw_Picture_Filled_Rectangle(x - r, yb, x + r, yt);
  Draw_Picture_Filled_Sector(x, yb, f.d0 + 2 * h, 180, 180);
  Draw_Picture_Filled_Sector(x, yt, f.d0 + 2 * h, 0, 180);
  Set_Picture_Colour_By_Index(Black);
  Draw_Picture_Line(x - r, yb, x - r, yt);
  Draw_Picture_Line(x + r, yb, x + r, yt);
  for (const double yy : {yb, yt}) {
    Draw_Picture_Line(x - r, yy, x - r - h, yy);
    Draw_Picture_Line(x + r, yy, x + r + h, yy);
  }
  Draw_Picture_Arc(x, yb, f.d0 + 2 * h, 180, 180);
  Draw_Picture_Arc(x, yt, f.d0 + 2 * h, 0, 180);
  Dimension(x + r, y - t1 / 2, x - r, y - t1 / 2, 2);
  Weight(1);
  return 1;
}

// The pin is symmetric about y, the middle of t1, with t2 and t4 counted once on each side. It
// projects by d / 2 and then a bevel of 0.15 d: for t1 = 20, t2 = 10, t4 = 2 and d = 30 the bevel
// starts at y ± 37 and ends at y ± 41.5.
int Pin_Side_View(double x, double y, const Fastener_Rec& f, double t1, double t2, double t4) {
  Weight(2);
  const double d = f.pin_d, k = 0.15 * d;
  const double yb = y - t1 / 2 - t2 - t4 - d / 2, yt = y + t1 / 2 + t2 + t4 + d / 2;
  double xs[8] = {x - d / 2, x - d / 2, x - d / 2 + k, x + d / 2 - k, x + d / 2, x + d / 2, x + d / 2 - k, x - d / 2 + k};
  double ys[8] = {yb, yt, yt + k, yt + k, yt, yb, yb - k, yb - k};
  Filled_Outlined(8, xs, ys, Steel_Code, Green);
  Dimension(x + d / 2, y, x - d / 2, y, 2);
  // The second dimension shows the hole diameter d0, not the pin's own.
  Dimension(x + f.d0 / 2, yt, x - f.d0 / 2, yt, 2);
  Weight(1);
  return 1;
}

// The angles of an angled joint: ψ between plate 1 and the standing plate's left face, φ its
// inclination; exchanged for a joint welded on the second side only.
struct Joint_Angles {
  double psi, phi;  // radians
};
Joint_Angles Angles_Of(const Weld_Geometry_Rec& w, int side_code) {
  // The two angles add up to 180°: theta = 60 gives ψ = 60° and φ = 120°, and side code 2
  // exchanges them. At 90° the exchange changes nothing.
  Joint_Angles a{w.theta * Deg, (180 - w.theta) * Deg};
  if (side_code == 2) std::swap(a.psi, a.phi);
  return a;
}

// The throat that sizes the seams and the filler's widening: a, for a butt weld welded through
// the standing plate's thickness.
double Seam_Throat(const Weld_Geometry_Rec& w, double t2) {
  return w.kind == Weld_Butt && w.full_penetration ? t2 : w.a;
}

// Whether the filler plate stands out beyond the seam's leg: it is then 2a wider on each side
// and joined to plate 1 by seams of its own. False where the angle gives no finite leg.
bool Filler_Stands_Out(const Weld_Geometry_Rec& w, const Joint_Angles& g, double t_p, double t2, double* leg) {
  // For a = 5 and ψ = 90° the leg is 5 / cos 45° = 7.07, so a filler of 8 stands out and one of 7
  // does not. When the cosine is unusable, *leg is left untouched, so callers initialise it.
  const double c = std::cos(g.psi / 2);
  if (!Usable(c)) return false;
  *leg = Seam_Throat(w, t2) / c;
  return t_p - 0.001 > std::sin(g.psi) * *leg;
}

void Square_Butt_Seams(double scale, double X, double Y, const Weld_Geometry_Rec& w, int side_code, double t2,
                       bool first, bool second, bool first_outline, bool second_outline) {
  const int full = w.full_penetration ? 1 : 0;
  // With seams on both sides each may reach half the thickness, with one side the whole of it.
  // Fully welded through at t2 = 20, both seams are 10 deep and meet at Y + 10.
  const double h_max = side_code <= 0 ? t2 / 2 : t2;
  double l = 0, l3 = 0, y_first = 0, y_second = 0;
  if (full) {
    l = h_max, y_first = Y + l, y_second = Y + t2 - l;
  } else {
    l = w.a;
    l3 = w.a <= h_max ? 0.0 : w.a - h_max;
    // The seam corners lie inside the joint, a seam depth away from the face: t2 = 20 and a = 6
    // give Y + 6 and Y + 14.
    y_first = Y + std::min(w.a, h_max), y_second = Y + t2 - w.a;
  }
  if (first) Draw_Weld_Seam_Triangle(1, 2, full, scale, X, y_first, l, l, l3, 0, 0, 1, 1, first_outline);
  if (second) Draw_Weld_Seam_Triangle(0, 2, full, scale, X, y_second, l, l, l3, 0, 0, 1, 1, second_outline);
}

}  // namespace

// Returns the value just set, not the previous one; a caller that wants to restore the old setting
// must read the variable beforehand.
int Set_Fastener_Drawing_Bold(int value) {
  Fastener_Drawing_Bold = value;
  return value;
}

// y_top is the largest y; the three heights are taken off it one after another, so they must add
// up to the full height of the nut or head. The plot colour comes before the picture colour here,
// the reverse of the local fill helpers.
void Draw_Hexagon_Side_View(int plot_colour, int picture_colour, double x, double y_top, double h_body,
                            double h_bottom, double h_top, double width) {
  // The corner bevel is a twelfth of the width: width 36 gives c = 3, with the two visible inner
  // edges at x ± 9.
  const double w = width, c = w / 12, y_u = y_top - h_top, y_l = y_u - h_body, y_b = y_l - h_bottom;
  double xs[8] = {x - w / 2, x - w / 2, x - w / 2 + c, x + w / 2 - c, x + w / 2, x + w / 2, x + w / 2 - c, x - w / 2 + c};
  double ys[8] = {y_u, y_l, y_b, y_b, y_l, y_u, y_top, y_top};
  Filled_Outlined(8, xs, ys, picture_colour, plot_colour);
  for (const double s : {-1.0, 1.0}) {
    const double xe = x + s * w / 4;
    Draw_Picture_Line(xe, y_u, xe, y_l);
    // A height of zero flattens that end, so its bevel lines are left out.
    if (h_bottom > 0) {
      Draw_Picture_Line(xe, y_l, xe - c, y_b);
      Draw_Picture_Line(xe, y_l, xe + c, y_b);
    }
    if (h_top > 0) {
      Draw_Picture_Line(xe, y_u, xe - c, y_top);
      Draw_Picture_Line(xe, y_u, xe + c, y_top);
    }
  }
}

// Returns 1 when something was drawn and 0, with nothing written, for a null fastener or an
// unknown kind. Only the pin uses t4, and it ignores t3; output goes to the current picture's
// stream, not to the FILE argument.
int Draw_Fastener_Side_View(FILE*, double scale, double x, double y, const Fastener_Rec* fastener, double t1,
                            double t2, double t3, double t4, int thread_in_plate_1) {
  if (!fastener) return 0;
  switch (fastener->kind) {
    case Fastener_Bolt:
    case Fastener_Injection_Bolt: return Bolt_Side_View(scale, x, y, *fastener, t1, t2, t3, thread_in_plate_1);
    case Fastener_Rivet: return Rivet_Side_View(x, y, *fastener, t1, t2, t3);
    case Fastener_Pin: return Pin_Side_View(x, y, *fastener, t1, t2, t4);
    default: return 0;
  }
}

// Side 1 extends from the corner (x, y) towards smaller x, any other side towards larger x. l1 is
// the leg along x, l2 the height towards smaller y, and l3 shifts the far end back towards the
// corner: l3 = l1 puts it straight over the corner, l3 = 0 over the near end. Forms other than 0
// and 2 draw nothing.
void Draw_Weld_Seam_Triangle(int side, int form, int no_width_dimension, double scale, double x, double y, double l1,
                             double l2, double l3, double o1, double o2, int turn, int with_dimension,
                             int outline_only) {
  if (form != 0 && form != 2) return;
  const double s = side == 1 ? -1.0 : 1.0;
  // Points 0, 1, 2: the far leg end, the near leg end, the corner.
  double xs[3] = {x + s * (l1 - l3), x + s * l1, x}, ys[3] = {y - l2, y, y};
  const bool turned = form == 2 && turn;
  if (turned)
    for (int i = 0; i < 2; ++i) {
      // A quarter turn about the corner, (u, v) to (-v, u). The corner itself has no offset, so
      // the loop stops before it.
      const double u = xs[i] - x, v = ys[i] - y;
      xs[i] = x - v, ys[i] = y + u;
    }
  if (outline_only) {
    Set_Picture_Colour_By_Index(Black);
    Draw_Picture_Polyline(3, xs, ys);
  } else {
    Filled_Outlined(3, xs, ys, side == 1 ? Steel_Code : Second_Steel_Code, Green);
  }
  if (!with_dimension) return;
  const double P1x = xs[1], P1y = ys[1], P2x = xs[2], P2y = ys[2], h = 0.5 * scale;
  if (turned) {
    if (no_width_dimension) return;
    if (side == 1) Dimension(P1x - h, P1y, P2x - h, P2y, 2);
    else Dimension(P1x - h, P2y, P2x - h, P1y, -2);
  } else if (form == 0) {
    // Foot of the throat on the seam's sloping face, reached from the near leg end by the offsets
    // o2 and o1. Without usable offsets the middle of that face serves instead.
    double fx = P1x - s * o2, fy = P1y - o1;
    if (o1 < 0.001 || o2 < 0.001) fx = (xs[0] + xs[1]) / 2, fy = (ys[0] + ys[1]) / 2;
    if (side == 1) Dimension(P2x, P2y, fx, fy, 2);
    else Dimension(fx, fy, P2x, P2y, 2);
  } else if (!no_width_dimension) {
    if (side == 1) Dimension(x, y + h, P1x, y + h, 2);
    else Dimension(P1x, y + h, x, y + h, 2);
  }
}

void Draw_Weld_Seam_Sections(FILE*, double scale, double X, double Y, const Weld_Geometry_Rec* weld, int side_code,
                             double t_p, double t2, int show_other_side) {
  if (!weld) return;
  const Weld_Geometry_Rec& w = *weld;
  Weight(2);
  // Side code 0 draws both seams, 1 the first, 2 the second. With show_other_side the seam that
  // was not chosen is added as an outline without fill.
  const bool first = side_code == 0 || side_code == 1 || (side_code == 2 && show_other_side);
  const bool second = side_code == 0 || side_code == 2 || (side_code == 1 && show_other_side);
  const int first_outline = side_code == 2 ? 1 : 0, second_outline = side_code == 1 ? 1 : 0;
  if (w.kind == Weld_Butt && w.theta < 0.001) {
    Square_Butt_Seams(scale, X, Y, w, side_code, t2, first, second, first_outline, second_outline);
    Weight(1);
    return;
  }
  const Joint_Angles g = Angles_Of(w, side_code);
  // A plate angle of 0° or 180° has no cut width: the seams are left out.
  if (w.theta < 0.001 || !Usable(std::sin(g.phi))) {
    Weight(1);
    return;
  }
  // A plate cut at an angle is wider along the cut: t2 = 10 at φ = 120° gives 10 / 0.866 = 11.55.
  const double cot_phi = std::cos(g.phi) / std::sin(g.phi), width = t2 / std::sin(g.phi);
  // Feet of the standing plate's two faces on top of the filler; the inclination shifts them
  // sideways by t_p · cot φ.
  const double CLx = X - t2 / 2 + t_p * cot_phi, CRx = CLx + width, Cy = Y - t_p;
  // At 90° both seams look alike, so only the first is dimensioned.
  const bool second_dimension = std::fabs(w.theta - 90) > 0.1;
  if (w.kind == Weld_Butt) {
    const int full = w.full_penetration ? 1 : 0;
    const bool both = side_code == 0;
    double h = full ? (both ? width / 2 : width) : w.a, l = h, off = h, extra = 0;
    if (!full) {
      // A seam not welded through leaves a gap in the middle: 3, or a fifth of the width above 15.
      // For width 20, both sides and a = 9, the gap is 4 and q = 8, so the corners stop 8 inside
      // the faces and the remaining 1 stands outside as extra.
      const double g_root = width > 15 ? 0.2 * width : 3.0, q = both ? (width - g_root) / 2 : width;
      if (w.a > q) off = q, extra = w.a - q;
    }
    // l · cot φ makes the seam's far end follow the inclined face. The second seam is mirrored, so
    // its term has the opposite sign.
    if (first) Draw_Weld_Seam_Triangle(1, 2, full, scale, CLx + off, Cy, l, l, l * cot_phi + extra, 0, 0, 0, 1, first_outline);
    if (second)
      Draw_Weld_Seam_Triangle(0, 2, full, scale, CRx - off, Cy, l, l, -l * cot_phi + extra, 0, 0, 0, second_dimension,
                              second_outline);
  } else {
    const double e = w.kind == Weld_Fillet && t_p < 0.001 ? w.e : 0.0;
    // The seam of one side, with its angles ψ and φ (the right side takes their supplements).
    auto seam = [&](int side, double psi, double phi, double x2, int dim, int outline) {
      const double c = std::cos(psi / 2);
      if (!Usable(c)) return;
      // z is the whole leg and r the part outside the plate's face, because the corner is moved
      // inwards by e. With a = 5, ψ = 90° and e = 2, z is 7.07 and r is 5.07.
      const double z = w.a / c, r = z - e;
      // The far end lies on the plate's inclined face, r away from its foot. The two offsets place
      // the throat's foot exactly a from the seam corner: a = 5 at 90° gives 3.54 each way.
      Draw_Weld_Seam_Triangle(side, 0, 0, scale, x2, Cy, z, std::sin(phi) * r, r + std::cos(phi) * r,
                              w.a * std::sin(psi / 2), z - w.a * c, 0, dim, outline);
      // With a penetration, the visible throat and the depth e get dimensions of their own beside
      // the full throat.
      if (e > 0.1 && dim) {
        const double s = side == 1 ? -1.0 : 1.0, a_vis = r * c, Cx = side == 1 ? CLx : CRx;
        Dimension(Cx, Cy, Cx + s * a_vis * c, Cy - a_vis * std::sin(psi / 2), side == 1 ? 2 : -2);
        if (side == 1) Dimension(Cx + e, Y + 0.5 * scale, Cx, Y + 0.5 * scale, 2);
        else Dimension(Cx, Y + 0.5 * scale, Cx - e, Y + 0.5 * scale, -2);
      }
    };
    if (first) seam(1, g.psi, g.phi, CLx + e, 1, first_outline);
    if (second) seam(0, Pi - g.psi, Pi - g.phi, CRx - e, second_dimension, second_outline);
  }
  double leg = 0;
  if (Filler_Stands_Out(w, g, t_p, t2, &leg)) {
    // These seams stand at the widened filler's edges on plate 1, with equal legs at a right angle
    // whatever the standing plate's angle.
    const double h_f = std::sin(g.psi) * leg, a2 = 2 * w.a;
    if (first) Draw_Weld_Seam_Triangle(1, 0, 0, scale, CLx - a2, Y, h_f, h_f, h_f, 0, 0, 0, 1, first_outline);
    if (second) Draw_Weld_Seam_Triangle(0, 0, 0, scale, CRx + a2, Y, h_f, h_f, h_f, 0, 0, 0, 1, second_outline);
  }
  Weight(1);
}

// (x, y) is the middle of the standing plate on the near face of plate 1, which extends to y + t1;
// the filler and the standing plate extend towards smaller y. For a square butt, x is the joint
// line instead.
void Draw_Welded_Plate_View(FILE*, double scale, double x, double y, const Weld_Geometry_Rec* weld, int side_code,
                            double t_p, double t1, double t2, int number_1, int number_2, double x_dim_1, double y_dim,
                            double x_dim_2, double) {
  (void)scale;
  if (!weld) return;
  const Weld_Geometry_Rec& w = *weld;
  char n1[16], n2[16];
  snprintf(n1, sizeof n1, "%d", number_1);
  snprintf(n2, sizeof n2, "%d", number_2);
  Weight(2);
  if (w.theta < 0.1) {
    if (w.kind != Weld_Butt) return;
    // Square butt: both plates in line, butted at x.
    const double m = std::max(t1, t2);
    // Each stub is 1.5 times the thicker plate long, and its outer end gets no line because the
    // plate continues there.
    const struct {
      double xa, xb, t, x_dim;
      const char* number;
    } plates[2] = {{x - 1.5 * m, x, t1, x_dim_1, n1}, {x, x + 1.5 * m, t2, x_dim_2, n2}};
    for (const auto& p : plates) {
      Colours(Plate_Code, Blue);
      Draw_Picture_Filled_Rectangle(p.xa, y, p.xb, y + p.t);
      Set_Picture_Colour_By_Index(Black);
      Draw_Picture_Line(p.xa, y + p.t, p.xb, y + p.t);
      Draw_Picture_Line(p.xa, y, p.xb, y);
      Draw_Picture_Line(x, y, x, y + p.t);
      Print_Picture_Text_Rotated((p.xa + p.xb) / 2, y + p.t / 2, p.number);
      Dimension(p.x_dim, y, p.x_dim, y + p.t, 2);
    }
    return;
  }
  const Joint_Angles g = Angles_Of(w, side_code);
  const double cos_half = std::cos(g.psi / 2);
  // A butt weld takes its throat directly; other seams need the leg a / cos(ψ / 2), or 0 when that
  // has no finite value.
  const double leg = w.kind == Weld_Butt ? Seam_Throat(w, t2) : (Usable(cos_half) ? w.a / cos_half : 0.0);
  double unused = 0;
  const double f_x = Filler_Stands_Out(w, g, t_p, t2, &unused) ? 2 * Seam_Throat(w, t2) : 0.0;
  // Plate 1 must reach past the seam and the widened filler. With t1 = 10, a fillet a = 5 at 90°
  // and a filler of 8, the leg is 7.07 and L1 = max(8.49, 15) + 10 = 25 on each side.
  const double L1 = std::max(1.2 * leg, 1.5 * t1) + f_x, x_c = x - t2 / 2;
  Colours(Plate_Code, Blue);
  Draw_Picture_Filled_Rectangle(x_c - L1, y, x_c + t2 + L1, y + t1);
  Set_Picture_Colour_By_Index(Black);
  Draw_Picture_Line(x_c - L1, y + t1, x_c + t2 + L1, y + t1);
  Draw_Picture_Line(x_c - L1, y, x_c + t2 + L1, y);
  Print_Picture_Text_Rotated(x_c + t2 / 2, y + t1 / 2, n1);
  Dimension(x_dim_2, y, x_dim_2, y + t1, 2);
  // A standing plate at 0° or 180° has no finite cut: it is left out with its filler.
  if (Usable(std::sin(g.phi))) {
    const double cot_phi = std::cos(g.phi) / std::sin(g.phi), width = t2 / std::sin(g.phi);
    // (ux, uy) is the left foot on the filler and (lx, ly) the same face at the cut-off end, L1
    // further away in y.
    const double ux = x_c + t_p * cot_phi, uy = y - t_p, lx = ux + L1 * cot_phi, ly = uy - L1;
    double xs[4] = {ux, ux + width, lx + width, lx}, ys[4] = {uy, uy, ly, ly};
    Colours(Plate_Code, Light_Blue);
    Draw_Picture_Filled_Polygon(4, xs, ys);
    Set_Picture_Colour_By_Index(Black);
    // Only the foot and the two faces are drawn; the far end stays open as a cut.
    Draw_Picture_Line(ux, uy, ux + width, uy);
    Draw_Picture_Line(ux, uy, lx, ly);
    Draw_Picture_Line(ux + width, uy, lx + width, ly);
    Print_Picture_Text_Rotated((ux + lx) / 2 + width / 2, (uy + ly) / 2, n2);
    if (std::fabs(g.psi - Pi / 2) <= 0.001) {
      Dimension(ux, y_dim, ux + width, y_dim, 2);
    } else {
      // On an inclined plate the thickness is measured square to its faces, since the horizontal
      // width would read more than t2.
      const double px = lx + 0.75 * width;
      Dimension(px, ly, px - t2 * std::sin(g.phi), ly - t2 * std::cos(g.phi), 2);
    }
    if (t_p > 0.001) {
      if (f_x > 0) {
        Filled_Rectangle(ux - f_x, uy, ux + width + f_x, y, Plate_Code, Olive);
      } else {
        // A filler that does not stand out is sheared with the plate, so its sides continue the
        // standing plate's faces down to plate 1.
        double fx[4] = {x_c, x_c + width, ux + width, ux}, fy[4] = {y, y, uy, uy};
        Filled_Outlined(4, fx, fy, Plate_Code, Olive);
      }
      Dimension(x_dim_2, uy, x_dim_2, y, -2);
    }
  }
  Weight(1);
}

/*
 * Draws a steel profile's cross-section into a picture, either one of its own or one already begun
 * at a given point, scale and angle, and also hands out section outlines as bare points.
 * Plot_Cross_Section gathers the reference point, rotation, scale and fillet sizes in a Drawing
 * and passes it to the helpers in painting order: body with seams, stiffeners, web plates,
 * dimensions, axes. Positions are worked out for the unturned section, and the body, seam and
 * plate helpers then turn them once about the reference point. Plotting and point export each
 * build their outline in a file-wide buffer of their own, so neither disturbs the other's points,
 * but the next call overwrites them.
 */
#include "sketches/cross_section_plot.h"

#include <algorithm>
#include <cmath>

#include "sketches/inline_joint_sketch.h"
#include "foundation/numeric_routines.h"
#include "list/dimension_lines.h"
#include "list/list_stream.h"
#include "list/picture_arcs.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "platform/list_library.h"
#include "profiles/profile_geometry.h"
#include "sketches/picture_plates.h"
#include "sketches/section_outlines.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int Black = 0, Seam_Grey = 2, Axis_Green = 10, Web_Plate_Grey = 15, Stiffener_Grey = 17;

// The point buffers of the drawing, rewritten by every call.
Section_Outline_Rec Plot_Buffer;
Section_Outline_Rec Points_Buffer;

bool Is_I_Type(int c) { return Is_Double_T_Profile_Class(c); }

// The values one plot works with. The record and the profile are borrowed, not owned. Helpers take
// the struct const; Plot_Cross_Section alone sets it up, and x0, y0 differ from the record's own
// once it starts a separate picture.
struct Drawing {
  Section_Plot_Rec* d;
  const Steel_Profile_Rec* p;
  double x0, y0;  // the reference point in use
  double theta;   // rotation of the section's points (radians); 0 in an own picture
  double k;       // drawing units per cm
  // Fillet sizes: f_o is the seam leg at the t_fo flange and f_u the one at the t_fu flange; r2 is
  // just handed on to the outline builder.
  double f_o, f_u, r2;
  // A fill colour of 0 gives code 0 for all fills, those of stiffeners and web plates included,
  // although these bring a plot colour of their own.
  int picture_code() const { return d->fill_colour != 0 ? 34 : 0; }

  void Turn(double* xs, double* ys, int n) const { Rotate_Points_About(x0, y0, xs, ys, n, theta); }
  // A negative fill colour switches off the fills of stiffeners and web plates too. The polygon
  // call gets a copy, so the edges drawn afterwards from the same arrays see unchanged points.
  // Points beyond the 64th are dropped.
  void Fill(int n, const double* xs, const double* ys, int plot_colour) const {
    if (d->fill_colour < 0 || n < 1) return;
    double fx[64], fy[64];
    n = std::min(n, 64);
    for (int i = 0; i < n; ++i) fx[i] = xs[i], fy[i] = ys[i];
    Set_Picture_Colour_By_Index(plot_colour);
    Set_Picture_Colour(picture_code());
    Draw_Picture_Filled_Polygon(n, fx, fy);
  }
  void Edges(int n, const double* xs, const double* ys, int colour, int weight) const {
    // The index wraps at n, so the last point is joined to the first and callers pass the contour
    // without repeating its start.
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      Draw_Picture_Coloured_Line(xs[i], ys[i], xs[j], ys[j], colour, weight);
    }
  }
  // A weld triangle with its corner turned with the section.
  void Seam(double x, double y, double leg, double start, double sweep) const {
    double cx = x, cy = y;
    // Turning the section moves the corner and shifts the start direction by theta; the sweep
    // between the two legs is the same at any rotation.
    Turn(&cx, &cy, 1);
    Plot_Fillet_Arc(cx, cy, leg, start + theta, sweep, Seam_Grey, 1, d->outline_colour);
  }
  void Joint_Line(double x1, double y1, double x2, double y2) const {
    double xs[2] = {x1, x2}, ys[2] = {y1, y2};
    Turn(xs, ys, 2);
    Draw_Picture_Coloured_Line(xs[0], ys[0], xs[1], ys[1], d->outline_colour, d->line_weight);
  }
  void Corner_Mark(int orientation, double x, double y, double dx, double dy) const {
    double cx = x, cy = y;
    Turn(&cx, &cy, 1);
    // The corner alone is turned here. Plot_Weld_Corner_Mark turns the other two points about it
    // by theta, so dx and dy have to stay unrotated.
    Plot_Weld_Corner_Mark(orientation, Seam_Grey, d->outline_colour, cx, cy, dx, dy, theta);
  }
  void Dimension(double x1, double y1, double x2, double y2, int position = -2) const {
    Draw_Picture_Dimension(x1, y1, x2, y2, 0.1, position);
  }
};

void Draw_Round(const Drawing& g, int options) {
  const Steel_Profile_Rec* p = g.p;
  // The reference point lies on the rim, so the centre sits h/2 from it and has to be turned with
  // the section; the circle itself looks the same at any angle. h serves as the diameter: a tube
  // with h 100 and t_w 5 gets an inner circle of 90.
  double cx = g.x0, cy = g.y0 + p->h / 2;
  g.Turn(&cx, &cy, 1);
  const bool tube = p->profile_class == Profile_Class_Tube;
  if (g.d->fill_colour >= 0) {
    Set_Picture_Colour_By_Index(g.d->fill_colour);
    Set_Picture_Colour(g.picture_code());
    if (tube) Draw_Picture_Filled_Ring(cx, cy, p->h, p->h - 2 * p->t_w);
    else Draw_Picture_Filled_Circle(cx, cy, p->h);
  }
  Set_Picture_Colour_By_Index(g.d->outline_colour);
  Draw_Picture_Arc(cx, cy, p->h, 0, 360);
  if (tube && !(options & Section_No_Inner_Contours)) Draw_Picture_Arc(cx, cy, p->h - 2 * p->t_w, 0, 360);
}

void Draw_Hollow(const Drawing& g, Section_Outline_Rec& o, int options) {
  const Steel_Profile_Rec* p = g.p;
  const bool outer_only = options & Section_Hollow_Outer_Only;
  g.Turn(o.x, o.y, o.n);
  g.Turn(o.xi, o.yi, o.n_inner);
  if (outer_only || o.n_inner == 0) {
    g.Fill(o.n, o.x, o.y, g.d->fill_colour);
  } else {
    // A ring is filled as one polygon: round the outer contour, back to its first point, across to
    // the inner contour, round that to its first point, and home along the same bridge. Four outer
    // and four inner points give 4 + 1 + 1 + 4 = 10. The sum n + n_inner + 2 has to fit the 64
    // places.
    double fx[64], fy[64];
    int m = 0;
    for (int i = 0; i < o.n; ++i) fx[m] = o.x[i], fy[m++] = o.y[i];
    fx[m] = o.x[0], fy[m++] = o.y[0];
    fx[m] = o.xi[0], fy[m++] = o.yi[0];
    // Both branches finish on inner point 0, where the bridge starts. A box's inner points are
    // taken in stored order, those of the other class in reverse.
    if (p->profile_class == Profile_Class_Box)
      for (int i = 1; i <= o.n_inner; ++i) fx[m] = o.xi[i % o.n_inner], fy[m++] = o.yi[i % o.n_inner];
    else
      for (int i = o.n_inner - 1; i >= 0; --i) fx[m] = o.xi[i], fy[m++] = o.yi[i];
    g.Fill(m, fx, fy, g.d->fill_colour);
  }
  // The contours are stroked separately instead of reusing the filled polygon, so the bridge
  // between them does not show as a line.
  g.Edges(o.n, o.x, o.y, g.d->outline_colour, g.d->line_weight);
  if (!outer_only && !(options & Section_No_Inner_Contours) && o.n_inner > 0)
    g.Edges(o.n_inner, o.xi, o.yi, g.d->outline_colour, g.d->line_weight);
  // Marks and seams start from the unturned reference point because Corner_Mark and Seam turn
  // their corner themselves; the outline's points are already turned and would be rotated twice.
  const double x0 = g.x0, y0 = g.y0;
  if (p->profile_class == Profile_Class_Rectangular_Hollow) {
    if (!p->rolled && !outer_only) {
      // The inner corners of a welded section: with b_fo 200 and t_w 10, xe is 90, and a mark t_w
      // wide reaches from there to the outer face at 100.
      const double xe = p->b_fo / 2 - p->t_w, yt = y0 + p->t_fo, yb = y0 + p->h - p->t_fo;
      g.Corner_Mark(2, x0 + xe, yt, p->t_w, p->t_fo);
      g.Corner_Mark(1, x0 + xe, yb, p->t_w, p->t_fo);
      g.Corner_Mark(0, x0 - xe, yb, p->t_w, p->t_fo);
      g.Corner_Mark(3, x0 - xe, yt, p->t_w, p->t_fo);
    }
    return;
  }
  double theta, t_h;
  if (!Box_Web_Geometry(p, &theta, &t_h)) return;  // no web: no seams
  const double yt = y0 + p->t_fo, yb = y0 + p->h - p->t_fu;
  // theta tilts the web, so the two angles at one web add up to π: a theta of 0.1 gives sweeps of
  // 1.471 at the t_fo flange and 1.671 at the t_fu flange. The right-hand seams mirror the left
  // ones, hence start π and the opposite signs.
  g.Seam(x0 - p->b_fo / 2, yt, t_h, 0, theta - Pi / 2);
  g.Seam(x0 + p->b_fo / 2, yt, t_h, Pi, Pi / 2 - theta);
  g.Seam(x0 - p->b_fu / 2, yb, t_h, 0, theta + Pi / 2);
  g.Seam(x0 + p->b_fu / 2, yb, t_h, Pi, -Pi / 2 - theta);
}

// The outline must arrive already turned. It is read for the leg labels alone; the seams are
// placed from the profile's dimensions and turned one by one.
void Draw_Seams(const Drawing& g, const Section_Outline_Rec& o, int options) {
  const Steel_Profile_Rec* p = g.p;
  const double x0 = g.x0, y0 = g.y0;
  const int c = p->profile_class;
  if (!p->rolled) {
    if (Is_I_Type(c)) {
      const double xl = x0 - p->t_w / 2, xr = x0 + p->t_w / 2, yt = y0 + p->t_fo, yb = y0 + p->h - p->t_fu;
      g.Joint_Line(xl, yt, xr, yt);
      g.Joint_Line(xl, yb, xr, yb);
      // Directions count with π/2 pointing to smaller y. At (xl, yt) the quarter turn from π to
      // 3π/2 therefore spans the corner between the flange, away from the web, and the web face
      // running down; the other three starts fill their corners likewise.
      g.Seam(xl, yt, g.f_o, Pi, Pi / 2);
      g.Seam(xr, yt, g.f_o, 3 * Pi / 2, Pi / 2);
      g.Seam(xl, yb, g.f_u, Pi / 2, Pi / 2);
      g.Seam(xr, yb, g.f_u, 0, Pi / 2);
    } else if (c == Profile_Class_T || c == Profile_Class_Half_I) {
      // Mirrored, the web runs towards smaller y, so the flange's inner face lies at y0 − t_fo and
      // the seam starts move by a quarter turn to stay on the web's side of it.
      const double yt = g.d->mirror_y ? y0 - p->t_fo : y0 + p->t_fo;
      g.Joint_Line(x0 - p->b_fo / 2, yt, x0 + p->t_w / 2, yt);
      g.Seam(x0 - p->t_w / 2, yt, g.f_o, g.d->mirror_y ? Pi / 2 : Pi, Pi / 2);
      g.Seam(x0 + p->t_w / 2, yt, g.f_o, g.d->mirror_y ? 0 : 3 * Pi / 2, Pi / 2);
    } else if (p->a_o > 0.1 && p->t_w >= 0.001 && p->t_fo >= 0.001) {
      if (c == Profile_Class_Angle) {
        // On an angle the thicknesses change places: the leg along x, h long, is t_w thick and the
        // leg along y, b_fo long, is t_fo thick. The mark therefore takes t_fo as its x size and
        // t_w as its y size.
        const double y = g.d->mirror_y ? y0 + p->t_w : y0 - p->t_w;
        g.Corner_Mark(g.d->mirror_y ? 3 : 0, x0 + p->t_fo, y, p->t_fo, p->t_w);
      } else if (c == Profile_Class_C || c == Profile_Class_U) {
        g.Corner_Mark(3, x0 + p->t_w, y0 - p->h / 2 + p->t_fo, p->t_w, p->t_fo);
        g.Corner_Mark(0, x0 + p->t_w, y0 + p->h / 2 - p->t_fo, p->t_w, p->t_fo);
      } else if (c == Profile_Class_Z) {
        g.Corner_Mark(2, x0 - p->t_w / 2, y0 + p->t_fo, p->t_w, p->t_fo);
        g.Corner_Mark(0, x0 + p->t_w / 2, y0 + p->h - p->t_fo, p->t_w, p->t_fo);
      }
    }
  }
  if (c == Profile_Class_Angle && (options & Section_Leg_Labels) && o.n >= 18) {
    // The middles of the legs, from the outline points after mirroring and rotation.
    Print_Picture_Text_Rotated((o.x[0] + o.x[17]) / 2, (o.y[0] + o.y[1]) / 2, "2");
    Print_Picture_Text_Rotated((o.x[1] + o.x[2]) / 2, (o.y[2] + o.y[3]) / 2, "1");
  }
}

void Draw_Stiffeners(const Drawing& g) {
  const Steel_Profile_Rec* p = g.p;
  const Plate_Rec* st = g.d->stiffener;
  const double x0 = g.x0, y0 = g.y0;
  // Without a given width the stiffener reaches to the edge of the narrower flange: b_fo 300, b_fu
  // 200 and t_w 10 give (300 − 10 − 100) / 2 = 95.
  const double width = st->b >= 0.1 ? st->b : (p->b_fo - p->t_w - std::max(p->b_fo - p->b_fu, 0.0)) / 2;
  const double d = p->h - p->t_fo - p->t_fu;
  // A length that is unset or greater than the clear depth between the flanges counts as full
  // depth.
  const double length = (st->l >= 0.1 && st->l <= d) ? st->l : d;
  const bool own_cope = g.d->stiffener_cope > 0.001;
  // A cope given in the record applies to both ends; otherwise each end gets 1.5 times the fillet
  // of its own flange.
  const double cope_o = own_cope ? g.d->stiffener_cope : 1.5 * g.f_o;
  const double cope_u = own_cope ? g.d->stiffener_cope : 1.5 * g.f_u;
  const double xw = x0 - p->t_w / 2, yt = y0 + p->t_fo, yb = y0 + p->h - p->t_fu;
  double xs[12], ys[12];
  // The outline of the left stiffener has a fixed layout: 0 is the outer edge at the t_fo flange,
  // 1 to 5 that flange's corner, 6 to 10 the other corner, 11 the outer edge there. The shortening
  // below relies on these indices.
  xs[0] = xw - width, ys[0] = yt;
  // The cut corner next to a flange: a cope, a weld chamfer or the root radius; t runs from the
  // stiffener edge along the flange to the web face.
  auto corner = [&](int first, double yf, double sy, double cope, double a_weld, bool towards_web) {
    double px[5], py[5];
    if (cope > 0.1) {
      px[0] = xw - cope, py[0] = yf;
      // A quarter circle about the point where web and flange meet, cut out of the stiffener. With
      // a cope of 20 the middle point lies 14.1 from both faces.
      for (int j = 0; j < 3; ++j) {
        const double phi = (j + 1) * Pi / 8;
        px[1 + j] = xw - cope * std::cos(phi), py[1 + j] = yf + sy * cope * std::sin(phi);
      }
      px[4] = xw, py[4] = yf + sy * cope;
    } else if (!p->rolled) {
      const double s = std::sqrt(2.0) * a_weld;
      // The chamfer needs two points, but the first is repeated four times so that each corner
      // shape fills five places. A weld of 5 cuts 7.07 along both faces.
      for (int j = 0; j < 4; ++j) px[j] = xw - s, py[j] = yf;
      px[4] = xw, py[4] = yf + sy * s;
    } else {
      const double r = p->r;
      // An arc about a centre r away from both faces, so it follows the root fillet, where the
      // cope's arc bulges the other way. With r 15 the middle point is 4.4 from web and flange.
      for (int j = 0; j < 5; ++j) {
        const double phi = j * Pi / 8;
        px[j] = xw - r + r * std::sin(phi), py[j] = yf + sy * (r - r * std::cos(phi));
      }
    }
    for (int j = 0; j < 5; ++j) {
      // The first corner is stored from flange to web and the second from web to flange, so the
      // twelve points run round the plate without crossing.
      const int at = towards_web ? first + j : first + 4 - j;
      xs[at] = px[j], ys[at] = py[j];
    }
  };
  corner(1, yt, 1, cope_o, p->a_o, true);
  corner(6, yb, -1, cope_u, p->a_u, false);
  xs[11] = xw - width, ys[11] = yb;
  if (length < d - 0.1) {
    // The free end is squared off by clamping the six points of that end to one level. With d 270,
    // length 150 and cope_u 20, cut is 150 and points 6 to 11 all move up to yt + 150. The limit d
    // − cope_u keeps that cut clear of the lower corner's rounding.
    const double cut = std::min(length, d - cope_u);
    if (g.d->stiffener_at_top) {
      for (int i = 6; i < 12; ++i) ys[i] = std::min(ys[i], yt + cut);
    } else {
      for (int i = 0; i < 6; ++i) ys[i] = std::max(ys[i], yb - cut);
    }
  }
  for (int side = 0; side < 2; ++side) {
    double sx[12], sy[12];
    // The second stiffener is the mirror image about x0. Mirroring has to come before the turn,
    // because the mirror axis is vertical only in the unturned section.
    for (int i = 0; i < 12; ++i) sx[i] = side ? 2 * x0 - xs[i] : xs[i], sy[i] = ys[i];
    g.Turn(sx, sy, 12);
    g.Fill(12, sx, sy, Stiffener_Grey);
    g.Edges(12, sx, sy, Seam_Grey, 1);
    Draw_Picture_Coloured_Line(sx[3], sy[3], sx[4], sy[4], Black, g.d->line_weight);
    Draw_Picture_Coloured_Line(sx[1], sy[1], sx[2], sy[2], Black, g.d->line_weight);
  }
}

void Draw_Web_Plates(const Drawing& g) {
  const Steel_Profile_Rec* p = g.p;
  const Plate_Rec* wp = g.d->web_plate;
  const double x0 = g.x0, y0 = g.y0;
  const double tp = wp->t >= 0.1 ? wp->t : p->t_w;
  // The web height left between the fillets, which is also the plate's default height: h 300 with
  // flanges of 15 and fillets of 15 leaves 240.
  const double dc = p->h - g.f_o - g.f_u - p->t_fo - p->t_fu;
  const double height = wp->b >= 0.1 ? wp->b : dc;
  const bool kind_2 = g.d->web_plate_weld_kind == 2;
  const double e = kind_2 ? 1.0 : std::sqrt(2.0);
  // With tp 10 the throat defaults to 7.07, and the leg √2 · 7.07 is the full plate thickness
  // again. Kind 2 takes its legs straight from tp and t_w, so a_p has no effect there.
  const double a_p = g.d->web_plate_weld >= 0.1 ? g.d->web_plate_weld : tp / e;
  // Centres the plate between the fillets: 200 high in a clear height of 240, it starts 20 past
  // the upper fillet.
  const double ya = y0 + p->t_fo + g.f_o + (dc - height) / 2;
  for (int side = 0; side < std::min(g.d->web_plate_count, 2); ++side) {
    const double sg = side ? 1.0 : -1.0, xw = x0 + sg * p->t_w / 2;
    double xs[4] = {xw, xw, xw + sg * tp, xw + sg * tp}, ys[4] = {ya, ya + height, ya + height, ya};
    g.Turn(xs, ys, 4);
    g.Fill(4, xs, ys, Web_Plate_Grey);
    g.Edges(4, xs, ys, Seam_Grey, 1);
    Draw_Picture_Coloured_Line(xs[0], ys[0], xs[1], ys[1], Black, 1);
    // Weld triangles; on the second plate the mirror images (start π − a, sweep reversed).
    auto seam = [&](int corner, double leg, double start) {
      // The corners come from points already turned, so theta is added to the direction alone;
      // going through Seam would rotate the corner a second time.
      const double a = side ? Pi - start : start, s = side ? -Pi / 2 : Pi / 2;
      Plot_Fillet_Arc(xs[corner], ys[corner], leg, a + g.theta, s, Seam_Grey, 1, g.d->outline_colour);
    };
    if (kind_2) {
      // For kind 2 the triangles lie inside the material: those with leg tp inside the plate and
      // those with leg t_w inside the web, meeting at the web face. In the other case they sit
      // outside, on the plate's end edges against the web.
      seam(0, tp, Pi);
      seam(1, tp, Pi / 2);
      seam(0, p->t_w, 3 * Pi / 2);
      seam(1, p->t_w, 0);
    } else {
      seam(0, e * a_p, Pi / 2);
      seam(1, e * a_p, Pi);
    }
  }
}

void Draw_Dimensions(const Drawing& g, double w, int options, int axes_mode) {
  const Steel_Profile_Rec* p = g.p;
  // Offsets are multiples of k, so a dimension line keeps its distance on paper at any scale.
  // Nothing here is turned, so the caller has to suppress dimensions for a section drawn at an
  // angle.
  const double x0 = g.x0, y0 = g.y0, k = g.k;
  const int c = p->profile_class;
  Set_Picture_Colour_By_Index(g.d->outline_colour);
  if (c == Profile_Class_Flat_Bar) {
    g.Dimension(x0 - 0.48 * k, y0, x0 - 0.48 * k, y0 + p->h);
    g.Dimension(x0 + p->t_w, y0 + p->h - 0.4 * k, x0, y0 + p->h - 0.4 * k);
  } else if (c == Profile_Class_Round_Bar) {
    g.Dimension(x0 - p->h / 2 - 0.6 * k, y0, x0 - p->h / 2 - 0.6 * k, y0 + p->h);
  } else if (c == Profile_Class_Tube) {
    g.Dimension(x0 + p->h / 2 + 0.6 * k, y0, x0 + p->h / 2 + 0.6 * k, y0 + p->h);
    g.Dimension(x0 - p->h / 2 - 0.6 * k, y0 + p->t_w, x0 - p->h / 2 - 0.6 * k, y0 + p->h - p->t_w);
  } else if (c == Profile_Class_Angle) {
    if (g.d->mirror_y) {
      g.Dimension(x0 + p->h + 0.48 * k, y0, x0 + p->h + 0.48 * k, y0 + p->b_fo);
      g.Dimension(x0 + p->h, y0 + p->b_fo + 0.48 * k, x0, y0 + p->b_fo + 0.48 * k);
    } else {
      g.Dimension(x0 - 0.48 * k, y0 - p->b_fo, x0 - 0.48 * k, y0);
      g.Dimension(x0 + p->h, y0 - p->b_fo + 0.48 * k, x0, y0 - p->b_fo + 0.48 * k);
    }
  } else if (Is_I_Type(c)) {
    const double xl = x0 - std::max(p->b_fo, p->b_fu) / 2 - 0.48 * k;
    g.Dimension(xl, y0, xl, y0 + p->h);
    g.Dimension(x0 + p->b_fo / 2, y0 - 0.24 * k, x0 - p->b_fo / 2, y0 - 0.24 * k);
    // The second flange gets its own width only when it differs by more than 0.1; for equal
    // flanges the figure at the first one stands for both.
    if (std::fabs(p->b_fu - p->b_fo) > 0.1)
      g.Dimension(x0 + p->b_fu / 2, y0 + p->h - p->t_fu - 0.24 * k, x0 - p->b_fu / 2, y0 + p->h - p->t_fu - 0.24 * k);
  } else if (c == Profile_Class_C || c == Profile_Class_U) {
    double xl = x0 - 0.48 * k;
    // With axes shown, the shear centre is drawn at x0 − (y_M + y_s), outside the web. Moving the
    // height dimension by the same amount keeps it clear of the mark: y_s −20 and y_M 45 shift it
    // by 25.
    if (axes_mode >= 1 && std::fabs(p->y_M) > 0.1) xl -= p->y_M + p->y_s;
    g.Dimension(xl, y0 - p->h / 2, xl, y0 + p->h / 2);
    const double yb = y0 - p->h / 2 + p->t_fo + 0.48 * k;
    g.Dimension(x0 + p->b_fo, yb, x0, yb);
  } else if (c == Profile_Class_T || c == Profile_Class_Half_I) {
    const double xl = x0 - p->b_fo / 2 - 0.48 * k;
    if (g.d->mirror_y) g.Dimension(xl, y0 - p->h, xl, y0);
    else g.Dimension(xl, y0, xl, y0 + p->h);
    const double yb = g.d->mirror_y ? y0 - p->h - 0.48 * k : y0 - 0.48 * k;
    g.Dimension(x0 + p->b_fo / 2, yb, x0 - p->b_fo / 2, yb);
  } else if (c == Profile_Class_Z) {
    const double xl = x0 - p->b_fo / 2 - 0.48 * k;
    g.Dimension(xl, y0, xl, y0 + p->h);
    g.Dimension(x0 + p->b_fo / 2, y0 + p->t_fo + 0.48 * k, x0 - p->b_fo / 2, y0 + p->t_fo + 0.48 * k);
  } else if (c == Profile_Class_Trapezoid) {
    const double xl = x0 - std::max(p->b_fo, p->b_fu) / 2 - 0.48 * k;
    g.Dimension(xl, y0, xl, y0 + p->h);
    g.Dimension(x0 + p->b_fo / 2, y0 - 0.48 * k, x0 - p->b_fo / 2, y0 - 0.48 * k);
    g.Dimension(x0 + p->b_fu / 2, y0 + p->h - 0.48 * k, x0 - p->b_fu / 2, y0 + p->h - 0.48 * k);
  } else if (c == Profile_Class_Rectangular_Hollow) {
    const double xr = x0 + p->b_fo / 2 + 0.6 * k, ym = y0 + p->h / 2;
    g.Dimension(xr, y0, xr, y0 + p->h);
    if (!(options & Section_Hollow_Outer_Only)) {
      const double xl = x0 - p->b_fo / 2 - 0.6 * k;
      g.Dimension(xl, y0 + p->t_fo, xl, y0 + p->h - p->t_fo);
    }
    g.Dimension(x0 + p->b_fo / 2, ym + 0.3 * k, x0 - p->b_fo / 2, ym + 0.3 * k);
    if (!(options & Section_Hollow_Outer_Only))
      g.Dimension(x0 + p->b_fo / 2 - p->t_w, ym - 0.3 * k, x0 - p->b_fo / 2 + p->t_w, ym - 0.3 * k);
  } else if (c == Profile_Class_Box) {
    const double xl = x0 - w / 2 - 0.48 * k;
    g.Dimension(xl, y0, xl, y0 + p->h);
    // A chain of three dimensions along one flange: b 200 with an overhang of 20 is measured from
    // 120 to 100, 100 to −100 and −100 to −120.
    auto row = [&](double y, double b, double over) {
      g.Dimension(x0 + b / 2 + over, y, x0 + b / 2, y);
      g.Dimension(x0 + b / 2, y, x0 - b / 2, y);
      g.Dimension(x0 - b / 2, y, x0 - b / 2 - over, y, 2);
    };
    row(y0 - 0.24 * k, p->b_fo, p->b_uo);
    if (std::fabs(p->b_fu - p->b_fo) > 0.1 || std::fabs(p->b_uu - p->b_uo) > 0.1)
      row(y0 + p->h - p->t_fu - 0.24 * k, p->b_fu, p->b_uu);
  }
}

// vertical: the label's place beside the mark (4 level with it, 0 and 2 the one side or the other).
void Centre_Mark(double x, double y, double k, const char* text, int vertical = 4) {
  Set_Picture_Colour(64);
  Set_Picture_Colour_By_Index(Axis_Green);
  Draw_Picture_Filled_Circle(x, y, 0.1 * k);
  Draw_Picture_Arc(x, y, 0.1 * k, 0, 360);
  Print_Picture_Text(x + 0.15 * k, y, vertical, 3, "%s", text);
}

void Draw_Axes(const Drawing& g, double w, int axes_mode) {
  const Steel_Profile_Rec* p = g.p;
  const int c = p->profile_class;
  Set_Picture_Colour_By_Index(Axis_Green);
  // y_s and z_s count from an origin that depends on the class, so the reference point is first
  // moved there, for a double T to the edge of its wider flange. A symmetric one 200 wide with y_s
  // −100 then ends at x0 − 100 + 100 = x0. For a Z the shift cancels y_s and the centroid falls on
  // x0.
  double xr = g.x0, yr = g.y0;
  if (Is_I_Type(c) || c == Profile_Class_Trapezoid) xr -= std::max(p->b_fo, p->b_fu) / 2;
  else if (c == Profile_Class_Box) xr -= w / 2;
  else if (c == Profile_Class_Round_Bar || c == Profile_Class_Tube) xr -= p->h / 2;
  else if (c == Profile_Class_Rectangular_Hollow || c == Profile_Class_T || c == Profile_Class_Half_I)
    xr -= p->b_fo / 2;
  else if (c == Profile_Class_Z) xr += p->y_s;
  else if (c == Profile_Class_C || c == Profile_Class_U) yr -= p->h / 2;
  double sx, sy;
  if (c == Profile_Class_Angle) {
    // The angle measures z_s from the far end of the leg along x and y_s across it, so the two
    // coordinates swap roles, as do the axis letters below.
    sx = g.x0 + p->h - p->z_s;
    sy = g.d->mirror_y ? g.y0 - p->y_s : g.y0 + p->y_s;
  } else {
    sx = xr - p->y_s;
    sy = g.d->mirror_y ? yr - p->z_s : yr + p->z_s;
  }
  const bool angle = c == Profile_Class_Angle;
  if (axes_mode == 1)
    Draw_Picture_Labelled_Double_Arrow(sx, sy, angle ? "y" : "z", angle ? "z" : "y", 0.5, Pi / 2);
  else if (axes_mode == 2)
    Draw_Picture_Labelled_Double_Arrow(sx, sy, "", "", 1.0, Pi / 2);
  else if (axes_mode == 3)
    Draw_Picture_Filled_Circle(sx, sy, 0.1 * g.k);
  // When the shear centre practically coincides with the centroid, as in a doubly symmetric
  // section, one mark is enough.
  if (!(std::fabs(p->y_M) > 0.1 || std::fabs(p->z_M) > 0.1)) {
    Centre_Mark(sx, sy, g.k, "S");
    return;
  }
  const double mx = sx - p->y_M, my = g.d->mirror_y ? sy - p->z_M : sy + p->z_M;
  // A shear centre within a label's height of the centroid (a section with flanges of nearly
  // equal size) would print its letter over the centroid's: the two labels part, each on the
  // side away from the other mark.
  const bool near = std::hypot(p->y_M, p->z_M) < 0.4 * g.k;
  Centre_Mark(sx, sy, g.k, "S", near ? (my > sy ? 0 : 2) : 4);
  Centre_Mark(mx, my, g.k, "M", near ? (my > sy ? 2 : 0) : 4);
}

}  // namespace

Section_Plot_Rec* Init_Section_Plot_Rec(Section_Plot_Rec* d) {
  // Resets the whole record, so it has to run before the caller sets any field; null is handed
  // back unchanged.
  if (d) *d = Section_Plot_Rec{};
  return d;
}

// The angle is in radians, unlike the degrees held in the plot record.
void Rotate_Section_Point_About(double* x, double* y, double xc, double yc, double angle) {
  Rotate_Points_About(xc, yc, x, y, 1, angle);
}

void Plot_Weld_Corner_Mark(int orientation, int fill_colour, int line_colour, double x, double y, double dx,
                           double dy, double angle) {
  // Each row gives the signs of the two far points: the first level with the corner, the second
  // diagonally across. Orientation 1 at (90, 285) with dx 10 and dy 15 gives (100, 285) and (100,
  // 300).
  constexpr double Sx[4][2] = {{-1, -1}, {1, 1}, {1, 1}, {-1, -1}};
  constexpr double Sy[4][2] = {{0, 1}, {0, 1}, {0, -1}, {0, -1}};
  const int o = orientation & 3;
  double xs[3] = {x, x + Sx[o][0] * dx, x + Sx[o][1] * dx}, ys[3] = {y, y + Sy[o][0] * dy, y + Sy[o][1] * dy};
  Begin_Picture_Group();
  if (std::fabs(angle) >= 0.001) Rotate_Points_About(x, y, xs + 1, ys + 1, 2, angle);
  double fx[3] = {xs[0], xs[1], xs[2]}, fy[3] = {ys[0], ys[1], ys[2]};
  Set_Picture_Colour_By_Index(fill_colour);
  Set_Picture_Colour(64);
  Draw_Picture_Filled_Polygon(3, fx, fy);
  Draw_Picture_Coloured_Line(xs[0], ys[0], xs[1], ys[1], line_colour, 1);
  Draw_Picture_Coloured_Line(xs[0], ys[0], xs[2], ys[2], line_colour, 1);
  Draw_Picture_Coloured_Line(xs[1], ys[1], xs[2], ys[2], line_colour, 1);
  End_Picture_Group();
}

// A scale below 1e-8 asks for a separate picture, which needs the list; any other scale draws into
// the picture already begun. Returns the drawing units per cm in use. The record is not updated,
// so a caller who wants the chosen scale must take the result. When nothing can be drawn the
// record's scale comes back, or 0 for a null record.
double Plot_Cross_Section(Section_Plot_Rec* d, FILE* list, int options, int axes_mode, int with_dimensions) {
  if (!d) return 0;
  double result = d->scale;
  const Steel_Profile_Rec* p = d->profile;
  if (!p || p->source == Profile_Source_Imported || p->profile_class <= 0 || p->profile_class > 17) return result;
  const int c = p->profile_class;
  // Margins in paper cm, tied to the room deducted from the scale below: with dimensions the sides
  // take 1.0 + 1.0 = 0.8 + 1.2, top and bottom 1.0 + 0.4 = 0.8 + 0.6. Changing one without the
  // other would let the drawing miss its frame.
  double m_side = with_dimensions ? 1.0 : 0.4, m_top = m_side;
  const double extra_w = with_dimensions ? 1.2 : 0.0;
  double extra_h = with_dimensions ? 0.6 : 0.0;
  if (c == Profile_Class_Flat_Bar) m_top = 0.4, extra_h = 0.0;
  const bool add_ons = Is_I_Type(c) || c == Profile_Class_Half_I;
  int web_plates = add_ons && d->web_plate ? d->web_plate_count : 0;
  int stiffeners = add_ons && d->stiffener ? d->stiffener_count : 0;
  if (Is_I_Type(c) && stiffeners > 0 && !(d->stiffener->t >= 0.1)) stiffeners = 0;
  Drawing g{d, p, d->x0, d->y0, d->angle * Pi / 180, result, 0, 0, 0};
  Get_Profile_Fillet_Sizes(p, &g.f_o, &g.f_u, &g.r2);
  double w = 0, h = 0;
  Section_Frame_Size(p, &w, &h);
  const bool own = result < 1e-8;
  if (own) {
    if (!list) return result;
    if (w < 1 || h < 1) return result;
    const double s = Calc_Drawing_Scale(w, h, 16.0 - 0.8 - extra_w, Section_Picture_Height - 0.8 - extra_h, 1);
    if (!(s > 0)) return result;
    // s is paper cm per drawing unit and k its inverse: at s 0.05 a section 200 wide takes 10 cm
    // and k is 20.
    const double k = 1.0 / s;
    result = k;
    g.k = k;
    Begin_Picture(list, -m_side * k, h + 0.4 * k, w + m_side * k, -m_top * k, s, s, g.theta, nullptr);
    Set_Picture_Extended_Records(1);
    Write_Sketch_Picture_Preamble();
    // The record's x0 and y0 do not count here; the offset places the section in the frame just
    // begun, which starts at 0, 0 plus margins.
    Section_Reference_Offset(p, d->mirror_y, d->mirror_x, &g.x0, &g.y0);
    g.theta = 0;  // the picture itself is turned
  } else if (std::fabs(g.theta) > 0.001) {
    // Dimensions and axis marks are placed without rotation and would not match a section turned
    // inside a larger picture. A separate picture keeps them because it turns as a whole.
    axes_mode = 0;
    with_dimensions = 0;
  }
  Begin_Picture_Group();
  Section_Outline_Rec& o = Plot_Buffer;
  if (c == Profile_Class_Round_Bar || c == Profile_Class_Tube) {
    Draw_Round(g, options);
  } else {
    Build_Class_Outline(p, g.x0, g.y0, d->mirror_y, d->mirror_x, g.f_o, g.f_u, g.r2, &o);
    if (c == Profile_Class_Rectangular_Hollow || c == Profile_Class_Box) {
      Draw_Hollow(g, o, options);
    } else if (o.n > 0) {
      // The turn happens in place and once; the fill, the edges and the leg labels all use the
      // turned points.
      g.Turn(o.x, o.y, o.n);
      g.Fill(o.n, o.x, o.y, d->fill_colour);
      Set_Picture_Colour_By_Index(d->outline_colour);
      g.Edges(o.n, o.x, o.y, d->outline_colour, d->line_weight);
      Draw_Seams(g, o, options);
    }
  }
  if (stiffeners > 0) Draw_Stiffeners(g);
  if (web_plates > 0) Draw_Web_Plates(g);
  if (with_dimensions) Draw_Dimensions(g, w, options, axes_mode);
  if (axes_mode >= 1) Draw_Axes(g, w, axes_mode);
  End_Picture_Group();
  if (own) {
    Print_To_Stream(Picture_State.stream, " -1\n");
    OLI_setYPositionCM(list, 1, -0.5);
  }
  return result;
}

// The reference point is px, py, or the origin when either is null. The count is cleared first, so
// a refused profile reports 0; a round bar yields no points either.
void Build_Section_Outline_Points(const Steel_Profile_Rec* profile, int mirror_y, int mirror_x, int inner,
                                  double* px, double* py, double angle_deg, int* n_out, double* x_out,
                                  double* y_out, int capacity, double* qx, double* qy) {
  if (n_out) *n_out = 0;
  if (!profile || profile->source == Profile_Source_Imported) return;
  const Steel_Profile_Rec* p = profile;
  const int c = p->profile_class;
  const bool given = px && py;
  double dx, dy;
  // The angle is built turned by a further 90° with mirror_y inverted.
  const bool angle_class = c == Profile_Class_Angle;
  Section_Reference_Offset(p, mirror_y, mirror_x, &dx, &dy);
  if (angle_class) dx = dy = 0;
  const double xr = (given ? *px : 0) + dx, yr = (given ? *py : 0) + dy;
  const double theta = angle_deg * Pi / 180;
  Section_Outline_Rec& o = Points_Buffer;
  o.n = o.n_inner = 0;
  double f_o, f_u, r2;
  Get_Profile_Fillet_Sizes(p, &f_o, &f_u, &r2);
  double cx = xr, cy = yr;
  int n = 0;
  const double* xs = o.x;
  const double* ys = o.y;
  if (c == Profile_Class_Tube) {
    // Thirty-two points, 11.25° apart, on the outer or inner circle: h 100 and t_w 5 give a radius
    // of 50 or 45. With cy moved to the centre, the later rotation turns a tube about its centre
    // and the other classes about the reference point.
    const double rho = inner ? p->h / 2 - p->t_w : p->h / 2;
    cy = yr + p->h / 2;
    for (int i = 0; i < 32; ++i) o.x[i] = xr + rho * std::cos(i * Pi / 16), o.y[i] = cy + rho * std::sin(i * Pi / 16);
    n = 32;
  } else if (c != Profile_Class_Round_Bar) {
    Build_Class_Outline(p, xr, yr, angle_class ? !mirror_y : mirror_y, mirror_x, f_o, f_u, r2, &o);
    n = o.n;
    if (angle_class) {
      Rotate_Points_About(xr, yr, o.x, o.y, n, Pi / 2);
      if (qx && qy) Rotate_Points_About(xr, yr, qx, qy, 1, -Pi / 2);
    }
    // Other classes have no second contour here, so a request for the inner one returns their
    // outer outline.
    if (inner && (c == Profile_Class_Rectangular_Hollow || c == Profile_Class_Box)) {
      n = o.n_inner;
      xs = o.xi, ys = o.yi;
    }
  }
  // Too small an array takes nothing: no partial outline.
  if (n > 0 && (!x_out || !y_out || capacity < n)) n = 0;
  if (n > 0) {
    double tx[Section_Outline_Capacity], ty[Section_Outline_Capacity];
    for (int i = 0; i < n; ++i) tx[i] = xs[i], ty[i] = ys[i];
    Rotate_Points_About(cx, cy, tx, ty, n, theta);
    for (int i = 0; i < n; ++i) x_out[i] = tx[i], y_out[i] = ty[i];
  }
  if (n_out) *n_out = n;
  // Both points are turned even if no outline was delivered. When the offset is zero, px and py
  // are the centre of rotation and stay where they are.
  if (given) Rotate_Points_About(xr, yr, px, py, 1, theta);
  if (qx && qy) Rotate_Points_About(xr, yr, qx, qy, 1, theta);
}

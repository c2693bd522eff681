// The pieces that several component sketches draw alike: black edges, dimension lines, the
// dash records, the red force pen, the column in elevation, web plates and stiffener bands
// beside the column web, a beam stub with its two flanges, the column's cross-section and the
// bolt side view of the bolted sketches. All write into the open picture.
#pragma once

#include <cstdio>

#include "elements/fastener_record.h"
#include "elements/plate_record.h"
#include "profiles/steel_profile.h"

namespace sketch {

inline constexpr double Sqrt2 = 1.4142135623730951;
inline constexpr double Deg = 0.017453292519943295;
inline constexpr int Black = 0, White = 1, Grey = 2, Red = 4, Light_Blue = 5, Blue = 6, Brown = 13, Slate = 16;

// The start of every draw routine: false for a view other than 1 and 2 (nothing is drawn),
// else the plot colours and the fill styles are set.
bool Start_Sketch(int view);

// A line of weight 1, black unless told.
void Line(double x1, double y1, double x2, double y2, int colour = Black);
// A dimension line with the sketches' offset 0.1.
void Dimension(double x1, double y1, double x2, double y2, int position);
// A dimension line like Dimension with its label between the ticks, but a label too long for
// them stands beyond the ticks' short arms (on the line's other side) instead of out past their
// long arms: for a dimension whose long arms reach towards a part the label would land on.
// from_start: the label beyond the short arms from the first tick on (Draw_Picture_Dimension_Aside).
void Dimension_Aside(double x1, double y1, double x2, double y2, bool from_start = false);
// A dimension line like Dimension, labelled with a symbol in place of its length: between the
// ticks when it fits, else beyond the start (position < 0) or the end.
void Dimension_Symbol(double x1, double y1, double x2, double y2, const char* label, int position);
void Dashed();
void Solid();
// Red (or the colour given), weight 3: the pen of the force arrows.
void Force_Pen(int colour = Red);
// Two labelled horizontal force arrows on y: one with its tip at x_left and its shaft L to the
// left, one with its tip at x_right and its shaft L to the right, each label 0.2 cm beyond its
// tip; black afterwards.
void Labelled_Arrow_Pair(double x_left, double x_right, double y, double L, double scale, const char* label);
// The label of a force arrow alone, in the arrows' colour and size, with the alignment codes of
// Print_Picture_Text (vertical 0 baseline, 2 top, 4 middle; horizontal 1 right, 3 left, 4 centre).
void Force_Label(double x, double y, int vertical, int horizontal, const char* label);
// A rectangle filled with one of the eight fill styles, without outline unless told.
void Styled_Rectangle(double x1, double y1, double x2, double y2, int style, int line_weight = -1,
                      int line_colour = -1);

// The column in elevation between yB and yT: the right flange t_fc wide left of xR (blue, its
// outer face black), the web with its root-radius zones r and the straight web d (light blue),
// the left flange (fill style 7), and the dashed ends of the root radii.
void Column_Elevation(double xR, double t_fc, double r, double d, double yB, double yT);

// A web plate from xP over b_s and from yC − S/2 to yC + S/2, with its grey weld zone and weld
// symbol when the weld a_s is thinner than the plate t_s.
void Web_Plate(double xP, double b_s, double yC, double S, double t_s, double a_s, double scale);
// A stiffener band of thickness t about yc, from x1 to x2, grey outline, black ends.
void Stiffener_Band(double x1, double x2, double yc, double t);

// The beam between x1 and x2 (the end at x1): the loaded flange about y_a (its outer face away
// from the other flange), the web, the other flange about y_b, both of thickness t, and the
// line across the end.
void Beam_Stub(double x1, double x2, double y_a, double y_b, double t);

// The column's cross-section in the caller's picture: the library profile when given, else a
// rolled I of the record's sizes, with its web plates and stiffeners, the caption
// "Stützenprofil" and the main dimensions.
struct Column_Section {
  const Steel_Profile_Rec* profile;  // null: built from the sizes below
  double h, t_w, t_f, r, b;
  int web_plates;
  Plate_Rec web_plate;
  double a_s;
  int stiffeners;
  Plate_Rec stiffener;
  double cope;
};
void Column_Section_View(const Column_Section& c, FILE* list, double scale, double x0, double y0, double dx,
                         double dy);

// A rolled angle of legs h (thickness t_h) and b (thickness t_b) with root radius r, built as
// the sketches build their own profiles; one process-wide record, rewritten by every call.
Steel_Profile_Rec* Rolled_Angle(double h, double t_h, double b, double t_b, double r);
// A profile through the shared section descriptor with its frame corner at (x0, y0), filled in
// the plot colour, black outline of weight 1; no options, axes or dimensions.
void Plot_Sketch_Section(Steel_Profile_Rec* profile, FILE* list, double scale, double x0, double y0, int fill_colour,
                         int mirror_y);

// A bolt in front view at (x, y), fill style 4, black outline: a countersunk head shows the
// width across flats, else the width across corners; the washer's circle.
void Front_Bolt(const Fastener_Rec& f, double x, double y);

// A bolt along x with its head at (x_head, y) and its nut side at x_nut, fill style 4 (green),
// mode 1; the head-side washer only for a bolt with the large width across flats.
void Bolt_Along_X(const Fastener_Rec& f, double x_head, double x_nut, double y);
// The head-side washer thickness of the bolted sketches.
double Head_Washer(const Fastener_Rec& f);
// The size label of a bolt of table size, through "%s"; nothing for a user size.
void Bolt_Label(const Fastener_Rec& f, double x, double y, int vertical, int horizontal);

}  // namespace sketch

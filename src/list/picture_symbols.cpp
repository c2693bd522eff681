/*
 * Builds composite marks, labels and symbols from picture records and the shared line, polygon,
 * arc and text writers. A function that draws opens a group, writes its width, colour and text
 * height records, adds the shapes and closes the group; the order counts, because such a record
 * sets what follows it. Symbol sizes are paper lengths which Per divides by the scales of the
 * shared picture state, so the scales must be set first; the type symbols instead take their size
 * in drawing units. Turned shapes are laid out around the origin and then moved by Place. The type
 * symbols also set pen, line type and filling of an open plot file, next to the records.
 */
#include "list/picture_symbols.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/code_page.h"
#include "list/list_stream.h"
#include "list/picture_arcs.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/plot_file.h"
#include "list/point_transforms.h"

namespace {

Picture_State_Rec& S = Picture_State;

constexpr std::array<const char*, 3> Steel_Grades = {"BSt 220/340", "BSt 420S", "BSt 500S"};
constexpr std::array<int, 12> Bar_Diameters = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0};

// A paper length in drawing units: divided by the scale, 0 without a scale.
double Per(double length, double scale) { return scale != 0 ? length / scale : 0; }

void Solid_Pattern() { Print_To_Stream(S.stream, " 38 %d %s %d\n", 0, " ", 0); }
void Width(double w) { Print_To_Stream(S.stream, " 6 %lf\n", w); }
void Text_Height(double h) { Print_To_Stream(S.stream, " 13 %lf\n", h); }

// Points given in a frame at (x, y) turned counter-clockwise by angle (radians), into place.
template <std::size_t N>
void Place(std::array<double, N>& xs, std::array<double, N>& ys, double x, double y, double angle) {
  // Overwrites both arrays with the placed points, so the frame coordinates are gone afterwards.
  Inverse_Transform_Point_Arrays(xs.data(), ys.data(), static_cast<int>(N), x, y, angle, 1);
}

void Filled(int n, double* xs, double* ys) {
  // Without colour output the area is dropped, while outlines drawn by the callers still appear.
  if (S.colour_output) Write_Picture_Filled_Polygon(n, xs, ys);
}

// The downward-pointing triangle of the marks: tip at (x, y), base above.
void Mark_Triangle(double x, double y, double v, std::array<double, 3>& xs, std::array<double, 3>& ys) {
  // With v = 1 and both scales 0.01 the base corners lie 16 units to either side of the tip and 22
  // units above it.
  xs = {x, x - Per(0.16 * v, S.scale_x), x + Per(0.16 * v, S.scale_x)};
  ys = {y, y + Per(0.22 * v, S.scale_y), y + Per(0.22 * v, S.scale_y)};
}

// Turns a line angle in radians into the text angle: the sign follows the handedness and whole
// turns are taken off above 2π, so 7 becomes about 0.717. Negative angles and exactly 2π stay as
// they are; the finite test keeps infinity out of the subtraction, which would give NaN.
double Text_Angle_Along(double a) {
  double t = a * S.handedness;
  if (std::isfinite(t) && t > 2 * M_PI) t -= std::floor(t / (2 * M_PI)) * 2 * M_PI;
  return t;
}

// The plot selectors before a filled shape of the type symbols.
void Plot_Fill_Selectors(int filling) {
  if (!Plot_File_Open()) return;
  Set_Plot_Line_Type(0);
  Set_Plot_Pen(1);
  Set_Plot_Filling(filling);
}

void Plot_Line_Selectors() {
  if (!Plot_File_Open()) return;
  Set_Plot_Pen(3);
  Set_Plot_Line_Type(0);
}

}  // namespace

// The angle is in radians. With size 1, both scales 0.01 and angle 0 the shaft runs from 0 to 90,
// the head from 80 to 100, the text starts at 120 and the tick reaches 10 to each side of the
// start.
void Draw_Picture_Ticked_Arrow(double x, double y, double size, double angle, const char* text) {
  Begin_Picture_Group();
  Print_To_Stream(S.stream, " 4 %d\n", 4);
  Solid_Pattern();
  Set_Picture_Colour(55);
  Text_Height(size * 0.25);
  Print_To_Stream(S.stream, " 8 %d\n", 6);
  // The length takes the scale of the axis the arrow runs along: x for exactly 0 or π, y when the
  // angle rounded to four decimals matches a quarter or three quarter turn. Any other angle takes
  // scale_max, which gives the shorter length when the scales differ.
  double L;
  if (angle == 0 || angle == M_PI)
    L = Per(size, S.scale_x);
  else if (Round_To_Decimals(std::fabs(angle - M_PI / 2), 4) == 0 ||
           Round_To_Decimals(std::fabs(angle - 3 * M_PI / 2), 4) == 0)
    L = Per(size, S.scale_y);
  else
    L = Per(size, S.scale_max);
  const double o = Per(0.2 * size, S.scale_x), m = Per(0.2 * size, S.scale_y);
  // Shaft, head (tip and two corners), text point, tick.
  std::array<double, 8> xs = {0, L - o / 2, L, L - o, L - o, L + o, 0, 0};
  // The shaft stops half a head length before the tip, so its line width does not show beyond the
  // point of the head.
  std::array<double, 8> ys = {0, 0, 0, -m / 2, m / 2, 0, -o / 2, o / 2};
  Place(xs, ys, x, y, angle);
  Draw_Picture_Line(xs[0], ys[0], xs[1], ys[1]);
  if (S.colour_output) {
    double hx[3] = {xs[2], xs[3], xs[4]}, hy[3] = {ys[2], ys[3], ys[4]};
    Write_Picture_Filled_Triangle(hx, hy);
  }
  Print_Picture_Text_Rotated(xs[5], ys[5], text ? text : "");
  Draw_Picture_Line(xs[6], ys[6], xs[7], ys[7]);
  End_Picture_Group();
}

// The line starts just right of the tip and runs left by line_length times v on paper. The first
// text stands above the triangle's base, the second, smaller one left of the tip, just above the
// line. A null text is written as an empty one.
void Draw_Picture_Triangle_Mark_With_Line(double x, double y, double line_length,
                                          const char* first_text, const char* second_text,
                                          int colour, double v) {
  Begin_Picture_Group();
  Width(0.035 * v);
  Set_Picture_Colour(colour);
  std::array<double, 3> xs, ys;
  Mark_Triangle(x, y, v, xs, ys);
  Draw_Picture_Polyline(3, xs.data(), ys.data());
  Filled(3, xs.data(), ys.data());
  Draw_Picture_Line(x + Per(0.17 * v, S.scale_x), y, x - Per(line_length * v, S.scale_x), y);
  Text_Height(0.24 * v);
  Print_Picture_Text_Turned(x + Per(0.14 * v, S.scale_x), y + Per(0.33 * v, S.scale_y),
                            first_text ? first_text : "");
  Text_Height(0.2 * v);
  Print_To_Stream(S.stream, " 8 %d\n", 0);
  Width(0.02 * v);
  // Unlike the widths and text heights, which go out as paper lengths, this value is first
  // converted to drawing units.
  Print_To_Stream(S.stream, " 16 %lf\n", Per(0.05 * v, S.scale_x));
  Print_Picture_Text_Turned(x - Per(0.25 * v, S.scale_x), y + Per(0.1 * v, S.scale_y),
                            second_text ? second_text : "");
  End_Picture_Group();
}

// The filled argument only picks the colour, 64 or 0; the polygon is written in both cases as long
// as colour output is on.
void Draw_Picture_Triangle_Mark(double x, double y, const char* text, int filled, double v) {
  Begin_Picture_Group();
  Set_Picture_Colour(filled != 0 ? 64 : 0);
  std::array<double, 3> xs, ys;
  Mark_Triangle(x, y, v, xs, ys);
  Filled(3, xs.data(), ys.data());
  Draw_Picture_Polyline(3, xs.data(), ys.data());
  Text_Height(0.24 * v);
  Print_Picture_Text_Turned(x + Per(0.14 * v, S.scale_x), y + Per(0.33 * v, S.scale_y), text ? text : "");
  End_Picture_Group();
}

// The triangle mark opens and closes its own group inside this one. Two lines follow below the
// tip, the upper 0.32 v wide and the lower 0.2 v, so they taper downwards.
void Draw_Picture_Triangle_Mark_Underlined(double x, double y, const char* text, double v) {
  Begin_Picture_Group();
  Draw_Picture_Triangle_Mark(x, y, text, 1, v);
  Draw_Picture_Line(x + Per(0.16 * v, S.scale_x), y - Per(0.08 * v, S.scale_y),
                    x - Per(0.16 * v, S.scale_x), y - Per(0.08 * v, S.scale_y));
  Draw_Picture_Line(x + Per(0.1 * v, S.scale_x), y - Per(0.16 * v, S.scale_y),
                    x - Per(0.1 * v, S.scale_x), y - Per(0.16 * v, S.scale_y));
  End_Picture_Group();
}

void Draw_Picture_Standing_Triangle(double x, double y, double angle, int colour, int circle,
                                    int base_line, double v) {
  // The corners are symmetric, so ex only swaps their order. ey decides the side of the base:
  // below the tip in mirror mode 0, above it otherwise.
  const double ex = S.x_direction == 1 ? 1 : -1, ey = S.mirror_mode == 0 ? 1 : -1;
  const double bx = Per(0.08 * v, S.scale_x), by = Per(0.15 * v, S.scale_y);
  const double lift = Per(0.04 * v, S.scale_y);
  Begin_Picture_Group();
  // Tip, two base corners and the line under the base.
  std::array<double, 5> xs = {0, ex * bx, -ex * bx, ex * bx, -ex * bx};
  std::array<double, 5> ys = {0, -ey * by, -ey * by, -ey * by - ey * lift, -ey * by - ey * lift};
  // The sign turns the clockwise degrees of the caller into counter-clockwise radians: in mirror
  // mode 0 an angle of 90 brings the base from below the tip to its left.
  Place(xs, ys, x, y, -angle * M_PI / 180);
  Set_Picture_Colour(colour);
  Filled(3, xs.data(), ys.data());
  Width(0.015 * v);
  Draw_Picture_Polyline(3, xs.data(), ys.data());
  if (base_line != 0) Draw_Picture_Line(xs[3], ys[3], xs[4], ys[4]);
  // The circle comes last, centred on the tip, so that it lies over the triangle's point. It
  // changes the picture colour to 0, which is why the base line is drawn before it.
  if (circle != 0) {
    Set_Picture_Colour(0);
    const double d = Per(0.065 * v, S.scale_x);
    Draw_Picture_Arc(x, y, d, 0, 360);
    Draw_Picture_Filled_Circle(x, y, d);
  }
  End_Picture_Group();
}

// The angle is in degrees, clockwise. Points 0 and 1 are the base line, and each following pair is
// one hatch stroke, hence 2 + 6 · 2 = 14 points.
void Draw_Picture_Hatched_Base(double x, double y, double angle, double v) {
  Begin_Picture_Group();
  Width(0.015 * v);
  const double u = Per(v, S.scale_x), w = Per(v, S.scale_y);
  std::array<double, 14> xs{}, ys{};
  xs[0] = 0.15 * u;
  xs[1] = -0.15 * u;
  // Stroke k starts on the base line, where ys keeps its initial 0, and leans left going up: for k
  // = 1 from (-0.10, 0) to (-0.15, 0.1), for k = 6 from (0.15, 0) to (0.10, 0.1), in units of v.
  for (int k = 1; k <= 6; ++k) {
    xs[2 * k] = -0.15 * u + k * 0.05 * u;
    xs[2 * k + 1] = xs[2 * k] - 0.05 * u;
    ys[2 * k + 1] = 0.1 * w;
  }
  Place(xs, ys, x, y, -angle * M_PI / 180);
  Draw_Picture_Line(xs[0], ys[0], xs[1], ys[1]);
  Print_To_Stream(S.stream, " 4 %d\n", 1);
  for (int k = 1; k <= 6; ++k) Draw_Picture_Line(xs[2 * k], ys[2 * k], xs[2 * k + 1], ys[2 * k + 1]);
  End_Picture_Group();
}

void Draw_Picture_Open_Double_Arrow(double x1, double y1, double x2, double y2,
                                    const char* first_text, const char* second_text) {
  // Null texts become empty here because the length and first-character tests below read them.
  if (!first_text) first_text = "";
  if (!second_text) second_text = "";
  Begin_Picture_Group();
  Width(0.017);
  const double a = Calc_Line_Angle(x1, y1, x2, y2), ca = std::cos(a), sa = std::sin(a);
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  // Half the gap left in the line for the second text, used only when there is no first text. It
  // allows 0.0625 on paper per byte: four characters give 0.25 to each side of the middle, 0.5 in
  // all. With a first text the two halves meet.
  const double g = first_text[0] ? 0 : Per(static_cast<double>(std::strlen(second_text)) * 0.0625, S.scale_max);
  Draw_Picture_Line(x1, y1, mx - g * ca, my - g * sa);
  Draw_Picture_Line(mx + g * ca, my + g * sa, x2, y2);
  const double l = Per(0.35, S.scale_max);
  // The open heads are two strokes of 0.35 on paper, 18 degrees to either side of the line; adding
  // at the first end and subtracting at the second makes both point outwards.
  const double up = a + M_PI / 10, down = a - M_PI / 10;
  Draw_Picture_Line(x1 + l * std::cos(up), y1 + l * std::sin(up), x1, y1);
  Draw_Picture_Line(x1 + l * std::cos(down), y1 + l * std::sin(down), x1, y1);
  Draw_Picture_Line(x2 - l * std::cos(up), y2 - l * std::sin(up), x2, y2);
  Draw_Picture_Line(x2 - l * std::cos(down), y2 - l * std::sin(down), x2, y2);
  // Writes the shared text angle, which this function does not put back, so it must come before
  // the texts below.
  S.text_angle = Text_Angle_Along(a);
  Text_Height(0.25);
  const double off = Per(0.2, S.scale_y);
  // (-sin a, cos a) is the line's left normal: for a line running to the right the first text
  // stands above it and the second below.
  Print_Picture_Text_Rotated(mx - off * sa, my + off * ca, first_text);
  if (first_text[0])
    Print_Picture_Text_Rotated(mx + off * sa, my - off * ca, second_text);
  else
    Print_Picture_Text_Rotated(mx, my, second_text);
  End_Picture_Group();
}

void Draw_Picture_Reinforcement_Label(double x1, double y1, double x2, double y2, double size,
                                      int grade, int diameter, double spacing, double area,
                                      double first_value, double second_value, int number) {
  const double dx = x2 - x1, dy = y2 - y1;
  // Lines shorter than 5 drawing units get no label. The bound lies just under 25 so that a length
  // of 5 survives rounding, and the negated test also rejects NaN. Returning before the group
  // begins leaves no empty group.
  if (!(dx * dx + dy * dy >= 24.999999999999996)) return;
  Begin_Picture_Group();
  Print_To_Stream(S.stream, " 4 %d\n", 1);
  Solid_Pattern();
  const double a = Calc_Line_Angle(x1, y1, x2, y2), ca = std::cos(a), sa = std::sin(a), t = size;
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2, nx = -sa, ny = ca;
  const double sx = S.scale_x, sy = S.scale_y;
  // The line runs past both ends by the paper length t. Each component is divided by the scale of
  // its own axis, so the overshoot also holds when the scales differ.
  Draw_Picture_Line(x1 - t * Per(ca, sx), y1 - t * Per(sa, sy), x2 + t * Per(ca, sx), y2 + t * Per(sa, sy));
  const double px[2] = {x1, x2}, py[2] = {y1, y2};
  for (int i = 0; i < 2; ++i)
    Draw_Picture_Line(px[i] + 6 * t * Per(-sa, sx), py[i] + 6 * t * Per(ca, sy),
                      px[i] - 4.4 * t * Per(-sa, sx), py[i] - 4.4 * t * Per(ca, sy));
  // (cos a − sin a, sin a + cos a) is the line direction turned by 45 degrees and √2 long, so each
  // slanted tick reaches about 0.85 t to either side of its end point.
  for (int i = 0; i < 2; ++i)
    Draw_Picture_Line(px[i] - 0.6 * t * Per(ca - sa, sx), py[i] - 0.6 * t * Per(sa + ca, sy),
                      px[i] + 0.6 * t * Per(ca - sa, sx), py[i] + 0.6 * t * Per(sa + ca, sy));
  S.text_angle = Text_Angle_Along(a);
  Text_Height(2.1 * t);
  Print_To_Stream(S.stream, " 8 %d\n", 6);
  char text[255];
  std::snprintf(text, sizeof text, "%5.2f cm²"_cp, area);
  Print_Picture_Text_Rotated(mx + Per(1.6 * t, sy) * nx, my + Per(1.6 * t, sy) * ny, text);
  const bool known_diameter = diameter >= 0 && diameter < static_cast<int>(Bar_Diameters.size());
  // The leading blanks keep the text clear of the diameter sign. Index 4 with spacing 15 gives "
  // 16/15.0".
  if (known_diameter)
    std::snprintf(text, sizeof text, "   %d/%4.1f", Bar_Diameters[static_cast<std::size_t>(diameter)], spacing);
  else
    std::snprintf(text, sizeof text, "   %s/%4.1f", "???", spacing);
  const double tx = mx + Per(4.8 * t, sy) * nx, ty = my + Per(4.8 * t, sy) * ny;
  // The diameter sign stands left of the text, upright.
  Print_To_Stream(S.stream, " 27 %.1f %.1f %%FONT%%\\%s\n", (tx - Per(8.48 * t, sx)) * sx,
                  (ty + Per(1.3 * t, sy)) * sy, "DURCHM.OCM");
  Print_Picture_Text_Rotated(tx, ty, text);
  Text_Height(1.8 * t);
  // The first value is scaled by 100 for its cm reading: 0.25 prints as "C=25cm".
  std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", 100 * first_value, second_value);
  Print_Picture_Text_Rotated(mx - Per(1.6 * t, sy) * nx, my - Per(1.6 * t, sy) * ny, text);
  const bool known_grade = grade >= 0 && grade < static_cast<int>(Steel_Grades.size());
  const char* name = known_grade ? Steel_Grades[static_cast<std::size_t>(grade)] : "???";
  // Zero or a negative number leaves out the "Nr." part.
  if (number > 0)
    std::snprintf(text, sizeof text, "%s Nr. %i", name, number);
  else
    std::snprintf(text, sizeof text, "%s", name);
  Print_Picture_Text_Rotated(mx - Per(4 * t, sy) * nx, my - Per(4 * t, sy) * ny, text);
  End_Picture_Group();
}

namespace {

// One four-cornered part of a block symbol. The second colour and filling pair serves mirror mode
// 2: the lower and upper parts trade theirs there, so that each look stays on its side once the
// plot file has mirrored y.
struct Quad {
  double x[4], y[4];
  int colour, filling;
  int mirror_colour, mirror_filling;  // in mirror mode 2
};

// Blocks of types 0 and 1 in type-0 coordinates (units of s).
constexpr Quad Block_Parts[4] = {
    {{0, -0.04, -0.04, 0}, {-0.54, -0.54, 0.54, 0.54}, 1, 4, 1, 4},
    {{-0.54, -0.04, -0.04, -0.54}, {-0.5, -0.5, -0.25, -0.25}, 19, 1, 1, 4},
    {{-0.54, -0.04, -0.04, -0.54}, {-0.25, -0.25, 0.25, 0.25}, 11, 3, 11, 3},
    {{-0.54, -0.04, -0.04, -0.54}, {0.25, 0.25, 0.5, 0.5}, 1, 4, 19, 1},
};
// Drawn for type 1 only and not flipped in x: the flipped block ends at 0.54, exactly where this
// band begins.
constexpr Quad End_Band = {{0.54, 0.59, 0.59, 0.54}, {-0.34, -0.34, 0.34, 0.34}, 20, 3, 20, 3};

// A hexagon with corners 0.5 from the centre, since 0.433 is 0.5 · cos 30°, and with one corner at
// the top and one at the bottom.
constexpr double Hexagon_X[6] = {0.433, 0, -0.433, -0.433, 0, 0.433};
constexpr double Hexagon_Y[6] = {-0.25, -0.5, -0.25, 0.25, 0.5, 0.25};

// Holds at most six corners. Colour and plot selectors are set before the colour output test, so
// they take effect for later lines even when the area itself is left out. mirror_x is 1, or -1 to
// flip the shape left to right.
void Filled_Shape(int n, const double* ux, const double* uy, double mirror_x, double s, double x,
                  double y, int colour, int filling) {
  Set_Picture_Colour(colour);
  Plot_Fill_Selectors(filling);
  if (!S.colour_output) return;
  double xs[6], ys[6];
  for (int i = 0; i < n; ++i) {
    xs[i] = x + mirror_x * ux[i] * s;
    ys[i] = y + uy[i] * s;
  }
  Write_Picture_Filled_Polygon(n, xs, ys);
}

void Line_In_Units(double s, double x, double y, double x1, double y1, double x2, double y2) {
  Draw_Picture_Line(x + x1 * s, y + y1 * s, x + x2 * s, y + y2 * s);
}

}  // namespace

// s and e are drawing units and are not divided by a scale, while the line widths are paper
// lengths. The first argument is ignored, and an unknown type yields a group holding only its
// width record.
void Draw_Picture_Type_Symbol(int, int type, double s, double x, double y, double e) {
  Begin_Picture_Group();
  Width(0.02);
  const bool mirrored = S.mirror_mode == 2;
  // Turns the hooks of types 4 and 6 over in y, so that the plot file's mirroring brings them back
  // up.
  const double hook = mirrored ? -1 : 1;
  switch (type) {
    case 0:
    case 1: {
      const double mx = type == 1 ? -1 : 1;
      for (const Quad& q : Block_Parts)
        Filled_Shape(4, q.x, q.y, mx, s, x, y, mirrored ? q.mirror_colour : q.colour,
                     mirrored ? q.mirror_filling : q.filling);
      if (type == 1) Filled_Shape(4, End_Band.x, End_Band.y, 1, s, x, y, End_Band.colour, End_Band.filling);
      Width(0.015);
      Print_To_Stream(S.stream, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
      // The plot file keeps its own line type, so it is set beside the pattern record.
      if (Plot_File_Open()) Set_Plot_Line_Type(2);
      // The axis reaches one s beyond the block's outer edge: with s = 10, type 0 runs from x −
      // 15.4 to x + 9.6, and type 1 is its mirror image.
      if (type == 0)
        Line_In_Units(s, x, y, -1.54, 0, 0.96, 0);
      else
        Line_In_Units(s, x, y, -0.96, 0, 1.54, 0);
      break;
    }
    case 2:
    case 3: {
      Filled_Shape(6, Hexagon_X, Hexagon_Y, 1, s, x, y, 43, 3);
      // The inner hexagon is about half as large and must follow the outer one to lie on top of
      // it; the cross lines come last, over both.
      if (type == 3) {
        const double ix[6] = {0.216, 0, -0.216, -0.216, 0, 0.216};
        const double iy[6] = {-0.125, -0.25, -0.125, 0.125, 0.25, 0.125};
        Filled_Shape(6, ix, iy, 1, s, x, y, 1, 4);
      }
      Width(0.015);
      Solid_Pattern();
      Line_In_Units(s, x, y, -0.8, 0, 0.8, 0);
      Line_In_Units(s, x, y, 0, -0.8, 0, 0.8);
      break;
    }
    case 4:
    case 5: {
      Width(0.035);
      Solid_Pattern();
      Plot_Line_Selectors();
      // e stretches only the part between the two cross strokes, to the right, so (x, y) is the
      // middle only when e is 0. With s = 10 and e = 4 the strokes stand at x − 2.5 and x + 6.5,
      // and the line ends at x + 9.
      Draw_Picture_Line(x - 0.5 * s, y, x + 0.5 * s + e, y);
      Draw_Picture_Line(x - 0.25 * s, y - 0.25 * s, x - 0.25 * s, y + 0.25 * s);
      Draw_Picture_Line(x + 0.25 * s + e, y - 0.25 * s, x + 0.25 * s + e, y + 0.25 * s);
      if (type == 4) {
        Draw_Picture_Line(x + 0.25 * s + e, y + hook * 0.25 * s, x + 0.5 * s + e, y + hook * 0.5 * s);
        Draw_Picture_Line(x + 0.5 * s + e, y + hook * 0.5 * s, x + 0.62 * s + e, y + hook * 0.38 * s);
      }
      break;
    }
    case 6:
    case 7: {
      Width(0.035);
      Solid_Pattern();
      Plot_Line_Selectors();
      Line_In_Units(s, x, y, 0, -0.6, 0, 0.6);
      Line_In_Units(s, x, y, -0.6, 0, 0.6, 0);
      // Set after the cross lines, so it colours only the disc and the slanted arm of type 6.
      Set_Picture_Colour(64);
      if (Plot_File_Open()) Set_Plot_Filling(0);
      Draw_Picture_Filled_Circle(x, y, 0.2 * s);
      if (type == 6) {
        // The arm runs at 45 degrees and is 0.426 · √2 ≈ 0.6 long, matching the arms of the cross;
        // the second stroke bends back from its end.
        Line_In_Units(s, x, y, 0, 0, 0.426, hook * 0.426);
        Line_In_Units(s, x, y, 0.426, hook * 0.426, 0.546, hook * 0.246);
      }
      break;
    }
    default:
      break;
  }
  End_Picture_Group();
}

#include <cmath>

#include "drawing/joint_drawing_steps.h"
#include "list/dimension_lines.h"
#include "list/list_stream.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/plot_file.h"
#include "sketches/picture_plates.h"

Joint_Drawing_Colours Drawing_Colours{};
double Drawing_X[12];
double Drawing_Y[12];

void Fill_Joint_Drawing_Colours() {
  Joint_Drawing_Colours& c = Drawing_Colours;
  c.web_rgb = Plot_Colour_Light_Blue;
  c.web_colour = List_Colour_34;
  c.flange_rgb = Plot_Colour_Blue;
  c.flange_colour = List_Colour_26;
  c.plate_rgb = Plot_Colour_Grey_224;
  c.plate_colour = List_Colour_26;
  c.section_rgb = Plot_Colour_Slate;
  c.section_colour = List_Colour_43;
  c.bolt_rgb = Plot_Colour_Green;
  c.bolt_colour = List_Colour_59;
  c.radius_rgb = Plot_Colour_Grey;
  c.hatch_colour = 64;
  c.brown_rgb = Plot_Colour_Brown;
  c.brown_colour = List_Colour_26;
  for (int i = 0; i < 12; ++i) Drawing_X[i] = Drawing_Y[i] = 0.0;
}

void Select_Plot(const Joint_Drawing_Rec& d, int layer, int pen) {
  if (!d.plot_open) return;
  Set_Plot_Layer(layer);
  Set_Plot_Pen(pen);
}

void Select_Plot_Line_Type(const Joint_Drawing_Rec& d, int pen, int line_type) {
  if (!d.plot_open) return;
  Set_Plot_Pen(pen);
  Set_Plot_Line_Type(line_type);
}

void Picture_Line_Weight(int weight) { Print_To_Stream(Picture_State.stream, " 4 %d\n", weight); }
void Picture_Text_Size(int size) { Print_To_Stream(Picture_State.stream, " 7 %d\n", size); }
void Picture_Dash(int lengths, const char* pattern) {
  Print_To_Stream(Picture_State.stream, " 38 %d %s %d\n", lengths, pattern, 0);
}

namespace {
bool Finite_Points(int first, int n) {
  for (int i = first; i < first + n; ++i)
    if (!std::isfinite(Drawing_X[i]) || !std::isfinite(Drawing_Y[i])) return false;
  return true;
}
}  // namespace

void Fill_Work_Polygon(int first, int n, int rgb, int colour) {
  if (first < 0 || n < 3 || first + n > 12 || !Finite_Points(first, n)) return;
  Plot_Polygon(n, &Drawing_X[first], &Drawing_Y[first], rgb, colour, 1, -1);
}

void Outline_Work_Polygon(int first, int n, int weight) {
  if (first < 0 || n < 2 || first + n > 12 || !Finite_Points(first, n)) return;
  for (int i = 0; i < n; ++i) {
    const int a = first + i, b = first + (i + 1) % n;
    Draw_Picture_Coloured_Line(Drawing_X[a], Drawing_Y[a], Drawing_X[b], Drawing_Y[b], Plot_Colour_Black, weight);
  }
}

void Draw_Weld_Arc(double x, double y, double r, double start, double sweep) {
  if (!(r >= 0.001) || !std::isfinite(r) || !std::isfinite(x) || !std::isfinite(y)) return;
  Plot_Fillet_Arc(x, y, r, start, sweep, Drawing_Colours.radius_rgb, 1, Plot_Colour_Black);
}

void Draw_Weld_Symbol(bool twin, double x, double y, double throat, int orientation, double u) {
  if (!(throat > 0.001) || !std::isfinite(x) || !std::isfinite(y)) return;
  if (twin)
    Plot_Fillet_Weld_Double(x, y, throat, orientation, u, Plot_Colour_Black, 1, Plot_Colour_Black);
  else
    Plot_Fillet_Weld_Single(x, y, throat, orientation, u, Plot_Colour_Black, 1, Plot_Colour_Black);
}

void Draw_Finite_Dimension(double x1, double y1, double x2, double y2, int position) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  Draw_Picture_Dimension(x1, y1, x2, y2, 0.1, position);
}

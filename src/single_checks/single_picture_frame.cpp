#include "single_checks/single_picture_frame.h"

#include <cmath>
#include <vector>

#include "foundation/code_page.h"
#include "foundation/numeric_routines.h"
#include "list/dimension_lines.h"
#include "list/list_stream.h"
#include "list/picture_label_places.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "platform/list_library.h"

namespace {
constexpr int Scale_Green = 10;
}

bool Choose_Single_Picture_Scale(double N, double X, double Y, double page_w, double page_h,
                                 Single_Picture_Scale_Rec* out) {
  if (!out || !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(N) || X <= 0 || Y <= 0) return false;
  Single_Picture_Scale_Rec s;
  if (N > 0.001) {
    s.f = 0.1 / N;
    s.label = true;
  } else if (N >= 0.001) {
    s.f = 0.1 / N;
  } else {
    s.f = Calc_Drawing_Scale(X, Y, page_w, page_h, 1);
  }
  if (!std::isfinite(s.f) || s.f <= 0) return false;
  s.q = 1.0 / s.f;
  *out = s;
  return true;
}

void Begin_Single_Picture(FILE* list, const Single_Picture_Scale_Rec& s, double x1, double y1, double x2, double y2) {
  Init_Plot_Colour_Table();
  Begin_Picture(list, x1, y1, x2, y2, s.f, s.f, 0, nullptr);
  Hold_Picture_Records(x1 * s.f, y1 * s.f, x2 * s.f, y2 * s.f);
  Set_Picture_Extended_Records(1);
  Begin_Picture_Group();
  Print_To_Stream(Picture_State.stream, " 8 %d\n", 6);
  Single_Picture_Text_Size(9);
  Single_Picture_Weight(1);
  Single_Picture_Pattern(0);
  Set_Picture_Dimension_Style(8);
  Set_Picture_Extended_Records(1);
}

void Print_Single_Picture_Scale(double x, double y, double N) {
  Set_Picture_Colour_By_Index(Scale_Green);
  Print_Picture_Text(x, y, 2, 3, "Maßstab 1:%.1lf"_cp, N);
  Single_Picture_Black();
}

void End_Single_Picture(FILE* list) {
  End_Picture_Group();
  Release_Picture_Records();
  Print_To_Stream(Picture_State.stream, " -1\n");
  OLI_setYPositionCM(list, 1, -0.5f);
}

void Single_Picture_Weight(int weight) { Print_To_Stream(Picture_State.stream, " 4 %d\n", weight); }

void Single_Picture_Text_Size(int size) { Print_To_Stream(Picture_State.stream, " 7 %d\n", size); }

void Single_Picture_Pattern(int kind) {
  if (kind == 1)
    Print_To_Stream(Picture_State.stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
  else if (kind == 2)
    Print_To_Stream(Picture_State.stream, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
  else
    Print_To_Stream(Picture_State.stream, " 38 %d %s %d\n", 0, " ", 0);
}

void Single_Picture_Fill(int picture_colour, int plot_colour) {
  Set_Picture_Colour(picture_colour);
  Set_Picture_Colour_By_Index(plot_colour);
}

void Single_Picture_Black() { Set_Picture_Colour_By_Index(0); }

void Single_Picture_Filled_Outlined(int n, const double* xs, const double* ys, int picture_colour, int plot_colour) {
  std::vector<double> x(xs, xs + n), y(ys, ys + n);
  Single_Picture_Fill(picture_colour, plot_colour);
  Draw_Picture_Filled_Polygon(n, x.data(), y.data());
  Single_Picture_Black();
  Draw_Picture_Polyline(n, xs, ys);
}

void Single_Picture_Filled_Outlined_Rectangle(double x1, double y1, double x2, double y2, int picture_colour,
                                              int plot_colour) {
  const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  Single_Picture_Filled_Outlined(4, xs, ys, picture_colour, plot_colour);
}

void Single_Picture_Plate_Piece(double x1, double x2, double y1, double y2, int picture_colour, int plot_colour,
                                bool left_open, bool right_open) {
  double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  Single_Picture_Fill(picture_colour, plot_colour);
  Draw_Picture_Filled_Polygon(4, xs, ys);
  Single_Picture_Black();
  Draw_Picture_Line(x1, y1, x2, y1);
  Draw_Picture_Line(x1, y2, x2, y2);
  if (!left_open) Draw_Picture_Line(x1, y1, x1, y2);
  if (!right_open) Draw_Picture_Line(x2, y1, x2, y2);
}

void Single_Picture_Dimension(double x1, double y1, double x2, double y2, int position) {
  Draw_Picture_Dimension(x1, y1, x2, y2, 0.1, position);
}

void Single_Picture_Label(double x, double y, const char* text) { Print_Picture_Text_Rotated(x, y, text); }

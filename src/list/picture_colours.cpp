#include "list/picture_colours.h"

#include <cmath>
#include <cstdio>

#include "foundation/code_page.h"
#include "list/list_stream.h"
#include "list/picture_arcs.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/point_transforms.h"
#include "platform/window_drawing.h"

int Plot_Colour_Table[30][3];

int Plot_Colour_Black, Plot_Colour_White, Plot_Colour_Grey, Plot_Colour_Light_Red,
    Plot_Colour_Red, Plot_Colour_Light_Blue, Plot_Colour_Blue, Plot_Colour_Dark_Blue,
    Plot_Colour_Light_Green, Plot_Colour_Dark_Green, Plot_Colour_Green, Plot_Colour_Light_Yellow,
    Plot_Colour_Yellow, Plot_Colour_Brown, Plot_Colour_Olive, Plot_Colour_Grey_224,
    Plot_Colour_Slate, Plot_Colour_Grey_233, Plot_Colour_Grey_250, Plot_Colour_Violet,
    Plot_Colour_Dark_Red, Plot_Colour_Brown_2, List_Colour_34, List_Colour_26, List_Colour_43,
    List_Colour_59, Plot_Background_Index, Plot_Foreground_Index;

namespace {

Picture_State_Rec& S = Picture_State;

int Round_Half_Away(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

void Write_Colour_Record(int record, const int rgb[3], double percent) {
  if (!S.extended_records) return;
  int r, g, b;
  Change_RGB_Lightness(rgb[0], rgb[1], rgb[2], percent, &r, &g, &b);
  Print_To_Stream(S.stream, "%d %d %d %d\n", record, r, g, b);
}

}  // namespace

void Init_Plot_Colour_Table() {
  static const int table[21][3] = {
      {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
      {125, 125, 255}, {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
      {30, 150, 30},   {255, 255, 100}, {255, 255, 50},  {128, 64, 0},    {128, 128, 0},
      {224, 224, 224}, {72, 69, 126},   {233, 233, 233}, {250, 250, 250}, {165, 75, 165},
      {171, 12, 36}};
  for (int i = 0; i < 21; ++i)
    for (int c = 0; c < 3; ++c) Plot_Colour_Table[i][c] = table[i][c];
  for (int i = 21; i <= 28; ++i)
    for (int c = 0; c < 3; ++c) Plot_Colour_Table[i][c] = -1;
  Plot_Colour_Black = 0;
  Plot_Colour_White = 1;
  Plot_Colour_Grey = 2;
  Plot_Colour_Light_Red = 3;
  Plot_Colour_Red = 4;
  Plot_Colour_Light_Blue = 5;
  Plot_Colour_Blue = 6;
  Plot_Colour_Dark_Blue = 7;
  Plot_Colour_Light_Green = 8;
  Plot_Colour_Dark_Green = 9;
  Plot_Colour_Green = 10;
  Plot_Colour_Light_Yellow = 11;
  Plot_Colour_Yellow = 12;
  Plot_Colour_Brown = 13;
  Plot_Colour_Olive = 14;
  Plot_Colour_Grey_224 = 15;
  Plot_Colour_Slate = 16;
  Plot_Colour_Grey_233 = 17;
  Plot_Colour_Grey_250 = 18;
  Plot_Colour_Violet = 19;
  Plot_Colour_Dark_Red = 20;
  Plot_Colour_Brown_2 = 13;
  List_Colour_34 = 34;
  List_Colour_26 = 26;
  List_Colour_43 = 43;
  List_Colour_59 = 59;
  Plot_Background_Index = 1;
  Plot_Foreground_Index = 0;
}

int Get_Plot_Colour_RGB(int index, int* r, int* g, int* b) {
  if (r) *r = 0;
  if (g) *g = 0;
  if (b) *b = 0;
  if (index < 0 || index > 29) return 1;
  const int* e = Plot_Colour_Table[index];
  if (e[0] < 0 || e[1] < 0 || e[2] < 0) return 1;
  if (r) *r = e[0];
  if (g) *g = e[1];
  if (b) *b = e[2];
  return 0;
}

void Set_Picture_Colour_By_Index(int index) {
  int r, g, b;
  if (Get_Plot_Colour_RGB(index, &r, &g, &b) == 0) Set_Picture_RGB(r, g, b);
}

void Set_Plot_Background_Foreground(int background, int foreground) {
  Plot_Background_Index = background;
  Plot_Foreground_Index = foreground;
}

void Change_RGB_Lightness(int r, int g, int b, double percent, int* out_r, int* out_g,
                          int* out_b) {
  int dr = 0, dg = 0, db = 0;
  const double R = r / 255.0, G = g / 255.0, B = b / 255.0;
  const double mx = std::fmax(R, std::fmax(G, B)), mn = std::fmin(R, std::fmin(G, B));
  const double l = (mx + mn) / 2;
  if (l > 0) {
    const double d = mx - mn;
    double s = 0, h = 0;
    if (d > 0) {
      s = mx + mn <= 1 ? d / (mx + mn) : d / (2 - mx - mn);
      const double rr = (mx - R) / d, gg = (mx - G) / d, bb = (mx - B) / d;
      if (R == mx)
        h = G == mn ? 5 + bb : 1 - gg;
      else if (G == mx)
        h = B == mn ? 1 + rr : 3 - bb;
      else
        h = R == mn ? 3 + gg : 5 - rr;
      h /= 6;
    }
    const double l2 = l * (1 + percent / 100);
    const double v = l2 <= 0.5 ? l2 * (1 + s) : l2 + s - l2 * s;
    if (v > 0) {
      const double m = 2 * l2 - v;
      const double sv = (v - m) / v;
      int sextant = static_cast<int>(6 * h);
      const double f = 6 * h - sextant;
      sextant %= 6;  // pure red lies at the hue 1, which is the hue 0
      const double vsf = v * sv * f, p = m + vsf, q = v - vsf;
      double c[3];
      switch (sextant) {
        case 0: c[0] = v, c[1] = p, c[2] = m; break;
        case 1: c[0] = q, c[1] = v, c[2] = m; break;
        case 2: c[0] = m, c[1] = v, c[2] = p; break;
        case 3: c[0] = m, c[1] = q, c[2] = v; break;
        case 4: c[0] = p, c[1] = m, c[2] = v; break;
        default: c[0] = v, c[1] = m, c[2] = q; break;
      }
      dr = Round_Half_Away(c[0] * 255);
      dg = Round_Half_Away(c[1] * 255);
      db = Round_Half_Away(c[2] * 255);
    }
  }
  if (out_r) *out_r = dr;
  if (out_g) *out_g = dg;
  if (out_b) *out_b = db;
}

void Set_Picture_RGB(int r, int g, int b) {
  S.rgb[0] = r;
  S.rgb[1] = g;
  S.rgb[2] = b;
  Write_Colour_Record(50, S.rgb, S.rgb_lightness);
}

void Set_Picture_RGB_Packed(int packed) {
  int r, g, b;
  Unpack_RGB(packed, &r, &g, &b);
  Set_Picture_RGB(r, g, b);
}

void Set_Picture_RGB_Lightness(double percent) {
  S.rgb_lightness = percent;
  Write_Colour_Record(50, S.rgb, S.rgb_lightness);
}

void Set_Picture_Second_RGB(int r, int g, int b) {
  S.second_rgb[0] = r;
  S.second_rgb[1] = g;
  S.second_rgb[2] = b;
  Write_Colour_Record(51, S.second_rgb, S.second_rgb_lightness);
}

void Set_Picture_Second_RGB_Packed(int packed) {
  int r, g, b;
  Unpack_RGB(packed, &r, &g, &b);
  Set_Picture_Second_RGB(r, g, b);
}

void Use_Second_RGB(double percent) {
  for (int c = 0; c < 3; ++c) S.rgb[c] = S.second_rgb[c];
  S.second_rgb_lightness = percent;
  Write_Colour_Record(50, S.rgb, S.rgb_lightness);
}

int Pack_RGB(int r, int g, int b) {
  const auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
  return clamp(r) + 256 * clamp(g) + 65536 * clamp(b);
}

void Unpack_RGB(int packed, int* r, int* g, int* b) {
  const unsigned u = static_cast<unsigned>(packed);
  if (r) *r = static_cast<int>(u & 0xFF);
  if (g) *g = static_cast<int>((u >> 8) & 0xFF);
  if (b) *b = static_cast<int>((u >> 16) & 0xFF);
}

int Lighter_Colour_Index(int packed, double percent) {
  int r, g, b;
  Unpack_RGB(packed, &r, &g, &b);
  Change_RGB_Lightness(r, g, b, percent, &r, &g, &b);
  return Nearest_RGB_Color(r, g, b);
}

int Darker_Colour_Index(int packed, double percent) {
  return Lighter_Colour_Index(packed, -percent);
}

void Write_Picture_Mark_59() {
  if (S.extended_records) Print_To_Stream(S.stream, "59\n");
}

void Write_Picture_Mark_60() {
  if (S.extended_records) Print_To_Stream(S.stream, "60\n");
}

void Write_Picture_Mark_61() {
  if (S.extended_records) Print_To_Stream(S.stream, "61\n");
}

void Set_Picture_Pattern_Colour(int pattern, int colour) {
  if (!S.extended_records) return;
  if (!S.colour_output) {
    Print_To_Stream(S.stream, "20 0\n");
    return;
  }
  Print_To_Stream(S.stream, "61\n62 %d\n59\n 20  %d\n60\n", pattern, colour);
}

void Draw_Picture_Coloured_Line(double x1, double y1, double x2, double y2, int index, int weight) {
  if (index < 0 || weight < 0) return;
  Begin_Picture_Group();
  Set_Picture_Colour_By_Index(index);
  Print_To_Stream(S.stream, " 4 %d\n", weight);
  Draw_Picture_Line(x1, y1, x2, y2);
  End_Picture_Group();
}

void Draw_Picture_Circle_Symbol(double x, double y, double r, int fill_index, int fill_colour,
                                int weight, int outline_index) {
  Begin_Picture_Group();
  if (fill_index >= 0) {
    Set_Picture_Colour_By_Index(fill_index);
    Set_Picture_Colour(fill_colour);
    Draw_Picture_Filled_Circle(x, y, 2 * r);
  }
  if (weight >= 0) {
    Print_To_Stream(S.stream, " 4 %d\n", weight);
    Set_Picture_Colour_By_Index(outline_index);
  }
  Draw_Picture_Arc(x, y, 2 * r, 0, 360);
  End_Picture_Group();
}

void Draw_Picture_Regular_Polygon(double x0, double y0, double outer_r, double inner_r, int n,
                                  int fill_index, int fill_colour, int weight, int outline_index) {
  if (fill_index < 0 || n > 64 || n < 1 || (weight < 0 && outline_index < 0)) return;
  double ox[64], oy[64], ix[64], iy[64];
  for (int k = 0; k < n; ++k) {
    const double a = k * 2 * M_PI / n;
    ox[k] = x0 + outer_r * std::cos(a);
    oy[k] = y0 + outer_r * std::sin(a);
    ix[k] = x0 + inner_r * std::cos(a);
    iy[k] = y0 + inner_r * std::sin(a);
  }
  const bool ring = inner_r > 0 && inner_r < outer_r;
  double xs[130], ys[130];
  int m = 0;
  for (int k = 0; k < n; ++k) xs[m] = ox[k], ys[m++] = oy[k];
  if (ring) {
    xs[m] = ox[0], ys[m++] = oy[0];
    xs[m] = ix[0], ys[m++] = iy[0];
    for (int k = n - 1; k >= 1; --k) xs[m] = ix[k], ys[m++] = iy[k];
    xs[m] = ix[0], ys[m++] = iy[0];
  }
  Begin_Picture_Group();
  Set_Picture_Colour_By_Index(fill_index);
  Set_Picture_Colour(fill_colour);
  Draw_Picture_Filled_Polygon(m, xs, ys);
  if (weight >= 0 && outline_index >= 0) {
    Set_Picture_Colour_By_Index(outline_index);
    Print_To_Stream(S.stream, " 4 %d\n", 2);
    Draw_Picture_Polyline(n, ox, oy);
    if (ring) Draw_Picture_Polyline(n, ix, iy);
  }
  End_Picture_Group();
}

void Draw_Picture_Wide_Line(double x1, double y1, double x2, double y2, double width, int mode) {
  if (std::fabs(width) >= 0.01 && mode == 0) {
    const double a = std::atan2(y2 - y1, x2 - x1);
    const double ca = std::cos(a), sa = std::sin(a), w = width / 2;
    double xs[4] = {x1 - sa * w, x2 - sa * w, x2 + sa * w, x1 + sa * w};
    double ys[4] = {y1 + ca * w, y2 + ca * w, y2 - ca * w, y1 - ca * w};
    Draw_Picture_Filled_Polygon(4, xs, ys);
  } else {
    Draw_Picture_Line(x1, y1, x2, y2);
  }
}

void Draw_Picture_Circle_Segment(double x0, double y0, double r, double start, double sweep,
                                 int fill_index, int fill_colour, int outline_index, double width,
                                 int mode) {
  if (!(sweep >= 0.001)) return;
  constexpr int Max_Points = 33;  // a sweep of up to 360° from a start of 0 or more
  const int k0 = Round_To_Pixel(start / 11.25), k1 = Round_To_Pixel((start + sweep) / 11.25);
  double xs[Max_Points], ys[Max_Points];
  int n = 0;
  for (long long k = k0; k <= k1 && n < Max_Points; ++k) {
    const double a = static_cast<double>(k) * M_PI / 16;
    xs[n] = x0 - r * std::cos(a);
    ys[n] = y0 + r * std::sin(a);
    ++n;
  }
  Begin_Picture_Group();
  if (fill_index >= 0) {
    Set_Picture_Colour_By_Index(fill_index);
    Set_Picture_Colour(fill_colour);
    Draw_Picture_Filled_Polygon(n, xs, ys);
  }
  if (outline_index >= 0) {
    Set_Picture_Colour_By_Index(outline_index);
    Set_Picture_Colour(64);
    for (int i = 0; i + 1 < n; ++i) Draw_Picture_Wide_Line(xs[i], ys[i], xs[i + 1], ys[i + 1], width, mode);
  }
  End_Picture_Group();
}

void Draw_Picture_Bar_Label(double x, double y, int n, double d, double s) {
  const double diameter = 10 * d;
  if (diameter < 0 || d < 0.001 || (n <= 0 && s <= 0.01)) return;
  const int k = Round_To_Pixel(diameter);
  const bool whole = std::fabs(k - diameter) < 0.01;
  char text[96];
  const char* box;
  if (n >= 1 && s > 0.01) {
    if (whole) std::snprintf(text, sizeof text, "%dî%d/%.0lf"_cp, n, k, s), box = "    ";
    else std::snprintf(text, sizeof text, "%dî%.1lf/%.1lf"_cp, n, diameter, s), box = "     ";
  } else if (n >= 1) {
    if (whole) std::snprintf(text, sizeof text, "%dî%d"_cp, n, k), box = "   ";
    else std::snprintf(text, sizeof text, "%dî%.1lf"_cp, n, diameter), box = "    ";
  } else {
    if (whole) std::snprintf(text, sizeof text, "î%d/%.0lf"_cp, k, s), box = "   ";
    else std::snprintf(text, sizeof text, "î%.1lf/%.1lf"_cp, diameter, s), box = "    ";
  }
  Begin_Picture_Group();
  Draw_Picture_Label_Box_Sized(x, y, 0.2, box);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  Print_Picture_Text_Centred(x, y, text);
  End_Picture_Group();
}

namespace {
int View_Item_Cells[1000];
int View_Item_Cell_Index = -1;
}  // namespace

void Reset_View_Item_Cells() {
  for (int& c : View_Item_Cells) c = 0;
  View_Item_Cell_Index = -1;
}

int* Next_View_Item_Cell(int start_value) {
  View_Item_Cell_Index = View_Item_Cell_Index >= 999 ? 0 : View_Item_Cell_Index + 1;
  View_Item_Cells[View_Item_Cell_Index] = start_value;
  return &View_Item_Cells[View_Item_Cell_Index];
}

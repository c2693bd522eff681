#include "foundation/sheet_drawing.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/numeric_routines.h"
#include "foundation/point_frames.h"
#include "platform/text_width.h"
#include "platform/window_drawing.h"

const unsigned short Fill_Pattern_Dots[16] = {21845, 0, 21845, 0, 21845, 0, 21845, 0,
                                              21845, 0, 21845, 0, 21845, 0, 21845, 0};
const unsigned short Fill_Pattern_Figure[16] = {2064, 1632, 37257, 24582, 2064, 1632, 37257, 24582,
                                                2064, 1632, 37257, 24582, 2064, 1632, 37257, 24582};
const unsigned short Fill_Pattern_Vertical[16] = {4369, 4369, 4369, 4369, 4369, 4369, 4369, 4369,
                                                  4369, 4369, 4369, 4369, 4369, 4369, 4369, 4369};

namespace {

struct Sheet_Transform {
  double x0 = 0, y0 = 0, angle = 0, sx = 1, sy = 1;
};
Sheet_Transform T;
int line_width = 0;
int line_style = 0;

constexpr int Circle_Points = 72;
constexpr double Circle_Step = 0.0872664626;  // 5 degrees
constexpr int Bold_Bits = 0x70000;

// Half away from zero, kept inside the int range.
int Round_Pixel(double v) {
  if (!std::isfinite(v)) return 0;
  const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
  if (r >= INT_MAX) return INT_MAX;
  if (r <= INT_MIN) return INT_MIN;
  return static_cast<int>(r);
}

struct Pixel {
  int x, y;
};

Pixel Map(double x, double y) {
  World_To_Sheet(&x, &y);
  return {Round_Pixel(x), Round_Pixel(y)};
}

int Text_Length(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

void Fill_Mapped(int n, const double* xs, const double* ys) {
  if (n < 1 || !xs || !ys) return;
  std::vector<int> xy(static_cast<std::size_t>(2 * n));
  for (int i = 0; i < n; ++i) {
    const Pixel p = Map(xs[i], ys[i]);
    xy[2 * i] = p.x;
    xy[2 * i + 1] = p.y;
  }
  pxFill(n, xy.data());
}

void Circle_Points_Of(double cx, double cy, double r, double* xs, double* ys) {
  for (int i = 0; i < Circle_Points; ++i) {
    xs[i] = cx + r * std::cos(i * Circle_Step);
    ys[i] = cy + r * std::sin(i * Circle_Step);
  }
}

// The text at a pixel point in a font, the previous font restored afterwards.
template <class Draw>
void In_Font(int font, Draw draw) {
  Pop_RFont(font);
  draw();
  Push_RFont();
}

}  // namespace

void Set_Sheet_Transform(double x0, double y0, double angle, double sx, double sy) {
  T = {x0, y0, angle, sx, sy};
}

double Get_Sheet_Scale_X() { return T.sx; }
double Get_Sheet_Scale_Y() { return T.sy; }

void World_To_Sheet(double* x, double* y) {
  if (x && y) {
    const double dx = *x - T.x0, dy = *y - T.y0;
    const double c = std::cos(T.angle), s = std::sin(T.angle);
    *x = (dx * c + dy * s) * T.sx;
    *y = (dy * c - dx * s) * T.sy;
  } else if (x) {
    *x *= T.sx;
  } else if (y) {
    *y *= T.sy;
  }
}

void Sheet_To_World(double* x, double* y) {
  if (!x || !y) return;
  // A zero scale has no inverse: that axis maps back to the origin.
  const double u = T.sx != 0 ? *x / T.sx : 0, v = T.sy != 0 ? *y / T.sy : 0;
  const double c = std::cos(T.angle), s = std::sin(T.angle);
  *x = u * c - v * s + T.x0;
  *y = u * s + v * c + T.y0;
}

double World_Distance_On_Sheet(double x1, double y1, double x2, double y2) {
  World_To_Sheet(&x1, &y1);
  World_To_Sheet(&x2, &y2);
  return std::hypot(x2 - x1, y2 - y1);
}

void Set_Sheet_Line_Width(int pixels) { line_width = pixels; }
int Get_Sheet_Line_Width() { return line_width; }

void Set_Sheet_Line_Style(int style) {
  line_style = style;
  pxSLn(style);
}

int Get_Sheet_Line_Style() { return line_style; }

void Set_Fill_Pattern_Dots() { pxSUFA(Fill_Pattern_Dots); }
void Set_Fill_Pattern_Figure() { pxSUFA(Fill_Pattern_Figure); }
void Set_Fill_Pattern_Vertical() { pxSUFA(Fill_Pattern_Vertical); }

void Draw_World_Line(double x1, double y1, double x2, double y2) {
  if (line_width <= 0) return;
  const Pixel a = Map(x1, y1), b = Map(x2, y2);
  if (line_width == 1) {
    pxLine(a.x, a.y, b.x, b.y);
  } else if ((line_width == 2 || line_width == 3) && line_style != 0) {
    // Parallel thin lines keep the style, which a thick line would not show.
    const bool shift_y = (b.y - a.y) < (b.x - a.x);
    for (int k = 1; k >= 2 - line_width; --k) {
      pxSLn(line_style);
      if (shift_y)
        pxLine(a.x, a.y + k, b.x, b.y + k);
      else
        pxLine(a.x + k, a.y, b.x + k, b.y);
    }
  } else {
    pxTkLn(a.x, a.y, b.x, b.y, line_width);
  }
}

void Draw_World_Dot(double x, double y) {
  const Pixel p = Map(x, y);
  const int r = Round_Pixel(line_width / 2.0);
  if (r < 2) {
    pxDot(p.x, p.y);
    return;
  }
  int xy[2 * Circle_Points];
  for (int i = 0; i < Circle_Points; ++i) {
    xy[2 * i] = Round_Pixel(p.x + r * std::cos(i * Circle_Step));
    xy[2 * i + 1] = Round_Pixel(p.y + r * std::sin(i * Circle_Step));
  }
  pxFill(Circle_Points, xy);
}

void Fill_World_Band(double x1, double y1, double x2, double y2, double width,
                     const unsigned short* pattern) {
  const double a = std::fabs(x2 - x1) < 0.00001 ? M_PI / 2 : std::atan2(y2 - y1, x2 - x1);
  const double nx = -std::sin(a) * width / 2, ny = std::cos(a) * width / 2;
  const double xs[4] = {x1 + nx, x2 + nx, x2 - nx, x1 - nx};
  const double ys[4] = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
  if (pattern) pxSUFA(pattern);
  Fill_Mapped(4, xs, ys);
  if (pattern) pxSFA(0);
}

void Draw_World_Rectangle(double x1, double y1, double x2, double y2) {
  Draw_World_Line(x1, y1, x2, y1);
  Draw_World_Line(x2, y1, x2, y2);
  Draw_World_Line(x2, y2, x1, y2);
  Draw_World_Line(x1, y2, x1, y1);
}

void Draw_World_Rectangle_Centred(double cx, double cy, double width, double height) {
  Draw_World_Rectangle(cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2);
}

void Fill_World_Rectangle(double x1, double y1, double x2, double y2) {
  const Pixel a = Map(x1, y1), b = Map(x2, y2);
  pxRect(a.x, a.y, b.x, b.y);
}

void Fill_World_Rectangle_Centred(double cx, double cy, double width, double height) {
  Fill_World_Rectangle(cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2);
}

void Clear_World_Rectangle(double x1, double y1, double x2, double y2) {
  const int colour = pxQFgc();
  pxFgc(GetKWQColor(-1));
  Fill_World_Rectangle(x1, y1, x2, y2);
  pxFgc(colour);
}

void Draw_World_Circle(double cx, double cy, double r) {
  double xs[Circle_Points], ys[Circle_Points];
  Circle_Points_Of(cx, cy, r, xs, ys);
  for (int i = 0; i < Circle_Points; ++i) {
    const int j = (i + 1) % Circle_Points;
    Draw_World_Line(xs[i], ys[i], xs[j], ys[j]);
  }
}

void Fill_World_Circle(double cx, double cy, double r) {
  double xs[Circle_Points], ys[Circle_Points];
  Circle_Points_Of(cx, cy, r, xs, ys);
  Fill_Mapped(Circle_Points, xs, ys);
}

void Draw_World_Polyline(int n, const double* xs, const double* ys) {
  if (!xs || !ys) return;
  for (int i = 0; i + 1 < n; ++i) Draw_World_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

void Fill_World_Polygon(int n, const double* xs, const double* ys) { Fill_Mapped(n, xs, ys); }

void Draw_World_Arrow_Head(double tip_x, double tip_y, double from_x, double from_y, double length,
                           double width, int filled) {
  length = std::fmin(length, std::hypot(tip_x - from_x, tip_y - from_y));
  const double a = Calc_Line_Angle(from_x, from_y, tip_x, tip_y);
  double xs[3] = {0, -length, -length}, ys[3] = {0, width / 2, -width / 2};
  Inverse_Transform_Point_Arrays(xs, ys, 3, tip_x, tip_y, a, 1);
  if (filled == 1) {
    Fill_Mapped(3, xs, ys);
    return;
  }
  Draw_World_Line(xs[0], ys[0], xs[1], ys[1]);
  Draw_World_Line(xs[1], ys[1], xs[2], ys[2]);
  Draw_World_Line(xs[2], ys[2], xs[0], ys[0]);
}

void Draw_World_Axes(double ox, double oy, const char* x_label, const char* y_label,
                     double x_length, double y_length, double angle, double scale) {
  if (!(scale != 0) || !std::isfinite(scale)) return;
  const double s = 10 / scale;
  // Origin, the two arrow ends and the two label points in the axes' own frame.
  double xs[5] = {0, x_length / scale, 0, 0.6 * s, x_length / scale};
  double ys[5] = {0, 0, y_length / scale, y_length / scale, -0.6 * s};
  Inverse_Transform_Point_Arrays(xs, ys, 5, ox, oy, angle, 1);
  Draw_World_Line(xs[0], ys[0], xs[1], ys[1]);
  Draw_World_Arrow_Head(xs[1], ys[1], xs[0], ys[0], s, 0.8 * s, 1);
  Draw_World_Line(xs[0], ys[0], xs[2], ys[2]);
  Draw_World_Arrow_Head(xs[2], ys[2], xs[0], ys[0], s, 0.8 * s, 1);
  Draw_World_Text(xs[3], ys[3], y_label, 4096, 0);
  Draw_World_Text(xs[4], ys[4], x_label, 4096, 0);
}

void Draw_World_Axes_Alt(double ox, double oy, const char* x_label, const char* y_label, double,
                         double x_length, double y_length, double angle, double scale) {
  Draw_World_Axes(ox, oy, x_label, y_label, x_length, y_length, angle, scale);
}

void Draw_World_Text(double x, double y, const char* text, int font, int twice) {
  if (!text) return;
  const Pixel p = Map(x, y);
  In_Font(font, [&] {
    pxText(p.x, p.y, text, Text_Length(text));
    if (twice) pxText(p.x + 1, p.y, text, Text_Length(text));
  });
}

void Draw_World_Text_Bold(double x, double y, const char* text, int font) {
  Draw_World_Text(x, y, text, font, 1);
}

void Draw_World_Text_Right(double x, double y, const char* text, int font) {
  if (!text) return;
  int width = 0;
  In_Font(font & ~Bold_Bits, [&] { width = Text_Width_Pixels(text); });
  const int shift = width + ((font & Bold_Bits) ? 2 : 0) - 2;
  const Pixel p = Map(x, y);
  In_Font(font, [&] { pxText(p.x - shift, p.y, text, Text_Length(text)); });
}

void Draw_World_Text_Aligned(double x, double y, const char* text, int font, int vertical,
                             int horizontal) {
  if (!text) return;
  const int h = horizontal == 1 ? 4 : horizontal == 4 ? 2 : 1;
  const int v = vertical == 0 ? 0 : vertical == 4 ? 8 : 24;
  const Pixel p = Map(x, y);
  In_Font(font, [&] { pxBTxt(p.x - 5, p.y - 5, p.x + 5, p.y + 5, text, Text_Length(text), 200 + h + v); });
}

void Draw_World_Text_Plain(double x, double y, const char* text, int font) {
  Draw_World_Text(x, y, text, font, 0);
}

void Draw_Dimension_Line(int kind, double x1, double y1, double x2, double y2, const char* value,
                         const char* superscript, double offset) {
  if (!(T.sx != 0) || !(T.sy != 0)) return;
  if (!value) value = "";
  if (!superscript) superscript = "";
  pxExpF(0.7);
  pxSpac(0.1);
  pxOrnt(0);
  int l = 0, r = 0;
  pxChH(12);
  pxQGTX(value, Text_Length(value), &l, &r);
  double w = r - l;
  pxChH(8.4);
  pxQGTX(superscript, Text_Length(superscript), &l, &r);
  w = (w + (r - l)) / std::fabs(T.sx);
  double scratch = 0;
  if (kind == 0) {
    Sheet_To_World(&scratch, &y1);
    Sheet_To_World(&scratch, &y2);
  } else if (kind == 1) {
    Sheet_To_World(&x1, &scratch);
    Sheet_To_World(&x2, &scratch);
  }
  const double theta = Calc_Line_Angle(x1, y1, x2, y2);
  double ex[2] = {x1, x2}, ey[2] = {y1, y2};
  Transform_Point_Arrays(ex, ey, 2, 0, 0, theta, 1);
  const double s0 = ex[0], t0 = ey[0], s1 = ex[1], t1 = ey[1];
  const double sg = s1 >= s0 ? 1 : -1;
  const double m = 5 / std::fabs(T.sx), d = offset / std::fabs(T.sy), h = 10 / std::fabs(T.sy);
  const double mid = (s0 + s1) / 2;
  // A, B: the dimension line; C, D and E, F: the extension lines; G value, H superscript.
  double xs[8] = {s0 - sg * m, s1 + sg * m, s0, s0, s1, s1, mid, mid - sg * w / 2};
  double ys[8] = {t0, t1, t0 - m, t0 + d, t1 - m, t1 + d, t0 + h, t0 + h + sg * d / 2};
  Transform_Point_Arrays(xs, ys, 8, 0, 0, -theta, 1);
  Pixel p[8];
  for (int i = 0; i < 8; ++i) p[i] = Map(xs[i], ys[i]);
  pxLine(p[0].x, p[0].y, p[1].x, p[1].y);
  pxLine(p[2].x, p[2].y, p[3].x, p[3].y);
  pxLine(p[4].x, p[4].y, p[5].x, p[5].y);
  pxOrnt(M_PI - theta);
  if (value[0]) {
    pxChH(12);
    pxGBTt(p[6].x, p[6].y, value, Text_Length(value), 210);
  }
  if (superscript[0]) {
    pxChH(8.4);
    pxGBTt(p[7].x, p[7].y, superscript, Text_Length(superscript), 210);
  }
}

int Format_Length_Dimension(double length, char (&value)[32], char (&superscript)[4]) {
  value[0] = superscript[0] = '\0';
  const double L = Round_To_Decimals(length, 3);
  if (!(L >= 0.01) || !std::isfinite(L) || L > 1e12) return 0;
  const double m = L * 100;
  const long long n = static_cast<long long>(m + 0.0001);
  const double f = Round_To_Decimals(m - static_cast<double>(n), 2);
  const bool half = f >= 0.25 && f < 0.74999;
  if (L < 1) {
    std::snprintf(value, sizeof value, "%.0f", m);
    if (half) std::snprintf(value, sizeof value, "%lld", n);
  } else {
    const bool up = Round_To_Decimals(m - 0.75 - static_cast<double>(n), 2) >= 0;
    std::snprintf(value, sizeof value, "%.2f", static_cast<double>(up ? n + 1 : n) * 0.01);
  }
  if (half) std::snprintf(superscript, sizeof superscript, "5");
  return 1;
}

int Draw_Length_Dimension(int kind, double x1, double y1, double x2, double y2, double offset) {
  char value[32], superscript[4];
  if (!Format_Length_Dimension(std::hypot(x2 - x1, y2 - y1), value, superscript)) return 0;
  Draw_Dimension_Line(kind, x1, y1, x2, y2, value, superscript, offset);
  return 1;
}

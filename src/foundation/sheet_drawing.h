// A drawing kit in world coordinates for the current drawing surface of the window library:
// one process-wide sheet transform maps world points to pixels (origin, rotation, scales),
// and lines, dots, rectangles, circles, polygons, bands, arrow heads, axes, texts and length
// dimensions go through it. Line width and line style are process-wide as well.
#pragma once

// px = (dx·cos a + dy·sin a)·sx, py = (dy·cos a − dx·sin a)·sy with dx = x − x0, dy = y − y0.
void Set_Sheet_Transform(double x0, double y0, double angle, double sx, double sy);
double Get_Sheet_Scale_X();
double Get_Sheet_Scale_Y();
// In place; with only one pointer that value is only scaled.
void World_To_Sheet(double* x, double* y);
void Sheet_To_World(double* x, double* y);
double World_Distance_On_Sheet(double x1, double y1, double x2, double y2);

// Line width in pixels (0 draws no lines), also the diameter of a dot.
void Set_Sheet_Line_Width(int pixels);
int Get_Sheet_Line_Width();
void Set_Sheet_Line_Style(int style);
int Get_Sheet_Line_Style();
// The three fill patterns of 16 words each: 50 % dots, a four-row figure, vertical lines.
extern const unsigned short Fill_Pattern_Dots[16];
extern const unsigned short Fill_Pattern_Figure[16];
extern const unsigned short Fill_Pattern_Vertical[16];
void Set_Fill_Pattern_Dots();
void Set_Fill_Pattern_Figure();
void Set_Fill_Pattern_Vertical();

void Draw_World_Line(double x1, double y1, double x2, double y2);
void Draw_World_Dot(double x, double y);
// A band of the given world width along the segment, in the pattern when one is given.
void Fill_World_Band(double x1, double y1, double x2, double y2, double width,
                     const unsigned short* pattern);
void Draw_World_Rectangle(double x1, double y1, double x2, double y2);
void Draw_World_Rectangle_Centred(double cx, double cy, double width, double height);
void Fill_World_Rectangle(double x1, double y1, double x2, double y2);
void Fill_World_Rectangle_Centred(double cx, double cy, double width, double height);
// The rectangle in the sheet background; the drawing colour stays.
void Clear_World_Rectangle(double x1, double y1, double x2, double y2);
// 72-gons.
void Draw_World_Circle(double cx, double cy, double r);
void Fill_World_Circle(double cx, double cy, double r);
void Draw_World_Polyline(int n, const double* xs, const double* ys);
void Fill_World_Polygon(int n, const double* xs, const double* ys);
void Draw_World_Arrow_Head(double tip_x, double tip_y, double from_x, double from_y, double length,
                           double width, int filled);
void Draw_World_Axes(double ox, double oy, const char* x_label, const char* y_label,
                     double x_length, double y_length, double angle, double scale);
void Draw_World_Axes_Alt(double ox, double oy, const char* x_label, const char* y_label,
                         double unused, double x_length, double y_length, double angle,
                         double scale);

// Texts select their font and restore the previous one afterwards.
void Draw_World_Text(double x, double y, const char* text, int font, int twice);
void Draw_World_Text_Bold(double x, double y, const char* text, int font);
void Draw_World_Text_Right(double x, double y, const char* text, int font);
// Alignment as the picture texts: horizontal 3 left, 4 centre, 1 right; vertical 0 bottom,
// 4 middle, others top.
void Draw_World_Text_Aligned(double x, double y, const char* text, int font, int vertical,
                             int horizontal);
void Draw_World_Text_Plain(double x, double y, const char* text, int font);

// Kind 0: y1, y2 are sheet pixels; kind 1: x1, x2 are; other kinds: all world values.
void Draw_Dimension_Line(int kind, double x1, double y1, double x2, double y2, const char* value,
                         const char* superscript, double offset);
// The texts of a length: centimetres below 1 with a superscript "5" for a half, two decimals
// from 1 on with the superscript for a half. 0 below 0.01 (no texts), else 1.
int Format_Length_Dimension(double length, char (&value)[32], char (&superscript)[4]);
// 0 when the segment is shorter than 0.01 (nothing drawn), else 1.
int Draw_Length_Dimension(int kind, double x1, double y1, double x2, double y2, double offset);

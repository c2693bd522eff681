// The drawing calls of every picture: groups, lines, outlines, filled polygons and
// rectangles, texts in all alignments, boxed labels, dash patterns and palette colours. Each
// writes its picture record into the picture stream and, while a plot file is open, the
// matching plot entity. Coordinates are drawing coordinates.
#pragma once

#include <cstdio>

void Begin_Picture_Group();
void End_Picture_Group();

void Draw_Picture_Line(double x1, double y1, double x2, double y2);
void Draw_Picture_Line_Shifted(double x1, double y1, double x2, double y2, double dx, double dy);
// |n| points; a positive n closes the outline, a negative one leaves it open.
void Draw_Picture_Polyline(int n, const double* xs, const double* ys);
void Draw_Picture_Rectangle(double x1, double y1, double x2, double y2);
void Draw_Picture_Centred_Rectangle(double cx, double cy, double w, double h);
void Draw_Picture_Open_Arrow(double x1, double y1, double x2, double y2, double head_length,
                             double head_width);
void Draw_Picture_Band(double x1, double y1, double x2, double y2, double width, int outline);

void Draw_Picture_Filled_Polygon(int n, double* xs, double* ys);
// Rotates the caller's arrays for the record and turns them back afterwards.
void Write_Picture_Filled_Polygon(int n, double* xs, double* ys);
void Write_Picture_Filled_Triangle(double* xs, double* ys);
void Write_Picture_Filled_Quad(double* xs, double* ys);
void Draw_Picture_Filled_Rectangle(double x1, double y1, double x2, double y2);
void Draw_Picture_Filled_Centred_Rectangle(double cx, double cy, double w, double h);
void Draw_Picture_Filled_Rectangle_With_Hole(double x1, double y1, double x2, double y2,
                                             double hx1, double hy1, double hx2, double hy2);

// Alignment arguments: horizontal 3 left, 4 centre, 1 right; vertical 0 bottom, 4 middle,
// 2 top.
void Print_Picture_Text_At(double x, double y, const char* text);
void Print_Picture_Text_Right(double x, double y, const char* text);
void Print_Picture_Text_Centred(double x, double y, const char* text);
void Print_Picture_Text_Vertical(double x, double y, const char* text);
void Print_Picture_Text_Top_Centred(double x, double y, const char* text);
void Print_Picture_Text_Bottom_Centred(double x, double y, const char* text);
void Print_Picture_Text(double x, double y, int vertical, int horizontal, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void Print_Picture_Text_Turned(double x, double y, const char* text);
void Print_Picture_Text_Rotated(double x, double y, const char* text);
void Print_Picture_Text_Rotated_Aligned(double x, double y, int vertical, int horizontal,
                                        const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// Picture alignment code (200 + horizontal + vertical) and plot alignment (1 … 9).
int Picture_Text_Alignment_Code(int vertical, int horizontal);
int Plot_Text_Alignment(int vertical, int horizontal);

void Draw_Picture_Label_Box(const char* text, double x, double y, double height, double scale);
void Draw_Picture_Label_Box_Bold(double x, double y, double height, double scale,
                                 const char* text);
void Draw_Picture_Label_Box_Sized(double x, double y, double height, const char* text);
void Draw_Picture_Number_Box(double x, double y, double height, int n);

void Set_Picture_Line_Pattern(int kind);

// Shared step of the filled shapes: the straight edges of one closed ring of a plot area (the
// ids advance by one an edge; the last edge returns to the ring's first point). Plot file only.
void Write_Area_Ring(int n, const double* xs, const double* ys, int flag, bool short_last);
void Write_Plot_Area_Ring(int n, const double* xs, const double* ys);
void Set_Picture_Colour(int n);

// The sample chart of the 65 fill colours (0 … 64, six cells a row), with its title line, as a
// picture of the list stream.
void Write_Fill_Pattern_Chart(FILE* stream);
// Writes the chart into the component's ".TMP" file and shows it in the list view; 0 when the
// file cannot be opened, else the list view's result.
int Show_Fill_Pattern_Chart();

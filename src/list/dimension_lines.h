// Dimension lines of the list pictures (a thin line parallel to the measured edge, ticks, end
// marks and the measured length as label) and the labelled arrows used as axis and force
// symbols.
#pragma once

// Style flags: 1 no tick and mark at the start, 2 none at the end, 8 dots instead of slashes,
// 16 other number formats of the scaled and the metre labels.
void Set_Picture_Dimension_Style(int flags);
void Set_Dimension_Label_Stagger_Off();
void Set_Dimension_Label_Stagger_On();

// How far the label was moved away from the line: 0, 2.0 (first level) or 3.2 (second).
double Draw_Picture_Dimension_Core(double x1, double y1, double x2, double y2, double h,
                                   const char* main, const char* sub, double label_length,
                                   int position);
// The length in drawing units: whole units as label, tenths as the small label.
double Draw_Picture_Dimension(double x1, double y1, double x2, double y2, double h, int position);
// As Draw_Picture_Dimension with the label "symbol = length" (the symbol in the list's markup),
// where the length alone would not say which part's it is.
double Draw_Picture_Dimension_Named(double x1, double y1, double x2, double y2, double h, const char* symbol,
                                    int position);
// As Draw_Picture_Dimension with the label between the marks, where it fits by its width in the
// viewer's font; a label too long for them stands beyond the marks' short arms, on the line's
// other side (returns 0): where the side of their long arms is another part's. There it stands
// centred on the marks or, from_start, from the first mark on towards the second and past it,
// where the piece before the first mark is another dimension's.
double Draw_Picture_Dimension_Aside(double x1, double y1, double x2, double y2, double h, bool from_start = false);
double Draw_Picture_Dimension_Offset(double x1, double y1, double x2, double y2, double d, double h,
                                     int position);
// The length divided by unit, halves as a small "5"; a unit not above 0 shows tenths.
double Draw_Picture_Dimension_Scaled(int position, double x1, double y1, double x2, double y2,
                                     double h, double unit);
double Draw_Picture_Dimension_Scaled_Guarded(double x1, double y1, double x2, double y2, double h,
                                             double unit, int position);
// A length in metres: centimetres below 1 m, metres with two decimals from 1 m on.
double Draw_Picture_Dimension_Metres(double x1, double y1, double x2, double y2, double h);
void Draw_Picture_Dimension_Chain(int n, const double* xs, const double* ys, double x1, double y1,
                                  double x2, double y2, double h);

void Draw_Picture_Labelled_Double_Arrow(double x, double y, const char* label_x,
                                        const char* label_y, double size, double angle);
void Draw_Picture_Axis_Arrow(double x, double y, double length, const char* label);
void Draw_Picture_Axis_Arrow_Inline(double x, double y, double length, const char* label);
void Draw_Picture_Centre_Line_Symbol(double x1, double y1, double x2, double y2, double e,
                                     const char* label1, const char* label2);

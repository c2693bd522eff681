// Arrow symbols of the pictures (an arrow at a point, with a label beyond its tail, between two
// points, at the end of an arc) and the pictures of values along a line that are made of them:
// bands of equal or growing arrows with a label, and arrows standing on a line whose lengths
// follow a value interpolated between the two ends.
#pragma once

// The arrow with its tip at (x, y) pointing in the direction of angle (radians): length L,
// head length a, head width b. Styles: 0 open head, 1 outlined head, 2 filled head in colour 55.
void Draw_Picture_Arrow_Symbol(double x, double y, double angle, double L, double a, double b,
                               int style);
// The same with a label of text height h beyond the tail, aligned by the direction.
void Draw_Picture_Labelled_Arrow(double x, double y, double angle, double L, double a, double b,
                                 int style, double h, const char* text);
// The arrow from (x2, y2) to its tip at (x1, y1).
void Draw_Picture_Arrow_Between(double x1, double y1, double x2, double y2, double a, double b,
                                int style);
// An arc about (cx, cy) from the start to the end angle (radians) with a labelled head at its end.
void Draw_Picture_Arc_Arrow(double cx, double cy, double r, double start, double end, double a,
                            double b, int style, double h, const char* text);

void Draw_Picture_Arrow_Band(double x1, double y1, double x2, double y2, double height,
                             double text_height, const char* text);
void Draw_Picture_Tapered_Arrow_Band(double x1, double y1, double x2, double y2,
                                     double start_height, double end_height, double text_height,
                                     const char* text);
void Draw_Picture_Line_Arrows_Along(double x1, double y1, double x2, double y2,
                                    double start_value, double end_value);
void Draw_Picture_Line_Arrows_X(double x1, double y1, double x2, double y2, double start_value,
                                double end_value);
void Draw_Picture_Line_Arrows_Y(double x1, double y1, double x2, double y2, double start_value,
                                double end_value);
void Draw_Picture_Line_Arrows_Normal(double x1, double y1, double x2, double y2,
                                     double start_value, double end_value);

// Leader texts (a line from a point to a horizontal shelf that carries a formatted text, the
// second form with an optional flag after the text) and a strip along a line that the picture
// shows as a patterned band and the plot file as a row of slanted hatch lines.
#pragma once

void Draw_Picture_Leader_Text(double x1, double y1, double x2, double y2, double h,
                              const char* format, ...) __attribute__((format(printf, 6, 7)));
void Draw_Picture_Leader_Text_Flagged(double x1, double y1, double x2, double y2, int no_flag,
                                      double h, const char* format, ...)
    __attribute__((format(printf, 7, 8)));
// Kinds 0 and 2: the strip on the right of the line from its left end (below a line drawn left
// to right), kinds 1 and 3 on its left; a sloped line gets the strip at right angles to it.
void Draw_Picture_Hatched_Strip(double x1, double y1, double x2, double y2, double s, int kind);

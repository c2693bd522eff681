// Simple figures of a sketch in the current view area of the field layout: circle and arc
// outlines, polygon outlines, filled discs and polygons and the marks of a dimension. World
// coordinates pass through Screen_Transform; outlines take the layout's text colour, fills its
// background colour. Angles in radians.
#pragma once

// Chord step of circles and arcs: 5 degrees.
inline constexpr double Screen_Chord_Step = 0.0872664626;
// Most points of an arc: a full turn.
inline constexpr int Screen_Arc_Points_Max = 72;

// 72 chords through the points at 0°, 5°, … 355°.
void Draw_Screen_Circle(double xc, double yc, double r);
// The points at start, start + 5°, … below end joined by chords; nothing when end ≤ start. A
// sweep beyond 355° takes 72 points and closes with the chord back to the first (a sweep
// beyond a full turn draws the full circle). Returns the number of points taken.
int Draw_Screen_Arc_Polyline(double xc, double yc, double r, double start, double end);
// The closed outline through the n points while Screen_Line_Switch is 1.
void Draw_Screen_Polygon(int n, const double* xs, const double* ys);
// The disc filled with rectangles (16, 32 or 64 by radius: below 10, below 100, above).
// Returns the number of rectangles.
int Fill_Screen_Disc(double xc, double yc, double r);
// The polygon filled by a draw area that owns its own copy of the points, so that every
// filled polygon of a page keeps its shape.
void Fill_Screen_Polygon(int n, const double* xs, const double* ys);
// The line of a dimension from A to B, extended by 5 pixels beyond both, and at each end a
// mark across it from 5 pixels on one side to size pixels on the other. mode 0: the y values
// are screen pixels, 1: the x values, 3: both, other: all world units.
void Draw_Screen_Dimension_Marks(int mode, double x1, double y1, double x2, double y2, double size);

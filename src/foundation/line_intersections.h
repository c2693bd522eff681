// Where lines, segments, rays and circles of the tools library's geometry unit meet: lines in
// slope form (vertical lines get the slope 1e100), segments judged with comparisons rounded to
// decimals, the lens of two overlapping circles, the common part of two parallel segments and
// the position of a point relative to a circle.
#pragma once

// The line through two points in slope form.
struct Slope_Line {
  double m;
  double b;
  bool vertical;
};
Slope_Line Make_Slope_Line(double x1, double y1, double x2, double y2);
// 0 and the meeting point of the lines P1P2 and P3P4 in slope form; 1 when they are parallel
// (the point is left alone then).
int Slope_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double* x, double* y);
// v lies between e1 and e2 (either order) to the given decimals.
bool Between_Rounded(double v, double e1, double e2, int decimals);
bool Equal_Rounded(double a, double b, int decimals);

// 0 and the meeting point; 1 and (0, 0) when parallel.
int Intersect_Lines_Slope(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double* x, double* y);
// 1 when the meeting point lies on both segments (5 decimals); the point is written whenever
// the lines are not parallel, (0, 0) otherwise.
int Intersect_Segments_Rounded(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double* x, double* y);
// The ray from P1 through P2 against the segment P3P4.
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double* x, double* y);
// 1: the unbounded line meets the segment (point written); 2: parallel with the segment's
// first point on the line; 0 otherwise.
int Intersect_Line_Segment(double* x, double* y, const double* line_xs, const double* line_ys,
                           const double* seg_xs, const double* seg_ys);
// 0 no point, 1 tangent (the point in both slots), 2 two points in the line's direction.
int Intersect_Circle_Line(double cx, double cy, double r, const double* line_xs,
                          const double* line_ys, double* out_xs, double* out_ys);
// Number of crossing points on the segment (0 … 2), written from slot 0.
int Intersect_Circle_Segment(double cx, double cy, double r, const double* seg_xs,
                             const double* seg_ys, int with_ends, double* out_xs, double* out_ys);
int Intersect_Circle_Segment_Incl(double cx, double cy, double r, const double* seg_xs,
                                  const double* seg_ys, double* out_xs, double* out_ys);
// Crossings with the ray from the first point through the second.
int Intersect_Circle_Ray(double cx, double cy, double r, const double* xs, const double* ys,
                         double* out_xs, double* out_ys);
// 1 when circles of radii r1, r2 at centre distance d overlap or touch, with the lens area,
// the depth of the overlap and the chord; else 0 and zeros. A circle inside the other
// (d ≤ |r1 − r2|) gives its own area and its diameter as depth and chord.
int Calc_Circle_Overlap(double r1, double r2, double d, double* area, double* depth,
                        double* chord);
double Calc_Circle_Overlap_Area(double r1, double r2, double d);
// 1 when the segments are parallel and their coordinate ranges overlap, with the common ranges.
int Overlap_Parallel_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double* x_start, double* y_start,
                              double* x_end, double* y_end);
// 1 inside, 0 outside, 2 on the circle (5 decimals).
int Classify_Point_Circle(double px, double py, double r, double cx, double cy);

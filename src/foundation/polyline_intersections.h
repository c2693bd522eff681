// Crossing points of an open polyline or a closed polygon with a circle, an unbounded line, a
// segment or a second polyline. Each kind comes twice: the allocating form resizes the
// caller's two result arrays (tools-library allocation) to exactly the points found, or
// releases them for none; the other form fills caller arrays of 11 points (circle) or 10
// points (the others) and stops when they are full.
#pragma once

int Intersect_Circle_Polyline_Alloc(int n, const double* xs, const double* ys, int unused,
                                    double cx, double cy, double r, double** out_xs,
                                    double** out_ys);
int Intersect_Circle_Polyline(int n, const double* xs, const double* ys, int unused, double cx,
                              double cy, double r, double* out_xs, double* out_ys);
int Intersect_Line_Polyline_Alloc(int n, const double* xs, const double* ys, int closed,
                                  const double* line_xs, const double* line_ys, double** out_xs,
                                  double** out_ys);
int Intersect_Line_Polyline(int n, const double* xs, const double* ys, int closed,
                            const double* line_xs, const double* line_ys, double* out_xs,
                            double* out_ys);
int Intersect_Segment_Polyline_Alloc(int n, const double* xs, const double* ys, int closed,
                                     double x1, double y1, double x2, double y2, double** out_xs,
                                     double** out_ys);
int Intersect_Segment_Polyline(int n, const double* xs, const double* ys, int closed, double x1,
                               double y1, double x2, double y2, double* out_xs, double* out_ys);
int Intersect_Polylines_Alloc(int na, const double* xa, const double* ya, int closed_a, int nb,
                              const double* xb, const double* yb, int closed_b, double** out_xs,
                              double** out_ys);

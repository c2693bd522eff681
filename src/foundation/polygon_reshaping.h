// Polygons made and changed in place by the geometry unit: a regular polygon with the area of
// a circle, a centred rectangle, the bounding box, scaling and widening about the centroid,
// vertices pushed outwards, a parallel offset of the edges, and two clean-up filters.
#pragma once

// 0; the n vertices of a regular polygon about (cx, cy) with the area π·r², vertex 0 at
// (cx + R, cy). Nothing is written for fewer than 3 vertices.
int Make_Equal_Area_Polygon(double r, double cx, double cy, int n, double* xs, double* ys);
void Make_Rectangle_Polygon(double w, double h, double cx, double cy, double* xs, double* ys);
// The extremes; 1e100, 1e100, −1e100, −1e100 for n ≤ 0.
void Calc_Bounding_Box(int n, const double* xs, const double* ys, double* xmin, double* ymin,
                       double* xmax, double* ymax);
int Scale_Polygon_About_Centroid(int n, double* xs, double* ys, double factor);
int Expand_Polygon_About_Centroid(int n, double* xs, double* ys, double dx, double dy);
int Offset_Polygon_Outward(int n, double* xs, double* ys, double d);
// Parallel offset of the edges by d to their left; n < 0: an open polyline of −n points,
// n > 0: a closed polygon of n points; nothing for fewer than 2 or more than 99 points.
void Offset_Polyline(double* xs, double* ys, int n, double d);
// The number of vertices kept, written to the front of the arrays.
int Drop_Right_Turn_Vertices(int n, double* xs, double* ys);
int Drop_Repeated_Points(int n, double* xs, double* ys);

// Geometry of imported sections taken out of their stored exchange-file text into two caches
// of one record each: the nodes and lines of a thin-walled section and the polygons of a
// thick-walled one (arcs as polylines), relative to the centroid, in cm; the edge and corner
// queries on them; and the preview of a section's picture on screen.
#pragma once

#include "section_model/imported_sections.h"

int Load_Imported_Thin_Geometry(const Imported_Section_Rec* record);
int Count_Imported_Line_Sides(const Imported_Section_Rec* record, int line);
// Vectors are (0, y, z).
int Get_Imported_Line_Direction(const Imported_Section_Rec* record, int line, int side, int unused, double* vector);
int Get_Imported_Line_Corner(const Imported_Section_Rec* record, int line, int corner, int unused, int* flag,
                             double* point, double* bisector);
int Load_Imported_Polygons(const Imported_Section_Rec* record);
int Get_Imported_Polygon_Point_Count(const Imported_Section_Rec* record, int polygon);
int Get_Imported_Polygon_Edge_Normal(const Imported_Section_Rec* record, int polygon, int point, int unused, double* vector);
int Get_Imported_Polygon_Corner(const Imported_Section_Rec* record, int polygon, int point, int unused, int* flag,
                                double* position, double* bisector);
// Point k of a cached polygon (y, z, relative rise); 0 when out of range.
int Get_Imported_Polygon_Point(const Imported_Section_Rec* record, int polygon, int point, double* y, double* z, double* w);
void Draw_Imported_Section_Preview(const Imported_Section_Rec* record, int left, int top, int right, int bottom, int margin,
                                   int type);

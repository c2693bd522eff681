// The closed outline of a nodes-and-lines section as regions: each an outer contour with the
// contours of its holes, rings of vertices whose segments are straight or circular arcs (a
// sagitta s, positive bulging to the left with y to the right and z up), with signed areas
// (counter-clockwise positive), net region areas, the total area and the bounding box. Traced
// from the thin-walled model's outlines relative to the centroid, or entered as a circle or as
// typed polygons. One set per process; a new build releases the old one.
#pragma once

#include <cstdint>

#include "profiles/line_section.h"

struct Region_Vertex_Rec {
  double y, z, s;
  Region_Vertex_Rec* prev;
  Region_Vertex_Rec* next;
};

struct Region_Contour_Rec {
  std::int32_t vertex_count;  // segments: the list's entries less the closing one
  double area;
  Region_Vertex_Rec* vertices;
  Region_Contour_Rec* next_hole;
};

struct Region_Rec {
  std::int32_t inner_count;
  double area;  // outer area plus the (negative) hole areas
  Region_Contour_Rec* outer;
};

// Arc modes: 0 arcs as few chords, 1 as fine chords, 2 as true arcs.
int Build_Section_Regions(Line_Section_Rec* section, int arc_mode);
int Trace_Line_Section_Outline_Chains(Line_Section_Rec* section, int arc_mode);
int Build_Outline_Regions(Line_Section_Rec* section, int arc_mode);
void Build_Circle_Region(double diameter, int arc_mode);

// Typed polygons: begin with their count, then per polygon next, vertices, close.
int Begin_Region_Input(int polygon_count, int arc_mode);
int Next_Region_Contour();
Region_Vertex_Rec* Add_Region_Vertex(double y, double z, double s);
// orientation ≥ 1 makes the ring counter-clockwise, < 0 clockwise, 0 keeps it.
void Close_Region_Contour(int orientation);
int Finish_Region_Input();

int Get_Region_Count();
double Get_Region_Total_Area();
int Get_Region_Bounds(double* y_min, double* y_max, double* z_min, double* z_max);
int Get_Region_Hole_Count(int region);
double Get_Region_Area(int region);
// contour 0 the outer one, 1 … the holes.
int Get_Region_Contour_Size(int region, int contour);
double Get_Region_Contour_Area(int region, int contour);
int Get_Region_Vertex(int region, int contour, int vertex, double* y, double* z, double* s);
void Get_Region_Contour_Start(int region, int contour, double* y, double* z, double* s);
void Free_Regions();

// Signed area between the chord (y_1, z_1) → (y_2, z_2) and its arc of sagitta s.
double Calc_Circular_Segment_Area(double y_1, double z_1, double y_2, double z_2, double s);
// 1 inside, 0 outside or on a vertex (to a thousandth); arcs count as chords.
int Test_Point_In_Contour(const Region_Vertex_Rec* vertices, double y, double z);
void Print_Raw_Contours();

// Filled areas with polygonal and circular openings (one plot area with holes while a plot
// file is open) and oblongs: rectangles with semicircular ends, lying when wider than high.
#pragma once

// The outline and opening arrays are turned for the records and turned back afterwards.
// A circle's radius is √(area / π).
void Draw_Picture_Filled_Area_With_Holes(int n, double* outline_x, double* outline_y,
                                         int opening_count, const int* opening_vertex_counts,
                                         double* opening_x, double* opening_y, int circle_count,
                                         const double* circle_x, const double* circle_y,
                                         const double* circle_areas);
void Draw_Picture_Oblong_Outline(double x, double y, double w, double h);
// One polygon record of 34 vertices; neither rotated nor written to the plot file.
void Draw_Picture_Filled_Oblong(double x, double y, double w, double h);

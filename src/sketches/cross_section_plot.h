// The cross-section of a steel profile in a list picture: the outline of its class with root
// and toe radii and weld seams, web plates and stiffeners beside the web, dimension lines,
// section axes with the centroid "S" and the shear centre "M". Either into the caller's open
// picture (descriptor scale set) or into a picture of its own fitted into 16 × H cm.
#pragma once

#include <cstdio>

#include "elements/plate_record.h"
#include "profiles/steel_profile.h"

struct Section_Plot_Rec {
  double x0;
  double y0;
  double scale;  // drawing units per cm of paper; below 1e-8 an own picture
  int fill_colour;
  int line_weight;
  int outline_colour;
  int mirror_y;
  int mirror_x;
  Steel_Profile_Rec* profile;
  int web_plate_count;
  Plate_Rec* web_plate;
  int web_plate_weld_kind;
  double web_plate_weld;
  int stiffener_count;
  Plate_Rec* stiffener;
  double stiffener_cope;
  int stiffener_at_top;
  double angle;  // degrees
};

// Option bits of the drawing.
enum {
  Section_Leg_Labels = 1,
  Section_No_Inner_Contours = 2,
  Section_Hollow_Outer_Only = 8,
};

Section_Plot_Rec* Init_Section_Plot_Rec(Section_Plot_Rec* d);
// Axes mode: ≤ 0 none; 1 axes "z", "y" of 0.5 cm; 2 unlabelled of 1.0 cm; 3 a dot; from 1 on
// the marks "S" and, apart from it, "M". Returns the scale used (drawing units per cm).
double Plot_Cross_Section(Section_Plot_Rec* d, FILE* list, int options, int axes_mode, int with_dimensions);
// The filled right triangle of a welded plate corner; orientation 0 … 3 picks the quadrant.
void Plot_Weld_Corner_Mark(int orientation, int fill_colour, int line_colour, double x, double y, double dx,
                           double dy, double angle);

// The outline as points, without writing anything: the arrays must hold `capacity` points
// (too few: no points at all). (px, py), when both given, is where the top-left corner of the
// section's frame lies, turned with the section on return; (qx, qy) another point turned with it.
void Build_Section_Outline_Points(const Steel_Profile_Rec* profile, int mirror_y, int mirror_x, int inner,
                                  double* px, double* py, double angle_deg, int* n_out, double* x_out,
                                  double* y_out, int capacity, double* qx, double* qy);
void Rotate_Section_Point_About(double* x, double* y, double xc, double yc, double angle);

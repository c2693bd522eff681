// Small geometric functions on a steel profile and on plane shapes: fillet sizes at the
// web-flange junctions, web inclination of box and trapezoid sections, largest and smallest
// plate thickness, section values of a symmetric trapezoid and the torsion constant of a
// rectangle. None keeps state or changes the profile; lengths in whatever unit the arguments have.
#pragma once

#include "profiles/steel_profile.h"

// Root radius or weld leg at the top (f_o) and bottom (f_u) web-flange junction and the toe
// radius (f_t); each output may be null.
void Get_Profile_Fillet_Sizes(const Steel_Profile_Rec* profile, double* f_o, double* f_u, double* f_t);
// Inclination of the webs of a box or trapezoid section, radians.
double Get_Profile_Web_Inclination(const Steel_Profile_Rec* profile);
double Get_Profile_Max_Plate_Thickness(const Steel_Profile_Rec* profile);
double Get_Profile_Min_Plate_Thickness(const Steel_Profile_Rec* profile);
// Symmetric trapezoid of height a, top width b and bottom width c: area, second moment about
// the horizontal centroidal axis, centroid below the top edge and second moment about the
// vertical axis; every output may be null.
void Calc_Trapezoid_Section_Values(double* A, double* I, double* z, double a, double b, double c, double* I_vertical);
double Calc_Trapezoid_Area(double a, double b, double c);
// Torsion constant of a rectangle with sides a and b; W_T (may be null) the torsion modulus.
double Calc_Rectangle_Torsion_Constant(double a, double b, double* W_T);

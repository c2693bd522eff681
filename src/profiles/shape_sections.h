// Nodes-and-lines sections of parametrised shapes from a few plain dimensions: flat, angle, tee,
// channel, Z, I with unequal flanges, rectangular, circular and elliptical hollow sections, and
// boxes and troughs of a top flange, two webs and bottom plates. y runs across the shape from 0
// to its width, z down from the top edge; every line keeps one thickness and no fillets; each
// node's use count is the number of lines ending at it. The caller frees the result
// (Free_Line_Section); null for a dimension that is not a finite number or when memory fails.
#pragma once

#include "profiles/line_section.h"

Line_Section_Rec* New_Flat_Section(double h, double t);
Line_Section_Rec* New_Angle_Section(double h, double b, double t_2, double t_1);
Line_Section_Rec* New_Tee_Section(double h, double b, double t_f, double t_w);
Line_Section_Rec* New_Channel_Section(double h, double b, double t_f, double t_w);
Line_Section_Rec* New_Z_Section(double h, double b, double t_f, double t_w);
Line_Section_Rec* New_Unequal_I_Section(double h, double b_o, double b_u, double t_o, double t_u, double t_w);
Line_Section_Rec* New_Rect_Hollow_Section(double h, double b, double t_f, double t_w);
// b equal to h: the circle of two half arcs; otherwise the four-centre ellipse.
Line_Section_Rec* New_Oval_Hollow_Section(double h, double b, double t);
// Webs at e from the flange edges (flush with them for e ≤ t_w/2).
Line_Section_Rec* New_Box_Overhang_Section(double h, double b, double t_f, double t_w, double e);
// Bottom plate between the webs, raised by d from the bottom edge when d > t_u/2.
Line_Section_Rec* New_Box_Girder_Section(double h, double b, double t_o, double t_u, double t_w, double e, double d);
// Two bottom plates, one at each web, reaching p outwards and ending l from their outer ends.
Line_Section_Rec* New_Trough_Section(double h, double b, double t_o, double t_u, double t_w, double e, double p,
                                     double l);

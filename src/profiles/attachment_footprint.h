// How a profile stands on a host plate when the thin-walled builder attaches it: on two plates
// (channels and trapezoids) or on one, the thickness its plates meet the host with, their
// distance from the separator and the span they cover, and the web geometry of a trapezoid.
// Lengths in mm, x the thickness of the host plate, α the web inclination (radians).
#pragma once

#include "profiles/steel_profile.h"

// Non-zero (the start value): the span is measured over the plate thicknesses; 0: between the
// plate centre lines.
extern int Attachment_Span_Outer_Flag;

int Is_Channel_Or_Trapezoid_Profile(const Steel_Profile_Rec* profile);
// W = t_w/cos α; travel = (h + x/2 − t_fo/2)·tan α, the shift of the web centre line between
// the host's and the far flange's centre lines; offset = (b_fu + x·tan α − W)/2 from the
// separator. Each output may be null and is set to 0 first.
void Get_Trapezoid_Web_Geometry(const Steel_Profile_Rec* profile, double x, double* alpha, double* W, double* travel,
                                double* offset);
// Channels: offset (h − t_fo)/2; trapezoids: the web geometry; others all 0.
void Get_Attachment_Footprint_Offsets(const Steel_Profile_Rec* profile, double x, double* alpha, double* W,
                                      double* travel, double* offset);
double Get_Attachment_Footprint_Thickness(const Steel_Profile_Rec* profile);
double Get_Attachment_Footprint_Span(const Steel_Profile_Rec* profile, double x);
void Set_Attachment_Span_Outer(int value);
int Get_Attachment_Span_Outer();

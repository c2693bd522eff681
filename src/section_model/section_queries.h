// Queries and placement on the whole current thin-walled section: its extent (to centre it),
// moving and turning every node with the line geometries rebuilt, a point on a line's centre
// line and its inverse, and the plate-chain data of a line.
#pragma once

#include "section_model/dwqb_model.h"

// 0 when the stored extent of the section values was used, 1 when it was computed.
int Get_DWQB_Section_Extent(double* y_min, double* z_min, double* y_max, double* z_max);
// Every node (y, z) → R(angle)·((y, z) + (dy, dz)); line geometries rebuilt. Always 1; the
// compact copy, the section values and the outlines are left for the caller to recompute.
int Transform_DWQB_Section(double dy, double dz, double angle);
const DWQB_Line_Rec* Eval_DWQB_Line_Geometry_Point(const DWQB_Line_Rec* line, double xi, double* y, double* z);
const DWQB_Line_Rec* Project_DWQB_Line_Geometry_Point(const DWQB_Line_Rec* line, double y, double z,
                                                      double* xi, double* eta);
// 1 when a line with the number exists, else 0.
int Get_DWQB_Line_Chain_Data(int number, int* support_kind, int* first_line, int* start_end,
                             int* last_line, int* end_end, double* reduction_a, double* reduction_e,
                             double* chain_length, double* chain_thickness);

// The list drawings of the stand-alone component checks: the bolted and the welded lap joint,
// the T-stub in tension (cross-section and plan) and the T-stub in compression, each one
// picture block to the print scale 1:N (N below 0.001: fitted to the page). A record that its
// input check refuses draws nothing.
#pragma once

#include <cstdio>

#include "components/tstub_compression.h"
#include "components/tstub_record.h"
#include "elements/bolted_connection_record.h"
#include "elements/fastener_record.h"
#include "elements/weld_connection.h"

void Draw_Bolted_Lap_Joint_Picture(Bolted_Connection_Rec* rec, FILE* list, double N);
// One bolt seen from its head, centred at (x, y) of the open picture; offset is the distance
// of its dimension lines, with_dimensions 0 leaves them out. The list is not read.
void Draw_Fastener_Plan_View(FILE* list, double offset, double x, double y, const Fastener_Rec* fastener,
                             int with_dimensions);

void Draw_Welded_Lap_Joint_Picture(Weld_Connection_Rec* rec, FILE* list, double N);

// view 1 the cross-section, view 0 the plan of the flange (none with given effective
// lengths). The input check's result when it refuses the record, else 0.
int Draw_Tstub_Tension_Picture(Tstub_Tension_Rec* rec, FILE* list, double scale, int view);
// The quarter-round fillet in the corner (x, y): side 1 left of a web face, 0 right of it.
void Draw_Picture_Root_Radius(int side, int fill_index, int pen_colour, double x, double y, double r);
// A stiffener (type 0) or beam flange (types 1, 2) across the plate at its end y: a band of
// the signed thickness into the plate over length centred on x, split at the web (half width
// web_half, 0 for none), with its weld toe weld from the end.
void Draw_Picture_Stiffener_Plan(int type, double x, double y, double length, double web_half, double thickness,
                                 double weld);
void Draw_Picture_Plate_Rectangle(double x, double y, double left, double right, double below, double above);
void Draw_Picture_Backing_Plate_Pair(double x, double y, double gap, double t, double left, double right, double dim_x);

void Draw_Tstub_Compression_Picture(Tstub_Compression_Rec* rec, FILE* list, double scale);

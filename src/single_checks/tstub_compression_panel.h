// The panel of the T-stub in compression on concrete or grout (a base plate under a column
// plate when c_2 is below 0.1 mm, else a T-stub flange with given spreads on both sides of its
// web) with its live sketch, and the fillet-weld triangle that the T-stub sketches share.
// While the panel is open the record holds the design force in kN.
#pragma once

#include "components/tstub_compression.h"

// Adds the panel for rec to the view area from (x, *y); right_x is the area's right edge,
// editable 0 shows every item grey and inert. Stores the y below the panel in *y and
// returns it.
int Add_Tstub_Compression_Panel(Tstub_Compression_Rec* rec, int area, int x, int* y, int line_step, int small_step,
                                int right_x, int editable);

// The draw callback of the sketch area (data: the Tstub_Compression_Rec in panel units). It
// draws from a copy in record units, normalised as the check normalises it, so that the record
// is never changed; sets Panel_Sketch_Height.
void Draw_Tstub_Compression_Sketch(int x0, int y0, int x1, int y1, void* data);

// Value check of the joint coefficient β_j: below 0.01 it becomes 2/3.
void* Clamp_Joint_Coefficient(void* value);

// The design force between the record's N and the panel's kN.
void Tstub_Compression_Record_To_Panel(Tstub_Compression_Rec* rec);
void Tstub_Compression_Panel_To_Record(Tstub_Compression_Rec* rec);

// A right triangle with its right angle at (x, y): with left set it reaches up to y − size
// and left to x − size, otherwise right to x + size and up; filled and its legs in colour, its
// hypotenuse black. The foreground colour is kept.
void Draw_Screen_Fillet_Weld(int x, int y, int size, int left, int colour);

// Forces between the record's N and the panels' kN. The way back lands on whole micronewtons
// (below 10⁹ N), so that a force read into a panel and written back keeps the value it had.
double Newton_To_Kilonewton(double newton);
double Kilonewton_To_Newton(double kilonewton);

// The input panel of the stand-alone welded lap joint: weld and its sides, plates, filler, the
// method and the design loads in one of three forms, beside a live section (fillet and butt
// welds) or plan (slot and plug welds) of the joint. While the panel is shown the record holds
// panel units: kN and kNm, the root forces in kN/m, or as the whole force on the effective
// length in kN for a fillet or butt weld with a length; the method lives in
// Weld_Directional_Method_Flag.
#pragma once

#include "elements/weld_connection.h"

// 1 directional method, 0 simplified, while the panel is open.
extern int Weld_Directional_Method_Flag;
// Set by every conversion into panel units; while set, the conversion back keeps the
// eccentricity of one-sided welds considered.
extern int Weld_Eccentricity_Switch;

// Adds the panel from (x, *y); leaves the row below it in *y and returns it.
int Add_Weld_Connection_Panel(Weld_Connection_Rec* rec, int area, int x, int* y, int line_step, int small_step,
                              int right_x, int editable);
// The draw-area callback (a record in panel units): draws from a converted copy, so the record
// is not touched; the error note when the input check refuses it.
void Draw_Welded_Lap_Joint_Sketch(int x0, int y0, int x1, int y1, void* rec);
// The picture under the sketch while the design forces are entered (a box 150 px high): the
// weld in section and in view with the forces of the panel in their directions.
void Draw_Weld_Load_Picture(int x0, int y0, int x1, int y1, void* rec);

// Into panel units; returns the method flag it set.
int Weld_Connection_Record_To_Panel(Weld_Connection_Rec* rec);
// Back into record units; the options get the method and the eccentricity bit and keep the
// bits the panel does not show. Returns the weld's detailing check (0 usable).
int Weld_Connection_Panel_To_Record(Weld_Connection_Rec* rec);

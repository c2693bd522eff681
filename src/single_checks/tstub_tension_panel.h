// The panel of the stand-alone T-stub in tension: bolts, flange plate, tension stiffener, the
// check parameters by the part the T-stub stands for, the row forces with the utilisation,
// and a live cross-section of the T-stub drawn to scale. While the panel is open the record
// holds the row forces in kN, and the row count and the bolts per row live in the two panel
// values below; the two conversions switch around the editing.
#pragma once

#include "components/tstub_record.h"
// The row-count field checks its value as the connection page does: 1 … 20 rows.
#include "pages/connection_page.h"
#include "sheetkit/view_items.h"

// The row count as its number field edits it, and the bolts-per-row choice (0 two, 1 four).
extern double Tstub_Row_Count_Field;
extern int Tstub_Bolts_Per_Row_Choice;

// The entries of the three choice lists, filled at the start of every build.
extern View_Choice_Entry Tstub_Bolts_Per_Row_Names[2];
extern View_Choice_Entry Tstub_Method_Names[3];
extern View_Choice_Entry Tstub_Procedure_Names[2];

// Adds the panel for rec to the view area from (x, *y); right_x is the area's right edge,
// editable 0 shows every item grey and inert. Stores the y below the panel in *y and
// returns it.
int Add_Tstub_Tension_Panel(Tstub_Tension_Rec* rec, int area, int x, int* y, int line_step, int small_step,
                            int right_x, int editable);

// The draw callback of the sketch area (data: the Tstub_Tension_Rec in panel units). It draws
// from a copy in record units, normalised as the check normalises it, so that the record is
// never changed; sets Panel_Sketch_Height.
void Draw_Tstub_Tension_Sketch(int x0, int y0, int x1, int y1, void* data);

// Two rectangles of height t from y down beside a hole of the gap about x, reaching left and
// right of x; filled with colour and outlined black. Nothing for t ≤ 0; the colour is kept.
void Draw_Screen_Plate_Beside_Hole(int x, int y, int gap, int t, int left, int right, int colour);

// Record units (N) to panel units (kN) and back, over all row slots, so that rows added while
// editing carry their forces in N into the record; the fastener, the row count and the bolts
// per row go with them.
void Tstub_Tension_Record_To_Panel(Tstub_Tension_Rec* rec);
void Tstub_Tension_Panel_To_Record(Tstub_Tension_Rec* rec);

// The live drawing of the joint beside the settings and connection pages, and the value-check
// callbacks of the connection page's number fields that recompute a dependent page value the
// moment a field is left (haunch height from length and angle, and back).
#pragma once

#include "joint/joint_record.h"

// Adds the settings page's sketch area (x0, y0)–(x1, y1) with its draw callback.
void Add_Joint_Sketch_Area(int area, int x0, int y0, int x1, int y1, Joint_Geometry_Rec* geometry);
// Writes the page into the record (with the data check), draws the joint and fills the page
// again from the record, so that normalised values reach the fields.
void Draw_Joint_Sketch_Callback(int x0, int y0, int x1, int y1, void* data);

// Field callbacks: each takes the address of the edited double, corrects it and returns it.
void* Clamp_Beam_Slope(void* number);       // into −85 … 85°
void* Clamp_Contact_Percent(void* number);  // into 0 … 75 %
// The haunch fields of the connection page built last (Joint_Page_State.page_side).
void* On_Haunch_Angle_Edited(void* number);
void* On_Haunch_Length_Edited(void* number);
void* On_Haunch_Height_Edited(void* number);

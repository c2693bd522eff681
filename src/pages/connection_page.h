// Register pages 3 and 6: one connection side of the joint, built top to bottom on every pass
// (head, variant, slope and haunch, head plate, the welded connection, the end plate with the
// separation layer, flange cleats, splice plates, welds, bolts, bolt rows and groups, options,
// the column web panel) with the live joint sketch beside the items.
#pragma once

#include "joint/joint_record.h"

// Page types: 0 ordinary, 2 the settings-only variant (always an end plate), 3 splice plates
// (the connection kind is forced to 3). Returns the new y and stores it through y.
int Add_Connection_Page(Joint_Geometry_Rec* geometry, int side, int area, int x, int* y, int line_step,
                        int small_step, int width, int editable, int frame_variant, int page_type,
                        int further_settings, int separate_window);

// Row-count fields: at least 1 and at most the rows a side holds.
void* Clamp_Bolt_Row_Count(void* number);
// The same as the record counts the rows (2.6 rows are 2, 2.95 are 3): the connection page's.
void* Clamp_Whole_Bolt_Row_Count(void* number);
// Row counts that may be 0 (tension plate rows of a group, cleat rows): 0 … the rows a side
// holds, whole as the record counts them.
void* Clamp_Row_Count(void* number);

// The splice-plate section's panels (page type 3, or connection kind 3 on a beam splice).
int Add_Splice_Set_Panel(Splice_Plate_Set_Rec* set, int index, int area, int x, int* y, int line_step, int small_step,
                         int width, int active, int uniform_steel, int uniform_bolts, int further_settings);
int Add_Splice_Pattern_Panel(Splice_Plate_Set_Rec* set, int index, int pattern_side, int area, int x, int* y,
                             int line_step, int small_step, int width, int active, int uniform_bolts,
                             int further_settings);

// The input pages of the column and the connections in their plainest form: each page shows
// the values of the joint record as texts (the editors for them come with the pages). The
// element panels and the page state with its transfers live beside them.
#pragma once

#include "joint/joint_record.h"
#include "pages/element_panels.h"
#include "pages/page_state.h"

// The panels: each adds its lines at (x, *y) of the view area and moves *y below them.
void Add_Column_Page(Joint_Geometry_Rec* geometry, int area, int x, int* y, int row, int sub_row, int width,
                     int flag, int frame_flag, int mode, int further_settings);
void Add_Connection_Page(Joint_Geometry_Rec* geometry, int side, int area, int x, int* y, int row, int sub_row,
                         int width, int flag, int frame_flag, int variant, int further_settings,
                         int separate_window);

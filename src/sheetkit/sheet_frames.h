// What one open sheet needs while it runs, shared by the sheet's run and its frame.
#pragma once

#include "sheetkit/modal_sheets.h"

namespace modal_sheet_internal {

// Everything one open sheet needs while it runs.
struct Sheet_Run {
  Input_Sheet_Layout_Rec* layout = nullptr;
  Input_Field_Slot_Rec* pages = nullptr;
  int count = 0;
  bool paged = false;     // Show_Paged_Sheet
  bool register_sheet = false;
  int type = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int left = 0, right = 0, top = 0, bottom = 0;  // layout margins
  int top_margin = 33, bottom_margin = 27;
  int h = 0, m = 0;
  int content_width = 0;
  int dx = 0, dy = 0;
  int default_button = -1;
  int help_x = 0;
  int tab_width = 0;
  int band_bottom = 0;
  int* centre = Sheet_Centre;
};

// The register sheet's frame: its size from the content, centred where it stood last.
void Frame_Register_Sheet(Sheet_Run& r);
// A layout sheet's margins of its type, then its frame (full screen for types 4 and 8).
void Frame_Layout_Sheet(Sheet_Run& r);

}  // namespace modal_sheet_internal

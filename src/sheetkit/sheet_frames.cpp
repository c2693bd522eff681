#include "sheetkit/sheet_frames.h"

#include <algorithm>

#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"

namespace modal_sheet_internal {

namespace {

// A sheet of type 4 or 8 fills the screen without a frame.
void Frame_Full_Screen_Sheet(Sheet_Run& r, int elements) {
  Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
  if (r.type == 8) KWQSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
  r.x0 = 0;
  r.y0 = 0;
  r.x1 = NPIXEL_X - 1;
  r.y1 = NPIXEL_Y - 1;
  r.content_width = r.x1 - r.x0 + 1 - r.left - r.right - 2 * r.m;
  Set_NoFrameFlag_to_Next_PropSheet();
  if (r.type == 8) {
    pxBgc(MENUE_CI);
    pxCls();
  }
  Define_Prop_Sheet(r.x0, r.y0, r.x1, r.y1, 1, 0, "", elements, 1);
}

// Any other sheet: its size from the content and the layout's margins, centred where it stood last.
void Frame_Centred_Sheet(Sheet_Run& r, int elements) {
  const Input_Sheet_Layout_Rec& l = *r.layout;
  const int cw = std::min(l.content_width, NPIXEL_X - 2 * r.m - r.left - r.right - 15);
  const int ch = std::min(l.content_height,
                          NPIXEL_Y - 2 * r.m - r.h - r.top_margin - r.top - r.bottom - r.bottom_margin - 30);
  r.content_width = cw;
  const int W = r.left + cw + 2 * r.m + r.right;
  const int H = r.top_margin + r.top + r.h + 2 * r.m + ch + r.bottom + r.bottom_margin;
  r.x0 = r.centre[0] - W / 2;
  r.y0 = r.centre[1] - H / 2;
  r.x1 = r.x0 + W - 1;
  r.y1 = r.y0 + H - 1;
  Check_Prop_Sheet_Frames(&r.x0, &r.y0, &r.x1, &r.y1);
  Define_Prop_Sheet(r.x0, r.y0, r.x1, r.y1, 1, 0, l.title, elements, 1);
}

}  // namespace

void Frame_Register_Sheet(Sheet_Run& r) {
  const Input_Sheet_Layout_Rec& l = *r.layout;
  const bool several = r.count > 1;
  r.m = several ? 10 : 7;
  r.top_margin = several ? 40 : 35;
  r.bottom_margin = several ? 35 : 30;
  r.h = several ? 30 : 0;
  const int cw = std::min(l.content_width, NPIXEL_X - 2 * r.m - 30);
  const int ch = std::min(l.content_height, NPIXEL_Y - r.top_margin - r.bottom_margin - r.h - 45);
  r.content_width = cw;
  const int W = cw + 4 * r.m, H = ch + r.h + 2 * r.m + r.top_margin + r.bottom_margin;
  r.x0 = r.centre[0] - W / 2;
  r.y0 = r.centre[1] - H / 2;
  r.x1 = r.x0 + W - 1;
  r.y1 = r.y0 + H - 1;
  Check_Prop_Sheet_Frames(&r.x0, &r.y0, &r.x1, &r.y1);
  r.centre[0] = (r.x0 + r.x1) / 2;
  r.centre[1] = (r.y0 + r.y1) / 2;
  Define_Prop_Sheet(r.x0, r.y0, r.x1, r.y1, 1, 0, l.title, 140, 1);
  r.left = r.right = r.m;
}

void Frame_Layout_Sheet(Sheet_Run& r) {
  const Input_Sheet_Layout_Rec& l = *r.layout;
  r.type = l.type;
  r.left = l.left;
  r.right = l.right;
  r.top = l.top;
  r.bottom = l.bottom;
  if (r.type == 2 || r.type == 4 || r.type == 8) r.bottom_margin = 0;
  if (r.type == 4 || r.type == 8) r.top_margin = 0;
  if (r.count > 1) {
    r.h = l.register_height > 0 ? l.register_height : 30;
    r.m = 10;
  }
  const int elements = l.element_count + (r.paged ? 100 + 5 * r.count : 105);
  if (r.type == 4 || r.type == 8) Frame_Full_Screen_Sheet(r, elements);
  else Frame_Centred_Sheet(r, elements);
}

}  // namespace modal_sheet_internal

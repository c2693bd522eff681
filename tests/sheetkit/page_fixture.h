// A page of the sheet kit driven by an event script: one sheet with an escape area (code
// 100) over one view area, rebuilt on every pass as the program's pages do.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "fixtures/transcript_capture.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "foundation/tool_messages.h"
#include "sheetkit/modal_sheets.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/sheet_hover.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_events.h"
#include "sheetkit/view_items.h"

inline int Page_Ended_With = -1;
inline void Page_Session_End(int code) { Page_Ended_With = code; }

// A fresh session for modal sheets: the script, empty tables, centred sheets, message boxes.
inline void Begin_Sheet_Session(Transcript_Capture& transcript, const std::string& script) {
  KWQ_Reset_Sheets();
  Reset_View_Area_Slots();
  KWQ_Set_Session_End_Handler(Page_Session_End);
  KWQSetCloseFct(nullptr);
  transcript.Script(script);
  Init_Prop_Sheets();
  Reset_Shadow_Tables();
  Reset_Hover_Engine();
  Reset_Sheet_Centres();
  Sheet_Depth = 0;
  Set_Tool_Message_Mode(0);
}

class Page_Fixture {
 public:
  // The view area's rectangle on the sheet (sheet at the screen's origin).
  static constexpr int X0 = 100, Y0 = 100, X1 = 600, Y1 = 500;

  explicit Page_Fixture(const std::string& script, int h_slider = 0, int v_slider = 0) {
    // The pictures the sheets draw come from the generated DATA folder, as the program's do.
    setenv("DATA", JX_DATA_DIR, 0);
    KWQ_Reset_Sheets();
    Reset_View_Area_Slots();
    KWQ_Set_Session_End_Handler(Page_Session_End);
    KWQSetCloseFct(nullptr);
    Page_Ended_With = -1;
    transcript.Script(script);
    Init_Prop_Sheets();
    Define_Prop_Sheet(50, 50, 700, 600, 1, 1, "Testseite", 10, 1);
    escape = Add_Escape_Area_to_PS(X0, Y0, X1, Y1, 1, 100);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    area = Create_Scrollable_View_Area(X0, Y0, X1, Y1, h_slider, v_slider);
    Activate_Prop_Sheet();
  }
  ~Page_Fixture() {
    Delete_All_Scrollable_View_Areas();
    KWQ_Reset_Sheets();
  }

  // One pass: rebuild the items, refresh, run the sheet editor; on the area's code let the
  // area handle the event. Returns the sheet editor's result and stores the area's result.
  int Pass(const std::function<void(int)>& build) {
    Clear_Scrollable_View_Area(area);
    build(area);
    Refresh_Scrollable_View_Area(area);
    const int code = Edit_Prop_Sheet();
    edit_result = code == 100 ? Edit_Scrollable_View_Area(area) : -1;
    return code;
  }

  Transcript_Capture transcript;
  int escape = -1;
  int area = -1;
  int edit_result = -1;
};

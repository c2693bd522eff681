#include "sheetkit/end_dialogs.h"

#include <algorithm>

#include "platform/kwq_identity.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_events.h"
#include "sheetkit/view_items.h"

namespace {

struct Dialog_Place {
  bool used = false;
  int x = 0, y = 0;
  void Start() {
    if (used) return;
    used = true;
    x = NPIXEL_X / 2;
    y = NPIXEL_Y / 2;
  }
};

Dialog_Place end_place, query_place;
int end_choice = 1;

// The common loop of both dialogs: returns 1 for OK, 0 for Break.
int Run_Dialog(Dialog_Place& place, int x0, int y0, int x1, int y1, const char* title, int a, int s, int height,
               int mouse_on_ok, bool with_ok, const char* help_topic, void* data, Query_Body_Fct body) {
  const int buffered = pxBuff(-1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 10, 1);
  const int brk = Add_Single_Button_to_PS(x0 + 30, y1 - 28, 1, 1, nullptr, &SYMBOLIC_BREAK_RASTER, 0);
  int ok = -1;
  if (with_ok) ok = Add_Single_Button_to_PS(x1 - 50, y1 - 28, 1, 2, nullptr, &SYMBOLIC_OK_RASTER, 0);
  if (help_topic != nullptr) Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 28, 1, 0, 0, help_topic);
  Move_Mouse_Cursor_to_Button_of_PS(mouse_on_ok && ok >= 0 ? ok : brk, 0, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  const int escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 40, x0 + 10 + a, y0 + 40 + height, 1, 20);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int area = Create_Scrollable_View_Area(x0 + 10, y0 + 40, x0 + 10 + a + s, y0 + 40 + height, 0, s > 0);
  Activate_Prop_Sheet();
  pxBuff(buffered);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int result = 0;
  for (;;) {
    Clear_Scrollable_View_Area(area);
    int bx = 20, by = 20;
    if (body != nullptr) body(area, &bx, &by, data);
    Refresh_Scrollable_View_Area(area);
    const int code = Edit_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
    if (code == 2) {
      result = 1;
      break;
    }
    if (code == 20) {
      Edit_Scrollable_View_Area(area);
      continue;
    }
    if (code == 1 || code == KWQ_SESSION_ENDED) break;
  }
  place.x += dx;
  place.y += dy;
  Delete_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  return result;
}

void End_Dialog_Body(int area, int*, int* y, void*) {
  const bool variant_166 = (CurOb_Application_Number() & 0xFFFF) == 166;
  Add_View_Text(area, 20, 20, "Bearbeitungszustand", UI_Font_Heading, UI_Black, 0);
  if (!variant_166) {
    Add_View_Radio_Button(area, 40, 38, "speichern und beenden", UI_Font_Text, UI_Black, 1, &end_choice, &UI_Active_Flag);
    Add_View_Radio_Button(area, 40, 56, "beenden ohne zu speichern", UI_Font_Text, UI_Black, 0, &end_choice,
                          &UI_Active_Flag);
    *y = 56;
  } else {
    Add_View_Radio_Button(area, 40, 38, "berechnen und speichern", UI_Font_Text, UI_Black, 1, &end_choice,
                          &UI_Active_Flag);
    Add_View_Text(area, 40, 50, "(Aktualisierung der Druckliste)", UI_Font_Note, UI_Black, 0);
    Add_View_Radio_Button(area, 40, 68, "speichern ohne zu rechnen", UI_Font_Text, UI_Black, 2, &end_choice,
                          &UI_Active_Flag);
    Add_View_Text(area, 40, 80, "(Druckliste wird nicht neu erstellt)", UI_Font_Note, UI_Black, 0);
    Add_View_Radio_Button(area, 40, 98, "nicht speichern", UI_Font_Text, UI_Black, 0, &end_choice, &UI_Active_Flag);
    *y = 98;
  }
}

}  // namespace

int Show_End_Editing_Dialog() {
  end_place.Start();
  Init_UI_Colours();
  const bool variant_166 = (CurOb_Application_Number() & 0xFFFF) == 166;
  const int area_h = variant_166 ? 110 : 70;
  int a = std::min(NPIXEL_X, 280) - 40;
  int s = 0, x0, y0, x1, y1, height = area_h;
  if (area_h < NPIXEL_Y - 104) {
    const int sheet_h = variant_166 ? 195 : 155;
    const int above = variant_166 ? 97 : 77;
    y0 = end_place.y - above;
    y1 = y0 + sheet_h - 1;
  } else {
    s = 17;
    a = std::min(NPIXEL_X, 280) - 57;
    y0 = end_place.y - (NPIXEL_Y - 20) / 2;
    y1 = y0 + NPIXEL_Y - 21;
    height = NPIXEL_Y - 105;
  }
  x0 = end_place.x - (a + s + 20) / 2;
  x1 = x0 + a + s + 19;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  end_place.x = (x0 + x1) / 2;
  end_place.y = (y0 + y1) / 2;
  end_choice = 1;
  const int ok = Run_Dialog(end_place, x0, y0, x1, y1, "BEARBEITUNG BEENDEN", a, s, height, 1, true, nullptr,
                            nullptr, End_Dialog_Body);
  return ok ? end_choice : -1;
}

int Show_Query_Dialog(int kind, int width, int height, const char* help_topic, void* data, Query_Body_Fct body) {
  query_place.Start();
  int a = std::min(width, NPIXEL_X - 40);
  int s = 0;
  if (height >= NPIXEL_Y - 104) {
    s = 17;
    a -= 17;
    height = NPIXEL_Y - 105;
  }
  int x0 = query_place.x - (a + s + 20) / 2;
  int x1 = x0 + a + s + 19;
  int y0 = query_place.y - (height + 85) / 2;
  int y1 = y0 + height + 84;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  query_place.x = (x0 + x1) / 2;
  query_place.y = (y0 + y1) / 2;
  const char* title = kind < 0 ? "Info" : "Nachfrage";
  const bool with_ok = kind == 0 || kind == 1;
  return Run_Dialog(query_place, x0, y0, x1, y1, title, a, s, height, kind == 1, with_ok, help_topic, data, body);
}

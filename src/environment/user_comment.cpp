#include "environment/user_comment.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/code_page.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/window_screen.h"
#include "sheetkit/text_editor.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_events.h"

namespace {
constexpr int Comment_Capacity = 8000;
int centre_x = -1, centre_y = -1;
}  // namespace

char* Edit_User_Comment(char* text, const char* title) {
  Init_UI_Colours();
  if (centre_x < 0) {
    centre_x = NPIXEL_X / 2;
    centre_y = NPIXEL_Y / 2;
  }
  const int w = NPIXEL_X < 600 ? NPIXEL_X : 600, h = NPIXEL_Y < 400 ? NPIXEL_Y : 400;
  int x0 = centre_x - w / 2, y0 = centre_y - h / 2, x1 = x0 + w - 1, y1 = y0 + h - 1;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  centre_x = x0 + w / 2;
  centre_y = y0 + h / 2;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title ? title : "", 10, 1);
  const int cancel = Add_Single_Button_to_PS(x0 + 14, y1 - 29, 1, 9, "abbrechen", nullptr, 0);
  Set_Windows_Break_Button(cancel);
  Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 29, 1, 0, 0, "USER_COMMENT");
  Set_Windows_OK_Button(Add_Single_Button_to_PS(x1 - 100, y1 - 29, 1, 8, "bestätigen"_cp, nullptr, 0));
  Add_Escape_Area_to_PS(x0 + 10, y0 + 40, x1 - 10, y1 - 45, 1, 1);
  const int area = Create_Scrollable_View_Area(x0 + 10, y0 + 40, x1 - 10, y1 - 45, 0, 0);
  std::vector<char> buffer(Comment_Capacity + 1, '\0');
  if (text != nullptr) std::strncpy(buffer.data(), text, Comment_Capacity);
  Add_View_Text_Editor(area, 5, 5, x1 - x0 - 30, y1 - y0 - 95, buffer.data(), Comment_Capacity, UI_Black, UI_White, 1,
                       &UI_Active_Flag);
  Refresh_Scrollable_View_Area(area);
  Activate_Prop_Sheet();
  int code = 0;
  for (;;) {
    code = Edit_Prop_Sheet();
    if (code == 1) {
      Edit_Scrollable_View_Area(area);
      continue;
    }
    if (code == 8 || code == 9 || code == KWQ_SESSION_ENDED) break;
  }
  Delete_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  if (code != 8) return text;
  char* copy = strdup(buffer.data());
  std::free(text);
  return copy;
}

#include "sheetkit/user_comment.h"

#include <cstdlib>
#include <cstring>

#include "environment/text_blocks.h"
#include "foundation/code_page.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "sheetkit/text_editor.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_events.h"
#include "sheetkit/view_items.h"

namespace {

constexpr int Sheet_Height = 400;
constexpr int Text_Style = 266243;
constexpr int Code_Cancel = 1, Code_Help = 2, Code_Confirm = 3;

struct Dialog_State {
  int centre_x = -1, centre_y = -1;
  int background = -1, editor = -1;
};

Dialog_State& State() {
  static Dialog_State s;
  return s;
}

}  // namespace

int User_Comment_Capacity(const char* text) {
  const std::size_t n = text ? std::strlen(text) : 0;
  // Four times the length, kept within int (a remark that large is cut to what fits).
  if (n > 500000000u) return 2000000000;
  const int four = static_cast<int>(4 * n);
  return four > 5000 ? four : 5000;
}

int User_Comment_Width(int screen_width, int screen_height) {
  int w = screen_width <= 649 ? screen_width - 50 : 600;
  if (screen_height - 49 <= w) w = screen_height - 50;
  return w;
}

char* Edit_User_Comment(char* text, const char* title) {
  Dialog_State& s = State();
  Init_UI_Colours();
  if (s.centre_x < 0) {
    s.centre_x = NPIXEL_X / 2;
    s.centre_y = NPIXEL_Y / 2;
  }
  if (s.background < 0) {
    s.background = Nearest_RGB_Color(255, 251, 240);
    s.editor = Nearest_RGB_Color(255, 255, 255);
  }
  const int w = User_Comment_Width(NPIXEL_X, NPIXEL_Y);
  int x0 = s.centre_x - w / 2, x1 = x0 + w - 1, y0 = s.centre_y - Sheet_Height / 2, y1 = s.centre_y + 199;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  s.centre_x = x0 + w / 2;
  s.centre_y = y0 + Sheet_Height / 2;

  const int capacity = User_Comment_Capacity(text);
  char* work = Alloc_Text_Copy(text, capacity);
  if (work == nullptr) return text;  // no room for the editor: the remark stays as it was

  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title ? title : "", 10, 1);
  const int escape = Add_Escape_Area_to_PS(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int area = Create_Scrollable_View_Area(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 0, 0);
  Set_Windows_Break_Button(2);
  Activate_Prop_Sheet();
  int W = 0, H = 0;
  Get_View_Area_Size(area, &W, &H);

  int code = 0;
  Add_View_Bitmap(area, "UComment.bmp", 14, 5, 75, 70, s.background);
  Add_View_Text(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", Text_Style, UI_Black, 0);
  Add_View_Text(area, 85, 35, "Diese werden an geeigneter Stelle", Text_Style, UI_Black, 0);
  Add_View_Text(area, 85, 50, "in der Druckliste ausgegeben.", Text_Style, UI_Black, 0);
  Add_View_Image_Button(area, W - 120, 15, 36, 36, "Glory3.bmp", 0, s.background, 0, "abbrechen", Code_Cancel, &code,
                        nullptr);
  Add_View_Image_Button(area, W - 80, 15, 36, 36, "Glory3.bmp", 36, s.background, 0, "Hilfe", Code_Help, &code,
                        nullptr);
  Add_View_Image_Button(area, W - 40, 15, 36, 36, "Glory3.bmp", 72, s.background, 0, "bestätigen"_cp, Code_Confirm,
                        &code, nullptr);
  Add_View_Text_Editor(area, 5, 60, W - 5, H - 5, work, capacity, UI_Black, s.editor, 1, nullptr);
  Refresh_Scrollable_View_Area(area);

  char* result = text;
  for (bool done = false; !done;) {
    const int sheet = Edit_Prop_Sheet();
    if (sheet == 2 || sheet == KWQ_SESSION_ENDED) break;
    if (Edit_Scrollable_View_Area(area) == 0) continue;
    switch (code) {
      case Code_Help:
        Helpview("USER_COMMENT");
        break;
      case Code_Cancel:
        done = true;
        break;
      case Code_Confirm:
        result = strdup(work);
        std::free(text);
        done = true;
        break;
      default:
        break;
    }
    code = 0;
  }
  std::free(work);
  Delete_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  return result;
}

#include "sheetkit/view_events.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "environment/text_width.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "platform/window_screen.h"
#include "sheetkit/choice_lists.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/text_editor.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

int Hover_Label_Shown = 0;

namespace {

int hover_x0 = 0, hover_y0 = 0, hover_x1 = 0, hover_y1 = 0;

struct Screen_Rect {
  int x0, y0, x1, y1;
};

Screen_Rect Screen_Of(const Scrollable_View_Area_Rec* a) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  return {dx + a->x0, dy + a->y0, dx + a->x1, dy + a->y1};
}

void Offsets(const Scrollable_View_Area_Rec* a, int& sx, int& sy) {
  sx = a->scroll_x;
  sy = a->scroll_y;
  Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
}

bool Inside(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

bool Short_Key_Pending() {
  const int k = hitkey();
  return (k == KEY_ESC && Sheet_Short_Keys.brk) || (k == KEY_ENTER && Sheet_Short_Keys.ok) ||
         (k == KEY_F1 && Sheet_Short_Keys.help);
}

bool Any_Short_Key() { return Sheet_Short_Keys.brk || Sheet_Short_Keys.ok || Sheet_Short_Keys.help || Sheet_Short_Keys.jump; }

bool Page_Key(int k) { return k == KEY_PGUP || k == KEY_PGDN || k == KEY_CTRL_HOME || k == KEY_CTRL_END; }

// The ending conditions of the wait loop (besides the pointer leaving).
bool Wait_Ends(const Scrollable_View_Area_Rec* a) {
  if (a->stop_flag != nullptr && *a->stop_flag != 0) return true;
  if (M_LEFT || M_SCROLL != 0 || getkeymask() == 1) return true;
  if (a->wants_keys && hitkey() != 0) return true;
  // The keys that page through the sheet's area are the sheet editor's: the wait leaves them
  // to it, also while the pointer rests on the page.
  if (!a->wants_keys && a->vertical_slider != 0 && Page_Key(hitkey())) {
    KWQ_Put_Back_Key();
    return true;
  }
  if (a->wants_right_click && M_RIGHT) return true;
  return Short_Key_Pending();
}

void Redraw(Scrollable_View_Area_Rec* a) {
  if (a->activity != 1) return;
  int sx, sy;
  Offsets(a, sx, sy);
  const Screen_Rect r = Screen_Of(a);
  Draw_View_Area_Items(sx, sy, r.x0, r.y0, r.x1, r.y1, a);
}

// The wheel scrolls an area with a vertical slider by 20 px a step, as the sheet editor does,
// and draws it with its sliders at once: content, sketch and items move together.
void Scroll_By_Wheel(int area, Scrollable_View_Area_Rec* a) {
  if (a->vertical_slider == 0 || M_SCROLL == 0) return;
  const long long step = -20LL * M_SCROLL;
  int dx = 0, dy = static_cast<int>(std::clamp<long long>(step, -(1LL << 30), 1LL << 30));
  Scroll_View_Area_By(area, &dx, &dy);
  M_SCROLL = 0;
  if (dy == 0) return;
  Set_Scrollable_Area_PS(a->handle, a->scroll_x, a->scroll_y);
  if (a->activity == 1) Redraw_Scrollable_Area_PS(a->handle);
}

void Item_Screen(const Scrollable_View_Area_Rec* a, const View_Item_Rec* it, int& x, int& y) {
  int sx, sy;
  Offsets(a, sx, sy);
  const Screen_Rect r = Screen_Of(a);
  x = r.x0 + it->x0 - sx;
  y = r.y0 + it->y0 - sy;
}

void Image_Button_Sprite(Scrollable_View_Area_Rec* a, const View_Item_Rec* it, int sprite) {
  int x, y;
  Item_Screen(a, it, x, y);
  const Screen_Rect r = Screen_Of(a);
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(r.x0, r.y0, r.x1, r.y1);
  Draw_View_Image_Button_Sprite(it, sprite, x, y);
  pxView(vx0, vy0, vx1, vy1);
}

bool Is_Field(const View_Item_Rec* it) {
  return it->type == VIEW_FLOAT_FIELD || it->type == VIEW_TEXT_FIELD || it->type == VIEW_CHOICE_LIST ||
         it->type == VIEW_PICTURE_CHOICE;
}

int Field_Width(const View_Item_Rec* it, bool chain) {
  switch (it->type) {
    case VIEW_FLOAT_FIELD: {
      char shown[520];
      View_Float_Field_Text(it, shown, sizeof shown);
      const int w = View_Item_Text_Width(it, shown);
      return chain ? w + (w & 1) + 2 : w;
    }
    case VIEW_TEXT_FIELD:
      return it->y1 * (View_Item_Text_Width(it, "X") + 1);
    case VIEW_CHOICE_LIST:
      return it->small_value + 18;
    default:
      return it->x1 + 20;
  }
}

void Call_Check(View_Item_Rec* it) {
  const bool number = it->type == VIEW_FLOAT_FIELD && it->number != nullptr;
  const double typed = number ? *it->number : 0.0;
  if (it->check != nullptr) {
    if (it->type == VIEW_FLOAT_FIELD) it->check(it->number);
    else if (it->value != nullptr) it->check(reinterpret_cast<void*>(static_cast<std::intptr_t>(*it->value)));
  }
  if (number) Say_Number_Field_Edit(it, typed);
}

// Opens the in-place editor of a field; its result is non-zero when the user went on.
int Open_Field_Editor(Scrollable_View_Area_Rec* a, View_Item_Rec* it) {
  int x, y;
  Item_Screen(a, it, x, y);
  const Screen_Rect r = Screen_Of(a);
  int m = 0;
  switch (it->type) {
    case VIEW_PICTURE_CHOICE:
      m = Pick_From_Picture_Choice_List(r.y0, r.y1, x, y, it);
      break;
    case VIEW_CHOICE_LIST:
      m = Pick_From_Text_Choice_List(x, y, it);
      break;
    case VIEW_FLOAT_FIELD:
      m = Short_Edit_Float(x - 8, y - 14, it->text, it->number);
      break;
    case VIEW_TEXT_FIELD: {
      char work[512];
      char* buffer = static_cast<char*>(it->data);
      if (buffer == nullptr) break;
      const int capacity = std::min(it->small_value, 511);
      std::snprintf(work, sizeof work, "%.*s", capacity, buffer);
      if (it->y1 < it->small_value) Set_Short_Edit_Text_Scrollmode(capacity);
      m = Short_Edit_Text(x - 8, y - 14, work, it->y1, 0);
      // The buffer holds its capacity; the edited text is cut to it.
      const std::size_t n = std::min(std::strlen(work), static_cast<std::size_t>(capacity));
      std::memcpy(buffer, work, n);
      buffer[n] = '\0';
      break;
    }
    default:
      break;
  }
  Call_Check(it);
  M_XPOS = x;
  M_YPOS = y - 8;
  return m;
}

void Scroll_Field_Into_View(Scrollable_View_Area_Rec* a, const View_Item_Rec* it, int w) {
  int sx, sy;
  Offsets(a, sx, sy);
  const Screen_Rect r = Screen_Of(a);
  int nsx = it->x0 - sx < 9 ? it->x0 - 9 : sx;
  if (r.x0 + it->x0 - nsx + w + 5 >= r.x1) nsx = r.x0 + it->x0 + w + 6 - r.x1;
  nsx = std::max(nsx, 0);
  int nsy = it->y0 - sy < 13 ? it->y0 - 13 : sy;
  if (r.y0 + it->y0 - nsy + 4 >= r.y1) nsy = r.y0 + it->y0 + 5 - r.y1;
  nsy = std::max(nsy, 0);
  if (nsx == sx && nsy == sy) return;
  a->scroll_x = nsx;
  a->scroll_y = nsy;
  Set_Scrollable_Area_PS(a->handle, nsx, nsy);
  Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
  if (a->vertical_slider) Change_Activity_PS(a->vertical_slider, a->y1 - a->y0 < a->content_height ? 1 : -1);
  if (a->horizontal_slider) Change_Activity_PS(a->horizontal_slider, a->x1 - a->x0 < a->content_width ? 1 : -1);
  Redraw(a);
}

bool Is_Choice(const View_Item_Rec* it) { return it->type == VIEW_CHOICE_LIST || it->type == VIEW_PICTURE_CHOICE; }

int In_Place_Edit(Scrollable_View_Area_Rec* a, View_Item_Rec* it) {
  while (M_LEFT) Get_Mouse_Event();
  while (hitkey() != 0) getkey();
  int m = Open_Field_Editor(a, it);
  // A choice ends the editing: a list opens only when its own field is clicked, never because
  // the one before it was chosen from (the next press would choose or be lost there).
  if (m == 0 || Is_Choice(it)) {
    Redraw(a);
    return 1;
  }
  Redraw(a);
  for (View_Item_Rec* next = it->next; next != nullptr && m != 0; next = next->next) {
    if (!Is_Field(next) || !View_Item_Active(next)) continue;
    // Going on with Tab stops before a list, for the same reason.
    if (Is_Choice(next)) break;
    Scroll_Field_Into_View(a, next, Field_Width(next, true));
    m = Open_Field_Editor(a, next);
  }
  Redraw(a);
  return 1;
}

}  // namespace

void Show_Hover_Label(const char* text, int show) {
  if (show && text != nullptr) {
    if (Hover_Label_Shown) Show_Hover_Label(nullptr, 0);
    Pop_RFont(4096);
    std::vector<std::string> lines;
    std::string t = text;
    for (std::size_t p = 0;;) {
      const std::size_t e = t.find('\n', p);
      lines.push_back(t.substr(p, e == std::string::npos ? std::string::npos : e - p));
      if (e == std::string::npos) break;
      p = e + 1;
    }
    int widest = 0;
    for (const auto& l : lines) {
      int left = 0, right = 0;
      pxQTxX(l.c_str(), static_cast<int>(l.size()), &left, &right);
      widest = std::max(widest, right - left);
    }
    const int w = widest + 10, h = static_cast<int>(lines.size()) * RFONT_HEIGHT + 5;
    int x0 = M_XPOS, y0 = M_YPOS + 20;
    if (x0 + w >= NPIXEL_X - 8) x0 = NPIXEL_X - 9 - w;
    if (y0 + h >= NPIXEL_Y - 8) y0 = NPIXEL_Y - 9 - h;
    hover_x0 = x0;
    hover_y0 = y0;
    hover_x1 = x0 + w;
    hover_y1 = y0 + h;
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Save_Screen_Rectangle(hover_x0, hover_y0, hover_x1, hover_y1);
    pxFgc(WHITE_CI);
    pxRect(hover_x0, hover_y0, hover_x1, hover_y1);
    pxFgc(BLACK_CI);
    pxLine(hover_x0, hover_y0, hover_x1, hover_y0);
    pxLine(hover_x1, hover_y0, hover_x1, hover_y1);
    pxLine(hover_x1, hover_y1, hover_x0, hover_y1);
    pxLine(hover_x0, hover_y1, hover_x0, hover_y0);
    for (std::size_t k = 0; k < lines.size(); ++k)
      pxText(hover_x0 + 5, hover_y0 + static_cast<int>(k + 1) * RFONT_HEIGHT, lines[k].c_str(),
             static_cast<int>(lines[k].size()));
    pxView(vx0, vy0, vx1, vy1);
    Push_RFont();
    Hover_Label_Shown = 1;
    return;
  }
  if (Hover_Label_Shown) {
    Restore_Screen_Rectangle(hover_x0, hover_y0, hover_x1, hover_y1);
    Hover_Label_Shown = 0;
  }
}

void Wait_View_Area_Event(int area) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  KWQ_Message_Rec msg;
  InitKWQMessage(&msg);
  if (a->stop_flag != nullptr) msg.period = 100;
  int mask = 0x84022;
  if (a->wants_right_click) mask |= 0x8;
  if (a->wants_keys || Any_Short_Key()) mask |= 0x10000;
  if (a->stop_flag != nullptr) mask |= 0x40000000;
  const auto pointer_inside = [a] {
    Screen_Rect in = Screen_Of(a);
    int sx, sy;
    Offsets(a, sx, sy);
    if (a->sensitive_on) {
      const Screen_Rect r = Screen_Of(a);
      in = {r.x0 + a->sensitive_x0 - sx, r.y0 + a->sensitive_y0 - sy, r.x0 + a->sensitive_x1 - sx,
            r.y0 + a->sensitive_y1 - sy};
    }
    return Inside(M_XPOS, M_YPOS, in.x0, in.y0, in.x1, in.y1);
  };
  // A pointer that has left the area already (an earlier wait took the move out of it) leaves
  // the next event to the sheet: a press on a register tab right after the move must reach it.
  if (!pointer_inside()) return;
  // A press that came with the pointer's leaving the area belongs to what lies under it (a tab,
  // the toolbar, another area): it is put back for the sheet editor rather than taken here.
  const auto left_with_press = [a] {
    const Screen_Rect r = Screen_Of(a);
    if (M_LEFT && !Inside(M_XPOS, M_YPOS, r.x0, r.y0, r.x1, r.y1)) KWQ_Put_Back_Press();
  };
  for (;;) {
    if (a->stop_flag != nullptr && *a->stop_flag != 0) return;
    GetKWQMessage(&msg, mask);
    if (KWQ_Session_Ended()) return;
    if (!pointer_inside()) {
      left_with_press();
      return;
    }
    if (Wait_Ends(a)) return;
    // Hovering over image buttons and click areas with a cursor or label.
    for (View_Item_Rec* it = a->first_item; it != nullptr; it = it->next) {
      const bool button = it->type == VIEW_IMAGE_BUTTON && View_Item_Active(it);
      const bool click = it->type == VIEW_CLICK_AREA && (it->small_value != 0 || it->text != nullptr);
      if (!button && !click) continue;
      int x0, y0;
      Item_Screen(a, it, x0, y0);
      const int x1 = x0 + (it->x1 - it->x0), y1 = y0 + (it->y1 - it->y0);
      if (!Inside(M_XPOS, M_YPOS, x0, y0, x1, y1)) continue;
      const int cursor = button ? it->colour : it->small_value;
      const char* label = button ? it->second_text : it->text;
      if (button) Image_Button_Sprite(a, it, 2);
      if (cursor != 0) setMouseCursor(cursor);
      if (label != nullptr) Show_Hover_Label(label, 1);
      bool ended = false;
      for (;;) {
        GetKWQMessage(&msg, mask);
        if (KWQ_Session_Ended()) return;
        if (!pointer_inside()) {
          left_with_press();
          ended = true;
          break;
        }
        // A press that moved the pointer off the item ends the wait too: it is not lost to
        // the next poll.
        if (Wait_Ends(a)) {
          ended = true;
          break;
        }
        if (!Inside(M_XPOS, M_YPOS, x0, y0, x1, y1)) break;
      }
      if (label != nullptr) Show_Hover_Label(nullptr, 0);
      if (button) Image_Button_Sprite(a, it, 1);
      if (cursor != 0) setMouseCursor(0);
      if (ended) return;
      if (M_SCROLL != 0 || getkeymask() == 1) return;
    }
  }
}

bool Key_Brought_Sheet_Here() { return !M_LEFT && Prop_Sheet_Returned_For_Key() && hitkey() != 0; }

int Edit_Scrollable_View_Area(int area) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return 0;
  // A key that brought the sheet editor here is this call's event: waiting for another one
  // would take the user's next press elsewhere for the end of the wait.
  const bool key_event = Key_Brought_Sheet_Here();
  if (!M_LEFT && !key_event) Wait_View_Area_Event(area);
  if (KWQ_Session_Ended()) return 0;
  if (!M_LEFT && M_SCROLL != 0) {
    Scroll_By_Wheel(area, a);
    return 0;
  }
  if (getkeymask() == 1) return 0;
  if (M_LEFT) {
    const Screen_Rect r = Screen_Of(a);
    int sx, sy;
    Offsets(a, sx, sy);
    bool reset = false;
    for (View_Item_Rec* it = a->first_item; it != nullptr; it = it->next)
      if (it->type == VIEW_MARKED_TEXT && it->click_target != nullptr && *static_cast<int*>(it->click_target) != 0) {
        *static_cast<int*>(it->click_target) = 0;
        reset = true;
      }
    int result = -1;
    for (View_Item_Rec* it = a->first_item; it != nullptr && result < 0; it = it->next) {
      const int x = r.x0 + it->x0 - sx, y = r.y0 + it->y0 - sy;
      const bool active = View_Item_Active(it);
      switch (it->type) {
        case VIEW_CHECK_BOX:
        case VIEW_RADIO_BUTTON: {
          if (!active) break;
          const int lw = it->text != nullptr ? View_Item_Text_Width(it, it->text) : -9;
          if (!Inside(M_XPOS, M_YPOS, x - 20, y - 10, x + lw, y + 2)) break;
          if (it->value != nullptr) {
            if (it->type == VIEW_CHECK_BOX) *it->value = *it->value != 0 ? 0 : 1;
            else *it->value = it->small_value;
          }
          Call_Check(it);
          result = 1;
          break;
        }
        case VIEW_MARKED_TEXT: {
          const int w = View_Item_Text_Width(it, it->text);
          if (!Inside(M_XPOS, M_YPOS, x - 2, y - 9, x + w + 2, y + 2)) break;
          if (it->click_target != nullptr) *static_cast<int*>(it->click_target) = it->small_value;
          result = 1;
          break;
        }
        case VIEW_FLOAT_FIELD:
        case VIEW_TEXT_FIELD:
        case VIEW_CHOICE_LIST: {
          if (!active) break;
          const int w = Field_Width(it, false);
          if (!Inside(M_XPOS, M_YPOS, x - 6, y - 13, x + w + 6, y + 5)) break;
          if (!(it->y0 - sy >= 12 && y + 2 < r.y1)) break;
          return In_Place_Edit(a, it);
        }
        case VIEW_PICTURE_CHOICE:
          if (!active) break;
          if (!Inside(M_XPOS, M_YPOS, x, y, x + it->x1 + 20, y + it->y1 + 5)) break;
          return In_Place_Edit(a, it);
        case VIEW_CLICK_AREA:
          if (!Inside(M_XPOS, M_YPOS, x, y, r.x0 + it->x1 - sx, r.y0 + it->y1 - sy)) break;
          if (it->click_target != nullptr) *static_cast<void**>(it->click_target) = it->click_value;
          result = 1;
          break;
        case VIEW_IMAGE_BUTTON:
          if (!active) break;
          if (!Inside(M_XPOS, M_YPOS, x, y, r.x0 + it->x1 - sx, r.y0 + it->y1 - sy)) break;
          Image_Button_Sprite(a, it, 3);
          while (M_LEFT) Get_Mouse_Event();
          Image_Button_Sprite(a, it, 1);
          if (it->value != nullptr) *it->value = it->font;
          result = 1;
          break;
        case VIEW_TEXT_EDITOR:
          if (!Inside(M_XPOS, M_YPOS, x, y, r.x0 + it->x1 - sx, r.y0 + it->y1 - sy)) break;
          // The press that ended the editing is the next event: it reaches what it fell on.
          Edit_Text_Editor_Item(it, r.x0, r.y0, r.x1, r.y1, sx, sy);
          KWQ_Put_Back_Press();
          return 0;
        default:
          break;
      }
    }
    if (result < 0 && reset) result = 1;
    if (result == 1) Redraw(a);
    while (M_LEFT) Get_Mouse_Event();
    return result == 1 ? 1 : 0;
  }
  // A key the area does not use goes: the sheet editor has passed it on and will not see it.
  if (!Any_Short_Key()) {
    if (key_event) getkey();
    return 0;
  }
  const int k = hitkey();
  int value = 0;
  int* target = nullptr;
  if (k == KEY_ESC && Sheet_Short_Keys.brk) {
    value = a->break_value;
    target = a->break_target;
  } else if (k == KEY_ENTER && Sheet_Short_Keys.ok) {
    value = a->ok_value;
    target = a->ok_target;
  } else if (k == KEY_F1 && Sheet_Short_Keys.help) {
    value = a->help_value;
    target = a->help_target;
  }
  if (target == nullptr) {
    if (key_event) getkey();
    return 0;
  }
  *target = value;
  getkey();
  return 1;
}

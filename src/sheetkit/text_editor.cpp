#include "sheetkit/text_editor.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/kwq_clock.h"
#include "platform/mouse_keys.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

Editor_State_Rec* Active_Text_Editor = nullptr;

namespace {

constexpr int Line_Pitch = 14;

int Visible_Lines(int y0, int y1) { return (y1 - y0 - 22) / Line_Pitch; }

int Real_Lines(const Editor_State_Rec* s) { return std::max(0, s->line_entries - 1); }

void Store_Line(Editor_State_Rec* s, int start) {
  if (s->line_entries >= s->line_capacity) {
    const int capacity = std::max(50, s->line_capacity * 4);
    int* grown = static_cast<int*>(std::realloc(s->line_table, sizeof(int) * static_cast<std::size_t>(capacity)));
    if (grown == nullptr) return;  // the layout stops growing; the text itself stays intact
    s->line_table = grown;
    s->line_capacity = capacity;
  }
  s->line_table[s->line_entries++] = start;
}

// Lays the text out into the line table for a rectangle of width w.
void Layout(Editor_State_Rec* s, int w) {
  s->line_entries = 0;
  const int n = s->length;
  const char* t = s->text;
  const int limit = w - 20;
  int pos = 0;
  while (pos < n) {
    Store_Line(s, pos);
    int end = pos;
    int count = 0;
    bool broke = false;
    while (end < n) {
      if (t[end] == '\n') {
        ++end;
        broke = true;
        break;
      }
      ++count;
      if (Editor_Text_Width(t + pos, count) > limit) {
        int m = count;
        if (pos + m < n && t[pos + m] == '\n') m = count + 1;
        int blank = -1;
        for (int k = std::min(pos + m, n - 1); k >= pos + 1; --k)
          if (t[k] == ' ') {
            blank = k;
            break;
          }
        end = blank >= 0 ? blank + 1 : pos + m;
        broke = true;
        break;
      }
      ++end;
    }
    if (!broke) end = n;
    pos = std::max(end, pos + 1);
  }
  // A text that ends with a line feed has an empty last line to write into.
  if (n > 0 && t[n - 1] == '\n') Store_Line(s, n);
  Store_Line(s, n);
}

int Line_Of(const Editor_State_Rec* s, int position) {
  int line = 0;
  for (int k = 0; k < Real_Lines(s); ++k)
    if (s->line_table[k] <= position) line = k;
  return line;
}

// End of line k (its line feed, or the next line's start).
int Line_End(const Editor_State_Rec* s, int k) {
  if (k + 1 >= s->line_entries) return s->length;
  int e = s->line_table[k + 1];
  if (e > s->line_table[k] && s->text[e - 1] == '\n') --e;
  if (k + 1 == Real_Lines(s) && s->line_table[k + 1] == s->length) {
    e = s->length;
    if (e > s->line_table[k] && s->text[e - 1] == '\n') --e;
  }
  return e;
}

// The end of the text before its closing line feed.
int Text_End(const Editor_State_Rec* s) {
  return s->length > 0 && s->text[s->length - 1] == '\n' ? s->length - 1 : s->length;
}

int Column_X(const Editor_State_Rec* s, int line, int position) {
  const int start = line < s->line_entries ? s->line_table[line] : 0;
  if (position <= start) return s->x0 + 7;
  return s->x0 + 7 + Editor_Text_Width(s->text + start, position - start) + 2;
}

void Relayout_And_Draw(Editor_State_Rec* s) {
  if (s->item != nullptr) Layout_And_Draw_Editor_Text(s->item, s->x0, s->y0, s->x1, s->y1);
}

void Insert_Char(Editor_State_Rec* s, int c) {
  if (s->length >= s->capacity) return;
  if (c == 13) c = '\n';
  std::memmove(s->text + s->caret + 1, s->text + s->caret, static_cast<std::size_t>(s->length - s->caret + 1));
  s->text[s->caret] = static_cast<char>(c);
  ++s->caret;
  ++s->length;
}

void Remove_At(Editor_State_Rec* s, int at) {
  if (at < 0 || at >= s->length) return;
  std::memmove(s->text + at, s->text + at + 1, static_cast<std::size_t>(s->length - at));
  --s->length;
  s->text[s->length] = '\0';
}

bool Has_Selection(const Editor_State_Rec* s) {
  return s->selection_start >= 0 && s->selection_end > s->selection_start;
}

void Clear_Selection(Editor_State_Rec* s) { s->selection_start = s->selection_end = -1; }

}  // namespace

void Add_View_Text_Editor(int area, int x0, int y0, int x1, int y1, char* buffer, int capacity, int text_colour,
                          int background, int frame_mode, int* active) {
  View_Item_Rec* it = New_View_Item(area, VIEW_TEXT_EDITOR);
  if (it == nullptr) return;
  auto* s = static_cast<Editor_State_Rec*>(std::calloc(1, sizeof(Editor_State_Rec)));
  if (s == nullptr) return;
  s->line_capacity = 50;
  s->line_table = static_cast<int*>(std::calloc(50, sizeof(int)));
  if (s->line_table == nullptr) s->line_capacity = 0;
  s->font = 4099;
  s->capacity = std::max(0, capacity);
  s->text = buffer;
  s->length = buffer != nullptr ? static_cast<int>(std::strlen(buffer)) : 0;
  // A buffer that already holds more than the capacity is edited as it is, never lengthened.
  if (s->length > s->capacity) s->capacity = s->length;
  s->selection_start = s->selection_end = -1;
  s->item = it;
  it->x0 = x0;
  it->y0 = y0;
  it->x1 = x1;
  it->y1 = y1;
  it->data = buffer;
  it->small_value = frame_mode;
  it->colour = text_colour;
  it->extra = background;
  it->active = active;
  it->click_value = s;
  Scrollable_View_Area_Rec* a = View_Area(area);
  a->content_width = std::max(a->content_width, x1 + 4);
  a->content_height = std::max(a->content_height, y1 + 4);
}

void Set_View_Text_Editor_Font(int area, int font) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr || a->last_item == nullptr || a->last_item->type != VIEW_TEXT_EDITOR) return;
  static_cast<Editor_State_Rec*>(a->last_item->click_value)->font = font;
}

void Free_Editor_State(Editor_State_Rec* state) {
  if (state == nullptr) return;
  if (Active_Text_Editor == state) Active_Text_Editor = nullptr;
  std::free(state->line_table);
  std::free(state);
}

int Text_Width_In_Current_Font(const char* text, int n) {
  int l = 0, r = 0;
  pxQTxX(text, n, &l, &r);
  return r - l;
}

int Editor_Text_Width(const char* text, int n) {
  if (n <= 0 || text == nullptr) return 0;
  if (Active_Text_Editor != nullptr && Active_Text_Editor->font == 0) return n * 8 - 3;
  return Text_Width_In_Current_Font(text, n);
}

void Layout_And_Draw_Editor_Text(View_Item_Rec* item, int X0, int Y0, int X1, int Y1) {
  if (item == nullptr || item->click_value == nullptr) return;
  auto* s = static_cast<Editor_State_Rec*>(item->click_value);
  if (s->text == nullptr) return;
  s->length = static_cast<int>(std::strlen(s->text));
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(std::max(vx0, X0 + 1), std::max(vy0, Y0 + 1), std::min(vx1, X1 - 1), std::min(vy1, Y1 - 1));
  const int background = Active_Text_Editor == s ? s->background : item->extra;
  const int colour = Active_Text_Editor == s ? s->text_colour : item->colour;
  pxFgc(background);
  pxRect(X0 + 1, Y0 + 1, X1 - 1, Y1 - 1);
  s->visible_lines = Visible_Lines(Y0, Y1);
  Pop_RFont(s->font);
  Layout(s, X1 - X0);
  for (int k = s->first_line; k < Real_Lines(s) && k <= s->first_line + s->visible_lines; ++k) {
    const int start = s->line_table[k];
    const int end = Line_End(s, k);
    const int base = Y0 + 16 + Line_Pitch * (k - s->first_line);
    if (Has_Selection(s) && s->selection_start < std::max(end, start + 1) && s->selection_end > start) {
      const int a = std::max(s->selection_start, start), b = std::min(s->selection_end, end);
      const int xa = X0 + 7 + Editor_Text_Width(s->text + start, a - start);
      const int xb = X0 + 7 + Editor_Text_Width(s->text + start, b - start);
      pxFgc(Nearest_Color_Index(153, 180, 209));
      pxRect(xa, base - 10, std::max(xa + 2, xb), base + 2);
    }
    pxFgc(colour);
    pxText(X0 + 7, base, s->text + start, end - start);
  }
  s->caret_x = 0;
  Push_RFont();
  pxView(vx0, vy0, vx1, vy1);
}

void Draw_Editor_Caret(Editor_State_Rec* s) {
  if (s == nullptr) return;
  if (s->caret_x != 0) {
    pxFgc(s->background);
    pxLine(s->caret_x, s->caret_y - 10, s->caret_x, s->caret_y + 4);
  }
  const int line = Line_Of(s, s->caret);
  if (line < s->first_line || line > s->first_line + s->visible_lines) return;
  const int base = s->y0 + 16 + Line_Pitch * (line - s->first_line);
  Pop_RFont(s->font);
  const int x = Column_X(s, line, s->caret);
  Push_RFont();
  pxFgc(Nearest_Color_Index(0, 0, 255));
  pxLine(x, base - 10, x, base + 4);
  s->caret_x = x;
  s->caret_y = base;
}

void Editor_Position_From_Mouse(Editor_State_Rec* s) {
  if (s == nullptr) return;
  const int line = s->first_line + std::max(0, (M_YPOS - s->y0 - 7) / Line_Pitch);
  if (line >= Real_Lines(s)) {
    s->caret = s->length;
    return;
  }
  const int start = s->line_table[line];
  const int end = Line_End(s, line);
  Pop_RFont(s->font);
  int best = start, best_d = 1 << 30;
  for (int p = start; p <= end; ++p) {
    const int d = std::abs(Column_X(s, line, p) - M_XPOS);
    if (d < best_d) {
      best_d = d;
      best = p;
    }
  }
  Push_RFont();
  s->caret = best;
}

void Scroll_Editor_To_Caret(Editor_State_Rec* s) {
  if (s == nullptr) return;
  const int line = Line_Of(s, s->caret);
  if (line < s->first_line) {
    s->first_line = line;
    Relayout_And_Draw(s);
  } else if (line > s->first_line + s->visible_lines) {
    s->first_line = line - s->visible_lines;
    Relayout_And_Draw(s);
  }
}

void Delete_Editor_Selection(Editor_State_Rec* s) {
  if (s == nullptr || !Has_Selection(s)) {
    if (s != nullptr) Clear_Selection(s);
    return;
  }
  const int a = s->selection_start, b = std::min(s->selection_end, s->length);
  std::memmove(s->text + a, s->text + b, static_cast<std::size_t>(s->length - b + 1));
  std::memset(s->text + s->length - (b - a), 0, static_cast<std::size_t>(b - a));
  Clear_Selection(s);
  s->caret = a;
  s->length = static_cast<int>(std::strlen(s->text));
  Relayout_And_Draw(s);
  Scroll_Editor_To_Caret(s);
}

void Move_Editor_Caret(int dx, int dlines, Editor_State_Rec* s) {
  if (s == nullptr) return;
  Clear_Selection(s);
  Relayout_And_Draw(s);
  s->caret += dx;
  if (dlines != 0) {
    const int line = Line_Of(s, std::clamp(s->caret, 0, s->length));
    const int target = line + dlines;
    const int last = std::max(0, Real_Lines(s) - 1);
    if (target >= 0 && target <= last && Real_Lines(s) > 0) {
      Pop_RFont(s->font);
      const int column = Column_X(s, line, s->caret);
      const int start = s->line_table[target];
      const int end = Line_End(s, target);
      int p = start;
      while (p < end && Column_X(s, target, p) < column) ++p;
      Push_RFont();
      s->caret = p;
    }
  }
  s->caret = std::clamp(s->caret, 0, s->length);
  Scroll_Editor_To_Caret(s);
  Draw_Editor_Caret(s);
}

void Draw_Text_Editor_Gauges(Editor_State_Rec* s) {
  if (s == nullptr || s->capacity <= 0) return;
  pxFgc(Nearest_Color_Index(255, 140, 140));
  const int fill = static_cast<int>(static_cast<double>(s->length) / s->capacity * (s->x1 - s->x0 - 7));
  pxRect(s->x0 + 2, s->y1 - 3, s->x0 + 2 + fill, s->y1 - 2);
  if (s->line_entries > s->visible_lines && s->line_entries > 1) {
    const double h = s->y1 - s->y0 - 4;
    const int top = s->y0 + 2 + static_cast<int>(static_cast<double>(s->first_line) / (s->line_entries - 1) * h);
    const int bottom = s->y0 + 2 +
                       static_cast<int>(static_cast<double>(s->first_line + s->visible_lines + 1) /
                                        (s->line_entries - 1) * h);
    pxFgc(Nearest_Color_Index(88, 199, 143));
    pxRect(s->x1 - 3, top, s->x1 - 2, std::min(bottom, s->y1 - 2));
  }
}

void Insert_Special_Character() {
  const int c = Get_UserSelected_SpecialCharacter();
  Editor_State_Rec* s = Active_Text_Editor;
  if (c < 0 || s == nullptr) return;
  Delete_Editor_Selection(s);
  Insert_Char(s, c);
}

namespace {

KWQ_Menu_Entry_Rec context_entries[] = {{"Sonderzeichen", 1, nullptr, "_SPEC", 0, Insert_Special_Character}};
KWQ_Menu_Rec Editor_Context_Menu = {1, 13, 1, 0, 1, context_entries};

// A press inside the editor: the caret goes to the pointer, which is the anchor; while the
// button is held and the pointer has moved more than 5 px, the selection runs from the anchor
// to the caret, and the text scrolls at the top and bottom edges.
void Press_Inside(Editor_State_Rec* s) {
  Clear_Selection(s);
  Relayout_And_Draw(s);
  Editor_Position_From_Mouse(s);
  Draw_Editor_Caret(s);
  const int anchor = s->caret;
  const int px = M_XPOS, py = M_YPOS;
  bool dragging = false;
  KWQ_Message_Rec msg;
  InitKWQMessage(&msg);
  msg.period = 50;
  while (M_LEFT) {
    GetKWQMessage(&msg, 0x40000021);
    if (!M_LEFT) break;
    if (std::abs(M_XPOS - px) > 5 || std::abs(M_YPOS - py) > 5) dragging = true;
    if (!dragging) continue;
    if (M_YPOS >= s->y1 && s->first_line + s->visible_lines < s->line_entries - 2) {
      ++s->first_line;
      KWQSleep(50);
    } else if (M_YPOS <= s->y0 && s->first_line > 0) {
      --s->first_line;
      KWQSleep(50);
    }
    Editor_Position_From_Mouse(s);
    s->selection_start = std::min(anchor, s->caret);
    s->selection_end = std::max(anchor, s->caret);
    Relayout_And_Draw(s);
    Draw_Editor_Caret(s);
  }
  if (!dragging || !Has_Selection(s)) {
    Clear_Selection(s);
    Relayout_And_Draw(s);
    Draw_Editor_Caret(s);
  }
}

void After_Change(Editor_State_Rec* s) {
  Relayout_And_Draw(s);
  Scroll_Editor_To_Caret(s);
  Draw_Editor_Caret(s);
}

}  // namespace

void Edit_Text_Editor_Item(View_Item_Rec* item, int X0, int Y0, int X1, int Y1, int sx, int sy) {
  if (item == nullptr || item->click_value == nullptr) return;
  auto* s = static_cast<Editor_State_Rec*>(item->click_value);
  if (s->text == nullptr) return;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(X0, Y0, X1, Y1);
  s->x0 = X0 + item->x0 - sx;
  s->y0 = Y0 + item->y0 - sy;
  s->x1 = X0 + item->x1 - sx;
  s->y1 = Y0 + item->y1 - sy;
  s->text_colour = item->colour;
  s->background = item->extra;
  s->length = static_cast<int>(std::strlen(s->text));
  Active_Text_Editor = s;
  Pop_RFont(s->font);
  Relayout_And_Draw(s);
  // The press that opened the editor places the caret (and may drag a selection).
  Press_Inside(s);
  Draw_Text_Editor_Gauges(s);
  KWQ_Message_Rec msg;
  InitKWQMessage(&msg);
  for (bool editing = true; editing;) {
    const int kind = GetKWQMessage(&msg, 0x1400A);
    switch (kind) {
      case KWQ_MSG_WHEEL:
        if (M_SCROLL < 0 && s->first_line + s->visible_lines < s->line_entries - 2) {
          ++s->first_line;
          Move_Editor_Caret(0, 1, s);
        } else if (M_SCROLL > 0 && s->first_line > 0) {
          --s->first_line;
          Move_Editor_Caret(0, -1, s);
        }
        M_SCROLL = 0;
        break;
      case KWQ_MSG_BUTTON_DOWN:
        if (M_XPOS < s->x0 || M_XPOS > s->x1 || M_YPOS < s->y0 || M_YPOS > s->y1) {
          editing = false;
          break;
        }
        Press_Inside(s);
        break;
      case KWQ_MSG_RIGHT_DOWN:
        while (M_RIGHT) Get_Mouse_Event();
        Menue_Manager(&Editor_Context_Menu);
        After_Change(s);
        break;
      case KWQ_MSG_KEY:
        while (hitkey() != 0) {
          // Esc is the sheet's break: it ends the editing and is left for the sheet.
          if (hitkey() == KEY_ESC) {
            KWQ_Put_Back_Key();
            editing = false;
            break;
          }
          const int key = getkey();
          if ((key >= 32 && key <= 255) || key == KEY_ENTER) {
            Delete_Editor_Selection(s);
            Insert_Char(s, key);
          } else if (key == KEY_BACK) {
            if (Has_Selection(s)) Delete_Editor_Selection(s);
            else if (s->caret > 0) Remove_At(s, --s->caret);
          } else if (key == KEY_DEL) {
            if (Has_Selection(s)) Delete_Editor_Selection(s);
            else Remove_At(s, s->caret);
          } else if (key == KEY_CTRL_A) {
            // Everything but the closing line feed, which keeps the last line to write into:
            // what is typed over the selection or pasted from it brings no line break with it.
            const int end = Text_End(s);
            s->selection_start = 0;
            s->selection_end = end;
            s->caret = end;
          } else if (key == KEY_CTRL_C || key == KEY_CTRL_X) {
            if (Has_Selection(s)) {
              const std::string part(s->text + s->selection_start, static_cast<std::size_t>(s->selection_end - s->selection_start));
              KWQSetClipboardText(part.c_str());
              if (key == KEY_CTRL_X) Delete_Editor_Selection(s);
            }
          } else if (key == KEY_CTRL_V) {
            Delete_Editor_Selection(s);
            char clip[5001];
            const int n = KWQGetClipboardText(clip, sizeof clip);
            for (int i = 0; i < n && s->length < s->capacity; ++i) {
              char c = clip[i];
              // A Windows line end is one line break.
              if (c == '\r') {
                if (i + 1 < n && clip[i + 1] == '\n') continue;
                c = '\n';
              }
              Insert_Char(s, static_cast<unsigned char>(c));
            }
          } else if (key == KEY_LEFT || key == KEY_RIGHT) {
            Move_Editor_Caret(key == KEY_LEFT ? -1 : 1, 0, s);
          } else if (key == KEY_UP || key == KEY_DOWN) {
            Move_Editor_Caret(0, key == KEY_UP ? -1 : 1, s);
          } else if (key == KEY_PGUP || key == KEY_PGDN) {
            Move_Editor_Caret(0, (key == KEY_PGUP ? -1 : 1) * std::max(1, s->visible_lines), s);
          } else if (key == KEY_HOME || key == KEY_END) {
            Clear_Selection(s);
            const int line = Line_Of(s, s->caret);
            if (Real_Lines(s) > 0) s->caret = key == KEY_HOME ? s->line_table[line] : Line_End(s, line);
          } else if (key == KEY_CTRL_HOME || key == KEY_CTRL_END) {
            Clear_Selection(s);
            // Also with Ctrl still held from a copy, the end is the last line's end, before
            // the closing line feed: what is typed there goes on that line.
            s->caret = key == KEY_CTRL_HOME ? 0 : Text_End(s);
          }
          After_Change(s);
        }
        break;
      default:
        break;
    }
    Draw_Text_Editor_Gauges(s);
  }
  if (s->caret_x != 0) {
    pxFgc(s->background);
    pxLine(s->caret_x, s->caret_y - 10, s->caret_x, s->caret_y + 4);
  }
  s->first_line = 0;
  Clear_Selection(s);
  Push_RFont();
  Active_Text_Editor = nullptr;
  Layout_And_Draw_Editor_Text(item, s->x0, s->y0, s->x1, s->y1);
  pxView(vx0, vy0, vx1, vy1);
}

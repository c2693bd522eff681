#include "sheetkit/modal_sheets.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

#include "foundation/code_page.h"
#include "foundation/field_screen.h"
#include "foundation/framed_text_box.h"
#include "foundation/tools_allocation.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/transcript.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "platform/window_screen.h"
#include "sheetkit/input_tables.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/sheet_frames.h"
#include "sheetkit/sheet_hover.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_events.h"

int Sheet_Position[2] = {0, 0};
int Sheet_Centre[2] = {-1, -1};
int Register_Sheet_Centre[2] = {-1, -1};
int Sheet_Redraw_Request = 0;
int Sheet_Confirm_Request = 0;
int Sheet_Cancel_Request = 0;
int Sheet_Focus_Default_Button = 1;
int Sheet_Drop_Int_Shadows = 1;

namespace {

struct Sheet_Level_Rec {
  Input_Sheet_Layout_Rec* layout = nullptr;
  Input_Field_Slot_Rec* pages = nullptr;
  int count = 0;
  int selected = 0;
  bool register_sheet = false;
  bool has_register = false;
  std::vector<int> tables, shown_flags, members, codes, escapes, areas;
};

// A deque: a nested sheet pushes its level without moving the outer ones.
std::deque<Sheet_Level_Rec> Levels;

Sheet_Level_Rec* Innermost() { return Levels.empty() ? nullptr : &Levels.back(); }

void Init_Centres() {
  if (Sheet_Centre[0] < 0) {
    Sheet_Centre[0] = NPIXEL_X / 2;
    Sheet_Centre[1] = NPIXEL_Y / 2;
  }
  if (Register_Sheet_Centre[0] < 0) {
    Register_Sheet_Centre[0] = NPIXEL_X / 2;
    Register_Sheet_Centre[1] = NPIXEL_Y / 2;
  }
}

bool Page_Has_Area(const Sheet_Level_Rec& L, int i) {
  return L.areas[static_cast<std::size_t>(i)] >= 0 && L.escapes[static_cast<std::size_t>(i)] >= 0 &&
         L.tables[static_cast<std::size_t>(i)] >= 0;
}

using modal_sheet_internal::Frame_Layout_Sheet;
using modal_sheet_internal::Frame_Register_Sheet;
using modal_sheet_internal::Sheet_Run;

int Present_Count(const Sheet_Run& r) {
  int n = 0;
  for (int i = 0; i < r.count; ++i)
    if (r.pages[i].state != -2) ++n;
  return n;
}

void Page_Area(Sheet_Run& r, Sheet_Level_Rec& L, int i, int rx0, int ry0, int rx1, int ry1) {
  Input_Field_Slot_Rec& p = r.pages[i];
  int ax0 = rx0, ay0 = ry0, ax1 = rx1, ay1 = ry1;
  if (!r.register_sheet) {
    if (p.area_x >= 0 && p.area_width > 0) {
      ax0 = rx0 + p.area_x;
      ax1 = std::min(rx1, ax0 + p.area_width);
    }
    if (p.area_y >= 0 && p.area_height > 0) {
      ay0 = ry0 + p.area_y;
      ay1 = std::min(ry1, ay0 + p.area_height);
    }
  }
  const int vs = p.vertical_slider ? 17 : 0, hs = p.horizontal_slider ? 17 : 0;
  const std::size_t k = static_cast<std::size_t>(i);
  L.codes[k] = 2000 + i;
  L.escapes[k] = Add_Escape_Area_to_PS(ax0, ay0, ax1 - vs, ay1 - hs, 0, 2000 + i);
  if (L.escapes[k] >= 0) Set_Escape_Area_to_MouseMoveEvent(L.escapes[k], 1);
  L.areas[k] = Create_Scrollable_View_Area(ax0, ay0, ax1, ay1, p.horizontal_slider, p.vertical_slider);
  if (r.register_sheet || (r.type != 1 && r.type != 3))
    Register_Hover_Area(L.escapes[k], L.areas[k], ax0, ay0, ax1, ay1, &r.dx, &r.dy);
  L.shown_flags[k] = 1;
  const int width = ax1 - ax0;
  const int x_end = p.table_width > 0 ? p.table_x + p.table_width : width - 10 - vs;
  L.tables[k] = L.areas[k] >= 0 ? Create_Input_Table(L.areas[k], p.table_y, p.table_x, x_end, 20, p.table_row_size,
                                                     p.table_row)
                                : -1;
}

void Draw_Tab_Labels(const Sheet_Run& r, const Sheet_Level_Rec& L, bool only_disabled, bool funny) {
  int k = 0;
  for (int i = 0; i < r.count; ++i) {
    const Input_Field_Slot_Rec& p = r.pages[i];
    if (p.state == -2) continue;
    const int x = r.x0 + (r.register_sheet ? r.m : r.left) + k * (r.tab_width + 1) + 8;
    ++k;
    if (only_disabled && (p.state != 0 || i == L.selected)) continue;
    const int colour = only_disabled ? p.disabled_tab_label_colour : p.tab_label_colour;
    if (p.upper_tab_line[0]) {
      if (funny) Draw_Funny_Text_to_PS(x, r.band_bottom - 18, p.upper_tab_line, 4098, 2);
      else Draw_Field_Text(x, r.band_bottom - 18, p.upper_tab_line, 4098, colour);
      if (funny) Draw_Funny_Text_to_PS(x, r.band_bottom - 6, p.tab_label, 4096, 2);
      else Draw_Field_Text(x, r.band_bottom - 6, p.tab_label, 4096, colour);
    } else if (funny) {
      Draw_Funny_Text_to_PS(x, r.band_bottom - 10, p.tab_label, 4096, 2);
    } else {
      Draw_Field_Text(x, r.band_bottom - 10, p.tab_label, 4096, colour);
    }
  }
}

// The labels over the tabs the window library has drawn (the register picture holds its own).
void Tab_Labels_Over_Tabs(const Sheet_Run& r, const Sheet_Level_Rec& L) {
  if (r.count <= 1) return;
  if (r.register_sheet) Draw_Tab_Labels(r, L, false, false);
  else if (L.has_register && !r.layout->register_picture[0]) Draw_Tab_Labels(r, L, false, true);
}

void Tab_Band(Sheet_Run& r, Sheet_Level_Rec& L) {
  const int n = Present_Count(r);
  const int bx0 = r.x0 + r.left, by0 = r.y0 + r.top_margin + r.top;
  const int bx1 = r.x1 - r.right;
  r.band_bottom = by0 + r.h;
  r.tab_width = r.layout->tab_width > 0 ? r.layout->tab_width : (r.content_width + 2 * r.m - (n - 1)) / std::max(n, 1);
  pxFgc(GetKWQColor(-1));
  pxRect(bx0, by0, bx1, r.band_bottom);
  if (r.layout->register_picture[0])
    pxDrawTransparentDIB(r.layout->register_picture, bx0, by0, bx1, r.band_bottom, 201, -1, 192, 192, 192);
  else
    Draw_Tab_Labels(r, L, false, true);
  const int reg = Add_Register_to_PS(bx0, by0, r.x1 - r.right, r.y1 - r.bottom - r.bottom_margin, r.band_bottom);
  int k = 0, last_present = -1;
  for (int i = 0; i < r.count; ++i)
    if (r.pages[i].state != -2) last_present = i;
  for (int i = 0; i < r.count; ++i) {
    if (r.pages[i].state == -2) {
      L.members[static_cast<std::size_t>(i)] = Add_Member_to_Register(reg, r.x1 - r.right, r.x1 - r.right, 0, 1000 + i);
      continue;
    }
    const int start = bx0 + k * (r.tab_width + 1);
    int end = start + r.tab_width;
    if (r.layout->tab_width <= 0 && i == last_present) end = r.x1 - r.right;
    L.members[static_cast<std::size_t>(i)] = Add_Member_to_Register(reg, start, end, r.pages[i].state != 0 ? 1 : -1,
                                                                    1000 + i);
    ++k;
  }
  L.has_register = true;
}

void Add_Button(Sheet_Run& r, int x, int y, int code, const char* text, const void* picture, const char* comment,
                bool is_default) {
  const int b = Add_Single_Button_to_PS(x, y, 1, code, text, picture, 0);
  if (comment != nullptr) Set_Comment_to_Button_PS(b, comment);
  if (is_default) r.default_button = b;
}

void Button_Row(Sheet_Run& r) {
  const int y = r.y1 - 29;
  const int cx = (r.x0 + r.x1) / 2;
  const Input_Sheet_Layout_Rec& l = *r.layout;
  r.help_x = l.info_line != nullptr ? r.x0 + l.left + 32 : cx - 23;
  const bool help = l.help_topic[0] != '\0';
  const char* weiter = "Weiter      ";
  switch (r.type) {
    case 1: Add_Button(r, cx - 50, y, 100, weiter, nullptr, nullptr, true); break;
    case 3: Add_Button(r, cx - 50, y, 200, weiter, nullptr, nullptr, true); break;
    case 8: Add_Button(r, cx - 50, r.y1 - 37, 200, weiter, nullptr, nullptr, true); break;
    case 6: Add_Button(r, r.x1 - l.right - 23, y, 200, nullptr, &SYMBOLIC_OK_RASTER, nullptr, true); break;
    case 2:
    case 4: break;
    case 9:
      if (help) Set_Comment_to_Button_PS(Add_Help_to_PS(r.help_x, y, 1, 0, 0, l.help_topic), "Hilfe");
      Add_Button(r, r.x1 - l.right - 23, y, 200, nullptr, &SYMBOLIC_OK_RASTER, "bestätigen"_cp, true);
      break;
    default:
      Add_Button(r, r.x0 + l.left - 3, y, 100, nullptr, &SYMBOLIC_BREAK_RASTER, "abbrechen", r.type != 5);
      if (help) Set_Comment_to_Button_PS(Add_Help_to_PS(r.help_x, y, 1, 0, 0, l.help_topic), "Hilfe");
      if (r.type != 7)
        Add_Button(r, r.x1 - l.right - 23, y, 200, nullptr, &SYMBOLIC_OK_RASTER, "bestätigen"_cp, r.type == 5);
      break;
  }
}

// The first present page from p on (p itself when it is present).
int First_Present_From(const Input_Field_Slot_Rec* pages, int count, int p) {
  for (int k = 0; k < count; ++k) {
    const int i = (p + k) % count;
    if (pages[i].state != -2) return i;
  }
  return p;
}

void Draw_Page(Sheet_Run& r, Sheet_Level_Rec& L, int i) {
  const std::size_t k = static_cast<std::size_t>(i);
  Input_Field_Slot_Rec& p = r.pages[i];
  const int area = L.areas[k];
  Clear_Scrollable_View_Area(area);
  Begin_Field_Layout(area);
  if (p.draw != nullptr) p.draw(area, L.tables[k]);
  if (L.shown_flags[k]) Draw_Input_Table(L.tables[k]);
  if (p.scroll_x > 0 || p.scroll_y > 0) {
    int w = 0, h = 0, cw = 0, ch = 0;
    Get_View_Area_Size(area, &w, &h);
    Get_View_Area_Content_Size(area, &cw, &ch);
    const double fx = cw > w ? std::max(p.scroll_x, 0) / static_cast<double>(cw - w) : 0.0;
    const double fy = ch > h ? std::max(p.scroll_y, 0) / static_cast<double>(ch - h) : 0.0;
    Set_View_Area_Scroll_Fraction(area, fx, fy);
    p.scroll_x = p.scroll_y = -1;
  }
  if (!r.register_sheet) Set_View_Area_Activity(area, 1);
  Refresh_Scrollable_View_Area(area);
  Change_Activity_PS(L.escapes[k], 1);
  // A hint under the mouse comes back at once over the page drawn anew.
  Draw_Sheet_Hover_Items();
}

void Commit_Level_Shadows(int shadow_level) {
  Commit_Unit_Factors_Of_Level(shadow_level);
  Commit_Int_Shadows_Of_Level(shadow_level, Sheet_Drop_Int_Shadows);
}

// The sheet's level on the stack, every page without its area yet; the tab band for several pages.
Sheet_Level_Rec& Push_Sheet_Level(Sheet_Run& r) {
  Levels.emplace_back();
  Sheet_Level_Rec& L = Levels.back();
  ++Sheet_Depth;
  L.layout = r.register_sheet ? nullptr : r.layout;
  L.pages = r.pages;
  L.count = r.count;
  L.register_sheet = r.register_sheet;
  const std::size_t n = static_cast<std::size_t>(r.count);
  L.tables.assign(n, -1);
  L.shown_flags.assign(n, 1);
  L.members.assign(n, -1);
  L.codes.assign(n, -1);
  L.escapes.assign(n, -1);
  L.areas.assign(n, -1);
  if (r.count > 1) Tab_Band(r, L);
  return L;
}

// The first page: the remembered one when it is present, else the first present one from it.
void Select_First_Page(const Sheet_Run& r, Sheet_Level_Rec& L) {
  const Input_Sheet_Layout_Rec& l = *r.layout;
  const bool several = r.count > 1;
  int first = 0;
  if (r.paged) first = std::clamp(l.last_page >= 0 ? l.last_page : 0, 0, r.count - 1);
  if (r.register_sheet) first = std::clamp(l.last_page, 0, r.count - 1);
  first = First_Present_From(r.pages, r.count, first);
  L.selected = first;
  if (several && L.has_register && r.type != 4 && r.type != 8)
    Set_Selected_Register_Member(L.members[static_cast<std::size_t>(first)]);
  if (several && (r.type == 4 || r.type == 8)) L.selected = 0;
}

// Every page's area within the region below the tab band (a layout sheet's pages that are
// left out or draw nothing get none).
void Create_Page_Areas(Sheet_Run& r, Sheet_Level_Rec& L) {
  int rx0, ry0, rx1, ry1;
  if (r.register_sheet) {
    rx0 = r.x0 + 2 * r.m;
    ry0 = r.y0 + r.top_margin + r.h + r.m;
    rx1 = r.x1 - 2 * r.m;
    ry1 = r.y1 - r.bottom_margin - r.m;
  } else {
    rx0 = r.x0 + r.left + r.m;
    ry0 = r.y0 + r.top_margin + r.top + r.h + r.m;
    rx1 = r.x1 - r.right - r.m;
    ry1 = r.y1 - r.bottom - r.bottom_margin - r.m;
  }
  for (int i = 0; i < r.count; ++i) {
    if (r.pages[i].state == -2 && !r.register_sheet) continue;
    if (r.pages[i].draw == nullptr && !r.register_sheet) continue;
    Page_Area(r, L, i, rx0, ry0, rx1, ry1);
  }
}

// The buttons (and a layout's decoration), the pages' tables set up, then the sheet shown.
void Activate_Sheet(Sheet_Run& r, Sheet_Level_Rec& L) {
  const Input_Sheet_Layout_Rec& l = *r.layout;
  if (r.register_sheet) {
    const int y = r.y1 - 29;
    r.help_x = l.info_line != nullptr ? r.x0 + r.m + 30 : (r.x0 + r.x1) / 2;
    Add_Button(r, r.x0 + r.m - 3, y, 1, nullptr, &SYMBOLIC_BREAK_RASTER, "abbrechen", true);
    Set_Comment_to_Button_PS(Add_Help_to_PS(r.help_x, y, 1, 0, 0, l.help_topic), "Hilfe");
    Add_Button(r, r.x1 - r.m - 20, y, 2, nullptr, &SYMBOLIC_OK_RASTER, "bestätigen"_cp, false);
  } else {
    Button_Row(r);
    if (l.decoration != nullptr) l.decoration(r.x0, r.y0, r.x1, r.y1);
  }
  for (int i = 0; i < r.count; ++i)
    if (r.pages[i].table_setup != nullptr) r.pages[i].table_setup(L.tables[static_cast<std::size_t>(i)]);
  if ((Sheet_Focus_Default_Button || r.register_sheet) && r.default_button >= 0)
    Move_Mouse_Cursor_to_Button_of_PS(r.default_button, 0, 0);
  Activate_Prop_Sheet();
  // The sheet drawn on activation covers the tab band's labels: they come again.
  Tab_Labels_Over_Tabs(r, L);
}

// What one pass of the open sheet hands to the next.
struct Sheet_Pass_State {
  int shown = 0;            // the page drawn
  int tabs_raised_for = 0;  // the page whose tab was raised last
  std::vector<int> last_states;
  int result = 0;
};

// How a pass ends: on to the next pass, a close refused (the requests are reset), or closed.
enum class Pass_End { Next, Refused, Closed };

void Draw_Info_Line(const Sheet_Run& r) {
  const Input_Sheet_Layout_Rec& l = *r.layout;
  if (l.info_line == nullptr) return;
  char buffer[200];
  std::memset(buffer, 0, sizeof buffer);
  l.info_line(buffer);
  buffer[sizeof buffer - 1] = '\0';
  const int right = r.register_sheet ? r.x1 - r.m + r.dx - 40 : (r.x0 + r.x1) / 2 + r.dx - 20;
  Draw_Framed_Text_Box(r.help_x + r.dx + 30, r.y1 + r.dy - 26, right, r.y1 + r.dy - 9, buffer, 209, 1, 4096,
                       BLACK_CI, BUTTON_CI);
}

// The selected page becomes the shown one: on a register sheet always (its tabs follow the
// pages' states), else when the layout lets the page change.
void Follow_Selected_Page(const Sheet_Run& r, Sheet_Level_Rec& Lv, Sheet_Pass_State& s) {
  const Input_Sheet_Layout_Rec& l = *r.layout;
  if (r.register_sheet && r.count > 1) {
    if (r.pages[Lv.selected].state == 0) Lv.selected = Lv.selected > 0 ? Lv.selected - 1 : 1;
    Lv.selected = std::clamp(Lv.selected, 0, r.count - 1);
    for (int i = 0; i < r.count; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      if (r.pages[i].state != s.last_states[k]) {
        Change_Activity_PS(Lv.members[k], r.pages[i].state != 0 ? 1 : -1);
        s.last_states[k] = r.pages[i].state;
      }
    }
    Set_Selected_Register_Member(Lv.members[static_cast<std::size_t>(Lv.selected)]);
    s.shown = Lv.selected;
  } else if (Lv.selected != s.shown) {
    if (s.shown >= 0 && s.shown < r.count && Page_Has_Area(Lv, s.shown)) {
      Set_View_Area_Activity(Lv.areas[static_cast<std::size_t>(s.shown)], 0);
      Change_Activity_PS(Lv.escapes[static_cast<std::size_t>(s.shown)], 0);
    }
    if (l.may_change_page != nullptr && l.may_change_page(s.shown, Lv.selected) != 0) Lv.selected = s.shown;
    else s.shown = Lv.selected;
  }
}

// A layout sheet's page that was closed meanwhile gives way to the page shown before, else to
// the first open one; the closed pages' tab labels are drawn dimmed.
void Leave_Closed_Page(const Sheet_Run& r, Sheet_Level_Rec& Lv, Sheet_Pass_State& s) {
  if (r.count <= 1 || r.register_sheet) return;
  if (r.pages[Lv.selected].state == 0) {
    int again = s.shown != Lv.selected ? s.shown : -1;
    if (again < 0 || r.pages[again].state == 0) {
      again = Lv.selected;
      for (int i = 0; i < r.count; ++i)
        if (r.pages[i].state != 0 && r.pages[i].state != -2) {
          again = i;
          break;
        }
    }
    Lv.selected = again;
    s.shown = again;
    if (Lv.has_register) Set_Selected_Register_Member(Lv.members[static_cast<std::size_t>(again)]);
  }
  Draw_Tab_Labels(r, Lv, true, false);
}

// Another page is shown (or a tab was clicked whose page stayed closed): the shown page's tab
// is raised, the others lowered.
void Raise_Shown_Tab(const Sheet_Run& r, Sheet_Level_Rec& Lv, Sheet_Pass_State& s) {
  if (r.count <= 1 || !Lv.has_register || s.shown < 0 || s.shown >= r.count) return;
  if (s.shown == s.tabs_raised_for && Get_Selected_Register_Code() == 1000 + s.shown) return;
  Set_Selected_Register_Member(Lv.members[static_cast<std::size_t>(s.shown)]);
  Draw_Register_Tabs_PS();
  Tab_Labels_Over_Tabs(r, Lv);
  if (!r.register_sheet) Draw_Tab_Labels(r, Lv, true, false);
  s.tabs_raised_for = s.shown;
}

void Draw_Shown_Page(Sheet_Run& r, Sheet_Level_Rec& Lv, int shown) {
  if (shown < 0 || shown >= r.count || !Page_Has_Area(Lv, shown)) return;
  Draw_Page(r, Lv, shown);
  if (!r.register_sheet && Sheet_Redraw_Request) {
    Sheet_Redraw_Request = 0;
    Draw_Page(r, Lv, shown);
  }
}

// The code the layout presets once, else the next one the user gives.
int Next_Sheet_Code(const Sheet_Run& r) {
  Input_Sheet_Layout_Rec& l = *r.layout;
  if (!r.register_sheet && l.preset_code >= 0) {
    const int code = l.preset_code;
    l.preset_code = -1;
    return code;
  }
  return Edit_Prop_Sheet();
}

// A code that neither cancels nor confirms: the layout's own event first, else a tab clicked
// selects its page and a click into a page edits its table (or scrolls the page).
void Dispatch_Sheet_Code(const Sheet_Run& r, int code) {
  const Input_Sheet_Layout_Rec& l = *r.layout;
  int handled = 0;
  if (!r.register_sheet && l.event != nullptr) {
    Activate_Call_Allways_Function(0);
    handled = l.event(code);
    Activate_Call_Allways_Function(Hover_Engine_Active ? 1 : 0);
  }
  if (handled) return;
  if (code >= 1000 && code <= 1999 && r.count > 1) {
    const int page = code - 1000;
    if (page < r.count) Levels.back().selected = page;
  } else if (code >= 2000 && code <= 2999) {
    const int page = code - 2000;
    Sheet_Level_Rec& Lc = Levels.back();
    if (page < r.count && Lc.tables[static_cast<std::size_t>(page)] >= 0) {
      if (Edit_Input_Table(Lc.tables[static_cast<std::size_t>(page)]) == 0)
        Edit_Scrollable_View_Area(Lc.areas[static_cast<std::size_t>(page)]);
    }
  }
}

// Cancel or confirm: the sheet keeps where it was moved to; the layout may refuse either, and
// every open level's pages are checked before a confirmation closes.
Pass_End Cancel_Or_Confirm(Sheet_Run& r, bool cancel, Sheet_Pass_State& s) {
  const Input_Sheet_Layout_Rec& l = *r.layout;
  r.centre[0] += r.dx;
  r.centre[1] += r.dy;
  if (cancel) {
    if (!r.register_sheet && l.may_cancel != nullptr && l.may_cancel() != 0) return Pass_End::Refused;
    s.result = 0;
    return Pass_End::Closed;
  }
  if (Check_Sheet_Pages(Sheet_Depth - 1) != 0) return Pass_End::Refused;
  if (!r.register_sheet && l.may_confirm != nullptr && l.may_confirm() != 0) return Pass_End::Refused;
  s.result = 1;
  return Pass_End::Closed;
}

// One pass: the shown page brought up to date and drawn, then one code from the user handled.
Pass_End Sheet_Pass(Sheet_Run& r, Sheet_Pass_State& s) {
  const Input_Sheet_Layout_Rec& l = *r.layout;
  Sheet_Level_Rec& Lv = Levels.back();
  Draw_Info_Line(r);
  if (r.default_button >= 0) Change_Activity_PS(r.default_button, 1);
  const int buff = pxBuff(-1);
  if (!r.register_sheet && l.page_shown != nullptr) l.page_shown(Lv.selected);
  Follow_Selected_Page(r, Lv, s);
  Leave_Closed_Page(r, Lv, s);
  Raise_Shown_Tab(r, Lv, s);
  Draw_Shown_Page(r, Lv, s.shown);
  pxBuff(buff);
  const int code = Next_Sheet_Code(r);
  Sheet_Position[0] = r.x0 + r.dx;
  Sheet_Position[1] = r.y0 + r.dy;
  if (code == KWQ_SESSION_ENDED) {
    s.result = 0;
    return Pass_End::Closed;
  }
  const int cancel_code = r.register_sheet ? 1 : 100;
  const int confirm_code = r.register_sheet ? 2 : 200;
  bool cancel = code == cancel_code, confirm = code == confirm_code;
  if (!cancel && !confirm) {
    Dispatch_Sheet_Code(r, code);
    if (!r.register_sheet) {
      if (Sheet_Cancel_Request) cancel = true;
      else if (Sheet_Confirm_Request) confirm = true;
    }
    if (!cancel && !confirm) return Pass_End::Next;
  }
  return Cancel_Or_Confirm(r, cancel, s);
}

// The passes until the sheet closes; a refused close starts afresh without the requests.
void Edit_Sheet(Sheet_Run& r, Sheet_Pass_State& s) {
  for (;;) {
    Sheet_Confirm_Request = 0;
    Sheet_Cancel_Request = 0;
    Pass_End end;
    do end = Sheet_Pass(r, s);
    while (end == Pass_End::Next);
    if (end == Pass_End::Closed) return;
  }
}

// Closing: the level's shadows committed, every page's scroll kept and its area deleted, the
// page to come back to remembered.
void Close_Sheet(Sheet_Run& r, int shown) {
  Input_Sheet_Layout_Rec& l = *r.layout;
  Commit_Level_Shadows(Sheet_Depth);
  Drop_Float_Limits_Of_Level(Sheet_Depth);
  Sheet_Level_Rec& Lc = Levels.back();
  for (int i = 0; i < r.count; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (Lc.areas[k] < 0) continue;
    Inquire_View_Area_Scroll(Lc.areas[k], &r.pages[i].scroll_x, &r.pages[i].scroll_y);
    Delete_Input_Tables_Of_Area(Lc.areas[k]);
    Delete_Scrollable_View_Area(Lc.areas[k]);
    if (r.register_sheet || (r.type != 1 && r.type != 3)) Unregister_Hover_Area();
  }
  if (Hover_Area_Count == 0) {
    Activate_Call_Allways_Function(0);
    Hover_Engine_Active = 0;
  }
  if (!r.register_sheet && l.closed != nullptr) l.closed();
  l.last_page = r.paged || r.register_sheet ? Lc.selected : shown;
  Undefine_Prop_Sheet();
  Levels.pop_back();
  --Sheet_Depth;
  Sheet_Confirm_Request = 0;
  Sheet_Cancel_Request = 0;
}

int Run_Sheet(Sheet_Run& r) {
  if (r.count <= 0 || r.pages == nullptr) return 0;
  if (static_cast<int>(Levels.size()) >= Sheet_Level_Capacity) {
    Transcript_Line("window", "too many open sheets: sheet refused", Transcript_Encoding::Utf8);
    return 0;
  }
  Draw_Sheet_Hover_Items();
  Init_Centres();
  const int buffering = pxBuff(-1);
  if (r.register_sheet) Frame_Register_Sheet(r);
  else Frame_Layout_Sheet(r);
  Sheet_Level_Rec& L = Push_Sheet_Level(r);
  Select_First_Page(r, L);
  Create_Page_Areas(r, L);
  Activate_Sheet(r, L);
  Sheet_Pass_State s;
  s.tabs_raised_for = L.selected;
  pxBuff(buffering);
  Prop_Sheet_Displacement(&r.dx, &r.dy);
  s.shown = L.selected;
  s.last_states.resize(static_cast<std::size_t>(r.count));
  for (int i = 0; i < r.count; ++i) s.last_states[static_cast<std::size_t>(i)] = r.pages[i].state;
  Edit_Sheet(r, s);
  Close_Sheet(r, s.shown);
  return s.result;
}

}  // namespace

int Show_Modal_Sheet(Input_Sheet_Layout_Rec* layout, Input_Field_Slot_Rec* page) {
  if (layout == nullptr || page == nullptr) return 0;
  Sheet_Run r;
  r.layout = layout;
  r.pages = page;
  r.count = 1;
  return Run_Sheet(r);
}

int Show_Paged_Sheet(Input_Sheet_Layout_Rec* layout, int count, Input_Field_Slot_Rec* pages) {
  if (layout == nullptr || count <= 0) return 0;
  Sheet_Run r;
  r.layout = layout;
  r.pages = pages;
  r.count = count;
  r.paged = true;
  return Run_Sheet(r);
}

int Show_Register_Sheet(int content_height, int content_width, const char* title, int count,
                        Input_Field_Slot_Rec* pages, Sheet_Info_Fct info_line, const char* help_topic) {
  if (count <= 0) return 0;
  // One layout per nesting level remembers the page selected last.
  static Input_Sheet_Layout_Rec layouts[Sheet_Level_Capacity];
  static bool ready[Sheet_Level_Capacity] = {};
  const int level = std::clamp(Sheet_Depth, 0, Sheet_Level_Capacity - 1);
  Input_Sheet_Layout_Rec& l = layouts[level];
  if (!ready[level]) {
    Init_Input_Sheet_Layout_Rec(&l);
    l.last_page = 0;
    ready[level] = true;
  }
  l.content_height = content_height;
  l.content_width = content_width;
  Copy_String_Bounded(l.title, title != nullptr ? title : "", sizeof l.title);
  Copy_String_Bounded(l.help_topic, help_topic != nullptr ? help_topic : "", sizeof l.help_topic);
  l.info_line = info_line;
  Sheet_Run r;
  r.layout = &l;
  r.pages = pages;
  r.count = count;
  r.register_sheet = true;
  r.centre = Register_Sheet_Centre;
  return Run_Sheet(r);
}

int Check_Sheet_Pages(int level_index) {
  if (level_index < 0 || level_index >= static_cast<int>(Levels.size())) return 0;
  Commit_Level_Shadows(level_index + 1);
  const Sheet_Level_Rec& L = Levels[static_cast<std::size_t>(level_index)];
  for (int i = 0; i < L.count; ++i)
    if (L.pages[i].check != nullptr)
      if (const int refused = L.pages[i].check(L.tables[static_cast<std::size_t>(i)])) return refused;
  return 0;
}

void Init_Input_Sheet_Layout_Rec(Input_Sheet_Layout_Rec* layout) {
  if (layout == nullptr) return;
  std::memset(layout, 0, sizeof *layout);
  layout->element_count = 40;
  layout->content_height = 150;
  layout->content_width = 200;
  layout->top = layout->bottom = layout->left = layout->right = 8;
  layout->last_page = -1;
  layout->preset_code = -1;
}

void Init_Input_Field_Slots(int n, Input_Field_Slot_Rec* pages) {
  if (pages == nullptr) return;
  for (int i = 0; i < n; ++i) {
    Input_Field_Slot_Rec& p = pages[i];
    std::memset(&p, 0, sizeof p);
    p.state = 1;
    p.tab_label_colour = -9;
    p.disabled_tab_label_colour = -6;
    p.area_x = p.area_y = p.area_width = p.area_height = -1;
    p.scroll_x = p.scroll_y = -1;
    p.table_width = -1;
    p.table_x = 30;
    p.table_y = 10;
  }
}

void Set_Sheet_Page_State(int page, int state) {
  if (Sheet_Level_Rec* L = Innermost(); L && page >= 0 && page < L->count) L->pages[page].state = state;
}

int Get_Sheet_Page_State(int page) {
  const Sheet_Level_Rec* L = Innermost();
  return L && page >= 0 && page < L->count ? L->pages[page].state : -2;
}

void Select_Sheet_Page(int page) {
  Sheet_Level_Rec* L = Innermost();
  if (L == nullptr || page < 0 || page >= L->count || page == L->selected) return;
  const int old = L->selected;
  L->selected = page;
  if (L->has_register) Set_Selected_Register_Member(L->members[static_cast<std::size_t>(page)]);
  if (L->layout != nullptr && L->layout->may_change_page != nullptr && L->layout->may_change_page(old, page) != 0)
    L->selected = old;
}

int Get_Selected_Sheet_Page() {
  const Sheet_Level_Rec* L = Innermost();
  return L ? L->selected : -1;
}

void Set_Sheet_Page_Table_Shown(int page, int flag) {
  if (Sheet_Level_Rec* L = Innermost(); L && page >= 0 && page < L->count)
    L->shown_flags[static_cast<std::size_t>(page)] = flag;
}

void Get_Sheet_Position(int* x, int* y) {
  if (x) *x = Sheet_Position[0];
  if (y) *y = Sheet_Position[1];
}

void Request_Sheet_Cancel() { Sheet_Cancel_Request = 1; }
void Request_Sheet_Confirm() { Sheet_Confirm_Request = 1; }
void Request_Sheet_Redraw() { Sheet_Redraw_Request = 1; }
void Set_Sheet_Focus_Default_Button(int value) { Sheet_Focus_Default_Button = value; }
void Enable_Sheet_Focus_Default_Button() { Sheet_Focus_Default_Button = 1; }
void Disable_Sheet_Focus_Default_Button() { Sheet_Focus_Default_Button = 0; }

int Check_All_Sheet_Levels() {
  struct Restore {
    ~Restore() { Sheet_Drop_Int_Shadows = 1; }
  } restore;
  Sheet_Drop_Int_Shadows = 0;
  if (Levels.empty()) return 0;
  Commit_Unit_Factors_Of_Level(Sheet_Depth);
  Commit_Int_Shadows_Of_Level(Sheet_Depth, 0);
  for (std::size_t k = Levels.size(); k-- > 0;) {
    const Sheet_Level_Rec& L = Levels[k];
    for (int i = 0; i < L.count; ++i)
      if (L.pages[i].check != nullptr)
        if (const int refused = L.pages[i].check(L.tables[static_cast<std::size_t>(i)])) return refused;
  }
  return 0;
}

int Sheet_Page_Area(int page) {
  const Sheet_Level_Rec* L = Innermost();
  return L && page >= 0 && page < L->count ? L->areas[static_cast<std::size_t>(page)] : -1;
}

void Reset_Sheet_Centres() {
  Sheet_Centre[0] = Sheet_Centre[1] = -1;
  Register_Sheet_Centre[0] = Register_Sheet_Centre[1] = -1;
}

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

int Run_Sheet(Sheet_Run& r) {
  if (r.count <= 0 || r.pages == nullptr) return 0;
  if (static_cast<int>(Levels.size()) >= Sheet_Level_Capacity) {
    Transcript_Line("window", "too many open sheets: sheet refused", Transcript_Encoding::Utf8);
    return 0;
  }
  Draw_Sheet_Hover_Items();
  Init_Centres();
  const int buffering = pxBuff(-1);
  Input_Sheet_Layout_Rec& l = *r.layout;
  const bool several = r.count > 1;
  const char* title = l.title;
  if (r.register_sheet) {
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
    Define_Prop_Sheet(r.x0, r.y0, r.x1, r.y1, 1, 0, title, 140, 1);
    r.left = r.right = r.m;
  } else {
    r.type = l.type;
    r.left = l.left;
    r.right = l.right;
    r.top = l.top;
    r.bottom = l.bottom;
    if (r.type == 2 || r.type == 4 || r.type == 8) r.bottom_margin = 0;
    if (r.type == 4 || r.type == 8) r.top_margin = 0;
    if (several) {
      r.h = l.register_height > 0 ? l.register_height : 30;
      r.m = 10;
    }
    const int elements = l.element_count + (r.paged ? 100 + 5 * r.count : 105);
    if (r.type == 4 || r.type == 8) {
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
    } else {
      const int cw = std::min(l.content_width, NPIXEL_X - 2 * r.m - r.left - r.right - 15);
      const int ch = std::min(l.content_height, NPIXEL_Y - 2 * r.m - r.h - r.top_margin - r.top - r.bottom -
                                                    r.bottom_margin - 30);
      r.content_width = cw;
      const int W = r.left + cw + 2 * r.m + r.right;
      const int H = r.top_margin + r.top + r.h + 2 * r.m + ch + r.bottom + r.bottom_margin;
      r.x0 = r.centre[0] - W / 2;
      r.y0 = r.centre[1] - H / 2;
      r.x1 = r.x0 + W - 1;
      r.y1 = r.y0 + H - 1;
      Check_Prop_Sheet_Frames(&r.x0, &r.y0, &r.x1, &r.y1);
      Define_Prop_Sheet(r.x0, r.y0, r.x1, r.y1, 1, 0, title, elements, 1);
    }
  }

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
  if (several) Tab_Band(r, L);

  // The first page: the remembered one when it is present, else the first present one from it.
  int first = 0;
  if (r.paged) first = std::clamp(l.last_page >= 0 ? l.last_page : 0, 0, r.count - 1);
  if (r.register_sheet) first = std::clamp(l.last_page, 0, r.count - 1);
  first = First_Present_From(r.pages, r.count, first);
  L.selected = first;
  if (several && L.has_register && r.type != 4 && r.type != 8) Set_Selected_Register_Member(L.members[static_cast<std::size_t>(first)]);
  if (several && (r.type == 4 || r.type == 8)) L.selected = 0;

  // The page region.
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
  int tabs_raised_for = L.selected;
  pxBuff(buffering);
  Prop_Sheet_Displacement(&r.dx, &r.dy);

  const int cancel_code = r.register_sheet ? 1 : 100;
  const int confirm_code = r.register_sheet ? 2 : 200;
  int shown = L.selected;
  int result = 0;
  std::vector<int> last_states(n);
  for (int i = 0; i < r.count; ++i) last_states[static_cast<std::size_t>(i)] = r.pages[i].state;
  for (;;) {
    Sheet_Confirm_Request = 0;
    Sheet_Cancel_Request = 0;
    bool close = false;
    for (;;) {  // one pass
      Sheet_Level_Rec& Lv = Levels.back();
      if (l.info_line != nullptr) {
        char buffer[200];
        std::memset(buffer, 0, sizeof buffer);
        l.info_line(buffer);
        buffer[sizeof buffer - 1] = '\0';
        const int right = r.register_sheet ? r.x1 - r.m + r.dx - 40 : (r.x0 + r.x1) / 2 + r.dx - 20;
        Draw_Framed_Text_Box(r.help_x + r.dx + 30, r.y1 + r.dy - 26, right, r.y1 + r.dy - 9, buffer, 209, 1, 4096,
                             BLACK_CI, BUTTON_CI);
      }
      if (r.default_button >= 0) Change_Activity_PS(r.default_button, 1);
      const int buff = pxBuff(-1);
      if (!r.register_sheet && l.page_shown != nullptr) l.page_shown(Lv.selected);
      if (r.register_sheet && several) {
        if (r.pages[Lv.selected].state == 0) Lv.selected = Lv.selected > 0 ? Lv.selected - 1 : 1;
        Lv.selected = std::clamp(Lv.selected, 0, r.count - 1);
        for (int i = 0; i < r.count; ++i) {
          const std::size_t k = static_cast<std::size_t>(i);
          if (r.pages[i].state != last_states[k]) {
            Change_Activity_PS(Lv.members[k], r.pages[i].state != 0 ? 1 : -1);
            last_states[k] = r.pages[i].state;
          }
        }
        Set_Selected_Register_Member(Lv.members[static_cast<std::size_t>(Lv.selected)]);
        shown = Lv.selected;
      } else if (Lv.selected != shown) {
        if (shown >= 0 && shown < r.count && Page_Has_Area(Lv, shown)) {
          Set_View_Area_Activity(Lv.areas[static_cast<std::size_t>(shown)], 0);
          Change_Activity_PS(Lv.escapes[static_cast<std::size_t>(shown)], 0);
        }
        if (l.may_change_page != nullptr && l.may_change_page(shown, Lv.selected) != 0) Lv.selected = shown;
        else shown = Lv.selected;
      }
      if (several && !r.register_sheet) {
        if (r.pages[Lv.selected].state == 0) {
          int again = shown != Lv.selected ? shown : -1;
          if (again < 0 || r.pages[again].state == 0) {
            again = Lv.selected;
            for (int i = 0; i < r.count; ++i)
              if (r.pages[i].state != 0 && r.pages[i].state != -2) {
                again = i;
                break;
              }
          }
          Lv.selected = again;
          shown = again;
          if (Lv.has_register) Set_Selected_Register_Member(Lv.members[static_cast<std::size_t>(again)]);
        }
        Draw_Tab_Labels(r, Lv, true, false);
      }
      if (several && Lv.has_register && shown >= 0 && shown < r.count &&
          (shown != tabs_raised_for || Get_Selected_Register_Code() != 1000 + shown)) {
        // Another page is shown (or a tab was clicked whose page stayed closed): the shown
        // page's tab is raised, the others lowered.
        Set_Selected_Register_Member(Lv.members[static_cast<std::size_t>(shown)]);
        Draw_Register_Tabs_PS();
        Tab_Labels_Over_Tabs(r, Lv);
        if (!r.register_sheet) Draw_Tab_Labels(r, Lv, true, false);
        tabs_raised_for = shown;
      }
      if (shown >= 0 && shown < r.count && Page_Has_Area(Lv, shown)) {
        Draw_Page(r, Lv, shown);
        if (!r.register_sheet && Sheet_Redraw_Request) {
          Sheet_Redraw_Request = 0;
          Draw_Page(r, Lv, shown);
        }
      }
      pxBuff(buff);
      int code;
      if (!r.register_sheet && l.preset_code >= 0) {
        code = l.preset_code;
        l.preset_code = -1;
      } else {
        code = Edit_Prop_Sheet();
      }
      Sheet_Position[0] = r.x0 + r.dx;
      Sheet_Position[1] = r.y0 + r.dy;
      if (code == KWQ_SESSION_ENDED) {
        result = 0;
        close = true;
        break;
      }
      bool cancel = code == cancel_code, confirm = code == confirm_code;
      if (!cancel && !confirm) {
        int handled = 0;
        if (!r.register_sheet && l.event != nullptr) {
          Activate_Call_Allways_Function(0);
          handled = l.event(code);
          Activate_Call_Allways_Function(Hover_Engine_Active ? 1 : 0);
        }
        if (!handled) {
          if (code >= 1000 && code <= 1999 && several) {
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
        if (!r.register_sheet) {
          if (Sheet_Cancel_Request) cancel = true;
          else if (Sheet_Confirm_Request) confirm = true;
        }
        if (!cancel && !confirm) continue;
      }
      if (cancel) {
        r.centre[0] += r.dx;
        r.centre[1] += r.dy;
        if (!r.register_sheet && l.may_cancel != nullptr && l.may_cancel() != 0) break;
        result = 0;
        close = true;
        break;
      }
      r.centre[0] += r.dx;
      r.centre[1] += r.dy;
      if (Check_Sheet_Pages(Sheet_Depth - 1) != 0) break;
      if (!r.register_sheet && l.may_confirm != nullptr && l.may_confirm() != 0) break;
      result = 1;
      close = true;
      break;
    }
    if (close) break;
  }

  // Closing.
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
  return result;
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

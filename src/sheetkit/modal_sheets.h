// Modal sheets of the sheet kit: a property sheet above whatever is on the screen with one or
// more pages (a register of tabs selects the page), each page a scrollable view area filled
// by its drawing callback through the field kit, a button row, and its own event loop that
// ends with 1 (confirmed) or 0 (cancelled). Sheets nest; the innermost one owns the top
// records of the field kit's shadow tables and commits them when it closes.
#pragma once

using Sheet_Info_Fct = void (*)(char* buffer);
using Sheet_Decoration_Fct = void (*)(int x0, int y0, int x1, int y1);
using Sheet_Event_Fct = int (*)(int code);
using Sheet_Query_Fct = int (*)();
using Sheet_Page_Change_Fct = int (*)(int old_page, int new_page);
using Sheet_Page_Shown_Fct = void (*)(int page);
using Sheet_Closed_Fct = void (*)();
using Sheet_Table_Row_Fct = void (*)(int mode, int area, int x, int y, void* row);
using Sheet_Table_Setup_Fct = void (*)(int table);
using Sheet_Page_Draw_Fct = void (*)(int area, int table);
using Sheet_Page_Check_Fct = int (*)(int table);

struct Input_Sheet_Layout_Rec {
  int type;
  int element_count;
  char title[100];
  int content_height, content_width;
  int top, bottom, left, right;
  int register_height;
  int tab_width;
  char register_picture[100];
  char help_topic[52];
  Sheet_Info_Fct info_line;
  Sheet_Decoration_Fct decoration;
  Sheet_Event_Fct event;
  Sheet_Query_Fct may_confirm;
  Sheet_Query_Fct may_cancel;
  Sheet_Page_Change_Fct may_change_page;
  Sheet_Page_Shown_Fct page_shown;
  Sheet_Closed_Fct closed;
  int last_page;
  int preset_code;
};

struct Input_Field_Slot_Rec {
  int state;
  char upper_tab_line[50];
  char tab_label[50];
  int tab_label_colour;
  int disabled_tab_label_colour;
  int area_x, area_y, area_width, area_height;
  int horizontal_slider, vertical_slider;
  int scroll_x, scroll_y;
  int table_row_size;
  int table_width;
  int table_x, table_y;
  Sheet_Table_Row_Fct table_row;
  Sheet_Table_Setup_Fct table_setup;
  Sheet_Page_Draw_Fct draw;
  Sheet_Page_Check_Fct check;
};

constexpr int Sheet_Level_Capacity = 10;

extern int Sheet_Position[2];
extern int Sheet_Centre[2];
extern int Register_Sheet_Centre[2];
extern int Sheet_Redraw_Request;
extern int Sheet_Confirm_Request;
extern int Sheet_Cancel_Request;
extern int Sheet_Focus_Default_Button;
extern int Sheet_Drop_Int_Shadows;

int Show_Modal_Sheet(Input_Sheet_Layout_Rec* layout, Input_Field_Slot_Rec* page);
int Show_Paged_Sheet(Input_Sheet_Layout_Rec* layout, int count, Input_Field_Slot_Rec* pages);
int Show_Register_Sheet(int content_height, int content_width, const char* title, int count,
                        Input_Field_Slot_Rec* pages, Sheet_Info_Fct info_line, const char* help_topic);
int Check_Sheet_Pages(int level_index);

// Defaults of the two records.
void Init_Input_Sheet_Layout_Rec(Input_Sheet_Layout_Rec* layout);
void Init_Input_Field_Slots(int n, Input_Field_Slot_Rec* pages);

// Operations on the innermost open sheet, for callbacks.
void Set_Sheet_Page_State(int page, int state);
int Get_Sheet_Page_State(int page);
void Select_Sheet_Page(int page);
int Get_Selected_Sheet_Page();
void Set_Sheet_Page_Table_Shown(int page, int flag);
void Get_Sheet_Position(int* x, int* y);
void Request_Sheet_Cancel();
void Request_Sheet_Confirm();
void Request_Sheet_Redraw();
void Set_Sheet_Focus_Default_Button(int value);
void Enable_Sheet_Focus_Default_Button();
void Disable_Sheet_Focus_Default_Button();
int Check_All_Sheet_Levels();

// The view area of a page of the innermost sheet (-1 without); for tests and callbacks.
int Sheet_Page_Area(int page);
// Sheet centres back to the screen's middle (a new session).
void Reset_Sheet_Centres();

// Scrollable view areas: rectangular, scrollable regions of the sheet being built, each with
// a list of view items (view_items.h) in content coordinates. Twenty slots; the slot index is
// the area number every caller passes.
#pragma once

struct View_Item_Rec;

struct Scrollable_View_Area_Rec {
  int x0, y0, x1, y1;        // visible rectangle in sheet pixels, sliders excluded
  int background;            // colour index
  int frame;                 // 1 = frame drawn around the area
  int content_width, content_height;
  int scroll_x, scroll_y;
  int handle;                // the window library's area; negative = free, 9999 = reserved
  int vertical_slider, horizontal_slider;
  int activity;
  int wants_keys;
  int wants_right_click;
  int* stop_flag;
  int sensitive_on, sensitive_x0, sensitive_y0, sensitive_x1, sensitive_y1;
  int break_value;
  int* break_target;
  int ok_value;
  int* ok_target;
  int help_value;
  int* help_target;
  View_Item_Rec* first_item;
  View_Item_Rec* last_item;
};

constexpr int View_Area_Count = 20;
extern Scrollable_View_Area_Rec View_Area_Slots[View_Area_Count];

// Short-key settings read once from the environment's user strings.
struct Sheet_Short_Keys_Rec {
  int jump, help, ok, brk;
};
extern Sheet_Short_Keys_Rec Sheet_Short_Keys;

// The record of a placed or reserved area, or null for a bad or free number.
Scrollable_View_Area_Rec* View_Area(int area);

int Create_Scrollable_View_Area(int x0, int y0, int x1, int y1, int h_slider, int v_slider);
int Reserve_Scrollable_View_Area();
void Place_Reserved_View_Area(int area, int x0, int y0, int x1, int y1, int h_slider, int v_slider);
void Refresh_Scrollable_View_Area(int area);
void Clear_Scrollable_View_Area(int area);
void Delete_Scrollable_View_Area(int area);
void Delete_All_Scrollable_View_Areas();

void Set_View_Area_Background(int area, int colour);
int Get_View_Area_Background(int area);
void Set_View_Area_Frameflag(int area, int flag);
void Set_View_Area_Activity(int area, int activity);
void Set_View_Area_Key_Mode(int area, int flag);
void Set_View_Area_Right_Click_Mode(int area, int flag);
void Set_View_Area_Stop_Flag(int area, int* flag);
void Set_View_Area_Sensitive_Rect(int area, int x0, int y0, int x1, int y1);
void Set_View_Area_Break_Key(int area, int value, int* target);
void Set_View_Area_Ok_Key(int area, int value, int* target);
void Set_View_Area_Help_Key(int area, int value, int* target);
void Reshape_Scrollable_View_Area(int area, int x0, int y0, int x1, int y1);

void Get_View_Area_Size(int area, int* w, int* h);
void Get_View_Area_Content_Size(int area, int* w, int* h);
void Get_View_Area_Screen_Origin(int area, int* x, int* y);
void Inquire_View_Area_Scroll(int area, int* x, int* y);
void Update_View_Area_Scroll(int area);
// Scrolls the area to (x, y) of its content (the next refresh keeps it within the content).
void Set_View_Area_Scroll(int area, int x, int y);
void Scroll_View_Area_By(int area, int* dx, int* dy);
void Set_View_Area_Scroll_Fraction(int area, double fx, double fy);
void Get_View_Area_Scroll_Fraction(int area, double* fx, double* fy);
void Scroll_View_Area_To_Rect(int area, int x0, int y0, int x1, int y1);

// The draw callback handed to the window library.
void View_Area_Draw_Callback(int ignored, int sx, int sy, int x0, int y0, int x1, int y1, void* record);

// Slots free again and the short keys unread (tests start each session afresh).
void Reset_View_Area_Slots();

// The main window's sheet: frameless over the whole screen, filled with the window colour.
// The program's start and the demos open it before their registers and pictures.
void Define_Main_Window_Sheet();

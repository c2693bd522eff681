// View items: the texts, lines, bitmaps, fields, boxes, choices, buttons and drawing areas
// that a page places into a view area (view_areas.h) in content coordinates on every pass.
// For texts and fields (x, y) is the start of the baseline.
#pragma once

#include "platform/list_library.h"
#include "platform/window_drawing.h"

struct Scrollable_View_Area_Rec;
struct Editor_State_Rec;

// Called after the user changed an item: a number field passes the address of its number
// (the callback may correct it), the other kinds pass the new integer value itself.
using View_Check_Callback = void* (*)(void* value);
using View_Draw_Callback = void (*)(int x0, int y0, int x1, int y1, void* data);

struct View_Choice_Entry {
  int colour;
  const char* text;
};

enum View_Item_Type {
  VIEW_TEXT = 1, VIEW_LINE = 2, VIEW_BITMAP = 3, VIEW_DRAW_AREA = 4, VIEW_MASK = 5,
  VIEW_ROTATED_TEXT = 6, VIEW_CHECK_BOX = 7, VIEW_RADIO_BUTTON = 8, VIEW_MARKED_TEXT = 9,
  VIEW_FLOAT_FIELD = 10, VIEW_RECTANGLE = 11, VIEW_CLICK_AREA = 12, VIEW_MARK = 13,
  VIEW_ICON = 14, VIEW_TEXT_FIELD = 15, VIEW_CHOICE_LIST = 16, VIEW_PICTURE_CHOICE = 17,
  VIEW_IMAGE_BUTTON = 18, VIEW_TEXT_EDITOR = 19,
};

struct View_Item_Rec {
  int type;
  int colour;        // choice list: width in characters; image button: hover cursor
  int font;          // image button: its code
  int small_value;   // option value, format width, capacity, pixel width, sprite row, …
  int x0, y0;
  int x1;            // right edge, or the drawing style of texts and fields
  int y1;            // bottom edge, rotation code, visible length, picture height
  int extra;         // mark colour, count, background colour, hover-label flags
  int* value;
  int* active;
  double* number;
  char* text;
  char* second_text;
  View_Draw_Callback draw;
  View_Check_Callback check;
  void* data;         // drawing-area data, mask, on-icon
  void* click_value;  // click-area value, off-icon, icon, editor state
  void* click_target; // int target, or the entries of a choice list
  int label_font, label_colour, label_flag;  // hover label of a click area
  int fixed;          // a bitmap drawn without the scroll offsets
  View_Item_Rec* next;
};

// Allocates an item of the type and links it at the end of the area's list; null for a bad
// or free area.
View_Item_Rec* New_View_Item(int area, int type);
// Frees every item of the area with what it owns.
void Free_View_Items(Scrollable_View_Area_Rec* area);

void Add_View_Text(int area, int x, int y, const char* text, int font, int colour, int right_aligned);
void Add_View_Line(int area, int x0, int y0, int x1, int y1, int colour);
void Add_View_Bitmap(int area, const char* file, int x0, int y0, int x1, int y1, int transparent_colour);
void Fix_View_Bitmap(int area);
void Add_View_Draw_Area(int area, int x0, int y0, int x1, int y1, void* data, View_Draw_Callback callback);
// The same for data the item owns (a block from malloc): freed with the item, or at once when
// the area takes no item.
void Add_View_Owned_Draw_Area(int area, int x0, int y0, int x1, int y1, void* data, View_Draw_Callback callback);
void Add_View_Mask(int area, int x, int y, const KWQ_Mask_Rec* mask, int colour);
void Add_View_Rotated_Text(int area, int x, int y, const char* text, int font, int colour, int angle);
void Add_View_Check_Box(int area, int x, int y, const char* label, int font, int colour, int* value,
                        int* active);
void Add_View_Radio_Button(int area, int x, int y, const char* label, int font, int colour, int option,
                           int* value, int* active);
void Set_View_Check_Icons(int area, const TreeView_Image_Rec* on_icon, const TreeView_Image_Rec* off_icon);
void Add_View_Marked_Text(int area, int x, int y, const char* text, int font, int colour, int right_aligned,
                          int mark_colour, int value, int* target);
void Add_View_Float_Field(int area, int x, int y, double* number, const char* format, int font, int colour,
                          int* active);
void Set_View_Field_Inactive_Text(int area, const char* text);
void Add_View_Rectangle(int area, int x0, int y0, int x1, int y1, int colour);
void Add_View_Click_Area(int area, int x0, int y0, int x1, int y1, void* value, void* target);
void Set_View_Click_Area_Cursor(int area, int cursor);
void Set_View_Click_Area_Label(int area, const char* text, int font, int colour, int flag);
void Add_View_Mark(int area, int key);
void Truncate_View_Area_At_Mark(int area, int key);
void Add_View_Icon(int area, const TreeView_Image_Rec* icon, int x0, int y0, int x1, int y1, int colour);
void Add_View_Text_Field(int area, int x, int y, char* buffer, int font, int colour, int* active);
void Set_View_Text_Field_Width(int area, int n);
void Add_View_Choice_List(int area, int x, int y, const View_Choice_Entry* entries, int font, int width_chars,
                          int count, int* index, int* active);
// The last choice list of the area takes over its entry table (a block from malloc or
// Realloc_Or_Exit) and frees it with the item.
void Hand_Over_View_Choice_Entries(int area);
void Add_View_Picture_Choice(int area, int x, int y, const char* strip_file, int picture_width,
                             int picture_height, int count, int reserved, int* index, int* active);
void Set_View_Item_Check_Callback(int area, View_Check_Callback callback);
void Add_View_Image_Button(int area, int x, int y, int width, int height, const char* strip_file, int sprite_y,
                           int background, int cursor, const char* tool_tip, int code, int* result,
                           int* active);

// Draws the area's items into its screen rectangle with the scroll offsets.
void Draw_View_Area_Items(int sx, int sy, int X0, int Y0, int X1, int Y1, Scrollable_View_Area_Rec* area);

// Helpers shared with the event handling.
// Width of a text in the item's font (selected around the measurement).
int View_Item_Text_Width(const View_Item_Rec* item, const char* text);
// The display text of a number field (formatted and cut to the format width).
void View_Float_Field_Text(const View_Item_Rec* item, char* out, int size);
// An image button's sprite (0 inactive, 1 normal, 2 hover, 3 pressed) at its screen place.
void Draw_View_Image_Button_Sprite(const View_Item_Rec* item, int sprite, int x0, int y0);
// True while an item's active int is non-zero (items without one are active).
bool View_Item_Active(const View_Item_Rec* item);
// Built-in masks.
extern const KWQ_Mask_Rec View_Arrow_Down_Mask;
extern const KWQ_Mask_Rec View_Arrow_Up_Mask;

// The multi-line text editor item (view item type 19): a word-wrapped text from the
// caller's buffer, edited in place after a click into it, with caret, selection, keyboard
// navigation, clipboard and a context menu for special characters, up to a fixed capacity.
#pragma once

struct View_Item_Rec;

struct Editor_State_Rec {
  int line_capacity;
  int line_entries;
  int caret_x, caret_y;  // where the caret was last drawn; caret_x 0 = none shown
  int x0, y0, x1, y1;    // screen rectangle while editing
  int font;
  int background, text_colour;
  int capacity;
  int length;
  int visible_lines;
  int first_line;
  int* line_table;       // start of every laid-out line; the last entry is the end of the text
  int caret;             // index of the character the caret stands before (length = the end)
  char* text;            // the caller's buffer
  int selection_start, selection_end;  // -1, -1 = no selection
  View_Item_Rec* item;
};

// The editor being edited, or null.
extern Editor_State_Rec* Active_Text_Editor;

void Add_View_Text_Editor(int area, int x0, int y0, int x1, int y1, char* buffer, int capacity, int text_colour,
                          int background, int frame_mode, int* active);
void Set_View_Text_Editor_Font(int area, int font);
void Free_Editor_State(Editor_State_Rec* state);

void Layout_And_Draw_Editor_Text(View_Item_Rec* item, int x0, int y0, int x1, int y1);
void Editor_Position_From_Mouse(Editor_State_Rec* state);
void Draw_Editor_Caret(Editor_State_Rec* state);
void Scroll_Editor_To_Caret(Editor_State_Rec* state);
void Delete_Editor_Selection(Editor_State_Rec* state);
void Move_Editor_Caret(int dx, int dlines, Editor_State_Rec* state);
void Draw_Text_Editor_Gauges(Editor_State_Rec* state);
void Insert_Special_Character();
int Editor_Text_Width(const char* text, int n);
int Text_Width_In_Current_Font(const char* text, int n);

// Edits the item after a click into it (X0 … Y1: the view area's screen rectangle); returns
// when the left button is pressed outside the editor.
void Edit_Text_Editor_Item(View_Item_Rec* item, int X0, int Y0, int X1, int Y1, int sx, int sy);

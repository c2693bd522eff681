// Buttons, field hints and the hover engine of the sheet kit: ready-made image buttons of the
// input sheets, rollover buttons that change their look under the mouse, hints shown while the
// mouse rests on a field, and the registry of hover areas whose first entry installs the
// engine as the window library's call-always function.
#pragma once

struct Field_Hint_Rec {
  int owner_key;
  int left, right, top, bottom;
  int line_count;
  char lines[5][100];
  int box_width, box_height;
  int below;
  int side;
};

struct Rollover_Rec {
  int owner_key;
  const char* bitmap;
  const char* rollover;
  int left, right, top, bottom;
  int transparent_colour;
  const char* text;
  int text_style;
  int text_x, text_y;
  int text_colour;
};

constexpr int Hover_Record_Capacity = 100;
extern Field_Hint_Rec Field_Hints[Hover_Record_Capacity];
extern int Field_Hint_Count;
extern Rollover_Rec Rollovers[Hover_Record_Capacity];
extern int Rollover_Count;
extern int Hover_Engine_Active;
extern int Program_Import_Enabled;
extern int Ascii_Import_Enabled;

// Empties the hints and rollovers of the layout (a new layout of an area begins).
void Clear_Field_Hover_Records();

int Add_Delete_Load_Sets_Button(int x, int y, const char* tool_tip, int code, int* result, int* enabled);
int Add_Program_Import_Button(int x, int y, const char* label, int code, int* result, int* enabled);
int Add_Ascii_Import_Button(int x, int y, const char* label, int code, int* result, int* enabled);
void Add_File_Browse_Button(int x, int y, int code, int* result, int* enabled);

void Register_Hover_Area(int escape_area, int area, int x0, int y0, int x1, int y1, int* dx, int* dy);
int Unregister_Hover_Area();
void Set_Hover_Engine_Activity(int on);

void Add_Rollover_Bitmap_Button(int area, double x, double y, double height, double width, int v_align,
                                int h_align, const char* bitmap, const char* bitmap_inactive, const char* rollover,
                                const char* rollover_inactive, int background, int value, int* target, int state);
void Add_Rollover_Text_Button(int area, double x, double y, double width, int v_align, int h_align,
                              int text_colour, int frame_colour, int unused, const char* text, int value,
                              int* target, int state);
void Add_Text_Button(int area, double x, double y, double width, int v_align, int h_align, const char* text,
                     int value, int* target, int state);

void Attach_Field_Hint(const char* text, int below, int side);

// The hover engine: shows the hint of the field under the mouse and the rollover under it,
// and puts back what they covered when the mouse leaves.
void Draw_Sheet_Hover_Items();
// The hint shown (1) and its screen rectangle; for tests and the sheets.
int Hover_Hint_Shown(int* x0, int* y0, int* x1, int* y1);
// Forgets what is shown without drawing (a new session).
void Reset_Hover_Engine();

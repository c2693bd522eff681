// The sheet field kit: one current field layout (view area, font and style flags, colours)
// through which input pages place measured labels, small fields and grade choices with short
// calls, plus the shadow tables that let a page edit an int in a number field, limit a value
// and show a value in a display unit while a modal sheet level lives.
// Coordinates are content pixels of the current view area; y is the text baseline.
#pragma once

#include <cstddef>

// Number of open modal sheets (0 while none is open); the shadow tables' current level.
extern int Sheet_Depth;

struct Field_Layout_State {
  int area = -1;
  int flags = 4096;
  int text_colour = 0;
  int background_colour = 0;
  int area_x0 = 0, area_y0 = 0;
  int* displacement_x = nullptr;
  int* displacement_y = nullptr;
  int escape_key = -1;
};
extern Field_Layout_State Field_Layout;

struct Field_Box_Rec {
  int left, top, right, bottom;
  int active;
};
extern Field_Box_Rec Last_Field_Box;

struct Hover_Area_Rec {
  int escape_area;
  int view_area;
  int x0, y0, x1, y1;
  int* dx;
  int* dy;
};
constexpr int Hover_Area_Capacity = 20;
extern Hover_Area_Rec Hover_Areas[Hover_Area_Capacity];
extern int Hover_Area_Count;
// Pushes a record while the stack holds fewer than 20; 1 when it was recorded.
int Push_Hover_Area(const Hover_Area_Rec& record);
// Drops the top record; the count left.
int Pop_Hover_Area();

constexpr int Style_Bits = 0x70000;

void Begin_Field_Layout(int area);
int Get_Field_Area();
int Set_Field_Flags(int flags);
int Get_Field_Flags();
int Set_Field_Text_Colour(int colour);
int Get_Field_Text_Colour();
int Set_Field_Background_Colour(int colour);
int Get_Field_Background_Colour();
extern void* Grade_Sheet_Mode;
void* Set_Grade_Sheet_Mode(void* value);

// The disabled grey (198, 195, 198).
int Field_Disabled_Colour();

// Measuring.
int Markup_Text_Width(const char* text);
int Field_Text_Width(const char* text, int flags);
int Choice_List_Width(const char* texts, int stride, int count, int flags);

// Labels: nothing drawn and 0 while there is no current area.
int Place_Field_Label(int x, int y, const char* text, int vmode, int hmode, int* enable);
int Place_Field_Label_Index(int x, int y, const char* text, const char* index, int vmode, int hmode,
                            int* enable);
int Add_Field_Label_Text(int x, int y, const char* text, int* enable);
int Add_Field_Label_Text_Bold(int x, int y, const char* text, int* enable);
int Add_Field_Label_Format(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Add_Field_Label_Format_Bold(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Add_Field_Label_Centred(int y, const char* text, int* enable);
int Add_Field_Label_Centred_Alt(int y, const char* text, int* enable);
int Add_Field_Label_Small(int x, int y, const char* text, int* enable);
int Add_Field_Label_Small_Bold(int x, int y, const char* text, int* enable);
int Add_Field_Click_Text(int x, int y, const char* text, int value, void** target, int* enable);
int Add_Field_Text_Index(int x, int y, const char* text, const char* index, int* enable);
int Add_Field_Text_Index_Bold(int x, int y, const char* text, const char* index, int* enable);
int Add_Field_Symbol(int x, int y, const char* text, const char* index, const char* exponent, int* enable);
// Twins for the kit's own pages: no test of the current area.
int Put_Field_Text(int x, int y, const char* text, int enable);
int Put_Field_Text_Centred(int x, int y, const char* text, int* enable);
int Put_Field_Click_Text(int x, int y, const char* text, int value, void** target, int* enable);
int Put_Field_Text_Index(int x, int y, const char* text, const char* index, int* enable);
int Put_Field_Label_Index(int x, int y, const char* text, const char* index, int vmode, int hmode,
                          int* enable);

// The two activity flags handed to the view library: always 1 and always 0.
extern int Field_On_Flag;
extern int Field_Off_Flag;

// Fields.
int Add_Field_Text_Box(int x, int y, char* buffer, int n, int* state);
constexpr int Field_Text_Box_Max = 266;
// Refuses (0, buffer untouched) an n outside 0 … 266.
int Add_Field_Text_Box_Padded(int x, int y, char* buffer, int n, int* state);
int Add_Field_Text_Box_Width(int x, int y, char* buffer, int len, int n, int* state);
int Add_Field_Density_Float(int x, int y, double* value, int* enable);
void Clamp_Float_Field_Value(double* value);
int Add_Field_Radio(int x, int y, const char* label, int option, int* value, int* enable);
void Add_Field_Image_Click(int area, double x, double y, double h, double w, int valign, int halign,
                           const char* picture, const char* inactive_picture, int background, int value,
                           void** target, int active);
void Add_Field_Image_Radio(int area, double x, double y, int option, int* value, const char* p1, const char* p2,
                           const char* p3, const char* p4, int* enable);
void Add_Field_Image_Check(int area, double x, double y, int* value, const char* p1, const char* p2,
                           const char* p3, const char* p4, int* enable);

// Int shadows.
double* Get_Int_Field_Shadow(int* target);
void Set_Int_Field_Value(int* target, int v);
int Get_Int_Field_Value(int* target);
// A double written back into an int: halves away from zero.
int Round_Half_Away(double v);

// The levels' shadow records (the modal sheets commit them).
// Divides each target of the level's unit factors by its factor and drops the records.
void Commit_Unit_Factors_Of_Level(int level);
// Writes the level's int shadows into their targets; drops them when asked.
void Commit_Int_Shadows_Of_Level(int level, int drop);
void Drop_Float_Limits_Of_Level(int level);
// Registers the variable's factor once per level and multiplies it then; 1 when it did.
int Apply_Unit_Factor(double* target, double factor);
// Records of the current level, and of all levels (for tests and checks).
int Shadow_Record_Count(int table);  // 0 int shadows, 1 float limits, 2 unit factors
void Reset_Shadow_Tables();

// Grid and band colours.
void Reset_Field_Grid();
void Set_Field_Grid_Start(double start);
void Set_Field_Grid_Step(double step);
int Field_Grid_Position(int n);
void Init_Field_Band_Colours();
void Set_Field_Band_Colour(int i, int colour);
void Set_Field_Band_Colour_Dark(int i, int colour);
int Field_Band_Colour(int p);
int Field_Band_Colour_Dark(int p);

// The kit's polygon, in coordinates relative to its draw area.
struct Field_Polygon_Rec {
  int count = 0;
  int x[64];
  int y[64];
};
extern Field_Polygon_Rec Field_Polygon;
void Draw_Field_Polygon(int x0, int y0, int x1, int y1);
// The fill of a polygon's n points (relative to the draw area, moved by (x0, y0)) in the
// layout's background colour, then the line (x0, y0)–(x1, y1): the draw step of Field_Polygon
// and of every polygon that owns its points.
void Fill_Field_Polygon_Points(int n, const int* xs, const int* ys, int x0, int y0, int x1, int y1);

// Grade choice lists.
struct Grade_Choice_List_Rec {
  int mode;
  int flag;
  int count;
  int entry_size;
  char* texts;
  int* colours;
  int* attributes;
  int* codes;
};
Grade_Choice_List_Rec* Make_Concrete_Grade_Choices(int full, int flags);
Grade_Choice_List_Rec* Make_Steel_Grade_Choices(int mode);
void Free_Grade_Choices(Grade_Choice_List_Rec* list);
int Find_Grade_Choice(const Grade_Choice_List_Rec* list, int code, int mask);
void Get_Grade_Choice(const Grade_Choice_List_Rec* list, int index, int* code, int* attributes);
const char* Grade_Choice_Text(const Grade_Choice_List_Rec* list, int index);

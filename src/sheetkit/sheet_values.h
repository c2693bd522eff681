// Screen grids and value boxes of the sheet kit: lines and filled cells in world units through
// one world-to-screen mapping, labels on boxes, check-box, choice and number fields laid into
// the current field layout (sheet_fields.h). Number fields may show their value in a display
// unit and check limits; the modal sheets undo the unit when they commit.
#pragma once

#include "sheetkit/sheet_fields.h"

struct Screen_Transform_Rec {
  double x0 = 0, y0 = 0, angle = 0, scale = 1.0;
};
extern Screen_Transform_Rec Screen_Transform;
extern int Screen_Line_Switch;

void Set_Screen_Transform(double x0, double y0, double angle, double scale);
double Get_Screen_Scale();
void World_To_Screen_Point(double* x, double* y);
void Screen_To_World_Point(double* x, double* y);
// The world point mapped and rounded to whole pixels, halves away from zero.
void World_To_Screen_Pixel(double x, double y, int* X, int* Y);
double Calc_Screen_Distance(double x1, double y1, double x2, double y2);
void Set_Screen_Line_Switch(int value);
void Draw_Screen_Line(double x1, double y1, double x2, double y2);
void Draw_Screen_Rectangle_Outline(double x1, double y1, double x2, double y2);
void Draw_Screen_Grid_Cell(double x1, double y1, double x2, double y2);

int Add_Underlined_Field_Text(int x, int y, const char* text, int* enabled);
int Add_Field_Text_On_Box(int x, int y, const char* text, int* enabled);
int Add_Bold_Label_On_Box(int x, int y, const char* text, int* enabled);

int Add_Field_Value_Box(int x, int y, const char* label, int* value, int* state);

int Add_Choice_Field(int x, int y, char* first_name, int* colours, int stride, int count, int* index, int* state);
int Add_Choice_Field_From_List(int x, int y, Grade_Choice_List_Rec* list, int* index, int* state);

int Add_Int_Value_Field(int x, int y, int* value, int digits, int* state);
int Add_Int_Value_Field_Clamped(int x, int y, int* value, int digits, int min, int max, int* state);
int Add_Float_Value_Field(int x, int y, double* value, int width, int decimals, int* state);
int Add_Float_Value_Field_Coloured(int x, int y, double* value, int width, int decimals, int colour, int* state);
int Add_Labelled_Float_Field(int x, int y, const char* label, double* value, int width, int decimals,
                             const char* unit, int* state);
int Add_Float_Value_Field_Limited(int x, int y, double* value, double factor, int width, int decimals, double min,
                                  double max, const char* name, int* state);
int Add_Symbol_Float_Field(int x, int y, const char* symbol, const char* index, double* value, double factor,
                           int width, int decimals, const char* unit, int* state);

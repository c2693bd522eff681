// Progress windows of the tools library: a modeless sheet with up to five labelled bars
// ("%d von %d"), redrawn whenever a bar changes, and the waiting box "Bitte etwas Geduld"
// with its status line. Both can be switched off.
#pragma once

struct Progress_Bar_Rec {
  char label[200];
  int total;
  int maximal;  // 1 shows "%d von maximal %d"
};

struct Progress_Window_Rec {
  char title[100];
  char second_text[100];
  int width;  // inner width in pixels; -1 = default
  int bar_count;
  Progress_Bar_Rec bars[5];
};

void Init_Progress_Rec(Progress_Window_Rec* record, int bar_count);
void Enable_Progress_Windows();
void Disable_Progress_Windows();
int Is_Progress_Window_Open();
// Keeps the record by pointer while the window is open.
void Open_Progress_Window(Progress_Window_Rec* record);
void Draw_Progress_Window();
void Set_Progress_Bar_Text(int bar, const char* text);
void Set_Progress_Bar_Total(int bar, int total);
void Step_Progress_Bar(int bar);
void Step_Progress_Bar_Text(int bar, const char* text);
void Set_Progress_Bar_Value(int bar, int value);
int Get_Progress_Bar_Value(int bar);
void Reset_Progress_Bar(int bar);
void Close_Progress_Window();
// The sheet rectangle of the open window (for the caller that places things beside it).
void Get_Progress_Window_Frame(int* x0, int* y0, int* x1, int* y1);
// The view area of the open window (-1 without).
int Get_Progress_Window_Area();

void Show_Wait_Message(const char* text);
void Show_Wait_Message_Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Update_Wait_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Close_Wait_Message();

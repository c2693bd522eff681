// The toolbar: a row of picture buttons drawn from one bitmap of sprites, with hover
// highlight, delayed tool tips and optional drop-down sub-bars.
#pragma once

struct Icon_Bar_Rec;

struct Icon_Bar_Item_Rec {
  int width, height;
  int normal_x, normal_y;
  int hover_x, hover_y;
  int inactive_x, inactive_y;
  int pressed_x, pressed_y;
  int x_offset, y_offset;
  int enabled;
  int command;
  const char* tool_tip;
  Icon_Bar_Rec* sub_bar;
};

struct Icon_Bar_Rec {
  int count;
  int x0, y0, x1, y1;
  const char* bitmap;
  Icon_Bar_Item_Rec* items;
};

// The program's bar: seven buttons in "Buttons.bmp"; x0 and x1 are set at start-up.
extern Icon_Bar_Rec Icon_Bar;
extern int Icon_Bar_Clear_Flag;
void Set_Icon_Bar_Clear_Flag(int value);

void Draw_Icon_Bar(Icon_Bar_Rec* bar);
// The command of the pressed button, or 0.
int Run_Icon_Bar(Icon_Bar_Rec* bar);
// One button in a state: 2 hover, 3 inactive, 4 pressed, other normal.
void Draw_Icon_Bar_Item_State(int x, int y, Icon_Bar_Item_Rec* item, Icon_Bar_Rec* bar, int state);

// Screen helpers of the general tools library for the input fields: a text drawn in a font
// and colour, and a colour shaded by changing its lightness.
#pragma once

// pxText in that font and colour; the previous font and colour are restored.
void Draw_Field_Text(int x, int y, const char* text, int font, int colour);
// The palette colour nearest to the colour with its lightness scaled by (1 + percent / 100).
int Shade_Colour_Lightness(int colour, double percent);
// The same on an RGB triple, written back in place.
void Shade_RGB_Lightness(int* red, int* green, int* blue, double percent);

// Width in pixels of a text in a font, + 3 (+ 5 for a font with the bold bit 0x10000).
// The environment's Text_Width_In_Font measures otherwise; this is the field kit's.
int Field_Text_Width_In_Font(const char* text, int font);
// pxRect from (x − 1, y + 3) to (x + 8·characters, y − 10) in the colour.
void Fill_Field_Bar(int x, int y, int characters, int colour);
// The same rectangle in the environment's background colour; the drawing colour is kept.
void Draw_Field_Background_Bar(int x, int y, int characters);
// Draw_Field_Text with colour -6 for state -1, -1 for state 0 and -9 for any other state.
void Draw_Field_Text_By_State(int x, int y, const char* text, int font, int state);
// The last steps of opening a tool sheet: the pointer onto the button, number fields edited at
// once, the sheet activated, the drawing buffer mode restored and the sheet's displacement
// bound to (dx, dy).
void Activate_Tool_Sheet(int pointer_button, int buffer_mode, int* dx, int* dy);
// The button of the visual check (tool tip "optische Kontrolle"); returns the button.
int Add_Visual_Check_Button(int x, int y, int code);

// A pop-up menu of picture buttons that zooms open from (start_x, start_y).
struct Icon_Menu_Rec {
  int start_x, start_y;
  int left, top;
  const char* title;
  int button_width, button_height;
  int button_count;
  const char* const* comments;  // tool tip of each button (the column menu writes it beside)
  const char* bitmap;           // one picture strip over all buttons
};
// The chosen button (1 … count), 99 for a click outside or on the sheet between buttons.
int Show_Icon_Menu(Icon_Menu_Rec menu);
int Show_Icon_Menu_Column(Icon_Menu_Rec menu);
// The sheet rectangle of the last menu shown (for callers and checks).
void Get_Icon_Menu_Frame(int* x0, int* y0, int* x1, int* y1);
// Steps and delay of the zoom; a negative number of steps restores 10 steps and 15 ms.
void Set_Zoom_Animation(int steps, int delay_ms);
// Frame i of a zoom of n steps from rectangle a to rectangle b (four corners x0, y0, x1, y1):
// each corner is a + i·(b − a)/(n + 1), so the last frame (i = n) lies one step short of b.
void Zoom_Frame(const int a[4], const int b[4], int i, int n, int out[4]);
// The frames of the zoom from rectangle a to rectangle b one after the other, each drawn in XOR,
// shown for the delay and removed again.
void Animate_Zoom_Rectangle(int x0a, int y0a, int x1a, int y1a, int x0b, int y0b, int x1b, int y1b);


struct Bit_Set_Rec {
  int count;
  int value;
  int reserved;
  unsigned char* bytes;  // (count + 7) / 8, all zero
};
int Init_Bit_Set(Bit_Set_Rec* set, int count, int value);

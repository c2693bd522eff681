// Small pieces of screen feedback for the dialogs, drawn on the screen directly outside the
// sheet items: up to six progress bars, a saved and cleared rectangle, a box that shows a picture, a rubber-band rectangle that follows
// the mouse, a pick test near a segment, a reset of a sheet button and the sign of a number.
#pragma once

#include <cstdint>
#include <vector>

// The screen under a rectangle, kept by its owner: boxes open at once each put back their own
// screen, whatever the order they close in.
class Saved_Screen_Area {
 public:
  void Save(int x0, int y0, int x1, int y1);
  // Puts the saved screen back once; nothing when none is held.
  void Restore();
  bool Held() const { return held_; }

 private:
  std::vector<std::uint32_t> pixels_;
  bool held_ = false;
};

inline constexpr int Progress_Bar_Slots = 6;

struct Progress_Bar_Rec {
  int in_use = 0;
  int x = 0, y = 0;  // upper left corner of the bar
  int width = 0;     // pixels
  int framed = 0;
  int fill = 0;      // filled width in pixels
  double delay = 0;  // seconds to wait after each step
};

// A bar of width pixels at (x, y), in a sheet box of its own when framed: slot 0 … 5, or -1
// when all six are in use.
int Start_Progress_Bar(int x, int y, int width, int framed);
// Fills the fraction (limited to 0 … 1) of the bar, redrawing only what changed.
void Set_Progress(int slot, double fraction);
void Set_Progress_Delay(int slot, double seconds);
// Removes the bar (a framed one puts back the screen it covered) and frees the slot.
void Stop_Progress_Bar(int slot);
// The slot's record, or null for a slot out of range (tests and callers that ask).
const Progress_Bar_Rec* Progress_Bar(int slot);

// Saves the screen under the rectangle and clears it to the background; Restore puts it back
// once (a second save replaces the first).
void Save_And_Clear_Rectangle(int x0, int y0, int x1, int y1);
void Restore_Saved_Rectangle();

// The zooming rectangle (Set_Zoom_Animation, Animate_Zoom_Rectangle) is the field kit's:
// foundation/field_screen.h.

void Set_Pick_Tolerance(int pixels);
int Get_Pick_Tolerance();
// 1 when the point lies within the pick tolerance of the segment, else 0 (a segment of length
// 0 is never picked).
int Is_Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);

// The picture box of a picture of w × h pixels centred on the screen: the sheet's rectangle
// and the picture's.
struct Picture_Box_Layout_Rec {
  int sheet[4];
  int picture[4];
  int button_x, button_y;
};
Picture_Box_Layout_Rec Picture_Box_Layout(int width, int height);
// Shows the picture in a centred sheet with a title and one button; returns when the user
// closes it.
void Show_Picture_Box(const char* title, const char* picture, int width, int height);

// Follows the mouse with a rectangle from (x0, y0) while the left button is held; *x1, *y1
// take the last mouse position read.
void Drag_Rubber_Rectangle(int x0, int y0, int* x1, int* y1);

// Resets a sheet button's frame and press animation, highlights it when asked and gives it a
// tool tip when one is passed (null: none).
void Reset_Sheet_Button(int button, int highlight, const char* tool_tip);

// -1 when x < 0, else +1.
int Sign_Of(double x);

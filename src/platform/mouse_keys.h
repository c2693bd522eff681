// The mouse variables of the headless window library, set from the event script.
#pragma once

extern int M_XPOS;    // pointer position
extern int M_YPOS;
extern int M_LEFT;    // 1 while the left button is pressed (released at the next poll)
extern int M_RIGHT;   // 1 while the right button is pressed
extern int M_N;       // number of clicks of the last press (2 for a double click)
extern int M_SCROLL;  // wheel steps of the last event

// Moves the pointer.
void Init_Mouse_Position(int x, int y);
// The rectangle the pointer is kept in.
void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
// Hides (-1) or shows (0) the mouse cursor while the program draws under it; the headless
// library keeps the state only.
void msVisi(int mode);
// 1 while the cursor is shown.
int Mouse_Cursor_Visible();

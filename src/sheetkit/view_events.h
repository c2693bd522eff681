// Mouse and key events inside a view area turned into changes of the values its items point
// to: toggling boxes, in-place editing of fields, drop-down choices, buttons, short keys.
#pragma once

// 1 when a value changed or a command was chosen, else 0.
int Edit_Scrollable_View_Area(int area);
// Waits for the next event in the area, animating hovering, without handling it.
void Wait_View_Area_Event(int area);
// True when a key over the page made the sheet editor return (no button down, the key still
// pending): the key is the event, nothing is waited for.
bool Key_Brought_Sheet_Here();
// Shows (show non-zero) or removes the hover label box near the pointer.
void Show_Hover_Label(const char* text, int show);
// 1 while the hover label box is shown.
extern int Hover_Label_Shown;

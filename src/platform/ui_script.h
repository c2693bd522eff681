// The event script that drives the headless window library (file named by JX_UI_SCRIPT).
//
// One event a line; blank lines and lines starting with '#' are skipped:
//   tab CODE          choose the register tab with that return code
//   click X Y         left press at (X, Y), released at the next poll
//   rclick X Y        right press, released at the next poll
//   dblclick X Y      left double click
//   move X Y          pointer moves to (X, Y), no button
//   drag X0 Y0 X1 Y1  left press at (X0, Y0), held while the pointer moves to (X1, Y1), then
//                     released
//   key NAME          one key: a single character, or Enter Esc Tab Up Down Left Right Home
//                     End PgUp PgDn Del Back F1 … F12, Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X
//   type TEXT         the characters of TEXT, one key event each (UTF-8 in the file)
//   wheel N           mouse wheel by N steps (negative: towards the user)
//   value TEXT        the text that the next short edit takes, left with Enter
//   value@KEY TEXT    the same, left with that key (Tab goes on to the next field; Up, Down
//                     move to the row above or below in a table; Esc keeps the old value)
//   answer yes|no     the answer to the next message-box question
//   menu N [M …]      the entry that the next menu takes (1 = first, 0 = none), then the
//                     entries of its submenus
//   file NAME         the name that the next file chooser takes ("" = cancelled)
//   clipboard TEXT    puts TEXT on the clipboard
// In the texts of type, value and clipboard, \n, \r, \t and \\ stand for a line feed, a
// carriage return, a tab and a backslash.
//   idle N            N polls without an event
//   snapshot FILE     writes the screen as PNG
//   close             the window's close button
//   end               ends the session as the close function would
// A line that does not parse ends the session with a diagnostic naming its line number.
#pragma once

#include <string>

enum class UI_Event_Kind {
  Tab, Click, Right_Click, Double_Click, Move, Drag, Key, Type, Wheel, Value, Answer, Menu,
  File, Clipboard, Idle, Snapshot, Close, End,
  // Only from a live display: a button pressed or released at (x, y) (x2: 1 left, 2 right;
  // y2: the clicks of a press); the button stays down until its release.
  Press, Release
};

struct UI_Script_Event {
  UI_Event_Kind kind = UI_Event_Kind::End;
  int line = 0;       // line number in the script file
  int x2 = 0, y2 = 0; // end of a drag
  int x = 0, y = 0;   // position, or the number in x (tab, wheel, answer, menu, idle);
                      // the leaving key of a value (13 when none is named)
  std::string text;   // key name, typed text, value, file name, snapshot path; the menu's
                      // entry numbers
};

// Key code of a key name ("Enter", "Down", "Ctrl+A", "a" …), -1 for an unknown name.
int UI_Key_Code(const std::string& name);

// True when JX_UI_SCRIPT names a script (the session then runs on the virtual clock).
bool UI_Script_Active();
// The next event without taking it; null when the script is exhausted, missing or stopped
// by a bad line.
const UI_Script_Event* UI_Script_Peek();
// Takes the event that UI_Script_Peek showed.
void UI_Script_Take();
// Takes the next event when it has the given kind; returns it, else null.
const UI_Script_Event* UI_Script_Take_If(UI_Event_Kind kind);
// True once a bad line has stopped the script.
bool UI_Script_Failed();
// Appends an event to the queue (a live display's input goes into the same queue).
void UI_Script_Append(const UI_Script_Event& ev);
// Forgets the script read so far; the next call reads JX_UI_SCRIPT afresh.
void UI_Script_Reset();

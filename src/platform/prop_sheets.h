// Property sheets of the headless window library. Sheets, registers and their tabs, escape
// areas and buttons are held as data; Edit_Prop_Sheet takes its events from the event
// script (ui_script.h) and returns the code of the element an event hits:
//   tab CODE     the register tab with that code (it becomes the selected tab)
//   click X Y    the topmost active element under the point (later elements lie on top)
//   move X Y     an escape area under the point that reports mouse moves
//   close / end  the close road (below)
// Events that hit nothing are polled over. When the script is exhausted (or there is none),
// every poll is idle; after Idle_Poll_Limit idle polls in a row the session takes the close
// road with a diagnostic: the close function installed with KWQSetCloseFct is called, and
// when it answers 32768 (or none is installed) the session ends. Ending calls the session
// end handler (default: flush and exit the process with code 0); when the handler returns,
// Edit_Prop_Sheet returns KWQ_SESSION_ENDED, now and on every later call.
#pragma once

constexpr int KWQ_SESSION_ENDED = -32768;
constexpr int Idle_Poll_Limit = 1000;

using KWQ_Busy_Fct = void (*)();
using KWQ_Session_End_Handler = void (*)(int exit_code);

int Init_Prop_Sheets();
void Exit_Prop_Sheets();
// The next sheet defined has no frame.
void Set_NoFrameFlag_to_Next_PropSheet();
// Defines a sheet over the rectangle and makes it the current one (sheets stack); returns
// its number. style, flags, kind and mode are the library's values, kept with the sheet.
int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int style, int flags, const char* title,
                      int kind, int mode);
void Activate_Prop_Sheet();
// Removes the current sheet; the one below becomes current.
void Undefine_Prop_Sheet();
int Edit_Prop_Sheet();
// The sheet's displacement (0, 0 in the headless library) is written to the two integers
// after every Edit_Prop_Sheet.
void Prop_Sheet_Displacement(int* dx, int* dy);
void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1);

// A register: tabs in the band from y0 to band_bottom; returns its number.
int Add_Register_to_PS(int x0, int y0, int x1, int y1, int band_bottom);
// A tab from x0 to x1 that returns code; returns the member's number.
int Add_Member_to_Register(int reg, int x0, int x1, int active, int code);
void Set_Selected_Register_Member(int member);
// The code of the selected tab of the current sheet's first register, or 0.
int Get_Selected_Register_Code();

// An area that returns code for clicks (and, when switched on, pointer moves); returns its
// number.
int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int active, int code);
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);
// Switches an element (escape area, button, tab) on or off.
void Change_Activity_PS(int element, int on);

// The function the library calls now and then while a sheet is edited (null: none).
void Set_CallSometimesFunc_to_PS(KWQ_Busy_Fct fct);
KWQ_Busy_Fct Get_CallSometimesFunc_to_PS();

void KWQ_Set_Session_End_Handler(KWQ_Session_End_Handler handler);
// 1 once the session has ended.
int KWQ_Session_Ended();
// Clears every sheet and the ended state (tests start each session afresh).
void KWQ_Reset_Sheets();

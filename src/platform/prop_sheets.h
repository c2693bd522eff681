// Property sheets of the headless window library. Sheets, registers and their tabs, escape
// areas, buttons and scrollable areas are held as data and drawn into the screen image;
// Edit_Prop_Sheet polls the message pump (window_events.h) and returns the code of the
// element an event hits:
//   tab CODE     the register tab with that code (it becomes the selected tab)
//   click X Y    the topmost active element under the point (later elements lie on top);
//                a help button shows its topic and the sheet goes on
//   move X Y     an escape area under the point that reports mouse moves
//   key          Enter presses the sheet's OK button, Esc its Break button; any other key
//                (and Enter or Esc without such a button) goes to an escape area under the
//                pointer
//   wheel N      scrolls the scrollable area under the pointer by 20 px a step
//   close / end  the close road (below)
// Events that hit nothing are polled over. When the script is exhausted, every poll is idle;
// after Idle_Poll_Limit idle polls in a row (at once without a script, or after a script
// line that did not parse) the session takes the close road with a diagnostic: the close
// function installed with KWQSetCloseFct is called, and when it answers 32768 (or none is
// installed) the session ends. Ending calls the session end handler (default: flush and
// exit the process with code 0); when the handler returns, Edit_Prop_Sheet returns
// KWQ_SESSION_ENDED, now and on every later call.
#pragma once

constexpr int KWQ_SESSION_ENDED = -32768;
// Elements a sheet holds at most (tabs, areas, buttons, fields, sliders); an adder past it is
// refused with -1 and a transcript line.
constexpr int Prop_Sheet_Capacity = 2048;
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
// A press on the current sheet where no element lies drags the sheet: on release it moves by
// the pointer's way, its elements with it. The library keeps the sheet's displacement since
// it was defined in the two integers (written now and after every drag).
void Prop_Sheet_Displacement(int* dx, int* dy);
// Called with the way after a drag moved the current sheet (the areas the program keeps in
// sheet pixels follow it); null: none.
using KWQ_Sheet_Moved_Fct = void (*)(int dx, int dy);
void KWQ_Set_Sheet_Moved_Fct(KWQ_Sheet_Moved_Fct fct);
// 1 when the element belongs to the current sheet.
int Is_Element_Of_Current_Sheet(int element);
void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1);

// A register: tabs in the band from y0 to band_bottom; returns its number.
int Add_Register_to_PS(int x0, int y0, int x1, int y1, int band_bottom);
// A tab from x0 to x1 that returns code; returns the member's number.
int Add_Member_to_Register(int reg, int x0, int x1, int active, int code);
void Set_Selected_Register_Member(int member);
// The label the tab shows (code page 850, '\n' between its lines), drawn by the register in
// the text font centred in the tab, in the note font when a line is wider than the tab, and
// cut at the tab's edge when it is wider still: the tabs present differ by variant, so no
// picture can carry their labels.
void Set_Register_Member_Label(int member, const char* label);
// The code of the selected tab of the current sheet's first register, or 0.
int Get_Selected_Register_Code();

// An area that returns code for clicks (and, when switched on, pointer moves); returns its
// number.
int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int active, int code);
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);
// Switches an element (escape area, button, tab, scrollable area, slider) on (> 0) or off;
// switching a scrollable area on draws it.
void Change_Activity_PS(int element, int on);

// Buttons: the sheet editor returns code for a click (or Enter / Esc for the buttons marked
// with SYMBOLIC_OK_RASTER / SYMBOLIC_BREAK_RASTER or Set_Windows_OK_Button /
// Set_Windows_Break_Button). text may be null; picture is one of the symbolic rasters or
// null. Returns the button's number.
extern int SYMBOLIC_OK_RASTER;
extern int SYMBOLIC_BREAK_RASTER;
extern int SYMBOLIC_MORE_RASTER;
int Add_Single_Button_to_PS(int x, int y, int active, int code, const char* text, const void* picture,
                            int flags);
// A number field of the sheet: a click edits the number in place (Short_Edit_Float) and the
// sheet editor returns code. width is in characters.
int Add_Float_to_PS(int x, int y, int code, const char* format, int active, int width, double* value);
// Spin steps of a number field from min to max; the headless library holds every edited
// value within min … max (a value that is no number becomes min).
void Add_SingleStep_to_Float(int field, double min, double step, double max);
// A text field of the sheet over visible_length characters (holding as many, or the
// capacity set with Set_Text_Button_to_ScrollMode): a click edits the text in place
// (Short_Edit_Text) and the sheet editor returns code.
int Add_Text_to_PS(int x, int y, int visible_length, int active, int code, char* text);
void Set_Text_Button_to_ScrollMode(int field, int capacity);
// A radio button of the sheet: a click sets *variable to option and returns code. group_a,
// group_b, group_c and layout are the library's grouping values, kept.
int Add_Alternativ_Button_to_PS(int x, int y, int group_a, int group_b, int group_c, int option, int layout,
                                int* variable, int code);
// A text beside a button of the sheet.
void Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text, int font, int colour);
// A help button: a click shows the topic (Helpview) and the sheet goes on.
int Add_Help_to_PS(int x, int y, int active, int a, int b, const char* topic);
void Set_Windows_OK_Button(int button);
// Look of a button: its action state (0 a plain button without press animation), the frame
// drawn anew, and the coloured layout taken over. The headless library keeps only the state.
void Change_Action_State_PS(int button, int state);
void Reset_Button_Frame(int button);
void Snap_Colored_Layout_of_Single_Button(int button);
// Esc presses the sheet's button of that number; a number that is no button of the sheet is
// the code the sheet editor returns for Esc.
void Set_Windows_Break_Button(int button);
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);
// 1 while the element (escape area, button …) belongs to the current sheet and is switched on,
// else 0: an outer sheet's areas do not count while an inner sheet is open.
int ActivState_of_Button_PS(int element);
// A press outside the current sheet makes the sheet editor return code (0: the press is
// polled over as before).
void Set_ClickOutsideEvent_to_PS(int code);
// The tool tip of a button (kept with it).
void Set_Comment_to_Button_PS(int button, const char* comment);
// Least and largest size of the program's window: kept, the headless screen has one size.
void KWQSetMinMaxSize(int min_w, int min_h, int max_w, int max_h);
// Moves a sheet rectangle onto the screen (its size kept where it fits).
void Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1);
// The sheet's displacement since it was defined.
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
void Set_Prop_Sheet_Edit_Float_Auto_Mode();
// Frame and text helpers of the sheets.
void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1, int flag);
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int style);
// An etched rule between the two points: a dark line with a light one below (style 4) or
// beside it; style 0 or less draws nothing.
void Draw_Funny_Line_to_PS(int style, int x0, int y0, int x1, int y1);

// Scrollable areas whose content the program draws in a callback; offsets are kept within
// 0 … content − visible.
using KWQ_Scroll_Draw_Fct = void (*)(int ignored, int sx, int sy, int x0, int y0, int x1, int y1,
                                     void* data);
int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int a, int b, int c, int d,
                              KWQ_Scroll_Draw_Fct draw, void* data, int e);
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
void Set_VSlider_Speed(int slider, double speed);
void Set_HSlider_Speed(int slider, double speed);
void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height);
void Set_Scrollable_Area_PS(int area, int sx, int sy);
void Inquire_Scrollable_Area_PS(int area, int* sx, int* sy);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);
void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int a, int b, int c, int d);
// Draws the area now (its callback with the current offsets) when it is active.
void Redraw_Scrollable_Area_PS(int area);
// Draws the current sheet: background, frame and title, buttons, tabs, active areas.
void Draw_Current_Prop_Sheet();
// Draws the register tabs of the current sheet again with their labels, the selected one
// raised (after a change of the selected member).
void Draw_Register_Tabs_PS();

// The function the library calls now and then while a sheet is edited (null: none).
void Set_CallSometimesFunc_to_PS(KWQ_Busy_Fct fct);
KWQ_Busy_Fct Get_CallSometimesFunc_to_PS();

void KWQ_Set_Session_End_Handler(KWQ_Session_End_Handler handler);
// 1 when the last Edit_Prop_Sheet returned an escape area's code for a key pressed over the
// area: the key is still pending, and it is the area's event.
int Prop_Sheet_Returned_For_Key();
// 1 once the session has ended.
int KWQ_Session_Ended();
// Clears every sheet, the message pump and the ended state (tests start each session
// afresh).
void KWQ_Reset_Sheets();

// The close road: asks the close function; ends the session when it answers 32768, when
// none is installed, or when it refused three times with nothing left in the script.
// Returns KWQ_SESSION_ENDED when the session ended, else 0.
int KWQ_Close_Road(const char* why);
void KWQ_End_Session(const char* why);
// The program's clean-up for a session that is lost without the close road (the display went
// away): its temporary files go, nothing is saved. Null: none.
using KWQ_Abandon_Fct = void (*)();
void KWQ_Set_Abandon_Fct(KWQ_Abandon_Fct fct);
// Runs the clean-up (once a session) and ends the session.
void KWQ_Lose_Session(const char* why);
// Runs the clean-up alone, once; for a road that cannot return (the X connection broke).
void KWQ_Run_Abandon_Fct();
void KWQ_Reset_Events();

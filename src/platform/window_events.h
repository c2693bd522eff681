// The message pump of the headless window library: every poll takes the next event of the
// event script (ui_script.h) and turns it into the mouse variables (mouse_keys.h), a pending
// key, the clipboard or a wheel step. Polls never block: when the script has nothing for a
// poll, the poll is idle (the pointer stays where it is). A press is released by the next
// poll. Idle_Poll_Limit idle polls in a row take the close road (prop_sheets.h); once the
// session has ended every poll reports a left press far outside the screen, so that every
// modal loop of the program ends.
#pragma once

#include <string>
#include <vector>

// Message kinds that GetKWQMessage returns.
enum {
  KWQ_MSG_IDLE = 0,
  KWQ_MSG_MOVE = 1,
  KWQ_MSG_BUTTON_DOWN = 2,
  KWQ_MSG_BUTTON_UP = 4,
  KWQ_MSG_RIGHT_DOWN = 8,
  KWQ_MSG_WHEEL = 0x20,
  KWQ_MSG_KEY = 0x10000,
  KWQ_MSG_TIMER = 0x40000000,
};

// Key codes.
enum {
  KEY_BACK = 8, KEY_TAB = 9, KEY_ENTER = 13, KEY_ESC = 27, KEY_F1 = 315, KEY_HOME = 327,
  KEY_UP = 328, KEY_PGUP = 329, KEY_LEFT = 331, KEY_RIGHT = 333, KEY_END = 335, KEY_DOWN = 336,
  KEY_PGDN = 337, KEY_DEL = 339, KEY_CTRL_END = 373, KEY_CTRL_HOME = 375,
  KEY_CTRL_A = 1, KEY_CTRL_C = 3, KEY_CTRL_V = 22, KEY_CTRL_X = 24,
};

struct KWQ_Message_Rec {
  int kind = 0;     // the message kind of the last poll
  int x = 0, y = 0; // pointer position
  int key = 0;      // key of a key message
  int period = 0;   // ms a poll stands for (a timer period asked for), 10 by default
};

void InitKWQMessage(KWQ_Message_Rec* rec);
// The function the library calls after every poll (moves too) while it is switched on.
using KWQ_Call_Allways_Fct = void (*)();
void Define_Call_Allways_Function(KWQ_Call_Allways_Fct fct);
void Activate_Call_Allways_Function(int on);
// Polls one message (the mask is accepted; every kind is reported); returns its kind.
int GetKWQMessage(KWQ_Message_Rec* rec, int mask);
// Polls one message and returns 1 while the left button is down.
int Get_Mouse_Event();
// Puts the left press that is down back for whoever polls next: the button reads as up, and
// the next poll reports the press once more at the same place (a press that ended a text
// editor, or that fell beside the area that was waiting, belongs to what lies under the
// pointer). Nothing when the button is up.
void KWQ_Put_Back_Press();
// The pending key is reported once more by the next poll (a key that ended a text editor and
// belongs to the sheet, as Esc its break). Nothing when no key is pending.
void KWQ_Put_Back_Key();
// The pending key (it stays pending), or 0.
int hitkey();
// Takes the pending key (0 when none).
int getkey();
// 1 while a modifier key is held: never in the headless library.
int getkeymask();
// Switches the timer messages on or off; returns the previous setting.
int KWQSetTimer(int on);
// Mouse cursor shape; the last one set.
void setMouseCursor(int cursor);
int Get_Mouse_Cursor();
// Moves the pointer.
void msStCu(int x, int y);
// Keeps the pointer inside the rectangle (a stack: Push_ returns to the previous one).
void Pop_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
void Push_Mouse_Move_Restriction();

// Clipboard (code page 850 text).
void KWQSetClipboardText(const char* text);
// Copies at most size - 1 characters; returns their number, 0 when the clipboard is empty.
int KWQGetClipboardText(char* buf, int size);

// The key with which the last short edit was left.
extern int LAST_SHEET_EDIT_KEY;
// Edits a number in place: takes a "value" event of the script when it is the next one,
// else keeps the number (left with Esc). A value that does not read as a number keeps the
// old one. Returns non-zero when the field was left with Tab (go on to the next field).
int Short_Edit_Float(int x, int y, const char* format, double* value);
// What the last Short_Edit_Float did not take: 0 it took the text (or none was given), 1 an
// empty text, 2 no number, 3 a number beyond the range the program holds (beyond single
// precision, "nan", "inf"). The text as typed goes into text (size bytes). Cleared by the call.
int Take_Refused_Number_Edit(char* text, int size);
// The same for a text; the text keeps at most visible_length characters, or the capacity
// set with Set_Short_Edit_Text_Scrollmode for this call.
int Short_Edit_Text(int x, int y, char* buffer, int visible_length, int mode);
void Set_Short_Edit_Text_Scrollmode(int capacity);
// A character from the special-character chooser: the first character of a "value" event,
// or -1 when the script has none.
int Get_UserSelected_SpecialCharacter();

// Menus for Menue_Manager.
struct KWQ_Menu_Rec;
struct KWQ_Menu_Entry_Rec {
  const char* text;
  int enabled;
  KWQ_Menu_Rec* submenu;
  const char* help_key;
  int reserved;
  void (*action)();
};
struct KWQ_Menu_Rec {
  int count;
  int width;
  int setting_1, setting_2, setting_3;
  KWQ_Menu_Entry_Rec* entries;
};
// Runs a menu at the pointer: takes a "menu N [M …]" event when it is the next one (N = 1 is
// the first entry; a disabled entry or 0 chooses nothing), follows submenus, calls the
// chosen entry's action. Returns the chosen entry's number in its own menu, or 0. Each run
// is written to the transcript ("menu: …").
int Menue_Manager(KWQ_Menu_Rec* menu);

// A live display behind the pump (display_backend.h registers it; none: the script alone).
// wait_events waits at most wait_ms for the user's input and appends it to the event queue
// (ui_script.h); it returns 0, or -1 when the display is gone. edit_text edits a field's
// text (code page 850, at most capacity characters) in place at (x, y) and returns the key
// that left it (Enter, Tab, Esc, Up, Down), or -1 when the display is gone. The clipboard
// functions hand code page 850 text to and from the desktop's clipboard. choose_menu shows a
// menu's entries (code page 850; disabled ones cannot be chosen) at (x, y) and returns the
// chosen one's number from 1, 0 for none, -1 when the display is gone. choose_file lets the
// user pick or type a file name, starting in the folder (native form); it returns 0 with
// the chosen file's native path, 1 when cancelled, -1 when the display is gone.
struct KWQ_Live_Input {
  int (*wait_events)(int wait_ms) = nullptr;
  int (*edit_text)(int x, int y, std::string* text, int capacity) = nullptr;
  void (*set_clipboard)(const std::string& cp850) = nullptr;
  std::string (*get_clipboard)() = nullptr;
  int (*choose_menu)(const std::vector<std::string>& entries, const std::vector<bool>& enabled, int x,
                     int y) = nullptr;
  int (*choose_file)(const char* title, const std::string& folder, std::string* path) = nullptr;
};
void KWQ_Set_Live_Input(const KWQ_Live_Input* input);  // null: back to the script alone
// 1 while a live display feeds the pump.
int KWQ_Live_Input_Active();

// Idle polls taken so far in a row (for tests and diagnostics).
int KWQ_Idle_Poll_Count();

// The file-name chooser. The record keeps the dialog's settings and, after a choice, the
// full path of the chosen file.
struct KWQ_File_Dialog_Rec {
  int flags;
  char title[100];
  char start_folder[261];
  char filter[100];
  int size;
  char path[261];
};
void InitKWQGetFileNameEx(KWQ_File_Dialog_Rec* rec, int flags, const char* title, const char* start_folder,
                          const char* filter, int a, int b, int c, int size);
// Takes a "file NAME" event when it is the script's next one: 0 and the path (a name without
// folder is put into the start folder) when a file was chosen, 1 when cancelled ("" or no
// event).
int KWQGetFileNameEx(KWQ_File_Dialog_Rec* rec);

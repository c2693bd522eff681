// The display back end of the window library: the screen image shown in a desktop window
// (SDL2), the window's mouse and keys fed into the message pump's event queue, the message
// boxes and short edits shown in the window. The headless library stays as it is; this back
// end is only chosen for an interactive session with a display and without an event script.
#pragma once

#include <string>
#include <vector>

enum class Display_Backend { Headless, Window, None };

// The choice: an event script drives the headless library; else a display (DISPLAY or
// WAYLAND_DISPLAY, not empty) gets the window; else there is none. A "-refresh" run never
// opens a window. Null stands for an unset variable.
Display_Backend Choose_Display_Backend(const char* script, const char* display, const char* wayland,
                                       bool refresh);
// Chooses from the environment and keeps the choice for Init_Grafik_Mode. When the window is
// chosen but this build has no display back end, the choice is None.
Display_Backend Select_Display_Backend(bool refresh);
Display_Backend Selected_Display_Backend();
// The line the program prints when it has neither a display nor a script.
const char* Display_Needed_Message();
// 1 when the program was built with the display back end (SDL2 found).
int Display_Backend_Built();

// True for a video driver of SDL that shows no window on a screen (offscreen, dummy), unless
// ASKED (SDL_VIDEODRIVER) names it.
bool Invisible_Video_Driver(const char* driver, const char* asked);
// How often the window's start tries to reach a display that does not answer, a second apart.
inline constexpr int Display_Connect_Attempts = 10;

// Opens the window of NPIXEL_X × NPIXEL_Y (resizable, the image scaled without distortion)
// and feeds the message pump from it; 0 on success, else 1 with a line on standard error.
int Display_Open();
void Display_Close();
int Display_Is_Open();
// The window's title (code page 850).
void Display_Set_Title(const char* title);
// Shows the screen image when it changed since the last showing (force: always), at most
// 60 times a second unless forced; 0, or -1 when the texture update failed.
int Display_Present(bool force);
// Lets the next texture update fail (tests of the lost display).
void Display_Fail_Next_Update();

// Library key code of a key pressed in the window (SDL key code and modifier mask), or 0 for
// keys that arrive as typed text or that the library does not use.
int Display_Key_Code(int sdl_key, int sdl_modifiers);
// The key codes (code page 850) of a typed UTF-8 text; a character that code page 850 does
// not have becomes '?'.
std::vector<int> Display_Text_Keys(const std::string& utf8);
// UTF-8 from the desktop's clipboard to code page 850 ('?' for what it does not have).
std::string Display_Cp850_Of_Utf8(const std::string& utf8);

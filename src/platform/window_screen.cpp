/*
 * Keeps the window's state in file-local variables and passes mode and title changes on to the
 * transcript and the display. Switching graphics mode on opens the display when the window backend
 * is selected, and switching it off closes it. The close function and the wheel flag are merely
 * stored here for other code to fetch.
 */
#include "platform/window_screen.h"

#include <string>

#include "platform/display_backend.h"
#include "platform/prop_sheets.h"
#include "platform/transcript.h"

int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;

namespace {

bool grafik_mode = false;
std::string frame_title;
KWQ_Close_Fct close_fct = nullptr;
int mouse_wheel = 0;

}  // namespace

void Init_Grafik_Mode() {
  grafik_mode = true;
  Transcript_Line("window", "graphics mode on", Transcript_Encoding::Utf8);
  // A window that cannot open leaves nothing to work in: the session ends unsaved.
  if (Selected_Display_Backend() == Display_Backend::Window && Display_Open() != 0)
    KWQ_End_Session("no window");
}

// Display_Close runs even when the mode is already off; a repeated call just writes no second
// transcript line.
void Exit_Grafik_Mode() {
  if (grafik_mode) Transcript_Line("window", "graphics mode off", Transcript_Encoding::Utf8);
  Display_Close();
  grafik_mode = false;
}

int Grafik_Mode_Active() { return grafik_mode ? 1 : 0; }

void KWQSetFrameTitle(const char* title) {
  frame_title = title != nullptr ? title : "";
  Transcript_Line("frame-title", frame_title);
  Display_Set_Title(frame_title.c_str());
}

// Points into frame_title itself, so the next KWQSetFrameTitle can make the pointer invalid.
const char* KWQGetFrameTitle() { return frame_title.c_str(); }

void KWQSetCloseFct(KWQ_Close_Fct fct) { close_fct = fct; }

KWQ_Close_Fct KWQGetCloseFct() { return close_fct; }

void Set_MouseWheel_Activity(int on) { mouse_wheel = on != 0 ? 1 : 0; }

int Get_MouseWheel_Activity() { return mouse_wheel; }

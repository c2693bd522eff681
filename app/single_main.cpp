// jxec3-single: the stand-alone component checks of one document file.
//   jxec3-single FILE            opens FILE in the dialog of the four checks; confirming saves it
//   jxec3-single FILE -refresh   reads FILE, verifies it and writes the list beside it
//   jxec3-single FILE -example   writes the bundled example document to FILE
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/atomic_file.h"
#include "foundation/code_page.h"
#include "foundation/refresh_mode.h"
#include "platform/display_backend.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "single_checks/single_component_editor.h"
#include "single_checks/single_component_file.h"
#include "single_checks/single_component_run.h"

namespace {

// The dialog in the window (or under an event script): 1 saved, 0 left without saving, 2 when
// the document cannot be read or saved.
int Run_Dialog(const char* path) {
  // Without a display or a script nobody can work in the window: the session then ends at its
  // first poll as leaving without saving does.
  if (Select_Display_Backend(false) == Display_Backend::None) std::fprintf(stderr, "%s\n", Display_Needed_Message());
  Init_RFont();
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  const std::string title = std::string("Einzelnachweise: ") + path;
  KWQSetFrameTitle(title.c_str());
  Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
  pxFgc(GetKWQColor(-1));
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  const int code = Edit_Single_Component_File(path);
  Exit_Grafik_Mode();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  // Stopped by SIGTERM or SIGINT, the run takes its unpublished document or list away.
  Install_Stop_Signal_Cleanup();
  const char* program = argc > 0 && argv[0] ? argv[0] : "jxec3-single";
  if (argc < 2 || argc > 3) {
    std::printf("usage: %s FILE [-refresh | -example]\n", program);
    return 0;
  }
  const char* mode = argc == 3 ? argv[2] : "";
  // What a killed run of this document left beside it goes now.
  Remove_Stale_Single_Component_Files(argv[1]);
  if (std::strcmp(mode, "-example") == 0) {
    Single_Component_Rec rec{};
    Set_Single_Component_Example(&rec);
    const int failed = Save_Single_Component_File(argv[1], &rec);
    Free_Single_Component_Rec(&rec);
    if (failed)
      std::fprintf(stderr, "jxec3-single: Schreibfehler: %s kann nicht geschrieben werden%s\n", argv[1],
                   Cp850_To_Utf8(Single_Component_Write_Reason(argv[1])).c_str());
    return failed ? 2 : 0;
  }
  if (std::strcmp(mode, "-refresh") == 0) {
    Refresh_Mode = 1;
    return Run_Single_Component_File(argv[1]);
  }
  if (mode[0] != '\0') {
    std::printf("usage: %s FILE [-refresh | -example]\n", program);
    return 0;
  }
  return Run_Dialog(argv[1]);
}

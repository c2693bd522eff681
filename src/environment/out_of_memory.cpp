#include "environment/out_of_memory.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/code_page.h"
#include "foundation/refresh_mode.h"
#include "platform/message_box.h"

namespace {
Out_Of_Memory_Cleanup_Fct cleanup = nullptr;
}  // namespace

Out_Of_Memory_Cleanup_Fct Set_Out_Of_Memory_Cleanup(Out_Of_Memory_Cleanup_Fct fct) {
  const Out_Of_Memory_Cleanup_Fct before = cleanup;
  cleanup = fct;
  return before;
}

void Abort_Out_Of_Memory() {
  const char* const lines[] = {"Die Aktion erfordert eine Speicherkapazität, die"_cp,
                               "vom Rechner zur Zeit nicht zur Verfügung gestellt"_cp,
                               "wird. Die Sitzung muß leider abgebrochen werden."_cp};
  if (Refresh_Mode) {
    for (const char* line : lines) std::fprintf(stderr, "jxec3: %s\n", Cp850_To_Utf8(line).c_str());
  } else {
    Init_Message();
    for (const char* line : lines) Fill_Message(line);
    Draw_Message();
  }
  // Once only: a clean-up that runs out of memory itself does not come back here.
  if (const Out_Of_Memory_Cleanup_Fct fct = Set_Out_Of_Memory_Cleanup(nullptr)) fct();
  std::fflush(nullptr);
  std::exit(0);
}

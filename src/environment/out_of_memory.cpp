#include "environment/out_of_memory.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/code_page.h"
#include "platform/message_box.h"

void Abort_Out_Of_Memory() {
  Init_Message();
  Fill_Message("Die Aktion erfordert eine Speicherkapazität, die"_cp);
  Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt"_cp);
  Fill_Message("wird. Die Sitzung muß leider abgebrochen werden."_cp);
  Draw_Message();
  std::fflush(nullptr);
  std::exit(0);
}

#include "annex/nad_selection.h"

#include <cstdio>

#include "annex/nad_params.h"
#include "annex/nad_text_io.h"
#include "platform/kwq_process.h"

int Run_NAD_Editor() {
  int result = -1;
  const char* exec = NAD_Get_Env("EXEC");
  if (exec) {
    char program[1024];
    const int n = std::snprintf(program, sizeof program, "%s\\NAD-Kolvo", exec);
    if (n > 0 && n < static_cast<int>(sizeof program)) {
      const char* const argv[] = {"NAD-Kolvo", Get_Selected_NAD_Name(), nullptr};
      result = KWQSpawnv(0, program, argv);
    }
  }
  Build_NAD_List();
  return result;
}

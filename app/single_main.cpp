// jxec3-single: the stand-alone component checks of one document file, as a batch run.
//   jxec3-single FILE -refresh   reads FILE, verifies it and writes the list beside it
//   jxec3-single FILE -example   writes the bundled example document to FILE
#include <cstdio>
#include <cstring>

#include "foundation/refresh_mode.h"
#include "single_checks/single_component_file.h"
#include "single_checks/single_component_run.h"

int main(int argc, char** argv) {
  const char* mode = argc >= 3 ? argv[2] : "";
  if (std::strcmp(mode, "-example") == 0) {
    Single_Component_Rec rec{};
    Set_Single_Component_Example(&rec);
    const int failed = Save_Single_Component_File(argv[1], &rec);
    Free_Single_Component_Rec(&rec);
    if (failed) std::fprintf(stderr, "jxec3-single: %s kann nicht geschrieben werden\n", argv[1]);
    return failed ? 2 : 0;
  }
  if (std::strcmp(mode, "-refresh") != 0) {
    std::printf("usage: %s FILE -refresh | FILE -example\n", argc > 0 && argv[0] ? argv[0] : "jxec3-single");
    return 0;
  }
  Refresh_Mode = 1;
  return Run_Single_Component_File(argv[1]);
}

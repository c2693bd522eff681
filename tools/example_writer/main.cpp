// Writes the input file of a bundled example joint with the program's own joint writer, so
// that the file is valid and can be written again from this description.
// Usage: jxec3-write-example two_sided|beam_splice|separation_layer|splice_plates|welded_splice|tension_plate|stiffened_corner|haunch_corner|corner_beam_splice|flange_cleat|haunch|sketches|stiffened|published/NAME OUTPUT.INP [combinations [mnv]]
// DATA must name the data folder (profiles, national annex). With a number of combinations
// the file holds that many: the example's own first, then copies of them with smaller forces
// (the benchmark of scripts/bench_combinations.sh); "mnv" switches the M-N-V interaction on.
// A published joint (examples/published/NAME) is written with the national annex it is
// verified with. The user's annexes (DRAM) play no part: the writer runs on an empty user
// folder of its own, so that the file is the same on every machine.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "example_joints.h"
#include "published_joints.h"
#include "annex/nad_params.h"
#include "annex/project_nad_block.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/project_file.h"

int main(int argc, char** argv) {
  if (argc < 3 || std::getenv("DATA") == nullptr) {
    std::fprintf(stderr, "usage: DATA=... jxec3-write-example two_sided|beam_splice|separation_layer|splice_plates|welded_splice|tension_plate|stiffened_corner|haunch_corner|corner_beam_splice|flange_cleat|haunch|sketches|stiffened|published/NAME OUTPUT.INP [combinations [mnv]]\n");
    return 2;
  }
  const char* tmp = std::getenv("TMPDIR");
  std::string dram = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") + "/jxec3-write-example-XXXXXX";
  if (mkdtemp(dram.data()) == nullptr) {
    std::fprintf(stderr, "cannot make a temporary folder %s\n", dram.c_str());
    return 1;
  }
  setenv("DRAM", dram.c_str(), 1);
  const int wanted = argc > 3 ? std::atoi(argv[3]) : 0;
  const bool mnv = argc > 4 && std::strcmp(argv[4], "mnv") == 0;
  const bool published = Is_Published_Joint(argv[1]);
  // The frame corner of the tension plate belongs to the frame-corner program; a published
  // splice-plate joint to the splice-plate program and the splice with a separation layer to
  // application 161, both without the frame variants.
  const int application = published ? Published_Joint_Application(argv[1])
                          : (std::strcmp(argv[1], "tension_plate") == 0 || std::strcmp(argv[1], "stiffened_corner") == 0 ||
                             std::strcmp(argv[1], "haunch_corner") == 0 || std::strcmp(argv[1], "corner_beam_splice") == 0)
                              ? 154
                          : std::strcmp(argv[1], "separation_layer") == 0 ? 161
                                                                           : 153;
  setenv("JX_APPLICATION_NUMBER", std::to_string(application).c_str(), 1);
  Variant_UA_UB_Flag = application == 165 || application == 161 ? 0 : 1;
  Variant_UC_Flag = application == 161 ? 1 : 0;
  Refresh_Mode = 1;
  Joint_Rec joint{};
  // The annex first: the joint's partial factors follow it.
  if (published) Load_NAD_By_Name(Published_Joint_Annex(argv[1]));
  int result = published ? Build_Published_Joint(argv[1], &joint) : Build_Example_Joint(argv[1], &joint, wanted, mnv ? 1 : 0);
  if (result == 0) {
    FILE* file = std::fopen(argv[2], "w");
    if (file == nullptr) {
      std::fprintf(stderr, "cannot write %s\n", argv[2]);
      result = 1;
    } else {
      result = Write_Joint_File(file, &joint);
      if (result == 0 && published) result = Write_Project_NAD_Name(file, 0);
      if (std::fclose(file) != 0) result = 1;
    }
  }
  Free_Joint_Record(&joint);
  std::error_code ignored;
  std::filesystem::remove_all(dram, ignored);
  return result;
}

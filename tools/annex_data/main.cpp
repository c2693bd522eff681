// Writes the annex data of the default data folder with the program's own writers:
// NAD/Standard.NAD (recommended values) and NAD/Deutschland.NAD (the German annex), and the
// application registry files of the variants 153 and 154 in their program folders.
//
//     jx_annex_data DATA-FOLDER PROGRAM-FOLDER
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "annex/app_registry.h"
#include "annex/nad_file.h"
#include "annex/nad_params.h"

namespace {

// Written beside the target and renamed over it, so a failed run leaves no half file.
int Write_File(const std::filesystem::path& path, const std::function<void(FILE*)>& writer) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    std::fprintf(stderr, "jx_annex_data: cannot create %s\n", path.parent_path().string().c_str());
    return 1;
  }
  const std::filesystem::path temporary = path.string() + ".tmp";
  FILE* file = std::fopen(temporary.string().c_str(), "w");
  if (!file) {
    std::fprintf(stderr, "jx_annex_data: cannot write %s\n", temporary.string().c_str());
    return 1;
  }
  writer(file);
  const bool ok = std::ferror(file) == 0;
  if (std::fclose(file) != 0 || !ok) {
    std::fprintf(stderr, "jx_annex_data: write error on %s\n", temporary.string().c_str());
    return 1;
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::fprintf(stderr, "jx_annex_data: cannot rename to %s\n", path.string().c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: jx_annex_data DATA-FOLDER PROGRAM-FOLDER\n");
    return 2;
  }
  const std::filesystem::path nad = std::filesystem::path(argv[1]) / "NAD";
  const std::filesystem::path programs = argv[2];
  NAD_Params_Rec set = {};
  Init_NAD_Params_Standard_Annex(&set);
  int failed = Write_File(nad / "Standard.NAD", [&](FILE* f) { Write_NAD_File(f, &set); });
  Init_NAD_Params_German_Annex(&set);
  failed |= Write_File(nad / "Deutschland.NAD", [&](FILE* f) { Write_NAD_File(f, &set); });
  Free_NAD_Params(&set);
  // The joint variants use the steel rules (part 3 of the Eurocodes); without per-part strings
  // the printouts choose their rows by the application number.
  for (int application : {153, 154}) {
    const std::string folder = "JX-EC3-" + std::to_string(application);
    const std::string file = "APP" + std::to_string(application) + ".DEF";
    failed |= Write_File(programs / folder / file,
                         [](FILE* f) { Write_Application_Registry_File(f, 1 << 3, "JX-EC3", "Anschluss"); });
  }
  return failed;
}

// Writes the annex data of the default data folder with the program's own annex writer:
// NAD/Standard.NAD (recommended values) and NAD/Deutschland.NAD (the German annex).
//
//     jx_annex_data DATA-FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "annex/nad_file.h"
#include "annex/nad_params.h"

namespace {

int Write_Set(const std::filesystem::path& path, const NAD_Params_Rec* set) {
  // Written beside the target and renamed over it, so a failed run leaves no half file.
  const std::filesystem::path temporary = path.string() + ".tmp";
  FILE* file = std::fopen(temporary.string().c_str(), "w");
  if (!file) {
    std::fprintf(stderr, "jx_annex_data: cannot write %s\n", temporary.string().c_str());
    return 1;
  }
  Write_NAD_File(file, set);
  const bool ok = std::ferror(file) == 0;
  if (std::fclose(file) != 0 || !ok) {
    std::fprintf(stderr, "jx_annex_data: write error on %s\n", temporary.string().c_str());
    return 1;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::fprintf(stderr, "jx_annex_data: cannot rename to %s\n", path.string().c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: jx_annex_data DATA-FOLDER\n");
    return 2;
  }
  const std::filesystem::path nad = std::filesystem::path(argv[1]) / "NAD";
  std::error_code error;
  std::filesystem::create_directories(nad, error);
  if (error) {
    std::fprintf(stderr, "jx_annex_data: cannot create %s\n", nad.string().c_str());
    return 1;
  }
  NAD_Params_Rec set = {};
  Init_NAD_Params_Standard_Annex(&set);
  int failed = Write_Set(nad / "Standard.NAD", &set);
  Init_NAD_Params_German_Annex(&set);
  failed |= Write_Set(nad / "Deutschland.NAD", &set);
  Free_NAD_Params(&set);
  return failed;
}

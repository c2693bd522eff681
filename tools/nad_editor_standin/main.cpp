// Stand-in for the environment's national-annex editor "NAD-Kolvo": adds one user annex to the
// user folder and ends. The selection sheet starts it with the active annex's name as its
// argument and re-reads the list afterwards.
//
//     NAD-Kolvo [ACTIVE-NAME]
//
// The new annex is the file DRAM/NADS/<n>.NAD with the first free number n, written with the
// program's own annex writer: the recommended values under the name given by
// JX_NAD_EDITOR_NAME (default "Benutzer <n>"), kind JX_NAD_EDITOR_KIND (default 1) and code
// JX_NAD_EDITOR_CODE (default 0). The number is taken and the file written under the lock of
// the user folder, so that editors started at the same time each get their own number; the
// file goes through the save service. Exit code 0 when the file was written.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "annex/legacy_nad_sets.h"
#include "annex/nad_file.h"
#include "annex/nad_params.h"
#include "annex/user_folder_lock.h"
#include "foundation/atomic_file.h"
#include "foundation/code_page.h"

namespace {

// Why the save failed, as the program's own messages say it (code page 850).
std::string Save_Failure_Reason(int error) {
  switch (error) {
    case 0: return "";
    case ENOSPC: return " (der Datenträger ist voll)"_cp;
    case EFBIG: return " (die Dateigröße ist begrenzt)"_cp;
    case EISDIR: return " (an ihrer Stelle steht ein Ordner)";
    case EEXIST: return " (an ihrer Stelle steht keine gewöhnliche Datei)"_cp;
    case EACCES:
    case EPERM:
    case EROFS: return " (keine Schreibberechtigung)";
    default: return std::string(" (") + std::strerror(error) + ")";
  }
}

int Int_From_Environment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

}  // namespace

int main() {
  // A stop takes the unpublished annex away; beyond a file-size limit the write fails.
  Install_Stop_Signal_Cleanup();
  const char* dram = std::getenv("DRAM");
  if (!dram || !*dram) {
    std::fprintf(stderr, "NAD-Kolvo: DRAM is not set\n");
    return 1;
  }
  Remove_Stale_User_Folder_Files(dram);
  // The old definition file's annexes come first, as the program itself would migrate them.
  Safeguard_Proper_Version();
  const std::filesystem::path folder = std::filesystem::path(dram) / "NADS";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  User_Folder_Lock lock(dram);
  if (!lock.Held()) {
    std::fprintf(stderr, "NAD-Kolvo: %s\n", lock.Failure().c_str());
    return 1;
  }
  int n = 1;
  while (n < 10000 && std::filesystem::exists(folder / (std::to_string(n) + ".NAD"))) ++n;

  NAD_Params_Rec set = {};
  Init_NAD_Params_Standard_Annex(&set);
  set.kind = Int_From_Environment("JX_NAD_EDITOR_KIND", 1);
  set.code = Int_From_Environment("JX_NAD_EDITOR_CODE", 0);
  const char* name = std::getenv("JX_NAD_EDITOR_NAME");
  const std::string text = name && *name ? name : "Benutzer " + std::to_string(n);
  std::snprintf(set.name, sizeof set.name, "%s", text.c_str());
  const int written = Save_User_NAD_File(n, &set);
  Free_NAD_Params(&set);
  if (!written) {
    const std::string path = User_NAD_File_Path(n);
    std::fprintf(stderr, "%s\n",
                 Cp850_To_Utf8("NAD-Kolvo: Schreibfehler: Der nationale Anhang " + path + " kann nicht geschrieben werden" +
                               Save_Failure_Reason(Failed_Save_Error(path.c_str())) + ".")
                     .c_str());
    return 1;
  }
  return 0;
}

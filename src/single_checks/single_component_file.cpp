#include "single_checks/single_component_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "foundation/atomic_file.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"

namespace {

int Write_Document(FILE* file, const void* data) {
  return Write_Single_Component_Rec(file, static_cast<const Single_Component_Rec*>(data));
}

// Takes the read document over, releasing what the target owned before.
void Take_Over(Single_Component_Rec* target, Single_Component_Rec* read) {
  Free_Single_Component_Rec(target);
  *target = *read;
  read->print_options.preface = nullptr;
}

}  // namespace

int Save_Single_Component_File(const char* path, const Single_Component_Rec* rec) {
  if (!rec) return 1;
  return Write_File_Atomically(path, Write_Document, rec);
}

int Load_Single_Component_File(const char* path, Single_Component_Rec* rec) {
  if (!path || !rec) return 1;
  Single_Component_Rec read{};
  struct stat info {};
  // Only a name with nothing there is a new document: a link that points nowhere is refused.
  if (lstat(path, &info) != 0 && errno == ENOENT) {
    Set_Single_Component_Standard(&read);
    Take_Over(rec, &read);
    return 0;
  }
  FILE* file = Open_Regular_File_For_Reading(path);
  if (!file) return 1;
  const int failed = Read_Single_Component_Rec(file, &read);
  std::fclose(file);
  if (failed) {
    Free_Single_Component_Rec(&read);
    return 1;
  }
  Take_Over(rec, &read);
  return 0;
}

std::string Single_Component_Write_Reason(const char* path) {
  if (!path || !path[0]) return " (kein Dateiname)";
  struct stat st {};
  const bool there = lstat(path, &st) == 0;
  if (there && S_ISDIR(st.st_mode)) return " (an ihrer Stelle steht ein Ordner)";
  if (there && S_ISFIFO(st.st_mode)) return " (an ihrer Stelle steht eine FIFO-Datei)";
  if (there && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return " (an ihrer Stelle steht keine gewöhnliche Datei)"_cp;
  // The save service keeps a write-protected file: said as the joint program says it.
  if (Save_Target_Write_Protected(path)) return " (die Datei ist schreibgeschützt)"_cp;
  int error = Failed_Save_Error(path);
  if (error == 0 && std::strcmp(Failed_Save_Target(), "") != 0) error = Failed_Save_Error(Failed_Save_Target());
  switch (error) {
    case ENOSPC: return " (der Datenträger ist voll)"_cp;
    case EFBIG: return " (die Dateigröße ist begrenzt)"_cp;
    case EDQUOT: return " (das Speicherkontingent ist erschöpft)"_cp;
    case EACCES:
    case EPERM: return " (keine Schreibberechtigung)";
    case EROFS: return " (das Dateisystem ist schreibgeschützt)"_cp;
    case ENOENT:
    case ENOTDIR: return " (der Ordner der Datei fehlt)";
    case ENAMETOOLONG: return " (der Name ist zu lang)";
    case EIO: return " (Ein-/Ausgabefehler des Datenträgers)"_cp;
    case 0: return " (Grund unbekannt)";
    default: {
      char text[64];
      std::snprintf(text, sizeof text, " (Systemfehler %d)", error);
      return text;
    }
  }
}

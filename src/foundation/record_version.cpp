#include "foundation/record_version.h"

#include "foundation/code_page.h"
#include "foundation/refresh_mode.h"
#include "platform/message_box.h"

namespace {

bool Refused = false;
int Refused_Found = 0;
int Refused_Own = 0;

}  // namespace

int Check_Record_Version(int file_version, int program_version, int is_import) {
  if (file_version <= program_version) return 1;
  Refused = true;
  Refused_Found = file_version;
  Refused_Own = program_version;
  if (!Refresh_Mode) {
    if (is_import)
      PrintMessage("%s",
                   "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                   "Bitte fordern Sie eine neue Programmversion an.");
    else
      PrintMessage("%s",
                   "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                   "Bitte aktualisieren Sie das Programm.");
  }
  return 0;
}

bool Refused_Record_Version(int* found, int* own) {
  if (!Refused) return false;
  if (found != nullptr) *found = Refused_Found;
  if (own != nullptr) *own = Refused_Own;
  return true;
}

void Forget_Refused_Record_Version() { Refused = false; }

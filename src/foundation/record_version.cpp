#include "foundation/record_version.h"

#include "foundation/code_page.h"
#include "foundation/refresh_mode.h"
#include "platform/message_box.h"

int Check_Record_Version(int file_version, int program_version, int is_import) {
  if (file_version <= program_version || file_version > 9998) return 1;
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

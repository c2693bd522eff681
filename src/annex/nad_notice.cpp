#include "annex/nad_notice.h"

#include <cstdio>

#include "foundation/record_version.h"
#include "foundation/refresh_mode.h"
#include "platform/message_box.h"
#include "platform/transcript.h"

namespace {
int Warnings_Shown = 0;
}

void NAD_Warning(const char* text) {
  ++Warnings_Shown;
  // The batch run shows no message box; its warnings go to the transcript.
  if (Refresh_Mode)
    Transcript_Line("warning", text ? text : "");
  else
    PrintMessage("%s", text ? text : "");
}

int NAD_Warning_Count() { return Warnings_Shown; }

int NAD_Section_Version_Readable(int version, int own_version, const char* section) {
  if (Check_Record_Version(version, own_version, 1)) return 1;
  char text[200];
  std::snprintf(text, sizeof text, "Nationaler Anhang: Abschnitt %s Version %d nicht gelesen, Standardwerte bleiben",
                section ? section : "", version);
  NAD_Warning(text);
  return 0;
}

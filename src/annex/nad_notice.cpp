#include "annex/nad_notice.h"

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

int NAD_Section_Version_Readable(int version, int own_version, const char*) {
  // The section's failure makes the whole annex file unusable: its loader says so once.
  return Check_Record_Version(version, own_version, 1);
}

#include "annex/nad_notice.h"

#include <cstdio>
#include <string>

#include "foundation/code_page.h"

namespace {
int Warnings_Shown = 0;
}

void NAD_Warning(const char* text) {
  ++Warnings_Shown;
  std::fprintf(stderr, "%s\n", Cp850_To_Utf8(text ? text : "").c_str());
}

int NAD_Warning_Count() { return Warnings_Shown; }

int NAD_Section_Version_Readable(int version, int own_version, const char* section) {
  if (version <= own_version || version > 9998) return 1;
  char text[300];
  std::snprintf(text, sizeof text, "%s",
                "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                "Bitte fordern Sie eine neue Programmversion an.");
  NAD_Warning(text);
  std::snprintf(text, sizeof text, "Nationaler Anhang: Abschnitt %s Version %d nicht gelesen, Standardwerte bleiben",
                section ? section : "", version);
  NAD_Warning(text);
  return 0;
}

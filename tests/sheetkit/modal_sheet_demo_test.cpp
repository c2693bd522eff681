#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fixtures/temp_folder.h"

// The demo walks through a sheet of three pages with edits, a refused confirm, a nested sheet
// and a drag; the values it reads back are worked out by hand from its script.
TEST(ModalSheetDemo, ReadsBackWhatTheScriptEntered) {
  Temp_Folder folder;
  const std::string transcript = folder.Path() + "/transcript.txt";
  const std::string command = std::string("cd ") + folder.Path() + " && env -u JX_UI_SCRIPT JX_UI_TRANSCRIPT=" +
                              transcript + " " + JX_BINARY_DIR + "/bin/modal_sheet_demo " + folder.Path();
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  const char* expected[] = {
      "innere Seite: 1, Kraft 30000.0 N, Länge dabei 500.0",   // 30 kN typed; the outer length still in cm
      "Seite Maße: Bestätigung einmal abgelehnt",
      "Blatt: 1, letzte Seite 2",
      "Dicke 12.0 mm, Länge 5000.0 mm, Stäbe 4, bewehrt 1, Kraft 30000.0 N",  // 600 cm clamped to 500
      "Hinweise 1 1 1 1",
      "nächstes Blatt: 1 bei x 572, y 399",  // 532 + the 40 px drag
  };
  for (const char* line : expected) EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  std::string t;
  if (FILE* f = std::fopen(transcript.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, f)) t += buf;
    std::fclose(f);
  }
  EXPECT_NE(t.find("Länge darf den Wert 500.0 nicht überschreiten"), std::string::npos) << t;
}

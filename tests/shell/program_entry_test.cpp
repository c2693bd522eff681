#include "shell/program_entry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"

namespace {

// Runs the entry without EXEC: it stops after the names and globals of the command line.
int Run_Entry(std::vector<std::string> arguments) {
  unsetenv("EXEC");
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  return Jx_Main(static_cast<int>(arguments.size()), argv.data());
}

TEST(ProgramEntry, FileNamesFromTheCommandLine) {
  struct Case {
    std::vector<std::string> arguments;
    const char *component, *project, *list, *text, *sketch;
    int refresh;
  };
  const Case cases[] = {
      {{"jxec3", "P1", "5", "3", "7"}, "P1", "_03.INP", "_03.OLI", "_03.TXT", "P10007.SPF", 0},
      {{"jxec3", "P1", "5", "3", "7", "-refresh"}, "P1", "_03.INP", "_03.OLI", "_03.TXT", "P10007.SPF", 1},
      {{"jxec3", "P1", "5", "3", "7", "-refresh more", "x"}, "P1", "_03.INP", "_03.OLI", "_03.TXT", "P10007.SPF", 1},
      {{"jxec3", "P1", "5", "3", "7", "-refreshX"}, "P1", "_03.INP", "_03.OLI", "_03.TXT", "P10007.SPF", 0},
      {{"jxec3", "P1", "5", "3", "7", "refresh"}, "P1", "_03.INP", "_03.OLI", "_03.TXT", "P10007.SPF", 0},
      {{"jxec3", "B12", "x", "abc", "y"}, "B12", "_00.INP", "_00.OLI", "_00.TXT", "B120000.SPF", 0},
      {{"jxec3", "POSITION12", "1", "123", "45678"}, "POSITIO", "_123.INP", "_123.OLI", "_123.TXT", "POSITIO45678.SPF", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[1] + " " + c.arguments[3]);
    EXPECT_EQ(Run_Entry(c.arguments), 0);
    EXPECT_STREQ(Component_Id, c.component);
    EXPECT_STREQ(Project_File_Name, c.project);
    EXPECT_STREQ(List_File_Name, c.list);
    EXPECT_STREQ(Position_Text_File_Name, c.text);
    EXPECT_STREQ(Sketch_File_Name, c.sketch);
    EXPECT_EQ(Refresh_Mode, c.refresh);
  }
  // The files keep the whole identifier; only its copy is cut to seven characters.
  EXPECT_STREQ(Get_Component_Base_Path(), "POSITION12");
  Refresh_Mode = 0;
}

}  // namespace

// Helpers of the printout tests: a list written to memory, read back as lines without the
// list library's own layout records.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "annex/nad_file.h"
#include "annex_test_support.h"

namespace annex_test {

template <class Printer>
std::vector<std::string> Printed_Lines(Printer printer) {
  const std::string text = Written(printer);
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const bool layout_record = line.rfind("#SET", 0) == 0 || line.rfind("#RESERVE", 0) == 0 ||
                               line.rfind("#STOREYPOS", 0) == 0 || line.rfind("#RESTOREYPOS", 0) == 0 ||
                               line.rfind("#BOOKMARK", 0) == 0;
    if (!layout_record) lines.push_back(line);
  }
  return lines;
}

inline bool Has_Line(const std::vector<std::string>& lines, const std::string& wanted) {
  for (const auto& l : lines)
    if (l == wanted) return true;
  return false;
}

inline bool Has_Line_Starting(const std::vector<std::string>& lines, const std::string& start) {
  for (const auto& l : lines)
    if (l.rfind(start, 0) == 0) return true;
  return false;
}

// The built-in annex files and a program folder with registry files, for the printouts.
class Print_Folders : public Scratch_Folders {
 public:
  Print_Folders() {
    NAD_Params_Rec set = {};
    Init_NAD_Params_Standard_Annex(&set);
    Write_Text(data() / "NAD" / "Standard.NAD", Written([&](FILE* f) { Write_NAD_File(f, &set); }));
    Init_NAD_Params_German_Annex(&set);
    Write_Text(data() / "NAD" / "Deutschland.NAD", Written([&](FILE* f) { Write_NAD_File(f, &set); }));
    Free_NAD_Params(&set);
    exec_ = root() / "EXEC";
    std::filesystem::create_directories(exec_ / "LEER");
    setenv("EXEC", exec_.c_str(), 1);
  }
  ~Print_Folders() {
    unsetenv("EXEC");
    unsetenv("JX_APPLICATION_NUMBER");
  }
  // Runs as application number with a registry file of that number holding text (or none).
  void Application(int number, const std::string& registry_text) {
    setenv("JX_APPLICATION_NUMBER", std::to_string(number).c_str(), 1);
    if (!registry_text.empty())
      Write_Text(exec_ / "PROG" / ("APP" + std::to_string(number) + ".DEF"), registry_text);
    Reset_Application_Registry();
  }

 private:
  std::filesystem::path exec_;
};

}  // namespace annex_test

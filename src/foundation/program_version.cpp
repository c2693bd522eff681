#include "foundation/program_version.h"

#include <cstdio>
#include <cstring>

#include "platform/kwq_environment.h"
#include "platform/native_path.h"
#include "platform/text_lines.h"

namespace {
char Version_Line[256];
}  // namespace

const char* Read_Program_Version_File(const char* folder) {
  const char* exec = KWQGetEnv("EXEC");
  if (!exec || !folder) return nullptr;
  char built[1024];
  const int n = std::snprintf(built, sizeof built, "%s\\%s\\VERSION", exec, folder);
  if (n < 0 || n >= static_cast<int>(sizeof built)) return nullptr;
  FILE* file = std::fopen(Native_Path(built).c_str(), "rb");
  if (!file) return nullptr;
  // Only the line end is removed: a last line without one keeps its last character, and an
  // empty line stays empty.
  if (Read_Text_Line(file, Version_Line, sizeof Version_Line) < 0) Version_Line[0] = '\0';
  char line[512];
  while (Read_Text_Line(file, line, sizeof line) >= 0) {
    const std::size_t length = std::strlen(Version_Line);
    for (const char* p = std::strchr(line, '<'); p; p = std::strchr(p + 1, '<')) {
      // Two patch letters replace the last two characters of the version line.
      if (p[1] == '\0' || p[2] == '\0' || length < 2) continue;
      Version_Line[length - 2] = p[1];
      Version_Line[length - 1] = p[2];
    }
  }
  std::fclose(file);
  return Version_Line;
}

#include "annex/nad_text_io.h"

#include <cstring>

#include "foundation/environment_io.h"
#include "platform/kwq_environment.h"
#include "platform/kwq_identity.h"
#include "platform/text_lines.h"

int NAD_Read_Line(FILE* file, char* buf, int size) { return Read_Text_Line(file, buf, size) >= 0 ? 1 : 0; }

int NAD_Find_Keyword_Line(const char* keyword, FILE* file, int* number) {
  if (!keyword || !file) return 0;
  std::rewind(file);
  const std::size_t length = std::strlen(keyword);
  char line[512];
  while (NAD_Read_Line(file, line, sizeof line)) {
    if (std::strncmp(line, keyword, length) != 0) continue;
    if (number) {
      int value = 0;
      if (std::sscanf(line + length, "%d", &value) == 1) *number = value;
    }
    return 1;
  }
  return 0;
}

int NAD_Read_Quoted_String(FILE* file, char* buf, int size) {
  if (!buf || size < 1) return 0;
  buf[0] = '\0';
  if (!file) return 0;
  return Read_Quoted_String(file, buf, size);
}

const char* NAD_Get_Env(const char* name) { return name ? KWQGetEnv(name) : nullptr; }

int NAD_Application_Number() { return CurOb_Application_Number(); }

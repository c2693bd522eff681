#include "annex/nad_text_io.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr int Quote_Open = 0xAE;
constexpr int Quote_Close = 0xAF;
}  // namespace

int NAD_Read_Line(FILE* file, char* buf, int size) {
  if (!file || !buf || size <= 0) return 0;
  buf[0] = '\0';
  int n = 0;
  int c = 0;
  bool any = false;
  while ((c = std::fgetc(file)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (n < size - 1) buf[n++] = static_cast<char>(c);
  }
  buf[n] = '\0';
  if (n > 0 && buf[n - 1] == '\r') buf[--n] = '\0';
  return any ? 1 : 0;
}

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

int NAD_Read_Quoted_String(FILE* file, char* buf) {
  if (!buf) return 0;
  buf[0] = '\0';
  if (!file) return 0;
  int c = 0;
  do {
    c = std::fgetc(file);
  } while (c == ' ' || c == '\t' || c == '\n');
  if (c != Quote_Open) return 0;
  int n = 0;
  while ((c = std::fgetc(file)) != EOF && c != Quote_Close) {
    if (n == 99) {
      // Too long for the field: keep 99 characters, skip the rest of the string.
      while ((c = std::fgetc(file)) != EOF && c != Quote_Close) {
      }
      break;
    }
    buf[n++] = static_cast<char>(c);
  }
  buf[n] = '\0';
  return n;
}

const char* NAD_Get_Env(const char* name) {
  const char* value = name ? std::getenv(name) : nullptr;
  return value && *value ? value : nullptr;
}

int NAD_Application_Number() {
  const char* value = NAD_Get_Env("JX_APPLICATION_NUMBER");
  if (!value) return 153;
  return std::atoi(value) & 0xFFFF;
}

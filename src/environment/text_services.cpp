#include "environment/text_services.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "foundation/environment_io.h"
#include "platform/text_width.h"
#include "platform/window_drawing.h"

namespace {

constexpr int Buffer_Size = 512;

struct Letter {
  unsigned char cp850, ansi;
  const char* html;
};
constexpr Letter Letters[] = {
    {0x84, 0xE4, "&auml;"}, {0x94, 0xF6, "&ouml;"}, {0x81, 0xFC, "&uuml;"}, {0x8E, 0xC4, "&Auml;"},
    {0x99, 0xD6, "&Ouml;"}, {0x9A, 0xDC, "&Uuml;"}, {0xE1, 0xDF, "&szlig;"},
};

const char* Convert_Letters(const char* text, bool to_cp850, char* buffer) {
  int n = 0;
  for (; text && text[n] != '\0' && n < Buffer_Size - 1; ++n) {
    unsigned char c = static_cast<unsigned char>(text[n]);
    for (const Letter& l : Letters) {
      if (c == (to_cp850 ? l.ansi : l.cp850)) {
        c = to_cp850 ? l.cp850 : l.ansi;
        break;
      }
    }
    buffer[n] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return buffer;
}

}  // namespace

int Find_Keyword_Line(const char* keyword, FILE* file, int* value) {
  if (keyword == nullptr || file == nullptr) return 0;
  std::rewind(file);
  const std::size_t length = std::strlen(keyword);
  char line[511];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    if (std::strncmp(line, keyword, length) != 0) continue;
    if (value != nullptr) {
      const char* p = line + length;
      while (*p == ' ' || *p == '\t') ++p;
      char* end = nullptr;
      errno = 0;
      const long number = std::strtol(p, &end, 10);
      if (end != p && errno == 0 && number >= -2147483647L - 1 && number <= 2147483647L)
        *value = static_cast<int>(number);
    }
    return 1;
  }
  return 0;
}

char* Read_Line_Without_Newline(char* buffer, int size, FILE* file) {
  if (buffer == nullptr || file == nullptr || size <= 0) return nullptr;
  if (std::fgets(buffer, size, file) == nullptr) return nullptr;
  std::size_t n = std::strlen(buffer);
  if (n > 0 && buffer[n - 1] == '\n') buffer[--n] = '\0';
  if (n > 0 && buffer[n - 1] == '\r') buffer[--n] = '\0';
  return buffer;
}

int Skip_File_Blanks(FILE* file) { return Skip_White_Space(file); }

const char* Trim_Blanks_Static(const char* text) {
  static char buffer[Buffer_Size];
  int n = 0;
  for (; text && text[n] != '\0' && n < Buffer_Size - 1; ++n) buffer[n] = text[n];
  while (n > 0 && buffer[n - 1] == ' ') --n;
  buffer[n] = '\0';
  const char* first = buffer;
  while (*first == ' ') ++first;
  return first;
}

const char* Pad_With_Blanks_Static(const char* text, int len) {
  static char buffer[Buffer_Size];
  if (len < 0) len = 0;
  if (len > Buffer_Size - 1) len = Buffer_Size - 1;
  int n = 0;
  for (; text && n < len && text[n] != '\0'; ++n) buffer[n] = text[n];
  for (; n < len; ++n) buffer[n] = ' ';
  buffer[len] = '\0';
  return buffer;
}

int Length_Without_Trailing_Blanks(const char* text) {
  if (text == nullptr) return 0;
  int n = static_cast<int>(std::strlen(text));
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

void Blanks_To_Question_Marks(char* text) {
  for (; text && *text; ++text)
    if (*text == ' ') *text = '?';
}

void Question_Marks_To_Blanks(char* text) {
  for (; text && *text; ++text)
    if (*text == '?') *text = ' ';
}

const char* Convert_Ansi_To_Cp850_Static(const char* text) {
  static char buffer[Buffer_Size];
  return Convert_Letters(text, true, buffer);
}

const char* Convert_Cp850_To_Ansi_Static(const char* text) {
  static char buffer[Buffer_Size];
  return Convert_Letters(text, false, buffer);
}

const char* Convert_Umlauts_To_Html_Static(const char* text) {
  static char buffer[Buffer_Size];
  int n = 0;
  for (; text && *text != '\0' && n <= 503; ++text) {
    const unsigned char c = static_cast<unsigned char>(*text);
    const char* entity = nullptr;
    for (const Letter& l : Letters)
      if (c == l.cp850) entity = l.html;
    if (entity == nullptr) {
      buffer[n++] = static_cast<char>(c);
    } else {
      for (; *entity; ++entity) buffer[n++] = *entity;
    }
  }
  buffer[n] = '\0';
  return buffer;
}

int Text_Width_In_Font(const char* text, int font) {
  Pop_RFont(font);
  const int width = Text_Width_Pixels(text);
  Push_RFont();
  return width;
}

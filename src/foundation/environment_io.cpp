#include "foundation/environment_io.h"

#include <cctype>
#include <cstdarg>
#include <cstring>

#include "platform/text_lines.h"
#include "platform/window_screen.h"

namespace {

constexpr int Open_Quote = static_cast<unsigned char>(Quote_Open);
constexpr int Close_Quote = static_cast<unsigned char>(Quote_Close);

bool Is_Space(int c) { return c != EOF && std::isspace(static_cast<unsigned char>(c)) != 0; }

// The text after an opening delimiter up to close (consumed) into buf of size bytes; the rest
// of a longer text is skipped up to close. Answers the number of characters kept.
int Read_Until_Close(FILE* file, char* buf, int size, int close) {
  int len = 0;
  for (;;) {
    const int c = std::fgetc(file);
    if (c == close || c == EOF) break;
    if (len == size - 1) {
      int d = c;
      while (d != close && d != EOF) d = std::fgetc(file);
      break;
    }
    buf[len++] = static_cast<char>(c);
  }
  buf[len] = '\0';
  return len;
}

// The program's own formatted I/O (C locale, two exponent digits).
int Program_Fscanf(FILE* f, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = std::vfscanf(f, format, ap);
  va_end(ap);
  return n;
}

int Program_Fprintf(FILE* f, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = std::vfprintf(f, format, ap);
  va_end(ap);
  return n;
}

int Program_Sscanf(const char* s, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = std::vsscanf(s, format, ap);
  va_end(ap);
  return n;
}

// The table's sprintf entry has no buffer size; nothing of the program calls it.
int Program_Sprintf(char* s, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = std::vsprintf(s, format, ap);
  va_end(ap);
  return n;
}

int Run_Time_Fgetc(FILE* f) { return std::fgetc(f); }
int Run_Time_Fputc(int c, FILE* f) { return std::fputc(c, f); }
int Run_Time_Ungetc(int c, FILE* f) { return std::ungetc(c, f); }

}  // namespace

Stdio_Fct_Table Stdio_Functions = {
    18,           std::fopen,     std::fclose,     std::fread,      std::fwrite,
    std::ferror,  Program_Fscanf, Program_Fprintf, std::fseek,      std::ftell,
    std::fsetpos, std::fgetpos,   std::fgets,      Run_Time_Fgetc,  std::fputs,
    Run_Time_Fputc, Run_Time_Ungetc, Program_Sscanf, Program_Sprintf,
};

void Register_Stdio_Functions() { KWQSetStdioFctPtr(&Stdio_Functions); }

void Init_Environment_IO() {
  Register_Stdio_Functions();
  Set_MouseWheel_Activity(1);
}

int Skip_White_Space(FILE* file) {
  if (file == nullptr) return EOF;
  int c;
  do {
    c = std::fgetc(file);
  } while (c == ' ' || c == '\t' || c == '\n');
  return c;
}

int Read_Quoted_String(FILE* file, char* buf, int size) {
  if (buf == nullptr || size < 1) return 0;
  buf[0] = '\0';
  if (file == nullptr) return 0;
  // Blanks, tabs and line feeds go before «; any other character is consumed as the one that
  // is not «.
  if (Skip_White_Space(file) != Open_Quote) return 0;
  // At most 99 characters, whatever the buffer.
  return Read_Until_Close(file, buf, size < 100 ? size : 100, Close_Quote);
}

int Write_Quoted_String(FILE* file, const char* text) {
  return Write_Delimited_String(file, text, Open_Quote, Close_Quote);
}

int Read_Delimited_String(FILE* file, char* buf, int size, int open_char, int close_char) {
  if (buf == nullptr || file == nullptr || size <= 0) return -1;
  buf[0] = '\0';
  int c;
  do {
    c = std::fgetc(file);
  } while (Is_Space(c));
  if (c == EOF || c != (open_char & 0xFF)) return 0;
  return Read_Until_Close(file, buf, size, close_char & 0xFF);
}

int Write_Delimited_String(FILE* file, const char* text, int open_char, int close_char) {
  if (file == nullptr) return 1;
  const int n = std::fprintf(file, "%c%s%c", open_char & 0xFF, text != nullptr ? text : "",
                             close_char & 0xFF);
  return (n < 0 || std::ferror(file)) ? 1 : 0;
}

int Trim_String_Ends(char* text, int flags) {
  if (text == nullptr || text[0] == '\0') return 0;
  std::size_t len = std::strlen(text);
  if (flags & 2) {
    while (len > 0 && Is_Space(static_cast<unsigned char>(text[len - 1]))) --len;
    text[len] = '\0';
  }
  if (flags & 1) {
    std::size_t lead = 0;
    while (lead < len && Is_Space(static_cast<unsigned char>(text[lead]))) ++lead;
    if (lead > 0) {
      std::memmove(text, text + lead, len - lead + 1);
      len -= lead;
    }
  }
  return static_cast<int>(len);
}

int Copy_String_To_Field(const char* src, char* dst, int size, int flags) {
  if (dst == nullptr || size <= 0) return 0;
  dst[0] = '\0';
  std::size_t len = 0;
  if (src != nullptr) {
    while (len < static_cast<std::size_t>(size - 1) && src[len] != '\0') {
      dst[len] = src[len];
      ++len;
    }
    dst[len] = '\0';
  }
  if (flags & 3) len = static_cast<std::size_t>(Trim_String_Ends(dst, flags & 3));
  if (flags & 4) {
    while (len < static_cast<std::size_t>(size - 1)) dst[len++] = ' ';
    dst[len] = '\0';
  }
  return static_cast<int>(len);
}

int Read_Line_Bounded(FILE* file, char* buf, int size) {
  if (buf == nullptr || size <= 0) return -1;
  buf[0] = '\0';
  const int kept = Read_Text_Line(file, buf, size);
  return kept < 0 ? 1 : kept + 1;
}

int Skip_Rest_Of_Line(FILE* file) {
  if (file == nullptr) return EOF;
  int c;
  while ((c = std::fgetc(file)) != EOF && c != '\n') {
  }
  return c;
}

int Seek_Keyword_Line(FILE* file, const char* keyword, int rewind) {
  if (file == nullptr || keyword == nullptr || keyword[0] == '\0') return 0;
  if (rewind) std::rewind(file);
  std::size_t m = std::strlen(keyword);
  if (m > 100) m = 100;
  for (;;) {
    std::size_t i = 0;
    int c = std::fgetc(file);
    if (c == EOF) return 0;
    bool match = true;
    while (i < m) {
      if (c == EOF || c == '\n' || c != static_cast<unsigned char>(keyword[i])) {
        match = false;
        break;
      }
      ++i;
      if (i < m) c = std::fgetc(file);
    }
    if (match) {
      Skip_Rest_Of_Line(file);
      return 1;
    }
    if (c == EOF) return 0;
    if (c != '\n') Skip_Rest_Of_Line(file);
  }
}

namespace {

template <typename T>
int Read_Number_Line(FILE* file, T* values, int n, const char* conversion) {
  char line[200];
  if (file == nullptr || std::fgets(line, sizeof line, file) == nullptr) {
    if (values != nullptr)
      for (int i = 0; i < n; ++i) values[i] = 0;
    return 0;
  }
  if (n <= 0 || values == nullptr) return 1;
  int got = 0;
  const char* p = line;
  while (got < n) {
    while (*p != '\0' && Is_Space(static_cast<unsigned char>(*p))) ++p;
    if (*p == '\0') break;
    T v{};
    if (std::sscanf(p, conversion, &v) != 1) break;
    values[got++] = v;
    while (*p != '\0' && !Is_Space(static_cast<unsigned char>(*p))) ++p;
  }
  for (int i = got; i < n; ++i) values[i] = 0;
  return 1;
}

template <typename T>
int Read_Numbers(FILE* file, T* values, int n, const char* conversion) {
  if (file == nullptr || values == nullptr || n <= 0) return 0;
  int got = 0;
  while (got < n) {
    T v{};
    if (std::fscanf(file, conversion, &v) != 1) break;
    values[got++] = v;
  }
  for (int i = got; i < n; ++i) values[i] = 0;
  return got;
}

}  // namespace

int Read_Int_Line(FILE* file, int* values, int n) { return Read_Number_Line(file, values, n, "%i"); }

int Read_Double_Line(FILE* file, double* values, int n) {
  return Read_Number_Line(file, values, n, "%lf");
}

int Read_Ints(FILE* file, int* values, int n) { return Read_Numbers(file, values, n, " %i"); }

int Read_Doubles(FILE* file, double* values, int n) { return Read_Numbers(file, values, n, " %lf"); }

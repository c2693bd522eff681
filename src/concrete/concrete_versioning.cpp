#include "concrete/concrete_versioning.h"

#include <cerrno>
#include <cstdarg>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/atomic_file.h"
#include "foundation/component_files.h"
#include "foundation/numeric_routines.h"
#include "foundation/tool_messages.h"
#include "foundation/tools_allocation.h"
#include "platform/native_path.h"

const char Text_Placeholder[] = "!\xA7$%&/()=?";

namespace {

FILE* Version_Read_File = nullptr;
FILE* Version_Write_File = nullptr;
double Version_Stack[Version_Stack_Size] = {};
int Version_Level = 0;

constexpr unsigned char Coded_Blank = 0x8C;
// The longest number token: "%lf" of the largest double has 316 characters.
constexpr std::size_t Number_Token_Capacity = 320;

const char* const Newer_File_Text = "Alte Programmversion -> kann Daten nicht lesen!";

bool Is_Separator(int c) { return c != EOF && static_cast<unsigned char>(c) <= 0x20; }

// Drops bytes up to 0x20 and comments ('#' to the end of its line, whatever its length); the
// first other byte stays in the stream.
void Skip_Blanks_And_Comments(FILE* file) {
  if (file == nullptr) return;
  for (;;) {
    int c = std::getc(file);
    if (c == EOF) return;
    if (Is_Separator(c)) continue;
    if (c == '#') {
      while (c != EOF && c != '\n') c = std::getc(file);
      continue;
    }
    std::ungetc(c, file);
    return;
  }
}

// One token into buf (capacity bytes with its terminator). Numbers also end before a '#'.
// The byte that ended the token stays in the stream. False for no token or one too long (it
// is read past).
bool Read_Token(FILE* file, char* buf, std::size_t capacity, bool number) {
  if (file == nullptr || capacity == 0) return false;
  std::size_t n = 0;
  bool too_long = false;
  for (;;) {
    const int c = std::getc(file);
    if (c == EOF) break;
    if (Is_Separator(c) || (number && c == '#')) {
      std::ungetc(c, file);
      break;
    }
    if (n + 1 < capacity)
      buf[n++] = static_cast<char>(c);
    else
      too_long = true;
  }
  buf[n] = '\0';
  return n > 0 && !too_long;
}

bool Read_Double(FILE* file, double* out) {
  char buf[Number_Token_Capacity];
  if (!Read_Token(file, buf, sizeof buf, true)) return false;
  // Decimal numbers only, as the writer writes them: strtod would take "0x1p4" as well.
  const char* digits = buf[0] == '-' || buf[0] == '+' ? buf + 1 : buf;
  if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return false;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(buf, &end);
  if (end == buf || *end != '\0' || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

bool Read_Int(FILE* file, int* out) {
  char buf[Number_Token_Capacity];
  if (!Read_Token(file, buf, sizeof buf, true)) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(buf, &end, 10);
  if (end == buf || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  *out = static_cast<int>(v);
  return true;
}

int Round_Default(double d) {
  if (!(d > INT_MIN) || !(d < INT_MAX)) return d > 0 ? INT_MAX : (d < 0 ? INT_MIN : 0);
  return static_cast<int>(d >= 0 ? d + 0.5 : d - 0.5);
}

// The 't' decoding: coded blanks back, a lone blank and the placeholder to empty.
void Decode_Text(char* text) {
  Decode_Text_Token(text);
  if (std::strcmp(text, Text_Placeholder) == 0) text[0] = '\0';
}

int Read_Text_Token(char* out, bool coded) {
  char buf[Version_Text_Capacity];
  if (!Read_Token(Version_Read_File, buf, sizeof buf, false)) return 1;
  if (coded) Decode_Text(buf);
  std::memcpy(out, buf, std::strlen(buf) + 1);
  return 0;
}

int Print(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Print(const char* format, ...) {
  if (Version_Write_File == nullptr) return 1;
  va_list args;
  va_start(args, format);
  const int n = std::vfprintf(Version_Write_File, format, args);
  va_end(args);
  return n < 0 ? 1 : 0;
}

// A text that reads back as one token: not empty, no byte up to 0x20, not a comment start,
// short enough for the reader.
bool Is_Plain_Token(const char* text) {
  const std::size_t n = std::strlen(text);
  if (n == 0 || n >= Version_Text_Capacity || text[0] == '#') return false;
  for (std::size_t i = 0; i < n; ++i)
    if (static_cast<unsigned char>(text[i]) <= 0x20) return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Reading

int Begin_Version_Read(FILE* file, double program_data_version) {
  Version_Read_File = file;
  Version_Level = 0;
  Version_Stack[0] = 0.0;
  if (file == nullptr) return 1;
  Skip_Blanks_And_Comments(file);
  double v = 0.0;
  if (!Read_Double(file, &v)) return 1;
  Version_Stack[0] = v;
  if (v == -1.0) return -1;
  if (v > program_data_version) {
    Show_Tool_Message_Line(0, "%s", Newer_File_Text);
    return 2;
  }
  return 0;
}

int Begin_Version_Block(double program_structure_version) {
  if (Version_Level + 1 >= Version_Stack_Size) return 1;
  Skip_Blanks_And_Comments(Version_Read_File);
  ++Version_Level;
  Version_Stack[Version_Level] = 0.0;
  double v = 0.0;
  if (!Read_Double(Version_Read_File, &v)) return 1;
  Version_Stack[Version_Level] = v;
  if (v > program_structure_version) {
    Show_Tool_Message_Line(0, "%s", Newer_File_Text);
    return 2;
  }
  return 0;
}

void End_Version_Block() {
  if (Version_Level > 0) --Version_Level;
}

int Open_Version_Level(double version) {
  if (Version_Level + 1 >= Version_Stack_Size) return 1;
  Version_Stack[++Version_Level] = version;
  return 0;
}

int Get_Version_Level() { return Version_Level; }

double Get_Current_Version() { return Version_Stack[Version_Level]; }

void Set_Current_Version(double v) { Version_Stack[Version_Level] = v; }

int Read_Versioned_Value(void* out, char kind, double since, double default_value) {
  if (out == nullptr) return 1;
  Skip_Blanks_And_Comments(Version_Read_File);
  if (since > Get_Current_Version()) {
    switch (kind) {
      case 'd': *static_cast<double*>(out) = default_value; return 0;
      case 'i': *static_cast<int*>(out) = Round_Default(default_value); return 0;
      case 'c': *static_cast<char*>(out) = '\0'; return 0;
      case 's':
      case 't': static_cast<char*>(out)[0] = '\0'; return 0;
      default: return 1;
    }
  }
  switch (kind) {
    case 'c': {
      const int c = Version_Read_File != nullptr ? std::getc(Version_Read_File) : EOF;
      if (c == EOF) return 1;
      *static_cast<char*>(out) = static_cast<char>(c);
      return 0;
    }
    case 'd': return Read_Double(Version_Read_File, static_cast<double*>(out)) ? 0 : 1;
    case 'i': return Read_Int(Version_Read_File, static_cast<int*>(out)) ? 0 : 1;
    case 's': return Read_Text_Token(static_cast<char*>(out), false);
    case 't': return Read_Text_Token(static_cast<char*>(out), true);
    default: return 1;
  }
}

int Skip_Versioned_Value(char kind, double since) {
  alignas(double) char scratch[316];
  return Read_Versioned_Value(scratch, kind, since, 0.0);
}

int Skip_Value(char kind) { return Skip_Versioned_Value(kind, Get_Current_Version()); }

int Read_Versioned_Text(char* text, double since, const char* default_text) {
  if (text == nullptr) return 1;
  if (Round_To_Decimals(Get_Current_Version() - since, 2) < 0) {
    Copy_String_Bounded(text, default_text != nullptr ? default_text : "", Version_Text_Capacity);
    return 0;
  }
  Skip_Blanks_And_Comments(Version_Read_File);
  if (since > Get_Current_Version()) {
    text[0] = '\0';
    return 0;
  }
  return Read_Text_Token(text, true);
}

int Read_Versioned_Block_Text(char** text, double since, const char* default_text) {
  if (text == nullptr) return 1;
  Free_And_Clear(text);
  if (Round_To_Decimals(Get_Current_Version() - since, 2) < 0) {
    if (default_text == nullptr) return 0;
    const std::size_t n = std::strlen(default_text);
    if (n > static_cast<std::size_t>(Version_Block_Text_Max)) return 1;
    char* copy = static_cast<char*>(Realloc_Or_Exit(nullptr, n + 1, 0));
    std::memcpy(copy, default_text, n + 1);
    *text = copy;
    return 0;
  }
  int length = 0;
  if (Read_Versioned_Value(&length, 'i', Get_Current_Version(), 0.0) != 0) return 1;
  if (length < 0 || length > Version_Block_Text_Max) return 1;
  if (length == 0) return 0;
  char* buf = static_cast<char*>(Realloc_Or_Exit(nullptr, static_cast<std::size_t>(length) + 1, 0));
  const bool whole = std::getc(Version_Read_File) != EOF &&
                     std::fread(buf, 1, static_cast<std::size_t>(length), Version_Read_File) ==
                         static_cast<std::size_t>(length);
  if (!whole) {
    Free_And_Clear(&buf);
    return 1;
  }
  buf[length] = '\0';
  *text = buf;
  return 0;
}

int Read_Int_Value() {
  Skip_Blanks_And_Comments(Version_Read_File);
  int v = 1;
  return Read_Int(Version_Read_File, &v) ? v : 1;
}

int Read_Versioned_Int(double since, double default_value) {
  Skip_Blanks_And_Comments(Version_Read_File);
  if (since > Get_Current_Version()) return Round_Default(default_value);
  return Read_Int_Value();
}

long Get_Read_Position() { return Version_Read_File != nullptr ? std::ftell(Version_Read_File) : -1L; }

int Set_Read_Position(long position) {
  if (Version_Read_File == nullptr || position < 0) return 1;
  return std::fseek(Version_Read_File, position, SEEK_SET) == 0 ? 0 : 1;
}

FILE* Get_Version_Read_File() { return Version_Read_File; }

FILE* Get_Version_Write_File() { return Version_Write_File; }

// ---------------------------------------------------------------------------------------
// Writing

int Begin_Version_Write(FILE* file, double data_version) {
  Version_Write_File = file;
  if (!std::isfinite(data_version)) return 1;
  return Print(" %lf  # Datenversionsnummer\n", data_version);
}

int Begin_Version_Write_Block(double structure_version) {
  if (!std::isfinite(structure_version)) return 1;
  return Print(" %lf # Strukturversionsnummer\n", structure_version);
}

void End_Version_Write_Block() {}

int Write_Versioned_Value(const void* value, char kind) {
  if (value == nullptr || Version_Write_File == nullptr) return 1;
  switch (kind) {
    case 'c': return Print(" %c ", *static_cast<const char*>(value));
    case 'd': {
      const double v = *static_cast<const double*>(value);
      return std::isfinite(v) ? Print(" %e ", v) : 1;
    }
    case 'i': return Print(" %d ", *static_cast<const int*>(value));
    case 's': {
      const char* text = static_cast<const char*>(value);
      return Is_Plain_Token(text) ? Print(" %s ", text) : 1;
    }
    case 't': {
      char coded[Version_Text_Written_Max + 1];
      Copy_String_Bounded(coded, static_cast<const char*>(value), sizeof coded);
      if (coded[0] == '\0') return Print(" %s ", Text_Placeholder);
      // Every byte that would end the token stands coded, as a blank does.
      for (char* p = coded; *p != '\0'; ++p)
        if (static_cast<unsigned char>(*p) <= 0x20) *p = static_cast<char>(Coded_Blank);
      if (coded[0] == '#') return 1;
      return Print(" %s ", coded);
    }
    default: return 1;
  }
}

int Write_Placeholder_Value(char kind) {
  static const char stars[] = "***";
  const char star = '*';
  const double minus_one = -1.0;
  const int zero = 0;
  switch (kind) {
    case 'c': return Write_Versioned_Value(&star, 'c');
    case 'd': return Write_Versioned_Value(&minus_one, 'd');
    case 'i': return Write_Versioned_Value(&zero, 'i');
    case 's':
    case 't': return Write_Versioned_Value(stars, kind);
    default: return 1;
  }
}

int End_Value_Line() { return Print("\n"); }

int Write_Versioned_Block_Text(char* const* text) {
  if (Version_Write_File == nullptr) return 1;
  const int length = (text != nullptr && *text != nullptr) ? static_cast<int>(std::strlen(*text)) : 0;
  if (Write_Versioned_Value(&length, 'i') != 0) return 1;
  if (length > 0 &&
      std::fwrite(*text, 1, static_cast<std::size_t>(length), Version_Write_File) != static_cast<std::size_t>(length))
    return 1;
  return Print("\n");
}

int Write_Version_Comment(const char* text) {
  // A line break inside the comment would turn its rest into values.
  std::string line = text != nullptr ? text : "";
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  return Print("# %s\n", line.c_str());
}

void Encode_Text_Token(char* text) {
  if (text == nullptr) return;
  if (text[0] == '\0') {
    text[0] = ' ';
    text[1] = '\0';
  }
  for (char* p = text; *p != '\0'; ++p)
    if (*p == ' ') *p = static_cast<char>(Coded_Blank);
}

void Decode_Text_Token(char* text) {
  if (text == nullptr) return;
  for (char* p = text; *p != '\0'; ++p)
    if (static_cast<unsigned char>(*p) == Coded_Blank) *p = ' ';
  if (std::strcmp(text, " ") == 0) text[0] = '\0';
}

// ---------------------------------------------------------------------------------------
// Whole files

namespace {

struct Versioned_Writer {
  double version;
  int (*write)(void*);
  void* data;
};

int Write_Versioned_Content(FILE* file, const void* job) {
  const auto* w = static_cast<const Versioned_Writer*>(job);
  const int failed = Begin_Version_Write(file, w->version) != 0 || w->write(w->data) != 0;
  Version_Write_File = nullptr;
  return failed;
}

}  // namespace

int Write_Versioned_File(const char* path, double data_version, int (*write)(void* data), void* data) {
  if (path == nullptr || write == nullptr) return 1;
  const Versioned_Writer job{data_version, write, data};
  return Write_File_Atomically(Native_Path(path).c_str(), Write_Versioned_Content, &job);
}

int Read_Versioned_File(const char* path, double program_data_version, int (*read)(void* data), void* data) {
  if (path == nullptr || read == nullptr) return 1;
  FILE* file = Open_Regular_File_For_Reading(Native_Path(path).c_str());
  int result = 1;
  if (file != nullptr) {
    result = Begin_Version_Read(file, program_data_version);
    if (result == 0) result = read(data) != 0 ? 1 : 0;
    std::fclose(file);
    Version_Read_File = nullptr;
    Version_Level = 0;
  }
  if (result == 1) Show_Tool_Error("Datei %s nicht lesbar", path);
  return result;
}

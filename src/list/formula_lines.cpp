#include "list/formula_lines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/code_page.h"
#include "foundation/program_version.h"
#include "foundation/tools_allocation.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/picture_records.h"
#include "list/point_transforms.h"
#include "platform/list_library.h"
#include "platform/win_format.h"

namespace {

constexpr int Approximately_Equal = -9;  // the byte 0xF7 as a signed char
constexpr char Square_Sign = '\xFD';     // ² of the list font
constexpr char Cube_Sign = '\xFA';       // ³ of the list font
constexpr char Arrow_Sign = '\x88';      // ⇒ before a consequence

struct Formula_State_Rec {
  int style = 7;
  int trim_zeros = 0;
  int formula_output = 1;
  int note_output = 1;
  char* buffer = nullptr;  // the last formula line
  std::size_t capacity = 0;
};

Formula_State_Rec Formula_State;

// Markups that a replacement ending in "╬r" must open again, in this order.
const char* const Reopen_Markups[] = {"╬\\"_cp, "╬/"_cp, "╬_"_cp, "╬u"_cp, "╬b"_cp, "╬s"_cp};

// Decimals as the number formats can take them.
int Format_Decimals(int decimals) { return std::clamp(decimals, 0, 15); }

bool Text_Layout() { return Get_List_Format_Level() > 334; }

bool Ends_With_Line_Feed(std::string_view text) { return !text.empty() && text.back() == '\n'; }

// Formats into a fixed buffer; a text that does not fit is cut.
template <std::size_t N>
void Format_Into(char (&text)[N], const char* format, va_list args) {
  text[0] = '\0';
  if (format == nullptr) return;
  if (_vsnprintf(text, N, format, args) < 0) text[N - 1] = '\0';
}

bool Markup_Open_In(std::string_view text, std::string_view markup, std::size_t position) {
  if (markup.empty()) return false;
  position = std::min(position, text.size());
  const std::string_view before = text.substr(0, position);
  const std::size_t last = before.rfind(markup);
  if (last == std::string_view::npos) return false;
  return before.find("╬r"_cp, last + markup.size()) == std::string_view::npos;
}

std::string Replace_Reopening(std::string_view text, std::string_view pattern, std::string_view replacement) {
  if (pattern.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, pattern.size(), pattern) != 0) {
      out += text[i++];
      continue;
    }
    bool open[std::size(Reopen_Markups)];
    for (std::size_t k = 0; k < std::size(Reopen_Markups); ++k)
      open[k] = Markup_Open_In(out, Reopen_Markups[k], out.size());
    out += replacement;
    for (std::size_t k = 0; k < std::size(Reopen_Markups); ++k)
      if (open[k]) out += Reopen_Markups[k];
    i += pattern.size();
  }
  return out;
}

// Drops the zeros behind the last significant decimal, and the point when only zeros follow
// it: 2.500 → 2.5, 3.000 kN → 3 kN, "5. Schritt" → "5 Schritt".
std::string Trim_Decimal_Zeros(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  const std::size_t n = line.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = line[i];
    if (c == '.' && i > 0 && i + 1 < n && std::isdigit(static_cast<unsigned char>(line[i - 1]))) {
      std::size_t end = i + 1;
      while (end < n && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
      std::size_t kept = end;
      while (kept > i + 1 && line[kept - 1] == '0') --kept;
      if (kept > i + 1) out.append(line.substr(i, kept - i));
      i = end - 1;
      continue;
    }
    out += c;
  }
  return out;
}

// Keeps the prepared line in the formula buffer, grown to the line's length + 20.
const char* Store_Formula_Line(const std::string& line) {
  auto& f = Formula_State;
  const std::size_t need = line.size() + 20;
  if (f.buffer == nullptr || f.capacity < need) {
    f.buffer = static_cast<char*>(Realloc_Or_Exit(f.buffer, need, 0));
    f.capacity = need;
  }
  std::memcpy(f.buffer, line.c_str(), line.size() + 1);
  return f.buffer;
}

// Writes a text into the open paragraph in pieces that the text stream takes whole.
void Write_Paragraph_Text(FILE* stream, std::string_view text) {
  constexpr std::size_t Piece = 900;
  if (text.empty()) Print_List_Text(stream, "%s", "");
  for (std::size_t i = 0; i < text.size(); i += Piece) {
    const std::string piece(text.substr(i, Piece));
    Print_List_Text(stream, "%s", piece.c_str());
  }
}

// A one-paragraph text in the given style, always ended by a line feed.
int Write_Text_Paragraph(FILE* stream, int style, std::string_view text) {
  Set_List_Font_Style(style);
  Write_Paragraph_Text(stream, text);
  if (!Ends_With_Line_Feed(text)) Print_List_Text(stream, "\n");
  return End_List_Paragraph(stream);
}

void Write_Formula_Block(FILE* stream, const std::string& line) {
  const bool underscore = line.find("╬_"_cp) != std::string::npos;
  Print_To_Stream(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
  Print_To_Stream(stream, " %s", line.c_str());
  if (!Ends_With_Line_Feed(line)) Print_To_Stream(stream, "\n");
  if (underscore) Print_To_Stream(stream, " \n");
  Print_To_Stream(stream, "#END_OF_TEXT\n");
  if (underscore) OLI_setYPositionCM(stream, 1, -0.38);
  OLI_setYPositionCM(stream, 1, -0.6011);
}

const char* Prepare_Formula_Line(FILE* stream, const char* text) {
  std::string line = Formula_State.trim_zeros ? Trim_Decimal_Zeros(text) : std::string(text);
  line = Replace_Reopening(line, std::string_view(&Square_Sign, 1), "╬/2╬r"_cp);
  line = Replace_Reopening(line, std::string_view(&Cube_Sign, 1), "╬/3╬r"_cp);
  const char* stored = Store_Formula_Line(line);
  if (stream == nullptr || !Formula_State.formula_output) return stored;
  if (Text_Layout())
    Write_Text_Paragraph(stream, Formula_State.style, line);
  else
    Write_Formula_Block(stream, line);
  return stored;
}

int Note_Text(FILE* stream, const char* format, va_list args) {
  if (stream == nullptr) return 0;
  char text[1000];
  Format_Into(text, format, args);
  const std::string_view view(text);
  if (Text_Layout()) return Write_Text_Paragraph(stream, 3, view);
  Print_To_Stream(stream, "#SHOWTABLE\n 0 0 1\n");
  Print_To_Stream(stream, " %s", text);
  if (!Ends_With_Line_Feed(view)) Print_To_Stream(stream, "\n");
  Print_To_Stream(stream, " 0 0 0 0\n");
  OLI_setYPositionCM(stream, 1, -0.85);
  return static_cast<int>(view.size());
}

// "a rel b" of a comparison line.
int Format_Comparison_Core(char* out, std::size_t size, double a, int code, double b, int decimals) {
  const int n = Format_Decimals(decimals);
  return std::snprintf(out, size, "%.*f %c %.*f", n, a, code, n, b);
}

bool Required_Relation_Holds(const char* relation, int code) {
  if (relation == nullptr) return true;
  const std::string_view r(relation);
  if (r == "<=" || r == "=<") return code != '>';
  if (r == ">=" || r == "=>") return code != '<';
  if (r == "<") return code == '<';
  if (r == ">") return code == '>';
  return true;
}

const char* Or_Empty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

int Relation_Code_With_Tolerance(double a, double b, int decimals, double tolerance) {
  if (Round_To_Decimals(std::fabs(a - b), decimals) == 0) return '=';
  if (Round_To_Decimals(a - b, decimals) > 0) return '>';
  if (Round_To_Decimals(std::fabs(a - b) - tolerance, decimals) <= 0) return Approximately_Equal;
  return '<';
}

int Relation_Code(double a, double b, int decimals) {
  if (Round_To_Decimals(std::fabs(a - b), decimals) == 0) return '=';
  return Round_To_Decimals(a - b, decimals) > 0 ? '>' : '<';
}

const char* Format_Comparison_Text(double a, double b, int decimals, double tolerance, int kind,
                                   const char* name, const char* unit) {
  static char text[512];
  const int n = Format_Decimals(decimals);
  const int code = Relation_Code_With_Tolerance(a, b, decimals, tolerance);
  int used = unit != nullptr
                 ? std::snprintf(text, sizeof text, "%.*f %s %c %.*f %s", n, a, unit, code, n, b, unit)
                 : std::snprintf(text, sizeof text, "%.*f %c %.*f", n, a, code, n, b);
  if (used < 0) {
    text[0] = '\0';
    used = 0;
  }
  if (name == nullptr || static_cast<std::size_t>(used) >= sizeof text) return text;
  const double d = Round_To_Decimals(a - b, decimals);
  bool shown = false;
  double value = 0;
  switch (kind) {
    case 2: shown = d > 0; value = a; break;
    case 3: shown = d < 0; value = b; break;
    case 4: shown = d > 0; value = b; break;
    default: shown = d < 0; value = a; break;
  }
  if (shown)
    std::snprintf(text + used, sizeof text - used, "  %c %s = %.*f %s", Arrow_Sign, name, n, value, Or_Empty(unit));
  return text;
}

char* Format_Comparison_Line_Text(const char* name, double a, const char* relation, double b,
                                  int decimals, char* out, std::size_t out_size) {
  if (out == nullptr || out_size == 0) return out;
  const int code = Relation_Code(a, b, decimals);
  const int used = Format_Comparison_Core(out, out_size, a, code, b, decimals);
  if (used < 0 || static_cast<std::size_t>(used) >= out_size) return out;
  if (!Required_Relation_Holds(relation, code))
    std::snprintf(out + used, out_size - used, "  %c  %s = %.*f", Arrow_Sign, Or_Empty(name),
                  Format_Decimals(decimals), b);
  return out;
}

int Print_Comparison_Line(FILE* stream, const char* label, double a, const char* relation, double b,
                          int decimals, const char* second_label, const char* unit,
                          const char* failure_text) {
  const int code = Relation_Code(a, b, decimals);
  const bool holds = Required_Relation_Holds(relation, code);
  char comparison[256];
  Format_Comparison_Core(comparison, sizeof comparison, a, code, b, decimals);
  const char* emphasis = holds ? "" : "╬b"_cp;
  char line[1024];
  std::snprintf(line, sizeof line, "%s %s%s╬r %s %s%s"_cp, Or_Empty(label), emphasis, comparison,
                Or_Empty(second_label), emphasis, holds ? Or_Empty(unit) : Or_Empty(failure_text));
  Print_Formula_Line(stream, line, (!holds && failure_text != nullptr) ? 0 : 1);
  return holds ? 1 : 0;
}

const char* Print_Formula_Text(FILE* stream, const char* format, ...) {
  char text[255];
  va_list args;
  va_start(args, format);
  Format_Into(text, format, args);
  va_end(args);
  return Prepare_Formula_Line(stream, text);
}

void Print_Formula_Line(FILE* stream, const char* text, int no_mark) {
  if (stream == nullptr) {
    Print_Formula_Text(nullptr, "%s", Or_Empty(text));
    return;
  }
  OLI_reserveSpaceCM(stream, 0.76);
  Print_Formula_Text(stream, "%s", Or_Empty(text));
  if (no_mark != 0) return;
  // The mark stands on the same line, behind the text area.
  OLI_setYPositionCM(stream, 1, -0.38);
  OLI_setMarginsCM(stream, 1, Get_List_Text_Width(), Get_List_Right_Margin());
  Print_Formula_Text(stream, "%s", "╬b!!"_cp);
  OLI_setMarginsCM(stream, 1, Get_List_Left_Margin(), Get_List_Right_Margin());
}

int Set_Formula_Style(int style) { return Formula_State.style = style; }
int Get_Formula_Style() { return Formula_State.style; }
int Set_Formula_Trim_Zeros(int on) { return Formula_State.trim_zeros = on; }
int Get_Formula_Trim_Zeros() { return Formula_State.trim_zeros; }

int Set_Formula_Output(int on) {
  const int old = Formula_State.formula_output;
  Formula_State.formula_output = on;
  return old;
}

int Set_Note_Output(int on) {
  const int old = Formula_State.note_output;
  Formula_State.note_output = on;
  return old;
}

int Get_Formula_Chars_Per_Line() { return Get_List_Chars_Per_Line(Formula_State.style); }

int Markup_Open_At(const char* text, const char* markup, int position) {
  if (text == nullptr || markup == nullptr || position <= 0) return 0;
  return Markup_Open_In(text, markup, static_cast<std::size_t>(position)) ? 1 : 0;
}

int Subscript_Open_At(const char* text, int position) { return Markup_Open_At(text, "╬\\"_cp, position); }
int Superscript_Open_At(const char* text, int position) { return Markup_Open_At(text, "╬/"_cp, position); }
int Markup_Underscore_Open_At(const char* text, int position) { return Markup_Open_At(text, "╬_"_cp, position); }
int Bold_Open_At(const char* text, int position) { return Markup_Open_At(text, "╬b"_cp, position); }
int Markup_S_Open_At(const char* text, int position) { return Markup_Open_At(text, "╬s"_cp, position); }

void Replace_Reopening_Markups(char* text, const char* pattern, const char* replacement, std::size_t size) {
  if (text == nullptr || pattern == nullptr || size == 0) return;
  const std::string result = Replace_Reopening(text, pattern, Or_Empty(replacement));
  const std::size_t n = std::min(result.size(), size - 1);
  std::memcpy(text, result.data(), n);
  text[n] = '\0';
}

void Print_Tabbed_Line(FILE* stream, double tab_position, const char* text) {
  if (stream == nullptr) return;
  Set_List_Font_Style(Formula_State.style);
  const double stops[1] = {tab_position};
  Set_List_Tab_Stops(50, nullptr, stops, 1);
  Write_Paragraph_Text(stream, Or_Empty(text));
  Reset_List_Tab_Stops();
  End_List_Paragraph(stream);
}

void Print_Tabbed_Line_Formatted(FILE* stream, double tab_position, const char* format, ...) {
  if (stream == nullptr) return;
  char text[255];
  va_list args;
  va_start(args, format);
  Format_Into(text, format, args);
  va_end(args);
  Print_Tabbed_Line(stream, tab_position, text);
}

int Print_Note_Text(FILE* stream, const char* format, ...) {
  if (!Formula_State.note_output) return 0;
  va_list args;
  va_start(args, format);
  const int result = Note_Text(stream, format, args);
  va_end(args);
  return result;
}

int Print_Note_Text_Always(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = Note_Text(stream, format, args);
  va_end(args);
  return result;
}

void Print_Small_Text(FILE* stream, const char* format, ...) {
  if (stream == nullptr) return;
  char text[1000];
  va_list args;
  va_start(args, format);
  Format_Into(text, format, args);
  va_end(args);
  const std::string_view view(text);
  if (Text_Layout()) {
    Write_Text_Paragraph(stream, 5, view);
    return;
  }
  Print_To_Stream(stream, "#SHOWTABLE\n 1 0 0\n");
  Print_To_Stream(stream, " %s", text);
  // Without its line feed the text would swallow the block's closing line.
  if (!Ends_With_Line_Feed(view)) Print_To_Stream(stream, "\n");
  Print_To_Stream(stream, " 0 0 0 0\n");
  OLI_setYPositionCM(stream, 1, -0.9);
}

void Print_Program_Version_Line(FILE* stream, const char* folder) {
  if (stream == nullptr || folder == nullptr) return;
  char name[99];
  std::snprintf(name, sizeof name, "%.98s", folder);
  char text[256];
  if (const char* version = Read_Program_Version_File(name)) {
    std::snprintf(text, sizeof text, "%s", version);
  } else {
    for (char* p = name; *p != '\0'; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    const std::string fallback = std::string(name) + " Version: ???";
    std::snprintf(text, sizeof text, "%.99s", fallback.c_str());
  }
  const std::size_t length = std::strlen(text);
  if (length == 0) return;
  const double left = Get_List_Left_Margin();
  const double right = Get_List_Right_Margin();
  OLI_setMarginsCM(stream, 1, left + (Get_List_Text_Width() + 1) - 0.13333 * static_cast<double>(length), right);
  Print_Note_Text_Always(stream, "%s", text);
  OLI_setMarginsCM(stream, 1, left, right);
}

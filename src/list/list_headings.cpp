#include "list/list_headings.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "foundation/code_page.h"
#include "foundation/trace_timing.h"
#include "list/list_stream.h"
#include "list/picture_records.h"
#include "platform/list_library.h"
#include "platform/list_view/list_markup.h"
#include "platform/win_format.h"

int List_Heading_Level = 0;

namespace {

constexpr int Levels = 6;

struct List_Heading_State_Rec {
  int counters[Levels] = {};
  int deepest_level = 3;
  int level_modes[Levels] = {1, 1, 1, 1, 1, 1};
  double level_widths[Levels] = {0.28, 0.28, 0.28, 0.28, 0.28, 0.28};
  int compact = 0;
  int numbering_off = 0;
  int bookmark_depth = 2;
  int outline_depth = 3;
  int last_outline_level = -1;
  char last_number[64] = "???";
  int write_switch = 1;
  double extra_margin_text = 0.0;
  double extra_margin_picture = 0.0;
  float left_margin = 0.0f;
  float right_margin = 0.0f;
  double text_width = 17.0;
};

List_Heading_State_Rec Heading_State;

constexpr int Position_Slots = 10;
bool Position_In_Use[Position_Slots] = {};

double Width_Of_Mode(int mode) { return mode == 1 ? 0.28 : 0.48; }

void Set_Margins(FILE* stream) {
  OLI_setMarginsCM(stream, 1, Heading_State.left_margin, Heading_State.right_margin);
}

// Formats a heading text into 255 characters; a longer text is cut to 254.
void Format_Heading(char (&text)[255], const char* format, va_list args) {
  text[0] = '\0';
  if (format == nullptr) return;
  if (_vsnprintf(text, sizeof text, format, args) < 0) text[sizeof text - 1] = '\0';
}

// Outline bookkeeping of Print_List_Heading: the bookmark kind of the heading.
int Outline_Bookmark_Kind(FILE* stream, int level) {
  auto& h = Heading_State;
  const int outline = std::min(h.outline_depth, h.bookmark_depth - 1);
  if (level < 1 || level > outline) return 0;
  if (h.last_outline_level >= level && stream != nullptr)
    for (int i = 0; i < h.last_outline_level - level + 1; ++i) OLI_setBookmark(stream, 17, nullptr);
  h.last_outline_level = level;
  return 16;
}

// Indent of the heading text behind its number column.
double Heading_Indent() {
  const auto& h = Heading_State;
  const int deepest = std::min(h.deepest_level, Levels);
  double indent = 0.0;
  for (int j = 0; j < deepest; ++j) indent += h.level_widths[j];
  return indent + (deepest == 3 ? 0.3 : deepest == 4 ? 0.2 : 0.35);
}

// Counters of a heading of level e: its own advances, the deeper ones restart.
void Advance_Counters(int level, int e) {
  auto& h = Heading_State;
  h.deepest_level = std::max({h.deepest_level, 1, e});
  h.counters[e - 1] += 1;
  if (level <= 5)
    for (int j = e; j < Levels; ++j) h.counters[j] = 0;
}

std::string Heading_Number(int e) {
  std::string number;
  for (int j = 0; j < e; ++j) number += std::to_string(Heading_State.counters[j]) + ".";
  return number;
}

// The heading as a picture block, the form of the older list readers.
void Write_Heading_Picture_Layout(FILE* stream, int level, const char* text, bool want_bookmark, int kind) {
  auto& h = Heading_State;
  const int e = std::min(level, Levels);
  const int size = e == 1 ? 5 : 4;
  const double y1 = e == 1 ? 0.2 : 0.1;
  const double y2 = e == 1 ? 0.21 : 0.11;
  const double height = e == 1 ? 0.8 : 0.7;
  const bool bold = e == 2 || e == 3;
  if (e == 1) h.extra_margin_picture = 0.0;
  Advance_Counters(level, e);
  if (stream == nullptr) return;

  std::string written = text;
  const std::string number = Heading_Number(e);
  if (!h.numbering_off && h.compact) {
    written = number + " " + text;
    std::snprintf(h.last_number, sizeof h.last_number, "%s", number.c_str());
  } else if (!h.numbering_off) {
    written = number + " " + text;
  }
  if (h.write_switch) {
    OLI_setMarginsCM(stream, 1, h.extra_margin_picture, h.right_margin);
    OLI_reserveSpaceCM(stream, 3.0f);
    Print_To_Stream(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_To_Stream(stream, "%d\n", -1);
    Print_To_Stream(stream, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, height);
    Print_To_Stream(stream, " 7 %d\n", size);
    const auto text_record = [&](double x, const char* t) {
      const double ys[2] = {y1, y2};
      for (int row = 0; row < (bold ? 2 : 1); ++row)
        for (int shift = 0; shift < (bold ? 2 : 1); ++shift)
          Print_To_Stream(stream, " 2 %lf %lf \xAE%s\xAF\n", x + 0.01 * shift, ys[row], t);
    };
    if (h.numbering_off || h.compact) {
      text_record(0.0, written.c_str());
    } else {
      for (int j = 0; j < e; ++j) text_record(j * h.level_widths[j], (std::to_string(h.counters[j]) + ".").c_str());
      text_record(Heading_Indent(), text);
    }
    Print_To_Stream(stream, " -1\n");
  }
  if (want_bookmark && e <= h.bookmark_depth) {
    OLI_setBookmark(stream, kind, written.c_str());
    OLI_setBookmark(stream, 15, "");
  }
  if (!h.write_switch) return;
  OLI_setYPositionCM(stream, 1, -0.6);
  h.left_margin = static_cast<float>((h.compact || h.extra_margin_picture != 0.0) ? 0.0 : Heading_Indent());
  Set_Margins(stream);
}

// The heading in the text layout: counters, margins, bookmark and the heading paragraph.
void Write_Heading_Text_Layout(FILE* stream, int level, const char* text, bool want_bookmark, int kind) {
  auto& h = Heading_State;
  const int e = std::min(level, Levels);
  Advance_Counters(level, e);
  const int style = e == 1 ? 5 : 4;
  const double space_after = e == 1 ? 0.1 : 0.0;
  const char* line_format = e == 1 ? "%s\n" : "╬H%s╬r\n"_cp;
  if (e == 1) h.extra_margin_text = 0.0;
  if (stream == nullptr) return;

  if (h.write_switch) {
    if (!h.compact) {
      h.left_margin = static_cast<float>(h.extra_margin_text);
      Set_Margins(stream);
    }
    OLI_setYPositionCM(stream, 1, 0.254);
    OLI_reserveSpaceCM(stream, 3.0f);
  }

  std::string heading = text;
  std::string bookmark = text;
  bool tab_stop = false;
  double indent = 0.0;
  if (!h.numbering_off) {
    const std::string number = Heading_Number(e);
    std::snprintf(h.last_number, sizeof h.last_number, "%s", number.c_str());
    const std::string pair = "\xCE@";
    heading = pair + number + (h.compact ? " " : "╬t"_cp) + text;
    bookmark = pair + number + " " + text;
    if (!h.compact) {
      indent = Heading_Indent();
      tab_stop = true;
    }
  }
  if (want_bookmark && e <= h.bookmark_depth) OLI_setBookmark(stream, kind, bookmark.c_str());
  if (!h.write_switch) return;

  Set_List_Font_Style(style);
  if (tab_stop) {
    const double stops[1] = {indent};
    Set_List_Tab_Stops(17, nullptr, stops, 1);
  }
  Print_List_Text(stream, line_format, heading.c_str());
  if (space_after > 0.0) {
    Add_List_Paragraph_Space(space_after);
    End_List_Paragraph(stream);
    OLI_setYPositionCM(stream, 1, space_after);
  } else {
    End_List_Paragraph(stream);
  }
  if (!h.compact) {
    h.left_margin = static_cast<float>(indent + h.extra_margin_text);
    Set_Margins(stream);
  }
}

// Steps 2 to 5 of a heading: title line or numbered heading.
void Write_Heading(FILE* stream, int level, const char* text, bool want_bookmark, int kind) {
  if (level == 0) {
    if (stream == nullptr) return;
    OLI_setYPositionCM(stream, 1, 0.114);
    const int style = Get_List_Font_Style();
    if (style != 4) Set_List_Font_Style(4);
    Print_List_Text(stream, "╬H%s╬r\n"_cp, text);
    if (style != 4) Set_List_Font_Style(style);
    End_List_Paragraph(stream);
    return;
  }
  // Above 334 the list format takes headings as paragraphs; older readers take pictures.
  if (Get_List_Format_Level() > 334)
    Write_Heading_Text_Layout(stream, level, text, want_bookmark, kind);
  else
    Write_Heading_Picture_Layout(stream, level, text, want_bookmark, kind);
  if (level == 1 && stream != nullptr && Heading_State.write_switch) OLI_setYPositionCM(stream, 1, -0.19);
}

}  // namespace

void Print_List_Heading(FILE* stream, int level, const char* format, ...) {
  if (level < 0) return;
  const int kind = Outline_Bookmark_Kind(stream, level);
  char text[255];
  va_list args;
  va_start(args, format);
  Format_Heading(text, format, args);
  va_end(args);
  Write_Heading(stream, level, text, true, kind);
}

void Print_List_Heading_Flagged(FILE* stream, int level, int kind, const char* format, ...) {
  if (level < 0) return;
  char text[255];
  va_list args;
  va_start(args, format);
  Format_Heading(text, format, args);
  va_end(args);
  Write_Heading(stream, level, text, true, kind);
}

void Print_List_Heading_Plain(FILE* stream, int level, const char* format, ...) {
  if (level < 0) return;
  char text[255];
  va_list args;
  va_start(args, format);
  Format_Heading(text, format, args);
  va_end(args);
  Write_Heading(stream, level, text, false, 0);
}

void Count_List_Heading(FILE* stream, int level, const char* format, ...) {
  if (level < 0) return;
  char text[255];
  va_list args;
  va_start(args, format);
  Format_Heading(text, format, args);
  va_end(args);
  Heading_State.write_switch = 0;
  Print_List_Heading(stream, level, "%s", text);
  Heading_State.write_switch = 1;
}

void Close_List_Heading_Bookmarks(FILE* stream) {
  if (stream == nullptr) return;
  for (int i = 0; i < Heading_State.last_outline_level; ++i) OLI_setBookmark(stream, 17, nullptr);
}

void Init_List_Headings(int depth, int width_mode, int flags) {
  auto& h = Heading_State;
  std::fill(std::begin(h.counters), std::end(h.counters), 0);
  h.deepest_level = std::min(depth, Levels);
  for (int j = 0; j < Levels; ++j) {
    h.level_modes[j] = width_mode;
    h.level_widths[j] = Width_Of_Mode(width_mode);
  }
  h.compact = flags & 0x1;
  h.numbering_off = (flags & 0x2) ? 1 : 0;
  h.last_outline_level = -1;
}

void Set_Heading_Bookmark_Depth(int depth) { Heading_State.bookmark_depth = depth; }
void Set_Heading_Outline_Depth(int depth) { Heading_State.outline_depth = depth; }

static int Clamp_Level(int level) { return std::clamp(level, 1, Levels); }

int Get_Heading_Counter(int level) { return Heading_State.counters[Clamp_Level(level) - 1]; }
void Set_Heading_Counter(int level, int value) { Heading_State.counters[Clamp_Level(level) - 1] = value; }
void Increment_Heading_Counter(int level) { Heading_State.counters[Clamp_Level(level) - 1] += 1; }

void Set_Heading_Level_Modes(const int* modes) {
  auto& h = Heading_State;
  if (modes != nullptr)
    for (int j = 0; j < std::clamp(h.deepest_level, 0, Levels); ++j) h.level_modes[j] = modes[j];
  for (int j = 0; j < Levels; ++j) h.level_widths[j] = Width_Of_Mode(h.level_modes[j]);
}

void Set_Heading_Numbering_Off() { Heading_State.numbering_off = 1; }
void Set_Heading_Numbering_On() { Heading_State.numbering_off = 0; }

const char* Get_Last_Heading_Number() {
  return Heading_State.numbering_off ? nullptr : Heading_State.last_number;
}

void Set_List_Left_Margin(FILE* stream, double x) {
  Heading_State.left_margin = static_cast<float>(x);
  if (stream != nullptr) Set_Margins(stream);
}

void Set_List_Right_Margin(FILE* stream, double x) {
  Heading_State.right_margin = static_cast<float>(x);
  if (stream != nullptr) Set_Margins(stream);
}

double Get_List_Left_Margin() { return Heading_State.left_margin; }
double Get_List_Right_Margin() { return Heading_State.right_margin; }
double Get_List_Text_Width() { return Heading_State.text_width; }
void Set_List_Text_Width(double width) { Heading_State.text_width = width; }

int Get_List_Chars_Per_Line(int style) {
  const int c = List_Style_Characters(style);
  const double width = Heading_State.text_width;
  if (width == 0.0) return c;
  return static_cast<int>(std::lround(c * (width - Heading_State.left_margin) / width));
}

void Move_List_Lines(FILE* stream, double lines) {
  if (stream != nullptr) OLI_setYPositionCM(stream, 1, lines * 0.38);
}

void Reserve_List_Lines(FILE* stream, double lines) {
  if (stream != nullptr) OLI_reserveSpaceCM(stream, static_cast<float>(lines * 0.38));
}

void Reserve_List_Small_Lines(FILE* stream, double lines) {
  if (stream != nullptr) OLI_reserveSpaceCM(stream, static_cast<float>(lines * 0.286));
}

void Move_List_Y_Position(FILE* stream, double y) {
  if (stream != nullptr) OLI_setYPositionCM(stream, 1, y);
}

void Set_List_Y_Position_Mode_4(FILE* stream) {
  if (stream != nullptr) OLI_setYPositionCM(stream, 4, 0.0);
}

int Store_List_Position(FILE* stream) {
  if (stream == nullptr) return -1;
  for (int slot = 0; slot < Position_Slots; ++slot) {
    if (Position_In_Use[slot]) continue;
    Position_In_Use[slot] = true;
    OLI_storeYPosition(stream, slot);
    return slot;
  }
  Print_If_Current_File("%s", "Fehler in 'yoliwrt': Kein Positionierungsindex mehr frei!\n");
  std::fflush(nullptr);
  return -1;
}

void Restore_List_Position(FILE* stream, int slot) {
  if (slot < 0 || slot >= Position_Slots) return;
  if (Position_In_Use[slot] && stream != nullptr) OLI_restoreYPosition(stream, slot);
  Position_In_Use[slot] = false;
}

void Restore_List_Position_Keep(FILE* stream, int slot) {
  if (slot < 0 || slot >= Position_Slots) return;
  if (Position_In_Use[slot] && stream != nullptr) OLI_restoreYPosition(stream, slot);
}

void Free_List_Position(int slot) {
  if (slot >= 0 && slot < Position_Slots) Position_In_Use[slot] = false;
}

void Clear_List_Positions() { std::fill(std::begin(Position_In_Use), std::end(Position_In_Use), false); }

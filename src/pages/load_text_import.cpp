/*
 * Reads load combinations from a text file picked by the user and appends them as rows to the
 * active load table. A dialog states the expected format first; then the file is held in memory
 * and parsed into a list, and the table is touched only after the whole list was read without an
 * error. One column list, derived from the table's parameters, gives the parser its number of
 * values per combination and later the place of each value in the row. The parser reports through
 * a message text, which the import command shows.
 */
#include "pages/load_text_import.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/code_page.h"
#include "foundation/keyword_files.h"
#include "foundation/program_globals.h"
#include "foundation/string_helpers.h"
#include "joint/joint_record.h"
#include "pages/load_tables.h"
#include "platform/message_box.h"
#include "sheetkit/end_dialogs.h"
#include "sheetkit/input_tables.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"

namespace {

constexpr std::size_t Max_Line_Length = 255;
// Far more than 10000 combinations of twelve values with their names and comments need.
constexpr std::size_t Max_File_Bytes = std::size_t{64} << 20;

// A tab is deliberately no separator here: it stays inside its token, where Parse_Number finds it
// and refuses the line.
bool Is_Separator(char c) { return c == ' ' || c == ';'; }

std::string Line_Message(int line, const std::string& what) {
  char head[64];
  std::snprintf(head, sizeof head, "Zeile %d: ", line);
  return std::string("Die Schnittgrößen wurden nicht eingelesen.\n"_cp) + head + what;
}

// One token as a number: a decimal comma reads as a point; the whole token must be a finite
// number within single precision.
int Parse_Number(const std::string& token, int line, double* value, std::string* message) {
  // Tested before the conversion so that a tab gets its own message instead of "ist keine Zahl".
  if (token.find('\t') != std::string::npos) {
    *message = Line_Message(line, "Tabulatoren sind keine Trennzeichen."_cp);
    return 1;
  }
  std::string t = token;
  // "12,5" becomes "12.5". With a thousands point, "1.234,5" becomes "1.234.5"; strtod stops at
  // the second point, so the token is refused rather than read as 1.234.
  for (char& c : t)
    if (c == ',') c = '.';
  const char* start = t.c_str();
  char* end = nullptr;
  // strtod sets errno on a range error but does not reset it on success, so an old ERANGE would
  // otherwise refuse a good number.
  errno = 0;
  const double d = std::strtod(start, &end);
  const bool whole = end != start && *end == '\0';
  // strtod reads "nan", "inf" and hexadecimal numbers as well; a value of the table is none.
  bool plain = true;
  for (char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
      plain = false;
  if (!whole || !plain) {
    *message = Line_Message(line, "\"" + token + "\" ist keine Zahl.");
    return 1;
  }
  // 1e39 is a finite double but exceeds FLT_MAX, so it is refused here, before the conversion to
  // float below.
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX || errno == ERANGE) {
    *message = Line_Message(line, "\"" + token + "\" liegt außerhalb des Zahlenbereichs."_cp);
    return 1;
  }
  // The values are held in single precision, as the file format has them.
  *value = static_cast<double>(static_cast<float>(d));
  return 0;
}

struct Load_Text_Dialog_Line {
  const char* text;
  bool emphasised;
};

}  // namespace

// Lists the value index for each number of a combination in file order; the first matching case
// wins. A frame corner gives 0, 1, 2, 4, 5, so its fifth number goes to values[5]. A T-joint gives
// 0, 1, 2, 6, 7, 8, 3, 4, 5, so file order is not index order. Null parameters leave the count at
// 0, for which the reader returns an empty list.
void Get_Load_Text_Columns(const Load_Table_Params_Rec* p, Load_Text_Columns_Rec* columns) {
  if (columns == nullptr) return;
  *columns = Load_Text_Columns_Rec{};
  if (p == nullptr) return;
  auto add = [&](int member, int first, int last) {
    for (int k = first; k <= last; ++k) columns->value[columns->count++] = 3 * member + k;
  };
  const int b = 0, b2 = 1, c1 = 2, c2 = 3;
  if (p->corner_variant > 0) {
    add(b, 0, 2);
    add(b2, 1, 2);
  } else if (p->splice_kind != 0) {
    add(b, 0, 2);
  } else if (p->t_variant > 0) {
    add(b, 0, 2);
    add(c1, 0, 2);
    add(b2, 0, 2);
  } else if (p->side == Joint_Side_Both) {
    add(b, 0, 2);
    add(c1, 0, 2);
    add(b2, 0, 2);
    add(c2, 0, 2);
  } else if (p->side == Joint_Side_Left) {
    add(b2, 0, 2);
    add(c1, 0, 2);
    add(c2, 0, 2);
  } else if (Variant_UA_UB_Flag) {
    add(b, 0, 2);
    add(c1, 0, 2);
    add(c2, 0, 2);
  } else {
    add(b, 0, 2);
    add(c1, 0, 2);
    // The plain right side takes just the last value of c2, index 11, which makes seven numbers
    // per combination.
    add(c2, 2, 2);
  }
}

// Returns 1 with a message and an empty list on an error, so no partial result gets out. A return
// of 0 with an empty list means that no combination was found; the caller has to test for that.
int Read_Load_Text_Block(const char* text, std::size_t length, int per_combination, int maximum,
                         std::vector<Load_Text_Combination_Rec>* out, std::string* message) {
  std::string scratch;
  if (message == nullptr) message = &scratch;
  message->clear();
  if (out == nullptr) return 1;
  out->clear();
  if (text == nullptr || per_combination < 1 || per_combination > 12) return 0;
  char letter = '\0';
  bool block_seen = false;
  Load_Text_Combination_Rec current{};
  int filled = 0;
  int current_line = 0;
  std::size_t pos = 0;
  for (int line_number = 1; pos < length; ++line_number) {
    std::size_t end = pos;
    while (end < length && text[end] != '\n') ++end;
    std::string line(text + pos, end - pos);
    pos = end < length ? end + 1 : end;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '#') {
      // The first '#' line after a line of the S block ends the reading; even an empty line counts
      // as the block's start. Other '#' lines before that only switch the letter.
      if (block_seen) break;
      letter = line.size() > 1 ? line[1] : '\0';
      continue;
    }
    if (letter != 'S') continue;
    // Applies to lines of the S block only, and after the carriage return was removed.
    if (line.size() > Max_Line_Length) {
      // A longer line would be cut through its numbers.
      *message = Line_Message(line_number, "die Zeile ist länger als 255 Zeichen."_cp);
      out->clear();
      return 1;
    }
    block_seen = true;
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && Is_Separator(line[i])) ++i;
      if (i >= line.size()) break;
      std::size_t j = i;
      while (j < line.size() && !Is_Separator(line[j])) ++j;
      double value = 0.0;
      if (Parse_Number(line.substr(i, j - i), line_number, &value, message) != 0) {
        out->clear();
        return 1;
      }
      // filled survives the end of a line, so a combination of nine values may have four on one
      // line and five on the next. The record is reset only at its first value.
      if (filled == 0) current = Load_Text_Combination_Rec{};
      current.values[filled++] = value;
      current_line = line_number;
      i = j;
      // Once the last value is read, the rest of the line is the name, cut at 40 characters and
      // not checked as numbers. With seven values expected, "1 2 3 4 5 6 7 8 9" gives the name "8
      // 9".
      if (filled == per_combination) {
        while (i < line.size() && Is_Separator(line[i])) ++i;
        std::snprintf(current.name, sizeof current.name, "%.40s", line.c_str() + i);
        // Checked before the append: exactly maximum combinations pass, the next one discards them
        // all.
        if (static_cast<int>(out->size()) >= maximum) {
          char what[120];
          std::snprintf(what, sizeof what, "die Datei enthält mehr als %d Lastkombinationen."_cp, maximum);
          *message = Line_Message(line_number, what);
          out->clear();
          return 1;
        }
        out->push_back(current);
        filled = 0;
        break;  // the next combination starts on the next line
      }
    }
  }
  // The message names the line of the last value read, not the end of the file, which may be many
  // empty lines further down.
  if (filled != 0) {
    char what[160];
    std::snprintf(what, sizeof what, "die letzte Kombination ist unvollständig (%d von %d Werten)."_cp, filled,
                  per_combination);
    *message = Line_Message(current_line, what);
    out->clear();
    return 1;
  }
  return 0;
}

// Draw callback of the query dialog; data is the import's info record. Each line moves *y down by
// 18, so the eight lines take 144.
void Show_Load_Text_Import_Info(int area, int* x, int* y, void* data) {
  if (x == nullptr || y == nullptr) return;
  const auto* info = static_cast<const Load_Text_Import_Info_Rec*>(data);
  Init_UI_Colours();
  char limit[96], values[96];
  std::snprintf(limit, sizeof limit, "Es können maximal %d Lastkombinationen"_cp, info != nullptr ? info->limit : 10000);
  std::snprintf(values, sizeof values, "mit genau %d Werten je Kombination eingelesen werden."_cp,
                info != nullptr ? info->per_combination : 0);
  const Load_Text_Dialog_Line lines[] = {
      {"Die Schnittgrößen werden von einer Textdatei im Ascii-Format"_cp, false},
      {"eingelesen und an die bestehende Tabelle angehängt."_cp, false},
      {"Die Datei muss zunächst das Steuerwort '#S' enthalten,"_cp, true},
      {"anschließend werden die Einlesewerte erwartet."_cp, false},
      {limit, false},
      {values, true},
      {"Die Trennung erfolgt durch Leerzeichen oder Semikola,", false},
      {"die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", false},
  };
  for (const Load_Text_Dialog_Line& l : lines) {
    Add_View_Text(area, *x, *y, l.text, l.emphasised ? UI_Font_Heading_2 : UI_Font_Text, UI_Black, 0);
    *y += 18;
  }
}

void Import_Load_Text_File() {
  const int table = Load_Table_Ids.active;
  if (table < 0) return;
  // These are the parameters of the table built last, so the columns fit only while that table is
  // also the active one.
  const Load_Table_Params_Rec params = Load_Import_Column_Flags.params;
  Load_Text_Columns_Rec columns;
  Get_Load_Text_Columns(&params, &columns);
  Load_Text_Import_Info_Rec info;
  info.per_combination = columns.count;
  info.limit = Load_Table_Max_Rows;
  // Any answer other than 1 ends the import without a message and before a file is asked for.
  if (Show_Query_Dialog(1, 390, 190, nullptr, &info, Show_Load_Text_Import_Info) != 1) return;

  static const char* none_read =
      "Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das Dateiformat."_cp;
  FILE* in = Open_File_With_Prompt(0);
  if (in == nullptr) {
    PrintMessage("%s", none_read);
    return;
  }
  std::string text;
  char chunk[65536];
  bool too_large = false;
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) {
    text.append(chunk, n);
    // Checked after each chunk, so at most one chunk of 64 KB beyond the limit is held; a file of
    // exactly 64 MB still passes.
    if (text.size() > Max_File_Bytes) {
      too_large = true;
      break;
    }
  }
  std::fclose(in);
  if (too_large) {
    PrintMessage("Die Schnittgrößen wurden nicht eingelesen.\nDie Datei ist größer als %d MB."_cp,
                 static_cast<int>(Max_File_Bytes >> 20));
    return;
  }
  std::vector<Load_Text_Combination_Rec> read;
  std::string message;
  if (Read_Load_Text_Block(text.data(), text.size(), columns.count, Load_Table_Max_Rows, &read, &message) != 0) {
    PrintMessage("%s", message.c_str());
    return;
  }
  if (read.empty()) {
    PrintMessage("%s", none_read);
    return;
  }
  Load_Table_Row_Rec row;
  Make_Load_Table_Template_Row(&params, &row);
  Set_Input_Table_Template_Row(table, &row);
  for (const Load_Text_Combination_Rec& c : read) {
    // The row is made anew for each combination, so values outside the column list stay zero and
    // nothing carries over from the row before.
    Make_Load_Table_Template_Row(&params, &row);
    for (int i = 0; i < columns.count; ++i) row.values[columns.value[i]] = c.values[i];
    std::snprintf(row.name, sizeof row.name, "%.40s", c.name);
    Pad_With_Blanks(row.name, Load_Table_Name_Length + 1);
    Append_Input_Table_Row(table, &row);
  }
}

// Reader of the list format: paragraph records with their formats and end records, the
// layout records of the list-library stand-in, "#SHOWTABLE" blocks, "#SHOWGRAFIC" pictures,
// the contents entry and page breaks. A line that cannot be read is reported and skipped.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/code_page.h"
#include "platform/list_view/list_document.h"

namespace {

constexpr unsigned char Open_Quote = static_cast<unsigned char>("«"_cp[0]);
constexpr unsigned char Close_Quote = static_cast<unsigned char>("»"_cp[0]);
constexpr int Most_Title_Lines = 100;
constexpr int Most_Tab_Stops = 100;
constexpr std::size_t Most_Boundaries = 256;
constexpr std::size_t Most_Polygon_Points = 100000;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Numbers at the start of a text; `rest` receives what follows the last number read.
std::vector<double> Leading_Numbers(std::string_view s, std::string_view* rest = nullptr,
                                    std::size_t most = SIZE_MAX) {
  std::vector<double> out;
  std::string text(s);
  const char* p = text.c_str();
  for (;;) {
    const char* q = p;
    while (*q == ' ' || *q == '\t') ++q;
    if (!*q || out.size() >= most) break;
    char* end = nullptr;
    const double v = std::strtod(q, &end);
    if (end == q || (*end && *end != ' ' && *end != '\t') || !std::isfinite(v)) break;
    out.push_back(v);
    p = end;
  }
  if (rest) *rest = s.substr(static_cast<std::size_t>(p - text.c_str()));
  return out;
}

// True when the whole line is numbers (and at least one).
bool All_Numbers(std::string_view s, std::vector<double>* numbers = nullptr) {
  std::string_view rest;
  std::vector<double> n = Leading_Numbers(s, &rest);
  if (n.empty() || !Trim(rest).empty()) return false;
  if (numbers) *numbers = std::move(n);
  return true;
}

bool Parse_Hex(std::string_view s, long* value, std::string_view* rest = nullptr) {
  s = Trim(s);
  if (s.size() < 3 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) return false;
  std::string text(s);
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 16);
  if (end == text.c_str() + 2) return false;
  *value = v;
  if (rest) *rest = s.substr(static_cast<std::size_t>(end - text.c_str()));
  return true;
}

bool Is_Keyword(std::string_view line, std::string_view keyword) {
  if (line.substr(0, keyword.size()) != keyword) return false;
  return line.size() == keyword.size() || line[keyword.size()] == ' ' ||
         line[keyword.size()] == '\t';
}

constexpr std::string_view Layout_Keywords[] = {
    "#SETYPOS", "#SETMARGINS", "#SETFLAGS", "#RESERVE", "#STOREYPOS", "#RESTOREYPOS",
    "#BOOKMARK", "#SETLAYOUT", "#SETCONVERSION", "#SETCONVERTIONFLAGS", "#PUSHMARGINS", "#POPMARGINS",
    "#SETMARGINSCHAR", "#RESETMAXMARGIN"};

bool Is_Layout_Record(std::string_view line) {
  for (auto k : Layout_Keywords)
    if (Is_Keyword(line, k)) return true;
  return false;
}

class List_Reader {
 public:
  explicit List_Reader(std::string_view bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
      std::size_t end = bytes.find('\n', start);
      if (end == std::string_view::npos) end = bytes.size();
      std::string_view line = bytes.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.push_back(line);
      start = end + 1;
    }
    doc_.lines = static_cast<int>(lines_.size());
    doc_.formats.emplace_back();
  }

  List_Document_Rec Read() {
    while (pos_ < lines_.size()) Top_Level_Line();
    if (in_paragraph_) Warn(static_cast<int>(lines_.size()), "the list ends inside a paragraph");
    if (dropped_warnings_ > 0)
      doc_.warnings.push_back({static_cast<int>(lines_.size()),
                               std::to_string(dropped_warnings_) + " further warnings"});
    return std::move(doc_);
  }

 private:
  std::vector<std::string_view> lines_;
  std::size_t pos_ = 0;
  List_Document_Rec doc_;
  int format_ = 0;
  bool in_paragraph_ = false;
  int dropped_warnings_ = 0;
  bool truncation_reported_ = false;

  int Line_Number() const { return static_cast<int>(pos_) + 1; }

  // A problem at the current line; at the end of the list it is the truncation of the block.
  void Warn_Here(const std::string& text, const char* block) {
    if (pos_ >= lines_.size()) {
      if (!truncation_reported_)
        Warn(static_cast<int>(lines_.size()), std::string("the list ends inside ") + block);
      truncation_reported_ = true;
      return;
    }
    Warn(Line_Number(), text);
  }

  void Warn(int line, std::string text) {
    if (static_cast<int>(doc_.warnings.size()) >= List_Warning_Limit) {
      ++dropped_warnings_;
      return;
    }
    doc_.warnings.push_back({line, std::move(text)});
  }

  void Add(List_Item_Kind kind, int line, double a = 0, double b = 0, int mode = 0) {
    List_Item_Rec item;
    item.kind = kind;
    item.line = line;
    item.a = a;
    item.b = b;
    item.mode = mode;
    item.format = format_;
    doc_.items.push_back(std::move(item));
  }

  static std::string Shown(std::string_view line) {
    std::string s(line.substr(0, 40));
    for (char& c : s)
      if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return s;
  }

  void Top_Level_Line() {
    const std::string_view line = lines_[pos_];
    const int number = Line_Number();
    if (line.empty()) { ++pos_; return; }
    if (line[0] == '#') {
      if (Is_Keyword(line, "#SHOWPARA")) {
        ++pos_;
        Read_Format(number);
        in_paragraph_ = true;
      } else if (Is_Keyword(line, "#END_OF_TEXT")) {
        ++pos_;
        if (in_paragraph_) Read_End_Record();
      } else if (Is_Keyword(line, "#SHOWTABLE")) {
        ++pos_;
        Read_Table(number);
      } else if (Is_Keyword(line, "#SHOWGRAFIC")) {
        ++pos_;
        Read_Picture(number);
      } else if (Is_Keyword(line, "#CONTENTS")) {
        ++pos_;
        if (pos_ < lines_.size() && (lines_[pos_].empty() || lines_[pos_][0] != '#')) {
          Add(List_Item_Kind::Contents, number);
          std::string_view text = lines_[pos_];
          if (!text.empty() && text[0] == ' ') text.remove_prefix(1);
          doc_.items.back().text = std::string(text);
          ++pos_;
        } else {
          Warn(number, "contents entry without its text line");
        }
      } else if (Is_Keyword(line, "#NEWPAGE")) {
        ++pos_;
        Add(List_Item_Kind::Page_Break, number);
      } else if (Is_Layout_Record(line)) {
        Read_Layout_Record();
      } else {
        Warn(number, "unknown record \"" + Shown(line) + "\"");
        ++pos_;
      }
      return;
    }
    if (line[0] == ' ' || in_paragraph_) {
      std::string_view text = line;
      if (text[0] == ' ') text.remove_prefix(1);
      if (Trim(text) == "#NEWPAGE") {
        Add(List_Item_Kind::Page_Break, number);
      } else {
        Add(List_Item_Kind::Text_Line, number);
        doc_.items.back().text = std::string(text);
      }
      ++pos_;
      return;
    }
    Warn(number, "unknown record \"" + Shown(line) + "\"");
    ++pos_;
  }

  // Takes the next line as at least `need` numbers. A line that begins a record or a text is
  // left for the caller.
  bool Take_Numbers(std::size_t need, std::vector<double>* out, const char* what) {
    if (pos_ >= lines_.size()) {
      Warn(static_cast<int>(lines_.size()), std::string("the list ends inside ") + what);
      return false;
    }
    const std::string_view line = lines_[pos_];
    std::vector<double> n = Leading_Numbers(line);
    if (n.size() >= need) {
      *out = std::move(n);
      ++pos_;
      return true;
    }
    Warn(Line_Number(), std::string(what) + " with too few numbers");
    if (!line.empty() && line[0] != '#' && line[0] != ' ') ++pos_;
    return false;
  }

  // After a format that could not be read: skips to its closing "-1".
  void Skip_Format_Rest() {
    while (pos_ < lines_.size()) {
      const std::string_view line = lines_[pos_];
      if (line.empty() || line[0] == '#' || line[0] == ' ') return;
      ++pos_;
      if (Trim(line) == "-1") return;
    }
  }

  void Read_Format(int head_line) {
    format_ = 0;
    long flags = 0;
    if (pos_ >= lines_.size() || !Parse_Hex(lines_[pos_], &flags)) {
      Warn_Here("paragraph format without its flag word", "a paragraph");
      Skip_Format_Rest();
      return;
    }
    ++pos_;
    if (flags & 0x3) {
      Warn(Line_Number() - 1, "paragraph format with writer parts is set in the default format");
      Skip_Format_Rest();
      return;
    }
    List_Paragraph_Format_View_Rec f;
    std::vector<double> n;
    double space = 0;
    if (!Take_Numbers(1, &n, "a paragraph format")) { Skip_Format_Rest(); return; }
    f.style = List_Int(n[0]);
    if (flags & 0x10) {
      if (!Take_Numbers(2, &n, "a paragraph space")) { Skip_Format_Rest(); return; }
      space = n[1];
    }
    if (flags & 0x20) {
      if (!Take_Numbers(4, &n, "a paragraph indent")) { Skip_Format_Rest(); return; }
      f.indent_left_unit = List_Int(n[0]);
      f.indent_left = n[1];
      f.indent_second_unit = List_Int(n[2]);
      f.indent_second = n[3];
    }
    if (flags & 0x40) {
      if (!Read_Tabs(&f)) { Skip_Format_Rest(); return; }
    }
    if (flags & 0x400) {
      if (!Take_Numbers(1, &n, "a line factor")) { Skip_Format_Rest(); return; }
      if (n[0] > 0.1 && n[0] < 10) f.line_factor = n[0];
    }
    if (flags & 0x800) {
      if (!Take_Numbers(2, &n, "a paragraph extra space")) { Skip_Format_Rest(); return; }
    }
    if (flags & 0x200) {
      if (!Take_Numbers(2, &n, "a paragraph number pair")) { Skip_Format_Rest(); return; }
    }
    if (pos_ < lines_.size() && Trim(lines_[pos_]) == "-1") {
      ++pos_;
    } else {
      Warn_Here("paragraph format not ended by -1", "a paragraph");
      Skip_Format_Rest();
    }
    doc_.formats.push_back(std::move(f));
    format_ = static_cast<int>(doc_.formats.size()) - 1;
    if (space != 0) Add(List_Item_Kind::Space, head_line, space);
  }

  bool Read_Tabs(List_Paragraph_Format_View_Rec* f) {
    long kind = 0;
    std::string_view rest;
    if (pos_ >= lines_.size() || !Parse_Hex(lines_[pos_], &kind, &rest)) {
      Warn_Here("tab record without its flag word", "a paragraph");
      return false;
    }
    ++pos_;
    std::vector<double> n;
    if (kind & 0x2) {
      if (!Take_Numbers(2, &n, "a tab interval")) return false;
      f->interval_unit = List_Int(n[0]);
      f->interval = n[1];
      return true;
    }
    const std::vector<double> count_numbers = Leading_Numbers(rest);
    int count = count_numbers.empty() ? 0 : List_Int(count_numbers[0]);
    if (count < 0) count = 0;
    if (count > Most_Tab_Stops) {
      Warn(Line_Number() - 1, "tab record with more than 100 stops");
      count = Most_Tab_Stops;
    }
    for (int i = 0; i < count; ++i) {
      if (!Take_Numbers(2, &n, "a tab stop")) return false;
      f->tabs.push_back({List_Int(n[0]), n[1]});
    }
    return true;
  }

  void Read_End_Record() {
    long flags = 0;
    if (pos_ >= lines_.size() || !Parse_Hex(lines_[pos_], &flags)) {
      // A block writer ended the text itself; the paragraph is over.
      in_paragraph_ = false;
      format_ = 0;
      return;
    }
    const int number = Line_Number();
    ++pos_;
    std::vector<double> n;
    if (flags & 0x1000) {
      if (Take_Numbers(2, &n, "a paragraph end space")) Add(List_Item_Kind::Space, number, n[1]);
    }
    if (flags & 0x4) {
      Read_Format(number);
      return;
    }
    if (pos_ < lines_.size() && Trim(lines_[pos_]) == "-1") {
      ++pos_;
    } else {
      Warn_Here("paragraph end not closed by -1", "a paragraph");
    }
    in_paragraph_ = false;
    format_ = 0;
  }

  // The arguments of a layout record: on its own line or, when none stand there, the next
  // line when it holds exactly the numbers the record needs.
  std::vector<double> Layout_Numbers(std::string_view args, std::size_t need) {
    std::vector<double> n = Leading_Numbers(args);
    if (n.empty() && pos_ < lines_.size()) {
      std::vector<double> next;
      if (All_Numbers(lines_[pos_], &next) && next.size() == need) {
        n = std::move(next);
        ++pos_;
      }
    }
    return n;
  }

  void Read_Layout_Record() {
    const std::string_view line = lines_[pos_];
    const int number = Line_Number();
    ++pos_;
    const std::size_t blank = line.find_first_of(" \t");
    const std::string_view keyword = line.substr(0, blank);
    const std::string_view args = blank == std::string_view::npos ? std::string_view() : line.substr(blank);
    auto short_record = [&] { Warn(number, std::string(keyword) + " with too few numbers"); };
    if (keyword == "#SETYPOS") {
      const auto n = Layout_Numbers(args, 2);
      if (n.size() < 2) return short_record();
      Add(List_Item_Kind::Y_Position, number, n[1], 0, List_Int(n[0]));
    } else if (keyword == "#SETMARGINS") {
      const auto n = Layout_Numbers(args, 3);
      if (n.size() < 3) return short_record();
      Add(List_Item_Kind::Margins, number, n[1], n[2], List_Int(n[0]));
    } else if (keyword == "#SETMARGINSCHAR") {
      const auto n = Layout_Numbers(args, 5);
      if (n.size() < 3) return short_record();
      Add(List_Item_Kind::Margins_Char, number, n[1], n[2], List_Int(n[0]));
    } else if (keyword == "#RESETMAXMARGIN") {
      Add(List_Item_Kind::Reset_Max_Margin, number);
    } else if (keyword == "#PUSHMARGINS") {
      Add(List_Item_Kind::Push_Margins, number);
    } else if (keyword == "#POPMARGINS") {
      Layout_Numbers(args, 1);  // the flags change nothing in the rendering
      Add(List_Item_Kind::Pop_Margins, number);
    } else if (keyword == "#RESERVE") {
      const auto n = Layout_Numbers(args, 1);
      if (n.empty()) return short_record();
      Add(List_Item_Kind::Reserve, number, n[0]);
    } else if (keyword == "#STOREYPOS" || keyword == "#RESTOREYPOS") {
      const auto n = Layout_Numbers(args, 1);
      if (n.empty()) return short_record();
      Add(keyword == "#STOREYPOS" ? List_Item_Kind::Store_Y : List_Item_Kind::Restore_Y, number,
          0, 0, List_Int(n[0]));
    } else if (keyword == "#BOOKMARK") {
      std::string_view a = args;
      if (Trim(a).empty() && pos_ < lines_.size() && !lines_[pos_].empty() &&
          lines_[pos_][0] != '#' && !Leading_Numbers(lines_[pos_], nullptr, 1).empty()) {
        a = lines_[pos_++];
      }
      std::string_view rest;
      const auto n = Leading_Numbers(a, &rest, 1);
      if (n.empty()) return short_record();
      std::string_view text = rest;
      const std::size_t open = text.find(static_cast<char>(Open_Quote));
      if (open != std::string_view::npos) {
        text = text.substr(open + 1);
        const std::size_t close = text.find(static_cast<char>(Close_Quote));
        if (close != std::string_view::npos) text = text.substr(0, close);
      } else if (!text.empty() && text[0] == ' ') {
        text.remove_prefix(1);
      }
      Add(List_Item_Kind::Bookmark, number, 0, 0, List_Int(n[0]));
      doc_.items.back().text = std::string(text);
    } else {
      // Flags, layout and conversion switches change nothing in the rendering.
      Layout_Numbers(args, 1);
    }
  }

  bool Starts_Record(std::string_view line) const {
    return !line.empty() && line[0] == '#';
  }

  void Read_Block_Lines(int count, std::vector<List_Block_Line_Rec>* out, const char* block) {
    for (int i = 0; i < count; ++i) {
      if (pos_ >= lines_.size() || Starts_Record(lines_[pos_])) {
        Warn_Here("block with fewer title lines than announced", block);
        return;
      }
      out->push_back({Line_Number(), std::string(lines_[pos_])});
      ++pos_;
    }
  }

  void Read_Table(int head_line) {
    List_Table_View_Rec table;
    table.line = head_line;
    std::vector<double> n;
    if (pos_ < lines_.size() && All_Numbers(lines_[pos_], &n) && n.size() >= 3) {
      ++pos_;
      for (int g = 0; g < 3; ++g) {
        int count = List_Int(n[g]);
        if (count < 0) count = 0;
        if (count > Most_Title_Lines) count = Most_Title_Lines;
        Read_Block_Lines(count, &table.titles[g], "a table");
      }
    } else {
      Warn_Here("table without its title counts", "a table");
    }
    if (pos_ < lines_.size() && All_Numbers(lines_[pos_], &n) && n.size() >= 4) {
      ++pos_;
      const int groups = n[0] > 0 && n[0] < 10 ? List_Int(n[0]) : 0;
      table.header_lines = groups + (n[1] > 0 ? 1 : 0);
      const int count = n.size() >= 5 && n[4] > 0 ? List_Int(std::min<double>(n[4], Most_Boundaries)) : 0;
      if (count > 0) {
        std::vector<double> b;
        if (pos_ < lines_.size() && All_Numbers(lines_[pos_], &b)) {
          ++pos_;
          if (b.size() > static_cast<std::size_t>(count)) b.resize(static_cast<std::size_t>(count));
          table.boundaries = std::move(b);
        } else {
          Warn_Here("table without its column boundaries", "a table");
        }
      } else if (pos_ < lines_.size() && lines_[pos_].empty()) {
        ++pos_;  // the empty boundary line of a table without inner boundaries
      }
    } else if (pos_ < lines_.size() && !Starts_Record(lines_[pos_])) {
      Warn(Line_Number(), "table without its layout line");
    }
    for (;;) {
      if (pos_ >= lines_.size()) {
        Warn(static_cast<int>(lines_.size()), "the list ends inside a table");
        break;
      }
      const std::string_view line = lines_[pos_];
      if (Is_Keyword(line, "#END_OF_TEXT")) { ++pos_; break; }
      if (Starts_Record(line)) break;  // short block forms end at the next record
      table.lines.push_back({Line_Number(), std::string(line)});
      ++pos_;
    }
    if (table.header_lines > static_cast<int>(table.lines.size()))
      table.header_lines = static_cast<int>(table.lines.size());
    doc_.tables.push_back(std::move(table));
    Add(List_Item_Kind::Table, head_line);
    doc_.items.back().index = static_cast<int>(doc_.tables.size()) - 1;
  }

  void Read_Picture(int head_line) {
    List_Picture_View_Rec picture;
    picture.line = head_line;
    std::vector<double> n;
    for (int g = 0; g < 2; ++g) {
      if (pos_ < lines_.size() && All_Numbers(lines_[pos_], &n) && n.size() == 3) {
        ++pos_;
        for (int k = 0; k < 3; ++k)
          if (n[k] != 0) Read_Block_Lines(1, &picture.titles[g], "a picture");
      } else {
        Warn_Here("picture without its title flags", "a picture");
        break;
      }
    }
    long flags = 0;
    if (pos_ < lines_.size() && All_Numbers(lines_[pos_], &n)) {
      ++pos_;
      if (n[0] == -999 && n.size() >= 2) {
        flags = List_Int(n[1]);
        picture.mode = n.size() >= 3 ? List_Int(n[2]) : -1;
      } else {
        picture.mode = List_Int(n[0]);
      }
    } else {
      Warn_Here("picture without its mode line", "a picture");
    }
    if (flags & 0x10000) Take_Numbers(4, &n, "a picture head");
    if (pos_ < lines_.size() && All_Numbers(lines_[pos_], &n) && n.size() == 4) {
      ++pos_;
      picture.x1 = n[0];
      picture.x2 = n[1];
      picture.y1 = n[2];
      picture.y2 = n[3];
      picture.extents_read = true;
    } else {
      Warn_Here("picture without its extents", "a picture");
    }
    if (picture.mode == 3) Take_Numbers(1, &n, "a picture head");
    bool closed = false;
    while (pos_ < lines_.size()) {
      const std::string_view line = lines_[pos_];
      if (Trim(line) == "-1") { ++pos_; closed = true; break; }
      // Pictures of embedded files end with a line "0".
      if (picture.mode != -1 && Trim(line) == "0") { ++pos_; closed = true; break; }
      if (Starts_Record(line)) break;
      ++pos_;
      if (Trim(line).empty()) continue;
      Read_Picture_Record(line, &picture);
    }
    if (!closed)
      Warn_Here("picture not ended by -1", "a picture");
    doc_.pictures.push_back(std::move(picture));
    Add(List_Item_Kind::Picture, head_line);
    doc_.items.back().index = static_cast<int>(doc_.pictures.size()) - 1;
  }

  static std::size_t Numbers_Needed(int code, const std::vector<double>& n, bool* known) {
    *known = true;
    switch (code) {
      case 1: case 24: return 4;
      case 2: case 3: case 27: case 34: case 23: return 2;
      case 4: case 6: case 7: case 8: case 13: case 14: case 16: case 20: case 21: case 62: return 1;
      case 9: case 10: return 5;
      case 18: {
        if (n.empty()) return 1;
        const double count = n[0];
        if (!(count > 0)) return 1;
        return 1 + 2 * static_cast<std::size_t>(std::min<double>(count, Most_Polygon_Points));
      }
      case 38: {
        if (n.empty()) return 1;
        const double count = n[0];
        if (!(count > 0)) return 1;
        return 1 + static_cast<std::size_t>(std::min<double>(count, 64));
      }
      case 50: case 51: return 3;
      case 30: case 31: case 52: case 53: case 59: case 60: case 61: return 0;
      default: *known = false; return 0;
    }
  }

  // "75 flags x y …" and the file's bytes as hexadecimal lines "{…}" (flag 0x1000). Only
  // embedded PNG pictures are kept (at most List_Embedded_Limit bytes); a named file is not
  // opened, the list is outside input.
  void Read_File_Record(std::string_view rest, int number, List_Picture_Record_View_Rec* record,
                        List_Picture_View_Rec* picture) {
    const std::vector<double> n = Leading_Numbers(rest, nullptr, 3);
    const int flags = n.empty() ? 0 : List_Int(n[0]);
    const bool embedded = (flags & 0x1000) != 0;
    std::string bytes;
    bool bad = false;
    if (embedded && pos_ < lines_.size() && !lines_[pos_].empty() && lines_[pos_][0] == '{') {
      int high = -1;
      while (pos_ < lines_.size()) {
        const std::string_view l = lines_[pos_++];
        bool last = false;
        for (char c : l) {
          if (c == '{' || c == '\r') continue;
          if (c == '}') { last = true; break; }
          const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
          if (v < 0) { bad = true; continue; }
          if (high < 0) { high = v; continue; }
          if (bytes.size() < List_Embedded_Limit) bytes.push_back(static_cast<char>(high << 4 | v));
          else bad = true;
          high = -1;
        }
        if (last) break;
      }
    }
    const bool png = bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
    if (n.size() < 3 || !embedded || !png || bad) {
      Warn(number, !embedded ? "pictures named by a file are not shown"
                   : bad     ? "embedded picture with bad or too many bytes"
                             : "embedded file pictures other than PNG are not shown");
      return;
    }
    record->numbers = {n[1], n[2]};
    record->text = std::move(bytes);
    picture->records.push_back(std::move(*record));
  }

  void Read_Picture_Record(std::string_view line, List_Picture_View_Rec* picture) {
    const int number = Line_Number() - 1;
    std::string_view rest;
    std::vector<double> head = Leading_Numbers(line, &rest, 1);
    if (head.empty() || head[0] != std::floor(head[0])) {
      Warn(number, "unknown picture record \"" + Shown(line) + "\"");
      return;
    }
    List_Picture_Record_View_Rec record;
    record.line = number;
    record.code = List_Int(head[0]);
    if (record.code == 75) {
      Read_File_Record(rest, number, &record, picture);
      return;
    }
    const bool with_text = record.code == 2 || record.code == 3 || record.code == 9 || record.code == 10;
    std::string_view numbers_part = rest;
    if (with_text) {
      const std::size_t open = rest.find(static_cast<char>(Open_Quote));
      if (open == std::string_view::npos) {
        Warn(number, "picture text record " + std::to_string(record.code) + " without its «text»");
        return;
      }
      numbers_part = rest.substr(0, open);
      std::string_view text = rest.substr(open + 1);
      const std::size_t close = text.find(static_cast<char>(Close_Quote));
      if (close == std::string_view::npos)
        Warn(number, "picture text not closed by »");
      else
        text = text.substr(0, close);
      record.text = std::string(text);
    }
    std::string_view after;
    record.numbers = Leading_Numbers(numbers_part, &after);
    if (record.code == 27 || record.code == 34) record.text = std::string(Trim(after));
    if (record.code == 18 && record.numbers.size() == 1 && record.numbers[0] > 0) {
      // The points of a polygon may stand on the lines that follow its count.
      bool known = true;
      const std::size_t need = Numbers_Needed(18, record.numbers, &known);
      std::vector<double> more;
      while (record.numbers.size() < need && pos_ < lines_.size() && All_Numbers(lines_[pos_], &more)) {
        record.numbers.insert(record.numbers.end(), more.begin(), more.end());
        ++pos_;
      }
    }
    bool known = true;
    const std::size_t need = Numbers_Needed(record.code, record.numbers, &known);
    if (!known) {
      Warn(number, "unknown picture record " + std::to_string(record.code));
      return;
    }
    if (record.numbers.size() < need) {
      Warn(number, "picture record " + std::to_string(record.code) + " with too few numbers");
      return;
    }
    picture->records.push_back(std::move(record));
  }
};

}  // namespace

List_Document_Rec Read_List_Document(std::string_view bytes) {
  return List_Reader(bytes).Read();
}

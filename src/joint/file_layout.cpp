#include "joint/file_layout.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "foundation/code_page.h"

namespace {

struct Token {
  long offset;
  std::string text;
};

struct Line {
  long offset;
  int number;  // in the file, from 1
  std::vector<Token> tokens;
};

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The lines of text from first on (the number of the first given), each with its values.
std::vector<Line> Lines_Of(const std::string& text, long first, int first_number) {
  std::vector<Line> lines;
  long i = first;
  int number = first_number;
  const long n = static_cast<long>(text.size());
  while (i < n) {
    Line line{i, number++, {}};
    while (i < n && text[i] != '\n') {
      if (Blank(text[i])) {
        ++i;
        continue;
      }
      const long begin = i;
      while (i < n && text[i] != '\n' && !Blank(text[i])) ++i;
      line.tokens.push_back({begin, text.substr(begin, i - begin)});
    }
    lines.push_back(line);
    if (i < n) ++i;  // the line feed
  }
  return lines;
}

bool Whole_Number(const std::string& t) {
  std::size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
  if (i >= t.size()) return false;
  for (; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

bool Number(const std::string& t) {
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // Only decimal numbers: "nan", "inf" and hexadecimal ones are no values of the file.
  return end != t.c_str() && *end == '\0' && v == v && std::strpbrk(t.c_str(), "xXnNiI") == nullptr;
}

std::string Record_At(const std::vector<Layout_Mark>& marks, long offset) {
  std::string record = "Anschluss";
  for (const Layout_Mark& m : marks) {
    if (m.offset > offset) break;
    record = m.record;
  }
  return record;
}

const int* Field_At(const std::vector<Layout_Mark>& marks, long offset) {
  for (const Layout_Mark& m : marks)
    if (m.int_field != nullptr && m.offset == offset) return m.int_field;
  return nullptr;
}

std::string Head(const std::string& record, int line) {
  return "Datensatz " + record + ", Zeile " + std::to_string(line) + ": ";
}

// A value as the message shows it: at most 40 characters, control characters as '?'.
std::string Quoted(const std::string& token) {
  std::string shown = token.substr(0, 40);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return "\"" + shown + "\"";
}

// A value of the file that cannot stand in its field: a fraction or a word where a whole
// number belongs, a word where a number belongs. Empty when each value reads as its field's.
std::string Value_Fault(const Line& file_line, const Line& written_line, const Layout_Read& read,
                        const char* (*name_of)(const int*, const void*), const void* context) {
  const std::size_t n = std::min(file_line.tokens.size(), written_line.tokens.size());
  for (std::size_t k = 0; k < n; ++k) {
    const Token& w = written_line.tokens[k];
    const std::string& t = file_line.tokens[k].text;
    const bool whole = Whole_Number(w.text);
    // Stored words (names, texts) are not compared here.
    if (!whole && !Number(w.text)) continue;
    if (whole ? Whole_Number(t) : Number(t)) continue;
    const std::string record = Record_At(read.marks, w.offset);
    const int* field = whole ? Field_At(read.marks, w.offset) : nullptr;
    const char* name = field != nullptr && name_of != nullptr ? name_of(field, context) : nullptr;
    const std::string what = name != nullptr ? std::string(name) + " = " + Quoted(t)
                                             : "der " + std::to_string(k + 1) + ". Wert " + Quoted(t);
    return Head(record, file_line.number) + what + (whole ? " ist keine ganze Zahl" : " ist keine Zahl");
  }
  return "";
}

std::string Count_Fault(const Line& file_line, const Line& written_line, const Layout_Read& read) {
  const std::size_t have = file_line.tokens.size(), want = written_line.tokens.size();
  if (have == want) return "";
  const long at = written_line.tokens.empty() ? written_line.offset : written_line.tokens[0].offset;
  return Head(Record_At(read.marks, at), file_line.number) + std::to_string(have) + (have == 1 ? " Wert" : " Werte") +
         " statt " + std::to_string(want);
}

int Line_Number_At(const std::string& text, long offset) {
  int number = 1;
  for (long i = 0; i < offset && i < static_cast<long>(text.size()); ++i)
    if (text[i] == '\n') ++number;
  return number;
}

// The reading stopped in the line of the file: what did not read there.
std::string Stop_Fault(const Layout_Read& read, int line_number) {
  const std::string head = Head(read.failed_record.empty() ? "Anschluss" : read.failed_record, line_number);
  if (!read.stop_cause.empty()) return head + read.stop_cause;
  if (read.ended) return head + "die Datei endet vor dem letzten Wert des Datensatzes";
  // The value at the place of the stop (a word, a fraction, a number out of range).
  long begin = read.stop;
  const std::string& t = read.file_text;
  while (begin > 0 && !Blank(t[begin - 1]) && t[begin - 1] != '\n') --begin;
  while (begin < static_cast<long>(t.size()) && Blank(t[begin])) ++begin;
  long end = begin;
  while (end < static_cast<long>(t.size()) && !Blank(t[end]) && t[end] != '\n') ++end;
  if (end == begin) return head + "die Zeile endet vor dem letzten Wert des Datensatzes";
  return head + "der Wert " + Quoted(t.substr(begin, end - begin)) + " kann nicht gelesen werden";
}

}  // namespace

Layout_Fault Joint_Layout_Fault(const Layout_Read& read, const char* (*name_of)(const int*, const void*),
                                const void* context) {
  const int first_number = Line_Number_At(read.file_text, read.start);
  const int stop_line = Line_Number_At(read.file_text, read.stop);
  const int last_line = read.compare_until < 0 ? stop_line : Line_Number_At(read.file_text, read.compare_until);
  if (read.compare_lines) {
    const std::vector<Line> file_lines = Lines_Of(read.file_text, read.start, first_number);
    const std::vector<Line> written_lines = Lines_Of(read.written, 0, first_number);
    const std::size_t n = std::min(file_lines.size(), written_lines.size());
    for (std::size_t i = 0; i < n; ++i) {
      const Line& f = file_lines[i];
      const Line& w = written_lines[i];
      // Past the stop the record as read is not the file's any more.
      if (f.number > stop_line || f.number > last_line) break;
      // A line of other length has lost or gained a value (which would shift each value after
      // it into its neighbour's field); the line where the file ended is complete only as far
      // as it goes.
      const bool stop_here = f.number == stop_line && read.failed;
      std::string fault = stop_here && read.ended ? "" : Count_Fault(f, w, read);
      if (fault.empty()) fault = Value_Fault(f, w, read, name_of, context);
      if (!fault.empty()) return {fault, !stop_here};
      if (stop_here) break;
    }
  }
  return {read.failed ? Stop_Fault(read, stop_line) : "", false};
}

#include "list/picture_record_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

constexpr int Bolt_Green = (30 << 16) | (150 << 8) | 30, Washer_Brown = (128 << 16) | (64 << 8) | 0;

// A record's number as an integer; one beyond the range of int (a damaged record) reads as 0.
int Whole(double v) { return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int>(v) : 0; }

// A plain decimal (sign, digits, point), correctly rounded as the stream reads it.
double Decimal(const char* first, const char* last) {
  const bool minus = *first == '-';
  if (*first == '+' || *first == '-') ++first;
  double v = 0;
  std::from_chars(first, last, v);
  return minus ? -v : v;
}

// The numbers at the head of a record up to the first word that is none, as a text stream reads
// them. The records hold plain decimals: each word is read directly; a line with anything else
// (a damaged record) is read by the stream itself, so that both read alike.
void Leading_Numbers(const std::string& line, std::size_t end, std::vector<double>& n) {
  n.clear();
  const char* p = line.c_str();
  const char* const stop = p + end;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  for (;;) {
    while (p < stop && blank(*p)) ++p;
    if (p == stop) return;
    const char* q = p;
    if (*q == '+' || *q == '-') ++q;
    int digits = 0;
    while (q < stop && digit(*q)) ++q, ++digits;
    if (q < stop && *q == '.') {
      ++q;
      while (q < stop && digit(*q)) ++q, ++digits;
    }
    bool plain = digits > 0 && digits < 40;
    if (plain && q < stop && (*q == 'e' || *q == 'E')) plain = false;
    if (plain && q < stop && !blank(*q)) {
      // A word that starts as a number and goes on otherwise: the stream takes the number and
      // stops at the rest; where the rest is no number start it reads no further.
      if (*q == '+' || *q == '-' || *q == '.' || digit(*q)) plain = false;
      else {
        n.push_back(Decimal(p, q));
        return;
      }
    }
    if (!plain) break;
    n.push_back(Decimal(p, q));
    p = q;
  }
  n.clear();
  std::istringstream in(line.substr(0, end));
  for (double v; in >> v;) n.push_back(v);
}

}  // namespace

bool Read_Picture_Record(Picture_Record_Reader_Rec* reader, const std::string& line, Picture_Record_Rec* record) {
  const std::size_t open = line.find('\xAE'), close = line.rfind('\xAF');
  std::vector<double>& n = reader->numbers;
  Leading_Numbers(line, open == std::string::npos ? line.size() : open, n);
  if (n.empty()) return false;
  const int code = Whole(n[0]);
  Picture_Look_Rec& look = reader->look;
  if (code == 7 && n.size() > 1) look.style = Whole(n[1]), look.size = -1;
  if (code == 13 && n.size() > 1) look.size = n[1];
  if (code == 14 && n.size() > 1) look.angle = n[1];
  if (code == 20 && n.size() > 1) look.colour = Whole(n[1]);
  if (code == 50 && n.size() > 3) {
    const auto byte = [](double v) { return static_cast<unsigned>(Whole(v)); };
    look.rgb = static_cast<int>((byte(n[1]) << 16) | (byte(n[2]) << 8) | byte(n[3]));
  }
  if (code == 30) {
    reader->groups.push_back(reader->next_group++);
    reader->looks.push_back(look);
  }
  if (code == 31) {
    if (!reader->groups.empty()) reader->groups.pop_back();
    if (!reader->looks.empty()) {
      look = reader->looks.back();
      reader->looks.pop_back();
    }
  }
  record->code = code;
  // The two vectors trade places, so that a picture's records are read without new memory.
  std::swap(record->numbers, n);
  record->has_text = open != std::string::npos && close > open;
  if (record->has_text) record->text.assign(line, open + 1, close - open - 1);
  else record->text.clear();
  record->look = look;
  const std::vector<int>& open_groups = reader->groups;
  record->groups.assign(open_groups.begin() + std::min<std::size_t>(1, open_groups.size()), open_groups.end());
  record->group = record->groups.empty() ? -1 : record->groups.back();
  return true;
}

bool Picture_Record_Text(const Picture_Record_Rec& r, Picture_Record_Text_Rec* text) {
  const int code = r.code;
  if ((code != 2 && code != 3 && code != 9 && code != 10) || !r.has_text || r.numbers.size() < 3) return false;
  text->shown = Picture_Text_Shown(r.text);
  if (text->shown.find_first_not_of(' ') == std::string::npos) return false;
  text->x = r.numbers[1];
  text->y = r.numbers[2];
  text->em = r.look.size > 0 ? r.look.size : Picture_Text_Style_Height(r.look.style);
  text->angle = code == 3 ? r.look.angle : 0;
  text->h = 0, text->v = 0;
  if ((code == 9 || code == 10) && r.numbers.size() >= 6)
    Picture_Text_Alignment(code, Whole(r.numbers[5]), r.look.angle, &text->angle, &text->h, &text->v);
  return true;
}

std::vector<Picture_Point_Rec> Picture_Record_Text_Box(const Picture_Record_Text_Rec& t, bool y_down,
                                                       Picture_Text_Box_Kind kind) {
  return Picture_Text_Box(t.x, t.y, y_down, t.shown, t.em, t.angle, t.h, t.v, kind);
}

std::vector<Picture_Point_Rec> Picture_Record_Area(const Picture_Record_Rec& r) {
  const std::vector<double>& n = r.numbers;
  std::vector<Picture_Point_Rec> area;
  if (r.code == 24 && n.size() >= 5) area = {{n[1], n[2]}, {n[3], n[2]}, {n[3], n[4]}, {n[1], n[4]}};
  if (r.code == 18 && n.size() > 1) {
    const std::size_t corners = n[1] > 0 ? static_cast<std::size_t>(std::min(n[1], 1e6)) : 0;
    for (std::size_t p = 0; p < corners && 3 + 2 * p < n.size(); ++p) area.push_back({n[2 + 2 * p], n[3 + 2 * p]});
  }
  if (area.size() < 3) area.clear();
  return area;
}

bool Picture_Record_Bolt_Part(const Picture_Record_Rec& r) {
  return (r.code == 18 || r.code == 24) && r.look.colour == Picture_Bolt_Colour &&
         (r.look.rgb == Bolt_Green || r.look.rgb == Washer_Brown);
}

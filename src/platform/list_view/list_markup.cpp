#include "platform/list_view/list_markup.h"

#include <cmath>
#include <cstdlib>

#include "platform/list_view/list_font.h"

namespace {

constexpr unsigned char Escape = 0xCE;

// Numbers of a group's body; stops at the first token that is not a number.
std::vector<double> Group_Numbers(std::string_view body) {
  std::vector<double> numbers;
  std::string text(body);
  const char* p = text.c_str();
  while (*p) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) break;
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p || !std::isfinite(v)) break;
    numbers.push_back(v);
    p = end;
  }
  return numbers;
}

unsigned char Clamp_Byte(double v) {
  if (!(v > 0)) return 0;
  if (v > 255) return 255;
  return static_cast<unsigned char>(std::lround(v));
}

class Markup_Builder {
 public:
  List_Marked_Text_Rec result;
  List_Text_Look_Rec look;

  void Append(char32_t c) {
    const int at = static_cast<int>(result.utf8.size());
    Append_Utf8_Code_Point(result.utf8, c);
    ++result.characters;
    if (result.runs.empty() || !(result.runs.back().look == look) || result.runs.back().end != at)
      result.runs.push_back({at, at, look});
    result.runs.back().end = static_cast<int>(result.utf8.size());
  }

  void Group(std::string_view body) {
    if (!body.empty() && body[0] == 'C') {
      const std::vector<double> n = Group_Numbers(body.substr(1));
      if (n.size() >= 4 && n[0] != 768) {
        look.coloured = true;
        look.red = Clamp_Byte(n[1]);
        look.green = Clamp_Byte(n[2]);
        look.blue = Clamp_Byte(n[3]);
      } else if (!n.empty() && n[0] == 768) {
        look.coloured = false;
      } else {
        result.problems.push_back("colour group without colour values");
      }
      return;
    }
    if (body.size() >= 2 && static_cast<unsigned char>(body[0]) == Escape &&
        (body[1] == 'L' || body[1] == 'R')) {
      const std::vector<double> n = Group_Numbers(body.substr(2));
      if (n.size() < 5) {
        result.problems.push_back(body[1] == 'L' ? "row line with too few numbers"
                                                 : "row raster with too few numbers");
        return;
      }
      List_Row_Mark_Rec mark;
      mark.raster = body[1] == 'R';
      mark.value = n[0] > 0 && n[0] < 1e6 ? static_cast<int>(n[0]) : 0;
      mark.x1 = n[1];
      mark.x2 = n[2];
      mark.y1 = n[3];
      mark.y2 = n[4];
      result.marks.push_back(mark);
      return;
    }
    result.problems.push_back("unknown markup group");
  }
};

}  // namespace

int List_Style_Characters(int style) {
  static constexpr int Characters[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
  return style >= 0 && style < 11 ? Characters[style] : 96;
}

double List_Text_Run_Scale(const List_Text_Look_Rec& look) {
  double scale = 1.0;
  if (look.superscript || look.subscript) scale *= 0.7;
  if (look.small) scale *= 0.8;
  if (look.large) scale *= 1.2;
  return scale;
}

List_Marked_Text_Rec Parse_List_Markup(std::string_view text) {
  Markup_Builder b;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte != Escape) {
      const char32_t c = List_Font_Code_Point(byte);
      if (c != 0) b.Append(c);
      continue;
    }
    if (i + 1 >= text.size()) break;  // a lone escape at the end shows nothing
    const char code = text[++i];
    switch (code) {
      case 'H': case 'b': b.look.bold = true; break;
      case 'B': b.look.bold = true; b.look.large = true; break;
      case 'u': case '_': b.look.underline = true; break;
      case '/': b.look.superscript = true; b.look.subscript = false; break;
      case '\\': b.look.subscript = true; b.look.superscript = false; break;
      case 'S': case 's': b.look.small = true; break;
      case 'r': {
        const bool coloured = b.look.coloured;
        const auto r = b.look.red, g = b.look.green, bl = b.look.blue;
        b.look = List_Text_Look_Rec{};
        b.look.coloured = coloured;
        b.look.red = r;
        b.look.green = g;
        b.look.blue = bl;
        break;
      }
      case 't': b.Append(U'\t'); break;
      case '{': {
        const std::size_t close = text.find('}', i + 1);
        const std::size_t feed = text.find('\n', i + 1);
        if (close == std::string_view::npos || (feed != std::string_view::npos && feed < close)) {
          // An unclosed group swallows the rest of the line, as the markup filter does.
          b.result.problems.push_back("markup group not closed before the end of the line");
          i = feed == std::string_view::npos ? text.size() : feed - 1;
          break;
        }
        b.Group(text.substr(i + 1, close - i - 1));
        i = close;
        break;
      }
      default: break;  // the heading number mark (@) and pairs unknown here show nothing
    }
  }
  return b.result;
}

std::string List_Markup_Plain_Text(std::string_view cp850) {
  List_Marked_Text_Rec m = Parse_List_Markup(cp850);
  std::string out;
  for (char c : m.utf8) out += c == '\t' ? ' ' : c;
  return out;
}

#include "platform/win_format.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/fast_format.h"

namespace {

// Widens a two-digit exponent of a formatted floating-point number to three digits.
void Widen_Exponent(std::string& s) {
  const std::size_t e = s.find_first_of("eE");
  if (e == std::string::npos || e + 1 >= s.size()) return;
  const char sign = s[e + 1];
  if (sign != '+' && sign != '-') return;
  std::size_t digits = 0;
  for (std::size_t i = e + 2; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++digits;
  if (digits == 2) s.insert(e + 2, 1, '0');
}

// Pads a converted field to its width: blanks in front, zeros after the sign and "0x"
// prefix, or blanks behind for left alignment.
void Pad_Field(std::string& s, int width, bool left, bool zero, bool numeric) {
  if (width <= 0 || static_cast<int>(s.size()) >= width) return;
  const std::size_t fill = static_cast<std::size_t>(width) - s.size();
  if (left) {
    s.append(fill, ' ');
  } else if (zero && numeric) {
    std::size_t at = 0;
    if (at < s.size() && (s[at] == '+' || s[at] == '-' || s[at] == ' ')) ++at;
    if (at + 1 < s.size() && s[at] == '0' && (s[at + 1] == 'x' || s[at + 1] == 'X')) at += 2;
    s.insert(at, fill, '0');
  } else {
    s.insert(0, fill, ' ');
  }
}

}  // namespace

int _vsnprintf(char* buf, std::size_t size, const char* format, va_list args) {
  if (format == nullptr) {
    if (buf != nullptr && size > 0) buf[0] = '\0';
    return -1;
  }
  // Most list lines are formatted in one pass; what the fast formatter leaves (a text that
  // does not fit, a conversion it does not take) is built piece by piece below.
  if (buf != nullptr && size > 0) {
    const int n = Fast_Vsnprintf(buf, size, format, args, true);
    if (n != Fast_Format_Not_Taken) return n;
  }
  va_list ap;
  va_copy(ap, args);
  std::string out;
  bool bad = false;
  for (const char* p = format; *p != '\0' && !bad;) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    ++p;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    // Flags, width, precision and length as the C formatter knows them.
    std::string flags;
    while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr) flags += *p++;
    int width = 0;
    bool left = flags.find('-') != std::string::npos;
    if (*p == '*') {
      width = va_arg(ap, int);
      if (width < 0) {
        left = true;
        width = -width;
      }
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    }
    std::string precision;
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        const int pr = va_arg(ap, int);
        if (pr >= 0) precision = "." + std::to_string(pr);
        ++p;
      } else {
        precision = ".";
        while (*p >= '0' && *p <= '9') precision += *p++;
      }
    }
    std::string length;
    while (*p != '\0' && std::strchr("hlLqjzt", *p) != nullptr) length += *p++;
    const char conv = *p;
    if (conv == '\0') {
      bad = true;
      break;
    }
    ++p;
    std::string spec = "%";
    for (char f : flags)
      if (f != '-' && f != '0') spec += f;
    spec += precision;
    char piece[512];
    int n = 0;
    bool numeric = true;
    switch (conv) {
      case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': {
        if (length == "ll" || length == "q" || length == "j") {
          spec += "ll";
          spec += conv;
          n = std::snprintf(piece, sizeof piece, spec.c_str(), va_arg(ap, long long));
        } else if (length == "l" || length == "z" || length == "t") {
          spec += "l";
          spec += conv;
          n = std::snprintf(piece, sizeof piece, spec.c_str(), va_arg(ap, long));
        } else {
          spec += length == "hh" ? "hh" : length == "h" ? "h" : "";
          spec += conv;
          n = std::snprintf(piece, sizeof piece, spec.c_str(), va_arg(ap, int));
        }
        // Precision turns off zero padding, as in the C formatter.
        if (!precision.empty()) flags.erase(std::remove(flags.begin(), flags.end(), '0'), flags.end());
        break;
      }
      case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A': {
        if (length == "L") {
          spec += "L";
          spec += conv;
          n = std::snprintf(piece, sizeof piece, spec.c_str(), va_arg(ap, long double));
        } else {
          spec += conv;
          n = std::snprintf(piece, sizeof piece, spec.c_str(), va_arg(ap, double));
        }
        break;
      }
      case 'c':
        numeric = false;
        piece[0] = static_cast<char>(va_arg(ap, int));
        piece[1] = '\0';
        n = 1;
        break;
      case 's': {
        numeric = false;
        const char* s = va_arg(ap, const char*);
        if (s == nullptr) s = "(null)";
        std::string text = s;
        if (!precision.empty()) {
          const std::size_t limit = static_cast<std::size_t>(std::atoi(precision.c_str() + 1));
          if (text.size() > limit) text.resize(limit);
        }
        Pad_Field(text, width, left, false, false);
        out += text;
        continue;
      }
      case 'p':
        numeric = false;
        n = std::snprintf(piece, sizeof piece, "%p", va_arg(ap, void*));
        break;
      case 'n':
        // Writing back through an argument is refused: a formatter of outside texts must
        // never store through a pointer.
        bad = true;
        continue;
      default:
        bad = true;
        continue;
    }
    if (n < 0) {
      bad = true;
      break;
    }
    std::string field(piece, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof piece - 1));
    if (conv == 'e' || conv == 'E' || conv == 'g' || conv == 'G') Widen_Exponent(field);
    Pad_Field(field, width, left, flags.find('0') != std::string::npos, numeric);
    out += field;
  }
  va_end(ap);
  if (buf == nullptr || size == 0) return -1;
  if (bad) {
    buf[0] = '\0';
    return -1;
  }
  if (out.size() >= size) {
    std::memcpy(buf, out.data(), size - 1);
    buf[size - 1] = '\0';
    return -1;
  }
  std::memcpy(buf, out.data(), out.size());
  buf[out.size()] = '\0';
  return static_cast<int>(out.size());
}

int _snprintf(char* buf, std::size_t size, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = _vsnprintf(buf, size, format, ap);
  va_end(ap);
  return n;
}

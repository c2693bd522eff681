#include "environment/wrapped_text.h"

#include <cstring>

#include "environment/text_width.h"

namespace {

int Prefix_Width(const char* text, std::size_t n) {
  const std::string prefix(text, n);
  return Text_Width_Pixels(prefix.c_str());
}

}  // namespace

void Wrap_Text_Lines(const char* text, int limit, const std::function<void(const std::string&)>& line_fct) {
  if (text == nullptr) return;
  if (limit < 1) limit = 1;
  const char* p = text;
  while (*p != '\0') {
    if (*p == '\n') {
      line_fct(std::string());
      ++p;
      continue;
    }
    const std::size_t len = std::strcspn(p, "\n");
    std::size_t line = len;
    for (std::size_t n = 0;; ++n) {
      if (Prefix_Width(p, n) <= limit) {
        // The last byte of a line is not measured.
        if (n + 1 >= len) break;
        continue;
      }
      std::size_t i = n;
      while (i > 0 && p[i - 1] != ' ') --i;
      line = i > 0 ? i : n;  // the blank stays at the end of the line
      break;
    }
    line_fct(std::string(p, line));
    p += line;
    if (*p == '\n') ++p;
  }
}

#include "environment/wrapped_text.h"

#include <cstring>
#include <string>

#include "environment/text_width.h"
#include "list/list_stream.h"

int Wrap_Width_Limit = 600;

namespace {

int Prefix_Width(const char* text, std::size_t n) {
  const std::string prefix(text, n);
  return Text_Width_Pixels(prefix.c_str());
}

}  // namespace

void Print_Wrapped_Text(FILE* stream, const char* text) {
  if (stream == nullptr || text == nullptr || text[0] == '\0') return;
  const int limit = Wrap_Width_Limit > 0 ? Wrap_Width_Limit : 1;
  const char* p = text;
  while (*p != '\0') {
    if (*p == '\n') {
      Print_List_Text(stream, " \n");
      ++p;
      continue;
    }
    const std::size_t len = std::strcspn(p, "\n");
    std::size_t line = len, next = len;
    for (std::size_t n = 0;; ++n) {
      if (Prefix_Width(p, n) <= limit) {
        // The last byte of a line is not measured.
        if (n + 1 >= len) break;
        continue;
      }
      std::size_t i = n;
      while (i > 0 && p[i - 1] != ' ') --i;
      if (i > 0) {
        line = next = i;  // the blank stays at the end of the line
      } else {
        line = next = n;
      }
      break;
    }
    std::string out(p, line);
    out += '\n';
    Print_List_Text(stream, "%s", out.c_str());
    p += next;
    if (*p == '\n') ++p;
  }
}

#include "platform/text_lines.h"

#include <cstring>

bool Read_Text_Line(std::FILE* file, std::string& line, std::size_t limit) {
  line.clear();
  if (file == nullptr) return false;
  bool any = false, cut = false;
  int c;
  while ((c = std::fgetc(file)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (line.size() < limit)
      line.push_back(static_cast<char>(c));
    else
      cut = true;
  }
  // A CR that is kept and followed only by the line end belongs to the line end.
  if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

int Read_Text_Line(std::FILE* file, char* buf, int size) {
  if (buf == nullptr || size <= 0) return -1;
  buf[0] = '\0';
  std::string line;
  if (!Read_Text_Line(file, line, static_cast<std::size_t>(size - 1))) return -1;
  std::memcpy(buf, line.data(), line.size());
  buf[line.size()] = '\0';
  return static_cast<int>(line.size());
}

// A list stream in a temporary file whose bytes the tests compare.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "list/list_stream.h"

class List_Capture {
 public:
  List_Capture() : file_(std::tmpfile()) {}
  ~List_Capture() {
    if (file_) std::fclose(file_);
  }
  List_Capture(const List_Capture&) = delete;
  List_Capture& operator=(const List_Capture&) = delete;

  FILE* stream() const { return file_; }

  // Everything written so far.
  std::string text() const {
    std::fflush(file_);
    const long end = std::ftell(file_);
    std::string bytes(static_cast<std::size_t>(end), '\0');
    std::rewind(file_);
    const std::size_t n = std::fread(bytes.data(), 1, bytes.size(), file_);
    bytes.resize(n);
    std::fseek(file_, 0, SEEK_END);
    return bytes;
  }

  // What was written since the last call.
  std::string take() {
    const std::string all = text();
    std::string fresh = all.substr(mark_);
    mark_ = all.size();
    return fresh;
  }

 private:
  FILE* file_;
  std::size_t mark_ = 0;
};

// Brings the process-wide paragraph state back to "ready" with the default format.
inline void Reset_List_Stream_For_Test() { End_List_Paragraph(nullptr); }

// The text without the list library's layout records (whole lines of their own), so that the
// paragraph records can be compared byte by byte.
inline bool Is_Layout_Record(const std::string& line) {
  for (const char* keyword : {"#SETYPOS", "#SETMARGINS", "#RESERVE", "#STOREYPOS", "#RESTOREYPOS", "#BOOKMARK",
                              "#SETFLAGS", "#SETLAYOUT", "#SETCONVERTIONFLAGS"})
    if (line.rfind(keyword, 0) == 0) return true;
  return false;
}

inline std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t lf = text.find('\n', start);
    const std::size_t end = lf == std::string::npos ? text.size() : lf + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

inline std::string Without_Layout_Records(const std::string& text) {
  std::string out;
  for (const std::string& line : Lines_Of(text))
    if (!Is_Layout_Record(line)) out += line;
  return out;
}

// The layout records only, each without its line feed.
inline std::vector<std::string> Layout_Records(const std::string& text, const char* keyword) {
  std::vector<std::string> out;
  for (const std::string& line : Lines_Of(text))
    if (line.rfind(keyword, 0) == 0) out.push_back(line.substr(0, line.size() - (line.back() == '\n' ? 1 : 0)));
  return out;
}

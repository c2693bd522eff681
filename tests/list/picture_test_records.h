// Picture records of a captured list stream, parsed: the record number, its numbers and its
// text (between « and »), so that composite pictures can be checked point by point.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "list/picture_records.h"
#include "list/plot_file.h"

struct Picture_Record {
  int kind = -1;
  std::vector<double> v;
  std::string text;
};

inline std::vector<Picture_Record> Parse_Picture_Records(const std::string& all) {
  std::vector<Picture_Record> out;
  std::istringstream lines(all);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.size() < 2 || line[0] != ' ') continue;
    Picture_Record r;
    const std::size_t open = line.find('\xAE');
    if (open != std::string::npos) {
      const std::size_t close = line.find('\xAF', open);
      r.text = line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
      line = line.substr(0, open);
    }
    std::istringstream in(line);
    if (!(in >> r.kind)) continue;
    std::string token;
    while (in >> token) {
      char* end = nullptr;
      const double d = std::strtod(token.c_str(), &end);
      if (end == token.c_str() || *end != '\0') break;
      r.v.push_back(d);
    }
    out.push_back(r);
  }
  return out;
}

inline std::vector<Picture_Record> Records_Of(const std::vector<Picture_Record>& all, int kind) {
  std::vector<Picture_Record> out;
  for (const Picture_Record& r : all)
    if (r.kind == kind) out.push_back(r);
  return out;
}

// A list stream in memory with a picture begun in it; Since() gives what was written after.
class Picture_Capture {
 public:
  Picture_Capture() : file_(open_memstream(&buffer_, &size_)) {}
  ~Picture_Capture() {
    Picture_State.stream = nullptr;
    if (file_) std::fclose(file_);
    std::free(buffer_);
  }
  Picture_Capture(const Picture_Capture&) = delete;
  Picture_Capture& operator=(const Picture_Capture&) = delete;
  FILE* file() const { return file_; }
  void Begin(double sx, double sy, double x1 = -100, double y1 = -100, double x2 = 100, double y2 = 100) {
    Picture_State = Picture_State_Rec{};
    Plot_File_State = Plot_File_State_Rec{};
    Begin_Picture(file_, x1, y1, x2, y2, sx, sy, 0, nullptr);
    Mark();
  }
  void Mark() {
    std::fflush(file_);
    start_ = size_;
  }
  std::string Since() {
    std::fflush(file_);
    return std::string(buffer_ + start_, size_ - start_);
  }
  std::vector<Picture_Record> Records() { return Parse_Picture_Records(Since()); }
  // The stream was closed by its writer (a plot file): nothing is left to close.
  void Forget() { file_ = nullptr; }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::size_t start_ = 0;
  FILE* file_;
};

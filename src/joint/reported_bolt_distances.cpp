#include "joint/reported_bolt_distances.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A hostile file with many sides and rows cannot grow the end page without bound.
constexpr std::size_t Max_Reported = 64;

std::vector<std::string>& Reported() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace

void Clear_Reported_Bolt_Distances() { Reported().clear(); }

void Add_Reported_Bolt_Distance(const char* format, ...) {
  if (format == nullptr) return;
  char text[320];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::vector<std::string>& lines = Reported();
  if (lines.size() >= Max_Reported || std::find(lines.begin(), lines.end(), text) != lines.end()) return;
  lines.emplace_back(text);
}

int Count_Reported_Bolt_Distances() { return static_cast<int>(Reported().size()); }

const char* Get_Reported_Bolt_Distance(int index) {
  const std::vector<std::string>& lines = Reported();
  if (index < 0 || index >= static_cast<int>(lines.size())) return nullptr;
  return lines[static_cast<std::size_t>(index)].c_str();
}

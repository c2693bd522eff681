#include "joint/refused_inputs.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A hostile file with many sets and sides cannot grow the page without bound.
constexpr std::size_t Max_Refused = 32;

std::vector<std::string>& Refused() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace

void Clear_Refused_Inputs() { Refused().clear(); }

void Add_Refused_Input(const char* format, ...) {
  if (format == nullptr) return;
  char text[320];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::vector<std::string>& lines = Refused();
  if (lines.size() >= Max_Refused || std::find(lines.begin(), lines.end(), text) != lines.end()) return;
  lines.emplace_back(text);
}

int Count_Refused_Inputs() { return static_cast<int>(Refused().size()); }

const char* Get_Refused_Input(int index) {
  const std::vector<std::string>& lines = Refused();
  if (index < 0 || index >= static_cast<int>(lines.size())) return nullptr;
  return lines[static_cast<std::size_t>(index)].c_str();
}

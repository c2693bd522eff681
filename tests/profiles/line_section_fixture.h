// Small helpers of the section-drawing and region tests: a nodes-and-lines section released
// at the end of its scope, and what a writer puts into a stream.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "list/list_test_support.h"
#include "profiles/line_section.h"

struct Freed_Section {
  Line_Section_Rec* s;
  explicit Freed_Section(Line_Section_Rec* section) : s(section) {}
  ~Freed_Section() { Free_Line_Section(s); }
  Freed_Section(const Freed_Section&) = delete;
  Freed_Section& operator=(const Freed_Section&) = delete;
};

inline std::string Written_Text(const std::function<void(std::FILE*)>& write) {
  List_Capture capture;
  write(capture.stream());
  return capture.text();
}

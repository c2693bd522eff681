#include "foundation/note_list.h"

#include <algorithm>
#include <cstdio>

void Note_List::Add(const char* format, va_list args) {
  if (format == nullptr) return;
  char text[320];
  std::vsnprintf(text, sizeof text, format, args);
  if (notes_.size() >= max_notes_ || std::find(notes_.begin(), notes_.end(), text) != notes_.end()) return;
  notes_.emplace_back(text);
}

const char* Note_List::Get(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return notes_[static_cast<std::size_t>(index)].c_str();
}

// A list of distinct texts gathered during a verification for a later page (the end page's
// distances only reported, the results page's refusals): each text held once, and the list
// bounded, so that a hostile file with many sets, sides and rows cannot grow a page without end.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <vector>

class Note_List {
 public:
  explicit Note_List(std::size_t max_notes) : max_notes_(max_notes) {}
  void Clear() { notes_.clear(); }
  // Formats one note (cut at 319 characters); a text already held, or one beyond the bound,
  // is not added.
  void Add(const char* format, va_list args);
  int Count() const { return static_cast<int>(notes_.size()); }
  // Null beyond the count.
  const char* Get(int index) const;

 private:
  std::size_t max_notes_;
  std::vector<std::string> notes_;
};

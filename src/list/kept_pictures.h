// Pictures whose records follow from what their key holds: drawn once into memory and copied
// to the list while the same key comes again with the same picture state, as one combination
// after another draws the same cross-section. The picture state after the copy is the one its
// drawing left.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "list/picture_records.h"

class Kept_Pictures {
 public:
  // The number of pictures kept; the one used longest ago gives way.
  explicit Kept_Pictures(std::size_t capacity) : capacity_(capacity) {}

  // draw writes one whole picture, from Begin_Picture on the stream it is handed to its closing
  // record, through the picture writers and nothing else of the list; key holds every value it
  // reads besides the picture state. Without a list, while a plot file is open or a picture is
  // held (both take more than the records), draw writes to the list itself.
  void Write(std::FILE* list, std::string key, const std::function<void(std::FILE*)>& draw);

  // Pictures copied and drawn since the start (for the tests).
  std::size_t copied() const { return copied_; }
  std::size_t drawn() const { return drawn_; }

 private:
  struct Entry {
    std::string key;  // the caller's key and the picture state before
    std::string bytes;
    Picture_State_Rec after;
    unsigned long long used = 0;
  };
  std::size_t capacity_;
  std::vector<Entry> entries_;
  unsigned long long clock_ = 0;
  std::size_t copied_ = 0, drawn_ = 0;
};

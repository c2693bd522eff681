#include "list/kept_pictures.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "list/picture_label_places.h"
#include "list/plot_file.h"
#include "platform/fast_format.h"
#include "platform/list_library.h"

namespace {

// The state as bytes, without the stream: the whole state counts, so that a field the drawing
// reads is never left out (bytes between the fields may differ, which only costs a copy).
void Append_State(std::string& key) {
  Picture_State_Rec state;
  std::memcpy(static_cast<void*>(&state), &Picture_State, sizeof state);
  state.stream = nullptr;
  key.append(reinterpret_cast<const char*>(&state), sizeof state);
}

}  // namespace

void Kept_Pictures::Write(std::FILE* list, std::string key, const std::function<void(std::FILE*)>& draw) {
  if (list == nullptr || capacity_ == 0 || Plot_File_Open() || Picture_Records_Held()) {
    draw(list);
    return;
  }
  std::string full = std::move(key);
  Append_State(full);
  for (Entry& e : entries_) {
    if (e.key != full) continue;
    e.used = ++clock_;
    ++copied_;
    Stream_Write(list, e.bytes.data(), e.bytes.size());
    FILE* const drawn_to = e.after.stream;
    std::memcpy(static_cast<void*>(&Picture_State), &e.after, sizeof Picture_State);
    Picture_State.stream = drawn_to == nullptr ? nullptr : list;
    return;
  }
  char* bytes = nullptr;
  std::size_t size = 0;
  FILE* memory = open_memstream(&bytes, &size);
  if (memory == nullptr) {  // without a memory stream the picture is drawn as it comes
    draw(list);
    return;
  }
  ++drawn_;
  draw(memory);
  FILE* const drawn_to = Picture_State.stream;
  OLI_Forget_Stream(memory);
  const bool closed = std::fclose(memory) == 0;
  // The drawing may only have written the picture's own stream.
  const bool kept = closed && bytes != nullptr && (drawn_to == memory || drawn_to == nullptr);
  if (drawn_to == memory) Picture_State.stream = list;
  if (bytes != nullptr) Stream_Write(list, bytes, size);
  if (kept) {
    Entry* slot = nullptr;
    if (entries_.size() < capacity_) {
      slot = &entries_.emplace_back();
    } else {
      slot = &entries_.front();
      for (Entry& e : entries_)
        if (e.used < slot->used) slot = &e;
    }
    slot->key = std::move(full);
    slot->bytes.assign(bytes, size);
    std::memcpy(static_cast<void*>(&slot->after), &Picture_State, sizeof Picture_State);
    slot->after.stream = drawn_to == nullptr ? nullptr : list;
    slot->used = ++clock_;
  }
  std::free(bytes);
}

// The drawing lock of the screen image: the waiting animation draws from a thread of its own,
// so every primitive that reads or writes the image's pixels holds this lock while it does.
// It is recursive: a primitive that calls another takes it again on the same thread.
#pragma once

#include <mutex>

std::recursive_mutex& Screen_Drawing_Mutex();

class Screen_Drawing_Lock {
 public:
  Screen_Drawing_Lock() : lock_(Screen_Drawing_Mutex()) {}

 private:
  std::lock_guard<std::recursive_mutex> lock_;
};

#include "platform/screen_lock.h"

std::recursive_mutex& Screen_Drawing_Mutex() {
  static std::recursive_mutex m;
  return m;
}

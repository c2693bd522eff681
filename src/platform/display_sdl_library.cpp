// Loads the window library when the window opens, with every function the backend calls.
#ifdef JX_HAVE_SDL2
#define JX_SDL_TABLE_ONLY
#include "platform/display_sdl.h"

#include <dlfcn.h>

#include <string>

namespace display_sdl_internal {

Sdl_Functions sdl;

// True when every function is there; else why not, in `why`. The library stays loaded for the
// rest of the run (its functions may be called until the end).
bool Load_Sdl(std::string& why) {
  static bool loaded = false;
  if (loaded) return true;
  void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* error = dlerror();
    why = std::string("the window library cannot be loaded: ") + (error != nullptr ? error : "libSDL2-2.0.so.0");
    return false;
  }
  Sdl_Functions found;
  bool complete = true;
#define JX_SDL_FIND(name)                                                          \
  found.name = reinterpret_cast<decltype(found.name)>(dlsym(library, #name));      \
  if (found.name == nullptr && complete) {                                         \
    complete = false;                                                              \
    why = "the window library has no " #name;                                      \
  }
  JX_SDL_FUNCTIONS(JX_SDL_FIND)
#undef JX_SDL_FIND
  if (!complete) {
    dlclose(library);
    return false;
  }
  sdl = found;
  loaded = true;
  return true;
}

}  // namespace display_sdl_internal

#endif

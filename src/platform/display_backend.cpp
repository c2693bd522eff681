#include "platform/display_backend.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "foundation/code_page.h"
#include "platform/message_box.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/screen_image.h"
#include "platform/screen_lock.h"
#include "platform/transcript.h"
#include "platform/ui_script.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "platform/window_screen.h"

#include "platform/display_sdl.h"
#ifdef JX_HAVE_SDL2
#include <SDL.h>
#include <dlfcn.h>
#endif

namespace {

Display_Backend selected = Display_Backend::Headless;

bool Set(const char* v) { return v != nullptr && v[0] != '\0'; }

}  // namespace

Display_Backend Choose_Display_Backend(const char* script, const char* display, const char* wayland,
                                       bool refresh) {
  if (refresh || Set(script)) return Display_Backend::Headless;
  if (Set(display) || Set(wayland)) return Display_Backend::Window;
  return Display_Backend::None;
}

Display_Backend Select_Display_Backend(bool refresh) {
  selected = Choose_Display_Backend(std::getenv("JX_UI_SCRIPT"), std::getenv("DISPLAY"),
                                    std::getenv("WAYLAND_DISPLAY"), refresh);
  if (selected == Display_Backend::Window && !Display_Backend_Built()) selected = Display_Backend::None;
  return selected;
}

Display_Backend Selected_Display_Backend() { return selected; }

bool Invisible_Video_Driver(const char* driver, const char* asked) {
  if (driver == nullptr) return true;
  const bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
  // Whoever names such a driver in SDL_VIDEODRIVER wants it.
  return invisible && !(Set(asked) && std::strcmp(asked, driver) == 0);
}

const char* Display_Needed_Message() {
  if (!Display_Backend_Built())
    return "jxec3: this build has no display window (SDL2 was not found when it was built); "
           "set JX_UI_SCRIPT to an event script to run the session";
  return "jxec3: the session needs a display (DISPLAY or WAYLAND_DISPLAY) or an event script "
         "(JX_UI_SCRIPT)";
}

std::vector<int> Display_Text_Keys(const std::string& utf8) {
  std::vector<int> keys;
  for (std::size_t i = 0; i < utf8.size();) {
    const int b = cp850_detail::Byte_Of(cp850_detail::Decode_Utf8(utf8, i));
    keys.push_back(b <= 0 ? '?' : b);
  }
  return keys;
}

std::string Display_Cp850_Of_Utf8(const std::string& utf8) {
  std::string out;
  for (int k : Display_Text_Keys(utf8)) out += static_cast<char>(k);
  return out;
}

#ifndef JX_HAVE_SDL2

int Display_Backend_Built() { return 0; }
int Display_Open() {
  std::fprintf(stderr, "%s\n", Display_Needed_Message());
  return 1;
}
void Display_Close() {}
int Display_Is_Open() { return 0; }
void Display_Set_Title(const char*) {}
int Display_Present(bool) { return 0; }
void Display_Fail_Next_Update() {}
int Display_Key_Code(int, int) { return 0; }

#else

int Display_Backend_Built() { return 1; }

int Display_Key_Code(int sdl_key, int sdl_modifiers) {
  const bool ctrl = (sdl_modifiers & KMOD_CTRL) != 0;
  switch (sdl_key) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return KEY_ENTER;
    case SDLK_ESCAPE: return KEY_ESC;
    case SDLK_TAB: return KEY_TAB;
    case SDLK_BACKSPACE: return KEY_BACK;
    case SDLK_DELETE: return KEY_DEL;
    case SDLK_INSERT: return 338;
    case SDLK_HOME: return ctrl ? KEY_CTRL_HOME : KEY_HOME;
    case SDLK_END: return ctrl ? KEY_CTRL_END : KEY_END;
    case SDLK_PAGEUP: return KEY_PGUP;
    case SDLK_PAGEDOWN: return KEY_PGDN;
    case SDLK_UP: return KEY_UP;
    case SDLK_DOWN: return KEY_DOWN;
    case SDLK_LEFT: return KEY_LEFT;
    case SDLK_RIGHT: return KEY_RIGHT;
    case SDLK_F11: return 389;
    case SDLK_F12: return 390;
    default: break;
  }
  if (sdl_key >= SDLK_F1 && sdl_key <= SDLK_F10) return KEY_F1 + (sdl_key - SDLK_F1);
  if (ctrl && (sdl_modifiers & KMOD_ALT) == 0) {
    switch (sdl_key) {
      case SDLK_a: return KEY_CTRL_A;
      case SDLK_c: return KEY_CTRL_C;
      case SDLK_v: return KEY_CTRL_V;
      case SDLK_x: return KEY_CTRL_X;
      default: break;
    }
  }
  // Letters, digits, blanks and the German characters arrive as typed text.
  return 0;
}

using namespace display_sdl_internal;

namespace display_sdl_internal {

Window_State& W() {
  static Window_State w;
  return w;
}

namespace {

void Note(const std::string& text) { Transcript_Line("display", text, Transcript_Encoding::Utf8); }

}  // namespace

void Append(UI_Event_Kind kind, int x, int y, int x2, int y2) {
  UI_Script_Event ev;
  ev.kind = kind;
  ev.x = x;
  ev.y = y;
  ev.x2 = x2;
  ev.y2 = y2;
  UI_Script_Append(ev);
}

namespace {

void Append_Key(int code) { Append(UI_Event_Kind::Key, code, 0); }

}  // namespace

// Turns one window event into events of the queue; false when the display is gone.
bool Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Append(UI_Event_Kind::Close, 0, 0);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        return Display_Present(true) == 0;
      break;
    case SDL_MOUSEMOTION:
      Append(UI_Event_Kind::Move, e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
      Append(e.type == SDL_MOUSEBUTTONDOWN ? UI_Event_Kind::Press : UI_Event_Kind::Release, e.button.x,
             e.button.y, e.button.button == SDL_BUTTON_RIGHT ? 2 : 1, e.button.clicks);
      break;
    case SDL_MOUSEWHEEL: {
      const int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (steps != 0) Append(UI_Event_Kind::Wheel, steps, 0);
      break;
    }
    case SDL_KEYDOWN:
      if (const int code = Display_Key_Code(e.key.keysym.sym, e.key.keysym.mod)) Append_Key(code);
      break;
    case SDL_TEXTINPUT:
      for (int k : Display_Text_Keys(e.text.text)) Append_Key(k);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace display_sdl_internal

namespace {

int Wait_Events(int wait_ms) {
  if (Display_Present(false) != 0) return -1;
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, std::clamp(wait_ms, 1, 100)) == 0) return 0;
  do {
    if (!Translate(e)) return -1;
  } while (SDL_PollEvent(&e));
  return 0;
}

}  // namespace

namespace display_sdl_internal {

void Set_Clipboard(const std::string& cp850) { SDL_SetClipboardText(Cp850_To_Utf8(cp850).c_str()); }

std::string Get_Clipboard() {
  char* text = SDL_GetClipboardText();
  std::string out = text != nullptr ? Display_Cp850_Of_Utf8(text) : std::string();
  SDL_free(text);
  return out;
}

}  // namespace display_sdl_internal

namespace {

// Xlib ends the process when its connection breaks; end it as a closed window that saves
// nothing would (the files written so far are whole: they are written beside and renamed).
int X_Connection_Lost(void*) {
  KWQ_Run_Abandon_Fct();
  Transcript_Line("session", "ended (display lost)", Transcript_Encoding::Utf8);
  std::fflush(nullptr);
  std::_Exit(0);
}

void Watch_X_Connection() {
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (x11 == nullptr) return;
  using Handler = int (*)(void*);
  using Setter = Handler (*)(Handler);
  if (auto set = reinterpret_cast<Setter>(dlsym(x11, "XSetIOErrorHandler"))) set(X_Connection_Lost);
  dlclose(x11);
}

const KWQ_Live_Input Live_Input = {Wait_Events, Edit_Text, Set_Clipboard, Get_Clipboard, Live_Menu, Live_Choose_File};

// Why a connection to the X display fails, for the line that says so (SDL does not tell).
std::string X_Connection_Error() {
  void* x11 = dlopen("libX11.so.6", RTLD_NOW);
  if (x11 == nullptr) return "libX11 cannot be loaded";
  using Open = void* (*)(const char*);
  using Close = int (*)(void*);
  auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
  auto close = reinterpret_cast<Close>(dlsym(x11, "XCloseDisplay"));
  std::string why = "no X display named";
  if (open != nullptr && close != nullptr && Set(std::getenv("DISPLAY"))) {
    errno = 0;
    if (void* d = open(nullptr)) {
      close(d);
      why = "the X display answers now";
    } else {
      why = std::string("X connection: ") + (errno != 0 ? std::strerror(errno) : "refused");
    }
  }
  dlclose(x11);
  return why;
}

// SDL falls back to its offscreen driver when no display answers: the session would then run
// in a window nobody sees and wait for input for ever. Only a driver that shows the window
// counts; a display that is slow to take the connection (a loaded machine) gets a few tries.
int Start_Visible_Video() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  for (int attempt = 1;; ++attempt) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "jxec3: the window cannot be opened: %s\n", SDL_GetError());
      return 1;
    }
    if (!Invisible_Video_Driver(SDL_GetCurrentVideoDriver(), asked)) return 0;
    SDL_Quit();
    if (attempt >= Display_Connect_Attempts) {
      const char* display = std::getenv("DISPLAY");
      std::fprintf(stderr, "jxec3: the window cannot be opened: the display %s does not answer\n",
                   Set(display) ? display : "of WAYLAND_DISPLAY");
      return 1;
    }
    std::fprintf(stderr, "jxec3: the display does not answer yet (%s); trying again\n", X_Connection_Error().c_str());
    SDL_Delay(1000);
  }
}

}  // namespace

int Display_Open() {
  Window_State& w = W();
  if (w.window != nullptr) return 0;
  // An interrupt or a termination request ends the process as always; only the window's close
  // button takes the close road (which asks).
  std::string why;
  if (!Load_Sdl(why)) {
    std::fprintf(stderr, "jxec3: the window cannot be opened: %s\n", why.c_str());
    return 1;
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (Start_Visible_Video() != 0) return 1;
  w.video_up = true;
  w.window = SDL_CreateWindow(Cp850_To_Utf8(KWQGetFrameTitle()).c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, NPIXEL_X, NPIXEL_Y, SDL_WINDOW_RESIZABLE);
  if (w.window != nullptr) w.renderer = SDL_CreateRenderer(w.window, -1, 0);
  if (w.renderer == nullptr && w.window != nullptr)
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
  if (w.renderer != nullptr) {
    // The logical size keeps the aspect (bars at the sides) and maps the pointer back into
    // screen pixels.
    SDL_RenderSetLogicalSize(w.renderer, NPIXEL_X, NPIXEL_Y);
    w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, NPIXEL_X,
                                  NPIXEL_Y);
  }
  if (w.texture == nullptr) {
    std::fprintf(stderr, "jxec3: the window cannot be opened: %s\n", SDL_GetError());
    Display_Close();
    return 1;
  }
  Watch_X_Connection();
  SDL_StartTextInput();
  KWQ_Set_Live_Input(&Live_Input);
  KWQ_Set_Live_Box(Live_Box);
  w.shown_generation = ~0ul;
  Note("window opened");
  return Display_Present(true) == 0 ? 0 : 1;
}

void Display_Close() {
  Window_State& w = W();
  if (!w.video_up) return;
  KWQ_Set_Live_Input(nullptr);
  KWQ_Set_Live_Box(nullptr);
  if (w.texture != nullptr) SDL_DestroyTexture(w.texture);
  if (w.renderer != nullptr) SDL_DestroyRenderer(w.renderer);
  if (w.window != nullptr) {
    SDL_DestroyWindow(w.window);
    Note("window closed");
  }
  w = Window_State{};
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Display_Is_Open() { return W().window != nullptr ? 1 : 0; }

void Display_Set_Title(const char* title) {
  if (W().window != nullptr) SDL_SetWindowTitle(W().window, Cp850_To_Utf8(title != nullptr ? title : "").c_str());
}

void Display_Fail_Next_Update() { W().fail_next = true; }

int Display_Present(bool force) {
  Window_State& w = W();
  if (w.texture == nullptr) return 0;
  const Screen_Drawing_Lock lock;
  const unsigned long generation = Screen_Generation();
  const Uint32 now = SDL_GetTicks();
  if (!force && (generation == w.shown_generation || now - w.last_present < 16)) return 0;
  cairo_surface_t* s = Screen_Surface();
  cairo_surface_flush(s);
  const bool fail = w.fail_next;
  w.fail_next = false;
  if (fail || SDL_UpdateTexture(w.texture, nullptr, cairo_image_surface_get_data(s),
                                cairo_image_surface_get_stride(s)) != 0) {
    Note(std::string("the window's image cannot be updated: ") + (fail ? "test" : SDL_GetError()));
    return -1;
  }
  SDL_SetRenderDrawColor(w.renderer, 64, 64, 64, 255);
  SDL_RenderClear(w.renderer);
  SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
  SDL_RenderPresent(w.renderer);
  // Taking the context for the flush above counted as drawing: compare with what follows.
  w.shown_generation = Screen_Generation();
  w.last_present = now;
  return 0;
}

#endif

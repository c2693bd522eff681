// The window library as the window backend uses it, shared by its parts: the table of its
// functions loaded when the window opens, the window's state, and the live dialogs.
#pragma once

#ifdef JX_HAVE_SDL2
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/ui_script.h"

namespace display_sdl_internal {

// The window library is loaded when the window opens, not at the program's start: a batch run
// would otherwise map it and the fifty libraries it brings (sound, Wayland, D-Bus) for nothing.
#define JX_SDL_FUNCTIONS(X)                                                                           \
  X(SDL_CreateRenderer) X(SDL_CreateTexture) X(SDL_CreateWindow) X(SDL_Delay) X(SDL_DestroyRenderer) \
  X(SDL_DestroyTexture) X(SDL_DestroyWindow) X(SDL_FlushEvent) X(SDL_GetClipboardText)              \
  X(SDL_GetCurrentVideoDriver) X(SDL_GetError) X(SDL_GetTicks) X(SDL_Init) X(SDL_PollEvent)          \
  X(SDL_PumpEvents) X(SDL_Quit) X(SDL_QuitSubSystem) X(SDL_RenderClear) X(SDL_RenderCopy)            \
  X(SDL_RenderPresent) X(SDL_RenderSetLogicalSize) X(SDL_SetClipboardText) X(SDL_SetHint)            \
  X(SDL_SetRenderDrawColor) X(SDL_SetWindowTitle) X(SDL_StartTextInput) X(SDL_UpdateTexture)         \
  X(SDL_WaitEventTimeout) X(SDL_free)

struct Sdl_Functions {
#define JX_SDL_POINTER(name) decltype(&::name) name = nullptr;
  JX_SDL_FUNCTIONS(JX_SDL_POINTER)
#undef JX_SDL_POINTER
};

extern Sdl_Functions sdl;

// True when every function is there; else why not, in `why`.
bool Load_Sdl(std::string& why);

struct Window_State {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  unsigned long shown_generation = ~0ul;
  Uint32 last_present = 0;
  bool fail_next = false;
  bool video_up = false;
};

Window_State& W();
void Append(UI_Event_Kind kind, int x, int y, int x2 = 0, int y2 = 0);
// Turns one window event into events of the queue; false when the display is gone.
bool Translate(const SDL_Event& e);
void Set_Clipboard(const std::string& cp850);
std::string Get_Clipboard();

// The live dialogs.
int Edit_Text(int x, int y, std::string* text, int capacity);
int Live_Box(const char* text, int question, int default_answer);
int Live_Menu(const std::vector<std::string>& entries, const std::vector<bool>& enabled, int x, int y);
int Live_Choose_File(const char* title, const std::string& start, std::string* path);

}  // namespace display_sdl_internal

// Outside the loader every call goes through the loaded table.
#ifndef JX_SDL_TABLE_ONLY
#define SDL_CreateRenderer (sdl.SDL_CreateRenderer)
#define SDL_CreateTexture (sdl.SDL_CreateTexture)
#define SDL_CreateWindow (sdl.SDL_CreateWindow)
#define SDL_Delay (sdl.SDL_Delay)
#define SDL_DestroyRenderer (sdl.SDL_DestroyRenderer)
#define SDL_DestroyTexture (sdl.SDL_DestroyTexture)
#define SDL_DestroyWindow (sdl.SDL_DestroyWindow)
#define SDL_FlushEvent (sdl.SDL_FlushEvent)
#define SDL_GetClipboardText (sdl.SDL_GetClipboardText)
#define SDL_GetCurrentVideoDriver (sdl.SDL_GetCurrentVideoDriver)
#define SDL_GetError (sdl.SDL_GetError)
#define SDL_GetTicks (sdl.SDL_GetTicks)
#define SDL_Init (sdl.SDL_Init)
#define SDL_PollEvent (sdl.SDL_PollEvent)
#define SDL_PumpEvents (sdl.SDL_PumpEvents)
#define SDL_Quit (sdl.SDL_Quit)
#define SDL_QuitSubSystem (sdl.SDL_QuitSubSystem)
#define SDL_RenderClear (sdl.SDL_RenderClear)
#define SDL_RenderCopy (sdl.SDL_RenderCopy)
#define SDL_RenderPresent (sdl.SDL_RenderPresent)
#define SDL_RenderSetLogicalSize (sdl.SDL_RenderSetLogicalSize)
#define SDL_SetClipboardText (sdl.SDL_SetClipboardText)
#define SDL_SetHint (sdl.SDL_SetHint)
#define SDL_SetRenderDrawColor (sdl.SDL_SetRenderDrawColor)
#define SDL_SetWindowTitle (sdl.SDL_SetWindowTitle)
#define SDL_StartTextInput (sdl.SDL_StartTextInput)
#define SDL_UpdateTexture (sdl.SDL_UpdateTexture)
#define SDL_WaitEventTimeout (sdl.SDL_WaitEventTimeout)
#define SDL_free (sdl.SDL_free)
#endif

#endif

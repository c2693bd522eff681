#include "environment/wait_animation.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>

#include "environment/screen_tools.h"
#include "platform/bitmap_files.h"
#include "platform/screen_image.h"
#include "platform/screen_lock.h"
#include "platform/transcript.h"
#include "platform/ui_script.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"

namespace {

constexpr const char* Frames_File = "Anima2.bmp";
constexpr int Frame_Step = 85, Frames_End = 1 + 12 * Frame_Step;
constexpr auto Frame_Time = std::chrono::milliseconds(100);

struct Wait_Animation_State {
  int x = 0, y = 0;
  std::atomic<bool> running{false};
  bool scripted = false;  // the still frame of a scripted session stands
  Saved_Screen_Area under;
  std::thread worker;
  std::mutex wake_mutex;
  std::condition_variable wake;

  // The program may end while the animation runs: the thread is stopped and joined first.
  ~Wait_Animation_State() { Stop(); }

  void Stop() {
    if (!worker.joinable()) return;
    {
      const std::lock_guard<std::mutex> hold(wake_mutex);
      running = false;
    }
    wake.notify_all();
    worker.join();
  }
};

// Made on the first use, after the screen, its lock and the picture it draws: it goes before
// them when the program ends.
Wait_Animation_State& State() {
  static Wait_Animation_State& s = []() -> Wait_Animation_State& {
    (void)Screen_Surface();
    (void)Screen_Drawing_Mutex();
    (void)Load_Bitmap_Picture(Frames_File);
    static Wait_Animation_State made;
    return made;
  }();
  return s;
}

void Draw_Frame(const Wait_Animation_State& s, int source_x) {
  const int old = pxBuff(-1);
  pxDrawPartialTransparentDIB(Frames_File, source_x, 1, source_x + Wait_Animation_Size - 1, Wait_Animation_Size,
                              s.x, s.y, s.x + Wait_Animation_Size - 1, s.y + Wait_Animation_Size - 1, 0, 0, 255,
                              255, 0);
  pxBuff(old);
  pxFlsh();
}

// Shows one frame over the background (the frames are keyed: each one goes over the screen
// as it was, not over the last frame).
void Show_Frame(Wait_Animation_State& s, int source_x) {
  const Screen_Drawing_Lock lock;
  s.under.Restore();
  s.under.Save(s.x, s.y, s.x + Wait_Animation_Size - 1, s.y + Wait_Animation_Size - 1);
  Draw_Frame(s, source_x);
}

// The thread: the next frame every 100 ms until the flag is cleared, then the screen back.
void Run_Wait_Animation(Wait_Animation_State* s) {
  int source_x = 1;
  for (;;) {
    {
      std::unique_lock<std::mutex> hold(s->wake_mutex);
      if (s->wake.wait_for(hold, Frame_Time, [s] { return !s->running; })) break;
    }
    source_x += Frame_Step;
    if (source_x >= Frames_End) source_x = 1;
    Show_Frame(*s, source_x);
  }
  const Screen_Drawing_Lock lock;
  s->under.Restore();
  pxFlsh();
}

}  // namespace

int Start_Wait_Animation(int x, int y) {
  Wait_Animation_State& s = State();
  if (s.running || s.scripted) return 0;
  if (s.worker.joinable()) s.worker.join();  // a thread that ended on its own
  if (x < 0 || y < 0) {
    x = NPIXEL_X / 2 - 41;
    y = NPIXEL_Y / 2 - 41;
  }
  s.x = x;
  s.y = y;
  // The first frame stands when the start returns.
  Show_Frame(s, 1);
  if (UI_Script_Active()) {
    // A scripted session runs on the virtual clock: the first frame stays still.
    s.scripted = true;
    char line[64];
    std::snprintf(line, sizeof line, "start %d %d", x, y);
    Transcript_Line("wait-animation", line);
    return 0;
  }
  s.running = true;
  try {
    s.worker = std::thread(Run_Wait_Animation, &s);
  } catch (const std::system_error&) {
    s.running = false;
    const Screen_Drawing_Lock lock;
    s.under.Restore();
    pxFlsh();
    return -1;
  }
  return 0;
}

void Stop_Wait_Animation() {
  Wait_Animation_State& s = State();
  if (s.scripted) {
    const Screen_Drawing_Lock lock;
    s.under.Restore();
    pxFlsh();
    s.scripted = false;
    Transcript_Line("wait-animation", "stop");
    return;
  }
  s.Stop();
}

int Wait_Animation_Running() {
  const Wait_Animation_State& s = State();
  return s.running || s.scripted ? 1 : 0;
}

#include "environment/tool_timeout.h"

#include "platform/kwq_clock.h"
#include "platform/window_drawing.h"

namespace {
double Tool_Deadline = 0.0;

struct Sandclock_Rec {
  int frame = 0;
  int x = 0, y = 0;
  int background = 0;
} Sandclock;
}  // namespace

void Start_Timeout(double seconds) { Tool_Deadline = Platform_Clock_Seconds() + seconds; }

int Timeout_Expired() { return Platform_Clock_Seconds() >= Tool_Deadline ? 1 : 0; }

void Start_Sandclock(int x, int y, int background) {
  Sandclock.frame = 0;
  Sandclock.x = x;
  Sandclock.y = y;
  Sandclock.background = background;
  Tool_Deadline = Platform_Clock_Seconds();
}

void Step_Sandclock() {
  const double now = Platform_Clock_Seconds();
  if (now < Tool_Deadline) return;
  const int x = Sandclock.x, y = Sandclock.y, f = Sandclock.frame;
  pxFgc(Sandclock.background);
  pxRect(x, y, x + 31, y + 61);
  pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * f, 0, 31 * f + 30, 61, x, y, x + 31, y + 61, 201, -1, 192,
                              192, 192);
  pxFlsh();
  Sandclock.frame = (f + 1) % 12;
  Tool_Deadline = now + 0.05;
}

int Sandclock_Frame() { return Sandclock.frame; }

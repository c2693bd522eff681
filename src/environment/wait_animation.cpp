#include "environment/wait_animation.h"

#include "platform/window_drawing.h"
#include "platform/window_screen.h"

namespace {

constexpr int Width = 96, Height = 16;

struct Animation_State {
  bool running = false;
  int x = 0, y = 0;
};

Animation_State Animation;

}  // namespace

void Start_Wait_Animation(int x, int y) {
  if (Animation.running) Stop_Wait_Animation();
  if (x < 0 || y < 0) {
    x = NPIXEL_X / 2 - Width / 2;
    y = NPIXEL_Y / 2 - Height / 2;
  }
  Animation = {true, x, y};
  Save_Screen_Rectangle(x, y, x + Width - 1, y + Height - 1);
  const int old = pxQFgc();
  // Eight squares from light to dark: the still frame of a running light.
  for (int i = 0; i < 8; ++i) {
    const int grey = 220 - i * 25;
    pxFgc(Nearest_RGB_Color(grey, grey, 255));
    pxRect(x + i * 12 + 1, y + 3, x + i * 12 + 10, y + 12);
  }
  pxFgc(old);
  pxFlsh();
}

void Stop_Wait_Animation() {
  if (!Animation.running) return;
  Restore_Screen_Rectangle(Animation.x, Animation.y, Animation.x + Width - 1, Animation.y + Height - 1);
  pxFlsh();
  Animation.running = false;
}

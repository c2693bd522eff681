#include "platform/rulers.h"

#include <algorithm>
#include <cmath>

#include "platform/window_drawing.h"

namespace {

Lineal_State_Rec State;
constexpr int Band = 12;

// A tick step of 1, 2 or 5 times a power of ten that leaves at least 20 pixels between ticks.
double Tick_Step(float a, float b, int pixels) {
  const double span = std::fabs(static_cast<double>(b) - a);
  if (!(span > 0.0) || pixels <= 0) return 0.0;
  const double raw = span * 20.0 / pixels;
  const double p = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * p >= raw) return m * p;
  return 10.0 * p;
}

void Ruler(bool horizontal) {
  const Lineal_State_Rec& s = State;
  const int from = horizontal ? s.x_0 : s.y_0, to = horizontal ? s.x_1 : s.y_1;
  if (to <= from) return;
  pxFgc(s.colour_1);
  if (horizontal) pxRect(s.x_0, s.y_0, s.x_1, s.y_0 + Band);
  else pxRect(s.x_0, s.y_0, s.x_0 + Band, s.y_1);
  Lineal_From_Screen back = horizontal ? s.x_to_y : s.y_to_z;
  Lineal_To_Screen there = horizontal ? s.y_to_x : s.z_to_y;
  const float a = back(from), b = back(to);
  const double step = Tick_Step(a, b, to - from);
  if (!(step > 0.0)) return;
  pxFgc(s.colour_2);
  const double lo = std::min<double>(a, b), hi = std::max<double>(a, b);
  // A bound on the ticks keeps a degenerate transform from drawing without end.
  int ticks = 0;
  for (double v = std::ceil(lo / step) * step; v <= hi && ticks < 1000; v += step, ++ticks) {
    const int p = there(static_cast<float>(v));
    if (p < from || p > to) continue;
    const int len = std::fmod(std::fabs(v), 5.0 * step) < 0.5 * step ? Band : Band / 2;
    if (horizontal) pxLine(p, s.y_0 + Band - len, p, s.y_0 + Band);
    else pxLine(s.x_0 + Band - len, p, s.x_0 + Band, p);
  }
}

}  // namespace

void Set_Lineal_Type(int type) { State.type = type; }

void Set_Lineal_Color(int colour_1, int colour_2, int mode) {
  State.colour_1 = colour_1;
  State.colour_2 = colour_2;
  State.colour_mode = mode;
}

void Set_Lineal_Viewport(int code, int x_0, int y_0, int x_1, int y_1) {
  State.viewport_code = code;
  State.x_0 = x_0;
  State.y_0 = y_0;
  State.x_1 = x_1;
  State.y_1 = y_1;
}

void Set_Lineal_Transform(Lineal_To_Screen y_to_x, Lineal_To_Screen z_to_y, Lineal_From_Screen x_to_y,
                          Lineal_From_Screen y_to_z) {
  State.y_to_x = y_to_x;
  State.z_to_y = z_to_y;
  State.x_to_y = x_to_y;
  State.y_to_z = y_to_z;
}

void Draw_Lineal() {
  if (!State.y_to_x || !State.z_to_y || !State.x_to_y || !State.y_to_z) return;
  Ruler(true);
  Ruler(false);
  ++State.drawn;
}

const Lineal_State_Rec* Get_Lineal_State() { return &State; }

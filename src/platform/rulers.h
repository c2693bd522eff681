// Rulers of the window library beside a drawing: a band along the top and the left edge of a
// viewport in two colours, with ticks at round values of the drawing's own coordinates, which
// the caller's transform callbacks turn into pixels and back.
#pragma once

using Lineal_To_Screen = int (*)(float value);
using Lineal_From_Screen = float (*)(int pixel);

struct Lineal_State_Rec {
  int type = 0;
  int colour_1 = 0, colour_2 = 0, colour_mode = 0;
  int viewport_code = 0, x_0 = 0, y_0 = 0, x_1 = 0, y_1 = 0;
  Lineal_To_Screen y_to_x = nullptr, z_to_y = nullptr;
  Lineal_From_Screen x_to_y = nullptr, y_to_z = nullptr;
  int drawn = 0;  // rulers drawn since the start
};

void Set_Lineal_Type(int type);
void Set_Lineal_Color(int colour_1, int colour_2, int mode);
void Set_Lineal_Viewport(int code, int x_0, int y_0, int x_1, int y_1);
void Set_Lineal_Transform(Lineal_To_Screen y_to_x, Lineal_To_Screen z_to_y, Lineal_From_Screen x_to_y,
                          Lineal_From_Screen y_to_z);
// Draws both rulers into the viewport's top and left bands (nothing without a transform).
void Draw_Lineal();
const Lineal_State_Rec* Get_Lineal_State();

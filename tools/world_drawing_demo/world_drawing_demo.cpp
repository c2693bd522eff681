// A sample sheet of the drawing kit in world coordinates, drawn headless and written as PNG:
// axes, a circle as 72-gon, filled bands in the three patterns, a dotted outline, arrow heads
// and length dimensions. Usage: world_drawing_demo OUT.png
#include <cmath>
#include <cstdio>

#include "foundation/code_page.h"
#include "foundation/sheet_drawing.h"
#include "platform/screen_image.h"
#include "platform/window_drawing.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  pxView(0, 0, 799, 599);
  pxBgc(0xFFFFFF);
  pxCls();
  pxFgc(0x000000);
  // World millimetres, 4 px a unit, y upwards, origin 30 units in from the lower left.
  Set_Sheet_Transform(-30, 120, 0, 4, -4);
  Set_Sheet_Line_Width(1);
  Draw_World_Axes(0, 0, "x", "y", 640, 440, 0, 4);

  pxFgc(Nearest_Color_Index(0, 90, 170));
  Set_Sheet_Line_Width(2);
  Draw_World_Circle(40, 60, 25);
  pxFgc(Nearest_Color_Index(200, 220, 240));
  Fill_World_Circle(40, 60, 10);

  pxFgc(Nearest_Color_Index(170, 60, 0));
  Fill_World_Band(90, 20, 150, 20, 12, Fill_Pattern_Dots);
  Fill_World_Band(90, 45, 150, 45, 12, Fill_Pattern_Figure);
  Fill_World_Band(90, 70, 150, 95, 12, Fill_Pattern_Vertical);
  pxFgc(0x000000);
  Set_Sheet_Line_Width(1);
  Set_Sheet_Line_Style(1);
  Draw_World_Rectangle(84, 10, 156, 30);
  Set_Sheet_Line_Style(0);

  Set_Sheet_Line_Width(1);
  Draw_World_Arrow_Head(40, 95, 40, 60, 6, 4, 1);
  Draw_World_Arrow_Head(75, 60, 40, 60, 6, 4, 0);
  Draw_World_Line(40, 60, 40, 95);
  Draw_World_Line(40, 60, 75, 60);

  pxFgc(Nearest_Color_Index(0, 120, 0));
  Draw_Length_Dimension(2, 15, 25, 65, 25, 10);        // 50 units: "50.00"
  // Short lengths at 100 px a unit below the axes: 1.375 as "1.37" with a superscript 5,
  // 0.6 as "60" (centimetres).
  Set_Sheet_Transform(-1.5, 5.4, 0, 100, -100);
  Draw_Length_Dimension(2, 0, 0, 1.375, 0, 10);
  Draw_Length_Dimension(2, 3, 0, 3.6, 0, 10);
  Set_Sheet_Transform(-30, 120, 0, 4, -4);
  pxFgc(0x000000);
  Draw_World_Text(10, 110, "Zeichnung in Weltkoordinaten", 4097, 0);
  Draw_World_Text_Right(150, 105, "rechtsbündig"_cp, 4096);
  Draw_World_Text_Aligned(40, 30, "Mitte", 4098, 4, 4);
  return Write_Screen_PNG(argv[1]) == 0 ? 0 : 1;
}

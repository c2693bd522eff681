// A box on the screen: an optional frame, an optional fill and an optional text inside,
// drawn with the window library's primitives without disturbing the caller's colour and
// view port.
#pragma once

// −10000 as fill or text colour means none; a font below 0 keeps the current font; a frame
// style of 0 or below draws no frame (styles 1 and 2 inset the inside by 1 pixel, higher
// styles by 2).
void Draw_Framed_Text_Box(int x0, int y0, int x1, int y1, const char* text, int text_flags,
                          int frame_style, int font, int text_colour, int fill_colour);

// Small helpers of the window drawing shared by its files.
#pragma once

#include <cstdint>

namespace window_drawing_internal {

// Puts a pair of corner coordinates in rising order.
void Normalise(int& a, int& b);
// The part of a rectangle on the screen; false when none is.
bool Clip_To_Screen(int& x0, int& y0, int& x1, int& y1);
// The pixels of a rectangle that lies on the screen, row by row, out of and into the screen.
void Read_Screen_Pixels(int x0, int y0, int x1, int y1, std::uint32_t* out);
void Write_Screen_Pixels(int x0, int y0, int x1, int y1, const std::uint32_t* in);

}  // namespace window_drawing_internal

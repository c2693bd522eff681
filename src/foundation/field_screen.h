// Screen helpers of the general tools library for the input fields: a text drawn in a font
// and colour, and a colour shaded by changing its lightness.
#pragma once

// pxText in that font and colour; the previous font and colour are restored.
void Draw_Field_Text(int x, int y, const char* text, int font, int colour);
// The palette colour nearest to the colour with its lightness scaled by (1 + percent / 100).
int Shade_Colour_Lightness(int colour, double percent);
// The same on an RGB triple, written back in place.
void Shade_RGB_Lightness(int* red, int* green, int* blue, double percent);

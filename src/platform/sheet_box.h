// A raised box in the look of the property sheets: a light upper-left and a dark lower-right
// border round the sheet's face colour, drawn into the off-screen image.
#pragma once

void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1);

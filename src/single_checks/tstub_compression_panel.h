// The panel of the T-stub in compression on concrete or grout (a base plate under a column
// plate, or a T-stub flange with given spreads) with its live sketch, and the fillet-weld
// triangle that the T-stub sketches share.
#pragma once

// A right triangle with its right angle at (x, y): with left set it reaches up to y − size
// and left to x − size, otherwise right to x + size and up; filled and its legs in colour, its
// hypotenuse black. The foreground colour is kept.
void Draw_Screen_Fillet_Weld(int x, int y, int size, int left, int colour);

// Forces between the record's N and the panels' kN. The way back lands on whole micronewtons
// (below 10⁹ N), so that a force read into a panel and written back keeps the value it had.
double Newton_To_Kilonewton(double newton);
double Kilonewton_To_Newton(double kilonewton);

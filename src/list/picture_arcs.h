// Arcs, circles, sectors and rings as polygons on a fixed grid of angles counted from the
// positive x axis: multiples of π/16, or π/32 for arcs of at most 180°. Angles in degrees,
// sizes as diameters.
#pragma once

void Draw_Picture_Arc(double x, double y, double diameter, double start, double sweep);
void Draw_Picture_Arc_Relative(double x, double y, double diameter, double start, double sweep);
void Draw_Picture_Filled_Sector(double x, double y, double diameter, double start, double sweep);
void Draw_Picture_Filled_Circle(double x, double y, double diameter);
// The same circle, round on paper also when the two scales differ.
void Draw_Picture_Filled_Round_Circle(double x, double y, double diameter);
void Draw_Picture_Filled_Ring(double x, double y, double outer_diameter, double inner_diameter);
void Draw_Picture_Circled_Text(double x, double y, double size, double divisor, const char* text);
void Draw_Picture_Circled_Number(double x, double y, double size, double divisor, int number);

// Shared step of the filled circles: the two boundary arcs of a plot area circle, from
// (x, y + r) to (x, y − r) and back (y as the plot file carries it); the ids advance by 2.
void Write_Plot_Circle_Edges(double x, double y, double r);

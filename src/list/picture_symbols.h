// Small composite symbols of the pictures, each one picture group that keeps its size on paper:
// a ticked arrow with a text, triangle marks, a standing triangle, a hatched base, an open
// double arrow, the label of a reinforcement layer, and the eight type symbols.
#pragma once

void Draw_Picture_Ticked_Arrow(double x, double y, double size, double angle, const char* text);
void Draw_Picture_Triangle_Mark_With_Line(double x, double y, double line_length,
                                          const char* first_text, const char* second_text,
                                          int colour, double v);
void Draw_Picture_Triangle_Mark(double x, double y, const char* text, int filled, double v);
void Draw_Picture_Triangle_Mark_Underlined(double x, double y, const char* text, double v);
// Angle in degrees, turned clockwise.
void Draw_Picture_Standing_Triangle(double x, double y, double angle, int colour, int circle,
                                    int base_line, double v);
void Draw_Picture_Hatched_Base(double x, double y, double angle, double v);
void Draw_Picture_Open_Double_Arrow(double x1, double y1, double x2, double y2,
                                    const char* first_text, const char* second_text);
// Grade index 0 … 2 ("BSt 220/340", "BSt 420S", "BSt 500S"), diameter index 0 … 11; an index
// outside the tables shows "???".
void Draw_Picture_Reinforcement_Label(double x1, double y1, double x2, double y2, double size,
                                      int grade, int diameter, double spacing, double area,
                                      double first_value, double second_value, int number);
// Types 0 … 7 centred at (x, y) with the size s; e is the extra length of types 4 and 5.
void Draw_Picture_Type_Symbol(int reserved, int type, double s, double x, double y, double e);

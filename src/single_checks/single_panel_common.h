// What the input panels of the stand-alone checks share: the height the last live sketch used,
// the sketch and panel colours, the utilisation row, the fitting of a sketch into its draw area
// and the note a sketch shows instead of a drawing when the input check refuses its record.
#pragma once

// Pixel height of the last live sketch (0 nothing drawn, 60 the error note); the next build of
// a panel places what follows its draw area by it.
extern int Panel_Sketch_Height;

// Packed RGB colours of the panels and sketches.
inline constexpr int Panel_Black = 0x000000;
inline constexpr int Panel_Grey = 0x828282;       // inactive texts (130, 130, 130)
inline constexpr int Panel_Unit_Grey = 0xA0A0A0;  // units of an editable panel (160, 160, 160)
inline constexpr int Panel_Red = 0xFF0000;
inline constexpr int Panel_Green = 0x008000;
inline constexpr int Panel_Brown = 0x804000;
inline constexpr int Panel_Blue = 0x0402FC;
inline constexpr int Panel_White = 0xFFFFFF;
inline constexpr int Sketch_Fastener_Fill = 0xC4D9C4;  // fastener and weld (196, 217, 196)
inline constexpr int Sketch_Washer_Fill = 0xFFC4C4;    // (255, 196, 196)
inline constexpr int Sketch_Plate_1_Fill = 0xC4C4FF;   // (196, 196, 255)
inline constexpr int Sketch_Plate_Fill = 0xD5D5FF;     // (213, 213, 255)
inline constexpr int Sketch_Unchecked_Fill = 0xE0E0E0; // a plate without check (224, 224, 224)
inline constexpr int Sketch_Filler_Fill = 0xE4E4C4;    // third piece, filler (228, 228, 196)
inline constexpr int Sketch_Resin_Fill = 0xFFE7CE;     // resin, backing plate (255, 231, 206)

// The utilisation as the panels show it: "%.3lf" followed by "  ¾ 1  ok" (green) up to 1 or
// "  > 1  nicht ok !!" (red) above; a value above 999.9 or below 0.01 (not computed, failed,
// absurd) is "XXXXXX" in grey. Writes the text and returns its colour.
int Panel_Utilisation_Text(double U_max, char* out, int size);

// The row "U_max = value": the symbol at x_symbol, the subscript "max" at x_index, the value
// text at x_value, all in font; with "XXXXXX" all three are grey. Returns the value's colour.
int Add_Panel_Utilisation_Row(int area, int x_symbol, int x_index, int x_value, int y, double U_max, int font);

// Fits a drawing of W × H mm into the area (x0, y0)–(*x1, *y1) with the margins left, top,
// right and bottom: the scale is the smaller of the two; the edge that the drawing does not fill
// moves to the drawing's extent plus `frame` pixels (the right edge on a tie). Sets
// Panel_Sketch_Height to the height used and returns the scale, or 0 (height 0, edges kept)
// when W or H is below 1 mm or the area has no room.
double Fit_Panel_Sketch(int x0, int y0, int* x1, int* y1, double W, double H, int left, int top, int right,
                        int bottom, int frame);

// "Fehler in den Eingabedaten" and "siehe Druckliste" in red at the area's top left; the
// foreground goes back to black and Panel_Sketch_Height becomes 60.
void Draw_Panel_Sketch_Error_Note(int x0, int y0);

// A closed polygon filled in the colour and outlined in black with lines of the width.
void Draw_Sketch_Polygon(int n, const int* xs, const int* ys, int fill, int line_width);

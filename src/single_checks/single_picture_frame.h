// The frame that every list drawing of the stand-alone checks shares: the picture factor
// from the print scale or fitted to the page, the opening records, the scale label and the
// closing records; and the small fill and line helpers of those drawings.
#pragma once

#include <cstdio>

struct Single_Picture_Scale_Rec {
  double f = 0;         // cm of paper per mm
  double q = 0;         // mm per cm of paper
  bool label = false;   // the print scale is shown
};

// Scale 1:N for N > 0.001 (with the label), N = 0.001 without it, else the extent X × Y
// fitted into page_w × page_h cm. False when the extent or the factor is not a positive
// finite number: such a drawing is not written.
bool Choose_Single_Picture_Scale(double N, double X, double Y, double page_w, double page_h,
                                 Single_Picture_Scale_Rec* out);
// Begin_Picture over (x1, y1)–(x2, y2) with the factor, the group and the records of text
// size, line weight, solid pattern and dimension style. The list draws the first y at the
// bottom of the picture: the drawings pass their largest y first, so y grows downwards.
void Begin_Single_Picture(FILE* list, const Single_Picture_Scale_Rec& s, double x1, double y1, double x2, double y2);
// "Maßstab 1:N" in green hanging from its upper left corner (x, y), then black again: the
// drawings pass the frame's upper left corner, and a text standing on it would run out of
// the picture onto the heading above.
void Print_Single_Picture_Scale(double x, double y, double N);
// The group closed, the picture's end record and the list position moved back.
void End_Single_Picture(FILE* list);

void Single_Picture_Weight(int weight);
void Single_Picture_Text_Size(int size);
// Solid (0) or the dashed pattern "0.1 0.1" (1), or the dash-dot pattern of plate outlines (2).
void Single_Picture_Pattern(int kind);
void Single_Picture_Fill(int picture_colour, int plot_colour);
void Single_Picture_Black();
// A filled polygon in the colours with its closed black outline.
void Single_Picture_Filled_Outlined(int n, const double* xs, const double* ys, int picture_colour, int plot_colour);
void Single_Picture_Filled_Outlined_Rectangle(double x1, double y1, double x2, double y2, int picture_colour,
                                              int plot_colour);
// A filled four-corner piece (x1 … x2, y1 … y2) in the colours, outlined in black except for
// the ends left open (the piece reads as continuing there).
void Single_Picture_Plate_Piece(double x1, double x2, double y1, double y2, int picture_colour, int plot_colour,
                                bool left_open, bool right_open);
void Single_Picture_Dimension(double x1, double y1, double x2, double y2, int position);
// A label through "%s", never as a format of its own.
void Single_Picture_Label(double x, double y, const char* text);

// The frame of a small explanatory sketch inside the running text of the verification list:
// the scale that fits the sketch into 16 × 5 cm of paper, the picture with its preamble, and
// at its end the note on the sketch's accuracy beside it.
#pragma once

#include <cstdio>
#include <string>

// Paper size of the last picture opened, margins included (cm).
extern double Inline_Sketch_Width_CM;
extern double Inline_Sketch_Height_CM;

// Extents in mm, margins in cm (the left one beyond the frame's 0.2 cm); a scale denominator
// above 0.001 asks for that fixed scale when it fits. Returns drawing millimetres per paper
// centimetre (the denominator unchanged, with nothing written, for an empty drawing).
double Begin_Inline_Joint_Sketch(double width_left, double width_right, double height, double label_margin,
                                 double high_margin, double right_margin, double low_margin, double left_margin,
                                 double denominator, FILE* list);
// Closes the picture and writes the note; nothing when no picture is open, so that an empty
// drawing leaves no stray picture end in the list.
void End_Inline_Joint_Sketch(FILE* list);
// The preamble of a picture of its own: text and font records, line weight 1, solid lines,
// dimension style 8 and black.
void Write_Sketch_Picture_Preamble();
// How far (paper cm) the records of the first picture in a list text reach beyond its frame on
// each side, 0 where they keep inside: the points of lines and areas and the box of each text's
// letters. high and low are the sides of the frame's first and second y.
struct Sketch_Overhang {
  double left = 0, right = 0, high = 0, low = 0;
};
Sketch_Overhang Picture_Overhang(const std::string& list_text);
// 1 between a begin that opened a picture and its end; callers skip their drawing and the end
// when the begin opened nothing.
int Inline_Joint_Sketch_Is_Open();

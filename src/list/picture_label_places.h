// The labels of a joint picture kept clear of its lines. The records of a picture are held back
// from the list until the picture is complete; then every label that a line other than its own
// (the leader or dimension line drawn in the label's own record group) crosses moves to the
// nearest place that no line, no other label and no bolt takes, and the records go to the list.
// Picture coordinates are the records' paper centimetres.
#pragma once

#include <string>
#include <vector>

// Called right after Begin_Picture with the picture's corners (paper cm): the records that
// follow are held. Nothing is held while the picture has no stream.
void Hold_Picture_Records(double x1, double y1, double x2, double y2);
// Called before the closing " -1": the held records, labels moved, written to the picture's
// stream.
void Release_Picture_Records();
// Whether a picture's records are held now.
bool Picture_Records_Held();
// Called by the line writer right before it writes a line record (" 1  x1 y1 x2 y2", six places
// a number) to the picture's stream: while the picture is held there, its ends are noted as the
// text will read back, so that the mover need not read the record.
void Note_Held_Picture_Line(const double (&ends)[4]);
// Called by a writer of a filled record (18 a polygon, 24 a rectangle by two corners) right before
// it writes it: its n corners as written, corner i at (xs[i] * scale_x, ys[i] * scale_y), six places
// a number. While the picture is held, they are noted as the text will read back.
void Note_Held_Picture_Area(int n, const double* xs, const double* ys, double scale_x, double scale_y);

// The records of one picture (without its opening lines and its closing " -1") with the
// labels moved; y runs down the paper when y_down. The extents bound where a label may go.
std::vector<std::string> Place_Picture_Labels(const std::vector<std::string>& records, bool y_down, double x_min,
                                              double x_max, double y_min, double y_max);

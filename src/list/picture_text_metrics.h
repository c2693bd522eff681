// The place a picture text takes on the paper in the list viewer's font (DejaVu Sans): the
// letter height of a text style, the characters a text shows, its width and the box it covers
// at its anchor, alignment and angle. The label mover keeps labels clear of lines and of each
// other by these boxes; what a list's pictures show is checked by the same boxes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A point of a picture in paper centimetres.
struct Picture_Point_Rec {
  double x, y;
};

// Which box of a text: the ink of its characters (digits and capitals 0.73 em above the
// baseline, descenders 0.24 em below it, 0.05 em in from the first and last advance); the ink
// as a reader takes it across the paper's lines (a turned text by the whole height of its
// line, 0.93 em about the middle of the line); the whole box of the font (every advance,
// ascender and descender), by which a reader tells one word from the next.
enum Picture_Text_Box_Kind { Picture_Text_Ink, Picture_Text_Read, Picture_Text_Whole };

// The letter height (cm) of a text style of the list viewer: the 17 cm text area holds so many
// characters of 0.6 em a line.
double Picture_Text_Style_Height(int style);
// The characters a picture text shows: 0xCE and the byte after it are markup.
std::string Picture_Text_Shown(const std::string& text);
// The width of the shown characters in em (a character beyond printable ASCII counts as a
// digit).
double Picture_Text_Width_Em(const std::string& shown);
// The width (cm) a line of list text takes in the viewer's font at a text style: its markup
// read (each run at the renderer's scale, bold an eighth wider, which DejaVu Sans Bold does not
// exceed), a tab reaching the next multiple of tab (cm).
double List_Line_Width(std::string_view cp850, int style, double tab);
// The box of a text of letter height em (cm) anchored at (x, y) in a picture whose y runs down
// the paper when y_down, with the viewer's alignment (h: 0 left, 1 centre, 2 right; v: 0
// baseline, 1 middle, 2 top) and angle (degrees, counter-clockwise on the paper), turned by
// half a turn where the viewer keeps a text readable: its four corners, along the text and
// down its lines.
std::vector<Picture_Point_Rec> Picture_Text_Box(double x, double y, bool y_down, const std::string& shown, double em,
                                                double angle, int h, int v, Picture_Text_Box_Kind kind);
// The same box in two steps, for a text placed at many anchors: its corners from the anchor on
// the paper (y down), then a corner at an anchor in the picture's y.
void Picture_Text_Box_Offsets(const std::string& shown, double em, double angle, int h, int v,
                              Picture_Text_Box_Kind kind, Picture_Point_Rec offsets[4]);
inline Picture_Point_Rec Picture_Text_Box_Corner(double x, double y, bool y_down, const Picture_Point_Rec& offset) {
  return {x + offset.x, y_down ? y + offset.y : y - offset.y};
}

// The alignment and angle of an aligned text record (9: level, 10: at the picture's text angle)
// from its alignment number (200 + horizontal code + vertical code, 256 more for a quarter
// turn): h and v as Picture_Text_Box takes them, the angle in degrees.
void Picture_Text_Alignment(int code, int alignment_number, double text_angle, double* angle, int* h, int* v);

// How far two convex point sets reach into each other along the axis that parts them best
// (negative: apart). A set of two points is a segment: across it the depth is how far the
// segment lies inside the other set. A label box and a line cross where it is above 0.
double Picture_Box_Depth(const std::vector<Picture_Point_Rec>& a, const std::vector<Picture_Point_Rec>& b);
double Picture_Box_Depth(const Picture_Point_Rec* a, std::size_t na, const Picture_Point_Rec* b, std::size_t nb);
// Whether the depth is above depth, as Picture_Box_Depth(...) > depth tells, found without the
// axes past the first that tells it is not, and for a segment that plainly runs through the other
// set and a depth at or below 0 without any.
bool Picture_Box_Depth_Above(const Picture_Point_Rec* a, std::size_t na, const Picture_Point_Rec* b, std::size_t nb,
                             double depth);
// Whether some point of the segment s (two points) lies further than margin (at least 1e-6)
// inside every edge line of the polygon p (n corners; on the side its first turn goes to; every
// number within 1e3, every edge at least 0.01 long). Then the segment reaches into p above depth
// 0, and so into any polygon with a corner less than margin - 1e-6 from each of p's (p with its
// corners moved so far, as a box grown). False proves nothing.
bool Picture_Line_Runs_Inside(const Picture_Point_Rec* s, const Picture_Point_Rec* p, std::size_t n, double margin);

// Picture blocks of the list: "#SHOWGRAFIC", one record per line, " -1" (written by the code
// that began the block). One picture state for the whole process holds the target stream,
// extents, scales, rotation, orientation, bounding box and switches that every picture writer
// reads. A point becomes a record pair by the rotation (x cos θ + y sin θ, y cos θ − x sin θ)
// and then the scales; the bounding box takes the points before the rotation.
#pragma once

#include <cstdio>

// The code of a picture record, its first number: what the record draws or sets.
enum Picture_Record_Code : int {
  Picture_Code_Line = 1,              // " 1  x1 y1 x2 y2"
  Picture_Code_Text = 2,              // level, anchored at its left baseline
  Picture_Code_Turned_Text = 3,       // at the text angle of record 14
  Picture_Code_Line_Width = 4,
  Picture_Code_Text_Style = 7,
  Picture_Code_Aligned_Text = 9,      // level, its alignment number after the point written twice
  Picture_Code_Turned_Aligned_Text = 10,
  Picture_Code_Text_Size = 13,        // cm
  Picture_Code_Text_Angle = 14,       // degrees
  Picture_Code_Polygon = 18,          // filled: its corner count, then the corners
  Picture_Code_Colour = 20,           // the picture colour (palette index)
  Picture_Code_Rectangle = 24,        // filled: two corners
  Picture_Code_Group_Begin = 30,
  Picture_Code_Group_End = 31,
  Picture_Code_Line_Pattern = 38,
  Picture_Code_Rgb = 50,              // the drawing colour as red, green, blue
};

// Whether a record of the code is an aligned text, a filled area, a text (plain or aligned).
inline bool Picture_Code_Is_Aligned_Text(int code) {
  return code == Picture_Code_Aligned_Text || code == Picture_Code_Turned_Aligned_Text;
}
inline bool Picture_Code_Is_Filled(int code) { return code == Picture_Code_Polygon || code == Picture_Code_Rectangle; }
inline bool Picture_Code_Is_Text(int code) {
  return code == Picture_Code_Text || code == Picture_Code_Turned_Text || Picture_Code_Is_Aligned_Text(code);
}

struct Picture_State_Rec {
  FILE* stream = nullptr;  // null: every record is dropped
  double scale_x = 0;
  double scale_y = 0;
  double scale_min = 0;
  double scale_max = 0;
  double mark_size = 0;  // a paper length of 0.3 in drawing units
  double rotation = 0;   // radians
  double text_angle = 0;
  double handedness = 1.0;
  int x_direction = 0;  // 1 left to right, 3 otherwise
  int y_reversed = 0;
  int mirror_mode = 0;  // 2 when y1 ≥ y2: the plot file mirrors y
  double mirror_sum = 0;
  double bounds[4] = {1e100, 1e100, -1e100, -1e100};  // xmin, ymin, xmax, ymax
  int extended_records = 1;
  int colour_output = 1;
  double saved_text_angle = 0;
  double saved_rotation = 0;
  int label_stagger = 0;
  int stagger_enabled = 1;
  int dimension_style = 0;
  int rgb[3] = {0, 0, 0};  // drawing colour of record 50
  double rgb_lightness = 0;
  int second_rgb[3] = {0, 0, 0};  // second colour of record 51
  double second_rgb_lightness = 0;
};

extern Picture_State_Rec Picture_State;

// Six titles of 80 bytes in two groups of three; a title is present when its first byte is set.
struct Picture_Titles_Rec {
  char text[6][80];
};

int Begin_Picture(FILE* stream, double x1, double y1, double x2, double y2, double scale_x,
                  double scale_y, double rotation, const Picture_Titles_Rec* titles);
int Begin_Picture_Uniform(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                          double rotation, const Picture_Titles_Rec* titles);
void Set_Picture_Text_Angle(double angle);
double Get_Picture_Text_Angle();
void Reset_Picture_Bounds();
void Get_Picture_Bounds(double* xmin, double* ymin, double* xmax, double* ymax);
void Set_Picture_Extended_Records(int on);
int Get_Picture_Extended_Records();
void Set_Picture_Colour_Output(int on);
void Set_List_Format_Level(int n);
int Get_List_Format_Level();
void Redirect_Picture_Stream(FILE* stream);
void Restore_Picture_Stream();
void Length_To_Picture_Units(double length, double* in_x, double* in_y);
void Picture_Point_To_Paper(double x, double y, double* px, double* py);
int Choose_Picture_Scale_Index(double avail_a, double avail_b, double size_a, double size_b,
                               int n, const double* denominators);

// Shared steps of the picture writers.
void Widen_Picture_Bounds(double x, double y);
// Rotation by the picture rotation about the origin, in place.
void Rotate_Picture_Point(double* x, double* y);

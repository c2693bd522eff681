// The plot file beside the list picture: header "vomr-DrevLin (1.0)A", tables of colours,
// pens, line types, fonts, fillings, coordinate systems and layers, then one entity per line,
// area edge or text, and "*EOI". Coordinates are drawing units after the picture rotation,
// without the picture scale, and mirrored in y in mirror mode 2. The caller opens the file
// and hands it over; Close_Plot_File closes it, once.
#pragma once

#include <cstdio>
#include <vector>

struct Plot_File_State_Rec {
  FILE* plot_stream = nullptr;
  double plot_scale = 0;
  int colour_count = 5;
  int pen = 0;
  int filling = 0;  // −1: no areas
  int line_type = 0;
  int font = 0;
  int next_point_id = 1;
  int next_entity_id = 1;
  int saved_pen = 0;
  int saved_filling = 0;
  int saved_line_type = 0;
  int saved_font = 0;
};

extern Plot_File_State_Rec Plot_File_State;

// Header writer of Open_Plot_File_With_Header: (file, title, −xmin, −ymin, width, height).
using Plot_Header_Writer = void (*)(FILE* file, const char* title, double x_offset,
                                    double y_offset, double width, double height);

// Writes the header with the colour tables and selects the last pen and the last filling.
// Returns the length of the formatted title (at most 254 characters); a null file writes
// nothing.
int Open_Plot_File(FILE* file, double x1, double y1, double x2, double y2, double scale,
                   double rotation, const char* format, ...) __attribute__((format(printf, 8, 9)));
int Open_Plot_File_Grey(FILE* file, double x1, double y1, double x2, double y2, double scale,
                        double rotation, const char* format, ...)
    __attribute__((format(printf, 8, 9)));
int Open_Plot_File_With_Header(FILE* file, double x1, double y1, double x2, double y2,
                               double scale, double rotation, const char* title,
                               Plot_Header_Writer header);
// "*EOI", fclose and no plot file; the result of fclose, 0 when none was open.
int Close_Plot_File();
int Set_Plot_Pen(int pen);
int Set_Plot_Filling(int filling);
int Set_Plot_Line_Type(int line_type);
int Set_Plot_Font(int font);
int Set_Plot_Layer(int layer);

// Shared steps of the primitives.
bool Plot_File_Open();
// y as the plot file carries it (mirrored in mirror mode 2).
double Plot_Y(double y);
// One line entity with its end point.
void Write_Plot_Line(double x1, double y1, double x2, double y2);
// A text entity; angle_text is null for the general form with the angle in degrees,
// otherwise the literal angle ("0." or "90.").
void Write_Plot_Text(double x, double y, int alignment, double angle_degrees,
                     const char* angle_text, const char* text);

// The plot entities of a picture whose list records are held (Hold_Picture_Records): from the
// picture's first text entity on, the entities wait in memory in their order, each text entity
// marked by the end of its list record in the held stream (a byte offset), so that it can go
// where the label mover puts its label. Nothing waits while the picture has no list stream.
void Hold_Plot_Texts(FILE* held_list);
// A label the mover moved: where its text record ends in the held list records, and by how
// much it moved on the paper (cm).
struct Plot_Label_Move {
  long record_end;
  double dx, dy;
};
// Writes the waiting entities to the plot file, each moved label's text entity at the moved
// place (the paper offset in drawing units, y as the plot file carries it).
void Release_Plot_Texts(const std::vector<Plot_Label_Move>& moves);

#include "list/picture_primitives.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <utility>

#include "foundation/angles_line_frames.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "list/formula_lines.h"
#include "list/list_stream.h"
#include "list/picture_label_places.h"
#include "list/picture_records.h"
#include "list/plot_file.h"
#include "list/point_transforms.h"
#include "platform/list_library.h"
#include "platform/list_view/list_view.h"

namespace {

Picture_State_Rec& S = Picture_State;

constexpr double Degrees = 180 / M_PI;

void Print_Formatted(char (&text)[255], const char* format, va_list args) {
  text[0] = '\0';
  if (!format) return;
  if (std::vsnprintf(text, sizeof text, format, args) < 0) text[0] = '\0';
}

// Record 9 or 10 with the point written twice.
void Write_Aligned_Text(int record, double x, double y, int alignment, const char* text) {
  Print_To_Stream(S.stream, " %d %lf %lf %lf %lf %d «%s»\n"_cp, record, x * S.scale_x,
                  y * S.scale_y, x * S.scale_x, y * S.scale_y, alignment, text);
}

void Write_Text_Angle_Record() {
  Print_To_Stream(S.stream, " 14 %lf 0\n", (S.text_angle - S.rotation) * Degrees);
}

// The texts whose point is not rotated.
void Plain_Text(double x, double y, int alignment, int plot_alignment, const char* angle_text,
                const char* text) {
  if (!text) return;
  Widen_Picture_Bounds(x, y);
  if (alignment == 0)
    Print_To_Stream(S.stream, " 2 %lf %lf «%s»\n"_cp, x * S.scale_x, y * S.scale_y, text);
  else
    Write_Aligned_Text(Picture_Code_Aligned_Text, x, y, alignment, text);
  Write_Plot_Text(x, y, plot_alignment, (S.rotation + S.text_angle) * Degrees, angle_text, text);
}

// The texts in the angle of record 14, at the rotated point.
void Turned_Text(double x, double y, int alignment, int plot_alignment, const char* text) {
  if (!text) return;
  Widen_Picture_Bounds(x, y);
  Rotate_Picture_Point(&x, &y);
  Write_Text_Angle_Record();
  if (alignment == 0)
    Print_To_Stream(S.stream, " 3 %lf %lf «%s»\n"_cp, x * S.scale_x, y * S.scale_y, text);
  else
    Write_Aligned_Text(Picture_Code_Turned_Aligned_Text, x, y, alignment, text);
  Write_Plot_Text(x, y, plot_alignment, (S.rotation + S.text_angle) * Degrees, nullptr, text);
}

void Write_Area_Edge(int flag, double x, double y, int next_point, bool short_form) {
  Plot_File_State_Rec& p = Plot_File_State;
  if (short_form)
    Print_To_Stream(p.plot_stream, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 %d 0.0 )\n",
                    p.next_entity_id, p.next_point_id, x, Plot_Y(y), next_point, p.pen, flag);
  else
    Print_To_Stream(p.plot_stream, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 %d 0.0 )\n",
                    p.next_entity_id, p.next_point_id, x, Plot_Y(y), next_point, p.pen, flag);
  p.next_entity_id += 1;
  p.next_point_id += 1;
}

}  // namespace

// The edges of one closed ring of points; the last edge names the ring's first point.
void Write_Area_Ring(int n, const double* xs, const double* ys, int flag, bool short_last) {
  const int first = Plot_File_State.next_point_id;
  for (int i = 0; i < n; ++i) {
    const int next = i + 1 < n ? Plot_File_State.next_point_id + 1 : first;
    Write_Area_Edge(flag, xs[i], ys[i], next, short_last && i == n - 1);
  }
}

void Write_Plot_Area_Ring(int n, const double* xs, const double* ys) { Write_Area_Ring(n, xs, ys, 0, false); }

namespace {

// The two corners of a filled rectangle, rotated and ordered for record 24.
void Order_Rectangle(double* x1, double* y1, double* x2, double* y2) {
  Rotate_Picture_Point(x1, y1);
  Rotate_Picture_Point(x2, y2);
  if ((*x1 > *x2 && S.x_direction == 1) || (*x1 < *x2 && S.x_direction == 3)) {
    const double t = *x1;
    *x1 = *x2;
    *x2 = t;
  }
  if ((*y1 > *y2 && S.mirror_mode == 0) || (*y1 < *y2 && S.mirror_mode == 2)) {
    const double t = *y1;
    *y1 = *y2;
    *y2 = t;
  }
}

void Write_Rectangle_Record(double x1, double y1, double x2, double y2) {
  const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y2, y2, y1, y1};
  Note_Held_Picture_Area(4, xs, ys, S.scale_x, S.scale_y);
  Print_To_Stream(S.stream, " 24  %lf %lf %lf %lf\n", x1 * S.scale_x, y2 * S.scale_y,
                  x2 * S.scale_x, y1 * S.scale_y);
}

}  // namespace

void Begin_Picture_Group() {
  Print_To_Stream(S.stream, " 30\n");
  if (S.extended_records) Print_To_Stream(S.stream, " 52\n");
  if (Plot_File_Open()) {
    Plot_File_State_Rec& p = Plot_File_State;
    p.saved_pen = p.pen;
    p.saved_filling = p.filling;
    p.saved_line_type = p.line_type;
    p.saved_font = p.font;
  }
  S.saved_text_angle = S.text_angle;
  S.saved_rotation = S.rotation;
}

void End_Picture_Group() {
  Print_To_Stream(S.stream, " 31\n");
  if (S.extended_records) Print_To_Stream(S.stream, " 53\n");
  if (Plot_File_Open()) {
    Plot_File_State_Rec& p = Plot_File_State;
    p.pen = p.saved_pen;
    p.filling = p.saved_filling;
    p.line_type = p.saved_line_type;
    p.font = p.saved_font;
  }
  S.text_angle = S.saved_text_angle;
  S.rotation = S.saved_rotation;
}

void Draw_Picture_Line(double x1, double y1, double x2, double y2) {
  Widen_Picture_Bounds(x1, y1);
  Widen_Picture_Bounds(x2, y2);
  Rotate_Picture_Point(&x1, &y1);
  Rotate_Picture_Point(&x2, &y2);
  const double ends[4] = {x1 * S.scale_x, y1 * S.scale_y, x2 * S.scale_x, y2 * S.scale_y};
  Note_Held_Picture_Line(ends);
  Print_To_Stream(S.stream, " 1  %lf %lf %lf %lf\n", ends[0], ends[1], ends[2], ends[3]);
  Write_Plot_Line(x1, y1, x2, y2);
}

void Draw_Picture_Line_Shifted(double x1, double y1, double x2, double y2, double dx, double dy) {
  Widen_Picture_Bounds(x1 + dx, y1 + dy);
  Widen_Picture_Bounds(x2 + dx, y2 + dy);
  Rotate_Picture_Point(&x1, &y1);
  Rotate_Picture_Point(&x2, &y2);
  Rotate_Picture_Point(&dx, &dy);
  const double ends[4] = {(x1 + dx) * S.scale_x, (y1 + dy) * S.scale_y, (x2 + dx) * S.scale_x,
                          (y2 + dy) * S.scale_y};
  Note_Held_Picture_Line(ends);
  Print_To_Stream(S.stream, " 1  %lf %lf %lf %lf\n", ends[0], ends[1], ends[2], ends[3]);
}

void Draw_Picture_Polyline(int n, const double* xs, const double* ys) {
  const int m = n < 0 ? -n : n;
  if (m < 2 || !xs || !ys) return;
  for (int i = 0; i + 1 < m; ++i) Draw_Picture_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
  if (n > 0) Draw_Picture_Line(xs[0], ys[0], xs[m - 1], ys[m - 1]);
}

void Draw_Picture_Rectangle(double x1, double y1, double x2, double y2) {
  Draw_Picture_Line(x1, y1, x1, y2);
  Draw_Picture_Line(x1, y2, x2, y2);
  Draw_Picture_Line(x2, y2, x2, y1);
  Draw_Picture_Line(x2, y1, x1, y1);
}

void Draw_Picture_Centred_Rectangle(double cx, double cy, double w, double h) {
  Draw_Picture_Rectangle(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void Draw_Picture_Open_Arrow(double x1, double y1, double x2, double y2, double head_length,
                             double head_width) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  const double a = std::atan2(dy, dx) + M_PI;
  double xs[4] = {0, -head_length, -head_length, -length};
  double ys[4] = {0, -head_width / 2, head_width / 2, 0};
  Inverse_Transform_Point_Arrays(xs, ys, 4, x1, y1, a, 1);
  Begin_Picture_Group();
  Draw_Picture_Line(xs[0], ys[0], xs[3], ys[3]);
  Draw_Picture_Line(xs[0], ys[0], xs[1], ys[1]);
  Draw_Picture_Line(xs[0], ys[0], xs[2], ys[2]);
  End_Picture_Group();
}

void Draw_Picture_Band(double x1, double y1, double x2, double y2, double width, int outline) {
  const double a = Calc_Direction_Angle(x1, y1, x2, y2);
  double ex[2] = {x1, x2}, ey[2] = {y1, y2};
  Transform_Point_Arrays(ex, ey, 2, x1, y1, a, 1);
  double xs[4] = {ex[0], ex[1], ex[1], ex[0]};
  double ys[4] = {ey[0] - width / 2, ey[1] - width / 2, ey[1] + width / 2, ey[0] + width / 2};
  Inverse_Transform_Point_Arrays(xs, ys, 4, x1, y1, a, 1);
  if (S.colour_output) Write_Picture_Filled_Polygon(4, xs, ys);
  if (outline) Draw_Picture_Polyline(4, xs, ys);
}

void Draw_Picture_Filled_Polygon(int n, double* xs, double* ys) {
  if (!S.colour_output) return;
  Write_Picture_Filled_Polygon(n, xs, ys);
}

void Write_Picture_Filled_Polygon(int n, double* xs, double* ys) {
  if (n < 1 || !xs || !ys) return;
  Widen_Picture_Bounds(xs[Find_Extreme_Index(n, xs, 0)], ys[Find_Extreme_Index(n, ys, 0)]);
  Widen_Picture_Bounds(xs[Find_Extreme_Index(n, xs, 1)], ys[Find_Extreme_Index(n, ys, 1)]);
  Transform_Point_Arrays(xs, ys, n, 0, 0, S.rotation, 1);
  Note_Held_Picture_Area(n, xs, ys, S.scale_x, S.scale_y);
  Print_To_Stream(S.stream, " 18 %d", n);
  for (int i = 0; i < n; ++i) Print_To_Stream(S.stream, " %lf %lf", xs[i] * S.scale_x, ys[i] * S.scale_y);
  Print_To_Stream(S.stream, " \n");
  if (Plot_File_Open() && Plot_File_State.filling >= 0) {
    Print_To_Stream(Plot_File_State.plot_stream, "-area / 0 %d\n %d", Plot_File_State.filling, n);
    Write_Area_Ring(n, xs, ys, 1, false);
  }
  Transform_Point_Arrays(xs, ys, n, 0, 0, -S.rotation, 1);
}

void Write_Picture_Filled_Triangle(double* xs, double* ys) { Write_Picture_Filled_Polygon(3, xs, ys); }

void Write_Picture_Filled_Quad(double* xs, double* ys) { Write_Picture_Filled_Polygon(4, xs, ys); }

void Draw_Picture_Filled_Rectangle(double x1, double y1, double x2, double y2) {
  Widen_Picture_Bounds(x1, y1);
  Widen_Picture_Bounds(x2, y2);
  Order_Rectangle(&x1, &y1, &x2, &y2);
  Write_Rectangle_Record(x1, y1, x2, y2);
  if (Plot_File_Open() && Plot_File_State.filling >= 0) {
    const double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    Print_To_Stream(Plot_File_State.plot_stream, "-area / 0 %d\n %d", Plot_File_State.filling, 4);
    Write_Area_Ring(4, xs, ys, 0, true);
  }
}

void Draw_Picture_Filled_Centred_Rectangle(double cx, double cy, double w, double h) {
  Draw_Picture_Filled_Rectangle(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void Draw_Picture_Filled_Rectangle_With_Hole(double x1, double y1, double x2, double y2,
                                             double hx1, double hy1, double hx2, double hy2) {
  Widen_Picture_Bounds(x1, y1);
  Widen_Picture_Bounds(x2, y2);
  Order_Rectangle(&x1, &y1, &x2, &y2);
  Write_Rectangle_Record(x1, y1, x2, y2);
  Print_To_Stream(S.stream, " 20  0\n");
  Rotate_Picture_Point(&hx1, &hy1);
  Rotate_Picture_Point(&hx2, &hy2);
  if (hx1 > hx2) std::swap(hx1, hx2);
  if (hy1 > hy2) std::swap(hy1, hy2);
  const double ox1 = std::fmin(x1, x2), ox2 = std::fmax(x1, x2);
  const double oy1 = std::fmin(y1, y2), oy2 = std::fmax(y1, y2);
  const bool hole = hx1 > ox1 && hx2 < ox2 && hy1 > oy1 && hy2 < oy2;
  if (hole) Write_Rectangle_Record(hx1, hy1, hx2, hy2);
  if (Plot_File_Open() && Plot_File_State.filling >= 0) {
    FILE* f = Plot_File_State.plot_stream;
    const double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    Print_To_Stream(f, "-area / %d %d\n %d", hole ? 1 : 0, Plot_File_State.filling, 4);
    Write_Area_Ring(4, xs, ys, 0, true);
    if (hole) {
      const double hxs[4] = {hx1, hx1, hx2, hx2}, hys[4] = {hy1, hy2, hy2, hy1};
      Print_To_Stream(f, " %d", 4);
      Write_Area_Ring(4, hxs, hys, 0, true);
    }
  }
}

int Picture_Text_Alignment_Code(int vertical, int horizontal) {
  const int h = horizontal == 4 ? 2 : horizontal == 1 ? 4 : 1;
  const int v = vertical == 0 ? 0 : vertical == 4 ? 8 : 24;
  return 200 + h + v;
}

int Plot_Text_Alignment(int vertical, int horizontal) {
  const int column = horizontal == 3 ? 0 : horizontal == 4 ? 1 : horizontal == 1 ? 2 : -1;
  const int row = vertical == 0 ? 0 : vertical == 4 ? 1 : vertical == 2 ? 2 : -1;
  if (column < 0 || row < 0) return 5;
  return 1 + 3 * row + column;
}

void Print_Picture_Text_At(double x, double y, const char* text) {
  Plain_Text(x, y, 0, 7, "0.", text);
}

void Print_Picture_Text_Right(double x, double y, const char* text) {
  Plain_Text(x, y, 212, 6, "0.", text);
}

void Print_Picture_Text_Centred(double x, double y, const char* text) {
  Plain_Text(x, y, 210, 5, "0.", text);
}

void Print_Picture_Text_Vertical(double x, double y, const char* text) {
  Plain_Text(x, y, 466, 5, "90.", text);
}

void Print_Picture_Text_Top_Centred(double x, double y, const char* text) {
  Plain_Text(x, y, 226, 8, "0.", text);
}

void Print_Picture_Text_Bottom_Centred(double x, double y, const char* text) {
  Plain_Text(x, y, 202, 2, "0.", text);
}

void Print_Picture_Text(double x, double y, int vertical, int horizontal, const char* format, ...) {
  char text[255];
  va_list args;
  va_start(args, format);
  Print_Formatted(text, format, args);
  va_end(args);
  Plain_Text(x, y, Picture_Text_Alignment_Code(vertical, horizontal),
             Plot_Text_Alignment(vertical, horizontal), nullptr, text);
}

void Print_Picture_Text_Turned(double x, double y, const char* text) {
  Turned_Text(x, y, 0, 7, text);
}

void Print_Picture_Text_Rotated(double x, double y, const char* text) {
  Turned_Text(x, y, 210, 5, text);
}

void Print_Picture_Text_Rotated_Aligned(double x, double y, int vertical, int horizontal,
                                        const char* format, ...) {
  char text[255];
  va_list args;
  va_start(args, format);
  Print_Formatted(text, format, args);
  va_end(args);
  Turned_Text(x, y, Picture_Text_Alignment_Code(vertical, horizontal),
              Plot_Text_Alignment(vertical, horizontal), text);
}

void Draw_Picture_Label_Box(const char* text, double x, double y, double height, double scale) {
  if (!text) text = "";
  Begin_Picture_Group();
  Print_To_Stream(S.stream, " 20  0\n");
  const double f = 0.8 * height / scale;
  const double length = static_cast<double>(std::strlen(text));
  const double half_width = length < 2 ? f * length : f * 0.8 * length;
  Draw_Picture_Filled_Rectangle(x - half_width, y - f, x + half_width, y + f);
  Draw_Picture_Rectangle(x - half_width, y - f, x + half_width, y + f);
  Print_Picture_Text_Rotated(x, y, text);
  End_Picture_Group();
}

void Draw_Picture_Label_Box_Bold(double x, double y, double height, double scale,
                                 const char* text) {
  Print_To_Stream(S.stream, " 4 %d\n", 2);
  Draw_Picture_Label_Box(text, x, y, height, scale);
}

void Draw_Picture_Label_Box_Sized(double x, double y, double height, const char* text) {
  Print_To_Stream(S.stream, " 13 %lf\n", height);
  Draw_Picture_Label_Box(text, x, y, height, S.scale_y);
}

void Draw_Picture_Number_Box(double x, double y, double height, int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  Draw_Picture_Label_Box_Sized(x, y, height, text);
}

void Set_Picture_Line_Pattern(int kind) {
  switch (kind) {
    case 1: Print_To_Stream(S.stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0); break;
    case 2: Print_To_Stream(S.stream, " 38 %d %s %d\n", 2, "0.03 0.05", 0); break;
    case 3: Print_To_Stream(S.stream, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0); break;
    case 4: Print_To_Stream(S.stream, " 38 %d %s %d\n", 2, "0.01 0.28", 0); break;
    default: Print_To_Stream(S.stream, " 38 %d %s %d\n", 0, " ", 0); break;
  }
}

void Set_Picture_Colour(int n) {
  Print_To_Stream(S.stream, " 20  %d\n", S.colour_output ? n : 0);
}

void Write_Fill_Pattern_Chart(FILE* stream) {
  Print_Formula_Text(stream, "%s", "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:"_cp);
  Begin_Picture(stream, 0, 26, 15, 0, 1, 1, 0, nullptr);
  // Six cells a row: a row ends with the cell at x = 12.5.
  constexpr double Width = 2.5, Height = 2;
  for (int n = 0; n <= 64; ++n) {
    const double x = Width * (n % 6), y = Height * (n / 6);
    Set_Picture_Colour(n);
    Draw_Picture_Filled_Rectangle(x, y, x + Width, y + Height);
    Draw_Picture_Rectangle(x, y, x + Width, y + Height);
    // The number on a small white box, readable on every colour.
    Set_Picture_Colour(0);
    Draw_Picture_Filled_Rectangle(x + 1, y + 0.75, x + 1.5, y + 1.25);
    char number[16];
    std::snprintf(number, sizeof number, "%d", n);
    Print_Picture_Text_Centred(x + 1.25, y + 1, number);
  }
  Print_To_Stream(stream, " -1\n");
}

int Show_Fill_Pattern_Chart() {
  FILE* file = Open_Component_File(".TMP", "w");
  if (file == nullptr) return 0;
  Write_Fill_Pattern_Chart(file);
  // The picture state and the layout records must not keep the closed file.
  if (S.stream == file) S.stream = nullptr;
  OLI_Forget_Stream(file);
  std::fclose(file);
  char name[261];
  if (Make_Component_File_Name(name, ".TMP", sizeof name) == nullptr) return 1;
  return Quick_OLI_View(Get_Component_Base_Path(), name);
}

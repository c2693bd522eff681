#include "sketches/inline_joint_sketch.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "foundation/code_page.h"
#include "foundation/numeric_routines.h"
#include "list/dimension_lines.h"
#include "list/list_stream.h"
#include "list/picture_label_places.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_record_reader.h"
#include "list/picture_records.h"
#include "platform/list_library.h"

double Inline_Sketch_Width_CM = 0.0;
double Inline_Sketch_Height_CM = 0.0;

namespace {
int Sketch_Open = 0;

std::vector<double> Numbers(const std::string& s) {
  std::istringstream in(s);
  std::vector<double> out;
  for (double v; in >> v;) out.push_back(v);
  return out;
}

}  // namespace

Sketch_Overhang Picture_Overhang(const std::string& list_text) {
  Sketch_Overhang o;
  std::istringstream in(list_text.substr(std::min(list_text.find("#SHOWGRAFIC"), list_text.size())));
  std::string line;
  if (!std::getline(in, line)) return o;
  // The title lines up to their "-1", then the extents.
  while (std::getline(in, line) && line != "-1") {
  }
  if (!std::getline(in, line)) return o;
  const std::vector<double> frame = Numbers(line);
  if (frame.size() < 4) return o;
  const double x_min = std::min(frame[0], frame[1]), x_max = std::max(frame[0], frame[1]);
  const bool y_down = frame[3] < frame[2];
  const double y_min = std::min(frame[2], frame[3]), y_max = std::max(frame[2], frame[3]);
  const auto reach = [&](double x, double y) {
    o.left = std::max(o.left, x_min - x), o.right = std::max(o.right, x - x_max);
    // The first y stands at the frame's high side.
    const double beyond_first = y_down ? y - y_max : y_min - y, beyond_second = y_down ? y_min - y : y - y_max;
    o.high = std::max(o.high, beyond_first), o.low = std::max(o.low, beyond_second);
  };
  Picture_Record_Reader_Rec reader;
  Picture_Record_Rec r;
  while (std::getline(in, line) && line != " -1") {
    if (!Read_Picture_Record(&reader, line, &r)) continue;
    const std::vector<double>& n = r.numbers;
    if ((r.code == 1 || r.code == 24) && n.size() >= 5) reach(n[1], n[2]), reach(n[3], n[4]);
    if (r.code == 18)
      for (const Picture_Point_Rec& p : Picture_Record_Area(r)) reach(p.x, p.y);
    // The whole box of the font about the anchor, as the viewer aligns and turns the text.
    Picture_Record_Text_Rec t;
    if (Picture_Record_Text(r, &t))
      for (const Picture_Point_Rec& p : Picture_Record_Text_Box(t, y_down, Picture_Text_Whole)) reach(p.x, p.y);
  }
  return o;
}

int Inline_Joint_Sketch_Is_Open() { return Sketch_Open; }

void Write_Sketch_Picture_Preamble() {
  Print_To_Stream(Picture_State.stream, " 8 %d\n", 6);
  Print_To_Stream(Picture_State.stream, " 7 %d\n", 9);
  Print_To_Stream(Picture_State.stream, " 4 %d\n", 1);
  Print_To_Stream(Picture_State.stream, " 38 %d %s %d\n", 0, " ", 0);
  Set_Picture_Dimension_Style(8);
  Set_Picture_Colour_By_Index(0);
}

double Begin_Inline_Joint_Sketch(double width_left, double width_right, double height, double label_margin,
                                 double high_margin, double right_margin, double low_margin, double left_margin,
                                 double denominator, FILE* list) {
  const double w = width_left + width_right;
  if (height < 0.001 || w < 0.001) return denominator;
  const double L = 2.0 * label_margin + right_margin + left_margin + 0.4;
  const double T = high_margin + low_margin + 0.4;
  double k = 0.0;
  bool fixed = false;
  if (denominator > 0.001) {
    k = 0.1 / denominator;
    fixed = k * w + L <= 16.0 && k * height + T <= 5.0;
  }
  if (!fixed) k = Calc_Drawing_Scale(w, height, 16.0 - L, 5.0 - T, 1);
  if (k <= 0.0) return denominator;
  Inline_Sketch_Width_CM = k * w + L;
  Inline_Sketch_Height_CM = k * height + T;
  const double s = 1.0 / k;
  Sketch_Open = 1;
  const double x1 = -s * (left_margin + 0.2), x2 = w + s * (right_margin + 0.2 + 2.0 * label_margin);
  const double y1 = height + s * (high_margin + 0.2), y2 = -s * (low_margin + 0.2);
  Begin_Picture(list, x1, y1, x2, y2, k, k, 0.0, nullptr);
  Hold_Picture_Records(x1 * k, y1 * k, x2 * k, y2 * k);
  Set_Picture_Extended_Records(1);
  Begin_Picture_Group();
  Write_Sketch_Picture_Preamble();
  if (fixed) Print_Picture_Text(x2, y2, 0, 1, "M 1:%.1lf", 0.1 * s);
  return s;
}

void End_Inline_Joint_Sketch(FILE* list) {
  if (!Sketch_Open) return;
  Sketch_Open = 0;
  End_Picture_Group();
  Release_Picture_Records();
  Print_To_Stream(Picture_State.stream, " -1\n");
  OLI_setYPositionCM(list, 1, -0.5);
  if (Inline_Sketch_Width_CM > 0.1 && Inline_Sketch_Width_CM < 10.0 && Inline_Sketch_Height_CM > 0.1) {
    OLI_storeYPosition(list, 1);
    OLI_setYPositionCM(list, 1, -Inline_Sketch_Height_CM);
    OLI_setMarginsCM(list, 1, Inline_Sketch_Width_CM + 0.5, 0);
    Set_List_Font_Style(3);
    Print_List_Text(list, "%s", "In der Skizze sind nur die wesentlichen Abmessungen maßstäblich\n"_cp);
    Print_List_Text(list, "%s", "angegeben. Die Geometrie des Anschlusses ist nur angedeutet.\n");
    End_List_Paragraph(list);
    Set_List_Font_Style(4);
    OLI_restoreYPosition(list, 1);
    OLI_setMarginsCM(list, 1, -8.0, 0);
  }
}

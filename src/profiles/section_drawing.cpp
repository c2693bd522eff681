#include "profiles/section_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/rulers.h"
#include "platform/window_drawing.h"
#include "profile_data/profile_database.h"
#include "profiles/profile_line_section.h"

namespace {

struct Screen_Settings {
  int fill = -1, outline = -1, rulers = 1, ruler_1 = -1, ruler_2 = -1;
  bool ready = false;
} Screen;

// Transform of the last screen drawing, in the precision the rulers read it.
struct {
  float s = 1.0f, y_max = 0.0f, z_min = 0.0f;
  int x_1 = 0, y_1 = 0;
} Transform;

void Default_Colours() {
  if (Screen.ready) return;
  Screen.fill = Nearest_RGB_Color(129, 157, 186);
  Screen.outline = Nearest_RGB_Color(0, 0, 0);
  Screen.ruler_1 = Nearest_RGB_Color(237, 228, 203);
  Screen.ruler_2 = Nearest_RGB_Color(168, 137, 57);
  Screen.ready = true;
}

// Stores the transform and draws the rulers round the extent y_min … y_max, z_min … z_max.
double Begin_Screen_Drawing(double y_min, double y_max, double z_min, double z_max, int x_1, int y_1, int x_2, int y_2) {
  Default_Colours();
  const double s = std::min((x_2 - x_1) / (y_max - y_min), (y_2 - y_1) / (z_max - z_min));
  Transform.s = static_cast<float>(s);
  Transform.y_max = static_cast<float>(y_max);
  Transform.z_min = static_cast<float>(z_min);
  Transform.x_1 = x_1;
  Transform.y_1 = y_1;
  if (Screen.rulers) {
    Set_Lineal_Type(15);
    Set_Lineal_Color(Screen.ruler_1, Screen.ruler_2, 4);
    const int X = static_cast<int>(x_1 + s * (y_max - y_min)), Y = static_cast<int>(y_1 + s * (z_max - z_min));
    Set_Lineal_Viewport(17, x_1 - 20, y_1 - 20, X + 20, Y + 20);
    Set_Lineal_Transform(Section_Y_To_Screen_X, Section_Z_To_Screen_Y, Screen_X_To_Section_Y, Screen_Y_To_Section_Z);
    Draw_Lineal();
  }
  return s;
}

void Fill_And_Outline(const std::vector<int>& xy, const std::vector<bool>& skip) {
  const int n = static_cast<int>(xy.size() / 2);
  pxFgc(Screen.fill);
  pxFill(n, xy.data());
  pxFgc(Screen.outline);
  for (int j = 0; j < n; ++j) {
    if (!skip.empty() && skip[j]) continue;
    const int k = (j + 1) % n;
    pxLine(xy[2 * j], xy[2 * j + 1], xy[2 * k], xy[2 * k + 1]);
  }
}

constexpr int Circle_Points = 60;
constexpr double Circle_Step = 0.10471975511965977;

}  // namespace

int Set_Section_Screen_Colours(int fill, int outline, int rulers_on, int ruler_1, int ruler_2) {
  Default_Colours();
  Screen.fill = fill == Section_Default_Colour ? Nearest_RGB_Color(129, 157, 186) : fill;
  Screen.outline = outline == Section_Default_Colour ? Nearest_RGB_Color(0, 0, 0) : outline;
  Screen.rulers = rulers_on;
  Screen.ruler_1 = ruler_1 == Section_Default_Colour ? Nearest_RGB_Color(237, 228, 203) : ruler_1;
  Screen.ruler_2 = ruler_2 == Section_Default_Colour ? Nearest_RGB_Color(168, 137, 57) : ruler_2;
  return rulers_on;
}

int Section_Y_To_Screen_X(float y) { return static_cast<int>((Transform.y_max - y) * Transform.s + Transform.x_1); }
int Section_Z_To_Screen_Y(float z) { return static_cast<int>((z - Transform.z_min) * Transform.s + Transform.y_1); }
float Screen_X_To_Section_Y(int x) { return Transform.y_max - (x - Transform.x_1) / Transform.s; }
float Screen_Y_To_Section_Z(int y) { return (y - Transform.y_1) / Transform.s + Transform.z_min; }

void Draw_Line_Section(Line_Section_Rec* section, int x_1, int y_1, int x_2, int y_2) {
  if (!section) return;
  Calc_Line_Section_Properties(section);
  const double width = section->y_max - section->y_min, height = section->z_max - section->z_min;
  if (!(width > 0.0) || !(height > 0.0)) return;
  const double s = Begin_Screen_Drawing(section->y_min, section->y_max, section->z_min, section->z_max, x_1, y_1, x_2, y_2);
  for (int i = 0; i < section->line_count; ++i) {
    const Line_Section_Line_Rec* l = section->lines[i];
    const int n = l->point_count;
    if (n < 2) continue;
    std::vector<int> xy(2 * n);
    std::vector<bool> skip(n);
    for (int j = 0; j < n; ++j) {
      xy[2 * j] = static_cast<int>(x_1 + s * (section->y_max - l->outline_y[j]));
      xy[2 * j + 1] = static_cast<int>(y_1 + s * (l->outline_z[j] - section->z_min));
      const int k = (j + 1) % n;
      skip[j] = Is_Line_Section_Joint_Edge(section, l, l->outline_y[j], l->outline_z[j], l->outline_y[k], l->outline_z[k]);
    }
    Fill_And_Outline(xy, skip);
  }
}

void Draw_Library_Profile(const char* name, int x_1, int y_1, int x_2, int y_2) {
  const Profile_Data_Record_Rec* record = name ? Find_Profile_Data_Record(name) : nullptr;
  if (!record) return;
  if (Line_Section_Rec* section = Build_Profile_Line_Section(record)) {
    Draw_Line_Section(section, x_1, y_1, x_2, y_2);
    Free_Line_Section(section);
    return;
  }
  if (record->family != 'O') return;
  const double D = record->values[0], R = D / 2;
  if (!(D > 0.0)) return;
  const double s = Begin_Screen_Drawing(-R, R, -R, R, x_1, y_1, x_2, y_2);
  std::vector<int> xy(2 * Circle_Points);
  for (int i = 0; i < Circle_Points; ++i) {
    xy[2 * i] = static_cast<int>(x_1 + s * (R - R * std::cos(i * Circle_Step)));
    xy[2 * i + 1] = static_cast<int>(y_1 + s * (R * std::sin(i * Circle_Step) + R));
  }
  Fill_And_Outline(xy, {});
}

void Write_Library_Profile_Picture(std::FILE* f, const char* name, double x_1, double y_1, double x_2, double y_2) {
  if (!f || !name) return;
  const Profile_Data_Record_Rec* record = Find_Profile_Data_Record(name);
  if (!record) return;
  if (Line_Section_Rec* section = Build_Profile_Line_Section(record)) {
    Write_Line_Section_Picture(f, section, x_1, y_1, x_2, y_2);
    Free_Line_Section(section);
    return;
  }
  if (record->family != 'O') return;
  const double D = record->values[0], R = D / 2;
  if (!(D > 0.0)) return;
  const double s = std::min((x_2 - x_1) / D, (y_2 - y_1) / D);
  double x[Circle_Points], y[Circle_Points];
  for (int i = 0; i < Circle_Points; ++i) {
    x[i] = x_1 + s * (R - R * std::cos(i * Circle_Step));
    y[i] = y_1 + s * (R - R * std::sin(i * Circle_Step));
  }
  std::fprintf(f, " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n");
  std::fprintf(f, " 18 %d\n", Circle_Points);
  for (int i = 0; i < Circle_Points; ++i) std::fprintf(f, " %f %f\n", x[i], y[i]);
  std::fprintf(f, " 61\n 50 0 0 0\n 60\n");
  for (int i = 0; i < Circle_Points; ++i) {
    const int k = (i + 1) % Circle_Points;
    std::fprintf(f, "1 %f %f", x[i], y[i]);
    std::fprintf(f, " %f %f\n", x[k], y[k]);
  }
}

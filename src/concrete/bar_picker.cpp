#include "concrete/bar_picker.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/code_page.h"
#include "foundation/field_screen.h"
#include "foundation/numeric_routines.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"

namespace {

constexpr int Picker_Rows = 9;  // 6 to 28 mm; the picker does not offer 32 mm
constexpr double Picker_Count_Max = 99.0;
constexpr int Picker_Field_Code = 3;
// Glyphs of the window library's fonts: the diameter sign and the sum sign.
constexpr char Diameter_Sign = '\x8C';
constexpr char Sum_Sign = '\xB2';

double Bar_Picker_Counts[Picker_Rows] = {};
bool Bar_Picker_Placed = false;
int Bar_Picker_Centre_X = 0, Bar_Picker_Centre_Y = 0;

// A finite value cut toward zero into an int, saturated; 0 for no finite value.
int Whole(double v) {
  if (!std::isfinite(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

double Group_Area(double count, double d) {
  const double n = std::clamp(std::trunc(std::isfinite(count) ? count : 0.0), 0.0, Picker_Count_Max);
  return Round_To_Decimals(n * Quarter_Pi * d * d, 6);
}

void Show_Area(int x, int y, double area) {
  char text[32];
  std::snprintf(text, sizeof text, "%6.2f%s", area * 10000, " cm²"_cp);
  Draw_Field_Background_Bar(x, y, 11);
  Draw_Field_Text_By_State(x, y, text, 0, 1);
}

}  // namespace

double* Get_Bar_Picker_Counts() { return Bar_Picker_Counts; }

void Reset_Bar_Picker() {
  std::fill(std::begin(Bar_Picker_Counts), std::end(Bar_Picker_Counts), 0.0);
  Bar_Picker_Placed = false;
}

double Pick_Bar_Area() {
  if (!Bar_Picker_Placed) {
    Bar_Picker_Centre_X = NPIXEL_X / 2;
    Bar_Picker_Centre_Y = NPIXEL_Y / 2;
    Bar_Picker_Placed = true;
  }
  const int buffered = pxBuff(-1);
  int x0 = Bar_Picker_Centre_X - 109, y0 = Bar_Picker_Centre_Y - 165;
  int x1 = Bar_Picker_Centre_X + 108, y1 = Bar_Picker_Centre_Y + 164;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Bar_Picker_Centre_X = x0 + 109;
  Bar_Picker_Centre_Y = y0 + 165;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Bew.fläche Stabstahl"_cp, 29, 1);
  for (int i = 0; i < Picker_Rows; ++i) {
    // A changed count returns a code of its own: 1 and 2 are the buttons'.
    const int field = Add_Float_to_PS(x0 + 13, y0 + 42 + 25 * i, Picker_Field_Code, "%2.0f", 1, 10,
                                      &Bar_Picker_Counts[i]);
    Add_SingleStep_to_Float(field, 0.0, 1.0, Picker_Count_Max);
  }
  const int cancel = Add_Single_Button_to_PS(x0 + 12, y0 + 301, 1, 1, nullptr, &SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS(cancel, "abbrechen");
  const int accept = Add_Single_Button_to_PS(x0 + 179, y0 + 302, 1, 2, nullptr, &SYMBOLIC_OK_RASTER, 0);
  Set_Comment_to_Button_PS(accept, "übernehmen"_cp);
  int dx = 0, dy = 0;
  Activate_Tool_Sheet(cancel, buffered, &dx, &dy);
  // The labels and the rule on the sheet as it stands: activating it draws it afresh.
  static const char* const labels[Picker_Rows] = {"  6 =", "  8 =", " 10 =", " 12 =", " 14 =",
                                                  " 16 =", " 20 =", " 25 =", " 28 ="};
  for (int i = 0; i < Picker_Rows; ++i) {
    char label[8];
    std::snprintf(label, sizeof label, "%c%s", Diameter_Sign, labels[i]);
    Draw_Funny_Text_to_PS(x0 + 68, y0 + 54 + 25 * i, label, 0, 2);
  }
  Draw_Funny_Line_to_PS(4, x0 + 80, y0 + 264, x0 + 203, y0 + 264);
  const char sum_label[] = {Sum_Sign, ' ', '=', '\0'};
  Draw_Funny_Text_to_PS(x0 + 91, y0 + 283, sum_label, 0, 2);

  double result = -1.0;
  int ox = x0, oy = y0;
  for (;;) {
    // The total is the sum of the rounded group areas, as shown.
    double total = 0.0;
    for (int i = 0; i < Picker_Rows; ++i) {
      const double a = Group_Area(Bar_Picker_Counts[i], Standard_Bar_Diameters[i]);
      total += a;
      Show_Area(ox + 123, oy + 54 + 25 * i, a);
    }
    Show_Area(ox + 123, oy + 283, total);
    const int r = Edit_Prop_Sheet();
    ox = x0 + dx;
    oy = y0 + dy;
    if (r == 2) {
      result = total;
      break;
    }
    // Cancelled, or the session is gone: nothing is taken over.
    if (r == 1 || r == KWQ_SESSION_ENDED) break;
  }
  Bar_Picker_Centre_X += dx;
  Bar_Picker_Centre_Y += dy;
  Undefine_Prop_Sheet();
  return result;
}

double Next_Smaller_Bar_Diameter(double d) {
  for (int i = static_cast<int>(Standard_Bar_Diameters.size()) - 1; i >= 0; --i)
    if (d > Standard_Bar_Diameters[i]) return Standard_Bar_Diameters[i];
  return -1.0;
}

double Bar_Axis_Offset(double a, double b, int layers, double d) {
  // A negative layer count counts as two or more layers.
  return static_cast<unsigned>(layers) <= 1u ? a + b + d / 2 : a + b + d;
}

int Bar_Count_For_Area(double area, double d) { return Whole(std::ceil(area * Four_Over_Pi / (d * d))); }

int Bar_Count_For_Area_Per_Group(double area, double d, double k, double area0) {
  return Whole(std::ceil((area - area0) * Four_Over_Pi / (d * d * std::fabs(k))));
}

double Bar_Area(double n, double d) { return Round_To_Decimals(n * Quarter_Pi * d * d, 6); }

double Bundle_Bar_Area(double n, double nb, double d) {
  const double e = d * std::sqrt(nb);
  const double a = n * Quarter_Pi * e * e;
  return a > 0 ? a : 0.0;
}

double Bar_Spacing_For_Area(double area, double d) {
  if (area > -1e-8 && area < 1e-8) return 0.0;
  return Round_To_Decimals(Quarter_Pi * d * d / area, 6);
}

double Bar_Spacing_For_Area_Rounded(double area, double d) {
  if (area > -1e-8 && area < 1e-8) return 0.0;
  const double v = Quarter_Pi * d * d / area * 100;
  const double e = std::floor(v);
  // Down to whole half centimetres.
  return v - e > 0.4999 ? (e + 0.5) * 0.01 : e * 0.01;
}

int Smallest_Bar_Diameter_For_Area(double area, double n, double k) {
  for (int i = 0; i < static_cast<int>(Standard_Bar_Diameters.size()); ++i) {
    const double d = Standard_Bar_Diameters[i];
    if (Round_To_Decimals(Round_To_Decimals(d * d * n * Quarter_Pi, 6) * k - area, 6) >= 0) return i;
  }
  return -1;
}

int Smallest_Bar_Count_And_Diameter(double area, int n, int first, int last, double k, int* count, int* index) {
  const int size = static_cast<int>(Standard_Bar_Diameters.size());
  // Outside these no count would ever suffice.
  if (count == nullptr || index == nullptr || first < 0 || last >= size || first > last || !(k >= 1) ||
      !std::isfinite(area) || !std::isfinite(k))
    return 1;
  for (int m = std::max(n, 0); m <= Bar_Count_Search_Max; ++m)
    for (int i = first; i <= last; ++i) {
      const double d = Standard_Bar_Diameters[i];
      if (area <= k * Round_To_Decimals(m * Quarter_Pi * d * d, 6)) {
        *count = m;
        *index = i;
        return 0;
      }
    }
  return 1;
}

int Bar_Count_For_Length(double l, double s) { return std::max(Whole(l / s + 1), 2); }

int Bar_Gaps_In_Width(double w, double c, double s, double d) {
  const double p = d + s, g = w - d - 2 * c;
  if (!(p > 0) || p > g) return 0;
  return Whole(g / p);
}

double Bar_Chord_On_Circle(int n, double r) { return n < 1 ? 1e100 : 2 * r * std::sin(3.14159265358979323846 / n); }

double Bar_Spacing_On_Length(int n, double l) { return n < 2 ? 1e100 : l / (n - 1); }

int Bar_Count_On_Circle(double s, double r) {
  const double q = s / (2 * r);
  return Whole(3.14159265358979323846 / std::atan2(q, std::sqrt(1 - q * q)));
}

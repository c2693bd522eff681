#include "sheetkit/sheet_fields.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "environment/text_width.h"
#include "foundation/code_page.h"
#include "foundation/tools_allocation.h"
#include "platform/window_drawing.h"
#include "sheetkit/sheet_hover.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

int Sheet_Depth = 0;
Field_Layout_State Field_Layout;
Field_Box_Rec Last_Field_Box = {0, 0, 0, 0, 0};
Hover_Area_Rec Hover_Areas[Hover_Area_Capacity];
int Hover_Area_Count = 0;
void* Grade_Sheet_Mode = nullptr;
int Field_On_Flag = 1;
int Field_Off_Flag = 0;
Field_Polygon_Rec Field_Polygon;

int Push_Hover_Area(const Hover_Area_Rec& record) {
  if (Hover_Area_Count >= Hover_Area_Capacity) return 0;
  Hover_Areas[Hover_Area_Count++] = record;
  return 1;
}

int Pop_Hover_Area() {
  if (Hover_Area_Count > 0) {
    --Hover_Area_Count;
    // The sheet that owned the record is closing: its displacement goes with it.
    const Hover_Area_Rec& gone = Hover_Areas[Hover_Area_Count];
    if (Field_Layout.displacement_x == gone.dx) Field_Layout.displacement_x = nullptr;
    if (Field_Layout.displacement_y == gone.dy) Field_Layout.displacement_y = nullptr;
  }
  return Hover_Area_Count;
}

void Begin_Field_Layout(int area) {
  Field_Layout.area = area;
  Field_Layout.flags = 4096;
  Field_Layout.text_colour = Nearest_Color_Index(0, 0, 0);
  Field_Layout.background_colour = Nearest_Color_Index(255, 255, 255);
  Field_Layout.area_x0 = -1000;
  Field_Layout.area_y0 = -1000;
  Clear_Field_Hover_Records();
  for (int i = Hover_Area_Count - 1; i >= 0; --i) {
    const Hover_Area_Rec& h = Hover_Areas[i];
    if (h.view_area != area) continue;
    Field_Layout.escape_key = h.escape_area;
    Field_Layout.area_x0 = h.x0;
    Field_Layout.area_y0 = h.y0;
    Field_Layout.displacement_x = h.dx;
    Field_Layout.displacement_y = h.dy;
    break;
  }
}

int Get_Field_Area() { return Field_Layout.area; }
int Set_Field_Flags(int flags) { return Field_Layout.flags = flags; }
int Get_Field_Flags() { return Field_Layout.flags; }
int Set_Field_Text_Colour(int colour) { return Field_Layout.text_colour = colour; }
int Get_Field_Text_Colour() { return Field_Layout.text_colour; }
int Set_Field_Background_Colour(int colour) { return Field_Layout.background_colour = colour; }
int Get_Field_Background_Colour() { return Field_Layout.background_colour; }
void* Set_Grade_Sheet_Mode(void* value) { return Grade_Sheet_Mode = value; }

int Field_Disabled_Colour() { return Nearest_RGB_Color(198, 195, 198); }

namespace {

bool Has_Area() { return Field_Layout.area >= 0; }

int Colour_For(const int* enable) {
  return (enable != nullptr && *enable == 0) ? Field_Disabled_Colour() : Field_Layout.text_colour;
}

int Half(int w) { return static_cast<int>(w * 0.5 + 0.5); }

// Width of a plain text part in the current font.
int Part_Width(const char* begin, std::size_t len) {
  std::string part(begin, len);
  return Text_Width_Pixels(part.c_str());
}

// w of a text in a font (style bits removed), the previous font restored.
int Width_In_Font(const char* text, int flags) {
  Pop_RFont(flags & ~Style_Bits);
  const int w = Markup_Text_Width(text);
  Push_RFont();
  return w;
}

int Label_Width(int w, int s) { return w > 0 ? w + 3 + s : s; }

}  // namespace

int Markup_Text_Width(const char* text) {
  if (text == nullptr) return 0;
  const std::string copy(text);
  const char escape = static_cast<char>(0xCE);
  int total = 0;
  std::size_t pos = 0;
  while (pos <= copy.size()) {
    const std::size_t open = copy.find(escape, pos);
    if (open == std::string::npos) {
      total += Part_Width(copy.data() + pos, copy.size() - pos);
      break;
    }
    total += Part_Width(copy.data() + pos, open - pos);
    if (open + 1 >= copy.size()) break;
    const char code = static_cast<char>(std::toupper(static_cast<unsigned char>(copy[open + 1])));
    const std::size_t seg_begin = open + 2;
    const std::size_t close = copy.find(escape, seg_begin);
    const std::size_t seg_end = close == std::string::npos ? copy.size() : close;
    const std::string segment = copy.substr(std::min(seg_begin, copy.size()), seg_end - std::min(seg_begin, seg_end));
    if (code == 'C') {
      const std::size_t blank = segment.find(' ');
      if (blank != std::string::npos && blank + 1 < segment.size())
        total += Part_Width(segment.data() + blank + 1, segment.size() - blank - 1);
    } else if (code == 'B') {
      if (segment.size() >= 2) total += Part_Width(segment.data(), segment.size());
    }
    // The rest continues two bytes after the closing escape when two characters follow it.
    if (close == std::string::npos || close + 2 >= copy.size()) break;
    pos = close + 2;
  }
  return total;
}

int Field_Text_Width(const char* text, int flags) {
  const int s = (flags & Style_Bits) ? 2 : 0;
  return Label_Width(Width_In_Font(text, flags), s);
}

int Choice_List_Width(const char* texts, int stride, int count, int flags) {
  if (count <= 0 || texts == nullptr) return 33;
  int widest = 0;
  for (int i = 0; i < count; ++i) widest = std::max(widest, Field_Text_Width(texts + static_cast<std::ptrdiff_t>(i) * stride, flags));
  return 8 * (widest / 8) + 33;
}

namespace {

int Place_Label(int x, int y, const char* text, int vmode, int hmode, int flags, int colour) {
  const int W = Field_Text_Width(text, flags);
  y += vmode == 0 ? 9 : vmode == 4 ? 5 : 0;
  x -= hmode == 1 ? W : hmode == 4 ? Half(W) : 0;
  Add_View_Text(Field_Layout.area, x, y, text != nullptr ? text : "", flags, colour, 0);
  return W;
}

int Index_Label(int x, int y, const char* text, const char* index, int vmode, int hmode, int* enable) {
  const int style = Field_Layout.flags & Style_Bits;
  const int s = style ? 2 : 0;
  const int wt = Width_In_Font(text, 4096);
  const int wi = Width_In_Font(index, 4098);
  const int Wt = (wt > 0 ? wt + 3 : 0) + s;
  const int Wi = wi > 0 ? wi + 4 + s : 1 + s;
  const int W = Wt + Wi;
  y += vmode == 0 ? 9 : vmode == 4 ? 5 : 0;
  x -= hmode == 1 ? W : hmode == 4 ? Half(W) : 0;
  const int colour = Colour_For(enable);
  Add_View_Text(Field_Layout.area, x, y, text != nullptr ? text : "", 4096 | style, colour, 0);
  if (index != nullptr && *index) Add_View_Text(Field_Layout.area, x + Wt + 1, y + 1, index, 4098 | style, colour, 0);
  return W;
}

int Symbol_Label(int x, int y, const char* text, const char* index, const char* exponent, int* enable) {
  const int bold = Field_Layout.flags & 0x10000;
  const int s = bold ? 2 : 0;
  const int wt = Width_In_Font(text, 4096);
  const int Wt = (wt > 0 ? wt + 3 : 0) + s;
  const bool has_index = index != nullptr && *index;
  int Wi = 0;
  const int colour = Colour_For(enable);
  Add_View_Text(Field_Layout.area, x, y, text != nullptr ? text : "", 4096 | bold, colour, 0);
  if (has_index) {
    const int wi = Width_In_Font(index, 4098);
    Wi = wi > 0 ? wi + 4 + s : 1 + s;
    Add_View_Text(Field_Layout.area, x + Wt + 1, y + 1, index, 4098 | bold, colour, 0);
  }
  if (exponent == nullptr || !*exponent) return Wt + Wi;
  const int e = has_index ? 1 : 0;
  const int we = Width_In_Font(exponent, 4098);
  const int We = (we > 0 ? we + 3 : 0) + s;
  Add_View_Text(Field_Layout.area, x + Wt + Wi - e, y - 5, exponent, 4098 | bold, colour, 0);
  return Wt + Wi + We - e;
}

int Format_Label(int x, int y, int extra, const char* format, va_list args) {
  if (!Has_Area()) return 0;
  char text[256];
  std::vsnprintf(text, sizeof text, format != nullptr ? format : "", args);
  return Place_Label(x, y, text, -1, 0, Field_Layout.flags | extra, Field_Layout.text_colour);
}

// The horizontal middle of the current area's visible width, in content coordinates.
int Area_Centre() {
  int w = 0, h = 0, sx = 0, sy = 0;
  Get_View_Area_Size(Field_Layout.area, &w, &h);
  Inquire_View_Area_Scroll(Field_Layout.area, &sx, &sy);
  return sx + w / 2;
}

}  // namespace

int Place_Field_Label(int x, int y, const char* text, int vmode, int hmode, int* enable) {
  if (!Has_Area()) return 0;
  return Place_Label(x, y, text, vmode, hmode, Field_Layout.flags, Colour_For(enable));
}

int Place_Field_Label_Index(int x, int y, const char* text, const char* index, int vmode, int hmode,
                            int* enable) {
  if (!Has_Area()) return 0;
  return Index_Label(x, y, text, index, vmode, hmode, enable);
}

int Put_Field_Label_Index(int x, int y, const char* text, const char* index, int vmode, int hmode,
                          int* enable) {
  return Index_Label(x, y, text, index, vmode, hmode, enable);
}

int Add_Field_Label_Text(int x, int y, const char* text, int* enable) {
  if (!Has_Area()) return 0;
  return Place_Label(x, y, text, -1, 0, Field_Layout.flags, Colour_For(enable));
}

int Put_Field_Text(int x, int y, const char* text, int enable) {
  return Place_Label(x, y, text, -1, 0, Field_Layout.flags, Colour_For(&enable));
}

int Put_Field_Text_Centred(int x, int y, const char* text, int* enable) {
  return Place_Label(x, y, text, -1, 4, Field_Layout.flags, Colour_For(enable));
}

int Add_Field_Label_Text_Bold(int x, int y, const char* text, int* enable) {
  if (!Has_Area()) return 0;
  return Place_Label(x, y, text, -1, 0, Field_Layout.flags | 0x20000, Colour_For(enable));
}

int Add_Field_Label_Format(int x, int y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int w = Format_Label(x, y, 0, format, args);
  va_end(args);
  return w;
}

int Add_Field_Label_Format_Bold(int x, int y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int w = Format_Label(x, y, 0x20000, format, args);
  va_end(args);
  return w;
}

int Add_Field_Label_Centred(int y, const char* text, int* enable) {
  if (!Has_Area()) return 0;
  return Place_Label(Area_Centre(), y, text, -1, 4, Field_Layout.flags, Colour_For(enable));
}

int Add_Field_Label_Centred_Alt(int y, const char* text, int* enable) {
  return Add_Field_Label_Centred(y, text, enable);
}

int Add_Field_Label_Small(int x, int y, const char* text, int* enable) {
  if (!Has_Area()) return 0;
  return Place_Label(x, y, text, -1, 0, Field_Layout.flags + 2, Colour_For(enable));
}

int Add_Field_Label_Small_Bold(int x, int y, const char* text, int* enable) {
  if (!Has_Area()) return 0;
  return Place_Label(x, y, text, -1, 0, Field_Layout.flags + 0x10002, Colour_For(enable));
}

int Put_Field_Click_Text(int x, int y, const char* text, int value, void** target, int* enable) {
  const int W = Place_Label(x, y, text, -1, 0, Field_Layout.flags, Colour_For(enable));
  if (enable == nullptr || *enable) {
    Add_View_Click_Area(Field_Layout.area, x, y - 10, x + W, y,
                        reinterpret_cast<void*>(static_cast<std::intptr_t>(value)), target);
    Set_View_Click_Area_Cursor(Field_Layout.area, 18);
  }
  return W;
}

int Add_Field_Click_Text(int x, int y, const char* text, int value, void** target, int* enable) {
  if (!Has_Area()) return 0;
  return Put_Field_Click_Text(x, y, text, value, target, enable);
}

int Put_Field_Text_Index(int x, int y, const char* text, const char* index, int* enable) {
  return Symbol_Label(x, y, text, index, nullptr, enable);
}

int Add_Field_Text_Index(int x, int y, const char* text, const char* index, int* enable) {
  if (!Has_Area()) return 0;
  return Symbol_Label(x, y, text, index, nullptr, enable);
}

int Add_Field_Text_Index_Bold(int x, int y, const char* text, const char* index, int* enable) {
  if (!Has_Area()) return 0;
  const int saved = Field_Layout.flags;
  Field_Layout.flags |= 0x10000;
  const int w = Symbol_Label(x, y, text, index, nullptr, enable);
  Field_Layout.flags = saved;
  return w;
}

int Add_Field_Symbol(int x, int y, const char* text, const char* index, const char* exponent, int* enable) {
  if (!Has_Area()) return 0;
  return Symbol_Label(x, y, text, index, exponent, enable);
}

// ---------------------------------------------------------------------------------------
// Fields

int Add_Field_Text_Box(int x, int y, char* buffer, int /*n*/, int* state) {
  if (!Has_Area()) return 0;
  const int st = state != nullptr ? *state : 1;
  const int colour = (st == 1 || st == -1) ? Field_Layout.text_colour : Field_Disabled_Colour();
  int* active = st == 1 ? &Field_On_Flag : &Field_Off_Flag;
  Add_View_Text_Field(Field_Layout.area, x + 7, y, buffer, 0, colour, active);
  Pop_RFont(0);
  const int w = Text_Width_Pixels(buffer);
  Push_RFont();
  const int Wb = w > 0 ? w + 16 : 13;
  Last_Field_Box.left = x;
  Last_Field_Box.top = y - 13;
  Last_Field_Box.right = x + Wb;
  Last_Field_Box.bottom = y + 5;
  return Wb;
}

int Add_Field_Text_Box_Padded(int x, int y, char* buffer, int n, int* state) {
  if (buffer == nullptr || n < 0 || n > Field_Text_Box_Max) return 0;
  const std::size_t len = std::strlen(buffer);
  for (std::size_t i = len; i < static_cast<std::size_t>(n); ++i) buffer[i] = ' ';
  buffer[n] = '\0';
  return Add_Field_Text_Box(x, y, buffer, n, state);
}

int Add_Field_Text_Box_Width(int x, int y, char* buffer, int len, int n, int* state) {
  Add_Field_Text_Box_Padded(x, y, buffer, std::max(len, n), state);
  if (Has_Area()) Set_View_Text_Field_Width(Field_Layout.area, n);
  return 8 * n + 19;
}

// ---------------------------------------------------------------------------------------
// Shadow tables: records of level L are the last count(L) records; they grow as needed, so
// that no record is ever overwritten and no level is left out.

namespace {

template <class Rec>
struct Shadow_Table {
  std::deque<Rec> records;
  std::vector<int> counts;
  int Count(int level) const { return level >= 0 && level < static_cast<int>(counts.size()) ? counts[level] : 0; }
  // The current level's range.
  std::size_t Begin(int level) const {
    const std::size_t c = static_cast<std::size_t>(std::min<int>(Count(level), static_cast<int>(records.size())));
    return records.size() - c;
  }
  Rec* Find_In_Level(int level, const void* target) {
    for (std::size_t i = Begin(level); i < records.size(); ++i)
      if (records[i].target == target) return &records[i];
    return nullptr;
  }
  Rec* Find_Any(const void* target) {
    for (Rec& r : records)
      if (r.target == target) return &r;
    return nullptr;
  }
  Rec* Append(int level, const Rec& r) {
    if (level < 0) level = 0;
    if (static_cast<int>(counts.size()) <= level) counts.resize(static_cast<std::size_t>(level) + 1, 0);
    records.push_back(r);
    ++counts[static_cast<std::size_t>(level)];
    return &records.back();
  }
  void Drop(int level) {
    records.resize(Begin(level));
    if (level >= 0 && level < static_cast<int>(counts.size())) counts[static_cast<std::size_t>(level)] = 0;
  }
  void Clear() {
    records.clear();
    counts.clear();
  }
};

struct Int_Shadow_Rec {
  int* target;
  double value;
};
struct Float_Limit_Rec {
  double* target;
  double min, max;
};
struct Unit_Factor_Rec {
  double* target;
  double factor;
};

// A deque keeps every record in place while the table grows: the number fields hold the
// addresses of the int shadows' values.
Shadow_Table<Int_Shadow_Rec> Int_Shadows;
Shadow_Table<Float_Limit_Rec> Float_Limits;
Shadow_Table<Unit_Factor_Rec> Unit_Factors;

}  // namespace

int Round_Half_Away(double v) {
  return static_cast<int>(v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5));
}

double* Get_Int_Field_Shadow(int* target) {
  if (target == nullptr) return nullptr;
  if (Int_Shadow_Rec* rec = Int_Shadows.Find_In_Level(Sheet_Depth, target)) {
    *target = Round_Half_Away(rec->value);
    return &rec->value;
  }
  return &Int_Shadows.Append(Sheet_Depth, {target, static_cast<double>(*target)})->value;
}

void Set_Int_Field_Value(int* target, int v) {
  if (Int_Shadow_Rec* rec = Int_Shadows.Find_Any(target)) {
    *target = v;
    rec->value = v;
  }
}

int Get_Int_Field_Value(int* target) {
  return Int_Shadows.Find_Any(target) != nullptr ? *target : -99999999;
}

void Commit_Unit_Factors_Of_Level(int level) {
  for (std::size_t i = Unit_Factors.Begin(level); i < Unit_Factors.records.size(); ++i) {
    Unit_Factor_Rec& r = Unit_Factors.records[i];
    if (r.factor != 0.0) *r.target /= r.factor;
  }
  Unit_Factors.Drop(level);
}

void Commit_Int_Shadows_Of_Level(int level, int drop) {
  for (std::size_t i = Int_Shadows.Begin(level); i < Int_Shadows.records.size(); ++i)
    *Int_Shadows.records[i].target = Round_Half_Away(Int_Shadows.records[i].value);
  if (drop) Int_Shadows.Drop(level);
}

void Drop_Float_Limits_Of_Level(int level) { Float_Limits.Drop(level); }

int Apply_Unit_Factor(double* target, double factor) {
  if (target == nullptr || factor == 1.0) return 0;
  if (Unit_Factors.Find_In_Level(Sheet_Depth, target) != nullptr) return 0;
  Unit_Factors.Append(Sheet_Depth, {target, factor});
  *target *= factor;
  return 1;
}

int Shadow_Record_Count(int table) {
  switch (table) {
    case 0: return static_cast<int>(Int_Shadows.records.size());
    case 1: return static_cast<int>(Float_Limits.records.size());
    default: return static_cast<int>(Unit_Factors.records.size());
  }
}

void Reset_Shadow_Tables() {
  Int_Shadows.Clear();
  Float_Limits.Clear();
  Unit_Factors.Clear();
}

void Clamp_Float_Field_Value(double* value) {
  if (Float_Limit_Rec* r = Float_Limits.Find_In_Level(Sheet_Depth, value)) {
    if (*value < r->min) *value = r->min;
    if (*value > r->max) *value = r->max;
  }
}

namespace {
void* Clamp_Callback(void* value) {
  Clamp_Float_Field_Value(static_cast<double*>(value));
  return value;
}
}  // namespace

int Add_Field_Density_Float(int x, int y, double* value, int* enable) {
  if (!Has_Area()) return 0;
  char format[16];
  std::snprintf(format, sizeof format, "%%%d.%df", 8, 1);
  Add_View_Float_Field(Field_Layout.area, x + 7, y, value, format, Field_Layout.flags & Style_Bits,
                       Colour_For(enable), enable);
  if (Float_Limits.Find_In_Level(Sheet_Depth, value) == nullptr) Float_Limits.Append(Sheet_Depth, {value, 500.0, 2200.0});
  Set_View_Item_Check_Callback(Field_Layout.area, Clamp_Callback);
  return 79;
}

int Add_Field_Radio(int x, int y, const char* label, int option, int* value, int* enable) {
  if (!Has_Area()) return 0;
  const int chosen = value != nullptr && *value == option && (enable == nullptr || *enable);
  const int flags = Field_Layout.flags + (chosen ? 0x10000 : 0);
  const char* text = label != nullptr ? label : "";
  Add_View_Radio_Button(Field_Layout.area, x + 20, y, text, flags, Colour_For(enable), option, value, enable);
  const int s = (Field_Layout.flags & Style_Bits) ? 2 : 0;
  const int w = Width_In_Font(text, Field_Layout.flags);
  const int Wr = !*text ? 13 : w > 0 ? w + 23 + s : 20 + s;
  Last_Field_Box = {x, y - 13, x + Wr, y + 5, enable != nullptr ? *enable : 1};
  return Wr;
}

void Add_Field_Image_Click(int area, double x, double y, double h, double w, int valign, int halign,
                           const char* picture, const char* inactive_picture, int background, int value,
                           void** target, int active) {
  const int left = static_cast<int>(halign == 1 ? x - w : halign == 4 ? x - std::trunc(w / 2) : x);
  const int top = static_cast<int>(valign == 2 ? y - h : valign == 4 ? y - std::trunc(h / 2) : y);
  const int right = left + static_cast<int>(w);
  const int bottom = top + static_cast<int>(h);
  if (active) {
    if (picture != nullptr) Add_View_Bitmap(area, picture, left, top, right, bottom, background);
    Add_View_Click_Area(area, left, top, right, bottom, reinterpret_cast<void*>(static_cast<std::intptr_t>(value)),
                        target);
    Set_View_Click_Area_Cursor(area, 18);
  } else if (inactive_picture != nullptr) {
    Add_View_Bitmap(area, inactive_picture, left, top, right, bottom, background);
  }
  Last_Field_Box = {left, top, right, bottom, active};
}

namespace {
void Image_Choice_Picture(int area, int x, int y, bool chosen, const char* p1, const char* p2, const char* p3,
                          const char* p4, int* enable) {
  const bool enabled = enable == nullptr || *enable;
  const char* picture = enabled ? (chosen ? p1 : p2) : (chosen ? p3 : p4);
  if (picture != nullptr) Add_View_Bitmap(area, picture, x, y - 10, x + 12, y + 2, WHITE_CI);
  Last_Field_Box = {x, y - 10, x + 12, y + 2, enable != nullptr ? *enable : 1};
}
}  // namespace

void Add_Field_Image_Radio(int area, double x, double y, int option, int* value, const char* p1, const char* p2,
                           const char* p3, const char* p4, int* enable) {
  const int ix = static_cast<int>(x), iy = static_cast<int>(y);
  Add_View_Radio_Button(area, ix + 20, iy, "", 0, WHITE_CI, option, value, enable);
  Image_Choice_Picture(area, ix, iy, value != nullptr && *value == option, p1, p2, p3, p4, enable);
}

void Add_Field_Image_Check(int area, double x, double y, int* value, const char* p1, const char* p2,
                           const char* p3, const char* p4, int* enable) {
  const int ix = static_cast<int>(x), iy = static_cast<int>(y);
  Add_View_Check_Box(area, ix + 20, iy, "", 0, WHITE_CI, value, enable);
  Image_Choice_Picture(area, ix, iy, value != nullptr && *value != 0, p1, p2, p3, p4, enable);
}

// ---------------------------------------------------------------------------------------
// Grid and band colours

namespace {
double Grid_Start = 10.0;
double Grid_Step = 20.0;
int Band_Colours[2][3] = {{-1, -1, -1}, {-1, -1, -1}};

void Fill_Band_Colours_Once() {
  if (Band_Colours[0][0] != -1 && Band_Colours[1][0] != -1) return;
  Init_Field_Band_Colours();
}

int Band_Index(int p) {
  if (p < Grid_Start + Grid_Step) return 0;
  if (p < Grid_Start + 2 * Grid_Step) return 1;
  return 2;
}
}  // namespace

void Reset_Field_Grid() {
  Grid_Start = 10.0;
  Grid_Step = 20.0;
}
void Set_Field_Grid_Start(double start) { Grid_Start = start; }
void Set_Field_Grid_Step(double step) { Grid_Step = step; }
int Field_Grid_Position(int n) { return static_cast<int>(std::trunc(n * Grid_Step + Grid_Start)); }

void Init_Field_Band_Colours() {
  Band_Colours[0][0] = BLACK_CI;
  Band_Colours[0][1] = Nearest_Color_Index(132, 97, 66);
  Band_Colours[0][2] = Nearest_Color_Index(64, 128, 192);
  Band_Colours[1][0] = BLACK_CI;
  Band_Colours[1][1] = Nearest_Color_Index(100, 72, 49);
  Band_Colours[1][2] = Nearest_Color_Index(0, 0, 150);
}

void Set_Field_Band_Colour(int i, int colour) {
  if (i < 0) return;
  Fill_Band_Colours_Once();
  Band_Colours[0][std::min(i, 2)] = colour;
}

void Set_Field_Band_Colour_Dark(int i, int colour) {
  if (i < 0) return;
  Fill_Band_Colours_Once();
  Band_Colours[1][std::min(i, 2)] = colour;
}

int Field_Band_Colour(int p) {
  Fill_Band_Colours_Once();
  return Band_Colours[0][Band_Index(p)];
}

int Field_Band_Colour_Dark(int p) {
  Fill_Band_Colours_Once();
  return Band_Colours[1][Band_Index(p)];
}

void Draw_Field_Polygon(int x0, int y0, int x1, int y1) {
  Fill_Field_Polygon_Points(std::clamp(Field_Polygon.count, 0, 64), Field_Polygon.x, Field_Polygon.y, x0, y0, x1, y1);
}

void Fill_Field_Polygon_Points(int n, const int* xs, const int* ys, int x0, int y0, int x1, int y1) {
  pxFgc(Field_Layout.background_colour);
  if (n > 0 && xs != nullptr && ys != nullptr) {
    std::vector<int> xy(2 * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      xy[2 * static_cast<std::size_t>(i)] = xs[i] + x0;
      xy[2 * static_cast<std::size_t>(i) + 1] = ys[i] + y0;
    }
    pxFill(n, xy.data());
  }
  pxLine(x0, y0, x1, y1);
}

// ---------------------------------------------------------------------------------------
// Grade choice lists

namespace {

Grade_Choice_List_Rec* New_Grade_List(int capacity, int entry_size) {
  auto* list = static_cast<Grade_Choice_List_Rec*>(Check_Alloc_Or_Exit(std::calloc(1, sizeof(Grade_Choice_List_Rec))));
  list->entry_size = entry_size;
  const std::size_t n = static_cast<std::size_t>(std::max(capacity, 1));
  list->texts = static_cast<char*>(Check_Alloc_Or_Exit(std::calloc(n, static_cast<std::size_t>(entry_size))));
  list->colours = static_cast<int*>(Check_Alloc_Or_Exit(std::calloc(n, sizeof(int))));
  list->attributes = static_cast<int*>(Check_Alloc_Or_Exit(std::calloc(n, sizeof(int))));
  list->codes = static_cast<int*>(Check_Alloc_Or_Exit(std::calloc(n, sizeof(int))));
  return list;
}

void Append_Grade(Grade_Choice_List_Rec* list, const char* text, int colour, int attribute, int code) {
  const int i = list->count++;
  Copy_String_Bounded(list->texts + static_cast<std::ptrdiff_t>(i) * list->entry_size, text,
                      static_cast<std::size_t>(list->entry_size));
  list->colours[i] = colour;
  list->attributes[i] = attribute;
  list->codes[i] = code;
}

constexpr const char* Separator_Text = "-------";

}  // namespace

Grade_Choice_List_Rec* Make_Concrete_Grade_Choices(int full, int flags) {
  static const char* const old_grades[] = {"B15", "B25", "B35", "B45", "B55"};
  static const char* const grades[] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37",
                                       "C35/45", "C40/50", "C45/55", "C50/60", "C55/67",
                                       "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
  static const char* const light[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
                                      "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};
  Grade_Choice_List_Rec* list = New_Grade_List(full ? 35 : 5, 9);
  list->mode = full;
  list->flag = (flags & 8) ? 1 : 0;
  const int orange = Nearest_Color_Index(234, 164, 0);
  if (flags & 1) {
    for (int i = 0; i < 5; ++i) Append_Grade(list, old_grades[i], Nearest_Color_Index(0, 164, 0), 1, i);
  }
  if (!full) return list;
  if (flags & 1) Append_Grade(list, Separator_Text, orange, 0x1000, -1);
  for (int i = 0; i < 15; ++i) Append_Grade(list, grades[i], BLACK_CI, 0, 5 + i);
  if (flags & 2) {
    Append_Grade(list, Separator_Text, orange, 0x1000, -1);
    for (int i = 0; i < 11; ++i) Append_Grade(list, light[i], Nearest_Color_Index(155, 126, 66), 2, 5 + i);
  }
  if (flags & 4) {
    Append_Grade(list, Separator_Text, orange, 0x1000, -1);
    Append_Grade(list, "frei", Nearest_Color_Index(0, 0, 255), 4, 20);
  }
  return list;
}

Grade_Choice_List_Rec* Make_Steel_Grade_Choices(int mode) {
  Grade_Choice_List_Rec* list = New_Grade_List(mode == 0 ? 3 : 8, 13);
  list->mode = mode;
  const int green = Nearest_Color_Index(0, 164, 0);
  const int orange = Nearest_Color_Index(234, 164, 0);
  Append_Grade(list, "BSt 220/340", green, 0x10, 0);
  Append_Grade(list, "BSt 420 S", green, 0x10, 1);
  Append_Grade(list, "BSt 500 S", green, 0x10, 2);
  if (mode == 0) return list;
  Append_Grade(list, Separator_Text, orange, 0x1000, -1);
  Append_Grade(list, mode == 2 ? "B500A" : "BSt 500 (A)", BLACK_CI, 0, 3);
  Append_Grade(list, mode == 2 ? "B500B" : "BSt 500 (B)", BLACK_CI, 0, 4);
  Append_Grade(list, Separator_Text, orange, 0x1000, -1);
  Append_Grade(list, "frei", Nearest_Color_Index(0, 0, 255), 0x20, 5);
  return list;
}

void Free_Grade_Choices(Grade_Choice_List_Rec* list) {
  if (list == nullptr) return;
  std::free(list->texts);
  std::free(list->colours);
  std::free(list->attributes);
  std::free(list->codes);
  std::free(list);
}

int Find_Grade_Choice(const Grade_Choice_List_Rec* list, int code, int mask) {
  if (list == nullptr) return 0;
  for (int i = 0; i < list->count; ++i)
    if (list->codes[i] == code && (mask == 0 || (list->attributes[i] & mask) != 0)) return i;
  return 0;
}

void Get_Grade_Choice(const Grade_Choice_List_Rec* list, int index, int* code, int* attributes) {
  if (code != nullptr) *code = -1;
  if (attributes != nullptr) *attributes = 0;
  if (list == nullptr || index < 0 || index >= list->count) return;
  while (index > 0 && (list->attributes[index] & 0x1000)) --index;
  if (code != nullptr) *code = list->codes[index];
  if (attributes != nullptr) *attributes = list->attributes[index];
}

const char* Grade_Choice_Text(const Grade_Choice_List_Rec* list, int index) {
  if (list == nullptr || index < 0 || index >= list->count) return "";
  return list->texts + static_cast<std::ptrdiff_t>(index) * list->entry_size;
}

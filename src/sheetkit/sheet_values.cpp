#include "sheetkit/sheet_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/code_page.h"
#include "foundation/field_screen.h"
#include "foundation/numeric_routines.h"
#include "foundation/tool_messages.h"
#include "foundation/tools_allocation.h"
#include "platform/window_drawing.h"
#include "sheetkit/view_items.h"

Screen_Transform_Rec Screen_Transform;
int Screen_Line_Switch = 1;

void Set_Screen_Transform(double x0, double y0, double angle, double scale) {
  Screen_Transform = {x0, y0, angle, scale};
}

double Get_Screen_Scale() { return Screen_Transform.scale; }

void World_To_Screen_Point(double* x, double* y) {
  const Screen_Transform_Rec& t = Screen_Transform;
  const double u = t.scale * *x - t.x0, v = t.scale * *y - t.y0;
  const double c = std::cos(t.angle), s = std::sin(t.angle);
  *x = u * c + v * s;
  *y = v * c - u * s;
}

void Screen_To_World_Point(double* x, double* y) {
  const Screen_Transform_Rec& t = Screen_Transform;
  const double X = *x, Y = *y;
  const double c = std::cos(t.angle), s = std::sin(t.angle);
  const double scale = t.scale != 0.0 ? t.scale : 1.0;
  *x = (X * c - Y * s + t.x0) / scale;
  *y = (X * s + Y * c + t.y0) / scale;
}

double Calc_Screen_Distance(double x1, double y1, double x2, double y2) {
  World_To_Screen_Point(&x1, &y1);
  World_To_Screen_Point(&x2, &y2);
  return std::hypot(x2 - x1, y2 - y1);
}

void Set_Screen_Line_Switch(int value) { Screen_Line_Switch = value; }

void World_To_Screen_Pixel(double x, double y, int* X, int* Y) {
  World_To_Screen_Point(&x, &y);
  *X = Round_Half_Away(x);
  *Y = Round_Half_Away(y);
}

void Draw_Screen_Line(double x1, double y1, double x2, double y2) {
  int X1, Y1, X2, Y2;
  World_To_Screen_Pixel(x1, y1, &X1, &Y1);
  World_To_Screen_Pixel(x2, y2, &X2, &Y2);
  if (Screen_Line_Switch == 1) Add_View_Line(Field_Layout.area, X1, Y1, X2, Y2, Field_Layout.text_colour);
}

void Draw_Screen_Rectangle_Outline(double x1, double y1, double x2, double y2) {
  Draw_Screen_Line(x1, y1, x2, y1);
  Draw_Screen_Line(x2, y1, x2, y2);
  Draw_Screen_Line(x2, y2, x1, y2);
  Draw_Screen_Line(x1, y2, x1, y1);
}

void Draw_Screen_Grid_Cell(double x1, double y1, double x2, double y2) {
  int X1, Y1, X2, Y2;
  World_To_Screen_Pixel(x1, y1, &X1, &Y1);
  World_To_Screen_Pixel(x2, y2, &X2, &Y2);
  Add_View_Rectangle(Field_Layout.area, X1, Y1, X2, Y2, Field_Layout.background_colour);
}

namespace {

bool Has_Area() { return Field_Layout.area >= 0; }
int Ext(const char* text) { return Field_Text_Width(text, Field_Layout.flags); }
int Label_Colour(const int* enabled) {
  return (enabled != nullptr && *enabled == 0) ? Field_Disabled_Colour() : Field_Layout.text_colour;
}
int Read_Only_Grey() { return Nearest_RGB_Color(220, 220, 220); }

// Colour and activity of a value field after its state word.
struct Field_Look {
  int colour;
  int* activity;
  bool fill;
};
Field_Look Look_Of(const int* state, int text_colour) {
  const int st = state != nullptr ? *state : 1;
  if (st == -1) return {Shade_Colour_Lightness(text_colour, 40), &Field_Off_Flag, true};
  if (st == 1) return {text_colour, &Field_On_Flag, false};
  return {Field_Disabled_Colour(), &Field_Off_Flag, false};
}

void Set_Box(int left, int top, int right, int bottom, const int* state) {
  Last_Field_Box = {left, top, right, bottom, state != nullptr ? *state : 1};
}

}  // namespace

int Add_Underlined_Field_Text(int x, int y, const char* text, int* enabled) {
  if (!Has_Area()) return 0;
  const int e = Ext(text);
  Draw_Screen_Line(x - 2, y + 3, x + 2 + e, y + 3);
  Add_View_Text(Field_Layout.area, x, y, text != nullptr ? text : "", Field_Layout.flags, Label_Colour(enabled), 0);
  return e + 4;
}

int Add_Field_Text_On_Box(int x, int y, const char* text, int* enabled) {
  if (!Has_Area()) return 0;
  const int e = Ext(text);
  Draw_Screen_Grid_Cell(x - 3, y + 5, x + 3 + e, y - 12);
  Add_View_Text(Field_Layout.area, x, y, text != nullptr ? text : "", Field_Layout.flags, Label_Colour(enabled), 0);
  return e + 6;
}

int Add_Bold_Label_On_Box(int x, int y, const char* text, int* enabled) {
  if (!Has_Area()) return 0;
  Draw_Screen_Grid_Cell(x - 3, y + 5, x + 3 + Ext(text), y - 12);
  return Add_Field_Label_Text_Bold(x, y, text, enabled) + 6;
}

int Add_Field_Value_Box(int x, int y, const char* label, int* value, int* state) {
  const int cream = Nearest_RGB_Color(255, 251, 240);
  const int st = state != nullptr ? *state : 1;
  bool fill = Field_Layout.background_colour == cream;
  int colour = Field_Layout.text_colour;
  int* activity = &Field_Off_Flag;
  if (st == 1) {
    activity = &Field_On_Flag;
  } else if (st != -1) {
    colour = Field_Disabled_Colour();
    fill = false;
  }
  if (!Has_Area()) return 0;
  const int ticked = value != nullptr && *value != 0 && st != 0;
  const int flags = Field_Layout.flags + (ticked ? 0x10000 : 0);
  const int saved = Field_Layout.background_colour;
  if (fill) {
    Field_Layout.background_colour = Nearest_RGB_Color(255, 255, 255);
    Draw_Screen_Grid_Cell(x, y, x + 10, y - 10);
  }
  const char* text = label != nullptr ? label : "";
  Add_View_Check_Box(Field_Layout.area, x + 20, y, text, flags, colour, value, activity);
  if (st == -1) Add_View_Text(Field_Layout.area, x + 20, y, text, flags, colour, 0);
  const int width = !*text ? 13 : Ext(text) + 20;
  Set_Box(x, y - 13, x + width, y + 5, state);
  Field_Layout.background_colour = saved;
  return width;
}

int Add_Choice_Field(int x, int y, char* first_name, int* colours, int stride, int count, int* index, int* state) {
  const Field_Look look = Look_Of(state, Field_Layout.text_colour);
  if (!Has_Area() || count < 1 || stride < 2 || first_name == nullptr) return 0;
  // The view library's item takes the table over and frees it with the item.
  auto* table = static_cast<View_Choice_Entry*>(
      Check_Alloc_Or_Exit(std::malloc(sizeof(View_Choice_Entry) * static_cast<std::size_t>(count))));
  int largest = 0;
  for (int i = 0; i < count; ++i) {
    const char* name = first_name + static_cast<std::ptrdiff_t>(i) * stride;
    table[i] = {colours != nullptr ? colours[i] : look.colour, name};
    largest = std::max(largest, Ext(name));
  }
  const int chars = static_cast<int>(largest * 0.125);
  const int width = 8 * chars + 33;
  if (look.fill) {
    // Filled over the whole box, as the number fields are.
    Field_Layout.background_colour = Read_Only_Grey();
    Draw_Screen_Grid_Cell(x, y + 5, x + width - 1, y - 13);
  }
  Add_View_Choice_List(Field_Layout.area, x + 7, y, table, Field_Layout.flags, chars, count, index, look.activity);
  Hand_Over_View_Choice_Entries(Field_Layout.area);
  Set_Box(x, y - 13, x + width, y + 5, state);
  return width;
}

int Add_Choice_Field_From_List(int x, int y, Grade_Choice_List_Rec* list, int* index, int* state) {
  if (list == nullptr) return 0;
  if (index != nullptr) {
    while (*index > 0 && *index < list->count && (list->attributes[*index] & 0x1000)) --*index;
  }
  return Add_Choice_Field(x, y, list->texts, list->colours, list->entry_size, list->count, index, state);
}

namespace {

// One number field at x_f; returns its right edge, or x_f when it is left out.
int Number_Field(int xf, int y, double* shown, const char* format, int width, int* state, int text_colour) {
  if (!Has_Area() || width < 1) return xf;
  const Field_Look look = Look_Of(state, text_colour);
  if (look.fill) {
    Field_Layout.background_colour = Read_Only_Grey();
    Draw_Screen_Grid_Cell(xf, y + 5, xf + 8 * width + 14, y - 13);
  }
  Add_View_Float_Field(Field_Layout.area, xf + 7, y, shown, format, Field_Layout.flags & Style_Bits, look.colour,
                       look.activity);
  Set_Box(xf, y - 13, xf + 8 * width + 15, y + 5, state);
  return xf + 8 * width + 15;
}

void Float_Format(char* out, std::size_t size, int width, int decimals) {
  std::snprintf(out, size, "%%%d.%df", width, std::clamp(decimals, 0, 30));
}

}  // namespace

namespace {

int Int_Field(int x, int y, int* value, int digits, bool clamp, int min, int max, int* state) {
  if (!Has_Area() || digits < 1 || value == nullptr) return 0;
  double* shadow = Get_Int_Field_Shadow(value);
  if (clamp) {
    if (*shadow < min) *shadow = min;
    if (*shadow > max) *shadow = max;
  }
  *value = Round_Half_Away(*shadow);
  char format[32];
  std::snprintf(format, sizeof format, "%%%d.0f", digits);
  return Number_Field(x, y, shadow, format, digits, state, Field_Layout.text_colour) - x;
}

}  // namespace

int Add_Int_Value_Field(int x, int y, int* value, int digits, int* state) {
  return Int_Field(x, y, value, digits, false, 0, 0, state);
}

int Add_Int_Value_Field_Clamped(int x, int y, int* value, int digits, int min, int max, int* state) {
  return Int_Field(x, y, value, digits, true, min, max, state);
}

int Add_Float_Value_Field(int x, int y, double* value, int width, int decimals, int* state) {
  if (!Has_Area() || width < 1) return 0;
  char format[32];
  Float_Format(format, sizeof format, width, decimals);
  return Number_Field(x, y, value, format, width, state, Field_Layout.text_colour) - x;
}

int Add_Float_Value_Field_Coloured(int x, int y, double* value, int width, int decimals, int colour, int* state) {
  if (!Has_Area() || width < 1) return 0;
  const int saved = Field_Layout.text_colour;
  Field_Layout.text_colour = colour;
  char format[32];
  Float_Format(format, sizeof format, width, decimals);
  const int r = Number_Field(x, y, value, format, width, state, colour) - x;
  Field_Layout.text_colour = saved;
  return r;
}

namespace {

// The unit text behind a row's field; the row's right end.
int Unit_Behind(int right, int y, const char* unit, int label_colour) {
  if (unit == nullptr || !*unit) return right;
  const int xu = right + 3;
  if (!Has_Area()) return xu;
  Add_View_Text(Field_Layout.area, xu, y, unit, Field_Layout.flags, label_colour, 0);
  return xu + Ext(unit);
}

}  // namespace

int Add_Labelled_Float_Field(int x, int y, const char* label, double* value, int width, int decimals,
                             const char* unit, int* state) {
  const int label_colour = (state != nullptr && *state == 0) ? Field_Disabled_Colour() : Field_Layout.text_colour;
  int xf = x;
  if (label != nullptr && *label) {
    if (!Has_Area()) {
      xf = x + 3;
    } else {
      Add_View_Text(Field_Layout.area, x, y, label, Field_Layout.flags, label_colour, 0);
      xf = x + Ext(label) + 3;
    }
  }
  char format[32];
  Float_Format(format, sizeof format, width, decimals);
  const int right = Number_Field(xf, y, value, format, width, state, Field_Layout.text_colour);
  return Unit_Behind(right, y, unit, label_colour) - x;
}

int Add_Float_Value_Field_Limited(int x, int y, double* value, double factor, int width, int decimals, double min,
                                  double max, const char* name, int* state) {
  int result = 0;
  if (Has_Area() && width >= 1) {
    char format[32];
    Float_Format(format, sizeof format, width, decimals);
    Apply_Unit_Factor(value, factor);
    result = Number_Field(x, y, value, format, width, state, Field_Layout.text_colour) - x;
  }
  if (value == nullptr) return result;
  if (name != nullptr) {
    char number_format[16];
    std::snprintf(number_format, sizeof number_format, "%%.%df", std::clamp(decimals, 0, 30));
    const char* text_format = nullptr;
    double limit = 0;
    if (Round_To_Decimals(*value - max, decimals) > 0) {
      text_format = "%s darf den Wert %s nicht überschreiten"_cp;
      limit = max;
    } else if (Round_To_Decimals(*value - min, decimals) < 0) {
      text_format = "%s darf den Wert %s nicht unterschreiten"_cp;
      limit = min;
    }
    if (text_format != nullptr) {
      // The limit is formatted here and the whole text handed on as data, so that a name
      // holding '%' is shown as it stands.
      char number[64];
      std::snprintf(number, sizeof number, number_format, limit);
      char text[112];
      std::snprintf(text, sizeof text, text_format, name, number);
      Show_Tool_Hint(0, "%s", text);
    }
  }
  if (*value < min) *value = min;
  if (*value > max) *value = max;
  return result;
}

int Add_Symbol_Float_Field(int x, int y, const char* symbol, const char* index, double* value, double factor,
                           int width, int decimals, const char* unit, int* state) {
  const int label_colour = (state != nullptr && *state == 0) ? Field_Disabled_Colour() : Field_Layout.text_colour;
  int xf = x;
  if (symbol != nullptr && *symbol) {
    xf = Has_Area() ? x + Put_Field_Text_Index(x, y, symbol, index, state) + 3 : x + 3;
  }
  int right = xf;
  if (Has_Area() && width >= 1) {
    char format[32];
    Float_Format(format, sizeof format, width, decimals);
    Apply_Unit_Factor(value, factor);
    right = Number_Field(xf, y, value, format, width, state, Field_Layout.text_colour);
  }
  return Unit_Behind(right, y, unit, label_colour) - x;
}

#include "sheetkit/shell_widgets.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/atomic_file.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "platform/message_box.h"
#include "platform/native_path.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "sheetkit/number_edit_notes.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"

namespace {

// One pressed-button cell per button kind: a click stores the address of the button's
// result int; the next time that button is added it finds itself there.
int* action_cell = nullptr;
int* work_cell = nullptr;
int* up_cell = nullptr;
int* down_cell = nullptr;
int* click_cell = nullptr;

bool Take_Press(int*& cell, int* result) {
  if (result == nullptr || cell != result) return false;
  cell = nullptr;
  return true;
}

int* Picture_Button(int area, int x, int y, int* result, const char* label, bool write_label, const char* bitmap,
                    int*& cell) {
  Init_UI_Colours();
  int* reported = nullptr;
  if (Take_Press(cell, result)) {
    *result = 1;
    reported = result;
  }
  Add_View_Bitmap(area, bitmap, x - 20, y - 9, x - 7, y + 4, UI_White);
  const int label_length = label != nullptr ? static_cast<int>(std::strlen(label)) : 0;
  const int x1 = write_label && label_length > 0 ? x + 6 * label_length : x - 7;
  Add_View_Click_Area(area, x - 20, y - 9, x1, y + 4, result, &cell);
  Set_View_Click_Area_Cursor(area, 18);
  if (label != nullptr) Set_View_Click_Area_Label(area, label, UI_Font_Text, UI_Black, 0);
  if (write_label && label != nullptr) Add_View_Text(area, x, y, label, UI_Font_Text, UI_Black, 0);
  return reported;
}

}  // namespace

void Say_Number_Field_Edit(const View_Item_Rec* field, double typed) {
  if (field == nullptr || field->number == nullptr) return;
  char text[64] = "";
  const int refused = Take_Refused_Number_Edit(text, sizeof text);
  // The value as the field shows it, without the blanks of its format.
  char shown[520] = "";
  View_Float_Field_Text(field, shown, sizeof shown);
  std::string value = shown;
  value.erase(0, value.find_first_not_of(' '));
  value.erase(value.find_last_not_of(' ') + 1);
  std::string first;
  std::string second;
  std::string limit;
  if (Take_Number_Edit_Refusal(&limit)) {
    char was[64];
    std::snprintf(was, sizeof was, "%g", typed);
    first = std::string("Der Wert ") + was + " ist hier nicht zulässig."_cp;
    if (!limit.empty()) first += " " + limit;
    second = "Der bisherige Wert " + value + " bleibt.";
  } else if (refused != 0) {
    if (refused == 1)
      first = "Es wurde keine Zahl eingegeben.";
    else if (refused == 2)
      first = "Die Eingabe «"_cp + std::string(text) + "» ist keine Zahl."_cp;
    else
      first = "Die Eingabe «"_cp + std::string(text) + "» liegt außerhalb des Zahlenbereichs des Programms."_cp;
    second = "Der bisherige Wert " + value + " bleibt.";
  } else if (*field->number != typed && !(std::isnan(typed) && std::isnan(*field->number))) {
    char was[64];
    std::snprintf(was, sizeof was, "%g", typed);
    // In the words of the sheet kit's limited fields.
    if (*field->number == std::floor(typed + 0.1) && typed != std::floor(typed))
      first = "Eine Anzahl ist ganzzahlig.";
    else if (typed < 0 && *field->number == -typed)
      first = "Es zählt der Betrag des Werts."_cp;
    else if (*field->number > typed)
      first = "Der Wert darf " + value + " nicht unterschreiten.";
    else if (*field->number <= 0)
      first = std::string("Der Wert ") + was + " ist hier nicht zulässig."_cp;
    else
      first = "Der Wert darf " + value + " nicht überschreiten."_cp;
    second = "Übernommen wird "_cp + value + " statt " + was + ".";
  } else {
    Note_Number_Field_Edit(field);
    return;
  }
  Init_Message();
  if (const std::string title = Number_Field_Title(field->number); !title.empty()) Fill_Message(title.c_str());
  Fill_Message(first.c_str());
  Fill_Message(second.c_str());
  Draw_Message();
  Note_Number_Field_Edit(field);
}

void* Clamp_Non_Negative(void* number) {
  auto* d = static_cast<double*>(number);
  if (d != nullptr && *d < 0) *d = 0;
  return number;
}

void* Clamp_At_Least_One(void* number) {
  auto* d = static_cast<double*>(number);
  if (d != nullptr && *d < 1) *d = 1;
  return number;
}

void* Clamp_Unit_Interval(void* number) {
  auto* d = static_cast<double*>(number);
  if (d != nullptr) {
    if (*d < 0) *d = 0;
    if (*d > 1) *d = 1;
  }
  return number;
}

void* Make_Absolute(void* number) {
  auto* d = static_cast<double*>(number);
  if (d != nullptr && *d < 0) *d = -*d;
  return number;
}

int* Add_Action_Button(int area, int x, int y, int* result, const char* label, int hover_only) {
  return Picture_Button(area, x, y, result, label, !hover_only, "act_but.bmp", action_cell);
}

int* Add_Work_Button(int area, int x, int y, int* result, const char* label) {
  return Picture_Button(area, x, y, result, label, true, "work_but.bmp", work_cell);
}

int* Add_Up_Down_Button(int area, int x, int y, int* result) {
  int* reported = nullptr;
  if (Take_Press(up_cell, result)) {
    *result = 1;
    reported = result;
  } else if (Take_Press(down_cell, result)) {
    *result = 2;
    reported = result;
  }
  Add_View_Bitmap(area, "updown_but.bmp", x, y - 12, x + 15, y + 5, -1);
  Add_View_Click_Area(area, x, y - 12, x + 15, y - 3, result, &up_cell);
  Add_View_Click_Area(area, x, y - 2, x + 15, y + 5, result, &down_cell);
  return reported;
}

int* Add_Click_Button(int area, int x0, int y0, int x1, int y1, int* result, const char* hover_text) {
  Init_UI_Colours();
  int* reported = nullptr;
  if (Take_Press(click_cell, result)) {
    *result = 1;
    reported = result;
  }
  Add_View_Click_Area(area, x0, y0, x1, y1, result, &click_cell);
  Set_View_Click_Area_Cursor(area, 18);
  if (hover_text != nullptr) Set_View_Click_Area_Label(area, hover_text, UI_Font_Text, UI_Black, 0);
  return reported;
}

void Draw_Utilisation_Bar(int area, int x, int y, double u) {
  static int background = -1, frame, failure, shades[10];
  if (background < 0) {
    background = Nearest_RGB_Color(220, 220, 220);
    frame = Nearest_RGB_Color(120, 120, 120);
    failure = Nearest_RGB_Color(255, 0, 0);
    const int green[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
    for (int i = 0; i < 10; ++i) shades[i] = Nearest_RGB_Color(0, green[i], 0);
  }
  Add_View_Rectangle(area, x, y - 9, x + 100, y, background);
  Add_View_Line(area, x, y - 9, x + 100, y - 9, frame);
  Add_View_Line(area, x, y, x + 100, y, frame);
  Add_View_Line(area, x + 101, y - 9, x + 101, y, frame);
  Add_View_Line(area, x - 1, y - 9, x - 1, y, frame);
  if (!(u >= 0 && u <= 1)) {
    Add_View_Rectangle(area, x, y - 8, x + 100, y - 1, failure);
    Add_View_Text(area, x + 2, y - 2, "xxxxxxxxxxxx", 4096, WHITE_CI, 0);
    return;
  }
  const int h = static_cast<int>(std::lround(100 * u));
  if (h <= 0) return;
  for (int i = 0; i < 10; ++i) Add_View_Line(area, x, y - 9 + i, x + h, y - 9 + i, shades[i]);
}

const char* Force_Import_Source_Text() {
  static char text[99];
  std::snprintf(text, sizeof text, "%s",
                "Schnittgrößenimport aus\nJX-TEDA² (2D-Rahmen)\nJX-BLOR² (3D-Stabtragwerk)\n"
                "JX-KIMRO (Durchlaufträger)"_cp);
  return text;
}

namespace {

std::string Import_Info_Suffix() {
  char text[32];
  std::snprintf(text, sizeof text, "_%02d.EXP", File_Id);
  return text;
}

}  // namespace

namespace {
// The log being appended to and the length it had: an append that adds nothing leaves the file
// as it is.
FILE* Import_Log_Stream = nullptr;
long Import_Log_Length = 0;

void Say_Import_Log_Not_Written() {
  PrintMessage("%s", "Die Informationen zum Schnittgrößenimport\nkönnen nicht geschrieben werden."_cp);
}
}  // namespace

FILE* Open_Force_Import_Info_File(int remove, int read) {
  const std::string suffix = Import_Info_Suffix();
  if (remove) {
    Remove_Component_File(suffix.c_str());
    return nullptr;
  }
  if (read) return Open_Component_File(suffix.c_str(), "r");
  // The lines are added to a copy that replaces the file when complete: an append that fails
  // half-way (a full disk) leaves the file as it was.
  const char* name = Get_Component_File_Name(suffix.c_str());
  if (name == nullptr) return nullptr;
  const std::string path = Native_Path(name);
  FILE* out = nullptr;
  const int save = Begin_Atomic_Save(path.c_str(), &out);
  if (save < 0) {
    Say_Import_Log_Not_Written();
    return nullptr;
  }
  bool copied = true;
  if (Test_Component_File_Exists(suffix.c_str())) {
    FILE* in = Open_Regular_File_For_Reading(path.c_str());
    copied = in != nullptr;
    char piece[8192];
    for (std::size_t n; copied && (n = std::fread(piece, 1, sizeof piece, in)) > 0;)
      copied = std::fwrite(piece, 1, n, out) == n;
    if (in != nullptr) {
      copied = copied && std::ferror(in) == 0;
      std::fclose(in);
    }
  }
  // Also the copy of what the file holds must fit: the import then writes no lines.
  if (!copied || std::fflush(out) != 0) {
    Discard_Atomic_Save(save);
    Say_Import_Log_Not_Written();
    return nullptr;
  }
  Import_Log_Stream = out;
  Import_Log_Length = std::ftell(out);
  return out;
}

int Close_Force_Import_Info_File(FILE* file) {
  if (file == nullptr) return 0;
  const int save = Find_Atomic_Save(file);
  if (save < 0) return std::fclose(file) == 0 ? 0 : 1;
  const bool appended = file != Import_Log_Stream || std::ftell(file) != Import_Log_Length;
  if (file == Import_Log_Stream) Import_Log_Stream = nullptr;
  if (!appended) {
    Discard_Atomic_Save(save);
    return 0;
  }
  if (Finish_Atomic_Save(save) == 0) return 0;
  Say_Import_Log_Not_Written();
  return 1;
}

int Count_Force_Import_Info_Lines() {
  FILE* f = Open_Force_Import_Info_File(0, 1);
  if (f == nullptr) return 0;
  int n = 0;
  char piece[200];
  while (std::fgets(piece, sizeof piece, f) != nullptr)
    if (piece[0] != '\0') ++n;
  std::fclose(f);
  return n;
}

void Draw_Force_Import_Info(int area, int* x, int* y, void*) {
  if (x == nullptr || y == nullptr) return;
  FILE* f = Open_Force_Import_Info_File(0, 1);
  if (f == nullptr) return;
  Init_UI_Colours();
  Add_View_Text(area, *x, *y, "Schnittgrößenimport: Informationen zum exportierenden Bauteil:"_cp, UI_Font_Text,
                UI_Black, 0);
  *y += 22;
  char piece[200];
  while (std::fgets(piece, sizeof piece, f) != nullptr) {
    const std::size_t n = std::strlen(piece);
    if (n > 0) piece[n - 1] = '\0';
    Add_View_Text(area, *x, *y, piece, UI_Font_Text, UI_Black, 0);
    *y += 18;
  }
  std::fclose(f);
}

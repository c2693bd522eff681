#include "annex/sheets/nad_selection.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "annex/legacy_nad_sets.h"
#include "annex/nad_notice.h"
#include "annex/nad_params.h"
#include "annex/nad_text_io.h"
#include "environment/text_width.h"
#include "foundation/code_page.h"
#include "foundation/refresh_mode.h"
#include "platform/kwq_process.h"
#include "platform/message_box.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_events.h"
#include "sheetkit/view_items.h"

namespace {

// Where each sheet was left; the first opening centres it on the screen.
struct Sheet_Centre {
  bool known = false;
  int x = 0, y = 0;
};
Sheet_Centre Selection_Centre;
Sheet_Centre Warning_Centre;

void Centre_Of(Sheet_Centre& centre, int* x, int* y) {
  if (!centre.known) {
    centre.x = NPIXEL_X / 2;
    centre.y = NPIXEL_Y / 2;
    centre.known = true;
  }
  *x = centre.x;
  *y = centre.y;
}

void Remember_Displacement(Sheet_Centre& centre) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  centre.x += dx;
  centre.y += dy;
}

// The row picked last (entry index + 1; null: none since the last drawing).
void* Picked_Row = nullptr;
// Set by the header strip's editor button.
int Editor_Requested = 0;
int Unused_Button_Result = 0;
int Buttons_Enabled = 1;

// Colours of the list, looked up once.
bool List_Colours_Known = false;
int Highlight_Colour = 0;
int Built_In_Colour = 0;
int Black_Colour = 0;

constexpr const char* Flag_File = "NAD\\EuroFlags.bmp";
constexpr const char* Button_File = "NAD\\Buttons.bmp";

// Kinds of the listed entries, for the flag callbacks (the list holds at most 300 entries).
int Row_Kind[NAD_List_Capacity];

void Draw_Row_Flag(int x0, int y0, int, int, void* data) {
  const int kind = *static_cast<const int*>(data);
  Draw_NAD_Flag_Picture(x0, y0, x0 + 25, y0 + 19, kind);
}

// The name as shown: shortened with "..." while it is wider than the column.
std::string Shown_Name(const char* name) {
  std::string shown = name ? name : "";
  if (Text_Width_Pixels(shown.c_str()) <= 180) return shown;
  while (!shown.empty() && Text_Width_Pixels((shown + "...").c_str()) > 180) shown.pop_back();
  return shown + "...";
}

// Select_NAD_By_Name would reload; the sheet only changes the name and loads at its end.
void Set_Active_Name_Copy(const char* name) { Set_Active_NAD_Name(name); }

}  // namespace

int Run_NAD_Editor() {
  int result = -1;
  const char* exec = NAD_Get_Env("EXEC");
  if (exec) {
    char program[1024];
    const int n = std::snprintf(program, sizeof program, "%s\\NAD-Kolvo", exec);
    if (n > 0 && n < static_cast<int>(sizeof program)) {
      const char* const argv[] = {"NAD-Kolvo", Get_Selected_NAD_Name(), nullptr};
      result = KWQSpawnv(0, program, argv);
    }
  }
  Build_NAD_List();
  return result;
}

void Draw_NAD_Flag_Picture(int x0, int y0, int x1, int y1, int kind) {
  if (!NAD_Get_Env("DATA")) return;
  const int row = kind > 19 ? 323 : 19 * (kind < 0 ? 0 : kind);
  pxDrawPartialTransparentDIB(Flag_File, 0, row, 25, row + 18, x0, y0, x1, y1, 201, -1, 255, 251, 240);
}

void Draw_NAD_Flag(int x, int y) { Draw_NAD_Flag_Picture(x, y, x + 25, y + 19, Active_NAD_List_Kind); }

void Draw_NAD_List(int area) {
  if (!List_Colours_Known) {
    Highlight_Colour = Nearest_Color_Index(255, 255, 255);
    Built_In_Colour = Nearest_Color_Index(0, 100, 150);
    Black_Colour = Nearest_Color_Index(0, 0, 0);
    List_Colours_Known = true;
  }
  if (Picked_Row) {
    const auto index = static_cast<int>(reinterpret_cast<std::intptr_t>(Picked_Row)) - 1;
    if (index >= 0 && index < NAD_List_Count && NAD_List[index].name) Set_Active_Name_Copy(NAD_List[index].name);
    Picked_Row = nullptr;
  }
  Clear_Scrollable_View_Area(area);
  const char* active = Active_NAD_Name ? Active_NAD_Name : "";
  int active_bottom = -1;
  for (int i = 0; i < NAD_List_Count; ++i) {
    const int y = 5 + 25 * i;
    const char* name = NAD_List[i].name ? NAD_List[i].name : "";
    if (std::strcmp(name, active) == 0) {
      Add_View_Rectangle(area, 2, y - 1, 240, y + 23, Highlight_Colour);
      Add_View_Line(area, 2, y - 1, 240, y - 1, Black_Colour);
      Add_View_Line(area, 2, y + 23, 240, y + 23, Black_Colour);
      Add_View_Line(area, 2, y - 1, 2, y + 23, Black_Colour);
      Add_View_Line(area, 240, y - 1, 240, y + 23, Black_Colour);
      active_bottom = y + 23;
    }
    Row_Kind[i] = NAD_List[i].kind;
    Add_View_Draw_Area(area, 5, y + 2, 220, y + 27, &Row_Kind[i], Draw_Row_Flag);
    Add_View_Text(area, 37, y + 14, Shown_Name(name).c_str(), 0, i < 2 ? Built_In_Colour : Black_Colour, 0);
    Add_View_Click_Area(area, 2, y - 1, 220, y + 23, reinterpret_cast<void*>(static_cast<std::intptr_t>(i + 1)),
                        &Picked_Row);
  }
  if (active_bottom >= 0) Scroll_View_Area_To_Rect(area, 0, active_bottom - 35, 240, active_bottom + 35);
  Refresh_Scrollable_View_Area(area);
}

int Edit_NAD_Selection_Sheet() {
  Build_NAD_List();
  const std::string kept = Get_Selected_NAD_Name();
  Picked_Row = nullptr;
  Editor_Requested = 0;

  int cx = 0, cy = 0;
  Centre_Of(Selection_Centre, &cx, &cy);
  int x0 = cx - 145, x1 = cx + 145, y0 = cy - 145, y1 = cy + 144;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Nationale Anwendungsdokumente", 40, 1);
  Add_Single_Button_to_PS(x0 + 16, y0 + 261, 1, 3, nullptr, &SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x0 + 133, y0 + 261, 1, 0, 0, "NAD_SELECTION_SHEET");
  const int ok = Add_Single_Button_to_PS(x0 + 250, y0 + 261, 1, 2, nullptr, &SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(x0 + 237, y0 + 113, 1, 4, nullptr, &SYMBOLIC_MORE_RASTER, 0);

  Add_Escape_Area_to_PS(x0 + 12, y0 + 60, x0 + 275, y1 - 37, 1, 1);
  const int list = Create_Scrollable_View_Area(x0 + 12, y0 + 60, x0 + 275, y1 - 37, 0, 1);
  Add_Escape_Area_to_PS(x0 + 12, y0 + 35, x0 + 275, y0 + 50, 1, 4);
  const int header = Create_Scrollable_View_Area(x0 + 12, y0 + 35, x0 + 275, y0 + 50, 0, 0);
  Set_View_Area_Frameflag(header, 0);
  Set_View_Area_Background(header, Nearest_Color_Index(192, 192, 192));
  Add_View_Text(header, 2, 12, "Auswahl:", 0, Nearest_Color_Index(0, 0, 0), 0);
  Add_View_Image_Button(header, 200, 0, 24, 15, Button_File, 577, -1, 0, nullptr, 1, &Unused_Button_Result,
                        &Buttons_Enabled);
  Add_View_Image_Button(header, 230, 0, 24, 15, Button_File, 587, -1, 0, "Anwendungs-\ndokumente\nbearbeiten", 1,
                        &Editor_Requested, &Buttons_Enabled);
  Refresh_Scrollable_View_Area(header);

  Draw_NAD_List(list);
  Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
  Activate_Prop_Sheet();

  for (;;) {
    const int result = Edit_Prop_Sheet();
    if (result == 1) {
      if (Edit_Scrollable_View_Area(list)) Draw_NAD_List(list);
      continue;
    }
    if (result == 4) {
      Edit_Scrollable_View_Area(header);
      if (Editor_Requested) {
        Run_NAD_Editor();
        Draw_NAD_List(list);
        Editor_Requested = 0;
      }
      continue;
    }
    if (result != 2 && result != 3 && result != KWQ_SESSION_ENDED) continue;
    if (result == 2) {
      // A pick not yet drawn still counts.
      if (Picked_Row) Draw_NAD_List(list);
    } else {
      // Cancel (and an ended session) restores the annex of the opening.
      Picked_Row = nullptr;
      Set_Active_Name_Copy(kept.c_str());
    }
    Remember_Displacement(Selection_Centre);
    Delete_Scrollable_View_Area(list);
    Delete_Scrollable_View_Area(header);
    Undefine_Prop_Sheet();
    break;
  }
  return Load_Active_NAD();
}

int Open_NAD_Selection_Sheet() { return Edit_NAD_Selection_Sheet(); }

int Show_NAD_Warning_Sheet(const char* requested, const char* replacement) {
  int cx = 0, cy = 0;
  Centre_Of(Warning_Centre, &cx, &cy);
  int x0 = cx - 130, x1 = cx + 130, y0 = cy - 112, y1 = cy + 112;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Warnung", 40, 1);
  const int ok = Add_Single_Button_to_PS(x1 - 46, y0 + 2, 1, 2, nullptr, &SYMBOLIC_OK_RASTER, 0);
  Set_Windows_OK_Button(ok);
  Add_Escape_Area_to_PS(x0 + 10, y0 + 40, x1 - 10, y1 - 10, 1, 1);
  const int area = Create_Scrollable_View_Area(x0 + 10, y0 + 40, x1 - 10, y1 - 10, 0, 0);
  const int black = Nearest_Color_Index(0, 0, 0);
  const int yellow = Nearest_Color_Index(232, 232, 0);
  Add_View_Text(area, 10, 20, "Das mit dem Programm verknüpfte NAD"_cp, 0, black, 0);
  Add_View_Rectangle(area, 10, 27, 230, 42, yellow);
  Add_View_Text(area, 14, 38, requested ? requested : "", 0x10000, black, 0);
  Add_View_Text(area, 10, 56, "kann nicht gefunden werden.", 0, black, 0);
  Add_View_Text(area, 10, 79, "Um die Stabilität des Programms zu"_cp, 0, black, 0);
  Add_View_Text(area, 10, 95, "gewährleisten, wird auf das NAD"_cp, 0, black, 0);
  Add_View_Rectangle(area, 10, 102, 230, 117, yellow);
  Add_View_Text(area, 14, 113, replacement ? replacement : "", 0, black, 0);
  Add_View_Text(area, 10, 131, "umgeschaltet. Wenn Sie dies", 0, black, 0);
  Add_View_Text(area, 10, 147, "nicht wünschen, wählen Sie"_cp, 0, black, 0);
  Add_View_Text(area, 10, 163, "bitte ein anderes NAD aus.", 0, black, 0);
  int pressed = 0;
  Add_View_Image_Button(area, 173, 124, 40, 41, Button_File, 598, -1, 0, "Anwendungs-\ndokument\nauswählen", 1,
                        &pressed, &Buttons_Enabled);
  Refresh_Scrollable_View_Area(area);
  Activate_Prop_Sheet();
  for (;;) {
    const int result = Edit_Prop_Sheet();
    if (result == 1) {
      Edit_Scrollable_View_Area(area);
      if (pressed) break;
      continue;
    }
    if (result == 2 || result == KWQ_SESSION_ENDED) break;
  }
  Remember_Displacement(Warning_Centre);
  Delete_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  return pressed ? 1 : 0;
}

void Reset_NAD_Selection_Sheets() {
  Selection_Centre = {};
  Warning_Centre = {};
  Picked_Row = nullptr;
  Editor_Requested = 0;
}

int Warn_If_NAD_Replaced(int load_result, const char* requested) {
  if (load_result != NAD_Named_Replaced) return 0;
  // The batch run verifies with no other annex: it stops and says why (NAD_Project_Stop_Text).
  if (Refresh_Mode) return 0;
  // Nor does the window while the lock of the user folder is held: the annex named may be
  // there once the migration is done, and the window says so (Show_NAD_Lock_Stop_Box).
  if (!NAD_Lock_Stop_Text().empty()) return 0;
  const std::string asked = requested ? requested : "";
  const std::string replacement = Active_NAD_Name ? Active_NAD_Name : "";
  if (Show_NAD_Warning_Sheet(asked.c_str(), replacement.c_str())) return Edit_NAD_Selection_Sheet();
  return 0;
}

bool Show_NAD_Lock_Stop_Box() {
  if (NAD_Lock_Stop_Text().empty()) return false;
  const std::string lock = NAD_Migration_Lock_Failure();
  const std::string asked = Get_Requested_NAD_Name();
  Init_Message();
  Set_Message_Title("Nationaler Anhang");
  Fill_Message((lock + ".").c_str());
  Fill_Message(("Der nationale Anhang \"" + asked + "\" der Position kann nicht geladen werden.").c_str());
  Fill_Message("Mit einem anderen wird weder nachgewiesen noch gespeichert:");
  Fill_Message("die Position bleibt, wie sie ist. Starten Sie sie erneut, wenn die Sperre frei ist.");
  Draw_Message();
  return true;
}

bool Show_NAD_Unread_Stop_Box() {
  const std::string unread = NAD_Request_Unread_Text();
  if (unread.empty()) return false;
  Init_Message();
  Set_Message_Title("Nationaler Anhang");
  Fill_Message((unread + ".").c_str());
  Fill_Message("Mit einem anderen wird weder nachgewiesen noch gespeichert:");
  Fill_Message("die Position bleibt, wie sie ist. Berichtigen Sie die Datei des Anhangs und starten Sie sie erneut.");
  Draw_Message();
  return true;
}

int Select_NAD_By_Name(const char* name) { return Warn_If_NAD_Replaced(Load_NAD_By_Name(name), name); }

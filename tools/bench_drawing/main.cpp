// Times a drawing pass of the main sheet: the register with its six tabs, the button bar, and
// a page of texts, check boxes, fields, a choice list and a load table in the view area; with
// a display (DISPLAY or WAYLAND_DISPLAY) each pass is also shown in the window. Prints the
// time per pass against the 20 ms that keep the window responsive.
// Usage: DATA=<build>/DATA jxec3-bench-drawing [passes]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "foundation/code_page.h"
#include "platform/display_backend.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "sheetkit/input_tables.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

namespace {

constexpr double Budget_Ms = 20.0;

struct Load_Row {
  double n, v, m;
};

void Load_Row_Items(int, int area, int x, int y, void* record) {
  auto* r = static_cast<Load_Row*>(record);
  Add_View_Float_Field(area, x + 70, y + 16, &r->n, "%9.2f", 4096, UI_Black, &UI_Active_Flag);
  Add_View_Float_Field(area, x + 170, y + 16, &r->v, "%9.2f", 4096, UI_Black, &UI_Active_Flag);
  Add_View_Float_Field(area, x + 270, y + 16, &r->m, "%9.2f", 4096, UI_Black, &UI_Active_Flag);
}

int bolts = 1, kind = 2, grade = 2;
double lengths[12];
const View_Choice_Entry grades[] = {{0, "S235"}, {0, "S275"}, {0, "S355"}, {0, "S420"}, {0, "S460"}};

void Draw_Page(int area, int table) {
  Clear_Scrollable_View_Area(area);
  Add_View_Rectangle(area, 10, 10, 1220, 40, UI_Pale_Green);
  Add_View_Text(area, 20, 30, "Stirnplattenanschluss"_cp, UI_Font_Heading_2, UI_Black, 0);
  for (int i = 0; i < 12; ++i) {
    const int y = 80 + 28 * i;
    Add_View_Text(area, 40, y, "Abstand [mm]", UI_Font_Text, UI_Black, 0);
    Add_View_Float_Field(area, 160, y, &lengths[i], "%8.1f", 4096, UI_Black, &UI_Active_Flag);
    Add_View_Check_Box(area, 260, y, "vorgespannt", UI_Font_Text, UI_Black, &bolts, &UI_Active_Flag);
    Add_View_Radio_Button(area, 400, y, "geschweißt"_cp, UI_Font_Text, UI_Black, 1, &kind, &UI_Active_Flag);
    Add_View_Choice_List(area, 520, y, grades, 4096, 8, 5, &grade, &UI_Active_Flag);
  }
  Draw_Input_Table(table);
  Refresh_Scrollable_View_Area(area);
}

}  // namespace

int main(int argc, char** argv) {
  const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  const bool window = Select_Display_Backend(false) == Display_Backend::Window;
  if (!window) Select_Display_Backend(true);  // headless: only the drawing is timed
  Init_Grafik_Mode();
  Init_RFont();
  Init_Prop_Sheets();
  Init_UI_Colours();
  KWQSetFrameTitle("Zeichenprobe");
  for (int i = 0; i < 12; ++i) lengths[i] = 40.0 + 35.0 * i;
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
  const int reg = Add_Register_to_PS(4, 6, NPIXEL_X - 6, NPIXEL_Y - 6, 50);
  for (int i = 0; i < 6; ++i) Add_Member_to_Register(reg, 4 + 71 * i, 74 + 71 * i, 1, 10001 + i);
  Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, NPIXEL_Y - 26, 1, 100);
  const int area = Create_Scrollable_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
  const int table = Create_Input_Table(area, 110, 460, 1000, 25, sizeof(Load_Row), Load_Row_Items);
  Add_Input_Table_Column(table, 690, 95, 0, 3, "%9.2f", 0);
  for (int i = 0; i < 10; ++i) {
    const Load_Row r{-120.0 + 10 * i, 35.5, 48.0 + i};
    Append_Input_Table_Row(table, &r);
  }
  Activate_Prop_Sheet();

  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < passes; ++i) {
    Draw_Current_Prop_Sheet();
    pxFgc(GetKWQColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, 344, 47, 6, 7, 557, 54, 201, -1, 219, 213, 203);
    Draw_Page(area, table);
    if (window && Display_Present(true) != 0) {
      std::fprintf(stderr, "the window's image cannot be updated\n");
      return 1;
    }
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / passes;
  std::printf("drawing pass of the main sheet%s: %.2f ms (%d passes), %.2f of the %.0f ms budget\n",
              window ? " shown in the window" : "", ms, passes, ms / Budget_Ms, Budget_Ms);
  Delete_Input_Table(table);
  Delete_All_Scrollable_View_Areas();
  Exit_Grafik_Mode();
  return 0;
}

// The concrete toolkit's demo page, run by its own event script: grade rows with a free
// reinforcing steel defined inline and a free concrete behind its link, a factor table with its
// legend, screen figures and the bar-area picker. The script opens the free concrete's sheet,
// types f_ck 35 (E-automatic shows E_cm 29878.4 MN/m²), writes the sheet as PNG, confirms, opens
// the picker, types 3 × Ø16 and 5 × Ø10, writes the page with the picker and accepts; the
// values taken over go to standard output. Usage: DATA=<build>/DATA concrete_panes_demo
// sheet.png page.png
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "concrete/bar_picker.h"
#include "concrete/concrete_panes.h"
#include "foundation/code_page.h"
#include "platform/prop_sheets.h"
#include "platform/window_screen.h"
#include "sheetkit/factor_tables.h"
#include "sheetkit/screen_shapes.h"
#include "sheetkit/sheet_values.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_events.h"
#include "sheetkit/view_items.h"

namespace {

int Ended = 0;
void Session_Ended(int) { Ended = 1; }

constexpr int Picker_Code = 7;
double Picked_Area = 0.0;
void* Picker_Target = nullptr;

void Draw_Page(int area, Concrete_Param_Rec* concrete, Rebar_Param_Rec* steel, Grade_Choice_List_Rec* concretes,
               int* concrete_index, Grade_Choice_List_Rec* steels, int* steel_index, Factor_Table_Rec* table) {
  Clear_Scrollable_View_Area(area);
  Begin_Field_Layout(area);
  Set_Screen_Transform(0, 0, 0, 1);
  Free_Definition_Sheet_Flag = 1;
  Draw_Concrete_Grade_Row_Labelled(area, 20, 40, concrete, concretes, concrete_index);
  Free_Definition_Sheet_Flag = 0;
  Draw_Rebar_Grade_Row(area, 20, 110, steel, steels, steel_index);

  Draw_Factor_Table_Head(40, 330, table);
  Draw_Factor_Column_Legend(40, 350, table->count, table->columns);

  Field_Layout.text_colour = UI_Blue;
  Draw_Screen_Circle(640, 120, 60);
  Draw_Screen_Arc_Polyline(800, 120, 60, 0.0, 4.0);
  Field_Layout.background_colour = Nearest_RGB_Color(196, 217, 196);
  Fill_Screen_Disc(960, 120, 40);
  const double xs[] = {600, 720, 690, 610}, ys[] = {250, 260, 330, 320};
  Fill_Screen_Polygon(4, xs, ys);
  Draw_Screen_Polygon(4, xs, ys);
  Field_Layout.text_colour = UI_Black;
  Draw_Screen_Dimension_Marks(2, 600, 360, 720, 360, 12);

  char text[64];
  std::snprintf(text, sizeof text, "Stabstahl: %.6f %s", Picked_Area, "m²"_cp);
  Put_Field_Click_Text(600, 420, text, Picker_Code, &Picker_Target, &Field_On_Flag);
  Refresh_Scrollable_View_Area(area);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s sheet.png page.png\n", argv[0]);
    return 2;
  }
  // The view area begins at (9, 55): the concrete link at content (20, 63), the f_ck box of
  // the sheet at screen (525, 500), its confirm button at (841, 636); the picker's text at
  // content (600, 420), its fields and its accept button on the centred picker sheet.
  const std::string script = std::string("click 40 113\n") + "click 525 500\nvalue 35\nsnapshot " + argv[1] +
                             "\nclick 841 636\n" + "click 620 470\n" + "click 551 522\nvalue 3\n" +
                             "click 551 447\nvalue 5\n" + "snapshot " + argv[2] + "\nclick 720 657\nend\n";
  const std::string script_path = std::string(argv[2]) + ".script";
  std::ofstream(script_path) << script;
  setenv("JX_UI_SCRIPT", script_path.c_str(), 1);

  Init_RFont();
  Init_Prop_Sheets();
  Init_UI_Colours();
  KWQ_Set_Session_End_Handler(Session_Ended);
  Define_Main_Window_Sheet();
  Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, NPIXEL_Y - 26, 1, 100);
  const int area = Create_Scrollable_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 0, 0);
  Activate_Prop_Sheet();

  Concrete_Param_Rec concrete{};
  Rebar_Param_Rec steel{};
  Init_Rebar_Param_Rec(&steel, 1);
  Grade_Choice_List_Rec* concretes = Make_Concrete_Grade_Choices(1, 1 | 2 | 4);
  Grade_Choice_List_Rec* steels = Make_Steel_Grade_Choices(1);
  int concrete_index = concretes->count - 1;  // "frei"
  int steel_index = steels->count - 1;
  Factor_Table_Rec table{};
  Init_Factor_Columns(&table, 3);
  Add_Factor_Column(&table, "Teilsicherheitsbeiwert Beton", "g", "c", "ständig"_cp, 0, 63, 5);
  Add_Factor_Column(&table, "Teilsicherheitsbeiwert Betonstahl", "g", "s", "ständig"_cp, 0, 63, 5);
  Add_Factor_Column(&table, "Dauerstandsbeiwert", "a", "cc", "", 0, 63, 5);

  while (!Ended) {
    Draw_Page(area, &concrete, &steel, concretes, &concrete_index, steels, &steel_index, &table);
    const int code = Edit_Prop_Sheet();
    if (code == KWQ_SESSION_ENDED) break;
    if (code == 100) Edit_Scrollable_View_Area(area);
    if (reinterpret_cast<std::intptr_t>(Picker_Target) == Picker_Code) {
      Picker_Target = nullptr;
      Picked_Area = Pick_Bar_Area();
    }
  }
  std::printf("f_ck = %.0f kN/m2, E_cm = %.0f kN/m2, bars %.6f m2\n", concrete.f_ck, concrete.E_cm, Picked_Area);
  Delete_All_Scrollable_View_Areas();
  Clear_Factor_Columns(&table);
  Free_Grade_Choices(concretes);
  Free_Grade_Choices(steels);
  std::remove(script_path.c_str());
  return 0;
}

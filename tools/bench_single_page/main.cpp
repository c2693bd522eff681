// Times passes of the T-stub page of the stand-alone checks on the standard example: each pass
// clears the page's view area, builds the T-stub panel into it (fields, notes and the live
// sketch's draw area) and draws the area with the sketch, as the dialog does on every pass.
// Prints the time per pass against the 10 ms that keep typing in the page fluent.
// Usage: DATA=<build>/DATA jxec3-bench-single-page [passes]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/view_areas.h"
#include "single_checks/single_component_editor.h"
#include "single_checks/single_component_record.h"

namespace {
constexpr double Goal_Ms = 10.0;
}  // namespace

int main(int argc, char** argv) {
  const int passes = argc > 1 ? std::atoi(argv[1]) : 200;
  if (passes < 1) {
    std::fprintf(stderr, "usage: DATA=<build>/DATA %s [passes]\n", argv[0]);
    return 2;
  }
  Init_RFont();
  Init_Prop_Sheets();
  Single_Component_Rec rec{};
  Set_Single_Component_Standard(&rec);
  Define_Prop_Sheet(100, 100, 900, 900, 1, 1, "T-Stummel", 10, 1);
  const int area = Create_Scrollable_View_Area(120, 140, 780, 860, 0, 1);
  Activate_Prop_Sheet();
  Begin_Single_Page(&rec);
  auto pass = [&] {
    Clear_Scrollable_View_Area(area);
    Begin_Field_Layout(area);
    Build_Single_Page(area, Single_Page_Tstub_Tension);
    Refresh_Scrollable_View_Area(area);
  };
  pass();  // the first pass loads fonts and pictures
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < passes; ++i) pass();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / passes;
  End_Single_Page(&rec);
  Delete_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  Free_Single_Component_Rec(&rec);
  std::printf("T-Stummel-Seite mit Skizze: %.3f ms je Durchgang (%d Durchgänge), %.2f des Ziels von %.0f ms\n", ms,
              passes, ms / Goal_Ms, Goal_Ms);
  return 0;
}

// Times passes of the stand-alone T-stub panels as the module's edit loop makes them, headless:
// each pass rebuilds the panel's items in its view area and draws them, the live sketch among
// them. Prints the time per pass against the 10 ms that keep the sheet responsive.
// Usage: jxec3-bench-single-panels [passes]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "pages/element_panels.h"
#include "platform/display_backend.h"
#include "platform/prop_sheets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "single_checks/single_component_record.h"
#include "single_checks/tstub_compression_panel.h"
#include "single_checks/tstub_tension_panel.h"

namespace {

constexpr double Budget_Ms = 10.0;
constexpr int X0 = 20, Y0 = 60, X1 = 1260, Y1 = 1000;

// Mean milliseconds of one pass: the area cleared, the panel built, the area drawn.
template <typename Build>
double Time_Passes(int area, int passes, Build build) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < passes; ++i) {
    Clear_Scrollable_View_Area(area);
    build();
    Refresh_Scrollable_View_Area(area);
    View_Area_Draw_Callback(0, 0, 0, X0, Y0, X1, Y1, View_Area(area));
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / passes;
}

}  // namespace

int main(int argc, char** argv) {
  const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  Select_Display_Backend(true);
  Init_Prop_Sheets();
  Define_Prop_Sheet(0, 0, 1279, 1023, 1, 1, "T-Stummel", 10, 1);
  Init_UI_Colours();
  const int area = Create_Scrollable_View_Area(X0, Y0, X1, Y1, 0, 1);
  Activate_Prop_Sheet();

  Single_Component_Rec doc{};
  Init_Single_Component_Rec(&doc);
  Set_Single_Component_Example(&doc);
  Prepare_Tstub_Tension_In_Document(&doc);
  Prepare_Tstub_Compression_In_Document(&doc);
  Tstub_Tension_Rec* tension = &doc.tstub_tension;
  Tstub_Compression_Rec* compression = &doc.tstub_compression;
  tension->n_b = 3;
  tension->p = 80;
  tension->F_t_Ed[1] = 80e3, tension->F_t_Ed[2] = 60e3;
  Tstub_Tension_Record_To_Panel(tension);
  Tstub_Compression_Record_To_Panel(compression);

  const double tension_ms = Time_Passes(area, passes, [&] {
    int y = 10;
    Add_Tstub_Tension_Panel(tension, area, 10, &y, 22, 18, X1 - X0, 1);
  });
  const double compression_ms = Time_Passes(area, passes, [&] {
    int y = 10;
    Add_Tstub_Compression_Panel(compression, area, 10, &y, 22, 18, X1 - X0, 1);
  });
  std::printf("T-stub in tension panel pass with its sketch: %.3f ms (%d passes), %.2f of the %.0f ms budget\n",
              tension_ms, passes, tension_ms / Budget_Ms, Budget_Ms);
  std::printf("T-stub in compression panel pass with its sketch: %.3f ms (%d passes), %.2f of the %.0f ms budget\n",
              compression_ms, passes, compression_ms / Budget_Ms, Budget_Ms);

  // The sketches alone, redrawn as their areas' callbacks do.
  const int redraws = passes * 5;
  const auto s0 = std::chrono::steady_clock::now();
  for (int i = 0; i < redraws; ++i) Draw_Tstub_Tension_Sketch(500, 400, 1250, 600, tension);
  const double sketch_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s0).count() / redraws;
  std::printf("T-stub in tension sketch redraw: %.3f ms (%d redraws), %.2f of the mean pass\n", sketch_ms, redraws,
              sketch_ms / tension_ms);

  Tstub_Tension_Panel_To_Record(tension);
  Tstub_Compression_Panel_To_Record(compression);
  Delete_All_Scrollable_View_Areas();
  Free_Single_Component_Rec(&doc);
  return 0;
}

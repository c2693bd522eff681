// Benchmark, not run in CI (disabled): one pass of the right connection page as the edit loop
// runs it for an end plate with 20 bolt rows (record to page, page build, the sketch drawn by
// its callback, page to record with the data check), against the 10 ms that keep editing
// fluent; then each of the four steps alone against the same budget. Run:
// test_pages --gtest_also_run_disabled_tests --gtest_filter='*Benchmark*'
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "fixtures/steel_sections.h"
#include "joint/joint_defaults.h"
#include "list/picture_colours.h"
#include "pages/connection_page.h"
#include "pages/input_pages.h"
#include "pages/joint_sketch_area.h"
#include "sheetkit/page_fixture.h"
#include "sheetkit/ui_palette.h"

namespace {

TEST(ConnectionPageBenchmark, DISABLED_APassWithTwentyRows) {
  setenv("JX_APPLICATION_NUMBER", "153", 1);
  Init_UI_Colours();
  Page_Fixture page("end\n");
  Joint_Rec joint{};
  Reset_Joint_Record(&joint);
  Joint_Geometry_Rec& g = joint.geometry;
  g.column = Test_Section(Profile_Class_H, 800, 300, 14, 28, 1, 30);
  Joint_Side_Rec& side = g.sides[0];
  side.beam.profile = Test_Section(Profile_Class_I, 1000, 300, 19, 36, 1, 30);
  side.connection_kind = Connection_End_Plate;
  side.n_bolt_rows = Max_Bolt_Rows;
  for (double& p : side.pitch) p = 45;
  side.end_plate.l = 0;
  Joint_Record_To_Page(&g);
  Joint_Page_State.rows[0] = Max_Bolt_Rows;
  constexpr double Budget_Ms = 10.0;
  constexpr int Passes = 200;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < Passes; ++i) {
    Reset_View_Item_Cells();
    Clear_Scrollable_View_Area(page.area);
    Joint_Record_To_Page(&g);
    int y = 20;
    Add_Connection_Page(&g, 0, page.area, 10, &y, 22, 18, 1240, 1, 0, 0, 1, 0);
    Draw_Joint_Sketch_Callback(460, 20, 1240, 800, &g);
    Page_To_Joint_Record(&g);
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / Passes;
  std::printf("connection page, 20 bolt rows: %.3f ms per pass; ratio to the %.0f ms budget %.3f\n", ms, Budget_Ms,
              ms / Budget_Ms);
  // Where the time goes.
  auto step = [&](const char* what, auto run) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < Passes; ++i) run();
    const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / Passes;
    std::printf("  %-40s %.3f ms; ratio %.3f\n", what, t, t / Budget_Ms);
  };
  step("page build", [&] {
    Reset_View_Item_Cells();
    Clear_Scrollable_View_Area(page.area);
    int y = 20;
    Add_Connection_Page(&g, 0, page.area, 10, &y, 22, 18, 1240, 1, 0, 0, 1, 0);
  });
  step("sketch (with its transfers and data check)", [&] { Draw_Joint_Sketch_Callback(460, 20, 1240, 800, &g); });
  // The transfers are paired: each page-to-record follows a record-to-page.
  step("record to page, page to record, data check", [&] {
    Joint_Record_To_Page(&g);
    Page_To_Joint_Record(&g);
  });
  Free_Joint_Record(&joint);
  Joint_Page_State = Joint_Page_State_Rec{};
  unsetenv("JX_APPLICATION_NUMBER");
}

}  // namespace

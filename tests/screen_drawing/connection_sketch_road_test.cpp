// The main road of the connection page's sketch: the example position's right connection
// (register 3) with the sketch beside the page, drawn as the edit loop draws it. Its labels come
// from the window library's text record; the scripted run of the program shows the same pixels,
// and so does the program's window on a virtual X server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "joint/joint_record.h"
#include "pages/load_tables.h"
#include "platform/display_backend.h"
#include "platform/screen_image.h"
#include "platform/window_drawing.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"
#include "shell/interactive_start.h"
#include "shell/page_flags.h"
// Last: the X headers define names (None) that the platform headers use.
#include "fixtures/virtual_display.h"

namespace {

namespace fs = std::filesystem;

struct Area {
  int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
  bool Holds(const Drawn_Text_Rec& t) const { return t.x >= x0 && t.x <= x1 && t.y >= y0 && t.y <= y1; }
};

// The example's right connection page drawn in this process, with the sketch beside it (the
// separate graphics window switched off, as its box on the settings page does).
class Connection_Sketch_Road : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = temp_.Path();
    const fs::path example = fs::path(JX_SOURCE_DIR) / "examples/position";
    for (const char* name : {"P1_01.INP", "P1_01.TXT"}) fs::copy_file(example / name, folder_ / name);
    setenv("DATA", JX_DATA_DIR, 1);
    setenv("EXEC", (fs::path(JX_BINARY_DIR) / "bin").c_str(), 1);
    unsetenv("JX_APPLICATION_NUMBER");
    Set_Component_Base_Path((folder_ / "P1").c_str());
    File_Id = 1;
    std::snprintf(Project_File_Name, sizeof Project_File_Name, "_01.INP");
    Variant_UA_UB_Flag = 1;
    Reset_Page_Flags();
    Select_Display_Backend(true);
  }
  void TearDown() override {
    Record_Drawn_Texts(0);
    Reset_Load_Tables();
    Reset_Page_Flags();
    Free_Joint_Record(&Joint_Master);
    Variant_UA_UB_Flag = 0;
  }
  // Opens the program's sheet for the example and finds the settings page's box of the
  // separate graphics window; then draws the right connection page with the box off and
  // returns the sketch's area on the screen.
  Area Draw_Connection_Page() {
    int view_area = -1, page_area = -1;
    Open_Main_Sheet(153, &view_area, &page_area);
    const Scrollable_View_Area_Rec* a = View_Area(view_area);
    if (a == nullptr) return {};
    Current_Register_Page = 1;
    Draw_Main_Sheet_Page(1, view_area, page_area, 0, 0);
    for (const View_Item_Rec* it = a->first_item; it != nullptr; it = it->next)
      if (it->type == VIEW_CHECK_BOX && it->text != nullptr &&
          std::string(it->text) == "Bildschirmgrafik im separaten Fenster anzeigen"_cp)
        toggle_x_ = a->x0 - a->scroll_x + it->x0 + 2, toggle_y_ = a->y0 - a->scroll_y + it->y0 - 4;
    Joint_Master.separate_graphics_window = 0;
    Current_Register_Page = 3;
    Record_Drawn_Texts(1);
    Draw_Main_Sheet_Page(3, view_area, page_area, 0, 0);
    Area area;
    const int X0 = a->x0 - a->scroll_x, Y0 = a->y0 - a->scroll_y;
    for (const View_Item_Rec* it = a->first_item; it != nullptr; it = it->next)
      if (it->type == VIEW_DRAW_AREA) area = {X0 + it->x0, Y0 + it->y0, X0 + it->x1, Y0 + it->y1};
    return area;
  }
  // The scripted run of the program: the box on the settings page, the connection tab, a
  // snapshot, then ending without saving.
  int Scripted_Snapshot(const std::string& shot) {
    std::ofstream(folder_ / "script") << "tab 10001\nclick " << toggle_x_ << " " << toggle_y_ << "\ntab 10003\nsnapshot "
                                      << shot << "\nclick 1249 27\nclick 570 527\nclick 740 570\n";
    return reference_deck::Run_Jxec3(folder_, "P1 5 1 1", "JX_UI_SCRIPT='" + (folder_ / "script").string() + "'");
  }
  std::string Transcript() const { return File_Text(folder_ / "transcript"); }
  Temp_Folder temp_;
  fs::path folder_;
  int toggle_x_ = -1, toggle_y_ = -1;
};

// The example (end plate h_p,o 80, h_p,u 20, three rows with e_o 40 and pitches 90 and 170, the
// column running on) labels its right connection: the vertical chains and the plate's
// thickness, the rows numbered 1 to 3 in green from top to bottom, and the front view's chain
// across the plate (b_p 280, e2 50, two bolts a row). The scripted run of the
// program shows the same pixels in the sketch's area.
TEST_F(Connection_Sketch_Road, RightConnectionShowsItsChainsAndRowNumbers) {
  const Area area = Draw_Connection_Page();
  ASSERT_GE(area.x0, 0);
  ASSERT_GE(toggle_x_, 0);
  std::vector<Drawn_Text_Rec> inside;
  for (const Drawn_Text_Rec& t : Drawn_Texts())
    if (area.Holds(t)) inside.push_back(t);
  const auto find = [&](const std::string& bytes) {
    return std::find_if(inside.begin(), inside.end(), [&](const Drawn_Text_Rec& t) { return t.bytes == bytes; });
  };
  for (const char* label : {"hpo", "hpu", "eo", "p1-2", "p2-3", "eu", "tp"})
    EXPECT_NE(find(label), inside.end()) << label;
  // The front view beside the elevation: the plate's width and both edge distances of its two
  // bolt lines, below the elevation's chains.
  const auto bp = find("bp");
  ASSERT_NE(bp, inside.end());
  EXPECT_EQ(std::count_if(inside.begin(), inside.end(), [](const Drawn_Text_Rec& t) { return t.bytes == "e2"; }), 2);
  EXPECT_EQ(find("w2"), inside.end());
  EXPECT_GT(bp->x, find("hpo")->x);
  EXPECT_EQ(find("e'1"), inside.end());  // the column runs on
  EXPECT_EQ(find("p3-4"), inside.end());
  std::vector<int> rows;
  for (const Drawn_Text_Rec& t : inside) {
    if (t.colour != 0x008000) continue;
    rows.push_back(t.y);
    EXPECT_EQ(t.bytes, std::to_string(rows.size()));
  }
  ASSERT_EQ(rows.size(), 3u);
  // The pitches 90 and 170 at one scale: the second gap is 170/90 of the first, within the
  // pixel rounding of each row.
  EXPECT_NEAR(double(rows[2] - rows[1]) / double(rows[1] - rows[0]), 170.0 / 90.0, 0.1);
  const std::string here = (folder_ / "in_process.png").string(), shot = (folder_ / "scripted.png").string();
  ASSERT_EQ(Write_Screen_PNG(here.c_str()), 0);
  ASSERT_EQ(Scripted_Snapshot(shot), 0) << Transcript();
  EXPECT_EQ(virtual_display::Differing_Pixels(shot, here, area.x0, area.y0, area.x1 - area.x0 + 1, area.y1 - area.y0 + 1),
            0);
  // Kept on request for the README's picture of the connection page's sketch.
  if (const char* keep = std::getenv("JX_KEEP_SKETCH_PNG")) fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
}

}  // namespace

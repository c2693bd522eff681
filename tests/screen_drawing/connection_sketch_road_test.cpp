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
#include <utility>
#include <vector>

#include "fixtures/example_sheet.h"
#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "platform/screen_image.h"
#include "platform/window_drawing.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"
#include "shell/interactive_start.h"
#include "shell/page_flags.h"
// Last: the X headers define names (None) that the platform headers use.
#include "fixtures/program_window.h"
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
    example_sheet::Prepare(folder_);
  }
  void TearDown() override { example_sheet::Release(); }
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

// The same connection page in the program's window on a virtual X server: the box on the
// settings page, then the connection tab; the sketch's area shows the scripted run's pixels.
class Sketch_Window : public Connection_Sketch_Road {
 protected:
  void TearDown() override {
    virtual_display::Stop_Background(folder_.string(), "window");
    server_.Stop();
    Connection_Sketch_Road::TearDown();
  }
  virtual_display::Server server_;
};

TEST_F(Sketch_Window, ConnectionSketchInTheWindowIsTheScriptedOne) {
  if (const std::string why = server_.Start(folder_.string()); !why.empty()) GTEST_SKIP() << why;
  const Area area = Draw_Connection_Page();
  ASSERT_GE(area.x0, 0);
  ASSERT_GE(toggle_x_, 0);
  Register_Tab_Rec tabs[6];
  const int count = Get_Register_Tabs(153, tabs);
  int tab_x = -1;
  for (int i = 0; i < count; ++i)
    if (tabs[i].code == 10003) tab_x = (tabs[i].x0 + tabs[i].x1) / 2;
  ASSERT_GT(tab_x, 0);
  const std::string shot = (folder_ / "scripted.png").string();
  ASSERT_EQ(Scripted_Snapshot(shot), 0) << Transcript();
  program_window::Start(server_, folder_.string(), 900);
  const unsigned long w = program_window::Shown(server_, folder_.string(), 3000);
  ASSERT_NE(w, 0u) << File_Text(folder_ / "window.log") << File_Text(folder_ / "xvfb.log");
  server_.Click(w, toggle_x_, toggle_y_);
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  server_.Click(w, tab_x, 25);
  EXPECT_EQ(program_window::Differing_From(server_, folder_.string(), shot, area.x0, area.y0, area.x1 - area.x0 + 1,
                                           area.y1 - area.y0 + 1, 1800),
            0);
  // The end dialog: "ohne Speichern", then OK.
  for (const auto& [x, y] : {std::pair{1249, 27}, std::pair{570, 527}, std::pair{740, 570}}) {
    server_.Click(w, x, y);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
  }
  EXPECT_EQ(virtual_display::Exit_Code(folder_.string(), "window"), "0\n") << File_Text(folder_ / "window.log");
}

}  // namespace

// The right connection page of examples/welded_splice (register 3, the sketch beside the page):
// the intermediate plate's overhangs under whole, distinct symbols, and the front view with
// every seam the verification checks at each flange. Drawn in this process as the edit loop
// draws it (the window library's text record tells what each label shows), and as a scripted
// session of the program draws it (its snapshot has the same pixels).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/example_sheet.h"
#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "fixtures/virtual_display.h"
#include "platform/screen_image.h"
#include "platform/window_drawing.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"
#include "shell/interactive_start.h"
#include "shell/page_flags.h"

namespace {

namespace fs = std::filesystem;

class Welded_Splice_Page : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = temp_.Path();
    example_sheet::Prepare(folder_, "welded_splice");
  }
  void TearDown() override { example_sheet::Release(); }
  // The right connection page drawn in this process, its texts recorded; the items' page.
  const Scrollable_View_Area_Rec* Draw_Connection_Page() {
    int view_area = -1, page_area = -1;
    Open_Main_Sheet(153, &view_area, &page_area);
    Current_Register_Page = 3;
    Record_Drawn_Texts(1);
    Draw_Main_Sheet_Page(3, view_area, page_area, 0, 0);
    return View_Area(view_area);
  }
  // The program run on the example with an event script: the connection tab, a snapshot, and
  // leaving without saving.
  int Scripted_Snapshot(const std::string& shot) {
    std::ofstream(folder_ / "script") << "tab 10003\nsnapshot " << shot << "\nend\n";
    return reference_deck::Run_Jxec3(folder_, "P1 5 1 1", "JX_UI_SCRIPT='" + (folder_ / "script").string() + "'");
  }
  std::string Transcript() const { return File_Text(folder_ / "transcript"); }
  Temp_Folder temp_;
  fs::path folder_;
};

// "h" with the indices "zw,o" and "zw,u" of the two overhangs (Überstandshöhe oben, unten):
// each index is drawn whole, ending before the frame of its field (which begins 7 px before the
// value), and the page of the scripted session is the page drawn here.
TEST_F(Welded_Splice_Page, OverhangSymbolsAreWholeAndDistinct) {
  const Scrollable_View_Area_Rec* a = Draw_Connection_Page();
  ASSERT_NE(a, nullptr);
  const int X0 = a->x0 - a->scroll_x, Y0 = a->y0 - a->scroll_y;
  const double* overhangs[] = {&Joint_Master.geometry.h_zw_o, &Joint_Master.geometry.h_zw_u};
  const char* indices[] = {"zw,o", "zw,u"};
  std::vector<Drawn_Text_Rec> shown(2);
  for (int i = 0; i < 2; ++i) {
    const View_Item_Rec* field = nullptr;
    for (const View_Item_Rec* it = a->first_item; it != nullptr; it = it->next)
      if (it->type == VIEW_FLOAT_FIELD && it->number == overhangs[i]) field = it;
    ASSERT_NE(field, nullptr) << indices[i];
    const int frame = X0 + field->x0 - 7, baseline = Y0 + field->y0;
    // The texts drawn on the field's line left of its frame, nearest the frame first.
    std::vector<Drawn_Text_Rec> line;
    for (const Drawn_Text_Rec& t : Drawn_Texts())
      if (std::abs(t.y - baseline) <= 3 && t.x < frame && t.x > frame - 80) line.push_back(t);
    std::sort(line.begin(), line.end(), [](const Drawn_Text_Rec& l, const Drawn_Text_Rec& r) { return l.x > r.x; });
    ASSERT_GE(line.size(), 2u) << indices[i];
    EXPECT_EQ(line[0].bytes, indices[i]);
    EXPECT_EQ(line[1].bytes, "h");
    // The index font's cells are 6 px wide.
    EXPECT_LE(line[0].x + 6 * static_cast<int>(line[0].bytes.size()), frame) << indices[i];
    shown[i] = line[0];
  }
  EXPECT_NE(shown[0].bytes, shown[1].bytes);
  const std::string here = (folder_ / "in_process.png").string(), shot = (folder_ / "scripted.png").string();
  ASSERT_EQ(Write_Screen_PNG(here.c_str()), 0);
  ASSERT_EQ(Scripted_Snapshot(shot), 0) << Transcript();
  EXPECT_EQ(virtual_display::Differing_Pixels(shot, here, 0, 55, 450, 400), 0);
}

// The front view of the splice on its plate in the scripted session's snapshot: at some place
// across the flanges, from the top down, the outer seam over the top flange, the flange (the
// section's fill), the inner seam under it, then the inner seam over the bottom flange, the
// flange and the outer seam under it: an outer and two inner seams at each flange, as the
// list's seams 1, 2, 3 and 6, 7, 8.
TEST_F(Welded_Splice_Page, FrontViewShowsTheSeamsOfBothFacesOfEachFlange) {
  const std::string shot = (folder_ / "scripted.png").string();
  ASSERT_EQ(Scripted_Snapshot(shot), 0) << Transcript();
  cairo_surface_t* page = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
  ASSERT_GE(cairo_image_surface_get_width(page), 1280);
  ASSERT_GE(cairo_image_surface_get_height(page), 1000);
  const unsigned char* data = cairo_image_surface_get_data(page);
  const int stride = cairo_image_surface_get_stride(page);
  const auto at = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF; };
  constexpr std::uint32_t Seam = 0xC0C0D6, Section = 0xC4C4FF;
  int across_both = 0;
  for (int x = 450; x < 1270; ++x) {
    std::string runs;
    char last = 0;
    for (int y = 60; y < 1000; ++y) {
      const std::uint32_t p = at(x, y);
      const char kind = p == Seam ? 'w' : p == Section ? 'F' : 0;
      if (kind != 0 && kind != last) runs += kind;
      last = kind;
    }
    if (runs == "wFwwFw") ++across_both;
  }
  cairo_surface_destroy(page);
  EXPECT_GT(across_both, 0);
}

}  // namespace

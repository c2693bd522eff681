// A long page scrolled in a scripted session: the two-sided joint's column page ("Stütze") is
// taller than the window, and its "Träger links" block lies below the fold. The page's scroll
// bar, the wheel and the page keys each bring it into view, the box there takes the next click,
// and the sheet itself stays where it is (the tabs and the toolbar are not drawn again lower).
// And a connection page's sketch scrolls with the items it stands beside.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "page_scripts.h"

namespace {

using namespace page_scripts;

using PageScroll = Page_Session;

// The program's page area: from (9, 55) to (1249, 993) inside its slider, 938 px high; the
// vertical slider from x 1250 to 1266 beside it.
constexpr int Visible_Height = 993 - 55;
constexpr int Slider_X = 1258;

// The content height of a page built from the current joint.
int Content_Height(Page_Builder page) {
  Page_Fixture fixture("end\n");
  Clear_Scrollable_View_Area(fixture.area);
  page(fixture.area, 0, 0, 1279);
  const int h = View_Area(fixture.area)->content_height;
  Reset_Load_Tables();
  return h;
}

// The pixels of a rectangle of a PNG, row by row; empty when the file cannot be read.
std::vector<std::uint32_t> Pixels(const std::string& png, int x, int y, int w, int h) {
  std::vector<std::uint32_t> out;
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(s) >= x + w &&
      cairo_image_surface_get_height(s) >= y + h) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) out.push_back(reinterpret_cast<const std::uint32_t*>(data + j * stride)[i] & 0xFFFFFF);
  }
  cairo_surface_destroy(s);
  return out;
}

TEST_F(PageScroll, TheLeftBeamsBlockIsReachedByBarWheelAndKeysAndItsBoxTakesTheClick) {
  Copy_Example("two_sided", 153);
  Joint_Page_State_Rec& s = Joint_Page_State;
  ASSERT_EQ(s.beam_stiffeners_on[1], 0);
  const Step box = Tick(Draw_Column_Page, &s.beam_stiffeners_on[1]);
  const int content = Content_Height(Draw_Column_Page);
  // Every way below scrolls to the page's end: the box then lies that much higher.
  const int end = content - Visible_Height;
  ASSERT_GT(box.y, 1024) << "the block is in view without scrolling";
  ASSERT_GT(end, 0);
  ASSERT_LT(box.y - end, 993);
  const std::string original = File_Text(folder_ / "P1_01.INP");
  const struct {
    const char* what;
    std::string scroll;
  } cases[] = {
      // The thumb pressed at its top and pulled far below the bar.
      {"bar", "drag " + std::to_string(Slider_X) + " 60 " + std::to_string(Slider_X) + " 1010\n"},
      // A press on the bar below the thumb pages down, twice.
      {"bar beside the thumb", "click " + std::to_string(Slider_X) + " 980\nclick " + std::to_string(Slider_X) + " 980\n"},
      {"wheel", "move 600 500\nwheel -100\n"},
      {"keys", "key PgDn\nkey PgDn\n"},
      {"keys with the pointer on the page", "move 600 500\nkey Ctrl+End\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(folder_ / "P1_01.INP", std::ios::binary) << original;
    const std::string before = (folder_ / "before.png").string(), after = (folder_ / "after.png").string();
    const std::string click = "click " + std::to_string(box.x) + " " + std::to_string(box.y - end) + "\n";
    ASSERT_EQ(Run("tab 10002\nsnapshot " + before + "\n" + c.scroll + "snapshot " + after + "\n" + click +
                  End_And_Save()),
              1)
        << Transcript();
    // The tabs, the program's name and the toolbar as before: the sheet did not move.
    const std::vector<std::uint32_t> top = Pixels(before, 0, 0, 1280, 54);
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top, Pixels(after, 0, 0, 1280, 54));
    EXPECT_NE(Pixels(before, 9, 55, 1240, 938), Pixels(after, 9, 55, 1240, 938));
    Load();
    EXPECT_EQ(s.beam_stiffeners_on[1], 1);
    EXPECT_EQ(Joint_Master.geometry.sides[1].beam.beam_stiffeners, 1);
    EXPECT_EQ(Joint_Master.geometry.sides[0].beam.beam_stiffeners, 0);
    // The list the save wrote is the list of the saved input (the same program folder).
    const std::string saved_list = File_Text(folder_ / "P1_01.OLI");
    ASSERT_EQ(reference_deck::Run_Jxec3(folder_, "P1 5 1 1 -refresh", "JX_APPLICATION_NUMBER=153 EXEC='" + Exec_Folder() + "'"), 1)
        << File_Text(folder_ / "err");
    const std::string differences = reference_deck::Compare_Lists(saved_list, File_Text(folder_ / "P1_01.OLI"));
    EXPECT_TRUE(differences.empty()) << differences;
  }
}

// The right connection page of the position with its sketch (no separate graphics window in
// the program folder), paged down: the whole page, its items and the sketch beside them, stands
// higher by one and the same distance, and nothing of it is drawn over the tabs and the toolbar.
TEST_F(PageScroll, TheConnectionSketchMovesWithTheItems) {
  Copy_Example("position", 153);
  const std::string before = (folder_ / "before.png").string(), after = (folder_ / "after.png").string();
  std::ofstream(folder_ / "script") << "tab 10003\nsnapshot " << before << "\nkey PgDn\nsnapshot " << after << "\nend\n";
  // The build's own program folder: the graphics window is not installed there.
  reference_deck::Run_Jxec3(folder_, "P1 5 1 1", "JX_UI_SCRIPT='" + (folder_ / "script").string() + "'");
  // The page's rows from 20 px below its top edge (a text whose baseline left the area leaves
  // its descenders there), 1240 px wide from x 9.
  const std::vector<std::uint32_t> b = Pixels(before, 9, 0, 1240, 993), a = Pixels(after, 9, 0, 1240, 993);
  ASSERT_FALSE(b.empty() || a.empty()) << Transcript();
  const auto row = [](const std::vector<std::uint32_t>& image, int y) { return image.begin() + y * 1240; };
  int moved = 0;
  for (int d = 1; d < 938 - 40 && moved == 0; ++d)
    if (std::equal(row(a, 75), row(a, 993 - d), row(b, 75 + d))) moved = d;
  EXPECT_GT(moved, 100) << "the page and its sketch did not move together";
  EXPECT_EQ(Pixels(before, 0, 0, 1280, 54), Pixels(after, 0, 0, 1280, 54));
}

}  // namespace

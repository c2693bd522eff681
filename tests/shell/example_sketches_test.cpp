// The joint sketch of every register page of every example position, drawn as the page draws
// it, looked at part by part against the joint: each level beam drawn to its depth with both
// flanges and its web, its system line through its centroid, and every label inside the area,
// clear of every other label and of the drawn parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/drawn_words.h"
#include "fixtures/example_sheet.h"
#include "fixtures/screen_pixels.h"
#include "fixtures/temp_folder.h"
#include "foundation/program_globals.h"
#include "pages/joint_sketch_area.h"
#include "pages/page_state.h"
#include "profiles/steel_profile.h"
#include "platform/window_drawing.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/sketch_stage_fixture.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"
#include "shell/interactive_start.h"
#include "shell/page_flags.h"
#include "verification/joint_verification.h"

namespace {

using drawn_words::Box;
using example_sheet::Example_Run;

using sketch_stage::Light_Blue;
using sketch_stage::Pale_Blue;
constexpr std::uint32_t Black = 0x000000;

// A pixel of the screen; off the screen none of the sketch's colours.
std::uint32_t Pixel(int x, int y) {
  cairo_surface_t* surface = Screen_Surface();
  if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) || y >= cairo_image_surface_get_height(surface))
    return 0xFF000000u;
  return Screen_Pixel(x, y);
}

struct Sketch_Shot {
  Box area;
  int extent;
  const Joint_Geometry_Rec* g;
  std::uint32_t background;
  std::vector<Box> labels;
};

// The sketches of the page drawn last, each drawn once more by its own callback on a cleared
// screen, so that its pixels and texts are the sketch's alone.
std::vector<Sketch_Shot> Page_Sketches(int view_area) {
  std::vector<Sketch_Shot> shots;
  const Scrollable_View_Area_Rec* a = View_Area(view_area);
  if (a == nullptr) return shots;
  const int X0 = a->x0 - a->scroll_x, Y0 = a->y0 - a->scroll_y;
  for (const View_Item_Rec* it = a->first_item; it != nullptr; it = it->next) {
    if (it->type != VIEW_DRAW_AREA || it->draw != Draw_Joint_Sketch_Callback) continue;
    Sketch_Shot s{{X0 + it->x0, Y0 + it->y0, X0 + it->x1, Y0 + it->y1, "sketch"}, 0,
                  static_cast<const Joint_Geometry_Rec*>(it->data), 0, {}};
    pxView(0, 0, 1279, 1023);
    pxFgc(0xFFFFFF);
    pxRect(0, 0, 1279, 1023);
    Record_Drawn_Texts(1);
    it->draw(s.area.x0, s.area.y0, s.area.x1, s.area.y1, it->data);
    s.extent = Joint_Page_State.sketch_extent;
    s.background = Screen_Pixel(s.area.x0 + 1, s.area.y0 + 1);
    s.labels = drawn_words::Drawn_Words();
    Record_Drawn_Texts(0);
    shots.push_back(s);
  }
  return shots;
}

// The pixel place of a length in mm from a drawn edge, as the sketch rounds it.
int Px(double mm) { return static_cast<int>(std::lround(mm * Sketch_Fit.scale)); }

bool Dark_Near(int x, int y) { return Pixel(x, y - 1) == Black || Pixel(x, y) == Black || Pixel(x, y + 1) == Black; }

// What a level double-T beam of the sketch shows of itself, looked at near its drawn end: its
// top (the first outline over a flange's face), its lines there and the row of its system line.
struct Drawn_Beam {
  int x0 = 0, x1 = 0;  // the beam's extent along the sketch, face to end
  int top = -1, bottom = -1, inner_top = -1, inner_bottom = -1, system_row = -1;
};

// Checks the beam of side k and says what it found of it; where names the example, its position
// and the page.
Drawn_Beam Check_Beam(const std::string& where, const Sketch_Shot& s, int k) {
  Drawn_Beam beam;
  const Beam_Member_Rec& b = s.g->sides[k].beam;
  const int d = k == 0 ? 1 : -1, face = Sketch_Fit.x_f[k];
  const int length = Px(Sketch_Side_Extents[k].stub_length);
  int end = face + d * (length - 6);
  end = std::clamp(end, s.area.x0 + 2, s.area.x1 - 2);
  beam.x0 = std::min(face, end), beam.x1 = std::max(face, end);
  for (int y = s.area.y0; y < s.area.y1 && beam.top < 0; ++y)
    if (Pixel(end, y) == Black && Pixel(end, y + 1) == Light_Blue) beam.top = y;
  if (beam.top < 0) {
    ADD_FAILURE() << where << ": side " << k << ": no beam drawn at x " << end;
    return beam;
  }
  beam.inner_top = beam.top + Px(b.profile.t_fo);
  beam.bottom = beam.top + Px(b.profile.h);
  beam.inner_bottom = beam.bottom - Px(b.profile.t_fu);
  const struct {
    const char* part;
    int y;
  } lines[] = {{"top flange's inner face", beam.inner_top}, {"bottom flange's inner face", beam.inner_bottom},
               {"bottom edge", beam.bottom}};
  for (const auto& l : lines)
    EXPECT_TRUE(Dark_Near(end, l.y)) << where << ": side " << k << ": the beam's " << l.part << " is not drawn at ("
                                     << end << ", " << l.y << "), h " << b.profile.h << " at " << Sketch_Fit.scale
                                     << " px/mm from the top at " << beam.top;
  // Between the flanges the web's face or the parts on it: the area's background shows nowhere.
  int open = 0;
  for (int y = beam.inner_top + 1; y < beam.inner_bottom; ++y) open += Pixel(end, y) == s.background;
  EXPECT_EQ(open, 0) << where << ": side " << k << ": the web is not drawn between the flanges at x " << end;
  // The system line's dashes: a row within a pixel of the centroid dark over half the far half
  // of the beam (a haunched beam's line runs through the haunched section at the face).
  if (b.beam_haunched) return beam;
  const int centroid = beam.top + Px(b.profile.z_s);
  int most = 0;
  for (int y = centroid - 1; y <= centroid + 1; ++y) {
    int n = 0;
    for (int i = length / 2; i < length - 6; ++i) n += Pixel(face + d * i, y) == Black;
    if (n > most) most = n, beam.system_row = y;
  }
  EXPECT_GT(most, (length / 2 - 6) / 2) << where << ": side " << k << ": the system line does not run through the beam's centroid at "
                                        << centroid << " (z_s " << b.profile.z_s << ")";
  return beam;
}

bool Row_Number(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Checks one drawn sketch: its beams and its labels.
void Check_Sketch(const std::string& where, const Sketch_Shot& s) {
  std::vector<Drawn_Beam> beams;
  // A splice of two sections of different depth (a column splice with flange packs) draws the
  // deeper half to the smaller half's depth with the packs beside it: its beam is not measured.
  const bool packed_splice = s.g->kind == Joint_Kind_Beam_Splice && s.g->sides[1].beam.profile.h > 0.1 &&
                             std::fabs(s.g->sides[0].beam.profile.h - s.g->sides[1].beam.profile.h) > 1;
  for (int k = 0; k < 2 && !packed_splice; ++k) {
    // The settings page draws the sides the joint has; a connection page the beam of its side.
    const int side_field = s.g->side;
    const bool drawn = Joint_Page_State.sketch_on_settings_page ? side_field == 2 || side_field == k
                                                                 : Joint_Page_State.sketch_side == k;
    const Beam_Member_Rec& b = s.g->sides[k].beam;
    if (!drawn || b.beam_inclined || !Is_Double_T_Profile_Class(b.profile.profile_class)) continue;
    beams.push_back(Check_Beam(where, s, k));
  }
  const int bottom = std::max(s.area.y1, s.area.y0 + s.extent);
  for (std::size_t i = 0; i < s.labels.size(); ++i) {
    const Box& w = s.labels[i];
    const std::string label = where + ": \"" + w.what + "\" at (" + std::to_string(w.x0) + ", " + std::to_string(w.y1) + ")";
    // The drawing keeps 10 px above its top part: a chain label moved above a span too short to
    // hold it there (h_p,o of a flush end plate, e_z,2 over the tension plate's heads) reaches
    // over the area's top edge.
    const bool over_the_top = (w.what == "hpo" || w.what == "ez2") && w.y0 < s.area.y0 && w.y1 >= s.area.y0;
    EXPECT_TRUE(w.x0 >= s.area.x0 && w.x1 <= s.area.x1 && (w.y0 >= s.area.y0 || over_the_top) && w.y1 <= bottom)
        << label << " outside the sketch's area";
    for (std::size_t j = i + 1; j < s.labels.size(); ++j) {
      // A caption written on in a second text of its line ("Obergurtlasche", "= Untergurtlasche"):
      // the fixed 7 px a character overstates the first text's width.
      const bool caption = s.labels[j].y1 == w.y1 && s.labels[j].what == "=";
      if (caption) continue;
      EXPECT_FALSE(drawn_words::Cross(w, s.labels[j])) << label << " over \"" << s.labels[j].what << "\"";
    }
    // A bolt row's number stands at its row, beside the bolt: a row at a flange puts it across
    // the flange's lines.
    if (Row_Number(w.what)) continue;
    for (const Drawn_Beam& b : beams) {
      if (b.top < 0 || w.x1 < b.x0 || w.x0 > b.x1) continue;
      for (const int y : {b.top, b.inner_top, b.system_row, b.inner_bottom, b.bottom}) {
        // The descender rows of a label just over the system line touch its dashes (settings
        // page: p2-3 in a pitch whose middle lies on the line).
        if (y == b.system_row && y > w.y1 - 2) continue;
        EXPECT_FALSE(w.y0 <= y && y <= w.y1) << label << " on the beam's line at " << y;
      }
    }
  }
}

// Every example position's sketches on the settings page and the connection pages.
TEST(ExampleSketches, EachPartOfEverySketchStandsWhereTheJointPutsIt) {
  Temp_Folder temp;
  for (const Example_Run& r : example_sheet::Example_Window_Runs()) {
    int view_area = -1, page_area = -1;
    example_sheet::Open_Run(r, temp.Path(), &view_area, &page_area);
    ASSERT_NE(View_Area(view_area), nullptr) << r.Name();
    // The results page shows the combinations' results: one silent run first, as its tab does.
    Pack_Page_Flags(&Joint_Master);
    Run_Joint_Verification(&Joint_Master, nullptr);
    Unpack_Page_Flags(&Joint_Master);
    Register_Tab_Rec tabs[6];
    const int count = Get_Register_Tabs(r.application, tabs);
    int sketches = 0;
    for (int i = 0; i < count; ++i) {
      const int page = tabs[i].code - 10000;
      Current_Register_Page = page;
      Draw_Main_Sheet_Page(page, view_area, page_area, 0, 0);
      for (const Sketch_Shot& s : Page_Sketches(view_area)) {
        ++sketches;
        Check_Sketch(r.Name() + " page " + std::to_string(tabs[i].code), s);
      }
    }
    EXPECT_GT(sketches, 0) << r.Name() << ": no page draws the joint's sketch";
    example_sheet::Release();
    unsetenv("JX_APPLICATION_NUMBER");
  }
}

}  // namespace

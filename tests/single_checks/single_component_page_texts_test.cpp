// The pages of the dialog of the stand-alone checks drawn headless as the sheet draws them, on
// the bundled example after its silent run: every word the window library writes stands clear
// of every other word, of every control's box and of the area's right edge, and the fields'
// symbols show as the formula letters the list prints for the same bytes (γ of the partial
// factors, ≤ of the utilisation, ⊥ and ∥ of the weld's internal forces).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "fixtures/drawn_words.h"
#include "foundation/refresh_mode.h"
#include "pages/element_panels.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"
#include "single_checks/single_component_editor.h"
#include "single_checks/single_component_file.h"
#include "single_checks/single_component_printout.h"
#include "single_checks/single_panel_common.h"

namespace {

using drawn_words::Box;
using drawn_words::Cross;
using drawn_words::Drawn_Words;
using drawn_words::Inside;

// The controls' boxes on the screen (check and radio pictures, value fields and choice lists)
// and the sketch of the page (one a page), whose own labels are the sketch's business.
void Page_Boxes(int area, std::vector<Box>* controls, std::vector<Box>* drawings) {
  const Scrollable_View_Area_Rec* a = View_Area(area);
  ASSERT_NE(a, nullptr);
  const int X0 = a->x0 - a->scroll_x, Y0 = a->y0 - a->scroll_y;
  for (const View_Item_Rec* it = a->first_item; it != nullptr; it = it->next) {
    const int x = X0 + it->x0, y = Y0 + it->y0;
    switch (it->type) {
      case VIEW_CHECK_BOX:
      case VIEW_RADIO_BUTTON: controls->push_back({x - 20, y - 10, x - 9, y + 1, "box"}); break;
      case VIEW_FLOAT_FIELD:
      case VIEW_TEXT_FIELD: {
        int cw = 7;
        Font_Metrics(it->font, &cw, nullptr);
        controls->push_back({x - 7, y - 13, x + 7 + it->small_value * cw, y + 5, "field"});
        break;
      }
      // A choice list: its entry's width in pixels and the arrow beside it.
      case VIEW_CHOICE_LIST: controls->push_back({x - 7, y - 13, x + it->small_value + 18, y + 5, "choice list"}); break;
      // A sketch takes the height it reported, the page's rows go on below it.
      case VIEW_DRAW_AREA: drawings->push_back({x, y, X0 + it->x1, y + Panel_Sketch_Height, "drawing"}); break;
      default: break;
    }
  }
}

// The labels of the page that stand wholly in the area's visible part and were not drawn
// whole: the window shrinks a label that would reach the next control or text and cuts it
// when even the note font is too wide.
std::vector<std::string> Cut_Labels(int area, int visible_right) {
  std::vector<std::string> cut;
  const Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return cut;
  const int X0 = a->x0 - a->scroll_x, Y0 = a->y0 - a->scroll_y;
  for (const View_Item_Rec* it = a->first_item; it != nullptr; it = it->next) {
    if (it->type != VIEW_TEXT && it->type != VIEW_CHECK_BOX && it->type != VIEW_RADIO_BUTTON) continue;
    if (it->text == nullptr || it->text[0] == '\0') continue;
    const int x = X0 + it->x0, y = Y0 + it->y0;
    if (y - 13 < a->y0 || y + 2 > a->y1 || x >= visible_right) continue;
    const bool whole = std::any_of(Drawn_Texts().begin(), Drawn_Texts().end(), [&](const Drawn_Text_Rec& d) {
      return d.x == x && d.y == y && d.bytes == it->text;
    });
    if (!whole) cut.push_back(Screen_Text_To_Utf8(it->text, static_cast<int>(std::string(it->text).size())));
  }
  return cut;
}

bool Has_Word_With(const std::vector<Box>& words, const char* symbol) {
  return std::any_of(words.begin(), words.end(), [&](const Box& w) { return w.what.find(symbol) != std::string::npos; });
}

class SingleComponentPageTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", JX_DATA_DIR, 1);
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 1;
    Init_UI_Colours();
    Init_RFont();
    KWQ_Reset_Sheets();
    Reset_View_Area_Slots();
    Init_Prop_Sheets();
    // The dialog's frame on the 1280 × 1024 screen.
    Define_Prop_Sheet(126, 129, 1153, 894, 1, 1, "Einzelnachweise nach EN 1993-1-8", 200, 1);
    Activate_Prop_Sheet();
    Forget_Fastener_Page_Units();
    Panel_Sketch_Height = 0;
    Init_Single_Component_Rec(&rec_);
    const std::string example = std::string(JX_SOURCE_DIR) + "/examples/single_component/SC.EIN";
    ASSERT_EQ(Load_Single_Component_File(example.c_str(), &rec_), 0);
    // The utilisations the pages show come from the silent run the dialog makes on a copy.
    Single_Component_Rec run{};
    Copy_Single_Component_Rec(&rec_, &run);
    Verify_Single_Component(&run, nullptr);
    rec_.bolted.U_max = run.bolted.U_max;
    rec_.welded.U_max = run.welded.U_max;
    rec_.tstub_tension.U_max = run.tstub_tension.U_max;
    rec_.tstub_compression.U_max = run.tstub_compression.U_max;
    Free_Single_Component_Rec(&run);
    Begin_Single_Page(&rec_);
  }
  void TearDown() override {
    End_Single_Page(&rec_);
    Free_Single_Component_Rec(&rec_);
    Record_Drawn_Texts(0);
    Delete_All_Scrollable_View_Areas();
    KWQ_Reset_Sheets();
    Refresh_Mode = saved_refresh_;
  }
  // The page as the sheet draws it: built, drawn (the sketch leaves its height), built and
  // drawn again, scrolled down by the fraction, with the texts recorded.
  void Draw(int area, int page, double scrolled) {
    for (int pass = 0; pass < 2; ++pass) {
      Clear_Scrollable_View_Area(area);
      Begin_Field_Layout(area);
      Build_Single_Page(area, page);
      if (pass == 1) Set_View_Area_Scroll_Fraction(area, 0.0, scrolled);
      Record_Drawn_Texts(pass == 1 ? 1 : 0);
      Refresh_Scrollable_View_Area(area);
    }
  }

  Single_Component_Rec rec_{};
  int saved_refresh_ = 0;
};

// The words of one view of a page: none over another, over a control's box or past the
// area's visible right edge. Returns the words (the sketches' own labels left out).
std::vector<Box> Check_View(int area, int visible_right) {
  std::vector<Box> controls, drawings;
  Page_Boxes(area, &controls, &drawings);
  std::vector<Box> words;
  for (const Box& w : Drawn_Words())
    if (std::none_of(drawings.begin(), drawings.end(), [&](const Box& d) { return Cross(w, d); })) words.push_back(w);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Box& w = words[i];
    EXPECT_LE(w.x1, visible_right) << '"' << w.what << "\" at (" << w.x0 << ", " << w.y1 << ") runs past the edge";
    for (std::size_t k = i + 1; k < words.size(); ++k)
      EXPECT_FALSE(Cross(w, words[k])) << '"' << w.what << "\" at (" << w.x0 << ", " << w.y1 << ") over \""
                                       << words[k].what << "\" at (" << words[k].x0 << ", " << words[k].y1 << ")";
    for (const Box& c : controls) {
      if (Cross(w, c) && !Inside(w, c))
        ADD_FAILURE() << '"' << w.what << "\" at (" << w.x0 << ", " << w.y1 << ") over the " << c.what << " at ("
                      << c.x0 << ", " << c.y0 << ")";
    }
  }
  for (const std::string& label : Cut_Labels(area, visible_right)) ADD_FAILURE() << '"' << label << "\" is cut";
  return words;
}

TEST_F(SingleComponentPageTexts, EveryPageWritesItsWordsClearOfEachOtherAndShowsItsSymbols) {
  // The page region of the sheet centred on 1280 × 1024, with its vertical slider.
  constexpr int X0 = 160, Y0 = 210, Width = 960, Height = 640, Slider = 17;
  const struct {
    int page;
    std::vector<const char*> symbols;
  } pages[] = {
      {Single_Page_General, {"γ"}},
      {Single_Page_Bolted, {"≤"}},
      {Single_Page_Welded, {"≤", "⊥", "∥", "φ"}},
      {Single_Page_Tstub_Tension, {"≤"}},
      {Single_Page_Tstub_Compression, {"≤", "β"}},
  };
  for (const auto& p : pages) {
    const int area = Create_Scrollable_View_Area(X0, Y0, X0 + Width, Y0 + Height, 0, 1);
    ASSERT_GE(area, 0);
    // A page taller than the area is looked at from its top, its middle and its end.
    for (const double scrolled : {0.0, 0.5, 1.0}) {
      SCOPED_TRACE("page " + std::to_string(p.page) + " scrolled " + std::to_string(scrolled));
      Draw(area, p.page, scrolled);
      int content_w = 0, content_h = 0;
      Get_View_Area_Content_Size(area, &content_w, &content_h);
      if (scrolled > 0 && content_h <= Height) break;
      const std::vector<Box> words = Check_View(area, X0 + Width - Slider);
      ASSERT_FALSE(words.empty());
      if (scrolled == 0.0) {
        for (const char* symbol : p.symbols) EXPECT_TRUE(Has_Word_With(words, symbol)) << symbol;
      }
      // The code page's box-drawing letters and accents that the symbol bytes would show.
      for (const char* garbled : {"└", "¾", "┌", "ç", "å", "▓", "╗"})
        EXPECT_FALSE(Has_Word_With(words, garbled)) << garbled;
    }
    Delete_Scrollable_View_Area(area);
  }
}

// Four bolts a row: the T-stub page adds the stiffener and the note on the model, which wraps
// at the column's edge like the others.
TEST_F(SingleComponentPageTexts, TheFourBoltTstubPageWrapsItsNotes) {
  End_Single_Page(&rec_);
  rec_.tstub_tension.n_sr = 4;
  Begin_Single_Page(&rec_);
  constexpr int X0 = 160, Y0 = 210, Width = 960, Height = 640, Slider = 17;
  const int area = Create_Scrollable_View_Area(X0, Y0, X0 + Width, Y0 + Height, 0, 1);
  ASSERT_GE(area, 0);
  for (const double scrolled : {0.0, 1.0}) {
    SCOPED_TRACE("scrolled " + std::to_string(scrolled));
    Draw(area, Single_Page_Tstub_Tension, scrolled);
    const std::vector<Box> words = Check_View(area, X0 + Width - Slider);
    if (scrolled == 0.0) {
      EXPECT_TRUE(Has_Word_With(words, "Zugsteife"));
    } else {
      EXPECT_TRUE(Has_Word_With(words, "Randbedingungen"));
    }
  }
  Delete_Scrollable_View_Area(area);
}

}  // namespace

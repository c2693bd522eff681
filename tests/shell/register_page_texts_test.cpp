// The main sheet of the example position drawn headless, page by page, as the edit loop draws
// it: every word the window library writes stands clear of every other word and of every
// control's box, and the register tabs carry their labels. And every register page of every
// example position writes its texts in code page 850.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/drawn_words.h"
#include "fixtures/example_sheet.h"
#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "joint/joint_record.h"
#include "pages/load_tables.h"
#include "platform/display_backend.h"
#include "platform/window_drawing.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"
#include "shell/interactive_start.h"
#include "shell/page_flags.h"
#include "shell/project_files.h"
#include "verification/joint_verification.h"

namespace {

using drawn_words::Box;
using drawn_words::Cross;
using drawn_words::Drawn_Words;
using drawn_words::Inside;

namespace fs = std::filesystem;

// The controls' boxes on the screen (check and radio pictures, value and choice fields, image
// buttons) and the drawing areas, whose own texts are the drawings' business.
void Page_Boxes(int view_area, std::vector<Box>* controls, std::vector<Box>* drawings) {
  const Scrollable_View_Area_Rec* a = View_Area(view_area);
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
      case VIEW_IMAGE_BUTTON: controls->push_back({x, y, X0 + it->x1, Y0 + it->y1, "button"}); break;
      case VIEW_BITMAP: controls->push_back({x, y, X0 + it->x1, Y0 + it->y1, "picture"}); break;
      case VIEW_DRAW_AREA: drawings->push_back({x, y, X0 + it->x1, Y0 + it->y1, "drawing"}); break;
      default: break;
    }
  }
}

class RegisterPageTexts : public ::testing::Test {
 protected:
  void SetUp() override { example_sheet::Prepare(temp_.Path()); }
  void TearDown() override { example_sheet::Release(); }
  Temp_Folder temp_;
};

TEST_F(RegisterPageTexts, EveryPageWritesItsWordsClearOfEachOtherAndOfTheControls) {
  Record_Drawn_Texts(1);
  int view_area = -1, page_area = -1;
  Open_Main_Sheet(153, &view_area, &page_area);

  // The tabs' labels, each line as the register writes it.
  const std::vector<Drawn_Text_Rec> sheet_texts = Drawn_Texts();
  Register_Tab_Rec tabs[6];
  const int count = Get_Register_Tabs(153, tabs);
  ASSERT_GT(count, 0);
  for (int i = 0; i < count; ++i) {
    const char* label = Get_Register_Tab_Label(tabs[i].code);
    ASSERT_NE(label, nullptr) << tabs[i].code;
    std::istringstream lines(label);
    for (std::string line; std::getline(lines, line);) {
      const bool found = std::any_of(sheet_texts.begin(), sheet_texts.end(), [&](const Drawn_Text_Rec& d) {
        return d.bytes == line && d.x >= tabs[i].x0 && d.x <= tabs[i].x1;
      });
      EXPECT_TRUE(found) << "tab " << tabs[i].code << ": " << Screen_Text_To_Utf8(line.data(), int(line.size()));
    }
  }

  // The results page shows the combinations' results: one silent run first, as its tab does.
  Pack_Page_Flags(&Joint_Master);
  Run_Joint_Verification(&Joint_Master, nullptr);
  Unpack_Page_Flags(&Joint_Master);
  for (const int page : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE("page " + std::to_string(page));
    Current_Register_Page = page;
    Record_Drawn_Texts(1);
    Draw_Main_Sheet_Page(page, view_area, page_area, 0, 0);
    std::vector<Box> controls, drawings;
    Page_Boxes(view_area, &controls, &drawings);
    std::vector<Box> words;
    for (const Box& w : Drawn_Words())
      if (std::none_of(drawings.begin(), drawings.end(), [&](const Box& d) { return Cross(w, d); })) words.push_back(w);
    ASSERT_FALSE(words.empty());
    if (page == 4) {
      // The load table's header names its cells: the members as the joint has them and the
      // force of each cell with its unit.
      for (const char* heading : {"Träger", "Stütze unten", "Stütze oben", "N [kN]", "M [kNm]", "V [kN]", "Bezeichnung"}) {
        const std::string line = Utf8_To_Cp850(heading);
        EXPECT_TRUE(std::any_of(Drawn_Texts().begin(), Drawn_Texts().end(),
                                [&](const Drawn_Text_Rec& d) { return d.bytes == line; }))
            << heading;
      }
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
      for (std::size_t k = i + 1; k < words.size(); ++k)
        EXPECT_FALSE(Cross(words[i], words[k])) << '"' << words[i].what << "\" at (" << words[i].x0 << ", "
                                                << words[i].y1 << ") over \"" << words[k].what << "\" at ("
                                                << words[k].x0 << ", " << words[k].y1 << ")";
      for (const Box& c : controls)
        if (Cross(words[i], c) && !Inside(words[i], c))
          ADD_FAILURE() << '"' << words[i].what << "\" at (" << words[i].x0 << ", " << words[i].y1 << ") over the "
                        << c.what << " at (" << c.x0 << ", " << c.y0 << ")";
    }
  }
}

// The first well-formed UTF-8 sequence of two to four bytes in a text, or npos: a literal that
// missed its conversion to code page 850 shows in the window as "├ñ" for "ä".
std::size_t Utf8_Sequence(const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
    if (n == 0 || i + n >= s.size()) continue;
    bool sequence = true;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if (b < 0x80 || b > 0xBF) sequence = false;
    }
    if (sequence) return i;
  }
  return std::string::npos;
}

TEST(CodePageOfTheDrawnTexts, AUtf8SequenceIsFoundAndCodePage850IsNot) {
  EXPECT_EQ(Utf8_Sequence("L\xC3\xA4nge"), 1u);                     // "Länge" in UTF-8
  EXPECT_EQ(Utf8_Sequence("Gr\xC3\xB6\xC3\x9F" "e"), 2u);          // "Größe"
  EXPECT_EQ(Utf8_Sequence("M\xE2\x8A\xA5"), 1u);                    // "M⊥"
  EXPECT_EQ(Utf8_Sequence(Utf8_To_Cp850("Länge der Flanschwinkel")), std::string::npos);
  EXPECT_EQ(Utf8_Sequence(Utf8_To_Cp850("Größe, Stütze, Verstärkung, Schweißnaht")), std::string::npos);
  EXPECT_EQ(Utf8_Sequence("\xC3"), std::string::npos);                // a lead byte at the end
}

using example_sheet::Example_Run;

// Draws every register page of the open main sheet and returns the texts that hold a UTF-8
// sequence, each with its page.
std::vector<std::string> Pages_With_Utf8(int application, int view_area, int page_area) {
  std::vector<std::string> found;
  Pack_Page_Flags(&Joint_Master);
  Run_Joint_Verification(&Joint_Master, nullptr);
  Unpack_Page_Flags(&Joint_Master);
  Register_Tab_Rec tabs[6];
  const int count = Get_Register_Tabs(application, tabs);
  for (int i = 0; i < count; ++i) {
    const int page = tabs[i].code - 10000;
    Current_Register_Page = page;
    Record_Drawn_Texts(1);
    Draw_Main_Sheet_Page(page, view_area, page_area, 0, 0);
    for (const Drawn_Text_Rec& d : Drawn_Texts())
      if (Utf8_Sequence(d.bytes) != std::string::npos)
        found.push_back("page " + std::to_string(page) + ": \"" + Screen_Text_To_Utf8(d.bytes.data(), int(d.bytes.size())) +
                        "\"");
  }
  return found;
}

class ExamplePageCodePage : public ::testing::Test {
 protected:
  void TearDown() override { example_sheet::Release(); }
  // Opens the run's position in the main sheet.
  void Open(const Example_Run& r, int* view_area, int* page_area) {
    example_sheet::Open_Run(r, temp_.Path(), view_area, page_area);
    ASSERT_NE(View_Area(*view_area), nullptr) << "the main sheet has no page area";
  }
  void Close() {
    example_sheet::Release();
    unsetenv("JX_APPLICATION_NUMBER");
  }
  Temp_Folder temp_;
};

// The examples show the items of the further states: stiffeners (stiffened), a haunch (haunch),
// flange cleats (flange_cleat), splice plates (splice_plates), both sides (two_sided); the
// example position shows them once more with its column stiffeners and intermediate stiffeners
// switched on.
TEST_F(ExamplePageCodePage, EveryRegisterPageOfEveryExampleDrawsItsTextsInCodePage850) {
  const std::vector<Example_Run> runs = example_sheet::Example_Window_Runs();
  ASSERT_GE(runs.size(), 10u);
  for (const Example_Run& r : runs) {
    SCOPED_TRACE(r.Name());
    int view_area = -1, page_area = -1;
    Open(r, &view_area, &page_area);
    if (HasFatalFailure()) return;
    for (const std::string& text : Pages_With_Utf8(r.application, view_area, page_area)) ADD_FAILURE() << text;
    if (r.folder.filename() == "position") {
      SCOPED_TRACE("with column stiffeners");
      Joint_Master.geometry.column_stiffeners = 1;
      for (Joint_Side_Rec& side : Joint_Master.geometry.sides) side.n_intermediate_stiffeners = 1;
      for (const std::string& text : Pages_With_Utf8(r.application, view_area, page_area)) ADD_FAILURE() << text;
    }
    Close();
  }
}

}  // namespace

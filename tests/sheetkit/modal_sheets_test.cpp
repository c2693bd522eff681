#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/screen_pixels.h"
#include "fixtures/transcript_capture.h"
#include "foundation/code_page.h"
#include "foundation/tool_messages.h"
#include "page_fixture.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "sheetkit/modal_sheets.h"
#include "sheetkit/program_hints_page.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/sheet_hover.h"
#include "sheetkit/sheet_values.h"
#include "sheetkit/view_areas.h"

namespace {

std::vector<std::uint32_t> Pixels(int x0, int y0, int x1, int y1) {
  std::vector<std::uint32_t> out;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) out.push_back(Screen_Pixel(x, y));
  return out;
}

// A fresh session for the sheets: the script, empty tables, centred sheets.
struct Sheet_Session {
  Transcript_Capture transcript;
  explicit Sheet_Session(const std::string& script) {
    Begin_Sheet_Session(transcript, script);
    Init_Input_Sheet_Layout_Rec(&layout);
    Init_Input_Field_Slots(4, pages);
  }
  ~Sheet_Session() {
    Delete_All_Scrollable_View_Areas();
    KWQ_Reset_Sheets();
    Reset_Hover_Engine();
    Field_Layout.area = -1;
  }
  Input_Sheet_Layout_Rec layout;
  Input_Field_Slot_Rec pages[4];
};

// What the page callbacks of a test see.
struct Page_Probe {
  double stored = 2.5;
  std::vector<double> shown;
  int refusals_left = 0;
  int area_x0 = 0, area_y0 = 0, area_x1 = 0, area_y1 = 0;
  std::vector<int> drawn;
};
Page_Probe Probe;

void Draw_Factor_Page(int area, int) {
  Add_Float_Value_Field_Limited(20, 30, &Probe.stored, 10.0, 6, 1, 0, 1000, "Dicke", nullptr);
  Probe.shown.push_back(Probe.stored);
  const Scrollable_View_Area_Rec* a = View_Area(area);
  Probe.area_x0 = a->x0, Probe.area_y0 = a->y0, Probe.area_x1 = a->x1, Probe.area_y1 = a->y1;
}
int Refuse_Once(int) { return Probe.refusals_left-- > 0 ? 7 : 0; }
void Draw_Numbered_Page(int, int) { Probe.drawn.push_back(Get_Selected_Sheet_Page()); }

}  // namespace

// The hint of a number field of width 8 at (40, 200): its box is 40 … 119 by 187 … 205, the
// hint two lines ("Wert" 31, "in mm" 38, + 6) 44 × 30 below it from the field's centre 79.
TEST(HoverEngine, HintShownWhileTheMouseRestsOnTheField) {
  Page_Fixture page("move 160 295\nmove 400 400\nmove 140 295\nend\n");
  Reset_Hover_Engine();
  int dx = 0, dy = 0;
  Register_Hover_Area(page.escape, page.area, Page_Fixture::X0, Page_Fixture::Y0, Page_Fixture::X1,
                      Page_Fixture::Y1, &dx, &dy);
  ASSERT_EQ(Hover_Engine_Active, 1);
  Begin_Field_Layout(page.area);
  double v = 1.5;
  Add_Float_Value_Field(40, 200, &v, 8, 1, nullptr);
  EXPECT_EQ(Last_Field_Box.right, 119);
  Attach_Field_Hint("Wert\nin mm", 1, 0);
  Refresh_Scrollable_View_Area(page.area);
  const int X0 = 100 + 79, Y0 = 100 + 210;
  const auto before = Pixels(X0, Y0, X0 + 43, Y0 + 29);
  Edit_Prop_Sheet();
  int x0, y0, x1, y1;
  ASSERT_EQ(Hover_Hint_Shown(&x0, &y0, &x1, &y1), 1);
  EXPECT_EQ(x0, X0);
  EXPECT_EQ(y0, Y0);
  EXPECT_EQ(x1 - x0 + 1, 44);
  EXPECT_EQ(y1 - y0 + 1, 30);
  EXPECT_EQ(Screen_Pixel(X0, Y0 + 10), static_cast<std::uint32_t>(Nearest_Color_Index(64, 64, 64)));
  Edit_Prop_Sheet();
  EXPECT_EQ(Hover_Hint_Shown(nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Pixels(X0, Y0, X0 + 43, Y0 + 29), before);
  Edit_Prop_Sheet();  // on the field's left edge: the test is strict
  EXPECT_EQ(Hover_Hint_Shown(nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Unregister_Hover_Area(), 0);
  EXPECT_EQ(Hover_Engine_Active, 0);
}

TEST(HoverEngine, HintTextsAreCutIntoBoundedLines) {
  Page_Fixture page("end\n");
  Reset_Hover_Engine();
  int dx = 0, dy = 0;
  Register_Hover_Area(page.escape, page.area, 100, 100, 600, 500, &dx, &dy);
  Begin_Field_Layout(page.area);
  const struct {
    std::string text;
    int state, lines, height;
  } cases[] = {
      {"a\nb\nc", 1, 3, 42},
      {std::string(120, 'x'), 1, 2, 30},
      {"1\n2\n3\n4\n5\n6\n7", -1, 5, 66},  // a read-only field keeps its hint
      {std::string(600, 'y'), 1, 5, 66},
  };
  for (const auto& c : cases) {
    Field_Hint_Count = 0;
    Last_Field_Box = {0, 0, 10, 10, c.state};
    Attach_Field_Hint(c.text.c_str(), 0, 0);
    ASSERT_EQ(Field_Hint_Count, 1) << c.text;
    EXPECT_EQ(Field_Hints[0].line_count, c.lines) << c.text;
    EXPECT_EQ(Field_Hints[0].box_height, c.height) << c.text;
  }
  EXPECT_EQ(std::strlen(Field_Hints[0].lines[0]), 99u);
  Field_Hint_Count = 0;
  Last_Field_Box.active = 0;
  Attach_Field_Hint("aus", 0, 0);
  EXPECT_EQ(Field_Hint_Count, 0);
  Unregister_Hover_Area();
}

// The first sheet on a 1280 × 1024 screen with the default layout (content 200 × 150, margins
// 8): 216 × 226 pixels centred on (640, 512).
TEST(ModalSheets, GeometryAndTheButtonsResults) {
  const struct {
    int type;
    const char* script;
    int result;
  } cases[] = {
      {0, "click 720 600\n", 1},   // confirm at x1 − 8 − 23 = 716, y1 − 29 = 595
      {0, "click 540 600\n", 0},   // cancel at x0 + 8 − 3 = 537
      {1, "click 592 600\n", 0},   // "Weiter" at the centre − 50
      {3, "click 592 600\n", 1},
  };
  for (const auto& c : cases) {
    Sheet_Session s(std::string(c.script) + "end\n");
    s.layout.type = c.type;
    s.pages[0].draw = Draw_Factor_Page;
    Probe = {};
    EXPECT_EQ(Show_Modal_Sheet(&s.layout, &s.pages[0]), c.result) << c.type << c.script;
    EXPECT_EQ(Probe.area_x0, 540);
    EXPECT_EQ(Probe.area_y0, 440);
    EXPECT_EQ(Probe.area_x1, 739);
    EXPECT_EQ(Probe.area_y1, 589);
    EXPECT_EQ(Sheet_Position[0], 532);
    EXPECT_EQ(Sheet_Position[1], 399);
    EXPECT_EQ(Sheet_Depth, 0);
  }
}

TEST(ModalSheets, UnitFactorShownOnEveryPassAndCommittedOnConfirm) {
  // The field lies at content (20, 30): screen (560 + 27, 470).
  Sheet_Session s("click 720 600\nclick 590 466\nvalue 30\nclick 720 600\nend\n");
  s.pages[0].draw = Draw_Factor_Page;
  s.pages[0].check = Refuse_Once;
  Probe = {};
  Probe.refusals_left = 1;
  EXPECT_EQ(Show_Modal_Sheet(&s.layout, &s.pages[0]), 1);
  EXPECT_DOUBLE_EQ(Probe.stored, 3.0);
  ASSERT_GE(Probe.shown.size(), 2u);
  EXPECT_EQ(Probe.shown[0], 25.0);
  EXPECT_EQ(Probe.shown[1], 25.0);  // after the refused confirm, shown again in display units
  EXPECT_EQ(Shadow_Record_Count(2), 0);
}

TEST(ModalSheets, PresetCodeConfirmsWithoutTheUser) {
  Sheet_Session s("end\n");
  s.layout.preset_code = 200;
  s.pages[0].draw = Draw_Factor_Page;
  Probe = {};
  EXPECT_EQ(Show_Modal_Sheet(&s.layout, &s.pages[0]), 1);
  EXPECT_EQ(s.layout.preset_code, -1);
  EXPECT_EQ(Probe.stored, 2.5);
}

TEST(ModalSheets, TabsOfFourPagesAndTheFirstPresentPage) {
  Sheet_Session s("tab 1002\ntab 1001\nclick 1000 1000\nend\n");
  s.layout.content_width = 500;
  for (int i = 0; i < 4; ++i) {
    s.pages[i].draw = Draw_Numbered_Page;
    std::snprintf(s.pages[i].tab_label, sizeof s.pages[i].tab_label, "Seite %d", i + 1);
  }
  s.pages[1].state = 0;  // its tab leaves the page shown
  s.pages[3].state = -2;
  s.layout.last_page = 3;  // absent: the first present page from it (wrapping) is page 0
  s.layout.preset_code = -1;
  Probe = {};
  // Three present pages of content width 500: (500 + 20 − 2) / 3.
  s.layout.type = 0;
  Show_Paged_Sheet(&s.layout, 4, s.pages);
  ASSERT_FALSE(Probe.drawn.empty());
  EXPECT_EQ(Probe.drawn.front(), 0);
  EXPECT_EQ(Probe.drawn.back(), 2);
  for (int p : Probe.drawn) EXPECT_NE(p, 1);
}

namespace {
int Nested_Result = -1;
double Outer_Value = 4.0, Inner_Value = 1.5;
Input_Sheet_Layout_Rec Inner_Layout;
Input_Field_Slot_Rec Inner_Page;
void Draw_Inner(int, int) { Add_Float_Value_Field_Limited(20, 30, &Inner_Value, 100.0, 6, 1, 0, 1e6, nullptr, nullptr); }
int Open_Inner(int code) {
  if (code != 2000) return 0;
  Init_Input_Sheet_Layout_Rec(&Inner_Layout);
  Init_Input_Field_Slots(1, &Inner_Page);
  Inner_Page.draw = Draw_Inner;
  Inner_Layout.preset_code = 200;
  Nested_Result = Show_Modal_Sheet(&Inner_Layout, &Inner_Page);
  return 1;
}
void Draw_Outer(int, int) {
  Add_Float_Value_Field_Limited(20, 30, &Outer_Value, 10.0, 6, 1, 0, 1e6, nullptr, nullptr);
  Probe.shown.push_back(Outer_Value);
}
}  // namespace

TEST(ModalSheets, NestedSheetCommitsOnlyItsOwnRecords) {
  Sheet_Session s("click 600 500\nclick 540 600\nend\n");
  s.pages[0].draw = Draw_Outer;
  s.layout.event = Open_Inner;
  Probe = {};
  Outer_Value = 4.0;
  Inner_Value = 1.5;
  EXPECT_EQ(Show_Modal_Sheet(&s.layout, &s.pages[0]), 0);  // cancelled: commits all the same
  EXPECT_EQ(Nested_Result, 1);
  EXPECT_DOUBLE_EQ(Inner_Value, 1.5);
  ASSERT_GE(Probe.shown.size(), 2u);
  EXPECT_EQ(Probe.shown.back(), 40.0);  // the outer record stayed while the inner sheet closed
  EXPECT_DOUBLE_EQ(Outer_Value, 4.0);
}

TEST(ModalSheets, MoreThanTenOpenSheetsAreRefused) {
  Sheet_Session s("end\n");
  // Eleven sheets opened from each other's page-shown callback: the eleventh is refused.
  static Input_Sheet_Layout_Rec layouts[12];
  static Input_Field_Slot_Rec pages[12];
  static int results[12];
  for (int k = 0; k < 12; ++k) {
    Init_Input_Sheet_Layout_Rec(&layouts[k]);
    Init_Input_Field_Slots(1, &pages[k]);
    layouts[k].preset_code = 200;
    layouts[k].page_shown = [](int) {
      const int d = Sheet_Depth;
      if (d < 11) results[d] = Show_Modal_Sheet(&layouts[d], &pages[d]);
    };
    results[k] = -1;
  }
  results[0] = Show_Modal_Sheet(&layouts[0], &pages[0]);
  EXPECT_EQ(results[0], 1);
  EXPECT_EQ(results[9], 1);
  EXPECT_EQ(results[10], 0);
  EXPECT_NE(s.transcript.Text().find("too many open sheets"), std::string::npos);
  EXPECT_EQ(Sheet_Depth, 0);
}

TEST(ProgramHintsPage, CountsTheHintsSwitchedOff) {
  Page_Fixture page("end\n");
  const struct {
    int flags[4];
    int reactivate;
    const char* word;
    const char* verb;
    const char* button;
  } cases[] = {
      {{1, 1, 1, 1}, 0, "keiner", "ist", "0 Hinweis wieder aktivieren"},
      {{0, 1, 0, 1}, 0, "zwei", "sind", "2 Hinweise wieder aktivieren"},
      {{0, 0, 0, 1}, 1, "keiner", "ist", "0 Hinweis wieder aktivieren"},
  };
  for (const auto& c : cases) {
    int flags[4] = {c.flags[0], c.flags[1], c.flags[2], c.flags[3]};
    Hints_Reactivate_Result = c.reactivate;
    Clear_Scrollable_View_Area(page.area);
    Draw_Program_Hints_Page(page.area, flags, 400);
    std::string texts;
    const View_Item_Rec* button = nullptr;
    for (View_Item_Rec* it = View_Area(page.area)->first_item; it; it = it->next) {
      if (it->text) texts += std::string(it->text) + "|";
      if (it->type == VIEW_IMAGE_BUTTON) button = it;
    }
    EXPECT_NE(texts.find(std::string("|") + c.word + "|"), std::string::npos) << texts;
    EXPECT_NE(texts.find(std::string("Programmhinweisen ") + c.verb + "|"), std::string::npos) << texts;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->x0, 94);
    if (c.reactivate) {
      for (int f : flags) EXPECT_EQ(f, 1);
    }
    EXPECT_EQ(Hints_Reactivate_Result, 0);
  }
  Field_Layout.area = -1;
}

// On a page 400 wide the explanation box runs from x 15 to 380 (bx 18): every line of the small
// font ends inside it, above its bottom side, and together they keep the explanation's words.
TEST(ProgramHintsPage, ExplanationLinesStayInsideTheirBox) {
  Page_Fixture page("end\n");
  int flags[4] = {1, 1, 1, 1};
  Clear_Scrollable_View_Area(page.area);
  Draw_Program_Hints_Page(page.area, flags, 400);
  std::string words;
  int last_baseline = 0, box_bottom = 0, lines = 0;
  for (View_Item_Rec* it = View_Area(page.area)->first_item; it; it = it->next) {
    if (it->type == VIEW_LINE) box_bottom = std::max({box_bottom, it->y0, it->y1});
    if (it->type != VIEW_TEXT || it->text == nullptr || (it->font & 0xFFFF) != 4098) continue;
    ++lines;
    Pop_RFont(4098);
    int left = 0, right = 0;
    pxQTxX(it->text, static_cast<int>(std::strlen(it->text)), &left, &right);
    Push_RFont();
    EXPECT_GE(it->x0, 15) << it->text;
    EXPECT_LT(it->x0 + right - left, 380) << it->text;
    last_baseline = std::max(last_baseline, it->y0);
    words += std::string(words.empty() ? "" : " ") + it->text;
  }
  EXPECT_GE(lines, 4);
  EXPECT_GT(box_bottom, last_baseline + 1);
  EXPECT_EQ(words, "Programmhinweise machen den Anwender darauf aufmerksam, dass die aktuellen Einstellungen "
                   "entweder den Anwendungsvoraussetzungen nicht entsprechen oder zu ungültigen bzw. "
                   "außergewöhnlichen Ergebnissen führen."_cp);
  Field_Layout.area = -1;
}

namespace {
// The colour inside each of three tabs when a page is drawn, and the page drawn.
struct Tab_Look {
  int page;
  std::uint32_t inside[3];
};
std::vector<Tab_Look> Tab_Looks;
void Draw_Tab_Probe_Page(int, int) {
  // Three pages of content 400 × 300, margins 8, band 30, m 10: the sheet is 436 × 426 centred
  // on (640, 512), so (422, 299); the band starts at (430, 340), tabs (400 + 20 − 2)/3 = 139
  // wide and one apart: 430 … 569, 570 … 709, 710 …; inside each, 10 px from its right end and
  // 8 px below the band's top, above the label.
  Tab_Look look{Get_Selected_Sheet_Page(), {}};
  for (int k = 0; k < 3; ++k) look.inside[k] = Screen_Pixel(559 + 140 * k, 348);
  Tab_Looks.push_back(look);
}
int Keep_Page(int, int) { return 1; }
}  // namespace

// The tab of the page shown is raised (the sheet's colour), the others lowered (grey), after
// a change of page and after a change the sheet refused.
TEST(ModalSheets, RaisedTabFollowsThePageShown) {
  const struct {
    const char* script;
    bool refuse;
    int page;
  } runs[] = {
      {"tab 1002\nend\n", false, 2},
      {"tab 1001\nend\n", true, 0},
  };
  for (const auto& run : runs) {
    Sheet_Session s(run.script);
    s.layout.content_width = 400;
    s.layout.content_height = 300;
    if (run.refuse) s.layout.may_change_page = Keep_Page;
    for (int i = 0; i < 3; ++i) {
      s.pages[i].draw = Draw_Tab_Probe_Page;
      std::snprintf(s.pages[i].tab_label, sizeof s.pages[i].tab_label, "Seite %d", i + 1);
    }
    Tab_Looks.clear();
    Show_Paged_Sheet(&s.layout, 3, s.pages);
    ASSERT_GE(Tab_Looks.size(), 2u) << run.script;
    const Tab_Look& last = Tab_Looks.back();
    EXPECT_EQ(last.page, run.page) << run.script;
    const std::uint32_t raised = static_cast<std::uint32_t>(GetKWQColor(-1)) & 0xFFFFFF;
    const std::uint32_t lowered = static_cast<std::uint32_t>(Nearest_Color_Index(190, 186, 178));
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(last.inside[k] & 0xFFFFFF, k == run.page ? raised : lowered) << run.script << " tab " << k;
  }
}

namespace {
std::vector<int> Register_Drawn;
void Draw_Register_Page(int, int) { Register_Drawn.push_back(Get_Selected_Sheet_Page()); }
}  // namespace

// The older sheet of two pages, content 300 × 200: side margin 10, top 40, bottom 35, band 30,
// so 340 × 325 centred on (640, 512): (470, 350) … (809, 674), confirm at (779, 645).
TEST(ModalSheets, RegisterSheetRemembersItsPageAndConfirmsWithCodeTwo) {
  const struct {
    const char* script;
    int result;
    int first_drawn;
  } runs[] = {
      {"tab 1001\nclick 785 650\n", 1, 0},
      {"click 480 650\n", 0, 1},  // the page selected last comes first; cancel
  };
  Sheet_Session s("");
  for (const auto& run : runs) {
    s.transcript.Script(std::string(run.script) + "end\n");
    KWQ_Reset_Sheets();
    Init_Prop_Sheets();
    Reset_Sheet_Centres();
    for (int i = 0; i < 2; ++i) s.pages[i].draw = Draw_Register_Page;
    Register_Drawn.clear();
    EXPECT_EQ(Show_Register_Sheet(200, 300, "Alt", 2, s.pages, nullptr, "Hilfe"), run.result) << run.script;
    ASSERT_FALSE(Register_Drawn.empty());
    EXPECT_EQ(Register_Drawn.front(), run.first_drawn) << run.script;
    EXPECT_EQ(Sheet_Depth, 0);
  }
}

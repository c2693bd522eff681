#include "platform/prop_sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/transcript_capture.h"
#include "platform/message_box.h"
#include "platform/mouse_keys.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"

namespace {

int ended_with = -1;
void Record_End(int code) { ended_with = code; }

int close_calls = 0;
int Close_Asking() {
  ++close_calls;
  Init_Message();
  Fill_Message("Aktuelle Bearbeitung abbrechen?");
  return Answer_is_Yes(1) ? 32768 : 0;
}
int Close_Refusing() {
  ++close_calls;
  return 0;
}

// The start-up sheet: a register with three tabs, the toolbar area that reports pointer
// moves and the page area.
struct Start_Sheet {
  int reg, tab1, tab3, toolbar, page;
  Start_Sheet() {
    KWQ_Reset_Sheets();
    KWQ_Set_Session_End_Handler(Record_End);
    ended_with = -1;
    close_calls = 0;
    Init_Prop_Sheets();
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
    reg = Add_Register_to_PS(4, 6, NPIXEL_X - 6, NPIXEL_Y - 6, 50);
    tab1 = Add_Member_to_Register(reg, 4, 74, 1, 10001);
    Add_Member_to_Register(reg, 75, 145, 1, 10002);
    tab3 = Add_Member_to_Register(reg, 146, 216, 1, 10003);
    toolbar = Add_Escape_Area_to_PS(NPIXEL_X - 321, 3, NPIXEL_X - 6, 42, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(toolbar, 1);
    page = Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, NPIXEL_Y - 26, 1, 100);
    Activate_Prop_Sheet();
  }
  ~Start_Sheet() { KWQ_Reset_Sheets(); }
};

}  // namespace

TEST(PropSheets, EventsReturnTheCodeOfWhatTheyHit) {
  Transcript_Capture t;
  t.Script(
      "tab 10003\n"
      "move 20 300\n"       // page area does not report moves: polled over
      "move 1000 20\n"      // toolbar reports the move
      "click 500 500\n"     // page area
      "click 100 30\n"      // the second tab by its place
      "tab 10009\n"         // no such tab: noted and polled over
      "click 2 1020\n"      // nothing there
      "click 30 30\n");
  Start_Sheet s;
  EXPECT_EQ(Get_Selected_Register_Code(), 10001);
  EXPECT_EQ(Edit_Prop_Sheet(), 10003);
  EXPECT_EQ(Get_Selected_Register_Code(), 10003);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_EQ(M_XPOS, 1000);
  EXPECT_EQ(M_LEFT, 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 100);
  EXPECT_EQ(M_LEFT, 1);
  EXPECT_EQ(M_YPOS, 500);
  EXPECT_EQ(Edit_Prop_Sheet(), 10002);
  EXPECT_EQ(Edit_Prop_Sheet(), 10001);
  EXPECT_NE(t.Text().find("script: line 6: no tab 10009 on this sheet"), std::string::npos);
}

TEST(PropSheets, InactiveElementsAreNotHit) {
  Transcript_Capture t;
  t.Script("click 500 500\nclick 500 500\n");
  Start_Sheet s;
  const int inner = Add_Escape_Area_to_PS(400, 400, 600, 600, 1, 7);
  Change_Activity_PS(inner, 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 100);
  Change_Activity_PS(inner, 1);
  EXPECT_EQ(Edit_Prop_Sheet(), 7);  // later elements lie on top
}

TEST(PropSheets, ExhaustedScriptTakesTheCloseRoad) {
  Transcript_Capture t;
  t.Script("tab 10001\n");
  Start_Sheet s;
  KWQSetCloseFct(Close_Asking);
  EXPECT_EQ(Edit_Prop_Sheet(), 10001);
  EXPECT_EQ(Edit_Prop_Sheet(), KWQ_SESSION_ENDED);
  EXPECT_EQ(close_calls, 1);
  EXPECT_EQ(ended_with, 0);
  EXPECT_EQ(Edit_Prop_Sheet(), KWQ_SESSION_ENDED);  // ended stays ended
  const std::string text = t.Text();
  EXPECT_NE(text.find("polls without an event"), std::string::npos);
  EXPECT_NE(text.find("question: Aktuelle Bearbeitung abbrechen? -> yes"), std::string::npos);
  KWQSetCloseFct(nullptr);
}

TEST(PropSheets, CloseThatIsRefusedGoesOnAndARefusingProgramStillEnds) {
  Transcript_Capture t;
  t.Script("close\nanswer no\ntab 10003\nend\n");
  Start_Sheet s;
  KWQSetCloseFct(Close_Asking);
  // close → the question is answered no → the sheet goes on to the tab.
  EXPECT_EQ(Edit_Prop_Sheet(), 10003);
  EXPECT_EQ(Edit_Prop_Sheet(), KWQ_SESSION_ENDED);
  EXPECT_EQ(close_calls, 2);

  Transcript_Capture t2;
  Start_Sheet s2;
  KWQSetCloseFct(Close_Refusing);
  EXPECT_EQ(Edit_Prop_Sheet(), KWQ_SESSION_ENDED);  // no script: the close road at once
  EXPECT_EQ(close_calls, 3);
  KWQSetCloseFct(nullptr);
}

TEST(PropSheets, BadScriptLineEndsTheSession) {
  Transcript_Capture t;
  t.Script("tab 10003\nklick 1 2\ntab 10001\n");
  Start_Sheet s;
  EXPECT_EQ(Edit_Prop_Sheet(), 10003);
  EXPECT_EQ(Edit_Prop_Sheet(), KWQ_SESSION_ENDED);
  EXPECT_NE(t.Text().find("script: line 2: cannot read \"klick 1 2\""), std::string::npos);
}

TEST(Window, FrameTitleGoesToTheTranscriptInUtf8) {
  Transcript_Capture t;
  KWQSetFrameTitle("Position 12: St\x81tze A");
  EXPECT_STREQ(KWQGetFrameTitle(), "Position 12: St\x81tze A");
  ASSERT_EQ(t.Lines().size(), 1u);
  EXPECT_EQ(t.Lines()[0], "frame-title: Position 12: Stütze A");
}

// The register writes each tab's label centred in the tab: in the text font (7 pixels a
// character) when every line fits the tab, in the note font (6 pixels) when a line does not,
// cut at the tab's edge when it does not fit that either; never over the next tab.
TEST(PropSheets, TabLabelsAreCentredInsideTheirTabs) {
  Transcript_Capture t;
  Start_Sheet s;
  const int tab4 = Add_Member_to_Register(s.reg, 217, 287, 1, 10004);
  const int tab5 = Add_Member_to_Register(s.reg, 288, 358, 1, 10005);
  struct Case {
    int member, x0, x1;
    const char* label;
    std::vector<std::string> lines;  // as drawn
    int font;
  } cases[] = {
      {s.tab1, 4, 74, "Allgemein", {"Allgemein"}, 4096},                       // 63 of 70 pixels
      {s.tab3, 146, 216, "Anschluss\nrechts", {"Anschluss", "rechts"}, 4096},  // two lines
      {tab4, 217, 287, "Ergebnisse", {"Ergebnisse"}, 4098},                     // 70: no room left
      {tab5, 288, 358, "Schnittkraftverlauf", {"Schnittkraf"}, 4098},           // 114 even at 6
  };
  for (const Case& c : cases) Set_Register_Member_Label(c.member, c.label);
  Record_Drawn_Texts(1);
  Draw_Register_Tabs_PS();
  for (const Case& c : cases) {
    int char_width = 0, height = 0;
    Font_Metrics(c.font, &char_width, &height);
    int previous_baseline = -1;
    for (const std::string& line : c.lines) {
      const auto it = std::find_if(Drawn_Texts().begin(), Drawn_Texts().end(),
                                   [&](const Drawn_Text_Rec& d) { return d.bytes == line && d.x >= c.x0 && d.x <= c.x1; });
      ASSERT_NE(it, Drawn_Texts().end()) << line;
      EXPECT_EQ(it->font, c.font) << line;
      const int width = static_cast<int>(line.size()) * char_width;
      EXPECT_GT(it->x, c.x0) << line;
      EXPECT_LT(it->x + width, c.x1) << line;
      EXPECT_NEAR(it->x + width / 2.0, (c.x0 + c.x1) / 2.0, 1.0) << line;
      // Inside the register's band (y 6 to 50), each line below the one before.
      EXPECT_GE(it->y - height, 6) << line;
      EXPECT_LE(it->y, 50) << line;
      if (previous_baseline >= 0) {
        EXPECT_EQ(it->y, previous_baseline + height) << line;
      }
      previous_baseline = it->y;
    }
  }
  Record_Drawn_Texts(0);
}

TEST(PropSheets, ElementsPastTheSheetCapacityAreRefused) {
  Transcript_Capture t;
  Start_Sheet s;  // holds six elements already
  int last = 0;
  for (int i = 0; i < Prop_Sheet_Capacity; ++i) last = Add_Escape_Area_to_PS(0, 0, 1, 1, 1, 5);
  EXPECT_EQ(last, -1);
  EXPECT_EQ(Add_Single_Button_to_PS(10, 10, 1, 2, "OK", nullptr, 0), -1);
  EXPECT_NE(t.Text().find("sheet full"), std::string::npos);
}

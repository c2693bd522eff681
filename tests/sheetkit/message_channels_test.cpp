// The presentations of the message channels: sheet, box, standard output, questions, the
// list, and screen text with list markup.
#include "sheetkit/message_channels.h"

#include <gtest/gtest.h>

#include <string>

#include "fixtures/transcript_capture.h"
#include "foundation/code_page.h"
#include "foundation/tool_messages.h"
#include "page_fixture.h"
#include "platform/prop_sheets.h"
#include "sheetkit/modal_sheets.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/sheet_hover.h"
#include "sheetkit/view_areas.h"

namespace {

struct Channel_Session {
  Transcript_Capture transcript;
  int channel = -1;
  explicit Channel_Session(const std::string& script) {
    Begin_Sheet_Session(transcript, script);
    for (int c = 0; c < 10; ++c) Close_Message_Channel(c);
    Enable_Tool_Messages();
    channel = Open_Message_Channel();
    Set_Message_Channel_Title(channel, "Hinweise");
    Set_Tool_Message_Mode(2);
    for (const char* line : {"Schraube M20", "Schraube", "ab", "ab"}) Show_Tool_Message("%s", line);
  }
  ~Channel_Session() {
    Delete_All_Scrollable_View_Areas();
    KWQ_Reset_Sheets();
    Reset_Hover_Engine();
    Field_Layout.area = -1;
    for (int c = 0; c < 10; ++c) Close_Message_Channel(c);
    Set_Tool_Message_Mode(0);
    Register_Tool_Screen_Text(nullptr);
  }
};

// The check box of a three-line channel: lines from y = 20 in steps of 16, then y + 25 = 93;
// a 127 wide sheet keeps it at x = 15. Its square (x, y − 10)–(x + 10, y) lies at the view
// area's origin (577, 456) of the centred sheet + (20, 88).
constexpr const char* Tick = "click 597 544\n";

TEST(MessageChannels, HintSheetIsSizedByItsLinesAndItsBoxDecides) {
  {
    Channel_Session s("");
    EXPECT_EQ(Get_Current_Channel_Count(), 3);  // "Schraube" begins like "Schraube M20"
    Input_Sheet_Layout_Rec layout;
    ASSERT_EQ(Prepare_Channel_Sheet_Layout(s.channel, &layout), 1);
    EXPECT_EQ(layout.content_height, 3 * 16 + 50);
    EXPECT_EQ(layout.content_width, Field_Text_Width("Schraube M20", 4096) + 40);
    EXPECT_EQ(layout.content_width, 127);
    EXPECT_STREQ(layout.title, "Hinweise");
    // A line wider than 760 pixels: the sheet stays 800 wide.
    Show_Tool_Message("%s", std::string(200, 'W').c_str());
    Prepare_Channel_Sheet_Layout(s.channel, &layout);
    EXPECT_EQ(layout.content_width, 800);
  }
  struct Case {
    std::string script;
    int again;
  };
  const Case cases[] = {
      {std::string(Tick) + "key Enter\nend\n", 0},
      {"key Enter\nend\n", 1},
      {std::string(Tick) + Tick + "key Enter\nend\n", 1},  // ticked and unticked again
  };
  for (const Case& c : cases) {
    Channel_Session s(c.script);
    EXPECT_EQ(Ask_Show_Hint_Again(), c.again) << c.script;
    EXPECT_EQ(Get_Tool_Message_Mode(), 4);  // the sheet's kind stays the mode
  }
  {
    Channel_Session s(std::string(Tick) + "key Enter\nend\n");
    EXPECT_EQ(Show_Current_Channel_With_Check("Nicht mehr fragen"), 1);
    // The request is cleared afterwards: the next layout has no box.
    Input_Sheet_Layout_Rec layout;
    Prepare_Channel_Sheet_Layout(s.channel, &layout);
    EXPECT_EQ(layout.content_height, 98);
  }
  // Nothing shown: "show again".
  Channel_Session s("");
  Close_Message_Channel(s.channel);
  EXPECT_EQ(Ask_Show_Hint_Again(), 1);
}

TEST(MessageChannels, BoxStandardOutputAndQuestions) {
  {
    Channel_Session s("");
    Show_Tool_Message("^bFett");
    Set_Message_Channel_Symbol(s.channel, 2);
    Show_Message_Channel(s.channel, 0);
    const std::string t = s.transcript.Text();
    // one box of the lines, without their code pairs
    EXPECT_NE(t.find("Schraube M20"), std::string::npos) << t;
    EXPECT_NE(t.find("Fett"), std::string::npos) << t;
    EXPECT_EQ(t.find("^b"), std::string::npos) << t;
  }
  {
    Channel_Session s("");
    testing::internal::CaptureStdout();
    Show_Current_Message_Channel(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Schraube M20\nab\nab\n");
    EXPECT_EQ(Ask_Current_Channel_Yes("Frage", 0), 0);  // standard-output mode: nothing asked
  }
  struct Case {
    const char* script;
    bool yes_default;
    int answer;
  };
  const Case cases[] = {{"answer no\n", true, 0}, {"answer yes\n", false, 1}, {"", true, 1}, {"", false, 0}};
  for (const Case& c : cases) {
    Channel_Session s(c.script);
    Set_Tool_Message_Mode(0);
    const int answer = c.yes_default ? Ask_Current_Channel_Yes("Frage", 0) : Ask_Current_Channel_No("Frage", 0);
    EXPECT_EQ(answer, c.answer) << c.script << c.yes_default;
  }
  Channel_Session s("");
  Disable_Tool_Messages();
  EXPECT_EQ(Ask_Current_Channel_Yes("Frage", 0), 0);
  Show_Message_Channel(s.channel, 0);
  EXPECT_EQ(s.transcript.Text().find("Schraube"), std::string::npos);
}

// Three lines in a framed column: h = (3 + 0.8) × 0.38 = 1.444 cm, reserved h + 0.5 =
// 1.944; the widest line "Schraube M20" (the bold markup does not count) is 12 × 0.18 =
// 2.16 cm wide.
TEST(MessageChannels, ChannelWrittenToTheListIsABoldTextColumn) {
  Channel_Session s("");
  FILE* list = std::tmpfile();
  ASSERT_NE(list, nullptr);
  Write_Current_Channel_To_List(list);
  std::rewind(list);
  std::string text;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, list)) text += buffer;
  std::fclose(list);
  EXPECT_EQ(text.rfind("#RESERVE 1.944\n", 0), 0u) << text;
  EXPECT_NE(text.find("0.000000 2.160000 0.000000 1.444000\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" " + std::string("╬b"_cp) + "Schraube M20\n"), std::string::npos) << text;
  // The code pairs are the screen's: the list gets the text behind them.
  Show_Tool_Warning("Randabstand knapp");
  list = std::tmpfile();
  ASSERT_NE(list, nullptr);
  Write_Current_Channel_To_List(list);
  std::rewind(list);
  text.clear();
  while (std::fgets(buffer, sizeof buffer, list)) text += buffer;
  std::fclose(list);
  EXPECT_NE(text.find(" " + std::string("╬b"_cp) + "WARNUNG: Randabstand knapp!\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("^b"), std::string::npos) << text;
}

const View_Item_Rec* Item(int area, int n) {
  const View_Item_Rec* item = View_Area(area)->first_item;
  for (int i = 0; item && i < n; ++i) item = item->next;
  return item;
}

TEST(MessageChannels, MarkedScreenTextDrawsRunsBoldColouredOrNotAtAll) {
  Page_Fixture page("");
  Begin_Field_Layout(page.area);
  const int red = Nearest_RGB_Color(255, 0, 0);
  const std::string text = "A " + std::string("╬B"_cp) + "fett" + "╬r"_cp + " B " + "╬c"_cp +
                           std::to_string(red) + " rot" + "╬r"_cp + " C" + "╬X"_cp + "weg" + "╬r"_cp + "D";
  Draw_Marked_Screen_Text(10, 30, text.c_str());
  const char* expected[] = {"A ", "fett", " B ", "rot", " C", "D"};
  int x = 10;
  for (int i = 0; i < 6; ++i) {
    const View_Item_Rec* item = Item(page.area, i);
    ASSERT_NE(item, nullptr) << i;
    EXPECT_STREQ(item->text, expected[i]);
    EXPECT_EQ(item->x0, x) << i;  // each run starts where the one before ended
    EXPECT_EQ(item->x1 != 0, i == 1) << i;  // the drawing style of a text: bold
    EXPECT_EQ(item->colour == red, i == 3) << i;
    x += Field_Text_Width(expected[i], i == 1 ? 4096 | 0x20000 : 4096);
  }
  EXPECT_EQ(Item(page.area, 6), nullptr);
  EXPECT_EQ(Get_Field_Text_Colour(), Nearest_RGB_Color(0, 0, 0));  // colour restored
  Field_Layout.area = -1;
}

}  // namespace

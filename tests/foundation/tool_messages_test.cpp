// Tool messages routed by the process-wide mode and collected in message channels.
#include "foundation/tool_messages.h"

#include <gtest/gtest.h>

#include "fixtures/temp_folder.h"

#include <cstdlib>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/tools_allocation.h"

namespace {

class ToolMessages : public ::testing::Test {
 protected:
  void TearDown() override {
    for (int c = 0; c < 10; ++c) Close_Message_Channel(c);
    Set_Tool_Message_Console(nullptr);
    Enable_Tool_Messages();
    Set_Tool_Message_Mode(0);
    Register_Tool_Screen_Text(nullptr);
  }
};

struct Screen_Line {
  int x, y;
  std::string text;
  int attribute;
};
std::vector<Screen_Line> Screen_Lines;
void Record_Screen_Line(int x, int y, const char* text, int attribute) {
  Screen_Lines.push_back({x, y, text, attribute});
}

TEST_F(ToolMessages, CollectingDropsRepeatsAndTextsThatBeginLikeAStoredLine) {
  const int channel = Open_Message_Channel();
  ASSERT_GE(channel, 0);
  Set_Tool_Message_Mode(2);
  Show_Tool_Message("Blech %d zu dünn", 3);
  Show_Tool_Message("Blech %d zu dünn", 3);  // the same again: dropped
  Show_Tool_Message("Blech");                // begins like the stored line: dropped
  Show_Tool_Message("ok");                   // two characters: stored every time
  Show_Tool_Message("ok");
  EXPECT_EQ(Get_Current_Channel_Count(), 3);
  EXPECT_STREQ(Get_Message_Channel_Line(channel, 0), "Blech 3 zu dünn\n");
  EXPECT_STREQ(Get_Message_Channel_Line(channel, 2), "ok\n");
  Close_Message_Channel(channel);
  EXPECT_EQ(Get_Message_Channel_Count(channel), 0);
  Show_Tool_Message("nach dem Schliessen");  // the current channel is closed: dropped
  EXPECT_EQ(Get_Current_Channel_Count(), 0);
}

TEST_F(ToolMessages, ChannelsFillUpAndSelectReportsWhy) {
  for (int c = 0; c < 10; ++c) EXPECT_EQ(Open_Message_Channel(), c);
  EXPECT_EQ(Open_Message_Channel(), -1);
  EXPECT_EQ(Select_Message_Channel(3), 0);
  Close_Message_Channel(4);
  EXPECT_EQ(Select_Message_Channel(4), 1);
  EXPECT_EQ(Select_Message_Channel(10), 2);
  EXPECT_EQ(Open_Message_Channel(), 4);
  // Many lines: the channel grows in steps of ten lines.
  Set_Tool_Message_Mode(2);
  for (int i = 0; i < 25; ++i) Show_Tool_Message("Zeile %02d", i);
  EXPECT_EQ(Get_Message_Channel_Count(4), 25);
}

TEST_F(ToolMessages, ModeLineRestoresTheModeAndConsoleSwitchesToStandardOutput) {
  Open_Message_Channel();
  Set_Tool_Message_Mode(3);
  EXPECT_EQ(Collect_Tool_Message("gesammelt"), 1);
  EXPECT_EQ(Get_Tool_Message_Mode(), 3);
  EXPECT_EQ(Get_Current_Channel_Count(), 1);
  Disable_Tool_Messages();
  EXPECT_EQ(Collect_Tool_Message("aus"), 0);
  Enable_Tool_Messages();

  Set_Tool_Message_Mode(4);
  int console = 1;
  Set_Tool_Message_Console(&console);
  testing::internal::CaptureStdout();
  Show_Tool_Message("^bHINWEIS: %s.", "Text");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "HINWEIS: Text.\n");  // the code pairs are removed
  EXPECT_EQ(Get_Tool_Message_Mode(), 1);
}

TEST_F(ToolMessages, PrefixedMessagesRestoreTheModeAndNeverFormatTheText) {
  Set_Tool_Message_Mode(3);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Show_Tool_Error_In_Mode(1, "Wert %d fehlt", 5), 1);
  EXPECT_EQ(Show_Tool_Warning_In_Mode(1, "%s", "100 %s %n belegt"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "FEHLER: Wert 5 fehlt!\nWARNUNG: 100 %s %n belegt!\n");
  EXPECT_EQ(Get_Tool_Message_Mode(), 3);

  // In the current mode: collected with the codes, which only presentation removes.
  const int channel = Open_Message_Channel();
  Set_Tool_Message_Mode(2);
  Show_Tool_Error("Blech %s", "fehlt");
  Show_Tool_Warning("dünn");
  Show_Tool_Hint_Current("Hinweis %d", 1);
  Show_Tool_Hint(-1, "zweiter");
  ASSERT_EQ(Get_Message_Channel_Count(channel), 4);
  EXPECT_STREQ(Get_Message_Channel_Line(channel, 0), "^bFEHLER: Blech fehlt!\n");
  EXPECT_STREQ(Get_Message_Channel_Line(channel, 1), "^bWARNUNG: dünn!\n");
  EXPECT_STREQ(Get_Message_Channel_Line(channel, 2), "^bHINWEIS: Hinweis 1.\n");
  Disable_Tool_Messages();
  EXPECT_EQ(Show_Tool_Error("aus"), 0);
  EXPECT_EQ(Get_Message_Channel_Count(channel), 4);
}

TEST_F(ToolMessages, ScreenTextReadsItsCodesAndAdvancesByTheLineStep) {
  Register_Tool_Screen_Text(Record_Screen_Line);
  Screen_Lines.clear();
  Set_Tool_Message_Mode(4);
  Show_Tool_Message("^b^2Fett und eng\n");
  Show_Tool_Message("^pohne Farbe");
  Show_Tool_Message("^x%s", "normal");
  ASSERT_EQ(Screen_Lines.size(), 3u);
  EXPECT_EQ(Screen_Lines[0].text, "Fett und eng");  // codes and line feed removed
  EXPECT_EQ(Screen_Lines[0].attribute, 0x11000);
  EXPECT_EQ(Screen_Lines[0].y, 20);
  EXPECT_EQ(Screen_Lines[1].attribute, 0);     // 'p' toggles 0x1000
  EXPECT_EQ(Screen_Lines[1].y, 28);            // the half step
  EXPECT_EQ(Screen_Lines[2].attribute, 0x1000);  // other letters are skipped
  EXPECT_EQ(Screen_Lines[2].y, 44);
  EXPECT_EQ(Screen_Lines[2].x, 15);
  // A mode line in mode 4 starts at the top again and leaves the position reset.
  Show_Tool_Message_Line(4, "oben");
  EXPECT_EQ(Screen_Lines.back().y, 20);
}

TEST_F(ToolMessages, ChannelTitlesAndLinesKeepTheirLimits) {
  const int channel = Open_Message_Channel();
  Set_Message_Channel_Title(channel, std::string(300, 't').c_str());
  EXPECT_EQ(std::string(Get_Message_Channel_Title(channel)).size(), 199u);
  Set_Message_Channel_Symbol(channel, 3);
  EXPECT_EQ(Get_Message_Channel_Symbol(channel), 3);
  Set_Tool_Message_Mode(2);
  // The message is formatted into 500 characters; the slot keeps 498 and the line feed.
  Show_Tool_Message("%s", std::string(600, 'z').c_str());
  EXPECT_EQ(std::string(Get_Message_Channel_Line(channel, 0)), std::string(498, 'z') + "\n");
  Close_Message_Channel(channel);
  EXPECT_EQ(Get_Message_Channel_Title(channel), nullptr);
  Set_Message_Channel_Title(channel, "zu");  // closed: nothing
  Set_Message_Channel_Title(12, "weit");
  EXPECT_EQ(Get_Message_Channel_Title(12), nullptr);
  EXPECT_EQ(Open_Message_Channel(), channel);
  EXPECT_STREQ(Get_Message_Channel_Title(channel), "");  // reopened empty
  EXPECT_EQ(Get_Message_Channel_Symbol(channel), -1);
}

TEST(SectionModeller, FoundInTheProgramsFolder) {
  Temp_Folder temp;
  ASSERT_FALSE(temp.Path().empty());
  const char* folder = temp.Path().c_str();
  const std::string dir = temp.File("JX-VANT");
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  const std::string exe = dir + "/N.exe";
  FILE* f = std::fopen(exe.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  const char* old = std::getenv("EXEC");
  const std::string saved = old ? old : "";
  setenv("EXEC", folder, 1);
  EXPECT_EQ(Is_Section_Modeller_Installed(), 1);
  std::remove(exe.c_str());
  EXPECT_EQ(Is_Section_Modeller_Installed(), 1);  // decided on the first call
  if (old) setenv("EXEC", saved.c_str(), 1); else unsetenv("EXEC");
}

}  // namespace

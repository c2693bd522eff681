// Tool messages routed by the process-wide mode and collected in message channels.
#include "foundation/tool_messages.h"

#include <gtest/gtest.h>

#include "fixtures/temp_folder.h"

#include <cstdlib>
#include <string>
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
  }
};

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

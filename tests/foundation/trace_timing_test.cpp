#include "foundation/trace_timing.h"

#include <gtest/gtest.h>

#include <string>

#include "fixtures/temp_folder.h"
#include "fixtures/transcript_capture.h"
#include "platform/kwq_clock.h"
#include "platform/prop_sheets.h"

TEST(Trace, StopTimerWithTheSwitchOffRecordsSilently) {
  Transcript_Capture t;
  t.Script("end\n");  // the virtual clock makes the measured time exact
  testing::internal::CaptureStdout();
  Set_Timing_Stream(stdout);
  Start_Timer(3);
  KWQSleep(1250);
  Stop_Timer(3, "Nachweis");
  Start_Timer(100);  // ignored
  Set_Trace_Switch(nullptr);
  Start_Timer(4);
  KWQSleep(500);
  Stop_Timer(4, nullptr);
  EXPECT_EQ(Print_If_Current_File("%s", "x"), 0);
  Set_Trace_Switch(stdout);
  Set_Timing_Stream(nullptr);
  Set_Timing_Stream(nullptr);  // already off: nothing traced
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out,
            "\n>> Rechenzeitmessung aktiviert\n"
            ">> Rechenzeit  3:       1.25 sec (Nachweis)\n"
            "\n>> Rechenzeitmessung deaktiviert\n");
  EXPECT_DOUBLE_EQ(Get_Timer_Seconds(4), 0.5);
}

namespace {
void Busy_A() {}
void Busy_B() {}
}  // namespace

TEST(Trace, BusyCallbackStackHandsTheTopToTheSheet) {
  Clear_Busy_Callbacks();
  EXPECT_EQ(Get_CallSometimesFunc_to_PS(), nullptr);
  Push_Busy_Callback(Busy_A);
  Push_Busy_Callback(Busy_B);
  EXPECT_EQ(Get_CallSometimesFunc_to_PS(), &Busy_B);
  Suspend_Busy_Callback();
  EXPECT_EQ(Get_CallSometimesFunc_to_PS(), nullptr);
  Resume_Busy_Callback();
  EXPECT_EQ(Get_CallSometimesFunc_to_PS(), &Busy_B);
  Pop_Busy_Callback();
  EXPECT_EQ(Get_CallSometimesFunc_to_PS(), &Busy_A);
  Pop_Busy_Callback();
  EXPECT_EQ(Get_CallSometimesFunc_to_PS(), nullptr);
  Pop_Busy_Callback();  // an empty stack stays empty
  EXPECT_EQ(Get_CallSometimesFunc_to_PS(), nullptr);
  Push_Busy_Callback(Busy_A);
  Clear_Busy_Callbacks();
  EXPECT_EQ(Get_CallSometimesFunc_to_PS(), nullptr);
}

TEST(ReplaceInTextFile, EveryOccurrenceIsReplacedAndCounted) {
  Temp_Folder dir;
  dir.Write("list.OLI", "a POS b POS\nno\r\nPOS\n");
  EXPECT_EQ(Replace_In_Text_File(dir.File("list.OLI").c_str(), "POS", "Position"), 3);
  EXPECT_EQ(dir.Read("list.OLI"), "a Position b Position\nno\r\nPosition\n");
  // A replacement that holds the pattern is inserted once, not searched again.
  EXPECT_EQ(Replace_In_Text_File(dir.File("list.OLI").c_str(), "Position", "PositionPosition"), 3);
  EXPECT_EQ(dir.Read("list.OLI"), "a PositionPosition b PositionPosition\nno\r\nPositionPosition\n");
}

TEST(ReplaceInTextFile, LongLinesStayWholeAndPatternsAcrossAnyLengthAreFound) {
  Temp_Folder dir;
  const std::string head(250, 'x');
  const std::string tail(600, 'y');
  dir.Write("f.txt", head + "MARK" + tail + "\nlast MARK");
  EXPECT_EQ(Replace_In_Text_File(dir.File("f.txt").c_str(), "MARK", "-"), 2);
  EXPECT_EQ(dir.Read("f.txt"), head + "-" + tail + "\nlast -");
}

TEST(ReplaceInTextFile, UnreadableFileOrFolderLeavesEverythingAsItWas) {
  Temp_Folder dir;
  EXPECT_EQ(Replace_In_Text_File(dir.File("missing.txt").c_str(), "a", "b"), 0);
  EXPECT_FALSE(dir.Exists("missing.txt"));
  dir.Write("keep.txt", "abc\n");
  EXPECT_EQ(Replace_In_Text_File(dir.File("keep.txt").c_str(), "zz", "b"), 0);
  EXPECT_EQ(dir.Read("keep.txt"), "abc\n");
  // No temporary file is left beside it.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

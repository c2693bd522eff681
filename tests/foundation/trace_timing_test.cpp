#include "foundation/trace_timing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "fixtures/file_size_limit.h"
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

namespace {

std::set<std::string> Names_In(const Temp_Folder& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) names.insert(e.path().filename().string());
  return names;
}

}  // namespace

// Every occurrence is replaced and counted, two in one line as well; a replacement that holds
// the pattern is inserted once and not searched again; the file keeps its bits and nothing is
// left beside it.
TEST(ReplaceInTextFile, EveryOccurrenceIsReplacedOnceAndCounted) {
  Temp_Folder dir;
  dir.Write("list.OLI", "a POS b POS\nno\r\nPOS\n");
  const std::string path = dir.File("list.OLI");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  EXPECT_EQ(Replace_In_Text_File(path.c_str(), "POS", "Position"), 3);
  EXPECT_EQ(dir.Read("list.OLI"), "a Position b Position\nno\r\nPosition\n");
  EXPECT_EQ(Replace_In_Text_File(path.c_str(), "Position", "PositionPosition"), 3);
  EXPECT_EQ(dir.Read("list.OLI"), "a PositionPosition b PositionPosition\nno\r\nPositionPosition\n");
  // "aa" in "aaa": the first two letters, then nothing is left to find behind the insertion.
  dir.Write("f.txt", "aaa\n");
  EXPECT_EQ(Replace_In_Text_File(dir.File("f.txt").c_str(), "aa", "aab"), 1);
  EXPECT_EQ(dir.Read("f.txt"), "aaba\n");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Names_In(dir), (std::set<std::string>{"f.txt", "list.OLI"}));
}

// Lines are taken whole: a line that grows past 254 characters is not cut, and a pattern at
// that place is found; a pattern never spans a line end.
TEST(ReplaceInTextFile, LongLinesStayWhole) {
  Temp_Folder dir;
  const std::string head(250, 'x');
  const std::string tail(600, 'y');
  dir.Write("f.txt", head + "MARK" + tail + "\nlast MA\nRK");
  EXPECT_EQ(Replace_In_Text_File(dir.File("f.txt").c_str(), "MARK", std::string(300, '-').c_str()), 1);
  EXPECT_EQ(dir.Read("f.txt"), head + std::string(300, '-') + tail + "\nlast MA\nRK");
}

// What cannot be read, or not saved, gives 0 and stays as it was: a missing file, a folder, a
// FIFO (which must not block), a write-protected file; an empty pattern replaces nothing.
TEST(ReplaceInTextFile, AFileThatCannotBeReadOrSavedGivesZero) {
  Temp_Folder dir;
  EXPECT_EQ(Replace_In_Text_File(dir.File("missing.txt").c_str(), "a", "b"), 0);
  EXPECT_FALSE(dir.Exists("missing.txt"));
  std::filesystem::create_directory(dir.File("folder.txt"));
  EXPECT_EQ(Replace_In_Text_File(dir.File("folder.txt").c_str(), "a", "b"), 0);
  ASSERT_EQ(mkfifo(dir.File("fifo.txt").c_str(), 0600), 0);
  EXPECT_EQ(Replace_In_Text_File(dir.File("fifo.txt").c_str(), "a", "b"), 0);
  dir.Write("keep.txt", "abc\n");
  EXPECT_EQ(Replace_In_Text_File(dir.File("keep.txt").c_str(), "", "b"), 0);
  EXPECT_EQ(Replace_In_Text_File(nullptr, "a", "b"), 0);
  ASSERT_EQ(chmod(dir.File("keep.txt").c_str(), 0444), 0);
  EXPECT_EQ(Replace_In_Text_File(dir.File("keep.txt").c_str(), "a", "b"), 0);
  EXPECT_EQ(dir.Read("keep.txt"), "abc\n");
  chmod(dir.File("keep.txt").c_str(), 0644);
  EXPECT_TRUE(std::filesystem::is_fifo(dir.File("fifo.txt")));
  EXPECT_EQ(Names_In(dir), (std::set<std::string>{"fifo.txt", "folder.txt", "keep.txt"}));
}

// The file is whole, old or new, also when the disk fills while the new one is written.
TEST(ReplaceInTextFile, AFullDiskLeavesTheOldFile) {
  Temp_Folder dir;
  const std::string text(1500, 'a');
  dir.Write("f.txt", text + "\n");
  File_Size_Limit limit(2048);
  EXPECT_EQ(Replace_In_Text_File(dir.File("f.txt").c_str(), "a", "bb"), 0);
  EXPECT_EQ(dir.Read("f.txt"), text + "\n");
  EXPECT_EQ(Names_In(dir), std::set<std::string>{"f.txt"});
}

#include "foundation/trace_timing.h"

#include <gtest/gtest.h>

#include <string>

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

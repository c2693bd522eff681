#include <gtest/gtest.h>

#include <string>

#include "environment/out_of_memory.h"
#include "environment/text_width.h"
#include "environment/tool_timeout.h"
#include "fixtures/transcript_capture.h"
#include "platform/kwq_clock.h"
#include "platform/window_drawing.h"

TEST(OutOfMemory, ShowsTheThreeLinesAndEndsWithExitCodeZero) {
  Transcript_Capture t;
  EXPECT_EXIT(Abort_Out_Of_Memory(), testing::ExitedWithCode(0), "");
  const std::string text = t.Text();
  EXPECT_NE(text.find("message: Die Aktion erfordert eine Speicherkapazität, die | vom Rechner zur Zeit "
                      "nicht zur Verfügung gestellt | wird. Die Sitzung muß leider abgebrochen werden."),
            std::string::npos)
      << text;
}

TEST(ToolTimeout, DeadlineOnThePlatformClock) {
  Transcript_Capture t;
  t.Script("end\n");  // the virtual clock
  Start_Timeout(1.0);
  EXPECT_EQ(Timeout_Expired(), 0);
  KWQSleep(999);
  EXPECT_EQ(Timeout_Expired(), 0);
  KWQSleep(1);
  EXPECT_EQ(Timeout_Expired(), 1);
}

TEST(ToolTimeout, SandclockStepsEveryFiftyMillisecondsThroughTwelveFrames) {
  Transcript_Capture t;
  t.Script("end\n");
  Start_Sandclock(100, 100, 0);
  EXPECT_EQ(Sandclock_Frame(), 0);
  Step_Sandclock();  // due at once
  EXPECT_EQ(Sandclock_Frame(), 1);
  KWQSleep(49);
  Step_Sandclock();  // within 0.05 s: nothing
  EXPECT_EQ(Sandclock_Frame(), 1);
  for (int i = 0; i < 11; ++i) {
    KWQSleep(60);
    Step_Sandclock();
  }
  EXPECT_EQ(Sandclock_Frame(), 0);  // after frame 11 comes frame 0
  Start_Timeout(0);
  EXPECT_EQ(Timeout_Expired(), 1);
}

TEST(TextWidth, MeasuredInTheCurrentFont) {
  Init_RFont();
  EXPECT_EQ(Text_Width_Pixels(nullptr), 0);
  EXPECT_EQ(Text_Width_Pixels("Steife"), 6 * 7);
  Pop_RFont(4097);
  EXPECT_EQ(Text_Width_Pixels("Steife"), 6 * 8);
  Push_RFont();
}

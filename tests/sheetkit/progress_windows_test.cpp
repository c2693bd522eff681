// Progress windows with labelled bars and the waiting box.
#include "sheetkit/progress_windows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fixtures/screen_pixels.h"
#include "fixtures/transcript_capture.h"
#include "foundation/tool_messages.h"
#include "page_fixture.h"
#include "platform/prop_sheets.h"
#include "platform/screen_image.h"
#include "platform/window_drawing.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/view_areas.h"

namespace {

struct Progress_Session {
  Transcript_Capture transcript;
  Progress_Window_Rec record;
  Progress_Session() {
    KWQ_Reset_Sheets();
    Reset_View_Area_Slots();
    Init_Prop_Sheets();
    Enable_Progress_Windows();
    Init_Progress_Rec(&record, 3);
    std::snprintf(record.title, sizeof record.title, "Berechnung");
    std::snprintf(record.bars[0].label, sizeof record.bars[0].label, "Lastfälle");
    std::snprintf(record.bars[1].label, sizeof record.bars[1].label, "Schraubenreihen");
    std::snprintf(record.bars[2].label, sizeof record.bars[2].label, "Nachweise");
    record.bars[0].total = 8;
    record.bars[2].total = 5;
    record.bars[2].maximal = 1;
  }
  ~Progress_Session() {
    Close_Progress_Window();
    Enable_Progress_Windows();
    Delete_All_Scrollable_View_Areas();
    KWQ_Reset_Sheets();
    Field_Layout.area = -1;
  }
};

bool Has_Text(int area, const std::string& text) {
  for (const View_Item_Rec* item = View_Area(area)->first_item; item; item = item->next)
    if (item->type == VIEW_TEXT && text == item->text) return true;
  return false;
}

// Width −1 → 200; H = 3 × 48 + 31 = 175; about the screen centre (640, 512):
// left = 640 − 214 / 2 = 533, right = 533 + 213 = 746, top = 512 − 217 / 2 = 404,
// bottom = 404 + 216 = 620. The view area starts at (left + 14, top + 42) = (547, 446).
TEST(ProgressWindows, ThreeBarsAboutTheCentreAndTheFilledLength) {
  Progress_Session s;
  Open_Progress_Window(&s.record);
  ASSERT_EQ(Is_Progress_Window_Open(), 1);
  int x0, y0, x1, y1;
  Get_Progress_Window_Frame(&x0, &y0, &x1, &y1);
  EXPECT_EQ(x0, 533);
  EXPECT_EQ(y0, 404);
  EXPECT_EQ(x1, 746);
  EXPECT_EQ(y1, 620);
  for (int i = 0; i < 3; ++i) Step_Progress_Bar(0);
  Set_Progress_Bar_Text(0, "Lastfall 3");
  Set_Progress_Bar_Value(2, 2);
  const int area = Get_Progress_Window_Area();
  EXPECT_TRUE(Has_Text(area, "3 von 8"));
  EXPECT_TRUE(Has_Text(area, "2 von maximal 5"));
  EXPECT_TRUE(Has_Text(area, "Lastfall 3"));
  // 3 of 8 fills round(3 / 8 × (200 − 64)) = 51 px from x = 22; the first cell's top row
  // (y = 30 + 9) is the bar colour itself, the rest of the bar cream (255, 255, 225).
  const int ox = 547, oy = 446;
  EXPECT_EQ(Screen_Pixel(ox + 22 + 50, oy + 39), 0x0058B0u);
  EXPECT_EQ(Screen_Pixel(ox + 22 + 53, oy + 39), 0xFFFFE1u);
  // A bar without a total: outline and light grey, no count.
  EXPECT_EQ(Screen_Pixel(ox + 100, oy + 30 + 47 + 15), 0xE1E1E1u);
  EXPECT_FALSE(Has_Text(area, "0 von 0"));
  Write_Screen_PNG((std::string(JX_BINARY_DIR) + "/progress-window.png").c_str());
}

TEST(ProgressWindows, BarsWithoutATotalAndASwitchedOffWindowOnlyStore) {
  Progress_Session s;
  Open_Progress_Window(&s.record);
  int left = 0, top = 0;
  Get_Progress_Window_Frame(&left, &top, nullptr, nullptr);
  EXPECT_EQ(left, 533);  // the remembered centre puts it where the first window stood
  EXPECT_EQ(top, 404);
  Step_Progress_Bar(1);  // total 0: nothing
  EXPECT_EQ(Get_Progress_Bar_Value(1), 0);
  Reset_Progress_Bar(0);
  Step_Progress_Bar(0);  // total −1 after the reset: nothing
  EXPECT_EQ(Get_Progress_Bar_Value(0), 0);
  EXPECT_EQ(Get_Progress_Bar_Value(5), -1);
  Set_Progress_Bar_Value(7, 3);  // ignored
  Set_Progress_Bar_Text(1, std::string(150, 'x').c_str());  // cut to 99
  // A value above the total fills the bar only: the frame's right side (x = W − 40 = 160)
  // keeps its dark grey outline, the sheet right of it its background.
  Set_Progress_Bar_Value(2, 50);
  EXPECT_EQ(Screen_Pixel(547 + 160, 446 + 30 + 94 + 15), 0x505050u);
  EXPECT_EQ(Screen_Pixel(547 + 170, 446 + 30 + 94 + 15), 0xE9F0F5u);
  // Opening again replaces the window: one close leaves no sheet of it.
  Open_Progress_Window(&s.record);
  Close_Progress_Window();
  EXPECT_EQ(Is_Progress_Window_Open(), 0);

  Disable_Progress_Windows();
  Open_Progress_Window(&s.record);
  EXPECT_EQ(Is_Progress_Window_Open(), 0);
  Set_Progress_Bar_Total(2, 4);
  Step_Progress_Bar(2);
  EXPECT_EQ(Get_Progress_Bar_Value(2), 1);
  // A record width beyond the screen is cut to NPIXEL_X − 44.
  Enable_Progress_Windows();
  s.record.width = 5000;
  Open_Progress_Window(&s.record);
  int x0, x1;
  Get_Progress_Window_Frame(&x0, nullptr, &x1, nullptr);
  EXPECT_EQ(x1 - x0, 1280 - 44 + 13);
}

TEST(ProgressWindows, WaitingBoxShowsItsDottedLineAndItsStatus) {
  Progress_Session s;
  Enable_Tool_Messages();
  Update_Wait_Message("vorher %d", 1);  // not shown yet: nothing
  EXPECT_EQ(s.transcript.Text().find("Geduld"), std::string::npos);
  Show_Wait_Message_Format("Lastfall %d", 2);
  Update_Wait_Message("Lastfall %d", 3);
  const std::string t = s.transcript.Text();
  EXPECT_NE(t.find("................... Bitte etwas Geduld ..................."), std::string::npos) << t;
  EXPECT_EQ(t.find("Geduld"), t.rfind("Geduld"));  // one box for all status lines
  Close_Wait_Message();
  Update_Wait_Message("danach");
}

}  // namespace

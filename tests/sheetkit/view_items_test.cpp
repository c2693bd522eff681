#include <gtest/gtest.h>

#include <cairo.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "page_fixture.h"
#include "platform/kwq_clock.h"
#include "platform/mouse_keys.h"
#include "platform/screen_image.h"
#include "platform/window_events.h"
#include "sheetkit/choice_lists.h"
#include "sheetkit/ui_palette.h"

namespace {

int Black() { return Nearest_Color_Index(0, 0, 0); }

}  // namespace

TEST(ViewAreas, TwentyFirstAreaIsRefusedAndTheLowestFreeSlotIsReused) {
  Page_Fixture page("end\n");  // slot 0 is the page's own area
  int areas[20];
  areas[0] = page.area;
  for (int i = 1; i < 20; ++i) {
    areas[i] = Create_Scrollable_View_Area(10, 10, 50, 50, 0, 0);
    ASSERT_EQ(areas[i], i);
  }
  testing::internal::CaptureStdout();
  EXPECT_EQ(Create_Scrollable_View_Area(10, 10, 50, 50, 0, 0), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
  Add_View_Text(-1, 0, 0, "x", 4096, 0, 0);  // ignored
  Delete_Scrollable_View_Area(7);
  Delete_Scrollable_View_Area(3);
  EXPECT_EQ(Create_Scrollable_View_Area(10, 10, 50, 50, 0, 0), 3);
  EXPECT_EQ(Get_View_Area_Background(7), -1);
}

TEST(ViewAreas, SlidersShrinkTheRectangleAndActivateOnlyWhenNeeded) {
  Page_Fixture page("end\n", 1, 1);
  int w = 0, h = 0;
  Get_View_Area_Size(page.area, &w, &h);
  EXPECT_EQ(w, Page_Fixture::X1 - 17 - Page_Fixture::X0);
  EXPECT_EQ(h, Page_Fixture::Y1 - 17 - Page_Fixture::Y0);
  // Content as large as the view: no scrolling; one pixel more in y: the offsets can move.
  Clear_Scrollable_View_Area(page.area);
  Add_View_Rectangle(page.area, 0, 0, w, h, 0);
  Refresh_Scrollable_View_Area(page.area);
  int dx = 0, dy = 40;
  Scroll_View_Area_By(page.area, &dx, &dy);
  EXPECT_EQ(dy, 0);
  Clear_Scrollable_View_Area(page.area);
  Add_View_Rectangle(page.area, 0, 0, w, h + 1, 0);
  Refresh_Scrollable_View_Area(page.area);
  dy = 40;
  Scroll_View_Area_By(page.area, &dx, &dy);
  EXPECT_EQ(dy, 1);
  // Scrolling above the top gives back the part applied: -40 at offset 25 is -25.
  Clear_Scrollable_View_Area(page.area);
  Add_View_Rectangle(page.area, 0, 0, w, h + 100, 0);
  Refresh_Scrollable_View_Area(page.area);
  dy = 25;
  Scroll_View_Area_By(page.area, &dx, &dy);
  Refresh_Scrollable_View_Area(page.area);
  dy = -40;
  Scroll_View_Area_By(page.area, &dx, &dy);
  EXPECT_EQ(dy, -25);
}

TEST(ViewAreas, OkShortKeyIsReadFromTheUserStrings) {
  setenv("UseSheetOkShortKey", "1", 1);
  setenv("UseSheetBreakShortKey", "x1", 1);
  {
    Page_Fixture page("end\n");
    EXPECT_EQ(Sheet_Short_Keys.ok, 1);
    EXPECT_EQ(Sheet_Short_Keys.brk, 0);
  }
  unsetenv("UseSheetOkShortKey");
  unsetenv("UseSheetBreakShortKey");
}

TEST(ViewItems, ExtentsFieldsAndChoicesFollowTheirRules) {
  Page_Fixture page("end\n");
  // 7 px a character in font 4096: "Stützenkopf" (11 characters) is 77 px wide.
  Add_View_Text(page.area, 300, 40, "Stützenkopf"_cp, 4096, Black(), 1);
  EXPECT_EQ(View_Area(page.area)->last_item->x0, 300 - 77);
  int cw = 0, ch = 0;
  Get_View_Area_Content_Size(page.area, &cw, &ch);
  EXPECT_GE(cw, 310);
  EXPECT_EQ(ch, 50);

  double number = 123456;
  Add_View_Float_Field(page.area, 20, 80, &number, "%5.0f", 4096, Black(), nullptr);
  char shown[32];
  View_Float_Field_Text(View_Area(page.area)->last_item, shown, sizeof shown);
  EXPECT_STREQ(shown, "12345");

  char buffer[] = "abc";
  Add_View_Text_Field(page.area, 20, 100, buffer, 4096, Black(), nullptr);
  Set_View_Text_Field_Width(page.area, 10);
  EXPECT_EQ(View_Area(page.area)->last_item->y1, 3);
  Set_View_Text_Field_Width(page.area, 2);
  EXPECT_EQ(View_Area(page.area)->last_item->y1, 2);

  const View_Choice_Entry entries[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
  int index = 7;
  Add_View_Choice_List(page.area, 20, 130, entries, 4096, 10, 5, &index, nullptr);
  EXPECT_EQ(index, 0);

  // A mark that was never added truncates nothing; a real one cuts the list behind it.
  Add_View_Mark(page.area, 5);
  Add_View_Text(page.area, 0, 0, "weg", 4096, 0, 0);
  Truncate_View_Area_At_Mark(page.area, 6);
  EXPECT_EQ(View_Area(page.area)->last_item->type, VIEW_TEXT);
  Truncate_View_Area_At_Mark(page.area, 5);
  EXPECT_EQ(View_Area(page.area)->last_item->type, VIEW_CHOICE_LIST);
  // Clearing frees the copies but leaves the caller's buffer.
  Clear_Scrollable_View_Area(page.area);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(View_Area(page.area)->first_item, nullptr);
}

TEST(ViewEvents, CheckBoxRadioGroupAndNumberFieldChangeTheirValues) {
  // Screen point of content (x, y) is (100 + x, 100 + y).
  Page_Fixture page(
      "click 150 126\n"   // label of the check box at (40, 30)
      "click 115 126\n"   // 25 px left of its x: nothing
      "click 145 176\n"   // radio option 2 at (40, 80)
      "click 150 205\n"   // number field at (40, 110)
      "value 12.5\n"
      "click 150 245\n"   // inactive check box at (40, 150)
      "end\n");
  int bolts = 0, kind = 1, inactive_box = 0, off = 0;
  double length = 3.0;
  auto build = [&](int area) {
    Add_View_Check_Box(area, 40, 30, "Schrauben", 4096, Black(), &bolts, nullptr);
    Add_View_Radio_Button(area, 40, 60, "geschweißt"_cp, 4096, Black(), 1, &kind, nullptr);
    Add_View_Radio_Button(area, 40, 80, "geschraubt", 4096, Black(), 2, &kind, nullptr);
    Add_View_Float_Field(area, 40, 110, &length, "%8.2f", 4096, Black(), nullptr);
    Add_View_Check_Box(area, 40, 150, "gesperrt", 4096, Black(), &inactive_box, &off);
  };
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 1);
  EXPECT_EQ(bolts, 1);
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 0);
  EXPECT_EQ(bolts, 1);
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 1);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 1);
  EXPECT_DOUBLE_EQ(length, 12.5);
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 0);
  EXPECT_EQ(inactive_box, 0);
  EXPECT_EQ(page.Pass(build), KWQ_SESSION_ENDED);
  EXPECT_EQ(Page_Ended_With, 0);
}

TEST(ViewEvents, TabLeavesAFieldForTheNextActiveOne) {
  Page_Fixture page(
      "click 150 205\n"
      "value@Tab 1\n"
      "value@Tab 2\n"   // the inactive field between is skipped
      "value 3\n"
      "end\n");
  double a = 0, b = 0, c = 0, d = 0;
  int off = 0;
  auto build = [&](int area) {
    Add_View_Float_Field(area, 40, 110, &a, "%6.1f", 4096, Black(), nullptr);
    Add_View_Text(area, 40, 140, "dazwischen", 4096, Black(), 0);
    Add_View_Float_Field(area, 40, 170, &b, "%6.1f", 4096, Black(), &off);
    Add_View_Float_Field(area, 40, 200, &c, "%6.1f", 4096, Black(), nullptr);
    Add_View_Float_Field(area, 40, 230, &d, "%6.1f", 4096, Black(), nullptr);
  };
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 1);
  EXPECT_DOUBLE_EQ(a, 1);
  EXPECT_DOUBLE_EQ(b, 0);
  EXPECT_DOUBLE_EQ(c, 2);
  EXPECT_DOUBLE_EQ(d, 3);
}

TEST(ViewEvents, FieldTooCloseToTheTopDoesNotOpen) {
  Page_Fixture page("click 150 106\nvalue 9\nend\n");
  double x = 1;
  auto build = [&](int area) { Add_View_Float_Field(area, 40, 10, &x, "%6.1f", 4096, Black(), nullptr); };
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 0);
  EXPECT_DOUBLE_EQ(x, 1);
}

TEST(ViewEvents, TextFieldCopiesIntoItsBufferBounded) {
  Page_Fixture page("click 150 205\nvalue HEB 300 lang und länger\nend\n");
  char buffer[8] = "IPE 200";
  auto build = [&](int area) { Add_View_Text_Field(area, 40, 110, buffer, 4096, Black(), nullptr); };
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 1);
  EXPECT_STREQ(buffer, "HEB 300");
}

TEST(ViewEvents, ChoiceListTakesAChoiceByDownAndEnter) {
  Page_Fixture page("click 150 205\nkey Down\nkey Down\nkey Enter\nclick 150 205\nkey Esc\nend\n");
  const View_Choice_Entry entries[] = {{0, "S235"}, {0, "S275"}, {0, "S355"}, {0, "S460"}};
  int grade = 0;
  auto build = [&](int area) { Add_View_Choice_List(area, 40, 110, entries, 4096, 8, 4, &grade, nullptr); };
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 1);
  EXPECT_EQ(grade, 2);
  EXPECT_EQ(page.Pass(build), 100);  // Esc cancels: the choice stays
  EXPECT_EQ(grade, 2);
}

// A list of four entries on the field at screen (140, 210) opens below it, from y 215 to 273
// and x 133 to 173; the check box at screen (400, 400) lies beside it.
TEST(ChoiceLists, APressBesideTheListChoosesNothingAndReachesNothingEnterTakesTheHighlight) {
  const View_Choice_Entry entries[] = {{0, "S235"}, {0, "S275"}, {0, "S355"}, {0, "S460"}};
  struct Case {
    const char* script;
    int grade;
  } cases[] = {
      {"click 150 205\nclick 385 396\nend\n", 1},                        // beside the list: cancelled
      {"click 150 205\nclick 150 270\nend\n", 3},                        // on its last row: chosen
      {"click 150 205\nkey Down\nmove 385 396\nkey Enter\nend\n", 2},    // Enter, the pointer away
  };
  for (const Case& c : cases) {
    Page_Fixture page(c.script);
    int grade = 1, box = 0;
    auto build = [&](int area) {
      Add_View_Choice_List(area, 40, 110, entries, 4096, 8, 4, &grade, nullptr);
      Add_View_Check_Box(area, 300, 300, nullptr, 4096, Black(), &box, nullptr);
    };
    EXPECT_EQ(page.Pass(build), 100) << c.script;
    EXPECT_EQ(grade, c.grade) << c.script;
    EXPECT_EQ(page.Pass(build), KWQ_SESSION_ENDED) << c.script;
    EXPECT_EQ(box, 0) << c.script;  // the press that closed the list went nowhere else
  }
}

// Editing goes on from a field left with Tab, but never into a list, and a choice opens no
// list after it: the next press reaches the page (the check box at screen (400, 400)).
TEST(ChoiceLists, AListOpensOnlyWhenItsFieldIsClicked) {
  const View_Choice_Entry sizes[] = {{0, "M16"}, {0, "M20"}, {0, "M24"}};
  const View_Choice_Entry classes[] = {{0, "8.8"}, {0, "10.9"}, {0, "80"}};
  struct Case {
    const char* script;
    double number;
    int size;
  } cases[] = {
      {"click 150 175\nvalue@Tab 5\nclick 385 396\nend\n", 5, 0},
      {"click 150 205\nkey Down\nkey Enter\nclick 385 396\nend\n", 0, 1},
  };
  for (const Case& c : cases) {
    Page_Fixture page(c.script);
    double number = 0;
    int size = 0, strength = 1, box = 0;
    auto build = [&](int area) {
      Add_View_Float_Field(area, 40, 80, &number, "%6.1f", 4096, Black(), nullptr);
      Add_View_Choice_List(area, 40, 110, sizes, 4096, 8, 3, &size, nullptr);
      Add_View_Choice_List(area, 40, 140, classes, 4096, 8, 3, &strength, nullptr);
      Add_View_Check_Box(area, 300, 300, nullptr, 4096, Black(), &box, nullptr);
    };
    EXPECT_EQ(page.Pass(build), 100) << c.script;
    EXPECT_EQ(page.Pass(build), 100) << c.script;
    EXPECT_DOUBLE_EQ(number, c.number) << c.script;
    EXPECT_EQ(size, c.size) << c.script;
    EXPECT_EQ(strength, 1) << c.script;
    EXPECT_EQ(box, 1) << c.script;
  }
}

// The pointer moves into the area and the next press falls beside it, on the sheet's other
// escape area: the area's wait ends there and leaves the press to the sheet editor.
TEST(ViewEvents, APressBesideTheAreaAfterAMoveIntoItReachesTheSheet) {
  Page_Fixture page("move 300 300\nclick 660 120\nend\n");
  Add_Escape_Area_to_PS(640, 100, 690, 140, 1, 7);
  int box = 0;
  auto build = [&](int area) { Add_View_Check_Box(area, 300, 300, nullptr, 4096, Black(), &box, nullptr); };
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_EQ(box, 0);
}

TEST(ChoiceLists, TextListPlacement) {
  Page_Fixture page("end\n");
  std::vector<View_Choice_Entry> entries(100, View_Choice_Entry{0, "x"});
  int index = 0;
  Add_View_Choice_List(page.area, 0, 0, entries.data(), 4096, 8, 5, &index, nullptr);
  // Five entries in the middle of the screen: below the field, 5 × 13 + 6 = 71 px high.
  Choice_List_Geometry g = Text_Choice_List_Geometry(200, 500, View_Area(page.area)->last_item);
  EXPECT_EQ(g.top, 505);
  EXPECT_EQ(g.bottom - g.top, 71);
  EXPECT_EQ(g.rows, 5);
  // A hundred entries with the field near the bottom of the 1024-px screen at y' = 960: above,
  // (960 − 48) / 13 = 70 rows.
  Add_View_Choice_List(page.area, 0, 0, entries.data(), 4096, 8, 100, &index, nullptr);
  g = Text_Choice_List_Geometry(200, 960, View_Area(page.area)->last_item);
  EXPECT_EQ(g.rows, 70);
  EXPECT_EQ(g.top, 960 - 70 * 13 - 19);
}

TEST(Snapshot, PageWithItemsIsWrittenAsPngOfTheScreenSize) {
  Page_Fixture page("");
  const std::string png = page.transcript.Folder() + "/page.png";
  page.transcript.Script("snapshot " + png + "\nend\n");
  int on = 1;
  double value = 2.5;
  auto build = [&](int area) {
    Add_View_Text(area, 20, 30, "Anschluss", 0x10000 + 4096, Black(), 0);
    Add_View_Check_Box(area, 40, 60, "Steifen", 4096, Black(), &on, nullptr);
    Add_View_Float_Field(area, 40, 90, &value, "%6.2f", 4096, Black(), nullptr);
  };
  EXPECT_EQ(page.Pass(build), KWQ_SESSION_ENDED);
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(s), 1280);
  EXPECT_EQ(cairo_image_surface_get_height(s), 1024);
  cairo_surface_destroy(s);
  std::remove(png.c_str());
}

TEST(Palette, EntriesAreTheirColourIndices) {
  Init_UI_Colours();
  EXPECT_EQ(UI_White, Nearest_RGB_Color(255, 255, 255));
  EXPECT_EQ(UI_Black, Nearest_RGB_Color(0, 0, 0));
  EXPECT_EQ(UI_Brown, UI_Brown_Alt);  // two entries, one RGB value
  EXPECT_EQ(UI_Sheet_Background, GetKWQColor(-1));
  EXPECT_EQ(UI_Font_Heading, 69632);
  UI_Active_Flag = 7;
  Init_UI_Colours();
  EXPECT_EQ(UI_Active_Flag, 1);
  EXPECT_EQ(UI_Inactive_Flag, 0);
}

TEST(ViewEvents, HoverLabelSitsBelowThePointerAndInsideTheScreen) {
  Page_Fixture page("move 300 300\nidle 2\nmove 700 700\nend\n");
  static void* target = nullptr;
  static int value = 1;
  // A click area with a label; the pointer rests on it.
  auto build = [&](int area) {
    Add_View_Click_Area(area, 150, 150, 250, 250, &value, &target);
    Set_View_Click_Area_Label(area, "Zeile löschen"_cp, 266246, Black(), 0);
  };
  Clear_Scrollable_View_Area(page.area);
  build(page.area);
  Refresh_Scrollable_View_Area(page.area);
  EXPECT_EQ(Edit_Prop_Sheet(), 100);
  // Show the label by hand at the two places the rule names.
  auto pixel = [](int x, int y) {
    cairo_surface_t* s = Screen_Surface();
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    return reinterpret_cast<const std::uint32_t*>(d + y * cairo_image_surface_get_stride(s))[x] & 0xFFFFFF;
  };
  // 13 characters of 7 px: the box is 101 px wide, its top-left corner 20 px below the pointer.
  M_XPOS = 300;
  M_YPOS = 300;
  const std::uint32_t under = pixel(300, 320);
  Show_Hover_Label("Zeile löschen"_cp, 1);
  EXPECT_EQ(Hover_Label_Shown, 1);
  EXPECT_EQ(pixel(300, 320), 0u);        // the black frame
  EXPECT_EQ(pixel(401, 320), 0u);
  Show_Hover_Label(nullptr, 0);
  EXPECT_EQ(Hover_Label_Shown, 0);
  EXPECT_EQ(pixel(300, 320), under);     // the screen beneath is back
  // Near the right edge the box ends 9 px before it.
  M_XPOS = NPIXEL_X - 20;
  Show_Hover_Label("Zeile löschen"_cp, 1);
  EXPECT_EQ(pixel(NPIXEL_X - 9, 320), 0u);
  EXPECT_EQ(pixel(NPIXEL_X - 9 - 101, 320), 0u);
  Show_Hover_Label(nullptr, 0);
  // The pointer left the item and the area: the wait ended, nothing changed.
  EXPECT_EQ(Edit_Scrollable_View_Area(page.area), 0);
  EXPECT_EQ(target, nullptr);
}

TEST(ViewEvents, ImageButtonStoresItsCodeAfterTheReleaseAndMarkedTextsMark) {
  Page_Fixture page("click 130 130\nclick 142 215\nend\n");
  int result = 0, mark = 0;
  auto build = [&](int area) {
    Add_View_Image_Button(area, 20, 20, 51, 33, "SniGrImportButton.bmp", 0, 0xFFFFFF, 18, "Import", 7, &result,
                          nullptr);
    Add_View_Marked_Text(area, 40, 120, "Lastfall 2", 4096, Black(), 0, 0xFFFF00, 2, &mark);
  };
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 1);
  EXPECT_EQ(result, 7);
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 1);
  EXPECT_EQ(mark, 2);
}

TEST(ViewAreas, ScrollToRectAndClearKeepTheScrollPosition) {
  Page_Fixture page("end\n", 0, 1);
  int w = 0, h = 0;
  Get_View_Area_Size(page.area, &w, &h);  // 500 × 400 - 0
  auto fill = [&] { Add_View_Rectangle(page.area, 0, 0, 300, 2000, 0); };
  Clear_Scrollable_View_Area(page.area);
  fill();
  Refresh_Scrollable_View_Area(page.area);
  const long long before = Platform_Clock_Ms();
  Scroll_View_Area_To_Rect(page.area, 0, 10, 100, 50);  // already in view
  EXPECT_EQ(Platform_Clock_Ms(), before);
  Scroll_View_Area_To_Rect(page.area, 0, 900, 100, 950);  // below: its bottom ends at the view's bottom
  EXPECT_EQ(Platform_Clock_Ms() - before, 300);           // ten steps of 30 ms
  int sx = -1, sy = -1;
  Inquire_View_Area_Scroll(page.area, &sx, &sy);
  EXPECT_EQ(sy, 950 - h);
  Clear_Scrollable_View_Area(page.area);
  fill();
  Refresh_Scrollable_View_Area(page.area);
  Inquire_View_Area_Scroll(page.area, &sx, &sy);
  EXPECT_EQ(sy, 950 - h);
  Scroll_View_Area_To_Rect(page.area, 0, 100, 100, 1000);  // taller than the view: its top at the top
  Inquire_View_Area_Scroll(page.area, &sx, &sy);
  EXPECT_EQ(sy, 100);
  Delete_Scrollable_View_Area(page.area);
  EXPECT_EQ(Create_Scrollable_View_Area(100, 100, 600, 500, 0, 1), page.area);
  Inquire_View_Area_Scroll(page.area, &sx, &sy);
  EXPECT_EQ(sy, 0);
}

TEST(ViewEvents, OkShortKeyEndsTheWaitAndLeavesEnterForTheSheet) {
  setenv("UseSheetOkShortKey", "1", 1);
  {
    Page_Fixture page("move 300 300\nkey Enter\nend\n");
    Clear_Scrollable_View_Area(page.area);
    Add_View_Text(page.area, 20, 20, "x", 4096, Black(), 0);
    Refresh_Scrollable_View_Area(page.area);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(Edit_Scrollable_View_Area(page.area), 0);  // no ok binding
    EXPECT_EQ(hitkey(), 13);                              // still pending for the sheet editor
  }
  {
    Page_Fixture page("move 300 300\nkey Enter\nend\n");
    int ok = 0;
    Clear_Scrollable_View_Area(page.area);
    Refresh_Scrollable_View_Area(page.area);
    Set_View_Area_Ok_Key(page.area, 5, &ok);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(Edit_Scrollable_View_Area(page.area), 1);  // with a binding the key is taken
    EXPECT_EQ(ok, 5);
    EXPECT_EQ(hitkey(), 0);
  }
  unsetenv("UseSheetOkShortKey");
}

// A key typed over the page brings the sheet editor to the area at once; the area does not
// wait for another event, so the user's next press elsewhere still reaches the sheet.
TEST(ViewEvents, KeyOverTheAreaIsItsEventAndThePressAfterItStays) {
  Page_Fixture page("click 300 300\nkey n\nclick 650 560\nend\n");
  Clear_Scrollable_View_Area(page.area);
  Add_View_Text(page.area, 20, 20, "x", 4096, Black(), 0);
  Refresh_Scrollable_View_Area(page.area);
  EXPECT_EQ(Edit_Prop_Sheet(), 100);  // the press on the page
  EXPECT_EQ(Edit_Scrollable_View_Area(page.area), 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 100);  // the key over it
  EXPECT_EQ(Edit_Scrollable_View_Area(page.area), 0);
  EXPECT_EQ(hitkey(), 0);  // nobody used it: gone
  const UI_Script_Event* next = UI_Script_Peek();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->kind, UI_Event_Kind::Click);
  EXPECT_EQ(next->x, 650);
}

// The vertical offset of a 2000 px high area after the wheel lines of a script, the pointer
// inside the area.
namespace {
int Scrolled_By(const std::string& wheels) {
  Page_Fixture page("move 300 300\n" + wheels + "end\n", 0, 1);
  Clear_Scrollable_View_Area(page.area);
  Add_View_Rectangle(page.area, 0, 0, 300, 2000, 0);
  Refresh_Scrollable_View_Area(page.area);
  Set_Escape_Area_to_MouseMoveEvent(page.escape, 0);
  EXPECT_EQ(Edit_Prop_Sheet(), KWQ_SESSION_ENDED);
  int sx = 0, sy = 0;
  Inquire_View_Area_Scroll(page.area, &sx, &sy);
  return sy;
}
}  // namespace

TEST(ViewEvents, WheelScrollsTheAreaUnderThePointer) {
  EXPECT_EQ(Scrolled_By("wheel -2\n"), 40);  // two steps of 20 px towards the user
}

// A wheel of any size scrolls to an end of the area and no further (the steps times 20 px
// once overflowed the offset): as far as a wheel of 1000 steps, or back to the top.
TEST(ViewEvents, HugeWheelScrollsToAnEndOnly) {
  const int bottom = Scrolled_By("wheel -1000\n");
  EXPECT_GT(bottom, 40);
  EXPECT_EQ(Scrolled_By("wheel -2000000000\n"), bottom);
  EXPECT_EQ(Scrolled_By("wheel -2147483648\n"), bottom);
  EXPECT_EQ(Scrolled_By("wheel -2\nwheel 2147483647\n"), 0);
}

TEST(ChoiceLists, PictureChoiceTakesAChoiceByClickInTheList) {
  // Strip of 4 pictures of 40 × 20; the field box at content (40, 100), screen (140, 200).
  Page_Fixture page("click 150 205\nclick 160 280\nend\n");
  int index = 0;
  auto build = [&](int area) {
    Add_View_Picture_Choice(area, 40, 100, "Anima1.bmp", 40, 20, 4, 0, &index, nullptr);
  };
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 1);
  // The list opens below the field box (20 + 1 + 5 = 26 px high) at y 226 with rows of 24 px:
  // y 280 lies in row (280 − 226 − 2) / 24 = 2.
  EXPECT_EQ(index, 2);
}

TEST(ChoiceLists, LongListIsShortenedAndAnEndedScriptCancels) {
  // Forty entries, 40 × 13 + 6 = 526 px: at y' = 520 the list fits neither below (1024 − 520 −
  // 30) nor above (520 − 30); there is more room above, so (520 − 48) / 13 = 36 rows open above.
  Page_Fixture page("click 150 395\nkey Enter\nclick 150 395\n");
  std::vector<View_Choice_Entry> entries(40, View_Choice_Entry{0, "x"});
  int index = 30;
  auto build = [&](int area) { Add_View_Choice_List(area, 40, 300, entries.data(), 4096, 8, 40, &index, nullptr); };
  Clear_Scrollable_View_Area(page.area);
  build(page.area);
  const Choice_List_Geometry g = Text_Choice_List_Geometry(140, 520, View_Area(page.area)->last_item);
  EXPECT_EQ(g.rows, 36);
  EXPECT_EQ(g.top, 520 - 36 * 13 - 19);
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(index, 30);  // Enter keeps the highlighted entry, the current one
  // The script ends while the list is open: the list closes without a choice.
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(index, 30);
  EXPECT_EQ(Page_Ended_With, 0);
}

TEST(ChoiceLists, DraggingTheThumbMovesTheListAndTheHighlight) {
  // A hundred entries at y' = 400: 44 rows below from y 405; the scroll bar is the column from
  // the list's right edge 221 − 14; the track of 546 px holds a thumb of 44 × 546 / 100 = 240
  // px, 306 / 56 px a row. Dragging it 110 px moves the first row to 20, the highlight with it.
  Page_Fixture page("click 150 395\ndrag 215 500 215 610\nkey Enter\nend\n");
  std::vector<View_Choice_Entry> entries(100, View_Choice_Entry{0, "x"});
  int index = 0;
  auto build = [&](int area) { Add_View_Choice_List(area, 40, 300, entries.data(), 4096, 8, 100, &index, nullptr); };
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(index, 20);
}

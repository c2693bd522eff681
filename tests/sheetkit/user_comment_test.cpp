#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sheetkit/user_comment.h"
#include "list/wrapped_list_text.h"
#include "sheetkit/wrapped_view_text.h"
#include "list/list_stream.h"
#include "fixtures/temp_folder.h"
#include "sheetkit/page_fixture.h"

namespace {

// The sheet of 600 × 400 stands in the middle of the 1280 × 1024 screen: its view area from
// (345, 346); the three buttons 36 wide at y 15 of the area, 120, 80 and 40 from its right.
constexpr const char* Click_Cancel = "click 830 380\n";
constexpr const char* Click_Help = "click 870 380\n";
constexpr const char* Click_Confirm = "click 910 380\n";

char* Heap(const char* text) { return strdup(text); }

std::string Written(void (*write)(FILE*, const char*), const char* text) {
  FILE* f = std::tmpfile();
  Reset_List_Paragraph_Format();
  write(f, text);
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  std::fclose(f);
  return s;
}

}  // namespace

TEST(UserComment, CancelKeepsTheTextConfirmGivesANewOne) {
  {
    Page_Fixture page(std::string(Click_Cancel) + "end\n");
    char* text = Heap("Anmerkung");
    EXPECT_EQ(Edit_User_Comment(text, "Vorbemerkungen"), text);  // the very pointer
    std::free(text);
  }
  {
    Page_Fixture page(std::string(Click_Help) + Click_Confirm + "end\n");
    char* edited = Edit_User_Comment(nullptr, "Vorbemerkungen");
    ASSERT_NE(edited, nullptr);
    EXPECT_STREQ(edited, "\n");  // the editor starts with one line feed
    EXPECT_NE(page.transcript.Text().find("USER_COMMENT"), std::string::npos) << page.transcript.Text();
    std::free(edited);
  }
  {
    Page_Fixture page(std::string(Click_Confirm) + "end\n");
    char* text = Heap("alt");
    char* edited = Edit_User_Comment(text, "Vorbemerkungen");  // text is released
    ASSERT_NE(edited, nullptr);
    EXPECT_STREQ(edited, "alt");
    std::free(edited);
  }
}

// The remark typed into the editor (a click into its first line at (355, 415))
// is confirmed by the first press on "bestätigen": the press that ends the editing reaches the
// button. The sheet shows its three buttons in their normal look, the pale face inside each
// frame (the buttons from x 814, 854 and 894 at y 361), where the sheet's own background
// (255, 251, 240) would be if they were not drawn.
TEST(UserComment, TheSheetShowsItsButtonsAndTheFirstPressAfterTypingConfirms) {
  Temp_Folder temp;
  const std::string shot = temp.Path() + "/sheet.png";
  Page_Fixture page("click 355 415\ntype Hallo\nsnapshot " + shot + "\n" + Click_Confirm + "end\n");
  char* edited = Edit_User_Comment(nullptr, "Vorbemerkungen");
  ASSERT_NE(edited, nullptr) << page.transcript.Text();
  EXPECT_STREQ(edited, "Hallo\n");  // typed before the editor's line feed
  std::free(edited);
  cairo_surface_t* image = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  const auto pixel = [&](int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  };
  for (const int x0 : {814, 854, 894}) {
    EXPECT_EQ(pixel(x0 + 8, 361 + 8), 0xF8F8F8u) << x0;
    EXPECT_EQ(pixel(x0 - 3, 361 + 8), 0xFFFBF0u) << x0;  // beside the button: the sheet
  }
  cairo_surface_destroy(image);
}

// Esc is the sheet's break: while typing, after the typing has ended with a press beside the
// editor, and before any typing, the sheet ends and the text that came in is given back.
TEST(UserComment, EscBreaksTheSheetWhileTypingAndAfter) {
  for (const char* steps : {"click 355 415\ntype XY\nkey Esc\n", "click 355 415\ntype XY\nclick 600 360\nkey Esc\n",
                            "key Esc\n"}) {
    SCOPED_TRACE(steps);
    // The press on "bestätigen" after the steps would confirm "XYalt" if Esc were lost.
    Page_Fixture page(std::string(steps) + Click_Confirm + "end\n");
    char* text = Heap("alt");
    char* edited = Edit_User_Comment(text, "Vorbemerkungen");
    EXPECT_EQ(edited, text);
    EXPECT_STREQ(edited, "alt");
    std::free(edited);
  }
}

TEST(UserComment, RoomAndWidth) {
  const std::string t100(100, 'a'), t2000(2000, 'a'), t9000(9000, 'a');
  EXPECT_EQ(User_Comment_Capacity(nullptr), 5000);
  EXPECT_EQ(User_Comment_Capacity(t100.c_str()), 5000);
  EXPECT_EQ(User_Comment_Capacity(t2000.c_str()), 8000);
  EXPECT_EQ(User_Comment_Capacity(t9000.c_str()), 36000);
  struct Case {
    int x, y, w;
  } cases[] = {{1280, 1024, 600}, {640, 480, 430}, {600, 800, 550}, {800, 600, 550}, {800, 649, 599}};
  for (const Case& c : cases) EXPECT_EQ(User_Comment_Width(c.x, c.y), c.w) << c.x << " x " << c.y;
}

TEST(UserComment, PrintedWithAndWithoutTheLogo) {
  const std::string logo = Written(Print_User_Comment_With_Logo, "Zeile");
  // The flags, the kept position, the logo picture, the margins and the text 1.4 cm in.
  const std::string head =
      "#SETFLAGS 16777216\n#SETFLAGS 134217728\n#SETFLAGS 512\n#STOREYPOS 1\n"
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n"
      "#PUSHMARGINS\n#SETMARGINS 1 1.4 0\n#RESTOREYPOS 1\n";
  EXPECT_EQ(logo.substr(0, head.size()), head) << logo;
  EXPECT_NE(logo.find(" Zeile\n"), std::string::npos) << logo;
  const std::string tail = "#POPMARGINS 1048576\n#SETYPOS 4 0\n#SETFLAGS 33554432\n";
  ASSERT_GE(logo.size(), tail.size());
  EXPECT_EQ(logo.substr(logo.size() - tail.size()), tail) << logo;
  EXPECT_EQ(Wrap_Width_Limit, 600);

  const std::string plain = Written(Print_User_Comment, "Zeile");
  EXPECT_EQ(plain.rfind("#SETFLAGS 16777216\n#SETFLAGS 134217728\n#SETFLAGS 512\n\n#SHOWPARA", 0), 0u) << plain;
  EXPECT_EQ(Wrap_Width_Limit, 675);
  for (const char* nothing : {"", " ", "\n"}) {
    EXPECT_EQ(Written(Print_User_Comment, nothing), "") << int(nothing[0]);
    EXPECT_EQ(Written(Print_User_Comment_With_Logo, nothing), "") << int(nothing[0]);
  }
  EXPECT_EQ(Written(Print_User_Comment, nullptr), "");
  Wrap_Width_Limit = 600;
}

TEST(UserComment, WrappedViewTextOneItemALine) {
  Page_Fixture page("end\n");
  int y = 10;
  // 7 pixels a character in the font 4096 of the stand-in: 70 pixels hold "eins zwei ".
  Add_Wrapped_View_Text(page.area, 5, 70, &y, "eins zwei drei\n\nvier", 4096, 0, 15);
  EXPECT_EQ(y, 10 + 4 * 15);  // four lines, the empty one counted
  std::string texts;
  int lines = 0;
  for (const View_Item_Rec* it = View_Area(page.area)->first_item; it != nullptr; it = it->next)
    if (it->type == VIEW_TEXT) {
      texts += std::string(it->text) + "|" + std::to_string(it->y0) + ";";
      ++lines;
    }
  EXPECT_EQ(texts, "eins zwei |10;drei|25;vier|55;");
  EXPECT_EQ(lines, 3);
}

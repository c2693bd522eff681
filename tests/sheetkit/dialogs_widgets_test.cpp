#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/code_page.h"
#include "page_fixture.h"
#include "platform/mouse_keys.h"
#include "sheetkit/end_dialogs.h"
#include "sheetkit/icon_bar.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/text_editor.h"

namespace {

// The end dialog opens around the screen centre (640, 512): sheet (510, 435) … (769, 589),
// view area from (520, 475), so a content point (x, y) lies at (520 + x, 475 + y); for
// application 166 the sheet is (510, 415) … (769, 609) and the area starts at (520, 455).
struct End_Dialog_Case {
  const char* application;
  const char* script;
  int result;
};

}  // namespace

TEST(EndDialog, ReturnsEachOfItsAnswers) {
  const End_Dialog_Case cases[] = {
      {"153", "click 740 570\n", 1},                     // OK with the preset choice
      {"153", "click 570 527\nclick 740 570\n", 0},      // "beenden ohne zu speichern", OK
      {"153", "click 570 527\nclick 545 570\n", -1},     // Break whatever was chosen
      {"166", "click 570 520\nclick 740 590\n", 2},      // "speichern ohne zu rechnen"
      {"166", "click 570 550\nclick 740 590\n", 0},      // "nicht speichern"
      {"153", "key Esc\n", -1},
  };
  for (const End_Dialog_Case& c : cases) {
    setenv("JX_APPLICATION_NUMBER", c.application, 1);
    Page_Fixture page(std::string(c.script) + "end\n");
    EXPECT_EQ(Show_End_Editing_Dialog(), c.result) << c.application << ": " << c.script;
  }
  unsetenv("JX_APPLICATION_NUMBER");
}

TEST(QueryDialog, OkBreakAndAScriptThatEndsEarly) {
  const struct {
    int kind;
    const char* script;
    int result;
  } cases[] = {
      {0, "key Enter\n", 1},
      {0, "key Esc\n", 0},
      {-1, "key Enter\n", 0},  // information: no OK button
      {1, "", 0},              // the script ends: the dialog ends as Break
  };
  for (const auto& c : cases) {
    Page_Fixture page(std::string(c.script) + "end\n");
    EXPECT_EQ(Show_Query_Dialog(c.kind, 390, 115, nullptr, nullptr, nullptr), c.result) << c.kind << c.script;
  }
}

TEST(IconBar, ReportsTheChosenCommandAndNothingBetweenButtons) {
  Page_Fixture page(
      "move 1058 30\n"      // over button 3 ("Vorschau", x 1049 … 1091)
      "click 1058 30\n"
      "move 1047 30\n"      // between buttons 2 (… 1046) and 3
      "click 1047 30\n"
      "move 1238 30\n"      // "Ende", rests there: tool tip
      "idle 3\n"
      "click 1238 30\n"
      "end\n");
  Icon_Bar.x0 = NPIXEL_X - 321;
  Icon_Bar.x1 = NPIXEL_X - 6;
  const int bar = Add_Escape_Area_to_PS(Icon_Bar.x0, Icon_Bar.y0, Icon_Bar.x1, Icon_Bar.y1, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(bar, 1);
  Draw_Icon_Bar(&Icon_Bar);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_EQ(Run_Icon_Bar(&Icon_Bar), 2);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_EQ(Run_Icon_Bar(&Icon_Bar), 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_EQ(Run_Icon_Bar(&Icon_Bar), 7);
  // A disabled button cannot be pressed.
  Icon_Bar.items[6].enabled = 0;
  M_XPOS = 1238;
  M_YPOS = 30;
  M_LEFT = 1;
  EXPECT_EQ(Run_Icon_Bar(&Icon_Bar), 0);
  Icon_Bar.items[6].enabled = 1;
}

TEST(ShellWidgets, ClampsAndUtilisationBar) {
  const struct {
    void* (*clamp)(void*);
    double in, out;
  } cases[] = {
      {Clamp_Non_Negative, -2, 0}, {Clamp_Non_Negative, 3, 3}, {Clamp_At_Least_One, 0.5, 1},
      {Clamp_Unit_Interval, 1.5, 1}, {Clamp_Unit_Interval, -0.1, 0}, {Make_Absolute, -4, 4},
  };
  for (const auto& c : cases) {
    double v = c.in;
    EXPECT_EQ(c.clamp(&v), &v);
    EXPECT_DOUBLE_EQ(v, c.out) << c.in;
  }
  Page_Fixture page("end\n");
  auto last_colour = [&] { return View_Area(page.area)->last_item->colour; };
  Draw_Utilisation_Bar(page.area, 10, 30, 1.0);
  EXPECT_EQ(View_Area(page.area)->last_item->x1, 110);  // the full bar
  EXPECT_EQ(last_colour(), Nearest_RGB_Color(0, 108, 0));
  Draw_Utilisation_Bar(page.area, 10, 60, 1.0001);
  EXPECT_STREQ(View_Area(page.area)->last_item->text, "xxxxxxxxxxxx");
  Draw_Utilisation_Bar(page.area, 10, 90, -1);
  EXPECT_STREQ(View_Area(page.area)->last_item->text, "xxxxxxxxxxxx");
  EXPECT_EQ(std::string(Force_Import_Source_Text()),
            std::string("Schnittgrößenimport aus\nJX-TEDA² (2D-Rahmen)\nJX-BLOR² (3D-Stabtragwerk)\n"
                        "JX-KIMRO (Durchlaufträger)"_cp));
}

TEST(ShellWidgets, ActionButtonReportsItsPressOnTheNextRebuild) {
  Page_Fixture page("click 125 126\nend\n");  // the button picture at content (20 … 33, 21 … 34)
  int pressed = 0, other = 0;
  int* reported = nullptr;
  auto build = [&](int area) {
    reported = Add_Action_Button(area, 40, 30, &pressed, "Steife", 0);
    Add_Action_Button(area, 40, 60, &other, "andere", 0);
  };
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 1);
  EXPECT_EQ(pressed, 0);  // not yet: the page is rebuilt first
  Clear_Scrollable_View_Area(page.area);
  build(page.area);
  EXPECT_EQ(reported, &pressed);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(other, 0);
  pressed = 0;
  Clear_Scrollable_View_Area(page.area);
  build(page.area);
  EXPECT_EQ(reported, nullptr);  // reported once
}

TEST(TextEditor, TypingPasteAndSelectAll) {
  // The editor spans content (20, 20) … (420, 200): screen (120, 120) … (520, 300).
  Page_Fixture page(
      "click 300 200\n"            // into the editor: the caret goes to the end (below the last line)
      "type  Träger\n"
      "key Enter\n"
      "clipboard a\\r\\nb\n"
      "key Ctrl+V\n"
      "click 50 50\n"              // outside the view area's items: editing ends
      "click 300 200\n"
      "key Ctrl+A\n"
      "type X\n"
      "click 50 50\n"
      "end\n");
  char text[64];
  std::snprintf(text, sizeof text, "%s", "Stütze"_cp);
  auto build = [&](int area) {
    Add_View_Text_Editor(area, 20, 20, 420, 200, text, 40, 0, Nearest_Color_Index(255, 255, 255), 1, nullptr);
  };
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(page.edit_result, 0);
  EXPECT_EQ(std::string(text), std::string("Stütze Träger\na\nb"_cp));  // one line break for CR LF
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_EQ(std::string(text), "X");  // select-all took the whole text
}

TEST(TextEditor, FullEditorIgnoresTypingAndLongWordsBreak) {
  Page_Fixture page("click 300 200\ntype z\nclick 50 50\nend\n");
  char text[16] = "0123456789";
  auto build = [&](int area) {
    Add_View_Text_Editor(area, 20, 20, 420, 200, text, 10, 0, Nearest_Color_Index(255, 255, 255), 1, nullptr);
  };
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_STREQ(text, "0123456789");

  // 7 px a character and a width of 100: a line holds what is at most 80 px wide, so the
  // 12th character of a word without blanks is the first that exceeds it.
  char word[] = "abcdefghijklmnopqrstuvwxyz";
  Clear_Scrollable_View_Area(page.area);
  Add_View_Text_Editor(page.area, 0, 0, 100, 100, word, 40, 0, 0xFFFFFF, 0, nullptr);
  View_Item_Rec* it = View_Area(page.area)->last_item;
  Layout_And_Draw_Editor_Text(it, 100, 100, 200, 200);
  auto* s = static_cast<Editor_State_Rec*>(it->click_value);
  ASSERT_GE(s->line_entries, 3);
  EXPECT_EQ(s->line_table[1], 12);
  char words[] = "ab cd ef gh ij kl";
  Clear_Scrollable_View_Area(page.area);
  Add_View_Text_Editor(page.area, 0, 0, 100, 100, words, 40, 0, 0xFFFFFF, 0, nullptr);
  it = View_Area(page.area)->last_item;
  Layout_And_Draw_Editor_Text(it, 100, 100, 200, 200);
  s = static_cast<Editor_State_Rec*>(it->click_value);
  EXPECT_EQ(s->line_table[1], 12);  // the line breaks after the blank before "gh"
}

#include "fixtures/file_size_limit.h"
#include "fixtures/temp_folder.h"
#include "fixtures/transcript_capture.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"

TEST(ShellWidgets, ImportInformationFileOfThePosition) {
  Temp_Folder dir(true);
  Set_Component_Base_Path("P1");
  const int old_file_id = File_Id;
  File_Id = 3;
  EXPECT_EQ(Count_Force_Import_Info_Lines(), 0);
  FILE* f = Open_Force_Import_Info_File(0, 0);
  ASSERT_NE(f, nullptr);
  std::fputs("Bauteil P7\nLastfall 2\n", f);
  // The lines are added to a copy that takes the file's place when closed.
  EXPECT_FALSE(dir.Exists("P1_03.EXP"));
  EXPECT_EQ(Close_Force_Import_Info_File(f), 0);
  EXPECT_TRUE(dir.Exists("P1_03.EXP"));
  EXPECT_EQ(Count_Force_Import_Info_Lines(), 2);
  {
    Page_Fixture page("end\n");
    int x = 20, y = 20;
    Draw_Force_Import_Info(page.area, &x, &y, nullptr);
    EXPECT_EQ(y, 20 + 22 + 2 * 18);
    EXPECT_STREQ(View_Area(page.area)->last_item->text, "Lastfall 2");
  }
  // A second import adds its lines to the first one's.
  f = Open_Force_Import_Info_File(0, 0);
  ASSERT_NE(f, nullptr);
  std::fputs("Bauteil P8\n", f);
  EXPECT_EQ(Close_Force_Import_Info_File(f), 0);
  EXPECT_EQ(dir.Read("P1_03.EXP"), "Bauteil P7\nLastfall 2\nBauteil P8\n");
  EXPECT_EQ(Open_Force_Import_Info_File(1, 0), nullptr);
  EXPECT_FALSE(dir.Exists("P1_03.EXP"));
  // Nothing added, nothing written.
  f = Open_Force_Import_Info_File(0, 0);
  EXPECT_EQ(Close_Force_Import_Info_File(f), 0);
  EXPECT_FALSE(dir.Exists("P1_03.EXP"));
  File_Id = old_file_id;
}

// An import whose lines do not fit on the disk: with a file-size limit below the log's 65 800
// bytes the copy that takes the new lines cannot be made, with one just above it the new lines
// do not fit. Either way the log stays byte for byte, no copy is left beside it, and the
// failure is shown.
TEST(ShellWidgets, AnImportLogCutByAFullDiskKeepsTheOldLog) {
  const struct {
    const char* what;
    rlim_t limit;
  } cases[] = {{"the copy does not fit", 32768}, {"the new lines do not fit", 66000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Transcript_Capture transcript;
    Temp_Folder dir(true);
    Set_Component_Base_Path("P1");
    const int old_file_id = File_Id;
    File_Id = 3;
    std::string log;
    while (log.size() < 65800) log += "KWQ-Export-Bauteil: Riegel R1 (letzte Aktion: Berechnung)\n";
    log.resize(65800);
    dir.Write("P1_03.EXP", log);
    {
      File_Size_Limit limit(c.limit);
      ASSERT_TRUE(limit.Set());
      if (FILE* f = Open_Force_Import_Info_File(0, 0)) {
        for (int i = 0; i < 40; ++i) std::fputs("Kontrollpunkt: Riegel R1, Stab 4, x = 2.500 m\n", f);
        EXPECT_EQ(Close_Force_Import_Info_File(f), 1);
      }
    }
    EXPECT_EQ(dir.Read("P1_03.EXP"), log);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
    EXPECT_NE(transcript.Text().find("können nicht geschrieben werden."), std::string::npos) << transcript.Text();
    File_Id = old_file_id;
  }
}

TEST(TextEditor, DraggedSelectionIsReplacedByTheTypedCharacter) {
  // Content (20, 20) … (420, 200) at screen (120, 120); the first line's baseline is at
  // 120 + 16 = 136, its characters start at 127, 7 px each.
  Page_Fixture page(
      "drag 127 130 148 130\n"   // from before "a" to after "c": characters 0 … 2
      "type X\n"
      "click 50 50\n"
      "end\n");
  char text[32] = "abcdef";
  auto build = [&](int area) {
    Add_View_Text_Editor(area, 20, 20, 420, 200, text, 30, 0, Nearest_Color_Index(255, 255, 255), 1, nullptr);
  };
  EXPECT_EQ(page.Pass(build), 100);
  EXPECT_STREQ(text, "Xdef");
}

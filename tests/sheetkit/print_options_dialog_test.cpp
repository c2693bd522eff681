// The dialog "Ausdrucksteuerung": the tolerance field's check, OK and "abbrechen", the detail
// state and the preface handler.
#include "sheetkit/print_options_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/memory.h"
#include "sheetkit/page_fixture.h"

namespace {

// The dialog opens around the screen centre (640, 512): sheet (455, 220) … (824, 804), view
// area from (465, 262); the check box "Grafik" at content (55, 69) lies at (520, 331).
constexpr const char* Toggle_Graphic = "click 522 327\n";

void Set_Preface(Print_Options_Rec* r, const char* text) {
  Free_Print_Options(r);
  r->preface = text ? Dup_String_Memory(__FILE__, __LINE__, "test", text) : nullptr;
}

}  // namespace

TEST(PrintOptionsDialog, ToleranceFieldKeepsZeroToTenPercent) {
  const double cases[][2] = {{12.0, 10.0}, {-1.0, 0.0}, {10.0, 10.0}, {0.0, 0.0}, {2.5, 2.5}};
  for (const auto& c : cases) {
    double value = c[0];
    EXPECT_EQ(Clamp_Tolerance_Field(&value), &value);
    EXPECT_EQ(value, c[1]) << c[0];
  }
}

TEST(PrintOptionsDialog, OkKeepsTheEditsAndBreakRestoresTheRecord) {
  Print_Options_Rec r;
  Set_Print_Options_Defaults(&r);
  ASSERT_EQ(r.graphic, 1);
  {
    Page_Fixture page(std::string(Toggle_Graphic) + "key Esc\nend\n");
    EXPECT_EQ(Edit_Print_Options(&r), 0);
  }
  EXPECT_EQ(r.graphic, 1);  // "abbrechen": as before
  {
    Page_Fixture page(std::string(Toggle_Graphic) + "key Enter\nend\n");
    EXPECT_EQ(Edit_Print_Options(&r), 0);
  }
  EXPECT_EQ(r.graphic, 0);  // OK keeps the switch
  Free_Print_Options(&r);
}

TEST(PrintOptionsDialog, DetailStateOfTheTabularLevel) {
  // detail_load_case → mode and number → detail_load_case.
  const struct {
    int stored, mode;
    double number;
    int back;
  } cases[] = {{1, 1, 1.0, 1}, {0, 0, 1.0, 0}, {-3, 2, 3.0, -3}};
  for (const auto& c : cases) {
    Print_Options_Rec r;
    r.detail_load_case = c.stored;
    Print_Dialog_State_Rec s;
    s.detail_number = 0.0;
    Take_Detail_State(&r, &s);
    EXPECT_EQ(s.detail_mode, c.mode) << c.stored;
    EXPECT_EQ(s.detail_number, c.number) << c.stored;
    r.detail_load_case = 99;
    Store_Detail_State(&s, &r);
    EXPECT_EQ(r.detail_load_case, c.back);
  }
  // "Lastkombination detailliert: Nr." with number 3.9 stores −3.
  Print_Options_Rec r;
  Print_Dialog_State_Rec s{0, 0, 2, 3.9};
  Store_Detail_State(&s, &r);
  EXPECT_EQ(r.detail_load_case, -3);
}

TEST(PrintOptionsDialog, LongPrefaceLinesAreBrokenAtTheirLastBlankUpTo110) {
  // 150 characters with blanks: words of 9 letters and a blank, so blanks at 9, 19, … 109.
  std::string words;
  while (words.size() < 150) words += "abcdefghi ";
  words.resize(150);
  std::string text = words + "\n";
  EXPECT_EQ(Break_Preface_Lines(text.data()), 2);
  EXPECT_EQ(text.find('\n'), 109u);  // the blank at index 109 is the last within the first 110
  std::string solid = std::string(150, 'x') + "\n";
  EXPECT_EQ(Break_Preface_Lines(solid.data()), 1);
  EXPECT_EQ(solid, std::string(150, 'x') + "\n");
  // A last line without a line feed stays as it is.
  std::string open = words;
  EXPECT_EQ(Break_Preface_Lines(open.data()), 0);
}

// A remark is kept whenever it holds more than blanks and line breaks, a single short word too
// ("Neu" with the editor's closing line feed); the editor left as it opened leaves none.
TEST(PrintOptionsDialog, PrefaceOfOnlyBlanksAndLineBreaksIsDropped) {
  // The comment editor is left at once: it returns the text it was given.
  const struct {
    const char* preface;
    const char* key;
    const char* kept;
  } cases[] = {{"abcd", "key Enter\n", "abcd"},  {"Neu\n", "key Enter\n", "Neu\n"},
               {"abcde", "key Enter\n", "abcde"}, {"a b\nc", "key Esc\n", "a b\nc"},
               {"\n", "key Enter\n", nullptr},    {" \n\t\n", "key Esc\n", nullptr}};
  for (const auto& c : cases) {
    Print_Options_Rec r;
    Set_Preface(&r, c.preface);
    Print_Dialog_State_Rec s;
    s.preface_pressed = 1;
    Page_Fixture page(std::string(c.key) + "end\n");
    EXPECT_EQ(Run_Preface_Handler(&r, &s), 1);
    EXPECT_EQ(s.preface_pressed, 0);
    if (c.kept == nullptr) {
      EXPECT_EQ(r.preface, nullptr) << c.preface;
    } else {
      ASSERT_NE(r.preface, nullptr) << c.preface;
      EXPECT_STREQ(r.preface, c.kept);
    }
    Free_Print_Options(&r);
  }
}

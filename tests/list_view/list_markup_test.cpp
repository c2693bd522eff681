// The markup of one list line: what is shown, in which look, and what the list font makes of
// its symbol bytes.
#include <gtest/gtest.h>

#include "foundation/code_page.h"
#include "platform/list_view/list_font.h"
#include "platform/list_view/list_markup.h"

namespace {

const List_Text_Look_Rec* Look_At(const List_Marked_Text_Rec& m, const std::string& utf8_part) {
  const std::size_t at = m.utf8.find(utf8_part);
  if (at == std::string::npos) return nullptr;
  for (const auto& r : m.runs)
    if (r.start <= static_cast<int>(at) && static_cast<int>(at) < r.end) return &r.look;
  return nullptr;
}

TEST(List_Markup, List_Font_Shows_Its_Symbols_And_Keeps_German_Letters) {
  struct Case { unsigned char byte; const char* shown; };
  const Case cases[] = {
      {0xF3, "≤"}, {0xF2, "≥"}, {0xF7, "≈"}, {0xEC, "∞"}, {0xFD, "²"}, {0xFA, "³"},
      {0xC0, "γ"}, {0xBA, "α"}, {0xBB, "β"}, {0xCC, "σ"}, {0xD6, "τ"}, {0xB2, "Σ"},
      {0x88, "⇒"}, {0x8C, "⌀"}, {0xA3, "Δ"}, {0xF8, "°"},
      {0x84, "ä"}, {0x94, "ö"}, {0x81, "ü"}, {0x8E, "Ä"}, {0x99, "Ö"}, {0x9A, "Ü"}, {0xE1, "ß"},
  };
  for (const auto& c : cases) {
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(List_Font_Text_To_Utf8(byte), c.shown) << "byte " << int(c.byte);
  }
  EXPECT_EQ(List_Font_Text_To_Utf8("Tragfähigkeit"_cp), "Tragfähigkeit");
}

TEST(List_Markup, Pairs_Switch_The_Look_And_Reset_Ends_Them) {
  const List_Marked_Text_Rec m = Parse_List_Markup("a╬Hbold╬r ╬uunder╬r f╬\\y,Rd╬r cm╬/2╬r ╬Ssmall╬r end"_cp);
  EXPECT_EQ(m.utf8, "abold under fy,Rd cm2 small end");
  EXPECT_TRUE(m.problems.empty());
  ASSERT_NE(Look_At(m, "bold"), nullptr);
  EXPECT_TRUE(Look_At(m, "bold")->bold);
  EXPECT_TRUE(Look_At(m, "under")->underline);
  EXPECT_FALSE(Look_At(m, "under")->bold);
  EXPECT_TRUE(Look_At(m, "y,Rd")->subscript);
  EXPECT_TRUE(Look_At(m, "2 ")->superscript);
  EXPECT_TRUE(Look_At(m, "small")->small);
  const List_Text_Look_Rec* end = Look_At(m, "end");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(*end, List_Text_Look_Rec{});
}

TEST(List_Markup, Colour_Groups_Colour_The_Text_Until_The_Reset_Group) {
  const List_Marked_Text_Rec m =
      Parse_List_Markup("x ╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768} y"_cp);
  EXPECT_EQ(m.utf8, "x nicht ok !! y");
  const List_Text_Look_Rec* red = Look_At(m, "nicht");
  ASSERT_NE(red, nullptr);
  EXPECT_TRUE(red->coloured);
  EXPECT_EQ(red->red, 230);
  EXPECT_EQ(red->green, 0);
  EXPECT_FALSE(Look_At(m, " y")->coloured);
}

TEST(List_Markup, Tabs_Heading_Marks_And_Row_Marks) {
  const List_Marked_Text_Rec m =
      Parse_List_Markup("╬@1.2.╬tSchrauben ╬{╬L 0 -1 -1 1.000000 1.000000 } ╬{╬R 3843 2 9 -1 -1} "_cp);
  EXPECT_EQ(m.utf8, "1.2.\tSchrauben   ");
  ASSERT_EQ(m.marks.size(), 2u);
  EXPECT_FALSE(m.marks[0].raster);
  EXPECT_DOUBLE_EQ(m.marks[0].y1, 1.0);
  EXPECT_TRUE(m.marks[1].raster);
  EXPECT_EQ(m.marks[1].value & 0xFF, 3);
  EXPECT_DOUBLE_EQ(m.marks[1].x2, 9.0);
}

TEST(List_Markup, An_Unclosed_Group_Drops_The_Rest_Of_The_Line_And_Says_So) {
  struct Case { std::string text; std::string shown; };
  const Case cases[] = {
      {"vorher ╬{C 1 230 0 0 nachher"_cp, "vorher "},
      {"a╬{╬L 0 -1 -1"_cp, "a"},
      {"lone escape at the end ╬"_cp, "lone escape at the end "},
  };
  for (const auto& c : cases) {
    const List_Marked_Text_Rec m = Parse_List_Markup(c.text);
    EXPECT_EQ(m.utf8, c.shown);
  }
  EXPECT_FALSE(Parse_List_Markup(cases[0].text).problems.empty());
  EXPECT_FALSE(Parse_List_Markup(cases[1].text).problems.empty());
  EXPECT_TRUE(Parse_List_Markup(cases[2].text).problems.empty());
}

}  // namespace

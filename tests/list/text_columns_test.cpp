// Text columns: slots of lines written plain, numbered, as notes, as tabbed rows or framed.
#include "list/text_columns.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/code_page.h"
#include "list/list_headings.h"
#include "list/list_test_support.h"

namespace {

class TextColumnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_List_Stream_For_Test();
    Set_List_Left_Margin(nullptr, 0);
    Set_List_Right_Margin(nullptr, 0);
  }
  void TearDown() override {
    for (int s = 0; s < Text_Column_Slots; ++s) Print_Oli_Text_Column_Lines(s, 0, nullptr);
    Clear_List_Positions();
    Reset_List_Stream_For_Test();
  }
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Box height h = (n + 0.8)·k + b·0.38 (plain), (n·0.5 + 0.8)·k + b·0.19 (pairs),
// (n/3 + 0.8)·k + b·0.19 (triples), k = 0.38 for table lines and 0.286 for notes; the list
// reserves h + 0.5 and the frame is w = characters × 0.18 cm wide for a negative width.
TEST_F(TextColumnsTest, FramedBoxReservesItsHeightAndDrawsItsFrame) {
  struct Case {
    const char* name;
    int mode;
    int blanks;
    bool notes;
    const char* reserve;
    const char* extents;
  };
  const Case cases[] = {
      // three lines, widest "Schraube M20" = 12 characters: h = 3.8 × 0.38 = 1.444, w = 2.16
      {"plain", 1, 0, false, "#RESERVE 1.944\n", "0.000000 2.160000 0.000000 1.444000\n"},
      // a blank line adds 0.38: h = 1.824
      {"plain with blank", 1, 1, false, "#RESERVE 2.324\n", "0.000000 2.160000 0.000000 1.824000\n"},
      // notes: h = 3.8 × 0.286 = 1.0868
      {"notes", 1, 0, true, "#RESERVE 1.5868\n", "0.000000 2.160000 0.000000 1.086800\n"},
      // four lines as two pairs, stops 0 and 4.5: h = 2.8 × 0.38 = 1.064; the widest pair
      // is its second line (12 characters) + 4.5 = 16 characters → 2.88 cm; a blank adds 0.19
      {"pairs", 2, 1, false, "#RESERVE 1.754\n", "0.000000 2.880000 0.000000 1.254000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List_Capture list;
    if (c.mode == 2)
      Open_Oli_Text_Column_Pairs(4, 0, 4.5);
    else
      Open_Oli_Text_Column(4);
    Add_Oli_Text_Column_Line(4, "Schraube M%d", 20);
    Add_Oli_Text_Column_Line(4, "Schraube");
    for (int i = 0; i < c.blanks; ++i) Add_Oli_Text_Column_Line(4, " ");  // a blank format
    Add_Oli_Text_Column_Line(4, "ab");
    if (c.mode == 2) Add_Oli_Text_Column_Line(4, "Schraube M20");
    if (c.notes)
      Write_Oli_Text_Column_Notes(list.stream(), 4, -1);
    else
      Write_Oli_Text_Column(list.stream(), 4, -1);
    const std::string out = list.text();
    EXPECT_EQ(out.rfind(c.reserve, 0), 0u) << out;
    EXPECT_TRUE(Contains(out, c.extents)) << out;
    // The lines stand 0.3 cm right of the frame, and the margin comes back.
    EXPECT_TRUE(Contains(out, "#SETMARGINS 1 0.3 0\n"));
    EXPECT_TRUE(Contains(out, "#SETMARGINS 1 0 0\n"));
    EXPECT_TRUE(Contains(out, "Schraube M20"));
    EXPECT_FALSE(Is_Oli_Text_Column_Open(4));
  }
}

TEST_F(TextColumnsTest, PlainStylesWriteTheirLineForms) {
  struct Case {
    int style;
    std::string expected;
  };
  const std::string head = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n", end = "#END_OF_TEXT\n";
  const Case cases[] = {
      {0, head + " Zeile\n \n weiter\n Satz\n" + end},
      {1, head + " " + "╬/o╬r"_cp + " Zeile\n \n   weiter\n " + "╬/o╬r"_cp + " Satz\n" + end},
      // the index counts blank lines too, so numbers keep their place in the slot
      {2, head + "  0 Zeile\n \n    weiter\n  3 Satz\n" + end},
      {3, head + " >>> Zeile !\n \n     weiter !\n >>> Satz !\n" + end},
      {5, " Zeile\n \n weiter\n Satz\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    List_Capture list;
    Open_Oli_Text_Column(0);
    Add_Oli_Text_Column_Line(0, "Zeile");
    Add_Oli_Text_Column_Line(0, " ");
    Add_Oli_Text_Column_Line(0, "+weiter");
    Add_Oli_Text_Column_Line(0, "Satz");
    Print_Oli_Text_Column_Lines(0, c.style, list.stream());
    EXPECT_EQ(list.text(), c.expected);
    // The slot is closed: a second write writes nothing.
    Print_Oli_Text_Column_Lines(0, c.style, list.stream());
    EXPECT_EQ(list.text(), c.expected);
  }
}

TEST_F(TextColumnsTest, NotesSkipContinuationsAndKeepPercentSigns) {
  List_Capture list;
  Open_Oli_Text_Column(1);
  Add_Oli_Text_Column_Line(1, "%s", "100 %s Ausnutzung");
  Add_Oli_Text_Column_Line(1, "+nicht gezeigt");
  Print_Oli_Text_Column_Lines(1, 4, list.stream());
  const std::string out = list.text();
  EXPECT_TRUE(Contains(out, " 100 %s Ausnutzung\n")) << out;
  EXPECT_FALSE(Contains(out, "nicht gezeigt"));
}

TEST_F(TextColumnsTest, PairsBecomeTabbedRowsAndAZeroFirstStopDropsTheFirstTab) {
  const std::string tab = "╬t"_cp;
  {
    List_Capture list;
    Open_Oli_Text_Column_Pairs(3, 0, 4.5);
    for (const char* t : {"a", "b", "c", "d"}) Add_Oli_Text_Column_Line(3, "%s", t);
    Print_Oli_Text_Column_Lines(3, 0, list.stream());
    const std::string out = list.text();
    EXPECT_TRUE(Contains(out, "\n7\n")) << out;            // the formula style
    EXPECT_TRUE(Contains(out, "\n2 4.5\n-1\n")) << out;    // only the second stop
    EXPECT_TRUE(Contains(out, " a" + tab + "b\n c" + tab + "d\n")) << out;
  }
  {
    List_Capture list;
    Open_Oli_Text_Column_Triples(3, 1, 4, 8);
    for (const char* t : {"a", "b", "c"}) Add_Oli_Text_Column_Line(3, "%s", t);
    Print_Oli_Text_Column_Lines(3, 0, list.stream());
    const std::string out = list.text();
    EXPECT_TRUE(Contains(out, " " + tab + "a" + tab + "b" + tab + "c\n")) << out;
  }
  // After the write the slot is back in plain mode.
  List_Capture list;
  Open_Oli_Text_Column(3);
  Add_Oli_Text_Column_Line(3, "x");
  Print_Oli_Text_Column_Lines(3, 0, list.stream());
  EXPECT_TRUE(Contains(list.text(), "#SHOWTABLE"));
}

TEST_F(TextColumnsTest, SlotsKeepTheirBoundsAndTheirLimit) {
  Open_Oli_Text_Column(11);
  Open_Oli_Text_Column(-1);
  EXPECT_EQ(Is_Oli_Text_Column_Open(11), 0);
  Add_Oli_Text_Column_Line(11, "x");
  EXPECT_STREQ(Get_Oli_Text_Column_Line(11, 0), "?????");
  EXPECT_STREQ(Get_Oli_Text_Column_Line(5, 0), "?????");  // closed
  EXPECT_EQ(Count_Oli_Text_Column_Lines(-3), 0);

  Open_Oli_Text_Column(5);
  for (int i = 0; i < 101; ++i) Add_Oli_Text_Column_Line(5, "Zeile %d", i);
  EXPECT_EQ(Count_Oli_Text_Column_Lines(5), 100);
  EXPECT_STREQ(Get_Oli_Text_Column_Line(5, 99), "Zeile 99");
  EXPECT_STREQ(Get_Oli_Text_Column_Line(5, 100), "?????");
  // A line longer than the slot is cut to 299 characters.
  Open_Oli_Text_Column(6);
  Add_Oli_Text_Column_Line(6, "%s", std::string(400, 'x').c_str());
  EXPECT_EQ(std::string(Get_Oli_Text_Column_Line(6, 0)).size(), 299u);
  Drop_Oli_Text_Column_Lines(6, 5);
  EXPECT_EQ(Count_Oli_Text_Column_Lines(6), 0);
}

TEST_F(TextColumnsTest, AFullPositionStackStillWritesTheBox) {
  List_Capture list;
  for (int i = 0; i < 10; ++i) ASSERT_GE(Store_List_Position(list.stream()), 0);
  list.take();
  Open_Oli_Text_Column(7);
  Add_Oli_Text_Column_Line(7, "Text");
  Write_Oli_Text_Column(list.stream(), 7, 3);
  const std::string out = list.take();
  EXPECT_FALSE(Contains(out, "#STOREYPOS"));
  EXPECT_FALSE(Contains(out, "#RESTOREYPOS"));
  EXPECT_TRUE(Contains(out, "#SHOWGRAFIC"));
  EXPECT_TRUE(Contains(out, " Text\n"));
}

TEST_F(TextColumnsTest, WithoutAStreamTheSlotIsOnlyClosed) {
  Open_Oli_Text_Column(8);
  Add_Oli_Text_Column_Line(8, "Text");
  Write_Oli_Text_Column(nullptr, 8, -1);
  EXPECT_EQ(Is_Oli_Text_Column_Open(8), 0);
}

}  // namespace

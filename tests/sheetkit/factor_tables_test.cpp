#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/tools_allocation.h"
#include "page_fixture.h"
#include "platform/window_drawing.h"
#include "sheetkit/factor_tables.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/sheet_values.h"

namespace {

constexpr int Grey = 0xA0A0A4;  // (160, 160, 164) as the headless library packs it

// The fixture's view area as the current field layout with the identity mapping.
struct Table_Page {
  Page_Fixture page{"end\n"};
  Table_Page() {
    Begin_Field_Layout(page.area);
    Set_Screen_Transform(0, 0, 0, 1);
  }
  ~Table_Page() {
    Field_Layout.area = -1;
    Set_Screen_Line_Switch(1);
  }
  // The text items that show the text.
  std::vector<View_Item_Rec*> Texts(const char* text) const {
    std::vector<View_Item_Rec*> out;
    for (View_Item_Rec* it = View_Area(page.area)->first_item; it; it = it->next)
      if (it->type == VIEW_TEXT && it->text != nullptr && std::strcmp(it->text, text) == 0) out.push_back(it);
    return out;
  }
  std::vector<View_Item_Rec*> Lines() const {
    std::vector<View_Item_Rec*> out;
    for (View_Item_Rec* it = View_Area(page.area)->first_item; it; it = it->next)
      if (it->type == VIEW_LINE) out.push_back(it);
    return out;
  }
};

// Three columns of width 63 and gap 5; the second without a second heading.
struct Three_Columns {
  Factor_Table_Rec table{};
  Three_Columns(bool second_headings) {
    Init_Factor_Columns(&table, 3);
    Add_Factor_Column(&table, "Teilsicherheitsbeiwert", "g", "M0", second_headings ? "EC3" : "", 0, 63, 5);
    Add_Factor_Column(&table, "Abminderung", "k", "", "", 0, 63, 5);
    Add_Factor_Column(&table, "", "n", "", second_headings ? "Anzahl" : "", 0, 63, 5);
  }
  ~Three_Columns() { Clear_Factor_Columns(&table); }
};

}  // namespace

TEST(FactorTables, ColumnsLineUpBehindTheReservedRoom) {
  Factor_Table_Rec t{};
  Init_Factor_Columns(&t, 3);
  EXPECT_EQ(t.count, 0);
  EXPECT_EQ(Get_Factor_Table_Width(&t), 8);
  EXPECT_STREQ(t.columns[2].description, "Welcher Faktor ?");
  EXPECT_EQ(t.columns[2].x, 136);  // 68 per column
  EXPECT_EQ(t.min_right, -1);
  const std::string long_text(150, 'd');
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Add_Factor_Column(&t, long_text.c_str(), "s", "i", "h", 6, 63, 5), 0);
  EXPECT_EQ(t.columns[0].x, 8);
  EXPECT_EQ(t.columns[1].x, 76);
  EXPECT_EQ(t.columns[2].x, 144);
  EXPECT_EQ(Get_Factor_Table_Width(&t), 212);
  EXPECT_EQ(std::strlen(t.columns[0].description), 99u);
  // A fourth column finds no room: nothing is written past the reserved columns.
  EXPECT_EQ(Add_Factor_Column(&t, "d", "s", "", "", 6, 63, 5), 1);
  EXPECT_EQ(t.count, 3);
  EXPECT_EQ(Get_Factor_Table_Width(&t), 212);

  // Again on the same table: the array is resized, the count starts afresh.
  Init_Factor_Columns(&t, 1);
  EXPECT_EQ(t.count, 0);
  EXPECT_EQ(Add_Factor_Column(&t, "d", "s", "", "", 6, 40, 2), 0);
  EXPECT_EQ(Add_Factor_Column(&t, "d", "s", "", "", 6, 40, 2), 1);
  Clear_Factor_Columns(&t);
  EXPECT_EQ(t.columns, nullptr);
  EXPECT_EQ(Add_Factor_Column(&t, "d", "s", "", "", 6, 40, 2), 1);

  // An array apart: the caller's columns get the defaults, the table keeps none.
  Factor_Column_Rec* apart = nullptr;
  t.first_word = 7;
  Init_Factor_Columns_Apart(&t, 2, &apart);
  ASSERT_NE(apart, nullptr);
  EXPECT_EQ(apart[1].x, 68);
  EXPECT_EQ(t.first_word, 7);
  EXPECT_EQ(Add_Factor_Column(&t, "d", "s", "", "", 6, 40, 2), 1);
  Free_And_Clear(&apart);
}

TEST(FactorTables, TableHeadWithAndWithoutSecondHeadings) {
  Table_Page f;
  const int saved_flags = Set_Field_Flags(4098), saved_colour = Set_Field_Text_Colour(0x112233);
  {
    Three_Columns c(false);
    c.table.min_right = 400;
    Draw_Factor_Table_Head(100, 200, &c.table);
    // No second heading: the symbols at y − 16, nothing grey.
    ASSERT_EQ(f.Texts("k").size(), 1u);
    EXPECT_EQ(f.Texts("k")[0]->y0, 184);
    // Centred on the column: origin x − 4, column x 76, half of 63 is 32.
    EXPECT_EQ(f.Texts("k")[0]->x0, 96 + 76 + 32 - Round_Half_Away(Field_Text_Width("k", 0x11000) / 2.0));
    EXPECT_EQ(f.Texts("g")[0]->y0, 184);
    EXPECT_EQ(f.Texts("M0").size(), 1u);  // the index beside its symbol
    for (View_Item_Rec* it = View_Area(f.page.area)->first_item; it; it = it->next) {
      if (it->type == VIEW_TEXT) {
        EXPECT_NE(it->colour, Grey);
      }
    }
    // The rule would end at 100 + 212; the minimum right end lengthens it.
    ASSERT_EQ(f.Lines().size(), 1u);
    EXPECT_EQ(f.Lines()[0]->x0, 100);
    EXPECT_EQ(f.Lines()[0]->x1, 400);
    EXPECT_EQ(f.Lines()[0]->y0, 191);
  }
  EXPECT_EQ(Get_Field_Flags(), 4098);  // kept
  EXPECT_EQ(Get_Field_Text_Colour(), 0x112233);
  Clear_Scrollable_View_Area(f.page.area);
  {
    Three_Columns c(true);
    Draw_Factor_Table_Head(100, 200, &c.table);
    EXPECT_EQ(f.Texts("k")[0]->y0, 169);
    ASSERT_EQ(f.Texts("Anzahl").size(), 1u);
    EXPECT_EQ(f.Texts("Anzahl")[0]->y0, 185);
    EXPECT_EQ(f.Texts("Anzahl")[0]->colour, Grey);
    EXPECT_EQ(f.Lines()[0]->x1, 312);
  }
  Clear_Scrollable_View_Area(f.page.area);
  Factor_Table_Rec empty{};
  Init_Factor_Columns(&empty, 2);
  Draw_Factor_Table_Head(100, 200, &empty);  // only the rule, to x + 8
  ASSERT_EQ(f.Lines().size(), 1u);
  EXPECT_EQ(f.Lines()[0]->x1, 108);
  Clear_Factor_Columns(&empty);
  Set_Field_Flags(saved_flags);
  Set_Field_Text_Colour(saved_colour);
}

TEST(FactorTables, ColumnHeadsAndLegend) {
  Table_Page f;
  Three_Columns c(true);
  Draw_Factor_Column_Heads(50, 100, 0, 0, c.table.columns);  // no column: nothing
  EXPECT_EQ(View_Area(f.page.area)->first_item, nullptr);
  Draw_Factor_Column_Heads(50, 100, 0, 3, c.table.columns);
  EXPECT_EQ(f.Texts("n")[0]->y0, 69);
  EXPECT_EQ(f.Texts("n")[0]->x0, 50 + 144 + 32 - Round_Half_Away(Field_Text_Width("n", 0x11000) / 2.0));
  EXPECT_EQ(f.Texts("EC3")[0]->y0, 85);
  ASSERT_EQ(f.Lines().size(), 1u);
  EXPECT_EQ(f.Lines()[0]->x1, 50 + 144 + 63 + 5);  // to the end of the last column
  EXPECT_EQ(Get_Field_Flags(), 4096);
  EXPECT_EQ(Get_Field_Text_Colour(), BLACK_CI);

  Clear_Scrollable_View_Area(f.page.area);
  // Symbols g (index M0) and k: 1 · 8 + 2 · 6 + 5 = 25 < 50, so descriptions at x + 50; the
  // third column has no description and takes no row.
  EXPECT_EQ(Draw_Factor_Column_Legend(10, 300, 3, c.table.columns), 2);
  EXPECT_EQ(f.Texts("Teilsicherheitsbeiwert")[0]->x0, 60);
  EXPECT_EQ(f.Texts("Abminderung")[0]->y0, 318);
  EXPECT_TRUE(f.Texts("n").empty());
  EXPECT_EQ(Get_Field_Text_Colour(), Nearest_RGB_Color(128, 128, 128));
  // A symbol of 6 and an index of 3 characters: 6 · 8 + 3 · 6 + 5 = 71.
  Clear_Scrollable_View_Area(f.page.area);
  Copy_String_Bounded(c.table.columns[1].symbol, "lambda", 50);
  Copy_String_Bounded(c.table.columns[1].symbol_index, "rel", 10);
  Draw_Factor_Column_Legend(10, 300, 3, c.table.columns);
  EXPECT_EQ(f.Texts("Abminderung")[0]->x0, 81);
}

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "page_fixture.h"
#include "sheetkit/input_tables.h"
#include "sheetkit/number_edit_notes.h"
#include "sheetkit/table_column_menu.h"

namespace {

struct Row {
  double n;
  double m;
};

void Row_Items(int, int area, int x, int y, void* record) {
  auto* r = static_cast<Row*>(record);
  Add_View_Float_Field(area, x + 100, y + 16, &r->n, "%8.1f", 4096, 0, nullptr);
  Add_View_Float_Field(area, x + 200, y + 16, &r->m, "%8.1f", 4096, 0, nullptr);
}

std::vector<double> Values(int table) {
  std::vector<double> v;
  for (void* r = First_Input_Table_Row(table); r != nullptr; r = Next_Input_Table_Row(table))
    v.push_back(static_cast<Row*>(r)->n);
  return v;
}

// Rows lie at content y = 40 + 25 k; the screen is the content moved by (100, 100).
struct Table_Page {
  Page_Fixture page;
  int table;
  explicit Table_Page(const std::string& script) : page(script) {
    table = Create_Input_Table(page.area, 40, 10, 480, 25, sizeof(Row), Row_Items);
    Set_Input_Table_Decoration(table, 1, 5, 2);
    Set_Input_Table_Decoration(table, 2, 25, 2);
    Set_Input_Table_Decoration(table, 3, 5, 2);
    Set_Input_Table_Decoration(table, 4, 80, 16);
    const Row templ{9, 0};
    Set_Input_Table_Template_Row(table, &templ);
    for (double v : {1.0, 2.0, 3.0}) {
      const Row r{v, 0};
      Append_Input_Table_Row(table, &r);
    }
  }
  ~Table_Page() { Delete_Input_Table(table); }
  int Pass() {
    Clear_Scrollable_View_Area(page.area);
    Draw_Input_Table(table);
    Refresh_Scrollable_View_Area(page.area);
    const int code = Edit_Prop_Sheet();
    return code == 100 ? Edit_Input_Table(table) : -1;
  }
};

}  // namespace

TEST(InputTables, DeleteDuplicateAndAppendRows) {
  Table_Page p(
      "click 120 175\n"   // delete button of row 2
      "click 140 150\n"   // duplicate button of row 1
      "click 130 225\n"   // append button below the third row
      "end\n");
  EXPECT_EQ(p.Pass(), 2);
  EXPECT_EQ(Values(p.table), (std::vector<double>{1, 3}));
  EXPECT_EQ(p.Pass(), 2);
  EXPECT_EQ(Values(p.table), (std::vector<double>{1, 1, 3}));
  EXPECT_EQ(p.Pass(), 2);
  EXPECT_EQ(Values(p.table), (std::vector<double>{1, 1, 3, 9}));
  EXPECT_EQ(Find_Input_Table_Row(p.table, First_Input_Table_Row(p.table)), 1);
}

TEST(InputTables, RowLimitHidesTheButtonsAndRefusesRows) {
  Table_Page p(
      "click 140 150\n"   // duplicate button of row 1: unavailable at the limit
      "click 130 225\n"   // where the append button would be: an empty band now
      "click 120 150\n"   // delete row 1: the buttons come back
      "click 130 200\n"   // append below the second row
      "end\n");
  Set_Input_Table_Max_Rows(p.table, 3);
  EXPECT_EQ(p.Pass(), 1);
  EXPECT_EQ(Count_Input_Table_Rows(p.table), 3);
  EXPECT_EQ(p.Pass(), 1);
  EXPECT_EQ(Count_Input_Table_Rows(p.table), 3);
  EXPECT_EQ(p.Pass(), 2);
  EXPECT_EQ(Values(p.table), (std::vector<double>{2, 3}));
  EXPECT_EQ(p.Pass(), 2);
  EXPECT_EQ(Values(p.table), (std::vector<double>{2, 3, 9}));
  // Appending by program is never refused.
  const Row r{4, 0};
  EXPECT_NE(Append_Input_Table_Row(p.table, &r), nullptr);
  EXPECT_EQ(Count_Input_Table_Rows(p.table), 4);
}

TEST(InputTables, DownInAFieldMovesToTheSameColumnOfTheNextRow) {
  Table_Page p(
      "click 215 155\n"   // field n of row 1 (content 110, 56)
      "value@Down 5\n"
      "value@Down 6\n"
      "value 7\n"
      "end\n");
  EXPECT_EQ(p.Pass(), 1);
  EXPECT_EQ(Values(p.table), (std::vector<double>{5, 6, 7}));
}

TEST(InputTables, ColumnMenuSortsAndFills) {
  Table_Page p(
      "click 300 120\n"   // the column button at content (200, 20), above the rows
      "menu 1 1\n"        // sort, ascending
      "click 300 120\n"
      "menu 1 2\n"        // sort, descending
      "click 300 120\n"
      "end\n");
  // Rows 3, 1, 2.
  Clear_Input_Table_Rows(p.table);
  for (double v : {3.0, 1.0, 2.0}) {
    const Row r{v, 0};
    Append_Input_Table_Row(p.table, &r);
  }
  Add_Input_Table_Column(p.table, 200, 20, 0, 3, "%6.1f", offsetof(Row, n));
  EXPECT_EQ(p.Pass(), 1);
  EXPECT_EQ(Values(p.table), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(p.Pass(), 1);
  EXPECT_EQ(Values(p.table), (std::vector<double>{3, 2, 1}));
}

TEST(InputTables, FillDialogWritesALinearSeries) {
  // The dialog opens around the screen centre: sheet (477, 393) … (803, 631).
  Page_Fixture page(
      "click 680 530\n"   // start value field at (674, 526)
      "value 10\n"
      "click 680 562\n"   // increment field at (674, 558)
      "value 5\n"
      "click 770 610\n"   // OK button at (762, 603)
      "end\n");
  const int table = Create_Input_Table(page.area, 40, 10, 480, 25, sizeof(Row), Row_Items);
  for (int i = 0; i < 4; ++i) {
    const Row r{0, 0};
    Append_Input_Table_Row(table, &r);
  }
  Add_Input_Table_Column(table, 200, 20, 0, 3, "%6.1f", offsetof(Row, n));
  Current_Input_Table = &Input_Table_Slots[table];
  Current_Input_Table_Column = Input_Table_Slots[table].first_column;
  Fill_Input_Table_Column();
  Current_Input_Table = nullptr;
  Current_Input_Table_Column = nullptr;
  EXPECT_EQ(Values(table), (std::vector<double>{10, 15, 20, 25}));
  Delete_Input_Table(table);
}

// A load cell edited just before its table is stored (the rows are freed as the page is left):
// the edit is forgotten with its row, and no box reads the freed row afterwards.
TEST(InputTables, AnEditedCellIsForgottenWithItsRow) {
  Page_Fixture page("end\n");
  const int table = Create_Input_Table(page.area, 40, 10, 480, 25, sizeof(Row), Row_Items);
  const Row r{12.5, 0};
  auto* row = static_cast<Row*>(Append_Input_Table_Row(table, &r));
  char format[] = "%8.1f";
  View_Item_Rec cell{};
  cell.number = &row->n;
  cell.text = format;
  Note_Number_Field_Edit(&cell);
  Delete_Input_Table(table);
  Say_Settled_Number_Field_Change();
  EXPECT_EQ(page.transcript.Text().find("message:"), std::string::npos) << page.transcript.Text();
}

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "foundation/field_screen.h"
#include "foundation/tool_messages.h"
#include "page_fixture.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/sheet_values.h"

namespace {

// A laid-out page: the fixture's area made the current field layout, shadow tables empty.
struct Field_Page {
  Page_Fixture page{"end\n"};
  Field_Page() {
    Reset_Shadow_Tables();
    Sheet_Depth = 0;
    Set_Tool_Message_Mode(0);
    Begin_Field_Layout(page.area);
  }
  ~Field_Page() {
    Reset_Shadow_Tables();
    Field_Layout.area = -1;
  }
  std::vector<View_Item_Rec*> Items(int type) const {
    std::vector<View_Item_Rec*> out;
    for (View_Item_Rec* it = View_Area(page.area)->first_item; it; it = it->next)
      if (it->type == type) out.push_back(it);
    return out;
  }
  View_Item_Rec* Last(int type) const {
    auto v = Items(type);
    return v.empty() ? nullptr : v.back();
  }
  std::vector<std::string> Hints() const {
    std::vector<std::string> out;
    for (const std::string& l : page.transcript.Lines())
      if (l.find("HINWEIS") != std::string::npos) out.push_back(l);
    return out;
  }
};

}  // namespace

// Font 4096 measures 7 px a byte; a label adds 3, and 2 more with a style bit.
TEST(SheetFields, LabelWidthsCountCodePageBytesAndMarkup) {
  const struct {
    const char* text;
    int flags;
    int width;
  } cases[] = {
      {"Länge"_cp, 4096, 38},
      {"Länge", 4096, 45},  // raw UTF-8: ä is two bytes
      {"", 4096, 0},
      {"", 4096 | 0x20000, 2},
      {"ab", 4098, 15},                                     // the small font: 6 px a byte
      {"ab\xCE" "Bcd\xCE" "xef", 4096, 6 * 7 + 3},          // the byte after the closing escape is skipped
      {"\xCE" "Cfont Ab\xCE" "x", 4096, 2 * 7 + 3},         // a C segment counts behind its blank
      {"\xCE" "Bq\xCE" "x", 4096, 0},                       // a B segment of one letter counts nothing
  };
  for (const auto& c : cases) EXPECT_EQ(Field_Text_Width(c.text, c.flags), c.width) << c.text;
  const char grades[3][9] = {"C20/25", "C30/37", "C100/115"};
  EXPECT_EQ(Choice_List_Width(grades[0], 9, 3, 4096), 8 * (59 / 8) + 33);
  EXPECT_EQ(Choice_List_Width(grades[0], 9, 0, 4096), 33);
}

TEST(SheetFields, LabelsAlignAndNeedAnArea) {
  Field_Page f;
  EXPECT_EQ(Place_Field_Label(100, 50, "ab", 0, 1, nullptr), 17);
  EXPECT_EQ(f.Last(VIEW_TEXT)->x0, 83);  // ends at x
  EXPECT_EQ(f.Last(VIEW_TEXT)->y0, 59);
  Place_Field_Label(100, 50, "ab", 4, 4, nullptr);
  EXPECT_EQ(f.Last(VIEW_TEXT)->x0, 100 - 9);  // half of 17, away from zero
  EXPECT_EQ(f.Last(VIEW_TEXT)->y0, 55);
  int off = 0;
  Add_Field_Label_Text(10, 10, "x", &off);
  EXPECT_EQ(f.Last(VIEW_TEXT)->colour, Nearest_RGB_Color(198, 195, 198));
  EXPECT_EQ(Add_Field_Label_Text_Bold(10, 10, "abc", nullptr), 26);
  EXPECT_EQ(Add_Field_Radio(10, 30, nullptr, 1, &off, nullptr), 13);
  Field_Layout.area = -1;
  EXPECT_EQ(Place_Field_Label(100, 50, "ab", 0, 0, nullptr), 0);
  // Without an area only the gaps count: 3 behind the label, 3 before the unit.
  EXPECT_EQ(Add_Labelled_Float_Field(20, 40, "Dicke", nullptr, 6, 1, "mm", nullptr), 6);
}

TEST(SheetFields, RowsOfLabelFieldAndUnit) {
  Field_Page f;
  double v = 12.0;
  // "Dicke" 38 + 3, field 8 · 6 + 15, then 3 and "mm" 17: the field ends at 124, the row at 144.
  EXPECT_EQ(Add_Labelled_Float_Field(20, 40, "Dicke", &v, 6, 1, "mm", nullptr), 124);
  EXPECT_EQ(Last_Field_Box.left, 61);
  EXPECT_EQ(Last_Field_Box.right, 124);
  int n = 4;
  EXPECT_EQ(Add_Int_Value_Field(10, 60, &n, 5, nullptr), 55);
  EXPECT_STREQ(f.Last(VIEW_FLOAT_FIELD)->text, "%5.0f");
  EXPECT_EQ(Add_Float_Value_Field(10, 80, &v, 0, 1, nullptr), 0);
}

TEST(SheetFields, TextBoxesArePaddedAndBounded) {
  Field_Page f;
  char longer[8] = "abcdefg";
  char shorter[8] = "ab";
  Add_Field_Text_Box_Padded(10, 20, longer, 5, nullptr);
  Add_Field_Text_Box_Padded(10, 40, shorter, 5, nullptr);
  EXPECT_STREQ(longer, "abcde");
  EXPECT_STREQ(shorter, "ab   ");
  std::string big(300, 'x');
  EXPECT_EQ(Add_Field_Text_Box_Padded(10, 60, big.data(), 267, nullptr), 0);
  EXPECT_EQ(big, std::string(300, 'x'));
}

TEST(SheetFields, IntShadowsRoundHalfAwayFromZero) {
  Field_Page f;
  const struct {
    double edited;
    int stored;
  } cases[] = {{7.5, 8}, {-7.5, -8}, {-2.5, -3}, {7.4, 7}};
  for (const auto& c : cases) {
    int target = 7;
    double* shadow = Get_Int_Field_Shadow(&target);
    EXPECT_EQ(*shadow, 7.0);
    *shadow = c.edited;
    Get_Int_Field_Shadow(&target);
    EXPECT_EQ(target, c.stored) << c.edited;
    Commit_Int_Shadows_Of_Level(0, 1);
  }
  int lone = 3;
  EXPECT_EQ(Get_Int_Field_Value(&lone), -99999999);
}

// A full table used to overwrite one scratch record: values multiplied again on every pass and
// int edits lost. 150 fields of each kind keep their records.
TEST(SheetFields, ManyFieldsKeepTheirShadowsAndFactors) {
  Field_Page f;
  Sheet_Depth = 1;
  std::vector<int> ints(150, 2);
  std::vector<double> values(150, 2.5);
  for (int pass = 0; pass < 2; ++pass) {
    Begin_Field_Layout(f.page.area);
    for (int i = 0; i < 150; ++i) {
      Add_Int_Value_Field(10, 20, &ints[i], 3, nullptr);
      Add_Float_Value_Field_Limited(10, 40, &values[i], 10.0, 6, 1, 0, 1000, nullptr, nullptr);
    }
    if (pass == 0) *Get_Int_Field_Shadow(&ints[149]) = 9;
  }
  EXPECT_EQ(values[149], 25.0);
  Commit_Unit_Factors_Of_Level(1);
  Commit_Int_Shadows_Of_Level(1, 1);
  EXPECT_EQ(values[0], 2.5);
  EXPECT_EQ(values[149], 2.5);
  EXPECT_EQ(ints[149], 9);
  EXPECT_EQ(Shadow_Record_Count(0), 0);
  EXPECT_EQ(Shadow_Record_Count(2), 0);
  Sheet_Depth = 0;
}

TEST(SheetFields, UnitFactorShowsOnceAndCommitsBack) {
  Field_Page f;
  Sheet_Depth = 1;
  double stored = 2.5;
  for (int pass = 0; pass < 3; ++pass) {
    Begin_Field_Layout(f.page.area);
    Add_Float_Value_Field_Limited(10, 20, &stored, 10.0, 6, 1, 0, 1000, "Dicke", nullptr);
    EXPECT_EQ(stored, 25.0) << pass;
  }
  stored = 30;  // typed
  Commit_Unit_Factors_Of_Level(1);
  EXPECT_DOUBLE_EQ(stored, 3.0);
  Sheet_Depth = 0;
}

TEST(SheetFields, LimitedFieldClampsAndNamesTheLimit) {
  const struct {
    double value, min, max;
    int decimals;
    const char* name;
    double kept;
    const char* hint;  // null: no hint; the transcript is UTF-8
  } cases[] = {
      {-0.5, 0, 100, 1, "Dicke", 0, "HINWEIS: Dicke darf den Wert 0.0 nicht unterschreiten."},
      {-0.04, 0, 100, 1, "Dicke", 0, nullptr},
      {12.0, 0, 10, 2, "Länge"_cp, 10, "HINWEIS: Länge darf den Wert 10.00 nicht überschreiten."},
      {10.004, 0, 10, 2, "Länge"_cp, 10, nullptr},
      {120, 0, 100, 0, "50% %s%n", 100, "HINWEIS: 50% %s%n darf den Wert 100 nicht überschreiten."},
      {5, 8, 2, 0, nullptr, 2, nullptr},  // min above max: max survives
  };
  for (const auto& c : cases) {
    Field_Page f;
    double v = c.value;
    Add_Float_Value_Field_Limited(10, 20, &v, 1.0, 6, c.decimals, c.min, c.max, c.name, nullptr);
    EXPECT_EQ(v, c.kept) << c.value;
    const auto hints = f.Hints();
    if (c.hint == nullptr) {
      EXPECT_TRUE(hints.empty()) << c.value;
    } else {
      ASSERT_EQ(hints.size(), 1u) << c.value;
      EXPECT_NE(hints[0].find(c.hint), std::string::npos) << hints[0];
    }
  }
}

TEST(SheetFields, DensityIsHeldBetweenItsLimits) {
  Field_Page f;
  double density = 1800;
  Add_Field_Density_Float(10, 20, &density, nullptr);
  Add_Field_Density_Float(10, 20, &density, nullptr);
  EXPECT_EQ(Shadow_Record_Count(1), 1);
  for (const auto& [typed, kept] : {std::pair{300.0, 500.0}, {2500.0, 2200.0}, {900.0, 900.0}}) {
    density = typed;
    f.Last(VIEW_FLOAT_FIELD)->check(&density);
    EXPECT_EQ(density, kept);
  }
}

TEST(SheetFields, ChoiceFieldsSkipSeparatorsAndOwnTheirTable) {
  Field_Page f;
  Grade_Choice_List_Rec* list = Make_Concrete_Grade_Choices(1, 7);
  ASSERT_EQ(list->count, 35);
  EXPECT_EQ(Find_Grade_Choice(list, 5, 2), 22);  // LC12/13 behind B15 … B55, "-", 15 grades, "-"
  EXPECT_STREQ(Grade_Choice_Text(list, 22), "LC12/13");
  EXPECT_EQ(Find_Grade_Choice(list, 5, 0), 6);
  int code = 0, attributes = 0;
  Get_Grade_Choice(list, 5, &code, &attributes);  // the separator gives B55
  EXPECT_EQ(code, 4);
  EXPECT_EQ(attributes, 1);
  Get_Grade_Choice(list, 35, &code, &attributes);
  EXPECT_EQ(code, -1);
  const struct {
    int index, moved;
  } moves[] = {{5, 4}, {21, 20}, {0, 0}, {6, 6}};
  for (const auto& m : moves) {
    int index = m.index;
    // The page is drawn anew on every pass: the entry table goes with the cleared items.
    for (int pass = 0; pass < 3; ++pass) {
      Clear_Scrollable_View_Area(f.page.area);
      Add_Choice_Field_From_List(10, 20, list, &index, nullptr);
    }
    EXPECT_EQ(index, m.moved);
  }
  int read_only = -1;
  int index = 0;
  const int width = Add_Choice_Field_From_List(10, 50, list, &index, &read_only);
  const View_Item_Rec* fill = f.Last(VIEW_RECTANGLE);
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(std::max(fill->x0, fill->x1), 10 + width - 1);  // the read-only fill covers the box
  Free_Grade_Choices(list);

  Grade_Choice_List_Rec* some = Make_Concrete_Grade_Choices(1, 6);
  EXPECT_EQ(some->count, 29);
  EXPECT_STREQ(Grade_Choice_Text(some, 28), "frei");
  Free_Grade_Choices(some);
  Grade_Choice_List_Rec* old = Make_Concrete_Grade_Choices(0, 1);
  EXPECT_EQ(old->count, 5);
  Free_Grade_Choices(old);
  Grade_Choice_List_Rec* steel = Make_Steel_Grade_Choices(2);
  EXPECT_STREQ(Grade_Choice_Text(steel, 4), "B500A");
  EXPECT_EQ(steel->codes[7], 5);
  Free_Grade_Choices(steel);
}

TEST(SheetFields, CheckBoxFieldsFollowTheirState) {
  Field_Page f;
  int ticked = 1, on = 1, off = 0;
  EXPECT_EQ(Add_Field_Value_Box(10, 20, "", &ticked, &on), 13);
  EXPECT_TRUE(f.Items(VIEW_RECTANGLE).empty());  // white background: no white square
  Add_Field_Value_Box(10, 40, "Ja", &ticked, &on);
  EXPECT_TRUE(f.Last(VIEW_CHECK_BOX)->x1 != 0);  // first drawing style
  Add_Field_Value_Box(10, 60, "Ja", &ticked, &off);
  EXPECT_EQ(f.Last(VIEW_CHECK_BOX)->x1, 0);
  Set_Field_Background_Colour(Nearest_RGB_Color(255, 251, 240));
  Add_Field_Value_Box(10, 80, "Ja", &ticked, &on);
  EXPECT_EQ(f.Items(VIEW_RECTANGLE).size(), 1u);
}

TEST(SheetFields, ScreenTransformMapsAndRounds) {
  Field_Page f;
  double x = 12.5, y = -3.5;
  World_To_Screen_Point(&x, &y);
  EXPECT_EQ(x, 12.5);
  EXPECT_EQ(y, -3.5);
  Draw_Screen_Line(12.5, -3.5, 0, 0);
  EXPECT_EQ(f.Last(VIEW_LINE)->x0, 13);
  EXPECT_EQ(f.Last(VIEW_LINE)->y0, -4);
  Set_Screen_Transform(10, 20, 0, 2);
  x = 5, y = 5;
  World_To_Screen_Point(&x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, -10);
  Screen_To_World_Point(&x, &y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 5);
  Set_Screen_Transform(0, 0, 0, 1);
  Set_Screen_Line_Switch(0);
  const std::size_t lines = f.Items(VIEW_LINE).size();
  Draw_Screen_Rectangle_Outline(0, 0, 10, 10);
  Draw_Screen_Grid_Cell(0, 0, 10, 10);
  EXPECT_EQ(f.Items(VIEW_LINE).size(), lines);
  EXPECT_EQ(f.Items(VIEW_RECTANGLE).size(), 1u);
  Set_Screen_Line_Switch(1);
}

TEST(SheetFields, GridBandsAndShades) {
  Reset_Field_Grid();
  const struct {
    int p, entry;
  } bands[] = {{29, 0}, {30, 1}, {50, 2}};
  const int colours[] = {BLACK_CI, Nearest_Color_Index(132, 97, 66), Nearest_Color_Index(64, 128, 192)};
  for (const auto& b : bands) EXPECT_EQ(Field_Band_Colour(b.p), colours[b.entry]) << b.p;
  EXPECT_EQ(Field_Grid_Position(2), 50);
  const int c = Nearest_Color_Index(40, 120, 200);
  EXPECT_EQ(Shade_Colour_Lightness(c, 0), c);
  EXPECT_EQ(Shade_Colour_Lightness(c, -100), Nearest_Color_Index(0, 0, 0));
  // Lightness 0.47 of a grey, 40 per cent lighter: 0.659 → 168.
  EXPECT_EQ(Shade_Colour_Lightness(Nearest_Color_Index(120, 120, 120), 40), Nearest_Color_Index(168, 168, 168));
}

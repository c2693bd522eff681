// The element panels: their items by mask and variant (positions as the panel layout gives
// them), the clamps on their fields, values the panels correct while they are built, and
// clicks on disabled items.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "elements/fastener_record.h"
#include "elements/material_record.h"
#include "elements/steel_grades.h"
#include "foundation/code_page.h"
#include "list/picture_colours.h"
#include "pages/element_panels.h"
#include "pages/panel_dump.h"
#include "sheetkit/page_fixture.h"
#include "sheetkit/ui_palette.h"

namespace {

using Lines = std::vector<std::string>;

class ElementPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    Init_UI_Colours();
    Reset_View_Item_Cells();
    Set_Panel_Label_Width(0);
    Clear_Scrollable_View_Area(area);
  }
  void TearDown() override { Set_Panel_Label_Width(0); }
  Lines Dump() const { return Dump_View_Items(area); }
  bool Has_Text(const char* text) const { return Find_Text_Item(area, text) != nullptr; }
  // Runs the value check attached to the field bound to value on a new entry.
  double Enter(double* value, double entry) {
    View_Item_Rec* it = Find_Bound_Item(area, VIEW_FLOAT_FIELD, value);
    EXPECT_NE(it, nullptr);
    *value = entry;
    if (it != nullptr && it->check != nullptr) it->check(it->number);
    return *value;
  }

  Page_Fixture page{"end\n"};
  int area = page.area;
};

std::string Line(const char* kind, int x, int y, const std::string& text, int active) {
  return std::string(kind) + " " + std::to_string(x) + " " + std::to_string(y) + " " + text + " " + std::to_string(active);
}

}  // namespace

TEST_F(ElementPanels, LabelModesGiveTheirColumnWidths) {
  const int cases[][2] = {{0, 110}, {1, 80}, {2, 30}, {7, 110}, {-1, 110}};
  for (const auto& c : cases) {
    EXPECT_EQ(Set_Panel_Label_Width(c[0]), c[1]) << c[0];
    EXPECT_EQ(Panel_Label_Width, c[1]);
    EXPECT_EQ(Panel_Label_Mode, c[0] == 1 || c[0] == 2 ? c[0] : 0);
  }
}

// Symbols only (column 30 px): symbol at x, its index 7 px on and 2 px lower, the field at
// x + 30 and the unit at x + 95, one line step per row.
TEST_F(ElementPanels, PlateWithSymbolsOnlyShowsThicknessWidthAndLength) {
  Plate_Rec plate{};
  plate.t = 12, plate.b = 200, plate.l = 300;
  Set_Panel_Label_Width(2);
  int y = 100;
  EXPECT_EQ(Add_Plate_Panel(&plate, area, 10, &y, 22, 30, 0, 1, UI_Black, 0x70, "la"), 166);
  EXPECT_EQ(y, 166);
  Lines expected;
  for (const auto& [symbol, row_y] : {std::pair{"t", 100}, std::pair{"b", 122}, std::pair{"l", 144}}) {
    expected.push_back(Line("text", 10, row_y, symbol, 1));
    expected.push_back(Line("text", 17, row_y + 2, "la", 1));
    expected.push_back(Line("field", 40, row_y, "%6.1f", 1));
    expected.push_back(Line("text", 105, row_y, "mm", 1));
  }
  EXPECT_EQ(Dump(), expected);
  // Mask 0 adds nothing.
  Clear_Scrollable_View_Area(area);
  y = 50;
  EXPECT_EQ(Add_Plate_Panel(&plate, area, 10, &y, 22, 30, 0, 1, UI_Black, 0, "la"), 50);
  EXPECT_TRUE(Dump().empty());
}

TEST_F(ElementPanels, RoundPlateHasOneDiameterRowAndItsLengthFollows) {
  Plate_Rec plate{};
  plate.t = 10, plate.b = 160, plate.l = 999;
  int y = 0;
  Add_Plate_Panel(&plate, area, 10, &y, 22, 30, 0, 1, UI_Black, 0x130, "");
  EXPECT_EQ(y, 22);
  const Lines expected = {Line("text", 10, 0, "Durchmesser", 1), Line("text", 90, 0, "î"_cp, 1),
                          Line("field", 120, 0, "%6.1f", 1), Line("text", 185, 0, "mm", 1)};
  EXPECT_EQ(Dump(), expected);
  EXPECT_DOUBLE_EQ(plate.l, 160);
  // A plate thinner than nothing is refused by the field's clamp.
  Clear_Scrollable_View_Area(area);
  y = 0;
  Add_Plate_Panel(&plate, area, 10, &y, 22, 30, 0, 1, UI_Black, 0x40, "");
  EXPECT_EQ(Enter(&plate.t, -3), 0);
}

// γM5 alone with short labels: no label, γ at x + 165 with its index 8 px on, the field at
// x + 200; the first row one line step and 5 px below the title. "(" and the box follow the
// title's 18 bold cells of 7 px (126 + 1 px) 6 px on, the box's picture clear of the "(".
TEST_F(ElementPanels, PartialFactorRowMaskHollowSectionsAlone) {
  Partial_Factor_Rec f{};
  f.gamma_M5 = 1.0;
  int y = 40;
  Add_Partial_Factor_Panel(&f, area, 0, &y, 22, 0, 0, 1, 0x1000, 0);
  EXPECT_EQ(y, 40 + 27 + 22);
  const Lines expected = {Line("text", 0, 40, "Materialsicherheit", 1), Line("text", 133, 40, "(", 1),
                          Line("check", 163, 40, "genormt)", 1), Line("text", 165, 67, "└"_cp, 1),
                          Line("text", 173, 69, "M5", 1), Line("field", 200, 67, "%6.2f", 1)};
  EXPECT_EQ(Dump(), expected);
}

TEST_F(ElementPanels, PartialFactorsFromTheAnnexAreInertAndBlueBesideLongLabels) {
  Partial_Factor_Rec f{};
  f.genormt = 1;
  for (const int mode : {1, 0}) {
    Clear_Scrollable_View_Area(area);
    int y = 0;
    Add_Partial_Factor_Panel(&f, area, 0, &y, 22, 0, 0, 1, 0, mode);
    int fields = 0;
    for (const View_Item_Rec* it = View_Area(area)->first_item; it; it = it->next) {
      if (it->type != VIEW_FLOAT_FIELD) continue;
      ++fields;
      EXPECT_FALSE(View_Item_Active(it));
      EXPECT_EQ(it->colour, mode == 1 ? UI_Blue : UI_Black);
      // Beside long labels the field stands 3 px right of x + 385, so that "M3,ser" fits
      // between the γ at x + 335 and the field's box.
      EXPECT_EQ(it->x0, mode == 1 ? 388 : 200);
    }
    EXPECT_EQ(fields, 10);  // the standard rows: all but γM5
    EXPECT_EQ(Has_Text("Beanspruchbarkeit von Querschnitten"), mode == 1);
    EXPECT_EQ(Has_Text("Querschnitte"), mode == 0);
  }
  // Values of the user's own are editable.
  f.genormt = 0;
  Clear_Scrollable_View_Area(area);
  int y = 0;
  Add_Partial_Factor_Panel(&f, area, 0, &y, 22, 0, 0, 1, 0, 1);
  EXPECT_TRUE(View_Item_Active(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &f.gamma_M2)));
}

TEST_F(ElementPanels, ClicksOnADisabledPanelChangeNothing) {
  // Screen point of content (x, y) is (100 + x, 100 + y); a field opens a little above its
  // baseline.
  Page_Fixture clicks("click 160 195\nvalue 25\nclick 160 195\nvalue 30\nend\n");
  Plate_Rec plate{};
  plate.t = 10;
  int enabled = 0;
  auto build = [&](int a) {
    Reset_View_Item_Cells();
    int y = 100;
    Set_Panel_Label_Width(2);
    Add_Plate_Panel(&plate, a, 10, &y, 22, 30, 0, enabled, UI_Black, 0x40, "");
  };
  EXPECT_EQ(clicks.Pass(build), 100);
  EXPECT_DOUBLE_EQ(plate.t, 10);
  enabled = 1;
  EXPECT_EQ(clicks.Pass(build), 100);
  EXPECT_DOUBLE_EQ(plate.t, 30);
}

TEST_F(ElementPanels, MaterialPanelUserStrengths) {
  Material_Rec m{};
  m.kind = Material_Steel;
  m.grade = 2;
  std::snprintf(m.name, sizeof m.name, "%-25s", "S355");
  int y = 0;
  // "Vorgabe" off: no strength rows, the grade list editable.
  Add_Material_Panel(&m, area, 0, &y, 22, 30, 0, 1, UI_Black, 0x06);
  EXPECT_EQ(y, 44);
  EXPECT_EQ(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &m.f_y_40), nullptr);
  EXPECT_TRUE(View_Item_Active(Find_Bound_Item(area, VIEW_CHOICE_LIST, &m.grade)));
  // With it, outside the uniform form, one pair serves every thickness.
  m.user_values = 1;
  m.f_y_40 = 360, m.f_u_40 = 355;
  Clear_Scrollable_View_Area(area);
  y = 0;
  Add_Material_Panel(&m, area, 0, &y, 22, 30, 0, 1, UI_Black, 0x06);
  EXPECT_FALSE(View_Item_Active(Find_Bound_Item(area, VIEW_CHOICE_LIST, &m.grade)));
  EXPECT_DOUBLE_EQ(m.f_y_80, 360);
  EXPECT_DOUBLE_EQ(m.f_y_over_80, 360);
  EXPECT_DOUBLE_EQ(m.f_u, 355);
  EXPECT_EQ(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &m.f_u_40)->colour, UI_Red);  // f_y above f_u
  EXPECT_DOUBLE_EQ(m.f_u_40, 355);
  EXPECT_NE(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &m.E), nullptr);
  EXPECT_DOUBLE_EQ(Enter(&m.beta_w, 1.4), 1.0);
  EXPECT_EQ(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &m.alpha_T), nullptr);
  // The uniform form: three pairs for the three thickness ranges.
  Clear_Scrollable_View_Area(area);
  y = 0;
  Add_Material_Panel_Uniform(&m, area, 0, &y, 22, 30, 0, 1, UI_Black, 0);
  EXPECT_EQ(Material_Uniform_Mode, 0);
  for (double* v : {&m.f_y_40, &m.f_u_40, &m.f_y_80, &m.f_u_80, &m.f_y_over_80, &m.f_u_over_80})
    EXPECT_NE(Find_Bound_Item(area, VIEW_FLOAT_FIELD, v), nullptr);
  EXPECT_TRUE(Has_Text("für Blechdicke 40 mm < max t ¾ 80 mm"_cp));
}

// A stainless grade read from a file is no entry of the list: the list must not turn it into
// S235 (its first entry) while it is only shown.
TEST_F(ElementPanels, StainlessGradeFromAFileIsKeptUntilAnotherIsPicked) {
  Material_Rec m{};
  m.kind = Material_Steel;
  m.grade = 28;
  m.user_values = 1;
  int y = 0;
  Add_Material_Panel_Uniform(&m, area, 0, &y, 22, 30, 0, 1, UI_Black, 0);
  EXPECT_EQ(m.grade, 28);
  EXPECT_TRUE(Has_Text("Edelstahl"));
  EXPECT_EQ(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &m.f_y_80), nullptr);  // one pair only
  const View_Item_Rec* list = nullptr;
  for (const View_Item_Rec* it = View_Area(area)->first_item; it; it = it->next)
    if (it->type == VIEW_CHOICE_LIST) list = it;
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->extra, Steel_Grade_Last_Structural + 2);
  EXPECT_EQ(*list->value, Steel_Grade_Last_Structural + 1);
  // The user picks S355 (entry 2): the next build takes it.
  *list->value = 2;
  Clear_Scrollable_View_Area(area);
  y = 0;
  Add_Material_Panel_Uniform(&m, area, 0, &y, 22, 30, 0, 1, UI_Black, 0);
  EXPECT_EQ(m.grade, 2);
}

// Variant 1 and the compact form: a fillet throat only; the record gets l_w 0, full length
// and 90°.
TEST_F(ElementPanels, WeldVariantOneAndTheCompactForm) {
  Weld_Geometry_Rec w{};
  w.kind = Weld_Butt, w.a = 5, w.l_w = 200, w.theta = 30;
  int y = 10;
  Add_Weld_Panel(&w, area, 50, &y, 22, 18, 0, 1, 1);
  EXPECT_EQ(y, 32);
  Lines expected = {Line("text", 50, 10, "wirksame Nahtdicke", 1), Line("text", 180, 10, "a", 1),
                    Line("field", 205, 10, "%6.1f", 1), Line("text", 270, 10, "mm", 1)};
  EXPECT_EQ(Dump(), expected);
  EXPECT_EQ(w.kind, Weld_Fillet);
  EXPECT_DOUBLE_EQ(w.l_w, 0);
  EXPECT_EQ(w.full_length, 1);
  EXPECT_DOUBLE_EQ(w.theta, 90);
  Clear_Scrollable_View_Area(area);
  y = 10;
  Add_Weld_Panel(&w, area, 50, &y, 22, 18, 0, 1, -1);
  expected = {Line("text", 25, 10, "a", 1), Line("field", 50, 10, "%6.1f", 1), Line("text", 115, 10, "mm", 1)};
  EXPECT_EQ(Dump(), expected);
}

TEST_F(ElementPanels, WeldFieldClampsAndTheFullPenetrationThroat) {
  Weld_Geometry_Rec w{};
  w.kind = Weld_Fillet, w.a = 4, w.theta = 90;
  int y = 0;
  Add_Weld_Panel(&w, area, 0, &y, 22, 18, 0, 1, 0);
  EXPECT_EQ(Enter(&w.theta, 200), 0);
  EXPECT_EQ(Enter(&w.theta, -30), 0);
  EXPECT_EQ(Enter(&w.theta, 179), 179);
  EXPECT_EQ(Enter(&w.a, -5), 5);
  EXPECT_NE(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &w.e), nullptr);         // penetration of fillet welds
  EXPECT_NE(Find_Bound_Item(area, VIEW_CHECK_BOX, &w.full_length), nullptr);  // "voll ausgeführt"
  // A partial-penetration butt throat takes what is typed.
  w.kind = Weld_Butt, w.full_penetration = 0;
  Clear_Scrollable_View_Area(area);
  y = 0;
  Add_Weld_Panel(&w, area, 0, &y, 22, 18, 0, 1, 2);
  EXPECT_EQ(Enter(&w.a, -5), -5);
  EXPECT_TRUE(Has_Text("┌ = 0°: geschweißter Stoß"_cp));
  // Full penetration with the parts in line: the throat is the thinner plate, no field.
  w.full_penetration = 1, w.theta = 0;
  Clear_Scrollable_View_Area(area);
  y = 0;
  Add_Weld_Panel(&w, area, 0, &y, 22, 18, 0, 1, 2);
  EXPECT_TRUE(Has_Text("a = min(t  ,t  )"));
  EXPECT_TRUE(Has_Text("1"));
  EXPECT_TRUE(Has_Text("2"));
  EXPECT_EQ(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &w.a), nullptr);
  // Variant 3 ends there with 90°.
  Clear_Scrollable_View_Area(area);
  y = 0;
  Add_Weld_Panel(&w, area, 0, &y, 22, 18, 0, 1, 3);
  EXPECT_DOUBLE_EQ(w.theta, 90);
  EXPECT_FALSE(Has_Text("wirksame Nahtdicke"));
}

TEST_F(ElementPanels, WeldQuietCheckReportsAnInvalidWeldWithoutOutput) {
  Weld_Geometry_Rec w{};
  w.kind = Weld_Slot, w.a = 5, w.d = 20, w.l = 40;
  EXPECT_EQ(Check_Weld_Record_Quiet(&w), 0);
  w.l = 10;  // a slot shorter than it is wide
  EXPECT_NE(Check_Weld_Record_Quiet(&w), 0);
}

class FastenerPanel : public ElementPanels {
 protected:
  void SetUp() override {
    ElementPanels::SetUp();
    Forget_Fastener_Page_Units();
    Set_Fastener_Standard(&f);  // M20 10.9 with the HV set
  }
  void Build(int mask, int preload) {
    Clear_Scrollable_View_Area(area);
    int y = 0;
    Add_Fastener_Panel(&f, area, 0, &y, 22, 30, 0, 1, mask, preload);
  }
  Fastener_Rec f{};
};

TEST_F(FastenerPanel, ListsNameEverySizeAndClass) {
  Build(0, 1);
  const auto text = [&](const void* bound, int i) -> std::string {
    const View_Item_Rec* list = Find_Bound_Item(area, VIEW_CHOICE_LIST, bound);
    if (list == nullptr || i >= list->extra) return "";
    return static_cast<const View_Choice_Entry*>(list->click_target)[i].text;
  };
  EXPECT_EQ(text(&f.size, 0), "M5");
  EXPECT_EQ(text(&f.size, Bolt_Size_M20), "M20");
  EXPECT_EQ(text(&f.size, Bolt_Size_M36), "M36");
  EXPECT_EQ(text(&f.strength_class, Bolt_Class_4_6), "4.6");
  EXPECT_EQ(text(&f.strength_class, Bolt_Class_10_9), "10.9");
  EXPECT_EQ(text(&f.strength_class, Bolt_Class_Stainless_80), "80");
  EXPECT_EQ(text(&f.kind, Fastener_Injection_Bolt), "Injektionsschraube");
}

TEST_F(FastenerPanel, HighStrengthBoltPreloadAndSlipResistance) {
  Build(0, 1);
  EXPECT_TRUE(Has_Text("FK 8.8 oder 10.9: HV-Schraube"));
  EXPECT_TRUE(Has_Text("planmäßig vorgespannt"_cp));
  EXPECT_EQ(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &f.F_pC_user), nullptr);
  f.slip_resistant = 1;
  Build(0, 1);
  EXPECT_TRUE(Has_Text("kontrolliert voll vorgespannt"));
  EXPECT_NE(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &f.F_pC_user), nullptr);
  EXPECT_TRUE(Has_Text("= 0: volle Vorspannung"));
  EXPECT_TRUE(Has_Text("großes Langloch ç Kraftrichtg."_cp));  // long slots only when slip-resistant
}

// The pages' mask 6: no kind list (a bolt), no countersinking, blind hole or slip resistance,
// and the normal hole.
TEST_F(FastenerPanel, ThePagesMaskHidesKindCountersinkAndSlip) {
  f.kind = Fastener_Rivet, f.countersunk = 1, f.blind_hole = 1, f.slip_resistant = 1, f.hole_kind = Hole_Oversize;
  Build(6, 1);
  EXPECT_EQ(f.kind, Fastener_Bolt);
  EXPECT_EQ(f.countersunk, 0);
  EXPECT_EQ(f.blind_hole, 0);
  EXPECT_EQ(f.slip_resistant, 0);
  EXPECT_EQ(f.hole_kind, Hole_Normal);
  for (const char* hidden : {"Verbindungsmittel", "Senkschraube", "Sacklochverbindung", "gleitfeste Verbindung",
                             "normales Lochspiel"})
    EXPECT_FALSE(Has_Text(hidden)) << hidden;
  // The oversize hole of the record was still there when the preload note was decided; the
  // next build, with the normal hole, shows it.
  EXPECT_FALSE(Has_Text("planmäßig vorgespannt"_cp));
  Build(6, 1);
  EXPECT_TRUE(Has_Text("planmäßig vorgespannt"_cp));
}

TEST_F(FastenerPanel, HighStrengthOnlyRaisesClassesAndUserStrengths) {
  f.strength_class = Bolt_Class_4_6;
  Build(Fastener_Panel_High_Strength_Only, 0);
  EXPECT_EQ(f.strength_class, Bolt_Class_8_8);
  f.strength_class = Bolt_Class_Stainless_70;
  Build(Fastener_Panel_High_Strength_Only, 0);
  EXPECT_EQ(f.strength_class, Bolt_Class_10_9);
  f.user_strengths = 1, f.f_yb = 300, f.f_ub = 400;
  Build(Fastener_Panel_High_Strength_Only, 0);
  EXPECT_DOUBLE_EQ(f.f_yb, 640);
  EXPECT_DOUBLE_EQ(f.f_ub, 800);
  EXPECT_EQ(Enter(&f.f_ub, -300), 300);
}

TEST_F(FastenerPanel, UserDimensionsAndTheSlotLength) {
  f.user_dimensions = 1;
  f.hole_kind = Hole_Short_Slot_Perpendicular;
  Build(0, 0);
  for (double* v : {&f.d, &f.delta_d, &f.A, &f.A_s, &f.s, &f.e, &f.t_k, &f.t_m, &f.d_p, &f.t_p})
    EXPECT_NE(Find_Bound_Item(area, VIEW_FLOAT_FIELD, v), nullptr);
  EXPECT_NE(Find_Bound_Item(area, VIEW_FLOAT_FIELD, Remembered_Hole_Length(&f)), nullptr);
  EXPECT_TRUE(Has_Text("Lochlänge"_cp));
  // Rivets: their material list and the hole, nothing of a bolt.
  f.kind = Fastener_Rivet;
  Build(0, 0);
  EXPECT_NE(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &f.d0), nullptr);
  EXPECT_FALSE(Has_Text("Festigkeitsklasse"));
}

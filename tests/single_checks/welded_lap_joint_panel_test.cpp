// The welded lap-joint panel: its items over the weld kinds (golden dumps with colours), what
// it shows by method, load form and switches, the unit conversions around editing, and its
// live sketch (heights worked out by hand from the extents and the fitting rule, the record left
// untouched). The utilisation row is checked over both lap-joint panels.
#include "single_checks/welded_lap_joint_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/code_page.h"
#include "list/picture_colours.h"
#include "pages/element_panels.h"
#include "pages/panel_dump.h"
#include "platform/window_drawing.h"
#include "sheetkit/page_fixture.h"
#include "sheetkit/ui_palette.h"
#include "single_checks/bolted_lap_joint_panel.h"
#include "single_checks/panel_golden.h"
#include "single_checks/single_component_record.h"
#include "single_checks/single_panel_common.h"

namespace {

class WeldedPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    Begin_Panel_Test(area);
    Set_Single_Component_Standard(&doc);
    Link_Weld_Connection_Partial_Factors(&doc);
    Link_Bolted_Connection_Partial_Factors(&doc);
    rec().geometry.l_w = 100;
  }
  void TearDown() override { Free_Single_Component_Rec(&doc); }
  Weld_Connection_Rec& rec() { return doc.welded; }
  int Build(int editable = 1) {
    Clear_Scrollable_View_Area(area);
    Reset_View_Item_Cells();
    int y = 40;
    return Add_Weld_Connection_Panel(&rec(), area, 10, &y, 22, 17, 1000, editable);
  }
  bool Has(const char* text) const { return Find_Text_Item(area, text) != nullptr; }
  const View_Item_Rec* Bound(int type, const void* value) const { return Find_Bound_Item(area, type, value); }
  int Radios_On(const void* value) const {
    int n = 0;
    for (const View_Item_Rec* it = View_Area(area)->first_item; it != nullptr; it = it->next)
      if (it->type == VIEW_RADIO_BUTTON && it->value == value) ++n;
    return n;
  }

  Single_Component_Rec doc{};
  Page_Fixture page{"end\n"};
  int area = page.area;
};

void Set_Kind(Weld_Geometry_Rec& g, int kind) {
  g.kind = kind;
  if (kind == Weld_Slot || kind == Weld_Plug) g.d = 40, g.l = 80, g.a = 6;
  if (kind == Weld_Butt) g.a = 3;
}

}  // namespace

TEST_F(WeldedPanel, ItemsOfEachWeldKind) {
  struct Case {
    const char* name;
    int kind;
    int load_kind;
  } cases[] = {{"welded_fillet", Weld_Fillet, Weld_Load_Forces},
               {"welded_slot", Weld_Slot, Weld_Load_Weld_Forces},
               {"welded_butt", Weld_Butt, Weld_Load_Weld_Stresses},
               {"welded_plug", Weld_Plug, Weld_Load_Forces}};
  for (const Case& c : cases) {
    Set_Single_Component_Standard(&doc);
    Link_Weld_Connection_Partial_Factors(&doc);
    rec().geometry.l_w = 100;
    Set_Kind(rec().geometry, c.kind);
    rec().load_kind = c.load_kind;
    rec().filler_plate = c.kind == Weld_Fillet, rec().t_p = 5;
    rec().U_max = 1.234;
    Weld_Connection_Record_To_Panel(&rec());
    Panel_Sketch_Height = 0;
    Build();
    Expect_Golden(c.name, Dump_View_Items(area, true));
    Weld_Connection_Panel_To_Record(&rec());
  }
}

TEST_F(WeldedPanel, WhatEachKindAndSwitchShows) {
  struct Case {
    int kind;
    bool sides, plate_2, load_picture;
  } cases[] = {{Weld_Fillet, true, true, true},
               {Weld_Slot, false, false, false},
               {Weld_Butt, true, true, true},
               {Weld_Plug, false, false, false}};
  for (const Case& c : cases) {
    Set_Kind(rec().geometry, c.kind);
    rec().load_kind = Weld_Load_Forces;
    Build();
    EXPECT_EQ(Radios_On(&rec().sides), c.sides ? 3 : 0) << c.kind;
    EXPECT_EQ(Has("Blech 2:"), c.plate_2) << c.kind;
    // The weld under load is drawn under the sketch while the design forces are entered.
    bool load_picture = false;
    for (const View_Item_Rec* it = View_Area(area)->first_item; it != nullptr; it = it->next)
      load_picture = load_picture || (it->type == VIEW_DRAW_AREA && it->draw == Draw_Weld_Load_Picture);
    EXPECT_EQ(load_picture, c.load_picture) << c.kind;
    // A plug weld has no method buttons and takes internal forces only.
    EXPECT_EQ(Radios_On(&Weld_Directional_Method_Flag), c.kind == Weld_Plug ? 0 : 2) << c.kind;
  }
  rec().load_kind = Weld_Load_Weld_Forces;
  Build();
  EXPECT_EQ(rec().load_kind, Weld_Load_Forces);
  // Without loads: the method buttons only (a plug weld: the note), no utilisation.
  rec().verify = 0;
  for (const int kind : {Weld_Fillet, Weld_Slot, Weld_Butt, Weld_Plug}) {
    Set_Kind(rec().geometry, kind);
    Build();
    EXPECT_EQ(Radios_On(&rec().load_kind), 0) << kind;
    EXPECT_EQ(Has("keine Parameter erforderlich"), kind == Weld_Plug) << kind;
    EXPECT_FALSE(Has("maximale Ausnutzung")) << kind;
  }
}

TEST_F(WeldedPanel, SimplifiedMethodTakesNoStressesAndShowsItsRootForceUnit) {
  Weld_Directional_Method_Flag = 0;
  rec().load_kind = Weld_Load_Weld_Stresses;
  Build();
  EXPECT_EQ(rec().load_kind, Weld_Load_Weld_Forces);
  EXPECT_EQ(Bound(VIEW_FLOAT_FIELD, &rec().sigma_s), nullptr);
  ASSERT_NE(Bound(VIEW_FLOAT_FIELD, &rec().F_w_Ed), nullptr);
  EXPECT_TRUE(Has("kN"));
  EXPECT_FALSE(Has("kN/m"));
  rec().geometry.l_w = 0;
  rec().sides = 0;
  Build();
  EXPECT_TRUE(Has("kN/m"));
  EXPECT_TRUE(Has("bezogen auf die gesamte wirksame Nahtlänge"_cp));
  Weld_Directional_Method_Flag = 1;
}

// Fillet weld a = 4 over l_w = 100: l_eff = 100 − 2 · 4 = 92 mm, so F_w = 500 N/m shows as
// 500 · 92 · 10⁻⁶ = 0.046 kN; with l_w = 0 the same value shows per metre, 0.5 kN/m.
TEST_F(WeldedPanel, RecordToPanelAndBack) {
  struct Case {
    double l_w;
    double shown_F_w;
  } cases[] = {{100, 0.046}, {0, 0.5}};
  for (const Case& c : cases) {
    Weld_Connection_Rec& r = rec();
    r.geometry.full_length = 0;
    r.geometry.l_w = c.l_w;
    r.N_Ed = 60e3, r.M_p_Ed = 2e3, r.M_s_Ed = 3e3, r.V_p_Ed = 4e3, r.V_s_Ed = 5e3;
    r.F_sigma_s = 100, r.F_tau_s = 200, r.F_tau_p = 300, r.F_w_Ed = 500;
    r.sigma_s = 11, r.tau_s = 12, r.tau_p = 13;
    r.options = Weld_Opt_No_Detailing | Weld_Opt_No_Check | 0x01 | 0x40;
    EXPECT_EQ(Weld_Connection_Record_To_Panel(&r), 0);
    EXPECT_NEAR(r.F_w_Ed, c.shown_F_w, 1e-12) << c.l_w;
    EXPECT_DOUBLE_EQ(r.N_Ed, 60.0);
    EXPECT_DOUBLE_EQ(r.sigma_s, 11.0);  // stresses are never converted
    Weld_Connection_Panel_To_Record(&r);
    EXPECT_DOUBLE_EQ(r.N_Ed, 60e3);
    EXPECT_DOUBLE_EQ(r.M_p_Ed, 2e3);
    EXPECT_DOUBLE_EQ(r.M_s_Ed, 3e3);
    EXPECT_DOUBLE_EQ(r.V_p_Ed, 4e3);
    EXPECT_DOUBLE_EQ(r.V_s_Ed, 5e3);
    EXPECT_NEAR(r.F_sigma_s, 100, 1e-9);
    EXPECT_NEAR(r.F_tau_s, 200, 1e-9);
    EXPECT_NEAR(r.F_tau_p, 300, 1e-9);
    EXPECT_NEAR(r.F_w_Ed, 500, 1e-9);
    // The eccentricity bit stays set and the bits the panel does not show are kept; the stray
    // bits 0x01 and 0x40 go.
    EXPECT_EQ(r.options, Weld_Opt_No_Detailing | Weld_Opt_No_Check | Weld_Opt_Eccentricity);
  }
  rec().options = Weld_Opt_Directional;
  EXPECT_EQ(Weld_Connection_Record_To_Panel(&rec()), 1);
  Weld_Connection_Panel_To_Record(&rec());
  EXPECT_EQ(rec().options, 40);
}

// Fillet a = 8 on plates 12 and 12 in (0, 0)–(200, 200). One-sided left at θ = 60°: z = 8 /
// cos 30° = 9.24, h = max(1.5 · 12, 1.2 z) = 18, W = 2 · 18 + 12 = 48, H = 18 + 12 = 30; s_x =
// 180 / 48 = 3.75 < s_y = 6 → bottom trunc(20 + 30 · 3.75) = 132. One-sided right at θ = 60°
// works with θ' = 120°: z = 8 / cos 60° = 16, h = 19.2, W = 50.4, H = 31.2; s = 180 / 50.4 →
// bottom trunc(20 + 31.2 · 3.5714) = 131. In-line butt joint θ = 0, t_1 = 10, t_2 = 12: W = 36,
// H = 12, s = 5 → bottom 80. Slot weld d = 40, l = 80: W = 3 · 40 + 80 = 200, H = 80, s_x = 0.9 < s_y →
// bottom trunc(20 + 80 · 0.9) = 92.
TEST_F(WeldedPanel, SketchHeights) {
  struct Case {
    int kind, sides;
    double theta, t1, t2, a;
    int height;
  } cases[] = {
      {Weld_Fillet, 1, 60, 12, 12, 8, 132},
      {Weld_Fillet, 2, 60, 12, 12, 8, 131},
      {Weld_Butt, 0, 0, 10, 12, 3, 80},  // a ≤ (10 − 3) / 2 without full penetration
      {Weld_Slot, 0, 90, 10, 10, 6, 92},  // d ≥ 4 t
  };
  for (const Case& c : cases) {
    Set_Single_Component_Standard(&doc);
    Link_Weld_Connection_Partial_Factors(&doc);
    Weld_Connection_Rec& r = rec();
    Set_Kind(r.geometry, c.kind);
    r.geometry.l_w = 100, r.geometry.theta = c.theta, r.geometry.a = c.a;
    r.sides = c.sides, r.plate_1.t = c.t1, r.plate_2.t = c.t2;
    Weld_Connection_Record_To_Panel(&r);
    Draw_Welded_Lap_Joint_Sketch(0, 0, 200, 200, &r);
    EXPECT_EQ(Panel_Sketch_Height, c.height) << c.kind << " " << c.sides;
    Weld_Connection_Panel_To_Record(&r);
  }
}

TEST_F(WeldedPanel, InLineButtJointHandsThePlatesOverThickerFirst) {
  Weld_Connection_Rec& r = rec();
  r.geometry.kind = Weld_Butt, r.geometry.theta = 0, r.geometry.a = 3, r.plate_1.t = 10, r.plate_2.t = 12;
  Weld_Connection_Record_To_Panel(&r);
  Record_Drawn_Texts(1);
  Draw_Welded_Lap_Joint_Sketch(0, 0, 200, 200, &r);
  // Frame 0 … 200 wide at first, then the right edge trunc(20 + 36 · 5) = 200: the joint at x
  // 100; plate 2 (12 mm) is the left, first piece.
  int x_1 = -1, x_2 = -1;
  for (const Drawn_Text_Rec& t : Drawn_Texts()) {
    if (t.bytes == "1") x_1 = t.x;
    if (t.bytes == "2") x_2 = t.x;
  }
  Record_Drawn_Texts(0);
  EXPECT_GT(x_1, 100);
  EXPECT_GE(x_2, 0);
  EXPECT_LT(x_2, 100);
  Weld_Connection_Panel_To_Record(&r);
}

TEST_F(WeldedPanel, SketchLeavesTheRecordAndShowsTheNoteForBadInput) {
  Weld_Connection_Rec& r = rec();
  Weld_Connection_Record_To_Panel(&r);
  const Weld_Connection_Rec before = r;
  for (int i = 0; i < 1000; ++i) Draw_Welded_Lap_Joint_Sketch(0, 0, 400, 200, &r);
  EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);
  EXPECT_GT(Panel_Sketch_Height, 60);
  r.plate_1.t = 0;
  Draw_Welded_Lap_Joint_Sketch(0, 0, 400, 200, &r);
  EXPECT_EQ(Panel_Sketch_Height, 60);
}

// The utilisation row of both lap-joint panels: the value text, its colour and grey labels
// with "XXXXXX".
TEST_F(WeldedPanel, UtilisationOverThePanels) {
  struct Case {
    double U;
    std::string text;
    int colour;
  } cases[] = {
      {0.0, "XXXXXX", Panel_Grey},
      {1.0, std::string("1.000") + "  ¾ 1  ok"_cp, Panel_Green},
      {1.001, "1.001  > 1  nicht ok !!", Panel_Red},
  };
  for (const Case& c : cases) {
    for (const int panel : {0, 1}) {
      Clear_Scrollable_View_Area(area);
      int y = 40;
      if (panel == 0) {
        rec().U_max = c.U;
        Add_Weld_Connection_Panel(&rec(), area, 10, &y, 22, 17, 1000, 1);
      } else {
        doc.bolted.U_max = c.U;
        Add_Bolted_Connection_Panel(&doc.bolted, area, 10, &y, 22, 17, 1000, 1);
      }
      const View_Item_Rec* value = Find_Text_Item(area, c.text.c_str());
      ASSERT_NE(value, nullptr) << c.U << " panel " << panel;
      EXPECT_EQ(value->colour, c.colour);
      const View_Item_Rec* label = Find_Text_Item(area, "U     =");
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->colour, c.colour == Panel_Grey ? Panel_Grey : Panel_Black);
    }
  }
}

// The bolted lap-joint panel: its items over the fastener kinds (golden dumps with colours),
// what it shows by category and switches, the unit conversions around editing and its live
// sketch (heights worked out by hand from the fitting rule, the record left untouched).
#include "single_checks/bolted_lap_joint_panel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "list/picture_colours.h"
#include "pages/element_panels.h"
#include "pages/panel_dump.h"
#include "sheetkit/page_fixture.h"
#include "sheetkit/ui_palette.h"
#include "single_checks/panel_golden.h"
#include "single_checks/single_component_record.h"
#include "single_checks/single_panel_common.h"

namespace {

class BoltedPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    Begin_Panel_Test(area);
    Set_Single_Component_Standard(&doc);
    Link_Bolted_Connection_Partial_Factors(&doc);
  }
  void TearDown() override { Free_Single_Component_Rec(&doc); }
  Bolted_Connection_Rec& rec() { return doc.bolted; }
  int Build(int editable = 1) {
    Clear_Scrollable_View_Area(area);
    Reset_View_Item_Cells();
    int y = 40;
    return Add_Bolted_Connection_Panel(&rec(), area, 10, &y, 22, 17, 1000, editable);
  }
  bool Has(const char* text) const { return Find_Text_Item(area, text) != nullptr; }
  const View_Item_Rec* Bound(int type, const void* value) const { return Find_Bound_Item(area, type, value); }

  Single_Component_Rec doc{};
  Page_Fixture page{"end\n"};
  int area = page.area;
};

}  // namespace

TEST_F(BoltedPanel, ItemsOfEachFastenerKind) {
  struct Case {
    const char* name;
    int kind;
  } cases[] = {{"bolted_bolt", Fastener_Bolt},
               {"bolted_rivet", Fastener_Rivet},
               {"bolted_injection_bolt", Fastener_Injection_Bolt},
               {"bolted_pin", Fastener_Pin}};
  for (const Case& c : cases) {
    Set_Single_Component_Standard(&doc);
    Link_Bolted_Connection_Partial_Factors(&doc);
    rec().fastener.kind = c.kind;
    rec().fastener.d0 = 21, rec().fastener.pin_d = 30;
    rec().shear_category = Shear_Category_B;
    rec().U_max = 0.75;
    Bolted_Connection_Record_To_Panel(&rec());
    Panel_Sketch_Height = 0;
    Build();
    Expect_Golden(c.name, Dump_View_Items(area, true));
    Bolted_Connection_Panel_To_Record(&rec());
  }
}

TEST_F(BoltedPanel, WhatEachKindShows) {
  struct Case {
    int kind;
    bool slip, thread, eye_bars, tension;
    const char* load_heading;
  } cases[] = {
      {Fastener_Bolt, true, true, false, true, "Belastung je Schraube"},
      {Fastener_Rivet, false, false, false, true, "Belastung je Niet"},
      {Fastener_Injection_Bolt, true, false, false, false, "Belastung je Schraube"},
      {Fastener_Pin, false, false, true, false, "Belastung je Bolzen"},
  };
  for (const Case& c : cases) {
    rec().fastener.kind = c.kind;
    Build();
    EXPECT_EQ(Has("Gleitflächenklasse"_cp), c.slip) << c.kind;
    EXPECT_EQ(Has("Gewinde liegt in der Scherfuge"), c.thread) << c.kind;
    EXPECT_EQ(Has("Augenstab 1:"), c.eye_bars) << c.kind;
    EXPECT_EQ(Has("Kategorie der Zugverbindungen"), c.tension) << c.kind;
    EXPECT_TRUE(Has(c.load_heading)) << c.kind;
  }
  // Without loads: no load rows and no utilisation.
  rec().fastener.kind = Fastener_Bolt;
  rec().forces_given = 0;
  Build();
  EXPECT_FALSE(Has("Belastung je Schraube"));
  EXPECT_FALSE(Has("maximale Ausnutzung"));
  EXPECT_EQ(Bound(VIEW_FLOAT_FIELD, &rec().F_v_Ed), nullptr);
}

TEST_F(BoltedPanel, CategoryAndBlindHoleDecideWhatIsActive) {
  rec().shear_category = Shear_Category_None;
  Build();
  const View_Item_Rec* e1 = Bound(VIEW_FLOAT_FIELD, &rec().e1);
  ASSERT_NE(e1, nullptr);
  EXPECT_FALSE(View_Item_Active(e1));
  EXPECT_EQ(e1->colour, Panel_Grey);
  EXPECT_FALSE(View_Item_Active(Bound(VIEW_RADIO_BUTTON, &Bolted_Panel_Flags.thread_in_shear_plane)));
  EXPECT_FALSE(View_Item_Active(Bound(VIEW_CHECK_BOX, &rec().distances_unchecked)));
  rec().shear_category = Shear_Category_A;
  Build();
  e1 = Bound(VIEW_FLOAT_FIELD, &rec().e1);
  EXPECT_TRUE(View_Item_Active(e1));
  EXPECT_EQ(e1->colour, Panel_Brown);
  // A bolt in a blind hole cannot be switched to double shear; the first radio is the single one.
  rec().fastener.blind_hole = 1;
  Build();
  int radios = 0;
  for (const View_Item_Rec* it = View_Area(area)->first_item; it != nullptr; it = it->next)
    if (it->type == VIEW_RADIO_BUTTON && it->value == &rec().shear_planes) {
      EXPECT_EQ(View_Item_Active(it), it->small_value == 1) << it->small_value;
      ++radios;
    }
  EXPECT_EQ(radios, 2);
  // Read-only: nothing takes clicks.
  Build(0);
  for (const View_Item_Rec* it = View_Area(area)->first_item; it != nullptr; it = it->next) {
    if (it->type == VIEW_FLOAT_FIELD || it->type == VIEW_CHECK_BOX || it->type == VIEW_RADIO_BUTTON) {
      EXPECT_FALSE(View_Item_Active(it)) << (it->text ? it->text : "");
    }
  }
}

TEST_F(BoltedPanel, UtilisationAndGeometryNote) {
  struct Case {
    double U;
    int colour;
  } cases[] = {{0, Panel_Grey}, {1.0, Panel_Green}, {1.001, Panel_Red}};
  for (const Case& c : cases) {
    rec().U_max = c.U;
    Build();
    char text[64];
    Panel_Utilisation_Text(c.U, text, sizeof text);
    const View_Item_Rec* it = Find_Text_Item(area, text);
    ASSERT_NE(it, nullptr) << c.U;
    EXPECT_EQ(it->colour, c.colour);
    EXPECT_EQ(it->x0, 10 + 802);
  }
  EXPECT_FALSE(Has("Geometrie !!"));
  rec().result_flags = Lap_Failed_Geometry;
  Build();
  EXPECT_TRUE(Has("Geometrie !!"));
}

TEST_F(BoltedPanel, FieldsCorrectWhatIsEntered) {
  Build();
  View_Item_Rec* t_p = nullptr;
  View_Item_Rec* force = const_cast<View_Item_Rec*>(Bound(VIEW_FLOAT_FIELD, &rec().F_v_Ed));
  View_Item_Rec* e2 = const_cast<View_Item_Rec*>(Bound(VIEW_FLOAT_FIELD, &rec().e2));
  ASSERT_NE(force, nullptr);
  ASSERT_NE(e2, nullptr);
  rec().F_v_Ed = -12.5;
  force->check(force->number);
  EXPECT_EQ(rec().F_v_Ed, 12.5);
  rec().e2 = -3;
  e2->check(e2->number);
  EXPECT_EQ(rec().e2, 0.0);
  rec().filler_plate = 1;
  Build();
  t_p = const_cast<View_Item_Rec*>(Bound(VIEW_FLOAT_FIELD, &rec().t_p));
  ASSERT_NE(t_p, nullptr);
  EXPECT_EQ(t_p->x0, 10 + 492 + 110 + 60);
}

// Converting into panel units and back: forces × 0.001 and × 1000, A_net × 0.01 and × 100,
// the tension category as index and back; the option bits the panel does not show are kept.
TEST_F(BoltedPanel, RecordToPanelAndBackKeepsValuesAndForeignBits) {
  struct Case {
    int kind;
    int options;
    int expected;  // bit 16 only for pins
  } cases[] = {
      {Fastener_Bolt, 0x8 | 0x10 | 0x40 | 0x800 | 0x20, 0x8 | 0x10 | 0x40 | 0x800 | 0x20},
      {Fastener_Bolt, 0x10000 | 0x1000, 0x1000},
      {Fastener_Pin, 0x10000 | 0x1000 | 0x2000 | 0x4000 | 0x8000, 0x10000 | 0x1000 | 0x2000 | 0x4000 | 0x8000},
      {Fastener_Rivet, 0x800 | 0x4, 0x800 | 0x4},
  };
  for (const Case& c : cases) {
    Set_Single_Component_Standard(&doc);
    Bolted_Connection_Rec& r = rec();
    r.fastener.kind = c.kind;
    r.options = c.options;
    r.tension_category = Tension_Category_E;
    r.shear_category = Shear_Category_C;
    r.F_v_Ed = 40e3, r.F_v_Ed_ser = 30e3, r.sum_F_v_Ed = 120e3, r.F_t_Ed = 25e3, r.F_t_Ed_ser = 20e3;
    r.V_eff_Ed = 5e3, r.N_Ed = 7e3, r.A_net = 1234.5;
    r.eye_bar_geometry = 2, r.bolts_per_row = 3;
    Bolted_Connection_Record_To_Panel(&r);
    EXPECT_EQ(r.tension_category, 2);
    EXPECT_DOUBLE_EQ(r.F_v_Ed, 40.0);
    EXPECT_DOUBLE_EQ(r.A_net, 12.345);
    Bolted_Connection_Panel_To_Record(&r);
    EXPECT_EQ(r.options, c.expected) << c.kind;
    EXPECT_EQ(r.tension_category, Tension_Category_E);
    EXPECT_EQ(r.shear_category, Shear_Category_C);
    EXPECT_DOUBLE_EQ(r.F_v_Ed, 40e3);
    EXPECT_DOUBLE_EQ(r.F_v_Ed_ser, 30e3);
    EXPECT_DOUBLE_EQ(r.sum_F_v_Ed, 120e3);
    EXPECT_DOUBLE_EQ(r.F_t_Ed, 25e3);
    EXPECT_DOUBLE_EQ(r.F_t_Ed_ser, 20e3);
    EXPECT_DOUBLE_EQ(r.V_eff_Ed, 5e3);
    EXPECT_DOUBLE_EQ(r.N_Ed, 7e3);
    EXPECT_DOUBLE_EQ(r.A_net, 1234.5);
    EXPECT_EQ(r.eye_bar_geometry, 2);
    EXPECT_EQ(r.bolts_per_row, 3);
  }
  // The geometry check off gives option 0; a record with 0 shows option A.
  rec().eye_bar_geometry = 0;
  Bolted_Connection_Record_To_Panel(&rec());
  EXPECT_EQ(Bolted_Panel_Flags.eye_bar_option, 1);
  EXPECT_EQ(Bolted_Panel_Flags.eye_bar_check, 0);
  Bolted_Connection_Panel_To_Record(&rec());
  EXPECT_EQ(rec().eye_bar_geometry, 0);
}

// Standard joint: M20 with plates 10 and 16, e_1,1 = e_1,2 = 40, p_1 = 0 (one bolt): W = 1.5 ·
// 80 + 80 = 200; H = 10 + 16 + 1.5 k + washer (both sides) + washer + m + 0.15 · 20. In
// (0, 0)–(400, 200): s_w = 380 / 200 = 1.9 < s_h = 180 / H, so the bottom moves to
// trunc(20 + 1.9 H).
TEST_F(BoltedPanel, SketchHeightsAndTheRecordStaysAsItIs) {
  Bolted_Connection_Rec& r = rec();
  r.e1 = 40, r.e1_2 = 40, r.p1 = 0;
  Check_Fastener_Rec(&r.fastener, nullptr, 0);
  const Fastener_Rec& f = r.fastener;
  const double H = 10 + 16 + 1.5 * f.t_k + (f.washers == 2 ? f.t_p : 0) + f.t_p + f.t_m + 3.0;
  Bolted_Connection_Record_To_Panel(&r);
  const Bolted_Connection_Rec before = r;
  Draw_Bolted_Lap_Joint_Sketch(0, 0, 400, 200, &r);
  EXPECT_EQ(Panel_Sketch_Height, static_cast<int>(20 + 1.9 * H)) << H;
  for (int i = 0; i < 1000; ++i) Draw_Bolted_Lap_Joint_Sketch(0, 0, 400, 200, &r);
  EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);
  EXPECT_EQ(Fastener_In_Page_Units(&r.fastener), 1);
  // Zero thicknesses: the check refuses the plates → the note of height 60.
  r.plate_1.t = 0, r.plate_2.t = 0;
  Draw_Bolted_Lap_Joint_Sketch(0, 0, 400, 200, &r);
  EXPECT_EQ(Panel_Sketch_Height, 60);
  Bolted_Connection_Panel_To_Record(&r);
}

TEST_F(BoltedPanel, SketchOfEachKindDrawsInsideItsFrame) {
  for (const int kind : {Fastener_Bolt, Fastener_Rivet, Fastener_Injection_Bolt, Fastener_Pin}) {
    Set_Single_Component_Standard(&doc);
    Link_Bolted_Connection_Partial_Factors(&doc);
    rec().fastener.kind = kind;
    rec().fastener.d0 = 21, rec().fastener.pin_d = 30;
    rec().shear_planes = kind == Fastener_Rivet ? 2 : 1;
    rec().filler_plate = kind == Fastener_Bolt, rec().t_p = 4;
    Bolted_Connection_Record_To_Panel(&rec());
    Draw_Bolted_Lap_Joint_Sketch(100, 100, 500, 300, &rec());
    EXPECT_GT(Panel_Sketch_Height, 60) << kind;
    EXPECT_LE(Panel_Sketch_Height, 200) << kind;
    Bolted_Connection_Panel_To_Record(&rec());
  }
}

// The joint page state: what the record shows as on the pages and what the pages give back,
// the pairing of the unit conversions, and the values the transfers derive (haunch height,
// even bolt spacing, raised stiffener plates, four-bolt rows).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "elements/fastener_record.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "pages/element_panels.h"
#include "pages/page_state.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

class PageState : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", JX_DATA_DIR, 1);
    Reset_Joint_Page_State();
    Reset_Joint_Record(joint.get());
  }
  void TearDown() override {
    Free_Joint_Record(joint.get());
    Reset_Joint_Page_State();
  }
  // One page event on side 0: the page filled from the record, the user's edit, the page back.
  template <typename Edit>
  void Page_Event(Edit edit) {
    Side_Record_To_Page(&side, 0);
    edit();
    Page_To_Side_Record(&side, 0);
  }
  std::unique_ptr<Joint_Rec> joint = std::make_unique<Joint_Rec>();
  Joint_Geometry_Rec& g = joint->geometry;
  Joint_Side_Rec& side = g.sides[0];
  Joint_Page_State_Rec& s = Joint_Page_State;
};

}  // namespace

// M20 10.9: A_s = 245 mm², F_p,C = 0.7·f_ub·A_s = 0.7·1000·245 = 171 500 N (EN 1993-1-8 (3.7));
// A = π·20²/4 = 314.16 mm².
TEST_F(PageState, RecordValuesShowInPageUnitsAndComeBackExactly) {
  Set_Fastener_Standard(&side.bolts);
  side.F_p_C = 0.7 * 1000 * 245;
  side.contact_share = 0.30;
  side.separation_layer.t = 15;
  side.end_plate_angle = 80;
  Side_Record_To_Page(&side, 0);
  EXPECT_DOUBLE_EQ(side.F_p_C, 171.5);
  EXPECT_NEAR(side.bolts.A, Pi * 20 * 20 / 4 / 100, 1e-9);
  EXPECT_NEAR(side.bolts.A_s, 2.45, 1e-9);
  EXPECT_DOUBLE_EQ(s.contact_percent[0], 30);
  EXPECT_EQ(s.layer_thickness_index[0], 2);
  EXPECT_DOUBLE_EQ(s.end_plate_inclination[0], 10);
  Page_To_Side_Record(&side, 0);
  EXPECT_NEAR(side.F_p_C, 171500, 1e-6);
  EXPECT_NEAR(side.bolts.A, Pi * 100, 1e-6);
  EXPECT_NEAR(side.bolts.A_s, 245, 1e-9);
  EXPECT_NEAR(side.contact_share, 0.30, 1e-12);
  EXPECT_DOUBLE_EQ(side.separation_layer.t, 15);
  EXPECT_DOUBLE_EQ(side.end_plate_angle, 80);
}

TEST_F(PageState, ATransferRepeatedOneWayConvertsNothing) {
  Set_Fastener_Standard(&side.bolts);
  side.F_p_C = 160000;
  Side_Record_To_Page(&side, 0);
  Side_Record_To_Page(&side, 0);
  Fastener_Record_To_Panel(&side.bolts);
  EXPECT_DOUBLE_EQ(side.F_p_C, 160);
  EXPECT_NEAR(side.bolts.A_s, 2.45, 1e-9);
  Page_To_Side_Record(&side, 0);
  Page_To_Side_Record(&side, 0);
  EXPECT_EQ(Fastener_Panel_To_Record(&side.bolts), 0);
  EXPECT_DOUBLE_EQ(side.F_p_C, 160000);
  EXPECT_NEAR(side.bolts.A_s, 245, 1e-9);
  // The whole joint the same.
  Joint_Record_To_Page(&g);
  Joint_Record_To_Page(&g);
  EXPECT_DOUBLE_EQ(side.F_p_C, 160);
  Page_To_Joint_Record(&g);
  Page_To_Joint_Record(&g);
  EXPECT_DOUBLE_EQ(side.F_p_C, 160000);
}

TEST_F(PageState, CountsTakeTheWholePartAfterAddingATenth) {
  const struct {
    double typed;
    int count;
  } cases[] = {{3.95, 4}, {4.85, 4}, {2.95, 3}, {2.85, 2}, {0, 0}, {-2, 0},
               {25, 20},  {1e300, 20}, {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Page_Count(c.typed, Max_Bolt_Rows), c.count) << c.typed;
    Side_Record_To_Page(&side, 0);
    s.rows[0] = s.rows_tension_top[0] = s.cleat_rows[0] = c.typed;
    Page_To_Side_Record(&side, 0);
    EXPECT_EQ(side.n_bolt_rows, c.count) << c.typed;
    EXPECT_EQ(side.n_zo, c.count) << c.typed;
    EXPECT_EQ(side.n_t, c.count) << c.typed;
  }
}

// h_v = L_v·(tan θ_v − tan θ_b) = 400·(tan 15° − tan 5°) = 400·(0.267949 − 0.087489) = 72.18 mm.
TEST_F(PageState, HaunchHeightAndTheSlopeAndHaunchSwitches) {
  side.beam.L_v = 400, side.beam.theta_b = 5, side.beam.theta_v = 15;
  Side_Record_To_Page(&side, 0);
  EXPECT_NEAR(s.haunch_height[0], 72.18, 0.005);
  EXPECT_EQ(s.slope_on[0], 1);
  EXPECT_EQ(s.haunch_on[0], 1);
  // "Voute" off: the haunch follows the beam, and its height becomes 0.
  s.haunch_on[0] = 0;
  Page_To_Side_Record(&side, 0);
  EXPECT_DOUBLE_EQ(side.beam.theta_v, 5);
  Side_Record_To_Page(&side, 0);
  EXPECT_NEAR(s.haunch_height[0], 0, 1e-9);
  // "Trägerneigung" off sends θ_b = 0 whatever the field holds; ticked with 0° it stays ticked.
  s.slope_on[0] = 0;
  Page_To_Side_Record(&side, 0);
  EXPECT_DOUBLE_EQ(side.beam.theta_b, 0);
  Page_Event([&] { s.slope_on[0] = 1; });
  Side_Record_To_Page(&side, 0);
  EXPECT_EQ(s.slope_on[0], 1);
}

// A slotted hole is edited by its whole length: 50 with d 16 and Δd 2 stores 50 − 18 = 32
// beyond the hole; with d 20 the same 50 store 50 − 22 = 28.
TEST_F(PageState, SlottedHoleKeepsItsWholeLengthWhenTheBoltChanges) {
  Fastener_Rec f{};
  Set_Fastener_Standard(&f);
  f.user_dimensions = 1, f.d = 16, f.delta_d = 2, f.A = 201, f.A_s = 157;
  f.hole_kind = Hole_Short_Slot_Perpendicular, f.extra_clearance = 10;
  Fastener_Record_To_Panel(&f);
  EXPECT_DOUBLE_EQ(*Remembered_Hole_Length(&f), 28);
  *Remembered_Hole_Length(&f) = 50;
  Fastener_Panel_To_Record(&f);
  EXPECT_DOUBLE_EQ(f.extra_clearance, 32);
  Fastener_Record_To_Panel(&f);
  EXPECT_DOUBLE_EQ(*Remembered_Hole_Length(&f), 50);
  f.d = 20;
  Fastener_Panel_To_Record(&f);
  EXPECT_DOUBLE_EQ(f.extra_clearance, 28);
  // Each fastener keeps its own length.
  Fastener_Rec other = f;
  Fastener_Record_To_Panel(&f);
  Fastener_Record_To_Panel(&other);
  *Remembered_Hole_Length(&other) = 40;
  EXPECT_DOUBLE_EQ(*Remembered_Hole_Length(&f), 50);
}

// Web plate l 500, b 220, gap 20, e1 40, e2 35, 4 × 2 bolts:
// p1 = ((500 − 20)/2 − 2·40)/(4 − 1) = 53.33, p2 = (220 − 2·35)/(2 − 1) = 150.
TEST_F(PageState, EvenSpacingOfTheWebBolts) {
  Splice_Plate_Set_Rec& web = g.splice_sets[Splice_Set_Web];
  const auto press = [&](int n_r1, int n_r2) {
    web.has_plates = 1;
    web.outer_plate.l = 500, web.outer_plate.b = 220;
    g.splice_gap = 20;
    web.bolts_left.e1 = 40, web.bolts_left.e2 = 35;
    web.bolts_left.p1 = web.bolts_left.p2 = 7;
    Joint_Record_To_Page(&g);
    s.splice_right_as_left[Splice_Set_Web] = 0;
    s.splice_n_r1_left[Splice_Set_Web] = n_r1;
    s.splice_n_r2_left[Splice_Set_Web] = n_r2;
    s.splice_even_pressed[0] = 1;
    const Splice_Bolt_Pattern_Rec before = web.bolts_left;
    Page_To_Joint_Record(&g);
    EXPECT_EQ(s.splice_even_pressed[0], 0);
    return before;
  };
  press(4, 2);
  EXPECT_NEAR(web.bolts_left.p1, 53.333, 0.001);
  EXPECT_NEAR(web.bolts_left.p2, 150.0, 1e-9);
  press(1, 2);
  EXPECT_DOUBLE_EQ(web.bolts_left.p1, 7);
  EXPECT_NEAR(web.bolts_left.p2, 150.0, 1e-9);
  press(1, 1);
  EXPECT_DOUBLE_EQ(web.bolts_left.p1, 7);
  EXPECT_DOUBLE_EQ(web.bolts_left.p2, 7);
}

// The transfer takes a stiffener plate as shown, also one thinner than 2.5 mm read from a file:
// only a thickness typed into the field is raised there (WindowBadInput).
TEST_F(PageState, ThinStiffenerPlatesGoBackAsShown) {
  const double cases[][2] = {{1.2, 1.2}, {0, 0}, {3, 3}};
  for (const auto& c : cases) {
    side.beam.beam_stiffener.t = c[0];
    Page_Event([&] { s.beam_stiffeners_on[0] = 1; });
    EXPECT_DOUBLE_EQ(side.beam.beam_stiffener.t, c[1]) << c[0];
    EXPECT_EQ(side.beam.beam_stiffeners, 1);
  }
}

TEST_F(PageState, SwitchingToFourBoltsPerRowAndTheRowArrangement) {
  side.bolts_per_row = 2;
  side.n_bolt_rows = 3;
  Side_Record_To_Page(&side, 0);
  EXPECT_EQ(s.four_bolts[0], 0);
  s.four_bolts[0] = 1;
  s.row_arrangement[0][0] = 1, s.row_arrangement[0][1] = 0, s.row_arrangement[0][2] = 2;
  Page_To_Side_Record(&side, 0);
  EXPECT_EQ(side.bolts_per_row, 4);
  const int bolts[3] = {4, 4, 4}, flags[3] = {0, 1, 1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(side.row_bolts[i], bolts[i]) << i;
    EXPECT_EQ(side.row_flags[i], flags[i]) << i;
  }
  // Four already: 0 → (4, 1), 1 → (2, 0), 2 → (2, 1).
  Side_Record_To_Page(&side, 0);
  s.row_arrangement[0][0] = 1, s.row_arrangement[0][1] = 2, s.row_arrangement[0][2] = 0;
  Page_To_Side_Record(&side, 0);
  const int bolts2[3] = {2, 2, 4}, flags2[3] = {0, 1, 1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(side.row_bolts[i], bolts2[i]) << i;
    EXPECT_EQ(side.row_flags[i], flags2[i]) << i;
  }
  Side_Record_To_Page(&side, 0);
  EXPECT_EQ(s.row_arrangement[0][0], 1);
  EXPECT_EQ(s.row_arrangement[0][1], 2);
  EXPECT_EQ(s.row_arrangement[0][2], 0);
}

TEST_F(PageState, MoreRowsThanTheRecordHoldsAreLimitedTo20) {
  side.n_bolt_rows = 25;
  side.bolts_per_row = 4;
  for (int& b : side.row_bolts) b = 2;
  for (int& f : side.row_flags) f = 0;
  Side_Record_To_Page(&side, 0);
  for (int i = 0; i < Max_Bolt_Rows; ++i) EXPECT_EQ(s.row_arrangement[0][i], 1) << i;
  Page_To_Side_Record(&side, 0);
  EXPECT_EQ(side.n_bolt_rows, 20);
}

// A layer of 12 mm (no entry of 5/10/15/20) is shown as the first entry but kept until the
// user picks another: written back as 5 mm it would change the layer's eccentricity moment.
TEST_F(PageState, ALayerThicknessOffTheTableIsKeptUntilOneIsPicked) {
  side.separation_layer.t = 12;
  side.n_separation_layers = 2;
  Side_Record_To_Page(&side, 0);
  EXPECT_EQ(s.layer_thickness_index[0], 0);
  EXPECT_EQ(s.layer_on[0], 1);
  EXPECT_EQ(s.layer_second_approval[0], 1);
  Page_To_Side_Record(&side, 0);
  EXPECT_DOUBLE_EQ(side.separation_layer.t, 12);
  EXPECT_EQ(side.n_separation_layers, 2);
  Page_Event([&] { s.layer_thickness_index[0] = 3; });
  EXPECT_DOUBLE_EQ(side.separation_layer.t, 20);
  Page_Event([&] { s.layer_thickness_index[0] = 0; });
  EXPECT_DOUBLE_EQ(side.separation_layer.t, 5);
}

// A layer switched on for the first time comes with the approval until 2029 (layer kind 2),
// not the withdrawn one; a layer stored with the approval until 2016 keeps it while the page
// goes back and forth, and the user can still pick either.
TEST_F(PageState, ANewLayerTakesTheApprovalInForceAStoredOneKeepsItsOwn) {
  side.n_separation_layers = 0;
  Page_Event([&] {});
  EXPECT_EQ(side.n_separation_layers, 0);
  Page_Event([&] { s.layer_on[0] = 1; });
  EXPECT_EQ(side.n_separation_layers, 2);
  side.n_separation_layers = 1;
  Page_Event([&] {});
  EXPECT_EQ(s.layer_second_approval[0], 0);
  EXPECT_EQ(side.n_separation_layers, 1);
  Page_Event([&] { s.layer_second_approval[0] = 1; });
  EXPECT_EQ(side.n_separation_layers, 2);
  Page_Event([&] { s.layer_second_approval[0] = 0; });
  EXPECT_EQ(side.n_separation_layers, 1);
}

TEST_F(PageState, WeldKindOfTheFlangesAndTheIntermediatePlate) {
  // Record value 0 is the one-sided HY weld, 1 full penetration, 2 intermediate plate.
  const struct {
    int record;
    double plate_t;
    int kind, hy;
  } cases[] = {{1, 0, 1, 0}, {0, 0, 0, 1}, {2, 0, 0, 0}, {2, 12, 2, 0}};
  for (const auto& c : cases) {
    side.full_penetration = c.record;
    g.intermediate_plate.t = c.plate_t;
    Joint_Record_To_Page(&g);
    EXPECT_EQ(s.flange_weld_kind[0], c.kind) << c.record << " " << c.plate_t;
    EXPECT_EQ(s.flange_weld_hy[0], c.hy) << c.record << " " << c.plate_t;
    Page_To_Joint_Record(&g);
  }
}

// A welded beam splice read with its flange weld kind and intermediate plate: a plate shows as
// "Zwischenblech mit Kehlnähten" whatever kind the side holds besides, and while the user leaves
// the choice shown the record keeps the kind and the plate as read (a value the three choices
// cannot show, 5 here, too); a choice made maps as the page's radios say: 1 full penetration,
// 0 the one-sided HY weld, 2 partial penetration or the plate, which then takes at least t_w.
TEST_F(PageState, AWeldedSpliceKeepsItsWeldKindAndPlateWhileTheChoiceStands) {
  const struct {
    int record;
    double plate_t;
    int shown;      // the radio shown
    int choose;     // the radio the user picks, -1 none
    int hy;         // the HY box afterwards, -1 as shown
    int written;    // the record's weld kind after the transfer
    bool plate;     // the plate stays (false: 0), or comes with t_w when newly chosen
  } cases[] = {
      {0, 20, 2, -1, -1, 0, true},  {1, 20, 2, -1, -1, 1, true}, {2, 20, 2, -1, -1, 2, true},
      {5, 0, 0, -1, -1, 5, false},  {0, 20, 2, 1, -1, 1, false}, {0, 20, 2, 0, -1, 0, false},
      {2, 0, 0, -1, 1, 0, false},   {5, 0, 0, -1, 1, 0, false},  {1, 0, 1, 2, -1, 2, true},
      {1, 0, 1, 0, 0, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "record " << c.record << ", plate " << c.plate_t << ", choice " << c.choose);
    Reset_Joint_Page_State();
    Reset_Joint_Record(joint.get());
    g.kind = Joint_Kind_Beam_Splice;
    side.connection_kind = Connection_Welded;
    side.full_penetration = c.record;
    g.intermediate_plate.t = c.plate_t;
    Joint_Record_To_Page(&g);
    EXPECT_EQ(s.flange_weld_kind[0], c.shown);
    if (c.choose >= 0) s.flange_weld_kind[0] = c.choose;
    if (c.hy >= 0) s.flange_weld_hy[0] = c.hy;
    Page_To_Joint_Record(&g);
    EXPECT_EQ(side.full_penetration, c.written);
    const double plate = c.plate_t > 0 ? c.plate_t : side.beam.profile.t_w;
    EXPECT_DOUBLE_EQ(g.intermediate_plate.t, c.plate ? plate : 0.0);
  }
}

TEST_F(PageState, SpliceEqualitySwitchesComeFromTheFirstTransferOnly) {
  Splice_Plate_Set_Rec* sets = g.splice_sets;
  sets[Splice_Set_Top_Flange].bolts_left.n_r1 = 3;
  Copy_Splice_Plate_Layout(&sets[Splice_Set_Top_Flange].bolts_left, &sets[Splice_Set_Top_Flange].bolts_right);
  sets[Splice_Set_Web].bolts_right.n_r1 = sets[Splice_Set_Web].bolts_left.n_r1 + 1;
  Copy_Splice_Plate_Set(&sets[Splice_Set_Top_Flange], &sets[Splice_Set_Bottom_Flange]);
  Joint_Record_To_Page(&g);
  EXPECT_EQ(s.splice_right_as_left[Splice_Set_Top_Flange], 1);
  EXPECT_EQ(s.splice_right_as_left[Splice_Set_Web], 0);
  EXPECT_EQ(s.splice_bottom_as_top, 1);
  // "= unten": the top set is copied onto the bottom set at every transfer.
  s.splice_n_r1_left[Splice_Set_Top_Flange] = 5;
  Page_To_Joint_Record(&g);
  EXPECT_EQ(sets[Splice_Set_Bottom_Flange].bolts_left.n_r1, 5);
  EXPECT_EQ(sets[Splice_Set_Bottom_Flange].bolts_right.n_r1, 5);
  // Later transfers leave the switches to the user.
  s.splice_bottom_as_top = 0;
  Joint_Record_To_Page(&g);
  EXPECT_EQ(s.splice_bottom_as_top, 0);
}

// The page has not been filled from this record: taking the page back must not write its
// empty values over the record.
TEST_F(PageState, APageNeverFilledWritesNothingBack) {
  side.n_bolt_rows = 3;
  g.n_web_plates = 2;
  Page_To_Joint_Record(&g);
  EXPECT_EQ(side.n_bolt_rows, 3);
  EXPECT_EQ(g.n_web_plates, 2);
}

// A value shown by two switches goes back as read while the user leaves both switches as shown,
// also one the switches cannot show: 3 column or beam stiffeners, 3 separation layers, the
// spacing check 3 (errors; written back as 2 it would only report), 0 bolts per row. A switch
// the user changes gives the value the switches name.
TEST_F(PageState, ValuesOfTwoSwitchesGoBackAsReadWhileTheSwitchesStand) {
  enum Field { Column_Stiffeners, Bolt_Spacings, Beam_Stiffeners, Layers, Bolts_Per_Row };
  const struct {
    Field field;
    int read;
    int on, second;  // the switches the user sets, -1 as shown
    int written;
  } cases[] = {
      {Column_Stiffeners, 3, -1, -1, 3}, {Column_Stiffeners, 3, -1, 1, 2}, {Column_Stiffeners, 3, 0, -1, 0},
      {Column_Stiffeners, 2, -1, -1, 2}, {Column_Stiffeners, 0, 1, -1, 1}, {Bolt_Spacings, 3, -1, -1, 3},
      {Bolt_Spacings, 3, -1, 1, 1},      {Bolt_Spacings, 2, -1, -1, 2},    {Bolt_Spacings, 1, -1, 0, 2},
      {Beam_Stiffeners, 3, -1, -1, 3},   {Beam_Stiffeners, 3, 0, -1, 0},   {Beam_Stiffeners, 1, -1, 1, 2},
      {Layers, 3, -1, -1, 3},            {Layers, 3, -1, 1, 2},            {Layers, 2, 0, -1, 0},
      {Bolts_Per_Row, 0, -1, -1, 0},     {Bolts_Per_Row, 0, 1, -1, 4},     {Bolts_Per_Row, 4, 0, -1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "field " << c.field << ", read " << c.read << ", switches " << c.on << " "
                                      << c.second);
    Reset_Joint_Page_State();
    Reset_Joint_Record(joint.get());
    int* record[] = {&g.column_stiffeners, &g.check_bolt_spacings, &side.beam.beam_stiffeners,
                     &side.n_separation_layers, &side.bolts_per_row};
    int* on[] = {&s.column_stiffeners_on, &s.check_bolt_distances, &s.beam_stiffeners_on[0], &s.layer_on[0],
                 &s.four_bolts[0]};
    int* second[] = {&s.column_diagonal_on, &s.check_tstub_lateral, &s.beam_stiffener_second[0],
                     &s.layer_second_approval[0], nullptr};
    *record[c.field] = c.read;
    // The side's values without the joint's data check, which evens out some of them by the
    // joint's kind; the joint's on a frame corner, where it leaves them.
    const bool joint_field = c.field == Column_Stiffeners || c.field == Bolt_Spacings;
    g.kind = Joint_Kind_Frame_Corner;
    if (joint_field) Joint_Record_To_Page(&g);
    else Side_Record_To_Page(&side, 0);
    if (c.on >= 0) *on[c.field] = c.on;
    if (c.second >= 0) *second[c.field] = c.second;
    if (joint_field) Page_To_Joint_Record(&g);
    else Page_To_Side_Record(&side, 0);
    EXPECT_EQ(*record[c.field], c.written);
  }
}

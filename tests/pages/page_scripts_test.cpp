// Scripted sessions of the built program on the example positions: edits on the column page,
// the connection page and the splice-plate page, saved and read back, and the list of a
// -refresh run after them. Item places come from the pages built headless from the same input.
#include <gtest/gtest.h>

#include "foundation/code_page.h"
#include "page_scripts.h"
#include "verification/joint_verification.h"

namespace {

using namespace page_scripts;

using PageScripts = Page_Session;

TEST_F(PageScripts, ColumnStiffenersTickedAndTheirThicknessAreSaved) {
  Copy_Example("position", 153);
  Joint_Geometry_Rec& g = Joint_Master.geometry;
  ASSERT_EQ(g.column_stiffeners, 0);
  std::vector<Step> steps{Tick(Draw_Column_Page, &Joint_Page_State.column_stiffeners_on)};
  Joint_Page_State.column_stiffeners_on = 1;
  Settle();
  steps.push_back(Type(Draw_Column_Page, &g.column_stiffener.t, "12"));
  ASSERT_EQ(Run("tab 10002\n" + Script(steps) + End_And_Save()), 1) << Transcript() << File_Text(folder_ / "err");
  Load();
  EXPECT_EQ(g.column_stiffeners, 1);
  EXPECT_DOUBLE_EQ(g.column_stiffener.t, 12.0);
}

// The end plate made 25 mm thick, a fourth bolt row 90 mm below the third, and a haunch of
// 400 mm at 15°: saved, read back, and listed by a -refresh run.
TEST_F(PageScripts, EndPlateRowsAndHaunchOfTheRightConnectionAreSavedAndListed) {
  Copy_Example("position", 153);
  Joint_Side_Rec& side = Joint_Master.geometry.sides[0];
  ASSERT_EQ(side.connection_kind, Connection_End_Plate);
  ASSERT_EQ(side.n_bolt_rows, 3);
  const std::vector<Step> steps = Right_Connection_Steps();
  ASSERT_EQ(Run("tab 10003\n" + Script(steps) + End_And_Save()), 1) << Transcript() << File_Text(folder_ / "err");
  Load();
  EXPECT_DOUBLE_EQ(side.end_plate.t, 25.0);
  EXPECT_EQ(side.n_bolt_rows, 4);
  EXPECT_DOUBLE_EQ(side.pitch[2], 90.0);
  EXPECT_DOUBLE_EQ(side.beam.L_v, 400.0);
  EXPECT_DOUBLE_EQ(side.beam.theta_v, 15.0);
  // By hand: h_v = 400·(tan 15° − tan 0°) = 107.18 mm, shown again on the page.
  EXPECT_NEAR(Joint_Page_State.haunch_height[0], 107.18, 0.005);

  ASSERT_EQ(reference_deck::Run_Jxec3(folder_, "P1 5 1 1 -refresh"), 1) << File_Text(folder_ / "err");
  const std::string list = File_Text(folder_ / "P1_01.OLI");
  EXPECT_NE(list.find("Dicke t╬\\p╬r = 25.0 mm"_cp), std::string::npos);
  EXPECT_NE(list.find(" 4 Schraubenreihen mit je 2 Schrauben"), std::string::npos);
}

// Splice plates: "= unten" and the even spacing of the web bolts. The example's flange sets are
// equal, so "= unten" is ticked from the start: a thicker top plate goes to the bottom too.
// By hand for a web plate
// l 500, b 220, gap 20, e1 40, e2 35 and 4 × 2 bolts:
// p1 = ((l − g)/2 − 2·e1)/(n_r1 − 1) = (240 − 80)/3 = 53.33 mm, p2 = (b − 2·e2)/(n_r2 − 1) = 150.0 mm.
TEST_F(PageScripts, SpliceBottomAsTopAndEvenWebBoltsAreSaved) {
  Copy_Example("splice_plates", 165);
  Joint_Geometry_Rec& g = Joint_Master.geometry;
  Joint_Page_State_Rec& s = Joint_Page_State;
  Splice_Plate_Set_Rec& web = g.splice_sets[1];
  ASSERT_EQ(s.splice_bottom_as_top, 1);
  ASSERT_TRUE(web.has_plates);
  ASSERT_NE(g.splice_sets[0].outer_plate.t, 12.0);
  std::vector<Step> steps;
  struct Edit {
    double* number;
    const char* text;
    double value;
  };
  const Edit edits[] = {{&g.splice_sets[0].outer_plate.t, "12", 12}, {&g.splice_gap, "20", 20},          {&web.outer_plate.l, "500", 500},
                        {&web.outer_plate.b, "220", 220},   {&web.bolts_left.e1, "40", 40},
                        {&web.bolts_left.e2, "35", 35},     {&s.splice_n_r1_left[1], "4", 4},
                        {&s.splice_n_r2_left[1], "2", 2}};
  for (const Edit& e : edits) {
    steps.push_back(Type(Draw_Right_Connection_Page, e.number, e.text));
    *e.number = e.value;
    Settle();
  }
  steps.push_back(Press(Draw_Right_Connection_Page, &s.splice_even_pressed[0]));
  // The press is served at the next pass: a move of the pointer brings it.
  ASSERT_EQ(Run("tab 10003\n" + Script(steps) + "move 5 1000\n" + End_And_Save()), 1)
      << Transcript() << File_Text(folder_ / "err");
  Load();
  EXPECT_EQ(web.bolts_left.n_r1, 4);
  EXPECT_EQ(web.bolts_left.n_r2, 2);
  EXPECT_NEAR(web.bolts_left.p1, 53.33, 0.005);
  EXPECT_NEAR(web.bolts_left.p2, 150.0, 1e-9);
  EXPECT_DOUBLE_EQ(g.splice_sets[2].outer_plate.t, 12.0);
  EXPECT_EQ(Compare_Splice_Plate_Sets(&g.splice_sets[0], &g.splice_sets[2]), 1);
}

// A refused geometry is said in words with its limit on "Ergebnisse", not as a bar of 0 %.
// examples/splice_plates: HE 280 A (t_w 8.0, r 24.0) under top flange plates 260 mm wide with
// inner plates; "= unten" gives the bottom set the same plates. An inner plate may be at most
// (260 − 8.0)/2 − 24.0 = 102.0 mm wide: 120 mm is refused for both flanges.
TEST_F(PageScripts, ARefusedGeometryIsSaidWithItsLimitOnTheResultsPage) {
  Copy_Example("splice_plates", 165);
  Splice_Plate_Set_Rec& top = Joint_Master.geometry.splice_sets[0];
  ASSERT_EQ(top.has_inner_plates, 1);
  ASSERT_DOUBLE_EQ(top.outer_plate.b, 260.0);
  top.inner_plate.b = 120.0;
  Settle();
  const auto results = [](int area, int dx, int dy, int right) { Draw_Results_Page(area, dx, dy, right, 1023); };
  Refresh_Mode = 1;  // the silent verification of the page, without boxes
  Run_Joint_Verification(&Joint_Master, nullptr);
  Refresh_Mode = 0;
  EXPECT_TRUE(Shows(results, "Nicht nachgewiesen (s. Druckliste):"));
  EXPECT_TRUE(Shows(results, "Gurtlasche oben: Innenlasche zu breit: b = 120.0 mm > 102.0 mm"));
  EXPECT_TRUE(Shows(results, "Gurtlasche unten: Innenlasche zu breit: b = 120.0 mm > 102.0 mm"));
  EXPECT_TRUE(Shows(results, "nicht nachgewiesen"));
  EXPECT_FALSE(Shows(results, "0%"));
  // The plates within their limit: the refusals are gone with the next verification.
  top.inner_plate.b = 100.0;
  Settle();
  Refresh_Mode = 1;
  Run_Joint_Verification(&Joint_Master, nullptr);
  Refresh_Mode = 0;
  EXPECT_FALSE(Shows(results, "Nicht nachgewiesen (s. Druckliste):"));
}

// The load page states the axis a haunched beam's forces are taken on and the turned values.
// examples/haunch: a haunch of α_v = 15° on an unsloped beam, forces at the node with the switch
// "bezogen auf die ungevoutete Trägerachse" off: α = 15°/2 = 7.5°. LK 1 V = 100 kN, N = 0:
// N_b = 100·sin 7.5° = 13.05 kN, V_b = 100·cos 7.5° = 99.14 kN; LK 2 V = 160 kN: 20.88, 158.63 kN.
TEST_F(PageScripts, TheLoadPageStatesTheHaunchAxisAndTheTurnedForces) {
  Copy_Example("haunch", 153);
  ASSERT_EQ(Joint_Master.load_set.mode, Load_Mode_Node);
  ASSERT_EQ(Joint_Master.load_set.unhaunched_axis, 0);
  EXPECT_TRUE(Shows(Draw_Loads_Page,
                    "Träger: N, V bezogen auf die Voutenachse (║ = 7.50° gegen die Trägerachse), auf die ungevoutete "
                    "Trägerachse gedreht:"_cp));
  EXPECT_TRUE(Shows(Draw_Loads_Page, "Lk 1:  N = 13.05 kN,  V = 99.14 kN"));
  EXPECT_TRUE(Shows(Draw_Loads_Page, "Lk 2:  N = 20.88 kN,  V = 158.63 kN"));
  Joint_Master.load_set.unhaunched_axis = 1;
  EXPECT_FALSE(Shows(Draw_Loads_Page, "Lk 1:  N = 13.05 kN,  V = 99.14 kN"));
  Joint_Master.load_set.unhaunched_axis = 0;
}

}  // namespace

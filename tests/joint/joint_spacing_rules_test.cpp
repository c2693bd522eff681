#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/transcript_capture.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/joint_derived_geometry.h"
#include "joint/reported_bolt_distances.h"
#include "joint/splice_plate_set.h"
#include "list/list_stream.h"

namespace {

// The standard joint of application 153 (right beam-to-column joint, end plate, M20 bolts with
// d_0 = 22 mm), changed by each case and checked with a list at detail 1.
class SpacingRulesTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", JX_DATA_DIR, 1);
    setenv("JX_APPLICATION_NUMBER", "153", 1);
    Variant_UA_UB_Flag = 1;
    Refresh_Mode = 1;
  }
  void TearDown() override {
    unsetenv("JX_APPLICATION_NUMBER");
    Variant_UA_UB_Flag = 0;
    Refresh_Mode = 0;
  }
  std::string Checked(const std::function<void(Joint_Geometry_Rec&)>& edit, int* result) {
    Joint_Rec joint{};
    Reset_Joint_Record(&joint);
    edit(joint.geometry);
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* list = open_memstream(&buffer, &size);
    *result = Check_Joint_Data(&joint.geometry, 0, list, 1, 0);
    End_List_Paragraph(list);
    std::fclose(list);
    std::string text(buffer, size);
    std::free(buffer);
    Free_Joint_Record(&joint);
    return Cp850_To_Utf8(text);
  }
};

// An end plate 80 mm wider than the column flange with e_2 = 50 puts the bolts
// e_c = (2·e_2 − b_p + b_fc)/2 = (100 − 80)/2 = 10 mm from the column edge: below
// 1.2·d_0 = 26.4 mm (the lateral rule still passes: e'_2 = (b_fc + 2·e_2 − b_p)/2 = 10). Switch 1: a minimum violation found only by
// the column-edge call fails the check; switch 2: the reminder in red, no error; switch 0:
// none of it.
TEST_F(SpacingRulesTest, BoltsTooCloseToTheColumnEdge) {
  struct Row {
    int switch_value, result;
    bool failure_lines, reminder;
  } rows[] = {{1, 1, true, false}, {2, 0, false, true}, {0, 0, false, false}};
  for (const Row& r : rows) {
    int result = -1;
    const std::string list = Checked(
        [&](Joint_Geometry_Rec& g) {
          g.check_bolt_spacings = r.switch_value;
          Joint_Side_Rec& s = g.sides[0];
          s.e_2 = 50.0;
          s.end_plate.b = g.column.b_fu + 100.0 - 20.0;
          // Beam flanges as wide as the plate less 90 mm keep the beam-flange rule quiet (a
          // beam of its own dimensions, no library profile).
          s.beam.profile.source = Profile_Source_Parametrised;
          s.beam.profile.b_fo = s.beam.profile.b_fu = s.end_plate.b - 90.0;
        },
        &result);
    EXPECT_EQ(result, r.result) << r.switch_value << "\n" << list;
    EXPECT_EQ(list.find("Schraubenabstand vom Stützenrand") != std::string::npos, r.switch_value == 1) << list;
    EXPECT_EQ(list.find("horizontal: ╬te╬\\2╬r = 10.0 mm ") != std::string::npos, r.switch_value != 0) << list;
    EXPECT_EQ(list.find("Schraubenabstände am Stirnblech überprüfen") != std::string::npos, r.failure_lines) << list;
    EXPECT_EQ(list.find("Minimale Rand- und Lochabstände müssen immer eingehalten werden") != std::string::npos,
              r.failure_lines);
    EXPECT_EQ(list.find("Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von Schrauben einzuhalten !!") !=
                  std::string::npos,
              r.reminder)
        << list;
  }
}

// The same bolts 10 mm from the column edge, only reported (switch 2), are kept for the end page
// of a verification, named with their plies and minimum, once however often the joint is
// checked, and with the side for a two-sided joint; a finding that is an error (switch 1) and
// no check (switch 0) keep nothing.
TEST_F(SpacingRulesTest, DistancesOnlyReportedAreKeptForTheEndPage) {
  const char* const named = "Schraubenabstand vom Stützenrand, horizontal: e╬\\2╬r = 10.0 mm < 1.2╬/.╬rd╬\\0╬r = 26.4 mm";
  const struct {
    int switch_value;
    bool two_sided;
    std::vector<std::string> kept;
  } rows[] = {{2, false, {named}},
              {2, true, {std::string("rechts: ") + named, std::string("links: ") + named}},
              {1, false, {}},
              {0, false, {}}};
  for (const auto& r : rows) {
    Clear_Reported_Bolt_Distances();
    for (int pass = 0; pass < 2; ++pass) {
      int result = -1;
      Checked(
          [&](Joint_Geometry_Rec& g) {
            g.check_bolt_spacings = r.switch_value;
            if (r.two_sided) g.side = Joint_Side_Both;
            for (Joint_Side_Rec& s : g.sides) {
              s.e_2 = 50.0;
              s.end_plate.b = g.column.b_fu + 100.0 - 20.0;
              s.beam.profile.b_fo = s.beam.profile.b_fu = s.end_plate.b - 90.0;
            }
          },
          &result);
    }
    ASSERT_EQ(Count_Reported_Bolt_Distances(), static_cast<int>(r.kept.size())) << r.switch_value << r.two_sided;
    for (int i = 0; i < Count_Reported_Bolt_Distances(); ++i)
      EXPECT_EQ(Cp850_To_Utf8(Get_Reported_Bolt_Distance(i)), r.kept[static_cast<std::size_t>(i)]) << r.switch_value;
  }
  Clear_Reported_Bolt_Distances();
  EXPECT_EQ(Get_Reported_Bolt_Distance(0), nullptr);
}

// A second row 50 mm below the first with the first 40 mm into an 80 mm overhang lies at 90 mm,
// within the top flange (80 … 80 + t_fo) and the washer around it: an error.
TEST_F(SpacingRulesTest, ABoltRowAtTheFlange) {
  int result = -1;
  const std::string list = Checked(
      [](Joint_Geometry_Rec& g) {
        Joint_Side_Rec& s = g.sides[0];
        s.h_po = 80.0;
        s.e_o = 40.0;
        s.pitch[0] = 50.0;
      },
      &result);
  EXPECT_EQ(result, 1);
  EXPECT_NE(list.find("Schraubenreihe 2 befindet sich in Höhe einer Steife (eines Flanschs)"), std::string::npos) << list;
}

// Flange cleats with the bolt axis 15 mm from the cleat edge: half the nut or washer,
// r_n = max((s + e)/2, d_w)/2, is more than 15 mm for an M20 bolt.
TEST_F(SpacingRulesTest, NoRoomForTheNutOnTheCleat) {
  struct Row {
    int switch_value;
    const char* text;
  } rows[] = {{1, "Flanschwinkel: Abstände überprüfen"}, {2, "Flanschwinkel: Abstände nicht ausführbar"}};
  for (const Row& r : rows) {
    int result = -1;
    const std::string list = Checked(
        [&](Joint_Geometry_Rec& g) {
          g.check_bolt_spacings = r.switch_value;
          g.sides[0].connection_kind = Connection_Flange_Cleats;
          g.sides[0].e_2 = 15.0;
        },
        &result);
    EXPECT_NE(list.find(r.text), std::string::npos) << list;
    if (r.switch_value == 1) {
      EXPECT_EQ(result, 1);
    }
  }
}


// Flange cleats: the bolts pass through the column and beam flanges as well, and each flange
// keeps the minimum distances of Table 3.3 (1.2·d_0 = 26.4 mm) to its own edges; the beam
// flange also to the beam's end, towards which the tension cleat pulls the bolts. The
// standard cleat (b_a 200, e_2 50, leg 150, e_t 30, p_t 70, two rows, g_a 8) on a 280 mm
// column and beam: flange e_2 = 50 + (280 − 200)/2 = 90, the row nearest the column
// 150 − 30 − 70 − 8 = 42 from the beam's end. A 150 mm beam flange leaves e_2 = 50 +
// (150 − 200)/2 = 25, a 150 mm column flange the same, a gap of 25 leaves e_1 = 150 − 30 −
// 70 − 25 = 25. As errors each fails the check under its flange's heading; reported only,
// the beam flange is named with both its distances.
TEST_F(SpacingRulesTest, CleatBoltsKeepTheirDistancesInTheFlanges) {
  const std::string column = "Schraubenabstände am Stützenflansch", beam = "Schraubenabstände am Trägerflansch";
  struct Row {
    int switch_value;
    double beam_width, column_width, gap;
    int result;
    const std::string* heading;  // the text follows this heading (and precedes the next)
    const char* text;
  } rows[] = {
      {1, 280.0, 280.0, 8.0, 0, &beam, "in Kraftrichtung: ╬te╬\\1╬r = 42.0 mm > 1.2"},
      {1, 150.0, 280.0, 8.0, 1, &beam, "horizontal: ╬te╬\\2╬r = 25.0 mm"},
      {1, 280.0, 150.0, 8.0, 1, &column, "horizontal: ╬te╬\\2╬r = 25.0 mm"},
      {1, 280.0, 280.0, 25.0, 1, &beam, "in Kraftrichtung: ╬te╬\\1╬r = 25.0 mm"},
      {2, 150.0, 280.0, 8.0, 0, nullptr,
       "Trägerflansch: e╬\\2╬r = 25.0 mm (zum Flanschrand), e╬\\1╬r = 42.0 mm (zum Trägerende), min. 1.2"},
  };
  for (const Row& r : rows) {
    int result = -1;
    const std::string list = Checked(
        [&](Joint_Geometry_Rec& g) {
          g.check_bolt_spacings = r.switch_value;
          Joint_Side_Rec& s = g.sides[0];
          s.connection_kind = Connection_Flange_Cleats;
          // Members of their own widths, no library profiles.
          s.beam.profile.source = g.column.source = Profile_Source_Parametrised;
          s.beam.profile.b_fo = s.beam.profile.b_fu = r.beam_width;
          g.column.b_fo = g.column.b_fu = r.column_width;
          s.g_a = r.gap;
        },
        &result);
    SCOPED_TRACE(r.text);
    const size_t from = r.heading ? list.find(*r.heading) : 0;
    ASSERT_NE(from, std::string::npos) << list;
    const size_t at = list.find(r.text, from);
    EXPECT_NE(at, std::string::npos) << list;
    if (r.heading == &column) {
      EXPECT_LT(at, list.find(beam));
    }
    EXPECT_EQ(list.find("Schraubenabstände an den Winkelschenkeln überprüfen") != std::string::npos, r.result == 1)
        << list;
    EXPECT_EQ(result, r.result);
  }
}

// Weld kinds and opening angles from the connection (beam slope 10°).
// One row in the cleat's beam leg has no pitch: its p_t (40 mm, below 2.2·d_0 = 48.4 mm) is
// neither checked nor printed, and fails nothing; two rows keep the check.
TEST_F(SpacingRulesTest, OneCleatRowHasNoPitchToCheck) {
  for (int rows : {1, 2}) {
    int result = -1;
    const std::string list = Checked(
        [&](Joint_Geometry_Rec& g) {
          g.check_bolt_spacings = 1;
          Joint_Side_Rec& s = g.sides[0];
          s.connection_kind = Connection_Flange_Cleats;
          s.n_t = rows;
          s.p_t = 40.0;
        },
        &result);
    SCOPED_TRACE(rows);
    EXPECT_EQ(list.find("p╬\\1╬r = 40.0 mm") != std::string::npos, rows == 2) << list;
    EXPECT_EQ(result, rows == 2 ? 1 : 0) << list;
  }
}

TEST(SideWelds, KindsAndAnglesFollowTheConnection) {
  Joint_Geometry_Rec g{};
  Joint_Side_Rec& s = g.sides[0];
  s.beam.theta_b = 10.0;
  s.beam.beam_inclined = 1;
  for (Weld_Geometry_Rec& w : s.welds) w.a = 5.0, w.kind = 1;
  struct Row {
    int kind, connection;
    double t_zw;
    int weld_kind;
    double top, bottom;
  } rows[] = {
      // End plate: the flange welds open at 90° − α_b and 90° + α_b.
      {Joint_Kind_Beam_To_Column, Connection_End_Plate, 0.0, 0, 80.0, 100.0},
      // Welded beam splice without intermediate plate: butt welds, parts in line.
      {Joint_Kind_Beam_Splice, Connection_Welded, 0.0, 2, 0.0, 0.0},
      // … with one: fillet welds at 90° ∓ α_b.
      {Joint_Kind_Beam_Splice, Connection_Welded, 10.0, 0, 80.0, 100.0},
      // Splice plates: fillet welds at 90°.
      {Joint_Kind_Beam_Splice, Connection_Splice_Plates, 0.0, 0, 90.0, 90.0},
  };
  for (const Row& r : rows) {
    g.kind = r.kind;
    s.connection_kind = r.connection;
    g.intermediate_plate.t = r.t_zw;
    Derive_Side_Welds(&g, 0);
    EXPECT_EQ(s.welds[0].kind, r.weld_kind) << r.kind << " " << r.connection;
    EXPECT_NEAR(s.welds[0].theta, r.top, 1e-9) << r.kind << " " << r.connection;
    EXPECT_NEAR(s.welds[2].theta, r.bottom, 1e-9) << r.kind << " " << r.connection;
  }
}

// Welded frame corner of sub-kind 3, beam and column 300 deep, beam horizontal:
// φ = atan2(300, 300) = 45°, connection angle 45°; with t_zw = 10: h_zw,o stays 0
// (tan(−45°)·10 < 0), h_zw,u = 10/2·tan 45° = 5, l = 300/cos 45° + 5 = 429.26.
TEST(IntermediatePlate, FrameCornerMeetingTheColumnAtAnAngle) {
  Joint_Geometry_Rec g{};
  g.kind = Joint_Kind_Frame_Corner;
  g.sub_kind = 3;
  g.column.h = 300.0, g.column.b_fo = g.column.b_fu = 220.0;
  Joint_Side_Rec& s = g.sides[0];
  s.connection_kind = Connection_Welded;
  s.beam.profile.h = 300.0, s.beam.profile.b_fo = s.beam.profile.b_fu = 180.0;
  g.intermediate_plate.t = 10.0;
  Derive_Intermediate_Plate(&g, 0);
  EXPECT_NEAR(g.h_zw_o, 0.0, 1e-9);
  EXPECT_NEAR(g.h_zw_u, 5.0, 1e-9);
  EXPECT_NEAR(g.intermediate_plate.l, 300.0 * std::sqrt(2.0) + 5.0, 1e-9);
  EXPECT_NEAR(g.intermediate_plate.b, 220.0, 1e-9);
  g.intermediate_plate.t = 0.05;
  Derive_Intermediate_Plate(&g, 0);
  EXPECT_EQ(g.intermediate_plate.l, 0.0);
}

// A splice-plate joint without any set present has nothing to verify; with the default sets
// the check passes and the bolts of the equal flange sets are checked once.
TEST_F(SpacingRulesTest, SplicePlateJointSets) {
  auto splice = [](bool plates) {
    return [plates](Joint_Geometry_Rec& g) {
      g.kind = Joint_Kind_Beam_Splice;
      g.sides[0].connection_kind = Connection_Splice_Plates;
      g.sides[1].beam.profile = g.sides[0].beam.profile;
      g.check_bolt_spacings = 1;
      for (int i = 0; i < 3; ++i) {
        Init_Splice_Plate_Set(&g.splice_sets[i], i);
        g.splice_sets[i].has_plates = plates ? 1 : 0;
      }
    };
  };
  int result = -1;
  std::string list = Checked(splice(false), &result);
  EXPECT_EQ(result, 1);
  EXPECT_NE(list.find("Laschenstoß: keine Laschen vorhanden!"), std::string::npos) << list;
  list = Checked(splice(true), &result);
  EXPECT_NE(list.find("Schraubenabstände am Obergurt"), std::string::npos) << list;
  EXPECT_EQ(list.find("Schraubenabstände am Untergurt"), std::string::npos) << list;
  EXPECT_NE(list.find("Schraubenabstände am Steg"), std::string::npos) << list;
}

// With pop-ups the findings that are errors also open their boxes; report-only findings do not.
TEST_F(SpacingRulesTest, BoxesOfTheFindings) {
  struct Row {
    int switch_value;
    bool box;
  } rows[] = {{1, true}, {2, false}};
  for (const Row& r : rows) {
    Transcript_Capture transcript;
    Joint_Rec joint{};
    Reset_Joint_Record(&joint);
    Joint_Geometry_Rec& g = joint.geometry;
    g.check_bolt_spacings = r.switch_value;
    Joint_Side_Rec& s = g.sides[0];
    // e'_2 = (b_fc + 2·45 − (b_fc + 100))/2 = −5.0
    s.e_2 = 45.0;
    s.end_plate.b = g.column.b_fu + 100.0;
    s.beam.profile.source = Profile_Source_Parametrised;  // a beam of its own width
    s.beam.profile.b_fo = s.beam.profile.b_fu = s.end_plate.b - 90.0;
    const int result = Check_Joint_Data(&g, 0, nullptr, 0, 1);
    Free_Joint_Record(&joint);
    const std::string text = transcript.Text();
    EXPECT_EQ(result, r.switch_value == 1 ? 1 : 0) << text;
    EXPECT_EQ(text.find("Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = -5.0 mm") != std::string::npos,
              r.box)
        << text;
  }
}

}  // namespace

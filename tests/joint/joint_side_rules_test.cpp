#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "list/list_stream.h"

namespace {

// The standard joint of application 153 (one-sided beam-to-column joint with an end plate),
// changed by each case and then checked with a list at detail 1.
class SideRulesTest : public testing::Test {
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
  // The list of the check and its result, on a fresh standard joint changed by edit.
  std::string Checked(const std::function<void(Joint_Geometry_Rec&)>& edit, int* result,
                      Joint_Geometry_Rec* out = nullptr) {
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
    if (out != nullptr) *out = joint.geometry;
    Free_Joint_Record(&joint);
    return text;
  }
};

TEST_F(SideRulesTest, TheStandardJointPassesWithTheOkLine) {
  int result = -1;
  const std::string list = Checked([](Joint_Geometry_Rec&) {}, &result);
  EXPECT_EQ(result, 0) << list;
  EXPECT_NE(list.find(Get_Ok_Mark()), std::string::npos) << list;
}

// Each case breaks one rule of a side; the list names it and the result is 1.
TEST_F(SideRulesTest, FindingsOfTheSideRules) {
  struct Row {
    const char* name;
    std::function<void(Joint_Geometry_Rec&)> edit;
    std::string line;
  };
  const Row rows[] = {
      // e_u = h_p − e_o − Σp: pitches of 1000 mm leave no plate below the last row.
      {"rows outside", [](Joint_Geometry_Rec& g) { g.sides[0].pitch[0] = 1000.0; },
       "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs!"_cp},
      {"four bolts", [](Joint_Geometry_Rec& g) { g.sides[0].bolts_per_row = 4; },
       "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!"_cp},
      // e_o 10 and p_1 50 against an overhang of 80: both top rows lie in it.
      {"two rows in the top overhang",
       [](Joint_Geometry_Rec& g) {
         g.sides[0].h_po = 80.0;
         g.sides[0].e_o = 10.0;
         g.sides[0].pitch[0] = 50.0;
       },
       "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden"_cp},
      {"layer wider than 1200",
       [](Joint_Geometry_Rec& g) {
         g.kind = Joint_Kind_Beam_Splice;  // a layer belongs to an end-plate splice
         g.sides[0].n_separation_layers = 1;
         g.sides[0].end_plate.b = 1300.0;
         g.sides[0].e_e = 10.0;
       },
       "Die maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten!"_cp},
      {"fit bolts with the thread in the shear plane",
       [](Joint_Geometry_Rec& g) {
         g.sides[0].bolts.fit_bolt = 1;
         g.sides[0].thread_in_shear_plane = 1;
       },
       "Bei Passschrauben liegt der Schaft in der Scherfuge"_cp},
      {"rib longer than the lower overhang",
       [](Joint_Geometry_Rec& g) {
         g.sides[0].triangular_rib = 1;
         g.sides[0].rib_plate.t = 10.0;
         g.sides[0].rib_plate.l = 100.0;
         g.sides[0].rib_plate.b = 50.0;
         g.sides[0].h_pu = 20.0;
       },
       "Dreieckrippe unten: Blechlänge > Stirnblechüberstand."_cp},
  };
  for (const Row& r : rows) {
    int result = -1;
    const std::string list = Checked(r.edit, &result);
    EXPECT_EQ(result, 1) << r.name << "\n" << list;
    EXPECT_NE(list.find(r.line), std::string::npos) << r.name << "\n" << list;
  }
}

// A beam whose welds are all 0 mm is not connected: refused for a welded side and an end plate,
// whatever the checks. The weld check takes a throat of 0.1 mm as no weld, and so does the data
// check; one throat above that is a connection.
TEST_F(SideRulesTest, WeldsOfZeroThroatAreRefused) {
  const std::string line = "Schweißnähte am Trägerprofil: alle Nahtdicken a = 0 mm, der Träger ist nicht angeschlossen"_cp;
  struct Row {
    const char* name;
    int connection;
    double a_tension, a_web, a_compression;
    int result;
  } rows[] = {
      {"end plate, all 0", Connection_End_Plate, 0.0, 0.0, 0.0, 1},
      {"welded, all 0", Connection_Welded, 0.0, 0.0, 0.0, 1},
      {"welded, all 0.09", Connection_Welded, 0.09, 0.09, 0.09, 1},
      {"welded, all 0.1", Connection_Welded, 0.1, 0.1, 0.1, 1},
      {"welded, the web weld 0.11", Connection_Welded, 0.0, 0.11, 0.0, 0},
      {"end plate, the flange welds only", Connection_End_Plate, 5.0, 0.0, 5.0, 0},
  };
  for (const Row& r : rows) {
    int result = -1;
    const std::string list = Checked(
        [&](Joint_Geometry_Rec& g) {
          Joint_Side_Rec& s = g.sides[0];
          s.connection_kind = r.connection;
          s.welds[0].a = r.a_tension;
          s.welds[1].a = r.a_web;
          s.welds[2].a = r.a_compression;
        },
        &result);
    EXPECT_EQ(result, r.result) << r.name << "\n" << list;
    EXPECT_EQ(list.find(line) != std::string::npos, r.result == 1) << r.name << "\n" << list;
  }
  // A welded beam splice of the same beam: the same finding on its welded side.
  int result = -1;
  const std::string list = Checked(
      [](Joint_Geometry_Rec& g) {
        g.kind = Joint_Kind_Beam_Splice;
        for (Joint_Side_Rec& s : g.sides) {
          s.connection_kind = Connection_Welded;
          for (Weld_Geometry_Rec& w : s.welds) w.a = 0.0;
        }
      },
      &result);
  EXPECT_EQ(result, 1) << list;
  EXPECT_NE(list.find(line), std::string::npos) << list;
}

// Edges of the same rules that pass: one row in the overhang, a layer only long (a warning),
// fit bolts with the shank in the shear plane.
TEST_F(SideRulesTest, EdgesThatPass) {
  struct Row {
    const char* name;
    std::function<void(Joint_Geometry_Rec&)> edit;
    std::string absent;
  };
  const Row rows[] = {
      {"one row in the top overhang",
       [](Joint_Geometry_Rec& g) {
         // The second row 20 mm below the flange's lower face, clear of the flange and its weld.
         g.sides[0].h_po = 80.0;
         g.sides[0].e_o = 30.0;
         g.sides[0].pitch[0] = 100.0;
       },
       "Überstand (oben)"_cp},
      {"fit bolts, shank in the shear plane", [](Joint_Geometry_Rec& g) { g.sides[0].bolts.fit_bolt = 1; },
       "Passschrauben"},
  };
  for (const Row& r : rows) {
    int result = -1;
    const std::string list = Checked(r.edit, &result);
    EXPECT_EQ(result, 0) << r.name << "\n" << list;
    EXPECT_EQ(list.find(r.absent), std::string::npos) << r.name << "\n" << list;
  }
}

// The rib weld keeps the throat typed: below 3 mm it is flagged with the condition mark of the
// beam welds, not an error; 3 mm, 0 and 0.005 (no weld) pass without a word.
TEST_F(SideRulesTest, RibWeldKeptAsTypedAndFlaggedBelowTheMinimum) {
  const double given[] = {2.0, 3.0, 0.0, 0.005};
  for (int i = 0; i < 4; ++i) {
    int result = -1;
    Joint_Geometry_Rec g{};
    EC3_1_8_Note_Pending = 0;
    const std::string list = Checked(
        [&](Joint_Geometry_Rec& geo) {
          Joint_Side_Rec& s = geo.sides[0];
          s.triangular_rib = 1;
          s.rib_plate.t = 10.0;
          s.rib_plate.l = 50.0;
          s.h_po = 80.0;
          s.h_pu = 80.0;
          s.a_R = given[i];
        },
        &result, &g);
    EXPECT_EQ(result, 0) << list;
    EXPECT_EQ(g.sides[0].a_R, given[i]);
    const std::string flag = "Dreieckrippe: Nahtdicke a = 2.0 mm < a╬\\min╬r = 3 mm  "_cp + std::string(Get_EC3_Condition_Mark());
    EXPECT_EQ(list.find(flag) != std::string::npos, i == 0) << list;
    EXPECT_EQ(EC3_1_8_Note_Pending, i == 0 ? 1 : 0);
    EXPECT_EQ(list.find("gesetzt"), std::string::npos) << list;
  }
  EC3_1_8_Note_Pending = 0;
}

// The weld round the column's web plate keeps the throat typed in the same way: 2 mm is
// flagged, 3 mm and 0 (not entered) are not.
TEST_F(SideRulesTest, WebPlateWeldKeptAsTypedAndFlaggedBelowTheMinimum) {
  for (const double a : {2.0, 3.0, 0.0}) {
    int result = -1;
    Joint_Geometry_Rec g{};
    EC3_1_8_Note_Pending = 0;
    const std::string list = Checked(
        [&](Joint_Geometry_Rec& geo) {
          geo.n_web_plates = 1;
          geo.web_plate.t = 8.0;
          geo.a_web_plate = a;
        },
        &result, &g);
    EXPECT_EQ(g.a_web_plate, a);
    const std::string flag = "Stegblech: Nahtdicke a = 2.0 mm < a╬\\min╬r = 3 mm  "_cp + std::string(Get_EC3_Condition_Mark());
    EXPECT_EQ(list.find(flag) != std::string::npos, a == 2.0) << list;
    EXPECT_EQ(EC3_1_8_Note_Pending, a == 2.0 ? 1 : 0) << list;
    EXPECT_EQ(list.find("gesetzt"), std::string::npos) << list;
  }
  EC3_1_8_Note_Pending = 0;
}

// A long separation layer is a warning only: 1300 × 1000 passes (h_p 1320, e_e 10).
TEST_F(SideRulesTest, LongSeparationLayerIsAWarning) {
  int result = -1;
  Joint_Geometry_Rec g{};
  const std::string list = Checked(
      [](Joint_Geometry_Rec& geo) {
        Joint_Side_Rec& s = geo.sides[0];
        geo.kind = Joint_Kind_Beam_Splice;
        s.n_separation_layers = 1;
        s.e_e = 10.0;
        s.h_pu = 1320.0 - s.h_po - s.beam.profile.h;
      },
      &result, &g);
  EXPECT_NEAR(g.sides[0].separation_layer.l, 1300.0, 1e-9);
  EXPECT_NE(list.find("Trennschicht muss mehrteilig eingebaut werden"), std::string::npos) << list;
  EXPECT_EQ(list.find("Trennschichtgröße"_cp), std::string::npos);
}

// Flange cleats: a length of 0.5 mm and a gap of 12 mm against a 10 mm leg give both findings.
TEST_F(SideRulesTest, FlangeCleatFindings) {
  int result = -1;
  const std::string list = Checked(
      [](Joint_Geometry_Rec& g) {
        Joint_Side_Rec& s = g.sides[0];
        s.connection_kind = Connection_Flange_Cleats;
        s.b_a = 0.5;
        s.g_a = 12.0;
        s.flange_cleat.t_fo = 10.0;
      },
      &result);
  EXPECT_EQ(result, 1);
  EXPECT_NE(list.find("Flanschwinkel: Winkelbreite überprüfen!"_cp), std::string::npos) << list;
  EXPECT_NE(list.find("Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels!"_cp), std::string::npos);
}

}  // namespace

namespace {

// e'_2 = (b_fc + 2·e_2 − B)/2 with e_2 = 45 and an end plate 100 mm wider than the column
// flange: (b_fc + 90 − b_fc − 100)/2 = −5.0. Switch 1: an error with "überprüfen"; switch 2:
// "nicht ausführbar", reported only; switch 0: nothing.
TEST_F(SideRulesTest, LateralDistanceToTheColumnFlange) {
  struct Row {
    int switch_value, result;
    const char* text;
  } rows[] = {
      {1, 1, "Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = -5.0 mm"},
      {2, 0, "Seitl. Schraubenabstände zum Stützenflansch nicht ausführbar (e'╬\\2╬r = -5.0 mm"},
      {0, 0, nullptr},
  };
  for (const Row& r : rows) {
    int result = -1;
    const std::string list = Checked(
        [&](Joint_Geometry_Rec& g) {
          g.check_bolt_spacings = r.switch_value;
          Joint_Side_Rec& s = g.sides[0];
          s.e_2 = 45.0;
          s.end_plate.b = g.column.b_fu + 100.0;
          // Flanges as wide as the plate less the gauge keep the beam-flange rule quiet.
          s.beam.profile.b_fo = s.beam.profile.b_fu = s.end_plate.b - 90.0;
        },
        &result);
    EXPECT_EQ(result, r.result) << r.switch_value << "\n" << list;
    if (r.text != nullptr)
      EXPECT_NE(Cp850_To_Utf8(list).find(r.text), std::string::npos) << Cp850_To_Utf8(list);
    else
      EXPECT_EQ(list.find("Stützenflansch"_cp), std::string::npos) << list;
  }
}

}  // namespace

namespace {

// The washer (r_w = d_w/2) of a row 40 mm below the top of an 80 mm overhang must clear the
// fillet leg a·√2 of the upper flange weld: (80 − 30·√2 − r_w) − 40 < 0 for any washer.
// Reported with the failure mark, not an error.
TEST_F(SideRulesTest, BoltsTooCloseToTheFlangeWeld) {
  int result = -1;
  const std::string list = Checked(
      [](Joint_Geometry_Rec& g) {
        Joint_Side_Rec& s = g.sides[0];
        s.h_po = 80.0;
        s.e_o = 40.0;
        s.welds[0].a = 30.0;
      },
      &result);
  const std::string text = Cp850_To_Utf8(list);
  EXPECT_NE(text.find("Schraubenabstände zu den Schweißnähten überprüfen (úe╬\\fl,o╬r = -"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("fl,u"), std::string::npos);
}

}  // namespace

namespace {

// Top overhang 80, e_o 30: m = 80 − 30 = 50; the second row at 30 + 250 = 280 lies
// d = 280 − 80 − t_fo from the flange, far more than 2·m: reported as ">> 50.0 mm".
TEST_F(SideRulesTest, SecondRowFarFromTheFlangeInTheTStubModel) {
  int result = -1;
  double t_fo = 0.0;
  const std::string list = Checked(
      [&](Joint_Geometry_Rec& g) {
        Joint_Side_Rec& s = g.sides[0];
        s.h_po = 80.0;
        s.e_o = 30.0;
        s.pitch[0] = 250.0;
        t_fo = s.beam.profile.t_fo;
        g.corresponding_row_check = 0;  // with it on, the line says "Berechnung als L-Stummel"
      },
      &result);
  const std::string text = Cp850_To_Utf8(list);
  char expected[160];
  std::snprintf(expected, sizeof expected, "Abstand der zweiten Schraubenreihe zum Flansch %.1f mm >> 50.0 mm.",
                280.0 - 80.0 - t_fo);
  EXPECT_NE(text.find(expected), std::string::npos) << text;
  EXPECT_NE(text.find("Die Gültigkeit des Verfahrens ist nicht gewährleistet"), std::string::npos) << text;
}

}  // namespace

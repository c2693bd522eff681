#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "joint/joint_defaults.h"
#include "verification/verification_notes.h"
#include "list_capture.h"

namespace {

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

// A welded one-sided beam-to-column joint of rolled profiles with every check on: no note.
struct Notes_Fixture {
  Joint_Rec joint{};
  Notes_Fixture() {
    Init_New_Joint_Record(&joint);
    Joint_Geometry_Rec& g = joint.geometry;
    g.kind = Joint_Kind_Beam_To_Column;
    g.side = Joint_Side_Right;
    g.sub_kind = 0;
    g.column.rolled = 1;
    g.column.source = 1;
    for (Joint_Side_Rec& s : g.sides) {
      s.connection_kind = Connection_Welded;
      s.beam.profile.rolled = 1;
      s.beam.profile.source = 1;
      s.beam.beam_haunched = 0;
      s.beam.L_v = 0.0;
    }
    g.check_welds = 1;
    g.n_web_plates = 0;
    g.column_stiffeners = 0;
    g.tension_plate = 0;
    joint.cut_section_resistance = 1;
    joint.weld_verification = 1;
    joint.include_column = 1;
    joint.web_panel_check = 1;
    joint.component_scope = 0;
  }
  ~Notes_Fixture() { Free_Joint_Record(&joint); }
  std::string List(int short_form = 0) {
    return Captured_List([&](FILE* f) { Print_Verification_Notes(&joint, f, short_form); });
  }
};

const char* const Short_Line = "Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet (s. Hinweise)"_cp;

TEST(VerificationNotes, NoNoteNoHeading) {
  Notes_Fixture f;
  EXPECT_EQ(f.List(), "") << f.List();
  EXPECT_EQ(f.List(1), "");
}

TEST(VerificationNotes, HeadingCountsTheLines) {
  // One one-line note: "Hinweis".
  Notes_Fixture one;
  one.joint.web_panel_check = 0;
  std::string list = one.List();
  EXPECT_TRUE(Has(list, " ╬_Hinweis\n Das Stützenstegfeld wird nicht nachgewiesen.\n"_cp)) << list;
  // A two-line note: "Hinweise", the violet line and the warning line of the left frame corner's
  // transformation note are plain lines in order.
  Notes_Fixture two;
  two.joint.geometry.kind = Joint_Kind_Frame_Corner;
  two.joint.geometry.sub_kind = 1;
  two.joint.geometry.side = Joint_Side_Left;
  two.joint.plate_buckling = 1;
  two.joint.elastic_shear_panel_check = 1;
  list = two.List();
  EXPECT_TRUE(Has(list, " ╬_Hinweise\n Ein linksseitiger Anschluss wird in einen rechtsseitigen transformiert."_cp)) << list;
  EXPECT_TRUE(Has(list, "\n   Meldungen beziehen sich auf dieses Berechnungsmodell.\n")) << list;
}

// The short form prints its warning line for the serious notes only.
TEST(VerificationNotes, ShortFormOnlyForSeriousNotes) {
  struct Case {
    const char* what;
    std::function<void(Joint_Rec&)> set;
    bool serious;
  } cases[] = {
      {"selected components", [](Joint_Rec& j) { j.component_scope = 1; }, true},
      {"column end", [](Joint_Rec& j) {
         j.geometry.sides[0].connection_kind = Connection_End_Plate;
         j.geometry.sides[0].e_1_prime = 50.0;
       }, true},
      {"parametrised flange 3·t_w + 2r > b", [](Joint_Rec& j) {
         Steel_Profile_Rec& p = j.geometry.sides[0].beam.profile;
         p.source = 0;
         p.profile_class = Profile_Class_I;
         p.t_w = 10.0;
         p.r = 10.0;
         p.b_fo = 49.0;  // 3·10 + 2·10 = 50 > 49
         p.b_fu = 100.0;
       }, true},
      {"bolt spacings not checked", [](Joint_Rec& j) {
         j.geometry.sides[0].connection_kind = Connection_End_Plate;
         j.geometry.check_bolt_spacings = 0;
       }, false},
      {"no web panel check", [](Joint_Rec& j) { j.web_panel_check = 0; }, false},
  };
  for (const Case& c : cases) {
    Notes_Fixture f;
    c.set(f.joint);
    EXPECT_FALSE(f.List().empty()) << c.what;
    EXPECT_EQ(Has(f.List(1), Short_Line), c.serious) << c.what << "\n" << f.List(1);
  }
}

// With the weld check off the list names the welds at the beam as not verified, for the
// connections whose welds that check verifies (welded, end plate), and for no other.
TEST(VerificationNotes, WeldsNotVerifiedWithTheWeldCheckOff) {
  const char* const note = " Die Schweißnähte am Trägerprofil werden nicht nachgewiesen.\n"_cp;
  struct Case {
    int connection;
    int weld_check;
    bool note;
  } cases[] = {
      {Connection_Welded, 0, true},        {Connection_End_Plate, 0, true},
      {Connection_Flange_Cleats, 0, false}, {Connection_Welded, 1, false},
      {Connection_End_Plate, 1, false},
  };
  for (const Case& c : cases) {
    Notes_Fixture f;
    f.joint.geometry.sides[0].connection_kind = c.connection;
    f.joint.weld_verification = c.weld_check;
    const std::string list = f.List();
    EXPECT_EQ(Has(list, note), c.note) << c.connection << " " << c.weld_check << "\n" << list;
  }
  // A two-sided joint: a welded left side is enough.
  Notes_Fixture two;
  two.joint.geometry.side = Joint_Side_Both;
  two.joint.geometry.sides[0].connection_kind = Connection_Flange_Cleats;
  two.joint.weld_verification = 0;
  EXPECT_TRUE(Has(two.List(), note)) << two.List();
  // A frame corner whose head plate carries a tension plate: with the plate effective the
  // end-plate side is verified as a welded connection without its welds.
  Notes_Fixture corner;
  Joint_Geometry_Rec& g = corner.joint.geometry;
  g.kind = Joint_Kind_Frame_Corner;
  g.sub_kind = 1;
  g.sides[0].connection_kind = Connection_End_Plate;
  g.t_k = 15.0;
  g.tension_plate = 1;
  const std::string list = corner.List();
  EXPECT_TRUE(Has(list, " Bei wirksamer Zuglasche werden die Schweißnähte am Trägerprofil nicht nachgewiesen.\n"_cp))
      << list;
  EXPECT_FALSE(Has(list, note)) << list;
}

// A T-joint of sub-kind 2 with a beam sloped 20° and ribs: 1/cos 20° = 1.064.
TEST(VerificationNotes, TurnedModelWithSlopedStiffeners) {
  Notes_Fixture f;
  Joint_Geometry_Rec& g = f.joint.geometry;
  g.kind = Joint_Kind_T_Joint;
  g.sub_kind = 2;
  f.joint.stiffener_check = 1;
  f.joint.elastic_shear_panel_check = 1;
  g.sides[0].beam.theta_b = 20.0;
  g.sides[0].beam.beam_stiffeners = 1;
  g.sides[0].beam.beam_stiffener.t = 10.0;
  const std::string list = f.List();
  EXPECT_TRUE(Has(list, "(Variante 2) erfolgt für das gedrehte Modell,\n"_cp)) << list;
  EXPECT_TRUE(Has(list, "mit dem Faktor 1/cos(║╬\\b╬r) = 1.06 zu vergrößern.\n"_cp)) << list;
}

// The turned model of a lying joint of the frame variants leaves out a haunch a welded lying
// frame corner or a lying T-joint not connected on both sides of the beam has: the list does not
// describe the haunch's fictitious section and says it was left out; with an end plate the
// frame corner keeps it.
TEST(VerificationNotes, ALyingJointSaysItLeavesTheHaunchOut) {
  const int saved = Variant_UA_UB_Flag;
  Variant_UA_UB_Flag = 1;
  for (int connection : {Connection_Welded, Connection_End_Plate}) {
    Notes_Fixture f;
    Joint_Geometry_Rec& g = f.joint.geometry;
    g.kind = Joint_Kind_Frame_Corner;
    g.sub_kind = 2;
    f.joint.check_haunch_beam_connection = 0;
    Beam_Member_Rec& b = g.sides[0].beam;
    b.beam_haunched = 1;
    b.theta_v = 30.0;
    b.L_v = 200.0;
    g.sides[0].connection_kind = connection;
    const std::string list = f.List();
    const bool dropped = connection == Connection_Welded;
    EXPECT_EQ(Has(list, "Die Voute des liegenden Anschlusses wird im gedrehten Modell nicht berücksichtigt.\n"_cp),
              dropped)
        << list;
    EXPECT_EQ(Has(list, "fiktives"), !dropped) << list;
    EXPECT_EQ(Has(list, "Der Anschluss der Voute an den Träger wird nicht nachgewiesen."_cp), !dropped) << list;
  }
  Variant_UA_UB_Flag = saved;
}

// What no check covers is named, in the notes and under "Vom Nachweis nicht erfasst": the
// stiffener checks verify a stiffener's sections and welds, not its buckling as a column
// (EN 1993-1-5 9.4) nor its torsional buckling (9.2.1(8)); a tension plate's bolts are not
// checked for block tearing (EN 1993-1-8 3.10.2).
TEST(VerificationNotes, StiffenerBucklingAndTensionPlateBlockTearingAreNamed) {
  const std::string buckling = " Druckbeanspruchte Stegsteifen werden nicht als Druckstab (EC 3-1-5, 9.4) und nicht\n"
                               "   auf Drillknicken (EC 3-1-5, 9.2.1(8)) nachgewiesen.\n";
  const std::string block = " Blockversagen der Zuglasche wird nicht untersucht.\n";
  struct Case {
    const char* what;
    int stiffeners, stiffener_check, diagonal, tension_plate;
    bool buckling, block;
  } cases[] = {
      {"stiffeners checked", 1, 1, 0, 0, true, false},
      {"stiffener check off", 1, 0, 0, 0, false, false},
      {"diagonal only", 0, 1, 1, 0, true, false},
      {"no stiffener", 0, 1, 0, 0, false, false},
      {"tension plate", 0, 1, 0, 1, false, true},
  };
  for (const Case& c : cases) {
    Notes_Fixture f;
    Joint_Geometry_Rec& g = f.joint.geometry;
    g.kind = Joint_Kind_Frame_Corner;
    g.sub_kind = 1;
    f.joint.plate_buckling = 1;
    f.joint.elastic_shear_panel_check = 1;
    g.column_stiffeners = c.stiffeners;
    g.column_stiffener.t = 12.0;
    g.a_st_f_c = 5.0;
    g.diagonal_stiffeners = c.diagonal;
    g.diagonal_stiffener.t = c.diagonal ? 12.0 : 0.0;
    f.joint.stiffener_check = c.stiffener_check;
    g.tension_plate = c.tension_plate;
    const std::string list = f.List();
    EXPECT_EQ(Has(list, buckling), c.buckling) << c.what << "\n" << list;
    EXPECT_EQ(Has(list, block), c.block) << c.what << "\n" << list;
    const std::string unverified = Captured_List([&](FILE* out) { Print_Unverified_Items(&f.joint, out); });
    EXPECT_EQ(Has(unverified, buckling), c.buckling) << c.what << "\n" << unverified;
    EXPECT_EQ(Has(unverified, block), c.block) << c.what << "\n" << unverified;
  }
}

}  // namespace

// The splice-plate joint per load combination and its utilisation table, on the default
// joint of application 165 (2 × HE 280 A S235, default sets, M16 10.9, d0 18).
#include <cmath>
#include <string>

#include "elements/fastener_record.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "splice/splice_joint_verification.h"
#include "splice/splice_utilisation_table.h"
#include "splice_fixture.h"
#include "results/result_records.h"

namespace {

using splice_fixture::Read_All;
using splice_fixture::SpliceJoint;

class SpliceJointRun : public SpliceJoint {
 protected:
  void SetUp() override {
    SpliceJoint::SetUp();
    joint.load_distribution = 1;
    joint.run_checks = 1;
    joint.cut_section_resistance = 0;
    joint.print_options.results_level = 1;
    joint.print_options.intermediate_results = 1;
    joint.print_options.sketches = 0;
    joint.nonempty_load_cases = 1;
  }
  // Design forces of the driver (N positive in compression, M positive with the top flange in
  // tension), the same in both blocks as at a splice.
  void Forces(double N, double M, double V) {
    for (Joint_Side_Result_Rec& b : result.side) {
      b.connection_forces[0] = N;
      b.connection_forces[1] = M;
      b.connection_forces[2] = V;
    }
  }
  std::string Run(int* rc) {
    FILE* list = std::tmpfile();
    *rc = Verify_Splice_Plate_Joint(&joint, 0, &result, list, 0);
    const std::string out = Cp850_To_Utf8(Read_All(list));
    std::fclose(list);
    return out;
  }
  Load_Case_Result_Rec result{};
};

// M' = 100 kNm sagging alone: the plate split gives N_fu = 358.89 kN on the bottom flange, six
// bolts per side take T = 59.82 kN each; the end bolt bears on the outer plate and one inner
// plate, 2.5·(30/54)·360·16·8/1.25 = 51.20 kN each: 102.40 kN, U = 59.82/102.40 = 0.584.
TEST_F(SpliceJointRun, SymmetricJointUnderASaggingMoment) {
  Forces(0, -100e6, 0);
  int rc = 1;
  const std::string out = Run(&rc);
  EXPECT_EQ(rc, 0);
  EXPECT_NE(out.find("Es wird nur eine Trägerseite betrachtet."), std::string::npos);
  for (const char* text : {"N╬\\fu╬r = 358.89 kN", "= 59.82 kN", "= 51.20 kN", "F╬\\b,Rd╬r = 102.40 kN",
                           "Maximale Ausnutzung╬r:  max U╬\\╬r = 0.584"})
    EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
  EXPECT_EQ(out.find("nicht durchgeführt"), std::string::npos);
  EXPECT_EQ(out.find("Träger links"), std::string::npos);
  const Joint_Side_Result_Rec& right = result.side[1];
  EXPECT_NEAR(right.u_splice_plates, 0.584, 0.0005);
  EXPECT_NEAR(right.splice_plate_results.groups[Splice_Group_Bottom].N, 358.89e3, 10);
  EXPECT_NEAR(result.utilisation, 0.584, 0.0005);
  EXPECT_EQ(result.side[0].u_splice_plates, 0.0);
}

// The beam flange under the plates in tension is the flange itself, HE 280 A 280 × 13 in S235,
// less the holes of its two bolt lines (one each side of the web), EN 1993-1-1 6.2.3:
// N_t,Rd = min(280·13·235, 0.9·(280 − 2·d0)·13·360/1.25), against N_fu = 358.89 kN.
// M16, d0 18: min(855.40, 0.9·3172·288 = 822.18) = 822.18 kN, U = 0.437.
// M24, d0 26: min(855.40, 0.9·2964·288 = 768.27) = 768.27 kN, U = 0.467; the plate width
// 260 × 13 without holes would give 794.30 kN (the net section governs from d0 ≥ 22.1 mm).
TEST_F(SpliceJointRun, BeamFlangeInTensionTakesItsOwnWidthLessTheHoles) {
  const struct {
    int size;
    const char* resistance;
    const char* areas;
    const char* check;
  } cases[] = {
      {Bolt_Size_M16, "min(855.40 kN, 822.18 kN) = 822.18 kN", "(280.0 - 2╬/.╬r1╬/.╬r18.0)╬/.╬r13.0 = 31.72 cm²",
       "F╬\\t,Rd╬r = 822.18 kN  ê  U = 0.437"},
      {Bolt_Size_M24, "min(855.40 kN, 768.27 kN) = 768.27 kN", "(280.0 - 2╬/.╬r1╬/.╬r26.0)╬/.╬r13.0 = 29.64 cm²",
       "F╬\\t,Rd╬r = 768.27 kN  ê  U = 0.467"},
  };
  for (const auto& c : cases) {
    SetUp();
    joint.bolts.size = c.size;
    ASSERT_EQ(Check_Fastener_Rec(&joint.bolts, nullptr, 0), 0);
    Update_Steel_Grade_Thickness(&joint);
    Check();
    Forces(0, -100e6, 0);
    int rc = 1;
    const std::string out = Run(&rc);
    // The tension flange, the bottom one, is listed after the top one.
    const size_t flange = out.rfind("Trägerflansch");
    ASSERT_NE(flange, std::string::npos) << out;
    const std::string ply = out.substr(flange, out.find("Schrauben", flange) - flange);
    EXPECT_NE(ply.find("A = b╬\\f╬r╬/.╬rt╬\\f╬r = 280.0╬/.╬r13.0 = 36.40 cm²"), std::string::npos) << ply;
    for (const char* text : {c.resistance, c.areas, c.check}) EXPECT_NE(ply.find(text), std::string::npos) << text << "\n" << ply;
    TearDown();
  }
  SetUp();
}

// One-sided: the beam on which the shear raises the crack-line moment. M·V > 0 in the driver's
// signs: the left beam (block 0) is verified, the right one not.
TEST_F(SpliceJointRun, OneSidedJointPicksTheBeamByTheSignOfMomentAndShear) {
  Forces(0, -100e6, -50e3);
  int rc = 1;
  Run(&rc);
  EXPECT_EQ(rc, 0);
  EXPECT_GT(result.side[0].u_splice_plates, 0.5);
  EXPECT_EQ(result.side[1].u_splice_plates, 0.0);
  // Blocks that disagree (M·V > 0 in the first, < 0 in the second) verify both beams.
  result = Load_Case_Result_Rec{};
  Forces(0, -100e6, -50e3);
  result.side[1].connection_forces[2] = 50e3;
  Run(&rc);
  EXPECT_GT(result.side[0].u_splice_plates, 0.5);
  EXPECT_GT(result.side[1].u_splice_plates, 0.5);
}

// An offset between the beams: both sides, each under its own numbered heading, and the
// total of the combination.
TEST_F(SpliceJointRun, OffsetBeamsVerifyBothSides) {
  g().beams_centred = 0;
  g().splice_offset = 10;
  Check();
  Forces(0, -100e6, 0);
  int rc = 1;
  const std::string out = Run(&rc);
  EXPECT_EQ(rc, 0);
  EXPECT_NE(out.find("Versatzmoment"), std::string::npos);
  EXPECT_NE(out.find("Träger rechts"), std::string::npos);
  EXPECT_NE(out.find("Träger links"), std::string::npos);
  EXPECT_NE(out.find("Nachweisergebnis gesamt"), std::string::npos);
  EXPECT_GT(result.side[0].u_splice_plates, 0.1);
  EXPECT_GT(result.side[1].u_splice_plates, 0.1);
}

// Faults that must never pass: a pattern without bolts, a web pattern beyond the bolt arrays,
// a joint without any plates.
TEST_F(SpliceJointRun, InputThatCannotBeVerifiedFailsTheSide) {
  struct Case {
    const char* what;
    void (*spoil)(Joint_Geometry_Rec&);
  };
  const Case cases[] = {
      {"boltless flange pattern", [](Joint_Geometry_Rec& g) { g.splice_sets[2].bolts_right.n_r2 = 0; }},
      {"101 web bolts",
       [](Joint_Geometry_Rec& g) {
         g.splice_sets[1].bolts_right.n_r1 = 101;
         g.splice_sets[1].bolts_right.n_r2 = 1;
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.spoil(g());
    Forces(0, -100e6, 20e3);
    int rc = 0;
    const std::string out = Run(&rc);
    EXPECT_EQ(rc, 1) << c.what;
    EXPECT_NE(out.find("Fehler bei der Berechnung"), std::string::npos) << c.what << "\n" << out;
    EXPECT_LT(result.utilisation, -0.1) << c.what;
    const bool right = result.side[1].u_splice_plates < -0.1, left = result.side[0].u_splice_plates < -0.1;
    EXPECT_TRUE(right || left) << c.what;
    TearDown();
  }
  SetUp();
  for (Splice_Plate_Set_Rec& set : g().splice_sets) set.has_plates = 0;
  Forces(0, -100e6, 0);
  int rc = 0;
  EXPECT_NE(Run(&rc).find("keine Laschen vorhanden"), std::string::npos);
  EXPECT_EQ(rc, 1);
}

// The table, two-sided (the right beam's top pattern differs), two columns a side: widths
// 8·2 + 4.5 = 20.5 and 8·4 + 4.5 = 36.5; the largest U (0.8) blue with "*", U 1.05 red with "!".
TEST_F(SpliceJoint, UtilisationTableOfATwoSidedJoint) {
  g().splice_sets[0].bolts_right.e1 = 35;
  struct Row {
    double left_l, left_s, right_l, right_s, U;
  };
  const Row rows[] = {{0.4, 0.3, 0.8, 0.2, 0.8}, {0.5, 0.1, 0.6, 0.3, 1.05}};
  for (int count : {2, 21}) {
    Free_Load_Set(&joint.load_set);
    Alloc_Load_Set(&joint.load_set, count, Load_Mode_Node);
    Alloc_Load_Case_Results(&joint);
    for (int k = 0; k < count; ++k) {
      const Row& r = rows[k % 2];
      Load_Case_Page_Rec& lc = joint.page_results[k];
      lc.side[0].u_splice_plates = r.left_l;
      lc.side[0].splice_plate_results.u_cut_sigma = r.left_s;
      lc.side[1].u_splice_plates = r.right_l;
      lc.side[1].splice_plate_results.u_cut_sigma = r.right_s;
      lc.utilisation = r.U;
    }
    joint.not_all_verified = 0;
    FILE* list = std::tmpfile();
    Print_Splice_Utilisation_Table(&joint, list);
    const std::string out = Read_All(list);
    std::fclose(list);
    const std::string head = count > 20 ? "#SHOWTABLE\n0 0 0\n1 1 -1 -1 4 0 0 0 0 0 0 0 2\n4.4 4.6 20.5 36.5\n"
                                        : "#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n4.4 4.6 20.5 36.5\n";
    EXPECT_NE(out.find(head), std::string::npos) << Cp850_To_Utf8(out);
    const std::string text = Cp850_To_Utf8(out);
    EXPECT_NE(text.find("Träger links                        Träger rechts"), std::string::npos);
    EXPECT_NE(text.find("0.800╬H*╬r"), std::string::npos) << text;
    EXPECT_NE(text.find("1.050╬H!╬r"), std::string::npos) << text;
    EXPECT_NE(text.find("U╬\\l╬r: Ausnutzung der Laschen"), std::string::npos);
    EXPECT_EQ(text.find("c/t-Ausnutzung"), std::string::npos);
  }
}

// Beams whose section the method does not cover: an imported channel (class U), which the data
// check lets through, has none of the method's stress points. The side fails with the section
// line, the combination is flagged, and the table shows its number in red with "Verfahren
// nicht anwendbar" and no values; the next combination keeps its values.
TEST_F(SpliceJointRun, BeamOfAnotherSectionMakesTheMethodNotApplicable) {
  for (Joint_Side_Rec& s : g().sides) {
    s.beam.profile.source = Profile_Source_Imported;
    s.beam.profile.profile_class = Profile_Class_U;
  }
  // No force at all: the section is still none the method can take.
  Forces(0, 0, 0);
  int rc = 0;
  const std::string out = Run(&rc);
  EXPECT_EQ(rc, 1);
  EXPECT_NE(out.find("Querschnittsspannungen nicht ermittelbar"), std::string::npos) << out;
  EXPECT_EQ(result.side[1].splice_plate_results.method_not_applicable, 1);
  EXPECT_LT(result.utilisation, -0.1);
  Free_Load_Set(&joint.load_set);
  Alloc_Load_Set(&joint.load_set, 2, Load_Mode_Node);
  Alloc_Load_Case_Results(&joint);
  Copy_Result_To_Page(&result, &joint.page_results[0]);
  joint.page_results[1].side[1].u_splice_plates = 0.584;
  joint.page_results[1].utilisation = 0.584;
  FILE* list = std::tmpfile();
  Print_Splice_Utilisation_Table(&joint, list);
  const std::string table = Read_All(list);
  std::fclose(list);
  const std::string row = std::string(" ") + Get_Red_Colour_Tag() + "1     Verfahren nicht anwendbar" + Get_Colour_Reset_Tag() + "\n";
  EXPECT_NE(table.find("   ---   \n" + row + " 2   "), std::string::npos) << Cp850_To_Utf8(table);
  EXPECT_EQ(table.find("1   " "   ---"), std::string::npos);
}

}  // namespace

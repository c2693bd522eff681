#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "joint/project_file.h"
#include "list/list_headings.h"
#include "list/verdict_lines.h"
#include "verification/joint_verification.h"
#include "list_capture.h"
#include "verified_example.h"

namespace {

// A one-sided end-plate joint whose column face lies e1 = 150 mm from the column's centroid,
// loads in mode 1 (node, statics signs): LK 1 M_b = -120 kNm, V_b = 85 kN; LK 2 N_b = 40 kN,
// M_b = -90 kNm, V_b = 60 kN. The beam is welded to its end plate (a beam without welds is not
// connected, and the data check refuses it).
struct Example_Joint {
  Joint_Rec joint{};
  Example_Joint() {
    Init_New_Joint_Record(&joint);
    joint.run_checks = 1;
    joint.use_component_method = 1;
    joint.partial_factors.gamma_M0 = 1.0;
    joint.material.f_y = 235.0;
    joint.print_options.results_level = 1;
    joint.print_options.design_values = 1;
    joint.print_options.rules = 1;
    Joint_Geometry_Rec& g = joint.geometry;
    g.kind = Joint_Kind_Beam_To_Column;
    g.side = Joint_Side_Right;
    g.column.h = 300.0;
    g.column.z_s = 150.0;
    g.column.b_fo = g.column.b_fu = 300.0;
    Joint_Side_Rec& s = g.sides[0];
    s.connection_kind = Connection_End_Plate;
    for (Weld_Geometry_Rec& w : s.welds) w.a = 5.0;
    Steel_Profile_Rec& p = s.beam.profile;
    p.h = 400.0;
    p.t_fo = p.t_fu = 12.0;
    p.b_fo = p.b_fu = 200.0;
    p.t_w = 8.0;
    p.z_s = 200.0;
    p.A = 7808.0;
    p.I_y = 216148651.0;
    s.end_plate.t = 20.0;
    s.end_plate.l = 500.0;
    s.end_plate.b = 200.0;
    s.e_2 = 50.0;
    s.h_po = 80.0;
    s.h_pu = 20.0;
    s.e_o = 40.0;
    s.e_u = 270.0;
    s.n_bolt_rows = 3;
    s.pitch[0] = 90.0;
    s.pitch[1] = 100.0;
    s.n_zo = s.n_zu = 2;
    s.bolts_per_row = 2;
    for (int i = 0; i < 3; ++i) s.row_bolts[i] = 2;
    Alloc_Load_Set(&joint.load_set, 2, Load_Mode_Node);
    Load_Case_Rec* c = joint.load_set.node_cases;
    c[0].b[1] = -120e6;
    c[0].b[2] = 85e3;
    c[1].b[0] = 40e3;
    c[1].b[1] = -90e6;
    c[1].b[2] = 60e3;
  }
  ~Example_Joint() { Free_Joint_Record(&joint); }
};

// The design forces by hand (mode 1, α = 0): N_d = -N_b, M_d = -M_b - e1·V_b, V_d = V_b:
// LK 1: M_d = 120 - 0.15·85 = 107.25 kNm; LK 2: N_d = -40 kN, M_d = 90 - 0.15·60 = 81 kNm.
// The components of this test joint report failures (its data is not complete for them), so no
// combination is verified.
TEST(JointVerification, ListOfTheExampleJoint) {
  Example_Joint e;
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&e.joint, f); });
  if (std::getenv("JX_DUMP_LIST") != nullptr) std::fwrite(list.data(), 1, list.size(), stdout);
  const std::string design = "Bemessungsgrößen"_cp;
  const std::size_t lk1 = list.find(" Lk 1"), lk2 = list.find(" Lk 2");
  ASSERT_NE(lk1, std::string::npos) << list;
  ASSERT_NE(lk2, std::string::npos);
  EXPECT_NE(list.find(design, lk1), std::string::npos);
  EXPECT_NE(list.find(" Anschnitt Träger\n M╬\\d╬r = 107.25 kNm,  V╬\\d╬r = 85.00 kN\n"_cp, lk1), std::string::npos) << list;
  EXPECT_NE(list.find(" N╬\\d╬r = -40.00 kN,  M╬\\d╬r = 81.00 kNm,  V╬\\d╬r = 60.00 kN\n"_cp, lk2), std::string::npos);
  EXPECT_NE(list.find("Fehler bei der Berechnung der Grundkomponente(n)"_cp, lk1), std::string::npos);
  // The force pictures of node forces, face forces, the connection plane and the partial forces.
  for (const char* picture : {"schnittgroessen_1.ocm", "schnittgroessen_2.ocm", "schnittgroessen_3.ocm",
                              "schnittgroessen_4.ocm"})
    EXPECT_NE(list.find(picture, lk1), std::string::npos) << picture;
  EXPECT_EQ(list.find("schnittgroessen_5"), std::string::npos);
  const std::size_t end = list.find("Endergebnis");
  ASSERT_NE(end, std::string::npos);
  EXPECT_NE(list.find("Der Nachweis konnte nicht erbracht werden, s.  Lk 1, Lk 2 "_cp, end), std::string::npos) << list;
  EXPECT_NE(list.find("Vorschriften", end), std::string::npos);
  EXPECT_EQ(e.joint.not_all_verified, 1);
  EXPECT_EQ(e.joint.governing_load_case, 1);
  ASSERT_NE(e.joint.page_results, nullptr);
  EXPECT_EQ(e.joint.page_results[0].utilisation, -1.0);
  EXPECT_EQ(e.joint.page_results[1].utilisation, -1.0);
  EXPECT_EQ(List_Heading_Level, 1);
  // The master keeps its options; the working model's full record holds the design forces of
  // the last combination: LK 2, M_d = 90 - 0.15·60 = 81 kNm.
  EXPECT_NEAR(Joint_Work_Model.results->side[0].connection_forces[1], 81e6, 1e-3);
  EXPECT_EQ(Joint_Work_Model.results->side[1].connection_forces[1], 0.0);
}

// The silent run fills the same result fields and summary as the list run.
TEST(JointVerification, SilentAndListRunsLeaveEqualMasters) {
  Example_Joint a, b;
  Run_Joint_Verification(&a.joint, nullptr);
  Captured_List([&](FILE* f) { Run_Joint_Verification(&b.joint, f); });
  ASSERT_NE(a.joint.page_results, nullptr);
  ASSERT_NE(b.joint.page_results, nullptr);
  EXPECT_EQ(std::memcmp(a.joint.page_results, b.joint.page_results, 2 * sizeof(Load_Case_Page_Rec)), 0);
  EXPECT_EQ(a.joint.governing_load_case, b.joint.governing_load_case);
  EXPECT_EQ(a.joint.not_all_verified, b.joint.not_all_verified);
  EXPECT_EQ(a.joint.max_utilisation, b.joint.max_utilisation);
  EXPECT_EQ(Joint_Work_Model.nonempty_load_cases, 2);
}

// Every load combination empty: each is still computed, and the governing one is 1.
TEST(JointVerification, AllCombinationsEmpty) {
  Example_Joint e;
  std::memset(e.joint.load_set.node_cases, 0, 2 * sizeof(Load_Case_Rec));
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&e.joint, f); });
  EXPECT_EQ(e.joint.governing_load_case, 1);
  EXPECT_EQ(Joint_Work_Model.nonempty_load_cases, 0);
  // The block headings (". Lk n"), not the lines of the load table.
  EXPECT_NE(list.find(". Lk 1"), std::string::npos);
  EXPECT_EQ(list.find(". Lk 2"), std::string::npos);  // the empty second combination is skipped
  EXPECT_EQ(list.find("Endergebnis"), std::string::npos);
}

// The failing list of the final line: with 2, 4 … 20 failing, entries while the text holds at
// most 49 characters, then " ..." once; four-digit numbers stay within the text.
TEST(JointVerification, FailingListOfTheFinalLine) {
  std::string text;
  for (int k = 2; k <= 20; k += 2) Add_Failing_Load_Case(&text, k);
  EXPECT_EQ(text, " Lk 2, Lk 4, Lk 6, Lk 8, Lk 10, Lk 12, Lk 14, Lk 16 ...");
  const std::string line = Captured_List([&](FILE* f) { Print_Check_Not_Possible_Line(f, text.c_str()); });
  EXPECT_NE(line.find("Der Nachweis konnte nicht erbracht werden, s.  Lk 2, Lk 4, Lk 6, Lk 8, Lk 10, Lk 12, Lk 14, "
                      "Lk 16 ... " +
                      std::string(Get_Failure_Mark())),
            std::string::npos)
      << line;
  std::string wide;
  for (int k = 9990; k < 10000; ++k) Add_Failing_Load_Case(&wide, k);
  EXPECT_EQ(wide, " Lk 9990, Lk 9991, Lk 9992, Lk 9993, Lk 9994, Lk 9995 ...");
  // 49 characters and a four-digit entry reach 58: the text grows as far as it must.
  std::string full(49, 'x');
  Add_Failing_Load_Case(&full, 9999);
  EXPECT_EQ(full, std::string(49, 'x') + ", Lk 9999");
  Add_Failing_Load_Case(&full, 10000);
  EXPECT_EQ(full.size(), 58u);
}

// A column splice whose connection angle is 90° (no column depth, a horizontal beam:
// φ = atan2(0, h_b) = 0, angle = 90° − φ): tan(angle − 90°) = 0 would divide the plate
// positions by zero, so the joint is a data error and nothing is verified.
TEST(JointVerification, ColumnSpliceAtRightAnglesIsADataError) {
  Example_Joint e;
  e.joint.geometry.kind = Joint_Kind_Frame_Corner;
  e.joint.geometry.sub_kind = 3;
  e.joint.geometry.column = Steel_Profile_Rec{};
  e.joint.print_options.results_level = 4;  // the governing combination in detail: there is none
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&e.joint, f); });
  if (std::getenv("JX_DUMP_LIST") != nullptr) std::fwrite(list.data(), 1, list.size(), stdout);
  EXPECT_NE(list.find("Fehler beim Datencheck Stützenstoß"_cp), std::string::npos) << list;
  EXPECT_EQ(list.find(". Lk 1"), std::string::npos);
  EXPECT_EQ(list.find("(maßgebend)"_cp), std::string::npos);
  EXPECT_EQ(e.joint.not_all_verified, 1);
  EXPECT_EQ(e.joint.governing_load_case, -1);
  EXPECT_EQ(e.joint.page_results[0].utilisation, 0.0);
}

}  // namespace

namespace {

// The bundled example position (default end-plate joint, HE 280 A column: e1 = h_c/2 =
// 135 mm; node loads LK 1 M_b = -120 kNm, V_b = 85 kN; LK 2 N_b = 40 kN, M_b = -90 kNm,
// V_b = 60 kN): M_d = -M_b - e1·V_b = 108.525 and 81.9 kNm, N_d = -N_b, V_d = V_b.
TEST(JointVerification, DesignForcesOfTheExamplePosition) {
  const std::string path = std::string(JX_SOURCE_DIR) + "/examples/position/P1_01.INP";
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  Joint_Rec joint{};
  Init_New_Joint_Record(&joint);
  const int read = Read_Joint_File(f, &joint);
  std::fclose(f);
  ASSERT_EQ(read, 0);
  ASSERT_EQ(joint.load_set.count, 2);
  EXPECT_NEAR(joint.geometry.column.h - joint.geometry.column.z_s, 135.0, 1e-9);
  const double expected[2][3] = {{0.0, 108.525e6, 85e3}, {-40e3, 81.9e6, 60e3}};
  // The working model's full record holds the combination verified last: each comes last once.
  for (int last : {1, 0}) {
    if (last == 0) std::swap(joint.load_set.node_cases[0], joint.load_set.node_cases[1]);
    Run_Joint_Verification(&joint, nullptr);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(Joint_Work_Model.results->side[0].connection_forces[i], expected[last][i], 1e-3) << last << " " << i;
    // Every check of the example is computed (welds, stiffener check without stiffeners).
    EXPECT_EQ(joint.not_all_verified, 0);
    // By hand both combinations exceed the joint's bending resistance (about 80 kNm against
    // 108.5 and 81.9 kNm, examples/position/HAND_CALCULATION.md).
    EXPECT_GT(joint.page_results[0].utilisation, 1.0);
    EXPECT_GT(joint.page_results[1].utilisation, 1.0);
  }
  Free_Joint_Record(&joint);
}

}  // namespace

namespace {

// Two equal straight end-plate beams whose top edges lie 50 mm apart: their system lines are
// offset by 50 mm, more than a tenth of the 400 mm depth, which EN 1993-1-8 5.3 does not cover.
TEST(JointVerification, TwoSidedNoteOnOffsetSystemLines) {
  Example_Joint e;
  Joint_Geometry_Rec& g = e.joint.geometry;
  g.side = Joint_Side_Both;
  g.sides[1] = g.sides[0];
  g.top_edge_offset = 50.0;
  Variant_UA_UB_Flag = 1;  // two-sided joints belong to the frame variants
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&e.joint, f); });
  Variant_UA_UB_Flag = 0;
  const std::string note =
      std::string(" Nach EC 3-1-8, 5.3 wird bei zweiseitigen Träger-Stützen-Verbindungen jede Anschlussseite unabhängig von der\n"
                  " anderen untersucht. Der Versatz der Trägeroberkanten (rechts-links) beträgt 50.0 mm.\n"
                  " Die Systemlinien der Träger treffen sich nicht in einem Punkt ("_cp) +
      Get_Red_Colour_Tag() + "╬Hú = 50.0 mm != 0 !!"_cp + Get_Colour_Reset_Tag() + ").  " + Get_EC3_Condition_Mark() + "\n";
  EXPECT_NE(list.find(note), std::string::npos) << list;
  EXPECT_NE(list.find("Anschluss rechts"), std::string::npos);
  EXPECT_LT(list.find("Anschluss rechts"), list.find("Anschluss links"));
}

}  // namespace

namespace {

// Results level 4 prints the governing combination again in detail; without checks there is
// no governing combination and no detail.
TEST(JointVerification, GoverningCombinationInDetail) {
  for (int checks : {1, 0}) {
    Example_Joint e;
    e.joint.print_options.results_level = 4;
    e.joint.further_settings = 1;  // the options stand as given
    e.joint.run_checks = checks;
    const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&e.joint, f); });
    EXPECT_EQ(list.find(" Lk 1 (maßgebend)"_cp) != std::string::npos, checks == 1) << checks;
    EXPECT_EQ(e.joint.governing_load_case, checks ? 1 : -1);
  }
}

}  // namespace

namespace {

// A frame corner of sub-kind 3 runs its beam splice and then the column splice on the second
// working model; each combination takes the second model's results and stays unverified.
TEST(JointVerification, FrameCornerWithItsColumnSplice) {
  Example_Joint e;
  e.joint.geometry.kind = Joint_Kind_Frame_Corner;
  e.joint.geometry.sub_kind = 3;
  e.joint.load_set.mode = Load_Mode_Face_EC3;
  Alloc_Load_Set(&e.joint.load_set, 1, Load_Mode_Face_EC3);
  e.joint.load_set.face_cases[0].b[1] = 80e6;
  e.joint.load_set.face_cases[0].b[2] = 40e3;
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&e.joint, f); });
  if (std::getenv("JX_DUMP_LIST") != nullptr) std::fwrite(list.data(), 1, list.size(), stdout);
  const std::size_t beam = list.find("Stirnblechstoß (Träger)"_cp);
  const std::size_t column = list.find("Stirnblechstoß (Stütze)"_cp);
  ASSERT_NE(beam, std::string::npos) << list;
  ASSERT_NE(column, std::string::npos) << list;
  EXPECT_LT(beam, column);
  // The lower column computed from the beam (N_c = V_d = 40 kN, M_c = M_d + e1·V_d - e3·N_d =
  // 80 + 0.15·40 = 86 kNm) is listed once, as computed.
  EXPECT_NE(list.find(" Anschnitt Stütze (unten, berechnet)\n N╬\\c╬r = 40.00 kN,  M╬\\c╬r = 86.00 kNm\n"_cp, beam),
            std::string::npos);
  EXPECT_EQ(list.find(" Anschnitt Stütze (unten)\n"_cp), std::string::npos);
  EXPECT_EQ(e.joint.not_all_verified, 1);
  EXPECT_EQ(e.joint.page_results[0].utilisation, -1.0);
  EXPECT_EQ(Joint_Work_Model_Mirror.load_set.mode, Load_Mode_Plane_EC3);
  EXPECT_NEAR(Joint_Work_Model_Mirror.load_set.plane_cases[0].b[1],
              Joint_Work_Model.results->side[0].connection_forces[1], 1e-9);
}

// A welded column splice with an intermediate plate and two combinations: the plate is
// verified in each combination on that combination's records of both models.
TEST(JointVerification, WeldedColumnSpliceVerifiesItsIntermediatePlate) {
  Example_Joint e;
  Joint_Geometry_Rec& g = e.joint.geometry;
  g.kind = Joint_Kind_Frame_Corner;
  g.sub_kind = 3;
  for (Joint_Side_Rec& s : g.sides) {
    s.connection_kind = Connection_Welded;
    s.welds[1].a = 4.0;
  }
  g.intermediate_plate.t = 20.0;
  Alloc_Load_Set(&e.joint.load_set, 2, Load_Mode_Face_EC3);
  e.joint.load_set.mode = Load_Mode_Face_EC3;
  e.joint.load_set.face_cases[0].b[1] = 80e6;
  e.joint.load_set.face_cases[0].b[2] = 40e3;
  e.joint.load_set.face_cases[1].b[1] = 60e6;
  e.joint.load_set.face_cases[1].b[2] = 30e3;
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&e.joint, f); });
  if (std::getenv("JX_DUMP_LIST") != nullptr) std::fwrite(list.data(), 1, list.size(), stdout);
  const std::string heading = ". Nachweis des Zwischenblechs"_cp;
  const std::size_t first = list.find(heading);
  ASSERT_NE(first, std::string::npos) << list;
  EXPECT_NE(list.find(heading, first + 1), std::string::npos) << list;
}

}  // namespace

namespace {

// Rows from the elastic tension zone with N_d = 1000 kN in compression and M_d = 50 kNm: the
// whole section is compressed (σ_o = -1000e3/7808 + 50e6·194/21 615e4 < 0), no bolt row
// carries tension, and the design forces report the failure through the driver.
TEST(JointVerification, NoRowInTheElasticTensionZone) {
  Example_Joint e;
  e.joint.further_settings = 1;  // the options stand as given
  e.joint.geometry.rows_individually = 1;
  e.joint.geometry.elastic_bolt_forces = 1;
  Load_Case_Rec* c = e.joint.load_set.node_cases;
  std::memset(c, 0, 2 * sizeof(Load_Case_Rec));
  c[0].b[0] = -1000e3;  // statics: tension negative is compression in EN 1993-1-8
  c[0].b[1] = -50e6;
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&e.joint, f); });
  EXPECT_NE(list.find("keine Schraubenreihe in der elastischen Zugzone vorhanden"), std::string::npos) << list;
  EXPECT_NE(list.find("Fehler bei der Berechnung der Bemessungsgrößen"_cp), std::string::npos) << list;
  EXPECT_NE(e.joint.page_results[0].side[0].failed_flags & Tension_Zone_Limit_Bit, 0u);
  EXPECT_EQ(e.joint.not_all_verified, 1);
}

// A frame corner of sub-kind 2 in the frame variant goes through the calculation model before
// the verification: column and beam exchanged, the beam forces (N 30 kN, M 50 kNm, V 90 kN,
// mode 2) become N' = V_b = 90 kN, V' = N_b = 30 kN and, the lying beam 400 deep (its axis
// z_b = 400 − 200 = 200 mm above the column's top) over the column's face a_c = 300 − 150 =
// 150 mm from its axis, M' = 50 + 0.15·90 − 0.20·30 = 57.50 kNm, printed for the combination
// selected in detail.
TEST(JointVerification, FrameCornerIsTurnedIntoTheCalculationModel) {
  const int saved = Variant_UA_UB_Flag;
  Variant_UA_UB_Flag = 1;
  Example_Joint e;
  Joint_Geometry_Rec& g = e.joint.geometry;
  g.kind = Joint_Kind_Frame_Corner;
  g.sub_kind = 2;
  e.joint.print_options.results_level = 5;
  e.joint.print_options.detail_load_case = -1;
  Alloc_Load_Set(&e.joint.load_set, 1, Load_Mode_Plane_EC3);
  Load_Case_Rec& c = e.joint.load_set.plane_cases[0];
  c.b[0] = 30e3;
  c.b[1] = 50e6;
  c.b[2] = 90e3;
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&e.joint, f); });
  EXPECT_NE(list.find("Transformation der Schnittgrößen in das Berechnungsmodell für Lk 1"_cp), std::string::npos) << list;
  EXPECT_NE(list.find("N╬\\d╬r = 90.00 kN,  M╬\\d╬r = 57.50 kNm,  V╬\\d╬r = 30.00 kN"_cp), std::string::npos) << list;
  // The master keeps its input.
  EXPECT_EQ(e.joint.load_set.plane_cases[0].b[1], 50e6);
  EXPECT_EQ(Joint_Work_Model.geometry.kind, Joint_Kind_Frame_Corner);
  EXPECT_EQ(Joint_Work_Model.geometry.sub_kind, 1);
  Variant_UA_UB_Flag = saved;
}

// The frame corner of examples/tension_plate (HE 300 B column, IPE 300 beam, end plate 20 mm
// flush at the top, 20 mm below the beam) made a diagonal corner of sub-kind 3: the mitre
// stands at γ = 90° − atan(h_c/h_b) = 90° − atan(300/300) = 45° to the beam. The plate's faces
// are t_p = 20 mm apart along the member axis, so each edge moves t_p·tan γ = 20 mm along the
// mitre: the beam half's plate reaches 20 mm above its top and ends flush below. The column
// half is the same plate seen from the column, which the mitre maps onto the beam: its edges
// are those of the beam half, 20 and 0 mm (before, −20 (clamped) and 40 mm).
TEST(JointVerification, ColumnSpliceSeesTheBeamSplicesPlate) {
  Verified v("tension_plate", [](Joint_Rec& j) {
    j.geometry.sub_kind = 3;
    j.geometry.tension_plate = 0;
  }, "154");
  ASSERT_TRUE(v.read);
  const Joint_Side_Rec& beam = Joint_Work_Model.geometry.sides[0];
  const Joint_Side_Rec& column = Joint_Work_Model_Mirror.geometry.sides[0];
  EXPECT_NEAR(beam.h_po, 20.0, 0.01) << v.list;
  EXPECT_NEAR(beam.h_pu, 0.0, 0.01);
  EXPECT_NEAR(column.h_po, 20.0, 0.01);
  EXPECT_NEAR(column.h_pu, 0.0, 0.01);
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_defaults.h"
#include "list/list_stream.h"
#include "verification/load_table_printout.h"
#include "results/result_records.h"

namespace {

constexpr double kN = 1000.0;   // N per kN
constexpr double kNm = 1.0e6;   // N·mm per kNm

// A joint with count combinations in mode, set up by edit, printed at results level 2.
class LoadTableTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset_Joint_Record(&joint);
    joint.print_options.sketches = 0;
  }
  void TearDown() override { Free_Joint_Record(&joint); }
  Load_Case_Rec* Cases(int count, int mode) {
    Alloc_Load_Set(&joint.load_set, count, mode);
    return Get_Load_Mode_Cases(&joint.load_set, mode);
  }
  std::string Printed(int level = 2) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* list = open_memstream(&buffer, &size);
    Print_Load_Table(&joint, list, level);
    End_List_Paragraph(list);
    std::fclose(list);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
  }
  static std::string Block(const std::string& list) {
    const auto from = list.find("#SHOWTABLE");
    const auto to = list.find("#END_OF_TEXT\n", from);
    if (from == std::string::npos || to == std::string::npos) return "";
    return list.substr(from, to + 13 - from);
  }
  Joint_Rec joint{};
};

TEST_F(LoadTableTest, NothingForASingleEmptyCombinationOrNoList) {
  Cases(1, Load_Mode_Face_EC3);
  EXPECT_EQ(Printed(), "");
  EXPECT_EQ(Print_Load_Table(&joint, nullptr, 2), 0);
  EXPECT_EQ(Print_Load_Table(nullptr, nullptr, 2), 0);
}

// Three combinations on a right beam-to-column joint, the second empty: line form.
TEST_F(LoadTableTest, LineFormOfThreeCombinationsWithAnEmptyOne) {
  Load_Case_Rec* c = Cases(3, Load_Mode_Face_EC3);
  std::snprintf(c[0].name, sizeof c[0].name, "  LK 7  ");
  c[0].b[0] = -50 * kN;
  c[0].b[1] = 120 * kNm;
  c[0].b[2] = 80 * kN;
  c[0].c1[0] = -400 * kN;
  c[0].c1[1] = 60 * kNm;
  c[2].b[1] = 30 * kNm;
  const std::string list = Printed(2);
  // Every text line of a paragraph starts with a blank; each member group is tabbed in.
  EXPECT_NE(list.find(" ╬HSchnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n"_cp), std::string::npos);
  const std::string expected =
      " Lk 1: ╬t"_cp + std::string(Get_Grey_Text("LK 7")) + "\n" +
      "  ╬tN╬\\b,Ed╬r = -50.00 kN  M╬\\b,Ed╬r = 120.00 kNm  V╬\\b,Ed╬r = 80.00 kN  \n"_cp +
      "  ╬tN╬\\c1,Ed╬r = -400.00 kN  M╬\\c1,Ed╬r = 60.00 kNm  (unten)\n"_cp + " Lk 2:\n Lk 3: ╬tM╬\\b,Ed╬r = 30.00 kNm  \n"_cp;
  EXPECT_NE(list.find(expected), std::string::npos) << list;
  // Level 3 ("tabellarisch") leaves the name out: the forces follow the colon.
  EXPECT_NE(Printed(3).find(" Lk 1: ╬tN╬\\b,Ed╬r = -50.00 kN"_cp), std::string::npos);
}

// A name with the markup escape byte and a line feed stays plain text on its line.
TEST_F(LoadTableTest, ANameCannotStartMarkupOrBreakTheLine) {
  Load_Case_Rec* c = Cases(5, Load_Mode_Face_EC3);
  for (int i = 0; i < 5; ++i) c[i].b[0] = 10 * kN;
  std::snprintf(c[0].name, sizeof c[0].name, "A%cH\n#END_OF_TEXT", static_cast<char>(0xCE));
  const std::string table = Block(Printed());
  EXPECT_NE(table.find(std::string(" 1   ") + "    10.00 " + "  A?H #END_OF_TEXT\n"), std::string::npos) << table;
  EXPECT_EQ(table.find(static_cast<char>(0xCE) + std::string("H")), std::string::npos);
}

// Six combinations of a two-sided joint in mode 0 with ten value columns; the block written
// by hand from the table layout (positions 10·n + 4.5 for n = 3, 6, 8, 10).
TEST_F(LoadTableTest, TableFormOfATwoSidedJointByteForByte) {
  joint.geometry.kind = Joint_Kind_Beam_To_Column;
  joint.geometry.side = Joint_Side_Both;
  Load_Case_Rec* c = Cases(6, Load_Mode_Face_EC3);
  std::snprintf(c[0].name, sizeof c[0].name, "LK 1");
  c[0].b[0] = 100 * kN, c[0].b[1] = 50 * kNm, c[0].b[2] = 20 * kN;
  c[1].b2[0] = -80 * kN, c[1].b2[1] = -40 * kNm, c[1].b2[2] = 15 * kN;
  c[2].c1[0] = -300 * kN, c[2].c1[1] = 10 * kNm;
  c[3].c2[0] = -200 * kN, c[3].c2[1] = 5 * kNm;
  c[5].b[1] = 12.5 * kNm;
  const std::string dash = "     ---  ";
  auto dashes = [&](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += dash;
    return s;
  };
  const std::string expected =
      "#SHOWTABLE\n0 0 1\n"
      " N╬\\b1,Ed╬r,M╬\\b1,Ed╬r,V╬\\b1,Ed╬r,N╬\\b2,Ed╬r,M╬\\b2,Ed╬r,V╬\\b2,Ed╬r,N╬\\c1,Ed╬r,M╬\\c1,Ed╬r,"
      "N╬\\c2,Ed╬r,M╬\\c2,Ed╬r: Schnittgrößen nach der Vorzeichenregel des EC 3-1-8\n"_cp
      "1 1 -1 -1 6 0 0 0 0 0 0 0 2\n"
      "4.4 4.6 34.5 64.5 84.5 104.5\n"
      " Lk      N╬\\b1,Ed╬r    M╬\\b1,Ed╬r    V╬\\b1,Ed╬r    N╬\\b2,Ed╬r    M╬\\b2,Ed╬r    V╬\\b2,Ed╬r"
      "    N╬\\c1,Ed╬r    M╬\\c1,Ed╬r    N╬\\c2,Ed╬r    M╬\\c2,Ed╬r\n"_cp
      " --       kN        kNm       kN        kN        kNm       kN        kN        kNm       kN        kNm  \n" +
      (" 1      100.00     50.00     20.00 " + dashes(7) + "  LK 1\n") +
      (" 2   " + dashes(3) + "   -80.00    -40.00     15.00 " + dashes(4) + "\n") +
      (" 3   " + dashes(6) + "  -300.00     10.00 " + dashes(2) + "\n") +
      (" 4   " + dashes(8) + "  -200.00      5.00 \n") + (" 5   " + dashes(10) + "\n") +
      (" 6   " + dash + "    12.50 " + dashes(8) + "\n") + "#END_OF_TEXT\n";
  const std::string list = Printed();
  EXPECT_EQ(Block(list), expected) << list;
  // The layout records around the block, in their order.
  const auto flags = list.find("#SETFLAGS 640\n#BOOKMARK 14\n#SHOWTABLE");
  const auto after = list.find("#END_OF_TEXT\n#SETYPOS 1 -0.5\n#SETFLAGS 896\n");
  EXPECT_NE(flags, std::string::npos) << list;
  EXPECT_NE(after, std::string::npos) << list;
}

// Five combinations with only N and M of beam b: two columns, no wide-table line; with no
// member-b value anywhere the block has no title line.
TEST_F(LoadTableTest, TableColumnsAreOnlyTheForcesThatOccur) {
  Load_Case_Rec* c = Cases(5, Load_Mode_Face_EC3);
  for (int i = 0; i < 5; ++i) c[i].b[0] = (i + 1) * kN, c[i].b[1] = kNm;
  std::string table = Block(Printed());
  EXPECT_EQ(table.substr(0, table.find("\n 1   ")),
            "#SHOWTABLE\n0 0 1\n N╬\\b,Ed╬r,M╬\\b,Ed╬r: Schnittgrößen nach der Vorzeichenregel des EC 3-1-8\n"
            "1 1 -1 -1 6\n4.4 4.6 24.5 24.5 24.5 24.5\n Lk      N╬\\b,Ed╬r     M╬\\b,Ed╬r \n --       kN        kNm  "_cp);
  for (int i = 0; i < 5; ++i) c[i].b[0] = c[i].b[1] = 0.0, c[i].c2[2] = kN;
  table = Block(Printed());
  EXPECT_EQ(table.substr(0, table.find("\n 1 ")),
            "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6\n4.4 4.6 4.5 4.5 4.5 14.5\n Lk      V╬\\c2,Ed╬r\n --       kN   "_cp);
}

TEST_F(LoadTableTest, TwentyOneCombinationsAlwaysGetTheWideTableLine) {
  Load_Case_Rec* c = Cases(21, Load_Mode_Face_EC3);
  for (int i = 0; i < 21; ++i) c[i].b[0] = kN;
  EXPECT_NE(Block(Printed()).find("1 1 -1 -1 6 0 0 0 0 0 0 0 2\n"), std::string::npos);
}

// Member tags and the utilisation: a right joint in mode 1 shows U after member b, a
// two-sided joint "(rechts)", a T-joint "(rechts)" except in mode 2.
TEST_F(LoadTableTest, MemberTagsAndTheUtilisation) {
  Load_Case_Rec* c = Cases(1, Load_Mode_Node);
  c[0].b[1] = 100 * kNm;
  c[0].b2[1] = 20 * kNm;
  Alloc_Load_Case_Results(&joint);
  joint.page_results[0].utilisation = 0.85;
  EXPECT_NE(Printed().find("M╬\\j,b,Ed╬r = 100.00 kNm  U = 0.850\n"_cp), std::string::npos);
  EXPECT_NE(Printed().find("M╬\\j,b2,Ed╬r = 20.00 kNm  (Kragarm)\n"_cp), std::string::npos);
  joint.geometry.side = Joint_Side_Both;
  EXPECT_NE(Printed().find("M╬\\j,b1,Ed╬r = 100.00 kNm  (rechts)\n"_cp), std::string::npos);
  EXPECT_NE(Printed().find("M╬\\j,b2,Ed╬r = 20.00 kNm  (links)\n"_cp), std::string::npos);
  joint.geometry.kind = Joint_Kind_T_Joint;
  joint.load_set.mode = Load_Mode_Plane_EC3;
  c = Get_Load_Mode_Cases(&joint.load_set, Load_Mode_Plane_EC3);
  c[0].b[1] = 100 * kNm;
  c[0].b2[0] = 5 * kN;
  const std::string plane = Printed();
  EXPECT_NE(plane.find("M╬\\d1╬r = 100.00 kNm  \n"_cp), std::string::npos) << plane;
  EXPECT_NE(plane.find("N╬\\d2╬r = 5.00 kN   (links)\n"_cp), std::string::npos) << plane;
}

// Frame corner in mode 1 with the column below left empty: by node equilibrium with α = 0,
// right: N_c1 = sin α·ΔN − cos α·ΔV = 0, M_c1 = M_b − M_b2 = 50, V_c1 = cos α·ΔN = 100;
// left: M_c1 = M_b2 − M_b = −50, V_c1 = −cos α·ΔN = −100.
TEST_F(LoadTableTest, ComputedColumnForcesOfAFrameCorner) {
  joint.geometry.kind = Joint_Kind_Frame_Corner;
  joint.geometry.sub_kind = 1;
  joint.geometry.side = Joint_Side_Right;
  Load_Case_Rec* c = Cases(1, Load_Mode_Node);
  c[0].b[0] = 100 * kN;
  c[0].b[1] = 50 * kNm;
  EXPECT_NE(Printed().find(" ╬tM╬\\j,c1,Ed╬r = 50.00 kNm  V╬\\j,c1,Ed╬r = 100.00 kN  (berechnet)\n"_cp),
            std::string::npos);
  joint.geometry.side = Joint_Side_Left;
  EXPECT_NE(Printed().find(" ╬tM╬\\j,c1,Ed╬r = -50.00 kNm  V╬\\j,c1,Ed╬r = -100.00 kN  (berechnet)\n"_cp),
            std::string::npos);
  // With a slope of 30°: N_c1 = sin 30°·100 = 50, V_c1 = cos 30°·100 = 86.60.
  joint.geometry.side = Joint_Side_Right;
  joint.geometry.sides[0].beam.mean_slope = 30.0;
  EXPECT_NE(Printed().find("N╬\\j,c1,Ed╬r = 50.00 kN  M╬\\j,c1,Ed╬r = 50.00 kNm  V╬\\j,c1,Ed╬r = 86.60 kN  (berechnet)"_cp),
            std::string::npos);
}

// A frame corner's beam with a haunch of 18.44° (no slope): while "bezogen auf die ungevoutete
// Trägerachse" is off the typed N, V are taken on the haunch's axis, α = 18.44°/2 = 9.22° from
// the beam's axis; the heading says so and each combination shows them turned onto the beam's
// axis. By hand for N = −220 kN, V = −60 kN: cos 9.22° = 0.98708, sin 9.22° = 0.16023;
// N_b = 0.98708·(−220) + 0.16023·(−60) = −226.77 kN, V_b = −0.16023·(−220) + 0.98708·(−60) = −23.98 kN.
TEST_F(LoadTableTest, HaunchAxisAndTheTurnedBeamForcesOfAFrameCorner) {
  joint.geometry.kind = Joint_Kind_Frame_Corner;
  joint.geometry.sub_kind = 1;
  joint.geometry.side = Joint_Side_Right;
  Beam_Member_Rec& beam = joint.geometry.sides[0].beam;
  beam.theta_v = 18.44;
  beam.L_v = 600.0;
  Load_Case_Rec* c = Cases(1, Load_Mode_Node);
  c[0].b[0] = -220 * kN;
  c[0].b[1] = 150 * kNm;
  c[0].b[2] = -60 * kN;
  EXPECT_DOUBLE_EQ(Haunch_Axis_Angle(joint, 0), 9.22);
  EXPECT_DOUBLE_EQ(Haunch_Axis_Angle(joint, 1), 0.0);
  const std::string list = Printed();
  EXPECT_NE(list.find("Schnittgrößen im Schnittpunkt der Systemachsen (Träger: bezogen auf die Voutenachse)\n"_cp),
            std::string::npos)
      << list;
  EXPECT_NE(list.find(" ╬tN╬\\j,b,Ed╬r = -226.77 kN  V╬\\j,b,Ed╬r = -23.98 kN  (auf die ungevoutete Trägerachse gedreht, "
                      "║ = 9.22°)\n"_cp),
            std::string::npos)
      << list;
  // The switch on: the forces are the beam axis's, as typed, and nothing is turned.
  joint.load_set.unhaunched_axis = 1;
  EXPECT_DOUBLE_EQ(Haunch_Axis_Angle(joint, 0), 0.0);
  EXPECT_EQ(Printed().find("gedreht"), std::string::npos);
  // A haunch on both flanges, or a haunch angle below the slope, keeps the beam's axis.
  joint.load_set.unhaunched_axis = 0;
  beam.haunch_both_sides = 1;
  EXPECT_DOUBLE_EQ(Haunch_Axis_Angle(joint, 0), 0.0);
  beam.haunch_both_sides = 0;
  beam.theta_b = 20.0;
  EXPECT_DOUBLE_EQ(Haunch_Axis_Angle(joint, 0), 0.0);
}

// The coordinate sketch stands before the heading, between stored and restored positions.
TEST_F(LoadTableTest, SketchBesideTheHeading) {
  joint.print_options.sketches = 1;
  joint.geometry.kind = Joint_Kind_Beam_To_Column;
  joint.geometry.side = Joint_Side_Left;
  Load_Case_Rec* c = Cases(1, Load_Mode_Node);
  c[0].b[0] = kN;
  const std::string list = Printed();
  const std::string expected =
      "#STOREYPOS 1\n#SETMARGINS 1 14 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.500000\n"
      "27 0 2.500000 %FONT%\\kos_lasten1a_1.ocm\n-1\n#RESTOREYPOS 1\n#SETMARGINS 1 0 0\n";
  EXPECT_NE(list.find(expected), std::string::npos) << list;
  // Five combinations of a two-sided beam-to-column joint never get one.
  joint.geometry.side = Joint_Side_Both;
  c = Cases(5, Load_Mode_Node);
  c[0].b[0] = kN;
  EXPECT_EQ(Printed().find("#SHOWGRAFIC"), std::string::npos);
}

// A frame corner's sketch (4 cm at 13 cm) beside the lines where they end before it; a computed
// column line with all three forces runs to about 16 cm, and then the heading and the lines
// start below the sketch, which keeps its place and margins.
TEST_F(LoadTableTest, SketchAboveTheLinesThatWouldReachIt) {
  joint.print_options.sketches = 1;
  joint.geometry.kind = Joint_Kind_Frame_Corner;
  joint.geometry.sub_kind = 1;
  joint.geometry.side = Joint_Side_Right;
  Load_Case_Rec* c = Cases(1, Load_Mode_Node);
  c[0].b[1] = 50 * kNm;  // the column line: M_j,c1,Ed = 50.00 kNm (berechnet), about 10 cm
  const std::string sketch = "#SETMARGINS 1 13 0\n#SHOWGRAFIC\n";
  std::string list = Printed();
  EXPECT_NE(list.find("#STOREYPOS 1\n" + sketch), std::string::npos) << list;
  EXPECT_NE(list.find("#RESTOREYPOS 1\n#SETMARGINS 1 0 0\n"), std::string::npos) << list;
  c[0].b[0] = 100 * kN;
  c[0].b[2] = 50 * kN;
  joint.geometry.sides[0].beam.mean_slope = 30.0;
  list = Printed();
  ASSERT_NE(list.find("(berechnet)"), std::string::npos);
  EXPECT_NE(list.find(sketch), std::string::npos) << list;
  EXPECT_EQ(list.find("STOREYPOS"), std::string::npos) << list;
  EXPECT_LT(list.find("%FONT%\\kos_lasten2_1.ocm\n-1\n#SETMARGINS 1 0 0\n"), list.find("Schnittpunkt")) << list;
}

// Every sketch the table can name has its symbol file in the generated font folder.
TEST_F(LoadTableTest, EverySketchHasItsSymbolFile) {
  joint.print_options.sketches = 1;
  int found = 0;
  for (int kind = 0; kind < 4; ++kind)
    for (int side = 0; side < 3; ++side)
      for (int sub_kind = 1; sub_kind <= 3; ++sub_kind)
        for (int mode : {Load_Mode_Face_EC3, Load_Mode_Node}) {
          joint.geometry.kind = kind, joint.geometry.side = side, joint.geometry.sub_kind = sub_kind;
          Load_Case_Rec* c = Cases(1, mode);
          c[0].b[0] = kN;
          const std::string list = Printed();
          const auto at = list.find("%FONT%\\");
          if (at == std::string::npos) continue;
          const std::string name = list.substr(at + 7, list.find('\n', at) - at - 7);
          EXPECT_TRUE(std::filesystem::exists(std::string(JX_DATA_DIR) + "/FONT/" + name)) << name;
          ++found;
        }
  EXPECT_GT(found, 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "results/result_records.h"
#include "list/list_stream.h"
#include "verification/result_tables.h"
#include "list_capture.h"

namespace {

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

struct Verdict_Fixture {
  Joint_Rec joint{};
  Verdict_Fixture(double max_u, double tolerance, int not_all_verified) {
    Init_New_Joint_Record(&joint);
    joint.checks_active = 1;
    joint.load_set.count = 3;
    joint.governing_load_case = 2;
    joint.max_utilisation = max_u;
    joint.not_all_verified = not_all_verified;
    joint.print_options.tolerance = tolerance;
    joint.rotational_stiffness = 0;
  }
  ~Verdict_Fixture() { Free_Joint_Record(&joint); }
  std::string List(int level = 1) {
    return Captured_List([&](FILE* f) { Print_Joint_Result_Table(&joint, f, level); });
  }
};

TEST(ResultTables, VerdictWithTolerance) {
  const std::string verified = std::string("╬B"_cp) + Get_Verified_Text();
  const std::string failed = std::string("╬B"_cp) + Get_Not_Verified_Text();
  struct Case {
    double U, tolerance;
    int not_all;
    bool pass, noted;
  } cases[] = {
      {1.005, 1.0, 0, true, true},  {1.02, 3.0, 0, true, true}, {1.02, 2.0, 0, false, false},
      {1.02, 3.0, 1, false, false}, {0.8, 0.0, 0, true, false}, {-1.0, 5.0, 0, false, false},
  };
  for (const Case& c : cases) {
    Verdict_Fixture f(c.U, c.tolerance, c.not_all);
    const std::string list = f.List();
    EXPECT_EQ(Has(list, c.pass ? verified : failed), true) << c.U << " " << c.tolerance << "\n" << list;
    if (c.noted) {
      char note[48];
      std::snprintf(note, sizeof note, "╬r  (%.0lf%% Toleranz)\n"_cp, c.tolerance);
      EXPECT_TRUE(Has(list, verified + note)) << list;
    }
    if (c.U > 0.001) {
      char line[64];
      std::snprintf(line, sizeof line, "Maximale Ausnutzung [Lk 2]:╬r ╬tmax U = %.3lf  "_cp, c.U);
      EXPECT_TRUE(Has(list, line)) << list;
    } else {
      EXPECT_TRUE(Has(list, "der maximalen Ausnutzung")) << list;
    }
  }
  // Level 0 prints no verified text for a passing joint.
  Verdict_Fixture quiet(0.8, 0.0, 0);
  EXPECT_FALSE(Has(quiet.List(0), Get_Verified_Text()));
}

// A joint with a combination that could not be verified gets one verdict: the combinations
// named where every check that ran passed, the failure where one failed by its load. Its
// maximum is that of the checks made, without an "ok" above a verdict that is not.
TEST(ResultTables, OneVerdictForAJointNotVerifiedInEveryCombination) {
  const std::string not_possible = "Der Nachweis konnte nicht erbracht werden";
  const std::string failed = Get_Not_Verified_Text();
  const struct {
    double U;
    const char* max_line;
    const std::string* verdict;
    const std::string* other;
  } cases[] = {
      {0.85, "Maximale Ausnutzung der geführten Nachweise [Lk 2]:╬r ╬tmax U = 0.850\n", &not_possible, &failed},
      {1.2, "Maximale Ausnutzung [Lk 2]:╬r ╬tmax U = 1.200  >  1  ", &failed, &not_possible},
  };
  for (const auto& c : cases) {
    Verdict_Fixture f(c.U, 0.0, 1);
    const std::string list =
        Captured_List([&](FILE* out) { Print_Joint_Result_Table(&f.joint, out, 1, " Lk 2"); });
    EXPECT_TRUE(Has(list, Utf8_To_Cp850(c.max_line))) << c.U << "\n" << list;
    const size_t verdict = list.find(*c.verdict);
    ASSERT_NE(verdict, std::string::npos) << c.U << "\n" << list;
    EXPECT_EQ(list.find(*c.verdict, verdict + 1), std::string::npos) << list;
    EXPECT_FALSE(Has(list, *c.other)) << list;
    EXPECT_FALSE(Has(list, Get_Verified_Text())) << list;
  }
  Verdict_Fixture f(0.85, 0.0, 1);
  EXPECT_TRUE(Has(Captured_List([&](FILE* out) { Print_Joint_Result_Table(&f.joint, out, 1, " Lk 2"); }),
                  not_possible + ", s.  Lk 2"));
}

// A rigid side (S_j ≥ 1e20 N·mm/rad) prints ∞; 30 000 kNm/rad as 30.0 MNm/rad with φ_j in °:
// 0.002 rad · 57.2958 = 0.115°.
TEST(ResultTables, StiffnessLines) {
  Verdict_Fixture f(0.5, 0.0, 0);
  f.joint.rotational_stiffness = 1;
  f.joint.component_scope = 0;
  f.joint.geometry.side = Joint_Side_Both;
  f.joint.side_s_j[0] = 1e20;
  f.joint.side_s_j[1] = 30e9;
  f.joint.side_s_j_ini[1] = 60e9;
  f.joint.side_phi_j[1] = 0.002;
  const std::string list = f.List();
  EXPECT_TRUE(Has(list, "Rotationssteifigkeit (rechts):╬r ╬tS╬\\j╬r = ý\n"_cp)) << list;
  EXPECT_TRUE(Has(list, "Minimale Rotationssteifigkeit (links):╬r ╬tmin S╬\\j╬r = 30.0 MNm/rad,  S╬\\j,ini╬r = 60.0 MNm/rad,  "
                        "┌╬\\j╬r = 0.115°\n"_cp))
      << list;
}

// A side whose S_j could be determined in no combination (each past its M_j,Rd): the end page
// says so beside S_j,ini = 61 600 kNm/rad = 61.6 MNm/rad, and takes no 0 for a minimum.
TEST(ResultTables, EndPageSaysWhereNoStiffnessCouldBeDetermined) {
  Verdict_Fixture f(0.5, 0.0, 0);
  f.joint.rotational_stiffness = 1;
  f.joint.component_scope = 0;
  f.joint.side_s_j[0] = 0.0;
  f.joint.side_s_j_ini[0] = 61.6e9;
  const std::string list = f.List();
  EXPECT_TRUE(Has(list, "Rotationssteifigkeit:╬r ╬tS╬\\j╬r nicht ermittelbar,  S╬\\j,ini╬r = 61.6 MNm/rad "_cp)) << list;
  EXPECT_FALSE(Has(list, "min S╬\\j╬r"_cp)) << list;
}

// A one-sided joint with two load combinations and their result records.
struct Table_Fixture {
  Joint_Rec joint{};
  explicit Table_Fixture(int mode = Load_Mode_Plane_EC3, int count = 2) {
    Init_New_Joint_Record(&joint);
    joint.geometry.kind = Joint_Kind_Beam_To_Column;
    joint.geometry.side = Joint_Side_Right;
    Alloc_Load_Set(&joint.load_set, count, mode);
    Alloc_Load_Case_Results(&joint);
    joint.checks_active = 1;
  }
  ~Table_Fixture() { Free_Joint_Record(&joint); }
  Joint_Side_Page_Rec& Side(int k, int s = 0) { return joint.page_results[k].side[s]; }
  std::string Side_Table(const char* title = nullptr) {
    return Captured_List([&](FILE* f) { Print_Side_Utilisation_Table(&joint, f, title); });
  }
};

std::string Blue(const char* number) { return std::string(Get_Blue_Colour_Tag()) + number; }

TEST(ResultTables, SideTableWithOnlyTheUColumn) {
  // No check above 0.001, or a single one (it repeats U): only "   U    ", the star at 0.800.
  for (double u_m : {0.0, 0.8}) {
    Table_Fixture f;
    f.Side(0).utilisation = 0.8;
    f.Side(0).u_m = u_m;
    f.Side(1).utilisation = 0.5;
    const std::string list = f.Side_Table();
    EXPECT_TRUE(Has(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8\n4.4 4.6 4.4 4.6 4.5 12.5 12.5 12.5\n Lk     U    \n"
                          " --    ---   \n")) << list;
    EXPECT_TRUE(Has(list, " 1   " + Blue("  0.800") + "╬H*╬r"_cp + Get_Colour_Reset_Tag() + "\n 2     0.500 \n#END_OF_TEXT\n"))
        << list;
    EXPECT_FALSE(Has(list, "U╬\\m╬r"_cp)) << list;
    EXPECT_TRUE(Has(list, "U: Ausnutzung der Verbindung\n ╬H*╬r) maximale Ausnutzung\n"_cp)) << list;
  }
}

// Bending and web panel present: m1 = 0, m2 = 2, so the tab positions after the fixed 4.4 4.6
// are 8·0 + 4.4, 8·0 + 4.6, 8·2 + 4.5, 8·3 + 4.5, and, with no layer and no stiffness, 28.5
// twice more.
TEST(ResultTables, SideTableColumnsCellsAndLegend) {
  Table_Fixture f;
  f.joint.geometry.sides[0].connection_kind = Connection_End_Plate;
  f.Side(0).u_m = 1.353;
  f.Side(0).u_wp = 1.083;
  f.Side(0).utilisation = 1.353;
  f.Side(1).u_m = -1.0;
  f.Side(1).utilisation = -1.0;
  std::string list = f.Side_Table("Stirnblechstoß"_cp);
  EXPECT_TRUE(Has(list, "╬HAusnutzung Stirnblechstoß\n"_cp)) << list;
  EXPECT_TRUE(Has(list, "\n4.4 4.6 4.4 4.6 20.5 28.5 28.5 28.5\n Lk    U╬\\m╬r      U╬\\wp╬r      U    \n"_cp)) << list;
  // A failing U is red, not blue, and still carries the star of the maximum.
  const std::string red = Get_Red_Colour_Tag();
  EXPECT_TRUE(Has(list, red + "  1.353" + "╬H*╬r"_cp + Get_Colour_Reset_Tag() + "\n 2   ")) << list;
  EXPECT_TRUE(Has(list, "Fehler")) << list;
  EXPECT_TRUE(Has(list, "U╬\\m╬r: Ausnutzung aus Biegung;  U╬\\wp╬r: Ausnutzung aus Schub im Stützensteg;  U: "_cp)) << list;
  // With the M-N-V interaction the bending column is the interaction's.
  f.joint.geometry.use_mnv_interaction = 1;
  list = f.Side_Table();
  EXPECT_TRUE(Has(list, "U╬\\MNV╬r: Ausnutzung aus MNV-Interaktion"_cp)) << list;
}

// A table whose combinations took different roads (the 5 % rule turns one to the M-N-V
// interaction): each utilisation stands in the column of its road, each column named by it.
TEST(ResultTables, SideTableNamesTheBendingColumnByTheRoadOfEachCombination) {
  Table_Fixture f;
  f.joint.geometry.sides[0].connection_kind = Connection_End_Plate;
  f.Side(0).u_m = 0.9;
  f.Side(0).mnv_interaction = 1;
  f.Side(0).u_v = 0.3;
  f.Side(0).utilisation = 0.9;
  f.Side(1).u_m = 0.5;
  f.Side(1).u_v = 0.2;
  f.Side(1).utilisation = 0.5;
  const std::string list = f.Side_Table();
  EXPECT_TRUE(Has(list, " Lk    U╬\\m╬r      U╬\\MNV╬r    U╬\\v╬r       U    \n"_cp)) << list;
  EXPECT_TRUE(Has(list, " 1      ---   ╬u  0.900╬r   0.300"_cp)) << list;
  EXPECT_TRUE(Has(list, " 2    ╬u  0.500╬r   ---     0.200"_cp)) << list;
  EXPECT_TRUE(Has(list, "U╬\\m╬r: Ausnutzung aus Biegung;  U╬\\MNV╬r: Ausnutzung aus MNV-Interaktion;  "_cp)) << list;
}

// Stiffness block: S_j,ini 14 680 kNm/rad = 14.7 MNm/rad, rigid S_j (1e20 N·mm/rad) as ∞,
// φ_j = 0.002 rad · 57.2958 = 0.115°; a combination without stiffness prints dashes.
TEST(ResultTables, SideTableStiffnessBlock) {
  Table_Fixture f;
  f.Side(0).utilisation = 0.5;
  f.Side(0).s_j_ini = 14680e6;
  f.Side(0).s_j = 1e20;
  f.Side(0).phi_j = 0.002;
  const std::string list = f.Side_Table();
  EXPECT_TRUE(Has(list, "╬HAusnutzung/Rotation\n"_cp)) << list;
  EXPECT_TRUE(Has(list, "   14.7    ý      0.115 \n"_cp)) << list;
  EXPECT_TRUE(Has(list, " 2     ---       ---     ---     --- \n")) << list;
  // A combination past its moment resistance: S_j,ini without S_j and φ_j.
  f.Side(1).utilisation = 1.2;
  f.Side(1).s_j_ini = 61.6e9;
  EXPECT_TRUE(Has(f.Side_Table(), "   61.6     ---     --- \n")) << f.Side_Table();
  EXPECT_TRUE(Has(list, "S╬\\j,ini╬r: Anfangsrotationssteifigkeit;  S╬\\j╬r: Rotationssteifigkeit\n"_cp)) << list;
}

// Two-sided joints: one table per side, titled by the side, "!" behind a failure.
TEST(ResultTables, TwoSidedTablesNameTheSide) {
  Table_Fixture f;
  f.joint.geometry.side = Joint_Side_Both;
  f.Side(0, 0).utilisation = 1.2;
  f.Side(0, 1).utilisation = 0.4;
  const std::string list = f.Side_Table("x");
  EXPECT_TRUE(Has(list, "╬HAusnutzung je Anschlussseite (rechts)\n"_cp)) << list;
  EXPECT_TRUE(Has(list, "╬HAusnutzung je Anschlussseite (links)\n"_cp)) << list;
  EXPECT_TRUE(Has(list, "  1.200╬H!╬r"_cp)) << list;
  EXPECT_TRUE(Has(list, "U: Ausnutzung je Anschlussseite\n"_cp)) << list;
  EXPECT_FALSE(Has(list, "maximale Ausnutzung")) << list;
}

// The node's equilibrium, worked by hand. Column HE 240 B-like: h 240, z_s 120, so the right
// face lies a_r = 240 − 120 = 120 mm from the column axis. Mode 2 (forces perpendicular to
// the face): V_b 100 kN, M_b 50 kNm, N_c1 100 kN, M_c1 = 50 + 0.12·100 = 62 kNm balance
// (ΣV = V_b − N_c1 = 0, ΣM = a_r·V_b + M_b − M_c1 = 0); M_c1 = 64 kNm leaves ΣM = 2 kNm > 1 kNm.
// Mode 1 (at the node, statics signs, α = 0): V_b 100 kN with N_c1 = −100 kN, M_b = M_c1 = 30
// kNm, N_b 20 kN against V_c1 = 20 kN: ΣV = V_b + N_c1 = 0, ΣH = −V_c1 + N_b = 0, ΣM = 0.
TEST(ResultTables, JointTableNodeEquilibrium) {
  const int saved = Variant_UA_UB_Flag;
  Variant_UA_UB_Flag = 1;
  struct Case {
    int mode;
    double b[3], c1[3];
    const char* row;
    bool ok;
  } cases[] = {
      {Load_Mode_Plane_EC3, {0, 50e6, 100e3}, {100e3, 62e6, 0}, "   0.00    0.00    0.00 ", true},
      {Load_Mode_Plane_EC3, {0, 50e6, 100e3}, {100e3, 64e6, 0}, "   0.00    0.00    2.00 ", false},
      {Load_Mode_Node, {20e3, 30e6, 100e3}, {-100e3, 30e6, 20e3}, "   0.00    0.00    0.00 ", true},
      {Load_Mode_Plane_EC3, {0, 0, 2e13}, {0, 0, 0}, "   0.00    ý    "_cp, false},
  };
  for (const Case& c : cases) {
    Table_Fixture f(c.mode, 1);
    f.joint.equilibrium_check = 1;
    f.joint.equilibrium = 0;
    f.joint.geometry.column.h = 240.0;
    f.joint.geometry.column.z_s = 120.0;
    Load_Case_Rec* lc = Get_Load_Mode_Cases(&f.joint.load_set, c.mode);
    std::copy(c.b, c.b + 3, lc[0].b);
    std::copy(c.c1, c.c1 + 3, lc[0].c1);
    f.joint.max_utilisation = 0.5;
    const std::string list = Captured_List([&](FILE* file) { Print_Joint_Result_Table(&f.joint, file, 1); });
    EXPECT_TRUE(Has(list, "       Gleichgewicht  \n Lk      ▓H      ▓V      ▓M\n"_cp)) << list;
    EXPECT_TRUE(Has(list, std::string(" 1   ") + c.row)) << list;
    EXPECT_TRUE(Has(list, std::string(" ") + (c.ok ? Get_Ok_Mark() : Get_Warning_Mark()) + " \n#END_OF_TEXT")) << list;
    EXPECT_TRUE(Has(list, "Gleichgewichtstoleranzen 1 kN / 1 kNm")) << list;
  }
  // With the column forces computed from the equilibrium a one-sided joint has no table.
  Table_Fixture f(Load_Mode_Plane_EC3, 1);
  f.joint.equilibrium_check = 1;
  f.joint.equilibrium = 1;
  EXPECT_FALSE(Has(Captured_List([&](FILE* file) { Print_Joint_Result_Table(&f.joint, file, 1); }), "SHOWTABLE"));
  Variant_UA_UB_Flag = saved;
}

// Two-sided joint: the full table with the stiffness of the right side (S_j,ini 20 000 kNm/rad,
// S_j 10 000 kNm/rad, φ_j = 0.001 rad = 0.057°) and the joint's utilisation; tab positions at
// 8 per column: 3 stiffness columns 8·3 + 4.5 = 28.5, the U column 36.5.
TEST(ResultTables, TwoSidedJointTable) {
  const int saved = Variant_UA_UB_Flag;
  Variant_UA_UB_Flag = 1;
  Table_Fixture f(Load_Mode_Plane_EC3, 1);
  f.joint.geometry.side = Joint_Side_Both;
  f.Side(0).s_j_ini = 20e9;
  f.Side(0).s_j = 10e9;
  f.Side(0).phi_j = 0.001;
  f.joint.page_results[0].utilisation = 0.6;
  f.joint.max_utilisation = 0.6;
  const std::string list = Captured_List([&](FILE* file) { Print_Joint_Result_Table(&f.joint, file, 1); });
  EXPECT_TRUE(Has(list, "╬HAusnutzung/Rotation der Verbindung\n"_cp)) << list;
  EXPECT_TRUE(Has(list, "#SHOWTABLE\n0 0 0\n2 1 -1 -1 5\n4.4 4.6 28.5 36.5 36.5\n"
                        "              rechts                 \n")) << list;
  EXPECT_TRUE(Has(list, " 1      20.0    10.0   0.057 " + Blue("  0.600") + "╬H*╬r"_cp)) << list;
  EXPECT_TRUE(Has(list, "┌╬\\j╬r: Verdrehung;  U╬\\j╬r: Ausnutzung der Verbindung\n ╬H*╬r) maximale Ausnutzung\n"_cp)) << list;
  Variant_UA_UB_Flag = saved;
}

// A failed joint's U at the table's maximum carries both marks, "*" and "!", and with them
// keeps to its column of 8 as the blank-marked and star-marked cells do: " 1.576*!".
TEST(ResultTables, JointUWithBothMarksKeepsToItsColumn) {
  const int saved = Variant_UA_UB_Flag;
  Variant_UA_UB_Flag = 1;
  Table_Fixture f(Load_Mode_Plane_EC3, 2);
  f.joint.geometry.side = Joint_Side_Both;
  f.joint.page_results[0].utilisation = 1.576;
  f.joint.page_results[1].utilisation = 1.2;
  f.joint.max_utilisation = 1.576;
  const std::string list = Captured_List([&](FILE* file) { Print_Joint_Result_Table(&f.joint, file, 1); });
  const std::string red = Get_Red_Colour_Tag(), reset = Get_Colour_Reset_Tag();
  EXPECT_TRUE(Has(list, " 1   " + red + " 1.576" + "╬H*╬r╬H!╬r"_cp + reset + "\n")) << list;
  EXPECT_TRUE(Has(list, " 2   " + red + "  1.200" + "╬H!╬r"_cp + reset + "\n")) << list;
  Variant_UA_UB_Flag = saved;
}

// Only a table wider than the page (more than 20 load combinations, or 10 columns and more)
// carries the page-width item, with 2; a table that fits has none. The joint table's widest
// form: two stiffness sides (3 columns each), U and the equilibrium (3) = 10 columns.
TEST(ResultTables, OnlyTablesWiderThanThePageCarryThePageWidthItem) {
  const int saved = Variant_UA_UB_Flag;
  Variant_UA_UB_Flag = 1;
  struct Case {
    const char* name;
    bool joint_table;
    int count;
    bool ten_columns;
    const char* head;
  } cases[] = {
      {"side table, 20 combinations", false, 20, false, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8\n4.4 4.6 "},
      {"side table, 21 combinations", false, 21, false, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8 0 0 0 0 0 0 0 2\n4.4 4.6 "},
      {"joint table, 20 combinations", true, 20, false, "#SHOWTABLE\n0 0 0\n2 1 -1 -1 5\n4.4 4.6 28.5 36.5 36.5\n"},
      {"joint table, 21 combinations", true, 21, false,
       "#SHOWTABLE\n0 0 0\n2 1 -1 -1 5 0 0 0 0 0 0 0 2\n4.4 4.6 28.5 36.5 36.5\n"},
      // 8·6 + 4.5 = 52.5 after the stiffness, + 8 = 60.5 after U, + 24 = 84.5 after the equilibrium.
      {"joint table, 10 columns", true, 1, true,
       "#SHOWTABLE\n0 0 0\n2 1 -1 -1 5 0 0 0 0 0 0 0 2\n4.4 4.6 52.5 60.5 84.5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table_Fixture f(Load_Mode_Plane_EC3, c.count);
    for (int k = 0; k < c.count; ++k) f.Side(k).utilisation = f.joint.page_results[k].utilisation = 0.5;
    f.joint.max_utilisation = 0.5;
    std::string list;
    if (c.joint_table) {
      f.joint.geometry.side = Joint_Side_Both;
      f.Side(0, 0).s_j_ini = 20e9;
      if (c.ten_columns) {
        f.Side(0, 1).s_j_ini = 20e9;
        f.joint.equilibrium_check = 1;
      }
      list = Captured_List([&](FILE* file) { Print_Joint_Result_Table(&f.joint, file, 1); });
    } else {
      list = f.Side_Table();
    }
    EXPECT_TRUE(Has(list, c.head)) << list;
  }
  Variant_UA_UB_Flag = saved;
}

}  // namespace

#include "pages/load_environment_import.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "environment/exchange/joint_system.h"
#include "fixtures/export_member.h"
#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "pages/load_tables.h"
#include "platform/ui_script.h"
#include "sheetkit/input_tables.h"
#include "sheetkit/page_fixture.h"

namespace {

struct Flag_Guard {
  int saved = Variant_UA_UB_Flag;
  explicit Flag_Guard(int flag) { Variant_UA_UB_Flag = flag; }
  ~Flag_Guard() { Variant_UA_UB_Flag = saved; }
};

Load_Table_Params_Rec Params(int side, int corner = 0, int splice = 0, int t = 0) {
  Load_Table_Params_Rec p;
  p.side = side;
  p.corner_variant = corner;
  p.splice_kind = splice;
  p.t_variant = t;
  return p;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  return lines;
}

// A beam from (-5,0,3) to the joint at (0,0,3) and the column below from (0,0,0) to it, in the
// global x-z plane. beam_a1 and beam_a2 let a test twist the beam about its axis.
std::string Members(const char* beam_a1 = "0 1 0", const char* beam_a2 = "0 0 1") {
  return export_fixture::Member_Object(1, 1, "Träger"_cp, "0 0 3", "1 0 0", beam_a1, beam_a2, 1, 5,
                                       "Stab 4, x = 5.00 m") +
         export_fixture::Member_Object(2, 2, "Stütze"_cp, "0 0 3", "0 0 1", "0 1 0", "-1 0 0", 1, 3);
}

// The node table of a joint with the stand-in tools in EXEC, TEMP and the position's files
// in a temporary folder, and the local time fixed.
struct Import_Page {
  Temp_Folder folder{true};
  Page_Fixture page;
  Load_Set_Rec set;
  int saved_id = File_Id;
  explicit Import_Page(const std::string& script, Load_Table_Params_Rec params = Params(0), int ua = 0)
      : page(script), flag(ua) {
    setenv("EXEC", JX_BINARY_DIR "/bin", 1);
    setenv("TEMP", folder.Path().c_str(), 1);
    setenv("JX_LOCAL_TIME", "2026-03-07 09:05", 1);
    Set_Component_Base_Path("JX");
    File_Id = 4;
    folder.Write("morbanx.answer", "1 2 «Rahmen 1» «» «Berechnung» «"_cp + folder.File("rahmen") + "» «» «» 0\n"_cp);
    setenv("JX_MORBANX_ANSWER", folder.File("morbanx.answer").c_str(), 1);
    Reset_Load_Tables();
    Alloc_Load_Set(&set, 1, Load_Mode_Node);
    int y = 0;
    Create_Node_Load_Table(&set, params.side, params.corner_variant, params.splice_kind, params.t_variant,
                           page.area, 0, &y);
    Activate_Node_Load_Table();
  }
  ~Import_Page() {
    Reset_Load_Tables();
    Free_Load_Set(&set);
    for (const char* v : {"EXEC", "TEMP", "JX_LOCAL_TIME", "JX_MORBANX_ANSWER", "JX_VORTALEX_ANSWER"}) unsetenv(v);
    File_Id = saved_id;
    Set_Component_Base_Path("");
  }
  void Answer(const std::string& text) {
    folder.Write("vortalex.answer", text);
    setenv("JX_VORTALEX_ANSWER", folder.File("vortalex.answer").c_str(), 1);
  }
  int Run() {
    Load_Import_Requests.environment = 1;
    return Run_Load_Table_Command();
  }
  std::vector<Load_Table_Row_Rec> Rows() const {
    std::vector<Load_Table_Row_Rec> rows;
    for (void* r = First_Input_Table_Row(Load_Table_Ids.node); r != nullptr;
         r = Next_Input_Table_Row(Load_Table_Ids.node))
      rows.push_back(*static_cast<const Load_Table_Row_Rec*>(r));
    return rows;
  }
  // True when the script's events up to its end were all taken.
  static bool Script_Used_Up() {
    const UI_Script_Event* next = UI_Script_Peek();
    return next == nullptr || next->kind == UI_Event_Kind::End;
  }
  Flag_Guard flag;
};

}  // namespace

TEST(LoadEnvironmentImport, CutPlansByJoint) {
  const struct {
    Load_Table_Params_Rec p;
    int ua, wide;
    int cuts;
    std::vector<int> member, flag;
    int shown;
  } cases[] = {
      {Params(0), 0, 0, 2, {0, 2}, {0, 1}, 6},
      {Params(0), 0, 1, 3, {0, 2, 3}, {0, 1, 0}, 7},
      {Params(0), 1, 0, 3, {0, 2, 3}, {0, 1, 0}, 9},
      {Params(1), 1, 0, 3, {1, 2, 3}, {1, 1, 0}, 9},
      {Params(2), 1, 0, 4, {0, 2, 1, 3}, {0, 1, 1, 0}, 12},
      {Params(0, 0, 0, 2), 1, 0, 3, {0, 2, 1}, {0, 1, 1}, 9},
      {Params(0, 1), 1, 0, 2, {0, 2}, {0, 1}, 3},
      {Params(0, 2), 1, 1, 3, {0, 2, 1}, {0, 1, 1}, 5},
      {Params(1, 2), 1, 1, 3, {0, 2, 1}, {1, 1, 0}, 5},
      {Params(0, 0, 1), 1, 0, 1, {0}, {0}, 3},
  };
  for (const auto& c : cases) {
    Flag_Guard flag(c.ua);
    Load_Cut_Plan_Rec plan;
    Get_Load_Cut_Plan(&c.p, c.wide, &plan);
    EXPECT_EQ(plan.cuts, c.cuts) << c.p.side << c.p.corner_variant << c.wide;
    EXPECT_EQ(std::vector<int>(plan.member, plan.member + plan.cuts), c.member);
    if (!plan.single) {
      EXPECT_EQ(std::vector<int>(plan.flag, plan.flag + plan.cuts), c.flag);
    }
    EXPECT_EQ(plan.values_shown, c.shown);
    EXPECT_EQ(plan.single, c.cuts == 1 ? 1 : 0);
  }
  Load_Cut_Plan_Rec plan;
  const Load_Table_Params_Rec corner = Params(0, 1);
  Get_Load_Cut_Plan(&corner, 1, &plan);
  EXPECT_STREQ(plan.label[2], "Träger (Kragarm)"_cp);
}

TEST(LoadEnvironmentImport, TwoCutsOfAPlainRightJointIntoTheNodeTable) {
  // Confirmation only: no geometry warning, no spatial note.
  Import_Page p("key Enter\nend\n");
  p.Answer("MULTICUT\n2\n" + Members() +
           "RESULTS\n1 1\n"
           "-100 0 20 0 50 0  80 0 -10 0 30 0  1 0 «LK1» «»\n"
           "1 0 2 0 3 0  4 0 5 0 6 0  2 0 «LK2» «»\n"_cp);
  EXPECT_EQ(p.Run(), -1);
  EXPECT_EQ(Load_Import_Requests.environment, 0);
  EXPECT_TRUE(Import_Page::Script_Used_Up());
  // The tool got the exchange file, the request and the two cut labels.
  EXPECT_EQ(Lines(p.folder.Read("Vortalex.args")),
            (std::vector<std::string>{p.folder.File("rahmen") + ".EX2", "10000", "28735", "0", "58", "2", "Träger"_cp,
                                      "Stütze (unten)"_cp}));
  // By hand: joint system x (1,0,0), y (0,1,0), z (0,0,1) at (0,0,3), turned about x for a
  // right-side joint: y (0,-1,0), z (0,0,-1). The beam's cut x is reversed (flag 0) to
  // (-1,0,0), z (0,0,1), s = -1: forces and moments (f1, f2, -f3, m1, m2, -m3). The column's cut
  // x is (0,0,1), z (1,0,0), s = 1: (f1, -f2, -f3, m1, -m2, -m3). N = first force, M =
  // second moment, V = third force.
  const auto rows = p.Rows();
  ASSERT_EQ(rows.size(), 2u);  // the empty first row is overwritten, the second appended
  const double first[12] = {-100, 50, -20, 0, 0, 0, 80, -30, 10, 0, 0, 0};
  const double second[12] = {1, 3, -2, 0, 0, 0, 4, -6, -5, 0, 0, 0};
  for (int k = 0; k < 12; ++k) {
    EXPECT_NEAR(rows[0].values[k], first[k], 1e-9) << k;
    EXPECT_NEAR(rows[1].values[k], second[k], 1e-9) << k;
  }
  EXPECT_EQ(std::string(rows[0].name), "Import Lk 1" + std::string(29, ' '));
  EXPECT_EQ(std::string(rows[1].name), "Import Lk 2" + std::string(29, ' '));
  EXPECT_EQ(p.folder.Read("JX_04.EXP"),
            "KWQ-Export-Bauteil: Rahmen 1 (letzte Aktion: Berechnung)\n"
            "Kontrollpunkte:\n"
            "Träger: Stab 4, x = 5.00 m\n"
            "Import erfolgreich: 07.03.26 09:05\n"
            "----------------------\n"_cp);
}

TEST(LoadEnvironmentImport, FillsOverEmptyLeadingRowsThenAppends) {
  Import_Page p("key Enter\nend\n");
  // Rows: empty, empty, with a value, empty.
  Load_Table_Row_Rec row;
  const Load_Table_Params_Rec params = Params(0);
  for (int i = 0; i < 3; ++i) {
    Make_Load_Table_Template_Row(&params, &row);
    row.values[6] = i == 1 ? 5.0 : 0.005;  // below 0.01 counts as empty
    Append_Input_Table_Row(Load_Table_Ids.node, &row);
  }
  std::string results = "RESULTS\n4 0\n";
  for (int r = 1; r <= 4; ++r) results += std::to_string(r) + " 0 0 0 0 0  0 0 0 0 0 0  1 0 «» «»\n"_cp;
  p.Answer("MULTICUT\n2\n" + Members() + results);
  EXPECT_EQ(p.Run(), -1);
  const auto rows = p.Rows();
  ASSERT_EQ(rows.size(), 6u);
  // Rows 1 and 2 take combinations 1 and 2; row 3 holds a value, so 3 and 4 go to the end.
  EXPECT_DOUBLE_EQ(rows[0].values[0], 1.0);
  EXPECT_DOUBLE_EQ(rows[1].values[0], 2.0);
  EXPECT_DOUBLE_EQ(rows[2].values[6], 5.0);
  EXPECT_DOUBLE_EQ(rows[3].values[6], 0.005);
  EXPECT_DOUBLE_EQ(rows[4].values[0], 3.0);
  EXPECT_DOUBLE_EQ(rows[5].values[0], 4.0);
}

TEST(LoadEnvironmentImport, GeometryChecksWithinFiveDegrees) {
  const double deg = M_PI / 180.0;
  const struct {
    double first, third, deviation;
    int twisted_ok, parallel_ok, plane_ok;
  } cases[] = {
      {4 * deg, 0, 0, 1, 1, 1},     {176 * deg, 180 * deg, 0.1, 1, 1, 1}, {6 * deg, 0, 0, 1, 0, 1},
      {0, 174 * deg, 0, 0, 1, 1},   {0, 0, 0.11, 1, 1, 0},
  };
  for (const auto& c : cases) {
    Member_Transform_Set_Rec* set = nullptr;
    ASSERT_EQ(Resize_Member_Transforms(&set, 2), 1);
    set->records[1].v[18] = c.first;
    set->records[1].v[20] = c.third;
    int check[3] = {-1, -1, -1};
    Check_Import_Geometry(set, 2, c.deviation, check);
    EXPECT_EQ(check[0], c.twisted_ok) << c.first << " " << c.third;
    EXPECT_EQ(check[1], c.parallel_ok) << c.first;
    EXPECT_EQ(check[2], c.plane_ok) << c.deviation;
    Free_Member_Transforms(&set);
  }
}

TEST(LoadEnvironmentImport, ATwistedMemberWarnsAndASpatialMomentIsNotedAndDropped) {
  // The beam turned by 6° about its axis: its third angle is 6°; one warning, then the note
  // on spatial forces (the first moment 0.2 of the beam); both answered, the import goes on.
  Import_Page p("key Enter\nkey Esc\nkey Enter\nend\n");
  const double c = std::cos(6 * M_PI / 180), s = std::sin(6 * M_PI / 180);
  const std::string a1 = "0 " + std::to_string(c) + " " + std::to_string(s);
  const std::string a2 = "0 " + std::to_string(-s) + " " + std::to_string(c);
  p.Answer("MULTICUT\n2\n" + Members(a1.c_str(), a2.c_str()) +
           "RESULTS\n1 0\n10 0 0 0.2 0 0  0 0 0 0 0 0  1 0 «» «»\n"_cp);
  EXPECT_EQ(p.Run(), -1);
  EXPECT_TRUE(Import_Page::Script_Used_Up());
  const auto rows = p.Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NEAR(rows[0].values[0], 10.0, 1e-9);  // N of the beam
  EXPECT_NEAR(rows[0].values[1], 0.0, 1e-9);   // its M: the first moment is not taken
}

TEST(LoadEnvironmentImport, UnusableAnswersEndWithoutRows) {
  const struct {
    std::string answer;
    bool message;
  } cases[] = {
      {"MULTICUT\n2\n" + Members() + "RESULTS\n1 0\nnan 0 0 0 0 0  0 0 0 0 0 0  1 0 «» «»\n"_cp, true},
      {"MULTICUT\n2\n" + Members() + "RESULTS\n1 0\n1 2 3\n", false},  // a result that breaks off
      {"MULTICUT\n3\n" + Members(), false},                            // three cuts where two were asked
  };
  for (const auto& c : cases) {
    Import_Page p("key Enter\nend\n");
    p.Answer(c.answer);
    EXPECT_EQ(p.Run(), -1);
    const auto rows = p.Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].values[0], 0.0);
    const std::string log = p.folder.Read("JX_04.EXP");
    EXPECT_EQ(log.find("Import erfolgreich"), std::string::npos) << log;
    EXPECT_EQ(p.page.transcript.Text().find("nicht verwertbar") != std::string::npos, c.message)
        << p.page.transcript.Text();
  }
  // No component chosen, or the dialog broken off: nothing happens.
  {
    Import_Page p("key Enter\nend\n");
    unsetenv("JX_MORBANX_ANSWER");
    EXPECT_EQ(p.Run(), -1);
    EXPECT_EQ(p.Rows().size(), 1u);
  }
  {
    Import_Page p("key Esc\nend\n");
    EXPECT_EQ(p.Run(), -1);
    EXPECT_FALSE(p.folder.Exists("Vortalex.args"));
  }
}

TEST(LoadEnvironmentImport, ASingleCutOfABeamSpliceFillsOnlyTheBeam) {
  Import_Page p("key Enter\nend\n", Params(0, 0, 1));
  p.Answer("V:1\n1 3\n12 -4 30 1 0 «» «»\n1 Info\n«Stab 2, x = 0.00 m» «» «» «» «»\n"_cp);
  EXPECT_EQ(p.Run(), -1);
  EXPECT_EQ(Lines(p.folder.Read("Vortalex.args")),
            (std::vector<std::string>{p.folder.File("rahmen") + ".EX2", "10000", "4117", "1", "58"}));
  const auto rows = p.Rows();
  ASSERT_EQ(rows.size(), 1u);
  // N, V, M in that order: N 12, V -4, M 30 of the beam; everything else 0.
  const double expected[12] = {12, 30, -4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int k = 0; k < 12; ++k) EXPECT_DOUBLE_EQ(rows[0].values[k], expected[k]) << k;
  EXPECT_EQ(p.folder.Read("JX_04.EXP"),
            "KWQ-Export-Bauteil: Rahmen 1 (letzte Aktion: Berechnung)\n"
            "Kontrollpunkt: Stab 2, x = 0.00 m\n"
            "Import erfolgreich: 07.03.26 09:05\n"
            "----------------------\n");
}

TEST(LoadEnvironmentImport, DialogTexts) {
  Page_Fixture page("end\n");
  auto texts = [&](auto body, void* data) {
    Clear_Scrollable_View_Area(page.area);
    int x = 20, y = 20;
    body(page.area, &x, &y, data);
    std::vector<std::string> out;
    for (const View_Item_Rec* it = View_Area(page.area)->first_item; it != nullptr; it = it->next)
      if (it->type == VIEW_TEXT) out.push_back(it->text);
    return out;
  };
  Flag_Guard flag(0);
  Environment_Import_Info_Rec info;
  info.cuts = 3;
  info.values_shown = 7;
  info.wide = 1;
  const auto wide = texts(Show_Environment_Import_Info, &info);
  ASSERT_EQ(wide.size(), 14u);
  EXPECT_EQ(wide[1], "sind zwei Schnitte (Träger, Stütze) festzulegen."_cp);
  EXPECT_EQ(wide[3], "ist ein weiterer Schnitt in der Stütze auf der"_cp);
  EXPECT_EQ(wide[5], "Aktuell werden 3 Schnitte erwartet.");
  EXPECT_EQ(wide[7], "3 zugehörige Schnitte definiert sein,"_cp);
  EXPECT_EQ(wide[13], "mit je 7 Werten in die Tabelle übernommen werden."_cp);
  int check[3] = {1, 0, 0};
  const auto warning = texts(Show_Import_Geometry_Warning, check);
  EXPECT_EQ(warning, (std::vector<std::string>{"Bitte kontrollieren Sie die Anschlussgeometrie im exportierenden Programm.",
                                               "Die Systemachsen liegen nicht in einer Ebene.",
                                               "Die Systemachsen sind nicht parallel.",
                                               "Beachten Sie, dass der Anschluss nur über die starke Achse erfolgen kann."_cp}));
}

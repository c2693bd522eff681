// The page flags moved into and out of the joint record, the requests of the pages, and the
// exchange of the joint between the variants.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "joint/project_file.h"
#include "pages/input_pages.h"
#include "platform/ui_script.h"
#include "profiles/steel_profile.h"
#include "shell/page_flags.h"
#include "shell/project_files.h"

namespace {

namespace fs = std::filesystem;

class PageFlagsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = temp_.Path();
    Set_Component_Base_Path((root / "P1").c_str());
    File_Id = 1;
    std::snprintf(Project_File_Name, sizeof Project_File_Name, "_01.INP");
    setenv("DATA", JX_DATA_DIR, 1);
    setenv("TEMP", root.c_str(), 1);
    setenv("JX_UI_TRANSCRIPT", (root / "transcript").c_str(), 1);
    unsetenv("JX_APPLICATION_NUMBER");
    unsetenv("JX_UI_SCRIPT");
    UI_Script_Reset();
    Refresh_Mode = 0;
    Variant_UA_UB_Flag = 1;
    Reset_Page_Flags();
    Reset_Joint_Record(&Joint_Master);
  }
  void TearDown() override {
    Free_Joint_Record(&Joint_Master);
    unsetenv("JX_UI_TRANSCRIPT");
    unsetenv("JX_APPLICATION_NUMBER");
    unsetenv("TEMP");
    Variant_UA_UB_Flag = 0;
    Reset_Page_Flags();
  }
  static std::string Joint_Text(const Joint_Rec* joint) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* file = open_memstream(&buffer, &size);
    Write_Joint_File(file, joint);
    std::fclose(file);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
  }
  std::string Transcript() const { return File_Text(root / "transcript"); }
  Temp_Folder temp_;
  fs::path root;
};

// The selection word's bits of the 15 flags: components 1–12 at bits 0–11, component 19 at
// bit 18, 20 at bit 19, 15 at bit 14 (bit = component number − 1).
TEST_F(PageFlagsTest, EachFlagPacksToItsBitAndUnpacksBack) {
  const int bits[Base_Component_Count] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 14};
  for (int i = 0; i < Base_Component_Count; ++i) {
    for (int& flag : Base_Component_Flags) flag = 0;
    Base_Component_Flags[i] = 1;
    Pack_Page_Flags(&Joint_Master);
    EXPECT_EQ(Joint_Master.component_flags, 1 << bits[i]) << "flag " << i;
    Base_Component_Flags[i] = 0;
    Unpack_Page_Flags(&Joint_Master);
    for (int j = 0; j < Base_Component_Count; ++j) EXPECT_EQ(Base_Component_Flags[j], i == j ? 1 : 0) << i << " " << j;
  }
}

TEST_F(PageFlagsTest, BitsWithoutAFlagAreClearedByThePack) {
  // Components 13, 14, 16, 17 and 18 have no flag: bits 12, 13, 15, 16, 17.
  Joint_Master.component_flags = (1 << 12) | (1 << 13) | (1 << 15) | (1 << 16) | (1 << 17) | 1;
  Unpack_Page_Flags(&Joint_Master);
  Pack_Page_Flags(&Joint_Master);
  EXPECT_EQ(Joint_Master.component_flags, 1);
}

TEST_F(PageFlagsTest, AllOnLeavesComponents9_15_19OffAndAllOffClearsEveryFlag) {
  Component_Selection_Request = 1;
  Run_Pending_Page_Actions(&Joint_Master);
  // Components 1–8, 10–12 and 20: bits 0–7, 9–11 and 19.
  const int all_on = 0xFF | (7 << 9) | (1 << 19);
  Pack_Page_Flags(&Joint_Master);
  EXPECT_EQ(Joint_Master.component_flags, all_on);
  EXPECT_EQ(Component_Selection_Request, 0);
  Component_Selection_Request = 1;
  Run_Pending_Page_Actions(&Joint_Master);
  Pack_Page_Flags(&Joint_Master);
  EXPECT_EQ(Joint_Master.component_flags, all_on);  // repeating changes nothing
  Component_Selection_Request = 2;
  Run_Pending_Page_Actions(&Joint_Master);
  Pack_Page_Flags(&Joint_Master);
  EXPECT_EQ(Joint_Master.component_flags, 0);
}

TEST_F(PageFlagsTest, CopyRequestsCopyOneConnectionOntoTheOther) {
  Joint_Geometry_Rec& g = Joint_Master.geometry;
  g.sides[1].connection_kind = Connection_Flange_Cleats;
  g.sides[1].n_bolt_rows = 3;
  Joint_Page_State.copy_from_left_pressed = 1;
  Run_Pending_Page_Actions(&Joint_Master);
  EXPECT_EQ(g.sides[0].connection_kind, Connection_Flange_Cleats);
  EXPECT_EQ(g.sides[0].n_bolt_rows, 3);
  EXPECT_EQ(Joint_Page_State.copy_from_left_pressed, 0);
  // Between page events the page holds the values: an edit goes there.
  Joint_Page_State.rows[0] = 5;
  Joint_Page_State.copy_from_right_pressed = 1;
  Run_Pending_Page_Actions(&Joint_Master);
  EXPECT_EQ(g.sides[1].n_bolt_rows, 5);
  EXPECT_EQ(Joint_Page_State.copy_from_right_pressed, 0);
}

// "wie links" copies the left connection in record units: the copy, saved, keeps its preload
// (F_p,C = 0.7·1000·245 = 171 500 N for M20 10.9) and its bolt areas A = 314.16 mm², A_s =
// 245 mm². Copied while the source held kN and cm², the copy would save 1000 × and 100 × too
// little.
TEST_F(PageFlagsTest, CopiedConnectionKeepsPreloadAndBoltAreas) {
  Joint_Master.uniform_bolts = 0;
  Joint_Side_Rec& left = Joint_Master.geometry.sides[1];
  Set_Fastener_Standard(&left.bolts);
  left.bolts.user_dimensions = 1, left.bolts.d = 20, left.bolts.delta_d = 2;
  left.bolts.A = 314.16, left.bolts.A_s = 245;
  left.F_p_C = 171500;
  Unpack_Page_Flags(&Joint_Master);
  for (int pass = 0; pass < 2; ++pass) {
    Joint_Page_State.copy_from_left_pressed = 1;
    Run_Pending_Page_Actions(&Joint_Master);
    Pack_Page_Flags(&Joint_Master);
    for (const Joint_Side_Rec* s : {&Joint_Master.geometry.sides[0], &left}) {
      EXPECT_NEAR(s->F_p_C, 171500, 1e-6) << pass;
      EXPECT_NEAR(s->bolts.A, 314.16, 1e-6) << pass;
      EXPECT_NEAR(s->bolts.A_s, 245, 1e-6) << pass;
    }
    Unpack_Page_Flags(&Joint_Master);
  }
}

TEST_F(PageFlagsTest, SpliceWithEqualBeamsMakesTheSecondBeamFollowTheFirst) {
  Joint_Geometry_Rec& g = Joint_Master.geometry;
  g.kind = Joint_Kind_Beam_Splice;
  g.sides[0].connection_kind = Connection_Splice_Plates;
  ASSERT_EQ(Set_Library_Profile_By_Name(&g.sides[0].beam.profile, "IPE300"), 0);
  Copy_Steel_Profile(&g.sides[0].beam.profile, &g.sides[1].beam.profile);
  Unpack_Page_Flags(&Joint_Master);
  EXPECT_EQ(Second_Beam_Follows_First_Flag, 1);
  EXPECT_EQ(Beam_Compare_Done_Flag, 1);
  ASSERT_EQ(Set_Library_Profile_By_Name(&g.sides[0].beam.profile, "IPE400"), 0);
  Run_Pending_Page_Actions(&Joint_Master);
  EXPECT_TRUE(Compare_Steel_Profiles(&g.sides[0].beam.profile, &g.sides[1].beam.profile));
}

TEST_F(PageFlagsTest, AnAllZeroCombinationIsKeptByThePack) {
  Alloc_Load_Set(&Joint_Master.load_set, 1, Load_Mode_Node);
  Pack_Page_Flags(&Joint_Master);
  EXPECT_EQ(Joint_Master.load_set.count, 1);
}

TEST_F(PageFlagsTest, ExportThenImportGivesTheSameJoint) {
  const std::string example = File_Text(fs::path(JX_SOURCE_DIR) / "examples/position/P1_01.INP");
  std::ofstream(root / "P1_01.INP", std::ios::binary) << example;
  ASSERT_EQ(Read_Project_File(), 0);
  // The joint as start-up leaves it (the option defaults applied), checked as the import
  // checks it.
  Run_Pending_Page_Actions(&Joint_Master);
  Pack_Page_Flags(&Joint_Master);
  Check_Joint_Data(&Joint_Master.geometry, 0, nullptr, 0, 0);
  Unpack_Page_Flags(&Joint_Master);
  const std::string before = Joint_Text(&Joint_Master);
  Variant_Export_Request = 1;
  Run_Pending_Page_Actions(&Joint_Master);
  ASSERT_TRUE(fs::exists(root / "JX-EC3UA#export.dat"));
  EXPECT_NE(Transcript().find("Die Daten wurden erfolgreich exportiert."), std::string::npos) << Transcript();
  Reset_Joint_Record(&Joint_Master);
  Variant_Import_Request = 1;
  Run_Pending_Page_Actions(&Joint_Master);
  EXPECT_NE(Transcript().find("Die Daten wurden erfolgreich importiert."), std::string::npos) << Transcript();
  EXPECT_EQ(Joint_Text(&Joint_Master), before);
  EXPECT_EQ(Variant_Import_Flag, 0);
}

// Read again while the page holds kN and cm², the project starts from the record units its
// file holds: packed, the preload (171 500 N) and the bolt areas (314.16 and 245 mm²) are
// those of the file.
TEST_F(PageFlagsTest, ReadingTheProjectAgainStartsFromRecordUnits) {
  const std::string example = File_Text(fs::path(JX_SOURCE_DIR) / "examples/position/P1_01.INP");
  std::ofstream(root / "P1_01.INP", std::ios::binary) << example;
  ASSERT_EQ(Read_Project_File(), 0);
  Pack_Page_Flags(&Joint_Master);
  Joint_Side_Rec& side = Joint_Master.geometry.sides[0];
  Joint_Master.uniform_bolts = 0;
  side.F_p_C = 171500;
  side.bolts.user_dimensions = 1, side.bolts.d = 20, side.bolts.delta_d = 2;
  side.bolts.A = 314.16, side.bolts.A_s = 245;
  ASSERT_EQ(Save_Project_File(), 0);
  Unpack_Page_Flags(&Joint_Master);
  ASSERT_EQ(Read_Project_File(), 0);
  Pack_Page_Flags(&Joint_Master);
  EXPECT_NEAR(side.F_p_C, 171500, 1e-6);
  EXPECT_NEAR(side.bolts.A, 314.16, 1e-6);
  EXPECT_NEAR(side.bolts.A_s, 245, 1e-6);
}

// A refused import keeps the joint as it was (before, it was reset to the defaults, which a
// save then wrote over the position's input).
TEST_F(PageFlagsTest, ApplicationSplicePlatesRefusesABeamToColumnJoint) {
  Joint_Master.geometry.kind = Joint_Kind_Beam_To_Column;
  Export_Variant_Data();
  setenv("JX_APPLICATION_NUMBER", "165", 1);
  Joint_Master.further_settings = 1;
  const std::string before = Joint_Text(&Joint_Master);
  Import_Variant_Data();
  EXPECT_EQ(Transcript().find("erfolgreich importiert"), std::string::npos) << Transcript();
  EXPECT_NE(Transcript().find("Die bisherigen Daten bleiben erhalten."), std::string::npos) << Transcript();
  EXPECT_EQ(Joint_Text(&Joint_Master), before);
}

TEST_F(PageFlagsTest, ABrokenOrMissingExchangeFileIsReported) {
  Import_Variant_Data();
  EXPECT_NE(Transcript().find("Fehler bei der Dateiöffnung | Die Daten können nicht importiert werden!"),
            std::string::npos)
      << Transcript();
  std::ofstream(root / "JX-EC3UA#export.dat") << " 18\n 999999999 x\n";
  Joint_Master.further_settings = 1;
  const std::string before = Joint_Text(&Joint_Master);
  Import_Variant_Data();
  EXPECT_NE(Transcript().find("Lesefehler"), std::string::npos) << Transcript();
  EXPECT_NE(Transcript().find("Die bisherigen Daten bleiben erhalten."), std::string::npos) << Transcript();
  EXPECT_EQ(Joint_Text(&Joint_Master), before);
  // A folder in place of the exchange file cannot be replaced.
  fs::remove(root / "JX-EC3UA#export.dat");
  fs::create_directories(root / "JX-EC3UA#export.dat" / "x");
  Export_Variant_Data();
  EXPECT_NE(Transcript().find("Fehler bei der Dateiöffnung | Die Daten können nicht exportiert werden!"),
            std::string::npos);
}

TEST_F(PageFlagsTest, ImportClearsTheForcesTheJointTypeDoesNotHave) {
  // A frame corner of sub-kind 2 keeps V and M of the left beam and clears its N; the columns
  // are cleared. Frame corners belong to application 154.
  setenv("JX_APPLICATION_NUMBER", "154", 1);
  Joint_Master.geometry.kind = Joint_Kind_Frame_Corner;
  Joint_Master.geometry.sub_kind = 2;
  Alloc_Load_Set(&Joint_Master.load_set, 1, Load_Mode_Node);
  Load_Case_Rec& c = Joint_Master.load_set.node_cases[0];
  for (int m = 0; m < 4; ++m)
    for (int v = 0; v < 3; ++v) Load_Case_Member(&c, m)[v] = 1000.0 * (m + 1) + v + 1;
  FILE* file = std::fopen((root / "JX-EC3UA#export.dat").c_str(), "w");
  ASSERT_EQ(Write_Joint_File(file, &Joint_Master), 0);
  std::fclose(file);
  Import_Variant_Data();
  const Load_Case_Rec& r = Joint_Master.load_set.node_cases[0];
  EXPECT_EQ(r.b[0], 1001.0);
  EXPECT_EQ(r.b2[0], 0.0);
  EXPECT_EQ(r.b2[1], 2002.0);
  EXPECT_EQ(r.b2[2], 2003.0);
  for (int v = 0; v < 3; ++v) EXPECT_EQ(r.c1[v], 0.0);
  for (int v = 0; v < 3; ++v) EXPECT_EQ(r.c2[v], 0.0);
}

}  // namespace

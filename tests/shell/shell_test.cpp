#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include "fixtures/file_size_limit.h"
#include "fixtures/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "annex/nad_params.h"
#include "annex/sheets/nad_selection.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "results/result_records.h"
#include "joint/project_file.h"
#include "list/list_support.h"
#include "platform/ui_script.h"
#include "shell/interactive_start.h"
#include "shell/page_flags.h"
#include "shell/print_list.h"
#include "shell/project_files.h"
#include "verification/joint_verification.h"

namespace {

namespace fs = std::filesystem;

// A position P1 with file number 3 in a folder of its own.
class ShellFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = temp_.Path();
    Set_Component_Base_Path((root / "P1").c_str());
    File_Id = 3;
    std::snprintf(Project_File_Name, sizeof Project_File_Name, "_03.INP");
    std::snprintf(List_File_Name, sizeof List_File_Name, "_03.OLI");
    setenv("DATA", JX_DATA_DIR, 1);
    setenv("JX_UI_TRANSCRIPT", (root / "transcript").c_str(), 1);
    unsetenv("JX_APPLICATION_NUMBER");
    Refresh_Mode = 0;
    Init_New_Joint_Record(&Joint_Master);
  }
  void TearDown() override {
    Free_Joint_Record(&Joint_Master);
    unsetenv("JX_UI_TRANSCRIPT");
    Refresh_Mode = 0;
  }
  Temp_Folder temp_;
  fs::path root;
};

TEST_F(ShellFilesTest, TheExamplePositionIsSavedBackByteForByte) {
  const std::string example = File_Text(fs::path(JX_SOURCE_DIR) / "examples/position/P1_01.INP");
  ASSERT_FALSE(example.empty());
  std::ofstream(root / "P1_03.INP", std::ios::binary) << example;
  Refresh_Mode = 1;
  Variant_UA_UB_Flag = 1;  // application 153, as the program entry sets it
  ASSERT_EQ(Read_Project_File(), 0);
  EXPECT_EQ(Joint_Master.load_set.count, 2);
  EXPECT_EQ(Joint_Master.load_set.node_cases[1].b[1], -90e6);  // LK 2: M_b = -90 kNm
  ASSERT_EQ(Save_Project_File(), 0);
  const std::string saved = File_Text(root / "P1_03.INP");
  std::size_t at = 0;
  while (at < saved.size() && at < example.size() && saved[at] == example[at]) ++at;
  EXPECT_TRUE(saved == example) << "first difference at " << at << ": " << saved.substr(at > 60 ? at - 60 : 0, 120);
  Variant_UA_UB_Flag = 0;
}

TEST_F(ShellFilesTest, SavedProjectIsReadBackWithItsAnnex) {
  Joint_Master.geometry.kind = 1;
  Joint_Master.print_options.numbering_off = 1;
  Select_NAD_By_Name("EC-Standardparameter");
  ASSERT_EQ(Save_Project_File(), 0);
  const std::string saved = File_Text(root / "P1_03.INP");
  EXPECT_NE(saved.find("\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n"), std::string::npos) << saved;

  Init_New_Joint_Record(&Joint_Master);
  Select_NAD_By_Name("Deutschland");
  EXPECT_EQ(Read_Project_File(), 0);
  EXPECT_EQ(Joint_Master.geometry.kind, 1);
  EXPECT_EQ(Joint_Master.print_options.numbering_off, 1);
  EXPECT_STREQ(Active_NAD_Name, "EC-Standardparameter");
  EXPECT_FALSE(fs::exists(root / "transcript"));
}

TEST_F(ShellFilesTest, FailedSaveLeavesThePreviousFile) {
  std::ofstream(root / "P1_03.INP") << "alt\n";
  Set_Component_Base_Path((root / "gone" / "P1").c_str());
  EXPECT_NE(Save_Project_File(), 0);
  EXPECT_EQ(File_Text(root / "P1_03.INP"), "alt\n");
  int leftovers = 0;
  for (const auto& entry : fs::directory_iterator(root)) leftovers += entry.path().filename() != "P1_03.INP";
  EXPECT_EQ(leftovers, 0);
}

TEST_F(ShellFilesTest, AWriteThatFailsHalfWayLeavesThePreviousFileWhole) {
  std::ofstream(root / "P1_03.INP") << "alt\n";
  Reset_Joint_Record(&Joint_Master);
  // Files may grow to 2 kB only: the joint's block fails part-way through.
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 2048;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int result = Save_Project_File();
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(File_Text(root / "P1_03.INP"), "alt\n");
  int leftovers = 0;
  for (const auto& entry : fs::directory_iterator(root)) leftovers += entry.path().filename() != "P1_03.INP";
  EXPECT_EQ(leftovers, 0);
}

TEST_F(ShellFilesTest, NewPositionGetsDefaultsAndNoImportBackup) {
  std::ofstream(root / "P1_03.INP") << " -1\n";
  std::ofstream(root / "P1_03.EXP") << "Import\n";
  Joint_Master.further_settings = 1;
  EXPECT_EQ(Read_Project_File(), 0);
  EXPECT_EQ(Joint_Master.further_settings, 0);
  EXPECT_FALSE(fs::exists(root / "P1_03_TMP.EXP"));
  EXPECT_FALSE(fs::exists(root / "transcript"));  // no message
}

TEST_F(ShellFilesTest, ReadFailureOutsideTheBatchRoadGivesDefaultsAndAMessage) {
  std::ofstream(root / "P1_03.INP") << " 1\n 0 0\n";
  std::ofstream(root / "P1_03.EXP") << "Import\n";
  Joint_Master.further_settings = 1;
  EXPECT_EQ(Read_Project_File(), 0);
  EXPECT_EQ(Joint_Master.further_settings, 0);
  EXPECT_EQ(File_Text(root / "P1_03_TMP.EXP"), "Import\n");
  const std::string transcript = File_Text(root / "transcript");
  EXPECT_NE(transcript.find("Lesefehler"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("Die Daten können nicht gelesen werden!"), std::string::npos);
}

// Saving after the defaults would write over the input that did not read: it is kept beside
// itself first, byte for byte, and the message names the copy.
TEST_F(ShellFilesTest, AnUnreadableInputIsKeptBeforeTheDefaultsCanBeSavedOverIt) {
  // No version: nothing in it is a joint's record.
  const std::string broken = std::string("\xff\0garbage", 9);
  std::ofstream(root / "P1_03.INP", std::ios::binary) << broken;
  EXPECT_EQ(Read_Project_File(), 0);
  EXPECT_EQ(File_Text(root / "P1_03.INP.bak"), broken);
  const std::string transcript = File_Text(root / "transcript");
  EXPECT_NE(transcript.find("Die nicht lesbare Datei bleibt als P1_03.INP.bak erhalten."), std::string::npos) << transcript;
  ASSERT_EQ(Save_Project_File(), 0);
  EXPECT_EQ(File_Text(root / "P1_03.INP.bak"), broken);
}

// A joint that ends in a record: the window names it and ends before anything is written; the
// defaults are never offered for saving over it.
TEST_F(ShellFilesTest, AnInputEndingInARecordIsNamedAndLeftAsItIs) {
  const std::string broken = std::string(" 18\n 790271 1 1\n 2\n\xff\0garbage", 28);
  std::ofstream(root / "P1_03.INP", std::ios::binary) << broken;
  EXPECT_EQ(Read_Project_File(), Project_File_Refused_Value);
  EXPECT_EQ(File_Text(root / "P1_03.INP"), broken);
  EXPECT_FALSE(fs::exists(root / "P1_03.INP.bak"));
  const std::string transcript = File_Text(root / "transcript");
  EXPECT_NE(transcript.find("Datensatz Teilsicherheitsbeiwerte, Zeile 4: der 1. Wert \""), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("garbage\" ist keine ganze Zahl"), std::string::npos) << transcript;
  EXPECT_EQ(transcript.find("Unzulässiger Wert"), std::string::npos) << transcript;
}

TEST_F(ShellFilesTest, ReadFailureOnTheBatchRoadEndsWithoutList) {
  std::ofstream(root / "P1_03.INP") << " 1\n 0 0\n";
  std::ofstream(root / "P1_03.OLI") << "alt\n";
  Refresh_Mode = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read_Project_File(), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Lesefehler"), std::string::npos);
  EXPECT_FALSE(fs::exists(root / "P1_03.OLI"));
}

TEST_F(ShellFilesTest, ImportInformationIsRestoredFromItsBackup) {
  std::ofstream(root / "P1_03.EXP") << "neu\n";
  std::ofstream(root / "P1_03_TMP.EXP") << "alt\n";
  Restore_Force_Import_Info();
  EXPECT_EQ(File_Text(root / "P1_03.EXP"), "alt\n");
  EXPECT_FALSE(fs::exists(root / "P1_03_TMP.EXP"));
  // Without an import information at start-up the one written since is deleted.
  Restore_Force_Import_Info();
  EXPECT_FALSE(fs::exists(root / "P1_03.EXP"));
}

// On a nearly full disk the backup of an import information of 65 800 bytes cannot be made
// (a 32 kB file-size limit): the session says so at start-up, and leaving without saving keeps
// the import information byte for byte instead of putting a cut copy in its place.
TEST_F(ShellFilesTest, AnImportBackupThatDoesNotFitKeepsTheImportInformation) {
  ASSERT_EQ(Save_Project_File(), 0);
  std::string info;
  while (info.size() < 65800) info += "KWQ-Export-Bauteil: Riegel R1 (letzte Aktion: Berechnung)\n";
  info.resize(65800);
  std::ofstream(root / "P1_03.EXP", std::ios::binary) << info;
  int read = 0;
  {
    File_Size_Limit limit(32768);
    ASSERT_TRUE(limit.Set());
    read = Read_Project_File();
  }
  EXPECT_EQ(read, 0);
  EXPECT_FALSE(fs::exists(root / "P1_03_TMP.EXP"));
  const std::string transcript = File_Text(root / "transcript");
  EXPECT_NE(transcript.find("können nicht gesichert werden."), std::string::npos) << transcript;
  Restore_Force_Import_Info();
  EXPECT_EQ(File_Text(root / "P1_03.EXP"), info);
  Delete_Temp_Files();
  int files = 0;
  for (const auto& entry : fs::directory_iterator(root)) files += entry.is_regular_file();
  EXPECT_EQ(files, 3);  // input, import information, transcript
}

// A backup that a stopped session left, with no import information at start-up, is never put
// in place of the one a later import writes; the batch road makes no backup and leaves a
// session's alone.
TEST_F(ShellFilesTest, AStaleImportBackupIsNotRestored) {
  ASSERT_EQ(Save_Project_File(), 0);
  std::ofstream(root / "P1_03_TMP.EXP") << "from a stopped session\n";
  ASSERT_EQ(Read_Project_File(), 0);
  EXPECT_FALSE(fs::exists(root / "P1_03_TMP.EXP"));
  std::ofstream(root / "P1_03.EXP") << "imported now\n";
  Restore_Force_Import_Info();
  EXPECT_FALSE(fs::exists(root / "P1_03.EXP"));

  Refresh_Mode = 1;
  std::ofstream(root / "P1_03.EXP") << "imported\n";
  std::ofstream(root / "P1_03_TMP.EXP") << "a session's backup\n";
  ASSERT_EQ(Read_Project_File(), 0);
  Delete_Temp_Files();
  EXPECT_EQ(File_Text(root / "P1_03_TMP.EXP"), "a session's backup\n");
  EXPECT_EQ(File_Text(root / "P1_03.EXP"), "imported\n");
}

TEST_F(ShellFilesTest, GraphicsWindowFileAndTemporaryFiles) {
  std::snprintf(Position_Number, sizeof Position_Number, "12");
  std::snprintf(Position_Title, sizeof Position_Title, "Stütze A"_cp);
  Update_Graphics_Window();
  EXPECT_EQ(File_Text(root / "P1_03.tmp"), " 9999\n");
  EXPECT_EQ(std::string(Graphics_Window_Title), "Position~12:~Stütze~A"_cp);
  EXPECT_EQ(std::string(Graphics_Window_File_Name), (root / "P1_03.tmp").string());

  Joint_Master.separate_graphics_window = 1;
  Unpack_Page_Flags(&Joint_Master);  // between page events the pages hold kN and cm²
  Update_Graphics_Window();
  {
    // The graphics window reads the joint in the project file's layout and units.
    Pack_Page_Flags(&Joint_Master);
    FILE* expected = std::fopen((root / "expected").c_str(), "w");
    ASSERT_EQ(Write_Joint_File(expected, &Joint_Master), 0);
    std::fclose(expected);
    Unpack_Page_Flags(&Joint_Master);
    EXPECT_EQ(File_Text(root / "P1_03.tmp"), File_Text(root / "expected"));
  }

  std::ofstream(root / "P1_03_TMP.EXP") << "alt\n";
  Delete_Temp_Files();
  EXPECT_FALSE(fs::exists(root / "P1_03.tmp"));
  EXPECT_FALSE(fs::exists(root / "P1_03_TMP.EXP"));
}

TEST_F(ShellFilesTest, ListBuildWritesTheHeadAndTheSummary) {
  std::snprintf(Position_Number, sizeof Position_Number, "12");
  std::snprintf(Position_Title, sizeof Position_Title, "Riegel");
  Joint_Master.run_checks = 1;
  Joint_Master.use_component_method = 1;
  // Welded to its end plate: a beam without welds would not pass the data check.
  for (Joint_Side_Rec& s : Joint_Master.geometry.sides)
    for (Weld_Geometry_Rec& w : s.welds) w.a = 4.0;
  Build_Print_List();
  const std::string list = File_Text(root / "P1_03.OLI");
  EXPECT_EQ(list.rfind("#RESERVE 16\n#CONTENTS\n POS. 12: Riegel\n", 0), 0u) << list;
  // No combination carries a load, but the components of this joint report failures (1, 2, 4, 7)
  // before the checks are reached, so it counts as not verified.
  ASSERT_NE(Joint_Master.page_results, nullptr);
  EXPECT_NE(list.find("Fehler bei der Berechnung der Grundkomponente(n)"_cp), std::string::npos) << list;
  EXPECT_EQ(Joint_Master.governing_load_case, 1);
  EXPECT_EQ(Joint_Master.not_all_verified, 1);
}

TEST_F(ShellFilesTest, EndDialogOutcomes) {
  std::ofstream(root / "P1_03.tmp") << " 9999\n";
  EXPECT_EQ(End_Editing(0), 0);
  EXPECT_FALSE(fs::exists(root / "P1_03.INP"));
  EXPECT_FALSE(fs::exists(root / "P1_03.tmp"));
  EXPECT_EQ(End_Editing(2), 1);
  EXPECT_TRUE(fs::exists(root / "P1_03.INP"));
  EXPECT_FALSE(fs::exists(root / "P1_03.OLI"));
  EXPECT_EQ(End_Editing(1), 1);
  EXPECT_TRUE(fs::exists(root / "P1_03.OLI"));
}

TEST_F(ShellFilesTest, AFailedSaveStaysInTheSessionWithTheOldInputWhole) {
  std::ofstream(root / "P1_03.INP") << "alt\n";
  Reset_Joint_Record(&Joint_Master);
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 2048;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int code = End_Editing(2);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(code, -1);  // the session goes on
  EXPECT_EQ(File_Text(root / "P1_03.INP"), "alt\n");
  EXPECT_NE(File_Text(root / "transcript").find("Schreibfehler !!!"), std::string::npos);
  EXPECT_EQ(End_Editing(-1), -1);  // Break
}

TEST_F(ShellFilesTest, AListThatCannotBeWrittenIsReportedAndNotShown) {
  // A preview and a print go under the preview's name.
  fs::create_directories(root / "P1_03_VS.OLI" / "x");
  Show_Or_Print_List(0);
  Show_Or_Print_List(1);
  const std::string transcript = File_Text(root / "transcript");
  // It names the preview's list and what stands in its place.
  EXPECT_NE(transcript.find("P1_03_VS.OLI kann nicht geschrieben werden (an ihrer Stelle steht ein Ordner)."),
            std::string::npos)
      << transcript;
  EXPECT_EQ(transcript.find("list view"), std::string::npos) << transcript;
  EXPECT_EQ(transcript.find("list print"), std::string::npos) << transcript;
}

TEST_F(ShellFilesTest, ManyCombinationsAskOnceBeforeTheFirstListAndNeverInTableForm) {
  Alloc_Load_Set(&Joint_Master.load_set, 11, Load_Mode_Node);
  for (int i = 0; i < 11; ++i) Joint_Master.load_set.node_cases[i].b[1] = -1e6 * (i + 1);  // none empty
  Joint_Master.print_options.results_level = 3;
  Print_Warning_Once_Flag = 1;
  EXPECT_EQ(Confirm_Many_Load_Combinations(), 1);
  EXPECT_EQ(Print_Warning_Once_Flag, 1);  // table form: no question
  Joint_Master.print_options.results_level = 1;
  std::ofstream(root / "script") << "key Esc\n";
  setenv("JX_UI_SCRIPT", (root / "script").c_str(), 1);
  UI_Script_Reset();
  Show_Or_Print_List(0);  // asked; Break leaves the list unwritten
  EXPECT_EQ(Print_Warning_Once_Flag, 0);
  EXPECT_FALSE(fs::exists(root / "P1_03_VS.OLI"));
  Show_Or_Print_List(0);  // no question now: the list is written and shown
  EXPECT_TRUE(fs::exists(root / "P1_03_VS.OLI"));
  EXPECT_FALSE(fs::exists(root / "P1_03.OLI"));  // the position's list is the saved joint's
  EXPECT_NE(File_Text(root / "transcript").find("list view"), std::string::npos);
  unsetenv("JX_UI_SCRIPT");
  UI_Script_Reset();
  Print_Warning_Once_Flag = 1;
}

TEST_F(ShellFilesTest, TheShortListKeepsThePrintOptions) {
  Print_Options_Rec& p = Joint_Master.print_options;
  p.graphic = 1;
  p.results_level = 2;
  p.rules = 1;
  p.tolerance = 3.0;
  Quick_View_Minimal_List();
  EXPECT_EQ(p.graphic, 1);
  EXPECT_EQ(p.results_level, 2);
  EXPECT_EQ(p.rules, 1);
  EXPECT_EQ(p.tolerance, 3.0);
  // The short list reserves 6 cm (no graphic) and is shown, under the preview's name.
  EXPECT_EQ(File_Text(root / "P1_03_VS.OLI").rfind("#RESERVE 6\n", 0), 0u);
  EXPECT_FALSE(fs::exists(root / "P1_03.OLI"));
  EXPECT_NE(File_Text(root / "transcript").find("list view"), std::string::npos);
}

TEST_F(ShellFilesTest, ClosingTheWindowAsksAndCleansUpWithoutSaving) {
  std::ofstream(root / "script") << "answer no\nanswer yes\n";
  setenv("JX_UI_SCRIPT", (root / "script").c_str(), 1);
  UI_Script_Reset();
  std::ofstream(root / "P1_03.tmp") << " 9999\n";
  std::ofstream(root / "P1_03.EXP") << "neu\n";
  std::ofstream(root / "P1_03_TMP.EXP") << "alt\n";
  EXPECT_EQ(Confirm_Window_Close(), 0);  // "no": the program goes on, nothing is touched
  EXPECT_TRUE(fs::exists(root / "P1_03.tmp"));
  EXPECT_EQ(Confirm_Window_Close(), 32768);
  EXPECT_FALSE(fs::exists(root / "P1_03.tmp"));
  EXPECT_EQ(File_Text(root / "P1_03.EXP"), "alt\n");  // the import of the session is undone
  EXPECT_FALSE(fs::exists(root / "P1_03.INP"));
  EXPECT_NE(File_Text(root / "transcript").find("Aktuelle Bearbeitung abbrechen?"), std::string::npos);
  unsetenv("JX_UI_SCRIPT");
  UI_Script_Reset();
}

TEST(ShellVariants, RegisterTabsAndHelpFiles) {
  struct Case {
    int application;
    std::vector<int> codes;
    const char* help;
  };
  const Case cases[] = {
      {161, {10001, 10003, 10004, 10005}, "RARU_161.HLP"},
      {165, {10001, 10003, 10004, 10005}, "RARU_165.HLP"},
      {153, {10001, 10002, 10003, 10006, 10004, 10005}, "RARU_153.HLP"},
      {154, {10001, 10002, 10003, 10006, 10004, 10005}, "RARU_154.HLP"},
      {166, {10001, 10002, 10003, 10004, 10005}, "RARU_153.HLP"},
  };
  for (const Case& c : cases) {
    Register_Tab_Rec tabs[6];
    const int count = Get_Register_Tabs(c.application, tabs);
    ASSERT_EQ(count, static_cast<int>(c.codes.size())) << c.application;
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(tabs[i].code, c.codes[i]);
      EXPECT_EQ(tabs[i].x0, 4 + 71 * i);  // tabs of 70 pixels side by side
      EXPECT_EQ(tabs[i].x1, 74 + 71 * i);
    }
    EXPECT_STREQ(Get_Help_File_Name(c.application), c.help);
  }
}

}  // namespace

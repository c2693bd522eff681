// The annex selection and warning sheets under an event script.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex/nad_file.h"
#include "annex/nad_params.h"
#include "annex/sheets/nad_selection.h"
#include "annex_test_support.h"
#include "fixtures/transcript_capture.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

using annex_test::Scratch_Folders;
using annex_test::Write_Text;
using annex_test::Written;

namespace {

// The sheets open at the screen centre (640, 512): the selection sheet spans 495 … 785 and
// 367 … 656, the warning sheet 510 … 770 and 400 … 624.
constexpr const char* Click_Selection_Ok = "click 752 633\n";
constexpr const char* Click_Selection_Cancel = "click 520 633\n";
constexpr const char* Click_Editor_Button = "click 745 409\n";
std::string Click_Row(int i) { return "click 600 " + std::to_string(442 + 25 * i) + "\n"; }
constexpr const char* Click_Warning_Ok = "click 730 408\n";
constexpr const char* Click_Warning_Choose = "click 705 580\n";

class NadSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    NAD_Params_Rec set = {};
    Init_NAD_Params_Standard_Annex(&set);
    Write_Text(folders_.data() / "NAD" / "Standard.NAD", Written([&](FILE* f) { Write_NAD_File(f, &set); }));
    Init_NAD_Params_German_Annex(&set);
    Write_Text(folders_.data() / "NAD" / "Deutschland.NAD", Written([&](FILE* f) { Write_NAD_File(f, &set); }));
    Reset_NAD_Params(&set);
    set.kind = 7;
    std::snprintf(set.name, sizeof set.name, "%s", "Nordland");
    set.ec3.ec3_1.gamma_M1 = 1.05;
    Write_Text(folders_.dram() / "NADS" / "1.NAD", Written([&](FILE* f) { Write_NAD_File(f, &set); }));
    Free_NAD_Params(&set);
    setenv("EXEC", JX_BINARY_DIR "/bin", 1);
    Init_Prop_Sheets();
  }
  void TearDown() override {
    unsetenv("EXEC");
    unsetenv("JX_NAD_EDITOR_NAME");
  }
  Scratch_Folders folders_;
  Transcript_Capture transcript_;
};

TEST_F(NadSheets, ChoosingAnAnnexLoadsIt) {
  transcript_.Script(Click_Row(2) + Click_Selection_Ok);
  EXPECT_EQ(Open_NAD_Selection_Sheet(), 1);
  EXPECT_STREQ(Get_NAD_Name(), "Nordland");
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.05);
}

TEST_F(NadSheets, CancelRestoresTheAnnexOfTheOpening) {
  Select_NAD_By_Name("EC-Standardparameter");
  Get_NAD_EC3_Params()->ec3_1.gamma_M1 = 1.7;  // changed in memory: the cancel reloads the file
  transcript_.Script(Click_Row(1) + Click_Row(2) + Click_Selection_Cancel);
  EXPECT_EQ(Open_NAD_Selection_Sheet(), 1);
  EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.00);
}

TEST_F(NadSheets, EditorAddsAnAnnexThatCanBeChosenAtOnce) {
  setenv("JX_NAD_EDITOR_NAME", "Neuland", 1);
  transcript_.Script(std::string(Click_Editor_Button) + Click_Row(3) + Click_Selection_Ok);
  Open_NAD_Selection_Sheet();
  EXPECT_STREQ(Get_NAD_Name(), "Neuland");
  EXPECT_EQ(Active_NAD.user_defined, 1);
  EXPECT_NE(transcript_.Text().find("NAD-Kolvo Deutschland"), std::string::npos);
}

TEST_F(NadSheets, MissingEditorLeavesTheListAsItWas) {
  setenv("EXEC", folders_.root().c_str(), 1);
  transcript_.Script(std::string(Click_Editor_Button) + Click_Selection_Ok);
  Open_NAD_Selection_Sheet();
  EXPECT_EQ(NAD_List_Count, 3);
  EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
}

TEST_F(NadSheets, EndedSessionCountsAsCancel) {
  Select_NAD_By_Name("Nordland");
  transcript_.Script(Click_Row(0));  // then the script runs dry
  Open_NAD_Selection_Sheet();
  EXPECT_STREQ(Get_NAD_Name(), "Nordland");
}

TEST_F(NadSheets, WarningForAnUnknownAnnex) {
  transcript_.Script(Click_Warning_Ok);
  EXPECT_EQ(Select_NAD_By_Name("Atlantis"), 0);
  EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.10);
}

TEST_F(NadSheets, WarningLeadsToTheSelection) {
  transcript_.Script(std::string(Click_Warning_Choose) + Click_Row(0) + Click_Selection_Ok);
  EXPECT_EQ(Select_NAD_By_Name("Atlantis"), 1);
  EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.00);
}

TEST_F(NadSheets, LongNamesAreShortenedOnlyOnScreen) {
  const std::string long_name = "Ein sehr langer Name eines nationalen Anhangs";
  Write_Text(folders_.dram() / "NADS" / "2.NAD", "NAD/Version 1\n\n 3 \xAE" + long_name + "\xAF 0\n");
  Build_NAD_List();
  Define_Prop_Sheet(0, 0, 400, 400, 1, 0, "Test", 40, 1);
  const int area = Create_Scrollable_View_Area(10, 10, 300, 300, 0, 1);
  Draw_NAD_List(area);
  std::string shown;
  for (const View_Item_Rec* it = View_Area(area)->first_item; it; it = it->next)
    if (it->type == VIEW_TEXT && it->text && std::strncmp(it->text, "Ein", 3) == 0) shown = it->text;
  ASSERT_FALSE(shown.empty());
  EXPECT_LT(shown.size(), long_name.size());
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  EXPECT_EQ(long_name.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0);
  EXPECT_EQ(std::string(NAD_List[3].name), long_name);
  Delete_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
}

}  // namespace

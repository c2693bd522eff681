// The dialog of the stand-alone checks driven by an event script on a copy of the bundled
// example: confirming saves what was edited, cancelling or a lost session leave the file byte
// for byte, the pages follow the check switches and the silent run after a change of page gives
// the maximum utilisation of the example's hand calculation.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/temp_folder.h"
#include "fixtures/transcript_capture.h"
#include "foundation/memory.h"
#include "foundation/refresh_mode.h"
#include "platform/prop_sheets.h"
#include "platform/window_screen.h"
#include "sheetkit/modal_sheets.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/view_areas.h"
#include "single_checks/single_component_editor.h"
#include "single_checks/single_component_file.h"

namespace {

namespace fs = std::filesystem;

// Screen points of the page "Allgemein" (the sheet centred on 1280 × 1024): the switch "mit
// Bemessungslasten", the switch of the bolted check; Enter confirms, Esc cancels.
constexpr const char* Loads_Switch = "click 186 363\n";
constexpr const char* Bolted_Switch = "click 186 257\n";
// The T-stub page: the row count, then the force fields of rows 1 … 3 once there are three rows;
// forces are typed in kN.
constexpr const char* Tstub_Three_Rows =
    "tab 1003\nclick 419 464\nvalue 3\nclick 993 357\nvalue 100\nclick 993 392\nvalue 80\nclick 993 425\nvalue 60\n";

int Session_Ended_With = -1;

class SingleComponentEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", JX_DATA_DIR, 1);
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 1;  // version notices go nowhere
    path_ = fs::path(folder_.Path()) / "SC.EIN";
    fs::copy_file(fs::path(JX_SOURCE_DIR) / "examples/single_component/SC.EIN", path_);
    original_ = File_Text(path_);
  }
  void TearDown() override {
    KWQ_Reset_Sheets();
    Refresh_Mode = saved_refresh_;
  }
  // Runs the dialog on the copy with the script.
  int Run(const std::string& script) {
    KWQ_Reset_Sheets();
    Reset_View_Area_Slots();
    Session_Ended_With = -1;
    KWQ_Set_Session_End_Handler([](int code) { Session_Ended_With = code; });
    KWQSetCloseFct(nullptr);
    transcript_.Script(script);
    Init_Prop_Sheets();
    Reset_Sheet_Centres();
    Sheet_Depth = 0;
    return Edit_Single_Component_File(path_.c_str());
  }
  Single_Component_Rec Saved() {
    Single_Component_Rec rec{};
    Init_Single_Component_Rec(&rec);
    EXPECT_EQ(Load_Single_Component_File(path_.c_str(), &rec), 0);
    return rec;
  }

  Temp_Folder folder_;
  Transcript_Capture transcript_;
  fs::path path_;
  std::string original_;
  int saved_refresh_ = 0;
};

TEST_F(SingleComponentEditor, ConfirmSavesTheEditCancelAndALostSessionLeaveTheFile) {
  const struct {
    std::string script;
    int result;
    bool changed;
  } runs[] = {
      {std::string(Loads_Switch) + "key Enter\n", 1, true},
      {std::string(Loads_Switch) + "key Esc\n", 0, false},
      {std::string(Loads_Switch) + "tab 1003\ntab 1000\nkey Esc\n", 0, false},
      {std::string(Loads_Switch) + "end\n", 0, false},
  };
  for (const auto& run : runs) {
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << original_;
    EXPECT_EQ(Run(run.script), run.result) << run.script;
    if (run.changed) {
      Single_Component_Rec rec = Saved();
      EXPECT_EQ(rec.with_loads, 0) << run.script;
      EXPECT_EQ(rec.bolted_on, 1) << run.script;
      Free_Single_Component_Rec(&rec);
    } else {
      EXPECT_EQ(File_Text(path_), original_) << run.script;
    }
  }
  // Nothing but the document is left in its folder (no temporary file of the save).
  int files = 0;
  for (const auto& e : fs::directory_iterator(folder_.Path())) files += e.path().filename() != "transcript.txt";
  EXPECT_EQ(files, 1);
}

// OK without any change rewrote a field of the example (line 63: the bolts per row, stored 0,
// came back as 2): now the file stays byte for byte, and a changed one is saved as before.
TEST_F(SingleComponentEditor, AnUnchangedDialogWritesNothing) {
  const auto line = [](const std::string& text, int n) {
    std::size_t at = 0;
    for (int k = 1; k < n; ++k) at = text.find('\n', at) + 1;
    return text.substr(at, text.find('\n', at) - at);
  };
  ASSERT_EQ(line(original_, 63), " 1 0 0.000000 0.000000 0.000000 2 0.000000 0");
  const auto time = fs::last_write_time(path_);
  EXPECT_EQ(Run("key Enter\n"), 1);
  EXPECT_EQ(File_Text(path_), original_);
  EXPECT_EQ(fs::last_write_time(path_), time);
  EXPECT_EQ(Run("tab 1003\ntab 1000\nkey Enter\n"), 1);
  EXPECT_EQ(File_Text(path_), original_);
  EXPECT_EQ(Run(std::string(Loads_Switch) + "key Enter\n"), 1);
  EXPECT_NE(File_Text(path_), original_);
}

// A save that fails is told in a message box, not on standard error alone; the exit is 2.
TEST_F(SingleComponentEditor, AFailedSaveIsToldInABox) {
  path_ = fs::path(folder_.Path()) / "missing" / "SC.EIN";
  EXPECT_EQ(Run("key Enter\n"), 2);
  const std::string said = transcript_.Text();
  EXPECT_NE(said.find("message: "), std::string::npos) << said;
  EXPECT_NE(said.find("SC.EIN kann nicht geschrieben werden (der Ordner der Datei fehlt)."), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(path_));
}

// The main road: the T-stub from one row to three with 100, 80 and 60 kN, confirmed, is saved in
// N (100 000, 80 000, 60 000); the same edits cancelled leave the file byte for byte.
TEST_F(SingleComponentEditor, TstubRowsAndForcesTypedInKilonewtonAreSavedInNewton) {
  EXPECT_EQ(Run(std::string(Tstub_Three_Rows) + "key Esc\n"), 0);
  EXPECT_EQ(File_Text(path_), original_);
  EXPECT_EQ(Run(std::string(Tstub_Three_Rows) + "key Enter\n"), 1);
  Single_Component_Rec rec = Saved();
  EXPECT_EQ(rec.tstub_tension.n_b, 3);
  EXPECT_DOUBLE_EQ(rec.tstub_tension.F_t_Ed[0], 100000.0);
  EXPECT_DOUBLE_EQ(rec.tstub_tension.F_t_Ed[1], 80000.0);
  EXPECT_DOUBLE_EQ(rec.tstub_tension.F_t_Ed[2], 60000.0);
  // Everything else of the T-stub as it was: its flange plate and distances.
  EXPECT_DOUBLE_EQ(rec.tstub_tension.e, 50.0);
  EXPECT_DOUBLE_EQ(rec.tstub_tension.m, 30.0);
  EXPECT_EQ(rec.tstub_compression_on, 1);
  Free_Single_Component_Rec(&rec);
}

// A tab clicked right after the pointer left the page (no pause between the move and the
// press) shows its page: the three rows typed there are saved.
TEST_F(SingleComponentEditor, ATabClickedRightAfterLeavingThePageShowsItsPage) {
  const std::string rows = std::string(Tstub_Three_Rows).substr(std::string("tab 1003\n").size());
  EXPECT_EQ(Run("move 600 500\nmove 786 185\nclick 786 185\n" + rows + "key Enter\n"), 1);
  Single_Component_Rec rec = Saved();
  EXPECT_EQ(rec.tstub_tension.n_b, 3);
  EXPECT_DOUBLE_EQ(rec.tstub_tension.F_t_Ed[2], 60000.0);
  Free_Single_Component_Rec(&rec);
}

// The example's hand calculation: the base plate governs with U = 200/216.08 = 0.926.
TEST_F(SingleComponentEditor, TheSilentRunAfterAChangeOfPageGivesTheMaximumUtilisation) {
  EXPECT_EQ(Run("tab 1003\ntab 1000\nkey Esc\n"), 0);
  EXPECT_NEAR(Single_Editor_U_Max(), 0.926, 0.0005);
  // The bolted check switched off: its page is closed, and the run still finds the base plate.
  EXPECT_EQ(Run(std::string(Bolted_Switch) + "tab 1001\nkey Enter\n"), 1);
  Single_Component_Rec rec = Saved();
  EXPECT_EQ(rec.bolted_on, 0);
  EXPECT_EQ(Single_Page_State(&rec, Single_Page_Bolted), 0);
  EXPECT_EQ(Single_Page_State(&rec, Single_Page_General), 1);
  EXPECT_EQ(Single_Page_State(&rec, Single_Page_Tstub_Compression), 1);
  EXPECT_EQ(Single_Page_State(&rec, Single_Page_Count), 0);
  EXPECT_NEAR(Single_Editor_U_Max(), 0.926, 0.0005);
  Free_Single_Component_Rec(&rec);
}

TEST_F(SingleComponentEditor, ADocumentThatCannotBeReadIsNeitherEditedNorOverwritten) {
  const std::string garbled = " 0\n 1 1 x\n";
  std::ofstream(path_, std::ios::binary | std::ios::trunc) << garbled;
  EXPECT_EQ(Run("key Enter\n"), 2);
  EXPECT_EQ(File_Text(path_), garbled);
  EXPECT_EQ(Edit_Single_Component_File(""), 2);
  // A missing document opens as the standard example and is saved when confirmed.
  fs::remove(path_);
  EXPECT_EQ(Run("key Enter\n"), 1);
  Single_Component_Rec rec = Saved();
  EXPECT_EQ(rec.with_loads, 1);
  EXPECT_DOUBLE_EQ(rec.bolted.plate_2.t, 16.0);
  Free_Single_Component_Rec(&rec);
}

TEST(SingleComponentCopy, TheCopyOwnsItsOwnPreface) {
  Single_Component_Rec a{}, b{};
  Init_Single_Component_Rec(&a);
  Init_Single_Component_Rec(&b);
  a.print_options.preface = Dup_String_Memory(__FILE__, __LINE__, "test", "Vorwort");
  Copy_Single_Component_Rec(&a, &b);
  ASSERT_NE(b.print_options.preface, nullptr);
  EXPECT_NE(b.print_options.preface, a.print_options.preface);
  EXPECT_STREQ(b.print_options.preface, "Vorwort");
  Free_Single_Component_Rec(&a);
  EXPECT_STREQ(b.print_options.preface, "Vorwort");
  Free_Single_Component_Rec(&b);
}

}  // namespace

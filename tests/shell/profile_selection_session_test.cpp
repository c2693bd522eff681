// A beam of the splice-plate joint picked through the profile manager on the settings page:
// the scripted session saves it, the -refresh run lists it in the input echo, and the same
// clicks in the program's window give the same page and input.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <chrono>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "fixtures/virtual_display.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "joint/project_file.h"
#include "joint/refused_inputs.h"
#include "pages/load_tables.h"
#include "sheetkit/page_fixture.h"
#include "shell/interactive_start.h"
#include "shell/page_flags.h"
#include "shell/project_files.h"
#include "shell/register_pages.h"

namespace {

namespace fs = std::filesystem;

// The pages' view area of the program starts at (9, 55) of the screen.
constexpr int Page_X = 9, Page_Y = 55;
constexpr const char* End = "click 1249 27\n";
constexpr const char* Dialog_Ok = "click 740 570\n";

class Profile_Selection_Session : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = temp_.Path();
    const fs::path example = fs::path(JX_SOURCE_DIR) / "examples/beam_splice";
    Write_As_Splice_Plate_Joint(example / "P1_01.INP", folder / "splice.INP");
    fs::copy_file(folder / "splice.INP", folder / "P1_01.INP");
    fs::copy_file(example / "P1_01.TXT", folder / "P1_01.TXT");
  }
  // The example's beam splice (IPE 400 beams) as the splice-plate program takes it over: the
  // program verifies a position only as the joint of its own application, so the position
  // holds the joint of 165 that the reader makes of it.
  static void Write_As_Splice_Plate_Joint(const fs::path& from, const fs::path& to) {
    setenv("DATA", JX_DATA_DIR, 1);
    setenv("JX_APPLICATION_NUMBER", "165", 1);
    const int ua_ub = Variant_UA_UB_Flag, uc = Variant_UC_Flag, refresh = Refresh_Mode;
    Variant_UA_UB_Flag = Variant_UC_Flag = 0;
    Refresh_Mode = 1;
    Joint_Rec joint{};
    Init_New_Joint_Record(&joint);
    FILE* in = std::fopen(from.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(Read_Joint_File(in, &joint), 0);
    std::fclose(in);
    ASSERT_TRUE(Is_Splice_Plate_Joint(&joint.geometry));
    FILE* out = std::fopen(to.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(Write_Joint_File(out, &joint), 0);
    std::fclose(out);
    Free_Joint_Record(&joint);
    Variant_UA_UB_Flag = ua_ub;
    Variant_UC_Flag = uc;
    Refresh_Mode = refresh;
  }
  void TearDown() override {
    // Reading the project refuses its flange plates (wider than the beam's flange); the results
    // page of a later test would show that refusal.
    Clear_Refused_Inputs();
    Reset_Load_Tables();
    Reset_Page_Flags();
    Free_Joint_Record(&Joint_Master);
    unsetenv("JX_APPLICATION_NUMBER");
  }
  // The top left corner of the settings page's first image button (the left beam's
  // profile-manager button) on the screen, for the example as the program holds it.
  void Find_Manager_Button(int* x, int* y) {
    Set_Component_Base_Path((folder / "P1").c_str());
    File_Id = 1;
    std::snprintf(Project_File_Name, sizeof Project_File_Name, "_01.INP");
    setenv("DATA", JX_DATA_DIR, 1);
    setenv("JX_APPLICATION_NUMBER", "165", 1);
    Refresh_Mode = 0;
    Reset_Page_Flags();
    Init_New_Joint_Record(&Joint_Master);
    ASSERT_EQ(Read_Project_File(), 0);
    Page_Fixture page("end\n");
    Clear_Scrollable_View_Area(page.area);
    Draw_Settings_Page(page.area, 0, 0, 1279);
    for (const View_Item_Rec* it = View_Area(page.area)->first_item; it; it = it->next)
      if (it->type == VIEW_IMAGE_BUTTON) {
        *x = Page_X + it->x0;
        *y = Page_Y + it->y0;
        return;
      }
  }
  Temp_Folder temp_;
  fs::path folder;
};

}  // namespace

// The example's left beam is an IPE 400; the manager answers IPE 300.
TEST_F(Profile_Selection_Session, BeamPickedThroughTheManagerIsSavedAndListed) {
  int bx = -1, by = -1;
  Find_Manager_Button(&bx, &by);
  ASSERT_GE(bx, 0);
  const std::string standins = std::string(JX_BINARY_DIR) + "/profile_manager";
  // The press sets the button's flag; the next pass of the page (the tab chosen again) runs
  // the manager, whose answer the page takes.
  const std::string script = "tab 10001\nclick " + std::to_string(bx + 25) + " " + std::to_string(by + 12) +
                             "\ntab 10001\nsnapshot " + (folder / "settings.png").string() + "\n" + End + Dialog_Ok;
  std::ofstream(folder / "script") << script;
  ASSERT_EQ(reference_deck::Run_Jxec3(folder, "P1 5 1 1",
                                      "JX_APPLICATION_NUMBER=165 EXEC='" + standins + "' JX_WELVEX_ANSWER='  IPE300  ' "
                                      "JX_WELVEX_LOG='" + (folder / "argv").string() + "' JX_UI_SCRIPT='" +
                                          (folder / "script").string() + "'"),
            1)
      << File_Text(folder / "transcript") << File_Text(folder / "err");
  EXPECT_NE(File_Text(folder / "argv").find("TRANSFER\nDEFAULT=IPE400\nFILTER=D\n"), std::string::npos)
      << File_Text(folder / "argv");
  EXPECT_NE(File_Text(folder / "P1_01.INP").find("IPE300"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "temp" / "PROFIL"));

  fs::remove(folder / "P1_01.OLI");
  // The record remembers the new manager; the run finds it in EXEC as the session did.
  ASSERT_EQ(reference_deck::Run_Jxec3(folder, "P1 5 1 1 -refresh", "JX_APPLICATION_NUMBER=165 EXEC='" + standins + "'"),
            1)
      << File_Text(folder / "err");
  EXPECT_NE(File_Text(folder / "P1_01.OLI").find("Profil  IPE300"), std::string::npos);
}

// The same pick in the program's window on a virtual X server: the clicks give the pixels of
// the scripted session and the saved input.
TEST_F(Profile_Selection_Session, PickInTheWindowIsTheScriptedOne) {
  virtual_display::Server server;
  if (const std::string why = server.Start(folder.string()); !why.empty()) GTEST_SKIP() << why;
  int bx = -1, by = -1;
  Find_Manager_Button(&bx, &by);
  ASSERT_GE(bx, 0);
  Register_Tab_Rec tabs[6];
  int tab_x = -1;
  for (int i = 0, n = Get_Register_Tabs(165, tabs); i < n; ++i)
    if (tabs[i].code == 10001) tab_x = (tabs[i].x0 + tabs[i].x1) / 2;
  ASSERT_GT(tab_x, 0);
  const std::string standins = std::string(JX_BINARY_DIR) + "/profile_manager";
  const std::string tools = "JX_APPLICATION_NUMBER=165 EXEC='" + standins + "' JX_WELVEX_ANSWER='  IPE300  '";
  const std::string button = std::to_string(bx + 25) + " " + std::to_string(by + 12);
  const std::string tab = std::to_string(tab_x) + " 25";
  // Scripted: the button, then the page's tab for the next pass.
  std::ofstream(folder / "script") << "click " + button + "\nclick " + tab + "\nsnapshot " +
                                          (folder / "picked.png").string() + "\n" + End + "snapshot " +
                                          (folder / "dialog.png").string() + "\n" + Dialog_Ok;
  ASSERT_EQ(reference_deck::Run_Jxec3(folder, "P1 5 1 1", tools + " JX_UI_SCRIPT='" + (folder / "script").string() + "'"),
            1)
      << File_Text(folder / "transcript");
  ASSERT_NE(File_Text(folder / "P1_01.INP").find("IPE300"), std::string::npos);
  fs::copy_file(folder / "splice.INP", folder / "P1_01.INP", fs::copy_options::overwrite_existing);

  // The libraries SDL loads for the window leave blocks the leak checker cannot name.
  virtual_display::Start_Background(
      folder.string(), "window",
      "env -u JX_UI_SCRIPT -u WAYLAND_DISPLAY DISPLAY=" + server.Display_Name() +
          " ASAN_OPTIONS=detect_leaks=0 JX_UI_TRANSCRIPT='" + (folder / "transcript").string() + "' " +
          reference_deck::Run_Environment(folder) + " " + tools + " timeout 600 '" +
          reference_deck::Program().string() + "' P1 5 1 1");
  unsigned long w = 0;
  // Generous waits: a CI run of every test folder at once starts the sanitized program slowly.
  // A program that ended (no display reached) ends the wait.
  const bool shown =
      virtual_display::Eventually(
          [&] { return (w = server.Find_Window("Position")) != 0 || !File_Text(folder / "window.rc").empty(); },
          2400) &&
      w != 0;
  if (!shown) virtual_display::Stop_Background(folder.string(), "window");
  ASSERT_TRUE(shown) << File_Text(folder / "window.log") << File_Text(folder / "xvfb.log");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  server.Click(w, bx + 25, by + 12);
  server.Click(w, tab_x, 25);
  const std::string shot = (folder / "window.png").string();
  int differ = -1;
  virtual_display::Eventually(
      [&] {
        server.Screenshot(shot);
        differ = virtual_display::Differing_Pixels(shot, (folder / "picked.png").string(), 0, 60, 1280, by + 100);
        return differ == 0;
      },
      600);
  EXPECT_EQ(differ, 0) << "the page after the pick differs from the scripted one";
  // The end dialog, as the script drew it; its OK keeps "speichern und beenden".
  server.Click(w, 1249, 27);
  EXPECT_TRUE(virtual_display::Eventually(
      [&] {
        server.Screenshot(shot);
        return virtual_display::Differing_Pixels(shot, (folder / "dialog.png").string(), 480, 420, 320, 180) == 0;
      },
      600))
      << "the end dialog did not come";
  server.Click(w, 740, 570);
  // Saving checks the joint: its notes on the splice plates come as message boxes, each
  // confirmed with Return.
  virtual_display::Eventually(
      [&] {
        if (!File_Text(folder / "window.rc").empty()) return true;
        server.X("key Return");
        return false;
      },
      1200);
  EXPECT_EQ(virtual_display::Exit_Code(folder.string(), "window"), "1\n") << File_Text(folder / "window.log");
  virtual_display::Stop_Background(folder.string(), "window");
  EXPECT_NE(File_Text(folder / "P1_01.INP").find("IPE300"), std::string::npos);
}

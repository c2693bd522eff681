// One page of the dialog of the stand-alone checks in the program's window on a virtual X
// server: the page chosen with the mouse shows the pixels of the same page scripted headless,
// and "Abbruch" ends the program without touching the document. Waits are long (minutes): the
// CI machine is slow.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "fixtures/virtual_display.h"

namespace {

namespace fs = std::filesystem;

// Screen points of the dialog centred on 1280 × 1024: the tab "T-Stummel Zug" and "Abbruch";
// the rectangle of its title, tabs and page above the button row, whose look follows the mouse.
constexpr int Tab_X = 786, Tab_Y = 185;
constexpr int Cancel_X = 167, Cancel_Y = 876;
constexpr int Page_X = 150, Page_Y = 135, Page_W = 980, Page_H = 712;

class SingleComponentWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = folder_holder_.Path();
    fs::copy_file(fs::path(JX_SOURCE_DIR) / "examples/single_component/SC.EIN", folder_ / "SC.EIN");
  }
  void TearDown() override {
    virtual_display::Stop_Background(folder_.string(), "window");
    server_.Stop();
  }
  // The dialog on the copy; env goes after the variables the run never takes from the test.
  std::string Command(const std::string& env) const {
    return "env -u JX_UI_SCRIPT -u WAYLAND_DISPLAY " + env + " ASAN_OPTIONS=detect_leaks=0 JX_UI_TRANSCRIPT='" +
           (folder_ / "transcript").string() + "' " + reference_deck::Run_Environment(folder_) + " timeout 900 '" +
           reference_deck::Program("jxec3-single").string() + "' SC.EIN";
  }

  Temp_Folder folder_holder_;
  fs::path folder_;
  virtual_display::Server server_;
};

TEST_F(SingleComponentWindow, ThePageChosenWithTheMouseIsTheHeadlessOneAndCancelLeavesTheDocument) {
  if (const std::string why = server_.Start(folder_.string()); !why.empty()) GTEST_SKIP() << why;
  const std::string original = File_Text(folder_ / "SC.EIN");
  // Headless: the first page and the chosen one photographed, then cancelled.
  const std::string general = (folder_ / "general.png").string(), tstub = (folder_ / "tstub.png").string();
  std::ofstream(folder_ / "script") << "snapshot " << general << "\ntab 1003\nsnapshot " << tstub << "\nkey Esc\n";
  ASSERT_EQ(virtual_display::Shell("cd '" + folder_.string() + "' && " +
                                   Command("-u DISPLAY JX_UI_SCRIPT='" + (folder_ / "script").string() + "'") +
                                   " > headless.log 2>&1"),
            0)
      << File_Text(folder_ / "headless.log");
  ASSERT_EQ(File_Text(folder_ / "SC.EIN"), original);

  virtual_display::Start_Background(folder_.string(), "window", Command("DISPLAY=" + server_.Display_Name()));
  unsigned long w = 0;
  ASSERT_TRUE(virtual_display::Eventually(
      [&] { return (w = server_.Find_Window("Einzelnachweise")) != 0 || !File_Text(folder_ / "window.rc").empty(); },
      3000));
  ASSERT_NE(w, 0u) << File_Text(folder_ / "window.log");
  const std::string shot = (folder_ / "window.png").string();
  // Photographs the screen until its page is the headless one (up to three minutes).
  auto differing_from = [&](const std::string& headless) {
    int differ = -1;
    virtual_display::Eventually(
        [&] {
          server_.Screenshot(shot);
          differ = virtual_display::Differing_Pixels(shot, headless, Page_X, Page_Y, Page_W, Page_H);
          return differ == 0;
        },
        1800);
    return differ;
  };
  ASSERT_EQ(differing_from(general), 0) << "the first page";
  // The window may take the first click for its focus: the tab is clicked again until its page
  // comes (choosing the shown page again changes nothing).
  int differ = -1;
  virtual_display::Eventually(
      [&] {
        server_.Click(w, Tab_X, Tab_Y);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        server_.Screenshot(shot);
        differ = virtual_display::Differing_Pixels(shot, tstub, Page_X, Page_Y, Page_W, Page_H);
        return differ == 0;
      },
      300);
  EXPECT_EQ(differ, 0);
  server_.Click(w, Cancel_X, Cancel_Y);
  EXPECT_EQ(virtual_display::Exit_Code(folder_.string(), "window"), "0\n") << File_Text(folder_ / "window.log");
  EXPECT_EQ(File_Text(folder_ / "SC.EIN"), original);
}

}  // namespace

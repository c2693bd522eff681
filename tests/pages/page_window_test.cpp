// The right connection's edits made with the mouse and the keyboard in the program's window on
// a virtual X server: the page shows the pixels of the same steps scripted headless, and the
// saved input is the headless one. Waits are long (minutes): the CI machine is slow.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fixtures/virtual_display.h"
#include "page_scripts.h"
#include "shell/interactive_start.h"

namespace {

using namespace page_scripts;

class PageWindow : public Page_Session {
 protected:
  // A click on the register tab of the code (x -1 when application 153 has no such tab).
  static Step Tab_Click(int code) {
    Register_Tab_Rec tabs[6];
    const int count = Get_Register_Tabs(153, tabs);
    for (int i = 0; i < count; ++i)
      if (tabs[i].code == code) return Step{(tabs[i].x0 + tabs[i].x1) / 2, 25, ""};
    return Step{};
  }
  void TearDown() override {
    if (!folder_.empty()) virtual_display::Stop_Background(folder_.string(), "window");
    server_.Stop();
    Page_Session::TearDown();
  }
  void Start_In_Window() {
    fs::remove(folder_ / "transcript");
    // The libraries SDL loads for the window and unloads again leave blocks the leak checker
    // cannot name a library for; the scripted runs check the program's own memory.
    virtual_display::Start_Background(
        folder_.string(), "window",
        "env -u JX_UI_SCRIPT -u JX_APPLICATION_NUMBER -u WAYLAND_DISPLAY DISPLAY=" + server_.Display_Name() +
            " ASAN_OPTIONS=detect_leaks=0 JX_UI_TRANSCRIPT='" + (folder_ / "transcript").string() + "' " +
            reference_deck::Run_Environment(folder_) + " EXEC='" + Exec_Folder() + "' timeout 900 '" +
            reference_deck::Program().string() +
            "' P1 5 1 1");
  }
  // The program's window, mapped, with the start-up message confirmed; 0 when it does not come.
  unsigned long Window_Shown() {
    unsigned long w = 0;
    // A program that ended (no display reached) ends the wait.
    if (!virtual_display::Eventually(
            [&] { return (w = server_.Find_Window("Position")) != 0 || !File_Text(folder_ / "window.rc").empty(); },
            3000) ||
        w == 0)
      return 0;
    // The example's input is older than the automatic bolt groups of today: the program says
    // so in a message box at the start, which the user confirms.
    if (!virtual_display::Eventually(
            [&] { return Transcript().find("message: Ein verbessertes") != std::string::npos; }, 3000))
      return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    server_.X("key Return");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return w;
  }
  // Photographs the screen until the rectangle is the headless one (up to three minutes).
  int Differing_From(const std::string& headless, int x, int y, int w, int h) {
    const std::string shot = (folder_ / "window.png").string();
    int differ = -1;
    virtual_display::Eventually(
        [&] {
          server_.Screenshot(shot);
          differ = virtual_display::Differing_Pixels(shot, (folder_ / headless).string(), x, y, w, h);
          return differ == 0;
        },
        1800);
    return differ;
  }
  virtual_display::Server server_;
};

TEST_F(PageWindow, RightConnectionEditsGiveTheHeadlessPageAndInput) {
  Copy_Example("position", 153);
  if (const std::string why = server_.Start(folder_.string()); !why.empty()) GTEST_SKIP() << why;
  const Step tab = Tab_Click(10003);
  ASSERT_GT(tab.x, 0);
  const std::vector<Step> steps = Right_Connection_Steps();
  // Headless: the steps, each followed by a photograph of the page, then "speichern und
  // beenden".
  const std::string original = File_Text(folder_ / "P1_01.INP");
  std::string script = "tab 10003\n";
  for (std::size_t i = 0; i < steps.size(); ++i)
    script += Script({steps[i]}) + "snapshot " + (folder_ / ("step" + std::to_string(i) + ".png")).string() + "\n";
  ASSERT_EQ(Run(script + End_And_Save()), 1) << Transcript();
  const std::string headless = File_Text(folder_ / "P1_01.INP");
  ASSERT_NE(headless, original);
  std::ofstream(folder_ / "P1_01.INP", std::ios::binary) << original;

  Start_In_Window();
  const unsigned long w = Window_Shown();
  ASSERT_NE(w, 0u) << File_Text(folder_ / "window.log") << File_Text(folder_ / "xvfb.log");
  server_.Click(w, tab.x, tab.y);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    server_.Click(w, steps[i].x, steps[i].y);
    if (!steps[i].value.empty()) {
      server_.X("type --delay 60 " + steps[i].value);
      server_.X("key Return");
    }
    // Each edit rebuilds the page: the next click waits until the page is the headless one.
    ASSERT_EQ(Differing_From("step" + std::to_string(i) + ".png", 0, 0, 1280, 1024), 0) << "after step " << i;
  }
  server_.Click(w, End_X, End_Y);
  // The end dialog comes over the page: wait until the page is covered there.
  virtual_display::Eventually(
      [&] {
        server_.Screenshot((folder_ / "window.png").string());
        return virtual_display::Differing_Pixels((folder_ / "window.png").string(),
                                                 (folder_ / ("step" + std::to_string(steps.size() - 1) + ".png")).string(),
                                                 480, 420, 320, 180) > 1000;
      },
      1800);
  server_.Click(w, Ok_X, Ok_Y);
  // Saving writes the list first: on a loaded machine that takes a while.
  virtual_display::Eventually([&] { return !File_Text(folder_ / "window.rc").empty(); }, 3000);
  EXPECT_EQ(virtual_display::Exit_Code(folder_.string(), "window"), "1\n") << File_Text(folder_ / "window.log");
  EXPECT_EQ(File_Text(folder_ / "P1_01.INP"), headless);
}

// The two-sided joint's column page in the window, scrolled with a real drag of the scroll bar's
// thumb and with the wheel: each shows the screen of the same steps scripted headless (the sheet
// stays where it is, the page's content moves); the headless session saves the box of the left
// beam's block that the scroll brought into reach.
TEST_F(PageWindow, ColumnPageScrolledByBarAndWheelIsTheScriptedOne) {
  Copy_Example("two_sided", 153);
  if (const std::string why = server_.Start(folder_.string()); !why.empty()) GTEST_SKIP() << why;
  const Step tab = Tab_Click(10002);
  ASSERT_GT(tab.x, 0);
  const Step box = Tick(Draw_Column_Page, &Joint_Page_State.beam_stiffeners_on[1]);
  // The page's scroll offset at its end: the content less the 938 px in view.
  Page_Fixture fixture("end\n");
  Clear_Scrollable_View_Area(fixture.area);
  Draw_Column_Page(fixture.area, 0, 0, 1279);
  const int end = View_Area(fixture.area)->content_height - 938;
  Reset_Load_Tables();
  ASSERT_GT(end, 0);
  const std::string original = File_Text(folder_ / "P1_01.INP");
  const auto shot = [&](const char* name) { return "snapshot " + (folder_ / name).string() + "\n"; };
  ASSERT_EQ(Run("tab 10002\n" + shot("top.png") + "drag 1258 60 1258 1010\n" + shot("pulled.png") + "move 600 500\nwheel 60\n" +
                shot("wheeled_up.png") + "wheel -60\n" + Script({{box.x, box.y - end, ""}}) + End_And_Save()),
            1)
      << Transcript();
  const std::string headless = File_Text(folder_ / "P1_01.INP");
  ASSERT_NE(headless, original);
  std::ofstream(folder_ / "P1_01.INP", std::ios::binary) << original;

  Start_In_Window();
  const unsigned long w = Window_Shown();
  ASSERT_NE(w, 0u) << File_Text(folder_ / "window.log") << File_Text(folder_ / "xvfb.log");
  const std::string window = " --window " + std::to_string(w) + " ";
  server_.Click(w, tab.x, tab.y);
  // The page is drawn before the bar is taken.
  ASSERT_EQ(Differing_From("top.png", 0, 0, 1280, 1024), 0) << "the column page";
  server_.X("mousemove --sync" + window + "1258 60 mousedown 1 sleep 0.3 mousemove --sync" + window +
            "1258 500 sleep 0.3 mousemove --sync" + window + "1258 1010 sleep 0.3 mouseup 1");
  ASSERT_EQ(Differing_From("pulled.png", 0, 0, 1280, 1024), 0) << "after the drag";
  // Each notch of the wheel away from the user (button 4) is one step up.
  server_.X("mousemove --sync" + window + "600 500 click --repeat 60 --delay 30 4");
  ASSERT_EQ(Differing_From("wheeled_up.png", 0, 0, 1280, 1024), 0) << "after the wheel";
  server_.X("click --repeat 60 --delay 30 5");
  ASSERT_EQ(Differing_From("pulled.png", 0, 0, 1280, 1024), 0) << "after the wheel back";
  // The end dialog: "ohne Speichern", then OK (the headless session saved the box the scroll
  // brought into reach; the window's part is the scrolling).
  for (const Step& p : {Step{End_X, End_Y, ""}, Step{570, 527, ""}, Step{Ok_X, Ok_Y, ""}}) {
    server_.Click(w, p.x, p.y);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
  }
}

}  // namespace

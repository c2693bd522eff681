// The modal sheets of the sheet kit on a virtual X server: the demo's walk done by mouse and
// keyboard in the window shows the pixels of its headless run (a field hint shown and gone,
// the hints page) and reads back the same values.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "fixtures/temp_folder.h"
#include "fixtures/virtual_display.h"

namespace {

using virtual_display::Eventually;
using virtual_display::Shell;

class Modal_Sheet_Window : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = temp_.Path();
    if (const std::string why = server.Start(folder); !why.empty()) GTEST_SKIP() << why;
    demo = std::string(JX_BINARY_DIR) + "/bin/modal_sheet_demo";
  }
  void TearDown() override {
    virtual_display::Stop_Background(folder, "window");
    server.Stop();
  }
  std::string Env(const std::string& run) const {
    return "DATA='" + std::string(JX_DATA_DIR) + "' JX_UI_TRANSCRIPT='" + folder + "/" + run + ".transcript' ";
  }
  std::string Transcript(const std::string& run) const { return File_Text(folder + "/" + run + ".transcript"); }
  // The window's screen equals the headless snapshot (waits: the window draws on its own time).
  bool Shows(const std::string& headless_png) {
    const std::string shot = folder + "/window.png";
    return Eventually(
        [&] {
          server.Screenshot(shot);
          return virtual_display::Differing_Pixels(shot, headless_png, 0, 0, 1280, 1024) == 0;
        },
        300);
  }
  // The pointer brought to (x, y) until the screen equals the snapshot: on a busy machine the
  // window may take the move before it has closed the message box, and the hover engine then
  // never sees the pointer arrive, so each round leaves the spot and comes back.
  bool Hover_Shows(unsigned long w, int x, int y, const std::string& headless_png) {
    const std::string shot = folder + "/window.png";
    const std::string win = std::to_string(w);
    for (int round = 0; round < 20; ++round) {
      server.X("mousemove --sync --window " + win + " " + std::to_string(x + 2) + " " + std::to_string(y + 1));
      server.X("mousemove --sync --window " + win + " " + std::to_string(x) + " " + std::to_string(y));
      if (Eventually(
              [&] {
                server.Screenshot(shot);
                return virtual_display::Differing_Pixels(shot, headless_png, 0, 0, 1280, 1024) == 0;
              },
              30))
        return true;
    }
    return false;
  }
  void Type_Into(unsigned long w, int x, int y, const std::string& text) {
    server.Click(w, x, y);
    server.X("type --delay 40 '" + text + "'");
    server.X("key Return");
  }

  Temp_Folder temp_;
  virtual_display::Server server;
  std::string folder, demo;
};

TEST_F(Modal_Sheet_Window, MouseAndKeysGiveTheHeadlessPicturesAndValues) {
  // The headless run with the demo's own script writes its snapshots into headless/.
  ASSERT_EQ(Shell("mkdir -p '" + folder + "/headless' && cd '" + folder + "' && env -u JX_UI_SCRIPT " + Env("headless") +
                  "'" + demo + "' '" + folder + "/headless' > headless.log 2>&1"),
            0)
      << File_Text(folder + "/headless.log");
  const std::string headless = File_Text(folder + "/headless.log");
  ASSERT_NE(headless.find("nächstes Blatt: 1 bei x 572, y 399"), std::string::npos) << headless;
  // The hint is seen: its two pictures differ.
  ASSERT_GT(virtual_display::Differing_Pixels(folder + "/headless/modal_sheet_hint.png",
                                              folder + "/headless/modal_sheet_hint_gone.png", 0, 0, 1280, 1024),
            0);

  Shell("mkdir -p '" + folder + "/window_shots'");
  // The libraries SDL loads for the window leave blocks the leak checker cannot name a
  // library for; the headless run checks the program's own memory.
  virtual_display::Start_Background(folder, "window",
                                    "env -u JX_UI_SCRIPT DISPLAY=" + server.Display_Name() +
                                        " ASAN_OPTIONS=detect_leaks=0 " + Env("window") + "'" + demo + "' --window '" +
                                        folder + "/window_shots'");
  unsigned long w = 0;
  // A demo that ended (no display reached) ends the wait.
  ASSERT_TRUE(Eventually([&] { return (w = server.Find_Window("Blattprobe")) != 0 || !File_Text(folder + "/window.rc").empty(); },
                         2400) &&
              w != 0)
      << File_Text(folder + "/window.log") << File_Text(folder + "/xvfb.log");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  // The same steps as the demo's script, by mouse and keys.
  Type_Into(w, 520, 405, "12");   // Dicke
  Type_Into(w, 490, 435, "600");  // Länge above its limit: the hint comes as a message box
  ASSERT_TRUE(Eventually([&] { return Transcript("window").find("nicht überschreiten") != std::string::npos; }, 300))
      << Transcript("window");
  server.X("key Return");
  // The rest of the walk depends on these steps: a failure ends the test at once.
  ASSERT_TRUE(Hover_Shows(w, 470, 435, folder + "/headless/modal_sheet_hint.png")) << "the field hint differs";
  ASSERT_TRUE(Hover_Shows(w, 700, 650, folder + "/headless/modal_sheet_hint_gone.png")) << "the hint did not go";
  Type_Into(w, 535, 465, "3.6");  // Stäbe
  server.Click(w, 480, 505);      // Details ... opens the nested sheet
  Type_Into(w, 580, 465, "30");   // 30 kN on it
  server.Click(w, 720, 600);      // confirms it
  server.Click(w, 640, 356);      // the tab "Beton"
  server.Click(w, 485, 435);      // bewehrt
  server.Click(w, 780, 356);      // the tab "Hinweise"
  server.Click(w, 590, 520);      // all hints on again
  EXPECT_TRUE(Shows(folder + "/headless/modal_sheet_hints_page.png")) << "the hints page differs";
  server.Click(w, 830, 700);  // confirm: the page check refuses once
  server.X("mousemove --sync --window " + std::to_string(w) +
           " 600 310 mousedown 1 mousemove --sync --window " + std::to_string(w) + " 640 310 mouseup 1");
  server.Click(w, 870, 700);  // confirm at the moved place
  server.Click(w, 760, 600);  // the next sheet, moved as well: confirm

  ASSERT_TRUE(Eventually([&] { return !File_Text(folder + "/window.rc").empty(); }, 600))
      << File_Text(folder + "/window.log");
  EXPECT_EQ(File_Text(folder + "/window.rc"), "0\n") << File_Text(folder + "/window.log");
  const std::string shown = File_Text(folder + "/window.log");
  for (const char* line : {"innere Seite: 1, Kraft 30000.0 N", "Seite Maße: Bestätigung einmal abgelehnt",
                           "Blatt: 1, letzte Seite 2",
                           "Dicke 12.0 mm, Länge 5000.0 mm, Stäbe 4, bewehrt 1, Kraft 30000.0 N",
                           "Hinweise 1 1 1 1", "nächstes Blatt: 1 bei x 572, y 399"})
    EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
}

}  // namespace

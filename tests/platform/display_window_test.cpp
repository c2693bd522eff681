// The display window on a virtual X server: the same steps by mouse and keyboard in the
// window and by an event script headless give the same pixels and the same saved values.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "fixtures/temp_folder.h"
#include "fixtures/virtual_display.h"

namespace {

using virtual_display::Eventually;
using virtual_display::Shell;

class Display_Window : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = temp_.Path();
    if (const std::string why = server.Start(folder); !why.empty()) GTEST_SKIP() << why;
    demo = std::string(JX_BINARY_DIR) + "/bin/window_demo";
  }
  void TearDown() override {
    for (const char* name : {"window.txt", "lost.txt"}) virtual_display::Stop_Background(folder, name);
    server.Stop();
  }
  std::string Env() const {
    return "DATA='" + std::string(JX_DATA_DIR) + "' JX_UI_TRANSCRIPT='" + folder + "/transcript' ";
  }
  // Starts the demo in the window; its exit code lands in NAME.rc.
  void Start_In_Window(const std::string& name) {
    // The libraries SDL loads for the window and unloads again leave blocks the leak checker
    // cannot name a library for; the headless tests check the program's own memory.
    virtual_display::Start_Background(folder, name,
                                      "env -u JX_UI_SCRIPT DISPLAY=" + server.Display_Name() +
                                          " ASAN_OPTIONS=detect_leaks=0 " + Env() + "'" + demo + "' '" + folder +
                                          "/" + name + "'");
  }
  // The window is mapped and its sheet drawn (the first image is shown before the loop polls).
  unsigned long Window_Shown() {
    unsigned long w = 0;
    if (!Eventually([&] { return (w = server.Find_Window("Fensterprobe")) != 0; }, 2400)) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return w;
  }

  Temp_Folder temp_;
  virtual_display::Server server;
  std::string folder, demo;
};

TEST_F(Display_Window, ClicksAndTypingGiveTheHeadlessPixelsAndTheSavedValues) {
  // The headless run of the same steps.
  std::ofstream(folder + "/script") << "tab 10003\nclick 57 151\nclick 205 210\nvalue 250\nsnapshot " << folder
                                    << "/headless.png\nclose\nanswer yes\n";
  ASSERT_EQ(Shell("cd '" + folder + "' && " + Env() + "JX_UI_SCRIPT='" + folder + "/script' '" + demo + "' '" +
                  folder + "/headless.txt' > headless.log 2>&1"),
            0)
      << File_Text(folder + "/headless.log");
  const std::string expected = "tab 10003\nprestressed 1\nlength 250.0\n";
  ASSERT_EQ(File_Text(folder + "/headless.txt"), expected);

  Start_In_Window("window.txt");
  const unsigned long w = Window_Shown();
  ASSERT_NE(w, 0u) << File_Text(folder + "/window.txt.log") << File_Text(folder + "/xvfb.log");
  server.Click(w, 180, 25);   // the third register tab
  server.Click(w, 57, 151);   // the check box
  server.Click(w, 205, 210);  // the number field
  server.X("type --delay 40 250");
  server.X("key Return");
  const std::string shot = folder + "/window.png";
  // The tabs, the box and the field (the same image: one renderer draws both).
  EXPECT_TRUE(Eventually(
      [&] {
        server.Screenshot(shot);
        return virtual_display::Differing_Pixels(shot, folder + "/headless.png", 0, 0, 400, 260) == 0;
      },
      300))
      << virtual_display::Differing_Pixels(shot, folder + "/headless.png", 0, 0, 400, 260) << " pixels differ";

  // The window's close button: the close road asks, "yes" saves.
  ASSERT_TRUE(server.Send_Close(w));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  server.X("key Return");
  EXPECT_EQ(virtual_display::Exit_Code(folder, "window.txt"), "0\n") << File_Text(folder + "/window.txt.log");
  EXPECT_EQ(File_Text(folder + "/window.txt"), expected);
}

TEST_F(Display_Window, LostDisplayEndsWithoutSaving) {
  Start_In_Window("lost.txt");
  const unsigned long w = Window_Shown();
  ASSERT_NE(w, 0u) << File_Text(folder + "/lost.txt.log") << File_Text(folder + "/xvfb.log");
  server.Click(w, 57, 151);
  server.Kill();
  EXPECT_EQ(virtual_display::Exit_Code(folder, "lost.txt"), "0\n") << File_Text(folder + "/lost.txt.log");
  EXPECT_FALSE(std::ifstream(folder + "/lost.txt").good());
  EXPECT_NE(File_Text(folder + "/transcript").find("ended (display lost)"), std::string::npos);
}

}  // namespace

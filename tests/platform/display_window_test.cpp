// The display window on a virtual X server: the same steps by mouse and keyboard in the
// window and by an event script headless give the same pixels and the same saved values.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <cairo.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "fixtures/temp_folder.h"

namespace {

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the check until it holds or about ten seconds have passed.
template <class F>
bool Eventually(F check) {
  for (int i = 0; i < 100; ++i) {
    if (check()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// Pixels of the rectangle (x, y, w, h) of two PNG files that differ; -1 when one is unreadable.
int Differing_Pixels(const std::string& a, const std::string& b, int x, int y, int w, int h) {
  cairo_surface_t* sa = cairo_image_surface_create_from_png(a.c_str());
  cairo_surface_t* sb = cairo_image_surface_create_from_png(b.c_str());
  int differ = -1;
  if (cairo_surface_status(sa) == CAIRO_STATUS_SUCCESS && cairo_surface_status(sb) == CAIRO_STATUS_SUCCESS &&
      cairo_image_surface_get_width(sa) >= x + w && cairo_image_surface_get_width(sb) >= x + w &&
      cairo_image_surface_get_height(sa) >= y + h && cairo_image_surface_get_height(sb) >= y + h) {
    differ = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) {
        auto px = [&](cairo_surface_t* s) {
          const unsigned char* d = cairo_image_surface_get_data(s) + j * cairo_image_surface_get_stride(s);
          return reinterpret_cast<const std::uint32_t*>(d)[i] & 0xFFFFFF;
        };
        if (px(sa) != px(sb)) ++differ;
      }
  }
  cairo_surface_destroy(sa);
  cairo_surface_destroy(sb);
  return differ;
}

// Asks the window to close as a window manager does (WM_DELETE_WINDOW); the X library is
// taken from the process, so that the test does not link it.
bool Send_Close(const std::string& display, unsigned long window) {
  void* x = dlopen("libX11.so.6", RTLD_NOW);
  if (x == nullptr) return false;
  auto open = reinterpret_cast<Display* (*)(const char*)>(dlsym(x, "XOpenDisplay"));
  auto atom = reinterpret_cast<Atom (*)(Display*, const char*, Bool)>(dlsym(x, "XInternAtom"));
  auto send = reinterpret_cast<Status (*)(Display*, Window, Bool, long, XEvent*)>(dlsym(x, "XSendEvent"));
  auto flush = reinterpret_cast<int (*)(Display*)>(dlsym(x, "XFlush"));
  auto close = reinterpret_cast<int (*)(Display*)>(dlsym(x, "XCloseDisplay"));
  Display* d = open != nullptr ? open(display.c_str()) : nullptr;
  if (d == nullptr || atom == nullptr || send == nullptr || flush == nullptr || close == nullptr) return false;
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = window;
  ev.xclient.message_type = atom(d, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(atom(d, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  const bool ok = send(d, window, False, NoEventMask, &ev) != 0;
  flush(d);
  close(d);
  return ok;
}

class Display_Window : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Shell("{ command -v Xvfb && command -v xdotool && command -v import; } > /dev/null") != 0)
      GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is not installed (scripts/setup.sh installs them)";
    folder = temp_.Path();
    display = ":" + std::to_string(150 + getpid() % 300);
    Shell("Xvfb " + display + " -screen 0 1280x1024x24 -nolisten tcp > '" + folder +
          "/xvfb.log' 2>&1 & echo $! > '" + folder + "/xvfb.pid'");
    if (!Eventually([&] { return X("getmouselocation") == 0; })) {
      Stop_Server();
      GTEST_SKIP() << "the virtual X server does not start here: " << File_Text(folder + "/xvfb.log");
    }
    demo = std::string(JX_BINARY_DIR) + "/bin/window_demo";
  }
  void TearDown() override {
    // A demo that did not end is stopped: no test leaves a process behind.
    for (const char* name : {"window.txt", "lost.txt"})
      if (!folder.empty() && std::ifstream(folder + "/" + name + ".pid").good())
        Shell("kill -KILL $(cat '" + folder + "/" + name + ".pid') 2>/dev/null");
    Stop_Server();
  }
  void Stop_Server() {
    if (!folder.empty()) Shell("kill $(cat '" + folder + "/xvfb.pid') 2>/dev/null");
  }
  int X(const std::string& args) {
    return Shell("export DISPLAY=" + display + "; xdotool " + args + " > /dev/null 2>&1");
  }
  std::string Env() const {
    return "DATA='" + std::string(JX_DATA_DIR) + "' JX_UI_TRANSCRIPT='" + folder + "/transcript' ";
  }
  // Starts the demo in the window; its exit code lands in NAME.rc.
  void Start_In_Window(const std::string& name) {
    // The libraries SDL loads for the window and unloads again leave blocks the leak checker
    // cannot name a library for; the headless tests check the program's own memory.
    Shell("cd '" + folder + "' && (sh -c 'echo $$ > " + name + ".pid; exec \"$0\" \"$@\"' env -u JX_UI_SCRIPT DISPLAY=" +
          display + " ASAN_OPTIONS=detect_leaks=0 " + Env() + "'" + demo + "' '" + folder + "/" + name + "' > " + name +
          ".log 2>&1; echo $? > " + name + ".rc) > /dev/null 2>&1 &");
  }
  // The window is mapped and its sheet drawn (the first image is shown before the loop polls).
  bool Window_Shown() {
    if (X("search --onlyvisible --name Fensterprobe") != 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return true;
  }
  std::string Exit_Code(const std::string& name) {
    std::string rc;
    Eventually([&] {
      rc = File_Text(folder + "/" + name + ".rc");
      return !rc.empty();
    });
    return rc;
  }

  Temp_Folder temp_;
  std::string folder, display, demo;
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
  ASSERT_TRUE(Eventually([&] { return Window_Shown(); })) << File_Text(folder + "/window.txt.log");
  const std::string w = "$(xdotool search --name Fensterprobe | head -1)";
  X("mousemove --sync --window " + w + " 180 25 click 1");    // the third register tab
  X("mousemove --sync --window " + w + " 57 151 click 1");    // the check box
  X("mousemove --sync --window " + w + " 205 210 click 1");   // the number field
  X("type --delay 40 250");
  X("key Return");
  const std::string shot = folder + "/window.png";
  // The tabs, the box and the field (the same image: one renderer draws both).
  EXPECT_TRUE(Eventually([&] {
    Shell("DISPLAY=" + display + " import -window root '" + shot + "' > /dev/null 2>&1");
    return Differing_Pixels(shot, folder + "/headless.png", 0, 0, 400, 260) == 0;
  })) << Differing_Pixels(shot, folder + "/headless.png", 0, 0, 400, 260) << " pixels differ";

  // The window's close button: the close road asks, "yes" saves.
  Shell("export DISPLAY=" + display + "; xdotool search --name Fensterprobe | head -1 > '" + folder + "/wid'");
  ASSERT_TRUE(Send_Close(display, std::strtoul(File_Text(folder + "/wid").c_str(), nullptr, 10)));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  X("key Return");
  EXPECT_EQ(Exit_Code("window.txt"), "0\n") << File_Text(folder + "/window.txt.log");
  EXPECT_EQ(File_Text(folder + "/window.txt"), expected);
}

TEST_F(Display_Window, LostDisplayEndsWithoutSaving) {
  Start_In_Window("lost.txt");
  ASSERT_TRUE(Eventually([&] { return Window_Shown(); })) << File_Text(folder + "/lost.txt.log");
  const std::string w = "$(xdotool search --name Fensterprobe | head -1)";
  X("mousemove --sync --window " + w + " 57 151 click 1");
  Shell("kill -KILL $(cat '" + folder + "/xvfb.pid')");
  EXPECT_EQ(Exit_Code("lost.txt"), "0\n") << File_Text(folder + "/lost.txt.log");
  EXPECT_FALSE(std::ifstream(folder + "/lost.txt").good());
  EXPECT_NE(File_Text(folder + "/transcript").find("ended (display lost)"), std::string::npos);
}

}  // namespace

// Times the drawing passes of the program's main sheet on an example position: each pass
// draws the toolbar and one register page as the edit loop does (the pages in turn, the
// results page after one verification run); with a display (DISPLAY or WAYLAND_DISPLAY) each
// pass is also shown in the window. Prints the time per pass against the 20 ms that keep the
// window responsive, and per page against the whole; then the joint sketch of the settings
// page alone, redrawn as its area's callback does, against 2 ms; then the right connection page
// with its sketch (elevation, front view and labels), redrawn, against 3 ms.
// Usage: DATA=<build>/DATA EXEC=<build>/bin jxec3-bench-drawing EXAMPLE_FOLDER [passes]
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "joint/joint_record.h"
#include "list/list_support.h"
#include "platform/display_backend.h"
#include "platform/window_screen.h"
#include "screen_drawing/screen_sketch.h"
#include "shell/interactive_start.h"
#include "shell/page_flags.h"
#include "shell/project_files.h"
#include "verification/joint_verification.h"

namespace {

namespace fs = std::filesystem;
constexpr double Budget_Ms = 20.0;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::getenv("DATA") == nullptr || std::getenv("EXEC") == nullptr) {
    std::fprintf(stderr, "usage: DATA=<build>/DATA EXEC=<build>/bin %s EXAMPLE_FOLDER [passes]\n", argv[0]);
    return 2;
  }
  const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  // The program writes beside its input (the graphics window's file): work on a copy.
  char dir[] = "/tmp/jx_bench_XXXXXX";
  if (mkdtemp(dir) == nullptr) return 1;
  std::error_code ec;
  for (const char* name : {"P1_01.INP", "P1_01.TXT"})
    fs::copy_file(fs::absolute(argv[1]) / name, fs::path(dir) / name, ec);
  if (!fs::exists(fs::path(dir) / "P1_01.INP")) {
    std::fprintf(stderr, "%s holds no P1_01.INP\n", argv[1]);
    fs::remove_all(dir, ec);
    return 1;
  }
  const std::string data = fs::absolute(std::getenv("DATA")).string(), exec = fs::absolute(std::getenv("EXEC")).string();
  setenv("DATA", data.c_str(), 1);
  setenv("EXEC", exec.c_str(), 1);
  if (chdir(dir) != 0) return 1;
  Set_Component_Base_Path("P1");
  File_Id = 1;
  std::snprintf(Project_File_Name, sizeof Project_File_Name, "_01.INP");
  std::snprintf(Component_Id, sizeof Component_Id, "P1");
  std::snprintf(Position_Text_File_Name, sizeof Position_Text_File_Name, "_01.TXT");
  Read_Position_Title_File(Component_Id);
  Variant_UA_UB_Flag = 1;

  const bool window = Select_Display_Backend(false) == Display_Backend::Window;
  if (!window) Select_Display_Backend(true);  // headless: only the drawing is timed
  if (window) std::fprintf(stderr, "the window may first show the position's notices: confirm them (Return)\n");
  int view_area = -1, page_area = -1;
  Open_Main_Sheet(153, &view_area, &page_area);
  // The results page shows the combinations' results: one silent run first, as the tab does.
  Pack_Page_Flags(&Joint_Master);
  Run_Joint_Verification(&Joint_Master, nullptr);
  Unpack_Page_Flags(&Joint_Master);

  constexpr std::array<int, 6> pages{1, 2, 3, 6, 4, 5};
  std::array<double, 6> page_ms{};
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < passes; ++i)
    for (std::size_t k = 0; k < pages.size(); ++k) {
      const auto t0 = std::chrono::steady_clock::now();
      Current_Register_Page = pages[k];
      Draw_Main_Sheet_Page(pages[k], view_area, page_area, 0, 0);
      if (window && Display_Present(true) != 0) {
        std::fprintf(stderr, "the window's image cannot be updated\n");
        return 1;
      }
      page_ms[k] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
  const double total =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const double per_pass = total / (passes * static_cast<double>(pages.size()));
  std::printf("drawing pass of the main sheet%s: %.2f ms (%d passes over %zu pages), %.2f of the %.0f ms budget\n",
              window ? " shown in the window" : "", per_pass, passes, pages.size(), per_pass / Budget_Ms, Budget_Ms);
  for (std::size_t k = 0; k < pages.size(); ++k)
    std::printf("  page %d: %.2f ms, %.2f of the mean pass\n", pages[k], page_ms[k] / passes,
                page_ms[k] / passes / per_pass);
  // The joint sketch in the settings page's area, redrawn alone.
  constexpr double Sketch_Budget_Ms = 2.0;
  const int redraws = passes * 50;
  const auto s0 = std::chrono::steady_clock::now();
  for (int i = 0; i < redraws; ++i) {
    Init_Screen_Sketch_Context(1, Joint_Master.geometry.side);
    Draw_Joint_Sketch_On_Screen(40, 200, 460, 660, 0.0, &Joint_Master.geometry);
  }
  const double sketch_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s0).count() / redraws;
  std::printf("joint sketch redraw: %.3f ms (%d redraws), %.2f of the %.0f ms budget\n", sketch_ms, redraws,
              sketch_ms / Sketch_Budget_Ms, Sketch_Budget_Ms);
  // The right connection page with its sketch beside it (the separate graphics window off):
  // elevation, front view and their labels, redrawn as an edited value redraws the page.
  constexpr double Connection_Budget_Ms = 3.0;
  Joint_Master.separate_graphics_window = 0;
  Current_Register_Page = 3;
  const int page_redraws = passes * 5;
  const auto p0 = std::chrono::steady_clock::now();
  for (int i = 0; i < page_redraws; ++i) Draw_Main_Sheet_Page(3, view_area, page_area, 0, 0);
  const double page_redraw_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - p0).count() / page_redraws;
  std::printf("connection page redraw with its sketch: %.3f ms (%d redraws), %.2f of the %.0f ms budget\n",
              page_redraw_ms, page_redraws, page_redraw_ms / Connection_Budget_Ms, Connection_Budget_Ms);
  Delete_Temp_Files();
  Exit_Grafik_Mode();
  Free_Joint_Record(&Joint_Master);
  fs::remove_all(dir, ec);
  return 0;
}

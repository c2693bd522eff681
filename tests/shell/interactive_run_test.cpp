// Scripted sessions of the built program on the example position: the pages, the toolbar
// and the end dialog, with the files the program leaves behind.
#include <cairo.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "fixtures/export_member.h"
#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "fixtures/virtual_display.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "pages/load_tables.h"
#include "sheetkit/page_fixture.h"
#include "shell/page_flags.h"
#include "shell/project_files.h"
#include "shell/interactive_start.h"
#include "shell/register_pages.h"

namespace {

namespace fs = std::filesystem;

// The pages' view area of the program starts at (9, 55) of the screen.
constexpr int Page_X = 9, Page_Y = 55;
// Toolbar buttons (bar from x 959, buttons 42 wide from their offsets, 6 below y 3).
constexpr const char* Preview = "click 1069 27\n";
constexpr const char* Help = "click 1204 27\n";
constexpr const char* End = "click 1249 27\n";
// The end dialog: OK with "speichern und beenden", the other choice, Break.
constexpr const char* Dialog_Ok = "click 740 570\n";
constexpr const char* Dialog_Without_Saving = "click 570 527\n";
constexpr const char* Dialog_Break = "click 545 570\n";

struct Point {
  int x = -1, y = -1;
};

std::string Click_At(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

class InteractiveRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = temp_.Path();
    const fs::path example = fs::path(JX_SOURCE_DIR) / "examples/position";
    fs::copy_file(example / "P1_01.INP", folder / "P1_01.INP");
    fs::copy_file(example / "P1_01.TXT", folder / "P1_01.TXT");
    Load_Example();
  }
  void TearDown() override {
    Reset_Load_Tables();
    Reset_Page_Flags();
    Free_Joint_Record(&Joint_Master);
    Variant_UA_UB_Flag = 0;
  }
  // The example as the program holds it after start-up.
  void Load_Example() {
    Set_Component_Base_Path((folder / "P1").c_str());
    File_Id = 1;
    std::snprintf(Project_File_Name, sizeof Project_File_Name, "_01.INP");
    setenv("DATA", JX_DATA_DIR, 1);
    // The program's EXEC folder: whether the internal-forces tool is there shapes page 4.
    setenv("EXEC", (fs::path(JX_BINARY_DIR) / "bin").c_str(), 1);
    Force_Import_Tool_State = -1;
    unsetenv("JX_APPLICATION_NUMBER");
    Refresh_Mode = 0;
    Variant_UA_UB_Flag = 1;
    Reset_Page_Flags();
    Init_New_Joint_Record(&Joint_Master);
    ASSERT_EQ(Read_Project_File(), 0);
    Pack_Page_Flags(&Joint_Master);
    Update_Steel_Grade_Thickness(&Joint_Master);
    Unpack_Page_Flags(&Joint_Master);
    Run_Pending_Page_Actions(&Joint_Master);
  }
  // Where a page built from the current joint places the first item of the type (and label),
  // or the one that many places further on.
  static Point Find_Item(const std::function<void(int)>& build, int type, const char* label, int further = 0) {
    Page_Fixture page("end\n");
    Clear_Scrollable_View_Area(page.area);
    build(page.area);
    Point p;
    for (const View_Item_Rec* it = View_Area(page.area)->first_item; it != nullptr; it = it->next)
      if (it->type == type && (label == nullptr || (it->text != nullptr && std::strcmp(it->text, label) == 0)) &&
          further-- == 0) {
        p = {Page_X + it->x0, Page_Y + it->y0};
        break;
      }
    Reset_Load_Tables();
    return p;
  }
  // The graphics window's switch of the settings page, and the sketch area that the page shows
  // once the switch is off (the joint is left with the switch off).
  static void Find_Sketch_Area(Point* toggle, Point* area) {
    *toggle = Find_Item([](int a) { Draw_Settings_Page(a, 0, 0, 1279); }, VIEW_CHECK_BOX,
                        "Bildschirmgrafik im separaten Fenster anzeigen");
    Joint_Master.separate_graphics_window = 0;
    *area = Find_Item([](int a) { Draw_Settings_Page(a, 0, 0, 1279); }, VIEW_DRAW_AREA, nullptr);
  }
  int Run(const std::string& script) {
    std::ofstream(folder / "script") << script;
    return reference_deck::Run_Jxec3(folder, "P1 5 1 1", "JX_UI_SCRIPT='" + (folder / "script").string() + "'");
  }
  std::string Transcript() const { return File_Text(folder / "transcript"); }
  Temp_Folder temp_;
  fs::path folder;
};

TEST_F(InteractiveRun, SaveAndEndKeepsBothEditsAndWritesTheList) {
  ASSERT_EQ(Joint_Master.rotational_stiffness, 0);
  const Point box = Find_Item([](int a) { Draw_Settings_Page(a, 0, 0, 1279); }, VIEW_CHECK_BOX, "Rotationssteifigkeit");
  const Point cell = Find_Item([](int a) { Draw_Loads_Page(a, 0, 0, 1279); }, VIEW_FLOAT_FIELD, nullptr);
  ASSERT_GE(box.x, 0);
  ASSERT_GE(cell.x, 0);
  const std::string script = "tab 10001\nclick " + std::to_string(box.x + 2) + " " + std::to_string(box.y - 4) +
                             "\ntab 10004\nclick " + std::to_string(cell.x + 5) + " " + std::to_string(cell.y - 1) +
                             "\nvalue 12.5\ntab 10005\n" + Preview + End + Dialog_Ok;
  EXPECT_EQ(Run(script), 1) << Transcript() << File_Text(folder / "err");
  EXPECT_NE(Transcript().find("list view: P1_01_VS.pdf"), std::string::npos) << Transcript();
  EXPECT_TRUE(fs::exists(folder / "P1_01.OLI"));
  Load_Example();
  EXPECT_EQ(Joint_Master.rotational_stiffness, 1);
  // The first cell of the node table is N of the right beam in kN: 12.5 kN = 12500 N.
  EXPECT_DOUBLE_EQ(Joint_Master.load_set.node_cases[0].b[0], 12500.0);
  EXPECT_FALSE(fs::exists(folder / "P1_01.tmp"));
}

TEST_F(InteractiveRun, EndWithoutSavingLeavesTheInputAndRestoresTheImportInfo) {
  const std::string input = File_Text(folder / "P1_01.INP");
  std::ofstream(folder / "P1_01.EXP") << "Import beim Start\n";
  const Point box = Find_Item([](int a) { Draw_Settings_Page(a, 0, 0, 1279); }, VIEW_CHECK_BOX, "Rotationssteifigkeit");
  // Break in the end dialog returns to the page shown: its help topic follows.
  const std::string script = "tab 10004\n" + std::string(End) + Dialog_Break + Help + "tab 10001\nclick " +
                             std::to_string(box.x + 2) + " " + std::to_string(box.y - 4) + "\n" + End +
                             Dialog_Without_Saving + Dialog_Ok;
  EXPECT_EQ(Run(script), 0) << Transcript();
  EXPECT_EQ(File_Text(folder / "P1_01.INP"), input);
  EXPECT_EQ(File_Text(folder / "P1_01.EXP"), "Import beim Start\n");
  EXPECT_FALSE(fs::exists(folder / "P1_01_TMP.EXP"));
  EXPECT_NE(Transcript().find("RARU_153.HLP hxa17_register4"), std::string::npos) << Transcript();
}

// "Daten importieren" with a broken exchange file, then "speichern und beenden": the input is
// saved as without the import (before, the refused import reset the joint to the defaults,
// which the save then wrote over the position's input).
TEST_F(InteractiveRun, ABrokenImportThenSaveKeepsTheInput) {
  const Point import = Find_Item([](int a) { Draw_Settings_Page(a, 0, 0, 1279); }, VIEW_TEXT, "Daten importieren");
  ASSERT_GE(import.x, 0);
  const std::string input = File_Text(folder / "P1_01.INP");
  ASSERT_EQ(Run(std::string(End) + Dialog_Ok), 1) << Transcript();
  const std::string saved = File_Text(folder / "P1_01.INP");
  std::ofstream(folder / "P1_01.INP", std::ios::binary) << input;
  fs::create_directories(folder / "temp");
  std::ofstream(folder / "temp" / "JX-EC3UA#export.dat") << " 18\n 790271 1 1\n 2\n 1\n 1.0 nan\n";
  fs::remove(folder / "transcript");
  const std::string script = "tab 10001\nclick " + std::to_string(import.x + 5) + " " + std::to_string(import.y - 2) +
                             "\n" + End + Dialog_Ok;
  EXPECT_EQ(Run(script), 1) << Transcript();
  EXPECT_NE(Transcript().find("Lesefehler"), std::string::npos) << Transcript();
  EXPECT_NE(Transcript().find("Die bisherigen Daten bleiben erhalten."), std::string::npos) << Transcript();
  EXPECT_EQ(File_Text(folder / "P1_01.INP"), saved);
}

// The main road of an import from the environment: the loads page's import button, the
// component and the cuts answered by the stand-in tools in the component export format, then
// "speichern und beenden"; a -refresh run lists the imported combination.
TEST_F(InteractiveRun, ImportFromTheEnvironmentIsSavedAndListed) {
  // The first image button of the loads page is the import from the environment (its
  // rectangle starts at its top left corner, not at a text's baseline).
  const Point button = Find_Item([](int a) { Draw_Loads_Page(a, 0, 0, 1279); }, VIEW_IMAGE_BUTTON, nullptr);
  ASSERT_GE(button.x, 0);
  std::ofstream(folder / "morbanx.answer", std::ios::binary)
      << "1 2 «Rahmen 1» «» «Berechnung» «"_cp + (folder / "rahmen").string() + "» «» «» 0\n"_cp;
  // The example joins its beam to a column going on above: three cuts, the beam from
  // (-5, 0, 3) to the joint at (0, 0, 3), the column below and the column above it.
  const std::string members =
      export_fixture::Member_Object(1, 1, "Träger"_cp, "0 0 3", "1 0 0", "0 1 0", "0 0 1", 1, 5, "Stab 4, x = 5.00 m") +
      export_fixture::Member_Object(2, 2, "Stütze"_cp, "0 0 3", "0 0 1", "0 1 0", "-1 0 0", 1, 3) +
      export_fixture::Member_Object(3, 3, "Stütze"_cp, "0 0 3", "0 0 1", "0 1 0", "-1 0 0", 0, 3);
  std::ofstream(folder / "vortalex.answer", std::ios::binary)
      << "MULTICUT\n3\n" + members + "RESULTS\n1 0 0\n-100 0 20 0 50 0  80 0 -10 0 30 0  0 0 0 0 0 0  1 0 «LK1» «»\n"_cp;
  // The press sets the page's request; the next event on the page (the pointer moving on)
  // serves it: the question of the import is confirmed.
  const std::string script = "tab 10004\nclick " + std::to_string(button.x + 25) + " " + std::to_string(button.y + 16) +
                             "\nmove " + std::to_string(button.x + 25) + " " + std::to_string(button.y + 60) +
                             "\nkey Enter\n" + End + Dialog_Ok;
  std::ofstream(folder / "script") << script;
  ASSERT_EQ(reference_deck::Run_Jxec3(folder, "P1 5 1 1",
                                      "JX_UI_SCRIPT='" + (folder / "script").string() + "' JX_MORBANX_ANSWER='" +
                                          (folder / "morbanx.answer").string() + "' JX_VORTALEX_ANSWER='" +
                                          (folder / "vortalex.answer").string() + "'"),
            1)
      << Transcript() << File_Text(folder / "err");
  EXPECT_NE(Transcript().find("Vortalex"), std::string::npos) << Transcript();
  EXPECT_NE(File_Text(folder / "P1_01.EXP").find("Import erfolgreich"), std::string::npos) << File_Text(folder / "P1_01.EXP");

  fs::remove(folder / "P1_01.OLI");
  ASSERT_EQ(reference_deck::Run_Jxec3(folder, "P1 5 1 1 -refresh"), 1) << File_Text(folder / "err");
  const std::string list = File_Text(folder / "P1_01.OLI");
  // By hand: the joint's system has x along the beam (1, 0, 0) at (0, 0, 3), turned about x
  // for a joint on the right. The beam's cut runs against its axis: N = f1 = -100 kN,
  // M = m2 = 50 kNm, V = -f3 = -20 kN; the two combinations of the example stay before it.
  const std::size_t row = list.find(" Lk 3: ");
  ASSERT_NE(row, std::string::npos) << list.substr(0, 4000);
  const std::string line = list.substr(row, list.find('\n', list.find('\n', row) + 1) - row);
  EXPECT_NE(line.find("Import Lk 1"), std::string::npos) << line;
  EXPECT_NE(line.find("= -100.00 kN"), std::string::npos) << line;
  EXPECT_NE(line.find("= 50.00 kNm"), std::string::npos) << line;
  EXPECT_NE(line.find("= -20.00 kN"), std::string::npos) << line;
}

// The register of the main sheet raises the tab of the page chosen (the sheet's colour) and
// lowers the others (grey), drawn at once on the change.
TEST_F(InteractiveRun, ChosenRegisterTabIsRaised) {
  Register_Tab_Rec tabs[6];
  const int count = Get_Register_Tabs(153, tabs);
  ASSERT_GE(count, 4);
  const std::string shot = (folder / "loads.png").string();
  ASSERT_EQ(Run("tab 10004\nsnapshot " + shot + "\n" + End + Dialog_Without_Saving + Dialog_Ok), 0) << Transcript();
  cairo_surface_t* s = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  auto pixel = [&](int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  };
  // The middle of a tab, below the strip a lowered tab leaves free and above its label (the
  // register's band runs from y 6 to 50).
  auto inside = [&](const Register_Tab_Rec& t) { return pixel((t.x0 + t.x1) / 2, 12); };
  // Each tab shows its label: dark ink between its edges.
  auto inked = [&](const Register_Tab_Rec& t) {
    int ink = 0;
    for (int y = 14; y < 48; ++y)
      for (int x = t.x0 + 3; x < t.x1 - 2; ++x) {
        const std::uint32_t p = pixel(x, y);
        ink += ((p >> 16) & 255) < 96 && ((p >> 8) & 255) < 96 && (p & 255) < 96;
      }
    return ink;
  };
  const std::uint32_t grey = (190u << 16) | (186u << 8) | 178u;
  for (int i = 0; i < count; ++i) {
    if (tabs[i].code == 10004) EXPECT_NE(inside(tabs[i]), grey) << "tab " << tabs[i].code;
    else EXPECT_EQ(inside(tabs[i]), grey) << "tab " << tabs[i].code;
    EXPECT_GT(inked(tabs[i]), 20) << "tab " << tabs[i].code;
  }
  cairo_surface_destroy(s);
}

// A drop-down list of the settings page takes only what is chosen: a press beside it cancels
// and reaches nothing behind it, Enter takes the highlighted entry wherever the pointer is,
// and choosing a bolt size opens no other list. The example: S235 (f_y 235 N/mm² up to 40 mm,
// EN 10025-2), bolts M20 10.9; the entry after S235 is S275, the one after M20 is M22.
TEST_F(InteractiveRun, ChoiceListTakesOnlyWhatIsChosen) {
  const auto settings = [](int a) { Draw_Settings_Page(a, 0, 0, 1279); };
  // The page's lists in order: steel grade, fastener kind, bolt size, strength class.
  const Point grade = Find_Item(settings, VIEW_CHOICE_LIST, nullptr, 0);
  const Point size = Find_Item(settings, VIEW_CHOICE_LIST, nullptr, 2);
  Point box = Find_Item(settings, VIEW_CHECK_BOX, "Rotationssteifigkeit");
  ASSERT_GE(grade.x, 0);
  ASSERT_GE(size.x, 0);
  ASSERT_GE(box.x, 0);
  box = {box.x + 2, box.y - 4};
  const auto open = [](Point field) { return "click " + std::to_string(field.x + 5) + " " + std::to_string(field.y - 4) + "\n"; };
  const auto press = [](Point p) { return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; };
  ASSERT_DOUBLE_EQ(Joint_Master.material.f_y_40, 235);
  ASSERT_DOUBLE_EQ(Joint_Master.bolts.d, 20);
  ASSERT_EQ(Joint_Master.rotational_stiffness, 0);
  const int bolt_class = Joint_Master.bolts.strength_class;
  struct Case {
    const char* what;
    std::string steps;
    double f_y, d;
    int box;
  } cases[] = {
      {"a press beside the open list, on a check box", open(grade) + press(box), 235, 20, 0},
      {"Down, the pointer leaves the list, Enter", open(grade) + "key Down\nmove 600 800\nkey Enter\n", 275, 20, 0},
      {"a bolt size chosen, then a press on the page", open(size) + "key Down\nkey Enter\n" + press(box), 235, 22, 1},
  };
  for (const Case& c : cases) {
    fs::copy_file(fs::path(JX_SOURCE_DIR) / "examples/position/P1_01.INP", folder / "P1_01.INP",
                  fs::copy_options::overwrite_existing);
    // The end dialog opens at the first press on the toolbar's X: the program saves and ends with 1.
    ASSERT_EQ(Run(c.steps + End + Dialog_Ok), 1) << c.what << "\n" << Transcript();
    Load_Example();
    EXPECT_DOUBLE_EQ(Joint_Master.material.f_y_40, c.f_y) << c.what;
    EXPECT_DOUBLE_EQ(Joint_Master.bolts.d, c.d) << c.what;
    EXPECT_EQ(Joint_Master.bolts.strength_class, bolt_class) << c.what;
    EXPECT_EQ(Joint_Master.rotational_stiffness, c.box) << c.what;
  }
}

// After a row of the load table is deleted or duplicated, the pointer crosses the page and the
// first press on the toolbar's X opens the end dialog: the session saves (exit 1) one load
// combination less or more than the example's two.
TEST_F(InteractiveRun, TheXAfterARowEditOpensTheEndDialogAtOnce) {
  const auto loads = [](int a) { Draw_Loads_Page(a, 0, 0, 1279); };
  const Point remove = Find_Item(loads, VIEW_CLICK_AREA, "Zeile löschen"_cp, 1);
  const Point copy = Find_Item(loads, VIEW_CLICK_AREA, "Zeile duplizieren", 1);
  ASSERT_GE(remove.x, 0);
  ASSERT_GE(copy.x, 0);
  ASSERT_EQ(Joint_Master.load_set.count, 2);
  const struct {
    Point icon;
    int count;
  } cases[] = {{remove, 1}, {copy, 3}};
  for (const auto& c : cases) {
    fs::copy_file(fs::path(JX_SOURCE_DIR) / "examples/position/P1_01.INP", folder / "P1_01.INP",
                  fs::copy_options::overwrite_existing);
    ASSERT_EQ(Run("tab 10004\n" + Click_At(c.icon.x + 5, c.icon.y + 5) + "move 600 800\n" + End + Dialog_Ok), 1)
        << c.count << "\n" << Transcript();
    Load_Example();
    EXPECT_EQ(Joint_Master.load_set.count, c.count);
  }
}

// The remark of the list ("DE", then "Vorbemerkungen"): typed into the remark sheet's editor
// and confirmed with the first press on "bestätigen" (the sheet's third button from x 894,
// y 361 of the 1280 × 1024 screen), kept by the print options' OK and saved.
TEST_F(InteractiveRun, TypedRemarkIsConfirmedAndSaved) {
  const std::string print_options = "click 1024 27\n", remark = "click 507 305\n", editor = "click 355 415\n";
  const std::string confirm = "click 910 380\n", options_ok = "click 802 785\n";
  ASSERT_EQ(Run(print_options + remark + editor + "type Vorab\n" + confirm + options_ok + End + Dialog_Ok), 1)
      << Transcript();
  Load_Example();
  ASSERT_NE(Joint_Master.print_options.preface, nullptr);
  EXPECT_STREQ(Joint_Master.print_options.preface, "Vorab\n");
}

// The remark "Hallo Welt" saved, then edited in a second session with the editor's keys: what
// the editor showed is what the save keeps ("Ctrl+A" takes the text but its closing line feed,
// so that typing over it or pasting it brings no line break), a remark of one short word
// included; Esc, while typing or after the typing has ended with a press beside the editor,
// breaks the remark sheet and leaves the remark as it was. Each save's list is the list that
// -refresh writes for the saved input.
TEST_F(InteractiveRun, RemarkEditsWithTheEditorsKeysAreSavedAsShown) {
  const std::string open = "click 1024 27\nclick 507 305\nclick 355 415\n";
  const std::string confirm = "click 910 380\n", options_ok = "click 802 785\n";
  ASSERT_EQ(Run(open + "type Hallo Welt\n" + confirm + options_ok + End + Dialog_Ok), 1) << Transcript();
  const std::string hallo = File_Text(folder / "P1_01.INP");
  const struct {
    const char* keys;
    const char* saved;
  } cases[] = {
      {"key Ctrl+A\ntype Neu\n", "Neu\n"},
      {"key Ctrl+A\nkey Ctrl+C\nkey End\nkey Ctrl+V\n", "Hallo WeltHallo Welt\n"},
      {"key Ctrl+A\nkey Del\ntype Nein\nkey Esc\n", "Hallo Welt\n"},
      // The press on the sheet's text beside the editor ends the typing.
      {"type XY\nclick 600 360\nkey Esc\n", "Hallo Welt\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    std::ofstream(folder / "P1_01.INP", std::ios::binary) << hallo;
    // Esc leaves the remark sheet without the press on "bestätigen": the print options follow.
    const bool breaks = std::strstr(c.keys, "Esc") != nullptr;
    ASSERT_EQ(Run(open + c.keys + (breaks ? "" : confirm) + options_ok + End + Dialog_Ok), 1) << Transcript();
    Load_Example();
    ASSERT_NE(Joint_Master.print_options.preface, nullptr);
    EXPECT_STREQ(Joint_Master.print_options.preface, c.saved);
    const std::string saved_list = File_Text(folder / "P1_01.OLI");
    EXPECT_NE(saved_list.find("Vorbemerkungen"), std::string::npos);
    ASSERT_EQ(reference_deck::Run_Jxec3(folder, "P1 5 1 1 -refresh"), 1) << File_Text(folder / "err");
    const std::string differences = reference_deck::Compare_Lists(saved_list, File_Text(folder / "P1_01.OLI"));
    EXPECT_TRUE(differences.empty()) << differences;
  }
}

// The program in its window on a virtual X server: the steps a user makes with the mouse and
// the keyboard give the pixels and the saved input of the same steps scripted headless.
class WindowSession : public InteractiveRun {
 protected:
  void SetUp() override {
    InteractiveRun::SetUp();
    if (const std::string why = server.Start(folder.string()); !why.empty()) GTEST_SKIP() << why;
    Register_Tab_Rec tabs[6];
    const int count = Get_Register_Tabs(153, tabs);
    for (int i = 0; i < count; ++i)
      if (tabs[i].code == 10004) loads_tab = {(tabs[i].x0 + tabs[i].x1) / 2, 25};
    box = Find_Item([](int a) { Draw_Settings_Page(a, 0, 0, 1279); }, VIEW_CHECK_BOX, "Rotationssteifigkeit");
    cell = Find_Item([](int a) { Draw_Loads_Page(a, 0, 0, 1279); }, VIEW_FLOAT_FIELD, nullptr);
    box = {box.x + 2, box.y - 4};
    cell = {cell.x + 5, cell.y - 1};
  }
  void TearDown() override {
    virtual_display::Stop_Background(folder.string(), "window");
    server.Stop();
    InteractiveRun::TearDown();
  }
  // Starts the program for the example in the window (exit code in window.rc).
  void Start_In_Window() {
    fs::remove(folder / "transcript");
    // The libraries SDL loads for the window and unloads again leave blocks the leak checker
    // cannot name a library for; the scripted runs check the program's own memory.
    virtual_display::Start_Background(
        folder.string(), "window",
        "env -u JX_UI_SCRIPT -u JX_APPLICATION_NUMBER -u WAYLAND_DISPLAY DISPLAY=" + server.Display_Name() +
            " ASAN_OPTIONS=detect_leaks=0 JX_UI_TRANSCRIPT='" + (folder / "transcript").string() + "' " +
            reference_deck::Run_Environment(folder) + " timeout 600 '" + reference_deck::Program().string() +
            "' P1 5 1 1");
  }
  // The program's window, mapped and drawn; 0 when it does not come.
  unsigned long Window_Shown() {
    unsigned long w = 0;
    // Generous waits: a loaded machine (a CI run of every test folder at once) starts the
    // sanitized program slowly, and a minute was seen to pass before its window came.
    // A program that ended (no display reached) ends the wait.
    if (!virtual_display::Eventually(
            [&] { return (w = server.Find_Window("Position")) != 0 || !File_Text(folder / "window.rc").empty(); },
            2400) ||
        w == 0)
      return 0;
    // The example's input is older than the automatic bolt groups of today: the program says
    // so in a message box at the start, which the user confirms.
    if (!virtual_display::Eventually([&] { return Transcript().find("message: Ein verbessertes") != std::string::npos; },
                                     2400))
      return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    server.X("key Return");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return w;
  }
  // The screen, photographed until the rectangle is the headless one (at least half a minute).
  int Differing_From(const std::string& headless, int x, int y, int w, int h) {
    const std::string shot = (folder / "window.png").string();
    int differ = -1;
    virtual_display::Eventually(
        [&] {
          server.Screenshot(shot);
          differ = virtual_display::Differing_Pixels(shot, (folder / headless).string(), x, y, w, h);
          return differ == 0;
        },
        300);
    return differ;
  }
  // Waits until the window shows a box over the rectangle that the headless snapshot has
  // plain (a question of the close road, which the script answers without drawing it).
  bool Box_Shown_Over(const std::string& headless, int x, int y, int w, int h) {
    const std::string shot = (folder / "window.png").string();
    return virtual_display::Eventually(
        [&] {
          server.Screenshot(shot);
          return virtual_display::Differing_Pixels(shot, (folder / headless).string(), x, y, w, h) > 1000;
        },
        300);
  }
  std::string Click(Point p) const { return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

  virtual_display::Server server;
  Point loads_tab, box, cell;
};

TEST_F(WindowSession, ClicksAndTypingGiveTheScriptedPixelsAndTheSavedInput) {
  ASSERT_GE(box.x, 0);
  ASSERT_GE(cell.x, 0);
  ASSERT_GT(loads_tab.x, 0);
  // The same steps scripted: the box on the first page, the loads tab, 12.5 into the first cell
  // of the node table; the close button answered "no" (go on), then "speichern und beenden".
  auto snapshot = [&](const char* name) { return "snapshot " + (folder / name).string() + "\n"; };
  ASSERT_EQ(Run(Click(box) + snapshot("box.png") + Click(loads_tab) + Click(cell) + "value 12.5\n" +
                snapshot("cell.png") + "close\nanswer no\n" + End + snapshot("dialog.png") + Dialog_Ok),
            1)
      << Transcript();
  Load_Example();
  ASSERT_EQ(Joint_Master.rotational_stiffness, 1);
  ASSERT_DOUBLE_EQ(Joint_Master.load_set.node_cases[0].b[0], 12500.0);
  fs::copy_file(fs::path(JX_SOURCE_DIR) / "examples/position/P1_01.INP", folder / "P1_01.INP",
                fs::copy_options::overwrite_existing);
  Load_Example();
  ASSERT_EQ(Joint_Master.rotational_stiffness, 0);

  Start_In_Window();
  const unsigned long w = Window_Shown();
  ASSERT_NE(w, 0u) << File_Text(folder / "window.log") << File_Text(folder / "xvfb.log");
  server.Click(w, box.x, box.y);
  // The register, the settings page's top and the box's line (one renderer draws both).
  EXPECT_EQ(Differing_From("box.png", 0, 0, 1280, box.y + 12), 0);
  server.Click(w, loads_tab.x, loads_tab.y);
  server.Click(w, cell.x, cell.y);
  server.X("type --delay 60 12.5");
  server.X("key Return");
  EXPECT_EQ(Differing_From("cell.png", 0, 0, 1280, cell.y + 12), 0);

  // The close button asks whether to abandon the session: "no" goes on.
  ASSERT_TRUE(server.Send_Close(w));
  ASSERT_TRUE(Box_Shown_Over("cell.png", 480, 440, 320, 140)) << File_Text(folder / "window.log");
  server.X("key n");
  EXPECT_EQ(Differing_From("cell.png", 0, 0, 1280, 1024), 0);
  EXPECT_TRUE(File_Text(folder / "window.rc").empty()) << "the session ended at the close question";
  // The end dialog, as the script drew it; its OK keeps "speichern und beenden".
  const Point end{1249, 27}, ok{740, 570};
  server.Click(w, end.x, end.y);
  EXPECT_EQ(Differing_From("dialog.png", 480, 420, 320, 180), 0);
  server.Click(w, ok.x, ok.y);
  EXPECT_EQ(virtual_display::Exit_Code(folder.string(), "window"), "1\n") << File_Text(folder / "window.log");
  Load_Example();
  EXPECT_EQ(Joint_Master.rotational_stiffness, 1);
  EXPECT_DOUBLE_EQ(Joint_Master.load_set.node_cases[0].b[0], 12500.0);
  EXPECT_FALSE(fs::exists(folder / "P1_01.tmp"));
}

TEST_F(WindowSession, CloseButtonAndLostDisplayLeaveTheInputAsItWas) {
  const std::string input = File_Text(folder / "P1_01.INP");
  // "yes" to the close question ends without saving.
  Start_In_Window();
  unsigned long w = Window_Shown();
  ASSERT_NE(w, 0u) << File_Text(folder / "window.log") << File_Text(folder / "xvfb.log");
  server.Click(w, box.x, box.y);
  server.Screenshot((folder / "before.png").string());
  ASSERT_TRUE(server.Send_Close(w));
  ASSERT_TRUE(Box_Shown_Over("before.png", 480, 440, 320, 140)) << File_Text(folder / "window.log");
  server.X("key Return");
  EXPECT_EQ(virtual_display::Exit_Code(folder.string(), "window"), "0\n") << File_Text(folder / "window.log");
  EXPECT_EQ(File_Text(folder / "P1_01.INP"), input);

  // A display that goes away in the middle of the session: it ends, nothing is saved.
  fs::remove(folder / "window.rc");
  Start_In_Window();
  w = Window_Shown();
  ASSERT_NE(w, 0u) << File_Text(folder / "window.log") << File_Text(folder / "xvfb.log");
  server.Click(w, box.x, box.y);
  server.Kill();
  EXPECT_EQ(virtual_display::Exit_Code(folder.string(), "window"), "0\n") << File_Text(folder / "window.log");
  EXPECT_EQ(File_Text(folder / "P1_01.INP"), input);
  EXPECT_FALSE(fs::exists(folder / "P1_01.tmp"));
  EXPECT_NE(Transcript().find("ended (display lost)"), std::string::npos) << Transcript();
}

// The remark editor under a real keyboard: "Hallo Welt" typed, Ctrl+A, Ctrl+C, End and Ctrl+V
// give the one line "Hallo WeltHallo Welt", as the same keys scripted do, also when Ctrl is
// still held at End. Before, Ctrl+End went past the text's closing line feed and the paste
// began a second line.
TEST_F(WindowSession, RemarkEndStopsBeforeTheClosingLineFeed) {
  for (const char* keys : {"ctrl+a ctrl+c End ctrl+v", "ctrl+a ctrl+c ctrl+End ctrl+v"}) {
    SCOPED_TRACE(keys);
    fs::copy_file(fs::path(JX_SOURCE_DIR) / "examples/position/P1_01.INP", folder / "P1_01.INP",
                  fs::copy_options::overwrite_existing);
    fs::remove(folder / "window.rc");
    Start_In_Window();
    const unsigned long w = Window_Shown();
    ASSERT_NE(w, 0u) << File_Text(folder / "window.log") << File_Text(folder / "xvfb.log");
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(700)); };
    // The print options, their remark sheet, its text box.
    for (const Point p : {Point{1024, 27}, Point{507, 305}, Point{355, 415}}) {
      server.Click(w, p.x, p.y);
      pause();
    }
    server.X("type --delay 60 'Hallo Welt'");
    pause();
    server.X(std::string("key --delay 60 ") + keys);
    pause();
    // "bestätigen", the print options' OK, the end dialog's "speichern und beenden".
    for (const Point p : {Point{910, 380}, Point{802, 785}, Point{1249, 27}, Point{740, 570}}) {
      server.Click(w, p.x, p.y);
      pause();
    }
    ASSERT_EQ(virtual_display::Exit_Code(folder.string(), "window"), "1\n") << File_Text(folder / "window.log");
    Load_Example();
    ASSERT_NE(Joint_Master.print_options.preface, nullptr);
    EXPECT_STREQ(Joint_Master.print_options.preface, "Hallo WeltHallo Welt\n");
  }
}

TEST(PageHelpTopics, EachPageHasItsTopic) {
  const char* topics[] = {"hxa17_register1", "hxa17_register1", "hxa17_register2", "hxa17_register3",
                          "hxa17_register4", "hxa17_register5", "hxa17_register3", "hxa17_register1"};
  for (int page = 0; page <= 7; ++page) EXPECT_STREQ(Get_Page_Help_Topic(page), topics[page]) << page;
}

}  // namespace

// The main road of the joint sketch: the example's settings page draws its joint to scale.
// By hand from the example (column and beam HE 280 A: h_c 270, t_f 13; end plate t_p 20 with
// h_p,o 80 and h_p,u 20; the column running on, e'1 = 0): stub 270, above 135 + 80 = 215,
// depth 270, allowance 20, below 135: H = 640; width (270 + 20) + 270 = 560. In the area of
// 420 × 460 px: s = min(400/560, 440/640) = 0.6875, the width shrinks to 20 + R(385) = 405;
// x_ref = 10 + R(270·s) = 196, y_t = 10 + R(215·s) = 158 from the area's corner; the column
// from 196 − R(185.6) = 10 to 196, the beam from 196 + R(20·s) = 210 to 396, from 158 to
// 158 + R(270·s) = 344. The end plate 196 … 210 from 158 − R(55) = 103 down by R(370·s) =
// R(254.4) = 254 to 357; its rows (e_o 40, pitches 90 and 170) at 103 + R(27.5) = 131,
// 131 + R(61.9) = 193 and 193 + R(116.9) = 310, each bolt's shank R(20·s/2) = 7 px about its row
// from the column flange's inner face 196 − R(13·s) = 187 through the plate. (R rounds from
// 0.444 up, as the pixel rounding of the sketch does.)
TEST_F(InteractiveRun, SettingsPageShowsTheJointSketchToScale) {
  const Joint_Side_Rec& s = Joint_Master.geometry.sides[0];
  ASSERT_EQ(Joint_Master.geometry.side, 0);
  ASSERT_EQ(s.connection_kind, Connection_End_Plate);
  ASSERT_DOUBLE_EQ(Joint_Master.geometry.column.h, 270);
  ASSERT_DOUBLE_EQ(s.beam.profile.h, 270);
  ASSERT_DOUBLE_EQ(s.end_plate.t, 20);
  ASSERT_DOUBLE_EQ(s.h_po, 80);
  ASSERT_DOUBLE_EQ(s.h_pu, 20);
  ASSERT_DOUBLE_EQ(s.e_1_prime, 0);
  ASSERT_DOUBLE_EQ(s.end_plate.l, 370);
  ASSERT_EQ(s.n_bolt_rows, 3);
  ASSERT_DOUBLE_EQ(s.e_o, 40);
  ASSERT_DOUBLE_EQ(s.pitch[0], 90);
  ASSERT_DOUBLE_EQ(s.pitch[1], 170);
  ASSERT_DOUBLE_EQ(s.bolts.d, 20);
  Point toggle, area;
  Find_Sketch_Area(&toggle, &area);
  ASSERT_GE(toggle.x, 0);
  ASSERT_GE(area.x, 0);
  const std::string shot = (folder / "sketch.png").string();
  ASSERT_EQ(Run("tab 10001\nclick " + std::to_string(toggle.x + 2) + " " + std::to_string(toggle.y - 4) +
                "\nsnapshot " + shot + "\n" + End + Dialog_Without_Saving),
            0)
      << Transcript();
  cairo_surface_t* image = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  const auto pixel = [&](int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(image) + (area.y + y) * cairo_image_surface_get_stride(image);
    return reinterpret_cast<const std::uint32_t*>(row)[area.x + x] & 0xFFFFFF;
  };
  constexpr std::uint32_t Background = 0xFFFFE1, Pale_Blue = 0xD5D5FF;
  EXPECT_EQ(pixel(400, 455), Background);  // inside the area as the fitting reduced it
  EXPECT_NE(pixel(410, 200), Background);  // beyond its right edge at 405
  EXPECT_EQ(pixel(100, 300), Pale_Blue);   // the column's web
  EXPECT_EQ(pixel(196, 300), 0u);          // its face
  EXPECT_EQ(pixel(300, 230), Pale_Blue);   // the beam's web, above its system line at 158 + R(135·s) = 251
  EXPECT_EQ(pixel(300, 158), 0u);          // the beam's top line
  EXPECT_EQ(pixel(300, 344), 0u);          // its bottom line
  EXPECT_EQ(pixel(300, 350), Background);
  constexpr std::uint32_t Blue_Grey = 0xC0C0D6, Green = 0xDBE8DB;
  EXPECT_EQ(pixel(203, 160), Blue_Grey);  // the end plate between the rows
  EXPECT_EQ(pixel(203, 103), 0u);         // its top edge
  EXPECT_EQ(pixel(203, 357), 0u);         // its bottom edge
  EXPECT_EQ(pixel(203, 100), Background);
  for (const int row : {131, 193, 310}) {
    EXPECT_EQ(pixel(203, row), Green) << row;
    EXPECT_EQ(pixel(191, row), Green) << row;  // on through the column flange
    EXPECT_NE(pixel(203, row + 12), Green) << row;
  }
  cairo_surface_destroy(image);
}

// The same sketch in the program's window on a virtual X server: the sketch area shows the
// pixels of the scripted run.
TEST_F(WindowSession, JointSketchInTheWindowIsTheScriptedOne) {
  Point toggle, area;
  Find_Sketch_Area(&toggle, &area);
  ASSERT_GE(toggle.x, 0);
  ASSERT_GE(area.x, 0);
  const Point click{toggle.x + 2, toggle.y - 4};
  ASSERT_EQ(Run(Click(click) + "snapshot " + (folder / "sketch.png").string() + "\n" + End + Dialog_Without_Saving), 0)
      << Transcript();
  Start_In_Window();
  const unsigned long w = Window_Shown();
  ASSERT_NE(w, 0u) << File_Text(folder / "window.log") << File_Text(folder / "xvfb.log");
  server.Click(w, click.x, click.y);
  EXPECT_EQ(Differing_From("sketch.png", area.x, area.y, 420, 460), 0);
  // The end dialog: "ohne Speichern", then OK.
  for (const Point p : {Point{1249, 27}, Point{570, 527}, Point{740, 570}}) {
    server.Click(w, p.x, p.y);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
  }
  EXPECT_EQ(virtual_display::Exit_Code(folder.string(), "window"), "0\n") << File_Text(folder / "window.log");
}

// The right connection page with its sketch, scrolled in the window by the wheel (the pointer on
// the sketch) and paged back up by a press on the scroll bar above its thumb: the whole screen,
// the tabs, the title and the toolbar with it, is the scripted one each time, the page's items
// and its sketch moved together and nothing of them left over the sheet's head.
TEST_F(WindowSession, ConnectionPageScrolledByWheelAndBarIsTheScriptedOne) {
  Register_Tab_Rec tabs[6];
  const int count = Get_Register_Tabs(153, tabs);
  Point tab;
  for (int i = 0; i < count; ++i)
    if (tabs[i].code == 10003) tab = {(tabs[i].x0 + tabs[i].x1) / 2, 25};
  ASSERT_GE(tab.x, 0);
  const auto shot = [&](const char* name) { return "snapshot " + (folder / name).string() + "\n"; };
  ASSERT_EQ(Run("tab 10003\n" + shot("page.png") + "move 900 500\nwheel -30\n" + shot("wheeled.png") + "click 1258 60\n" + shot("paged_up.png") +
                End + Dialog_Without_Saving),
            0)
      << Transcript();
  Start_In_Window();
  const unsigned long w = Window_Shown();
  ASSERT_NE(w, 0u) << File_Text(folder / "window.log") << File_Text(folder / "xvfb.log");
  server.Click(w, tab.x, tab.y);
  ASSERT_EQ(Differing_From("page.png", 0, 0, 1280, 1024), 0) << "the connection page";
  // Each notch towards the user (button 5) is one step down.
  server.X("mousemove --sync --window " + std::to_string(w) + " 900 500 click --repeat 30 --delay 30 5");
  EXPECT_EQ(Differing_From("wheeled.png", 0, 0, 1280, 1024), 0) << "after the wheel";
  server.Click(w, 1258, 60);
  EXPECT_EQ(Differing_From("paged_up.png", 0, 0, 1280, 1024), 0) << "after the press on the bar";
  for (const Point p : {Point{1249, 27}, Point{570, 527}, Point{740, 570}}) {
    server.Click(w, p.x, p.y);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
  }
}

// The drop-down lists in the program's window with real pointer presses: a press beside an
// open list chooses nothing and does not reach the check box it fell on, a chosen bolt size
// opens no class list (the next press reaches the box), Enter takes the highlighted grade with
// the pointer far from the list, and the toolbar's X opens the end dialog at its first press.
// The example: S235 and M20 10.9; Down gives S275 and M22.
TEST_F(WindowSession, ChoiceListsTakeOnlyWhatIsChosen) {
  const auto settings = [](int a) { Draw_Settings_Page(a, 0, 0, 1279); };
  Point grade = Find_Item(settings, VIEW_CHOICE_LIST, nullptr, 0);
  Point size = Find_Item(settings, VIEW_CHOICE_LIST, nullptr, 2);
  ASSERT_GE(grade.x, 0);
  ASSERT_GE(size.x, 0);
  grade = {grade.x + 5, grade.y - 4};
  size = {size.x + 5, size.y - 4};
  const int bolt_class = Joint_Master.bolts.strength_class;
  Start_In_Window();
  const unsigned long w = Window_Shown();
  ASSERT_NE(w, 0u) << File_Text(folder / "window.log") << File_Text(folder / "xvfb.log");
  const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(600)); };
  server.Click(w, grade.x, grade.y);
  pause();
  server.Click(w, box.x, box.y);
  pause();
  server.Click(w, size.x, size.y);
  pause();
  server.X("key Down");
  server.X("key Return");
  pause();
  server.Click(w, box.x, box.y);
  pause();
  server.Click(w, grade.x, grade.y);
  pause();
  server.X("key Down");
  server.X("mousemove --sync 600 800");
  pause();
  server.X("key Return");
  pause();
  for (const Point p : {Point{1249, 27}, Point{740, 570}}) {
    server.Click(w, p.x, p.y);
    pause();
  }
  EXPECT_EQ(virtual_display::Exit_Code(folder.string(), "window"), "1\n") << File_Text(folder / "window.log");
  Load_Example();
  EXPECT_DOUBLE_EQ(Joint_Master.material.f_y_40, 275);
  EXPECT_DOUBLE_EQ(Joint_Master.bolts.d, 22);
  EXPECT_EQ(Joint_Master.bolts.strength_class, bolt_class);
  EXPECT_EQ(Joint_Master.rotational_stiffness, 1);
}

// The example positions as the program holds them after start-up, the places of page items
// built headless from the same input, and the steps of a scripted session on them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "pages/input_pages.h"
#include "pages/load_tables.h"
#include "page_items.h"
#include "sheetkit/page_fixture.h"
#include "shell/page_flags.h"
#include "shell/project_files.h"
#include "shell/register_pages.h"

namespace page_scripts {

namespace fs = std::filesystem;

// The pages' view area of the program starts at (9, 55) of the screen.
constexpr int Page_X = 9, Page_Y = 55;
// The toolbar's end button, and the end dialog's OK with "speichern und beenden".
constexpr int End_X = 1249, End_Y = 27, Ok_X = 740, Ok_Y = 570;

using Item_Test = std::function<bool(const View_Item_Rec*)>;
using Page_Builder = void (*)(int, int, int, int);

// One step of a session: a click at (x, y), then the value typed into the field it opened.
struct Step {
  int x = -1, y = -1;
  std::string value;
};

inline std::string Script(const std::vector<Step>& steps) {
  std::string script;
  for (const Step& s : steps) {
    script += "click " + std::to_string(s.x) + " " + std::to_string(s.y) + "\n";
    if (!s.value.empty()) script += "value " + s.value + "\n";
  }
  return script;
}

class Page_Session : public ::testing::Test {
 protected:
  void TearDown() override {
    Reset_Load_Tables();
    Reset_Page_Flags();
    Free_Joint_Record(&Joint_Master);
    Variant_UA_UB_Flag = 0;
    unsetenv("JX_APPLICATION_NUMBER");
  }
  void Copy_Example(const char* name, int application) {
    application_ = application;
    folder_ = temp_.Path();
    const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / name;
    for (const char* file : {"P1_01.INP", "P1_01.TXT"})
      fs::copy_file(example / file, folder_ / file, fs::copy_options::overwrite_existing);
    Load();
  }
  // The position as the program holds it after start-up.
  void Load() {
    Set_Component_Base_Path((folder_ / "P1").c_str());
    File_Id = 1;
    std::snprintf(Project_File_Name, sizeof Project_File_Name, "_01.INP");
    setenv("DATA", JX_DATA_DIR, 1);
    setenv("EXEC", Exec_Folder().c_str(), 1);
    setenv("JX_APPLICATION_NUMBER", std::to_string(application_).c_str(), 1);
    Force_Import_Tool_State = -1;
    Refresh_Mode = 0;
    Variant_UA_UB_Flag = 1;
    Reset_Page_Flags();
    Init_New_Joint_Record(&Joint_Master);
    ASSERT_EQ(Read_Project_File(), 0);
    Settle();
  }
  // The program folder of the sessions: the examples' separate graphics window installed (a
  // stand-in that ends at once), so that the pages keep the layout without the sketch, whose
  // fields all lie on the screen.
  std::string Exec_Folder() const {
    const fs::path exec = folder_ / "exec";
    const fs::path window = exec / ("plax_" + std::to_string(application_) + ".exe");
    if (!fs::exists(window)) {
      fs::create_directories(exec);
      std::ofstream(window) << "#!/bin/sh\nexit 0\n";
      fs::permissions(window, fs::perms::owner_all);
    }
    return exec.string();
  }
  // What the program does after an edit: page to record, normalisation, record to page.
  static void Settle() {
    Pack_Page_Flags(&Joint_Master);
    Update_Steel_Grade_Thickness(&Joint_Master);
    Unpack_Page_Flags(&Joint_Master);
    Run_Pending_Page_Actions(&Joint_Master);
  }
  // The screen place of the first item of the page that passes the test ((-1, -1) for none):
  // for texts and fields their baseline start, for click areas their top left corner.
  static Step Place(Page_Builder page, const Item_Test& test) {
    Page_Fixture fixture("end\n");
    Clear_Scrollable_View_Area(fixture.area);
    page(fixture.area, 0, 0, 1279);
    Step p;
    for (const View_Item_Rec* it : page_items::All(fixture.area))
      if (test(it)) {
        p = {Page_X + it->x0, Page_Y + it->y0, ""};
        break;
      }
    Reset_Load_Tables();
    return p;
  }
  static bool Shows(Page_Builder page, const char* text) {
    return Place(page, [&](const View_Item_Rec* it) { return it->text && std::string(it->text) == text; }).x >= 0;
  }
  // The step that ticks the box bound to value, types text into the field of number, or
  // presses the button whose result is result.
  static Step Tick(Page_Builder page, const int* value) {
    Step p = Place(page, [&](const View_Item_Rec* it) { return it->type == VIEW_CHECK_BOX && it->value == value; });
    EXPECT_GE(p.x, 0);
    return {p.x + 2, p.y - 4, ""};
  }
  static Step Type(Page_Builder page, const double* number, const char* text) {
    Step p = Place(page, [&](const View_Item_Rec* it) { return it->type == VIEW_FLOAT_FIELD && it->number == number; });
    EXPECT_GE(p.x, 0);
    return {p.x + 5, p.y - 1, text};
  }
  static Step Press(Page_Builder page, const int* result) {
    Step p = Place(page, [&](const View_Item_Rec* it) { return it->type == VIEW_CLICK_AREA && it->click_value == result; });
    EXPECT_GE(p.x, 0);
    return {p.x + 5, p.y + 5, ""};
  }
  int Run(const std::string& script) {
    std::ofstream(folder_ / "script") << script;
    return reference_deck::Run_Jxec3(folder_, "P1 5 1 1",
                                     "JX_UI_SCRIPT='" + (folder_ / "script").string() + "' JX_APPLICATION_NUMBER=" +
                                         std::to_string(application_) + " EXEC='" + Exec_Folder() + "'");
  }
  static std::string End_And_Save() {
    return "click " + std::to_string(End_X) + " " + std::to_string(End_Y) + "\nclick " + std::to_string(Ok_X) + " " +
           std::to_string(Ok_Y) + "\n";
  }
  std::string Transcript() const { return File_Text(folder_ / "transcript"); }

  // The right connection of the position: a haunch of 400 mm at 15°, the end plate 25 mm
  // thick, a fourth bolt row 90 mm below the third; the page state follows each step as the
  // program's would.
  std::vector<Step> Right_Connection_Steps() {
    Joint_Side_Rec& side = Joint_Master.geometry.sides[0];
    Joint_Page_State_Rec& s = Joint_Page_State;
    std::vector<Step> steps;
    steps.push_back(Tick(Draw_Right_Connection_Page, &s.haunch_on[0]));
    s.haunch_on[0] = 1;
    Settle();
    steps.push_back(Type(Draw_Right_Connection_Page, &s.haunch_length[0], "400"));
    s.haunch_length[0] = 400;
    Settle();
    steps.push_back(Type(Draw_Right_Connection_Page, &s.haunch_angle[0], "15"));
    s.haunch_angle[0] = 15;
    Settle();
    steps.push_back(Type(Draw_Right_Connection_Page, &side.end_plate.t, "25"));
    side.end_plate.t = 25;
    Settle();
    EXPECT_FALSE(Shows(Draw_Right_Connection_Page, "3-4"));
    steps.push_back(Type(Draw_Right_Connection_Page, &s.rows[0], "4"));
    s.rows[0] = 4;
    Settle();
    // The fourth row brings the spacing "3-4".
    EXPECT_TRUE(Shows(Draw_Right_Connection_Page, "3-4"));
    steps.push_back(Type(Draw_Right_Connection_Page, &side.pitch[2], "90"));
    side.pitch[2] = 90;
    Settle();
    return steps;
  }

  Temp_Folder temp_;
  fs::path folder_;
  int application_ = 153;
};

}  // namespace page_scripts

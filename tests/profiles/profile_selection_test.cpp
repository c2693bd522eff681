// The profile choice of an input page, pass by pass: class list colours, the messages about
// types that are not allowed, a library name typed in, and the profile manager's answer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"
#include "fixtures/transcript_capture.h"
#include "platform/window_drawing.h"
#include "profile_data/profile_data_fixture.h"
#include "profile_data/profile_database.h"
#include "profiles/profile_selection.h"
#include "sheetkit/page_fixture.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

// The build's stand-in profile manager (Welvex.exe) stands in a folder of its own.
constexpr const char* Manager_Folder = JX_BINARY_DIR "/profile_manager";

namespace {

using profile_fixture::Environment_Value;

class Profile_Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Profile_Selections();
    Reset_Steel_Profile(&p_);
  }
  // One pass of the page.
  int Pass(const int* allowed, int detailed = 0) {
    Clear_Scrollable_View_Area(area_);
    int y = 20;
    Edit_Profile_Selection(&p_, area_, 10, &y, 22, 18, 0, 1, allowed, 0, 3, detailed, 26, 0, "Träger");
    return y;
  }
  std::vector<View_Item_Rec*> Items(int type) {
    std::vector<View_Item_Rec*> out;
    for (View_Item_Rec* it = View_Area(area_)->first_item; it; it = it->next)
      if (it->type == type) out.push_back(it);
    return out;
  }
  int Messages(const std::string& text) {
    int n = 0;
    for (const std::string& line : page_.transcript.Lines())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }

  Environment_Value data_{"DATA", profile_fixture::Generated_Data};
  Page_Fixture page_{""};
  int area_ = page_.area;
  Steel_Profile_Rec p_;
};

const int I_Types_And_Flat[] = {4, 5, 7, 10, 13, 1, -1};
const int I_Types[] = {4, 5, 7, 10, 13, -1};

}  // namespace

TEST_F(Profile_Selection, ParametrisedClassOutsideTheList) {
  p_.source = Profile_Source_Parametrised;
  p_.profile_class = Profile_Class_U;
  Pass(I_Types_And_Flat);
  EXPECT_EQ(p_.profile_class, Profile_Class_I);
  EXPECT_EQ(Messages("Gewählter Profiltyp kann nicht berechnet werden"), 1);
  EXPECT_EQ(Messages(" 'Flachstahl' "), 1);
  EXPECT_EQ(Messages(" 'I'  'H'  'D'  'S'  'W' "), 1);
  const std::vector<View_Item_Rec*> lists = Items(VIEW_CHOICE_LIST);
  ASSERT_EQ(lists.size(), 1u);
  const auto* entries = static_cast<const View_Choice_Entry*>(lists[0]->click_target);
  EXPECT_EQ(entries[Profile_Class_H].colour, UI_Black);
  EXPECT_EQ(entries[Profile_Class_Flat_Bar].colour, Nearest_Color_Index(0, 128, 0));
  EXPECT_EQ(entries[Profile_Class_Default].colour, Nearest_Color_Index(4, 2, 252));
  EXPECT_EQ(entries[Profile_Class_U].colour, UI_Grey130);
  // An I-type with one value for both flanges: four dimension rows and a fillet weld.
  p_.rolled = 0;
  p_.h = 400, p_.t_w = 10, p_.b_fo = 200, p_.t_fo = 16, p_.a_o = 5;
  Pass(I_Types_And_Flat);
  EXPECT_EQ(p_.b_fu, 200);
  EXPECT_EQ(p_.t_fu, 16);
  EXPECT_EQ(p_.a_u, 5);
  EXPECT_EQ(Items(VIEW_FLOAT_FIELD).size(), 5u);  // h, t_w, b_f, t_f, a
  p_.butt_weld_o = 2;
  Pass(I_Types_And_Flat);
  EXPECT_EQ(Items(VIEW_FLOAT_FIELD).size(), 4u);  // a butt weld has no throat
  Pass(I_Types_And_Flat, 1);
  EXPECT_EQ(Items(VIEW_FLOAT_FIELD).size(), 6u);  // both flanges apart, both welds butt welds
}

TEST_F(Profile_Selection, LibraryNamesAndTheirTypes) {
  p_.source = Profile_Source_Library;
  std::snprintf(p_.name, sizeof p_.name, "IPE300");
  Pass(I_Types);
  // IPE 300 of the table: A = 53.81 cm².
  EXPECT_EQ(p_.profile_class, Profile_Class_I);
  EXPECT_NEAR(p_.A, 5381.2, 1.0);
  EXPECT_EQ(Items(VIEW_TEXT_FIELD).size(), 1u);
  // A channel where only I-types may stand: one message, the next pass stays silent.
  std::snprintf(p_.name, sizeof p_.name, "UPN200");
  Pass(I_Types);
  Pass(I_Types);
  EXPECT_EQ(Messages("Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."), 1);
  EXPECT_EQ(p_.profile_class, Profile_Class_I);  // the record keeps its profile
}

// A library profile read with its own class keeps it on every pass where the class is allowed,
// though the list names another double-T class first; another class is taken from the list.
TEST_F(Profile_Selection, ALibraryProfileKeepsItsOwnAllowedClass) {
  const struct {
    const char* name;
    int read, kept;
  } cases[] = {{"HE280A", Profile_Class_H, Profile_Class_H},
               {"HE280A", Profile_Class_I, Profile_Class_I},
               {"IPE300", Profile_Class_H, Profile_Class_I},
               {"IPE300", Profile_Class_I, Profile_Class_I}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " read as class " + std::to_string(c.read));
    Reset_Steel_Profile(&p_);
    p_.source = Profile_Source_Library;
    std::snprintf(p_.name, sizeof p_.name, "%s", c.name);
    p_.profile_class = c.read;
    Pass(I_Types);
    Pass(I_Types);
    EXPECT_EQ(p_.profile_class, c.kept);
  }
}

TEST_F(Profile_Selection, ManagerButtonTakesTheAnswer) {
  Temp_Folder temp;
  Environment_Value exec{"EXEC", Manager_Folder}, tmp{"TEMP", temp.Path()};
  Environment_Value log{"JX_WELVEX_LOG", temp.File("argv.txt")}, answer{"JX_WELVEX_ANSWER", "  IPE300  "};
  const int enabled = Profile_Manager_Enabled, availability = Profile_Manager_Availability;
  Profile_Manager_Availability = -1;
  Enable_New_Profile_Manager();
  Set_Default_Profile_HE280A(&p_);
  Pass(I_Types);
  p_.new_manager = 1;
  const std::vector<View_Item_Rec*> buttons = Items(VIEW_IMAGE_BUTTON);
  ASSERT_EQ(buttons.size(), 1u);
  *buttons[0]->value = buttons[0]->font;  // the click
  Pass(I_Types);
  std::vector<std::string> arguments;
  std::ifstream in(temp.File("argv.txt"));
  for (std::string l; std::getline(in, l);) arguments.push_back(l);
  EXPECT_EQ(arguments, (std::vector<std::string>{"TRANSFER", "DEFAULT=HE280A", "FILTER=D"}));
  std::string name = p_.name;
  name.erase(name.find_last_not_of(' ') + 1);
  EXPECT_EQ(name, "IPE300");
  EXPECT_EQ(p_.profile_class, Profile_Class_I);
  EXPECT_NEAR(p_.A, 5381.2, 1.0);
  Profile_Manager_Enabled = enabled;
  Profile_Manager_Availability = availability;
}

TEST(Profile_Manager_Filter, FamiliesOfTheAllowedClasses) {
  struct Case {
    std::vector<int> allowed;
    const char* filter;
  };
  const Case cases[] = {{{4, 5, 7, 10, 13}, "D"}, {{0}, "ZKULTDR"}, {{3, 12, 6, 9, 1, 11, 15}, "LUKT"}, {{}, ""}};
  for (const Case& c : cases) {
    char out[32];
    Build_Profile_Manager_Filter(static_cast<int>(c.allowed.size()), c.allowed.data(), out, sizeof out);
    EXPECT_STREQ(out, c.filter);
  }
}

#include "components/component_table.h"

#include <gtest/gtest.h>

#include <cstring>

#include "components/component_records.h"
#include "foundation/code_page.h"

namespace {

TEST(Component_Table, Names_Of_Components_And_Of_Numbers_Without_A_Module) {
  struct Case { int n; int short_name; const char* expected; };
  const Case cases[] = {
      {13, 0, "Grundkomponente 13"},
      {-1, 1, "Grundkomponente -1"},
      {0, 0, "Grundkomponente 0"},
      {21, 0, "Grundkomponente 21"},
      {9, 1, "Blech mit Zug, Druck oder Schub"},
      {9, 0, "Blech mit Zug-, Druck- oder Schubbeanspruchung"},
      {1, 1, "Stützenstegfeld mit Schub"_cp},
      {7, 0, "Trägerflansch und -steg mit Druckbeanspruchung"_cp},
      {20, 1, "Gevouteter Träger mit Druck"_cp},
  };
  for (const Case& c : cases) EXPECT_STREQ(Get_Basic_Component_Name(c.n, c.short_name), c.expected) << c.n;
}

TEST(Component_Table, Longest_Name_Fits_The_Buffer) {
  size_t longest = 0;
  for (int n : Basic_Component_Numbers) longest = std::max(longest, strlen(Get_Basic_Component_Name(n, 0)));
  EXPECT_EQ(longest, 46u);
}

TEST(Component_Table, Record_Versions_And_Class_Texts) {
  EXPECT_EQ(Get_Basic_Component_Info(4)->record_version, 17);
  EXPECT_EQ(Get_Basic_Component_Info(15)->record_version, 2);
  EXPECT_EQ(Get_Basic_Component_Info(16), nullptr);
  EXPECT_STREQ(Get_Section_Class_Text(3), "elastische Spannungsverteilung mit Erreichen der Streckgrenze");
  EXPECT_STREQ(Get_Section_Class_Text(0), "");
  EXPECT_STREQ(Get_Section_Class_Text(5), "");
}

TEST(Component_Table, Operations_Can_Be_Installed_Only_For_Components) {
  static const Basic_Component_Operations ops = {};
  EXPECT_EQ(Set_Basic_Component_Operations(13, &ops), nullptr);
  EXPECT_EQ(Get_Basic_Component_Operations(13), nullptr);
  const Basic_Component_Operations* before = Set_Basic_Component_Operations(3, &ops);
  EXPECT_EQ(Get_Basic_Component_Operations(3), &ops);
  Set_Basic_Component_Operations(3, before);
  EXPECT_EQ(Basic_Component_Bit(15), 0x4000u);
  EXPECT_EQ(Basic_Component_Bit(20), 0x80000u);
}

// A component without operations would be skipped by the dispatcher: every component of the
// table brings its ten operations.
TEST(Component_Table, Every_Component_Has_Its_Operations) {
  for (int n : Basic_Component_Numbers) {
    const Basic_Component_Operations* ops = Get_Basic_Component_Operations(n);
    ASSERT_NE(ops, nullptr) << "component " << n;
    const bool all = ops->compute && ops->init && ops->check && ops->clear_results && ops->take_partial_factors &&
                     ops->init_standard && ops->copy && ops->write && ops->read && ops->print_input;
    EXPECT_TRUE(all) << "component " << n;
  }
}

TEST(Component_Records, Defaults_Are_Those_Of_The_Component_Inits) {
  Gk4_Rec gk4;
  EXPECT_EQ(gk4.genormt, 1);
  EXPECT_EQ(gk4.row_only, -1);
  Gk5_Rec gk5;
  EXPECT_EQ(gk5.method, 2);
  EXPECT_EQ(gk5.lstub_option, 1);
  EXPECT_EQ(gk5.only_index, -1);
  Gk15_Rec gk15;
  EXPECT_EQ(gk15.approval, 0);
  EXPECT_EQ(gk15.genormt, 1);
  Gk1_Rec gk1;
  EXPECT_EQ(gk1.skip_plate_weld_check, 1);
}

}  // namespace

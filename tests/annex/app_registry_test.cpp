#include "annex/app_registry.h"

#include <gtest/gtest.h>

#include <string>

#include "annex_test_support.h"

using annex_test::Scratch_Folders;
using annex_test::Write_Text;

namespace {

// A program folder tree below EXEC with registry files; the registry is read afresh.
class AppRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    exec_ = folders_.root() / "EXEC";
    std::filesystem::create_directories(exec_);
    setenv("EXEC", exec_.c_str(), 1);
    setenv("JX_APPLICATION_NUMBER", "153", 1);
    Reset_Application_Registry();
  }
  void TearDown() override {
    Reset_Application_Registry();
    unsetenv("EXEC");
    unsetenv("JX_APPLICATION_NUMBER");
  }
  void File(const std::string& folder, const std::string& name, const std::string& text) {
    Write_Text(exec_ / folder / name, text);
  }
  Scratch_Folders folders_;
  std::filesystem::path exec_;
};

TEST_F(AppRegistry, PartStringsSaySubSectionByPosition) {
  File("JXEC3", "APP153.DEF", "#NADS -1\n0 0 0 1010 0 0 0 0 0 0\n#NAME\n\xAEjx-ec3\xAF\n");
  EXPECT_EQ(Read_Application_Registry(), 153);
  ASSERT_EQ(App_Registry.count, 1);
  EXPECT_STREQ(App_Registry.entries[0].name, "JX-EC3");
  EXPECT_STREQ(App_Registry.entries[0].service, "Bauteil");
  EXPECT_EQ(App_Registry.entries[0].mask, 8);
  EXPECT_EQ(Has_NAD_Subsection_Strings(), 1);
  EXPECT_EQ(Is_NAD_Subsection_Used(3, 0), 1);
  EXPECT_EQ(Is_NAD_Subsection_Used(3, 1), 0);
  EXPECT_EQ(Is_NAD_Subsection_Used(3, 2), 1);
  EXPECT_EQ(Is_NAD_Subsection_Used(3, 4), 0);  // beyond the string
  EXPECT_EQ(Is_NAD_Subsection_Used(2, 0), 1);  // no string for part 2
  EXPECT_EQ(Is_NAD_Subsection_Used(12, 0), 1);
}

TEST_F(AppRegistry, MaskWithoutPartStrings) {
  File("JXEC3", "APP153.DEF", "#NADS 8\n#SERVICE\n\xAEVerbindung\xAF\n#GROUP egal\n\xAEStahlbau\xAF\n");
  EXPECT_EQ(Read_Application_Registry(), 153);
  EXPECT_EQ(Has_NAD_Subsection_Strings(), 0);
  EXPECT_EQ(App_Registry.current_mask, 8);
  EXPECT_STREQ(App_Registry.entries[0].name, "JXEC3");  // the folder's name
  EXPECT_STREQ(App_Registry.entries[0].service, "Stahlbau");
  EXPECT_EQ(Get_Current_Application(), 153);
}

TEST_F(AppRegistry, FilesThatDoNotCount) {
  File("A", "APPX.DEF", "#NADS 8\n");      // no number after the first three characters
  File("A", "APP0.DEF", "#NADS 8\n");      // no positive number
  File("A", "APP153.DEF", "#NADS 0\n");    // zero mask
  File("B", "APP153.DEF", "#NAME\n\xAEohne\xAF\n");  // no "#NADS" line
  File("C", "README.TXT", "#NADS 8\n");
  EXPECT_EQ(Read_Application_Registry(), 0);
  EXPECT_EQ(App_Registry.count, 0);
  EXPECT_EQ(Is_NAD_Subsection_Used(3, 7), 1);  // without an entry every row is shown
  EXPECT_EQ(Has_NAD_Subsection_Strings(), 1);
  EXPECT_EQ(App_Registry.current_mask, App_Registry_Default_Mask);
}

TEST_F(AppRegistry, FirstFoundByNameWins) {
  // Folders are searched in name order, whatever order the file system keeps them in.
  File("ZETA", "APP153.DEF", "#NADS 4\n#NAME\n\xAEzweiter\xAF\n");
  File("ALPHA", "APP153.DEF", "#NADS 8\n#NAME\n\xAE" "erster\xAF\n");
  File("ALPHA", "APP154.DEF", "#NADS 16\n");
  EXPECT_EQ(Read_Application_Registry(), 153);
  ASSERT_EQ(App_Registry.count, 3);
  EXPECT_STREQ(App_Registry.entries[App_Registry.current].name, "ERSTER");
  EXPECT_EQ(App_Registry.current_mask, 8);
}

TEST_F(AppRegistry, ReadOnceRetriedWithoutExec) {
  unsetenv("EXEC");
  EXPECT_EQ(Read_Application_Registry(), 0);
  EXPECT_EQ(App_Registry.read, 0);
  setenv("EXEC", exec_.c_str(), 1);
  EXPECT_NE(Read_Application_Registry(), 0);  // no folder below EXEC: the search fails
  EXPECT_EQ(App_Registry.read, 0);
  File("JXEC3", "APP153.DEF", "#NADS 8\n");
  EXPECT_EQ(Read_Application_Registry(), 153);
  EXPECT_EQ(App_Registry.read, 1);
  File("JXEC3", "APP154.DEF", "#NADS 8\n");
  EXPECT_EQ(Read_Application_Registry(), 0);  // already read
  EXPECT_EQ(App_Registry.count, 1);
}

TEST_F(AppRegistry, OtherApplicationNumber) {
  File("JXEC3", "APP153.DEF", "#NADS 8\n");
  setenv("JX_APPLICATION_NUMBER", "165", 1);
  EXPECT_EQ(Read_Application_Registry(), 0);
  EXPECT_EQ(App_Registry.found, 0);
  EXPECT_EQ(Get_Current_Application(), 0);
}

}  // namespace

namespace {

TEST(AppRegistryOfTheBuild, VariantsHaveEntriesWithoutPartStrings) {
  // The program folder of the build holds the registry files the generator wrote.
  setenv("EXEC", JX_BINARY_DIR "/bin", 1);
  for (const char* application : {"153", "154"}) {
    SCOPED_TRACE(application);
    setenv("JX_APPLICATION_NUMBER", application, 1);
    Reset_Application_Registry();
    EXPECT_EQ(Read_Application_Registry(), std::atoi(application));
    EXPECT_EQ(Has_NAD_Subsection_Strings(), 0);
    EXPECT_EQ(App_Registry.current_mask, 8);
    EXPECT_STREQ(App_Registry.entries[App_Registry.current].name, "JX-EC3");
  }
  Reset_Application_Registry();
  unsetenv("EXEC");
  unsetenv("JX_APPLICATION_NUMBER");
}

}  // namespace

#include "annex/sheets/nad_selection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex/nad_params.h"
#include "annex_test_support.h"

using annex_test::Scratch_Folders;

namespace {

TEST(NadEditor, StandInAddsAUserAnnexThatTheListShowsAtOnce) {
  Scratch_Folders folders;
  setenv("EXEC", JX_BINARY_DIR "/bin", 1);
  setenv("JX_NAD_EDITOR_NAME", "Neuland", 1);
  Build_NAD_List();
  ASSERT_EQ(NAD_List_Count, 2);
  EXPECT_EQ(Run_NAD_Editor(), 0);
  ASSERT_EQ(NAD_List_Count, 3);
  EXPECT_STREQ(NAD_List[2].name, "Neuland");
  EXPECT_EQ(NAD_List[2].number, 1);
  EXPECT_EQ(Select_NAD_By_Name("Neuland"), 0);
  EXPECT_STREQ(Get_NAD_Display_Name(), "Neuland (benutzerdefiniert)");
  // A second run adds the next number.
  unsetenv("JX_NAD_EDITOR_NAME");
  EXPECT_EQ(Run_NAD_Editor(), 0);
  ASSERT_EQ(NAD_List_Count, 4);
  EXPECT_STREQ(NAD_List[3].name, "Benutzer 2");
  unsetenv("EXEC");
}

TEST(NadEditor, MissingEditorIsTolerated) {
  Scratch_Folders folders;
  unsetenv("EXEC");
  EXPECT_EQ(Run_NAD_Editor(), -1);
  EXPECT_EQ(NAD_List_Count, 2);
  setenv("EXEC", folders.root().c_str(), 1);  // a folder without the editor
  EXPECT_EQ(Run_NAD_Editor(), -1);
  EXPECT_EQ(NAD_List_Count, 2);
  unsetenv("EXEC");
}

TEST(NadEditor, ActiveNameIsOneArgumentWhateverItHolds) {
  // A name with blanks and shell characters reaches the editor as one argument; nothing is
  // run through a shell.
  Scratch_Folders folders;
  setenv("EXEC", JX_BINARY_DIR "/bin", 1);
  std::FILE* f = std::fopen((folders.dram() / "NADS" / "1.NAD").c_str(), "w");
  std::fprintf(f, "NAD/Version 1\n\n 3 \xAE" "a; touch x$(id)\xAF 0\n");
  std::fclose(f);
  Select_NAD_By_Name("a; touch x$(id)");
  EXPECT_EQ(Run_NAD_Editor(), 0);
  EXPECT_EQ(NAD_List_Count, 4);
  EXPECT_FALSE(std::filesystem::exists("x"));
  unsetenv("EXEC");
}

}  // namespace

#include "joint/joint_record.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/memory.h"
#include "foundation/refresh_mode.h"

namespace {

std::string Written(const Joint_Rec& joint) {
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* file = open_memstream(&buffer, &size);
  EXPECT_EQ(Write_Joint_File(file, &joint), 0);
  std::fclose(file);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

int Read_From(const std::string& text, Joint_Rec* joint) {
  FILE* file = std::tmpfile();
  std::fputs(text.c_str(), file);
  std::rewind(file);
  const int result = Read_Joint_File(file, joint);
  std::fclose(file);
  return result;
}

TEST(JointRecord, NewJointFollowsTheApplication) {
  struct Case {
    const char* application;
    int kind, results_level;
  };
  const Case cases[] = {{"153", 0, 3}, {"154", 2, 3}, {"161", 1, 3}, {"165", 1, 3}, {"166", 0, 3}};
  for (const Case& c : cases) {
    setenv("JX_APPLICATION_NUMBER", c.application, 1);
    Joint_Rec joint;
    Init_New_Joint_Record(&joint);
    EXPECT_EQ(joint.geometry.kind, c.kind) << c.application;
    EXPECT_EQ(joint.Print_Options.results_level, c.results_level);
    EXPECT_EQ(joint.governing_load_case, -1);
    Free_Joint_Record(&joint);
  }
  unsetenv("JX_APPLICATION_NUMBER");
}

TEST(JointRecord, RoundTripOfTheStoredBlocks) {
  Joint_Rec joint;
  Init_New_Joint_Record(&joint);
  joint.geometry = {3, 2, 1};
  joint.further_settings = 1;
  joint.separate_graphics_window = 1;
  joint.Print_Options.graphic = 0;
  joint.Print_Options.tolerance = 2.0;
  joint.Print_Options.preface = Dup_String_Memory(__FILE__, __LINE__, "null", "Hinweis zur Position");
  const std::string text = Written(joint);
  EXPECT_EQ(text.rfind(" 1\n 3 2 1 1 1\n 7\n 0 0 1 1 3 ", 0), 0u) << text;

  Joint_Rec back;
  ASSERT_EQ(Read_From(text, &back), 0);
  EXPECT_EQ(back.geometry.kind, 3);
  EXPECT_EQ(back.geometry.side, 2);
  EXPECT_EQ(back.geometry.sub_kind, 1);
  EXPECT_EQ(back.further_settings, 1);
  EXPECT_EQ(back.separate_graphics_window, 1);
  EXPECT_EQ(back.Print_Options.graphic, 0);
  EXPECT_EQ(back.Print_Options.tolerance, 2.0);
  EXPECT_STREQ(back.Print_Options.preface, "Hinweis zur Position");
  EXPECT_EQ(Written(back), text);
  Free_Joint_Record(&joint);
  Free_Joint_Record(&back);
}

TEST(JointRecord, NegativeVersionIsANewPosition) {
  Joint_Rec joint;
  joint.further_settings = 1;
  EXPECT_EQ(Read_From(" -1\n", &joint), 2);
  EXPECT_EQ(joint.further_settings, 0);
  EXPECT_EQ(joint.Print_Options.graphic, 1);
}

TEST(JointRecord, BadFilesAreReadFailures) {
  Refresh_Mode = 1;
  const char* files[] = {
      "",
      "abc",
      " 2\n 0 0 0 0 0\n",                                            // newer than the program
      " 1\n 0 0\n",                                                  // short
      " 1\n 7 0 0 0 0\n 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0\n 0\n",  // no such joint kind
      " 1\n 0 0 0 0 0\n 7\n 1 0 1\n",                                // print options cut off
  };
  for (const char* text : files) {
    Joint_Rec joint;
    EXPECT_EQ(Read_From(text, &joint), 1) << text;
    Free_Joint_Record(&joint);
  }
  Refresh_Mode = 0;
  EXPECT_EQ(Write_Joint_File(nullptr, &Joint_Master), 1);
  EXPECT_EQ(Read_Joint_File(nullptr, &Joint_Master), 1);
}

TEST(JointRecord, LoadCaseIsNonzeroAboveOneThousandth) {
  Load_Case_Rec load;
  EXPECT_EQ(Is_Load_Case_Nonzero(&load), 0);
  load.column_above[2] = -0.001;
  EXPECT_EQ(Is_Load_Case_Nonzero(&load), 0);
  load.column_above[2] = -0.0011;
  EXPECT_EQ(Is_Load_Case_Nonzero(&load), 1);
  EXPECT_EQ(Is_Load_Case_Nonzero(nullptr), 0);
}

}  // namespace

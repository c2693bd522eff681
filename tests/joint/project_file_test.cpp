#include "joint/project_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fixtures/temp_folder.h"
#include "fixtures/transcript_capture.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"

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
  std::string copy = text + '\0';
  FILE* file = fmemopen(copy.data(), text.size(), "r");
  const int result = Read_Joint_File(file, joint);
  std::fclose(file);
  return result;
}

// The running application and its variant flags, as the program entry sets them.
void Run_As(int application) {
  setenv("JX_APPLICATION_NUMBER", std::to_string(application).c_str(), 1);
  Variant_UA_UB_Flag = application == 153 || application == 154 ? 1 : 0;
  Variant_UC_Flag = application == 161 ? 1 : 0;
}

class ProjectFileTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", JX_DATA_DIR, 1);
    Refresh_Mode = 0;
    Variant_Import_Flag = 0;
    Run_As(153);
  }
  void TearDown() override {
    Free_Joint_Record(&joint);
    Free_Joint_Record(&back);
    unsetenv("JX_APPLICATION_NUMBER");
    Variant_UA_UB_Flag = Variant_UC_Flag = 0;
    Refresh_Mode = 0;
  }
  Joint_Rec joint{};
  Joint_Rec back{};
};

TEST_F(ProjectFileTest, Dump) {
  Reset_Joint_Record(&joint);
  EXPECT_EQ(Read_From(Written(joint), &back), 0);
  const std::string once = Written(back);
  Joint_Rec again{};
  EXPECT_EQ(Read_From(once, &again), 0);
  const std::string twice = Written(again);
  EXPECT_EQ(once.size(), twice.size());
  for (std::size_t i = 0; i < once.size(); ++i)
    if (once[i] != twice[i]) {
      ADD_FAILURE() << i << ": " << once.substr(i > 200 ? i - 200 : 0, 300) << "\n-----\n" << twice.substr(i > 200 ? i - 200 : 0, 300);
      break;
    }
  Free_Joint_Record(&again);
}

}  // namespace

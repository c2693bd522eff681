// An old position in a batch run: its user folder holds the old definition file, its project the
// parameters themselves; the run migrates the file and lists the annex the parameters equal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "annex/legacy_nad_sets.h"
#include "annex/nad_ec0_params.h"
#include "annex/nad_params.h"
#include "legacy_test_support.h"
#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// An old set: its own EC2 values, the recommended EC3 and EC5 values.
std::string Old_Blocks(const NAD_EC2_Params_Rec& ec2) {
  NAD_EC3_Params_Rec ec3;
  Init_NAD_EC3_Params(&ec3);
  NAD_EC5_Params_Rec ec5;
  Init_NAD_EC5_Params(&ec5);
  return annex_test::Old_Blocks(ec2, ec3, ec5);
}

TEST(LegacyProjectRefresh, OldPositionListsTheAnnexItsParametersEqual) {
  NAD_EC2_Params_Rec north;
  Init_NAD_EC2_Defaults(&north);
  north.alpha_cc = 0.9;
  Temp_Folder folder;
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / "position";
  std::string project = File_Text(example / "P1_01.INP");
  const std::string name_block = "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n";
  const std::size_t at = project.find(name_block);
  ASSERT_NE(at, std::string::npos);
  project.replace(at, name_block.size(), "\n\nACTIV_NAD_EC2\n" + Old_Blocks(north));
  folder.Write("P1_01.INP", project);
  folder.Write("P1_01.TXT", File_Text(example / "P1_01.TXT"));
  fs::create_directories(folder.File("dram"));
  folder.Write("dram/NADs-EC2.DEF", "#NAD 3 \xAENord\xAF\n" + Old_Blocks(north));
  EXPECT_EQ(reference_deck::Run_Jxec3(folder.Path(), "P1 5 1 1 -refresh", "", 60), 1) << folder.Read("err");
  EXPECT_TRUE(folder.Exists("dram/NADS/1.NAD"));
  const std::string list = folder.Read("P1_01.OLI");
  EXPECT_NE(list.find("Nord (benutzerdefiniert)"), std::string::npos);
  // Found by its values: no warning that the annex was replaced.
  const std::string transcript = folder.Exists("transcript") ? folder.Read("transcript") : "";
  EXPECT_EQ(transcript.find("Deutschland"), std::string::npos) << transcript;
}

// Stricter joint factors than any set holds: the run takes "Deutschland" and says which of its
// factors differ from the project's.
TEST(LegacyProjectRefresh, OldPositionWithItsOwnFactorsIsWarnedOf) {
  NAD_EC2_Params_Rec ec2;
  Init_NAD_EC2_Defaults(&ec2);
  NAD_EC3_Params_Rec ec3;
  Init_NAD_EC3_Params_Variant(&ec3);
  ec3.ec3_1.gamma_M2 = 1.40;
  NAD_EC5_Params_Rec ec5;
  Init_NAD_EC5_Params(&ec5);
  Temp_Folder folder;
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / "position";
  std::string project = File_Text(example / "P1_01.INP");
  const std::string name_block = "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n";
  const std::size_t at = project.find(name_block);
  ASSERT_NE(at, std::string::npos);
  project.replace(at, name_block.size(), "\n\nACTIV_NAD_EC2\n" + annex_test::Old_Blocks(ec2, ec3, ec5));
  folder.Write("P1_01.INP", project);
  folder.Write("P1_01.TXT", File_Text(example / "P1_01.TXT"));
  fs::create_directories(folder.File("dram"));
  EXPECT_EQ(reference_deck::Run_Jxec3(folder.Path(), "P1 5 1 1 -refresh", "", 60), 1) << folder.Read("err");
  const std::string transcript = folder.Exists("transcript") ? folder.Read("transcript") : "";
  EXPECT_NE(transcript.find("Es gilt \"Deutschland\" mit anderen Werten: gM2 = 1.25 (im Projekt 1.40)"),
            std::string::npos)
      << transcript;
}

}  // namespace

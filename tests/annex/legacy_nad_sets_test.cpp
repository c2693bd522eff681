// The old definition file and old projects: one-time migration and matching by values.
#include "annex/legacy_nad_sets.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <filesystem>
#include <string>

#include "annex/nad_file.h"
#include "annex/nad_notice.h"
#include "annex/nad_params.h"
#include "annex_test_support.h"
#include "fixtures/transcript_capture.h"
#include "legacy_test_support.h"

using annex_test::Old_Blocks;
using annex_test::Scratch_Folders;
using annex_test::Text_File;
using annex_test::Write_Text;
using annex_test::Written;

namespace {

struct Old_Set {
  NAD_EC2_Params_Rec ec2;
  NAD_EC3_Params_Rec ec3;
  NAD_EC5_Params_Rec ec5;
};
Old_Set Standard_Set() {
  Old_Set s;
  Init_NAD_EC2_Defaults(&s.ec2);
  Init_NAD_EC3_Params(&s.ec3);
  Init_NAD_EC5_Params(&s.ec5);
  return s;
}
Old_Set German_Set() {
  Old_Set s;
  Init_NAD_EC2_Params_German(&s.ec2);
  Init_NAD_EC3_Params_Variant(&s.ec3);
  Init_NAD_EC5_Params_German(&s.ec5);
  return s;
}
std::string Blocks(const Old_Set& s) { return Old_Blocks(s.ec2, s.ec3, s.ec5); }

// A definition file of three sets: "Nord" (its own alpha_cc), the German set, "Süd".
std::string Definition_File() {
  Old_Set north = Standard_Set();
  north.ec2.alpha_cc = 0.9;
  Old_Set south = Standard_Set();
  south.ec5.gamma_M_glulam = 1.25;
  return "Alte Definitionen\n#NAD 3 \xAENord\xAF\n" + Blocks(north) + "#NAD 18\n \xAE" "Deutschland\xAF\n" +
         Blocks(German_Set()) + "#NAD 4 \xAES\x81" "d mit einem sehr langen Namen\xAF\n" + Blocks(south);
}

class Legacy : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Legacy_NAD_Sets(); }
  void TearDown() override { Reset_Legacy_NAD_Sets(); }
  Scratch_Folders folders;
};

NAD_Params_Rec Loaded(int n) {
  NAD_Params_Rec set{};
  Reset_NAD_Params(&set);
  EXPECT_EQ(Load_NAD_File(n, nullptr, &set), 1) << n;
  return set;
}

TEST_F(Legacy, DefinitionFileBecomesNumberedAnnexFilesOnce) {
  std::filesystem::remove_all(folders.dram() / "NADS");
  Write_Text(folders.dram() / "NADs-EC2.DEF", Definition_File());
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  NAD_Params_Rec north = Loaded(1), german = Loaded(2), south = Loaded(3);
  EXPECT_STREQ(north.name, "Nord");
  EXPECT_EQ(north.kind, 3);
  EXPECT_EQ(north.code, 0);
  EXPECT_DOUBLE_EQ(north.ec2.alpha_cc, 0.9);
  EXPECT_STREQ(german.name, "Deutschland");
  EXPECT_EQ(german.code, 0);
  EXPECT_DOUBLE_EQ(german.ec3.ec3_1.gamma_M1, 1.1);
  EXPECT_DOUBLE_EQ(german.ec5.k_shape_max, 1.3);
  // Cut to 25 characters like the legacy set's name, so that an old project matched to the
  // set selects this annex by that name.
  EXPECT_STREQ(south.name, "S\x81" "d mit einem sehr langen");
  EXPECT_DOUBLE_EQ(south.ec5.gamma_M_glulam, 1.25);
  // What the blocks do not hold keeps the defaults: the EN 1990 bridge factors.
  NAD_EC0_Params_Rec ec0;
  Init_NAD_EC0_Params(&ec0);
  EXPECT_DOUBLE_EQ(north.ec0.bridge_persistent[0].sup, ec0.bridge_persistent[0].sup);
  EXPECT_FALSE(std::filesystem::exists(folders.dram() / "NADS" / "4.NAD"));
  for (NAD_Params_Rec* s : {&north, &german, &south}) Free_NAD_Params(s);
  // The old file stays; a changed one is not migrated again.
  Write_Text(folders.dram() / "NADs-EC2.DEF", "#NAD 5 \xAENeu\xAF\n");
  std::filesystem::remove(folders.dram() / "NADS" / "1.NAD");
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_FALSE(std::filesystem::exists(folders.dram() / "NADS" / "1.NAD"));
  // No temporary file is left behind.
  for (const auto& entry : std::filesystem::directory_iterator(folders.dram() / "NADS"))
    EXPECT_EQ(entry.path().extension(), ".NAD") << entry.path();
}

TEST_F(Legacy, AMigrationWhoseFilesCannotBeWrittenStaysUnfinished) {
  // Files limited to 2 kB (an annex is about 4.4 kB), as on a full disk: no set is written
  // whole, and the migration is not marked done, so that the next run does it.
  std::filesystem::remove_all(folders.dram() / "NADS");
  Write_Text(folders.dram() / "NADs-EC2.DEF", Definition_File());
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 2048;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  testing::internal::CaptureStdout();
  const int failed = Safeguard_Proper_Version();
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 2\n");
  EXPECT_EQ(failed, 2);
  EXPECT_TRUE(std::filesystem::exists(folders.dram() / "NADS.MIG"));
  for (const auto& entry : std::filesystem::directory_iterator(folders.dram() / "NADS"))
    ADD_FAILURE() << "left: " << entry.path();
  // The next run.
  Reset_Legacy_NAD_Sets();
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_FALSE(std::filesystem::exists(folders.dram() / "NADS.MIG"));
  NAD_Params_Rec north = Loaded(1), south = Loaded(3);
  EXPECT_STREQ(north.name, "Nord");
  EXPECT_DOUBLE_EQ(south.ec5.gamma_M_glulam, 1.25);
  Free_NAD_Params(&north);
  Free_NAD_Params(&south);
}

// A marker left in a migrated folder (a set that could not be written, or by hand): before,
// every later run migrated again and wrote the old sets over the user's annexes, and later a
// user's annex that did not read whole was still written over. The migration writes whole
// files only (through the save service), so a file that is there is never its own half-made
// one: only missing sets are written; a cut annex is kept and named.
TEST_F(Legacy, AMigrationDoneAgainWritesOnlyMissingSets) {
  std::filesystem::remove_all(folders.dram() / "NADS");
  Write_Text(folders.dram() / "NADs-EC2.DEF", Definition_File());
  ASSERT_EQ(Safeguard_Proper_Version(), 0);
  // Since then: the user renamed the second annex, the first is gone, the third was cut.
  NAD_Params_Rec german = Loaded(2);
  std::snprintf(german.name, sizeof german.name, "%s", "Deutschland neu");
  ASSERT_EQ(Save_User_NAD_File(2, &german), 1);
  Free_NAD_Params(&german);
  const std::string renamed = File_Text(folders.dram() / "NADS" / "2.NAD");
  std::filesystem::remove(folders.dram() / "NADS" / "1.NAD");
  const std::string south = File_Text(folders.dram() / "NADS" / "3.NAD");
  Write_Text(folders.dram() / "NADS" / "3.NAD", south.substr(0, south.find("\n\n#EC5\n")));
  const std::string cut = south.substr(0, south.find("\n\n#EC5\n"));
  Write_Text(folders.dram() / "NADS" / "3.NAD", cut);
  Write_Text(folders.dram() / "NADS.MIG", "");
  Reset_Legacy_NAD_Sets();
  std::string said;
  {
    Transcript_Capture transcript;
    EXPECT_EQ(Safeguard_Proper_Version(), 0);
    said = transcript.Text();
  }
  EXPECT_FALSE(std::filesystem::exists(folders.dram() / "NADS.MIG"));
  EXPECT_EQ(File_Text(folders.dram() / "NADS" / "2.NAD"), renamed);
  EXPECT_EQ(File_Text(folders.dram() / "NADS" / "3.NAD"), cut);
  EXPECT_NE(said.find("Der nationale Anhang " + (folders.dram() / "NADS" / "3.NAD").string() +
                      " kann nicht gelesen werden (Abschnitt #EC5 fehlt). Er bleibt, wie er ist"),
            std::string::npos)
      << said;
  NAD_Params_Rec north = Loaded(1);
  EXPECT_STREQ(north.name, "Nord");
  Free_NAD_Params(&north);
}

// A block of the old definition file that ends early was migrated with the defaults for what
// it did not hold, and an annex of that name then verified with them as if they were the
// user's. Such a block is not migrated: it is named, its number stays free, the other sets
// become their files as before and an old project is matched to none of the cut ones.
TEST_F(Legacy, ABlockCutShortIsNotMigrated) {
  std::filesystem::remove_all(folders.dram() / "NADS");
  Old_Set middle = Standard_Set();
  middle.ec3.ec3_1.gamma_M2 = 1.4;
  const std::string middle_blocks = Blocks(middle);
  const std::size_t ec3_8 = middle_blocks.find(" EC3-8 Parameter\n");
  ASSERT_NE(ec3_8, std::string::npos);
  const std::string end_blocks = Blocks(Standard_Set());
  const std::size_t factors = end_blocks.find(" Lastfaktoren 1\n");
  ASSERT_NE(factors, std::string::npos);
  Old_Set south = Standard_Set();
  south.ec5.gamma_M_glulam = 1.25;
  Write_Text(folders.dram() / "NADs-EC2.DEF",
             "Alte Definitionen\n#NAD 3 \xAENord\xAF\n" + Blocks(Standard_Set()) + "#NAD 4 \xAEMitte\xAF\n" +
                 middle_blocks.substr(0, ec3_8 + 24) + "\n#NAD 5 \xAES\x81" "d\xAF\n" + Blocks(south) +
                 "#NAD 6 \xAE" "Ende\xAF\n" + end_blocks.substr(0, factors + 40));
  std::string said;
  {
    Transcript_Capture transcript;
    EXPECT_EQ(Safeguard_Proper_Version(), 0);
    said = transcript.Text();
  }
  const std::string definition = (folders.dram() / "NADs-EC2.DEF").string();
  for (const char* cut : {"\"Mitte\" (Nr. 2)", "\"Ende\" (Nr. 4)"})
    EXPECT_NE(said.find(std::string("Der Satz ") + cut + " der früheren Version in " + definition +
                        " ist nicht vollständig und wird nicht übernommen; die anderen nationalen Anhänge bleiben, "
                        "wie sie sind."),
              std::string::npos)
        << said;
  EXPECT_FALSE(std::filesystem::exists(folders.dram() / "NADS" / "2.NAD"));
  EXPECT_FALSE(std::filesystem::exists(folders.dram() / "NADS" / "4.NAD"));
  EXPECT_FALSE(std::filesystem::exists(folders.dram() / "NADS.MIG"));
  NAD_Params_Rec north = Loaded(1), taken = Loaded(3);
  EXPECT_STREQ(north.name, "Nord");
  EXPECT_STREQ(taken.name, "S\x81" "d");
  EXPECT_DOUBLE_EQ(taken.ec5.gamma_M_glulam, 1.25);
  Free_NAD_Params(&north);
  Free_NAD_Params(&taken);
  Load_Legacy_NAD_Sets();
  std::string names;
  for (const Legacy_NAD_Set_Rec* set = Legacy_NAD_Sets.head; set; set = set->next) names += std::string(set->name) + "|";
  EXPECT_EQ(names, "EC-Standardparameter|Nord|S\x81" "d|");
}

// A lock file that is a folder or read-only stopped the migration for good (ERROR 2 on
// standard output only), and an old project's annex "Nord" became "Deutschland" unseen.
TEST_F(Legacy, ALockFileThatIsAFolderOrReadOnlyStillLocks) {
  const std::filesystem::path lock = folders.dram() / "NADS.LCK";
  const struct {
    const char* what;
    void (*make)(const std::filesystem::path&);
  } cases[] = {
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
      {"a read-only file",
       [](const std::filesystem::path& p) {
         Write_Text(p, "");
         std::filesystem::permissions(p, std::filesystem::perms::owner_read);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Legacy_NAD_Sets();
    std::filesystem::remove_all(folders.dram() / "NADS");
    std::filesystem::remove_all(lock);
    Write_Text(folders.dram() / "NADs-EC2.DEF", Definition_File());
    c.make(lock);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Safeguard_Proper_Version(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    NAD_Params_Rec north = Loaded(1);
    EXPECT_STREQ(north.name, "Nord");
    Free_NAD_Params(&north);
    std::filesystem::permissions(lock, std::filesystem::perms::owner_all);
  }
}

// A run that holds the lock and hangs: before, the next run waited for it without end. Now
// the wait ends (here after 100 ms) and the user is told which lock is held.
TEST_F(Legacy, ALockHeldByAHungRunIsWaitedForABoundedTimeAndNamed) {
  std::filesystem::remove_all(folders.dram() / "NADS");
  Write_Text(folders.dram() / "NADs-EC2.DEF", Definition_File());
  const std::string lock = (folders.dram() / "NADS.LCK").string();
  const pid_t holder = annex_test::Hold_Lock_In_Child(lock);
  ASSERT_GT(holder, 0);
  setenv("JX_TEST_LOCK_WAIT_MS", "100", 1);
  int failed = 0;
  std::string said;
  {
    Transcript_Capture transcript;
    testing::internal::CaptureStdout();
    failed = Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 2\n");
    said = transcript.Text();
  }
  unsetenv("JX_TEST_LOCK_WAIT_MS");
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(failed, 2);
  EXPECT_NE(said.find("Die Sperre " + lock + " des Benutzerordners ist seit 1 s belegt: die nationalen "), std::string::npos)
      << said;
  EXPECT_FALSE(std::filesystem::exists(folders.dram() / "NADS" / "1.NAD"));
  // The holder gone, the next run migrates.
  Reset_Legacy_NAD_Sets();
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_TRUE(std::filesystem::exists(folders.dram() / "NADS" / "1.NAD"));
}

TEST_F(Legacy, WithoutUserFolderOneErrorLine) {
  unsetenv("DRAM");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Safeguard_Proper_Version(), 1);
  EXPECT_EQ(Safeguard_Proper_Version(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 1\n");
}

TEST_F(Legacy, OldProjectsFindTheirAnnexByValue) {
  Write_Text(folders.dram() / "NADs-EC2.DEF", Definition_File());
  Old_Set local = Standard_Set();
  local.ec2.gamma_c[0] = 1.6;
  const struct {
    const char* what;
    std::string blocks;
    const char* name;
  } cases[] = {
      {"defaults", Blocks(Standard_Set()), "EC-Standardparameter"},
      {"German block", Blocks(German_Set()), "Deutschland"},
      {"the definition file's own set", [] {
         Old_Set north = Standard_Set();
         north.ec2.alpha_cc = 0.9;
         return Blocks(north);
       }(), "Nord"},
      {"nothing", Blocks(local), "lokale Definitionen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FILE* project = Text_File("Projekt\n 1 2 3\nACTIV_NAD_EC2\n" + c.blocks);
    EXPECT_EQ(Read_Project_Legacy_NAD(project), 1);
    std::fclose(project);
    EXPECT_STREQ(Get_Project_Legacy_NAD_Name(), c.name);
  }
  // Only the unmatched project's set stays in the list: standard, three file sets, one local.
  EXPECT_EQ(Legacy_NAD_Sets.count, 5);
  FILE* plain = Text_File("Projekt\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
  EXPECT_EQ(Read_Project_Legacy_NAD(plain), 0);
  std::fclose(plain);
  EXPECT_EQ(Read_Project_Legacy_NAD(nullptr), 0);
}

// A set of a national annex (EC3 code 1) with its own joint factors.
Old_Set Coded_Set(double gamma_M0, double gamma_M2) {
  Old_Set s = Standard_Set();
  s.ec3.code = 1;
  s.ec3.ec3_1.gamma_M0 = gamma_M0;
  s.ec3.ec3_1.gamma_M2 = gamma_M2;
  return s;
}

// Only equal values make two sets the same: a project of a national annex whose factors no
// set holds is no longer taken for the first set that also belongs to one.
TEST_F(Legacy, OnlyEqualValuesMatch) {
  const std::string north = "#NAD 3 \xAENord\xAF\n" + Blocks(Coded_Set(1.00, 1.25));
  // An old EC3-1 block of version 1 holds only the six factors of steel.
  const std::string short_block = [] {
    Old_Set s = Coded_Set(1.00, 1.25);
    std::string blocks = Blocks(s);
    const std::string from = " EC3-1 Parameter\n 5";
    const std::size_t at = blocks.find(from);
    EXPECT_NE(at, std::string::npos);
    const std::size_t end = blocks.find(" EC3-8 Parameter", at);
    return blocks.replace(at, end - at, " EC3-1 Parameter\n 1 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000\n");
  }();
  const struct {
    const char* what;
    std::string definitions;
    std::string project;
    const char* name;
  } cases[] = {
      {"stricter factors, other set of an annex", north, Blocks(Coded_Set(1.10, 1.40)), "lokale Definitionen"},
      {"stricter factors, no old file", "", Blocks(Coded_Set(1.10, 1.40)), "lokale Definitionen"},
      {"equal factors", north, Blocks(Coded_Set(1.00, 1.25)), "Nord"},
      {"the factors an older block holds are equal", north, short_block, "Nord"},
      {"the recommended values", north, Blocks(Standard_Set()), "EC-Standardparameter"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Legacy_NAD_Sets();
    std::filesystem::remove(folders.dram() / "NADs-EC2.DEF");
    if (!c.definitions.empty()) Write_Text(folders.dram() / "NADs-EC2.DEF", c.definitions);
    FILE* project = Text_File("Projekt\nACTIV_NAD_EC2\n" + c.project);
    EXPECT_EQ(Read_Project_Legacy_NAD(project), 1);
    std::fclose(project);
    EXPECT_STREQ(Get_Project_Legacy_NAD_Name(), c.name);
  }
}

TEST_F(Legacy, TheAnnexInForceNamesWhatDiffersFromTheProject) {
  NAD_Params_Rec set = {};
  Init_NAD_Params_German_Annex(&set);
  Write_Text(folders.data() / "NAD" / "Deutschland.NAD", Written([&](FILE* f) { Write_NAD_File(f, &set); }));
  Free_NAD_Params(&set);
  Old_Set german = German_Set();
  Old_Set stricter = German_Set();
  stricter.ec3.ec3_1.gamma_M0 = 1.10;
  stricter.ec3.ec3_1.gamma_M2 = 1.40;
  Old_Set other_concrete = German_Set();
  other_concrete.ec2.alpha_cc = 0.7;
  const struct {
    const char* what;
    Old_Set project;
    const char* differences;
  } cases[] = {
      {"the German values", german, ""},
      // The German annex's gamma_M0 1.00 and gamma_M2 1.25 stand in for the project's.
      {"stricter factors", stricter, "gM0 = 1.00 (im Projekt 1.10), gM2 = 1.25 (im Projekt 1.40)"},
      {"another value", other_concrete, "weitere Beiwerte"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Legacy_NAD_Sets();
    FILE* project = Text_File("Projekt\nACTIV_NAD_EC2\n" + Blocks(c.project));
    EXPECT_EQ(Read_Project_Legacy_NAD(project), 1);
    std::fclose(project);
    EXPECT_EQ(Load_NAD_By_Name(Get_Project_Legacy_NAD_Name()), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Project_Legacy_NAD_Differences(), c.differences);
    const int warnings = NAD_Warning_Count();
    Warn_If_Project_Legacy_NAD_Differs();
    EXPECT_EQ(NAD_Warning_Count() - warnings, *c.differences ? 1 : 0);
  }
  // Without an old project nothing is said.
  Reset_Legacy_NAD_Sets();
  EXPECT_EQ(Project_Legacy_NAD_Differences(), "");
}

TEST_F(Legacy, LoadedListStartsAtTheGermanSet) {
  EXPECT_STREQ(Get_Project_Legacy_NAD_Name(), "*** unbekannt ***");
  Write_Text(folders.dram() / "NADs-EC2.DEF", Definition_File());
  const Legacy_NAD_Set_Rec* current = Load_Legacy_NAD_Sets();
  ASSERT_NE(current, nullptr);
  EXPECT_STREQ(current->name, "Deutschland");
  EXPECT_EQ(Legacy_NAD_Sets.count, 4);
  EXPECT_EQ(Legacy_NAD_Sets.head->origin, Legacy_Origin_Standard);
  // A block's name is cut to 25 characters.
  EXPECT_STREQ(Legacy_NAD_Sets.tail->name, "S\x81" "d mit einem sehr langen");
  // The load factors of the old layout are the EN 1990 defaults: gamma_G,sup 1.35.
  EXPECT_DOUBLE_EQ(Legacy_NAD_Sets.tail->load_factors.pairs[0][0], 1.35);
}

}  // namespace

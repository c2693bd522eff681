#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform/kwq_environment.h"
#include "platform/kwq_identity.h"

TEST(Identity, ApplicationNumberFromTheEnvironment) {
  struct Case {
    const char* value;  // null: unset
    int number;
  };
  const Case cases[] = {
      {nullptr, 153}, {"154", 154}, {"161", 161}, {"166", 166}, {"", 153}, {"15x", 153},
      {"99999999999999", 153},
  };
  for (const Case& c : cases) {
    if (c.value) setenv("JX_APPLICATION_NUMBER", c.value, 1);
    else unsetenv("JX_APPLICATION_NUMBER");
    EXPECT_EQ(CurOb_Application_Number(), c.number) << (c.value ? c.value : "(unset)");
  }
  unsetenv("JX_APPLICATION_NUMBER");
}

TEST(Identity, PathsFallBackToExecAndTheWorkingFolder) {
  unsetenv("JX_PROGRAM_PATH");
  unsetenv("JX_PRIVATE_DATA_PATH");
  setenv("EXEC", "/opt/jx/bin", 1);
  EXPECT_STREQ(CurOb_Programpath(), "/opt/jx/bin");
  setenv("JX_PROGRAM_PATH", "/opt/prog", 1);
  EXPECT_STREQ(CurOb_Programpath(), "/opt/prog");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_STREQ(CurOb_Privat_Datapath(), cwd);
  setenv("JX_PRIVATE_DATA_PATH", "/data/priv", 1);
  EXPECT_STREQ(CurOb_Privat_Datapath(), "/data/priv");
  unsetenv("JX_PROGRAM_PATH");
  unsetenv("JX_PRIVATE_DATA_PATH");
  unsetenv("EXEC");
  EXPECT_STREQ(CurOb_Programpath(), "");
}

TEST(Environment, GetEnvAndTempFallback) {
  setenv("JX_TEST_VALUE", "abc", 1);
  EXPECT_STREQ(KWQGetEnv("JX_TEST_VALUE"), "abc");
  setenv("JX_TEST_VALUE", "", 1);
  EXPECT_EQ(KWQGetEnv("JX_TEST_VALUE"), nullptr);
  unsetenv("JX_TEST_VALUE");
  EXPECT_EQ(KWQGetEnv("JX_TEST_VALUE"), nullptr);
  EXPECT_EQ(KWQGetEnv(nullptr), nullptr);
  const char* old_temp = std::getenv("TEMP");
  const std::string keep = old_temp ? old_temp : "";
  unsetenv("TEMP");
  unsetenv("TMPDIR");
  EXPECT_STREQ(KWQGetEnv("TEMP"), "/tmp");
  if (old_temp) setenv("TEMP", keep.c_str(), 1);
}

TEST(Environment, UserStringsAreCutToTheBuffer) {
  char buf[21];
  unsetenv("UseSheetOkShortKey");
  EXPECT_EQ(KWQGetUserString("UseSheetOkShortKey", buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");
  setenv("UseSheetOkShortKey", "1", 1);
  EXPECT_NE(KWQGetUserString("UseSheetOkShortKey", buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "1");
  setenv("UseSheetOkShortKey", std::string(40, '7').c_str(), 1);
  EXPECT_NE(KWQGetUserString("UseSheetOkShortKey", buf, sizeof buf), 0);
  EXPECT_EQ(std::string(buf), std::string(20, '7'));
  unsetenv("UseSheetOkShortKey");
}

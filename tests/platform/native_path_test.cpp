#include "platform/native_path.h"

#include <gtest/gtest.h>

TEST(NativePath, TurnsBackslashesAndRefusesOverlongPaths) {
  char out[16];
  EXPECT_EQ(Native_Path("DATA\\NAD\\De.NAD", out, sizeof out), 0);
  EXPECT_STREQ(out, "DATA/NAD/De.NAD");
  EXPECT_EQ(Native_Path("DATA\\NAD\\Deutschland.NAD", out, sizeof out), 1);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(Native_Path("C:\\x\\Y"), "C:/x/Y");
}

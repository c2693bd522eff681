#include "foundation/record_version.h"

#include <gtest/gtest.h>

#include "fixtures/transcript_capture.h"
#include "foundation/refresh_mode.h"

TEST(RecordVersion, OwnAndOlderVersionsMayBeRead) {
  Transcript_Capture t;
  Refresh_Mode = 0;
  Forget_Refused_Record_Version();
  EXPECT_EQ(Check_Record_Version(7, 7, 0), 1);
  EXPECT_EQ(Check_Record_Version(3, 7, 1), 1);
  EXPECT_EQ(Check_Record_Version(-1, 7, 1), 1);
  EXPECT_TRUE(t.Lines().empty());
  EXPECT_FALSE(Refused_Record_Version(nullptr, nullptr));
}

TEST(RecordVersion, EveryNewerVersionIsRefusedTheSameWay) {
  // A far-off version is no "current" one: read as such, the fields that its gates admit
  // would be skipped or shifted.
  Transcript_Capture t;
  Refresh_Mode = 0;
  for (int version : {8, 9998, 9999, 10000, (1 << 30) + 1, 2147483647}) {
    SCOPED_TRACE(version);
    Forget_Refused_Record_Version();
    EXPECT_EQ(Check_Record_Version(version, 7, 0), 0);
    int found = 0, own = 0;
    ASSERT_TRUE(Refused_Record_Version(&found, &own));
    EXPECT_EQ(found, version);
    EXPECT_EQ(own, 7);
  }
  const auto lines = t.Lines();
  ASSERT_EQ(lines.size(), 6u);
  for (const auto& line : lines)
    EXPECT_EQ(line,
              "print-message: !! ACHTUNG !! | Die Eingabedatei ist aktueller als die "
              "Programmversion | Bitte aktualisieren Sie das Programm.");
}

TEST(RecordVersion, NewerRecordIsRefusedWithTheMessageOfItsKind) {
  Transcript_Capture t;
  Refresh_Mode = 0;
  EXPECT_EQ(Check_Record_Version(8, 7, 0), 0);
  EXPECT_EQ(Check_Record_Version(9998, 7, 1), 0);
  const auto lines = t.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "print-message: !! ACHTUNG !! | Die Eingabedatei ist aktueller als die "
            "Programmversion | Bitte aktualisieren Sie das Programm.");
  EXPECT_EQ(lines[1],
            "print-message: !! ACHTUNG !! | Die Importdatei ist aktueller als die "
            "Programmversion | Bitte fordern Sie eine neue Programmversion an.");
}

TEST(RecordVersion, RefreshModeRefusesWithoutABox) {
  Transcript_Capture t;
  Refresh_Mode = 1;
  EXPECT_EQ(Check_Record_Version(8, 7, 0), 0);
  Refresh_Mode = 0;
  EXPECT_TRUE(t.Lines().empty());
}

#include "foundation/record_version.h"

#include <gtest/gtest.h>

#include "fixtures/transcript_capture.h"
#include "foundation/refresh_mode.h"

TEST(RecordVersion, OlderAndFarFutureVersionsMayBeRead) {
  Transcript_Capture t;
  Refresh_Mode = 0;
  EXPECT_EQ(Check_Record_Version(7, 7, 0), 1);
  EXPECT_EQ(Check_Record_Version(3, 7, 1), 1);
  EXPECT_EQ(Check_Record_Version(9999, 7, 1), 1);
  EXPECT_TRUE(t.Lines().empty());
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

#include "list/list_stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "list/list_test_support.h"
#include "platform/list_library.h"

namespace {

class ListStreamTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_List_Stream_For_Test(); }
  void TearDown() override { End_List_Paragraph(list.stream()); }
  List_Capture list;
};

TEST_F(ListStreamTest, FirstTextOpensParagraphAndEndClosesIt) {
  EXPECT_EQ(Print_List_Text(list.stream(), "abc\n"), 0);
  EXPECT_EQ(End_List_Paragraph(list.stream()), 0);
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n4\n-1\n abc\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ListStreamTest, TextLinesStartWithOneBlank) {
  struct Case {
    std::vector<std::string> calls;
    std::string body;
    int phase_after;
  };
  const Case cases[] = {
      {{"a", "b\n"}, " ab\n", 2},
      {{"\n"}, " \n", 2},
      {{"x\n\ny"}, " x\n \n y", 3},
      {{"x", ""}, " x", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Reset_List_Stream_For_Test();
    List_Capture capture;
    for (const std::string& call : c.calls) Print_List_Text(capture.stream(), "%s", call.c_str());
    EXPECT_EQ(capture.text(), "\n#SHOWPARA\n0x0\n4\n-1\n" + c.body);
    EXPECT_EQ(Get_List_Stream_Phase(), c.phase_after);
    End_List_Paragraph(capture.stream());
  }
}

// A value that rounds to zero prints without a sign; real negatives, exponents, ranges and
// words with a hyphen keep theirs.
TEST_F(ListStreamTest, ValuesThatRoundToZeroLoseTheirSign) {
  struct Case {
    const char* format;
    double value;
    const char* printed;
  };
  const Case cases[] = {
      {"N4 = -Nd = %.2lf kN", -0.001, "N4 = -Nd = 0.00 kN"},
      {"(%.1lf)", -0.04, "(0.0)"},
      {"%8.3lf|", -0.0, "   0.000|"},
      {"M = %.2lf", -0.006, "M = -0.01"},
      {"%.0lf", -0.4, "0"},
      {"%.2e", -1e-9, "-1.00e-009"},
      {"Gk 4-%.0lf", 0.0, "Gk 4-0"},
      {"Zeile-%.1lf", -0.0, "Zeile-0.0"},
      // Several signs in one text: each judged by the bytes before it as they stand once the
      // signs before it are gone (a sign dropped at the start moves the blanks before the next).
      {"-0.0 %.1lf", -0.0, "0.0  0.0"},
      {"(%.1lf) (-0.00) -0.0", -0.04, "(0.0) (0.00) 0.0"},
      {"a %.1lf  -0.00  x", -0.0, "a 0.0   0.00  x"},
      {"-%.1lf -0.0e5 -0.01", -0.0, "-0.0 -0.0e5 -0.01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    Reset_List_Stream_For_Test();
    List_Capture capture;
    Print_List_Text(capture.stream(), c.format, c.value);
    EXPECT_EQ(capture.text(), std::string("\n#SHOWPARA\n0x0\n4\n-1\n ") + c.printed);
    End_List_Paragraph(capture.stream());
  }
}

TEST_F(ListStreamTest, SpaceBeforeFirstTextGoesIntoTheFormatRecord) {
  Add_List_Paragraph_Space(0.3);
  Print_List_Text(list.stream(), "a\n");
  EXPECT_EQ(list.take(), "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n a\n");
  // Consumed: the next line of the same paragraph writes no format change.
  Print_List_Text(list.stream(), "b\n");
  EXPECT_EQ(list.take(), " b\n");
}

TEST_F(ListStreamTest, SpaceInsideParagraphGoesIntoTheEndRecordOfAFormatChange) {
  Print_List_Text(list.stream(), "a\n");
  list.take();
  Add_List_Paragraph_Space(0.3);
  Print_List_Text(list.stream(), "b\n");
  EXPECT_EQ(list.take(), "#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n b\n");
}

TEST_F(ListStreamTest, FormatChangeEndsAnOpenLineFirst) {
  Print_List_Text(list.stream(), "a");
  Set_List_Font_Style(3);
  Set_List_Left_Indent(1.5);
  Print_List_Text(list.stream(), "b\n");
  EXPECT_EQ(list.text(),
            "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x4\n0x20\n3\n2 1.5 2 0\n-1\n b\n");
}

TEST_F(ListStreamTest, LayoutRecordInsideALineKeepsTheLeadingBlankOfTheNextLine) {
  Print_List_Text(list.stream(), "a");
  OLI_setYPositionCM(list.stream(), 1, 0.5);  // ends the open line before its record
  Print_List_Text(list.stream(), "b");
  End_List_Paragraph(list.stream());
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n#SETYPOS 1 0.5\n b\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ListStreamTest, ResetInsideParagraphForcesAFormatChange) {
  Print_List_Text(list.stream(), "a\n");
  list.take();
  Reset_List_Paragraph_Format();
  Print_List_Text(list.stream(), "b\n");
  EXPECT_EQ(list.take(), "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n");
}

TEST_F(ListStreamTest, BreakRequestWritesBreakEndRecordAndUnchangedFormat) {
  Print_List_Text(list.stream(), "a\n");
  list.take();
  Request_List_Paragraph_Break();
  Print_List_Text(list.stream(), "b\n");
  EXPECT_EQ(list.take(), "#END_OF_TEXT\n0x2004\n0x0\n4\n-1\n b\n");
}

TEST_F(ListStreamTest, KeptFlagBitsAndTheirEndRecordBit) {
  Set_List_Paragraph_Flags(0x80 | 0x8 | 0x1000);  // only 0x188 is taken
  Print_List_Text(list.stream(), "a\n");
  EXPECT_EQ(list.take(), "\n#SHOWPARA\n0x88\n4\n-1\n a\n");
  Set_List_Paragraph_Flags(0x80);
  Set_List_Font_Style(3);
  Print_List_Text(list.stream(), "b\n");
  // Both formats carry 0x80: the end record gets 0x100.
  EXPECT_EQ(list.take(), "#END_OF_TEXT\n0x104\n0x80\n3\n-1\n b\n");
}

TEST_F(ListStreamTest, AllFormatFieldsInTheirRecordOrder) {
  Add_List_Paragraph_Space(0.5);
  Set_List_Left_Indent(1.25);
  Set_List_Second_Indent(-0.5);
  Set_List_Line_Factor(1.2);
  Set_List_Extra_Space(0.1);
  Set_List_Font_Style(3);
  Set_List_Tab_Interval(2, 2.5);
  Print_List_Text(list.stream(), "x\n");
  EXPECT_EQ(list.take(),
            "\n#SHOWPARA\n0xc70\n3\n2 0.5\n2 1.25 2 -0.5\n0x2\n2 2.5\n1.2\n2 0.1\n-1\n x\n");
}

TEST_F(ListStreamTest, TabStopsAreCutTo100AndTheirUnitsWrittenAsCodes) {
  std::vector<double> positions(150);
  for (int i = 0; i < 150; ++i) positions[i] = i + 1;
  Set_List_Tab_Stops(2, nullptr, positions.data(), 150);
  Print_List_Text(list.stream(), "x\n");
  const std::string text = list.text();
  EXPECT_NE(text.find("0x40\n4\n0x0 100\n2 1\n2 2\n"), std::string::npos);
  EXPECT_NE(text.find("2 100\n-1\n x\n"), std::string::npos);
  EXPECT_EQ(text.find("2 101\n"), std::string::npos);

  // Unit flags per stop: 17 is code 1, 50 code 2, 4 code 4.
  End_List_Paragraph(list.stream());
  list.take();
  const int units[3] = {17, 50, 4};
  const double stops[3] = {0.76, 3.0, 5.5};
  Set_List_Tab_Stops(2, units, stops, 3);
  Print_List_Text(list.stream(), "y\n");
  EXPECT_EQ(list.take(), "\n#SHOWPARA\n0x40\n4\n0x0 3\n1 0.76\n2 3\n4 5.5\n-1\n y\n");
}

TEST_F(ListStreamTest, ResetTabStopsWritesAnEmptyTabRecord) {
  const double stops[1] = {1.5};
  Set_List_Tab_Stops(2, nullptr, stops, 1);
  Print_List_Text(list.stream(), "a\n");
  EXPECT_EQ(list.take(), "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 1.5\n-1\n a\n");
  Reset_List_Tab_Stops();
  Print_List_Text(list.stream(), "b\n");
  EXPECT_EQ(list.take(), "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n b\n");
}

TEST_F(ListStreamTest, EndWithoutOpenParagraphFailsAndStillResetsTheFormat) {
  Set_List_Font_Style(3);
  Set_List_Left_Indent(2.0);
  EXPECT_EQ(End_List_Paragraph(list.stream()), -1);
  EXPECT_EQ(Get_List_Font_Style(), 4);
  EXPECT_EQ(Get_List_Left_Indent(), 0.0);
  EXPECT_EQ(list.text(), "");
}

TEST_F(ListStreamTest, EndRecordCarriesPendingSpace) {
  Print_List_Text(list.stream(), "a\n");
  Add_List_Paragraph_Space(0.1);
  End_List_Paragraph(list.stream());
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n");
}

TEST_F(ListStreamTest, OverlongTextIsNotWrittenAndNullStreamFails) {
  const std::string long_text(1000, 'x');
  EXPECT_EQ(Print_List_Text(list.stream(), "%s", long_text.c_str()), -1);
  EXPECT_EQ(list.text(), "");
  EXPECT_EQ(Print_List_Text(list.stream(), "%s", std::string(999, 'y').c_str()), 0);
  EXPECT_EQ(Print_List_Text(nullptr, "a"), -1);
}

TEST_F(ListStreamTest, TextUsesThreeExponentDigitsRecordsTwo) {
  Add_List_Paragraph_Space(1e-7);
  Print_List_Text(list.stream(), "%e\n", 1.5);
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x10\n4\n2 1e-07\n-1\n 1.500000e+000\n");
}

TEST_F(ListStreamTest, CallerTextWithPercentIsWrittenAsText) {
  Print_List_Text(list.stream(), "%s\n", "100% %d");
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n4\n-1\n 100% %d\n");
}

TEST_F(ListStreamTest, WriteErrorIsReported) {
  char name[] = "/tmp/jx_list_ro_XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  FILE* read_only = std::fopen(name, "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(Print_List_Text(read_only, "a\n"), -1);
  std::fclose(read_only);
  std::remove(name);
}

TEST(ListRecordWriters, EndRecordsAndFormatChangesWithAndWithoutRecord) {
  List_Capture list;
  const List_Paragraph_End_Rec spaced{0x100, 0.25, 2};
  EXPECT_EQ(Write_List_Paragraph_End(list.stream(), &spaced, 1), 0);
  EXPECT_EQ(list.take(), "0x1100\n2 0.25\n-1\n");
  EXPECT_EQ(Write_List_Paragraph_End(list.stream(), nullptr, 0), 0);
  EXPECT_EQ(list.take(), "0x4\n");
  EXPECT_EQ(Write_List_Paragraph_Final_End(list.stream(), nullptr), 0);
  EXPECT_EQ(list.take(), "0x0\n-1\n");
  const List_Paragraph_End_Rec stale{0x1004, 0.0, 2};  // no value: 0x1000 and 0x4 cleared
  EXPECT_EQ(Write_List_Paragraph_Final_End(list.stream(), &stale), 0);
  EXPECT_EQ(list.take(), "0x0\n-1\n");
  EXPECT_EQ(Write_List_Format_Change(list.stream(), nullptr, nullptr), 0);
  EXPECT_EQ(list.take(), "0x4\n0x0\n4\n");
  EXPECT_EQ(Write_List_Paragraph_Start(list.stream(), nullptr), 0);
  EXPECT_EQ(list.take(), "\n#SHOWPARA\n0x0\n4\n");
  EXPECT_EQ(Write_List_Tab_Interval_Record(list.stream(), 1, 0.5), 1);
  EXPECT_EQ(list.take(), "0x2\n1 0.5\n");
  EXPECT_EQ(Write_List_Record_End(nullptr), -1);
  EXPECT_EQ(Write_List_Tab_Record(nullptr, 2, nullptr, nullptr, 0), 0);
}

TEST(ListRecordWriters, OptionalWritersAndPairAreWrittenInPlace) {
  List_Capture list;
  List_Paragraph_Format_Rec format;
  format.writer_1 = [](FILE* s, void* data) { return std::fprintf(s, "W1 %s\n", static_cast<const char*>(data)) > 0 ? 1 : 0; };
  format.writer_2 = [](FILE*, void*) { return 0; };  // fails
  format.writer_data = const_cast<char*>("d");
  format.pair_first = 3;
  EXPECT_EQ(Write_List_Paragraph_Format(list.stream(), &format, 0), -1);
  EXPECT_EQ(list.take(), "0x203\nW1 d\n");
  format.writer_2 = nullptr;
  EXPECT_EQ(Write_List_Paragraph_Format(list.stream(), &format, 0), 0);
  EXPECT_EQ(list.take(), "0x201\nW1 d\n4\n3 0\n");
}

TEST(ListRecordWriters, UnitValuesAreWrittenAsTheCLibraryWritesThem) {
  // The reference is the C library's "%d %.6g" of each value: the roundings at six digits, the
  // switch to an exponent, a negative zero, a subnormal and the values that are not finite.
  const double values[] = {0.3,     1e-7,   -0.5,    123456.5, 1234567.0, 0.000123456789, 999999.5, 1e21,
                           5e-324, -0.0,   0.1 + 0.2, 2.5e-5,  1e100,     std::nan(""),   -INFINITY};
  const int units[] = {0x2, 0x1, 0x0};
  List_Capture list;
  std::string expected;
  char line[64];
  int i = 0;
  for (double value : values) {
    const int unit = units[i++ % 3];
    std::snprintf(line, sizeof line, "%d %.6g\n", List_Unit_Code(unit), value);
    expected = std::string("0x0 1\n") + line;
    SCOPED_TRACE(expected);
    EXPECT_EQ(Write_List_Tab_Record(list.stream(), unit, nullptr, &value, 1), 1);
    EXPECT_EQ(list.take(), expected);
  }
}

TEST(ListRelationSymbols, ComparedInSinglePrecision) {
  EXPECT_STREQ(Relation_Symbol_Le(1.0, 1.0 + 1e-12), "\xF3");
  EXPECT_STREQ(Relation_Symbol_Le(1.0, 2.0), "<");
  EXPECT_STREQ(Relation_Symbol_Le(2.0, 1.0), ">");
  EXPECT_STREQ(Relation_Symbol_Ge(1.0, 1.0 + 1e-12), "\xF2");
  EXPECT_STREQ(Relation_Symbol_Ge(2.0, 1.0), ">");
  EXPECT_STREQ(Relation_Symbol_Ge(1.0, 2.0), "<");
}

TEST(ListFormatStaticText, FitsOrGivesEmptyText) {
  EXPECT_STREQ(Format_Static_Text("%d-%s", 12, "ab"), "12-ab");
  EXPECT_STREQ(Format_Static_Text("%s", std::string(99, 'x').c_str()), std::string(99, 'x').c_str());
  EXPECT_STREQ(Format_Static_Text("%s", std::string(100, 'x').c_str()), "");
  EXPECT_STREQ(Format_Static_Text("%.1e", 2.0), "2.0e+000");
}

TEST(ListStripMarkup, RemovesPairsAndColourGroups) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"a\xCEHb\xCE{C 1 230 0 0}c", "abc"},
      {"a\xCE{x\ny", "a\ny"},
      {"a\xCE{C 1", "a"},
      {"ab\xCE", "ab"},
      {"\xCE\xCEx", "x"},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    Strip_List_Markup(text.data(), 1, 0);
    EXPECT_EQ(std::string(text.c_str()), c.out);
  }
}

TEST(ListStripMarkup, ToAnsiMapsCodePage850ToWindows1252) {
  struct Case {
    unsigned char in;
    unsigned char out;
  };
  const Case cases[] = {
      {0x81, 0xFC}, {0x84, 0xE4}, {0x94, 0xF6}, {0xE1, 0xDF}, {0x8E, 0xC4},  // ü ä ö ß Ä
      {0xAE, 0xAB}, {0xAF, 0xBB}, {0xF8, 0xB0}, {0xFD, 0xB2}, {0x9F, 0x83},  // « » ° ² ƒ
      {15, 0xA4},   {20, 0xB6},   {21, 0xA7},   {0xFF, ' '},  {0xD5, 'i'},   {0xDF, 0xB7},
      {0xB0, '_'},  {0xF2, '_'},  {0xFE, '_'},  {0xB3, 0xA6}, {0xCC, 0xA6},  {0xCE, '+'},
      {0xDA, '+'},  {0xC4, '-'},  {0xCD, '-'},  {'A', 'A'},
  };
  for (const Case& c : cases) {
    char text[2] = {static_cast<char>(c.in), '\0'};
    Strip_List_Markup(text, 0, 1);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), c.out) << std::hex << int{c.in};
  }
  std::string both = "Gr\x94\xE1" "e \xCEHok\xCEr";
  Strip_List_Markup(both.data(), 1, 1);
  EXPECT_EQ(std::string(both.c_str()), "Gr\xF6\xDF" "e ok");
}

}  // namespace

namespace {

// The same texts, layout records and format changes written to streams of every kind of
// buffer: a text line goes straight into a buffer with room for it, otherwise the general way;
// the bytes and the results must not tell the two apart (an unbuffered stream has no room).
TEST(ListStreamRoads, TextInTheStreamsRoomIsTheGeneralRoadsText) {
  const std::string long_text(1200, 'x');
  const auto write = [&](FILE* f) {
    std::vector<int> results;
    Reset_List_Stream_For_Test();
    for (int i = 0; i < 40; ++i) {
      results.push_back(Print_List_Text(f, "Zeile %d: N = %.2lf kN\n", i, -0.001 * i));
      results.push_back(Print_List_Text(f, "a = %.1lf", -0.04));
      results.push_back(Print_List_Text(f, " und b\n"));
      results.push_back(Print_List_Text(f, "zwei\nZeilen %d\n", i));
      results.push_back(Print_List_Text(f, "%c-Ende\n", 0));
      results.push_back(Print_List_Text(f, "%s", ""));
      results.push_back(Print_List_Text(f, "%s", long_text.c_str()));
      if (i % 3 == 0) OLI_setYPositionCM(f, 1, 0.2);
      results.push_back(Print_List_Text(f, "nach dem Satz %d", i));
      if (i % 5 == 0) Set_List_Left_Indent(0.1 * i);
      if (i % 7 == 0) End_List_Paragraph(f);
    }
    End_List_Paragraph(f);
    return results;
  };
  std::string general;
  std::vector<int> general_results;
  for (const int buffer : {0, 1100, 1500, 4096, 1 << 16}) {
    SCOPED_TRACE(buffer);
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::vector<char> room(static_cast<std::size_t>(buffer > 0 ? buffer : 1));
    if (buffer == 0)
      std::setvbuf(f, nullptr, _IONBF, 0);
    else
      std::setvbuf(f, room.data(), _IOFBF, room.size());
    const std::vector<int> results = write(f);
    std::fflush(f);
    std::rewind(f);
    std::string text;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) text.append(chunk, n);
    OLI_Forget_Stream(f);
    std::fclose(f);
    if (buffer == 0) {
      general = text;
      general_results = results;
      // A NUL ends its line's piece; the text without a line end runs on into the next.
      const char* run = "Satz 3Zeile 4: N = 0.00 kN\n a = 0.0 und b\n zwei\n Zeilen 4\n \n"
                        " nach dem Satz 4Zeile 5: N = -0.01";
      EXPECT_NE(general.find(run), std::string::npos);
      continue;
    }
    EXPECT_EQ(results, general_results);
    EXPECT_EQ(text, general);
  }
}

}  // namespace

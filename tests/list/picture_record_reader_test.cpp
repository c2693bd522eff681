// The picture-record reader on a small picture worked by hand: the look a group sets ends with
// the group, a text record becomes its box at the look in force, filled records their corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "list/picture_record_reader.h"

namespace {

struct Expected {
  const char* line;
  bool read;
  int code;
  std::vector<int> groups;  // below the picture's own
  int style;
  double size, angle;
  int colour, rgb;
};

// Text style 3 throughout; the picture's own group (0) sets the size 0.3 cm, an inner group (1)
// the angle 90° and the bolts' colours, which end with it; the size ends with group 0.
const Expected Records[] = {
    {" 7 3", true, 7, {}, 3, -1, 0, 0, 0},
    {" 30", true, 30, {}, 3, -1, 0, 0, 0},
    {" 13 0.300000", true, 13, {}, 3, 0.3, 0, 0, 0},
    {" 30", true, 30, {1}, 3, 0.3, 0, 0, 0},
    {" 14 90.000000", true, 14, {1}, 3, 0.3, 90, 0, 0},
    {" 20  59", true, 20, {1}, 3, 0.3, 90, 59, 0},
    {" 50 30 150 30", true, 50, {1}, 3, 0.3, 90, 59, 0x1E961E},
    {" 24 1.000000 1.000000 2.000000 2.000000", true, 24, {1}, 3, 0.3, 90, 59, 0x1E961E},
    {" 3 1.000000 2.000000 \xAEM20\xAF", true, 3, {1}, 3, 0.3, 90, 59, 0x1E961E},
    {" 31", true, 31, {}, 3, 0.3, 0, 0, 0},
    {" 9 5.000000 5.000000 5.000000 5.000000 458 \xAE\xCE" "Ha\xAF", true, 9, {}, 3, 0.3, 0, 0, 0},
    {" 31", true, 31, {}, 3, -1, 0, 0, 0},
    {"-", false, 0, {}, 3, -1, 0, 0, 0},
    {" 2 0.000000 0.000000 \xAEx\xAF", true, 2, {}, 3, -1, 0, 0, 0},
    {" 2 0.000000 0.000000 \xAE  \xAF", true, 2, {}, 3, -1, 0, 0, 0},
    {" 18 -3 0 0 1 1", true, 18, {}, 3, -1, 0, 0, 0},
    {" 18 3 0 0 1 0 1 1", true, 18, {}, 3, -1, 0, 0, 0},
    {" 1e30", true, 0, {}, 3, -1, 0, 0, 0},
};

TEST(Picture_Record_Reader, KeepsTheLookOfEachGroupAndEndsItWithTheGroup) {
  Picture_Record_Reader_Rec reader;
  Picture_Record_Rec r;
  for (const Expected& e : Records) {
    SCOPED_TRACE(e.line);
    ASSERT_EQ(Read_Picture_Record(&reader, e.line, &r), e.read);
    if (!e.read) continue;
    EXPECT_EQ(r.code, e.code);
    EXPECT_EQ(r.groups, e.groups);
    EXPECT_EQ(r.group, e.groups.empty() ? -1 : e.groups.back());
    EXPECT_EQ(r.look.style, e.style);
    EXPECT_EQ(r.look.size, e.size);
    EXPECT_EQ(r.look.angle, e.angle);
    EXPECT_EQ(r.look.colour, e.colour);
    EXPECT_EQ(r.look.rgb, e.rgb);
  }
}

// The records read in turn, each with its text, corners and bolt flag.
std::vector<Picture_Record_Rec> Read_All() {
  Picture_Record_Reader_Rec reader;
  std::vector<Picture_Record_Rec> out;
  for (const Expected& e : Records) {
    Picture_Record_Rec r;
    if (Read_Picture_Record(&reader, e.line, &r)) out.push_back(r);
  }
  return out;
}

// "M20" (code 3) at the inner group's 90° and the outer group's 0.3 cm, on its baseline at
// (1, 2) in a picture whose y runs up the paper: DejaVu Sans advances (1767 + 2 · 1303)/2048 em
// = 2.135254 em, 0.640576 cm along the text; the font box from 0.928 em above the baseline to
// (1.164 − 0.928) em below it, 0.2784 cm and 0.0708 cm. Turned a quarter up the paper, the
// text runs from y = 2 to 2.640576 and its box from x = 1 − 0.2784 to 1 + 0.0708.
// The aligned "a" (the markup 0xCE 'H' not shown) takes 458 = 200 + 256 + 2: centred, on its
// baseline, a quarter turn; its size is still the outer group's. After both groups "x" takes
// the style's height: 17 cm hold 125 characters of 0.6 em.
TEST(Picture_Record_Reader, TurnsTextRecordsIntoTheirBoxes) {
  const std::vector<Picture_Record_Rec> r = Read_All();
  ASSERT_EQ(r.size(), 17u);
  const struct {
    std::size_t record;
    const char* shown;
    double em, angle;
    int h, v;
  } texts[] = {{8, "M20", 0.3, 90, 0, 0}, {10, "a", 0.3, 90, 1, 0}, {12, "x", 17.0 / 125 / 0.6, 0, 0, 0}};
  Picture_Record_Text_Rec t;
  for (const auto& e : texts) {
    SCOPED_TRACE(e.shown);
    ASSERT_TRUE(Picture_Record_Text(r[e.record], &t));
    EXPECT_EQ(t.shown, e.shown);
    EXPECT_NEAR(t.em, e.em, 1e-12);
    EXPECT_EQ(t.angle, e.angle);
    EXPECT_EQ(t.h, e.h);
    EXPECT_EQ(t.v, e.v);
  }
  ASSERT_TRUE(Picture_Record_Text(r[8], &t));
  const std::vector<Picture_Point_Rec> box = Picture_Record_Text_Box(t, false, Picture_Text_Whole);
  const Picture_Point_Rec corners[] = {{0.7216, 2.0}, {0.7216, 2.640576}, {1.0708, 2.640576}, {1.0708, 2.0}};
  ASSERT_EQ(box.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(box[i].x, corners[i].x, 1e-6) << i;
    EXPECT_NEAR(box[i].y, corners[i].y, 1e-6) << i;
  }
  // A text of blanks shows nothing; a filled record is no text.
  EXPECT_FALSE(Picture_Record_Text(r[13], &t));
  EXPECT_FALSE(Picture_Record_Text(r[7], &t));
}

// Filled records: the bolt's rectangle with its four corners, a polygon's corners as counted, a
// damaged count none; only the rectangle in the bolts' colour and green is a bolt part.
TEST(Picture_Record_Reader, GivesTheCornersOfFilledRecordsAndTellsBoltParts) {
  const std::vector<Picture_Record_Rec> r = Read_All();
  ASSERT_EQ(r.size(), 17u);
  const std::vector<Picture_Point_Rec> bolt = Picture_Record_Area(r[7]);
  ASSERT_EQ(bolt.size(), 4u);
  EXPECT_EQ(bolt[1].x, 2.0);
  EXPECT_EQ(bolt[1].y, 1.0);
  EXPECT_EQ(bolt[3].x, 1.0);
  EXPECT_EQ(bolt[3].y, 2.0);
  EXPECT_TRUE(Picture_Record_Bolt_Part(r[7]));
  EXPECT_TRUE(Picture_Record_Area(r[14]).empty());
  const std::vector<Picture_Point_Rec> triangle = Picture_Record_Area(r[15]);
  ASSERT_EQ(triangle.size(), 3u);
  EXPECT_EQ(triangle[2].x, 1.0);
  EXPECT_EQ(triangle[2].y, 1.0);
  EXPECT_FALSE(Picture_Record_Bolt_Part(r[15]));
  EXPECT_TRUE(Picture_Record_Area(r[8]).empty());
}

// A record's numbers are those a text stream reads from its head, whatever the words: plain
// decimals, signs, a word that goes on as no number, exponents, digits beyond a double's range,
// words that are no numbers, and the text after 0xAE left out.
TEST(Picture_Record_Reader, ReadsTheNumbersAsATextStreamDoes) {
  const char* lines[] = {" 1  2.500000 -0.250000 +3 .5 7.",
                         " 1 2.5x 3",
                         " 1 2.5-3 4",
                         " 1 1e2 2E-1 3",
                         " 1 1e 4",
                         " 1 nan 2",
                         " 1 0x10 2",
                         " 9 1.0 2.0 1.0 2.0 202 \xAE" "12 34\xAF",
                         " 1 - 2",
                         "\t1\r",
                         " 1 123456789012345678901234567890123456789012345678901234567890",
                         " 1 9007199254740992.0 9007199254740993 -9007199254740993.0 0.1 -0.000000",
                         " 1 1234567890123456789 12345678901234567890 0.12345678901234567890",
                         " 1 0.0000000000000000000001 0.00000000000000000000001 1.0000000000000000000000001",
                         " 1 0.1234 12.3456 123.456789 0.12345678 99999999.99999999 7. .5 -.25",
                         "\t1\v2\f3\r4\n5 12.5",
                         " 1 12.5.5 3",
                         " 1 12.5\xAF 3",
                         " 1 12.345678x 3",
                         " 1  1234567890.000000 -0.000000 -.500000 12.34567 12.3456789 123456789.123456",
                         " 1 12.34a678 12.345678",
                         " 50 30 150 30",
                         " 20  -0 7",
                         " 7 123456789012345 1234567890123456 1",
                         " 14 90.000000 0",
                         " 13 0.2"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    const std::string text = line;
    std::istringstream in(text.substr(0, text.find('\xAE')));
    std::vector<double> expected;
    for (double v; in >> v;) expected.push_back(v);
    Picture_Record_Reader_Rec reader;
    Picture_Record_Rec r;
    ASSERT_TRUE(Read_Picture_Record(&reader, text, &r));
    EXPECT_EQ(r.numbers, expected);
    // The first three alone, as a reader of a look takes them.
    double first[3];
    const int count = Picture_First_Numbers(text.substr(0, text.find('\xAE')), first, 3);
    ASSERT_EQ(count, static_cast<int>(std::min<std::size_t>(3, expected.size())));
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(first[i], expected[i]) << i;
      EXPECT_EQ(std::signbit(first[i]), std::signbit(expected[i])) << i;
    }
  }
}

// Decimals as the program writes them (six places) over many magnitudes, both signs: each is
// read as strtod reads it, correctly rounded.
TEST(Picture_Record_Reader, ReadsWrittenDecimalsCorrectlyRounded) {
  Picture_Record_Reader_Rec reader;
  Picture_Record_Rec r;
  double v = 1e-7;
  for (int i = 0; i < 3600; ++i, v *= -1.0137) {
    char line[160];
    std::snprintf(line, sizeof line, " 1  %lf %lf", v, v * 0.7071);
    SCOPED_TRACE(line);
    ASSERT_TRUE(Read_Picture_Record(&reader, line, &r));
    ASSERT_EQ(r.numbers.size(), 3u);
    char a[64], b[64];
    std::snprintf(a, sizeof a, "%lf", v);
    std::snprintf(b, sizeof b, "%lf", v * 0.7071);
    EXPECT_EQ(r.numbers[1], std::strtod(a, nullptr));
    EXPECT_EQ(r.numbers[2], std::strtod(b, nullptr));
  }
}

// A line's four numbers taken in one step where each is written with six places and stands
// apart; any other head is left to the full reader. What is taken is what the stream reads.
TEST(Picture_Record_Reader, TakesWrittenLineNumbersAsTheStreamReadsThem) {
  const struct {
    const char* rest;  // past the code
    bool taken;
  } cases[] = {
      {"  2.500000 -0.250000 3.000000 4.000000", true},
      {" 123456789.123456 -0.000000 0.000001 7.000000 9", true},
      {" 2.500000 -0.250000 3.000000 4.000000 \xAEx\xAF", true},
      {" 2.500000 -0.250000 3.000000 4.000000\xAEx\xAF", false},
      {" 2.5 1.000000 1.000000 1.000000", false},
      {" 2.500000 1.000000 1.000000", false},
      {" 12.345678x 1.000000 1.000000 1.000000", false},
      {" 1234567890.000000 1.000000 1.000000 1.000000", false},
      {" 1.000000 1.000000 1e2 1.000000", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rest);
    double taken[4];
    ASSERT_EQ(Picture_Written_Numbers(c.rest, taken, 4), c.taken);
    if (!c.taken) continue;
    std::istringstream in(std::string(c.rest));
    for (double got : taken) {
      double v = 0;
      ASSERT_TRUE(in >> v);
      EXPECT_EQ(got, v);
    }
  }
}

// A number written with six places read back without its text: 2.5 and 0.1 as written; 1/3 to
// 0.333333; -1e-9 to a negative zero ("-0.000000"); 0.0078125 = 2^-7 lies exactly on a half of
// the sixth place and 0.0000125 within rounding of one, so that only the text tells them, as
// it does a million and more and what is not finite.
TEST(Picture_Record_Reader, TellsWhatAWrittenNumberReadsBackAs) {
  const struct {
    double written;
    bool told;
    double read;
  } cases[] = {{2.5, true, 2.5},          {0.1, true, 0.1},           {1.0 / 3, true, 0.333333},
               {-2.0 / 3, true, -0.666667}, {-1e-9, true, -0.0},       {0.0078125, false, 0},
               {0.0000125, false, 0},      {999999.25, true, 999999.25}, {1e6, false, 0},
               {-1e7, false, 0},           {NAN, false, 0},            {INFINITY, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    double read = 7;
    ASSERT_EQ(Picture_Written_Value(c.written, &read), c.told);
    if (!c.told) continue;
    EXPECT_EQ(read, c.read);
    EXPECT_EQ(std::signbit(read), std::signbit(c.read));
  }
  // Over many magnitudes and both signs, what is told is what strtod reads from the text.
  int told = 0;
  double v = 3e-8;
  for (int i = 0; i < 4000; ++i, v *= -1.0091) {
    char text[64];
    std::snprintf(text, sizeof text, "%lf", v);
    double read = 0;
    if (!Picture_Written_Value(v, &read)) continue;
    ++told;
    EXPECT_EQ(read, std::strtod(text, nullptr)) << text;
    EXPECT_EQ(std::signbit(read), text[0] == '-') << text;
  }
  EXPECT_GT(told, 3000);
}

}  // namespace

// A picture's text cut into its records: a newline ends each, text after the last is one more;
// newlines on both sides of the 16-, 32- and 64-byte steps the cutting takes, records longer than a step.
TEST(Picture_Record_Reader, CutsAPictureTextIntoItsRecords) {
  const struct {
    std::string text;
    std::vector<std::string> records;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {" 1 2", {" 1 2"}},
      {" 1 2\n", {" 1 2"}},
      {"\n\n 31", {"", "", " 31"}},
      {"abcdefghijklmno\n", {"abcdefghijklmno"}},
      {"abcdefghijklmnop\nq", {"abcdefghijklmnop", "q"}},
      {"abcdefghijklmnopqrstuvwxyz012345\n\n", {"abcdefghijklmnopqrstuvwxyz012345", ""}},
      {"abcdefghijklmno\n0123456789abcde\n0123456789abcdefghijklmnopqrstuvwxyz!",
       {"abcdefghijklmno", "0123456789abcde", "0123456789abcdefghijklmnopqrstuvwxyz!"}},
  };
  std::vector<std::pair<std::string, std::vector<std::string>>> all;
  for (const auto& c : cases) all.push_back({c.text, c.records});
  // 200 bytes with newlines at the steps' edges, cut by hand.
  std::string text;
  for (int i = 0; i < 200; ++i) text += static_cast<char>('a' + i % 26);
  std::vector<std::string> records;
  std::size_t from = 0;
  for (const std::size_t at : std::initializer_list<std::size_t>{15, 16, 31, 32, 63, 64, 65, 127, 128, 190}) {
    text[at] = '\n';
    records.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  records.push_back(text.substr(from));
  all.push_back({text, records});
  for (const auto& c : all) {
    const std::vector<std::string_view> lines = Picture_Record_Lines(c.first);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.second) << c.first;
    for (std::string_view l : lines)
      EXPECT_TRUE(l.data() >= c.first.data() && l.data() + l.size() <= c.first.data() + c.first.size());
  }
}

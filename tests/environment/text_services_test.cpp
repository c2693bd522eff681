/*
 * Pins down how texts are stored in files as marked blocks, how lines and marked strings are read
 * back, and how short texts are trimmed, converted and measured. Table rows carry a description
 * that is printed when an expectation fails. The block tests use two helpers that turn a write or
 * a read on a stream into plain strings, so one row of bytes can check both directions. Edge cases
 * such as null, empty, cut and overlong input sit beside the ordinary ones.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "environment/guillemet_text.h"
#include "environment/text_blocks.h"
#include "environment/text_services.h"
#include "environment/text_width.h"
#include "platform/window_drawing.h"
#include "fixtures/file_bytes.h"

namespace {

using file_bytes::File_With;
using file_bytes::Written;

std::string Written_Block(const char* text) {
  return Written([&](FILE* f) { Write_Text_Block(f, text); });
}

// A refused block and an empty text both come back as "", so a caller that must tell them apart
// passes was_null. The heap text is copied before it is released.
std::string Read_Block(const std::string& bytes, bool* was_null = nullptr) {
  FILE* f = File_With(bytes);
  char* text = Read_Text_Block(f);
  std::fclose(f);
  if (was_null) *was_null = text == nullptr;
  std::string out = text ? text : "";
  Free_If_Set(text);
  return out;
}

// The marks are bytes of code page 850. As separate strings they are joined at run time, so a
// following letter such as b is not swallowed by the hex escape.
const std::string Open = "\xAE", Close = "\xAF";

}  // namespace

// A block is a head with the byte count, then pieces of at most 100 bytes, each between its own
// marks and ended by a line feed. The marks and line ends are not counted: 101 bytes give the head
// TXB101 and two pieces.
TEST(TextBlocks, WrittenInPiecesOfAHundredBytes) {
  const std::string a100(100, 'a');
  struct Case {
    const char* what;
    std::string text;
    std::string bytes;
  } cases[] = {
      {"one byte", "x", "TXB1\n" + Open + "x" + Close + "\n"},
      {"exactly 100: one piece", a100, "TXB100\n" + Open + a100 + Close + "\n"},
      {"101: pieces 100 and 1", a100 + "b", "TXB101\n" + Open + a100 + Close + "\n" + Open + "b" + Close + "\n"},
      {"line feed travels as 0x01", "a\nb", "TXB3\n" + Open + "a\x01" "b" + Close + "\n"},
      {"guillemets are not escaped", "\xAE" "q", "TXB2\n" + Open + "\xAE" "q" + Close + "\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Written_Block(c.text.c_str()), c.bytes) << c.what;
    EXPECT_EQ(Read_Block(c.bytes), c.text) << c.what;
  }
  // Null and empty write the same head without a piece. Reading that head yields null, so an empty
  // text does not survive the round trip as an empty string.
  EXPECT_EQ(Written_Block(nullptr), "TXB0\n");
  EXPECT_EQ(Written_Block(""), "TXB0\n");
  // The line feed is byte 100, the last of the first piece, so its translation is tested right at
  // a piece border. The 250 bytes split into 100, 100 and 50.
  const std::string t250 = std::string(99, 'x') + "\n" + std::string(150, 'y');
  const std::string w = Written_Block(t250.c_str());
  EXPECT_EQ(w.rfind("TXB250\n", 0), 0u);
  EXPECT_EQ(Read_Block(w), t250);
}

// A bad head or a count below 1 gives null, while a good head gives whatever can be read, up to
// its count. So TXB200 followed by three bytes yields "abc", not a failure.
TEST(TextBlocks, ReadsWhatIsThereAndRefusesBadHeads) {
  struct Case {
    const char* what;
    std::string bytes;
    bool null;
    std::string text;
  } cases[] = {
      {"length 0", "TXB0\n", true, ""},
      {"negative length", "TXB-5\n" + Open + "abc" + Close, true, ""},
      {"length beyond the limit", "TXB99999999999999999999\n" + Open + "a" + Close, true, ""},
      {"no number", "TXBx\n", true, ""},
      {"not a block", "  Y", true, ""},
      {"truncated head", "TX", true, ""},
      {"cut block gives what was read", "TXB200\n" + Open + "abc" + Close + "\n", false, "abc"},
      {"piece cut by the end of the file", "TXB10\n" + Open + "abc", false, "abc"},
      {"never beyond the announced length", "TXB2\n" + Open + "abcdef" + Close + "\n", false, "ab"},
      {"0x01 comes back as line feed", "TXB3\n" + Open + "a\x01" "b" + Close, false, "a\nb"},
      {"a closing guillemet in the text cuts it", "TXB3\n" + Open + "a\xAF" "b" + Close, false, "a"},
      {"leading blanks and line ends", " \r\n\nTXB1\r\n" + Open + "z" + Close + "\r\n", false, "z"},
  };
  for (const Case& c : cases) {
    bool was_null = false;
    EXPECT_EQ(Read_Block(c.bytes, &was_null), c.text) << c.what;
    EXPECT_EQ(was_null, c.null) << c.what;
  }
  EXPECT_EQ(Read_Text_Block(nullptr), nullptr);
}

// The number limits the bytes copied and may exceed the text's length. Null becomes a single line
// feed, which makes 2 bytes with the terminator, and a negative limit gives null.
TEST(TextBlocks, HeapTexts) {
  char* empty = Alloc_Text_Copy(nullptr, 10);
  ASSERT_NE(empty, nullptr);
  EXPECT_STREQ(empty, "\n");
  EXPECT_EQ(Text_Size_With_Nul(empty), 2);
  std::free(empty);
  char* cut = Alloc_Text_Copy("abcdef", 3);
  EXPECT_STREQ(cut, "abc");
  Free_If_Set(cut);
  char* shorter = Alloc_Text_Copy("ab", 5);
  EXPECT_STREQ(shorter, "ab");
  Free_If_Set(shorter);
  EXPECT_EQ(Alloc_Text_Copy("x", -1), nullptr);
  EXPECT_EQ(Text_Size_With_Nul(nullptr), 0);
  Free_If_Set(nullptr);
}

// The keyword needs to match only the start of a line: "#NAD" finds "#NADS 3", but the "S" behind
// it is no number. In the long row the 510 letters end where one read ends, so "#EC3" begins the
// next piece and is found.
TEST(KeywordLines, FoundByTheirBeginning) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* keyword;
    int found, value;
    const char* next_line;  // what follows the found line
  } cases[] = {
      {"a prefix matches, no number behind it", "x\n#NADS 3\nnext\n", "#NAD", 1, -7, "next"},
      {"the number behind the keyword", "x\n#NADS 3\nnext\n", "#NADS", 1, 3, "next"},
      {"CR LF as LF", "x\r\n#NADS  12\r\nnext\r\n", "#NADS", 1, 12, "next"},
      {"a number beyond int is left alone", "#N 99999999999\nz\n", "#N", 1, -7, "z"},
      {"missing", "#EC0\n#EC3\n", "#EC2", 0, -7, nullptr},
      {"the rest of a long line is compared as a line", std::string(510, 'a') + "#EC3 4\nz\n", "#EC3", 1, 4, "z"},
  };
  for (const Case& c : cases) {
    FILE* f = File_With(c.bytes);
    std::fseek(f, 0, SEEK_END);  // the search rewinds
    // −7 shows whether the value was written: it must survive a missing keyword, a missing number
    // and one too large for int.
    int value = -7;
    EXPECT_EQ(Find_Keyword_Line(c.keyword, f, &value), c.found) << c.what;
    EXPECT_EQ(value, c.value) << c.what;
    // A successful search leaves the stream just behind the found line, so the caller can read on
    // from there.
    if (c.next_line) {
      char line[64];
      ASSERT_NE(Read_Line_Without_Newline(line, sizeof line, f), nullptr) << c.what;
      EXPECT_STREQ(line, c.next_line) << c.what;
    }
    std::fclose(f);
  }
  EXPECT_EQ(Find_Keyword_Line("#A", nullptr, nullptr), 0);
}

TEST(KeywordLines, LinesWithoutTheirEnd) {
  FILE* f = File_With("ab\r\n\ncdefgh\nlast");
  // Five bytes hold four characters and the terminator, so "cdefgh" arrives as "cdef" and "gh". An
  // empty line gives "", which differs from the null at the end of the file.
  char line[5];
  const char* expected[] = {"ab", "", "cdef", "gh", "last"};
  for (const char* e : expected) {
    ASSERT_EQ(Read_Line_Without_Newline(line, sizeof line, f), line) << e;
    EXPECT_STREQ(line, e);
  }
  EXPECT_EQ(Read_Line_Without_Newline(line, sizeof line, f), nullptr);
  // Back at the start there is data to read, so the nulls below come from the bad arguments and
  // not from the end of the file.
  std::rewind(f);
  EXPECT_EQ(Read_Line_Without_Newline(line, 0, f), nullptr);
  EXPECT_EQ(Read_Line_Without_Newline(nullptr, 5, f), nullptr);
  EXPECT_EQ(Read_Line_Without_Newline(line, 5, nullptr), nullptr);
  std::fclose(f);
}

TEST(GuillemetStrings, ReadAndSkipped) {
  FILE* f = File_With("  " + Open + Close + " x" + Open + std::string(300, 'q') + Close + Open + "n" + Close);
  // The old content proves that an empty string is really stored, not just reported as length 0.
  char buf[256] = "keep";
  EXPECT_EQ(Read_Guillemet_String(f, buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(Read_Guillemet_String(f, buf, sizeof buf), -1);  // the x is consumed
  // 300 letters meet a buffer of 256, so 255 are kept beside the terminator and the return value
  // counts the kept ones.
  EXPECT_EQ(Read_Guillemet_String(f, buf, sizeof buf), 255);
  EXPECT_EQ(std::strlen(buf), 255u);
  // The rest of the long string is skipped to its closing mark: the next string is read whole.
  EXPECT_EQ(Read_Guillemet_String(f, buf, sizeof buf), 1);
  EXPECT_STREQ(buf, "n");
  EXPECT_EQ(Skip_File_Blanks(f), EOF);
  std::fclose(f);
}

TEST(StaticTexts, TrimPadAndConvert) {
  struct Case {
    const char* what;
    // Each result is copied into a string as its row is built, so a later call cannot change it.
    std::string got, expected;
  } cases[] = {
      {"trim three blanks", Trim_Blanks_Static("   "), ""},
      {"trim both ends", Trim_Blanks_Static("  a b  "), "a b"},
      {"a tab is kept", Trim_Blanks_Static("\ta "), "\ta"},
      {"trim null", Trim_Blanks_Static(nullptr), ""},
      {"trim keeps 511 bytes", Trim_Blanks_Static(std::string(600, 'k').c_str()), std::string(511, 'k')},
      {"pad abc to 5", Pad_With_Blanks_Static("abc", 5), "abc  "},
      {"pad cuts abcdef to 3", Pad_With_Blanks_Static("abcdef", 3), "abc"},
      {"pad 600 is 511", Pad_With_Blanks_Static("x", 600), "x" + std::string(510, ' ')},
      {"html of Maß", Convert_Umlauts_To_Html_Static("Ma\xE1"), "Ma&szlig;"},
      {"html of all seven", Convert_Umlauts_To_Html_Static("\x84\x94\x81\x8E\x99\x9A\xE1"),
       "&auml;&ouml;&uuml;&Auml;&Ouml;&Uuml;&szlig;"},
      {"html stops after 503 bytes", Convert_Umlauts_To_Html_Static(std::string(600, '\xE1').c_str()),
       [] {
         // Each entity has 7 bytes: 71 of them make 497, still within 503, so a 72nd is added
         // whole and the text ends at 504.
         std::string s;
         while (s.size() <= 503) s += "&szlig;";
         return s;
       }()},
      {"to code page 850", Convert_Ansi_To_Cp850_Static("\xE4\xF6\xFC\xC4\xD6\xDC\xDF!"),
       "\x84\x94\x81\x8E\x99\x9A\xE1!"},
      {"to Windows-1252", Convert_Cp850_To_Ansi_Static("\x84\x94\x81\x8E\x99\x9A\xE1!"),
       "\xE4\xF6\xFC\xC4\xD6\xDC\xDF!"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  // An entity begun at 503 bytes at the latest ends at 510, which is where this bound comes from.
  EXPECT_LE(std::strlen(Convert_Umlauts_To_Html_Static(std::string(600, '\xE1').c_str())), 510u);
  EXPECT_EQ(Length_Without_Trailing_Blanks("ab  "), 2);
  EXPECT_EQ(Length_Without_Trailing_Blanks("   "), 0);
  // The array is changed in place. The exchange cannot be undone exactly, because the question
  // mark that was there from the start also ends up as a blank.
  char text[] = "a b?c";
  Blanks_To_Question_Marks(text);
  EXPECT_STREQ(text, "a?b?c");
  Question_Marks_To_Blanks(text);
  EXPECT_STREQ(text, "a b c");
}

TEST(StaticTexts, WidthInAFont) {
  Init_RFont();
  // The font 4098 of the stand-in window library draws 6 pixels a character.
  EXPECT_EQ(Text_Width_In_Font("Steife", 4098), 36);
  EXPECT_EQ(Text_Width_In_Font(nullptr, 4098), 0);
  // Six characters at 7 pixels give 42, against 36 in font 4098, so a font left selected would
  // show here.
  EXPECT_EQ(Text_Width_Pixels("Steife"), 6 * 7);  // the font before is back
}

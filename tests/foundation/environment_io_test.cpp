#include "foundation/environment_io.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/code_page.h"

namespace {

// A temporary file holding the given bytes, positioned at its start.
struct Text_File {
  FILE* f;
  explicit Text_File(const std::string& bytes) : f(std::tmpfile()) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
  }
  ~Text_File() { std::fclose(f); }
  std::string Rest() {
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    return s;
  }
};

std::string Contents(FILE* f) {
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  return s;
}

}  // namespace

TEST(StdioTable, RegisteredTableIsHandedBackWithEighteenEntries) {
  Init_Environment_IO();
  ASSERT_EQ(KWQ_STDIO_FCT, &Stdio_Functions);
  EXPECT_EQ(KWQ_STDIO_FCT->count, 18);
  // The table's fprintf prints two exponent digits (the list's record numbers).
  FILE* f = std::tmpfile();
  KWQ_STDIO_FCT->fprintf_fct(f, "%e|%d", 1.5, 7);
  EXPECT_EQ(Contents(f), "1.500000e+00|7");
  std::fclose(f);
}

TEST(QuotedStrings, ReadStopsBehindTheClosingQuote) {
  Text_File t("  \xAE" "Deutschland\xAF rest");
  char buf[100];
  EXPECT_EQ(Read_Quoted_String(t.f, buf, sizeof buf), 11);
  EXPECT_STREQ(buf, "Deutschland");
  EXPECT_EQ(t.Rest(), " rest");
}

TEST(QuotedStrings, EmptyAndMissingQuoteBothGiveZero) {
  Text_File e("\xAE\xAFnext");
  char buf[100] = "old";
  EXPECT_EQ(Read_Quoted_String(e.f, buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(e.Rest(), "next");
  Text_File m("\r\nX");  // the carriage return is the consumed non-quote character
  std::strcpy(buf, "old");
  EXPECT_EQ(Read_Quoted_String(m.f, buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(m.Rest(), "\nX");
}

TEST(QuotedStrings, OverlongTextKeeps99AndSkipsToTheEnd) {
  const std::string text(120, 'x');
  Text_File t("\xAE" + text + "\xAF" " 42");
  char buf[100];
  EXPECT_EQ(Read_Quoted_String(t.f, buf, sizeof buf), 99);
  EXPECT_EQ(std::string(buf), std::string(99, 'x'));
  EXPECT_EQ(t.Rest(), " 42");
  Text_File u("\xAE" + std::string(99, 'y') + "\xAF" "z");
  EXPECT_EQ(Read_Quoted_String(u.f, buf, sizeof buf), 99);
  EXPECT_EQ(u.Rest(), "z");
}

TEST(QuotedStrings, ASmallBufferKeepsWhatFitsAndSkipsTheRest) {
  Text_File t("\xAE" "Deutschland\xAF" " 42");
  char buf[6] = "old";
  EXPECT_EQ(Read_Quoted_String(t.f, buf, sizeof buf), 5);
  EXPECT_STREQ(buf, "Deuts");
  EXPECT_EQ(t.Rest(), " 42");
  Text_File u("\xAE" "x\xAF");
  EXPECT_EQ(Read_Quoted_String(u.f, buf, 0), 0);
  EXPECT_STREQ(buf, "Deuts");  // no room: untouched
}

TEST(QuotedStrings, WriteReadRoundTrip) {
  FILE* f = std::tmpfile();
  const char* name = "lokale Definitionen \x84\x94\x81";
  EXPECT_EQ(Write_Quoted_String(f, name), 0);
  EXPECT_EQ(Write_Quoted_String(f, nullptr), 0);
  EXPECT_EQ(Contents(f), std::string("\xAE") + name + "\xAF\xAE\xAF");
  std::rewind(f);
  char buf[100];
  EXPECT_EQ(Read_Quoted_String(f, buf, sizeof buf), static_cast<int>(std::strlen(name)));
  EXPECT_STREQ(buf, name);
  EXPECT_EQ(Read_Quoted_String(f, buf, sizeof buf), 0);
  std::fclose(f);
  EXPECT_EQ(Write_Quoted_String(nullptr, "x"), 1);
}

TEST(DelimitedStrings, ReadCutsToTheBufferAndSkipsTheRest) {
  Text_File t(" \t\r\n[abcdefgh] [xy]");
  char buf[5];
  EXPECT_EQ(Read_Delimited_String(t.f, buf, sizeof buf, '[', ']'), 4);
  EXPECT_STREQ(buf, "abcd");
  EXPECT_EQ(Read_Delimited_String(t.f, buf, sizeof buf, '[', ']'), 2);
  EXPECT_STREQ(buf, "xy");
  EXPECT_EQ(Read_Delimited_String(t.f, buf, sizeof buf, '[', ']'), 0);
  EXPECT_EQ(Read_Delimited_String(t.f, nullptr, 5, '[', ']'), -1);
  EXPECT_EQ(Read_Delimited_String(t.f, buf, 0, '[', ']'), -1);
  Text_File other("(x)");
  EXPECT_EQ(Read_Delimited_String(other.f, buf, sizeof buf, '[', ']'), 0);
  EXPECT_STREQ(buf, "");
}

TEST(DelimitedStrings, WriteRoundTrip) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Delimited_String(f, "IPE 300", '<', '>'), 0);
  EXPECT_EQ(Contents(f), "<IPE 300>");
  std::rewind(f);
  char buf[20];
  EXPECT_EQ(Read_Delimited_String(f, buf, sizeof buf, '<', '>'), 7);
  EXPECT_STREQ(buf, "IPE 300");
  std::fclose(f);
}

TEST(FieldCopies, TrimAndPad) {
  struct Case {
    const char* src;
    int size;
    int flags;
    const char* out;
  };
  const Case cases[] = {
      {"  ab ", 6, 1 | 2 | 4, "ab   "},
      {"  ab ", 6, 0, "  ab "},
      {"  ab ", 6, 1, "ab "},
      {"  ab ", 6, 2, "  ab"},
      {"abcdefgh", 4, 0, "abc"},
      {nullptr, 4, 4, "   "},
      {"\t x \n", 10, 3, "x"},
  };
  for (const Case& c : cases) {
    char dst[16];
    const int n = Copy_String_To_Field(c.src, dst, c.size, c.flags);
    EXPECT_STREQ(dst, c.out) << (c.src ? c.src : "(null)") << " flags " << c.flags;
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.out)));
  }
  EXPECT_EQ(Copy_String_To_Field("x", nullptr, 4, 0), 0);
  char t[] = " \t a b\n";
  EXPECT_EQ(Trim_String_Ends(t, 3), 3);
  EXPECT_STREQ(t, "a b");
}

TEST(LineReaders, BoundedLineSkipsTheRestAndAcceptsCrLf) {
  Text_File t("abcdefgh\r\n\nxy\r\nlast");
  char buf[5];
  EXPECT_EQ(Read_Line_Bounded(t.f, buf, sizeof buf), 5);
  EXPECT_STREQ(buf, "abcd");
  EXPECT_EQ(Read_Line_Bounded(t.f, buf, sizeof buf), 1);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(Read_Line_Bounded(t.f, buf, sizeof buf), 3);
  EXPECT_STREQ(buf, "xy");
  EXPECT_EQ(Read_Line_Bounded(t.f, buf, sizeof buf), 5);
  EXPECT_STREQ(buf, "last");
  EXPECT_EQ(Read_Line_Bounded(t.f, buf, sizeof buf), 1);
  EXPECT_EQ(Read_Line_Bounded(nullptr, buf, sizeof buf), 1);
  EXPECT_EQ(Read_Line_Bounded(t.f, buf, 0), -1);
}

TEST(LineReaders, KeywordLineMatchesTheFirstHundredCharacters) {
  const std::string key120 = std::string(100, 'K') + std::string(20, 'a');
  Text_File t("NOT\n" + std::string(100, 'K') + "zzz different tail\nbehind\n");
  EXPECT_EQ(Seek_Keyword_Line(t.f, key120.c_str(), 0), 1);
  EXPECT_EQ(t.Rest(), "behind\n");
  Text_File u("ACTIV_NAD\nACTIV_NADNAME \xAE" "x\xAF\nnext\n");
  EXPECT_EQ(Seek_Keyword_Line(u.f, "ACTIV_NADNAME", 0), 1);
  EXPECT_EQ(u.Rest(), "next\n");
  EXPECT_EQ(Seek_Keyword_Line(u.f, "ACTIV_NADNAME", 0), 0);
  EXPECT_EQ(Seek_Keyword_Line(u.f, "ACTIV_NADNAME", 1), 1);
  EXPECT_EQ(Seek_Keyword_Line(u.f, "", 1), 0);
  EXPECT_EQ(Seek_Keyword_Line(nullptr, "A", 1), 0);
}

TEST(NumberLines, StopAtTheFirstWordThatDoesNotConvert) {
  Text_File t("1 2 x 4\n0x12 012 7\n");
  int v[4] = {9, 9, 9, 9};
  EXPECT_EQ(Read_Int_Line(t.f, v, 4), 1);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 2);
  EXPECT_EQ(v[2], 0);
  EXPECT_EQ(v[3], 0);
  EXPECT_EQ(Read_Int_Line(t.f, v, 4), 1);
  EXPECT_EQ(v[0], 18);  // hexadecimal
  EXPECT_EQ(v[1], 10);  // octal
  EXPECT_EQ(v[2], 7);
  EXPECT_EQ(Read_Int_Line(t.f, v, 4), 0);
  EXPECT_EQ(v[0], 0);

  Text_File d("1.5 -2e3\n");
  double x[3] = {9, 9, 9};
  EXPECT_EQ(Read_Double_Line(d.f, x, 3), 1);
  EXPECT_DOUBLE_EQ(x[0], 1.5);
  EXPECT_DOUBLE_EQ(x[1], -2000.0);
  EXPECT_DOUBLE_EQ(x[2], 0.0);
}

TEST(NumberLines, LongLineIsReadInTwoParts) {
  // 199 characters make one read; the rest of the line is what the next call sees.
  std::string line(198, ' ');
  line += "5 6\n";
  Text_File t(line);
  int v[1];
  EXPECT_EQ(Read_Int_Line(t.f, v, 1), 1);
  EXPECT_EQ(v[0], 5);
  EXPECT_EQ(Read_Int_Line(t.f, v, 1), 1);
  EXPECT_EQ(v[0], 6);
}

TEST(NumberLines, ReadsAcrossLines) {
  Text_File t(" 1\n 2\r\n3 x 5");
  int v[5];
  EXPECT_EQ(Read_Ints(t.f, v, 5), 3);
  EXPECT_EQ(v[2], 3);
  EXPECT_EQ(v[3], 0);
  Text_File d("0.25\n\n1e-3");
  double x[2];
  EXPECT_EQ(Read_Doubles(d.f, x, 2), 2);
  EXPECT_DOUBLE_EQ(x[1], 0.001);
  EXPECT_EQ(Read_Ints(nullptr, v, 2), 0);
  EXPECT_EQ(Read_Ints(t.f, v, 0), 0);
}

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "list/wrapped_list_text.h"
#include "list/list_stream.h"

namespace {

// The text lines written (each list text line starts with one blank).
std::string Lines_Of(const char* text, int limit) {
  const int old = Wrap_Width_Limit;
  Wrap_Width_Limit = limit;
  Reset_List_Paragraph_Format();
  FILE* f = std::tmpfile();
  Print_Wrapped_Text(f, text);
  End_List_Paragraph(f);
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  std::fclose(f);
  Wrap_Width_Limit = old;
  const std::string head = "\n#SHOWPARA\n0x0\n4\n-1\n";
  const std::string end = "#END_OF_TEXT\n0x0\n-1\n";
  if (s.rfind(head, 0) != 0) return s;
  return s.substr(head.size(), s.size() - head.size() - end.size());
}

// The stand-in font is 7 pixels a character: a width of 70 holds ten characters measured,
// and the last byte of a line is not measured.
TEST(WrappedText, LinesBreakAtTheLastBlankBeforeTheWidth) {
  struct Case {
    const char* text;
    int limit;
    const char* expected;
  } cases[] = {
      {"eins zwei drei vier", 70, " eins zwei \n drei vier\n"},
      {"kurz", 600, " kurz\n"},
      {"erste\n\nzweite", 600, " erste\n  \n zweite\n"},
      {"Ueberlangeswort", 35, " Ueberl\n angesw\n ort\n"},  // cut where it overflows
      {"", 600, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines_Of(c.text, c.limit), c.expected) << c.text;
}

}  // namespace

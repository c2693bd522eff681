#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::FILE* File_Of(const std::string& bytes) {
  std::FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

std::vector<std::string> All_Lines(const std::string& bytes, std::size_t limit) {
  std::FILE* f = File_Of(bytes);
  std::vector<std::string> lines;
  for (std::string line; Read_Text_Line(f, line, limit);) lines.push_back(line);
  std::fclose(f);
  return lines;
}

TEST(TextLines, LineEndsOfBothSystemsAndTheLastLine) {
  struct Case {
    const char* bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"ab\ncd\n", {"ab", "cd"}},
      {"ab\r\ncd\r\n", {"ab", "cd"}},
      {"ab\r\ncd", {"ab", "cd"}},          // last line without its end
      {"\n\r\n\n", {"", "", ""}},          // empty lines stay
      {"a\rb\r\n", {"a\rb"}},              // a CR inside the line is text
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(All_Lines(c.bytes, 100), c.lines) << c.bytes;
}

TEST(TextLines, LongLinesAreCutAndTheRestIsSkipped) {
  EXPECT_EQ(All_Lines("abcdef\r\ngh\n", 3), (std::vector<std::string>{"abc", "gh"}));
  // The CR of a line cut just before it is dropped with the rest, never kept as text.
  EXPECT_EQ(All_Lines("abc\r\n", 3), (std::vector<std::string>{"abc"}));
  // A CR that is kept as the last character of a cut line is text, not a line end.
  EXPECT_EQ(All_Lines("ab\rcd\n", 3), (std::vector<std::string>{"ab\r"}));
}

TEST(TextLines, BufferFormCountsAndEndsWithMinusOne) {
  std::FILE* f = File_Of("Version 1\r\nzweite Zeile\n");
  char buf[8];
  EXPECT_EQ(Read_Text_Line(f, buf, sizeof buf), 7);
  EXPECT_STREQ(buf, "Version");
  EXPECT_EQ(Read_Text_Line(f, buf, sizeof buf), 7);
  EXPECT_STREQ(buf, "zweite ");
  EXPECT_EQ(Read_Text_Line(f, buf, sizeof buf), -1);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(Read_Text_Line(nullptr, buf, sizeof buf), -1);
  std::rewind(f);
  EXPECT_EQ(Read_Text_Line(f, nullptr, 8), -1);
  EXPECT_EQ(Read_Text_Line(f, buf, 0), -1);
  std::fclose(f);
}

}  // namespace

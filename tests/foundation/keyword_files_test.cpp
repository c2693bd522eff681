#include "foundation/keyword_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/file_size_limit.h"
#include "fixtures/temp_folder.h"
#include "sheetkit/page_fixture.h"

namespace {

// A stream over the text (a temporary file, so that positions can be taken and set).
struct Text_Stream {
  FILE* f = std::tmpfile();
  explicit Text_Stream(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
  }
  ~Text_Stream() { std::fclose(f); }
};

// Types the name into the prompt's field, (437, 509) … (758, 527) around the screen centre.
std::string Type_Name(const std::string& path) { return "click 500 518\nvalue " + path + "\nkey Enter\n"; }

}  // namespace

TEST(KeywordFiles, ReadsRecordsOfTheWantedBlock) {
  // Lines longer than 255 bytes are read whole: before, the piece after the 255th byte was a
  // line of its own, so that a number there was split in two and a '#' there opened a block.
  const std::string split_number = "#S\n" + std::string(250, ' ') + "1234567 8\n";
  const std::string hash_in_text = "#S\n1 2 3 " + std::string(249, 'a') + "#b\n4 5 6 LK 2\n";
  const struct {
    std::string text;
    int record_size, capacity;
    bool texts;
    std::vector<double> values;
    std::vector<std::string> names;
  } cases[] = {
      {"#S\n1,5;2 3\n4 5 6\n", 3, 7, false, {1.5, 2, 3, 4, 5, 6}, {}},
      // Room for two records holds two; a record that would pass the capacity is not read.
      {"#S\n1,5;2 3\n4 5 6\n", 3, 6, false, {1.5, 2, 3, 4, 5, 6}, {}},
      {"#S\n1,5;2 3\n4 5 6\n", 3, 5, false, {1.5, 2, 3}, {}},
      {"#S\n1,5;2 3\n4 5 6\n", 3, 3, false, {1.5, 2, 3}, {}},  // a record size equal to the capacity
      {"#S\n1 2 3 LK 1\n4 5 6\n", 3, 100, true, {1, 2, 3, 4, 5, 6}, {"LK 1", ""}},
      {"#S\n#S\n1 2\n", 2, 100, false, {1, 2}, {}},  // an empty block does not stop the search
      {"#S\n1 2 x 3\n", 1, 100, false, {1, 2}, {}},  // the token x ends the reading
      {"#A\n7 8\n#S\n\n9 10\n#S\n11 12\n", 2, 100, false, {9, 10}, {}},
      // A number that is not finite in single precision ends the reading like a word.
      {"#S\n1 2 nan 3\n", 1, 100, false, {1, 2}, {}},
      {"#S\n1 2 -inf 3\n", 1, 100, false, {1, 2}, {}},
      {"#S\n1 2 1e39 3\n", 1, 100, false, {1, 2}, {}},
      {"#S\r\n1 2\r\n3 4 LK\r\n", 2, 100, true, {1, 2, 3, 4}, {"", "LK"}},  // CR LF line ends
      {split_number, 2, 100, false, {1234567, 8}, {}},
      {hash_in_text, 3, 100, true, {1, 2, 3, 4, 5, 6}, {std::string(40, 'a'), "LK 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    Text_Stream s(c.text);
    std::vector<double> values(100, -1.0);
    std::vector<char> texts(100 * 41, 'x');
    int count = -1;
    const int result = Read_Keyword_Block(s.f, values.data(), c.record_size, c.record_size, c.capacity,
                                          c.texts ? texts.data() : nullptr, 41, 'S', &count);
    const int records = static_cast<int>(c.values.size()) / c.record_size;
    EXPECT_EQ(count, records) << c.text;
    EXPECT_EQ(result, records > 0 ? 1 : 0) << c.text;
    for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_DOUBLE_EQ(values[i], c.values[i]) << c.text << i;
    for (std::size_t k = 0; k < c.names.size(); ++k) EXPECT_STREQ(&texts[k * 41], c.names[k].c_str()) << c.text;
  }
}

TEST(KeywordFiles, ConsecutiveBlocksBadSizesAndTheLastSlot) {
  Text_Stream s("#E\n1 2\n#K\n3 4\n#E\n5 6\n");
  double v[10];
  int count = 0;
  ASSERT_EQ(Read_Keyword_Block(s.f, v, 2, 2, 10, nullptr, 0, 'E', &count), 1);
  EXPECT_EQ(v[0], 1.0);
  ASSERT_EQ(Read_Keyword_Block(s.f, v, 2, 2, 10, nullptr, 0, 'E', &count), 1);
  EXPECT_EQ(v[0], 5.0);
  count = 77;
  EXPECT_EQ(Read_Keyword_Block(s.f, v, 21, 21, 100, nullptr, 0, 'E', &count), 0);
  EXPECT_EQ(Read_Keyword_Block(s.f, v, 0, 0, 100, nullptr, 0, 'E', &count), 0);
  EXPECT_EQ(count, 77);
  EXPECT_EQ(Read_Keyword_Block(s.f, v, 2, 2, 2, nullptr, 0, 'E', &count), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(Read_Keyword_Block(s.f, v, 3, 3, 2, nullptr, 0, 'E', &count), 0);  // record size above capacity
  EXPECT_EQ(count, 0);
  // 10000 records with room for 10000 are all read.
  std::string text = "#S\n";
  for (int i = 0; i < 10000; ++i) text += "1 2 3\n";
  Text_Stream big(text);
  std::vector<double> values(30000);
  ASSERT_EQ(Read_Keyword_Block(big.f, values.data(), 3, 3, 30000, nullptr, 0, 'S', &count), 1);
  EXPECT_EQ(count, 10000);
  // More than the 30000 staged values: refused, nothing read.
  std::rewind(big.f);
  std::vector<double> xs(20000);
  EXPECT_EQ(Read_Keyword_Coordinates(big.f, xs.data(), nullptr, nullptr, 2, &count, 15001, 'S'), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(Write_Keyword_Block(big.f, xs.data(), xs.data(), nullptr, 2, 15001, "S"), 0);
}

TEST(KeywordFiles, CoordinatesWritingAndTrimmedLines) {
  Text_Stream s("#B\n1 2 3\n4 5 6\n");
  double x[4], y[4], z[4];
  int count = 0;
  ASSERT_EQ(Read_Keyword_Coordinates(s.f, x, y, z, 3, &count, 4, 'B'), 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(y[1], 5.0);
  EXPECT_EQ(z[0], 3.0);

  Temp_Folder folder;
  FILE* f = std::fopen(folder.File("out.txt").c_str(), "w");
  const double a[2] = {1, 2}, b[2] = {0.5, -3};
  EXPECT_EQ(Write_Keyword_Block(f, a, b, nullptr, 2, 2, "Punkte"), 1);
  EXPECT_EQ(Write_Keyword_Block(f, a, b, nullptr, 2, 0, "Leer"), 1);
  std::fclose(f);
  EXPECT_EQ(folder.Read("out.txt"), "#Punkte\n 1.000000 0.500000\n 2.000000 -3.000000\n\n#Leer\n\n");
  EXPECT_EQ(Write_Keyword_Block(nullptr, a, b, nullptr, 2, 2, "x"), 0);

  Text_Stream t("ab  \nlang genug\n");
  EXPECT_STREQ(Read_Trimmed_Line(t.f, 100), "ab");
  EXPECT_STREQ(Read_Trimmed_Line(t.f, 4), "lang");
  EXPECT_STREQ(Read_Trimmed_Line(t.f, 0), "");
}

TEST(KeywordFiles, ThePromptOpensCancelsAndReports) {
  Temp_Folder folder;
  folder.Write("lasten.txt", "#S\n1 2 LK\n");
  {
    Page_Fixture page(Type_Name(folder.File("lasten.txt")) + "key Esc\nend\n");
    double v[20];
    char texts[41 * 10];
    int count = -1;
    EXPECT_EQ(Read_Keyword_File_With_Prompt(v, &count, 2, 2, 10, texts, 41, 'S'), 1);
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(texts, "LK");
    // Broken off: 1 and the count untouched.
    count = -1;
    EXPECT_EQ(Read_Keyword_File_With_Prompt(v, &count, 2, 2, 10, texts, 41, 'S'), 1);
    EXPECT_EQ(count, -1);
  }
  {
    Page_Fixture page(Type_Name(folder.File("fehlt.txt")) + "end\n");
    EXPECT_EQ(Open_File_With_Prompt(0), nullptr);
    EXPECT_NE(page.transcript.Text().find("kann nicht geöffnet werden"), std::string::npos);
  }
  {
    // The template of a ring without a hole (radius 0.01): no hole and no second ring.
    Page_Fixture page(Type_Name(folder.File("vorlage.txt")) + "end\n");
    EXPECT_EQ(Write_Section_Template(10, 0.01, 1, 1, 0, 4), 1);
    const std::string t = folder.Read("vorlage.txt");
    EXPECT_EQ(t.find("#Aussparung"), std::string::npos);
    EXPECT_NE(t.find("#Einzelbewehrungsgruppe 1"), std::string::npos);
    // Four points of radius 10 from (10, 0).
    EXPECT_NE(t.find("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n 10.000000 0.000000\n"), std::string::npos);
    EXPECT_NE(t.find(" k\xF6nnen "), std::string::npos);  // the Windows-1252 lines of the comment
  }
}

// The template written over an old file on a nearly full disk (a 4 kB file-size limit, the
// template about 90 kB): the old file stays byte for byte, no part of the new one is left, and
// the failure is shown.
TEST(KeywordFiles, ATemplateCutByAFullDiskKeepsTheOldFile) {
  Temp_Folder folder;
  const std::string old_text = "#Berandung\n 1.0 2.0\n 3.0 4.0\n\n";
  folder.Write("vorlage.txt", old_text);
  Page_Fixture page(Type_Name(folder.File("vorlage.txt")) + "end\n");
  int written = 0;
  {
    File_Size_Limit limit(4096);
    ASSERT_TRUE(limit.Set());
    written = Write_Section_Template(10, 5, 1, 1, 1, 2000);
  }
  EXPECT_EQ(written, 0);
  EXPECT_EQ(folder.Read("vorlage.txt"), old_text);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);
  EXPECT_NE(page.transcript.Text().find("vorlage.txt kann nicht geschrieben werden."), std::string::npos)
      << page.transcript.Text();
}

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "environment/export_blocks.h"
#include "fixtures/file_bytes.h"

namespace {

using file_bytes::File_With;

}  // namespace

TEST(ExportBlocks, DataBlockWrittenAndKeysRead) {
  Export_Data_Block_Rec b;
  Init_Export_Data_Block(&b);
  b.key[0] = 3;
  b.key[1] = 12;
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_Export_Data_Block(f, &b), 1);
  std::rewind(f);
  std::string out;
  for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) out += static_cast<char>(c);
  std::fclose(f);
  EXPECT_EQ(out, "\n<WMB\n3|12|-1|-1|-1|-1|-1\n0 0 0\n");

  struct Case {
    const char* what;
    std::string line;
    int ok;
    int key[7];
    std::string rest;
  } cases[] = {
      {"two items and a line end", "3|12\nz", 1, {3, 12, -1, -1, -1, -1, -1}, "z"},
      {"a blank before the bar", "3 |12\n", 0, {3, -1, -1, -1, -1, -1, -1}, ""},
      {"nine items: seven kept, the rest skipped", "1|2|3|4|5|6|7|8|9\nz", 1, {1, 2, 3, 4, 5, 6, 7}, "z"},
      {"CR LF", "4|5\r\nz", 1, {4, 5, -1, -1, -1, -1, -1}, "z"},
      {"not a number", "x|1\n", 0, {-1, -1, -1, -1, -1, -1, -1}, ""},
      {"cut", "3|", 0, {3, -1, -1, -1, -1, -1, -1}, ""},
  };
  for (const Case& c : cases) {
    FILE* k = File_With(c.line);
    int key[7];
    EXPECT_EQ(Read_Export_Block_Key(k, key), c.ok) << c.what;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(key[i], c.key[i]) << c.what << " " << i;
    if (c.ok) {
      std::string rest;
      for (int ch = std::fgetc(k); ch != EOF; ch = std::fgetc(k)) rest += static_cast<char>(ch);
      EXPECT_EQ(rest, c.rest) << c.what;
    }
    std::fclose(k);
  }
  const int key[7] = {3, 12, 0, 0, 0, 0, 0};
  EXPECT_EQ(Match_Export_Block_Key(key, nullptr), 1);
  EXPECT_EQ(Match_Export_Block_Key(nullptr, nullptr), 0);
  EXPECT_EQ(Get_Export_Block_Key_Item(key, -1), 0);
  EXPECT_EQ(Get_Export_Block_Key_Item(key, 1), 12);
  EXPECT_EQ(Get_Export_Block_Key_Item(key, 7), 0);
}

TEST(ExportBlocks, PatternSkipsBlocksThatDoNotMatch) {
  FILE* f = File_With("\n<WMB\n3|11\n1 0 0\n 5\n\n<WMB\n3|12\n1 0 0\n 6\n");
  const int pattern[7] = {-1, 12, -1, -1, -1, -1, -1};
  Export_Data_Block_Rec b;
  Init_Export_Data_Block(&b);
  ASSERT_EQ(Read_Export_Data_Block(f, pattern, &b), 1);
  EXPECT_EQ(b.key[1], 12);
  EXPECT_EQ(Get_Export_Block_Int(&b, 0), 6);
  Free_Export_Data_Block_Values(&b);
  Init_Export_Data_Block(&b);
  EXPECT_EQ(Read_Export_Data_Block(f, pattern, &b), 0);  // no further marker
  Free_Export_Data_Block_Values(&b);
  std::fclose(f);
  EXPECT_EQ(Get_Export_Block_Double(nullptr, 0), 0.0);
  EXPECT_STREQ(Get_Export_Block_String(nullptr, 0), "");
}

TEST(ExportBlocks, ResultQuantitiesByTheirIds) {
  Export_Result_Block_Rec* b = New_Export_Result_Block();
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(Size_Export_Result_Block(b, 1, 13, 0), 1);
  for (int i = 0; i < 13; ++i) b->values.doubles[i] = 100.0 + i;
  b->values.ints[0] = 42;
  struct Case {
    const char* what;
    int kind;
    bool with_ids;
    int ok;
    double expected[3];
  } cases[] = {
      // Support results: APr (18) at position 6, kmod (24) at 12; the member id 3 is absent.
      {"support kind 1", 1, true, 1, {106, 112, 0}},
      {"member kind 0: ids 18 and 24 absent, 3 at position 3", 0, true, 1, {0, 112, 103}},
      {"kind 5 with ids: zeros", 5, true, 0, {0, 0, 0}},
      {"kind 5 without ids: the first doubles", 5, false, 1, {100, 101, 102}},
  };
  const int ids[3] = {18, 24, 3};
  for (const Case& c : cases) {
    b->key[6] = c.kind;
    double out[3] = {-1, -1, -1};
    EXPECT_EQ(Get_Result_Block_Values(b, c.with_ids ? ids : nullptr, 3, out), c.ok) << c.what;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i], c.expected[i]) << c.what << " " << i;
  }
  b->key[6] = 0;
  EXPECT_EQ(Get_Result_Block_Kmod(b), 0.0);
  EXPECT_EQ(Get_Result_Block_First_Int(b), 0);
  b->key[6] = 3;
  EXPECT_EQ(Get_Result_Block_Kmod(b), 112.0);
  EXPECT_EQ(Get_Result_Block_First_Int(b), 42);
  EXPECT_STREQ(Find_Result_Quantity(Get_Result_Quantity_Table(2), 7)->name, "V\xC1");
  EXPECT_EQ(Find_Result_Quantity_Index(Get_Result_Quantity_Table(0), 24), 12);
  EXPECT_EQ(Find_Result_Quantity_Index(nullptr, 24), -1);
  double out[2] = {5, 5};
  EXPECT_EQ(Get_Result_Block_Values(nullptr, ids, 2, out), 0);
  EXPECT_EQ(out[1], 0.0);
  Free_Export_Result_Block(b);
}

#include "pages/load_text_import.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"
#include "foundation/program_globals.h"
#include "pages/load_tables.h"
#include "sheetkit/input_tables.h"
#include "sheetkit/page_fixture.h"

namespace {

struct Flag_Guard {
  int saved = Variant_UA_UB_Flag;
  explicit Flag_Guard(int flag) { Variant_UA_UB_Flag = flag; }
  ~Flag_Guard() { Variant_UA_UB_Flag = saved; }
};

std::vector<Load_Text_Combination_Rec> Read(const std::string& text, int per, int maximum, int* result,
                                            std::string* message) {
  std::vector<Load_Text_Combination_Rec> out;
  *result = Read_Load_Text_Block(text.data(), text.size(), per, maximum, &out, message);
  return out;
}

}  // namespace

TEST(LoadTextImport, ValuesPerCombinationFollowTheJoint) {
  const struct {
    int side, corner, splice, t, ua;
    std::vector<int> value;
  } cases[] = {
      {0, 0, 0, 0, 0, {0, 1, 2, 6, 7, 8, 11}},
      {0, 0, 0, 0, 1, {0, 1, 2, 6, 7, 8, 9, 10, 11}},
      {1, 0, 0, 0, 0, {3, 4, 5, 6, 7, 8, 9, 10, 11}},  // a left side takes N and M of c2 too
      {2, 0, 0, 0, 0, {0, 1, 2, 6, 7, 8, 3, 4, 5, 9, 10, 11}},
      {0, 0, 0, 2, 1, {0, 1, 2, 6, 7, 8, 3, 4, 5}},
      {2, 3, 0, 0, 1, {0, 1, 2, 4, 5}},  // any frame corner: M and V of b2 as the fourth and fifth
      {1, 0, 3, 0, 1, {0, 1, 2}},
  };
  for (const auto& c : cases) {
    Flag_Guard flag(c.ua);
    Load_Table_Params_Rec p;
    p.side = c.side;
    p.corner_variant = c.corner;
    p.splice_kind = c.splice;
    p.t_variant = c.t;
    Load_Text_Columns_Rec columns;
    Get_Load_Text_Columns(&p, &columns);
    EXPECT_EQ(std::vector<int>(columns.value, columns.value + columns.count), c.value) << c.side << c.corner;
  }
}

TEST(LoadTextImport, ReadsTheSBlockWhole) {
  const struct {
    const char* text;
    int per;
    std::vector<std::string> names;
    std::vector<double> first;  // the values of the first combination
  } cases[] = {
      {"#S\n10;20;30;40;50;60;70 LK1\n", 7, {"LK1"}, {10, 20, 30, 40, 50, 60, 70}},
      {"#S\n1,5 2 3 LK 1\n", 3, {"LK 1"}, {1.5, 2, 3}},
      // A block before "#S" is not read; a '#' line after the block ends the reading.
      {"#K Kommentar\n9 9 9 x\n#S\n1 2 3 A\n\n4 5 6\n#E\nkeine Zahl\n", 3, {"A", ""}, {1, 2, 3}},
      // CRLF reads as LF: no carriage return in the name.
      {"#S\r\n1 2 3 Eins\r\n4 5 6 Zwei\r\n", 3, {"Eins", "Zwei"}, {1, 2, 3}},
      // Twelve values over two lines form one combination, named on the second line.
      {"#S\n1 2 3 4 5 6\n7 8 9 10 11 12 beidseitig\n", 12, {"beidseitig"}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      // An empty "#S" control line directly followed by another does not stop the search.
      {"#S\n#S\n-1.25e1;0 3; ; Name;mit;Semikola\n", 3, {"Name;mit;Semikola"}, {-12.5, 0, 3}},
      {"#K\n1 2 3\n", 3, {}, {}},
      {"", 3, {}, {}},
  };
  for (const auto& c : cases) {
    int result = -1;
    std::string message;
    const auto read = Read(c.text, c.per, 10000, &result, &message);
    EXPECT_EQ(result, 0) << c.text << message;
    ASSERT_EQ(read.size(), c.names.size()) << c.text;
    for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(std::string(read[i].name), c.names[i]) << c.text;
    for (std::size_t k = 0; k < c.first.size(); ++k) EXPECT_DOUBLE_EQ(read[0].values[k], c.first[k]) << c.text;
  }
}

TEST(LoadTextImport, RefusesABlockItCannotReadWhole) {
  const std::string long_line = "#S\n1 2 3 " + std::string(260, 'x') + "\n";
  const struct {
    std::string text;
    int maximum;
    const char* line;  // the line the message names
  } cases[] = {
      {"#S\n1 2 3 A\n4 5\n", 10000, "Zeile 3"},       // incomplete last combination
      {"#S\n1 2 3 A\n4 x 6 B\n", 10000, "Zeile 3"},   // a token that is no number
      {"#S\n1 2 3abc A\n", 10000, "Zeile 2"},         // a number with trailing letters
      {"#S\n1\t2 3 4 A\n", 10000, "Zeile 2"},         // a tab is no separator
      {"#S\nnan 2 3 A\n", 10000, "Zeile 2"},
      {"#S\n1 inf 3 A\n", 10000, "Zeile 2"},
      {"#S\n1 2 1e39 A\n", 10000, "Zeile 2"},         // beyond single precision
      {"#S\n1 2 3 A\n4 5 6 B\n7 8 9 C\n", 2, "Zeile 4"},  // more combinations than the table takes
      {long_line, 10000, "Zeile 2"},
  };
  for (const auto& c : cases) {
    int result = -1;
    std::string message;
    const auto read = Read(c.text, 3, c.maximum, &result, &message);
    EXPECT_EQ(result, 1) << c.text;
    EXPECT_TRUE(read.empty()) << c.text;
    EXPECT_NE(message.find(c.line), std::string::npos) << c.text << " -> " << message;
  }
  // Exactly the maximum is taken.
  int result = -1;
  std::string message;
  EXPECT_EQ(Read("#S\n1 2 3 A\n4 5 6 B\n", 3, 2, &result, &message).size(), 2u);
  EXPECT_EQ(result, 0);
}

namespace {

// The node table of a right-side joint without the frame variants, with one row 1 … 7.
struct Import_Page {
  Page_Fixture page;
  Load_Set_Rec set;
  Flag_Guard flag{0};
  explicit Import_Page(const std::string& script) : page(script) {
    Reset_Load_Tables();
    Alloc_Load_Set(&set, 1, Load_Mode_Node);
    std::snprintf(set.node_cases[0].name, sizeof set.node_cases[0].name, "%s", "alt");
    set.node_cases[0].b[0] = 1000.0;
    int y = 0;
    Create_Node_Load_Table(&set, 0, 0, 0, 0, page.area, 0, &y);
    Activate_Node_Load_Table();
  }
  ~Import_Page() {
    Reset_Load_Tables();
    Free_Load_Set(&set);
  }
  std::vector<const Load_Table_Row_Rec*> Rows() const {
    std::vector<const Load_Table_Row_Rec*> rows;
    for (void* r = First_Input_Table_Row(Load_Table_Ids.node); r != nullptr; r = Next_Input_Table_Row(Load_Table_Ids.node))
      rows.push_back(static_cast<const Load_Table_Row_Rec*>(r));
    return rows;
  }
};

// Confirms the dialog and types the file's name into the file prompt (its name field at
// (437, 509) … (758, 527) around the screen centre), then OK.
std::string Choose(const std::string& path) { return "key Enter\nclick 500 518\nvalue " + path + "\nkey Enter\nend\n"; }

}  // namespace

TEST(LoadTextImport, AppendsTheRowsOfAGoodFile) {
  Temp_Folder folder;
  folder.Write("lasten.txt", "Schnittgrößen\r\n#S\r\n10;20;30;40;50;60;70 LK1\r\n1 2 3 4 5 6 7\r\n");
  Import_Page p(Choose(folder.File("lasten.txt")));
  Load_Import_Requests.text_file = 1;
  EXPECT_EQ(Run_Load_Table_Command(), -1);
  EXPECT_EQ(Load_Import_Requests.text_file, 0);
  const auto rows = p.Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_DOUBLE_EQ(rows[0]->values[0], 1.0);  // the existing row stays
  const double expected[12] = {10, 20, 30, 0, 0, 0, 40, 50, 60, 0, 0, 70};
  for (int k = 0; k < 12; ++k) EXPECT_DOUBLE_EQ(rows[1]->values[k], expected[k]) << k;
  EXPECT_EQ(std::string(rows[1]->name), "LK1" + std::string(37, ' '));
  EXPECT_EQ(std::string(rows[2]->name), std::string(40, ' '));
  // Stored: kN and kNm back to N and N·mm.
  Store_Active_Load_Table(&p.set);
  ASSERT_EQ(p.set.count, 3);
  EXPECT_DOUBLE_EQ(p.set.face_cases[1].c1[1], 50e6);
  EXPECT_DOUBLE_EQ(p.set.face_cases[1].c2[2], 70e3);
}

TEST(LoadTextImport, ARefusedFileLeavesTheTableAndSaysWhy) {
  const struct {
    const char* file;
    const char* says;
  } cases[] = {
      {"#S\n1 2 3 4 5 6 7 A\n1 2 3\n", "Zeile 3"},
      {"#S\n1 2 3 4 5 6 7 A\n1 2 3 4,5,6 5 6 7 B\n", "Zeile 3"},
      {"kein Block\n", "keine Schnittgrößenkombinationen"},
  };
  for (const auto& c : cases) {
    Temp_Folder folder;
    folder.Write("lasten.txt", c.file);
    Import_Page p(Choose(folder.File("lasten.txt")));
    Load_Import_Requests.text_file = 1;
    EXPECT_EQ(Run_Load_Table_Command(), -1);
    EXPECT_EQ(p.Rows().size(), 1u) << c.file;
    EXPECT_NE(p.page.transcript.Text().find(c.says), std::string::npos) << p.page.transcript.Text();
  }
  // A folder of that name is no file.
  {
    Temp_Folder folder;
    Import_Page p(Choose(folder.Path()));
    Load_Import_Requests.text_file = 1;
    EXPECT_EQ(Run_Load_Table_Command(), -1);
    EXPECT_EQ(p.Rows().size(), 1u);
    EXPECT_NE(p.page.transcript.Text().find("kann nicht geöffnet werden"), std::string::npos);
  }
  // Broken off in the dialog, or no file chosen: nothing appended.
  for (const char* script : {"key Esc\nend\n", "key Enter\nkey Esc\nend\n"}) {
    Import_Page p(script);
    Load_Import_Requests.text_file = 1;
    EXPECT_EQ(Run_Load_Table_Command(), -1);
    EXPECT_EQ(p.Rows().size(), 1u) << script;
  }
}

TEST(LoadTextImport, DISABLED_BenchmarkTenThousandCombinations) {
  Temp_Folder folder;
  std::string text = "#S\n";
  for (int i = 0; i < 10000; ++i) text += "1,5;2;3;4;5;6;7 LK " + std::to_string(i) + "\n";
  folder.Write("lasten.txt", text);
  Import_Page p(Choose(folder.File("lasten.txt")));
  Load_Import_Requests.text_file = 1;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Run_Load_Table_Command(), -1);
  const double import_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(p.Rows().size(), 10001u);
  start = std::chrono::steady_clock::now();
  Store_Active_Load_Table(&p.set);
  const double store_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(p.set.count, 10001);
  std::printf("import of 10000 combinations %.3f s, store %.3f s\n", import_seconds, store_seconds);
}

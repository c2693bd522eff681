#include "profile_data/profile_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "profile_data/profile_data_fixture.h"
#include "profile_data/profile_database.h"
#include "platform/element_messages.h"
#include "platform/window_drawing.h"

using namespace profile_fixture;

namespace {

void Use_Database(bool new_manager) {
  Profile_Manager_Enabled = 1;
  Profile_Manager_Availability = new_manager ? 1 : 0;
}

struct Table_File {
  std::FILE* f;
  explicit Table_File(const std::string& path) : f(std::fopen(path.c_str(), "rb")) {}
  ~Table_File() {
    if (f) std::fclose(f);
  }
};

std::string Row_Name(const std::string& table, std::size_t row) {
  std::string name = table.substr((row - 1) * Profile_Table_Row_Size, 16);
  return name.substr(0, name.find(' '));
}

class Generated_Table : public ::testing::Test {
 protected:
  Environment_Value data{"DATA", Generated_Data};
  std::string table = File_Text(Generated_Data + "/PROFIL");
  void SetUp() override { Use_Database(false); }
  std::size_t Rows() const { return table.size() / Profile_Table_Row_Size; }
};

}  // namespace

TEST_F(Generated_Table, SortedWithItsFixedRows) {
  ASSERT_EQ(table.size() % Profile_Table_Row_Size, 0u);
  ASSERT_LE(Rows(), static_cast<std::size_t>(Profile_Table_Row_Count));
  for (std::size_t row = 2; row <= Rows(); ++row)
    ASSERT_LE(Row_Name(table, row - 1), Row_Name(table, row)) << "row " << row;
  // The section descriptor's default IPE300 stands in row 311, the circular tubes in rows
  // 895 to 2131, as the chooser reads them.
  EXPECT_EQ(Row_Name(table, 311), "IPE300");
  EXPECT_EQ(Row_Name(table, 895), "R10.2X1.0");
  for (std::size_t row = 895; row <= 2131; ++row) {
    int d, pos, t;
    ASSERT_EQ(Parse_Round_Tube_Profile_Name(Row_Name(table, row).c_str(), &d, &pos, &t), 1) << row;
  }
  int d, pos, t;
  EXPECT_EQ(Parse_Round_Tube_Profile_Name(Row_Name(table, 2132).c_str(), &d, &pos, &t), 0);
}

TEST_F(Generated_Table, EveryProfileIsReachedByTheBoundedSearch) {
  Table_File file(Generated_Data + "/PROFIL");
  ASSERT_NE(file.f, nullptr);
  int profiles = 0;
  for (std::size_t row = 1; row <= Rows(); ++row) {
    const std::string name = Row_Name(table, row);
    if (table.compare((row - 1) * Profile_Table_Row_Size + 156, 3, "ERR") == 0) continue;  // reserved
    float values[35];
    char info[5];
    ASSERT_EQ(Search_Profile_Table(name.c_str(), file.f, Profile_Table_Row_Count, values, info), static_cast<int>(row))
        << name;
    EXPECT_EQ(std::strlen(info), 4u);
    ++profiles;
  }
  EXPECT_GT(profiles, 1500);
}

TEST_F(Generated_Table, SearchKeysAndMisses) {
  Table_File file(Generated_Data + "/PROFIL");
  float values[35];
  char info[5];
  EXPECT_EQ(Search_Profile_Table("ipe300", file.f, Profile_Table_Row_Count, values, info), 311);
  EXPECT_FLOAT_EQ(values[0], 30.0f);
  EXPECT_STREQ(info, "   D");
  // The part before the first blank is the key: "HE 200 A" is searched as HE.
  const struct {
    const char* key;
  } misses[] = {{"HE 200 A"}, {"IPE20"}, {"IPE3000"}, {"IPE300IPE300IPE300"}, {"ZZZ"}, {""}, {" "}, {"A"}};
  for (const auto& m : misses) {
    SCOPED_TRACE(m.key);
    values[0] = 5;
    EXPECT_EQ(Search_Profile_Table(m.key, file.f, Profile_Table_Row_Count, values, info), 0);
    EXPECT_EQ(values[0], 0.0f);
    EXPECT_STREQ(info, "ERR");
    EXPECT_EQ(Search_Profile_Table_Failed(m.key, file.f, Profile_Table_Row_Count, values, info), 1);
  }
  EXPECT_EQ(Search_Profile_Table_Failed("T100", file.f, Profile_Table_Row_Count, values, info), 0);
  EXPECT_EQ(Search_Profile_Table("T100", nullptr, Profile_Table_Row_Count, values, info), 0);
}

TEST_F(Generated_Table, ReaderCachesOnlyWhatItFound) {
  float values[35];
  char info[5];
  // White space around the name does not count.
  const int row = Read_Profile_Table_Row("  HE300B\t", values, info);
  EXPECT_GT(row, 0);
  EXPECT_EQ(Read_Profile_Table_Row("HE300B", values, info), row);
  EXPECT_NEAR(values[4], 149.1, 0.05);  // A of HE 300 B (tables)
  EXPECT_FLOAT_EQ(values[16], values[17]);  // W_pl,y in both of its columns
  EXPECT_NEAR(values[17], 1869, 0.5);
  // The same name again comes from the cache even without the table.
  {
    Environment_Value no_data("DATA", "/nonexistent");
    std::fill(values, values + 35, 0.0f);
    EXPECT_EQ(Read_Profile_Table_Row("HE300B", values, info), row);
    EXPECT_NEAR(values[4], 149.1, 0.05);
    // A name that cannot be looked up leaves the caller's values alone and is not cached.
    values[0] = 42;
    EXPECT_EQ(Read_Profile_Table_Row("HE300A", values, info), 0);
    EXPECT_EQ(values[0], 42.0f);
  }
  // A missing name: zero values, "ERR", and the next lookup searches again.
  for (int i = 0; i < 2; ++i) {
    values[0] = 42;
    EXPECT_EQ(Read_Profile_Table_Row("IPE20", values, info), 0);
    EXPECT_EQ(values[0], 0.0f);
    EXPECT_STREQ(info, "ERR");
  }
  // Reserved rows are no profiles.
  EXPECT_EQ(Read_Profile_Table_Row("R", values, info), 0);
  EXPECT_STREQ(info, "ERR");
}

TEST_F(Generated_Table, ReaderTakesProfileDatabaseRowsWhenTheManagerIsPresent) {
  Use_Database(true);
  float values[35];
  char info[5];
  EXPECT_EQ(Read_Profile_Table_Row("L 150 X 100 X 10", values, info), Profile_Database_Row);
  EXPECT_STREQ(info, "0   ");
  const Profile_Data_Record_Rec* r = Find_Profile_Data_Record("L 150 X 100 X 10");
  ASSERT_NE(r, nullptr);
  EXPECT_FLOAT_EQ(values[8], r->values[8]);
  EXPECT_FLOAT_EQ(values[9], r->values[10]);
  EXPECT_FLOAT_EQ(values[26], r->values[27]);
  EXPECT_EQ(values[28], 0.0f);
  EXPECT_EQ(Read_Profile_Table_Row("L 150 X 100 X 11", values, info), 0);
  EXPECT_STREQ(info, "ERR");
  // The database decides the shape type by the family letter.
  EXPECT_EQ(Get_Profile_Shape_Type("RD 20"), 12);
  EXPECT_EQ(Get_Profile_Shape_Type("R 88.9 x 5.0(w)"), 7);
  EXPECT_EQ(Get_Profile_Shape_Type("QR 100 x 5.0(k)"), 4);
  EXPECT_EQ(Get_Profile_Shape_Type("FL 100 x 10"), 11);
}

TEST(Profile_Table, ShapeTypeByFirstCharacter) {
  Use_Database(false);
  const struct {
    const char* name;
    int shape;
  } cases[] = {
      {"IPE300", 1}, {"HE280A", 1}, {"d20", 1},   {"S10", 1},      {"W8X31", 1},    {"T100", 2},
      {"1/2IPE", 2}, {"\xAB" "IPE300", 2},        {"UPN200", 3},   {"c100", 3},     {"L100X10", 5},
      {"MSH100", 4}, {"QR100X5.0", 4}, {"QX", 0}, {"RR200X100X8.0", 4}, {"rr1", 4}, {"R88.9X5.0", 7},
      {"R", 7},      {"Z100", 6},   {"FL100X10", 11}, {"K1", 0},   {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Get_Profile_Shape_Type(c.name), c.shape);
  }
  EXPECT_EQ(Get_Profile_Shape_Type(nullptr), 0);
}

TEST(Profile_Table, RoundTubeNamesAndIndices) {
  int d, pos, t;
  EXPECT_EQ(Parse_Round_Tube_Profile_Name("R88.9X5.0", &d, &pos, &t), 1);
  EXPECT_EQ(d, 25);
  EXPECT_EQ(t, 13);
  EXPECT_EQ(pos, 10);
  EXPECT_EQ(Parse_Round_Tube_Profile_Name("R1016.0X40.0", &d, &pos, &t), 1);
  EXPECT_EQ(d, 54);
  EXPECT_EQ(t, 32);
  EXPECT_EQ(pos, 20);
  // Unknown diameter, thickness outside the diameter's range, no tube name.
  const struct {
    const char* name;
    int d, pos, t;
  } bad[] = {{"R88.8X5.0", -1, -1, -1}, {"R10.2X10.0", 0, -1, -1}, {"RR88.9X5.0", -1, -1, -1},
             {"X88.9X5.0", -1, -1, -1}, {"R88.9", -1, -1, -1},     {"", -1, -1, -1}};
  for (const auto& b : bad) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(Parse_Round_Tube_Profile_Name(b.name, &d, &pos, &t), 0);
    EXPECT_EQ(d, b.d);
    EXPECT_EQ(pos, b.pos);
    EXPECT_EQ(t, b.t);
  }
  EXPECT_EQ(Parse_Round_Tube_Profile_Name(nullptr, &d, &pos, &t), 0);

  const struct {
    int d_in, t_in, d, t, pos;
  } clamps[] = {{-3, 0, 0, 0, 0}, {99, 0, 54, 12, 0}, {25, 40, 25, 27, 24}, {13, 0, 13, 1, 0}, {25, 13, 25, 13, 10}};
  for (const auto& c : clamps) {
    d = c.d_in, t = c.t_in;
    Clamp_Round_Tube_Indices(&d, &t, &pos);
    EXPECT_EQ(d, c.d);
    EXPECT_EQ(t, c.t);
    EXPECT_EQ(pos, c.pos);
  }
  EXPECT_STREQ(Round_Tube_Size_Table[0].diameter, "  10.2");
  EXPECT_STREQ(Round_Tube_Size_Table[54].diameter, "1016.0");
  EXPECT_STREQ(Round_Tube_Thickness_Texts[19], "10.0");
}

TEST_F(Generated_Table, TubeNameFromTheChosenIndices) {
  char name[16];
  Find_Round_Tube_Profile_Name(25, 13, name);
  EXPECT_STREQ(name, "R88.9X5.0");
  Find_Round_Tube_Profile_Name(54, 32, name);
  EXPECT_STREQ(name, "R1016.0X40.0");
  for (const int* idx : {(const int[]){25, 2}, (const int[]){55, 13}, (const int[]){-1, 0}, (const int[]){0, 8}}) {
    Find_Round_Tube_Profile_Name(idx[0], idx[1], name);
    EXPECT_STREQ(name, " ??? ");
  }
  Environment_Value no_data("DATA", "/nonexistent");
  Find_Round_Tube_Profile_Name(25, 13, name);
  EXPECT_STREQ(name, " ??? ");
}

TEST_F(Generated_Table, RegistryHandlesAndFixedFields) {
  const int h1 = Register_Library_Profile(" IPE300 ");
  ASSERT_NE(h1, 0);
  EXPECT_EQ(h1 & Registered_Profile_Handle_Bit, Registered_Profile_Handle_Bit);
  EXPECT_EQ(Register_Library_Profile("IPE300"), h1);
  EXPECT_EQ(Register_Library_Profile("IPE20"), 0);
  // Enough profiles to grow the registry more than once.
  const char* names[] = {"HE100A", "HE120A", "HE140A", "HE160A", "HE180A", "HE200A", "HE220A", "HE240A",
                         "HE260A", "HE280A", "HE300A", "HE320A", "HE340A", "HE360A", "HE400A", "HE450A",
                         "HE500A", "HE550A", "HE600A", "HE650A", "HE700A", "HE800A", "HE900A", "UPN200"};
  std::vector<int> handles;
  for (const char* n : names) handles.push_back(Register_Library_Profile(n));
  for (std::size_t i = 1; i < handles.size(); ++i) EXPECT_EQ(handles[i], handles[i - 1] + 1);

  float values[40];
  int shape = -1;
  EXPECT_EQ(Find_Registered_Profile("UPN200", values, 40, &shape), handles.back());
  EXPECT_EQ(shape, 3);
  EXPECT_FLOAT_EQ(values[0], 20.0f);
  EXPECT_EQ(values[37], 0.0f);  // beyond the 35 values: zero
  char name[5];
  EXPECT_EQ(Get_Registered_Profile(h1, name, sizeof name, values, 3, &shape), h1);
  EXPECT_STREQ(name, "IPE3");  // cut to the buffer
  EXPECT_EQ(shape, 1);
  EXPECT_EQ(Get_Registered_Profile(h1 + 1000, name, sizeof name, values, 3, &shape), 0);
  EXPECT_EQ(Get_Registered_Profile(1, name, sizeof name, values, 3, &shape), 0);

  char field[10];
  std::memcpy(field, "T100XXXXXX", 10);
  field[4] = ' ';  // "T100 " followed by other text: a blank-padded field
  int handle = 0, result = 0;
  Register_Library_Profile_Fixed("T100      ", 10, &handle);
  EXPECT_NE(handle, 0);
  Get_Registered_Profile_Fixed(handle, field, 10, values, 2, &shape, &result);
  EXPECT_EQ(result, handle);
  EXPECT_EQ(std::string(field, 10), "T100      ");
  EXPECT_EQ(shape, 2);
  Find_Registered_Profile_Fixed("T100", 4, values, 2, &shape, &result);
  EXPECT_EQ(result, handle);
  // Without the profile manager the fixed-field reader answers -1.
  Read_Profile_Table_Row_Fixed("T100", 4, values, nullptr, &result);
  EXPECT_EQ(result, -1);
}

TEST(Profile_Table, ShortOrForeignTableFilesAreSearchedSafely) {
  Temp_Folder folder;
  Environment_Value data("DATA", folder.Path());
  Use_Database(false);
  std::string three = Table_Row("AAA", "   D", {1}) + Table_Row("BBB", "   D", {2}) + Table_Row("CCC", "   D", {3});
  const struct {
    const char* what;
    std::string bytes;
    const char* key;
    int row;
  } cases[] = {
      {"three rows", three, "bbb", 2},
      {"three rows, last", three, "CCC", 3},
      {"three rows and a cut one", three + std::string(70, 'Z'), "CCC", 3},
      {"empty", "", "AAA", 0},
      {"shorter than a row", three.substr(0, 100), "AAA", 0},
      {"foreign text", std::string(5000, 'q'), "QQQ", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("PROFIL", c.bytes);
    Table_File file(folder.File("PROFIL"));
    float values[35];
    char info[5];
    EXPECT_EQ(Search_Profile_Table(c.key, file.f, Profile_Table_Row_Count, values, info), c.row);
    if (c.row > 0) {
      EXPECT_FLOAT_EQ(values[0], static_cast<float>(c.row));
    }
  }
  // Reader and tube chooser on a table without tubes.
  folder.Write("PROFIL", three);
  float values[35];
  char info[5];
  EXPECT_EQ(Read_Profile_Table_Row("AAA", values, info), 1);
  char name[16];
  Find_Round_Tube_Profile_Name(25, 13, name);
  EXPECT_STREQ(name, " ??? ");
}

TEST(Profile_Table, TubeChooserLists) {
  PS_Stringlist diameters;
  EXPECT_EQ(Fill_Round_Tube_Diameter_List(&diameters), 55);
  ASSERT_EQ(diameters.texts.size(), 55u);
  EXPECT_EQ(diameters.texts.front(), "  10.2");
  EXPECT_EQ(diameters.texts.back(), "1016.0");
  EXPECT_EQ(diameters.colours.front(), BLACK_CI);
  // 88.9 mm: the wall thicknesses 1.6 … 25.0 mm, 25 texts.
  PS_Stringlist walls;
  EXPECT_EQ(Fill_Round_Tube_Thickness_List(&walls, 25), 25);
  ASSERT_EQ(walls.texts.size(), 25u);
  EXPECT_EQ(walls.texts.front(), " 1.6");
  EXPECT_EQ(walls.texts.back(), "25.0");
  PS_Stringlist none;
  EXPECT_EQ(Fill_Round_Tube_Thickness_List(&none, 55), 0);
  EXPECT_EQ(Fill_Round_Tube_Thickness_List(&none, -1), 0);
  EXPECT_EQ(Fill_Round_Tube_Diameter_List(nullptr), 0);
  EXPECT_TRUE(none.texts.empty());
}

// A row whose value is not finite (a damaged table) is no profile for either reader: the
// member keeps what it has instead of taking an infinite flange into its resistances and
// drawings.
TEST(Profile_Table, ARowWithAValueNotFiniteIsNoProfile) {
  Temp_Folder folder;
  Environment_Value data("DATA", folder.Path());
  Use_Database(false);
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  folder.Write("PROFIL", Table_Row("AAA", "   D", {30, 15, 0.71f, 1.07f}) + Table_Row("BBB", "   D", {30, 15, 0.71f, inf}) +
                             Table_Row("CCC", "   D", {nan, 15}));
  float values[35];
  char info[5];
  EXPECT_EQ(Read_Profile_Table_Row("AAA", values, info), 1);
  Library_Table_Row_Rec row;
  EXPECT_EQ(Scan_Profile_Table("AAA", &row), 1);
  for (const char* name : {"BBB", "CCC"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Read_Profile_Table_Row(name, values, info), 0);
    EXPECT_EQ(Scan_Profile_Table(name, &row), 0);
  }
}

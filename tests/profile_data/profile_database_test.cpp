#include "profile_data/profile_database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "profile_data/profile_data_fixture.h"
#include "section_model/dwqb_model.h"

using namespace profile_fixture;

namespace {

// Each test decides which database serves.
void Use_Database(bool new_manager) {
  Profile_Manager_Enabled = 1;
  Profile_Manager_Availability = new_manager ? 1 : 0;
}

class Generated_Profile_Data : public ::testing::Test {
 protected:
  Environment_Value data{"DATA", Generated_Data};
  void SetUp() override { Use_Database(true); }
};

struct Published_Values {
  const char* name;
  double A, I_y, W_pl_y, I_z, I_T;      // cm², cm⁴, cm³, cm⁴, cm⁴ (0: not checked)
  double tol_A, tol_I_y, tol_W, tol_I_z, tol_I_T;  // half a unit of the table's last digit
};

// Values of the European section tables (EN 10365 catalogues of the rolled sections), to the
// digits printed there.
const Published_Values Rolled_Sections[] = {
    {"IPE300", 53.81, 8356, 628.4, 603.8, 20.12, 0.005, 0.5, 0.05, 0.05, 0.005},
    {"HE300B", 149.1, 25170, 1869, 8563, 0, 0.05, 5, 0.5, 0.5, 0},
    {"HE280A", 97.26, 13670, 1112, 4763, 62.10, 0.005, 5, 0.5, 0.5, 0.005},
    {"IPE200", 28.48, 1943, 220.6, 142.4, 6.98, 0.005, 0.5, 0.05, 0.05, 0.005},
};

}  // namespace

TEST_F(Generated_Profile_Data, RolledSectionValuesAgreeWithThePublishedTables) {
  for (const Published_Values& p : Rolled_Sections) {
    SCOPED_TRACE(p.name);
    const Profile_Data_Record_Rec* r = Find_Profile_Data_Record(p.name);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->values[4], p.A, p.tol_A);
    EXPECT_NEAR(r->values[10], p.I_y, p.tol_I_y);
    EXPECT_NEAR(r->values[17], p.W_pl_y, p.tol_W);
    EXPECT_NEAR(r->values[11], p.I_z, p.tol_I_z);
    if (p.I_T > 0) {
      EXPECT_NEAR(r->values[24], p.I_T, p.tol_I_T);
    }
    // The table row of the old table carries the same values (row 9 = database 10 …).
    Use_Database(false);
    const Library_Table_Row_Rec* row = Get_Profile_Table_Row(p.name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->type_letter, 'D');
    EXPECT_FLOAT_EQ(row->values[4], r->values[4]);
    EXPECT_FLOAT_EQ(row->values[9], r->values[10]);
    EXPECT_FLOAT_EQ(row->values[16], r->values[17]);
    EXPECT_FLOAT_EQ(row->values[23], r->values[24]);
    Use_Database(true);
  }
}

// Sloping flanges, fillets, toe and corner radii: published areas and second moments of the
// European tables, checked to 1 % (the tables print three significant digits).
TEST_F(Generated_Profile_Data, OtherFamiliesAgreeWithThePublishedTablesToTheirDigits) {
  const struct {
    const char* name;
    double A, I_y, I_z;
  } cases[] = {
      {"IPN200", 33.4, 2140, 117},        {"UPN200", 32.2, 1910, 148},       {"UPN100", 13.5, 206, 29.3},
      {"UPE200", 29.0, 1910, 187},        {"L100X10", 19.2, 177, 177},       {"L150X100X10", 24.2, 552, 198},
      {"L120X10", 23.2, 313, 313},        {"QR100X5.0", 18.7, 279, 279},     {"R88.9X5.0", 13.2, 116, 116},
      {"T100", 20.9, 179, 88.3},          {"T50", 5.66, 12.1, 6.06},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Profile_Data_Record_Rec* r = Find_Profile_Data_Record(c.name);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->values[4], c.A, 0.01 * c.A);
    EXPECT_NEAR(r->values[10], c.I_y, 0.01 * c.I_y);
    EXPECT_NEAR(r->values[11], c.I_z, 0.01 * c.I_z);
  }
  // Centroid of L 150 × 100 × 10 from the backs of the legs: e_y = 4.81 cm (along the long
  // leg, stored as height above the bottom edge) and e_z = 2.34 cm; tan α = 0.44 (tables).
  const Profile_Data_Record_Rec* l = Find_Profile_Data_Record("L 150 X 100 X 10");
  ASSERT_NE(l, nullptr);
  EXPECT_NEAR(l->values[6], 4.81, 0.01);
  EXPECT_NEAR(l->values[7], 2.34, 0.01);
  EXPECT_NEAR(l->values[8], 0.44, 0.005);
  // Centroid of T 100 below the flange's top: e = 2.74 cm (tables), stored above the bottom.
  EXPECT_NEAR(Find_Profile_Data_Record("T100")->values[6], 10.0 - 2.74, 0.01);
  // Equal angles have their principal axes at 45°.
  EXPECT_NEAR(Find_Profile_Data_Record("L 100 X 10")->values[8], 1.0, 1e-4);
}

// Torsion and warping constants of the channels, angles and Z of the European tables (EN 10365
// catalogues): I_T with the fillet bulbs at the junctions, I_w of the sloping UPN flanges, and
// the minor-axis values of UPN 380 and 400 with their 5 % flange slope.
TEST_F(Generated_Profile_Data, ChannelsAndAnglesAgreeWithThePublishedTorsionAndWarpingConstants) {
  const struct {
    const char* name;
    int value;  // database value: 11 I_z, 20/21 W_el,z, 24 I_T, 25 I_w
    double published, tolerance;  // relative tolerance
  } cases[] = {
      {"UPN100", 24, 2.81, 0.02},   {"UPN200", 24, 11.9, 0.02},    {"UPN300", 24, 37.4, 0.02},
      {"UPN380", 24, 59.1, 0.03},   {"UPN400", 24, 81.6, 0.02},    {"UPN100", 25, 410, 0.03},
      {"UPN200", 25, 9070, 0.03},   {"UPN300", 25, 69100, 0.03},   {"UPN380", 11, 615, 0.02},
      {"UPN380", 21, 78.7, 0.025},  {"UPN400", 11, 846, 0.02},     {"UPN400", 21, 102, 0.025},
      {"L 150 X 15", 24, 34.6, 0.02},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " value " + std::to_string(c.value));
    const Profile_Data_Record_Rec* r = Find_Profile_Data_Record(c.name);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->values[c.value], c.published, c.tolerance * c.published);
  }
}

// A square hollow section is doubly symmetric with I_y = I_z: its principal axes are its own
// (tan α = 0) and its elastic moduli are I/(H/2) about both (SHS 100 × 5: W_el = 55.9 cm³).
TEST_F(Generated_Profile_Data, SquareHollowSectionsKeepTheirOwnAxes) {
  std::FILE* f = std::fopen((Generated_Data + "/ProfilData.bin").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  Profile_Data_Record_Rec r;
  int squares = 0;
  while (Read_Profile_Data_Record(f, &r) == 1) {
    if (r.family != 'R' || r.name == nullptr || std::strncmp(r.name, "QR", 2) != 0) continue;
    ++squares;
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.values[8], 0.0f);
    const double W = r.values[10] / (r.values[0] / 2);
    for (int k : {15, 16, 20, 21}) EXPECT_NEAR(r.values[k], W, 1e-4 * W);
  }
  std::fclose(f);
  std::free(r.name);
  std::free(r.alt_name);
  EXPECT_GT(squares, 50);
  EXPECT_NEAR(Find_Profile_Data_Record("QR 100 x 5.0(w)")->values[15], 55.9, 0.05);
}

TEST_F(Generated_Profile_Data, ShearAreasFollowTheShapeCode) {
  // A_v,z of the tables: IPE 300 25.68 cm², HE 300 B 47.43 cm²
  // (A − 2 b t_f + (t_w + 2 r) t_f, EN 1993-1-1 6.2.6(3)).
  double web, avy, avz;
  ASSERT_EQ(Calc_Library_Profile_Shear_Areas(Find_Profile_Data_Record("IPE300"), &web, &avy, &avz), 1);
  EXPECT_NEAR(avz, 25.68, 0.01);
  EXPECT_NEAR(avy, 2 * 15.0 * 1.07, 1e-4);
  EXPECT_NEAR(web, 0.71 * (30.0 - 2 * 1.07), 1e-4);
  ASSERT_EQ(Calc_Library_Profile_Shear_Areas(Find_Profile_Data_Record("HE300B"), &web, &avy, &avz), 1);
  EXPECT_NEAR(avz, 47.43, 0.01);
  // Circular hollow section: 2A/π.
  ASSERT_EQ(Calc_Library_Profile_Shear_Areas(Find_Profile_Data_Record("R 88.9 x 5.0(w)"), &web, &avy, &avz), 1);
  EXPECT_NEAR(avz, 2 * 13.18 / M_PI, 0.01);
  EXPECT_EQ(web, 0.0);

  for (int code : {0, 61}) {
    Profile_Data_Record_Rec unknown;
    unknown.shape_code = code;
    unknown.values[4] = 10;
    web = avy = avz = 5;
    EXPECT_EQ(Calc_Library_Profile_Shear_Areas(&unknown, &web, &avy, &avz), 0);
    EXPECT_EQ(web + avy + avz, 0.0);
  }
  EXPECT_EQ(Calc_Library_Profile_Shear_Areas(nullptr, &web, &avy, &avz), 0);
}

TEST_F(Generated_Profile_Data, NamesAreFoundByMainAndAlternateNameWithoutRegardToCase) {
  const struct {
    const char* asked;
    const char* main;
  } cases[] = {
      {"HE280A", "HE280A"},
      {"he280a", "HE280A"},
      {"L 150 X 100 X 10", "L 150 X 100 X 10"},
      {"L150X100X10", "L 150 X 100 X 10"},
      {"l150x100x10", "L 150 X 100 X 10"},
      {"R 88.9 x 5.0(w)", "R 88.9 x 5.0(w)"},
      {"R88.9X5.0", "R 88.9 x 5.0(w)"},
      {"T100", "T100"},
      {"L 120 X 10", "L 120 X 10"},
      {"L100X10", "L 100 X 10"},
      {"FL100X10", "FL 100 x 10"},
      {"RD 20", "RD 20"},
      {"Z100", "Z100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    const Profile_Data_Record_Rec* uncached = Load_Profile_Data_Record(c.asked);
    ASSERT_NE(uncached, nullptr);
    EXPECT_STREQ(uncached->name, c.main);
    Free_Profile_Data_Record(const_cast<Profile_Data_Record_Rec*>(uncached));
    const Profile_Data_Record_Rec* cached = Find_Profile_Data_Record(c.asked);
    ASSERT_NE(cached, nullptr);
    EXPECT_STREQ(cached->name, c.main);
  }
  // Once loaded, the cache answers both names with the same record.
  EXPECT_EQ(Find_Profile_Data_Record("L150X100X10"), Find_Profile_Data_Record("L 150 X 100 X 10"));

  // A name that is not in the database is not found, also not as the beginning of another one.
  for (const char* missing : {"IPE20", "IPE3000", "HE280", "HE280AA", "L150X100", "", "XYZ 1"}) {
    SCOPED_TRACE(missing);
    EXPECT_EQ(Find_Profile_Data_Record(missing), nullptr);
  }
  EXPECT_EQ(Find_Profile_Data_Record(nullptr), nullptr);
}

TEST_F(Generated_Profile_Data, TheDatabaseIsSortedAndHoldsEveryFamily) {
  std::FILE* f = std::fopen((Generated_Data + "/ProfilData.bin").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  Profile_Data_Record_Rec r;
  std::string previous;
  std::set<int> families;
  int count = 0;
  while (Read_Profile_Data_Record(f, &r) == 1) {
    ASSERT_NE(r.name, nullptr);
    std::string lower = r.name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_LT(previous, lower) << "record " << count;
    previous = lower;
    families.insert(r.family);
    ++count;
  }
  std::fclose(f);
  std::free(r.name);
  std::free(r.alt_name);
  EXPECT_EQ(families, (std::set<int>{'D', 'U', 'T', 'L', 'R', 'K', 'Z', 'F', 'O'}));

  // The first and the last record are found by their names.
  std::FILE* g = std::fopen((Generated_Data + "/ProfilData.bin").c_str(), "rb");
  ASSERT_NE(g, nullptr);
  Profile_Data_Record_Rec first;
  ASSERT_EQ(Read_Profile_Data_Record(g, &first), 1);
  std::fseek(g, -Profile_Data_Record_Size, SEEK_END);
  Profile_Data_Record_Rec last;
  ASSERT_EQ(Read_Profile_Data_Record(g, &last), 1);
  std::fclose(g);
  for (const Profile_Data_Record_Rec* r2 : {&first, &last}) {
    Profile_Data_Record_Rec* found = Load_Profile_Data_Record(r2->name);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->name, r2->name);
    Free_Profile_Data_Record(found);
  }
  for (Profile_Data_Record_Rec* r2 : {&first, &last}) {
    std::free(r2->name);
    std::free(r2->alt_name);
  }
}

// The bisection relies on the file's order: every record must be reached by its main name.
TEST_F(Generated_Profile_Data, EveryRecordIsReachedByItsMainName) {
  const std::string bytes = File_Text(Generated_Data + "/ProfilData.bin");
  ASSERT_EQ(bytes.size() % Profile_Data_Record_Size, 0u);
  std::FILE* f = std::fopen((Generated_Data + "/ProfilData.bin").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  Profile_Data_Record_Rec r;
  int index = 0;
  while (Read_Profile_Data_Record(f, &r) == 1) {
    Profile_Data_Record_Rec* found = Load_Profile_Data_Record(r.name);
    ASSERT_NE(found, nullptr) << r.name;
    EXPECT_EQ(0, std::memcmp(found->values, r.values, sizeof r.values)) << r.name;
    Free_Profile_Data_Record(found);
    ++index;
  }
  std::fclose(f);
  std::free(r.name);
  std::free(r.alt_name);
  EXPECT_EQ(static_cast<std::size_t>(index) * Profile_Data_Record_Size, bytes.size());
}

TEST_F(Generated_Profile_Data, TableRowComesFromWhicheverDatabaseServes) {
  // New profile manager: the row is converted from the database record.
  const Library_Table_Row_Rec* row = Get_Profile_Table_Row("L 150 X 100 X 10");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row, &Profile_Table_Row_Buffer);
  EXPECT_EQ(row->type_letter, 'L');
  EXPECT_STREQ(row->name, "L150X100X10");
  EXPECT_FLOAT_EQ(row->values[0], 15.0f);
  EXPECT_FLOAT_EQ(row->values[3], 1.0f);  // the leg thickness stands where the flange is
  // A database record without alternate name gives the row name "neues Profil   ".
  row = Get_Profile_Table_Row("R 88.9 x 5.0(k)");
  ASSERT_NE(row, nullptr);
  EXPECT_STREQ(row->name, "neues Profil   ");
  EXPECT_EQ(row->type_letter, 'K');
  EXPECT_EQ(Get_Profile_Table_Row("IPE20"), nullptr);
  EXPECT_EQ(Get_Profile_Table_Row(nullptr), nullptr);

  // Old table: the key is trimmed, upper-cased and padded; the row name is the padded key.
  Use_Database(false);
  row = Get_Profile_Table_Row("  ipe200 ");
  ASSERT_NE(row, nullptr);
  EXPECT_STREQ(row->name, "IPE200         ");
  EXPECT_EQ(row->type_letter, 'D');
  EXPECT_FLOAT_EQ(row->values[0], 20.0f);
  // The whole name must agree: IPE20 is not IPE200, and reserved rows are no profiles.
  for (const char* missing : {"IPE20", "IPE2000", "R", "", "   ", "L 150 X 100 X 10"}) {
    SCOPED_TRACE(missing);
    EXPECT_EQ(Get_Profile_Table_Row(missing), nullptr);
  }
  // A Z section's table row holds the whole width 2 b − t_w like the database reader gives it.
  const float z_width = Get_Profile_Table_Row("Z100")->values[1];
  Use_Database(true);
  EXPECT_FLOAT_EQ(Get_Profile_Table_Row("Z100")->values[1], z_width);
  EXPECT_NEAR(z_width, 2 * 5.5 - 0.65, 1e-5);
}

TEST(Profile_Database, ManagerPresenceIsTestedOnceFromTheToolsFolder) {
  Temp_Folder exec;
  Environment_Value env("EXEC", exec.Path());
  Profile_Manager_Enabled = 0;
  Profile_Manager_Availability = -1;
  DWQB_Outline_Mode_Switch = 0;
  EXPECT_EQ(Is_New_Profile_Manager_Available(), 0);  // not enabled: not tested
  EXPECT_EQ(Profile_Manager_Availability, -1);
  Enable_New_Profile_Manager();
  EXPECT_EQ(DWQB_Outline_Mode_Switch, 1);  // library sections are built with their fillets
  exec.Write("Welvex.exe", "#!/bin/sh\n");
  EXPECT_EQ(Is_New_Profile_Manager_Available(), 0);  // present but not executable
  Profile_Manager_Availability = -1;
  chmod(exec.File("Welvex.exe").c_str(), 0755);
  EXPECT_EQ(Is_New_Profile_Manager_Available(), 1);
  std::remove(exec.File("Welvex.exe").c_str());
  EXPECT_EQ(Is_New_Profile_Manager_Available(), 1);  // the answer holds for the run

  Section_Modeller_Availability = -1;
  EXPECT_EQ(Is_Section_Modeller_Available(), 0);
}

// Hand-made database files: the reader's decoding and the search's edge cases.
class Database_Fixture : public ::testing::Test {
 protected:
  Temp_Folder folder;
  Environment_Value data{"DATA", folder.Path()};
  void Write(const std::string& bytes) { folder.Write("ProfilData.bin", bytes); }
};

TEST_F(Database_Fixture, RecordFieldsNamesAndValuesAreDecoded) {
  std::vector<float> values(39);
  for (int i = 0; i < 39; ++i) values[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
  // Rotation counts 0 … 8 all give the names back; family 6 is "Z".
  std::string bytes;
  const char* names[] = {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"};
  for (int n = 0; n <= 8; ++n) bytes += Database_Record(n == 4 ? 6 : 0, n, names[n], n % 2 ? "ALT" : "", 7, values);
  Write(bytes);
  for (int n = 0; n <= 8; ++n) {
    SCOPED_TRACE(n);
    Profile_Data_Record_Rec* r = Load_Profile_Data_Record(names[n]);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, names[n]);
    if (n % 2)
      EXPECT_STREQ(r->alt_name, "ALT");
    else
      EXPECT_EQ(r->alt_name, nullptr);
    EXPECT_EQ(r->shape_code, 7);
    EXPECT_EQ(r->bit7, 1);
    EXPECT_EQ(r->bit6, 1);
    EXPECT_EQ(r->bits3to5, 5);
    EXPECT_EQ(r->bits0to2, 3);
    EXPECT_FLOAT_EQ(r->values[12], 1.3f);  // stored 13, read one tenth
    EXPECT_FLOAT_EQ(r->values[13], 1.4f);
    if (n == 4) {
      EXPECT_EQ(r->family, 'Z');
      EXPECT_FLOAT_EQ(r->values[1], 2 * 2.0f - 3.0f);
    } else {
      EXPECT_EQ(r->family, 'D');
      EXPECT_FLOAT_EQ(r->values[1], 2.0f);
    }
    Free_Profile_Data_Record(r);
  }
  // The first alternate name in file order answers.
  Profile_Data_Record_Rec* r = Load_Profile_Data_Record("alt");
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->name, "A1");
  Free_Profile_Data_Record(r);
}

TEST_F(Database_Fixture, FamilyCodesAboveNineGiveNoLetter) {
  Write(Database_Record(9, 0, "O1", "") + Database_Record(10, 0, "X1", ""));
  Profile_Data_Record_Rec* r = Load_Profile_Data_Record("O1");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->family, 'O');
  Free_Profile_Data_Record(r);
  r = Load_Profile_Data_Record("X1");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->family, 0);
  Free_Profile_Data_Record(r);
}

TEST_F(Database_Fixture, SmallDatabasesAreSearchedThroughTheirEnds) {
  for (int count : {1, 2, 3, 5, 16, 17}) {
    SCOPED_TRACE(count);
    std::string bytes;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "N%02d", i);
      names.push_back(name);
      bytes += Database_Record(0, i % 9, name, std::string("ALT") + name);
    }
    Write(bytes);
    for (const std::string& n : names) {
      for (const std::string& asked : {n, "alt" + n}) {
        Profile_Data_Record_Rec* r = Load_Profile_Data_Record(asked.c_str());
        ASSERT_NE(r, nullptr) << asked;
        EXPECT_EQ(n, r->name);
        Free_Profile_Data_Record(r);
      }
    }
    EXPECT_EQ(Load_Profile_Data_Record("N"), nullptr);
    EXPECT_EQ(Load_Profile_Data_Record("N99"), nullptr);
  }
}

TEST_F(Database_Fixture, BadFilesGiveNotFoundWithoutReadingPastThem) {
  const std::string good = Database_Record(0, 3, "GOOD", "");
  // Name lengths past the 39-byte name area: the record has no names and never matches.
  std::string long_names = Database_Record(0, 0, "LONG", "");
  long_names[1] = static_cast<char>(30);
  long_names[2] = static_cast<char>(30);
  std::string huge_names = Database_Record(0, 0, "HUGE", "");
  huge_names[1] = huge_names[2] = static_cast<char>(255);
  const struct {
    const char* what;
    std::string bytes;
  } files[] = {
      {"empty file", ""},
      {"shorter than one record", good.substr(0, 150)},
      {"foreign text file", std::string(1000, 'x')},
      {"names past the name area", long_names + huge_names},
      {"record cut short at the end", good + good.substr(0, 120)},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.what);
    Write(f.bytes);
    for (const char* name : {"LONG", "HUGE", "xxxx", "MISSING"}) EXPECT_EQ(Load_Profile_Data_Record(name), nullptr);
  }
  // A whole record before a cut one is still found; the cut one is not read.
  Write(good + good.substr(0, 120));
  Profile_Data_Record_Rec* r = Load_Profile_Data_Record("good");
  ASSERT_NE(r, nullptr);
  Free_Profile_Data_Record(r);

  std::remove(folder.File("ProfilData.bin").c_str());
  EXPECT_EQ(Load_Profile_Data_Record("GOOD"), nullptr);
  Environment_Value no_data("DATA", "");
  EXPECT_EQ(Load_Profile_Data_Record("GOOD"), nullptr);
}

TEST_F(Database_Fixture, EveryLookupClosesTheDatabaseFile) {
  std::string bytes;
  for (int i = 0; i < 40; ++i) bytes += Database_Record(0, 0, "P" + std::to_string(100 + i), "");
  Write(bytes);
  const int before = Open_File_Count();
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Find_Profile_Data_Record("UNKNOWN"), nullptr);  // searched again on every call
    Profile_Data_Record_Rec* r = Load_Profile_Data_Record("P120");
    ASSERT_NE(r, nullptr);
    Free_Profile_Data_Record(r);
  }
  EXPECT_EQ(Open_File_Count(), before);
}

TEST(Profile_Data_Generator, WritesTheSameBytesOnEveryRun) {
  Temp_Folder out;
  const std::string command = std::string("'") + JX_BINARY_DIR + "/bin/profile_data_generator' '" + JX_SOURCE_DIR +
                              "/data/profiles' '" + out.Path() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* file : {"ProfilData.bin", "PROFIL"}) {
    SCOPED_TRACE(file);
    const std::string again = File_Text(out.File(file));
    ASSERT_FALSE(again.empty());
    EXPECT_TRUE(again == File_Text(Generated_Data + "/" + file));
  }
  // Tables that cannot be read: the generator fails and writes nothing.
  Temp_Folder empty, target;
  const std::string failing = std::string("'") + JX_BINARY_DIR + "/bin/profile_data_generator' '" + empty.Path() +
                              "' '" + target.Path() + "' 2>/dev/null";
  EXPECT_NE(std::system(failing.c_str()), 0);
  EXPECT_TRUE(File_Text(target.File("PROFIL")).empty());
  EXPECT_TRUE(File_Text(target.File("ProfilData.bin")).empty());
}

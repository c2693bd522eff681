#include "profiles/steel_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "elements/plate_record.h"
#include "fixtures/temp_folder.h"
#include "fixtures/transcript_capture.h"
#include "foundation/refresh_mode.h"
#include "foundation/string_helpers.h"
#include "profile_data/profile_data_fixture.h"
#include "profiles/library_link.h"
#include "profiles/profile_validation.h"

using namespace profile_fixture;

namespace {

// Each test decides whether the new profile manager is there in this run.
void Use_Profile_Manager(bool available) {
  Profile_Manager_Enabled = 1;
  Profile_Manager_Availability = available ? 1 : 0;
  Profile_Link_Initialised = 1;
  Profile_Link_Result = available ? 1 : 0;
  Enable_New_Profile_Manager();  // as the link's first call does: sections with their outline
}

std::string Written(const Steel_Profile_Rec& p) {
  std::FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  EXPECT_EQ(Write_Steel_Profile(f, &p), 0);
  std::rewind(f);
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  std::fclose(f);
  return text;
}

int Read_Text(const std::string& text, Steel_Profile_Rec* p) {
  std::FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  const int rc = Read_Steel_Profile(f, p);
  std::fclose(f);
  return rc;
}

std::string Material_Block() {
  Material_Rec m;
  Init_Material_Rec(&m);
  Set_Material_Standard(&m);
  std::FILE* f = std::tmpfile();
  Write_Material_Rec(f, &m);
  std::rewind(f);
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  std::fclose(f);
  return text;
}

class Profile_Record : public ::testing::Test {
 protected:
  Environment_Value data{"DATA", Generated_Data};
  void SetUp() override {
    Use_Profile_Manager(true);
    Refresh_Mode = 1;
  }
  void TearDown() override { Refresh_Mode = 0; }
};

}  // namespace

TEST_F(Profile_Record, FlatBarDefaultWritesTheTextForm) {
  for (bool manager : {false, true}) {
    SCOPED_TRACE(manager);
    Use_Profile_Manager(manager);
    Steel_Profile_Rec p;
    EXPECT_EQ(Set_Default_Profile_Flat_100x10(&p), 0);
    const std::string expected = std::string(" 10\n") +
                                 " 0 1 100.000000 10.000000 0.000000 0.000000 0.000000 0.000000 1 0.000000 "
                                 "0.000000 0.000000\n " +
                                 std::string(39, '~') + "\n" + Material_Block() +
                                 (manager ? " 0.000000 1\n" : " 0.000000 0\n") + " 0.000000 0.000000 0 0\n" +
                                 " 0\n";
    EXPECT_EQ(Written(p), expected);
  }
}

TEST_F(Profile_Record, EveryClassSurvivesTheRoundTrip) {
  for (int c = 0; c < Profile_Class_Count; ++c) {
    SCOPED_TRACE(c);
    Steel_Profile_Rec p;
    Reset_Steel_Profile(&p);
    p.profile_class = c;
    p.h = 300;
    p.t_w = 10.5;
    p.b_fo = 200;
    p.t_fo = 15;
    p.b_fu = 180;
    p.t_fu = 12;
    p.b_uo = 20;
    p.b_uu = 10;
    p.rolled = c % 2;
    p.r = 18;
    p.r_2 = 4;
    p.a_o = 4;
    p.a_u = 5;
    p.butt_weld_o = c % 3 == 0;
    p.hot_finished = c % 2;
    std::snprintf(p.name, sizeof p.name, "%s", "L 150 X 100 X 10");
    Pad_With_Blanks(p.name, Profile_Name_Size);
    p.material.grade = 2;
    Check_Material_Rec(&p.material, 0.0, nullptr, 0, "");
    Steel_Profile_Rec q;
    ASSERT_EQ(Read_Text(Written(p), &q), 0);
    EXPECT_EQ(Compare_Steel_Profiles(&p, &q), 1);
    EXPECT_STREQ(q.name, p.name);
  }
}

namespace {

// A record in an older text form: version, line 2, optional name, the material, and the rest.
std::string Old_Record(int version, int source, int profile_class, const char* name, const std::string& rest) {
  char line[256];
  std::snprintf(line, sizeof line, " %d\n %d %d 300.0 10.0 200.0 15.0 200.0 15.0 1 20.0 0.0 0.0\n", version, source,
                profile_class);
  std::string text = line;
  if (version >= 1) text += std::string(" ") + name + "\n";
  return text + Material_Block() + rest;
}

}  // namespace

TEST_F(Profile_Record, OlderVersionsAreMigrated) {
  struct Case {
    int version, source, profile_class;
    const char* name;
    const char* rest;
    int expected_class;
  };
  const Case cases[] = {
      {1, 0, 2, "x", "", 3},   // before the round bar: 2 was the angle
      {1, 0, 1, "x", "", 1},   {1, 0, 0, "x", "", 0},   {0, 0, 5, "", "", 6},
      {2, 0, 2, "x", "", 2},   {3, 0, 4, "x", " 4.5\n", 4},
      {5, 0, 16, "x", " 0.0 1\n 12.5 7.5\n", 16},
      {10, 0, 4, "x", " 0.0 1\n 0.0 0.0 1 0\n 1\n", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version * 100 + c.profile_class);
    Steel_Profile_Rec p;
    ASSERT_EQ(Read_Text(Old_Record(c.version, c.source, c.profile_class, c.name, c.rest), &p), 0);
    EXPECT_EQ(p.profile_class, c.expected_class);
    EXPECT_DOUBLE_EQ(p.h, 300.0);
    if (c.version == 3) {
      EXPECT_DOUBLE_EQ(p.r_2, 4.5);
    }
    if (c.version == 5) {
      EXPECT_DOUBLE_EQ(p.b_uu, 7.5);
    }
    if (c.version == 10) {
      EXPECT_EQ(p.butt_weld_o, 1);
      EXPECT_EQ(p.hot_finished, 1);
    }
  }
}

TEST_F(Profile_Record, OldLibraryRecordsAreLoadedAgainByName) {
  // Version 1 with a known name: the library fills the dimensions and sets the class.
  Steel_Profile_Rec p;
  ASSERT_EQ(Read_Text(Old_Record(1, 1, 4, "IPE200", ""), &p), 0);
  EXPECT_EQ(p.profile_class, Profile_Class_I);
  EXPECT_DOUBLE_EQ(p.h, 200.0);
  EXPECT_NEAR(p.A, 2848, 1.0);  // tables: 28.48 cm²

  // An unknown name leaves "???" and zero dimensions, but the steel grade read stays.
  std::string text = Old_Record(1, 1, 4, "NOSUCH", "");
  const std::string grade0 = Material_Block();
  Material_Rec m;
  Init_Material_Rec(&m);
  m.grade = 3;
  Check_Material_Rec(&m, 0.0, nullptr, 0, "");
  std::FILE* f = std::tmpfile();
  Write_Material_Rec(f, &m);
  std::rewind(f);
  char buffer[4096];
  const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
  std::fclose(f);
  text.replace(text.find(grade0), grade0.size(), std::string(buffer, n));
  ASSERT_EQ(Read_Text(text, &p), 0);
  EXPECT_EQ(p.material.grade, 3);
  EXPECT_EQ(std::string(p.name).substr(0, 3), "???");
  EXPECT_DOUBLE_EQ(p.h, 0.0);
}

TEST_F(Profile_Record, ProfileManagerNoticesAppearOncePerRun) {
  Refresh_Mode = 0;
  Transcript_Capture transcript;
  Profile_Manager_Missing_Notice_Shown = 0;
  Profile_Manager_Available_Notice_Shown = 0;
  // Stored with the new profile manager, read without it: parametrised, one notice.
  Use_Profile_Manager(false);
  for (int i = 0; i < 2; ++i) {
    Steel_Profile_Rec p;
    ASSERT_EQ(Read_Text(Old_Record(4, 1, 5, "HE280A", " 0.0 1\n"), &p), 0);
    EXPECT_EQ(p.source, Profile_Source_Parametrised);
    EXPECT_EQ(p.new_manager, 0);
    EXPECT_DOUBLE_EQ(p.h, 300.0);
  }
  // Version 3 read with the manager there: the "verfügbar" notice, once.
  Use_Profile_Manager(true);
  for (int i = 0; i < 2; ++i) {
    Steel_Profile_Rec p;
    ASSERT_EQ(Read_Text(Old_Record(3, 1, 5, "HE280A", " 0.0\n"), &p), 0);
    EXPECT_EQ(p.source, Profile_Source_Library);
    EXPECT_EQ(p.new_manager, 1);
  }
  // Version 4 written without the manager, read with it: no notice.
  Steel_Profile_Rec p;
  ASSERT_EQ(Read_Text(Old_Record(4, 1, 5, "HE280A", " 0.0 0\n"), &p), 0);
  EXPECT_EQ(p.new_manager, 1);
  const std::string t = transcript.Text();
  auto count = [&t](const char* what) {
    int n = 0;
    for (std::size_t at = t.find(what); at != std::string::npos; at = t.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("nicht verfügbar"), 1);
  EXPECT_EQ(count("Der neue Profilmanager ist verfügbar"), 1);
}

TEST_F(Profile_Record, NewerOrBrokenRecordsAreRefused) {
  Refresh_Mode = 0;
  Transcript_Capture transcript;
  Steel_Profile_Rec p;
  EXPECT_EQ(Read_Text(Old_Record(11, 0, 4, "x", " 0.0 1\n 0.0 0.0 0 0\n 0\n"), &p), 1);
  EXPECT_NE(transcript.Text().find("Eingabedatei"), std::string::npos);
  Refresh_Mode = 1;
  const std::string good = Old_Record(10, 0, 4, "x", " 0.0 1\n 0.0 0.0 0 0\n 0\n");
  // Every cut of the text before its last token fails; none reads past the end.
  for (std::size_t cut = 0; cut + 3 < good.size(); cut += 7) {
    SCOPED_TRACE(cut);
    EXPECT_EQ(Read_Text(good.substr(0, cut), &p), 1);
  }
  EXPECT_EQ(Read_Text(" -3\n", &p), 1);
  EXPECT_EQ(Read_Text(" 10\n 0 4 abc\n", &p), 1);
  EXPECT_EQ(Read_Steel_Profile(nullptr, &p), 1);
  EXPECT_EQ(Write_Steel_Profile(nullptr, &p), 1);

  // A name token longer than 39 characters is cut to 39.
  const std::string long_name(60, 'N');
  ASSERT_EQ(Read_Text(Old_Record(10, 0, 4, long_name.c_str(), " 0.0 1\n 0.0 0.0 0 0\n 0\n"), &p), 0);
  EXPECT_EQ(std::string(p.name), std::string(39, 'N'));
  // A name with blanks and per-cent signs is one token and comes back as it was.
  std::snprintf(p.name, sizeof p.name, "%s", "%s %n HE 280 A");
  Pad_With_Blanks(p.name, Profile_Name_Size);
  Steel_Profile_Rec q;
  ASSERT_EQ(Read_Text(Written(p), &q), 0);
  EXPECT_STREQ(q.name, p.name);
  // An empty name is written as 39 '~' and read back as 39 blanks.
  p.name[0] = '\0';
  const std::string text = Written(p);
  EXPECT_NE(text.find(" " + std::string(39, '~') + "\n"), std::string::npos);
  ASSERT_EQ(Read_Text(text, &q), 0);
  EXPECT_EQ(std::string(q.name), std::string(39, ' '));
}

TEST_F(Profile_Record, CopyCompareAndCompletion) {
  Steel_Profile_Rec a;
  Reset_Steel_Profile(&a);
  a.profile_class = Profile_Class_H;
  a.h = 300;
  a.t_w = 10;
  a.b_fo = 200;
  a.t_fo = 15;
  a.a_o = 4.0;
  Steel_Profile_Rec b;
  Copy_Steel_Profile(&a, &b);
  EXPECT_EQ(Compare_Steel_Profiles(&a, &b), 1);
  b.a_o = 4.01;
  EXPECT_EQ(Compare_Steel_Profiles(&a, &b), 1);
  b.a_o = 4.02;
  EXPECT_EQ(Compare_Steel_Profiles(&a, &b), 0);
  EXPECT_EQ(Compare_Steel_Profiles(&a, nullptr), 0);
  // A copy gets the profile manager of this run, not the source's flag.
  a.new_manager = 0;
  Use_Profile_Manager(true);
  Copy_Steel_Profile(&a, &b);
  EXPECT_EQ(b.new_manager, 1);
  // Symmetric completion: welded parametrised H copies the top flange and a_o down.
  Complete_Symmetric_Profile_Dimensions(&a);
  EXPECT_DOUBLE_EQ(a.b_fu, 200);
  EXPECT_DOUBLE_EQ(a.t_fu, 15);
  EXPECT_DOUBLE_EQ(a.a_u, 4.0);
  Steel_Profile_Rec rolled = a;
  rolled.rolled = 1;
  rolled.a_u = 0;
  Complete_Symmetric_Profile_Dimensions(&rolled);
  EXPECT_DOUBLE_EQ(rolled.a_u, 0.0);
  Steel_Profile_Rec library = a;
  library.source = Profile_Source_Library;
  library.t_fo = 20;
  Complete_Symmetric_Profile_Dimensions(&library);
  EXPECT_DOUBLE_EQ(library.t_fu, 15);

  const int groups[][3] = {{4, 13, 1}, {9, 8, 1}, {11, 15, 1}, {3, 3, 1}, {12, 4, 0}, {12, 6, 1}, {16, 4, 0}};
  for (auto& g : groups) EXPECT_EQ(Profile_Class_In_Group(g[0], g[1]), g[2]) << g[0] << " " << g[1];
  EXPECT_STREQ(Profile_Class_Name_Table[15], "\xABI-Profil ");
  EXPECT_STREQ(Profile_Class_Name_Table[9], "Rohr      ");
}

TEST_F(Profile_Record, DefaultsAndLibraryClasses) {
  struct Case {
    int (*set)(Steel_Profile_Rec*);
    const char* with_manager;
    const char* without;
    int profile_class;
    double h;
  };
  const Case cases[] = {
      {Set_Default_Profile_HE280A, "HE280A", "HE280A", Profile_Class_H, 270},
      {Set_Default_Profile_IPE200, "IPE200", "IPE200", Profile_Class_I, 200},
      {Set_Default_Profile_L150x100x10, "L 150 X 100 X 10", "L150X100X10", Profile_Class_Angle, 150},
      {Set_Default_Profile_L120x10, "L 120 X 10", "L120X10", Profile_Class_Angle, 120},
      {Set_Default_Profile_L100x10, "L 100 X 10", "L100X10", Profile_Class_Angle, 100},
      {Set_Default_Profile_T100, "T100", "T100", Profile_Class_T, 100},
      {Set_Default_Profile_Tube_88_9x5, "R 88.9 x 5.0(w)", "R 88.9 x 5.0(w)", Profile_Class_Tube, 88.9},
  };
  for (bool manager : {true, false}) {
    Use_Profile_Manager(manager);
    for (const Case& c : cases) {
      // The old table names its tubes otherwise; only the new database knows this name.
      if (!manager && c.profile_class == Profile_Class_Tube) continue;
      SCOPED_TRACE(std::string(c.with_manager) + (manager ? " new" : " old"));
      Steel_Profile_Rec p;
      EXPECT_EQ(c.set(&p), 0);
      EXPECT_STREQ(p.name, manager ? c.with_manager : c.without);
      EXPECT_EQ(p.profile_class, c.profile_class);
      EXPECT_NEAR(p.h, c.h, 1e-4);
      EXPECT_GT(p.A, 0);
    }
  }
  // By name: the class comes from the library shape; the kept steel stays.
  Use_Profile_Manager(true);
  const std::pair<const char*, int> names[] = {{"HE300B", Profile_Class_H}, {"IPE300", Profile_Class_I},
                                               {"UPN200", Profile_Class_U}, {"L 100 X 10", Profile_Class_Angle}};
  for (auto& [name, cls] : names) {
    Steel_Profile_Rec p;
    Reset_Steel_Profile(&p);
    p.material.grade = 2;
    Check_Material_Rec(&p.material, 0.0, nullptr, 0, "");
    EXPECT_EQ(Set_Library_Profile_By_Name(&p, name), 0) << name;
    EXPECT_EQ(p.profile_class, cls) << name;
    EXPECT_EQ(p.material.grade, 2);
  }
  Steel_Profile_Rec p;
  Reset_Steel_Profile(&p);
  p.material.grade = 2;
  EXPECT_EQ(Set_Library_Profile_By_Name(&p, "XYZ 17"), 1);
  EXPECT_EQ(p.material.grade, 2);
  EXPECT_EQ(Set_Library_Profile_By_Name(nullptr, "IPE200"), 1);
  int cls = Profile_Class_U;
  EXPECT_EQ(Match_Profile_Class_To_Library("IPE200", &cls), 0);
  cls = Profile_Class_W;
  EXPECT_EQ(Match_Profile_Class_To_Library("IPE200", &cls), 1);

  // Flat bar from a plate: width and thickness, steel of the plate.
  Plate_Rec plate;
  Init_Plate_Rec(&plate);
  plate.b = 120;
  plate.t = 12;
  EXPECT_EQ(Set_Flat_Profile_From_Plate(&plate, &p), 0);
  EXPECT_EQ(p.profile_class, Profile_Class_Flat_Bar);
  EXPECT_DOUBLE_EQ(p.A, 1440);
}

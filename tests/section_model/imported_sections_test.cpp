// Sections of the modeller JX-VANT: the store, the exchange and conversion files, the modeller
// input file, the type-99 build through it, the geometry caches and the printout tables.
#include "section_model/imported_sections.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cmath>
#include <filesystem>
#include <sys/resource.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fixtures/file_size_limit.h"
#include "fixtures/temp_folder.h"
#include "foundation/component_files.h"
#include "foundation/environment_io.h"
#include "section_model/dwqb_model.h"
#include "section_model/imported_geometry.h"
#include "section_model/imported_printout.h"
#include "section_model/library_outlines.h"
#include "section_model/modeller_input.h"
#include "section_model/section_descriptors.h"
#include "section_model/section_exchange.h"

namespace {

// Sets an environment variable for the life of the object and then puts the former state back.
// Guards of the same variable can be nested, as EXEC is in the fixture and in single tests,
// provided that they end in reverse order.
struct Env_Guard {
  std::string name, old;
  bool had;
  Env_Guard(const char* n, const std::string& v) : name(n) {
    const char* o = std::getenv(n);
    had = o != nullptr;
    if (had) old = o;
    setenv(n, v.c_str(), 1);
  }
  ~Env_Guard() {
    if (had) setenv(name.c_str(), old.c_str(), 1);
    else unsetenv(name.c_str());
  }
};

// A thin-walled channel-like section of three lines, 24-character name.
const char* Channel_Text =
    "\nOBJECT\n1 1000 1001\n\xAE" "Winkel 1                \xAF\n"
    "\nNODES 3\n1 0 0\n2 10 0\n3 10 20\n"
    "\nLINES 2\n1 1 2 1\n2 2 3 0.5\n"
    "\nVALUES\n.A__20\n.EY_5\n.EZ_4\n";

class Imported : public ::testing::Test {
 protected:
  // Has to stay ahead of transcript, which takes its path from it; as members are destroyed in
  // reverse order, the folder also outlasts both guards.
  Temp_Folder folder;
  Env_Guard exec{"EXEC", JX_BINARY_DIR "/bin"};
  Env_Guard transcript{"JX_UI_TRANSCRIPT", folder.File("transcript.txt")};
  int old_outline = DWQB_Outline_Mode_Switch;
  void SetUp() override {
    Delete_All_Imported_Sections();
    // The file names come from this path: ABCD0001VANT.EIN takes the whole last part, ABCDXPRT.TMP
    // and ABCD.WZT only its first four characters.
    Set_Component_Base_Path((folder.Path() + "/ABCD0001").c_str());
    DWQB_Outline_Mode_Switch = 0;
    Invalidate_Section_Build_Cache();
  }
  void TearDown() override {
    Delete_All_Imported_Sections();
    Set_Component_Base_Path("");
    DWQB_Outline_Mode_Switch = old_outline;
    Invalidate_Section_Build_Cache();
  }
  // Writes text as the exchange file and reads it into a new record. The result of the read is not
  // passed on; a refused text shows as type 0 with a null text. Each call overwrites the file of
  // the one before.
  Imported_Section_Rec* Store(const char* text) {
    folder.Write("ABCDXPRT.TMP", text);
    Imported_Section_Rec* r = New_Imported_Section();
    Read_Exchange_File(r);
    return r;
  }
};

}  // namespace

TEST_F(Imported, Store_Positions_Merge_And_Rename) {
  Imported_Section_Rec* a = Store(Channel_Text);
  ASSERT_EQ(a->type, 1);
  EXPECT_STREQ(a->name, "Winkel 1                ");
  EXPECT_EQ(a->length, static_cast<int>(std::strlen(Channel_Text)) + 1);
  Imported_Section_Rec* b = Copy_Imported_Section(a);
  Add_Imported_Section_Use(a, 1);
  Add_Imported_Section_Use(b, 2);
  EXPECT_EQ(Count_Imported_Sections(), 2);
  EXPECT_EQ(Get_Imported_Section_Index(b), 2);
  EXPECT_EQ(Get_Imported_Section_By_Index(0), nullptr);
  EXPECT_EQ(Get_Imported_Section_By_Index(3), nullptr);
  // Both records hold the same text, so b is folded into a: the uses 1 and 2 add up to 3, b leaves
  // the list, and the returned record takes its place.
  EXPECT_EQ(Merge_Imported_Section_Duplicate(b), a);
  EXPECT_EQ(a->use_count, 3);
  EXPECT_EQ(Count_Imported_Sections(), 1);
  // Names have a fixed width of 24 characters. This one has 29 and loses its last five, both in
  // name and between the marks in the text.
  ASSERT_EQ(Rename_Imported_Section(a, "Ein sehr langer Name mit 30 Z"), 1);
  EXPECT_STREQ(a->name, "Ein sehr langer Name mit");
  EXPECT_NE(std::string(a->text).find("\xAE" "Ein sehr langer Name mit\xAF"), std::string::npos);
  EXPECT_EQ(a->length, static_cast<int>(std::strlen(a->text)) + 1);
}

TEST_F(Imported, Exchange_File_Written_And_Read_Back) {
  const Exchange_Node_Rec nodes[2] = {{1, 0.0, 0.0}, {2, 12.5, 0.0}};
  // The plate is 1.0 thick at one end and 2.0 at the other. LINES has room for one thickness and
  // gets the mean, (1 + 2) / 2 = 1.5, while the longer record further down keeps both.
  const Exchange_Line_Rec lines[1] = {{1, 1, 2, 0, 1.0, 2.0, 0.0, 0.0, 45.0, {0, 0, 0, 0}}};
  Exchange_Values_Rec values{12, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
  Exchange_Section_Rec s{"Blech", 0, 2, 1, nodes, lines, &values};
  Imported_Section_Rec* r = Write_Exchange_File_From_Section(&s);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->type, 1);
  EXPECT_STREQ(r->name, "Blech                   ");
  const std::string text = folder.Read("ABCDXPRT.TMP");
  EXPECT_EQ(text.substr(0, 23), "\nOBJECT\n1 1000 1001\n\xAE" "Bl");
  EXPECT_NE(text.find("\nLINES 1\n1 1 2 1.5\n"), std::string::npos);  // the mean thickness
  // The value count stands as given, followed by at most ten values.
  EXPECT_NE(text.find("1 1 2 0 0 1 2 0 0 0 0 0 0 1 0 45 0\n -1\n12 1 2 3 4 5 6 7 8 9 10\n"), std::string::npos);
  // A name that is not exactly 24 characters is refused.
  folder.Write("ABCDXPRT.TMP", "\nOBJECT\n1 1 2\n\xAEkurz\xAF\n");
  // r still holds the section written above. A refused read clears it, so a caller that wants to
  // keep a section has to read into another record.
  Read_Exchange_File(r);
  EXPECT_EQ(r->type, 0);
  EXPECT_EQ(r->text, nullptr);
  EXPECT_EQ(r->length, 0);
}

TEST_F(Imported, Conversion_File_Round_Trip_Keeps_The_Old_File_On_Failure) {
  Imported_Section_Rec* a = Store(Channel_Text);
  Add_Imported_Section_Use(a, 1);
  ASSERT_EQ(Write_Conversion_File(-1), 0);
  const std::string first = folder.Read("ABCD.WZT");
  EXPECT_EQ(first.substr(0, 30), "VESKO-VANT-ConversionFile V.1\n");
  EXPECT_NE(first.find("\n@SYNC1@\n1 " + std::to_string(a->length) + " \xAEWinkel 1"), std::string::npos);
  // The count stays at 1 afterwards, so the file replaces the stored list and is not added to it.
  // Use counts are not carried over: a had one use, b starts with none.
  ASSERT_EQ(Read_Conversion_File(-1), 0);
  ASSERT_EQ(Count_Imported_Sections(), 1);
  Imported_Section_Rec* b = Get_Imported_Section_By_Index(1);
  EXPECT_STREQ(b->text, Channel_Text);
  EXPECT_EQ(b->use_count, 0);
  // The new file cannot be written in full: the old one stays as it was, no temporary is left.
  Add_Imported_Section_Use(b, 1);
  b->type = 2;
  struct rlimit old_limit;
  getrlimit(RLIMIT_FSIZE, &old_limit);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error that Write_Conversion_File can report.
  std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  // Only the soft limit is lowered; with the hard limit untouched, the old value can be set again
  // without special rights.
  small.rlim_cur = 20;
  setrlimit(RLIMIT_FSIZE, &small);
  const int failed = Write_Conversion_File(-1);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_NE(failed, 0);
  EXPECT_EQ(folder.Read("ABCD.WZT"), first);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files += entry.path().filename().string().rfind("ABCD.WZT", 0) == 0;
  EXPECT_EQ(files, 1);
  // An empty list leaves no file.
  Delete_All_Imported_Sections();
  Write_Conversion_File(-1);
  EXPECT_FALSE(folder.Exists("ABCD.WZT"));
}

TEST_F(Imported, Modeller_Road_From_Launch_To_Build) {
  Imported_Section_Rec* r = Run_Section_Modeller(1, nullptr);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->type, 1);
  EXPECT_STREQ(r->name, "T-Stand-in              ");
  EXPECT_NE(File_Text(folder.File("transcript.txt")).find("Warte auf"), std::string::npos);
  Section_Descriptor_Rec d;
  ASSERT_EQ(Set_Section_Descriptor_Imported(&d, 5, 110, r), 1);
  EXPECT_EQ(r->use_count, 1);
  ASSERT_EQ(Save_Imported_Sections(), 1);
  EXPECT_TRUE(folder.Exists("ABCD.WZT"));
  const std::string ein = folder.Read("ABCD0001VANT.EIN");
  EXPECT_EQ(ein.substr(0, 52), "\n#Q000001\n 1 0 /\n 'T-Stand-in              ' /\n 4 /\n");
  EXPECT_NE(ein.find(" 3 /\n 1 1 2 1.000000 /\n"), std::string::npos);
  // The T of three lines of 10, 10 and 20 cm, 1 cm thick: A = 40 cm².
  ASSERT_EQ(Build_Section_From_Descriptor(&d, 0.5, nullptr, 2), 1);
  EXPECT_EQ(Count_DWQB_Lines(), 3);
  EXPECT_NEAR(DWQB_Value(SV_A), 40.0, 1e-9);
  EXPECT_EQ(Section_Force_Mode, 2);
  // Cancelled run: the given record comes back unchanged.
  Env_Guard cancel("JX_VANT_CANCEL", "1");
  EXPECT_EQ(Run_Section_Modeller(1, r), r);
  EXPECT_EQ(Run_Section_Modeller(1, nullptr), nullptr);
}

TEST_F(Imported, Malformed_Modeller_Answer_Keeps_The_Section) {
  Imported_Section_Rec* a = Store(Channel_Text);
  folder.Write("bad.txt", "\nOBJECT\n1 2\n");
  Env_Guard bad("JX_VANT_SECTION", folder.File("bad.txt"));
  EXPECT_EQ(Run_Section_Modeller(1, a), a);
  EXPECT_STREQ(a->text, Channel_Text);
  EXPECT_EQ(Run_Section_Modeller(1, nullptr), nullptr);
  EXPECT_EQ(Count_Imported_Sections(), 1);
  EXPECT_NE(File_Text(folder.File("transcript.txt")).find("ist fehlerhaft"), std::string::npos);
}

TEST_F(Imported, Missing_Modeller_Is_An_Installation_Error) {
  Env_Guard exec_here("EXEC", folder.Path());
  EXPECT_EQ(Run_Section_Modeller(1, nullptr), nullptr);
  EXPECT_NE(File_Text(folder.File("transcript.txt")).find("INSTALLATIONSFEHLER"), std::string::npos);
}

TEST_F(Imported, Modeller_Input_Sections_Are_Bounded) {
  // Builds the text of a straight chain with one line fewer than nodes. 100 nodes come with 99
  // lines and 101 with 100, which would still fit the line arrays below, so only the node count
  // goes over its limit.
  auto section = [](int nodes) {
    std::string s = "#Q000001\n 1 0 /\n 'Gro\xE1' /\n " + std::to_string(nodes) + " /\n";
    for (int i = 1; i <= nodes; ++i) s += " " + std::to_string(i) + " " + std::to_string(i) + ".0 0.0 /\n";
    s += " " + std::to_string(nodes - 1) + " /\n";
    for (int i = 1; i < nodes; ++i) s += " " + std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + " 0.5 /\n";
    return s;
  };
  struct Case { int nodes; int result; } cases[] = {{100, 0}, {101, 1}};
  for (const Case& c : cases) {
    std::FILE* f = std::tmpfile();
    const std::string text = section(c.nodes);
    std::fputs(text.c_str(), f);
    std::rewind(f);
    std::FILE* list = std::tmpfile();
    int kinds[100];
    DWQB_Line_Param_Rec params[100];
    int bits = -1;
    // Leaves the file behind the keyword line, where the geometry read has to start; the text
    // without a keyword further down is read from its beginning.
    ASSERT_TRUE(Seek_Keyword_Line(f, "#Q000001", 1));
    EXPECT_EQ(Read_Imported_Section_Geometry(f, list, kinds, params, &bits), c.result) << c.nodes;
    EXPECT_EQ(bits, 0);
    std::rewind(list);
    char buf[200] = {};
    const bool printed = std::fgets(buf, sizeof buf, list) != nullptr;
    if (c.result) EXPECT_STREQ(buf, " Es sind zuviele Knoten im JX-VANT-Profil vorhanden.\n");
    else {
      EXPECT_FALSE(printed);
      EXPECT_EQ(DWQB_Model.compact.n_lines, 99);
    }
    std::fclose(list);
    std::fclose(f);
  }
  // A line naming a node that is not there fails the read.
  std::FILE* f = std::tmpfile();
  std::fputs(" 1 0 /\n 'x' /\n 2 /\n 1 0 0 /\n 2 1 0 /\n 1 /\n 1 1 7 0.5 /\n", f);
  std::rewind(f);
  int kinds[100];
  DWQB_Line_Param_Rec params[100];
  EXPECT_EQ(Read_Imported_Section_Geometry(f, nullptr, kinds, params, nullptr), 1);
  std::fclose(f);
}

TEST_F(Imported, Names_Never_Break_A_Modeller_Record) {
  Imported_Section_Rec* a = Store(Channel_Text);
  Add_Imported_Section_Use(a, 1);
  // The record puts the name between quotes and ends with a slash, so either character inside the
  // name could cut it short. The export writes ` and | in their place, one character for one, and
  // the width of 24 stays.
  Rename_Imported_Section(a, "It's a/b /");
  Write_Section_Export_File();
  const std::string ein = folder.Read("ABCD0001VANT.EIN");
  EXPECT_NE(ein.find(" 'It`s a|b |              ' /\n"), std::string::npos) << ein;
}

TEST_F(Imported, Geometry_Cache_Is_Relative_To_The_Centroid) {
  Imported_Section_Rec* a = Store(Channel_Text);
  ASSERT_EQ(Load_Imported_Thin_Geometry(a), 2);
  EXPECT_EQ(Count_Imported_Line_Sides(a, 1), 4);
  EXPECT_EQ(Count_Imported_Line_Sides(a, 2), 0);
  double v[3];
  ASSERT_EQ(Get_Imported_Line_Direction(a, 1, 0, 0, v), 1);  // line 2 runs along +z: normal (1, 0)
  EXPECT_DOUBLE_EQ(v[1], 1.0);
  EXPECT_DOUBLE_EQ(v[2], 0.0);
  int flag;
  double p[3], b[3];
  // The centroid is the one given under VALUES and is not worked out from the lines: lengths 10
  // and 20 with thicknesses 1 and 0.5 would put it at (7.5, 5).
  ASSERT_EQ(Get_Imported_Line_Corner(a, 0, 1, 0, &flag, p, b), 1);
  // End of line 1 at (10, 0) less the centroid (5, 4), moved by t/2 = 0.5 along (0, −1).
  EXPECT_DOUBLE_EQ(p[1], 5.0);
  EXPECT_DOUBLE_EQ(p[2], -4.5);
  EXPECT_NEAR(b[1], std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(b[2], -std::sqrt(0.5), 1e-12);
}

TEST_F(Imported, Polygons_With_Arcs_And_Straight_Corners) {
  Imported_Section_Rec* a = Store(
      "\nOBJECT\n2 1000 1001\n\xAEKreis                   \xAF\n"
      "\nPOLYS 0\n3\n1 0 0 0.5\n2 2 0 0\n3 1 0 0\n");
  ASSERT_EQ(Load_Imported_Polygons(a), 1);
  // Rise 0.5·2 on a chord of 2: a semicircle, θ = π: 16 points inserted.
  EXPECT_EQ(Get_Imported_Polygon_Point_Count(a, 0), 3 + 16);
  double y, z;
  // Inserted points shift the indices: 0 is the point numbered 1, 1 to 16 lie on the arc, 17 is
  // the point numbered 2 and 18 the one numbered 3. The check asks only for distance 1 from the
  // centre (1, 0), so it holds whichever way the arc bulges.
  ASSERT_EQ(Get_Imported_Polygon_Point(a, 0, 8, &y, &z, nullptr), 1);  // the arc's middle point
  EXPECT_NEAR(std::hypot(y - 1.0, z), 1.0, 1e-9);
  int flag = 5;
  double p[3], v[3];
  // Point 2 (1, 0) lies on the straight line from (2, 0) back to (0, 0): no corner.
  ASSERT_EQ(Get_Imported_Polygon_Corner(a, 0, 18, 0, &flag, p, v), 1);
  EXPECT_EQ(flag, 0);
}

TEST_F(Imported, Printout_Tables_Of_Points_And_Lines) {
  Imported_Section_Rec* a = Store(Channel_Text);
  std::FILE* list = std::tmpfile();
  Print_Imported_Thin_Section(list, a, 0);
  std::rewind(list);
  std::string out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, list)) out += buf;
  std::fclose(list);
  // The section is entered in cm and printed in mm: 20 becomes 200.0 and the thickness 0.5 becomes
  // 5.0. The literals are split after \xCE because the b that follows is a hex digit and would be
  // read as part of the escape.
  const std::string points =
      "#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Punktkoordinaten\xCEr\n 1 1 -1 -1 1\n 5.4\n"
      "   Nr.      y       z\n    -      mm      mm\n"
      " \xCE" "b   1\xCEr      0.0     0.0\n \xCE" "b   2\xCEr    100.0     0.0\n \xCE" "b   3\xCEr    100.0   200.0\n"
      "#END_OF_TEXT\n";
  const std::string lines =
      "#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Linienelemente\xCEr\n 1 1 -1 -1 1\n 5.4\n"
      "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n"
      " \xCE" "b   1\xCEr     1    2   10.0\n \xCE" "b   2\xCEr     2    3    5.0\n#END_OF_TEXT\n";
  EXPECT_NE(out.find(points + lines), std::string::npos) << out;
  EXPECT_NE(out.find(" Sonderquerschnitt: Winkel 1                \n"), std::string::npos);
  // Taller than wide: the picture is 9 cm high.
  EXPECT_NE(out.find("#SETMARGINS\n257 "), std::string::npos);
}

namespace {

// An EXEC folder in which the modeller and its extended editor are installed.
struct Extended_Exec {
  // Declared before guard, which needs its path; on the way out EXEC is put back first and the
  // folder goes last.
  Temp_Folder exec;
  Env_Guard guard{"EXEC", exec.Path()};
  Extended_Exec() {
    std::filesystem::create_directories(exec.File("JX-VANT"));
    exec.Write("JX-VANT/N.EXE", "");
    exec.Write("JX-VANT/Tarvisel.exe", "");
  }
};

// The two polygons, a block of 4 × 2 and a triangle, measure 8 and 0.5 cm². Neither their sum nor
// their difference is 7, so an area of 7.00 in the printout shows that it was taken from VALUES.
const char* Thick_Text =
    "\nOBJECT\n2 1000 1001\n\xAE" "Block                   \xAF\n"
    "\nPOLYS 1\n4\n1 0 0 0\n2 4 0 0\n3 4 2 0\n4 0 2 0\n3\n5 1 0.5 0\n6 2 0.5 0\n7 1 1.5 0\n"
    "\nVALUES\n.A__7\n";

}  // namespace

TEST_F(Imported, Modeller_Input_With_The_Extended_Modeller) {
  Extended_Exec installed;
  ASSERT_EQ(Test_Extended_Modeller_Installed(), 1);
  // The stand-in's section: FEMVALUES "3 1.5 2.5" gives code 12 with two values.
  Imported_Section_Rec* t = Store(
      "\nOBJECT\n1 1000 1001\n\xAE" "T                       \xAF\n"
      "\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n1 1 2 1\n"
      "\nNEWLINES\n1 1 2 0 0 1 1.5 0 0 0.25 0 0 0 1 90 0 0\n -1\n"
      "\nFEMVALUES\n3 1.5 2.5\n");
  Imported_Section_Rec* b = Store(Thick_Text);
  Add_Imported_Section_Use(t, 1);
  Add_Imported_Section_Use(b, 1);
  ASSERT_EQ(Write_Section_Export_File(), 0);
  const std::string ein = folder.Read("ABCD0001VANT.EIN");
  // For a section of lines, the second number tells that extended records follow the plain ones;
  // without the extended modeller the same place holds 0.
  EXPECT_NE(ein.find(" 1 1 /\n"), std::string::npos);
  EXPECT_NE(ein.find(" 1 /\n 0 1 1 2 1.000000 1.500000 0.000000 0.250000 0.000000 0.000000 0.000000 1.570796 0.000000 /\n"),
            std::string::npos)
      << ein;
  // 12 is 4 + 8, the option bits that go with I_T and I_ω when such a record is read back. The two
  // given values come first and zeros fill the record up to eight.
  EXPECT_NE(ein.find(" 12 1.500000 2.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"), std::string::npos);
  // POLYS index 1: two polygons.
  EXPECT_NE(ein.find("\n#Q000002\n 2 1 /\n 'Block                   ' /\n 1 /\n 4 /\n"), std::string::npos) << ein;
  EXPECT_NE(ein.find(" 3 /\n 5 1.000000 0.500000 0.000000 /\n"), std::string::npos);
  // An empty list writes an empty file.
  Delete_All_Imported_Sections();
  // Unlike ABCD.WZT, which an empty list removes, the modeller's input file stays and is emptied.
  ASSERT_EQ(Write_Section_Export_File(), 0);
  EXPECT_EQ(folder.Read("ABCD0001VANT.EIN"), "");
}

// The exchange file and the modeller's input file cut by a full disk (a 20-byte file-size
// limit): each writer fails, and the old file stays byte for byte with nothing left beside it.
TEST_F(Imported, Exchange_And_Export_Files_Cut_By_A_Full_Disk_Keep_The_Old_Files) {
  const Exchange_Node_Rec nodes[2] = {{1, 0.0, 0.0}, {2, 12.5, 0.0}};
  const Exchange_Line_Rec lines[1] = {{1, 1, 2, 0, 1.0, 2.0, 0.0, 0.0, 45.0, {0, 0, 0, 0}}};
  Exchange_Section_Rec section{"Blech", 0, 2, 1, nodes, lines, nullptr};
  Imported_Section_Rec* thick = Store(Thick_Text);
  Add_Imported_Section_Use(thick, 1);
  const std::string old_text = "the file of an earlier run\n";
  // The old text is 27 bytes long, more than the limit of 20, so both files have to be in place
  // before the limit is set.
  folder.Write("ABCDXPRT.TMP", old_text);
  folder.Write("ABCD0001VANT.EIN", old_text);
  Imported_Section_Rec* exchanged = nullptr;
  int exported = 0;
  {
    File_Size_Limit limit(20);
    ASSERT_TRUE(limit.Set());
    exchanged = Write_Exchange_File_From_Section(&section);
    exported = Write_Section_Export_File();
  }
  EXPECT_EQ(exchanged, nullptr);
  EXPECT_NE(exported, 0);
  EXPECT_EQ(folder.Read("ABCDXPRT.TMP"), old_text);
  EXPECT_EQ(folder.Read("ABCD0001VANT.EIN"), old_text);
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".~jx"), std::string::npos) << entry.path();
}

TEST_F(Imported, Extended_Records_Replace_The_Line_Parameters) {
  Extended_Exec installed;
  Set_Section_Library_Mode();
  DWQB_Outline_Mode_Switch = 0;
  ASSERT_EQ(Is_Extended_Modeller_Available(), 1);
  std::FILE* f = std::tmpfile();
  std::fputs(" 1 1 /\n 'Ext' /\n 3 /\n 1 0 0 /\n 2 5 0 /\n 3 5 5 /\n 2 /\n 1 1 2 0.5 /\n 2 2 3 0.5 /\n"
             " 1 /\n 3 1 1 2 0.6 0.8 0.1 0.2 0.3 0.4 0.5 0.01 0.02 /\n"
             " 44 12.5 99.0 3.0 1.0 2.0 4.0 5.0 6.0 /\n", f);
  std::rewind(f);
  int kinds[100];
  DWQB_Line_Param_Rec params[100];
  int bits = -1;
  Reset_DWQB_Section();
  ASSERT_EQ(Read_Imported_Section_Geometry(f, nullptr, kinds, params, &bits), 0);
  std::fclose(f);
  EXPECT_EQ(bits, 0);
  EXPECT_STREQ(DWQB_Model.name, "Ext");
  // Only the first line gets the extended record: t_a, t_e, rise, the radii, the rotations.
  EXPECT_EQ(kinds[0], 3);
  EXPECT_DOUBLE_EQ(params[0].t_a, 0.6);
  EXPECT_DOUBLE_EQ(params[0].r_start_plus, 0.2);
  EXPECT_DOUBLE_EQ(params[0].cut_e, 0.02);
  EXPECT_EQ(kinds[1], 0);
  EXPECT_FLOAT_EQ(static_cast<float>(params[1].t_e), 0.5f);
  // Flags 44 with nine fields: I_T, I_ω and the shear-centre values.
  EXPECT_EQ(DWQB_Model.options & (DWQB_OPT_GIVEN_IT | DWQB_OPT_GIVEN_IW | DWQB_OPT_GIVEN_SHEAR_CENTRE), 4 | 8 | 32);
  EXPECT_DOUBLE_EQ(DWQB_Value(SV_IT), 12.5);
  EXPECT_DOUBLE_EQ(DWQB_Value(SV_YM), 1.0);
  // The given values and options live in the global model; the reset keeps them from the tests
  // that follow.
  Reset_DWQB_Section();
}

TEST_F(Imported, Thick_Section_Printout) {
  Imported_Section_Rec* b = Store(Thick_Text);
  Mark_Imported_Section(b);
  std::FILE* list = std::tmpfile();
  Print_Marked_Imported_Sections_Plain(list);
  std::rewind(list);
  std::string out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, list)) out += buf;
  std::fclose(list);
  EXPECT_EQ(out, std::string("#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Block                   \n"
                             " importiert aus dem Programm \xCEH\xCE_JX-VANT\xCEr,  Typ: dickwandig (ohne Abbildung)\n"
                             " 1 0 -1 -1 0\n Kennwerte\n"
                             "     Querschnittsfl\x84" "che         A   =         7.00 cm\xCE/2\xCEr\n#END_OF_TEXT\n"));
}

TEST_F(Imported, Editing_The_Section_Of_A_Descriptor) {
  Imported_Section_Rec* a = Store(Channel_Text);
  Section_Descriptor_Rec d;
  Set_Section_Descriptor_Imported(&d, 5, 110, a);
  // The stand-in keeps the exchange file it is given: the edited copy equals the original and
  // merges back into it.
  ASSERT_EQ(Edit_Imported_Section_Of_Descriptor(&d), 1);
  EXPECT_EQ(d.imported, a);
  // Setting the descriptor gave a its one use; merging the edited copy back must not add a second.
  EXPECT_EQ(a->use_count, 1);
  EXPECT_EQ(Count_Imported_Sections(), 1);
  // A drawn section that differs replaces it; the old one, now unused, is purged.
  folder.Write("drawn.txt", "\nOBJECT\n1 1000 1001\n\xAE" "Neu                     \xAF\n\nNODES 2\n1 0 0\n2 5 0\n\nLINES 1\n1 1 2 1\n");
  Env_Guard drawn("JX_VANT_SECTION", folder.File("drawn.txt"));
  ASSERT_EQ(Edit_Imported_Section_Of_Descriptor(&d), 1);
  // a has left the list by now, so from here on the section is reached only through d.imported.
  ASSERT_NE(d.imported, nullptr);
  EXPECT_STREQ(d.imported->name, "Neu                     ");
  EXPECT_EQ(d.imported->use_count, 1);
  EXPECT_EQ(Count_Imported_Sections(), 1);
  EXPECT_NE(folder.Read("ABCD0001VANT.EIN").find("'Neu"), std::string::npos);
  Section_Descriptor_Rec library;
  // library was not given an imported section, so there is nothing to edit and the call returns 0.
  EXPECT_EQ(Edit_Imported_Section_Of_Descriptor(&library), 0);
}

TEST_F(Imported, Values_Form_Of_The_Printout) {
  auto print = [](const Imported_Section_Rec* r, int flags) {
    std::FILE* list = std::tmpfile();
    Print_Imported_Section(list, r, flags);
    std::rewind(list);
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, list)) out += buf;
    std::fclose(list);
    return out;
  };
  // Without NEWLINES the values form falls back to the picture and tables.
  Imported_Section_Rec* plain = Store(Channel_Text);
  EXPECT_NE(print(plain, IMPORTED_PRINT_VALUES).find("Punktkoordinaten"), std::string::npos);
  Imported_Section_Rec* r = Store(
      "\nOBJECT\n1 1000 1001\n\xAE" "Blech                   \xAF\n"
      "\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n1 1 2 1\n"
      "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"
      "\nVALUES\n.A__10\n.EY_5\n.EZ_0\n.YMN0\n.YMX10\n.ZMN-0.5\n.ZMX0.5\n.W1+-1.5\n");
  // Width and height come from the extreme coordinates under VALUES: 10 − 0 = 10 cm gives b =
  // 100.0 mm, and 0.5 − (−0.5) = 1 cm gives h = 10.0 mm.
  const std::string mm = print(r, IMPORTED_PRINT_VALUES | IMPORTED_PRINT_MM);
  EXPECT_NE(mm.find(" Querschnittsbreite/h\x94he:  b = 100.0 mm, h = 10.0 mm\n"), std::string::npos) << mm;
  // The mm flag changes the lengths, while the area and the section modulus stay in cm² and cm³.
  EXPECT_NE(mm.find(" Querschnittsfl\x84" "che         A   =        10.00 cm\xCE/2\xCEr\n"), std::string::npos);
  EXPECT_NE(mm.find(" Widerstandsmoment          W\xC1+ =         1.50 cm\xCE/3\xCEr\n"), std::string::npos);  // |W|
  EXPECT_EQ(mm.find("Biegetr"), std::string::npos);  // missing keys leave their lines out
  EXPECT_NE(mm.find(" Sonderquerschnitt: Blech"), std::string::npos);
  EXPECT_EQ(print(r, IMPORTED_PRINT_VALUES | IMPORTED_PRINT_NO_CAPTION).find("Sonderquerschnitt"), std::string::npos);
  EXPECT_EQ(print(r, IMPORTED_PRINT_NO_CAPTION).find("Sonderquerschnitt"), std::string::npos);
}

// Picture blocks carrying a file, and the picture information of the environment's program.
#include "list/picture_blocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>

#include "fixtures/temp_folder.h"
#include "list/list_test_support.h"

namespace {

std::string Fixture(const char* name) { return std::string(JX_SOURCE_DIR) + "/tests/fixtures/" + name; }

int Write_Title(FILE* stream, void* data) {
  std::fprintf(stream, "1 0 0\n %s\n", static_cast<const char*>(data));
  return 1;
}
int Failing_Title(FILE*, void*) { return 0; }

TEST(PictureBlocks, HeaderWithAndWithoutItsRecord) {
  List_Capture list;
  EXPECT_EQ(Write_List_Picture_Header(list.stream(), nullptr), 0);
  EXPECT_EQ(list.take(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
  List_Picture_Header_Rec h;
  h.flags = 0x10000;
  h.mode = 3;
  h.title_1 = Write_Title;
  h.writer_data = const_cast<char*>("Bild");
  h.further[0] = 1.5;
  h.x2 = 20;
  EXPECT_EQ(Write_List_Picture_Header(list.stream(), &h), 0);
  EXPECT_EQ(list.take(), "\n\n#SHOWGRAFIC\n1 0 0\n Bild\n0 0 0\n-999 65536 3\n1.5 0 0 0\n0 20 0 5\n50\n");
  h.title_2 = Failing_Title;
  EXPECT_EQ(Write_List_Picture_Header(list.stream(), &h), -1);
  EXPECT_EQ(Write_List_Picture_Header(nullptr, &h), -1);
  EXPECT_EQ(Write_List_Picture_Zero(list.stream()), 0);
  list.take();
}

TEST(PictureBlocks, FileRecordNamesOrEmbedsTheFile) {
  Temp_Folder temp;
  const std::string three = temp.File("drei");
  {
    std::ofstream(three, std::ios::binary) << std::string("\x01\xAB\xFF", 3);
  }
  const std::string sixty_four = temp.File("block.bin");
  {
    std::ofstream(sixty_four, std::ios::binary) << std::string(64, '\x10');
  }
  const std::string png = Fixture("black_56x48.png");  // 70 bytes
  struct Case {
    std::string path;
    int flags;
    std::string expected_start;
    std::string expected_bytes;
  };
  const std::string hex64(128, '0');
  const Case cases[] = {
      {"bild.png", 0, "75 0 2 3 \xAE" "bild.png\xAF\n", ""},
      {"bild.png", 0x21, "75 33 2 3 300 1 1 \xAE" "bild.png\xAF\n", ""},
      {"bild.png", 0x4, "75 4 2 3 10 10 \xAE" "bild.png\xAF\n", ""},
      // without a '.' the embedded file's name is empty; a short file closes on its line
      {three, 0x1000, "75 4096 2 3 \xAE\xAF\n", "{01abff}\n"},
      // a multiple of 64 bytes: the "}" on a line of its own
      {sixty_four, 0x1000, "75 4096 2 3 \xAE.bin\xAF\n", ""},
  };
  for (const Case& c : cases) {
    List_Capture list;
    List_File_Record_Options o;
    o.flags = c.flags;
    EXPECT_EQ(Write_List_File_Record(list.stream(), 2, 3, c.path.c_str(), &o), 0) << c.flags;
    std::string expected = c.expected_start + c.expected_bytes;
    if (c.path == sixty_four) {
      std::string hex;
      for (int i = 0; i < 64; ++i) hex += "10";
      expected = c.expected_start + "{" + hex + "\n}\n";
    }
    EXPECT_EQ(list.text(), expected) << c.flags;
  }
  // The 70-byte picture: its extension as the name, 64 bytes (128 digits) on the first line,
  // the last 6 (12 digits) with the "}".
  List_Capture list;
  List_File_Record_Options o;
  o.flags = 0x1010;
  EXPECT_EQ(Write_List_File_Record(list.stream(), 2, 3, png.c_str(), &o), 0);
  const std::vector<std::string> lines = Lines_Of(list.text());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "75 4112 2 3 300 \xAE.png\xAF\n");
  EXPECT_EQ(lines[1].size(), 1 + 128 + 1u);
  EXPECT_EQ(lines[1].substr(0, 17), "{89504e470d0a1a0a");  // the PNG signature
  EXPECT_EQ(lines[2].size(), 12 + 2u);
  EXPECT_EQ(lines[2].substr(12), "}\n");
  // No path, or a file that cannot be read: refused.
  EXPECT_EQ(Write_List_File_Record(list.stream(), 0, 0, nullptr, &o), -1);
  EXPECT_EQ(Write_List_File_Record(list.stream(), 0, 0, temp.File("fehlt.png").c_str(), &o), -1);
  EXPECT_EQ(Write_List_File_Record(list.stream(), 0, 0, temp.Path().c_str(), &o), -1);  // a folder
}

TEST(PictureBlocks, PictureInfoRoundTripAndRejectedAnswers) {
  Temp_Folder temp;
  const std::string path = temp.File("info");
  Picture_Info_Rec info;
  std::snprintf(info.name, sizeof info.name, "%s", "bild.png");
  info.width = 56;
  info.height = 48;
  info.resolution = 150;
  info.values[0] = 0.9483;
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_EQ(Write_Picture_Info(f, &info), 1);
  std::fclose(f);
  Picture_Info_Rec back;
  f = std::fopen(path.c_str(), "r");
  ASSERT_EQ(Read_Picture_Info(f, &back), 1);
  std::fclose(f);
  EXPECT_STREQ(back.name, "bild.png");
  EXPECT_EQ(back.width, 56);
  EXPECT_EQ(back.height, 48);
  EXPECT_EQ(back.resolution, 150);
  EXPECT_DOUBLE_EQ(back.values[0], 0.9483);

  struct Case {
    const char* text;
    int result;
    const char* name;
  };
  const Case cases[] = {
      {"ANDERS\n\xAE" "a\xAF\n1 2\n3\n0 0\n", 0, "???"},
      {"OLI_GRAPHIC_Picture_Info\na\n1 2\n3\n0 0\n", 0, "???"},  // the name without its quotes
      {"OLI_GRAPHIC_Picture_Info\n\xAE" "a\xAF\n1 2\n", 0, "???"},  // cut short
      {"OLI_GRAPHIC_Picture_Info\n\xAE" "ein_sehr_langer_bildname.png\xAF\n1 2\n3\n0 0\n", 1, "ein_sehr_langer_bil"},
      {"OLI_GRAPHIC_Picture_Info\n\xAE\xAF\n1 2\n3\n0.5 0\n", 1, ""},
  };
  for (const Case& c : cases) {
    { std::ofstream(path, std::ios::binary) << c.text; }
    Picture_Info_Rec read;
    f = std::fopen(path.c_str(), "r");
    EXPECT_EQ(Read_Picture_Info(f, &read), c.result) << c.text;
    std::fclose(f);
    EXPECT_STREQ(read.name, c.name) << c.text;
    if (c.result == 0) {
      EXPECT_EQ(read.resolution, 300) << c.text;  // defaults after a failure
    }
  }
  // A first token longer than 99 characters is cut and fails.
  { std::ofstream(path) << std::string(5000, 'O') << "\n"; }
  f = std::fopen(path.c_str(), "r");
  EXPECT_EQ(Read_Picture_Info(f, &back), 0);
  std::fclose(f);
}

int Files_In(const std::string& folder) {
  int n = 0;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') ++n;
    closedir(d);
  }
  return n;
}

class Environment_Values {
 public:
  Environment_Values() {
    for (const char* name : {"EXEC", "TEMP"}) {
      const char* v = std::getenv(name);
      saved_.push_back({name, v ? v : "", v != nullptr});
    }
  }
  ~Environment_Values() {
    for (const auto& s : saved_) {
      if (s.set) setenv(s.name, s.value.c_str(), 1);
      else unsetenv(s.name);
    }
  }

 private:
  struct Saved {
    const char* name;
    std::string value;
    bool set;
  };
  std::vector<Saved> saved_;
};

// The stand-in reads the PNG header: 56 × 48 pixels, no pHYs chunk so 300 dpi, and
// 56 × 2.54 / 300 = 0.4741 cm, 48 × 2.54 / 300 = 0.4064 cm.
TEST(PictureBlocks, QueryAsksTheProgramAndRemovesItsAnswerOnEveryRoad) {
  Environment_Values keep;
  Temp_Folder temp;
  setenv("TEMP", temp.Path().c_str(), 1);
  setenv("EXEC", (std::string(JX_BINARY_DIR) + "/bin").c_str(), 1);
  Picture_Info_Rec info;
  ASSERT_EQ(Query_Picture_Info(Fixture("black_56x48.png").c_str(), &info), 1);
  EXPECT_STREQ(info.name, "black_56x48.png");
  EXPECT_EQ(info.width, 56);
  EXPECT_EQ(info.height, 48);
  EXPECT_EQ(info.resolution, 300);
  EXPECT_NEAR(info.values[0], 0.4741, 1e-9);
  EXPECT_NEAR(info.values[1], 0.4064, 1e-9);
  EXPECT_EQ(Files_In(temp.Path()), 0);
  // Not a picture: the program writes nothing and the empty answer is refused.
  EXPECT_EQ(Query_Picture_Info(Fixture("first_wave_position.INP").c_str(), &info), 0);
  EXPECT_STREQ(info.name, "???");
  EXPECT_EQ(Files_In(temp.Path()), 0);
  // No program in EXEC, or no EXEC at all.
  setenv("EXEC", temp.Path().c_str(), 1);
  EXPECT_EQ(Query_Picture_Info(Fixture("black_56x48.png").c_str(), &info), 0);
  EXPECT_EQ(Files_In(temp.Path()), 0);
  unsetenv("EXEC");
  EXPECT_EQ(Query_Picture_Info(Fixture("black_56x48.png").c_str(), &info), 0);
  EXPECT_EQ(Query_Picture_Info(nullptr, &info), 0);
  EXPECT_EQ(Files_In(temp.Path()), 0);
}

}  // namespace

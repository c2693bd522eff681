#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <cstring>
#include <string>

#include "concrete/concrete_versioning.h"
#include "fixtures/temp_folder.h"
#include "fixtures/transcript_capture.h"
#include "foundation/tool_messages.h"
#include "foundation/tools_allocation.h"

namespace {

const char* const Newer = "Alte Programmversion -> kann Daten nicht lesen!";

// A stream that holds the bytes, positioned at its start; closed with the test.
struct Bytes_File {
  explicit Bytes_File(const std::string& bytes) : file(std::tmpfile()) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
  }
  ~Bytes_File() { std::fclose(file); }
  FILE* file;
};

// What a write sequence put into a stream.
template <class F>
std::string Written(F&& write) {
  FILE* f = std::tmpfile();
  write(f);
  std::string s = Stream_Text(f);
  std::fclose(f);
  return s;
}

bool Mentions(const Transcript_Capture& t, const char* text) { return t.Text().find(text) != std::string::npos; }

}  // namespace

TEST(ConcreteVersioning, DataVersionOfTheFileAgainstTheProgram) {
  Set_Tool_Message_Mode(0);
  struct Case {
    const char* head;
    int result;
    bool message;
  } cases[] = {
      {" 1.500000  # Datenversionsnummer\n", 2, true},  // newer than the program's 1.2
      {" -1.000000  # Datenversionsnummer\n", -1, false},
      {"Beton 1.0\n", 1, false},                        // begins with a word
      {"", 1, false},
      {" nan\n", 1, false},
      {"# nur ein Kommentar\n 1.2\n", 0, false},
      {" 1.000000\r\n", 0, false},
  };
  for (const Case& c : cases) {
    Transcript_Capture transcript;
    Bytes_File in(c.head);
    EXPECT_EQ(Begin_Version_Read(in.file, 1.2), c.result) << c.head;
    EXPECT_EQ(Mentions(transcript, Newer), c.message) << c.head;
  }
}

TEST(ConcreteVersioning, RecordWrittenAsTheFormatShowsAndReadBack) {
  char* const block = const_cast<char*>("ab");
  const std::string text = Written([&](FILE* f) {
    const double d = 30000.0;
    const int i = 1;
    EXPECT_EQ(Begin_Version_Write(f, 1.0), 0);
    EXPECT_EQ(Begin_Version_Write_Block(1.2), 0);
    EXPECT_EQ(Write_Versioned_Value("C30/37", 't'), 0);
    EXPECT_EQ(Write_Versioned_Value(&d, 'd'), 0);
    EXPECT_EQ(Write_Versioned_Value(&i, 'i'), 0);
    EXPECT_EQ(End_Value_Line(), 0);
    EXPECT_EQ(Write_Versioned_Block_Text(&block), 0);
    End_Version_Write_Block();
  });
  EXPECT_EQ(text,
            " 1.000000  # Datenversionsnummer\n"
            " 1.200000 # Strukturversionsnummer\n"
            " C30/37  3.000000e+04  1 \n"
            " 2 ab\n");

  Bytes_File in(text);
  ASSERT_EQ(Begin_Version_Read(in.file, 1.0), 0);
  ASSERT_EQ(Begin_Version_Block(1.2), 0);
  EXPECT_DOUBLE_EQ(Get_Current_Version(), 1.2);
  char name[Version_Text_Capacity];
  double d = 0;
  int i = 0;
  char* back = nullptr;
  EXPECT_EQ(Read_Versioned_Text(name, 1.0, "x"), 0);
  EXPECT_STREQ(name, "C30/37");
  EXPECT_EQ(Read_Versioned_Value(&d, 'd', 1.0, 0), 0);
  EXPECT_EQ(Read_Versioned_Value(&i, 'i', 1.0, 0), 0);
  EXPECT_EQ(Read_Versioned_Block_Text(&back, 1.0, nullptr), 0);
  EXPECT_DOUBLE_EQ(d, 30000.0);
  EXPECT_EQ(i, 1);
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(back, "ab");
  Free_And_Clear(&back);
  End_Version_Block();
  EXPECT_EQ(Get_Version_Level(), 0);
  // Nothing follows: a further value fails.
  EXPECT_EQ(Read_Versioned_Value(&d, 'd', 1.0, 0), 1);
}

TEST(ConcreteVersioning, FieldsNewerThanTheRecordTakeTheirDefaultsAndReadNothing) {
  Bytes_File in(" 1.0\n 1.0\n 7 \n");
  ASSERT_EQ(Begin_Version_Read(in.file, 2.0), 0);
  ASSERT_EQ(Begin_Version_Block(2.0), 0);
  double d = 0;
  int i = 0;
  char c = 'x';
  char t[Version_Text_Capacity] = "old";
  EXPECT_EQ(Read_Versioned_Value(&d, 'd', 1.1, 7.5), 0);
  EXPECT_DOUBLE_EQ(d, 7.5);
  EXPECT_EQ(Read_Versioned_Value(&i, 'i', 1.1, 2.5), 0);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(Read_Versioned_Value(&i, 'i', 1.1, -2.5), 0);
  EXPECT_EQ(i, -3);
  EXPECT_EQ(Read_Versioned_Value(&c, 'c', 1.1, 0), 0);
  EXPECT_EQ(c, '\0');
  EXPECT_EQ(Read_Versioned_Value(t, 't', 1.1, 0), 0);
  EXPECT_STREQ(t, "");  // whatever the default
  EXPECT_EQ(Read_Versioned_Value(&d, 'x', 1.1, 0), 1);
  // The text reader: far beyond the record its default, within 0.005 the empty text.
  EXPECT_EQ(Read_Versioned_Text(t, 1.1, "Vorgabe"), 0);
  EXPECT_STREQ(t, "Vorgabe");
  EXPECT_EQ(Read_Versioned_Text(t, 1.004, "Vorgabe"), 0);
  EXPECT_STREQ(t, "");
  EXPECT_EQ(Read_Versioned_Int(1.1, 4.5), 5);
  // The one stored value is still there.
  EXPECT_EQ(Read_Versioned_Int(1.0, 0), 7);
}

TEST(ConcreteVersioning, TextsAndBlockTextsKeepBlanksEmptinessAndLineFeeds) {
  const std::string long_text(300, 'z');
  char* lines = const_cast<char*>("x\ny");
  char* none = nullptr;
  const std::string text = Written([&](FILE* f) {
    Begin_Version_Write(f, 1.0);
    Write_Versioned_Value("a b", 't');
    Write_Versioned_Value("", 't');
    Write_Versioned_Value(long_text.c_str(), 't');
    Write_Versioned_Value("a\tb", 't');  // a tab would split the token; it stands coded
    End_Value_Line();
    Write_Versioned_Block_Text(&lines);
    Write_Versioned_Block_Text(&none);
  });
  const std::string expected = std::string(" 1.000000  # Datenversionsnummer\n") + " a\x8C" "b " + " " +
                               Text_Placeholder + "  " + std::string(254, 'z') + "  a\x8C" "b \n" +
                               " 3 x\ny\n" + " 0 \n";
  EXPECT_EQ(text, expected);

  Bytes_File in(text);
  ASSERT_EQ(Begin_Version_Read(in.file, 1.0), 0);
  char t[Version_Text_Capacity];
  for (const std::string& w : {std::string("a b"), std::string(), std::string(254, 'z'), std::string("a b")}) {
    EXPECT_EQ(Read_Versioned_Value(t, 't', 1.0, 0), 0);
    EXPECT_EQ(std::string(t), w);
  }
  char* back = nullptr;
  EXPECT_EQ(Read_Versioned_Block_Text(&back, 1.0, nullptr), 0);
  EXPECT_STREQ(back, "x\ny");
  EXPECT_EQ(Read_Versioned_Block_Text(&back, 1.0, "Vorgabe"), 0);
  EXPECT_EQ(back, nullptr);  // length 0

  char buf[4] = "";
  Encode_Text_Token(buf);
  EXPECT_STREQ(buf, "\x8C");
  Decode_Text_Token(buf);
  EXPECT_STREQ(buf, "");
}

TEST(ConcreteVersioning, CommentsBetweenValuesChangeNothing) {
  Bytes_File in("# vorne\n 1.0 # Datenversionsnummer\n# dazwischen\n 1.1 # Strukturversionsnummer\n"
                " 2.5e+00 # ein Kommentar, " + std::string(400, 'k') + "\n# noch einer\n 4 \n# hinten\n");
  ASSERT_EQ(Begin_Version_Read(in.file, 1.0), 0);
  ASSERT_EQ(Begin_Version_Block(1.1), 0);
  double d = 0;
  int i = 0;
  EXPECT_EQ(Read_Versioned_Value(&d, 'd', 1.0, 0), 0);
  EXPECT_EQ(Read_Versioned_Value(&i, 'i', 1.0, 0), 0);
  EXPECT_DOUBLE_EQ(d, 2.5);
  EXPECT_EQ(i, 4);  // a comment longer than 298 characters is still one comment
  EXPECT_EQ(Read_Versioned_Value(&i, 'i', 1.0, 0), 1);
}

TEST(ConcreteVersioning, HostileValuesAreReadFailuresAndWriteNothingPastTheTarget) {
  struct Case {
    const char* what;
    std::string body;
    char kind;
  } cases[] = {
      {"text token of 300 bytes", std::string(300, 'q'), 's'},
      {"coded text of 256 bytes", std::string(256, 'q'), 't'},
      {"infinite double", "inf", 'd'},
      {"not a number", "nan", 'd'},
      {"int beyond 32 bits", "99999999999", 'i'},
      {"int with trailing letters", "12abc", 'i'},
      {"double as int", "3.000000e+04", 'i'},
      {"end of file", "", 'c'},
  };
  for (const Case& c : cases) {
    Bytes_File in(" 1.0\n " + c.body + " \n");
    ASSERT_EQ(Begin_Version_Read(in.file, 1.0), 0);
    struct {
      char target[Version_Text_Capacity];
      char guard[64];
    } out;
    std::memset(&out, 'G', sizeof out);
    int stored = 42;
    void* target = c.kind == 'i' ? static_cast<void*>(&stored) : out.target;
    EXPECT_EQ(Read_Versioned_Value(target, c.kind, 1.0, 0), 1) << c.what;
    EXPECT_EQ(std::string(out.guard, sizeof out.guard), std::string(64, 'G')) << c.what;
    if (c.kind == 'i') {
      EXPECT_EQ(stored, 42) << c.what;  // a failed int leaves the target
    }
  }
  // The scratch of a skip holds no more than the readers accept either.
  Bytes_File in(" 1.0\n " + std::string(1000, 'w') + " 5\n");
  ASSERT_EQ(Begin_Version_Read(in.file, 1.0), 0);
  EXPECT_EQ(Skip_Value('s'), 1);
  EXPECT_EQ(Read_Int_Value(), 5);
}

TEST(ConcreteVersioning, LevelsStopAtTwentyAndBlockLengthsAreChecked) {
  std::string nested = " 1.0\n";
  for (int i = 0; i < 25; ++i) nested += " 1.0 # Strukturversionsnummer\n";
  Bytes_File in(nested);
  ASSERT_EQ(Begin_Version_Read(in.file, 1.0), 0);
  for (int level = 1; level < Version_Stack_Size; ++level) ASSERT_EQ(Begin_Version_Block(1.0), 0) << level;
  EXPECT_EQ(Get_Version_Level(), 19);
  EXPECT_EQ(Begin_Version_Block(1.0), 1);  // a 21st level
  EXPECT_EQ(Open_Version_Level(0.0), 1);
  EXPECT_EQ(Get_Version_Level(), 19);
  for (int i = 0; i < 30; ++i) End_Version_Block();
  EXPECT_EQ(Get_Version_Level(), 0);

  const struct {
    const char* body;
  } blocks[] = {{" -1 x\n"}, {" 2000000 x\n"}, {" 10 abc"}, {" 3"}, {" drei abc\n"}};
  for (const auto& b : blocks) {
    Bytes_File f(std::string(" 1.0\n") + b.body);
    ASSERT_EQ(Begin_Version_Read(f.file, 1.0), 0);
    char* text = Dup_String_Counted("vorher");
    EXPECT_EQ(Read_Versioned_Block_Text(&text, 1.0, nullptr), 1) << b.body;
    EXPECT_EQ(text, nullptr) << b.body;
  }
}

TEST(ConcreteVersioning, WriterRefusesWhatCouldNotBeReadBack) {
  Written([](FILE* f) {
    Begin_Version_Write(f, 1.0);
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Write_Versioned_Value(&nan, 'd'), 1);
    EXPECT_EQ(Write_Versioned_Value(&inf, 'd'), 1);
    EXPECT_EQ(Write_Versioned_Value("", 's'), 1);         // would take the next token's place
    EXPECT_EQ(Write_Versioned_Value("a b", 's'), 1);      // would be two tokens
    EXPECT_EQ(Write_Versioned_Value("#1", 't'), 1);       // would read as a comment
    EXPECT_EQ(Write_Versioned_Value("x", 'q'), 1);
    EXPECT_EQ(Write_Placeholder_Value('q'), 1);
    EXPECT_EQ(Begin_Version_Write_Block(nan), 1);
  });
  EXPECT_EQ(Written([](FILE* f) {
              Begin_Version_Write(f, 1.0);
              for (char k : {'c', 'd', 'i', 's', 't'}) Write_Placeholder_Value(k);
              Write_Version_Comment("zwei\nZeilen");
            }),
            " 1.000000  # Datenversionsnummer\n *  -1.000000e+00  0  ***  *** # zwei Zeilen\n");
  Begin_Version_Write(nullptr, 1.0);
  const int one = 1;
  EXPECT_EQ(Write_Versioned_Value(&one, 'i'), 1);
  EXPECT_EQ(Write_Versioned_Block_Text(nullptr), 1);
}

namespace {

struct Sample_Rec {
  char name[56];
  double f_ck;
  int flag;
};

int Write_Sample(void* data) {
  const auto* r = static_cast<const Sample_Rec*>(data);
  return Begin_Version_Write_Block(1.0) || Write_Versioned_Value(r->name, 't') ||
         Write_Versioned_Value(&r->f_ck, 'd') || Write_Versioned_Value(&r->flag, 'i') || End_Value_Line();
}

int Fail_Midway(void* data) {
  Write_Sample(data);
  return 1;
}

// Reads into a record of its own and hands it over only when every field was read.
int Read_Sample(void* data) {
  Sample_Rec r{};
  char name[Version_Text_Capacity];
  if (Begin_Version_Block(1.0) != 0 || Read_Versioned_Text(name, 1.0, nullptr) != 0 ||
      Read_Versioned_Value(&r.f_ck, 'd', 1.0, 0) != 0 || Read_Versioned_Value(&r.flag, 'i', 1.0, 0) != 0)
    return 1;
  End_Version_Block();
  Copy_String_Bounded(r.name, name, sizeof r.name);
  *static_cast<Sample_Rec*>(data) = r;
  return 0;
}

}  // namespace

TEST(ConcreteVersioning, WholeFilesKeepTheGoodDataWhenAWriteOrAReadFails) {
  Temp_Folder folder;
  const std::string path = folder.File("beton.dat");
  Sample_Rec good{"C30/37", 30000.0, 1};
  ASSERT_EQ(Write_Versioned_File(path.c_str(), 1.0, Write_Sample, &good), 0);
  const std::string saved = folder.Read("beton.dat");

  // A writer that fails leaves the saved file and no temporary file beside it.
  Sample_Rec other{"C50/60", 50000.0, 0};
  EXPECT_EQ(Write_Versioned_File(path.c_str(), 1.0, Fail_Midway, &other), 1);
  EXPECT_EQ(folder.Read("beton.dat"), saved);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

  Sample_Rec back{};
  ASSERT_EQ(Read_Versioned_File(path.c_str(), 1.0, Read_Sample, &back), 0);
  EXPECT_STREQ(back.name, "C30/37");
  EXPECT_DOUBLE_EQ(back.f_ck, 30000.0);

  // Hostile files: the reader answers with an error and the record keeps its good values.
  const std::string long_name(400, 'N');
  struct Case {
    const char* what;
    std::string bytes;
    int result;
  } cases[] = {
      {"short", " 1.0\n", 1},
      {"truncated", saved.substr(0, saved.size() - 8), 1},
      {"newer", " 1.5  # Datenversionsnummer\n" + saved.substr(saved.find('\n') + 1), 2},
      {"overlong name", " 1.0\n 1.0\n " + long_name + " 1e4 1\n", 1},
      {"empty", "", 1},
  };
  for (const Case& c : cases) {
    Transcript_Capture transcript;
    Set_Tool_Message_Mode(0);
    folder.Write("hostile.dat", c.bytes);
    Sample_Rec kept = back;
    EXPECT_EQ(Read_Versioned_File(folder.File("hostile.dat").c_str(), 1.0, Read_Sample, &kept), c.result) << c.what;
    EXPECT_STREQ(kept.name, "C30/37") << c.what;
    EXPECT_DOUBLE_EQ(kept.f_ck, 30000.0) << c.what;
    EXPECT_TRUE(Mentions(transcript, c.result == 2 ? Newer : "nicht lesbar")) << c.what;
  }
  Transcript_Capture transcript;
  EXPECT_EQ(Read_Versioned_File(folder.File("fehlt.dat").c_str(), 1.0, Read_Sample, &back), 1);
  EXPECT_TRUE(Mentions(transcript, "nicht lesbar"));
}

// The window library's list calls: the PDF beside the list, the transcript line, and the print
// command run as an argument vector.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "list_test_support.h"
#include "platform/list_view/list_view.h"

namespace {

// Sets an environment variable for one test and restores it afterwards.
class Scoped_Env {
 public:
  Scoped_Env(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~Scoped_Env() {
    if (had_) ::setenv(name_.c_str(), old_.c_str(), 1);
    else ::unsetenv(name_.c_str());
  }

 private:
  std::string name_, old_;
  bool had_ = false;
};

TEST(List_View_Calls, Pdf_Path_Beside_The_List) {
  struct Case { const char* list; const char* pdf; };
  const Case cases[] = {
      {"P1_01.OLI", "P1_01.pdf"},          {"/a/b/P1_01.OLI", "/a/b/P1_01.pdf"},
      {"/a.b/liste", "/a.b/liste.pdf"},    {"/a/.hidden", "/a/.hidden.pdf"},
      {"x.tmp.OLI", "x.tmp.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(List_Pdf_Path(c.list), c.pdf) << c.list;
}

TEST(List_View_Calls, Command_Lines_Split_Without_A_Shell) {
  struct Case { const char* line; std::vector<std::string> args; };
  const Case cases[] = {
      {"lp", {"lp"}},
      {"  lp  -d  buero ", {"lp", "-d", "buero"}},
      {"lp -o 'media=A4 duplex' \"-t Liste P1\"", {"lp", "-o", "media=A4 duplex", "-t Liste P1"}},
      {"touch a;rm b $(x) `y`", {"touch", "a;rm", "b", "$(x)", "`y`"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Split_Command_Line(c.line), c.args) << c.line;
}

class List_View_Call : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    list_ = folder_.File("P1_01.OLI");
    Write_File(list_, Paragraph("Tragf\x84higkeit"));
    transcript_ = folder_.File("transcript.txt");
  }
  std::string Transcript() const { return File_Text(transcript_); }
  Temp_Folder folder_;
  std::string list_, transcript_;
};

TEST_F(List_View_Call, View_Writes_The_Pdf_Beside_The_List_And_Names_It) {
  Scoped_Env transcript("JX_UI_TRANSCRIPT", transcript_.c_str());
  Scoped_Env display("DISPLAY", nullptr);
  // The list name comes as the program builds it, with backslashes.
  std::string built = list_;
  for (char& c : built)
    if (c == '/') c = '\\';
  EXPECT_EQ(Quick_OLI_View("P1", built.c_str()), 0);
  EXPECT_TRUE(File_Exists(folder_.File("P1_01.pdf")));
  EXPECT_EQ(Transcript(), "list view: " + folder_.File("P1_01.pdf") + " (1 page)\n");
  EXPECT_NE(Quick_OLI_View("P1", folder_.File("none.OLI").c_str()), 0);
  EXPECT_NE(Transcript().find("cannot open the list"), std::string::npos);
}

TEST_F(List_View_Call, View_Opens_The_Pdf_With_Xdg_Open_When_A_Display_Exists) {
  // A stand-in xdg-open on the PATH notes the file it was asked to open.
  const std::string tool = folder_.File("xdg-open");
  const std::string note = folder_.File("opened.txt");
  Write_File(tool, "#!/bin/sh\nprintf '%s' \"$1\" > '" + note + ".part' && mv '" + note + ".part' '" + note + "'\n");
  ASSERT_EQ(::chmod(tool.c_str(), 0755), 0);
  const std::string path = folder_.Path() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  Scoped_Env search("PATH", path.c_str());
  Scoped_Env display("DISPLAY", ":0");
  Scoped_Env transcript("JX_UI_TRANSCRIPT", transcript_.c_str());
  EXPECT_EQ(Quick_OLI_View("P1", list_.c_str()), 0);
  for (int i = 0; i < 100 && !File_Exists(note); ++i) ::usleep(50000);
  EXPECT_EQ(File_Text(note), folder_.File("P1_01.pdf"));
}

TEST_F(List_View_Call, Print_Without_A_Command_Says_So_And_Leaves_The_Pdf) {
  Scoped_Env transcript("JX_UI_TRANSCRIPT", transcript_.c_str());
  Scoped_Env command("JX_PRINT_COMMAND", nullptr);
  EXPECT_NE(Quick_OLI_Print("P1", list_.c_str()), 0);
  EXPECT_TRUE(File_Exists(folder_.File("P1_01.pdf")));
  EXPECT_NE(Transcript().find("JX_PRINT_COMMAND is not set"), std::string::npos) << Transcript();
}

TEST_F(List_View_Call, Print_Runs_The_Command_As_An_Argument_Vector) {
  Scoped_Env transcript("JX_UI_TRANSCRIPT", transcript_.c_str());
  // Through a shell this would make the files a and b; as an argument vector touch makes the
  // files named "a;touch" and "b" (and touches the PDF it is handed last).
  const std::string command = "touch " + folder_.File("a;touch") + " " + folder_.File("b");
  Scoped_Env print("JX_PRINT_COMMAND", command.c_str());
  EXPECT_EQ(Quick_OLI_Print("P1", list_.c_str()), 0);
  EXPECT_TRUE(File_Exists(folder_.File("a;touch")));
  EXPECT_FALSE(File_Exists(folder_.File("a")));
  EXPECT_TRUE(File_Exists(folder_.File("b")));
  EXPECT_NE(Transcript().find("handed to touch"), std::string::npos) << Transcript();

  Scoped_Env failing("JX_PRINT_COMMAND", "false");
  EXPECT_NE(Quick_OLI_Print("P1", list_.c_str()), 0);
  EXPECT_NE(Transcript().find("the print command failed"), std::string::npos) << Transcript();
  Scoped_Env missing("JX_PRINT_COMMAND", "/nonexistent/print-it");
  EXPECT_NE(Quick_OLI_Print("P1", list_.c_str()), 0);
  EXPECT_NE(Transcript().find("cannot start"), std::string::npos) << Transcript();
}

}  // namespace

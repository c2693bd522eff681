// Annex files cut short, with a value missing from a line, with numbers that are no decimal
// numbers or beyond the bounds of their standard, and writes that fail half-way.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "annex/nad_file.h"
#include "annex/nad_notice.h"
#include "annex/nad_params.h"
#include "annex/nad_text_io.h"
#include "annex_test_support.h"
#include "foundation/code_page.h"
#include "fixtures/transcript_capture.h"

using annex_test::Scratch_Folders;
using annex_test::Text_File;
using annex_test::Write_Text;
using annex_test::Written;

namespace {

namespace fs = std::filesystem;

std::string Written_Set(const NAD_Params_Rec& set) {
  return Written([&](FILE* f) { Write_NAD_File(f, &set); });
}

// The user's annex "Benutzer": the German values with a stricter gamma_M2 of 1.40.
std::string User_Annex() {
  NAD_Params_Rec set = {};
  Init_NAD_Params_German_Annex(&set);
  set.kind = 5;
  std::snprintf(set.name, sizeof set.name, "%s", "Benutzer");
  set.ec3.ec3_1.gamma_M2 = 1.40;
  const std::string text = Written_Set(set);
  Free_NAD_Params(&set);
  return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The text with the last word of the line `line` lines below the section keyword removed.
std::string Without_Last_Value(const std::string& text, const std::string& key, int line) {
  std::size_t at = text.find("\n" + key + "\n");
  EXPECT_NE(at, std::string::npos) << key;
  at = text.find('\n', at + 1);
  for (int i = 0; i < line; ++i) at = text.find('\n', at + 1);
  const std::size_t end = text.find('\n', at + 1);
  const std::size_t word = text.find_last_of(' ', end);
  std::string t = text;
  return t.erase(word, end - word);
}

// Whether the text read into a fresh set is taken, and the set's gamma_M2 afterwards.
struct Read_Outcome {
  int read;
  double gamma_M2;
  std::string refused;
};
Read_Outcome Read(const std::string& text) {
  NAD_Params_Rec set = {};
  Reset_NAD_Params(&set);
  NAD_Forget_Refused_Value();
  FILE* file = Text_File(text);
  const int read = Read_NAD_File(file, &set);
  std::fclose(file);
  Read_Outcome outcome{read, set.ec3.ec3_1.gamma_M2, NAD_Refused_Value()};
  Free_NAD_Params(&set);
  return outcome;
}

TEST(NadFileFaults, AFileCutShortOrWithAValueMissingFromALineIsNotRead) {
  // Before, a file cut before its steel section was read with the recommended gamma_M2 = 1.25
  // under its own name, and a value deleted from a line shifted the values after it.
  const std::string text = User_Annex();
  ASSERT_EQ(Read(text).read, 1);
  EXPECT_DOUBLE_EQ(Read(text).gamma_M2, 1.40);
  const struct {
    const char* what;
    std::string text;
    const char* refused;  // the reason the warning gives; null: any
  } cases[] = {
      {"cut before the steel section", text.substr(0, text.find("\n\n#EC3\n")), "Abschnitt #EC3 fehlt"},
      {"cut to the name line", text.substr(0, text.find("\n\n#EC0\n") + 1), "Abschnitt #EC0 fehlt"},
      {"cut to the header", text.substr(0, text.find('\n') + 1), ""},
      {"cut in the steel section", text.substr(0, text.find(" EC3-8 Parameter")), "Abschnitt #EC3 ist unvollst"},
      {"the aluminium section missing", text.substr(0, text.find("\n\n#EC9\n")), "Abschnitt #EC9 fehlt"},
      // A value deleted: the values after it shift; their reader or the line check stops them
      // (a shifted value may also fall outside its range first: the reason varies).
      {"gamma_M1 deleted from the steel line", Replaced(text, " 5 1.000000 1.100000 1.400000", " 5 1.000000 1.400000"),
       nullptr},
      {"EN 1990 pair without its second factor", Without_Last_Value(text, "#EC0", 0), nullptr},
      {"concrete line one value short", Without_Last_Value(text, "#EC2", 1), nullptr},
      {"steel EC3-8 line one value short", Without_Last_Value(text, "#EC3", 6), nullptr},
      {"timber line one value short", Without_Last_Value(text, "#EC5", 4), nullptr},
      {"masonry factors one short", Without_Last_Value(text, "#EC6", 2), nullptr},
      {"aluminium factors one short", Without_Last_Value(text, "#EC9", 2), nullptr},
      // The same count of values on other lines: only the lines tell.
      {"gamma_M,fi moved to the next steel line",
       Replaced(text, " 1 1.000000\n 0.400000 0.750000", " 1\n 1.000000 0.400000 0.750000"),
       "Abschnitt #EC3 hat Zeilen mit zu wenigen oder zu vielen Werten"},
      {"two concrete lines joined",
       Replaced(text, " 2 0.750000 0.000000\n 2 0.150000", " 2 0.750000 0.000000 2 0.150000"),
       "Abschnitt #EC2 hat Zeilen"},
      {"a value added to the steel line", Replaced(text, " 5 1.000000 1.100000", " 5 1.000000 1.100000 1.100000"),
       nullptr},
      // A steel line marked as of the oldest version (three factors) with gamma_M1 deleted:
      // before, it was read as gamma_M0 1.00, gamma_M1 1.40, gamma_M2 1.00 (the accidental
      // gamma_M0 behind it) and used under its name.
      {"gamma_M1 deleted from a steel line of version 0",
       Replaced(text, " 5 1.000000 1.100000 1.400000", " 0 1.000000 1.400000"),
       "Abschnitt #EC3 hat Zeilen mit zu wenigen oder zu vielen Werten"},
      {"an EC3-8 line of version 1 one value short",
       Replaced(text, " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000",
                " 1 1.250000 1.000000 1.000000 1.000000 1.100000"),
       "Abschnitt #EC3 hat Zeilen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Read_Outcome r = Read(c.text);
    EXPECT_EQ(r.read, 0);
    // The set keeps what it held: nothing of the broken file is used.
    EXPECT_DOUBLE_EQ(r.gamma_M2, 1.25);
    if (c.refused) {
      EXPECT_EQ(r.refused.rfind(c.refused, 0), 0u) << r.refused;
    }
  }
}

// Steel sections of older versions carry fewer values, each version on the lines it wrote:
// read whole, they are used, with the defaults for what the version lacks.
TEST(NadFileFaults, SteelSectionsOfOlderVersionsAreReadLineByLine) {
  const std::string text = User_Annex();
  const std::size_t from = text.find(" EC3-1 Parameter\n") + 17;
  const std::size_t to = text.find(" EC3-8 Parameter");
  const std::string ec3_8 = text.substr(to, text.find("\n\n#EC5") - to);
  const struct {
    const char* what;
    std::string ec3_1;
    std::string ec3_8;
  } cases[] = {
      {"version 0: three factors", " 0 1.000000 1.100000 1.400000\n", ec3_8},
      {"version 3: the factors, the flag and gamma_M,fi", " 3 1.000000 1.100000 1.400000 1.0 1.0 1.15 1 1.0\n", ec3_8},
      {"version 4: and the buckling line", " 4 1.000000 1.100000 1.400000 1.0 1.0 1.15 1 1.0\n 0.4 0.75 0 1.0 1 1.0\n",
       ec3_8},
      {"EC3-8 version 1: the joint factors", text.substr(from, to - from),
       " EC3-8 Parameter\n 1 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string old_version = text;
    old_version.replace(from, text.find("\n\n#EC5") - from, c.ec3_1 + c.ec3_8);
    const Read_Outcome r = Read(old_version);
    EXPECT_EQ(r.read, 1) << r.refused;
    EXPECT_DOUBLE_EQ(r.gamma_M2, 1.40);
  }
}

// A line of an older steel layout one value short: its reader takes the first value of the next
// line in its place. Before, the warning named that value as if it were the missing one
// ("Teilsicherheitsbeiwert gM,fi = 0.4 liegt nicht zwischen 1.00 und 3.00": 0.4 is lambda_LT,0
// of the next line); now it names the line that is short, by its number in the file, and what
// it holds. A line whose values are all there but one out of its range keeps naming the value.
TEST(NadFileFaults, ALineOfAnOlderLayoutOneValueShortIsNamed) {
  const std::string text = User_Annex();
  const std::size_t from = text.find(" EC3-1 Parameter\n") + 17;
  const std::size_t to = text.find(" EC3-8 Parameter");
  // The number in the file of the line that begins at from.
  int line = 1;
  for (std::size_t i = 0; i < from; ++i) line += text[i] == '\n' ? 1 : 0;
  const struct {
    const char* what;
    std::string ec3_1;
    std::string refused;
  } cases[] = {
      {"version 4, gamma_M,fi missing", " 4 1.000000 1.100000 1.400000 1.0 1.0 1.15 1\n 0.4 0.75 0 1.0 1 1.0\n",
       "Abschnitt #EC3 hat Zeilen mit zu wenigen oder zu vielen Werten: Zeile " + std::to_string(line) +
           " hat 8 Werte statt 9"},
      {"version 4, beta missing from the buckling line",
       " 4 1.000000 1.100000 1.400000 1.0 1.0 1.15 1 1.0\n 0.4 0 1.0 1 1.0\n",
       "Abschnitt #EC3 hat Zeilen mit zu wenigen oder zu vielen Werten: Zeile " + std::to_string(line + 1) +
           " hat 5 Werte statt 6"},
      {"version 4, gamma_M,fi 0.4 on a whole line",
       " 4 1.000000 1.100000 1.400000 1.0 1.0 1.15 1 0.4\n 0.4 0.75 0 1.0 1 1.0\n",
       "Teilsicherheitsbeiwert gM,fi = 0.4 liegt nicht zwischen 1.00 und 3.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string old_version = text;
    old_version.replace(from, to - from, c.ec3_1);
    const Read_Outcome r = Read(old_version);
    EXPECT_EQ(r.read, 0);
    EXPECT_DOUBLE_EQ(r.gamma_M2, 1.25);
    EXPECT_EQ(r.refused, c.refused);
  }
}

// The EN 1990 section as an older writer put it: version 4 without the combination factors
// psi2,E of the last line, version 3 also without the footbridge pair (the eighth) of each of
// the four bridge groups; joined: the first two bridge pairs on one line (the same values, so
// that only the lines tell).
std::string With_Older_EC0(const std::string& text, int version, bool joined) {
  const std::size_t from = text.find("\n#EC0\n") + 6;
  const std::size_t to = text.find("\n\n#EC2\n");
  std::vector<std::string> lines;
  std::istringstream in(text.substr(from, to - from));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // 28 building pairs, 12 rows of psi, the version, then 4 bridge groups of 15 pairs.
  EXPECT_EQ(lines.size(), 155u);
  lines[40] = " " + std::to_string(version);
  if (version < 5) lines.pop_back();
  if (version <= 3)
    for (int group = 3; group >= 0; --group) lines.erase(lines.begin() + 41 + 15 * group + 7);
  if (joined) {
    lines[41] += lines[42];
    lines.erase(lines.begin() + 42);
  }
  std::string body;
  for (std::size_t i = 0; i < lines.size(); ++i) body += (i > 0 ? "\n" : "") + lines[i];
  return text.substr(0, from) + body + text.substr(to);
}

TEST(NadFileFaults, EN1990SectionsOfOlderVersionsAreReadLineByLine) {
  const std::string text = User_Annex();
  for (const int version : {3, 4}) {
    SCOPED_TRACE(version);
    EXPECT_EQ(Read(With_Older_EC0(text, version, false)).read, 1);
    const Read_Outcome joined = Read(With_Older_EC0(text, version, true));
    EXPECT_EQ(joined.read, 0);
    EXPECT_EQ(joined.refused.rfind("Abschnitt #EC0 hat Zeilen", 0), 0u) << joined.refused;
  }
}

TEST(NadFileFaults, ACutUserAnnexIsNotUsedUnderItsName) {
  Scratch_Folders folders;
  const std::string text = User_Annex();
  Write_Text(folders.dram() / "NADS" / "1.NAD", text.substr(0, text.find("\n\n#EC3\n")));
  Transcript_Capture transcript;
  const int before = NAD_Warning_Count();
  Load_NAD_By_Name("Benutzer");
  // The project's annex: no run goes on with other values, so no warning offers them; the
  // words of the stop name the file and what is missing.
  EXPECT_EQ(NAD_Warning_Count() - before, 0) << transcript.Text();
  EXPECT_EQ(NAD_Request_Unread_Text(), "Der nationale Anhang \"Benutzer\" der Position (" + User_NAD_File_Path(1) +
                                           ") kann nicht gelesen werden: Abschnitt #EC3 fehlt");
  EXPECT_FALSE(NAD_Request_Met());
  EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
  EXPECT_EQ(NAD_Active_Set_Is_Fallback(), 1);
}

TEST(NadFileFaults, NumbersAreDecimal) {
  // Before, "0x1p1" was read as gamma_M2 = 2.00.
  const std::string text = User_Annex();
  const std::string gamma_M2 = " 5 1.000000 1.100000 1.400000 ";
  const struct {
    const char* number;
    int read;
    double gamma_M2;
  } cases[] = {
      {"0x1p1", 0, 1.25},    {"0X1.4p0", 0, 1.25}, {"1.4.0", 0, 1.25},  {"1,40", 0, 1.25},
      {"infinity", 0, 1.25}, {"1.4x", 0, 1.25},    {"1.4e0", 1, 1.40}, {"+1.40", 1, 1.40},
      {"14e-1", 1, 1.40},    {"1.40", 1, 1.40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    const Read_Outcome r = Read(Replaced(text, gamma_M2, std::string(" 5 1.000000 1.100000 ") + c.number + " "));
    EXPECT_EQ(r.read, c.read);
    EXPECT_DOUBLE_EQ(r.gamma_M2, c.gamma_M2);
  }
  // An int field written as a fraction or in hexadecimal: the masonry section's code.
  EXPECT_EQ(Read(Replaced(text, "\n\n#EC6\n 1\n 1\n", "\n\n#EC6\n 1\n 0x1\n")).read, 0);
  EXPECT_EQ(Read(Replaced(text, "\n\n#EC6\n 1\n 1\n", "\n\n#EC6\n 1\n 1.0\n")).read, 0);
}

TEST(NadFileFaults, FactorsBeyondTheBoundsOfTheirStandardAreRefused) {
  // The bounds: alpha_cc 0.8 to 1.0 (EN 1992-1-1 3.1.6(1), EN 1992-2 3.1.6(101)); lambda_LT,0
  // at most 0.4 and beta at least 0.75 (EN 1993-1-1 6.3.2.3); k_c 0.6 to 1.0 (Table 6.6) and
  // so f 0.8 to 1.0; eta 1.0 to 1.2 (EN 1993-1-5 5.1).
  const struct {
    const char* what;
    void (*set)(NAD_Params_Rec*, double);
    double value;
    const char* refused;  // "" when it is read
  } cases[] = {
      {"alpha_cc 0.79", [](NAD_Params_Rec* s, double v) { s->ec2.alpha_cc = v; }, 0.79, "Beiwert acc = 0.79"},
      {"alpha_cc 1.01", [](NAD_Params_Rec* s, double v) { s->ec2.alpha_cc = v; }, 1.01, "Beiwert acc = 1.01"},
      {"alpha_cc 0.80", [](NAD_Params_Rec* s, double v) { s->ec2.alpha_cc = v; }, 0.80, ""},
      {"alpha_cc 1.00", [](NAD_Params_Rec* s, double v) { s->ec2.alpha_cc = v; }, 1.00, ""},
      {"alpha_cc of bridges 1.1", [](NAD_Params_Rec* s, double v) { s->ec2.alpha_cc_bridge = v; }, 1.1,
       "Beiwert acc (Br"},
      {"lambda_LT,0 0.41", [](NAD_Params_Rec* s, double v) { s->ec3.ec3_1.lambda_LT0 = v; }, 0.41, "Plateaul"},
      {"lambda_LT,0 0.20", [](NAD_Params_Rec* s, double v) { s->ec3.ec3_1.lambda_LT0 = v; }, 0.20, ""},
      {"beta 0.74", [](NAD_Params_Rec* s, double v) { s->ec3.ec3_1.beta = v; }, 0.74, "Beiwert beta = 0.74"},
      {"beta 1.00", [](NAD_Params_Rec* s, double v) { s->ec3.ec3_1.beta = v; }, 1.00, ""},
      // Named as read: rounded to two decimals it would seem to lie inside the bounds.
      {"beta 1.0001", [](NAD_Params_Rec* s, double v) { s->ec3.ec3_1.beta = v; }, 1.0001,
       "Beiwert beta = 1.0001 liegt nicht zwischen 0.75 und 1.00"},
      {"lambda_LT,0 0.400001", [](NAD_Params_Rec* s, double v) { s->ec3.ec3_1.lambda_LT0 = v; }, 0.400001,
       "Plateaulänge lambda_LT,0 = 0.400001 liegt"_cp},
      {"k_c 0.59", [](NAD_Params_Rec* s, double v) { s->ec3.ec3_1.kc = v; }, 0.59, "Korrekturbeiwert k_c = 0.59"},
      {"k_c 1.05", [](NAD_Params_Rec* s, double v) { s->ec3.ec3_1.kc = v; }, 1.05, "Korrekturbeiwert k_c = 1.05"},
      {"k_c 0.60", [](NAD_Params_Rec* s, double v) { s->ec3.ec3_1.kc = v; }, 0.60, ""},
      {"f 0.79", [](NAD_Params_Rec* s, double v) { s->ec3.ec3_1.f = v; }, 0.79, "Modifikationsfaktor f = 0.79"},
      {"f 1.10", [](NAD_Params_Rec* s, double v) { s->ec3.ec3_1.f = v; }, 1.10, "Modifikationsfaktor f = 1.1"},
      {"eta 1.25", [](NAD_Params_Rec* s, double v) { s->ec3.ec3_8.eta = v; }, 1.25, "Beiwert eta = 1.25"},
      {"eta 0.90", [](NAD_Params_Rec* s, double v) { s->ec3.ec3_8.eta = v; }, 0.90, "Beiwert eta = 0.9"},
      {"eta 1.00", [](NAD_Params_Rec* s, double v) { s->ec3.ec3_8.eta = v; }, 1.00, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NAD_Params_Rec set = {};
    Init_NAD_Params_German_Annex(&set);
    c.set(&set, c.value);
    const Read_Outcome r = Read(Written_Set(set));
    Free_NAD_Params(&set);
    EXPECT_EQ(r.read, c.refused[0] == '\0' ? 1 : 0);
    EXPECT_EQ(r.refused.rfind(c.refused, 0), 0u) << r.refused;
  }
}

// Runs save with files limited to 2 kB (the annex is about 4.4 kB): the write fails half-way.
template <class Save>
int With_Small_File_Limit(Save save) {
  rlimit old_limit{};
  EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 2048;
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int result = save();
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  return result;
}

TEST(NadFileFaults, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  // Before, the file was opened with "w": 2048 of its bytes were left, and 1 was answered.
  Scratch_Folders folders;
  const fs::path user = folders.dram() / "NADS" / "4.NAD";
  const std::string old_user = User_Annex();
  Write_Text(user, old_user);
  NAD_Params_Rec set = {};
  Init_NAD_Params_Standard_Annex(&set);
  std::snprintf(set.name, sizeof set.name, "%s", "Neu");
  ASSERT_GT(Written_Set(set).size(), 4000u);
  EXPECT_EQ(With_Small_File_Limit([&] { return Save_User_NAD_File(4, &set); }), 0);
  EXPECT_EQ(File_Text(user), old_user);

  const fs::path exported = folders.root() / "P1_EC2.NAD";
  Write_Text(exported, "alt\n");
  const std::string base = (folders.root() / "P1").string();
  EXPECT_EQ(With_Small_File_Limit([&] { return Export_Active_NAD_File(base.c_str()); }), 0);
  EXPECT_EQ(File_Text(exported), "alt\n");
  // No temporary file is left beside them.
  for (const fs::path& folder : {folders.dram() / "NADS", folders.root()})
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_TRUE(entry.is_directory() || entry.path().extension() == ".NAD") << entry.path();

  // Without the limit both are written whole.
  EXPECT_EQ(Save_User_NAD_File(4, &set), 1);
  EXPECT_EQ(File_Text(user), Written_Set(set));
  EXPECT_EQ(Export_Active_NAD_File(base.c_str()), 1);
  EXPECT_EQ(File_Text(exported).substr(0, 13), "NAD/Version 1");
  Free_NAD_Params(&set);
}

}  // namespace

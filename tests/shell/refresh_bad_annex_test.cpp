// Annex files and the import log of a batch run that cannot be used: no FIFO in place of a file
// blocks the run, and a project whose annex is not there, or is there but does not read whole,
// is not verified with another one.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using reference_deck::Run_Jxec3;

// The text with its first occurrence of from replaced.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The German annex of the data folder as the user annex "Nord" (kind 4).
std::string Nord_Annex() {
  const std::string german = File_Text(fs::path(JX_DATA_DIR) / "NAD" / "Deutschland.NAD");
  return Replaced(german, " 18 \xAE" "Deutschland\xAF", " 4 \xAE" "Nord\xAF");
}

// The example position in a fresh folder, its project naming the annex.
struct Position {
  Temp_Folder folder;
  explicit Position(const std::string& annex) {
    const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / "position";
    folder.Write("P1_01.INP", Replaced(File_Text(example / "P1_01.INP"), "\xAE" "Deutschland\xAF",
                                       "\xAE" + annex + "\xAF"));
    folder.Write("P1_01.TXT", File_Text(example / "P1_01.TXT"));
    fs::create_directories(folder.File("dram/NADS"));
  }
  int Run(const std::string& env = "") { return Run_Jxec3(folder.Path(), "P1 5 1 1 -refresh", env, 30); }
  std::string List() const { return folder.Read("P1_01.OLI"); }
  std::string Transcript() const { return folder.Exists("transcript") ? folder.Read("transcript") : ""; }
};

// The partial factor for instability as the list prints it ("└╬\M1╬r = 1.10").
std::string Gamma_M1_Line(const char* value) { return std::string("\\M1\xCEr = ") + value; }

const char* const Unreadable = "kann nicht gelesen werden";

// A user annex with a number that is not finite, a partial factor of 0, a garbled number or a
// section cut short is not used: before, such values went into the list ("└╬\M1╬r = nan");
// later the project was verified with the recommended values ("NA: EC-Standardparameter",
// exit 1, the warning only in the transcript). The project's annex cannot be had: the run
// stops with 2, naming the file and what does not read, the input as it was, no list.
TEST(RefreshBadAnnex, AProjectWhoseAnnexDoesNotReadWholeIsNotVerified) {
  const std::string nord = Nord_Annex();
  // The EC3-1 line of the German annex: version 5, gamma_M0 1.00, gamma_M1 1.10, …
  const std::string gamma_M1 = " 5 1.000000 1.100000 ";
  const struct {
    const char* what;
    std::string annex;
    const char* named;  // what the warning names, "" for none
  } cases[] = {
      {"gamma_M1 nan", Replaced(nord, gamma_M1, " 5 1.000000 nan "), ""},
      {"gamma_M1 inf", Replaced(nord, gamma_M1, " 5 1.000000 inf "), ""},
      {"gamma_M1 0", Replaced(nord, gamma_M1, " 5 1.000000 0.000000 "),
       "Teilsicherheitsbeiwert gM1 = 0 liegt nicht zwischen 1.00 und 3.00"},
      {"gamma_M1 garbled", Replaced(nord, gamma_M1, " 5 1.000000 1.1x0000 "), ""},
      {"EC3 section cut", nord.substr(0, nord.find(" EC3-8 Parameter\n 4 1.250000 ") + 28), ""},
      // Implausible factors of a resistance: gamma_M2 0.01 verified the joint at a hundredth of
      // its resistance, 1e300 was printed with 310 digits.
      {"gamma_M2 0.01", Replaced(nord, gamma_M1 + "1.250000", gamma_M1 + "0.010000"),
       "Teilsicherheitsbeiwert gM2 = 0.01 liegt nicht zwischen 1.00 und 3.00"},
      {"gamma_M2 1e300", Replaced(nord, gamma_M1 + "1.250000", gamma_M1 + "1e300"),
       "Teilsicherheitsbeiwert gM2 = 1e+300 liegt nicht zwischen 1.00 und 3.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Position p("Nord");
    p.folder.Write("dram/NADS/1.NAD", c.annex);
    p.folder.Write("P1_01.OLI", "alt\n");
    const std::string input = p.folder.Read("P1_01.INP");
    EXPECT_EQ(p.Run(), 2) << p.folder.Read("err");
    const std::string err = p.folder.Read("err");
    const std::string named = std::string(c.named).empty() ? "" : std::string(": ") + c.named;
    EXPECT_NE(err.find("jxec3: Der nationale Anhang \"Nord\" der Position (" + p.folder.File("dram/NADS/1.NAD") +
                       ") kann nicht gelesen werden"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find(named + ", und mit einem anderen wird nicht nachgewiesen; keine Liste erstellt.\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(Occurrences(p.Transcript(), "EC-Standardparameter"), 0) << p.Transcript();
    EXPECT_FALSE(p.folder.Exists("P1_01.OLI"));
    EXPECT_EQ(p.folder.Read("P1_01.INP"), input);
  }
  // The same annex whole is used as it stands: gamma_M1 1.10 of the German annex.
  Position p("Nord");
  p.folder.Write("dram/NADS/1.NAD", nord);
  EXPECT_EQ(p.Run(), 1) << p.folder.Read("err");
  EXPECT_EQ(p.Transcript(), "");
  EXPECT_NE(p.List().find("NA: Nord (benutzerdefiniert)"), std::string::npos);
  EXPECT_NE(p.List().find(Gamma_M1_Line("1.10")), std::string::npos);
}

// Two user files of one name: the first is used, and the warning names both files and the one
// that is used.
TEST(RefreshBadAnnex, TwoUserAnnexesOfOneNameAreBothNamed) {
  Position p("Nord");
  const std::string nord = Nord_Annex();
  p.folder.Write("dram/NADS/1.NAD", nord);
  p.folder.Write("dram/NADS/2.NAD", Replaced(nord, " 5 1.000000 1.100000 ", " 5 1.000000 1.200000 "));
  EXPECT_EQ(p.Run(), 1) << p.folder.Read("err");
  const std::string first = p.folder.File("dram/NADS/1.NAD"), second = p.folder.File("dram/NADS/2.NAD");
  EXPECT_EQ(Occurrences(p.Transcript(), "warning:"), 1) << p.Transcript();
  EXPECT_NE(p.Transcript().find(first + ", " + second), std::string::npos) << p.Transcript();
  EXPECT_NE(p.Transcript().find("Verwendet wird " + first), std::string::npos) << p.Transcript();
  EXPECT_NE(p.List().find(Gamma_M1_Line("1.10")), std::string::npos);
}

// A FIFO without a writer blocked the run at its open for ever (the time-out of the run turns
// a hang into the answer 124): in place of a user annex, of the built-in annex of the data
// folder and of the backup of the import information.
TEST(RefreshBadAnnex, FifosInPlaceOfAnnexFilesAndTheImportLogDoNotBlock) {
  {
    SCOPED_TRACE("user annex");
    Position p("Nord");
    ASSERT_EQ(mkfifo(p.folder.File("dram/NADS/1.NAD").c_str(), 0600), 0);
    // The FIFO is named and passed over; with no annex "Nord" the run stops (before, the German
    // annex stood in and the run ended with 1).
    EXPECT_EQ(p.Run(), 2) << p.folder.Read("err");
    EXPECT_NE(p.Transcript().find(p.folder.File("dram/NADS/1.NAD") +
                                  " wird übergangen (an ihrer Stelle steht eine FIFO-Datei)."),
              std::string::npos)
        << p.Transcript();
    EXPECT_FALSE(p.folder.Exists("P1_01.OLI"));
  }
  {
    SCOPED_TRACE("built-in annex");
    Position p("Deutschland");
    // A data folder whose German annex is a FIFO; everything else as in the build's.
    const fs::path data = p.folder.File("data");
    fs::create_directories(data / "NAD");
    for (const fs::directory_entry& e : fs::directory_iterator(JX_DATA_DIR))
      if (e.path().filename() != "NAD") fs::create_symlink(e.path(), data / e.path().filename());
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(JX_DATA_DIR) / "NAD"))
      if (e.path().filename() != "Deutschland.NAD") fs::create_symlink(e.path(), data / "NAD" / e.path().filename());
    ASSERT_EQ(mkfifo((data / "NAD" / "Deutschland.NAD").c_str(), 0600), 0);
    // The project's annex is not to be had: no list with another one.
    EXPECT_EQ(p.Run("DATA='" + data.string() + "'"), 2) << p.folder.Read("err");
    EXPECT_NE(p.folder.Read("err").find("Der nationale Anhang \"Deutschland\" der Position"), std::string::npos);
    EXPECT_NE(p.folder.Read("err").find(Unreadable), std::string::npos);
    EXPECT_FALSE(p.folder.Exists("P1_01.OLI"));
  }
  {
    SCOPED_TRACE("backup of the import information");
    Position p("Deutschland");
    p.folder.Write("P1_01.EXP", "Import\n");
    ASSERT_EQ(mkfifo(p.folder.File("P1_01_TMP.EXP").c_str(), 0600), 0);
    EXPECT_EQ(p.Run(), 1) << p.folder.Read("err");
    EXPECT_EQ(p.folder.Read("P1_01.EXP"), "Import\n");
    EXPECT_TRUE(p.folder.Exists("P1_01.OLI"));
  }
}

// Before, the user annexes were read up to the first gap: with 6.NAD deleted, or a folder, a
// FIFO or a dangling link in its place, a project naming the annex of 20.NAD was verified with
// "Deutschland" (exit 1, one warning line). Every annex that reads whole is found now.
TEST(RefreshBadAnnex, AGapAmongTheUserAnnexesHidesNone) {
  const std::string nord = Nord_Annex();
  const char* const gaps[] = {"deleted", "folder", "fifo", "dangling link"};
  for (const std::string gap : gaps) {
    SCOPED_TRACE(gap);
    Position p("Nord");
    for (int n = 1; n <= 20; ++n)
      if (n != 6)
        p.folder.Write("dram/NADS/" + std::to_string(n) + ".NAD",
                       n == 20 ? nord : Replaced(nord, "\xAENord\xAF", "\xAE" "A" + std::to_string(n) + "\xAF"));
    const std::string six = p.folder.File("dram/NADS/6.NAD");
    if (gap == "folder") fs::create_directory(six);
    if (gap == "fifo") {
      ASSERT_EQ(mkfifo(six.c_str(), 0600), 0);
    }
    if (gap == "dangling link") fs::create_symlink("weg.NAD", six);
    EXPECT_EQ(p.Run(), 1) << p.folder.Read("err");
    EXPECT_NE(p.List().find("NA: Nord (benutzerdefiniert)"), std::string::npos);
    EXPECT_NE(p.List().find(Gamma_M1_Line("1.10")), std::string::npos);
    EXPECT_EQ(Occurrences(p.Transcript(), "warning:"), gap == "deleted" ? 0 : 1) << p.Transcript();
    if (gap != "deleted") {
      EXPECT_NE(p.Transcript().find(six + " wird übergangen"), std::string::npos) << p.Transcript();
    }
  }
}

// A project whose annex is nowhere (no such user annex, or no user folder at all) was verified
// with "Deutschland" and ended with 1 like a finished run, only the transcript saying so. It
// stops now with 2 and a line naming the annex; the input stays byte for byte and the old list
// is taken away, so that no list looks like this run's. A built-in annex is found as before.
TEST(RefreshBadAnnex, AProjectWhoseAnnexIsNotThereIsNotVerified) {
  const struct {
    const char* what;
    const char* annex;
    const char* env;
    const char* said;  // "" for a run that verifies
  } cases[] = {
      {"no such annex", "Nord", "",
       "jxec3: Der nationale Anhang \"Nord\" der Position kann nicht gefunden werden, und mit einem anderen wird "
       "nicht nachgewiesen; keine Liste erstellt.\n"},
      {"no user folder", "Nord", "env -u DRAM",
       "jxec3: Der nationale Anhang \"Nord\" der Position kann nicht gefunden werden (die Umgebungsvariable DRAM "
       "des Benutzerordners ist nicht gesetzt), und mit einem anderen wird nicht nachgewiesen; keine Liste erstellt.\n"},
      {"built-in annex", "EC-Standardparameter", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Position p(c.annex);
    const std::string input = p.folder.Read("P1_01.INP");
    p.folder.Write("P1_01.OLI", "#CONTENTS\n POS. alt\n");
    const int run = p.Run(c.env);
    if (*c.said != '\0') {
      EXPECT_EQ(run, 2);
      EXPECT_EQ(p.folder.Read("err"), c.said);
      EXPECT_FALSE(p.folder.Exists("P1_01.OLI"));
    } else {
      EXPECT_EQ(run, 1) << p.folder.Read("err");
      EXPECT_NE(p.List().find("NA: EC-Standardparameter"), std::string::npos);
    }
    EXPECT_EQ(p.folder.Read("P1_01.INP"), input);
  }
}

}  // namespace

namespace {

// The window with a project whose annex is there but cut, and an event script that would save:
// a box names the file and what is missing, and the session ends as leaving without saving
// (before, it went on with the recommended values and saved the position so).
TEST(WindowBadAnnex, AProjectWhoseAnnexDoesNotReadWholeIsNeitherVerifiedNorSaved) {
  const std::string nord = Nord_Annex();
  Position p("Nord");
  p.folder.Write("dram/NADS/1.NAD", nord.substr(0, nord.find("\n\n#EC3\n")));
  p.folder.Write("P1_01.OLI", "alt\n");
  const std::string input = p.folder.Read("P1_01.INP");
  // The X button, then OK of the end dialog with its preset "speichern und beenden".
  p.folder.Write("script", "click 1249 27\nclick 740 570\n");
  EXPECT_EQ(Run_Jxec3(p.folder.Path(), "P1 5 1 1", "JX_UI_SCRIPT='" + p.folder.File("script") + "'", 60), 0)
      << p.folder.Read("err");
  const std::string transcript = p.Transcript();
  EXPECT_NE(transcript.find("Der nationale Anhang \"Nord\" der Position (" + p.folder.File("dram/NADS/1.NAD") +
                            ") kann nicht gelesen werden: Abschnitt #EC3 fehlt."),
            std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("Mit einem anderen wird weder nachgewiesen noch gespeichert:"), std::string::npos)
      << transcript;
  EXPECT_EQ(transcript.find("Es gelten die EC-Standardparameter"), std::string::npos) << transcript;
  EXPECT_EQ(p.folder.Read("P1_01.INP"), input);
  EXPECT_EQ(p.List(), "alt\n");
}

}  // namespace

// The published verification deck: each example position under examples/published/ is a worked
// example or a tabulated standard joint of a public design guide (SOURCE.md), and its file
// FIGURES names the published figures, where the verification list prints the program's value,
// and the tolerance with its cause. The lists are the positions' expected lists, which the
// reference deck ties to what the program writes. docs/verification-deck.md and the deck line
// of README.md are made from the same figures (scripts/verification_deck.sh); the test fails
// when they differ from what the figures give now.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"

namespace {

namespace fs = std::filesystem;

// One line of FIGURES: "figure | where | published | unit | tolerance | cause".
struct Figure {
  std::string label, where, published_text, unit, cause;
  double published = 0.0;
  double tolerance = 0.0;           // % either side of the expected deviation
  double expected_deviation = 0.0;  // % a cause explains; 0 for agreement
  double numerator = 0.0;           // "K/x": the publication's figure is K over the program's value
};

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::vector<std::string> Split(const std::string& s, const std::string& by) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = s.find(by, from)) != std::string::npos; from = at + by.size()) parts.push_back(Trim(s.substr(from, at - from)));
  parts.push_back(Trim(s.substr(from)));
  return parts;
}

// The figures of a FIGURES text; a line that does not parse is reported in errors. The where
// field is a chain "A >> B >> key" searched in turn; a published figure that is the quotient K
// over the program's value carries "K/x" after the key: "key ~ 2.5305e6/x".
std::vector<Figure> Read_Figures(const std::string& text, std::string* errors) {
  std::vector<Figure> figures;
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (Trim(line).empty() || Trim(line)[0] == '#') continue;
    const std::vector<std::string> f = Split(line, "|");
    char* end = nullptr;
    Figure fig;
    if (f.size() == 6) {
      fig.label = f[0], fig.where = f[1], fig.published_text = f[2], fig.unit = f[3], fig.cause = f[5];
      fig.published = std::strtod(f[2].c_str(), &end);
    }
    const bool published_ok = f.size() == 6 && end != nullptr && *end == '\0' && !f[2].empty();
    // Tolerance "1" or an explained deviation "+146.0±1".
    bool tolerance_ok = false;
    if (published_ok) {
      const std::string& t = f[4];
      const size_t pm = t.find("±");
      if (pm == std::string::npos) {
        fig.tolerance = std::strtod(t.c_str(), &end);
        tolerance_ok = end != t.c_str() && *end == '\0';
      } else {
        const std::string deviation = t.substr(0, pm), rest = t.substr(pm + std::string("±").size());
        fig.expected_deviation = std::strtod(deviation.c_str(), &end);
        const bool deviation_ok = end != deviation.c_str() && *end == '\0';
        fig.tolerance = std::strtod(rest.c_str(), &end);
        tolerance_ok = deviation_ok && end != rest.c_str() && *end == '\0' && !fig.cause.empty();
      }
    }
    const size_t tilde = fig.where.find(" ~ ");
    if (tilde != std::string::npos) {
      fig.numerator = std::strtod(fig.where.c_str() + tilde + 3, &end);
      tolerance_ok = tolerance_ok && std::string(end) == "/x";
      fig.where = Trim(fig.where.substr(0, tilde));
    }
    // Every deviation beyond 1 % needs its cause.
    if (!published_ok || !tolerance_ok || fig.tolerance < 0.0 ||
        (std::fabs(fig.expected_deviation) + fig.tolerance > 1.0 && fig.cause.empty())) {
      if (errors != nullptr) *errors += "line " + std::to_string(n) + ": " + line + "\n";
      continue;
    }
    figures.push_back(fig);
  }
  return figures;
}

// The list's text without its markup (╬ and the character it marks, colour blocks ╬{…}), in UTF-8.
std::string Plain_List(const std::string& raw) {
  std::string cp850;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (static_cast<unsigned char>(raw[i]) != 0xCE) {
      cp850 += raw[i];
    } else if (i + 1 < raw.size() && raw[i + 1] == '{') {
      const size_t end = raw.find('}', i);
      i = end == std::string::npos ? raw.size() : end;
    } else {
      ++i;
    }
  }
  return List_Font_To_Utf8(cp850);
}

int Decimals(const std::string& number) {
  const size_t dot = number.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(number.size() - dot - 1);
}

// The number printed right after the last link of the where chain, each link searched after
// the one before; a later occurrence of the last link serves when the first is not followed by
// a number. False when the chain or the number is not there.
bool Program_Value(const std::string& plain, const std::string& where, double* value, int* decimals = nullptr) {
  const std::vector<std::string> chain = Split(where, ">>");
  size_t at = 0;
  for (size_t i = 0; i + 1 < chain.size(); ++i) {
    at = plain.find(chain[i], at);
    if (at == std::string::npos) return false;
    at += chain[i].size();
  }
  const std::string& key = chain.back();
  for (at = plain.find(key, at); at != std::string::npos; at = plain.find(key, at + 1)) {
    const char* start = plain.c_str() + at + key.size();
    while (*start == ' ') ++start;
    char* end = nullptr;
    const double v = std::strtod(start, &end);
    if (end != start) {
      *value = v;
      if (decimals != nullptr) *decimals = Decimals(std::string(start, static_cast<size_t>(end - start)));
      return true;
    }
  }
  return false;
}

// Deviation of the program's figure from the published one, %.
double Deviation(const Figure& f, double program) { return 100.0 * (program - f.published) / f.published; }

std::string Format(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

std::string Signed(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%+.1f", v);
  return std::string(text) == "-0.0" ? "+0.0" : text;
}

// The first line of SOURCE.md that begins with prefix, without it.
std::string Source_Line(const std::string& source, const std::string& prefix) {
  std::istringstream in(source);
  for (std::string line; std::getline(in, line);)
    if (line.compare(0, prefix.size(), prefix) == 0) return Trim(line.substr(prefix.size()));
  return "";
}

struct Deck_Counts {
  int figures = 0, within_1 = 0, within_3 = 0;
};

std::string Summary(const Deck_Counts& c) {
  return "Of " + std::to_string(c.figures) + " published figures, " + std::to_string(c.within_1) +
         " agree within 1 % and " + std::to_string(c.within_3) + " within 3 % (the " +
         std::to_string(c.within_1) + " among them).";
}

std::string Readme_Line(const Deck_Counts& c) {
  return "Published verification deck ([docs/verification-deck.md](docs/verification-deck.md)): " + Summary(c);
}

fs::path Published_Folder() { return fs::path(JX_SOURCE_DIR) / "examples" / "published"; }

std::vector<fs::path> Published_Cases() {
  std::vector<fs::path> cases;
  if (!fs::is_directory(Published_Folder())) return cases;
  for (const auto& entry : fs::directory_iterator(Published_Folder()))
    if (entry.is_directory() && fs::exists(entry.path() / "FIGURES")) cases.push_back(entry.path());
  std::sort(cases.begin(), cases.end());
  return cases;
}

// Replaces the line that begins like line in text; false when there is none.
bool Replace_Line(std::string* text, const std::string& line) {
  const std::string start = line.substr(0, line.find(':') + 1);
  const size_t at = text->find("\n" + start);
  if (at == std::string::npos) return false;
  const size_t end = text->find('\n', at + 1);
  text->replace(at + 1, (end == std::string::npos ? text->size() : end) - at - 1, line);
  return true;
}

TEST(PublishedDeck, FiguresAgreeWithThePublicationsWithinTheirTolerance) {
  const std::vector<fs::path> cases = Published_Cases();
  ASSERT_FALSE(cases.empty()) << "no published case under " << Published_Folder();
  Deck_Counts counts;
  std::string tables;
  for (const fs::path& position : cases) {
    const std::string name = position.filename().string();
    SCOPED_TRACE(name);
    std::string errors;
    const std::vector<Figure> figures = Read_Figures(File_Text(position / "FIGURES"), &errors);
    EXPECT_TRUE(errors.empty()) << "FIGURES lines that do not parse or lack a cause:\n" << errors;
    EXPECT_FALSE(figures.empty());
    const std::string source = File_Text(position / "SOURCE.md");
    ASSERT_FALSE(source.empty()) << name << "/SOURCE.md is missing";
    const std::string plain = Plain_List(File_Text(position / "expected" / "P1_01.OLI"));
    ASSERT_FALSE(plain.empty()) << name << "/expected/P1_01.OLI is missing";
    tables += "\n## " + Source_Line(source, "# ") + "\n\n" + Source_Line(source, "Source:") +
              " Inputs, assumptions and figures: [examples/published/" + name + "/SOURCE.md](../examples/published/" +
              name + "/SOURCE.md).\n\n| figure | published | program | deviation % | cause of a deviation above 1 % |\n"
              "|---|---|---|---|---|\n";
    for (const Figure& f : figures) {
      double printed = 0.0;
      int printed_decimals = 0;
      ASSERT_TRUE(Program_Value(plain, f.where, &printed, &printed_decimals)) << f.label << ": \"" << f.where << "\" is not in the list";
      const double program = f.numerator != 0.0 ? f.numerator / printed : printed;
      const double deviation = Deviation(f, program);
      EXPECT_NEAR(deviation, f.expected_deviation, f.tolerance)
          << f.label << ": published " << f.published_text << ", program " << program;
      ++counts.figures;
      if (std::fabs(deviation) <= 1.0) ++counts.within_1;
      if (std::fabs(deviation) <= 3.0) ++counts.within_3;
      tables += "| " + f.label + " | " + f.published_text + " " + f.unit + " | " +
                // As the list prints it; a quotient one decimal finer than the publication.
                Format(program, f.numerator != 0.0 ? Decimals(f.published_text) + 1 : printed_decimals) + " " + f.unit + " | " + Signed(deviation) + " | " +
                (std::fabs(deviation) > 1.0 ? f.cause : "") + " |\n";
    }
  }
  const std::string not_enterable = File_Text(Published_Folder() / "NOT_ENTERABLE.md");
  const std::string doc =
      "# Published verification deck\n\n"
      "Worked examples and tabulated standard joints of public design guides, entered as example "
      "positions under `examples/published/` and verified in CI with the reference deck. Each table "
      "compares a published figure with the program's, deviation = (program − published)/published. "
      "Every deviation above 1 % has its cause, worked out by hand. Made by `scripts/verification_deck.sh` "
      "from the figures `tests/shell/published_deck_test.cpp` checks; do not edit by hand.\n\n" +
      Summary(counts) + "\n" + tables +
      (not_enterable.empty() ? "" : "\n" + not_enterable);
  const fs::path doc_path = fs::path(JX_SOURCE_DIR) / "docs" / "verification-deck.md";
  const fs::path readme_path = fs::path(JX_SOURCE_DIR) / "README.md";
  std::string readme = File_Text(readme_path);
  if (reference_deck::Rewrite_Requested()) {
    std::ofstream(doc_path, std::ios::binary) << doc;
    ASSERT_TRUE(Replace_Line(&readme, Readme_Line(counts))) << "README.md has no line \"Published verification deck (…\"";
    std::ofstream(readme_path, std::ios::binary) << readme;
    std::printf("rewrote %s and the deck line of %s\n", doc_path.c_str(), readme_path.c_str());
    return;
  }
  EXPECT_EQ(File_Text(doc_path), doc) << "docs/verification-deck.md is stale: run scripts/verification_deck.sh";
  EXPECT_NE(readme.find("\n" + Readme_Line(counts) + "\n"), std::string::npos)
      << "README.md lacks the line: " << Readme_Line(counts);
}

// Each position's input file is the one its SOURCE.md names as written by the example writer:
// the writer writes it again byte for byte, so that the entered joint cannot drift from the
// description in tools/example_writer/published_joints.cpp.
TEST(PublishedDeck, InputFilesAreWhatTheExampleWriterWrites) {
  const fs::path writer = fs::path(JX_BINARY_DIR) / "bin" / "jxec3-write-example";
  const std::vector<fs::path> cases = Published_Cases();
  ASSERT_FALSE(cases.empty());
  for (const fs::path& position : cases) {
    const std::string name = position.filename().string();
    SCOPED_TRACE(name);
    Temp_Folder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string command = "DATA='" + std::string(JX_DATA_DIR) + "' '" + writer.string() + "' published/" + name +
                                " '" + folder.File("P1_01.INP") + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_TRUE(folder.Read("P1_01.INP") == File_Text(position / "P1_01.INP"))
        << "examples/published/" << name << "/P1_01.INP differs from what jxec3-write-example writes";
  }
}

// The reader of FIGURES and the search in the list, on a small list of the program's markup.
TEST(PublishedDeck, FiguresFindTheirValuesInTheList) {
  std::string errors;
  const std::vector<Figure> figures = Read_Figures(
      "# comment\n"
      "M_j,Rd | 2. Lk 1 >> Mj,Rd = | 339.9 | kNm | 3 | weld open\n"
      "L_b,min | Sj,ini = ~ 2.5305e6/x | 7.18 | m | 1 |\n"
      "V_j,Rd | Vj,Rd = | 455 | kN | +146.0±1 | every bolt at 0.28 F_v,Rd\n"
      "no cause | Mj,Rd = | 100 | kNm | 2 |\n"
      "explained deviation without a cause | Mj,Rd = | 100 | kNm | +5±1 |\n"
      "short | line\n",
      &errors);
  ASSERT_EQ(figures.size(), 3u);
  EXPECT_EQ(errors.substr(0, 8), "line 5: ");
  EXPECT_NE(errors.find("line 6: "), std::string::npos);
  EXPECT_NE(errors.find("line 7: "), std::string::npos);
  EXPECT_DOUBLE_EQ(figures[1].numerator, 2.5305e6);
  EXPECT_EQ(figures[1].where, "Sj,ini =");
  EXPECT_DOUBLE_EQ(figures[2].expected_deviation, 146.0);
  EXPECT_DOUBLE_EQ(figures[2].tolerance, 1.0);
  // ╬\ and ╬r mark subscripts, ╬{C …} colours; after the second Lk the first "M_j,Rd =" is a
  // derivation, the next one the value.
  const std::string plain = Plain_List(
      " 1. Lk 1\n M\xCE\\j,Rd\xCEr = \xFE(F) = 1.0 kNm\n 2. Lk 1\n \xCE{C 1 40 140 255}M\xCE\\j,Rd\xCEr = \xFE(F) = 2.0\n"
      " M\xCE\\j,Rd\xCEr = 348.5 kNm\n S\xCE\\j,ini\xCEr = 335977.7 kNm/rad\n");
  double v = 0.0;
  ASSERT_TRUE(Program_Value(plain, figures[0].where, &v));
  EXPECT_DOUBLE_EQ(v, 348.5);
  ASSERT_TRUE(Program_Value(plain, figures[1].where, &v));
  EXPECT_NEAR(figures[1].numerator / v, 7.532, 0.001);
  EXPECT_FALSE(Program_Value(plain, "3. Lk 1 >> Mj,Rd =", &v));
  EXPECT_FALSE(Program_Value(plain, "Nj,t,Rd =", &v));
  EXPECT_NEAR(Deviation(figures[0], 348.5), 2.53, 0.01);
}

}  // namespace

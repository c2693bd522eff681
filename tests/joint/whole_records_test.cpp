// The joint's text is read as a stream of numbers: a value missing or one too many would
// shift every later value into its neighbour's field and still give a joint. Each record's
// lines must hold the values its writer puts on them; else the file is refused naming the
// record and the line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "joint/joint_file_text.h"

namespace {

const char* const Examples[] = {"position",  "beam_splice",  "flange_cleat", "haunch",      "sketches",
                                "splice_plates", "stiffened", "tension_plate", "two_sided", "welded_splice"};

std::string Example_Text(const char* name) {
  std::ifstream in(std::string(JX_SOURCE_DIR) + "/examples/" + name + "/P1_01.INP", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The joint's lines: those before the annex block that follows it in the input file.
std::vector<std::string> Joint_Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (line.rfind("ACTIV_NAD", 0) == 0) break;
    lines.push_back(line);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, const std::string& text) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  const std::size_t annex = text.find("ACTIV_NAD");
  return annex == std::string::npos ? out : out + text.substr(annex);
}

// The values of a line and where each begins.
std::vector<std::pair<std::size_t, std::size_t>> Values_Of(const std::string& line) {
  std::vector<std::pair<std::size_t, std::size_t>> values;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t begin = i;
    while (i < line.size() && line[i] != ' ') ++i;
    values.push_back({begin, i - begin});
  }
  return values;
}

struct Read_Result {
  int result;
  std::string reason;
};

Read_Result Read_Text(const std::string& text) {
  Joint_Rec joint{};
  Init_New_Joint_Record(&joint);
  const int result = Read_From(text, &joint);
  Read_Result r{result, Cp850_To_Utf8(Joint_File_Refused_Value())};
  Free_Joint_Record(&joint);
  return r;
}

}  // namespace

TEST(WholeRecords, EveryExampleReadsWhole) {
  for (const char* name : Examples) {
    SCOPED_TRACE(name);
    const Read_Result r = Read_Text(Example_Text(name));
    EXPECT_EQ(r.result, 0) << r.reason;
    EXPECT_EQ(r.reason, "");
  }
}

TEST(WholeRecords, TheBoltsOfThePositionWithoutTheirNinthValue) {
  // Line 357 holds the default bolt set's values: without the ninth every later one took its
  // neighbour's place, and the joint was verified with a bolt size no table knows.
  const std::string text = Example_Text("position");
  std::vector<std::string> lines = Joint_Lines(text);
  ASSERT_GE(lines.size(), 357u);
  std::string& line = lines[356];
  const auto values = Values_Of(line);
  ASSERT_GE(values.size(), 9u);
  const std::size_t n = values.size();
  line.erase(values[8].first - 1, values[8].second + 1);
  const Read_Result r = Read_Text(Joined(lines, text));
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.reason, "Datensatz Schrauben, Zeile 357: " + std::to_string(n - 1) + " Werte statt " + std::to_string(n));
}

TEST(WholeRecords, AValueDeletedFromAnyLineIsRefusedNamingThatLine) {
  // Each example, the last value of every line; the position, every value of every line.
  for (const char* name : Examples) {
    SCOPED_TRACE(name);
    const std::string text = Example_Text(name);
    const std::vector<std::string> lines = Joint_Lines(text);
    const bool every_value = std::string(name) == "position";
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const auto values = Values_Of(lines[i]);
      for (std::size_t k = every_value ? 0 : (values.empty() ? 0 : values.size() - 1); k < values.size(); ++k) {
        std::vector<std::string> cut = lines;
        cut[i].erase(values[k].first, values[k].second);
        const Read_Result r = Read_Text(Joined(cut, text));
        // Without its version the file begins with another number.
        const std::string where = i == 0 && k == 0 ? "Dateiversion " : ", Zeile " + std::to_string(i + 1) + ": ";
        EXPECT_EQ(r.result, 1) << "line " << i + 1 << " value " << k + 1;
        EXPECT_NE(r.reason.find(where), std::string::npos) << "line " << i + 1 << " value " << k + 1 << ": " << r.reason;
      }
    }
  }
}

TEST(WholeRecords, AValueTooManyIsRefusedNamingItsLine) {
  const std::string text = Example_Text("two_sided");
  const std::vector<std::string> lines = Joint_Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> more = lines;
    more[i] += " 0";
    const Read_Result r = Read_Text(Joined(more, text));
    EXPECT_EQ(r.result, 1) << "line " << i + 1;
    EXPECT_NE(r.reason.find(", Zeile " + std::to_string(i + 1) + ": "), std::string::npos) << "line " << i + 1 << ": " << r.reason;
  }
}

TEST(WholeRecords, AFileCutShortOrAWordInPlaceOfANumberIsNamed) {
  const std::string text = Example_Text("position");
  const std::vector<std::string> lines = Joint_Lines(text);
  // Cut in the middle of the joint's bolts.
  std::string cut;
  for (std::size_t i = 0; i < 356; ++i) cut += lines[i] + "\n";
  cut += lines[356].substr(0, 20);
  Read_Result r = Read_Text(cut);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.reason, "Datensatz Schrauben, Zeile 357: die Datei endet vor dem letzten Wert des Datensatzes");

  struct Case {
    std::size_t line, value;
    const char* put;
    const char* said;
  };
  const Case cases[] = {
      // Line 2: the component bits, "Nachweise führen", the uniform grade.
      {2, 2, "1.5", "Datensatz Anschluss, Zeile 2: Nachweise führen = \"1.5\" ist keine ganze Zahl"},
      {2, 3, "x", "Datensatz Anschluss, Zeile 2: einheitliche Stahlsorte = \"x\" ist keine ganze Zahl"},
      {357, 9, "1.5", "Datensatz Schrauben, Zeile 357: der 9. Wert \"1.5\" ist keine ganze Zahl"},
      {357, 5, "abc", "Datensatz Schrauben, Zeile 357: der 5. Wert \"abc\" ist keine Zahl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.put);
    std::vector<std::string> changed = lines;
    const auto values = Values_Of(changed[c.line - 1]);
    changed[c.line - 1].replace(values[c.value - 1].first, values[c.value - 1].second, c.put);
    r = Read_Text(Joined(changed, text));
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.reason, c.said);
  }
}

TEST(WholeRecords, AVersionNewerThanTheProgramIsRefusedHoweverLarge) {
  // Read as current, a far-off version skipped every field that a version gate admits.
  const std::string text = Example_Text("stiffened");
  const std::string body = text.substr(text.find('\n'));
  for (const char* version : {"19", "9998", "9999", "1073741825", "2147483647"}) {
    SCOPED_TRACE(version);
    const Read_Result r = Read_Text(std::string(" ") + version + body);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.reason, std::string("Dateiversion ") + version + " ist neuer als die des Programms (18)");
  }
  // A block of the joint: the joint's bolts of version 7.
  std::vector<std::string> lines = Joint_Lines(Example_Text("position"));
  ASSERT_EQ(lines[355], " 6");
  lines[355] = " 2147483647";
  const Read_Result r = Read_Text(Joined(lines, Example_Text("position")));
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.reason, "Datensatz Schrauben, Zeile 356: Version 2147483647 ist neuer als die des Programms (6)");
}

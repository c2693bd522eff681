// Every whole number the examples' joints store, set to 2147483647 in turn: a field of a set
// refuses it, naming field and value (before, 148 such fields read it silently into another
// list: a countersunk switch of 2147483647 made the bolts countersunk); a field that holds
// any number (a spare or retired one) takes it and it goes nowhere; a length that reaches
// beyond the file says the file ends there.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "joint/joint_file_text.h"

namespace {

const char* const Examples[] = {"position",      "beam_splice", "flange_cleat",  "haunch",    "sketches",
                                "splice_plates", "stiffened",   "tension_plate", "two_sided", "welded_splice"};

std::string Example_Text(const char* name) {
  std::ifstream in(std::string(JX_SOURCE_DIR) + "/examples/" + name + "/P1_01.INP", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Whole(const std::string& t) {
  if (t.empty() || t == "-") return false;
  for (std::size_t i = t[0] == '-' ? 1 : 0; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

struct Outcome {
  int result;
  std::string reason;
  std::string written;  // the joint as read, written again
};

Outcome Read_Text(const std::string& text) {
  Joint_Rec joint{};
  Init_New_Joint_Record(&joint);
  Outcome o;
  o.result = Read_From(text, &joint);
  o.reason = Cp850_To_Utf8(Joint_File_Refused_Value());
  if (o.result == 0) o.written = Written(joint);
  Free_Joint_Record(&joint);
  return o;
}

}  // namespace

TEST(CodedWalk, EveryWholeNumberOutsideItsSetIsRefusedNamingFieldAndValue) {
  for (const char* name : Examples) {
    SCOPED_TRACE(name);
    const std::string text = Example_Text(name);
    const std::string as_read = Read_Text(text).written;
    const std::size_t end = text.find("ACTIV_NAD") == std::string::npos ? text.size() : text.find("ACTIV_NAD");
    int line = 1;
    std::size_t i = 0;
    // A line met before in the example (the same material in forty plates) is one case.
    std::set<std::string> lines_seen;
    bool seen = !lines_seen.insert(text.substr(0, text.find('\n'))).second;
    while (i < end) {
      if (text[i] == '\n' || text[i] == ' ') {
        if (text[i] == '\n') {
          ++line;
          seen = !lines_seen.insert(text.substr(i + 1, text.find('\n', i + 1) - i - 1)).second;
        }
        ++i;
        continue;
      }
      if (seen) {
        while (i < end && text[i] != ' ' && text[i] != '\n') ++i;
        continue;
      }
      const std::size_t begin = i;
      while (i < end && text[i] != ' ' && text[i] != '\n') ++i;
      if (!Whole(text.substr(begin, i - begin))) continue;
      const Outcome o = Read_Text(text.substr(0, begin) + "2147483647" + text.substr(i));
      const std::string where = "line " + std::to_string(line) + " at " + std::to_string(begin);
      if (o.result == 0) {
        EXPECT_EQ(o.written, as_read) << where << ": a value outside its set was kept";
        continue;
      }
      const bool named = o.reason.find(" = 2147483647") != std::string::npos ||
                         o.reason.find("ersion 2147483647") != std::string::npos ||
                         o.reason.find("\"2147483647\"") != std::string::npos;
      const bool ends = o.reason.find("die Datei endet") != std::string::npos;
      EXPECT_TRUE(named || ends) << where << ": " << o.reason;
    }
  }
}

// The switches of the examples: each named with its set.
TEST(CodedWalk, TheBoltSwitchesAndPrintOptionsKeepToTheirSets) {
  const std::string text = Example_Text("position");
  // The joint's default bolt set on line 357: countersunk is its 29th value, the results
  // level the 5th of the print options on line 353.
  struct Case {
    int line, value;
    const char* put;
    const char* said;
  };
  const Case cases[] = {
      {357, 29, "2147483647", "Schrauben: Senkschraube = 2147483647, zulässig sind 0 und 1"},
      {357, 29, "-1", "Schrauben: Senkschraube = -1, zulässig sind 0 und 1"},
      {357, 35, "2", "Schrauben: Sacklochverbindung = 2, zulässig sind 0 und 1"},
      {357, 9, "2", "Schrauben: Festigkeitswerte Vorgabe = 2, zulässig sind 0 und 1"},
      {357, 10, "-1", "Schrauben: Abmessungen Vorgabe = -1, zulässig sind 0 und 1"},
      {353, 5, "2147483647", "Druckoptionen: Ergebnisumfang = 2147483647, zulässig sind 0 bis 4"},
      {26, 1, "3", "Stützenprofil: Herkunft = 3, zulässig sind 0 bis 2"},
      {26, 2, "18", "Stützenprofil: Profilart = 18, zulässig sind 0 bis 17"},
      {26, 9, "2", "Stützenprofil: gewalzt = 2, zulässig sind 0 und 1"},
      {7, 1, "31", "Werkstoff: Stahlsorte = 31, zulässig sind 0 bis 30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    std::size_t at = 0;
    for (int l = 1; l < c.line; ++l) at = text.find('\n', at) + 1;
    std::size_t begin = at;
    for (int k = 0; k < c.value; ++k) {
      begin = text.find_first_not_of(' ', k == 0 ? at : text.find(' ', begin));
    }
    const std::size_t end = text.find_first_of(" \n", begin);
    const Outcome o = Read_Text(text.substr(0, begin) + c.put + text.substr(end));
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.reason, c.said);
  }
}

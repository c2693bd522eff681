// Every example's list as the engineer reads it: each run of its DECK (with the application
// number the line names) verified in batch mode, the list rendered to PDF by jxec3-list2pdf,
// and no word of a page printed over another.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace reference_deck;

std::string Command_Output(const std::string& command) {
  std::string out;
  if (std::FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, got);
    ::pclose(p);
  }
  return out;
}

struct Word {
  int page = 0;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::string text;
};

// The words of the PDF with their boxes (points), as pdftotext -bbox reads them.
std::vector<Word> Pdf_Words(const std::string& pdf) {
  const std::string html = Command_Output("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
  const auto attribute = [](const std::string& tag, const char* name) {
    const std::size_t at = tag.find(name);
    return at == std::string::npos ? 0.0 : std::atof(tag.c_str() + at + std::strlen(name));
  };
  std::vector<Word> out;
  int page = 0;
  for (std::size_t i = 0; i < html.size();) {
    if (html.compare(i, 5, "<page") == 0) { ++page; i += 5; continue; }
    if (html.compare(i, 5, "<word") == 0) {
      const std::size_t open = html.find('>', i);
      const std::size_t close = html.find("</word>", open);
      if (open == std::string::npos || close == std::string::npos) break;
      const std::string tag = html.substr(i, open - i);
      out.push_back({page, attribute(tag, "xMin=\""), attribute(tag, "yMin=\""), attribute(tag, "xMax=\""),
                     attribute(tag, "yMax=\""), html.substr(open + 1, close - open - 1)});
      i = close + 7;
      continue;
    }
    ++i;
  }
  return out;
}

// The pairs of words on one page whose boxes share more than 1 pt in both directions.
std::vector<std::string> Overlapping_Pairs(const std::vector<Word>& words) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t j = i + 1; j < words.size() && words[j].page == words[i].page; ++j) {
      const Word& a = words[i];
      const Word& b = words[j];
      if (std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 1.0 && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 1.0)
        out.push_back("page " + std::to_string(a.page) + ": \"" + a.text + "\" / \"" + b.text + "\"");
    }
  return out;
}

std::string Name_Of(const fs::path& position) {
  const std::string parent = position.parent_path().filename().string();
  return (parent == "published" ? "published_" : "") + position.filename().string();
}

class Example_List_Words : public ::testing::TestWithParam<fs::path> {};

TEST_P(Example_List_Words, NoWordOfTheRenderedListLiesOverAnother) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils are not installed";
  const fs::path position = GetParam();
  const std::vector<Deck_Run> runs = Read_Deck(position / "DECK");
  ASSERT_FALSE(runs.empty()) << position << "/DECK names no run";
  for (const Deck_Run& run : runs) {
    SCOPED_TRACE(Name_Of(position) + ": " + run.program + " " + run.arguments + " " + run.application);
    ASSERT_FALSE(run.list_name.empty());
    Temp_Folder folder;
    ASSERT_FALSE(folder.Path().empty());
    for (const auto& entry : fs::directory_iterator(position))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(folder.Path()) / entry.path().filename());
    ASSERT_EQ(Run_Jxec3(folder.Path(), run.arguments + " -refresh", run.Environment(), 120, run.program), 1)
        << folder.Read("err");
    const std::string pdf = folder.File("list.pdf");
    const std::string render = "DATA='" + std::string(JX_DATA_DIR) + "' '" + Program("jxec3-list2pdf").string() +
                               "' '" + folder.File(run.list_name) + "' '" + pdf + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(render.c_str()), 0) << run.list_name << " was not rendered";
    const std::vector<Word> words = Pdf_Words(pdf);
    ASSERT_GT(words.size(), 100u);
    std::string pairs;
    for (const std::string& pair : Overlapping_Pairs(words)) pairs += pair + "\n";
    EXPECT_EQ(pairs, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, Example_List_Words, ::testing::ValuesIn(Example_Positions()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return Name_Of(info.param); });

}  // namespace

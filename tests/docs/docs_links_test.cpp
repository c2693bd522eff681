// The README and the pages of docs/ lead to each other: every relative link and picture of
// them names a file of the checkout, every "#anchor" a heading of the page it points to, and
// the README links every page of docs/.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path Source = JX_SOURCE_DIR;

// The pages: README.md and every Markdown file of docs/.
std::vector<fs::path> Pages() {
  std::vector<fs::path> pages = {Source / "README.md"};
  for (const auto& entry : fs::directory_iterator(Source / "docs"))
    if (entry.path().extension() == ".md") pages.push_back(entry.path());
  return pages;
}

// The targets of the Markdown links and pictures of a text ("[text](target)"), code spans and
// indented code lines left out.
std::vector<std::string> Link_Targets(const std::string& text) {
  std::vector<std::string> targets;
  static const std::regex link(R"(\[[^\]]*\]\(([^()\s]+)\))");
  std::string line;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    line = text.substr(start, end - start);
    start = end + 1;
    if (line.rfind("    ", 0) == 0) continue;
    std::string prose;
    bool code = false;
    for (char c : line) {
      if (c == '`') code = !code;
      else if (!code) prose += c;
    }
    for (std::sregex_iterator it(prose.begin(), prose.end(), link), last; it != last; ++it)
      targets.push_back((*it)[1].str());
  }
  return targets;
}

// The anchors of a page's headings as the repository host makes them: lower case, blanks as
// hyphens, punctuation left out (letters beyond ASCII kept).
std::set<std::string> Anchors(const std::string& text) {
  std::set<std::string> anchors;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.empty() || line[0] != '#') continue;
    const size_t title = line.find_first_not_of('#');
    if (title == std::string::npos || line[title] != ' ') continue;
    std::string anchor;
    for (char c : line.substr(title + 1)) {
      const auto u = static_cast<unsigned char>(c);
      if (std::isalnum(u)) anchor += static_cast<char>(std::tolower(u));
      else if (c == ' ') anchor += '-';
      else if (c == '-' || c == '_' || u >= 0x80) anchor += c;
    }
    anchors.insert(anchor);
  }
  return anchors;
}

TEST(DocsLinks, EveryLinkNamesAFileAndEveryAnchorAHeading) {
  for (const fs::path& page : Pages()) {
    const std::string text = File_Text(page);
    ASSERT_FALSE(text.empty()) << page;
    for (const std::string& target : Link_Targets(text)) {
      if (target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0) continue;
      const size_t hash = target.find('#');
      const std::string file = target.substr(0, hash);
      const fs::path resolved = file.empty() ? page : page.parent_path() / file;
      EXPECT_TRUE(fs::exists(resolved)) << page.filename() << ": " << target << " names no file";
      if (hash == std::string::npos || !fs::is_regular_file(resolved)) continue;
      const std::set<std::string> anchors = Anchors(File_Text(resolved));
      EXPECT_TRUE(anchors.count(target.substr(hash + 1)) == 1)
          << page.filename() << ": " << target << " names no heading of " << resolved.filename();
    }
  }
}

TEST(DocsLinks, TheReadmeLinksEveryPageOfTheDocs) {
  const std::vector<std::string> targets = Link_Targets(File_Text(Source / "README.md"));
  const std::set<std::string> linked(targets.begin(), targets.end());
  for (const fs::path& page : Pages()) {
    if (page.filename() == "README.md") continue;
    EXPECT_EQ(linked.count("docs/" + page.filename().string()), 1u) << page.filename() << " is not linked from the README";
  }
}

// The link reader itself: links and pictures in prose, none in code.
TEST(DocsLinks, LinksInCodeAreNotLinks) {
  const std::vector<std::string> targets =
      Link_Targets("See [a](docs/a.md) and ![b](docs/b.png#x).\n`[c](c.md)` text\n    [d](d.md)\n");
  EXPECT_EQ(targets, (std::vector<std::string>{"docs/a.md", "docs/b.png#x"}));
  const std::set<std::string> anchors = Anchors("# Title\n## The environment's programs and their stand-ins\n#no\n");
  EXPECT_EQ(anchors, (std::set<std::string>{"title", "the-environments-programs-and-their-stand-ins"}));
}

}  // namespace

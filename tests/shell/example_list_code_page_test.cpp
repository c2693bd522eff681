// Every expected list of the examples is code page 850 throughout: no text of the program
// reaches a list in its UTF-8 source form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fixtures/reference_deck.h"

namespace {

namespace fs = std::filesystem;

// The UTF-8 forms of the letters and signs the lists write: in code page 850 they would read
// "├ñ", "┬▓" and the like, which no list text holds.
const struct {
  const char* bytes;
  const char* name;
} Utf8_Forms[] = {
    {"\xC3\xA4", "ä"}, {"\xC3\xB6", "ö"}, {"\xC3\xBC", "ü"}, {"\xC3\x84", "Ä"}, {"\xC3\x96", "Ö"},
    {"\xC3\x9C", "Ü"}, {"\xC3\x9F", "ß"}, {"\xC2\xB2", "²"}, {"\xC2\xB3", "³"},
};

TEST(Example_List_Code_Page, No_Expected_List_Holds_A_UTF8_Letter) {
  std::vector<fs::path> lists;
  for (const fs::path& position : reference_deck::Example_Positions()) {
    if (!fs::is_directory(position / "expected")) continue;
    for (const auto& entry : fs::directory_iterator(position / "expected"))
      if (entry.is_regular_file() && entry.path().extension() == ".OLI") lists.push_back(entry.path());
  }
  ASSERT_FALSE(lists.empty());
  for (const fs::path& list : lists) {
    std::ifstream in(list, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty()) << list;
    for (const auto& form : Utf8_Forms) {
      const size_t at = text.find(form.bytes);
      EXPECT_EQ(at, std::string::npos) << list << ": " << form.name << " in UTF-8 at byte " << at << ": "
                                       << text.substr(at == std::string::npos ? 0 : (at > 40 ? at - 40 : 0), 80);
    }
  }
}

}  // namespace

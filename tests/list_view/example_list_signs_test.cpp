// The cube and square signs of the bundled examples' lists as the engineer reads them in the
// PDF. The list font shows the byte 0xFA as ³ and 0xFD as ² (cm³, t_p³/m³, N/mm²), as 0xFC is
// code page 850's own ³; a formula's
// multiplication dot is the raised dot of its markup ("╬/.╬r"). Every such sign of a list is
// the PDF's, the PDF shows no ³ or ² that the list does not hold, and no 0xFA stands between
// two factors of a formula (before a letter or an opening bracket), where it prints a cube in
// place of the product's dot.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/reference_deck.h"
#include "list_test_support.h"
#include "platform/list_view/list_view.h"

namespace {

namespace fs = std::filesystem;

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// The 0xFA bytes of a list that stand before a letter or an opening bracket, one line each
// with the text before them.
std::string Cubes_Between_Factors(const std::string& list) {
  std::string out;
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    if (static_cast<unsigned char>(list[i]) != 0xFA) continue;
    const char next = list[i + 1];
    if (!((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '(')) continue;
    std::string before = list.substr(i >= 24 ? i - 24 : 0, i >= 24 ? 24 : i);
    for (char& c : before) c = static_cast<unsigned char>(c) < 0x80 && c != '\n' ? c : '?';
    out += "\"" + before + "\" before \"" + list.substr(i + 1, 4) + "\"\n";
  }
  return out;
}

TEST(Example_List_Signs, EveryCubeAndSquareOfTheListIsThePdfsAndNoOther) {
  if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils are not installed";
  Temp_Folder folder;
  for (const fs::path& position : reference_deck::Example_Positions())
    for (const auto& entry : fs::directory_iterator(position / "expected")) {
      if (entry.path().extension() != ".OLI") continue;
      const std::string list = File_Text(entry.path());
      const std::string pdf = folder.File("list.pdf");
      List_View_Result_Rec result;
      ASSERT_EQ(Render_List_File_To_Pdf(entry.path().string(), pdf, &result), 0) << result.error;
      const std::string text = Command_Output("pdftotext '" + pdf + "' -");
      EXPECT_EQ(Count(text, "³"), Count(list, "\xFA") + Count(list, "\xFC")) << entry.path();
      EXPECT_EQ(Count(text, "²"), Count(list, "\xFD")) << entry.path();
      const std::string between = Cubes_Between_Factors(list);
      EXPECT_EQ(between, "") << entry.path();
    }
}

// The rule on its own case: a product's dot written as 0xFA ("N_d·tan") and the cube of a
// section modulus ("cm³ =") in one line.
TEST(Example_List_Signs, FindsACubeBetweenTwoFactors) {
  const std::string found = Cubes_Between_Factors(" M = N\xCE\\d\xCEr\xFAtan(a),  W = 1484.41 cm\xFA = 12\n");
  EXPECT_EQ(Count(found, "\n"), 1u) << found;
  EXPECT_NE(found.find("before \"tan("), std::string::npos) << found;
}

}  // namespace

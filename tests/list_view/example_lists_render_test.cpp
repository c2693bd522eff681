// The bundled examples' lists as the engineer sees them in the PDF: no word over another, the
// captions of the force pictures below their pictures and the text after them below the
// captions, formula lines continued where the formula began.
#include <gtest/gtest.h>


#include "list_test_support.h"
#include "platform/list_view/list_view.h"

namespace {

constexpr double Cm = 72.0 / 2.54;

const Placed_Word* First(const std::vector<Placed_Word>& words, const std::string& text, int page = 0) {
  for (const auto& w : words)
    if (w.text == text && (page == 0 || w.page == page)) return &w;
  return nullptr;
}

struct Example_Case {
  const char* name;
  bool captioned_force_pictures;
  const char* list = "P1_01.OLI";
};

class Example_Lists : public ::testing::TestWithParam<Example_Case> {
 protected:
  void SetUp() override {
    if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils are not installed";
  }
  Temp_Folder folder_;
};

TEST_P(Example_Lists, Show_No_Text_Over_Text_And_Captions_Below_Their_Pictures) {
  const std::string list = std::string(JX_SOURCE_DIR) + "/examples/" + GetParam().name + "/expected/" + GetParam().list;
  const std::string pdf = folder_.File("list.pdf");
  List_View_Result_Rec result;
  ASSERT_EQ(Render_List_File_To_Pdf(list, pdf, &result), 0) << result.error;
  const std::vector<Placed_Word> words = Pdf_Words(pdf);
  ASSERT_GT(words.size(), 100u);
  EXPECT_EQ(Overlapping_Words(words), "");
  // Every symbol of the list is drawn: no file name is left in its place.
  EXPECT_EQ(Command_Output("pdftotext '" + pdf + "' -").find(".ocm"), std::string::npos);

  // Each row of force pictures (3.5 cm high) stands under its heading, or at the top of the
  // page's body when the heading ended the page before; the captions follow the pictures and
  // the first text line after the row follows the captions.
  int rows = 0;
  const Placed_Word* heading = nullptr;
  for (const auto& w : words) {
    if (w.text == "Bemessungsgrößen") heading = &w;
    if (w.text != "Knotenschnittgrößen" || heading == nullptr) continue;
    ++rows;
    const double top = heading->page == w.page ? heading->y1 : 1.9 * Cm;
    EXPECT_GT(w.y0, top + 3.5 * Cm) << "page " << w.page;
    const Placed_Word* after = nullptr;
    for (const auto& v : words)
      if (v.page == w.page && v.text == "Neigungswinkel:" && v.y0 > top) { after = &v; break; }
    ASSERT_NE(after, nullptr) << "page " << w.page;
    EXPECT_GE(after->y0, w.y1 - 1.0) << "page " << w.page;
    heading = nullptr;
  }
  EXPECT_EQ(rows > 0, GetParam().captioned_force_pictures);
}

INSTANTIATE_TEST_SUITE_P(Bundled, Example_Lists, ::testing::Values(Example_Case{"position", true}, Example_Case{"two_sided", true},
                                                            Example_Case{"beam_splice", false},
                                                            Example_Case{"single_component", false, "SC_01.OLI"}));

TEST(Formula_Lines, Break_After_Their_Separators_And_Go_On_Where_The_Formula_Began) {
  if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils are not installed";
  Temp_Folder folder;
  // A tab stop at 4 cm; the formula after it is too long for one line.
  std::string list = "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 4\n-1\n Schub:\xCEtVc = Aaaa + Bbbb + Cccc + Dddd + Eeee = 183.57 kN,  "
                     "z = 348.6 mm + Ffff + Gggg + Hhhh + Iiii,  Zzzz = 1.0 + Jjjj + Kkkk + Llll + Mmmm + Nnnn\n"
                     "#END_OF_TEXT\n0x0\n-1\n";
  const std::string path = folder.File("F.OLI"), pdf = folder.File("F.pdf");
  Write_File(path, list);
  List_View_Result_Rec result;
  ASSERT_EQ(Render_List_File_To_Pdf(path, pdf, &result), 0) << result.error;
  const auto words = Pdf_Words(pdf);
  const Placed_Word *formula = First(words, "Vc"), *z = First(words, "z"), *last = First(words, "Zzzz");
  ASSERT_TRUE(formula && z && last);
  EXPECT_NEAR(formula->x0, 2.0 * Cm + 4.0 * Cm, 1.0);
  // The second and the third part start new lines at the formula's place.
  EXPECT_GT(z->y0, formula->y1 - 1.0);
  EXPECT_NEAR(z->x0, formula->x0, 1.0);
  EXPECT_GT(last->y0, z->y1 - 1.0);
  EXPECT_NEAR(last->x0, formula->x0, 1.0);
  // A part is never split: "183.57" stays on the line of its formula.
  const Placed_Word* value = First(words, "183.57");
  ASSERT_NE(value, nullptr);
  EXPECT_NEAR(value->y0, formula->y0, 1.0);
  EXPECT_EQ(Overlapping_Words(words), "");
}

}  // namespace

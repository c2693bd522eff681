// The demo list of the list-writer library through the list renderer: it renders without
// warnings, the PDF carries the writers' texts, and the embedded PNG picture is drawn.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/temp_folder.h"
#include "list_test_support.h"

namespace {

// Dark pixels of a grey PGM rendered by pdftoppm (header "P5 w h 255").
int Dark_Pixels(const std::string& pgm) {
  int w = 0, h = 0, max = 0, used = 0;
  if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &w, &h, &max, &used) != 3) return -1;
  int dark = 0;
  for (std::size_t i = static_cast<std::size_t>(used) + 1; i < pgm.size(); ++i)
    if (static_cast<unsigned char>(pgm[i]) < 64) ++dark;
  return dark;
}

TEST(ListWriterDemo, RendersEveryWriterAndTheEmbeddedPicture) {
  const std::string bin = std::string(JX_BINARY_DIR) + "/bin/";
  if (!File_Exists(bin + "list_writer_demo") || !File_Exists(bin + "jxec3-list2pdf") || !Have_Poppler() ||
      std::system("command -v pdftoppm >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "demo tool, list renderer or poppler not built here";
  Temp_Folder folder;
  const std::string list = folder.Path() + "/demo.OLI", pdf = folder.Path() + "/demo.pdf";
  const std::string png = std::string(JX_SOURCE_DIR) + "/tests/fixtures/black_56x48.png";
  ASSERT_EQ(std::system(("'" + bin + "list_writer_demo' '" + list + "' '" + png + "'").c_str()), 0);
  const std::string errors = folder.Path() + "/errors.txt";
  ASSERT_EQ(std::system(("'" + bin + "jxec3-list2pdf' '" + list + "' '" + pdf + "' 2> '" + errors + "' >/dev/null").c_str()), 0);
  EXPECT_EQ(folder.Read("errors.txt").find("warning"), std::string::npos) << folder.Read("errors.txt");
  const std::string text = Pdf_Text(pdf);
  for (const char* expected : {"Literatur und Normen:", "Faktorisierung", "n.e.", "Stütze", "Stahl", "S355",
                               "WARNUNG: Randabstand knapp!", "nicht erfüllt", "Umrahmter Hinweis"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  EXPECT_EQ(text.find("^b"), std::string::npos);
  // A framed column's lines stand inside its frame: the list goes back up to the frame's top
  // (0.19 cm below it), not below the frame's 1.444 cm.
  const auto line_above = Pdf_Word_Boxes(pdf, "Blechdicke"), framed = Pdf_Word_Boxes(pdf, "Umrahmter");
  ASSERT_EQ(line_above.size(), 1u);
  ASSERT_EQ(framed.size(), 1u);
  EXPECT_LT(framed[0].y - line_above[0].y, 1.2 * 72 / 2.54) << framed[0].y << " " << line_above[0].y;
  // The picture: 56 × 48 black pixels at 300 dpi are 0.47 × 0.41 cm, at 100 dpi about
  // 19 × 16 = 300 pixels more than the same list without it.
  auto page_pixels = [&](const std::string& from, const char* name) {
    std::system(("pdftoppm -r 100 -gray -singlefile '" + from + "' '" + folder.Path() + "/" + name + "'").c_str());
    return folder.Read(std::string(name) + ".pgm");
  };
  const std::string with = page_pixels(pdf, "with");
  const std::string list_without = folder.Path() + "/plain.OLI", pdf_without = folder.Path() + "/plain.pdf";
  ASSERT_EQ(std::system(("'" + bin + "list_writer_demo' '" + list_without + "'").c_str()), 0);
  ASSERT_EQ(std::system(("'" + bin + "jxec3-list2pdf' '" + list_without + "' '" + pdf_without + "' >/dev/null 2>&1").c_str()), 0);
  const std::string without = page_pixels(pdf_without, "without");
  const int extra = Dark_Pixels(with) - Dark_Pixels(without);
  EXPECT_GT(extra, 200) << extra;
  EXPECT_LT(extra, 420) << extra;
}

}  // namespace

// The gallery of composite pictures through the list renderer, as a person reads it: the
// list renders without warnings and the PDF carries the band label, the leader texts and the
// chart's axis labels and tick numbers.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/temp_folder.h"
#include "list_test_support.h"

namespace {

TEST(PictureGallery, RendersWithoutWarningsAndShowsItsTexts) {
  const std::string bin = std::string(JX_BINARY_DIR) + "/bin/";
  if (!File_Exists(bin + "picture_gallery") || !File_Exists(bin + "jxec3-list2pdf") || !Have_Poppler())
    GTEST_SKIP() << "gallery tool, list renderer or poppler not built here";
  Temp_Folder folder;
  const std::string list = folder.Path() + "/gallery.OLI", pdf = folder.Path() + "/gallery.pdf";
  ASSERT_EQ(std::system(("'" + bin + "picture_gallery' '" + list + "'").c_str()), 0);
  const std::string errors = folder.Path() + "/errors.txt";
  ASSERT_EQ(std::system(("'" + bin + "jxec3-list2pdf' '" + list + "' '" + pdf + "' 2> '" + errors + "' >/dev/null").c_str()), 0);
  EXPECT_EQ(folder.Read("errors.txt").find("warning"), std::string::npos) << folder.Read("errors.txt");
  std::string text;
  for (int page = 1; page <= Pdf_Pages(pdf); ++page) text += Pdf_Text(pdf, page);
  for (const char* expected : {"q = 5 kN/m", "Trapezlast", "Blech t = 10 mm", "Stütze", "w [mm]", "M [kNm]",
                               "15.0", "BSt 500S Nr. 1", "-1.00", "Querkraft", "Typsymbole 0 bis 7"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

}  // namespace

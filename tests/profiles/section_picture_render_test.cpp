// The section picture in a rendered list shows the picture fill colour.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "fixtures/temp_folder.h"
#include "platform/list_view/list_view.h"
#include "profiles/line_section.h"
#include "profiles/shape_sections.h"

namespace {

// Counts the pixels of one colour in a binary PPM.
int Pixels_Of_Colour(const std::string& ppm_path, int r, int g, int b) {
  std::ifstream in(ppm_path, std::ios::binary);
  std::string magic;
  int w = 0, h = 0, max = 0;
  in >> magic >> w >> h >> max;
  in.get();
  if (magic != "P6" || w <= 0 || h <= 0) return -1;
  std::string data(static_cast<std::size_t>(w) * h * 3, '\0');
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  int n = 0;
  for (std::size_t i = 0; i + 2 < data.size(); i += 3)
    if (static_cast<unsigned char>(data[i]) == r && static_cast<unsigned char>(data[i + 1]) == g &&
        static_cast<unsigned char>(data[i + 2]) == b)
      ++n;
  return n;
}

}  // namespace

TEST(Section_Picture, RenderedListShowsTheFill) {
  if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils are not installed";
  Temp_Folder folder;
  const std::string list = folder.File("S.OLI"), pdf = folder.File("S.pdf");
  std::FILE* f = std::fopen(list.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fprintf(f, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 5.000000 10.000000 0.000000\n");
  Line_Section_Rec* s = New_Flat_Section(100, 10);
  Write_Line_Section_Picture(f, s, 0, 0, 5, 10);
  Free_Line_Section(s);
  std::fprintf(f, " -1\n");
  std::fclose(f);
  List_View_Result_Rec result;
  ASSERT_EQ(Render_List_File_To_Pdf(list, pdf, &result), 0) << result.error;
  EXPECT_TRUE(result.warnings.empty());
  const std::string prefix = folder.File("S");
  ASSERT_EQ(std::system(("pdftoppm -r 50 -f 1 -l 1 '" + pdf + "' '" + prefix + "'").c_str()), 0);
  std::string ppm = prefix + "-1.ppm";
  if (!std::ifstream(ppm)) ppm = prefix + "-01.ppm";
  EXPECT_GT(Pixels_Of_Colour(ppm, 79, 133, 162), 20);
}

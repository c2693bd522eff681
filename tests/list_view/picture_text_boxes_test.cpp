// The boxes by which the label mover places picture texts (list/picture_text_metrics.h) against
// the ink the list renderer draws for them: texts of the styles the drawings use, rendered in a
// picture, rasterised, and every one's ink found inside its box, the box not much larger than
// the ink. A change of the renderer's font or of its layout shows here before labels are seen
// on lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "list/picture_text_metrics.h"
#include "list_test_support.h"
#include "platform/list_view/list_view.h"

namespace {

constexpr int Dpi = 600;
constexpr double Pixels_Per_Cm = Dpi / 2.54;
// The page area rasterised (cm from the page's upper left corner): the picture, below the
// page head and its rule.
constexpr double Crop_Left = 1.0, Crop_Top = 1.7, Crop_Width = 15.0, Crop_Height = 8.0;
// The frame drawn for finding the picture on the raster: lines at these picture coordinates.
constexpr double Frame_Low = 0.5, Frame_High_X = 11.5, Frame_High_Y = 5.5;
// A line may graze a label's box by this much (cm), so the ink may reach that far out of it;
// the raster tells the ink's edge to a pixel. The box is at most Larger times the ink.
constexpr double Ink_Outside = 0.01;
constexpr double Larger = 1.10;


struct Text_Case {
  const char* text;
  double x, y;
  double size;     // cm; 0: the height of text style 9
  double turn;     // the angle record before it (degrees); code 9 texts are not turned
  int code;        // 9 or 10
  int alignment;   // the record's alignment number
  int h, v;        // what the alignment number means: h 0 left, 1 centre, 2 right; v 0 baseline, 1 middle, 2 top
};

// Dimension labels of 0.21 cm (across, turned up the paper, turned past the vertical and kept
// readable), weld and bolt labels in style 9 at their corners, a component's name.
constexpr Text_Case Cases[] = {
    {"120", 2.5, 4.0, 0.21, 0, 10, 210, 1, 1},       {"80", 6.0, 4.0, 0.21, -270, 10, 210, 1, 1},
    {"13", 9.5, 4.0, 0.21, -180, 10, 210, 1, 1},     {"a6", 2.5, 2.0, 0, 0, 9, 228, 2, 2},
    {"M20", 6.0, 2.0, 0, 0, 9, 204, 2, 0},           {"Gk 1", 9.5, 2.0, 0, 0, 9, 226, 1, 2},
};

// A picture of 12 × 6 cm with the frame and the cases, in code page 850.
std::string Picture_List(bool y_down) {
  std::string list = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n";
  list += y_down ? "0.000000 12.000000 6.000000 0.000000\n" : "0.000000 12.000000 0.000000 6.000000\n";
  char line[160];
  list += " 6 0.030000\n";
  for (double x : {Frame_Low, Frame_High_X}) {
    std::snprintf(line, sizeof line, " 1  %f %f %f %f\n", x, Frame_Low, x, Frame_High_Y);
    list += line;
  }
  for (double y : {Frame_Low, Frame_High_Y}) {
    std::snprintf(line, sizeof line, " 1  %f %f %f %f\n", Frame_Low, y, Frame_High_X, y);
    list += line;
  }
  for (const Text_Case& c : Cases) {
    list += c.size > 0 ? " 13 " + std::to_string(c.size) + "\n" : std::string(" 7 9\n");
    std::snprintf(line, sizeof line, " 14 %f 0\n", c.turn);
    list += line;
    std::snprintf(line, sizeof line, " %d %f %f %f %f %d \xAE%s\xAF\n", c.code, c.x, c.y, c.x, c.y, c.alignment,
                  c.text);
    list += line;
  }
  return list + " -1\n";
}

struct Gray_Image {
  int width = 0, height = 0;
  std::string pixels;
  bool Dark(int x, int y) const { return static_cast<unsigned char>(pixels[std::size_t(y) * width + x]) < 128; }
};

Gray_Image Read_Pgm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int most = 0;
  Gray_Image image;
  in >> magic >> image.width >> image.height >> most;
  in.get();
  if (magic != "P5" || image.width <= 0 || image.height <= 0 || most != 255) return {};
  image.pixels.resize(std::size_t(image.width) * image.height);
  in.read(image.pixels.data(), static_cast<std::streamsize>(image.pixels.size()));
  return in ? image : Gray_Image{};
}

// The middles (pixels) of the first and the last line of dark columns (or rows) that run
// longer than 2 cm: the frame's two lines.
bool Frame_Lines(const Gray_Image& image, bool columns, double* first, double* last) {
  const int n = columns ? image.width : image.height, m = columns ? image.height : image.width;
  std::vector<int> long_lines;
  for (int i = 0; i < n; ++i) {
    int dark = 0;
    for (int j = 0; j < m; ++j) dark += columns ? image.Dark(i, j) : image.Dark(j, i);
    if (dark > 2.0 * Pixels_Per_Cm) long_lines.push_back(i);
  }
  if (long_lines.empty()) return false;
  // The first run of neighbouring lines, and the last.
  std::size_t a = 0, b = long_lines.size() - 1;
  while (a + 1 < long_lines.size() && long_lines[a + 1] == long_lines[a] + 1) ++a;
  while (b > 0 && long_lines[b - 1] == long_lines[b] - 1) --b;
  if (a >= b) return false;
  *first = (long_lines[0] + long_lines[a] + 1) / 2.0;
  *last = (long_lines[b] + long_lines.back() + 1) / 2.0;
  return true;
}

class Picture_Text_Boxes : public ::testing::TestWithParam<bool> {};

TEST_P(Picture_Text_Boxes, HoldTheRenderedInkAndAreNotMuchLarger) {
  if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils are not installed";
  const bool y_down = GetParam();
  Temp_Folder folder;
  const std::string list = folder.File("T.OLI"), pdf = folder.File("T.pdf"), prefix = folder.File("T");
  Write_File(list, Picture_List(y_down));
  List_View_Result_Rec result;
  ASSERT_EQ(Render_List_File_To_Pdf(list, pdf, &result), 0) << result.error;
  ASSERT_TRUE(result.warnings.empty()) << Warnings_Text(result.warnings);
  char command[512];
  std::snprintf(command, sizeof command, "pdftoppm -r %d -gray -f 1 -l 1 -x %d -y %d -W %d -H %d '%s' '%s'", Dpi,
                int(Crop_Left * Pixels_Per_Cm), int(Crop_Top * Pixels_Per_Cm), int(Crop_Width * Pixels_Per_Cm),
                int(Crop_Height * Pixels_Per_Cm), pdf.c_str(), prefix.c_str());
  ASSERT_EQ(std::system(command), 0) << command;
  Gray_Image image = Read_Pgm(prefix + "-1.pgm");
  if (image.width == 0) image = Read_Pgm(prefix + "-01.pgm");
  ASSERT_GT(image.width, 0);

  // Picture coordinates to pixels, from the frame.
  double left, right, top, bottom;
  ASSERT_TRUE(Frame_Lines(image, true, &left, &right));
  ASSERT_TRUE(Frame_Lines(image, false, &top, &bottom));
  const double kx = (right - left) / (Frame_High_X - Frame_Low), ky = (bottom - top) / (Frame_High_Y - Frame_Low);
  EXPECT_NEAR(kx, Pixels_Per_Cm, 0.01 * Pixels_Per_Cm);
  EXPECT_NEAR(ky, Pixels_Per_Cm, 0.01 * Pixels_Per_Cm);
  const auto column = [&](double x) { return left + (x - Frame_Low) * kx; };
  const auto row = [&](double y) { return y_down ? top + (y - Frame_Low) * ky : top + (Frame_High_Y - y) * ky; };

  for (const Text_Case& c : Cases) {
    SCOPED_TRACE(c.text);
    const double em = c.size > 0 ? c.size : Picture_Text_Style_Height(9);
    const double angle = c.code == 10 ? c.turn : 0;
    const std::vector<Picture_Point_Rec> box =
        Picture_Text_Box(c.x, c.y, y_down, Picture_Text_Shown(c.text), em, angle, c.h, c.v, Picture_Text_Ink);
    double bx0 = 1e9, by0 = 1e9, bx1 = -1e9, by1 = -1e9;
    for (const Picture_Point_Rec& p : box) {
      bx0 = std::min(bx0, column(p.x)), bx1 = std::max(bx1, column(p.x));
      by0 = std::min(by0, row(p.y)), by1 = std::max(by1, row(p.y));
    }
    // The ink within 0.3 cm of the box: the cases stand farther apart.
    const int margin = int(0.3 * Pixels_Per_Cm);
    int ix0 = image.width, iy0 = image.height, ix1 = -1, iy1 = -1;
    for (int y = std::max(0, int(by0) - margin); y < std::min(image.height, int(by1) + margin); ++y)
      for (int x = std::max(0, int(bx0) - margin); x < std::min(image.width, int(bx1) + margin); ++x)
        if (image.Dark(x, y)) {
          ix0 = std::min(ix0, x), ix1 = std::max(ix1, x + 1);
          iy0 = std::min(iy0, y), iy1 = std::max(iy1, y + 1);
        }
    ASSERT_GE(ix1, 0) << "no ink";
    const double out_x = Ink_Outside * Pixels_Per_Cm + 1.0, out_y = out_x;
    EXPECT_GE(ix0, bx0 - out_x) << "the ink starts " << (bx0 - ix0) / kx << " cm left of the box";
    EXPECT_LE(ix1, bx1 + out_x) << "the ink ends " << (ix1 - bx1) / kx << " cm right of the box";
    EXPECT_GE(iy0, by0 - out_y) << "the ink reaches " << (by0 - iy0) / ky << " cm above the box";
    EXPECT_LE(iy1, by1 + out_y) << "the ink reaches " << (iy1 - by1) / ky << " cm below the box";
    EXPECT_LE(bx1 - bx0, Larger * (ix1 - ix0)) << "box " << (bx1 - bx0) / kx << " cm wide, ink " << (ix1 - ix0) / kx;
    EXPECT_LE(by1 - by0, Larger * (iy1 - iy0)) << "box " << (by1 - by0) / ky << " cm high, ink " << (iy1 - iy0) / ky;
  }
}

// The width of a list line as the load table measures it against its sketch, against where the
// rendered line ends: a bold heading, lines with a tab, subscripts and a grey name. Never short
// of the ink (a line would reach the sketch), at most 0.15 cm beyond it.
TEST(List_Line_Width, EndsWhereTheRenderedLineEnds) {
  if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils are not installed";
  const std::vector<std::string> lines = {
      " \xCEHSchnittgr\x94\xE1" "en im Schnittpunkt der Systemachsen bezogen auf die ungevoutete Tr\x84gerachse",
      " Lk 1: \xCEt\xCE{C 1 110 110 110}Grundkombination Wind von links\xCE{C 768}",
      "  \xCEtN\xCE\\j,c1,Ed\xCEr = -120.00 kN  M\xCE\\j,c1,Ed\xCEr = -100.00 kNm  V\xCE\\j,c1,Ed\xCEr = -50.00 kN  (berechnet)",
      "  \xCEtM\xCE\\j,b,Ed\xCEr = -90.00 kNm  V\xCE\\j,b,Ed\xCEr = 60.00 kN",
      " Lk 2:  \xCEtN\xCE\\b1,Ed\xCEr = 4.00 kN  (rechts)",
  };
  // The heading's paragraph, then the lines' with a tab stop every 5 cm, as the load table writes them.
  std::string list = "\n#SHOWPARA\n0x0\n4\n-1\n" + lines[0] + "\n#END_OF_TEXT\n0x4\n0x40\n4\n0x2\n2 5\n-1\n";
  for (std::size_t k = 1; k < lines.size(); ++k) list += lines[k] + "\n";
  list += "#END_OF_TEXT\n0x0\n-1\n";
  Temp_Folder folder;
  const std::string path = folder.File("W.OLI"), pdf = folder.File("W.pdf");
  Write_File(path, list);
  List_View_Result_Rec result;
  ASSERT_EQ(Render_List_File_To_Pdf(path, pdf, &result), 0) << result.error;
  // The right end of each rendered line (cm from the text area's left edge, 2 cm in).
  std::vector<std::pair<double, double>> ends;  // bottom (pt), end (cm)
  for (const Placed_Word& w : Pdf_Words(pdf)) {
    if (w.page != 1 || w.y0 < 1.5 * 72.0 / 2.54) continue;  // the page head
    const double end = w.x1 / 72.0 * 2.54 - 2.0;
    // A subscript's box ends about 1 pt below its line's.
    auto line = std::find_if(ends.begin(), ends.end(), [&](const auto& e) { return std::fabs(e.first - w.y1) < 3.0; });
    if (line == ends.end()) ends.emplace_back(w.y1, end);
    else line->second = std::max(line->second, end);
  }
  std::sort(ends.begin(), ends.end());
  ASSERT_EQ(ends.size(), lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    SCOPED_TRACE(k);
    const double width = List_Line_Width(lines[k], 4, 5.0);
    EXPECT_GE(width, ends[k].second - 0.02) << ends[k].second;
    EXPECT_LE(width, ends[k].second + 0.15) << ends[k].second;
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, Picture_Text_Boxes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "YDown" : "YUp"; });

}  // namespace

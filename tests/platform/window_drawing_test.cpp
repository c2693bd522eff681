#include "platform/window_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cairo.h>
#include <cstdint>
#include <string>

#include "fixtures/temp_folder.h"
#include "fixtures/transcript_capture.h"
#include "platform/bitmap_files.h"
#include "platform/text_ink.h"
#include "fixtures/screen_pixels.h"
#include "platform/screen_image.h"
#include "platform/window_screen.h"

namespace {

std::uint32_t Pixel(int x, int y) { return Screen_Pixel(x, y); }

}  // namespace

TEST(Colours, IndexIsThePackedRgbValue) {
  EXPECT_EQ(Nearest_Color_Index(255, 255, 255), 0xFFFFFF);
  EXPECT_EQ(Nearest_Color_Index(219, 213, 203), (219 << 16) | (213 << 8) | 203);
  EXPECT_EQ(Nearest_RGB_Color(300, -5, 7), 0xFF0007);
  EXPECT_EQ(GetKWQColor(-1), (212 << 16) | (208 << 8) | 200);
}

TEST(Fonts, PopSelectsAndPushReturns) {
  Init_RFont();
  EXPECT_EQ(Current_RFont(), 4096);
  Pop_RFont(4097);
  Pop_RFont(8192);
  EXPECT_EQ(Current_RFont(), 8192);
  Push_RFont();
  EXPECT_EQ(Current_RFont(), 4097);
  Push_RFont();
  Push_RFont();  // one too many keeps the base font
  EXPECT_EQ(Current_RFont(), 4096);
}

TEST(Drawing, RectanglesAndKeyedBitmapsLandInTheScreenImage) {
  Temp_Folder dir;
  EXPECT_EQ(cairo_image_surface_get_width(Screen_Surface()), NPIXEL_X);
  EXPECT_EQ(cairo_image_surface_get_height(Screen_Surface()), NPIXEL_Y);
  pxFgc(Nearest_Color_Index(10, 20, 30));
  pxRect(100, 100, 109, 109);
  EXPECT_EQ(Pixel(100, 100), 0x0A141Eu);
  EXPECT_EQ(Pixel(109, 109), 0x0A141Eu);
  EXPECT_EQ(Pixel(110, 110), 0xFFFFFFu);

  // A 4 × 2 picture: key colour in the left half, red and blue on the right.
  Bitmap_Picture p;
  p.width = 4;
  p.height = 2;
  const std::uint32_t key = 0xDBD5CB;
  p.pixels = {key, key, 0xFF0000, 0x0000FF, key, key, 0x00FF00, 0x000000};
  ASSERT_TRUE(Write_Bmp_File(dir.File("pic.bmp"), p));
  Bitmap_Picture back;
  ASSERT_TRUE(Read_Bmp_File(dir.File("pic.bmp"), back));
  EXPECT_EQ(back.pixels, p.pixels);
  pxDrawPartialTransparentDIB(dir.File("pic.bmp").c_str(), 0, 0, -1, -1, 200, 200, 203, 201, 201, -1,
                              219, 213, 203);
  EXPECT_EQ(Pixel(200, 200), 0xFFFFFFu);  // transparent
  EXPECT_EQ(Pixel(202, 200), 0xFF0000u);
  EXPECT_EQ(Pixel(203, 200), 0x0000FFu);
  EXPECT_EQ(Pixel(202, 201), 0x00FF00u);
}

// Pictures are drawn pixel for pixel from the source's corner and cut at the picture, the
// source rectangle and the target rectangle, never scaled: a strip drawn "to the picture's
// edge" into a rectangle smaller than the picture keeps the sprites below it out, and a
// sprite keeps its size in a larger rectangle.
TEST(Drawing, BitmapsAreDrawnUnscaledAndCutToTheirRectangles) {
  Temp_Folder dir;
  // A 4 × 3 picture, every pixel its own colour: 0x10 · (row + 1) in red, column + 1 in blue.
  Bitmap_Picture p;
  p.width = 4;
  p.height = 3;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) p.pixels.push_back(static_cast<std::uint32_t>((0x10 * (y + 1)) << 16 | (x + 1)));
  ASSERT_TRUE(Write_Bmp_File(dir.File("grid.bmp"), p));
  const std::string file = dir.File("grid.bmp");
  auto colour = [](int x, int y) { return static_cast<std::uint32_t>((0x10 * (y + 1)) << 16 | (x + 1)); };
  struct Case {
    const char* what;
    int sx0, sy0, sx1, sy1;  // source
    int w, h;                // target size
    int drawn_w, drawn_h;    // the part that must appear, from the source's corner
  } cases[] = {
      {"whole picture into a larger rectangle", 0, 0, -1, -1, 8, 6, 4, 3},
      {"to the edge into the strip above the sprites", 0, 0, -1, -1, 4, 1, 4, 1},
      {"a sprite of the target's size", 1, 1, 2, 2, 2, 2, 2, 2},
      {"a sprite into a larger rectangle", 2, 1, 3, 1, 4, 2, 2, 1},
      {"from an offset to the picture's edge", 1, 0, -1, -1, 2, 3, 2, 3},
      {"a source running past the picture", 2, 2, 40, 40, 5, 5, 2, 1},
  };
  int x0 = 300;
  for (const Case& c : cases) {
    const int y0 = 300;
    pxFgc(WHITE_CI);
    pxRect(x0, y0, x0 + 9, y0 + 9);
    pxDrawPartialTransparentDIB(file.c_str(), c.sx0, c.sy0, c.sx1, c.sy1, x0, y0, x0 + c.w - 1, y0 + c.h - 1, 201, -1,
                                -1, -1, -1);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const bool inside = x < c.drawn_w && y < c.drawn_h;
        const std::uint32_t want = inside ? colour(c.sx0 + x, c.sy0 + y) : 0xFFFFFFu;
        ASSERT_EQ(Pixel(x0 + x, y0 + y), want) << c.what << " at " << x << ", " << y;
      }
    x0 += 12;
  }
  // A source that starts beyond the picture draws nothing; a viewport cuts the drawing too.
  pxFgc(WHITE_CI);
  pxRect(500, 300, 509, 309);
  pxDrawPartialTransparentDIB(file.c_str(), 4, 0, -1, -1, 500, 300, 503, 302, 201, -1, -1, -1, -1);
  EXPECT_EQ(Pixel(500, 300), 0xFFFFFFu);
  pxView(500, 300, 501, 309);
  pxDrawPartialTransparentDIB(file.c_str(), 0, 0, -1, -1, 500, 300, 503, 302, 201, -1, -1, -1, -1);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  EXPECT_EQ(Pixel(501, 300), colour(1, 0));
  EXPECT_EQ(Pixel(502, 300), 0xFFFFFFu);
}

// A display shows the image again only when it changed: a rectangle put back and a bitmap
// write pixels without the drawing context and must count as changes too.
TEST(Drawing, PixelsWrittenDirectlyCountAsChanges) {
  Temp_Folder dir;
  pxFgc(Nearest_Color_Index(0, 0, 255));
  pxRect(400, 400, 409, 409);
  Save_Screen_Rectangle(400, 400, 409, 409);
  pxFgc(Nearest_Color_Index(255, 0, 0));
  pxRect(400, 400, 409, 409);
  unsigned long before = Screen_Generation();
  Restore_Screen_Rectangle(400, 400, 409, 409);
  EXPECT_EQ(Pixel(405, 405), 0x0000FFu);
  EXPECT_GT(Screen_Generation(), before);

  Bitmap_Picture p;
  p.width = p.height = 1;
  p.pixels = {0x00FF00};
  ASSERT_TRUE(Write_Bmp_File(dir.File("dot.bmp"), p));
  before = Screen_Generation();
  pxDrawPartialTransparentDIB(dir.File("dot.bmp").c_str(), 0, 0, -1, -1, 420, 420, 420, 420, 201, -1, -1, -1, -1);
  EXPECT_EQ(Pixel(420, 420), 0x00FF00u);
  EXPECT_GT(Screen_Generation(), before);
}

TEST(Drawing, MissingOrBrokenBitmapIsAPlaceholderFrame) {
  Temp_Folder dir;
  dir.Write("short.bmp", "BM\x10\x00");
  for (const std::string& name : {dir.File("none.bmp"), dir.File("short.bmp")}) {
    pxDrawPartialTransparentDIB(name.c_str(), 0, 0, -1, -1, 400, 400, 420, 410, 201, -1, -1, -1, -1);
    EXPECT_EQ(Pixel(400, 400), 0x808080u) << name;
    EXPECT_EQ(Pixel(410, 400), 0x808080u) << name;
    pxFgc(WHITE_CI);
    pxRect(400, 400, 420, 410);
  }
}

TEST(Help, TopicsGoToTheTranscript) {
  Transcript_Capture t;
  Init_Helpview("/priv", "RARU_153.HLP");
  Helpview("hxa17_register2");
  ASSERT_EQ(t.Lines().size(), 1u);
  EXPECT_EQ(t.Lines()[0], "help: /priv/RARU_153.HLP hxa17_register2");
}

TEST(NumberText, FlagsWidthAndDecimals) {
  struct Case {
    double value;
    int flags, width, decimals;
    const char* text;
  };
  const Case cases[] = {
      {12.345, 0, 8, 2, "   12.35"},
      {-3.5, 16, 5, 0, "   -4"},
      {0.4, 16, 3, 0, "  0"},
      {-0.4, 16, 3, 0, "  0"},       // no "-0"
      {1.35, 882, 20, 2, "1.35"},
      {1.5, 882, 20, 2, "1.5"},
      {2.0, 882, 20, 2, "2"},
      {7.0, 0, 6, 2, "  7.00"},
      {1e300, 0, 6, 2, "******"},
  };
  for (const Case& c : cases) {
    char out[64];
    formatNumber(c.value, c.flags, c.width, 0, c.decimals, out);
    EXPECT_STREQ(out, c.text) << c.value << " flags " << c.flags;
  }
}

TEST(Drawing, LineStylesThickLinesDotsAndFillPatterns) {
  pxBgc(0xFFFFFF);
  pxCls();
  pxFgc(0x000000);
  pxSLn(1);  // dotted: every other pixel
  pxLine(200, 300, 209, 300);
  EXPECT_EQ(Pixel(200, 300), 0u);
  EXPECT_EQ(Pixel(201, 300), 0xFFFFFFu);
  pxSLn(0);
  pxTkLn(200, 310, 220, 310, 5);  // 5 px wide about y = 310
  EXPECT_EQ(Pixel(210, 308), 0u);
  EXPECT_EQ(Pixel(210, 312), 0u);
  EXPECT_EQ(Pixel(210, 314), 0xFFFFFFu);
  pxDot(230, 330);
  EXPECT_EQ(Pixel(230, 330), 0u);
  EXPECT_EQ(Pixel(231, 330), 0xFFFFFFu);
  // Vertical lines every fourth pixel (0x1111: columns 3, 7, 11, 15 of each tile).
  const unsigned short pattern[16] = {4369, 4369, 4369, 4369, 4369, 4369, 4369, 4369,
                                      4369, 4369, 4369, 4369, 4369, 4369, 4369, 4369};
  pxSUFA(pattern);
  const int square[8] = {256, 400, 287, 400, 287, 431, 256, 431};
  pxFill(4, square);
  pxSFA(0);
  EXPECT_EQ(Pixel(259, 410), 0u);
  EXPECT_EQ(Pixel(263, 410), 0u);
  EXPECT_EQ(Pixel(260, 410), 0xFFFFFFu);
  pxFill(4, square);  // solid again
  EXPECT_EQ(Pixel(260, 410), 0u);
}

TEST(VectorText, WidthsFollowHeightExpansionAndSpacing) {
  struct Case {
    const char* text;
    double height, expansion, spacing;
    int width;  // n·0.6·h·expansion + (n − 1)·spacing·h, rounded
  };
  const Case cases[] = {
      {"ab", 12, 0.7, 0.1, 11},     // 10.08 + 1.2 = 11.28
      {"1.37", 12, 0.7, 0.1, 24},   // 20.16 + 3.6 = 23.76
      {"5", 8.4, 0.7, 0.1, 4},      // 3.528
      {"", 12, 1, 0, 0},
  };
  for (const Case& c : cases) {
    pxChH(c.height);
    pxExpF(c.expansion);
    pxSpac(c.spacing);
    int left = -1, right = -1;
    pxQGTX(c.text, 100, &left, &right);
    EXPECT_EQ(left, 0) << c.text;
    EXPECT_EQ(right, c.width) << c.text;
  }
  pxExpF(1);
  pxSpac(0);
}

// Where the placement codes of the joint sketch put a text of 3 characters in font 4096
// (7 × 14 px): the left end of its baseline from the text record.
TEST(TextPlacement, SketchCodesStartCentreHangAndStand) {
  Init_RFont();
  struct Case {
    int flags, x0, y0, x1, y1, x, y;
  } cases[] = {
      {17, 100, 200, 100, 200, 100, 204},  // starts at the point, centred on its height: 200 + 7 − 3
      {18, 100, 200, 100, 200, 90, 204},   // centred on the point: 100 − 21/2
      {10, 100, 200, 100, 200, 90, 211},   // hangs centred below it: top at 200
      {34, 100, 200, 100, 200, 90, 197},   // stands centred on it
      {192, 0, 50, 400, 500, 190, 61},     // a message centred over an area, from its top
      {3, 100, 200, 160, 200, 139, 211},   // ends at x1
  };
  for (const Case& c : cases) {
    Record_Drawn_Texts(1);
    pxFgc(0x112233);
    pxBTxt(c.x0, c.y0, c.x1, c.y1, "abc", 3, c.flags);
    ASSERT_EQ(Drawn_Texts().size(), 1u) << c.flags;
    EXPECT_EQ(Drawn_Texts()[0].x, c.x) << c.flags;
    EXPECT_EQ(Drawn_Texts()[0].y, c.y) << c.flags;
    EXPECT_EQ(Drawn_Texts()[0].bytes, "abc");
    EXPECT_EQ(Drawn_Texts()[0].colour, 0x112233);
  }
  Record_Drawn_Texts(1);
  pxRTxt(100, 200, "abc", 3, 34);
  ASSERT_EQ(Drawn_Texts().size(), 1u);
  EXPECT_EQ(Drawn_Texts()[0].y, 197);
  Record_Drawn_Texts(0);
}

// A label that must end before its neighbour keeps its font while it fits, then takes the
// narrower text and note fonts, and is cut in the note font when even that is too wide; the
// style bits of its font stay.
TEST(TextPlacement, FittedTextShrinksThenCutsBeforeItsLimit) {
  Init_RFont();
  struct Case {
    int font, limit;   // the label "Anschluss" (9 characters) at x 100
    int drawn_font;
    const char* drawn;
  } cases[] = {
      {4097, 172, 4097, "Anschluss"},                     // 9 × 8 = 72 fits exactly
      {4097, 171, 4096, "Anschluss"},                     // 9 × 7 = 63
      {0x10000 | 4097, 163, 0x10000 | 4096, "Anschluss"}, // bold stays bold
      {4097, 160, 4098, "Anschluss"},                     // 9 × 6 = 54
      {4096, 154, 4098, "Anschluss"},
      // 53 px hold 8 cells of 6, but the letters of "Anschluss" end within 53 px in the text
      // font: it is drawn whole there.
      {4096, 153, 4096, "Anschluss"},
      {4096, 140, 4098, "Anschl"},                        // nor the letters fit: 40 px, 6 of 6
      {4098, 118, 4098, "Ans"},
      {4098, 105, 4098, ""},                              // no room for one character
      {4098, 50, 4098, ""},                               // limit left of the text
  };
  for (const Case& c : cases) {
    Record_Drawn_Texts(1);
    Pop_RFont(c.font);
    const int width = pxFitText(100, 200, c.limit, "Anschluss", 9);
    Push_RFont();
    const std::string expected = c.drawn;
    if (expected.empty()) {
      EXPECT_TRUE(Drawn_Texts().empty()) << c.limit;
      EXPECT_EQ(width, 0) << c.limit;
      continue;
    }
    ASSERT_EQ(Drawn_Texts().size(), 1u) << c.limit;
    EXPECT_EQ(Drawn_Texts()[0].bytes, expected) << c.limit;
    EXPECT_EQ(Drawn_Texts()[0].font, c.drawn_font) << c.limit;
    EXPECT_EQ(Drawn_Texts()[0].x, 100) << c.limit;
    EXPECT_EQ(Drawn_Texts()[0].y, 200) << c.limit;
    int cw = 0;
    Font_Metrics(c.drawn_font, &cw, nullptr);
    // A text whole by its letters gives their width; else the cells drawn.
    if (static_cast<int>(expected.size()) * cw > c.limit - 100)
      EXPECT_EQ(width, Text_Ink_Width("Anschluss", 9, c.drawn_font)) << c.limit;
    else
      EXPECT_EQ(width, static_cast<int>(expected.size()) * cw) << c.limit;
    EXPECT_LE(100 + width, c.limit) << c.limit;
  }
  Record_Drawn_Texts(0);
}

// The window's sans letters are not of one width: a text of wide letters is narrowed to the
// cells of its fixed metrics, so that it never reaches the field after it; narrow letters keep
// their own widths inside the cells.
TEST(TextPlacement, SansTextStaysInsideItsCells) {
  Init_RFont();
  struct Case {
    int font;
    const char* text;
  } cases[] = {{4096, "WWWWMMMM"}, {4097, "W\x8EHLEN Sie"}, {4098, "MWMWMWMWMWMW"}, {4096, "iiiiiiii"}};
  for (const Case& c : cases) {
    pxView(0, 0, 1279, 1023);
    pxBgc(0xFFFFFF);
    pxCls();
    Pop_RFont(c.font);
    pxFgc(0x000000);
    const int n = static_cast<int>(std::string(c.text).size());
    pxText(100, 300, c.text, n);
    int cw = 0, h = 0;
    Font_Metrics(c.font, &cw, &h);
    Push_RFont();
    int ink = 0, right = -1;
    for (int y = 300 - h; y <= 300 + 4; ++y)
      for (int x = 90; x < 100 + n * cw + 20; ++x)
        if (Pixel(x, y) != 0xFFFFFF) {
          ++ink;
          right = std::max(right, x);
        }
    EXPECT_GT(ink, 3 * n) << c.text;
    EXPECT_LE(right, 100 + n * cw) << c.text;
  }
}

// The formula bytes of the labels show as the list font's symbols; the German letters stay
// code page 850.
TEST(TextPlacement, FormulaBytesShowAsGreekLetters) {
  EXPECT_EQ(Screen_Text_To_Utf8("\xA3" "a \xBA\xBB\x84", 6), "Δa αβä");
  // γM0, "≤ 1", M⊥, V∥, Σ l and the umlauts and ß of a German label beside them.
  EXPECT_EQ(Screen_Text_To_Utf8("\xC0M0 \xF3 1 \x87\x86 \xB2 l \x94\x81\xE1", 18), "γM0 ≤ 1 ⊥∥ Σ l öüß");
  EXPECT_EQ(Screen_Text_To_Utf8("\xBA\0zz", 4), "α");
  EXPECT_EQ(Screen_Text_To_Utf8(nullptr, 3), "");
}

TEST(Drawing, TrianglesSeparatePointArraysCirclesAndArcs) {
  pxFgc(0xFFFFFF);
  pxRect(700, 700, 900, 900);
  pxFgc(0x00FF00);
  pxTri(710, 710, 750, 710, 710, 750);
  EXPECT_EQ(Pixel(715, 715), 0x00FF00u);
  EXPECT_EQ(Pixel(745, 745), 0xFFFFFFu);
  // Separate arrays: 3 … 130 points; more than the window library takes draws nothing.
  const int xs[4] = {800, 840, 840, 800}, ys[4] = {710, 710, 750, 750};
  pxFgc(0x0000FF);
  pxFill(4, xs, ys);
  EXPECT_EQ(Pixel(820, 730), 0x0000FFu);
  int many_x[131], many_y[131];
  for (int i = 0; i < 131; ++i) many_x[i] = 800 + (i % 2) * 40, many_y[i] = 760 + i / 4;
  pxFgc(0xFF0000);
  pxFill(131, many_x, many_y);
  EXPECT_EQ(Pixel(820, 780), 0xFFFFFFu);
  pxFgc(0);
  pxCrcl(750, 850, 20);
  EXPECT_EQ(Pixel(770, 850), 0u);
  EXPECT_EQ(Pixel(750, 850), 0xFFFFFFu);
  // The lower half of the circle of radius 20: counter-clockwise from π to 2π is downward.
  pxArc(850, 850, 20, 20, 3.14159265358979, 3.14159265358979, 0.0);
  EXPECT_EQ(Pixel(850, 870), 0u);
  EXPECT_EQ(Pixel(850, 830), 0xFFFFFFu);
}

// Sections drawn on screen with rulers and library profiles as list pictures. Hand values from
// the mapping x = x_1 + s·(y_max − y), y = y_1 + s·(z − z_min), s = min(Δx/width, Δy/height).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fixtures/screen_pixels.h"
#include "platform/rulers.h"
#include "platform/window_drawing.h"
#include "profile_data/profile_data_fixture.h"
#include "profiles/line_section_fixture.h"
#include "profiles/section_drawing.h"
#include "profiles/shape_sections.h"

namespace {

void Clear_Screen() {
  pxView(0, 0, 1279, 1023);
  pxBgc(0xFFFFFF);
  pxCls();
}

constexpr std::uint32_t Fill = 129 << 16 | 157 << 8 | 186;

}  // namespace

TEST(Section_Drawing, UnequalIOnScreenWithRulers) {
  Clear_Screen();
  Set_Section_Screen_Colours(Section_Default_Colour, Section_Default_Colour, 1, Section_Default_Colour,
                             Section_Default_Colour);
  // Unequal I (300, 150, 200, 12, 16, 8): y 0 … 200, z 0 … 300, into (100, 100)–(400, 400): s = 1.
  Line_Section_Rec* s = New_Unequal_I_Section(300, 150, 200, 12, 16, 8);
  Draw_Line_Section(s, 100, 100, 400, 400);
  Free_Line_Section(s);
  EXPECT_EQ(Section_Y_To_Screen_X(0), 300);
  EXPECT_EQ(Section_Z_To_Screen_Y(300), 400);
  EXPECT_FLOAT_EQ(Screen_X_To_Section_Y(300), 0.0f);
  EXPECT_FLOAT_EQ(Screen_Y_To_Section_Z(250), 150.0f);
  const Lineal_State_Rec* r = Get_Lineal_State();
  EXPECT_EQ(r->viewport_code, 17);
  EXPECT_EQ(r->x_0, 80);
  EXPECT_EQ(r->y_0, 80);
  EXPECT_EQ(r->x_1, 320);
  EXPECT_EQ(r->y_1, 420);
  EXPECT_EQ(r->type, 15);
  EXPECT_EQ(r->colour_mode, 4);
  // The web's middle (y 100, z 150) is filled; the free tip of the top flange (y 25 → x 275,
  // z 6 → y 106) is outlined; where the web meets the top flange (x 200, y 106) no edge
  // crosses the joined plates.
  EXPECT_EQ(Screen_Pixel(200, 250), Fill);
  EXPECT_EQ(Screen_Pixel(275, 106), 0u);
  EXPECT_EQ(Screen_Pixel(200, 106), Fill);
  // The ruler bands above and left of the drawing in the first ruler colour.
  EXPECT_EQ(Screen_Pixel(150, 82), static_cast<std::uint32_t>(237 << 16 | 228 << 8 | 203));
}

TEST(Section_Drawing, NothingForEmptyExtentsOrUnknownNames) {
  Clear_Screen();
  // A section with no width: both nodes on one vertical line and no thickness.
  Line_Section_Rec* s = New_Line_Section(2, 1);
  Set_Line_Section_Node(s, 0, 0, 0);
  Set_Line_Section_Node(s, 1, 0, 100);
  Set_Line_Section_Line(s, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const int before = Get_Lineal_State()->drawn;
  Draw_Line_Section(s, 10, 10, 200, 200);
  Free_Line_Section(s);
  Draw_Line_Section(nullptr, 10, 10, 200, 200);
  EXPECT_EQ(Get_Lineal_State()->drawn, before);
  profile_fixture::Environment_Value data{"DATA", profile_fixture::Generated_Data};
  Draw_Library_Profile("NOSUCH 1", 10, 10, 200, 200);
  Draw_Library_Profile(nullptr, 10, 10, 200, 200);
  EXPECT_EQ(Get_Lineal_State()->drawn, before);
  EXPECT_EQ(Screen_Pixel(100, 100), 0xFFFFFFu);
  EXPECT_EQ(Written_Text([](std::FILE* f) { Write_Library_Profile_Picture(f, "NOSUCH 1", 0, 0, 5, 5); }), "");
}

TEST(Section_Drawing, LibraryProfiles) {
  profile_fixture::Environment_Value data{"DATA", profile_fixture::Generated_Data};
  // A round bar has no line section: a polygon of 60 points and 60 edges.
  const std::string round = Written_Text([](std::FILE* f) { Write_Library_Profile_Picture(f, "RD 20", 0, 0, 4, 4); });
  ASSERT_EQ(round.rfind(" 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 60\n", 0), 0u) << round;
  int edges = 0;
  for (std::size_t at = 0; (at = round.find("\n1 ", at)) != std::string::npos; ++at) ++edges;
  EXPECT_EQ(edges, 60);
  // P_0 = (R, 0) maps to x = 0 + s·(R − R) = 0, y = s·R = 2.
  EXPECT_NE(round.find(" 18 60\n 0.000000 2.000000\n"), std::string::npos);
  Clear_Screen();
  Draw_Library_Profile("RD 20", 100, 100, 300, 300);
  EXPECT_EQ(Screen_Pixel(200, 200), Fill);
  EXPECT_EQ(Screen_Pixel(100, 200), 0u);  // the polygon's point P_0 at x 100 + s·0
  // A library I: its line section's picture.
  const std::string ipe = Written_Text([](std::FILE* f) { Write_Library_Profile_Picture(f, "IPE300", 0, 0, 5, 10); });
  EXPECT_NE(ipe.find(" 18 "), std::string::npos);
  Clear_Screen();
  Draw_Library_Profile("IPE300", 100, 100, 300, 500);
  EXPECT_EQ(Screen_Pixel(200, 300), Fill);  // the web's middle
}

TEST(Section_Drawing, FlatBarPicture) {
  // Flat 100 × 10 into (0, 0)–(5, 10): s = min(5/10, 10/100) = 0.1; one strip from (0, 0) to
  // (1, 10): its four corners and, on each end, the node (0.5, 0) and (0.5, 10) where the model
  // splits the end edge; both nodes are used once, so every edge is outlined.
  const std::string p = Written_Text([](std::FILE* f) {
    Line_Section_Rec* s = New_Flat_Section(100, 10);
    Write_Line_Section_Picture(f, s, 0, 0, 5, 10);
    Free_Line_Section(s);
  });
  EXPECT_NE(p.find(" 18 6\n"), std::string::npos) << p;
  EXPECT_NE(p.find(" 50 79 133 162\n"), std::string::npos);
  for (const char* corner : {" 0.000000 0.000000\n", " 1.000000 10.000000\n", " 0.000000 10.000000\n",
                             " 1.000000 0.000000\n", " 0.500000 0.000000\n"})
    EXPECT_NE(p.find(corner), std::string::npos) << corner;
  int edges = 0;
  for (std::size_t at = 0; (at = p.find("\n1 ", at)) != std::string::npos; ++at) ++edges;
  EXPECT_EQ(edges, 6);
}

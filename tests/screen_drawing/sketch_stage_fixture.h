// What the tests of the joint sketch's stages share: the screen colours as packed RGB, the
// sections they build, a joint of HEB 240 members, the context of one side's stage at a hand-set
// scale and reference point, and a cleared white screen.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "fixtures/screen_pixels.h"
#include "fixtures/steel_sections.h"
#include "platform/window_drawing.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sheetkit/ui_palette.h"

namespace sketch_stage {

constexpr std::uint32_t White = 0xFFFFFF, Highlight = 0xFFFFE1, Pale_Blue = 0xD5D5FF, Light_Blue = 0xC4C4FF,
                        Light_Grey = 0xE0E0E0, Grey = 0x828282, Green = 0xDBE8DB, Blue_Grey = 0xC0C0D6,
                        Peach = 0xFFE7CE, Blue = 0x0402FC, Red = 0xFF0000;

// HEB 240: h 240, b 240, t_w 10, t_f 17, r 21, rolled.
inline Steel_Profile_Rec Heb_240() { return Test_Section(Profile_Class_H, 240, 240, 10, 17, 1, 21); }

// Column and beams HEB 240; each side of the connection kind with flange and web welds a 5, an
// end plate t_p 20 and one row of M20 HV bolts (d 20, e 35.03, head 12.5, nut 16, washer 4 × 37).
inline Joint_Geometry_Rec Stage_Joint(int kind, int sub_kind, int side_field, int connection) {
  Joint_Geometry_Rec g{};
  g.kind = kind, g.sub_kind = sub_kind, g.side = side_field;
  g.column = Heb_240();
  for (Joint_Side_Rec& s : g.sides) {
    s.beam.profile = Heb_240();
    s.connection_kind = connection;
    for (Weld_Geometry_Rec& w : s.welds) w.a = 5;
    s.end_plate.t = 20;
    s.bolts.d = 20, s.bolts.e = 35.03, s.bolts.t_k = 12.5, s.bolts.t_m = 16, s.bolts.t_p = 4, s.bolts.d_p = 37;
    s.bolts.washers = 1;
    s.n_bolt_rows = 1;
  }
  return g;
}

// One side's stage at the scale with the beam's top at the face at (x_f, y_t), the area
// (0, 0)–(800, 600), level, the beam drawn 200 mm long.
inline Sketch_Draw_Rec Stage_Context(Joint_Geometry_Rec* g, int side, int x_f, int y_t, double scale = 1) {
  Sketch_Draw_Rec c{};
  c.g = g;
  c.s = scale;
  c.x0 = 0, c.y0 = 0, c.x1 = 800, c.y1 = 600;
  c.kind = g->kind, c.sub_kind = g->sub_kind, c.side_field = g->side;
  c.has_column = g->kind != Joint_Kind_Beam_Splice;
  c.corner_1 = g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 1;
  c.corner_2 = g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 2;
  c.corner_3 = g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 3;
  c.t_joint_1 = g->kind == Joint_Kind_T_Joint && g->sub_kind == 1;
  c.t_joint_2 = g->kind == Joint_Kind_T_Joint && g->sub_kind == 2;
  c.pale_blue = UI_Pale_Lavender, c.light_blue = UI_Lavender, c.light_grey = UI_Grey224;
  c.blue_grey = UI_Blue_Grey, c.pale_green = UI_Pale_Green, c.grey = UI_Grey130;
  c.side = side;
  c.d = side == 0 ? 1 : -1;
  c.kappa = 1;
  c.x_f = x_f, c.y_t = c.y_t_beam = y_t;
  c.L_draw = 200;
  return c;
}

inline std::uint32_t P(int x, int y) { return Screen_Pixel(x, y); }

// The colour expected at a place of the screen; a table of them is checked in one call.
struct Pixel_Spot {
  int x, y;
  std::uint32_t colour;
};
template <std::size_t N>
void Expect_Spots(const Pixel_Spot (&spots)[N]) {
  for (const Pixel_Spot& s : spots) EXPECT_EQ(P(s.x, s.y), s.colour) << s.x << ", " << s.y;
}

class Screen_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Init_UI_Colours();
    Init_RFont();
    Clear();
  }
  static void Clear() {
    pxFgc(0xFFFFFF);
    pxRect(0, 0, 900, 700);
  }
};

}  // namespace sketch_stage

#include "joint/joint_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/code_page.h"

namespace {

constexpr double Deg = 0.017453292519943295;

std::unique_ptr<Joint_Geometry_Rec> Zero_Geometry() {
  auto g = std::make_unique<Joint_Geometry_Rec>();
  std::memset(static_cast<void*>(g.get()), 0, sizeof(Joint_Geometry_Rec));
  return g;
}

Steel_Profile_Rec I_Section(double h, double b, double t_w, double t_f, double r) {
  Steel_Profile_Rec p;
  p.source = Profile_Source_Library;
  p.profile_class = Profile_Class_I;
  p.rolled = 1;
  p.h = h;
  p.b_fo = p.b_fu = b;
  p.t_w = t_w;
  p.t_fo = p.t_fu = t_f;
  p.r = r;
  p.z_s = h / 2.0;
  return p;
}

TEST(Joint_Geometry_Accessors, Small_Formulas_By_Hand) {
  EXPECT_DOUBLE_EQ(Calc_Half_Depth_With_Offset(20.0, -0.05), 10.0);
  EXPECT_DOUBLE_EQ(Calc_Half_Depth_With_Offset(20.0, -4.0), 12.0);  // (20 + 4)/2
  EXPECT_DOUBLE_EQ(Calc_Haunch_Height(1000.0, 0.0, 0.05), 0.0);
  EXPECT_DOUBLE_EQ(Calc_Haunch_Height(0.1, 0.0, 10.0), 0.0);
  EXPECT_NEAR(Calc_Haunch_Height(1000.0, 0.0, 10.0), 176.327, 0.001);  // 1000·tan 10°
  char text[Haunch_Height_Text_Size];
  Calc_Haunch_Height(1000.0, 5.0, 10.0, text);
  EXPECT_NE(std::string(text).find("Voutenhöhe im Anschluss"_cp), std::string::npos);
  EXPECT_NE(std::string(text).find(" = 88.8 mm"), std::string::npos) << text;  // 1000·(0.17633 − 0.08749)
  Steel_Profile_Rec p = I_Section(300, 200, 10, 15, 0);
  p.b_fu = 150;
  EXPECT_DOUBLE_EQ(Calc_Profile_Flange_Outstand(&p), 70.0);  // (200 − 10 − 50)/2
  EXPECT_NEAR(Calc_Diagonal_Stiffener_Angle(300.0, 0.0, 300.0), 45.0, 1e-9);
  EXPECT_DOUBLE_EQ(Calc_Diagonal_Stiffener_Angle(0.05, 0.0, 300.0), 0.0);
}

TEST(Joint_Geometry_Accessors, Vertical_Depth_By_Profile_Class) {
  Beam_Member_Rec b{};
  b.profile = I_Section(300, 150, 7.1, 10.7, 15);
  b.theta_b = 10.0;
  EXPECT_NEAR(Calc_Beam_Vertical_Depth(&b), 300.0 / std::cos(10.0 * Deg), 1e-9);
  b.profile.profile_class = Profile_Class_U;
  EXPECT_DOUBLE_EQ(Calc_Beam_Vertical_Depth(&b), 0.0);
  b.profile.profile_class = Profile_Class_Angle;
  b.theta_b = 0.05;
  EXPECT_DOUBLE_EQ(Calc_Beam_Vertical_Depth(&b), 150.0);
  b.profile.source = Profile_Source_Imported;
  EXPECT_DOUBLE_EQ(Calc_Beam_Vertical_Depth(&b), 0.0);
}

TEST(Joint_Geometry_Accessors, Web_Depth_Between_Welds_Ignores_Throats_Out_Of_Range) {
  Steel_Profile_Rec p = I_Section(300, 150, 7.1, 10.7, 15);
  struct Case { double a, t, expected; };
  const Case cases[] = {
      {0.0005, 10.0, 300 - 30 - 21.4},         // a below 0.001: the root radii count
      {9.9995, 10.0, 300 - 30 - 21.4},         // a above t − 0.001
      {12.0, 20.0, 300 - 2 * 16.97056 - 21.4},  // √2·12 = 16.97 > r
      {12.0, 0.0, 300 - 30 - 21.4},            // t below 0.1: the web thickness 7.1 limits a
  };
  for (const Case& c : cases) EXPECT_NEAR(Calc_Web_Depth_Between_Welds(&p, c.a, c.t, 0.0), c.expected, 1e-4) << c.a;
}

TEST(Joint_Geometry_Accessors, Inner_Lever_Arm_And_T_Joint_Angle) {
  Steel_Profile_Rec p = I_Section(300, 150, 7.1, 10.7, 15);
  double d_top = -1, d_bot = -1;
  EXPECT_NEAR(Calc_Inner_Lever_Arm(&p, 0.0, 0.0, &d_top, &d_bot, nullptr, 0), 289.3, 1e-9);
  EXPECT_NEAR(d_top, 144.65, 1e-9);
  EXPECT_NEAR(Calc_Inner_Lever_Arm(&p, 0.0, -9.3, nullptr, nullptr, nullptr, 0), 300 - 5.35 - 10.0, 1e-9);
  EXPECT_EQ(Calc_Inner_Lever_Arm(nullptr, 0, 0, &d_top, &d_bot, nullptr, 0), 0.0);
  EXPECT_EQ(d_top, 0.0);
  auto g = Zero_Geometry();
  g->kind = Joint_Kind_T_Joint;
  g->sub_kind = 1;
  g->side = Joint_Side_Right;
  g->top_edge_offset = 50.0;
  g->column.h = 300.0;
  EXPECT_EQ(Calc_T_Joint_System_Line_Angle(g.get(), 0), 0.0);
  g->side = Joint_Side_Both;
  EXPECT_NEAR(Calc_T_Joint_System_Line_Angle(g.get(), 0), std::atan2(50.0, 300.0), 1e-12);
}

TEST(Joint_Geometry_Accessors, Stiffener_Plates_Default_From_The_Profiles) {
  auto g = Zero_Geometry();
  g->kind = Joint_Kind_Beam_To_Column;
  g->column = I_Section(280, 280, 8, 13, 24);
  g->column_stiffeners = 1;
  g->column_stiffener.t = 12.0;
  g->a_st_f_c = 5.0;
  int present = 0;
  double c = -1, a_f = 0, a_w = 0;
  Plate_Rec plate;
  Get_Side_Web_Stiffener_Plate(g.get(), 0, 0, &present, &c, &a_f, &a_w, &plate);
  EXPECT_EQ(present, 1);
  EXPECT_DOUBLE_EQ(plate.t, 12.0);
  EXPECT_DOUBLE_EQ(plate.b, 136.0);  // (280 − 8)/2
  EXPECT_DOUBLE_EQ(plate.l, 254.0);  // 280 − 2·13
  EXPECT_DOUBLE_EQ(a_f, 5.0);
  EXPECT_DOUBLE_EQ(c, 0.0);
  g->kind = Joint_Kind_Beam_Splice;
  Get_Side_Web_Stiffener_Plate(g.get(), 0, 0, &present, &c, &a_f, &a_w, &plate);
  EXPECT_EQ(present, 0);
  Get_Side_Web_Stiffener_Plate(g.get(), 0, 0, nullptr, &c, &a_f, &a_w, &plate);  // nothing without present
}

// Whether the column's stiffeners carry: there, at least 2.5 mm thick and welded to the
// flanges (a throat above 0.1 mm); a diagonal stiffener by its thickness alone.
TEST(Joint_Geometry_Accessors, Which_Stiffeners_Count) {
  const struct {
    int stiffeners;
    double t, a_f;
    bool count;
  } transverse[] = {
      {1, 12.0, 5.0, true},  {2, 12.0, 5.0, true},  {0, 12.0, 5.0, false}, {1, 12.0, 0.0, false},
      {1, 12.0, 0.1, false}, {1, 12.0, 0.11, true}, {1, 2.4, 5.0, false},  {1, 2.5, 5.0, true},
  };
  for (const auto& c : transverse) {
    auto g = Zero_Geometry();
    g->column_stiffeners = c.stiffeners;
    g->column_stiffener.t = c.t;
    g->a_st_f_c = c.a_f;
    EXPECT_EQ(Column_Stiffeners_Count(g.get()), c.count) << c.stiffeners << " " << c.t << " " << c.a_f;
  }
  EXPECT_FALSE(Column_Stiffeners_Count(nullptr));
  const struct {
    int diagonal;
    double t;
    bool count;
  } diagonal[] = {{1, 10.0, true}, {1, 2.5, true}, {1, 2.4, false}, {0, 10.0, false}};
  for (const auto& c : diagonal) {
    auto g = Zero_Geometry();
    g->diagonal_stiffeners = c.diagonal;
    g->diagonal_stiffener.t = c.t;
    EXPECT_EQ(Diagonal_Stiffeners_Count(g.get()), c.count) << c.diagonal << " " << c.t;
  }
  EXPECT_FALSE(Diagonal_Stiffeners_Count(nullptr));
}

TEST(Joint_Geometry_Accessors, Clear_Stiffener_Distance_Of_Both_Webs) {
  auto g = Zero_Geometry();
  g->kind = Joint_Kind_Beam_To_Column;
  g->side = Joint_Side_Both;
  g->column = I_Section(280, 280, 8, 13, 24);
  g->n_web_plates = 1;
  g->web_plate.t = 8.0;
  g->a_web_plate = 4.0;  // w = √2·4
  g->column_stiffeners = 1;
  g->column_stiffener.t = 12.0;
  g->d_st_c = 400.0;
  // d_st − 2w − 2·t_st/2 = 400 − 2·5.657 − 12
  EXPECT_NEAR(Calc_Clear_Stiffener_Distance(g.get(), 0, 0), 400.0 - 2 * std::sqrt(2.0) * 4.0 - 12.0, 1e-9);
  g->column_stiffeners = 0;
  g->top_edge_offset = 20.0;
  g->sides[0].beam.profile = I_Section(400, 180, 8.6, 13.5, 21);
  g->sides[1].beam.profile = I_Section(300, 150, 7.1, 10.7, 15);
  EXPECT_DOUBLE_EQ(Calc_Clear_Stiffener_Distance(g.get(), 0, 0), 400.0);  // max(300 + 20, 400) − min(20, 0)
  // The beam panel of a two-sided joint: the side passed is used, never the joint's side 2.
  g->sides[1].beam.n_beam_web_plates = 1;
  g->sides[1].beam.d_st_b = 250.0;
  EXPECT_DOUBLE_EQ(Calc_Clear_Stiffener_Distance(g.get(), 0, 1, 1), 250.0);
  EXPECT_DOUBLE_EQ(Calc_Clear_Stiffener_Distance(g.get(), 0, 1, 0), 0.0);
  EXPECT_DOUBLE_EQ(Calc_Clear_Stiffener_Distance(g.get(), 0, 1, 2), 0.0);  // any other side counts as 0
  g->kind = Joint_Kind_Beam_Splice;
  EXPECT_DOUBLE_EQ(Calc_Clear_Stiffener_Distance(g.get(), 0, 0), 0.0);
}

}  // namespace

namespace {

// A welded frame corner of sub-kind 1: the head plate defaults to the beam's upper flange and
// spans the column below its first flange.
TEST(Joint_Geometry_Accessors, Frame_Corner_Head_Plate_Defaults) {
  auto g = Zero_Geometry();
  g->kind = Joint_Kind_Frame_Corner;
  g->sub_kind = 1;
  g->column = I_Section(300, 300, 11, 19, 27);
  g->sides[0].beam.profile = I_Section(400, 180, 8.6, 13.5, 21);
  g->a_k_f = 7.0;
  int present = 0;
  double c = 0, a_f = 0, a_w = 0;
  Plate_Rec plate;
  Get_Frame_Corner_Head_Plate(g.get(), 0, 0, &present, &c, &a_f, &a_w, &plate);
  EXPECT_EQ(present, 1);
  EXPECT_DOUBLE_EQ(plate.t, 13.5);
  EXPECT_DOUBLE_EQ(plate.b, 180.0);
  EXPECT_DOUBLE_EQ(plate.l, 281.0);  // 300 − 19
  EXPECT_DOUBLE_EQ(a_f, 7.0);
  g->sub_kind = 3;
  Get_Frame_Corner_Head_Plate(g.get(), 0, 0, &present, &c, &a_f, &a_w, &plate);
  EXPECT_EQ(present, 0);
}

// Two straight beams of one section whose top edges lie 30 mm apart: their system lines too.
TEST(Joint_Geometry_Accessors, Top_Edge_Offset_Of_Straight_Beams) {
  auto g = Zero_Geometry();
  g->side = Joint_Side_Both;
  g->top_edge_offset = 30.0;
  g->sides[0].beam.profile = g->sides[1].beam.profile = I_Section(400, 180, 8.6, 13.5, 21);
  EXPECT_NEAR(Calc_Beam_Top_Edge_Offset(g.get()), 30.0, 1e-9);
  g->side = Joint_Side_Right;
  EXPECT_EQ(Calc_Beam_Top_Edge_Offset(g.get()), 0.0);
}

}  // namespace

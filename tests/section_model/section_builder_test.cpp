// The section builder, standard shapes and closed-form values of basic shapes. Expected values
// are worked out by hand from the plate formulas (areas and second moments of rectangles,
// Saint-Venant torsion of a rectangle, Bredt's formula) in each test.
#include "section_model/section_builder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>
#include <cstdlib>
#include <cstring>
#include <string>

#include "section_model/basic_shape_values.h"
#include "section_model/dwqb_model.h"
#include "section_model/library_outlines.h"
#include "section_model/section_queries.h"
#include "section_model/standard_shapes.h"

namespace {

struct Env_Guard {
  std::string name, old;
  bool had;
  Env_Guard(const char* n, const std::string& v) : name(n) {
    const char* o = std::getenv(n);
    had = o != nullptr;
    if (had) old = o;
    setenv(n, v.c_str(), 1);
  }
  ~Env_Guard() {
    if (had) setenv(name.c_str(), old.c_str(), 1);
    else unsetenv(name.c_str());
  }
};

Section_Name_Rec Name(const char* text, char mark = ' ') {
  Section_Name_Rec n;
  std::memset(n.text, ' ', sizeof n.text);
  n.text[0] = mark;
  std::memcpy(n.text + 4, text, std::strlen(text));
  return n;
}

class Builder : public ::testing::Test {
 protected:
  Env_Guard data{"DATA", JX_DATA_DIR};
  int old_outline = DWQB_Outline_Mode_Switch;
  int old_mask = Section_Value_Source_Mask;
  void SetUp() override {
    DWQB_Outline_Mode_Switch = 0;
    Section_Value_Source_Mask = SECTION_SOURCE_DEFAULT;
    Invalidate_Section_Build_Cache();
  }
  void TearDown() override {
    DWQB_Outline_Mode_Switch = old_outline;
    Section_Value_Source_Mask = old_mask;
    Invalidate_Section_Build_Cache();
  }
  int Build_Parametric(int type, std::initializer_list<float> v, int mode = 2, const double* placement = nullptr) {
    Section_Input_Rec in;
    in.section_type = type;
    Section_Dimensions_Rec d{};
    int i = 0;
    for (float x : v) d.v[i++] = x;
    Section_Name_Rec n = Name("");
    return Build_DWQB_From_Input(placement, &in, &n, &d, mode, nullptr, nullptr);
  }
};

}  // namespace

TEST(Basic_Shapes, Rectangle_Torsion_Follows_The_Saint_Venant_Series) {
  // Tabulated Saint-Venant factors: b/t = 1: I_T = 0.1406 b t³, W_T = 0.2082 b t²;
  // b/t = 2: I_T = 0.2287 b t³, W_T = 0.2459 b t².
  struct Case { double b, t, IT, WT; } cases[] = {{1, 1, 0.140578, 0.208167}, {2, 1, 0.457365, 0.491758},
                                                  {1, 2, 0.457365, 0.491758}};
  for (const Case& c : cases) {
    double IT;
    const double WT = Calc_Rectangle_Torsion(&IT, c.b, c.t);
    EXPECT_NEAR(IT, c.IT, 2e-6) << c.b << " x " << c.t;
    EXPECT_NEAR(WT, c.WT, 2e-6) << c.b << " x " << c.t;
  }
  double IT = 1.0;
  EXPECT_EQ(Calc_Rectangle_Torsion(&IT, 0.0, 1.0), 0.0);
  EXPECT_EQ(IT, 0.0);
}

TEST(Basic_Shapes, Bars_And_Rings) {
  double u[17];
  const float rect[2] = {4.0f, 2.0f};  // 4 wide, 2 high
  Calc_Basic_Shape_Values(1, rect, u, 17);
  EXPECT_DOUBLE_EQ(u[0], 8.0);
  EXPECT_DOUBLE_EQ(u[8], 4.0 * 8.0 / 12.0);   // b h³/12
  EXPECT_DOUBLE_EQ(u[9], 2.0 * 64.0 / 12.0);  // h b³/12
  EXPECT_DOUBLE_EQ(u[2], (32.0 / 12.0) / 1.0);
  EXPECT_DOUBLE_EQ(u[6], 16.0 / 3.0);
  const float bar[2] = {2.0f, 0.0f}, ring[2] = {2.0f, 1.0f};
  Calc_Basic_Shape_Values(4, bar, u, 17);
  EXPECT_NEAR(u[0], M_PI, 1e-12);
  EXPECT_NEAR(u[6], 0.75 * M_PI, 1e-12);  // solid bar: 3A/4
  EXPECT_NEAR(u[8], M_PI / 4.0, 1e-12);   // π R⁴/4
  Calc_Basic_Shape_Values(4, ring, u, 17);
  const double A = M_PI * (1.0 - 0.25);
  EXPECT_NEAR(u[6], A / 2.0, 1e-12);  // ring: A/2
}

TEST(Basic_Shapes, Parametric_I_Section_Values) {
  // h 30, b 15, t_w 0.71, t_f 1.07 (cm).
  const float v[4] = {30.0f, 15.0f, 0.71f, 1.07f};
  Parametric_Profile_Values_Rec r;
  ASSERT_EQ(Calc_Parametric_Profile_Values(1, v, 2 | 4, &r), 1);
  EXPECT_EQ(r.flags, 6);
  EXPECT_NEAR(r.w[3], 2 * 15 * 1.07 + 0.71 * 27.86, 1e-4);  // 51.8806
  // I_1 = b h³/12 − (b − t_w)(h − 2t_f)³/12; I_2 = 2 t_f b³/12 + (h − 2t_f) t_w³/12.
  EXPECT_NEAR(r.w[8], 7998.99, 0.01);
  EXPECT_NEAR(r.w[9], 602.706, 0.001);
  EXPECT_NEAR(r.w[10], 7998.99 / 15.0, 0.001);
  // [2(b − 0.63t_f)t_f³ + (h − 2t_f)t_w³]/3 + 2·0.145(t_w/t_f)·((t_f² + t_w²/4)/t_f)⁴
  EXPECT_NEAR(r.w[6], 15.4067, 1e-3);
}

TEST(Basic_Shapes, Parametric_Hollow_Rectangle_And_Unsupported_Types) {
  // h 20, b 10, s 0.8, t 1.0: A = 200 − 8.4·18; I_T = 2 s t (b−s)²(h−t)² / (s(b−s) + t(h−t)).
  const float v[4] = {20.0f, 10.0f, 0.8f, 1.0f};
  Parametric_Profile_Values_Rec r;
  ASSERT_EQ(Calc_Parametric_Profile_Values(4, v, 6, &r), 1);
  EXPECT_NEAR(r.w[3], 48.80, 1e-4);
  EXPECT_NEAR(r.w[8], (10 * 8000 - 8.4 * 5832) / 12.0, 1e-3);  // 2584.27
  EXPECT_NEAR(r.w[9], (20 * 1000 - 18 * 592.704) / 12.0, 1e-3);  // 777.61
  EXPECT_NEAR(r.w[6], 1854.63, 0.01);
  const float s[4] = {20.0f, 10.0f, 10.0f, 1.0f};
  ASSERT_EQ(Calc_Parametric_Profile_Values(4, s, 4, &r), 1);
  EXPECT_EQ(r.w[6], 0.0);  // s = b: the centre-line width vanishes
  EXPECT_EQ(Calc_Parametric_Profile_Values(8, v, 6, &r), 0);
  EXPECT_EQ(r.flags, 0);
}

TEST_F(Builder, Library_Profile_Is_Built_Centred_With_Table_Values_And_Then_Kept) {
  Section_Input_Rec in;
  in.library_row = 311;
  Section_Name_Rec n = Name("IPE300");
  ASSERT_EQ(Build_DWQB_Section(&in, &n, nullptr, 2, nullptr, nullptr), 0);
  EXPECT_EQ(Section_Force_Mode, 2);
  EXPECT_NEAR(DWQB_Value(SV_YMIN), -7.5, 1e-5);
  EXPECT_NEAR(DWQB_Value(SV_YMAX), 7.5, 1e-5);
  EXPECT_NEAR(DWQB_Value(SV_ZMIN), -15.0, 1e-5);
  EXPECT_NEAR(DWQB_Value(SV_ZMAX), 15.0, 1e-5);
  EXPECT_NEAR(DWQB_Value(SV_A), 53.8121, 1e-3);   // row value 4
  EXPECT_NEAR(DWQB_Value(SV_I1), 8356.12, 0.01);  // row value 13
  EXPECT_EQ(Count_DWQB_Lines(), 5);
  EXPECT_EQ(Section_Part_Table.n_parts, 5);
  EXPECT_EQ(Section_Part_Table.part[2].kind, 2);
  // Web c/t with the root radius 1.5: (h − 2t_f − 2r)/t_w.
  EXPECT_NEAR(Section_Part_Table.part[2].c_t, (30 - 2 * 1.07 - 3.0) / 0.71, 1e-4);
  EXPECT_EQ(Section_Part_Table.part[1].start_point, 33);
  EXPECT_EQ(Section_Part_Table.part[1].end_point, 63);
  // The same input again: only the force mode changes.
  DWQB_Node_Rec* first = DWQB_Model.node_head;
  EXPECT_EQ(Build_DWQB_Section(&in, &n, nullptr, 3, nullptr, nullptr), 0);
  EXPECT_EQ(Section_Force_Mode, 3);
  EXPECT_EQ(DWQB_Model.node_head, first);
}

TEST_F(Builder, Failed_Build_Is_Remembered) {
  const int first = Build_Parametric(1, {0, 0, 0, 0});
  EXPECT_GT(first, 0);
  EXPECT_EQ(Section_Force_Mode, 0);
  EXPECT_EQ(Build_Parametric(1, {0, 0, 0, 0}), 1);
  EXPECT_EQ(Section_Force_Mode, 0);
}

TEST_F(Builder, Zero_Placement_Counts_As_None) {
  ASSERT_EQ(Build_Parametric(1, {30, 15, 0.71f, 1.07f}), 0);
  const double zero[3] = {0, 0, 0};
  DWQB_Node_Rec* first = DWQB_Model.node_head;
  EXPECT_EQ(Build_Parametric(1, {30, 15, 0.71f, 1.07f}, 2, zero), 0);
  EXPECT_EQ(DWQB_Model.node_head, first);
  EXPECT_EQ(Section_Build_Cache.placement_flag, 0);
}

TEST_F(Builder, Parametric_I_Gets_Closed_Form_Values) {
  Section_Value_Source_Mask = SECTION_SOURCE_PROFILE_CHECKS;
  ASSERT_EQ(Build_Parametric(1, {30, 15, 0.71f, 1.07f}), 0);
  EXPECT_NEAR(DWQB_Value(SV_A), 51.8806, 1e-3);
  EXPECT_NEAR(DWQB_Value(SV_I1), 7998.99, 0.02);
  EXPECT_NEAR(DWQB_Value(SV_IT), 15.4067, 1e-3);
}

TEST_F(Builder, Turned_I_Section_Has_Its_Nodes_Turned_About_The_Centre) {
  ASSERT_EQ(Build_Parametric(1, {30, 15, 0.71f, 1.07f}), 0);
  const DWQB_Compact_Section_Rec upright = DWQB_Model.compact;
  ASSERT_EQ(Build_Parametric(14, {30, 15, 0.71f, 1.07f}), 0);
  const DWQB_Compact_Section_Rec& turned = DWQB_Model.compact;
  ASSERT_EQ(turned.n_nodes, 6);
  // The upright section is centred already, so (c_z − z, y − c_y) is (−z, y).
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(turned.node_y[i], -upright.node_z[i], 1e-5) << i;
    EXPECT_NEAR(turned.node_z[i], upright.node_y[i], 1e-5) << i;
  }
  EXPECT_NEAR(DWQB_Value(SV_YMAX), 15.0, 1e-4);
  EXPECT_NEAR(DWQB_Value(SV_ZMAX), 7.5, 1e-4);
}

TEST_F(Builder, Values_Only_Sections_Get_Two_Or_Four_Stress_Points) {
  // A = 0.01 m², I = 1e-4 m⁴, W_2 = 1e-3 m³, W_1 = 2e-3 m³.
  Section_Input_Rec in;
  in.section_type = -1;
  Section_Dimensions_Rec d{};
  d.v[0] = 0.01f; d.v[1] = 1e-4f; d.v[2] = 1e-3f; d.v[3] = 2e-3f;
  Section_Name_Rec n = Name("");
  ASSERT_EQ(Build_DWQB_Section(&in, &n, &d, 3, nullptr, nullptr), 0);
  EXPECT_EQ(Section_Stress_Point_Table.n_points, 2);
  EXPECT_EQ(Section_Stress_Point_Table.values_only, 1);
  EXPECT_NEAR(DWQB_Value(SV_A), 100.0, 1e-3);
  EXPECT_NEAR(Section_Stress_Point_Table.point[0].f_My, 1.0 / 2000.0, 1e-9);
  EXPECT_NEAR(Section_Stress_Point_Table.point[1].f_My, -1.0 / 1000.0, 1e-9);
  // The same section with mode 1 needs the four corner points: it is built again, not kept.
  ASSERT_EQ(Build_DWQB_Section(&in, &n, &d, 1, nullptr, nullptr), 0);
  EXPECT_EQ(Section_Stress_Point_Table.n_points, 4);
  EXPECT_EQ(Section_Force_Mode, 1);
  EXPECT_NEAR(Section_Stress_Point_Table.point[0].f_N, 1.0 / 100.0, 1e-9);
  ASSERT_EQ(Build_DWQB_Section(&in, &n, &d, 2, nullptr, nullptr), 0);
  EXPECT_EQ(Section_Stress_Point_Table.n_points, 4);
  // A circular bar of diameter 2 cm with mode 1 becomes mode 5: shear factors 1.5/A.
  in.section_type = 12;
  d = {};
  d.v[0] = 2.0f;
  ASSERT_EQ(Build_DWQB_Section(&in, &n, &d, 1, nullptr, nullptr), 0);
  EXPECT_EQ(Section_Force_Mode, 5);
  EXPECT_NEAR(Section_Stress_Point_Table.point[0].f_Vz, 1.5 / M_PI, 1e-6);
  EXPECT_NEAR(DWQB_Value(SV_I1), M_PI / 4.0, 1e-6);
}

TEST_F(Builder, Shape_Names) {
  struct Case { const char* name; int shape; } cases[] = {
      {"\xAB" "IPE300", SHAPE_T}, {"1/2IPE300", SHAPE_T}, {"RR100X50X4.0", SHAPE_HOLLOW_RECTANGLE},
      {"R100X5", SHAPE_CIRCULAR_TUBE}, {"QR100X10", SHAPE_HOLLOW_RECTANGLE}, {"HEB200", SHAPE_I},
      {"UPN200", SHAPE_CHANNEL}, {"Q24", SHAPE_Q24}, {"X1", SHAPE_NONE}};
  for (const Case& c : cases) EXPECT_EQ(Get_Section_Name_Shape(c.name, nullptr), c.shape) << c.name;
}

TEST_F(Builder, Classification_Ratios_Of_Standard_Shapes) {
  struct Case { int shape; float r[8]; double radius; int line; double c_t; } cases[] = {
      // I welded (r ≤ 0.01): m = min(t_w, t_f) = 1 → flange (10 − 0.5 − 1)/1.5, web (40 − 3 − 2)/1.
      {SHAPE_I, {40, 20, 1, 1.5f}, 0.01, 0, 8.5 / 1.5},
      {SHAPE_I, {40, 20, 1, 1.5f}, 0.01, 2, 35.0},
      {SHAPE_I, {40, 20, 1, 1.5f}, 0.011, 2, 40 - 3 - 0.022},
      // Angle with t_2 < 0.01: both legs t_1 = 1, m = 1: z-leg (10 − 1 − 0.5)/1.
      {SHAPE_ANGLE, {10, 8, 1, 0.005f}, 0, 0, 8.5},
      // Q24: B 30, a 3, t_w 1 (r_6 = 2): bottom plate and inner top pieces span B − 2a − t_w = 23.
      {SHAPE_Q24, {30, 2, 3, 4, 30, 2, 2, 40}, 0, 1, 23.0 / 2.0},
      {SHAPE_Q24, {30, 2, 3, 4, 30, 2, 2, 40}, 0, 4, 23.0 / 2.0},
      {SHAPE_Q23, {10, 2, 3, 4, 30, 2, 2, 40}, 0, 4, 23.0 / 2.0},
      {SHAPE_CIRCULAR_TUBE, {2, 0, 1, 0}, 0, 15, 2.0},
  };
  for (const Case& c : cases) {
    Reset_DWQB_Section();
    Clear_Section_Stress_Points();
    ASSERT_GT(Build_Standard_Shape(c.shape, c.r, c.radius), c.line);
    EXPECT_NEAR(Section_Part_Table.part[c.line].c_t, c.c_t, 1e-6) << c.shape << " line " << c.line;
  }
  Reset_DWQB_Section();
  EXPECT_EQ(Build_Standard_Shape(SHAPE_CIRCULAR_TUBE, cases[7].r, 0), 16);
  EXPECT_EQ(Count_DWQB_Nodes(), 16);
  Invalidate_Section_Build_Cache();
}

TEST_F(Builder, Transform_Keeps_Small_Rises_Straight) {
  struct Case { double rise; int segments; } cases[] = {{0.0009, 0}, {0.002, 1}, {0.5, 20}};
  for (const Case& c : cases) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    DWQB_Line_Param_Rec p{0.1, 0.1, c.rise, 0, 0, 0, 0, 0, 0};
    DWQB_Line_Rec* l = Add_DWQB_Line(1, 0, 1, 2, &p);
    Transform_DWQB_Section(0, 0, M_PI / 2);
    EXPECT_EQ(l->geo.n_seg, c.segments) << c.rise;
    EXPECT_NEAR(DWQB_Model.node_tail->y, 0.0, 1e-12);
    EXPECT_NEAR(DWQB_Model.node_tail->z, 1.0, 1e-12);
    double y, z;
    Eval_DWQB_Line_Geometry_Point(l, 0.0, &y, &z);
    double xi, eta;
    Project_DWQB_Line_Geometry_Point(l, y, z, &xi, &eta);
    EXPECT_NEAR(xi, 0.0, 1e-9);
    EXPECT_NEAR(eta, 0.0, 1e-9);
  }
  Reset_DWQB_Section();
  Invalidate_Section_Build_Cache();
}

TEST_F(Builder, Hollow_Rectangle_Outline_Takes_Its_Template) {
  // Outline nodes 0–3 as the profile database numbers them; model nodes take nodes 2, 3, 0, 1.
  Library_Outline_Rec o;
  o.family = 'R';
  o.node_y = {9.5, 0.5, 9.5, 0.5};
  o.node_z = {0.5, 0.5, 19.5, 19.5};
  for (auto [a, b] : {std::pair{1, 0}, {0, 2}, {1, 3}, {3, 2}})
    o.edges.push_back({a, b, 1.0, 1.0, 0.0, 0.0, {0.1, 0.2, 0.3, 0.4}, 0.0});
  Reset_DWQB_Section();
  ASSERT_EQ(Enter_Library_Outline(&o, 20.0, 10.0), 1);
  const DWQB_Compact_Section_Rec& c = DWQB_Model.compact;
  EXPECT_FLOAT_EQ(c.node_y[0], 9.5f - 10.0f);  // outline node 2
  EXPECT_FLOAT_EQ(c.node_z[0], 19.5f - 20.0f);
  // Line 1 is edge 3 (3 → 2) reversed: from model node 1 (outline 2) to model node 2 (outline 3).
  const DWQB_Line_Rec* l1 = Find_DWQB_Line(1);
  EXPECT_EQ(l1->start->number, 1);
  EXPECT_EQ(l1->end->number, 2);
  EXPECT_DOUBLE_EQ(l1->r_start_plus, 0.4);  // reversed: o_4, o_2, o_3, o_1
  const DWQB_Line_Rec* l3 = Find_DWQB_Line(3);  // edge 0 (1 → 0) as it runs
  EXPECT_EQ(l3->start->number, 4);
  EXPECT_EQ(l3->end->number, 3);
  EXPECT_DOUBLE_EQ(l3->r_start_plus, 0.1);
  o.edges.pop_back();
  Reset_DWQB_Section();
  EXPECT_EQ(Enter_Library_Outline(&o, 20.0, 10.0), 0);
  EXPECT_EQ(Count_DWQB_Nodes(), 0);
  Invalidate_Section_Build_Cache();
}

TEST_F(Builder, Stored_Extent_Is_Used_After_An_Outline_Calculation) {
  DWQB_Outline_Mode_Switch = 1;
  ASSERT_EQ(Build_Parametric(3, {20, 8, 0.6f, 1.0f}), 0);
  double y0, z0, y1, z1;
  EXPECT_EQ(Get_DWQB_Section_Extent(&y0, &z0, &y1, &z1), 0);
  // The channel's outline is centred: ±4 and ±10 cm.
  EXPECT_NEAR(y1, 4.0, 1e-6);
  EXPECT_NEAR(z0, -10.0, 1e-6);
}

TEST(Section_Build_Benchmark, DISABLED_Cached_And_Outline_Builds) {
  Section_Input_Rec in;
  in.library_row = 311;
  Section_Name_Rec n = Name("IPE300");
  setenv("DATA", JX_DATA_DIR, 1);
  DWQB_Outline_Mode_Switch = 1;
  Invalidate_Section_Build_Cache();
  auto t0 = std::chrono::steady_clock::now();
  Build_DWQB_Section(&in, &n, nullptr, 2, nullptr, nullptr);
  auto t1 = std::chrono::steady_clock::now();
  for (int i = 0; i < 10000; ++i) Build_DWQB_Section(&in, &n, nullptr, 2 + (i & 1), nullptr, nullptr);
  auto t2 = std::chrono::steady_clock::now();
  std::printf("uncached outline build %.3f ms, 10000 cached builds %.3f ms\n",
              std::chrono::duration<double, std::milli>(t1 - t0).count(),
              std::chrono::duration<double, std::milli>(t2 - t1).count());
  DWQB_Outline_Mode_Switch = 0;
  Invalidate_Section_Build_Cache();
}

TEST_F(Builder, Placement_Turns_The_Table_Axes_Once) {
  // IPE300 with tan α = 0 in the table, placed by (2, 1) cm and turned by 0.3 rad: α = 0.3 and the
  // centroid (0, 0) of the centred section moves to R(0.3)·(2, 1).
  Section_Input_Rec in;
  in.library_row = 311;
  Section_Name_Rec n = Name("IPE300");
  const double placement[3] = {2.0, 1.0, 0.3};
  ASSERT_EQ(Build_DWQB_From_Input(placement, &in, &n, nullptr, 2, nullptr, nullptr), 0);
  EXPECT_NEAR(DWQB_Value(SV_ALPHA), 0.3, 1e-9);
  EXPECT_NEAR(DWQB_Value(SV_YS), 2 * std::cos(0.3) - std::sin(0.3), 1e-5);
  EXPECT_NEAR(DWQB_Value(SV_ZS), 2 * std::sin(0.3) + std::cos(0.3), 1e-5);
  EXPECT_EQ(Section_Build_Cache.placement_flag, 1);
}

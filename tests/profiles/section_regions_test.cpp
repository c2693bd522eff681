// Outline regions of nodes-and-lines sections, circles and typed polygons. Hand values: areas
// of rectangles and rings, the circular segment R²·α − h·d/2 with R = (s² + d²/4)/(2s).
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>

#include "profiles/section_regions.h"
#include "profiles/line_section_fixture.h"
#include "profiles/shape_sections.h"

TEST(Section_Regions, TracedSections) {
  {
    // Flat 100 × 10: one region, area 1000, centred on the centroid.
    Freed_Section flat(New_Flat_Section(100, 10));
    ASSERT_EQ(Build_Section_Regions(flat.s, 0), 1);
    EXPECT_EQ(Get_Region_Hole_Count(0), 0);
    EXPECT_NEAR(Get_Region_Area(0), 1000, 1e-6);
    double y0, y1, z0, z1;
    ASSERT_EQ(Get_Region_Bounds(&y0, &y1, &z0, &z1), 1);
    EXPECT_NEAR(y0, -5, 1e-9);
    EXPECT_NEAR(y1, 5, 1e-9);
    EXPECT_NEAR(z0, -50, 1e-9);
    EXPECT_NEAR(z1, 50, 1e-9);
  }
  {
    // RHS 200 × 100 × 10/8: outer 200·100 = 20000 less the cell 180·84 = 15120: 4880.
    Freed_Section rhs(New_Rect_Hollow_Section(200, 100, 10, 8));
    ASSERT_EQ(Build_Section_Regions(rhs.s, 0), 1);
    EXPECT_EQ(Get_Region_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Region_Contour_Area(0, 0), 20000, 1e-6);
    EXPECT_NEAR(Get_Region_Contour_Area(0, 1), -15120, 1e-6);
    EXPECT_NEAR(Get_Region_Area(0), 4880, 1e-6);
    EXPECT_NEAR(Get_Region_Total_Area(), 4880, 1e-6);
    double y0, y1, z0, z1;
    Get_Region_Bounds(&y0, &y1, &z0, &z1);
    EXPECT_NEAR(y0, -50, 1e-9);
    EXPECT_NEAR(y1, 50, 1e-9);
    EXPECT_NEAR(z0, -100, 1e-9);
    EXPECT_NEAR(z1, 100, 1e-9);
  }
  {
    // Two flats 100 × 10 apart: two regions; the second region's vertices lie at y ≥ 45.
    Line_Section_Rec* s = New_Line_Section(4, 2);
    Set_Line_Section_Node(s, 0, -100, 0);
    Set_Line_Section_Node(s, 1, -100, 100);
    Set_Line_Section_Node(s, 2, 100, 0);
    Set_Line_Section_Node(s, 3, 100, 100);
    Set_Line_Section_Line(s, 0, 0, 1, 0, 10, 10, 0, 0, 0, 0, 0, 0);
    Set_Line_Section_Line(s, 1, 2, 3, 0, 10, 10, 0, 0, 0, 0, 0, 0);
    Freed_Section two(s);
    ASSERT_EQ(Build_Section_Regions(two.s, 0), 2);
    EXPECT_NEAR(Get_Region_Total_Area(), 2000, 1e-6);
    const int n = Get_Region_Contour_Size(1, 0);
    EXPECT_EQ(n, 4);
    for (int k = 0; k < n; ++k) {
      double y = 0;
      ASSERT_EQ(Get_Region_Vertex(1, 0, k, &y, nullptr, nullptr), 1);
      EXPECT_GE(y, 94.999) << k;
    }
    EXPECT_EQ(Get_Region_Vertex(2, 0, 0, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Get_Region_Vertex(1, 0, n, nullptr, nullptr, nullptr), 0);
  }
  {
    // Tube d 100, t 5 with true arcs: π·(50² − 45²) = 1492.26.
    Freed_Section tube(New_Oval_Hollow_Section(100, 100, 5));
    ASSERT_EQ(Build_Section_Regions(tube.s, 2), 1);
    EXPECT_EQ(Get_Region_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Region_Area(0), M_PI * (2500 - 2025), 0.5);
    double s = 0;
    Get_Region_Vertex(0, 0, 0, nullptr, nullptr, &s);
    EXPECT_NE(s, 0.0);
  }
  Free_Regions();
  EXPECT_EQ(Get_Region_Count(), 0);
  EXPECT_EQ(Get_Region_Bounds(nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Build_Section_Regions(nullptr, 0), 0);
}

TEST(Section_Regions, CircleSegmentsAndTypedPolygons) {
  Build_Circle_Region(100, 2);
  ASSERT_EQ(Get_Region_Count(), 1);
  EXPECT_EQ(Get_Region_Contour_Size(0, 0), 2);
  double s = 0;
  Get_Region_Vertex(0, 0, 1, nullptr, nullptr, &s);
  EXPECT_EQ(s, -50.0);
  EXPECT_NEAR(Get_Region_Area(0), 7853.98, 0.005);  // d²·0.785398

  // Chord 2, s 0.5: R = 1.25, h = 0.75, α = asin(0.8): −(1.5625·0.92730 − 0.75) = −0.69890.
  EXPECT_NEAR(Calc_Circular_Segment_Area(0, 0, 2, 0, 0.5), -0.69890, 1e-5);
  EXPECT_NEAR(Calc_Circular_Segment_Area(0, 0, 2, 0, -1.0), M_PI / 2, 1e-6);  // a half circle
  EXPECT_EQ(Calc_Circular_Segment_Area(1, 1, 1, 1, 0.5), 0.0);

  // A square typed clockwise and closed counter-clockwise; a 10 × 10 hole in it.
  ASSERT_EQ(Begin_Region_Input(2, 0), 1);
  Next_Region_Contour();
  for (auto [y, z] : {std::pair{0.0, 0.0}, {0.0, 100.0}, {100.0, 100.0}, {100.0, 0.0}}) Add_Region_Vertex(y, z, 0);
  Close_Region_Contour(1);
  Next_Region_Contour();
  for (auto [y, z] : {std::pair{40.0, 40.0}, {50.0, 40.0}, {50.0, 50.0}, {40.0, 50.0}}) Add_Region_Vertex(y, z, 0);
  Close_Region_Contour(-1);
  ASSERT_EQ(Finish_Region_Input(), 1);
  EXPECT_NEAR(Get_Region_Contour_Area(0, 0), 10000, 1e-9);
  EXPECT_EQ(Get_Region_Hole_Count(0), 1);
  EXPECT_NEAR(Get_Region_Area(0), 9900, 1e-9);

  // A half disc typed with one arc, chord (0, 0) → (100, 0) with s = −50 bulging to the right
  // of travel (down, z up): counter-clockwise. In fine chords the polygon keeps about the half
  // disc's area π·50²/2 = 3927.
  ASSERT_EQ(Begin_Region_Input(1, 1), 1);
  Next_Region_Contour();
  Add_Region_Vertex(0, 0, -50);
  Add_Region_Vertex(100, 0, 0);
  Close_Region_Contour(0);
  ASSERT_EQ(Finish_Region_Input(), 1);
  EXPECT_GT(Get_Region_Contour_Size(0, 0), 10);
  EXPECT_NEAR(Get_Region_Area(0), M_PI * 2500 / 2, 10);
  for (int k = 0; k < Get_Region_Contour_Size(0, 0); ++k) {
    double z = 1;
    Get_Region_Vertex(0, 0, k, nullptr, &z, nullptr);
    EXPECT_LE(z, 1e-9) << k;  // the arc lies below the chord
  }
  Free_Regions();
}

TEST(Section_Regions, PointInContourAndNestedHoles) {
  // The ring (0, 0) (10, 0) (10, 10) (0, 10) with its closing vertex.
  Region_Vertex_Rec v[5] = {{0, 0, 0, nullptr, nullptr}, {10, 0, 0, nullptr, nullptr}, {10, 10, 0, nullptr, nullptr},
                            {0, 10, 0, nullptr, nullptr}, {0, 0, 0, nullptr, nullptr}};
  for (int k = 0; k < 4; ++k) v[k].next = &v[k + 1], v[k + 1].prev = &v[k];
  EXPECT_EQ(Test_Point_In_Contour(v, 5, 5), 1);
  EXPECT_EQ(Test_Point_In_Contour(v, 15, 5), 0);
  EXPECT_EQ(Test_Point_In_Contour(v, -0.5, 5), 0);
  EXPECT_EQ(Test_Point_In_Contour(v, 10.0005, 9.9995), 0);  // on a vertex
  EXPECT_EQ(Test_Point_In_Contour(nullptr, 5, 5), 0);

  // Squares 0…100 with a hole 10…90, inside it 20…80 with a hole 40…60: the small hole lies
  // inside both outer contours and belongs to the nearer one only.
  ASSERT_EQ(Begin_Region_Input(4, 0), 1);
  for (auto [a, b, o] : {std::tuple{0.0, 100.0, 1}, {10.0, 90.0, -1}, {20.0, 80.0, 1}, {40.0, 60.0, -1}}) {
    Next_Region_Contour();
    for (auto [y, z] : {std::pair{a, a}, {b, a}, {b, b}, {a, b}}) Add_Region_Vertex(y, z, 0);
    Close_Region_Contour(o);
  }
  ASSERT_EQ(Finish_Region_Input(), 2);
  EXPECT_EQ(Get_Region_Hole_Count(0), 1);
  EXPECT_EQ(Get_Region_Hole_Count(1), 1);
  EXPECT_NEAR(Get_Region_Area(0), 10000 - 6400, 1e-9);
  EXPECT_NEAR(Get_Region_Area(1), 3600 - 400, 1e-9);
  EXPECT_NEAR(Get_Region_Total_Area(), 6800, 1e-9);
  Free_Regions();
}

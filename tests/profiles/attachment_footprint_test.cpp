// How an attached profile stands on its host plate; hand values from the plate dimensions
// (tan α = (b_fu − b_fo)/2/h for a trapezoid, W = t_w/cos α).
#include <gtest/gtest.h>

#include <cmath>

#include "profiles/attachment_footprint.h"

namespace {

Steel_Profile_Rec Profile(int profile_class, double h, double t_w, double b_fo, double t_fo, double b_fu) {
  Steel_Profile_Rec p;
  Reset_Steel_Profile(&p);
  p.profile_class = profile_class;
  p.h = h, p.t_w = t_w, p.b_fo = b_fo, p.t_fo = t_fo, p.b_fu = b_fu;
  return p;
}

}  // namespace

TEST(Attachment_Footprint, SpansAndThicknesses) {
  struct Case {
    const char* what;
    Steel_Profile_Rec p;
    int two_plates;
    double thickness, span_inner, span_outer;
  };
  const Case cases[] = {
      // U 200: h − t_fo = 188.5, outer 200, standing on its flanges.
      {"U 200", Profile(Profile_Class_U, 200, 8.5, 75, 11.5, 0), 1, 11.5, 188.5, 200},
      {"flat bar", Profile(Profile_Class_Flat_Bar, 100, 10, 0, 0, 0), 0, 10, 0, 10},
      // b_fo = b_fu: α 0, span b_fu − t_w.
      {"upright trapezoid", Profile(Profile_Class_Trapezoid, 300, 10, 400, 10, 400), 1, 10, 390, 390},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Is_Channel_Or_Trapezoid_Profile(&c.p), c.two_plates) << c.what;
    EXPECT_NEAR(Get_Attachment_Footprint_Thickness(&c.p), c.thickness, 1e-9) << c.what;
    Set_Attachment_Span_Outer(0);
    EXPECT_NEAR(Get_Attachment_Footprint_Span(&c.p, 12), c.span_inner, 1e-9) << c.what;
    Set_Attachment_Span_Outer(1);
    EXPECT_EQ(Get_Attachment_Span_Outer(), 1);
    EXPECT_NEAR(Get_Attachment_Footprint_Span(&c.p, 12), c.span_outer, 1e-9) << c.what;
  }
}

TEST(Attachment_Footprint, TrapezoidWebGeometry) {
  // h 300, b_fo 200, b_fu 400: tan α = 100/300, W = 10/cos α = 10.541; on x = 12: travel =
  // (300 + 6 − 5)/3 = 100.33, offset = (400 + 4 − 10.541)/2 = 196.73, span 393.46.
  const Steel_Profile_Rec p = Profile(Profile_Class_Trapezoid, 300, 10, 200, 10, 400);
  double alpha = -1, W = -1, travel = -1, offset = -1;
  Get_Attachment_Footprint_Offsets(&p, 12, &alpha, &W, &travel, &offset);
  EXPECT_NEAR(std::tan(alpha), 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(W, 10 * std::sqrt(1 + 1.0 / 9), 1e-9);
  EXPECT_NEAR(travel, 301.0 / 3, 1e-9);
  EXPECT_NEAR(offset, (404 - 10 * std::sqrt(1 + 1.0 / 9)) / 2, 1e-9);
  EXPECT_NEAR(Get_Attachment_Footprint_Span(&p, 12), 404 - 10 * std::sqrt(1 + 1.0 / 9), 1e-9);
  // A channel's offset is half its clear height; no profile zeroes every output.
  const Steel_Profile_Rec u = Profile(Profile_Class_U, 200, 8.5, 75, 11.5, 0);
  Get_Attachment_Footprint_Offsets(&u, 12, &alpha, &W, &travel, &offset);
  EXPECT_EQ(alpha, 0.0);
  EXPECT_NEAR(offset, 94.25, 1e-9);
  Get_Trapezoid_Web_Geometry(nullptr, 12, &alpha, &W, &travel, &offset);
  EXPECT_EQ(alpha + W + travel + offset, 0.0);
  EXPECT_EQ(Get_Attachment_Footprint_Span(nullptr, 12), 0.0);
  EXPECT_EQ(Get_Attachment_Footprint_Thickness(nullptr), 0.0);
  EXPECT_EQ(Is_Channel_Or_Trapezoid_Profile(nullptr), 0);
}

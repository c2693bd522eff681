#include "profiles/profile_point_stresses.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/code_page.h"
#include "profiles/profile_section_values.h"
#include "profiles/profile_validation.h"
#include "profiles/steel_profile.h"

namespace {

std::string Read_All(FILE* f) {
  std::string s;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  return s;
}

// One 190 × 8 mm flat bar with a row of three holes (d0 = 22 mm) at 30, 95 and 160 mm from its
// top edge, and one stress point at each edge.
void Make_Plate_With_Holes(Profile_Stress_Points_Rec* rec) {
  Reset_Profile_Stress_Points(rec);
  Set_Default_Profile_Flat_100x10(&rec->profile);
  rec->profile.h = 190;
  rec->profile.t_w = 8;
  ASSERT_EQ(Validate_Steel_Profile(&rec->profile, nullptr, 0, ""), 0);
  Profile_Attachment_Block& b = rec->blocks[0];
  b.count = 2;  // two boundaries between the three holes: at 62.5 and 127.5 mm
  b.spacing[0] = 62.5;
  b.spacing[1] = 65;
  Profile_Hole_Row& r = rec->holes[0];
  for (int i = 0; i < 3; ++i) {
    r.width[i] = 22;
    r.position[i] = 30 + 65 * i;
  }
  rec->point_count = 2;
  rec->points[0] = {1, Stress_Point_Web, 0, 0, 0, 0, 0, 0};
  rec->points[1] = {2, Stress_Point_Web, 0, 0, 190, 0, 0, 0};
}

TEST(ProfilePointStresses, NetPlateValuesAndEdgeStresses) {
  Profile_Stress_Points_Rec rec;
  Make_Plate_With_Holes(&rec);
  ASSERT_EQ(Calc_Profile_Point_Stresses(&rec, nullptr, nullptr), 0);
  // A_net = 190·8 − 3·22·8 = 992 mm²; I_net = 8·190³/12 − 2·(8·22·65²) − 3·8·22³/12
  // = 4 572 667 − 1 487 200 − 21 296 = 3 064 171 mm⁴ = 306.42 cm⁴; the centroid stays at 95.
  EXPECT_NEAR(rec.profile.A, 992.0, 0.01);
  EXPECT_NEAR(rec.profile.I_y, 3064171.0, 5.0);
  EXPECT_NEAR(rec.profile.z_s, 95.0, 1e-6);
  double f[6];
  Clear_Internal_Forces_Six(f);
  f[0] = 50e3;   // N = 50 kN
  f[1] = 4.5e6;  // M_y = 4.5 kNm
  ASSERT_EQ(Calc_Profile_Point_Stresses(&rec, f, nullptr), 0);
  // σ = N/A ± M·95/I = 50.40 ∓ 139.52: top edge −89.11, bottom edge 189.92 N/mm².
  EXPECT_NEAR(rec.points[0].sigma_x, 50000.0 / 992 - 4.5e6 * 95 / 3064171.0, 0.05);
  EXPECT_NEAR(rec.points[1].sigma_x, 50000.0 / 992 + 4.5e6 * 95 / 3064171.0, 0.05);
  EXPECT_NEAR(rec.points[1].sigma_v, rec.points[1].sigma_x, 0.05);
}

TEST(ProfilePointStresses, SmallForcesUnusedPointsAndEmptyRecord) {
  Profile_Stress_Points_Rec rec;
  Make_Plate_With_Holes(&rec);
  rec.points[1].id = -1;
  ASSERT_EQ(Calc_Profile_Point_Stresses(&rec, nullptr, nullptr), 0);
  double f[6];
  Clear_Internal_Forces_Six(f);
  f[0] = 10e3;
  ASSERT_EQ(Calc_Profile_Point_Stresses(&rec, f, nullptr), 0);
  EXPECT_NEAR(rec.points[0].sigma_x, 10000.0 / 992, 0.01);
  EXPECT_EQ(rec.points[1].sigma_x, 0.0);  // an unused point keeps zero stresses
  Clear_Internal_Forces_Six(f);
  f[5] = 0.0009;  // every force below 0.001: the stored stresses stay
  ASSERT_EQ(Calc_Profile_Point_Stresses(&rec, f, nullptr), 0);
  EXPECT_NEAR(rec.points[0].sigma_x, 10000.0 / 992, 0.01);

  Profile_Stress_Points_Rec empty;
  Reset_Profile_Stress_Points(&empty);
  Set_Default_Profile_Flat_100x10(&empty.profile);
  EXPECT_EQ(empty.point_count, 0);
  EXPECT_EQ(Calc_Profile_Point_Stresses(&empty, nullptr, nullptr), 0);
}

TEST(ProfilePointStresses, SectionValuesBlockByDetail) {
  Profile_Stress_Points_Rec rec;
  Make_Plate_With_Holes(&rec);
  Steel_Profile_Rec p = rec.profile;
  struct Case {
    int detail;
    int plastic;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, ""},
      {1, 0, "Querschnittswerte: A = 9.92 cm²,  z╬\\s╬r = 95.0 mm, I╬\\y╬r = 306.42 cm╬/4╬r,  y╬\\s╬r = 0.0 mm"},
      {2, 0, "╬_Querschnittswerte\n A = 9.92 cm²"},
  };
  for (const Case& c : cases) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Steel_Profile_Rec q = p;
    EXPECT_EQ(Print_Profile_Section_Values(&rec, &q, f, c.detail, c.plastic), 0);
    const std::string out = Read_All(f);
    std::fclose(f);
    if (c.detail == 0)
      EXPECT_TRUE(out.empty());
    else
      EXPECT_NE(out.find(Utf8_To_Cp850(c.text)), std::string::npos) << c.detail << ": " << out;
    EXPECT_NEAR(q.A, 992.0, 0.01);
  }
  // The plastic moduli only on request, and only when they were computed.
  const int was = Calc_Plastic_Moduli_Flag;
  Set_Calc_Plastic_Moduli(1);
  for (int plastic : {0, 1}) {
    FILE* f = std::tmpfile();
    Steel_Profile_Rec q = p;
    EXPECT_EQ(Print_Profile_Section_Values(&rec, &q, f, 1, plastic), 0);
    const std::string out = Read_All(f);
    std::fclose(f);
    EXPECT_EQ(out.find(Utf8_To_Cp850("W╬\\pl,y╬r")) != std::string::npos, plastic == 1 && q.W_pl_y > 0.1) << out;
  }
  Set_Calc_Plastic_Moduli(was);
}

}  // namespace

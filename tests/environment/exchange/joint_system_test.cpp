#include "environment/exchange/joint_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "environment/exchange/export_objects.h"

namespace {

Export_Object_Rec Member(std::vector<double> p, std::vector<double> a0, std::vector<double> a1,
                         std::vector<double> a2, double t, double length) {
  Export_Object_Rec m;
  m.type = Export_Object_Member_Type;
  for (int i = 0; i < 3; ++i) {
    m.point[i] = p[i];
    m.axes[i] = a0[i];
    m.axes[3 + i] = a1[i];
    m.axes[6 + i] = a2[i];
  }
  m.doubles[14] = t;
  m.doubles[15] = length;
  return m;
}

void Expect_Vector(const double* v, std::vector<double> expected, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], expected[i], 1e-12) << what << " " << i;
}

}  // namespace

TEST(JointSystem, OneMemberGivesItsOwnAxesAtTheNearEnd) {
  // Along global x, L 10, its point at t = 0.75: segment (0,0,0) … (10,0,0); t > 0.5 puts the
  // joint at the end.
  Export_Object_Rec m = Member({7.5, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.75, 10);
  Export_Object_Rec* members[] = {&m};
  Joint_System_Rec s;
  double deviation = -1;
  EXPECT_EQ(Calc_Joint_System_From_Members(members, 1, 0, &s, &deviation), 1);
  Expect_Vector(s.v, {10, 0, 0}, "origin");
  Expect_Vector(s.v + 3, {1, 0, 0}, "x");
  Expect_Vector(s.v + 6, {0, 1, 0}, "y");
  Expect_Vector(s.v + 9, {0, 0, 1}, "z");
  EXPECT_DOUBLE_EQ(deviation, 0.0);
  EXPECT_EQ(Calc_Joint_System_From_Members(members, 1, 0, nullptr, nullptr), 0);
}

TEST(JointSystem, ABeamAndAColumnInTheXZPlaneAndTheirCutSystems) {
  // Beam (-10,0,0) → (0,0,0), column below (0,0,-10) → (0,0,0), both L 10, t 0.5.
  Export_Object_Rec beam = Member({-5, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.5, 10);
  Export_Object_Rec column = Member({0, 0, -5}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, 0.5, 10);
  Export_Object_Rec* members[] = {&beam, &column};
  Joint_System_Rec s;
  double deviation = -1;
  ASSERT_EQ(Calc_Joint_System_From_Members(members, 2, 0, &s, &deviation), 1);
  // By hand: both near ends at the origin; Newell's normal of the polygon (-10,0,0),
  // (0,0,-10), (0,0,0) is (0, -100, 0); y = (0,-1,0) gives z = (0,0,-1) downwards, so y
  // turns to (0,1,0) and z = (0,0,1).
  Expect_Vector(s.v, {0, 0, 0}, "origin");
  Expect_Vector(s.v + 3, {1, 0, 0}, "x");
  Expect_Vector(s.v + 6, {0, 1, 0}, "y");
  Expect_Vector(s.v + 9, {0, 0, 1}, "z");
  EXPECT_NEAR(deviation, 0.0, 1e-12);

  Member_Transform_Set_Rec* set = nullptr;
  const int flags[] = {0, 1};
  Joint_System_Rec cuts[2];
  ASSERT_EQ(Calc_Member_Transforms(&s, members, flags, 2, 0, &set, nullptr, cuts), 1);
  ASSERT_EQ(set->count, 2);
  // Beam, flag 0: cut x reversed to (-1,0,0), z = x × y = (0,0,-1); a0 · x = -1 gives s = -1,
  // so R = diag(1, -1, 1) and the angles π, 0, π.
  Expect_Vector(cuts[0].v + 3, {-1, 0, 0}, "beam x");
  const double beam_r[9] = {1, 0, 0, 0, -1, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(set->records[0].v[i], beam_r[i], 1e-12) << i;
  EXPECT_NEAR(set->records[0].v[18], M_PI, 1e-12);
  EXPECT_NEAR(set->records[0].v[19], 0.0, 1e-12);
  // Column, flag 1: cut x = a0 = (0,0,1), z = (-1,0,0) = a2: the identity, angles 0.
  Expect_Vector(cuts[1].v + 3, {0, 0, 1}, "column x");
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(set->records[1].v[i], i % 4 == 0 ? 1.0 : 0.0, 1e-12) << i;
  EXPECT_NEAR(set->records[1].v[18], 0.0, 1e-12);

  // Forces (5, 2, 3) and moments (7, 11, 13) of each member; in place and apart alike.
  double in[12] = {5, 2, 3, 7, 11, 13, 5, 2, 3, 7, 11, 13};
  double out[12];
  ASSERT_EQ(Transform_Cut_Forces(set, in, out), 1);
  ASSERT_EQ(Transform_Cut_Forces(set, in, in), 1);
  const double expected[12] = {5, -2, 3, 7, -11, 13, 5, 2, 3, 7, 11, 13};
  for (int i = 0; i < 12; ++i) {
    EXPECT_NEAR(out[i], expected[i], 1e-12) << i;
    EXPECT_NEAR(in[i], expected[i], 1e-12) << i;
  }
  EXPECT_EQ(Transform_Cut_Forces(nullptr, in, out), 0);
  Free_Member_Transforms(&set);
  EXPECT_EQ(set, nullptr);
}

TEST(JointSystem, CollinearMembersKeepTheFirstMembersAxes) {
  // Two members on global x meeting at the origin: no normal; the axes of the first member,
  // reversed because its near end is its start (x0 points from the far end to the joint).
  Export_Object_Rec a = Member({5, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.5, 10);
  Export_Object_Rec b = Member({-5, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.5, 10);
  Export_Object_Rec* members[] = {&a, &b};
  Joint_System_Rec s;
  ASSERT_EQ(Calc_Joint_System_From_Members(members, 2, 0, &s, nullptr), 1);
  Expect_Vector(s.v + 3, {-1, 0, 0}, "x");
  // y0 = -a1 = (0,-1,0) gives z = x × y = (0,0,1), upwards: kept.
  Expect_Vector(s.v + 6, {0, -1, 0}, "y");
  Expect_Vector(s.v + 9, {0, 0, 1}, "z");
  Turn_Joint_System_About_X(&s);
  Expect_Vector(s.v + 6, {0, 1, 0}, "turned y");
  Expect_Vector(s.v + 9, {0, 0, -1}, "turned z");
}

TEST(JointSystem, ResizingKeepsRecordsAndAnglesOfDirections) {
  Member_Transform_Set_Rec* set = nullptr;
  ASSERT_EQ(Resize_Member_Transforms(&set, 2), 1);
  set->records[0].v[0] = 0.5;
  ASSERT_EQ(Resize_Member_Transforms(&set, 5), 1);
  EXPECT_EQ(set->count, 5);
  EXPECT_EQ(set->records[0].v[0], 0.5);
  EXPECT_EQ(set->records[4].v[0], 1.0);
  EXPECT_EQ(set->records[4].v[1], 0.0);
  ASSERT_EQ(Resize_Member_Transforms(&set, 3), 1);
  EXPECT_EQ(set->count, 3);
  EXPECT_EQ(set->allocated, 5);
  Free_Member_Transforms(&set);
  const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
  EXPECT_NEAR(Angle_Between_Directions(x, y), M_PI / 2, 1e-15);
  EXPECT_EQ(Angle_Between_Directions(nullptr, nullptr), 0.0);
}

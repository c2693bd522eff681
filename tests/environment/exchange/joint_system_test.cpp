#include "environment/exchange/joint_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "environment/export_objects.h"

namespace {

// A member of kind 1 as the import reads it: the point at doubles 1 to 3, the matrix by rows
// whose columns are the axes a0, a1, a2 at 4 to 12, t at 14 and the length at 15.
struct Member : Export_Object_Rec {
  Export_Body_1_Rec body_rec{};
  Member(std::vector<double> p, std::vector<double> a0, std::vector<double> a1, std::vector<double> a2, double t,
         double length)
      : Export_Object_Rec{} {
    header.type = Export_Type_Member;
    ops = &Export_Kind_1_Ops;
    body = &body_rec;
    double d[16] = {};
    for (int r = 0; r < 3; ++r) {
      d[1 + r] = p[r];
      d[4 + 3 * r] = a0[r];
      d[5 + 3 * r] = a1[r];
      d[6 + 3 * r] = a2[r];
    }
    d[14] = t;
    d[15] = length;
    Set_Export_Values(&values, nullptr, nullptr, 0, nullptr, d, nullptr, 16, nullptr, nullptr, nullptr, 0, nullptr);
  }
  Member(const Member&) = delete;
  ~Member() { Free_Export_Value_Lists(&values); }
};

void Expect_Vector(const double* v, std::vector<double> expected, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], expected[i], 1e-12) << what << " " << i;
}

}  // namespace

TEST(JointSystem, OneMemberGivesItsOwnAxesAtTheNearEnd) {
  // Along global x, L 10, its point at t = 0.75: segment (0,0,0) … (10,0,0); t > 0.5 puts the
  // joint at the end.
  Member m({7.5, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.75, 10);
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
  Member beam({-5, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.5, 10);
  Member column({0, 0, -5}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, 0.5, 10);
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
  Member a({5, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.5, 10);
  Member b({-5, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.5, 10);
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

TEST(JointSystem, ConnectionOfAColumnBelowABeam) {
  // B: beam from (0,0,0) along x, t 0, L 5. A: column along z up to (2,0,0), its point at the
  // top (t 1, L 3), so its axis crosses the beam 2 from B's point.
  Member beam({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.0, 5);
  Member column({2, 0, -3}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, 1.0, 3);
  Member_Connection_Rec c;
  ASSERT_EQ(Calc_Member_Connection(&column, &beam, &c), 1);
  // By hand: y = a0A × a0B = (0,1,0), z = (0,0,1); pA 2, qA -3, r 0, w 1: u = 2, crossing
  // (2,0,0); e = -2 keeps B's x, k = pA - u = 0; g = -3 < 0 turns y and z of B: y (0,-1,0),
  // z (0,0,-1), w = -1, g = 3; angle atan2(0, 1) = 0; the offset (PA - I) · y = 0. At A:
  // x = -a0A (w < 0), y = yB, z = x × y = (-1,0,0).
  Expect_Vector(c.v + 3, {1, 0, 0}, "B x");
  Expect_Vector(c.v + 6, {0, -1, 0}, "B y");
  Expect_Vector(c.v + 9, {0, 0, -1}, "B z");
  Expect_Vector(c.v + 12, {2, 0, -3}, "A origin");
  Expect_Vector(c.v + 15, {0, 0, -1}, "A x");
  Expect_Vector(c.v + 21, {-1, 0, 0}, "A z");
  Expect_Vector(c.v + 24, {2, 0, 0}, "crossing");
  const double values[5] = {-2, 0, 0, 3, 0};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(c.v[27 + i], values[i], 1e-12) << i;
  EXPECT_NEAR(c.v[32], 0.0, 1e-12);
  // Reversed: y and z at B, x and y at A turn, g changes sign.
  Member_Connection_Rec r;
  ASSERT_EQ(Calc_Member_Connection_Oriented(&column, &beam, &r, 1), 1);
  Expect_Vector(r.v + 6, {0, 1, 0}, "reversed B y");
  Expect_Vector(r.v + 15, {0, 0, 1}, "reversed A x");
  EXPECT_NEAR(r.v[30], -3.0, 1e-12);
  // The column relative to the system at A: a0 · x = -1 gives s = -1, R = diag(1, 1, -1).
  Export_Object_Rec* members[] = {&column};
  const int which[] = {1};
  Member_Transform_Set_Rec* set = nullptr;
  ASSERT_EQ(Calc_Member_Transforms_In_System(c.v, members, which, 1, &set), 1);
  const double expected[9] = {1, 0, 0, 0, 1, 0, 0, 0, -1};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(set->records[0].v[i], expected[i], 1e-12) << i;
  double one[21];
  ASSERT_EQ(Calc_Member_Transform_In_Connection(&c, &column, one, 1), 1);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(one[i], expected[i], 1e-12) << i;
  EXPECT_EQ(Calc_Member_Transform_In_Connection(nullptr, &column, one, 1), 0);
  EXPECT_EQ(one[0], 1.0);
  Free_Member_Transforms(&set);
  Member_Connection_Rec none;
  EXPECT_EQ(Calc_Member_Connection(nullptr, &beam, &none), 0);
  Expect_Vector(none.v + 3, {1, 0, 0}, "global x");
}

TEST(JointSystem, VectorsThroughOneRecordAndThePlanProjection) {
  Member_Transform_Rec identity;
  double record[21];
  Calc_Member_Transform(nullptr, nullptr, record);  // the default record
  std::copy(record, record + 21, identity.v);
  const double f[3] = {1, 2, 3};
  double fo[3] = {9, 9, 9}, mo[3] = {9, 9, 9};
  EXPECT_EQ(Transform_Member_Vectors(&identity, f, nullptr, fo, mo), 1);
  Expect_Vector(fo, {1, 2, 3}, "force");
  Expect_Vector(mo, {0, 0, 0}, "no moment in");
  EXPECT_EQ(Transform_Member_Vectors(nullptr, f, f, fo, nullptr), 0);
  Expect_Vector(fo, {0, 0, 0}, "no record");

  // One system at (3,0,4) with x along global z, shifted by (10, 20).
  Joint_System_Rec s = {{3, 0, 4, 0, 0, 1, 0, 1, 0, -1, 0, 0}};
  const double shift[3] = {10, 20, 0};
  Plan_Point_Rec p;
  Joint_System_Rec turned;
  ASSERT_EQ(Project_Systems_To_Plan(nullptr, shift, &s, 1, &p, &turned), 1);
  // x · (3,0,4) + 10 = 13, z · (3,0,4) + 20 = 24; the angle atan2(-(z · e), x · e) = -π/2.
  EXPECT_NEAR(p.x, 13, 1e-12);
  EXPECT_NEAR(p.y, 24, 1e-12);
  EXPECT_NEAR(p.angle, -M_PI / 2, 1e-12);
  // Turned by π/2 about y: x' = -z = (0,0,-1), z' = x = (1,0,0): (-4 + 10, 3 + 20); the x axis
  // along x' gives the angle 0.
  const double quarter[3] = {10, 20, M_PI / 2};
  ASSERT_EQ(Project_Systems_To_Plan(nullptr, quarter, &s, 1, &p, &turned), 1);
  EXPECT_NEAR(p.x, 6, 1e-12);
  EXPECT_NEAR(p.y, 23, 1e-12);
  Expect_Vector(turned.v + 3, {0, 0, -1}, "turned x");
  s.v[5] = -1;  // x axis (0,0,-1)
  ASSERT_EQ(Project_Systems_To_Plan(nullptr, quarter, &s, 1, &p, nullptr), 1);
  EXPECT_NEAR(p.angle, 0.0, 1e-12);
  EXPECT_EQ(Project_Systems_To_Plan(nullptr, nullptr, nullptr, 1, &p, &turned), 0);
  EXPECT_EQ(Angle_About_System_Y(nullptr, nullptr), 0.0);
}

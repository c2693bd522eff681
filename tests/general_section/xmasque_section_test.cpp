/*
 * Checks how a section takes in nodes, edges, laws and groups, who owns and references them, and
 * which cached results a change makes stale. The cases build small sections from the bottom up,
 * nodes before edges and laws before groups, because an edge holds its nodes and a group its law
 * and members. Where derived values matter, Prepare_Xmasque_Section runs next, and the tests read
 * the transformed coordinates, strain limits and validity flags it leaves. What a section holds
 * goes with it; an element removed or not added is freed by hand. Built-in laws, the mode word and
 * the current section live outside a section, so tests that touch them have to leave them as
 * found.
 */
#include "general_section/xmasque_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "general_section/law_tables.h"
#include "section_fixtures.h"

namespace {

using fixtures::Section;

// Nodes, edges and laws draw internal numbers from one counter per section, starting at 1,
// independent of the caller's own numbers 10, 11 and 5.
TEST(XmasqueSection, NumbersAreSharedByAllKindsAndRaisedByGivenOnes) {
  Section s;
  Xmasque_Node_Rec* a = New_Xmasque_Node(10, 0, 0);
  Xmasque_Node_Rec* b = New_Xmasque_Node(11, 1, 0);
  Xmasque_Node_Rec* c = New_Xmasque_Node(12, 1, 1);
  ASSERT_EQ(Add_Xmasque_Node(s, a), 1);
  ASSERT_EQ(Add_Xmasque_Node(s, b), 1);
  Xmasque_Edge_Rec* e = New_Xmasque_Edge(5, a, b, 0.0);
  ASSERT_EQ(Add_Xmasque_Edge(s, e), 1);
  // The nodes took 1 and 2, so the edge gets 3 although it is the first edge.
  EXPECT_EQ(Get_Xmasque_Element_Internal_Number(&e->header), 3);
  // A given internal number 7 is kept and raises the counter; the next unnumbered gets 8.
  Set_Xmasque_Element_Internal_Number(&c->header, 7);
  ASSERT_EQ(Add_Xmasque_Node(s, c), 1);
  EXPECT_EQ(c->header.internal_number, 7);
  Xmasque_Law_Rec* law = fixtures::Add_Preset(s, "C30/37");
  // The counter goes on from the highest number given: 4 to 6 are left unused and are not filled
  // in later.
  EXPECT_EQ(law->header.internal_number, 8);
  EXPECT_EQ(law->header.number, -3037);
  // The one reference comes from the edge. Being in the section's list adds none, so a count of 0
  // does not mean that the element is in no section.
  EXPECT_EQ(Get_Xmasque_Element_References(&a->header), 1);
}

TEST(XmasqueSection, ContainerFamilyFindsRemovesAndCounts) {
  Section s;
  Xmasque_Node_Rec* n[3];
  for (int i = 0; i < 3; ++i) {
    // Caller numbers need not be unique: the first and third node both get 100, which lets the
    // lookup below show which one wins.
    n[i] = New_Xmasque_Node(100 + i % 2, i, 0);  // numbers 100, 101, 100
    ASSERT_EQ(Add_Xmasque_Node(s, n[i]), 1);
  }
  EXPECT_EQ(Count_Xmasque_Nodes(s), 3);
  EXPECT_EQ(Find_Xmasque_Node(s, 100), n[0]);  // the first in list order
  // The internal number tells the two nodes numbered 100 apart; the third node added has 3, at
  // index 2.
  EXPECT_EQ(Find_Xmasque_Node_By_Internal_Number(s, 3), n[2]);
  EXPECT_EQ(Index_Of_Xmasque_Node(s, n[2]), 2);
  EXPECT_EQ(Get_Xmasque_Node(s, 3), nullptr);
  EXPECT_EQ(Get_Xmasque_Node(s, -1), nullptr);
  // Remove closes the gap and hands the node back to the caller.
  EXPECT_EQ(Remove_Xmasque_Node(s, 0), n[0]);
  // The pointer stays usable after the removal, but the section no longer knows it, hence −1
  // rather than the old index 0.
  EXPECT_EQ(Index_Of_Xmasque_Node(s, n[0]), -1);
  EXPECT_EQ(Get_Xmasque_Node(s, 0), n[1]);
  // The removed node is the caller's now. Without this call it would leak, since the section frees
  // just what is still in its list.
  Free_Xmasque_Node(n[0]);
  // Missing section or element.
  EXPECT_EQ(Add_Xmasque_Group(nullptr, nullptr), 0);
  // Each query has its own answer for nothing there: 0 for a count, −1 for an index (0 is a valid
  // index) and null for a lookup.
  EXPECT_EQ(Count_Xmasque_Groups(nullptr), 0);
  EXPECT_EQ(Index_Of_Xmasque_Law(nullptr, nullptr), -1);
  EXPECT_EQ(Find_Xmasque_Edge(nullptr, 1), nullptr);
  EXPECT_EQ(Add_Xmasque_Edge(s, nullptr), 0);
}

TEST(XmasqueSection, GroupMembersOnlyForTheirKind) {
  Section s;
  Xmasque_Law_Rec* law = fixtures::Add_Preset(s, "BSt 500 S");
  Xmasque_Node_Rec* a = New_Xmasque_Node(1, 0, 0);
  Xmasque_Node_Rec* b = New_Xmasque_Node(2, 1, 0);
  Add_Xmasque_Node(s, a);
  Add_Xmasque_Node(s, b);
  Xmasque_Edge_Rec* e = New_Xmasque_Edge(1, a, b, 0.0);
  Add_Xmasque_Edge(s, e);
  Xmasque_Group_Rec* area = New_Xmasque_Group(1, law);
  Xmasque_Group_Rec* points = New_Xmasque_Point_Group(2, law);
  Xmasque_Group_Rec* lines = New_Xmasque_Line_Group(3, law);
  Add_Xmasque_Group(s, area);
  Add_Xmasque_Group(s, points);
  Add_Xmasque_Group(s, lines);
  // A refused item must leave no trace: the result is null, the group stays empty, and the node's
  // count further down includes no reference from this call.
  EXPECT_EQ(Add_Xmasque_Point_Group_Item(area, a, 1.0), nullptr);
  EXPECT_EQ(Count_Xmasque_Group_Elements(area), 0);
  EXPECT_EQ(Add_Xmasque_Group_Element(points, e), 0);
  EXPECT_EQ(Add_Xmasque_Line_Group_Item(points, e, 1.0), nullptr);
  ASSERT_NE(Add_Xmasque_Point_Group_Item(points, a, 2.5), nullptr);
  ASSERT_NE(Add_Xmasque_Line_Group_Item(lines, e, 0.01), nullptr);
  ASSERT_EQ(Add_Xmasque_Group_Element(area, e), 1);
  EXPECT_EQ(Count_Xmasque_Point_Group_Items(points), 1);
  // The line group already holds one item here, so the 0 shows that the count goes by the kind of
  // group and not just by the length of its list.
  EXPECT_EQ(Count_Xmasque_Point_Group_Items(lines), 0);
  EXPECT_EQ(Get_Xmasque_Item_Node(Get_Xmasque_Point_Group_Item(points, 0)), a);
  EXPECT_EQ(Get_Xmasque_Item_Edge(Get_Xmasque_Line_Group_Item(lines, 0)), e);
  EXPECT_EQ(Get_Xmasque_Group_Element(area, 0), e);
  // The edge holds its nodes, the groups their law and members.
  EXPECT_EQ(Get_Xmasque_Element_References(&a->header), 2);
  // One reference from the line item and one from the area group; the refused calls on the point
  // group added none.
  EXPECT_EQ(Get_Xmasque_Element_References(&e->header), 2);
  // A copy of a built-in law starts with the built-in law's count of 1.
  EXPECT_EQ(Get_Xmasque_Element_References(&law->header), 1 + 3);
  // The area group is not a circle, so it has no radius to set.
  EXPECT_EQ(Set_Xmasque_Circle_Radius(area, 1.0), 0);
  // The same law again changes nothing; another one moves the reference.
  Xmasque_Law_Rec* other = fixtures::Add_Preset(s, "C20/25");
  EXPECT_EQ(Set_Xmasque_Group_Law(area, law), 1);
  EXPECT_EQ(Get_Xmasque_Element_References(&law->header), 1 + 3);
  // The old law loses the reference that the new one gains: 4 falls to 3 here, and the other law
  // rises from 1 to 2.
  EXPECT_EQ(Set_Xmasque_Group_Law(area, other), 1);
  EXPECT_EQ(Get_Xmasque_Element_References(&law->header), 1 + 2);
  EXPECT_EQ(Get_Xmasque_Element_References(&other->header), 1 + 1);
}

TEST(XmasqueSection, PresetLawsByExactName) {
  struct Case {
    const char* name;
    int number;  // 0: not found
  };
  // Lookup is case-sensitive, so the lower-case spellings and the empty name find nothing.
  const Case cases[] = {{"C55/67", -5567}, {"BSt 500 SA", -5001}, {"c55/67", 0}, {"bst 500 sa", 0},
                        {"B35", -35},      {"C100/115", -100115}, {"", 0}};
  for (const Case& c : cases) {
    Xmasque_Law_Rec* law = Find_Xmasque_Preset_Law(c.name);
    if (c.number == 0) {
      EXPECT_EQ(law, nullptr) << c.name;
    } else {
      // The fatal ASSERT stops the test before the null pointer would be read in the next lines.
      ASSERT_NE(law, nullptr) << c.name;
      EXPECT_EQ(law->header.number, c.number);
      EXPECT_NE(law->kind & Xmasque_Law_Extern, 0);
      // Lookup hands out the built-in law itself without taking a reference. The count would be
      // higher if a test run earlier in the process had left one on it.
      EXPECT_EQ(Get_Xmasque_Element_References(&law->header), 1);
    }
  }
  EXPECT_EQ(Find_Xmasque_Preset_Law(nullptr), nullptr);
  const Xmasque_Law_Rec* c55 = Find_Xmasque_Preset_Law("C55/67");
  EXPECT_DOUBLE_EQ(c55->params.epsD, -2.2);
  EXPECT_DOUBLE_EQ(c55->params.epsu, -3.1);
  EXPECT_DOUBLE_EQ(c55->params.exponent, 1.75);
  // The group-law accessors' default block is that of "B35".
  Xmasque_Law_Params p;
  // The return value 0 reports the missing group, yet the block is filled all the same, so a
  // caller may read it without checking first.
  EXPECT_EQ(Get_Xmasque_Group_Law_Params(&p, nullptr), 0);
  EXPECT_DOUBLE_EQ(p.betaD, 23000);
}

TEST(XmasqueSection, PresetLawsSurviveASectionThatHoldsThem) {
  Xmasque_Law_Rec* preset = Find_Xmasque_Preset_Law("B25");
  {
    // The inner block ends the section's life before the final checks, which read the built-in law
    // after the section that listed it has been destroyed.
    Section s;
    // A built-in law put into a section's list is not freed with it, nor overwritten.
    ASSERT_EQ(Add_Xmasque_Law(s, preset), 1);
    Xmasque_Law_Params p = preset->params;
    p.betaD = 1;
    // The changed betaD of 1 would show in the last check if the call wrote to the built-in law in
    // spite of returning 0.
    EXPECT_EQ(Set_Xmasque_Law_Params(s, preset, &p), 0);
    Xmasque_Law_Rec* clone = Clone_Xmasque_Law(preset);
    // The destination comes first. A clone may be written to, a built-in law may not, even with
    // its own values.
    EXPECT_EQ(Copy_Xmasque_Law(preset, clone), 0);
    Free_Xmasque_Law(clone);
  }
  EXPECT_STREQ(preset->name, "B25");
  EXPECT_DOUBLE_EQ(preset->params.betaD, 17500);
}

// E 210000 and f in N/mm², stresses in kN/m², strains in mm/m.
TEST(XmasqueSection, SteelLawParams) {
  // The yield strain is where the elastic line meets the hardening line that reaches f at epsu: ey
  // = (1000·f − epsu·Eh)/(E − Eh). The factor 1000 turns N/mm² into kN/m²; E in N/mm² times a
  // strain in mm/m is already in kN/m².
  struct Case {
    double E, f, epsu, Eh;
    double want_epsu, want_ey, want_beta, want_slope;
  };
  const Case cases[] = {
      // epsu 0 → 150; ey = (355000 − 150·21)/(210000 − 21) = 351850/209979.
      {210000, 355, 0, 21, 150, 351850.0 / 209979.0, 210000 * 351850.0 / 209979.0, 21},
      // ey = 235000/210000.
      {210000, 235, 0, 0, 150, 1.119047619047619, 235000, 0},
      // 1000·f > E·epsu: the modulus becomes 1000·f/epsu = 235000/1, so ey = epsu = 1.
      {210000, 235, 1, 0, 1, 1.0, 235000, 0},
      // Eh above 0.9999·E is clamped: m = 0.9999·210000, ey = (235000 − 150m)/(0.0001·210000).
      {210000, 235, 150, 300000, 150, (235000 - 150 * 209979.0) / 21.0, 210000 * (235000 - 150 * 209979.0) / 21.0,
       209979},
  };
  for (const Case& c : cases) {
    Xmasque_Law_Params p;
    ASSERT_EQ(Make_Steel_Law_Params(c.E, c.f, c.epsu, c.Eh, &p), 1);
    EXPECT_DOUBLE_EQ(p.epsu, c.want_epsu);
    // The clamped case has a negative yield strain, about −1.49 million, so the tolerance is taken
    // from the magnitude; a negative tolerance could not be met.
    EXPECT_NEAR(p.epsZ, c.want_ey, 1e-9 * std::fabs(c.want_ey));
    EXPECT_DOUBLE_EQ(p.epsD, -p.epsZ);
    EXPECT_NEAR(p.betaD, c.want_beta, 1e-6 * std::fabs(c.want_beta));
    EXPECT_DOUBLE_EQ(p.betaZ, p.betaD);
    EXPECT_DOUBLE_EQ(p.steigung, c.want_slope);
    EXPECT_DOUBLE_EQ(p.exponent, 1.0);
  }
  // The first law reaches 355 000 at 150 ‰ and 351 885.19 at its yield strain.
  Xmasque_Law_Params p;
  Make_Steel_Law_Params(210000, 355, 0, 21, &p);
  // Hardening adds the rest up to epsu: 351885.19 + 21·(150 − 1.6756) = 355000, the stress checked
  // below.
  EXPECT_NEAR(p.betaD, 351885.19, 0.01);
  // This law is not added to a section, so the test frees it itself.
  Xmasque_Law_Rec* law = New_Xmasque_Law(1, 2, "S355", &p);
  double sigma = 0;
  ASSERT_EQ(Calc_Xmasque_Law_Stress(law, 150, &sigma), 1);
  EXPECT_NEAR(sigma, 355000, 1e-6);
  ASSERT_EQ(Calc_Xmasque_Law_Stress(law, -150, &sigma), 1);
  EXPECT_NEAR(sigma, -355000, 1e-6);
  Free_Xmasque_Law(law);
  EXPECT_EQ(Make_Steel_Law_Params(std::numeric_limits<double>::quiet_NaN(), 355, 0, 0, &p), 0);
  // The block still held 351885.19 from the call before, so the 0 shows that a refused input
  // clears the output instead of leaving old values in it.
  EXPECT_EQ(p.betaD, 0.0);
}

TEST(XmasqueSection, FramesAndTheirInverse) {
  Section s;
  // The last argument 1 stores the inverse of the given frame. With the origin at (0, 0) there is
  // no shift to undo, so just the angle changes sign.
  ASSERT_EQ(Set_Xmasque_Reference_Frame(s, 0, 0, 0.3, 1), 1);
  EXPECT_EQ(s.s->frame.y0, 0.0);
  EXPECT_EQ(s.s->frame.z0, 0.0);
  EXPECT_DOUBLE_EQ(s.s->frame.angle, -0.3);
  // A frame followed by its inverse brings every point back: (1, 2, 0.5) then its inverse.
  const Xmasque_Reference_Frame f{1.0, 2.0, 0.5};
  Xmasque_Reference_Frame inv;
  // The inverse has the angle −0.5 and as origin the old origin seen from the frame, about
  // (−1.8364, −1.2757). Negating y0 and z0 alone would be right just for an angle of 0.
  ASSERT_EQ(Copy_Xmasque_Frame_Block(&f, &inv, 1), 1);
  // The point (3, −1) becomes about (0.3169, −3.5916) in the frame and must come back through the
  // inverse.
  const double y = 3.0, z = -1.0;
  const double y1 = std::cos(f.angle) * (y - f.y0) + std::sin(f.angle) * (z - f.z0);
  const double z1 = std::cos(f.angle) * (z - f.z0) - std::sin(f.angle) * (y - f.y0);
  const double y2 = std::cos(inv.angle) * (y1 - inv.y0) + std::sin(inv.angle) * (z1 - inv.z0);
  const double z2 = std::cos(inv.angle) * (z1 - inv.z0) - std::sin(inv.angle) * (y1 - inv.y0);
  EXPECT_NEAR(y2, y, 1e-12);
  EXPECT_NEAR(z2, z, 1e-12);
  // In place, mode 0 copies.
  Xmasque_Reference_Frame g = f;
  // Source and target are the same block, so the new origin has to be computed from y0, z0 and the
  // angle before any of them is overwritten.
  ASSERT_EQ(Copy_Xmasque_Frame_Block(&g, &g, 1), 1);
  EXPECT_DOUBLE_EQ(g.y0, inv.y0);
  EXPECT_EQ(Copy_Xmasque_Reference_Frame(s, &f, 0), 1);
  EXPECT_EQ(std::memcmp(&s.s->frame, &f, sizeof f), 0);
  // Non-finite frames are refused and leave the frame as it was.
  EXPECT_EQ(Set_Xmasque_Reference_Frame(s, std::numeric_limits<double>::infinity(), 0, 0, 0), 0);
  EXPECT_EQ(std::memcmp(&s.s->frame, &f, sizeof f), 0);
}

TEST(XmasqueSection, TransformedStrainPlaneGivesTheSameStrains) {
  // Plane 1 + 2y − 3z seen from the frame (0.4, −0.2, 0.7): same strain at the same point.
  const Xmasque_Strain_Plane p{1.0, 2.0, -3.0, Xmasque_Plane_Active, 0};
  Xmasque_Strain_Plane t;
  // The constant term becomes the strain at the new origin, 1 + 2·0.4 − 3·(−0.2) = 2.4, and the
  // gradient turns with the axes to about (−0.4030, −3.5830).
  ASSERT_EQ(Transform_Xmasque_Strain_Plane(&p, 0.4, -0.2, 0.7, &t), 1);
  EXPECT_EQ(t.flags, Xmasque_Plane_Active);
  const double y = 0.9, z = 1.3;
  const double yt = std::cos(0.7) * (y - 0.4) + std::sin(0.7) * (z + 0.2);
  const double zt = std::cos(0.7) * (z + 0.2) - std::sin(0.7) * (y - 0.4);
  // Both sides are −1.1 at this point: 1 + 1.8 − 3.9.
  EXPECT_NEAR(t.e0 + t.ky * yt + t.kz * zt, 1.0 + 2.0 * y - 3.0 * z, 1e-12);
  EXPECT_EQ(Transform_Xmasque_Strain_Plane(nullptr, 0, 0, 0, &t), 0);
  // The block was filled by the call above, so the zeros show that a missing source clears the
  // target, flags included.
  EXPECT_EQ(t.e0, 0.0);
  EXPECT_EQ(t.flags, 0);
}

TEST(XmasqueSection, SameFrameTransformsOnceNewFrameIsPickedUp) {
  Section s;
  Xmasque_Node_Rec* n = New_Xmasque_Node(1, 1.0, 2.0);
  Add_Xmasque_Node(s, n);
  Set_Xmasque_Reference_Frame(s, 0.5, 0.5, M_PI / 2, 0);
  ASSERT_EQ(Prepare_Xmasque_Section(s, nullptr), 1);
  // The node lies (0.5, 1.5) from the origin; a quarter turn makes the old z offset the new y' and
  // the negative old y offset the new z'.
  EXPECT_NEAR(n->yt, 1.5, 1e-12);
  EXPECT_NEAR(n->zt, -0.5, 1e-12);
  // A node change alone does not trigger a transformation; setting the same frame neither.
  Set_Xmasque_Node(n, 10.0, 10.0);
  // Setting an equal frame keeps the transformation marked as applied, so the coordinates stay
  // those of the old position. Whoever moves a node has to change the frame or pass the mask used
  // below.
  Set_Xmasque_Reference_Frame(s, 0.5, 0.5, M_PI / 2, 0);
  Prepare_Xmasque_Section(s, nullptr);
  EXPECT_NEAR(n->yt, 1.5, 1e-12);
  // A new frame is picked up by the next preparation.
  Set_Xmasque_Reference_Frame(s, 0.0, 0.0, 0.0, 0);
  Prepare_Xmasque_Section(s, nullptr);
  EXPECT_DOUBLE_EQ(n->yt, 10.0);
  EXPECT_DOUBLE_EQ(n->zt, 10.0);
  // The invalidation mask forces it too.
  Set_Xmasque_Node(n, 3.0, 4.0);
  const int mask = Xmasque_Frame_Applied;
  // The mask names the flags to drop before preparing. With the frame no longer marked as applied,
  // the coordinates are computed again although the frame is the same.
  Prepare_Xmasque_Section(s, &mask);
  EXPECT_DOUBLE_EQ(n->yt, 3.0);
}

TEST(XmasqueSection, OptionsChangeInvalidatesTheTablesOnlyWhenTheyDiffer) {
  Section s;
  fixtures::Add_Preset(s, "BSt 500 S");
  Prepare_Xmasque_Section(s, nullptr);
  ASSERT_NE(s.s->flags & Xmasque_Tables_Valid, 0);
  Set_Xmasque_Options(s, nullptr);  // equal to the zero options
  EXPECT_NE(s.s->flags & Xmasque_Tables_Valid, 0);
  const Xmasque_Options o{1, 0, 0.01};
  // These options differ from the zero ones, so the tables are dropped now and built again by the
  // next preparation, not by this call.
  Set_Xmasque_Options(s, &o);
  EXPECT_EQ(s.s->flags & Xmasque_Tables_Valid, 0);
  Prepare_Xmasque_Section(s, nullptr);
  Set_Xmasque_Options(s, &o);
  EXPECT_NE(s.s->flags & Xmasque_Tables_Valid, 0);
  Xmasque_Options back;
  Get_Xmasque_Options(s, &back);
  EXPECT_EQ(back.flags, 1);
  // Law parameters and invalidation.
  Xmasque_Law_Params p = Get_Xmasque_Law(s, 0)->params;
  // Unlike the options, law parameters are not compared: writing back equal values drops the
  // tables too.
  Set_Xmasque_Law_Params(s, Get_Xmasque_Law(s, 0), &p);
  EXPECT_EQ(s.s->flags & Xmasque_Tables_Valid, 0);
  Prepare_Xmasque_Section(s, nullptr);
  Invalidate_Xmasque_Section(s, ~0);
  EXPECT_EQ(s.s->flags & Xmasque_Invalidation_Mask, 0);
  // Alternative limits: bit 15 on and off, the hull always stale, the old state returned.
  s.s->flags |= Xmasque_Hull_Valid;
  // The hull flag was set by hand just before, since no hull is built here; otherwise its clearing
  // could not be seen. The result is the state before the call: 0 here, then 1 when switching
  // back.
  EXPECT_EQ(Set_Xmasque_Alternative_Limits(s, 1), 0);
  EXPECT_NE(s.s->flags & Xmasque_Alternative_Limits, 0);
  EXPECT_EQ(s.s->flags & Xmasque_Hull_Valid, 0);
  EXPECT_EQ(Set_Xmasque_Alternative_Limits(s, 0), 1);
}

TEST(XmasqueSection, StrainLimitsByLawClass) {
  // The first pair holds the compression limits, the second the range of the two-sided laws. Two
  // concretes give one pair, here that of C30/37: −3.5 rather than the −3.1 of C55/67, and −2
  // rather than −2.2.
  struct Case {
    const char* laws[2];
    double ecu, ec2, esmin, esu;
  };
  const Case cases[] = {
      {{nullptr, nullptr}, 0, 0, 0, 0},
      {{"C30/37", "BSt 500 SA"}, -3.5, -2, -25, 25},
      {{"C55/67", "C30/37"}, -3.5, -2, -3.5, -2},  // no two-sided law: it takes the compression range
      {{"BSt 500 S", nullptr}, -5, 5, -5, 5},     // no compression law: it takes the two-sided range
  };
  for (const Case& c : cases) {
    Section s;
    for (const char* name : c.laws)
      if (name) fixtures::Add_Preset(s, name);
    // A section without laws prepares successfully too and has all limits at 0.
    ASSERT_EQ(Prepare_Xmasque_Section(s, nullptr), 1);
    EXPECT_DOUBLE_EQ(s.s->strain_limits[Xmasque_Limit_Ecu], c.ecu) << c.laws[0];
    EXPECT_DOUBLE_EQ(s.s->strain_limits[Xmasque_Limit_Ec2], c.ec2) << c.laws[0];
    EXPECT_DOUBLE_EQ(s.s->strain_limits[Xmasque_Limit_Esmin], c.esmin) << c.laws[0];
    EXPECT_DOUBLE_EQ(s.s->strain_limits[Xmasque_Limit_Esu], c.esu) << c.laws[0];
    EXPECT_EQ(s.s->strain_limits[0], 0.0);
  }
  double lo, hi;
  // The result tells the class: 1 for a law limited in compression alone, whose upper end is the
  // open-strain constant, and 2 for a law with limits on both sides.
  EXPECT_EQ(Get_Xmasque_Law_Strain_Range(Find_Xmasque_Preset_Law("C30/37"), &lo, &hi), 1);
  EXPECT_EQ(lo, -3.5);
  EXPECT_EQ(hi, Xmasque_Open_Strain);
  EXPECT_EQ(Get_Xmasque_Law_Strain_Range(Find_Xmasque_Preset_Law("BSt 500 S"), &lo, &hi), 2);
  EXPECT_EQ(hi, 5.0);
}

TEST(XmasqueSection, PrestrainScanFollowsTheGroups) {
  // The mode word is set without naming a section, so it outlives this one. The guard is declared
  // first and therefore destroyed last, after the section.
  fixtures::Law_Settings_Guard guard;
  Section s;
  Xmasque_Law_Rec* law = fixtures::Add_Preset(s, "BSt 500 S");
  Xmasque_Group_Rec* g = fixtures::Add_Bar(s, law, 0, 0, 1);
  const Xmasque_Strain_Plane plane{0.5, 0, 0, Xmasque_Plane_Active, 0};
  // Without mode bit 16 the plane is not taken.
  Set_Xmasque_Mode_Flags(0);
  EXPECT_EQ(Set_Xmasque_Group_Prestrain(g, &plane), 0);
  EXPECT_EQ(g->prestrain.e0, 0.0);
  Set_Xmasque_Mode_Flags(Xmasque_Mode_Prestrain);
  // The plane is taken under the mode bit, then the word is cleared again, so that the flag found
  // after preparing must come from the scan's own use of the bit.
  EXPECT_EQ(Set_Xmasque_Group_Prestrain(g, &plane), 1);
  Set_Xmasque_Mode_Flags(0);
  Prepare_Xmasque_Section(s, nullptr);
  // The scan looks with bit 16 whatever the word, and puts the word back.
  EXPECT_NE(s.s->flags & Xmasque_Prestrain_Present, 0);
  EXPECT_EQ(Get_Xmasque_Mode_Flags(), 0);
  // This query obeys the current mode word: the prestrain is stored and flagged as present, but it
  // counts as active only while the bit is set.
  EXPECT_EQ(Has_Xmasque_Active_Prestrain(s), 0);
  Set_Xmasque_Mode_Flags(Xmasque_Mode_Prestrain);
  EXPECT_EQ(Has_Xmasque_Active_Prestrain(s), 1);
}

TEST(XmasqueSection, GroupOptionsAndLawParameterSwaps) {
  Section s;
  Xmasque_Law_Rec* law = fixtures::Add_Preset(s, "BSt 500 S");
  Xmasque_Group_Rec* g = fixtures::Add_Bar(s, law, 0, 0, 1);
  Xmasque_Options o;
  Get_Xmasque_Group_Options(&o, g);
  EXPECT_EQ(o.flags, 0);
  EXPECT_EQ(o.value, 1.0);
  const Xmasque_Options mine{1, 0, 0.5};
  // The old options go to the first argument and the new ones into the group, so a second swap
  // with the saved block would restore them.
  ASSERT_EQ(Swap_Xmasque_Group_Options(&o, g, &mine), 1);
  EXPECT_EQ(o.value, 1.0);
  EXPECT_EQ(g->options.value, 0.5);
  EXPECT_EQ(Swap_Xmasque_Group_Options(&o, nullptr, &mine), 0);
  EXPECT_EQ(o.value, 1.0);
  Xmasque_Law_Params p, q = law->params;
  q.betaZ = 1;
  Prepare_Xmasque_Section(s, nullptr);
  // The swap writes into the law the group refers to, not into a copy held by the group, so other
  // groups using that law would change as well.
  ASSERT_EQ(Swap_Xmasque_Group_Law_Params(&p, g, &q), 1);
  EXPECT_EQ(p.betaZ, 500000);
  EXPECT_EQ(law->params.betaZ, 1);
  EXPECT_NE(s.s->flags & Xmasque_Tables_Valid, 0);  // the caller invalidates
  double pair[2];
  // As with the group-law accessor, a missing law returns 0 but still delivers the default pair
  // (1, 0.1).
  EXPECT_EQ(Get_Xmasque_Law_Extra_Params(pair, nullptr), 0);
  EXPECT_EQ(pair[0], 1.0);
  EXPECT_EQ(pair[1], 0.1);
  const double mine_pair[2] = {0.25, 3.0};
  Set_Xmasque_Law_Extra_Params(law, mine_pair);
  // The pair is ordered: the first value goes to plane_gradient, the second to steigung.
  EXPECT_EQ(law->params.plane_gradient, 0.25);
  EXPECT_EQ(law->params.steigung, 3.0);
}

TEST(XmasqueSection, LawCopiesKeepNamesAndPartners) {
  Section s;
  Xmasque_Law_Rec* a = fixtures::Add_Preset(s, "BSt 500 S");
  Xmasque_Law_Rec* b = fixtures::Add_Preset(s, "C30/37");
  // The later counts are measured from this base, so they show just the references taken by
  // partners: +1 for the first law, +2 with its clone, +3 with the copied law, and +2 again once
  // that one drops its partner.
  const int base = Get_Xmasque_Element_References(&b->header);
  ASSERT_EQ(Set_Xmasque_Law_Partner(a, b, -1.0), 1);
  EXPECT_EQ(a->partner_internal, b->header.internal_number);
  EXPECT_EQ(Get_Xmasque_Element_References(&b->header), base + 1);
  Xmasque_Law_Rec* c = Clone_Xmasque_Law(a);
  EXPECT_EQ(Get_Xmasque_Element_References(&b->header), base + 2);
  EXPECT_STREQ(c->name, "BSt 500 S");
  // The clone has its own copy of the text, so freeing or renaming one law does not touch the
  // other's name.
  EXPECT_NE(c->name, a->name);
  Add_Xmasque_Law(s, c);
  Xmasque_Law_Rec* d = New_Xmasque_Law(9, 1, nullptr, &b->params);
  Add_Xmasque_Law(s, d);
  // The target had neither name nor partner. The copy gives it both and takes a further reference
  // on the partner.
  ASSERT_EQ(Copy_Xmasque_Law(d, a), 1);
  EXPECT_STREQ(d->name, "BSt 500 S");
  EXPECT_EQ(d->partner, b);
  EXPECT_EQ(Get_Xmasque_Element_References(&b->header), base + 3);
  // Clearing the partner releases its reference, while the factor is stored all the same.
  Set_Xmasque_Law_Partner(d, nullptr, 0.5);
  EXPECT_EQ(d->partner, nullptr);
  EXPECT_EQ(d->partner_factor, 0.5);
  EXPECT_EQ(Get_Xmasque_Element_References(&b->header), base + 2);
}

TEST(XmasqueSection, NonFiniteInputIsRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(New_Xmasque_Node(1, nan, 0), nullptr);
  EXPECT_EQ(New_Xmasque_Node(1, 0, inf), nullptr);
  Xmasque_Node_Rec* n = New_Xmasque_Node(1, 1, 2);
  // The refusal comes before anything is written: y keeps its 1, and no half-updated node is left.
  EXPECT_EQ(Set_Xmasque_Node(n, nan, 0), 0);
  EXPECT_EQ(n->y, 1.0);
  EXPECT_EQ(New_Xmasque_Edge(1, n, n, inf), nullptr);
  EXPECT_EQ(New_Xmasque_Edge(1, n, nullptr, 0), nullptr);
  EXPECT_EQ(New_Xmasque_Circle_Group(1, Find_Xmasque_Preset_Law("B25"), n, nan), nullptr);
  Xmasque_Law_Params p = Find_Xmasque_Preset_Law("B25")->params;
  p.epsu = nan;
  EXPECT_EQ(New_Xmasque_Law(1, 1, "x", &p), nullptr);
  EXPECT_EQ(New_Xmasque_Law(1, 1, "x", nullptr), nullptr);
  EXPECT_EQ(New_Xmasque_Group(1, nullptr), nullptr);
  // The refused edges and the refused circle group were all given this node. A reference left by
  // one of them would show here, though no element exists that could release it.
  EXPECT_EQ(Get_Xmasque_Element_References(&n->header), 0);
  Free_Xmasque_Node(n);
}

TEST(XmasqueSection, UserAreaAndCurrentSection) {
  Xmasque_Section_Rec* s = New_Xmasque_Section(4, 32);
  ASSERT_NE(s, nullptr);
  auto* user = static_cast<unsigned char*>(Get_Xmasque_User_Data(s));
  ASSERT_NE(user, nullptr);
  // The user area arrives zeroed over the full 32 bytes requested, so a caller need not clear it.
  for (int i = 0; i < 32; ++i) EXPECT_EQ(user[i], 0);
  std::memset(user, 0xAB, 32);
  Section plain;
  EXPECT_EQ(Get_Xmasque_User_Data(plain), nullptr);
  // With no section set as current the reference reads 1, the value it also returns to after
  // clearing at the end.
  EXPECT_EQ(Get_Current_Xmasque_Reference(), 1);
  EXPECT_EQ(Set_Current_Xmasque_Section(s, 0, 0), 1);
  EXPECT_EQ(Get_Current_Xmasque_Section(), s);
  EXPECT_EQ(Get_Current_Xmasque_Reference(), 0);
  // A null section is refused and does not clear the current one; Clear_Current_Xmasque_Section is
  // there for that.
  EXPECT_EQ(Set_Current_Xmasque_Section(nullptr, 1, 0), 0);
  EXPECT_EQ(Get_Current_Xmasque_Section(), s);
  // A freed section is no longer current.
  Free_Xmasque_Section(s);
  EXPECT_EQ(Get_Current_Xmasque_Section(), nullptr);
  // The result tells whether there was a current section to clear: 0 here, since freeing already
  // removed it, and 1 further down.
  EXPECT_EQ(Clear_Current_Xmasque_Section(), 0);
  Set_Current_Xmasque_Section(plain, 1, 1);
  EXPECT_EQ(Clear_Current_Xmasque_Section(), 1);
  EXPECT_EQ(Get_Current_Xmasque_Reference(), 1);
}

}  // namespace

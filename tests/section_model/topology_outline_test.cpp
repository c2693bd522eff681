// Winged-edge topology and the outlines of the lines.
#include <gtest/gtest.h>

#include <cmath>

#include "section_model/dwqb_model.h"
#include "section_shapes.h"

namespace {

// Calculates the lengths the way the calculation does before the topology runs.
void Prepare() {
  for (DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
    l->length = l->geo.length;
    l->area = l->length * l->t_m;
  }
}

// Signed area of a line's closed outline loop (shoelace over all pieces in use).
double Loop_Area(const DWQB_Line_Rec* l) {
  double a = 0.0;
  for (const DWQB_Outline_Piece_Rec& p : l->piece) {
    if (!DWQB_Piece_In_Use(&p)) continue;
    const int n = DWQB_Piece_Steps(&p);
    double yp, zp;
    Eval_DWQB_Line_Point(-1.0, &p, &yp, &zp);
    for (int i = 1; i <= n; ++i) {
      double y, z;
      Eval_DWQB_Line_Point(-1.0 + 2.0 * i / n, &p, &y, &z);
      a += (yp * z - y * zp) / 2.0;
      yp = y;
      zp = z;
    }
  }
  return a;
}

// The pieces in use form one closed loop: each piece starts where the previous one ended.
void Expect_Closed_Loop(const DWQB_Line_Rec* l) {
  double ye = 0, ze = 0;
  bool first = true;
  double y0 = 0, z0 = 0;
  for (const DWQB_Outline_Piece_Rec& p : l->piece) {
    if (!DWQB_Piece_In_Use(&p)) continue;
    if (first) { y0 = p.y_a; z0 = p.z_a; first = false; }
    else {
      EXPECT_NEAR(p.y_a, ye, 1e-6) << "line " << l->number;
      EXPECT_NEAR(p.z_a, ze, 1e-6) << "line " << l->number;
    }
    ye = p.y_e;
    ze = p.z_e;
  }
  EXPECT_NEAR(ye, y0, 1e-6);
  EXPECT_NEAR(ze, z0, 1e-6);
}

}  // namespace

TEST(Topology, PartsCellsAndEuler) {
  struct Case { const char* name; void (*enter)(); int parts; int cells; };
  const Case cases[] = {
      {"plate", [] { Enter_Plate(10, 1); }, 1, 0},
      {"tube", [] { Enter_Tube(10, 10, 1); }, 1, 1},
      {"two-cell box", [] { Enter_Two_Cell_Box(10, 1); }, 1, 2},
      {"I", [] { Enter_I(20, 30, 1.5, 1); }, 1, 0},
      {"two plates", [] {
         Enter_Plate(10, 1);
         Add_DWQB_Node(3, 0, 5);
         Add_DWQB_Node(4, 4, 5);
         Add_DWQB_Plain_Line(2, 3, 4, 1);
       }, 2, 0},
  };
  for (const Case& c : cases) {
    c.enter();
    Prepare();
    EXPECT_EQ(_Winged_Edge_Structure(), c.parts) << c.name;
    EXPECT_EQ(DWQB_Model.n_cells, c.cells) << c.name;
  }
  // The tube listed clockwise finds its cell through the right sides.
  Reset_DWQB_Section();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 0, 5);
  Add_DWQB_Node(3, 5, 5);
  Add_DWQB_Node(4, 5, 0);
  for (int i = 1; i <= 4; ++i) Add_DWQB_Plain_Line(i, i, i % 4 + 1, 1);
  Prepare();
  EXPECT_EQ(_Winged_Edge_Structure(), 1);
  EXPECT_EQ(DWQB_Model.n_cells, 1);
  const DWQB_Line_Rec* l = Find_DWQB_Line(1);
  EXPECT_TRUE(l->right_flags & DWQB_SIDE_CELL);
  EXPECT_TRUE(l->left_flags & DWQB_SIDE_OUTER);
  // A node without lines breaks Euler's count; the structure still stands.
  Enter_Tube(10, 10, 1);
  Add_DWQB_Node(9, 30, 30);
  Prepare();
  EXPECT_NE(_Winged_Edge_Structure(), 1);
  EXPECT_EQ(Find_DWQB_Line(2)->part_head, Find_DWQB_Line(1));
}

TEST(Topology, AngularOrderFollowsTheArcTangent) {
  // Two lines from node 1: a chord towards +y bent up by a large arc, and a straight line at 30°.
  // By chords the straight line lies above (30° > 0°); by the arc's tangent (0° + 90°) below.
  Reset_DWQB_Section();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Node(3, 10 * std::cos(M_PI / 6), 10 * std::sin(M_PI / 6));
  DWQB_Line_Param_Rec arc{1, 1, 5, 0, 0, 0, 0, 0, 0};  // semicircle: tangent at the start 90°
  Add_DWQB_Line(1, 0, 1, 2, &arc);
  Add_DWQB_Plain_Line(2, 1, 3, 1);
  Prepare();
  _Winged_Edge_Structure();
  const DWQB_Line_Rec* a = Find_DWQB_Line(1);
  const DWQB_Line_Rec* b = Find_DWQB_Line(2);
  // Ascending angle at node 1: the straight line (30°) comes before the arc (90°).
  EXPECT_EQ(b->start_next, a);
  EXPECT_EQ(a->start_prev, b);
}

TEST(Outlines, SinglePlateHasSquareEndsThroughTheNodeCentres) {
  Enter_Plate(10, 1);
  Prepare();
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  const DWQB_Line_Rec* l = Find_DWQB_Line(1);
  for (int k : {1, 3, 6, 8}) EXPECT_FALSE(DWQB_Piece_In_Use(&l->piece[k])) << k;
  for (int k : {0, 2, 4, 5, 7, 9}) EXPECT_TRUE(DWQB_Piece_In_Use(&l->piece[k])) << k;
  // Piece 0: node centre (−5, 0) to the right-face corner (−5, −0.5); piece 2 the lower face.
  EXPECT_NEAR(l->piece[0].y_a, -5, 1e-12);
  EXPECT_NEAR(l->piece[0].z_e, -0.5, 1e-12);
  EXPECT_NEAR(l->piece[2].y_e, 5, 1e-12);
  EXPECT_NEAR(l->piece[7].z_a, 0.5, 1e-12);
  for (int k = 1; k < 10; ++k) EXPECT_EQ(l->piece[k].flags & 0xF, static_cast<uint32_t>(k));
  EXPECT_FALSE(l->piece[0].flags & DWQB_PIECE_NODE_CUT);
  Expect_Closed_Loop(l);
  EXPECT_NEAR(Loop_Area(l), 10.0, 1e-12);
}

TEST(Outlines, RolledIWithFilletsAndTheirSubdivision) {
  Enter_I(20, 30, 1.5, 1.0, 1.5);
  Prepare();
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  double total = 0.0;
  for (const DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
    Expect_Closed_Loop(l);
    const double a = Loop_Area(l);
    EXPECT_GT(a, 0.0) << l->number;
    total += a;
  }
  // The loops tile the section: 2·20·1.5 + 28.5·1 + 4 (1 − π/4) r² with r = 1.5; the fillet
  // arcs are integrated along 40 chords per half, which leaves R²θ³/12 per chord (1.1e-4 per
  // fillet).
  EXPECT_NEAR(total, 88.5 + 4 * (1 - M_PI / 4) * 2.25, 6e-4);
  // Flange line 1 ends at the web: piece 3 is a fillet half arc (45° of a 90° fillet, so
  // n = trunc(0.3927·6.455) = 2 and the subdivision is the minimum 20), piece 4 the joined
  // node-centre piece; at its free start the end face is square and has no fillet.
  const DWQB_Line_Rec* f = Find_DWQB_Line(1);
  EXPECT_TRUE(f->piece[3].flags & DWQB_PIECE_ARC);
  EXPECT_EQ(f->piece[3].subdivision, 20);
  EXPECT_TRUE(f->piece[4].flags & DWQB_PIECE_NODE_CUT);
  EXPECT_FALSE(DWQB_Piece_In_Use(&f->piece[1]));
  EXPECT_FALSE(f->piece[0].flags & DWQB_PIECE_NODE_CUT);
  // The fillet half meets the web's fillet half at the fillet midpoint: 45° on the arc of
  // radius 1.5 about the centre (−0.5 − 1.5, 14.25 − 1.5).
  const double cy = -2.0, cz = 12.75;
  EXPECT_NEAR(std::hypot(f->piece[3].y_e - cy, f->piece[3].z_e - cz), 1.5, 1e-6);
  EXPECT_NEAR(f->piece[3].y_e - cy, 1.5 / std::sqrt(2.0), 1e-6);
  // The fillet's tangent point on the flange's lower face.
  EXPECT_NEAR(f->piece[3].y_a, -2.0, 1e-6);
  EXPECT_NEAR(f->piece[3].z_a, 14.25, 1e-6);
  // The upper face of the flange runs straight through the web node (collinear: mitre cut).
  EXPECT_FALSE(DWQB_Piece_In_Use(&f->piece[6]));
  EXPECT_NEAR(f->piece[5].y_e, 0.0, 1e-9);
  EXPECT_NEAR(f->piece[5].z_e, 15.75, 1e-9);
}

TEST(Outlines, DifferentRadiiAreAveragedAndEndCutsRotate) {
  // Web radius 1.0, flange radius 2.0 at the same joint: the mean 1.5 is used.
  Reset_DWQB_Section();
  Add_DWQB_Node(1, -10, 0);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 0, -10);
  DWQB_Line_Param_Rec fl{1, 1, 0, 0, 0, 0, 0, 0, 2.0};
  DWQB_Line_Param_Rec web{1, 1, 0, 0, 0, 1.0, 1.0, 1.0, 1.0};
  Add_DWQB_Line(1, 0, 1, 2, &fl);
  Add_DWQB_Line(2, 0, 2, 3, &web);
  Prepare();
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  const DWQB_Line_Rec* f = Find_DWQB_Line(1);
  ASSERT_TRUE(f->piece[3].flags & DWQB_PIECE_ARC);
  // Tangent point on the flange's lower face at 1.5 from the web face.
  EXPECT_NEAR(f->piece[3].y_a, -0.5 - 1.5, 1e-6);
  // A free end rotated by 0.3 rad: both face points lie on the rotated ray through the node.
  Reset_DWQB_Section();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  DWQB_Line_Param_Rec p{1, 1, 0, 0.3, 0, 0, 0, 0, 0};
  Add_DWQB_Line(1, 0, 1, 2, &p);
  Prepare();
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  const DWQB_Line_Rec* l = Find_DWQB_Line(1);
  const double dy = -std::sin(0.3), dz = std::cos(0.3);
  for (const double* pt : {&l->piece[0].y_e, &l->piece[9].y_a}) {
    const double y = pt[0], z = pt[1];
    EXPECT_NEAR(y * dz - z * dy, 0.0, 1e-6);  // on the ray through (0, 0)
  }
  EXPECT_NEAR(std::fabs(l->piece[0].z_e), 0.5, 1e-6);
}

TEST(Outlines, LineOfKindOneIsOutlinedAlone) {
  // A stiffener line of kind 1 across the joint of two ordinary lines: the ordinary lines are
  // joined to each other (collinear: no corner), the stiffener gets plain square ends.
  Reset_DWQB_Section();
  Add_DWQB_Node(1, -5, 0);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 5, 0);
  Add_DWQB_Node(4, 0, 5);
  Add_DWQB_Plain_Line(1, 1, 2, 1);
  Add_DWQB_Plain_Line(2, 2, 3, 1);
  DWQB_Line_Param_Rec p{1, 1, 0, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(3, 1, 2, 4, &p);
  Prepare();
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  const DWQB_Line_Rec* a = Find_DWQB_Line(1);
  EXPECT_NEAR(a->piece[5].z_e, 0.5, 1e-9);   // the upper face runs on through the node
  const DWQB_Line_Rec* k = Find_DWQB_Line(3);
  EXPECT_NEAR(k->piece[0].y_e, 0.5, 1e-9);   // its own square end at the node
  EXPECT_NEAR(k->piece[0].z_e, 0.0, 1e-9);
  EXPECT_EQ(Get_DWQB_Line_Kind(k), 1);
}

TEST(OutlineEvaluation, PointsWalksAndStrips) {
  DWQB_Outline_Piece_Rec p{};
  p.flags = DWQB_PIECE_PRESENT;
  p.y_a = 1; p.z_a = 2; p.y_e = 5; p.z_e = -2;
  double y, z;
  Eval_DWQB_Line_Point(-1, &p, &y, &z);
  EXPECT_EQ(y, 1); EXPECT_EQ(z, 2);
  Eval_DWQB_Line_Point(1, &p, &y, &z);
  EXPECT_EQ(y, 5); EXPECT_EQ(z, -2);
  // An own arc with rise 0.0005 on a chord of 1 is straight.
  DWQB_Outline_Piece_Rec a{};
  a.flags = DWQB_PIECE_PRESENT | DWQB_PIECE_ARC;
  a.y_e = 1; a.rise = 0.0005;
  Eval_DWQB_Line_Point(0, &a, &y, &z);
  EXPECT_NEAR(y, 0.5, 1e-12);
  EXPECT_NEAR(z, 0.0, 1e-12);
  a.rise = 0.5;  // semicircle: its middle lies at the rise above the chord
  Eval_DWQB_Line_Point(0, &a, &y, &z);
  EXPECT_NEAR(z, 0.5, 1e-12);
  // n = 0 walks once from start to end; a callback returning 0 stops with 0.
  struct W { int calls = 0; int stop = 0; } w;
  auto cb = [](double, double, double, double, double, double, void* u) {
    W* ww = static_cast<W*>(u);
    ++ww->calls;
    return ww->stop ? 0 : 1;
  };
  EXPECT_EQ(Walk_DWQB_Outline_Piece(&p, 0, cb, &w), 1);
  EXPECT_EQ(w.calls, 1);
  w.stop = 1;
  EXPECT_EQ(Walk_DWQB_Outline_Piece(&p, 5, cb, &w), 0);
  EXPECT_EQ(w.calls, 2);
  EXPECT_EQ(Walk_DWQB_Outline_Piece(nullptr, 5, cb, &w), 0);
  // A point inside the strip of a plate: three quarters across towards the + face.
  Enter_Plate(10, 2);
  Prepare();
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  const DWQB_Line_Rec* l = Find_DWQB_Line(1);
  Eval_DWQB_Line_Outline_Point(l, 0.5, 0.75, &y, &z);
  EXPECT_NEAR(y, 2.5, 1e-12);
  EXPECT_NEAR(z, 0.75, 1e-12);
  Eval_DWQB_Line_Outline_Point(l, -1, -1, &y, &z);
  EXPECT_NEAR(y, -5, 1e-12);
  EXPECT_NEAR(z, -1, 1e-12);
  // Without links the torsion term is the plain strip term L t³/3.
  double T = 0;
  Calc_DWQB_Line_Torsion_With_Fillets(l, &T);
  EXPECT_NEAR(T, 10 * 8 / 3.0, 1e-12);
}

TEST(OutlineEvaluation, ClippedOutlineOfAPlate) {
  // The outline of a 10 × 1 plate up to x closes through the centre line: its area is
  // (x + 1)/2 · 10.
  Enter_Plate(10, 1);
  Prepare();
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  const DWQB_Line_Rec* l = Find_DWQB_Line(1);
  for (double x : {-0.5, 0.0, 0.6, 1.0}) {
    double area = 0.0;
    auto cb = [](double y1, double z1, double y2, double z2, double, double, void* u) {
      *static_cast<double*>(u) += (y1 * z2 - y2 * z1) / 2.0;
      return 1;
    };
    ASSERT_EQ(Clip_DWQB_Line_Outline(l, x, cb, &area), 1);
    EXPECT_NEAR(area, (x + 1) / 2 * 10, 1e-12) << x;
  }
  auto stop = [](double, double, double, double, double, double, void*) { return 0; };
  EXPECT_EQ(Clip_DWQB_Line_Outline(l, 0.0, stop, nullptr), 0);
  EXPECT_EQ(Clip_DWQB_Line_Outline(nullptr, 0.0, stop, nullptr), 0);
}

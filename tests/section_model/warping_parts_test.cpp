// Warping of sections of several parts and of closed cells in outline mode (cm).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "section_model/dwqb_model.h"
#include "section_model/result_tree.h"
#include "section_shapes.h"

namespace {

struct Warping_Parts : ::testing::Test {
  void SetUp() override { DWQB_Outline_Mode_Switch = 1; }
  void TearDown() override {
    DWQB_Outline_Mode_Switch = 0;
    Reset_DWQB_Section();
  }
};

// Two separate upright plates 10 × 1 at y = ±5, entered in either order.
void Enter_Two_Plates(bool left_first) {
  Reset_DWQB_Section();
  const double y[2] = {left_first ? -5.0 : 5.0, left_first ? 5.0 : -5.0};
  for (int k = 0; k < 2; ++k) {
    Add_DWQB_Node(2 * k + 1, y[k], -5);
    Add_DWQB_Node(2 * k + 2, y[k], 5);
    Add_DWQB_Plain_Line(k + 1, 2 * k + 1, 2 * k + 2, 1);
  }
}

// Channel with its web at y = y0 from z = z0 − h/2 to z0 + h/2, flanges of width b towards +y;
// nodes and lines numbered from first.
void Add_Channel(int first, double y0, double z0, double b, double h, double tf, double tw) {
  Add_DWQB_Node(first + 0, y0 + b, z0 + h / 2);
  Add_DWQB_Node(first + 1, y0, z0 + h / 2);
  Add_DWQB_Node(first + 2, y0, z0 - h / 2);
  Add_DWQB_Node(first + 3, y0 + b, z0 - h / 2);
  Add_DWQB_Plain_Line(first + 0, first + 0, first + 1, tf);
  Add_DWQB_Plain_Line(first + 1, first + 1, first + 2, tw);
  Add_DWQB_Plain_Line(first + 2, first + 2, first + 3, tf);
}

// ∫ω dA of one part with ω about the shear centre, linear along its straight lines.
double Part_Omega_Integral(const DWQB_Group_Rec* part) {
  double sum = 0.0;
  for (int i = 0; i < part->n_children; ++i) {
    const DWQB_Line_Rec* l = static_cast<const DWQB_Line_Result_Rec*>(part->children[i])->line;
    sum += l->area * (l->omega_a + l->omega_e) / 2.0;
  }
  return sum;
}

}  // namespace

// Two channels b = 10, h = 20, t = 1 that do not touch, the second moved by (30, 30): each may
// warp by its own constant, so ω about the common shear centre has zero mean over each part and
// the centre is where Σ∫ω_M y dA = Σ∫ω_M z dA = 0 with the parts' own second moments
// (I_y,i = 20³/12 + 2·10·10² = 2666.67, I_z,i = 2(10³/12 + 10·2.5²) + 20·2.5² = 416.67, I_yz,i = 0):
// M is the mean of the two channels' centres (−3.75, 0) and (26.25, 30), (11.25, 15). Each
// channel's own I_ω = 29166.67 grows by the pole shift (±15, ±15):
// I_ω = 2·(29166.67 + 15²·416.67 + 15²·2666.67) = 1445833.33. The section's own second moments
// (with the parallel-axis terms, I_yz = 18000) would put M elsewhere.
TEST_F(Warping_Parts, SeparateChannelsShareOneShearCentre) {
  const double Iw = 2.0 * (29166.0 + 2.0 / 3 + 225.0 * 1250.0 / 3 + 225.0 * 8000.0 / 3);
  for (int order = 0; order < 2; ++order) {
    SCOPED_TRACE(order);
    Reset_DWQB_Section();
    Add_Channel(order == 0 ? 1 : 11, 0, 0, 10, 20, 1, 1);
    Add_Channel(order == 0 ? 11 : 1, 30, 30, 10, 20, 1, 1);
    ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
    EXPECT_NEAR(DWQB_Value(SV_YM), 11.25, 1e-9);
    EXPECT_NEAR(DWQB_Value(SV_ZM), 15.0, 1e-9);
    EXPECT_NEAR(DWQB_Value(SV_IW), Iw, 1e-6 * Iw);
    const DWQB_Group_Rec* root = DWQB_Model.root;
    ASSERT_EQ(root->n_children, 2);
    for (int p = 0; p < 2; ++p)
      EXPECT_NEAR(Part_Omega_Integral(static_cast<const DWQB_Group_Rec*>(root->children[p])), 0.0, 1e-8) << p;
  }
}

// Point-symmetric Z, flanges b = 10 from the web, h = 20, t = 1: the shear centre is the centroid;
// ω about it is ω₀ = h t b²/(2A) = 25 on the web and 25 − 10u on the flanges (u from the web),
// I_ω = t b³ h² (b + 2h)/(12 (2b + h)) = 41666.67. ∫ω(y² + z²) dA = 25·20³/12 + 2∫₀¹⁰ (25 − 10u)
// (u² + 100) du = 16666.67 − 83333.33, so r_ω = −66666.67/41666.67 = −1.6 cm in the
// shear-centre record and the section values. Symmetric sections have r_ω = 0 (the channel).
TEST_F(Warping_Parts, WagnerRadiusOfAZSection) {
  Reset_DWQB_Section();
  Add_DWQB_Node(1, 10, 10);
  Add_DWQB_Node(2, 0, 10);
  Add_DWQB_Node(3, 0, -10);
  Add_DWQB_Node(4, -10, -10);
  Add_DWQB_Plain_Line(1, 2, 1, 1);
  Add_DWQB_Plain_Line(2, 2, 3, 1);
  Add_DWQB_Plain_Line(3, 3, 4, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(DWQB_Value(SV_YM), 0.0, 1e-9);
  EXPECT_NEAR(DWQB_Value(SV_ZM), 0.0, 1e-9);
  EXPECT_NEAR(DWQB_Value(SV_IW), 125000.0 / 3, 1e-6);
  EXPECT_NEAR(DWQB_Model.shear_centre.v[8], -1.6, 1e-9);
  EXPECT_NEAR(DWQB_Value(SV_RW), -1.6, 1e-9);
  Enter_Channel(10, 20, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(DWQB_Value(SV_RW), 0.0, 1e-9);
}

// IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm): I_ω = I_z,flanges·(h − t_f)²/4 =
// 1.07·15³/6·28.93²/4 = 125935.7 cm⁶; the published table value is 125.9·10³ cm⁶
// (ArcelorMittal, Sections and merchant bars, IPE table). ω about the centre reaches
// ±b (h − t_f)/4 = ±108.49 cm² at the four flange tips and is 0 on the web.
TEST_F(Warping_Parts, WarpingOfADoublySymmetricI) {
  Enter_I(15.0, 30.0 - 1.07, 1.07, 0.71, 1.5);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const double Iw = 1.07 * 3375.0 / 6.0 * 28.93 * 28.93 / 4.0;
  EXPECT_NEAR(DWQB_Value(SV_IW), Iw, 1e-6 * Iw);
  EXPECT_NEAR(DWQB_Value(SV_IW), 125.9e3, 0.001 * 125.9e3);
  EXPECT_NEAR(DWQB_Value(SV_IW_S), DWQB_Value(SV_IW), 1e-6 * Iw);
  const double tip = 15.0 * 28.93 / 4.0;
  const struct { int line; bool at_start; } tips[] = {{1, true}, {2, false}, {3, true}, {4, false}};
  for (const auto& c : tips) {
    const DWQB_Line_Rec* l = Find_DWQB_Line(c.line);
    EXPECT_NEAR(std::fabs(c.at_start ? l->omega_a : l->omega_e), tip, 1e-9) << c.line;
    EXPECT_NEAR(c.at_start ? l->omega_e : l->omega_a, 0.0, 1e-9) << c.line;
  }
  // Tips diagonally opposite have the same ω, tips side by side the opposite.
  EXPECT_NEAR(Find_DWQB_Line(1)->omega_a, Find_DWQB_Line(4)->omega_e, 1e-9);
  EXPECT_NEAR(Find_DWQB_Line(1)->omega_a, -Find_DWQB_Line(2)->omega_e, 1e-9);
}

// Channel of centre-line width b = 10 and height h = 20: the shear centre lies
// e = b²h²t_f/(4 I_y) behind the web, I_y = t_w h³/12 + b t_f h²/2 (thin-walled).
TEST_F(Warping_Parts, ShearCentreOfChannels) {
  const struct { double tf, tw; } cases[] = {{1.0, 1.0}, {1.5, 1.0}, {1.0, 2.0}};
  for (const auto& c : cases) {
    Reset_DWQB_Section();
    Add_Channel(1, 0, 0, 10, 20, c.tf, c.tw);
    ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
    const double Iy = c.tw * 8000.0 / 12 + 10 * c.tf * 400.0 / 2;
    EXPECT_NEAR(DWQB_Value(SV_YM), -100.0 * 400.0 * c.tf / (4 * Iy), 1e-9) << c.tf << " " << c.tw;
    EXPECT_NEAR(DWQB_Value(SV_ZM), 0.0, 1e-9);
  }
}

TEST_F(Warping_Parts, MirroredPlatesHaveTheShearCentreOnTheAxis) {
  // Symmetric about z: y_M = 0; the warping constant does not depend on the order of the parts.
  double Iw[2];
  for (int order = 0; order < 2; ++order) {
    Enter_Two_Plates(order == 0);
    ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
    EXPECT_NEAR(DWQB_Value(SV_YM), 0.0, 1e-9) << order;
    EXPECT_NEAR(DWQB_Value(SV_ZM), 0.0, 1e-9) << order;
    Iw[order] = DWQB_Value(SV_IW);
  }
  EXPECT_NEAR(Iw[0], Iw[1], 1e-9 * (1 + std::fabs(Iw[0])));
}

// Upright plates t = 1 at y = 0 (height 10) and y = 10 (height 20), centred on z = 3: ω about
// M on plate i is (y_i − y_M)(z − 3), so Σ∫ω z dA = 0 gives y_M = Σ y_i I_i / Σ I_i =
// 10·666.67/750 = 80/9 (the centroid is at 20/3) and I_ω = Σ (y_i − y_M)² I_i = 1800000/243.
// The plates have no second moment across their direction: z_M is the centroid's.
TEST_F(Warping_Parts, ParallelPlatesOfUnequalHeight) {
  Reset_DWQB_Section();
  Add_DWQB_Node(1, 0, -2);
  Add_DWQB_Node(2, 0, 8);
  Add_DWQB_Node(3, 10, -7);
  Add_DWQB_Node(4, 10, 13);
  Add_DWQB_Plain_Line(1, 1, 2, 1);
  Add_DWQB_Plain_Line(2, 3, 4, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(DWQB_Value(SV_YS), 20.0 / 3, 1e-9);
  EXPECT_NEAR(DWQB_Value(SV_YM), 80.0 / 9, 1e-9);
  EXPECT_NEAR(DWQB_Value(SV_ZM), 3.0, 1e-9);
  EXPECT_NEAR(DWQB_Value(SV_IW), 1800000.0 / 243, 1e-6);
}

TEST_F(Warping_Parts, ClosedBoxWalksWithoutAMessage) {
  Enter_Tube(20, 10, 1);
  testing::internal::CaptureStdout();
  const int status = Calc_DWQB_Section();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, DWQB_STATUS_OK);
  EXPECT_EQ(out.find("_Calc_Part_Warping"), std::string::npos) << out;
  // Every entry was joined; the circulating flow per unit torque is ψ/I_T with Bredt's
  // ψ = 2A_m/∮ds/t = 400/60 and I_T = 4·200²/60 + 60/3 (the open strips): 0.0024814, a little
  // under T/(2A_m) = 1/400 since the open walls carry a share.
  const DWQB_Group_Rec* part = static_cast<const DWQB_Group_Rec*>(DWQB_Model.root->children[0]);
  for (int i = 0; i < part->n_entries; ++i) EXPECT_TRUE(part->entries[i].flags & DWQB_ENTRY_DONE) << i;
  const double q = (400.0 / 60) / (4 * 200.0 * 200.0 / 60 + 20.0);
  for (int line = 1; line <= 4; ++line) EXPECT_NEAR(std::fabs(Find_DWQB_Line(line)->q_T), q, 1e-12) << line;
}
